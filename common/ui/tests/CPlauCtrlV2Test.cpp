#include "ui/CPlauCtrlV2.h"

#include <gtest/gtest.h>

namespace {

CPlauCtrlV2 listWith(int errors, int warnings) {
    CPlauCtrlV2 list;
    for (int i = 0; i < errors; ++i) list.AddGridMessage(CPlauCtrlV2::kError, "Eingabe\\Fehler", 1, nullptr, 2, 3);
    for (int i = 0; i < warnings; ++i) list.AddControlMessage(CPlauCtrlV2::kWarning, "Eingabe\\Warnung", -1, nullptr, FALSE);
    return list;
}

}  // namespace

TEST(CPlauCtrlV2, CountsKindsAndKnowsTargets) {
    CPlauCtrlV2 list = listWith(1, 2);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetErrorCount(), 1);
    EXPECT_EQ(list.GetWarningCount(), 2);
    EXPECT_EQ(list.GetMessage(0).image, 0);
    EXPECT_EQ(list.GetMessage(1).image, 1);
    EXPECT_TRUE(list.GetMessage(0).HasTarget());
    EXPECT_FALSE(list.GetMessage(1).HasTarget());
    EXPECT_THROW(list.GetMessage(3), std::out_of_range);
}

TEST(CPlauDlg, UnattendedRunsStartOnWarningsAndCancelOnErrors) {
    win::test::ResetModals();
    struct Case {
        int errors, warnings;
        INT_PTR result;
    };
    const Case cases[] = {{0, 1, 3}, {1, 0, IDCANCEL}, {1, 1, IDCANCEL}};
    for (const Case& c : cases) {
        CPlauCtrlV2 list = listWith(c.errors, c.warnings);
        CPlauCtrlV2::CPlauDlg dlg;
        dlg.SetMessageList(&list);
        EXPECT_EQ(dlg.IsCancelVisible(), c.errors > 0);
        EXPECT_EQ(dlg.IsStartCalculationVisible(), c.errors == 0);
        EXPECT_EQ(dlg.DoModal(), c.result);
    }
}

TEST(CPlauDlg, JumpingTakesTheSelectedMessage) {
    CPlauCtrlV2 list = listWith(1, 1);
    CPlauCtrlV2::CPlauDlg dlg;
    dlg.SetMessageList(&list);
    win::test::ScriptModal("CPlauDlg", [](CDialog& d) {
        auto& p = static_cast<CPlauCtrlV2::CPlauDlg&>(d);
        EXPECT_EQ(p.GetSelectedIndex(), 0);  // the first message is selected when the dialog opens
        p.SelectMessage(1);
        p.OnOK();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetSelectedMessage().kind, CPlauCtrlV2::kWarning);

    // OK without a selected message leaves the dialog open; the script then cancels.
    win::test::ScriptModal("518", [](CDialog& d) {
        auto& p = static_cast<CPlauCtrlV2::CPlauDlg&>(d);
        p.SelectMessage(-1);
        p.OnOK();
        EXPECT_TRUE(p.IsModalRunning());
        p.OnCancel();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}
