// The loads page in the corbel main dialog: the two grids on
// the load record, what reaches the record when, and the takeover of values
// of other positions cell by cell and for the whole page.
#include "bral/CBralLastDlg.h"

#include <gtest/gtest.h>

#include "BralDialogs.h"
#include "BralTestPositions.h"
#include "GridHand.h"
#include "basedata/CBaseData.h"
#include "win/CButton.h"
#include "dialogs/CDlgImportVal.h"
#include "dialogs/CDlgSimpleImportVal.h"
#include "win/CMenu.h"
#include "win/Input.h"
#include "win/msgbox.h"

using namespace bral_test;
using namespace gridhand;

namespace {

class CBralLastDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.Made());
        doc = std::make_unique<Doc>(MakePosition(Konsole()));
        host.Read(doc->handle);
        host.OpenLast();
        host.Forget();
    }
    CBralLastDlg& page() { return host.last; }
    CBralData& data() { return host.data; }
    // The sketches redrawn into the preview's 2D tab since the last Forget.
    int redraws() { return host.Drawings2D(); }
    // Whether the main dialog's variable page lists the variable.
    bool variablePageShows(const std::string& name) {
        CQVIGridCtrl& grid = host.dlg->m_varPage.grid;
        for (int r = 0; r < grid.GetRowCount(); ++r)
            for (int c = 0; c < grid.GetColumnCount(); ++c)
                if (grid.GetTextAt(r, c) == name) return true;
        return false;
    }
    // A value of another position in the data's variable table, as a
    // takeover puts it there, without the variable page knowing: the page
    // lists it once it is loaded anew.
    void addVariableBehindThePage(const char* name, double value) {
        CImportData::ImpVal v;
        v.varPath = std::string("Pos 3\\Lasten\\") + name;
        v.varName = name;
        v.value = value;
        v.unit = "kN";
        InsertImportedValue(data(), v);
    }
    bool codeChecked(int id) {
        auto* button = dynamic_cast<CButton*>(host.steu.GetDlgItem(id));
        return button && button->GetCheck() == BST_CHECKED;
    }
    ResetWindows reset;
    BralPagesDialogs host;
    std::unique_ptr<Doc> doc;
};

void pick(const char* name, double value) {
    win::test::ScriptModal("CDlgSimpleImportVal", [=](CDialog& d) {
        auto& dlg = dynamic_cast<CDlgSimpleImportVal&>(d);
        dlg.picked.varPath = std::string("Pos 2\\Lasten\\") + name;
        dlg.picked.varName = name;
        dlg.picked.value = value;
        dlg.picked.unit = "kN";
        d.EndDialog(IDOK);
    });
}

// The texts of the context menu a right click on the cell offers.
std::vector<std::string> menuOf(CQVIGridCtrl& grid, int row, int col) {
    win::test::ResetMenus();
    win::test::ScriptMenuDismiss();
    CRect r;
    grid.GetCellBounds(row, col, &r);
    win::test::RightClick(grid.m_hWnd, r.CenterPoint());
    win::PumpMessages();
    std::vector<std::string> texts;
    const auto& log = win::test::MenuLog();
    if (!log.empty())
        for (const auto& item : log.back().items) texts.push_back(item.text);
    win::test::ResetMenus();
    return texts;
}

bool offersTakeOver(CQVIGridCtrl& grid, int row, int col) {
    for (const std::string& t : menuOf(grid, row, col))
        if (t == "Lastübernahme") return true;
    return false;
}

}  // namespace

// The headers, row titles and values with their units as the user reads them.
TEST_F(CBralLastDlgTest, GridsShowTheLoadRecord) {
    CBralLastGrid& g1 = page().m_grid1;
    CBralLastGrid2& g2 = page().m_grid2;
    EXPECT_EQ(g1.GetTextAt(0, 4), "Teilsicherheitsbeiwerte");
    EXPECT_EQ(g1.GetTextAt(2, 0), "veränderliche Last");
    EXPECT_EQ(g1.GetTextAt(1, 1), "Eigengewicht");
    EXPECT_EQ(g1.GetTextAt(1, 2), "200.00 kN");
    EXPECT_EQ(g1.GetTextAt(2, 3), "15.00 kN");
    EXPECT_EQ(g1.GetTextAt(2, 4), "1.50");
    EXPECT_EQ(g2.GetColumnCount(), 4);
    EXPECT_EQ(g2.GetTextAt(0, 3), "Moment");
    EXPECT_EQ(g2.GetTextAt(2, 1), "Stütze Q");
    EXPECT_EQ(g2.GetTextAt(1, 3), "30.00 kNm");
    EXPECT_EQ(g2.GetTextAt(2, 2), "800.00 kN");
}

// Each load cell takes its bound and refuses what lies beyond it, in the
// unit of its field: forces and moments within 10^5 kN and kNm, the load
// factors within 10 (the module's plausible ranges); the cell keeps its value.
TEST_F(CBralLastDlgTest, EveryLoadCellRefusesAValueBeyondItsRange) {
    const struct {
        CQVIGridCtrl& grid;
        int row, column;
        const char* bound;
        const char* beyond;
        const char* range;
    } cases[] = {
        {page().m_grid1, 1, 2, "-100000", "-100001", "liegt nicht zwischen -100000 und 100000 kN."},
        {page().m_grid1, 2, 3, "100000", "100000.5", "liegt nicht zwischen -100000 und 100000 kN."},
        {page().m_grid1, 2, 4, "10", "10.01", "liegt nicht zwischen 1 und 10."},
        {page().m_grid2, 1, 3, "-100000", "-1e6", "liegt nicht zwischen -100000 und 100000 kNm."},
        {page().m_grid2, 2, 2, "100000", "2e5", "liegt nicht zwischen -100000 und 100000 kN."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.column));
        EXPECT_EQ(c.grid.CheckTypedValue(c.row, c.column, c.bound), "");
        const std::string refused = c.grid.CheckTypedValue(c.row, c.column, c.beyond);
        EXPECT_NE(refused.find(c.range), std::string::npos) << refused;
    }
}

// A typed cell reaches the record when the tab is left, not before; the
// grids store without comparing and redraw nothing.
TEST_F(CBralLastDlgTest, AnEditedCellReachesTheRecordOnATabChange) {
    TypeInCell(page().m_grid1, 1, 2, "250");
    TypeInCell(page().m_grid2, 2, 1, "Stütze Wind");
    TypeInCell(page().m_grid2, 1, 3, "12*3");
    EXPECT_DOUBLE_EQ(data().last.fvg.GetValue(), 200.0);
    host.LeaveLast();
    EXPECT_DOUBLE_EQ(data().last.fvg.GetValue(), 250.0);
    EXPECT_EQ(data().last.snameq, "Stütze Wind");
    EXPECT_STREQ(data().last.smg.GetText(), "12*3");
    EXPECT_DOUBLE_EQ(data().last.smg.GetValue(), 36.0);
    EXPECT_EQ(redraws(), 0);
}

// Only the forces and the moments offer "Lastübernahme".
TEST_F(CBralLastDlgTest, OnlyForcesAndMomentsOfferTheTakeover) {
    struct Case {
        CQVIGridCtrl* grid;
        int row, col;
        bool offered;
    };
    const Case cases[] = {
        {&page().m_grid1, 1, 2, true},  {&page().m_grid1, 2, 3, true},  {&page().m_grid1, 1, 1, false},
        {&page().m_grid1, 2, 4, false}, {&page().m_grid1, 1, 4, false}, {&page().m_grid2, 1, 2, true},
        {&page().m_grid2, 2, 3, true},  {&page().m_grid2, 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        EXPECT_EQ(offersTakeOver(*c.grid, c.row, c.col), c.offered);
    }
}

// Cancelled, the takeover changes nothing, not even the record, and leaves
// the variable page as it was; taken over, the cell holds the variable as a
// formula, shows its value underlined, the variable page is loaded anew, and
// a cell typed before on the same grid is kept because the grid is saved first.
TEST_F(CBralLastDlgTest, ACellTakesOverAValueAsAVariable) {
    addVariableBehindThePage("Pos3_G", 12.0);
    ASSERT_FALSE(variablePageShows("Pos3_G"));
    const int variables = data().m_varDef.GetCount();
    TypeInCell(page().m_grid1, 1, 3, "25");
    win::test::ScriptModal("CDlgSimpleImportVal", [](CDialog& d) { d.EndDialog(IDCANCEL); });
    MenuOnCell(page().m_grid1, 2, 2, CBralLastGrid::kTakeOver);
    EXPECT_EQ(data().m_varDef.GetCount(), variables);
    EXPECT_EQ(redraws(), 0);
    EXPECT_FALSE(variablePageShows("Pos3_G"));  // not loaded anew
    EXPECT_DOUBLE_EQ(data().last.fhg.GetValue(), 20.0);  // cancelled: the grid is not saved

    pick("Pos2_Fq", 175.0);
    MenuOnCell(page().m_grid1, 2, 2, CBralLastGrid::kTakeOver);
    EXPECT_EQ(data().m_varDef.GetCount(), variables + 1);
    EXPECT_TRUE(variablePageShows("Pos3_G"));  // loaded anew from the data
    EXPECT_TRUE(variablePageShows("Pos2_Fq"));
    EXPECT_EQ(redraws(), 1);
    EXPECT_DOUBLE_EQ(data().last.fhg.GetValue(), 25.0);  // saved before the takeover
    EXPECT_EQ(page().m_grid1.GetTextAt(2, 2), "175.00 kN");
    const LOGFONT* font = page().m_grid1.GetFontAt(2, 2);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->lfUnderline, 1);

    host.LeaveLast();
    EXPECT_FALSE(data().last.fvq.m_plain);
    EXPECT_STREQ(data().last.fvq.GetText(), "Pos2_Fq");
    EXPECT_DOUBLE_EQ(data().last.fvq.GetValue(), 175.0);

    // The column's moment in grid 2 as well, back on the tab.
    host.OpenLast();
    pick("Pos2_M", 42.5);
    MenuOnCell(page().m_grid2, 1, 3, CBralLastGrid2::kTakeOver);
    host.LeaveLast();
    EXPECT_STREQ(data().last.smg.GetText(), "Pos2_M");
    EXPECT_DOUBLE_EQ(data().last.smg.GetValue(), 42.5);
}

// The button stores the page before its dialog opens; cancelled it leaves
// the variables, the variable page and the sketches alone; with OK every
// input page shows the data anew (the variable page loaded, then stored, so
// that the values taken over stay in the table) and the sketches are
// redrawn once.
TEST_F(CBralLastDlgTest, TheButtonTakesOverAndRefreshesEveryPage) {
    host.OpenGeom();
    host.OpenLast();
    host.Forget();
    addVariableBehindThePage("Pos3_G", 12.0);
    ASSERT_FALSE(variablePageShows("Pos3_G"));
    ASSERT_TRUE(codeChecked(CBralSteuDlg::kCodeDin));  // the position's "DIN 1045-1"
    const int variables = data().m_varDef.GetCount();
    TypeInCell(page().m_grid2, 2, 2, "900");
    win::test::ScriptModal("CDlgImportVal", [](CDialog& d) { d.EndDialog(IDCANCEL); });
    ClickButton(page(), CBralLastDlg::kLastuebernahme);
    EXPECT_DOUBLE_EQ(data().last.sfvq.GetValue(), 900.0);  // stored before the dialog opened
    EXPECT_EQ(data().m_varDef.GetCount(), variables);
    EXPECT_EQ(redraws(), 0);
    EXPECT_FALSE(variablePageShows("Pos3_G"));

    // What a takeover changes in the data reaches every page.
    win::test::ScriptModal("CDlgImportVal", [this](CDialog& d) {
        addVariableBehindThePage("Pos2_Fq", 175.0);
        data().last.fvg = 321.0;
        data().geom.breite_s = 55.0;
        data().m_norm = DocumentCode::FromNumber(0);  // shown on the control-values page only when it is loaded
        d.EndDialog(IDOK);
    });
    ClickButton(page(), CBralLastDlg::kLastuebernahme);
    EXPECT_TRUE(variablePageShows("Pos3_G"));
    EXPECT_TRUE(variablePageShows("Pos2_Fq"));
    EXPECT_EQ(data().m_varDef.GetCount(), variables + 1);  // kept by the store after the load
    EXPECT_TRUE(codeChecked(CBralSteuDlg::kCodeEc2));
    EXPECT_FALSE(codeChecked(CBralSteuDlg::kCodeDin));
    EXPECT_EQ(page().m_grid1.GetTextAt(1, 2), "321.00 kN");
    EXPECT_EQ(host.geom.m_grid01.GetTextAt(1, 2), "55.00 cm");
    EXPECT_EQ(redraws(), 1);
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}
