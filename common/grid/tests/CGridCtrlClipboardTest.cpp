// The grid's text exchange: copying the selection, pasting text (a case
// table), a parent that refuses, the clipboard after the grid, drag and
// drop between two grids, and text files.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "GridTestSupport.h"
#include "TempDir.h"
#include "win/Clipboard.h"
#include "win/Input.h"
#include "win/msgbox.h"

using gridtest::CRecordingParent;
using gridtest::CTestGrid;
using gridtest::GridTest;
using gridtest::GridWindow;

namespace {

// The whole CF_TEXT block on the clipboard, zero bytes included.
std::string ClipboardBlock() {
    // Another window holding the clipboard open makes this fail. The marker keeps that apart from
    // an empty result, which means there is no CF_TEXT on the clipboard.
    if (!::OpenClipboard(nullptr)) return "(busy)";
    std::string bytes;
    if (const HGLOBAL block = ::GetClipboardData(CF_TEXT)) {
        const char* data = static_cast<const char*>(::GlobalLock(block));
        // The length comes from the block and not from the first zero byte, so the expected
        // strings have to spell out the closing zero and give their length.
        bytes.assign(data, ::GlobalSize(block));
        ::GlobalUnlock(block);
    }
    ::CloseClipboard();
    return bytes;
}

// Row r, column c holds "r.c".
void Number(CGridCtrl& grid) {
    // Fixed cells are numbered too. A cell that still reads "5.4" after an operation is thereby
    // shown to be untouched.
    for (int row = 0; row < grid.GetRowCount(); ++row)
        for (int column = 0; column < grid.GetColumnCount(); ++column)
            grid.SetTextAt(row, column, (std::to_string(row) + "." + std::to_string(column)).c_str());
}

// Unlike SelectBlock this can select scattered cells. The flag is added to the state each cell
// already has, so its other state bits survive.
void Select(CGridCtrl& grid, std::initializer_list<std::pair<int, int>> cells) {
    grid.ClearSelection();
    for (auto [row, column] : cells)
        grid.SetStateAt(row, column, grid.GetStateAt(row, column) | grid::kStateSelected);
}

// A parent that answers -1 to the code it is given.
class CRefusingParent : public CRecordingParent {
public:
    // A notification code such as grid::kBeginEdit. The tests set it back to 0 to have the parent
    // accept everything again.
    int refused = 0;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        // The base class has to run first: it records the notification, and back() below then
        // reads the code of this very call. TRUE is returned for a refusal as well, because the
        // answer travels in *result.
        CRecordingParent::OnNotify(wParam, lParam, result);
        if (notifications.back().code == refused) *result = -1;
        return TRUE;
    }
};

using ClipboardTest = GridTest;

}  // namespace

TEST_F(ClipboardTest, CopyingGivesTheSelectionsBlockAsTabbedText) {
    GridWindow w(4, 5, 1, 1);
    w.grid.SetTextAt(1, 1, "a");
    w.grid.SetTextAt(1, 3, "c");
    w.grid.SetTextAt(2, 2, "b");
    w.grid.SetTextAt(1, 2, "not selected");
    Select(w.grid, {{1, 1}, {1, 3}, {2, 2}});
    w.grid.OnEditCopy();
    // The copied block spans rows 1 to 2 and columns 1 to 3, the smallest one around the three
    // selected cells. Cell (1, 2) lies inside it without being selected, so it gives an empty
    // field in spite of its text. Tabs and the newline stand only between fields and rows: "a",
    // "", "c", newline, "", "b", "", then the zero, 9 bytes.
    EXPECT_EQ(ClipboardBlock(), std::string("a\t\tc\n\tb\t\0", 9));
    // a hidden column goes with its separator
    w.grid.SetColumnWidth(2, 0);
    w.grid.OnEditCopy();
    // With column 2 hidden the "b" is gone, and row 2 is left with the single tab between columns
    // 1 and 3.
    EXPECT_EQ(ClipboardBlock(), std::string("a\tc\n\t\0", 6));
    // a hidden row as well
    w.grid.SetColumnWidth(2, 30);
    w.grid.SetRowHeight(1, 0);
    w.grid.OnEditCopy();
    // Column 2 is visible again and row 1 is not, so only row 2 is copied, without a line break
    // before it.
    EXPECT_EQ(ClipboardBlock(), std::string("\tb\t\0", 4));
    // no selection: the clipboard keeps what it has
    w.grid.ClearSelection();
    // A null data source means there is nothing to copy. OnEditCopy must then leave the clipboard
    // alone, which is why the same 4 bytes are expected again below.
    EXPECT_EQ(w.grid.CreateSelectionData(), nullptr);
    w.grid.OnEditCopy();
    EXPECT_EQ(ClipboardBlock(), std::string("\tb\t\0", 4));
}

TEST_F(ClipboardTest, PastingFillsCellsFromTheStart) {
    struct Case {
        const char* name;
        std::string text;
        // The row given height 0 before the paste, or -1 for none.
        int hiddenRow;
        std::vector<std::tuple<int, int, std::string>> expected;
        // The selection expected after the paste, as first row, first column, last row, last
        // column. It covers what was filled, including a hidden row in between.
        CCellBlock selected;
    };
    // Each paste starts at (5, 2) in a grid whose last cell is (8, 5). Text that does not fit is
    // dropped and does not wrap: "a" to "d" fill columns 2 to 5, and "e" goes nowhere. An empty
    // field before a tab does clear its cell, so "6.2" becomes "", while the closing tab in "p\t"
    // leaves "5.3" as it is.
    const Case cases[] = {
        {"two lines", "1\t2\n3\t4", -1, {{5, 2, "1"}, {5, 3, "2"}, {6, 2, "3"}, {6, 3, "4"}, {5, 4, "5.4"}}, {5, 2, 6, 3}},
        {"a hidden row is passed over", "1\n3", 6, {{5, 2, "1"}, {6, 2, "6.2"}, {7, 2, "3"}}, {5, 2, 7, 2}},
        {"beyond the last column", "a\tb\tc\td\te", -1, {{5, 2, "a"}, {5, 5, "d"}, {5, 1, "5.1"}}, {5, 2, 5, 5}},
        {"a decimal comma stays in its cell", "2,5\t7", -1, {{5, 2, "2,5"}, {5, 3, "7"}, {5, 4, "5.4"}}, {5, 2, 5, 3}},
        {"fields are trimmed", " x \r\n\ty ", -1, {{5, 2, "x"}, {6, 2, ""}, {6, 3, "y"}}, {5, 2, 6, 3}},
        {"a closing tab gives no empty field", "p\t", -1, {{5, 2, "p"}, {5, 3, "5.3"}}, {5, 2, 5, 2}},
        {"beyond the last row", "a\nb\nc\nd\ne", -1, {{8, 2, "d"}, {5, 2, "a"}}, {5, 2, 8, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridWindow w(9, 6, 1, 1);
        Number(w.grid);
        // Hidden only after the numbering, so the row still holds "6.2" to show that the paste
        // went past it.
        if (c.hiddenRow >= 0) w.grid.SetRowHeight(c.hiddenRow, 0);
        w.grid.MoveFocusTo(5, 2);
        ASSERT_TRUE(win::SetClipboardText(nullptr, c.text));
        w.grid.OnEditPaste();
        for (const auto& [row, column, text] : c.expected) EXPECT_EQ(w.grid.GetTextAt(row, column), text) << row << "," << column;
        EXPECT_EQ(w.grid.GetSelectionBlock(), c.selected);
    }
}

TEST_F(ClipboardTest, PasteStartsAtTheSelectionAndNeedsAnEditableCell) {
    GridWindow w(5, 5, 1, 1);
    Number(w.grid);
    ASSERT_TRUE(win::SetClipboardText(nullptr, "new"));
    // The selection and the focus are put in different places on purpose, so that the cell which
    // receives "new" tells which of them decides.
    w.grid.SelectBlock(2, 3, 3, 4);
    w.grid.MoveFocusTo(1, 1);
    w.grid.OnEditPaste();  // the selection's top left wins over the focus
    EXPECT_EQ(w.grid.GetTextAt(2, 3), "new");
    EXPECT_EQ(w.grid.GetTextAt(1, 1), "1.1");
    w.grid.ClearSelection();
    w.grid.SetStateAt(4, 4, grid::kStateReadOnly);
    w.grid.MoveFocusTo(4, 4);
    w.grid.OnEditPaste();  // a read-only start takes nothing
    EXPECT_EQ(w.grid.GetTextAt(4, 4), "4.4");
    // A grid that is not editable refuses both paste and cut, even though cell (3, 3) itself is
    // not read-only.
    w.grid.SetEditable(FALSE);
    w.grid.MoveFocusTo(3, 3);
    w.grid.OnEditPaste();
    w.grid.OnEditCut();
    EXPECT_EQ(w.grid.GetTextAt(3, 3), "3.3");
    COleDataObject empty;
    // Editing is switched back on so that the refusals below come from the missing text and, for
    // (9, 9), also from a cell outside the 5 by 5 grid.
    w.grid.SetEditable(TRUE);
    EXPECT_FALSE(w.grid.PasteText(3, 3, &empty, TRUE));  // no text offered
    EXPECT_FALSE(w.grid.PasteText(9, 9, &empty, TRUE));
}

TEST_F(ClipboardTest, AParentRefusingTheEditKeepsEveryText) {
    CRefusingParent parent;
    parent.refused = grid::kBeginEdit;
    parent.CreateWnd(nullptr, 0, CRect(0, 0, 400, 300), "", WS_VISIBLE);
    CTestGrid grid(4, 4, 1, 1);
    grid.Create(CRect(0, 0, 300, 200), &parent, 100, WS_CHILD | WS_VISIBLE);
    Number(grid);
    // Clears the modified marks so that the check further down sees only what the refused
    // operations do.
    grid.SetModifiedAt(FALSE);
    grid.SelectBlock(1, 1, 2, 2);
    ASSERT_TRUE(win::SetClipboardText(nullptr, "x\ty"));
    grid.OnEditPaste();
    // The block is selected again before each operation, since a paste or a cut may change the
    // selection and the next step would then work on other cells.
    grid.SelectBlock(1, 1, 2, 2);
    grid.OnEditCut();
    grid.SelectBlock(1, 1, 2, 2);
    grid.ClearSelectedText();  // what Delete does
    for (int row = 1; row <= 2; ++row)
        for (int column = 1; column <= 2; ++column)
            EXPECT_EQ(grid.GetTextAt(row, column), std::to_string(row) + "." + std::to_string(column));
    EXPECT_FALSE(grid.IsModifiedAt(1, 1));
    std::string copied;
    ASSERT_TRUE(win::GetClipboardText(copied));
    // The cut replaced "x\ty" on the clipboard before it was refused. The refusal stops the
    // emptying of the cells, not the copying.
    EXPECT_EQ(copied, "1.1\t1.2\n2.1\t2.2");  // the cut still copied
    // refusing the end of the edit puts the old text back
    parent.refused = grid::kEndEdit;
    // The start of the edit is accepted this time, and only its end is refused.
    grid.SetTextByUser(1, 1, "z");
    EXPECT_EQ(grid.GetTextAt(1, 1), "1.1");
    parent.refused = 0;
    grid.SetTextByUser(1, 1, "z");
    EXPECT_EQ(grid.GetTextAt(1, 1), "z");
    EXPECT_TRUE(grid.IsModifiedAt(1, 1));
    grid.DestroyWindow();
}

TEST_F(ClipboardTest, CopiedTextOutlivesTheGrid) {
    {
        // The inner scope destroys the grid and its window before the clipboard is read. Text that
        // was still to be supplied by the grid on request would be lost by then.
        GridWindow w(3, 3, 1, 1);
        w.grid.SetTextAt(1, 1, "kept");
        w.grid.SelectBlock(1, 1, 1, 1);
        w.grid.OnEditCopy();
    }
    std::string text;
    ASSERT_TRUE(win::GetClipboardText(text));
    EXPECT_EQ(text, "kept");
}

TEST_F(ClipboardTest, CutEmptiesTheCopiedCells) {
    GridWindow w(3, 3, 1, 1);
    Number(w.grid);
    w.grid.SelectBlock(1, 1, 2, 1);
    w.grid.OnEditCut();
    EXPECT_EQ(w.grid.GetTextAt(1, 1), "");
    EXPECT_EQ(w.grid.GetTextAt(2, 1), "");
    EXPECT_EQ(w.grid.GetTextAt(1, 2), "1.2");
    std::string text;
    ASSERT_TRUE(win::GetClipboardText(text));
    // A block one column wide has no tabs, and no newline follows the last row.
    EXPECT_EQ(text, "1.1\n2.1");
}

// --- drag and drop ---------------------------------------------------------------------------------

namespace {

// Two grids side by side in one parent, drag and drop on in both.
struct TwoGrids {
    // Declared before the grids, so it is destroyed after them. Both grids report to it, which
    // puts their notifications in one list.
    CRecordingParent parent;
    CTestGrid source{4, 4, 1, 1};
    CTestGrid target{4, 4, 1, 1};
    TwoGrids() {
        parent.CreateWnd(nullptr, 0, CRect(0, 0, 700, 300), "", WS_VISIBLE);
        source.Create(CRect(0, 0, 300, 200), &parent, 100, WS_CHILD | WS_VISIBLE);
        target.Create(CRect(350, 0, 650, 200), &parent, 101, WS_CHILD | WS_VISIBLE);
        for (CTestGrid* g : {&source, &target}) {
            // Over() works its points out from these sizes, so the two must be changed together.
            for (int row = 0; row < 4; ++row) g->SetRowHeight(row, 20);
            for (int column = 0; column < 4; ++column) g->SetColumnWidth(column, 50);
            // Must follow Create, because the drop target is registered for the window handle.
            g->EnableDragAndDrop(TRUE);
            EXPECT_NE(win::DropTargetOf(g->m_hWnd), nullptr);
        }
        source.SetTextAt(1, 1, "x");
        source.SetTextAt(1, 2, "2,5");
        source.SelectBlock(1, 1, 1, 2);
    }
    // The middle of a cell of the target.
    POINT Over(int row, int column) { return {column * 50 + 25, row * 20 + 10}; }
};

using Step = win::test::DragStep;

}  // namespace

TEST_F(ClipboardTest, DragAndDropMovesOrCopiesBetweenGrids) {
    struct Case {
        const char* name;
        DWORD keys;
        bool readOnlyTarget;
        // Whether the source cells are emptied. A copy arrives without this, and a refused drop
        // does neither.
        bool moved;
        bool arrived;
    };
    const Case cases[] = {
        {"move", 0, false, true, true},
        {"copy with Ctrl", MK_CONTROL, false, false, true},
        {"refused by a read-only cell", 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoGrids g;
        if (c.readOnlyTarget) g.target.SetStateAt(2, 2, grid::kStateReadOnly);
        // The script has to be in place before OnBeginDrag, which runs the whole drag. It passes
        // over (3, 1) first, so text or a highlight left behind on the way would be noticed.
        win::test::ScriptDrag({{Step::Over, g.target.m_hWnd, g.Over(3, 1), c.keys},
                               {Step::Over, g.target.m_hWnd, g.Over(2, 2), c.keys},
                               {Step::Drop, nullptr, {}, 0}});
        g.source.OnBeginDrag();
        EXPECT_EQ(g.target.GetTextAt(2, 2), c.arrived ? "x" : "");
        EXPECT_EQ(g.target.GetTextAt(2, 3), c.arrived ? "2,5" : "");  // one cell, decimal comma and all
        EXPECT_EQ(g.target.GetTextAt(3, 1), "");                       // passed over on the way
        EXPECT_EQ(g.source.GetTextAt(1, 1), c.moved ? "" : "x");
        EXPECT_EQ(g.source.GetTextAt(1, 2), c.moved ? "" : "2,5");
        // The highlight must be gone after a refused drop as well as after a completed one.
        for (int row = 1; row < 4; ++row)
            for (int column = 1; column < 4; ++column)
                EXPECT_FALSE(g.target.GetStateAt(row, column) & grid::kStateDropHighlighted);
        ASSERT_FALSE(g.parent.notifications.empty());
        const gridtest::Notification begin{grid::kBeginDrag, 1, 1};
        EXPECT_NE(std::find(g.parent.notifications.begin(), g.parent.notifications.end(), begin),
                  g.parent.notifications.end());
    }
}

TEST_F(ClipboardTest, TheDragOverCellIsHighlighted) {
    TwoGrids g;
    // Declared before the data object attached to it, so the source is still alive when the object
    // is destroyed.
    std::unique_ptr<COleDataSource> data(win::NewTextSource("t"));
    COleDataObject object;
    object.Attach(data.get());
    EXPECT_EQ(g.target.OnDragEnter(&object, 0, g.Over(1, 1)), DROPEFFECT_MOVE);
    EXPECT_TRUE(g.target.GetStateAt(1, 1) & grid::kStateDropHighlighted);
    // Moving on to another cell has to take the highlight off the previous one. The effect is
    // worked out anew from the keys, so Ctrl turns the move into a copy in the middle of the drag.
    EXPECT_EQ(g.target.OnDragOver(&object, MK_CONTROL, g.Over(2, 1)), DROPEFFECT_COPY);
    EXPECT_FALSE(g.target.GetStateAt(1, 1) & grid::kStateDropHighlighted);
    EXPECT_TRUE(g.target.GetStateAt(2, 1) & grid::kStateDropHighlighted);
    EXPECT_EQ(g.target.GetDragOverCell(), CCellID(2, 1));
    // Point (5, 5) lies in cell (0, 0), which is 50 wide and 20 high. No drop is possible there,
    // and the old highlight goes too.
    EXPECT_EQ(g.target.OnDragOver(&object, 0, CPoint(5, 5)), DROPEFFECT_NONE);  // over the fixed cells
    EXPECT_FALSE(g.target.GetStateAt(2, 1) & grid::kStateDropHighlighted);
    COleDataObject none;
    EXPECT_EQ(g.target.OnDragEnter(&none, 0, g.Over(1, 1)), DROPEFFECT_NONE);
    // the drop target hands the scroll question on with the keys
    EXPECT_EQ(win::DropTargetOf(g.target.m_hWnd)->OnDragScroll(&g.target, MK_CONTROL, CPoint(1, 1)), DROPEFFECT_COPY);
    // Asked about a window other than its own grid, the drop target answers that nothing can be
    // dropped.
    EXPECT_EQ(win::DropTargetOf(g.target.m_hWnd)->OnDragScroll(&g.source, 0, CPoint(1, 1)), DROPEFFECT_NONE);
}

TEST_F(ClipboardTest, DragAndDropOffStartsAndTakesNothing) {
    TwoGrids g;
    g.target.EnableDragAndDrop(FALSE);
    EXPECT_EQ(win::DropTargetOf(g.target.m_hWnd), nullptr);
    // The source still has dragging enabled, so this drag does start. It finds no drop target
    // under the cursor and ends without moving the text.
    win::test::ScriptDrag({{Step::Over, g.target.m_hWnd, g.Over(2, 2), 0}, {Step::Drop}});
    g.source.OnBeginDrag();
    EXPECT_EQ(g.target.GetTextAt(2, 2), "");
    EXPECT_EQ(g.source.GetTextAt(1, 1), "x");
    g.source.EnableDragAndDrop(FALSE);
    g.source.OnBeginDrag();
    EXPECT_EQ(win::test::DragResults().size(), 1u);  // the second drag never started
    // a plain window is no grid to register
    CGridDropTarget target;
    EXPECT_FALSE(target.RegisterGrid(&g.parent));
}

TEST_F(ClipboardTest, TheDragImageIsTheFocusCell) {
    GridWindow w(3, 3, 1, 1);
    w.grid.SetColumnWidth(1, 60);
    w.grid.SetRowHeight(1, 22);
    POINT hot{};
    EXPECT_EQ(w.grid.MakeDragImage(&hot), nullptr);  // no focus cell
    w.grid.MoveFocusTo(1, 1);
    // The caller owns the returned image list and has to delete it.
    std::unique_ptr<CImageList> image(w.grid.MakeDragImage(&hot));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetImageCount(), 1);
    EXPECT_EQ(hot.x, 59);  // right - left of the bounds, whose right is the last pixel
    // Worked out like x: a row 22 high gives 21.
    EXPECT_EQ(hot.y, 21);
}

// --- text files ----------------------------------------------------------------------------------

TEST_F(ClipboardTest, TextFilesAreWrittenAndReadBack) {
    kostra::testing::TempDir dir;
    GridWindow w(2, 2, 0, 0);
    w.grid.SetTextAt(0, 0, "a");
    w.grid.SetTextAt(0, 1, "b");
    w.grid.SetTextAt(1, 0, "c");
    w.grid.SetTextAt(1, 1, "d");
    const std::string saved = dir.file("grid.txt");
    ASSERT_TRUE(w.grid.SaveText(saved.c_str(), ';'));
    // The separator stands only between fields, while the line end follows the last row too.
    EXPECT_EQ(kostra::testing::ReadFileBytes(saved), "a;b\r\nc;d\r\n");

    // Loading replaces the size as well as the texts: the 2 by 2 grid becomes 3 rows by 2 columns.
    // The line end after "r2;y" adds no fourth row.
    const std::string loaded = dir.write("load.txt", "h1;h2\r\nr1;x\r\nr2;y\r\n");
    ASSERT_TRUE(w.grid.LoadText(loaded.c_str(), ';'));
    ASSERT_EQ(w.grid.GetColumnCount(), 2);
    ASSERT_EQ(w.grid.GetRowCount(), 3);
    const char* expected[3][2] = {{"h1", "h2"}, {"r1", "x"}, {"r2", "y"}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column) EXPECT_EQ(w.grid.GetTextAt(row, column), expected[row][column]);
    // The first line of the file is treated as a heading and centred.
    EXPECT_EQ(w.grid.GetFormatAt(0, 0), static_cast<UINT>(DT_CENTER | DT_VCENTER | DT_SINGLELINE));
    EXPECT_GT(w.grid.GetColumnWidth(0), 0);

    // a line longer than the reader's buffer is still one row
    const std::string longField(1500, 'w');
    // This file ends its lines with a bare "\n", which is accepted too. If the long line were
    // split, there would be more than 3 rows and "end" would not be in row 2.
    const std::string longFile = dir.write("long.txt", "h\n" + longField + "\nend\n");
    ASSERT_TRUE(w.grid.LoadText(longFile.c_str(), ';'));
    ASSERT_EQ(w.grid.GetRowCount(), 3);
    EXPECT_EQ(w.grid.GetTextAt(1, 0), longField);
    EXPECT_EQ(w.grid.GetTextAt(2, 0), "end");
}

TEST_F(ClipboardTest, FileErrorsAreReported) {
    kostra::testing::TempDir dir;
    GridWindow w(2, 2, 0, 0);
    struct Case {
        const char* name;
        bool save;
        std::string path;
        std::string message;
    };
    // A missing file and a missing folder both give the message that names the path. /dev/full can
    // be opened but fails on writing, so it reaches the general save message. A directory gives
    // the general load message.
    const Case cases[] = {
        {"unreadable", false, dir.file("missing.txt"), dir.file("missing.txt") + " wurde nicht gefunden."},
        {"unwritable", true, dir.file("no/folder.txt"), dir.file("no/folder.txt") + " wurde nicht gefunden."},
        {"disk full", true, "/dev/full", "Unable to save grid list"},
        {"not a file", false, dir.path(), "Unable to load grid data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is emptied for each case, so a size of 1 proves that this failure showed exactly
        // one message.
        win::test::ResetMessageBoxes();
        EXPECT_FALSE(c.save ? w.grid.SaveText(c.path.c_str(), ';') : w.grid.LoadText(c.path.c_str(), ';'));
        ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
        EXPECT_EQ(win::test::MessageBoxLog()[0].text, c.message);
    }
}

// With an editor open on the start cell, paste goes into the editor; the
// cell takes the text only when the edit ends.
TEST_F(ClipboardTest, PastingIntoAnOpenEditorPastesIntoTheEditor) {
    GridWindow w(3, 3, 1, 1);
    w.grid.SetTextAt(1, 1, "old");
    w.grid.SetTextAt(1, 2, "beside");
    // Typed keys go to the window with the focus, so the grid needs it before Type can open the
    // editor.
    w.grid.SetFocus();
    w.grid.MoveFocusTo(1, 1);
    win::PumpMessages();
    win::test::Type("a");
    CGridCellBase* cell = w.grid.GetCellObject(1, 1);
    ASSERT_TRUE(cell->IsEditing());
    CWnd* editor = cell->GetEditorWindow();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(win::SetClipboardText(nullptr, "2,5\tx"));
    w.grid.OnEditPaste();
    // The typed "a" replaced "old" in the editor, and the paste goes in after it. The tab stays
    // part of the text and is not taken as a step to the next cell, so "beside" is not overwritten
    // with "x".
    EXPECT_EQ(editor->GetWindowText(), "a2,5\tx");
    EXPECT_EQ(w.grid.GetTextAt(1, 1), "old");
    EXPECT_EQ(w.grid.GetTextAt(1, 2), "beside");  // nothing went into the cells
}
