// The tabbed main-dialog shell with a module of its own, as small as a
// module can be: blank pages and hooks that note what the shell asked of them.
#include "dialogkit/CTabbedShellDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitModule.h"
#include "win/Input.h"
#include "winsys/shell.h"

namespace {

constexpr UINT kPageIdd = 29950;

// The bare shell with three tabs, a template of its own and fixed insets.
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
    CKitPage<kPageIdd> m_pages[3];
    std::vector<int> m_changed;
    int m_tabsWhenMade = -1;

protected:
    void CreatePages() override {
        for (CKitPage<kPageIdd>& page : m_pages) page.Create(kPageIdd, this);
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
    CWnd host;
};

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
