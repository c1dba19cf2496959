// kostra edit with the punching-shear module on the GTK screen, driven as a
// person does through the X server: the example opened in the module's main
// dialog with its preview, every tab walked and shown, one load changed,
// saved, its results shown and calculated.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../CEditFrame.h"
#include "../Commands.h"
#include "../Edit.h"
#include "ScreenTest.h"
#include "TempDir.h"
#include "frame/CRegSettings.h"
#include "qvdom/qvdom.h"
#include "grid/CGridCtrl.h"
#include "win/CTabCtrl.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace fs = std::filesystem;
using namespace kostra::screen;
using host::CEditFrame;
using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

// Controls of the module's dialog, by their ids: the main dialog's tab
// control, the loads grid and the results text.
constexpr int kTabControl = 26000;
constexpr int kLoadGrid = 26027;
constexpr int kResultText = 14153;

// The first window below the given one (depth first) with the id.
CWnd* findBelow(CWnd* parent, int id) {
    for (HWND h = ::GetWindow(parent->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        CWnd* child = CWnd::FromHandle(h);
        if (!child) continue;
        if (child->GetDlgCtrlID() == id) return child;
        if (CWnd* found = findBelow(child, id)) return found;
    }
    return nullptr;
}


class PexaEditOnScreen : public ::testing::Test {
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
    // A click through the X server at a point of a window's client area.
    void clickAt(HWND window, const RECT& client) {
        const RECT at = InTopLevel(window, client);
        const int scale = win::gtk::ScreenScale();
        ASSERT_TRUE(win::gtk::SimulateClick(frame(), (at.left + at.right) / 2 / scale, (at.top + at.bottom) / 2 / scale));
        Pump(150);
    }
    void clickTab(int tab) {
        CRect item;
        tabs()->GetItemRect(tab, &item);
        clickAt(tabs()->m_hWnd, item);
    }
    void press(UINT button, UINT answer = 0) {
        if (answer)
            WhenReady(
                frame(), [this] { return ActiveOtherThan(frame()) && win::gtk::IsDrawn(ActiveOtherThan(frame())); },
                [this, answer] { win::gtk::SimulateKey(ActiveOtherThan(frame()), answer); });
        CRect r;
        m_frame->GetDlgItem(button)->GetClientRect(&r);
        clickAt(m_frame->GetDlgItem(button)->m_hWnd, r);
        Pump(150);
    }

    TempDir m_dir;
    std::string m_opened, m_listerBefore;
    std::unique_ptr<CEditFrame> m_frame;
};

QVDOMHANDLE firstLoad(QVDOMHANDLE doc) {
    const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
    return QVDOM_FindFirstChild(QVDOM_FindFirstChild(input, "system"), "Belastung");
}

}  // namespace

// The example opens at its system tab with the preview beside the dialog;
// each tab clicked shows its page (kept as a picture); the first load case's
// punching load typed anew is saved; Berechnen calculates, saves and opens
// the report; the results tab shows the summary of the saved load.
TEST_F(PexaEditOnScreen, TheExampleIsWalkedChangedSavedAndCalculated) {
    const std::string pos = m_dir.write("innenstuetze.qvx",
                                        ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/pexa/innenstuetze.qvx"));
    open(pos);
    ASSERT_NE(m_frame->MainDialog(), nullptr);
    EXPECT_STREQ(m_frame->MainDialog()->GetRuntimeClass()->m_lpszClassName, "CPexaDlg");
    ASSERT_NE(m_frame->Preview(), nullptr);
    EXPECT_TRUE(m_frame->Preview()->IsWindowVisible());
    EXPECT_EQ(tabs()->GetCurSel(), 2);

    const char* names[] = {"tab0_variables.png", "tab1_control.png", "tab2_system.png", "tab3_loads.png",
                           "tab4_results.png"};
    for (int tab : {0, 1, 2, 3}) {
        SCOPED_TRACE(tab);
        clickTab(tab);
        EXPECT_EQ(tabs()->GetCurSel(), tab);
        ASSERT_TRUE(UntilDrawn(frame()));
        Pump(200);
        const Shot shot = Screenshot(frame());
        ASSERT_FALSE(shot.pixels.empty());
        KeepPicture(shot, names[tab]);
    }

    // On the loads tab: the first load case's punching load typed anew.
    CWnd* grid = findBelow(m_frame->MainDialog(), kLoadGrid);
    ASSERT_NE(grid, nullptr);
    auto* g = dynamic_cast<CGridCtrl*>(grid);
    ASSERT_NE(g, nullptr);
    CRect cell;
    ASSERT_TRUE(g->GetCellBounds(1, 5, &cell));
    clickAt(grid->m_hWnd, cell);
    win::gtk::SimulateKey(frame(), VK_END);
    for (int i = 0; i < 12; ++i) win::gtk::SimulateKey(frame(), VK_BACK);
    for (char c : std::string("777")) win::gtk::SimulateKey(frame(), static_cast<UINT>(c));
    win::gtk::SimulateKey(frame(), VK_RETURN);
    Pump(200);
    EXPECT_TRUE(m_frame->HasChanges());
    press(CEditFrame::kSave);
    EXPECT_FALSE(m_frame->HasChanges());
    QVDOMHANDLE saved = QVDOM_OpenDoc(pos);
    EXPECT_EQ(QVDOM_GetString(firstLoad(saved), "Ved"), "777");
    QVDOM_CloseDoc(saved);

    // The results tab calculates the position as the pages hold it.
    clickTab(4);
    EXPECT_EQ(tabs()->GetCurSel(), 4);
    const std::string summary = findBelow(m_frame->MainDialog(), kResultText)->GetWindowText();
    EXPECT_NE(summary.find("Ved\t\t\t = 777.00[kN]"), std::string::npos) << summary;
    ASSERT_TRUE(UntilDrawn(frame()));
    Pump(200);
    KeepPicture(Screenshot(frame()), names[4]);

    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }));
    EXPECT_EQ(ReadFileBytes(m_opened), m_dir.file("innenstuetze.rtf") + "\n");
    saved = QVDOM_OpenDoc(pos);
    EXPECT_EQ(QVDOM_GetInt(QVDOM_FindFirstChild(QVDOM_GetRootElement(saved), "result"), "abbruch"), 0);
    QVDOM_CloseDoc(saved);
}
