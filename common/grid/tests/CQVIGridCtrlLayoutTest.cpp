// The typed grid's layout: percentages, hidden columns and rows, the
// header strip, row counts and the highlighted row.
#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "grid/CQVIGridCtrl.h"

using gridtest::GridTest;

namespace {

// Measures how the typed grid shares out widths, hides and restores columns and rows, keeps its
// header strip in step and colours its rows. CLayoutGrid records the rows that the grid hands to
// InitRow, so a test can see which ones were newly made. LayoutWindow creates the parent and the
// grid, switches the strip on or off and then calls Init. Percentages and titles are set
// afterwards and take effect with AdjustLayout, so the tests call it before they read widths.
class CLayoutGrid : public CQVIGridCtrl {
public:
    std::vector<int> initRows;
    void InitRow(int row) override { initRows.push_back(row); }
};

// The grid is 401 pixels wide (411 - 10), which does not divide evenly and so brings the rounding
// to light. There are no fixed rows unless a test asks for them, so row 0 is an ordinary row.
struct LayoutWindow {
    CWnd parent;
    CLayoutGrid grid;
    explicit LayoutWindow(bool strip = false, int rows = 4, int cols = 2, int fixedRows = 0) {
        parent.CreateWnd(nullptr, 0, CRect(0, 0, 500, 400), "Seite", WS_VISIBLE);
        grid.Create(CRect(10, 40, 411, 240), &parent, 100, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
        grid.EnableHeaderStrip(strip ? TRUE : FALSE);
        grid.Init(rows, cols, fixedRows, 0);
    }
};

using CQVIGridCtrlLayoutTest = GridTest;

}  // namespace

TEST_F(CQVIGridCtrlLayoutTest, PercentagesShareTheClientWidth) {
    LayoutWindow w;
    CQVIGridCtrl& g = w.grid;
    CRect client;
    g.GetClientRect(&client);
    ASSERT_EQ(client.Width(), 401);
    g.SetColumnWidthPercent(0, 30);
    g.SetColumnWidthPercent(1, 70);
    g.SetColumnWidthPercent(2, 50);  // no such column: ignored
    g.AdjustLayout();
    EXPECT_EQ(g.GetColumnWidth(0), 120);  // 120.3 + 0.5, truncated
    // 70 percent is 280.7 and rounds to 281, which is also what 401 - 120 leaves, so the columns
    // fill the client area without a gap.
    EXPECT_EQ(g.GetColumnWidth(1), 281);  // stretched over the rest

    // TRUE as last argument lays the grid out at once. The hidden column goes to width 0 and the
    // other takes all 401 pixels, but the 30 percent are remembered for when it is shown again.
    g.SetColumnVisible(0, FALSE, TRUE);
    EXPECT_EQ(g.GetColumnWidth(0), 0);
    EXPECT_EQ(g.GetColumnWidth(1), 401);
    EXPECT_FALSE(g.IsColumnVisible(0));
    g.SetColumnVisible(0, TRUE, TRUE);  // its share at once
    EXPECT_EQ(g.GetColumnWidth(0), 120);
    EXPECT_EQ(g.GetColumnWidth(1), 281);
    // A column that does not exist counts as not visible.
    EXPECT_FALSE(g.IsColumnVisible(7));
}

TEST_F(CQVIGridCtrlLayoutTest, RowsHideAndShowWithTheirFirstHeight) {
    LayoutWindow w;
    CLayoutGrid& g = w.grid;
    // Init calls InitRow once for each row, in ascending order.
    EXPECT_EQ(g.initRows, (std::vector<int>{0, 1, 2, 3}));
    const int height = g.GetRowHeight(2);
    // The extra 7 pixels tell a height set later from the one the row was made with. Showing a
    // visible row keeps them, hiding and showing it loses them.
    g.SetRowHeight(2, height + 7);
    g.SetRowVisible(2, TRUE);  // visible already: nothing
    EXPECT_EQ(g.GetRowHeight(2), height + 7);
    g.SetRowVisible(2, FALSE);
    EXPECT_FALSE(g.IsRowVisible(2));
    g.SetRowVisible(2, TRUE);
    EXPECT_EQ(g.GetRowHeight(2), height);  // the height it was made with
    g.SetRowVisible(9, FALSE);
    // Row 9 does not exist and is ignored. The total shows that all four rows are back at their
    // first height.
    EXPECT_EQ(g.GetTotalRowHeight(), 4 * height);
}

TEST_F(CQVIGridCtrlLayoutTest, ChangingTheRowCountDropsAndMakesRows) {
    LayoutWindow w;
    CLayoutGrid& g = w.grid;
    g.SetColumnWidthPercent(0, 50);
    g.SetColumnWidthPercent(1, 50);
    // Row 3 will be dropped and row 1 will stay, so one type has to vanish and the other has to
    // survive.
    g.SetCellType(3, 1, CQVIGridCtrl::kCDouble);
    g.SetCellType(1, 1, CQVIGridCtrl::kInt);
    // Forgets the four calls made by Init, so that only rows added from here on are counted.
    g.initRows.clear();
    g.ChangeRowCount(2);
    EXPECT_EQ(g.GetRowCount(), 2);
    EXPECT_EQ(g.GetCellType(1, 1), CQVIGridCtrl::kInt);
    g.AddRow();
    g.AddRow();
    EXPECT_EQ(g.initRows, (std::vector<int>{2, 3}));
    // The new row 3 must not take over the type that the dropped row 3 had.
    EXPECT_EQ(g.GetCellType(3, 1), 0);  // a plain cell again
    g.RemoveLastRow();
    EXPECT_EQ(g.GetRowCount(), 3);
}

TEST_F(CQVIGridCtrlLayoutTest, TheHeaderStripGroupsColumnsUnderTheirTitles) {
    LayoutWindow w(true, 3, 4, 0);
    CQVIGridCtrl& g = w.grid;
    for (int c = 0; c < 4; ++c) g.SetColumnWidthPercent(c, 25);
    // A column without a title joins the one to its left: columns 0 and 1 stand under the first
    // title, 2 and 3 under the second. Column 9 does not exist and adds nothing.
    g.SetColumnTitle(0, "Lasten");
    g.SetColumnTitle(2, "Schnittgrößen");
    g.SetColumnTitle(9, "nicht da");
    g.AdjustLayout();
    CGridCtrl& strip = g.HeaderStrip();
    ASSERT_TRUE(strip.GetSafeHwnd());
    ASSERT_EQ(strip.GetColumnCount(), 2);
    EXPECT_EQ(strip.GetTextAt(0, 0), "Lasten");
    EXPECT_EQ(strip.GetTextAt(0, 1), "Schnittgrößen");
    // Compared with the grid's own widths and not with fixed numbers, because a quarter of the
    // client width is no whole number and the last column takes what is left.
    EXPECT_EQ(strip.GetColumnWidth(0), g.GetColumnWidth(0) + g.GetColumnWidth(1));
    EXPECT_EQ(strip.GetColumnWidth(0) + strip.GetColumnWidth(1), g.GetColumnWidth(0) + g.GetColumnWidth(1) +
                                                                     g.GetColumnWidth(2) + g.GetColumnWidth(3));
    // The strip sits right above the grid.
    CRect gridRect, stripRect;
    g.GetWindowRect(&gridRect);
    strip.GetWindowRect(&stripRect);
    EXPECT_EQ(stripRect.bottom, gridRect.top);
    // The strip's window is one pixel higher than a row, while GetHeaderHeight answers the row
    // height without that pixel.
    EXPECT_EQ(stripRect.Height(), g.GetRowHeight(0) + 1);
    EXPECT_EQ(g.GetHeaderHeight(), g.GetRowHeight(0));
    // The index counts the strip's columns, not the grid's: 1 is the second title, which stands
    // over grid columns 2 and 3.
    g.SetHeaderText(1, "neu");
    EXPECT_EQ(strip.GetTextAt(0, 1), "neu");
    g.ShowWindow(SW_HIDE);
    EXPECT_FALSE(strip.IsWindowVisible());
}

// A grid made hidden (a page shows it only for some input) has its strip
// hidden as well until the grid is shown.
TEST_F(CQVIGridCtrlLayoutTest, TheHeaderStripOfAHiddenGridStartsHidden) {
    CWnd parent;
    parent.CreateWnd(nullptr, 0, CRect(0, 0, 500, 400), "Seite", WS_VISIBLE);
    CLayoutGrid grid;
    // WS_VISIBLE is left out here. The parent does have it, so a hidden strip cannot be put down
    // to a hidden parent.
    grid.Create(CRect(10, 40, 411, 240), &parent, 100, WS_CHILD | WS_TABSTOP);
    grid.EnableHeaderStrip(TRUE);
    grid.Init(2, 2, 0, 0);
    // The strip's window exists already, so what follows is about its visibility and not about a
    // strip still to be made.
    ASSERT_TRUE(grid.HeaderStrip().GetSafeHwnd());
    EXPECT_FALSE(grid.HeaderStrip().IsWindowVisible());
    grid.ShowWindow(SW_SHOW);
    EXPECT_TRUE(grid.HeaderStrip().IsWindowVisible());
}

TEST_F(CQVIGridCtrlLayoutTest, HighlightingARowColoursItAndMinusOneRestoresIt) {
    LayoutWindow w(false, 4, 3, 1);
    CQVIGridCtrl& g = w.grid;
    // One read-only cell in the row shows that the highlight has a colour of its own for such
    // cells.
    g.SetCellReadOnly(2, 0, TRUE);
    g.HighlightRow(2);
    EXPECT_EQ(g.GetBackColourAt(2, 0), CQVIGridCtrl::kHighlightReadOnlyBack);
    EXPECT_EQ(g.GetBackColourAt(2, 1), CQVIGridCtrl::kHighlightBack);
    // Row 2 still loses its highlight, although the fixed row takes none.
    g.HighlightRow(0);  // a fixed row: nothing coloured
    EXPECT_EQ(g.GetBackColourAt(2, 0), CQVIGridCtrl::kReadOnlyBack);
    EXPECT_EQ(g.GetBackColourAt(2, 1), CQVIGridCtrl::kNormalBack);
    g.HighlightRow(3);
    g.HighlightRow(-1);
    EXPECT_EQ(g.GetHighlightedRow(), -1);
    EXPECT_EQ(g.GetBackColourAt(3, 1), CQVIGridCtrl::kNormalBack);
}

TEST_F(CQVIGridCtrlLayoutTest, LooksFollowEnabledAlignmentAndFonts) {
    LayoutWindow w(false, 3, 3, 0);
    CQVIGridCtrl& g = w.grid;
    g.SetCellType(1, 1, CQVIGridCtrl::kInt);
    g.SetTextAt(1, 1, "5");
    // With TRUE as last argument, disabling the cell also empties it, so the "5" is gone.
    g.SetCellEnabled(1, 1, FALSE, TRUE);
    EXPECT_EQ(g.GetTextColourAt(1, 1), CQVIGridCtrl::kDisabledText);
    EXPECT_EQ(g.GetTextAt(1, 1), "");
    EXPECT_FALSE(g.IsCellEditable(1, 1));
    // Enabling the whole row also frees the cell that was disabled on its own.
    g.SetRowEnabled(1, TRUE);
    EXPECT_TRUE(g.IsCellEditable(1, 1));
    g.SetCellAlignment(0, 0, 2);
    EXPECT_EQ(g.GetFormatAt(0, 0), 0x8826u);
    g.SetCellAlignment(0, 0, 3);  // ignored
    EXPECT_EQ(g.GetFormatAt(0, 0), 0x8826u);
    g.SetCellTypeFormat(2, 2, CQVIGridCtrl::kDouble, "%.3f");
    EXPECT_EQ(g.GetFormatAt(2, 2), 0x8825u);
    // The print format is kept in the cell's info, apart from the drawing format checked above.
    EXPECT_EQ(g.GetCellInfoOf(2, 2)->printFormat, "%.3f");
    g.SetCellFontStyle(0, 1, FALSE, FALSE, TRUE);
    EXPECT_EQ(g.GetFontAt(0, 1)->lfWeight, FW_BOLD);
    // The answer is the text that was there before, none in this case.
    EXPECT_EQ(g.SetCellSymbolText(0, 2, "a", TRUE), "");
    EXPECT_STREQ(g.GetFontAt(0, 2)->lfFaceName, "Symbol");
    g.EnableGrid(FALSE);
    EXPECT_FALSE(g.IsWindowEnabled());
    // Cell (0, 0) was never disabled itself. It follows the grid's window and can be edited again
    // once that is enabled.
    EXPECT_FALSE(g.IsCellEditable(0, 0));
    g.EnableGrid(TRUE);
    EXPECT_TRUE(g.IsCellEditable(0, 0));
}
