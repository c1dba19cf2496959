// Bar bundles, the two-block beam section and the bolt side view, read from
// the calls the 2D control logged. Every bar is a circle drawn twice (filled,
// then outlined) as an arc whose start and end lie on the right of its centre.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CallLogCheck.h"
#include "sketch/CDrawStyle.h"

using namespace sketchtest;

namespace {

Calls Circles(const std::vector<XY>& centres, double d) {
    Calls out;
    for (const XY& c : centres) {
        char buf[160];
        std::snprintf(buf, sizeof buf, "DrawArc(%.6f, %.6f, %.6f, %.6f, %.6f, %.6f)", c.x, c.y, c.x + d / 2, c.y,
                      c.x + d / 2, c.y);
        out.push_back(buf);
        out.push_back(buf);
    }
    return out;
}

}  // namespace

// Bundles about (10, 20) of bars of diameter 2, row by row from the top.
TEST(CDrawStyleBarBundle, BarsStandWhereTheLayoutPutsThem) {
    const std::vector<XY> grid{{7, 17}, {10, 17}, {13, 17}, {7, 20}, {10, 20}, {13, 20}, {7, 23}, {10, 23}, {13, 23}};
    struct Case {
        int count;
        std::vector<XY> centres;
    };
    const Case cases[] = {
        {1, {{10, 20}}},
        {2, {{8, 20}, {12, 20}}},
        {3, {{8, 18}, {12, 18}, {10, 22}}},
        {4, {{8, 18}, {12, 18}, {8, 22}, {12, 22}}},
        {5, {{7, 18}, {10, 18}, {13, 18}, {8, 22}, {12, 22}}},
        {6, {{7, 18}, {10, 18}, {13, 18}, {7, 22}, {10, 22}, {13, 22}}},
        {7, {{8, 17}, {12, 17}, {7, 20}, {10, 20}, {13, 20}, {8, 23}, {12, 23}}},
        {8, {{7, 17}, {10, 17}, {13, 17}, {7, 20}, {10, 20}, {13, 20}, {8, 23}, {12, 23}}},
        {9, grid},
        {0, grid},  // any other count: the 3 x 3 grid
        {12, grid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Views v;
        CDrawStyle style;
        style.DrawBarBundle(&v.view2D, XY{10, 20}, c.count, 2);
        EXPECT_TRUE(SameCalls(Named(v.Calls2D(), "DrawArc"), Circles(c.centres, 2)));
        // Black bars, filled: the pen with fill style 0 comes first.
        EXPECT_EQ(v.Calls2D().front(), "SetPen(0x000000, 0, 0, 1)");
    }
}

TEST(CDrawStyleBeamSection, BlocksScaledIntoTheBoxWithBundlesFromBothSides) {
    struct Case {
        const char* what;
        XY p2;
        double blocks[4];  // upper width, height, lower width, height
        int pairs, rows;
        Calls outline, edges, bars;
    };
    const Case cases[] = {
        // s = min(100 / 60, 100 / 20, 200 / 40, 200 / 30) = 1.666667; the
        // lower block reaches below the box to 133.333333.
        {"40 x 60 over 30 x 20 in 200 x 100",
         {200, 100},
         {40, 60, 30, 20},
         0,
         1,
         {"DrawPolygon(8, [(66.666667,0) (66.666667,100) (75,100) (75,133.333333) (125,133.333333) (125,100) "
          "(133.333333,100) (133.333333,0)])"},
         {"DrawLine(66.666667, 0, 66.666667, 100)", "DrawLine(66.666667, 100, 75, 100)",
          "DrawLine(75, 100, 75, 133.333333)", "DrawLine(125, 133.333333, 125, 100)",
          "DrawLine(125, 100, 133.333333, 100)", "DrawLine(133.333333, 100, 133.333333, 0)",
          "DrawLine(133.333333, 0, 66.666667, 0)"},
         {}},
        // Scale 1: a = min(2.5 x 1 + 2, 10) = 4.5, t = 10; three pairs in
        // columns of two rows, each pair from the left and from the right.
        {"three pairs in columns of two",
         {100, 100},
         {100, 100, 100, 100},
         3,
         2,
         {"DrawPolygon(8, [(0,0) (0,100) (0,100) (0,200) (100,200) (100,100) (100,100) (100,0)])"},
         {"DrawLine(0, 0, 0, 100)", "DrawLine(0, 100, 0, 100)", "DrawLine(0, 100, 0, 200)",
          "DrawLine(100, 200, 100, 100)", "DrawLine(100, 100, 100, 100)", "DrawLine(100, 100, 100, 0)",
          "DrawLine(100, 0, 0, 0)"},
         Circles({{4.5, 4.5}, {95.5, 4.5}, {4.5, 14.5}, {95.5, 14.5}, {14.5, 4.5}, {85.5, 4.5}}, 1)},
        // Fewer than one row a column has no layout: the section, no bundle.
        {"no rows per column",
         {100, 100},
         {100, 100, 100, 100},
         3,
         0,
         {"DrawPolygon(8, [(0,0) (0,100) (0,100) (0,200) (100,200) (100,100) (100,100) (100,0)])"},
         {"DrawLine(0, 0, 0, 100)", "DrawLine(0, 100, 0, 100)", "DrawLine(0, 100, 0, 200)",
          "DrawLine(100, 200, 100, 100)", "DrawLine(100, 100, 100, 100)", "DrawLine(100, 100, 100, 0)",
          "DrawLine(100, 0, 0, 0)"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        style.DrawBeamSection(&v.view2D, XY{0, 0}, c.p2, c.blocks[0], c.blocks[1], c.blocks[2], c.blocks[3], 1, c.pairs,
                              c.rows, 10, 1, 2);
        const Calls& calls = v.Calls2D();
        // Grey concrete with an invisible outline pen, then the edges in black.
        const Calls polygons = Named(calls, "DrawPolygon");
        ASSERT_EQ(polygons.size(), 2u);
        EXPECT_TRUE(SameCall(polygons[0], c.outline[0]));
        EXPECT_EQ(calls[0], "SetPen(0x000000, 4, 0, 1)");
        EXPECT_EQ(calls[1], "SetPen(0xC0C0C0, 4, 0, 1)");
        EXPECT_TRUE(SameCalls(Named(calls, "DrawLine"), c.edges));
        EXPECT_TRUE(SameCalls(Named(calls, "DrawArc"), c.bars));
    }
}

// p1 (0, 0), p2 (100, 40), diameter 5, nut length 8: u = (-0.928477,
// -0.371391) from p2 towards p1, n = (0.371391, -0.928477) across it. The
// shank runs from p2 to p1 + 8 u, the washer (half-width 4.25) to p1 + 1.6 u,
// the nut (half-width 3.5) on to p1 + 5.6 u.
TEST(CDrawStyleBoltSide, ShankWasherAndNutAlongTheLine) {
    struct Case {
        const char* what;
        XY p1, p2;
        double diameter;
        int fillStyle;
        Calls polygons;
    };
    const Case cases[] = {
        {"outlines only",
         {0, 0},
         {100, 40},
         5,
         3,
         {"DrawPolygon(4, [(100.9285,37.6788) (99.0715,42.3212) (-8.3563,-0.6499) (-6.4993,-5.2923)])",
          "DrawPolygon(4, [(1.578410,-3.946026) (-1.578410,3.946026) (-3.063973,3.351801) (0.092848,-4.540251)])",
          "DrawPolygon(4, [(-0.185695,-3.843894) (-2.785430,2.655443) (-6.499337,1.169881) (-3.899602,-5.329456)])"}},
        {"a diameter of 0: nothing", {0, 0}, {100, 40}, 0, 3, {}},
        {"a negative diameter: nothing", {0, 0}, {100, 40}, -5, 3, {}},
        {"both points alike: no direction, nothing", {10, 10}, {10, 10}, 5, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        style.current.fillStyle = c.fillStyle;
        style.DrawBoltSide(&v.view2D, c.p1, c.p2, c.diameter, 8);
        EXPECT_TRUE(SameCalls(Named(v.Calls2D(), "DrawPolygon"), c.polygons));
    }
    // With a fill each part is filled, then outlined, in the style's colours.
    Views v;
    CDrawStyle style;
    style.current.fillStyle = 0;
    style.current.fillColour = 0x808080;
    style.DrawBoltSide(&v.view2D, XY{0, 0}, XY{100, 40}, 5, 8);
    EXPECT_EQ(Count(v.Calls2D(), "DrawPolygon"), 6);
    EXPECT_EQ(v.Calls2D()[0], "SetPen(0x808080, 0, 0, 1)");
}
