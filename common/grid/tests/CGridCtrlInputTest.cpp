// Keys and mouse as a user gives them: moving the focus cell and the
// selection by keys, Tab with and without hand-over, pressing and releasing
// on cells, sizing columns by their borders, double clicks, right clicks,
// single-click editing and the command posted after a click.
#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "win/Input.h"

using gridtest::CentreOf;
using gridtest::CTestGrid;
using gridtest::EditorOf;
using gridtest::GridTest;
using gridtest::GridWindow;
using gridtest::Notification;

namespace {

// 6 rows and 5 columns, one fixed row and column, rows of 20 and columns of
// 50 pixels (all fits in 300 x 200), texts "r<row>c<column>".
struct InputGrid : GridWindow {
    explicit InputGrid(int rows = 6, int columns = 5) : GridWindow(rows, columns, 1, 1) {
        for (int row = 0; row < rows; ++row) grid.SetRowHeight(row, 20);
        for (int column = 0; column < columns; ++column) grid.SetColumnWidth(column, 50);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                grid.SetTextAt(row, column, ("r" + std::to_string(row) + "c" + std::to_string(column)).c_str());
        grid.SetFocus();
        win::PumpMessages();
    }
    void FocusAt(int row, int column) {
        grid.MoveFocusTo(row, column);
        grid.SetSelectionAnchor(CCellID(row, column));
        parent.Clear();
        grid.keyDownHook.clear();
    }
};

struct KeyCase {
    const char* name;
    CCellID from;
    UINT key;
    UINT modifiers;
    CCellID to;
};

}  // namespace

using CGridCtrlInputTest = GridTest;

// Navigation keys wrap within the row or column; Tab (handled by the grid)
// goes on into the next row and skips cells that take no input.
TEST_F(CGridCtrlInputTest, NavigationKeysMoveTheFocusCell) {
    const KeyCase cases[] = {
        {"Right in the last column wraps to the first body column", CCellID(2, 4), VK_RIGHT, 0, CCellID(2, 1)},
        {"Left in the first body column wraps to the last", CCellID(2, 1), VK_LEFT, 0, CCellID(2, 4)},
        {"Down in the last row wraps to the first body row", CCellID(5, 3), VK_DOWN, 0, CCellID(1, 3)},
        {"Up", CCellID(3, 3), VK_UP, 0, CCellID(2, 3)},
        {"Tab in the last column goes to the next row", CCellID(2, 4), VK_TAB, 0, CCellID(3, 1)},
        {"Shift+Tab in the first column goes to the row before", CCellID(3, 1), VK_TAB, MK_SHIFT, CCellID(2, 4)},
        {"Home", CCellID(3, 3), VK_HOME, 0, CCellID(3, 1)},
        {"Ctrl+End", CCellID(2, 2), VK_END, MK_CONTROL, CCellID(5, 4)},
        {"Ctrl+Home", CCellID(4, 3), VK_HOME, MK_CONTROL, CCellID(1, 1)},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        win::test::Reset();
        InputGrid w;
        w.grid.tabOut = FALSE;
        w.FocusAt(c.from.row, c.from.column);
        win::test::Key(c.key, c.modifiers);
        EXPECT_EQ(w.grid.GetFocusCell(), c.to);
        EXPECT_TRUE(w.grid.IsSelectedAt(c.to));
        EXPECT_EQ(w.grid.GetSelectedCount(), 1);
        const std::vector<Notification> expected = {{grid::kSelectionChanging, c.to.row, c.to.column},
                                                    {grid::kSelectionChanged, c.to.row, c.to.column}};
        EXPECT_EQ(w.parent.notifications, expected);
        ASSERT_FALSE(w.grid.keyDownHook.empty());
        EXPECT_EQ(w.grid.keyDownHook.back().first, c.to);
        EXPECT_EQ(w.grid.keyDownHook.back().second, c.key);
    }
}

// With every other cell read-only Tab skips them; with all read-only it
// moves to the next shown cell.
TEST_F(CGridCtrlInputTest, TabSkipsCellsThatTakeNoInput) {
    InputGrid w;
    w.grid.tabOut = FALSE;
    for (int row = 1; row < 6; ++row)
        for (int column = 1; column < 5; ++column)
            if ((row + column) % 2) w.grid.SetStateAt(row, column, grid::kStateReadOnly);
    w.FocusAt(2, 2);
    win::test::Key(VK_TAB);
    EXPECT_EQ(w.grid.GetFocusCell(), CCellID(2, 4));
    for (int row = 1; row < 6; ++row)
        for (int column = 1; column < 5; ++column) w.grid.SetStateAt(row, column, grid::kStateReadOnly);
    w.FocusAt(2, 2);
    win::test::Key(VK_TAB);
    EXPECT_EQ(w.grid.GetFocusCell(), CCellID(2, 3));
}

// In a plain grid (hand-over on, OnTabOut answering TRUE) Tab does nothing at all.
TEST_F(CGridCtrlInputTest, TabDoesNothingInAPlainGrid) {
    InputGrid w;
    w.FocusAt(2, 2);
    win::test::Key(VK_TAB);
    EXPECT_EQ(w.grid.GetFocusCell(), CCellID(2, 2));
    EXPECT_TRUE(w.parent.notifications.empty());
    EXPECT_TRUE(w.grid.keyDownHook.empty());
    EXPECT_EQ(w.grid.SendMessage(WM_GETDLGCODE), static_cast<LRESULT>(DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS));
    w.grid.SetHandleTabKey(FALSE);
    EXPECT_EQ(w.grid.SendMessage(WM_GETDLGCODE), static_cast<LRESULT>(DLGC_WANTARROWS | DLGC_WANTCHARS));
}

// Shift+Down twice from (2,2) selects (2,2)-(4,2) and keeps the anchor.
TEST_F(CGridCtrlInputTest, ShiftArrowsExtendTheSelectionFromTheAnchor) {
    InputGrid w;
    w.FocusAt(2, 2);
    w.grid.SelectBlock(2, 2, 2, 2);
    win::test::Key(VK_DOWN, MK_SHIFT);
    win::test::Key(VK_DOWN, MK_SHIFT);
    EXPECT_EQ(w.grid.GetFocusCell(), CCellID(4, 2));
    EXPECT_EQ(w.grid.SelectionAnchor(), CCellID(2, 2));
    EXPECT_EQ(w.grid.GetSelectionBlock(), CCellBlock(2, 2, 4, 2));
    EXPECT_EQ(w.grid.GetSelectedCount(), 3);
}

// Ctrl+C copies and then falls through to default processing: the focus
// stays and no cell hook runs. Ctrl+Shift+Insert both copies and pastes.
TEST_F(CGridCtrlInputTest, ClipboardKeysFallThrough) {
    InputGrid w;
    w.FocusAt(2, 2);
    win::test::Key('C', MK_CONTROL);
    EXPECT_EQ(w.grid.copies, 1);
    EXPECT_EQ(w.grid.GetFocusCell(), CCellID(2, 2));
    EXPECT_TRUE(w.grid.keyDownHook.empty());
    EXPECT_EQ(EditorOf(w.grid, 2, 2), nullptr);  // Ctrl+C types no character into a cell
    win::test::Key(VK_INSERT, MK_CONTROL | MK_SHIFT);
    EXPECT_EQ(w.grid.copies, 2);
    EXPECT_EQ(w.grid.pastes, 1);
}

// Pressing on the focus cell's text and releasing without moving edits it;
// moving in between does not.
TEST_F(CGridCtrlInputTest, PressAndReleaseOnTheFocusCellsTextEdits) {
    InputGrid w;
    const CPoint p = CentreOf(w.grid, 2, 2);
    win::test::Click(w.grid.m_hWnd, p);
    ASSERT_EQ(w.grid.GetFocusCell(), CCellID(2, 2));
    EXPECT_EQ(EditorOf(w.grid, 2, 2), nullptr);
    win::test::Drag(w.grid.m_hWnd, p, CPoint(p.x + 3, p.y), 0, 1);
    EXPECT_EQ(EditorOf(w.grid, 2, 2), nullptr);
    // Released without a drag, the press selected the cell alone (and let the focus go).
    EXPECT_EQ(w.grid.GetFocusCell(), CCellID(-1, -1));
    win::test::Click(w.grid.m_hWnd, p);
    w.parent.Clear();
    win::test::Click(w.grid.m_hWnd, p);
    CWnd* editor = EditorOf(w.grid, 2, 2);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetWindowText(), "r2c2");
    EXPECT_EQ(w.parent.Codes(), std::vector<int>{grid::kBeginEdit});
}

// A click on a cell: -100, -101 and NM_CLICK, then WM_COMMAND with the
// grid's id posted to the parent.
TEST_F(CGridCtrlInputTest, AClickPostsACommandAfterTheNotifications) {
    InputGrid w;
    w.parent.Clear();
    win::test::Click(w.grid.m_hWnd, CentreOf(w.grid, 3, 2));
    const std::vector<Notification> expected = {
        {grid::kSelectionChanging, 3, 2}, {grid::kSelectionChanged, 3, 2}, {static_cast<int>(NM_CLICK), 3, 2}};
    EXPECT_EQ(w.parent.notifications, expected);
    EXPECT_EQ(w.parent.commands, std::vector<UINT>{100});
    EXPECT_EQ(w.grid.GetFocusCell(), CCellID(3, 2));
}

// Clicking (without Ctrl, drag and drop off) a selected cell that is not the
// focus leaves that cell alone selected and the focus where it was.
TEST_F(CGridCtrlInputTest, AClickOnASelectedCellKeepsTheFocus) {
    InputGrid w;
    w.FocusAt(2, 2);
    w.grid.SelectBlock(2, 2, 4, 3);
    win::test::Click(w.grid.m_hWnd, CentreOf(w.grid, 3, 3));
    EXPECT_EQ(w.grid.GetFocusCell(), CCellID(2, 2));
    EXPECT_EQ(w.grid.GetSelectedCount(), 1);
    EXPECT_TRUE(w.grid.IsSelectedAt(3, 3));
}

// With single-click editing one click on an editable body cell opens its editor.
TEST_F(CGridCtrlInputTest, SingleClickEditingOpensTheEditorAtOnce) {
    InputGrid w;
    w.grid.SetSingleClickEditing(TRUE);
    win::test::Click(w.grid.m_hWnd, CentreOf(w.grid, 4, 1));
    EXPECT_NE(EditorOf(w.grid, 4, 1), nullptr);
    EXPECT_TRUE(w.grid.GetSingleClickEditing());
}

// A header border dragged past the column's left edge leaves width 1 (the
// cursor is held right of the edge); a release left of it gives 0 when
// columns may hide, else 1.
TEST_F(CGridCtrlInputTest, DraggingAHeaderBorderSizesTheColumn) {
    InputGrid w;
    const CPoint border(99, 10);  // right edge of column 1 in the header row
    EXPECT_TRUE(w.grid.IsOverColumnBorder(border));
    EXPECT_FALSE(w.grid.IsOverColumnBorder(CPoint(99, 30)));  // below the headers
    win::test::Drag(w.grid.m_hWnd, border, CPoint(130, 10));
    EXPECT_EQ(w.grid.GetColumnWidth(1), 80);
    win::test::Drag(w.grid.m_hWnd, CPoint(129, 10), CPoint(10, 10));
    EXPECT_EQ(w.grid.GetColumnWidth(1), 1);

    struct Case {
        BOOL mayHide;
        int width;
    };
    for (const Case c : {Case{TRUE, 0}, Case{FALSE, 1}}) {
        SCOPED_TRACE(c.mayHide);
        w.grid.SetColumnWidth(1, 50);
        w.grid.SetColumnsMayHide(c.mayHide);
        gridtest::Press(w.grid.m_hWnd, border);
        ASSERT_EQ(w.grid.GetMouseMode(), grid::kMouseSizingColumn);
        w.grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(20, 10));
        EXPECT_EQ(w.grid.GetColumnWidth(1), c.width);
        EXPECT_EQ(w.grid.GetMouseMode(), grid::kMouseNothing);
        gridtest::Release(w.grid.m_hWnd, border);  // the button comes up for the system too
        win::test::AdvanceClock(1000);               // the next press is no double click
    }
}

// A double click on a header border fits the column left of it to its content.
TEST_F(CGridCtrlInputTest, DoubleClickingABorderFitsTheColumn) {
    InputGrid w;
    w.grid.SetTextAt(0, 1, "a heading much wider than fifty pixels");
    const CPoint border(99, 10);
    gridtest::Press(w.grid.m_hWnd, border);
    gridtest::Release(w.grid.m_hWnd, border);
    win::test::MouseTo(w.grid.m_hWnd, border);  // the pointer is over the border again
    gridtest::Press(w.grid.m_hWnd, border);      // the second press is a double click
    gridtest::Release(w.grid.m_hWnd, border);
    EXPECT_EQ(w.grid.GetColumnWidth(1), w.grid.GetCellObject(0, 1)->MeasureCell(nullptr).cx);
    EXPECT_GT(w.grid.GetColumnWidth(1), 100);
}

// A right click outside the cells sends NM_RCLICK with (-1, -1) and leaves
// the focus; on a cell it moves the focus there.
TEST_F(CGridCtrlInputTest, RightClicks) {
    InputGrid w(3, 3);
    w.FocusAt(1, 1);
    win::test::RightClick(w.grid.m_hWnd, CPoint(250, 150));
    EXPECT_EQ(w.parent.notifications, (std::vector<Notification>{{static_cast<int>(NM_RCLICK), -1, -1}}));
    EXPECT_EQ(w.grid.GetFocusCell(), CCellID(1, 1));
    w.parent.Clear();
    win::test::RightClick(w.grid.m_hWnd, CentreOf(w.grid, 2, 2));
    EXPECT_EQ(w.grid.GetFocusCell(), CCellID(2, 2));
    EXPECT_EQ(w.parent.notifications.back(), (Notification{static_cast<int>(NM_RCLICK), 2, 2}));
}

// Header clicks select whole columns and rows; dragging over cells selects a block.
TEST_F(CGridCtrlInputTest, HeaderClicksAndDraggingSelect) {
    InputGrid w;
    win::test::Click(w.grid.m_hWnd, CentreOf(w.grid, 0, 2));
    EXPECT_EQ(w.grid.GetSelectionBlock(), CCellBlock(1, 2, 5, 2));
    win::test::Click(w.grid.m_hWnd, CentreOf(w.grid, 3, 0));
    EXPECT_EQ(w.grid.GetSelectionBlock(), CCellBlock(3, 1, 3, 4));
    win::test::Drag(w.grid.m_hWnd, CentreOf(w.grid, 1, 1), CentreOf(w.grid, 3, 2));
    EXPECT_EQ(w.grid.GetSelectionBlock(), CCellBlock(1, 1, 3, 2));
    EXPECT_EQ(w.grid.GetSelectedCount(), 6);
    EXPECT_EQ(w.grid.GetFocusCell(), CCellID(3, 2));
    EXPECT_EQ(win::test::TimerInterval(w.grid.m_hWnd, grid::kSelectionTimer), 0u);  // ended with the release
}
