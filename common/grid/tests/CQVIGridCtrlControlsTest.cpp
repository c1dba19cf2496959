// The typed grid's control cells: check boxes, radio buttons, combos,
// drop-down lists and buttons, and value lists on them.
#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "grid/CGridCellButton.h"
#include "grid/CGridCellCheck.h"
#include "grid/CGridCellCombo.h"
#include "grid/CQVIGridCellRadio.h"
#include "grid/CQVIGridCellRich.h"
#include "grid/CQVIGridCtrl.h"
#include "helpers/CValueList.h"

using gridtest::GridTest;

namespace {

// Puts the typed grid's control cells through their text, index and state calls in a real window.
// ControlsWindow creates the parent, then the grid as its child, and only then calls Init for 4
// rows and 3 columns with one fixed row. Each test makes its own window and starts with
// SetCellType, since the type decides the class of the cell object and with it what the later
// calls work on. The parent is declared before the grid and so outlives it.
struct ControlsWindow {
    CWnd parent;
    CQVIGridCtrl grid;
    ControlsWindow() {
        parent.CreateWnd(nullptr, 0, CRect(0, 0, 500, 400), "Seite", WS_VISIBLE);
        grid.Create(CRect(10, 40, 411, 240), &parent, 100, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
        grid.Init(4, 3, 1, 0);
    }
};

class CQVIGridCtrlControlsTest : public GridTest {};

}  // namespace

// Each control type stands on its own cell class; a text type brings the
// text cell back, and the combo types set the list's style.
TEST_F(CQVIGridCtrlControlsTest, EachTypeGetsItsCellClass) {
    ControlsWindow w;
    CQVIGridCtrl& g = w.grid;
    // The types are set on the same cell one after another, so each step also shows that the class
    // left by the step before is replaced. The two text types come after the rich cell and must
    // bring back a plain CGridCell.
    const struct {
        int type;
        const CRuntimeClass* cls;
    } cases[] = {
        {CQVIGridCtrl::kCheck, RUNTIME_CLASS(CGridCellCheck)},   {CQVIGridCtrl::kRadio, RUNTIME_CLASS(CQVIGridCellRadio)},
        {CQVIGridCtrl::kCombo, RUNTIME_CLASS(CGridCellCombo)},   {CQVIGridCtrl::kDropList, RUNTIME_CLASS(CGridCellCombo)},
        {CQVIGridCtrl::kButton, RUNTIME_CLASS(CGridCellButton)}, {CQVIGridCtrl::kRich, RUNTIME_CLASS(CQVIGridCellRich)},
        {CQVIGridCtrl::kDouble, RUNTIME_CLASS(CGridCell)},       {CQVIGridCtrl::kText, RUNTIME_CLASS(CGridCell)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        g.SetCellType(1, 1, c.type);
        ASSERT_NE(g.GetCellObject(1, 1), nullptr);
        // The class pointers are compared, so the class must match exactly: a class derived from
        // the expected one would fail.
        EXPECT_EQ(g.GetCellObject(1, 1)->GetRuntimeClass(), c.cls);
        if (auto* combo = dynamic_cast<CGridCellCombo*>(g.GetCellObject(1, 1)))
            EXPECT_EQ(combo->GetStyle(), c.type == CQVIGridCtrl::kCombo ? CBS_DROPDOWN : CBS_DROPDOWNLIST);
    }
}

TEST_F(CQVIGridCtrlControlsTest, ComboCellsFollowTheirOptionIndex) {
    ControlsWindow w;
    CQVIGridCtrl& g = w.grid;
    EXPECT_EQ(g.SetCellType(1, 1, CQVIGridCtrl::kDropList), CQVIGridCtrl::kDropList);
    // "a" stands at 0 and at 2, so its text alone cannot tell which of the two was chosen.
    g.SetComboItems(1, 1, {"a", "b", "a"});
    std::vector<std::string> items;
    g.GetComboItems(1, 1, items);
    EXPECT_EQ(items, (std::vector<std::string>{"a", "b", "a"}));
    struct Case {
        int index;      // SetComboIndex
        int previous;   // what it answers
        const char* text;
        int now;        // GetComboIndex afterwards
    };
    // The rows run in order on one cell, so each previous value is the index that the row before
    // left. Setting 0 writes "a", which is then found at 2, and the next call therefore answers 2
    // and not 0.
    const Case cases[] = {
        {1, -1, "b", 1},
        {0, 1, "a", 2},   // two equal options: the higher index
        {7, 2, "a", 2},   // beyond the options: nothing changes
        {-2, 2, "a", 2},
        {-1, 2, "", -1},  // -1 empties
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(g.SetComboIndex(1, 1, c.index), c.previous);
        EXPECT_EQ(g.GetTextAt(1, 1), c.text);
        EXPECT_EQ(g.GetComboIndex(1, 1), c.now);
    }
    g.SetComboText(1, 1, "b");
    // "b" is option 1, so comparing with 1 finds no change, while comparing with 0 does.
    EXPECT_FALSE(g.ReadIntValue(1, 1, 1));  // the index, not the text, is compared
    EXPECT_TRUE(g.ReadIntValue(1, 1, 0));
    EXPECT_EQ(g.GetComboText(1, 1), "b");
    EXPECT_EQ(g.SetCellType(1, 2, CQVIGridCtrl::kCombo), CQVIGridCtrl::kCombo);
    // A combo cell without options or text has no index.
    EXPECT_EQ(g.GetComboIndex(1, 2), -1);
}

TEST_F(CQVIGridCtrlControlsTest, CheckAndRadioCellsAreReadOnlyToTextAndInactiveByTheirFlag) {
    ControlsWindow w;
    CQVIGridCtrl& g = w.grid;
    for (int type : {CQVIGridCtrl::kCheck, CQVIGridCtrl::kRadio}) {
        SCOPED_TRACE(type);
        // Each type gets its own column, so the second pass does not start from the cell that the
        // first left inactive.
        const int col = type == CQVIGridCtrl::kCheck ? 0 : 1;
        g.SetCellType(2, col, type);
        EXPECT_EQ(g.GetBackColourAt(2, col), CQVIGridCtrl::kReadOnlyBack);
        // The read-only state and background are there from the start and do not mean that the
        // user is locked out. For these two types IsCellEditable turns FALSE only after
        // SetCellReadOnly.
        EXPECT_TRUE(g.GetStateAt(2, col) & grid::kStateReadOnly);
        EXPECT_TRUE(g.IsCellEditable(2, col));  // by its inactive flag
        int v = 0;
        if (type == CQVIGridCtrl::kCheck) {
            EXPECT_EQ(g.SetCheck(2, col, 1), 0);
            EXPECT_EQ(g.GetCheck(2, col), 1);
            EXPECT_EQ(g.ReadCheck(2, col, v), 1);
        } else {
            EXPECT_EQ(g.SetRadio(2, col, 1), 0);
            EXPECT_EQ(g.GetRadio(2, col), 1);
            EXPECT_EQ(g.ReadRadio(2, col, v), 1);
        }
        g.SetCellReadOnly(2, col, TRUE);  // the inactive flag, not the background
        EXPECT_FALSE(g.IsCellEditable(2, col));
        EXPECT_EQ(g.GetBackColourAt(2, col), CQVIGridCtrl::kReadOnlyBack);
        // The cell still holds 1. With v back at 0 the values differ, so the 0 answered below
        // comes from the inactive cell and not from equal values.
        v = 0;
        bool b = false;
        EXPECT_EQ(type == CQVIGridCtrl::kCheck ? g.ReadCheck(2, col, v, TRUE) : g.ReadRadio(2, col, v, TRUE), 0);
        EXPECT_FALSE(type == CQVIGridCtrl::kCheck ? g.ReadCheck(2, col, b, TRUE) : g.ReadRadio(2, col, b, TRUE));
        // With TRUE as last argument, writing to the inactive cell answers 0 and leaves the state
        // at 1.
        EXPECT_EQ(type == CQVIGridCtrl::kCheck ? g.WriteCheck(2, col, 0, TRUE) : g.WriteRadio(2, col, 0, TRUE), 0);
        EXPECT_EQ(type == CQVIGridCtrl::kCheck ? g.GetCheck(2, col) : g.GetRadio(2, col), 1);  // unchanged
        // Taking the highlight away must give back the read-only background, not the normal one.
        g.HighlightRow(2);
        g.HighlightRow(-1);
        EXPECT_EQ(g.GetBackColourAt(2, col), CQVIGridCtrl::kReadOnlyBack);
    }
}

TEST_F(CQVIGridCtrlControlsTest, ButtonCellsKeepTheirCaptionAndDefaultBackground) {
    ControlsWindow w;
    CQVIGridCtrl& g = w.grid;
    g.SetCellType(3, 2, CQVIGridCtrl::kButton);
    EXPECT_EQ(g.GetFormatAt(3, 2), CQVIGridCtrl::kCentredFormat);
    // The setter answers the caption it replaces, which is empty on a new button.
    EXPECT_EQ(g.SetButtonText(3, 2, "..."), "");
    EXPECT_EQ(g.GetButtonText(3, 2), "...");
    g.SetCellReadOnly(3, 2, TRUE);
    EXPECT_EQ(g.GetTextColourAt(3, 2), CQVIGridCtrl::kDisabledText);
    // The highlight is still on when the background is read, so the row's colour never reached the
    // button.
    g.HighlightRow(3);
    EXPECT_EQ(g.GetBackColourAt(3, 2), CQVIGridCtrl::kDefaultColour);  // buttons are left alone
}

TEST_F(CQVIGridCtrlControlsTest, ValueListsFillAndReadComboCells) {
    ControlsWindow w;
    CQVIGridCtrl& g = w.grid;
    g.SetCellType(1, 1, CQVIGridCtrl::kDropList);
    CValueList list;
    list.Add(10, 2.5, "C20/25");
    list.Add(20, 3.0, "C25/30");
    // The last argument picks the option to show, counted from 0: 1 gives the second entry,
    // "C25/30".
    list.FillGridCombo(&g, 1, 1, 1);
    EXPECT_EQ(g.GetTextAt(1, 1), "C25/30");
    int key = 0;
    // What comes back is the entry's key, 20, and neither its index 1 nor its text.
    EXPECT_TRUE(list.ReadGridCell(&g, 1, 1, &key));
    EXPECT_EQ(key, 20);
    g.SetComboIndex(1, 1, -1);
    // Index 9 lies beyond the two options. SetComboIndex would leave the cell as it is, but this
    // call falls back to the first option when the cell shows none.
    CValueList::WriteGridCellComboIndex(&g, 1, 1, 9, "");  // showed none: the first option
    EXPECT_EQ(g.GetTextAt(1, 1), "C20/25");
}
