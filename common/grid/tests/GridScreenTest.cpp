// The grid on the GTK screen, driven through the X server: the focus frame
// the grid draws at once (outside a paint) moves visibly with the arrow
// keys, and the title tip over a cell too narrow for its text shows that
// text.
#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "ScreenTest.h"
#include "draw/Pictures.h"
#include "win/Screen.h"
#include "win_gtk/GtkBackend.h"

namespace {

using namespace kostra::screen;
using gridtest::GridWindow;

class GridOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        std::string why;
        if (!UseScreen(why)) GTEST_SKIP() << why;
    }
    void TearDown() override {
        win::test::Reset();
        win::SetBackend(nullptr);
    }
};

// 5 x 4 cells with one fixed row and column, texts in every cell, the
// focus on (1, 1).
struct TextGrid : GridWindow {
    TextGrid() : GridWindow(5, 4, 1, 1, CRect(10, 10, 330, 150)) {
        for (int row = 0; row < 5; ++row) grid.SetRowHeight(row, 22);
        for (int column = 0; column < 4; ++column) grid.SetColumnWidth(column, 75);
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 4; ++column)
                grid.SetTextAt(row, column, (std::to_string(row) + "/" + std::to_string(column)).c_str());
        grid.SetFocus();
        grid.MoveFocusTo(1, 1);
    }
    RECT Cell(int row, int column) {
        CRect r;
        grid.GetCellBounds(row, column, &r);
        return InTopLevel(grid.m_hWnd, r);
    }
};

}  // namespace

// Each arrow key moves the focus frame on the screen, from the cell it
// leaves to the cell it enters, and the screen shows what the grid drew.
TEST_F(GridOnScreen, ArrowKeysMoveTheVisibleFocusFrame) {
    TextGrid w;
    ASSERT_TRUE(UntilDrawn(w.parent.m_hWnd));
    struct Case {
        UINT key;
        int row, column;  // the focus afterwards
    };
    const Case cases[] = {{VK_RIGHT, 1, 2}, {VK_DOWN, 2, 2}, {VK_LEFT, 2, 1}, {VK_UP, 1, 1}};
    int from[2] = {1, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const Shot before = Screenshot(w.parent.m_hWnd);
        win::gtk::SimulateKey(w.parent.m_hWnd, c.key);
        ASSERT_TRUE(PumpUntil([&] { return w.grid.GetFocusCell() == CCellID(c.row, c.column); }));
        Pump(150);  // no paint is asked for: what the grid drew at once must be there
        const Shot after = Screenshot(w.parent.m_hWnd);
        EXPECT_GT(Differing(before, after, w.Cell(c.row, c.column)), 0);
        EXPECT_GT(Differing(before, after, w.Cell(from[0], from[1])), 0);
        EXPECT_EQ(Differing(before, after, w.Cell(4, 3)), 0);  // a cell the move left alone
        const draw::Recording composed = win::WindowPicture(w.parent.m_hWnd);
        const Shot layer{draw::Rasterize(composed), composed.PictureWidth(), composed.PictureHeight()};
        EXPECT_LT(Differing(after, layer, RECT{0, 0, after.width, after.height}), after.width * after.height / 100);
        from[0] = c.row;
        from[1] = c.column;
        if (c.key == VK_RIGHT) KeepPicture(after, "focus_moved_right.png");
    }
}

// The tip over a cell whose text is too wide shows the whole text.
TEST_F(GridOnScreen, TheTitleTipShowsItsText) {
    TextGrid w;
    w.grid.SetTextAt(3, 2, "ein Text, viel zu breit für die Zelle");
    ASSERT_TRUE(UntilDrawn(w.parent.m_hWnd));
    CRect cell;
    w.grid.GetCellBounds(3, 2, &cell);
    w.grid.ClientToScreen(&cell);
    ASSERT_TRUE(win::gtk::PointerMove(cell.CenterPoint()));
    CTitleTip& tip = w.grid.GetTitleTip();
    ASSERT_TRUE(PumpUntil([&] { return tip.m_hWnd && tip.IsWindowVisible() && win::gtk::IsDrawn(tip.m_hWnd); }));
    Pump(150);
    const Shot shot = Screenshot(tip.m_hWnd);
    ASSERT_FALSE(shot.pixels.empty());
    KeepPicture(shot, "title_tip.png");
    // Dark text on the tip's light background, along its whole width.
    CRect r;
    tip.GetWindowRect(&r);
    const int scale = win::gtk::ScreenScale();
    const int border = 2 * scale;  // inside the tip's frame
    const RECT left{border, border, shot.width / 3, shot.height - border};
    const RECT right{shot.width * 2 / 3, border, shot.width - border, shot.height - border};
    const COLORREF info = GetSysColor(COLOR_INFOBK);  // the tip's background
    const std::uint32_t back = (GetRValue(info) << 16) | (GetGValue(info) << 8) | GetBValue(info);
    EXPECT_GT(PixelsNotLike(shot, left, back), 10);
    EXPECT_GT(PixelsNotLike(shot, right, back), 10);
    EXPECT_EQ(shot.width, r.Width() * scale);
}
