// The main dialog with its tabs declared as a table, with a module of its
// own as small as a module can be: blank pages, a data object that draws
// nothing, and table routines that note what the layer asked of them.
#include "dialogkit/CTabTableDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogkit/ShowTip.h"
#include "KitModule.h"
#include "win/Input.h"
#include "winsys/shell.h"

namespace {

constexpr UINT kPageIdd = 29960;
constexpr UINT kDlgIdd = 29961;
constexpr int kTabId = 29962;
constexpr int kFrameId = 29963;

// Five tabs as a module declares them; what the layer asks is noted in m_log
// ("store 2", "load 3", "step 4").
class CKitDlg : public CTabTableDlg {
public:
    enum { kTabVar, kTabSteuer, kTabSystem, kTabLasten, kTabErgebnis, kTabs };
    explicit CKitDlg(const TabTableShape& shape) : CTabTableDlg(shape) {
        RegisterTemplate(300, 150, {4, 4, 292, 142}, {8, 22, 284, 122});
        BindData(m_data);
    }
    CKitData m_data;
    CKitPage<kPageIdd> m_pages[kTabs];
    std::vector<std::string> m_log;
    bool m_initDone = false;
    std::vector<std::string>* m_notes = nullptr;  // the module's note list; null: the data keeps the notes

    template <int T>
    static CWnd* Page(CTabTableDlg& dlg) {
        return &static_cast<CKitDlg&>(dlg).m_pages[T];
    }
    template <int T>
    static void Exchange(CTabTableDlg& dlg, BOOL save) {
        static_cast<CKitDlg&>(dlg).m_log.push_back((save ? "store " : "load ") + std::to_string(T));
    }
    template <int T>
    static void Step(CTabTableDlg& dlg) {
        static_cast<CKitDlg&>(dlg).m_log.push_back("step " + std::to_string(T));
    }

protected:
    void CreatePages() override {
        for (CKitPage<kPageIdd>& page : m_pages) page.Create(kPageIdd, this);
    }
    void AfterInitDialog() override { m_initDone = true; }
    std::optional<std::span<std::string>> NoteList() override {
        if (!m_notes) return std::nullopt;
        return std::span<std::string>(*m_notes);
    }
    // The control values have no help file of their own.
    std::string HelpFile(int tab) const override { return tab == kTabSteuer ? "" : "kit.chm"; }
};

// Every tab with a page, an exchange and a step; the control values without
// help topic, the system loaded after its step, the loads exchanging on a
// tab change only, the results exchanging and handing on its tip in its own
// step.
const TabTableEntry kTable[] = {
    {nullptr, "kit_var.rtf", "var.htm", CKitDlg::Page<0>, CKitDlg::Exchange<0>, CKitDlg::Step<0>},
    {"Steuerwerte", "kit_steuer.rtf", nullptr, CKitDlg::Page<1>, CKitDlg::Exchange<1>, CKitDlg::Step<1>},
    {"System", nullptr, "system.htm", CKitDlg::Page<2>, CKitDlg::Exchange<2>, CKitDlg::Step<2>,
     TabTableEntry::kStepBeforeLoad},
    {"Belastung", nullptr, "lasten.htm", CKitDlg::Page<3>, CKitDlg::Exchange<3>, CKitDlg::Step<3>,
     TabTableEntry::kTabChangeOnly},
    {"Ergebnisse", "kit_resu.rtf", "resu.htm", CKitDlg::Page<4>, CKitDlg::Exchange<4>, CKitDlg::Step<4>,
     TabTableEntry::kStepExchanges | TabTableEntry::kStepShowsTip},
};
const TabTableShape kShape = {kDlgIdd, kTabId, kFrameId, "kostra_i_kit", "CKitDlg", kTable};

// A table whose second tab has no page and whose tabs have no help topic.
const TabTableEntry kTableWithoutPage[] = {
    {nullptr, nullptr, nullptr, CKitDlg::Page<0>, CKitDlg::Exchange<0>},
    {"Hinweis", nullptr, nullptr, nullptr, nullptr, CKitDlg::Step<1>},
    {"System", nullptr, nullptr, CKitDlg::Page<2>, CKitDlg::Exchange<2>},
};

std::vector<std::string> g_tips;
void noteTip(const char* file) { g_tips.emplace_back(file); }

class TabTable : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        win::test::ResetShellExecute();
        g_tips.clear();
        g_showRtfTip = noteTip;
        ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 900, 600), "Host", WS_VISIBLE));
    }
    void TearDown() override {
        g_showRtfTip = nullptr;
        host.DestroyWindow();
        win::test::Reset();
    }
    static MSG Key(CWnd& wnd, WPARAM key) {
        MSG msg{};
        msg.hwnd = wnd.m_hWnd;
        msg.message = WM_KEYDOWN;
        msg.wParam = key;
        return msg;
    }
    CWnd host;
};

// The dialog opens on its first tab, entered, with every page made, the
// tabs titled from the table and the module's last step run; a click on a
// tab shows its page alone; with no tab selected nothing is entered.
TEST_F(TabTable, OpensOnTheFirstTabAndShowsTheClickedTabAlone) {
    CKitDlg dlg(kShape);
    ASSERT_TRUE(dlg.Create(kDlgIdd, &host));
    dlg.ShowWindow(SW_SHOW);
    EXPECT_EQ(dlg.m_log, (std::vector<std::string>{"store 1", "store 2", "store 3", "store 4", "load 0", "step 0"}));
    EXPECT_TRUE(dlg.m_initDone);
    ASSERT_EQ(dlg.m_tab.GetItemCount(), CKitDlg::kTabs);
    EXPECT_EQ(dlg.m_tab.GetItemText(0), dlg.m_data.GetVarTableTitle());
    const char* names[] = {"Steuerwerte", "System", "Belastung", "Ergebnisse"};
    for (int t = 1; t < CKitDlg::kTabs; ++t) EXPECT_EQ(dlg.m_tab.GetItemText(t), names[t - 1]);
    EXPECT_FALSE(dlg.GetDlgItem(kFrameId)->IsWindowVisible());

    for (int tab : {CKitDlg::kTabLasten, CKitDlg::kTabErgebnis, CKitDlg::kTabSystem}) {
        SCOPED_TRACE(tab);
        ClickTab(dlg.m_tab, tab);
        EXPECT_NE(std::find(dlg.m_log.end() - 2, dlg.m_log.end(), "step " + std::to_string(tab)), dlg.m_log.end());
        for (int t = 0; t < CKitDlg::kTabs; ++t) EXPECT_EQ(dlg.PageOf(t)->IsWindowVisible() != FALSE, t == tab) << t;
    }
    EXPECT_EQ(dlg.PageOf(-1), nullptr);
    EXPECT_EQ(dlg.PageOf(CKitDlg::kTabs), nullptr);

    const std::size_t entered = dlg.m_log.size();
    dlg.m_tab.SetCurSel(-1);
    dlg.OnTabChanged();
    EXPECT_EQ(dlg.m_log.size(), entered);
    dlg.DestroyWindow();
}

// What a tab change exchanges, in which order, and which tip it hands on:
// every other page stored before the page shown is loaded, or each page in
// turn with the page shown loaded at its place, in tab order or in the order
// the shape gives; a page loaded after its step; a step that exchanges
// itself gets no exchange, one that hands on its tip gets no tip from the
// layer.
TEST_F(TabTable, TabChangeExchangesThePagesAsTheShapeSays) {
    const int steuerFirst[] = {1, 0, 2, 3, 4};
    struct Case {
        const char* name;
        TabTableShape::Exchange exchange;
        std::span<const int> order;
        int tab;
        std::vector<std::string> log;
        std::vector<std::string> tips;
    };
    const Case cases[] = {
        {"others first", TabTableShape::Exchange::kOthersFirst, {}, CKitDlg::kTabSystem,
         {"store 0", "store 1", "store 3", "store 4", "step 2", "load 2"}, {}},
        {"in place", TabTableShape::Exchange::kInPlace, {}, CKitDlg::kTabSystem,
         {"store 0", "store 1", "store 3", "store 4", "step 2", "load 2"}, {}},
        {"in place, loaded at its place", TabTableShape::Exchange::kInPlace, {}, CKitDlg::kTabSteuer,
         {"store 0", "load 1", "store 2", "store 3", "store 4", "step 1"}, {"kit_steuer.rtf"}},
        {"in place, own order", TabTableShape::Exchange::kInPlace, steuerFirst, CKitDlg::kTabVar,
         {"store 1", "load 0", "store 2", "store 3", "store 4", "step 0"}, {"kit_var.rtf"}},
        {"others first, tip", TabTableShape::Exchange::kOthersFirst, {}, CKitDlg::kTabSteuer,
         {"store 0", "store 2", "store 3", "store 4", "load 1", "step 1"}, {"kit_steuer.rtf"}},
        {"step exchanges and tips", TabTableShape::Exchange::kInPlace, {}, CKitDlg::kTabErgebnis, {"step 4"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TabTableShape shape = kShape;
        shape.exchange = c.exchange;
        shape.order = c.order;
        shape.enterOnStart = false;
        CKitDlg dlg(shape);
        ASSERT_TRUE(dlg.Create(kDlgIdd, &host));
        dlg.ShowWindow(SW_SHOW);
        // Opened without a tab entered: every page hidden, nothing exchanged.
        EXPECT_TRUE(dlg.m_log.empty());
        for (int t = 0; t < CKitDlg::kTabs; ++t) EXPECT_FALSE(dlg.PageOf(t)->IsWindowVisible()) << t;
        g_tips.clear();
        dlg.m_tab.SetCurSel(c.tab);
        dlg.OnTabChanged();
        EXPECT_EQ(dlg.m_log, c.log);
        EXPECT_EQ(g_tips, c.tips);
        EXPECT_TRUE(dlg.PageOf(c.tab)->IsWindowVisible());
        dlg.DestroyWindow();
    }
}

// Every page with the data: in table order, without the pages that exchange
// on a tab change only.
TEST_F(TabTable, EveryPageExchangeLeavesOutTabChangeOnlyPages) {
    CKitDlg dlg(kShape);
    ASSERT_TRUE(dlg.Create(kDlgIdd, &host));
    dlg.m_log.clear();
    dlg.ExchangeEveryPage(TRUE);
    EXPECT_EQ(dlg.m_log, (std::vector<std::string>{"store 0", "store 1", "store 2", "store 4"}));
    dlg.DestroyWindow();
}

// A tab without a page: its tab is titled and entered, every page hidden,
// the others stored; the layout and the page count pass it by.
TEST_F(TabTable, TabWithoutPageIsEnteredWithEveryPageHidden) {
    TabTableShape shape = kShape;
    shape.tabs = kTableWithoutPage;
    CKitDlg dlg(shape);
    ASSERT_TRUE(dlg.Create(kDlgIdd, &host));
    dlg.ShowWindow(SW_SHOW);
    dlg.MoveWindow(0, 0, 600, 400);
    ASSERT_EQ(dlg.m_tab.GetItemCount(), 3);
    EXPECT_EQ(dlg.m_tab.GetItemText(1), "Hinweis");
    EXPECT_EQ(dlg.PageOf(1), nullptr);
    dlg.m_log.clear();
    ClickTab(dlg.m_tab, 1);
    EXPECT_EQ(dlg.m_log, (std::vector<std::string>{"store 0", "store 2", "step 1"}));
    EXPECT_FALSE(dlg.PageOf(0)->IsWindowVisible());
    EXPECT_FALSE(dlg.PageOf(2)->IsWindowVisible());
    dlg.DestroyWindow();
}

// Every page lies on the hidden area inside the tab control, also after the
// dialog is sized anew.
TEST_F(TabTable, PagesLieOnTheAreaInsideTheTabControl) {
    CKitDlg dlg(kShape);
    ASSERT_TRUE(dlg.Create(kDlgIdd, &host));
    for (const CSize size : {CSize(700, 400), CSize(500, 300)}) {
        SCOPED_TRACE(size.cx);
        dlg.MoveWindow(0, 0, size.cx, size.cy);
        CRect area, tab, page;
        dlg.GetDlgItem(kFrameId)->GetWindowRect(&area);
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

// F1 opens the module's help file at the table's topic of the selected tab
// from the program folder; a tab without a help file opens nothing. Other
// keys pass, and so does F1 where the table names no topics.
TEST_F(TabTable, F1OpensTheHelpOfTheSelectedTab) {
    CKitDlg dlg(kShape);
    ASSERT_TRUE(dlg.Create(kDlgIdd, &host));
    MSG f1 = Key(dlg, VK_F1);
    dlg.m_tab.SetCurSel(CKitDlg::kTabSystem);
    EXPECT_TRUE(dlg.PreTranslateMessage(&f1));
    ASSERT_EQ(win::test::ShellExecuteLog().size(), 1u);
    const std::string& file = win::test::ShellExecuteLog().back().file;
    EXPECT_TRUE(file.size() > 8 && file.substr(file.size() - 8) == "/kit.chm") << file;
    EXPECT_STREQ(dlg.HelpTopic(CKitDlg::kTabSystem), "system.htm");
    EXPECT_STREQ(dlg.HelpTopic(CKitDlg::kTabs), "");

    dlg.m_tab.SetCurSel(CKitDlg::kTabSteuer);
    EXPECT_TRUE(dlg.PreTranslateMessage(&f1));
    EXPECT_EQ(win::test::ShellExecuteLog().size(), 1u);

    MSG f2 = Key(dlg, VK_F2);
    EXPECT_FALSE(dlg.PreTranslateMessage(&f2));
    EXPECT_EQ(win::test::ShellExecuteLog().size(), 1u);
    dlg.DestroyWindow();

    TabTableShape shape = kShape;
    shape.tabs = kTableWithoutPage;
    CKitDlg withoutTopics(shape);
    ASSERT_TRUE(withoutTopics.Create(kDlgIdd, &host));
    MSG f1There = Key(withoutTopics, VK_F1);
    EXPECT_FALSE(withoutTopics.PreTranslateMessage(&f1There));
    EXPECT_EQ(win::test::ShellExecuteLog().size(), 1u);
    withoutTopics.DestroyWindow();
}

// The notes of the tabs: in the module's list where it keeps one, nothing
// kept or given for a tab beyond it; else in the data.
TEST_F(TabTable, TabNotesGoToTheModulesListOrTheData) {
    CKitDlg dlg(kShape);
    std::vector<std::string> notes(2);
    dlg.m_notes = &notes;
    dlg.SetTabNote(1, "Achse 3");
    dlg.SetTabNote(4, "verloren");
    EXPECT_EQ(notes, (std::vector<std::string>{"", "Achse 3"}));
    EXPECT_EQ(dlg.TabNote(1), "Achse 3");
    EXPECT_EQ(dlg.TabNote(4), std::nullopt);

    dlg.m_notes = nullptr;
    dlg.m_data.DefineAnnotations({{2, "Anmerkung_2", ""}});
    dlg.SetTabNote(2, "System frei");
    EXPECT_EQ(dlg.m_data.GetAnnotation(2), "System frei");
    EXPECT_EQ(dlg.TabNote(2), "System frei");
}

}  // namespace
