// The combo box: its window procedure (field, edit part, dropped list) and CComboBox.
#include <algorithm>
#include <cstring>

#include "draw/Fonts.h"
#include "win/CComboBox.h"
#include "win/ControlKit.h"
#include "win/InputChange.h"

using namespace win::detail;

namespace {

constexpr int kEdge = 2;  // the sunken frame

// State of one combo box. The items and the selection are not here: they live in the list window,
// and ToList reaches them.
struct ComboData : ClassData {
    // Null for a pick-only box; the code tests this to tell whether the field draws its own text.
    HWND edit = nullptr;
    HWND list = nullptr;
    bool dropped = false;
    int fieldHeight = 0;
    // Counts the field as well as the list below it; DroppedRect takes the field off again.
    int droppedHeight = 0;
    // A minimum only: the list is never narrower than the window, so 0 means as wide as the field.
    int droppedWidth = 0;
    UINT horizontalExtent = 0;
    // The selection when the list opened, -1 for none. CloseUp compares with it to detect a change
    // and goes back to it on Escape.
    int selAtDrop = -1;
    bool focus = false;
    bool buttonDown = false;
};

ComboData& C(HWND h) { return DataOf<ComboData>(h); }
// The low two bits of the style hold the combo box type as a number, not as separate flags, so
// they are compared whole.
DWORD Kind(HWND h) { return Get(h).style & 0x3; }
bool PickOnly(HWND h) { return Kind(h) == CBS_DROPDOWNLIST; }

LRESULT ToList(HWND h, UINT message, WPARAM w = 0, LPARAM l = 0) { return ::SendMessage(C(h).list, message, w, l); }

int ButtonWidth() { return GetSystemMetrics(SM_CXVSCROLL); }

int FontHeight(HWND h) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(ControlFont(h));
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    return tm.tmHeight;
}

std::string ItemText(HWND h, int i) {
    const auto n = ToList(h, LB_GETTEXTLEN, static_cast<WPARAM>(i));
    if (n < 0) return {};
    // LB_GETTEXT also writes a terminating zero, hence one byte more than the length, cut off
    // again below.
    std::string t(static_cast<std::size_t>(n) + 1, '\0');
    ToList(h, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t.data()));
    t.resize(static_cast<std::size_t>(n));
    return t;
}

int CurSel(HWND h) { return static_cast<int>(ToList(h, LB_GETCURSEL)); }

CRect ButtonRect(HWND h) {
    CRect c;
    ::GetClientRect(h, &c);
    // With a client area of 100 by 24 and a button 16 wide, this gives 82, 2, 98, 22: inside the
    // sunken frame on three sides.
    return CRect(c.right - kEdge - ButtonWidth(), c.top + kEdge, c.right - kEdge, c.bottom - kEdge);
}

// sizeAsked: the height the window has now was asked for (made or sized),
// rather than left from an earlier field height (a new font).
void Layout(HWND h, bool sizeAsked) {
    ComboData& d = C(h);
    Window& w = Get(h);
    // The window is as high as its selection field; a greater height asked
    // for is the height with the list dropped down.
    if (sizeAsked && w.rect.Height() > d.fieldHeight) d.droppedHeight = w.rect.Height();
    if (w.rect.Height() != d.fieldHeight) w.rect.bottom = w.rect.top + d.fieldHeight;
    if (d.edit) {
        // The edit sits one pixel inside the frame and ends one pixel short of the button: for a
        // width of 100 and a button of 16 it starts at 3 and is 78 wide.
        CRect c(0, 0, w.rect.Width(), d.fieldHeight);
        ::MoveWindow(d.edit, kEdge + 1, kEdge + 1, c.Width() - 2 * kEdge - ButtonWidth() - 2,
                     c.Height() - 2 * kEdge - 2, TRUE);
    }
}

// Shows the selection in the field (the edit's text, or the field's own).
void ShowSelection(HWND h) {
    ComboData& d = C(h);
    const int i = CurSel(h);
    const std::string text = i >= 0 ? ItemText(h, i) : std::string();
    if (d.edit) {
        // Without a selection the edit keeps what was typed; only a pick-only field goes blank.
        if (i >= 0) {
            ::SendMessage(d.edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
            ::SendMessage(d.edit, EM_SETSEL, 0, -1);
        }
        // The window's own text is kept equal to the edit's, as EN_CHANGE does too.
        Get(h).text = Get(d.edit).text;
    } else {
        Get(h).text = text;
    }
    ::InvalidateRect(h, nullptr, TRUE);
}

// Closes the dropped list. Not ok: the choice is cancelled (CBN_SELENDCANCEL);
// restore puts the selection back to the one at drop (Escape does, losing
// the focus does not).
void CloseUp(HWND h, bool ok, bool restore) {
    ComboData& d = C(h);
    if (!d.dropped) return;
    // Cleared before the calls below, so a close that comes back in through them returns at once.
    d.dropped = false;
    d.buttonDown = false;
    ::ShowWindow(d.list, SW_HIDE);
    // The capture may have passed to another window by now, and that one must keep it.
    if (::GetCapture() == d.list) ::ReleaseCapture();
    if (ok) {
        ShowSelection(h);
        // The parent may destroy the combo box in any notification, and d goes with it. That is
        // why Find is asked again before each further step.
        NotifyParent(h, CBN_SELENDOK);
        if (Find(h)) NotifyParent(h, CBN_CLOSEUP);
        // Opening at item 2 and closing at item 2 sends no CBN_SELCHANGE; the comparison is with
        // the state at drop, not with the last key pressed.
        if (Find(h) && CurSel(h) != d.selAtDrop) {
            NotifyParent(h, CBN_SELCHANGE);
            if (Find(h)) win::input::PersonChangedInput(h);
        }
    } else {
        if (restore) {
            // If nothing was selected at drop this passes -1, which clears the selection.
            ToList(h, LB_SETCURSEL, static_cast<WPARAM>(d.selAtDrop));
            ShowSelection(h);
        }
        NotifyParent(h, CBN_SELENDCANCEL);
        if (Find(h)) NotifyParent(h, CBN_CLOSEUP);
    }
    if (Find(h)) ::InvalidateRect(h, nullptr, TRUE);
}

CRect DroppedRect(HWND h) {
    ComboData& d = C(h);
    CRect s;
    ::GetWindowRect(h, &s);
    const int item = static_cast<int>(ToList(h, LB_GETITEMHEIGHT));
    const int count = static_cast<int>(ToList(h, LB_GETCOUNT));
    // At least one item high, even if the window was made no higher than its field. The 2 is the
    // list's border, added back in the result.
    const int room = std::max(item, d.droppedHeight - d.fieldHeight - 2);
    // With items 16 high, a dropped height of 121 and a field of 21, room is 98 and gives 6 lines;
    // 30 items then show in 98 pixels, 3 items in 50. An empty list still shows one line, and the
    // inner max prevents a division by zero.
    const int lines = std::max(1, std::min(count, room / std::max(1, item)));
    const int width = std::max(s.Width(), d.droppedWidth);
    return CRect(s.left, s.bottom, s.left + width, s.bottom + lines * item + 2);
}

void Drop(HWND h) {
    ComboData& d = C(h);
    if (d.dropped) return;
    NotifyParent(h, CBN_DROPDOWN);  // the parent may still fill or widen the list
    if (!Find(h)) return;
    // Read after the notification, so a selection the parent makes while filling the list does not
    // count as the user's change.
    d.selAtDrop = CurSel(h);
    const CRect r = DroppedRect(h);
    ::SetWindowPos(d.list, HWND_TOP, r.left, r.top, r.Width(), r.Height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // Opens the list scrolled to the selected item, which may lie far below the first lines.
    if (d.selAtDrop >= 0) ToList(h, LB_SETTOPINDEX, static_cast<WPARAM>(d.selAtDrop));
    d.dropped = true;
    ::SetCapture(d.list);
    ::InvalidateRect(h, nullptr, TRUE);
}

// Moves the selection by keys or the wheel.
void Step(HWND h, int to) {
    const int count = static_cast<int>(ToList(h, LB_GETCOUNT));
    if (!count) return;
    // Callers may pass a target outside the list: Page Down from item 5 of 10 asks for 13 and
    // lands on 9.
    to = std::clamp(to, 0, count - 1);
    // Pressing Up on the first item changes nothing, so the parent hears nothing.
    if (to == CurSel(h)) return;
    ToList(h, LB_SETCURSEL, static_cast<WPARAM>(to));
    // The field is updated before the parent is told, so a handler that asks for the text gets the
    // new one.
    ShowSelection(h);
    NotifyParent(h, CBN_SELCHANGE);
    if (Find(h)) win::input::PersonChangedInput(h);
}

// The keys a combo box takes, whether its edit or itself has the focus.
bool Key(HWND h, UINT vk, bool alt) {
    ComboData& d = C(h);
    const int cur = CurSel(h);
    if (vk == VK_F4 || (alt && (vk == VK_DOWN || vk == VK_UP))) {
        if (d.dropped)
            CloseUp(h, true, false);
        else
            Drop(h);
        return true;
    }
    switch (vk) {
        case VK_RETURN:
            // With the list closed, Enter and Escape are not the combo box's and are left to
            // others, such as the dialog.
            if (!d.dropped) return false;
            CloseUp(h, true, false);
            return true;
        case VK_ESCAPE:
            if (!d.dropped) return false;
            CloseUp(h, false, true);
            return true;
        // Without a selection both Up and Down go to the first item.
        case VK_UP: Step(h, cur < 0 ? 0 : cur - 1); return true;
        case VK_DOWN: Step(h, cur < 0 ? 0 : cur + 1); return true;
        case VK_PRIOR: Step(h, cur - 8); return true;
        case VK_NEXT: Step(h, cur + 8); return true;
        case VK_HOME:
            // In an editable box Home and End move the caret in the edit, so they are not taken
            // here.
            if (!PickOnly(h)) return false;
            Step(h, 0);
            return true;
        case VK_END:
            if (!PickOnly(h)) return false;
            Step(h, static_cast<int>(ToList(h, LB_GETCOUNT)) - 1);
            return true;
        default: return false;
    }
}

void Paint(HWND h) {
    PaintWith(h, [h](CDC& dc, const CRect& client) {
        ComboData& d = C(h);
        const bool enabled = !(Get(h).style & WS_DISABLED);
        CRect r = client;
        // BF_ADJUST shrinks r to the inside of the frame, from which the field is cut below.
        dc.DrawEdge(&r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        CRect button = ButtonRect(h);
        dc.DrawFrameControl(&button, DFC_SCROLL,
                            DFCS_SCROLLCOMBOBOX | (d.buttonDown ? DFCS_PUSHED | DFCS_FLAT : 0) |
                                (enabled ? 0 : DFCS_INACTIVE));
        if (d.edit) return;  // the edit shows the text
        CRect field(r.left, r.top, button.left, r.bottom);
        CBrush* back = ControlColours(h, WM_CTLCOLORLISTBOX, dc);
        if (back) dc.FillRect(&field, back);
        dc.SetBkMode(TRANSPARENT);
        // Comes after ControlColours, since the parent may set its own text colour while
        // answering; grey must win for a disabled box.
        if (!enabled) dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
        CRect text = field;
        text.DeflateRect(1, 1);
        // The highlight marks a focused, closed box; while the list is open, the list shows the
        // selection.
        if (d.focus && !d.dropped && enabled) {
            dc.FillSolidRect(&text, GetSysColor(COLOR_HIGHLIGHT));
            dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
            dc.DrawFocusRect(&text);
        }
        text.left += 2;
        dc.DrawText(Get(h).text, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    });
}

// Handles messages from three sides: the program's CB_ messages, mostly handed to the list as
// their LB_ counterparts; input and notifications from the edit and the list; and the window's own
// painting, sizing and focus. Selections made by message send no CBN_SELCHANGE; only Step and
// CloseUp do.
LRESULT ComboProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    ComboData& d = C(h);
    const auto str = [lParam] { return lParam ? reinterpret_cast<const char*>(lParam) : ""; };
    switch (message) {
        case WM_NCCREATE: {
            // The scroll bar the template names belongs to the dropped list.
            Get(h).style &= ~(WS_VSCROLL | WS_HSCROLL);
            return TRUE;
        }
        case WM_CREATE: {
            const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
            // The height asked for at creation includes the dropped list; Layout at the end cuts
            // the window down to its field.
            d.droppedHeight = cs ? cs->cy : 0;
            d.fieldHeight = FontHeight(h) + 8;
            // A popup rather than a child, so the list can reach beyond the combo box and its
            // parent. It is not visible until Drop shows it.
            const DWORD listStyle = WS_POPUP | WS_BORDER | WS_VSCROLL |
                                    ((Get(h).style & CBS_SORT) ? LBS_SORT : 0);
            d.list = ::CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kComboListClass, "", listStyle, 0, 0, 0, 0,
                                      h, 1000, nullptr, nullptr);
            ::SendMessage(d.list, kListAttach, reinterpret_cast<WPARAM>(h), 0);
            if (!PickOnly(h)) {
                // The disabled style is copied so the edit starts in the same state; later changes
                // arrive through WM_ENABLE.
                const DWORD editStyle = WS_CHILD | WS_VISIBLE | ES_LEFT |
                                        ((Get(h).style & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0) |
                                        (Get(h).style & WS_DISABLED);
                d.edit = ::CreateWindowEx(0, WC_EDIT, "", editStyle, 0, 0, 0, 0, h, kComboEditId, nullptr, nullptr);
            }
            Layout(h, true);
            return 0;
        }
        case WM_DESTROY:
            // As a popup the list is not among the child windows, so it is destroyed here. Find
            // covers the case that it went first.
            if (d.list && Find(d.list)) ::DestroyWindow(d.list);
            d.list = nullptr;
            return 0;
        case CB_ADDSTRING: return ToList(h, LB_ADDSTRING, 0, lParam);
        case CB_INSERTSTRING: return ToList(h, LB_INSERTSTRING, wParam, lParam);
        case CB_DELETESTRING: return ToList(h, LB_DELETESTRING, wParam);
        case CB_RESETCONTENT:
            ToList(h, LB_RESETCONTENT);
            // Typed text in an editable box outlives its items; a pick-only field can show only an
            // item, so it is emptied.
            if (PickOnly(h)) Get(h).text.clear();
            ::InvalidateRect(h, nullptr, TRUE);
            return CB_OKAY;
        case CB_GETCOUNT: return ToList(h, LB_GETCOUNT);
        case CB_GETCURSEL: return CurSel(h) >= 0 ? CurSel(h) : CB_ERR;
        case CB_SETCURSEL: {
            const auto r = ToList(h, LB_SETCURSEL, wParam);
            // LB_SETCURSEL answers LB_ERR for -1 as well, so clearing the selection also ends
            // here: the field is blanked and CB_ERR returned.
            if (r == LB_ERR) {
                if (PickOnly(h)) Get(h).text.clear();
                ::InvalidateRect(h, nullptr, TRUE);
                return CB_ERR;
            }
            ShowSelection(h);
            return r;
        }
        case CB_GETLBTEXT: return ToList(h, LB_GETTEXT, wParam, lParam);
        case CB_GETLBTEXTLEN: return ToList(h, LB_GETTEXTLEN, wParam);
        case CB_FINDSTRING: return ToList(h, LB_FINDSTRING, wParam, lParam);
        case CB_FINDSTRINGEXACT: return ToList(h, LB_FINDSTRINGEXACT, wParam, lParam);
        case CB_SELECTSTRING: {
            // Finds an item that begins with the text, starting after item wParam; without a match
            // the selection stays as it was.
            const auto i = ToList(h, LB_FINDSTRING, wParam, lParam);
            if (i == LB_ERR) return CB_ERR;
            ToList(h, LB_SETCURSEL, static_cast<WPARAM>(i));
            ShowSelection(h);
            return i;
        }
        case CB_GETITEMDATA: return ToList(h, LB_GETITEMDATA, wParam);
        case CB_SETITEMDATA: return ToList(h, LB_SETITEMDATA, wParam, lParam);
        case CB_SHOWDROPDOWN:
            if (wParam)
                Drop(h);
            else
                CloseUp(h, true, false);
            return TRUE;
        case CB_GETDROPPEDSTATE: return d.dropped ? TRUE : FALSE;
        case CB_GETDROPPEDCONTROLRECT:
            // Worked out from the current items, so it can be asked for while the list is closed.
            if (lParam) *reinterpret_cast<RECT*>(lParam) = DroppedRect(h);
            return CB_OKAY;
        case CB_SETDROPPEDWIDTH: {
            d.droppedWidth = static_cast<int>(wParam);
            // Answers the width in effect, not the one asked for: 80 on a window 120 wide gives
            // 120.
            return std::max(d.droppedWidth, Get(h).rect.Width());
        }
        case CB_GETDROPPEDWIDTH: return std::max(d.droppedWidth, Get(h).rect.Width());
        case CB_SETHORIZONTALEXTENT: d.horizontalExtent = static_cast<UINT>(wParam); return 0;
        case CB_GETHORIZONTALEXTENT: return d.horizontalExtent;
        case CB_LIMITTEXT:
            if (!d.edit) return CB_ERR;
            ::SendMessage(d.edit, EM_LIMITTEXT, wParam, 0);
            return TRUE;
        case CB_SETEDITSEL:
            // The two positions are read as signed 16-bit values, so an end of 0xFFFF becomes -1,
            // and 0 to -1 selects all the text.
            if (!d.edit) return CB_ERR;
            ::SendMessage(d.edit, EM_SETSEL, static_cast<WPARAM>(static_cast<short>(LOWORD(lParam))),
                          static_cast<short>(HIWORD(lParam)));
            return TRUE;
        case CB_GETEDITSEL: return d.edit ? ::SendMessage(d.edit, EM_GETSEL, wParam, lParam) : CB_ERR;
        case CB_SETITEMHEIGHT:
            // Index -1 means the selection field; any other index sets the height of the list's
            // items.
            if (static_cast<int>(wParam) == -1) {
                if (lParam <= 0) return CB_ERR;
                // The frame and margins add 6: an item height of 20 makes a field of 26, and
                // CB_GETITEMHEIGHT takes the 6 off again.
                d.fieldHeight = static_cast<int>(lParam) + 2 * kEdge + 2;
                // Not a size asked for: when the field shrinks from 30 to 26, the window is still
                // 30 high and would otherwise be taken for a dropped height of 30.
                Layout(h, false);
                ::InvalidateRect(h, nullptr, TRUE);
                return CB_OKAY;
            }
            return ToList(h, LB_SETITEMHEIGHT, 0, lParam);
        case CB_GETITEMHEIGHT:
            if (static_cast<int>(wParam) == -1) return d.fieldHeight - 2 * kEdge - 2;
            return ToList(h, LB_GETITEMHEIGHT);
        case WM_SETTEXT:
            if (d.edit) {
                ::SendMessage(d.edit, WM_SETTEXT, 0, lParam);
                Get(h).text = str();
                return TRUE;
            } else {
                // A pick-only box can show only its items, so setting its text means selecting the
                // item with exactly that text; -1 searches from the start.
                const auto i = ToList(h, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), lParam);
                if (i == LB_ERR) return CB_ERR;
                ToList(h, LB_SETCURSEL, static_cast<WPARAM>(i));
                ShowSelection(h);
                return TRUE;
            }
        case WM_GETTEXT:
        case WM_GETTEXTLENGTH:
            if (d.edit) return ::SendMessage(d.edit, message, wParam, lParam);
            return ::DefWindowProc(h, message, wParam, lParam);
        // The default handling comes first because FontHeight below measures the font set on the
        // window.
        case WM_SETFONT:
            ::DefWindowProc(h, message, wParam, lParam);
            if (d.edit) ::SendMessage(d.edit, WM_SETFONT, wParam, lParam);
            ToList(h, WM_SETFONT, wParam, lParam);
            // The field follows the font; the dropped list keeps its height.
            d.fieldHeight = FontHeight(h) + 8;
            Layout(h, false);
            return 0;
        case WM_SIZE: Layout(h, true); return 0;
        case WM_ENABLE:
            if (d.edit) ::EnableWindow(d.edit, wParam ? TRUE : FALSE);
            ::InvalidateRect(h, nullptr, TRUE);
            return 0;
        // While the list is open all keys are claimed, so Enter and Escape reach Key instead of
        // working the dialog's buttons.
        case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_WANTARROWS | (d.dropped ? DLGC_WANTALLKEYS : 0);
        case WM_SETFOCUS:
            // The focus is passed on to the edit; the parent gets its CBN_SETFOCUS when the edit
            // reports EN_SETFOCUS.
            if (d.edit) {
                ::SetFocus(d.edit);
                ::SendMessage(d.edit, EM_SETSEL, 0, -1);
                return 0;
            }
            d.focus = true;
            ::InvalidateRect(h, nullptr, TRUE);
            NotifyParent(h, CBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS: {
            const HWND to = reinterpret_cast<HWND>(wParam);
            if (to == d.edit) return 0;
            // A click into the list must not close it, so focus going there does not count as
            // leaving. Elsewhere, the choice is cancelled but the selection stays.
            if (d.dropped && to != d.list) CloseUp(h, false, false);
            if (!Find(h)) return 0;
            d.focus = false;
            ::InvalidateRect(h, nullptr, TRUE);
            NotifyParent(h, CBN_KILLFOCUS);
            return 0;
        }
        case WM_COMMAND:
            // The second test matters for a pick-only box: there d.edit is null and would match a
            // command that carries no control.
            if (reinterpret_cast<HWND>(lParam) == d.edit && d.edit) {
                switch (HIWORD(wParam)) {
                    case EN_CHANGE:
                        // Copied before the parent is told, so its CBN_EDITCHANGE handler finds
                        // the new text in the window.
                        Get(h).text = Get(d.edit).text;
                        NotifyParent(h, CBN_EDITCHANGE);
                        break;
                    case EN_UPDATE: NotifyParent(h, CBN_EDITUPDATE); break;
                    case EN_SETFOCUS: NotifyParent(h, CBN_SETFOCUS); break;
                    case EN_KILLFOCUS: {
                        // EN_KILLFOCUS does not say where the focus went, so it is read from the
                        // window state. Moves within the combo box are not reported.
                        const HWND to = St().focus;
                        if (to != h && to != d.list) {
                            if (d.dropped) CloseUp(h, false, false);
                            if (Find(h)) NotifyParent(h, CBN_KILLFOCUS);
                        }
                        break;
                    }
                    default: break;
                }
            }
            return 0;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORLISTBOX: {
            const HWND parent = Get(h).parent;
            // The edit and the list have the combo box as parent, so their colour questions are
            // passed up to the window that knows the answer.
            return parent ? ::SendMessage(parent, message, wParam, lParam) : ::DefWindowProc(h, message, wParam, lParam);
        }
        // The return value tells the sender whether the key was used up; a nonzero lParam stands
        // for Alt.
        case kEditKey: return Key(h, static_cast<UINT>(wParam), lParam != 0) ? TRUE : FALSE;
        case kListPick:
            if (lParam) CloseUp(h, true, false);
            return 0;
        case kListCancel: CloseUp(h, false, true); return 0;
        case WM_KEYDOWN:
            if (Key(h, static_cast<UINT>(wParam), false)) return 0;
            return ::DefWindowProc(h, message, wParam, lParam);
        case WM_SYSKEYDOWN:
            if (Key(h, static_cast<UINT>(wParam), true)) return 0;
            return ::DefWindowProc(h, message, wParam, lParam);
        case WM_CHAR: {
            // An editable combo box types into its edit.
            if (!PickOnly(h)) return d.edit ? ::SendMessage(d.edit, WM_CHAR, wParam, lParam) : 0;
            // Control characters such as Enter or Escape have already been through Key as key
            // presses.
            if (wParam < 32) return 0;
            const std::string key = draw::EncodeUtf8({static_cast<char32_t>(wParam)});
            // The search starts after the current item, so repeating a letter walks through its
            // matches: with Ada, Alan and Bob and Ada selected, A goes to Alan, and the next A
            // wraps back to Ada.
            const auto i = ToList(h, LB_FINDSTRING, static_cast<WPARAM>(CurSel(h)), reinterpret_cast<LPARAM>(key.c_str()));
            if (i != LB_ERR) Step(h, static_cast<int>(i));
            return 0;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            ::SetFocus(d.edit ? d.edit : h);
            // Moving the focus runs the parent's handlers, which may destroy this window.
            if (!Find(h)) return 0;
            const CPoint p(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            // In an editable box only the button opens the list; a pick-only box opens from
            // anywhere in its field.
            if (PickOnly(h) || ButtonRect(h).PtInRect(p)) {
                if (d.dropped) {
                    CloseUp(h, true, false);
                } else {
                    // Set before Drop so the button is painted pressed while the list is open;
                    // CloseUp resets it.
                    d.buttonDown = true;
                    Drop(h);
                }
            }
            return 0;
        }
        case WM_MOUSEWHEEL:
            // Turning the wheel away from the user is positive and moves up: from item 3, a delta
            // of -240 gives 3 + 2 = 5.
            if (!d.dropped) Step(h, CurSel(h) - static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA);
            return 0;
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: Paint(h); return 0;
        default: return ::DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace

namespace win::detail {
void RegisterComboBoxClass() {
    WindowClass c;
    c.name = WC_COMBOBOX;
    // Makes the second click of a quick pair arrive as WM_LBUTTONDBLCLK, which ComboProc treats
    // like any other press.
    c.style = CS_DBLCLKS;
    c.proc = &ComboProc;
    c.cursor = LoadCursor(nullptr, IDC_ARROW);
    c.makeObject = [] { return new CComboBox; };
    RegisterControlClass(std::move(c));
}
}  // namespace win::detail

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace {
// Narrows the result to int, which suits counts, indexes and error codes but not pointer-sized
// values.
int Send(HWND h, UINT m, WPARAM w = 0, LPARAM l = 0) { return static_cast<int>(::SendMessage(h, m, w, l)); }
LPARAM Str(const char* s) { return reinterpret_cast<LPARAM>(s); }
}  // namespace

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_COMBOBOX, "", style, rect, parent, id);
}
int CComboBox::AddString(const char* text) { return Send(m_hWnd, CB_ADDSTRING, 0, Str(text)); }
int CComboBox::InsertString(int index, const char* text) {
    return Send(m_hWnd, CB_INSERTSTRING, static_cast<WPARAM>(index), Str(text));
}
int CComboBox::DeleteString(UINT index) { return Send(m_hWnd, CB_DELETESTRING, index); }
void CComboBox::ResetContent() { Send(m_hWnd, CB_RESETCONTENT); }
int CComboBox::GetCount() const { return Send(m_hWnd, CB_GETCOUNT); }
int CComboBox::GetCurSel() const { return Send(m_hWnd, CB_GETCURSEL); }
int CComboBox::SetCurSel(int index) { return Send(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(index)); }

int CComboBox::GetLBText(int index, std::string& text) const {
    const int n = GetLBTextLen(index);
    // A bad index leaves the caller's text untouched.
    if (n < 0) return CB_ERR;
    std::string buffer(static_cast<std::size_t>(n) + 1, '\0');
    Send(m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    buffer.resize(static_cast<std::size_t>(n));
    text = buffer;
    return n;
}

// A bad index gives an empty string, the same as an empty item; the other overload tells them
// apart.
std::string CComboBox::GetLBText(int index) const {
    std::string t;
    GetLBText(index, t);
    return t;
}

int CComboBox::GetLBTextLen(int index) const { return Send(m_hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(index)); }
int CComboBox::FindString(int after, const char* text) const {
    return Send(m_hWnd, CB_FINDSTRING, static_cast<WPARAM>(after), Str(text));
}
int CComboBox::FindStringExact(int after, const char* text) const {
    return Send(m_hWnd, CB_FINDSTRINGEXACT, static_cast<WPARAM>(after), Str(text));
}
int CComboBox::SelectString(int after, const char* text) {
    return Send(m_hWnd, CB_SELECTSTRING, static_cast<WPARAM>(after), Str(text));
}
DWORD_PTR CComboBox::GetItemData(int index) const {
    // Bypasses Send, whose int would cut off the upper half of a 64-bit pointer stored as item
    // data.
    return static_cast<DWORD_PTR>(::SendMessage(m_hWnd, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}
int CComboBox::SetItemData(int index, DWORD_PTR data) {
    return Send(m_hWnd, CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
}
void CComboBox::ShowDropDown(BOOL show) { Send(m_hWnd, CB_SHOWDROPDOWN, static_cast<WPARAM>(show)); }
BOOL CComboBox::GetDroppedState() const { return Send(m_hWnd, CB_GETDROPPEDSTATE); }
void CComboBox::GetDroppedControlRect(RECT* rect) const {
    Send(m_hWnd, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(rect));
}
int CComboBox::SetDroppedWidth(UINT width) { return Send(m_hWnd, CB_SETDROPPEDWIDTH, width); }
int CComboBox::GetDroppedWidth() const { return Send(m_hWnd, CB_GETDROPPEDWIDTH); }
void CComboBox::SetHorizontalExtent(UINT extent) { Send(m_hWnd, CB_SETHORIZONTALEXTENT, extent); }
UINT CComboBox::GetHorizontalExtent() const { return static_cast<UINT>(Send(m_hWnd, CB_GETHORIZONTALEXTENT)); }
BOOL CComboBox::LimitText(int count) { return Send(m_hWnd, CB_LIMITTEXT, static_cast<WPARAM>(count)); }
BOOL CComboBox::SetEditSel(int start, int end) {
    // An end of -1 travels as 0xFFFF and is turned back into -1 by CB_SETEDITSEL.
    return Send(m_hWnd, CB_SETEDITSEL, 0, MAKELPARAM(WORD(start), WORD(end)));
}
// The start is in the low word and the end in the high word.
DWORD CComboBox::GetEditSel() const { return static_cast<DWORD>(::SendMessage(m_hWnd, CB_GETEDITSEL, 0, 0)); }
// Index -1 sets the field's height; any other index sets one height for all items, its value being
// ignored.
int CComboBox::SetItemHeight(int index, UINT height) {
    return Send(m_hWnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(index), static_cast<LPARAM>(height));
}
int CComboBox::GetItemHeight(int index) const { return Send(m_hWnd, CB_GETITEMHEIGHT, static_cast<WPARAM>(index)); }
