// The plate of three-sided landings (Lévy's single series) against a
// published table and an independent solution, and the landing's corner
// moments under symmetric loads.
#include "stovcalc/Plate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CalcPositions.h"
#include "stovcalc/StovCalc.h"

using stovcalc::Plate;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Dense Gaussian elimination with partial pivoting.
std::vector<double> solveDense(std::vector<std::vector<double>> a, std::vector<double> r) {
    const std::size_t n = r.size();
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t best = k;
        for (std::size_t i = k + 1; i < n; ++i)
            if (std::fabs(a[i][k]) > std::fabs(a[best][k])) best = i;
        std::swap(a[k], a[best]);
        std::swap(r[k], r[best]);
        for (std::size_t i = k + 1; i < n; ++i) {
            const double f = a[i][k] / a[k][k];
            if (f == 0.0) continue;
            for (std::size_t j = k; j < n; ++j) a[i][j] -= f * a[k][j];
            r[i] -= f * r[k];
        }
    }
    std::vector<double> x(n);
    for (std::size_t k = n; k-- > 0;) {
        double s = r[k];
        for (std::size_t j = k + 1; j < n; ++j) s -= a[k][j] * x[j];
        x[k] = s / a[k][k];
    }
    return x;
}

using Matrix = std::vector<std::vector<double>>;

Matrix multiply(const Matrix& a, const Matrix& b) {
    const std::size_t n = a.size();
    Matrix c(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = 0; k < n; ++k)
            if (a[i][k] != 0.0)
                for (std::size_t j = 0; j < n; ++j) c[i][j] += a[i][k] * b[k][j];
    return c;
}

// An independent solution of the same plate: per harmonic sin(α x) the
// ordinary differential equation f'''' - 2α² f'' + α⁴ f = p_m (D = 1) in y,
// with f = f'' = 0 at the supported edge y = 0 and M_y = 0,
// f''' - (2 - ν) α² f' = -r_m at the free edge y = b, solved by Chebyshev
// collocation (Trefethen, Spectral Methods in MATLAB, ch. 6 and 14) on
// N + 1 points; the point y = b/2 is a node for even N.
struct Reference {
    double w = 0, mx = 0, my = 0;
};

struct ChebyshevPlate {
    double a, b, nu;
    int harmonics, n;
    double p = 0.0;                 // uniform load
    double r = 0.0, x0 = 0, x1 = 0; // edge load along the free edge

    // Values at x for the nodes y = b (node 0) and y = b/2 (node n/2).
    void At(double x, Reference& edge, Reference& middle) const {
        std::vector<double> t(n + 1);
        for (int j = 0; j <= n; ++j) t[j] = std::cos(kPi * j / n);
        Matrix d(n + 1, std::vector<double>(n + 1, 0.0));
        for (int i = 0; i <= n; ++i) {
            const double ci = (i == 0 || i == n ? 2.0 : 1.0) * (i % 2 ? -1.0 : 1.0);
            double sum = 0.0;
            for (int j = 0; j <= n; ++j) {
                if (i == j) continue;
                const double cj = (j == 0 || j == n ? 2.0 : 1.0) * (j % 2 ? -1.0 : 1.0);
                d[i][j] = ci / cj / (t[i] - t[j]) * (2.0 / b);  // y = b (t + 1) / 2
                sum += d[i][j];
            }
            d[i][i] = -sum;
        }
        const Matrix d2 = multiply(d, d), d3 = multiply(d2, d), d4 = multiply(d3, d);
        for (int m = 1; m <= harmonics; ++m) {
            const double alpha = m * kPi / a, a2 = alpha * alpha;
            const double pm = (m % 2 == 1) ? 4.0 * p / (m * kPi) : 0.0;
            const double rm = 2.0 * r / (m * kPi) * (std::cos(alpha * x0) - std::cos(alpha * x1));
            if (pm == 0.0 && rm == 0.0) continue;
            Matrix k(n + 1, std::vector<double>(n + 1));
            std::vector<double> rhs(n + 1, pm);
            for (int i = 0; i <= n; ++i)
                for (int j = 0; j <= n; ++j) k[i][j] = d4[i][j] - 2.0 * a2 * d2[i][j] + (i == j ? a2 * a2 : 0.0);
            for (int j = 0; j <= n; ++j) {
                k[0][j] = d2[0][j] - (j == 0 ? nu * a2 : 0.0);         // M_y = 0 at y = b
                k[1][j] = d3[0][j] - (2.0 - nu) * a2 * d[0][j];         // edge load at y = b
                k[n][j] = j == n ? 1.0 : 0.0;                           // w = 0 at y = 0
                k[n - 1][j] = d2[n][j];                                 // M_y = 0 at y = 0
            }
            rhs[0] = 0.0;
            rhs[1] = -rm;
            rhs[n] = 0.0;
            rhs[n - 1] = 0.0;
            const std::vector<double> f = solveDense(k, rhs);
            const double s = std::sin(alpha * x);
            auto add = [&](int node, Reference& v) {
                double f2 = 0.0;
                for (int j = 0; j <= n; ++j) f2 += d2[node][j] * f[j];
                v.w += f[node] * s;
                v.mx += (a2 * f[node] - nu * f2) * s;
                v.my += (nu * a2 * f[node] - f2) * s;
            };
            add(0, edge);
            add(n / 2, middle);
        }
    }
};

}  // namespace

// Simply supported on all four edges under a uniform load q, ν = 0.3:
// Timoshenko and Woinowsky-Krieger, Theory of Plates and Shells, 2nd ed.,
// Table 8: w = α q a⁴/D, M_x = β1 q a², M_y = β2 q a² at the centre (a the
// shorter side, along x). The table gives three significant digits.
TEST(Plate, SimplySupportedPlateAgreesWithTimoshenkoTable8) {
    struct Row {
        double ratio, alpha, beta1, beta2;
    };
    const Row rows[] = {{1.0, 0.00406, 0.0479, 0.0479}, {1.5, 0.00772, 0.0812, 0.0498}, {2.0, 0.01013, 0.1017, 0.0464}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ratio);
        const double a = 1.0, b = row.ratio;
        Plate plate(a, b, 0.3, Plate::FarEdge::SimplySupported);
        plate.AddUniform(1.0);
        const Plate::Values v = plate.At(a / 2, b / 2);
        EXPECT_NEAR(v.w, row.alpha, 0.000006);
        EXPECT_NEAR(v.mx, row.beta1, 0.00006);
        EXPECT_NEAR(v.my, row.beta2, 0.00006);
    }
}

// The free edge: the series against the collocation solution at two aspect
// ratios of landings, under the landing's uniform load alone and with a
// flight's line load along part of the free edge; same number of harmonics,
// relative tolerance 1e-6 (the collocation converges spectrally).
TEST(Plate, FreeEdgeAgreesWithAnIndependentSolution) {
    struct Case {
        const char* what;
        double a, b, p, r, x0, x1;
    };
    const Case cases[] = {
        {"b/a = 0.5, uniform", 2.8, 1.4, 7.5, 0.0, 0.0, 0.0},
        {"b/a = 0.5, with a flight", 2.8, 1.4, 7.5, 18.0, 0.1, 1.3},
        {"b/a = 1.0, uniform", 2.0, 2.0, 6.0, 0.0, 0.0, 0.0},
        {"b/a = 1.0, with a flight", 2.0, 2.0, 6.0, 12.0, 0.9, 2.0},
    };
    constexpr int kHarmonics = 15;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Plate plate(c.a, c.b, 0.2, Plate::FarEdge::Free, kHarmonics);
        plate.AddUniform(c.p);
        plate.AddEdgeLoad(c.x0, c.x1, c.r);
        const ChebyshevPlate reference{c.a, c.b, 0.2, kHarmonics, 48, c.p, c.r, c.x0, c.x1};
        for (double x : {c.a / 2, c.a / 5}) {
            Reference edge, middle;
            reference.At(x, edge, middle);
            const Plate::Values e = plate.At(x, c.b), m = plate.At(x, c.b / 2);
            const double scale = std::fabs(edge.mx);
            EXPECT_NEAR(e.w, edge.w, 1e-6 * std::fabs(edge.w));
            EXPECT_NEAR(e.mx, edge.mx, 1e-6 * scale);
            EXPECT_NEAR(e.my, 0.0, 1e-6 * scale);  // the free edge carries no M_y
            EXPECT_NEAR(m.w, middle.w, 1e-6 * std::fabs(middle.w));
            EXPECT_NEAR(m.mx, middle.mx, 1e-6 * scale);
            EXPECT_NEAR(m.my, middle.my, 1e-6 * scale);
        }
    }
}

// Symmetric loads give equal twisting moments at the two supported corners,
// in the plate and in the landing's results; the flight on one side only
// makes them differ.
TEST(Plate, SymmetricLoadsGiveEqualCornerMoments) {
    Plate plate(2.8, 1.6, 0.2);
    plate.AddUniform(6.5);
    plate.AddEdgeLoad(0.1, 1.35, 20.0);
    plate.AddEdgeLoad(1.45, 2.7, 20.0);
    EXPECT_NEAR(std::fabs(plate.At(0.0, 0.0).mxy), std::fabs(plate.At(2.8, 0.0).mxy), 1e-9);
    EXPECT_GT(std::fabs(plate.At(0.0, 0.0).mxy), 0.1);

    using namespace stovcalc;
    Position p = calctest::TwoFlights();
    Landing l = calctest::MakeLanding("P1");
    l.lagerungsart = 1;
    l.left = {EndLoadKind::Given, 9.5, 5.1, 0, 0};
    l.right = l.left;
    p.landings = {l};
    StovResult r = Calculate(p);
    ASSERT_FALSE(r.abbruch) << r.message;
    const LandingResult& symmetric = r.landings.at(0);
    ASSERT_EQ(symmetric.places.size(), 5u);
    EXPECT_EQ(symmetric.places[3].key, "m1_drill");
    EXPECT_EQ(symmetric.places[4].key, "m2_drill");
    EXPECT_NEAR(symmetric.places[3].mG, symmetric.places[4].mG, 1e-9);
    EXPECT_NEAR(symmetric.places[3].mQ, symmetric.places[4].mQ, 1e-9);
    EXPECT_NEAR(symmetric.places[3].bending.as1, symmetric.places[4].bending.as1, 1e-9);

    p.landings[0].right = {};
    r = Calculate(p);
    ASSERT_FALSE(r.abbruch) << r.message;
    EXPECT_GT(r.landings[0].places[3].mG, r.landings[0].places[4].mG + 0.1);
}
