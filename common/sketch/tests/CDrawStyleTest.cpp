/*
 * Checks what the drawing style sends to the 2D and 3D controls and what it keeps in its own
 * record. Each test puts a style next to real controls in a host window, calls the style and
 * compares the controls' call logs with the expected text. Values that never appear in a logged
 * call, such as the fill colour, are read from the style's current record instead. The zoom and
 * text height tests also need a drawing and a window of known proportions, since their results
 * follow from the ratio of the two.
 */
#include <gtest/gtest.h>

#include <functional>

#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "sketch/CDrawStyle.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "graphics/GetViewTextHeight.h"

namespace {

class CHost : public CWnd {};

// A host window with a 2D and a 3D control; the controls' call logs show
// what the style sent.
struct Views {
    // Declared before the controls, so it is destroyed after them: the parent window outlives its
    // children.
    CHost host;
    CQuorvis2D view2D;
    CQuorvis3D view3D;
    // The 2D control's size is a parameter because the zoom and text height results depend on its
    // ratio of width to height.
    explicit Views(CRect rect2D = CRect(0, 0, 400, 300)) {
        host.CreateWnd(nullptr, 0, CRect(0, 0, 800, 600), "", WS_VISIBLE);
        view2D.Create(nullptr, "", WS_CHILD, rect2D, &host, 1);
        view3D.Create(nullptr, "", WS_CHILD, CRect(0, 0, 300, 200), &host, 2);
        // Creating the controls may log calls of its own; dropping them lets a test compare the
        // whole log with just what the style sent.
        Forget();
    }
    // Empties the logs only. What has been drawn stays in the scene, so a test can draw first,
    // forget, and still have something to fit.
    void Forget() {
        view2D.GetControl()->ClearCalls();
        view3D.GetControl()->ClearCalls();
    }
    const std::vector<std::string>& Calls2D() { return view2D.GetControl()->Calls(); }
    const std::vector<std::string>& Calls3D() { return view3D.GetControl()->Calls(); }
};

}  // namespace

TEST(CDrawStyle, FreshStyleSendsTheDefaults) {
    Views v;
    CDrawStyle style;
    style.ApplyPen(&v.view2D);
    style.ApplyColour3D(&v.view3D);
    EXPECT_EQ(v.Calls2D(), std::vector<std::string>{"SetPen(0x000000, 0, 3, 1)"});
    EXPECT_EQ(v.Calls3D(), std::vector<std::string>{"SetColor(0x000000, 1, \"Arial\", 16, 1)"});
    // The saved record starts with the same fill style as the current one, before any SaveStyle.
    EXPECT_EQ(style.saved.fillStyle, 3);
    // The highlight and shade colours are in neither call above, so they are read from the record.
    EXPECT_EQ(style.current.highlightColour, 0xC04040);
    EXPECT_EQ(style.current.shadeColour, 0x4040C0);
    EXPECT_TRUE(style.profiles.empty());
}

// Every setter stores and sends the complete pen (2D) or colour (3D) once.
TEST(CDrawStyle, SettersStoreAndSendTheWholePen) {
    struct Case {
        const char* name;
        std::function<void(CDrawStyle&, Views&)> set;
        const char* sent;
    };
    // Every case starts from a fresh style, so each expected call is the default one with only the
    // set values changed. SetPen does not carry the fill colour: after SetFill with 0xD4D4D4 only
    // the fill style 0 shows.
    const Case cases[] = {
        {"colour with fill", [](CDrawStyle& s, Views& v) { s.SetColour(&v.view2D, 0x0000FF, true); },
         "SetPen(0x0000FF, 0, 3, 1)"},
        {"colour and line style", [](CDrawStyle& s, Views& v) { s.SetColourAndLineStyle(&v.view2D, 0x808080, 3); },
         "SetPen(0x808080, 3, 3, 1)"},
        {"fill", [](CDrawStyle& s, Views& v) { s.SetFill(&v.view2D, 0xD4D4D4, 0); }, "SetPen(0x000000, 0, 0, 1)"},
        {"pen and fill", [](CDrawStyle& s, Views& v) { s.SetPenAndFill(&v.view2D, 0x4040C0, 1, 0xC0C0C0, 0); },
         "SetPen(0x4040C0, 1, 0, 1)"},
        {"pen flag", [](CDrawStyle& s, Views& v) { s.SetPenFlag(&v.view2D, 0); }, "SetPen(0x000000, 0, 3, 0)"},
        {"font (2D pen all the same)", [](CDrawStyle& s, Views& v) { s.SetFont(&v.view2D, "Courier"); },
         "SetPen(0x000000, 0, 3, 1)"},
        {"3D colour", [](CDrawStyle& s, Views& v) { s.SetColour3D(&v.view3D, 0x00FF00, false); },
         "SetColor(0x00FF00, 1, \"Arial\", 16, 1)"},
        {"3D text size", [](CDrawStyle& s, Views& v) { s.SetTextSize3D(&v.view3D, 0.25f, 12); },
         "SetColor(0x000000, 1, \"Arial\", 12, 0.25)"},
        {"3D font and height", [](CDrawStyle& s, Views& v) { s.SetFontAndHeight3D(&v.view3D, "Courier", 2.0f); },
         "SetColor(0x000000, 1, \"Courier\", 16, 2)"},
        {"3D not reflective", [](CDrawStyle& s, Views& v) { s.SetReflective3D(&v.view3D, false); },
         "SetColor(0x000000, 0, \"Arial\", 16, 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Views v;
        CDrawStyle style;
        c.set(style, v);
        // Both logs are joined and compared with a single entry, so a setter that sends twice, or
        // to both controls, fails as well.
        std::vector<std::string> sent = v.Calls2D();
        sent.insert(sent.end(), v.Calls3D().begin(), v.Calls3D().end());
        EXPECT_EQ(sent, std::vector<std::string>{c.sent});
    }

    // With no control the setters still store. The flag of SetColour decides whether the fill
    // colour follows: true sets both to 0x0000FF, false then moves only the pen to 0x00FF00.
    CDrawStyle style;
    style.SetColour(nullptr, 0x0000FF, true);
    EXPECT_EQ(style.current.colour, 0x0000FF);
    EXPECT_EQ(style.current.fillColour, 0x0000FF);
    style.SetColour(nullptr, 0x00FF00, false);
    EXPECT_EQ(style.current.colour, 0x00FF00);
    EXPECT_EQ(style.current.fillColour, 0x0000FF);
    style.SetTextSize(nullptr, 2.5f, 12);  // stored although nothing can be sent
    EXPECT_EQ(style.current.textHeight, 2.5f);
    EXPECT_EQ(style.current.fontSize, 12);
    style.SetProfileDetail3D(nullptr, false);
    EXPECT_FALSE(style.current.profileDetail);
}

TEST(CDrawStyle, RestoreBringsTheSavedStyleBackButNotTheFont) {
    Views v;
    CDrawStyle style;
    style.SetFontAndHeight(nullptr, "Arial Narrow", 3.0f);
    style.SetPenAndFill(nullptr, 0x0000FF, 1, 0x00FF00, 0);
    // Everything set above is what a restore must bring back; the three calls below change it all
    // again.
    style.SaveStyle();
    style.SetFont(nullptr, "Courier");
    style.SetPenAndFill(nullptr, 0, 4, 0, 3);
    style.SetTextSize(nullptr, 7.0f, 20);

    style.RestoreStyle(nullptr);  // without a control nothing changes
    EXPECT_EQ(style.current.lineStyle, 4);

    style.RestoreStyle(&v.view2D);
    // Courier was chosen after the save and stays, while the pen, the fill, the text height and
    // the font size go back.
    EXPECT_STREQ(style.current.fontName, "Courier");
    EXPECT_EQ(style.current.colour, 0x0000FF);
    EXPECT_EQ(style.current.lineStyle, 1);
    EXPECT_EQ(style.current.fillColour, 0x00FF00);
    EXPECT_EQ(style.current.fillStyle, 0);
    EXPECT_EQ(style.current.textHeight, 3.0f);
    // 16 is the default size, which was in force at the save; the 20 set later is gone.
    EXPECT_EQ(style.current.fontSize, 16);
    EXPECT_EQ(v.Calls2D(), std::vector<std::string>{"SetPen(0x0000FF, 1, 0, 1)"});
    style.RestoreStyle3D(&v.view3D);
    EXPECT_EQ(v.Calls3D(), std::vector<std::string>{"SetColor(0x0000FF, 1, \"Courier\", 16, 3)"});
}

TEST(CDrawStyle, TextHighlightSwitchesTheBackgroundAndLeavesTheRecord) {
    Views v;
    CDrawStyle style;
    style.SetColour(nullptr, 0x808080, false);
    style.SetTextHighlight(&v.view2D, 0xFFFFFF);
    style.SetTextHighlight(&v.view2D, 0);
    style.SetTextHighlight(nullptr, 0xFFFFFF);
    // 16777215 is 0xFFFFFF in decimal. Switching on sends the pen in the default highlight colour
    // 0xC04040 without storing it, so switching off can send the current colour 0x808080 again.
    // The third call has no control and adds nothing.
    EXPECT_EQ(v.Calls2D(), (std::vector<std::string>{"SetTextBackground(16777215, 2)", "SetPen(0xC04040, 0, 3, 1)",
                                                     "SetTextBackground(0, 0)", "SetPen(0x808080, 0, 3, 1)"}));
    EXPECT_EQ(style.current.colour, 0x808080);
}

// A drawing 10 wide and 5 high: in a window of 400 x 100 the frame becomes
// 20 x 5 (x grows by 5 on each side), in one of 100 x 400 it becomes 10 x 40
// (y grows by 17.5 on each side).
TEST(CDrawStyle, ZoomToFitWidensTheFrameToTheWindow) {
    struct Case {
        CRect window;
        XY min, max;
    };
    const Case cases[] = {
        {CRect(0, 0, 400, 100), {-5, 0}, {15, 5}},
        {CRect(0, 0, 100, 400), {0, -17.5}, {10, 22.5}},
        {CRect(0, 0, 200, 100), {0, 0}, {10, 5}},  // the same ratio: nothing to widen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.Width());
        Views v(c.window);
        // This line is the drawing to be fitted, 10 x 5; Forget then removes its call from the log
        // but not the line from the scene.
        v.view2D.DrawLine(0, 0, 10, 5);
        v.Forget();
        CDrawStyle style;
        XY lo, hi;
        style.ZoomToFit(&v.view2D, lo, hi, false);
        EXPECT_NEAR(lo.x, c.min.x, 1e-12);
        EXPECT_NEAR(lo.y, c.min.y, 1e-12);
        EXPECT_NEAR(hi.x, c.max.x, 1e-12);
        EXPECT_NEAR(hi.y, c.max.y, 1e-12);
        // The view is fitted before its window is read; the other way round the frame would be
        // that of the old view.
        EXPECT_EQ(v.Calls2D(), (std::vector<std::string>{"FitView()", "SetViewFlag(0)", "GetViewWindow()"}));
    }

    Views v(CRect(0, 0, 400, 100));
    v.view2D.DrawLine(0, 0, 10, 5);
    v.Forget();
    CDrawStyle style;
    style.SetColour(nullptr, 0x0000FF, false);
    XY lo, hi;
    style.ZoomToFit(&v.view2D, lo, hi, true);  // the corners marked by white points
    // The markers lie on the widened corners, not on those of the drawing. The style's own pen is
    // sent last, so the white does not carry over to later drawing.
    EXPECT_EQ(v.Calls2D(), (std::vector<std::string>{"FitView()", "SetViewFlag(0)", "GetViewWindow()",
                                                     "SetPen(0xFFFFFF, 4, 3, 1)", "DrawPoint(-5, 0, 0.0001)",
                                                     "DrawPoint(15, 5, 0.0001)", "SetPen(0x0000FF, 0, 3, 1)"}));
    EXPECT_EQ(style.current.colour, 0x0000FF);
    // The corners still hold (-5, 0) and (15, 5) from the call before, so the zeros show that they
    // are reset even without a control.
    style.ZoomToFit(nullptr, lo, hi, true);
    EXPECT_EQ(lo.x, 0.0);
    EXPECT_EQ(hi.y, 0.0);
}

// The frame (0, 0)-(40, 20) in a window of 400 x 100 fits 80 x 20; 3 percent
// of 20 is 0.6.
TEST(CDrawStyle, PrepareViewMeasuresTheTextHeightOfAFrame) {
    Views v(CRect(0, 0, 400, 100));
    CDrawStyle style;
    double out = -1;
    // The last two arguments are store and clear: here the height goes into the style and the
    // drawing is left standing.
    EXPECT_NEAR(style.PrepareView(&v.view2D, XY{0, 0}, XY{40, 20}, 3.0, &out, true, false), 0.6, 1e-12);
    EXPECT_NEAR(out, 0.6, 1e-12);
    EXPECT_FLOAT_EQ(style.current.textHeight, 0.6f);
    EXPECT_EQ(style.current.fontSize, 16);
    EXPECT_EQ(style.current.colour, 0xFFFFFF);  // the pen stays white and invisible
    EXPECT_EQ(style.current.lineStyle, 4);
    // Without clearing, the frame line and the two corner points stay in the drawing.
    EXPECT_EQ(v.view2D.GetControl()->GetScene().Objects().size(), 3u);

    // As the frame measures a view: cleared before and after, nothing stored.
    v.Forget();
    // A second, fresh style, so that its text height of 1 shows that nothing was stored.
    CDrawStyle measuring;
    double h = 0;
    EXPECT_NEAR(measuring.PrepareView(&v.view2D, XY{0, 0}, XY{40, 20}, 3.0, &h, false, true), 0.6, 1e-12);
    // The first call left three objects, and Forget does not touch them, so an empty scene is the
    // work of the clearing.
    EXPECT_TRUE(v.view2D.GetControl()->GetScene().Objects().empty());
    EXPECT_EQ(measuring.current.textHeight, 1.0f);
    EXPECT_EQ(v.Calls2D().front(), "Clear()");
    EXPECT_EQ(v.Calls2D().back(), "Clear()");

    // No view: 0, nothing written.
    double untouched = 7;
    EXPECT_EQ(measuring.PrepareView(nullptr, XY{0, 0}, XY{40, 20}, 3.0, &untouched, true, true), 0.0);
    EXPECT_EQ(untouched, 7.0);
}

// The same frame and window as in the PrepareView test, so the same 0.6 is due, here without a
// style passed in.
TEST(GetViewTextHeight, FitsTheViewToTheRectangleAndMeasures) {
    Views v(CRect(0, 0, 400, 100));
    EXPECT_NEAR(GetViewTextHeight(&v.view2D, 40, 20, 3.0), 0.6, 1e-12);  // as above: 3 % of 20
    EXPECT_TRUE(v.view2D.GetControl()->GetScene().Objects().empty());    // the view is left cleared
    EXPECT_EQ(GetViewTextHeight(nullptr, 40, 20, 3.0), 0.0);
    EXPECT_EQ(GetViewTextHeight(&v.host, 40, 20, 3.0), 0.0);  // a window that is no 2D graph control
}
