// kostra edit with the corbel module on the GTK screen, driven as a person
// does through the X server: the corbel example opened in the module's main
// dialog with its preview, every tab of both walked and shown, one load
// changed and saved, the results tab calculating through the corbel
// calculation library, and Berechnen writing the report.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../CEditFrame.h"
#include "../Commands.h"
#include "HostRun.h"
#include "ModuleEditOnScreen.h"
#include "ScreenTest.h"
#include "grid/CGridCtrl.h"
#include "qvdom/qvdom.h"
#include "win/CTabCtrl.h"
#include "win/CTreeCtrl.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace fs = std::filesystem;
using namespace kostra::screen;
using namespace host_test;
using host::CEditFrame;
using kostra::testing::ReadFileBytes;

namespace {

// Controls of the module's windows, by their ids: the main dialog's tab
// control, the grid of the loads between beam and corbel, the results
// tree, and the preview's tab control.
constexpr int kTabControl = 53051;
constexpr int kLoadGrid = 53055;
constexpr int kResultTree = 53034;
constexpr int kPreviewTabs = 53342;

QVDOMHANDLE loads(QVDOMHANDLE doc) {
    return QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "last");
}

class BralEditOnScreen : public ModuleEditOnScreen {
protected:
    CTabCtrl* tabs() const { return static_cast<CTabCtrl*>(m_frame->MainDialog()->GetDlgItem(kTabControl)); }
    CTabCtrl* previewTabs() const {
        return static_cast<CTabCtrl*>(m_frame->Preview()->GetDlgItem(kPreviewTabs));
    }
};

}  // namespace

// The corbel opens at its geometry tab with the preview beside it; each
// tab of the dialog and of the preview clicked shows its page (kept as a
// picture); the permanent load typed anew is saved; the results tab
// calculates and shows the corbel's checks; Berechnen writes the report
// and hands it to the viewer.
TEST_F(BralEditOnScreen, TheCorbelIsWalkedChangedSavedAndCalculated) {
    const std::string pos =
        m_dir.write("konsole.qvx", ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/bral/konsole.qvx"));
    open(pos);
    ASSERT_NE(m_frame->MainDialog(), nullptr);
    EXPECT_STREQ(m_frame->MainDialog()->GetRuntimeClass()->m_lpszClassName, "CBralDlg");
    ASSERT_NE(m_frame->Preview(), nullptr);
    EXPECT_TRUE(m_frame->Preview()->IsWindowVisible());
    EXPECT_EQ(tabs()->GetCurSel(), 2);
    // The host makes the preview after it gave the document: it opens on its 3D tab.
    EXPECT_EQ(previewTabs()->GetCurSel(), 0);

    const char* names[] = {"tab0_variables.png", "tab1_control_values.png", "tab2_geometry.png",
                           "tab3_loads.png",     "tab4_reinforcement.png",  "tab5_results.png"};
    for (int tab : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(tab);
        clickTab(tabs(), tab);
        EXPECT_EQ(tabs()->GetCurSel(), tab);
        keep(names[tab]);
    }
    // The preview's 2D view; its output tab is shown after Berechnen.
    clickTab(previewTabs(), 1);
    EXPECT_EQ(previewTabs()->GetCurSel(), 1);
    keep("preview_2d.png");

    // On the loads tab: the permanent vertical load typed anew.
    clickTab(tabs(), 3);
    auto* grid = dynamic_cast<CGridCtrl*>(findBelow(m_frame->MainDialog(), kLoadGrid));
    ASSERT_NE(grid, nullptr);
    typeInto(*grid, 1, 2, "300");
    EXPECT_TRUE(m_frame->HasChanges());
    press(CEditFrame::kSave);
    EXPECT_FALSE(m_frame->HasChanges());
    QVDOMHANDLE saved = QVDOM_OpenDoc(pos);
    EXPECT_EQ(QVDOM_GetString(loads(saved), "fvg"), "300");
    QVDOM_CloseDoc(saved);

    // The results tab calculates; the preview shows the result diagram.
    clickTab(tabs(), 5);
    EXPECT_EQ(tabs()->GetCurSel(), 5);
    EXPECT_EQ(previewTabs()->GetCurSel(), 3);
    auto* tree = dynamic_cast<CTreeCtrl*>(findBelow(m_frame->MainDialog(), kResultTree));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), "Konsole");
    EXPECT_GT(tree->GetCount(), 4u);
    keep(names[5]);
    // Looking at the results writes nothing beside the position.
    EXPECT_FALSE(fs::exists(m_dir.file("konsole2D.emf")));
    EXPECT_FALSE(fs::exists(m_dir.file("konsole3D.bmp")));

    // Leaving the results returns the preview to its 2D tab.
    clickTab(tabs(), 2);
    EXPECT_EQ(previewTabs()->GetCurSel(), 1);

    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }));
    EXPECT_EQ(ReadFileBytes(m_opened), m_dir.file("konsole.rtf") + "\n");
    // Berechnen writes the report and the pictures it takes beside the position.
    EXPECT_TRUE(fs::exists(m_dir.file("konsole2D.emf")));
    EXPECT_TRUE(fs::exists(m_dir.file("konsole3D.bmp")));
    saved = QVDOM_OpenDoc(pos);
    EXPECT_EQ(QVDOM_GetInt(QVDOM_FindFirstChild(QVDOM_GetRootElement(saved), "result"), "abbruch"), 0);
    QVDOM_CloseDoc(saved);

    // The output tab of the preview shows the report.
    clickTab(previewTabs(), 2);
    EXPECT_EQ(previewTabs()->GetCurSel(), 2);
    keep("preview_output.png");
}

// "kostra new" writes an empty beam end; it opens in the dialog at its
// geometry tab, and Berechnen shows the list of the module's checks, which
// the user closes: nothing is calculated, the host says so on its line (the
// list said why; no second box), and the file is left as it is.
TEST_F(BralEditOnScreen, ANewBeamEndOpensAndIsRefused) {
    const std::string pos = m_dir.file("neu.qvx");
    int status = -1;
    const std::string out =
        kostra::testing::RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra new BRAL B2 '" + pos + "'", &status);
    ASSERT_EQ(status, 0) << out;
    open(pos);
    ASSERT_NE(m_frame->MainDialog(), nullptr);
    EXPECT_STREQ(m_frame->MainDialog()->GetRuntimeClass()->m_lpszClassName, "CBralDlg");
    EXPECT_EQ(tabs()->GetCurSel(), 2);
    keep("new_beam_end.png");

    const std::string before = ReadFileBytes(pos);
    win::test::ResetMessageBoxes();
    // The list of the checks' messages, closed with Escape: nothing is
    // calculated.
    WhenReady(
        frame(), [this] { return ActiveOtherThan(frame()) && win::gtk::IsDrawn(ActiveOtherThan(frame())); },
        [this] {
            const HWND list = ActiveOtherThan(frame());
            KeepPicture(Screenshot(list), "new_beam_end_checks.png");
            win::gtk::SimulateKey(list, VK_ESCAPE);
        });
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return !ActiveOtherThan(frame()); }));
    Pump(300);
    // The list said why; the host says on its line that the position was
    // not calculated, and adds no box of its own after the list.
    EXPECT_TRUE(win::test::MessageBoxLog().empty()) << win::test::MessageBoxLog().front().text;
    EXPECT_NE(m_frame->StatusLine().find("wurde nicht gerechnet"), std::string::npos) << m_frame->StatusLine();
    EXPECT_EQ(ActiveOtherThan(frame()), nullptr);
    EXPECT_EQ(ReadFileBytes(pos), before);
    EXPECT_FALSE(fs::exists(m_opened));
}

// A new corbel has every size and the strut angle θ still at 0. Berechnen
// on the control-values tab lists the checks' messages; the message on θ
// chosen in the list and "Zum Eingabefeld springen" clicked, the list
// closes and the geometry tab shows with the cell of θ as the grid's focus
// cell, where the person types the angle; nothing is calculated.
TEST_F(BralEditOnScreen, TheCheckListLeadsToTheCellOfTheStrutAngle) {
    const std::string pos = m_dir.file("konsole_neu.qvx");
    int status = -1;
    const std::string out =
        kostra::testing::RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra new BRAL B1 '" + pos + "'", &status);
    ASSERT_EQ(status, 0) << out;
    open(pos);
    ASSERT_NE(m_frame->MainDialog(), nullptr);
    clickTab(tabs(), 1);
    ASSERT_EQ(tabs()->GetCurSel(), 1);
    const std::string before = ReadFileBytes(pos);

    constexpr int kCheckTree = 10098;     // the list's messages
    constexpr int kJumpButton = 11116;    // "Zum Eingabefeld springen"
    constexpr int kStutzeGrid = 25767;    // the geometry page's grid "Stütze"
    auto chosen = std::make_shared<std::string>();
    win::test::ResetMessageBoxes();
    WhenReady(
        frame(), [this] { return ActiveOtherThan(frame()) && win::gtk::IsDrawn(ActiveOtherThan(frame())); },
        [this, chosen] {
            const HWND list = ActiveOtherThan(frame());
            CWnd* dialog = CWnd::FromHandle(list);
            auto* tree = dynamic_cast<CTreeCtrl*>(dialog->GetDlgItem(kCheckTree));
            if (!tree) return;
            // The message on θ, wherever the list puts it.
            std::vector<HTREEITEM> open{tree->GetRootItem()};
            while (!open.empty()) {
                HTREEITEM item = open.back();
                open.pop_back();
                for (; item; item = tree->GetNextSiblingItem(item)) {
                    if (tree->GetItemText(item).find("Druckstrebenneigung <= 0") != std::string::npos &&
                        tree->GetItemText(item).find("Sicherheitsbeiwert") == std::string::npos) {
                        tree->SelectItem(item);
                        *chosen = tree->GetItemText(item);
                    }
                    if (HTREEITEM child = tree->GetChildItem(item)) open.push_back(child);
                }
            }
            Pump(100);
            KeepPicture(Screenshot(list), "new_corbel_checks.png");
            CWnd* jump = dialog->GetDlgItem(kJumpButton);
            if (!jump || !jump->IsWindowEnabled()) return;
            CRect r;
            jump->GetClientRect(&r);
            const RECT at = InTopLevel(jump->m_hWnd, r);
            const int scale = win::gtk::ScreenScale();
            win::gtk::SimulateClick(list, (at.left + at.right) / 2 / scale, (at.top + at.bottom) / 2 / scale);
        });
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return !ActiveOtherThan(frame()); }));
    EXPECT_NE(chosen->find("Konsole Druckstrebenneigung"), std::string::npos) << *chosen;
    // The geometry tab, with θ (row 7 of "Stütze", its value column) as the focus cell.
    EXPECT_EQ(tabs()->GetCurSel(), 2);
    auto* grid = dynamic_cast<CGridCtrl*>(findBelow(m_frame->MainDialog(), kStutzeGrid));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->IsWindowVisible());
    EXPECT_EQ(grid->GetFocusCell().row, 7);
    EXPECT_EQ(grid->GetFocusCell().column, 2);
    keep("new_corbel_jumped_to_theta.png");
    // The jump calculates nothing: the host says so on its line, with no
    // box over the field jumped to; no report is opened, the file is as it was.
    EXPECT_TRUE(win::test::MessageBoxLog().empty()) << win::test::MessageBoxLog().front().text;
    EXPECT_EQ(ActiveOtherThan(frame()), nullptr);
    EXPECT_NE(m_frame->StatusLine().find("wurde nicht gerechnet"), std::string::npos) << m_frame->StatusLine();
    EXPECT_FALSE(fs::exists(m_opened));
    EXPECT_EQ(ReadFileBytes(pos), before);
}
