// Scrolling: bars only for what does not fit, line and page steps over
// hidden rows, the wheel in lines and in pages, bringing a cell into view,
// and the keys that page.
#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "win/Input.h"

using gridtest::CTestGrid;
using gridtest::GridTest;
using gridtest::GridWindow;

namespace {

// rows x columns with one fixed row and column, rows of 20 and columns of 50
// pixels, in a grid window of the given size.
struct ScrollGrid : GridWindow {
    ScrollGrid(int rows, int columns, CRect rect) : GridWindow(rows, columns, 1, 1, rect) {
        for (int row = 0; row < rows; ++row) grid.SetRowHeight(row, 20);
        for (int column = 0; column < columns; ++column) grid.SetColumnWidth(column, 50);
        grid.SetFocus();
        win::PumpMessages();
    }
    int VPos() { return grid.GetScrollPosition(SB_VERT); }
    int HPos() { return grid.GetScrollPosition(SB_HORZ); }
};

}  // namespace

using CGridCtrlScrollingTest = GridTest;

// A grid whose cells fit shows no bars and has both limits 0.
TEST_F(CGridCtrlScrollingTest, NoBarsWhenEverythingFits) {
    ScrollGrid w(5, 5, CRect(0, 0, 300, 200));
    EXPECT_EQ(w.grid.ScrollBarsShown(), 0u);
    EXPECT_EQ(w.grid.GetScrollLimit(SB_HORZ), 0);
    EXPECT_EQ(w.grid.GetScrollLimit(SB_VERT), 0);
    w.grid.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    w.grid.SendMessage(WM_HSCROLL, SB_PAGERIGHT);
    EXPECT_EQ(w.VPos(), 0);
    EXPECT_EQ(w.HPos(), 0);
}

// SB_LINEDOWN steps by the next shown row; hidden rows are stepped over.
// SB_LINEUP at 0 does nothing; SB_PAGEDOWN near the end stops at the limit.
TEST_F(CGridCtrlScrollingTest, LineAndPageStepsFollowTheRows) {
    ScrollGrid w(20, 3, CRect(0, 0, 300, 100));
    ASSERT_EQ(w.grid.ScrollBarsShown(), grid::kVerticalBar);
    SCROLLINFO info;
    ASSERT_TRUE(w.grid.GetScrollInfo(SB_VERT, &info));
    EXPECT_EQ(info.nMax, 19 * 20 - 1);
    EXPECT_EQ(w.grid.GetScrollLimit(SB_VERT), 19 * 20 - 80);  // the last position the bar takes
    w.grid.SetRowHeight(2, 0);
    w.grid.SetRowHeight(3, 0);
    w.grid.SetRowHeight(4, 30);
    const int limitHidden = w.grid.GetScrollLimit(SB_VERT);

    w.grid.SendMessage(WM_VSCROLL, SB_LINEUP);
    EXPECT_EQ(w.VPos(), 0);
    w.grid.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(w.VPos(), 20);  // row 1
    w.grid.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(w.VPos(), 50);  // rows 2 and 3 hidden, row 4 of 30
    EXPECT_EQ(w.grid.GetFirstVisibleCell().row, 5);
    w.grid.SendMessage(WM_VSCROLL, SB_LINEUP);
    EXPECT_EQ(w.VPos(), 20);

    w.grid.SetScrollPosition(SB_VERT, limitHidden - 10);
    w.grid.SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(w.VPos(), limitHidden);
    w.grid.SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(w.VPos(), limitHidden);
    w.grid.SendMessage(WM_VSCROLL, SB_TOP);
    EXPECT_EQ(w.VPos(), 0);
    w.grid.SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(w.VPos(), 100 - 20);  // the client height less the fixed row
}

// The wheel posts its requests: +120 with 3 lines is three SB_LINEUP,
// -240 with page scrolling two SB_PAGEDOWN.
TEST_F(CGridCtrlScrollingTest, TheWheelScrollsByLinesOrPages) {
    {
        ScrollGrid w(30, 3, CRect(0, 0, 300, 100));
        EXPECT_EQ(w.grid.GetWheelScrollLines(), 3);
        w.grid.SetScrollPosition(SB_VERT, 200);
        win::test::Wheel(w.grid.m_hWnd, 120);
        EXPECT_EQ(w.grid.vScrolls, (std::vector<UINT>{SB_LINEUP, SB_LINEUP, SB_LINEUP}));
        EXPECT_EQ(w.VPos(), 140);
    }
    win::test::Reset();
    win::test::SetWheelScrollLines(-1);
    {
        ScrollGrid w(30, 3, CRect(0, 0, 300, 100));
        EXPECT_EQ(w.grid.GetWheelScrollLines(), -1);
        win::test::Wheel(w.grid.m_hWnd, -240);
        EXPECT_EQ(w.grid.vScrolls, (std::vector<UINT>{SB_PAGEDOWN, SB_PAGEDOWN}));
        EXPECT_EQ(w.VPos(), 2 * (100 - 20));
    }
}

// Bringing a cell right of the visible block into view takes one
// SB_LINERIGHT per shown column in between (the target included).
TEST_F(CGridCtrlScrollingTest, ScrollingACellIntoViewStepsColumnByColumn) {
    struct Case {
        const char* name;
        int hidden;  // a column hidden first, -1 for none
        int column;
        std::size_t steps;
    };
    const Case cases[] = {
        {"three columns beyond the block", -1, 8, 3},
        {"a hidden column in between", 7, 8, 2},
        {"a column already shown", -1, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        win::test::Reset();
        ScrollGrid w(3, 12, CRect(0, 0, 300, 100));
        if (c.hidden >= 0) w.grid.SetColumnWidth(c.hidden, 0);
        ASSERT_EQ(w.grid.GetVisibleBlock().maxColumn, 5);
        w.grid.ScrollCellIntoView(1, c.column);
        EXPECT_EQ(w.grid.hScrolls.size(), c.steps);
        EXPECT_TRUE(w.grid.IsCellOnScreen(1, c.column));
        CRect bounds;
        ASSERT_TRUE(w.grid.GetCellBounds(1, c.column, &bounds));
        EXPECT_LT(bounds.right, 300);
    }
}

// Page Down moves the focus by as many rows as the view moved; at the end
// it goes to the last row. Down out of view scrolls one line.
TEST_F(CGridCtrlScrollingTest, PagingKeysMoveTheFocusWithTheView) {
    ScrollGrid w(30, 3, CRect(0, 0, 300, 100));
    w.grid.MoveFocusTo(2, 1);
    win::test::Key(VK_NEXT);
    EXPECT_EQ(w.VPos(), 80);
    EXPECT_EQ(w.grid.GetFocusCell(), CCellID(6, 1));
    EXPECT_EQ(w.grid.vScrolls.back(), static_cast<UINT>(SB_ENDSCROLL));
    win::test::Key(VK_END, MK_CONTROL);
    EXPECT_EQ(w.grid.GetFocusCell(), CCellID(29, 2));
    EXPECT_EQ(w.VPos(), w.grid.GetScrollLimit(SB_VERT));
    win::test::Key(VK_NEXT);
    EXPECT_EQ(w.grid.GetFocusCell(), CCellID(29, 2));
    win::test::Key(VK_HOME, MK_CONTROL);
    EXPECT_EQ(w.VPos(), 0);
    for (int i = 0; i < 4; ++i) win::test::Key(VK_DOWN);
    EXPECT_EQ(w.grid.GetFocusCell(), CCellID(5, 1));
    EXPECT_TRUE(w.grid.IsCellOnScreen(5, 1));
    EXPECT_GT(w.VPos(), 0);
}
