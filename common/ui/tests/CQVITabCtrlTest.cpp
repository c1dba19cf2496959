#include "ui/CQVITabCtrl.h"

#include <gtest/gtest.h>

#include "ui/CMainDlgBase.h"

namespace {

class TabFixture : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        ASSERT_TRUE(m_host.CreateWnd(nullptr, 0, CRect(0, 0, 500, 300), "Host", WS_VISIBLE));
        ASSERT_TRUE(m_tabs.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 495, 295), &m_host, 100));
        for (int id = 0; id < 4; ++id) m_tabs.AddTab(id, "Seite " + std::to_string(id));
    }
    void TearDown() override { win::test::Reset(); }
    std::vector<std::string> items() {
        std::vector<std::string> out;
        for (int i = 0; i < m_tabs.GetItemCount(); ++i) out.push_back(m_tabs.GetItemText(i));
        return out;
    }
    CWnd m_host;
    CQVITabCtrl m_tabs;
};

// Counts its hook.
class CountingMainDlg : public CMainDlgBase {
public:
    void OnTabChanged() override { ++hooks; }
    int hooks = 0;
};

}  // namespace

TEST_F(TabFixture, HiddenTabsLeaveTheOthersInTheirOrder) {
    EXPECT_EQ(items(), (std::vector<std::string>{"Seite 0", "Seite 1", "Seite 2", "Seite 3"}));
    m_tabs.HideTab(1);
    EXPECT_EQ(items(), (std::vector<std::string>{"Seite 0", "Seite 2", "Seite 3"}));
    EXPECT_FALSE(m_tabs.IsTabVisible(1));
    EXPECT_EQ(m_tabs.GetTabs()[1].itemIndex, -1);
    EXPECT_EQ(m_tabs.GetTabs()[3].itemIndex, 2);
    m_tabs.SelectTab(3);
    EXPECT_EQ(m_tabs.GetCurSel(), 2);
    EXPECT_EQ(m_tabs.GetCurTabId(), 3);

    m_tabs.ShowTab(1);
    EXPECT_EQ(items(), (std::vector<std::string>{"Seite 0", "Seite 1", "Seite 2", "Seite 3"}));
    EXPECT_TRUE(m_tabs.IsTabVisible(1));
    m_tabs.SelectTab(1);
    EXPECT_EQ(m_tabs.GetCurTabId(), 1);
}

TEST_F(TabFixture, SelectingReportsThePreviousTabAndRefusesUnknownIds) {
    m_tabs.SelectTab(2);
    EXPECT_EQ(m_tabs.SelectTab(3), 2);
    EXPECT_EQ(m_tabs.SelectTab(99), -1);  // unknown: nothing changes
    EXPECT_EQ(m_tabs.GetCurTabId(), 3);
    EXPECT_FALSE(m_tabs.IsTabVisible(99));
    m_tabs.HideTab(99);  // changes nothing
    EXPECT_EQ(m_tabs.GetItemCount(), 4);

    // A hidden tab's position -1 clears the selection; no tab was selected before the next call.
    m_tabs.HideTab(2);
    m_tabs.SelectTab(3);
    EXPECT_EQ(m_tabs.SelectTab(2), 3);
    EXPECT_EQ(m_tabs.GetCurSel(), -1);
    EXPECT_EQ(m_tabs.GetCurTabId(), -1);
    EXPECT_EQ(m_tabs.SelectTab(0), -1);
    EXPECT_EQ(m_tabs.FindById(3), 3);
    EXPECT_EQ(m_tabs.FindByItemIndex(2), 3);
    EXPECT_EQ(m_tabs.FindByItemIndex(-1), -1);
}

// The main dialog selects by id on a CQVITabCtrl and by position on a plain
// tab control; the current tab runs no hook, except tab 0.
TEST_F(TabFixture, SelectTabRunsTheHookExceptForTheCurrentTab) {
    CTabCtrl plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 495, 295), &m_host, 101));
    for (int i = 0; i < 4; ++i) plain.InsertItem(i, ("Reiter " + std::to_string(i)).c_str());
    m_tabs.HideTab(1);  // ids and positions differ from here on

    CountingMainDlg dlg;
    struct Step {
        bool typed;  // the CQVITabCtrl or the plain control
        int tab;
        int hooks;   // hook calls so far
        int current; // id (typed) or position (plain) afterwards
    };
    const Step steps[] = {
        {true, 3, 1, 3},  {true, 3, 1, 3},  {true, 0, 2, 0},  {true, 0, 3, 0},  {true, 2, 4, 2},
        {false, 3, 5, 3}, {false, 3, 5, 3}, {false, 0, 6, 0}, {false, 0, 7, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << (s.typed ? "id " : "index ") << s.tab);
        dlg.SelectTab(s.tab, s.typed ? static_cast<CTabCtrl*>(&m_tabs) : &plain);
        EXPECT_EQ(dlg.hooks, s.hooks);
        EXPECT_EQ(s.typed ? m_tabs.GetCurTabId() : plain.GetCurSel(), s.current);
    }
    EXPECT_EQ(m_tabs.GetCurSel(), 1);  // id 2 sits at position 1 while id 1 is hidden
}
