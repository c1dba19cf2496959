#include "rovacalc/RovaChecks.h"

#include <cmath>

#include "kernel/FlaeBemKnoten.h"
#include "kernel/KernelGlobals.h"
#include "kernel/MaterialWerte.h"
#include "rovacalc/RovaRecord.h"
#include "rovacalc/RovaEdgeBars.h"
#include "rovacalc/RovaKernelInput.h"
#include "rovacalc/RovaText.h"

CSPANNBETONBEMESSUNG g_RovaBemessung[kRovaBemessungen];
CMquer g_RovaQuerschnitt;

namespace {

constexpr int kArtSchub = 1;      // "Nach_QT"
constexpr int kArtBemessung = 2;  // "Nach_BEM"
constexpr int kArtRiss = 5;       // "Nach_RISS"
constexpr int kPlattenErgebnisse = 40;
// Report class of the kernel's checks whose block shows stresses.
constexpr int kKlasseSpannungen = 2;

// Sets a design record up from scratch with the factors, the control values
// and the section; false when the section cannot be read.
bool prepareRecord(CSPANNBETONBEMESSUNG& rec, const RovaInput& d, FILE* input, std::string* fehler) {
    // A record starts as at load: what an earlier run left (results, the
    // points of its diagrams) belongs to another position.
    rec = CSPANNBETONBEMESSUNG();
    const double faktoren[3] = {1.0, 1.0, 1.0};
    rec.SetzeFaktoren(faktoren, 0);
    // The crack class as the kernel numbers it, the same as "wkid": 0 wk =
    // 0.2 mm (SIA 262 class A), 1 wk = 0.3 mm (B), 2 wk = 0.4 mm (C).
    rec.SetzeSteuerwerte(d.m_Nachweis_FB102, 0, 0, d.m_wkid);
    std::rewind(input);
    int unten = 0, oben = 0;
    std::string grund;
    if (g_RovaQuerschnitt.ReadFromFile(input, grund, unten, oben) != 0) {
        if (fehler) *fehler = grund;
        return false;
    }
    rec.SetzeQuerAusCq(g_RovaQuerschnitt, 1.0, 0.0);
    rec.LoescheLastfaelle();
    return true;
}

// The limit of checks reached: the rest are not run, and the user is told.
void limitMessage(std::vector<std::string>* told) {
    if (told)
        told->push_back(RovaText("Es können max. 200 Nachweise in einer Position berechnet werden.\nDie "
                                 "nachfolfenden Nachweise werden nicht geführt!"));
}

int runBeam(const RovaInput& d, RovaResults& ergebnisse, FILE* input, std::string* fehler,
            std::vector<std::string>* told) {
    int count = 0;
    // The crack check compares the spacing of the bars as they are laid,
    // not the spacing a record holds (rounded, or none at a corner or on a
    // circle); where there is none to compare, the spacing proves nothing.
    double abstand[2];
    for (int g = 0; g < 2; ++g) abstand[g] = RovaLayerSpacing(d, g + 1).value_or(kRovaAbstandUnbestimmt_cm);
    g_compressionAdaptation = 1;
    for (std::size_t i = 0; i < d.m_RovaLastdaten.size(); ++i) {
        const CRovaCalcData::RovaLasten& k = d.m_RovaLastdaten[i];
        const auto schalter = k.Schalter();
        for (int art = 0; art < CRovaCalcData::kNachweisArten; ++art) {
            if (*schalter[static_cast<std::size_t>(art)] == 0) continue;
            CRovaCalcData::RovaErg erg;
            erg.m_Nummer = 100 * (static_cast<int>(i) + 1) + art + 1;
            ergebnisse.m_Nachweis.push_back(erg);
            CSPANNBETONBEMESSUNG& rec = g_RovaBemessung[count];
            if (!prepareRecord(rec, d, input, fehler)) {
                g_compressionAdaptation = 0;
                return -1;
            }
            const double kraefte[6] = {k.N.GetValue(),  k.Vy.GetValue(), k.Vz.GetValue(),
                                       k.Mt.GetValue(), k.My.GetValue(), k.Mz.GetValue()};
            rec.NeuerLastfall(1, kraefte);
            int flags[7] = {};
            flags[art] = 1;
            const int tags[1] = {1};
            rec.SetzeNachweise(1, flags, 7, tags);
            rec.SetzeBewehrungslagen();
            rec.m_Lagen[6] = abstand[0];
            rec.m_Lagen[7] = abstand[1];
            rec.RechneNachweise();
            if (++count == kRovaMaxNachweise) {
                limitMessage(told);
                g_compressionAdaptation = 0;
                return count;
            }
        }
    }
    g_compressionAdaptation = 0;
    return count;
}

// The plate's layer values in the kernel's order: bottom u, top u, bottom v, top v.
struct PlattenLagen {
    int stab[4];
    double abstand_cm[4];
    double achsabstand_cm[4];
};

PlattenLagen plateLayers(const RovaInput& d) {
    PlattenLagen l{};
    const int stab[4] = {d.m_durch_unten_u, d.m_durch_oben_u, d.m_durch_unten_v, d.m_durch_oben_v};
    const CDouble* abstand[4] = {&d.m_abst_unten_u, &d.m_abst_oben_u, &d.m_abst_unten_v, &d.m_abst_oben_v};
    const CDouble* deckung[4] = {&d.m_deck_unten_u, &d.m_deck_oben_u, &d.m_deck_unten_v, &d.m_deck_oben_v};
    for (int i = 0; i < 4; ++i) {
        l.stab[i] = stab[i];
        l.abstand_cm[i] = abstand[i]->GetValue();
        // The node takes the distance of the bar axis from the face.
        l.achsabstand_cm[i] = deckung[i]->GetValue() + HoleStabDurchmesser(stab[i], 0, 1) / 2.0;
    }
    return l;
}

int runPlate(const RovaInput& d, RovaResults& ergebnisse, FILE* input, std::string* fehler,
             std::vector<std::string>* told) {
    const int norm = d.KernelCode();
    const double dicke = d.m_MassLiniendaten.at(0).GetValue();
    const PlattenLagen lagen = plateLayers(d);
    const double winkel[2] = {d.m_alfa_u.GetValue(), d.m_alfa_v.GetValue()};
    // The plate node designs with the chosen bending steel, the one the
    // report's material table names (the section's design does the same).
    const int stahl = d.m_BiegeStahlID;
    int count = 0;
    for (std::size_t i = 0; i < d.m_RovaLastdaten.size(); ++i) {
        const CRovaCalcData::RovaLasten& k = d.m_RovaLastdaten[i];
        const auto schalter = k.Schalter();
        const double vx = k.N.GetValue(), vy = k.Vy.GetValue();
        const double kraefte[8] = {k.Vz.GetValue(), k.Mt.GetValue(),  k.My.GetValue(),  k.Mz.GetValue(),
                                   k.myy.GetValue(), k.mxy.GetValue(), vx, vy};
        for (int art = 0; art < CRovaCalcData::kNachweisArten; ++art) {
            if (*schalter[static_cast<std::size_t>(art)] == 0) continue;
            double r[kPlattenErgebnisse] = {};
            int massgebend[4] = {};
            CRovaCalcData::RovaErg erg;
            erg.m_Nummer = 100 * (static_cast<int>(i) + 1) + art + 1;
            auto node = [&](int modus) {
                FlaeBemKnoten(norm, d.m_BetonID, stahl, dicke, lagen.achsabstand_cm, winkel, 1, kraefte, r, massgebend,
                              modus, -2, lagen.stab, lagen.abstand_cm, 0, 0);
            };
            if (art == kArtSchub && (vx != 0.0 || vy != 0.0)) {
                node(kFlaeBemSchub);
                RovaPlateShearResults(r, vx, vy);
                erg.m_Schub_Alfa = r[3];
                erg.m_Schub_Vrct = r[4];
                erg.m_Schub_Vrdc = r[5];
                erg.m_Schub_Vrdmax = r[6];
                erg.m_Schub_qr = r[7];
                erg.m_Schub_asxq = r[1];
                erg.m_Schub_asxl = r[2];
                erg.m_Schub_asyq = r[8];
                erg.m_Schub_asyl = r[9];
            } else if (art == kArtBemessung) {
                node(kFlaeBemBiegung);
                RovaPlateDesignResults(r, kraefte);
                erg.m_Flae_asunten_u = r[0];
                erg.m_Flae_asoben_u = r[1];
                erg.m_Flae_asunten_v = r[2];
                erg.m_Flae_asoben_v = r[3];
                erg.m_Flae_MI = r[10];
                erg.m_Flae_MII = r[11];
                erg.m_Flae_Malfa = r[12];
                erg.m_Flae_NI = r[13];
                erg.m_Flae_NII = r[14];
                erg.m_Flae_Nalfa = r[15];
                erg.m_Flae_N_u = r[16];
                erg.m_Flae_M_u = r[17];
                erg.m_Flae_N_v = r[18];
                erg.m_Flae_M_v = r[19];
            }
            ergebnisse.m_Nachweis.push_back(erg);
            if (++count == kRovaMaxNachweise) {
                limitMessage(told);
                return count;
            }
        }
    }
    // Design record 0 holds the section for the report's material tables,
    // which name the steel's limit strain the node designs with.
    if (!prepareRecord(g_RovaBemessung[0], d, input, fehler)) return -1;
    g_RovaBemessung[0].m_StahlGrenzeDerPlatte = true;
    g_RovaBemessung[0].m_StahlDerPlatte = stahl;
    return count;
}

// The group factor and required area of one reinforcement group (8.121
// step 3): f the factor, v the kernel's required area, a the largest
// edge-group area of the group, same whether both groups have one factor.
void groupFactor(double f, double v, double a, bool same, double& bwfk, double& erfAs) {
    if (f <= 1e-5) {
        bwfk = f;
        return;
    }
    const double r = f > 1.0 ? v : v * f;
    if (a > 0.0 && std::fabs(v - f * a) > 0.01) {
        bwfk = same ? r / a : f;
        erfAs = same ? r : f * a;
    } else {
        bwfk = f;
        erfAs = v;
    }
}

}  // namespace

double RovaSchubBlock(const CSPANNBETONBEMESSUNG& rec, int i) {
    constexpr int n = static_cast<int>(sizeof(CSPANNBETONBEMESSUNG::m_SchubErg) / sizeof(double));
    if (i + 1 < n) return rec.m_SchubErg[i + 1];
    const int j = i + 1 - n;
    return j < static_cast<int>(sizeof(CSPANNBETONBEMESSUNG::m_RissErg) / sizeof(double)) ? rec.m_RissErg[j] : 0.0;
}

double RovaTorsionsAnzeiger(const CSPANNBETONBEMESSUNG& rec) { return rec.m_SchubErg[0]; }

int RovaGroupBars(const CSPANNBETONBEMESSUNG& rec, int gruppe) {
    int n = 0;
    for (int i = 0; i < rec.m_NSb && i < CSPANNBETONBEMESSUNG::kMaxSb; ++i)
        if (rec.m_Sb_Stgru[i] == gruppe) ++n;
    return n;
}

void RovaPlateShearResults(double* r, double vx, double vy) {
    r[1] *= vx * vx / (vx * vx + vy * vy);
    if (std::fabs(r[4]) > std::fabs(r[7])) {
        r[1] = r[2] = r[5] = r[8] = r[9] = 0.0;
    } else if (r[1] < 0.05) {
        r[1] = r[2] = 0.0;
    } else if (r[2] < 0.05) {
        r[2] = 0.0;
    }
    if (r[8] < 0.05)
        r[8] = r[9] = 0.0;
    else if (r[9] < 0.05)
        r[9] = 0.0;
    if (std::fabs(r[1]) < 0.05 && std::fabs(r[2]) < 0.05 && std::fabs(r[8]) < 0.05 && std::fabs(r[9]) < 0.05)
        r[1] = r[2] = r[8] = r[9] = 0.0;
    if (r[7] > r[6]) r[1] = r[2] = r[8] = r[9] = 1000.0;
}

void RovaPlateDesignResults(double* r, const double* f) {
    for (int i = 0; i < 20; ++i)
        if (std::fabs(r[i]) < 0.1) r[i] = 0.0;
    auto small = [](double v) { return std::fabs(v) < 0.1; };
    const bool ohneScheibe = small(f[0]) && small(f[1]) && small(f[2]);
    if (ohneScheibe) r[13] = r[14] = r[15] = 0.0;
    if (small(f[3]) && small(f[4]) && small(f[5])) r[10] = r[11] = r[12] = 0.0;
    if (ohneScheibe && ((small(f[4]) && small(f[5])) || (small(f[3]) && small(f[5])))) r[16] = r[18] = 0.0;
}

int RovaRunChecks(const RovaInput& d, RovaResults& erg, FILE* input, std::string* fehler,
                  std::vector<std::string>* told) {
    erg.m_Nachweis.clear();
    return d.m_Flaebem == 0 ? runBeam(d, erg, input, fehler, told) : runPlate(d, erg, input, fehler, told);
}

void RovaMaxReinforcement(const RovaInput& d, RovaResults& erg, int count, double maxUnten, double maxOben,
                          double& erfUnten, double& erfOben) {
    const bool sia = IsSia262(d.m_Norm);
    const bool rund = RovaRoundSection(d.m_Querschnitt);
    for (int j = 0; j < count && j < static_cast<int>(erg.m_Nachweis.size()) && j < kRovaBemessungen; ++j) {
        const CSPANNBETONBEMESSUNG& rec = g_RovaBemessung[j];
        CRovaCalcData::RovaErg& e = erg.m_Nachweis[static_cast<std::size_t>(j)];
        std::string name;
        int tag = 0, lastfall = 0, klasse = 0;
        rec.HoleNachweis(0, name, tag, lastfall, klasse);
        double v[30];
        rec.HoleErgebnisse(0, v);
        auto block = [&](int i) { return RovaSchubBlock(rec, i); };

        e.m_Nu = v[0], e.m_Myu = v[1], e.m_Mzu = v[2];
        e.m_G1 = v[4], e.m_G1r = v[5];
        e.m_G2 = v[8], e.m_G2r = v[9];
        e.m_BruchSicherheit = v[12];
        e.m_Eps1b = v[18], e.m_Eps2b = v[19], e.m_Eps2s = v[20];
        e.m_MaxSigB = v[21], e.m_MinSigB = v[22], e.m_MaxSigS = v[23], e.m_MinSigS = v[24];
        e.m_HebelB0 = v[26];
        e.m_Schub_Alfa = block(sia ? 14 : 0);
        e.m_Schub_Fyd = block(sia ? 7 : 1);
        e.m_Schub_Asw = block(sia ? 2 : 3);
        e.m_Schub_Vrct = block(4);
        e.m_Schub_Vrdc = block(sia ? 3 : 5);
        e.m_Schub_Vrdmax = block(sia ? 11 : 6);
        e.m_Schub_Aswb = block(sia ? 10 : 18);
        e.m_Schub_Aswl = block(sia ? 17 : 19);
        e.m_Schub_Trdmax = block(sia ? 11 : 20);
        e.m_Schub_AsMinBuegel = block(26);
        e.m_Schub_AsMinTorsionB = block(27);
        e.m_Schub_AsMinTorsionL = block(28);
        double* const riss[10] = {&e.m_Riss_MaxSigS, &e.m_Riss_D,       &e.m_Riss_Act,  &e.m_Riss_AsRand,
                                  &e.m_Riss_Asmin,   &e.m_Riss_MinAbst, &e.m_Riss_Alfa, &e.m_Riss_Beta,
                                  &e.m_Riss_Fy,      &e.m_Riss_Fct};
        for (int i = 0; i < 10; ++i) *riss[i] = block(29 + i);

        const bool same = std::fabs(v[6] - v[10]) < 0.01;
        groupFactor(v[6], v[7], maxUnten, same, e.m_G1bwfk, e.m_G1erfAs);
        groupFactor(v[10], v[11], maxOben, same, e.m_G2bwfk, e.m_G2erfAs);
        // The shear check's lever arm is that of its shear design (m); the
        // other checks of the class have no shear design and keep the
        // bending lever arm.
        const int art = e.m_Nummer % 100 - 1;
        e.m_HebelZ = klasse == kKlasseSpannungen && art == kArtSchub ? 100.0 * block(24) : v[25];

        erfUnten = std::max(erfUnten, e.m_G1erfAs);
        erfOben = std::max(erfOben, e.m_G2erfAs);
        // The crack reinforcement of each tensioned layer raises that layer:
        // the first layer examined holds value 33, the bottom one of a
        // section in tension at both edges value 31. SIA 262 gives none.
        if (art == kArtRiss && !sia) {
            const double lage = block(32);
            double unten = lage < 0.2 ? e.m_Riss_Asmin : lage > 2.0 ? e.m_Riss_Act : 0.0;
            double oben = lage >= 0.2 ? e.m_Riss_Asmin : 0.0;
            // A circle's or ring's group is one bar to a record: the layer's
            // area is shared among the bars of its group; without bars it
            // stays whole.
            if (rund) {
                if (const int n = RovaGroupBars(rec, 1); n > 0) unten /= n;
                if (const int n = RovaGroupBars(rec, 2); n > 0) oben /= n;
            }
            erfUnten = std::max(erfUnten, unten);
            erfOben = std::max(erfOben, oben);
        }
    }
    erfUnten += 1e-5;
    erfOben += 1e-5;
}
