// The toolbar control: its window procedure, CToolBarCtrl, CControlBar and
// CToolBar, and the stacking of control bars.
#include <algorithm>
#include <memory>

#include "win/CToolBar.h"
#include "win/ControlKit.h"
#include "win/Resources.h"

using namespace win::detail;

namespace {

// Implements a toolbar whose state sits in one ToolBarData per window, reached through D. The
// wrapper methods hold no button data: they pack their arguments into TB_ messages, and
// ToolBarProc reads or changes the list. Positions are not stored but summed from the widths on
// demand, so painting, hit testing and tool tip rectangles agree. Adding, deleting, resizing,
// replacing or hiding buttons ends in Changed, which rebuilds the tips and repaints. A click runs
// from WM_LBUTTONDOWN, which notes the button and captures the mouse, to WM_LBUTTONUP, which sends
// WM_COMMAND to the parent. RepositionBars stacks a parent's bars by their heights.
constexpr int kSeparatorWidth = 8;
constexpr int kEdge = 2;  // pixels above and below the buttons

// glyph is the text drawn on the face. A normal button's iBitmap is kept but not drawn; in a
// separator it holds the width of the gap.
struct Button {
    TBBUTTON tb;
    std::string glyph;
};

struct ToolBarData : ClassData {
    std::vector<Button> buttons;
    // Size of the image, not of the button: 7 is added to both, so 16 by 15 gives a button of 23
    // by 22.
    int imageWidth = 16, imageHeight = 15;
    // Indexes into buttons, -1 for none.
    int hot = -1, pressed = -1;
    HWND tips = nullptr;
    std::unique_ptr<CToolTipCtrl> tipObject;  // goes with the toolbar's window
    std::vector<std::pair<UINT_PTR, UINT>> tools;  // the tools given to the tool tip: id, flags
};

ToolBarData& D(HWND h) { return DataOf<ToolBarData>(h); }

// Width the button takes in the row. A hidden one takes 0, so its neighbours close up. A separator
// with a positive iBitmap is that wide, which makes room for a control.
int ButtonWidth(const ToolBarData& d, const Button& b) {
    if (b.tb.fsState & TBSTATE_HIDDEN) return 0;
    if (b.tb.fsStyle & TBSTYLE_SEP) return b.tb.iBitmap > 0 ? b.tb.iBitmap : kSeparatorWidth;
    return d.imageWidth + 7;
}

// Adds up the widths before index. With default sizes and a button, a plain separator and a
// button, index 2 starts at 2 + 23 + 8 = 33 and gives (33, 2, 56, 24). An index past the end gives
// an empty rectangle behind the last button.
CRect ItemRect(const ToolBarData& d, std::size_t index) {
    int x = kEdge;
    for (std::size_t i = 0; i < index && i < d.buttons.size(); ++i) x += ButtonWidth(d, d.buttons[i]);
    const int w = index < d.buttons.size() ? ButtonWidth(d, d.buttons[index]) : 0;
    return CRect(x, kEdge, x + w, kEdge + d.imageHeight + 7);
}

// Turns a command id into an index, -1 if there is none. Real buttons are searched first, so a
// separator sharing an id with a button cannot mask it.
int IndexOf(const ToolBarData& d, WPARAM id) {
    for (std::size_t i = 0; i < d.buttons.size(); ++i)
        if (d.buttons[i].tb.idCommand == static_cast<int>(id) && !(d.buttons[i].tb.fsStyle & TBSTYLE_SEP))
            return static_cast<int>(i);
    // a separator holding a control is found by its id too
    for (std::size_t i = 0; i < d.buttons.size(); ++i)
        if (d.buttons[i].tb.idCommand == static_cast<int>(id)) return static_cast<int>(i);
    return -1;
}

// Index of the button under a client point, -1 for none. A hidden button has an empty rectangle
// and therefore cannot be hit.
int HitTest(const ToolBarData& d, POINT p) {
    for (std::size_t i = 0; i < d.buttons.size(); ++i)
        if (!(d.buttons[i].tb.fsStyle & TBSTYLE_SEP) && ItemRect(d, i).PtInRect(p)) return static_cast<int>(i);
    return -1;
}

// The tool tips follow the buttons: one tool per button, its rectangle
// kept, and one per control that a separator holds.
void SyncTips(HWND h) {
    ToolBarData& d = D(h);
    if (!d.tips || !Find(d.tips)) return;
    // Old tools are removed by the ids noted when they were added, not by the present buttons: a
    // button may have been deleted or given another id since, and its tool would stay behind.
    for (const auto& [id, flags] : d.tools) {
        TOOLINFO info;
        info.hwnd = h;
        info.uId = id;
        info.uFlags = flags;
        ::SendMessage(d.tips, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&info));
    }
    d.tools.clear();
    for (std::size_t i = 0; i < d.buttons.size(); ++i) {
        const Button& b = d.buttons[i];
        // Plain separators carry id 0 and get no tip.
        if (b.tb.idCommand == 0) continue;
        TOOLINFO info;
        info.uFlags = TTF_SUBCLASS;
        info.hwnd = h;
        info.uId = static_cast<UINT_PTR>(b.tb.idCommand);
        info.rect = ItemRect(d, i);
        // The text is not stored here. The tip asks the toolbar for it with WM_NOTIFY, and the
        // toolbar passes the question to its parent.
        info.lpszText = LPSTR_TEXTCALLBACK;
        if (b.tb.fsStyle & TBSTYLE_SEP) {
            // The control must already exist as a child with the separator's id. One created later
            // gets its tool at the next Changed, for example after SetButtonInfo.
            const HWND control = ::GetDlgItem(h, b.tb.idCommand);
            if (!control) continue;
            // The id is now the control's handle and the tool covers that whole window; rect plays
            // no part.
            info.uFlags |= TTF_IDISHWND;
            info.uId = reinterpret_cast<UINT_PTR>(control);
        }
        ::SendMessage(d.tips, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info));
        d.tools.emplace_back(info.uId, info.uFlags);
    }
}

// For changes that move buttons: the tips hold copies of the rectangles and would go on answering
// for the old places.
void Changed(HWND h) {
    SyncTips(h);
    ::InvalidateRect(h, nullptr, TRUE);
}

void Paint(HWND h) {
    PaintWith(h, [h](CDC& dc, const CRect& client) {
        const ToolBarData& d = D(h);
        dc.FillSolidRect(&client, ::GetSysColor(COLOR_3DFACE));
        CFont* old = dc.SelectObject(ControlFont(h));
        dc.SetBkMode(TRANSPARENT);
        for (std::size_t i = 0; i < d.buttons.size(); ++i) {
            const Button& b = d.buttons[i];
            if (b.tb.fsState & TBSTATE_HIDDEN) continue;
            CRect r = ItemRect(d, i);
            if (b.tb.fsStyle & TBSTYLE_SEP) {
                // Only a plain separator gets a line. One with a width of its own stays empty for
                // its control.
                if (b.tb.iBitmap <= 0) {
                    CRect line(r.CenterPoint().x - 1, r.top + 2, r.CenterPoint().x + 1, r.bottom - 2);
                    dc.DrawEdge(&line, EDGE_ETCHED, BF_LEFT);
                }
                continue;
            }
            const bool checked = (b.tb.fsState & TBSTATE_CHECKED) != 0;
            // d.pressed is the mouse's own mark, apart from TBSTATE_PRESSED, so letting go of the
            // mouse leaves a state set by TB_PRESSBUTTON alone.
            const bool down = checked || (b.tb.fsState & TBSTATE_PRESSED) || static_cast<int>(i) == d.pressed;
            if (checked) dc.FillSolidRect(&r, ::GetSysColor(COLOR_3DHIGHLIGHT));
            if (down) dc.DrawEdge(&r, BDR_SUNKENOUTER, BF_RECT);
            else if (static_cast<int>(i) == d.hot) dc.DrawEdge(&r, BDR_RAISEDINNER, BF_RECT);
            const bool enabled = (b.tb.fsState & TBSTATE_ENABLED) != 0;
            dc.SetTextColor(::GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
            if (!b.glyph.empty()) {
                CRect text = r;
                if (down) text.OffsetRect(1, 1);
                dc.DrawText(b.glyph, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            }
        }
        dc.SelectObject(old);
    });
}

// wParam is a command id for the messages that go through IndexOf, but an index into buttons for
// TB_DELETEBUTTON, TB_GETBUTTON, TB_SETBUTTONINFO, TB_SETGLYPH and TB_GETITEMRECT. Mixing them up
// reaches the wrong button.
LRESULT ToolBarProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    ToolBarData& d = D(h);
    // Changes one flag of the button whose id is in wParam and leaves its other flags; FALSE if
    // the id is unknown.
    auto setState = [&](BYTE flag, bool on) {
        const int i = IndexOf(d, wParam);
        if (i < 0) return FALSE;
        BYTE& s = d.buttons[static_cast<std::size_t>(i)].tb.fsState;
        s = on ? static_cast<BYTE>(s | flag) : static_cast<BYTE>(s & ~flag);
        ::InvalidateRect(h, nullptr, TRUE);
        return TRUE;
    };
    auto state = [&](BYTE flag) -> LRESULT {
        const int i = IndexOf(d, wParam);
        return i >= 0 && (d.buttons[static_cast<std::size_t>(i)].tb.fsState & flag) ? TRUE : FALSE;
    };
    switch (message) {
        case WM_CREATE: {
            if (Get(h).style & TBSTYLE_TOOLTIPS) {
                auto tips = std::make_unique<CToolTipCtrl>();
                // The object passes to tipObject only once its window exists. If Create fails, the
                // toolbar lives on without tips.
                if (tips->Create(CWnd::FromHandle(h))) {
                    d.tips = tips->m_hWnd;
                    d.tipObject = std::move(tips);
                }
            }
            return 0;
        }
        case WM_DESTROY:
            if (d.tips && Find(d.tips)) ::DestroyWindow(d.tips);
            d.tips = nullptr;
            return 0;
        case TB_BUTTONSTRUCTSIZE: return 0;
        case TB_SETBUTTONSIZE:
            d.imageWidth = LOWORD(static_cast<DWORD>(lParam));
            d.imageHeight = HIWORD(static_cast<DWORD>(lParam));
            Changed(h);
            return TRUE;
        case TB_ADDBUTTONS: {
            const auto* buttons = reinterpret_cast<const TBBUTTON*>(lParam);
            // A null array adds nothing and still answers TRUE. New buttons start without a glyph.
            for (WPARAM i = 0; buttons && i < wParam; ++i) d.buttons.push_back({buttons[i], {}});
            Changed(h);
            return TRUE;
        }
        case TB_DELETEBUTTON:
            // wParam is unsigned, so a negative index from a wrapper arrives as a huge number and
            // is refused here too.
            if (wParam >= d.buttons.size()) return FALSE;
            d.buttons.erase(d.buttons.begin() + static_cast<std::ptrdiff_t>(wParam));
            Changed(h);
            return TRUE;
        case TB_BUTTONCOUNT: return static_cast<LRESULT>(d.buttons.size());
        case TB_GETBUTTON:
        case TB_GETBUTTONINFO: {
            auto* out = reinterpret_cast<TBBUTTON*>(lParam);
            if (wParam >= d.buttons.size() || !out) return FALSE;
            *out = d.buttons[wParam].tb;
            return TRUE;
        }
        case TB_SETBUTTONINFO: {
            const auto* in = reinterpret_cast<const TBBUTTON*>(lParam);
            if (wParam >= d.buttons.size() || !in) return FALSE;
            // The glyph stays. Id and width may differ now, so the tips have to be rebuilt.
            d.buttons[wParam].tb = *in;
            Changed(h);
            return TRUE;
        }
        case TB_SETGLYPH:
            if (wParam >= d.buttons.size()) return FALSE;
            // The text is copied, and a null pointer clears it. Widths do not depend on the glyph,
            // so a repaint is enough.
            d.buttons[wParam].glyph = lParam ? reinterpret_cast<const char*>(lParam) : "";
            ::InvalidateRect(h, nullptr, TRUE);
            return TRUE;
        case TB_COMMANDTOINDEX: return IndexOf(d, wParam);
        case TB_GETITEMRECT: {
            auto* r = reinterpret_cast<RECT*>(lParam);
            if (wParam >= d.buttons.size() || !r) return FALSE;
            *r = ItemRect(d, wParam);
            return TRUE;
        }
        case TB_CHECKBUTTON: return setState(TBSTATE_CHECKED, LOWORD(static_cast<DWORD>(lParam)) != 0);
        case TB_ENABLEBUTTON: return setState(TBSTATE_ENABLED, LOWORD(static_cast<DWORD>(lParam)) != 0);
        case TB_PRESSBUTTON: return setState(TBSTATE_PRESSED, LOWORD(static_cast<DWORD>(lParam)) != 0);
        case TB_HIDEBUTTON: {
            // The flag changes this button's width and with it the place of those behind it, so
            // the repaint in setState is not enough.
            const LRESULT r = setState(TBSTATE_HIDDEN, LOWORD(static_cast<DWORD>(lParam)) != 0);
            Changed(h);
            return r;
        }
        case TB_ISBUTTONCHECKED: return state(TBSTATE_CHECKED);
        case TB_ISBUTTONENABLED: return state(TBSTATE_ENABLED);
        case TB_GETSTATE: {
            const int i = IndexOf(d, wParam);
            // -1 keeps an unknown id apart from a button with no flags set, which gives 0.
            return i < 0 ? -1 : d.buttons[static_cast<std::size_t>(i)].tb.fsState;
        }
        case TB_SETSTATE: {
            const int i = IndexOf(d, wParam);
            if (i < 0) return FALSE;
            d.buttons[static_cast<std::size_t>(i)].tb.fsState = static_cast<BYTE>(LOWORD(static_cast<DWORD>(lParam)));
            ::InvalidateRect(h, nullptr, TRUE);
            return TRUE;
        }
        case TB_GETTOOLTIPS: return reinterpret_cast<LRESULT>(d.tips);
        case WM_NOTIFY: {
            // the tool tip asks for a button's text: the parent answers
            auto* n = reinterpret_cast<NMHDR*>(lParam);
            // The parent writes its answer into the same structure, so the text reaches the tip
            // without a copy here.
            if (n && (n->code == TTN_NEEDTEXTA || n->code == TTN_NEEDTEXTW) && ::GetParent(h))
                return ::SendMessage(::GetParent(h), WM_NOTIFY, wParam, lParam);
            return 0;
        }
        case WM_MOUSEMOVE: {
            const int hot = HitTest(d, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
            if (hot != d.hot) {
                d.hot = hot;
                ::InvalidateRect(h, nullptr, TRUE);
            }
            return 0;
        }
        case WM_LBUTTONDOWN: {
            const int i = HitTest(d, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
            if (i < 0 || !(d.buttons[static_cast<std::size_t>(i)].tb.fsState & TBSTATE_ENABLED)) return 0;
            // The capture brings WM_LBUTTONUP here even if the mouse is let go outside the
            // toolbar.
            d.pressed = i;
            ::SetCapture(h);
            ::InvalidateRect(h, nullptr, TRUE);
            return 0;
        }
        case WM_LBUTTONUP: {
            const int was = d.pressed;
            d.pressed = -1;
            if (::GetCapture() == h) ::ReleaseCapture();
            ::InvalidateRect(h, nullptr, TRUE);
            const int i = HitTest(d, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
            // A click counts only if it ends on the button where it began; dragging off before
            // letting go cancels it.
            if (was < 0 || i != was) return 0;
            TBBUTTON& b = d.buttons[static_cast<std::size_t>(i)].tb;
            // Flipped before WM_COMMAND goes out, so that a handler calling IsButtonChecked sees
            // the new state.
            if (b.fsStyle & TBSTYLE_CHECK) b.fsState ^= TBSTATE_CHECKED;
            if (const HWND parent = ::GetParent(h))
                ::SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(b.idCommand), BN_CLICKED),
                              reinterpret_cast<LPARAM>(h));
            return 0;
        }
        // Paint fills the whole client area itself, and erasing first would only add flicker.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: Paint(h); return 0;
        default: return ::DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace

namespace win::detail {
// Has to run before the first toolbar is created, since Create finds the class by its name.
void RegisterToolBarClass() {
    WindowClass c;
    c.name = TOOLBARCLASSNAME;
    c.proc = &ToolBarProc;
    c.cursor = LoadCursor(nullptr, IDC_ARROW);
    c.makeObject = [] { return new CToolBarCtrl; };
    RegisterControlClass(std::move(c));
}
}  // namespace win::detail

IMPLEMENT_DYNAMIC(CToolBarCtrl, CWnd)
IMPLEMENT_DYNAMIC(CControlBar, CToolBarCtrl)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BOOL CToolBarCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(TOOLBARCLASSNAME, nullptr, style, rect, parent, id);
}

// The buttons are copied during the call, so the array may be a local of the caller.
BOOL CToolBarCtrl::AddButtons(int count, const TBBUTTON* buttons) {
    return static_cast<BOOL>(SendMessage(TB_ADDBUTTONS, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(buttons)));
}

// check is reduced to 1 or 0 because the window procedure looks at the low word alone: a BOOL of
// 0x10000 would count as FALSE there.
BOOL CToolBarCtrl::CheckButton(int id, BOOL check) {
    return static_cast<BOOL>(SendMessage(TB_CHECKBUTTON, static_cast<WPARAM>(id), MAKELPARAM(check ? 1 : 0, 0)));
}

BOOL CToolBarCtrl::IsButtonChecked(int id) const {
    return static_cast<BOOL>(::SendMessage(m_hWnd, TB_ISBUTTONCHECKED, static_cast<WPARAM>(id), 0));
}

BOOL CToolBarCtrl::EnableButton(int id, BOOL enable) {
    return static_cast<BOOL>(SendMessage(TB_ENABLEBUTTON, static_cast<WPARAM>(id), MAKELPARAM(enable ? 1 : 0, 0)));
}

BOOL CToolBarCtrl::IsButtonEnabled(int id) const {
    return static_cast<BOOL>(::SendMessage(m_hWnd, TB_ISBUTTONENABLED, static_cast<WPARAM>(id), 0));
}

BOOL CToolBarCtrl::PressButton(int id, BOOL press) {
    return static_cast<BOOL>(SendMessage(TB_PRESSBUTTON, static_cast<WPARAM>(id), MAKELPARAM(press ? 1 : 0, 0)));
}

BOOL CToolBarCtrl::HideButton(int id, BOOL hide) {
    return static_cast<BOOL>(SendMessage(TB_HIDEBUTTON, static_cast<WPARAM>(id), MAKELPARAM(hide ? 1 : 0, 0)));
}

int CToolBarCtrl::GetButtonCount() const { return static_cast<int>(::SendMessage(m_hWnd, TB_BUTTONCOUNT, 0, 0)); }

// FALSE, with button left untouched, if the index is out of range or button is null.
BOOL CToolBarCtrl::GetButton(int index, TBBUTTON* button) const {
    return static_cast<BOOL>(::SendMessage(m_hWnd, TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(button)));
}

BOOL CToolBarCtrl::GetItemRect(int index, RECT* rect) const {
    return static_cast<BOOL>(::SendMessage(m_hWnd, TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}

int CToolBarCtrl::CommandToIndex(UINT id) const {
    return static_cast<int>(::SendMessage(m_hWnd, TB_COMMANDTOINDEX, id, 0));
}

// The cast holds because the handle comes from a CToolTipCtrl made in WM_CREATE or SetBarStyle.
// Null means that the tips are off.
CToolTipCtrl* CToolBarCtrl::GetToolTips() const {
    const auto tips = reinterpret_cast<HWND>(::SendMessage(m_hWnd, TB_GETTOOLTIPS, 0, 0));
    return tips ? static_cast<CToolTipCtrl*>(CWnd::FromHandle(tips)) : nullptr;
}

// Notes the style and makes the tips match CBRS_TOOLTIPS. Without a window the style is only
// stored.
void CControlBar::SetBarStyle(DWORD style) {
    m_dwStyle = style;
    if (!m_hWnd) return;
    const bool want = (style & CBRS_TOOLTIPS) != 0;
    const bool have = GetToolTips() != nullptr;
    if (want == have) return;
    // switch the tool tips by the toolbar's own style
    if (want) {
        auto tips = std::make_unique<CToolTipCtrl>();
        if (!tips->Create(this)) return;
        ToolBarData& d = DataOf<ToolBarData>(m_hWnd);
        d.tips = tips->m_hWnd;
        d.tipObject = std::move(tips);
        // Buttons already there need tools in the new tip. d.tools may still list those of an
        // earlier tip; the new one does not find them and ignores their removal.
        SyncTips(m_hWnd);
    } else {
        ::DestroyWindow(DataOf<ToolBarData>(m_hWnd).tips);
        // GetToolTips judges by this handle whether there are tips, so it must not stay set.
        DataOf<ToolBarData>(m_hWnd).tips = nullptr;
    }
}

// Bottom of the first item plus the lower edge: 24 + 2 = 26 by default, and 2 + 22 + 2 = 26 for an
// empty bar. A hidden button keeps its height, so the first one need not be showing.
int CControlBar::BarHeight() const {
    if (!m_hWnd) return 0;
    RECT r{};
    if (GetButtonCount() > 0) GetItemRect(0, &r);
    else r.bottom = kEdge + 22;
    return r.bottom + kEdge;
}

BOOL CToolBar::CreateEx(CWnd* parent, DWORD controlStyle, DWORD style, CRect, UINT id) {
    m_dwStyle = style & 0xFFF0;  // the CBRS_ part
    CRect client(0, 0, 100, 26);
    if (parent && parent->m_hWnd) parent->GetClientRect(&client);
    // The upper half of style goes to the window, while bits of the lower half were kept in
    // m_dwStyle. controlStyle adds only the bits under 0x0F00.
    if (!CToolBarCtrl::Create((style & 0xFFFF0000) | (controlStyle & 0x0F00) | WS_CHILD, CRect(0, 0, client.Width(), 26),
                              parent, id))
        return FALSE;
    // If WM_CREATE has made the tips already, because of TBSTYLE_TOOLTIPS, this finds nothing to
    // switch.
    if (style & CBRS_TOOLTIPS) SetBarStyle(m_dwStyle);
    return TRUE;
}

// Fills the bar from a template; FALSE if the id is unknown or there is no window. The glyphs come
// last because SetButtons throws the old buttons away together with their glyphs.
BOOL CToolBar::LoadToolBar(UINT resourceId) {
    const win::ToolBarTemplate* t = win::FindToolBar(resourceId);
    if (!t || !m_hWnd) return FALSE;
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(t->buttonWidth, t->buttonHeight));
    if (!SetButtons(t->ids.data(), static_cast<int>(t->ids.size()))) return FALSE;
    // Glyphs belong to ids by position, separators included; the shorter list ends the loop.
    for (std::size_t i = 0; i < t->glyphs.size() && i < t->ids.size(); ++i)
        SendMessage(TB_SETGLYPH, i, reinterpret_cast<LPARAM>(t->glyphs[i].c_str()));
    return TRUE;
}

// Replaces the whole row. Id 0 makes a separator, and images are numbered over the real buttons
// alone: with ids 100, 0, 101 the two buttons get images 0 and 1. A null ids gives count
// separators.
BOOL CToolBar::SetButtons(const UINT* ids, int count) {
    if (!m_hWnd) return FALSE;
    while (GetButtonCount() > 0) SendMessage(TB_DELETEBUTTON, 0, 0);
    std::vector<TBBUTTON> buttons;
    int image = 0;
    for (int i = 0; i < count; ++i) {
        TBBUTTON b;
        b.idCommand = ids ? static_cast<int>(ids[i]) : 0;
        b.fsStyle = b.idCommand == 0 ? TBSTYLE_SEP : TBSTYLE_BUTTON;
        b.iBitmap = b.idCommand == 0 ? 0 : image++;
        buttons.push_back(b);
    }
    return AddButtons(count, buttons.data());
}

// 0 stands for a plain separator as well as for an index out of range.
UINT CToolBar::GetItemID(int index) const {
    TBBUTTON b;
    return GetButton(index, &b) ? static_cast<UINT>(b.idCommand) : 0;
}

// The low byte of style becomes fsStyle and the next one fsState. For a separator, image is a
// width: 120 leaves 120 pixels for the control with that id.
void CToolBar::SetButtonInfo(int index, UINT id, UINT style, int image) {
    TBBUTTON b;
    if (!GetButton(index, &b)) return;
    b.idCommand = static_cast<int>(id);
    b.fsStyle = static_cast<BYTE>(style & 0xFF);
    b.fsState = static_cast<BYTE>((style >> 8) & 0xFF);
    // The two forms state enabling in opposite senses, so TBBS_DISABLED alone settles the bit,
    // whatever the shifted byte brought.
    if (!(style & TBBS_DISABLED)) b.fsState |= TBSTATE_ENABLED;
    else b.fsState &= static_cast<BYTE>(~TBSTATE_ENABLED);
    b.iBitmap = image;
    SendMessage(TB_SETBUTTONINFO, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&b));
}

// With a bad index the three outputs keep their old values, so callers should set them beforehand.
void CToolBar::GetButtonInfo(int index, UINT& id, UINT& style, int& image) const {
    TBBUTTON b;
    if (!GetButton(index, &b)) return;
    id = static_cast<UINT>(b.idCommand);
    style = GetButtonStyle(index);
    image = b.iBitmap;
}

// Packs the bytes as SetButtonInfo unpacks them. fsStyle 0x02 with fsState 0x05, a checked and
// enabled check button, gives 0x0102: the enabled bit 0x04 is left out, and only its absence is
// reported, as TBBS_DISABLED.
UINT CToolBar::GetButtonStyle(int index) const {
    TBBUTTON b;
    if (!GetButton(index, &b)) return 0;
    UINT style = b.fsStyle | (static_cast<UINT>(b.fsState & ~TBSTATE_ENABLED) << 8);
    if (!(b.fsState & TBSTATE_ENABLED)) style |= TBBS_DISABLED;
    return style;
}

// Passes id and image back unchanged, which also keeps a separator's width.
void CToolBar::SetButtonStyle(int index, UINT style) {
    TBBUTTON b;
    if (!GetButton(index, &b)) return;
    SetButtonInfo(index, static_cast<UINT>(b.idCommand), style, b.iBitmap);
}

// Stacks the visible children with ids from first to last, across the parent's width. Returns the
// height used, where the rest of the client area begins: two bars of 26 lie at 0 and 26 and give
// 52.
int RepositionBars(CWnd* parent, UINT first, UINT last) {
    if (!parent || !parent->m_hWnd) return 0;
    CRect client;
    parent->GetClientRect(&client);
    int y = 0;
    // in the order of their ids: the first bar on top
    std::vector<std::pair<int, CWnd*>> bars;
    for (CWnd* child : parent->GetChildren()) {
        const int id = child->GetDlgCtrlID();
        // This is the child's own flag, so bars are counted even while the parent is still hidden.
        if (id < static_cast<int>(first) || id > static_cast<int>(last) || !(child->GetStyle() & WS_VISIBLE)) continue;
        bars.emplace_back(id, child);
    }
    // Bars with equal ids keep the order in which the parent lists them.
    std::stable_sort(bars.begin(), bars.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [id, bar] : bars) {
        auto* control = dynamic_cast<CControlBar*>(bar);
        const int height = control ? control->BarHeight() : 26;
        bar->MoveWindow(0, y, client.Width(), height);
        y += height;
    }
    return y;
}
