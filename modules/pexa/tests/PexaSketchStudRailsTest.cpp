// The stud rails of the sketch: how many rails each family and pattern
// shows and where (sides, corners, radial angles), their length, positions
// the column cases leave open, and the 3D rail with its three studs. Drawn
// at 1 cm per unit about (100, 100) unless stated.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "PexaSketchSupport.h"
#include "kernel/KernelSketch.h"
#include "pexacalc/PexaSketch.h"

using pexa_sketch_test::Basis;
using pexa_sketch_test::Count;
using pexa_sketch_test::CountLines;
using pexa_sketch_test::Has;
using pexa_sketch_test::Targets;

namespace {

// The rails a record shows: each DrawLine of the 2D control.
std::vector<std::string> rails(const PexaCalcRecord& r, Targets& t, double c, double d) {
    t.Clear();
    DrawStudRails(r, t.On(r), 100, 100, c, d);
    std::vector<std::string> lines;
    for (const std::string& call : t.Calls2D())
        if (call.rfind("DrawLine(", 0) == 0) lines.push_back(call);
    return lines;
}

class PexaSketchStudRails : public ::testing::Test {
protected:
    void SetUp() override {
        Basis(r);
        r.ein.IbTyp = 3;
        r.erg.ls = 30.0;
        r.ein.Dicke = 40.0, r.ein.Breite = 40.0;
        t.Attach(true, false);
        DrawScale = 1.0f;
    }
    PexaCalcRecord r;
    Targets t;
};

}  // namespace

// 40 x 40 with pattern 0: one rail from the middle of each side and one on
// each corner's diagonal, 30 cm long; blue lines of width 2 in the picture.
TEST_F(PexaSketchStudRails, SquareInnerColumnShowsEightRails) {
    const auto l = rails(r, t, 40, 40);
    // Side 0 (y = +20) outward in +y, then corner 0 (-20, 20) at 135 degrees:
    // 30 (cos 135, sin 135) = (-21.2, 21.2); side 1 (x = -20) in -x; ...
    const std::vector<std::string> expected = {
        "DrawLine(100, 120, 100, 150)", "DrawLine(80, 120, 59, 141)", "DrawLine(80, 100, 50, 100)",
        "DrawLine(80, 80, 59, 59)",     "DrawLine(100, 80, 100, 50)", "DrawLine(120, 80, 141, 59)",
        "DrawLine(120, 100, 150, 100)", "DrawLine(120, 120, 141, 141)"};
    EXPECT_EQ(l, expected);
    EXPECT_EQ(Count(t.Calls2D(), "SetPen(0xFF0000, 1, 0, 0)"), 8);
    EXPECT_EQ(CountLines(t.DcLog(), "polyline pen=solid,2.00,#0000FF"), 8);
}

// Rails counted against the table of arrangements: for every rectangular
// family, position and pattern the side rails and corner rails add up to
// the number of rails of the rail table (8, 12, 16, 20 / 10, 14, 18 / ... /
// 3, 4, 5). A pattern beyond a row leaves only its corner rails.
TEST_F(PexaSketchStudRails, RectangularRowsMatchTheRailTable) {
    struct Case {
        int fall, lage, bolbild;
        double c, d;
        int rails;
    };
    const Case cases[] = {
        {0, 0, 0, 40, 40, 8},  {0, 0, 1, 40, 40, 12}, {0, 0, 2, 40, 40, 16}, {0, 0, 3, 40, 40, 20},
        {0, 0, 0, 40, 64, 10}, {0, 0, 1, 40, 64, 14}, {0, 0, 2, 40, 64, 18}, {0, 0, 3, 40, 64, 4},
        {0, 0, 0, 64, 40, 10}, {0, 0, 2, 64, 40, 18},
        {1, 0, 0, 40, 40, 5},  {1, 1, 1, 40, 40, 6},  {1, 0, 2, 40, 40, 7},  {1, 1, 3, 40, 40, 8},
        {2, 0, 0, 40, 40, 5},  {2, 1, 1, 40, 40, 6},  {2, 0, 2, 40, 40, 7},  {2, 1, 3, 40, 40, 8},
        {8, 0, 0, 40, 40, 5},  {8, 1, 1, 40, 40, 6},  {8, 2, 2, 40, 40, 7},  {8, 3, 3, 40, 40, 8},
        {3, 0, 0, 40, 40, 3},  {3, 1, 1, 40, 40, 4},  {3, 2, 2, 40, 40, 5},  {3, 3, 0, 40, 40, 3},
        {3, 3, 3, 40, 40, 1},  {7, 0, 0, 40, 40, 3},  {7, 1, 1, 40, 40, 4},  {7, 2, 2, 40, 40, 5},
        {7, 3, 1, 40, 40, 4},
        // A corner case in a position it does not know: the four corner rails.
        {3, 4, 0, 40, 40, 4},  {7, 9, 2, 40, 40, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Fall " + std::to_string(c.fall) + " Lage " + std::to_string(c.lage) + " Bolbild " +
                     std::to_string(c.bolbild) + " d " + std::to_string(int(c.d)));
        r.ein.Fall = c.fall, r.ein.Lage = c.lage, r.ein.Bolbild = c.bolbild;
        r.ein.Dicke = c.c, r.ein.Breite = c.d;
        EXPECT_EQ(static_cast<int>(rails(r, t, c.c, c.d).size()), c.rails);
    }
}

// Breite = 1.6 Dicke: the elongated family; pattern 0 shows 10 rails, two
// on each long side (x = -+20, at y = -+16, the middles of two halves of 64).
TEST_F(PexaSketchStudRails, ElongatedColumnHasTwoRailsOnEachLongSide) {
    r.ein.Breite = 64.0;
    const auto l = rails(r, t, 40, 64);
    ASSERT_EQ(l.size(), 10u);
    EXPECT_TRUE(Has(l, "DrawLine(80, 116, 50, 116)"));
    EXPECT_TRUE(Has(l, "DrawLine(80, 84, 50, 84)"));
    EXPECT_TRUE(Has(l, "DrawLine(120, 84, 150, 84)"));
    EXPECT_TRUE(Has(l, "DrawLine(120, 116, 150, 116)"));
    EXPECT_TRUE(Has(l, "DrawLine(100, 132, 100, 162)"));  // one on each short side
}

// Circular columns: radial rails from the column's edge (diameter 40, so
// from radius 20 to 50). Inner, pattern 0: 6 rails at 30, 90, ..., 330
// degrees. Edge, pattern 0 (5 rails) with Lage 0: 270, 315, 360, 405, 450.
// Corner, pattern 2 (5 rails) with Lage 3: 180, 202.5, ..., 270.
TEST_F(PexaSketchStudRails, RadialRailsOfCircularColumns) {
    struct Case {
        int fall, lage, bolbild;
        std::vector<double> angles;
    };
    const Case cases[] = {
        {4, 0, 0, {30, 90, 150, 210, 270, 330}},
        {4, 0, 1, {22.5, 67.5, 112.5, 157.5, 202.5, 247.5, 292.5, 337.5}},
        {5, 0, 0, {270, 315, 360, 405, 450}},
        {5, 1, 0, {90, 135, 180, 225, 270}},
        {5, 6, 0, {0, 45, 90, 135, 180}},
        {6, 3, 2, {180, 202.5, 225, 247.5, 270}},
        {6, 0, 0, {0, 45, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Fall " + std::to_string(c.fall) + " Lage " + std::to_string(c.lage));
        r.ein.Fall = c.fall, r.ein.Lage = c.lage, r.ein.Bolbild = c.bolbild;
        const auto l = rails(r, t, 40, 40);
        ASSERT_EQ(l.size(), c.angles.size());
        for (std::size_t i = 0; i < l.size(); ++i) {
            int x1, y1, x2, y2;
            ASSERT_EQ(std::sscanf(l[i].c_str(), "DrawLine(%d, %d, %d, %d)", &x1, &y1, &x2, &y2), 4);
            // Start on the column's edge, 30 long, in the direction of the angle
            // (a unit of rounding at each end: within 3 degrees).
            EXPECT_NEAR(std::hypot(x1 - 100, y1 - 100), 20.0, 1.0) << l[i];
            EXPECT_NEAR(std::hypot(x2 - x1, y2 - y1), 30.0, 1.5) << l[i];
            const double expected = std::remainder(c.angles[i], 360.0);
            const double got = std::atan2(y2 - y1, x2 - x1) * 180.0 / M_PI;
            EXPECT_NEAR(std::remainder(got - expected, 360.0), 0.0, 3.0) << l[i];
        }
    }
    // One written out: 30 degrees from 20 (cos, sin) = (17.3, 10) to (43.3, 25).
    r.ein.Fall = 4, r.ein.Lage = 0, r.ein.Bolbild = 0;
    EXPECT_EQ(rails(r, t, 40, 40)[0], "DrawLine(117, 110, 143, 125)");
}

// Without a stored stud-rail layout (ls 0) the rails are 1.5 times the
// larger column extent long: 1.5 x 40 = 60 (40 x 30 column).
TEST_F(PexaSketchStudRails, RailLengthWithoutALayout) {
    r.erg.ls = 0.0;
    r.ein.Breite = 30.0;
    const auto l = rails(r, t, 40, 30);
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[0], "DrawLine(100, 115, 100, 175)");
    r.erg.ls = 0.1;  // not above 0.1: still no layout
    EXPECT_EQ(rails(r, t, 40, 30)[0], "DrawLine(100, 115, 100, 175)");
}

// Positions the column cases leave open take the rails of the edge the
// sketch draws: Fall 1 with Lage 3 is drawn with its edge above (as Lage 0),
// Fall 2 with Lage 3 with its edge to the right (as Lage 1), and a wall end
// with Lage 5 draws its wall to the right (as Lage 0). No rail runs towards
// the free edge or the wall.
TEST_F(PexaSketchStudRails, OpenPositionsFollowTheDrawnEdge) {
    struct Case {
        int fall, lage, as;
    };
    const Case cases[] = {{1, 3, 0}, {1, -1, 0}, {2, 3, 1}, {2, 7, 1}, {8, 5, 0}, {8, -2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("Fall " + std::to_string(c.fall) + " Lage " + std::to_string(c.lage));
        for (int bolbild = 0; bolbild < 4; ++bolbild) {
            r.ein.Fall = c.fall, r.ein.Bolbild = bolbild;
            r.ein.Lage = c.as;
            const auto defined = rails(r, t, 40, 40);
            r.ein.Lage = c.lage;
            EXPECT_EQ(rails(r, t, 40, 40), defined);
        }
    }
    // Fall 2, Lage 3: the edge at the right; no rail ends right of the column.
    r.ein.Fall = 2, r.ein.Lage = 3, r.ein.Bolbild = 3;
    for (const std::string& l : rails(r, t, 40, 40)) {
        int x1, y1, x2, y2;
        ASSERT_EQ(std::sscanf(l.c_str(), "DrawLine(%d, %d, %d, %d)", &x1, &y1, &x2, &y2), 4);
        EXPECT_LE(x2, 120) << l;
    }
}

// One rail in 3D at 1.2 cm per unit: level 0.2 Round(3 x 5 / 1.2) - 1 = 1.6,
// slab T = 0.2 Round(26 x 5 / 1.2) = 21.6, half width h = 2.16; a flat blue
// rail 2h wide and three studs (head h, shaft h/2, ten points each:
// 2.16 (cos 36, sin 36) = (1.74748, 1.26962)) at 1/6,
// 1/2 and 5/6 of it, each from 1.6 to 2.52, 19.08 and 20 high.
TEST_F(PexaSketchStudRails, RailWithStudsIn3D) {
    PexaCalcRecord b;
    Basis(b);
    t.Attach(false, true);
    DrawScale = 1.2f;
    t.Clear();
    DrawStudRail3D(b, t.vorschau.pGraph3D, 0, 0, 60, 0, 0.0);
    const auto& g = t.Calls3D();
    ASSERT_EQ(g.size(), 2u + 2u + 9u);
    EXPECT_EQ(g[0], "SetColor(0xFF0000, 0, \"Arial\", 15, 0)");
    EXPECT_EQ(g[1], "DrawPolygon(4, [0 -2.16 1.6 60 -2.16 1.6 60 2.16 1.6 0 2.16 1.6], 1)");
    EXPECT_EQ(g[2].rfind("DefineProfile(10, [2.16 0 1.74748 1.26962 ", 0), 0u) << g[2];
    EXPECT_EQ(g[3].rfind("DefineProfile(10, [1.08 0 ", 0), 0u) << g[3];
    EXPECT_EQ(g[4], "ExtrudeProfile([10 0 1.6], [10 0 2.52], 1, 2, 0)");
    EXPECT_EQ(g[5], "ExtrudeProfile([10 0 2.52], [10 0 19.08], 2, 2, 0)");
    EXPECT_EQ(g[6], "ExtrudeProfile([10 0 19.08], [10 0 20], 2, 1, 0)");
    EXPECT_EQ(g[7], "ExtrudeProfile([30 0 1.6], [30 0 2.52], 1, 2, 0)");
    EXPECT_EQ(g[10], "ExtrudeProfile([50 0 1.6], [50 0 2.52], 1, 2, 0)");
    // A base slab has its rails at the same levels: its column stands on it
    // as the floor slab's is drawn.
    b.ein.Typ = 1;
    t.Clear();
    DrawStudRail3D(b, t.vorschau.pGraph3D, 0, 0, 60, 0, 0.0);
    EXPECT_EQ(t.Calls3D()[4], "ExtrudeProfile([10 0 1.6], [10 0 2.52], 1, 2, 0)");
    // Every rail of the sketch gets its 3D rail.
    b.ein.Typ = 0, b.ein.IbTyp = 3, b.erg.ls = 30.0, b.ein.Dicke = 40.0, b.ein.Breite = 40.0;
    t.Clear();
    DrawStudRails(b, PexaPreviewSurfaces(t.vorschau), 125, 125, 40, 40);
    EXPECT_EQ(Count(t.Calls3D(), "DrawPolygon(4, "), 8);
    EXPECT_EQ(Count(t.Calls3D(), "ExtrudeProfile("), 8 * 9);
}

// The radial rail drawer no sketch calls: the rails from start to end in
// steps; nothing for a step that is not above 0.
TEST_F(PexaSketchStudRails, RadialRailDrawer) {
    t.Clear();
    DrawRadialStudRails(r, t.On(r), 100, 100, 0, 90, 45, 40, 30);
    EXPECT_EQ(Count(t.Calls2D(), "DrawLine("), 3);
    EXPECT_TRUE(Has(t.Calls2D(), "DrawLine(120, 100, 150, 100)"));
    t.Clear();
    DrawRadialStudRails(r, t.On(r), 100, 100, 0, 90, 0, 40, 30);
    EXPECT_TRUE(t.Calls2D().empty());
}

// A pattern outside the rail table (a damaged position): radial families
// draw no rail, rectangular ones only the corner rails of their row.
TEST_F(PexaSketchStudRails, PatternsOutsideTheTable) {
    for (int bolbild : {-1, 1000, 2147483647}) {
        SCOPED_TRACE(bolbild);
        r.ein.Bolbild = bolbild;
        r.ein.Fall = kFallKreisInnen;
        EXPECT_TRUE(rails(r, t, 40, 40).empty());
        r.ein.Fall = kFallKreisEcke;
        EXPECT_TRUE(rails(r, t, 40, 40).empty());
        r.ein.Fall = kFallRechteckInnen;
        EXPECT_EQ(rails(r, t, 40, 40).size(), 4u);
        r.ein.Fall = kFallRechteckRandD, r.ein.Lage = 0;
        EXPECT_EQ(rails(r, t, 40, 40).size(), 2u);
    }
}
