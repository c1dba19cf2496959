// The cross-section preview, the settings sheet and the coordinate window on
// the GTK screen, worked through the X server as a person would: tabs
// clicked, an edge picked, keys typed. What the screen shows goes to the
// review pictures.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DialogScreenTest.h"
#include "RovaPreviewHost.h"
#include "rova/CRovaDlgCoord.h"
#include "rova/CRovaDlgAusgabe.h"
#include "rova/CRovaDlgKantenBew.h"
#include "rova/CRovaDlgPlatteGrid.h"
#include "rova/CRovaDlgSchubPara.h"
#include "rova/CRovaMateGrid.h"
#include "rova/CRovaDlgSteuer.h"
#include "rova/CRovaDlgSystem.h"
#include "rova/CRovaEinstellungen.h"
#include "ui/CRovaExpoDlg.h"
#include "win/Screen.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace {

using namespace kostra::screentest;

constexpr UINT_PTR kTick = 31;
constexpr UINT kTickEvery = 100;

// The host's frame window; its timer acts on the modal dialogs the test opens.
class CHost : public CWnd {
public:
    std::function<void()> onTick;
    void OnTimer(UINT_PTR id) override {
        if (id == kTick && onTick)
            onTick();
        else
            CWnd::OnTimer(id);
    }
};

void ClickTab(CTabCtrl& tab, int index) {
    CRect r;
    tab.GetItemRect(index, &r);
    ClickOn(tab, r.CenterPoint());
}

void Keys(HWND h, std::initializer_list<UINT> keys) {
    for (UINT k : keys) win::gtk::SimulateKey(h, k);
    Settle(200);
}

template <class T>
T* Active() {
    return dynamic_cast<T*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
}

class RovaScreen : public DialogScreenTest {
protected:
    void Prepare() override { rova_test::CalculateInThisProcess(); }
};

}  // namespace

// The preview in the host's frame: its three tabs clicked in turn, the
// report calculated for the third; then an edge picked in the 2D view opens
// the edge-reinforcement dialog, which Escape closes; then the settings
// sheet, whose Apply, "Beschriftung" and "Ergebnis" tabs and OK are clicked.
TEST_F(RovaScreen, PreviewAndSettingsSheet) {
    CHost host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(40, 40, 1040, 460), "Pos 1 - Stahlbetonbemessung", WS_VISIBLE));
    CRovaData circle;
    rova_test::FilledCircle(circle);
    rova_test::PreviewHost opened;
    ASSERT_TRUE(opened.Open(host, circle));
    CRovaPreviewDlg& preview = *opened.m_preview;
    CRect client;
    host.GetClientRect(&client);
    preview.MoveWindow(0, 0, client.Width(), client.Height());
    ASSERT_TRUE(WaitDrawn(host.m_hWnd));
    EXPECT_GT(Shot(host.m_hWnd, "screen_preview_2d.png"), 1000);

    ClickTab(preview.m_tab, 1);
    EXPECT_EQ(preview.m_tab.GetCurSel(), 1);
    EXPECT_TRUE(preview.m_page3D.IsWindowVisible());
    EXPECT_GT(Shot(host.m_hWnd, "screen_preview_3d.png"), 1000);

    ClickTab(preview.m_tab, 2);
    EXPECT_EQ(preview.m_tab.GetCurSel(), 2);
    EXPECT_TRUE(preview.m_btnPrint.IsWindowVisible());
    Settle();
    EXPECT_GT(Shot(host.m_hWnd, "screen_preview_output.png"), 1000);

    ClickTab(preview.m_tab, 0);
    ASSERT_TRUE(preview.m_page2D.IsWindowVisible());
    CRovaData& data = opened.m_main->m_data;
    data.rec.view.m_nInteraktion = 2;
    preview.m_page2D.SetEditState(CRovaPreviewDlg2D::kEdgePicking);
    data.Draw2D(0);
    Settle();
    Shot(host.m_hWnd, "screen_preview_edge_picking.png");
    int edge = -1;
    bool shooting = false;  // waiting for the screen lets the loop run, and the timer with it
    host.onTick = [&edge, &shooting] {
        auto* dlg = Active<CRovaDlgKantenBew>();
        if (!dlg || shooting) return;
        shooting = true;
        edge = dlg->m_nKante;
        if (WaitDrawn(dlg->m_hWnd)) Shot(dlg->m_hWnd, "screen_edge_reinforcement.png");
        win::gtk::SimulateKey(dlg->m_hWnd, VK_ESCAPE);
        shooting = false;
    };
    host.SetTimer(kTick, kTickEvery);
    const auto& p = data.rec.ein.m_Punkte;
    ClickOn(preview.m_page2D.m_view,
            rova_test::PixelOf(preview.m_page2D.m_view, (p[3].y + p[4].y) / 2, (p[3].z + p[4].z) / 2));
    EXPECT_EQ(edge, 3);
    EXPECT_EQ(data.rec.view.m_nInteraktion, 0);

    // The settings sheet, as its hidden button opens it.
    int step = 0;
    int refreshes3D = 0;
    bool busy = false;  // the clicks below let the loop run, and the timer with it
    graph3d::Control& view3D = *preview.m_page3D.m_view.GetControl();
    host.onTick = [&] {
        auto* sheet = Active<CRovaEinstellungen>();
        if (!sheet || busy) return;
        busy = true;
        if (step == 0) {
            EXPECT_TRUE(WaitDrawn(sheet->m_hWnd));
            EXPECT_GT(Shot(sheet->m_hWnd, "screen_settings_sheet.png"), 1000);
            refreshes3D = view3D.RefreshCount();
            ClickCentre(*sheet->GetDlgItem(ID_APPLY_NOW));
        } else if (step == 1) {
            EXPECT_GT(view3D.RefreshCount(), refreshes3D);  // Apply drew the 3D sketch
            ClickTab(*sheet->GetTabControl(), 1);
        } else if (step == 2) {
            EXPECT_EQ(sheet->GetActiveIndex(), 1);
            Shot(sheet->m_hWnd, "screen_settings_sheet_beschriftung.png");
            ClickTab(*sheet->GetTabControl(), 2);
        } else if (step == 3) {
            EXPECT_EQ(sheet->GetActiveIndex(), 2);
            Shot(sheet->m_hWnd, "screen_settings_sheet_ergebnis.png");
            ClickCentre(*sheet->GetDlgItem(IDOK));
        }
        ++step;
        busy = false;
    };
    preview.m_page2D.OnSettings();
    host.KillTimer(kTick);
    EXPECT_GE(step, 4);
}

// The coordinate window: numbers typed into its fields through the keyboard
// and "Setzen" clicked reach its owner; Escape leaves it open.
TEST_F(RovaScreen, CoordinateWindow) {
    struct COwner : CRovaPreviewDlg2D {
        std::vector<std::pair<double, double>> sets;
        void OnCoordinateSet(double x, double y, int, int) override { sets.emplace_back(x, y); }
    } owner;
    CRovaDlgCoord dlg;
    dlg.m_pOwner = &owner;
    ASSERT_TRUE(dlg.Create(CRovaDlgCoord::IDD, nullptr));
    dlg.SetWindowPos(nullptr, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    dlg.ShowWindow(SW_SHOW);
    ASSERT_TRUE(WaitDrawn(dlg.m_hWnd));
    ClickCentre(*dlg.GetDlgItem(CRovaDlgCoord::kX));
    Keys(dlg.m_hWnd, {VK_END, VK_BACK, VK_BACK, VK_BACK, VK_BACK, '1', '2'});
    ClickCentre(*dlg.GetDlgItem(CRovaDlgCoord::kY));
    Keys(dlg.m_hWnd, {VK_END, VK_BACK, VK_BACK, VK_BACK, VK_BACK, '3'});
    ClickCentre(*dlg.GetDlgItem(CRovaDlgCoord::kDelta));
    ClickCentre(*dlg.GetDlgItem(CRovaDlgCoord::kSet));
    ASSERT_EQ(owner.sets.size(), 1u);
    EXPECT_EQ(owner.sets[0], std::make_pair(12.0, 3.0));
    EXPECT_EQ(dlg.m_nMode, 1);
    Keys(dlg.m_hWnd, {VK_ESCAPE});
    ASSERT_NE(dlg.m_hWnd, nullptr);
    EXPECT_GT(Shot(dlg.m_hWnd, "screen_coordinate_window.png"), 100);
    dlg.DestroyWindow();
}

// The control values page in the host's frame: the codes clicked in turn
// (the picture follows), then "Expositionsklassen" opens the exposure
// classes, Escape closes them; "Ausgabesteuerung" opens the output control,
// where "nur numerische Zusammenfassung " is clicked and OK taken over.
TEST_F(RovaScreen, ControlValuesPageAndItsDialogs) {
    CHost host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(40, 40, 640, 420), "Pos 1 - Steuerwerte", WS_VISIBLE));
    CRovaData data;
    rova_test::Rectangle(data);
    data.m_norm = DocumentCode::FromNumber(1);
    data.rec.ein.m_GrafDehn = data.rec.ein.m_GrafSpann = 1;
    CRovaDlgSteuer page;
    page.AttachData(&data);
    ASSERT_TRUE(page.Create(CRovaDlgSteuer::IDD, &host));
    page.MoveWindow(0, 0, 580, 340);
    page.ShowWindow(SW_SHOW);
    ASSERT_TRUE(WaitDrawn(host.m_hWnd));
    EXPECT_GT(Shot(host.m_hWnd, "screen_control_values_ec2.png"), 1000);

    ClickCentre(*page.GetDlgItem(CRovaDlgSteuer::kCodeSia));
    EXPECT_EQ(RovaNumberOf(data.rec.ein.m_Norm), 2);
    EXPECT_TRUE(page.GetDlgItem(CRovaDlgSteuer::kPicSia)->IsWindowVisible());
    ClickCentre(*page.GetDlgItem(CRovaDlgSteuer::kCodeDin));
    EXPECT_EQ(RovaNumberOf(data.rec.ein.m_Norm), 0);
    ASSERT_TRUE(page.GetDlgItem(CRovaDlgSteuer::kExposure)->IsWindowVisible());
    Settle();
    EXPECT_GT(Shot(host.m_hWnd, "screen_control_values_din.png"), 1000);

    int expoRows = 0;
    bool busy = false;
    host.onTick = [&] {
        auto* dlg = Active<CRovaExpoDlg>();
        if (!dlg || busy) return;
        busy = true;
        expoRows = dlg->m_grid.GetRowCount();
        if (WaitDrawn(dlg->m_hWnd)) Shot(dlg->m_hWnd, "screen_exposure_classes.png");
        win::gtk::SimulateKey(dlg->m_hWnd, VK_ESCAPE);
        busy = false;
    };
    host.SetTimer(kTick, kTickEvery);
    ClickCentre(*page.GetDlgItem(CRovaDlgSteuer::kExposure));
    EXPECT_EQ(expoRows, 7);

    int step = 0;
    host.onTick = [&] {
        auto* dlg = Active<CRovaDlgAusgabe>();
        if (!dlg || busy) return;
        busy = true;
        if (step == 0) {
            EXPECT_TRUE(WaitDrawn(dlg->m_hWnd));
            ClickCentre(*dlg->GetDlgItem(CRovaDlgAusgabe::kZusammenfassung));
            Shot(dlg->m_hWnd, "screen_output_control.png");
        } else if (step == 1) {
            ClickCentre(*dlg->GetDlgItem(IDOK));
        }
        ++step;
        busy = false;
    };
    ClickCentre(*page.GetDlgItem(CRovaDlgSteuer::kOutput));
    host.KillTimer(kTick);
    EXPECT_GE(step, 2);
    EXPECT_EQ(data.rec.ein.m_Zusammenfassung, 1);
    EXPECT_EQ(data.rec.ein.m_TabNachweis, 1);
    EXPECT_EQ(data.rec.ein.m_GrafDehn, 0);
    EXPECT_EQ(data.rec.ein.m_GrafSpann, 0);
    page.DestroyWindow();
}

// The shear parameters dialog as "3. Schubquerschnitt" opens it: a wall
// thickness of 7 cm typed and left with Tab gives n = int(30 / 7 + 0.5) =
// 4; OK stores the hollow box of the 30 x 60 rectangle.
TEST_F(RovaScreen, ShearParametersDialog) {
    CHost host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(40, 40, 440, 340), "Pos 1 - System", WS_VISIBLE));
    CRovaData data;
    rova_test::Rectangle(data, 30.0, 60.0);
    data.rec.ein.m_Schub = 0;
    int step = 0;
    bool busy = false;
    std::string divisor;
    host.onTick = [&] {
        auto* dlg = Active<CRovaDlgSchubPara>();
        if (!dlg || busy) return;
        busy = true;
        if (step == 0) {
            EXPECT_TRUE(WaitDrawn(dlg->m_hWnd));
            ClickCentre(*dlg->GetDlgItem(CRovaDlgSchubPara::kWanddicke));
            Keys(dlg->m_hWnd, {VK_END, VK_BACK, VK_BACK, VK_BACK, '7', VK_TAB});
            divisor = dlg->GetDlgItem(CRovaDlgSchubPara::kTeiler)->GetWindowText();
            Shot(dlg->m_hWnd, "screen_shear_parameters.png");
        } else if (step == 1) {
            ClickCentre(*dlg->GetDlgItem(IDOK));
        }
        ++step;
        busy = false;
    };
    host.SetTimer(kTick, kTickEvery);
    CRovaDlgSchubPara dlg(&host);
    dlg.m_pData = &data;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    host.KillTimer(kTick);
    EXPECT_EQ(divisor, "4");
    EXPECT_EQ(data.rec.ein.m_SchubDm, 4);
    EXPECT_NEAR(data.rec.ein.m_SchubTeff, 7.0, 1e-12);
    EXPECT_EQ(data.rec.ein.m_SchubPX.size(), 4u);
}

// The material grid and the plate reinforcement grid of a plate position,
// as the system page holds them: a spacing typed into the plate grid
// reaches the data when the edit ends.
TEST_F(RovaScreen, MaterialAndPlateGrids) {
    CHost host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(40, 40, 700, 420), "Pos 1 - System", WS_VISIBLE));
    CRovaData data;
    rova_test::Plate(data);
    CRovaMateGrid materials;
    materials.m_pData = &data;
    ASSERT_TRUE(materials.Create(CRect(10, 10, 640, 130), &host, 22032, WS_CHILD | WS_VISIBLE | WS_TABSTOP));
    materials.InitGrid();
    materials.ExchangeData(FALSE);
    CRovaDlgPlatteGrid plate;
    plate.m_pData = &data;
    ASSERT_TRUE(plate.Create(CRect(10, 150, 640, 300), &host, 22033, WS_CHILD | WS_VISIBLE | WS_TABSTOP));
    plate.InitGrid();
    plate.ExchangeData(FALSE);
    ASSERT_TRUE(WaitDrawn(host.m_hWnd));
    CRect cell;
    plate.GetCellBounds(1, 2, &cell);
    ClickOn(plate, cell.CenterPoint());
    // A key starts the edit with the cell's text: it is cleared, then typed.
    Keys(host.m_hWnd, {'1', VK_END, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK,
                       VK_BACK, VK_BACK, VK_BACK, '1', '5', VK_RETURN});
    EXPECT_DOUBLE_EQ(data.rec.ein.m_abst_oben_u.GetValue(), 15.0);
    Settle();
    EXPECT_GT(Shot(host.m_hWnd, "screen_material_and_plate_grids.png"), 1000);
}

// The system page in the host's frame: a 30 x 60 rectangle with its bars;
// a width of 40 typed into the section grid asks first and Cancel (the
// scripted answer) puts 30 back; "Plattenbalken" clicked on a fresh
// rectangle (no dimension entered) turns the grid into the twelve T-beam
// rows. A plate position shows its reinforcement grid and picture instead
// of the design buttons.
TEST_F(RovaScreen, SystemPage) {
    CHost host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(40, 40, 940, 520), "Pos 1 - System", WS_VISIBLE));
    CRovaData data;
    rova_test::Rectangle(data, 30.0, 60.0);
    data.m_moduleName = "B1";
    auto page = std::make_unique<CRovaDlgSystem>();
    page->AttachData(&data);
    ASSERT_TRUE(page->Create(CRovaDlgSystem::IDD, &host));
    page->MoveWindow(0, 0, 880, 460);
    page->ShowWindow(SW_SHOW);
    page->UpdatePage(FALSE);
    ASSERT_TRUE(WaitDrawn(host.m_hWnd));
    EXPECT_GT(Shot(host.m_hWnd, "screen_system_rectangle.png"), 1000);

    win::test::ScriptMessageBoxAnswer(IDCANCEL);
    CRect cell;
    page->m_sectionGrid.GetCellBounds(0, 1, &cell);
    ClickOn(page->m_sectionGrid, cell.CenterPoint());
    Keys(host.m_hWnd, {'1', VK_END, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK,
                       VK_BACK, VK_BACK, VK_BACK, '4', '0', VK_RETURN});
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(page->m_sectionGrid.GetTextAt(0, 1), "30.00 [cm]");
    EXPECT_DOUBLE_EQ(data.rec.ein.m_Liniendaten[1].GetValue(), 30.0);
    EXPECT_EQ(data.rec.ein.m_Rand.size(), 2u);

    // A fresh rectangle changes kind without a box.
    win::test::ResetMessageBoxes();
    page->m_sectionGrid.SetRectangle();
    page->UpdatePage(TRUE);
    ClickCentre(*page->GetDlgItem(CRovaDlgSystem::kPlattenbalken));
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
    EXPECT_EQ(data.rec.ein.m_Querschnitt, CRovaData::kPlattenbalken);
    EXPECT_EQ(page->m_sectionGrid.GetRowCount(), 12);
    Settle();
    EXPECT_GT(Shot(host.m_hWnd, "screen_system_tbeam.png"), 1000);
    page->DestroyWindow();
    page.reset();

    CRovaData plate;
    rova_test::Plate(plate);
    plate.m_moduleName = "B4";
    page = std::make_unique<CRovaDlgSystem>();
    page->AttachData(&plate);
    ASSERT_TRUE(page->Create(CRovaDlgSystem::IDD, &host));
    page->MoveWindow(0, 0, 880, 460);
    page->ShowWindow(SW_SHOW);
    page->UpdatePage(FALSE);
    Settle();
    EXPECT_TRUE(page->GetDlgItem(CRovaDlgSystem::kPlatePicture)->IsWindowVisible());
    EXPECT_FALSE(page->GetDlgItem(CRovaDlgSystem::kSchubquerschnitt)->IsWindowVisible());
    EXPECT_GT(Shot(host.m_hWnd, "screen_system_plate.png"), 1000);
    page->DestroyWindow();
    page.reset();
}

// A new rectangle shows its open dimensions empty (they showed "-1.00 [cm]",
// and a click, "30" and Enter gave -130). What is typed is checked when the
// cell is left: "7abc", "1e400", "abc", "-5" and a long number are refused
// naming the dimension and the text, and the height stays open.
TEST_F(RovaScreen, SystemPageOfANewPositionTakesWhatIsTypedAndRefusesTheRest) {
    CHost host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(40, 40, 940, 520), "Pos 1 - System", WS_VISIBLE));
    CRovaData data;
    data.m_moduleName = "B1";
    auto page = std::make_unique<CRovaDlgSystem>();
    page->AttachData(&data);
    ASSERT_TRUE(page->Create(CRovaDlgSystem::IDD, &host));
    page->MoveWindow(0, 0, 880, 460);
    page->ShowWindow(SW_SHOW);
    page->UpdatePage(FALSE);
    ASSERT_TRUE(WaitDrawn(host.m_hWnd));
    CRovaDlgSystemGrid& grid = page->m_sectionGrid;
    ASSERT_EQ(data.rec.ein.m_Querschnitt, CRovaData::kRechteck);
    EXPECT_EQ(grid.GetTextAt(0, 0), "Breite");
    EXPECT_EQ(grid.GetTextAt(0, 1), "");
    EXPECT_EQ(grid.GetTextAt(1, 1), "");
    const auto clickCell = [&](int row) {
        CRect cell;
        grid.GetCellBounds(row, 1, &cell);
        ClickOn(grid, cell.CenterPoint());
    };
    clickCell(0);
    TypeKeys(grid, "30");
    PressKey(grid, VK_RETURN);
    PressKey(grid, VK_ESCAPE);
    EXPECT_EQ(grid.GetTextAt(0, 1), "30.00 [cm]");
    ASSERT_GE(data.rec.ein.m_Liniendaten.size(), 2u);
    EXPECT_DOUBLE_EQ(data.rec.ein.m_Liniendaten[1].GetValue(), 30.0);

    for (const std::string& typed : {std::string("7abc"), std::string("1e400"), std::string("abc"), std::string("-5"),
                                     std::string(150, '9')}) {
        SCOPED_TRACE(typed.substr(0, 10));
        win::test::ResetMessageBoxes();
        win::test::ScriptMessageBoxAnswer(IDOK);
        clickCell(1);
        TypeKeys(grid, typed);
        PressKey(grid, VK_RETURN);
        PressKey(grid, VK_ESCAPE);
        ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
        EXPECT_EQ(win::test::MessageBoxLog()[0].text.rfind("Höhe: \"" + typed.substr(0, 80), 0), 0u)
            << win::test::MessageBoxLog()[0].text;
        EXPECT_EQ(grid.GetTextAt(1, 1), "");
    }
    // The height is still to be entered: the calculation says so.
    ASSERT_FALSE(data.rec.ein.m_Namen.empty());
    EXPECT_EQ(data.rec.ein.m_Namen[0], "Höhe");
    page->DestroyWindow();
    page.reset();
}

// The main dialog in the host's frame with its preview below: every tab
// clicked in turn and kept as a picture; on the loads tab a shear force is
// typed into load 1; the results tab calculates and shows its tree, a leaf
// clicked shows its text; GetData writes the typed value.
TEST_F(RovaScreen, MainDialogWalksEveryTab) {
    CHost host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(20, 20, 1220, 760), "Pos 1 - Stahlbetonbemessung", WS_VISIBLE));
    CRovaData position;
    rova_test::TBeam(position);
    rova_test::PreviewHost opened;
    ASSERT_TRUE(opened.Open(host, position));
    CRovaDlg& main = *opened.m_main;
    main.MoveWindow(0, 0, 1200, 400);
    main.ShowWindow(SW_SHOW);
    opened.m_preview->MoveWindow(0, 405, 1200, 330);
    ASSERT_TRUE(WaitDrawn(host.m_hWnd));
    const char* const names[] = {"vortexte", "steuerwerte", "system", "belastung", "nachweise", "ergebnisse"};
    for (int tab = 0; tab < 6; ++tab) {
        SCOPED_TRACE(tab);
        ClickTab(main.m_tab, tab);
        EXPECT_EQ(main.GetCurSel(), tab);
        if (tab == CRovaDlg::kTabLasten) {
            CRovaDlgLastenGrid& grid = main.m_loads.m_grid;
            CRect cell;
            grid.GetCellBounds(1, 6, &cell);
            ClickOn(grid, cell.CenterPoint());
            Keys(host.m_hWnd, {'1', VK_END, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK,
                               VK_BACK, VK_BACK, VK_BACK, VK_BACK, '2', '5', '0', VK_RETURN});
            EXPECT_DOUBLE_EQ(main.m_data.rec.ein.m_GridLastdaten[0].Vz.GetValue(), 250.0);
        }
        if (tab == CRovaDlg::kTabErgebnisse) {
            EXPECT_FALSE(main.m_data.rec.erg.m_Nachweis.empty());
            HTREEITEM first = main.m_results.m_tree.GetRootItem();
            ASSERT_NE(first, nullptr);
            HTREEITEM leaf = main.m_results.m_tree.GetChildItem(first);
            ASSERT_NE(leaf, nullptr);
            main.m_results.m_tree.SelectItem(leaf);
            main.m_results.OnSelChanged();
            EXPECT_NE(main.m_results.GetDlgItem(CRovaDlgErgebnisse::kText)->GetWindowText().find("eps 1,b"),
                      std::string::npos);
        }
        Settle();
        EXPECT_GT(Shot(host.m_hWnd, std::string("screen_main_dialog_") + names[tab] + ".png"), 1000);
    }
    rova_test::Call("GetData", {{"CWnd*", rova_test::Value(static_cast<CWnd*>(&main))}, {"int", opened.m_doc}});
    CRovaData saved;
    saved.ReadData(opened.m_doc);
    ASSERT_FALSE(saved.rec.ein.m_GridLastdaten.empty());
    EXPECT_DOUBLE_EQ(saved.rec.ein.m_GridLastdaten[0].Vz.GetValue(), 250.0);
}
