// The geometry page in the corbel main dialog: which grids
// take input and which groups show for each variant and module name, the
// rule that only real changes are stored (and redrawn), the dimension each
// value cell highlights in the 2D sketch, and the material button.
#include "bral/CBralGeomDlg.h"

#include <gtest/gtest.h>

#include "BralDialogs.h"
#include "BralTestPositions.h"
#include "CallLog.h"
#include "GridHand.h"
#include "bral/CBralMateDlg.h"
#include "win/msgbox.h"

using namespace bral_test;
using namespace gridhand;

namespace {

class CBralGeomDlgTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host.Made()); }
    CBralGeomDlg& page() { return host.geom; }
    CBralData& data() { return host.data; }
    // The position read as the host hands it over.
    void open(const Position& p) {
        doc = std::make_unique<Doc>(MakePosition(p));
        host.Read(doc->handle);
    }
    // The sketches redrawn into the preview's 2D tab since the last Forget.
    int redraws() { return host.Drawings2D(); }
    ResetWindows reset;
    BralPagesDialogs host;
    std::unique_ptr<Doc> doc;
};

bool gridEnabled(CQVIGridCtrl& grid) { return grid.IsWindowEnabled() != FALSE; }

}  // namespace

// Enabling follows the flags, with both 0 the module name ignoring case;
// showing follows the module name exactly as written; another name with both
// flags 0 becomes "B1".
TEST_F(CBralGeomDlgTest, UpdateControlsEnablesByVariantAndShowsByExactModuleName) {
    struct Case {
        const char* module;
        int mitkonsole, mitbalken;
        bool konsole, balken;          // grids 1-3 and edit 22052; grids 5, 6 and edit 22055
        bool showKonsole, showBalken;  // the groups
        const char* moduleAfter;
    };
    const Case cases[] = {
        {"b1", 0, 0, true, false, false, false, "b1"},  // enabled, but the exact comparison shows nothing
        {"B1", 0, 0, true, false, true, false, "B1"},
        {"b2", 0, 0, false, true, false, false, "b2"},
        {"B2", 0, 0, false, true, false, true, "B2"},
        {"XY", 0, 0, true, false, true, false, "B1"},   // switched to "B1" by the first call
        {"B2", 1, 0, true, false, false, true, "B2"},   // the flag wins over the name for enabling
        {"B1", 1, 1, true, true, true, false, "B1"},
    };
    open(Konsole());
    host.OpenGeom();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.module) + " " + std::to_string(c.mitkonsole) + std::to_string(c.mitbalken));
        data().m_moduleName = c.module;
        data().geom.mitkonsole = c.mitkonsole;
        data().geom.mitbalken = c.mitbalken;
        page().UpdateControls();
        EXPECT_EQ(data().m_moduleName, c.moduleAfter);
        EXPECT_EQ(gridEnabled(page().m_grid01), c.konsole);
        EXPECT_EQ(gridEnabled(page().m_grid02), c.konsole);
        EXPECT_EQ(gridEnabled(page().m_grid03), c.konsole);
        EXPECT_EQ(gridEnabled(page().m_grid04), c.konsole || c.balken);
        EXPECT_EQ(gridEnabled(page().m_grid05), c.balken);
        EXPECT_EQ(gridEnabled(page().m_grid06), c.balken);
        EXPECT_EQ(IsEnabled(page(), CBralGeomDlg::kBralBez), c.konsole);
        EXPECT_EQ(IsEnabled(page(), CBralGeomDlg::kBalkBez), c.balken);
        for (int id : {CBralGeomDlg::kKonsoleGroup, CBralGeomDlg::kBralBez, CBralGeomDlg::kGrid01,
                       CBralGeomDlg::kGrid02, CBralGeomDlg::kGrid03})
            EXPECT_EQ(IsShown(page(), id), c.showKonsole) << id;
        for (int id : {CBralGeomDlg::kBalkenGroup, CBralGeomDlg::kBalkBez, CBralGeomDlg::kGrid05,
                       CBralGeomDlg::kGrid06})
            EXPECT_EQ(IsShown(page(), id), c.showBalken) << id;
        // Always there: the label, the safety factors and the material button.
        for (int id : {CBralGeomDlg::kBezeichnung, CBralGeomDlg::kGrid04, CBralGeomDlg::kMaterial})
            EXPECT_TRUE(IsShown(page(), id)) << id;
    }
}

// The grids' rows as the user reads them, and the values of the record
// shown with their units; a formula shows its value.
TEST_F(CBralGeomDlgTest, GridsShowTheirTitlesLabelsSymbolsAndValues) {
    open(Konsole());
    host.OpenGeom();
    CBralGeomGrid01& stuetze = page().m_grid01;
    EXPECT_EQ(stuetze.GetRowCount(), 8);
    EXPECT_FALSE(stuetze.IsRowVisible(0));
    EXPECT_EQ(stuetze.GetTextAt(4, 0), "Höhe oberhalb");
    EXPECT_EQ(stuetze.GetTextAt(4, 1), "hoS");
    EXPECT_EQ(stuetze.GetTextAt(1, 2), "40.00 cm");
    EXPECT_EQ(stuetze.GetTextAt(5, 2), "20.00 %");
    EXPECT_EQ(stuetze.GetTextAt(7, 2), "45.00 \xC2\xB0");
    EXPECT_EQ(page().m_grid02.GetTextAt(1, 2), "60.00 cm");  // "40+20"
    EXPECT_EQ(page().m_grid04.GetTextAt(1, 2), "1.500");
    EXPECT_EQ(page().m_grid04.GetRowCount(), 3);
    EXPECT_EQ(page().m_grid06.GetTextAt(4, 0), "Länge Voute");
    EXPECT_EQ(TextOf(page(), CBralGeomDlg::kBralBez), "K1");
    EXPECT_FALSE(stuetze.IsCellEditable(1, 0));
    EXPECT_FALSE(stuetze.IsCellEditable(1, 1));
    EXPECT_TRUE(stuetze.IsCellEditable(1, 2));
}

// The same value again stores nothing and redraws nothing; a formula with
// the same value but another text is a change; a new value is stored and redrawn.
TEST_F(CBralGeomDlgTest, OnlyRealChangesAreStoredAndRedrawn) {
    open(Konsole());
    host.Forget();
    host.OpenGeom();  // the page's own filling is no change
    win::PumpMessages();
    EXPECT_EQ(redraws(), 0);
    CBralGeomGrid01& grid = page().m_grid01;

    TypeInCell(grid, 1, 2, "40");  // "breite_s" is a plain 40
    EXPECT_EQ(redraws(), 0);
    EXPECT_TRUE(data().geom.breite_s.m_plain);

    TypeInCell(grid, 1, 2, "20*2");
    EXPECT_EQ(redraws(), 1);
    EXPECT_FALSE(data().geom.breite_s.m_plain);
    EXPECT_STREQ(data().geom.breite_s.GetText(), "20*2");
    EXPECT_DOUBLE_EQ(data().geom.breite_s.GetValue(), 40.0);

    TypeInCell(grid, 1, 2, "20*2");  // the same formula again
    EXPECT_EQ(redraws(), 1);

    TypeInCell(grid, 2, 2, "45");  // "dicke_s" 40 becomes 45
    EXPECT_EQ(redraws(), 2);
    EXPECT_DOUBLE_EQ(data().geom.dicke_s.GetValue(), 45.0);

    // Leaving the tab with nothing changed redraws nothing.
    host.LeaveGeom();
    EXPECT_EQ(redraws(), 2);

    // A designation typed is stored and redrawn.
    CWnd* bez = page().GetDlgItem(CBralGeomDlg::kBralBez);
    ASSERT_NE(bez, nullptr);
    bez->SetWindowText("Konsole Achse 3");
    win::PumpMessages();
    EXPECT_EQ(data().geom.bral_bez, "Konsole Achse 3");
    EXPECT_EQ(redraws(), 3);
}

// The dimension codes of the value cells (the table of the 2D sketch's
// dimensions): the code is highlighted; a row without one only releases the
// former highlight; grid 4 and the label columns never touch the sketch.
TEST_F(CBralGeomDlgTest, ValueCellsHighlightTheirDimensionInThe2DSketch) {
    open(Konsole());
    data().geom.mitbalken = 1;  // grids 5 and 6 take input too
    host.OpenGeom();
    // The beam's grids lie where the corbel's do: each group is shown for its grids.
    auto show = [this](const char* module) {
        data().m_moduleName = module;
        page().UpdateControls();
    };
    struct Case {
        CQVIGridCtrl* grid;
        int row;
        int code;
    };
    CBralGeomDlg& p = page();
    const Case cases[] = {
        {&p.m_grid01, 1, 1},  {&p.m_grid01, 2, 14}, {&p.m_grid01, 3, 12}, {&p.m_grid02, 1, 5},
        {&p.m_grid02, 2, 13}, {&p.m_grid02, 4, 6},  {&p.m_grid02, 5, 2},  {&p.m_grid02, 7, 4},
        {&p.m_grid03, 1, 3},  {&p.m_grid03, 2, 17}, {&p.m_grid03, 3, 7},  {&p.m_grid05, 1, 11},
        {&p.m_grid05, 2, 15}, {&p.m_grid06, 1, 16}, {&p.m_grid06, 2, 10}, {&p.m_grid06, 3, 8},
        {&p.m_grid06, 4, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        show(c.grid == &p.m_grid05 || c.grid == &p.m_grid06 ? "B2" : "B1");
        ClickCell(*c.grid, c.row, 2);
        EXPECT_EQ(data().m_nHighlightId, c.code);
    }
    ASSERT_EQ(data().m_nHighlightId, 9);

    // "Höhe oberhalb" has no dimension: the former one goes back to its colour, none is lit.
    show("B1");
    host.Forget();
    ClickCell(p.m_grid01, 4, 2);
    const calllog::Calls styles = calllog::Named(host.Calls2D(), "SetObjectStyle");
    ASSERT_EQ(styles.size(), 1u);
    const std::vector<double> restore = calllog::Numbers(styles[0]);
    ASSERT_GE(restore.size(), 2u);
    EXPECT_EQ(restore[0], 9);
    EXPECT_EQ(restore[1], 0xC04040);

    // Grid 4 and the label and symbol columns leave the sketch alone.
    ClickCell(p.m_grid02, 5, 2);
    host.Forget();
    ClickCell(p.m_grid04, 1, 2);
    ClickCell(p.m_grid04, 2, 2);
    ClickCell(p.m_grid02, 7, 0);
    ClickCell(p.m_grid02, 7, 1);
    EXPECT_TRUE(calllog::Named(host.Calls2D(), "SetObjectStyle").empty());
    EXPECT_EQ(data().m_nHighlightId, 2);
}

// A click on dimension n of the 2D sketch, made while the loads tab is
// shown, brings the geometry tab and focuses one cell only: the value cell
// the corbel data's table of sketch items names for n (grid, row; column 2),
// whose row highlights n on the page. The other grids give up their focus.
TEST_F(CBralGeomDlgTest, ADimensionClickedInTheSketchLeadsToItsCell) {
    open(Konsole());
    data().geom.mitbalken = 1;
    host.OpenGeom();
    CBralGeomDlg& p = page();
    struct Case {
        int code;
        CBralGeomGrid* grid;
        int row;
    };
    const Case cases[] = {
        {1, &p.m_grid01, 1},  {2, &p.m_grid02, 5},  {3, &p.m_grid03, 1},  {4, &p.m_grid02, 7},
        {5, &p.m_grid02, 1},  {6, &p.m_grid02, 4},  {7, &p.m_grid03, 3},  {8, &p.m_grid06, 3},
        {9, &p.m_grid06, 4},  {10, &p.m_grid06, 2}, {11, &p.m_grid05, 1}, {12, &p.m_grid01, 3},
        {13, &p.m_grid02, 2}, {14, &p.m_grid01, 2}, {15, &p.m_grid05, 2}, {16, &p.m_grid06, 1},
        {17, &p.m_grid03, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        host.OpenLast();
        ASSERT_EQ(host.dlg->GetCurrentTab(), CBralData::kTabLast);
        data().ShowInputItem(&host.View2D(), c.code);
        EXPECT_EQ(host.dlg->GetCurrentTab(), CBralData::kTabGeom);
        EXPECT_TRUE(p.IsWindowVisible());  // the page of the tab, not only the tab
        int found = 0;
        for (CBralGeomGrid* grid : p.Grids()) {
            const CCellID focus = grid->GetFocusCell();
            if (grid != c.grid) {
                EXPECT_EQ(focus.row, -1) << "another grid keeps a focus cell";
                continue;
            }
            EXPECT_EQ(focus.row, c.row);
            EXPECT_EQ(focus.column, CBralGeomGrid::kValueColumn);
            if (focus.column == CBralGeomGrid::kValueColumn && grid->DimensionOf(focus.row) == c.code) ++found;
        }
        EXPECT_EQ(found, 1);
        EXPECT_EQ(data().m_nHighlightId, c.code);
    }
}

// "Material" runs the shared material page modally on the position.
TEST_F(CBralGeomDlgTest, MaterialButtonRunsTheMaterialPageOnThePosition) {
    open(Konsole());
    host.OpenGeom();
    bool ran = false;
    win::test::ScriptModal("CBralMateDlg", [&](CDialog& d) {
        auto& dlg = dynamic_cast<CBralMateDlg&>(d);
        ran = true;
        EXPECT_EQ(dlg.m_pData, &data());
        EXPECT_EQ(dlg.m_copy.mate.betonstahl_balken, data().mate.betonstahl_balken);
        dlg.m_copy.mate.betonstahl_balken = data().mate.betonstahl_konsole;
        dlg.m_grid02.ExchangeData(FALSE);
        ClickButton(dlg, IDOK);
    });
    ClickButton(page(), CBralGeomDlg::kMaterial);
    EXPECT_TRUE(ran);
    EXPECT_EQ(data().mate.betonstahl_balken, data().mate.betonstahl_konsole);
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}
