// A module as a user meets it: a main dialog with four hideable tabs and a
// page holding a grid and an edit; the module's check finds an error at a
// grid cell and a warning at the edit; the frame's calculation step shows the
// plausibility dialog, which leads back to the input or starts the
// calculation. The page's grid is a typed grid longer than its window, so
// the jump to the error's cell has to scroll.
#include <gtest/gtest.h>

#include <cstdio>

#include "PictureFolder.h"
#include "TempDir.h"
#include "basedata/CBaseData.h"
#include "dialogkit/CBaseDataWindows.h"
#include "frame/CProgDB.h"
#include "grid/CQVIGridCtrl.h"
#include "ui/CDlgBase.h"
#include "ui/CMainDlgBase.h"
#include "ui/CPlauCtrlV2.h"
#include "ui/CQVITabCtrl.h"
#include "win/DialogBuilder.h"
#include "win/Input.h"
#include "win/Screen.h"
#include "win/msgbox.h"
#include "winsys/module.h"

namespace {

constexpr UINT kMainTemplate = 47300;
constexpr UINT kPageTemplate = 47301;
constexpr int kTabs = 1300;
constexpr int kGrid = 1301;
constexpr int kGridRows = 40;
constexpr int kErrorRow = 30;  // far below the grid window's lower edge
constexpr int kHeight = 1302;  // the edit of the page
constexpr int kErrorTab = 2;
constexpr int kWarningTab = 3;

int g_calls = 0;

std::int64_t scenarioRoutine(std::int64_t doc, int) {
    ++g_calls;
    QVDOM_SetInt(QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "result"), "abbruch", 0);
    return 1;
}

std::string hexAddress(const void* p) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%llx", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(p)));
    return buf;
}

void registerTemplates() {
    win::DialogTemplate main = win::DialogBuilder("Treppe", 320, 220).Build();
    win::RegisterDialogTemplate(nullptr, kMainTemplate, main);
    win::DialogTemplate page = win::DialogBuilder("", 300, 180).Style(WS_CHILD | DS_CONTROL | DS_SETFONT).Build();
    page.items = {win::LText("Höhe:", IDC_STATIC, 7, 150, 30, 8), win::EditText(kHeight, 40, 148, 60, 14)};
    win::RegisterDialogTemplate(nullptr, kPageTemplate, page);
}

class CScenarioMainDlg;

// The page: a grid and an edit; it hears the edit's command.
class CScenarioPage : public CDlgBase {
public:
    CScenarioPage() : CDlgBase(kPageTemplate) {}
    void AttachData(CBaseData*) override {}
    BOOL OnInitDialog() override {
        CDlgBase::OnInitDialog();
        m_grid.Create(CRect(10, 10, 400, 200), this, kGrid);
        m_grid.Init(kGridRows, 3, 1, 1);
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    CQVIGridCtrl m_grid;
    std::vector<int> commands;       // ids of the commands heard
    std::vector<int> tabsAtCommand;  // the main dialog's tab when each came
    CScenarioMainDlg* m_main = nullptr;
};

class CScenarioMainDlg : public CMainDlgBase {
public:
    CScenarioMainDlg() : CMainDlgBase(kMainTemplate) {}
    BOOL OnInitDialog() override {
        CMainDlgBase::OnInitDialog();
        m_tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 460, 320), this, kTabs);
        for (int id = 0; id < 4; ++id) m_tabs.AddTab(id, "Seite " + std::to_string(id));
        m_page.m_main = this;
        m_page.Create(kPageTemplate, this);
        m_page.MoveWindow(5, 25, 450, 290);
        m_page.ShowWindow(SW_SHOW);
        return FALSE;
    }
    void OnTabChanged() override { shownTabs.push_back(m_tabs.GetCurTabId()); }
    CQVITabCtrl m_tabs;
    CScenarioPage m_page;
    std::vector<int> shownTabs;  // the tab after each hook call
};

BOOL CScenarioPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kHeight && HIWORD(wParam) == 0 && lParam == 0) {
        commands.push_back(LOWORD(wParam));
        tabsAtCommand.push_back(m_main ? m_main->m_tabs.GetCurTabId() : -1);
        return TRUE;
    }
    return CDlgBase::OnCommand(wParam, lParam);
}

// The module's data object: its check points at the grid cell and the edit.
class CScenarioData : public CBaseData {
public:
    CScenarioData() {
        m_progName = "SCENARIO";
        m_moduleName = "B1";
        m_bPlausibilityV2 = true;
    }
    bool CheckInput(std::vector<std::string>&, int) override { return true; }
    bool CheckPlausibility(CPlauCtrlV2& list, int) override {
        list.RemoveAll();
        list.m_pMainDlg = m_main;
        list.m_pTabCtrl = m_main ? &m_main->m_tabs : nullptr;
        if (m_withError)
            list.AddGridMessage(CPlauCtrlV2::kError, "Lauf 1\\Breite fehlt", kErrorTab,
                                &m_main->m_page.m_grid, kErrorRow, 1);
        list.AddControlMessage(CPlauCtrlV2::kWarning, "Lauf 1\\Höhe knapp", kWarningTab,
                               m_main->m_page.GetDlgItem(kHeight), TRUE);
        return list.GetErrorCount() == 0;
    }
    bool ReviewPlausibility(std::vector<std::string>& messages, int& cancelled) override {
        return ReviewPlausibilityList(*this, messages, cancelled);
    }
    void WriteData(QVDOMHANDLE doc) override {
        CBaseData::WriteData(doc);
        QVDOM_SetDouble(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "h", m_h);
    }
    // A changed input, so that the next request checks and calculates.
    void Change() {
        m_h += 0.01;
        WriteData(m_hDoc);
    }
    CScenarioMainDlg* m_main = nullptr;
    bool m_withError = true;
    double m_h = 0.18;
};

class ModuleScenario : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        win::test::ResetMessageBoxes();
        registerTemplates();
        g_calls = 0;
        win::RegisterHostRoutine(reinterpret_cast<const void*>(&scenarioRoutine));
        CProgInfo info;
        info.shortProgName = "SCENARIO";
        info.shortModuleName = "B1";
        info.progVersion = 1.0;
        info.calcDLLName = "Kostra2005.exe";
        info.calcProcName = hexAddress(reinterpret_cast<const void*>(&scenarioRoutine));
        g_ProgDB.AddProgram("SCENARIO", "B1", info);
        m_data.m_hDoc = QVDOM_CreateDoc(m_dir.file("Treppe.qvx"));
        m_data.WriteData(m_data.m_hDoc);
        ASSERT_EQ(QVDOM_SaveDoc(m_data.m_hDoc), 1);
        ASSERT_TRUE(m_main.Create(kMainTemplate));
        m_main.ShowWindow(SW_SHOW);
        m_data.m_main = &m_main;
    }
    void TearDown() override {
        m_main.DestroyWindow();
        QVDOM_CloseDoc(m_data.m_hDoc);
        win::test::Reset();
    }
    static void press(CDialog& d, int id) {
        CRect r;
        d.GetDlgItem(id)->GetWindowRect(&r);
        d.ScreenToClient(&r);
        win::test::Click(d.m_hWnd, r.CenterPoint());
    }

    kostra::testing::TempDir m_dir;
    CScenarioData m_data;
    CScenarioMainDlg m_main;
};

}  // namespace

// The error leads back to its grid cell: the tab is selected, the cell has
// the focus, nothing is calculated.
TEST_F(ModuleScenario, TheErrorLeadsToItsGridCellAndNothingIsCalculated) {
    win::test::ScriptModal("CPlauDlg", [](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(plau::kErrorCount), "1");
        EXPECT_EQ(d.GetDlgItemText(plau::kWarningCount), "1");
        EXPECT_TRUE(d.GetDlgItem(IDCANCEL)->GetStyle() & WS_VISIBLE);
        EXPECT_FALSE(d.GetDlgItem(plau::kStartCalculation)->GetStyle() & WS_VISIBLE);
        auto& tree = static_cast<CPlauCtrlV2::CPlauDlg&>(d).GetTree();
        EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), "Breite fehlt");  // the error comes first
        EXPECT_TRUE(win::WriteWindowPng(d.m_hWnd, kostra::testing::PicturePath("plausibility_dialog.png")));
        press(d, plau::kJump);
    });
    m_data.Change();
    const CBaseData::CalcResult r = m_data.Calculate(TRUE, TRUE);
    ASSERT_EQ(win::test::ModalLog().size(), 1u);
    EXPECT_EQ(win::test::ModalLog()[0].result, IDOK);
    EXPECT_EQ(g_calls, 0);
    EXPECT_EQ(r.checksPassed, 0);
    EXPECT_EQ(r.cancelled, 0);
    EXPECT_EQ(m_main.m_tabs.GetCurTabId(), kErrorTab);
    EXPECT_EQ(m_main.shownTabs, std::vector<int>{kErrorTab});
    EXPECT_EQ(GetFocus(), m_main.m_page.m_grid.m_hWnd);
    EXPECT_EQ(m_main.m_page.m_grid.GetFocusCell(), CCellID(kErrorRow, 1));
    const CCellBlock shown = m_main.m_page.m_grid.GetFullyVisibleBlock(TRUE);
    EXPECT_LE(shown.minRow, kErrorRow);
    EXPECT_GE(shown.maxRow, kErrorRow);
    EXPECT_TRUE(m_main.m_page.commands.empty());

    // Cancelling with the error present calculates nothing either.
    win::test::ScriptModal("CPlauDlg", [](CDialog& d) { press(d, IDCANCEL); });
    m_data.Change();
    EXPECT_EQ(m_data.Calculate(TRUE, TRUE).cancelled, 1);
    EXPECT_EQ(g_calls, 0);
}

// With the warning alone the user may start the calculation.
TEST_F(ModuleScenario, TheWarningAloneLetsTheUserStartTheCalculation) {
    m_data.m_withError = false;
    win::test::ScriptModal("CPlauDlg", [](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(plau::kErrorCount), "0");
        EXPECT_FALSE(d.GetDlgItem(IDCANCEL)->GetStyle() & WS_VISIBLE);
        press(d, plau::kStartCalculation);
    });
    m_data.Change();
    const CBaseData::CalcResult r = m_data.Calculate(TRUE, TRUE);
    EXPECT_EQ(win::test::ModalLog().back().result, 3);
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(r.calcFinished, 1);
    EXPECT_FALSE(m_data.IsInputChanged());
}

// Jumping to the warning selects its tab, focuses the edit and then sends the
// edit's command to the page.
TEST_F(ModuleScenario, TheWarningLeadsToItsControlWhichSendsItsCommand) {
    m_data.m_withError = false;
    win::test::ScriptModal("CPlauDlg", [](CDialog& d) {
        auto& tree = static_cast<CPlauCtrlV2::CPlauDlg&>(d).GetTree();
        CRect r;
        tree.GetItemRect(tree.GetSelectedItem(), &r, TRUE);
        win::test::DoubleClick(tree.m_hWnd, r.CenterPoint());
    });
    m_data.Change();
    m_data.Calculate(TRUE, TRUE);
    EXPECT_EQ(g_calls, 0);
    EXPECT_EQ(m_main.m_tabs.GetCurTabId(), kWarningTab);
    EXPECT_EQ(GetFocus(), m_main.m_page.GetDlgItem(kHeight)->m_hWnd);
    EXPECT_EQ(m_main.m_page.commands, std::vector<int>{kHeight});
    EXPECT_EQ(m_main.m_page.tabsAtCommand, std::vector<int>{kWarningTab});
}

// A message without target does nothing, and a list without main dialog leads nowhere.
TEST_F(ModuleScenario, MessagesWithoutTargetOrDialogLeadNowhere) {
    CPlauCtrlV2 list;
    list.m_pMainDlg = &m_main;
    list.m_pTabCtrl = &m_main.m_tabs;
    list.AddControlMessage(CPlauCtrlV2::kWarning, "nur Text", -1, nullptr, FALSE);
    list.GotoInput(list.GetMessage(0));
    EXPECT_TRUE(m_main.shownTabs.empty());
    CPlauCtrlV2 orphan;
    orphan.AddControlMessage(CPlauCtrlV2::kWarning, "Höhe", kWarningTab, m_main.m_page.GetDlgItem(kHeight), TRUE);
    orphan.GotoInput(orphan.GetMessage(0));
    EXPECT_TRUE(m_main.shownTabs.empty());
    EXPECT_TRUE(m_main.m_page.commands.empty());
}
