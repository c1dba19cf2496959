#pragma once
// Reference designs by hand for the section-design tests: the stress block of
// the parabola-rectangle law and the strain-compatibility design of a
// rectangle with bar layers under an axial force and a bending moment.
#include <cmath>
#include <limits>
#include <vector>

namespace stbtest {

// Stress block of the parabola-rectangle law (eps_c2 = 2, eps_cu2 = 3.5 per
// mille) for an edge strain ec (magnitude): fullness alpha_R and the distance
// of the resultant from the edge k_a, as tabulated in DAfStb Heft 525 and
// Zilch/Zehetmaier, Bemessung im konstruktiven Betonbau, 4.2.
struct Block {
    double alpha, ka;
};
inline Block Spannungsblock(double ec) {
    if (ec <= 2.0) return {ec / 2.0 - ec * ec / 12.0, (8.0 - ec) / (4.0 * (6.0 - ec))};
    return {(3.0 * ec - 2.0) / (3.0 * ec), (ec * (3.0 * ec - 4.0) + 2.0) / (2.0 * ec * (3.0 * ec - 2.0))};
}

// Design strengths (kN/m²), steel modulus (kN/m²) and steel limit strain (per mille).
struct Baustoffe {
    double fcd, fyd, es, epsSu;
};

// A bar layer at the depth d (m) below the compressed edge; it holds anteil
// times the designed area plus a given area fest (m²).
struct Lage {
    double d, anteil, fest;
};

// Designed area A (m²) of a rectangle b x h (m) with bar layers under N (kN,
// tension positive) and M (kNm about the middle of the height, positive when
// it compresses the edge at depth 0), by strain compatibility: the ultimate
// planes run from the edge at -3.5 per mille with the deepest layer going
// from 0 to its limit strain, on to that layer at its limit strain with the
// edge going back to 0. Bars are elastic-plastic without hardening, the
// concrete carries no tension. The moment condition, with A taken out of the
// force condition, is solved for the plane by bisection. NaN when no plane in
// that range carries the forces.
inline double Handbemessung(double b, double h, const Baustoffe& w, const std::vector<Lage>& lagen, double n,
                            double m) {
    double dMax = 0.0;
    for (const Lage& l : lagen) dMax = std::fmax(dMax, l.d);
    struct Zustand {
        double c, hebelC;        // concrete compression (kN) and its lever about the middle (m)
        double sF, sM, tF, tM;   // per unit of A and from the given areas: force and moment
    };
    auto zustand = [&](double t) {
        const double ec = t <= 1.0 ? 3.5 : 3.5 * (2.0 - t);
        const double es = t <= 1.0 ? w.epsSu * t : w.epsSu;
        const double kappa = (ec + es) / dMax;  // per mille per m
        Zustand z{};
        if (ec > 0.0) {
            const double x = ec / kappa;
            const Block bl = Spannungsblock(ec);
            z.c = bl.alpha * x * b * w.fcd;
            z.hebelC = h / 2.0 - bl.ka * x;
        }
        for (const Lage& l : lagen) {
            const double eps = -ec + kappa * l.d;
            const double sig = std::fmax(-w.fyd, std::fmin(w.fyd, w.es * eps / 1000.0));
            z.sF += l.anteil * sig;
            z.sM += l.anteil * sig * (l.d - h / 2.0);
            z.tF += l.fest * sig;
            z.tM += l.fest * sig * (l.d - h / 2.0);
        }
        return z;
    };
    // N = A sF + tF - C and M = A sM + tM + C hebelC; A eliminated.
    auto rest = [&](double t) {
        const Zustand z = zustand(t);
        return (m - z.tM - z.c * z.hebelC) * z.sF - (n - z.tF + z.c) * z.sM;
    };
    double lo = 1e-9, hi = 2.0 - 1e-12;
    const double fLo = rest(lo);
    if (fLo * rest(hi) > 0.0) return std::numeric_limits<double>::quiet_NaN();
    for (int i = 0; i < 200; ++i) {
        const double mitte = 0.5 * (lo + hi);
        if ((rest(mitte) < 0.0) == (fLo < 0.0))
            lo = mitte;
        else
            hi = mitte;
    }
    const Zustand z = zustand(0.5 * (lo + hi));
    return (n - z.tF + z.c) / z.sF;
}

}  // namespace stbtest
