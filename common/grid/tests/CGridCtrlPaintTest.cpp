// The paint: a grid with headers, a focus cell, a selected block and a
// hidden column against a recorded golden log (and as pictures for review),
// a paint of a part of the grid, the background around the cells and the
// grid without double buffering.
#include <gtest/gtest.h>

#include <string>

#include "GridTestSupport.h"
#include "Golden.h"
#include "PictureFolder.h"
#include "win/Screen.h"

using gridtest::Count;
using gridtest::GridTest;
using gridtest::GridWindow;
using kostra::testing::MatchesGolden;
using kostra::testing::PicturePath;

namespace {

// The texts a paint drew, in order.
std::vector<std::string> Texts(const draw::Recording& r) {
    std::vector<std::string> texts;
    for (const auto& p : r.Items())
        if (const auto* t = std::get_if<draw::Text>(&p)) texts.push_back(t->text);
    return texts;
}

// A 6 x 5 load table: headings in row 0, load cases in column 0.
struct LoadTable : GridWindow {
    LoadTable() : GridWindow(6, 5, 1, 1, CRect(0, 0, 320, 130)) {
        const char* headings[] = {"LF", "N [kN]", "My [kNm]", "Mz [kNm]", "V [kN]"};
        for (int column = 0; column < 5; ++column) {
            grid.SetTextAt(0, column, headings[column]);
            grid.SetColumnWidth(column, column == 0 ? 40 : 70);
        }
        for (int row = 1; row < 6; ++row) {
            grid.FormatTextAt(row, 0, "%d", row);
            for (int column = 1; column < 5; ++column) {
                grid.FormatTextAt(row, column, "%d,%d", row * 10 + column, column);
                grid.SetFormatAt(row, column, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
            }
            grid.SetRowHeight(row, 20);
        }
        grid.SetRowHeight(0, 22);
    }
};

std::string PaintAll(CGridCtrl& grid) {
    grid.RefreshAll();
    win::test::ClearPaintLogs();
    grid.UpdateWindow();
    return win::test::Paints().empty() ? std::string() : win::test::Paints().back().picture.Dump();
}

}  // namespace

using CGridCtrlPaintTest = GridTest;

// The whole grid: the fixed corner, headers, row headers, body cells, the
// focus cell framed with its two headers sunken, a selected block, a hidden
// column, a cell of its own colour and the grid lines, as a golden log;
// written as PNG and SVG for review.
TEST_F(CGridCtrlPaintTest, PaintsTheWholeGridAsRecorded) {
    LoadTable t;
    t.grid.SetColumnWidth(3, 0);  // Mz hidden
    t.grid.SelectBlock(2, 1, 3, 2, FALSE, TRUE);
    t.grid.MoveFocusTo(4, 2);
    t.grid.SetBackColourAt(5, 4, RGB(255, 255, 192));
    t.grid.SetTextColourAt(5, 4, RGB(192, 0, 0));
    t.grid.MarkSortColumn(1);
    const std::string dump = PaintAll(t.grid);
    EXPECT_TRUE(MatchesGolden(dump, KOSTRA_TEST_DATA "/grid_paint.txt"));
    EXPECT_EQ(dump.find("\"Mz [kNm]\""), std::string::npos);
    EXPECT_EQ(Count(dump, "text "), 6 * 4) << dump;  // every cell but those of the hidden column
    EXPECT_EQ(PaintAll(t.grid), dump);  // the same on every paint
    ASSERT_TRUE(win::WriteWindowPng(t.parent.m_hWnd, PicturePath("grid_paint.png")));
    ASSERT_TRUE(win::WriteWindowSvg(t.parent.m_hWnd, PicturePath("grid_paint.svg")));
}

// A paint whose clip box covers two body cells draws those and the
// top-left corner, nothing else; the window shows the two cells.
TEST_F(CGridCtrlPaintTest, APartialPaintDrawsOnlyTheCellsItCovers) {
    LoadTable t;
    PaintAll(t.grid);
    win::test::ClearPaintLogs();
    t.grid.InvalidateCell(3, 2);
    t.grid.InvalidateCell(3, 3);
    t.grid.UpdateWindow();
    ASSERT_EQ(win::test::Paints().size(), 1u);
    const win::test::Paint& paint = win::test::Paints()[0];
    EXPECT_EQ(CRect(paint.update), CRect(110, 62, 250, 82));
    EXPECT_EQ(Texts(paint.picture), (std::vector<std::string>{"32,2", "33,3"}));

    // What OnDraw draws for that clip box, before it is cut to it.
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    dc.IntersectClipRect(110, 62, 250, 82);
    t.grid.OnDraw(&dc);
    EXPECT_EQ(Texts(dc.GetRecording()), (std::vector<std::string>{"LF", "32,2", "33,3"}));
}

// Around the cells the grid's background shows; a grid whose rows are all
// fixed paints only its fixed bands and the body's background below them.
TEST_F(CGridCtrlPaintTest, TheBackgroundAroundTheCells) {
    GridWindow w(2, 2, 2, 1, CRect(0, 0, 200, 100));
    for (int i = 0; i < 2; ++i) {
        w.grid.SetRowHeight(i, 20);
        w.grid.SetColumnWidth(i, 50);
    }
    w.grid.SetBackgroundColour(RGB(1, 2, 3));
    w.grid.GetDefaultCell(FALSE, FALSE)->SetBackColour(RGB(4, 5, 6));
    w.grid.GetDefaultCell(TRUE, FALSE)->SetBackColour(RGB(7, 8, 9));
    w.grid.GetDefaultCell(TRUE, TRUE)->SetBackColour(RGB(10, 11, 12));
    const std::string dump = PaintAll(w.grid);
    EXPECT_NE(dump.find("brush=solid,#0A0B0C [0.00,0.00,50.00,40.00]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("brush=solid,#070809 [49.00,0.00,100.00,40.00]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("brush=solid,#010203 [100.00,0.00,200.00,100.00]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("brush=solid,#010203 [0.00,40.00,100.00,100.00]"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("#040506"), std::string::npos) << dump;  // no body cells to paint behind
}

// Without double buffering the grid paints straight onto the window, the
// same drawing.
TEST_F(CGridCtrlPaintTest, PaintsTheSameWithoutDoubleBuffering) {
    LoadTable buffered, direct;
    direct.grid.SetDoubleBuffering(FALSE);
    EXPECT_EQ(Texts(win::WindowPicture(buffered.grid.m_hWnd)), Texts(win::WindowPicture(direct.grid.m_hWnd)));
    PaintAll(direct.grid);
    EXPECT_EQ(Texts(win::test::Paints().back().picture), Texts(win::WindowPicture(buffered.grid.m_hWnd)));
    // Drawing switched off paints nothing until it is switched on again.
    direct.grid.SetRedrawEnabled(FALSE);
    EXPECT_TRUE(PaintAll(direct.grid).empty() || Texts(win::test::Paints().back().picture).empty());
    direct.grid.SetRedrawEnabled(TRUE);
    EXPECT_FALSE(Texts(win::WindowPicture(direct.grid.m_hWnd)).empty());
}
