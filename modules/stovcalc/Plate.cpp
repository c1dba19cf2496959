/*
 * Evaluates a bending plate as a sum of sine harmonics in x, each solved on its own for its course
 * in y. Loads add up in sine coefficients per harmonic, and a load call that changes them solves
 * the edge conditions again, so points can be evaluated after any load call. Evaluation only sums
 * the stored coefficients. Derivatives are kept divided by powers of α, so that high and low
 * harmonics give equations of similar size; the powers return when moments and forces are formed.
 */
#include "stovcalc/Plate.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace stovcalc {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The four basis functions and their first three derivatives, each
// derivative divided by α^k, at t = αy, s = α(b - y).
struct Basis {
    double g[4][4];  // g[k][i]: k-th derivative of function i
    Basis(double t, double s) {
        const double e1 = std::exp(-t), e2 = std::exp(-s);
        // s falls by as much as t rises, so e2 is its own derivative in every row, and s * e2
        // gives -(1 - s) * e2 where t * e1 gives (1 - t) * e1.
        const double v[4][4] = {{e1, t * e1, e2, s * e2},
                                {-e1, (1.0 - t) * e1, e2, -(1.0 - s) * e2},
                                {e1, (t - 2.0) * e1, e2, (s - 2.0) * e2},
                                {-e1, (3.0 - t) * e1, e2, -(3.0 - s) * e2}};
        std::copy(&v[0][0], &v[0][0] + 16, &g[0][0]);
    }
};

// Gaussian elimination with partial pivoting of a 4 x 4 system; false when singular.
bool solve4(double a[4][4], double r[4], double x[4]) {
    // Rows are swapped only in this index list; the elimination overwrites a and r, and x comes
    // out in column order.
    int p[4] = {0, 1, 2, 3};
    for (int k = 0; k < 4; ++k) {
        int best = k;
        for (int i = k + 1; i < 4; ++i)
            if (std::fabs(a[p[i]][k]) > std::fabs(a[p[best]][k])) best = i;
        std::swap(p[k], p[best]);
        const double piv = a[p[k]][k];
        if (std::fabs(piv) < 1e-300) return false;
        for (int i = k + 1; i < 4; ++i) {
            const double f = a[p[i]][k] / piv;
            for (int j = k; j < 4; ++j) a[p[i]][j] -= f * a[p[k]][j];
            r[p[i]] -= f * r[p[k]];
        }
    }
    for (int k = 3; k >= 0; --k) {
        double s = r[p[k]];
        for (int j = k + 1; j < 4; ++j) s -= a[p[k]][j] * x[j];
        x[k] = s / a[p[k]][k];
    }
    return true;
}

}  // namespace

Plate::Plate(double a_m, double b_m, double nu, FarEdge farEdge, int harmonics)
    : m_a(a_m), m_b(b_m), m_nu(nu), m_far(farEdge), m_pm(static_cast<std::size_t>(std::max(harmonics, 1)), 0.0),
      m_rm(m_pm.size(), 0.0), m_h(m_pm.size()) {
    solve();
}

void Plate::AddUniform(double p) {
    // (2/a) ∫ p sin(αx) dx = 4 p / (m π) for odd m.
    for (std::size_t i = 0; i < m_pm.size(); ++i) {
        const int m = static_cast<int>(i) + 1;
        // Even m get nothing because their half waves cancel: p = 5 adds 6.37 for m = 1, 0 for m =
        // 2 and 2.12 for m = 3.
        if (m % 2 == 1) m_pm[i] += 4.0 * p / (m * kPi);
    }
    solve();
}

void Plate::AddEdgeLoad(double x0, double x1, double r) {
    x0 = std::clamp(x0, 0.0, m_a);
    x1 = std::clamp(x1, 0.0, m_a);
    // After the clamping a load wholly beyond the plate has zero length and is dropped here; with
    // a supported far edge every edge load is ignored.
    if (x1 <= x0 || r == 0.0 || m_far != FarEdge::Free) return;
    for (std::size_t i = 0; i < m_rm.size(); ++i) {
        const int m = static_cast<int>(i) + 1;
        const double alpha = m * kPi / m_a;
        m_rm[i] += 2.0 * r / (m * kPi) * (std::cos(alpha * x0) - std::cos(alpha * x1));
    }
    solve();
}

void Plate::solve() {
    if (m_a <= 0.0 || m_b <= 0.0) return;
    const double nu = m_nu;
    for (std::size_t i = 0; i < m_h.size(); ++i) {
        Harmonic& h = m_h[i];
        const int m = static_cast<int>(i) + 1;
        h.alpha = m * kPi / m_a;
        const double a4 = std::pow(h.alpha, 4);
        h.load = m_pm[i] / a4;
        std::fill(h.c, h.c + 4, 0.0);
        if (m_pm[i] == 0.0 && m_rm[i] == 0.0) continue;
        // Exponentials that decay from either edge stay within 1: for m = 250 and a = b, αb is
        // about 785, where cosh would overflow a double but e^{-785} just becomes 0.
        const Basis at0(0.0, h.alpha * m_b), atB(h.alpha * m_b, 0.0);
        double a[4][4], r[4];
        for (int j = 0; j < 4; ++j) {
            a[0][j] = at0.g[0][j];  // w = 0 at y = 0
            a[1][j] = at0.g[2][j];  // M_y = 0 at y = 0 (w_xx vanishes there)
        }
        // The particular part is constant in y, so it enters only the conditions that contain w
        // itself, moved to the right-hand side.
        r[0] = -h.load;
        r[1] = 0.0;
        if (m_far == FarEdge::Free) {
            for (int j = 0; j < 4; ++j) {
                a[2][j] = atB.g[2][j] - nu * atB.g[0][j];                // M_y = 0
                a[3][j] = atB.g[3][j] - (2.0 - nu) * atB.g[1][j];        // V_y = edge load
            }
            r[2] = nu * h.load;
            // Row 3 is V_y divided by -α³, and a4 / α is that α³.
            r[3] = -m_rm[i] / (a4 / h.alpha);
        } else {
            for (int j = 0; j < 4; ++j) {
                a[2][j] = atB.g[0][j];
                a[3][j] = atB.g[2][j];
            }
            r[2] = -h.load;
            r[3] = 0.0;
        }
        double c[4] = {};
        if (solve4(a, r, c)) std::copy(c, c + 4, h.c);
    }
}

// Expects 0 <= y <= b, where neither exponential exceeds 1; outside that range one of them grows
// with m. A plate without positive sides yields zeros.
Plate::Values Plate::At(double x, double y) const {
    Values v;
    if (m_a <= 0.0 || m_b <= 0.0) return v;
    const double nu = m_nu;
    const double t1 = kPi * y / m_a, s1 = kPi * (m_b - y) / m_a;
    const double e1 = std::exp(-t1), e2 = std::exp(-s1);
    const double th = kPi * x / m_a;
    const double c1 = std::cos(th), s1n = std::sin(th);
    double sn = 0.0, cs = 1.0;  // sin and cos of m θ, by rotation
    double p1 = 1.0, p2 = 1.0;  // e^{-m t1}, e^{-m s1}
    for (std::size_t i = 0; i < m_h.size(); ++i) {
        const double snNew = sn * c1 + cs * s1n;
        cs = cs * c1 - sn * s1n;
        sn = snNew;
        p1 *= e1;
        p2 *= e2;
        const Harmonic& h = m_h[i];
        // The skip has to follow the updates above, since the next harmonic is built from them;
        // under a uniform load alone it passes over every even m.
        if (h.load == 0.0 && h.c[0] == 0.0 && h.c[1] == 0.0 && h.c[2] == 0.0 && h.c[3] == 0.0) continue;
        const double m = static_cast<double>(i + 1);
        const double t = m * t1, s = m * s1;
        const double f0 = h.load + h.c[0] * p1 + h.c[1] * t * p1 + h.c[2] * p2 + h.c[3] * s * p2;
        const double f1 = -h.c[0] * p1 + h.c[1] * (1.0 - t) * p1 + h.c[2] * p2 - h.c[3] * (1.0 - s) * p2;
        const double f2 = h.c[0] * p1 + h.c[1] * (t - 2.0) * p1 + h.c[2] * p2 + h.c[3] * (s - 2.0) * p2;
        const double f3 = -h.c[0] * p1 + h.c[1] * (3.0 - t) * p1 + h.c[2] * p2 - h.c[3] * (3.0 - s) * p2;
        const double a = h.alpha, a2 = a * a, a3 = a2 * a;
        v.w += f0 * sn;
        v.mx += a2 * (f0 - nu * f2) * sn;
        v.my += a2 * (nu * f0 - f2) * sn;
        v.mxy += -(1.0 - nu) * a2 * f1 * cs;
        v.qx += a3 * (f0 - f2) * cs;
        v.qy += -a3 * (f3 - f1) * sn;
        v.vx += a3 * (f0 - (2.0 - nu) * f2) * cs;
        v.vy += -a3 * (f3 - (2.0 - nu) * f1) * sn;
    }
    return v;
}

}  // namespace stovcalc
