// The button control: its window procedure and CButton.
#include <algorithm>

#include "win/CButton.h"
#include "win/ControlKit.h"
#include "win/InputChange.h"

using namespace win::detail;

namespace {

// Runs and paints one window class that acts as a push button, check box, radio button or group
// box, depending on the type bits of the window's style. The mouse, space key and BM_CLICK cases
// of ButtonProc all end in Clicked, which updates the check before it notifies the parent. State
// changes invalidate the window, and Paint later draws from the same per-window ButtonData. The
// CButton methods hold no state of their own and work through messages or the window style.
// RegisterButtonClass ties the class name to the procedure and to the CButton factory.
struct ButtonData : ClassData {
    UINT check = BST_UNCHECKED;
    // Drives the pressed look. During a mouse press it also records whether the pointer is inside,
    // which decides on release whether the press counts as a click.
    bool pushed = false;
    bool focus = false;
    // Tells a press held by the space key from one held by the mouse, so that a change of capture
    // does not cancel the former.
    bool spaceDown = false;
    // Nothing here deletes the handle, so it must stay valid for as long as it is set.
    HBITMAP image = nullptr;  // BM_SETIMAGE with IMAGE_BITMAP
};

constexpr int kBoxSize = 13;  // check boxes and radio buttons, pixels

// The type is a number in the masked bits, not a set of flags, so kinds are compared for equality.
// It is read afresh because BM_SETSTYLE can change it.
DWORD Kind(HWND h) { return Get(h).style & BS_TYPEMASK; }

bool IsPush(DWORD kind) { return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON || kind == BS_OWNERDRAW; }
bool IsRadio(DWORD kind) { return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON; }
bool IsCheck(DWORD kind) {
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE;
}

// Automatic kinds change their check before the parent hears of the click, so a BN_CLICKED handler
// that asks for the check gets the new value.
void Clicked(HWND h) {
    ButtonData& d = DataOf<ButtonData>(h);
    const UINT checkBefore = d.check;
    switch (Kind(h)) {
        case BS_AUTOCHECKBOX: d.check = d.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED; break;
        // Steps through unchecked, checked and indeterminate: 0 to 1, 1 to 2, then 2 back to 0.
        case BS_AUTO3STATE: d.check = (d.check + 1) % 3; break;
        case BS_AUTORADIOBUTTON: {
            d.check = BST_CHECKED;
            // The other automatic radio buttons of the group go off.
            const Window& w = Get(h);
            if (w.parent) {
                const auto& sibs = Get(w.parent).children;
                auto it = std::find(sibs.begin(), sibs.end(), h);
                // Walks back to the nearest sibling with WS_GROUP, or to the first child. With
                // children A (WS_GROUP), B, C and D (WS_GROUP), a click on C starts at A, clears A
                // and B and stops at D.
                auto start = it;
                while (start != sibs.begin() && !(Get(*start).style & WS_GROUP)) --start;
                for (auto g = start; g != sibs.end(); ++g) {
                    // The start usually carries WS_GROUP itself, so only a later one ends the
                    // group.
                    if (g != start && (Get(*g).style & WS_GROUP)) break;
                    // Goes through a message so that each sibling updates its own data and
                    // repaints; BM_SETCHECK sends no BN_CLICKED.
                    if (*g != h && Kind(*g) == BS_AUTORADIOBUTTON) ::SendMessage(*g, BM_SETCHECK, BST_UNCHECKED, 0);
                }
            }
            break;
        }
        default: break;
    }
    ::InvalidateRect(h, nullptr, TRUE);
    // A check box or radio button the click changed is a changed input; a
    // push button's click is none (a non-automatic box is set by its parent).
    const bool changed = (IsCheck(Kind(h)) || IsRadio(Kind(h))) &&
                         (d.check != checkBefore || Kind(h) == BS_CHECKBOX || Kind(h) == BS_3STATE ||
                          Kind(h) == BS_RADIOBUTTON);
    // The parent's handler may destroy this button. That is why the change is worked out
    // beforehand, and why the window is looked up again and d is left alone afterwards.
    NotifyParent(h, BN_CLICKED);
    if (changed && Find(h)) win::input::PersonChangedInput(h);
}

// A push button's picture, centred in the rectangle; with a text (and
// without BS_BITMAP) the picture goes before the text and the two are
// centred together. The text's rectangle is what is left of it.
void PaintImage(CDC& dc, HWND h, HBITMAP image, CRect& textRect, const std::string& text) {
    CBitmap* bitmap = CBitmap::FromHandle(image);
    // Without a usable bitmap the text rectangle stays whole, so the caller still draws the text.
    if (!bitmap || !bitmap->GetSafeHandle()) return;
    const bool alone = (Get(h).style & BS_BITMAP) || text.empty();
    constexpr int kGap = 4;
    const int textWidth = alone ? 0 : dc.GetTextExtent(WithoutPrefix(text)).cx + kGap;
    // In a rectangle from 0 to 100, a 16 pixel picture and a 30 pixel text with its gap of 4 give
    // (100 - 16 - 34) / 2 = 25, and the text then starts at 45.
    const int left = textRect.left + (textRect.Width() - bitmap->Width() - textWidth) / 2;
    const int top = textRect.top + (textRect.Height() - bitmap->Height()) / 2;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* old = memory.SelectObject(bitmap);
    dc.BitBlt(left, top, bitmap->Width(), bitmap->Height(), &memory, 0, 0, SRCCOPY);
    // The bitmap must be out of the memory DC before that DC goes away.
    memory.SelectObject(old);
    // For a picture alone the rectangle becomes empty, and Paint skips the text when its width is
    // 0.
    textRect.left = alone ? textRect.right : left + bitmap->Width() + kGap;
}

void Paint(HWND h) {
    PaintWith(h, [h](CDC& dc, const CRect& client) {
        const Window& w = Get(h);
        const ButtonData& d = DataOf<ButtonData>(h);
        const DWORD kind = Kind(h);
        const bool enabled = !(w.style & WS_DISABLED);
        const std::string text = w.text;
        dc.SetBkMode(TRANSPARENT);
        if (IsPush(kind)) {
            CRect r = client;
            if (kind == BS_DEFPUSHBUTTON) {
                CBrush frame(GetSysColor(COLOR_WINDOWFRAME));
                dc.FrameRect(&r, &frame);
                // The face shrinks by a pixel on each side so that it does not cover the frame
                // just drawn.
                r.DeflateRect(1, 1);
            }
            dc.DrawFrameControl(&r, DFC_BUTTON, DFCS_BUTTONPUSH | (d.pushed ? DFCS_PUSHED : 0));
            dc.SetTextColor(GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
            CRect t = r;
            if (d.pushed) t.OffsetRect(1, 1);
            if (d.image) {
                PaintImage(dc, h, d.image, t, text);
                if (t.Width() > 0) dc.DrawText(text, &t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
            } else if (w.style & BS_MULTILINE) {
                // Lines break at "\n" and at word ends, centred both ways.
                CRect lines = t;
                // DT_CALCRECT only measures: it resizes the rectangle and draws nothing.
                dc.DrawText(text, &lines, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
                CRect placed(t.left, t.top + std::max(0, (t.Height() - lines.Height()) / 2), t.right, t.bottom);
                dc.DrawText(text, &placed, DT_CENTER | DT_WORDBREAK);
            } else {
                dc.DrawText(text, &t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            }
            if (d.focus) {
                // Based on the face and not on the shifted text rectangle, so the focus mark stays
                // put while the button is pressed.
                CRect f = r;
                f.DeflateRect(3, 3);
                dc.DrawFocusRect(&f);
            }
            return;
        }
        if (kind == BS_GROUPBOX) {
            CSize ext = dc.GetTextExtent(WithoutPrefix(text));
            CRect frame = client;
            // Lowers the top edge to the middle of the caption's height.
            frame.top += ext.cy / 2;
            dc.DrawEdge(&frame, EDGE_ETCHED, BF_RECT);
            if (!text.empty()) {
                CRect t(client.left + 8, client.top, client.left + 8 + ext.cx + 4, client.top + ext.cy);
                // Blanks the etched line behind the caption, so it has to come after DrawEdge and
                // before the text. The strip is 4 pixels wider than the text, 2 on each side.
                dc.FillSolidRect(&t, GetSysColor(COLOR_3DFACE));
                dc.SetTextColor(GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
                t.DeflateRect(2, 0);
                dc.DrawText(text, &t, DT_LEFT | DT_TOP | DT_SINGLELINE);
            }
            return;
        }
        // Check boxes and radio buttons: a box and the text beside it.
        CBrush* back = ControlColours(h, WM_CTLCOLORSTATIC, dc);
        if (back) dc.FillRect(&client, back);
        const bool right = (w.style & BS_LEFTTEXT) != 0;
        const int top = client.top + (client.Height() - kBoxSize) / 2;
        // The right side is a placeholder until the next line derives it from the left.
        CRect box(right ? client.right - kBoxSize : client.left, top, 0, top + kBoxSize);
        box.right = box.left + kBoxSize;
        UINT state = IsRadio(kind) ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
        if (d.check == BST_CHECKED || d.check == BST_INDETERMINATE) state |= DFCS_CHECKED;
        // The indeterminate state carries both this flag and DFCS_CHECKED.
        if (d.check == BST_INDETERMINATE) state |= DFCS_BUTTON3STATE;
        if (!enabled) state |= DFCS_INACTIVE;
        if (d.pushed) state |= DFCS_PUSHED;
        dc.DrawFrameControl(&box, DFC_BUTTON, state);
        CRect t = client;
        if (right)
            t.right = box.left - 4;
        else
            t.left = box.right + 4;
        if (!enabled) dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
        if (w.style & BS_MULTILINE) {
            // The text wraps at word ends; the lines sit centred in the height.
            CRect lines = t;
            dc.DrawText(text, &lines, DT_LEFT | DT_WORDBREAK | DT_CALCRECT);
            const int offset = std::max(0, (t.Height() - lines.Height()) / 2);
            CRect placed(t.left, t.top + offset, t.right, t.bottom);
            dc.DrawText(text, &placed, DT_LEFT | DT_WORDBREAK);
        } else {
            dc.DrawText(text, &t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        }
        if (d.focus && !text.empty()) {
            CRect need = t;
            dc.DrawText(text, &need, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
            // The focus mark surrounds the measured text with a pixel to spare. In a height of 20,
            // text 14 high gives a top of 2 and a bottom of 18.
            CRect f(t.left - 1, t.top + (t.Height() - need.Height()) / 2 - 1, t.left + need.Width() + 1, 0);
            f.bottom = f.top + need.Height() + 2;
            dc.DrawFocusRect(&f);
        }
    });
}

LRESULT ButtonProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    ButtonData& d = DataOf<ButtonData>(h);
    const DWORD kind = Kind(h);
    switch (message) {
        case WM_GETDLGCODE:
            if (kind == BS_GROUPBOX) return DLGC_STATIC;
            if (IsRadio(kind)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
            // Must come before the IsPush test, which is also true for the default button.
            if (kind == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
            if (IsPush(kind)) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
            return DLGC_BUTTON;
        case WM_NCHITTEST:
            // Lets the mouse reach the controls that lie inside the group box.
            if (kind == BS_GROUPBOX) return HTTRANSPARENT;
            return ::DefWindowProc(h, message, wParam, lParam);
        case BM_GETCHECK: return IsCheck(kind) || IsRadio(kind) ? d.check : BST_UNCHECKED;
        case BM_SETCHECK:
            if (IsCheck(kind) || IsRadio(kind)) {
                // Values above BST_INDETERMINATE count as checked, so 7 is stored as 1.
                const UINT check = static_cast<UINT>(wParam) > BST_INDETERMINATE ? BST_CHECKED : static_cast<UINT>(wParam);
                if (check != d.check) {
                    d.check = check;
                    ::InvalidateRect(h, nullptr, TRUE);
                }
            }
            return 0;
        case BM_GETSTATE: return d.check | (d.pushed ? BST_PUSHED : 0) | (d.focus ? BST_FOCUS : 0);
        case BM_SETSTATE:
            // Changes the look only; no click follows.
            d.pushed = wParam != 0;
            ::InvalidateRect(h, nullptr, TRUE);
            return 0;
        case BM_SETSTYLE: {
            Window& w = Get(h);
            // Only the type bits are replaced, so flags such as WS_GROUP and BS_NOTIFY survive.
            w.style = (w.style & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
            if (lParam) ::InvalidateRect(h, nullptr, TRUE);
            return 0;
        }
        case BM_CLICK:
            if (::IsWindowEnabled(h) && kind != BS_GROUPBOX) Clicked(h);
            return 0;
        case BM_SETIMAGE: {
            if (wParam != IMAGE_BITMAP) return 0;
            const HBITMAP old = d.image;
            d.image = reinterpret_cast<HBITMAP>(lParam);
            ::InvalidateRect(h, nullptr, TRUE);
            // Hands back the earlier picture, which the caller may now need to free.
            return reinterpret_cast<LRESULT>(old);
        }
        case BM_GETIMAGE: return wParam == IMAGE_BITMAP ? reinterpret_cast<LRESULT>(d.image) : 0;
        case WM_LBUTTONDOWN:
        // With CS_DBLCLKS the second press of a quick pair arrives as this message, so it has to
        // act as a press too or that click would be lost.
        case WM_LBUTTONDBLCLK:
            if (kind == BS_GROUPBOX) return 0;
            ::SetFocus(h);
            ::SetCapture(h);
            d.pushed = true;
            ::InvalidateRect(h, nullptr, TRUE);
            if (message == WM_LBUTTONDBLCLK && (IsRadio(kind) || (Get(h).style & BS_NOTIFY)))
                NotifyParent(h, BN_DOUBLECLICKED);
            return 0;
        case WM_MOUSEMOVE:
            // Capture keeps the moves coming from outside the button, so the press can lift when
            // the pointer leaves and return when it comes back.
            if (::GetCapture() == h) {
                CRect client;
                ::GetClientRect(h, &client);
                const bool inside = client.PtInRect(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
                if (inside != d.pushed) {
                    d.pushed = inside;
                    ::InvalidateRect(h, nullptr, TRUE);
                }
            }
            return 0;
        case WM_LBUTTONUP: {
            if (::GetCapture() != h) return 0;
            // Saved and cleared before the capture is released, because WM_CAPTURECHANGED treats a
            // button still pushed as a cancelled press.
            const bool click = d.pushed;
            d.pushed = false;
            ::ReleaseCapture();
            ::InvalidateRect(h, nullptr, TRUE);
            if (click && Find(h)) Clicked(h);
            return 0;
        }
        case WM_CAPTURECHANGED:
            // Capture lost before the release cancels a mouse press without a click.
            if (d.pushed && !d.spaceDown) {
                d.pushed = false;
                ::InvalidateRect(h, nullptr, TRUE);
            }
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_SPACE && kind != BS_GROUPBOX) {
                d.spaceDown = d.pushed = true;
                ::InvalidateRect(h, nullptr, TRUE);
                return 0;
            }
            return ::DefWindowProc(h, message, wParam, lParam);
        case WM_KEYUP:
            // A release whose key press went to another window does not click.
            if (wParam == VK_SPACE && d.spaceDown) {
                d.spaceDown = d.pushed = false;
                ::InvalidateRect(h, nullptr, TRUE);
                Clicked(h);
                return 0;
            }
            return ::DefWindowProc(h, message, wParam, lParam);
        case WM_CHAR: return 0;
        case WM_SETFOCUS:
            d.focus = true;
            ::InvalidateRect(h, nullptr, TRUE);
            if (Get(h).style & BS_NOTIFY) NotifyParent(h, BN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            d.focus = false;
            // Losing the focus abandons a space press, so the later key release does nothing.
            if (d.spaceDown) d.spaceDown = d.pushed = false;
            ::InvalidateRect(h, nullptr, TRUE);
            if (Get(h).style & BS_NOTIFY) NotifyParent(h, BN_KILLFOCUS);
            return 0;
        case WM_SETTEXT: {
            // The default handling runs first, and the repaint is requested after it.
            const LRESULT r = ::DefWindowProc(h, message, wParam, lParam);
            ::InvalidateRect(h, nullptr, TRUE);
            return r;
        }
        // Reports the background as erased without drawing; Paint does the drawing.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: Paint(h); return 0;
        default: return ::DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace

namespace win::detail {
void RegisterButtonClass() {
    WindowClass c;
    c.name = WC_BUTTON;
    // Without this style the window gets no WM_LBUTTONDBLCLK, and BN_DOUBLECLICKED would not be
    // sent.
    c.style = CS_DBLCLKS;
    c.proc = &ButtonProc;
    c.cursor = LoadCursor(nullptr, IDC_ARROW);
    c.makeObject = [] { return new CButton; };
    RegisterControlClass(std::move(c));
}
}  // namespace win::detail

IMPLEMENT_DYNAMIC(CButton, CWnd)

BOOL CButton::Create(const char* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_BUTTON, caption, style, rect, parent, id);
}

int CButton::GetCheck() const { return static_cast<int>(::SendMessage(m_hWnd, BM_GETCHECK, 0, 0)); }
void CButton::SetCheck(int check) { ::SendMessage(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(check), 0); }
UINT CButton::GetState() const { return static_cast<UINT>(::SendMessage(m_hWnd, BM_GETSTATE, 0, 0)); }
void CButton::SetState(BOOL pushed) { ::SendMessage(m_hWnd, BM_SETSTATE, static_cast<WPARAM>(pushed), 0); }
// Returns more than the type: a plain push button with BS_BITMAP gives 0x80. SetButtonStyle, in
// contrast, changes the type bits alone.
UINT CButton::GetButtonStyle() const { return GetStyle() & 0xFF; }
void CButton::SetButtonStyle(UINT style, BOOL redraw) { ::SendMessage(m_hWnd, BM_SETSTYLE, style, redraw); }
// Passing null takes the picture away, and the button shows its text alone again.
HBITMAP CButton::SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(::SendMessage(m_hWnd, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}
HBITMAP CButton::GetBitmap() const {
    return reinterpret_cast<HBITMAP>(::SendMessage(m_hWnd, BM_GETIMAGE, IMAGE_BITMAP, 0));
}
