/*
 * Checks the cross-section outline builder against corner points worked out by hand. The tests
 * call either QuerUmriss, which picks the builder by section type, or a single builder directly,
 * and compare the y and z arrays they fill. The expected lists fix the order of the points as well
 * as their place, because holes refer to outline points by number. Sections hang down from z = 0,
 * so most depths are negative. Counts and return values are checked apart from the coordinates.
 */
#include "kernel/Umriss.h"
#include "geometry/Angles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct P {
    double y, z;
};

// Compares only as many points as expected holds, so a caller that cares about the length must
// check the count itself. This lets the circle case list 3 of its 20 points. The trace counts from
// 1, as the hole references do.
void ExpectPoints(const double* y, const double* z, const std::vector<P>& expected) {
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "point " << i + 1);
        EXPECT_NEAR(y[i], expected[i].y, 1e-9);
        EXPECT_NEAR(z[i], expected[i].z, 1e-9);
    }
}

// A T-beam whose two sides differ, so that every value shows in the outline:
// a = w7/2 = 15, h = w1 + w2 + w3 = 80.
const double kPlattenbalken[13] = {50, 10, 20, 30, 10, 5, 30, 5, 10, 30, 10, 20, 0};
// A symmetric I-section 60 wide and 80 high, flanges 15 thick, web 20 wide.
const double kDoppelT[16] = {15, 0, 50, 0, 20, 20, 20, 15, 0, 50, 0, 15, 0, 20, 20, 20};

}  // namespace

// Each row runs one type through QuerUmriss without holes and in mode 0. The last two arguments of
// the call are the row's kappenseite and zwischenpunkte.
TEST(Umriss, EveryTypeBuildsItsCornerPoints) {
    const double rechteck[3] = {30, 60, 0};
    const double kreis[1] = {40};
    // For type 6 the count passed is the number of points, so these eight doubles go in as 4.
    const double polygon[8] = {0, 0, -10, -5, 10, -5, 8, 3};
    const double kappe[16] = {50, 10, 20, 30, 0, 0, 0, 15};
    // The circle has 20 points, so neighbours lie 2 pi / 20 = pi/10 apart. With radius 20 the
    // second point is (-s, c).
    const double s = std::sin(kPi / 10) * 20, c = std::cos(kPi / 10) * 20;
    struct Case {
        const char* what;
        int qtyp;
        const double* werte;
        int anzahlWerte, kappenseite, zwischenpunkte;
        std::vector<P> punkte;
    };
    // The T-beam shows how sides are summed up: on the right y runs 15, 15 + 5 = 20, 20 + 10 = 30,
    // 30 + 30 = 60 while z falls to -20 and then -30. Its subdivided form adds the points at y =
    // -20 and 20 on the bottom edge. In the cap, 35 is the width 50 less 15.
    const Case cases[] = {
        {"rectangle", 1, rechteck, 3, 0, 0, {{-15, 0}, {-15, -60}, {15, -60}, {15, 0}}},
        {"rectangle, subdivided", 1, rechteck, 3, 0, 1, {{-15, 0}, {-15, -60}, {0, -60}, {15, -60}, {15, 0}}},
        {"T-beam",
         2,
         kPlattenbalken,
         13,
         0,
         0,
         {{-15, 0}, {-20, -50}, {-30, -60}, {-60, -60}, {-60, -80}, {60, -80}, {60, -30}, {30, -30}, {20, -20}, {15, 0}}},
        {"T-beam, subdivided",
         2,
         kPlattenbalken,
         13,
         0,
         1,
         {{-15, 0},
          {-20, -50},
          {-30, -60},
          {-60, -60},
          {-60, -80},
          {-20, -80},
          {20, -80},
          {60, -80},
          {60, -30},
          {30, -30},
          {20, -20},
          {15, 0}}},
        // Circle of diameter 40: j = 1 lies at the angle -pi/10, j = 5 at -pi/2.
        {"circle", 3, kreis, 1, 0, 0, {{0, 20}, {-s, c}, {-20 * std::sin(kPi / 5), 20 * std::cos(kPi / 5)}}},
        {"I-section",
         5,
         kDoppelT,
         16,
         0,
         0,
         {{-30, 0},
          {-30, -15},
          {-10, -15},
          {-10, -65},
          {-30, -65},
          {-30, -80},
          {30, -80},
          {30, -65},
          {10, -65},
          {10, -15},
          {30, -15},
          {30, 0}}},
        {"I-section, subdivided",
         5,
         kDoppelT,
         16,
         0,
         1,
         {{-10, 0},
          {-30, 0},
          {-30, -15},
          {-10, -15},
          {-10, -65},
          {-30, -65},
          {-30, -80},
          {-10, -80},
          {10, -80},
          {30, -80},
          {30, -65},
          {10, -65},
          {10, -15},
          {30, -15},
          {30, 0},
          {10, 0}}},
        {"general section", 6, polygon, 4, 0, 0, {{0, 0}, {-10, -5}, {10, -5}, {8, 3}}},
        // Cap: w1 50, w2 10, w3 20, w4 30, w8 15.
        {"cap", 7, kappe, 8, 1, 0, {{0, 0}, {0, 30}, {-10, 30}, {-10, 10}, {35, 10}, {50, 0}}},
        {"cap, mirrored", 7, kappe, 8, 0, 0, {{0, 0}, {-50, 0}, {-35, 10}, {10, 10}, {10, 30}, {0, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double y[kUmrissMaxPunkte] = {}, z[kUmrissMaxPunkte] = {};
        // Starting at -7, a value no outline gives, shows that the call really writes both counts.
        int n = -7, zusatz = -7;
        EXPECT_EQ(QuerUmriss(c.qtyp, 0, c.anzahlWerte, c.werte, 0, nullptr, nullptr, y, z, n, zusatz, nullptr,
                             nullptr, nullptr, 0, c.kappenseite, c.zwischenpunkte),
                  0);
        // The circle row lists only its first three points, so the full count and the quarter
        // point are checked here instead.
        if (c.qtyp == 3) {
            EXPECT_EQ(n, 20);
            EXPECT_NEAR(y[5], -20, 1e-9);  // j = 5, angle -pi/2
            EXPECT_NEAR(z[5], 0, 1e-9);
        } else {
            // Here the list is the whole outline, so its size is the expected count.
            EXPECT_EQ(n, static_cast<int>(c.punkte.size()));
        }
        // None of the rows has a topping thickness above 0, so no extra points may be reported.
        EXPECT_EQ(zusatz, 0);
        ExpectPoints(y, z, c.punkte);
    }
}

// A type without an outline is not an error: the call returns 0 and sets both counts to 0. A hole
// is passed along to show that it is left out when there is no outline to put it in.
TEST(Umriss, BoxSectionAndUndefinedTypesBuildNothing) {
    const double werte[3] = {30, 60, 0};
    const int typ[1] = {1};
    const double aw[20] = {0, -30, 10, 10};
    for (int qtyp : {4, 0, 8, -1}) {
        SCOPED_TRACE(qtyp);
        double y[kUmrissMaxPunkte], z[kUmrissMaxPunkte], hy[100], hz[100];
        // The counts start at 9 so that the reset to 0 is visible, and -3 marks the hole count as
        // untouched.
        int n = 9, zusatz = 9, anz[5] = {-3};
        EXPECT_EQ(QuerUmriss(qtyp, 0, 3, werte, 1, typ, aw, y, z, n, zusatz, anz, hy, hz, 0, 0, 0), 0);
        EXPECT_EQ(n, 0);
        EXPECT_EQ(zusatz, 0);
        EXPECT_EQ(anz[0], -3);  // no holes built
    }
}

TEST(Umriss, ToppingFollowsTheOutlineAboveOneHundredthOfACentimetre) {
    struct Case {
        double d;
        int zwischenpunkte;
        int start, zusatz;
    };
    // A thickness of exactly 0.01 still counts as none, while 0.011 gives a topping. start is the
    // index of the first topping point, equal to the outline's point count (4, or 5 when
    // subdivided), and -1 without a topping.
    const Case cases[] = {{10, 0, 4, 4}, {10, 1, 5, 4}, {0.01, 0, -1, 0}, {0.011, 0, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d << " " << c.zwischenpunkte);
        const double werte[3] = {30, 60, c.d};
        double y[10], z[10];
        int start = 0, n = 0, zusatz = 0;
        UmrissRechteck(0, werte, y, z, start, n, zusatz, c.zwischenpunkte);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(zusatz, c.zusatz);
        // n counts the outline alone; the topping's four points follow it in the same arrays and
        // are counted in zusatz.
        EXPECT_EQ(n, c.zwischenpunkte ? 5 : 4);
        // For d = 10 the topping runs (-15, -60), (-15, -70), (15, -70), (15, -60).
        if (c.zusatz) ExpectPoints(y + n, z + n, {{-15, -60}, {-15, -60 - c.d}, {15, -60 - c.d}, {15, -60}});
    }
    // T-beam and I-section: the topping lies under the bottom corners.
    double y[30], z[30];
    int start = 0, n = 0, zusatz = 0;
    double pb[13];
    std::copy(kPlattenbalken, kPlattenbalken + 13, pb);
    // Entry 12 holds the topping thickness in both value lists. With 8 the lower edge moves from
    // -80 to -88.
    pb[12] = 8;
    UmrissPlattenbalken(0, pb, y, z, start, n, zusatz, 1);
    // The subdivided T-beam has 12 corners, as has the plain I-section below, so both toppings
    // start at index 12.
    EXPECT_EQ(start, 12);
    ExpectPoints(y + 12, z + 12, {{-60, -80}, {-60, -88}, {60, -88}, {60, -80}});
    double dt[16];
    std::copy(kDoppelT, kDoppelT + 16, dt);
    dt[12] = 8;
    UmrissDoppelT(0, dt, y, z, start, n, zusatz, 0);
    EXPECT_EQ(start, 12);
    ExpectPoints(y + 12, z + 12, {{-30, -80}, {-30, -88}, {30, -88}, {30, -80}});
}

TEST(Umriss, HolesRunAgainstTheOutline) {
    const double werte[3] = {30, 60, 0};
    const int typ[4] = {0, 1, 2, 3};
    // Each hole owns 20 values. Polygon kinds store y, z pairs from the front, and entry 18 names
    // the outline point that kind 3 is measured from, counted from 1.
    double aw[4][20] = {};
    aw[0][0] = 0, aw[0][1] = -30, aw[0][2] = 5;                  // circle r 5 at (0, -30)
    aw[1][0] = 0, aw[1][1] = -30, aw[1][2] = 10, aw[1][3] = 6;   // rectangle 10 x 6
    aw[2][0] = 1, aw[2][1] = -2, aw[2][2] = 3, aw[2][3] = -4, aw[2][4] = 5, aw[2][5] = -2;
    aw[3][0] = 2, aw[3][1] = 3, aw[3][2] = 4, aw[3][3] = 3, aw[3][18] = 2;  // relative to point 2
    double y[kUmrissMaxPunkte], z[kUmrissMaxPunkte], hy[100] = {}, hz[100] = {};
    // The point counts are input for kinds 2 and 3. For the circle and the rectangle they are
    // output, so the zeros must turn into 20 and 4.
    int n = 0, zusatz = 0, anz[5] = {0, 0, 3, 2, 0};
    ASSERT_EQ(QuerUmriss(1, 0, 3, werte, 4, typ, &aw[0][0], y, z, n, zusatz, anz, hy, hz, 0, 0, 0), 0);
    EXPECT_EQ(anz[0], 20);
    EXPECT_EQ(anz[1], 4);
    EXPECT_NEAR(hy[0], 0, 1e-12);
    EXPECT_NEAR(hz[0], -25, 1e-12);
    EXPECT_NEAR(hy[5], 5, 1e-12);  // j = 5, angle +pi/2: clockwise
    EXPECT_NEAR(hz[5], -30, 1e-12);
    // Hole i starts at index 20 * i of the output arrays, however few points the holes before it
    // have.
    ExpectPoints(hy + 20, hz + 20, {{5, -27}, {5, -33}, {-5, -33}, {-5, -27}});
    ExpectPoints(hy + 40, hz + 40, {{1, -2}, {3, -4}, {5, -2}});
    // Outline point 2 is (-15, -60).
    ExpectPoints(hy + 60, hz + 60, {{-13, -57}, {-11, -57}});
}

// Five holes, ten polygon points and nine relative points are the limits. The last is lower
// because nine pairs fill entries 0 to 17 and entry 18 is needed for the reference.
TEST(Umriss, HoleCountsAndReferencesOutsideTheirBoundsBuildNothing) {
    const double uy[4] = {-15, -15, 15, 15}, uz[4] = {0, -60, -60, 0};
    struct Case {
        const char* what;
        int nausp, typ, anz;
        double ref;
    };
    const Case cases[] = {
        {"six holes", 6, 2, 3, 0},           {"eleven polygon points", 1, 2, 11, 0},
        {"ten relative points", 1, 3, 10, 1}, {"negative point count", 1, 2, -1, 0},
        {"reference point 0", 1, 3, 2, 0},   {"reference beyond the outline", 1, 3, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int typ[6] = {c.typ, c.typ, c.typ, c.typ, c.typ, c.typ}, anz[6] = {c.anz, c.anz, c.anz, c.anz, c.anz, c.anz};
        double aw[6 * 20] = {};
        aw[18] = c.ref;
        double hy[120] = {}, hz[120] = {};
        EXPECT_EQ(UmrissAussparungen(c.nausp, typ, aw, anz, hy, hz, uy, uz, 4), -1);
        // With an allowed number of holes, the refused hole's count is cleared to 0 as well.
        if (c.nausp <= 5) {
            EXPECT_EQ(anz[0], 0);
        }
    }
}

// The fourth point is dropped as a duplicate of the third, so the old fifth point becomes number
// 4. The hole reference must follow the reduced numbering: (10, 0) plus the offset (1, 1) gives
// (11, 1).
TEST(Umriss, ModeOneDropsCoincidentPointsAndShiftsRelativeHoles) {
    // Points 3 and 4 lie 0.0005 apart.
    const double polygon[10] = {0, 0, -10, -10, 10, -10, 10.0005, -10, 10, 0};
    const int typ[1] = {3};
    double aw[20] = {1, 1};
    aw[18] = 4;  // the fourth point of the reduced outline: (10, 0)
    double y[kUmrissMaxPunkte], z[kUmrissMaxPunkte], hy[20], hz[20];
    int n = 0, zusatz = 0, anz[1] = {1};
    ASSERT_EQ(QuerUmriss(6, 0, 5, polygon, 1, typ, aw, y, z, n, zusatz, anz, hy, hz, 1, 0, 0), 0);
    EXPECT_EQ(n, 4);
    ExpectPoints(y, z, {{0, 0}, {-10, -10}, {10, -10}, {10, 0}});
    ExpectPoints(hy, hz, {{11, 1}});
    // Mode 0 keeps all five; another mode leaves the caller's count alone.
    QuerUmriss(6, 0, 5, polygon, 0, nullptr, nullptr, y, z, n, zusatz, nullptr, nullptr, nullptr, 0, 0, 0);
    EXPECT_EQ(n, 5);
    n = 42;
    QuerUmriss(6, 0, 5, polygon, 0, nullptr, nullptr, y, z, n, zusatz, nullptr, nullptr, nullptr, 2, 0, 0);
    EXPECT_EQ(n, 42);
    // More points than the buffers hold are refused.
    EXPECT_EQ(QuerUmriss(6, 0, kUmrissMaxPunkte + 1, polygon, 0, nullptr, nullptr, y, z, n, zusatz, nullptr, nullptr,
                         nullptr, 0, 0, 0),
              -1);
    // The refusal also overwrites the 42 left in n, so a caller that ignores the return value sees
    // an empty outline.
    EXPECT_EQ(n, 0);
}

// Builds the outline and derives the dimensions back from it, once from the 10 plain corners and
// once from the 12 subdivided ones. The layout value must be the same in both calls, since it
// decides which index holds which corner.
TEST(Umriss, TBeamValuesComeBackFromItsOutline) {
    for (int layout : {0, 1}) {
        SCOPED_TRACE(layout);
        double y[20], z[20], paare[40], werte[13] = {};
        int start = 0, n = 0, zusatz = 0;
        UmrissPlattenbalken(0, kPlattenbalken, y, z, start, n, zusatz, layout);
        // PlattenbalkenMasse takes one array of alternating y and z, so the two arrays are
        // interleaved first.
        for (int i = 0; i < n; ++i) paare[2 * i] = y[i], paare[2 * i + 1] = z[i];
        PlattenbalkenMasse(paare, werte, layout);
        for (int i = 0; i < 13; ++i) EXPECT_NEAR(werte[i], i < 12 ? kPlattenbalken[i] : 0.0, 1e-12) << i;
    }
    double ring[2] = {};
    const double werte[3] = {50, -12, 4};
    KreisringMasse(werte, ring);
    // The results are 12 - 4 = 8 and the -12 without its sign.
    EXPECT_EQ(ring[0], 8);
    EXPECT_EQ(ring[1], 12);
}

// The first argument sets the direction. Around the centre (1, 2) with radius 10, the quarter
// point lies at y = 1 + 10 = 11 or at 1 - 10 = -9, while the start stays on top at z = 2 + 10 =
// 12.
TEST(Umriss, CirclePointsRunEitherWay) {
    double y[20], z[20];
    EXPECT_EQ(KreisPunkte(1, 1, 2, 10, y, z), 20);
    EXPECT_NEAR(y[5], 11, 1e-12);
    EXPECT_NEAR(z[5], 2, 1e-12);
    KreisPunkte(0, 1, 2, 10, y, z);
    EXPECT_NEAR(y[5], -9, 1e-12);
    EXPECT_NEAR(z[0], 12, 1e-12);
}
