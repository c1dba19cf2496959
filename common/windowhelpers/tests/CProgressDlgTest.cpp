/*
 * Drives the progress dialog through its public calls and reads the results back from its
 * controls. Moving the position returns the previous one and rewrites the percentage, while a
 * cancel is only remembered until CheckCancelButton collects it. The dialog also disables the
 * top-level window above its parent, and gives it back on DestroyWindow, on ReEnableParent or at
 * the latest in the destructor. Create has to come before any of these checks, since the controls
 * and the disabled owner exist only from then on.
 */
#include "windowhelpers/CProgressDlg.h"

#include <gtest/gtest.h>

#include <functional>

#include "helpers/SmallHelpers.h"

namespace {

// Reads what the control shows. The dialog must have been created, because the result of
// GetDlgItem is used without a null check.
std::string percentText(const CProgressDlg& dlg) { return dlg.GetDlgItem(CProgressDlg::kPercentId)->GetWindowText(); }

class COwnerWnd : public CWnd {};

}  // namespace

TEST(CProgressDlg, ShowsTheShareDoneAsPercentage) {
    // One move on the dialog: previous is the position the call must return, text the percentage
    // shown afterwards.
    struct Step {
        const char* what;
        std::function<int(CProgressDlg&)> move;
        int previous;
        const char* text;
    };
    // Range 0 to 4, step 1: p = (position - lower) * 100 / (upper - lower).
    const Step steps[] = {
        {"first step", [](CProgressDlg& d) { return d.StepIt(); }, 0, "25%"},
        {"second step", [](CProgressDlg& d) { return d.StepIt(); }, 1, "50%"},
        {"third step", [](CProgressDlg& d) { return d.StepIt(); }, 2, "75%"},
        {"fourth step", [](CProgressDlg& d) { return d.StepIt(); }, 3, "100%"},
        {"the bar wraps: 125 modulo 100", [](CProgressDlg& d) { return d.StepIt(); }, 4, "25%"},
        {"offset from the wrapped start", [](CProgressDlg& d) { return d.OffsetPos(2); }, 0, "50%"},
        {"position", [](CProgressDlg& d) { return d.SetPos(3); }, 2, "75%"},
    };
    CProgressDlg dlg(40051);
    ASSERT_TRUE(dlg.Create(nullptr));
    // The text after Create has blanks around the number; texts set by a move have none.
    EXPECT_EQ(percentText(dlg), " 0 %");
    dlg.SetStep(1);
    dlg.SetRange(0, 4);
    // All rows share one dialog, so their order matters. The fifth step shows 5 * 100 / 4 = 125,
    // less 100, as 25%, yet the position itself goes back to 0: OffsetPos(2) then returns 0 and
    // shows 2 of 4, 50%.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(s.move(dlg), s.previous);
        EXPECT_EQ(percentText(dlg), s.text);
    }
    dlg.SetRange(0, 100);
    dlg.SetPos(50);
    EXPECT_EQ(percentText(dlg), "50%");
    dlg.SetRange(5, 5);  // an empty range shows 0 instead of dividing by zero
    dlg.SetPos(5);
    EXPECT_EQ(percentText(dlg), "0%");
    dlg.SetStatus("Seite 2");
    EXPECT_EQ(dlg.GetDlgItem(CProgressDlg::kStatusId)->GetWindowText(), "Seite 2");
}

TEST(CProgressDlg, CancelIsAskedForNotObeyed) {
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Create(nullptr));
    // The button posts its command; the pump of the next check delivers it.
    dlg.PostMessage(WM_COMMAND, IDCANCEL);
    dlg.PostMessage(WM_COMMAND, IDOK);
    // This one call delivers both posted messages. It reports the request and clears it, so the
    // next call gives FALSE.
    EXPECT_TRUE(dlg.CheckCancelButton());
    EXPECT_FALSE(dlg.CheckCancelButton());
    EXPECT_TRUE(IsWindow(dlg.GetSafeHwnd()));  // neither Escape nor Enter closes it
    // Sent, not posted, so the request is already noted before StepIt runs.
    dlg.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ(dlg.StepIt(), 0);  // stepping does not take the request away
    EXPECT_TRUE(dlg.CheckCancelButton());
}

TEST(CProgressDlg, KeepsItsOwnerDisabledWhileItExists) {
    COwnerWnd owner, child;
    ASSERT_TRUE(owner.CreateWnd(nullptr, 0, CRect(), "Host", WS_VISIBLE));
    ASSERT_TRUE(child.CreateWnd(&owner, 5, CRect(), "", WS_CHILD | WS_VISIBLE));
    // A way to give the owner back. The flag enabledAfterEnd is checked while the dialog object
    // still exists, which is why the destructor row expects a disabled owner there.
    struct Case {
        const char* what;
        bool ownerDisabledBefore;
        std::function<void(CProgressDlg*)> end;
        bool enabledAfterEnd;  // before the object goes
    };
    const Case cases[] = {
        {"DestroyWindow", false, [](CProgressDlg* d) { d->DestroyWindow(); }, true},
        {"destructor", false, [](CProgressDlg*) {}, false},
        {"ReEnableParent", false, [](CProgressDlg* d) { d->ReEnableParent(); }, true},
        {"owner disabled before", true, [](CProgressDlg* d) { d->DestroyWindow(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one owner, so each sets its starting state anew.
        owner.EnableWindow(!c.ownerDisabledBefore);
        {
            // The inner block makes the destructor run before the last check of the row.
            CProgressDlg dlg;
            ASSERT_TRUE(dlg.Create(&child));  // the owner is the child's top-level window
            EXPECT_FALSE(owner.IsWindowEnabled());
            EXPECT_TRUE(child.IsWindowEnabled());
            c.end(&dlg);
            EXPECT_EQ(owner.IsWindowEnabled() != 0, c.enabledAfterEnd);
        }
        // Every row ends in the state it began with: an owner disabled beforehand is not enabled,
        // and one already given back is not disabled again.
        EXPECT_EQ(owner.IsWindowEnabled(), !c.ownerDisabledBefore);
    }
}

TEST(CProgressDlg, TakesItsCaptionFromTheStringTable) {
    // The text has to be registered before Create looks it up; id 39999 has none here and leaves
    // the caption empty.
    RegisterResourceString(40051, "Berechne aktuelles Dokument");
    struct Case {
        UINT id;
        const char* caption;
    };
    for (const Case& c : {Case{40051, "Berechne aktuelles Dokument"}, Case{39999, ""}}) {
        CProgressDlg dlg(c.id);
        ASSERT_TRUE(dlg.Create(nullptr));
        EXPECT_EQ(dlg.GetWindowText(), c.caption);
        EXPECT_EQ(dlg.GetDlgItem(IDCANCEL)->GetWindowText(), "Abbrechen");
    }
}
