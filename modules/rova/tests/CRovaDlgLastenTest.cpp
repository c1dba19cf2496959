// The loads page hosted in a plain window that plays the main dialog's
// part: loads typed into the grid, deleted and copied from its context
// menu, beam and plate columns, the collective list of generated
// combinations with its selection, and a value taken over into a cell.
// The load-combination dialog and the takeover dialog answer from scripts.
#include "rova/CRovaDlgLasten.h"

#include <gtest/gtest.h>

#include "Expectations.h"
#include "rova/CRovaData.h"
#include "rovacalc/tests/RovaTestPositions.h"
#include "dialogs/CDlgSimpleImportVal.h"
#include "win/CListBox.h"
#include "win/InputChange.h"
#include "win/msgbox.h"

namespace {

using rova_test::Collective;
using Texts = std::vector<std::string>;
Texts Messages() { return kostra::testing::TextsOf(win::test::MessageBoxLog()); }

std::string XmlOf(CRovaData& d) {
    const QVDOMHANDLE doc = rova_test::MakeDocument(d);
    std::string xml = QVDOM_ToXml(doc);
    QVDOM_CloseDoc(doc);
    return xml;
}

class CRovaDlgLastenTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 1000, 400), "Pos 1", WS_VISIBLE));
    }
    void TearDown() override {
        if (m_page && m_page->m_hWnd) m_page->DestroyWindow();
        m_page.reset();
        m_data = std::make_unique<CRovaData>();
        win::test::Reset();
    }
    void Open() {
        m_page = std::make_unique<CRovaDlgLasten>();
        page().AttachData(&data());
        ASSERT_TRUE(page().Create(CRovaDlgLasten::IDD, &host));
        page().MoveWindow(0, 0, 980, 360);
        page().ShowWindow(SW_SHOW);
        page().UpdatePage(FALSE);
    }
    void Enter(int row, int col, const char* text) {
        grid().SelectCell(row, col);
        grid().OnEndEditCell(row, col, text);
    }
    // Three design loads, each its own collective.
    void ThreeDesignLoads() {
        rova_test::Rectangle(data());
        rova_test::SetCollectives(data(), {Collective(1, 0, "eins", {0, 0, 10, 0, 100, 0, 0, 0}, {1, 1, 1, 0, 0, 0}),
                                           Collective(2, 0, "zwei", {0, 0, 20, 0, 200, 0, 0, 0}, {1, 0, 0, 0, 0, 0}),
                                           Collective(3, 3, "drei", {0, 0, 30, 0, 300, 0, 0, 0}, {0, 0, 0, 1, 0, 0})});
    }
    // Two generated combinations of the load cases 1 and 2.
    void TwoCombinations() {
        CLKData::LK_ResultType ed, perm;
        ed.art = "Ed";
        ed.regel = "1.35*(1)+1.50*(2)";
        perm.art = "Ed,perm";
        perm.regel = "1.00*(1)+0.30*(2)";
        data().m_lkData.results = {ed, perm};
    }
    CListBox& list() { return *dynamic_cast<CListBox*>(page().GetDlgItem(CRovaDlgLasten::kList)); }
    void Toggle(int entry, bool select) {
        list().SetSel(entry, select ? TRUE : FALSE);
        list().SetCaretIndex(entry);
        page().OnCollectiveSelChange();
    }

    CRovaData& data() { return *m_data; }
    CRovaDlgLasten& page() { return *m_page; }
    CRovaDlgLastenGrid& grid() { return m_page->m_grid; }

    CWnd host;
    std::unique_ptr<CRovaData> m_data = std::make_unique<CRovaData>();
    std::unique_ptr<CRovaDlgLasten> m_page;
};

}  // namespace

// A new position: one entry row numbered 1, load case 1 (load case 0 would
// put the load in no combination), "Ed"; a value typed into it appends load
// 1 and a new entry row numbered 2, of the next load case 2: a new row never
// joins the load case of the row above unless that case is typed.
TEST_F(CRovaDlgLastenTest, TypingIntoTheEntryRowAppendsALoad) {
    Open();
    ASSERT_EQ(grid().GetRowCount(), 2);
    EXPECT_EQ(grid().GetCellInt(1, 0), 1);
    EXPECT_EQ(grid().GetCellInt(1, 1), 1);
    EXPECT_EQ(grid().GetComboText(1, 2), "Ed");
    EXPECT_EQ(grid().GetTextAt(0, 0), "Nr");
    EXPECT_FALSE(grid().IsColumnVisible(2));
    EXPECT_TRUE(grid().IsColumnVisible(1));

    Enter(1, 4, "12,5");
    EXPECT_EQ(grid().GetCellInt(2, 1), 2);
    ASSERT_EQ(data().rec.ein.m_GridLastdaten.size(), 1u);
    EXPECT_EQ(data().rec.ein.m_GridLastdaten[0].Nummer, 1);
    EXPECT_EQ(data().rec.ein.m_GridLastdaten[0].Lastfall, 1);
    EXPECT_DOUBLE_EQ(data().rec.ein.m_GridLastdaten[0].N.GetValue(), 12.5);
    ASSERT_EQ(grid().GetRowCount(), 3);
    EXPECT_EQ(grid().GetCellInt(2, 0), 2);
    EXPECT_EQ(grid().GetTextAt(1, 4), "12.50 [kN]");
    EXPECT_EQ(data().rec.ein.m_nLastfaelle, 1);
    // The same value again stores nothing new.
    const std::string before = XmlOf(data());
    Enter(1, 4, "12.5");
    EXPECT_EQ(XmlOf(data()), before);

    // Loads of the load cases 1, 2 and 3 as a person types them, each row's
    // load case as offered: the entry row offers 4, the next after the
    // highest; a load typed into case 1 again leaves the offer at 4.
    Enter(2, 6, "100");
    Enter(3, 6, "20");
    ASSERT_EQ(data().rec.ein.m_GridLastdaten.size(), 3u);
    EXPECT_EQ(data().rec.ein.m_GridLastdaten[1].Lastfall, 2);
    EXPECT_EQ(data().rec.ein.m_GridLastdaten[2].Lastfall, 3);
    EXPECT_EQ(grid().GetCellInt(4, 1), 4);
    Enter(4, 1, "1");
    Enter(4, 6, "5");
    ASSERT_EQ(data().rec.ein.m_GridLastdaten.size(), 4u);
    EXPECT_EQ(data().rec.ein.m_GridLastdaten[3].Lastfall, 1);
    EXPECT_EQ(grid().GetCellInt(5, 1), 4);
    EXPECT_EQ(data().rec.ein.m_nLastfaelle, 3);
}

// Deleting load 2 of 3 renumbers the loads 1 and 2; with design loads the
// collectives go and are renumbered the same way. Copying load 1 of 2
// appends load 3 with its values (and, with design loads, its collective).
TEST_F(CRovaDlgLastenTest, DeleteAndCopyRenumber) {
    ThreeDesignLoads();
    Open();
    EXPECT_EQ(grid().GetTextAt(0, 0), "LK Nr");
    EXPECT_TRUE(grid().IsColumnVisible(2));
    EXPECT_FALSE(grid().IsColumnVisible(1));
    EXPECT_EQ(grid().GetComboText(3, 2), "Ed,frequ");
    grid().OnMenuCommand(2, 4, CRovaDlgLastenGrid::kDeleteLoad);
    ASSERT_EQ(data().rec.ein.m_GridLastdaten.size(), 2u);
    EXPECT_EQ(data().rec.ein.m_GridLastdaten[1].Nummer, 2);
    EXPECT_EQ(data().rec.ein.m_GridLastdaten[1].Lasttext, "drei");
    ASSERT_EQ(data().rec.ein.m_RovaLastdaten.size(), 2u);
    EXPECT_EQ(data().rec.ein.m_RovaLastdaten[1].Nummer, 2);
    EXPECT_EQ(data().rec.ein.m_RovaLastdaten[1].Lasttext, "drei");
    EXPECT_EQ(data().rec.ein.m_RovaLastdaten[1].Nach_ZI, 1);
    EXPECT_EQ(grid().GetRowCount(), 4);
    EXPECT_EQ(grid().GetTextAt(2, 3), "drei");

    grid().OnMenuCommand(1, 0, CRovaDlgLastenGrid::kCopyLoad);
    ASSERT_EQ(data().rec.ein.m_GridLastdaten.size(), 3u);
    EXPECT_EQ(data().rec.ein.m_GridLastdaten[2].Nummer, 3);
    EXPECT_EQ(data().rec.ein.m_GridLastdaten[2].Lasttext, "eins");
    EXPECT_DOUBLE_EQ(data().rec.ein.m_GridLastdaten[2].My.GetValue(), 100.0);
    ASSERT_EQ(data().rec.ein.m_RovaLastdaten.size(), 3u);
    EXPECT_DOUBLE_EQ(data().rec.ein.m_RovaLastdaten[2].Vz.GetValue(), 10.0);
    EXPECT_EQ(grid().GetCellInt(3, 0), 3);
    // A command on the entry row or beyond does nothing.
    grid().OnMenuCommand(4, 0, CRovaDlgLastenGrid::kDeleteLoad);
    EXPECT_EQ(data().rec.ein.m_GridLastdaten.size(), 3u);
}

// Beam and plate differ only in titles, visible columns and formats: the
// stored values keep their places.
TEST_F(CRovaDlgLastenTest, BeamAndPlateColumns) {
    rova_test::Plate(data());
    const std::string before = XmlOf(data());
    Open();
    EXPECT_EQ(grid().GetTextAt(0, 4), "vx");
    EXPECT_EQ(grid().GetTextAt(0, 9), "mxx");
    EXPECT_TRUE(grid().IsColumnVisible(10));
    EXPECT_TRUE(grid().IsColumnVisible(11));
    EXPECT_EQ(grid().GetTextAt(1, 4), "60.00 [kN/m]");
    EXPECT_EQ(grid().GetTextAt(1, 9), "45.00 [kNm/m]");
    EXPECT_EQ(grid().GetTextAt(1, 10), "15.00 [kNm/m]");
    page().UpdatePage(TRUE);
    EXPECT_EQ(XmlOf(data()), before);

    data().rec.ein.m_Flaebem = 0;
    page().UpdatePage(FALSE);
    EXPECT_EQ(grid().GetTextAt(0, 4), "N");
    EXPECT_EQ(grid().GetTextAt(0, 7), "T");
    EXPECT_FALSE(grid().IsColumnVisible(10));
    EXPECT_EQ(grid().GetTextAt(1, 4), "60.00 [kN]");
    EXPECT_EQ(grid().GetTextAt(1, 9), "45.00 [kNm]");
    EXPECT_DOUBLE_EQ(data().rec.ein.m_GridLastdaten[0].myy.GetValue(), 15.0);
}

// Characteristic loads: forming combinations lists "LK[0],Ed, = …" and
// "LK[1],Ed,perm, = …" with "Typ" 1 and 3; a selected entry becomes a
// collective of the factored load cases; a page update keeps the selection,
// forming again starts with none.
TEST_F(CRovaDlgLastenTest, CombinationsFormedAndSelected) {
    rova_test::Rectangle(data());
    data().rec.ein.m_Belastungsart = 0;
    data().rec.ein.m_RovaLastdaten.clear();
    data().rec.ein.m_GridLastdaten.clear();
    CRovaData::GridLasten g1, g2;
    g1.Nummer = 1, g1.Lastfall = 1, g1.Vz = 100.0;
    g2.Nummer = 2, g2.Lastfall = 2, g2.Vz = 40.0;
    data().rec.ein.m_GridLastdaten = {g1, g2};
    Open();
    int runs = 0;
    win::test::ScriptModal("CRovaDlgEinwirkung", [&](CDialog& d) { d.OnOK(); });
    win::test::ScriptModal("CLKDlg", [&](CDialog& d) {
        ++runs;
        TwoCombinations();
        d.EndDialog(IDOK);
    });
    page().OnFormCombinations();
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(list().GetCount(), 2);
    EXPECT_EQ(list().GetText(0), "LK[0],Ed, = 1.35*(1)+1.50*(2)");
    EXPECT_EQ(list().GetText(1), "LK[1],Ed,perm, = 1.00*(1)+0.30*(2)");
    EXPECT_EQ(data().rec.ein.m_Typ, (std::vector<int>{1, 3}));
    EXPECT_EQ(list().GetSelCount(), 0);

    Toggle(1, true);
    ASSERT_EQ(data().rec.ein.m_RovaLastdaten.size(), 1u);
    // 1.00 x 100 + 0.30 x 40 = 112 kN.
    EXPECT_NEAR(data().rec.ein.m_RovaLastdaten[0].Vz.GetValue(), 112.0, 1e-9);
    EXPECT_EQ(data().rec.ein.m_RovaLastdaten[0].Gruppe, 2);
    EXPECT_EQ(data().rec.ein.m_Aktiv, (std::vector<int>{0, 1}));
    EXPECT_EQ(data().rec.view.m_nAktKollektiv, 0);
    page().UpdatePage(TRUE);
    page().UpdatePage(FALSE);
    EXPECT_EQ(list().GetSel(1), 1);
    EXPECT_EQ(data().rec.ein.m_Aktiv, (std::vector<int>{0, 1}));

    page().OnFormCombinations();
    EXPECT_EQ(list().GetSelCount(), 0);
    EXPECT_TRUE(data().rec.ein.m_RovaLastdaten.empty());
    EXPECT_EQ(data().rec.ein.m_Aktiv, (std::vector<int>{0, 0}));
    Toggle(0, true);
    Toggle(0, false);
    EXPECT_TRUE(data().rec.ein.m_RovaLastdaten.empty());
    EXPECT_EQ(data().rec.view.m_nAktKollektiv, -1);
}

// A collective refused by the data object (over 100 load cases, a formula
// it cannot read whole) does not stay selected: its message, the entry unselected, "Aktiv" 0, no current
// collective made current.
TEST_F(CRovaDlgLastenTest, RefusedCollectiveIsNotSelected) {
    rova_test::Rectangle(data());
    data().rec.ein.m_Belastungsart = 0;
    data().rec.ein.m_RovaLastdaten.clear();
    TwoCombinations();
    Open();
    ASSERT_EQ(list().GetCount(), 2);
    data().rec.ein.m_nLastfaelle = 101;
    const int current = data().rec.view.m_nAktKollektiv;
    Toggle(0, true);
    EXPECT_EQ(Messages(),
              Texts{"Es dürfen max. 100 Lastfälle definiert werden! Bitte Anzahl der Lastfälle reduzieren."});
    EXPECT_EQ(list().GetSel(0), 0);
    EXPECT_EQ(data().rec.ein.m_Aktiv[0], 0);
    EXPECT_TRUE(data().rec.ein.m_RovaLastdaten.empty());
    EXPECT_EQ(data().rec.view.m_nAktKollektiv, current);

    // A combination naming a load case without a load is refused as the
    // calculation refuses it, naming the collective and the place: the
    // rectangle's one load row is in load case 1.
    win::test::ResetMessageBoxes();
    data().rec.ein.m_nLastfaelle = 1;
    Toggle(0, true);
    EXPECT_EQ(Messages(), Texts{"Die Lastkombination LK[0] \"1.35*(1)+1.50*(2)\" kann nicht gebildet werden: sie "
                                "nennt den Lastfall 2 (Zeichen 16), zu dem keine Last gehört."});
    EXPECT_EQ(list().GetSel(0), 0);
    EXPECT_EQ(data().rec.ein.m_Aktiv[0], 0);
    EXPECT_TRUE(data().rec.ein.m_RovaLastdaten.empty());
}

// Picking or dropping a collective changes the input the last calculation
// was made with: the window that shows its outcome is told (the host's line
// kept it); a pick the data object refuses changes nothing and tells
// nothing.
TEST_F(CRovaDlgLastenTest, PickingACollectiveIsAChangeOfTheInput) {
    rova_test::Rectangle(data());
    data().rec.ein.m_Belastungsart = 0;
    data().rec.ein.m_RovaLastdaten.clear();
    CRovaData::GridLasten g2;
    g2.Nummer = 2, g2.Lastfall = 2, g2.Vz = 40.0;
    data().rec.ein.m_GridLastdaten.push_back(g2);
    TwoCombinations();
    Open();
    ASSERT_EQ(list().GetCount(), 2);
    int told = 0;
    win::input::SetInputChangeListener([&told](HWND) { ++told; });
    Toggle(1, true);
    EXPECT_EQ(told, 1);
    Toggle(1, false);
    EXPECT_EQ(told, 2);
    data().rec.ein.m_nLastfaelle = 101;
    Toggle(0, true);  // refused
    EXPECT_EQ(told, 2);
    win::input::SetInputChangeListener({});
}

// Selecting a row beyond the collectives makes collective 0 current.
TEST_F(CRovaDlgLastenTest, RowBeyondTheCollectivesShowsTheFirst) {
    ThreeDesignLoads();
    Open();
    grid().SelectCell(2, 3);
    EXPECT_EQ(data().rec.view.m_nAktKollektiv, 1);
    grid().SelectCell(4, 3);  // the entry row
    EXPECT_EQ(data().rec.view.m_nAktKollektiv, 0);
}

// "Lastübernahme" in a value cell: the picked value joins the variable
// table and the cell becomes a formula of its variable name.
TEST_F(CRovaDlgLastenTest, TakeoverMakesTheCellAFormula) {
    ThreeDesignLoads();
    Open();
    win::test::ScriptModal("CDlgSimpleImportVal", [&](CDialog& d) {
        auto& dlg = dynamic_cast<CDlgSimpleImportVal&>(d);
        dlg.picked.varPath = "Pos 2\\Auflager A\\Vz";
        dlg.picked.varName = "Pos2_Vz";
        dlg.picked.value = 57.5;
        dlg.picked.unit = "kN";
        d.EndDialog(IDOK);
    });
    grid().OnMenuCommand(2, 6, CRovaDlgLastenGrid::kTakeOver);
    const CDouble& vz = data().rec.ein.m_GridLastdaten[1].Vz;
    EXPECT_FALSE(vz.m_plain);
    EXPECT_STREQ(vz.GetText(), "Pos2_Vz");
    EXPECT_DOUBLE_EQ(vz.GetValue(), 57.5);
    EXPECT_DOUBLE_EQ(data().rec.ein.m_RovaLastdaten[1].Vz.GetValue(), 57.5);

    // Cancel leaves the cell as it was.
    win::test::ScriptModal("CDlgSimpleImportVal", [](CDialog& d) { d.EndDialog(IDCANCEL); });
    grid().OnMenuCommand(1, 6, CRovaDlgLastenGrid::kTakeOver);
    EXPECT_TRUE(data().rec.ein.m_GridLastdaten[0].Vz.m_plain);
    EXPECT_DOUBLE_EQ(data().rec.ein.m_GridLastdaten[0].Vz.GetValue(), 10.0);
}
