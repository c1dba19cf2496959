// Input state and input: focus, activation, capture, key state, caret and
// cursor, and the user's mouse and keys turned into queued messages.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "draw/Fonts.h"
#include "win/Input.h"
#include "win/InputChange.h"
#include "win/WindowState.h"

using namespace win::detail;

namespace {

// Set while SetFocus activates a window for a control inside it, so that the
// activation does not take the focus first.
HWND g_focusing = nullptr;

// Both edges of the clip are inclusive-exclusive, hence the -1: a clip from 0 to 100 lets x reach
// 99 at most. Without a clip the point passes through unchanged, even outside the screen.
CPoint Clamped(POINT p) {
    const auto& clip = St().cursorClip;
    if (!clip) return p;
    return CPoint(std::clamp(p.x, clip->left, clip->right - 1), std::clamp(p.y, clip->top, clip->bottom - 1));
}

// Reads the queue-side key state, the same table GetKeyState answers from, while MouseFlags and
// GetAsyncKeyState read g_async. The two can differ while key messages are still waiting.
bool Down(UINT vk) { return (St().keys[vk & 0xFF] & 0x80) != 0; }

// Stamps the message with the current time and cursor position, so callers that move the pointer
// must store cursorPos before they post. It only appends to the queue; no handler runs here.
void Post(HWND h, UINT message, WPARAM w, LPARAM l) {
    MSG m;
    m.hwnd = h;
    m.message = message;
    m.wParam = w;
    m.lParam = l;
    m.time = Now();
    m.pt = St().cursorPos;
    St().queue.push_back(m);
}

// Keeps the low 16 bits of each coordinate, so a negative one survives as its two's complement: -5
// becomes 0xFFFB. Whoever unpacks it must sign-extend each half.
LPARAM Packed(POINT p) { return MAKELPARAM(WORD(p.x), WORD(p.y)); }

// The keys held while posting (for the flags of the following messages).
BYTE g_async[256] = {};

// The modifier and button flags of a mouse message, as the keys are at the
// moment of the input (not as of the message being handled).
WPARAM MouseFlags() {
    const auto held = [](UINT vk) { return (g_async[vk] & 0x80) != 0; };
    WPARAM f = 0;
    if (held(VK_LBUTTON)) f |= MK_LBUTTON;
    if (held(VK_RBUTTON)) f |= MK_RBUTTON;
    if (held(VK_MBUTTON)) f |= MK_MBUTTON;
    if (held(VK_SHIFT)) f |= MK_SHIFT;
    if (held(VK_CONTROL)) f |= MK_CONTROL;
    return f;
}

}  // namespace

namespace win::detail {

// Releases all keys and buttons in g_async without posting any key-up message.
void ResetInputKeys() { std::fill(std::begin(g_async), std::end(g_async), BYTE{0}); }

void SendSetCursor(HWND target, int hit, UINT mouseMessage) {
    // A nonzero answer means the window chose a cursor itself; on zero the arrow is set. The hit
    // code goes through short so that negative codes keep their sign in the low word.
    if (!::SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                       MAKELPARAM(WORD(static_cast<short>(hit)), WORD(mouseMessage))))
        ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

// Stores the new focus before any message goes out, so a WM_KILLFOCUS handler that asks for the
// focus already sees the new window. Each send is guarded by Find, since either window may be gone
// by then. A null target only takes the focus away.
void MoveFocus(HWND to) {
    State& s = St();
    const HWND from = s.focus;
    if (from == to) return;
    s.focus = to;
    if (from && Find(from)) ::SendMessage(from, WM_KILLFOCUS, reinterpret_cast<WPARAM>(to), 0);
    if (s.focus != to) return;  // the handler moved it on
    if (to && Find(to)) ::SendMessage(to, WM_SETFOCUS, reinterpret_cast<WPARAM>(from), 0);
}

// Does nothing for the window that is already active or for an unknown handle; null just
// deactivates the current one. State and order are updated first and messages follow, so handlers
// see the finished change.
void Activate(HWND top) {
    State& s = St();
    if (s.active == top || (top && !Find(top))) return;
    const HWND old = s.active;
    s.active = top;
    if (top) {
        // Erase, then insert at the front: the activated window becomes the first of topLevels and
        // the others keep their relative order.
        auto& list = s.topLevels;
        list.erase(std::remove(list.begin(), list.end(), top), list.end());
        list.insert(list.begin(), top);
    }
    if (old && Find(old)) ::SendMessage(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(top));
    // The WA_INACTIVE handler of the old window may have destroyed the new one or activated
    // another, so both are checked again before the new window is told.
    if (top && Find(top) && s.active == top) {
        // A control that asked for the focus gets it itself; activation does not take it first.
        if (g_focusing && (g_focusing == top || ::IsChild(top, g_focusing))) return;
        ::SendMessage(top, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(old));
    }
}

}  // namespace win::detail

// --- focus, activation, capture ----------------------------------------------------------------

HWND SetFocus(HWND h) {
    // Returns the window that had the focus before, or null if there was none or the handle is
    // unknown. Focusing a control in another top-level window activates that window too; within
    // the active window only the focus moves.
    State& s = St();
    const HWND old = s.focus;
    if (h && !Find(h)) return nullptr;
    if (h == s.focus) return old;
    if (h) {
        const HWND top = TopLevelOf(h);
        if (s.active != top) {
            // Activate the window for the control without letting the
            // activation take the focus first; then tell it.
            const HWND before = s.active;
            // While g_focusing is set, Activate tells the old window but holds back WM_ACTIVATE
            // for the new one. It must be cleared right after, or later activations of this window
            // would stay silent.
            g_focusing = h;
            Activate(top);
            g_focusing = nullptr;
            // Handlers run by Activate may have destroyed the control, so it is looked up again.
            if (Find(h)) MoveFocus(h);
            // The message held back by Activate goes out now, with the control already focused. It
            // names the formerly active window, which was saved before Activate replaced it.
            if (Find(top) && s.active == top)
                ::SendMessage(top, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(before));
            return old;
        }
    }
    // Reached when the window is in the active top-level window or when h is null. Null drops the
    // focus and leaves the active window as it is.
    MoveFocus(h);
    return old;
}

// The stored focus is kept while the application is inactive and only hidden from callers, so
// ApplicationActive can hand it back later.
HWND GetFocus() { return St().appActive ? St().focus : nullptr; }
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }

HWND GetActiveWindow() { return St().appActive ? St().active : nullptr; }

// A child handle is resolved to its top-level window first. The return value comes from the stored
// state, so it can be non-null even while GetActiveWindow answers null.
HWND SetActiveWindow(HWND h) {
    const HWND old = St().active;
    Activate(TopLevelOf(h));
    return old;
}

CWnd* CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }

// Setting the same window again sends nothing. The new capture is stored before the old holder
// gets WM_CAPTURECHANGED, whose lParam names the new one.
HWND SetCapture(HWND h) {
    State& s = St();
    const HWND old = s.capture;
    if (old == h || (h && !Find(h))) return old;
    s.capture = h;
    if (old && Find(old)) ::SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(h));
    win::CurrentBackend().CaptureChanged(h);
    return old;
}

// Succeeds without any message when nothing holds the capture. The state is cleared first, so a
// WM_CAPTURECHANGED handler that calls this again returns at once.
BOOL ReleaseCapture() {
    State& s = St();
    const HWND old = s.capture;
    if (!old) return TRUE;
    s.capture = nullptr;
    if (Find(old)) ::SendMessage(old, WM_CAPTURECHANGED, 0, 0);
    win::CurrentBackend().CaptureChanged(nullptr);
    return TRUE;
}

HWND GetCapture() { return St().capture; }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }

// Bit 7 of the stored byte becomes the sign bit and bit 0 stays the toggle: 0x81 gives 0x8001, a
// negative short, for a key that is both down and toggled on.
short GetKeyState(int virtualKey) {
    const BYTE k = St().keys[virtualKey & 0xFF];
    return static_cast<short>(((k & 0x80) ? 0x8000 : 0) | (k & 1));
}

// Reports the key as of the latest input, even if its message has not been handled yet. Only the
// down bit is given; there is no toggle bit here.
short GetAsyncKeyState(int virtualKey) { return (g_async[virtualKey & 0xFF] & 0x80) ? static_cast<short>(0x8000) : 0; }

// --- caret ----------------------------------------------------------------------------------------

namespace {

// Invalidates the caret's rectangle in its top-level window. Callers that move, replace or destroy
// the caret must call it before the change, as it works from the stored position and size. It does
// not look at hideCount, so hiding also repaints the spot.
void RepaintCaret() {
    const Caret& c = St().caret;
    if (!c.owner) return;
    if (Window* w = Find(c.owner)) {
        const HWND top = TopLevelOf(c.owner);
        if (const Window* t = Find(top)) {
            const CPoint o = ClientOrigin(*w);
            const CRect s = ScreenRect(*t);
            CRect r(c.pos.x, c.pos.y, c.pos.x + std::max(1, c.width), c.pos.y + c.height);
            // Shifts from the owner's client area to the top-level window's own corner. With the
            // client origin at (110, 230), the window at (100, 200) and the caret at (5, 7), the
            // rectangle starts at (15, 37).
            r.OffsetRect(o.x - s.left, o.y - s.top);
            win::CurrentBackend().WindowInvalidated(top, r);
        }
    }
}

}  // namespace

// There is one caret for the whole state, so creating one replaces any other, whichever window
// owned it. The bitmap is ignored.
BOOL CreateCaret(HWND h, HBITMAP, int width, int height) {
    if (!Find(h)) return FALSE;
    RepaintCaret();
    Caret& c = St().caret;
    c = Caret{};
    c.owner = h;
    // Zero or negative sizes fall back to the width and height of a window border.
    c.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
    c.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
    return TRUE;
}

// The repaint has to come before the reset: once the owner is gone, RepaintCaret has nothing to
// work from.
BOOL DestroyCaret() {
    RepaintCaret();
    St().caret = Caret{};
    return TRUE;
}

// Undoes one HideCaret: after two hides, the second show brings hideCount back to 0. A null handle
// stands for whichever window owns the caret; another window's handle fails, as does a caret that
// is not hidden.
BOOL ShowCaret(HWND h) {
    Caret& c = St().caret;
    if (!c.owner || (h && h != c.owner) || c.hideCount == 0) return FALSE;
    --c.hideCount;
    RepaintCaret();
    return TRUE;
}

BOOL HideCaret(HWND h) {
    Caret& c = St().caret;
    if (!c.owner || (h && h != c.owner)) return FALSE;
    ++c.hideCount;
    RepaintCaret();
    return TRUE;
}

// Repaints twice, once to erase the caret at the old position and once to draw it at the new one.
BOOL SetCaretPos(int x, int y) {
    Caret& c = St().caret;
    if (!c.owner) return FALSE;
    RepaintCaret();
    c.pos = {x, y};
    RepaintCaret();
    return TRUE;
}

BOOL GetCaretPos(POINT* p) {
    if (!p) return FALSE;
    *p = St().caret.pos;
    return TRUE;
}

void CWnd::CreateSolidCaret(int width, int height) { ::CreateCaret(m_hWnd, nullptr, width, height); }
void CWnd::ShowCaret() { ::ShowCaret(m_hWnd); }
void CWnd::HideCaret() { ::HideCaret(m_hWnd); }
void CWnd::SetCaretPos(POINT point) { ::SetCaretPos(point.x, point.y); }

CPoint CWnd::GetCaretPos() {
    POINT p;
    ::GetCaretPos(&p);
    return p;
}

// --- cursor ----------------------------------------------------------------------------------------

HCURSOR LoadCursor(HINSTANCE, UINT_PTR id) { return reinterpret_cast<HCURSOR>(id); }
// The id itself serves as the handle, as in LoadCursor; no resource is read and the module is
// ignored. Loading the same id twice therefore gives equal handles.
HICON LoadIcon(HINSTANCE, UINT_PTR id) { return reinterpret_cast<HICON>(id); }

// The backend hears only of real changes, so windows may set the same cursor on every mouse move
// at no cost to it.
HCURSOR SetCursor(HCURSOR cursor) {
    const HCURSOR old = std::exchange(St().cursor, cursor);
    if (old != cursor) win::CurrentBackend().CursorChanged(cursor);
    return old;
}

HCURSOR GetCursor() { return St().cursor; }

BOOL GetCursorPos(POINT* p) {
    if (!p) return FALSE;
    *p = St().cursorPos;
    return TRUE;
}

// Changes only the stored position, within the clip; no mouse message is posted.
BOOL SetCursorPos(int x, int y) {
    St().cursorPos = Clamped(POINT{x, y});
    return TRUE;
}

// Null lifts the clip. The pointer is pulled inside a new clip at once instead of at the next
// move.
BOOL ClipCursor(const RECT* rect) {
    if (rect)
        St().cursorClip = *rect;
    else
        St().cursorClip.reset();
    St().cursorPos = Clamped(St().cursorPos);
    return TRUE;
}

// Without a clip, answers with the whole screen, starting at (0, 0).
BOOL GetClipCursor(RECT* rect) {
    if (!rect) return FALSE;
    *rect = St().cursorClip ? *St().cursorClip
                            : RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return TRUE;
}

// --- the user's input ---------------------------------------------------------------------------------

namespace win::input {

namespace {

// The US keyboard: the key of each printable character, and whether it needs Shift.
struct KeyChar {
    UINT vk;
    char plain, shifted;
};
// The order matters, since KeyOfCharacter takes the first match. Letters and the number pad's
// digits are missing because both are worked out by arithmetic. The number pad's operators serve
// only the way from key to character.
constexpr KeyChar kKeys[] = {
    {'0', '0', ')'},          {'1', '1', '!'},           {'2', '2', '@'},          {'3', '3', '#'},
    {'4', '4', '$'},          {'5', '5', '%'},           {'6', '6', '^'},          {'7', '7', '&'},
    {'8', '8', '*'},          {'9', '9', '('},           {VK_SPACE, ' ', ' '},     {VK_OEM_1, ';', ':'},
    {VK_OEM_PLUS, '=', '+'},  {VK_OEM_COMMA, ',', '<'},  {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'},
    {VK_OEM_2, '/', '?'},     {VK_OEM_3, '`', '~'},      {VK_OEM_4, '[', '{'},     {VK_OEM_5, '\\', '|'},
    {VK_OEM_6, ']', '}'},     {VK_OEM_7, '\'', '"'},     {VK_RETURN, '\r', '\r'},  {VK_TAB, '\t', '\t'},
    {VK_BACK, '\b', '\b'},    {VK_ESCAPE, '\x1b', '\x1b'}, {VK_MULTIPLY, '*', '*'}, {VK_ADD, '+', '+'},
    {VK_SUBTRACT, '-', '-'},  {VK_DIVIDE, '/', '/'},     {VK_DECIMAL, '.', '.'},
};

// Without a focus, keys go to the active window; null means the key has nowhere to go.
HWND KeyTarget() {
    const State& s = St();
    if (!s.appActive) return nullptr;
    return s.focus ? s.focus : s.active;
}

}  // namespace

// Works from the key state in St(), not g_async, so a character matches the modifiers of the
// message being handled. Control counts only without Alt: Ctrl+Alt gives the plain or shifted
// character.
char32_t CharacterOfKey(UINT vk) {
    const bool shift = Down(VK_SHIFT), control = Down(VK_CONTROL), alt = Down(VK_MENU);
    if (vk >= 'A' && vk <= 'Z') {
        if (control && !alt) return vk - 'A' + 1;  // Ctrl+A is 1
        // Shift and Caps Lock cancel each other: either one gives a capital, both together a small
        // letter.
        const bool upper = shift != ((St().keys[VK_CAPITAL] & 1) != 0);
        return upper ? vk : vk - 'A' + 'a';
    }
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return '0' + (vk - VK_NUMPAD0);
    // With Ctrl, the remaining keys give no character, except Enter, which gives a line feed
    // instead of a carriage return.
    if (control && !alt) return vk == VK_RETURN ? '\n' : 0;
    for (const KeyChar& k : kKeys)
        if (k.vk == vk) return static_cast<unsigned char>(shift ? k.shifted : k.plain);
    return 0;
}

// Each return uses the comma operator to fill both outputs and then yield true; on false they are
// left untouched. Caps Lock is not considered, so the answer holds for Caps Lock off.
bool KeyOfCharacter(char32_t c, UINT& vk, bool& shift) {
    if (c >= 'a' && c <= 'z') return vk = UINT(c - 'a' + 'A'), shift = false, true;
    if (c >= 'A' && c <= 'Z') return vk = UINT(c), shift = true, true;
    if (c == '\n') return vk = VK_RETURN, shift = false, true;
    for (const KeyChar& k : kKeys) {
        if (k.vk >= VK_MULTIPLY && k.vk <= VK_DIVIDE) continue;  // the main keys come first
        // The plain character is tried before the shifted one, so space and Tab, which are the
        // same in both columns, come back without Shift. '!' fails on plain '1' and then matches
        // as Shift+1.
        if (static_cast<unsigned char>(k.plain) == c) return vk = k.vk, shift = false, true;
        if (static_cast<unsigned char>(k.shifted) == c) return vk = k.vk, shift = true, true;
    }
    return false;
}

void MouseMove(POINT screen) {
    State& s = St();
    s.cursorPos = Clamped(screen);
    // The capturing window gets every move without a hit test, wherever the pointer is. Its client
    // coordinates may then be negative or beyond its size.
    if (s.capture) {
        CPoint p = s.cursorPos;
        ::ScreenToClient(s.capture, &p);
        Post(s.capture, WM_MOUSEMOVE, MouseFlags(), Packed(p));
        return;
    }
    const HWND target = WindowFromPoint(s.cursorPos);
    if (!target) return;
    // Sent rather than posted because the answer decides which message to queue. The hit test and
    // the non-client message carry screen coordinates, the client message client coordinates.
    const int hit = static_cast<int>(::SendMessage(target, WM_NCHITTEST, 0, Packed(s.cursorPos)));
    if (hit == HTCLIENT) {
        CPoint p = s.cursorPos;
        ::ScreenToClient(target, &p);
        Post(target, WM_MOUSEMOVE, MouseFlags(), Packed(p));
    } else {
        Post(target, WM_NCMOUSEMOVE, static_cast<WPARAM>(hit), Packed(s.cursorPos));
    }
}

// Finds the target, activates it on a press, records the button, then posts one message. The
// button must be recorded before MouseFlags is read, so the flags show the state after the event.
void MouseButton(POINT screen, int button, bool down) {
    static const UINT kDown[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    static const UINT kUp[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
    static const UINT kDouble[] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};
    static const UINT kNcDown[] = {WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN};
    static const UINT kNcUp[] = {WM_NCLBUTTONUP, WM_NCRBUTTONUP, WM_NCMBUTTONUP};
    static const UINT kVk[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
    // The button indexes the tables above, so other values are dropped here.
    if (button < 0 || button > 2) return;
    State& s = St();
    s.cursorPos = Clamped(screen);
    HWND target = s.capture;
    // Under capture this stays HTCLIENT: there is no hit test and no activation, and the holder
    // gets plain client messages.
    int hit = HTCLIENT;
    if (!target) {
        target = WindowFromPoint(s.cursorPos);
        if (!target) return;
        hit = static_cast<int>(::SendMessage(target, WM_NCHITTEST, 0, Packed(s.cursorPos)));
        if (down) {
            // A press activates the window's top-level window first.
            const HWND top = TopLevelOf(target);
            if (s.active != top && ::IsWindowEnabled(top)) Activate(top);
            // Activation sends messages, and a handler may have destroyed the target.
            if (!Find(target)) return;
        }
    }
    if (down)
        g_async[kVk[button]] |= 0x80;
    else
        g_async[kVk[button]] &= ~0x80;
    WPARAM flags = MouseFlags();
    // Shifts of 0, 1 and 4 give 1, 2 and 16, which are MK_LBUTTON, MK_RBUTTON and MK_MBUTTON. A
    // press includes its own button, a release leaves it out.
    if (down)
        flags |= WPARAM(1) << (button == 0 ? 0 : button == 1 ? 1 : 4);
    else
        flags &= ~(WPARAM(1) << (button == 0 ? 0 : button == 1 ? 1 : 4));
    const Window& w = Get(target);
    UINT message = down ? kDown[button] : kUp[button];
    if (down) {
        // A second press in the same place soon after the first is a double click
        // for windows whose class asks for them.
        ClickMemory& last = s.lastClick;
        const DWORD now = Now();
        // The metric is the full width of the area, so half of it is allowed on each side: a
        // metric of 4 accepts up to 2 pixels left or right.
        const bool near = std::abs(s.cursorPos.x - last.pt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                          std::abs(s.cursorPos.y - last.pt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
        // A press that completed a double click cannot begin another, so four quick presses count
        // as single, double, single, double.
        const bool isDouble = last.hwnd == target && last.button == kDown[button] && near && !last.wasDouble &&
                              now - last.time <= s.doubleClickTime;
        // The pair is remembered as a double click even if the class did not ask for the message,
        // so the count goes on the same way for every window.
        if (isDouble && (w.cls->style & CS_DBLCLKS)) message = kDouble[button];
        last = ClickMemory{target, kDown[button], now, s.cursorPos, isDouble};
    }
    if (hit == HTCLIENT) {
        CPoint p = s.cursorPos;
        ::ScreenToClient(target, &p);
        Post(target, message, flags, Packed(p));
    } else {
        UINT nc = down ? kNcDown[button] : kNcUp[button];
        if (message == WM_LBUTTONDBLCLK) nc = WM_NCLBUTTONDBLCLK;
        Post(target, nc, static_cast<WPARAM>(hit), Packed(s.cursorPos));
    }
}

// The wheel ignores the capture and goes to the window under the pointer, or to the key target if
// there is none. Coordinates stay in screen terms; the delta is signed in the high word, so -120
// travels as 0xFF88.
void MouseWheel(POINT screen, int delta) {
    State& s = St();
    s.cursorPos = Clamped(screen);
    HWND target = WindowFromPoint(s.cursorPos);
    if (!target) target = KeyTarget();
    if (!target) return;
    Post(target, WM_MOUSEWHEEL, MAKEWPARAM(WORD(MouseFlags()), WORD(static_cast<short>(delta))), Packed(s.cursorPos));
}

// Records the typed character and the key's state even when no window can take the message, so
// g_async stays in step with the keyboard.
void Key(UINT vk, bool down, char32_t typed) {
    // An entry of 0 means the key types nothing, while no entry leaves the choice to the US
    // layout. Hence the erase below: an entry from an earlier press must not outlive it.
    if (down && typed != kLayoutCharacter)
        St().typedByKey[vk & 0xFF] = typed;
    else if (down)
        St().typedByKey.erase(vk & 0xFF);
    const HWND target = KeyTarget();
    // Read before the update below; a press of a key that is already down is a repeat.
    const bool wasDown = (g_async[vk & 0xFF] & 0x80) != 0;
    if (down)
        g_async[vk & 0xFF] |= 0x80;
    else
        g_async[vk & 0xFF] &= ~0x80;
    if (!target) return;
    const bool alt = (g_async[VK_MENU] & 0x80) != 0;
    // Alt held, F10, or no focused window makes it a system key.
    const bool sys = alt || vk == VK_F10 || !St().focus;
    UINT message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    // When Alt itself is released, g_async already shows it up and alt is false, so the message is
    // set here by hand.
    if (vk == VK_MENU) message = down ? WM_SYSKEYDOWN : WM_SYSKEYUP;
    LPARAM flags = 0;
    if (!down) flags |= KF_UP;
    if (down && wasDown) flags |= KF_REPEAT;
    if (alt) flags |= KF_ALTDOWN;
    // The KF_ flags belong to the high word and the repeat count of 1 to the low one: a repeated
    // press without Alt gives 0x40000001.
    Post(target, message, vk, 1 | (flags << 16));
}

// Posts the character alone, with no key messages around it and no change to the key state.
void Character(char32_t c) {
    const HWND target = KeyTarget();
    if (!target) return;
    Post(target, c < 128 ? WM_CHAR : WM_IME_CHAR, c, 1);
}

}  // namespace win::input

// --- tests drive windows as a user would -----------------------------------------------------------

namespace win::test {

namespace {

// Goes through input::Key, so modifiers update g_async and later mouse messages carry them in
// their flags. Callers pair a press with a release, or the keys would stay down for what follows.
void Hold(UINT modifiers, bool down) {
    if (modifiers & MK_SHIFT) input::Key(VK_SHIFT, down);
    if (modifiers & MK_CONTROL) input::Key(VK_CONTROL, down);
    if (modifiers & kAlt) input::Key(VK_MENU, down);
}

CPoint ScreenOf(HWND h, POINT p) {
    CPoint s = p;
    ::ClientToScreen(h, &s);
    return s;
}

// Queues the whole gesture before any of it is handled. Mouse flags are fixed when posted, so
// releasing the modifiers before the pump does not change them. With two presses at one point, the
// second can count as a double click.
void Press(HWND h, POINT p, int button, UINT modifiers, int times) {
    if (!Find(h)) return;
    St().lastClick = ClickMemory{};  // a new click is never the second of an earlier one
    const CPoint s = ScreenOf(h, p);
    Hold(modifiers, true);
    input::MouseMove(s);
    for (int i = 0; i < times; ++i) {
        input::MouseButton(s, button, true);
        input::MouseButton(s, button, false);
    }
    Hold(modifiers, false);
    PumpMessages();
}

}  // namespace

void Click(HWND h, POINT p, UINT modifiers) { Press(h, p, 0, modifiers, 1); }
void RightClick(HWND h, POINT p, UINT modifiers) { Press(h, p, 1, modifiers, 1); }
void DoubleClick(HWND h, POINT p, UINT modifiers) { Press(h, p, 0, modifiers, 2); }

// Unlike Press, pumps between the stages, so the press handler can take the capture before the
// first move is routed. Both ends are turned into screen points at the start, so they stay put if
// the window moves during the drag.
void Drag(HWND h, POINT from, POINT to, UINT modifiers, int steps) {
    if (!Find(h)) return;
    St().lastClick = ClickMemory{};
    const CPoint a = ScreenOf(h, from), b = ScreenOf(h, to);
    Hold(modifiers, true);
    input::MouseMove(a);
    input::MouseButton(a, 0, true);
    PumpMessages();
    // At least one step, which also keeps the division below from dividing by zero.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing makes the last step land exactly on the end: from 0 to 10 in
        // 4 steps gives 2, 5, 7, 10.
        input::MouseMove(POINT{a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps});
        PumpMessages();
    }
    input::MouseButton(b, 0, false);
    Hold(modifiers, false);
    PumpMessages();
}

void MouseTo(HWND h, POINT p) {
    if (!Find(h)) return;
    input::MouseMove(ScreenOf(h, p));
    PumpMessages();
}

void Key(UINT vk, UINT modifiers) {
    Hold(modifiers, true);
    input::Key(vk, true);
    input::Key(vk, false);
    Hold(modifiers, false);
    PumpMessages();
}

void Type(std::string_view text) {
    for (char32_t c : draw::DecodeUtf8(text)) {
        UINT vk = 0;
        bool shift = false;
        // Characters below 128 that no key types also take the other branch and arrive as WM_CHAR.
        if (c < 128 && input::KeyOfCharacter(c, vk, shift)) {
            if (shift) input::Key(VK_SHIFT, true);
            input::Key(vk, true);
            input::Key(vk, false);
            if (shift) input::Key(VK_SHIFT, false);
        } else {
            input::Character(c);
        }
        // Each character lands where the focus is after the one before.
        PumpMessages();
    }
}

// Posts straight to the window, so it gets the wheel even when another covers its centre. The
// pointer does not move.
void Wheel(HWND h, int delta) {
    const Window* w = Find(h);
    if (!w) return;
    const CRect s = ScreenRect(*w);
    Post(h, WM_MOUSEWHEEL, MAKEWPARAM(WORD(MouseFlags()), WORD(static_cast<short>(delta))), Packed(s.CenterPoint()));
    PumpMessages();
}

// Routes by position as real input does: the window found under the point gets it, and the pointer
// moves there.
void Wheel(POINT screen, int delta) {
    input::MouseWheel(screen, delta);
    PumpMessages();
}

}  // namespace win::test

namespace win::input {

// The stored focus and active window survive while the user is away; only messages tell the
// windows. Leaving takes the focus first and then deactivates; coming back runs in the opposite
// order.
void ApplicationActive(bool active) {
    State& s = St();
    if (s.appActive == active) return;
    s.appActive = active;
    if (!active) {
        if (s.focus) ::SendMessage(s.focus, WM_KILLFOCUS, 0, 0);
        if (s.active) ::SendMessage(s.active, WM_ACTIVATE, WA_INACTIVE, 0);
    } else {
        if (s.active) ::SendMessage(s.active, WM_ACTIVATE, WA_ACTIVE, 0);
        // Checked after WM_ACTIVATE, whose handler may have moved the focus or destroyed the
        // window.
        if (s.focus && Find(s.focus)) ::SendMessage(s.focus, WM_SETFOCUS, 0, 0);
    }
}

void Activate(HWND topLevel) {
    const HWND top = TopLevelOf(topLevel);
    // A disabled window, such as one behind a modal dialog, is not activated. The call is
    // qualified because the plain name would find this function again.
    if (top && ::IsWindowEnabled(top)) win::detail::Activate(top);
}

// Only asks: the window receives the command through the queue and its own handling decides
// whether it closes.
void CloseRequested(HWND topLevel) {
    if (Find(topLevel)) ::PostMessage(topLevel, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void WindowPlaced(HWND topLevel, RECT screen) {
    const Window* w = Find(topLevel);
    // A rectangle the window already has changes nothing, so a placement reported back by the
    // screen ends here.
    if (!w || !IsTopLevel(*w) || w->rect == CRect(screen)) return;
    State& s = St();
    // The earlier value is put back instead of false, so a nested call made by a handler does not
    // end the outer placement too early.
    const bool was = s.placedByScreen;
    s.placedByScreen = true;
    ::SetWindowPos(topLevel, nullptr, screen.left, screen.top, screen.right - screen.left, screen.bottom - screen.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    s.placedByScreen = was;
}

}  // namespace win::input

namespace win::test {
void SetApplicationActive(bool active) { input::ApplicationActive(active); }
}  // namespace win::test

namespace win::input {

namespace {
// A function-local static is built on first use, so a listener can be set even during another
// file's static initialization.
InputChangeListener& inputChangeListener() {
    static InputChangeListener listener;
    return listener;
}
}  // namespace

// Replaces the former listener; an empty one turns the notices off.
void SetInputChangeListener(InputChangeListener listener) { inputChangeListener() = std::move(listener); }

void PersonChangedInput(HWND control) {
    // A copy: the listener may set another one while it runs.
    if (const InputChangeListener listener = inputChangeListener()) listener(control);
}

}  // namespace win::input
