// The property grid: entries bound to variables, laid out as rows or
// columns, and exchanged with their variables both ways.
#include "grid/CSimpleGrid.h"

#include <gtest/gtest.h>

#include "GridTestSupport.h"

using gridtest::GridTest;

namespace {

// The entries are bound to the addresses of these fields, and each exchange uses their current
// values, so the object must stay in place while the grid is in use.
struct Variables {
    std::string text = "Platte";
    int count = 3;
    double ratio = 0.25;
    CDouble load = CDouble(1.5);
    int check = 1;
    // This one is bound by its text, whereas pick holds a zero-based index into its options: 1
    // stands for "y" of x, y, z.
    std::string combo = "C30/37";
    int pick = 1;
    std::string caption = "Wählen...";
};

class CPropertyGrid : public CSimpleGrid {
public:
    explicit CPropertyGrid(Variables& v) : m_v(v) {}
    // The base InitGrid lays out the entries present at that moment, so it has to come last. The
    // order of the calls fixes the rows: the section title is row 0, "Bezeichnung" row 1 and
    // "Profil" row 8. The tests address cells by these numbers, so an entry put in between shifts
    // them.
    void InitGrid() override {
        EnableHeaderStrip(TRUE);
        SetHeaderTitle("Eigenschaften");
        AddHeaderEntry("Allgemein");
        AddTextEntry("Bezeichnung", &m_v.text);
        AddCDoubleEntry("Last [kN]", &m_v.load, "%.2f");
        AddIntEntry("Anzahl", &m_v.count);
        // The factor applies to the display only: 0.25 * 100 shows as "25.0", and a typed "30"
        // comes back as 30 / 100 = 0.3.
        AddDoubleEntry("Verhältnis [%]", &m_v.ratio, "%.1f", 100.0);
        AddCheckEntry("Mit Nachweis", &m_v.check);
        AddComboEntry("Beton", &m_v.combo, {"C20/25", "C30/37"});
        AddDropListEntry("Richtung", &m_v.pick, {"x", "y", "z"});
        AddButtonEntry("Profil", &m_v.caption);
        CSimpleGrid::InitGrid();
    }
    Variables& m_v;
};

struct PropertyWindow {
    CWnd parent;
    Variables v;
    // Declared after v, since members are built in order of declaration and the grid takes a
    // reference to v.
    CPropertyGrid grid{v};
    PropertyWindow() {
        parent.CreateWnd(nullptr, 0, CRect(0, 0, 500, 400), "Seite", WS_VISIBLE);
        grid.Create(CRect(10, 40, 411, 340), &parent, 100, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
        grid.InitGrid();
    }
};

using CSimpleGridTest = GridTest;

}  // namespace

TEST_F(CSimpleGridTest, EntriesRunDownTheGridWithReadOnlyTitles) {
    PropertyWindow w;
    CPropertyGrid& g = w.grid;
    EXPECT_EQ(g.GetRowCount(), 9);
    EXPECT_EQ(g.GetColumnCount(), 2);
    EXPECT_EQ(g.GetColumnWidth(0), 201);  // 100 : 100 of 401, rounded
    EXPECT_EQ(g.GetColumnWidth(1), 200);
    for (int r = 0; r < 9; ++r) EXPECT_FALSE(g.IsCellEditable(r, 0)) << r;
    EXPECT_EQ(g.GetTextAt(3, 0), "Anzahl");
    // The section title: bold Arial, an empty read-only value.
    EXPECT_STREQ(g.GetFontAt(0, 0)->lfFaceName, "Arial");
    EXPECT_EQ(g.GetFontAt(0, 0)->lfWeight, FW_BOLD);
    EXPECT_EQ(g.GetCellType(0, 1), 0);
    EXPECT_FALSE(g.IsCellEditable(0, 1));
    // One strip column with the title over both grid columns.
    ASSERT_EQ(g.HeaderStrip().GetColumnCount(), 1);
    EXPECT_EQ(g.HeaderStrip().GetTextAt(0, 0), "Eigenschaften");
    int tr, tc, vr, vc;
    // With entries running down, entry 4 has its title in (4, 0) and its value beside it in (4,
    // 1).
    g.GetEntryCells(4, tr, tc, vr, vc);
    EXPECT_EQ(std::vector<int>({tr, tc, vr, vc}), std::vector<int>({4, 0, 4, 1}));
}

TEST_F(CSimpleGridTest, ValuesTravelBetweenCellsAndVariables) {
    PropertyWindow w;
    CPropertyGrid& g = w.grid;
    // FALSE carries the variables into the cells, TRUE the cells back into the variables. Until
    // the call with TRUE, text set in a cell leaves its variable unchanged.
    g.ExchangeData(FALSE);
    EXPECT_EQ(g.GetTextAt(1, 1), "Platte");
    EXPECT_EQ(g.GetTextAt(2, 1), "1.50");
    EXPECT_EQ(g.GetTextAt(3, 1), "3");
    EXPECT_EQ(g.GetTextAt(4, 1), "25.0");  // its own format and factor, not the formula entry's
    EXPECT_EQ(g.GetTextAt(8, 1), "Wählen...");

    g.SetTextAt(1, 1, "Balken");
    g.SetTextAt(3, 1, "7");
    g.SetTextAt(4, 1, "30");
    g.SetTextAt(8, 1, "geändert");
    g.ExchangeData(TRUE);
    EXPECT_EQ(w.v.text, "Balken");
    EXPECT_EQ(w.v.count, 7);
    EXPECT_DOUBLE_EQ(w.v.ratio, 0.3);
    EXPECT_EQ(w.v.caption, "Wählen...");  // a button's caption is only shown
    EXPECT_DOUBLE_EQ(w.v.load.GetValue(), 1.5);

    // Entries as columns.
    CWnd parent;
    parent.CreateWnd(nullptr, 0, CRect(0, 0, 500, 400), "Seite", WS_VISIBLE);
    Variables v;
    CSimpleGrid across;
    across.Create(CRect(0, 0, 300, 100), &parent, 101, WS_CHILD | WS_VISIBLE);
    // Each entry now takes a column, with its title in row 0 and its value in row 1, so two
    // entries make a 2 x 2 grid.
    across.SetHorizontal(1);
    EXPECT_EQ(across.AddTextEntry("A", &v.text), 0);
    EXPECT_EQ(across.AddIntEntry("B", &v.count), 1);
    // Only the indices 0 and 1 exist here. Index 5 is ignored and adds no column, as the count of
    // 2 below shows.
    across.SetEntry(5, "nicht da", nullptr);
    across.InitGrid();
    EXPECT_EQ(across.GetRowCount(), 2);
    EXPECT_EQ(across.GetColumnCount(), 2);
    across.ExchangeData(FALSE);
    EXPECT_EQ(across.GetTextAt(0, 1), "B");
    EXPECT_EQ(across.GetTextAt(1, 1), "3");
    across.RemoveAllEntries();
    EXPECT_EQ(across.GetEntryCount(), 0);
}

TEST_F(CSimpleGridTest, ControlEntriesTravelBothWays) {
    PropertyWindow w;
    CPropertyGrid& g = w.grid;
    g.ExchangeData(FALSE);
    EXPECT_EQ(g.GetCheck(5, 1), 1);
    EXPECT_EQ(g.GetTextAt(6, 1), "C30/37");
    EXPECT_EQ(g.GetTextAt(7, 1), "y");
    g.SetCheck(5, 1, 0);
    g.SetComboText(6, 1, "C20/25");
    // Index 2 is the last of the three options, "z", and it is the index that reaches pick, not
    // the text.
    g.SetComboIndex(7, 1, 2);
    g.ExchangeData(TRUE);
    EXPECT_EQ(w.v.check, 0);
    EXPECT_EQ(w.v.combo, "C20/25");
    EXPECT_EQ(w.v.pick, 2);

    w.v.pick = -1;  // empties the list cell
    g.ExchangeData(FALSE);
    EXPECT_EQ(g.GetTextAt(7, 1), "");
    // Fills the cell with "y" again after -1 emptied it. Without this step the check after the
    // index 9 could not tell a kept cell from an emptied one.
    w.v.pick = 1;
    g.ExchangeData(FALSE);
    w.v.pick = 9;  // beyond the options: the cell stays
    g.ExchangeData(FALSE);
    EXPECT_EQ(g.GetTextAt(7, 1), "y");
}
