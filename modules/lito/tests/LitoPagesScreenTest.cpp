// The system, loads and control-values pages of the watertight-concrete
// main dialog and its three output and exposure dialogs on the GTK screen,
// worked through the X server as a person works them: tabs and cells
// clicked, lists dropped and picked with the keys, numbers typed, check
// boxes and buttons clicked. What the screen shows goes to the review pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DialogScreenTest.h"
#include "../../litocalc/tests/LitoTestPositions.h"
#include "ScreenTest.h"
#include "lito/CLitoAusDlgs.h"
#include "lito/CLitoDlg.h"
#include "ui/CRovaExpoDlg.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace {

using namespace kostra::screen;

class LitoPagesOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        std::string why;
        if (!UseScreen(why)) GTEST_SKIP() << why;
        win::test::ResetMessageBoxes();
        frame.CreateWnd(nullptr, 0, CRect(0, 0, 1340, 420), "Pos 1 - WU-Beton", WS_VISIBLE);
        dlg = std::make_unique<CLitoDlg>();
        ASSERT_TRUE(dlg->Create(CLitoDlg::IDD, nullptr));
        dlg->SetParent(&frame);
        dlg->MoveWindow(0, 0, 1320, 380);
        dlg->ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        dlg.reset();
        if (frame.m_hWnd) frame.DestroyWindow();
        for (QVDOMHANDLE doc : docs) QVDOM_CloseDoc(doc);
        win::test::Reset();
        win::SetBackend(nullptr);
    }
    void Load(const lito_test::Position& p) {
        const QVDOMHANDLE doc = lito_test::MakePosition(p);
        docs.push_back(doc);
        dlg->m_data.m_hDoc = doc;
        dlg->m_data.ReadData(doc);
        dlg->UpdateAllPages(FALSE);
        ASSERT_TRUE(UntilDrawn(frame.m_hWnd));
    }
    void clickAt(CWnd& window, const CRect& client) {
        const RECT at = InTopLevel(window.m_hWnd, client);
        const int scale = win::gtk::ScreenScale();
        win::gtk::SimulateClick(window.GetTopLevelParent()->m_hWnd, (at.left + at.right) / 2 / scale,
                                (at.top + at.bottom) / 2 / scale);
        Pump(200);
    }
    void clickTab(int tab) {
        CRect item;
        dlg->m_tab.GetItemRect(tab, &item);
        clickAt(dlg->m_tab, item);
        ASSERT_EQ(dlg->m_tab.GetCurSel(), tab);
    }
    void clickCell(CQVIGridCtrl& grid, int row, int col) {
        CRect cell;
        grid.GetCellBounds(row, col, &cell);
        clickAt(grid, cell);
    }
    // The box of a check box or a radio button, or the middle of a button.
    void clickControl(CWnd& page, int id, bool box = true) {
        CWnd* control = page.GetDlgItem(id);
        ASSERT_NE(control, nullptr);
        CRect r;
        control->GetClientRect(&r);
        if (box) r.right = r.left + 12;
        clickAt(*control, r);
    }
    void keys(HWND on, std::initializer_list<UINT> virtualKeys) {
        for (UINT k : virtualKeys) win::gtk::SimulateKey(on, k);
        Pump(200);
    }
    // The cell clicked until it is the grid's focus cell (a first click may
    // only end an edit elsewhere).
    void focusCell(CQVIGridCtrl& grid, int row) {
        clickCell(grid, row, 1);
        for (int i = 0; i < 2 && !(grid.GetFocusRow() == row && grid.GetFocusColumn() == 1); ++i)
            clickCell(grid, row, 1);
        EXPECT_EQ(grid.GetFocusRow(), row);
    }
    // A list cell dropped open with F2 and moved down from the entry it shows.
    void pick(CQVIGridCtrl& grid, int row, int downs) {
        focusCell(grid, row);
        keys(frame.m_hWnd, {VK_F2});
        Pump(400);  // the list drawn before the keys move in it
        for (int i = 0; i < downs; ++i) keys(frame.m_hWnd, {VK_DOWN});
        // Enter takes the entry and opens the next cell's editor, which Escape leaves.
        keys(frame.m_hWnd, {VK_RETURN});
        keys(frame.m_hWnd, {VK_ESCAPE});
    }
    // The cell's editor opened with F2, its number replaced by the digits typed.
    void type(CQVIGridCtrl& grid, int row, std::initializer_list<UINT> digits) {
        focusCell(grid, row);
        keys(frame.m_hWnd, {VK_F2});
        keys(frame.m_hWnd, {VK_HOME});
        for (int i = 0; i < 16; ++i) win::gtk::SimulateKey(frame.m_hWnd, VK_DELETE);
        for (UINT d : digits) win::gtk::SimulateKey(frame.m_hWnd, d);
        keys(frame.m_hWnd, {VK_RETURN});
        keys(frame.m_hWnd, {VK_ESCAPE});
    }
    // A modal dialog of the page opened with its button, kept as a picture,
    // then closed with OK (the script's step runs inside the modal run).
    template <class Dialog>
    bool openAndKeep(CWnd& page, int button, const std::string& picture, std::function<void(Dialog&)> work) {
        bool shot = false;
        Dialog* open = nullptr;
        WhenReady(
            frame.m_hWnd,
            [&] {
                open = dynamic_cast<Dialog*>(CWnd::FromHandlePermanent(ActiveOtherThan(frame.m_hWnd)));
                return open && win::gtk::IsDrawn(open->m_hWnd);
            },
            [&] {
                Pump(300);
                work(*open);
                Pump(200);
                shot = KeepPicture(Screenshot(open->m_hWnd), picture);
                CRect ok;
                open->GetDlgItem(IDOK)->GetClientRect(&ok);
                clickAt(*open->GetDlgItem(IDOK), ok);
            });
        clickControl(page, button, false);
        return PumpUntil([&] { return ActiveOtherThan(frame.m_hWnd) == nullptr && shot; }, 8000) && shot;
    }

    // "Rissdaten" of the position the dialog's data write into a new document.
    QVDOMHANDLE savedRissdaten() {
        const QVDOMHANDLE doc = QVDOM_CreateDoc("");
        docs.push_back(doc);
        dlg->m_data.WriteData(doc);
        return QVDOM_FindFirstChild(
            QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "system"), "Rissdaten");
    }

    CWnd frame;
    std::unique_ptr<CLitoDlg> dlg;
    std::vector<QVDOMHANDLE> docs;
};

}  // namespace

// The slab on gravel ("Kies") on the system page: class 1A picked from the
// requirement list (the concrete raised with its message), the slab length
// typed, the soil box ticked, which opens the subsoil grid with the
// gravel's soil.
TEST_F(LitoPagesOnScreen, SystemPageOfASlab) {
    lito_test::Position p = lito_test::SlabPosition();
    p.beton = 2;
    p.riss["HoeheWasser"] = 2.0;
    p.riss["LagerungID"] = 1;  // "Kies"
    Load(p);
    clickTab(CLitoDlg::kTabSystem);
    CLitoSysDlg& page = dlg->m_sysPage;
    CRissBem& r = dlg->m_data.m_rissBem;

    win::test::ScriptMessageBoxAnswer(IDOK);
    pick(page.m_anfGrid, CLitoSysAnfGrid::kRowKlasse, 4);
    EXPECT_EQ(r.ein.AnfKlasse, 4);
    EXPECT_EQ(dlg->m_data.m_nBetonID, 4);
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text,
              "gem. WU Richtlinie ist min, C30/37 zu wählen. Betongüte wird automatisch gesetzt.");
    EXPECT_TRUE(page.m_anfGrid.IsRowVisible(CLitoSysAnfGrid::kRowWasser));

    type(page.m_sysGrid, CLitoSysGrid::kPlattenLaenge, {'1', '5'});
    EXPECT_DOUBLE_EQ(r.ein.PlattenLaenge.GetValue(), 15.0);

    clickControl(page, CLitoSysDlg::kSoil);
    EXPECT_EQ(r.ein.bUnterBoden, 1);
    EXPECT_EQ(r.ein.UnterBodenID, 15);
    EXPECT_TRUE(page.m_nachGrid.IsWindowVisible());
    Pump(300);
    EXPECT_TRUE(KeepPicture(Screenshot(frame.m_hWnd), "system_page_slab.png"));
}

// What a person types into the system page is checked when the cell is left:
// "7abc" became 7, "1e400" 0, "abc" 0 saved with a formula, "" 0, "-5" was
// taken, a long number cut; each is refused naming the field as the record's
// row declares it ("Plattenlänge L", beside the page's "Plattenlänge") and
// the text, and the cell, the record and the saved position keep the slab's
// length.
TEST_F(LitoPagesOnScreen, SystemPageRefusesWhatIsNoValueOfTheField) {
    Load(lito_test::SlabPosition());
    clickTab(CLitoDlg::kTabSystem);
    CLitoSysDlg& page = dlg->m_sysPage;
    CRissBem& r = dlg->m_data.m_rissBem;
    CQVIGridCtrl& grid = page.m_sysGrid;
    const int row = CLitoSysGrid::kPlattenLaenge;
    const double length = r.ein.PlattenLaenge.GetValue();
    const std::string shown = grid.GetTextAt(row, 1);
    const std::string title = "Plattenlänge L";
    const std::string long9(150, '9');
    for (const std::string& typed : {std::string("7abc"), std::string("1e400"), std::string("abc"), std::string(),
                                     std::string("-5"), long9}) {
        SCOPED_TRACE(typed.substr(0, 10));
        win::test::ResetMessageBoxes();
        win::test::ScriptMessageBoxAnswer(IDOK);
        focusCell(grid, row);
        keys(frame.m_hWnd, {VK_F2});
        keys(frame.m_hWnd, {VK_HOME});
        for (int i = 0; i < 16; ++i) win::gtk::SimulateKey(frame.m_hWnd, VK_DELETE);
        kostra::screentest::TypeKeys(grid, typed);
        keys(frame.m_hWnd, {VK_RETURN});
        keys(frame.m_hWnd, {VK_ESCAPE});
        ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
        EXPECT_EQ(win::test::MessageBoxLog()[0].text.rfind(title + ": \"" + typed.substr(0, 80), 0), 0u)
            << win::test::MessageBoxLog()[0].text;
        EXPECT_EQ(grid.GetTextAt(row, 1), shown);
        EXPECT_EQ(r.ein.PlattenLaenge.GetValue(), length);
    }
    dlg->UpdateAllPages(TRUE);
    const QVDOMHANDLE riss = savedRissdaten();
    EXPECT_EQ(QVDOM_GetDouble(riss, "PlattenLaenge"), length);
    EXPECT_EQ(QVDOM_FindFirstChild(riss, "PlattenLaenge"), 0);
}

// The water column of the requirement grid, typed beyond its range (150 m >
// 100 m), is refused under the name its row shows, "Höhe Wassersäule" (it was
// refused as "Bemessungswasserstand", a name no row of the page bears); the
// cell and the record keep 6 m, and 7,5 is then taken as 7.5 m.
TEST_F(LitoPagesOnScreen, TheWaterColumnIsRefusedUnderItsRowsName) {
    lito_test::Position p = lito_test::WallPosition();
    p.riss["AnfKlasse"] = 3;
    p.riss["HoeheWasser"] = 6.0;
    Load(p);
    clickTab(CLitoDlg::kTabSystem);
    CQVIGridCtrl& grid = dlg->m_sysPage.m_anfGrid;
    const int row = CLitoSysAnfGrid::kRowWasser;
    ASSERT_TRUE(grid.IsRowVisible(row));
    EXPECT_EQ(grid.GetTextAt(row, 0), "Höhe Wassersäule");
    const std::string shown = grid.GetTextAt(row, 1);
    win::test::ResetMessageBoxes();
    win::test::ScriptMessageBoxAnswer(IDOK);
    type(grid, row, {'1', '5', '0'});
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text.rfind("Höhe Wassersäule: \"150\"", 0), 0u)
        << win::test::MessageBoxLog()[0].text;
    EXPECT_EQ(grid.GetTextAt(row, 1), shown);
    EXPECT_DOUBLE_EQ(dlg->m_data.m_rissBem.ein.HoeheWasser.GetValue(), 6.0);
    Pump(300);
    EXPECT_TRUE(KeepPicture(Screenshot(frame.m_hWnd), "system_page_water_refused.png"));
    win::test::ResetMessageBoxes();
    type(grid, row, {'7', VK_OEM_COMMA, '5'});
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
    EXPECT_DOUBLE_EQ(dlg->m_data.m_rissBem.ein.HoeheWasser.GetValue(), 7.5);
}

// The wall on the system page: its rows and the cement, the soil box
// disabled; then its loads page with the wall's four rows, a temperature
// typed and "Eigene Angabe" picked, which opens kzt.
TEST_F(LitoPagesOnScreen, SystemAndLoadsPagesOfAWall) {
    lito_test::Position p = lito_test::WallPosition();
    p.riss["AnfKlasse"] = 3;
    p.riss["HoeheWasser"] = 6.0;
    p.riss["WandHoehe"] = 2.0;
    Load(p);
    clickTab(CLitoDlg::kTabSystem);
    CLitoSysDlg& page = dlg->m_sysPage;
    EXPECT_FALSE(page.GetDlgItem(CLitoSysDlg::kSoil)->IsWindowEnabled());
    // The stored crack width stays as it was saved: opening a position
    // changes nothing, even where its water height would cap a new one.
    EXPECT_DOUBLE_EQ(dlg->m_data.m_rissBem.ein.zulwk.GetValue(), 0.2);
    EXPECT_TRUE(page.m_mateGrid.IsRowVisible(CLitoSysMateGrid::kRowZement));
    Pump(300);
    EXPECT_TRUE(KeepPicture(Screenshot(frame.m_hWnd), "system_page_wall.png"));

    clickTab(CLitoDlg::kTabLasten);
    CLitoLastDlgGrid& grid = dlg->m_lastPage.m_grid;
    EXPECT_FALSE(grid.IsRowVisible(CLitoLastDlgGrid::kLastTyp));
    type(grid, CLitoLastDlgGrid::kTempBeton, {'2', '5'});
    EXPECT_DOUBLE_EQ(dlg->m_data.m_rissBem.ein.TempBeton.GetValue(), 25.0);
    pick(grid, CLitoLastDlgGrid::kWallZeit, 2);  // from "Hydratationszwang"
    EXPECT_EQ(dlg->m_data.m_rissBem.ein.kztid, 3);
    EXPECT_TRUE(grid.IsCellEditable(CLitoLastDlgGrid::kWallKzt, 1));
    Pump(300);
    EXPECT_TRUE(KeepPicture(Screenshot(frame.m_hWnd), "loads_page_wall.png"));
}

// The wall's bar axis d1 typed on the system page goes into "deckung", its
// own row: the nominal cover above it (derived, read-only) stays as it was,
// on the page, in the record and in the position saved.
TEST_F(LitoPagesOnScreen, TheWallsBarAxisIsStoredFromItsOwnRow) {
    Load(lito_test::WallPosition());
    clickTab(CLitoDlg::kTabSystem);
    CLitoSysDlg& page = dlg->m_sysPage;
    CRissBem& r = dlg->m_data.m_rissBem;
    const double cnom = r.ein.cnom.GetValue();
    const std::string cnomShown = page.m_sysGrid.GetTextAt(CLitoSysGrid::kWallCnom, 1);
    ASSERT_NE(r.ein.deckung.GetValue(), 65.0);
    type(page.m_sysGrid, CLitoSysGrid::kWallDeckung, {'6', '5'});
    EXPECT_DOUBLE_EQ(r.ein.deckung.GetValue(), 65.0);
    EXPECT_DOUBLE_EQ(r.ein.cnom.GetValue(), cnom);
    dlg->UpdateAllPages(TRUE);
    EXPECT_EQ(page.m_sysGrid.GetTextAt(CLitoSysGrid::kWallDeckung, 1), "65 [mm]");
    EXPECT_EQ(page.m_sysGrid.GetTextAt(CLitoSysGrid::kWallCnom, 1), cnomShown);
    const QVDOMHANDLE riss = savedRissdaten();
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(riss, "deckung"), 65.0);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(riss, "cnom"), cnom);
}

// A negative friction coefficient typed for "Eigene Angabe" is refused with a
// message naming the field, and never stored: not when the cell is left, not
// when the page is written (a tab change, a save), not in the position saved.
TEST_F(LitoPagesOnScreen, ARefusedNegativeFrictionIsNeverStored) {
    lito_test::Position p = lito_test::SlabPosition();
    p.riss["LagerungID"] = 7;  // "Eigene Angabe": the friction is typed
    p.riss["Reibung"] = 0.7;
    Load(p);
    clickTab(CLitoDlg::kTabSystem);
    CLitoSysDlg& page = dlg->m_sysPage;
    CRissBem& r = dlg->m_data.m_rissBem;
    CQVIGridCtrl& grid = page.m_sysGrid;
    ASSERT_TRUE(grid.IsCellEditable(CLitoSysGrid::kReibung, 1));
    win::test::ResetMessageBoxes();
    win::test::ScriptMessageBoxAnswer(IDOK);
    win::test::ScriptMessageBoxAnswer(IDOK);
    focusCell(grid, CLitoSysGrid::kReibung);
    keys(frame.m_hWnd, {VK_F2});
    keys(frame.m_hWnd, {VK_HOME});
    for (int i = 0; i < 16; ++i) win::gtk::SimulateKey(frame.m_hWnd, VK_DELETE);
    kostra::screentest::TypeKeys(grid, "-0.5");
    keys(frame.m_hWnd, {VK_RETURN});
    keys(frame.m_hWnd, {VK_ESCAPE});
    ASSERT_FALSE(win::test::MessageBoxLog().empty());
    EXPECT_NE(win::test::MessageBoxLog()[0].text.find(grid.GetTextAt(CLitoSysGrid::kReibung, 0)), std::string::npos)
        << win::test::MessageBoxLog()[0].text;
    EXPECT_DOUBLE_EQ(r.ein.Reibung.GetValue(), 0.7);
    // The page written, as a tab change and a save write it.
    clickTab(CLitoDlg::kTabLasten);
    clickTab(CLitoDlg::kTabSystem);
    dlg->UpdateAllPages(TRUE);
    EXPECT_DOUBLE_EQ(r.ein.Reibung.GetValue(), 0.7);
    EXPECT_EQ(grid.GetTextAt(CLitoSysGrid::kReibung, 1), "0.70 [-]");
    const QVDOMHANDLE riss = savedRissdaten();
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(riss, "Reibung"), 0.7);
}

// The slab's loads page: "Bodenpressung (design)" picked locks the loads
// and opens the pressure, which is typed.
TEST_F(LitoPagesOnScreen, LoadsPageOfASlab) {
    lito_test::Position p = lito_test::SlabPosition();
    p.riss["LastG"] = 5;
    Load(p);
    clickTab(CLitoDlg::kTabLasten);
    CLitoLastDlgGrid& grid = dlg->m_lastPage.m_grid;
    pick(grid, CLitoLastDlgGrid::kLastTyp, 1);
    EXPECT_EQ(dlg->m_data.m_rissBem.ein.LastTyp, 1);
    EXPECT_DOUBLE_EQ(dlg->m_data.m_rissBem.ein.LastG.GetValue(), 0.0);
    EXPECT_FALSE(grid.IsCellEditable(CLitoLastDlgGrid::kLastG, 1));
    type(grid, CLitoLastDlgGrid::kPress, {'4', '0'});
    EXPECT_DOUBLE_EQ(dlg->m_data.m_rissBem.ein.Press.GetValue(), 40.0);
    Pump(300);
    EXPECT_TRUE(KeepPicture(Screenshot(frame.m_hWnd), "loads_page_slab.png"));
}

// The control-values page of an EC2 position: its picture; the
// minimum-restraint box clicked; the numeric and graphic output switches
// and the exposure classes opened with their buttons and kept as pictures.
TEST_F(LitoPagesOnScreen, ControlValuesAndItsDialogs) {
    lito_test::Position p = lito_test::SlabPosition();
    p.norm = 2;
    p.riss["bFmin"] = 0;
    Load(p);
    clickTab(CLitoDlg::kTabSteuer);
    CLitoSteuerDlg& page = dlg->m_steuerPage;
    EXPECT_TRUE(page.GetDlgItem(CLitoSteuerDlg::kPicEc2)->IsWindowVisible());
    EXPECT_FALSE(page.GetDlgItem(CLitoSteuerDlg::kPicDin)->IsWindowVisible());
    clickControl(page, CLitoSteuerDlg::kFmin);
    EXPECT_EQ(dlg->m_data.m_rissBem.ein.bFmin, 1);
    Pump(300);
    EXPECT_TRUE(KeepPicture(Screenshot(frame.m_hWnd), "control_values_page.png"));

    EXPECT_TRUE(openAndKeep<CLitoAusNum>(page, CLitoSteuerDlg::kNumeric, "numeric_output.png", [&](CLitoAusNum& d) {
        CRect cell;
        d.m_grid.GetCellBounds(9, 1, &cell);
        clickAt(d.m_grid, cell);
    }));
    EXPECT_EQ(dlg->m_data.m_rissBem.aus.num_wk, 0);
    EXPECT_TRUE(openAndKeep<CLitoAusGraf>(page, CLitoSteuerDlg::kGraphic, "graphic_output.png", [](CLitoAusGraf&) {}));
    EXPECT_DOUBLE_EQ(dlg->m_data.m_rissBem.aus.BildBreite.GetValue(), 16.0);
    EXPECT_TRUE(
        openAndKeep<CLitoExpoDlg>(page, CLitoSteuerDlg::kExposure, "exposure_classes.png", [](CLitoExpoDlg&) {}));
}
