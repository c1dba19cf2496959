// The hooked panels on (0, 0)-(10, 20) with a = 2, b = 3, c = 0.5, read from
// the calls the 2D control logged. Worked by hand: W = 10, H = 20, the middle
// level 10, the inner layer o = 0.5 in, arrow rows q = 0.1 off their lines,
// the two green lines s = 0.2 off the centre, the middle zone m = 15 long in
// six steps of 2.5 (arrows 2.25 long); the end zones in three steps of a / 3
// and b / 3 (arrows 0.9 of a step long).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CallLogCheck.h"
#include "sketch/CDrawStyle.h"

using namespace sketchtest;

namespace {

// The lines drawn along x = column, in order: the arrows of one column.
Calls ColumnLines(const Calls& calls, double column) {
    Calls out;
    for (const std::string& line : Named(calls, "DrawLine")) {
        const Call c = ParseCall(line);
        if (Near(c.numbers[0], column) && Near(c.numbers[2], column)) out.push_back(line);
    }
    return out;
}

std::string Down(double x, double top, double bottom) {
    return "DrawLine(" + std::to_string(x) + ", " + std::to_string(top) + ", " + std::to_string(x) + ", " +
           std::to_string(bottom) + ")";
}
std::string Up(double x, double bottom, double top) { return Down(x, bottom, top); }

// The middle zone: tops at 18, 15.5, ..., 5.5.
Calls Middle(double x, bool left) {
    Calls out;
    for (int k = 0; k < 6; ++k) {
        const double top = 18 - 2.5 * k, bottom = top - 2.25;
        out.push_back(left ? Down(x, top, bottom) : Up(x, bottom, top));
    }
    return out;
}

// The top zone: tops at 20, 19.333333, 18.666667, 0.6 long.
Calls Top(double x, bool left) {
    Calls out;
    for (int k = 0; k < 3; ++k) {
        const double top = 20 - 2.0 / 3 * k, bottom = top - 0.6;
        out.push_back(left ? Down(x, top, bottom) : Up(x, bottom, top));
    }
    return out;
}

// The bottom zone: bottoms at 0, 1, 2, 0.9 long.
Calls Bottom(double x, bool left) {
    Calls out;
    for (int k = 0; k < 3; ++k) {
        const double bottom = k, top = bottom + 0.9;
        out.push_back(left ? Down(x, top, bottom) : Up(x, bottom, top));
    }
    return out;
}

// Whether the expected calls occur among the calls in this order.
::testing::AssertionResult InOrder(const Calls& calls, const Calls& expected) {
    std::size_t next = 0;
    for (const std::string& call : calls)
        if (next < expected.size() && SameCall(call, expected[next])) ++next;
    if (next == expected.size()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "missing " << expected[next];
}

Calls Join(std::initializer_list<Calls> parts) {
    Calls out;
    for (const Calls& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace

TEST(CDrawStyleHookedPanel, LinesHooksAndArrowRows) {
    struct Case {
        const char* what;
        double d, e;
        BOOL inner;
        Calls structure;  // the lines before the hooks
        std::vector<std::pair<double, Calls>> columns;
        int arrows;
    };
    const Case cases[] = {
        {"one layer",
         0.4,
         1,
         FALSE,
         {"DrawLine(0, 0, 0, 20)", "DrawLine(10, 0, 10, 20)", "DrawLine(0, 10, 10, 10)", "DrawLine(0, 8, 10, 12)",
          "DrawLine(4.8, 0, 4.8, 20)", "DrawLine(5.2, 0, 5.2, 20)", "DrawLine(0, 0, 10, 0)", "DrawLine(10, 20, 0, 20)"},
         {{10.1, Join({Top(10.1, false), Middle(10.1, false)})},
          {-0.1, Join({Middle(-0.1, true), Bottom(-0.1, true)})}},
         18},
        // The inner layer 0.5 in: its lines, the violet lines between them, one centre line.
        {"with the inner layer",
         0.4,
         1,
         TRUE,
         {"DrawLine(0, 0, 0, 20)", "DrawLine(10, 0, 10, 20)", "DrawLine(0.5, 0, 0.5, 20)", "DrawLine(9.5, 20, 9.5, 0)",
          "DrawLine(0.5, 10, 9.5, 10)", "DrawLine(0.5, 8, 9.5, 12)", "DrawLine(5, 0, 5, 20)", "DrawLine(0, 0, 10, 0)",
          "DrawLine(10, 20, 0, 20)"},
         {{0.6, Join({Top(0.6, true), Middle(0.6, true)})},
          {10.1, Join({Top(10.1, false), Middle(10.1, false)})},
          {-0.1, Join({Middle(-0.1, true), Bottom(-0.1, true)})},
          {9.4, Join({Middle(9.4, false), Bottom(9.4, false)})}},
         36},
        {"e = -1: no violet lines, no middle arrows",
         0.4,
         -1,
         FALSE,
         {"DrawLine(0, 0, 0, 20)", "DrawLine(10, 0, 10, 20)", "DrawLine(4.8, 0, 4.8, 20)", "DrawLine(5.2, 0, 5.2, 20)",
          "DrawLine(0, 0, 10, 0)", "DrawLine(10, 20, 0, 20)"},
         {{10.1, Top(10.1, false)}, {-0.1, Bottom(-0.1, true)}},
         6},
        {"e = 0: the violet lines, no middle arrows",
         0.4,
         0,
         FALSE,
         {"DrawLine(0, 0, 0, 20)", "DrawLine(10, 0, 10, 20)", "DrawLine(0, 10, 10, 10)", "DrawLine(0, 8, 10, 12)",
          "DrawLine(4.8, 0, 4.8, 20)", "DrawLine(5.2, 0, 5.2, 20)", "DrawLine(0, 0, 10, 0)", "DrawLine(10, 20, 0, 20)"},
         {{10.1, Top(10.1, false)}, {-0.1, Bottom(-0.1, true)}},
         6},
        {"d = 0: no end-zone arrows",
         0,
         1,
         FALSE,
         {"DrawLine(0, 0, 0, 20)", "DrawLine(10, 0, 10, 20)", "DrawLine(0, 10, 10, 10)", "DrawLine(0, 8, 10, 12)",
          "DrawLine(4.8, 0, 4.8, 20)", "DrawLine(5.2, 0, 5.2, 20)", "DrawLine(0, 0, 10, 0)", "DrawLine(10, 20, 0, 20)"},
         {{10.1, Middle(10.1, false)}, {-0.1, Middle(-0.1, true)}},
         12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        style.DrawHookedPanel(&v.view2D, XY{0, 0}, XY{10, 20}, 2, 3, 0.5, c.d, c.e, c.inner);
        const Calls& calls = v.Calls2D();
        const Calls lines = Named(calls, "DrawLine");
        ASSERT_GE(lines.size(), c.structure.size());
        EXPECT_TRUE(SameCalls(Calls(lines.begin(), lines.begin() + c.structure.size()), c.structure));
        for (const auto& [x, expected] : c.columns) {
            SCOPED_TRACE(x);
            EXPECT_TRUE(SameCalls(ColumnLines(calls, x), expected));
        }
        // Hooks: 2 lines and a parabola of 10 each, two hooks or four.
        const int hooks = c.inner ? 4 : 2;
        EXPECT_EQ(static_cast<int>(lines.size()), static_cast<int>(c.structure.size()) + 12 * hooks + c.arrows);
        // Filled black heads on every arrow.
        EXPECT_EQ(Count(calls, "DrawPolygon"), 2 * c.arrows);
        // The style is left black, line style 0, fill style 0.
        EXPECT_EQ(style.current.colour, 0);
        EXPECT_EQ(style.current.lineStyle, 0);
        EXPECT_EQ(style.current.fillStyle, 0);
    }
}

// The hooks' lines and parabolas: the bottom hook at x = 0 bends left by c
// and rises 3b / 7; its parabola ends at (0, b). A zero b is drawn as 0.001.
TEST(CDrawStyleHookedPanel, HooksAndTheirArrowHeads) {
    struct Case {
        const char* what;
        double b;
        Calls hook;
    };
    const Case cases[] = {
        {"b = 3", 3, {"DrawLine(0, 0, -0.5, 0)", "DrawLine(-0.5, 0, -0.5, 1.285714)"}},
        {"b = 0 as 0.001", 0, {"DrawLine(0, 0, -0.5, 0)", "DrawLine(-0.5, 0, -0.5, 0.000429)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        style.DrawHookedPanel(&v.view2D, XY{0, 0}, XY{10, 20}, 2, c.b, 0.5, 0.4, 1, FALSE);
        const Calls lines = Named(v.Calls2D(), "DrawLine");
        EXPECT_TRUE(SameCalls(Calls(lines.begin() + 8, lines.begin() + 10), c.hook));
        // The parabola of ten lines runs from the hook's end up to (0, b).
        const Call last = ParseCall(lines[19]);
        EXPECT_TRUE(Near(last.numbers[2], 0) && Near(last.numbers[3], c.b == 0 ? 0.001 : c.b)) << lines[19];
        // The top hook at x = 10 bends right: to (10.5, 20), down 3a / 7 to 19.142857.
        EXPECT_TRUE(SameCalls(Calls(lines.begin() + 20, lines.begin() + 22),
                              {"DrawLine(10, 20, 10.5, 20)", "DrawLine(10.5, 20, 10.5, 19.142857)"}));
    }
    // Arrow heads: 0.4 long at the end zones, 1 in the middle (a third as wide each side).
    Views v;
    CDrawStyle style;
    style.DrawHookedPanel(&v.view2D, XY{0, 0}, XY{10, 20}, 2, 3, 0.5, 0.4, 1, FALSE);
    const Calls polygons = Named(v.Calls2D(), "DrawPolygon");
    EXPECT_TRUE(SameCall(polygons[0], "DrawPolygon(3, [(10.1,20) (10.233333,19.6) (9.966667,19.6)])"));
    EXPECT_TRUE(SameCall(polygons[6], "DrawPolygon(3, [(-0.1,15.75) (-0.433333,16.75) (0.233333,16.75)])"));
}

TEST(CDrawStyleHookedPanel, InsetForms) {
    struct Case {
        const char* what;
        double g;
        Calls structure;
        std::vector<std::pair<double, Calls>> columns;
    };
    const Case cases[] = {
        // Inset 1: dotted inner lines 1.5 in, solid ones 1 in, the violet lines between the dotted ones.
        {"inset 1",
         1,
         {"DrawLine(0, 0, 0, 20)", "DrawLine(10, 0, 10, 20)", "DrawLine(1.5, 0, 1.5, 20)", "DrawLine(8.5, 20, 8.5, 0)",
          "DrawLine(1, 0, 1, 20)", "DrawLine(9, 20, 9, 0)", "DrawLine(1.5, 10, 8.5, 10)", "DrawLine(1.5, 8, 8.5, 12)",
          "DrawLine(1, 0, 1, 20)", "DrawLine(9, 0, 9, 20)", "DrawLine(0, 0, 10, 0)", "DrawLine(10, 20, 0, 20)"},
         {{10.1, Join({Top(10.1, false), Middle(10.1, false)})},
          {-0.1, Join({Middle(-0.1, true), Bottom(-0.1, true)})},
          {0.6, Middle(0.6, true)},
          {9.4, Middle(9.4, false)}}},
        // Inset 0: the inner layer as with the flag, no green centre lines.
        {"inset 0",
         0,
         {"DrawLine(0, 0, 0, 20)", "DrawLine(10, 0, 10, 20)", "DrawLine(0.5, 0, 0.5, 20)", "DrawLine(9.5, 20, 9.5, 0)",
          "DrawLine(0.5, 10, 9.5, 10)", "DrawLine(0.5, 8, 9.5, 12)", "DrawLine(0, 0, 10, 0)",
          "DrawLine(10, 20, 0, 20)"},
         {{0.6, Join({Top(0.6, true), Middle(0.6, true)})},
          {10.1, Join({Top(10.1, false), Middle(10.1, false)})},
          {-0.1, Join({Middle(-0.1, true), Bottom(-0.1, true)})},
          {9.4, Join({Middle(9.4, false), Bottom(9.4, false)})}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        style.DrawHookedPanelInset(&v.view2D, XY{0, 0}, XY{10, 20}, 2, 3, 0.5, 0.4, 1, c.g);
        const Calls& calls = v.Calls2D();
        const Calls lines = Named(calls, "DrawLine");
        ASSERT_GE(lines.size(), c.structure.size());
        EXPECT_TRUE(SameCalls(Calls(lines.begin(), lines.begin() + c.structure.size()), c.structure));
        for (const auto& [x, expected] : c.columns) {
            SCOPED_TRACE(x);
            EXPECT_TRUE(SameCalls(ColumnLines(calls, x), expected));
        }
    }
}

// A pair on (0, 0)-(40, 20) from the values: a = v_a / n x 20, b = |n - v_b| / n x 20,
// c = w / max(w) x 40 x 0.05; the left panel takes the first half, the right
// one the last quarter.
TEST(CDrawStyleHookedPanel, PairsScaleTheirPanels) {
    struct Case {
        const char* what;
        bool inset;
        double n;
        BOOL middle;
        Calls firstLines;  // the faces of both panels
        Calls hooks;       // the first lines of each panel's bottom hook
        int violet;
    };
    const Case cases[] = {
        // n = 10: a1 = 4, b1 = 6, c1 = 1; a2 = 8, b2 = 8, c2 = 2.
        {"pair",
         false,
         10,
         TRUE,
         {"DrawLine(0, 0, 0, 20)", "DrawLine(20, 0, 20, 20)", "DrawLine(30, 0, 30, 20)", "DrawLine(40, 0, 40, 20)"},
         {"DrawLine(0, 0, -1, 0)", "DrawLine(-1, 0, -1, 2.571429)", "DrawLine(30, 0, 28, 0)",
          "DrawLine(28, 0, 28, 3.428571)"},
         2},
        {"pair of insets",
         true,
         10,
         TRUE,
         {"DrawLine(0, 0, 0, 20)", "DrawLine(20, 0, 20, 20)", "DrawLine(30, 0, 30, 20)", "DrawLine(40, 0, 40, 20)"},
         {"DrawLine(0, 0, -1, 0)", "DrawLine(-1, 0, -1, 2.571429)", "DrawLine(30, 0, 28, 0)",
          "DrawLine(28, 0, 28, 3.428571)"},
         2},
        // Without middle arrows e = -r: no violet lines.
        {"without middle arrows",
         false,
         10,
         FALSE,
         {"DrawLine(0, 0, 0, 20)", "DrawLine(20, 0, 20, 20)", "DrawLine(30, 0, 30, 20)", "DrawLine(40, 0, 40, 20)"},
         {"DrawLine(0, 0, -1, 0)", "DrawLine(-1, 0, -1, 2.571429)", "DrawLine(30, 0, 28, 0)",
          "DrawLine(28, 0, 28, 3.428571)"},
         0},
        // n = 0 gives infinite measures, drawn as 0 and then as 0.001.
        {"n = 0",
         false,
         0,
         TRUE,
         {"DrawLine(0, 0, 0, 20)", "DrawLine(20, 0, 20, 20)", "DrawLine(30, 0, 30, 20)", "DrawLine(40, 0, 40, 20)"},
         {"DrawLine(0, 0, -1, 0)", "DrawLine(-1, 0, -1, 0.000429)", "DrawLine(30, 0, 28, 0)",
          "DrawLine(28, 0, 28, 0.000429)"},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        if (c.inset)
            style.DrawHookedPanelPairInset(&v.view2D, 0, 0, 40, 20, 2, 4, 7, 6, 1, 2, c.n, 1, TRUE, c.middle, 1);
        else
            style.DrawHookedPanelPair(&v.view2D, 0, 0, 40, 20, 2, 4, 7, 6, 1, 2, c.n, 1, TRUE, c.middle);
        const Calls& calls = v.Calls2D();
        EXPECT_TRUE(InOrder(Named(calls, "DrawLine"), c.firstLines));
        EXPECT_TRUE(InOrder(Named(calls, "DrawLine"), c.hooks));
        const Calls pens = Named(calls, "SetPen");
        EXPECT_EQ(std::count_if(pens.begin(), pens.end(),
                                [](const std::string& pen) { return pen.rfind("SetPen(0xFF3787,", 0) == 0; }),
                  c.violet);
    }
}
