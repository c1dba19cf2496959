// How messages find their handlers: direct sends, the queue, the handler
// table, Default, reflection, command routing, pre-translation, window
// classes, subclassing and dynamic creation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/CDC.h"
#include "win/CButton.h"
#include "win/CEdit.h"
#include "win/CMenu.h"
#include "win/CWnd.h"
#include "win/Input.h"

namespace {

class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override { win::test::Reset(); }
    void TearDown() override { win::test::Reset(); }
};

// A top-level window that notes what its handlers get.
struct CNoting : CWnd {
    std::vector<std::string> log;
    void Note(const std::string& line) { log.push_back(line); }
};

// Sending from inside a handler reaches the window at once; posting waits
// for the loop, first in first out.
TEST_F(DispatchTest, SendsAreDirectAndReentrantPostsWaitInOrder) {
    struct CRelay : CNoting {
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message >= WM_APP && message < WM_APP + 10) {
                Note("in " + std::to_string(message - WM_APP) + ":" + std::to_string(wParam));
                if (wParam > 0) SendMessage(message, wParam - 1);
                Note("out " + std::to_string(message - WM_APP));
                return static_cast<LRESULT>(wParam) * 10;
            }
            return CWnd::WindowProc(message, wParam, lParam);
        }
    } w;
    ASSERT_TRUE(w.CreateWnd(nullptr, 0, CRect(0, 0, 10, 10), "", 0));
    EXPECT_EQ(w.SendMessage(WM_APP, 2), 20);
    EXPECT_EQ(w.log, (std::vector<std::string>{"in 0:2", "in 0:1", "in 0:0", "out 0", "out 0", "out 0"}));
    w.log.clear();
    w.PostMessage(WM_APP + 1);
    w.PostMessage(WM_APP + 2);
    EXPECT_TRUE(w.log.empty());
    EXPECT_EQ(win::PumpMessages(), 2);
    EXPECT_EQ(w.log, (std::vector<std::string>{"in 1:0", "out 1", "in 2:0", "out 2"}));
}

// A handler that calls Default lets the window's class do its part: an edit
// subclassed from its dialog takes only the characters its handler passes on.
TEST_F(DispatchTest, DefaultHandsTheMessageToTheWindowClass) {
    struct CDigitsOnly : CEdit {
        int subclassed = 0;
        void PreSubclassWindow() override { ++subclassed; }
        void OnChar(UINT c, UINT repeat, UINT flags) override {
            if ((c >= '0' && c <= '9') || c == VK_BACK) CEdit::OnChar(c, repeat, flags);
        }
    };
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 200, 100), "", WS_VISIBLE));
    ASSERT_NE(CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE, 5, 5, 100, 20, host.m_hWnd, 41, nullptr, nullptr),
              nullptr);
    CDigitsOnly edit;
    ASSERT_TRUE(edit.SubclassDlgItem(41, &host));
    EXPECT_EQ(edit.subclassed, 1);
    EXPECT_EQ(CWnd::FromHandlePermanent(edit.m_hWnd), &edit);
    edit.SetFocus();
    win::test::Type("a1b2");
    win::test::Key(VK_BACK);
    win::test::Type("3");
    EXPECT_EQ(edit.GetWindowText(), "13");
    const HWND h = edit.UnsubclassWindow();
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
    win::test::Type("x");  // the plain edit again
    EXPECT_EQ(host.GetDlgItemText(41), "13x");
}

// A control's notification goes to its parent, which first offers it back
// to the control (reflection); what the control leaves goes on to command
// routing by id.
TEST_F(DispatchTest, NotificationsAreReflectedThenRoutedByCommand) {
    struct CCountingButton : CButton {
        bool takeClicks = false;
        int reflected = 0;
        BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
            if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
                ++reflected;
                if (takeClicks) return TRUE;
            }
            return CButton::OnChildNotify(message, wParam, lParam, result);
        }
    };
    struct CHost : CNoting {
        BOOL OnCmdMsg(UINT id, int code, void* extra, void* info) override {
            if (code == CN_COMMAND) Note("command " + std::to_string(id));
            if (code == static_cast<int>(MAKELONG(WORD(NM_CLICK), WORD(WM_NOTIFY)))) {
                auto* n = static_cast<AFX_NOTIFY*>(extra);
                Note("notify " + std::to_string(id) + " from " + std::to_string(n->pNMHDR->idFrom));
                *n->pResult = 5;
                return TRUE;
            }
            return CWnd::OnCmdMsg(id, code, extra, info);
        }
    } host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 200, 100), "", WS_VISIBLE));
    CCountingButton button;
    ASSERT_TRUE(button.Create("Los", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 90, 35), &host, 77));
    win::test::Click(host.m_hWnd, CPoint(50, 20));
    button.takeClicks = true;
    button.Click();
    EXPECT_EQ(button.reflected, 2);
    EXPECT_EQ(host.log, (std::vector<std::string>{"command 77"}));

    NMHDR hdr{button.m_hWnd, 77, static_cast<UINT>(NM_CLICK)};
    EXPECT_EQ(host.SendMessage(WM_NOTIFY, 77, reinterpret_cast<LPARAM>(&hdr)), 5);
    EXPECT_EQ(host.log.back(), "notify 77 from 77");
}

// The colours a control paints with: its parent's answer to WM_CTLCOLOR;
// the parent's default offers the question to the control (reflection).
TEST_F(DispatchTest, ControlColoursComeFromTheParentOrTheControl) {
    CBrush yellow(RGB(255, 255, 0)), blue(RGB(0, 0, 255));
    struct CTinted : CNoting {
        CBrush* brush = nullptr;
        HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind) override {
            Note("asked for " + std::to_string(control->GetDlgCtrlID()) + (kind == CTLCOLOR_STATIC ? " static" : ""));
            if (control->GetDlgCtrlID() != 5) return CWnd::OnCtlColor(dc, control, kind);
            dc->SetTextColor(RGB(200, 0, 0));
            return *brush;
        }
    } host;
    host.brush = &yellow;
    struct COwnColour : CWnd {
        CBrush* brush = nullptr;
        HBRUSH CtlColor(CDC*, UINT) override { return *brush; }
    };
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 200, 100), "", WS_VISIBLE));
    CWnd label;
    ASSERT_TRUE(label.Create("Static", "Text", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &host, 5));
    COwnColour own;
    own.brush = &blue;
    ASSERT_TRUE(own.Create("Static", "Own", WS_CHILD | WS_VISIBLE, CRect(0, 30, 50, 50), &host, 6));
    const auto ask = [&](CWnd& control) {
        CDC* dc = control.GetDC();
        const auto brush = reinterpret_cast<HBRUSH>(host.SendMessage(
            WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc->m_hDC), reinterpret_cast<LPARAM>(control.m_hWnd)));
        const COLORREF text = dc->GetTextColor();
        control.ReleaseDC(dc);
        return std::make_pair(brush, text);
    };
    EXPECT_EQ(ask(label), std::make_pair(static_cast<HBRUSH>(yellow), RGB(200, 0, 0)));
    EXPECT_EQ(ask(own).first, static_cast<HBRUSH>(blue));
    EXPECT_EQ(host.log, (std::vector<std::string>{"asked for 5 static", "asked for 6 static"}));
}

// Queued messages pass the PreTranslateMessage of the window and of its
// parents up to the top-level window, which may keep them from dispatch.
TEST_F(DispatchTest, PreTranslationSeesQueuedMessagesFromTheTargetUp) {
    struct CFilter : CNoting {
        BOOL PreTranslateMessage(MSG* msg) override {
            if (msg->message == WM_KEYDOWN) {
                Note("saw key " + std::to_string(msg->wParam));
                return msg->wParam == VK_F5;
            }
            return FALSE;
        }
    } host;
    struct CKeys : CNoting {
        void OnKeyDown(UINT key, UINT, UINT) override { Note("key " + std::to_string(key)); }
    } child;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 200, 100), "", WS_VISIBLE));
    ASSERT_TRUE(child.CreateWnd(&host, 1, CRect(0, 0, 100, 50), "", WS_CHILD | WS_VISIBLE));
    child.SetFocus();
    win::test::Key(VK_F5);
    win::test::Key(VK_F6);
    EXPECT_EQ(host.log, (std::vector<std::string>{"saw key " + std::to_string(VK_F5), "saw key " + std::to_string(VK_F6)}));
    EXPECT_EQ(child.log, (std::vector<std::string>{"key " + std::to_string(VK_F6)}));
    // Sent messages are not queued: nobody pre-translates them.
    child.SendMessage(WM_KEYDOWN, VK_F5);
    EXPECT_EQ(host.log.size(), 2u);
}

// A class registered by name gives its windows procedure, cursor and
// styles; CreateEx keeps extended styles; a window of the class without an
// object gets one from FromHandle.
LRESULT CALLBACK CountingProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_APP) return 4711;
    return DefWindowProc(h, message, wParam, lParam);
}

TEST_F(DispatchTest, RegisteredClassesAndExtendedStyles) {
    WNDCLASS wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &CountingProc;
    wc.hCursor = LoadCursor(nullptr, IDC_CROSS);
    wc.lpszClassName = "KostraCounting";
    ASSERT_TRUE(RegisterClass(&wc));
    EXPECT_FALSE(RegisterClass(&wc));  // once per name
    CWnd w;
    ASSERT_TRUE(w.CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "KostraCounting", "Palette", WS_POPUP | WS_VISIBLE,
                           CRect(10, 10, 110, 60), nullptr, 0));
    EXPECT_EQ(w.GetExStyle() & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST), WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
    char name[32] = {};
    EXPECT_EQ(GetClassName(w.m_hWnd, name, sizeof name), 14);
    EXPECT_STREQ(name, "KostraCounting");
    EXPECT_EQ(w.SendMessage(WM_APP), 4711);  // the class's procedure behind the object
    WNDCLASS found;
    ASSERT_TRUE(GetClassInfo(nullptr, "kostracounting", &found));  // names are not case-sensitive
    EXPECT_EQ(found.lpfnWndProc, &CountingProc);

    const HWND bare = CreateWindowEx(0, "KostraCounting", "Bare", WS_POPUP, 0, 0, 10, 10, nullptr, 0, nullptr, nullptr);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(bare), nullptr);
    CWnd* temporary = CWnd::FromHandle(bare);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->GetWindowText(), "Bare");
    EXPECT_EQ(temporary->SendMessage(WM_APP), 4711);
    w.DestroyWindow();
    ::DestroyWindow(bare);
    EXPECT_TRUE(UnregisterClass("KostraCounting", nullptr));
}

// Dynamic creation: the host makes a view from its run-time class.
class CDynamicView : public CWnd {
    DECLARE_DYNCREATE(CDynamicView)
};
IMPLEMENT_DYNCREATE(CDynamicView, CWnd)

TEST_F(DispatchTest, DynamicCreationMakesAnObjectOfTheClass) {
    CWnd* made = static_cast<CWnd*>(RUNTIME_CLASS(CDynamicView)->CreateObject());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CDynamicView)));
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_STREQ(made->GetRuntimeClass()->m_lpszClassName, "CDynamicView");
    EXPECT_EQ(RUNTIME_CLASS(CWnd)->CreateObject(), nullptr);
    delete made;
}

// Objects that are no windows come from their class too (the cells a grid
// makes); windows derive from the same root.
class CPlainRecord : public CObject {
    DECLARE_DYNCREATE(CPlainRecord)
public:
    int value = 7;
};
IMPLEMENT_DYNCREATE(CPlainRecord, CObject)
class CDerivedRecord : public CPlainRecord {
    DECLARE_DYNCREATE(CDerivedRecord)
};
IMPLEMENT_DYNCREATE(CDerivedRecord, CPlainRecord)

TEST_F(DispatchTest, ObjectsThatAreNoWindowsComeFromTheirClass) {
    CObject* made = RUNTIME_CLASS(CDerivedRecord)->CreateObject();
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->GetRuntimeClass()->m_lpszClassName, "CDerivedRecord");
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CPlainRecord)));
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(made->IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_EQ(dynamic_cast<CPlainRecord*>(made)->value, 7);
    EXPECT_FALSE(RUNTIME_CLASS(CPlainRecord)->IsDerivedFrom(RUNTIME_CLASS(CDerivedRecord)));
    EXPECT_TRUE(RUNTIME_CLASS(CDialog)->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    EXPECT_EQ(RUNTIME_CLASS(CObject)->CreateObject(), nullptr);
    delete made;
}

// A window the program's object makes shows the object PreSubclassWindow
// before its first message, as subclassing an existing window does.
TEST_F(DispatchTest, CreationRunsPreSubclassWindowFirst) {
    struct CFirst : CWnd {
        std::vector<std::string> log;
        void PreSubclassWindow() override { log.push_back(m_hWnd ? "subclass" : "subclass without window"); }
        int OnCreate(LPCREATESTRUCT cs) override {
            log.push_back("create");
            return CWnd::OnCreate(cs);
        }
    } w;
    ASSERT_TRUE(w.CreateWnd(nullptr, 0, CRect(0, 0, 50, 50), "", 0));
    EXPECT_EQ(w.log, (std::vector<std::string>{"subclass", "create"}));
}

// A popup made with a parent is owned, not a child: it stays on the screen
// with its own coordinates and goes before its owner is destroyed.
TEST_F(DispatchTest, OwnerIsNotParent) {
    CWnd frame, popup, child;
    ASSERT_TRUE(frame.CreateWnd(nullptr, 0, CRect(100, 100, 500, 400), "", WS_VISIBLE));
    ASSERT_TRUE(popup.CreateEx(0, nullptr, "Popup", WS_POPUP | WS_VISIBLE, CRect(10, 10, 60, 60), &frame, 0));
    ASSERT_TRUE(child.CreateWnd(&frame, 9, CRect(10, 10, 60, 60), "", WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(popup.GetOwner(), &frame);
    EXPECT_EQ(popup.GetParent(), &frame);  // as Windows answers for a popup
    EXPECT_EQ(::GetWindow(popup.m_hWnd, GW_OWNER), frame.m_hWnd);
    EXPECT_EQ(frame.GetChildren(), std::vector<CWnd*>{&child});
    CRect r;
    popup.GetWindowRect(&r);
    EXPECT_EQ(r, CRect(10, 10, 60, 60));  // screen coordinates, not the frame's
    child.GetWindowRect(&r);
    CPoint corner(10, 10);
    frame.ClientToScreen(&corner);
    EXPECT_EQ(r.TopLeft(), corner);  // a child's are its parent's client coordinates
    frame.DestroyWindow();
    EXPECT_EQ(popup.m_hWnd, nullptr);
}

// A right click, the context-menu key and Shift+F10 ask for the context
// menu; a child leaves it to its parent.
TEST_F(DispatchTest, ContextMenuFromTheMouseOrTheKeyboard) {
    struct CHost : CNoting {
        void OnContextMenu(CWnd* w, CPoint p) override {
            Note(std::to_string(w->GetDlgCtrlID()) + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
        }
    } host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(100, 100, 400, 300), "", WS_VISIBLE));
    CWnd child;
    ASSERT_TRUE(child.CreateWnd(&host, 12, CRect(10, 10, 110, 60), "", WS_CHILD | WS_VISIBLE));
    win::test::RightClick(child.m_hWnd, CPoint(5, 6));
    child.SetFocus();
    win::test::Key(VK_APPS);
    win::test::Key(VK_F10, MK_SHIFT);
    CPoint at(5, 6);
    child.ClientToScreen(&at);
    const std::string mouse = "12 at " + std::to_string(at.x) + "," + std::to_string(at.y);
    EXPECT_EQ(host.log, (std::vector<std::string>{mouse, "12 at -1,-1", "12 at -1,-1"}));
}

}  // namespace

namespace {

// An edit that deletes its own object when its window goes, and closes
// itself when a character asks for it (as an in-place editor does).
struct CSelfDeletingEdit : CEdit {
    static int deleted;
    ~CSelfDeletingEdit() override { ++deleted; }
    void PostNcDestroy() override { delete this; }
    void OnChar(UINT c, UINT, UINT) override {
        if (c == 'q') {
            SendMessage(WM_CLOSE);  // the object is gone on return
            return;
        }
        Default();
    }
    void OnKillFocus(CWnd*) override {
        Default();
        DestroyWindow();
    }
};
int CSelfDeletingEdit::deleted = 0;

}  // namespace

// A window may delete its object from inside one of its own handlers, from a
// key or from losing the focus; the dispatch that ran the handler touches
// the object no more.
TEST_F(DispatchTest, AWindowMayDeleteItselfWhileItHandlesAMessage) {
    CNoting top;
    top.CreateWnd(nullptr, 0, CRect(0, 0, 200, 100), "", WS_VISIBLE);
    CSelfDeletingEdit::deleted = 0;
    auto* edit = new CSelfDeletingEdit;
    ASSERT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &top, 5));
    edit->SetFocus();
    win::test::Type("ab");
    EXPECT_EQ(edit->GetWindowText(), "ab");
    win::test::Type("q");
    EXPECT_EQ(CSelfDeletingEdit::deleted, 1);
    EXPECT_EQ(top.GetDlgItem(5), nullptr);

    auto* second = new CSelfDeletingEdit;
    ASSERT_TRUE(second->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &top, 6));
    second->SetFocus();
    top.SetFocus();
    EXPECT_EQ(CSelfDeletingEdit::deleted, 2);
    EXPECT_EQ(top.GetDlgItem(6), nullptr);
}
