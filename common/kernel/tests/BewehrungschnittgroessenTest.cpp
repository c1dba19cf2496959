// Design forces of two skew reinforcement directions, against hand
// calculations of the equilibrium of bars and struts.
#include "kernel/Bewehrungschnittgroessen.h"
#include "geometry/Angles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Membrane forces (kN/m) and moments (kNm/m) of an element.
struct Tensor {
    double nxx, nyy, nxy, mxx, myy, mxy;
};

// The tensor given in axes turned by beta (degrees), in the element's axes.
Tensor Gedreht(const Tensor& t, double beta) {
    const double c = std::cos(beta * kPi / 180.0), s = std::sin(beta * kPi / 180.0);
    auto drehe = [&](double xx, double yy, double xy, double& rx, double& ry, double& rxy) {
        rx = c * c * xx - 2 * c * s * xy + s * s * yy;
        ry = s * s * xx + 2 * c * s * xy + c * c * yy;
        rxy = c * s * (xx - yy) + (c * c - s * s) * xy;
    };
    Tensor r{};
    drehe(t.nxx, t.nyy, t.nxy, r.nxx, r.nyy, r.nxy);
    drehe(t.mxx, t.myy, t.mxy, r.mxx, r.myy, r.mxy);
    return r;
}

struct Ergebnis {
    int code;
    double kraefte[3];
    double momente[3];
};

// Principal values by Mohr's circle, the first along the returned direction.
void Haupt(double xx, double yy, double xy, double* werte, double& grad) {
    const double phi = 0.5 * std::atan2(2 * xy, xx - yy);
    const double r = std::hypot((xx - yy) / 2, xy);
    werte[0] = (xx + yy) / 2 + r;
    werte[1] = (xx + yy) / 2 - r;
    grad = phi * 180.0 / kPi;
}

Ergebnis Rechne(const Tensor& t, double xsi, double eta, double d = 0.2) {
    double m12[2], n12[2], delta[2];
    Haupt(t.mxx, t.myy, t.mxy, m12, delta[0]);
    Haupt(t.nxx, t.nyy, t.nxy, n12, delta[1]);
    const double alpha[2] = {xsi, eta};
    Ergebnis e{};
    e.code = Bewehrungschnittgroessen(d, 16, m12, delta, n12, alpha, e.kraefte, e.momente);
    return e;
}

}  // namespace

TEST(Bewehrungschnittgroessen, RefusesThinPlatesAndBadDirections) {
    struct Case {
        double d, xsi, eta, n1;
        int code;
    };
    const Case cases[] = {
        {0.07, 0, 90, 100, kBsgDickeZuKlein},
        {0.0701, 0, 90, 100, kBsgBerechnet},
        {0.2, 180, 90, 100, kBsgXsiUngueltig},
        {0.2, -180, 90, 100, kBsgXsiUngueltig},
        {0.2, 0, 180, 100, kBsgEtaUngueltig},
        {0.2, 45, 45, 100, kBsgEtaUngueltig},
        {0.2, -30, 150, 100, kBsgEtaUngueltig},  // -30 degrees is 150 degrees
        {0.2, 0, 90, 0, kBsgKeineSchnittgroessen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d << " " << c.xsi << " " << c.eta << " " << c.n1);
        const double m12[2] = {0, 0}, n12[2] = {c.n1, 0}, alpha[2] = {c.xsi, c.eta};
        double delta[2] = {0, 0};
        double kraefte[3] = {9, 9, 9}, momente[3] = {9, 9, 9};
        EXPECT_EQ(Bewehrungschnittgroessen(c.d, 16, m12, delta, n12, alpha, kraefte, momente), c.code);
        if (c.code != kBsgBerechnet) {
            for (int i = 0; i < 3; ++i) EXPECT_EQ(kraefte[i] + momente[i], 0.0);
        }
    }
}

TEST(Bewehrungschnittgroessen, DirectionsComeBackInRadiansBetween0And180Degrees) {
    const double m12[2] = {10, 0}, n12[2] = {0, 0}, alpha[2] = {-30, 60};
    double delta[2] = {-30, 200};
    double kraefte[3], momente[3];
    ASSERT_EQ(Bewehrungschnittgroessen(0.2, 16, m12, delta, n12, alpha, kraefte, momente), kBsgBerechnet);
    EXPECT_NEAR(delta[0], 150 * kPi / 180, 1e-12);
    EXPECT_NEAR(delta[1], 20 * kPi / 180, 1e-12);
}

// Membrane forces: for orthogonal bars the classical rule n_x + |n_xy|,
// n_y + |n_xy| (Baumann; Leonhardt, Vorlesungen über Massivbau 2, strut at 45
// degrees to the bars) while both stay in tension; for skew bars the
// equilibrium of the three force directions worked out by hand. A layer
// direction that coincides with a bar is taken 0.001 rad off, so the forces
// hold to 0.3 %.
TEST(Bewehrungschnittgroessen, SplitsMembraneForcesByTheStrutEquilibrium) {
    struct Case {
        const char* was;
        Tensor t;
        double xsi, eta;
        double nXsi, nEta;
    };
    const Case cases[] = {
        {"nxy > 0", {100, 40, 30, 0, 0, 0}, 0, 90, 130, 70},
        {"nxy < 0", {100, 40, -30, 0, 0, 0}, 0, 90, 130, 70},
        {"pure shear", {0, 0, 50, 0, 0, 0}, 0, 90, 50, 50},
        {"nx alone", {100, 0, 0, 0, 0, 0}, 0, 90, 100, 0},
        // Tension across xsi belongs to eta, however small nxx is.
        {"ny alone", {0, 100, 0, 0, 0, 0}, 0, 90, 0, 100},
        {"ny and a little nx", {1e-6, 100, 0, 0, 0, 0}, 0, 90, 0, 100},
        // Bars at 0 and 60 degrees, tension n along y, strut C along 30
        // degrees: xy: eta sin60 cos60 + C sin30 cos30 = 0, so C = -eta;
        // y: eta sin²60 + C sin²30 = n, so eta = 2n; x: xsi + eta cos²60 +
        // C cos²30 = 0, so xsi = n.
        {"skew, ny alone", {0, 100, 0, 0, 0, 0}, 0, 60, 100, 200},
        {"bars and forces turned by 30", Gedreht({100, 40, 30, 0, 0, 0}, 30), 30, 120, 130, 70},
        {"bars and forces turned by 165", Gedreht({100, 40, -30, 0, 0, 0}, 165), 165, -105, 130, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.was);
        const Ergebnis e = Rechne(c.t, c.xsi, c.eta);
        ASSERT_EQ(e.code, kBsgBerechnet);
        const double tol = 0.003 * std::max(std::fabs(c.nXsi), std::fabs(c.nEta));
        EXPECT_NEAR(e.kraefte[0], c.nXsi, tol);
        EXPECT_NEAR(e.kraefte[1], c.nEta, tol);
        // Without moments both design moments are replaced by 1 kNm/m.
        EXPECT_EQ(e.momente[0], 1.0);
        EXPECT_EQ(e.momente[1], 1.0);
    }
}

// Plate moments with the elastic stress distribution over 16 layers: mxx
// alone is carried by xsi as a moment (tension and compression halves,
// 1.5 m/d each, at the lever arm 2d/3), to 0.3 % for the 0.001 rad offset of
// the coinciding directions and for the lever arm of a layer, which is the
// mean of the force positions of its three components; pure twisting gives both directions the tensile
// forces of both faces, 2 x 1.5 |mxy| / d, and no moment (its nominal 1.0).
TEST(Bewehrungschnittgroessen, CarriesPlateMomentsLayerByLayer) {
    const double d = 0.2;
    struct Case {
        const char* was;
        Tensor t;
        double xsi, eta;
        double nXsi, mXsi, nEta, mEta;
        double tolN, tolM;
    };
    const Case cases[] = {
        {"mxx", {0, 0, 0, 50, 0, 0}, 0, 90, 0, 50, 0, 0, 1, 0.15},
        {"myy", {0, 0, 0, 0, -30, 0}, 0, 90, 0, 0, 0, -30, 1, 0.1},
        {"mxx turned with the bars", Gedreht({0, 0, 0, 50, 0, 0}, 60), 60, 150, 0, 50, 0, 0, 1, 0.15},
        {"mxy", {0, 0, 0, 0, 0, 20}, 0, 90, 3 * 20 / d, 1.0, 3 * 20 / d, 1.0, 0.5, 1e-9},
        {"mxy < 0", {0, 0, 0, 0, 0, -20}, 0, 90, 3 * 20 / d, 1.0, 3 * 20 / d, 1.0, 0.5, 1e-9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.was);
        const Ergebnis e = Rechne(c.t, c.xsi, c.eta, d);
        ASSERT_EQ(e.code, kBsgBerechnet);
        EXPECT_NEAR(e.kraefte[0], c.nXsi, c.tolN);
        EXPECT_NEAR(e.kraefte[1], c.nEta, c.tolN);
        EXPECT_NEAR(e.momente[0], c.mXsi, c.tolM);
        EXPECT_NEAR(e.momente[1], c.mEta, c.tolM);
    }
}

// Compression along 45 degrees between orthogonal bars: the layers have no
// tensile principal force at all (F1 = 0), and the strut takes everything.
TEST(Bewehrungschnittgroessen, LayersWithoutTensionGiveTheirForceToTheStrut) {
    const double m12[2] = {0, 0}, n12[2] = {0, -100}, alpha[2] = {0, 90};
    double delta[2] = {0, 45};
    double kraefte[3], momente[3];
    ASSERT_EQ(Bewehrungschnittgroessen(0.2, 16, m12, delta, n12, alpha, kraefte, momente), kBsgBerechnet);
    for (double k : kraefte) EXPECT_TRUE(std::isfinite(k));
    EXPECT_NEAR(kraefte[0], 0.0, 1e-6);
    EXPECT_NEAR(kraefte[1], 0.0, 1e-6);
    EXPECT_NEAR(kraefte[2], -100.0, 1e-6);
}
