// Painting: what is invalidated, what is painted and with what, a control
// that paints through a memory bitmap, and the picture of a window with
// its children.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Golden.h"
#include "PictureFolder.h"
#include "win/Backend.h"
#include "win/CPaintDC.h"
#include "win/CWnd.h"
#include "win/Screen.h"

using kostra::testing::MatchesGolden;
using kostra::testing::PicturePath;

namespace {

class PaintTest : public ::testing::Test {
protected:
    void SetUp() override { win::test::Reset(); }
    void TearDown() override { win::test::Reset(); }
};

// A table of cells painted as a grid paints them: each cell that meets the
// area to paint is drawn into a memory bitmap first and then copied onto
// the window in one go.
class CCellTable : public CWnd {
public:
    static constexpr int kColumns = 3, kRows = 2, kWidth = 60, kHeight = 20;
    std::string texts[kRows][kColumns] = {{"A1", "B1", "C1"}, {"A2", "B2", "C2"}};
    int erased = 0;

    CRect CellRect(int row, int column) const {
        return CRect(column * kWidth, row * kHeight, (column + 1) * kWidth, (row + 1) * kHeight);
    }
    void SetText(int row, int column, std::string text) {
        texts[row][column] = std::move(text);
        CRect r = CellRect(row, column);
        InvalidateRect(&r, FALSE);
    }

    BOOL OnEraseBkgnd(CDC*) override {
        ++erased;
        return TRUE;  // the paint covers everything
    }

    void OnPaint() override {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        CDC memory;
        memory.CreateCompatibleDC(&dc);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
        CBitmap* old = memory.SelectObject(&bitmap);
        memory.SelectObject(GetFont());
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                CRect cell = CellRect(row, column), meet;
                if (!meet.IntersectRect(&cell, &dc.m_ps.rcPaint)) continue;
                memory.FillSolidRect(&cell, GetSysColor(COLOR_WINDOW));
                memory.Draw3dRect(&cell, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DSHADOW));
                CRect text = cell;
                text.DeflateRect(3, 1);
                memory.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
                memory.DrawText(texts[row][column], &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
            }
        const CRect& p = dc.m_ps.rcPaint;
        dc.BitBlt(p.left, p.top, p.Width(), p.Height(), &memory, p.left, p.top, SRCCOPY);
        memory.SelectObject(old);
    }
};

struct Table {
    CWnd frame;
    CCellTable table;
    CFont font;
    Table() {
        frame.CreateWnd(nullptr, 0, CRect(0, 0, 300, 120), "", WS_VISIBLE);
        table.CreateWnd(&frame, 1, CRect(10, 10, 10 + 3 * 60, 10 + 2 * 20), "", WS_CHILD | WS_VISIBLE);
        font.CreatePointFont(80, "DejaVu Sans");
        table.SetFont(&font, FALSE);
        frame.UpdateWindow();
        table.UpdateWindow();
        win::test::ClearPaintLogs();
    }
};

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

// Invalidating one cell repaints only that cell: the invalidation and the
// paint are logged with its rectangle, and only its text is drawn.
TEST_F(PaintTest, InvalidatingOneCellRepaintsOnlyIt) {
    Table t;
    t.table.SetText(1, 1, "Bewehrung");
    ASSERT_EQ(win::test::Invalidations().size(), 1u);
    const win::test::Invalidation& inv = win::test::Invalidations()[0];
    EXPECT_EQ(inv.hwnd, t.table.m_hWnd);
    EXPECT_EQ(CRect(inv.rect), CRect(60, 20, 120, 40));
    EXPECT_FALSE(inv.erase);
    EXPECT_TRUE(win::test::Paints().empty());  // painting waits for the loop
    win::PumpMessages();
    ASSERT_EQ(win::test::Paints().size(), 1u);
    const win::test::Paint& paint = win::test::Paints()[0];
    EXPECT_EQ(paint.hwnd, t.table.m_hWnd);
    EXPECT_EQ(CRect(paint.update), CRect(60, 20, 120, 40));
    const std::string dump = paint.picture.Dump();
    EXPECT_EQ(Count(dump, "text "), 1);
    EXPECT_NE(dump.find("\"Bewehr...\""), std::string::npos);  // cut with an ellipsis to fit
    EXPECT_EQ(t.table.erased, 1);  // only the first paint erased
    EXPECT_TRUE(MatchesGolden(dump, KOSTRA_TEST_DATA "/cell_repaint.txt"));
}

// Invalidations add up until the paint, which gets their union once.
TEST_F(PaintTest, InvalidationsGatherIntoOnePaint) {
    Table t;
    t.table.SetText(0, 0, "x");
    t.table.SetText(0, 2, "y");
    CRect update;
    ASSERT_TRUE(t.table.GetUpdateRect(&update));
    EXPECT_EQ(update, CRect(0, 0, 180, 20));
    CRgn region;
    region.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(t.table.GetUpdateRgn(&region), COMPLEXREGION);  // two cells apart
    win::PumpMessages();
    ASSERT_EQ(win::test::Paints().size(), 1u);
    const std::string dump = win::test::Paints()[0].picture.Dump();
    // B1 lies between them: drawn in the bitmap, but not onto the window.
    EXPECT_EQ(dump.rfind("clip [0.00,0.00,60.00,20.00] [120.00,0.00,180.00,20.00]", 0), 0u) << dump;
    EXPECT_EQ(Count(dump, "text "), 2);
    EXPECT_EQ(dump.find("\"B1\""), std::string::npos);
    EXPECT_FALSE(t.table.GetUpdateRect(nullptr));
}

// A validated area is not painted; an erase makes WM_ERASEBKGND come first.
TEST_F(PaintTest, ValidationAndErase) {
    struct COrder : CWnd {
        std::vector<std::string> log;
        BOOL OnEraseBkgnd(CDC* dc) override { return log.push_back("erase"), CWnd::OnEraseBkgnd(dc); }
        void OnPaint() override {
            CPaintDC dc(this);
            log.push_back("paint");
        }
    } w;
    ASSERT_TRUE(w.CreateWnd(nullptr, 0, CRect(0, 0, 100, 100), "", WS_VISIBLE));
    w.UpdateWindow();
    w.log.clear();
    w.Invalidate();
    w.ValidateRect(nullptr);
    win::PumpMessages();
    EXPECT_TRUE(w.log.empty());
    w.Invalidate(TRUE);
    w.UpdateWindow();  // paints at once, without the loop
    EXPECT_EQ(w.log, (std::vector<std::string>{"erase", "paint"}));
    w.ShowWindow(SW_HIDE);
    w.log.clear();
    w.Invalidate();
    win::PumpMessages();
    EXPECT_TRUE(w.log.empty());  // hidden windows are not painted
}

// Scrolling moves the painting and leaves only the strip that comes into
// view to be painted.
TEST_F(PaintTest, ScrollingInvalidatesTheUncoveredStrip) {
    Table t;
    t.table.ScrollWindow(0, -20);
    CRect update;
    ASSERT_TRUE(t.table.GetUpdateRect(&update));
    EXPECT_EQ(update, CRect(0, 20, 180, 40));
    win::PumpMessages();
    // The second row moved up; the paint drew the row that came into view.
    const std::string dump = win::WindowPicture(t.table.m_hWnd).Dump();
    EXPECT_NE(dump.find("text \"A2\" at (3.00,3.00)"), std::string::npos) << dump;
    EXPECT_NE(dump.find("text \"A2\" at (3.00,23.00)"), std::string::npos) << dump;
}

// A window and its children compose into one picture, each child cut to
// its parent's client area and on top of it.
TEST_F(PaintTest, AWindowAndItsChildrenComposeIntoOnePicture) {
    Table t;
    CWnd wide;
    ASSERT_TRUE(wide.Create("Static", "Ein Text, der über den Rand hinausgeht", WS_CHILD | WS_VISIBLE,
                            CRect(200, 60, 400, 80), &t.frame, 2));
    const draw::Recording picture = win::WindowPicture(t.frame.m_hWnd);
    const std::string dump = picture.Dump();
    EXPECT_EQ(picture.Width(), 300);
    for (const char* text : {"\"A1\"", "\"C2\"", "\"Ein Text, der über"})
        EXPECT_NE(dump.find(text), std::string::npos) << text;
    // New children go to the bottom of the z-order (as a dialog's controls,
    // whose tab order it is): the first one is drawn last, on top.
    EXPECT_GT(dump.find("\"A1\""), dump.find("\"Ein Text"));
    EXPECT_TRUE(win::WriteWindowSvg(t.frame.m_hWnd, PicturePath("table.svg")));
}

// A context from GetDC draws at once, on top of the window's painting; its
// drawing is part of the picture until the next paint.
TEST_F(PaintTest, AClientContextDrawsAtOnce) {
    Table t;
    CDC* dc = t.table.GetDC();
    dc->FillSolidRect(0, 0, 5, 5, RGB(255, 0, 0));
    t.table.ReleaseDC(dc);
    const std::string dump = win::WindowPicture(t.frame.m_hWnd).Dump();
    EXPECT_NE(dump.find("brush=solid,#FF0000 [10.00,10.00,15.00,15.00]"), std::string::npos) << dump;
    EXPECT_TRUE(win::test::Paints().empty());
    // The drawing log has it, in client coordinates; a context that drew
    // nothing leaves no entry.
    ASSERT_EQ(win::test::Drawings().size(), 1u);
    EXPECT_EQ(win::test::Drawings()[0].hwnd, t.table.m_hWnd);
    EXPECT_EQ(CRect(win::test::Drawings()[0].bounds), CRect(0, 0, 5, 5));
    t.table.ReleaseDC(t.table.GetDC());
    EXPECT_EQ(win::test::Drawings().size(), 1u);
    win::test::ClearPaintLogs();
    EXPECT_TRUE(win::test::Drawings().empty());
}

// A screen that only keeps what it is told to show anew.
class CRecordingScreen : public win::Backend {
public:
    const char* Name() const override { return "recording"; }
    void WindowInvalidated(HWND h, const RECT& r) override { shown.push_back({h, r}); }
    DWORD Now() override { return 0; }
    bool Interactive() const override { return false; }
    void Step(bool, DWORD) override {}
    UINT TrackMenu(const std::vector<win::MenuEntry>&, POINT, HWND) override { return 0; }
    std::vector<std::pair<HWND, CRect>> shown;
};

// What a context from GetDC draws is shown on the screen at once: the
// screen is told of the drawn window's part of its top-level window (a grid
// repaints its header row so, and the screen kept the old titles). A
// context that drew nothing tells the screen nothing.
TEST_F(PaintTest, AClientContextsDrawingReachesTheScreen) {
    Table t;
    CRecordingScreen screen;
    win::SetBackend(&screen);
    t.table.ReleaseDC(t.table.GetDC());
    EXPECT_TRUE(screen.shown.empty());
    CDC* dc = t.table.GetDC();
    dc->FillSolidRect(0, 0, 5, 5, RGB(255, 0, 0));
    t.table.ReleaseDC(dc);
    win::SetBackend(nullptr);
    ASSERT_EQ(screen.shown.size(), 1u);
    EXPECT_EQ(screen.shown[0].first, t.frame.m_hWnd);
    // The table sits at 10,10 of the frame, 180 x 40.
    const CRect& told = screen.shown[0].second;
    EXPECT_LE(told.left, 10);
    EXPECT_LE(told.top, 10);
    EXPECT_GE(told.right, 15);
    EXPECT_GE(told.bottom, 15);
    EXPECT_LE(told.right, 190);
    EXPECT_LE(told.bottom, 50);
}

// The context of no window is the screen's: it measures text as any
// display context does, and what it draws is not shown anywhere.
TEST_F(PaintTest, TheScreenContextMeasuresAndShowsNothing) {
    CDC* screen = CDC::FromHandle(::GetDC(nullptr));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetDeviceCaps(TECHNOLOGY), DT_RASDISPLAY);
    CFont font;
    font.CreatePointFont(80, "Tahoma");
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    memory.SelectObject(&font);
    CFont* old = screen->SelectObject(&font);
    EXPECT_EQ(screen->GetTextExtent("Bewehrung"), memory.GetTextExtent("Bewehrung"));
    screen->FillSolidRect(0, 0, 50, 50, RGB(255, 0, 0));
    screen->SelectObject(old);
    EXPECT_EQ(::ReleaseDC(nullptr, screen->GetSafeHdc()), 1);
    EXPECT_TRUE(win::test::Drawings().empty());
    const HDC again = ::GetDC(nullptr);
    EXPECT_EQ(::WindowFromDC(again), nullptr);
    ::ReleaseDC(nullptr, again);
    CWnd none;
    CDC* fromObject = none.GetDC();  // an object without window asks for the screen's
    ASSERT_NE(fromObject, nullptr);
    EXPECT_EQ(none.ReleaseDC(fromObject), 1);
}
