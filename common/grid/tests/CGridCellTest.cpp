// The cells: defaults that apply while a cell has none of its own, the
// default cells themselves, copying, measuring, printing on a black and
// white printer and a text cut to its cell.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "GridTestSupport.h"
#include "draw/CDC.h"
#include "grid/CGridCell.h"
#include "grid/CGridDefaultCell.h"

using gridtest::CTestGrid;
using gridtest::GridTest;
using gridtest::GridWindow;

namespace {

LOGFONT Font(int height, const char* face = "Tahoma") {
    LOGFONT lf;
    lf.lfHeight = height;
    std::strcpy(lf.lfFaceName, face);
    return lf;
}

// The texts a recording drew.
std::vector<std::string> Texts(const draw::Recording& r) {
    std::vector<std::string> texts;
    for (const auto& p : r.Items())
        if (const auto* t = std::get_if<draw::Text>(&p)) texts.push_back(t->text);
    return texts;
}

}  // namespace

using CGridCellTest = GridTest;

// Format and margin -1 take the default cell's values; any value of the
// cell's own, 0 included, is used as it is.
TEST_F(CGridCellTest, FormatAndMarginFallBackToTheDefaultCellOnlyAtMinusOne) {
    CTestGrid grid(2, 2);
    CGridCellBase* cell = grid.GetCellObject(1, 1);
    CGridDefaultCell* def = grid.GetDefaultCell(FALSE, FALSE);
    ASSERT_NE(cell, nullptr);
    // A new cell has its family's format as its own.
    EXPECT_EQ(cell->GetFormat(), 0x8824u);
    def->SetFormat(DT_RIGHT | DT_SINGLELINE);
    EXPECT_EQ(cell->GetFormat(), 0x8824u);
    def->SetMargin(5);
    struct Case {
        UINT own;
        UINT expected;
    };
    const UINT none = static_cast<UINT>(-1);
    for (const Case& c : {Case{none, DT_RIGHT | DT_SINGLELINE}, Case{0, 0}, Case{DT_CENTER, DT_CENTER}}) {
        SCOPED_TRACE(c.own);
        cell->SetFormat(c.own);
        EXPECT_EQ(cell->GetFormat(), c.expected);
    }
    for (const Case& c : {Case{none, 5}, Case{0, 0}, Case{7, 7}}) {
        SCOPED_TRACE(c.own);
        cell->SetMargin(c.own);
        EXPECT_EQ(cell->GetMargin(), c.expected);
    }
}

// A default cell is always read-only; its state, data and position cannot
// be set. Its format is the one a new grid gives every cell.
TEST_F(CGridCellTest, DefaultCellsAreReadOnlyAndKeepNoState) {
    CGridDefaultCell def;
    EXPECT_EQ(def.GetFormat(), 0x8824u);  // DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS
    EXPECT_EQ(def.GetState(), grid::kStateReadOnly);
    def.SetState(grid::kStateSelected);
    def.SetData(42);
    def.SetPosition(3, 4);
    EXPECT_EQ(def.GetState(), grid::kStateReadOnly);
    EXPECT_EQ(def.GetData(), 0);
    EXPECT_EQ(def.GetRow(), -1);
    EXPECT_TRUE(def.IsReadOnly());
    EXPECT_FALSE(def.IsEditable());
    // The font of message boxes; the margin is one space of it.
    ASSERT_NE(def.GetFont(), nullptr);
    EXPECT_STREQ(def.GetFont()->lfFaceName, "Tahoma");
    EXPECT_NE(def.GetFontObject(), nullptr);
    EXPECT_GT(def.GetMargin(), 0u);
    EXPECT_GT(def.GetDefaultWidth(), def.GetDefaultHeight());
}

// Copying takes text, data, state, the effective format and margin and the
// raw colours; a cell copied onto itself stays, and a cell with the
// default font leaves the copy with the default font.
TEST_F(CGridCellTest, CopyingTakesTheEffectiveFormatAndTheRawColours) {
    CTestGrid grid(2, 2);
    CGridCell source, target;
    source.SetGrid(&grid);
    source.SetText("Lastfall");
    source.SetData(7);
    source.SetState(grid::kStateModified);
    source.SetTextColour(RGB(255, 0, 0));
    const LOGFONT big = Font(-20);
    target.SetFont(&big);
    target = source;
    EXPECT_STREQ(target.GetText(), "Lastfall");
    EXPECT_EQ(target.GetData(), 7);
    EXPECT_EQ(target.GetState(), grid::kStateModified);
    EXPECT_EQ(target.GetTextColour(), RGB(255, 0, 0));
    EXPECT_EQ(target.GetBackColour(), CLR_DEFAULT);
    EXPECT_TRUE(target.UsesDefaultFont());
    // The format and margin became the cell's own.
    grid.GetDefaultCell(FALSE, FALSE)->SetFormat(DT_RIGHT);
    EXPECT_EQ(target.GetFormat(), 0x8824u);
    EXPECT_EQ(source.GetFormat(), static_cast<UINT>(DT_RIGHT));

    target.SetFont(&big);
    const CGridCellBase& same = target;
    target = same;
    EXPECT_STREQ(target.GetText(), "Lastfall");
    EXPECT_FALSE(target.UsesDefaultFont());
    EXPECT_EQ(target.GetFont()->lfHeight, -20);
}

// A null text measures as the default cell's default size, whatever the
// font; a text measures with four margins across and two down.
TEST_F(CGridCellTest, MeasuresNullTextAsTheDefaultSize) {
    CTestGrid grid(2, 2);
    CGridCellBase* cell = grid.GetCellObject(1, 1);
    const CGridDefaultCell* def = grid.GetDefaultCell(FALSE, FALSE);
    const LOGFONT big = Font(-30);
    cell->SetFont(&big);
    const CSize none = cell->MeasureText(nullptr);
    EXPECT_EQ(none, CSize(def->GetDefaultWidth(), def->GetDefaultHeight()));

    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    cell->SetFont(nullptr);
    cell->SetMargin(2);
    dc.SelectObject(cell->GetFontObject());
    const CSize text = dc.GetTextExtent("Bewehrung");
    EXPECT_EQ(cell->MeasureText("Bewehrung", &dc), CSize(text.cx + 8, text.cy + 4));
}

// With a word-break format (not single-line) a text with a line feed
// measures as its widest line by the height of both lines.
TEST_F(CGridCellTest, MeasuresAMultiLineTextByItsWidestLine) {
    CTestGrid grid(2, 2);
    CGridCellBase* cell = grid.GetCellObject(1, 1);
    cell->SetFormat(DT_WORDBREAK);
    cell->SetMargin(0);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    dc.SelectObject(cell->GetFontObject());
    const CSize wide = dc.GetTextExtent("Druckbewehrung oben");
    const CSize shortLine = dc.GetTextExtent("As1");
    ASSERT_GT(wide.cx, shortLine.cx);
    const CSize size = cell->MeasureText("As1\nDruckbewehrung oben", &dc);
    EXPECT_NEAR(size.cx, wide.cx + 1, 1);  // the line fits the width it is measured at
    EXPECT_EQ(size.cy, 2 * wide.cy);
    // A single-line format measures the text as one line.
    cell->SetFormat(DT_SINGLELINE | DT_WORDBREAK);
    EXPECT_EQ(cell->MeasureText("As1\nDruckbewehrung oben", &dc).cy, wide.cy);
}

// Printing on a black and white printer turns a coloured text on the
// default background into its brightness; a grid that prints in colour on
// a colour printer keeps it; a grid not printing in colours prints black.
TEST_F(CGridCellTest, PrintsColouredTextAsItsBrightnessOnTwoColours) {
    struct Case {
        const char* printer;
        BOOL inColour;
        COLORREF expected;
    };
    const Case cases[] = {
        {"Test Printer (black and white)", TRUE, RGB(76, 0, 0)},  // 255 x 0.3 = 76.5, cut
        {"Test Printer (colour)", TRUE, RGB(255, 0, 0)},
        {"Test Printer (black and white)", FALSE, RGB(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printer);
        CTestGrid grid(2, 2);
        grid.SetPrintInColour(c.inColour);
        grid.SetTextAt(1, 1, "rot");
        grid.SetTextColourAt(1, 1, RGB(255, 0, 0));
        CDC printer;
        ASSERT_TRUE(printer.CreateDC(nullptr, c.printer, nullptr, nullptr));
        ASSERT_TRUE(grid.GetCellObject(1, 1)->DrawForPrinting(&printer, 1, 1, CRect(0, 0, 300, 60)));
        bool found = false;
        for (const auto& p : printer.GetRecording().Items())
            if (const auto* t = std::get_if<draw::Text>(&p)) {
                EXPECT_EQ(t->colour, c.expected);
                found = true;
            }
        EXPECT_TRUE(found);
    }
    // A green and a blue channel keep their own weights: 0.59 and 0.11.
    CTestGrid grid(2, 2);
    grid.SetTextColourAt(1, 1, RGB(0, 200, 100));
    grid.SetTextAt(1, 1, "x");
    CDC printer;
    ASSERT_TRUE(printer.CreateDC(nullptr, "Test Printer (black and white)", nullptr, nullptr));
    grid.GetCellObject(1, 1)->DrawForPrinting(&printer, 1, 1, CRect(0, 0, 300, 60));
    const auto& items = printer.GetRecording().Items();
    const auto text = std::find_if(items.begin(), items.end(),
                                   [](const draw::Primitive& p) { return std::holds_alternative<draw::Text>(p); });
    ASSERT_NE(text, items.end());
    EXPECT_EQ(std::get<draw::Text>(*text).colour, RGB(0, 118, 11));
}

// Under the default format a text too wide for its cell ends in an
// ellipsis; a text that fits is drawn whole.
TEST_F(CGridCellTest, ATextTooWideForItsCellEndsInAnEllipsis) {
    GridWindow w(2, 2, 0, 0);
    w.grid.SetColumnWidth(0, 60);
    w.grid.SetTextAt(0, 0, "Querkraftbewehrung");
    w.grid.SetTextAt(0, 1, "As");
    w.grid.RefreshAll();
    w.grid.UpdateWindow();
    ASSERT_FALSE(win::test::Paints().empty());
    const std::vector<std::string> texts = Texts(win::test::Paints().back().picture);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].substr(texts[0].size() - 3), "...");
    EXPECT_EQ(texts[0].rfind("Quer", 0), 0u);
    EXPECT_EQ(texts[1], "As");
}

// A cell without grid, context or default cell, or with an empty
// rectangle, draws nothing.
TEST_F(CGridCellTest, DrawingNeedsGridContextAndRectangle) {
    CTestGrid grid(2, 2);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CGridCell loose;
    EXPECT_FALSE(loose.DrawCell(&dc, 0, 0, CRect(0, 0, 50, 20)));
    CGridCellBase* cell = grid.GetCellObject(0, 0);
    EXPECT_FALSE(cell->DrawCell(nullptr, 0, 0, CRect(0, 0, 50, 20)));
    EXPECT_FALSE(cell->DrawCell(&dc, 0, 0, CRect(10, 10, 10, 20)));
    EXPECT_TRUE(dc.GetRecording().IsEmpty());
    EXPECT_TRUE(cell->DrawCell(&dc, 0, 0, CRect(0, 0, 50, 20)));
    // A colour of the cell's own is filled even when no erase was asked for.
    cell->SetBackColour(RGB(0, 255, 0));
    dc.GetRecording().Clear();
    cell->DrawCell(&dc, 0, 0, CRect(0, 0, 50, 20), FALSE);
    EXPECT_NE(dc.GetRecording().Dump().find("brush=solid,#00FF00"), std::string::npos);
}

// Cells with a font of their own share one font object, made anew for each.
TEST_F(CGridCellTest, CellsWithTheirOwnFontShareOneFontObject) {
    CTestGrid grid(2, 2);
    const LOGFONT a = Font(-12), b = Font(-20);
    grid.SetFontAt(1, 0, &a);
    grid.SetFontAt(1, 1, &b);
    CFont* first = grid.GetCellObject(1, 0)->GetFontObject();
    LOGFONT got;
    first->GetLogFont(&got);
    EXPECT_EQ(got.lfHeight, -12);
    CFont* second = grid.GetCellObject(1, 1)->GetFontObject();
    EXPECT_EQ(first, second);
    second->GetLogFont(&got);
    EXPECT_EQ(got.lfHeight, -20);
    // Without a font of its own a cell uses its family's.
    EXPECT_EQ(grid.GetCellObject(0, 0)->GetFontObject(), grid.GetDefaultCell(FALSE, FALSE)->GetFontObject());
}
