// Punching check by SIA 262:2003 4.3.6: resistance v_Rd = k_r tau_cd d with
// the rotation factor k_r from the design and resisting moments.
#include <algorithm>
#include <cmath>

#include "kernel/MaterialWerte.h"
#include "pexacalc/PexaNachweisHilfen.h"

using namespace pexa_detail;

namespace {

// Limit ratio of the longitudinal reinforcement [%] by concrete index C12/15 .. C50/60.
constexpr double kRhoMax[9] = {0.78, 1.03, 1.32, 1.61, 1.95, 2.15, 2.34, 2.54, 2.74};

// Resisting moment of the bars in one direction, held to 0.5 to 4 times the
// design moment; the ratio design to resisting moment (0 without a design moment).
double momentenVerhaeltnis(double as_cm2, double ms, double dm, double fyd, double fcd) {
    if (ms <= 0.0) return 0.0;
    const double as = as_cm2 * 0.0001;
    const double dv = dm / 100.0;
    double mR = as * 1000.0 * fyd * (dv - 0.41 * as * fyd / (0.81 * fcd));
    mR = std::min(4.0 * ms, std::max(0.5 * ms, mR));
    return ms / mR;
}

}  // namespace

int PexaaNachweisSIA262(PexaCalcRecord& r, int lf) {
    const double V = std::fabs(r.Ved[lf].GetValue());
    BeginneNachweis(r);
    r.AsErh = 0;
    if (!BewehrungVorhanden(r, lf)) return kPexaAbbruch;
    const double tcd = HoleBetonWert(KernelCodeOf(r.Norm), r.BetonID, kBetonTau, 1, 0, 1.0, 0);
    r.tau012 = tcd;
    const double fcd = HoleBetonWert(KernelCodeOf(r.Norm), r.BetonID, kBetonFcd, 1, 0, 1.0, 0);
    // The critical perimeter, measured on a copy of the record; the check and
    // its report name its length, depth and loaded area.
    const Rundschnitt krit = MissRundschnitt(r, V, r.kcrit, true);
    const double uu = MZuCm(krit.u);
    r.ucrit = uu;
    r.dm = MZuCm(krit.d);
    r.Aload = M2ZuCm2(krit.aload);
    r.Acrit = 0.0;
    bool grenzeGemeldet = false;
    int erhoehungen = 0;

    for (;;) {
        LeereReihen(r);
        const double fakt = r.fakt[lf].GetValue();
        r.beta = std::fabs(fakt) > 0.001 ? 1.0 + fakt / 100.0 : 1.0;
        const double vEd = r.beta * V / (uu / 100.0);
        r.vEdL = vEd;
        const double dm = r.dm;
        const double mu = 0.5 * (r.asx0 + r.asy0) / dm;
        r.rhol = mu;
        r.rholx = r.asx0 / dm;
        r.rholy = r.asy0 / dm;
        double rmax = 2.0;
        if (r.BetonID >= 0 && r.BetonID < 9) {
            rmax = kRhoMax[r.BetonID];
        } else if (!grenzeGemeldet) {
            grenzeGemeldet = true;
            PexaMessage(PexaText("Pe1045", "Beton entspricht nicht SIA 262:2003.\nDer max. Langsbewehrungsgrad wird auf "
                                           "2.0 % gesetzt."));
        }
        r.rholMax = rmax;
        const bool ueberGrenze = mu > rmax;

        // k_r (SIA 262 (58)) from the minimum moments and the spans.
        const double msx = std::max(r.msdxOben, r.msdxUnten), msy = std::max(r.msdyOben, r.msdyUnten);
        const double qx = momentenVerhaeltnis(r.asx0, msx, dm, r.fyd, fcd);
        const double qy = momentenVerhaeltnis(r.asy0, msy, dm, r.fyd, fcd);
        const double X = std::max(0.15 * r.Lx.GetValue() * std::pow(qx, 1.5), 0.15 * r.Ly.GetValue() * std::pow(qy, 1.5));
        const double kr = std::max(1.0 / (0.45 + 0.9 * X), 1.0 / (1.0 + 2.2 * dm / 100.0));
        r.kappa = kr;
        if (vEd > r.vEdMax) {
            r.MassgLf = lf;
            r.vEdMax = vEd;
        }
        const double vRdc = kr * tcd * dm * 10.0;
        const double vRdmax = 2.0 * kr * tcd * dm * 10.0;
        r.vRdc = vRdc;
        r.vRdmax = vRdmax;
        auto speichere = [&] {
            r.vRdc = vRdc * uu / 100.0;
            r.vRdmax = vRdmax * uu / 100.0;
            r.vEd = vEd * uu / 100.0;
        };

        if (vRdc >= vEd) {
            speichere();
            return 0;
        }
        if (vEd >= vRdmax) {
            speichere();
            if (vEd > vRdmax)
                PexaWarning(PexaFormat(
                    "Pe1045", " vSd = %.2f kN/m > vRdmax(%.2f) = %.2f kN/m (Abmessungen verändern)!", vEd, kr, vRdmax));
            return 0;
        }
        if (r.IbTyp == 0 || r.IbTyp == 2) {
            if (!ueberGrenze) {
                if (!Erhoehe(r, erhoehungen, lf)) return kPexaAbbruch;
                speichere();
                continue;
            }
            if (r.IbTyp == 0) {
                PexaMessage(PexaText("Pe1045", "Achtung: nur Erhöhung der Längsbewehrung reicht nicht aus"));
                r.AnzReihen = -1;
                speichere();
                return 1;
            }
        }

        // The outer perimeter where k_r tau_cd suffices (4.3.6.5).
        const double hs = r.Plattendicke.GetValue() - (r.cx.GetValue() + r.cy.GetValue());
        r.sw = hs;
        const double uout = V / (kr * tcd * hs * 0.1);
        double lw = 0.5 * dm;
        double uj = MZuCm(MissRundschnitt(r, 0.0, 0.5, false).u);
        if (!(uj > uout)) {
            int j = 1;
            for (; j <= kPexaMaxSuchschritte; ++j) {
                const double kj = 0.05 * j;
                const Rundschnitt aussen = MissRundschnitt(r, 0.0, kj, false);
                uj = MZuCm(aussen.u);
                lw = kj * MZuCm(aussen.d);
                if (uj > uout) break;
            }
            if (j > kPexaMaxSuchschritte) {
                MeldeSuchgrenze(lf);
                return kPexaAbbruch;
            }
        }

        if (r.IbTyp == 3) {
            r.AswReihe[9] = r.vEdReihe[9] = vEd;
            r.uReihe[9] = uout / 100.0;
            r.lReihe[9] = lw;
            RechneDuebelleisten(r, r.beta * V, uu, uout, lw);
            speichere();
            return 0;
        }

        // Shear reinforcement (SIA 262 (61)).
        r.AnzReihen = 0;
        const double sina = SinAlpha(r.Sauf);
        const double einsPlusCot = r.Sauf == 0 ? 2.0 : r.Sauf == 1 ? 1.577 : 1.0;
        r.Asw = (vEd - vRdc) * 0.1 * uu / (sina * r.fyd * 0.9 * dm / 100.0 * einsPlusCot);
        r.rhow = r.rhowMin = 1.0;
        r.uReihe[9] = uout / 100.0;
        r.lReihe[9] = lw;
        speichere();
        return 0;
    }
}
