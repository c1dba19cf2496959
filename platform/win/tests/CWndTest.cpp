/*
 * Exercises windows, dialogs, timers, fonts and the progress bar through their public calls, with
 * win::test standing in for the user and the clock. Scripts, the modal log, the window count and
 * the destruction watchers are global, so each test has to allow for what others left behind. Some
 * tests reset that state or measure against a starting count. The modal test expects no window at
 * its end, so one left open by an earlier test in the same process would fail it.
 */
#include "win/CWnd.h"

#include <gtest/gtest.h>

#include <vector>

#include "win/CProgressCtrl.h"
#include "draw/CDC.h"

namespace {

class CHostWnd : public CWnd {};

// Imitates a dialog with one input field: DoDataExchange moves the number between m_value, the
// dialog's data, and m_edit, the field. The dynamic class information supplies the name that
// scripts and the log of runs go by.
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
            // Negative input is refused and m_value keeps its old number, so a test can tell a
            // rejected OK from an accepted one.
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
    // Allocated and deleted by the test: destroying the window leaves the object alive, and its
    // counter is read afterwards.
    auto* dlg = new CCountingDlg;
    ASSERT_TRUE(dlg->Create(518, &other));
    EXPECT_EQ(dlg->GetParent(), &other);
    dlg->SetParent(&host);
    EXPECT_EQ(host.GetChildren(), std::vector<CWnd*>{dlg});
    EXPECT_TRUE(other.GetChildren().empty());
    EXPECT_EQ(CWnd::FromHandle(dlg->m_hWnd), dlg);
    EXPECT_STREQ(dlg->GetRuntimeClass()->m_lpszClassName, "CCountingDlg");
    EXPECT_TRUE(dlg->IsKindOf(RUNTIME_CLASS(CDialog)));
    // Kept apart because the check after the destruction needs the old handle, whatever m_hWnd
    // holds by then.
    const HWND h = dlg->m_hWnd;
    host.DestroyWindow();  // children go with the parent
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(dlg->destroyed, 1);
    delete dlg;
}

TEST(CWnd, PostedMessagesWaitForThePump) {
    struct CCloseCounter : CWnd {
        int closes = 0;
        // Does not call the base handler, so the test counts the message without closing the
        // window.
        void OnClose() override { ++closes; }
    } w;
    ASSERT_TRUE(w.CreateWnd(nullptr, 0, CRect(), "", 0));
    EXPECT_TRUE(w.PostMessage(WM_CLOSE));
    EXPECT_EQ(w.closes, 0);
    // The result is the number of messages handled, so nothing else may be pending here.
    EXPECT_EQ(win::PumpMessages(), 1);
    EXPECT_EQ(w.closes, 1);
}

TEST(CDialog, ModalRunsFollowTheScriptOrPressOk) {
    // Drops earlier runs, since the checks below count the log and look at its first entry.
    win::test::ResetModals();
    CCountingDlg dlg;
    dlg.m_value = 5;
    EXPECT_EQ(dlg.DoModal(), IDOK);  // unscripted: OK with the shown values
    // m_edit starts at 0, so saving without first loading the field would leave 0 here.
    EXPECT_EQ(dlg.m_value, 5);

    // Scripts are found by class name here and by the dialog's template id, 518, further down.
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
    // With -1 the exchange fails, OnOK leaves the dialog open and the script returns without
    // having closed it. m_value therefore stays at 9 from the run before.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_value, 9);
    ASSERT_EQ(win::test::ModalLog().size(), 3u);
    EXPECT_FALSE(win::test::ModalLog()[0].scripted);
    EXPECT_EQ(win::WindowCount(), 0);
}

TEST(CWnd, TimersFireOnlyWhenSetAndGoWithTheirWindow) {
    struct CTimerWnd : CWnd {
        std::vector<UINT_PTR> fired;
        void OnTimer(UINT_PTR id) override { fired.push_back(id); }
    } w;
    EXPECT_EQ(w.SetTimer(7, 100), 0u);  // no window yet
    ASSERT_TRUE(w.CreateWnd(nullptr, 0, CRect(), "", 0));
    EXPECT_EQ(w.SetTimer(7, 250), 7u);
    EXPECT_EQ(win::test::TimerInterval(w.m_hWnd, 7), 250u);
    EXPECT_TRUE(win::test::FireTimer(w.m_hWnd, 7));
    EXPECT_TRUE(win::test::FireTimer(w.m_hWnd, 7));  // a timer fires until it is killed
    // Timer 8 was never set; the false result shows that firing goes by id and not just by window.
    EXPECT_FALSE(win::test::FireTimer(w.m_hWnd, 8));
    EXPECT_TRUE(w.KillTimer(7));
    EXPECT_FALSE(w.KillTimer(7));
    EXPECT_FALSE(win::test::FireTimer(w.m_hWnd, 7));
    // The refused attempts, on id 8 and after KillTimer, must not have reached OnTimer.
    EXPECT_EQ(w.fired, (std::vector<UINT_PTR>{7, 7}));

    w.SetTimer(9, 10);
    // The handle is saved so that the timer can be looked up after its window is gone; an interval
    // of 0 means there is none.
    const HWND h = w.m_hWnd;
    w.DestroyWindow();
    EXPECT_EQ(win::test::TimerInterval(h, 9), 0u);
}

TEST(CWnd, KeepsTheFontItIsGiven) {
    CHostWnd w;
    ASSERT_TRUE(w.CreateWnd(nullptr, 0, CRect(), "", 0));
    EXPECT_EQ(w.GetFont(), nullptr);
    // Objects may exist already, so the checks compare with this count rather than with zero.
    const int fonts = draw::GdiObjectCount();
    {
        CFont font;
        ASSERT_TRUE(font.CreateFont(-13, 0, 0, 0, FW_BOLD, 1, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                    CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                    "A face name much longer than thirty-one characters"));
        // The object already holds a font, so a second creation is refused; the height of -13 and
        // the single extra object below show that the first one survived.
        EXPECT_FALSE(font.CreateFont(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "x"));
        w.SetFont(&font);
        ASSERT_EQ(w.GetFont(), &font);
        LOGFONT lf;
        ASSERT_NE(w.GetFont()->GetLogFont(&lf), 0);
        EXPECT_EQ(lf.lfHeight, -13);
        EXPECT_EQ(lf.lfWeight, FW_BOLD);
        EXPECT_EQ(lf.lfItalic, 1);
        // LOGFONT has room for 32 characters including the terminator, so 31 characters of the
        // name remain.
        EXPECT_EQ(std::string(lf.lfFaceName), "A face name much longer than th");
        EXPECT_EQ(draw::GdiObjectCount(), fonts + 1);
    }
    EXPECT_EQ(draw::GdiObjectCount(), fonts);
    EXPECT_EQ(w.GetFont(), nullptr);  // the font is gone with its object
}

TEST(CDialog, OkAndCancelCommandsReachTheirHandlers) {
    struct CCmdDlg : CDialog {
        int ok = 0, cancel = 0;
        void OnOK() override { ++ok; }
        // Neither handler calls its base, so the dialog is still open for the commands that
        // follow.
        void OnCancel() override { ++cancel; }
    } dlg;
    ASSERT_TRUE(dlg.Create(100));
    EXPECT_TRUE(dlg.SendMessage(WM_COMMAND, IDOK));
    EXPECT_TRUE(dlg.SendMessage(WM_COMMAND, IDCANCEL));
    // An id without a handler is reported as not handled, and neither counter moves.
    EXPECT_FALSE(dlg.SendMessage(WM_COMMAND, 4711));
    EXPECT_EQ(dlg.ok, 1);
    EXPECT_EQ(dlg.cancel, 1);
}

TEST(CProgressCtrl, AnswersEveryMoveWithThePreviousPosition) {
    CProgressCtrl bar;
    ASSERT_TRUE(bar.Create(WS_CHILD, CRect(), nullptr, 11000));
    bar.SetRange(0, 4);
    // SetStep returns the step it replaces, so 10 is the step of a new bar.
    EXPECT_EQ(bar.SetStep(1), 10);
    struct Move {
        int (*move)(CProgressCtrl&);
        int previous, now;
    };
    // The rows run in order on the same bar, so each previous equals the now of the row before.
    // StepIt wraps, 4 + 1 going to 0, while SetPos and OffsetPos stop at the limits: 99 becomes 4.
    const Move moves[] = {
        {[](CProgressCtrl& b) { return b.StepIt(); }, 0, 1},
        {[](CProgressCtrl& b) { return b.SetPos(3); }, 1, 3},
        {[](CProgressCtrl& b) { return b.StepIt(); }, 3, 4},
        {[](CProgressCtrl& b) { return b.StepIt(); }, 4, 0},  // past the end: starts over
        {[](CProgressCtrl& b) { return b.OffsetPos(-5); }, 0, 0},  // kept within the range
        {[](CProgressCtrl& b) { return b.SetPos(99); }, 0, 4},
    };
    for (const Move& m : moves) {
        EXPECT_EQ(m.move(bar), m.previous);
        EXPECT_EQ(bar.GetPos(), m.now);
    }
    bar.SetRange(-2, 30000);
    int lower = 0, upper = 0;
    bar.GetRange(lower, upper);
    EXPECT_EQ(lower, -2);
    EXPECT_EQ(upper, 30000);
}

namespace {
// Global because the watchers are plain functions and cannot capture anything.
std::vector<HWND> g_told, g_toldToo;
void Recorder(HWND h) { g_told.push_back(h); }
// Stops watching the first time it is told.
void Leaver(HWND h) {
    g_toldToo.push_back(h);
    win::UnwatchWindowDestruction(Leaver);
}
}  // namespace

// A library learns of every destroyed window while it watches, children
// included, and of none after it stops; a listener that stops while it is
// told leaves the others their turn.
TEST(CWnd, DestructionWatchersComeAndGo) {
    g_told.clear(), g_toldToo.clear();
    // Registered ahead of Recorder so that Leaver removes itself while Recorder is still waiting
    // for its turn; the other order would not test that.
    win::WatchWindowDestruction(Leaver);
    win::WatchWindowDestruction(Recorder);
    win::WatchWindowDestruction(Recorder);  // once however often given
    CHostWnd parent, child, later;
    ASSERT_TRUE(parent.CreateWnd(nullptr, 0, CRect(0, 0, 100, 100), "", 0));
    ASSERT_TRUE(child.CreateWnd(&parent, 0, CRect(0, 0, 10, 10), "", WS_CHILD));
    const HWND p = parent.m_hWnd, c = child.m_hWnd;
    parent.DestroyWindow();
    // The child is reported before its parent, and each once although Recorder was registered
    // twice.
    EXPECT_EQ(g_told, (std::vector<HWND>{c, p}));
    // Leaver heard of the child, then left, so the parent's end no longer reaches it.
    EXPECT_EQ(g_toldToo, (std::vector<HWND>{c}));
    // One call undoes both registrations; without it Recorder would go on listening during later
    // tests.
    win::UnwatchWindowDestruction(Recorder);
    ASSERT_TRUE(later.CreateWnd(nullptr, 0, CRect(0, 0, 10, 10), "", 0));
    later.DestroyWindow();
    // The third window adds nothing: two entries for Recorder and one for Leaver remain.
    EXPECT_EQ(g_told.size(), 2u);
    EXPECT_EQ(g_toldToo.size(), 1u);
}
