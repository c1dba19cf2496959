// The stairs module's dialog bases, the name lists' choice of the active
// flight or landing, and the fire-protection dialog as a user works it: the
// test opens the dialog on a record of a position, clicks the check box,
// picks list entries and presses the buttons, and reads what the position
// holds afterwards.
#include <gtest/gtest.h>

#include "PictureFolder.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "grid/CGridCellCheck.h"
#include "lingora/lingora.h"
#include "stov/CDlgBaseStov.h"
#include "stov/CStovBrandDlg.h"
#include "stov/CStovLaufGrid01.h"
#include "stov/CStovPodeGrid01.h"
#include "win/DialogBuilder.h"
#include "win/Input.h"
#include "win/Screen.h"

namespace {

// Stairs data that counts its redraws.
class CCountingStovData : public CStovData {
public:
    void Redraw(int) override { ++redraws; }
    int redraws = 0;
};

// Three flights and two landings, each with a fire record of its own.
void fillPosition(CStovData& data) {
    const CStovData::StovBrand flightFire[] = {{0, 0, 0, 0}, {0, 1, 0, 1}, {0, 1, 1, 4}};
    for (int i = 0; i < 3; ++i) {
        CStovData::StovLauf lauf;
        lauf.bezeichnung = "Lauf " + std::to_string(i + 1);
        lauf.brand = flightFire[i];
        data.m_lauf.push_back(lauf);
    }
    const CStovData::StovBrand landingFire[] = {{1, 1, 0, 2}, {1, 0, 1, 0}};
    for (int i = 0; i < 2; ++i) {
        CStovData::StovPode pode;
        pode.bezeichnung = "Podest " + std::to_string(i + 1);
        pode.brand = landingFire[i];
        data.m_pode.push_back(pode);
    }
}

bool sameFire(const CStovData::StovBrand& a, const CStovData::StovBrand& b) {
    return a.kind == b.kind && a.brand == b.brand && a.ort == b.ort && a.fwk == b.fwk;
}

std::vector<CStovData::StovBrand> allFire(const CStovData& data) {
    std::vector<CStovData::StovBrand> out;
    for (const auto& lauf : data.m_lauf) out.push_back(lauf.brand);
    for (const auto& pode : data.m_pode) out.push_back(pode.brand);
    return out;
}

bool visible(CDialog& d, int id) { return (d.GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }

void clickButton(CDialog& d, int id) {
    CRect r;
    d.GetDlgItem(id)->GetWindowRect(&r);
    d.ScreenToClient(&r);
    win::test::Click(d.m_hWnd, r.CenterPoint());
}

// A click into the check box of "Nachweis führen".
void clickCheck(CStovBrandGrid01& grid) {
    CRect cell;
    grid.GetCellBounds(CStovBrandGrid01::kRowBrand, 1, &cell);
    auto* check = dynamic_cast<CGridCellCheck*>(grid.GetCellObject(CStovBrandGrid01::kRowBrand, 1));
    ASSERT_NE(check, nullptr);
    win::test::Click(grid.m_hWnd, CGridCellCheck::BoxRect(cell, check->GetMargin()).CenterPoint());
}

// Opens the drop-down list of a row with F2 and picks the entry as a user
// does with the arrow keys and Enter.
void pick(CStovBrandGrid01& grid, int row, int entry) {
    CRect cell;
    grid.GetCellBounds(row, 1, &cell);
    win::test::Click(grid.m_hWnd, cell.CenterPoint());
    win::test::Key(VK_F2);
    for (int i = 0; i < 6; ++i) win::test::Key(VK_UP);
    for (int i = 0; i < entry; ++i) win::test::Key(VK_DOWN);
    win::test::Key(VK_RETURN);
    win::PumpMessages();
}

class StovDialogs : public ::testing::Test {
protected:
    void SetUp() override { win::test::Reset(); }
    void TearDown() override { win::test::Reset(); }
};

// A grid that notes how its page set it up.
class CRecordingGrid : public CQVIGridCtrlStov {
public:
    void InitGrid() override { calls.push_back(m_pData ? "InitGrid with data" : "InitGrid"); }
    void ExchangeData(BOOL save) override { calls.push_back(save ? "ExchangeData TRUE" : "ExchangeData FALSE"); }
    std::vector<std::string> calls;
};

class CTestPage : public CDlgBaseStov {};

// Stands for the data object of another module.
class COtherData : public CBaseData {
public:
    bool CheckInput(std::vector<std::string>&, int) override { return true; }
};

}  // namespace

// A page takes the stairs data through the page base's slot and hands it to
// its grids before they build and fill themselves; data of another module
// is not taken.
TEST_F(StovDialogs, PagesAndGridsGetTheStairsData) {
    CStovData data;
    CTestPage page;
    CDlgBase& base = page;
    base.AttachData(&data);
    EXPECT_EQ(page.m_pData, &data);
    COtherData other;
    base.AttachData(&other);
    EXPECT_EQ(page.m_pData, nullptr);

    CRecordingGrid grid;
    page.AttachGrid(&grid, &data);
    EXPECT_EQ(grid.m_pData, &data);
    EXPECT_EQ(grid.calls, (std::vector<std::string>{"InitGrid with data", "ExchangeData FALSE"}));
    page.AttachGrid(nullptr, &data);  // nothing to attach

    // The hooks of a stairs grid do nothing and it offers no tool tips.
    CQVIGridCtrlStov& plain = grid;
    EXPECT_STREQ(plain.GetCellToolTip(1, 1), "");
    EXPECT_TRUE(grid.IsKindOf(RUNTIME_CLASS(CQVIGridCtrlStov)));
    EXPECT_TRUE(grid.IsKindOf(RUNTIME_CLASS(CQVIGridCtrl)));
    CStovBrandDlg dlg;
    EXPECT_TRUE(dlg.IsKindOf(RUNTIME_CLASS(CDlgBaseStov)));
    EXPECT_TRUE(dlg.IsKindOf(RUNTIME_CLASS(CDlgBase)));
}

// Choosing a name in the flights' or landings' list (column 2, below the
// header) makes its record the active one and redraws; other cells only
// select. The typed grid's own selection (the row highlight) follows.
TEST_F(StovDialogs, ANameChosenInTheListBecomesTheActiveRecord) {
    CCountingStovData data;
    fillPosition(data);
    // The flights and the landings page in one: the two lists.
    win::DialogTemplate t = win::DialogBuilder("Seite", 300, 200).Style(WS_POPUP | WS_VISIBLE | WS_CAPTION).Build();
    t.items = {win::Control("", 25752, "MFCGridCtrl", WS_TABSTOP, 5, 5, 200, 80),
               win::Control("", 25761, "MFCGridCtrl", WS_TABSTOP, 5, 95, 200, 80)};
    win::RegisterDialogTemplate(nullptr, 47120, t);
    CStovLaufGrid01 flights;
    CStovPodeGrid01 landings;
    CTestPage page;
    ASSERT_TRUE(page.Create(47120));
    ASSERT_TRUE(flights.SubclassDlgItem(25752, &page));
    ASSERT_TRUE(landings.SubclassDlgItem(25761, &page));
    // The pages lay the lists out: header, one row per record, the entry row.
    flights.Init(5, 3, 1, 1);
    landings.Init(4, 3, 1, 1);
    flights.EnableRowHighlight(TRUE);
    landings.EnableRowHighlight(TRUE);
    // Names that are not typed into: a click chooses and opens no editor.
    flights.SetColumnReadOnly(2, TRUE);
    landings.SetColumnReadOnly(2, TRUE);
    flights.m_pData = &data;
    landings.m_pData = &data;

    struct Case {
        CStovLaufGrid01* flightList;  // else the landings' list
        int row, column;
        int activeFlight, activeLanding, redraws;
    };
    const Case cases[] = {
        {&flights, 2, 2, 1, 0, 1},   // "Lauf 2"
        {&flights, 3, 1, 2, 0, 1},   // the radio of "Lauf 3"
        {&flights, 3, 2, 2, 0, 0},   // "Lauf 3" again: no new choice, no redraw
        {&flights, 4, 2, 2, 0, 0},   // the entry row, where new names are typed: no choice
        {&flights, 1, 2, 0, 0, 1},   // "Lauf 1"
        {nullptr, 2, 2, 0, 1, 1},    // "Podest 2"
        {nullptr, 1, 2, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.flightList ? "flights " : "landings ") << c.row << "," << c.column);
        CQVIGridCtrl& grid = c.flightList ? static_cast<CQVIGridCtrl&>(flights) : landings;
        data.redraws = 0;
        CRect cell;
        grid.GetCellBounds(c.row, c.column, &cell);
        win::test::Click(grid.m_hWnd, cell.CenterPoint());
        EXPECT_EQ(data.m_nActiveLauf, c.activeFlight);
        EXPECT_EQ(data.m_nActivePode, c.activeLanding);
        EXPECT_EQ(data.redraws, c.redraws);
        EXPECT_EQ(grid.GetHighlightedRow(), c.row);
    }
    // The keys choose as well: down from "Podest 1" to "Podest 2".
    win::test::Key(VK_DOWN);
    EXPECT_EQ(data.m_nActivePode, 1);
    // Without data the lists choose nothing.
    flights.m_pData = nullptr;
    flights.OnCellSelected(2, 2);
    EXPECT_EQ(data.m_nActiveLauf, 0);
}

// The lists work on a copy of the active record whose formulas use the
// position's variables; an active index outside the list gives a reset one.
TEST_F(StovDialogs, TheListsWorkOnACopyOfTheActiveRecord) {
    CStovData data;
    fillPosition(data);
    data.GetFormulaParser().SetVariable("b", "Breite", "m", 1.25);
    data.m_lauf[1].geom_breite.SetText("b*2");
    data.m_pode[0].geom_breite.SetText("b+1");
    data.m_nActiveLauf = 1;

    CStovLaufGrid01 flights;
    CStovPodeGrid01 landings;
    flights.m_pData = &data;
    landings.m_pData = &data;
    flights.ExchangeData(FALSE);
    landings.ExchangeData(TRUE);
    EXPECT_EQ(flights.GetWorkingCopy().bezeichnung, "Lauf 2");
    EXPECT_DOUBLE_EQ(flights.GetWorkingCopy().geom_breite.GetValue(), 2.5);
    EXPECT_EQ(landings.GetWorkingCopy().bezeichnung, "Podest 1");
    EXPECT_DOUBLE_EQ(landings.GetWorkingCopy().geom_breite.GetValue(), 2.25);
    // A copy: the position's record stays as it is.
    data.m_lauf[1].bezeichnung = "geändert";
    EXPECT_EQ(flights.GetWorkingCopy().bezeichnung, "Lauf 2");

    for (int active : {3, -1}) {
        SCOPED_TRACE(active);
        data.m_nActiveLauf = active;
        data.m_nActivePode = active;
        flights.ExchangeData(FALSE);
        landings.ExchangeData(FALSE);
        const CStovData::StovLauf& lauf = flights.GetWorkingCopy();
        EXPECT_EQ(lauf.bezeichnung, "");
        EXPECT_EQ(lauf.lauf_u_typ, CStovData::kFehlt);
        EXPECT_EQ(lauf.lauf_o_typ, CStovData::kFehlt);
        EXPECT_TRUE(sameFire(lauf.brand, {0, 0, 0, 0}));
        const CStovData::StovPode& pode = landings.GetWorkingCopy();
        EXPECT_EQ(pode.bezeichnung, "");
        EXPECT_EQ(pode.rand_l_typ, CStovData::kAuflager);
        EXPECT_DOUBLE_EQ(pode.geom_breite.GetValue(), 0.0);
        EXPECT_TRUE(sameFire(pode.brand, {1, 0, 0, 0}));
    }
}

// The dialog shows the record it was opened on and only the buttons of its
// kind: a flight's two, or a landing's two; OK stays hidden.
TEST_F(StovDialogs, TheFireDialogShowsTheButtonsOfTheRecordsKind) {
    struct Case {
        bool landing;
        int index;
        int check;
        const char* ort;
        const char* fwk;
    };
    const Case cases[] = {
        {false, 2, 1, "außen", "F 180-A"},
        {true, 0, 1, "innen", "F 90-A"},
        {true, 1, 0, "außen", ""},  // check off: the location greyed, the class blank
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.landing ? "landing " : "flight ") << c.index);
        CStovData data;
        fillPosition(data);
        const auto before = allFire(data);
        CStovBrandDlg dlg;
        dlg.AttachData(&data);
        dlg.m_pBrand = c.landing ? &data.m_pode[static_cast<size_t>(c.index)].brand
                                 : &data.m_lauf[static_cast<size_t>(c.index)].brand;
        win::test::ScriptModal("CStovBrandDlg", [&](CDialog& d) {
            EXPECT_EQ(d.GetWindowText(), "Brandschutz");
            EXPECT_EQ(visible(d, CStovBrandDlg::kApplyThisFlight), !c.landing);
            EXPECT_EQ(visible(d, CStovBrandDlg::kApplyAllFlights), !c.landing);
            EXPECT_EQ(visible(d, CStovBrandDlg::kApplyThisLanding), c.landing);
            EXPECT_EQ(visible(d, CStovBrandDlg::kApplyAllLandings), c.landing);
            EXPECT_FALSE(visible(d, IDOK));
            EXPECT_TRUE(visible(d, IDCANCEL));
            CStovBrandGrid01& g = dlg.m_grid;
            EXPECT_EQ(g.GetTextAt(1, 0), "Nachweis führen");
            EXPECT_EQ(g.GetTextAt(2, 0), "Innen-/Außenbauteil");
            EXPECT_EQ(g.GetTextAt(3, 0), "Feuerwiderstandsklasse");
            EXPECT_FALSE(g.IsRowVisible(0));
            EXPECT_EQ(g.HeaderStrip().GetTextAt(0, 0), "Brandschutznachweis");
            EXPECT_EQ(g.GetCheck(1, 1), c.check);
            EXPECT_EQ(g.GetTextAt(2, 1), c.ort);
            EXPECT_EQ(g.GetTextAt(3, 1), c.fwk);
            std::vector<std::string> classes;
            g.GetComboItems(3, 1, classes);
            EXPECT_EQ(classes, (std::vector<std::string>{"F 30-A", "F 60-A", "F 90-A", "F 120-A", "F 180-A"}));
            const std::string picture = std::string(c.landing ? "landing" : "flight") + std::to_string(c.index);
            EXPECT_TRUE(win::WriteWindowPng(d.m_hWnd, kostra::testing::PicturePath("fire_dialog_" + picture + ".png")));
            clickButton(d, IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        const auto after = allFire(data);
        for (size_t i = 0; i < after.size(); ++i) EXPECT_TRUE(sameFire(after[i], before[i])) << i;
    }
}

// "Übernehmen" puts the edited record back: for this flight (landing) into
// the record the dialog was opened on, for all flights (landings) into
// every flight's (landing's) record too; the others stay.
TEST_F(StovDialogs, ApplyingWritesThisOrEveryRecordOfTheKind) {
    struct Case {
        const char* name;
        bool landing;
        int button;
        std::vector<bool> changed;  // flights 1 to 3, landings 1 and 2
    };
    const Case cases[] = {
        {"diesen Lauf", false, CStovBrandDlg::kApplyThisFlight, {false, true, false, false, false}},
        {"alle Läufe", false, CStovBrandDlg::kApplyAllFlights, {true, true, true, false, false}},
        {"dieses Podest", true, CStovBrandDlg::kApplyThisLanding, {false, false, false, false, true}},
        {"alle Podeste", true, CStovBrandDlg::kApplyAllLandings, {false, false, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CStovData data;
        fillPosition(data);
        const auto before = allFire(data);
        CStovBrandDlg dlg;
        dlg.m_pData = &data;
        dlg.m_pBrand = c.landing ? &data.m_pode[1].brand : &data.m_lauf[1].brand;
        win::test::ScriptModal("CStovBrandDlg", [&](CDialog& d) {
            // Flight 2 and landing 2 have the check on, location "innen".
            if (c.landing) clickCheck(dlg.m_grid);
            pick(dlg.m_grid, CStovBrandGrid01::kRowOrt, 1);
            pick(dlg.m_grid, CStovBrandGrid01::kRowFwk, 3);
            EXPECT_EQ(dlg.m_grid.GetTextAt(2, 1), "außen");
            EXPECT_EQ(dlg.m_grid.GetTextAt(3, 1), "F 120-A");
            clickButton(d, c.button);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        const CStovData::StovBrand applied{c.landing ? 1 : 0, 1, 1, 3};
        const auto after = allFire(data);
        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_TRUE(sameFire(after[i], c.changed[i] ? applied : before[i])) << i;
    }
}

// Cancelling after changes leaves the position as it was, by the button
// and by Escape.
TEST_F(StovDialogs, CancellingKeepsTheRecord) {
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Abbrechen");
        CStovData data;
        fillPosition(data);
        const auto before = allFire(data);
        CStovBrandDlg dlg;
        dlg.m_pData = &data;
        dlg.m_pBrand = &data.m_lauf[2].brand;
        win::test::ScriptModal("CStovBrandDlg", [&](CDialog& d) {
            pick(dlg.m_grid, CStovBrandGrid01::kRowFwk, 0);
            clickCheck(dlg.m_grid);
            EXPECT_EQ(dlg.m_grid.GetCheck(1, 1), 0);
            if (escape)
                win::test::Key(VK_ESCAPE);
            else
                clickButton(d, IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        const auto after = allFire(data);
        for (size_t i = 0; i < after.size(); ++i) EXPECT_TRUE(sameFire(after[i], before[i])) << i;
    }
}

// "Nachweis führen" off: the location cannot be chosen and the class is
// read-only, and both values stay in the record; on again, both are shown
// and can be chosen again.
TEST_F(StovDialogs, TheCheckOffDisablesLocationAndClassAndKeepsTheirValues) {
    CStovData data;
    fillPosition(data);
    CStovBrandDlg dlg;
    dlg.m_pData = &data;
    dlg.m_pBrand = &data.m_lauf[2].brand;  // on, "außen", "F 180-A"
    win::test::ScriptModal("CStovBrandDlg", [&](CDialog& d) {
        CStovBrandGrid01& g = dlg.m_grid;
        EXPECT_TRUE(g.IsCellEditable(2, 1));
        EXPECT_TRUE(g.IsCellEditable(3, 1));
        clickCheck(g);
        EXPECT_EQ(g.GetCheck(1, 1), 0);
        EXPECT_FALSE(g.IsCellEditable(2, 1));
        EXPECT_EQ(g.GetTextColourAt(2, 1), CQVIGridCtrl::kDisabledText);
        EXPECT_EQ(g.GetTextAt(2, 1), "außen");
        EXPECT_FALSE(g.IsCellEditable(3, 1));
        EXPECT_EQ(g.GetBackColourAt(3, 1), CQVIGridCtrl::kReadOnlyBack);
        EXPECT_EQ(g.GetTextAt(3, 1), "");
        // A click and F2 open no list on a cell that takes no input.
        CRect cell;
        g.GetCellBounds(3, 1, &cell);
        win::test::Click(g.m_hWnd, cell.CenterPoint());
        win::test::Key(VK_F2);
        EXPECT_FALSE(g.IsCellEditing(3, 1));
        EXPECT_EQ(g.GetTextAt(3, 1), "");
        clickCheck(g);
        EXPECT_TRUE(g.IsCellEditable(2, 1));
        EXPECT_EQ(g.GetTextAt(2, 1), "außen");
        EXPECT_EQ(g.GetTextAt(3, 1), "F 180-A");
        clickCheck(g);
        clickButton(d, CStovBrandDlg::kApplyThisFlight);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(sameFire(data.m_lauf[2].brand, {0, 0, 1, 4}));
    EXPECT_TRUE(sameFire(data.m_lauf[1].brand, {0, 1, 0, 1}));
}

// Enter does not end the dialog: the record goes back only by one of the
// buttons. A run nobody answers changes nothing.
TEST_F(StovDialogs, EnterNeitherEndsTheDialogNorDropsTheEdits) {
    CStovData data;
    fillPosition(data);
    CStovBrandDlg dlg;
    dlg.m_pData = &data;
    dlg.m_pBrand = &data.m_pode[0].brand;  // on, "innen", "F 90-A"
    win::test::ScriptModal("CStovBrandDlg", [&](CDialog& d) {
        pick(dlg.m_grid, CStovBrandGrid01::kRowOrt, 1);
        d.SendMessage(WM_COMMAND, IDOK, 0);  // what Enter sends to the dialog
        EXPECT_TRUE(::IsWindow(d.m_hWnd));
        EXPECT_TRUE(dlg.IsModalRunning());
        clickButton(d, CStovBrandDlg::kApplyThisLanding);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(sameFire(data.m_pode[0].brand, {1, 1, 1, 2}));

    const auto before = allFire(data);
    CStovBrandDlg unattended;
    unattended.m_pData = &data;
    unattended.m_pBrand = &data.m_lauf[2].brand;
    EXPECT_EQ(unattended.DoModal(), IDCANCEL);
    const auto after = allFire(data);
    for (size_t i = 0; i < after.size(); ++i) EXPECT_TRUE(sameFire(after[i], before[i])) << i;
}

// A key the lists lack shows their first entry; a dialog opened without a
// record or data edits a blank flight record and changes nothing.
TEST_F(StovDialogs, UnknownKeysAndAMissingRecord) {
    CStovData data;
    fillPosition(data);
    data.m_lauf[0].brand = {0, 1, 7, -2};
    CStovBrandDlg dlg;
    dlg.m_pData = &data;
    dlg.m_pBrand = &data.m_lauf[0].brand;
    win::test::ScriptModal("CStovBrandDlg", [&](CDialog& d) {
        EXPECT_EQ(dlg.m_grid.GetTextAt(2, 1), "innen");
        EXPECT_EQ(dlg.m_grid.GetTextAt(3, 1), "F 30-A");
        clickButton(d, CStovBrandDlg::kApplyThisFlight);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(sameFire(data.m_lauf[0].brand, {0, 1, 0, 0}));

    const auto before = allFire(data);
    CStovBrandDlg blank;
    win::test::ScriptModal("CStovBrandDlg", [&](CDialog& d) {
        EXPECT_TRUE(visible(d, CStovBrandDlg::kApplyAllFlights));
        EXPECT_EQ(blank.m_grid.GetCheck(1, 1), 0);
        clickCheck(blank.m_grid);
        clickButton(d, CStovBrandDlg::kApplyAllFlights);
    });
    EXPECT_EQ(blank.DoModal(), IDOK);
    const auto after = allFire(data);
    for (size_t i = 0; i < after.size(); ++i) EXPECT_TRUE(sameFire(after[i], before[i])) << i;
}

// The dialog's texts and the lists in another language (module
// "kostra_i_stov", context "StovBrand").
TEST_F(StovDialogs, TheFireDialogsTextsAreTranslated) {
    kostra::testing::TempDir root;
    const std::string prefix = "QVI Eingabe\tkostra_i_stov\tStovBrand\t";
    root.write("lingora/en.txt", prefix + "Brandschutz\tFire protection\n" + prefix +
                                     "Übernehmen; für alle Läufe\tApply to all flights\n" + prefix +
                                     "Nachweis führen\tCheck\n" + prefix + "außen\toutside\n" + prefix +
                                     "innen\tinside\n" + prefix + "Brandschutznachweis\tFire resistance\n");
    kostra::testing::ScopedEnv env("KOSTRA_ROOT", root.path());
    lingora::SetLanguage("en");
    CStovData data;
    fillPosition(data);
    CStovBrandDlg dlg;
    dlg.m_pData = &data;
    dlg.m_pBrand = &data.m_lauf[2].brand;
    win::test::ScriptModal("CStovBrandDlg", [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Fire protection");
        EXPECT_EQ(d.GetDlgItemText(CStovBrandDlg::kApplyAllFlights), "Apply to all flights");
        EXPECT_EQ(dlg.m_grid.GetTextAt(1, 0), "Check");
        EXPECT_EQ(dlg.m_grid.GetTextAt(2, 1), "outside");
        EXPECT_EQ(dlg.m_grid.HeaderStrip().GetTextAt(0, 0), "Fire resistance");
        std::vector<std::string> places;
        dlg.m_grid.GetComboItems(2, 1, places);
        EXPECT_EQ(places, (std::vector<std::string>{"inside", "outside"}));
        d.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    lingora::SetLanguage("de");
}
