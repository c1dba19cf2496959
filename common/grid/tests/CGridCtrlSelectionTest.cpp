// Selection and focus: blocks, the remembered selection, rows and columns,
// the focus with its headers, finding and stepping to cells, and which
// cells a change repaints.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "GridTestSupport.h"

using gridtest::CTestGrid;
using gridtest::DrawnCells;
using gridtest::GridTest;
using gridtest::GridWindow;
using gridtest::InvalidatedCells;

namespace {

std::set<std::pair<int, int>> Selected(const CGridCtrl& grid) {
    std::set<std::pair<int, int>> cells;
    for (int row = 0; row < grid.GetRowCount(); ++row)
        for (int column = 0; column < grid.GetColumnCount(); ++column)
            if (grid.IsSelectedAt(row, column)) cells.emplace(row, column);
    return cells;
}

std::set<std::pair<int, int>> Block(int minRow, int minColumn, int maxRow, int maxColumn) {
    std::set<std::pair<int, int>> cells;
    for (int row = minRow; row <= maxRow; ++row)
        for (int column = minColumn; column <= maxColumn; ++column) cells.emplace(row, column);
    return cells;
}

// Rows of 20 and columns of 50 pixels.
void Size(CGridCtrl& grid) {
    for (int row = 0; row < grid.GetRowCount(); ++row) grid.SetRowHeight(row, 20);
    for (int column = 0; column < grid.GetColumnCount(); ++column) grid.SetColumnWidth(column, 50);
}

std::set<std::pair<int, int>> AsSet(const std::vector<CCellID>& cells) {
    std::set<std::pair<int, int>> out;
    for (const CCellID& c : cells) out.emplace(c.row, c.column);
    return out;
}

}  // namespace

using CGridCtrlSelectionTest = GridTest;

// Selecting a block replaces the selection; bounds among the fixed rows and
// columns start at the body; -1 clears it.
TEST_F(CGridCtrlSelectionTest, SelectingABlockReplacesTheSelection) {
    CTestGrid grid(7, 6, 1, 1);
    grid.SelectBlock(5, 4, 6, 5, FALSE, TRUE);
    grid.SelectBlock(2, 1, 4, 3, FALSE, TRUE);
    EXPECT_EQ(Selected(grid), Block(2, 1, 4, 3));
    EXPECT_EQ(grid.GetSelectedCount(), 9);
    EXPECT_EQ(grid.GetSelectionBlock(), CCellBlock(2, 1, 4, 3));

    grid.SelectBlock(0, 0, 1, 2, FALSE, TRUE);  // row and column 0 are fixed
    EXPECT_EQ(Selected(grid), Block(1, 1, 1, 2));

    grid.SelectBlock(-1, -1, -1, -1, FALSE, TRUE);
    EXPECT_TRUE(Selected(grid).empty());
    EXPECT_EQ(grid.GetSelectionBlock(), CCellBlock(7, 6, -1, -1));

    // Select FALSE takes a block out and leaves the rest.
    grid.SelectBlock(1, 1, 3, 3, FALSE, TRUE);
    grid.SelectBlock(2, 2, 2, 2, FALSE, FALSE);
    EXPECT_EQ(Selected(grid).size(), 8u);
    EXPECT_FALSE(grid.IsSelectedAt(2, 2));
    // A block beyond the grid selects nothing of it.
    grid.SelectBlock(5, 5, 9, 9, FALSE, TRUE);
    EXPECT_TRUE(Selected(grid).empty());
    // Nothing changes while selection is off.
    grid.SelectBlock(1, 1, 1, 1, FALSE, TRUE);
    grid.EnableSelection(FALSE);
    grid.SelectBlock(2, 2, 3, 3, FALSE, TRUE);
    grid.EnableSelection(TRUE);
    EXPECT_EQ(Selected(grid), Block(1, 1, 1, 1));
}

// A remembered selection (Ctrl held) comes back with every new block.
TEST_F(CGridCtrlSelectionTest, TheRememberedSelectionAddsToNewBlocks) {
    CTestGrid grid(7, 7, 1, 1);
    grid.SelectBlock(1, 1, 2, 2, FALSE, TRUE);
    grid.RememberSelection();
    grid.SelectBlock(4, 4, 5, 5, FALSE, TRUE);
    std::set<std::pair<int, int>> both = Block(1, 1, 2, 2);
    const auto second = Block(4, 4, 5, 5);
    both.insert(second.begin(), second.end());
    EXPECT_EQ(Selected(grid), both);
    // In row-select mode with single rows the remembered selection stays out.
    grid.SetRowSelectMode(TRUE);  // clears the selection and the remembered one
    grid.SelectBlock(1, 1, 2, 2, FALSE, TRUE);
    grid.RememberSelection();
    grid.SetSingleRowSelection(TRUE);
    grid.SelectBlock(4, 1, 4, 6, FALSE, TRUE);
    EXPECT_EQ(Selected(grid), Block(4, 1, 4, 6));
    grid.ClearSelection();
    grid.SelectBlock(5, 5, 5, 5, FALSE, TRUE);
    EXPECT_EQ(Selected(grid), Block(5, 5, 5, 5));
}

// Rows, columns and cells up to the anchor; single column and single row
// selection take only the given one.
TEST_F(CGridCtrlSelectionTest, SelectingToACellColumnOrRow) {
    struct Case {
        const char* what;
        int mouseMode;
        BOOL singleColumn, rowSelect, singleRow;
        std::set<std::pair<int, int>> expected;
    };
    const Case cases[] = {
        {"cells", grid::kMouseSelectCells, FALSE, FALSE, FALSE, Block(2, 2, 4, 3)},
        {"columns", grid::kMouseSelectColumns, FALSE, FALSE, FALSE, Block(1, 2, 5, 3)},
        {"one column", grid::kMouseSelectColumns, TRUE, FALSE, FALSE, Block(1, 3, 5, 3)},
        {"rows", grid::kMouseSelectRows, FALSE, FALSE, FALSE, Block(2, 1, 4, 4)},
        {"one row", grid::kMouseSelectRows, FALSE, TRUE, TRUE, Block(4, 1, 4, 4)},
        {"all", grid::kMouseSelectAll, FALSE, FALSE, FALSE, Block(1, 1, 5, 4)},
        {"nothing", grid::kMouseNothing, FALSE, FALSE, FALSE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTestGrid grid(6, 5, 1, 1);
        if (c.rowSelect) grid.SetRowSelectMode(TRUE);
        grid.SetSingleColumnSelection(c.singleColumn);
        grid.SetSingleRowSelection(c.singleRow);
        grid.SetSelectionAnchor(CCellID(2, 2));
        grid.SetMouseMode(c.mouseMode);
        grid.ExtendSelection(CCellID(4, 3));
        EXPECT_EQ(Selected(grid), c.expected);
        // The hook hears of the cell first, whatever the mode.
        ASSERT_EQ(grid.selectedHook.size(), 1u);
        EXPECT_EQ(grid.selectedHook[0], CCellID(4, 3));
    }
    // Fixed cells are no target of a cell selection.
    CTestGrid grid(6, 5, 1, 1);
    grid.SetSelectionAnchor(CCellID(2, 2));
    grid.SelectToCell(CCellID(0, 3), FALSE, TRUE);
    EXPECT_TRUE(Selected(grid).empty());
    // With selection off the hook is still called.
    grid.EnableSelection(FALSE);
    grid.SetMouseMode(grid::kMouseSelectAll);
    grid.ExtendSelection(CCellID(3, 3));
    EXPECT_EQ(grid.selectedHook.size(), 1u);
}

// The focus goes to body cells only; its cell carries bit 0x01.
TEST_F(CGridCtrlSelectionTest, TheFocusGoesToBodyCellsOnly) {
    CTestGrid grid(4, 4, 1, 1);
    EXPECT_EQ(grid.MoveFocusTo(0, 0), CCellID());
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 1));
    EXPECT_NE(grid.GetStateAt(1, 1) & grid::kStateFocused, 0u);
    EXPECT_EQ(grid.MoveFocusTo(2, 3), CCellID(1, 1));
    EXPECT_EQ(grid.GetStateAt(1, 1) & grid::kStateFocused, 0u);
    EXPECT_NE(grid.GetStateAt(2, 3) & grid::kStateFocused, 0u);
    grid.MoveFocusTo(-1, -1);
    EXPECT_EQ(grid.GetFocusCell(), CCellID());
    EXPECT_EQ(grid.GetStateAt(2, 3) & grid::kStateFocused, 0u);
    // Fewer rows than the focus row take the focus away.
    grid.MoveFocusTo(3, 3);
    grid.SetRows(3);
    EXPECT_EQ(grid.GetFocusCell(), CCellID());
}

// Moving the focus to the focus cell repaints nothing; a move repaints the
// old and the new cell and the headers of a row or column that changed.
TEST_F(CGridCtrlSelectionTest, AFocusMoveRepaintsOnlyWhatChanged) {
    GridWindow w(6, 5, 1, 1);
    Size(w.grid);
    w.grid.MoveFocusTo(2, 2);
    win::test::ClearPaintLogs();
    w.grid.MoveFocusTo(2, 2);
    EXPECT_TRUE(win::test::Drawings().empty());
    EXPECT_TRUE(win::test::Invalidations().empty());

    struct Case {
        CCellID to;
        std::set<std::pair<int, int>> repainted;
    };
    const Case cases[] = {
        {{2, 3}, {{2, 2}, {0, 2}, {2, 3}, {0, 3}}},          // same row: the column headers
        {{4, 3}, {{2, 3}, {2, 0}, {4, 3}, {4, 0}}},          // same column: the row headers
        {{1, 1}, {{4, 3}, {0, 3}, {4, 0}, {1, 1}, {0, 1}, {1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.row << "," << c.to.column);
        win::test::ClearPaintLogs();
        w.grid.MoveFocusTo(c.to.row, c.to.column);
        EXPECT_EQ(AsSet(DrawnCells(w.grid, win::test::Drawings())), c.repainted);
        EXPECT_EQ(win::test::Drawings().size(), c.repainted.size());
        EXPECT_TRUE(win::test::Invalidations().empty());
    }
    // Without header highlighting only the two cells.
    w.grid.SetHeaderHighlighting(FALSE);
    win::test::ClearPaintLogs();
    w.grid.MoveFocusTo(3, 4);
    EXPECT_EQ(AsSet(DrawnCells(w.grid, win::test::Drawings())), (std::set<std::pair<int, int>>{{1, 1}, {3, 4}}));
}

// A selection change invalidates the visible cells whose state changed, or
// draws them at once when asked to.
TEST_F(CGridCtrlSelectionTest, ASelectionChangeRepaintsTheCellsThatChanged) {
    GridWindow w(12, 5, 1, 1, CRect(0, 0, 300, 100));
    Size(w.grid);  // rows 1 to 4 shown
    w.grid.SelectBlock(1, 1, 1, 2, FALSE, TRUE);
    win::test::ClearPaintLogs();
    w.grid.SelectBlock(1, 2, 1, 3, FALSE, TRUE);
    // (1,1) leaves, (1,2) is cleared and selected again, (1,3) comes.
    EXPECT_EQ(AsSet(InvalidatedCells(w.grid, win::test::Invalidations())),
              (std::set<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}}));
    win::test::ClearPaintLogs();
    w.grid.SelectBlock(11, 1, 11, 1, FALSE, TRUE);  // out of view: nothing repainted
    EXPECT_EQ(AsSet(InvalidatedCells(w.grid, win::test::Invalidations())),
              (std::set<std::pair<int, int>>{{1, 2}, {1, 3}}));
    EXPECT_TRUE(w.grid.IsSelectedAt(11, 1));
    win::test::ClearPaintLogs();
    w.grid.SelectBlock(2, 1, 2, 1, TRUE, TRUE);
    EXPECT_TRUE(win::test::Invalidations().empty());
    EXPECT_EQ(AsSet(DrawnCells(w.grid, win::test::Drawings())), (std::set<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(win::test::Drawings().size(), 1u);  // one context for the whole change
}

// Stepping wraps from the last cell to the first body cell and skips hidden
// and, when asked, read-only cells; it fails when it comes back to the start.
TEST_F(CGridCtrlSelectionTest, SteppingWrapsAndSkips) {
    CTestGrid grid(4, 4, 1, 1);
    CCellID next;
    EXPECT_TRUE(grid.StepCell(CCellID(3, 3), 0, 1, next, FALSE));
    EXPECT_EQ(next, CCellID(1, 1));
    EXPECT_TRUE(grid.StepCell(CCellID(1, 1), 0, -1, next, FALSE));
    EXPECT_EQ(next, CCellID(3, 3));
    EXPECT_TRUE(grid.StepCell(CCellID(3, 2), 1, 0, next, FALSE));
    EXPECT_EQ(next, CCellID(1, 2));
    grid.SetStateAt(1, 2, grid::kStateReadOnly);
    EXPECT_TRUE(grid.StepCell(CCellID(1, 1), 0, 1, next, TRUE));
    EXPECT_EQ(next, CCellID(1, 3));
    EXPECT_TRUE(grid.StepCell(CCellID(1, 1), 0, 1, next, FALSE));
    EXPECT_EQ(next, CCellID(1, 2));
    // Every other cell hidden: no step is possible.
    for (int column = 1; column < 4; ++column)
        if (column != 2) grid.SetColumnWidth(column, 0);
    grid.SetRowHeight(2, 0);
    grid.SetRowHeight(3, 0);
    EXPECT_FALSE(grid.StepCell(CCellID(1, 2), 0, 1, next, FALSE));
    EXPECT_EQ(next, CCellID(1, 2));
    // Steps that jump over the start never loop for ever.
    CTestGrid wide(5, 5, 1, 1);
    EXPECT_TRUE(wide.StepCell(CCellID(1, 1), 2, 0, next, FALSE));
    EXPECT_FALSE(wide.StepCell(CCellID(1, 1), 0, 0, next, FALSE));
}

// Finding cells by state in a direction.
TEST_F(CGridCtrlSelectionTest, FindsCellsByStateInADirection) {
    CTestGrid grid(6, 6, 1, 1);
    grid.SelectBlock(3, 4, 3, 5, FALSE, TRUE);
    grid.SelectBlock(5, 2, 5, 2, FALSE, FALSE);
    grid.SetStateAt(5, 2, grid::kStateSelected);
    grid.SetModifiedAt(FALSE);
    grid.SetTextAt(2, 1, "x");
    grid.SetStateAt(4, 1, grid::kStateReadOnly);
    struct Case {
        CCellID start;
        UINT flags;
        CCellID expected;
    };
    const Case cases[] = {
        {{3, 1}, 0x802, {3, 4}},            // selected, right of column 1 in row 3
        {{3, 4}, 0x802, {3, 5}},
        {{3, 5}, 0x802, {-1, -1}},
        {{3, 5}, 0x402, {3, 4}},            // to the left
        {{1, 2}, 0x202, {5, 2}},            // below
        {{5, 4}, 0x102, {3, 4}},            // above
        {{0, 0}, 0xE02, {3, 4}},            // everything from the first body cell
        {{4, 0}, 0xA02, {5, 2}},            // rows from 4 down
        {{1, 1}, 0x220, {2, 1}},            // modified, below
        {{1, 1}, 0x208, {4, 1}},            // read-only, below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.flags << std::dec << " from " << c.start.row << ","
                                        << c.start.column);
        EXPECT_EQ(grid.FindCell(c.start, c.flags), c.expected);
    }
}
