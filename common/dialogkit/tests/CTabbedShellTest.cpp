// The tabbed main-dialog shells with a module of their own, as small as a
// module can be: blank pages, a data object that draws nothing, and hooks
// that note what the shell asked of them.
#include "dialogkit/CTabbedMainDlg.h"
#include "dialogkit/CTabbedShellDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win/Input.h"
#include "win/shell.h"

namespace {

class CKitData : public CBaseData {
public:
    bool CheckInput(std::vector<std::string>&, int) override { return true; }
};

constexpr UINT kPageIdd = 29950;

// A blank child page.
class CKitPage : public CDialog {
public:
    CKitPage() : CDialog(kPageIdd) {
        if (win::FindDialogTemplate(kPageIdd)) return;
        win::DialogTemplate t;
        t.cx = 100;
        t.cy = 50;
        t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
        win::RegisterDialogTemplate(AfxGetResourceHandle(), kPageIdd, std::move(t));
    }
};

class CKitDlg : public CTabbedMainDlg {
public:
    CKitDlg() : CTabbedMainDlg("kostra_i_kit", "CKitDlg") {
        RegisterTemplate(300, 150);
        Bind(m_data, {&m_pages[0], &m_pages[1], &m_pages[2], &m_pages[3], &m_pages[4]});
    }
    CKitData m_data;
    CKitPage m_pages[kTabs];
    std::vector<int> m_entered;
    bool m_initDone = false;

protected:
    void CreatePages() override {
        for (CKitPage& page : m_pages) page.Create(kPageIdd, this);
    }
    void EnterTab(int tab) override { m_entered.push_back(tab); }
    void AfterInitDialog() override { m_initDone = true; }
    std::span<std::string> NoteList() override { return m_notes; }
    std::string m_notes[kTabs];
    // The control values have no help of their own.
    HelpPlace HelpOf(int tab) const override {
        if (tab == kTabSteuer) return {};
        return {"kit.chm", "topic" + std::to_string(tab) + ".htm"};
    }
};

// The bare shell with three tabs, a template of its own and fixed insets,
// as the stairs and corbel dialogs use it.
constexpr UINT kThreeTabsIdd = 29951;
const char* const kThreeTitles[] = {"System", "Ergebnisse"};
const TabbedShellShape kThreeTabs = {kThreeTabsIdd, 3, 29952, 29953, "kostra_i_kit", "CKitShellDlg", kThreeTitles};

class CKitShellDlg : public CTabbedShellDlg {
public:
    CKitShellDlg() : CTabbedShellDlg(kThreeTabs, MainDlgInsets{2, 4, 23}) {
        RegisterTabbedShellTemplate(kThreeTabs, 200, 120, {4, 4, 192, 112}, {8, 22, 184, 94});
        BindData(m_data);
    }
    CWnd* PageOf(int tab) override { return tab >= 0 && tab < 3 ? &m_pages[tab] : nullptr; }
    void OnTabChanged() override { m_changed.push_back(GetCurrentTab()); }

    CKitData m_data;
    CKitPage m_pages[3];
    std::vector<int> m_changed;
    int m_tabsWhenMade = -1;

protected:
    void CreatePages() override {
        for (CKitPage& page : m_pages) page.Create(kPageIdd, this);
    }
    BOOL AfterPagesMade() override {
        m_tabsWhenMade = m_tab.GetItemCount();
        RecalcLayout();
        return FALSE;
    }
};

class TabbedShell : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        win::test::ResetShellExecute();
        ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 900, 600), "Host", WS_VISIBLE));
    }
    void TearDown() override {
        host.DestroyWindow();
        win::test::Reset();
    }
    static void ClickTab(CTabCtrl& tab, int index) {
        CRect r;
        tab.GetItemRect(index, &r);
        win::test::Click(tab.m_hWnd, r.CenterPoint());
    }
    CWnd host;
};

// The dialog opens on the variables with every page made and the module's
// last step run; a click on a tab shows its page alone and enters it; with
// no tab selected nothing is entered.
TEST_F(TabbedShell, MainDialogShowsAndEntersTheClickedTab) {
    CKitDlg dlg;
    ASSERT_TRUE(dlg.Create(CKitDlg::IDD, &host));
    dlg.ShowWindow(SW_SHOW);
    EXPECT_EQ(dlg.m_entered, std::vector<int>{CKitDlg::kTabVar});
    EXPECT_TRUE(dlg.m_initDone);
    ASSERT_EQ(dlg.m_tab.GetItemCount(), CKitDlg::kTabs);
    EXPECT_EQ(dlg.m_tab.GetItemText(0), dlg.m_data.GetVarTableTitle());
    const char* names[] = {"Steuerwerte", "System", "Belastung", "Ergebnisse"};
    for (int t = 1; t < CKitDlg::kTabs; ++t) EXPECT_EQ(dlg.m_tab.GetItemText(t), names[t - 1]);
    EXPECT_FALSE(dlg.GetDlgItem(CKitDlg::kFrameId)->IsWindowVisible());

    for (int tab : {CKitDlg::kTabLasten, CKitDlg::kTabErgebnis, CKitDlg::kTabSystem}) {
        SCOPED_TRACE(tab);
        ClickTab(dlg.m_tab, tab);
        EXPECT_EQ(dlg.m_entered.back(), tab);
        for (int t = 0; t < CKitDlg::kTabs; ++t) EXPECT_EQ(dlg.PageOf(t)->IsWindowVisible() != FALSE, t == tab) << t;
    }
    EXPECT_EQ(dlg.PageOf(-1), nullptr);
    EXPECT_EQ(dlg.PageOf(CKitDlg::kTabs), nullptr);

    const std::size_t entered = dlg.m_entered.size();
    dlg.m_tab.SetCurSel(-1);
    dlg.OnTabChanged();
    EXPECT_EQ(dlg.m_entered.size(), entered);
    dlg.DestroyWindow();
}

// Every page lies on the hidden area inside the tab control, also after the
// dialog is sized anew.
TEST_F(TabbedShell, MainDialogPagesLieOnTheAreaInsideTheTabControl) {
    CKitDlg dlg;
    ASSERT_TRUE(dlg.Create(CKitDlg::IDD, &host));
    for (const CSize size : {CSize(700, 400), CSize(500, 300)}) {
        SCOPED_TRACE(size.cx);
        dlg.MoveWindow(0, 0, size.cx, size.cy);
        CRect area, tab, page;
        dlg.GetDlgItem(CKitDlg::kFrameId)->GetWindowRect(&area);
        dlg.m_tab.GetWindowRect(&tab);
        for (int t = 0; t < CKitDlg::kTabs; ++t) {
            dlg.PageOf(t)->GetWindowRect(&page);
            EXPECT_EQ(page, area) << t;
        }
        EXPECT_GT(area.left, tab.left);
        EXPECT_GT(area.top, tab.top);
        EXPECT_LT(area.right, tab.right);
        EXPECT_LT(area.bottom, tab.bottom);
    }
    dlg.DestroyWindow();
}

// F1 opens the module's help file of the selected tab from the program
// folder; a tab without a help file opens nothing. Other keys pass.
TEST_F(TabbedShell, F1OpensTheHelpOfTheSelectedTab) {
    CKitDlg dlg;
    ASSERT_TRUE(dlg.Create(CKitDlg::IDD, &host));
    MSG f1{};
    f1.hwnd = dlg.m_hWnd;
    f1.message = WM_KEYDOWN;
    f1.wParam = VK_F1;
    dlg.m_tab.SetCurSel(CKitDlg::kTabSystem);
    EXPECT_TRUE(dlg.PreTranslateMessage(&f1));
    ASSERT_EQ(win::test::ShellExecuteLog().size(), 1u);
    const std::string& file = win::test::ShellExecuteLog().back().file;
    EXPECT_TRUE(file.size() > 8 && file.substr(file.size() - 8) == "/kit.chm") << file;

    dlg.m_tab.SetCurSel(CKitDlg::kTabSteuer);
    EXPECT_TRUE(dlg.PreTranslateMessage(&f1));
    EXPECT_EQ(win::test::ShellExecuteLog().size(), 1u);

    MSG f2 = f1;
    f2.wParam = VK_F2;
    EXPECT_FALSE(dlg.PreTranslateMessage(&f2));
    EXPECT_EQ(win::test::ShellExecuteLog().size(), 1u);
    dlg.DestroyWindow();
}

// The shell parameterised by its shape: as many tabs as it names, titled
// before the last step of the start; with fixed insets the tab control keeps
// 2 pixels from every side of a 500 by 300 dialog, (2,2)-(498,298), and
// every page lies on the area 4 pixels from the sides and the bottom and 23
// from the top, (4,23)-(496,296); a click on a tab reaches OnTabChanged.
TEST_F(TabbedShell, ShellOfItsShapeKeepsFixedInsetsAndPassesTabClicks) {
    CKitShellDlg dlg;
    ASSERT_TRUE(dlg.Create(kThreeTabsIdd, &host));
    dlg.ShowWindow(SW_SHOW);
    ASSERT_EQ(dlg.TabCount(), 3);
    EXPECT_EQ(dlg.m_tabsWhenMade, 3);
    ASSERT_EQ(dlg.m_tab.GetItemCount(), 3);
    EXPECT_EQ(dlg.m_tab.GetItemText(0), dlg.m_data.GetVarTableTitle());
    EXPECT_EQ(dlg.m_tab.GetItemText(1), "System");
    EXPECT_EQ(dlg.m_tab.GetItemText(2), "Ergebnisse");
    EXPECT_FALSE(dlg.GetDlgItem(kThreeTabs.area)->IsWindowVisible());

    dlg.MoveWindow(0, 0, 500, 300);
    auto inDialog = [&dlg](CWnd& w) {
        CRect r;
        w.GetWindowRect(&r);
        dlg.ScreenToClient(&r);
        return r;
    };
    EXPECT_EQ(inDialog(dlg.m_tab), CRect(2, 2, 498, 298));
    for (int t = 0; t < 3; ++t) EXPECT_EQ(inDialog(*dlg.PageOf(t)), CRect(4, 23, 496, 296)) << t;

    ClickTab(dlg.m_tab, 2);
    ASSERT_FALSE(dlg.m_changed.empty());
    EXPECT_EQ(dlg.m_changed.back(), 2);
    dlg.DestroyWindow();
}

}  // namespace
