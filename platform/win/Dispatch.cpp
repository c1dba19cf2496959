// Messages: sending, the object's WindowProc with the handlers of the MFC
// names, reflection to controls, command routing, and the system's default
// window procedure under everything.
#include <algorithm>
#include <cstring>

#include "draw/CDC.h"
#include "win/CPaintDC.h"
#include "win/WindowState.h"

using namespace win::detail;

namespace {

// The macros sign-extend each half, so a point left of or above the origin, as with captured mouse
// or a second screen, stays negative.
CPoint PointOf(LPARAM l) { return CPoint(GET_X_LPARAM(l), GET_Y_LPARAM(l)); }

CWnd* Wnd(WPARAM w) { return CWnd::FromHandle(reinterpret_cast<HWND>(w)); }
CWnd* Wnd(LPARAM l) { return CWnd::FromHandle(reinterpret_cast<HWND>(l)); }

// The seven colour messages are numbered in the order of the CTLCOLOR_ kinds: WM_CTLCOLORSTATIC,
// 0x0138, less WM_CTLCOLORMSGBOX, 0x0132, gives 6, which is CTLCOLOR_STATIC.
UINT CtlColorKind(UINT message) { return message - WM_CTLCOLORMSGBOX; }

}  // namespace

// A window with a C++ object gets the message through its virtual WindowProc; one without goes
// straight to its class procedure. A handle that is not found yields 0.
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(hWnd);
    if (!w) return 0;
    if (w->object) {
        // The scope object lives until WindowProc has returned, so the handlers run with this
        // window's resources in force.
        const win::ResourceScope resources(w->resources);
        return w->object->WindowProc(message, wParam, lParam);
    }
    return CallClassProc(hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_hWnd ? ::SendMessage(m_hWnd, message, wParam, lParam) : 0;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessage(::GetDlgItem(m_hWnd, id), message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep) {
    const Window* w = Find(m_hWnd);
    if (!w) return;
    // A copy, because a handler may create or destroy children while the loop runs.
    const std::vector<HWND> kids = w->children;
    for (HWND c : kids) {
        ::SendMessage(c, message, wParam, lParam);
        // The object is looked up after the send, since the message may have destroyed the child.
        if (deep)
            if (CWnd* child = FromHandle(c)) child->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
}

LRESULT CallWindowProc(WNDPROC proc, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return proc ? proc(hWnd, message, wParam, lParam) : ::DefWindowProc(hWnd, message, wParam, lParam);
}

// --- the object's procedure ----------------------------------------------------------------

std::vector<RunningProc*>& win::detail::RunningProcs() {
    // One entry per WindowProc call in progress, innermost last; the entries are locals of those
    // calls, so each call must take its own out before it returns.
    static std::vector<RunningProc*> running;
    return running;
}

// Keeps the message in m_current while its handlers run, so that Default() can pass it on. Calls
// nest: if a button handler sends its own window WM_SETFONT, the inner call replaces m_current and
// then puts it back, and a later Default() in the outer handler still passes on the button
// message.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const CurrentMessage saved = m_current;
    m_current = {message, wParam, lParam};
    RunningProc running{this, false};
    RunningProcs().push_back(&running);
    LRESULT result = 0;
    // An unhandled message goes on to the class procedure, but not once the object is gone, as
    // that would call a member on it.
    if (!OnWndMsg(message, wParam, lParam, &result) && !running.deleted)
        result = DefWindowProc(message, wParam, lParam);
    auto& procs = RunningProcs();
    // The own entry is usually the last; otherwise it is searched for by address, so that no
    // pointer to this stack frame stays in the list.
    if (!procs.empty() && procs.back() == &running)
        procs.pop_back();
    else
        procs.erase(std::find(procs.begin(), procs.end(), &running));
    // Restoring m_current would write into the deleted object, so only locals are used from here
    // on.
    if (running.deleted) return result;  // the object deleted itself meanwhile
    m_current = saved;
    return result;
}

// Works from m_current, so it makes sense only while WindowProc is handling a message for this
// object.
LRESULT CWnd::Default() { return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam); }

// Calls the class procedure directly. Sending the message again would lead back into WindowProc
// and the same handler, without end.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_hWnd ? CallClassProc(m_hWnd, message, wParam, lParam) : 0;
}

// Unpacks the parameters for the handler of the message. TRUE means a handler ran, even if it only
// called Default(); FALSE would then make WindowProc run the class procedure a second time. Void
// handlers leave the result at 0.
BOOL CWnd::OnWndMsg(UINT message, WPARAM w, LPARAM l, LRESULT* result) {
    *result = 0;
    switch (message) {
        case WM_CREATE: *result = OnCreate(reinterpret_cast<LPCREATESTRUCT>(l)); return TRUE;
        case WM_DESTROY: OnDestroy(); return TRUE;
        case WM_NCDESTROY: OnNcDestroy(); return TRUE;
        case WM_SIZE: OnSize(static_cast<UINT>(w), LOWORD(l), HIWORD(l)); return TRUE;
        // Positions can be negative, unlike the sizes above: -5 arrives as 0xFFFB and would read
        // as 65531 without the cast to short.
        case WM_MOVE: OnMove(static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))); return TRUE;
        case WM_PAINT: OnPaint(); return TRUE;
        case WM_ERASEBKGND: *result = OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(w))); return TRUE;
        case WM_CLOSE: OnClose(); return TRUE;
        case WM_TIMER: OnTimer(static_cast<UINT_PTR>(w)); return TRUE;
        case WM_SETFOCUS: OnSetFocus(Wnd(w)); return TRUE;
        case WM_KILLFOCUS: OnKillFocus(Wnd(w)); return TRUE;
        case WM_ACTIVATE: OnActivate(LOWORD(w), Wnd(l), HIWORD(w)); return TRUE;
        case WM_ENABLE: OnEnable(static_cast<BOOL>(w)); return TRUE;
        case WM_SHOWWINDOW: OnShowWindow(static_cast<BOOL>(w), static_cast<UINT>(l)); return TRUE;
        // For the key messages the low word of l is the repeat count, the high word the scan code
        // with its flag bits.
        case WM_KEYDOWN: OnKeyDown(static_cast<UINT>(w), LOWORD(l), HIWORD(l)); return TRUE;
        case WM_KEYUP: OnKeyUp(static_cast<UINT>(w), LOWORD(l), HIWORD(l)); return TRUE;
        case WM_CHAR: OnChar(static_cast<UINT>(w), LOWORD(l), HIWORD(l)); return TRUE;
        case WM_SYSKEYDOWN: OnSysKeyDown(static_cast<UINT>(w), LOWORD(l), HIWORD(l)); return TRUE;
        case WM_SYSKEYUP: OnSysKeyUp(static_cast<UINT>(w), LOWORD(l), HIWORD(l)); return TRUE;
        case WM_SYSCHAR: OnSysChar(static_cast<UINT>(w), LOWORD(l), HIWORD(l)); return TRUE;
        case WM_LBUTTONDOWN: OnLButtonDown(static_cast<UINT>(w), PointOf(l)); return TRUE;
        case WM_LBUTTONUP: OnLButtonUp(static_cast<UINT>(w), PointOf(l)); return TRUE;
        case WM_LBUTTONDBLCLK: OnLButtonDblClk(static_cast<UINT>(w), PointOf(l)); return TRUE;
        case WM_RBUTTONDOWN: OnRButtonDown(static_cast<UINT>(w), PointOf(l)); return TRUE;
        case WM_RBUTTONUP: OnRButtonUp(static_cast<UINT>(w), PointOf(l)); return TRUE;
        case WM_RBUTTONDBLCLK: OnRButtonDblClk(static_cast<UINT>(w), PointOf(l)); return TRUE;
        case WM_MBUTTONDOWN: OnMButtonDown(static_cast<UINT>(w), PointOf(l)); return TRUE;
        case WM_MBUTTONUP: OnMButtonUp(static_cast<UINT>(w), PointOf(l)); return TRUE;
        case WM_MOUSEMOVE: OnMouseMove(static_cast<UINT>(w), PointOf(l)); return TRUE;
        // The low word of w holds the keys, the high word a signed distance: one notch back is
        // -120, sent as 0xFF88, which would be 65416 if left unsigned.
        case WM_MOUSEWHEEL:
            *result = OnMouseWheel(LOWORD(w), static_cast<short>(HIWORD(w)), PointOf(l));
            return TRUE;
        case WM_SETCURSOR: *result = OnSetCursor(Wnd(w), LOWORD(l), HIWORD(l)); return TRUE;
        case WM_CAPTURECHANGED: OnCaptureChanged(Wnd(l)); return TRUE;
        case WM_NCHITTEST: *result = OnNcHitTest(PointOf(l)); return TRUE;
        case WM_NCLBUTTONDOWN: OnNcLButtonDown(static_cast<UINT>(w), PointOf(l)); return TRUE;
        case WM_NCLBUTTONUP: OnNcLButtonUp(static_cast<UINT>(w), PointOf(l)); return TRUE;
        case WM_NCLBUTTONDBLCLK: OnNcLButtonDblClk(static_cast<UINT>(w), PointOf(l)); return TRUE;
        case WM_NCRBUTTONDOWN: OnNcRButtonDown(static_cast<UINT>(w), PointOf(l)); return TRUE;
        case WM_NCMOUSEMOVE: OnNcMouseMove(static_cast<UINT>(w), PointOf(l)); return TRUE;
        case WM_GETDLGCODE: *result = OnGetDlgCode(); return TRUE;
        case WM_HSCROLL:
            // The thumb position is sign-extended before it becomes a UINT, so a handler that
            // casts it to int gets a negative position back: 0xFFFD becomes -3, not 65533.
            OnHScroll(LOWORD(w), static_cast<UINT>(static_cast<short>(HIWORD(w))), reinterpret_cast<CScrollBar*>(Wnd(l)));
            return TRUE;
        case WM_VSCROLL:
            OnVScroll(LOWORD(w), static_cast<UINT>(static_cast<short>(HIWORD(w))), reinterpret_cast<CScrollBar*>(Wnd(l)));
            return TRUE;
        case WM_SYSCOLORCHANGE: OnSysColorChange(); return TRUE;
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
            *result = reinterpret_cast<LRESULT>(
                OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(w)), Wnd(l), CtlColorKind(message)));
            return TRUE;
        case WM_CONTEXTMENU: OnContextMenu(Wnd(w), PointOf(l)); return TRUE;
        case WM_WINDOWPOSCHANGED: OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(l)); return TRUE;
        // A command nobody took returns FALSE, and WindowProc then offers it to the class
        // procedure.
        case WM_COMMAND:
            if (OnCommand(w, l)) {
                *result = 1;
                return TRUE;
            }
            return FALSE;
        case WM_NOTIFY: {
            // Collected apart from the real result, so a value left by a handler that declined in
            // the end does not get out.
            LRESULT r = 0;
            if (OnNotify(w, l, &r)) {
                *result = r;
                return TRUE;
            }
            return FALSE;
        }
        default: return FALSE;
    }
}

// --- the handlers' defaults ------------------------------------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
// The defaults ignore their arguments, since Default() takes the message from m_current. An
// override that calls its base with changed arguments therefore does not change what the class
// procedure receives.
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnPaint() { Default(); }
// Where the message has an answer, the default must return that of the class procedure; here it
// tells whether the background was erased.
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnClose() { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
void CWnd::OnNcLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcMouseMove(UINT, CPoint) { Default(); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnSysColorChange() { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }

// The order is the control's own brush first, then the class procedure's. The test against this
// keeps a window from being asked as its own child.
HBRUSH CWnd::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    // The control may answer for itself (reflection).
    if (control && control != this)
        if (HBRUSH own = control->CtlColor(dc, ctlColor)) return own;
    return reinterpret_cast<HBRUSH>(Default());
}

// Null means the control has no colours of its own, and the parent's OnCtlColor goes on to its
// default.
HBRUSH CWnd::CtlColor(CDC*, UINT) { return nullptr; }

// FALSE lets the notification go on to the parent's own routing; an override that returns TRUE
// ends it at the control.
BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }

// Splits the command into id and notification code. A click on button 101 comes as wParam
// 0x00000065 with the button's handle in lParam, giving id 101 and code 0, which is BN_CLICKED.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const HWND control = reinterpret_cast<HWND>(lParam);
    int code = HIWORD(wParam);
    // Without a control handle the high word only tells menu from accelerator, so both are routed
    // under the same code.
    if (!control) {
        if (id == 0) return FALSE;
        code = CN_COMMAND;  // a menu or accelerator
    } else {
        // The control that sent the command is asked first, and its TRUE keeps the parent's
        // handlers from seeing it.
        if (CWnd* c = FromHandle(control)) {
            LRESULT ignored = 0;
            if (c != this && c->OnChildNotify(WM_COMMAND, wParam, lParam, &ignored)) return TRUE;
        }
        // Tested after the reflection, so a control without an id can still handle its own
        // notifications; there is just no id to route by.
        if (id == 0) return FALSE;
    }
    return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (!hdr) return FALSE;
    // As with commands, the sender has the first say; here its result is passed back to the
    // caller.
    if (CWnd* c = FromHandle(hdr->hwndFrom))
        if (c != this && c->OnChildNotify(WM_NOTIFY, 0, lParam, result)) return TRUE;
    // As the framework does: the id is the sender's control id (a tool tip's is 0).
    AFX_NOTIFY notify{result, hdr};
    // The code's low word and WM_NOTIFY are packed into one number, so it cannot be confused with
    // a plain command code: NM_CLICK, -2, with WM_NOTIFY, 0x004E, gives 0x004EFFFE.
    return OnCmdMsg(static_cast<UINT>(::GetDlgCtrlID(hdr->hwndFrom)),
                    static_cast<int>(MAKELONG(WORD(hdr->code), WORD(WM_NOTIFY))), &notify, nullptr);
}

// The end of the routing. This FALSE travels back through OnCommand or OnNotify and OnWndMsg to
// WindowProc, which then calls the class procedure.
BOOL CWnd::OnCmdMsg(UINT, int, void*, void*) { return FALSE; }

void CWnd::DoDataExchange(CDataExchange*) {}

// Like the other setters it also marks the item as handled, whichever state it was given.
void CCmdUI::Enable(BOOL on) {
    m_enabled = on != 0;
    m_bEnableChanged = TRUE;
    m_handled = true;
}

void CCmdUI::SetCheck(int check) {
    m_check = check;
    m_handled = true;
}

void CCmdUI::SetText(const char* text) {
    m_text = text ? text : "";
    // Kept apart from the text itself, so that an empty text still counts as one that was set.
    m_textSet = true;
    m_handled = true;
}

// --- the system's default window procedure -----------------------------------------------------

namespace {

// Tests from the inside out: client area, scroll bars, sizing frame, caption, and border for
// whatever remains. The order decides where areas could overlap.
int NonClientHit(const Window& w, POINT screen) {
    const CRect s = ScreenRect(w);
    if (!s.PtInRect(screen)) return HTNOWHERE;
    // From here on coordinates are relative to the window's top left corner: with the window at
    // (100, 50), the screen point (110, 55) becomes (10, 5).
    const CPoint p(screen.x - s.left, screen.y - s.top);
    const CRect c = ClientRectInWindow(w);
    if (c.PtInRect(p)) return HTCLIENT;
    // The bar is the strip just outside the client area's right edge. The square where two bars
    // meet belongs to neither test and falls through to those below.
    if (HasVisibleScrollBar(w, SB_VERT) && p.x >= c.right && p.x < c.right + GetSystemMetrics(SM_CXVSCROLL) &&
        p.y >= c.top && p.y < c.bottom)
        return HTVSCROLL;
    if (HasVisibleScrollBar(w, SB_HORZ) && p.y >= c.bottom && p.y < c.bottom + GetSystemMetrics(SM_CYHSCROLL) &&
        p.x >= c.left && p.x < c.right)
        return HTHSCROLL;
    const int f = FrameWidth(w);
    if (w.style & WS_THICKFRAME) {
        // The sizing frame: its edges, and near a corner the corner.
        const int corner = GetSystemMetrics(SM_CXVSCROLL);
        // With f = 4, corner = 16 and a tall enough window, (2, 10) is on the left edge and near
        // the top, so it is HTTOPLEFT, while (2, 60) is plain HTLEFT. The corners must be tested
        // before the edges, which would otherwise claim their points.
        const bool left = p.x < f, right = p.x >= s.Width() - f, top = p.y < f, bottom = p.y >= s.Height() - f;
        const bool nearLeft = p.x < corner, nearRight = p.x >= s.Width() - corner;
        const bool nearTop = p.y < corner, nearBottom = p.y >= s.Height() - corner;
        if ((top && nearLeft) || (left && nearTop)) return HTTOPLEFT;
        if ((top && nearRight) || (right && nearTop)) return HTTOPRIGHT;
        if ((bottom && nearLeft) || (left && nearBottom)) return HTBOTTOMLEFT;
        if ((bottom && nearRight) || (right && nearBottom)) return HTBOTTOMRIGHT;
        if (left) return HTLEFT;
        if (right) return HTRIGHT;
        if (top) return HTTOP;
        if (bottom) return HTBOTTOM;
    }
    // WS_CAPTION consists of two bits, one of them WS_BORDER, so both must be compared; a plain
    // bit test would find a caption on a window with just a border.
    if ((w.style & WS_CAPTION) == WS_CAPTION && p.y >= f && p.y < c.top) {
        const int button = GetSystemMetrics(SM_CYCAPTION) - 4;
        // The close button takes the right end of the caption: with a caption metric of 19, button
        // is 15 and the last 17 units before c.right count as the button.
        if ((w.style & WS_SYSMENU) && p.x >= c.right - button - 2) return HTCLOSE;
        return HTCAPTION;
    }
    return HTBORDER;
}

// Sets the colours in the device context and returns the brush of the same background, so that the
// ground behind the text matches the filled area. Kinds without a case of their own get window
// text on the dialog face colour.
LRESULT CtlColorDefault(UINT message, HDC hdc) {
    CDC* dc = CDC::FromHandle(hdc);
    int text = COLOR_WINDOWTEXT, back = COLOR_3DFACE;
    switch (message) {
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX: back = COLOR_WINDOW; break;
        case WM_CTLCOLORSCROLLBAR: back = COLOR_SCROLLBAR; break;
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC: text = COLOR_BTNTEXT; break;
        default: break;
    }
    if (dc) {
        dc->SetTextColor(GetSysColor(text));
        dc->SetBkColor(GetSysColor(back));
    }
    return reinterpret_cast<LRESULT>(GetSysColorBrush(back));
}

// The WMSZ_ edge of a sizing hit (HTLEFT to HTBOTTOMRIGHT), and back.
UINT SizingEdge(int hit) {
    switch (hit) {
        case HTLEFT: return WMSZ_LEFT;
        case HTRIGHT: return WMSZ_RIGHT;
        case HTTOP: return WMSZ_TOP;
        case HTTOPLEFT: return WMSZ_TOPLEFT;
        case HTTOPRIGHT: return WMSZ_TOPRIGHT;
        case HTBOTTOM: return WMSZ_BOTTOM;
        case HTBOTTOMLEFT: return WMSZ_BOTTOMLEFT;
        default: return WMSZ_BOTTOMRIGHT;
    }
}

// Searches the forward mapping, so the two cannot drift apart: WMSZ_TOP, 3, is found at HTTOP, 12.
// A value that names no edge ends up at the bottom right corner.
int HitOfSizingEdge(UINT edge) {
    for (int hit = HTLEFT; hit <= HTBOTTOMRIGHT; ++hit)
        if (SizingEdge(hit) == edge) return hit;
    return HTBOTTOMRIGHT;
}

HCURSOR CursorForHit(int hit) {
    // Opposite edges, and opposite corners, are sized along the same line and share a cursor.
    switch (hit) {
        case HTLEFT:
        case HTRIGHT: return LoadCursor(nullptr, IDC_SIZEWE);
        case HTTOP:
        case HTBOTTOM: return LoadCursor(nullptr, IDC_SIZENS);
        case HTTOPLEFT:
        case HTBOTTOMRIGHT: return LoadCursor(nullptr, IDC_SIZENWSE);
        case HTTOPRIGHT:
        case HTBOTTOMLEFT: return LoadCursor(nullptr, IDC_SIZENESW);
        default: return LoadCursor(nullptr, IDC_ARROW);
    }
}

}  // namespace

LRESULT DefWindowProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(h);
    if (!w) return 0;
    switch (message) {
        case WM_NCCREATE: return TRUE;
        case WM_SETTEXT: {
            // A null pointer counts as the empty text.
            w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
            if ((w->style & WS_CAPTION) == WS_CAPTION) {
                // The text is part of the frame here, so the frame is redrawn; for a top-level
                // window the backend is told as well.
                if (IsTopLevel(*w)) win::CurrentBackend().WindowTextChanged(h);
                ::RedrawWindow(h, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
            }
            return TRUE;
        }
        case WM_GETTEXT: {
            auto* buffer = reinterpret_cast<char*>(lParam);
            const auto size = static_cast<std::size_t>(wParam);
            // A size of 0 must be caught before size - 1 below, which would wrap round to a huge
            // count.
            if (!buffer || size == 0) return 0;
            // The size includes the terminator: "Hello" into a buffer of 4 copies "Hel" and the
            // zero, and returns 3.
            const std::size_t n = std::min(w->text.size(), size - 1);
            std::memcpy(buffer, w->text.data(), n);
            buffer[n] = '\0';
            return static_cast<LRESULT>(n);
        }
        case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
        case WM_SETFONT:
            // Only the handle is kept, so the font must outlive its use by the window.
            w->font = reinterpret_cast<HFONT>(wParam);
            if (lParam) ::InvalidateRect(h, nullptr, TRUE);
            return 0;
        case WM_GETFONT: return reinterpret_cast<LRESULT>(w->font);
        case WM_CLOSE: ::DestroyWindow(h); return 0;
        // Draws nothing, but the begin and end pair validates the update region; without it
        // WM_PAINT would keep coming.
        case WM_PAINT: {
            PAINTSTRUCT ps;
            ::BeginPaint(h, &ps);
            ::EndPaint(h, &ps);
            return 0;
        }
        case WM_ERASEBKGND: {
            HBRUSH brush = w->cls ? w->cls->background : nullptr;
            // The 0 tells the sender that the background has not been erased.
            if (!brush) return 0;
            const auto index = reinterpret_cast<std::uintptr_t>(brush);
            // A class may give a system colour plus one in place of a brush handle: COLOR_WINDOW +
            // 1 is 6 and leads to colour 5. The one added keeps colour 0 distinct from no brush.
            CBrush* b = index <= 64 ? CBrush::FromHandle(GetSysColorBrush(static_cast<int>(index) - 1))
                                    : CBrush::FromHandle(brush);
            CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
            if (!dc || !b) return 0;
            RECT box;
            dc->GetClipBox(&box);
            dc->FillRect(&box, b);
            return 1;
        }
        // Turns one position change into the older WM_MOVE and WM_SIZE. A class that handles this
        // message without calling the default does not get those two from here.
        case WM_WINDOWPOSCHANGED: {
            const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
            if (!pos) return 0;
            const CRect c = ClientRectInWindow(*w);
            // WM_MOVE reports the client area's origin, not the window's: a window at left 100
            // with its client area 4 further in reports 104.
            if (!(pos->flags & SWP_NOMOVE))
                ::SendMessage(h, WM_MOVE, 0, MAKELPARAM(WORD(w->rect.left + c.left), WORD(w->rect.top + c.top)));
            // The WM_MOVE handler may have destroyed the window, hence the second lookup. The size
            // comes from c, which was taken before that message was sent.
            if (!(pos->flags & SWP_NOSIZE) && Find(h))
                ::SendMessage(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(c.Width()), WORD(c.Height())));
            return 0;
        }
        case WM_SETCURSOR: {
            // A parent may take the cursor for its children.
            if (w->parent && ::SendMessage(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
            // Asked on behalf of a child, a parent that does not take over
            // leaves the cursor to the child.
            if (reinterpret_cast<HWND>(wParam) != h) return FALSE;
            // Hit codes can be negative, as HTERROR is, so the word is sign-extended.
            const int hit = static_cast<short>(LOWORD(lParam));
            if (hit == HTCLIENT) {
                // FALSE without a class cursor tells the caller that no cursor was set here.
                if (w->cls && w->cls->cursor) ::SetCursor(w->cls->cursor);
                return w->cls && w->cls->cursor ? TRUE : FALSE;
            }
            ::SetCursor(CursorForHit(hit));
            return TRUE;
        }
        case WM_NCHITTEST: {
            const CPoint p(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            return NonClientHit(*w, p);
        }
        // The wheel climbs from parent to parent until a window handles it or there is no parent
        // left.
        case WM_MOUSEWHEEL:
            return w->parent ? ::SendMessage(w->parent, WM_MOUSEWHEEL, wParam, lParam) : 0;
        case WM_CONTEXTMENU:
            if (w->parent) ::SendMessage(w->parent, WM_CONTEXTMENU, wParam, lParam);
            return 0;
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC: return CtlColorDefault(message, reinterpret_cast<HDC>(wParam));
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONDBLCLK: {
            const int hit = static_cast<int>(wParam);
            const CPoint p(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            if (hit == HTVSCROLL || hit == HTHSCROLL) return ScrollBarMouse(h, message, hit, p);
            // A press on the frame becomes a system command, so a window can step in at
            // WM_SYSCOMMAND. The second press of a double click closes too, but does not start a
            // move or a size.
            if (hit == HTCLOSE) ::SendMessage(h, WM_SYSCOMMAND, SC_CLOSE, lParam);
            if (message == WM_NCLBUTTONDOWN && hit == HTCAPTION) ::SendMessage(h, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lParam);
            if (message == WM_NCLBUTTONDOWN && hit >= HTLEFT && hit <= HTBOTTOMRIGHT)
                ::SendMessage(h, WM_SYSCOMMAND, SC_SIZE | SizingEdge(hit), lParam);
            return 0;
        }
        // Passed on whatever the hit, since a drag begun on a scroll bar may have left it by now.
        case WM_NCLBUTTONUP:
        case WM_NCMOUSEMOVE: {
            const int hit = static_cast<int>(wParam);
            const CPoint p(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            return ScrollBarMouse(h, message, hit, p);
        }
        case WM_SYSCOMMAND: {
            // The low four bits carry a detail, not the command: a press on the caption sends
            // 0xF012, which is SC_MOVE, 0xF010, with HTCAPTION, 2.
            const UINT command = static_cast<UINT>(wParam) & 0xFFF0;
            // Goes by way of WM_CLOSE, so that an OnClose override can ask or refuse before the
            // window is destroyed.
            if (command == SC_CLOSE) ::SendMessage(h, WM_CLOSE, 0, 0);
            // The screen moves and sizes top-level windows; where it cannot, they stay.
            if ((command == SC_MOVE || command == SC_SIZE) && IsTopLevel(*w) && !(w->style & WS_DISABLED)) {
                // For sizing, the low four bits name the edge: 0xF003 is SC_SIZE with WMSZ_TOP and
                // becomes HTTOP for the backend.
                const int hit = command == SC_MOVE ? HTCAPTION : HitOfSizingEdge(static_cast<UINT>(wParam) & 0xF);
                win::CurrentBackend().BeginDrag(h, hit, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            }
            return 0;
        }
        case WM_RBUTTONUP: {
            // The context menu follows the right button's release, at the screen point.
            CPoint p(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            ::ClientToScreen(h, &p);
            ::SendMessage(h, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h), MAKELPARAM(WORD(p.x), WORD(p.y)));
            return 0;
        }
        case WM_KEYUP:
            // From the keyboard it comes without a point: (-1, -1).
            if (wParam == VK_APPS) ::SendMessage(h, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h), MAKELPARAM(0xFFFF, 0xFFFF));
            return 0;
        case WM_SYSKEYDOWN:
            // Sent to the top-level window, so that Alt+F4 closes the whole window even when a
            // control inside has the focus.
            if (wParam == VK_F4) ::SendMessage(TopLevelOf(h), WM_SYSCOMMAND, SC_CLOSE, 0);
            if (wParam == VK_F10 && (::GetKeyState(VK_SHIFT) & 0x8000))
                ::SendMessage(h, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h), MAKELPARAM(0xFFFF, 0xFFFF));
            return 0;
        case WM_CANCELMODE:
            // A capture held by another window is left alone.
            if (St().capture == h) ::ReleaseCapture();
            return 0;
        case WM_SETREDRAW:
            w->redraw = wParam != 0;
            return 0;
        case WM_ACTIVATE:
            // The window that becomes active takes the focus unless it is inside already.
            if (LOWORD(wParam) != WA_INACTIVE && St().focus != h && !::IsChild(h, St().focus)) ::SetFocus(h);
            return 0;
        case WM_MOUSEACTIVATE: return MA_ACTIVATE;
        default: return 0;
    }
}

// --- the window's font ------------------------------------------------------------------------

void CWnd::SetFont(CFont* font, BOOL redraw) {
    // Sent as a message, so that a control which handles WM_SETFONT itself can follow the change.
    // A null font sends 0.
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? static_cast<HFONT>(*font) : nullptr), redraw);
}

CFont* CWnd::GetFont() const {
    // Asks by message as well, so the answer is the control's own if it handles WM_GETFONT.
    return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0)));
}
