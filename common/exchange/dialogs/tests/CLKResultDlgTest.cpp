// The dialog of the generated combinations, read-only or edited by hand,
// worked in its modal run; the combinations are read afterwards.
#include "dialogs/CLKResultDlg.h"

#include <gtest/gtest.h>

#include <functional>

#include "DialogScenario.h"
#include "win/CMenu.h"
#include "win/Input.h"

using scenario::MenuOnCell;
using scenario::MenuTextsOfCell;
using scenario::TypeInCell;

namespace {

using Result = CLKData::LK_ResultType;

class Combinations : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        data.results = {{"Ed", "1.35*(1)+1.5*(2)", "1.35*(1)+1.5*(2)", "Grundkombination", {1.35, 1.5}},
                        {"Ed,perm", "1*(1)+0.3*(2)", "1*(1)+0.3*(2)", "", {1.0, 0.3}},
                        {"Ed,rare", "1*(1)+1*(2)", "1*(1)+1*(2)", "", {1.0, 1.0}}};
    }
    void TearDown() override { win::test::Reset(); }

    INT_PTR run(bool manual, std::function<void(CLKResultDlg&)> act) {
        data.kombiManuell = manual;
        win::test::ScriptModal("CLKResultDlg", [act](CDialog& d) { act(static_cast<CLKResultDlg&>(d)); });
        CLKResultDlg dlg;
        dlg.grid.pLKData = &data;
        return dlg.DoModal();
    }
    // Each combination as "check: rule".
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (const Result& r : data.results) out.push_back(r.art + ": " + r.regelUser);
        return out;
    }

    CLKData data;
};

void pressOk(CDialog& d) {
    CRect r;
    d.GetDlgItem(IDOK)->GetWindowRect(&r);
    d.ScreenToClient(&r);
    win::test::Click(d.m_hWnd, r.CenterPoint());
}

}  // namespace

// Without hand editing the rows are read-only, there is no context menu and
// OK leaves every combination as it was, factors and descriptions included.
TEST_F(Combinations, WithoutHandEditingTheListIsReadOnly) {
    EXPECT_EQ(run(false,
                  [](CLKResultDlg& d) {
                      CLKResultDlg::CLKResultGrid& g = d.grid;
                      ASSERT_EQ(g.GetRowCount(), 5);
                      EXPECT_EQ(g.GetTextAt(0, 3), "Bildungsvorschrift");
                      for (int row = 1; row <= 3; ++row) {
                          EXPECT_EQ(g.GetCellInt(row, 1), row);
                          for (int c = 1; c <= 3; ++c) EXPECT_FALSE(g.IsCellEditable(row, c));
                      }
                      EXPECT_EQ(g.GetTextAt(2, 2), "Ed,perm");
                      EXPECT_TRUE(MenuTextsOfCell(g, 2, 2).empty());
                      g.OnMenuCommand(2, 2, CLKResultDlg::CLKResultGrid::kDeleteRow);
                      pressOk(d);
                  }),
              IDOK);
    ASSERT_EQ(data.results.size(), 3u);
    EXPECT_EQ(data.results[0].factors, (std::vector<double>{1.35, 1.5}));
    EXPECT_EQ(data.results[0].desc, "Grundkombination");
}

// Edited by hand, OK rebuilds the combinations from the rows: the rule shown
// becomes the rule, factors and descriptions go, a row without "Nachweis"
// goes, and the numbers run 1 … n again.
TEST_F(Combinations, OkRebuildsTheCombinationsFromTheRows) {
    EXPECT_EQ(run(true,
                  [](CLKResultDlg& d) {
                      TypeInCell(d.grid, 1, 3, "1.35*(1)+1.35*(2)");
                      TypeInCell(d.grid, 2, 2, "");
                      pressOk(d);
                  }),
              IDOK);
    EXPECT_EQ(rows(), (std::vector<std::string>{"Ed: 1.35*(1)+1.35*(2)", "Ed,rare: 1*(1)+1*(2)"}));
    EXPECT_EQ(data.results[0].regel, "1.35*(1)+1.35*(2)");
    EXPECT_TRUE(data.results[0].factors.empty());
    EXPECT_EQ(data.results[0].desc, "");
    run(true, [](CLKResultDlg& d) {
        EXPECT_EQ(d.grid.GetCellInt(2, 1), 2);
        d.EndDialog(IDCANCEL);
    });
}

// Row commands: copying row 2 of 3 gives 4 rows with rows 2 and 3 equal;
// deleting the empty last row does nothing; a deleted row is gone.
TEST_F(Combinations, RowCommandsCopyAndDelete) {
    run(true, [](CLKResultDlg& d) {
        const std::vector<std::string> menu = MenuTextsOfCell(d.grid, 2, 1);
        EXPECT_EQ(menu, (std::vector<std::string>{"Einwirkung löschen", "Einwirkung kopieren"}));
        MenuOnCell(d.grid, 2, 1, CLKResultDlg::CLKResultGrid::kCopyRow);
        EXPECT_EQ(d.grid.GetRowCount(), 6);
        d.grid.OnMenuCommand(5, 1, CLKResultDlg::CLKResultGrid::kDeleteRow);  // the empty row
        EXPECT_EQ(d.grid.GetRowCount(), 6);
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(rows(), (std::vector<std::string>{"Ed: 1.35*(1)+1.5*(2)", "Ed,perm: 1*(1)+0.3*(2)",
                                                "Ed,perm: 1*(1)+0.3*(2)", "Ed,rare: 1*(1)+1*(2)"}));
    run(true, [](CLKResultDlg& d) {
        MenuOnCell(d.grid, 1, 2, CLKResultDlg::CLKResultGrid::kDeleteRow);
        pressOk(d);
    });
    EXPECT_EQ(rows().front(), "Ed,perm: 1*(1)+0.3*(2)");
    EXPECT_EQ(rows().size(), 3u);
}

// Texts typed into the empty last row are kept: the row becomes a new
// combination once it has a "Nachweis", whatever was typed first.
TEST_F(Combinations, ARowTypedIntoTheEmptyRowBecomesACombination) {
    run(true, [](CLKResultDlg& d) {
        TypeInCell(d.grid, 4, 3, "1*(1)");
        EXPECT_EQ(d.grid.GetRowCount(), 6);        // a new empty row
        EXPECT_EQ(d.grid.GetTextAt(4, 3), "1*(1)");  // the typed rule stays
        TypeInCell(d.grid, 4, 2, "Ed,A");
        pressOk(d);
    });
    ASSERT_EQ(data.results.size(), 4u);
    EXPECT_EQ(rows().back(), "Ed,A: 1*(1)");
}
