// The two value-takeover dialogs over a project folder, worked as a user
// works them in their modal runs: a position clicked in the list, values
// double-clicked or taken with the arrow buttons, a value given back from
// the grid's context menu, OK or Cancel; the variable table is read
// afterwards.
#include "dialogs/CDlgImportVal.h"

#include <gtest/gtest.h>

#include <functional>

#include "DialogScenario.h"
#include "ScopedCurrentDir.h"
#include "dialogs/CDlgSimpleImportVal.h"
#include "windowhelpers/TreePath.h"
#include "win/CMenu.h"
#include "win/Input.h"
#include "win/msgbox.h"

using kostra::testing::ScopedCurrentDir;

namespace {

using ImpVal = CImportData::ImpVal;

class Takeover : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        CDlgSimpleImportVal::LastPosition().clear();
        CDlgSimpleImportVal::LastTreePath().clear();
    }
    void TearDown() override { win::test::Reset(); }

    scenario::ProjectFolder project;
    ScopedCurrentDir here{project.path()};
    scenario::CCountingData data;
};

CPoint centre(const CRect& r) { return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

void clickPosition(CListCtrl& list, const std::string& name) {
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (list.GetItemText(row, 0) != name) continue;
        CRect r;
        list.GetItemRect(row, &r, LVIR_LABEL);
        win::test::Click(list.m_hWnd, centre(r));
        return;
    }
    ADD_FAILURE() << "no position " << name;
}

HTREEITEM itemOf(CTreeCtrl& tree, const std::string& path) {
    HTREEITEM item = nullptr;
    TreeFindItem(item, nullptr, path, &tree, FALSE);
    EXPECT_NE(item, nullptr) << path;
    return item;
}

void clickItem(CTreeCtrl& tree, const std::string& path, bool twice = false) {
    const HTREEITEM item = itemOf(tree, path);
    if (!item) return;
    tree.EnsureVisible(item);
    CRect r;
    tree.GetItemRect(item, &r, TRUE);
    if (twice)
        win::test::DoubleClick(tree.m_hWnd, centre(r));
    else
        win::test::Click(tree.m_hWnd, centre(r));
}

void press(CDialog& d, int id) {
    CRect r;
    d.GetDlgItem(id)->GetWindowRect(&r);
    d.ScreenToClient(&r);
    win::test::Click(d.m_hWnd, centre(r));
}

// The tree's items from the top, each indented by its level, a marked one with "*".
std::vector<std::string> treeLines(CDlgImportVal& d) {
    std::vector<std::string> out;
    std::vector<HTREEITEM> items;
    TreeCollectItems(nullptr, &d.tree, items, FALSE);
    std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM item, int level) {
        for (HTREEITEM c = item ? d.tree.GetChildItem(item) : d.tree.GetRootItem(); c; c = d.tree.GetNextSiblingItem(c)) {
            out.push_back(std::string(2 * level, ' ') + d.tree.GetItemText(c) + (d.IsMarked(c) ? " *" : ""));
            walk(c, level + 1);
        }
    };
    walk(nullptr, 0);
    return out;
}

std::vector<std::string> gridRows(CImportValGrid& grid) {
    std::vector<std::string> out;
    for (int r = 1; r < grid.GetRowCount(); ++r)
        out.push_back(grid.GetTextAt(r, 0) + " | " + grid.GetTextAt(r, 1) + " | " + grid.GetTextAt(r, 2));
    return out;
}

// The table's rows as text: a heading's title, an imported value's path,
// name and value, a variable's name.
std::vector<std::string> tableRows(const CVarDef& table) {
    std::vector<std::string> out;
    table.ForEachEntry([&](int, const CVarDef::CVarDefEntry& e) {
        switch (e.type) {
            case CVarDef::kHeader: out.push_back("# " + static_cast<const CVarDef::CVarDefHeader&>(e).title); break;
            case CVarDef::kImpVal: {
                const ImpVal& v = static_cast<const CVarDef::CVarDefImpVal&>(e).impVal;
                char value[32];
                std::snprintf(value, sizeof value, "%g", v.value);
                out.push_back(v.varPath + " " + v.varName + "=" + value);
                break;
            }
            case CVarDef::kVariable: out.push_back(static_cast<const CVarDef::CVarDefVariable&>(e).varName); break;
            default: out.push_back("?"); break;
        }
    });
    return out;
}

void addImported(CVarDef& table, const char* path, const char* name, double value) {
    auto row = std::make_unique<CVarDef::CVarDefImpVal>();
    row->impVal.varPath = path;
    row->impVal.varName = name;
    row->impVal.value = value;
    table.Append(std::move(row));
}

void addVariable(CVarDef& table, const char* name) {
    auto v = std::make_unique<CVarDef::CVarDefVariable>();
    v->varName = name;
    table.Append(std::move(v));
}

INT_PTR runImport(scenario::CCountingData& data, std::function<void(CDlgImportVal&)> act) {
    win::test::ScriptModal("CDlgImportVal", [act](CDialog& d) { act(static_cast<CDlgImportVal&>(d)); });
    CDlgImportVal dlg;
    dlg.data = &data;
    return dlg.DoModal();
}

}  // namespace

// The variable name of a taken-over value: the position's file name without
// folder and ".qvx", "P_" before a digit, then the value's name; every
// character that is no ASCII letter, digit or "_" becomes one "_".
TEST(MakeImportVarName, JoinsPositionAndValueIntoOneName) {
    struct Case {
        const char* position;
        const char* varName;
        const char* expected;
    };
    const Case kCases[] = {
        {"12 A.qvx", "x", "P_12_A_x"},
        {"Stütze Ö.qvx", "N_d", "St_tze___N_d"},
        {"C:\\Projekt\\Pos.QVX", "a b", "Pos_a_b"},
        {"P1.qvx.qvx", "v", "P1_v"},
        {"7.qvx", "Länge", "P_7_L_nge"},
        {"Wand-3.qvx", "A.s", "Wand_3_A_s"},
        {"", "x", "_x"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(MakeImportVarName(c.position, c.varName), c.expected);
    }
}

// The positions of the current directory that a program handles, by name;
// a position's values come level by level, those without folder first; a
// position without exports shows the one item that says so.
TEST_F(Takeover, ListsThePositionsAndTheirValuesLevelByLevel) {
    runImport(data, [](CDlgImportVal& d) {
        ASSERT_EQ(d.list.GetItemCount(), 3);
        EXPECT_EQ(d.list.GetItemText(0, 0), "12 A");
        EXPECT_EQ(d.list.GetItemText(1, 0), "Dach");
        EXPECT_EQ(d.list.GetItemText(2, 0), "Stütze Ö");
        EXPECT_EQ(d.list.GetItemText(0, 1), "QV-KOSTRATEST/TEST");
        EXPECT_EQ(d.list.GetColumnCount(), 2);
        clickPosition(d.list, "12 A");
        EXPECT_EQ(treeLines(d), (std::vector<std::string>{"Spannweite [m] =   6.50", "Höhe [m] =   0.40", "Lasten",
                                                          "  Eigengewicht [kN/m] =  12.25", "  Verkehr [kN/m] =   5.00",
                                                          "  Auflager", "    Auflager A [kN] =  56.10"}));
        EXPECT_EQ(d.currentPosition, "12 A.qvx");
        ASSERT_EQ(d.offered.size(), 5u);
        EXPECT_EQ(d.offered[4].varPath, "12 A\\Lasten\\Auflager\\Auflager A");
        clickPosition(d.list, "Dach");
        EXPECT_EQ(treeLines(d), std::vector<std::string>{"Die Datei 'Dach.qvx' exportiert keine Ergebnisse!"});
        press(d, CDlgImportVal::kTakeOverId);  // the message item takes nothing
        EXPECT_TRUE(d.grid.Values().empty());
        d.EndDialog(IDCANCEL);
    });
}

// Taking a folder takes every value below it that is not yet taken; giving
// it back gives them all back; "Wert löschen" in the grid unmarks the value
// in the tree; the red cross gives back everything.
TEST_F(Takeover, FoldersTakeAndGiveBackEveryValueBelowThem) {
    runImport(data, [](CDlgImportVal& d) {
        clickPosition(d.list, "12 A");
        clickItem(d.tree, "Lasten\\Verkehr [kN/m] =   5.00", true);  // a double click takes it
        EXPECT_EQ(gridRows(d.grid), std::vector<std::string>{"12 A\\Lasten\\Verkehr | P_12_A_q | 5.00 kN/m"});
        clickItem(d.tree, "Lasten");
        press(d, CDlgImportVal::kTakeOverId);
        EXPECT_EQ(gridRows(d.grid),
                  (std::vector<std::string>{"12 A\\Lasten\\Verkehr | P_12_A_q | 5.00 kN/m",
                                            "12 A\\Lasten\\Eigengewicht | P_12_A_g | 12.25 kN/m",
                                            "12 A\\Lasten\\Auflager\\Auflager A | P_12_A_A | 56.10 kN"}));
        EXPECT_EQ(d.chosen.size(), 3u);
        clickItem(d.tree, "Lasten\\Verkehr [kN/m] =   5.00", true);  // taken again: stays once
        EXPECT_EQ(d.grid.Values().size(), 3u);
        clickItem(d.tree, "Lasten");
        press(d, CDlgImportVal::kGiveBackId);
        EXPECT_TRUE(d.grid.Values().empty());
        EXPECT_TRUE(d.chosen.empty());
        for (const std::string& line : treeLines(d)) EXPECT_EQ(line.find('*'), std::string::npos) << line;

        clickItem(d.tree, "Spannweite [m] =   6.50", true);
        clickItem(d.tree, "Höhe [m] =   0.40", true);
        EXPECT_EQ(treeLines(d)[0], "Spannweite [m] =   6.50 *");
        // "Wert löschen" on the first row of the grid.
        win::test::ScriptMenuChoice(CImportValGrid::kRemoveValue);
        win::test::RightClick(d.grid.m_hWnd, scenario::CentreOf(d.grid, 1, 1));
        EXPECT_EQ(gridRows(d.grid), std::vector<std::string>{"12 A\\Höhe | P_12_A_h | 0.40 m"});
        EXPECT_EQ(treeLines(d)[0], "Spannweite [m] =   6.50");
        EXPECT_EQ(treeLines(d)[1], "Höhe [m] =   0.40 *");
        press(d, CDlgImportVal::kGiveBackAllId);
        EXPECT_TRUE(d.grid.Values().empty());
        EXPECT_EQ(treeLines(d)[1], "Höhe [m] =   0.40");
        d.EndDialog(IDCANCEL);
    });
}

// OK: the chosen set replaces the table's imported values (paths compared
// without regard to case); a renamed variable keeps its new name; new values
// follow the last imported value that stayed; Cancel changes nothing.
TEST_F(Takeover, OkReplacesTheImportedValuesAndCancelLeavesTheTable) {
    CVarDef& table = data.m_varDef;
    addVariable(table, "b");
    addImported(table, "12 a\\Spannweite", "alt", 1.0);  // the path differs only in case
    addImported(table, "Stütze Ö\\Normalkraft", "N", 800.0);
    addVariable(table, "c");
    const std::vector<std::string> before = tableRows(table);

    EXPECT_EQ(runImport(data,
                        [](CDlgImportVal& d) {
                            clickPosition(d.list, "12 A");
                            clickItem(d.tree, "Höhe [m] =   0.40", true);
                            d.EndDialog(IDCANCEL);
                        }),
              IDCANCEL);
    EXPECT_EQ(tableRows(table), before);

    const int updates = data.updates;
    EXPECT_EQ(runImport(data,
                        [](CDlgImportVal& d) {
                            // It opens on the position of the last imported value, marked.
                            EXPECT_EQ(d.currentPosition, "Stütze Ö.qvx");
                            EXPECT_EQ(treeLines(d), std::vector<std::string>{"Normalkraft [kN] = 830.00 *"});
                            ASSERT_EQ(d.grid.Values().size(), 2u);
                            press(d, CDlgImportVal::kGiveBackId);  // gives back the selected Normalkraft
                            clickPosition(d.list, "12 A");
                            clickItem(d.tree, "Spannweite [m] =   6.50", true);
                            clickItem(d.tree, "Lasten\\Auflager\\Auflager A [kN] =  56.10", true);
                            // The engineer renames the second one.
                            scenario::TypeInCell(d.grid, 3, 1, "A_links");
                            press(d, IDOK);
                        }),
              IDOK);
    EXPECT_EQ(tableRows(table), (std::vector<std::string>{"b", "12 A\\Spannweite P_12_A_l=6.5",
                                                          "12 A\\Lasten\\Auflager\\Auflager A A_links=56.1", "c"}));
    EXPECT_GT(data.updates, updates);
}

// The first imported value of a table that does not begin with a heading
// comes under the heading "Lastübernahmen"; an empty table gets none.
TEST_F(Takeover, TheFirstImportedValueComesUnderAHeading) {
    struct Case {
        bool variable;
        std::vector<std::string> rows;
    };
    const Case kCases[] = {
        {true, {"b", "# Lastübernahmen", "12 A\\Höhe P_12_A_h=0.4"}},
        {false, {"12 A\\Höhe P_12_A_h=0.4"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.variable);
        data.m_varDef.RemoveAll();
        if (c.variable) addVariable(data.m_varDef, "b");
        runImport(data, [](CDlgImportVal& d) {
            clickPosition(d.list, "12 A");
            clickItem(d.tree, "Höhe [m] =   0.40", true);
            press(d, IDOK);
        });
        EXPECT_EQ(tableRows(data.m_varDef), c.rows);
    }
}

// The single-value dialog: OK without a value does nothing; a value picked
// is put into the table by AddValueTo under its position's name; the next
// dialog opens on the last position and value.
TEST_F(Takeover, TheSingleValueDialogPicksOneValueAndRemembersIt) {
    win::test::ScriptModal("CDlgSimpleImportVal", [](CDialog& dlg) {
        auto& d = static_cast<CDlgSimpleImportVal&>(dlg);
        EXPECT_EQ(d.tree.GetCount(), 0u);  // nothing chosen yet
        press(d, IDOK);                    // no value: the dialog stays
        EXPECT_TRUE(d.IsModalRunning());
        clickPosition(d.list, "12 A");
        clickItem(d.tree, "Lasten");
        press(d, IDOK);  // a folder is no value
        EXPECT_TRUE(d.IsModalRunning());
        clickItem(d.tree, "Lasten\\Eigengewicht [kN/m] =  12.25");
        press(d, IDOK);
    });
    CDlgSimpleImportVal first;
    ASSERT_EQ(first.DoModal(), IDOK);
    EXPECT_EQ(first.picked.varPath, "12 A\\Lasten\\Eigengewicht");
    EXPECT_EQ(first.picked.varName, "P_12_A_g");
    EXPECT_EQ(first.pickedPath, "12 A\\Lasten\\Eigengewicht");
    EXPECT_EQ(CDlgSimpleImportVal::LastPosition(), "12 A");
    EXPECT_EQ(CDlgSimpleImportVal::LastTreePath(), "Lasten\\Eigengewicht [kN/m] =  12.25");
    addVariable(data.m_varDef, "b");
    const int updates = data.updates;
    first.AddValueTo(data);
    EXPECT_EQ(tableRows(data.m_varDef),
              (std::vector<std::string>{"b", "# Lastübernahmen", "12 A\\Lasten\\Eigengewicht P_12_A_g=12.25"}));
    EXPECT_EQ(data.updates, updates + 1);
    first.AddValueTo(data);  // the same path again: no second row
    EXPECT_EQ(tableRows(data.m_varDef).size(), 3u);

    win::test::ScriptModal("CDlgSimpleImportVal", [](CDialog& dlg) {
        auto& d = static_cast<CDlgSimpleImportVal&>(dlg);
        EXPECT_EQ(SelectedPosition(d.list), "12 A");
        const HTREEITEM item = d.tree.GetSelectedItem();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(d.tree.GetItemText(item), "Eigengewicht [kN/m] =  12.25");
        clickPosition(d.list, "Stütze Ö");
        clickItem(d.tree, "Normalkraft [kN] = 830.00", true);  // a double click picks
    });
    CDlgSimpleImportVal second;
    ASSERT_EQ(second.DoModal(), IDOK);
    EXPECT_EQ(second.picked.varName, "St_tze___N_d");
    EXPECT_NEAR(second.picked.value, 830.0, 1e-12);
    EXPECT_EQ(CDlgSimpleImportVal::LastPosition(), "Stütze Ö");
}

// "Hilfe" opens the help documents through the shell.
TEST_F(Takeover, HelpOpensTheHelpDocuments) {
    win::test::ResetShellExecute();
    runImport(data, [](CDlgImportVal& d) {
        press(d, IDHELP);
        d.EndDialog(IDCANCEL);
    });
    win::test::ScriptModal("CDlgSimpleImportVal", [](CDialog& d) {
        press(d, IDHELP);
        d.EndDialog(IDCANCEL);
    });
    CDlgSimpleImportVal simple;
    simple.DoModal();
    const auto& log = win::test::ShellExecuteLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].file.find("Lastübernahme Einzelwerte.pdf"), std::string::npos) << log[0].file;
    EXPECT_NE(log[1].file.find("Grundlagen.chm"), std::string::npos) << log[1].file;
}
