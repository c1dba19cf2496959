#include "win/CWnd.h"

#include <gtest/gtest.h>

namespace {

class CHostWnd : public CWnd {};

class CCountingDlg : public CDialog {
    DECLARE_DYNAMIC(CCountingDlg)
public:
    CCountingDlg() : CDialog(518) {}
    int m_value = 0;
    int m_edit = 0;  // what the "control" holds
    int destroyed = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override {
        if (dx->m_bSaveAndValidate) {
            if (m_edit < 0)
                dx->Fail();
            else
                m_value = m_edit;
        } else {
            m_edit = m_value;
        }
    }
    void OnDestroy() override { ++destroyed; }
};
IMPLEMENT_DYNAMIC(CCountingDlg, CDialog)

}  // namespace

TEST(CWnd, ChildrenFollowTheirParentAndReparenting) {
    CHostWnd host, other;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 800, 600), "Host", WS_VISIBLE));
    ASSERT_TRUE(other.CreateWnd(nullptr, 0, CRect(), "Other", 0));
    auto* dlg = new CCountingDlg;
    ASSERT_TRUE(dlg->Create(518, &other));
    EXPECT_EQ(dlg->GetParent(), &other);
    dlg->SetParent(&host);
    EXPECT_EQ(host.GetChildren(), std::vector<CWnd*>{dlg});
    EXPECT_TRUE(other.GetChildren().empty());
    EXPECT_EQ(CWnd::FromHandle(dlg->m_hWnd), dlg);
    EXPECT_STREQ(dlg->GetRuntimeClass()->m_lpszClassName, "CCountingDlg");
    EXPECT_TRUE(dlg->IsKindOf(RUNTIME_CLASS(CDialog)));
    const HWND h = dlg->m_hWnd;
    host.DestroyWindow();  // children go with the parent
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(dlg->destroyed, 1);
    delete dlg;
}

TEST(CWnd, PostedMessagesWaitForThePump) {
    struct CCloseCounter : CWnd {
        int closes = 0;
        void OnClose() override { ++closes; }
    } w;
    ASSERT_TRUE(w.CreateWnd(nullptr, 0, CRect(), "", 0));
    EXPECT_TRUE(w.PostMessage(WM_CLOSE));
    EXPECT_EQ(w.closes, 0);
    EXPECT_EQ(win::PumpMessages(), 1);
    EXPECT_EQ(w.closes, 1);
}

TEST(CDialog, ModalRunsFollowTheScriptOrPressOk) {
    win::test::ResetModals();
    CCountingDlg dlg;
    dlg.m_value = 5;
    EXPECT_EQ(dlg.DoModal(), IDOK);  // unscripted: OK with the shown values
    EXPECT_EQ(dlg.m_value, 5);

    win::test::ScriptModal("CCountingDlg", [](CDialog& d) {
        static_cast<CCountingDlg&>(d).m_edit = 9;
        d.OnOK();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_value, 9);

    // Invalid input keeps OK from closing; the script gives up with Cancel.
    win::test::ScriptModal("518", [](CDialog& d) {
        static_cast<CCountingDlg&>(d).m_edit = -1;
        d.OnOK();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_value, 9);
    ASSERT_EQ(win::test::ModalLog().size(), 3u);
    EXPECT_FALSE(win::test::ModalLog()[0].scripted);
    EXPECT_EQ(win::WindowCount(), 0);
}
