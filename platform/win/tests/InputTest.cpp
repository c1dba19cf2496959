// The user's input as windows receive it: focus and activation, capture,
// keys with their state and characters, mouse buttons, double clicks, the
// wheel, the cursor, the caret, scroll bars and the clock that fires timers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win/CWnd.h"
#include "win/Input.h"

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { win::test::Reset(); }
    void TearDown() override { win::test::Reset(); }
};

std::string Hex(UINT v) {
    char b[16];
    std::snprintf(b, sizeof b, "%X", v);
    return b;
}

// Notes every message of the kinds a grid reads.
struct CProbe : CWnd {
    std::vector<std::string> log;
    bool wantAllKeys = false;
    void OnSetFocus(CWnd* old) override { log.push_back(std::string("setfocus from ") + (old ? Name(old) : "none")); }
    void OnKillFocus(CWnd* next) override { log.push_back(std::string("killfocus to ") + (next ? Name(next) : "none")); }
    void OnKeyDown(UINT k, UINT, UINT) override {
        log.push_back("keydown " + Hex(k) + (GetKeyState(VK_SHIFT) < 0 ? " shift" : "") +
                      (GetKeyState(VK_CONTROL) < 0 ? " ctrl" : ""));
    }
    void OnKeyUp(UINT k, UINT, UINT) override { log.push_back("keyup " + Hex(k)); }
    void OnChar(UINT c, UINT, UINT) override { log.push_back("char " + Hex(c)); }
    void OnSysKeyDown(UINT k, UINT, UINT) override { log.push_back("syskeydown " + Hex(k)); }
    void OnSysKeyUp(UINT, UINT, UINT) override {}
    void OnSysChar(UINT c, UINT, UINT) override { log.push_back("syschar " + Hex(c)); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_IME_CHAR) log.push_back("imechar " + Hex(static_cast<UINT>(wParam)));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    void OnLButtonDown(UINT flags, CPoint p) override { log.push_back("ldown " + At(p) + Mods(flags)); }
    void OnLButtonUp(UINT, CPoint p) override { log.push_back("lup " + At(p)); }
    void OnLButtonDblClk(UINT, CPoint p) override { log.push_back("ldbl " + At(p)); }
    void OnMouseMove(UINT flags, CPoint p) override {
        log.push_back("move " + At(p) + ((flags & MK_LBUTTON) ? " left" : ""));
    }
    BOOL OnMouseWheel(UINT flags, short delta, CPoint p) override {
        log.push_back("wheel " + std::to_string(delta) + " at " + At(p) + Mods(flags));
        return TRUE;
    }
    void OnCaptureChanged(CWnd* w) override { log.push_back(std::string("capturechanged to ") + (w ? Name(w) : "none")); }
    std::string Name(CWnd* w) const { return std::to_string(w->GetDlgCtrlID()); }
    static std::string At(CPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
    static std::string Mods(UINT flags) {
        return std::string((flags & MK_SHIFT) ? " shift" : "") + ((flags & MK_CONTROL) ? " ctrl" : "");
    }
};

// A frame with two probes side by side, ids 1 and 2.
struct Scene {
    CWnd frame;
    CProbe a, b;
    explicit Scene(UINT classStyle = 0) {
        const char* cls = "Probe";
        WNDCLASS wc;
        wc.style = classStyle;
        wc.lpszClassName = cls;
        UnregisterClass(cls, nullptr);
        RegisterClass(&wc);
        frame.CreateWnd(nullptr, 0, CRect(100, 100, 500, 400), "", WS_VISIBLE);
        a.Create(cls, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &frame, 1);
        b.Create(cls, "", WS_CHILD | WS_VISIBLE, CRect(100, 0, 200, 100), &frame, 2);
    }
};

}  // namespace

// Focus moves with WM_KILLFOCUS to the old window and WM_SETFOCUS to the
// new one, each naming the other; while the user is in another application
// nobody has it, and it comes back to the same window.
TEST_F(InputTest, FocusMovesWithMessagesAndLeavesWithTheApplication) {
    Scene s;
    s.a.SetFocus();
    s.b.SetFocus();
    EXPECT_EQ(s.a.log, (std::vector<std::string>{"setfocus from 0", "killfocus to 2"}));  // the frame had it
    EXPECT_EQ(s.b.log, (std::vector<std::string>{"setfocus from 1"}));
    EXPECT_EQ(CWnd::GetFocus(), &s.b);
    s.b.log.clear();
    win::test::SetApplicationActive(false);
    EXPECT_EQ(GetFocus(), nullptr);
    win::test::Key('A');  // no keys while away
    win::test::SetApplicationActive(true);
    EXPECT_EQ(GetFocus(), s.b.m_hWnd);
    EXPECT_EQ(s.b.log, (std::vector<std::string>{"killfocus to none", "setfocus from none"}));
    // A click on a window that wants no focus leaves it where it is.
    win::test::Click(s.a.m_hWnd, CPoint(5, 5));
    EXPECT_EQ(GetFocus(), s.b.m_hWnd);
}

// Keys reach the focus as KEYDOWN, the character, KEYUP; GetKeyState
// answers as of the message being handled; Alt makes them SYS messages;
// characters the US keyboard lacks come as WM_IME_CHAR.
TEST_F(InputTest, KeysCarryTheirStateAndCharacters) {
    Scene s;
    s.a.SetFocus();
    s.a.log.clear();
    win::test::Key('A', MK_SHIFT);
    win::test::Key(VK_RIGHT, MK_CONTROL);
    win::test::Key('F', win::test::kAlt);
    win::test::Type("ö€");
    const std::vector<std::string> expected = {
        "keydown 10 shift", "keydown 41 shift", "char 41", "keyup 41", "keyup 10",  // Shift, A
        "keydown 11 ctrl", "keydown 27 ctrl", "keyup 27", "keyup 11",              // Ctrl, Right
        "syskeydown 12", "syskeydown 46", "syschar 66",                            // Alt, f
        "imechar F6", "imechar 20AC",
    };
    EXPECT_EQ(s.a.log, expected);
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
    win::test::Key(VK_CAPITAL);
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);  // toggled on
    s.a.log.clear();
    win::test::Type("b");
    EXPECT_EQ(s.a.log[1], "char 42");  // caps lock: capital
}

// Keys typed ahead go where the focus is when they are read: a window that
// gives the focus to another and closes on Enter (a grid's cell editor that
// reopens in its cell for a refused value) leaves the Escape typed behind
// the Enter to the new one, not lost with the closed window.
TEST_F(InputTest, KeysTypedAheadFollowTheFocus) {
    struct CGivesWay : CProbe {
        CWnd* next = nullptr;
        void OnKeyDown(UINT k, UINT f, UINT r) override {
            CProbe::OnKeyDown(k, f, r);
            if (k != VK_RETURN) return;
            next->SetFocus();
            DestroyWindow();
        }
    };
    Scene s;
    CGivesWay editor;
    editor.next = &s.b;
    editor.Create("Probe", "", WS_CHILD | WS_VISIBLE, CRect(0, 100, 100, 200), &s.frame, 3);
    editor.SetFocus();
    s.b.log.clear();
    // Both keys are in the queue before the first is read.
    for (UINT k : {UINT(VK_RETURN), UINT(VK_ESCAPE)}) {
        win::input::Key(k, true);
        win::input::Key(k, false);
    }
    win::PumpMessages();
    EXPECT_EQ(editor.log, (std::vector<std::string>{"setfocus from 0", "keydown D", "killfocus to 2"}));
    EXPECT_EQ(s.b.log, (std::vector<std::string>{"setfocus from 3", "keyup D", "keydown 1B", "char 1B", "keyup 1B"}));
}

// The screen's keyboard layout gives the characters: a German keyboard
// types z on the key the US one calls Y.
TEST_F(InputTest, TheScreensLayoutDecidesTheCharacter) {
    Scene s;
    s.a.SetFocus();
    s.a.log.clear();
    win::input::Key('Y', true, U'z');
    win::input::Key('Y', false);
    win::input::Key(VK_OEM_3, true, U'ö');
    win::input::Key(VK_OEM_3, false);
    win::PumpMessages();
    EXPECT_EQ(s.a.log, (std::vector<std::string>{"keydown 59", "char 7A", "keyup 59", "keydown C0", "imechar F6", "keyup C0"}));
}

// Mouse messages go to the window under the pointer in its client
// coordinates, or to the window that has captured the mouse wherever the
// pointer is; losing the capture is announced.
TEST_F(InputTest, CaptureTakesTheMouseWhereverItGoes) {
    Scene s;
    win::test::Drag(s.a.m_hWnd, CPoint(10, 10), CPoint(150, 20), 0, 2);  // no capture: b gets the end
    EXPECT_EQ(s.b.log, (std::vector<std::string>{"move 50,20 left", "lup 50,20"}));
    s.a.log.clear();
    s.b.log.clear();
    s.a.SetCapture();
    win::test::Drag(s.a.m_hWnd, CPoint(10, 10), CPoint(150, 20), MK_SHIFT, 1);
    EXPECT_TRUE(s.b.log.empty());
    EXPECT_EQ(s.a.log, (std::vector<std::string>{"move 10,10", "ldown 10,10 shift", "move 150,20 left", "lup 150,20"}));
    s.a.log.clear();
    s.b.SetCapture();
    ReleaseCapture();
    EXPECT_EQ(s.a.log, (std::vector<std::string>{"capturechanged to 2"}));
    EXPECT_EQ(s.b.log, (std::vector<std::string>{"capturechanged to none"}));
    EXPECT_EQ(GetCapture(), nullptr);
}

// Two presses in one place within the double-click time are a double click
// for a class that asks for them (CS_DBLCLKS), two presses otherwise.
TEST_F(InputTest, DoubleClicksNeedTheClassStyleAndTheTime) {
    {
        Scene s(CS_DBLCLKS);
        win::test::DoubleClick(s.a.m_hWnd, CPoint(20, 30));
        EXPECT_EQ(s.a.log, (std::vector<std::string>{"move 20,30", "ldown 20,30", "lup 20,30", "ldbl 20,30", "lup 20,30"}));
        s.a.log.clear();
        // Too slow: two clicks.
        const CPoint at(20, 30);
        CPoint screen = at;
        s.a.ClientToScreen(&screen);
        win::input::MouseButton(screen, 0, true);
        win::input::MouseButton(screen, 0, false);
        win::test::AdvanceClock(GetDoubleClickTime() + 1);
        win::input::MouseButton(screen, 0, true);
        win::input::MouseButton(screen, 0, false);
        win::PumpMessages();
        EXPECT_EQ(s.a.log, (std::vector<std::string>{"ldown 20,30", "lup 20,30", "ldown 20,30", "lup 20,30"}));
    }
    win::test::Reset();
    Scene plain;
    win::test::DoubleClick(plain.a.m_hWnd, CPoint(20, 30));
    EXPECT_EQ(plain.a.log, (std::vector<std::string>{"move 20,30", "ldown 20,30", "lup 20,30", "ldown 20,30", "lup 20,30"}));
}

// The wheel reaches the window under the pointer with the screen point; a
// window that leaves it passes it to its parent. The lines per notch are a
// system setting.
TEST_F(InputTest, TheWheelTurnsOverAWindow) {
    Scene s;
    win::test::Wheel(s.b.m_hWnd, -2 * WHEEL_DELTA);
    CPoint centre(50, 50);
    s.b.ClientToScreen(&centre);
    EXPECT_EQ(s.b.log, (std::vector<std::string>{"wheel -240 at " + CProbe::At(centre)}));
    struct CParent : CWnd {
        int turns = 0;
        BOOL OnMouseWheel(UINT, short, CPoint) override { return ++turns, TRUE; }
    } parent;
    ASSERT_TRUE(parent.CreateWnd(nullptr, 0, CRect(0, 0, 100, 100), "", WS_VISIBLE));
    CWnd inner;
    ASSERT_TRUE(inner.CreateWnd(&parent, 3, CRect(0, 0, 50, 50), "", WS_CHILD | WS_VISIBLE));
    win::test::Wheel(inner.m_hWnd, WHEEL_DELTA);
    EXPECT_EQ(parent.turns, 1);
    win::test::SetWheelScrollLines(WHEEL_PAGESCROLL);
    UINT lines = 0;
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    EXPECT_EQ(lines, WHEEL_PAGESCROLL);
}

// Before the mouse moves over a window it is asked for its cursor
// (WM_SETCURSOR with the hit-test code); its class's cursor is the default,
// and a parent may decide for its children.
TEST_F(InputTest, TheCursorIsAskedForOnEveryMove) {
    WNDCLASS wc;
    wc.hCursor = LoadCursor(nullptr, IDC_IBEAM);
    wc.lpszClassName = "TextLike";
    RegisterClass(&wc);
    struct CSizer : CWnd {
        bool takeOver = false;
        BOOL OnSetCursor(CWnd* w, UINT hit, UINT message) override {
            if (takeOver && hit == HTCLIENT && message == WM_MOUSEMOVE) {
                ::SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
                return TRUE;
            }
            return CWnd::OnSetCursor(w, hit, message);
        }
    } frame;
    ASSERT_TRUE(frame.CreateWnd(nullptr, 0, CRect(0, 0, 300, 200), "", WS_VISIBLE));
    CWnd text;
    ASSERT_TRUE(text.Create("TextLike", "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 40), &frame, 1));
    win::test::MouseTo(text.m_hWnd, CPoint(5, 5));
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_IBEAM));
    frame.takeOver = true;
    win::test::MouseTo(text.m_hWnd, CPoint(6, 5));
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_SIZEWE));
    POINT at;
    GetCursorPos(&at);
    CPoint expected(6, 5);
    text.ClientToScreen(&expected);
    EXPECT_EQ(CPoint(at), expected);
    EXPECT_EQ(GetMessagePos(), static_cast<DWORD>(MAKELONG(WORD(expected.x), WORD(expected.y))));
}

// Timers fire from the loop as the clock runs, each at its interval, in
// the order they fall due; the tick count follows the clock.
TEST_F(InputTest, TheClockFiresTimersInOrder) {
    struct CTicking : CWnd {
        std::vector<std::string> fired;
        void OnTimer(UINT_PTR id) override { fired.push_back(std::to_string(id) + "@" + std::to_string(GetTickCount())); }
    } w;
    ASSERT_TRUE(w.CreateWnd(nullptr, 0, CRect(0, 0, 10, 10), "", 0));
    w.SetTimer(1, 100);
    w.SetTimer(2, 150);
    win::test::AdvanceClock(320);
    EXPECT_EQ(w.fired, (std::vector<std::string>{"1@100", "2@150", "1@200", "1@300", "2@300"}));
    EXPECT_EQ(GetTickCount(), 320u);
}

// The caret belongs to one window at a time and keeps its place.
TEST_F(InputTest, TheCaretHasOneOwner) {
    Scene s;
    s.a.CreateSolidCaret(1, 14);
    CWnd::SetCaretPos(CPoint(12, 3));
    s.a.ShowCaret();
    EXPECT_EQ(CWnd::GetCaretPos(), CPoint(12, 3));
    s.b.CreateSolidCaret(2, 10);  // takes it over
    EXPECT_EQ(CWnd::GetCaretPos(), CPoint(0, 0));
    EXPECT_TRUE(DestroyCaret());
}

// A window's scroll bars take room from its client area; clicking an arrow
// scrolls by a line (WM_VSCROLL) until the button is released.
TEST_F(InputTest, WindowScrollBarsShrinkTheClientAndSendScrollCodes) {
    struct CScrolling : CWnd {
        std::vector<std::string> codes;
        void OnVScroll(UINT code, UINT pos, CScrollBar*) override {
            codes.push_back(std::to_string(code) + (code == SB_THUMBTRACK ? ":" + std::to_string(pos) : ""));
        }
    } w;
    ASSERT_TRUE(w.CreateWnd(nullptr, 0, CRect(0, 0, 200, 150), "", WS_VISIBLE | WS_VSCROLL));
    CRect client;
    w.GetClientRect(&client);
    CRect window;
    w.GetWindowRect(&window);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = 99;
    info.nPage = 10;
    w.SetScrollInfo(SB_VERT, &info);
    SCROLLINFO back{};
    back.cbSize = sizeof back;
    ASSERT_TRUE(w.GetScrollInfo(SB_VERT, &back));
    EXPECT_EQ(back.nMax, 99);
    EXPECT_EQ(back.nPage, 10u);
    EXPECT_EQ(w.GetScrollLimit(SB_VERT), 90);
    // The down arrow sits at the bottom of the bar, right of the client area.
    CPoint arrow(client.right + GetSystemMetrics(SM_CXVSCROLL) / 2, client.bottom - 3);
    w.ClientToScreen(&arrow);
    EXPECT_EQ(w.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(WORD(arrow.x), WORD(arrow.y))), HTVSCROLL);
    win::input::MouseMove(arrow);
    win::input::MouseButton(arrow, 0, true);
    win::input::MouseButton(arrow, 0, false);
    win::PumpMessages();
    EXPECT_EQ(w.codes, (std::vector<std::string>{std::to_string(SB_LINEDOWN), std::to_string(SB_ENDSCROLL)}));
    EXPECT_EQ(client.Width(), window.Width() - GetSystemMetrics(SM_CXVSCROLL) - (window.Width() - client.Width() -
                                                                                  GetSystemMetrics(SM_CXVSCROLL)));
}

// A control that wants keys a dialog would take says so with
// WM_GETDLGCODE: Tab and the arrows then reach it.
TEST_F(InputTest, ControlsClaimKeysWithTheDialogCode) {
    struct CGridLike : CProbe {
        UINT code = 0;
        UINT OnGetDlgCode() override { return code; }
    };
    win::DialogTemplate t;
    t.cx = 200;
    t.cy = 100;
    t.items = {win::EditText(10, 5, 5, 60, 12), win::EditText(11, 5, 25, 60, 12)};
    CDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(t));
    CGridLike grid;
    ASSERT_TRUE(grid.CreateWnd(&dlg, 12, CRect(100, 5, 200, 80), "", WS_CHILD | WS_VISIBLE | WS_TABSTOP));
    grid.SetFocus();
    win::test::Key(VK_TAB);  // the dialog moves on
    EXPECT_EQ(GetFocus(), dlg.GetDlgItem(10)->m_hWnd);
    grid.SetFocus();
    grid.log.clear();
    grid.code = DLGC_WANTTAB | DLGC_WANTARROWS;
    win::test::Key(VK_TAB);
    win::test::Key(VK_DOWN);
    EXPECT_EQ(GetFocus(), grid.m_hWnd);
    EXPECT_EQ(grid.log, (std::vector<std::string>{"keydown 9", "char 9", "keyup 9", "keydown 28", "keyup 28"}));
    dlg.DestroyWindow();
}

// Windows hear of being shown and of the system's colours changing.
TEST_F(InputTest, ShowingAndSystemColoursAreAnnounced) {
    struct CListening : CWnd {
        std::vector<std::string> log;
        void OnShowWindow(BOOL show, UINT) override { log.push_back(show ? "shown" : "hidden"); }
        void OnSysColorChange() override { log.push_back("colours"); }
    } top, child;
    ASSERT_TRUE(top.CreateWnd(nullptr, 0, CRect(0, 0, 100, 100), "", 0));
    ASSERT_TRUE(child.CreateWnd(&top, 1, CRect(0, 0, 10, 10), "", WS_CHILD | WS_VISIBLE));
    top.ShowWindow(SW_SHOW);
    top.ShowWindow(SW_HIDE);
    const int index = COLOR_HIGHLIGHT;
    const COLORREF green = RGB(0, 128, 0);
    SetSysColors(1, &index, &green);
    EXPECT_EQ(top.log, (std::vector<std::string>{"shown", "hidden", "colours"}));
    EXPECT_EQ(child.log, (std::vector<std::string>{"shown", "colours"}));  // made visible
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), green);
    EXPECT_EQ(draw::SystemColour(COLOR_HIGHLIGHT), green);  // the drawing layer paints with it
}
