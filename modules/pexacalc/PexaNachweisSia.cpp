// Punching check by SIA 262:2003 4.3.6: resistance v_Rd = k_r tau_cd d with
// the rotation factor k_r from the design and resisting moments. The steps
// compute in m, m², kN, kN/m and kNm/m (strengths in MN/m² as the concrete
// and steel tables give them, reinforcement ratios as fractions); the record
// is read and written in its own units.
#include <algorithm>
#include <cmath>

#include "kernel/MaterialWerte.h"
#include "pexacalc/PexaNachweisHilfen.h"

using namespace pexa_detail;

namespace {

// The record's load increase and reinforcement ratios are in %.
constexpr double ProzentZuAnteil(double prozent) { return prozent / 100.0; }
constexpr double AnteilZuProzent(double anteil) { return anteil * 100.0; }

// Limit ratio of the longitudinal reinforcement [%] by concrete index C12/15 .. C50/60;
// 2.0 % for a concrete outside the table.
constexpr double kRhoMaxProzent[9] = {0.78, 1.03, 1.32, 1.61, 1.95, 2.15, 2.34, 2.54, 2.74};
constexpr double kRhoMaxSonstProzent = 2.0;

// What the check reads from the record for one load case.
struct SiaEingabe {
    int ibTyp = 0;
    int sauf = 0;
    int betonId = 0;
    double V = 0.0;         // |V_d| [kN]
    double beta = 0.0;      // load increase
    double kcrit = 0.0;     // distance of the critical perimeter [d]
    double tcd = 0.0;       // tau_cd [MN/m²]
    double fcd = 0.0;       // [MN/m²]
    double fyd = 0.0;       // [MN/m²]
    double msx = 0.0, msy = 0.0;  // design moments, the larger face of each direction [kNm/m]
    double lx = 0.0, ly = 0.0;    // spans [m]
    double hs = 0.0;        // the slab less both axis distances [m]
};

SiaEingabe LiesEingabe(const PexaEingabe& ein, const PexaErgebnis& erg, int lf) {
    SiaEingabe e;
    e.ibTyp = ein.IbTyp, e.sauf = ein.Sauf, e.betonId = ein.BetonID;
    e.V = std::fabs(ein.Ved[lf].GetValue());
    const double fakt = ein.fakt[lf].GetValue();
    e.beta = std::fabs(fakt) > 0.001 ? 1.0 + ProzentZuAnteil(fakt) : 1.0;
    e.kcrit = erg.kcrit;
    const int code = KernelCodeOf(ein.Norm);
    e.tcd = HoleBetonWert(code, ein.BetonID, kBetonTau, 1, 0, 1.0, 0);
    e.fcd = HoleBetonWert(code, ein.BetonID, kBetonFcd, 1, 0, 1.0, 0);
    e.fyd = erg.fyd;
    e.msx = std::max(erg.msdxOben, erg.msdxUnten);
    e.msy = std::max(erg.msdyOben, erg.msdyUnten);
    e.lx = ein.Lx.GetValue(), e.ly = ein.Ly.GetValue();
    e.hs = CmZuM(ein.Plattendicke.GetValue() - (ein.cx.GetValue() + ein.cy.GetValue()));
    return e;
}

// The limit ratio of the longitudinal reinforcement by the concrete.
struct Grenzbewehrung {
    double rhoMax = 0.0;
    bool ausTabelle = false;  // false: a concrete the table does not know
};

Grenzbewehrung GrenzBewehrungsgrad(int betonId) {
    if (betonId >= 0 && betonId < 9) return {ProzentZuAnteil(kRhoMaxProzent[betonId]), true};
    return {ProzentZuAnteil(kRhoMaxSonstProzent), false};
}

// The ratios of the longitudinal reinforcement over the critical perimeter's depth.
struct Bewehrungsgrade {
    double rho = 0.0;  // the mean of both directions
    double rhoX = 0.0, rhoY = 0.0;
};

Bewehrungsgrade BewehrungsGrade(double asx, double asy, double d) {
    return {0.5 * (asx + asy) / d, asx / d, asy / d};
}

// The resisting moment of the bars as [m²/m] in one direction, m_Rd = a_s
// f_sd (d - 0.41 x) with x = a_s f_sd / (0.81 f_cd), held to 0.5 to 4 times
// the design moment ms [kNm/m]; 0 without a design moment.
double Widerstandsmoment(const SiaEingabe& e, double as, double ms, double d) {
    if (ms <= 0.0) return 0.0;
    const double mR = as * MnZuKn(e.fyd) * (d - 0.41 * as * e.fyd / (0.81 * e.fcd));
    return std::min(4.0 * ms, std::max(0.5 * ms, mR));
}

// r_y of one direction, 0.15 l (m_sd / m_Rd)^1.5 [m] (SIA 262 4.3.6.2); 0
// without a design moment.
double RyRichtung(double l, double ms, double mR) { return ms > 0.0 ? 0.15 * l * std::pow(ms / mR, 1.5) : 0.0; }

// k_r (SIA 262 4.3.6.2, (58)) from the larger r_y of both directions: the
// larger of 1 / (0.45 + 0.9 r_y) and 1 / (1 + 2.2 d) with d in m.
PexaErgebnis::SiaRotation BeiwertKr(const SiaEingabe& e, double asx, double asy, double d) {
    PexaErgebnis::SiaRotation k;
    k.msx = e.msx, k.msy = e.msy;
    k.mRx = Widerstandsmoment(e, asx, e.msx, d);
    k.mRy = Widerstandsmoment(e, asy, e.msy, d);
    k.ryx = RyRichtung(e.lx, k.msx, k.mRx);
    k.ryy = RyRichtung(e.ly, k.msy, k.mRy);
    k.ry = std::max(k.ryx, k.ryy);
    k.krRotation = 1.0 / (0.45 + 0.9 * k.ry);
    k.krMin = 1.0 / (1.0 + 2.2 * d);
    return k;
}

// v_Rd = k_r tau_cd d without shear reinforcement, and its upper bound
// 2 k_r tau_cd d [kN/m].
double WiderstandOhneBewehrung(const SiaEingabe& e, double kr, double d) { return kr * MnZuKn(e.tcd) * d; }
double WiderstandMax(const SiaEingabe& e, double kr, double d) { return 2.0 * kr * MnZuKn(e.tcd) * d; }

// One round of the check at the longitudinal bars as [m²/m] the record
// holds now: their ratios, k_r and the resistances in the critical perimeter
// of depth d.
struct Runde {
    Bewehrungsgrade rho;
    bool ueberGrenze = false;  // the mean ratio over its limit
    PexaErgebnis::SiaRotation rotation;
    double kr = 0.0;
    double vRd = 0.0, vRdMax = 0.0;  // [kN/m]
};

Runde RechneRunde(const SiaEingabe& e, const Grenzbewehrung& grenze, double asx, double asy, double d) {
    Runde w;
    w.rho = BewehrungsGrade(asx, asy, d);
    w.ueberGrenze = w.rho.rho > grenze.rhoMax;
    w.rotation = BeiwertKr(e, asx, asy, d);
    w.kr = std::max(w.rotation.krRotation, w.rotation.krMin);
    w.vRd = WiderstandOhneBewehrung(e, w.kr, d);
    w.vRdMax = WiderstandMax(e, w.kr, d);
    return w;
}

// Shear reinforcement in the critical perimeter (SIA 262 (61)) [m²]; sin a
// and 1 + cot a by the bend-up angle.
double BewehrungImRundschnitt(const SiaEingabe& e, double vEd, double vRd, double u, double d) {
    const double sina = SinAlpha(e.sauf);
    const double einsPlusCot = e.sauf == 0 ? 2.0 : e.sauf == 1 ? 1.577 : 1.0;
    return (vEd - vRd) * u / (sina * MnZuKn(e.fyd) * 0.9 * d * einsPlusCot);
}

// The outer perimeter where k_r tau_cd over hs carries the load (4.3.6.5):
// the first perimeter, outwards from 0.5 d in steps of 0.05 d, longer than
// uout. These perimeters take a quarter of the column as the load
// introduction area (they are measured without load).
struct AeussererRundschnitt {
    bool gefunden = false;
    double uout = 0.0;  // the length needed [m]
    double lw = 0.0;    // the distance of the perimeter found from the column face [m]
};

AeussererRundschnitt AussenRundschnitt(const Rundschnittmesser& messer, const SiaEingabe& e, double kr,
                                       double dKrit) {
    AeussererRundschnitt a;
    a.uout = e.V / (kr * MnZuKn(e.tcd) * e.hs);
    a.lw = 0.5 * dKrit;
    if (messer.Miss(0.0, 0.5, false).u > a.uout) {
        a.gefunden = true;
        return a;
    }
    for (int j = 1; j <= kPexaMaxSuchschritte; ++j) {
        const double kj = 0.05 * j;
        const Rundschnitt rs = messer.Miss(0.0, kj, false);
        a.lw = kj * rs.d;
        if (rs.u > a.uout) {
            a.gefunden = true;
            return a;
        }
    }
    return a;
}

// The critical perimeter; the check and its report name its length, depth
// and loaded area.
void SchreibeKritischenRundschnitt(PexaErgebnis& erg, const Rundschnitt& krit) {
    erg.ucrit = MZuCm(krit.u);
    erg.dm = MZuCm(krit.d);
    erg.Aload = M2ZuCm2(krit.aload);
    erg.Acrit = 0.0;
}

// The ratios (in %) and k_r of one round; the resistances per length until
// the check stores them as forces over the perimeter.
void SchreibeRunde(PexaErgebnis& erg, const Runde& w, const Grenzbewehrung& grenze) {
    erg.rhol = AnteilZuProzent(w.rho.rho);
    erg.rholx = AnteilZuProzent(w.rho.rhoX);
    erg.rholy = AnteilZuProzent(w.rho.rhoY);
    erg.rholMax = AnteilZuProzent(grenze.rhoMax);
    erg.kappa = w.kr;
    erg.sia = w.rotation;
    erg.vRdc = w.vRd;
    erg.vRdmax = w.vRdMax;
}

// The check's forces along the perimeter u [m]: v_Rd u, v_Rd,max u, v_d u [kN].
void SpeichereKraefte(PexaErgebnis& erg, const Runde& w, double vEd, double u) {
    erg.vRdc = w.vRd * u;
    erg.vRdmax = w.vRdMax * u;
    erg.vEd = vEd * u;
}

// What one round of the check at the longitudinal bars it holds decides.
enum class Ausgang {
    Genuegt,               // v_d <= v_Rd: no shear reinforcement
    Hoechstwert,           // v_d at or above v_Rd,max
    Erhoehen,              // raise the longitudinal bars and check again
    ErhoehungReichtNicht,  // kind 0 over the limit ratio
    Schubbewehrung,        // shear reinforcement or stud rails
};

// Kinds 0 and 2 raise the longitudinal bars while the ratio is within its
// limit; over it kind 2 goes on with shear reinforcement, kind 0 cannot.
Ausgang Entscheide(const SiaEingabe& e, const Runde& w, double vEd) {
    if (w.vRd >= vEd) return Ausgang::Genuegt;
    if (vEd >= w.vRdMax) return Ausgang::Hoechstwert;
    if (e.ibTyp == 0 || e.ibTyp == 2) {
        if (!w.ueberGrenze) return Ausgang::Erhoehen;
        if (e.ibTyp == 0) return Ausgang::ErhoehungReichtNicht;
    }
    return Ausgang::Schubbewehrung;
}

// The outer perimeter, then the stud rails for beta V_d or the shear
// reinforcement in the critical perimeter.
// Takes the whole record: the stud rails may change the rail pattern of the input.
int SchreibeBewehrung(PexaCalcRecord& r, const Rundschnittmesser& messer, const SiaEingabe& e, const Runde& w,
                      const Rundschnitt& krit, double vEd, int lf) {
    PexaErgebnis& erg = r.erg;
    const double u = krit.u, d = krit.d;
    erg.sw = MZuCm(e.hs);
    const AeussererRundschnitt aussen = AussenRundschnitt(messer, e, w.kr, d);
    if (!aussen.gefunden) {
        MeldeSuchgrenze(lf);
        return kPexaAbbruch;
    }
    erg.uReihe[9] = aussen.uout;
    erg.lReihe[9] = MZuCm(aussen.lw);
    if (e.ibTyp == 3) {
        erg.AswReihe[9] = erg.vEdReihe[9] = vEd;
        RechneDuebelleisten(r, e.beta * e.V, MZuCm(u), MZuCm(aussen.uout), MZuCm(aussen.lw));
    } else {
        erg.AnzReihen = 0;
        erg.Asw = M2ZuCm2(BewehrungImRundschnitt(e, vEd, w.vRd, u, d));
        erg.rhow = erg.rhowMin = 1.0;
    }
    SpeichereKraefte(erg, w, vEd, u);
    return 0;
}

}  // namespace

int PexaaNachweisSIA262(PexaCalcRecord& r, int lf) {
    BeginneNachweis(r.erg);
    r.erg.AsErh = 0;
    if (!BewehrungVorhanden(r.erg, lf)) return kPexaAbbruch;
    const SiaEingabe e = LiesEingabe(r.ein, r.erg, lf);
    r.erg.tau012 = e.tcd;
    const Rundschnittmesser messer(r.ein, r.erg);
    const Rundschnitt krit = messer.Miss(e.V, e.kcrit, true);
    SchreibeKritischenRundschnitt(r.erg, krit);

    const Grenzbewehrung grenze = GrenzBewehrungsgrad(e.betonId);
    if (!grenze.ausTabelle)
        PexaMessage(PexaText("Pe1045", "Beton entspricht nicht SIA 262:2003.\nDer max. Langsbewehrungsgrad wird auf "
                                       "2.0 % gesetzt."));
    const double vEd = e.beta * e.V / krit.u;
    r.erg.beta = e.beta;
    r.erg.vEdL = vEd;
    if (vEd > r.erg.vEdMax) r.erg.MassgLf = lf, r.erg.vEdMax = vEd;
    int erhoehungen = 0;
    for (;;) {
        const Runde w = RechneRunde(e, grenze, Cm2ZuM2(r.erg.asx0), Cm2ZuM2(r.erg.asy0), krit.d);
        SchreibeRunde(r.erg, w, grenze);
        switch (Entscheide(e, w, vEd)) {
            case Ausgang::Genuegt: SpeichereKraefte(r.erg, w, vEd, krit.u); return 0;
            case Ausgang::Hoechstwert:
                SpeichereKraefte(r.erg, w, vEd, krit.u);
                if (vEd > w.vRdMax)
                    PexaWarning(PexaFormat("Pe1045",
                                           " vSd = %.2f kN/m > vRdmax(%.2f) = %.2f kN/m (Abmessungen verändern)!", vEd,
                                           w.kr, w.vRdMax));
                return 0;
            case Ausgang::Erhoehen:
                if (!Erhoehe(r.erg, erhoehungen, lf)) return kPexaAbbruch;
                SpeichereKraefte(r.erg, w, vEd, krit.u);
                continue;
            case Ausgang::ErhoehungReichtNicht:
                // No box: the verdict says it once, with what would help (PexaNichtErfuellt).
                r.erg.AnzReihen = -1;
                SpeichereKraefte(r.erg, w, vEd, krit.u);
                return 1;
            case Ausgang::Schubbewehrung: return SchreibeBewehrung(r, messer, e, w, krit, vEd, lf);
        }
    }
}
