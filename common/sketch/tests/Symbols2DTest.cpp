// The 2D symbols and patterns: arrow heads, load arrows, point marks,
// masonry, the zigzag line and the brick pattern, read from the calls the
// 2D control logged. Expected points are worked by hand from the figures'
// construction (tip, base and half-width; teeth at half steps; running bond).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>

#include "CallLogCheck.h"
#include "sketch/CDrawStyle.h"
#include "sketch/drawing/Patterns.h"

using namespace sketchtest;

namespace {

// Six significant digits without trailing zeros, so 4.3 prints as 4.3. It is needed for the one
// expected number that cannot be typed in beforehand, the label's x, which depends on the measured
// width of the text.
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// The two calls that close the log of a point mark and of masonry: the pen goes back to black with
// fill style 3, what a new CDrawStyle starts with, since these cases set no pen of their own. A
// case that changed the style's colour or fill style first would need other values here.
const Calls kRestoredPen = {"SetPen(0x000000, 0, 3, 1)", "SetPen(0x000000, 0, 3, 1)"};

// The first list is taken by value and extended, so a case can write its own calls in braces and
// add the shared ending without changing that constant.
Calls Join(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(CDrawStyle2DSymbols, DrawTheirFiguresAtTheGivenPoints) {
    double widthF = 0;
    {
        // Measured on a control of its own, because GetTextWidth is itself logged and would
        // otherwise turn up in a case's calls. It has to happen before the table below is built,
        // as the expected label position is put together there.
        Views v;
        widthF = v.view2D.GetTextWidth(0.5, "F");
    }
    struct Case {
        const char* what;
        std::function<void(CDrawStyle&, CQuorvis2D*)> draw;
        // An empty name checks the complete log, so pens, order and surplus calls count too. A
        // name narrows the check to the calls of one kind, and the others may then change
        // unnoticed.
        const char* only;  // compare only the calls of this name; "" all
        Calls expected;
    };
    const Case cases[] = {
        {"arrow head along 0 degrees",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // Length 2 and width 1: the base lies at x = -2 and its corners at half the width, y
             // = -0.5 and 0.5. The corner on the right of the direction comes first.
             s.DrawArrowHead(v, XY{0, 0}, 0, 2, 1);
         },
         "",
         {"SetPen(0x000000, 0, 3, 1)", "DrawPolygon(3, [(0,0) (-2,-0.5) (-2,0.5)])"}},
        {"arrow head of one size along 90 degrees: base 2 below the tip, 1 to each side",
         [](CDrawStyle& s, CQuorvis2D* v) {
             s.DrawArrowHead(v, XY{1, 1}, 90, 2);
         },
         "DrawPolygon",
         {"DrawPolygon(3, [(1,1) (2,-1) (0,-1)])"}},
        {"load arrow of kind 0: nothing, not even the label",
         [](CDrawStyle& s, CQuorvis2D* v) {
             s.DrawLoadArrow(v, XY{2, 3}, 0, 90, "F");
         },
         "",
         {}},
        {"load arrow of kind 1 without symbol size takes the text height 1.5",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // The text size is set without a control, so it leaves no call in the log. The angle
             // is the way the arrow points, while the logged vector runs the opposite way: 90
             // degrees gives (0, -1.5).
             s.SetTextSize(nullptr, 1.5f, 16);
             s.DrawLoadArrow(v, XY{2, 3}, 1, 90, "");
         },
         "",
         {"SetPen(0x4040C0, 0, 0, 0)", "DrawArrowVector(2, 3, 0, -1.5, -1, 0, 0, 1)", "SetPen(0x000000, 0, 3, 0)",
          "DrawArrowVector(2, 3, 0, -1.5, -1, 0, 0, 1)"}},
        {"load arrow of kind 2 at 90 degrees, length 1: the label at y + 1.8 - text height",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // The label is centred on the point, x = 2 - widthF / 2, and its y is 3 + 1.8 - 0.5 =
             // 4.3.
             s.current.symbolSize = 1.0;
             s.SetTextSize(nullptr, 0.5f, 16);
             s.DrawLoadArrow(v, XY{2, 3}, 2, 90, "F");
         },
         "",
         {"SetPen(0x4040C0, 0, 0, 0)", "DrawArrowVector(2, 3, 0, -1, -1, -1, 0, 1)", "SetPen(0x000000, 0, 3, 0)",
          "DrawArrowVector(2, 3, 0, -1, -1, -1, 0, 1)", "GetTextWidth(0.5, \"F\")", "SetTextBackground(0, 0)",
          "SetPen(0x000000, 0, 3, 1)", "DrawText(" + Num(2 - widthF / 2) + ", 4.3, 0, 0.5, \"F\")",
          "SetTextBackground(0, 0)"}},
        {"load arrow of any other kind is centred on the point",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // Here the length comes from the symbol size, 2. Between kinds 1, 2 and 3 only the
             // sixth number of DrawArrowVector differs: 0, -1 and 1.
             s.current.symbolSize = 2.0;
             s.DrawLoadArrow(v, XY{0, 0}, 3, 0, "");
         },
         "DrawArrowVector",
         {"DrawArrowVector(0, 0, -2, 0, -1, 1, 0, 1)", "DrawArrowVector(0, 0, -2, 0, -1, 1, 0, 1)"}},
        {"point mark with coordinates and label: \"(1.23,5.00) A\" at a quarter of the half size",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // The size is half the length of the cross: 1.234 - 2 = -0.766 to 1.234 + 2 = 3.234.
             // The text height is 2 / 4 = 0.5, and the coordinates are rounded to two decimals,
             // with the label after a space.
             s.MarkPoint(v, XY{1.234, 5}, 2, true, 0x0000FF, "A");
         },
         "",
         Join({"SetPen(0x0000FF, 0, 3, 0)", "DrawLine(-0.766, 5, 3.234, 5)", "DrawLine(1.234, 3, 1.234, 7)",
               "SetTextBackground(0, 0)", "SetPen(0x0000FF, 0, 3, 0)", "DrawText(1.234, 5, 0, 0.5, \"(1.23,5.00) A\")",
               "SetTextBackground(0, 0)"},
              kRestoredPen)},
        {"point mark without coordinates draws no text, also not the label",
         [](CDrawStyle& s, CQuorvis2D* v) {
             s.MarkPoint(v, XY{0, 0}, 1, false, 0x0000FF, "A");
         },
         "", Join({"SetPen(0x0000FF, 0, 3, 0)", "DrawLine(-1, 0, 1, 0)", "DrawLine(0, -1, 0, 1)"}, kRestoredPen)},
        {"point marks: one cross per point, in order",
         [](CDrawStyle& s, CQuorvis2D* v) {
             s.MarkPoints(v, XYVector{{0, 0}, {5, 5}}, 1, false, 0, "");
         },
         "DrawLine",
         {"DrawLine(-1, 0, 1, 0)", "DrawLine(0, -1, 0, 1)", "DrawLine(4, 5, 6, 5)", "DrawLine(5, 4, 5, 6)"}},
        // Joint 0.05 x 1: bricks [0, 4], [4.05, 8.05], [8.1, 10] in the one row.
        {"masonry: joint colour under all, the bricks, the outline last",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // Two rectangles for the ground, two for each of the three bricks and one for the
             // outline make nine. The third brick would end at 8.1 + 4 = 12.1 and is cut at the
             // wall's edge, 10.
             s.DrawMasonry(v, XY{0, 0}, XY{10, 1}, 0x3050B0, 0xC0C0C0, 0, 1, 4);
         },
         "DrawRectangle",
         {"DrawRectangle(0, 0, 10, 1)", "DrawRectangle(0, 0, 10, 1)", "DrawRectangle(0, 0, 4, 1)",
          "DrawRectangle(0, 0, 4, 1)", "DrawRectangle(4.05, 0, 8.05, 1)", "DrawRectangle(4.05, 0, 8.05, 1)",
          "DrawRectangle(8.1, 0, 10, 1)", "DrawRectangle(8.1, 0, 10, 1)", "DrawRectangle(0, 0, 10, 1)"}},
        {"masonry pens: bricks filled in the brick colour and outlined in the joint colour",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // Four pens belong to the ground, then three to each brick: its fill, its outline and
             // the return to the joint colour. The outline colour follows only after the last
             // brick.
             s.DrawMasonry(v, XY{0, 0}, XY{3, 1}, 0x3050B0, 0xC0C0C0, 0x101010, 1, -1);
         },
         "SetPen",
         Join({"SetPen(0xC0C0C0, 0, 0, 1)", "SetPen(0xC0C0C0, 0, 0, 1)", "SetPen(0xC0C0C0, 0, 3, 1)",
               "SetPen(0xC0C0C0, 0, 0, 1)",
               // brick length -1: 2 x brick height, bricks [0, 2] and [2.05, 3]
               "SetPen(0x3050B0, 0, 0, 1)", "SetPen(0xC0C0C0, 0, 3, 1)", "SetPen(0xC0C0C0, 0, 0, 1)",
               "SetPen(0x3050B0, 0, 0, 1)", "SetPen(0xC0C0C0, 0, 3, 1)", "SetPen(0xC0C0C0, 0, 0, 1)",
               "SetPen(0x101010, 0, 3, 1)", "SetPen(0x101010, 0, 3, 1)"},
              kRestoredPen)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new control and style for each case, so that sizes set by one lambda and calls logged
        // by it do not reach the next.
        Views v;
        CDrawStyle style;
        c.draw(style, &v.view2D);
        const Calls calls = *c.only ? Named(v.Calls2D(), c.only) : v.Calls2D();
        EXPECT_TRUE(SameCalls(calls, c.expected));
    }
}

TEST(MakeZigzagLine, TeethStandAcrossTheLineAtHalfSteps) {
    struct Case {
        const char* what;
        XY p1, p2;
        int teeth;
        // The full width from side to side; a tip stands half of it off the line. With 4 teeth
        // over a length of 4 the step is 1, amplitude 0 becomes 2, and the tips lie at -1 and 1,
        // at 0.5, 1.5, 2.5 and 3.5 along the line.
        double amplitude;
        XYVector expected;
    };
    const Case cases[] = {
        {"along +y, amplitude 0 takes twice the step: no turn",
         {0, 0},
         {0, 4},
         4,
         0,
         {{0, 0}, {-1, 0.5}, {1, 1.5}, {-1, 2.5}, {1, 3.5}, {0, 4}}},
        // Turned by -90 degrees: local (x, y) becomes (y, -x).
        {"along +x: the first tooth on the left of the direction",
         {0, 0},
         {4, 0},
         2,
         1,
         {{0, 0}, {1, 0.5}, {3, -0.5}, {4, 0}}},
        {"moved with the first point", {10, 20}, {10, 22}, 1, 0.5, {{10, 20}, {9.75, 21}, {10, 22}}},
        {"no teeth: the two points", {0, 0}, {3, 0}, 0, 1, {{0, 0}, {3, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The function appends to the vector, so a point put there beforehand must survive and
        // shifts each expected index by one.
        XYVector out{{-7, -7}};  // what is there stays
        MakeZigzagLine(out, c.p1, c.p2, c.teeth, c.amplitude);
        ASSERT_EQ(out.size(), c.expected.size() + 1);
        EXPECT_EQ(out[0].x, -7);
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_NEAR(out[i + 1].x, c.expected[i].x, 1e-7) << i;
            EXPECT_NEAR(out[i + 1].y, c.expected[i].y, 1e-7) << i;
        }
    }
}

TEST(MakeBrickPattern, LaysRunningBondAndRefusesStepsThatNeverAdvance) {
    struct Case {
        const char* what;
        double x1, y1, x2, y2, height, length, joint;
        // Rows from the bottom up, and the bricks of a row from left to right; the order is part
        // of the check.
        std::vector<std::array<double, 4>> expected;  // left, bottom, right, top
    };
    // Bricks are cut at the far edges: in the second of the three rows the last one would run from
    // 9.3 to 13.3 and stops at 10, and a row from 2.2 to 3.2 stops at 2.5 when the wall does. A
    // joint of -4 with length 4 gives an advance of 0, and -5 gives -1. A joint of -0.1 would
    // still advance by 3.9 but is refused as well.
    const Case cases[] = {
        {"one row over 10 x 1", 0, 0, 10, 1, 1, 4, 0.1, {{0, 0, 4, 1}, {4.1, 0, 8.1, 1}, {8.2, 0, 10, 1}}},
        {"corners in any order", 10, 1, 0, 0, 1, 4, 0.1, {{0, 0, 4, 1}, {4.1, 0, 8.1, 1}, {8.2, 0, 10, 1}}},
        // Rest of 10 / 4 is 2: odd rows end their first brick at 1, even rows at 1 + 2 = 3.
        {"three rows in running bond",
         0,
         0,
         10,
         3.2,
         1,
         4,
         0.1,
         {{0, 0, 4, 1},
          {4.1, 0, 8.1, 1},
          {8.2, 0, 10, 1},
          {0, 1.1, 1, 2.1},
          {1.1, 1.1, 5.1, 2.1},
          {5.2, 1.1, 9.2, 2.1},
          {9.3, 1.1, 10, 2.1},
          {0, 2.2, 3, 3.2},
          {3.1, 2.2, 7.1, 3.2},
          {7.2, 2.2, 10, 3.2}}},
        {"bricks longer than the width: one brick across each row",
         0,
         0,
         10,
         2.5,
         1,
         12,
         0.1,
         {{0, 0, 10, 1}, {0, 1.1, 10, 2.1}, {0, 2.2, 10, 2.5}}},
        {"brick length -1 takes twice the height",
         0,
         0,
         10,
         1,
         1,
         -1,
         0,
         {{0, 0, 2, 1}, {2, 0, 4, 1}, {4, 0, 6, 1}, {6, 0, 8, 1}, {8, 0, 10, 1}}},
        {"brick length 0: none", 0, 0, 10, 1, 1, 0, 0.1, {}},
        {"brick height 0: none", 0, 0, 10, 1, 0, 4, 0.1, {}},
        // These would never reach the far edge.
        {"negative brick height: none", 0, 0, 10, 1, -1, 4, 0.1, {}},
        {"joint of minus the brick length: none", 0, 0, 10, 1, 1, 4, -4, {}},
        {"joint of more than minus the brick length: none", 0, 0, 10, 1, 1, 4, -5, {}},
        {"any negative joint: none", 0, 0, 10, 1, 1, 4, -0.1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const XYPairVector bricks = MakeBrickPattern(c.x1, c.y1, c.x2, c.y2, c.height, c.length, c.joint);
        // The count must agree before the loop indexes both lists. A mismatch ends the whole test,
        // so the cases after it are not run.
        ASSERT_EQ(bricks.size(), c.expected.size());
        for (std::size_t i = 0; i < bricks.size(); ++i) {
            // p1 is the lower left corner and p2 the upper right one, also when the wall's corners
            // are given the other way round. The tolerance absorbs the rounding of sums such as 4
            // + 0.1.
            EXPECT_NEAR(bricks[i].p1.x, c.expected[i][0], 1e-9) << i;
            EXPECT_NEAR(bricks[i].p1.y, c.expected[i][1], 1e-9) << i;
            EXPECT_NEAR(bricks[i].p2.x, c.expected[i][2], 1e-9) << i;
            EXPECT_NEAR(bricks[i].p2.y, c.expected[i][3], 1e-9) << i;
        }
    }
}
