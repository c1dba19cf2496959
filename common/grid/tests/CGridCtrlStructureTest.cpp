// The grid's structure and cells: rows and columns inserted, removed and
// made fixed, attributes and modified flags, cell classes, fonts and system
// colours, and the grid as a control of a dialog template.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "GridTestSupport.h"
#include "grid/CGridCtrl.h"
#include "win/CDialog.h"
#include "win/CMenu.h"
#include "win/DialogBuilder.h"
#include "win/Ole.h"
#include "helpers/SmallHelpers.h"
#include "win/msgbox.h"

using gridtest::CTestGrid;
using gridtest::GridTest;
using gridtest::GridWindow;
using gridtest::Notification;

namespace {

// A cell class of a derived grid.
class CMarkedCell : public CGridCell {
    DECLARE_DYNCREATE(CMarkedCell)
};
IMPLEMENT_DYNCREATE(CMarkedCell, CGridCell)

// A class that is no cell.
class CNoCell : public CObject {
    DECLARE_DYNCREATE(CNoCell)
};
IMPLEMENT_DYNCREATE(CNoCell, CObject)

}  // namespace

using CGridCtrlStructureTest = GridTest;

// A grid made empty and given five columns by InsertColumnAt has one row,
// the headings in it and each column as wide as its heading.
TEST_F(CGridCtrlStructureTest, InsertingColumnsIntoAnEmptyGridMakesARowOfHeadings) {
    CTestGrid grid;
    const char* headings[] = {"Nr.", "Lastfall", "N [kN]", "M [kNm]", "V [kN]"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(grid.InsertColumnAt(headings[i], DT_CENTER), i);
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(grid.GetColumnCount(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(headings[i]);
        EXPECT_EQ(grid.GetTextAt(0, i), headings[i]);
        EXPECT_EQ(grid.GetFormatAt(0, i), static_cast<UINT>(DT_CENTER));
        EXPECT_EQ(grid.GetColumnWidth(i), grid.MeasureTextAt(0, i, headings[i]).cx);
    }
    EXPECT_GT(grid.GetColumnWidth(1), grid.GetColumnWidth(0));
}

// Where columns and rows can be inserted: a column at the column count is
// appended, a row only before an existing non-fixed row.
TEST_F(CGridCtrlStructureTest, InsertsWhereTheStructureAllows) {
    struct Case {
        const char* what;
        std::function<int(CGridCtrl&)> insert;
        int expected;
    };
    const Case cases[] = {
        {"column at the count appends", [](CGridCtrl& g) { return g.InsertColumnAt("x", 0, 4); }, 4},
        {"column -1 appends", [](CGridCtrl& g) { return g.InsertColumnAt("x", 0, -1); }, 4},
        {"column before an existing one", [](CGridCtrl& g) { return g.InsertColumnAt("x", 0, 2); }, 2},
        {"column among the fixed", [](CGridCtrl& g) { return g.InsertColumnAt("x", 0, 0); }, -1},
        {"column beyond the count", [](CGridCtrl& g) { return g.InsertColumnAt("x", 0, 5); }, -1},
        {"row at the count", [](CGridCtrl& g) { return g.InsertRowAt("x", 3); }, -1},
        {"row -1 appends", [](CGridCtrl& g) { return g.InsertRowAt("x", -1); }, 3},
        {"row before an existing one", [](CGridCtrl& g) { return g.InsertRowAt("x", 1); }, 1},
        {"row among the fixed", [](CGridCtrl& g) { return g.InsertRowAt("x", 0); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTestGrid grid(3, 4, 1, 1);
        grid.SetTextAt(1, 2, "old");
        const int at = c.insert(grid);
        EXPECT_EQ(at, c.expected);
        if (at < 0) {
            EXPECT_EQ(grid.GetRowCount(), 3);
            EXPECT_EQ(grid.GetColumnCount(), 4);
            continue;
        }
        if (std::string(c.what).rfind("column", 0) == 0) {
            EXPECT_EQ(grid.GetColumnCount(), 5);
            EXPECT_EQ(grid.GetTextAt(0, at), "x");
            EXPECT_EQ(grid.GetTextAt(1, at == 2 ? 3 : 2), "old");  // the old cells moved right
        } else {
            EXPECT_EQ(grid.GetRowCount(), 4);
            EXPECT_EQ(grid.GetTextAt(at, 0), "x");
            EXPECT_EQ(grid.GetTextAt(at == 1 ? 2 : 1, 2), "old");
            EXPECT_NE(grid.GetStateAt(at, 0) & grid::kStateFixedColumn, 0u);
        }
    }
}

// Fixed rows beyond the grid grow it first; cells of fixed rows and columns
// carry the fixed bits, which go when the rows stop being fixed.
TEST_F(CGridCtrlStructureTest, FixedRowsGrowTheGridAndMarkTheirCells) {
    CTestGrid grid(2, 3);
    EXPECT_TRUE(grid.SetFixedRows(3));
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetFixedRowCount(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(grid.GetStateAt(row, 1), grid::kStateFixed | grid::kStateFixedRow) << row;
    grid.SetFixedColumns(1);
    EXPECT_EQ(grid.GetStateAt(2, 0), grid::kStateFixed | grid::kStateFixedRow | grid::kStateFixedColumn);
    grid.SetBackColourAt(2, 1, RGB(1, 2, 3));
    grid.SetFixedRows(1);
    EXPECT_EQ(grid.GetStateAt(2, 0), grid::kStateFixed | grid::kStateFixedColumn);  // still fixed by its column
    EXPECT_EQ(grid.GetStateAt(2, 1), 0u);
    EXPECT_EQ(grid.GetBackColourAt(2, 1), CLR_DEFAULT);
    EXPECT_EQ(grid.GetStateAt(0, 1), grid::kStateFixed | grid::kStateFixedRow);
    // New rows beyond the fixed ones are ordinary.
    grid.SetRows(4);
    EXPECT_EQ(grid.GetStateAt(3, 1), 0u);
    EXPECT_EQ(grid.GetRowHeight(3), grid.GetDefaultCell(FALSE, FALSE)->GetDefaultHeight());
}

// Every insert or remove clears the selection and the focus.
TEST_F(CGridCtrlStructureTest, InsertingOrRemovingClearsSelectionAndFocus) {
    struct Case {
        const char* what;
        std::function<void(CGridCtrl&)> change;
    };
    const Case cases[] = {
        {"insert column", [](CGridCtrl& g) { g.InsertColumnAt("x", 0); }},
        {"insert row", [](CGridCtrl& g) { g.InsertRowAt("x"); }},
        {"remove row", [](CGridCtrl& g) { g.RemoveRow(5); }},
        {"remove column", [](CGridCtrl& g) { g.RemoveColumn(4); }},
        {"remove the body rows", [](CGridCtrl& g) { g.RemoveNonFixedRows(); }},
        {"remove all", [](CGridCtrl& g) { g.RemoveAll(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridWindow w(6, 5, 1, 1);
        w.grid.SelectBlock(1, 1, 2, 2);
        w.grid.MoveFocusTo(1, 1);
        ASSERT_EQ(w.grid.GetSelectedCount(), 4);
        c.change(w.grid);
        EXPECT_EQ(w.grid.GetSelectedCount(), 0);
        EXPECT_FALSE(w.grid.IsValidCell(w.grid.GetFocusCell()));
        for (int row = 0; row < w.grid.GetRowCount(); ++row)
            for (int column = 0; column < w.grid.GetColumnCount(); ++column)
                EXPECT_EQ(w.grid.GetStateAt(row, column) & (grid::kStateSelected | grid::kStateFocused), 0u);
    }
}

// Removing a row or column takes its cells, size and place; a fixed one
// leaves one fixed row or column fewer. Invalid indices change nothing.
TEST_F(CGridCtrlStructureTest, RemovingRowsAndColumns) {
    CTestGrid grid(4, 3, 2, 1);
    grid.SetTextAt(2, 1, "a");
    grid.SetTextAt(3, 1, "b");
    grid.SetRowHeight(3, 33);
    EXPECT_FALSE(grid.RemoveRow(4));
    EXPECT_FALSE(grid.RemoveColumn(-1));
    EXPECT_TRUE(grid.RemoveRow(2));
    EXPECT_EQ(grid.GetTextAt(2, 1), "b");
    EXPECT_EQ(grid.GetRowHeight(2), 33);
    EXPECT_TRUE(grid.RemoveRow(0));
    EXPECT_EQ(grid.GetFixedRowCount(), 1);
    EXPECT_TRUE(grid.RemoveColumn(0));
    EXPECT_EQ(grid.GetFixedColumnCount(), 0);
    EXPECT_EQ(grid.GetColumnCount(), 2);
    EXPECT_EQ(grid.GetTextAt(1, 0), "b");
    EXPECT_TRUE(grid.RemoveAll());
    EXPECT_EQ(grid.GetRowCount() + grid.GetColumnCount() + grid.GetFixedRowCount() + grid.GetFixedColumnCount(), 0);
    EXPECT_EQ(grid.GetCellObject(0, 0), nullptr);
}

// Text, data and image mark the cell and the grid modified and drop the
// sort mark of their column; colours and formats mark nothing.
TEST_F(CGridCtrlStructureTest, WhatMarksACellModified) {
    struct Case {
        const char* what;
        std::function<void(CGridCtrl&)> change;
        bool marks;
    };
    const Case cases[] = {
        {"text", [](CGridCtrl& g) { g.SetTextAt(2, 2, "12,5"); }, true},
        {"data", [](CGridCtrl& g) { g.SetDataAt(2, 2, 9); }, true},
        {"image", [](CGridCtrl& g) { g.SetImageAt(2, 2, 0); }, true},
        {"formatted text", [](CGridCtrl& g) { g.FormatTextAt(2, 2, "%.2f", 0.5); }, true},
        {"background", [](CGridCtrl& g) { g.SetBackColourAt(2, 2, RGB(1, 1, 1)); }, false},
        {"text colour", [](CGridCtrl& g) { g.SetTextColourAt(2, 2, RGB(1, 1, 1)); }, false},
        {"format", [](CGridCtrl& g) { g.SetFormatAt(2, 2, DT_RIGHT); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTestGrid grid(4, 4, 1, 1);
        grid.SetModifiedAt(FALSE);
        grid.MarkSortColumn(2);
        c.change(grid);
        EXPECT_EQ(grid.IsModifiedAt(2, 2) != FALSE, c.marks);
        EXPECT_EQ(grid.IsModifiedAt() != FALSE, c.marks);
        EXPECT_EQ(grid.GetSortColumn(), c.marks ? -1 : 2);
    }
    // A change in another column leaves the sort mark.
    CTestGrid grid(4, 4, 1, 1);
    grid.MarkSortColumn(2);
    grid.SetTextAt(2, 3, "x");
    EXPECT_EQ(grid.GetSortColumn(), 2);
    EXPECT_EQ(grid.GetTextAt(2, 2), "");
    CTestGrid formatted(2, 2);
    formatted.FormatTextAt(1, 1, "%.2f", 0.5);
    EXPECT_EQ(formatted.GetTextAt(1, 1), "0.50");
}

// Clearing the grid's modified flag clears every cell's; clearing one cell
// leaves the others and the grid's flag.
TEST_F(CGridCtrlStructureTest, ClearingTheGridsModifiedFlagClearsEveryCell) {
    CTestGrid grid(3, 3);
    grid.SetTextAt(0, 0, "a");
    grid.SetTextAt(1, 1, "b");
    grid.SetTextAt(2, 2, "c");
    grid.SetModifiedAt(FALSE, 0, 0);
    EXPECT_FALSE(grid.IsModifiedAt(0, 0));
    EXPECT_TRUE(grid.IsModifiedAt(1, 1));
    EXPECT_TRUE(grid.IsModifiedAt());
    grid.SetModifiedAt(FALSE, -1, -1);
    EXPECT_FALSE(grid.IsModifiedAt());
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) EXPECT_FALSE(grid.IsModifiedAt(row, column));
    // Clearing one cell leaves the grid's flag as it is.
    grid.SetTextAt(1, 1, "b");
    grid.SetModifiedAt(FALSE, 1, 1);
    EXPECT_TRUE(grid.IsModifiedAt());
}

// The cell class: the same class changes nothing; another keeps text,
// colours, format and state (the selection included); classes that are no
// cells are refused.
TEST_F(CGridCtrlStructureTest, ReplacingTheCellClassKeepsWhatTheCellHolds) {
    GridWindow w(4, 4, 1, 1);
    CGridCtrl& grid = w.grid;
    grid.SetTextAt(2, 2, "Bewehrung");
    grid.SetTextColourAt(2, 2, RGB(0, 0, 255));
    grid.SetBackColourAt(2, 2, RGB(255, 255, 0));
    grid.SetFormatAt(2, 2, DT_RIGHT);
    grid.SelectBlock(2, 2, 2, 2);
    CGridCellBase* before = grid.GetCellObject(2, 2);
    EXPECT_TRUE(grid.ReplaceCellClass(2, 2, RUNTIME_CLASS(CGridCell)));
    EXPECT_EQ(grid.GetCellObject(2, 2), before);

    EXPECT_TRUE(grid.ReplaceCellClass(2, 2, RUNTIME_CLASS(CMarkedCell)));
    CGridCellBase* after = grid.GetCellObject(2, 2);
    ASSERT_NE(after, before);
    EXPECT_TRUE(grid.IsCellOfClass(2, 2, "CMarkedCell"));
    EXPECT_EQ(grid.GetTextAt(2, 2), "Bewehrung");
    EXPECT_EQ(grid.GetTextColourAt(2, 2), RGB(0, 0, 255));
    EXPECT_EQ(grid.GetBackColourAt(2, 2), RGB(255, 255, 0));
    EXPECT_EQ(grid.GetFormatAt(2, 2), static_cast<UINT>(DT_RIGHT));
    EXPECT_TRUE(grid.IsSelectedAt(2, 2));
    EXPECT_EQ(after->GetGrid(), &grid);

    EXPECT_FALSE(grid.ReplaceCellClass(2, 2, RUNTIME_CLASS(CNoCell)));
    EXPECT_FALSE(grid.ReplaceCellClass(9, 9, RUNTIME_CLASS(CMarkedCell)));
    EXPECT_FALSE(grid.SetCellClass(RUNTIME_CLASS(CNoCell)));
    EXPECT_TRUE(grid.SetCellClass(RUNTIME_CLASS(CMarkedCell)));
    grid.InsertRowAt("neu");
    EXPECT_TRUE(grid.IsCellOfClass(4, 3, "CMarkedCell"));

    // An empty slot gets a cell that belongs to the grid (and draws).
    CGridCellBase* gone = grid.GetCellObject(1, 1);
    grid.PutCellObject(1, 1, nullptr);
    delete gone;
    EXPECT_TRUE(grid.ReplaceCellClass(1, 1, RUNTIME_CLASS(CGridCell)));
    ASSERT_NE(grid.GetCellObject(1, 1), nullptr);
    EXPECT_EQ(grid.GetCellObject(1, 1)->GetGrid(), &grid);
}

// A state with bit 0x02 adds the cell to the selection; without it the
// cell leaves the selection.
TEST_F(CGridCtrlStructureTest, TheSelectedBitKeepsTheSelectionInStep) {
    CTestGrid grid(4, 4, 1, 1);
    grid.SetStateAt(2, 3, grid::kStateSelected | grid::kStateModified);
    EXPECT_TRUE(grid.IsSelectedAt(2, 3));
    EXPECT_EQ(grid.GetSelectedCount(), 1);
    EXPECT_EQ(grid.GetSelectionBlock(), CCellBlock(2, 3, 2, 3));
    grid.SetStateAt(2, 3, grid::kStateModified);
    EXPECT_FALSE(grid.IsSelectedAt(2, 3));
    EXPECT_EQ(grid.GetSelectedCount(), 0);
    EXPECT_FALSE(grid.SetStateAt(7, 7, grid::kStateSelected));
    EXPECT_EQ(grid.GetSelectedCount(), 0);
}

// A larger font through WM_SETFONT gives the default cells larger default
// sizes; rows and columns keep their sizes until they are set again.
// WM_GETFONT answers the ordinary default cell's font.
TEST_F(CGridCtrlStructureTest, ALargerFontChangesDefaultSizesNotExistingOnes) {
    GridWindow w(3, 3, 1, 1);
    const CGridDefaultCell* def = w.grid.GetDefaultCell(FALSE, FALSE);
    const int width = def->GetDefaultWidth(), height = def->GetDefaultHeight();
    const int rowHeight = w.grid.GetRowHeight(1), columnWidth = w.grid.GetColumnWidth(1);
    EXPECT_EQ(rowHeight, height);
    CFont big;
    big.CreatePointFont(160, "Tahoma");
    w.grid.SetFont(&big);
    for (BOOL fixedRow : {FALSE, TRUE})
        for (BOOL fixedColumn : {FALSE, TRUE}) {
            const CGridDefaultCell* d = w.grid.GetDefaultCell(fixedRow, fixedColumn);
            EXPECT_GT(d->GetDefaultWidth(), width);
            EXPECT_GT(d->GetDefaultHeight(), height);
        }
    EXPECT_EQ(w.grid.GetRowHeight(1), rowHeight);
    EXPECT_EQ(w.grid.GetColumnWidth(1), columnWidth);
    CFont* answered = w.grid.GetFont();
    ASSERT_NE(answered, nullptr);
    LOGFONT a, b;
    answered->GetLogFont(&a);
    big.GetLogFont(&b);
    EXPECT_EQ(a.lfHeight, b.lfHeight);
    EXPECT_EQ(answered, def->GetFontObject());
    w.grid.InsertRowAt("");
    EXPECT_EQ(w.grid.GetRowHeight(3), w.grid.GetDefaultCell(TRUE, FALSE)->GetDefaultHeight());
}

// The default cells follow the system colours: the body the window colour,
// the headers and the background around the cells the button face.
TEST_F(CGridCtrlStructureTest, DefaultCellsFollowTheSystemColours) {
    GridWindow w(3, 3, 1, 1);
    w.grid.GetDefaultCell(FALSE, TRUE)->SetBackColour(RGB(10, 20, 30));  // chosen by the program: stays
    const int indices[] = {COLOR_WINDOW, COLOR_3DFACE, COLOR_WINDOWTEXT};
    const COLORREF colours[] = {RGB(250, 250, 230), RGB(200, 210, 220), RGB(0, 0, 128)};
    ASSERT_TRUE(SetSysColors(3, indices, colours));
    EXPECT_EQ(w.grid.GetDefaultCell(FALSE, FALSE)->GetBackColour(), colours[0]);
    EXPECT_EQ(w.grid.GetDefaultCell(TRUE, FALSE)->GetBackColour(), colours[1]);
    EXPECT_EQ(w.grid.GetDefaultCell(TRUE, TRUE)->GetBackColour(), colours[1]);
    EXPECT_EQ(w.grid.GetDefaultCell(FALSE, TRUE)->GetBackColour(), RGB(10, 20, 30));
    EXPECT_EQ(w.grid.GetDefaultCell(FALSE, FALSE)->GetTextColour(), colours[2]);
    EXPECT_EQ(w.grid.GetBackgroundColour(), colours[1]);
}

// The edit menu over the grid: what cannot be done is grey when it shows
// (copy and cut without a selection, paste without text on the clipboard),
// and choosing "select all" selects the body and tells the parent before
// and after. The hooks do nothing by default.
TEST_F(CGridCtrlStructureTest, SelectAllFromTheEditMenu) {
    GridWindow w(4, 3, 1, 1);
    w.grid.MoveFocusTo(2, 2);
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_EDIT_CUT, "&Ausschneiden");
    menu.AppendMenu(MF_STRING, ID_EDIT_COPY, "&Kopieren");
    menu.AppendMenu(MF_STRING, ID_EDIT_PASTE, "&Einfügen");
    menu.AppendMenu(MF_STRING, ID_EDIT_SELECT_ALL, "Alles &auswählen");
    win::test::ScriptMenuChoice("Alles &auswählen");
    ASSERT_TRUE(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 20, 20, &w.grid));
    win::PumpMessages();
    ASSERT_EQ(win::test::MenuLog().size(), 1u);
    const auto& items = win::test::MenuLog()[0].items;
    for (int i : {0, 1, 2}) EXPECT_TRUE(items[static_cast<std::size_t>(i)].flags & MF_GRAYED) << i;
    EXPECT_FALSE(items[3].flags & MF_GRAYED);
    EXPECT_EQ(w.grid.GetSelectionBlock(), CCellBlock(1, 1, 3, 2));
    const std::vector<Notification> expected = {{grid::kSelectionChanging, -1, -1}, {grid::kSelectionChanged, 2, 2}};
    EXPECT_EQ(w.parent.notifications, expected);

    // With cells selected copy and cut can be chosen; with selection off,
    // "select all" cannot.
    w.grid.EnableSelection(FALSE);
    win::test::ScriptMenuDismiss();
    menu.TrackPopupMenu(TPM_LEFTALIGN, 20, 20, &w.grid);
    const auto& again = win::test::MenuLog()[1].items;
    EXPECT_FALSE(again[0].flags & MF_GRAYED);
    EXPECT_FALSE(again[1].flags & MF_GRAYED);
    EXPECT_TRUE(again[3].flags & MF_GRAYED);

    EXPECT_STREQ(w.grid.GetCellToolTip(1, 1), "");
    EXPECT_TRUE(w.grid.OnTabOut(1, 1, FALSE));
    // A cell's own notification goes the same way.
    EXPECT_EQ(w.grid.GetCellObject(1, 1)->NotifyParent(1, 1, NM_CLICK), 0);
    EXPECT_EQ(w.parent.notifications.back(), (Notification{static_cast<int>(NM_CLICK), 1, 1}));
}

// A dialog template places the grid as a control of its class; the dialog
// attaches its grid object to it, as the module pages do.
TEST_F(CGridCtrlStructureTest, ADialogTemplatePlacesTheGridAsItsControl) {
    class CPage : public CDialog {
    public:
        CTestGrid grid{5, 4, 1, 1};
        BOOL OnInitDialog() override {
            CDialog::OnInitDialog();
            return grid.SubclassDlgItem(1001, this);
        }
    };
    win::DialogBuilder("Lastfälle", 200, 120)
        .Style(WS_CHILD | WS_VISIBLE | DS_CONTROL)
        .Controls({win::Control("", 1001, "MFCGridCtrl", WS_TABSTOP | WS_BORDER, 5, 5, 190, 110)})
        .Register(4711, nullptr);
    CPage page;
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 500, 400), "", WS_VISIBLE));
    ASSERT_TRUE(page.Create(4711, &host));
    ASSERT_NE(page.grid.m_hWnd, nullptr);
    char name[32] = {};
    GetClassName(page.grid.m_hWnd, name, sizeof name);
    EXPECT_STREQ(name, "MFCGridCtrl");
    EXPECT_EQ(CWnd::FromHandlePermanent(page.grid.m_hWnd), &page.grid);
    EXPECT_EQ(page.grid.TitleTipParent(), &page.grid);  // linked when it was subclassed
    EXPECT_TRUE(page.grid.IsKindOf(RUNTIME_CLASS(CGridCtrl)));
    page.grid.SetTextAt(1, 1, "4,5");
    page.grid.UpdateWindow();
    EXPECT_NE(win::WindowPicture(host.m_hWnd).Dump().find("\"4,5\""), std::string::npos);
}

// The grid can be made from its run-time class, empty, and gets a window
// with every row and column of the default size.
TEST_F(CGridCtrlStructureTest, DynamicCreationMakesAnEmptyGrid) {
    CObject* made = RUNTIME_CLASS(CGridCtrl)->CreateObject();
    auto* grid = dynamic_cast<CGridCtrl*>(made);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetRowCount(), 0);
    EXPECT_EQ(grid->GetColumnCount(), 0);
    grid->SetRows(3);
    grid->SetColumns(2);
    grid->SetColumnWidth(0, 5);
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 300, 200), "", WS_VISIBLE));
    ASSERT_TRUE(grid->Create(CRect(0, 0, 200, 100), &host, 7));
    EXPECT_EQ(grid->GetColumnWidth(0), grid->GetDefaultCell(FALSE, FALSE)->GetDefaultWidth());
    EXPECT_EQ(grid->GetRowHeight(2), grid->GetDefaultCell(FALSE, FALSE)->GetDefaultHeight());
    delete grid;
    EXPECT_EQ(host.GetChildren().size(), 0u);
}

// When OLE cannot be started the user is told, and the grid works on.
TEST_F(CGridCtrlStructureTest, AFailedOleStartIsReportedAndTheGridWorksOn) {
    win::test::ResetOle();
    win::test::FailNextOleStart();
    CTestGrid grid(2, 2);
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text,
              "OLE initialization failed. Make sure that the OLE libraries are the correct version");
    EXPECT_TRUE(grid.SetTextAt(1, 1, "x"));
    CTestGrid second(1, 1);  // OLE runs now: no second message
    EXPECT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_TRUE(win::OleStarted());
}

// A cell's attributes in one record: the fields the mask names are set (and
// the cell marked modified) or read; without record or cell nothing is.
// Texts formatted from the library's string table; fonts of empty
// positions come from their family.
TEST_F(CGridCtrlStructureTest, CellAttributesInOneRecord) {
    CTestGrid grid(3, 3, 1, 1);
    grid.SetModifiedAt(FALSE);
    GridItemInfo in;
    in.row = 2;
    in.column = 1;
    in.mask = grid::kItemText | grid::kItemState | grid::kItemBackColour | grid::kItemMargin;
    in.text = "Stütze";
    in.state = grid::kStateSelected | grid::kStateReadOnly;
    in.backColour = RGB(1, 2, 3);
    in.textColour = RGB(9, 9, 9);  // not in the mask
    in.margin = 6;
    EXPECT_TRUE(grid.SetCellInfo(&in));
    EXPECT_TRUE(grid.IsModifiedAt());
    EXPECT_FALSE(grid.IsModifiedAt(2, 1));  // the record's state is the whole state
    EXPECT_TRUE(grid.IsSelectedAt(2, 1));
    EXPECT_FALSE(grid.CanEditCell(2, 1));
    EXPECT_TRUE(grid.CanEditCell(2, 2));
    EXPECT_EQ(grid.GetTextColourAt(2, 1), CLR_DEFAULT);
    GridItemInfo out;
    out.row = 2;
    out.column = 1;
    out.mask = 0x1FF;
    ASSERT_TRUE(grid.GetCellInfo(&out));
    EXPECT_EQ(out.text, "Stütze");
    EXPECT_EQ(out.state & grid::kStateReadOnly, grid::kStateReadOnly);
    EXPECT_EQ(out.backColour, RGB(1, 2, 3));
    EXPECT_EQ(out.margin, 6u);
    EXPECT_EQ(out.format, grid.GetFormatAt(2, 1));
    EXPECT_STREQ(out.font.lfFaceName, "Tahoma");  // the family's font
    in.mask = grid::kItemText;
    in.text = "Wand";
    EXPECT_TRUE(grid.SetCellInfo(&in));
    EXPECT_TRUE(grid.IsModifiedAt(2, 1));
    EXPECT_EQ(grid.GetTextAt(2, 1), "Wand");
    EXPECT_FALSE(grid.SetCellInfo(nullptr));
    in.row = 5;
    EXPECT_FALSE(grid.SetCellInfo(&in));
    out.row = 5;
    EXPECT_FALSE(grid.GetCellInfo(&out));

    RegisterResourceString(31001, "Lastfall %d: %s");
    EXPECT_TRUE(grid.FormatTextResAt(1, 1, 31001, 3, "Wind"));
    EXPECT_EQ(grid.GetTextAt(1, 1), "Lastfall 3: Wind");
    EXPECT_TRUE(grid.FormatTextResAt(1, 2, 31999));  // no such string: empty
    EXPECT_EQ(grid.GetTextAt(1, 2), "");
    EXPECT_FALSE(grid.FormatTextAt(7, 7, "%d", 1));
    EXPECT_EQ(grid.GetTextAt(7, 7), "");
    EXPECT_EQ(grid.GetStateAt(7, 7), 0u);
    EXPECT_EQ(grid.GetImageAt(7, 7), -1);
    const LOGFONT* family = grid.GetFontAt(0, 5);  // no such cell: the fixed row's font
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family, grid.GetDefaultCell(TRUE, FALSE)->GetFont());
}
