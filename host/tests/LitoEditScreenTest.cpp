// kostra edit with the watertight-concrete module on the GTK screen, driven
// through the X server: the slab example in the module's main dialog with
// its preview, every tab walked and shown, saved and calculated; the results
// tab shows the summary and the preview the reinforcement sketch; a new
// position of the module opens; the wall example is edited on its input
// tabs, calculated and saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "../CEditFrame.h"
#include "../Commands.h"
#include "../Edit.h"
#include "Golden.h"
#include "HostRun.h"
#include "ModuleEditOnScreen.h"
#include "ScreenTest.h"
#include "TempDir.h"
#include "frame/CRegSettings.h"
#include "grid/CGridCtrl.h"
#include "qvdom/qvdom.h"
#include "richedit/CRichEditCtrl.h"
#include "win/CTabCtrl.h"
#include "win/commctrl.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace fs = std::filesystem;
using namespace kostra::screen;
using namespace host_test;
using host::CEditFrame;
using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

// Controls of the module's dialog, by their ids.
constexpr int kTabControl = 26000;
constexpr int kResultText = 26003;
constexpr int kPreviewTabs = 26005;

class LitoEditOnScreen : public ModuleEditOnScreen {
protected:
    CTabCtrl* tabs() const { return static_cast<CTabCtrl*>(m_frame->MainDialog()->GetDlgItem(kTabControl)); }
    // The summary on the results page (the system page has a grid of the same id).
    std::string summary() const {
        for (HWND h = ::GetWindow(m_frame->MainDialog()->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
            if (CWnd* page = CWnd::FromHandle(h);
                page && std::string(page->GetRuntimeClass()->m_lpszClassName) == "CLitoResultDlg")
                if (CWnd* text = page->GetDlgItem(kResultText)) return text->GetWindowText();
        return "(no results page)";
    }
};

}  // namespace

TEST_F(LitoEditOnScreen, TheSlabIsWalkedSavedAndCalculated) {
    const std::string pos = m_dir.write("bodenplatte.qvx",
                                        ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/lito/bodenplatte.qvx"));
    open(pos);
    EXPECT_STREQ(m_frame->MainDialog()->GetRuntimeClass()->m_lpszClassName, "CLitoDlg");
    ASSERT_NE(m_frame->Preview(), nullptr);
    EXPECT_TRUE(m_frame->Preview()->IsWindowVisible());
    EXPECT_EQ(tabs()->GetCurSel(), 2);
    const char* names[] = {"tab0_variables.png", "tab1_control.png", "tab2_system.png", "tab3_loads.png",
                           "tab4_results.png"};
    // Each input tab hands its help tip to the frame, which shows it: the
    // tip's file in the installation's tip folder and its text.
    const struct {
        const char* file;
        const char* text;
    } tips[] = {{"common_stdValDlg.rtf", "Vortexttabelle"},
                {"LitoSteuerDlg.rtf", "Mindestzwangsschnittgröße"},
                {"LitoSysDlg.rtf", "Nachgiebigkeit des Bodens"},
                {"LitoLastDlg.rtf", "Zeitbeiwert"}};
    auto tipShown = [this] {
        const richedit::Document* tip = richedit::DocumentOf(m_frame->TipArea().m_hWnd);
        return tip ? tip->PlainText() : std::string("(no tip document)");
    };
    for (int tab : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(tab);
        ASSERT_NO_FATAL_FAILURE(showTab(tabs(), tab, names[tab]));
        if (tab == 4) continue;
        EXPECT_EQ(fs::path(m_frame->TipFile()).filename(), tips[tab].file);
        EXPECT_NE(tipShown().find(tips[tab].text), std::string::npos) << tipShown();
    }
    // The results tab calculated: the summary of the slab.
    EXPECT_NE(summary().find("\r\n\r\nZwangsbeanspruchung in Sohlplatte\r\n"), std::string::npos) << summary();
    auto* previewTabs = static_cast<CTabCtrl*>(findBelow(m_frame->Preview(), kPreviewTabs));
    ASSERT_NE(previewTabs, nullptr);
    EXPECT_EQ(previewTabs->GetCurSel(), 0);
    // The preview's 3D tab, then the document.
    clickTab(previewTabs, 1);
    Pump(200);
    KeepPicture(Screenshot(frame()), "preview_3d.png");
    EXPECT_EQ(fs::path(m_frame->TipFile()).filename(), "LitoPreview3DDlg.rtf");
    EXPECT_NE(tipShown().find("3D - Ansicht"), std::string::npos) << tipShown();

    press(CEditFrame::kSave);
    EXPECT_FALSE(m_frame->HasChanges());
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }));
    EXPECT_EQ(ReadFileBytes(m_opened), m_dir.file("bodenplatte.rtf") + "\n");
    const QVDOMHANDLE saved = QVDOM_OpenDoc(pos);
    EXPECT_GT(QVDOM_GetDouble(QVDOM_FindFirstChild(QVDOM_GetRootElement(saved), "result"), "erfAs"), 0.0);
    QVDOM_CloseDoc(saved);
    clickTab(previewTabs, 2);
    Pump(300);
    KeepPicture(Screenshot(frame()), "preview_report.png");
    // The report is wider than the preview: its horizontal bar's right arrow,
    // clicked through the X server, moves it sideways.
    CRichEditCtrl* report = nullptr;
    std::function<void(HWND)> look = [&](HWND parent) {
        for (HWND h = ::GetWindow(parent, GW_CHILD); h && !report; h = ::GetWindow(h, GW_HWNDNEXT)) {
            if (auto* r = dynamic_cast<CRichEditCtrl*>(CWnd::FromHandle(h)); r && ::IsWindowVisible(h)) report = r;
            look(h);
        }
    };
    look(m_frame->Preview()->m_hWnd);
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(report->GetStyle() & WS_HSCROLL);
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_ALL;
    ASSERT_TRUE(::GetScrollInfo(report->m_hWnd, SB_HORZ, &bar));
    EXPECT_EQ(bar.nPos, 0);
    ASSERT_GT(bar.nMax + 1, static_cast<int>(bar.nPage));
    CRect client;
    report->GetClientRect(&client);
    CPoint arrow(client.right - 4, client.bottom + GetSystemMetrics(SM_CYHSCROLL) / 2);
    report->ClientToScreen(&arrow);
    ASSERT_TRUE(win::gtk::PointerClick(arrow));
    Pump(150);
    ASSERT_TRUE(::GetScrollInfo(report->m_hWnd, SB_HORZ, &bar));
    EXPECT_GT(bar.nPos, 0);
    KeepPicture(Screenshot(frame()), "preview_report_sideways.png");
}

// "Berechnen" straight after opening, the results tab never visited: the
// position is saved with the results of the calculation, not with the
// empty ones the dialog still holds, and the dialog then shows them.
TEST_F(LitoEditOnScreen, BerechnenKeepsTheResultsItCalculated) {
    const std::string pos = m_dir.write("bodenplatte.qvx",
                                        ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/lito/bodenplatte.qvx"));
    const QVDOMHANDLE before = QVDOM_OpenDoc(pos);
    const QVDOMHANDLE oldResult = QVDOM_FindFirstChild(QVDOM_GetRootElement(before), "result");
    const double erfAsBefore = oldResult ? QVDOM_GetDouble(oldResult, "erfAs") : 0.0;
    QVDOM_CloseDoc(before);
    EXPECT_EQ(erfAsBefore, 0.0);  // the example is stored uncalculated
    open(pos);
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }));
    const QVDOMHANDLE saved = QVDOM_OpenDoc(pos);
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(saved), "result");
    ASSERT_TRUE(result);
    const double erfAs = QVDOM_GetDouble(result, "erfAs");
    QVDOM_CloseDoc(saved);
    EXPECT_GT(erfAs, 0.0);
    EXPECT_FALSE(m_frame->HasChanges());
    // Saving again keeps them.
    press(CEditFrame::kSave);
    const QVDOMHANDLE again = QVDOM_OpenDoc(pos);
    EXPECT_EQ(QVDOM_GetDouble(QVDOM_FindFirstChild(QVDOM_GetRootElement(again), "result"), "erfAs"), erfAs);
    QVDOM_CloseDoc(again);
}

// "kostra new" writes a watertight-concrete position with the module's
// defaults (the crack width its system page derives among them); it opens
// in the dialog, and "kostra calc" (off the screen) calculates it.
TEST_F(LitoEditOnScreen, ANewPositionOpensAndCalculatesOffTheScreen) {
    const std::string pos = m_dir.file("neu.qvx");
    int status = -1;
    const std::string out = kostra::testing::RunCommand(bin() + "/kostra new LITO B1 '" + pos + "'", &status);
    ASSERT_EQ(status, 0) << out;
    open(pos);
    EXPECT_STREQ(m_frame->MainDialog()->GetRuntimeClass()->m_lpszClassName, "CLitoDlg");
    EXPECT_FALSE(m_frame->HasChanges());
    KeepPicture(Screenshot(frame()), "new_position.png");
    m_frame.reset();
    const std::string calc =
        kostra::testing::RunCommand("env -u KOSTRA_DISPLAY " + bin() + "/kostra calc '" + pos + "'", &status);
    EXPECT_EQ(status, 0) << calc;
    EXPECT_NE(calc.find(pos + ": gerechnet"), std::string::npos) << calc;
}

namespace {

QVDOMHANDLE rissdaten(QVDOMHANDLE doc) {
    const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
    return QVDOM_FindFirstChild(QVDOM_FindFirstChild(input, "system"), "Rissdaten");
}

// "Rissdaten" of a saved position, one "key=value" line per attribute in stored order.
std::string rissdatenLines(const std::string& path) {
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    std::string lines;
    for (QVDOMHANDLE a = QVDOM_GetFirstAttrHandle(rissdaten(doc)); a; a = QVDOM_GetNextAttrHandle(a))
        lines += QVDOM_GetAttrNameByHandle(a) + "=" + QVDOM_GetStringByHandle(a) + "\n";
    QVDOM_CloseDoc(doc);
    return lines;
}

}  // namespace

// The wall example edited on its input tabs as a person does: the
// minimum-restraint box clicked on the control values, the cement content
// typed on the system page, the fresh-concrete temperature on the loads
// page; saved and calculated. The saved record is the golden one: the three
// values changed, the derived ones as the pages set them.
TEST_F(LitoEditOnScreen, TheWallIsEditedOnEveryTabSavedAndCalculated) {
    const std::string pos =
        m_dir.write("wand.qvx", ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/lito/wand.qvx"));
    open(pos);
    CWnd* dialog = m_frame->MainDialog();
    const QVDOMHANDLE original = QVDOM_OpenDoc(pos);
    const int fminBefore = QVDOM_GetInt32(rissdaten(original), "bFmin");
    QVDOM_CloseDoc(original);
    auto clickIn = [&](CWnd* w, const RECT& r) { clickAt(w->m_hWnd, r); };
    auto typeInto = [&](CGridCtrl* grid, int row, std::initializer_list<UINT> digits) {
        CRect cell;
        grid->GetCellBounds(row, 1, &cell);
        // Clicked until it is the focus cell: a first click may only end an edit elsewhere.
        for (int i = 0; i < 3 && !(grid->GetFocusCell().row == row && grid->GetFocusCell().column == 1); ++i)
            clickIn(grid, cell);
        ASSERT_EQ(grid->GetFocusCell().row, row);
        win::gtk::SimulateKey(frame(), VK_F2);
        Pump(200);
        win::gtk::SimulateKey(frame(), VK_HOME);
        for (int i = 0; i < 16; ++i) win::gtk::SimulateKey(frame(), VK_DELETE);
        for (UINT d : digits) win::gtk::SimulateKey(frame(), d);
        win::gtk::SimulateKey(frame(), VK_RETURN);
        win::gtk::SimulateKey(frame(), VK_ESCAPE);
        Pump(200);
    };

    clickTab(tabs(), 1);  // control values: the minimum-restraint box
    CWnd* fmin = findBelow(dialog, 26016);
    ASSERT_NE(fmin, nullptr);
    CRect box;
    fmin->GetClientRect(&box);
    box.right = box.left + 12;
    clickIn(fmin, box);
    KeepPicture(Screenshot(frame()), "wall_tab1_control.png");

    clickTab(tabs(), 2);  // system: the cement content (row 4 of the material grid)
    CGridCtrl* material = gridBelow(dialog, 26002);
    ASSERT_NE(material, nullptr);
    typeInto(material, 4, {'3', '0', '0'});
    KeepPicture(Screenshot(frame()), "wall_tab2_system.png");

    clickTab(tabs(), 3);  // loads: the fresh-concrete temperature (row 9)
    CGridCtrl* loads = gridBelow(dialog, 26010);
    ASSERT_NE(loads, nullptr);
    typeInto(loads, 9, {'2', '5'});
    KeepPicture(Screenshot(frame()), "wall_tab3_loads.png");

    clickTab(tabs(), 4);  // results: calculated with the edited values
    ASSERT_TRUE(UntilDrawn(frame()));
    KeepPicture(Screenshot(frame()), "wall_tab4_results.png");

    press(CEditFrame::kSave);
    EXPECT_FALSE(m_frame->HasChanges());
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }));
    const QVDOMHANDLE saved = QVDOM_OpenDoc(pos);
    const QVDOMHANDLE riss = rissdaten(saved);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(riss, "Zement"), 300.0);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(riss, "TempBeton"), 25.0);
    EXPECT_EQ(QVDOM_GetInt32(riss, "bFmin"), fminBefore ? 0 : 1);
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(saved), "result");
    EXPECT_GT(QVDOM_GetDouble(result, "erfAs"), 0.0);
    QVDOM_CloseDoc(saved);
    EXPECT_TRUE(kostra::testing::MatchesGolden(rissdatenLines(pos),
                                               std::string(KOSTRA_SOURCE_DIR) + "/host/tests/data/lito_wall_edited.txt"));
}

// The results page of the wall example: its verdict is the first line the
// text box shows, the numbers follow; the box, longer than it shows,
// scrolls by its bar (its down arrow clicked) and by the wheel, as a person
// moves them through the X server. The box grows with the page, which the
// frame gives the whole screen's height: it is made low here, so that it
// shows less than its text.
TEST_F(LitoEditOnScreen, TheResultsShowTheirVerdictInViewAndScroll) {
    const std::string pos =
        m_dir.write("wand.qvx", ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/lito/wand.qvx"));
    open(pos);
    clickTab(tabs(), 4);
    ASSERT_TRUE(UntilDrawn(frame()));
    CWnd* box = nullptr;
    for (HWND h = ::GetWindow(m_frame->MainDialog()->m_hWnd, GW_CHILD); h && !box; h = ::GetWindow(h, GW_HWNDNEXT))
        if (CWnd* page = CWnd::FromHandle(h);
            page && std::string(page->GetRuntimeClass()->m_lpszClassName) == "CLitoResultDlg")
            box = page->GetDlgItem(kResultText);
    ASSERT_NE(box, nullptr);
    {
        CRect low;
        box->GetWindowRect(&low);
        box->GetParent()->ScreenToClient(&low);
        box->MoveWindow(low.left, low.top, low.Width(), 120, TRUE);
        Pump(200);
    }
    const std::string text = box->GetWindowText();
    const std::string first = text.substr(0, text.find('\r'));
    EXPECT_TRUE(first == "Nachweis erfüllt" || first == "Nachweis nicht erfüllt:") << text;
    EXPECT_EQ(box->SendMessage(EM_GETFIRSTVISIBLELINE), 0);
    KeepPicture(Screenshot(frame()), "results_verdict.png");

    CRect client;
    box->GetClientRect(&client);
    CPoint arrow(client.right + GetSystemMetrics(SM_CXVSCROLL) / 2, client.bottom - 4);
    box->ClientToScreen(&arrow);
    ASSERT_TRUE(win::gtk::PointerClick(arrow));
    Pump(100);
    EXPECT_GT(box->SendMessage(EM_GETFIRSTVISIBLELINE), 0);
    KeepPicture(Screenshot(frame()), "results_scrolled.png");
    CPoint middle = client.CenterPoint();
    box->ClientToScreen(&middle);
    ASSERT_TRUE(win::gtk::PointerWheel(middle, 1));
    Pump(100);
    EXPECT_EQ(box->SendMessage(EM_GETFIRSTVISIBLELINE), 0);
    ASSERT_TRUE(win::gtk::PointerWheel(middle, -1));
    Pump(100);
    EXPECT_GT(box->SendMessage(EM_GETFIRSTVISIBLELINE), 0);
    ASSERT_TRUE(win::gtk::PointerWheel(middle, 1));
    Pump(100);
    EXPECT_EQ(box->SendMessage(EM_GETFIRSTVISIBLELINE), 0);
}
