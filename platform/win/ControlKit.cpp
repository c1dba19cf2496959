/*
 * Gives the control classes their shared plumbing: telling the parent about events, finding the
 * font and colours to draw with, and wrapping a paint. The notifying functions look the control up
 * with Find and do nothing if it is gone or has no parent. RegisterSystemClasses makes the window
 * classes known, and repeated calls have no effect.
 */
#include "win/ControlKit.h"

#include "draw/CGdiObject.h"

namespace win::detail {

void NotifyParent(HWND control, WORD code) {
    const Window* w = Find(control);
    if (!w || !w->parent) return;
    ::SendMessage(w->parent, WM_COMMAND, MAKEWPARAM(WORD(w->id), code), reinterpret_cast<LPARAM>(control));
}

LRESULT NotifyParent(HWND control, NMHDR& header, UINT code) {
    const Window* w = Find(control);
    if (!w || !w->parent) return 0;
    header.hwndFrom = control;
    header.idFrom = w->id;
    header.code = code;
    // The parent gets a pointer to the header itself, so a caller can pass the head of a larger
    // struct and read back what the parent wrote there.
    return ::SendMessage(w->parent, WM_NOTIFY, w->id, reinterpret_cast<LPARAM>(&header));
}

CFont* ControlFont(HWND control) {
    const Window* w = Find(control);
    if (CFont* f = w ? CFont::FromHandle(w->font) : nullptr) return f;
    return CFont::FromHandle(reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
}

CBrush* ControlColours(HWND control, UINT message, CDC& dc) {
    const Window* w = Find(control);
    const HWND parent = w ? w->parent : nullptr;
    HBRUSH b = parent ? reinterpret_cast<HBRUSH>(
                            ::SendMessage(parent, message, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                          reinterpret_cast<LPARAM>(control)))
                      : nullptr;
    // The default brush is used only when the parent gives none; while answering, the parent may
    // also have set colours on dc.
    if (!b) b = reinterpret_cast<HBRUSH>(::DefWindowProc(control, message, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                                         reinterpret_cast<LPARAM>(control)));
    return CBrush::FromHandle(b);
}

void PaintWith(HWND control, const std::function<void(CDC&, const CRect&)>& draw) {
    PAINTSTRUCT ps;
    const HDC hdc = ::BeginPaint(control, &ps);
    if (CDC* dc = CDC::FromHandle(hdc)) {
        CRect client;
        ::GetClientRect(control, &client);
        dc->SelectObject(ControlFont(control));
        draw(*dc, client);
    }
    ::EndPaint(control, &ps);
}

std::string WithoutPrefix(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            // A doubled ampersand stands for a real one: "Save && E&xit" becomes "Save & Exit". A
            // lone one at the end is dropped.
            if (i + 1 < text.size() && text[i + 1] == '&') out += '&', ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

void RegisterSystemClasses() {
    static bool done = false;
    if (done) return;
    // Set before the registering starts, so a nested call returns at once.
    done = true;
    WindowClass plain;
    plain.name = "AfxWnd";
    plain.cursor = LoadCursor(nullptr, IDC_ARROW);
    // A system colour is given as a class background by its index plus one, which keeps index 0
    // apart from a null brush.
    plain.background = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
    plain.makeObject = [] { return new CWnd; };
    RegisterControlClass(std::move(plain));
    RegisterDialogClass();
    RegisterButtonClass();
    RegisterStaticClass();
    RegisterEditClass();
    RegisterListBoxClass();
    RegisterComboBoxClass();
    RegisterUpDownClass();
    RegisterTabClass();
    RegisterTreeClass();
    RegisterListViewClass();
    RegisterToolTipClass();
    RegisterScrollBarClass();
    RegisterProgressClass();
    RegisterTrackbarClass();
    RegisterToolBarClass();
}

}  // namespace win::detail
