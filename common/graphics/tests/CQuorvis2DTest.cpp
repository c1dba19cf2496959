/*
 * Runs the CQuorvis2D wrapper on a live control in a host window and checks both directions of
 * traffic. Drawing calls go in through the wrapper and are read back as text from the control's
 * call log; clicks and menu choices go into the control or its window and must come out in the
 * handlers of the EventMap. The remaining checks cover lifetime, files written from the sketch,
 * and a control placed by a dialog template. A handle or control pointer is valid only while the
 * host window lives, so the teardown checks come last in their tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "PictureFolder.h"
#include "TempDir.h"
#include "graph2d/Control.h"
#include "graphics/CQuorvis2D.h"
#include "win/CDialog.h"
#include "win/DialogBuilder.h"
#include "win/Input.h"

namespace {

class CHost : public CWnd {};

// The host is declared before the view, so the view is destroyed first and its parent object
// outlives it.
struct Fixture {
    CHost host;
    CQuorvis2D view;
    Fixture() {
        host.CreateWnd(nullptr, 0, CRect(0, 0, 800, 600), "Vorschau", WS_VISIBLE);
        view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 410, 310), &host, 11522);
    }
    // Returns the control's own log by reference, so later logged calls show up in it; it needs a
    // live control.
    const std::vector<std::string>& Calls() { return view.GetControl()->Calls(); }
};

}  // namespace

TEST(CQuorvis2D, IsAChildWindowWithItsControl) {
    Fixture f;
    EXPECT_EQ(f.view.GetParent(), &f.host);
    EXPECT_EQ(f.host.GetDlgItem(11522), &f.view);
    EXPECT_TRUE(f.view.IsKindOf(RUNTIME_CLASS(CQuorvis2D)));
    ASSERT_NE(f.view.GetControl(), nullptr);
    // The control fills the width it was created with: 410 - 10 = 400.
    EXPECT_EQ(f.view.GetControl()->PixelSize().cx, 400);

    // Kept before the window goes, because the lookup by handle below still needs the old value.
    const HWND h = f.view.m_hWnd;
    f.host.DestroyWindow();  // the control goes with its window
    EXPECT_EQ(graph2d::FromWindow(h), nullptr);
    EXPECT_EQ(f.view.GetControl(), nullptr);
    f.view.DrawLine(0, 0, 1, 1);  // harmless on a window that is gone
    // Without a control a query answers 0 instead of failing.
    EXPECT_EQ(f.view.GetTextWidth(1.0, "x"), 0.0);
}

// Each method is one call of the control with the arguments as they came.
TEST(CQuorvis2D, PassesEveryCallOnUnchanged) {
    Fixture f;
    // Parallel arrays: the corner i is (x[i], y[i]), here the triangle (0,0), (4,0), (4,3), which
    // the log writes as pairs.
    const double x[] = {0, 4, 4}, y[] = {0, 0, 3};
    f.view.Clear();
    f.view.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    f.view.SetPen(0x4040C0, 1, 0, FALSE);
    f.view.DrawLine(0, 0, 4, 3);
    f.view.DrawPolygon(3, x, y);
    f.view.DrawText(1, 2, 90, 0.5, "Lastfall");
    f.view.DrawTextInRect(0, 0, 4, 1, 180, 0.25, "Bügel");
    f.view.DrawArrowVector(2, 2, 0, -1, -1, -1, 0, TRUE);
    f.view.SetObjectStyle(3, 0x404040, 1, 1);
    f.view.AddMenuItem("Optionen\\Bemaßung", 1031, TRUE, TRUE);
    f.view.SetCaption("Position wird gerechnet... einen Moment bitte...", 5, 15);
    f.view.FitView();
    f.view.Refresh();
    const std::vector<std::string> expected = {
        "Clear()",
        "SetCoordinateSystem(0, 0, 1, 0, 0, -1)",
        "SetPen(0x4040C0, 1, 0, 0)",
        "DrawLine(0, 0, 4, 3)",
        "DrawPolygon(3, [(0,0) (4,0) (4,3)])",
        "DrawText(1, 2, 90, 0.5, \"Lastfall\")",
        "DrawTextInRect(0, 0, 4, 1, 180, 0.25, \"Bügel\")",
        "DrawArrowVector(2, 2, 0, -1, -1, -1, 0, 1)",
        "SetObjectStyle(3, 0x404040, 1, 1)",
        "AddMenuItem(\"Optionen\\Bemaßung\", 1031, 1, 1)",
        "SetCaption(\"Position wird gerechnet... einen Moment bitte...\", 5, 15)",
        "FitView()",
        "Refresh()",
    };
    // The whole log is compared, so an extra, missing or reordered call fails too. Flags are
    // logged as 0 and 1, pen colours in hexadecimal.
    EXPECT_EQ(f.Calls(), expected);

    // Results come back from the control.
    EXPECT_GT(f.view.GetTextWidth(0.5, "Lastfall"), 0.0);
    // Order is xmin, ymin, xmax, ymax, so v[2] is the right edge: 4, the largest x given to the
    // drawing calls above.
    double v[4] = {};
    f.view.GetViewWindow(&v[0], &v[1], &v[2], &v[3]);
    EXPECT_EQ(v[2], 4.0);
}

TEST(CQuorvis2D, EventsReachTheHostingDialogsHandlers) {
    Fixture f;
    f.view.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    f.view.SetPen(0, 0, 3, 1);
    f.view.DrawRectangle(0, 0, 10, 5);
    f.view.AddMenuItem("Spalte löschen", 1001, TRUE, FALSE);
    std::vector<std::string> seen;
    CQuorvis2D::EventMap events;
    events.onEvent1 = [&](double, double) {
        seen.push_back("1");
        return TRUE;
    };
    events.onEvent3 = [&](LONG number, double x, double, BOOL, BOOL) {
        seen.push_back("3:" + std::to_string(number) + ":" + std::to_string(std::lround(x)));
        return TRUE;
    };
    events.onEvent7 = [&](LONG id) {
        seen.push_back("7:" + std::to_string(id));
        return TRUE;
    };
    f.view.SetEventMap(events);
    graph2d::Control* c = f.view.GetControl();
    // The centre of the 10 by 5 rectangle, converted with the control's current view so that the
    // click does not depend on the window's size.
    const draw::Point p = c->View().ToScreen({5, 2.5});
    // Casting to whole pixels can shift the point slightly; the handler for event 3 rounds x with
    // lround, which brings it back to 5.
    c->Click(CPoint(static_cast<LONG>(p.x), static_cast<LONG>(p.y)));
    c->ChooseMenuItem(1001);
    // One click raises event 1 and then event 3 with object number 0, the rectangle being the
    // first object drawn; the menu choice arrives as event 7 with its id.
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "3:0:5", "7:1001"}));
}

TEST(CQuorvis2D, SavesTheSketchAsMetafileAndPng) {
    kostra::testing::TempDir dir;
    Fixture f;
    f.view.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    f.view.SetPen(0, 0, 3, 1);
    f.view.DrawRectangle(0, 0, 10, 5);
    f.view.DrawText(1, 1, 0, 0.5, "haus");
    f.view.FitView();
    f.view.SaveMetafile(dir.file("haus2D.emf"));
    const std::string emf = kostra::testing::ReadFileBytes(dir.file("haus2D.emf"));
    // 108 bytes is the size of the full EMF header, so the file must hold records beyond it and
    // the reads at offsets 40 and 48 stay in range.
    ASSERT_GT(emf.size(), 108u);
    std::uint32_t signature, bytes;
    // The header holds the signature " EMF" at offset 40 and the file's total size in bytes at
    // offset 48; memcpy avoids an unaligned read.
    std::memcpy(&signature, emf.data() + 40, 4);
    std::memcpy(&bytes, emf.data() + 48, 4);
    EXPECT_EQ(signature, 0x464D4520u);
    EXPECT_EQ(bytes, emf.size());
    const std::string png = kostra::testing::PicturePath("haus2D.png");
    EXPECT_TRUE(f.view.SavePng(png));
    // A PNG file starts with the byte 0x89, so the letters are at positions 1 to 3.
    EXPECT_EQ(kostra::testing::ReadFileBytes(png).substr(1, 3), "PNG");
    // The folder does not exist, so the file cannot be opened and the call must report FALSE.
    EXPECT_FALSE(f.view.SavePng(dir.file("no/folder/x.png")));
}

// A page whose template places the control by its class id binds the wrapper
// through data exchange; a click on the window reaches the page's handler as
// a pick, as it does for a wrapper made in code.
TEST(CQuorvis2D, TemplateAndCodeControlsReportPicksToTheirPages) {
    struct Page : CDialog {
        CQuorvis2D view;
        void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 1201, view); }
    };
    CHost host;
    host.CreateWnd(nullptr, 0, CRect(0, 0, 800, 400), "", WS_VISIBLE);
    const win::DialogTemplate t =
        win::DialogBuilder("", 200, 150)
            .Style(WS_CHILD | WS_VISIBLE | DS_CONTROL)
            .Controls({win::Control("", 1201, "{ACFAC474-4C4B-4533-BF4D-45F99363B503}", WS_VISIBLE, 5, 5, 180, 120)})
            .Build();
    Page page;
    ASSERT_TRUE(page.CreateIndirect(t, &host));
    // Runs DoDataExchange, which binds the page's view to the control 1201; GetControl is checked
    // only after that.
    page.UpdateData(FALSE);
    CQuorvis2D inCode;
    ASSERT_TRUE(inCode.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(420, 10, 780, 310), &host, 1202));

    for (CQuorvis2D* view : {&page.view, &inCode}) {
        ASSERT_NE(view->GetControl(), nullptr);
        // Fresh for each control, so a pick reported by the first cannot satisfy the check for the
        // second.
        std::vector<LONG> picked;
        CQuorvis2D::EventMap events;
        events.onEvent3 = [&](LONG number, double, double, BOOL, BOOL) {
            picked.push_back(number);
            return TRUE;
        };
        view->SetEventMap(events);
        view->SetCoordinateSystem(0, 0, 1, 0, 0, -1);
        view->Clear();
        view->SetPen(0, 0, 3, 1);
        view->DrawLine(0, 0, 10, 5);  // object 0
        view->SetPen(0x808080, 0, 0, 1);
        view->DrawRectangle(2, 1, 8, 4);  // object 1
        view->FitView();
        view->Refresh();
        // (7, 3) lies inside the rectangle from (2, 1) to (8, 4), while the line passes x = 7 at y
        // = 3.5. The expected pick is therefore object 1 alone.
        const draw::Point p = view->GetControl()->View().ToScreen({7, 3});
        // Sent to the window handle, not to Control::Click, so the window's own mouse handling is
        // part of what is tested.
        win::test::Click(view->m_hWnd, POINT{static_cast<LONG>(p.x), static_cast<LONG>(p.y)});
        EXPECT_EQ(picked, std::vector<LONG>{1});
    }
    const HWND h = page.view.m_hWnd;
    // The page is a child of the host and goes with it, taking along the control its template
    // created.
    host.DestroyWindow();
    EXPECT_EQ(graph2d::FromWindow(h), nullptr);
    EXPECT_EQ(page.view.GetControl(), nullptr);
    win::test::Reset();
}
