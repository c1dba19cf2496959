// The pages of the punching-shear dialog on the GTK screen, worked through
// the X server as a person would: radio buttons clicked, keys pressed. What
// the screen shows goes to the review pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "DialogScreenTest.h"
#include "dialogkit/ShowTip.h"
#include "TempDir.h"
#include "pexa/CDlgPexaPreview.h"
#include "pexa/CPexaData.h"
#include "pexa/CPexaDlg.h"
#include "PexaTestSupport.h"
#include "qvdom/qvdom.h"
#include "pexa/CPexaLastenDlg.h"
#include "pexa/CPexaResultDlg.h"
#include "pexacalc/PexaCalc.h"
#include "pexa/CPexaSteuer.h"
#include "pexa/CPexaSysDlg.h"
#include "graph3d/Control.h"
#include "win/CButton.h"
#include "win/CPaintDC.h"
#include "win/Screen.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace {

using namespace kostra::screentest;

void ClickControl(CWnd& page, int id) {
    CWnd* c = page.GetDlgItem(id);
    ASSERT_NE(c, nullptr) << id;
    ClickCentre(*c);
}

class PexaScreen : public DialogScreenTest {
protected:
    void Prepare() override { pexa_test::CalculateInThisProcess(); }
};

}  // namespace

// The control page in a plain window: DIN 1045-1 with stud rails, then
// "DIN EN 1992" clicked, which switches the studs off, then "nur
// Schubbewehrung", which shows the bend-up angle.
TEST_F(PexaScreen, ControlPage) {
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(40, 40, 760, 460), "Pos 1 - Durchstanznachweis", WS_VISIBLE));
    CPexaData data;
    data.m_pRecord->ein.Norm = kPexaDin1045_1;
    data.m_pRecord->ein.IbTyp = CPexaSteuer::kArtDuebel;
    data.m_Typ = 0;
    CPexaSteuer page;
    page.m_pData = &data;
    ASSERT_TRUE(page.Create(CPexaSteuer::IDD, &host));
    page.ShowWindow(SW_SHOW);
    ASSERT_TRUE(WaitDrawn(host.m_hWnd));
    EXPECT_GT(Shot(host.m_hWnd, "screen_control_page_studs.png"), 1000);

    ClickControl(page, CPexaSteuer::kNormEnId);
    EXPECT_EQ(data.m_pRecord->ein.Norm, kPexaEc2);
    EXPECT_EQ(data.m_pRecord->ein.IbTyp, CPexaSteuer::kArtLaengs);
    EXPECT_FALSE(page.GetDlgItem(CPexaSteuer::kArtDuebelId)->IsWindowEnabled());

    ClickControl(page, CPexaSteuer::kArtSchubId);
    EXPECT_EQ(data.m_pRecord->ein.IbTyp, CPexaSteuer::kArtSchub);
    EXPECT_TRUE(page.GetDlgItem(CPexaSteuer::kSaufId)->IsWindowVisible());
    EXPECT_GT(Shot(host.m_hWnd, "screen_control_page_ec2.png"), 1000);
    page.DestroyWindow();
    host.DestroyWindow();
}

// The results page with the summary of an EC2 position that needs shear
// reinforcement; the user clicks into the text and goes to its end.
TEST_F(PexaScreen, ResultsPage) {
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(40, 40, 760, 460), "Pos 1 - Durchstanznachweis", WS_VISIBLE));
    CPexaData data;
    PexaCalcRecord& r = *data.m_pRecord;
    r.ein.Norm = kPexaEc2;
    r.ein.AnzLf = 1;
    r.ein.Ved[0] = 400.0;
    r.erg.beta = 1.15;
    r.erg.ucrit = 250.0;
    r.erg.vEd = 700.0;
    r.erg.vRdc = 600.0;
    r.erg.vRdmax = 900.0;
    r.erg.fck = 30.0;
    r.erg.kappa = 1.89;
    r.ein.IbTyp = 1;
    r.erg.AnzReihen = 2;
    r.erg.Asw = 12.5;
    SchreibeErgebnistext(r.ein, r.erg);
    CPexaResultDlg page;
    page.m_pData = &data;
    ASSERT_TRUE(page.Create(CPexaResultDlg::IDD, &host));
    page.ShowWindow(SW_SHOW);
    page.UpdateResultText(FALSE);
    ASSERT_TRUE(WaitDrawn(host.m_hWnd));
    ClickControl(page, CPexaResultDlg::kTextId);
    win::gtk::SimulateKey(host.m_hWnd, VK_END);
    Settle();
    EXPECT_EQ(::GetFocus(), page.GetDlgItem(CPexaResultDlg::kTextId)->m_hWnd);
    EXPECT_GT(Shot(host.m_hWnd, "screen_results_page.png"), 1000);
    page.DestroyWindow();
    host.DestroyWindow();
}

// The loads page with two load cases of a base slab; the user clicks the
// punching load of the free row, types 250 and Enter: a third load case.
TEST_F(PexaScreen, LoadsPage) {
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(40, 40, 940, 460), "Pos 1 - Durchstanznachweis", WS_VISIBLE));
    CPexaData data;
    data.m_Typ = 1;
    PexaCalcRecord& r = *data.m_pRecord;
    r.ein.Norm = kPexaEc2De;
    r.ein.AnzLf = 2;
    r.ein.Lasttext[0] = "g+q";
    r.ein.Ved[0] = 420.0;
    r.ein.mx[0] = -35.0;
    r.ein.fakt[0] = 10.0;
    r.ein.Pressung[0] = 150.0;
    r.ein.Lasttext[1] = "g";
    r.ein.Ved[1] = 300.0;
    r.ein.fakt[1] = 10.0;
    CPexaLastenDlg page;
    page.SetData(&data);
    ASSERT_TRUE(page.Create(CPexaLastenDlg::IDD, &host));
    CRect client;
    host.GetClientRect(&client);
    page.MoveWindow(0, 0, client.Width(), client.Height());
    page.ShowWindow(SW_SHOW);
    ASSERT_TRUE(WaitDrawn(host.m_hWnd));
    CPexaLastenGrid& grid = page.m_grid;
    CRect cell;
    grid.GetCellBounds(3, CPexaLastenGrid::kColVed, &cell);
    ClickOn(grid, cell.CenterPoint());
    for (UINT k : {UINT('2'), UINT('5'), UINT('0'), UINT(VK_RETURN)}) win::gtk::SimulateKey(host.m_hWnd, k);
    Settle();
    EXPECT_EQ(r.ein.AnzLf, 3);
    EXPECT_EQ(r.ein.Ved[2].GetValue(), 250.0);
    EXPECT_EQ(grid.GetRowCount(), 5);
    EXPECT_GT(Shot(host.m_hWnd, "screen_loads_page.png"), 1000);
    page.DestroyWindow();
    host.DestroyWindow();
}

// The system page of a rectangular inner column with stud rails; the user
// clicks "Rechteck-Randstütze Rand || b": the grid takes the edge distance
// and the edge's side, the patterns "D5" to "D8".
TEST_F(PexaScreen, SystemPage) {
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(40, 40, 1000, 600), "Pos 1 - Durchstanznachweis", WS_VISIBLE));
    CPexaData data;
    PexaCalcRecord& r = *data.m_pRecord;
    r.ein.Norm = kPexaDin1045_1;
    r.ein.IbTyp = 3;
    r.ein.Fall = kFallRechteckInnen;
    r.ein.Plattendicke = 25.0;
    r.ein.Dicke = 30.0;
    r.ein.Breite = 30.0;
    r.ein.Asx = 10.0;
    r.ein.Asy = 10.0;
    r.ein.AnzAus = 1;
    r.ein.Baus[0] = 20.0;
    r.ein.Daus[0] = 20.0;
    r.ein.Xaus[0] = 60.0;
    r.ein.Yaus[0] = -10.0;
    CPexaSysDlg page;
    page.SetData(&data);
    ASSERT_TRUE(page.Create(CPexaSysDlg::IDD, &host));
    CRect client;
    host.GetClientRect(&client);
    page.MoveWindow(0, 0, client.Width(), client.Height());
    page.ShowWindow(SW_SHOW);
    page.ExchangeAll(FALSE);
    ASSERT_TRUE(WaitDrawn(host.m_hWnd));
    ClickControl(page, CPexaSysDlg::kFallId + kFallRechteckRandB);
    EXPECT_EQ(r.ein.Fall, kFallRechteckRandB);
    EXPECT_EQ(page.m_sysGrid.GetRowCount(), 9);
    EXPECT_EQ(page.m_sysGrid.GetCellText(3, 0), "Randabstand d");
    EXPECT_GT(Shot(host.m_hWnd, "screen_system_page.png"), 1000);
    page.DestroyWindow();
    host.DestroyWindow();
}

// What a person types into the system page is checked when the cell is left:
// "7abc" became 7, "1e400" 0.00, "abc" 0.00 saved with a child <attr
// exp="abc"/>, "" 0, "-5" was taken, a long number was cut; each is refused
// naming the field and the text (the editor stays in the cell, Escape
// closes it), and the cell and the record keep 30 cm. The "Stützenbreite" row
// is the width d_St ("Dicke"), the "Stützendicke" row the thickness b_St
// ("Breite"), as the report names them.
TEST_F(PexaScreen, SystemPageRefusesWhatIsNoValueOfTheField) {
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(40, 40, 1000, 600), "Pos 1 - Durchstanznachweis", WS_VISIBLE));
    CPexaData data;
    PexaCalcRecord& r = *data.m_pRecord;
    r.ein.Norm = kPexaDin1045_1;
    r.ein.Fall = kFallRechteckInnen;
    r.ein.Plattendicke = 25.0;
    r.ein.Breite = 40.0;
    r.ein.Dicke = 30.0;
    r.ein.cx = r.ein.cy = 3.0;
    CPexaSysDlg page;
    page.SetData(&data);
    ASSERT_TRUE(page.Create(CPexaSysDlg::IDD, &host));
    CRect client;
    host.GetClientRect(&client);
    page.MoveWindow(0, 0, client.Width(), client.Height());
    page.ShowWindow(SW_SHOW);
    page.ExchangeAll(FALSE);
    ASSERT_TRUE(WaitDrawn(host.m_hWnd));
    CPexaSysGrid& grid = page.m_sysGrid;
    ASSERT_EQ(grid.GetTextAt(1, 0), "Stützenbreite");
    ASSERT_EQ(grid.GetTextAt(2, 0), "Stützendicke");
    EXPECT_EQ(grid.GetTextAt(1, 1), "30.00 [cm]");
    EXPECT_EQ(grid.GetTextAt(2, 1), "40.00 [cm]");
    const auto clickCell = [&](int row) {
        CRect cell;
        grid.GetCellBounds(row, 1, &cell);
        ClickOn(grid, cell.CenterPoint());
    };
    const struct {
        std::string typed;
        const char* says;
    } bad[] = {
        {"7abc", "ist keine Zahl"},         {"1e400", "ist keine Zahl"},
        {"abc", "ist keine Zahl"},          {"", "ist keine Zahl"},
        {"-5", "ist weder 0 noch zwischen 0.1 und 2000 cm."},
        {std::string(150, '9'), "ist weder 0 noch zwischen 0.1 und 2000 cm."},
        {"0.004", "ist weder 0 noch zwischen 0.1 und 2000 cm."},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.typed.substr(0, 10));
        win::test::ResetMessageBoxes();
        win::test::ScriptMessageBoxAnswer(IDOK);
        // The cell chosen anew: the editor of a refused value stayed in it
        // until Escape.
        clickCell(2);
        clickCell(1);
        if (b.typed.empty()) PressKey(grid, VK_DELETE);
        TypeKeys(grid, b.typed);
        PressKey(grid, VK_RETURN);
        PressKey(grid, VK_ESCAPE);
        ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
        const std::string& text = win::test::MessageBoxLog()[0].text;
        EXPECT_EQ(text.rfind("Stützenbreite: \"" + b.typed.substr(0, 80), 0), 0u) << text;
        EXPECT_NE(text.find(b.says), std::string::npos) << text;
        EXPECT_EQ(grid.GetTextAt(1, 1), "30.00 [cm]");
        EXPECT_EQ(r.ein.Dicke.GetValue(), 30.0);
    }
    win::test::ResetMessageBoxes();
    clickCell(2);
    TypeKeys(grid, "45");
    PressKey(grid, VK_RETURN);
    PressKey(grid, VK_ESCAPE);
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
    EXPECT_EQ(r.ein.Breite.GetValue(), 45.0);
    EXPECT_EQ(r.ein.Dicke.GetValue(), 30.0);

    // The saved position holds what was taken, and no formula of a refused text.
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    data.WriteData(doc);
    const QVDOMHANDLE system = QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "system");
    EXPECT_EQ(QVDOM_GetString(system, "Dicke"), "30");
    EXPECT_EQ(QVDOM_GetString(system, "Breite"), "45");
    EXPECT_EQ(QVDOM_FindFirstChild(system, "Dicke"), 0);
    QVDOM_CloseDoc(doc);
    page.DestroyWindow();
    host.DestroyWindow();
}

// The preview of an inner column: the plan, then the 3D tab and the
// document tab clicked; the document shows on white.
TEST_F(PexaScreen, Preview) {
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(40, 40, 740, 600), "Vorschau", WS_VISIBLE));
    kostra::testing::TempDir dir;
    CPexaData data;
    PexaCalcRecord& r = data.m_record;
    r.ein.Norm = StoredDesignCode(1), r.ein.Fall = 0, r.ein.BetonID = 4, r.ein.IbTyp = 1, r.ein.Sauf = 2;
    r.ein.Plattendicke = 25.0, r.ein.cx = 4.0, r.ein.cy = 5.0, r.ein.Breite = 40.0, r.ein.Dicke = 40.0;
    r.ein.AnzLf = 1, r.ein.Ved[0] = 650.0, r.ein.mx[0] = -200.0, r.ein.my[0] = -200.0;
    data.m_hDoc = pexa_test::MakePosition(data, dir.file("pos.qvx"));
    CDlgPexaPreview preview;
    preview.Link(&data);
    ASSERT_TRUE(preview.Create(CDlgPexaPreview::IDD, &host));
    CRect client;
    host.GetClientRect(&client);
    preview.MoveWindow(0, 0, client.Width(), client.Height());
    preview.ShowWindow(SW_SHOW);
    data.Redraw(0);
    ASSERT_TRUE(WaitDrawn(host.m_hWnd));
    EXPECT_GT(Shot(host.m_hWnd, "screen_preview_2d.png"), 1000);
    for (int tab : {CDlgPexaPreview::kTab3D, CDlgPexaPreview::kTabOutput}) {
        CRect item;
        preview.m_tab.GetItemRect(tab, &item);
        POINT p = item.CenterPoint();
        preview.m_tab.ClientToScreen(&p);
        CRect t;
        host.GetWindowRect(&t);
        win::gtk::SimulateClick(host.m_hWnd, p.x - t.left, p.y - t.top);
        Settle();
        EXPECT_EQ(preview.m_tab.GetCurSel(), tab);
        data.Redraw(0);
        Settle();
        EXPECT_GT(Shot(host.m_hWnd, tab == CDlgPexaPreview::kTab3D ? "screen_preview_3d.png" : "screen_preview_output.png"),
                  1000);
    }
    EXPECT_TRUE(preview.m_rtf.IsWindowVisible());
    preview.DestroyWindow();
    host.DestroyWindow();
    QVDOM_CloseDoc(data.m_hDoc);
}

// The main dialog on the example position with its preview beside it, as
// the host holds them: every tab clicked, the code changed to DIN 1045-1 on
// the control page, a load typed on the loads page; the results tab
// calculates. Each tab is kept as a picture.
TEST_F(PexaScreen, MainDialogWalksEveryTab) {
    kostra::testing::TempDir dir;
    ASSERT_TRUE(std::filesystem::copy_file(std::string(KOSTRA_SOURCE_DIR) + "/examples/pexa/innenstuetze.qvx",
                                           dir.file("pos.qvx")));
    const QVDOMHANDLE doc = QVDOM_OpenDoc(dir.file("pos.qvx"));
    ASSERT_NE(doc, 0);
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(10, 10, 1250, 760), "Pos 1 - Durchstanznachweis", WS_VISIBLE));
    auto* dlg = new CPexaDlg;
    ASSERT_TRUE(dlg->Create(CPexaDlg::IDD, &host));
    dlg->MoveWindow(0, 0, 800, 750);
    dlg->ShowWindow(SW_SHOW);
    auto* preview = new CDlgPexaPreview;
    preview->Link(&dlg->m_data);
    ASSERT_TRUE(preview->Create(CDlgPexaPreview::IDD, &host));
    preview->MoveWindow(800, 0, 440, 750);
    preview->ShowWindow(SW_SHOW);
    dlg->m_data.m_hDoc = doc;
    dlg->m_data.ReadData(doc);
    dlg->UpdateAllPages(FALSE);
    dlg->OnTabChanged();
    ASSERT_TRUE(WaitDrawn(host.m_hWnd));
    auto clickTab = [&](int tab) {
        CRect item;
        dlg->m_tab.GetItemRect(tab, &item);
        ClickOn(dlg->m_tab, item.CenterPoint());
        EXPECT_EQ(dlg->m_tab.GetCurSel(), tab);
    };
    const char* names[] = {"screen_main_variables.png", "screen_main_control.png", "screen_main_system.png",
                           "screen_main_loads.png", "screen_main_results.png"};
    for (int tab = 0; tab < CPexaDlg::kTabs; ++tab) {
        SCOPED_TRACE(tab);
        clickTab(tab);
        if (tab == CPexaDlg::kTabSteuer) {
            win::test::ScriptMessageBoxAnswer(IDNO);  // the load factors stay
            ClickControl(dlg->m_steuerPage, CPexaSteuer::kNormId);
            EXPECT_EQ(dlg->m_data.m_pRecord->ein.Norm, kPexaDin1045_1);
        }
        if (tab == CPexaDlg::kTabLasten) {
            CPexaLastenGrid& grid = dlg->m_lastenPage.m_grid;
            const int row = dlg->m_data.m_pRecord->ein.LastfallAnzahl() + 1;
            CRect cell;
            grid.GetCellBounds(row, CPexaLastenGrid::kColVed, &cell);
            POINT p = cell.CenterPoint();
            grid.ClientToScreen(&p);
            CRect t;
            host.GetWindowRect(&t);
            win::gtk::SimulateClick(host.m_hWnd, p.x - t.left, p.y - t.top);
            Settle();
            for (UINT k : {UINT('3'), UINT('0'), UINT('0'), UINT(VK_RETURN)}) win::gtk::SimulateKey(host.m_hWnd, k);
            Settle();
            EXPECT_EQ(dlg->m_data.m_pRecord->ein.LastfallAnzahl(), row);
        }
        if (tab == CPexaDlg::kTabErgebnis) {
            const std::string text = dlg->m_resultPage.GetDlgItem(CPexaResultDlg::kTextId)->GetWindowText();
            EXPECT_NE(text.find("Durchstanznachweis"), std::string::npos) << text;
            EXPECT_GT(dlg->m_data.m_pRecord->erg.ucrit, 0.0);
        }
        EXPECT_GT(Shot(host.m_hWnd, names[tab]), 1000);
    }
    preview->DestroyWindow();
    delete preview;
    dlg->DestroyWindow();
    delete dlg;
    host.DestroyWindow();
    QVDOM_CloseDoc(doc);
}

namespace {

std::vector<std::string> g_tips;
void recordTip(const char* file) { g_tips.push_back(file ? file : ""); }

// The numbers of the bracketed lists of a logged 3D call, in order.
std::vector<double> listNumbers(const std::string& call) {
    std::vector<double> v;
    for (std::size_t open = call.find('['); open != std::string::npos; open = call.find('[', open + 1)) {
        std::istringstream in(call.substr(open + 1, call.find(']', open) - open - 1));
        for (double x = 0.0; in >> x;) v.push_back(x);
    }
    return v;
}

}  // namespace

// A new base-slab position ("B2") in the main dialog with its preview, as a
// person meets it: the system page shows the open axis distances and bars
// empty and no opening 0 x 0 (they showed 0.00 and a pre-filled opening);
// the loads page's strip title "Max. Anzahl = 20" is whole (it read
// "Max. Anzahl = 2"); every tab hands its tip to the help pane (it stayed
// empty); with a slab and column typed, the 3D preview shows the column
// standing on the slab (it hung below it); Berechnen with the axis distances
// still open is refused by name.
TEST_F(PexaScreen, NewBaseSlabStartsOpenAndShowsItsColumnOnTheSlab) {
    kostra::testing::TempDir dir;
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    ASSERT_NE(doc, 0);
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    ASSERT_NE(root, 0);
    QVDOM_SetString(root, "progname", "PEXA");
    QVDOM_SetString(root, "modulename", CPexaData::kModuleBodenplatte);
    QVDOM_SetString(root, "version", "3.00");
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(10, 10, 1250, 760), "Pos 1 - Durchstanznachweis", WS_VISIBLE));
    auto* dlg = new CPexaDlg;
    ASSERT_TRUE(dlg->Create(CPexaDlg::IDD, &host));
    dlg->MoveWindow(0, 0, 800, 750);
    dlg->ShowWindow(SW_SHOW);
    auto* preview = new CDlgPexaPreview;
    preview->Link(&dlg->m_data);
    ASSERT_TRUE(preview->Create(CDlgPexaPreview::IDD, &host));
    preview->MoveWindow(800, 0, 440, 750);
    preview->ShowWindow(SW_SHOW);
    g_tips.clear();
    g_showRtfTip = recordTip;
    dlg->m_data.m_hDoc = doc;
    dlg->m_data.ReadData(doc);
    ASSERT_EQ(dlg->m_data.m_Typ, 1);
    dlg->UpdateAllPages(FALSE);
    dlg->OnTabChanged();
    ASSERT_TRUE(WaitDrawn(host.m_hWnd));
    auto clickTab = [&](int tab) {
        CRect item;
        dlg->m_tab.GetItemRect(tab, &item);
        ClickOn(dlg->m_tab, item.CenterPoint());
        Settle();
        EXPECT_EQ(dlg->m_tab.GetCurSel(), tab);
    };

    // The system page: nothing given yet shows empty, no opening is offered as entered.
    clickTab(CPexaDlg::kTabSystem);
    CPexaSysGrid& sys = dlg->m_sysPage.m_sysGrid;
    PexaCalcRecord& r = *dlg->m_data.m_pRecord;
    ASSERT_EQ(sys.GetCellText(3, 0), "Schwerachsabst. dx");
    for (int row = 0; row < sys.GetRowCount(); ++row) EXPECT_EQ(sys.GetTextAt(row, 1), "") << sys.GetCellText(row, 0);
    CPexaSysGridLoch& loch = dlg->m_sysPage.m_lochGrid;
    EXPECT_EQ(r.ein.AnzAus, 0);
    for (int c = CPexaSysGridLoch::kColBreite; c < CPexaSysGridLoch::kColumns; ++c) EXPECT_EQ(loch.GetTextAt(1, c), "") << c;
    EXPECT_GT(Shot(host.m_hWnd, "screen_new_base_slab_system.png"), 1000);

    // The loads page: the strip's first group is as wide as its title.
    clickTab(CPexaDlg::kTabLasten);
    CPexaLastenGrid& lasten = dlg->m_lastenPage.m_grid;
    lasten.Invalidate();
    lasten.UpdateWindow();
    Settle();
    {
        CClientDC dc(&lasten);
        if (CFont* font = lasten.GetCellObject(0, 0)->GetFontObject()) dc.SelectObject(font);
        const int title = static_cast<int>(dc.GetTextExtent(std::string("Max. Anzahl = 20")).cx);
        EXPECT_GE(lasten.GetColumnWidth(0) + lasten.GetColumnWidth(1), title)
            << lasten.GetColumnWidth(0) << " + " << lasten.GetColumnWidth(1);
    }
    EXPECT_TRUE(lasten.IsColumnVisible(CPexaLastenGrid::kColPressung));
    EXPECT_GT(Shot(host.m_hWnd, "screen_new_base_slab_loads.png"), 1000);

    // Every tab walked hands on its tip; the results tab's too.
    g_tips.clear();
    for (int tab : {CPexaDlg::kTabVar, CPexaDlg::kTabSteuer, CPexaDlg::kTabSystem, CPexaDlg::kTabLasten}) clickTab(tab);
    EXPECT_EQ(g_tips, (std::vector<std::string>{"common_stdValDlg.rtf", "PexaSteuDlg.rtf", "PexaSystDlg.rtf",
                                                  "PexaLastDlg.rtf"}));

    // A slab 40 cm and a column 40 x 40 typed: the preview's 3D view shows the
    // column standing on the slab's upper face (z is up on the screen).
    clickTab(CPexaDlg::kTabSystem);
    auto typeInto = [&](int row, const char* text) {
        CRect cell;
        sys.GetCellBounds(row, 1, &cell);
        ClickOn(sys, cell.CenterPoint());
        for (const char* k = text; *k; ++k) win::gtk::SimulateKey(host.m_hWnd, static_cast<UINT>(*k));
        win::gtk::SimulateKey(host.m_hWnd, VK_RETURN);
        Settle();
    };
    typeInto(0, "40");
    typeInto(1, "40");
    typeInto(2, "40");
    EXPECT_EQ(r.ein.Plattendicke.GetValue(), 40.0);
    EXPECT_EQ(r.ein.Breite.GetValue(), 40.0);
    EXPECT_EQ(r.ein.Dicke.GetValue(), 40.0);
    {
        CRect item;
        preview->m_tab.GetItemRect(CDlgPexaPreview::kTab3D, &item);
        ClickOn(preview->m_tab, item.CenterPoint());
        Settle();
    }
    EXPECT_EQ(preview->m_tab.GetCurSel(), CDlgPexaPreview::kTab3D);
    EXPECT_EQ(g_tips.back(), "PexaPreview3DDlg.rtf");
    dlg->m_data.Redraw(0);
    Settle();
    // The boxes of the last drawing (the log keeps every drawing since the view was made).
    std::vector<std::vector<double>> boxes;
    for (const std::string& c : preview->m_view3D.GetControl()->Calls()) {
        if (c.rfind("Clear(", 0) == 0) boxes.clear();
        if (c.rfind("DrawBox", 0) == 0) boxes.push_back(listNumbers(c));
    }
    ASSERT_EQ(boxes.size(), 2u);  // the slab, the column
    const double top = boxes[0][5];
    EXPECT_EQ(boxes[0][2], 0.0);
    EXPECT_GT(top, 0.0);
    EXPECT_GE(boxes[1][2], top);
    EXPECT_GT(boxes[1][5], boxes[1][2]);
    EXPECT_GT(Shot(host.m_hWnd, "screen_new_base_slab_3d.png"), 1000);

    // Berechnen on the results tab with the axis distances still open: refused by their name.
    win::test::ResetMessageBoxes();
    for (int i = 0; i < 4; ++i) win::test::ScriptMessageBoxAnswer(IDOK);
    clickTab(CPexaDlg::kTabErgebnis);
    bool named = false;
    for (const auto& b : win::test::MessageBoxLog())
        named = named || b.text.find("Schwerachsabstände dx = 0.00 und dy = 0.00 cm") != std::string::npos;
    std::string shown;
    for (const auto& b : win::test::MessageBoxLog()) shown += b.text + " | ";
    EXPECT_TRUE(named) << shown << " / " << dlg->m_resultPage.GetDlgItem(CPexaResultDlg::kTextId)->GetWindowText();
    EXPECT_EQ(g_tips.back(), "PexaResuDlg.rtf");
    win::test::ResetMessageBoxes();
    g_showRtfTip = nullptr;

    preview->DestroyWindow();
    delete preview;
    dlg->DestroyWindow();
    delete dlg;
    host.DestroyWindow();
    QVDOM_CloseDoc(doc);
}
