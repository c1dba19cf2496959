// Where the cells are: hit tests over fixed and body cells, bounds of cells
// scrolled away, visible blocks, hidden columns and grid-line modes in the
// paint, fitting to content and stretching to the window.
#include <gtest/gtest.h>

#include <string>

#include "GridTestSupport.h"

using gridtest::GridTest;
using gridtest::GridWindow;

namespace {

// A grid of 6 rows of 20 and 5 columns of 50 pixels, one fixed row and column.
struct Sized : GridWindow {
    Sized(CRect rect = CRect(0, 0, 300, 200)) : GridWindow(6, 5, 1, 1, rect) {
        for (int row = 0; row < 6; ++row) grid.SetRowHeight(row, 20);
        for (int column = 0; column < 5; ++column) grid.SetColumnWidth(column, 50);
    }
    draw::Recording Paint() {
        grid.RefreshAll();
        win::test::ClearPaintLogs();
        grid.UpdateWindow();
        return win::test::Paints().empty() ? draw::Recording() : win::test::Paints().back().picture;
    }
};

// The grid lines of a paint: the x of each vertical one and the y of each
// horizontal one.
struct Lines {
    std::vector<double> vertical, horizontal;
};
Lines GridLines(const draw::Recording& r) {
    Lines lines;
    for (const auto& p : r.Items())
        if (const auto* l = std::get_if<draw::Polyline>(&p); l && l->pen.colour == RGB(192, 192, 192)) {
            if (l->points.front().x == l->points.back().x)
                lines.vertical.push_back(l->points.front().x);
            else
                lines.horizontal.push_back(l->points.front().y);
        }
    return lines;
}

bool Drew(const draw::Recording& r, const std::string& text) {
    for (const auto& p : r.Items())
        if (const auto* t = std::get_if<draw::Text>(&p); t && t->text == text) return true;
    return false;
}

}  // namespace

using CGridCtrlGeometryTest = GridTest;

// The hit test: fixed cells only when allowed, nothing right of the last
// column or below the last row, hidden columns never hit.
TEST_F(CGridCtrlGeometryTest, HitTestsFindTheCellUnderAPoint) {
    Sized w;
    w.grid.SetColumnWidth(2, 0);
    struct Case {
        POINT point;
        BOOL fixedToo;
        CCellID expected;
    };
    const Case cases[] = {
        {{75, 30}, TRUE, {1, 1}},
        {{75, 30}, FALSE, {1, 1}},
        {{10, 30}, TRUE, {1, 0}},     // over the fixed column
        {{10, 30}, FALSE, {1, -1}},   // fixed cells not allowed: no column
        {{10, 5}, TRUE, {0, 0}},
        {{75, 5}, FALSE, {-1, 1}},
        {{100, 30}, TRUE, {1, 3}},    // column 2 is hidden: 3 follows 1 at x = 100
        {{199, 30}, TRUE, {1, 4}},
        {{200, 30}, TRUE, {1, -1}},   // right of the last column
        {{75, 120}, TRUE, {-1, 1}},   // below the last row
        {{-1, 30}, TRUE, {1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << " fixed " << c.fixedToo);
        const CCellID hit = w.grid.HitTestCell(c.point, c.fixedToo);
        EXPECT_EQ(hit.row, c.expected.row);
        EXPECT_EQ(hit.column, c.expected.column);
    }
}

// Bounds count from the first visible cell: a body cell scrolled above or
// left of the window has none; fixed cells stay where they are.
TEST_F(CGridCtrlGeometryTest, CellsScrolledAwayHaveNoBounds) {
    Sized w(CRect(0, 0, 150, 60));  // too small for the grid: both bars
    w.grid.UpdateScrollBars();
    ASSERT_EQ(w.grid.ScrollBarsShown(), grid::kHorizontalBar | grid::kVerticalBar);
    w.grid.SetScrollPosition(SB_VERT, 40);
    w.grid.SetScrollPosition(SB_HORZ, 50);
    EXPECT_EQ(w.grid.GetFirstVisibleCell(), CCellID(3, 2));
    CRect r;
    EXPECT_FALSE(w.grid.GetCellBounds(2, 2, &r));
    EXPECT_FALSE(w.grid.GetCellBounds(3, 1, &r));
    ASSERT_TRUE(w.grid.GetCellBounds(3, 2, &r));
    EXPECT_EQ(r, CRect(50, 20, 99, 39));
    ASSERT_TRUE(w.grid.GetCellBounds(0, 3, &r));  // a header scrolls along sideways only
    EXPECT_EQ(r, CRect(100, 0, 149, 19));
    ASSERT_TRUE(w.grid.GetCellBounds(4, 0, &r));
    EXPECT_EQ(r, CRect(0, 40, 49, 59));
    EXPECT_FALSE(w.grid.IsCellOnScreen(1, 1));
    EXPECT_TRUE(w.grid.IsCellOnScreen(3, 2));
    EXPECT_EQ(w.grid.HitTestCell(CPoint(60, 25), FALSE), CCellID(3, 2));
    EXPECT_EQ(w.grid.ToCellPoint(3, 2, CPoint(60, 25)), CPoint(10, 5));
}

// The visible block holds every body cell at least partly in the window,
// the fully visible block only those wholly in it.
TEST_F(CGridCtrlGeometryTest, VisibleBlocks) {
    Sized w(CRect(0, 0, 175, 75));
    // The grid needs both scroll bars, which take their room from the client area.
    CRect client;
    w.grid.GetClientRect(&client);
    ASSERT_EQ(client, CRect(0, 0, 175 - GetSystemMetrics(SM_CXVSCROLL), 75 - GetSystemMetrics(SM_CYHSCROLL)));
    ASSERT_EQ(client, CRect(0, 0, 158, 58));
    CRect drawn;
    EXPECT_EQ(w.grid.GetVisibleBlock(&drawn), CCellBlock(1, 1, 2, 3));  // row 2 ends at 60, column 3 at 200
    EXPECT_EQ(drawn, client);
    EXPECT_EQ(w.grid.GetFullyVisibleBlock(), CCellBlock(1, 1, 1, 2));
    Sized all(CRect(0, 0, 300, 200));
    EXPECT_EQ(all.grid.GetVisibleBlock(&drawn), CCellBlock(1, 1, 5, 4));
    EXPECT_EQ(drawn, CRect(0, 0, 250, 120));
    EXPECT_EQ(all.grid.GetFullyVisibleBlock(), CCellBlock(1, 1, 5, 4));
    EXPECT_EQ(all.grid.GetAllCellsBlock(), CCellBlock(0, 0, 5, 4));
    CRect block;
    ASSERT_TRUE(all.grid.GetBlockBounds(CCellBlock(1, 1, 2, 3), &block));
    EXPECT_EQ(block, CRect(50, 20, 199, 59));
}

// A column of width 0 is neither drawn nor lined: the next column starts
// where it would have started.
TEST_F(CGridCtrlGeometryTest, AHiddenColumnIsNeitherDrawnNorLined) {
    Sized w;
    for (int column = 0; column < 5; ++column) w.grid.SetTextAt(2, column, ("c" + std::to_string(column)).c_str());
    const draw::Recording shown = w.Paint();
    w.grid.SetColumnWidth(2, 0);
    const draw::Recording hidden = w.Paint();
    EXPECT_TRUE(Drew(shown, "c2"));
    EXPECT_FALSE(Drew(hidden, "c2"));
    EXPECT_TRUE(Drew(hidden, "c3"));
    // A line at the right edge of each shown body column.
    EXPECT_EQ(GridLines(shown).vertical, (std::vector<double>{99, 149, 199, 249}));
    EXPECT_EQ(GridLines(hidden).vertical, (std::vector<double>{99, 149, 199}));
    CRect r;
    ASSERT_TRUE(w.grid.GetCellBounds(2, 3, &r));
    EXPECT_EQ(r.left, 100);
}

// Grid-line modes: none, horizontal only, both.
TEST_F(CGridCtrlGeometryTest, LineModesDrawTheirLines) {
    struct Case {
        int mode;
        int vertical, horizontal;
    };
    for (const Case& c : {Case{grid::kLinesNone, 0, 0}, Case{grid::kLinesHorizontal, 0, 5},
                          Case{grid::kLinesVertical, 4, 0}, Case{grid::kLinesBoth, 4, 5}}) {
        SCOPED_TRACE(c.mode);
        Sized w;
        w.grid.SetLineMode(c.mode);
        const Lines lines = GridLines(w.Paint());
        EXPECT_EQ(static_cast<int>(lines.vertical.size()), c.vertical);
        EXPECT_EQ(static_cast<int>(lines.horizontal.size()), c.horizontal);
        if (!lines.horizontal.empty()) EXPECT_EQ(lines.horizontal.front(), 39);  // the bottom pixel of row 1
    }
}

// Fitting a column measures the rows its scope names; a hidden column is
// not fitted. A row is fitted to its highest cell.
TEST_F(CGridCtrlGeometryTest, FittingMeasuresTheRowsOfTheScope) {
    Sized w;
    w.grid.SetTextAt(0, 1, "N");
    w.grid.SetTextAt(3, 1, "Normalkraft im Grenzzustand");
    const int heading = w.grid.GetCellObject(0, 1)->MeasureCell(nullptr).cx;
    const int body = w.grid.GetCellObject(3, 1)->MeasureCell(nullptr).cx;
    ASSERT_GT(body, heading);
    EXPECT_TRUE(w.grid.FitColumnToContent(1, grid::kFitFixedRows));
    EXPECT_EQ(w.grid.GetColumnWidth(1), heading);
    EXPECT_TRUE(w.grid.FitColumnToContent(1, 0));  // the grid's scope: all rows
    EXPECT_EQ(w.grid.GetColumnWidth(1), body);
    w.grid.SetColumnWidth(2, 0);
    EXPECT_FALSE(w.grid.FitColumnToContent(2));
    EXPECT_EQ(w.grid.GetColumnWidth(2), 0);
    LOGFONT big;
    big.lfHeight = -30;
    w.grid.SetFontAt(4, 3, &big);
    w.grid.SetTextAt(4, 3, "x");
    EXPECT_TRUE(w.grid.FitRowToContent(4));
    EXPECT_EQ(w.grid.GetRowHeight(4), w.grid.GetCellObject(4, 3)->MeasureCell(nullptr).cy);
    w.grid.FitAllToContent();
    EXPECT_EQ(w.grid.GetColumnWidth(1), body);
    EXPECT_EQ(w.grid.GetColumnWidth(2), 0);
}

// Stretching spreads the spare width over the shown columns, the first ones
// one pixel of the remainder each: 10 pixels over three give 4, 3, 3, and
// 10 too many take 4, 3, 3.
TEST_F(CGridCtrlGeometryTest, StretchingSpreadsTheSpareWidth) {
    struct Case {
        int spare;
        int expected[4];
    };
    for (const Case& c : {Case{10, {54, 0, 53, 53}}, Case{-10, {46, 0, 47, 47}}, Case{0, {50, 0, 50, 50}}}) {
        SCOPED_TRACE(c.spare);
        // A fixed column of 40 and columns 1 to 4, column 2 hidden; the client is
        // 40 + 150 + spare wide.
        GridWindow w(3, 5, 1, 1, CRect(0, 0, 190 + c.spare, 100));
        w.grid.SetColumnWidth(0, 40);
        for (int column = 1; column < 5; ++column) w.grid.SetColumnWidth(column, column == 2 ? 0 : 50);
        w.grid.StretchColumnsToWidth(FALSE);
        EXPECT_EQ(w.grid.GetColumnWidth(0), 40);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(w.grid.GetColumnWidth(i + 1), c.expected[i]) << i + 1;
        // The remainder of 10 % 3 = 1 went to column 1 only.
        EXPECT_EQ(w.grid.GetTotalWidth(), 190 + c.spare);
    }
    // Rows the same way, fixed rows included.
    GridWindow w(3, 2, 1, 0, CRect(0, 0, 100, 70));
    for (int row = 0; row < 3; ++row) w.grid.SetRowHeight(row, 20);
    for (int column = 0; column < 2; ++column) w.grid.SetColumnWidth(column, 40);
    w.grid.StretchRowsToHeight(TRUE);
    EXPECT_EQ(w.grid.GetRowHeight(0), 24);
    EXPECT_EQ(w.grid.GetRowHeight(1), 23);
    EXPECT_EQ(w.grid.GetRowHeight(2), 23);
}

// The last shown column takes the spare width; when only column 0 is shown
// nothing changes.
TEST_F(CGridCtrlGeometryTest, StretchingTheLastColumn) {
    Sized w;
    w.grid.SetColumnWidth(4, 0);
    w.grid.StretchLastColumn();
    EXPECT_EQ(w.grid.GetColumnWidth(3), 150);
    EXPECT_EQ(w.grid.GetColumnWidth(4), 0);
    Sized only;
    for (int column = 1; column < 5; ++column) only.grid.SetColumnWidth(column, 0);
    only.grid.StretchLastColumn();
    EXPECT_EQ(only.grid.GetColumnWidth(0), 50);
    EXPECT_EQ(only.grid.GetTotalWidth(), 50);
}

// A window filled with cells of the default size, one fixed row and column,
// stretched to the client.
TEST_F(CGridCtrlGeometryTest, FillingTheClientWithCells) {
    GridWindow w(0, 0, 0, 0, CRect(0, 0, 300, 200));
    w.grid.FillClientWithCells();
    const CGridDefaultCell* def = w.grid.GetDefaultCell(FALSE, FALSE);
    EXPECT_EQ(w.grid.GetColumnCount(), 300 / def->GetDefaultWidth() + 1);
    EXPECT_EQ(w.grid.GetRowCount(), 200 / def->GetDefaultHeight() + 1);
    EXPECT_EQ(w.grid.GetFixedRowCount(), 1);
    EXPECT_EQ(w.grid.GetFixedColumnCount(), 1);
    EXPECT_EQ(w.grid.GetTotalWidth(), 300);
    EXPECT_EQ(w.grid.GetTotalHeight(), 200);
}

// Scroll bars appear only for what does not fit, with the scrollable size
// as their range.
TEST_F(CGridCtrlGeometryTest, ScrollBarsOnlyForWhatDoesNotFit) {
    Sized fits;
    fits.grid.UpdateScrollBars();
    EXPECT_EQ(fits.grid.ScrollBarsShown(), 0u);
    Sized tall(CRect(0, 0, 300, 80));
    tall.grid.UpdateScrollBars();
    EXPECT_EQ(tall.grid.ScrollBarsShown(), grid::kVerticalBar);
    SCROLLINFO info;
    ASSERT_TRUE(tall.grid.GetScrollInfo(SB_VERT, &info));
    EXPECT_EQ(info.nMax, 100 - 1);  // five body rows of 20
    EXPECT_EQ(info.nPage, 80u - 20u);
}

// Invalidating a block invalidates its visible part; repainting a row draws
// every cell of it through one context.
TEST_F(CGridCtrlGeometryTest, InvalidatingBlocksAndRepaintingRows) {
    Sized w(CRect(0, 0, 175, 75));  // body rows 1 and 2, columns 1 to 3 in view
    win::test::ClearPaintLogs();
    EXPECT_TRUE(w.grid.InvalidateBlock(CCellBlock(2, 2, 5, 4)));
    ASSERT_EQ(win::test::Invalidations().size(), 1u);
    EXPECT_EQ(CRect(win::test::Invalidations()[0].rect), CRect(100, 40, 158, 58));  // cut to the client area
    EXPECT_FALSE(w.grid.InvalidateCell(5, 1));  // scrolled out of view below
    win::test::ClearPaintLogs();
    EXPECT_FALSE(w.grid.RepaintRow(1));  // columns 4 is not on screen
    ASSERT_EQ(win::test::Drawings().size(), 1u);
    EXPECT_EQ(win::test::Drawings()[0].bounds.left, 0);
    EXPECT_GE(win::test::Drawings()[0].bounds.right, 158);
    win::test::ClearPaintLogs();
    EXPECT_TRUE(w.grid.RepaintColumn(0) == FALSE);  // rows 3 to 5 are not on screen
    CRect text;
    ASSERT_TRUE(w.grid.GetCellTextBounds(1, 1, &text));
    EXPECT_EQ(text, CRect(50, 20, 99, 39));  // no image: the whole cell
}
