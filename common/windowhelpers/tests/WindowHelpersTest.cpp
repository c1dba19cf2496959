/*
 * Checks the small window helpers against scripted dialogs and message boxes, whose logs record
 * what was shown and how it ended. Scripts and answers must be set before the helper is called,
 * because the call returns only after its box has closed.
 */
#include "windowhelpers/WindowHelpers.h"

#include <gtest/gtest.h>

#include <string>

#include "win/CDialog.h"
#include "win/msgbox.h"
#include "windowhelpers/CShortInfoDlg.h"

TEST(WindowHelpers, RuntimeClassNamesCompareExactly) {
    const CShortInfoDlg dlg;
    // The name must be that of the object's own class; the name of a base class does not match.
    EXPECT_TRUE(IsRuntimeClassName(&dlg, "CShortInfoDlg"));
    EXPECT_FALSE(IsRuntimeClassName(&dlg, "CDialog"));
    EXPECT_FALSE(IsRuntimeClassName(&dlg, "cshortinfodlg"));  // letter case counts
}

TEST(WindowHelpers, ShortInfoBoxShowsItsTextAndClosesOnItsTimer) {
    win::test::ResetModals();
    std::string shown;
    // The script runs inside ShowShortInfo while the box is open, so the text has to be copied out
    // to be compared afterwards.
    win::test::ScriptModal("CShortInfoDlg", [&](CDialog& box) {
        CWnd* text = box.GetDlgItem(CShortInfoDlg::kTextControlId);
        shown = text ? text->GetWindowText() : "(no text control)";
        EXPECT_EQ(box.GetParent(), nullptr);
        EXPECT_EQ(win::test::TimerInterval(box.m_hWnd, CShortInfoDlg::kTimerId), 1500u);
        box.SendMessage(WM_TIMER, 1);  // another timer: stays open
        EXPECT_TRUE(box.IsModalRunning());
        // The box's own timer ends the modal run, and the log below shows IDOK as its result.
        EXPECT_TRUE(win::test::FireTimer(box.m_hWnd, CShortInfoDlg::kTimerId));
        EXPECT_FALSE(box.IsModalRunning());
    });
    ShowShortInfo("Berechnung beendet", 1500);
    EXPECT_EQ(shown, "Berechnung beendet");
    // The script served the first run only, so this one is logged as unscripted.
    ShowShortInfo("ohne Skript", 10);  // left to itself the box ends as by OK
    const auto& runs = win::test::ModalLog();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].className, "CShortInfoDlg");
    EXPECT_EQ(runs[0].templateId, 508u);
    EXPECT_EQ(runs[0].result, IDOK);
    EXPECT_TRUE(runs[0].scripted);
    EXPECT_EQ(runs[1].result, IDOK);
    EXPECT_FALSE(runs[1].scripted);
}

TEST(WindowHelpers, ShowMessageBoxHasNoOwner) {
    win::test::ResetMessageBoxes();
    win::test::ScriptMessageBoxAnswer(IDNO);
    EXPECT_EQ(ShowMessageBox("Titel", "Text", MB_YESNO), IDNO);
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    // The caption is the first argument of ShowMessageBox and the text the second.
    const ShownMessageBox& box = win::test::MessageBoxLog()[0];
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.caption, "Titel");
    EXPECT_EQ(box.text, "Text");
    EXPECT_EQ(box.type, MB_YESNO);
}
