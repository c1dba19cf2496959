/*
 * Works the output settings dialog as a user does, with clicks and keys. A test registers a script
 * for the modal dialog, then calls DoModal; the script runs while the dialog is open and has to
 * close it, and the data object or the log of opened files is checked afterwards. Scripted input
 * and the stored input language are shared between tests, so the fixture resets them.
 */
#include "dialogkit/CDlgAllg.h"

#include <gtest/gtest.h>

#include "basedata/CBaseData.h"
#include "frame/CRegSettings.h"
#include "system/Folders.h"
#include "win/Input.h"
#include "winsys/paths.h"
#include "winsys/shell.h"

namespace {

class CAllgData : public CBaseData {
public:
    bool CheckInput(std::vector<std::string>&, int) override { return true; }
};

class DlgAllg : public ::testing::Test {
protected:
    void SetUp() override { win::test::Reset(); }
    // The help test switches the stored input language to French; writing German back keeps that
    // from reaching later tests.
    void TearDown() override {
        g_RegSettings.SetRegString("LINGORA", "QVI Eingabe", "deutsch", "software\\QVI");
        win::test::Reset();
    }
};

// GetWindowRect gives screen coordinates, while the clicks are sent relative to the dialog, so the
// rectangle is converted before its centre is taken.
POINT centreOf(CDialog& d, int id) {
    CRect r;
    d.GetDlgItem(id)->GetWindowRect(&r);
    d.ScreenToClient(&r);
    return r.CenterPoint();
}

}  // namespace

// The dialog shows the data object's settings and writes back what the user
// changed; thicker lines only where they are offered.
TEST_F(DlgAllg, EditsTheDataObjectsOutputSettings) {
    struct Case {
        BOOL offered;
        bool clickThick;
        bool thickAfter;
    };
    // The data starts with thick lines on: left alone they stay on, and a click turns them off. In
    // the last case the box is hidden yet still ticked, and OK stores false all the same.
    const Case cases[] = {{TRUE, false, true}, {TRUE, true, false}, {FALSE, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "offered " << c.offered << ", click " << c.clickThick);
        CAllgData data;
        data.m_freeText = "Halle A";
        data.m_nPage = 12;
        data.m_varDef.bPageBreak = 0;
        data.m_bThickLines = true;
        CDlgAllg dlg;
        dlg.m_pData = &data;
        dlg.m_bOfferThickLines = c.offered;
        win::test::ScriptModal("CDlgAllg", [&](CDialog& d) {
            EXPECT_EQ(d.GetDlgItemText(dlgallg::kFreeText), "Halle A");
            EXPECT_EQ(d.GetDlgItemText(dlgallg::kFirstPage), "12");
            EXPECT_EQ(d.IsDlgButtonChecked(dlgallg::kPageBreak), 0u);
            EXPECT_EQ(d.IsDlgButtonChecked(dlgallg::kThickLines), 1u);
            EXPECT_EQ((d.GetDlgItem(dlgallg::kThickLines)->GetStyle() & WS_VISIBLE) != 0, c.offered != 0);
            int lo = -1, hi = -1;
            dlg.m_spin.GetRange(lo, hi);
            EXPECT_EQ(lo, 0);
            EXPECT_EQ(hi, 16960);
            d.GetDlgItem(dlgallg::kFreeText)->SetFocus();
            // The typed text replaces "Halle A" instead of being added to it, as the value stored
            // after OK shows.
            win::test::Type("Halle B");
            win::test::Click(d.m_hWnd, centreOf(d, dlgallg::kPageBreak));
            if (c.clickThick) win::test::Click(d.m_hWnd, centreOf(d, dlgallg::kThickLines));
            // Keys go to the control with the focus, so the page field needs it before the up key
            // can step 12 to 13.
            d.GetDlgItem(dlgallg::kFirstPage)->SetFocus();
            win::test::Key(VK_UP);  // the spin steps the page number
            win::test::Click(d.m_hWnd, centreOf(d, IDOK));
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(data.m_freeText, "Halle B");
        EXPECT_EQ(data.m_nPage, 13);
        EXPECT_EQ(data.m_varDef.bPageBreak, 1);
        EXPECT_EQ(data.m_bThickLines, c.thickAfter);
    }
}

// With no data object the page field starts at 0, and OK must close the dialog without writing
// through the null pointer.
TEST_F(DlgAllg, WithoutDataItClosesAndChangesNothing) {
    CDlgAllg dlg;
    win::test::ScriptModal("CDlgAllg", [](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(dlgallg::kFirstPage), "0");
        win::test::Type("5");
        win::test::Key(VK_RETURN);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_pData, nullptr);
    EXPECT_FALSE(dlg.m_bOfferThickLines);
}

// Help opens the German output-settings document, or the French one.
TEST_F(DlgAllg, HelpFollowsTheInputLanguage) {
    CDlgAllg dlg;
    // Clears the log, so that the two entries counted below come from this test's clicks.
    win::test::ResetShellExecute();
    win::test::ScriptModal("CDlgAllg", [](CDialog& d) {
        win::test::Click(d.m_hWnd, centreOf(d, dlgallg::kHelp));
        // The language changes while the dialog stays open, so the second click passes only if the
        // setting is read at each click and not kept from the opening.
        g_RegSettings.SetRegString("LINGORA", "QVI Eingabe", "französisch", "software\\QVI");
        win::test::Click(d.m_hWnd, centreOf(d, dlgallg::kHelp));
        d.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    const auto& log = win::test::ShellExecuteLog();
    // Stops the test on a wrong count, because the entries are indexed next.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].verb, "open");
    EXPECT_EQ(log[0].file, win::JoinPath(GetProgramRootFolder(), "help\\Ausgabesteuerung Allgemeines.pdf"));
    // The French help is looked for in the host's program folder, not under the program root like
    // the German one.
    EXPECT_EQ(log[1].file, win::JoinPath(GetHostExeFolder(), "TK_Hebel.chm"));
}
