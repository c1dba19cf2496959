// kostra edit with the watertight-concrete module on the GTK screen, driven
// through the X server: the slab example in the module's main dialog with
// its preview, every tab walked and shown, saved and calculated; the results
// tab shows the summary and the preview the reinforcement sketch; a new
// position of the module opens. The input pages are shells as yet, so no
// value is typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../CEditFrame.h"
#include "../Commands.h"
#include "../Edit.h"
#include "HostRun.h"
#include "ScreenTest.h"
#include "TempDir.h"
#include "frame/CRegSettings.h"
#include "qvdom/qvdom.h"
#include "win/CTabCtrl.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace fs = std::filesystem;
using namespace kostra::screen;
using host::CEditFrame;
using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

// Controls of the module's dialog, by their ids.
constexpr int kTabControl = 26000;
constexpr int kResultText = 26003;
constexpr int kPreviewTabs = 26005;

std::string bin() { return fs::canonical(KOSTRA_BIN_DIR).string(); }

CWnd* findBelow(CWnd* parent, int id) {
    for (HWND h = ::GetWindow(parent->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        CWnd* child = CWnd::FromHandle(h);
        if (!child) continue;
        if (child->GetDlgCtrlID() == id) return child;
        if (CWnd* found = findBelow(child, id)) return found;
    }
    return nullptr;
}

class LitoEditOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        std::string why;
        if (!UseScreen(why)) GTEST_SKIP() << why;
        m_opened = m_dir.file("opened.txt");
        const std::string lister = m_dir.write("lister.sh", "#!/bin/sh\necho \"$1\" >> '" + m_opened + "'\n");
        fs::permissions(lister, fs::perms::owner_all);
        m_listerBefore = g_RegSettings.Lister;
        g_RegSettings.Lister = lister;
    }
    void TearDown() override {
        m_frame.reset();
        g_RegSettings.Lister = m_listerBefore;
        win::test::Reset();
        win::SetBackend(nullptr);
    }
    void open(const std::string& path) {
        ASSERT_EQ(host::OpenForEditing(path, m_frame), host::kDone);
        ASSERT_TRUE(UntilDrawn(frame()));
        Pump(200);
    }
    HWND frame() const { return m_frame->m_hWnd; }
    CTabCtrl* tabs() const { return static_cast<CTabCtrl*>(m_frame->MainDialog()->GetDlgItem(kTabControl)); }
    void clickAt(HWND window, const RECT& client) {
        const RECT at = InTopLevel(window, client);
        const int scale = win::gtk::ScreenScale();
        ASSERT_TRUE(win::gtk::SimulateClick(frame(), (at.left + at.right) / 2 / scale, (at.top + at.bottom) / 2 / scale));
        Pump(150);
    }
    void clickTab(CTabCtrl* control, int tab) {
        CRect item;
        control->GetItemRect(tab, &item);
        clickAt(control->m_hWnd, item);
    }
    void press(UINT button) {
        CRect r;
        m_frame->GetDlgItem(button)->GetClientRect(&r);
        clickAt(m_frame->GetDlgItem(button)->m_hWnd, r);
        Pump(150);
    }

    TempDir m_dir;
    std::string m_opened, m_listerBefore;
    std::unique_ptr<CEditFrame> m_frame;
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
    for (int tab : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(tab);
        clickTab(tabs(), tab);
        EXPECT_EQ(tabs()->GetCurSel(), tab);
        ASSERT_TRUE(UntilDrawn(frame()));
        Pump(200);
        const Shot shot = Screenshot(frame());
        ASSERT_FALSE(shot.pixels.empty());
        KeepPicture(shot, names[tab]);
    }
    // The results tab calculated: the summary of the slab.
    const std::string summary = findBelow(m_frame->MainDialog(), kResultText)->GetWindowText();
    EXPECT_EQ(summary.rfind("Zwangsbeanspruchng in Sohlplatte\r\n", 0), 0u) << summary;
    auto* previewTabs = static_cast<CTabCtrl*>(findBelow(m_frame->Preview(), kPreviewTabs));
    ASSERT_NE(previewTabs, nullptr);
    EXPECT_EQ(previewTabs->GetCurSel(), 0);
    // The preview's 3D tab, then the document.
    clickTab(previewTabs, 1);
    Pump(200);
    KeepPicture(Screenshot(frame()), "preview_3d.png");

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
}

// "kostra new" writes a watertight-concrete position with the module's
// defaults; it opens in the dialog, and "kostra calc" (off the screen, where
// its messages are printed) stops on the default crack width of 0 mm with
// the module's message, saving the reason in place of results.
TEST_F(LitoEditOnScreen, ANewPositionOpensAndIsRefusedWithItsMessage) {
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
    EXPECT_EQ(status, 1) << calc;
    EXPECT_NE(calc.find(pos + ": abgebrochen - Der Rechenwert der Rissbreite wk = 0.00 mm liegt nicht zwischen 0.1 "
                              "und 0.4 mm. Bitte ändern."),
              std::string::npos)
        << calc;
}
