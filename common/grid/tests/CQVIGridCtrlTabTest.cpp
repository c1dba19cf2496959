// Tab and Shift+Tab through a page of two typed grids, a grid without
// input and a button: inside a grid Tab moves from cell to cell, from its
// last cell that takes input it hands the focus to the next control.
#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "grid/CQVIGridCtrl.h"
#include "win/CDialog.h"
#include "win/DialogBuilder.h"
#include "win/Input.h"

using gridtest::GridTest;

namespace {

class CTabPage : public CDialog {
public:
    CQVIGridCtrl first, second, closed;
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        first.SubclassDlgItem(1001, this);
        second.SubclassDlgItem(1002, this);
        closed.SubclassDlgItem(1003, this);
        first.Init(2, 2, 0, 0);
        second.Init(3, 2, 1, 0);
        closed.Init(2, 2, 0, 0);
        second.SetCellReadOnly(2, 1, TRUE);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c) closed.SetCellReadOnly(r, c, TRUE);
        return TRUE;
    }
};

CCellID Focus(CQVIGridCtrl& grid) { return grid.GetFocusCell(); }

using CQVIGridCtrlTabTest = GridTest;

}  // namespace

TEST_F(CQVIGridCtrlTabTest, TabRunsThroughTheGridsAndTheButtonBothWays) {
    win::DialogBuilder("Seite", 300, 200)
        .Style(WS_POPUP | WS_VISIBLE | WS_CAPTION)
        .Controls({
            win::Control("Tabelle 1", 1001, "MFCGridCtrl", WS_TABSTOP, 5, 5, 140, 50),
            win::Control("Tabelle 2", 1002, "MFCGridCtrl", WS_TABSTOP, 5, 60, 140, 60),
            win::PushButton("OK", IDOK, 150, 5, 50, 14),
        })
        .Register(4712, nullptr);
    CTabPage page;
    ASSERT_TRUE(page.Create(4712, nullptr));
    page.first.SetFocus();
    EXPECT_EQ(Focus(page.first), CCellID(0, 0));
    win::test::Key(VK_TAB);
    EXPECT_EQ(Focus(page.first), CCellID(0, 1));
    win::test::Key(VK_TAB);
    win::test::Key(VK_TAB);
    EXPECT_EQ(Focus(page.first), CCellID(1, 1));
    win::test::Key(VK_TAB);  // the last cell: on to the second grid, its first cell
    EXPECT_EQ(CWnd::GetFocus(), &page.second);
    EXPECT_EQ(Focus(page.second), CCellID(1, 0));
    EXPECT_EQ(Focus(page.first), CCellID(-1, -1));
    win::test::Key(VK_TAB);
    win::test::Key(VK_TAB);
    EXPECT_EQ(Focus(page.second), CCellID(2, 0));  // (2, 1) takes no input
    win::test::Key(VK_TAB);
    EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(IDOK));

    // Back: Shift+Tab from the button enters the second grid at its last cell.
    win::test::Key(VK_TAB, MK_SHIFT);
    EXPECT_EQ(CWnd::GetFocus(), &page.second);
    EXPECT_EQ(Focus(page.second), CCellID(2, 0));
    win::test::Key(VK_TAB, MK_SHIFT);
    win::test::Key(VK_TAB, MK_SHIFT);
    EXPECT_EQ(Focus(page.second), CCellID(1, 0));
    win::test::Key(VK_TAB, MK_SHIFT);  // first cell: back to the first grid, its last cell
    EXPECT_EQ(CWnd::GetFocus(), &page.first);
    EXPECT_EQ(Focus(page.first), CCellID(1, 1));
}

TEST_F(CQVIGridCtrlTabTest, AGridWithoutInputHandsTheFocusOnAtOnce) {
    win::DialogBuilder("Seite", 300, 200)
        .Style(WS_POPUP | WS_VISIBLE | WS_CAPTION)
        .Controls({
            win::Control("Tabelle 1", 1001, "MFCGridCtrl", WS_TABSTOP, 5, 5, 140, 50),
            win::Control("Tabelle 2", 1002, "MFCGridCtrl", WS_TABSTOP, 5, 60, 140, 60),
            win::Control("Gesperrt", 1003, "MFCGridCtrl", WS_TABSTOP, 5, 125, 140, 50),
            win::PushButton("OK", IDOK, 150, 5, 50, 14),
        })
        .Register(4713, nullptr);
    CTabPage page;
    ASSERT_TRUE(page.Create(4713, nullptr));
    page.closed.SetFocus();
    win::test::Key(VK_TAB);
    EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(IDOK));
    page.closed.SetFocus();
    win::test::Key(VK_TAB, MK_SHIFT);
    EXPECT_EQ(CWnd::GetFocus(), &page.second);
    // Hand-over off: Tab stays inside the grid.
    page.first.EnableTabOut(FALSE);
    EXPECT_FALSE(page.first.OnTabOut(1, 1, FALSE));
}
