// Check run of the design record: hands layers, switches, materials and
// groups to the section core, runs the core in the mode of the check, raises
// the edge reinforcement while the core fails, and runs the follow-ups of the
// check: governing stresses, the crack check and the shear check.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "kernel/CSPANNBETONBEMESSUNG.h"
#include "kernel/MaterialWerte.h"

namespace {

// Core mode of stbm3d by check kind 1 to 7: 3 safety of the forces,
// 4 design of the reinforcement, 2 strain state under the forces.
constexpr int kModus[7] = {3, 4, 4, 2, 2, 2, 2};
constexpr int kModusSicherheit = 3;

// Steps of the reinforcement increase and its limit (ratio to the main part).
constexpr double kErhoehung = 1.02;
constexpr double kMaxBewehrungsgrad = 0.1;

// The service checks (stresses in states I and II, crack checks, shear in
// the serviceability state) take the linear-elastic law with gamma_M = 1.0
// (EN 1992-1-1 2.4.2.4 (2), 7.1, 7.2; DIN 1045-1 11.1); the ultimate checks
// (kinds 1 to 3) the design law.
CSPANNBETONBEMESSUNG::Gesetz GesetzDerArt(int art) {
    return art >= 4 ? CSPANNBETONBEMESSUNG::Gesetz::Gebrauch : CSPANNBETONBEMESSUNG::Gesetz::Bemessung;
}

bool MitSicherheit(int norm) {
    return norm == kBemDin1045_1 || norm == kBemEc2 || norm == kBemSia262 || norm == kBemEc2De ||
           norm == kBemEc2F || norm == kBemEc2Gb;
}

}  // namespace

void CSPANNBETONBEMESSUNG::ClearResults() {
    m_NErg = 0;
    m_ErgTag = 0;
    m_ErgSlot = 0;
    std::fill(std::begin(m_SigPkt), std::end(m_SigPkt), 0.0);
    std::fill(std::begin(m_EpsPkt), std::end(m_EpsPkt), 0.0);
    std::fill(std::begin(m_Erg), std::end(m_Erg), 0.0);
    m_Bwf = 0.0;
    std::fill(std::begin(m_GrMark), std::end(m_GrMark), short{0});
    std::fill(std::begin(m_SchubErg), std::end(m_SchubErg), 0.0);
    std::fill(std::begin(m_RissErg), std::end(m_RissErg), 0.0);
    std::fill(std::begin(m_SigMaxMin), std::end(m_SigMaxMin), 0.0);
    std::fill(std::begin(m_SigNV), std::end(m_SigNV), 0.0);
    m_NNVErg = m_ZustW1 = m_ZustW2 = 0.0;
    std::fill(&m_AsRiss[0][0], &m_AsRiss[0][0] + 20, 0.0);
    m_GebrauchEc = m_GebrauchPhi = m_GebrauchEs = m_GebrauchFyk = 0.0;
    m_GrafikN = 0;
    std::fill(std::begin(m_GrafikNpkt), std::end(m_GrafikNpkt), 0);
    std::fill(std::begin(m_GrafikIndex), std::end(m_GrafikIndex), 0);
    std::fill(std::begin(m_GrafikTyp), std::end(m_GrafikTyp), 0);
    std::fill(std::begin(m_GrafikAs), std::end(m_GrafikAs), 0.0);
    std::fill(std::begin(m_GrafikY), std::end(m_GrafikY), 0.0);
    std::fill(std::begin(m_GrafikZ), std::end(m_GrafikZ), 0.0);
    m_ErgStatus = kNachweisNichtGerechnet;
    m_ErgKern = 0;
    m_BemZustand = {};
}

bool CSPANNBETONBEMESSUNG::OhneBiegungQuerkraftRichtung() {
    // The shear check takes its web width, lever arm and tension
    // reinforcement from a bending state; forces without N, My and Mz have
    // no direction a design could be found along (a circle finds none at
    // all). A shear force bends the member beside the section: the state is
    // the section's ultimate state under a moment in the sense of the shear.
    if (m_Akt[0] != 0.0 || m_Akt[4] != 0.0 || m_Akt[5] != 0.0) return false;
    const double v = std::hypot(m_Akt[1], m_Akt[2]);
    if (!(v > 0.0)) return false;
    constexpr double kMoment = 1e-3;  // kNm: only its direction counts
    m_Akt[4] = kMoment * std::fabs(m_Akt[2]) / v;
    m_Akt[5] = kMoment * std::fabs(m_Akt[1]) / v;
    return true;
}

void CSPANNBETONBEMESSUNG::TakeDesignState() {
    const CSTB3D& k = m_Kern;
    Bemessungszustand z;
    z.gerechnet = true;
    // A column: axial compression with an eccentricity e_d = M / |N| of at
    // most 3.5 h, h the depth across the moment (the bound between members in
    // compression and members in bending of DIN 1045-1 and the German annex
    // to EC2). Its design stays as it is.
    const double n = m_Akt[0], my = m_Akt[4], mz = m_Akt[5];
    const double m = std::hypot(my, mz);
    if (n < 0.0) {
        double uy = 0.0, uz = 1.0;
        if (m > 0.0) uy = -mz / m, uz = my / m;
        double lo = 1e30, hi = -1e30;
        for (int g = 0; g < k.m_nqgr; ++g) {
            const int mat = k.m_isdlgr[g];
            if (k.m_flaech[g] != 1 || mat < 1 || mat > CSTB3D::kMaxMaterial || k.m_beton[mat - 1] != 1) continue;
            for (int i = k.m_bindexr[g] - 1; i >= 0 && i < k.m_bindexr[g] - 1 + k.m_bnpgr[g]; ++i) {
                const double t = uy * k.m_ypkt[i] + uz * k.m_zpkt[i];
                lo = std::min(lo, t);
                hi = std::max(hi, t);
            }
        }
        const double h = hi > lo ? hi - lo : 0.0;
        z.stuetze = m <= 3.5 * h * -n;
    }
    // The design state: the outermost tension bar and the extreme concrete
    // strain; x / d = -eps_c / (-eps_c + eps_s).
    // The bars A_s,max bounds are those laid: each bar's design area where
    // the design raises it, else the bar as it lies; a bar the design needs
    // less of is still laid whole. The bars are the section's groups of
    // type 1, one point each, in the order of m_Sb_A.
    double epsS = -1e30, epsYd = 0.0;
    int stab = 0;
    for (int g = 0; g < k.m_nqgr; ++g) {
        const int mat = k.m_isdlgr[g];
        if (k.m_btypgr[g] != 1) continue;
        const int sb = stab++;
        if (mat < 1 || mat > CSTB3D::kMaxMaterial || k.m_beton[mat - 1] == 1) continue;
        for (int i = k.m_bindexr[g] - 1; i >= 0 && i < k.m_bindexr[g] - 1 + k.m_bnpgr[g]; ++i) {
            const double erf = k.m_pktas[i] * (k.m_bemgr[g] ? k.m_bwf : 1.0) * 1e4;
            const double vorh = (k.m_bnpgr[g] == 1 && sb < m_NSb && sb < kMaxSb) ? m_Sb_A[sb] * 1e4 : 0.0;
            const double as = std::max(erf, vorh);
            (k.m_epspkt[i] > 0.0 ? z.asZug : z.asDruck) += as;
            if (k.m_epspkt[i] > epsS) {
                epsS = k.m_epspkt[i];
                epsYd = std::fabs(k.Mat(1, mat));
            }
        }
    }
    z.epsS = epsS > -1e29 ? epsS : 0.0;
    z.epsYd = epsYd;
    const double epsC = std::min(0.0, k.m_eps1b);
    z.epsCu = k.m_epscu;
    z.xd = z.epsS > 0.0 ? -epsC / (-epsC + z.epsS) : 1.0;
    // A_s,max: EN 1992-1-1 9.2.1.1 (3) 0.04 A_c for the tension and for the
    // compression reinforcement each (the French and British annexes keep
    // it); the German annex and DIN 1045-1 13.2.1 0.08 A_c for both
    // together; SIA 262 names none for beams, the design takes the 8 % of
    // SIA 262 5.5.4.2 for both together.
    const double ac = k.m_abeton * 1e4;
    switch (m_Norm) {
        case kBemEc2:
        case kBemEc2F:
        case kBemEc2Gb: z.asMaxAnteil = 0.04, z.asMaxSumme = false; break;
        case kBemEc2De:
        case kBemDin1045_1:
        case kBemSia262: z.asMaxAnteil = 0.08, z.asMaxSumme = true; break;
        default: break;
    }
    z.asMax = z.asMaxAnteil * ac;
    m_BemZustand = z;
}

void CSPANNBETONBEMESSUNG::SetCoreLayers() {
    for (int k = 0; k < m_NRand; ++k) {
        const int s = m_RandGruppe[k] - 1;
        if (s < 0 || s > 1) continue;
        m_Lagen[s] = m_RandC0[k];
        m_Lagen[2 + s] = HoleStabDurchmesser(m_RandDm[k], 0, 1);
        m_Lagen[4 + s] = m_Lagen[s] - m_Lagen[2 + s] / 2.0;
    }
    SetzeLagen(m_Kern, m_Lagen);
}

int CSPANNBETONBEMESSUNG::RechneNachweise() {
    ClearResults();
    if (m_QuerFehler) {
        m_ErgStatus = kNachweisEingabeFehler;
        return -1;
    }
    CSTB3D& k = m_Kern;
    k.m_Norm = m_Norm;
    k.m_fb102 = m_Steuer[0];
    k.m_iwk = m_Steuer[3];
    k.SetzeKlasse(m_BetGuete[0], m_Klasse);
    SetCoreLayers();
    if (m_Qtyp == 2 && m_NeckF > 0) {
        k.m_qtyp = 2;
        k.m_bw = (m_YquerF[m_NeckF - 1] - m_YquerF[0] - 2.0 * m_Lagen[4]) * 0.01;
        // The outline starts and ends at the web's bottom corners.
        k.m_bwSteg = (m_YquerF[m_NeckF - 1] - m_YquerF[0]) * 0.01;
    }
    if (SetzeMaterialGruppen(0, -1, -1, -1, 0) != 0) {
        m_ErgStatus = kNachweisEingabeFehler;
        return -1;
    }
    k.HoleGruppen(m_Nqgr, m_Indgr, m_Typgr);

    int r = 0;
    int c = 1;
    for (int e = 0; e < m_NNachw; ++e) {
        const int art = m_Nachw[e][0];
        const int lf = m_Nachw[e][2];
        if (art < 1 || art > 7) continue;
        const int option[4] = {0, 0, 1, m_BetGuete[0]};
        bool entworfen = false;  // the kernel designed the bars (mode 4)
        for (;;) {
            for (int i = 0; i < 6; ++i) m_Akt[i] = (lf >= 1 && lf <= m_NLf) ? m_Lf[lf - 1][i] : 0.0;
            // A shear check without bending forces takes the section's
            // ultimate state in the sense of the shear, with its bars as laid.
            const bool ohneBiegung = art == 2 && OhneBiegungQuerkraftRichtung();
            // Concrete tension only for the stresses in state I.
            if (SetzeMaterialGruppen(0, 1, -1, -1, art == 4 ? 0 : 1, GesetzDerArt(art)) != 0) {
                m_ErgStatus = kNachweisEingabeFehler;
                return -1;
            }
            m_Akt[6] = MitSicherheit(m_Norm) ? 1.0 : 0.0;
            m_Akt[7] = 0.8;
            m_Akt[8] = 10.0;
            if (art == 6) {
                if (m_Norm == kBemDin1045_1)
                    k.RissMindestbewehrung(m_Akt[0]);
                else if (m_Norm == kBemEc2)
                    k.AsRissTabelleEC2(&m_Akt[0]);
                else if (m_Norm == kBemEc2De)
                    k.AsRissTabelleEC2NADE(&m_Akt[0]);
                else if (m_Norm == kBemEc2F)
                    k.AsRissTabelleEC2NA12(&m_Akt[0]);
                else if (m_Norm == kBemEc2Gb)
                    k.AsRissTabelleEC2NA13(&m_Akt[0]);
                std::copy(&k.m_asriss[0][0], &k.m_asriss[0][0] + 20, &m_AsRiss[0][0]);
            }
            // Without bars there is no tension chord whose ultimate state
            // could carry the shear: nothing to raise, the check fails.
            if (ohneBiegung && !(k.SummeAs() > 0.0)) {
                r = 1;
                m_ErgKern = r;
                m_ErgStatus = kNachweisKernFehler;
                break;
            }
            entworfen = !ohneBiegung && kModus[art - 1] == 4;
            r = k.stbm3d(ohneBiegung ? kModusSicherheit : kModus[art - 1], option, m_Akt);
            m_ErgKern = r;
            if (r == 0) break;
            if (art == 7) {
                m_ErgStatus = kNachweisKernFehler;
                break;
            }
            const int erhoeht = ErhoeheBewehrung();
            if (erhoeht != 0) {
                m_ErgStatus = (erhoeht == 1) ? kNachweisBewehrungsgrenze : kNachweisKernFehler;
                break;
            }
        }
        if (r == 0) {
            sucheErg(0, c, 0);
            m_ErgStatus = kNachweisErfuellt;
            if (art == 2 || art == 3) {
                int bild = 0;
                double as[5];
                k.AsBewehrung(bild, as);
            }
            // A shear check takes the lever arm and the longitudinal bars
            // of its own bending design: its state says whether that holds.
            if (art == 3 || (art == 2 && entworfen)) TakeDesignState();
            if (art == 2) NachweisSchub(c);
            // The stresses in state II are those of the section as given:
            // only the crack check raises the bars for its reinforcement.
            if (art == 6) NachweisSpannungRiss(c);
        }
        ++c;
    }
    m_NErg = c - 1;
    if (m_ErgStatus == kNachweisErfuellt || m_ErgStatus == kNachweisNichtGerechnet) return 0;
    return r != 0 ? r : -1;
}

int CSPANNBETONBEMESSUNG::ErhoeheRand(double faktorUnten, double faktorOben) {
    const double fu = std::max(1.0, faktorUnten);
    const double fo = std::max(1.0, faktorOben);
    double summe = 0.0;
    bool erhoeht = false;
    for (int i = 0; i < m_NSb; ++i) {
        const double f = (m_Sb_Stgru[i] == 1) ? fu : (m_Sb_Stgru[i] == 2) ? fo : 0.0;
        if (f == 0.0) continue;
        if (f > 1.0 && m_Sb_A[i] > 0.0) erhoeht = true;
        m_Sb_A[i] *= f;
        summe += m_Sb_A[i];
    }
    if (m_A[0] <= 0.0 || summe / m_A[0] > kMaxBewehrungsgrad) return 1;
    // No bar on the side asked for: raising again would change nothing.
    return erhoeht ? 0 : -1;
}

int CSPANNBETONBEMESSUNG::ErhoeheBewehrung() {
    switch (m_Kern.HoleRand()) {
    case 0:
        return ErhoeheRand(kErhoehung, 1.0);
    case 1:
        return ErhoeheRand(1.0, kErhoehung);
    case 2:
        return ErhoeheRand(kErhoehung, kErhoehung);
    default:
        return -1;
    }
}

int CSPANNBETONBEMESSUNG::sucheErg(int tag, int c, int slot) {
    (void)c;  // the record holds the slots of check 1 only
    const CSTB3D& k = m_Kern;
    m_GrafikN = k.m_nqgr;
    for (int g = 0; g < kMaxGruppen; ++g) {
        m_GrafikNpkt[g] = k.m_bnpgr[g];
        m_GrafikIndex[g] = k.m_bindexr[g];
        m_GrafikTyp[g] = k.m_btypgr[g];
    }
    for (int p = 0; p < CSTB3D::kMaxPunkte; ++p) {
        m_GrafikAs[p] = k.m_pktas[p];
        m_GrafikY[p] = k.m_ypkt[p];
        m_GrafikZ[p] = k.m_zpkt[p];
    }
    m_ErgTag = tag;
    m_ErgSlot = slot;
    std::fill(std::begin(m_SigPkt), std::end(m_SigPkt), 0.0);
    std::fill(std::begin(m_EpsPkt), std::end(m_EpsPkt), 0.0);
    std::fill(std::begin(m_Erg), std::end(m_Erg), 0.0);
    if (k.m_art < 0) return -1;

    double betonMax = -1e10, betonMin = 1e10, stahlMax = -1e10, stahlMin = 1e10;
    // Bonded tendons (type 2) take part in no governing value.
    double nv[10] = {};
    int nNv = 0;
    for (int g = 0; g < kMaxGruppen; ++g) {
        if (m_Typgr[g] == 0 && m_Indgr[g] <= 0) continue;
        int erster = 0;
        const int n = k.HoleGruppe(m_Typgr[g], erster, g);
        for (int j = 0; j < n && erster + j < CSTB3D::kMaxPunkte; ++j) {
            const int p = erster + j;
            m_SigPkt[p] = k.m_sigpkt[p] * 0.001;
            m_EpsPkt[p] = k.m_epspkt[p];
            const double s = m_SigPkt[p];
            switch (m_Typgr[g]) {
            case -1:
                betonMax = std::max(betonMax, s);
                betonMin = std::min(betonMin, s);
                break;
            case 1:
                stahlMax = std::max(stahlMax, s);
                stahlMin = std::min(stahlMin, s);
                break;
            case 3:
                if (nNv < 10) nv[nNv++] = s;
                break;
            default:
                break;
            }
        }
    }
    std::copy(std::begin(k.m_erg), std::end(k.m_erg), m_Erg);
    // The smallest bar stress (MN/m²) beside the largest: the core keeps 0
    // there for its crack checks, which take value 23 less value 24.
    if (stahlMin < 1e9) m_Erg[24] = stahlMin;
    std::copy(std::begin(k.m_grmark), std::end(k.m_grmark), m_GrMark);
    m_Bwf = k.m_bwf;
    std::copy(nv, nv + 10, m_SigNV);
    if (m_Akt[4] >= 0.0) {
        m_SigMaxMin[0] = betonMax, m_SigMaxMin[1] = betonMin;
        m_SigMaxMin[2] = stahlMax, m_SigMaxMin[3] = stahlMin;
    } else {
        m_SigMaxMin[0] = betonMin, m_SigMaxMin[1] = betonMax;
        m_SigMaxMin[2] = stahlMin, m_SigMaxMin[3] = stahlMax;
    }
    m_NNVErg = nNv + 0.1;
    m_ZustW1 = m_Kern.m_zustand.m_azug[1];
    m_ZustW2 = m_Kern.m_zustand.m_aszug[1];
    return 0;
}

int CSPANNBETONBEMESSUNG::NachweisSpannungRiss(int c) {
    CSTB3D& k = m_Kern;
    // The check's stresses, strains and result block stay those of the
    // section as given; the crack values come from the state the increase
    // reached (their steel stress is the one the tables were read at).
    struct Spannungszustand {
        double erg[30], sig[CSTB3D::kMaxPunkte], eps[CSTB3D::kMaxPunkte], sigMaxMin[4], as[CSTB3D::kMaxPunkte];
    };
    Spannungszustand gegeben;
    std::copy(std::begin(m_Erg), std::end(m_Erg), gegeben.erg);
    std::copy(std::begin(m_SigPkt), std::end(m_SigPkt), gegeben.sig);
    std::copy(std::begin(m_EpsPkt), std::end(m_EpsPkt), gegeben.eps);
    std::copy(std::begin(m_SigMaxMin), std::end(m_SigMaxMin), gegeben.sigMaxMin);
    std::copy(std::begin(m_GrafikAs), std::end(m_GrafikAs), gegeben.as);
    auto zurueck = [&] {
        std::copy(std::begin(gegeben.erg), std::end(gegeben.erg), m_Erg);
        std::copy(std::begin(gegeben.sig), std::end(gegeben.sig), m_SigPkt);
        std::copy(std::begin(gegeben.eps), std::end(gegeben.eps), m_EpsPkt);
        std::copy(std::begin(gegeben.sigMaxMin), std::end(gegeben.sigMaxMin), m_SigMaxMin);
        std::copy(std::begin(gegeben.as), std::end(gegeben.as), m_GrafikAs);
    };
    std::fill(std::begin(k.m_brissErg), std::end(k.m_brissErg), 0.0);
    k.m_Norm = m_Norm;
    k.m_schub3 = m_NvKraft;
    double sig1 = 0.0, sig2 = 0.0, act = 0.0;
    k.HoleSpannungen(sig1, sig2, act);
    const int option[4] = {0, 0, 1, m_BetGuete[0]};

    enum { Erfuellt, NichtErfuellt, NichtGeprueft, OhneLage } riss = Erfuellt;
    for (;;) {
        const double maxsig = m_SigMaxMin[0];
        const double minsig = m_SigMaxMin[1];
        int ergebnis = 0;
        bool erhoehen = true;  // a failed check raises the reinforcement
        switch (m_Norm) {
        case kBemDin1045:
        case kBemSia262:
            // Both only report: their result is not improved by more steel here.
            erhoehen = false;
            if (SetzeMaterialGruppen(0, 1, -1, -1, 1, Gesetz::Gebrauch) != 0) {
                m_ErgStatus = kNachweisEingabeFehler;
                zurueck();
                return -1;
            }
            if (k.stbm3d(2, option, m_Akt) != 0) {
                riss = NichtGeprueft;
                break;
            }
            if (m_Norm == kBemDin1045) {
                // 1 no tension, -1 steel stress above the admissible one,
                // -2 steel stress outside the table. The concrete stresses
                // of the cracked section are never positive, so "no tension"
                // while the steel is in tension means the check did not run.
                ergebnis = k.RissTabelle(maxsig, minsig, act);
                if (ergebnis == 1)
                    riss = std::max(m_SigMaxMin[2], m_SigMaxMin[3]) > 0.0 ? NichtGeprueft : Erfuellt;
                else
                    riss = (ergebnis == 0) ? Erfuellt : (ergebnis == -1) ? NichtErfuellt : NichtGeprueft;
            } else {
                riss = (k.RissSIA(maxsig, minsig, act) == 0) ? Erfuellt : NichtErfuellt;
            }
            break;
        case kBemDin1045_1:
            if (m_Steuer[0] == 0)
                ergebnis = k.RissFb102(maxsig, minsig, act);
            else if (m_Steuer[0] == 1)
                ergebnis = k.RissFb102FB(maxsig, minsig, act);
            else
                riss = NichtGeprueft;
            break;
        case kBemEc2:
            ergebnis = k.RissEC2(maxsig, minsig, act);
            break;
        case kBemEc2De:
            ergebnis = k.RissEC2NADE(maxsig, minsig, act);
            break;
        case kBemEc2F:
            ergebnis = k.RissEC2NA12(maxsig, minsig, act);
            break;
        case kBemEc2Gb:
            ergebnis = k.RissEC2NA13(maxsig, minsig, act);
            break;
        default:
            riss = NichtGeprueft;
            break;
        }
        if (ergebnis == CSTB3D::kRissOhneLage) riss = OhneLage;
        if (!erhoehen || riss == NichtGeprueft || riss == OhneLage || ergebnis == 0) break;

        // Not satisfied: more reinforcement on the tension side until the
        // strain state is found again, then the check once more.
        int r = 0;
        do {
            if (ErhoeheBewehrung() != 0) {
                m_ErgStatus = kNachweisRissNichtErfuellt;
                zurueck();
                return 0;
            }
            if (SetzeMaterialGruppen(0, 1, -1, -1, 1, Gesetz::Gebrauch) != 0) {
                m_ErgStatus = kNachweisEingabeFehler;
                zurueck();
                return -1;
            }
            r = k.stbm3d(2, option, m_Akt);
            if (r == 0) {
                sucheErg(0, c, 0);
                r = k.stbm3d(2, option, m_Akt);
            }
        } while (r != 0);
    }

    if (riss == NichtGeprueft || riss == OhneLage) {
        m_ErgStatus = riss == OhneLage ? kNachweisRissOhneLage : kNachweisRissNichtGeprueft;
        zurueck();
        return 0;
    }
    if (m_Norm != kBemDin1045 && m_Norm != kBemSia262) {
        double asu = 0.0, aso = 0.0;
        for (int i = 0; i < m_NSb; ++i) {
            if (m_Sb_Stgru[i] == 1) asu += m_Sb_A[i] * 1e4;
            if (m_Sb_Stgru[i] == 2) aso += m_Sb_A[i] * 1e4;
        }
        // The table value of the bar in use; a bar the list does not hold has
        // none, and the provided area alone counts.
        auto tabelle = [&](int zeile, double dm_cm) {
            const int i = HoleStabIndex(static_cast<int>(dm_cm * 10.0));
            return (i >= 0 && i < 10) ? m_AsRiss[zeile][i] : 0.0;
        };
        double* e = k.m_brissErg;
        if (e[3] < 0.11)
            e[4] = std::max(tabelle(0, k.m_dsu), asu);
        else
            e[4] = std::max(tabelle(1, k.m_dso), aso);
        if (e[3] > 2.0) e[2] = std::max(tabelle(0, k.m_dsu), asu);
    }
    std::copy(std::begin(k.m_brissErg), std::end(k.m_brissErg), m_RissErg);
    if (riss == NichtErfuellt) m_ErgStatus = kNachweisRissNichtErfuellt;
    zurueck();
    return 0;
}

int CSPANNBETONBEMESSUNG::NachweisSchub(int c) {
    (void)c;
    CSTB3D& k = m_Kern;
    std::fill(std::begin(k.m_schuberg), std::end(k.m_schuberg), 0.0);
    k.m_rhowMin = k.m_bwMin = 0.0;
    k.m_schub3 = m_NvKraft;
    // The bars as laid, for A_sl: the section's groups of type 1, one point
    // each, in the order of m_Sb_A.
    std::fill(std::begin(k.m_pktasVerlegt), std::end(k.m_pktasVerlegt), 0.0);
    int stab = 0;
    for (int g = 0; g < k.m_nqgr; ++g) {
        if (k.m_btypgr[g] != 1) continue;
        const int sb = stab++;
        const int i = k.m_bindexr[g] - 1;
        if (k.m_bnpgr[g] == 1 && i >= 0 && i < CSTB3D::kMaxPunkte && sb < m_NSb && sb < kMaxSb)
            k.m_pktasVerlegt[i] = m_Sb_A[sb];
    }
    using Routine = int (CSTB3D::*)();
    Routine balken = nullptr, platte = nullptr;
    bool nurArt1 = false;
    switch (m_Norm) {
    case kBemDin1045_1:
        balken = &CSTB3D::Schub1045N, platte = &CSTB3D::Schub1045NPlatte;
        break;
    case kBemEc2:
        balken = &CSTB3D::SchubEC2, platte = &CSTB3D::SchubEC2Platte;
        break;
    case kBemSia262:
        balken = &CSTB3D::SchubSIA, platte = &CSTB3D::SchubSIAPlatte;
        break;
    case kBemEc2De:
        balken = &CSTB3D::SchubEC2NADE, platte = &CSTB3D::SchubEC2NADEPlatte;
        break;
    case kBemEc2F:
        balken = &CSTB3D::SchubEC2NA12, platte = &CSTB3D::SchubEC2NA12Platte, nurArt1 = true;
        break;
    case kBemEc2Gb:
        balken = &CSTB3D::SchubEC2NA13, platte = &CSTB3D::SchubEC2NA13Platte, nurArt1 = true;
        break;
    default:
        break;
    }
    int ergebnis = 0;
    if (m_Norm == kBemDin1045) {
        ergebnis = k.Schub1045();
    } else if (balken) {
        // The kind is read again after the beam routine: a routine that
        // changes it hands over to the slab routine.
        if (k.m_ischub1 == 1 || (k.m_ischub1 == 2 && !nurArt1)) ergebnis = (k.*balken)();
        if (k.m_ischub1 == 0) ergebnis = (k.*platte)();
    }
    std::copy(std::begin(k.m_schuberg), std::end(k.m_schuberg), m_SchubErg);
    // DIN 1045 reports an exceeded limit by its result.
    if (ergebnis != 0) m_ErgStatus = kNachweisSchubGrenze;
    return ergebnis;
}
