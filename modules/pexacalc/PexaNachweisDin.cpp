// Punching checks by DIN 1045-1 (10.5) and by the older DIN 1045 (22.5).
#include <algorithm>
#include <cmath>
#include <string>

#include "kernel/KernelHelpers.h"
#include "kernel/MaterialWerte.h"
#include "pexacalc/PexaNachweisHilfen.h"

using namespace pexa_detail;

namespace {

// Minimum shear reinforcement ratio rho_w,min [per mille] of DIN 1045-1
// Tab. 29 (doubled), in the order of the concrete list C12/15 .. C100/115.
constexpr double kRhoWMin[15] = {1.02, 1.22, 1.40, 1.66, 1.86, 2.04, 2.24, 2.42,
                                 2.62, 2.68, 2.82, 2.94, 3.08, 3.20, 3.32};

double tabelleRhoW(int beton) { return kRhoWMin[std::clamp(beton, 0, 14)]; }

// beta by column case (DIN 1045-1 10.5.3 (3), Bild 44).
constexpr double kBeta1045_1[9] = {1.05, 1.4, 1.4, 1.5, 1.05, 1.4, 1.5, 1.2, 1.35};

double u(PexaCalcRecord& r, double V, double k, int areas) { return RechneRundschnitt(r, V, k, areas); }

}  // namespace

int PexaaNachweis1045_1(PexaCalcRecord& r, int lf) {
    const double V = std::fabs(r.Ved[lf].GetValue());
    BeginneNachweis(r);
    r.AsErh = 0;
    bool begrenzt = false;
    if (!BewehrungVorhanden(r, lf)) return kPexaAbbruch;
    const double gc = HoleBetonWert(KernelCodeOf(r.Norm), r.BetonID, kBetonGammaC, 1, 0, 1.0, 0);
    const double c = 0.21 / gc;  // DIN 1045-1 (105): 0.14 eta1 kappa ... with gamma_c

    // The perimeters at 1.0 d and at kcrit, measured on copies of the record;
    // the one the check ends on gives the record its length, depth and areas.
    const Rundschnitt bei1 = MissRundschnitt(r, V, 1.0, true);
    const double u1 = MZuCm(bei1.u);
    const double a1 = M2ZuCm2(bei1.aload + bei1.acrit);
    Rundschnitt krit = MissRundschnitt(r, V, r.kcrit, true);
    double ucrit = MZuCm(krit.u);
    auto schreibeKrit = [&] {
        r.ucrit = ucrit;
        r.dm = MZuCm(krit.d);
        r.Aload = M2ZuCm2(krit.aload), r.Acrit = M2ZuCm2(krit.acrit);
    };
    schreibeKrit();
    r.beta = Lasterhoehung(r, lf, kBeta1045_1);

    int erhoehungen = 0;
    for (;;) {
        LeereReihen(r);
        const double s = r.Pressung[lf].GetValue();
        const double vEd1 = (V - s * (r.Aload + r.Acrit) * 0.00005) * r.beta;
        const double vEd2 = (V - s * a1 * 0.0001) * r.beta;
        double vEd = vEd1 / (ucrit / 100.0);
        double f = 1.0;
        bool nah = false;
        if (std::fabs(s) > 0.000001 && vEd2 <= vEd1) {
            // The perimeter at 1.0 d governs a base slab with ground pressure.
            vEd = vEd2 / (u1 / 100.0);
            f = std::max(1.2, MZuCm(MissRundschnitt(r, V, 1.5, false).u) / u1);
            krit = bei1;
            ucrit = MZuCm(krit.u);
            schreibeKrit();
            nah = true;
        }
        r.vEdL = vEd;
        if (vEd > r.vEdMax) {
            r.MassgLf = lf;
            r.vEdMax = vEd;
        }
        r.vEd = vEd;
        const double dm = r.dm;
        r.kappa = std::min(2.0, 1.0 + std::sqrt(20.0 / dm));

        const double cm = (r.cx.GetValue() + r.cy.GetValue()) / 2.0;
        const double rx = (r.asx0 / 100.0) / (dm - r.cx.GetValue() + cm);
        const double ry = (r.asy0 / 100.0) / (dm - r.cy.GetValue() + cm);
        double rho = std::sqrt(rx * ry);
        // DIN 1045-1 (105): rho_l <= 0.40 f_cd / f_yd <= 0.02 (the German
        // annex to EN 1992-1-1 takes 0.5 f_cd / f_yd).
        const double rmax = std::min(0.02, 0.40 * r.fcdGrenz / r.fyd);
        if (rho > rmax) {
            rho = rmax;
            r.AsErh = 1;
            begrenzt = true;
        }
        r.rhol = rho, r.rholx = rx, r.rholy = ry, r.rholMax = rmax;

        // DIN 1045-1 (105): v_Rd,ct = 0.21/gamma_c kappa (100 rho f_ck)^(1/3) d.
        const double vRdct = c * r.kappa * std::cbrt(100.0 * rho * r.fck) * dm * 10.0;
        const double vRdctG = c * r.kappa * std::cbrt(100.0 * rmax * r.fck) * dm * 10.0;
        const double fmax = r.IbTyp == 3 ? 1.9 : 1.5;
        const double vRdmax = fmax * vRdct, vRdmaxG = fmax * vRdctG;
        const double uu = nah ? u1 : ucrit;
        auto speichere = [&] {
            r.vRdc = vRdct * uu / 100.0 * f;
            r.vRdmax = vRdmax * uu / 100.0 * f;
            r.vEd = vEd * uu / 100.0;
        };

        if (vRdct * f >= vEd) {
            speichere();
            return 0;
        }
        const double grenze = std::max(vRdmax * f, vRdmaxG * f);
        if (vEd > grenze) {
            speichere();
            // The bound is fmax v_Rd,ct at the largest ratio the code allows
            // (DIN 1045-1 10.5.5 (1)), raised by f at a base slab's near perimeter.
            const std::string was =
                f != 1.0 ? PexaFormat("Pe1045", "%.2f·%.1f·vRd,ct(ρl = %.2f%%)", f, fmax, 100.0 * rmax)
                         : PexaFormat("Pe1045", "%.1f·vRd,ct(ρl = %.2f%%)", fmax, 100.0 * rmax);
            PexaMessage(PexaFormat("Pe1045",
                                   "Achtung: vSd = %.2f kN/m > vRd,max = %s = %.2f kN/m (Abmessungen verändern)!",
                                   vEd, was.c_str(), grenze));
            return 0;
        }

        bool schubbewehrung = false;
        if (r.IbTyp == 3) {
            // Stud rails: the outer perimeter with kappa_a, then the rails.
            r.vRdc = vRdct;
            r.vRdmax = 1.9 * vRdct;
            const double vEdS = r.beta * V;
            double lw = 0.0, uj = 0.0, vEdA = 0.0, ka = 1.0;
            int j = 1;
            for (; j <= kPexaMaxSuchschritte; ++j) {
                const double kj = 0.05 * j;
                const Rundschnitt aussen = MissRundschnitt(r, V, kj, false);
                uj = MZuCm(aussen.u);
                const double dj = MZuCm(aussen.d);
                lw = kj * dj;
                const double eta = 1.0 + 0.1 * (lw - r.dra * dj) / dj;
                ka = std::min(1.0, std::max(0.714, 1.0 / eta));
                vEdA = vEdS / (ka * uj / 100.0);
                if (vRdct > vEdA) break;
            }
            if (j > kPexaMaxSuchschritte) {
                MeldeSuchgrenze(lf);
                return kPexaAbbruch;
            }
            r.AswReihe[9] = r.vEdReihe[9] = vEdA;
            r.uReihe[9] = uj / 100.0;
            r.lReihe[9] = lw;
            r.lw = lw;
            r.kappaA = ka;
            r.vRdcta = ka * vRdct;
            RechneDuebelleisten(r, vEdS, uu, uj, lw);
            r.vRdc = vRdct * uu / 100.0 * f;
            r.vRdmax = 1.9 * r.vRdc;
            r.vEd = vEd * uu / 100.0;
            return 0;
        }
        if (r.IbTyp == 1) {
            schubbewehrung = true;
        } else if (vEd > vRdctG && begrenzt) {
            if (r.IbTyp == 2) {
                schubbewehrung = true;
            } else {
                PexaMessage("Achtung: nur Erhöhung der Längsbewehrung reicht nicht aus");
                r.AnzReihen = -1;
                // The maximum resistance as computed, so that the report states the
                // failed raising and not an exceeded maximum.
                speichere();
                return 1;
            }
        }
        if (!schubbewehrung) {
            if (!Erhoehe(r, erhoehungen, lf)) return kPexaAbbruch;
            continue;
        }

        // Shear reinforcement in the critical perimeter (DIN 1045-1 (107), (108)).
        const double VEd = nah ? vEd2 : vEd1;
        const double sina = SinAlpha(r.Sauf);
        const double ks = std::min(1.0, std::max(0.7, 0.7 + 0.3 * (dm / 40.0 - 1.0)));
        double asw = (vEd - vRdct) * uu * 0.1 / (ks * r.fyd);
        const double rwmin = 0.5 * tabelleRhoW(r.BetonID);
        double rw = 1000.0 * (asw * sina / (dm * uu));
        r.rhowErf = rw;
        if (rwmin > rw) {
            asw = dm * uu * rwmin / sina * 0.001;
            rw = rwmin;
        }
        r.Asw = asw;
        r.rhow = rw;
        r.rhowMin = rwmin;

        // The outer perimeter beyond which none is needed (DIN 1045-1 (109)).
        if (vRdct <= 0.0) {
            PexaMessage(PexaFormat("Pe1045",
                                   "Der Querkraftwiderstand ohne Schubbewehrung der Einwirkung %d ist 0: der äußere "
                                   "Rundschnitt kann nicht bestimmt werden.",
                                   lf + 1));
            return kPexaAbbruch;
        }
        double lw = 0.0, uj = 0.0, vEdA = 0.0, ka = 1.0, dAussen = 0.0;
        int j = 1;
        for (; j <= kPexaMaxSuchschritte; ++j) {
            const double kj = 0.05 * j;
            const Rundschnitt aussen = MissRundschnitt(r, V, kj, false);
            uj = MZuCm(aussen.u);
            dAussen = MZuCm(aussen.d);
            lw = kj * dAussen;
            ka = std::min(1.0, std::max(0.71, 1.0 - 0.29 * (lw - r.dra * dAussen) / (3.5 * dAussen)));
            vEdA = VEd / (ka * uj / 100.0);
            if (vRdct * f > vEdA) break;
        }
        if (j > kPexaMaxSuchschritte) {
            MeldeSuchgrenze(lf);
            return kPexaAbbruch;
        }
        r.AswReihe[9] = r.vEdReihe[9] = vEdA;
        r.uReihe[9] = uj / 100.0;
        r.lReihe[9] = lw;
        r.lw = lw;
        r.kappaA = ka;
        r.vRdcta = ka * vRdct * f;

        // Rows, spaced by the outer perimeter's depth.
        const double d = dAussen;
        const double c1 = nah ? 0.3 : 0.5;
        const Reihenplan plan = PlaneReihen(lw, c1, d);
        if (!ReihenPassen(plan.reihen, lf)) return kPexaAbbruch;
        r.AnzReihen = plan.reihen;
        double letzterAbstand = 0.0;
        for (int k = 0; k < plan.reihen; ++k) {
            const bool fest = k == 1 && plan.festeZweite;
            const double faktor = k == 0 ? c1 : fest ? c1 + 0.75 : c1 + k * plan.sw / d;
            letzterAbstand = k == 0 ? c1 * d : fest ? 0.75 * d : plan.sw;
            const Rundschnitt reihe = MissRundschnitt(r, V, faktor, false);
            const double uk = MZuCm(reihe.u);
            const double vEdk = VEd / (uk / 100.0);
            double aswk = 0.0;
            if (k == 0) {
                // (107) for stirrups, (109) for bent-up bars.
                aswk = (vEdk - vRdct) * uk * 0.1 / (r.Sauf == 2 ? ks * r.fyd : 1.3 * sina * r.fyd);
            } else {
                // Every further row (108): v_Rd,sy = v_Rd,ct + kappa_s A_sw f_yd d / (u s_w),
                // at least the plates' minimum 0.6 min rho_w s_w u (13.3.3).
                const double nach108 = (vEdk - vRdct) * uk * 0.1 * letzterAbstand / (ks * r.fyd * d);
                const double minimum = 0.6 * rwmin * letzterAbstand * uk * 0.001;
                aswk = std::max(nach108, minimum);
            }
            r.AswReihe[k] = aswk;
            r.uReihe[k] = uk / 100.0;
            r.vEdReihe[k] = vEdk;
            r.lReihe[k] = faktor * MZuCm(reihe.d);  // from the face, at the depth the row was built with
            if (aswk < 0.0) break;
        }
        r.sw = letzterAbstand;
        speichere();
        return 0;
    }
}

int PexaaNachweis(PexaCalcRecord& r, int lf) {
    BeginneNachweis(r);
    r.beta = r.Fall == kFallWandecke || r.Fall == kFallWandende ? 1.5 : 1.0;
    const double V = std::fabs(r.Ved[lf].GetValue() * r.beta);
    if (!BewehrungVorhanden(r, lf)) return kPexaAbbruch;
    // DIN 1045 22.5.2: mu at most 25 beta_WN / beta_S and 1.5 %.
    const double mumax = std::min(1.5, 25.0 * r.fcdGrenz / r.fyd);
    r.rholMax = mumax;
    // alpha_s of DIN 1045 Tab. 14 by the steel's yield strength.
    const double betaS = r.fyd;
    const double as = betaS <= 220.0 ? 1.0 : betaS <= 420.0 ? 1.3 : 1.4;
    r.kappa1g = 1.3 * as * std::sqrt(mumax);
    r.kappa2g = 0.45 * as * std::sqrt(mumax);
    r.AsErh = 0;
    r.kappa = 1.0;
    bool begrenzt = false;
    int erhoehungen = 0;

    for (;;) {
        LeereReihen(r);
        const double uu = u(r, V, r.kcrit, 1);
        r.ucrit = uu;
        r.vEdL = V / uu;
        const double dm = r.dm;
        double mu = 0.5 * (r.asx0 + r.asy0) / dm;
        if (mu > mumax) {
            mu = mumax;
            r.AsErh = 1;
            begrenzt = true;
        }
        r.rhol = mu;
        // The column's area: a circular column's from its diameter.
        const double B = r.Breite.GetValue(), D = r.Dicke.GetValue();
        const bool kreis = r.Fall >= kFallKreisInnen && r.Fall <= kFallKreisEcke;
        const double A = kreis || B <= 0.001 ? std::acos(-1.0) * D * D / 4.0 : B * D;
        const double fehlf = r.Fehlf.GetValue();
        if (fehlf > A / 4.0) PexaWarning(PexaText("Pe1045", "Deckendurchbrüche > 1/4*Stützenfläche"));
        const bool innen = r.Fall == kFallRechteckInnen || r.Fall == kFallKreisInnen;
        r.fakTau = 1.0 + (innen ? 0.0 : 0.4) + 0.5 * fehlf / A;
        const double tau = r.fakTau * std::fabs(r.vEdL / dm);
        r.taur = tau;
        r.kappa1 = 1.3 * as * std::sqrt(mu);
        r.kappa2 = r.IbTyp == 3 ? std::min(1.0, 0.7 * as * std::sqrt(mu)) : 0.45 * as * std::sqrt(mu);
        const double t1 = r.kappa1 * r.tau012;
        r.vRdc = t1;
        r.vRdmax = r.kappa2 * r.tau02;
        const double t2g = r.kappa2g * r.tau02;
        if (tau > r.vEdMax) {
            r.MassgLf = lf;
            r.vEdMax = tau;
        }
        r.vEd = tau;

        if (t1 >= tau) return 0;
        if (tau > t2g) {
            // The limit the shear stress exceeds is the one at the largest ratio,
            // with its kappa_2 so that the printed pair multiplies out.
            r.vRdmax = t2g;
            r.kappa2 = r.kappa2g;
            PexaWarning(PexaFormat("Pe1045",
                                   " tauR = %.2f MN/m² > tau2 = %.2f MN/m² (Abmessungen verändern)!", tau * 10.0,
                                   t2g * 10.0));
            return 0;
        }
        bool schub = r.IbTyp == 1;
        if (r.IbTyp == 0 || r.IbTyp == 2) {
            if (begrenzt) {
                PexaWarning(PexaText("Pe1045", "nur Erhöhung der Längsbewehrung reicht nicht aus"));
                if (r.IbTyp == 0) {
                    r.AnzReihen = -1;
                    return 1;
                }
                schub = true;
            } else {
                if (!Erhoehe(r, erhoehungen, lf)) return kPexaAbbruch;
                continue;
            }
        }
        double sw = 0.0;
        if (schub) {
            // DIN 1045 22.5.2.2: the shear reinforcement carries 0.75 max Q_r
            // (here with the factor of tau) at the service-load steel stress
            // beta_S / 1.75 of 17.5.5; 0.1 turns MN/m² into kN/cm².
            const double sina = SinAlpha(r.Sauf);
            const double qr = tau * uu * dm;  // kN
            r.Asw = 0.75 * qr / (sina * PexaStahlspannung1045(r) * 0.1);
            sw = r.Sauf == 2 ? 0.75 * dm : dm;
        }
        // The outer zone where t1 suffices.
        if (t1 <= 0.0) {
            PexaMessage(PexaFormat("Pe1045",
                                   "Der Querkraftwiderstand ohne Schubbewehrung der Einwirkung %d ist 0: der äußere "
                                   "Rundschnitt kann nicht bestimmt werden.",
                                   lf + 1));
            return kPexaAbbruch;
        }
        const double v2 = r.fakTau * V;
        double kj = 0.0, uj = 0.0, ta = 0.0, dAussen = 0.0;
        int j = 1;
        for (; j <= kPexaMaxSuchschritte; ++j) {
            kj = 0.05 * j;
            const Rundschnitt aussen = MissRundschnitt(r, V, kj, false);
            uj = MZuCm(aussen.u);
            dAussen = MZuCm(aussen.d);
            ta = v2 / (dAussen * uj);
            if (t1 > ta) break;
        }
        if (j > kPexaMaxSuchschritte) {
            MeldeSuchgrenze(lf);
            return kPexaAbbruch;
        }
        r.AswReihe[9] = r.vEdReihe[9] = ta;
        r.uReihe[9] = uj / 100.0;
        r.lReihe[9] = kj * dAussen;
        if (schub) {
            r.sw = sw;
            r.lw = kj * dAussen;
            r.AnzReihen = RoundToInt(kj * dAussen / sw);
        }
        return 0;
    }
}
