// Arrows, dimensions, angle marks, moment arcs, the axis symbol and the
// forwards that start a drawing, read from the calls the controls logged.
// Expected values are worked by hand: arrow heads of length L and half-width
// L / 3, the angle mark's second arm turned about the apex (30 degrees:
// 10 cos 30 = 8.660254, 10 sin 30 = 5).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <numbers>
#include <string>

#include "CallLogCheck.h"
#include "sketch/CDrawStyle.h"
#include "sketch/sketches/Annotations.h"

using namespace sketchtest;

namespace {

// Writes six significant digits, for expected calls whose position depends on a measured text
// width.
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

constexpr double kDegree = std::numbers::pi / 180;
// The pen a fresh CDrawStyle applies: black, line style 0, no fill, width 1. Many cases end with
// it, which shows that the drawing put the style back.
const char* const kStylePen = "SetPen(0x000000, 0, 3, 1)";

}  // namespace

// Runs a table of drawings, each on its own views and style, and compares the logged 2D calls in
// order. An empty expected list demands that nothing at all was sent. The two 3D forwards are
// checked after the table.
TEST(CDrawStyleAnnotations, DrawArrowsDimensionsAndAngleMarks) {
    double width60 = 0;
    {
        // Measured at text height 1, the height at which the angle labels are drawn. The label
        // that ends at the mark's left side starts one such width before it, so the number is
        // asked from the view and not written down.
        Views v;
        width60 = v.view2D.GetTextWidth(1, "60.00");
    }
    struct Case {
        const char* what;
        // Gets the style as well as the views, so a case can change the record before it draws.
        std::function<void(CDrawStyle&, Views&)> draw;
        const char* only;  // compare only the calls of this name; "" all
        Calls expected;
    };
    const Case cases[] = {
        {"arrow up to the origin, head 3.6 long and 1.2 to each side",
         [](CDrawStyle& s, Views& v) {
             // The last argument 0 means no background, so no SetTextBackground call is expected
             // on either side of the drawing.
             s.DrawArrow(&v.view2D, XY{0, 63}, XY{0, 0}, 3.6, 0);
         },
         "",
         {"DrawLine(0, 63, 0, 0)", kStylePen, "DrawPolygon(3, [(0,0) (-1.2,3.6) (1.2,3.6)])"}},
        {"arrow with a background: highlight around it, the style pen again at the end",
         [](CDrawStyle& s, Views& v) {
             // The log shows the colour in decimal: 16777215 is 0xFFFFFF. The line is drawn with
             // the highlight pen and the head with the style pen, so the pen changes between the
             // two.
             s.DrawArrow(&v.view2D, XY{0, 0}, XY{10, 0}, 3, 0xFFFFFF);
         },
         "",
         {"SetTextBackground(16777215, 2)", "SetPen(0xC04040, 0, 3, 1)", "DrawLine(0, 0, 10, 0)", kStylePen,
          "DrawPolygon(3, [(10,0) (7,-1) (7,1)])", "SetTextBackground(0, 0)", kStylePen}},
        {"arrow with a filled head: fill pass first",
         [](CDrawStyle& s, Views& v) {
             // With a null view SetFill changes only the record and logs nothing, so the expected
             // list starts with the line. Fill style 0 then makes the head come twice: once filled
             // in grey, once as an outline with the style pen.
             s.SetFill(nullptr, 0x808080, 0);
             s.DrawArrow(&v.view2D, XY{0, 0}, XY{0, 6}, 3, 0);
         },
         "",
         {"DrawLine(0, 0, 0, 6)", "SetPen(0x808080, 0, 0, 1)", "DrawPolygon(3, [(0,6) (1,3) (-1,3)])", kStylePen,
          "DrawPolygon(3, [(0,6) (1,3) (-1,3)])"}},
        {"dimension 0.0001 to the left of a vertical segment: points moved by 1.0001, offset 1; arrows 0.5",
         [](CDrawStyle& s, Views& v) { s.DrawDimension(&v.view2D, 10, 0, 10, 20, -0.0001, 0, "20", 0, 0, 0); },
         "",
         {"SetTextBackground(0, 0)", "SetPen(0xC04040, 0, 3, 1)",
          "DrawDimension(8.9999, 0, 8.9999, 20, 1, 0, 1, 0.5, \"20\", 2, 0, 0)", "SetTextBackground(0, 0)", kStylePen,
          kStylePen}},
        {"dimension on a background with its own arrow size",
         [](CDrawStyle& s, Views& v) { s.DrawDimension(&v.view2D, 0, 0, 5, 0, 0, 2, "5", 0xFFFFFF, 0.3, 1); },
         "",
         {"SetTextBackground(16777215, 2)", "SetPen(0xC04040, 0, 3, 1)",
          "DrawDimension(0, 0, 5, 0, 0, 2, 1, 0.3, \"5\", 2, 0, 1)", "SetTextBackground(0, 0)", kStylePen, kStylePen}},
        {"dimension of one point: nothing",
         [](CDrawStyle& s, Views& v) { s.DrawDimension(&v.view2D, 3, 3, 3, 3, 0, 2, "0", 0, 0, 0); },
         "",
         {}},
        {"dimension on a horizontal segment: dx 0, dy -0.0001",
         [](CDrawStyle& s, Views& v) { s.DrawDimensionOnLine(&v.view2D, 0, 5, 10, 5, "10", 0, 0, 0); },
         "DrawDimension",
         {"DrawDimension(0, 5, 10, 5, 0, -0.0001, 1, 0.5, \"10\", 2, 0, 0)"}},
        {"dimension on a vertical segment: moved left to the segment, dy 0",
         [](CDrawStyle& s, Views& v) { s.DrawDimensionOnLine(&v.view2D, 3, 0, 3, 8, "8", 0, 0, 0); },
         "DrawDimension",
         {"DrawDimension(1.9999, 0, 1.9999, 8, 1, 0, 1, 0.5, \"8\", 2, 0, 0)"}},
        {"angle mark of 30 degrees: arms, arc and the label 30.00 at (10, 2.5)",
         [](CDrawStyle& s, Views& v) { s.DrawAngleMark(&v.view2D, 0, 0, 10, 0, 30 * kDegree, "", 0); },
         "",
         {"SetTextBackground(0, 0)", "SetPen(0xC04040, 0, 3, 1)", "SetPen(0xC04040, 0, 3, 1)",
          "SetPen(0xC04040, 0, 3, 0)", "DrawLine(0, 0, 10, 0)", "DrawLine(0, 0, 8.660254, 5)",
          "DrawArc(0, 0, 10, 0, 8.660254, 5)", "DrawText(10, 2.5, 0, 1, \"30.00\")", "SetTextBackground(0, 0)",
          kStylePen, kStylePen}},
        {"angle mark of -30 degrees: mirrored, the arc from the second arm",
         [](CDrawStyle& s, Views& v) { s.DrawAngleMark(&v.view2D, 0, 0, 10, 0, -30 * kDegree, "", 0); },
         "",
         {"SetTextBackground(0, 0)", "SetPen(0xC04040, 0, 3, 1)", "SetPen(0xC04040, 0, 3, 1)",
          "SetPen(0xC04040, 0, 3, 0)", "DrawLine(0, 0, 10, 0)", "DrawLine(0, 0, 8.660254, -5)",
          "DrawArc(0, 0, 8.660254, -5, 10, 0)", "DrawText(10, -2.5, 0, 1, \"30.00\")", "SetTextBackground(0, 0)",
          kStylePen, kStylePen}},
        {"angle mark of 0.3 degrees: nothing",
         [](CDrawStyle& s, Views& v) { s.DrawAngleMark(&v.view2D, 0, 0, 10, 0, 0.3 * kDegree, "", 0); },
         "",
         {}},
        {"angle mark of 1 degree is drawn; a given text is used as it is",
         [](CDrawStyle& s, Views& v) { s.DrawAngleMark(&v.view2D, 0, 0, 10, 0, 1 * kDegree, "alpha", 0xFFFFFF); },
         "DrawText",
         {"DrawText(10, 0.0872654, 0, 1, \"alpha\")"}},
        // Arm to (-5, 5); the second arm ends at (0, 5 - 8.660254), so the label ends at x = -5.
        {"angle mark turning left: the label ends at the mark's left end",
         [](CDrawStyle& s, Views& v) { s.DrawAngleMark(&v.view2D, 5, 5, -5, 5, 60 * kDegree, "", 0); },
         "DrawText",
         {"DrawText(" + Num(-5 - width60) + ", 0.669873, 0, 1, \"60.00\")"}},
        // Radius 10, a quarter turn: the arc ends at (0, 10); head 20 % = 2, its tail
        // at the angle 90 - atan(0.2) degrees: 10 (sin 11.3099, cos 11.3099).
        {"moment arc of a quarter turn with a head of 20 %",
         [](CDrawStyle& s, Views& v) {
             // Here the sweep is in degrees and -1, not 0, means no background. The head of 2
             // points from the tail on the arc to (0, 10); its base corners lie 2 / 3 to each side
             // of the point 2 back from the tip.
             s.DrawMomentArc(&v.view2D, XY{0, 0}, XY{10, 0}, 90, 20, -1);
         },
         "",
         {"SetPen(0x000000, 0, 3, 1)", "DrawArc(0, 0, 10, 0, 0, 10)", "SetPen(0x000000, 0, 0, 1)",
          "DrawLine(1.961161, 9.805807, 0, 10)", "SetPen(0x000000, 0, 0, 1)",
          "DrawPolygon(3, [(0,10) (2.055958,10.466347) (1.924575,9.139503)])", kStylePen,
          "DrawPolygon(3, [(0,10) (2.055958,10.466347) (1.924575,9.139503)])", kStylePen, kStylePen}},
        {"moment arc with a background and the default head of 60 %",
         [](CDrawStyle& s, Views& v) {
             // Only the background calls are compared: set once before the drawing and cleared
             // once after it.
             s.DrawMomentArc(&v.view2D, XY{0, 0}, XY{10, 0}, 90, -1, 0xFFFFFF);
         },
         "SetTextBackground",
         {"SetTextBackground(16777215, 2)", "SetTextBackground(0, 0)"}},
        {"clear and fit with white: one pen, line style 4",
         [](CDrawStyle& s, Views& v) {
             // The diagonal from corner to corner gives the drawing its extent, so FitView has to
             // come after it.
             s.ClearAndFit(&v.view2D, XY{0, 0}, XY{150, 50}, 0xFFFFFF);
         },
         "",
         {"Clear()", "SetPen(0xFFFFFF, 4, 3, 1)", "DrawLine(0, 0, 150, 50)", "FitView()"}},
        {"clear and fit with red: two pens, line styles 4 and 3",
         [](CDrawStyle& s, Views& v) {
             // A colour other than white sends a second pen, and its line style 3 is the one in
             // force when the diagonal is drawn.
             s.ClearAndFit(&v.view2D, XY{0, 0}, XY{150, 50}, 0x0000FF);
         },
         "",
         {"Clear()", "SetPen(0x0000FF, 4, 3, 1)", "SetPen(0x0000FF, 3, 3, 1)", "DrawLine(0, 0, 150, 50)", "FitView()"}},
        {"the guarded forwards", [](CDrawStyle&, Views& v) { ClearGraph2D(&v.view2D); }, "", {"Clear()"}},
    };
    // The trace puts the case's description into a failure message, since all cases fail at the
    // same line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        c.draw(style, v);
        // An empty name starts with the terminating zero and selects the whole log; otherwise only
        // calls of that name remain, still in their order.
        const Calls calls = *c.only ? Named(v.Calls2D(), c.only) : v.Calls2D();
        EXPECT_TRUE(SameCalls(calls, c.expected));
    }

    Views v;
    ClearGraph3D(&v.view3D, 0, 1, 1);
    ShowAxes3D(&v.view3D, 1, "X", "Y", "Z");
    // Whole numbers and plain texts carry no rounding, so the 3D log is compared as exact strings.
    EXPECT_EQ(v.Calls3D(), (Calls{"Clear(0, 1, 1)", "ShowAxes(1, \"X\", \"Y\", \"Z\")"}));
}

// View (0, 0)-(200, 100), 10 %: L = 10, heads of 2.5, labels of height 3.5.
TEST(CDrawStyleAnnotations, AxisSymbolStandsInTheNamedCornerOfTheFittedView) {
    // The X label ends at the arrow's tip, so its start is the tip less this width: 10 - widthX
    // for the first case and 200 - widthX on the right. The height 3.5 is the one the labels are
    // expected to have.
    double widthX = 0;
    {
        Views v;
        widthX = v.view2D.GetTextWidth(3.5, "X");
    }
    // Lines and texts are compared as separate lists, so their order relative to each other is
    // left open.
    struct Case {
        const char* what;
        unsigned flags;
        bool xReversed, yReversed;
        Calls lines, texts;
    };
    // The view is 200 wide and 100 high, so arms of 10 show that the 10 percent are not taken from
    // the width. The second label stands half a head, 1.25, beside its arrow: 190 + 1.25 = 191.25.
    // Reversed about the middle (100, 50), the origin moves to (105, 45) and the tips to x = 95
    // and y = 55; that label starts at 55 - 3.5 = 51.5.
    const Case cases[] = {
        {"flags 9: origin (0, 10), x tip (10, 10), y tip (0, 0)",
         9,
         false,
         false,
         {"DrawLine(0, 10, 10, 10)", "DrawLine(0, 10, 0, 0)"},
         {"DrawText(" + Num(10 - widthX) + ", 5.5, 0, 3.5, \"X\")", "DrawText(1.25, 0, 0, 3.5, \"Z\")"}},
        {"flags 10: bottom-right, moved in by its length",
         10,
         false,
         false,
         {"DrawLine(190, 10, 200, 10)", "DrawLine(190, 10, 190, 0)"},
         {"DrawText(" + Num(200 - widthX) + ", 5.5, 0, 3.5, \"X\")", "DrawText(191.25, 0, 0, 3.5, \"Z\")"}},
        {"flags 0x30 reversed: about the middle, arrows the other way",
         0x30,
         true,
         true,
         {"DrawLine(105, 45, 95, 45)", "DrawLine(105, 45, 105, 55)"},
         {"DrawText(95, 46, 0, 3.5, \"X\")", "DrawText(106.25, 51.5, 0, 3.5, \"Z\")"}},
        {"flags 6: at ymax, on the right",
         6,
         false,
         false,
         {"DrawLine(190, 100, 200, 100)", "DrawLine(190, 100, 190, 90)"},
         {"DrawText(" + Num(200 - widthX) + ", 95.5, 0, 3.5, \"X\")", "DrawText(191.25, 90, 0, 3.5, \"Z\")"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        // Gives the view the extent that the symbol's corner and size are derived from. Its calls
        // are then forgotten, so that index 0 of the log is the first call of DrawAxisSymbol.
        style.ClearAndFit(&v.view2D, XY{0, 0}, XY{200, 100}, 0xFFFFFF);
        v.Forget();
        style.DrawAxisSymbol(&v.view2D, c.flags, c.xReversed, "X", c.yReversed, "Z", 10);
        const Calls& calls = v.Calls2D();
        // Stops the test before the two indexed reads below if the log is too short. The window
        // must be read after the fit, or the corners would belong to the view as it was before.
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[0], "FitView()");
        EXPECT_EQ(calls[1], "GetViewWindow()");
        EXPECT_TRUE(SameCalls(Named(calls, "DrawLine"), c.lines));
        EXPECT_TRUE(SameCalls(Named(calls, "DrawText"), c.texts));
        // Grey heads of 2.5 (polygon numbers: count, then tip first).
        const Calls heads = Named(calls, "DrawPolygon");
        // Two arrows with a filled head each send two polygons, a fill pass and an outline pass.
        // The check also guards the access to the first one.
        ASSERT_EQ(heads.size(), 4u);
        EXPECT_TRUE(SameCall(Named(calls, "SetPen")[0], "SetPen(0x808080, 0, 0, 1)"));
        // In the parsed polygon number 0 is the corner count, 1 and 2 are the tip, and 3 and 4 the
        // next corner. In the line, number 2 is the x of its end.
        const Call head = ParseCall(heads[0]);
        const Call line = ParseCall(c.lines[0]);
        // The first arm runs along x, so the head's tip must share the line's end, and the x
        // distance from tip to base corner is the full head length. The absolute value covers the
        // reversed arrow.
        EXPECT_TRUE(Near(head.numbers[1], line.numbers[2]));
        EXPECT_TRUE(Near(std::fabs(head.numbers[3] - head.numbers[1]), 2.5));
    }
}
