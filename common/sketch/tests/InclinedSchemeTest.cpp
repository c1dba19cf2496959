// The inclined scheme: its point construction worked by hand (a = 20,
// h1 = 150, h2 = 300, beta = 20 degrees, L = 100; tan 30 = 0.577350,
// tan 20 = 0.363970), and its 2D and 3D drawings read from the controls'
// call logs. The 2D control of the test windows is 400 x 300 pixels: the
// frame from (-20, 0) to (177.205081, 190.944271) is wider than high but
// narrower than the window, so the fitted view is 190.944271 high and a text
// height of 15 wants textPercent = 15 / (4 % of 190.944271).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "CallLogCheck.h"
#include "sketch/CDrawStyle.h"
#include "sketch/sketches/InclinedScheme.h"
#include "helpers/DrawColours.h"

using namespace sketchtest;

namespace {

// The functions under test take their angles in radians, so the degree values in the tables are
// multiplied by this first.
constexpr double kDegree = std::numbers::pi / 180;
// About 1.963924. It gives a text height of 15 only for the frame of alpha = 30 and beta = 20
// degrees; any change to that geometry changes the fitted height, and this value has to be worked
// out again.
const double kTextPercent = 15 / (4 * 0.01 * 190.944271);

// The texts of the logged calls of a name, in order.
std::vector<std::string> Texts(const Calls& calls, const std::string& name) {
    // Flattens the quoted arguments of all matching calls into one list. It stays empty when no
    // such call was logged, which is what the cases with a switch off compare against.
    std::vector<std::string> out;
    for (const std::string& c : Named(calls, name))
        for (const std::string& t : ParseCall(c).texts) out.push_back(t);
    return out;
}

}  // namespace

TEST(BuildInclinedScheme, PointsOfTheConstruction) {
    struct Case {
        const char* what;
        double alpha;
        // P holds the corners the bodies are built from, S the ends of the dimension lines (S0-S1
        // for h2, S2-S3 for h1), and U the two level lines that carry the loads, U0-U1 and U2-U3.
        // The sizes recur in the local arrays and the loop bounds below, so they must change
        // together.
        XY P[11], S[8], U[4];
    };
    // For alpha = 30 degrees, P1 is (20 tan 30, 20) and P2 lies 100 further down the slope, at
    // (11.547 + 100 cos 30, 20 - 100 sin 30) = (98.150, -30). P8 starts from P9 at height 150 and
    // rises by tan 20 over the distance back to P6: 150 + (86.603 + 16) x 0.363970 = 187.344.
    const Case cases[] = {
        {"alpha 30 degrees",
         30 * kDegree,
         {{0, 0},
          {11.547005, 20},
          {98.149546, -30},
          {173.205081, 100},
          {177.205081, 100},
          {177.205081, 0},
          {-16, 0},
          {-16, 300},
          {-16, 187.344271},
          {86.602540, 150},
          {173.205081, 300}},
         {{-18, 0},
          {-18, 300},
          {-20, 0},
          {-20, 150},
          {173.205081, 100},
          {173.205081, 102},
          {86.602540, 150},
          {84.602540, 150}},
         {{-16, 187.344271}, {86.602540, 187.344271}, {-16, 189.344271}, {86.602540, 189.344271}}},
        // 90 degrees or more either way is taken as 0: the face is vertical.
        {"alpha 90 degrees",
         90 * kDegree,
         {{0, 0},
          {0, 20},
          {100, 20},
          {100, 100},
          {104, 100},
          {104, 0},
          {-16, 0},
          {-16, 300},
          {-16, 155.823524},
          {0, 150},
          {0, 300}},
         {{-18, 0}, {-18, 300}, {-20, 0}, {-20, 150}, {100, 100}, {100, 102}, {0, 150}, {-2, 150}},
         {{-16, 155.823524}, {0, 155.823524}, {-16, 157.823524}, {0, 157.823524}}},
        {"alpha -100 degrees",
         -100 * kDegree,
         {{0, 0},
          {0, 20},
          {100, 20},
          {100, 100},
          {104, 100},
          {104, 0},
          {-16, 0},
          {-16, 300},
          {-16, 155.823524},
          {0, 150},
          {0, 300}},
         {{-18, 0}, {-18, 300}, {-20, 0}, {-20, 150}, {100, 100}, {100, 102}, {0, 150}, {-2, 150}},
         {{-16, 155.823524}, {0, 155.823524}, {-16, 157.823524}, {0, 157.823524}}},
        // P1 lies left of the origin, P6 0.8 a further left.
        {"alpha -30 degrees",
         -30 * kDegree,
         {{0, 0},
          {-11.547005, 20},
          {75.055535, 70},
          {57.735027, 100},
          {79.055535, 100},
          {79.055535, 0},
          {-27.547005, 0},
          {-27.547005, 300},
          {-27.547005, 128.505543},
          {-86.602540, 150},
          {-173.205081, 300}},
         {{-29.547005, 0},
          {-29.547005, 300},
          {-31.547005, 0},
          {-31.547005, 150},
          {57.735027, 100},
          {57.735027, 102},
          {-86.602540, 150},
          {-88.602540, 150}},
         {{-27.547005, 128.505543}, {-86.602540, 128.505543}, {-27.547005, 130.505543}, {-86.602540, 130.505543}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XY P[11], S[8], U[4];
        // Starts at 0 so that the 1.6 expected below can only have come from the call, which
        // returns the spacing through its last argument.
        double s = 0;
        BuildInclinedScheme(P, S, U, 20, 150, 300, c.alpha, 20 * kDegree, 100, s);
        EXPECT_NEAR(s, 1.6, 1e-12);
        // The tolerance is wider than the one for s because the expected coordinates are typed in
        // rounded to six decimals.
        for (int i = 0; i < 11; ++i) {
            EXPECT_NEAR(P[i].x, c.P[i].x, 1e-5) << "P" << i;
            EXPECT_NEAR(P[i].y, c.P[i].y, 1e-5) << "P" << i;
        }
        for (int i = 0; i < 8; ++i) {
            EXPECT_NEAR(S[i].x, c.S[i].x, 1e-5) << "S" << i;
            EXPECT_NEAR(S[i].y, c.S[i].y, 1e-5) << "S" << i;
        }
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(U[i].x, c.U[i].x, 1e-5) << "U" << i;
            EXPECT_NEAR(U[i].y, c.U[i].y, 1e-5) << "U" << i;
        }
    }
}

TEST(CDrawStyleInclinedScheme, FrameTextsAndBodiesIn2D) {
    struct Case {
        const char* what;
        bool dimensions, loads;
        std::vector<std::string> dimensionTexts, texts;
    };
    // The lengths are written in metres at a hundredth of the drawing's units, h2 before h1: 300
    // gives "3.00 m", 150 gives "1.50 m". The text of beta comes and goes with the dimensions, the
    // two load texts with the loads.
    const Case cases[] = {
        {"with dimensions and loads", true, true, {"3.00 m", "1.50 m"}, {"20.00 °", "5.00 kN/m²", "7.00 kN/m²"}},
        {"dimensions only", true, false, {"3.00 m", "1.50 m"}, {"20.00 °"}},
        {"bodies only", false, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        const XYPair extent =
            style.DrawInclinedScheme(&v.view2D, 20, 150, 300, 30 * kDegree, 20 * kDegree, 5, 7, 100, 0xFFFFFF, 0xFFFFFF,
                                     0, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, c.dimensions, c.loads, kTextPercent);
        // The returned corners are those of the second, higher frame: 190.944271 + 15 =
        // 205.944271. The lower edge stays at 0 although P2 of the third body reaches down to -30.
        EXPECT_NEAR(extent.p1.x, -20, 1e-5);
        EXPECT_NEAR(extent.p1.y, 0, 1e-5);
        EXPECT_NEAR(extent.p2.x, 177.205081, 1e-5);
        EXPECT_NEAR(extent.p2.y, 205.944271, 1e-5);
        // The height has to be taken from the view fitted to the first frame. Taken from the
        // higher second frame it would come to 15 x 205.944271 / 190.944271, about 16.18.
        EXPECT_NEAR(style.current.textHeight, 15, 1e-4);
        EXPECT_EQ(style.current.fontSize, 16);

        const Calls& calls = v.Calls2D();
        // The frame line to measure the view, then once more a text higher.
        const Calls lines = Named(calls, "DrawLine");
        ASSERT_GE(lines.size(), 2u);
        EXPECT_TRUE(SameCall(lines[0], "DrawLine(-20, 0, 177.205081, 190.944271)"));
        EXPECT_TRUE(SameCall(lines[1], "DrawLine(-20, 0, 177.205081, 205.944271)"));
        EXPECT_EQ(calls[0], "Clear()");
        EXPECT_EQ(Count(calls, "Clear"), 3);
        // Only the last setting counts here, so the flag may change on the way as long as it ends
        // at 1. back() needs at least one such call in the log.
        EXPECT_EQ(Named(calls, "SetViewFlag").back(), "SetViewFlag(1)");
        EXPECT_EQ(calls.back(), "FitView()");

        // Three bodies, filled and outlined: the first in the table's entry 11
        // (0x1E5584 until a document is read), the second hatched in the hatch
        // colour, the third grey.
        const Calls polygons = Named(calls, "DrawPolygon");
        // Each body logs its filled polygon and then its outline, so the bodies begin at the even
        // indices 0, 2 and 4.
        ASSERT_GE(polygons.size(), 6u);
        EXPECT_TRUE(SameCall(polygons[0], "DrawPolygon(4, [(0,0) (-16,0) (-16,187.344271) (86.60254,150)])"));
        // This outline runs over the full height h2 and covers the first body as well, since P9
        // lies on the line from P0 to P10.
        EXPECT_TRUE(SameCall(polygons[2], "DrawPolygon(4, [(0,0) (-16,0) (-16,300) (173.205081,300)])"));
        EXPECT_TRUE(SameCall(polygons[4],
                             "DrawPolygon(6, [(0,0) (11.547005,20) (98.149546,-30) (173.205081,100) "
                             "(177.205081,100) (177.205081,0)])"));
        const Calls pens = Named(calls, "SetPen");
        // The third number of a pen is its fill style, 0 for solid and 1 for hatched. The search
        // finds a pen anywhere in the log, so these three checks say nothing about the order of
        // the pens.
        EXPECT_NE(std::find(pens.begin(), pens.end(), "SetPen(0x1E5584, 0, 0, 1)"), pens.end());
        EXPECT_NE(std::find(pens.begin(), pens.end(), "SetPen(0xC04040, 0, 1, 1)"), pens.end());
        EXPECT_NE(std::find(pens.begin(), pens.end(), "SetPen(0x808080, 0, 0, 1)"), pens.end());
        // The loads add polygons of their own after the six of the bodies, so the exact count
        // holds only without them.
        if (!c.loads) EXPECT_EQ(polygons.size(), 6u);

        EXPECT_EQ(Texts(calls, "DrawDimension"), c.dimensionTexts);
        EXPECT_EQ(Texts(calls, "DrawText"), c.texts);
        for (const std::string& t : Named(calls, "DrawText")) EXPECT_NEAR(ParseCall(t).numbers[3], 15, 1e-4) << t;
    }
}

TEST(CDrawStyleInclinedScheme, FirstBodyTakesTheColourTable) {
    // The colour table is global to the program. The entry is put back at the end so that other
    // tests still find the default, and the check in between is an EXPECT, which lets the test run
    // on to that line even when it fails.
    const COLORREF kept = g_DrawColors[kDrawColourBody2D];
    g_DrawColors[kDrawColourBody2D] = 0x123456;
    Views v;
    CDrawStyle style;
    style.DrawInclinedScheme(&v.view2D, 20, 150, 300, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, false, false, 5);
    const Calls pens = Named(v.Calls2D(), "SetPen");
    EXPECT_NE(std::find(pens.begin(), pens.end(), "SetPen(0x123456, 0, 0, 1)"), pens.end());
    g_DrawColors[kDrawColourBody2D] = kept;

    // Without a control the function returns a zero extent, even with dimensions and loads asked
    // for.
    const XYPair none =
        style.DrawInclinedScheme(nullptr, 20, 150, 300, 0, 0, 5, 7, 100, 0, 0, 0, 0, 0, 0, true, true, 5);
    EXPECT_EQ(none.p1.x, 0);
    EXPECT_EQ(none.p2.y, 0);
}

// Extruded between z = 0 and -a = -20; the loads as value diagrams scaled to
// 0.8 s = 1.28 by the larger load 7: 5 / 7 x 1.28 = 0.914286 and 1.28, on the
// base 20 % of 1.28 = 0.256.
TEST(DrawInclinedScheme3D, BodiesTextsAndLoads) {
    struct Case {
        const char* what;
        bool dimensions, loads;
        // Each load is given by four corners, its line in U at z = 0 and again at z = -20, with
        // the same value at all four. The second diagram lies 2 higher than the first, on U2-U3.
        Calls texts, diagrams;
    };
    const Case cases[] = {
        {"with dimensions and loads",
         true,
         true,
         {"DrawTextOriented([-18 0 0], [-18 300 0], [-17.999 0 0], [0 300 0], \"3.00 m\")",
          "DrawTextOriented([-20 0 0], [-20 150 0], [-19.999 0 0], [0 150 0], \"1.50 m\")"},
         {"DrawValueDiagram(4, [-16 187.344 0 -16 187.344 -20 86.6025 187.344 -20 86.6025 187.344 0], [0.914286 "
          "0.914286 0.914286 0.914286], 0.256, [0 -1 0], \"5.00 kN/m²\")",
          "DrawValueDiagram(4, [-16 189.344 0 -16 189.344 -20 86.6025 189.344 -20 86.6025 189.344 0], [1.28 1.28 1.28 "
          "1.28], 0.256, [0 -1 0], \"7.00 kN/m²\")"}},
        {"bodies only", false, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        // The 2D control is passed along to fit the frame and derive the text height, so the
        // extent equals the one of the 2D drawing.
        const XYPair extent = DrawInclinedScheme3D(&v.view3D, &v.view2D, 20, 150, 300, 30 * kDegree, 20 * kDegree, 5, 7,
                                                   100, c.dimensions, c.loads, kTextPercent);
        EXPECT_NEAR(extent.p2.y, 205.944271, 1e-5);
        const Calls& calls = v.Calls3D();
        ASSERT_GE(calls.size(), 3u);
        // The last number is the text height. That it is already 15 in the very first 3D call
        // shows that the measuring on the 2D control comes before anything is sent to the 3D one.
        EXPECT_EQ(calls[0], "SetColor(0xFFFFFF, 1, \"Arial\", 16, 15)");
        EXPECT_EQ(calls[1], "Clear(0, 1, 1)");
        EXPECT_EQ(calls[2], "SetBackground(0xFFFFFF)");
        // The profiles are the outlines mirrored in x (the extrusion runs along z).
        EXPECT_TRUE(
            SameCalls(Named(calls, "DefineProfile"),
                      {"DefineProfile(4, [-173.205 300 16 300 16 187.344 -86.6025 150])",
                       "DefineProfile(4, [0 0 16 0 16 300 -173.205 300])",
                       "DefineProfile(6, [0 0 -11.547 20 -98.1495 -30 -173.205 100 -177.205 100 -177.205 0])"}));
        // The bodies reach from z = 0 back to -a. The first one here is the block above the line
        // P8-P9, unlike the first 2D polygon, which is the part below that line.
        EXPECT_TRUE(SameCalls(Named(calls, "ExtrudeProfile"), {"ExtrudeProfile([0 0 0], [0 0 -20], 1, 1, 0)",
                                                               "ExtrudeProfile([0 0 0], [0 0 -20], 2, 2, 0)",
                                                               "ExtrudeProfile([0 0 0], [0 0 -20], 3, 3, 0)"}));
        const Calls colours = Named(calls, "SetColor");
        ASSERT_GE(colours.size(), 4u);
        // Index 0 is the white sent before the clear, so the bodies start at 1. The first body's
        // colour is 0x1E5584 with 0x1000000 added; the other two are sent as in 2D.
        EXPECT_EQ(colours[1], "SetColor(0x11E5584, 1, \"Arial\", 16, 15)");
        EXPECT_EQ(colours[2], "SetColor(0xC04040, 1, \"Arial\", 16, 15)");
        EXPECT_EQ(colours[3], "SetColor(0x808080, 1, \"Arial\", 16, 15)");
        EXPECT_TRUE(SameCalls(Named(calls, "DrawTextOriented"), c.texts));
        EXPECT_TRUE(SameCalls(Named(calls, "DrawValueDiagram"), c.diagrams));
        // The 2D control only measured: it is left cleared.
        EXPECT_EQ(v.Calls2D().back(), "Clear()");
    }
    // Without a 3D control nothing happens, on either control.
    Views v;
    const XYPair none = DrawInclinedScheme3D(nullptr, &v.view2D, 20, 150, 300, 0, 0, 5, 7, 100, true, true, 5);
    EXPECT_EQ(none.p2.x, 0);
    // The check for the 3D control has to come before the measuring, otherwise the 2D log would
    // already hold calls.
    EXPECT_TRUE(v.Calls2D().empty());
}
