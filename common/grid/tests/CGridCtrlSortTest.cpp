// Sorting: both built-in comparisons up and down, the caller's comparison,
// equal rows, heights travelling with their rows, refused sorts and the
// sort mark.
#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "win/Input.h"

using gridtest::GridTest;
using gridtest::GridWindow;

namespace {

// Column 0 gets the keys (row 0 is the fixed header), column 1 the row's name.
void Fill(CGridCtrl& grid, const std::vector<std::string>& keys) {
    grid.SetRows(static_cast<int>(keys.size()) + 1);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        grid.SetTextAt(row, 0, keys[i].c_str());
        grid.SetTextAt(row, 1, ("r" + std::to_string(row)).c_str());
    }
}

std::vector<std::string> Column(const CGridCtrl& grid, int column) {
    std::vector<std::string> texts;
    for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row) texts.push_back(grid.GetTextAt(row, column));
    return texts;
}

int CALLBACK ByLength(CGridCellBase* a, CGridCellBase* b, LPARAM data) {
    if (!a || !b) return 0;
    const int d = static_cast<int>(std::string(a->GetText()).size()) - static_cast<int>(std::string(b->GetText()).size());
    return data == 1 ? -d : d;  // the caller's data word turns it round
}

using SortTest = GridTest;

}  // namespace

TEST_F(SortTest, TextsSortUpAndDown) {
    GridWindow w(4, 2, 1, 0);
    Fill(w.grid, {"b", "a", "c"});
    w.grid.SelectBlock(1, 0, 2, 1);
    w.grid.MoveFocusTo(2, 1);
    EXPECT_TRUE(w.grid.SortByText(0, TRUE));
    EXPECT_EQ(Column(w.grid, 0), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Column(w.grid, 1), (std::vector<std::string>{"r2", "r1", "r3"}));  // whole rows move
    EXPECT_EQ(w.grid.GetSortColumn(), 0);
    EXPECT_TRUE(w.grid.IsSortAscending());
    EXPECT_EQ(w.grid.GetSelectedCount(), 0);
    EXPECT_FALSE(w.grid.GetFocusCell().IsValid());
    EXPECT_TRUE(w.grid.SortByText(0, FALSE));
    EXPECT_EQ(Column(w.grid, 0), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_FALSE(w.grid.IsSortAscending());
    EXPECT_EQ(w.grid.GetTextAt(0, 0), "");  // the fixed row stays where it is
    // every cell knows its new place
    for (int row = 0; row < w.grid.GetRowCount(); ++row)
        for (int column = 0; column < 2; ++column) {
            auto* cell = static_cast<CGridCell*>(w.grid.GetCellObject(row, column));
            EXPECT_EQ(cell->GetRow(), row);
            EXPECT_EQ(cell->GetColumn(), column);
        }
}

TEST_F(SortTest, NumbersSortByValueOrByText) {
    GridWindow w(4, 2, 1, 0);
    Fill(w.grid, {"10", "9", "100"});
    w.grid.SetRowComparer(&CGridCtrl::CompareCellNumber);
    EXPECT_TRUE(w.grid.SortByColumn(0));
    EXPECT_EQ(Column(w.grid, 0), (std::vector<std::string>{"9", "10", "100"}));
    EXPECT_TRUE(w.grid.SortByText(0));
    EXPECT_EQ(Column(w.grid, 0), (std::vector<std::string>{"10", "100", "9"}));
    w.grid.SetRowComparer(nullptr);  // back to the text
    EXPECT_TRUE(w.grid.SortByColumn(0, FALSE));
    EXPECT_EQ(Column(w.grid, 0), (std::vector<std::string>{"9", "100", "10"}));
    // the caller's comparison with its data word
    Fill(w.grid, {"ccc", "a", "bb"});
    EXPECT_TRUE(w.grid.SortByColumnWith(&ByLength, 0, TRUE, 0));
    EXPECT_EQ(Column(w.grid, 0), (std::vector<std::string>{"a", "bb", "ccc"}));
    EXPECT_TRUE(w.grid.SortByColumnWith(&ByLength, 0, TRUE, 1));
    EXPECT_EQ(Column(w.grid, 0), (std::vector<std::string>{"ccc", "bb", "a"}));
    EXPECT_EQ(CGridCtrl::CompareCellText(nullptr, w.grid.GetCellObject(1, 0), 0), 0);
    EXPECT_EQ(CGridCtrl::CompareCellNumber(w.grid.GetCellObject(1, 0), nullptr, 0), 0);
}

TEST_F(SortTest, EqualRowsStayAndHeightsTravel) {
    GridWindow w(1, 2, 1, 0);
    Fill(w.grid, {"x", "x", "x", "x"});
    EXPECT_TRUE(w.grid.SortByText(0));
    EXPECT_EQ(Column(w.grid, 1), (std::vector<std::string>{"r1", "r2", "r3", "r4"}));  // nothing exchanged
    EXPECT_TRUE(w.grid.SortByText(0, FALSE));
    EXPECT_EQ(Column(w.grid, 1), (std::vector<std::string>{"r1", "r2", "r3", "r4"}));

    Fill(w.grid, {"c", "a", "b"});
    w.grid.SetRowHeight(1, 40);  // c
    w.grid.SetRowHeight(2, 25);  // a
    w.grid.SetRowHeight(3, 30);  // b
    EXPECT_TRUE(w.grid.SortByText(0));
    EXPECT_EQ(Column(w.grid, 0), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(w.grid.GetRowHeight(1), 25);
    EXPECT_EQ(w.grid.GetRowHeight(2), 30);
    EXPECT_EQ(w.grid.GetRowHeight(3), 40);
}

TEST_F(SortTest, SortsThatCannotBeDoneChangeNothing) {
    GridWindow w(1, 2, 1, 0);
    Fill(w.grid, {"b", "a"});
    EXPECT_FALSE(w.grid.SortRows(&CGridCtrl::CompareCellText, 2, TRUE, 0, 1, -1));  // beyond the columns
    EXPECT_FALSE(w.grid.SortRows(&CGridCtrl::CompareCellText, 0, TRUE, 0, 2, 2));   // one row
    EXPECT_EQ(Column(w.grid, 0), (std::vector<std::string>{"b", "a"}));
    Fill(w.grid, {"only"});
    EXPECT_FALSE(w.grid.SortByText(0));  // a single body row
}

TEST_F(SortTest, ChangingTheSortColumnDropsTheMark) {
    GridWindow w(1, 2, 1, 0);
    Fill(w.grid, {"b", "a", "c"});
    ASSERT_TRUE(w.grid.SortByText(0));
    w.grid.SetTextAt(1, 1, "other column");
    EXPECT_EQ(w.grid.GetSortColumn(), 0);
    w.grid.SetTextByUser(2, 0, "typed");  // as the user's edit
    EXPECT_EQ(w.grid.GetSortColumn(), -1);
    ASSERT_TRUE(w.grid.SortByText(0));
    w.grid.InsertRowAt("new");  // the structure changes
    EXPECT_EQ(w.grid.GetSortColumn(), -1);
}

// The user's edit of a cell in the sort column drops the mark; a click on
// a column header sorts (when the grid is told to), again in reverse.
TEST_F(SortTest, EditingAndHeaderClicksWorkOnTheSort) {
    GridWindow w(1, 2, 1, 0);
    Fill(w.grid, {"b", "a", "c"});
    for (int row = 0; row < 4; ++row) w.grid.SetRowHeight(row, 20);
    w.grid.SetColumnWidth(0, 60);
    w.grid.SetColumnWidth(1, 60);
    w.grid.SetHeaderSort(TRUE);
    win::test::Click(w.grid.m_hWnd, CPoint(30, 10));
    EXPECT_EQ(Column(w.grid, 0), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(w.grid.GetSortColumn(), 0);
    win::test::Click(w.grid.m_hWnd, CPoint(30, 10));
    EXPECT_EQ(Column(w.grid, 0), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_FALSE(w.grid.IsSortAscending());
    // typing into the sort column
    w.grid.SetFocus();
    w.grid.MoveFocusTo(2, 0);
    win::PumpMessages();
    win::test::Type("z\n");
    EXPECT_EQ(w.grid.GetTextAt(2, 0), "z");
    EXPECT_EQ(w.grid.GetSortColumn(), -1);
}
