// In-place editing as a user does it (click, type, Enter, Escape), the
// parent's consent before and after, texts set on the user's behalf, and
// callback mode's cell requests.
#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "grid/CInPlaceEdit.h"
#include "win/Input.h"

using gridtest::CentreOf;
using gridtest::CTestGrid;
using gridtest::EditorOf;
using gridtest::GridTest;
using gridtest::GridWindow;
using gridtest::Notification;

namespace {

// A grid of 5 rows and 4 columns, one fixed row and column, rows of 20 and
// columns of 50 pixels, each body cell holding "r<row>c<column>"; Tab moves
// between cells (it does not leave the grid).
struct EditGrid : GridWindow {
    EditGrid() : GridWindow(5, 4, 1, 1) {
        for (int row = 0; row < grid.GetRowCount(); ++row) grid.SetRowHeight(row, 20);
        for (int column = 0; column < grid.GetColumnCount(); ++column) grid.SetColumnWidth(column, 50);
        for (int row = 1; row < 5; ++row)
            for (int column = 1; column < 4; ++column)
                grid.SetTextAt(row, column, ("r" + std::to_string(row) + "c" + std::to_string(column)).c_str());
        grid.SetModifiedAt(FALSE);
        grid.tabOut = FALSE;
        grid.SetFocus();
        grid.MoveFocusTo(1, 1);
        win::PumpMessages();
        parent.Clear();
    }
};

}  // namespace

using CGridCtrlEditingTest = GridTest;

// Click a cell, type "12,5", Enter: the parent hears -105 and -106, the text
// is stored and marked modified, and Enter (as Tab) opens the next cell's editor.
TEST_F(CGridCtrlEditingTest, TypingAndEnterStoreTheTextAndGoOnInTheNextCell) {
    EditGrid w;
    win::test::Click(w.grid.m_hWnd, CentreOf(w.grid, 2, 1));
    ASSERT_EQ(w.grid.GetFocusCell(), CCellID(2, 1));
    w.parent.Clear();

    win::test::Type("12,5");
    CWnd* editor = EditorOf(w.grid, 2, 1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetWindowText(), "12,5");
    EXPECT_EQ(CWnd::GetFocus(), editor);

    win::test::Type("\n");
    EXPECT_EQ(w.grid.GetTextAt(2, 1), "12,5");
    EXPECT_TRUE(w.grid.IsModifiedAt(2, 1));
    EXPECT_EQ(w.grid.GetFocusCell(), CCellID(2, 2));
    CWnd* next = EditorOf(w.grid, 2, 2);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(CWnd::GetFocus(), next);
    EXPECT_EQ(EditorOf(w.grid, 2, 1), nullptr);
    // Enter keeps the next cell's text with the caret at its end.
    EXPECT_EQ(next->GetWindowText(), "r2c2");
    const std::vector<Notification> expected = {
        {grid::kBeginEdit, 2, 1},        {grid::kEndEdit, 2, 1},         {grid::kSelectionChanging, 2, 2},
        {grid::kSelectionChanged, 2, 2}, {grid::kBeginEdit, 2, 2},
    };
    EXPECT_EQ(w.parent.notifications, expected);
}

// Escape puts the text back, tells nothing of an end and moves nowhere.
TEST_F(CGridCtrlEditingTest, EscapeRestoresTheTextAndMovesNowhere) {
    EditGrid w;
    win::test::Type("x");
    ASSERT_NE(EditorOf(w.grid, 1, 1), nullptr);
    win::test::Key(VK_ESCAPE);
    EXPECT_EQ(EditorOf(w.grid, 1, 1), nullptr);
    EXPECT_EQ(w.grid.GetTextAt(1, 1), "r1c1");
    EXPECT_FALSE(w.grid.IsModifiedAt(1, 1));
    EXPECT_EQ(w.grid.GetFocusCell(), CCellID(1, 1));
    EXPECT_EQ(CWnd::GetFocus(), &w.grid);
    EXPECT_EQ(w.parent.Codes(), std::vector<int>{grid::kBeginEdit});
}

// F2 opens the editor with the text kept; Enter without a change sends no
// -106 and leaves the modified flags alone.
TEST_F(CGridCtrlEditingTest, AnUnchangedTextIsNotTakenAgain) {
    EditGrid w;
    win::test::Key(VK_F2);
    CWnd* editor = EditorOf(w.grid, 1, 1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetWindowText(), "r1c1");
    win::test::Type("\n");
    EXPECT_FALSE(w.grid.IsModifiedAt(1, 1));
    EXPECT_FALSE(w.grid.IsModifiedAt());
    const std::vector<int> codes = w.parent.Codes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), grid::kEndEdit), 0);
}

// A parent that answers -1 to -105 keeps every editor closed; one that
// answers -1 to -106 keeps the old text, while the cell stays marked modified.
TEST_F(CGridCtrlEditingTest, TheParentMayRefuseBeginningAndTaking) {
    {
        EditGrid w;
        w.parent.beginEditAnswer = -1;
        win::test::Type("7");
        win::test::Key(VK_F2);
        EXPECT_EQ(EditorOf(w.grid, 1, 1), nullptr);
        EXPECT_EQ(w.parent.Codes(), (std::vector<int>{grid::kBeginEdit, grid::kBeginEdit}));
        EXPECT_EQ(w.grid.GetTextAt(1, 1), "r1c1");
    }
    {
        EditGrid w;
        w.parent.endEditAnswer = -1;
        w.grid.tabOut = TRUE;  // Enter (as Tab) stays in the cell
        win::test::Type("7");
        win::test::Key(VK_ESCAPE);  // no text taken
        win::test::Type("8\n");
        EXPECT_EQ(w.grid.GetTextAt(1, 1), "r1c1");
        EXPECT_TRUE(w.grid.IsModifiedAt(1, 1));
        const std::vector<int> codes = w.parent.Codes();
        EXPECT_EQ(std::count(codes.begin(), codes.end(), grid::kEndEdit), 1);
    }
}

// Typing on a read-only cell, or in a grid that is not editable, opens
// nothing and asks nothing.
TEST_F(CGridCtrlEditingTest, ReadOnlyCellsOpenNoEditor) {
    EditGrid w;
    w.grid.SetStateAt(1, 1, w.grid.GetStateAt(1, 1) | grid::kStateReadOnly);
    win::test::Type("a");
    win::test::Key(VK_F2);
    EXPECT_EQ(EditorOf(w.grid, 1, 1), nullptr);
    EXPECT_TRUE(w.parent.notifications.empty());
    w.grid.SetStateAt(1, 1, w.grid.GetStateAt(1, 1) & ~grid::kStateReadOnly);
    w.grid.SetEditable(FALSE);
    win::test::Type("a");
    EXPECT_EQ(EditorOf(w.grid, 1, 1), nullptr);
    EXPECT_TRUE(w.parent.notifications.empty());
}

// Ending an edit by the arrow keys carries on in that direction; a click
// elsewhere ends it where it is.
TEST_F(CGridCtrlEditingTest, ArrowsCarryTheEditOnAndClicksEndIt) {
    EditGrid w;
    win::test::Type("u");
    win::test::Key(VK_DOWN);
    EXPECT_EQ(w.grid.GetTextAt(1, 1), "u");
    EXPECT_EQ(w.grid.GetFocusCell(), CCellID(2, 1));
    ASSERT_NE(EditorOf(w.grid, 2, 1), nullptr);
    win::test::Type("v");
    win::test::Click(w.grid.m_hWnd, CentreOf(w.grid, 4, 3));
    EXPECT_EQ(w.grid.GetTextAt(2, 1), "v");
    EXPECT_EQ(EditorOf(w.grid, 2, 1), nullptr);
    EXPECT_EQ(EditorOf(w.grid, 4, 3), nullptr);
    EXPECT_EQ(w.grid.GetFocusCell(), CCellID(4, 3));
}

// SetTextByUser asks before and after; ClearCellsText skips hidden rows and
// columns and asks for every other cell of the block.
TEST_F(CGridCtrlEditingTest, TextsSetForTheUserAskTheParent) {
    EditGrid w;
    w.grid.SetTextByUser(3, 2, "neu");
    EXPECT_EQ(w.grid.GetTextAt(3, 2), "neu");
    EXPECT_TRUE(w.grid.IsModifiedAt(3, 2));
    EXPECT_EQ(w.parent.Codes(), (std::vector<int>{grid::kBeginEdit, grid::kEndEdit}));

    w.parent.Clear();
    w.parent.endEditAnswer = -1;
    w.grid.SetTextByUser(3, 3, "abgelehnt");
    EXPECT_EQ(w.grid.GetTextAt(3, 3), "r3c3");

    w.parent.Clear();
    w.parent.endEditAnswer = 0;
    w.grid.SetRowHeight(2, 0);
    w.grid.SetColumnWidth(2, 0);
    w.grid.ClearCellsText(1, 1, 3, 3);
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 3; ++column) {
            SCOPED_TRACE(std::to_string(row) + "," + std::to_string(column));
            const bool hidden = row == 2 || column == 2;
            EXPECT_EQ(w.grid.GetTextAt(row, column).empty(), !hidden);
        }
    const std::vector<int> codes = w.parent.Codes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), grid::kBeginEdit), 4);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), grid::kEndEdit), 4);
}

// In callback mode a paint of a 3 x 3 block announces the block, asks for
// each of its nine cells and ends with (-1, -1, -1, -1); the texts come from the parent.
TEST_F(CGridCtrlEditingTest, CallbackModeAsksTheParentForEveryCellItDraws) {
    GridWindow w(0, 0, 0, 0, CRect(0, 0, 150, 60));
    w.grid.SetCallbackMode(TRUE);
    EXPECT_FALSE(w.grid.IsEditable());
    w.grid.SetRows(3);
    w.grid.SetColumns(3);
    for (int i = 0; i < 3; ++i) {
        w.grid.SetRowHeight(i, 20);
        w.grid.SetColumnWidth(i, 50);
    }
    EXPECT_FALSE(w.grid.SetTextAt(1, 1, "stored"));  // nothing is stored
    win::PumpMessages();
    w.parent.Clear();
    w.grid.Invalidate();
    w.grid.UpdateWindow();

    ASSERT_EQ(w.parent.notifications.size(), 11u);
    EXPECT_EQ(w.parent.notifications.front().code, grid::kCacheHint);
    EXPECT_EQ(w.parent.notifications.back().code, grid::kCacheHint);
    ASSERT_EQ(w.parent.cacheHints.size(), 2u);
    EXPECT_EQ(w.parent.cacheHints[0], CCellBlock(0, 0, 2, 2));
    EXPECT_EQ(w.parent.cacheHints[1], CCellBlock(-1, -1, -1, -1));
    for (std::size_t i = 1; i <= 9; ++i) EXPECT_EQ(w.parent.notifications[i].code, grid::kCellDataRequest);
    EXPECT_EQ(w.grid.GetTextAt(2, 1), "2,1");
}
