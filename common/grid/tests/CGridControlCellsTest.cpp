// The control cells: the check box, the combo box with its in-place list,
// the push button and the radio button, used as a user would, and their
// paint, active and inactive, against a golden log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Golden.h"
#include "GridTestSupport.h"
#include "PictureFolder.h"
#include "grid/CGridCellButton.h"
#include "grid/CGridCellCheck.h"
#include "grid/CGridCellCombo.h"
#include "grid/CInPlaceList.h"
#include "grid/CQVIGridCellRadio.h"
#include "win/Input.h"
#include "win/Screen.h"

using gridtest::CentreOf;
using gridtest::CTestGrid;
using gridtest::EditorOf;
using gridtest::GridTest;
using gridtest::GridWindow;
using kostra::testing::MatchesGolden;
using kostra::testing::PicturePath;

namespace {

// 4 x 4 with one fixed row and column, rows of 22 and columns of 80 pixels;
// the cell (1, 1) of the given class, the focus on (2, 2).
struct ControlGrid : GridWindow {
    explicit ControlGrid(const CRuntimeClass* cellClass) : GridWindow(4, 4, 1, 1) {
        for (int row = 0; row < 4; ++row) grid.SetRowHeight(row, 22);
        for (int column = 0; column < 4; ++column) grid.SetColumnWidth(column, 80);
        grid.ReplaceCellClass(1, 1, cellClass);
        grid.SetFocus();
        grid.MoveFocusTo(2, 2);
        Paint();
        parent.Clear();
    }
    void Paint() {
        grid.Invalidate();
        grid.UpdateWindow();
        win::PumpMessages();
    }
    template <class T>
    T* Cell(int row = 1, int column = 1) {
        return dynamic_cast<T*>(grid.GetCellObject(row, column));
    }
    CRect Bounds(int row = 1, int column = 1) {
        CRect r;
        grid.GetCellBounds(row, column, &r);
        return r;
    }
    CInPlaceList* List(int row = 1, int column = 1) {
        auto* cell = Cell<CGridCellCombo>(row, column);
        return cell ? dynamic_cast<CInPlaceList*>(cell->GetListWindow()) : nullptr;
    }
    // Opens the combo cell's list with F2.
    CInPlaceList* OpenList() {
        grid.MoveFocusTo(1, 1);
        win::test::Key(VK_F2);
        return List();
    }
};

std::vector<std::string> Options(int count) {
    std::vector<std::string> options;
    for (int i = 0; i < count; ++i) options.push_back("Option " + std::to_string(i + 1));
    return options;
}

}  // namespace

using CGridControlCellsTest = GridTest;

// The list shows the option count of lines, at least 4 and at most 15; it
// is never wider than 200 pixels.
TEST_F(CGridControlCellsTest, TheComboListShowsFourToFifteenLines) {
    struct Case {
        int options;
        int lines;
    };
    for (const Case c : {Case{0, 4}, Case{6, 6}, Case{30, 15}}) {
        SCOPED_TRACE(c.options);
        win::test::Reset();
        ControlGrid w(RUNTIME_CLASS(CGridCellCombo));
        w.Cell<CGridCellCombo>()->SetOptions(Options(c.options));
        CInPlaceList* list = w.OpenList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetDroppedLines(), c.lines);
        EXPECT_TRUE(list->GetDroppedState());
        EXPECT_EQ(list->GetCount(), c.options);
        CRect window;
        list->GetWindowRect(&window);
        EXPECT_EQ(window.Width(), 80 - 1);
    }
    ControlGrid w(RUNTIME_CLASS(CGridCellCombo));
    w.Cell<CGridCellCombo>()->SetOptions({"short", std::string(80, 'W')});
    CInPlaceList* list = w.OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetDroppedWidth(), 200);
    EXPECT_LE(list->MeasureDroppedWidth(), 200);
}

// An initial text that starts an option selects it; one that matches none
// is shown as it is.
TEST_F(CGridControlCellsTest, ThePrefixOfAnOptionSelectsIt) {
    struct Case {
        const char* text;
        int selected;
        const char* shown;
    };
    const Case cases[] = {{"Bet", 1, "Beton C20/25"}, {"Stahl", CB_ERR, "Stahl"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        win::test::Reset();
        ControlGrid w(RUNTIME_CLASS(CGridCellCombo));
        w.Cell<CGridCellCombo>()->SetOptions({"Aluminium", "Beton C20/25", "Holz"});
        w.grid.SetTextAt(1, 1, c.text);
        CInPlaceList* list = w.OpenList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetCurSel(), c.selected);
        EXPECT_EQ(list->GetWindowText(), c.shown);
        EXPECT_EQ(w.grid.GetCellObject(1, 1)->GetEditorWindow(), &list->GetEditPart());
    }
}

// In a pick-only list Down moves the choice and Tab ends the edit as Enter
// does (Enter then goes on as Tab into the next cell); Escape puts the text
// back; Ctrl+Up ends it and goes up.
TEST_F(CGridControlCellsTest, KeysEndTheComboEdit) {
    {
        ControlGrid w(RUNTIME_CLASS(CGridCellCombo));
        w.grid.tabOut = FALSE;
        auto* cell = w.Cell<CGridCellCombo>();
        cell->SetOptions({"Aluminium", "Beton C20/25", "Holz"});
        cell->SetStyle(CBS_DROPDOWNLIST);
        w.grid.SetTextAt(1, 1, "Aluminium");
        ASSERT_NE(w.OpenList(), nullptr);
        EXPECT_EQ(cell->GetEditorWindow(), nullptr);  // a pick-only list has no edit part
        win::test::Key(VK_DOWN);
        win::test::Key(VK_TAB);
        win::PumpMessages();
        EXPECT_EQ(w.grid.GetTextAt(1, 1), "Beton C20/25");
        EXPECT_FALSE(cell->IsEditing());
        EXPECT_EQ(w.grid.GetFocusCell(), CCellID(1, 2));
        EXPECT_NE(EditorOf(w.grid, 1, 2), nullptr);
    }
    win::test::Reset();
    {
        ControlGrid w(RUNTIME_CLASS(CGridCellCombo));
        auto* cell = w.Cell<CGridCellCombo>();
        cell->SetOptions({"Aluminium", "Beton C20/25", "Holz"});
        w.grid.SetTextAt(1, 1, "Holz");
        w.grid.SetModifiedAt(FALSE);
        ASSERT_NE(w.OpenList(), nullptr);
        w.parent.Clear();
        win::test::Type("xyz");  // F2 keeps the text, the caret at its end
        EXPECT_EQ(w.List()->GetWindowText(), "Holzxyz");
        win::test::Key(VK_ESCAPE);
        win::PumpMessages();
        EXPECT_EQ(w.grid.GetTextAt(1, 1), "Holz");
        EXPECT_FALSE(cell->IsEditing());
        EXPECT_EQ(w.grid.GetFocusCell(), CCellID(1, 1));
        const std::vector<int> codes = w.parent.Codes();
        EXPECT_EQ(std::count(codes.begin(), codes.end(), grid::kEndEdit), 0);
    }
    win::test::Reset();
    {
        ControlGrid w(RUNTIME_CLASS(CGridCellCombo));
        auto* cell = w.Cell<CGridCellCombo>();
        cell->SetOptions({"Aluminium", "Beton C20/25", "Holz"});
        cell->SetStyle(CBS_DROPDOWNLIST);
        w.grid.SetTextAt(1, 1, "Holz");
        w.grid.MoveFocusTo(2, 1);
        win::test::Key(VK_UP);  // from (2, 1) up to the combo cell
        ASSERT_EQ(w.grid.GetFocusCell(), CCellID(1, 1));
        win::test::Key(VK_F2);
        ASSERT_TRUE(cell->IsEditing());
        win::test::Key(VK_UP, MK_CONTROL);
        win::PumpMessages();
        EXPECT_FALSE(cell->IsEditing());
        EXPECT_EQ(w.grid.GetFocusCell(), CCellID(3, 1));  // Up wraps to the last row
        EXPECT_EQ(w.grid.GetTextAt(1, 1), "Holz");
    }
}

// A choice from the open list becomes the cell's text and is reported with its index.
TEST_F(CGridControlCellsTest, AChoiceIsReportedToTheGrid) {
    ControlGrid w(RUNTIME_CLASS(CGridCellCombo));
    w.Cell<CGridCellCombo>()->SetOptions({"Aluminium", "Beton C20/25", "Holz"});
    w.grid.SetTextAt(1, 1, "Aluminium");
    CInPlaceList* list = w.OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCurSel(), 0);
    win::test::Key(VK_DOWN);
    win::test::Key(VK_DOWN);
    win::test::Key(VK_RETURN);
    win::PumpMessages();
    ASSERT_FALSE(w.grid.comboHook.empty());
    EXPECT_EQ(w.grid.comboHook.front(), (std::pair<CCellID, int>{CCellID(1, 1), 2}));
    EXPECT_EQ(w.grid.GetTextAt(1, 1), "Holz");
}

// A click toggles the check box only inside the box; an inactive cell
// ignores clicks and the space key but keeps and draws its state.
TEST_F(CGridControlCellsTest, TheCheckBoxTogglesOnlyInsideTheBox) {
    ControlGrid w(RUNTIME_CLASS(CGridCellCheck));
    w.grid.SetEditable(FALSE);  // a grid of switches: clicks never start an edit
    auto* cell = w.Cell<CGridCellCheck>();
    const CRect box = CGridCellCheck::BoxRect(w.Bounds(), cell->GetMargin());
    win::test::Click(w.grid.m_hWnd, CPoint(w.Bounds().left + 2, w.Bounds().top + 2));
    EXPECT_FALSE(cell->GetCheck());
    EXPECT_TRUE(w.grid.checkHook.empty());
    win::test::Click(w.grid.m_hWnd, box.CenterPoint());
    EXPECT_TRUE(cell->GetCheck());
    win::test::Click(w.grid.m_hWnd, box.CenterPoint());
    EXPECT_FALSE(cell->GetCheck());
    EXPECT_EQ(w.grid.checkHook, (std::vector<CCellID>{CCellID(1, 1), CCellID(1, 1)}));
    win::test::Key(VK_SPACE);
    EXPECT_TRUE(cell->GetCheck());
    EXPECT_EQ(w.grid.checkHook.size(), 3u);

    cell->SetInactive(TRUE);
    EXPECT_FALSE(cell->IsEditable());
    win::test::Click(w.grid.m_hWnd, box.CenterPoint());
    win::test::Key(VK_SPACE);
    EXPECT_TRUE(cell->GetCheck());
    EXPECT_EQ(w.grid.checkHook.size(), 3u);
}

// SetCheck before the first paint stores the state without a repaint;
// after a paint it repaints the cell.
TEST_F(CGridControlCellsTest, SetCheckBeforeThePaintStoresOnly) {
    CTestGrid grid(3, 3, 1, 1);
    grid.ReplaceCellClass(1, 1, RUNTIME_CLASS(CGridCellCheck));
    auto* cell = dynamic_cast<CGridCellCheck*>(grid.GetCellObject(1, 1));
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->SetCheck(TRUE));
    EXPECT_TRUE(cell->GetCheck());
    EXPECT_TRUE(cell->SetCheck(TRUE));

    ControlGrid w(RUNTIME_CLASS(CGridCellCheck));
    win::test::ClearPaintLogs();
    w.Cell<CGridCellCheck>()->SetCheck(TRUE);
    EXPECT_EQ(gridtest::InvalidatedCells(w.grid, win::test::Invalidations()), std::vector<CCellID>{CCellID(1, 1)});
}

// A read-only button still reports clicks and the space key; a click on its
// one-pixel border reports nothing.
TEST_F(CGridControlCellsTest, TheButtonReportsClicksOnItsFace) {
    ControlGrid w(RUNTIME_CLASS(CGridCellButton));
    w.grid.SetStateAt(1, 1, grid::kStateReadOnly);
    EXPECT_TRUE(w.grid.GetCellObject(1, 1)->IsEditable());
    win::test::Click(w.grid.m_hWnd, CPoint(w.Bounds().left, w.Bounds().top + 5));
    EXPECT_TRUE(w.grid.buttonHook.empty());
    win::test::Click(w.grid.m_hWnd, CentreOf(w.grid, 1, 1));
    EXPECT_EQ(w.grid.buttonHook, std::vector<CCellID>{CCellID(1, 1)});
    win::test::Key(VK_SPACE);
    EXPECT_EQ(w.grid.buttonHook.size(), 2u);
}

// Two clicks on an active radio cell leave it unchecked with two reports;
// an inactive one ignores clicks and the space key.
TEST_F(CGridControlCellsTest, TwoClicksOnARadioLeaveItUnchecked) {
    ControlGrid w(RUNTIME_CLASS(CQVIGridCellRadio));
    w.grid.SetEditable(FALSE);
    auto* cell = w.Cell<CQVIGridCellRadio>();
    const CPoint centre = CGridCellCheck::BoxRect(w.Bounds(), cell->GetMargin()).CenterPoint();
    win::test::Click(w.grid.m_hWnd, centre);
    EXPECT_TRUE(cell->GetCheck());
    win::test::Click(w.grid.m_hWnd, centre);
    EXPECT_FALSE(cell->GetCheck());
    EXPECT_EQ(w.grid.checkHook.size(), 2u);
    EXPECT_FALSE(cell->SetInactive(TRUE));
    win::test::Click(w.grid.m_hWnd, centre);
    win::test::Key(VK_SPACE);
    EXPECT_FALSE(cell->GetCheck());
    EXPECT_EQ(w.grid.checkHook.size(), 2u);
}

// The control cells, active (top row) and inactive or read-only (bottom
// row), as a golden paint log; written as PNG and SVG for review.
TEST_F(CGridControlCellsTest, PaintsTheControlCellsAsRecorded) {
    GridWindow w(3, 5, 1, 0, CRect(0, 0, 400, 80));
    const char* headings[] = {"Check", "Radio", "Combo", "Button", "Check off"};
    for (int column = 0; column < 5; ++column) {
        w.grid.SetTextAt(0, column, headings[column]);
        w.grid.SetColumnWidth(column, 80);
    }
    for (int row = 0; row < 3; ++row) w.grid.SetRowHeight(row, 24);
    const CRuntimeClass* classes[] = {RUNTIME_CLASS(CGridCellCheck), RUNTIME_CLASS(CQVIGridCellRadio),
                                      RUNTIME_CLASS(CGridCellCombo), RUNTIME_CLASS(CGridCellButton),
                                      RUNTIME_CLASS(CGridCellCheck)};
    for (int row = 1; row <= 2; ++row)
        for (int column = 0; column < 5; ++column) {
            w.grid.ReplaceCellClass(row, column, classes[column]);
            w.grid.SetTextAt(row, column, column == 2 ? "C25/30" : column == 3 ? "Mehr..." : "");
        }
    for (int row = 1; row <= 2; ++row) {
        const bool inactive = row == 2;
        dynamic_cast<CGridCellCheck*>(w.grid.GetCellObject(row, 0))->SetCheck(TRUE);
        dynamic_cast<CGridCellCheck*>(w.grid.GetCellObject(row, 0))->SetInactive(inactive);
        dynamic_cast<CQVIGridCellRadio*>(w.grid.GetCellObject(row, 1))->SetCheck(TRUE);
        dynamic_cast<CQVIGridCellRadio*>(w.grid.GetCellObject(row, 1))->SetInactive(inactive);
        dynamic_cast<CGridCellCheck*>(w.grid.GetCellObject(row, 4))->SetInactive(inactive);
        if (inactive) {
            w.grid.SetStateAt(row, 2, grid::kStateReadOnly);  // a read-only combo has no drop-down button
            w.grid.SetStateAt(row, 3, grid::kStateReadOnly);
        }
    }
    w.grid.RefreshAll();
    win::test::ClearPaintLogs();
    w.grid.UpdateWindow();
    ASSERT_FALSE(win::test::Paints().empty());
    const std::string dump = win::test::Paints().back().picture.Dump();
    EXPECT_TRUE(MatchesGolden(dump, KOSTRA_TEST_DATA "/grid_control_cells.txt"));
    EXPECT_EQ(gridtest::Count(dump, "\"C25/30\""), 2);
    EXPECT_EQ(gridtest::Count(dump, "\"Mehr...\""), 4);  // each button writes its text twice
    ASSERT_TRUE(win::WriteWindowPng(w.parent.m_hWnd, PicturePath("grid_control_cells.png")));
    ASSERT_TRUE(win::WriteWindowSvg(w.parent.m_hWnd, PicturePath("grid_control_cells.svg")));
}
