// The member strip with its break lines, layers and stirrups, the round and
// rectangular sections with their bars, the circle at a point and the block
// with one solid edge, read from the calls the 2D control logged. Worked by
// hand: the strip (0, 0)-(100, 40) has teeth 0.075 x 40 = 3 deep at steps of
// 40 / 20 = 2, layers at 0.15 x 40 from either edge, stirrup ends 3 inside.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "CallLogCheck.h"
#include "sketch/CDrawStyle.h"

using namespace sketchtest;

namespace {

// The points of a logged polygon, after its count.
std::vector<XY> PolygonPoints(const std::string& call) {
    // The numbers come back as one flat run: for "DrawPolygon(4, [(0,0.4) (0,2) ...])" that is 4,
    // 0, 0.4, 0, 2 and so on, with the pairs starting at index 1. Writing i + 1 < size instead of
    // i < size - 1 keeps the unsigned size from wrapping when there are no numbers.
    const Call c = ParseCall(call);
    std::vector<XY> points;
    for (std::size_t i = 1; i + 1 < c.numbers.size(); i += 2) points.push_back(XY{c.numbers[i], c.numbers[i + 1]});
    return points;
}

// A full circle as the control gets it: start and end on the right of the centre.
std::string Circle(double x, double y, double d) {
    // Takes the diameter, not the radius: Circle(30, 30, 60) yields "DrawArc(30, 30, 60, 30, 60,
    // 30)". Start and end are the same point, which stands for the whole circle.
    char buf[128];
    std::snprintf(buf, sizeof buf, "DrawArc(%g, %g, %g, %g, %g, %g)", x, y, x + d / 2, y, x + d / 2, y);
    return buf;
}

}  // namespace

TEST(CDrawStyleMemberSymbols, StripHasBreakLinesLayersAndStirrups) {
    struct Case {
        const char* what;
        // A tooth depth of -1 selects the default of 0.075 x height. The number of teeth is per
        // break line, and each tooth takes two steps of height / (2 x teeth).
        double toothDepth, teeth, stirrups;
        // Each break line adds 2 points per tooth and the corners add 4, so 10 teeth give 4 x 10 +
        // 4 = 44 points and 30 teeth give 124.
        std::size_t points;
        // The spots that fix the zigzag: the first point below the top right corner, the last one
        // on the right side, and the first one going up the left side. With 30 teeth the step is
        // 40 / 60 = 0.666667, so the first of them is at y = 39.333333.
        XY secondTooth, lastRight, firstLeft;
        // The two layers come first, then the stirrups, each in the middle of an equal share of
        // the length: 5 stirrups stand at 10, 30 and so on up to 90, and 2 at 25 and 75.
        Calls lines;
    };
    const Case cases[] = {
        {"defaults, 10 teeth, 5 stirrups",
         -1,
         10,
         5,
         44,
         {103, 38},
         {100, 0},
         {-3, 2},
         {"DrawLine(0, 6, 100, 6)", "DrawLine(0, 34, 100, 34)", "DrawLine(10, 37, 10, 3)", "DrawLine(30, 37, 30, 3)",
          "DrawLine(50, 37, 50, 3)", "DrawLine(70, 37, 70, 3)", "DrawLine(90, 37, 90, 3)"}},
        // The stirrup ends keep 0.075 h whatever the teeth are.
        {"teeth 6 deep, 30 teeth, 2 stirrups",
         6,
         30,
         2,
         124,
         {106, 39.333333},
         {100, 0},
         {-6, 0.666667},
         {"DrawLine(0, 6, 100, 6)", "DrawLine(0, 34, 100, 34)", "DrawLine(25, 37, 25, 3)", "DrawLine(75, 37, 75, 3)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        style.DrawHatchedShape(&v.view2D, XY{0, 0}, XY{100, 40}, c.toothDepth, c.teeth, c.stirrups);
        const Calls& calls = v.Calls2D();
        const Calls polygons = Named(calls, "DrawPolygon");
        // Both size checks use ASSERT because the indexes below would run past the end of a
        // shorter list.
        ASSERT_EQ(polygons.size(), 2u);  // light grey fill, black outline
        const std::vector<XY> p = PolygonPoints(polygons[0]);
        ASSERT_EQ(p.size(), c.points);
        EXPECT_TRUE(Near(p[0].x, 0) && Near(p[0].y, 40));
        EXPECT_TRUE(Near(p[1].x, 100) && Near(p[1].y, 40));
        EXPECT_TRUE(Near(p[2].x, c.secondTooth.x) && Near(p[2].y, c.secondTooth.y));
        // The outline runs along the top, down the right side, along the bottom and up the left
        // side, so its second half starts at the bottom right corner. For 44 points that is index
        // 22, and p[21] is the last zigzag point, back on the edge at (100, 0).
        const std::size_t corner = c.points / 2;  // (x2, y1) once more, then (x1, y1)
        EXPECT_TRUE(Near(p[corner - 1].x, c.lastRight.x) && Near(p[corner - 1].y, c.lastRight.y));
        EXPECT_TRUE(Near(p[corner].x, 100) && Near(p[corner].y, 0));
        EXPECT_TRUE(Near(p[corner + 1].x, 0) && Near(p[corner + 1].y, 0));
        EXPECT_TRUE(Near(p[corner + 2].x, c.firstLeft.x) && Near(p[corner + 2].y, c.firstLeft.y));
        // The left zigzag ends where the outline began, so the first point is in the list twice.
        EXPECT_TRUE(Near(p.back().x, 0) && Near(p.back().y, 40));
        // Compared as plain strings: the outline must repeat the fill's points exactly, or the
        // border would not follow the grey area.
        EXPECT_EQ(polygons[1], polygons[0]);
        EXPECT_TRUE(SameCalls(Named(calls, "DrawLine"), c.lines));
        // Only the pens are compared here, in their order among themselves; how they interleave
        // with the shapes is not checked.
        EXPECT_TRUE(SameCalls(Named(calls, "SetPen"),
                              {"SetPen(0x000000, 0, 0, 1)", "SetPen(0xD4D4D4, 0, 0, 1)", "SetPen(0x000000, 0, 3, 1)",
                               "SetPen(0x000000, 1, 0, 1)", "SetPen(0xC0C0C0, 1, 0, 1)", "SetPen(0x000000, 1, 0, 1)",
                               "SetPen(0x000000, 0, 3, 1)", "SetPen(0x000000, 0, 3, 1)"}));
    }
}

TEST(CDrawStyleMemberSymbols, SectionsFitTheirBoxWithTheirBars) {
    struct Case {
        const char* what;
        std::function<void(CDrawStyle&, CQuorvis2D*)> draw;
        // Empty for the rectangular section of 3 rows, whose whole log is compared: two bars per
        // row, each circle drawn once filled and once outlined, which makes 12 arcs.
        const char* only;
        Calls expected;
    };
    // Round: diameter 60 in the box (0, 0)-(100, 60); bars of 3 on a ring of 30 - 6 = 24.
    const Case cases[] = {
        {"round section, 4 bars from the top, a quarter turn apart",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // The smaller side of the box sets the diameter, and alignment 0 puts the circle at
             // the left, so its centre is at x = 30. The bars run counterclockwise: (30, 54), (6,
             // 30), (30, 6), (54, 30).
             s.DrawRoundSection(v, XY{0, 0}, XY{100, 60}, 1, 0, 4);
         },
         "DrawArc",
         {Circle(30, 30, 60), Circle(30, 30, 60), Circle(30, 54, 3), Circle(30, 54, 3), Circle(6, 30, 3),
          Circle(6, 30, 3), Circle(30, 6, 3), Circle(30, 6, 3), Circle(54, 30, 3), Circle(54, 30, 3)}},
        {"round section centred (0x30)",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // Centring moves only x here, to 100 / 2 = 50, since the circle already fills the
             // height of 60.
             s.DrawRoundSection(v, XY{0, 0}, XY{100, 60}, 1, 0x30, 1);
         },
         "DrawArc",
         {Circle(50, 30, 60), Circle(50, 30, 60), Circle(50, 54, 3), Circle(50, 54, 3)}},
        {"round section at the bottom right (0x06)",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // The centre is one radius in from the right edge: 100 - 30 = 70. There is no room
             // left in y, so the vertical part of the alignment does not show.
             s.DrawRoundSection(v, XY{0, 0}, XY{100, 60}, 1, 0x06, 1);
         },
         "DrawArc",
         {Circle(70, 30, 60), Circle(70, 30, 60), Circle(70, 54, 3), Circle(70, 54, 3)}},
        // 360 / 7 = 51 whole degrees: bar i at 90 + 51 i degrees, 24 (cos, sin) from (30, 30).
        {"round section of 7 bars: 51 degrees apart",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // The step is cut to whole degrees, so the remainder falls into the last gap: bar 6
             // is at 36 degrees after a full turn, 54 degrees from the first bar instead of 51.
             // Bar 1 at 141 degrees gives x = 30 + 24 cos 141 = 11.348497.
             s.DrawRoundSection(v, XY{0, 0}, XY{100, 60}, 1, 0, 7);
         },
         "DrawArc",
         {Circle(30, 30, 60), Circle(30, 30, 60), Circle(30, 54, 3), Circle(30, 54, 3), Circle(11.348497, 45.103689, 3),
          Circle(11.348497, 45.103689, 3), Circle(6.524458, 25.010119, 3), Circle(6.524458, 25.010119, 3),
          Circle(19.104228, 8.615843, 3), Circle(19.104228, 8.615843, 3), Circle(39.761679, 8.074909, 3),
          Circle(39.761679, 8.074909, 3), Circle(53.18222, 23.788343, 3), Circle(53.18222, 23.788343, 3),
          // the last at 90 + 6 x 51 = 396 degrees: 9 degrees short of the first
          Circle(49.416408, 44.106846, 3), Circle(49.416408, 44.106846, 3)}},
        {"round section without bars: the section alone",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // A count of 0 has no step, as 360 / 0 is not defined, so the section must be drawn
             // without reaching that division.
             s.DrawRoundSection(v, XY{0, 0}, XY{100, 60}, 1, 0, 0);
         },
         "DrawArc",
         {Circle(30, 30, 60), Circle(30, 30, 60)}},
        // f = min(100 / 30, 60 / 50) = 1.2: 36 x 60; bars of 1.8, 3.6 inside, rows at 10, 30, 50.
        {"rectangular section of 3 rows",
         [](CDrawStyle& s, CQuorvis2D* v) { s.DrawRectSection(v, 0, 0, 100, 60, 30, 50, 0, 3); },
         "",
         {"SetPen(0x000000, 0, 0, 1)", "SetPen(0xD4D4D4, 0, 0, 1)",   "DrawRectangle(0, 0, 36, 60)",
          "SetPen(0x000000, 0, 3, 1)", "DrawRectangle(0, 0, 36, 60)", "SetPen(0x000000, 0, 0, 1)",
          "SetPen(0x000000, 0, 0, 1)", "SetPen(0x000000, 0, 0, 1)",   Circle(3.6, 10, 1.8),
          "SetPen(0x000000, 0, 3, 1)", Circle(3.6, 10, 1.8),          "SetPen(0x000000, 0, 0, 1)",
          "SetPen(0x000000, 0, 0, 1)", "SetPen(0x000000, 0, 0, 1)",   Circle(32.4, 10, 1.8),
          "SetPen(0x000000, 0, 3, 1)", Circle(32.4, 10, 1.8),         "SetPen(0x000000, 0, 0, 1)",
          "SetPen(0x000000, 0, 0, 1)", "SetPen(0x000000, 0, 0, 1)",   Circle(3.6, 30, 1.8),
          "SetPen(0x000000, 0, 3, 1)", Circle(3.6, 30, 1.8),          "SetPen(0x000000, 0, 0, 1)",
          "SetPen(0x000000, 0, 0, 1)", "SetPen(0x000000, 0, 0, 1)",   Circle(32.4, 30, 1.8),
          "SetPen(0x000000, 0, 3, 1)", Circle(32.4, 30, 1.8),         "SetPen(0x000000, 0, 0, 1)",
          "SetPen(0x000000, 0, 0, 1)", "SetPen(0x000000, 0, 0, 1)",   Circle(3.6, 50, 1.8),
          "SetPen(0x000000, 0, 3, 1)", Circle(3.6, 50, 1.8),          "SetPen(0x000000, 0, 0, 1)",
          "SetPen(0x000000, 0, 0, 1)", "SetPen(0x000000, 0, 0, 1)",   Circle(32.4, 50, 1.8),
          "SetPen(0x000000, 0, 3, 1)", Circle(32.4, 50, 1.8),         "SetPen(0x000000, 0, 0, 1)",
          "SetPen(0x000000, 0, 0, 1)", "SetPen(0x000000, 0, 3, 1)",   "SetPen(0x000000, 0, 3, 1)"}},
        {"rectangular section centred (0x30)",
         [](CDrawStyle& s, CQuorvis2D* v) { s.DrawRectSection(v, 0, 0, 100, 60, 30, 50, 0x30, 1); },
         "DrawRectangle",
         {"DrawRectangle(32, 0, 68, 60)", "DrawRectangle(32, 0, 68, 60)"}},
        {"rectangular section at the bottom right (0x06) of a wide box",
         [](CDrawStyle& s, CQuorvis2D* v) { s.DrawRectSection(v, 0, 0, 100, 100, 30, 50, 0x06, 1); },
         "DrawRectangle",
         {"DrawRectangle(40, 0, 100, 100)", "DrawRectangle(40, 0, 100, 100)"}},
        {"circle at a point",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // The 4 is a diameter: the arc starts and ends at x = 5 + 2 = 7.
             s.DrawCircleAt(v, XY{5, 6}, 4);
         },
         "DrawArc",
         {Circle(5, 6, 4), Circle(5, 6, 4)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        c.draw(style, &v.view2D);
        const Calls calls = *c.only ? Named(v.Calls2D(), c.only) : v.Calls2D();
        EXPECT_TRUE(SameCalls(calls, c.expected));
    }
}

TEST(CDrawStyleMemberSymbols, BlockIsHatchedWithTheChosenEdgeSolid) {
    struct Case {
        // The value is matched as a whole, not bit by bit: 1, 2, 4 and 8 each select one edge,
        // while 3 selects none instead of the edges of 1 and 2 together.
        int edge;
        Calls edgeLines;
    };
    const Case cases[] = {
        {1, {"DrawLine(0, 0, 0, 5)"}},
        {2, {"DrawLine(10, 0, 10, 5)"}},
        {4, {"DrawLine(0, 5, 10, 5)"}},
        {8, {"DrawLine(0, 0, 10, 0)"}},
        {3, {}},
        {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        Views v;
        CDrawStyle style;
        // The corners (0, 0) and (10, 5) make each edge recognisable: 1 is the line at x = 0, 2 at
        // x = 10, 4 at y = 5 and 8 at y = 0.
        style.DrawBlockWithEdge(&v.view2D, XY{0, 0}, XY{10, 5}, c.edge);
        const Calls& calls = v.Calls2D();
        EXPECT_TRUE(SameCalls(Named(calls, "DrawLine"), c.edgeLines));
        // The part that does not depend on the edge. Its last pen, the one for the solid edge, is
        // set even when no edge is chosen, as the cases 3 and 0 show.
        Calls expected{"SetPen(0x000000, 4, 3, 1)",  "SetPen(0x000000, 4, 1, 1)", "SetPen(0x000000, 4, 1, 1)",
                       "DrawRectangle(0, 0, 10, 5)", "SetPen(0x000000, 4, 3, 1)", "DrawRectangle(0, 0, 10, 5)",
                       "SetPen(0x000000, 4, 1, 1)",  "SetPen(0x000000, 0, 1, 1)"};
        // Has to go in before the closing pens: the edge is drawn after its own pen is set and
        // before the black pen is put back. For an empty list this adds nothing.
        expected.insert(expected.end(), c.edgeLines.begin(), c.edgeLines.end());
        expected.insert(expected.end(), {"SetPen(0x000000, 0, 3, 1)", "SetPen(0x000000, 0, 3, 1)"});
        EXPECT_TRUE(SameCalls(calls, expected));
    }
}
