// The turned rectangle with its annotations and the tapered section with its
// dimensions, read from the calls the 2D control logged. Worked by hand:
// - the rectangle about (100, 50) turned by 30 degrees, 40 wide and 20 deep:
//   e1 = (0.866025, 0.5), e2 = (-0.5, 0.866025); its corners c +- 20 e1 +- 10 e2.
// - the section in (0, 0)-(100, 50), inclinations 2 and 3, heights 4 and 5:
//   kv = 50 / 4 = 12.5, xq = 20, G = 3, kh = 80 / (0.8 x 3) = 33.333333, so the
//   widths are o = 66.666667 and u = 100 and the top level 50 - 62.5 = -12.5.
// A dimension whose offset dx is below 0 reaches the control |dx| + 1 further
// left with dx = 1.
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "CallLogCheck.h"
#include "sketch/CDrawStyle.h"

using namespace sketchtest;

namespace {

const double kThirty = std::numbers::pi / 6;

}  // namespace

TEST(CDrawStyleRotatedRectangle, CornersAndAnnotations) {
    const std::string corners =
        "DrawPolygon(4, [(112.320508,68.660254) (77.679492,48.660254) (87.679492,31.339746) (122.320508,51.339746)])";
    struct Case {
        const char* what;
        bool annotate;
        int widthBackground, depthBackground, angleBackground;
        Calls dimensions, lines;
    };
    const Case cases[] = {
        // Offset 5: the width line 5 beyond K3-K4 across e2, the depth line 5
        // beyond K4-K1 along e1; the angle mark's arms from K3.
        {"annotated on white",
         true,
         0xFFFFFF,
         0xFFFFFF,
         0xFFFFFF,
         {"DrawDimension(90.179492, 27.009619, 124.820508, 47.009619, 0, -0.001, 1, 0.5, \"40\", 2, 0, 0)",
          "DrawDimension(125.649635, 53.839746, 115.649635, 71.160254, 1, 0, 1, 0.5, \"20\", 2, 0, 0)"},
         {"DrawLine(87.679492, 31.339746, 117.679492, 31.339746)",
          "DrawLine(87.679492, 31.339746, 113.660254, 46.339746)"}},
        {"annotated, every background 0: the rectangle alone", true, 0, 0, 0, {}, {}},
        {"only the depth",
         true,
         0,
         0xFFFFFF,
         -1,
         {"DrawDimension(125.649635, 53.839746, 115.649635, 71.160254, 1, 0, 1, "
          "0.5, \"20\", 2, 0, 0)"},
         {}},
        {"not annotated", false, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        style.DrawRotatedRectangle(&v.view2D, XY{100, 50}, kThirty, 40, 20, c.annotate, 5, "40", c.widthBackground,
                                   "20", c.depthBackground, "30°", c.angleBackground);
        const Calls& calls = v.Calls2D();
        const Calls polygons = Named(calls, "DrawPolygon");
        ASSERT_EQ(polygons.size(), 1u);  // the style's fill style 3: the outline only
        EXPECT_TRUE(SameCall(polygons[0], corners));
        EXPECT_TRUE(SameCalls(Named(calls, "DrawDimension"), c.dimensions));
        EXPECT_TRUE(SameCalls(Named(calls, "DrawLine"), c.lines));
        if (!c.lines.empty())
            EXPECT_TRUE(SameCalls(Named(calls, "DrawText"), {"DrawText(117.679492, 38.839746, 0, "
                                                             "1, \"30°\")"}));
    }
    // The short form draws the rectangle alone; empty texts leave their annotations out.
    Views v;
    CDrawStyle style;
    style.DrawRotatedRectangle(&v.view2D, XY{100, 50}, kThirty, 40, 20);
    style.DrawRotatedRectangle(&v.view2D, XY{100, 50}, kThirty, 40, 20, true, 5, "", 0xFFFFFF, "", 0xFFFFFF, "",
                               0xFFFFFF);
    EXPECT_EQ(Count(v.Calls2D(), "DrawPolygon"), 2);
    EXPECT_EQ(Count(v.Calls2D(), "DrawDimension"), 0);
    EXPECT_EQ(Count(v.Calls2D(), "DrawLine"), 0);
}

TEST(CDrawStyleTaperedSection, PartsAndDimensions) {
    struct Case {
        const char* what;
        double bottom, top;
        std::string bottomText;
        Calls polygons, dimensions;
    };
    const Case cases[] = {
        // The right face at x2 (both widths positive); the left face from
        // (33.333333, 50) to (0, -12.5) meets y1 = 0 at 6.666667.
        {"inclinations 2 and 3",
         2,
         3,
         "b",
         {"DrawPolygon(4, [(100,50) (100,-12.5) (0,-12.5) (33.333333,50)])",
          "DrawPolygon(4, [(100,50) (100,-12.5) (0,-12.5) (33.333333,50)])",
          "DrawPolygon(4, [(100,0) (100,-12.5) (0,-12.5) (6.666667,0)])",
          "DrawPolygon(4, [(100,0) (100,-12.5) (0,-12.5) (6.666667,0)])"},
         {"DrawDimension(100, 50, 33.333333, 50, 0, -0.001, 2, 1, \"b\", 2, 0, 0)",
          "DrawDimension(0, -12.5, 100, -12.5, 0, -0.001, 2, 1, \"t\", 2, 0, 0)",
          "DrawDimension(-1.001, 50, -1.001, 0, 1, 0, 2, 1, \"4.00 m\", 2, 0, 0)",
          "DrawDimension(8.999, 50, 8.999, -12.5, 1, 0, 2, 1, \"5.00 m\", 2, 0, 0)"}},
        // G = 1 + 0, kh = 80 / 0.8 = 100: o = 100 and u = 0 put the right face at
        // xq + o = 120; the top width 0 gives no top dimension.
        {"inclinations 1 and 0",
         1,
         0,
         "b",
         {"DrawPolygon(4, [(120,50) (120,-12.5) (120,-12.5) (20,50)])",
          "DrawPolygon(4, [(120,50) (120,-12.5) (120,-12.5) (20,50)])",
          "DrawPolygon(4, [(120,0) (120,-12.5) (120,-12.5) (100,0)])",
          "DrawPolygon(4, [(120,0) (120,-12.5) (120,-12.5) (100,0)])"},
         {"DrawDimension(120, 50, 20, 50, 0, -0.001, 2, 1, \"b\", 2, 0, 0)",
          "DrawDimension(-1.001, 50, -1.001, 0, 1, 0, 2, 1, \"4.00 m\", 2, 0, 0)",
          "DrawDimension(8.999, 50, 8.999, -12.5, 1, 0, 2, 1, \"5.00 m\", 2, 0, 0)"}},
        {"an empty text leaves its dimension out",
         2,
         3,
         "",
         {"DrawPolygon(4, [(100,50) (100,-12.5) (0,-12.5) (33.333333,50)])",
          "DrawPolygon(4, [(100,50) (100,-12.5) (0,-12.5) (33.333333,50)])",
          "DrawPolygon(4, [(100,0) (100,-12.5) (0,-12.5) (6.666667,0)])",
          "DrawPolygon(4, [(100,0) (100,-12.5) (0,-12.5) (6.666667,0)])"},
         {"DrawDimension(0, -12.5, 100, -12.5, 0, -0.001, 2, 1, \"t\", 2, 0, 0)",
          "DrawDimension(-1.001, 50, -1.001, 0, 1, 0, 2, 1, \"4.00 m\", 2, 0, 0)",
          "DrawDimension(8.999, 50, 8.999, -12.5, 1, 0, 2, 1, \"5.00 m\", 2, 0, 0)"}},
        // Refused: the horizontal scale would divide by 0.
        {"inclinations 0 and 0: nothing", 0, 0, "b", {}, {}},
        {"inclinations that cancel: nothing", 2, -2, "b", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        style.DrawTaperedSection(&v.view2D, XY{0, 0}, XY{100, 50}, c.bottom, c.top, 4, 5, c.bottomText, "t", 2);
        const Calls& calls = v.Calls2D();
        EXPECT_TRUE(SameCalls(Named(calls, "DrawPolygon"), c.polygons));
        EXPECT_TRUE(SameCalls(Named(calls, "DrawDimension"), c.dimensions));
        if (c.polygons.empty()) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        // The lower part light grey, the upper layer grey, both outlined in black.
        const Calls pens = Named(calls, "SetPen");
        EXPECT_EQ(pens[1], "SetPen(0x000000, 0, 0, 1)");
        EXPECT_EQ(pens[2], "SetPen(0xD4D4D4, 0, 0, 1)");
        EXPECT_EQ(pens[5], "SetPen(0xC0C0C0, 0, 0, 1)");
    }
    // A height of 0 leaves no vertical scale either.
    Views v;
    CDrawStyle style;
    style.DrawTaperedSection(&v.view2D, XY{0, 0}, XY{100, 50}, 2, 3, 0, 5, "b", "t", 2);
    style.DrawTaperedSection(&v.view2D, XY{0, 0}, XY{100, 50}, 2, 3, 4, 0, "b", "t", 2);
    EXPECT_TRUE(v.Calls2D().empty());
}
