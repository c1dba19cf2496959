// The support symbols and details, read from the calls the 2D and 3D
// controls logged. Expected places are worked by hand from the figures'
// construction; circles reach the 2D control as arcs whose start and end lie
// on the right of the centre, 3D faces as float triples.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CallLogCheck.h"
#include "sketch/CDrawStyle.h"

using namespace sketchtest;

TEST(CDrawStylePinnedSupport, DotOnATriangle) {
    struct Case {
        const char* what;
        XY hinge;
        double size;
        Calls arcs, polygons;
    };
    const Case cases[] = {
        // Dot of diameter 0.2; the triangle's tip 0.12 below the point, 0.75 long and wide.
        {"at (0, 0) of size 1",
         {0, 0},
         1,
         {"DrawArc(0, 0, 0.1, 0, 0.1, 0)", "DrawArc(0, 0, 0.1, 0, 0.1, 0)"},
         {"DrawPolygon(3, [(0,-0.12) (0.375,-0.87) (-0.375,-0.87)])",
          "DrawPolygon(3, [(0,-0.12) (0.375,-0.87) (-0.375,-0.87)])"}},
        {"at (10, 20) of size 4",
         {10, 20},
         4,
         {"DrawArc(10, 20, 10.4, 20, 10.4, 20)", "DrawArc(10, 20, 10.4, 20, 10.4, 20)"},
         {"DrawPolygon(3, [(10,19.52) (11.5,16.52) (8.5,16.52)])",
          "DrawPolygon(3, [(10,19.52) (11.5,16.52) (8.5,16.52)])"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        style.current.colour = 0x123456;
        style.current.fillStyle = 1;
        style.DrawPinnedSupport(&v.view2D, c.hinge, c.size);
        const Calls& calls = v.Calls2D();
        EXPECT_TRUE(SameCalls(Named(calls, "DrawArc"), c.arcs));
        EXPECT_TRUE(SameCalls(Named(calls, "DrawPolygon"), c.polygons));
        // Black, first with the caller's fill style, then filled black; the caller's pen twice at the end.
        EXPECT_EQ(calls[0], "SetPen(0x000000, 0, 1, 1)");
        EXPECT_EQ(calls[1], "SetPen(0x000000, 0, 0, 1)");
        EXPECT_EQ(calls[calls.size() - 1], "SetPen(0x123456, 0, 1, 1)");
        EXPECT_EQ(calls[calls.size() - 2], "SetPen(0x123456, 0, 1, 1)");
    }
}

TEST(CDrawStyleSupport3D, PyramidAndLineSupport) {
    struct Case {
        const char* what;
        bool line;
        Calls faces;
    };
    const Case cases[] = {
        // Apex (1, 2, 3), s = 2: the base 2 below (y = 0), b = 1 about x and z.
        {"pyramid",
         false,
         {"DrawPolygon(3, [1 2 3 0 0 4 2 0 4], 1)", "DrawPolygon(3, [1 2 3 0 0 2 2 0 2], 1)",
          "DrawPolygon(3, [1 2 3 0 0 2 0 0 4], 1)", "DrawPolygon(3, [1 2 3 2 0 2 2 0 4], 1)"}},
        // At (1, 2) from z 0 to 4, size 1: pyramids of size 0.75 with apexes 0.12
        // below the bar, their bases at y = 1.13, b = 0.375.
        {"line support",
         true,
         {"DrawPolygon(3, [1 1.88 0 0.625 1.13 0.375 1.375 1.13 0.375], 1)",
          "DrawPolygon(3, [1 1.88 0 0.625 1.13 -0.375 1.375 1.13 -0.375], 1)",
          "DrawPolygon(3, [1 1.88 0 0.625 1.13 -0.375 0.625 1.13 0.375], 1)",
          "DrawPolygon(3, [1 1.88 0 1.375 1.13 -0.375 1.375 1.13 0.375], 1)",
          "DrawPolygon(3, [1 1.88 4 0.625 1.13 4.375 1.375 1.13 4.375], 1)",
          "DrawPolygon(3, [1 1.88 4 0.625 1.13 3.625 1.375 1.13 3.625], 1)",
          "DrawPolygon(3, [1 1.88 4 0.625 1.13 3.625 0.625 1.13 4.375], 1)",
          "DrawPolygon(3, [1 1.88 4 1.375 1.13 3.625 1.375 1.13 4.375], 1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        style.current.colour = 0x123456;
        if (c.line)
            style.DrawLineSupport3D(&v.view3D, XY{1, 2}, 0, 4, 1);
        else
            style.DrawSupportPyramid3D(&v.view3D, MakeXYZ(1, 2, 3), 2);
        const Calls& calls = v.Calls3D();
        EXPECT_TRUE(SameCalls(Named(calls, "DrawPolygon"), c.faces));
        if (!c.line) {
            EXPECT_EQ(Count(calls, "SetColor"), 0);  // the pyramid takes the current colour
            continue;
        }
        // A black bar of diameter 0.2 (28 segments, radius 0.1) along z, the
        // caller's colour twice at the end.
        EXPECT_EQ(calls[0], "SetColor(0x000000, 1, \"Arial\", 16, 1)");
        const Calls profiles = Named(calls, "DefineProfile");
        ASSERT_EQ(profiles.size(), 1u);
        EXPECT_EQ(ParseCall(profiles[0]).numbers[0], 28);
        EXPECT_TRUE(Near(ParseCall(profiles[0]).numbers[1], 0.1));
        EXPECT_TRUE(SameCalls(Named(calls, "ExtrudeProfile"), {"ExtrudeProfile([1 2 0], [1 2 4], 1, 1, 0)"}));
        EXPECT_EQ(calls[calls.size() - 1], "SetColor(0x123456, 1, \"Arial\", 16, 1)");
        EXPECT_EQ(calls[calls.size() - 2], "SetColor(0x123456, 1, \"Arial\", 16, 1)");
    }
}

TEST(CDrawStyleReactionArrows, ArrowsArcsAndLabels) {
    struct Case {
        const char* what;
        double L, h, th;
        BOOL flags[7];  // labels, -x, +y, arc head at start, +x, -y, arc head at end
        Calls lines, arcs, texts;
        bool fitted;
    };
    const Case cases[] = {
        // Defaults with a text height of 1: L = 2, h = 0.75, tips 0.1875 from the point.
        {"everything, defaults",
         -1,
         -1,
         -1,
         {TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE},
         {"DrawLine(0, 2, 0, 0.1875)", "DrawLine(-2, 0, -0.1875, 0)", "DrawLine(2, 0, 0.1875, 0)",
          "DrawLine(0, -2, 0, -0.1875)", "DrawLine(0.8, 1.132, 1, 1)", "DrawLine(-0.8, 1.132, -1, 1)"},
         {"DrawArc(0, 0, 1, 1, -1, 1)", "DrawArc(0, 0, 1, 1, -1, 1)"},
         {"DrawText(-1, 1, 0, 1, \"P\")", "DrawText(-2, 0, 0, 1, \"H\")", "DrawText(1, 0, 0, 1, \"H\")",
          "DrawText(-1, -2, 0, 1, \"P\")", "DrawText(1.25, 1.25, 0, 1, \"M\")", "DrawText(-1.5, 1.5, 0, 1, \"M\")"},
         true},
        {"without labels: arrows and arcs, no fit",
         -1,
         -1,
         -1,
         {FALSE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE},
         {"DrawLine(0, 2, 0, 0.1875)", "DrawLine(-2, 0, -0.1875, 0)", "DrawLine(2, 0, 0.1875, 0)",
          "DrawLine(0, -2, 0, -0.1875)", "DrawLine(0.8, 1.132, 1, 1)", "DrawLine(-0.8, 1.132, -1, 1)"},
         {"DrawArc(0, 0, 1, 1, -1, 1)", "DrawArc(0, 0, 1, 1, -1, 1)"},
         {},
         false},
        // L = 4, h = 1 (g = 0.25), text height 0.5.
        {"given sizes, a horizontal pair and the arc with its head at the end",
         4,
         1,
         0.5,
         {TRUE, TRUE, FALSE, FALSE, TRUE, FALSE, TRUE},
         {"DrawLine(-4, 0, -0.25, 0)", "DrawLine(4, 0, 0.25, 0)", "DrawLine(-1.6, 2.264, -2, 2)"},
         {"DrawArc(0, 0, 2, 2, -2, 2)"},
         {"DrawText(-4, 0, 0, 0.5, \"H\")", "DrawText(3.5, 0, 0, 0.5, \"H\")", "DrawText(-2.25, 2.25, 0, 0.5, \"M\")"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        const BOOL* f = c.flags;
        style.DrawReactionArrows(&v.view2D, XY{0, 0}, c.L, c.h, c.th, f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
        const Calls& calls = v.Calls2D();
        EXPECT_TRUE(SameCalls(Named(calls, "DrawLine"), c.lines));
        EXPECT_TRUE(SameCalls(Named(calls, "DrawArc"), c.arcs));
        EXPECT_TRUE(SameCalls(Named(calls, "DrawText"), c.texts));
        EXPECT_EQ(Count(calls, "FitView"), c.fitted ? 1 : 0);
        // Every arrow has a filled black head: a filled and an outline pass.
        EXPECT_EQ(Count(calls, "DrawPolygon"), 2 * static_cast<int>(c.lines.size()));
    }
}

TEST(CDrawStyleBearingDetail, WallSlabPadAndOutline) {
    // An outline 1 wide and 2 high: g = 0.2 x 2 = 0.4.
    const XYVector outline{{0, 0}, {1, 0}, {1, 2}, {0, 2}};
    struct Case {
        const char* what;
        int kind;
        Calls polygons, lines;
    };
    const Case cases[] = {
        // h 3, L 7, slab 1.1, bearing 0.9, wall 0.4 at (10, 20).
        {"standing",
         0,
         {"DrawPolygon(10, [(10,20) (10,23) (17,23) (17,21.9) (11.8,21.9) (11.8,19.8) (11.4,19.8) (11.4,21.9) "
          "(10.4,21.9) (10.4,20)])",
          "DrawPolygon(4, [(10,19.8) (11.8,19.8) (11.8,20.2) (10,20.2)])",
          "DrawPolygon(4, [(10.9,20) (11.9,20) (11.9,22) (10.9,22)])"},
         {"DrawLine(17, 23, 17, 21.9)"}},
        // Mirrored: everything to the left of the point; the outline turned by 180 degrees about it.
        {"standing, mirrored",
         16,
         {"DrawPolygon(10, [(10,20) (10,23) (3,23) (3,21.9) (8.2,21.9) (8.2,19.8) (8.6,19.8) (8.6,21.9) (9.6,21.9) "
          "(9.6,20)])",
          "DrawPolygon(4, [(10,19.8) (8.2,19.8) (8.2,20.2) (10,20.2)])",
          "DrawPolygon(4, [(9.1,20) (8.1,20) (8.1,18) (9.1,18)])"},
         {"DrawLine(3, 23, 3, 21.9)"}},
        {"hanging",
         1,
         {"DrawPolygon(6, [(10,20) (10,17) (17,17) (17,18.1) (10.4,18.1) (10.4,20)])",
          "DrawPolygon(4, [(10,19.8) (10.9,19.8) (10.9,20.2) (10,20.2)])",
          "DrawPolygon(4, [(10.9,20) (11.9,20) (11.9,22) (10.9,22)])"},
         {"DrawLine(17, 17, 17, 18.1)"}},
        {"hanging, mirrored",
         17,
         {"DrawPolygon(6, [(10,20) (10,17) (3,17) (3,18.1) (9.6,18.1) (9.6,20)])",
          "DrawPolygon(4, [(10,19.8) (9.1,19.8) (9.1,20.2) (10,20.2)])",
          "DrawPolygon(4, [(9.1,20) (8.1,20) (8.1,18) (9.1,18)])"},
         {"DrawLine(3, 17, 3, 18.1)"}},
        // Any other kind has no shape and no pad.
        {"kind 5",
         5,
         {"DrawPolygon(0, [])", "DrawPolygon(0, [])", "DrawPolygon(4, [(10.9,20) (11.9,20) (11.9,22) (10.9,22)])"},
         {"DrawLine(17, 23, 17, 21.9)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        style.DrawBearingDetail(&v.view2D, c.kind, 0x808080, XY{10, 20}, 3, 7, 1.1, 0.9, 0.4, outline);
        const Calls& calls = v.Calls2D();
        // Each shape filled, then outlined: every other polygon call.
        const Calls polygons = Named(calls, "DrawPolygon");
        ASSERT_EQ(polygons.size(), 6u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(SameCall(polygons[2 * i], c.polygons[i]));
            EXPECT_TRUE(SameCall(polygons[2 * i + 1], c.polygons[i]));
        }
        EXPECT_TRUE(SameCalls(Named(calls, "DrawLine"), c.lines));
        // The shape and the outline in the colour, the pad black.
        const Calls pens = Named(calls, "SetPen");
        EXPECT_EQ(pens[1], "SetPen(0x808080, 0, 0, 1)");
        EXPECT_EQ(pens[4], "SetPen(0x000000, 0, 0, 1)");
        EXPECT_EQ(pens[6], "SetPen(0x808080, 0, 0, 1)");  // the line from the slab's top to its bottom
    }
}

TEST(CDrawStyleBarRowDetail, BarsUnderAPlate) {
    struct Case {
        const char* what;
        int kind;
        std::vector<double> spacings;
        double e1, e2;
        Calls lines, rectangle;
        int bars;
    };
    const Case cases[] = {
        // k = 1 + 0.25 x |2 - 1| = 1.25: end lines from the plate's level 22 to 20.75.
        {"three bars",
         0,
         {1, 0.5, 0.5},
         0.3,
         0.4,
         {"DrawLine(9.7, 22, 9.7, 20.75)", "DrawLine(11, 20, 11, 22)", "DrawLine(11.5, 20, 11.5, 22)",
          "DrawLine(12, 20, 12, 22)", "DrawLine(12.4, 22, 12.4, 20.75)"},
         {"DrawRectangle(9.7, 21, 12.4, 22)", "DrawRectangle(9.7, 21, 12.4, 22)"},
         3},
        {"kind 1: upside down",
         1,
         {1, 0.5, 0.5},
         0.3,
         0.4,
         {"DrawLine(9.7, 18, 9.7, 19.25)", "DrawLine(11, 20, 11, 18)", "DrawLine(11.5, 20, 11.5, 18)",
          "DrawLine(12, 20, 12, 18)", "DrawLine(12.4, 18, 12.4, 19.25)"},
         {"DrawRectangle(9.7, 19, 12.4, 18)", "DrawRectangle(9.7, 19, 12.4, 18)"},
         3},
        // A negative overhang still draws its end line; the plate starts at the point.
        {"negative left overhang, no right one",
         0,
         {1},
         -0.3,
         0,
         {"DrawLine(10.3, 22, 10.3, 20.75)", "DrawLine(11, 20, 11, 22)"},
         {"DrawRectangle(10, 21, 11, 22)", "DrawRectangle(10, 21, 11, 22)"},
         1},
        {"no bars: the right end at the point",
         0,
         {},
         0.3,
         0.4,
         {"DrawLine(9.7, 22, 9.7, 20.75)", "DrawLine(10.4, 22, 10.4, 20.75)"},
         {"DrawRectangle(9.7, 21, 10.4, 22)", "DrawRectangle(9.7, 21, 10.4, 22)"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        style.DrawBarRowDetail(&v.view2D, c.kind, 0x808080, XY{10, 20}, c.spacings, 2, 1, 0.2, c.e1, c.e2);
        const Calls& calls = v.Calls2D();
        EXPECT_TRUE(SameCalls(Named(calls, "DrawLine"), c.lines));
        EXPECT_TRUE(SameCalls(Named(calls, "DrawRectangle"), c.rectangle));
        // Each bar: a circle of diameter 0.2 and a black core of 0.04, two arcs each.
        const Calls arcs = Named(calls, "DrawArc");
        ASSERT_EQ(arcs.size(), 4u * c.bars);
        if (c.bars > 0) {
            EXPECT_TRUE(SameCall(arcs[0], "DrawArc(11, 20, 11.1, 20, 11.1, 20)"));
            EXPECT_TRUE(SameCall(arcs[2], "DrawArc(11, 20, 11.02, 20, 11.02, 20)"));
        }
    }
}

TEST(SupportSymbols, DrawNothingWithoutAControl) {
    CDrawStyle style;
    style.current.colour = 0x123456;
    style.DrawPinnedSupport(nullptr, XY{0, 0}, 1);
    style.DrawSupportPyramid3D(nullptr, MakeXYZ(0, 0, 0), 1);
    style.DrawLineSupport3D(nullptr, XY{0, 0}, 0, 1, 1);
    style.DrawReactionArrows(nullptr, XY{0, 0}, -1, -1, -1, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE);
    style.DrawBearingDetail(nullptr, 0, 0x808080, XY{0, 0}, 3, 7, 1, 1, 0.4, XYVector{{0, 0}, {1, 1}});
    style.DrawBarRowDetail(nullptr, 0, 0x808080, XY{0, 0}, {1}, 2, 1, 0.2, 0.3, 0.4);
    EXPECT_EQ(style.current.colour, 0x123456);
    EXPECT_EQ(style.current.fillStyle, 3);
}
