// The list box (and the list a combo box drops down): its window procedure
// and CListBox.
#include <algorithm>
#include <cstring>

#include "draw/Fonts.h"
#include "win/CListBox.h"
#include "win/ControlKit.h"

using namespace win::detail;

namespace {

struct Item {
    std::string text;
    DWORD_PTR data = 0;
    bool selected = false;
};

// State of one list window. Select writes both cur and the items' selected flags in a
// single-selection list; in a list with several selections the flags alone hold the selection and
// cur is only the caret.
struct ListData : ClassData {
    std::vector<Item> items;
    int cur = -1;  // the selection (single) or the caret item (several)
    // The item a Shift+click range starts from, set by a click that does not extend a range; -1
    // for none.
    int anchor = -1;
    // Index of the first row shown. SetTop keeps it in range.
    int top = 0;
    int itemHeight = 0;  // 0: from the font
    bool focus = false;
    HWND combo = nullptr;  // the combo box this list drops down for
    // The button went down on an item of a single-selection list, so mouse moves drag the
    // selection until release or loss of capture.
    bool tracking = false;
};

ListData& L(HWND h) { return DataOf<ListData>(h); }
// Both styles count as multiple here; only the click handler tells them apart.
bool Multiple(HWND h) { return (Get(h).style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
// A combo box's list reports its changes even without LBS_NOTIFY, as the combo box depends on
// them.
bool Notifies(HWND h) { return (Get(h).style & LBS_NOTIFY) || L(h).combo; }

// A height set by LB_SETITEMHEIGHT wins; otherwise the font is measured anew on each call. The
// result is at least 1, because Visible and ItemAt divide by it.
int ItemHeight(HWND h) {
    ListData& d = L(h);
    if (d.itemHeight > 0) return d.itemHeight;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(ControlFont(h));
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    return std::max<int>(1, tm.tmHeight);
}

// Counts whole rows only, so a row cut off at the bottom is left out: 100 pixels with 16-pixel
// rows give 6. At least 1, even for a tiny window.
int Visible(HWND h) {
    CRect c;
    ::GetClientRect(h, &c);
    return std::max(1, c.Height() / ItemHeight(h));
}

// Compares through Lower, as FindItem does, so sorting and searching agree on which texts are
// equal.
bool Less(const std::string& a, const std::string& b) { return Lower(a) < Lower(b); }

void UpdateScrollBar(HWND h) {
    ListData& d = L(h);
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    // The scroll range includes its maximum, so this is the last index and not the count.
    si.nMax = static_cast<int>(d.items.size()) - 1;
    si.nPage = static_cast<UINT>(Visible(h));
    si.nPos = d.top;
    if (Get(h).style & WS_VSCROLL) ::SetScrollInfo(h, SB_VERT, &si, TRUE);
}

// Clamps so that the last page stays full: with 20 items and 6 visible rows top is at most 14, and
// with fewer items than fit it is 0.
void SetTop(HWND h, int top) {
    ListData& d = L(h);
    const int count = static_cast<int>(d.items.size());
    top = std::clamp(top, 0, std::max(0, count - Visible(h)));
    // Nothing is refreshed when top stays the same, so code that changes the number of items calls
    // UpdateScrollBar itself.
    if (top == d.top) return;
    d.top = top;
    UpdateScrollBar(h);
    ::InvalidateRect(h, nullptr, TRUE);
}

// Scrolls no further than needed: an item above becomes the first row, one below the last. With
// top 0, 6 visible rows and index 9, top becomes 4 and rows 4 to 9 show.
void EnsureVisible(HWND h, int index) {
    ListData& d = L(h);
    if (index < 0) return;
    if (index < d.top) SetTop(h, index);
    if (index >= d.top + Visible(h)) SetTop(h, index - Visible(h) + 1);
}

// Moves the current item, scrolls to it and, if asked, tells of a real change. An index past the
// end becomes -1, no selection. Program messages such as LB_SETCURSEL pass notify as false and
// stay silent; mouse and keyboard pass true.
void Select(HWND h, int index, bool notify) {
    ListData& d = L(h);
    const int count = static_cast<int>(d.items.size());
    if (index >= count) index = -1;
    // Must be taken before cur is overwritten, or no change would ever be seen.
    const bool changed = d.cur != index;
    d.cur = index;
    if (!Multiple(h))
        for (int i = 0; i < count; ++i) d.items[static_cast<std::size_t>(i)].selected = i == index;
    EnsureVisible(h, index);
    ::InvalidateRect(h, nullptr, TRUE);
    if (notify && changed && Notifies(h)) {
        if (d.combo)
            ::SendMessage(d.combo, kListPick, static_cast<WPARAM>(index), 0);  // highlight follows: no pick yet
        else
            NotifyParent(h, LBN_SELCHANGE);
    }
}

// Maps a client point to a row and always returns an index, with outside telling whether the point
// really hit an item. An empty list gives 0 with outside set, so callers must look at outside
// before using the index.
int ItemAt(HWND h, CPoint p, bool& outside) {
    ListData& d = L(h);
    CRect c;
    ::GetClientRect(h, &c);
    outside = !c.PtInRect(p);
    // With top 3 and 16-pixel rows, y = 40 gives row 5. A point above the client area counts as
    // the row before top.
    const int row = d.top + (p.y < 0 ? -1 : p.y / ItemHeight(h));
    const int count = static_cast<int>(d.items.size());
    if (row < 0) return 0;
    if (row >= count) {
        // A point can lie inside the window and still be below the last item.
        outside = true;
        return std::max(0, count - 1);
    }
    return row;
}

// Searches in a circle from the item after startAfter and tries startAfter itself last. -1 starts
// at the first item. An empty list never enters the loop, so the modulo by n cannot divide by
// zero.
int FindItem(HWND h, int startAfter, const std::string& text, bool exact) {
    const auto& items = L(h).items;
    const int n = static_cast<int>(items.size());
    const std::string key = Lower(text);
    for (int k = 1; k <= n; ++k) {
        // With 5 items and startAfter 3 the order is 4, 0, 1, 2, 3. Adding n keeps the sum from
        // going negative for -1.
        const int i = (startAfter + k + n) % n;
        const std::string t = Lower(items[static_cast<std::size_t>(i)].text);
        // Without exact, key need only be the start of the item's text, so an empty key matches
        // the first item tried.
        if (exact ? t == key : t.compare(0, key.size(), key) == 0) return i;
    }
    return LB_ERR;
}

// Adds an item and returns its index. When sorted, the index passed in is ignored; otherwise a
// negative index appends and one beyond the end gives LB_ERR.
int Insert(HWND h, int index, std::string text, bool sorted) {
    ListData& d = L(h);
    auto& items = d.items;
    if (sorted) {
        // The binary search relies on the items already being in Less order. An equal text goes
        // after those already there.
        auto it = std::upper_bound(items.begin(), items.end(), text,
                                   [](const std::string& t, const Item& i) { return Less(t, i.text); });
        index = static_cast<int>(it - items.begin());
    } else if (index < 0 || index > static_cast<int>(items.size())) {
        if (index > static_cast<int>(items.size())) return LB_ERR;
        index = static_cast<int>(items.size());
    }
    items.insert(items.begin() + index, Item{std::move(text)});
    // Keeps the selection on the same item: with cur 4, an insert at 2 makes it 5. A cur of -1
    // stays as it is, since index is never negative here.
    if (d.cur >= index) ++d.cur;
    UpdateScrollBar(h);
    ::InvalidateRect(h, nullptr, TRUE);
    return index;
}

void Paint(HWND h) {
    PaintWith(h, [h](CDC& dc, const CRect& client) {
        ListData& d = L(h);
        const bool enabled = !(Get(h).style & WS_DISABLED);
        CBrush* back = ControlColours(h, WM_CTLCOLORLISTBOX, dc);
        if (back) dc.FillRect(&client, back);
        // Read after ControlColours, so a text colour which that call puts into the DC is used for
        // the unselected rows.
        const COLORREF text = enabled ? dc.GetTextColor() : GetSysColor(COLOR_GRAYTEXT);
        const int ih = ItemHeight(h);
        dc.SetBkMode(TRANSPARENT);
        // Runs until y passes the bottom edge, so a last row that fits only in part is drawn too.
        for (int i = d.top, y = 0; i < static_cast<int>(d.items.size()) && y < client.bottom; ++i, y += ih) {
            const Item& item = d.items[static_cast<std::size_t>(i)];
            CRect r(client.left, y, client.right, y + ih);
            if (item.selected) {
                dc.FillSolidRect(&r, GetSysColor(COLOR_HIGHLIGHT));
                dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
            } else {
                // Set again for each row, because a selected row before it left the highlight
                // colour in the DC.
                dc.SetTextColor(text);
            }
            CRect t = r;
            t.left += 2;
            dc.DrawText(item.text, &t, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            // A dropped-down list shows no focus frame; its highlight alone marks the current
            // item.
            if (d.focus && i == d.cur && !d.combo) dc.DrawFocusRect(&r);
        }
    });
}

// Handles all messages of both list classes. count is taken on entry and is not updated when a
// branch adds or removes items.
LRESULT ListProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    ListData& d = L(h);
    const int count = static_cast<int>(d.items.size());
    // The cast to int turns a WPARAM made from -1 back into -1, which is then refused.
    auto valid = [count](WPARAM i) { return static_cast<int>(i) >= 0 && static_cast<int>(i) < count; };
    const auto text = [lParam]() { return std::string(lParam ? reinterpret_cast<const char*>(lParam) : ""); };
    switch (message) {
        // From here on the list belongs to a combo box: highlights, picks and cancels go there
        // instead of to the parent.
        case kListAttach: d.combo = reinterpret_cast<HWND>(wParam); return 0;
        case LB_ADDSTRING: return Insert(h, -1, text(), (Get(h).style & LBS_SORT) != 0);
        // Goes in at the given place even with LBS_SORT, so it can break the order that sorted
        // inserts rely on.
        case LB_INSERTSTRING: return Insert(h, static_cast<int>(wParam), text(), false);
        case LB_DELETESTRING:
            if (!valid(wParam)) return LB_ERR;
            d.items.erase(d.items.begin() + static_cast<std::ptrdiff_t>(wParam));
            // Deleting the current item leaves none current; deleting an earlier one moves the
            // index along, so cur 5 becomes 4 when item 2 goes.
            if (d.cur == static_cast<int>(wParam))
                d.cur = -1;
            else if (d.cur > static_cast<int>(wParam))
                --d.cur;
            // Fewer items can put top past its limit. The scroll bar is still updated separately,
            // as SetTop does nothing when top stays the same.
            SetTop(h, d.top);
            UpdateScrollBar(h);
            ::InvalidateRect(h, nullptr, TRUE);
            return static_cast<LRESULT>(d.items.size());
        case LB_RESETCONTENT:
            d.items.clear();
            d.cur = d.anchor = -1;
            d.top = 0;
            UpdateScrollBar(h);
            ::InvalidateRect(h, nullptr, TRUE);
            return 0;
        case LB_GETCOUNT: return count;
        case LB_GETCURSEL: return Multiple(h) ? d.cur : (d.cur >= 0 ? d.cur : LB_ERR);
        case LB_SETCURSEL:
            if (Multiple(h)) return LB_ERR;
            // An invalid index, -1 included, clears the selection and the message returns LB_ERR.
            Select(h, valid(wParam) ? static_cast<int>(wParam) : -1, false);
            return valid(wParam) ? static_cast<LRESULT>(wParam) : LB_ERR;
        case LB_GETSEL: return valid(wParam) ? (d.items[wParam].selected ? 1 : 0) : LB_ERR;
        case LB_SETSEL: {
            if (!Multiple(h)) return LB_ERR;
            // The index comes in lParam and the new state in wParam; index -1 sets or clears all
            // items.
            const int index = static_cast<int>(lParam);
            if (index == -1)
                for (Item& i : d.items) i.selected = wParam != 0;
            else if (valid(static_cast<WPARAM>(index)))
                d.items[static_cast<std::size_t>(index)].selected = wParam != 0;
            else
                return LB_ERR;
            ::InvalidateRect(h, nullptr, TRUE);
            return LB_OKAY;
        }
        case LB_GETSELCOUNT:
            if (!Multiple(h)) return LB_ERR;
            return std::count_if(d.items.begin(), d.items.end(), [](const Item& i) { return i.selected; });
        case LB_GETSELITEMS: {
            if (!Multiple(h)) return LB_ERR;
            auto* out = reinterpret_cast<int*>(lParam);
            int n = 0;
            // wParam is the room in the caller's buffer, and no more indices than that are
            // written.
            for (int i = 0; i < count && n < static_cast<int>(wParam); ++i)
                if (d.items[static_cast<std::size_t>(i)].selected) {
                    if (out) out[n] = i;
                    ++n;
                }
            return n;
        }
        case LB_GETTEXT: {
            if (!valid(wParam)) return LB_ERR;
            const std::string& t = d.items[wParam].text;
            // Copies the terminator too, so the buffer must hold one byte more than LB_GETTEXTLEN
            // reports.
            if (lParam) std::memcpy(reinterpret_cast<char*>(lParam), t.c_str(), t.size() + 1);
            return static_cast<LRESULT>(t.size());
        }
        case LB_GETTEXTLEN: return valid(wParam) ? static_cast<LRESULT>(d.items[wParam].text.size()) : LB_ERR;
        case LB_FINDSTRING: return FindItem(h, static_cast<int>(wParam), text(), false);
        case LB_FINDSTRINGEXACT: return FindItem(h, static_cast<int>(wParam), text(), true);
        case LB_SELECTSTRING: {
            const int i = FindItem(h, static_cast<int>(wParam), text(), false);
            if (i != LB_ERR && !Multiple(h)) Select(h, i, false);
            return i;
        }
        case LB_GETITEMDATA: return valid(wParam) ? static_cast<LRESULT>(d.items[wParam].data) : LB_ERR;
        case LB_SETITEMDATA:
            if (!valid(wParam)) return LB_ERR;
            d.items[wParam].data = static_cast<DWORD_PTR>(lParam);
            return LB_OKAY;
        case LB_GETTOPINDEX: return d.top;
        case LB_SETTOPINDEX:
            // An empty list accepts any index here, and SetTop then clamps it to 0.
            if (count && !valid(wParam)) return LB_ERR;
            SetTop(h, static_cast<int>(wParam));
            return LB_OKAY;
        case LB_GETITEMHEIGHT: return ItemHeight(h);
        case LB_SETITEMHEIGHT:
            // One height serves all items, from 1 to 255 pixels. Refusing 0 matters, as itemHeight
            // 0 means "from the font".
            if (LOWORD(lParam) == 0 || LOWORD(lParam) > 255) return LB_ERR;
            d.itemHeight = LOWORD(lParam);
            UpdateScrollBar(h);
            ::InvalidateRect(h, nullptr, TRUE);
            return LB_OKAY;
        case LB_GETITEMRECT: {
            if (!valid(wParam) || !lParam) return LB_ERR;
            CRect c;
            ::GetClientRect(h, &c);
            // Items scrolled off the top get negative coordinates: with top 3 and 16-pixel rows,
            // item 1 is at -32.
            const int y = (static_cast<int>(wParam) - d.top) * ItemHeight(h);
            *reinterpret_cast<RECT*>(lParam) = RECT{c.left, y, c.right, y + ItemHeight(h)};
            return LB_OKAY;
        }
        case LB_ITEMFROMPOINT: {
            bool outside = false;
            const int i = ItemAt(h, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), outside);
            // The low word holds the item and the high word the outside flag;
            // CListBox::ItemFromPoint takes them apart again.
            return MAKELONG(WORD(i), WORD(outside ? 1 : 0));
        }
        case LB_GETCARETINDEX: return d.cur;
        case LB_SETCARETINDEX:
            if (!valid(wParam)) return LB_ERR;
            d.cur = static_cast<int>(wParam);
            // A nonzero lParam means "do not scroll".
            if (!lParam) EnsureVisible(h, d.cur);
            ::InvalidateRect(h, nullptr, TRUE);
            return LB_OKAY;
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            bool outside = false;
            const CPoint p(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            const int i = ItemAt(h, p, outside);
            if (d.combo) {
                CRect c;
                ::GetClientRect(h, &c);
                // In a combo box's list a press outside closes it, while a press inside waits for
                // the release, which makes the pick.
                if (!c.PtInRect(p)) ::SendMessage(d.combo, kListCancel, 0, 0);
                return 0;
            }
            ::SetFocus(h);
            if (outside || !count) return 0;
            if (Multiple(h)) {
                const bool extended = (Get(h).style & LBS_EXTENDEDSEL) != 0;
                // Shift+click selects from the anchor to the clicked item: anchor 4 and item 2
                // give 2 to 4. The anchor stays, so the next Shift+click starts from the same
                // item. Without Ctrl the old selection is dropped first.
                if (extended && (wParam & MK_SHIFT) && d.anchor >= 0) {
                    if (!(wParam & MK_CONTROL))
                        for (Item& it : d.items) it.selected = false;
                    for (int k = std::min(d.anchor, i); k <= std::max(d.anchor, i); ++k)
                        d.items[static_cast<std::size_t>(k)].selected = true;
                } else if (extended && !(wParam & MK_CONTROL)) {
                    for (Item& it : d.items) it.selected = false;
                    d.items[static_cast<std::size_t>(i)].selected = true;
                    d.anchor = i;
                } else {
                    // A click in an LBS_MULTIPLESEL list, or a Ctrl+click in an extended one,
                    // flips just this item.
                    d.items[static_cast<std::size_t>(i)].selected = !d.items[static_cast<std::size_t>(i)].selected;
                    d.anchor = i;
                }
                d.cur = i;
                ::InvalidateRect(h, nullptr, TRUE);
                if (Notifies(h)) NotifyParent(h, LBN_SELCHANGE);
            } else {
                Select(h, i, true);
                d.tracking = true;
                ::SetCapture(h);
            }
            if (message == WM_LBUTTONDBLCLK && Notifies(h) && Find(h)) NotifyParent(h, LBN_DBLCLK);
            return 0;
        }
        case WM_MOUSEMOVE: {
            // A combo box's list follows the pointer with no button held; any other list only
            // during a drag that it started itself.
            if (!(d.tracking && ::GetCapture() == h) && !d.combo) return 0;
            bool outside = false;
            const CPoint p(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            const int i = ItemAt(h, p, outside);
            if (!outside && i != d.cur) Select(h, i, true);
            return 0;
        }
        case WM_LBUTTONUP: {
            if (d.combo) {
                CRect c;
                ::GetClientRect(h, &c);
                bool outside = false;
                const CPoint p(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
                const int i = ItemAt(h, p, outside);
                // lParam 1 marks a final pick, where Select sends 0 for a mere highlight. A
                // release below the last item picks nothing.
                if (c.PtInRect(p) && !outside) ::SendMessage(d.combo, kListPick, static_cast<WPARAM>(i), 1);
                return 0;
            }
            d.tracking = false;
            if (::GetCapture() == h) ::ReleaseCapture();
            return 0;
        }
        case WM_KEYDOWN: {
            if (!count) return 0;
            int i = d.cur < 0 ? 0 : d.cur;
            switch (wParam) {
                case VK_UP: i = std::max(0, i - 1); break;
                // With no current item, Down goes to the first one and not the second.
                case VK_DOWN: i = std::min(count - 1, d.cur < 0 ? 0 : i + 1); break;
                case VK_HOME: i = 0; break;
                case VK_END: i = count - 1; break;
                // A page step keeps one row in common: with 6 visible rows, Page Up from 10 lands
                // on 5.
                case VK_PRIOR: i = std::max(0, i - Visible(h) + 1); break;
                case VK_NEXT: i = std::min(count - 1, i + Visible(h) - 1); break;
                case VK_SPACE:
                    if (Multiple(h) && d.cur >= 0) {
                        d.items[static_cast<std::size_t>(d.cur)].selected = !d.items[static_cast<std::size_t>(d.cur)].selected;
                        ::InvalidateRect(h, nullptr, TRUE);
                        if (Notifies(h)) NotifyParent(h, LBN_SELCHANGE);
                    }
                    return 0;
                default: return 0;
            }
            if (Multiple(h)) {
                // Here the arrow keys move only the caret; Space changes the selection.
                d.cur = i;
                EnsureVisible(h, i);
                ::InvalidateRect(h, nullptr, TRUE);
            } else {
                Select(h, i, true);
            }
            return 0;
        }
        case WM_CHAR: {
            // The next item starting with the character.
            if (wParam < 32 || Multiple(h)) return 0;
            const std::string key = draw::EncodeUtf8({static_cast<char32_t>(wParam)});
            // The search starts after the current item, so typing the same letter again steps
            // through its matches and wraps round.
            const int i = FindItem(h, d.cur, key, false);
            if (i != LB_ERR) Select(h, i, true);
            return 0;
        }
        case WM_VSCROLL: {
            int top = d.top;
            switch (LOWORD(wParam)) {
                case SB_LINEUP: --top; break;
                case SB_LINEDOWN: ++top; break;
                case SB_PAGEUP: top -= Visible(h); break;
                case SB_PAGEDOWN: top += Visible(h); break;
                case SB_TOP: top = 0; break;
                // One past the last item; SetTop brings it back to the last full page.
                case SB_BOTTOM: top = count; break;
                case SB_THUMBTRACK:
                case SB_THUMBPOSITION: top = static_cast<short>(HIWORD(wParam)); break;
                default: return 0;
            }
            SetTop(h, top);
            return 0;
        }
        case WM_MOUSEWHEEL: {
            // Stays 3 if the system call leaves it alone.
            UINT lines = 3;
            ::SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
            const int notches = static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA;
            // A turn away from the user is positive and scrolls up: one notch at 3 lines lowers
            // top by 3.
            SetTop(h, d.top - notches * (lines == WHEEL_PAGESCROLL ? Visible(h) : static_cast<int>(lines)));
            return 0;
        }
        case WM_SETFOCUS:
            d.focus = true;
            ::InvalidateRect(h, nullptr, TRUE);
            NotifyParent(h, LBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            d.focus = false;
            ::InvalidateRect(h, nullptr, TRUE);
            NotifyParent(h, LBN_KILLFOCUS);
            return 0;
        case WM_CAPTURECHANGED: d.tracking = false; return 0;
        case WM_SIZE: UpdateScrollBar(h); return 0;
        // A click on the dropped list must not take activation from the window that holds the
        // combo box.
        case WM_MOUSEACTIVATE: return d.combo ? MA_NOACTIVATE : MA_ACTIVATE;
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: Paint(h); return 0;
        default: return ::DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace

namespace win::detail {
// Registers two window classes on one procedure, differing in name and style. The combo box's list
// lacks CS_DBLCLKS, so a quick second press reaches it as a plain WM_LBUTTONDOWN.
void RegisterListBoxClass() {
    WindowClass c;
    c.name = WC_LISTBOX;
    c.style = CS_DBLCLKS;
    c.proc = &ListProc;
    c.cursor = LoadCursor(nullptr, IDC_ARROW);
    c.makeObject = [] { return new CListBox; };
    RegisterControlClass(c);
    c.name = kComboListClass;
    c.style = CS_SAVEBITS;
    RegisterControlClass(std::move(c));
}
}  // namespace win::detail

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace {
// Cuts the result to int, which suits counts and indices; GetItemData calls SendMessage directly
// to keep data of pointer size whole.
int Send(HWND h, UINT m, WPARAM w = 0, LPARAM l = 0) { return static_cast<int>(::SendMessage(h, m, w, l)); }
LPARAM Str(const char* s) { return reinterpret_cast<LPARAM>(s); }
}  // namespace

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_LISTBOX, "", style, rect, parent, id);
}
int CListBox::AddString(const char* text) { return Send(m_hWnd, LB_ADDSTRING, 0, Str(text)); }
int CListBox::InsertString(int index, const char* text) {
    return Send(m_hWnd, LB_INSERTSTRING, static_cast<WPARAM>(index), Str(text));
}
int CListBox::DeleteString(UINT index) { return Send(m_hWnd, LB_DELETESTRING, index); }
void CListBox::ResetContent() { Send(m_hWnd, LB_RESETCONTENT); }
int CListBox::GetCount() const { return Send(m_hWnd, LB_GETCOUNT); }
int CListBox::GetCurSel() const { return Send(m_hWnd, LB_GETCURSEL); }
int CListBox::SetCurSel(int index) { return Send(m_hWnd, LB_SETCURSEL, static_cast<WPARAM>(index)); }
int CListBox::GetSel(int index) const { return Send(m_hWnd, LB_GETSEL, static_cast<WPARAM>(index)); }
// LB_SETSEL takes the state first and the index second, the reverse of this method's order.
int CListBox::SetSel(int index, BOOL select) { return Send(m_hWnd, LB_SETSEL, static_cast<WPARAM>(select), index); }
int CListBox::GetSelCount() const { return Send(m_hWnd, LB_GETSELCOUNT); }

std::vector<int> CListBox::GetSelItems() const {
    // A single-selection list answers LB_ERR, which becomes 0 here and so an empty result.
    const int n = std::max(0, GetSelCount());
    std::vector<int> out(static_cast<std::size_t>(n));
    if (n) Send(m_hWnd, LB_GETSELITEMS, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(out.data()));
    return out;
}

// Asks for the length first and gives the buffer one more byte for the terminator, which is cut
// off again. On a bad index text is left unchanged.
int CListBox::GetText(int index, std::string& text) const {
    const int n = GetTextLen(index);
    if (n < 0) return LB_ERR;
    std::string buffer(static_cast<std::size_t>(n) + 1, '\0');
    Send(m_hWnd, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    buffer.resize(static_cast<std::size_t>(n));
    text = buffer;
    return n;
}

std::string CListBox::GetText(int index) const {
    std::string t;
    GetText(index, t);
    return t;
}

int CListBox::GetTextLen(int index) const { return Send(m_hWnd, LB_GETTEXTLEN, static_cast<WPARAM>(index)); }
int CListBox::FindString(int after, const char* text) const {
    return Send(m_hWnd, LB_FINDSTRING, static_cast<WPARAM>(after), Str(text));
}
int CListBox::FindStringExact(int after, const char* text) const {
    return Send(m_hWnd, LB_FINDSTRINGEXACT, static_cast<WPARAM>(after), Str(text));
}
int CListBox::SelectString(int after, const char* text) {
    return Send(m_hWnd, LB_SELECTSTRING, static_cast<WPARAM>(after), Str(text));
}
DWORD_PTR CListBox::GetItemData(int index) const {
    return static_cast<DWORD_PTR>(::SendMessage(m_hWnd, LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}
int CListBox::SetItemData(int index, DWORD_PTR data) {
    return Send(m_hWnd, LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
}
int CListBox::GetTopIndex() const { return Send(m_hWnd, LB_GETTOPINDEX); }
int CListBox::SetTopIndex(int index) { return Send(m_hWnd, LB_SETTOPINDEX, static_cast<WPARAM>(index)); }
int CListBox::GetItemHeight(int index) const { return Send(m_hWnd, LB_GETITEMHEIGHT, static_cast<WPARAM>(index)); }
int CListBox::SetItemHeight(int index, UINT height) {
    return Send(m_hWnd, LB_SETITEMHEIGHT, static_cast<WPARAM>(index), MAKELPARAM(WORD(height), 0));
}
int CListBox::GetItemRect(int index, RECT* rect) const {
    return Send(m_hWnd, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect));
}
UINT CListBox::ItemFromPoint(CPoint point, BOOL& outside) const {
    // Coordinates travel as 16-bit halves, and the handler restores their signs.
    const auto r = static_cast<DWORD>(::SendMessage(m_hWnd, LB_ITEMFROMPOINT, 0, MAKELPARAM(WORD(point.x), WORD(point.y))));
    outside = HIWORD(r) ? TRUE : FALSE;
    return LOWORD(r);
}
int CListBox::GetCaretIndex() const { return Send(m_hWnd, LB_GETCARETINDEX); }
// The message's flag means "do not scroll", so scroll is turned round.
int CListBox::SetCaretIndex(int index, BOOL scroll) {
    return Send(m_hWnd, LB_SETCARETINDEX, static_cast<WPARAM>(index), scroll ? 0 : 1);
}
