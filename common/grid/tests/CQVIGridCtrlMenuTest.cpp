// The typed grid's context menus: entries per cell range, the parser's
// variables on formula cells, and what a choice does.
#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "grid/CQVIGridCtrl.h"
#include "win/CMenu.h"
#include "win/Input.h"

using gridtest::GridTest;

namespace {

// Records what the grid reports instead of acting on it. The two lists separate the outcomes of a
// choice: a variable taken into a formula adds to changed and leaves commands empty, while an
// entry of the cell's range adds to commands.
class CMenuGrid : public CQVIGridCtrl {
public:
    struct Command {
        int row, col, id;
    };
    std::vector<Command> commands;
    std::vector<CCellID> changed;
    void OnMenuCommand(int row, int col, int id) override { commands.push_back({row, col, id}); }
    void OnCellChanged(int row, int col, int) override { changed.emplace_back(row, col); }
};

struct MenuWindow {
    CWnd parent;
    CMenuGrid grid;
    CQVIParser parser;
    // The grid needs its parent window first, and Init must set the size before a cell can get a
    // type. Row 0 is the fixed row, and (2, 1) is the only formula cell.
    MenuWindow() {
        parent.CreateWnd(nullptr, 0, CRect(0, 0, 500, 400), "Seite", WS_VISIBLE);
        grid.Create(CRect(10, 40, 411, 240), &parent, 100, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
        grid.Init(4, 3, 1, 0);
        parser.SetVariable("h", "Höhe", "m", 0.5);
        parser.SetVariable("b", "Breite", "m", 0.3);
        grid.SetCellType(2, 1, CQVIGridCtrl::kCDouble);
    }
    // The value is tied to this window's parser, which is where the menu's variables and the
    // numbers behind h and b come from. The text may be unfinished, such as "h*".
    void SetFormula(const char* text) {
        CDouble value(0.0, &parser);
        value.SetText(text);
        grid.SetCellCDouble(2, 1, value);
    }
    // Clicks 3 pixels inside the cell's top left corner, so the hit falls in the cell and not on
    // its edge.
    void RightClick(int row, int col) {
        RECT bounds{};
        grid.GetCellBounds(row, col, &bounds);
        win::test::RightClick(grid.GetSafeHwnd(), POINT{bounds.left + 3, bounds.top + 3});
    }
};

using CQVIGridCtrlMenuTest = GridTest;

std::vector<std::string> Texts(const std::vector<win::MenuEntry>& items) {
    std::vector<std::string> out;
    for (const auto& item : items) out.push_back(item.text);
    return out;
}

}  // namespace

TEST_F(CQVIGridCtrlMenuTest, AFormulaCellOffersTheVariablesAndAChoiceAppendsOrReplaces) {
    MenuWindow w;
    w.SetFormula("h*");
    // The answer must be queued before the click, because the click itself opens the menu and
    // consumes it.
    win::test::ScriptMenuChoice(1);  // the first variable by name: b
    w.RightClick(2, 1);
    ASSERT_EQ(win::test::MenuLog().size(), 1u);
    EXPECT_EQ(Texts(win::test::MenuLog().back().items),
              (std::vector<std::string>{"Breite\t(b=0.3 m)", "Höhe\t(h=0.5 m)"}));  // no separator without entries
    EXPECT_TRUE(w.grid.IsCellEditing(2, 1));  // opened for editing again, with its formula
    EXPECT_EQ(w.grid.GetTextAt(2, 1), "h*b");
    EXPECT_EQ(w.grid.changed.size(), 1u);
    CDouble cd = w.grid.GetCellCDouble(2, 1);  // ends the edit
    EXPECT_STREQ(cd.GetText(), "h*b");  // after "*" the name is appended
    EXPECT_DOUBLE_EQ(cd.GetValue(), 0.15);
    EXPECT_EQ(w.grid.GetTextAt(2, 1), "0.15");
    EXPECT_EQ(w.grid.GetHighlightedRow(), 2);

    // This text ends in a digit, so a name put behind it would give "1,5h", which is no product.
    w.SetFormula("1,5");
    win::test::ScriptMenuChoice(2);
    w.RightClick(2, 1);
    cd = w.grid.GetCellCDouble(2, 1);
    EXPECT_STREQ(cd.GetText(), "h");  // after a digit the name replaces the text
    EXPECT_DOUBLE_EQ(cd.GetValue(), 0.5);
    EXPECT_TRUE(w.grid.commands.empty());
}

TEST_F(CQVIGridCtrlMenuTest, EntriesOfTheCellsRangeComeFirstAndOtherCommandsReachTheHook) {
    MenuWindow w;
    w.grid.SetDefaultRowMenu();
    // This range covers row 3 only, so the menu of row 2 must leave the entry out, and its id 9
    // must not raise the ids given to the variables.
    w.grid.AddMenuItem(3, 0, 3, 2, "Nur Zeile 3", 9);
    w.grid.AddMenuItem(0, 0, 3, 2, "Separator", 0);
    w.SetFormula("2");
    win::test::ScriptMenuChoice(4);
    w.RightClick(2, 1);
    const auto& shown = win::test::MenuLog().back().items;
    // Five row commands, the range's separator, the separator before the variables and the two
    // variables: 5 + 1 + 1 + 2 = 9.
    ASSERT_EQ(shown.size(), 9u);
    EXPECT_EQ(Texts(shown)[0], "Zeile löschen");
    EXPECT_EQ(Texts(shown)[4], "Leerzeile einfügen");
    EXPECT_TRUE(shown[5].flags & MF_SEPARATOR);  // the range's own separator
    EXPECT_TRUE(shown[6].flags & MF_SEPARATOR);  // before the variables
    EXPECT_EQ(shown[7].id, 6u);                   // the largest entry id + 1
    ASSERT_EQ(w.grid.commands.size(), 1u);
    EXPECT_EQ(w.grid.commands[0].row, 2);
    EXPECT_EQ(w.grid.commands[0].id, CQVIGridCtrl::kDuplicateRow);
    EXPECT_STREQ(w.grid.GetCellCDouble(2, 1).GetText(), "2");  // unchanged

    // A dismissed menu does nothing.
    win::test::ScriptMenuDismiss();
    w.RightClick(2, 1);
    // The list is not cleared in between, so a count still at 1 means that no second command
    // arrived.
    EXPECT_EQ(w.grid.commands.size(), 1u);
}

TEST_F(CQVIGridCtrlMenuTest, ACellWithoutEntriesAndWithoutFormulaShowsNoMenu) {
    MenuWindow w;
    w.grid.AddMenuItem(3, 0, 3, 2, "Nur Zeile 3", 9);
    // Cell (1, 0) lies outside the range of row 3 and has no formula type, so nothing is left to
    // show and the row is not highlighted either.
    w.RightClick(1, 0);
    EXPECT_TRUE(win::test::MenuLog().empty());
    EXPECT_EQ(w.grid.GetHighlightedRow(), -1);
    w.grid.RemoveAllMenuItems();
    w.RightClick(3, 0);
    EXPECT_TRUE(win::test::MenuLog().empty());
}
