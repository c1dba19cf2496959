// The spin button: its window procedure and CSpinButtonCtrl.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "win/CSpinButtonCtrl.h"
#include "win/ControlKit.h"

using namespace win::detail;

namespace {

// Keeps a number within a range and steps it with two arrows, sharing it through the text of
// another window, the buddy. SpinProc turns messages into changes of the per-window SpinData;
// clicks and kUpDownKey go through Step, which rereads the buddy, asks the parent, moves the
// position, rewrites the text and reports a scroll. With UDS_SETBUDDYINT the buddy's text counts
// as the newest value, so it is read before a step and before a position query is answered. Apart
// from Create, the CSpinButtonCtrl methods just pack their arguments into messages.
struct SpinData : ClassData {
    int lower = 100, upper = 0;  // Windows' default range runs from 100 down to 0
    // Kept between the two ends of the range: the code that sets it goes through Clamp or picks an
    // end itself.
    int pos = 0;
    // Not owned, and it may be destroyed before the spin, so uses of it as a window are preceded
    // by Find.
    HWND buddy = nullptr;
    int base = 10;
    int pressed = 0;  // 1 up arrow, -1 down arrow
};

SpinData& S(HWND h) { return DataOf<SpinData>(h); }
bool Horizontal(HWND h) { return (Get(h).style & UDS_HORZ) != 0; }

// The range may run backwards, as the default 100 to 0 does, while std::clamp needs its bounds in
// order; hence the min and max. With the default range 150 becomes 100 and -5 becomes 0.
int Clamp(const SpinData& d, int v) { return std::clamp(v, std::min(d.lower, d.upper), std::max(d.lower, d.upper)); }

// The position as the buddy shows it: thousands grouped with "." unless
// UDS_NOTHOUSANDS, hexadecimal in base 16.
std::string Format(HWND h, int v) {
    const SpinData& d = S(h);
    char buf[32];
    if (d.base == 16) {
        std::snprintf(buf, sizeof buf, "0x%X", static_cast<unsigned>(v));
        return buf;
    }
    // Widened to long long before abs, because the lowest int has no positive counterpart in int.
    std::string digits = std::to_string(std::abs(static_cast<long long>(v)));
    // Works from the right, so an insertion does not shift the places still to come: 1234567 gets
    // a dot at 4, then at 1, and reads 1.234.567. The sign is added afterwards and so does not
    // count as a digit.
    if (!(Get(h).style & UDS_NOTHOUSANDS))
        for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ".");
    return (v < 0 ? "-" : "") + digits;
}

// The reverse of Format: dots and blanks are dropped wherever they stand, so 1.234 reads as 1234.
// In base 16 strtol accepts the 0x prefix that Format writes. On failure out is left untouched.
bool Parse(HWND h, const std::string& text, int& out) {
    std::string t;
    for (char c : text)
        if (c != '.' && c != ' ') t += c;
    if (t.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(t.c_str(), &end, S(h).base == 16 ? 16 : 10);
    // A character left over after the number makes the whole text invalid, so 12a is refused
    // rather than read as 12.
    if (*end) return false;
    out = static_cast<int>(v);
    return true;
}

// Does nothing unless UDS_SETBUDDYINT is set and the buddy still exists, so callers need not check
// first.
void ShowInBuddy(HWND h) {
    const SpinData& d = S(h);
    if (!(Get(h).style & UDS_SETBUDDYINT) || !d.buddy || !Find(d.buddy)) return;
    const std::string text = Format(h, d.pos);
    ::SendMessage(d.buddy, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Reads the position back from the buddy's text; FALSE when it is no number.
bool ReadBuddy(HWND h) {
    SpinData& d = S(h);
    // With no buddy text to consult, the stored position stands and counts as valid.
    if (!(Get(h).style & UDS_SETBUDDYINT) || !d.buddy || !Find(d.buddy)) return true;
    int v = 0;
    // The position keeps its last good value when the text is no number; callers choose whether to
    // report that.
    if (!Parse(h, Get(d.buddy).text, v)) return false;
    // A typed number outside the range is pulled to the nearest end. The buddy's text is not
    // corrected here; that waits for the next ShowInBuddy.
    d.pos = Clamp(d, v);
    return true;
}

void SetBuddy(HWND h, HWND buddy) {
    SpinData& d = S(h);
    // The old buddy must lose its property first, or it would go on naming this spin after the two
    // are parted.
    if (d.buddy && Find(d.buddy)) ::RemoveProp(d.buddy, kUpDownBuddyProp);
    d.buddy = buddy;
    if (!buddy || !Find(buddy)) return;
    // The property holds the spin's handle, which lets code that has just the buddy find its spin.
    if (Get(h).style & UDS_ARROWKEYS) ::SetProp(buddy, kUpDownBuddyProp, reinterpret_cast<HANDLE>(h));
    if (Get(h).style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) {
        // The spin takes the buddy's edge, the buddy gives it room.
        Window& b = Get(buddy);
        Window& s = Get(h);
        // A spin created without a width takes that of a vertical scroll bar.
        const int width = s.rect.Width() > 0 ? s.rect.Width() : GetSystemMetrics(SM_CXVSCROLL);
        // Both rectangles are worked out on copies before either window moves. With
        // UDS_ALIGNRIGHT, a buddy from 10 to 110 and a width of 17, the spin gets 93 to 110 and
        // the buddy keeps 10 to 93.
        CRect br = b.rect;
        CRect sr;
        if (s.style & UDS_ALIGNRIGHT) {
            sr = CRect(br.right - width, br.top, br.right, br.bottom);
            br.right -= width;
        } else {
            sr = CRect(br.left, br.top, br.left + width, br.bottom);
            br.left += width;
        }
        ::MoveWindow(buddy, br.left, br.top, br.Width(), br.Height(), TRUE);
        ::MoveWindow(h, sr.left, sr.top, sr.Width(), sr.Height(), TRUE);
    }
    ShowInBuddy(h);
}

// Moves the position one step, 1 for up and -1 for down, unless the parent refuses. The parent
// hears of the change twice: beforehand through UDN_DELTAPOS, afterwards through a scroll message.
void Step(HWND h, int direction) {
    SpinData& d = S(h);
    // Picks up what the user typed since the last step. The result is ignored: after unreadable
    // text the step starts from the last good position.
    ReadBuddy(h);
    NMUPDOWN nm;
    nm.iPos = d.pos;
    // With the default range of 100 down to 0, up gives a delta of -1, so 5 becomes 4.
    nm.iDelta = d.lower <= d.upper ? direction : -direction;  // "up" runs toward the upper end
    if (NotifyParent(h, nm.hdr, UDN_DELTAPOS)) return;  // the parent refused
    // The parent's handler may have destroyed the spin, and d would then refer to freed data.
    if (!Find(h)) return;
    // Read back from nm, since the parent may have changed the delta while handling the
    // notification.
    int to = d.pos + nm.iDelta;
    const int lo = std::min(d.lower, d.upper), hi = std::max(d.lower, d.upper);
    if (to < lo || to > hi) {
        // Past an end, the step stops there or, with UDS_WRAP, goes to the opposite end: in 0 to
        // 10, a step up from 10 gives 11 and wraps to 0. A larger delta does not carry its excess
        // across.
        if (!(Get(h).style & UDS_WRAP)) to = Clamp(d, to);
        else to = to < lo ? hi : lo;
    }
    // At an end without wrapping nothing changes, so neither the buddy nor the parent is told.
    if (to == d.pos) return;
    d.pos = to;
    ShowInBuddy(h);
    const Window& w = Get(h);
    if (w.parent)
        ::SendMessage(w.parent, Horizontal(h) ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, WORD(d.pos)),
                      reinterpret_cast<LPARAM>(h));
}

void Paint(HWND h) {
    PaintWith(h, [h](CDC& dc, const CRect& client) {
        const SpinData& d = S(h);
        const bool enabled = ::IsWindowEnabled(h);
        CRect first = client, second = client;
        if (Horizontal(h)) {
            // The halves meet at the same point that the click test in SpinProc uses. At an odd
            // width of 17 the first gets 8 pixels and the second 9.
            first.right = second.left = client.left + client.Width() / 2;
        } else {
            first.bottom = second.top = client.top + client.Height() / 2;
        }
        const UINT off = enabled ? 0 : DFCS_INACTIVE;
        // The first half is up in a vertical spin but left, which counts down, in a horizontal
        // one; so the value of pressed it is compared with changes sign.
        dc.DrawFrameControl(&first, DFC_SCROLL,
                            (Horizontal(h) ? DFCS_SCROLLLEFT : DFCS_SCROLLUP) | off |
                                (d.pressed == (Horizontal(h) ? -1 : 1) ? DFCS_PUSHED : 0));
        dc.DrawFrameControl(&second, DFC_SCROLL,
                            (Horizontal(h) ? DFCS_SCROLLRIGHT : DFCS_SCROLLDOWN) | off |
                                (d.pressed == (Horizontal(h) ? 1 : -1) ? DFCS_PUSHED : 0));
    });
}

LRESULT SpinProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    SpinData& d = S(h);
    switch (message) {
        case WM_CREATE:
            // The buddy is the window just before the spin in Z order, so it has to be created
            // first.
            if (Get(h).style & UDS_AUTOBUDDY) SetBuddy(h, ::GetWindow(h, GW_HWNDPREV));
            return 0;
        case WM_DESTROY:
            if (d.buddy && Find(d.buddy)) ::RemoveProp(d.buddy, kUpDownBuddyProp);
            return 0;
        case UDM_SETRANGE:
            // The upper end travels in the low word and the lower end in the high word. The casts
            // to short restore the sign: 0xFFFF is -1, not 65535.
            d.upper = static_cast<short>(LOWORD(lParam));
            d.lower = static_cast<short>(HIWORD(lParam));
            d.pos = Clamp(d, d.pos);
            return 0;
        case UDM_GETRANGE: return MAKELONG(WORD(d.upper), WORD(d.lower));
        case UDM_SETRANGE32:
            d.lower = static_cast<int>(wParam);
            d.upper = static_cast<int>(lParam);
            d.pos = Clamp(d, d.pos);
            return 0;
        case UDM_GETRANGE32:
            // Either pointer may be null when the caller wants just one end.
            if (wParam) *reinterpret_cast<int*>(wParam) = d.lower;
            if (lParam) *reinterpret_cast<int*>(lParam) = d.upper;
            return 0;
        case UDM_SETPOS:
        case UDM_SETPOS32: {
            const int old = d.pos;
            d.pos = Clamp(d, message == UDM_SETPOS ? static_cast<short>(LOWORD(lParam)) : static_cast<int>(lParam));
            ShowInBuddy(h);
            return old;
        }
        case UDM_GETPOS: {
            const bool ok = ReadBuddy(h);
            // The high word is an error flag: position 5 with unreadable buddy text comes back as
            // 0x10005.
            return MAKELONG(WORD(d.pos), WORD(ok ? 0 : 1));
        }
        case UDM_GETPOS32: {
            const bool ok = ReadBuddy(h);
            if (lParam) *reinterpret_cast<BOOL*>(lParam) = ok ? FALSE : TRUE;
            return d.pos;
        }
        case UDM_SETBUDDY: {
            const HWND old = d.buddy;
            SetBuddy(h, reinterpret_cast<HWND>(wParam));
            return reinterpret_cast<LRESULT>(old);
        }
        case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(d.buddy);
        case UDM_SETBASE: {
            // Other bases are refused with 0, which cannot be mistaken for an old base.
            if (wParam != 10 && wParam != 16) return 0;
            const int old = d.base;
            d.base = static_cast<int>(wParam);
            ShowInBuddy(h);
            return old;
        }
        case UDM_GETBASE: return d.base;
        case UDM_SETACCEL:
        case UDM_GETACCEL: return 0;
        case kUpDownKey: Step(h, wParam == VK_UP ? 1 : -1); return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            // Focus goes to the buddy so that the user can type there right after using the
            // arrows.
            if (d.buddy && Find(d.buddy)) ::SetFocus(d.buddy);
            CRect c;
            ::GetClientRect(h, &c);
            const CPoint p(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            const bool first = Horizontal(h) ? p.x < c.Width() / 2 : p.y < c.Height() / 2;
            const int direction = Horizontal(h) ? (first ? -1 : 1) : (first ? 1 : -1);
            // Set, with the repaint requested, before Step, whose messages may run handlers in the
            // parent. The capture makes the release arrive here even when the mouse has left the
            // spin.
            d.pressed = direction;
            ::SetCapture(h);
            ::InvalidateRect(h, nullptr, TRUE);
            Step(h, direction);
            return 0;
        }
        case WM_LBUTTONUP:
            // A release without the capture belongs to a press that began elsewhere or was
            // cancelled, so no SB_ENDSCROLL is sent for it.
            if (::GetCapture() == h) {
                ::ReleaseCapture();
                d.pressed = 0;
                ::InvalidateRect(h, nullptr, TRUE);
                const Window& w = Get(h);
                if (w.parent)
                    ::SendMessage(w.parent, Horizontal(h) ? WM_HSCROLL : WM_VSCROLL,
                                  MAKEWPARAM(SB_ENDSCROLL, WORD(d.pos)), reinterpret_cast<LPARAM>(h));
            }
            return 0;
        case WM_CAPTURECHANGED:
            // Also covers capture taken away by another window, where no button release follows
            // and the arrow would stay drawn as pressed.
            d.pressed = 0;
            ::InvalidateRect(h, nullptr, TRUE);
            return 0;
        case WM_GETDLGCODE: return 0;
        case WM_ENABLE: ::InvalidateRect(h, nullptr, TRUE); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: Paint(h); return 0;
        default: return ::DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace

namespace win::detail {
void RegisterUpDownClass() {
    WindowClass c;
    c.name = UPDOWN_CLASS;
    c.proc = &SpinProc;
    c.cursor = LoadCursor(nullptr, IDC_ARROW);
    c.makeObject = [] { return new CSpinButtonCtrl; };
    RegisterControlClass(std::move(c));
}
}  // namespace win::detail

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(UPDOWN_CLASS, "", style, rect, parent, id);
}
void CSpinButtonCtrl::SetRange(short lower, short upper) {
    ::SendMessage(m_hWnd, UDM_SETRANGE, 0, MAKELPARAM(WORD(upper), WORD(lower)));
}
void CSpinButtonCtrl::SetRange32(int lower, int upper) {
    ::SendMessage(m_hWnd, UDM_SETRANGE32, static_cast<WPARAM>(lower), upper);
}
void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
    ::SendMessage(m_hWnd, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}
DWORD CSpinButtonCtrl::GetRange() const { return static_cast<DWORD>(::SendMessage(m_hWnd, UDM_GETRANGE, 0, 0)); }
// Carries 16 bits: 70000 would arrive as 4464. SetPos32 takes the full int.
int CSpinButtonCtrl::SetPos(int pos) {
    return static_cast<int>(::SendMessage(m_hWnd, UDM_SETPOS, 0, MAKELPARAM(WORD(pos), 0)));
}
// Returns the packed answer whole, error flag included; GetPos32 keeps the error apart from the
// position.
int CSpinButtonCtrl::GetPos() const { return static_cast<int>(::SendMessage(m_hWnd, UDM_GETPOS, 0, 0)); }
int CSpinButtonCtrl::SetPos32(int pos) { return static_cast<int>(::SendMessage(m_hWnd, UDM_SETPOS32, 0, pos)); }
int CSpinButtonCtrl::GetPos32(BOOL* error) const {
    return static_cast<int>(::SendMessage(m_hWnd, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(error)));
}
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    return FromHandle(reinterpret_cast<HWND>(
        ::SendMessage(m_hWnd, UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy ? buddy->m_hWnd : nullptr), 0)));
}
CWnd* CSpinButtonCtrl::GetBuddy() const {
    return FromHandle(reinterpret_cast<HWND>(::SendMessage(m_hWnd, UDM_GETBUDDY, 0, 0)));
}
int CSpinButtonCtrl::SetBase(int base) { return static_cast<int>(::SendMessage(m_hWnd, UDM_SETBASE, base, 0)); }
UINT CSpinButtonCtrl::GetBase() const { return static_cast<UINT>(::SendMessage(m_hWnd, UDM_GETBASE, 0, 0)); }
