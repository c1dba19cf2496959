// The static control: its window procedure and CStatic.
#include "win/CStatic.h"
#include "win/ControlKit.h"

#include <cstdlib>

#include "win/CButton.h"

using namespace win::detail;

namespace {

// Draws a label, a plain rectangle or frame, an icon or a bitmap, as the type bits of the window
// style say. StaticProc stores what the messages bring in StaticData and asks for a repaint; Paint
// then reads style, text and pictures afresh. A bitmap comes from the program or, failing that,
// from a resource named in the window's text, which PictureOf loads on first request. The Picture
// function builds dialog items with such a text, and CStatic wraps the messages.
struct StaticData : ClassData {
    HICON icon = nullptr;
    HBITMAP bitmap = nullptr;  // set by the program
    CBitmap resource;          // the one the text names, loaded when first asked for
    bool looked = false;
};

// The picture of an SS_BITMAP static: the program's, else the resource
// "#<id>" of its text.
HBITMAP PictureOf(HWND h) {
    StaticData& d = DataOf<StaticData>(h);
    // The program's bitmap wins. Setting it back to null through STM_SETIMAGE makes the resource
    // show again.
    if (d.bitmap) return d.bitmap;
    const Window& w = Get(h);
    if (!d.looked && (w.style & SS_TYPEMASK) == SS_BITMAP && w.text.size() > 1 && w.text[0] == '#') {
        // Set before the attempt, so a resource that fails to load is not tried again at each
        // repaint.
        d.looked = true;
        char* end = nullptr;
        const unsigned long id = std::strtoul(w.text.c_str() + 1, &end, 10);
        // The whole rest of the text must be a number from 1 to 65535: #105 is accepted, while
        // #105a, #0 and #70000 are not.
        if (end && *end == '\0' && id > 0 && id <= 0xFFFF) LoadBitmapResource(&d.resource, static_cast<UINT>(id));
    }
    return d.resource.GetSafeHandle() ? static_cast<HBITMAP>(d.resource) : nullptr;
}

void Paint(HWND h) {
    PaintWith(h, [h](CDC& dc, const CRect& client) {
        const Window& w = Get(h);
        const DWORD kind = w.style & SS_TYPEMASK;
        const bool enabled = !(w.style & WS_DISABLED);
        // Called before the switch, so the rectangle and frame kinds go through it too, though
        // they make no use of the brush.
        CBrush* back = ControlColours(h, WM_CTLCOLORSTATIC, dc);
        CRect r = client;
        auto fill = [&](int colour) { dc.FillSolidRect(&r, GetSysColor(colour)); };
        auto frame = [&](int colour) {
            CBrush b(GetSysColor(colour));
            dc.FrameRect(&r, &b);
        };
        // These kinds consist of a single fill or edge and return at once, skipping background,
        // sunken edge and text.
        switch (kind) {
            case SS_BLACKRECT: fill(COLOR_3DDKSHADOW); return;
            case SS_GRAYRECT: fill(COLOR_3DSHADOW); return;
            case SS_WHITERECT: fill(COLOR_3DHIGHLIGHT); return;
            case SS_BLACKFRAME: frame(COLOR_3DDKSHADOW); return;
            case SS_GRAYFRAME: frame(COLOR_3DSHADOW); return;
            case SS_WHITEFRAME: frame(COLOR_3DHIGHLIGHT); return;
            case SS_ETCHEDFRAME: dc.DrawEdge(&r, EDGE_ETCHED, BF_RECT); return;
            case SS_ETCHEDHORZ: dc.DrawEdge(&r, EDGE_ETCHED, BF_TOP); return;
            case SS_ETCHEDVERT: dc.DrawEdge(&r, EDGE_ETCHED, BF_LEFT); return;
            default: break;
        }
        if (back) dc.FillRect(&r, back);
        // BF_ADJUST shrinks r to the inside of the edge, so the picture or text that follows does
        // not draw over it.
        if (w.style & SS_SUNKEN) dc.DrawEdge(&r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
        if (kind == SS_BITMAP) {
            CBitmap* picture = CBitmap::FromHandle(PictureOf(h));
            if (picture && picture->GetSafeHandle()) {
                CDC memory;
                memory.CreateCompatibleDC(&dc);
                CBitmap* old = memory.SelectObject(picture);
                // Drawn at its own size from the top left corner, neither stretched nor centred;
                // SS_CENTERIMAGE affects just the text below.
                dc.BitBlt(r.left, r.top, picture->Width(), picture->Height(), &memory, 0, 0, SRCCOPY);
                // The picture must leave the memory DC before that is destroyed, since a bitmap
                // can be selected into one DC at a time and it outlives this one.
                memory.SelectObject(old);
            }
            return;
        }
        if (kind == SS_ICON) {
            const HICON icon = DataOf<StaticData>(h).icon;
            if (icon) DrawSystemIcon(dc, icon, CRect(r.left, r.top, r.left + 32, r.top + 32));
            return;
        }
        UINT format = DT_LEFT;
        if (kind == SS_CENTER) format = DT_CENTER;
        if (kind == SS_RIGHT) format = DT_RIGHT;
        // These two kinds stay on one line; the others wrap at words and expand tabs.
        if (kind == SS_SIMPLE || kind == SS_LEFTNOWORDWRAP)
            format |= DT_SINGLELINE;
        else
            format |= DT_WORDBREAK | DT_EXPANDTABS;
        if (w.style & SS_NOPREFIX) format |= DT_NOPREFIX;
        // Word breaking has to go, because the ellipsis here is meant for a single line that is
        // too long.
        if (w.style & SS_ENDELLIPSIS) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_END_ELLIPSIS;
        // DrawText honours DT_VCENTER just for single lines, so centring also ends the wrapping.
        if (w.style & SS_CENTERIMAGE) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
        dc.SetBkMode(TRANSPARENT);
        // Comes after ControlColours, so the grey of a disabled label overrides a text colour
        // chosen there.
        if (!enabled) dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
        dc.DrawText(w.text, &r, format);
    });
}

LRESULT StaticProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETDLGCODE: return DLGC_STATIC;
        case WM_NCHITTEST:
            // Without SS_NOTIFY the mouse passes through to the window beneath, as if the label
            // were not there.
            if (!(Get(h).style & SS_NOTIFY)) return HTTRANSPARENT;
            return ::DefWindowProc(h, message, wParam, lParam);
        case WM_LBUTTONDOWN:
            if (Get(h).style & SS_NOTIFY) NotifyParent(h, STN_CLICKED);
            return 0;
        case WM_LBUTTONDBLCLK:
            if (Get(h).style & SS_NOTIFY) NotifyParent(h, STN_DBLCLK);
            return 0;
        case STM_SETICON: {
            StaticData& d = DataOf<StaticData>(h);
            // The old icon goes back to the caller; the control deletes neither the old nor the
            // new one.
            const HICON old = d.icon;
            d.icon = reinterpret_cast<HICON>(wParam);
            ::InvalidateRect(h, nullptr, TRUE);
            return reinterpret_cast<LRESULT>(old);
        }
        case STM_SETIMAGE: {
            if (wParam != IMAGE_BITMAP) return 0;
            // Asked through PictureOf, so the answer is the picture shown until now. That may be
            // the resource's handle, which StaticData owns and the caller must not delete.
            const HBITMAP old = PictureOf(h);
            DataOf<StaticData>(h).bitmap = reinterpret_cast<HBITMAP>(lParam);
            ::InvalidateRect(h, nullptr, TRUE);
            return reinterpret_cast<LRESULT>(old);
        }
        case STM_GETIMAGE: return wParam == IMAGE_BITMAP ? reinterpret_cast<LRESULT>(PictureOf(h)) : 0;
        case STM_GETICON: return reinterpret_cast<LRESULT>(DataOf<StaticData>(h).icon);
        case WM_SETTEXT: {
            // The default procedure stores the new text first; the repaint then draws it.
            const LRESULT r = ::DefWindowProc(h, message, wParam, lParam);
            ::InvalidateRect(h, nullptr, TRUE);
            return r;
        }
        case WM_ENABLE: ::InvalidateRect(h, nullptr, TRUE); return 0;
        // Claims the erasing as done, because Paint fills the background itself and a separate
        // erase would flicker.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: Paint(h); return 0;
        default: return ::DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace

namespace win::detail {
void RegisterStaticClass() {
    WindowClass c;
    c.name = WC_STATIC;
    // Without CS_DBLCLKS Windows sends no WM_LBUTTONDBLCLK, and STN_DBLCLK would not reach the
    // parent.
    c.style = CS_DBLCLKS;
    c.proc = &StaticProc;
    c.cursor = LoadCursor(nullptr, IDC_ARROW);
    c.makeObject = [] { return new CStatic; };
    RegisterControlClass(std::move(c));
}
}  // namespace win::detail

namespace win {
DialogItem Picture(UINT bitmapId, int id, int x, int y, int cx, int cy, DWORD style) {
    DialogItem item;
    item.className = WC_STATIC;
    item.id = id;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    item.style = SS_BITMAP | style;
    // The form PictureOf reads: bitmap 105 becomes the text #105, and the bitmap is loaded when
    // the static first needs it.
    item.text = "#" + std::to_string(bitmapId);
    return item;
}
}  // namespace win

IMPLEMENT_DYNAMIC(CStatic, CWnd)

BOOL CStatic::Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_STATIC, text, style, rect, parent, id);
}

HICON CStatic::SetIcon(HICON icon) {
    return reinterpret_cast<HICON>(::SendMessage(m_hWnd, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0));
}

HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(::SendMessage(m_hWnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}

// May load the resource as a side effect, when no picture has been asked for before.
HBITMAP CStatic::GetBitmap() const {
    return reinterpret_cast<HBITMAP>(::SendMessage(m_hWnd, STM_GETIMAGE, IMAGE_BITMAP, 0));
}

HICON CStatic::GetIcon() const { return reinterpret_cast<HICON>(::SendMessage(m_hWnd, STM_GETICON, 0, 0)); }
