// Punching checks by EN 1992-1-1 6.4 with the recommended values and with the
// German, French and British national annexes. Shear stresses in kN/m².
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

double u(PexaCalcRecord& r, double V, double k, int areas) { return RechneRundschnitt(r, V, k, areas); }

// The factor k of the maximum shear v_Rd,max = k nu f_cd, nu = 0.6 (1 - f_ck/250)
// (6.6N), at the column face (6.4.5 (3)): the recommended value is 0.4 since the
// note was corrected (EN 1992-1-1:2004/AC:2010); the French annex (NF EN
// 1992-1-1/NA, 6.4.5 (3)) and the British one (NA to BS EN 1992-1-1, Table NA.1,
// 6.4.5 (3)) keep 0.5. The German annex has no check at the face: its maximum is
// 1.4 v_Rd,c in the critical perimeter u1 (DIN EN 1992-1-1/NA, NDP to 6.4.5 (3)).
double faktorVRdMax(DesignCode norm) { return norm == kPexaEc2 ? 0.4 : 0.5; }

// The perimeter at the column face u0 (EC2 6.4.5 (3)); a circular column's
// diameter is `Dicke`.
double umfangU0(PexaCalcRecord& r, double V) {
    const double B = PexaStuetzenBreite(r), D = r.Dicke.GetValue(), d = r.dm;
    switch (r.Fall) {
        case kFallRechteckInnen: return std::min(2.0 * (B + D), 11.0 * d);
        case kFallRechteckRandD: return std::min({3.0 * d + D, 2.0 * B + D, 5.5 * d});
        case kFallRechteckRandB: return std::min({3.0 * d + B, 2.0 * D + B, 5.5 * d});
        case kFallRechteckEcke: return std::min({3.0 * d, B + D, 2.8 * d});
        case kFallKreisInnen: return std::min(kPi * B, 11.0 * d);
        case kFallKreisRand: return std::min({3.0 * d + B, B + kPi * B / 2.0, 5.5 * d});
        case kFallKreisEcke: return std::min({3.0 * d, B + kPi * B / 4.0, 2.8 * d});
        default: {
            const double aload = r.Aload, acrit = r.Acrit, dm = r.dm;
            const double uu = u(r, V, 2.0, 0);
            r.Aload = aload, r.Acrit = acrit, r.dm = dm;
            return uu;
        }
    }
}

int nachweis(PexaCalcRecord& r, int lf) {
    const DesignCode norm = r.Norm;
    const bool ec2 = norm == kPexaEc2, de = norm == kPexaEc2De;
    const bool fgb = norm == kPexaEc2F || norm == kPexaEc2Gb;
    const double V = std::fabs(r.Ved[lf].GetValue());
    BeginneNachweis(r);
    r.AsErh = 0;
    bool begrenzt = false;
    if (!BewehrungVorhanden(r, lf)) return kPexaAbbruch;

    const double gc = HoleBetonWert(KernelCodeOf(norm), r.BetonID, kBetonGammaC, 1, 0, 1.0, 0);
    const double fck = HoleBetonWert(KernelCodeOf(norm), r.BetonID, kBetonFck, 1, 0, 1.0, 0);
    // EC2 (9.11): the minimum shear reinforcement with f_yk.
    const double fyk = HoleStahlWert(KernelCodeOf(norm), r.BetontahlID, kStahlFyk, 0);
    const double fcd = fck / gc;
    const double s = r.Pressung[lf].GetValue();
    const bool bodenplatte = (ec2 || de) && std::fabs(s) > 1.0;
    r.beta = Lasterhoehung(r, lf, de ? kBetaDe : fgb ? kBetaFGb : kBetaEc2);
    const double beta = r.beta;

    // Control perimeter; base slabs: the distance a (in d) where the ratio of
    // the reduced shear to the resistance 2 d / a v_Rd,c is largest (6.4.4 (2)).
    double uu = u(r, V, r.kcrit, 1);
    // The distance of the control perimeter (2 d; with a column head the head's).
    double aStern = r.kcrit;
    bool gesucht = false;
    auto verhaeltnis = [&](double a, double& ua) {
        ua = u(r, V, a, 1);
        const double vEdA = (V - s * (r.Aload + r.Acrit) * 0.0001) * beta / (ua / 100.0 * r.dm / 100.0);
        return vEdA * a;  // proportional to v_Ed(a) / (2 v_Rd,c / a)
    };
    auto suche = [&](double start) {
        double bestA = start, bestU = 0.0;
        double best = verhaeltnis(start, bestU);
        for (int j = 1; j <= kPexaMaxSuchschritte; ++j) {
            const double a = start - 0.05 * j;
            if (a <= 0.000001) break;
            double ua = 0.0;
            const double v = verhaeltnis(a, ua);
            if (v <= best) break;
            best = v, bestA = a, bestU = ua;
        }
        aStern = bestA;
        uu = u(r, V, aStern, 1);
        gesucht = true;
    };
    if (bodenplatte && ec2) {
        suche(2.0);
    } else if (bodenplatte && de) {
        uu = u(r, V, 1.0, 1);
        aStern = 1.0;
        const bool kreisOderWand = r.Fall >= kFallKreisInnen;
        const double B = PexaStuetzenBreite(r) / 100.0, D = r.Dicke.GetValue() / 100.0;
        const double lx = r.Lx.GetValue(), ly = r.Ly.GetValue();
        const double alim = kreisOderWand ? std::min((lx - D) / 2.0, (ly - B) / 2.0)
                                          : std::min((lx - B) / 2.0, (ly - D) / 2.0);
        const double alimD = alim / (r.dm / 100.0);
        if (alimD < 2.0) suche(alimD);
    }
    r.ucrit = uu;
    const double aloadKrit = r.Aload, acritKrit = r.Acrit;
    // The depth the control perimeter was built with is the one the check and its report use.
    const TiefeZurueck tiefe(r);
    double vRed = V;
    if (bodenplatte) vRed = V - s * (r.Aload + r.Acrit) * 0.0001;
    if (fgb) vRed = V - s * r.Acrit * 0.0001;

    // The column face (6.4.5 (3)): v_Ed,0 = beta V_Ed / (u0 d) <= v_Rd,max, checked in
    // every case before the control perimeter. The German annex replaces it by its
    // maximum at u1 (NA 6.4.5 (3)).
    if (!de) {
        const double u0 = umfangU0(r, V);
        const bool abzug = fgb || bodenplatte;
        r.u0 = u0;
        r.vEd0 = u0 > 0.0 ? (V - (abzug ? s * u0 * r.dm * 0.0001 : 0.0)) * beta / (u0 / 100.0 * r.dm / 100.0) : 0.0;
    }

    int erhoehungen = 0;
    for (;;) {
        LeereReihen(r);
        const double dm = r.dm;
        const double vEd = vRed * beta / ((uu / 100.0) * (dm / 100.0));
        r.vEdL = vEd;
        if (vEd > r.vEdMax) {
            r.MassgLf = lf;
            r.vEdMax = vEd;
        }
        r.vEd = vEd;
        const double k = std::min(2.0, 1.0 + std::sqrt(20.0 / dm));
        r.kappa = k;

        const double cm = (r.cx.GetValue() + r.cy.GetValue()) / 2.0;
        const double rx = (r.asx0 / 100.0) / (dm - r.cx.GetValue() + cm);
        const double ry = (r.asy0 / 100.0) / (dm - r.cy.GetValue() + cm);
        double rho = std::sqrt(rx * ry);
        const double rmax = de ? std::min(0.02, 0.5 * r.fcdGrenz / r.fyd) : 0.02;
        if (rho > rmax) {
            rho = rmax;
            r.AsErh = 1;
            begrenzt = true;
        }
        r.rhol = rho, r.rholx = rx, r.rholy = ry, r.rholMax = rmax;

        // v_Rd,c of 6.4.4 (1) (6.47), v_min of (6.3N) or the annex's.
        double cRdc = 0.18 / gc;
        double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck);
        if (de) {
            if (r.Fall == kFallRechteckInnen || r.Fall == kFallKreisInnen) {
                const double B = r.Breite.GetValue(), D = r.Dicke.GetValue();
                const double u0 = r.Fall == kFallRechteckInnen ? 2.0 * (B + D) : kPi * D;
                if (u0 / dm < 4.0) cRdc = 0.18 / gc * (0.1 * u0 / dm + 0.6);
            }
            if (bodenplatte && gesucht) cRdc = 0.15 / gc;
            const double c = dm < 60.0 ? 0.0525 : dm > 80.0 ? 0.0375 : 0.0525 - 0.015 * (dm - 60.0) / 20.0;
            vmin = c / gc * std::pow(k, 1.5) * std::sqrt(fck);
        }
        double vRdc = std::max(cRdc * k * std::pow(100.0 * rho * fck, 0.333), vmin) * 1000.0;
        double vRdcG = std::max(cRdc * k * std::pow(100.0 * rmax * fck, 0.333), vmin) * 1000.0;
        // The outer perimeter u_out (6.4.5 (4)) ends where v_Rd,c of (6.47)
        // carries the load; the German annex takes C_Rd,c = 0.15 / gamma_c
        // there (DIN EN 1992-1-1/NA, NCI to 6.4.5 (4)), not the 0.18 / gamma_c
        // of the critical perimeter nor its reduction for small inner columns.
        double vRdcAussen = de ? std::max(0.15 / gc * k * std::pow(100.0 * rho * fck, 0.333), vmin) * 1000.0 : vRdc;
        if (bodenplatte) vRdc *= 2.0 / aStern, vRdcG *= 2.0 / aStern, vRdcAussen *= 2.0 / aStern;
        const double vRdmax = de ? 1.4 * (r.IbTyp == 1 ? vRdc : std::max(vRdc, vRdcG))
                                 : faktorVRdMax(norm) * 0.6 * (1.0 - fck / 250.0) * fcd * 1000.0;
        auto speichere = [&] {
            r.vRdc = vRdc;
            r.vRdmax = vRdmax;
        };
        auto meldeUeberschritten = [&] {
            PexaMessage(de ? PexaFormat("Pe1045",
                                        "Achtung im krit. Rundschnitt: vsd = %.2f kN/m² > vRdmax(2%%) = %.2f kN/m² "
                                        "(Abmessungen verändern)!",
                                        vEd, vRdmax)
                           : PexaFormat("Pe1045",
                                        "Achtung: vsd = %.2f kN/m² > vRdmax(2%%) = %.2f kN/m² (Abmessungen verändern)!",
                                        vEd, vRdmax));
        };

        if (!de && r.vEd0 > vRdmax) {
            speichere();
            PexaMessage(PexaFormat("Pe1045",
                                   "Achtung am Stützenanschnitt: vEd,0 = %.2f kN/m² > vRdmax = %.2f kN/m² "
                                   "(Abmessungen verändern)!",
                                   r.vEd0, vRdmax));
            return 0;
        }
        if (vRdc >= vEd) {
            speichere();
            return 0;
        }
        if (vEd > vRdmax) {
            speichere();
            meldeUeberschritten();
            return 0;
        }

        // Kinds 0 and 2 raise the longitudinal bars first; at the capped ratio
        // kind 2 goes on with shear reinforcement, kind 0 cannot.
        if (r.IbTyp != 1) {
            if (!(begrenzt && vEd > vRdcG)) {
                if (!Erhoehe(r, erhoehungen, lf)) return kPexaAbbruch;
                continue;
            }
            if (r.IbTyp == 0) {
                speichere();
                PexaMessage("Achtung: nur Erhöhung der Längsbewehrung reicht nicht aus");
                r.AnzReihen = -1;
                return 1;
            }
        }

        // Shear reinforcement (6.4.5 (1), (6.52)) with the minimum of 9.4.3 (9.11).
        const double sina = SinAlpha(r.Sauf), cosa = CosAlpha(r.Sauf);
        const double fywdef = std::min(250.0 + 2.5 * dm, r.fyd);
        // Spread over the control perimeter the report names.
        const double u1 = uu;
        double asw = (vEd - 0.75 * vRdc) * 0.0001 * u1 * 0.75 * dm / (1.5 * sina * fywdef * 0.1);
        const double aswmin = fgb ? 0.08 * std::sqrt(fck) / fyk * (0.75 * dm) * (1.5 * dm) / (1.5 * sina + cosa)
                                  : 0.08 * std::sqrt(fck) / fyk * u1 * 0.75 * dm / (1.5 * sina + cosa);
        if (de && bodenplatte) {
            const double bf = r.Sauf == 2 ? 1.0 : 1.3;
            asw = 0.5 * vEd * 0.0001 * uu * dm / (bf * sina * fywdef * 0.1);
        }
        // The ring the control perimeter encloses outside the loaded area.
        const double flaeche = acritKrit;
        auto verhaeltnisW = [&](double a) { return flaeche > 0.0 ? 1000.0 * a / flaeche : 0.0; };
        r.rhow = verhaeltnisW(asw);
        r.rhowErf = r.rhow;
        r.rhowMin = verhaeltnisW(aswmin);
        if (aswmin > asw) {
            asw = aswmin;
            r.rhow = r.rhowMin;
        }
        if (de && bodenplatte) {
            asw *= 2.0;
            r.rhow = verhaeltnisW(asw);
        }
        r.Asw = asw;

        // Outer perimeter (6.4.5 (4)).
        double lw = 0.0;
        if (fgb) {
            const double uout = beta * V / (vRdc * 0.0001 * dm);
            double uj = 0.0;
            int j = 1;
            for (; j <= kPexaMaxSuchschritte; ++j) {
                uj = u(r, V, 0.05 * j, 0);
                if (uj > uout) break;
            }
            if (j > kPexaMaxSuchschritte) {
                MeldeSuchgrenze(lf);
                return kPexaAbbruch;
            }
            lw = 0.05 * j * r.dm;
            r.uReihe[9] = uj / 100.0;
            r.AswReihe[9] = 0.0;
            r.vEdReihe[9] = beta * V / (r.dm * uj);
            r.lReihe[9] = lw;
        } else {
            double uj = 0.0, vEdA = 0.0;
            int j = 1;
            for (; j <= kPexaMaxSuchschritte; ++j) {
                const double kj = 0.05 * j;
                uj = u(r, V, kj, 1);
                lw = kj * r.dm;
                const double vj = bodenplatte ? V - s * (r.Aload + r.Acrit) * 0.0001 : V;
                vEdA = vj * beta / (uj / 100.0 * r.dm / 100.0);
                if (vRdcAussen > vEdA) break;
            }
            r.Aload = aloadKrit, r.Acrit = acritKrit;
            if (j > kPexaMaxSuchschritte) {
                MeldeSuchgrenze(lf);
                return kPexaAbbruch;
            }
            r.uReihe[9] = uj / 100.0;
            r.AswReihe[9] = 0.0;
            r.vEdReihe[9] = vEdA;
            r.lReihe[9] = lw;
        }
        r.lw = lw;

        // Rows.
        const double d = r.dm;
        const double c1 = fgb || bodenplatte ? 0.3 : 0.5;
        Reihenplan plan = PlaneReihen(lw, c1, d);
        if (!ReihenPassen(plan.reihen, lf)) return kPexaAbbruch;
        r.AnzReihen = plan.reihen;
        double letzterAbstand = 0.0;
        if (fgb) {
            // The second row after a first one at 0.3 d lies 0.75 d further out (9.4.3 (1)).
            if (plan.festeZweite) plan.sw = 0.75 * d;
            for (int k = 0; k < plan.reihen; ++k) {
                const double faktor = k == 0 ? 0.3 : 0.3 + k * plan.sw / d;
                letzterAbstand = k == 0 ? 0.3 * d : plan.sw;
                const double uk = u(r, V, faktor, 0);
                r.AswReihe[k] = r.Asw;
                r.uReihe[k] = uk / 100.0;
                r.vEdReihe[k] = 0.0;
                r.lReihe[k] = faktor * r.dm;  // from the face, at the depth the row was built with
            }
        } else {
            for (int k = 0; k < plan.reihen; ++k) {
                const bool fest = k == 1 && plan.festeZweite;
                double faktor = 0.0, sr = 0.0;
                if (k == 0) {
                    faktor = c1, sr = (bodenplatte ? c1 + 0.375 : c1 + 0.25) * d;
                } else if (fest) {
                    faktor = bodenplatte ? c1 + 0.5 : c1 + 0.75, sr = (bodenplatte ? 0.5 : 0.75) * d;
                } else if (k == 1 && bodenplatte) {
                    faktor = c1 + 0.5, sr = 0.5 * d;
                } else {
                    faktor = c1 + k * plan.sw / d, sr = plan.sw;
                }
                letzterAbstand = sr;
                const double uk = u(r, V, faktor, 1);
                const double vEdk = bodenplatte ? (V - s * (r.Aload + r.Acrit) * 0.0001) * beta / (uu / 100.0 * d / 100.0)
                                                : beta * V / (uk / 100.0 * d / 100.0);
                const double aswmink = sr * uk * 0.08 * std::sqrt(fck) / fyk / (1.5 * sina + cosa);
                double wert = aswmink;
                if (!fest) {
                    if (de) {
                        const double faktorAsw = k == 0   ? (bodenplatte ? 1.0 : 2.5)
                                                 : k == 1 ? (bodenplatte ? 1.0 : 1.4)
                                                          : (bodenplatte ? 0.6666 : 1.0);
                        wert = std::max(aswmink, r.Asw * faktorAsw);
                    } else {
                        wert = std::max((vEdk - 0.75 * vRdc) * 0.0001 * u1 * sr / (0.15 * sina * fywdef), aswmink);
                    }
                }
                r.AswReihe[k] = wert;
                r.uReihe[k] = uk / 100.0;
                r.vEdReihe[k] = vEdk;
                r.lReihe[k] = faktor * r.dm;  // from the face, at the depth the row was built with
                r.Aload = aloadKrit, r.Acrit = acritKrit;
                if (wert < 0.0) break;
            }
        }
        r.sw = letzterAbstand;
        speichere();
        return 0;
    }
}

}  // namespace

int PexaaNachweisEC2(PexaCalcRecord& r, int lf) { return nachweis(r, lf); }
int PexaaNachweisEC2NAD(PexaCalcRecord& r, int lf) { return nachweis(r, lf); }
int PexaaNachweisEC2NAF(PexaCalcRecord& r, int lf) { return nachweis(r, lf); }
int PexaaNachweisEC2NAGB(PexaCalcRecord& r, int lf) { return nachweis(r, lf); }
