/*
 * Checks the punching shear resistance of a slab around a column in four ways, one per public
 * function. Each takes the force on a critical perimeter, which the callback u supplies for a
 * distance given in multiples of d, and compares it with the resistance without shear
 * reinforcement. Where that falls short, c.ibTyp decides whether the bending steel is raised by
 * half a percent and the check repeated, or whether shear reinforcement is designed, or both in
 * turn. That design first seeks the outer perimeter where the plain slab holds again, then
 * distributes rows or studs inside it. Results gather in one Result, whose row arrays keep slot 9
 * for the outer perimeter.
 */
#include "PexaEvaluator.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pexa_eval {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Index 0 stands for 45 degrees, 1 for 60 and other values for 90. cosA has to keep the same
// mapping, since Ec2 adds both for one bar angle.
double sinA(int sauf) { return sauf == 0 ? 0.707 : sauf == 1 ? 0.866 : 1.0; }
double cosA(int sauf) { return sauf == 0 ? 0.707 : sauf == 1 ? 0.5 : 0.0; }

// Reinforcement ratio of the two directions: rho_x = as_x / (100 h_x) with the
// depth of each layer, the geometric mean of both.
void ratios(const Case& c, double asx, double asy, double& rx, double& ry) {
    // With as in cm2/m and depths in cm, 10 cm2/m over a 20 cm depth gives 10 / 100 / 20 = 0.005.
    // Both ratios are handed back apart; the callers form the mean.
    rx = asx / 100.0 / (c.h - c.cx);
    ry = asy / 100.0 / (c.h - c.cy);
}

// The first multiple j of 0.05 d at which stop(j) holds.
template <class F>
int search(F stop) {
    // The accepted j is the last one passed to stop, so a lambda that writes captured variables
    // leaves them at the distance found. Several callers rely on this and ignore the return value.
    // Distance zero is not tried, and -1 means that no step held.
    for (int j = 1; j < 100000; ++j)
        if (stop(j)) return j;
    return -1;
}

// Row layout inside an outer perimeter: first marks a separate row at c1 d, m counts the rows
// after it and n the total. With fixed set, sw stays 0 and the user of the plan must supply the
// 0.75 d step.
struct Rows {
    bool first = false, fixed = false;
    int m = 0, n = 0;
    double sw = 0;
};
// Places the outermost of several rows 1.5 d inside lw. For d = 20, c1 = 0.5 and lw = 80, rest is
// 70, so m = int(40 / 15) + 1 = 3, sw = 13.33 and n = 4; the last row lies at 10 + 3 * 13.33 = 50,
// which is 80 - 30.
Rows plan(double lw, double c1, double d) {
    Rows p;
    double rest = lw;
    if (lw > c1 * d) p.first = true, rest = lw - c1 * d;
    if (rest > 1.5 * d) {
        p.m = int((rest - 1.5 * d) / (0.75 * d)) + 1;
        // Dividing by the quotient rounded down plus one keeps the spacing below 0.75 d.
        p.sw = p.m > 1 ? (rest - 1.5 * d) / p.m : 0.75 * d;
    } else {
        p.m = 1, p.fixed = true;
    }
    p.n = p.m + (p.first ? 1 : 0);
    return p;
}

// Stud rails: eta from d, the anchors per diameter and the rail pattern.
double eta(double d) { return d < 20 ? 1.0 : d > 80 ? 1.6 : 1.0 + 0.6 * (d - 20) / 60; }
// Finds the anchors needed for each of six sections, then a rail pattern with enough of them for
// the section c.bdur. F is in kN, lw in cm, and dra is the distance in d from which the rail
// length is measured.
void studs(const Case& c, double F, double lw, double dra, Result& r) {
    const double area[6] = {79, 113, 154, 201, 314, 491};
    const double d = c.d();
    for (int k = 0; k < 6; ++k) {
        const double n = eta(d) * std::fabs(F) * 1000 / (area[k] * 435);
        const double f = n - std::floor(n);
        // Rounds to the nearest whole number and adds one: 9.3 gives 10 and 9.7 gives 11.
        r.nic[k] = int(std::floor(n)) + (f > 0.499 ? 1 : 0) + 1;
    }
    r.ls = lw;
    const double b = lw - d * dra;
    // When the outer perimeter lies no further out than dra d, just the anchor counts and ls are
    // set.
    if (b <= 0) return;
    // Families by case; rails of each pattern.
    std::vector<int> fam;
    // c.bolbild indexes the family chosen here, so its valid range depends on the case: six
    // patterns for case 4, three for cases 3, 6 and 7 and for an elongated column in case 0,
    // otherwise four.
    if (c.fall == 0)
        fam = (c.B > 1.5 * c.D || c.D > 1.5 * c.B) ? std::vector<int>{10, 14, 18} : std::vector<int>{8, 12, 16, 20};
    else if (c.fall == 4)
        fam = {6, 8, 10, 12, 14, 16};
    else if (c.fall == 3 || c.fall == 6 || c.fall == 7)
        fam = {3, 4, 5};
    else
        fam = {5, 6, 7, 8};
    // The limits rise in steps of 0.7 d, and each length in len is 0.35 d above the limit of its
    // class. For b = 2 d, nD is 2 and the length 2.8 d; beyond 3.15 d it stays at 4.2 d.
    const int nD = b <= 1.05 * d ? 0 : b <= 1.75 * d ? 1 : b <= 2.45 * d ? 2 : b <= 3.15 * d ? 3 : 4;
    const double len[5] = {1.4, 2.1, 2.8, 3.5, 4.2};
    r.nC = 2, r.nD = nD, r.lEinbau = len[nD] * d;
    r.bolbild = c.bolbild;
    r.nLeisten = fam[c.bolbild];
    // Two anchors per rail are counted. The requested pattern stands if it suffices; otherwise the
    // ascending families yield the smallest one that does, and if none does the request stays.
    if (2 * r.nLeisten >= r.nic[c.bdur]) return;
    for (std::size_t p = 0; p < fam.size(); ++p)
        if (2 * fam[p] >= r.nic[c.bdur]) {
            r.nLeisten = fam[p], r.bolbild = int(p);
            return;
        }
}

}  // namespace

// Works in kN and cm, with shear per metre of perimeter. Each pass of the loop changes only asx
// and asy; the perimeters are fetched once because they do not depend on the steel. Every outcome
// decided inside the loop calls keep before it returns, so the resistances reported belong to the
// deciding pass.
Result Din1045_1(const Case& c, const Material& m, const PerimeterFn& u) {
    Result r;
    const double d = c.d();
    const double V = std::fabs(c.V);
    // A value of zero or less selects the default, and dra then follows whatever kcrit became.
    const double kcrit = c.kcrit > 0 ? c.kcrit : 1.5;
    const double dra = c.dra > 0 ? c.dra : kcrit;
    const double betaTab[9] = {1.05, 1.4, 1.4, 1.5, 1.05, 1.4, 1.5, 1.2, 1.35};
    // fakt is a percentage: 15 gives 1.15. Near zero the table applies, which needs c.fall from 0
    // to 8.
    r.beta = std::fabs(c.fakt) > 0.001 ? 1 + c.fakt / 100 : betaTab[c.fall];
    const Perimeter p1 = u(1.0), pc = u(kcrit);
    r.ucrit = pc.u;
    double asx = c.asx, asy = c.asy;
    for (int raise = 0; raise < 100000; ++raise) {
        // Half of the pressure s on the enclosed area is deducted at the kcrit perimeter, all of
        // it at 1.0 d. The areas are in cm2, hence the 1e-4.
        const double v1 = (V - c.s * (pc.aload + pc.acrit) * 0.5e-4) * r.beta;
        const double v2 = (V - c.s * (p1.aload + p1.acrit) * 1e-4) * r.beta;
        bool near = std::fabs(c.s) > 1e-6 && v2 <= v1;
        double ucr = near ? p1.u : pc.u;
        double vEd = near ? v2 / (p1.u / 100) : v1 / (pc.u / 100);
        // On the nearer perimeter the resistance is scaled up by the length ratio of the 1.5 d and
        // 1.0 d perimeters, at least by 1.2. The demand vEd itself is left unscaled, so f has to
        // appear in each comparison.
        double f = near ? std::max(1.2, u(1.5).u / p1.u) : 1.0;
        if (near) r.ucrit = p1.u;
        // d is in cm, so 10 d is in mm: d = 80 gives 1 + sqrt(200 / 800) = 1.5, and from d = 20
        // downwards the limit of 2 applies.
        const double kap = std::min(2.0, 1 + std::sqrt(200 / (10 * d)));
        r.kappa = kap;
        double rx, ry;
        ratios(c, asx, asy, rx, ry);
        // DIN 1045-1 (105): rho_l <= 0.40 f_cd / f_yd <= 0.02.
        const double rmax = std::min(0.02, 0.40 * m.fcd / m.fyd);
        double rho = std::sqrt(rx * ry);
        // Once capped, more bending steel no longer raises vct; this is what ends the raising of
        // asx and asy.
        const bool capped = rho > rmax;
        if (capped) rho = rmax, r.asErh = 1;
        r.rhol = rho, r.rholMax = rmax;
        // v_Rd,ct = 0.21/gc kappa (100 rho fck)^(1/3) d [kN/m with d in cm]
        const double vct = 0.21 / m.gc * kap * std::cbrt(100 * rho * m.fck) * d * 10;
        // The resistance at the largest usable ratio, thus the most that added bending steel can
        // achieve.
        const double vctG = 0.21 / m.gc * kap * std::cbrt(100 * rmax * m.fck) * d * 10;
        const double fm = c.ibTyp == 3 ? 1.9 : 1.5;
        // Turns shear per metre into total forces over the governing perimeter, whose length is in
        // cm.
        auto keep = [&](double vrdc, double vrdmax) {
            r.vRdc = vrdc * ucr / 100 * f, r.vRdmax = vrdmax * ucr / 100 * f, r.vEd = vEd * ucr / 100;
        };
        r.asx0 = asx, r.asy0 = asy;
        if (vct * f >= vEd) {
            keep(vct, fm * vct);
            return r;
        }
        // Since rho is capped, vct cannot exceed vctG, so this bound is the same in every pass. A
        // case is refused here in the first pass or not at all, before any steel is added.
        if (vEd > std::max(fm * vct, fm * vctG) * f) {
            keep(vct, fm * vct);
            return r;
        }
        const double VEd = near ? v2 : v1;
        if (c.ibTyp == 3) {
            // The stud design takes the full force, without the deduction for s.
            const double VS = r.beta * V;
            double lw = 0, uj = 0, vA = 0;
            search([&](int j) {
                const double kj = 0.05 * j;
                uj = u(kj).u, lw = kj * d;
                // The factor falls from 1 at dra d to 1 / 1.4 = 0.714 at 4 d further out, where
                // the lower limit takes over.
                const double ka = std::min(1.0, std::max(0.714, 1 / (1 + 0.1 * (lw - dra * d) / d)));
                vA = VS / (ka * uj / 100);
                return vct > vA;
            });
            r.AswReihe[9] = r.vEdReihe[9] = vA, r.uReihe[9] = uj / 100, r.lReihe[9] = lw, r.lw = lw;
            studs(c, VS, lw, dra, r);
            keep(vct, 1.9 * vct);
            return r;
        }
        // Type 1 goes straight to shear reinforcement; type 2 gets there only after the bending
        // steel is exhausted. Type 0 ends in the failure below at that same point, with ret = 1
        // and -1 rows.
        bool shear = c.ibTyp == 1 || (capped && vEd > vctG && c.ibTyp == 2);
        if (!shear && capped && vEd > vctG) {
            r.ret = 1, r.anzReihen = -1;
            keep(vct, fm * vct);
            return r;
        }
        if (!shear) {
            // Both directions grow by the same factor, so their proportion is kept. Doubling the
            // steel takes about 139 passes.
            asx *= 1.005, asy *= 1.005, r.asErh = 1;
            continue;
        }
        const double sa = sinA(c.sauf);
        // Rises linearly from 0.7 at d = 40 to 1.0 at d = 80; d = 60 gives 0.85.
        const double ks = std::clamp(0.7 + 0.3 * (d / 40 - 1), 0.7, 1.0);
        const double T[15] = {1.02, 1.22, 1.40, 1.66, 1.86, 2.04, 2.24, 2.42, 2.62, 2.68, 2.82, 2.94, 3.08, 3.20, 3.32};
        const double rwmin = T[c.beton] / 2;
        // kN/m times cm gives 0.01 kN, and kN over N/mm2 needs a factor 10 for cm2, which together
        // make the 0.1.
        double asw = (vEd - vct) * ucr * 0.1 / (ks * m.fyd);
        double rw = asw * sa / (d * ucr) * 1000;  // the mended ratio, without rho_l
        if (rw < rwmin) asw = d * ucr * rwmin / sa / 1000, rw = rwmin;
        r.Asw = asw, r.rhow = rw, r.rhowMin = rwmin;
        double lw = 0, uj = 0, vA = 0, ka = 1;
        // Tests one distance and leaves its uj, lw, ka and vA behind. The code after the searches
        // reads these, so the last call made must be the one for the distance finally adopted.
        auto holds = [&](double kj) {
            uj = u(kj).u, lw = kj * d;
            ka = std::clamp(1 - 0.29 * (lw - dra * d) / (3.5 * d), 0.71, 1.0);
            vA = VEd / (ka * uj / 100);
            return vct * f > vA;
        };
        search([&](int j) { return holds(0.05 * j); });
        const double c1 = near ? 0.3 : 0.5;
        Rows p = plan(lw, c1, d);
        // DIN 1045-1 10.5.5: u_a lies 1.5 d beyond the outermost row; it moves
        // out to there where the rows end nearer, and the search goes on
        // outwards where it does not hold there.
        for (;;) {
            const double last = p.n == 1 ? c1 : p.fixed ? c1 + 0.75 : c1 + (p.n - 1) * p.sw / d;
            const double beyond = last + 1.5;
            // A plan with several spaced rows meets lw exactly, and 1e-9 absorbs the rounding.
            // Short plans do not: lw = 1.0 d with c1 = 0.5 puts the last row at 1.25 d, so the
            // outer perimeter moves to 2.75 d.
            if (beyond * d <= lw + 1e-9) break;
            if (holds(beyond)) break;
            search([&](int j) { return holds(beyond + 0.05 * j); });
            // A larger lw can call for more rows, so the layout is redone and its last row tested
            // again.
            p = plan(lw, c1, d);
        }
        r.AswReihe[9] = r.vEdReihe[9] = vA, r.uReihe[9] = uj / 100, r.lReihe[9] = lw;
        r.vRdcta = ka * vct * f;
        r.anzReihen = p.n;
        for (int k = 0; k < p.n; ++k) {
            double fac;
            if (k == 0)
                fac = c1, r.sw = c1 * d;
            else if (k == 1 && p.fixed)
                fac = c1 + 0.75, r.sw = 0.75 * d;
            else
                fac = c1 + k * p.sw / d, r.sw = p.sw;
            const double uk = u(fac).u, vk = VEd / (uk / 100);
            double a;
            if (k == 0) {
                // The first row carries the whole excess over vct; later rows carry the share s /
                // d of it.
                a = (vk - vct) * uk * 0.1 / (c.sauf == 2 ? ks * m.fyd : 1.3 * sa * m.fyd);
            } else {
                // (108) with the row's spacing s_w, at least 0.6 min rho_w s_w u.
                const double s = r.sw;
                a = std::max((vk - vct) * uk * 0.1 * s / (ks * m.fyd * d), 0.6 * rwmin * s * uk / 1000);
            }
            r.AswReihe[k] = a, r.uReihe[k] = uk / 100, r.vEdReihe[k] = vk, r.lReihe[k] = fac * d;
            // l_w: the outermost row's distance from the face (10.5.5, (109)).
            r.lw = fac * d;
            if (a < 0) break;
        }
        keep(vct, fm * vct);
        return r;
    }
    return r;
}

// Here the reinforcement ratio is in percent: 10 cm2/m at d = 20 gives 10 / 20 = 0.5. The loop
// ends by the cap on mu, which growth by a factor reaches only if asx + asy starts above zero.
Result Din1045(const Case& c, const Material& m, const PerimeterFn& u) {
    Result r;
    const double d = c.d();
    r.beta = c.fall == 7 || c.fall == 8 ? 1.5 : 1.0;
    const double V = std::fabs(c.V * r.beta);
    const double mumax = std::min(1.5, 25 * m.fcd / m.fyd);
    r.rholMax = mumax;
    const double as = m.fyd <= 220 ? 1.0 : m.fyd <= 420 ? 1.3 : 1.4;
    double asx = c.asx, asy = c.asy;
    for (;;) {
        const Perimeter pc = u(0.5);
        r.ucrit = pc.u;
        double mu = (asx + asy) / 2 / d;
        const bool capped = mu > mumax;
        if (capped) mu = mumax, r.asErh = 1;
        r.rhol = mu;
        const bool inner = c.fall == 0 || c.fall == 4;
        const bool circular = c.fall >= 4 && c.fall <= 6;
        const double area = circular ? kPi * c.D * c.D / 4 : c.B * c.D;
        // Cases 0 and 4 add nothing and the others 0.4; half of the ratio of fehlf to the column
        // area comes on top. Without fehlf this gives 1.0 or 1.4.
        const double fak = 1 + (inner ? 0 : 0.4) + 0.5 * c.fehlf / area;
        const double tau = fak * V / pc.u / d;
        const double k1 = 1.3 * as * std::sqrt(mu);
        const double k2 = c.ibTyp == 3 ? std::min(1.0, 0.7 * as * std::sqrt(mu)) : 0.45 * as * std::sqrt(mu);
        // tau is in kN/cm2, so the material stresses in N/mm2 are divided by 10. t2g is the upper
        // limit at the largest ratio and decides on refusal, whatever the steel of the current
        // pass.
        const double t1 = k1 * m.tau011 / 10, t2 = k2 * m.tau02 / 10, t2g = 0.45 * as * std::sqrt(mumax) * m.tau02 / 10;
        r.vEd = tau, r.vRdc = t1, r.vRdmax = t2, r.asx0 = asx, r.asy0 = asy;
        if (t1 >= tau) return r;
        if (tau > t2g) {
            r.vRdmax = t2g;
            return r;
        }
        if ((c.ibTyp == 0 || c.ibTyp == 2) && !capped) {
            asx *= 1.005, asy *= 1.005, r.asErh = 1;
            continue;
        }
        // Type 0 arrives here only with mu capped, when raising the steel has no further effect.
        if (c.ibTyp == 0) {
            r.ret = 1, r.anzReihen = -1;
            return r;
        }
        double sw = 0;
        if (c.ibTyp != 3) {
            // DIN 1045 22.5.2.2: 0.75 max Q_r at the steel stress beta_S / 1.75 (17.5.5).
            r.Asw = 0.75 * tau * pc.u * d / (sinA(c.sauf) * m.fyd / 1.75 * 0.1);
            sw = c.sauf == 2 ? 0.75 * d : d;
        }
        double kj = 0, uj = 0, ta = 0;
        search([&](int j) {
            kj = 0.05 * j, uj = u(kj).u, ta = fak * V / (d * uj);
            return t1 > ta;
        });
        r.AswReihe[9] = r.vEdReihe[9] = ta, r.uReihe[9] = uj / 100, r.lReihe[9] = kj * d;
        if (c.ibTyp != 3) {
            r.sw = sw, r.lw = kj * d;
            const double n = kj * d / sw;
            // Rounds to the nearest count; the threshold just below one half lets exact halves go
            // up.
            r.anzReihen = int(std::floor(n)) + (n - std::floor(n) > 0.499 ? 1 : 0);
        }
        return r;
    }
}

// Handles several annexes in one flow, selected by c.norm. Stresses are in kN/m2, so resistances
// computed in N/mm2 are multiplied by 1000. The perimeter and the reduced force are settled before
// the loop, which then varies only the bending steel.
Result Ec2(const Case& c, const Material& m, const PerimeterFn& u) {
    Result r;
    const double d = c.d();
    const double V = std::fabs(c.V);
    const bool ec2 = c.norm == 2, de = c.norm == 11, fgb = c.norm == 12 || c.norm == 13;
    const double tab2[9] = {1.15, 1.4, 1.4, 1.5, 1.15, 1.4, 1.5, 1.1, 1.1};
    // German annex Bild NA.6.21.1: wall corner 1.20, wall end 1.35.
    const double tabDe[9] = {1.1, 1.4, 1.4, 1.5, 1.1, 1.4, 1.5, 1.2, 1.35};
    const double tabFgb[9] = {1.15, 1.4, 1.4, 1.5, 1.15, 1.4, 1.5, 1.15, 1.15};
    r.beta = std::fabs(c.fakt) > 0.001 ? 1 + c.fakt / 100 : (ec2 ? tab2 : de ? tabDe : tabFgb)[c.fall];
    const bool base = !fgb && std::fabs(c.s) > 1.0;

    // The governing distance a of a base slab: largest v_Ed(a) a.
    double a = c.kcrit > 0 ? c.kcrit : 2.0;
    bool searched = false;
    // The resistance is later scaled by 2 / a, so the distance with the largest stress times a is
    // the one with the highest utilisation.
    auto ratio = [&](double x) {
        const Perimeter p = u(x);
        return (V - c.s * (p.aload + p.acrit) * 1e-4) / p.u * x;
    };
    // Walks towards the column in steps of 0.05 d and stops at the first value that does not
    // increase, so it finds the first maximum met from outside, not necessarily the largest
    // overall.
    auto runSearch = [&](double from) {
        a = from;
        double best = ratio(from);
        for (double x = from - 0.05; x > 1e-6; x -= 0.05) {
            const double q = ratio(x);
            if (!(q > best)) break;
            best = q, a = x;
        }
        searched = true;
    };
    if (base && ec2) runSearch(2.0);
    if (base && de) {
        a = 1.0;
        // With the fixed distance of 1.0 d, searched stays false, and C below then keeps its other
        // value.
        if (c.alimD < 2.0) runSearch(c.alimD);
    }
    const Perimeter pc = u(a);
    r.ucrit = pc.u;
    double Vred = V;
    if (base) Vred = V - c.s * (pc.aload + pc.acrit) * 1e-4;
    // This branch deducts the pressure on the ring alone, while a base slab above also deducts
    // that on the loaded area.
    if (fgb) Vred = V - c.s * pc.acrit * 1e-4;

    // The column face, checked before anything else (EN 1992-1-1 6.4.5 (3)).
    if (!de) {
        const double B = c.B, D = c.D;
        double u0;
        switch (c.fall) {
            case 0: u0 = std::min(2 * (B + D), 11 * d); break;
            case 1: u0 = std::min({3 * d + D, 2 * B + D, 5.5 * d}); break;
            case 2: u0 = std::min({3 * d + B, 2 * D + B, 5.5 * d}); break;
            case 3: u0 = std::min({3 * d, B + D, 2.8 * d}); break;
            // A circular column's diameter is D.
            case 4: u0 = std::min(kPi * D, 11 * d); break;
            case 5: u0 = std::min({3 * d + D, D + kPi * D / 2, 5.5 * d}); break;
            case 6: u0 = std::min({3 * d, D + kPi * D / 4, 2.8 * d}); break;
            // The remaining cases have no face formula and take the perimeter at 2 d.
            default: u0 = u(2.0).u; break;
        }
        r.u0 = u0;
        r.vEd0 = (V - ((fgb || base) ? c.s * u0 * d * 1e-4 : 0)) * r.beta / (u0 / 100 * d / 100);
    }

    double asx = c.asx, asy = c.asy;
    for (;;) {
        const double vEd = Vred * r.beta / (pc.u / 100 * d / 100);
        const double k = std::min(2.0, 1 + std::sqrt(20 / d));
        r.kappa = k;
        double rx, ry;
        ratios(c, asx, asy, rx, ry);
        const double rmax = de ? std::min(0.02, 0.5 * m.fcd / m.fyd) : 0.02;
        double rho = std::sqrt(rx * ry);
        const bool capped = rho > rmax;
        if (capped) rho = rmax, r.asErh = 1;
        r.rhol = rho, r.rholMax = rmax, r.asx0 = asx, r.asy0 = asy;
        double C = 0.18 / m.gc;
        double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(m.fck);
        if (de) {
            if (c.fall == 0 || c.fall == 4) {
                const double u0 = c.fall == 0 ? 2 * (c.B + c.D) : kPi * c.D;
                // Reduces C for columns small against d, and joins without a jump: u0 / d = 4
                // gives 1.0, u0 / d = 2 gives 0.8.
                if (u0 / d < 4) C *= 0.1 * u0 / d + 0.6;
            }
            // Has to follow the reduction for small columns, because it replaces C outright.
            if (base && searched) C = 0.15 / m.gc;
            // Interpolates between the two depths: d = 70 gives 0.0525 - 0.0075 = 0.045.
            const double k1 = d <= 60 ? 0.0525 : d >= 80 ? 0.0375 : 0.0525 - 0.015 * (d - 60) / 20;
            vmin = k1 / m.gc * std::pow(k, 1.5) * std::sqrt(m.fck);
        }
        const double scale = base ? 2 / a : 1;
        const double vc = std::max(C * k * std::cbrt(100 * rho * m.fck), vmin) * 1000 * scale;
        // The German annex's outer perimeter: C_Rd,c = 0.15 / gamma_c (NCI to 6.4.5 (4)).
        const double vcOut = de ? std::max(0.15 / m.gc * k * std::cbrt(100 * rho * m.fck), vmin) * 1000 * scale : vc;
        const double vcG = std::max(C * k * std::cbrt(100 * rmax * m.fck), vmin) * 1000 * scale;
        // v_Rd,max = k nu f_cd at the face, nu = 0.6 (1 - f_ck/250): k = 0.4 recommended
        // (EN 1992-1-1 6.4.5 (3), corrected 2010), 0.5 by the French and British annexes.
        const double kmax = c.norm == 2 ? 0.4 : 0.5;
        // For type 1 the bending steel stays as given, so its own vc sets the limit. The other
        // types may still raise it, and are measured against the value reachable at rmax.
        const double vmax = de ? 1.4 * (c.ibTyp == 1 ? vc : std::max(vc, vcG))
                               : kmax * 0.6 * (1 - m.fck / 250) * (m.fck / m.gc) * 1000;
        r.vEd = vEd, r.vRdc = vc, r.vRdmax = vmax;
        if (!de && r.vEd0 > vmax) return r;
        if (vc >= vEd) return r;
        if (vEd > vmax) return r;
        if (c.ibTyp != 1 && !(capped && vEd > vcG)) {
            asx *= 1.005, asy *= 1.005, r.asErh = 1;
            continue;
        }
        if (c.ibTyp == 0) {
            r.ret = 1, r.anzReihen = -1;
            return r;
        }
        const double sa = sinA(c.sauf), ca = cosA(c.sauf);
        // d is in cm: d = 20 gives 300 N/mm2, unless fyd is lower.
        const double fyw = std::min(250 + 2.5 * d, m.fyd);
        const double u1 = pc.u;
        double lw = 0;
        if (fgb) {
            // No pressure enters here, so the required length follows directly. In the other
            // branch the deduction can change with the distance, and the stress has to be
            // evaluated at each step.
            const double uout = r.beta * V / (vc * 1e-4 * d);
            double uj = 0;
            const int j = search([&](int jj) {
                uj = u(0.05 * jj).u;
                return uj > uout;
            });
            lw = 0.05 * j * d;
            r.uReihe[9] = uj / 100, r.vEdReihe[9] = r.beta * V / (uj / 100 * d / 100), r.lReihe[9] = lw;
        } else {
            double uj = 0, vA = 0;
            const int j = search([&](int jj) {
                const Perimeter p = u(0.05 * jj);
                uj = p.u;
                const double vj = base ? V - c.s * (p.aload + p.acrit) * 1e-4 : V;
                vA = vj * r.beta / (uj / 100 * d / 100);
                return vcOut > vA;
            });
            lw = 0.05 * j * d;
            r.uReihe[9] = uj / 100, r.vEdReihe[9] = vA, r.lReihe[9] = lw;
        }
        r.lw = lw;
        const double c1 = fgb || base ? 0.3 : 0.5;
        Rows p = plan(lw, c1, d);
        r.anzReihen = p.n;
        // plan leaves sw at 0 for a fixed layout; without this the second row would fall on the
        // first.
        if (fgb && p.fixed) p.sw = 0.75 * d;
        // The rows' distances from the face [d].
        auto factor = [&](int k2) {
            if (fgb) return k2 == 0 ? 0.3 : 0.3 + k2 * p.sw / d;
            if (k2 == 0) return c1;
            if (k2 == 1 && (p.fixed || base)) return base ? c1 + 0.5 : c1 + 0.75;
            return c1 + k2 * p.sw / d;
        };
        // (6.52) over one perimeter with the radial spacing laid (6.4.5 (1)):
        // the widest step between rows, 0.75 d for a single row; the German
        // annex keeps 0.75 d.
        double srLaid = p.n < 2 ? 0.75 * d : 0.0;
        for (int k2 = 1; k2 < p.n; ++k2) srLaid = std::max(srLaid, (factor(k2) - factor(k2 - 1)) * d);
        if (de) srLaid = 0.75 * d;
        double asw = (vEd - 0.75 * vc) * u1 * srLaid / (1.5 * sa * fyw) * 1e-3;
        const double amin = fgb ? 0.08 * std::sqrt(m.fck) / m.fyk * (0.75 * d) * (1.5 * d) / (1.5 * sa + ca)
                                : 0.08 * std::sqrt(m.fck) / m.fyk * u1 * srLaid / (1.5 * sa + ca);
        // Replaces the value above with one that credits the concrete with no share. It covers
        // half the force, is compared with the minimum as such, and is doubled afterwards.
        if (de && base) asw = 0.5 * vEd * u1 * d / ((c.sauf == 2 ? 1.0 : 1.3) * sa * fyw) * 1e-3;
        // The ring the control perimeter encloses outside the loaded area.
        const double A = pc.acrit;
        r.rhowMin = A > 0 ? 1000 * amin / A : 0;
        asw = std::max(asw, amin);
        if (de && base) asw *= 2;
        r.Asw = asw;
        r.rhow = A > 0 ? 1000 * asw / A : 0;
        for (int k2 = 0; k2 < p.n; ++k2) {
            if (fgb) {
                const double fac = factor(k2);
                r.sw = k2 == 0 ? 0.3 * d : p.sw;
                r.AswReihe[k2] = r.Asw, r.uReihe[k2] = u(fac).u / 100, r.lReihe[k2] = fac * d;
                continue;
            }
            const bool fixed = k2 == 1 && p.fixed;
            double fac, sr;
            if (k2 == 0)
                fac = c1, sr = (base ? c1 + 0.375 : c1 + 0.25) * d;
            else if (fixed)
                fac = base ? c1 + 0.5 : c1 + 0.75, sr = (base ? 0.5 : 0.75) * d;
            else if (k2 == 1 && base)
                fac = c1 + 0.5, sr = 0.5 * d;
            else
                fac = c1 + k2 * p.sw / d, sr = p.sw;
            r.sw = sr;
            const Perimeter pk = u(fac);
            const double vk = base ? (V - c.s * (pk.aload + pk.acrit) * 1e-4) * r.beta / (pc.u / 100 * d / 100)
                                   : r.beta * V / (pk.u / 100 * d / 100);
            const double mink = sr * pk.u * 0.08 * std::sqrt(m.fck) / m.fyk / (1.5 * sa + ca);
            double val = mink;
            // A fixed second row gets no share computed from the force, only the minimum, and
            // outside the German annex at least Asw.
            if (!fixed) {
                if (de) {
                    // Row factors on Asw: without base pressure an Asw of 10 gives 25, 14 and then
                    // 10 for each further row; for a base slab 10, 10 and then 6.67.
                    const double f = k2 == 0 ? (base ? 1.0 : 2.5) : k2 == 1 ? (base ? 1.0 : 1.4) : (base ? 0.6666 : 1.0);
                    val = std::max(mink, r.Asw * f);
                } else {
                    val = std::max((vk - 0.75 * vc) * u1 * sr / (1.5 * sa * fyw) * 1e-3, mink);
                }
            }
            // Every perimeter inside u_out at least A_sw (6.4.5 (1)).
            if (!de) val = std::max(val, r.Asw);
            r.AswReihe[k2] = val, r.uReihe[k2] = pk.u / 100, r.vEdReihe[k2] = vk, r.lReihe[k2] = fac * d;
        }
        // The loop has overwritten r.sw with each row's own spacing; here the widest laid step, on
        // which Asw was based, is put back.
        if (!de) r.sw = srLaid;
        return r;
    }
}

// The resistance depends on the slab's rotation: more bending steel raises the moment resistance,
// which lowers the rotation term and raises kr. The ratio mu is in percent, and the raising stops
// once it passes the table value for c.beton, which must be 0 to 8.
Result Sia262(const Case& c, const Material& m, const PerimeterFn& u) {
    Result r;
    const double d = c.d();
    const double V = std::fabs(c.V);
    const double uc = u(0.5).u;
    r.ucrit = uc;
    r.beta = std::fabs(c.fakt) > 0.001 ? 1 + c.fakt / 100 : 1.0;
    const double rmaxTab[9] = {0.78, 1.03, 1.32, 1.61, 1.95, 2.15, 2.34, 2.54, 2.74};
    double asx = c.asx, asy = c.asy;
    for (;;) {
        const double vEd = r.beta * V / (uc / 100);
        const double mu = (asx + asy) / 2 / d;
        r.rhol = mu, r.rholMax = rmaxTab[c.beton], r.asx0 = asx, r.asy0 = asy;
        // k_r from the rotation term of the more stressed direction.
        auto q = [&](double as, double ms) {
            // Has to come before the clamp, whose lower bound would exceed its upper one for a
            // negative moment. A direction without moment adds no rotation.
            if (ms <= 0) return 0.0;
            const double A = as * 1e-4, dv = d / 100;
            // The bounds keep the result between 4^-1.5 = 0.125 and 0.5^-1.5 = 2.83, whatever the
            // steel.
            const double mR = std::clamp(A * 1000 * m.fyd * (dv - 0.41 * A * m.fyd / (0.81 * m.fcdSia)), 0.5 * ms, 4 * ms);
            return std::pow(ms / mR, 1.5);
        };
        const double X = std::max(0.15 * c.Lx * q(asx, std::max(c.msxO, c.msxU)), 0.15 * c.Ly * q(asy, std::max(c.msyO, c.msyU)));
        // The second term is a floor for large rotations: d = 20 gives 1 / 1.44 = 0.69.
        const double kr = std::max(1 / (0.45 + 0.9 * X), 1 / (1 + 2.2 * d / 100));
        r.kappa = kr;
        const double vc = kr * m.tcd * d * 10, vmax = 2 * vc;
        r.vEd = vEd * uc / 100, r.vRdc = vc * uc / 100, r.vRdmax = vmax * uc / 100;
        // vmax is twice vc, so steel is raised only while vEd lies between vc and 2 vc.
        if (vc >= vEd || vEd >= vmax) return r;
        if ((c.ibTyp == 0 || c.ibTyp == 2) && !(mu > r.rholMax)) {
            asx *= 1.005, asy *= 1.005, r.asErh = 1;
            continue;
        }
        if (c.ibTyp == 0) {
            r.ret = 1, r.anzReihen = -1;
            return r;
        }
        const double hs = c.h - c.cx - c.cy;
        r.sw = hs;
        const double uout = V / (kr * m.tcd * hs * 0.1);
        double lw = 0.5 * d;
        // lw does not drop below 0.5 d: if that perimeter is already long enough, no search is
        // made.
        if (!(u(0.5).u > uout)) {
            const int j = search([&](int jj) { return u(0.05 * jj).u > uout; });
            lw = 0.05 * j * d;
        }
        // Stores the required length, not that of the perimeter found at lw.
        r.uReihe[9] = uout / 100, r.lReihe[9] = lw;
        if (c.ibTyp == 3) {
            r.AswReihe[9] = r.vEdReihe[9] = vEd;
            studs(c, r.beta * V, lw, 0.5, r);
            return r;
        }
        // cot1 is one plus the cotangent of the bar angle: 2.0 at 45 degrees, 1.577 at 60 and 1.0
        // at 90.
        const double sa = sinA(c.sauf), cot1 = c.sauf == 0 ? 2.0 : c.sauf == 1 ? 1.577 : 1.0;
        r.Asw = (vEd - vc) * 0.1 * uc / (sa * m.fyd * 0.9 * d / 100 * cot1);
        r.rhow = r.rhowMin = 1.0;
        return r;
    }
}

}  // namespace pexa_eval
