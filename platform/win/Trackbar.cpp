// The trackbar: its window procedure and CSliderCtrl.
#include <algorithm>
#include <cmath>

#include "win/CSliderCtrl.h"
#include "win/ControlKit.h"

using namespace win::detail;

namespace {

// Pixels: the thumb's width along the channel, the channel's thickness and
// the room at the channel's ends.
constexpr int kThumbLength = 11;
constexpr int kChannelThickness = 4;
// With an 11 pixel thumb this is 5 + 2 = 7, so a thumb centred on the channel's first pixel starts
// at pixel 2 and one at the last pixel still ends inside the control.
constexpr int kEndRoom = kThumbLength / 2 + 2;

// The state of one trackbar window. The message handlers keep pos within minimum..maximum by
// passing each new position, and the old one after a range change, through Clamp.
struct TrackData : ClassData {
    int minimum = 0, maximum = 100;  // Windows' default range
    int pos = 0;
    int line = 1;
    int page = 20;
    bool dragging = false;  // the thumb follows the mouse
    bool paging = false;    // the channel was clicked
    // With the centre at 50 and a press at 53 this is 3, so a move to 60 puts the centre at 57 and
    // the thumb does not jump to the pointer.
    int grabOffset = 0;     // pointer minus thumb centre when the drag began
    bool focus = false;
};

TrackData& D(HWND h) { return DataOf<TrackData>(h); }
bool Vertical(HWND h) { return (Get(h).style & TBS_VERT) != 0; }

// std::clamp needs its lower bound not above its upper one. A range can be upside down between two
// range messages, and then the result is the minimum: with 50..10 every value gives 50.
int Clamp(const TrackData& d, int v) { return std::clamp(v, d.minimum, std::max(d.minimum, d.maximum)); }

// The channel's ends along the pointer's axis.
void ChannelEnds(HWND h, int& first, int& last) {
    CRect c;
    ::GetClientRect(h, &c);
    const int length = Vertical(h) ? c.Height() : c.Width();
    first = kEndRoom;
    // A control too short for both margins gets an empty channel, never a negative one. PosOf
    // tests for this before it divides.
    last = std::max(first, length - kEndRoom);
}

// Maps a position to the pixel of the thumb's centre. An empty range gives the channel's start,
// which also avoids a division by zero.
int PixelOf(HWND h, int pos) {
    const TrackData& d = D(h);
    int first, last;
    ChannelEnds(h, first, last);
    if (d.maximum <= d.minimum) return first;
    // In a control 214 pixels long the channel runs from 7 to 207, so position 25 of 0..100 lands
    // on 7 + 25 * 200 / 100 = 57. The product is taken in double so that a large position cannot
    // overflow int.
    return first + static_cast<int>(std::lround(double(pos - d.minimum) * (last - first) / (d.maximum - d.minimum)));
}

// The inverse of PixelOf, rounded to the nearest position: with a channel of 7..207 and a range of
// 0..100, pixel 58 gives 25.5 and so 26. Clamp takes care of a pointer dragged past either end.
int PosOf(HWND h, int pixel) {
    const TrackData& d = D(h);
    int first, last;
    ChannelEnds(h, first, last);
    if (last <= first) return d.minimum;
    return Clamp(d, d.minimum + static_cast<int>(std::lround(double(pixel - first) * (d.maximum - d.minimum) /
                                                             (last - first))));
}

CRect ThumbRect(HWND h) {
    CRect c;
    ::GetClientRect(h, &c);
    const int at = PixelOf(h, D(h).pos);
    // The length is added to the rounded-down half instead of using the half twice, since 11 / 2
    // is 5 and two halves would make the thumb one pixel short.
    if (Vertical(h)) return CRect(c.left + 2, at - kThumbLength / 2, c.right - 2, at - kThumbLength / 2 + kThumbLength);
    return CRect(at - kThumbLength / 2, c.top + 2, at - kThumbLength / 2 + kThumbLength, c.bottom - 2);
}

CRect ChannelRect(HWND h) {
    CRect c;
    ::GetClientRect(h, &c);
    int first, last;
    ChannelEnds(h, first, last);
    if (Vertical(h)) {
        const int mid = c.Width() / 2;
        return CRect(mid - kChannelThickness / 2, first, mid + kChannelThickness / 2, last);
    }
    const int mid = c.Height() / 2;
    return CRect(first, mid - kChannelThickness / 2, last, mid + kChannelThickness / 2);
}

// Reports in the form of a scroll bar message, with the code in the low word and the low 16 bits
// of the position in the high word. The message is sent, not posted, so the parent may destroy the
// control before this returns; callers that go on afterwards test Find(h) first.
void Tell(HWND h, UINT code) {
    const Window& w = Get(h);
    if (!w.parent) return;
    ::SendMessage(w.parent, Vertical(h) ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(WORD(code), WORD(D(h).pos)),
                  reinterpret_cast<LPARAM>(h));
}

// Moves to a position and tells the parent; nothing when it stays.
void MoveTo(HWND h, int pos, UINT code) {
    TrackData& d = D(h);
    // Clamping comes before the comparison, so a step past the end of the range counts as no move
    // and the parent hears nothing.
    pos = Clamp(d, pos);
    if (pos == d.pos) return;
    // Stored before Tell, so a parent that asks for the position while handling the message gets
    // the new one.
    d.pos = pos;
    ::InvalidateRect(h, nullptr, TRUE);
    Tell(h, code);
}

// The macros read signed coordinates. That matters during a drag, when the captured pointer can be
// left of or above the control and so negative.
int Along(HWND h, LPARAM lParam) { return Vertical(h) ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam); }

void Paint(HWND h) {
    PaintWith(h, [h](CDC& dc, const CRect& client) {
        // WM_ERASEBKGND draws nothing, so the background behind channel and thumb comes from this
        // fill.
        if (CBrush* back = ControlColours(h, WM_CTLCOLORSTATIC, dc)) dc.FillRect(&client, back);
        CRect channel = ChannelRect(h);
        dc.DrawEdge(&channel, EDGE_SUNKEN, BF_RECT);
        CRect thumb = ThumbRect(h);
        const bool enabled = ::IsWindowEnabled(h);
        dc.DrawFrameControl(&thumb, DFC_BUTTON,
                            DFCS_BUTTONPUSH | (D(h).dragging ? DFCS_PUSHED : 0) | (enabled ? 0 : DFCS_INACTIVE));
        if (D(h).focus) {
            CRect f = client;
            dc.DrawFocusRect(&f);
        }
    });
}

LRESULT TrackProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    TrackData& d = D(h);
    switch (message) {
        case TBM_GETPOS: return d.pos;
        case TBM_GETRANGEMIN: return d.minimum;
        case TBM_GETRANGEMAX: return d.maximum;
        case TBM_SETPOS:
            // Setting the position by message does not notify the parent; only MoveTo, used for
            // mouse and keyboard, does.
            d.pos = Clamp(d, static_cast<int>(lParam));
            if (wParam) ::InvalidateRect(h, nullptr, TRUE);
            return 0;
        case TBM_SETRANGE:
            // Both ends are packed into one lParam as 16-bit values. The cast to short restores
            // the sign: 0xFFF6 becomes -10, not 65526.
            d.minimum = static_cast<short>(LOWORD(lParam));
            d.maximum = static_cast<short>(HIWORD(lParam));
            d.pos = Clamp(d, d.pos);
            if (wParam) ::InvalidateRect(h, nullptr, TRUE);
            return 0;
        // Takes a full int for one end and fits the position at once. Raising the minimum of
        // 0..100 to 200 moves position 50 to 200 even before the new maximum arrives.
        case TBM_SETRANGEMIN:
        case TBM_SETRANGEMAX:
            (message == TBM_SETRANGEMIN ? d.minimum : d.maximum) = static_cast<int>(lParam);
            d.pos = Clamp(d, d.pos);
            if (wParam) ::InvalidateRect(h, nullptr, TRUE);
            return 0;
        case TBM_SETPAGESIZE: {
            const int old = d.page;
            d.page = static_cast<int>(lParam);
            return old;
        }
        case TBM_GETPAGESIZE: return d.page;
        case TBM_SETLINESIZE: {
            const int old = d.line;
            d.line = static_cast<int>(lParam);
            return old;
        }
        case TBM_GETLINESIZE: return d.line;
        case TBM_GETTHUMBRECT:
            if (lParam) *reinterpret_cast<RECT*>(lParam) = ThumbRect(h);
            return 0;
        case TBM_GETCHANNELRECT:
            if (lParam) *reinterpret_cast<RECT*>(lParam) = ChannelRect(h);
            return 0;
        // Without this answer a dialog would use the arrow keys to move between its controls.
        case WM_GETDLGCODE: return DLGC_WANTARROWS;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            ::SetFocus(h);
            // SetFocus sends messages before it returns, and a handler may destroy this window; d
            // must not be touched until the window is known to exist.
            if (!Find(h)) return 0;
            const int at = Along(h, lParam);
            const CPoint p(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            if (ThumbRect(h).PtInRect(p)) {
                d.dragging = true;
                d.grabOffset = at - PixelOf(h, d.pos);
            } else {
                // A click beside the thumb pages towards the pointer.
                d.paging = true;
                // One press moves one page: from 50 with a page of 20, a click beyond the thumb
                // gives 70. A click level with the centre but outside the thumb's rectangle pages
                // down.
                if (at < PixelOf(h, d.pos))
                    MoveTo(h, d.pos - d.page, TB_PAGEUP);
                else
                    MoveTo(h, d.pos + d.page, TB_PAGEDOWN);
            }
            // MoveTo may have told the parent, which may have destroyed the control, so the
            // capture is taken only if the window is still there.
            if (Find(h)) {
                ::SetCapture(h);
                ::InvalidateRect(h, nullptr, TRUE);
            }
            return 0;
        }
        case WM_MOUSEMOVE:
            if (d.dragging && ::GetCapture() == h) MoveTo(h, PosOf(h, Along(h, lParam) - d.grabOffset), TB_THUMBTRACK);
            return 0;
        case WM_LBUTTONUP: {
            if (::GetCapture() != h) return 0;
            // Remembered before the flags are cleared. They are cleared before ReleaseCapture so
            // that the WM_CAPTURECHANGED it causes finds nothing to cancel.
            const bool dragged = d.dragging;
            d.dragging = d.paging = false;
            ::ReleaseCapture();
            ::InvalidateRect(h, nullptr, TRUE);
            // The parent hears the final position only after a drag, then the end of tracking in
            // either case, then the release. Each later step tests the window again, as any of
            // these handlers may destroy it.
            if (dragged) Tell(h, TB_THUMBPOSITION);
            if (Find(h)) Tell(h, TB_ENDTRACK);
            NMHDR nm;
            if (Find(h)) NotifyParent(h, nm, NM_RELEASEDCAPTURE);
            return 0;
        }
        // Capture taken by another window ends the drag where it stands; the position is not put
        // back to where the drag began.
        case WM_CAPTURECHANGED:
            if (d.dragging || d.paging) {
                d.dragging = d.paging = false;
                ::InvalidateRect(h, nullptr, TRUE);
            }
            return 0;
        case WM_KEYDOWN:
            switch (wParam) {
                case VK_LEFT:
                case VK_UP: MoveTo(h, d.pos - d.line, TB_LINEUP); return 0;
                case VK_RIGHT:
                case VK_DOWN: MoveTo(h, d.pos + d.line, TB_LINEDOWN); return 0;
                case VK_PRIOR: MoveTo(h, d.pos - d.page, TB_PAGEUP); return 0;
                case VK_NEXT: MoveTo(h, d.pos + d.page, TB_PAGEDOWN); return 0;
                case VK_HOME: MoveTo(h, d.minimum, TB_TOP); return 0;
                case VK_END: MoveTo(h, d.maximum, TB_BOTTOM); return 0;
                default: return ::DefWindowProc(h, message, wParam, lParam);
            }
        // Releasing a key that moves the thumb ends the tracking, even when the press changed
        // nothing because the thumb was at its limit.
        case WM_KEYUP:
            switch (wParam) {
                case VK_LEFT:
                case VK_UP:
                case VK_RIGHT:
                case VK_DOWN:
                case VK_PRIOR:
                case VK_NEXT:
                case VK_HOME:
                case VK_END: Tell(h, TB_ENDTRACK); return 0;
                default: return ::DefWindowProc(h, message, wParam, lParam);
            }
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            d.focus = message == WM_SETFOCUS;
            ::InvalidateRect(h, nullptr, TRUE);
            return 0;
        case WM_ENABLE: ::InvalidateRect(h, nullptr, TRUE); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: Paint(h); return 0;
        default: return ::DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace

namespace win::detail {
// Must run before CSliderCtrl::Create, which makes the window by this class name.
void RegisterTrackbarClass() {
    WindowClass c;
    c.name = TRACKBAR_CLASS;
    c.proc = &TrackProc;
    c.cursor = LoadCursor(nullptr, IDC_ARROW);
    c.makeObject = [] { return new CSliderCtrl; };
    RegisterControlClass(std::move(c));
}
}  // namespace win::detail

IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

BOOL CSliderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(TRACKBAR_CLASS, "", style, rect, parent, id);
}
// Two messages carry full ints, where TBM_SETRANGE would cut both ends to 16 bits. Only the second
// may redraw, so the half-changed range is not painted on its account.
void CSliderCtrl::SetRange(int minimum, int maximum, BOOL redraw) {
    ::SendMessage(m_hWnd, TBM_SETRANGEMIN, FALSE, minimum);
    ::SendMessage(m_hWnd, TBM_SETRANGEMAX, static_cast<WPARAM>(redraw), maximum);
}
void CSliderCtrl::GetRange(int& minimum, int& maximum) const {
    minimum = GetRangeMin();
    maximum = GetRangeMax();
}
int CSliderCtrl::GetRangeMin() const { return static_cast<int>(::SendMessage(m_hWnd, TBM_GETRANGEMIN, 0, 0)); }
int CSliderCtrl::GetRangeMax() const { return static_cast<int>(::SendMessage(m_hWnd, TBM_GETRANGEMAX, 0, 0)); }
// Redraws, but sends the parent no scroll message.
void CSliderCtrl::SetPos(int pos) { ::SendMessage(m_hWnd, TBM_SETPOS, TRUE, pos); }
int CSliderCtrl::GetPos() const { return static_cast<int>(::SendMessage(m_hWnd, TBM_GETPOS, 0, 0)); }
// Returns the previous size, as SetPageSize does.
int CSliderCtrl::SetLineSize(int size) { return static_cast<int>(::SendMessage(m_hWnd, TBM_SETLINESIZE, 0, size)); }
int CSliderCtrl::GetLineSize() const { return static_cast<int>(::SendMessage(m_hWnd, TBM_GETLINESIZE, 0, 0)); }
int CSliderCtrl::SetPageSize(int size) { return static_cast<int>(::SendMessage(m_hWnd, TBM_SETPAGESIZE, 0, size)); }
int CSliderCtrl::GetPageSize() const { return static_cast<int>(::SendMessage(m_hWnd, TBM_GETPAGESIZE, 0, 0)); }
void CSliderCtrl::GetThumbRect(RECT* rect) const {
    ::SendMessage(m_hWnd, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(rect));
}
void CSliderCtrl::GetChannelRect(RECT* rect) const {
    ::SendMessage(m_hWnd, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(rect));
}
