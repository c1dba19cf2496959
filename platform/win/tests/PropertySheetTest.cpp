// Property sheets as a user works them: tabs that show their pages, pages
// that hold their changes, Apply, OK and Cancel with what each page hears.
#include "win/CPropertySheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PictureFolder.h"
#include "win/CButton.h"
#include "win/Input.h"
#include "win/Screen.h"
#include "win/msgbox.h"

namespace {

using win::test::Click;
using win::test::Key;
using win::test::Type;

constexpr UINT kFirstPage = 9901;
constexpr UINT kSecondPage = 9902;
constexpr int kCount = 1201;

// What the pages of a run heard, in order: "A:setactive", "B:apply", ...
std::vector<std::string> g_log;

void RegisterPages() {
    win::DialogTemplate a;
    a.caption = "Erste";
    a.style = WS_CHILD | DS_SETFONT;
    a.fontFace = "MS Sans Serif";
    a.cx = 160;
    a.cy = 80;
    a.items = {win::LText("Anzahl:", IDC_STATIC, 7, 9, 40, 8), win::EditText(kCount, 50, 7, 40, 12)};
    win::RegisterDialogTemplate(nullptr, kFirstPage, a);
    win::DialogTemplate b;
    b.caption = "Zweite";
    b.style = WS_CHILD | DS_SETFONT;
    b.fontFace = "MS Sans Serif";
    b.cx = 120;
    b.cy = 100;
    win::RegisterDialogTemplate(nullptr, kSecondPage, b);
}

class CLoggedPage : public CPropertyPage {
public:
    CLoggedPage(UINT id, std::string name) : CPropertyPage(id), m_name(std::move(name)) {}
    BOOL OnSetActive() override {
        g_log.push_back(m_name + ":setactive");
        if (m_modifyOnShow) SetModified(TRUE);
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override {
        g_log.push_back(m_name + ":killactive");
        return CPropertyPage::OnKillActive();
    }
    BOOL OnApply() override {
        g_log.push_back(m_name + ":apply");
        return m_refuseApply ? FALSE : CPropertyPage::OnApply();
    }
    void OnReset() override {
        g_log.push_back(m_name + ":reset");
        CPropertyPage::OnReset();
    }
    std::string m_name;
    bool m_modifyOnShow = false;
    bool m_refuseApply = false;
};

// The first page exchanges a count between 1 and 9 with its edit.
class CCountPage : public CLoggedPage {
public:
    CCountPage() : CLoggedPage(kFirstPage, "A") {}
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, kCount, m_count);
        DDV_MinMaxInt(dx, m_count, 1, 9);
    }
    int m_count = 3;
};

class PropertySheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        RegisterPages();
        g_log.clear();
    }
    void TearDown() override { win::test::Reset(); }
};

// A click on a control of the running sheet (client point of the sheet).
void ClickItem(CDialog& sheet, int id) {
    CWnd* c = sheet.GetDlgItem(id);
    ASSERT_NE(c, nullptr);
    CRect r;
    c->GetWindowRect(&r);
    sheet.ScreenToClient(&r);
    Click(sheet.m_hWnd, r.CenterPoint());
}

void ClickTab(CPropertySheet& sheet, int index) {
    CTabCtrl* tab = sheet.GetTabControl();
    CRect r;
    ASSERT_TRUE(tab->GetItemRect(index, &r));
    Click(tab->m_hWnd, r.CenterPoint());
}

bool Enabled(CDialog& sheet, UINT id) { return sheet.GetDlgItem(static_cast<int>(id))->IsWindowEnabled(); }

}  // namespace

// The tabs carry the pages' captions; a page is made when it is first shown,
// and the page shown lets go before the next is shown. OK applies every page
// made so far and ends the run; the first page's exchange brings its count back.
TEST_F(PropertySheetTest, TabsShowPagesAndOkAppliesThoseMade) {
    CCountPage a;
    CLoggedPage b(kSecondPage, "B");
    CPropertySheet sheet("Einstellungen");
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    win::test::ScriptModal("CPropertySheet", [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Einstellungen");
        CTabCtrl* tab = sheet.GetTabControl();
        ASSERT_EQ(tab->GetItemCount(), 2);
        EXPECT_EQ(tab->GetItemText(0), "Erste");
        EXPECT_EQ(tab->GetItemText(1), "Zweite");
        EXPECT_TRUE(a.IsWindowVisible());
        EXPECT_EQ(b.m_hWnd, nullptr);
        EXPECT_FALSE(Enabled(d, ID_APPLY_NOW));  // nothing changed yet
        EXPECT_EQ(d.GetDlgItem(ID_APPLY_NOW)->GetWindowText(), "Übernehmen");
        EXPECT_EQ(d.GetDlgItem(IDCANCEL)->GetWindowText(), "Abbrechen");
        // The page lies in the tab's display area, above the tab row.
        CRect page, area;
        a.GetWindowRect(&page);
        tab->GetWindowRect(&area);
        tab->AdjustRect(FALSE, &area);
        EXPECT_EQ(page, area);

        Click(a.GetDlgItem(kCount)->m_hWnd, CPoint(3, 3));
        Key(VK_END);
        Key(VK_BACK);
        Type("7");
        ClickTab(sheet, 1);
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_FALSE(a.IsWindowVisible());
        EXPECT_TRUE(b.IsWindowVisible());
        win::PumpMessages();
        EXPECT_TRUE(win::WriteWindowPng(d.m_hWnd, kostra::testing::PicturePath("property_sheet.png")));
        ClickItem(d, IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(a.m_count, 7);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A:setactive", "A:killactive", "B:setactive", "B:killactive",
                                               "A:apply", "B:apply"}));
    EXPECT_EQ(sheet.m_hWnd, nullptr);
    EXPECT_EQ(a.m_hWnd, nullptr);
}

// A page that holds changes enables Apply; Apply lets every page made so far
// apply, disables the button again and keeps the sheet open.
TEST_F(PropertySheetTest, SetModifiedEnablesApplyWhichAppliesAndStaysOpen) {
    CCountPage a;
    CLoggedPage b(kSecondPage, "B");
    b.m_modifyOnShow = true;
    CPropertySheet sheet("Blatt", nullptr, 1);  // the second page first
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    win::test::ScriptModal("CPropertySheet", [&](CDialog& d) {
        EXPECT_EQ(sheet.GetActivePage(), &b);
        EXPECT_EQ(a.m_hWnd, nullptr);
        EXPECT_TRUE(Enabled(d, ID_APPLY_NOW));
        EXPECT_TRUE(b.IsModified());
        ClickItem(d, ID_APPLY_NOW);
        EXPECT_FALSE(Enabled(d, ID_APPLY_NOW));
        EXPECT_FALSE(b.IsModified());
        EXPECT_TRUE(d.IsModalRunning());
        b.SetModified(TRUE);
        EXPECT_TRUE(Enabled(d, ID_APPLY_NOW));
        b.SetModified(FALSE);
        EXPECT_FALSE(Enabled(d, ID_APPLY_NOW));
        d.EndDialog(IDCANCEL);
    });
    sheet.DoModal();
    // Apply: the page shown lets go, then the pages made so far apply (the
    // first page was never shown, so it is not asked).
    EXPECT_EQ(g_log, (std::vector<std::string>{"B:setactive", "B:killactive", "B:apply"}));
}

// A page whose check fails keeps the sheet on it: the tab stays, the message
// shows; a page that refuses to apply keeps the sheet open on it.
TEST_F(PropertySheetTest, APageThatRefusesKeepsTheSheet) {
    CCountPage a;
    CLoggedPage b(kSecondPage, "B");
    b.m_refuseApply = true;
    CPropertySheet sheet("Blatt");
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    bool stayed = false, openAfterOk = false;
    win::test::ScriptModal("CPropertySheet", [&](CDialog& d) {
        a.SetDlgItemText(kCount, "12");
        ClickTab(sheet, 1);
        stayed = sheet.GetActiveIndex() == 0 && sheet.GetTabControl()->GetCurSel() == 0 && a.IsWindowVisible();
        a.SetDlgItemText(kCount, "2");
        ClickTab(sheet, 1);
        ClickItem(d, IDOK);  // B refuses to apply
        openAfterOk = d.IsModalRunning() && sheet.GetActivePage() == &b;
        d.EndDialog(IDCANCEL);
    });
    sheet.DoModal();
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(openAfterOk);
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(a.m_count, 2);
}

// Escape cancels: every page made so far is reset, the others are not asked.
TEST_F(PropertySheetTest, EscapeCancelsAndResetsThePagesMade) {
    CCountPage a;
    CLoggedPage b(kSecondPage, "B");
    CPropertySheet sheet("Blatt");
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    win::test::ScriptModal("CPropertySheet", [&](CDialog& d) {
        Click(a.GetDlgItem(kCount)->m_hWnd, CPoint(3, 3));
        Type("5");
        Key(VK_ESCAPE);
        (void)d;
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(a.m_count, 3);  // nothing saved
    EXPECT_EQ(g_log, (std::vector<std::string>{"A:setactive", "A:reset"}));
}

// A sheet that handles the Apply command itself takes the place of the
// default work; unattended, a sheet takes its default action, OK.
TEST_F(PropertySheetTest, OwnApplyHandlerAndUnattendedRun) {
    struct COwnApply : CPropertySheet {
        using CPropertySheet::CPropertySheet;
        int applied = 0;
        BOOL OnCommand(WPARAM w, LPARAM l) override {
            if (LOWORD(w) == ID_APPLY_NOW) {
                ++applied;
                return TRUE;
            }
            return CPropertySheet::OnCommand(w, l);
        }
    };
    CLoggedPage b(kSecondPage, "B");
    b.m_modifyOnShow = true;
    COwnApply sheet("Blatt");
    sheet.AddPage(&b);
    win::test::ScriptModal("CPropertySheet", [&](CDialog& d) {
        ClickItem(d, ID_APPLY_NOW);
        EXPECT_TRUE(Enabled(d, ID_APPLY_NOW));  // the default work did not run
        d.EndDialog(IDCANCEL);
    });
    sheet.DoModal();
    EXPECT_EQ(sheet.applied, 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"B:setactive"}));

    g_log.clear();
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(g_log, (std::vector<std::string>{"B:setactive", "B:killactive", "B:apply"}));
    EXPECT_FALSE(win::test::ModalLog().back().scripted);
}
