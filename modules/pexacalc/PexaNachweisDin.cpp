// Punching checks by DIN 1045-1 (10.5) and by the older DIN 1045 (22.5). The
// steps compute in m, m², kN, kN/m and kN/m² (strengths in MN/m² where a
// formula of the code takes them so, DIN 1045's ratio mu in % as its formulas
// take it); the record is read and written in its own units.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "kernel/KernelHelpers.h"
#include "kernel/MaterialWerte.h"
#include "pexacalc/PexaNachweisHilfen.h"

using namespace pexa_detail;

namespace {

// The record keeps DIN 1045's shear stresses in kN/cm² and its loads per
// length of perimeter in kN/cm.
constexpr double KnJeM2ZuKnJeCm2(double knJeM2) { return knJeM2 * 0.0001; }
constexpr double KnJeCm2ZuKnJeM2(double knJeCm2) { return knJeCm2 * 10000.0; }
constexpr double KnJeMZuKnJeCm(double knJeM) { return knJeM / 100.0; }
constexpr double KnZuMn(double knJeM2) { return knJeM2 / 1000.0; }
// Ratios as the codes print them.
constexpr double InProzent(double verhaeltnis) { return verhaeltnis * 100.0; }
constexpr double InPromille(double verhaeltnis) { return verhaeltnis * 1000.0; }
constexpr double AusPromille(double promille) { return promille / 1000.0; }

// Steps both DIN codes share.

// The control perimeter a check ends on gives the record its length, depth and areas.
void SchreibeKontrollRundschnitt(PexaErgebnis& erg, const Rundschnitt& rs) {
    erg.ucrit = MZuCm(rs.u);
    erg.dm = MZuCm(rs.d);
    erg.Aload = M2ZuCm2(rs.aload), erg.Acrit = M2ZuCm2(rs.acrit);
}

// The outer perimeter beyond which no shear reinforcement is needed, searched
// outwards from the column face in steps of 0.05 d until the resistance
// exceeds the load the code's rule gives at the perimeter.
struct AussenWert {
    double kappaA = 1.0;  // the reduction of the resistance there (DIN 1045-1)
    double v = 0.0;       // the load compared with the resistance [the caller's unit]
};

struct AeussererRundschnitt {
    bool gefunden = false;
    double kj = 0.0;  // its distance from the column face [d]
    Rundschnitt rs;   // measured without areas
    AussenWert wert;
};

// The search starts 0.05 d from the face, or at the distance ab [d] given.
template <class Einwirkung>
AeussererRundschnitt SucheAussenRundschnitt(const PexaEingabe& ein, const PexaErgebnis& erg, double V,
                                            double widerstand, const Einwirkung& einwirkung, double ab = 0.0) {
    for (int j = 1; j <= kPexaMaxSuchschritte; ++j) {
        AeussererRundschnitt a;
        a.kj = ab > 0.0 ? ab + 0.05 * (j - 1) : 0.05 * j;
        a.rs = MissRundschnitt(ein, erg, V, a.kj, false);
        a.wert = einwirkung(a.rs, a.kj);
        a.gefunden = widerstand > a.wert.v;
        if (a.gefunden) return a;
    }
    return {};
}

// Entry 9 of the row tables: the outer perimeter, its load (in the record's
// unit) and its distance from the column face.
void SchreibeAussenRundschnitt(PexaErgebnis& erg, const AeussererRundschnitt& a, double vSatz) {
    erg.AswReihe[9] = erg.vEdReihe[9] = vSatz;
    erg.uReihe[9] = a.rs.u;
    erg.lReihe[9] = MZuCm(a.kj * a.rs.d);
}

void MeldeKeinWiderstand(int lf) {
    PexaMessage(PexaFormat("Pe1045",
                           "Der Querkraftwiderstand ohne Schubbewehrung der Einwirkung %d ist 0: der äußere "
                           "Rundschnitt kann nicht bestimmt werden.",
                           lf + 1));
}

// Minimum shear reinforcement ratio rho_w,min [per mille] of DIN 1045-1
// Tab. 29 (doubled), in the order of the concrete list C12/15 .. C100/115.
constexpr double kRhoWMin[15] = {1.02, 1.22, 1.40, 1.66, 1.86, 2.04, 2.24, 2.42,
                                 2.62, 2.68, 2.82, 2.94, 3.08, 3.20, 3.32};

double TabelleRhoW(int beton) { return kRhoWMin[std::clamp(beton, 0, 14)]; }

// beta by column case (DIN 1045-1 10.5.3 (3), Bild 44).
constexpr double kBeta1045_1[9] = {1.05, 1.4, 1.4, 1.5, 1.05, 1.4, 1.5, 1.2, 1.35};

// What the check reads from the record for one load case.
struct Din1045_1Eingabe {
    int ibTyp = 0;
    int sauf = 0;
    double V = 0.0;      // |V_Ed| [kN]
    double s = 0.0;      // ground pressure [kN/m²]
    double beta = 0.0;
    double kcrit = 0.0;  // distance of the critical perimeter [d]
    double dra = 0.0;    // where the outer perimeter's reduction starts [d]
    double cRd = 0.0;    // 0.21 / gamma_c of (105)
    double fck = 0.0, fyd = 0.0, fcdGrenz = 0.0;  // [MN/m²]
    double cx = 0.0, cy = 0.0;  // axis distances of the bars [m]
    double rhoWMin = 0.0;       // [‰]
    double fmax = 0.0;          // v_Rd,max / v_Rd,ct: 1.9 with stud rails, else 1.5
};

Din1045_1Eingabe LiesEingabe1045_1(const PexaEingabe& ein, const PexaErgebnis& erg, int lf) {
    Din1045_1Eingabe e;
    e.ibTyp = ein.IbTyp, e.sauf = ein.Sauf;
    e.V = std::fabs(ein.Ved[lf].GetValue());
    e.s = ein.Pressung[lf].GetValue();
    e.beta = Lasterhoehung(ein, lf, kBeta1045_1);
    e.kcrit = erg.kcrit, e.dra = erg.dra;
    const double gc = HoleBetonWert(KernelCodeOf(ein.Norm), ein.BetonID, kBetonGammaC, 1, 0, 1.0, 0);
    e.cRd = 0.21 / gc;
    e.fck = erg.fck, e.fyd = erg.fyd, e.fcdGrenz = erg.fcdGrenz;
    e.cx = CmZuM(ein.cx.GetValue()), e.cy = CmZuM(ein.cy.GetValue());
    e.rhoWMin = 0.5 * TabelleRhoW(ein.BetonID);
    e.fmax = e.ibTyp == 3 ? 1.9 : 1.5;
    return e;
}

// The critical perimeter at kcrit d with half the ground pressure inside it
// taken off; a base slab with ground pressure is checked at 1.0 d with all
// of it taken off where that gives the smaller load, its resistance raised
// by u(1.5 d) / u(1.0 d), at least 1.2.
struct Kontrollrundschnitt1045_1 {
    Rundschnitt rs;   // with areas
    double last = 0.0;  // beta times the reduced load [kN]
    double f = 1.0;     // the raising of the resistance
    bool nah = false;   // the perimeter at 1.0 d governs
};

Kontrollrundschnitt1045_1 KontrollRundschnitt1045_1(const PexaEingabe& ein, const PexaErgebnis& erg,
                                                    const Din1045_1Eingabe& e) {
    const Rundschnitt bei1 = MissRundschnitt(ein, erg, e.V, 1.0, true);
    const Rundschnitt krit = MissRundschnitt(ein, erg, e.V, e.kcrit, true);
    const double lastKrit = (e.V - e.s * (krit.aload + krit.acrit) * 0.5) * e.beta;
    const double lastBei1 = (e.V - e.s * (bei1.aload + bei1.acrit)) * e.beta;
    if (std::fabs(e.s) > 0.000001 && lastBei1 <= lastKrit) {
        const double f = std::max(1.2, MissRundschnitt(ein, erg, e.V, 1.5, false).u / bei1.u);
        return {bei1, lastBei1, f, true};
    }
    return {krit, lastKrit, 1.0, false};
}

// v_Rd,ct of DIN 1045-1 (105) = 0.21/gamma_c kappa (100 rho_l f_ck)^(1/3) d,
// rho_l <= 0.40 f_cd / f_yd <= 0.02 (the German annex to EN 1992-1-1 takes
// 0.5 f_cd / f_yd).
struct Querkraftwiderstand1045_1 {
    double kappa = 0.0;
    double rho = 0.0, rhoX = 0.0, rhoY = 0.0, rhoMax = 0.0;
    bool begrenzt = false;     // rho held to rhoMax
    double vRdct = 0.0;        // [kN/m]
    double vRdctGrenz = 0.0;   // at rhoMax [kN/m]
};

Querkraftwiderstand1045_1 WiderstandOhneBewehrung1045_1(const Din1045_1Eingabe& e, double d, double asx,
                                                        double asy) {
    Querkraftwiderstand1045_1 w;
    w.kappa = std::min(2.0, 1.0 + std::sqrt(0.2 / d));
    const double cm = (e.cx + e.cy) / 2.0;
    w.rhoX = asx / (d - e.cx + cm);
    w.rhoY = asy / (d - e.cy + cm);
    w.rho = std::sqrt(w.rhoX * w.rhoY);
    w.rhoMax = std::min(0.02, 0.40 * e.fcdGrenz / e.fyd);
    if (w.rho > w.rhoMax) w.rho = w.rhoMax, w.begrenzt = true;
    auto vRdct = [&](double rho) { return MnZuKn(e.cRd * w.kappa * std::cbrt(100.0 * rho * e.fck) * d); };
    w.vRdct = vRdct(w.rho);
    w.vRdctGrenz = vRdct(w.rhoMax);
    return w;
}

// v_Rd,max = fmax v_Rd,ct (DIN 1045-1 10.5.5 (1)); the bound the load is held
// to takes it at the largest ratio the code allows, raised by f at a base
// slab's near perimeter [kN/m].
struct Hoechstwiderstand1045_1 {
    double vRdmax = 0.0;
    double grenze = 0.0;
};

Hoechstwiderstand1045_1 WiderstandMax1045_1(const Din1045_1Eingabe& e, const Querkraftwiderstand1045_1& w,
                                            double f) {
    const double vRdmax = e.fmax * w.vRdct, vRdmaxGrenz = e.fmax * w.vRdctGrenz;
    return {vRdmax, std::max(vRdmax * f, vRdmaxGrenz * f)};
}

// The check's forces along the perimeter u [m]: v_Ed u, v_Rd,ct u f, v_Rd,max u f [kN].
void SchreibeKraefte(PexaErgebnis& erg, double vEd, double vRdct, double vRdmax, double u, double f) {
    erg.vRdc = vRdct * u * f;
    erg.vRdmax = vRdmax * u * f;
    erg.vEd = vEd * u;
}

void MeldeUeberschritten1045_1(const Din1045_1Eingabe& e, double vEd, double rhoMax, double f, double grenze) {
    const std::string was =
        f != 1.0 ? PexaFormat("Pe1045", "%.2f·%.1f·vRd,ct(ρl = %.2f%%)", f, e.fmax, InProzent(rhoMax))
                 : PexaFormat("Pe1045", "%.1f·vRd,ct(ρl = %.2f%%)", e.fmax, InProzent(rhoMax));
    PexaMessage(PexaFormat("Pe1045", "Achtung: vSd = %.2f kN/m > vRd,max = %s = %.2f kN/m (Abmessungen verändern)!",
                           vEd, was.c_str(), grenze));
}

// Shear reinforcement in the critical perimeter (DIN 1045-1 (107)) with the
// minimum ratio of 13.3.3.
struct Schubbewehrung1045_1 {
    double asw = 0.0;  // [m²]
    double rhow = 0.0, rhowErf = 0.0, rhowMin = 0.0;  // [‰]
    double ks = 0.0;
    double sinA = 0.0;
};

Schubbewehrung1045_1 BewehrungImRundschnitt1045_1(const Din1045_1Eingabe& e, double vEd, double vRdct, double u,
                                                  double d) {
    Schubbewehrung1045_1 sb;
    sb.sinA = SinAlpha(e.sauf);
    sb.ks = std::min(1.0, std::max(0.7, 0.7 + 0.3 * (d / 0.4 - 1.0)));
    sb.asw = (vEd - vRdct) * u / (sb.ks * MnZuKn(e.fyd));
    sb.rhowMin = e.rhoWMin;
    sb.rhow = sb.rhowErf = InPromille(sb.asw * sb.sinA / (d * u));
    if (sb.rhowMin > sb.rhow) {
        sb.asw = d * u * AusPromille(sb.rhowMin) / sb.sinA;
        sb.rhow = sb.rhowMin;
    }
    return sb;
}

// The outer perimeter (DIN 1045-1 (109)): v_Ed / (kappa_a u) below f v_Rd,ct
// with kappa_a = 1 - 0.29 l_w / (3.5 d) >= 0.71, l_w counted from dra d.
AeussererRundschnitt AussenRundschnitt1045_1(const PexaEingabe& ein, const PexaErgebnis& erg, const Din1045_1Eingabe& e,
                                             double last, double widerstand, double ab = 0.0) {
    return SucheAussenRundschnitt(
        ein, erg, e.V, widerstand,
        [&](const Rundschnitt& rs, double kj) {
            const double lw = kj * rs.d;
            const double ka = std::min(1.0, std::max(0.71, 1.0 - 0.29 * (lw - e.dra * rs.d) / (3.5 * rs.d)));
            return AussenWert{ka, last / (ka * rs.u)};
        },
        ab);
}

// The distance of row k from the column face [d] as the rows are laid: the
// first at c1, a fixed second one 0.75 d further, the others at the spacing
// of the plan.
double LageDerReihe1045_1(const Reihenplan& plan, double c1, int k) {
    if (k == 0) return c1;
    if (k == 1 && plan.festeZweite) return c1 + 0.75;
    return c1 + k * plan.sw;
}

// The outer perimeter u_a lies 1.5 d beyond the outermost row of shear
// reinforcement (DIN 1045-1 10.5.5): where the rows the perimeter found
// asks for end nearer to it (a fixed second row 0.75 d beyond the first,
// or a single further row), it moves out to 1.5 d beyond the last row and is
// checked there; where it does not hold there, the search goes on outwards
// and the rows are laid anew.
struct AussenUndReihen {
    AeussererRundschnitt aussen;
    Reihenplan plan;
};

AussenUndReihen AussenRundschnittHinterReihen1045_1(const PexaEingabe& ein, const PexaErgebnis& erg,
                                                    const Din1045_1Eingabe& e, double last, double widerstand,
                                                    double c1) {
    AussenUndReihen o;
    o.aussen = AussenRundschnitt1045_1(ein, erg, e, last, widerstand);
    for (int versuch = 0; o.aussen.gefunden && versuch < kPexaMaxSuchschritte; ++versuch) {
        o.plan = PlaneReihen(o.aussen.kj, c1, 1.0);
        const double hinterLetzter = LageDerReihe1045_1(o.plan, c1, o.plan.reihen - 1) + 1.5;
        if (hinterLetzter <= o.aussen.kj + 1e-9) return o;
        const AeussererRundschnitt dort = AussenRundschnitt1045_1(ein, erg, e, last, widerstand, hinterLetzter);
        if (dort.gefunden && std::fabs(dort.kj - hinterLetzter) < 1e-9) {
            // The rows stay as laid; only the perimeter moves out to them.
            o.aussen = dort;
            return o;
        }
        o.aussen = dort;
    }
    o.aussen.gefunden = false;
    return o;
}

// The rows between the column and the outer perimeter, spaced by the outer
// perimeter's depth d: the first by (107) for stirrups and (109) for bent-up
// bars, every further one by (108), v_Rd,sy = v_Rd,ct + kappa_s A_sw f_yd d /
// (u s_w), at least the plates' minimum 0.6 min rho_w s_w u (13.3.3).
struct ReihenEingabe1045_1 {
    double last = 0.0;   // [kN]
    double vRdct = 0.0;  // [kN/m]
    double d = 0.0;      // the outer perimeter's depth [m]
    double c1 = 0.0;     // the first row's distance [d]
    Schubbewehrung1045_1 bewehrung;
};

struct Schubreihe {
    double asw = 0.0;  // [m²]
    double u = 0.0;    // [m]
    double vEd = 0.0;  // [kN/m]
    double l = 0.0;    // from the column face, at the depth the row was built with [m]
};

struct Schubreihen {
    int gefuellt = 0;   // rows computed (a negative amount ends them)
    double sw = 0.0;    // the last spacing [m]
    Schubreihe reihe[kPexaMaxSchubreihen];
};

Schubreihen LegeReihenAus1045_1(const PexaEingabe& ein, const PexaErgebnis& erg, const Din1045_1Eingabe& e,
                                const ReihenEingabe1045_1& q, const Reihenplan& plan) {
    Schubreihen out;
    const double d = q.d, c1 = q.c1, ks = q.bewehrung.ks, sina = q.bewehrung.sinA;
    const double fyd = MnZuKn(e.fyd);
    for (int k = 0; k < plan.reihen; ++k) {
        const bool fest = k == 1 && plan.festeZweite;
        const double faktor = LageDerReihe1045_1(plan, c1, k);
        const double sw = (k == 0 ? c1 : fest ? 0.75 : plan.sw) * d;
        const Rundschnitt rs = MissRundschnitt(ein, erg, e.V, faktor, false);
        const double vEdk = q.last / rs.u;
        double asw = 0.0;
        if (k == 0) {
            asw = (vEdk - q.vRdct) * rs.u / (e.sauf == 2 ? ks * fyd : 1.3 * sina * fyd);
        } else {
            const double nach108 = (vEdk - q.vRdct) * rs.u * sw / (ks * fyd * d);
            const double minimum = 0.6 * AusPromille(e.rhoWMin) * sw * rs.u;
            asw = std::max(nach108, minimum);
        }
        out.reihe[k] = {asw, rs.u, vEdk, faktor * rs.d};
        out.gefuellt = k + 1;
        out.sw = sw;
        if (asw < 0.0) break;
    }
    return out;
}

void SchreibeReihen(PexaErgebnis& erg, const Schubreihen& reihen) {
    for (int i = 0; i < reihen.gefuellt; ++i) {
        const Schubreihe& z = reihen.reihe[i];
        erg.AswReihe[i] = M2ZuCm2(z.asw);
        erg.uReihe[i] = z.u;
        erg.vEdReihe[i] = z.vEd;
        erg.lReihe[i] = MZuCm(z.l);
    }
    erg.sw = MZuCm(reihen.sw);
}

// The outer perimeter with its kappa_a and the reduced resistance
// kappa_a v_Rd,ct f [kN/m].
void SchreibeAussen1045_1(PexaErgebnis& erg, const AeussererRundschnitt& a, double vRdct, double f) {
    SchreibeAussenRundschnitt(erg, a, a.wert.v);
    erg.lw = MZuCm(a.kj * a.rs.d);
    erg.kappaA = a.wert.kappaA;
    erg.vRdcta = a.wert.kappaA * vRdct * f;
}

// Stud rails: the outer perimeter with kappa_a = 1 / (1 + 0.1 l_w / d) >=
// 0.714 below v_Rd,ct, then the rails for beta V_Ed.
int Duebelleisten1045_1(PexaCalcRecord& r, const Din1045_1Eingabe& e, const Kontrollrundschnitt1045_1& k,
                        const Querkraftwiderstand1045_1& w, double vEd, int lf) {
    r.erg.vRdc = w.vRdct;
    r.erg.vRdmax = 1.9 * w.vRdct;
    const double last = e.beta * e.V;
    const AeussererRundschnitt a =
        SucheAussenRundschnitt(r.ein, r.erg, e.V, w.vRdct, [&](const Rundschnitt& rs, double kj) {
            const double lw = kj * rs.d;
            const double eta = 1.0 + 0.1 * (lw - e.dra * rs.d) / rs.d;
            const double ka = std::min(1.0, std::max(0.714, 1.0 / eta));
            return AussenWert{ka, last / (ka * rs.u)};
        });
    if (!a.gefunden) {
        MeldeSuchgrenze(lf);
        return kPexaAbbruch;
    }
    SchreibeAussen1045_1(r.erg, a, w.vRdct, 1.0);
    RechneDuebelleisten(r, last, MZuCm(k.rs.u), MZuCm(a.rs.u), r.erg.lw);
    r.erg.vRdc = w.vRdct * k.rs.u * k.f;
    r.erg.vRdmax = 1.9 * r.erg.vRdc;
    r.erg.vEd = vEd * k.rs.u;
    return 0;
}

// The ratios and kappa of one round of the check.
void SchreibeWiderstand1045_1(PexaErgebnis& erg, const Querkraftwiderstand1045_1& w) {
    erg.kappa = w.kappa;
    erg.rhol = w.rho, erg.rholx = w.rhoX, erg.rholy = w.rhoY, erg.rholMax = w.rhoMax;
}

// What one round of the check at the longitudinal bars it holds decides.
enum class Ausgang1045_1 {
    Genuegt,               // v_Ed <= f v_Rd,ct: no shear reinforcement
    Ueberschritten,        // v_Ed above the bound of v_Rd,max
    Duebelleisten,         // stud rails
    Erhoehen,              // raise the longitudinal bars and check again
    ErhoehungReichtNicht,  // kind 0 at the capped ratio
    Schubbewehrung,        // links or bent-up bars
};

// Kinds 0 and 2 raise the longitudinal bars until the resistance suffices or
// the ratio is capped; there kind 2 goes on with shear reinforcement, kind 0
// cannot.
Ausgang1045_1 Entscheide1045_1(const Din1045_1Eingabe& e, const Kontrollrundschnitt1045_1& k,
                               const Querkraftwiderstand1045_1& w, const Hoechstwiderstand1045_1& m, double vEd,
                               bool begrenzt) {
    if (w.vRdct * k.f >= vEd) return Ausgang1045_1::Genuegt;
    if (vEd > m.grenze) return Ausgang1045_1::Ueberschritten;
    if (e.ibTyp == 3) return Ausgang1045_1::Duebelleisten;
    if (e.ibTyp == 1) return Ausgang1045_1::Schubbewehrung;
    if (begrenzt && vEd > w.vRdctGrenz)
        return e.ibTyp == 2 ? Ausgang1045_1::Schubbewehrung : Ausgang1045_1::ErhoehungReichtNicht;
    return Ausgang1045_1::Erhoehen;
}

// Links or bent-up bars: the area in the critical perimeter, the outer
// perimeter behind the rows and each row's area. Stops after the area when
// v_Rd,ct is 0 (no outer perimeter can be found), after the outer perimeter
// when none was found and after the plan when it asks for more rows than the
// tables hold.
struct Bewehrungsauslegung1045_1 {
    Schubbewehrung1045_1 sb;
    AussenUndReihen ar;
    Schubreihen reihen;
};

Bewehrungsauslegung1045_1 LegeBewehrungAus1045_1(const PexaEingabe& ein, const PexaErgebnis& erg,
                                                 const Din1045_1Eingabe& e, const Kontrollrundschnitt1045_1& k,
                                                 const Querkraftwiderstand1045_1& w, double vEd) {
    Bewehrungsauslegung1045_1 b;
    b.sb = BewehrungImRundschnitt1045_1(e, vEd, w.vRdct, k.rs.u, k.rs.d);
    if (w.vRdct <= 0.0) return b;
    const double c1 = k.nah ? 0.3 : 0.5;
    b.ar = AussenRundschnittHinterReihen1045_1(ein, erg, e, k.last, w.vRdct * k.f, c1);
    if (!b.ar.aussen.gefunden || b.ar.plan.reihen > kPexaMaxSchubreihen) return b;
    b.reihen = LegeReihenAus1045_1(ein, erg, e, {k.last, w.vRdct, b.ar.aussen.rs.d, c1, b.sb}, b.ar.plan);
    return b;
}

int SchreibeBewehrung1045_1(PexaErgebnis& erg, const Kontrollrundschnitt1045_1& k, const Querkraftwiderstand1045_1& w,
                            const Hoechstwiderstand1045_1& m, const Bewehrungsauslegung1045_1& b, double vEd, int lf) {
    erg.rhowErf = b.sb.rhowErf;
    erg.Asw = M2ZuCm2(b.sb.asw);
    erg.rhow = b.sb.rhow;
    erg.rhowMin = b.sb.rhowMin;
    if (w.vRdct <= 0.0) {
        MeldeKeinWiderstand(lf);
        return kPexaAbbruch;
    }
    const AeussererRundschnitt& a = b.ar.aussen;
    if (!a.gefunden) {
        MeldeSuchgrenze(lf);
        return kPexaAbbruch;
    }
    SchreibeAussen1045_1(erg, a, w.vRdct, k.f);
    if (!ReihenPassen(b.ar.plan.reihen, lf)) return kPexaAbbruch;
    erg.AnzReihen = b.ar.plan.reihen;
    SchreibeReihen(erg, b.reihen);
    // l_w: the width of the zone with shear reinforcement, from the column
    // face to the outermost row (DIN 1045-1 10.5.5, (109)).
    if (b.reihen.gefuellt > 0) erg.lw = MZuCm(b.reihen.reihe[b.reihen.gefuellt - 1].l);
    SchreibeKraefte(erg, vEd, w.vRdct, m.vRdmax, k.rs.u, k.f);
    return 0;
}

}  // namespace

int PexaaNachweis1045_1(PexaCalcRecord& r, int lf) {
    BeginneNachweis(r.erg);
    r.erg.AsErh = 0;
    if (!BewehrungVorhanden(r.erg, lf)) return kPexaAbbruch;
    const Din1045_1Eingabe e = LiesEingabe1045_1(r.ein, r.erg, lf);

    const Kontrollrundschnitt1045_1 k = KontrollRundschnitt1045_1(r.ein, r.erg, e);
    SchreibeKontrollRundschnitt(r.erg, k.rs);
    r.erg.beta = e.beta;
    const double u = k.rs.u;
    const double vEd = k.last / u;
    r.erg.vEdL = r.erg.vEd = vEd;
    if (vEd > r.erg.vEdMax) r.erg.MassgLf = lf, r.erg.vEdMax = vEd;

    int erhoehungen = 0;
    bool begrenzt = false;
    for (;;) {
        const Querkraftwiderstand1045_1 w =
            WiderstandOhneBewehrung1045_1(e, k.rs.d, Cm2ZuM2(r.erg.asx0), Cm2ZuM2(r.erg.asy0));
        if (w.begrenzt) r.erg.AsErh = 1, begrenzt = true;
        SchreibeWiderstand1045_1(r.erg, w);
        const Hoechstwiderstand1045_1 m = WiderstandMax1045_1(e, w, k.f);
        switch (Entscheide1045_1(e, k, w, m, vEd, begrenzt)) {
            case Ausgang1045_1::Genuegt: SchreibeKraefte(r.erg, vEd, w.vRdct, m.vRdmax, u, k.f); return 0;
            case Ausgang1045_1::Ueberschritten:
                SchreibeKraefte(r.erg, vEd, w.vRdct, m.vRdmax, u, k.f);
                MeldeUeberschritten1045_1(e, vEd, w.rhoMax, k.f, m.grenze);
                return 0;
            case Ausgang1045_1::Duebelleisten: return Duebelleisten1045_1(r, e, k, w, vEd, lf);
            case Ausgang1045_1::Erhoehen:
                if (!Erhoehe(r.erg, erhoehungen, lf)) return kPexaAbbruch;
                continue;
            case Ausgang1045_1::ErhoehungReichtNicht:
                // No box: the verdict says it once, with what would help (PexaNichtErfuellt).
                r.erg.AnzReihen = -1;
                // The maximum resistance as computed, so that the report states
                // the failed raising and not an exceeded maximum.
                SchreibeKraefte(r.erg, vEd, w.vRdct, m.vRdmax, u, k.f);
                return 1;
            case Ausgang1045_1::Schubbewehrung:
                return SchreibeBewehrung1045_1(r.erg, k, w, m, LegeBewehrungAus1045_1(r.ein, r.erg, e, k, w, vEd), vEd,
                                               lf);
        }
    }
}

namespace {

// What the check reads from the record for one load case.
struct Din1045Eingabe {
    int ibTyp = 0;
    int sauf = 0;
    double beta = 0.0;   // 1.5 at a wall corner or end
    double V = 0.0;      // beta |V| [kN]
    double kcrit = 0.0;  // [d]
    double muMax = 0.0;  // [%]
    double alphaS = 0.0;
    double kappa1Grenz = 0.0, kappa2Grenz = 0.0;  // at muMax
    double tau011 = 0.0, tau02 = 0.0;  // [kN/m²]
    double sigmaS = 0.0;               // the steel stress under service load [MN/m²]
    double fakTau = 0.0;               // the raising of the shear stress
    bool grosseOeffnungen = false;     // the openings exceed a quarter of the column's area
};

Din1045Eingabe LiesEingabe1045(const PexaEingabe& ein, const PexaErgebnis& erg, int lf) {
    Din1045Eingabe e;
    e.ibTyp = ein.IbTyp, e.sauf = ein.Sauf;
    e.beta = ein.Fall == kFallWandecke || ein.Fall == kFallWandende ? 1.5 : 1.0;
    e.V = std::fabs(ein.Ved[lf].GetValue() * e.beta);
    e.kcrit = erg.kcrit;
    // DIN 1045 22.5.2: mu at most 25 beta_WN / beta_S and 1.5 %.
    e.muMax = std::min(1.5, 25.0 * erg.fcdGrenz / erg.fyd);
    // alpha_s of DIN 1045 Tab. 14 by the steel's yield strength beta_S.
    const double betaS = erg.fyd;
    e.alphaS = betaS <= 220.0 ? 1.0 : betaS <= 420.0 ? 1.3 : 1.4;
    e.kappa1Grenz = 1.3 * e.alphaS * std::sqrt(e.muMax);
    e.kappa2Grenz = 0.45 * e.alphaS * std::sqrt(e.muMax);
    e.tau011 = KnJeCm2ZuKnJeM2(erg.tau012), e.tau02 = KnJeCm2ZuKnJeM2(erg.tau02);
    e.sigmaS = PexaStahlspannung1045(erg);
    // The column's area: a circular column's from its diameter. Openings near
    // the column raise the shear stress by half their share of it, a column
    // at an edge or a corner by 0.4.
    const double B = CmZuM(ein.Breite.GetValue()), D = CmZuM(ein.Dicke.GetValue());
    const bool kreis = ein.Fall >= kFallKreisInnen && ein.Fall <= kFallKreisEcke;
    const double A = kreis || ein.Breite.GetValue() <= 0.001 ? std::numbers::pi * D * D / 4.0 : B * D;
    const double fehlf = Cm2ZuM2(erg.Fehlf.GetValue());
    e.grosseOeffnungen = fehlf > A / 4.0;
    const bool innen = ein.Fall == kFallRechteckInnen || ein.Fall == kFallKreisInnen;
    e.fakTau = 1.0 + (innen ? 0.0 : 0.4) + 0.5 * fehlf / A;
    return e;
}

// The shear stress tau_R in the critical perimeter and its bounds tau_1 =
// kappa_1 tau_011 and tau_2 = kappa_2 tau_02 (DIN 1045 22.5.1.1) with
// kappa_1 = 1.3 alpha_s sqrt(mu), kappa_2 = 0.45 alpha_s sqrt(mu) (stud rails
// 0.7 alpha_s sqrt(mu) <= 1).
struct Schubspannungen1045 {
    double mu = 0.0;  // [%]
    bool begrenzt = false;  // mu held to muMax
    double tau = 0.0;       // [kN/m²]
    double kappa1 = 0.0, kappa2 = 0.0;
    double tau1 = 0.0, tau2 = 0.0, tau2Grenz = 0.0;  // [kN/m²]
};

Schubspannungen1045 Schubspannungen(const Din1045Eingabe& e, const Rundschnitt& rs, double asx, double asy) {
    Schubspannungen1045 t;
    t.mu = InProzent(0.5 * (asx + asy) / rs.d);
    if (t.mu > e.muMax) t.mu = e.muMax, t.begrenzt = true;
    t.tau = e.fakTau * std::fabs(e.V / rs.u / rs.d);
    const double wurzel = e.alphaS * std::sqrt(t.mu);
    t.kappa1 = 1.3 * wurzel;
    t.kappa2 = e.ibTyp == 3 ? std::min(1.0, 0.7 * wurzel) : 0.45 * wurzel;
    t.tau1 = t.kappa1 * e.tau011;
    t.tau2 = t.kappa2 * e.tau02;
    t.tau2Grenz = e.kappa2Grenz * e.tau02;
    return t;
}

// The ratio, the stresses in kN/cm² and the load case with the largest tau_R.
void SchreibeSchubspannungen(PexaErgebnis& erg, const Schubspannungen1045& t, int lf) {
    erg.rhol = t.mu;
    erg.taur = KnJeM2ZuKnJeCm2(t.tau);
    erg.kappa1 = t.kappa1;
    erg.kappa2 = t.kappa2;
    erg.vRdc = KnJeM2ZuKnJeCm2(t.tau1);
    erg.vRdmax = KnJeM2ZuKnJeCm2(t.tau2);
    if (erg.taur > erg.vEdMax) erg.MassgLf = lf, erg.vEdMax = erg.taur;
    erg.vEd = erg.taur;
}

// DIN 1045 22.5.2.2: the shear reinforcement carries 0.75 max Q_r (here with
// the factor of tau) at the service-load steel stress beta_S / 1.75 of
// 17.5.5, in rows spaced 0.75 d for stirrups and d for bent-up bars.
struct Schubbewehrung1045 {
    double asw = 0.0;  // [m²]
    double sw = 0.0;   // [m]
};

Schubbewehrung1045 BewehrungImRundschnitt1045(const Din1045Eingabe& e, double tau, const Rundschnitt& rs) {
    const double qr = tau * rs.u * rs.d;  // [kN]
    return {0.75 * qr / (SinAlpha(e.sauf) * MnZuKn(e.sigmaS)), e.sauf == 2 ? 0.75 * rs.d : rs.d};
}

// The outer zone: the perimeter where fakTau V / (u d) falls below tau_1.
AeussererRundschnitt AussenRundschnitt1045(const PexaEingabe& ein, const PexaErgebnis& erg, const Din1045Eingabe& e,
                                           double tau1) {
    const double last = e.fakTau * e.V;
    return SucheAussenRundschnitt(ein, erg, e.V, tau1, [&](const Rundschnitt& rs, double) {
        return AussenWert{1.0, last / (rs.d * rs.u)};
    });
}

}  // namespace

int PexaaNachweis(const PexaEingabe& ein, PexaErgebnis& erg, int lf) {
    BeginneNachweis(erg);
    const Din1045Eingabe e = LiesEingabe1045(ein, erg, lf);
    erg.beta = e.beta;
    if (!BewehrungVorhanden(erg, lf)) return kPexaAbbruch;
    erg.rholMax = e.muMax;
    erg.kappa1g = e.kappa1Grenz;
    erg.kappa2g = e.kappa2Grenz;
    erg.AsErh = 0;
    erg.kappa = 1.0;

    const Rundschnitt rs = MissRundschnitt(ein, erg, e.V, e.kcrit, true);
    SchreibeKontrollRundschnitt(erg, rs);
    erg.vEdL = KnJeMZuKnJeCm(e.V / rs.u);
    erg.fakTau = e.fakTau;

    // Kinds 0 and 2 raise the longitudinal bars until tau_1 suffices or the
    // ratio is capped; there kind 2 goes on with shear reinforcement, kind 0
    // cannot.
    int erhoehungen = 0;
    bool begrenzt = false;
    Schubspannungen1045 t;
    for (;;) {
        t = Schubspannungen(e, rs, Cm2ZuM2(erg.asx0), Cm2ZuM2(erg.asy0));
        if (t.begrenzt) erg.AsErh = 1, begrenzt = true;
        if (e.grosseOeffnungen) PexaWarning(PexaText("Pe1045", "Deckendurchbrüche > 1/4*Stützenfläche"));
        SchreibeSchubspannungen(erg, t, lf);

        if (t.tau1 >= t.tau) return 0;
        if (t.tau > t.tau2Grenz) {
            // The limit the shear stress exceeds is the one at the largest ratio,
            // with its kappa_2 so that the printed pair multiplies out.
            erg.vRdmax = KnJeM2ZuKnJeCm2(t.tau2Grenz);
            erg.kappa2 = e.kappa2Grenz;
            PexaWarning(PexaFormat("Pe1045", " tauR = %.2f MN/m² > tau2 = %.2f MN/m² (Abmessungen verändern)!",
                                   KnZuMn(t.tau), KnZuMn(t.tau2Grenz)));
            return 0;
        }
        if (e.ibTyp != 0 && e.ibTyp != 2) break;
        if (begrenzt) {
            PexaWarning(PexaText("Pe1045", "nur Erhöhung der Längsbewehrung reicht nicht aus"));
            if (e.ibTyp == 0) {
                erg.AnzReihen = -1;
                return 1;
            }
            break;
        }
        if (!Erhoehe(erg, erhoehungen, lf)) return kPexaAbbruch;
    }

    // Kind 1, and kind 2 at the capped ratio, lay out shear reinforcement; the
    // others only the outer zone.
    const bool schub = e.ibTyp == 1 || e.ibTyp == 2;
    Schubbewehrung1045 sb;
    if (schub) {
        sb = BewehrungImRundschnitt1045(e, t.tau, rs);
        erg.Asw = M2ZuCm2(sb.asw);
    }
    if (t.tau1 <= 0.0) {
        MeldeKeinWiderstand(lf);
        return kPexaAbbruch;
    }
    const AeussererRundschnitt a = AussenRundschnitt1045(ein, erg, e, t.tau1);
    if (!a.gefunden) {
        MeldeSuchgrenze(lf);
        return kPexaAbbruch;
    }
    SchreibeAussenRundschnitt(erg, a, KnJeM2ZuKnJeCm2(a.wert.v));
    if (schub) {
        const double lw = a.kj * a.rs.d;
        erg.sw = MZuCm(sb.sw);
        erg.lw = MZuCm(lw);
        erg.AnzReihen = RoundToInt(lw / sb.sw);
    }
    return 0;
}
