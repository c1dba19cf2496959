// The drawing style's texts, view operations and primitives, read from the
// calls the controls logged.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "sketch/CDrawStyle.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "sketch/Primitives.h"

namespace {

// An empty subclass is enough here: the window only has to exist as the parent of the two
// controls.
class CHost : public CWnd {};

// One host window with a 2D and a 3D control as its children, both logging the calls they receive.
// The host is declared first, so it is created before the controls and destroyed after them,
// because members are destroyed in reverse order.
struct Views {
    CHost host;
    CQuorvis2D view2D;
    CQuorvis3D view3D;
    // The rectangle gives the 2D control its size in pixels. The view tests pass 400 x 100,
    // because the fitted frame depends on the ratio of width to height.
    explicit Views(CRect rect2D = CRect(0, 0, 400, 300)) {
        host.CreateWnd(nullptr, 0, CRect(0, 0, 800, 600), "", WS_VISIBLE);
        view2D.Create(nullptr, "", WS_CHILD, rect2D, &host, 1);
        view3D.Create(nullptr, "", WS_CHILD, CRect(0, 0, 300, 200), &host, 2);
        // Starts each test with empty logs, so that nothing logged while the windows were created
        // can turn up in an expected list.
        Forget();
    }
    // Empties the logs of both controls. The CDrawStyle of a test is a separate object and keeps
    // its settings, so a block after this call still depends on the setters called before it.
    void Forget() {
        view2D.GetControl()->ClearCalls();
        view3D.GetControl()->ClearCalls();
    }
    const std::vector<std::string>& Calls2D() { return view2D.GetControl()->Calls(); }
    const std::vector<std::string>& Calls3D() { return view3D.GetControl()->Calls(); }
};

using Calls = std::vector<std::string>;

// Counts the calls that begin with the prefix: rfind from position 0 can match only at the start.
// A prefix that ends in "(" also keeps longer names with the same beginning out.
int Count(const Calls& calls, const std::string& prefix) {
    int n = 0;
    for (const std::string& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

// Writes a number with up to six significant digits and no trailing zeros, so 10.0 becomes "10".
// The buffer is ample, as %g needs 13 characters at the longest for a finite double.
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

// --- texts and captions -------------------------------------------------------------

TEST(DrawStyleTexts, TextsSwitchTheBackgroundAroundTheText) {
    Views v;
    CDrawStyle style;
    // With a null control a setter changes only the style's record. The values reach the control
    // with the next drawing, which is why the log below starts with the text background and not
    // with a pen.
    style.SetColour(nullptr, 0x808080, false);
    style.SetTextSize(nullptr, 2.5f, 16);
    style.DrawText(&v.view2D, XY{1, 2}, "A", 0);
    EXPECT_EQ(v.Calls2D(), (Calls{"SetTextBackground(0, 0)", "SetPen(0x808080, 0, 3, 1)", "DrawText(1, 2, 0, 2.5, \"A\")",
                                  "SetTextBackground(0, 0)"}));

    // On white: opaque, in the highlight colour; the pen flag comes back.
    v.Forget();
    // The flag goes in as 0, the pen logged for the text carries 1, and the record reads 0 again
    // afterwards. Starting from 1 would not show whether the flag is restored.
    style.SetPenFlag(nullptr, 0);
    style.DrawRotatedText(&v.view2D, 90, XY{3, 4}, "B", 0xFFFFFF);
    // The background is logged in decimal, so 0xFFFFFF appears as 16777215, whereas pen colours
    // are logged in hex.
    EXPECT_EQ(v.Calls2D(), (Calls{"SetTextBackground(16777215, 2)", "SetPen(0xC04040, 0, 3, 1)",
                                  "DrawText(3, 4, 90, 2.5, \"B\")", "SetTextBackground(0, 0)"}));
    EXPECT_EQ(style.current.penFlag, 0);
    EXPECT_EQ(style.current.colour, 0x808080);  // the record keeps its colour
    EXPECT_EQ(v.view2D.GetControl()->CurrentPen().colour, 0xC04040u);  // the control keeps the highlight pen

    // A remembered pen flag of 5 comes back as 1.
    style.SetPenFlag(nullptr, 5);
    style.DrawText(&v.view2D, XY{0, 0}, "C", 0);
    EXPECT_EQ(style.current.penFlag, 1);

    v.Forget();
    style.DrawText(nullptr, XY{0, 0}, "D", 0);
    EXPECT_TRUE(v.Calls2D().empty());
}

TEST(DrawStyleTexts, AlignedTextsShiftByTheirMeasuredWidth) {
    Views v;
    CDrawStyle style;
    style.SetTextSize(nullptr, 2.0f, 16);
    // Measured by the same control and at the same size as the style uses below, so the expected
    // positions hold whatever width the control returns.
    const double w = v.view2D.GetTextWidth(2.0, "Länge");
    ASSERT_GT(w, 0.0);
    struct Case {
        int flags;
        double x;
    };
    // 0x02 shifts left by the whole width and 0x20 by half of it, and the two add up. With w = 4
    // the texts would start at 10, 6, 8 and 4, and 0x41 leaves the start at 10.
    for (const Case& c : {Case{0, 10.0}, Case{0x02, 10.0 - w}, Case{0x20, 10.0 - w / 2}, Case{0x22, 10.0 - 1.5 * w},
                          Case{0x41, 10.0}}) {
        SCOPED_TRACE(c.flags);
        v.Forget();
        style.DrawAlignedText(&v.view2D, XY{10, 3}, c.flags, "Länge", 0);
        // The measurement comes first, followed by the four calls of a plain text, so DrawText is
        // at index 3. The text is measured even when the flags ask for no shift.
        ASSERT_EQ(v.Calls2D().size(), 5u);
        EXPECT_EQ(v.Calls2D()[0], "GetTextWidth(2, \"Länge\")");
        EXPECT_EQ(v.Calls2D()[3], "DrawText(" + Num(c.x) + ", 3, 0, 2, \"Länge\")");
    }
}

TEST(DrawStyleTexts, WidthsTitlesAndThreeDimensionalTexts) {
    Views v;
    CDrawStyle style;
    style.SetTextSize(nullptr, 2.5f, 16);
    // A size of -1 stands for the style's own text size, logged as 2.5, while -0.999 is handed to
    // the control unchanged. MeasureText takes the style's size as well.
    EXPECT_GT(style.GetTextWidth(&v.view2D, "abc", -1.0f), 0.0);
    style.GetTextWidth(&v.view2D, "abc", -0.999f);
    style.MeasureText(&v.view2D, "abc");
    EXPECT_EQ(v.Calls2D(), (Calls{"GetTextWidth(2.5, \"abc\")", "GetTextWidth(-0.999, \"abc\")",
                                  "GetTextWidth(2.5, \"abc\")"}));
    EXPECT_EQ(style.GetTextWidth(nullptr, "abc", -1.0f), 0.0);
    EXPECT_EQ(style.MeasureText(nullptr, "abc"), 0.0);

    v.Forget();
    // The -1 comes out as 16, while the 15 below is passed on as given. The flag true ends the
    // sequence with a Refresh; with false SetCaption is the last call.
    style.SetSketchTitle(&v.view2D, "Schnitt A-A", 8, true, -1);
    EXPECT_EQ(v.Calls2D(), (Calls{"SetPen(0xFFFFFF, 4, 3, 0)", "DrawRectangle(0, 0, 1, 0)",
                                  "SetCaption(\"Schnitt A-A\", 8, 16)", "Refresh()"}));
    v.Forget();
    style.SetSketchTitle(&v.view2D, "", 9, false, 15);
    EXPECT_EQ(v.Calls2D().back(), "SetCaption(\"\", 9, 15)");

    DrawText3D(&v.view3D, MakeXYZ(1, 2.5, -3), "Stütze");
    DrawText3D(nullptr, MakeXYZ(1, 2.5, -3), "Stütze");
    EXPECT_EQ(v.Calls3D(), (Calls{"DrawText([1 2.5 -3], \"Stütze\")"}));
}

// --- view fitting -------------------------------------------------------------------

// A drawing without width or without height has no ratio to keep: the frame
// stays as the control fitted it (no division by zero).
TEST(DrawStyleView, AFlatDrawingKeepsTheFittedFrame) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
    };
    for (const Case& c : {Case{"no width", 2, 0, 2, 5}, Case{"no height", 0, 3, 10, 3}, Case{"a point", 1, 1, 1, 1}}) {
        SCOPED_TRACE(c.name);
        Views v(CRect(0, 0, 400, 100));
        v.view2D.DrawLine(c.x1, c.y1, c.x2, c.y2);
        double xmin, ymin, xmax, ymax;
        // The control's own fit supplies the expected frame. ZoomToFit then has to return the same
        // four numbers, so they are compared without a tolerance.
        v.view2D.FitView();
        v.view2D.GetViewWindow(&xmin, &ymin, &xmax, &ymax);
        CDrawStyle style;
        XY lo, hi;
        style.ZoomToFit(&v.view2D, lo, hi, false);
        EXPECT_EQ(lo.x, xmin);
        EXPECT_EQ(lo.y, ymin);
        EXPECT_EQ(hi.x, xmax);
        EXPECT_EQ(hi.y, ymax);
        // Two equal infinities would pass the comparisons above, so finiteness is checked
        // separately.
        EXPECT_TRUE(std::isfinite(lo.x) && std::isfinite(hi.y));
    }
}

// The drawing 10 x 5 in 400 x 100 pixels widens to 20 x 5.
TEST(DrawStyleView, FrameReadOutsMarkTheCorners) {
    Views v(CRect(0, 0, 400, 100));
    v.view2D.DrawLine(0, 0, 10, 5);
    CDrawStyle style;
    // Each read-out marks the corners again; the marks' size (0.0001) widens
    // the next fit a little, hence the tolerance.
    EXPECT_NEAR(style.GetViewWidth(&v.view2D), 20.0, 1e-12);
    EXPECT_NEAR(style.GetViewHeight(&v.view2D), 5.0, 1e-3);
    const XY lo = style.GetViewMinCorner(&v.view2D), hi = style.GetViewMaxCorner(&v.view2D);
    // The view is 4 times as wide as high, so a height of 5 asks for a width of 20. The 10 units
    // missing are split evenly: 0 - 5 = -5 and 10 + 5 = 15.
    EXPECT_NEAR(lo.x, -5.0, 1e-3);
    EXPECT_NEAR(hi.x, 15.0, 1e-3);
    // Width, height, lower corner and upper corner are four read-outs with two points each.
    EXPECT_EQ(Count(v.Calls2D(), "DrawPoint("), 8);  // two white corner points each time
    EXPECT_EQ(style.GetViewHeight(nullptr), 0.0);
    EXPECT_EQ(style.GetViewWidth(nullptr), 0.0);

    // The view window as the control has it, nothing fitted.
    v.view2D.SetViewWindow(1, 2, 3, 4);
    // The four values differ, so a swapped axis or corner would show.
    EXPECT_EQ(GetViewWindowMin(&v.view2D).x, 1.0);
    EXPECT_EQ(GetViewWindowMin(&v.view2D).y, 2.0);
    EXPECT_EQ(GetViewWindowMax(&v.view2D).x, 3.0);
    EXPECT_EQ(GetViewWindowMax(&v.view2D).y, 4.0);
    EXPECT_EQ(GetViewWindowMax(nullptr).x, 0.0);
}

TEST(DrawStyleView, SmallViewCallsAreHarmlessWithoutAControl) {
    Views v;
    FitGraph2D(&v.view2D);
    RefreshGraph2D(&v.view2D);  // repaints, then the whole drawing again
    RefreshGraph3D(&v.view3D);
    // -1 selects white; another colour is passed on as it is.
    SetGraph3DBackground(&v.view3D, -1);
    SetGraph3DBackground(&v.view3D, 0xC0C0C0);
    EXPECT_EQ(v.Calls2D(), (Calls{"FitView()", "Refresh()", "SetViewWindow(0, 0, 0, 0)"}));
    EXPECT_EQ(v.Calls3D(), (Calls{"Refresh()", "SetBackground(0xFFFFFF)", "SetBackground(0xC0C0C0)"}));
    // These calls have no result to compare; the test only needs them to return.
    FitGraph2D(nullptr);
    RefreshGraph2D(nullptr);
    RefreshGraph3D(nullptr);
    SetGraph3DBackground(nullptr, -1);
    PrepareTitledView(nullptr, "leer");

    v.Forget();
    // The white diagonal is drawn between Clear and FitView, so the fit finds an extent of 1 x 1
    // in the emptied drawing. After it come the calls known from SetSketchTitle and then those of
    // RefreshGraph2D.
    PrepareTitledView(&v.view2D, "Keine Eingabe");
    EXPECT_EQ(v.Calls2D(), (Calls{"Clear()", "SetPen(0xFFFFFF, 3, 3, 1)", "DrawLine(0, 0, 1, 1)", "FitView()",
                                  "SetPen(0xFFFFFF, 4, 3, 0)", "DrawRectangle(0, 0, 1, 0)",
                                  "SetCaption(\"Keine Eingabe\", 4, 16)", "Refresh()", "SetViewWindow(0, 0, 0, 0)"}));
}

// --- 2D primitives ------------------------------------------------------------------

TEST(DrawStylePrimitives2D, PolylinesAndParabolasDrawOpenLines) {
    Views v;
    // n points give n - 1 lines: a single point draws nothing, and the four points below give
    // three lines with none back to the start.
    DrawPolyline2D(&v.view2D, XYVector{{0, 0}});
    EXPECT_TRUE(v.Calls2D().empty());
    DrawPolyline2D(&v.view2D, XYVector{{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_EQ(v.Calls2D(), (Calls{"DrawLine(0, 0, 1, 0)", "DrawLine(1, 0, 1, 1)", "DrawLine(1, 1, 0, 1)"}));
    DrawLine2D(nullptr, 0, 0, 1, 1);
    DrawPolyline2D(nullptr, XYVector{{0, 0}, {1, 0}});

    // y = x² through (0, 0), (1, 1), (2, 4) in 4 steps: the first point and 4 more.
    v.Forget();
    CDrawStyle style;
    // The x step is (2 - 0) / 4 = 0.5, which gives y = 0.25, 1, 2.25 and 4. These values are exact
    // in binary, so the logged text can be compared literally.
    style.DrawParabola(&v.view2D, XY{0, 0}, XY{1, 1}, XY{2, 4}, 4);
    EXPECT_EQ(v.Calls2D(), (Calls{"DrawLine(0, 0, 0.5, 0.25)", "DrawLine(0.5, 0.25, 1, 1)", "DrawLine(1, 1, 1.5, 2.25)",
                                  "DrawLine(1.5, 2.25, 2, 4)"}));
}

TEST(DrawStylePrimitives2D, ShapesAreFilledThenOutlined) {
    Views v;
    CDrawStyle style;
    style.SetPenAndFill(nullptr, 0x0000FF, 1, 0xD4D4D4, 0);
    // The diameter 4 gives a radius of 2, so the arc about (2, 3) starts and ends at (2 + 2, 3) =
    // (4, 3), a full turn. Both arcs are the same call; only the pen before them tells filling
    // from outline.
    style.DrawCircle(&v.view2D, 2, 3, 4);
    EXPECT_EQ(v.Calls2D(), (Calls{"SetPen(0xD4D4D4, 1, 0, 1)", "DrawArc(2, 3, 4, 3, 4, 3)", "SetPen(0x0000FF, 1, 3, 1)",
                                  "DrawArc(2, 3, 4, 3, 4, 3)", "SetPen(0x0000FF, 1, 0, 1)",
                                  "SetPen(0x0000FF, 1, 0, 1)"}));
    EXPECT_EQ(style.current.colour, 0x0000FF);  // left as found
    EXPECT_EQ(style.current.fillStyle, 0);

    // Outline only, and a circle of diameter 0: still two arcs.
    v.Forget();
    style.SetFillStyle(nullptr, 3);
    style.DrawCircle(&v.view2D, 1, 1, 0);
    // With diameter 0 the centre, start and end all fall on (1, 1).
    EXPECT_EQ(Count(v.Calls2D(), "DrawArc(1, 1, 1, 1, 1, 1)"), 2);

    const XYVector triangle{{0, 0}, {4, 0}, {4, 3}};
    v.Forget();
    style.DrawPolygon(&v.view2D, triangle);  // fill style 3: the outline alone
    EXPECT_EQ(v.Calls2D(), (Calls{"SetPen(0x0000FF, 1, 3, 1)", "DrawPolygon(3, [(0,0) (4,0) (4,3)])"}));
    v.Forget();
    style.SetFillStyle(nullptr, 0);
    // The 5 does not reach the control: both pens logged for the polygon carry the flag 1.
    style.SetPenFlag(nullptr, 5);
    style.DrawPolygon(&v.view2D, triangle);
    EXPECT_EQ(v.Calls2D(), (Calls{"SetPen(0xD4D4D4, 1, 0, 1)", "DrawPolygon(3, [(0,0) (4,0) (4,3)])",
                                  "SetPen(0x0000FF, 1, 3, 1)", "DrawPolygon(3, [(0,0) (4,0) (4,3)])"}));
    EXPECT_EQ(v.view2D.GetControl()->CurrentPen().fillStyle, 3);  // the outline pen stays

    v.Forget();
    style.SetPenFlag(nullptr, 1);
    // Unlike the polygon, the rectangle sends a closing pen that puts fill style 0 back on the
    // control, hence five calls instead of four.
    style.DrawRectangle(&v.view2D, XY{0, 0}, XY{2, 1});
    EXPECT_EQ(v.Calls2D(), (Calls{"SetPen(0xD4D4D4, 1, 0, 1)", "DrawRectangle(0, 0, 2, 1)", "SetPen(0x0000FF, 1, 3, 1)",
                                  "DrawRectangle(0, 0, 2, 1)", "SetPen(0x0000FF, 1, 0, 1)"}));

    style.DrawCircle(nullptr, 0, 0, 1);
    style.DrawPolygon(nullptr, triangle);
    style.DrawRectangle(nullptr, XY{0, 0}, XY{1, 1});
}

// A polygon may have any number of points (there was a fixed limit of 1000).
TEST(DrawStylePrimitives2D, LongPolygonsArriveWhole) {
    Views v;
    XYVector ring;
    // The last angle is 2499 x 0.0025 = 6.2475, just short of a full turn of about 6.2832, so no
    // point repeats the first.
    for (int i = 0; i < 2500; ++i) ring.push_back(XY{std::cos(i * 0.0025), std::sin(i * 0.0025)});
    CDrawStyle style;
    style.DrawPolygon(&v.view2D, ring);
    const auto& objects = v.view2D.GetControl()->GetScene().Objects();
    // A new style has fill style 3, so the polygon is drawn once, as an outline. With a filling
    // there would be two objects.
    ASSERT_EQ(objects.size(), 1u);
    ASSERT_EQ(objects[0].points.size(), 2500u);
    EXPECT_EQ(objects[0].points[2499].x, ring[2499].x);
}

// --- 3D primitives ------------------------------------------------------------------

TEST(DrawStylePrimitives3D, EdgesFacesAndOutlines) {
    Views v;
    CDrawStyle style;
    const XYZVector square{MakeXYZ(0, 0, 0), MakeXYZ(1, 0, 0), MakeXYZ(1, 1, 0), MakeXYZ(0, 1, 0)};
    // With TRUE the polygon is drawn as separate edges between neighbouring points, three for four
    // points; the edge from the last point back to the first is not drawn.
    style.DrawPolygon3D(&v.view3D, square, TRUE);
    EXPECT_EQ(v.Calls3D(), (Calls{"DrawPolyline(2, [0 0 0 1 0 0])", "DrawPolyline(2, [1 0 0 1 1 0])",
                                  "DrawPolyline(2, [1 1 0 0 1 0])"}));
    v.Forget();
    style.DrawPolygon3D(&v.view3D, XYZVector{MakeXYZ(0, 0, 0)}, TRUE);
    style.DrawPolygon3D(&v.view3D, XYZVector{}, FALSE);
    EXPECT_TRUE(v.Calls3D().empty());

    const XYZVectorVector faces{square, XYZVector{MakeXYZ(0, 0, 1), MakeXYZ(1, 0, 1), MakeXYZ(1, 1, 1)},
                                XYZVector{MakeXYZ(0, 0, 2), MakeXYZ(1, 0, 2), MakeXYZ(1, 1, 2)}};
    // Each face becomes one DrawPolygon with its own number of points, in the order of the list,
    // and no edges are drawn separately.
    style.DrawOutline3D(&v.view3D, faces);
    ASSERT_EQ(v.Calls3D().size(), 3u);
    EXPECT_EQ(v.Calls3D()[0], "DrawPolygon(4, [0 0 0 1 0 0 1 1 0 0 1 0], 1)");
    EXPECT_EQ(v.Calls3D()[2], "DrawPolygon(3, [0 0 2 1 0 2 1 1 2], 1)");
    EXPECT_EQ(Count(v.Calls3D(), "DrawPolyline"), 0);

    v.Forget();
    // A 3D line is logged as a polyline of two points.
    DrawLine3D(&v.view3D, MakeXYZ(0, 0, 0), MakeXYZ(0.1, 0.2, 0.3));
    DrawLine3D(nullptr, MakeXYZ(0, 0, 0), MakeXYZ(1, 1, 1));
    EXPECT_EQ(v.Calls3D(), (Calls{"DrawPolyline(2, [0 0 0 0.1 0.2 0.3])"}));
    style.DrawOutline3D(nullptr, faces);
}

// The closed outline (0,0) (2,0) (2,1) (0,1) (0,0) at levels 5 and 7: the
// profile (0,0) (-2,0) (-2,1) (0,1) extruded from (0,0,7) to (0,0,5).
TEST(DrawStylePrimitives3D, OutlinesExtrudeAlongZ) {
    Views v;
    CDrawStyle style;
    const XYVector outline{{0, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}};
    // The repeated closing point is dropped, so five points define a profile of four, and each x
    // changes its sign.
    style.ExtrudeOutlineZ3D(&v.view3D, outline, 5, 7);
    ASSERT_EQ(v.Calls3D().size(), 2u);
    EXPECT_EQ(v.Calls3D()[0], "DefineProfile(4, [0 0 -2 0 -2 1 0 1])");
    EXPECT_EQ(v.Calls3D()[1], "ExtrudeProfile([0 0 7], [0 0 5], 1, 1, 0)");

    // Without profile detail the number goes negated.
    v.Forget();
    style.SetProfileDetail3D(nullptr, false);
    // The levels are now given as 7 and 5, yet the extrusion still runs from the higher to the
    // lower. This is the second profile defined on the control, so its number is 2 and arrives as
    // -2; clearing the log does not restart the numbering.
    style.ExtrudeOutlineZ3D(&v.view3D, outline, 7, 5);
    EXPECT_EQ(v.Calls3D()[1], "ExtrudeProfile([0 0 7], [0 0 5], -2, -2, 0)");

    v.Forget();
    style.ExtrudeOutlineZ3D(&v.view3D, XYVector{}, 0, 1);
    style.ExtrudeOutlineZ3D(nullptr, outline, 0, 1);
    EXPECT_TRUE(v.Calls3D().empty());

    // The two profile numbers are passed on as given, one for each end, without defining a profile
    // or changing a sign.
    ExtrudeProfiles3D(&v.view3D, 3, 4, MakeXYZ(0, 0, 0), MakeXYZ(1, 0, 0));
    EXPECT_EQ(v.Calls3D(), (Calls{"ExtrudeProfile([0 0 0], [1 0 0], 3, 4, 0)"}));
}

TEST(DrawStylePrimitives3D, PrismsAndDefinedProfiles) {
    Views v;
    CDrawStyle style;
    style.SetColour3D(nullptr, 0x00FF00, false);
    // Only the direction of (0, 5, 0) counts: it is reduced to (0, 1, 0) and also sent reversed,
    // and the size 0.5 goes out negated. The prism has its own colour, after which the style's
    // colour is sent again.
    style.DrawPrism3D(&v.view3D, MakeXYZ(1, 2, 3), MakeXYZ(0, 5, 0), 0.5);
    EXPECT_EQ(v.Calls3D(), (Calls{"SetColor(0x4040C0, 1, \"Arial\", 16, 1)",
                                  "DrawPrism([1 2 3], [0 -1 0], [0 1 0], -0.5, 1)",
                                  "SetColor(0x00FF00, 1, \"Arial\", 16, 1)", "SetColor(0x00FF00, 1, \"Arial\", 16, 1)"}));
    EXPECT_EQ(style.current.colour, 0x00FF00);
    style.DrawPrism3D(nullptr, MakeXYZ(1, 2, 3), MakeXYZ(0, 5, 0), 0.5);

    // Defined as given (not closed, not mirrored) and remembered.
    v.Forget();
    const XYVector outline{{0, 0}, {0.3, 0}, {0.3, 0.5}};
    // The number is kept in a variable and the checks are relative to it, so they do not depend on
    // where the control starts counting.
    const int number = style.DefineProfile3D(&v.view3D, outline);
    EXPECT_EQ(v.Calls3D(), (Calls{"DefineProfile(3, [0 0 0.3 0 0.3 0.5])"}));
    ASSERT_EQ(style.profiles.size(), 1u);
    EXPECT_EQ(style.profiles[0].number, number);
    EXPECT_EQ(style.profiles[0].outline.size(), 3u);
    // The same outline is defined anew under the next number and remembered a second time; equal
    // outlines are not merged.
    EXPECT_EQ(style.DefineProfile3D(&v.view3D, outline), number + 1);
    EXPECT_EQ(style.profiles.size(), 2u);
}
