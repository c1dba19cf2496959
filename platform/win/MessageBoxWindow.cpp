// The message box as a window on a screen: the text beside the icon of its
// kind, the buttons of its type with the default one marked, run modally
// over its owner until the user answers. Enter presses the default button;
// Escape and closing answer Cancel where the box has it (a box with only OK
// answers OK).
#include <algorithm>
#include <string>
#include <vector>

#include "draw/CDC.h"
#include "win/CDialog.h"
#include "win/CPaintDC.h"
#include "win/WindowState.h"
#include "win/msgbox.h"

namespace {

struct Button {
    int id;
    const char* text;
};

std::vector<Button> ButtonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Abbrechen"}};
        case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abbrechen"}, {IDRETRY, "&Wiederholen"}, {IDIGNORE, "&Ignorieren"}};
        case MB_YESNOCANCEL: return {{IDYES, "&Ja"}, {IDNO, "&Nein"}, {IDCANCEL, "Abbrechen"}};
        case MB_YESNO: return {{IDYES, "&Ja"}, {IDNO, "&Nein"}};
        case MB_RETRYCANCEL: return {{IDRETRY, "&Wiederholen"}, {IDCANCEL, "Abbrechen"}};
        default: return {{IDOK, "OK"}};
    }
}

UINT_PTR IconOf(UINT type) {
    switch (type & 0xF0) {
        case MB_ICONHAND: return IDI_ERROR;
        case MB_ICONQUESTION: return IDI_QUESTION;
        case MB_ICONEXCLAMATION: return IDI_WARNING;
        case MB_ICONINFORMATION: return IDI_INFORMATION;
        default: return 0;
    }
}

// Sizes in pixels, as a box at 96 pixels per inch has them.
constexpr int kMargin = 11;
constexpr int kIcon = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;

class CMessageBoxWindow : public CDialog {
public:
    CMessageBoxWindow(CWnd* owner, std::string text, std::string caption, UINT type)
        : CDialog(0, owner), m_text(std::move(text)), m_caption(std::move(caption)), m_type(type) {}

    BOOL OnInitDialog() override {
        SetWindowText(m_caption);
        CFont* font = GetFont();
        // The text wraps at half the work area's width.
        RECT work;
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
        CRect textRect(0, 0, std::max(200, static_cast<int>(work.right - work.left) / 2), 0);
        {
            CClientDC dc(this);
            CFont* old = dc.SelectObject(font);
            dc.DrawText(m_text, &textRect, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
            dc.SelectObject(old);
        }
        const UINT_PTR icon = IconOf(m_type);
        const std::vector<Button> buttons = ButtonsOf(m_type);
        const int buttonsWidth = static_cast<int>(buttons.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
        const int textLeft = kMargin + (icon ? kIcon + kMargin : 0);
        const int textTop = kMargin + (icon ? std::max(0, (kIcon - textRect.Height()) / 2) : 0);
        const int body = std::max(textRect.Height(), icon ? kIcon : 0);
        const int width = std::max(textLeft + textRect.Width() + kMargin, buttonsWidth + 2 * kMargin);
        const int height = kMargin + body + kMargin + kButtonHeight + kMargin;

        const HFONT hfont = font ? static_cast<HFONT>(*font) : nullptr;
        auto make = [&](const char* cls, const char* text, DWORD style, int x, int y, int cx, int cy, int id) {
            const HWND c = ::CreateWindowEx(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, m_hWnd,
                                            static_cast<UINT_PTR>(static_cast<UINT>(id)), nullptr, nullptr);
            if (c) ::SendMessage(c, WM_SETFONT, reinterpret_cast<WPARAM>(hfont), FALSE);
            return c;
        };
        if (icon) {
            const HWND picture = make("Static", "", SS_ICON, kMargin, kMargin, kIcon, kIcon, IDC_STATIC);
            ::SendMessage(picture, STM_SETICON, reinterpret_cast<WPARAM>(::LoadIcon(nullptr, icon)), 0);
        }
        make("Static", m_text.c_str(), SS_LEFT | SS_NOPREFIX, textLeft, textTop, textRect.Width(), textRect.Height(),
             IDC_STATIC);
        const std::size_t def = std::min<std::size_t>((m_type & MB_DEFMASK) >> 8, buttons.size() - 1);
        int x = (width - buttonsWidth) / 2;
        const int y = kMargin + body + kMargin;
        HWND focus = nullptr;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const HWND b = make("Button", buttons[i].text, WS_TABSTOP | (i == def ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), x,
                                y, kButtonWidth, kButtonHeight, buttons[i].id);
            if (i == def) focus = b;
            x += kButtonWidth + kButtonGap;
        }
        SetDefID(static_cast<UINT>(buttons[def].id));

        // The window around that client area, centred on the owner and kept on the work area.
        CRect client(0, 0, width, height);
        CRect window;
        GetWindowRect(&window);
        CRect inner;
        GetClientRect(&inner);
        const int frameX = window.Width() - inner.Width(), frameY = window.Height() - inner.Height();
        CRect around(work);
        if (CWnd* owner = GetOwner(); owner && owner->IsWindowVisible()) owner->GetWindowRect(&around);
        const int w = width + frameX, h = height + frameY;
        int left = around.left + (around.Width() - w) / 2, top = around.top + (around.Height() - h) / 2;
        left = std::max<int>(work.left, std::min<int>(left, work.right - w));
        top = std::max<int>(work.top, std::min<int>(top, work.bottom - h));
        SetWindowPos(nullptr, left, top, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
        if (focus) GotoDlgCtrl(CWnd::FromHandle(focus));
        return FALSE;
    }

    BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override {
        if (code != CN_COMMAND) return CDialog::OnCmdMsg(id, code, extra, handlerInfo);
        const std::vector<Button> buttons = ButtonsOf(m_type);
        const bool ours = std::any_of(buttons.begin(), buttons.end(), [id](const Button& b) { return b.id == int(id); });
        if (ours) {
            EndDialog(static_cast<int>(id));
        } else if (id == IDCANCEL && buttons.size() == 1) {
            EndDialog(buttons.front().id);  // a box with only OK: Escape and closing answer it
        }
        return TRUE;  // Escape and closing do nothing where the box has no Cancel
    }

private:
    std::string m_text, m_caption;
    UINT m_type;
};

}  // namespace

namespace win::detail {

int RunMessageBoxWindow(HWND owner, const std::string& text, const std::string& caption, UINT type) {
    CMessageBoxWindow box(owner ? CWnd::FromHandle(TopLevelOf(owner)) : nullptr, text, caption, type);
    const INT_PTR answer = box.DoModal();
    return answer > 0 ? static_cast<int>(answer) : win::DefaultMessageBoxAnswer(type);
}

}  // namespace win::detail
