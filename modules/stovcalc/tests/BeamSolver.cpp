#include "BeamSolver.h"

#include <cmath>
#include <limits>

namespace beamtest {

Solution Solve(double l, double etaStart, double etaEnd, const std::vector<Load>& loads, int steps) {
    const int n = steps;
    const double dx = l / n;
    std::vector<double> x(n + 1), q(n, 0.0);
    for (int k = 0; k <= n; ++k) x[k] = k * dx;
    // The distributed load per cell, sampled at its middle.
    for (int k = 0; k < n; ++k) {
        const double xm = (k + 0.5) * dx;
        for (const Load& p : loads)
            if (p.x1 > p.x0 && xm > p.x0 && xm < p.x1) q[k] += p.value;
    }
    // Reaction of the simple beam from the moments about the far end.
    double total = 0.0, aboutEnd = 0.0;
    for (int k = 0; k < n; ++k) {
        total += q[k] * dx;
        aboutEnd += q[k] * dx * (l - (k + 0.5) * dx);
    }
    for (const Load& p : loads)
        if (p.x1 <= p.x0) {
            total += p.value;
            aboutEnd += p.value * (l - p.x0);
        }
    const double a0 = aboutEnd / l;

    // M0 = A0 x - ∫∫ q - Σ P (x - ξ): the double integral cell by cell.
    std::vector<double> m0(n + 1, 0.0);
    double s1 = 0.0, s2 = 0.0;
    for (int k = 0; k < n; ++k) {
        s2 += s1 * dx + q[k] * dx * dx / 2.0;
        s1 += q[k] * dx;
        double mp = 0.0;
        for (const Load& p : loads)
            if (p.x1 <= p.x0 && p.x0 < x[k + 1]) mp += p.value * (x[k + 1] - p.x0);
        m0[k + 1] = a0 * x[k + 1] - s2 - mp;
    }

    // End rotations (times EI) of a moment line on the simple beam:
    // θ_A = 1/l ∫ M (l - ξ) dξ, θ_B = θ_A - ∫ M dξ (trapezoidal rule).
    auto rotations = [&](const std::vector<double>& m, double& ra, double& rb) {
        double first = 0.0, area = 0.0;
        for (int k = 0; k < n; ++k) {
            area += (m[k] + m[k + 1]) / 2.0 * dx;
            first += (m[k] * (l - x[k]) + m[k + 1] * (l - x[k + 1])) / 2.0 * dx;
        }
        ra = first / l;
        rb = ra - area;
    };
    std::vector<double> unitA(n + 1), unitB(n + 1);
    for (int k = 0; k <= n; ++k) {
        unitA[k] = 1.0 - x[k] / l;
        unitB[k] = x[k] / l;
    }
    double a0r, b0r, a1, b1, a2, b2;
    rotations(m0, a0r, b0r);
    rotations(unitA, a1, b1);
    rotations(unitB, a2, b2);

    // Spring conditions: -M_A = c_A θ_A, M_B = c_B θ_B (sagging end moments).
    auto flex = [l](double eta) { return eta <= 0.0 ? std::numeric_limits<double>::infinity() : l / 2.0 * (1.0 - eta) / eta; };
    const double fa = flex(etaStart), fb = flex(etaEnd);
    double ma = 0.0, mb = 0.0;
    if (std::isinf(fa) && std::isinf(fb)) {
    } else if (std::isinf(fa)) {
        mb = -b0r / (b2 - fb);
    } else if (std::isinf(fb)) {
        ma = -a0r / (a1 + fa);
    } else {
        const double m11 = a1 + fa, m12 = a2, m21 = b1, m22 = b2 - fb;
        const double det = m11 * m22 - m12 * m21;
        ma = (-a0r * m22 + b0r * m12) / det;
        mb = (-b0r * m11 + a0r * m21) / det;
    }

    Solution s;
    s.momentStart = ma;
    s.momentEnd = mb;
    s.reactionStart = a0 + (mb - ma) / l;
    s.reactionEnd = total - s.reactionStart;
    s.x = x;
    s.m.resize(n + 1);
    s.maxMoment = -1e300;
    for (int k = 0; k <= n; ++k) {
        s.m[k] = m0[k] + ma * unitA[k] + mb * unitB[k];
        if (s.m[k] > s.maxMoment) {
            s.maxMoment = s.m[k];
            s.maxAt = x[k];
        }
    }
    return s;
}

}  // namespace beamtest
