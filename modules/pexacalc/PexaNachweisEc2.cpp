// Punching checks by EN 1992-1-1 6.4 with the recommended values and with the
// German, French and British national annexes. The steps compute in m, m²,
// kN and kN/m² (strengths in MN/m² where a formula of the code takes them so);
// the record is read and written in its own units.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "kernel/MaterialWerte.h"
#include "pexacalc/PexaNachweisHilfen.h"

using namespace pexa_detail;

namespace {

constexpr double kPi = std::numbers::pi;

// beta by column case when no load increase is given (EC2 6.4.3 (6), Fig. 6.21N;
// the annexes' values). EC2 takes 1.15 for inner columns as its figure says;
// the German annex (Bild NA.6.21.1) 1.20 at a wall corner and 1.35 at a wall end.
constexpr double kBetaEc2[9] = {1.15, 1.4, 1.4, 1.5, 1.15, 1.4, 1.5, 1.1, 1.1};
constexpr double kBetaDe[9] = {1.1, 1.4, 1.4, 1.5, 1.1, 1.4, 1.5, 1.2, 1.35};
constexpr double kBetaFGb[9] = {1.15, 1.4, 1.4, 1.5, 1.15, 1.4, 1.5, 1.15, 1.15};

// The factor k of the maximum shear v_Rd,max = k nu f_cd, nu = 0.6 (1 - f_ck/250)
// (6.6N), at the column face (6.4.5 (3)): the recommended value is 0.4 since the
// note was corrected (EN 1992-1-1:2004/AC:2010); the French annex (NF EN
// 1992-1-1/NA, 6.4.5 (3)) and the British one (NA to BS EN 1992-1-1, Table NA.1,
// 6.4.5 (3)) keep 0.5. The German annex has no check at the face: its maximum is
// 1.4 v_Rd,c in the critical perimeter u1 (DIN EN 1992-1-1/NA, NDP to 6.4.5 (3)).
double FaktorVRdMax(DesignCode norm) { return norm == kPexaEc2 ? 0.4 : 0.5; }

// What the check reads from the record for one load case.
struct Ec2Eingabe {
    DesignCode norm = kPexaEc2;
    bool ec2 = false, de = false, fgb = false;
    bool bodenplatte = false;
    int fall = 0;
    int ibTyp = 0;
    int sauf = 0;
    double V = 0.0;      // |V_Ed| [kN]
    double s = 0.0;      // ground pressure [kN/m²]
    double beta = 0.0;
    double kcrit = 0.0;  // distance of the control perimeter [d]
    double B = 0.0, D = 0.0;    // column (a circular one's diameter in both) [m]
    double lx = 0.0, ly = 0.0;  // base slab [m]
    double cx = 0.0, cy = 0.0;  // axis distances of the bars [m]
    double gammaC = 0.0, fck = 0.0, fcd = 0.0, fyk = 0.0, fyd = 0.0, fcdGrenz = 0.0;  // [MN/m²]
};

Ec2Eingabe LiesEingabe(const PexaEingabe& ein, const PexaErgebnis& erg, int lf) {
    Ec2Eingabe e;
    e.norm = ein.Norm;
    e.ec2 = e.norm == kPexaEc2, e.de = e.norm == kPexaEc2De;
    e.fgb = e.norm == kPexaEc2F || e.norm == kPexaEc2Gb;
    e.fall = ein.Fall, e.ibTyp = ein.IbTyp, e.sauf = ein.Sauf;
    e.V = std::fabs(ein.Ved[lf].GetValue());
    e.s = ein.Pressung[lf].GetValue();
    e.bodenplatte = (e.ec2 || e.de) && std::fabs(e.s) > 1.0;
    e.beta = Lasterhoehung(ein, lf, e.de ? kBetaDe : e.fgb ? kBetaFGb : kBetaEc2);
    e.kcrit = erg.kcrit;
    e.B = CmZuM(PexaStuetzenBreite(ein)), e.D = CmZuM(ein.Dicke.GetValue());
    e.lx = ein.Lx.GetValue(), e.ly = ein.Ly.GetValue();
    e.cx = CmZuM(ein.cx.GetValue()), e.cy = CmZuM(ein.cy.GetValue());
    const int code = KernelCodeOf(e.norm);
    e.gammaC = HoleBetonWert(code, ein.BetonID, kBetonGammaC, 1, 0, 1.0, 0);
    e.fck = HoleBetonWert(code, ein.BetonID, kBetonFck, 1, 0, 1.0, 0);
    // EC2 (9.11): the minimum shear reinforcement with f_yk.
    e.fyk = HoleStahlWert(code, ein.BetontahlID, kStahlFyk, 0);
    e.fcd = e.fck / e.gammaC;
    e.fyd = erg.fyd, e.fcdGrenz = erg.fcdGrenz;
    return e;
}

// The control perimeter; base slabs: the distance a (in d) where the ratio
// of the reduced shear to the resistance 2 d / a v_Rd,c is largest (6.4.4 (2)).
struct Kontrollrundschnitt {
    Rundschnitt rs;
    double aStern = 0.0;   // its distance [d]: 2 d, a column head's, or the one searched
    bool gesucht = false;  // a base slab's searched distance
};

Kontrollrundschnitt KontrollRundschnitt(const Rundschnittmesser& messer, const Ec2Eingabe& e) {
    auto miss = [&](double a) { return messer.Miss(e.V, a, true); };
    // Proportional to v_Ed(a) / (2 v_Rd,c / a).
    auto verhaeltnis = [&](const Rundschnitt& rs, double a) {
        return (e.V - e.s * (rs.aload + rs.acrit)) * e.beta / (rs.u * rs.d) * a;
    };
    auto suche = [&](double anfang) {
        Kontrollrundschnitt k{miss(anfang), anfang, true};
        double groesstes = verhaeltnis(k.rs, anfang);
        for (int j = 1; j <= kPexaMaxSuchschritte; ++j) {
            const double a = anfang - 0.05 * j;
            if (a <= 0.000001) break;
            const Rundschnitt rs = miss(a);
            const double v = verhaeltnis(rs, a);
            if (v <= groesstes) break;
            groesstes = v, k.aStern = a, k.rs = rs;
        }
        return k;
    };
    if (e.bodenplatte && e.ec2) return suche(2.0);
    if (e.bodenplatte && e.de) {
        const Rundschnitt beiD = miss(1.0);
        const bool kreisOderWand = e.fall >= kFallKreisInnen;
        const double grenze = kreisOderWand ? std::min((e.lx - e.D) / 2.0, (e.ly - e.B) / 2.0)
                                            : std::min((e.lx - e.B) / 2.0, (e.ly - e.D) / 2.0);
        const double grenzeJeD = grenze / beiD.d;
        if (grenzeJeD < 2.0) return suche(grenzeJeD);
        return {beiD, 1.0, false};
    }
    return {miss(e.kcrit), e.kcrit, false};
}

// The column face (6.4.5 (3)): v_Ed,0 = beta V_Ed / (u0 d), checked in every
// case before the control perimeter; the German annex replaces it by its
// maximum at u1 (NA 6.4.5 (3)) and has none.
struct Anschnitt {
    double u0 = 0.0;    // [m]
    double vEd0 = 0.0;  // [kN/m²]
};

// The perimeter at the column face u0; a circular column's diameter is D.
double UmfangU0(const Rundschnittmesser& messer, const Ec2Eingabe& e, double d) {
    const double B = e.B, D = e.D;
    switch (e.fall) {
        case kFallRechteckInnen: return std::min(2.0 * (B + D), 11.0 * d);
        case kFallRechteckRandD: return std::min({3.0 * d + D, 2.0 * B + D, 5.5 * d});
        case kFallRechteckRandB: return std::min({3.0 * d + B, 2.0 * D + B, 5.5 * d});
        case kFallRechteckEcke: return std::min({3.0 * d, B + D, 2.8 * d});
        case kFallKreisInnen: return std::min(kPi * B, 11.0 * d);
        case kFallKreisRand: return std::min({3.0 * d + B, B + kPi * B / 2.0, 5.5 * d});
        case kFallKreisEcke: return std::min({3.0 * d, B + kPi * B / 4.0, 2.8 * d});
        default: return messer.Miss(e.V, 2.0, false).u;
    }
}

Anschnitt PruefeAnschnitt(const Rundschnittmesser& messer, const Ec2Eingabe& e, double d) {
    Anschnitt a;
    if (e.de) return a;
    a.u0 = UmfangU0(messer, e, d);
    const bool abzug = e.fgb || e.bodenplatte;
    if (a.u0 > 0.0) a.vEd0 = (e.V - (abzug ? e.s * a.u0 * d : 0.0)) * e.beta / (a.u0 * d);
    return a;
}

// v_Rd,c of 6.4.4 (1) (6.47) with v_min of (6.3N) or the annex's.
struct QuerkraftEingabe {
    double d = 0.0;             // [m]
    double asx = 0.0, asy = 0.0;  // longitudinal bars [m²/m]
    double aStern = 0.0;
    bool gesucht = false;
};

struct Querkraftwiderstand {
    double k = 0.0;
    double rho = 0.0, rhoX = 0.0, rhoY = 0.0, rhoMax = 0.0;
    bool begrenzt = false;    // rho held to rhoMax
    double vRdc = 0.0;        // [kN/m²]
    double vRdcGrenz = 0.0;   // at rhoMax [kN/m²]
    double vRdcAussen = 0.0;  // for the outer perimeter [kN/m²]
};

// (100 rho_l f_ck)^(1/3) of (6.47), f_ck in MN/m².
double Kubikwurzel(double rho, double fck) { return std::cbrt(100.0 * rho * fck); }

Querkraftwiderstand WiderstandOhneBewehrung(const Ec2Eingabe& e, const QuerkraftEingabe& q) {
    Querkraftwiderstand w;
    const double d = q.d;
    w.k = std::min(2.0, 1.0 + std::sqrt(0.2 / d));
    const double cm = (e.cx + e.cy) / 2.0;
    w.rhoX = q.asx / (d - e.cx + cm);
    w.rhoY = q.asy / (d - e.cy + cm);
    w.rho = std::sqrt(w.rhoX * w.rhoY);
    w.rhoMax = e.de ? std::min(0.02, 0.5 * e.fcdGrenz / e.fyd) : 0.02;
    if (w.rho > w.rhoMax) w.rho = w.rhoMax, w.begrenzt = true;

    const double k = w.k, gc = e.gammaC, fck = e.fck;
    double cRdc = 0.18 / gc;
    double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck);
    if (e.de) {
        if (e.fall == kFallRechteckInnen || e.fall == kFallKreisInnen) {
            const double u0 = e.fall == kFallRechteckInnen ? 2.0 * (e.B + e.D) : kPi * e.D;
            if (u0 / d < 4.0) cRdc = 0.18 / gc * (0.1 * u0 / d + 0.6);
        }
        if (e.bodenplatte && q.gesucht) cRdc = 0.15 / gc;
        const double c = d < 0.6 ? 0.0525 : d > 0.8 ? 0.0375 : 0.0525 - 0.015 * (d - 0.6) / 0.2;
        vmin = c / gc * std::pow(k, 1.5) * std::sqrt(fck);
    }
    w.vRdc = MnZuKn(std::max(cRdc * k * Kubikwurzel(w.rho, fck), vmin));
    w.vRdcGrenz = MnZuKn(std::max(cRdc * k * Kubikwurzel(w.rhoMax, fck), vmin));
    // The outer perimeter u_out (6.4.5 (4)) ends where v_Rd,c of (6.47)
    // carries the load; the German annex takes C_Rd,c = 0.15 / gamma_c
    // there (DIN EN 1992-1-1/NA, NCI to 6.4.5 (4)), not the 0.18 / gamma_c
    // of the critical perimeter nor its reduction for small inner columns.
    w.vRdcAussen = e.de ? MnZuKn(std::max(0.15 / gc * k * Kubikwurzel(w.rho, fck), vmin)) : w.vRdc;
    if (e.bodenplatte) {
        const double f = 2.0 / q.aStern;
        w.vRdc *= f, w.vRdcGrenz *= f, w.vRdcAussen *= f;
    }
    return w;
}

// v_Rd,max: k nu f_cd at the face, the German annex's 1.4 v_Rd,c at u1 [kN/m²].
double WiderstandMax(const Ec2Eingabe& e, const Querkraftwiderstand& w) {
    if (e.de) return 1.4 * (e.ibTyp == 1 ? w.vRdc : std::max(w.vRdc, w.vRdcGrenz));
    return MnZuKn(FaktorVRdMax(e.norm) * 0.6 * (1.0 - e.fck / 250.0) * e.fcd);
}

// Shear reinforcement of one perimeter of links (6.4.5 (1), (6.52)): v_Rd,cs =
// 0.75 v_Rd,c + 1.5 (d / s_r) A_sw f_ywd,ef sin(alpha) / (u1 d) >= v_Ed gives
// A_sw = (v_Ed - 0.75 v_Rd,c) u1 s_r / (1.5 f_ywd,ef sin(alpha)) with s_r the
// radial spacing of the perimeters laid, and the minimum of 9.4.3 (2) (9.11).
struct BewehrungEingabe {
    double vEd = 0.0, vRdc = 0.0;  // [kN/m²]
    double u1 = 0.0, d = 0.0;      // the control perimeter and its depth [m]
    double acrit = 0.0;            // the ring it encloses outside the loaded area [m²]
    double sr = 0.0;               // the radial spacing of the perimeters [m]
};

struct Schubbewehrung {
    double asw = 0.0;      // [m²]
    double rhow = 0.0, rhowErf = 0.0, rhowMin = 0.0;  // [‰]
    double fywdef = 0.0;   // [MN/m²]
    double sinA = 0.0, cosA = 0.0;
};

Schubbewehrung BewehrungImRundschnitt(const Ec2Eingabe& e, const BewehrungEingabe& b) {
    Schubbewehrung sb;
    sb.sinA = SinAlpha(e.sauf), sb.cosA = CosAlpha(e.sauf);
    const double d = b.d, u1 = b.u1, sr = b.sr, sina = sb.sinA, cosa = sb.cosA;
    // f_ywd,ef = 250 + 0.25 d [mm] <= f_ywd (6.52).
    sb.fywdef = std::min(250.0 + 250.0 * d, e.fyd);
    const double fywd = MnZuKn(sb.fywdef);
    double asw = (b.vEd - 0.75 * b.vRdc) * u1 * sr / (1.5 * sina * fywd);
    const double mindest = 0.08 * std::sqrt(e.fck) / e.fyk / (1.5 * sina + cosa);
    const double aswmin = e.fgb ? mindest * (0.75 * d) * (1.5 * d) : mindest * u1 * sr;
    if (e.de && e.bodenplatte) {
        const double bf = e.sauf == 2 ? 1.0 : 1.3;
        asw = 0.5 * b.vEd * u1 * d / (bf * sina * fywd);
    }
    auto promille = [&](double a) { return b.acrit > 0.0 ? 1000.0 * a / b.acrit : 0.0; };
    sb.rhow = promille(asw);
    sb.rhowErf = sb.rhow;
    sb.rhowMin = promille(aswmin);
    if (aswmin > asw) asw = aswmin, sb.rhow = sb.rhowMin;
    if (e.de && e.bodenplatte) asw *= 2.0, sb.rhow = promille(asw);
    sb.asw = asw;
    return sb;
}

// The outer perimeter (6.4.5 (4)), searched outwards in steps of 0.05 d.
struct AussenEingabe {
    double vRdc = 0.0, vRdcAussen = 0.0;  // [kN/m²]
    double d = 0.0;                       // the control perimeter's depth [m]
};

struct AeussererRundschnitt {
    bool gefunden = false;
    double u = 0.0;     // [m]
    double lwJeD = 0.0;  // its distance from the column face [d]
    double vEd = 0.0;   // [kN/m²]
    double d = 0.0;     // its depth [m]
};

AeussererRundschnitt AussenRundschnitt(const Rundschnittmesser& messer, const Ec2Eingabe& e, const AussenEingabe& a) {
    AeussererRundschnitt o;
    if (e.fgb) {
        const double uout = e.beta * e.V / (a.vRdc * a.d);
        for (int j = 1; j <= kPexaMaxSuchschritte; ++j) {
            const Rundschnitt rs = messer.Miss(e.V, 0.05 * j, false);
            if (rs.u > uout) return {true, rs.u, 0.05 * j, e.beta * e.V / (rs.u * rs.d), rs.d};
        }
        return o;
    }
    for (int j = 1; j <= kPexaMaxSuchschritte; ++j) {
        const double kj = 0.05 * j;
        const Rundschnitt rs = messer.Miss(e.V, kj, true);
        const double vj = e.bodenplatte ? e.V - e.s * (rs.aload + rs.acrit) : e.V;
        const double vEdA = vj * e.beta / (rs.u * rs.d);
        if (a.vRdcAussen > vEdA) return {true, rs.u, kj, vEdA, rs.d};
    }
    return o;
}

// The rows of shear reinforcement between the column and the outer perimeter;
// their distances are multiples of the outer perimeter's depth d, as the
// code's rules state them.
struct ReihenEingabe {
    double d = 0.0;                // the outer perimeter's depth [m]
    double u1 = 0.0;               // the control perimeter [m]
    double vRdc = 0.0;             // [kN/m²]
    double asw = 0.0;              // one perimeter of links by (6.52) with the spacing laid [m²]
    Schubbewehrung bewehrung;
};

struct Schubreihe {
    double asw = 0.0;  // [m²]
    double u = 0.0;    // [m]
    double vEd = 0.0;  // [kN/m²]
    double lJeD = 0.0;  // from the column face [the depth the row was built with]
    double d = 0.0;     // that depth [m]
};

struct Schubreihen {
    int anzahl = 0;
    int gefuellt = 0;  // rows computed (a negative amount ends them)
    double swJeD = 0.0;  // the last spacing [d]
    Schubreihe reihe[kPexaMaxSchubreihen];
};

// The French and British annexes lay the second row after a first one at
// 0.3 d 0.75 d further out (9.4.3 (1)).
Reihenplan PlanDerReihen(const Ec2Eingabe& e, const Reihenplan& vorgabe) {
    Reihenplan plan = vorgabe;
    if (e.fgb && plan.festeZweite) plan.sw = 0.75;
    return plan;
}

// The distance of row k from the column face [d] and the width it stands for [d].
struct Reihenlage {
    double faktor = 0.0, srJeD = 0.0;
};

Reihenlage LageDerReihe(const Ec2Eingabe& e, const Reihenplan& plan, int k) {
    if (e.fgb) return k == 0 ? Reihenlage{0.3, 0.3} : Reihenlage{0.3 + k * plan.sw, plan.sw};
    const double c1 = e.bodenplatte ? 0.3 : 0.5;
    if (k == 0) return {c1, e.bodenplatte ? c1 + 0.375 : c1 + 0.25};
    if (k == 1 && plan.festeZweite) return e.bodenplatte ? Reihenlage{c1 + 0.5, 0.5} : Reihenlage{c1 + 0.75, 0.75};
    if (k == 1 && e.bodenplatte) return {c1 + 0.5, 0.5};
    return {c1 + k * plan.sw, plan.sw};
}

// The radial spacing s_r of the perimeters of links as laid [d]: the widest
// step from one row to the next; a single row is taken at the largest
// spacing 9.4.3 (1) allows, 0.75 d.
double GelegterAbstand(const Ec2Eingabe& e, const Reihenplan& plan) {
    double sr = plan.reihen < 2 ? 0.75 : 0.0;
    for (int k = 1; k < plan.reihen; ++k)
        sr = std::max(sr, LageDerReihe(e, plan, k).faktor - LageDerReihe(e, plan, k - 1).faktor);
    return sr;
}

Schubreihen LegeReihenAus(const Rundschnittmesser& messer, const Ec2Eingabe& e, const ReihenEingabe& q,
                          const Reihenplan& plan) {
    Schubreihen out;
    out.anzahl = plan.reihen;
    const double sina = q.bewehrung.sinA, cosa = q.bewehrung.cosA;
    const double fywd = MnZuKn(q.bewehrung.fywdef);
    // A row's own minimum: links of at least A_sw,min (1.5 sin a + cos a) /
    // (s_r s_t) = 0.08 sqrt(f_ck) / f_yk (9.4.3 (2), (9.11)) along its whole
    // perimeter u_k hold s_r u_k 0.08 sqrt(f_ck) / f_yk / (1.5 sin a + cos a),
    // whatever their tangential spacing s_t. Neither the French nor the
    // British annex changes (9.11).
    const double mindest = 0.08 * std::sqrt(e.fck) / e.fyk / (1.5 * sina + cosa);
    if (e.fgb) {
        // One perimeter of links, the same in every row inside u_out (6.4.5
        // (1)), and no row below its own minimum: the outer rows' longer
        // perimeters may need more.
        for (int k = 0; k < plan.reihen; ++k) {
            const Reihenlage lage = LageDerReihe(e, plan, k);
            out.swJeD = lage.srJeD;
            const Rundschnitt rs = messer.Miss(e.V, lage.faktor, false);
            const double aswmink = lage.srJeD * q.d * rs.u * mindest;
            out.reihe[k] = {std::max(q.asw, aswmink), rs.u, 0.0, lage.faktor, rs.d};
            out.gefuellt = k + 1;
        }
        return out;
    }
    for (int k = 0; k < plan.reihen; ++k) {
        const bool fest = k == 1 && plan.festeZweite;
        const Reihenlage lage = LageDerReihe(e, plan, k);
        out.swJeD = lage.srJeD;
        const double d = q.d, sr = lage.srJeD * d;
        const Rundschnitt rs = messer.Miss(e.V, lage.faktor, true);
        const double vEdk = e.bodenplatte ? (e.V - e.s * (rs.aload + rs.acrit)) * e.beta / (q.u1 * d)
                                          : e.beta * e.V / (rs.u * d);
        const double aswmink = sr * rs.u * mindest;
        double wert = aswmink;
        if (e.de) {
            if (!fest) {
                const double faktorAsw = k == 0   ? (e.bodenplatte ? 1.0 : 2.5)
                                         : k == 1 ? (e.bodenplatte ? 1.0 : 1.4)
                                                  : (e.bodenplatte ? 0.6666 : 1.0);
                wert = std::max(aswmink, q.asw * faktorAsw);
            }
        } else {
            // Every perimeter inside u_out holds at least the A_sw of (6.52)
            // with the spacing laid (6.4.5 (1)); a row nearer the column
            // keeps the more its own perimeter gives.
            if (!fest) wert = std::max(wert, (vEdk - 0.75 * q.vRdc) * q.u1 * sr / (1.5 * sina * fywd));
            wert = std::max(wert, q.asw);
        }
        out.reihe[k] = {wert, rs.u, vEdk, lage.faktor, rs.d};
        out.gefuellt = k + 1;
        if (wert < 0.0) break;
    }
    return out;
}

void MeldeUeberschritten(bool de, double vEd, double vRdmax) {
    PexaMessage(de ? PexaFormat("Pe1045",
                                "Achtung im krit. Rundschnitt: vsd = %.2f kN/m² > vRdmax(2%%) = %.2f kN/m² "
                                "(Abmessungen verändern)!",
                                vEd, vRdmax)
                   : PexaFormat("Pe1045",
                                "Achtung: vsd = %.2f kN/m² > vRdmax(2%%) = %.2f kN/m² (Abmessungen verändern)!",
                                vEd, vRdmax));
}

void MeldeAnschnittUeberschritten(double vEd0, double vRdmax) {
    PexaMessage(PexaFormat("Pe1045",
                           "Achtung am Stützenanschnitt: vEd,0 = %.2f kN/m² > vRdmax = %.2f kN/m² "
                           "(Abmessungen verändern)!",
                           vEd0, vRdmax));
}

// The load in the control perimeter [kN]: a base slab's less the ground
// pressure on the loaded area and the ring (6.4.4 (2)), the French and
// British annexes' less that on the ring alone.
double ReduzierteLast(const Ec2Eingabe& e, const Rundschnitt& rs) {
    double vRed = e.V;
    if (e.bodenplatte) vRed = e.V - e.s * (rs.aload + rs.acrit);
    if (e.fgb) vRed = e.V - e.s * rs.acrit;
    return vRed;
}

// The check and its report name the control perimeter's depth and areas.
void SchreibeKontrollRundschnitt(PexaErgebnis& erg, const Rundschnitt& rs) {
    erg.ucrit = MZuCm(rs.u);
    erg.dm = MZuCm(rs.d);
    erg.Aload = M2ZuCm2(rs.aload), erg.Acrit = M2ZuCm2(rs.acrit);
}

void SchreibeWiderstand(PexaErgebnis& erg, const Querkraftwiderstand& w, double vRdmax) {
    erg.kappa = w.k;
    erg.rhol = w.rho, erg.rholx = w.rhoX, erg.rholy = w.rhoY, erg.rholMax = w.rhoMax;
    erg.vRdc = w.vRdc;
    erg.vRdmax = vRdmax;
}

// What one round of the check at the longitudinal bars it holds decides.
enum class Ausgang {
    AnschnittUeberschritten,  // v_Ed,0 > v_Rd,max at the column face
    Genuegt,                  // v_Ed <= v_Rd,c: no shear reinforcement
    Ueberschritten,           // v_Ed > v_Rd,max
    Erhoehen,                 // raise the longitudinal bars and check again
    ErhoehungReichtNicht,     // kind 0 at the capped ratio
    Schubbewehrung,           // lay shear reinforcement
};

// Kinds 0 and 2 raise the longitudinal bars first; at the capped ratio kind 2
// goes on with shear reinforcement, kind 0 cannot.
Ausgang Entscheide(const Ec2Eingabe& e, const Anschnitt& anschnitt, const Querkraftwiderstand& w, double vEd,
                   double vRdmax, bool begrenzt) {
    if (!e.de && anschnitt.vEd0 > vRdmax) return Ausgang::AnschnittUeberschritten;
    if (w.vRdc >= vEd) return Ausgang::Genuegt;
    if (vEd > vRdmax) return Ausgang::Ueberschritten;
    if (e.ibTyp != 1) {
        if (!(begrenzt && vEd > w.vRdcGrenz)) return Ausgang::Erhoehen;
        if (e.ibTyp == 0) return Ausgang::ErhoehungReichtNicht;
    }
    return Ausgang::Schubbewehrung;
}

// The shear reinforcement: the outer perimeter, the rows up to it, the area
// of one perimeter of links with the radial spacing laid s_r (the German
// annex keeps its own rows, built on A_sw at s_r = 0.75 d) and each row's.
// Stops after the outer perimeter when none was found and after the plan
// when it asks for more rows than the tables hold.
struct Bewehrungsauslegung {
    AeussererRundschnitt aussen;
    Reihenplan plan;
    double srLaid = 0.0;  // [m]
    Schubbewehrung sb;
    Schubreihen reihen;
};

Bewehrungsauslegung LegeBewehrungAus(const Rundschnittmesser& messer, const Ec2Eingabe& e,
                                     const Kontrollrundschnitt& krit, const Querkraftwiderstand& w, double vEd) {
    Bewehrungsauslegung b;
    const double d = krit.rs.d, u1 = krit.rs.u;
    b.aussen = AussenRundschnitt(messer, e, {w.vRdc, w.vRdcAussen, d});
    if (!b.aussen.gefunden) return b;
    const double c1 = e.fgb || e.bodenplatte ? 0.3 : 0.5;
    b.plan = PlanDerReihen(e, PlaneReihen(b.aussen.lwJeD, c1, 1.0));
    if (b.plan.reihen > kPexaMaxSchubreihen) return b;
    b.srLaid = e.de ? 0.75 * d : GelegterAbstand(e, b.plan) * b.aussen.d;
    b.sb = BewehrungImRundschnitt(e, {vEd, w.vRdc, u1, d, krit.rs.acrit, b.srLaid});
    b.reihen = LegeReihenAus(messer, e, {b.aussen.d, u1, w.vRdc, b.sb.asw, b.sb}, b.plan);
    return b;
}

int SchreibeBewehrung(PexaErgebnis& erg, const Ec2Eingabe& e, const Bewehrungsauslegung& b, int lf) {
    const AeussererRundschnitt& aussen = b.aussen;
    if (!aussen.gefunden) {
        MeldeSuchgrenze(lf);
        return kPexaAbbruch;
    }
    erg.uReihe[9] = aussen.u;
    erg.AswReihe[9] = 0.0;
    erg.vEdReihe[9] = aussen.vEd;
    erg.lw = aussen.lwJeD * MZuCm(aussen.d);
    erg.lReihe[9] = erg.lw;

    if (!ReihenPassen(b.plan.reihen, lf)) return kPexaAbbruch;
    erg.AnzReihen = b.plan.reihen;
    erg.rhow = b.sb.rhow, erg.rhowErf = b.sb.rhowErf, erg.rhowMin = b.sb.rhowMin;
    erg.Asw = M2ZuCm2(b.sb.asw);
    for (int k = 0; k < b.reihen.gefuellt; ++k) {
        const Schubreihe& z = b.reihen.reihe[k];
        erg.AswReihe[k] = M2ZuCm2(z.asw);
        erg.uReihe[k] = z.u;
        erg.vEdReihe[k] = z.vEd;
        erg.lReihe[k] = z.lJeD * MZuCm(z.d);
    }
    // Outside the German annex, the spacing the area of one perimeter was found with.
    erg.sw = e.de ? b.reihen.swJeD * MZuCm(aussen.d) : MZuCm(b.srLaid);
    return 0;
}

int Nachweis(const PexaEingabe& ein, PexaErgebnis& erg, int lf) {
    BeginneNachweis(erg);
    erg.AsErh = 0;
    if (!BewehrungVorhanden(erg, lf)) return kPexaAbbruch;
    const Ec2Eingabe e = LiesEingabe(ein, erg, lf);
    erg.beta = e.beta;
    const Rundschnittmesser messer(ein, erg);

    const Kontrollrundschnitt krit = KontrollRundschnitt(messer, e);
    SchreibeKontrollRundschnitt(erg, krit.rs);
    const double d = krit.rs.d, u1 = krit.rs.u;
    const Anschnitt anschnitt = PruefeAnschnitt(messer, e, d);
    erg.u0 = MZuCm(anschnitt.u0);
    erg.vEd0 = anschnitt.vEd0;
    const double vEd = ReduzierteLast(e, krit.rs) * e.beta / (u1 * d);
    erg.vEdL = vEd;
    if (vEd > erg.vEdMax) erg.MassgLf = lf, erg.vEdMax = vEd;
    erg.vEd = vEd;

    int erhoehungen = 0;
    bool begrenzt = false;
    for (;;) {
        const Querkraftwiderstand w =
            WiderstandOhneBewehrung(e, {d, Cm2ZuM2(erg.asx0), Cm2ZuM2(erg.asy0), krit.aStern, krit.gesucht});
        if (w.begrenzt) erg.AsErh = 1, begrenzt = true;
        const double vRdmax = WiderstandMax(e, w);
        SchreibeWiderstand(erg, w, vRdmax);
        switch (Entscheide(e, anschnitt, w, vEd, vRdmax, begrenzt)) {
            case Ausgang::AnschnittUeberschritten: MeldeAnschnittUeberschritten(anschnitt.vEd0, vRdmax); return 0;
            case Ausgang::Genuegt: return 0;
            case Ausgang::Ueberschritten: MeldeUeberschritten(e.de, vEd, vRdmax); return 0;
            case Ausgang::Erhoehen:
                if (!Erhoehe(erg, erhoehungen, lf)) return kPexaAbbruch;
                continue;
            case Ausgang::ErhoehungReichtNicht:
                // No box: the verdict says it once, with what would help (PexaNichtErfuellt).
                erg.AnzReihen = -1;
                return 1;
            case Ausgang::Schubbewehrung:
                return SchreibeBewehrung(erg, e, LegeBewehrungAus(messer, e, krit, w, vEd), lf);
        }
    }
}

}  // namespace

int PexaaNachweisEC2(const PexaEingabe& ein, PexaErgebnis& erg, int lf) { return Nachweis(ein, erg, lf); }
int PexaaNachweisEC2NAD(const PexaEingabe& ein, PexaErgebnis& erg, int lf) { return Nachweis(ein, erg, lf); }
int PexaaNachweisEC2NAF(const PexaEingabe& ein, PexaErgebnis& erg, int lf) { return Nachweis(ein, erg, lf); }
int PexaaNachweisEC2NAGB(const PexaEingabe& ein, PexaErgebnis& erg, int lf) { return Nachweis(ein, erg, lf); }
