// Scroll bars: a window's own (part of its frame, they shrink its client
// area) and the scroll-bar control; their ranges, pages and positions, how
// they look, and the mouse on their arrows, tracks and thumbs.
#include <algorithm>

#include "win/CScrollBar.h"
#include "win/ControlKit.h"

using namespace win::detail;

namespace {

// Lays out, draws and drives both kinds of scroll bar from the same kind of state: a window keeps
// that of its own bars, a control has it in its class data, and ScrollBarOf finds either. Drawing
// and the mouse both take the parts from Layout, so a press meets what is shown. Track only
// reports the user's action to the target and leaves pos alone; the receiver has to set the new
// position. SetScrollInfo brings page and position into range and shows or hides a window's bar.
struct BarData : ClassData {
    ScrollBarState state;
};

// The parts of a scroll bar laid out in its rectangle.
struct Parts {
    // first is the top or left arrow, second the bottom or right one. thumb is set only when
    // active is true.
    CRect first, second, track, thumb;
    bool active = false;  // there is a thumb to move
};

Parts Layout(const CRect& bar, bool vertical, const ScrollBarState& s) {
    Parts p;
    const int length = vertical ? bar.Height() : bar.Width();
    // On a short bar the arrows share the length: with a length of 20 and an arrow metric of 17
    // each gets 10, and no track is left.
    const int arrow = std::min(vertical ? GetSystemMetrics(SM_CYVSCROLL) : GetSystemMetrics(SM_CXHSCROLL), length / 2);
    if (vertical) {
        p.first = CRect(bar.left, bar.top, bar.right, bar.top + arrow);
        p.second = CRect(bar.left, bar.bottom - arrow, bar.right, bar.bottom);
        p.track = CRect(bar.left, p.first.bottom, bar.right, p.second.top);
    } else {
        p.first = CRect(bar.left, bar.top, bar.left + arrow, bar.bottom);
        p.second = CRect(bar.right - arrow, bar.top, bar.right, bar.bottom);
        p.track = CRect(p.first.right, bar.top, p.second.left, bar.bottom);
    }
    // Both ends count: 0 to 99 is a range of 100.
    const int range = s.max - s.min + 1;
    const int trackLength = vertical ? p.track.Height() : p.track.Width();
    // No thumb when the bar is disabled, when a page covers the whole range, or when the track is
    // shorter than the smallest thumb. The last test also keeps the bounds of the clamp below in
    // order.
    if (s.disabled || range <= 1 || (s.page > 0 && static_cast<int>(s.page) >= range) || trackLength < 8) return p;
    // The thumb is to the track as the page is to the range: a track of 100, a range of 100 and a
    // page of 25 give 25. Without a page it has the system's fixed size. The product is taken in
    // long long so that large ranges do not overflow.
    int thumb = s.page ? static_cast<int>(static_cast<long long>(trackLength) * s.page / range)
                       : (vertical ? GetSystemMetrics(SM_CYVTHUMB) : GetSystemMetrics(SM_CXHTHUMB));
    thumb = std::clamp(thumb, 8, trackLength);
    // The number of steps the position can take. With a range of 100 and a page of 25 it is 75, so
    // position 75 above min puts the thumb at the very end of the track. A page of 0 counts as 1.
    const int span = range - std::max<int>(1, static_cast<int>(s.page));
    const int offset = span > 0 ? static_cast<int>(static_cast<long long>(trackLength - thumb) * (s.pos - s.min) / span) : 0;
    if (vertical)
        p.thumb = CRect(bar.left, p.track.top + offset, bar.right, p.track.top + offset + thumb);
    else
        p.thumb = CRect(p.track.left + offset, bar.top, p.track.left + offset + thumb, bar.bottom);
    p.active = true;
    return p;
}

void Draw(CDC& dc, const CRect& bar, bool vertical, const ScrollBarState& s, bool enabled) {
    const Parts p = Layout(bar, vertical, s);
    const UINT off = (!enabled || !p.active) ? DFCS_INACTIVE : 0;
    CRect a = p.first, b = p.second;
    dc.DrawFrameControl(&a, DFC_SCROLL, (vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | off);
    dc.DrawFrameControl(&b, DFC_SCROLL, (vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | off);
    CRect track = p.track;
    // FillSolidRect changes the context's background colour, so the old one is put back at the
    // end.
    const COLORREF keep = dc.GetBkColor();
    dc.FillSolidRect(&track, GetSysColor(COLOR_SCROLLBAR));
    if (p.active && enabled) {
        CRect thumb = p.thumb;
        dc.DrawEdge(&thumb, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_SOFT);
    }
    dc.SetBkColor(keep);
}

// In window coordinates. The client rectangle already leaves the bars out, so they lie just beyond
// its right and bottom edges. Neither covers the corner where they meet; DrawScrollBars fills
// that.
CRect BarRect(const Window& w, int bar) {
    const CRect c = ClientRectInWindow(w);
    if (bar == SB_VERT) return CRect(c.right, c.top, c.right + GetSystemMetrics(SM_CXVSCROLL), c.bottom);
    return CRect(c.left, c.bottom, c.right, c.bottom + GetSystemMetrics(SM_CYHSCROLL));
}

// Must hold before DataOf<BarData> is used on a handle, as windows of other classes do not have
// that data.
bool IsBarControl(HWND h) {
    const Window* w = Find(h);
    return w && Lower(w->cls->name) == "scrollbar";
}

// The same test as in Layout, written without the + 1: 0 to 9 with a page of 10 has nothing to
// scroll.
bool Empty(const ScrollBarState& s) { return s.max <= s.min || (s.page > 0 && static_cast<int>(s.page) > s.max - s.min); }

// The highest position that still shows a full page: 0 to 99 with a page of 25 gives 75, with a
// page of 0 or 1 it gives 99. It is never below min, so it can serve as the upper bound of a clamp
// even when max is less than min.
int Limit(const ScrollBarState& s) { return std::max(s.min, s.max - std::max<int>(0, static_cast<int>(s.page) - 1)); }

// The position a point on the track gives while the thumb is dragged.
int PositionAt(const CRect& bar, bool vertical, const ScrollBarState& s, int along, int grab) {
    const Parts p = Layout(bar, vertical, s);
    const int trackLength = vertical ? p.track.Height() : p.track.Width();
    const int thumb = vertical ? p.thumb.Height() : p.thumb.Width();
    const int start = vertical ? p.track.top : p.track.left;
    // At least 1, because a thumb as long as the track would make the division below divide by
    // zero.
    const int usable = std::max(1, trackLength - thumb);
    // A pointer dragged past either end of the track counts as being at that end.
    const int offset = std::clamp(along - grab - start, 0, usable);
    const int span = (s.max - s.min + 1) - std::max<int>(1, static_cast<int>(s.page));
    // Reverses the offset made in Layout. With a range of 0 to 99, a page of 25, a track of 100
    // starting at 16 and a thumb of 25, a pointer at 50 that holds the thumb 4 pixels in gives
    // offset 30 and position 30.
    return s.min + static_cast<int>(static_cast<long long>(span) * offset / usable);
}

// Runs the mouse on a scroll bar until the button is let go: arrows and
// track send one step each, the thumb sends its track positions. target
// receives WM_VSCROLL or WM_HSCROLL with control as lParam.
void Track(HWND capture, HWND target, HWND control, bool vertical, CRect bar, CPoint start, POINT origin) {
    // bar and start share one coordinate system, and origin is where its zero lies on the screen.
    ScrollBarState* s = ScrollBarOf(control ? control : capture, control ? SB_CTL : (vertical ? SB_VERT : SB_HORZ));
    if (!s) return;
    const UINT message = vertical ? WM_VSCROLL : WM_HSCROLL;
    const Parts p = Layout(bar, vertical, *s);
    // The target is checked each time, as its handler for an earlier message may have destroyed
    // it. The message carries only 16 bits of the position: 70000 arrives as 4464, and the full
    // value is read with SIF_TRACKPOS.
    const auto send = [&](UINT code, int pos) {
        if (Find(target))
            ::SendMessage(target, message, MAKEWPARAM(WORD(code), WORD(pos)), reinterpret_cast<LPARAM>(control));
    };
    bool thumb = false;
    int grab = 0;
    if (p.first.PtInRect(start)) {
        // The codes for up and down have the same values as those for left and right, so they
        // serve horizontal bars too.
        send(SB_LINEUP, 0);
    } else if (p.second.PtInRect(start)) {
        send(SB_LINEDOWN, 0);
    } else if (p.active && p.thumb.PtInRect(start)) {
        thumb = true;
        // How far into the thumb the press was; taking it off later keeps the thumb from jumping
        // under the pointer.
        grab = vertical ? start.y - p.thumb.top : start.x - p.thumb.left;
        // A release without a move then reports the position the bar already had.
        s->trackPos = s->pos;
    } else if (p.active && p.track.PtInRect(start)) {
        const bool before = vertical ? start.y < p.thumb.top : start.x < p.thumb.left;
        send(before ? SB_PAGEUP : SB_PAGEDOWN, 0);
    } else {
        // A press on the track of a bar without a thumb ends here, with no capture and no
        // SB_ENDSCROLL.
        return;
    }
    ::SetCapture(capture);
    win::Backend& backend = win::CurrentBackend();
    for (int guard = 0; guard < 1000000; ++guard) {
        MSG m;
        // Takes mouse messages only, whichever window they are for, so other posted messages are
        // not removed here.
        if (::PeekMessage(&m, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
            if (m.message == WM_LBUTTONUP) break;
            // The state is fetched again for each move, because a handler run by send may have
            // destroyed the window that holds it.
            if (m.message == WM_MOUSEMOVE && thumb && (s = ScrollBarOf(control ? control : capture,
                                                                        control ? SB_CTL : (vertical ? SB_VERT : SB_HORZ)))) {
                // The message has screen coordinates; this brings them back to those of bar.
                const int along = vertical ? m.pt.y - origin.y : m.pt.x - origin.x;
                const int pos = PositionAt(bar, vertical, *s, along, grab);
                if (pos != s->trackPos) {
                    // Stored before sending, so that a handler asking for SIF_TRACKPOS gets this
                    // position and not the last one.
                    s->trackPos = pos;
                    send(SB_THUMBTRACK, pos);
                }
            }
            continue;
        }
        // A release the screen gave before the capture began reached the
        // queue as one on the frame: it ends the press all the same.
        if (::PeekMessage(&m, nullptr, WM_NCLBUTTONUP, WM_NCLBUTTONUP, PM_REMOVE)) break;
        if (!backend.Interactive() || !Find(capture)) break;  // nothing more will come
        // Released while a loop further in handled the screen's events: its
        // release never reaches this one, the button's state tells.
        if (guard > 0 && ::GetKeyState(VK_LBUTTON) >= 0) break;
        backend.Step(true, 50);
    }
    // A handler may have given the capture to another window, which must keep it.
    if (::GetCapture() == capture) ::ReleaseCapture();
    s = ScrollBarOf(control ? control : capture, control ? SB_CTL : (vertical ? SB_VERT : SB_HORZ));
    // The final position goes out before SB_ENDSCROLL, which closes a press on an arrow or the
    // track as well.
    if (thumb && s) send(SB_THUMBPOSITION, s->trackPos);
    send(SB_ENDSCROLL, 0);
}

// The window procedure of the scroll-bar control. It answers the SBM messages from its own state
// and sends what the mouse does to the parent.
LRESULT BarProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    ScrollBarState& s = DataOf<BarData>(h).state;
    const bool vertical = (Get(h).style & SBS_VERT) != 0;
    switch (message) {
        case SBM_SETPOS: {
            const int old = s.pos;
            // The cast to int brings back a negative position that travelled as WPARAM.
            s.pos = std::clamp(static_cast<int>(wParam), s.min, Limit(s));
            if (lParam) ::InvalidateRect(h, nullptr, TRUE);
            return old;
        }
        case SBM_GETPOS: return s.pos;
        case SBM_SETRANGE:
            s.min = static_cast<int>(wParam);
            s.max = static_cast<int>(lParam);
            // A narrower range may leave the position outside: without a page, position 80 becomes
            // 50 when the range is set to 0 to 50.
            s.pos = std::clamp(s.pos, s.min, Limit(s));
            ::InvalidateRect(h, nullptr, TRUE);
            return s.pos;
        case SBM_GETRANGE:
            // Either pointer may be null when the caller wants only one end.
            if (wParam) *reinterpret_cast<int*>(wParam) = s.min;
            if (lParam) *reinterpret_cast<int*>(lParam) = s.max;
            return 0;
        case SBM_SETSCROLLINFO: return ::SetScrollInfo(h, SB_CTL, reinterpret_cast<const SCROLLINFO*>(lParam), static_cast<BOOL>(wParam));
        case SBM_GETSCROLLINFO: return ::GetScrollInfo(h, SB_CTL, reinterpret_cast<SCROLLINFO*>(lParam));
        case WM_LBUTTONDOWN:
        // With CS_DBLCLKS the second of two quick presses arrives as a double click; it has to
        // scroll like the first.
        case WM_LBUTTONDBLCLK: {
            CRect c;
            ::GetClientRect(h, &c);
            POINT origin{0, 0};
            ::ClientToScreen(h, &origin);
            const Window& w = Get(h);
            Track(h, w.parent, h, vertical, c, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), origin);
            return 0;
        }
        // Asks for no keys, so a dialog keeps the arrow keys and Tab for itself.
        case WM_GETDLGCODE: return 0;
        case WM_ENABLE: ::InvalidateRect(h, nullptr, TRUE); return 0;
        // Claims the background as erased, because painting covers the bar with its arrows and
        // track; erasing first would only flicker.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT:
            PaintWith(h, [&](CDC& dc, const CRect& client) { Draw(dc, client, vertical, s, ::IsWindowEnabled(h)); });
            return 0;
        default: return ::DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace

namespace win::detail {

// Null for an unknown window, for SB_CTL on a window that is no scroll-bar control, and for
// SB_BOTH, so callers must test the result. The pointer leads into the window's own data and must
// not be kept across a message that could destroy the window.
ScrollBarState* ScrollBarOf(HWND h, int bar) {
    Window* w = Find(h);
    if (!w) return nullptr;
    if (bar == SB_CTL) return IsBarControl(h) ? &DataOf<BarData>(h).state : nullptr;
    return bar == SB_VERT ? &w->vscroll : bar == SB_HORZ ? &w->hscroll : nullptr;
}

// FALSE means the point is not on a bar and the caller goes on. Other messages on a bar count as
// handled though nothing is done.
BOOL ScrollBarMouse(HWND h, UINT message, int hit, POINT screen) {
    Window* w = Find(h);
    if (!w || (hit != HTVSCROLL && hit != HTHSCROLL)) return FALSE;
    if (message != WM_NCLBUTTONDOWN && message != WM_NCLBUTTONDBLCLK) return TRUE;
    const bool vertical = hit == HTVSCROLL;
    const CRect bar = BarRect(*w, vertical ? SB_VERT : SB_HORZ);
    const CRect s = ScreenRect(*w);
    // The window is both capture and target, and the null control makes lParam 0, which tells the
    // receiver that the bar is the window's own. Taking off the window's screen corner gives the
    // window coordinates that BarRect uses.
    Track(h, h, nullptr, vertical, bar, CPoint(screen.x - s.left, screen.y - s.top), POINT{s.left, s.top});
    return TRUE;
}

void DrawScrollBars(const Window& w, CDC& dc) {
    const bool enabled = !(w.style & WS_DISABLED);
    if (HasVisibleScrollBar(w, SB_VERT)) Draw(dc, BarRect(w, SB_VERT), true, w.vscroll, enabled);
    if (HasVisibleScrollBar(w, SB_HORZ)) Draw(dc, BarRect(w, SB_HORZ), false, w.hscroll, enabled);
    // With both bars shown, the square between their ends belongs to neither and is filled here.
    if (HasVisibleScrollBar(w, SB_VERT) && HasVisibleScrollBar(w, SB_HORZ)) {
        const CRect c = ClientRectInWindow(w);
        const CRect corner(c.right, c.bottom, c.right + GetSystemMetrics(SM_CXVSCROLL),
                           c.bottom + GetSystemMetrics(SM_CYHSCROLL));
        const COLORREF keep = dc.GetBkColor();
        dc.FillSolidRect(&corner, GetSysColor(COLOR_3DFACE));
        dc.SetBkColor(keep);
    }
}

void RegisterScrollBarClass() {
    WindowClass c;
    c.name = WC_SCROLLBAR;
    c.style = CS_DBLCLKS;
    c.proc = &BarProc;
    c.cursor = LoadCursor(nullptr, IDC_ARROW);
    c.makeObject = [] { return new CScrollBar; };
    RegisterControlClass(std::move(c));
}

}  // namespace win::detail

// --- the scroll functions ----------------------------------------------------------------------

int SetScrollInfo(HWND h, int bar, const SCROLLINFO* info, BOOL redraw) {
    ScrollBarState* s = ScrollBarOf(h, bar);
    if (!s || !info) return 0;
    // Fields not named in the mask keep their values. The order matters below: the page is limited
    // by the new range, then the position by both.
    if (info->fMask & SIF_RANGE) s->min = info->nMin, s->max = info->nMax;
    if (info->fMask & SIF_PAGE) s->page = info->nPage;
    if (info->fMask & SIF_POS) s->pos = info->nPos;
    // A page of 50 on a range of 0 to 9 becomes 10. The inner max keeps a reversed range from
    // turning into a huge unsigned number.
    s->page = std::min<UINT>(s->page, static_cast<UINT>(std::max(0, s->max - s->min + 1)));
    s->pos = std::clamp(s->pos, s->min, Limit(*s));
    if (bar != SB_CTL) {
        // A window's bar goes when there is nothing to scroll, comes when there
        // is; with SIF_DISABLENOSCROLL a shown bar only greys.
        Window& w = Get(h);
        const bool shown = HasVisibleScrollBar(w, bar);
        if (Empty(*s)) {
            if ((info->fMask & SIF_DISABLENOSCROLL) && shown)
                s->disabled = true;
            else if (shown)
                ::ShowScrollBar(h, bar, FALSE);
        } else {
            s->disabled = false;
            // Only a call that sets the range brings a hidden bar back; a new page or position
            // alone leaves it hidden.
            if (!shown && (info->fMask & SIF_RANGE)) ::ShowScrollBar(h, bar, TRUE);
        }
        if (redraw) ::RedrawWindow(h, nullptr, nullptr, RDW_FRAME);
    } else if (redraw) {
        ::InvalidateRect(h, nullptr, TRUE);
    }
    return s->pos;
}

// Writes only the fields named in the mask and leaves the others as the caller had them.
BOOL GetScrollInfo(HWND h, int bar, SCROLLINFO* info) {
    const ScrollBarState* s = ScrollBarOf(h, bar);
    if (!s || !info) return FALSE;
    if (info->fMask & SIF_RANGE) info->nMin = s->min, info->nMax = s->max;
    if (info->fMask & SIF_PAGE) info->nPage = s->page;
    if (info->fMask & SIF_POS) info->nPos = s->pos;
    if (info->fMask & SIF_TRACKPOS) info->nTrackPos = s->trackPos;
    return TRUE;
}

BOOL ShowScrollBar(HWND h, int bar, BOOL show) {
    Window* w = Find(h);
    if (!w) return FALSE;
    // A control is a window in its own right, so it is shown or hidden whole and no frame changes.
    if (bar == SB_CTL) return ::ShowWindow(h, show ? SW_SHOW : SW_HIDE), TRUE;
    DWORD bits = 0;
    if (bar == SB_VERT || bar == SB_BOTH) bits |= WS_VSCROLL;
    if (bar == SB_HORZ || bar == SB_BOTH) bits |= WS_HSCROLL;
    const DWORD old = w->style;
    if (show)
        w->style |= bits;
    else
        w->style &= ~bits;
    // Without this return, a WM_SIZE handler that shows the same bar again would recurse without
    // end.
    if (old == w->style) return TRUE;
    // The client area changes with the frame.
    const CRect c = ClientRectInWindow(*w);
    ::SendMessage(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(c.Width()), WORD(c.Height())));
    // Looked up again, as the WM_SIZE handler may have destroyed the window.
    if (Window* again = Find(h)) {
        InvalidateClient(*again, Everything(), true);
        ::RedrawWindow(h, nullptr, nullptr, RDW_FRAME);
    }
    return TRUE;
}

BOOL CWnd::SetScrollInfo(int bar, SCROLLINFO* info, BOOL redraw) { return ::SetScrollInfo(m_hWnd, bar, info, redraw) , TRUE; }
BOOL CWnd::GetScrollInfo(int bar, SCROLLINFO* info, UINT mask) {
    if (!info) return FALSE;
    // The mask argument replaces whatever the caller left in fMask.
    info->fMask = mask;
    return ::GetScrollInfo(m_hWnd, bar, info);
}

int CWnd::GetScrollPos(int bar) const {
    const ScrollBarState* s = ScrollBarOf(m_hWnd, bar);
    return s ? s->pos : 0;
}

// Returns the position from before the call. The new one is clamped, so GetScrollPos may
// afterwards differ from pos.
int CWnd::SetScrollPos(int bar, int pos, BOOL redraw) {
    const int old = GetScrollPos(bar);
    SCROLLINFO si;
    si.fMask = SIF_POS;
    si.nPos = pos;
    ::SetScrollInfo(m_hWnd, bar, &si, redraw);
    return old;
}

// Also moves the position into the new range. On a window's own bar a range such as 0 to 0 hides
// it, and a range with something to scroll shows it.
void CWnd::SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw) {
    SCROLLINFO si;
    si.fMask = SIF_RANGE;
    si.nMin = minPos;
    si.nMax = maxPos;
    ::SetScrollInfo(m_hWnd, bar, &si, redraw);
}

// Both ends read 0 when there is no such bar.
void CWnd::GetScrollRange(int bar, int* minPos, int* maxPos) const {
    const ScrollBarState* s = ScrollBarOf(m_hWnd, bar);
    if (minPos) *minPos = s ? s->min : 0;
    if (maxPos) *maxPos = s ? s->max : 0;
}

int CWnd::GetScrollLimit(int bar) {
    const ScrollBarState* s = ScrollBarOf(m_hWnd, bar);
    return s ? Limit(*s) : 0;
}

void CWnd::ShowScrollBar(UINT bar, BOOL show) { ::ShowScrollBar(m_hWnd, static_cast<int>(bar), show); }

// The state has a single flag for the whole bar: ESB_DISABLE_BOTH sets it and any other value
// clears it. The result is TRUE when at least one bar was found.
BOOL CWnd::EnableScrollBar(int bar, UINT arrows) {
    BOOL any = FALSE;
    for (int b : {SB_HORZ, SB_VERT})
        if (bar == b || bar == SB_BOTH)
            if (ScrollBarState* s = ScrollBarOf(m_hWnd, b)) {
                s->disabled = arrows == ESB_DISABLE_BOTH;
                any = TRUE;
            }
    if (bar == SB_CTL)
        if (ScrollBarState* s = ScrollBarOf(m_hWnd, SB_CTL)) s->disabled = arrows == ESB_DISABLE_BOTH, any = TRUE;
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    return any;
}

// --- CScrollBar ------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_SCROLLBAR, "", style, rect, parent, id);
}
int CScrollBar::GetScrollPos() const { return static_cast<int>(::SendMessage(m_hWnd, SBM_GETPOS, 0, 0)); }
// Goes through the control's window procedure, which returns the old position and repaints only
// when redraw is set.
int CScrollBar::SetScrollPos(int pos, BOOL redraw) {
    return static_cast<int>(::SendMessage(m_hWnd, SBM_SETPOS, static_cast<WPARAM>(pos), redraw));
}
void CScrollBar::GetScrollRange(int* minPos, int* maxPos) const {
    ::SendMessage(m_hWnd, SBM_GETRANGE, reinterpret_cast<WPARAM>(minPos), reinterpret_cast<LPARAM>(maxPos));
}
void CScrollBar::SetScrollRange(int minPos, int maxPos, BOOL) {
    ::SendMessage(m_hWnd, SBM_SETRANGE, static_cast<WPARAM>(minPos), maxPos);
}
BOOL CScrollBar::SetScrollInfo(SCROLLINFO* info, BOOL redraw) {
    return ::SetScrollInfo(m_hWnd, SB_CTL, info, redraw), TRUE;
}
BOOL CScrollBar::GetScrollInfo(SCROLLINFO* info, UINT mask) {
    if (!info) return FALSE;
    // As in the CWnd version, the mask argument decides which fields are filled.
    info->fMask = mask;
    return ::GetScrollInfo(m_hWnd, SB_CTL, info);
}
