// The preview as the host makes it and an engineer works it: its tabs, the
// output document it calculates and loads, edge picking in the 2D view, the
// hidden sliders, the keys that must not close it, the output buttons, and
// the links the data object keeps to it. Also the coordinate window and the
// settings sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Expectations.h"
#include "PictureFolder.h"
#include "RovaPreviewHost.h"
#include "frame/CRegSettings.h"
#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "rova/CRovaDlg.h"
#include "rova/CRovaDlgCoord.h"
#include "rova/CRovaDlgKantenBew.h"
#include "rova/CRovaEinstellungen.h"
#include "rova/CRovaPreviewDlg.h"
#include "rova/RovaInterface.h"
#include "system/CRegistry.h"
#include "system/ScratchFolder.h"
#include "win/CMenu.h"
#include "win/CSliderCtrl.h"
#include "win/Input.h"
#include "win/InputChange.h"
#include "win/Screen.h"
#include "win/msgbox.h"
#include "winsys/shell.h"

namespace {

using rova_test::Call;
using rova_test::FromValue;
using rova_test::Value;
using Texts = std::vector<std::string>;
using win::test::Click;
using win::test::Key;
using win::test::Type;

Texts Messages() { return kostra::testing::TextsOf(win::test::MessageBoxLog()); }

// The help tips the host was handed.
Texts g_tips;
void RecordTip(const char* path) { g_tips.emplace_back(path); }

// A click at the centre of a tab's header.
void ClickTab(CTabCtrl& tab, int index) {
    CRect r;
    ASSERT_TRUE(tab.GetItemRect(index, &r));
    Click(tab.m_hWnd, r.CenterPoint());
}

void ClickButton(CWnd& button) {
    CRect r;
    button.GetClientRect(&r);
    Click(button.m_hWnd, r.CenterPoint());
}

// The host with its main dialog and preview on a position saved in a
// folder of its own; the position's routine is this process's calculation.
class RovaPreview : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        win::test::ResetShellExecute();
        g_tips.clear();
        rova_test::CalculateInThisProcess();
        ASSERT_TRUE(m_host.CreateWnd(nullptr, 0, CRect(0, 0, 1000, 480), "Host", WS_VISIBLE));
        Call("RegisterShowRtfTip", {{"TYPE_SHOWRTFTIP", Value(&RecordTip)}});
    }
    void TearDown() override {
        m_opened.Close();
        m_preview = nullptr;
        m_main = nullptr;
        Call("RegisterShowRtfTip", {{"TYPE_SHOWRTFTIP", 0}});
        win::test::Reset();
    }

    void OpenCircle() {
        CRovaData circle;
        rova_test::FilledCircle(circle);
        ASSERT_TRUE(m_opened.Open(m_host, circle));
        m_main = m_opened.m_main;
        m_preview = m_opened.m_preview;
        g_tips.clear();  // the main dialog's tips of its first tabs
    }
    CRovaData& Data() { return m_main->m_data; }
    graph2d::Control& View2D() { return *m_preview->m_page2D.m_view.GetControl(); }
    CPoint Pixel(double y, double z) { return rova_test::PixelOf(m_preview->m_page2D.m_view, y, z); }

    CWnd m_host;
    rova_test::PreviewHost m_opened;
    CRovaDlg* m_main = nullptr;
    CRovaPreviewDlg* m_preview = nullptr;
};

bool Shown(CWnd& w) { return w.m_hWnd && (w.GetStyle() & WS_VISIBLE); }

}  // namespace

// The preview opens on the 2D tab with the buttons hidden. "Vorschau
// Ausgabe" calculates the position and shows its report with the buttons;
// the main dialog's next tab change brings back the 2D tab.
TEST_F(RovaPreview, OpensOnTheSketchAndShowsTheReportOnItsTab) {
    OpenCircle();
    CRovaPreviewDlg& p = *m_preview;
    EXPECT_STREQ(p.GetRuntimeClass()->m_lpszClassName, "CRovaPreviewDlg");
    EXPECT_EQ(p.GetParent(), &m_host);
    EXPECT_EQ(p.m_tab.GetItemCount(), 3);
    EXPECT_EQ(p.m_tab.GetItemText(2), "Vorschau Ausgabe");
    EXPECT_EQ(p.m_tab.GetCurSel(), 0);
    EXPECT_TRUE(Shown(p.m_page2D));
    EXPECT_FALSE(Shown(p.m_page3D));
    EXPECT_FALSE(Shown(p.m_btnEdit));
    EXPECT_FALSE(Shown(p.m_btnPrint));
    EXPECT_EQ(p.GetLastViewPage(), 0);
    // The output buttons carry their pictures.
    EXPECT_NE(p.m_btnEdit.GetBitmap(), nullptr);
    EXPECT_NE(p.m_btnPrint.GetBitmap(), nullptr);
    // The data object draws into the preview's views.
    EXPECT_EQ(Data().m_pPreviewDlg, &p);
    EXPECT_EQ(Data().m_pGraph2D, &p.m_page2D.m_view);
    EXPECT_EQ(Data().m_pGraph3D, &p.m_page3D.m_view);
    EXPECT_EQ(View2D().GetCaption().text, "Kreisquerschnitt");
    EXPECT_EQ(Data().rec.ein.m_Punkte.size(), 20u);
    // The pages lie on the frame, inside the tab control.
    CRect page, tab;
    p.m_page2D.GetWindowRect(&page);
    p.m_tab.GetWindowRect(&tab);
    EXPECT_TRUE(tab.PtInRect(page.TopLeft()));
    EXPECT_GT(page.Width(), 100);

    ClickTab(p.m_tab, 1);
    EXPECT_TRUE(Shown(p.m_page3D));
    EXPECT_FALSE(Shown(p.m_page2D));
    EXPECT_EQ(p.GetLastViewPage(), 1);
    ClickTab(p.m_tab, 0);

    ClickTab(p.m_tab, 2);
    EXPECT_TRUE(Shown(p.m_pageRTF));
    EXPECT_TRUE(Shown(p.m_btnEdit));
    EXPECT_TRUE(Shown(p.m_btnPrint));
    EXPECT_TRUE(p.m_pageRTF.m_viewer.IsWindowEnabled());
    // The report is written where the look at the position keeps its files, not beside it.
    EXPECT_FALSE(std::filesystem::exists(m_opened.m_dir.file("Pos 1.rtf")));
    ASSERT_TRUE(Data().m_lookingFolder);
    EXPECT_TRUE(std::filesystem::exists(Data().m_lookingFolder->File("Pos 1.rtf")));
    EXPECT_NE(p.m_pageRTF.m_viewer.GetPlainText().find("Eingabedaten (Nachweise nach EC2:2005)"), std::string::npos);
    const HWND focus = GetFocus();
    EXPECT_TRUE(focus == p.m_pageRTF.m_viewer.m_hWnd || focus == p.m_pageRTF.m_viewer.GetRichEditCtrl().m_hWnd);
    EXPECT_EQ(p.GetLastViewPage(), 0);
    win::PumpMessages();
    EXPECT_TRUE(win::WriteWindowPng(m_host.m_hWnd, kostra::testing::PicturePath("preview_output.png")));

    p.RestoreLastViewPage();
    EXPECT_EQ(p.m_tab.GetCurSel(), 0);
    EXPECT_TRUE(Shown(p.m_page2D));
    EXPECT_FALSE(Shown(p.m_btnEdit));
    EXPECT_FALSE(p.m_pageRTF.m_viewer.IsWindowEnabled());
    // Not on the output tab: nothing changes.
    ClickTab(p.m_tab, 1);
    p.RestoreLastViewPage();
    EXPECT_EQ(p.m_tab.GetCurSel(), 1);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// Edge picking on a circle: the edge tagged 7 opens the edge-reinforcement
// dialog for edge 3 with the data object; afterwards the sketch has no tags,
// its caption is the title again and a second click does nothing. Before any
// edge value exists a pick asks for the geometry and keeps the prompt.
TEST_F(RovaPreview, PickingAnEdgeOpensItsReinforcement) {
    OpenCircle();
    CRovaPreviewDlg2D& page = m_preview->m_page2D;
    // The system page's button "1. Kantenbewehrung".
    Data().rec.view.m_nInteraktion = 2;
    page.SetEditState(CRovaPreviewDlg2D::kEdgePicking);
    Data().Draw2D(0);
    EXPECT_EQ(View2D().GetCaption().text, "Bitte Kante per Mausklick auswählen");
    win::PumpMessages();
    EXPECT_TRUE(win::WriteWindowPng(page.m_view.m_hWnd, kostra::testing::PicturePath("preview_edge_picking.png")));

    int edge = -1;
    CRovaData* handed = nullptr;
    win::test::ScriptModal("CRovaDlgKantenBew", [&](CDialog& d) {
        auto& dlg = dynamic_cast<CRovaDlgKantenBew&>(d);
        edge = dlg.m_nKante;
        handed = dlg.m_pData;
        d.EndDialog(IDOK);
    });
    // The middle of edge 4 (tag 7), from outline point 3 to point 4.
    const auto& pts = Data().rec.ein.m_Punkte;
    const CPoint middle = Pixel((pts[3].y + pts[4].y) / 2, (pts[3].z + pts[4].z) / 2);
    Click(page.m_view.m_hWnd, middle);
    EXPECT_EQ(edge, 3);
    EXPECT_EQ(handed, &Data());
    EXPECT_EQ(Data().rec.view.m_nInteraktion, 0);
    EXPECT_EQ(page.GetEditState(), CRovaPreviewDlg2D::kEdgePicking);
    EXPECT_EQ(View2D().GetCaption().text, "Kreisquerschnitt");
    const std::size_t runs = win::test::ModalLog().size();
    Click(page.m_view.m_hWnd, middle);
    EXPECT_EQ(win::test::ModalLog().size(), runs);

    // Edge values missing: the message, no dialog, the prompt stays.
    Data().rec.view.m_nInteraktion = 2;
    Data().Draw2D(0);
    const std::vector<CDouble> values = Data().rec.ein.m_Liniendaten;
    Data().rec.ein.m_Liniendaten.clear();
    Click(page.m_view.m_hWnd, middle);
    EXPECT_EQ(Messages(), Texts{"Bitte zuerst Geometrie vollständig eingeben!"});
    EXPECT_EQ(win::test::ModalLog().size(), runs);
    EXPECT_EQ(Data().rec.view.m_nInteraktion, 2);
    EXPECT_EQ(View2D().GetCaption().text, "Bitte Kante per Mausklick auswählen");
    Data().rec.ein.m_Liniendaten = values;

    // Outside edge picking a tag opens nothing.
    page.SetEditState(CRovaPreviewDlg2D::kResults);
    Click(page.m_view.m_hWnd, middle);
    EXPECT_EQ(win::test::ModalLog().size(), runs);
}

// Bars added, changed or deleted in the edge-reinforcement dialog are a
// change of the input: the window that shows the last calculation's
// outcome is told (the host's line kept the outcome after OK with bars
// added). OK that changes nothing, and Cancel, tell nothing.
TEST_F(RovaPreview, ChangedEdgeBarsAreAChangeOfTheInput) {
    OpenCircle();
    CRovaPreviewDlg2D& page = m_preview->m_page2D;
    int told = 0;
    win::input::SetInputChangeListener([&told](HWND) { ++told; });
    struct Case {
        const char* what;
        std::function<void(CRovaDlgKantenBew&)> act;
        int told;
    };
    const Case cases[] = {
        {"OK, nothing changed", [](CRovaDlgKantenBew& d) { d.EndDialog(IDOK); }, 0},
        {"Cancel after a bar was added",
         [](CRovaDlgKantenBew& d) {
             d.m_pData->rec.ein.m_Rand.push_back(CRovaData::QData::S_Rand{});
             d.m_pData->rec.ein.m_Rand.pop_back();
             d.EndDialog(IDCANCEL);
         },
         0},
        {"a bar added",
         [](CRovaDlgKantenBew& d) {
             CRovaData::QData::S_Rand r;
             r.kante = d.m_nKante;
             r.durchmesser = 16;
             d.m_pData->rec.ein.m_Rand.push_back(r);
             d.EndDialog(IDOK);
         },
         1},
        {"every bar deleted",
         [](CRovaDlgKantenBew& d) {
             d.m_pData->rec.ein.m_Rand.clear();
             d.EndDialog(IDOK);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        told = 0;
        Data().rec.view.m_nInteraktion = 2;
        page.SetEditState(CRovaPreviewDlg2D::kEdgePicking);
        Data().Draw2D(0);
        win::test::ScriptModal("CRovaDlgKantenBew", [&c](CDialog& d) { c.act(dynamic_cast<CRovaDlgKantenBew&>(d)); });
        page.OnGraphPick(7, 0, 0, FALSE, FALSE);
        EXPECT_EQ(told, c.told);
    }
    win::input::SetInputChangeListener({});
}

// A grid slider released at 47 snaps to 45: the slider, the grid value and
// its field follow, and the 2D sketch is drawn anew.
TEST_F(RovaPreview, ASliderSnapsToFives) {
    OpenCircle();
    CRovaPreviewDlg2D& page = m_preview->m_page2D;
    auto* slider = static_cast<CSliderCtrl*>(page.GetDlgItem(CRovaPreviewDlg2D::kGridXSlider));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetPos(), 50);
    EXPECT_EQ(page.m_dGridX, 50.0);
    // Created hidden and lying under the view: shown and lifted for the test's hand.
    slider->ShowWindow(SW_SHOW);
    ::SetWindowPos(slider->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    const auto thumbAt = [slider](int pos) {
        const int old = slider->GetPos();
        slider->SetPos(pos);
        CRect r;
        slider->GetThumbRect(&r);
        slider->SetPos(old);
        return r.CenterPoint();
    };
    View2D().ClearCalls();
    win::test::Drag(slider->m_hWnd, thumbAt(50), thumbAt(47), 0, 1);
    EXPECT_EQ(slider->GetPos(), 45);
    EXPECT_EQ(page.m_dGridX, 45.0);
    EXPECT_EQ(page.GetDlgItemText(CRovaPreviewDlg2D::kGridXEdit), "45");
    EXPECT_EQ(View2D().Calls().front(), "Clear()");
}

// Enter and Escape in the preview and its pages close nothing and change
// nothing.
TEST_F(RovaPreview, EnterAndEscapeDoNothing) {
    OpenCircle();
    CRovaPreviewDlg& p = *m_preview;
    const int windows = win::WindowCount();
    for (CWnd* focus : {static_cast<CWnd*>(&p.m_page2D.m_view), static_cast<CWnd*>(&p.m_tab),
                        static_cast<CWnd*>(&p.m_page3D.m_view)}) {
        focus->SetFocus();
        Key(VK_RETURN);
        Key(VK_ESCAPE);
    }
    ClickTab(p.m_tab, 2);
    Key(VK_ESCAPE);
    p.m_pageRTF.SetFocus();
    Key(VK_RETURN);
    Key(VK_ESCAPE);
    EXPECT_EQ(win::WindowCount(), windows);
    EXPECT_TRUE(Shown(p));
    EXPECT_TRUE(Shown(p.m_pageRTF));
    EXPECT_EQ(p.m_tab.GetCurSel(), 2);
    EXPECT_EQ(Data().m_pPreviewDlg, &p);
}

// "bearbeiten" hands the report shown to the viewer, "drucken" to the
// printer: the one the look at the position wrote, not one beside it;
// without the report printing names the missing file.
TEST_F(RovaPreview, OutputButtonsReachTheOutputCalls) {
    OpenCircle();
    CRovaPreviewDlg& p = *m_preview;
    ClickTab(p.m_tab, 2);
    EXPECT_EQ(Data().GetOutputFileName(), m_opened.m_dir.file("Pos 1.rtf"));
    ASSERT_TRUE(Data().m_lookingFolder);
    const std::string report = Data().m_lookingFolder->File("Pos 1.rtf");
    ClickButton(p.m_btnEdit);
    ClickButton(p.m_btnPrint);
    const auto& runs = win::test::ShellExecuteLog();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].verb, "open");
    EXPECT_EQ(runs[0].file, report);
    EXPECT_EQ(runs[1].verb, "print");
    EXPECT_EQ(runs[1].file, report);

    std::filesystem::remove(report);
    ClickButton(p.m_btnPrint);
    EXPECT_EQ(Messages(), Texts{"Datei '" + report + "' nicht gefunden!"});
    EXPECT_EQ(runs.size(), 2u);
}

// The preview shows only a main dialog's data: with another window in its
// place "CreatePreviewDlg" makes nothing and answers 0.
TEST_F(RovaPreview, NoPreviewForAWindowThatIsNoMainDialog) {
    const int windows = win::WindowCount();
    CWnd other;
    ASSERT_TRUE(other.CreateWnd(&m_host, 7, CRect(0, 0, 10, 10), "", WS_CHILD));
    EXPECT_EQ(Call("CreatePreviewDlg", {{"CWnd*", Value(&m_host)}, {"CWnd*", Value(&other)}, {"BOOL", 1}}), 0);
    EXPECT_EQ(win::WindowCount(), windows + 1);
    EXPECT_TRUE(Messages().empty());
}

// The host destroys the preview: the data object forgets it and its views
// and draws nothing any more. A preview that outlives its main dialog is
// destroyed without touching the data object that went with it.
TEST_F(RovaPreview, DestroyingThePreviewClearsTheDataObjectsLinks) {
    OpenCircle();
    m_preview->DestroyWindow();
    delete m_preview;
    m_preview = m_opened.m_preview = nullptr;
    EXPECT_EQ(Data().m_pPreviewDlg, nullptr);
    EXPECT_EQ(Data().m_pGraph2D, nullptr);
    EXPECT_EQ(Data().m_pGraph2DAux, nullptr);
    EXPECT_EQ(Data().m_pGraph3D, nullptr);
    EXPECT_EQ(Data().m_pGraph3DAux, nullptr);
    Data().rec.ein.m_Punkte.clear();
    Data().Draw2D(0);
    Data().Draw3D(0);
    EXPECT_TRUE(Data().rec.ein.m_Punkte.empty());

    // A second preview on the same main dialog; the main dialog goes first.
    m_preview = m_opened.m_preview = FromValue<CRovaPreviewDlg>(Call(
        "CreatePreviewDlg", {{"CWnd*", Value(&m_host)}, {"CWnd*", Value(static_cast<CWnd*>(m_main))}, {"BOOL", 1}}));
    ASSERT_NE(m_preview, nullptr);
    m_main->DestroyWindow();
    delete m_main;
    m_main = m_opened.m_main = nullptr;
    ClickTab(m_preview->m_tab, 2);  // no data object: an empty output page
    m_preview->m_page2D.OnGraphPick(7, 0, 0, FALSE, FALSE);
    EXPECT_TRUE(Messages().empty());
}

// The settings sheet: Apply redraws both sketches; the "Symbole" page's two
// buttons never show; Cancel after the "Ergebnis" page was shown redraws the
// 2D sketch; OK redraws both through the page that opened it, which shows
// its help tip first.
TEST_F(RovaPreview, SettingsSheetRedrawsTheSketches) {
    OpenCircle();
    CRovaPreviewDlg2D& page = m_preview->m_page2D;
    graph3d::Control& view3D = *m_preview->m_page3D.m_view.GetControl();
    bool buttonsHidden = false, applied2D = false, applied3D = false;
    win::test::ScriptModal("CRovaEinstellungen", [&](CDialog& d) {
        auto& sheet = dynamic_cast<CRovaEinstellungen&>(d);
        EXPECT_EQ(sheet.GetTitle(), "Einstellungen");
        EXPECT_EQ(sheet.GetTabControl()->GetItemText(0), "Symbole");
        EXPECT_EQ(sheet.GetTabControl()->GetItemText(2), "Ergebnis");
        CWnd* symbols = &sheet.m_pageDarstellung;
        buttonsHidden = !Shown(*symbols->GetDlgItem(CRovaPageDarstellung::kOutput2D)) &&
                        !Shown(*symbols->GetDlgItem(CRovaPageDarstellung::kOutput3D));
        EXPECT_TRUE(d.GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled());  // the page counts as changed
        View2D().ClearCalls();
        view3D.ClearCalls();
        CWnd* apply = d.GetDlgItem(ID_APPLY_NOW);
        CRect r;
        apply->GetWindowRect(&r);
        d.ScreenToClient(&r);
        Click(d.m_hWnd, r.CenterPoint());
        applied2D = !View2D().Calls().empty() && View2D().Calls().front() == "Clear()";
        applied3D = !view3D.Calls().empty() && view3D.Calls().front() == "Clear(1, 1, 1)";
        View2D().ClearCalls();
        win::PumpMessages();
        EXPECT_TRUE(win::WriteWindowPng(d.m_hWnd, kostra::testing::PicturePath("settings_sheet.png")));
        d.EndDialog(IDCANCEL);
    });
    View2D().ClearCalls();
    page.OnSettings();
    EXPECT_TRUE(buttonsHidden);
    EXPECT_TRUE(applied2D);
    EXPECT_TRUE(applied3D);
    EXPECT_EQ(g_tips, Texts{"\\..\\rtftip\\rova_Einstellungen.rtf"});
    EXPECT_TRUE(View2D().Calls().empty());  // cancelled before the Ergebnis page was shown

    // Cancel after the "Ergebnis" page: 2D only.
    win::test::ScriptModal("CRovaEinstellungen", [&](CDialog& d) {
        auto& sheet = dynamic_cast<CRovaEinstellungen&>(d);
        CRect r;
        ASSERT_TRUE(sheet.GetTabControl()->GetItemRect(2, &r));
        Click(sheet.GetTabControl()->m_hWnd, r.CenterPoint());
        View2D().ClearCalls();
        view3D.ClearCalls();
        Key(VK_ESCAPE);
    });
    page.OpenSettingsPage(1);
    EXPECT_EQ(View2D().Calls().front(), "Clear()");
    EXPECT_TRUE(view3D.Calls().empty());

    // OK (the sheet's default action): the opener redraws both.
    View2D().ClearCalls();
    view3D.ClearCalls();
    m_preview->m_page3D.OnSettings();
    EXPECT_FALSE(View2D().Calls().empty());
    EXPECT_FALSE(view3D.Calls().empty());

    // The pages can be made from their run-time classes.
    for (const CRuntimeClass* c : {RUNTIME_CLASS(CRovaPageDarstellung), RUNTIME_CLASS(CRovaPageBeschriftung),
                                   RUNTIME_CLASS(CRovaPageErgebnis)}) {
        std::unique_ptr<CObject> page(c->CreateObject());
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->IsKindOf(RUNTIME_CLASS(CPropertyPage)));
    }
}

// The hidden modify and delete buttons: their menus set the interaction
// modes the sketches ignore; "Auswahl" starts the selection state, which
// "fertig" ends with the view reset and the sketches drawn anew.
TEST_F(RovaPreview, HiddenEditingButtons) {
    OpenCircle();
    CRovaPreviewDlg2D& page = m_preview->m_page2D;
    win::test::ScriptMenuChoice(3);
    page.OnModify();
    EXPECT_EQ(Data().rec.view.m_nInteraktion, 3);
    EXPECT_EQ(m_main->GetCurSel(), 2);
    EXPECT_EQ(win::test::MenuLog().back().items.size(), 7u);  // four items, three lines between them

    win::test::ScriptMenuChoice(6);
    page.OnDelete();
    EXPECT_EQ(page.GetEditState(), CRovaPreviewDlg2D::kSelection);
    EXPECT_EQ(Data().rec.view.m_nInteraktion, 16);
    EXPECT_EQ(page.GetDlgItemText(CRovaPreviewDlg2D::kDelete), "fertig");
    EXPECT_FALSE(page.GetDlgItem(CRovaPreviewDlg2D::kModify)->IsWindowEnabled());
    EXPECT_EQ(win::test::MenuLog().back().items.size(), 12u);  // six items, each with a line after it

    View2D().ClearCalls();
    page.OnDelete();
    EXPECT_EQ(page.GetEditState(), CRovaPreviewDlg2D::kNone);
    EXPECT_EQ(Data().rec.view.m_nInteraktion, 0);
    EXPECT_EQ(page.GetDlgItemText(CRovaPreviewDlg2D::kDelete), "löschen");
    EXPECT_TRUE(page.GetDlgItem(CRovaPreviewDlg2D::kModify)->IsWindowEnabled());
    const std::vector<std::string> calls = View2D().Calls();
    EXPECT_EQ(calls.at(0), "SetPickMode(0)");
    EXPECT_EQ(calls.at(1), "SetCaption(\"\", 9, 15)");
    EXPECT_EQ(g_tips, (Texts{"\\..\\rtftip\\rova_AendernDlg2D.rtf", "\\..\\rtftip\\rova_LoeschenDlg2D.rtf",
                             "\\..\\rtftip\\rova_LoeschenDlg2D.rtf"}));
}

// The coordinate window: a decimal comma reads as a point; a text that is no
// number is named in a message and nothing is handed over (the y text is not
// read then); "Delta" hands over mode 1. Its place comes back from the
// registry: 0, 0 at the first start, where it was left afterwards.
TEST(RovaDlgCoord, ReadsNumbersAndKeepsItsPlace) {
    win::test::Reset();
    // The place of an earlier run (of this test too) is forgotten: a first start.
    const auto forgetPlace = [] {
        CRegistry reg;
        reg.Connect(HKEY_CURRENT_USER);
        if (reg.Open((g_RegSettings.productKey + "\\" + CRovaDlgCoord::kRegKey).c_str(), KEY_ALL_ACCESS)) {
            reg.DeleteValue("winpos_x");
            reg.DeleteValue("winpos_y");
        }
        reg.Close();
    };
    forgetPlace();
    struct COwner : CRovaPreviewDlg2D {
        struct Set {
            double x, y;
            int flag, mode;
        };
        std::vector<Set> sets;
        void OnCoordinateSet(double x, double y, int flag, int mode) override { sets.push_back({x, y, flag, mode}); }
    } owner;
    CRovaDlgCoord dlg;
    dlg.m_pOwner = &owner;
    ASSERT_TRUE(dlg.Create(CRovaDlgCoord::IDD, nullptr));
    dlg.ShowWindow(SW_SHOW);
    CRect r;
    dlg.GetWindowRect(&r);
    EXPECT_EQ(r.TopLeft(), CPoint(0, 0));  // first start
    EXPECT_EQ(dlg.GetDlgItemText(CRovaDlgCoord::kX), "0.00");
    EXPECT_EQ(dlg.IsDlgButtonChecked(CRovaDlgCoord::kGlobal), BST_CHECKED);
    EXPECT_EQ(dlg.GetWindowText(), "Koordinateneingabe");

    const auto type = [&dlg](int id, const char* text) {
        CWnd* edit = dlg.GetDlgItem(id);
        edit->SetFocus();
        edit->SendMessage(EM_SETSEL, 0, -1);
        Type(text);
    };
    const auto press = [&dlg](int id) {
        CRect b;
        dlg.GetDlgItem(id)->GetWindowRect(&b);
        dlg.ScreenToClient(&b);
        Click(dlg.m_hWnd, b.CenterPoint());
    };
    type(CRovaDlgCoord::kX, "1,5");
    type(CRovaDlgCoord::kY, "-2.25");
    press(CRovaDlgCoord::kSet);
    ASSERT_EQ(owner.sets.size(), 1u);
    EXPECT_EQ(owner.sets[0].x, 1.5);
    EXPECT_EQ(owner.sets[0].y, -2.25);
    EXPECT_EQ(owner.sets[0].flag, 0);
    EXPECT_EQ(owner.sets[0].mode, 0);

    win::test::ResetMessageBoxes();
    // A coordinate that only begins with a number is none (it was set as 5).
    type(CRovaDlgCoord::kX, "5abc");
    type(CRovaDlgCoord::kY, "xyz");
    press(CRovaDlgCoord::kSet);
    EXPECT_EQ(kostra::testing::TextsOf(win::test::MessageBoxLog()),
              std::vector<std::string>{"x: \"5abc\" ist keine Zahl."});
    EXPECT_EQ(owner.sets.size(), 1u);
    EXPECT_EQ(dlg.GetDlgItemText(CRovaDlgCoord::kX), "5abc");

    type(CRovaDlgCoord::kX, "3");
    type(CRovaDlgCoord::kY, "4");
    press(CRovaDlgCoord::kDelta);
    press(CRovaDlgCoord::kSet);
    ASSERT_EQ(owner.sets.size(), 2u);
    EXPECT_EQ(owner.sets[1].mode, 1);

    // Enter and Escape leave it open; moved, closed and opened again it
    // comes back where it was left.
    Key(VK_RETURN);
    Key(VK_ESCAPE);
    ASSERT_NE(dlg.m_hWnd, nullptr);
    win::PumpMessages();
    EXPECT_TRUE(win::WriteWindowPng(dlg.m_hWnd, kostra::testing::PicturePath("coordinate_window.png")));
    dlg.SetWindowPos(nullptr, 140, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    dlg.DestroyWindow();
    int x = -1;
    g_RegSettings.GetRegInt(CRovaDlgCoord::kRegKey, "winpos_x", x, -1);
    EXPECT_EQ(x, 140);
    ASSERT_TRUE(dlg.Create(CRovaDlgCoord::IDD, nullptr));
    dlg.GetWindowRect(&r);
    EXPECT_EQ(r.TopLeft(), CPoint(140, 90));
    dlg.DestroyWindow();
    win::test::Reset();
    forgetPlace();
}
