// The title tip: its window class, showing a text that does not fit,
// hiding, and handing mouse and keys on to the window under the tip.
#include "grid/CTitleTip.h"

#include "draw/CDC.h"

IMPLEMENT_DYNAMIC(CTitleTip, CWnd)

namespace {

constexpr const char* kTipClassName = "ZTitleTip";

bool RegisterTipClass() {
    WNDCLASS wc;
    const HINSTANCE instance = AfxGetResourceHandle();
    if (::GetClassInfo(instance, kTipClassName, &wc)) return true;
    wc = WNDCLASS{};
    wc.style = CS_SAVEBITS;
    wc.lpfnWndProc = ::DefWindowProc;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_INFOBK + 1));
    wc.lpszClassName = kTipClassName;
    return ::RegisterClass(&wc) != FALSE;
}

// The window under a screen point that takes a passed-on mouse message: the
// tip's parent where the tip itself lies.
CWnd* TargetUnder(CWnd* tip, CWnd* parent, POINT screen) {
    HWND under = ::WindowFromPoint(screen);
    if (under == tip->m_hWnd) return parent;
    return under ? CWnd::FromHandle(under) : nullptr;
}

}  // namespace

CTitleTip::CTitleTip() : m_doubleClickTime(::GetDoubleClickTime()) {
    // A class that cannot be registered leaves the tip without window: it never shows.
    RegisterTipClass();
}

CTitleTip::~CTitleTip() = default;

BOOL CTitleTip::CreateTipWindow(CWnd* parent) {
    if (::IsWindow(m_hWnd)) return TRUE;
    m_parent = parent;
    if (!RegisterTipClass()) return FALSE;
    m_created = CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kTipClassName, nullptr, WS_POPUP | WS_BORDER,
                         0, 0, 0, 0, nullptr, 0);
    return m_created;
}

BOOL CTitleTip::DestroyWindow() {
    const BOOL result = CWnd::DestroyWindow();
    m_created = FALSE;
    return result;
}

void CTitleTip::ShowTip(CRect title, const char* text, int xOffset, const RECT* hover, const LOGFONT* font,
                        COLORREF textColour, COLORREF backColour) {
    if (!::IsWindow(m_hWnd)) CreateTipWindow(m_parent);
    if (!::IsWindow(m_hWnd) || !m_parent || title.IsRectEmpty() || IsWindowVisible()) return;
    const CRect hoverInParent(hover ? CRect(*hover) : title);
    // Only while the user works in this application.
    if (!::GetFocus()) return;

    m_parent->ClientToScreen(&title);
    const std::string shown = std::string(" ") + (text ? text : "") + " ";
    // The font the tip shows the text in: the one asked for, else the grid's.
    CFont own;
    const bool ownFont = font && own.CreateFontIndirect(font);
    auto select = [&](CDC& dc) { return dc.SelectObject(ownFont ? &own : m_parent->GetFont()); };
    CDC* dc = GetDC();
    if (!dc) return;
    CFont* old = select(*dc);
    CSize size = dc->GetTextExtent(shown);
    TEXTMETRIC tm;
    dc->GetTextMetrics(&tm);
    size.cx += tm.tmOverhang;
    dc->SelectObject(old);
    ReleaseDC(dc);

    const int displayLeft = title.left + xOffset;
    const int displayRight = displayLeft + size.cx + xOffset;
    if (displayRight <= title.right - xOffset) return;
    SetWindowPos(nullptr, displayLeft, title.top, size.cx + xOffset, title.Height(), SWP_SHOWWINDOW | SWP_NOACTIVATE);
    // The background the showing asked for comes first, so that the text
    // drawn now stays on the tip.
    UpdateWindow();
    // The hover rectangle in the tip's client coordinates, where the tip now is.
    m_hover = hoverInParent;
    m_hover.right += 1;
    m_hover.bottom += 1;
    m_parent->ClientToScreen(&m_hover);
    ScreenToClient(&m_hover);
    dc = GetDC();
    if (!dc) return;
    old = select(*dc);
    if (backColour != CLR_DEFAULT) {
        CRect clip;
        dc->GetClipBox(&clip);
        dc->FillSolidRect(&clip, backColour);
    }
    if (textColour != CLR_DEFAULT) dc->SetTextColor(textColour);
    dc->SetBkMode(TRANSPARENT);
    dc->TextOut(0, 0, shown.c_str());
    dc->SelectObject(old);
    ReleaseDC(dc);
    SetCapture();
}

void CTitleTip::HideTip() {
    if (!::IsWindow(m_hWnd)) return;
    if (GetCapture() == this) ::ReleaseCapture();
    ShowWindow(SW_HIDE);
}

void CTitleTip::OnMouseMove(UINT flags, CPoint point) {
    if (m_hover.PtInRect(point)) return;
    HideTip();
    CPoint screen = point;
    ClientToScreen(&screen);
    CWnd* target = TargetUnder(this, m_parent, screen);
    if (!target) return;
    const LRESULT hit = target->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
    if (hit == HTCLIENT) {
        target->ScreenToClient(&screen);
        target->PostMessage(WM_MOUSEMOVE, flags, MAKELPARAM(screen.x, screen.y));
    } else {
        target->PostMessage(WM_NCMOUSEMOVE, static_cast<WPARAM>(hit), MAKELPARAM(screen.x, screen.y));
    }
}

BOOL CTitleTip::PreTranslateMessage(MSG* msg) {
    switch (msg->message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: {
            bool doubleClick = false;
            if (msg->message == WM_LBUTTONDOWN) {
                const DWORD now = ::GetTickCount();
                // No earlier click (the start value) is never the first half of a double click.
                doubleClick = m_lastClickTime != 0xFFFFFFFF && now - m_lastClickTime <= m_doubleClickTime;
                m_lastClickTime = now;
            }
            CPoint point(GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam));
            ClientToScreen(&point);
            HideTip();
            CWnd* target = TargetUnder(this, m_parent, point);
            if (!target) return CWnd::PreTranslateMessage(msg);
            const LRESULT hit = target->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
            UINT message = msg->message;
            WPARAM wParam = msg->wParam;
            if (hit == HTCLIENT) {
                target->ScreenToClient(&point);
                if (doubleClick) message = WM_LBUTTONDBLCLK;
            } else {
                message = message == WM_LBUTTONDOWN   ? WM_NCLBUTTONDOWN
                          : message == WM_RBUTTONDOWN ? WM_NCRBUTTONDOWN
                                                      : WM_NCMBUTTONDOWN;
                wParam = static_cast<WPARAM>(hit);
            }
            target->PostMessage(message, wParam, MAKELPARAM(point.x, point.y));
            return TRUE;
        }
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            HideTip();
            if (m_parent) m_parent->PostMessage(msg->message, msg->wParam, msg->lParam);
            return TRUE;
        default: break;
    }
    if (!::GetFocus()) {
        HideTip();
        return TRUE;
    }
    return CWnd::PreTranslateMessage(msg);
}
