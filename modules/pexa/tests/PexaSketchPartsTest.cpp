// Slab edges, walls and markers of the sketch: which side each kind and
// position blanks and where its edge lines run, the wall corner and wall end
// by position (light green in the picture, red in the preview), the course
// and block layout of a wall body, the centre cross, the reinforcement disc
// and the extruded outline. At 1.2 cm per unit the column of 48 x 36 cm
// spans 20 and 15 units about (125, 125).
#include <gtest/gtest.h>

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
using Calls = std::vector<std::string>;

namespace {

class PexaSketchParts : public ::testing::Test {
protected:
    void SetUp() override {
        Basis(r);
        t.Attach();
        DrawScale = 1.2f;
        t.Clear();
    }
    PexaCalcRecord r;
    Targets t;
};

const std::string kBlank = "SetPen(0xFFFFFF, 0, 0, 0)";
const std::string kEdge = "SetPen(0x000000, 1, 0, 0)";

}  // namespace

// Edge distances Rb 24 and Rd 36 cm beyond the column faces: the top edge at
// 125 - (18 + 24) / 1.2 = 90, the bottom one at 160; with Rd the left edge
// at 125 - (24 + 36) / 1.2 = 75 and the right one at 175; with Rb across x
// (circular edge column) at 125 -+ (24 + 24) / 1.2 = 85 and 165.
TEST_F(PexaSketchParts, SlabEdgesByKindAndPosition) {
    struct Case {
        const char* name;
        int kind, lage;
        double dx, dy;
        Calls calls2D;
    };
    const Case cases[] = {
        {"edge across y, Lage 1: below", kEdgeAcrossY, 1, 24, 24,
         {kBlank, "DrawRectangle(0, 160, 250, 250)", kEdge, "DrawLine(0, 160, 250, 160)"}},
        {"edge across y, Lage 0: above", kEdgeAcrossY, 0, 24, 24,
         {kBlank, "DrawRectangle(0, 0, 250, 90)", kEdge, "DrawLine(0, 90, 250, 90)"}},
        {"edge across y, Lage 3: above", kEdgeAcrossY, 3, 24, 24,
         {kBlank, "DrawRectangle(0, 0, 250, 90)", kEdge, "DrawLine(0, 90, 250, 90)"}},
        {"edge across x, Lage 0: left", kEdgeAcrossX, 0, 36, 36,
         {kBlank, "DrawRectangle(0, 0, 75, 250)", kEdge, "DrawLine(75, 0, 75, 250)"}},
        {"edge across x, Lage 2: right", kEdgeAcrossX, 2, 36, 36,
         {kBlank, "DrawRectangle(175, 0, 250, 250)", kEdge, "DrawLine(175, 0, 175, 250)"}},
        // At a corner both lines end at the slab corner.
        {"corner, Lage 0: top and left", kEdgeCorner, 0, 36, 24,
         {kBlank, "DrawRectangle(0, 0, 250, 90)", kBlank, "DrawRectangle(0, 0, 75, 250)", kEdge,
          "DrawLine(75, 250, 75, 90)", kEdge, "DrawLine(75, 90, 250, 90)"}},
        {"corner, Lage 1: top and right", kEdgeCorner, 1, 36, 24,
         {kBlank, "DrawRectangle(0, 0, 250, 90)", kBlank, "DrawRectangle(175, 0, 250, 250)", kEdge,
          "DrawLine(175, 250, 175, 90)", kEdge, "DrawLine(175, 90, 0, 90)"}},
        {"corner, Lage 3: bottom and right", kEdgeCorner, 3, 36, 24,
         {kBlank, "DrawRectangle(0, 160, 250, 250)", kBlank, "DrawRectangle(175, 0, 250, 250)", kEdge,
          "DrawLine(175, 0, 175, 160)", kEdge, "DrawLine(175, 160, 0, 160)"}},
        {"corner, Lage 4: nothing", kEdgeCorner, 4, 36, 24, {}},
        {"circle, Lage 0: left", kEdgeCircle, 0, 24, 24,
         {kBlank, "DrawRectangle(0, 0, 85, 250)", kEdge, "DrawLine(85, 0, 85, 250)"}},
        {"circle, Lage 3: below", kEdgeCircle, 3, 24, 24,
         {kBlank, "DrawRectangle(0, 160, 250, 250)", kEdge, "DrawLine(0, 160, 250, 160)"}},
        {"circle, Lage 7: nothing", kEdgeCircle, 7, 24, 24, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r.ein.Lage = c.lage;
        t.Clear();
        DrawSlabEdges(r, t.On(r), c.kind, 0, 0, 250, 250, 125, 125, c.dx, c.dy);
        EXPECT_EQ(t.Calls2D(), c.calls2D);
        // Device context: each blanked side a white rectangle, each edge a line of width 3.
        const int sides = Count(c.calls2D, kBlank), edges = Count(c.calls2D, kEdge);
        EXPECT_EQ(CountLines(t.DcLog(), "rectangle pen=solid,1.00,#FFFFFF brush=solid,#FFFFFF"), sides);
        EXPECT_EQ(CountLines(t.DcLog(), "polyline pen=solid,3.00,#000000"), edges);
        // 3D: a white box hides the slab beyond, a black face stands at the edge.
        EXPECT_EQ(Count(t.Calls3D(), "DrawBox("), sides);
        EXPECT_EQ(Count(t.Calls3D(), "DrawPolygon(4, "), edges);
    }
    // The box reaches 0.1 beyond the slab, which is T = 0.2 x 108 = 21.6 thick.
    r.ein.Lage = 1;
    t.Clear();
    DrawSlabEdges(r, t.On(r), kEdgeAcrossY, 0, 0, 250, 250, 125, 125, 24, 24);
    EXPECT_TRUE(Has(t.Calls3D(), "DrawBox([-0.1 159.9 -0.1 250.1 250.1 21.7], 1, 1)"));
    EXPECT_TRUE(Has(t.Calls3D(), "DrawPolygon(4, [0 160 0 250 160 0 250 160 21.6 0 160 21.6], 1)"));
    EXPECT_NE(t.DcLog().find("polyline pen=solid,3.00,#000000 (0.00,160.00) (250.00,160.00)"), std::string::npos);
}

// The inner wall corner of a 48 cm wall: r = 24 / 1.2 = 20 and legs of
// L = 3.5 x 48 / 1.2 = 140 units, legs to the right and down for Lage 0,
// mirrored in x for 1, in y for 2, in both for 3; any other value draws
// the outline of Lage 0 and no wall in 3D.
TEST_F(PexaSketchParts, WallCornerByPosition) {
    struct Case {
        int lage;
        const char* outline;
        bool walls3D;
    };
    const Case cases[] = {
        {0, "DrawPolygon(6, [(105,105) (265,105) (265,145) (145,145) (145,265) (105,265)])", true},
        {1, "DrawPolygon(6, [(145,105) (-15,105) (-15,145) (105,145) (105,265) (145,265)])", true},
        {2, "DrawPolygon(6, [(105,145) (265,145) (265,105) (145,105) (145,-15) (105,-15)])", true},
        {3, "DrawPolygon(6, [(145,145) (-15,145) (-15,105) (105,105) (105,-15) (145,-15)])", true},
        {4, "DrawPolygon(6, [(105,105) (265,105) (265,145) (145,145) (145,265) (105,265)])", false},
        {-1, "DrawPolygon(6, [(105,105) (265,105) (265,145) (145,145) (145,265) (105,265)])", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lage);
        t.Clear();
        DrawWallCorner(r, t.On(r), c.lage, 125, 125, 48.0);
        const Calls& g2 = t.Calls2D();
        ASSERT_GE(g2.size(), 6u);
        // Red in the preview with a black outline, light green in the picture.
        EXPECT_EQ(g2[0], "SetPen(0x0000FF, 0, 0, 0)");
        EXPECT_EQ(g2[1], c.outline);
        EXPECT_EQ(g2[2], "SetPen(0x000000, 0, 3, 0)");
        EXPECT_EQ(g2[3], c.outline);
        EXPECT_EQ(CountLines(t.DcLog(), "polygon pen=solid,1.00,#000000 brush=solid,#6FFF6F"), 1);
        // The thickness, vertically and horizontally, a tenth of the area outside it.
        EXPECT_EQ(g2[4], "DrawDimensionPt(125, 105, 125, 145, -150, 0, 15, 3, \"48.0\", 2, 0, 0)");
        EXPECT_EQ(g2[5], "DrawDimensionPt(105, 125, 145, 125, 0, -150, 15, 3, \"48.0\", 2, 0, 0)");
        // Two wall bodies (core and blocks each) and the two texts, or nothing in 3D.
        EXPECT_EQ(Count(t.Calls3D(), "SetColor(0xC0C0C0, 0, \"\", 0, 0)") == 2, c.walls3D);
        EXPECT_EQ(Count(t.Calls3D(), "DrawTextOriented("), c.walls3D ? 2 : 0);
        if (!c.walls3D) {
            EXPECT_TRUE(t.Calls3D().empty());
        }
    }
    // The texts measure across the walls' tops, 7 T = 151.2, at the end of
    // each wall that faces away from the viewer: the leg to the right at its
    // -x end (the corner, x = 105), the leg downward at its +y end (y = 265);
    // each centred on the middle of that end (a text of 4 characters of a
    // quarter of 12 units each: 12 before it), half a text height (6) beyond
    // it, where the background and not the wall's dark blocks is behind it.
    t.Clear();
    DrawWallCorner(r, t.On(r), 0, 125, 125, 48.0);
    EXPECT_TRUE(Has(t.Calls3D(), "DrawTextOriented([105 105 151.2], [105 145 151.2], [99 113 151.2], [0 1 0], \"48.0\")"));
    EXPECT_TRUE(Has(t.Calls3D(), "DrawTextOriented([105 265 151.2], [145 265 151.2], [113 271 151.2], [1 0 0], \"48.0\")"));
}

// The wall end: from -t/2 to 3.5 t, to the right (0), left (1), down (2) or
// up (3); its thickness measured across it.
TEST_F(PexaSketchParts, WallEndByPosition) {
    struct Case {
        int lage;
        const char* outline;
        const char* dimension;
    };
    const Case cases[] = {
        {0, "DrawPolygon(4, [(105,105) (265,105) (265,145) (105,145)])",
         "DrawDimensionPt(125, 105, 125, 145, -150, 0, 15, 3, \"48.0\", 2, 0, 0)"},
        {1, "DrawPolygon(4, [(145,105) (-15,105) (-15,145) (145,145)])",
         "DrawDimensionPt(125, 105, 125, 145, -150, 0, 15, 3, \"48.0\", 2, 0, 0)"},
        {2, "DrawPolygon(4, [(105,105) (145,105) (145,265) (105,265)])",
         "DrawDimensionPt(105, 125, 145, 125, 0, -150, 15, 3, \"48.0\", 2, 0, 0)"},
        {3, "DrawPolygon(4, [(105,145) (145,145) (145,-15) (105,-15)])",
         "DrawDimensionPt(105, 125, 145, 125, 0, -150, 15, 3, \"48.0\", 2, 0, 0)"},
        {9, "DrawPolygon(4, [(105,105) (265,105) (265,145) (105,145)])",
         "DrawDimensionPt(125, 105, 125, 145, -150, 0, 15, 3, \"48.0\", 2, 0, 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lage);
        t.Clear();
        DrawWallEnd(r, t.On(r), c.lage, 125, 125, 48.0);
        EXPECT_EQ(t.Calls2D()[0], "SetPen(0x0000FF, 0, 0, 0)");
        EXPECT_EQ(t.Calls2D()[1], c.outline);
        EXPECT_EQ(t.Calls2D()[4], c.dimension);
        EXPECT_EQ(CountLines(t.DcLog(), "polygon pen=solid,1.00,#000000 brush=solid,#6FFF6F"), 1);
        EXPECT_EQ(Count(t.Calls3D(), "DrawTextOriented("), 1);
    }
}

// Blocks of length 2, joints of 0.1 and courses of 1. A wall of 3 over a
// height of 2.5: three courses (0-1, 1.1-2.1, 2.2-2.5); the first course
// starts with a whole block, the second at N = (3 mod 2) / 2 = 0.5, the third
// half a block further at 1.5. A wall shorter than a block has one block per
// course; a wall of whole blocks starts its second course with its joint.
TEST(PexaSketchWallBlocks, CoursesAndBlocks) {
    struct Block {
        double from, to, bottom, top;
    };
    struct Case {
        const char* name;
        double a, b, c0, c1;
        std::vector<Block> blocks;
    };
    const Case cases[] = {
        {"wall of 3", 0, 3, 0, 2.5,
         {{0, 2, 0, 1}, {2.1, 3, 0, 1}, {0, 0.5, 1.1, 2.1}, {0.6, 2.6, 1.1, 2.1}, {2.7, 3, 1.1, 2.1},
          {0, 1.5, 2.2, 2.5}, {1.6, 3, 2.2, 2.5}}},
        {"short wall", 0, 1.5, 0, 2,
         {{0, 1.5, 0, 1}, {0, 1.5, 1.1, 2}}},
        // 4 mod 2 = 0: the second course's first block would end where it
        // starts, so the course begins with its joint.
        {"wall of 4, given backwards", 4, 0, 2, 0,
         {{0, 2, 0, 1}, {2.1, 4, 0, 1}, {0.1, 2.1, 1.1, 2}, {2.2, 4, 1.1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<WallBlock> got = LayoutWallBlocks(c.a, c.b, c.c0, c.c1, 2.0, 0.1, 1.0);
        ASSERT_EQ(got.size(), c.blocks.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(got[i].from, c.blocks[i].from, 1e-12);
            EXPECT_NEAR(got[i].to, c.blocks[i].to, 1e-12);
            EXPECT_NEAR(got[i].bottom, c.blocks[i].bottom, 1e-12);
            EXPECT_NEAR(got[i].top, c.blocks[i].top, 1e-12);
        }
    }
    EXPECT_TRUE(LayoutWallBlocks(0, 3, 0, 2, 0.0, 0.1, 1.0).empty());
    EXPECT_TRUE(LayoutWallBlocks(0, 3, 0, 2, 2.0, 0.1, 0.0).empty());
}

// The wall body: a core inset by 0.15 l on every side (l = 1), whichever
// corner comes first, then the blocks of the full thickness, each a prism
// of the control.
TEST(PexaSketchWallBlocks, BodyIsAnInsetCoreWithBlocks) {
    Targets t;
    for (bool backwards : {false, true}) {
        SCOPED_TRACE(backwards);
        t.Clear();
        if (backwards)
            DrawWallBody3D(&t.view3D, 3, 1, 0, 0, 2.5, 0, 0x404040, 0xC0C0C0, 1.0, 1, 0, 1, -1, -1, -1);
        else
            DrawWallBody3D(&t.view3D, 0, 0, 3, 1, 0, 2.5, 0x404040, 0xC0C0C0, 1.0, 1, 0, 1, -1, -1, -1);
        const Calls& g = t.Calls3D();
        ASSERT_GE(g.size(), 4u);
        EXPECT_EQ(g[0], "SetColor(0xC0C0C0, 0, \"\", 0, 0)");
        EXPECT_EQ(g[1], backwards ? "DefineProfile(4, [-2.85 0.85 -0.15 0.85 -0.15 0.15 -2.85 0.15])"
                                  : "DefineProfile(4, [-0.15 0.15 -2.85 0.15 -2.85 0.85 -0.15 0.85])");
        EXPECT_EQ(g[2], "ExtrudeProfile([0 0 2.35], [0 0 0.15], 1, 1, 0)");
        EXPECT_EQ(g[3], "SetColor(0x404040, 0, \"\", 0, 0)");
        // The seven blocks of the wall of 3 by 2.5, the first from x 0 to 2 and z 0 to 1.
        EXPECT_EQ(Count(g, "ExtrudeProfile("), 1 + 7);
        if (!backwards) {
            EXPECT_EQ(g[4], "DefineProfile(4, [-0 0 -2 0 -2 1 -0 1])");
        }
        EXPECT_EQ(g[5], "ExtrudeProfile([0 0 1], [0 0 0], 2, 2, 0)");
    }
    // Along y the blocks run in y.
    t.Clear();
    DrawWallBody3D(&t.view3D, 0, 0, 1, 3, 0, 2.5, 0x404040, 0xC0C0C0, 1.0, 0, 1, 1, -1, -1, -1);
    EXPECT_EQ(t.Calls3D()[4], "DefineProfile(4, [-0 0 -1 0 -1 2 -0 2])");
    // No control: nothing.
    DrawWallBody3D(nullptr, 0, 0, 1, 3, 0, 2.5, 0x404040, 0xC0C0C0, 1.0, 0, 1, 1, -1, -1, -1);
}

// The centre cross in black, in 3D at the height of the layers' centroid
// (3 / 1.2 = 2.5, rounded 3), for a base slab at the same height (its column
// stands on it as the floor slab's is drawn).
TEST_F(PexaSketchParts, CentreCross) {
    DrawCentreCross(r, t.On(r), 125, 125, 8);
    EXPECT_EQ(t.Calls2D(), (Calls{"SetPen(0x000000, 0, 0, 0)", "DrawLine(117, 125, 133, 125)", "SetPen(0x000000, 0, 0, 0)",
                                  "DrawLine(125, 117, 125, 133)"}));
    EXPECT_EQ(t.Calls3D(), (Calls{"SetColor(0x000000, 0, \"Arial\", 15, 0)", "DrawPolyline(2, [117 125 3 133 125 3])",
                                  "DrawPolyline(2, [125 117 3 125 133 3])"}));
    EXPECT_EQ(t.DcLog(), "polyline pen=solid,1.00,#000000 (117.00,125.00) (133.00,125.00)\n"
                         "polyline pen=solid,1.00,#000000 (125.00,117.00) (125.00,133.00)\n");
    r.ein.Typ = 1;
    t.Clear();
    DrawCentreCross(r, t.On(r), 125, 125, 8);
    EXPECT_EQ(t.Calls3D()[1], "DrawPolyline(2, [117 125 3 133 125 3])");
}

// The reinforcement disc: 36 points at 10-degree steps at the level
// 0.2 x Round(3 x 5 / 1.2) = 2.6, in the colour set before, with a closed
// black outline of 37 points.
TEST_F(PexaSketchParts, ReinforcementDisc) {
    DrawReinforcementDisc3D(r, t.vorschau.pGraph3D, 125, 125, 100);
    const Calls& g = t.Calls3D();
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].rfind("DrawPolygon(36, [225 125 2.6 223.481 142.365 2.6 ", 0), 0u) << g[0];
    EXPECT_EQ(g[1], "SetColor(0x000000, 0, \"Arial\", 15, 0)");
    EXPECT_EQ(g[2].rfind("DrawPolyline(37, [225 125 2.6 ", 0), 0u);
    EXPECT_NE(g[2].find("225 125 2.6])"), std::string::npos);
    EXPECT_TRUE(t.Calls2D().empty());
    EXPECT_TRUE(t.DcLog().empty());
}

// An outline closed by repeating its first point loses that point; x is
// handed over negated and the prism runs down from the higher z.
TEST(PexaSketchExtrude, OutlineBecomesAProfile) {
    Targets t;
    ExtrudeOutline3D(&t.view3D, XYVector{{1, 2}, {4, 2}, {4, 5}, {1, 2}}, 3, 8);
    EXPECT_EQ(t.Calls3D(), (Calls{"DefineProfile(3, [-1 2 -4 2 -4 5])", "ExtrudeProfile([0 0 8], [0 0 3], 1, 1, 0)"}));
    t.Clear();
    ExtrudeOutline3D(&t.view3D, XYVector{}, 3, 8);
    ExtrudeOutline3D(nullptr, XYVector{{1, 2}, {4, 2}}, 3, 8);
    EXPECT_TRUE(t.Calls3D().empty());
}
