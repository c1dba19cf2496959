#include "kernel/QuerWerte.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "geometry/Angles.h"
#include "kernel/Umriss.h"

namespace {

QuerWerteRec Werte(int qtyp, const double* werte, int anzahlWerte, int nausp = 0, const int* typ = nullptr,
                   const double* aw = nullptr) {
    double y[kUmrissMaxPunkte], z[kUmrissMaxPunkte], hy[100], hz[100];
    int n = 0, zusatz = 0, anz[5] = {};
    QuerUmriss(qtyp, 0, anzahlWerte, werte, nausp, typ, aw, y, z, n, zusatz, anz, hy, hz, 1, 0, 0);
    QuerWerteRec rec;
    QuerWerte(rec, n, y, z, nausp, anz, hy, hz);
    return rec;
}

}  // namespace

TEST(QuerWerte, SectionValuesMatchClosedForms) {
    // Rectangle 30 x 60 with a rectangular hole 10 x 10 centred at (0, -30).
    const double rechteck[3] = {30, 60, 0};
    const int typ[1] = {1};
    const double loch[20] = {0, -30, 10, 10};
    QuerWerteRec r = Werte(1, rechteck, 3, 1, typ, loch);
    EXPECT_NEAR(r.a, 1700, 1e-9);
    EXPECT_NEAR(r.ys, 0, 1e-9);
    EXPECT_NEAR(r.zs, -30, 1e-9);
    EXPECT_NEAR(r.iy, 30 * std::pow(60, 3) / 12 - std::pow(10, 4) / 12, 1e-6);
    EXPECT_NEAR(r.iz, 60 * std::pow(30, 3) / 12 - std::pow(10, 4) / 12, 1e-6);
    EXPECT_NEAR(r.u, 180, 1e-9);
    EXPECT_NEAR(r.uausp, 40, 1e-9);
    EXPECT_NEAR(r.ymin, -15, 1e-12);
    EXPECT_NEAR(r.ymax, 15, 1e-12);
    EXPECT_NEAR(r.zmin, -60, 1e-12);
    EXPECT_NEAR(r.zmax, 0, 1e-12);

    // T-beam: web 30 x 60, flange 100 x 20 below it; Steiner's theorem.
    const double tb[13] = {20, 0, 60, 35, 0, 0, 30, 0, 0, 35, 0, 20, 0};
    r = Werte(2, tb, 13);
    const double aSteg = 30 * 60, aGurt = 100 * 20, a = aSteg + aGurt;
    const double zs = (aSteg * -30 + aGurt * -70) / a;
    EXPECT_NEAR(r.a, a, 1e-9);
    EXPECT_NEAR(r.zs, zs, 1e-9);
    EXPECT_NEAR(r.ys, 0, 1e-9);
    EXPECT_NEAR(r.iy,
                30 * std::pow(60, 3) / 12 + aSteg * std::pow(-30 - zs, 2) + 100 * std::pow(20, 3) / 12 +
                    aGurt * std::pow(-70 - zs, 2),
                1e-6);
    EXPECT_NEAR(r.iz, 60 * std::pow(30, 3) / 12 + 20 * std::pow(100, 3) / 12, 1e-6);
    EXPECT_NEAR(r.u, 60 + 35 + 20 + 100 + 20 + 35 + 60 + 30, 1e-9);

    // Circle of diameter 40: the regular 20-gon of radius R = 20,
    // A = n R² sin(2 pi/n) / 2, I = n R⁴ sin(2 pi/n) (2 + cos(2 pi/n)) / 24.
    const double kreis[1] = {40};
    r = Werte(3, kreis, 1);
    const double alpha = 2 * kPi / 20;
    EXPECT_NEAR(r.a, 20 * 400 * std::sin(alpha) / 2, 1e-9);
    EXPECT_NEAR(r.iy, 20 * std::pow(20, 4) * std::sin(alpha) * (2 + std::cos(alpha)) / 24, 1e-6);
    EXPECT_NEAR(r.iz, r.iy, 1e-6);
    EXPECT_NEAR(r.ys, 0, 1e-9);
    EXPECT_NEAR(r.zs, 0, 1e-9);
    EXPECT_NEAR(r.a, kPi * 400, 0.017 * kPi * 400);  // within 1.7 % of the true circle

    // I-section 60 x 80 with flanges 15 thick and a web 20 wide.
    const double dt[16] = {15, 0, 50, 0, 20, 20, 20, 15, 0, 50, 0, 15, 0, 20, 20, 20};
    r = Werte(5, dt, 16);
    EXPECT_NEAR(r.a, 2 * 60 * 15 + 20 * 50, 1e-9);
    EXPECT_NEAR(r.zs, -40, 1e-9);
    EXPECT_NEAR(r.iy, 60 * std::pow(80, 3) / 12 - 40 * std::pow(50, 3) / 12, 1e-6);
}

TEST(QuerWerte, CircularHoleUsesAllItsPoints) {
    const double rechteck[3] = {60, 60, 0};
    const int typ[1] = {0};
    const double loch[20] = {0, -30, 10};
    const QuerWerteRec r = Werte(1, rechteck, 3, 1, typ, loch);
    const double alpha = 2 * kPi / 20;
    EXPECT_NEAR(r.a, 3600 - 20 * 100 * std::sin(alpha) / 2, 1e-9);
    EXPECT_NEAR(r.uausp, 20 * 2 * 10 * std::sin(kPi / 20), 1e-9);
    EXPECT_NEAR(r.zs, -30, 1e-9);
}

TEST(QuerWerte, CoincidentPointsAreRemovedInPlace) {
    double y[5] = {0, 0, 10, 10, 10.0009}, z[5] = {0, 0.0005, 0, 0.001, 0.001};
    EXPECT_EQ(EntferneDoppelpunkte(3, y, z), 2);
    EXPECT_EQ(y[1], 10);
    double y2[4] = {0, 0, 0, 5}, z2[4] = {0, 0.0006, 0.0012, 0};
    // Each point is compared with its predecessor as given: 0.0006 apart, both go.
    EXPECT_EQ(EntferneDoppelpunkte(4, y2, z2), 2);
    EXPECT_EQ(EntferneDoppelpunkte(0, y2, z2), 0);
    double a = 1, b = 2;
    Tausche(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    const double quelle[4] = {1, 2, 3, 4};
    double ziel[4] = {};
    KopierePunkte(quelle, ziel, 2);
    EXPECT_EQ(ziel[3], 4);
}

// Bars on a line of length d at spacing s: one more than the intervals that
// fit, each allowed the 0.005 cm a spacing typed to two decimals may be
// off. By hand: 4 bars at 17/3 = 5.67 cm need 3 x 5.67 = 17.01 cm, within
// 3 x 0.005 of the 17.00 cm a 25 cm web leaves for 20 mm bars at c = 3 cm
// (25 - 2 x 3 - 2.0); at 5.68 cm they need 17.04 cm, and only 3 fit.
TEST(QuerWerte, BarCountAllowsTheRoundingOfTheSpacing) {
    const struct {
        const char* what;
        double d, s;
        int n;
    } cases[] = {
        {"4 at 17/3 shown as 5.67", 17.0, 5.67, 4},
        {"5.68 misses by more than its rounding", 17.0, 5.68, 3},
        {"T-beam web: 3 x 6.8 = 20.4 <= 20.5", 20.5, 6.8, 4},
        {"20 mm bars touching: 10 x 2.00 = 20", 20.0, 2.0, 11},
        {"web narrowed to 15 cm: 5.5 < 6.8", 5.5, 6.8, 1},
        {"no room beyond one bar", 0.0, 10.0, 1},
        {"one bar missing its room by its rounding", -0.003, 10.0, 1},
        {"no room for a bar", -0.01, 10.0, 0},
        {"count beyond an int", 1e300, 1e-300, INT_MAX},
        {"no spacing", 17.0, 0.0, -1},
        {"length not a number", std::nan(""), 5.0, -1},
        {"spacing infinite", 17.0, HUGE_VAL, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StabAnzahl(c.d, c.s), c.n);
    }
}

TEST(QuerWerte, TrafoKantePlacesBarsAlongTheEdge) {
    struct Case {
        const char* what;
        double y1, z1, y2, z2, c, s;
        int reverse;
        int n;
        double ya, za, ye, ze, dy, dz;
    };
    const Case cases[] = {
        // Edge 100 long, inset and side offset 5, spacing 20: D = 90, 5 bars 22.5 apart.
        {"along y", 0, 0, 100, 0, 5, 20, 0, 5, -5, 5, -95, 5, -22.5, 0},
        {"reversed: same side, other way", 0, 0, 100, 0, 5, 20, 1, 5, -95, 5, -5, 5, 22.5, 0},
        {"along -z", 0, 0, 0, -60, 4, 13, 0, 5, -4, -4, -4, -56, 0, -13},
        {"spacing larger than the line", 0, 0, 10, 0, 2, 50, 0, 1, -2, 2, -8, 2, -6, 0},
        {"no spacing", 0, 0, 100, 0, 5, 0, 0, 0, -5, 5, -95, 5, 0, 0},
        {"degenerate edge", 3, 3, 3, 3.0005, 5, 20, 0, -1, 0, 0, 0, 0, 0, 0},
        // 17.01 cm for the three intervals of 5.67 on 17.00: four bars, 17/3 apart.
        {"spacing within its rounding", 0, 0, 25, 0, 4, 5.67, 0, 4, -4, 4, -21, 4, -17.0 / 3, 0},
        // An edge distance that is no number places nothing (the count was a NaN cast to int).
        {"edge distance not a number", 0, 0, 100, 0, std::nan(""), 20, 0, -1, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double ya = 9, za = 9, ye = 9, ze = 9, dy = 9, dz = 9;
        EXPECT_EQ(TrafoKante(c.y1, c.z1, c.y2, c.z2, ya, za, ye, ze, dy, dz, c.c, c.s, c.reverse), c.n);
        EXPECT_NEAR(ya, c.ya, 1e-12);
        EXPECT_NEAR(za, c.za, 1e-12);
        EXPECT_NEAR(ye, c.ye, 1e-12);
        EXPECT_NEAR(ze, c.ze, 1e-12);
        EXPECT_NEAR(dy, c.dy, 1e-12);
        EXPECT_NEAR(dz, c.dz, 1e-12);
    }
}
