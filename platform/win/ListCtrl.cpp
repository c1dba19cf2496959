// The list view in report style: its window procedure and CListCtrl.
#include <algorithm>
#include <cstring>

#include "win/CImageList.h"
#include "win/CListCtrl.h"
#include "win/ControlKit.h"

using namespace win::detail;

namespace {

// One column of the report. subItem says which of an item's texts it shows, so the order of
// columns may differ from the order of texts.
struct Column {
    std::string text;
    int fmt = LVCFMT_LEFT;
    int cx = 0;
    int subItem = 0;
};

struct Item {
    // May be shorter than the number of columns; TextOf reads a missing entry as empty.
    std::vector<std::string> texts;  // by sub-item index; 0 is the item's own
    int image = 0;
    LPARAM param = 0;
    UINT state = 0;  // LVIS_SELECTED, LVIS_FOCUSED
};

// State of one list view. Selection and focus are bits in the items themselves, changed through
// ChangeState so that the parent is asked; mark only remembers where a Shift+click range begins.
struct ListData : ClassData {
    std::vector<Column> columns;
    std::vector<Item> items;
    // Handles as the program set them. small is the one that is drawn, and it also takes part in
    // the row height.
    HIMAGELIST normal = nullptr, small = nullptr, stateImages = nullptr;
    int top = 0;   // rows scrolled off at the top
    int left = 0;  // pixels scrolled off at the left
    DWORD exStyle = 0;
    // CLR_DEFAULT is resolved to the system window colour at each paint.
    COLORREF background = CLR_DEFAULT;
    int mark = -1;  // the selection mark: where a range starts
    bool focus = false;
};

ListData& L(HWND h) { return DataOf<ListData>(h); }

bool Valid(HWND h, int i) { return i >= 0 && i < static_cast<int>(L(h).items.size()); }

bool SingleSel(HWND h) { return (Get(h).style & LVS_SINGLESEL) != 0; }

// Measures in a memory DC, so it works outside painting. Row and header heights are derived from
// it and never stored, so they follow the control's font.
int TextHeight(HWND h) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(ControlFont(h));
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    return tm.tmHeight;
}

int TextWidth(HWND h, const std::string& text) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(ControlFont(h));
    return dc.GetTextExtent(text).cx;
}

// The small images' size; 0 without a list.
CSize ImageSize(HWND h) {
    CImageList* il = CImageList::FromHandle(L(h).small);
    IMAGEINFO info;
    // Image 0 speaks for the size of all images. If it cannot be read, the layout is the same as
    // without a list.
    if (!il || !il->GetImageInfo(0, &info)) return CSize(0, 0);
    return CSize(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
}

// The taller of text and image, each with a little room: text 13 and image 16 high give max(16,
// 17) = 17. The result is never 0, so it can be divided by.
int RowHeight(HWND h) { return std::max<int>(TextHeight(h) + 3, ImageSize(h).cy + 1); }

// The header is no window of its own but a strip at the top of the client area, so row positions
// and hit tests have to add or subtract this height.
int HeaderHeight(HWND h) { return (Get(h).style & LVS_NOCOLUMNHEADER) ? 0 : TextHeight(h) + 8; }

// Whole rows below the header: 200 pixels with a 21-pixel header and 17-pixel rows give 10. At
// least 1, even when the header fills the window.
int VisibleRows(HWND h) {
    CRect c;
    ::GetClientRect(h, &c);
    return std::max(1, (c.Height() - HeaderHeight(h)) / RowHeight(h));
}

int TotalWidth(HWND h) {
    int w = 0;
    for (const Column& c : L(h).columns) w += c.cx;
    return w;
}

// Left edge of a column in client coordinates.
int ColumnLeft(HWND h, int column) {
    // column may equal the number of columns, which gives the right edge of the last one. With
    // widths 100 and 60 scrolled by 30, column 2 yields 130.
    int x = -L(h).left;
    for (int i = 0; i < column; ++i) x += L(h).columns[static_cast<std::size_t>(i)].cx;
    return x;
}

// Valid for rows scrolled off as well: with top 5, a 21-pixel header and 17-pixel rows, item 3 is
// at -13.
int RowTop(HWND h, int index) { return HeaderHeight(h) + (index - L(h).top) * RowHeight(h); }

// A list view shows its scroll bars as its rows and columns need them,
// whatever styles it was made with, unless LVS_NOSCROLL.
void UpdateScroll(HWND h) {
    ListData& d = L(h);
    if (Get(h).style & LVS_NOSCROLL) return;
    {
        SCROLLINFO si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        // The range includes its maximum, so this is the last row's index; the horizontal bar
        // below counts pixels the same way.
        si.nMax = static_cast<int>(d.items.size()) - 1;
        si.nPage = static_cast<UINT>(VisibleRows(h));
        si.nPos = d.top;
        ::SetScrollInfo(h, SB_VERT, &si, TRUE);
    }
    {
        CRect c;
        ::GetClientRect(h, &c);
        SCROLLINFO si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        si.nMax = TotalWidth(h) - 1;
        si.nPage = static_cast<UINT>(std::max(1, c.Width()));
        si.nPos = d.left;
        ::SetScrollInfo(h, SB_HORZ, &si, TRUE);
    }
}

// Always updates the scroll bars and repaints, even if top stays the same. Callers use that:
// SetTop(h, d.top) brings everything into line after rows, the window size or the images have
// changed.
void SetTop(HWND h, int top) {
    ListData& d = L(h);
    d.top = std::clamp(top, 0, std::max(0, static_cast<int>(d.items.size()) - VisibleRows(h)));
    UpdateScroll(h);
    ::InvalidateRect(h, nullptr, TRUE);
}

void SetLeft(HWND h, int left) {
    CRect c;
    ::GetClientRect(h, &c);
    // With columns 500 wide in a 300-pixel window left runs from 0 to 200. Calls with the old
    // value bring it back into range after a column shrank or went away.
    L(h).left = std::clamp(left, 0, std::max(0, TotalWidth(h) - c.Width()));
    UpdateScroll(h);
    ::InvalidateRect(h, nullptr, TRUE);
}

// Scrolls as little as possible: an item above the view becomes the first row, one below it the
// last. An invalid index does nothing.
void EnsureVisible(HWND h, int i) {
    if (!Valid(h, i)) return;
    ListData& d = L(h);
    if (i < d.top) SetTop(h, i);
    if (i >= d.top + VisibleRows(h)) SetTop(h, i - VisibleRows(h) + 1);
}

// Cuts to the buffer and always ends with a zero: "Hello" into 4 bytes gives "Hel". Without a
// buffer or room nothing is written.
void Copy(const std::string& text, char* buffer, int size) {
    if (!buffer || size <= 0) return;
    const std::size_t k = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), k);
    buffer[k] = '\0';
}

const std::string& TextOf(const Item& item, int subItem) {
    // The result is a reference, so the empty text for a missing sub-item must outlive the call.
    static const std::string none;
    return subItem >= 0 && subItem < static_cast<int>(item.texts.size()) ? item.texts[static_cast<std::size_t>(subItem)]
                                                                          : none;
}

void SetText(Item& item, int subItem, const char* text) {
    // LPSTR_TEXTCALLBACK is a marker and not a string, so it must never be read. Like a null
    // pointer it leaves the stored text as it was; callers that want to clear a text pass "".
    if (subItem < 0 || !text || text == LPSTR_TEXTCALLBACK) return;
    // Grows the texts only as far as needed: setting sub-item 3 of an item with one text makes
    // four, the two between them empty.
    if (static_cast<int>(item.texts.size()) <= subItem) item.texts.resize(static_cast<std::size_t>(subItem) + 1);
    item.texts[static_cast<std::size_t>(subItem)] = text;
}

// Sends an item notice and returns the parent's answer, which matters for LVN_ITEMCHANGING and
// LVN_DELETEALLITEMS. Index -1 means no single item.
LRESULT NotifyItem(HWND h, UINT code, int index, UINT oldState, UINT newState, UINT changed) {
    NMLISTVIEW nm;
    nm.iItem = index;
    nm.uOldState = oldState;
    nm.uNewState = newState;
    nm.uChanged = changed;
    // The item's data can be filled in only while the item exists, so a deletion must be told
    // before the item is erased.
    if (Valid(h, index)) nm.lParam = L(h).items[static_cast<std::size_t>(index)].param;
    return NotifyParent(h, nm.hdr, code);
}

// Changes the masked state bits of one item, asking the parent first; false
// when the parent refused or the window went away.
bool ChangeState(HWND h, int i, UINT state, UINT mask) {
    // Other state bits are dropped here, as the control keeps only these two.
    mask &= LVIS_SELECTED | LVIS_FOCUSED;
    const UINT old = L(h).items[static_cast<std::size_t>(i)].state;
    // Bits outside the mask keep their value: a selected item given state 0 with mask LVIS_FOCUSED
    // stays selected.
    const UINT now = (old & ~mask) | (state & mask);
    // No change means no notice, so loops over all items can call this freely and the parent hears
    // only of items that really change.
    if (now == old) return true;
    // A nonzero answer from the parent forbids the change.
    if (NotifyItem(h, LVN_ITEMCHANGING, i, old, now, LVIF_STATE)) return false;
    // The parent's handler may have deleted items or destroyed the window, so both are looked up
    // again before the data is touched.
    if (!Find(h) || !Valid(h, i)) return false;
    ListData& d = L(h);
    // One focused item; with LVS_SINGLESEL one selected item.
    if ((now & LVIS_FOCUSED) && !(old & LVIS_FOCUSED))
        for (int k = 0; k < static_cast<int>(d.items.size()); ++k)
            if (k != i && (d.items[static_cast<std::size_t>(k)].state & LVIS_FOCUSED)) ChangeState(h, k, 0, LVIS_FOCUSED);
    // The other items lose the bit before this one gets it. The nested calls only clear bits, so
    // they cannot enter these two loops themselves.
    if ((now & LVIS_SELECTED) && !(old & LVIS_SELECTED) && SingleSel(h))
        for (int k = 0; k < static_cast<int>(L(h).items.size()); ++k)
            if (k != i && (L(h).items[static_cast<std::size_t>(k)].state & LVIS_SELECTED))
                ChangeState(h, k, 0, LVIS_SELECTED);
    // Those nested calls sent notices of their own, so the window and the item are checked once
    // more.
    if (!Find(h) || !Valid(h, i)) return false;
    L(h).items[static_cast<std::size_t>(i)].state = now;
    ::InvalidateRect(h, nullptr, TRUE);
    // Told after the new state is stored, so a parent that asks for it in its handler sees the new
    // value.
    NotifyItem(h, LVN_ITEMCHANGED, i, old, now, LVIF_STATE);
    return Find(h) != nullptr;
}

// A click's or key's selection: only this item selected, and focused.
void SelectOnly(HWND h, int i) {
    // The others are deselected first, so the parent hears of the losses before the gain. Find is
    // asked on each round, as any of these notices may end the window.
    for (int k = 0; Find(h) && k < static_cast<int>(L(h).items.size()); ++k)
        if (k != i) ChangeState(h, k, 0, LVIS_SELECTED);
    if (Find(h) && Valid(h, i)) {
        ChangeState(h, i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        // Makes this item the start of a later Shift+click range.
        if (Find(h)) L(h).mark = i;
    }
}

// Looks through the items for the focus bit; there is no stored index that would have to follow
// inserts and deletes.
int FocusedItem(HWND h) {
    const ListData& d = L(h);
    for (int k = 0; k < static_cast<int>(d.items.size()); ++k)
        if (d.items[static_cast<std::size_t>(k)].state & LVIS_FOCUSED) return k;
    return -1;
}

// What lies under a point. A hit on the header sets headerColumn and leaves item at -1; subItem is
// the column's position.
struct Hit {
    int item = -1;
    int subItem = -1;
    UINT flags = LVHT_NOWHERE;
    int headerColumn = -1;  // a click on the header
};

// Finds the column first and then tells header from rows. A point right of the last column or
// below the last row hits no item.
Hit HitAt(HWND h, CPoint p) {
    Hit hit;
    const ListData& d = L(h);
    int column = -1;
    for (int c = 0; c < static_cast<int>(d.columns.size()); ++c) {
        const int x0 = ColumnLeft(h, c);
        // The right edge belongs to the next column, so no point falls in two columns, and a
        // column of width 0 is never hit.
        if (p.x >= x0 && p.x < x0 + d.columns[static_cast<std::size_t>(c)].cx) column = c;
    }
    if (p.y < HeaderHeight(h)) {
        if (p.y >= 0) hit.headerColumn = column;
        return hit;
    }
    // With a 21-pixel header, 17-pixel rows and top 5, y = 60 gives 5 + 39 / 17 = row 7.
    const int row = d.top + (p.y - HeaderHeight(h)) / RowHeight(h);
    if (row >= static_cast<int>(d.items.size()) || column < 0) return hit;
    hit.item = row;
    hit.subItem = column;
    // The small gap left of the image counts as part of the icon.
    const int imageRight = ColumnLeft(h, 0) + 2 + ImageSize(h).cx;
    hit.flags = (column == 0 && ImageSize(h).cx > 0 && p.x < imageRight) ? LVHT_ONITEMICON : LVHT_ONITEMLABEL;
    return hit;
}

// Sends a click or activation notice with the item's data, its state and the Shift and Ctrl keys.
// A click beside the items goes out with item -1 and sub-item 0.
LRESULT NotifyActivate(HWND h, UINT code, const Hit& hit, CPoint p) {
    NMITEMACTIVATE nm;
    nm.iItem = hit.item;
    nm.iSubItem = std::max(0, hit.subItem);
    nm.ptAction = p;
    if (Valid(h, hit.item)) {
        nm.lParam = L(h).items[static_cast<std::size_t>(hit.item)].param;
        nm.uNewState = nm.uOldState = L(h).items[static_cast<std::size_t>(hit.item)].state;
    }
    // A negative result means that the key is down.
    if (::GetKeyState(VK_SHIFT) < 0) nm.uKeyFlags |= 0x0004;    // LVKF_SHIFT
    if (::GetKeyState(VK_CONTROL) < 0) nm.uKeyFlags |= 0x0002;  // LVKF_CONTROL
    return NotifyParent(h, nm.hdr, code);
}

// Removes one item. It neither repaints nor scrolls; the callers do that once with SetTop when
// they are done.
void DeleteOne(HWND h, int i, bool notify) {
    // Sent while the item is still there, so the parent can read its data and free what belongs to
    // it.
    if (notify) NotifyItem(h, LVN_DELETEITEM, i, 0, 0, 0);
    if (!Find(h) || !Valid(h, i)) return;
    ListData& d = L(h);
    d.items.erase(d.items.begin() + i);
    // A mark on the deleted item is lost; one further down moves along, so mark 5 becomes 4 when
    // item 2 goes.
    if (d.mark == i) d.mark = -1;
    if (d.mark > i) --d.mark;
}

// Draws in layers: background, rows, grid lines over the rows so that highlights do not hide them,
// and the header last.
void PaintList(HWND h) {
    PaintWith(h, [h](CDC& dc, const CRect& client) {
        ListData& d = L(h);
        const DWORD style = Get(h).style;
        const COLORREF back = d.background == CLR_DEFAULT || d.background == CLR_NONE ? GetSysColor(COLOR_WINDOW)
                                                                                       : d.background;
        dc.FillSolidRect(&client, back);
        dc.SetBkMode(TRANSPARENT);
        const int hh = HeaderHeight(h), rh = RowHeight(h);
        const int cols = static_cast<int>(d.columns.size());
        const auto cellRect = [&](int c, int y) {
            const int x0 = ColumnLeft(h, c);
            return CRect(x0, y, x0 + d.columns[static_cast<std::size_t>(c)].cx, y + rh);
        };
        // Takes the rectangle by value, so the margin cut off here does not change the caller's.
        // Text that does not fit ends in an ellipsis.
        const auto drawText = [&](const std::string& text, CRect r, int fmt) {
            r.DeflateRect(4, 0);
            const UINT align = fmt == LVCFMT_RIGHT ? DT_RIGHT : fmt == LVCFMT_CENTER ? DT_CENTER : DT_LEFT;
            dc.DrawText(text, &r, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        };
        CImageList* images = CImageList::FromHandle(d.small);
        const CSize is = ImageSize(h);
        // Without the focus the selection is hidden unless LVS_SHOWSELALWAYS is set. Only its
        // display changes, not the items' state.
        const bool showSelection = d.focus || (style & LVS_SHOWSELALWAYS);
        const bool fullRow = (d.exStyle & LVS_EX_FULLROWSELECT) != 0;
        for (int i = d.top, y = hh; i < static_cast<int>(d.items.size()) && y < client.bottom; ++i, y += rh) {
            const Item& item = d.items[static_cast<std::size_t>(i)];
            const bool selected = (item.state & LVIS_SELECTED) && showSelection;
            for (int c = 0; c < cols; ++c) {
                CRect cell = cellRect(c, y);
                // Skips cells that are scrolled out of view sideways.
                if (cell.right <= client.left || cell.left >= client.right) continue;
                CRect label = cell;
                if (c == 0 && images && is.cx > 0) {
                    // Centred in the row: a 16-pixel image in a 20-pixel row starts 2 pixels down.
                    images->Draw(&dc, item.image, CPoint(cell.left + 2, y + (rh - is.cy) / 2), ILD_TRANSPARENT);
                    label.left += is.cx + 2;
                }
                // Without LVS_EX_FULLROWSELECT only the first column is highlighted, and there the
                // image stays outside the highlight.
                const bool lit = selected && (c == 0 || fullRow);
                if (lit) {
                    // A selection that shows without the focus is drawn in the button face colour
                    // instead of the highlight colour.
                    dc.FillSolidRect(&label, GetSysColor(d.focus ? COLOR_HIGHLIGHT : COLOR_3DFACE));
                    dc.SetTextColor(GetSysColor(d.focus ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
                } else {
                    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
                }
                drawText(TextOf(item, d.columns[static_cast<std::size_t>(c)].subItem), label,
                         d.columns[static_cast<std::size_t>(c)].fmt);
            }
            if ((item.state & LVIS_FOCUSED) && d.focus) {
                CRect r(ColumnLeft(h, 0) + (images ? is.cx + 2 : 0), y, fullRow ? ColumnLeft(h, cols) : ColumnLeft(h, 1),
                        y + rh);
                if (cols > 0) dc.DrawFocusRect(&r);
            }
        }
        if (d.exStyle & LVS_EX_GRIDLINES) {
            const COLORREF grid = GetSysColor(COLOR_3DFACE);
            // Each line takes the last pixel of its column and runs down to the bottom of the
            // window, below the last row too.
            for (int c = 1; c <= cols; ++c) dc.FillSolidRect(ColumnLeft(h, c) - 1, hh, 1, client.bottom - hh, grid);
            for (int y = hh + rh - 1; y < client.bottom; y += rh)
                dc.FillSolidRect(client.left, y, std::min<int>(client.right, ColumnLeft(h, cols)), 1, grid);
        }
        if (hh > 0) {
            dc.FillSolidRect(client.left, 0, client.Width(), hh, GetSysColor(COLOR_3DFACE));
            dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
            for (int c = 0; c < cols; ++c) {
                // The header moves sideways with the columns through ColumnLeft but stays put when
                // rows scroll.
                CRect r(ColumnLeft(h, c), 0, ColumnLeft(h, c + 1), hh);
                dc.Draw3dRect(&r, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW));
                drawText(d.columns[static_cast<std::size_t>(c)].text, r, d.columns[static_cast<std::size_t>(c)].fmt);
            }
        }
    });
}

LRESULT ListProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    // Holds only until the first notice to the parent or change of focus, which can run code that
    // destroys the window. Branches that go on after one ask Find and fetch the data again through
    // L.
    ListData& d = L(h);
    switch (message) {
        case LVM_GETITEMCOUNT: return static_cast<LRESULT>(d.items.size());
        case LVM_INSERTITEM: {
            const auto* in = reinterpret_cast<const LVITEM*>(lParam);
            // Only whole items are inserted; texts of other sub-items follow through LVM_SETITEM
            // or LVM_SETITEMTEXT.
            if (!in || in->iSubItem != 0) return -1;
            // An index past the end appends, and a negative one inserts at the front. The index
            // really used is returned.
            const int at = std::clamp(in->iItem, 0, static_cast<int>(d.items.size()));
            Item item;
            if (in->mask & LVIF_TEXT) SetText(item, 0, in->pszText);
            if (in->mask & LVIF_IMAGE) item.image = in->iImage;
            if (in->mask & LVIF_PARAM) item.param = in->lParam;
            d.items.insert(d.items.begin() + at, std::move(item));
            // Keeps the mark on the same item. -1 is never moved, as at is at least 0.
            if (d.mark >= at) ++d.mark;
            UpdateScroll(h);
            ::InvalidateRect(h, nullptr, TRUE);
            // The state is set once the item is in the list and through ChangeState, so the parent
            // is asked and LVS_SINGLESEL holds. These notices therefore come before
            // LVN_INSERTITEM.
            if ((in->mask & LVIF_STATE) && (in->state & in->stateMask))
                ChangeState(h, at, in->state, in->stateMask);
            if (Find(h)) NotifyItem(h, LVN_INSERTITEM, at, 0, 0, 0);
            return at;
        }
        case LVM_DELETEITEM: {
            const int i = static_cast<int>(wParam);
            if (!Valid(h, i)) return FALSE;
            DeleteOne(h, i, true);
            // Brings top back into range, corrects the scroll bars and repaints.
            if (Find(h)) SetTop(h, L(h).top);
            return TRUE;
        }
        // A nonzero answer to LVN_DELETEALLITEMS turns the notices for single items off. Items go
        // from last to first, so no erase has to move the others.
        case LVM_DELETEALLITEMS: {
            // The parent may take the deletion of all at once and hear of no single item.
            const bool each = !NotifyItem(h, LVN_DELETEALLITEMS, -1, 0, 0, 0);
            while (Find(h) && !L(h).items.empty()) DeleteOne(h, static_cast<int>(L(h).items.size()) - 1, each);
            if (!Find(h)) return FALSE;
            L(h).mark = -1;
            SetTop(h, 0);
            return TRUE;
        }
        case LVM_GETITEM: {
            auto* it = reinterpret_cast<LVITEM*>(lParam);
            if (!it || !Valid(h, it->iItem)) return FALSE;
            const Item& item = d.items[static_cast<std::size_t>(it->iItem)];
            if (it->mask & LVIF_TEXT) Copy(TextOf(item, it->iSubItem), it->pszText, it->cchTextMax);
            if (it->mask & LVIF_IMAGE) it->iImage = item.image;
            if (it->mask & LVIF_PARAM) it->lParam = item.param;
            // Only the bits asked for in stateMask are returned.
            if (it->mask & LVIF_STATE) it->state = item.state & it->stateMask;
            return TRUE;
        }
        case LVM_SETITEM: {
            const auto* it = reinterpret_cast<const LVITEM*>(lParam);
            if (!it || !Valid(h, it->iItem) || it->iSubItem < 0) return FALSE;
            Item& item = d.items[static_cast<std::size_t>(it->iItem)];
            if (it->mask & LVIF_TEXT) SetText(item, it->iSubItem, it->pszText);
            // Image, data and state belong to the whole item, so a call for another sub-item can
            // change only its text.
            if (it->iSubItem == 0) {
                if (it->mask & LVIF_IMAGE) item.image = it->iImage;
                if (it->mask & LVIF_PARAM) item.param = it->lParam;
            }
            ::InvalidateRect(h, nullptr, TRUE);
            // Comes last because it can run the parent's code, after which item may no longer be
            // valid.
            if (it->iSubItem == 0 && (it->mask & LVIF_STATE)) ChangeState(h, it->iItem, it->state, it->stateMask);
            return TRUE;
        }
        case LVM_GETITEMTEXT: {
            auto* it = reinterpret_cast<LVITEM*>(lParam);
            const int i = static_cast<int>(wParam);
            if (!it || !Valid(h, i)) return 0;
            Copy(TextOf(d.items[static_cast<std::size_t>(i)], it->iSubItem), it->pszText, it->cchTextMax);
            // The length of what Copy put in the buffer, not of the full text, which may have been
            // cut.
            return it->pszText ? static_cast<LRESULT>(std::strlen(it->pszText)) : 0;
        }
        case LVM_SETITEMTEXT: {
            const auto* it = reinterpret_cast<const LVITEM*>(lParam);
            const int i = static_cast<int>(wParam);
            if (!it || !Valid(h, i) || it->iSubItem < 0) return FALSE;
            // A null text clears the cell here, while LVM_SETITEM leaves the old text in place.
            SetText(d.items[static_cast<std::size_t>(i)], it->iSubItem, it->pszText ? it->pszText : "");
            ::InvalidateRect(h, nullptr, TRUE);
            return TRUE;
        }
        case LVM_SETITEMSTATE: {
            const auto* it = reinterpret_cast<const LVITEM*>(lParam);
            if (!it) return FALSE;
            const int i = static_cast<int>(wParam);
            // Index -1 means all items. The answer is TRUE even if the parent refused some of the
            // changes.
            if (i == -1) {
                for (int k = 0; Find(h) && k < static_cast<int>(L(h).items.size()); ++k)
                    ChangeState(h, k, it->state, it->stateMask);
                return TRUE;
            }
            if (!Valid(h, i)) return FALSE;
            ChangeState(h, i, it->state, it->stateMask);
            return TRUE;
        }
        case LVM_GETITEMSTATE: {
            const int i = static_cast<int>(wParam);
            return Valid(h, i) ? static_cast<LRESULT>(d.items[static_cast<std::size_t>(i)].state & static_cast<UINT>(lParam))
                               : 0;
        }
        case LVM_GETNEXTITEM: {
            const UINT flags = static_cast<UINT>(lParam) & (LVNI_FOCUSED | LVNI_SELECTED);
            // The search starts after the given item, and -1 starts at the first. Feeding each
            // result back in visits all matches until -1 comes: with items 2 and 5 selected, -1
            // gives 2, 2 gives 5, and 5 gives -1.
            for (int k = static_cast<int>(static_cast<int>(wParam) < 0 ? 0 : static_cast<int>(wParam) + 1);
                 k < static_cast<int>(d.items.size()); ++k) {
                const UINT s = d.items[static_cast<std::size_t>(k)].state;
                // An item must meet each condition that was asked for; with no flags the next item
                // is returned whatever its state.
                if (((flags & LVNI_FOCUSED) && !(s & LVIS_FOCUSED)) || ((flags & LVNI_SELECTED) && !(s & LVIS_SELECTED)))
                    continue;
                return k;
            }
            return -1;
        }
        case LVM_GETSELECTEDCOUNT:
            return std::count_if(d.items.begin(), d.items.end(), [](const Item& i) { return (i.state & LVIS_SELECTED) != 0; });
        case LVM_GETSELECTIONMARK: return d.mark;
        case LVM_SETSELECTIONMARK: {
            const int old = d.mark;
            // An index that names no item clears the mark. The old mark is returned.
            d.mark = Valid(h, static_cast<int>(lParam)) ? static_cast<int>(lParam) : -1;
            return old;
        }
        case LVM_INSERTCOLUMN: {
            const auto* c = reinterpret_cast<const LVCOLUMN*>(lParam);
            if (!c) return -1;
            const int at = std::clamp(static_cast<int>(wParam), 0, static_cast<int>(d.columns.size()));
            Column col;
            if ((c->mask & LVCF_TEXT) && c->pszText) col.text = c->pszText;
            // Keeps only the alignment bits of the format.
            if (c->mask & LVCF_FMT) col.fmt = c->fmt & 0x3;
            // The first column is always left-aligned, as in Windows.
            if (at == 0) col.fmt = LVCFMT_LEFT;
            // Without a width the column is made to fit its heading, with 12 pixels to spare.
            col.cx = (c->mask & LVCF_WIDTH) ? std::max(0, c->cx) : TextWidth(h, col.text) + 12;
            // By default a column shows the sub-item with the number of its own position.
            col.subItem = (c->mask & LVCF_SUBITEM) ? std::max(0, c->iSubItem) : at;
            d.columns.insert(d.columns.begin() + at, std::move(col));
            UpdateScroll(h);
            ::InvalidateRect(h, nullptr, TRUE);
            return at;
        }
        case LVM_DELETECOLUMN: {
            const int c = static_cast<int>(wParam);
            if (c < 0 || c >= static_cast<int>(d.columns.size())) return FALSE;
            d.columns.erase(d.columns.begin() + c);
            // The total width has shrunk, so the sideways scroll position may have to come back.
            // The items keep their texts.
            SetLeft(h, d.left);
            return TRUE;
        }
        case LVM_GETCOLUMN: {
            auto* out = reinterpret_cast<LVCOLUMN*>(lParam);
            const int c = static_cast<int>(wParam);
            if (!out || c < 0 || c >= static_cast<int>(d.columns.size())) return FALSE;
            const Column& col = d.columns[static_cast<std::size_t>(c)];
            if (out->mask & LVCF_TEXT) Copy(col.text, out->pszText, out->cchTextMax);
            if (out->mask & LVCF_FMT) out->fmt = col.fmt;
            if (out->mask & LVCF_WIDTH) out->cx = col.cx;
            if (out->mask & LVCF_SUBITEM) out->iSubItem = col.subItem;
            return TRUE;
        }
        case LVM_SETCOLUMN: {
            const auto* in = reinterpret_cast<const LVCOLUMN*>(lParam);
            const int c = static_cast<int>(wParam);
            if (!in || c < 0 || c >= static_cast<int>(d.columns.size())) return FALSE;
            Column& col = d.columns[static_cast<std::size_t>(c)];
            if ((in->mask & LVCF_TEXT) && in->pszText) col.text = in->pszText;
            // The format of column 0 is ignored, which keeps the first column left-aligned as on
            // insertion.
            if ((in->mask & LVCF_FMT) && c > 0) col.fmt = in->fmt & 0x3;
            if (in->mask & LVCF_WIDTH) col.cx = std::max(0, in->cx);
            if (in->mask & LVCF_SUBITEM) col.subItem = std::max(0, in->iSubItem);
            SetLeft(h, d.left);
            return TRUE;
        }
        case LVM_GETCOLUMNWIDTH: {
            const int c = static_cast<int>(wParam);
            return c >= 0 && c < static_cast<int>(d.columns.size()) ? d.columns[static_cast<std::size_t>(c)].cx : 0;
        }
        case LVM_SETCOLUMNWIDTH: {
            const int c = static_cast<int>(wParam);
            if (c < 0 || c >= static_cast<int>(d.columns.size())) return FALSE;
            // A negative width is stored as 0; otherwise the columns after it would start left of
            // this one.
            d.columns[static_cast<std::size_t>(c)].cx = std::max(0, static_cast<int>(lParam));
            SetLeft(h, d.left);
            return TRUE;
        }
        case LVM_GETCOLUMNCOUNT: return static_cast<LRESULT>(d.columns.size());
        case LVM_SETIMAGELIST: {
            // Any kind other than small or state uses the slot for normal images.
            HIMAGELIST* slot = wParam == LVSIL_SMALL ? &d.small : wParam == LVSIL_STATE ? &d.stateImages : &d.normal;
            const HIMAGELIST old = *slot;
            *slot = reinterpret_cast<HIMAGELIST>(lParam);
            // A new image size can change the row height and with it the number of visible rows,
            // so top and the scroll bars are worked out again.
            SetTop(h, d.top);
            return reinterpret_cast<LRESULT>(old);
        }
        case LVM_GETIMAGELIST:
            return reinterpret_cast<LRESULT>(wParam == LVSIL_SMALL ? d.small : wParam == LVSIL_STATE ? d.stateImages : d.normal);
        case LVM_SETEXTENDEDLISTVIEWSTYLE: {
            const DWORD old = d.exStyle;
            // A mask of 0 means all bits, so the new value replaces the styles entirely. Otherwise
            // bits outside the mask stay as they were.
            const DWORD mask = wParam ? static_cast<DWORD>(wParam) : ~DWORD{0};
            d.exStyle = (d.exStyle & ~mask) | (static_cast<DWORD>(lParam) & mask);
            ::InvalidateRect(h, nullptr, TRUE);
            return old;
        }
        case LVM_GETEXTENDEDLISTVIEWSTYLE: return d.exStyle;
        case LVM_SETBKCOLOR:
            d.background = static_cast<COLORREF>(lParam);
            ::InvalidateRect(h, nullptr, TRUE);
            return TRUE;
        case LVM_GETBKCOLOR: return d.background == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : d.background;
        case LVM_ENSUREVISIBLE: {
            const int i = static_cast<int>(wParam);
            if (!Valid(h, i)) return FALSE;
            EnsureVisible(h, i);
            return TRUE;
        }
        case LVM_GETTOPINDEX: return d.top;
        case LVM_GETCOUNTPERPAGE: return VisibleRows(h);
        case LVM_GETITEMRECT: {
            auto* r = reinterpret_cast<RECT*>(lParam);
            const int i = static_cast<int>(wParam);
            if (!r || !Valid(h, i)) return FALSE;
            // The caller passes the wanted part in the rectangle's left field, so it must be read
            // before the rectangle is overwritten.
            const int code = r->left;
            const int y = RowTop(h, i), rh = RowHeight(h);
            const int x0 = ColumnLeft(h, 0), iw = ImageSize(h).cx;
            // Without columns there is no column 1 to measure to, so the first cell is empty.
            const int firstRight = d.columns.empty() ? x0 : ColumnLeft(h, 1);
            switch (code) {
                case LVIR_ICON: *r = RECT{x0 + 2, y, x0 + 2 + iw, y + rh}; break;
                // The label begins after the image, if there is one, and ends with the first
                // column. The default case covers all columns.
                case LVIR_LABEL: *r = RECT{x0 + (iw ? iw + 2 : 0), y, firstRight, y + rh}; break;
                default: *r = RECT{x0, y, ColumnLeft(h, static_cast<int>(d.columns.size())), y + rh}; break;
            }
            return TRUE;
        }
        case LVM_HITTEST:
        case LVM_SUBITEMHITTEST: {
            auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
            if (!info) return -1;
            const Hit hit = HitAt(h, info->pt);
            info->flags = hit.flags;
            info->iItem = hit.item;
            // Only LVM_SUBITEMHITTEST fills in the sub-item; a miss gives 0 there, so the item of
            // -1 is what tells.
            if (message == LVM_SUBITEMHITTEST) info->iSubItem = std::max(0, hit.subItem);
            return hit.item;
        }
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN: {
            ::SetFocus(h);
            // Taking the focus sends notices, and their handlers may have destroyed the window.
            if (!Find(h)) return 0;
            const CPoint p(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            const Hit hit = HitAt(h, p);
            if (hit.headerColumn >= 0) {
                // Only a single left press reports a column click, and LVS_NOSORTHEADER turns even
                // that off. The header never changes the selection.
                if (message == WM_LBUTTONDOWN && !(Get(h).style & LVS_NOSORTHEADER)) {
                    NMLISTVIEW nm;
                    nm.iSubItem = hit.headerColumn;
                    NotifyParent(h, nm.hdr, LVN_COLUMNCLICK);
                }
                return 0;
            }
            if (p.y < HeaderHeight(h)) return 0;
            const bool control = (wParam & MK_CONTROL) != 0, shift = (wParam & MK_SHIFT) != 0;
            if (hit.item < 0) {
                // A click beside the items takes the selection away.
                if (!control)
                    for (int k = 0; Find(h) && k < static_cast<int>(L(h).items.size()); ++k)
                        ChangeState(h, k, 0, LVIS_SELECTED);
            } else if (message != WM_RBUTTONDOWN && !SingleSel(h) && control) {
                // Ctrl+click flips this item, leaves the others alone and makes it the new start
                // for a range.
                const bool on = (L(h).items[static_cast<std::size_t>(hit.item)].state & LVIS_SELECTED) != 0;
                ChangeState(h, hit.item, (on ? 0 : LVIS_SELECTED) | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
                if (Find(h)) L(h).mark = hit.item;
            } else if (message != WM_RBUTTONDOWN && !SingleSel(h) && shift && Valid(h, L(h).mark)) {
                // Shift+click selects exactly the items between the mark and the clicked one: mark
                // 6 and item 2 give 2 to 6. The mark stays, so another Shift+click starts from the
                // same place.
                const int from = std::min(L(h).mark, hit.item), to = std::max(L(h).mark, hit.item);
                for (int k = 0; Find(h) && k < static_cast<int>(L(h).items.size()); ++k)
                    ChangeState(h, k, (k >= from && k <= to) ? LVIS_SELECTED : 0, LVIS_SELECTED);
                // The loop touched only the selection, so the focus is moved to the clicked item
                // here.
                if (Find(h)) ChangeState(h, hit.item, LVIS_FOCUSED, LVIS_FOCUSED);
            } else if (message != WM_RBUTTONDOWN || !(L(h).items[static_cast<std::size_t>(hit.item)].state & LVIS_SELECTED)) {
                // A plain click selects this item alone. A right click on an item already selected
                // does not come here, so a selection of several survives it and a context menu can
                // act on all of them.
                SelectOnly(h, hit.item);
            }
            if (!Find(h)) return 0;
            // Done before the notice, so the parent's handler finds the item already scrolled into
            // view.
            if (hit.item >= 0) EnsureVisible(h, hit.item);
            if (message == WM_LBUTTONDBLCLK) {
                // A double click sends two notices, and the activation follows only if the window
                // still exists and an item was hit.
                NotifyActivate(h, NM_DBLCLK, hit, p);
                if (Find(h) && hit.item >= 0) NotifyActivate(h, LVN_ITEMACTIVATE, hit, p);
            } else if (message == WM_RBUTTONDOWN) {
                NotifyActivate(h, NM_RCLICK, hit, p);
            } else {
                NotifyActivate(h, NM_CLICK, hit, p);
            }
            return 0;
        }
        case WM_KEYDOWN: {
            NMLVKEYDOWN nm;
            nm.wVKey = static_cast<WORD>(wParam);
            // The parent hears of the key first and may change the list in answer, so the count
            // and the focused item are read afterwards.
            NotifyParent(h, nm.hdr, LVN_KEYDOWN);
            if (!Find(h) || L(h).items.empty()) return 0;
            const int count = static_cast<int>(L(h).items.size());
            const int cur = FocusedItem(h);
            // Stays negative for keys that do not move the focus.
            int to = -2;
            switch (wParam) {
                // Also right without a focused item: cur is -1 then and the result is 0.
                case VK_UP: to = std::max(0, cur - 1); break;
                case VK_DOWN: to = cur < 0 ? 0 : std::min(count - 1, cur + 1); break;
                case VK_HOME: to = 0; break;
                case VK_END: to = count - 1; break;
                case VK_PRIOR: to = std::max(0, cur - VisibleRows(h)); break;
                // Without a focused item the step counts from the first row: with 10 visible rows
                // it goes to item 10, or to the last one if there are fewer.
                case VK_NEXT: to = std::min(count - 1, std::max(0, cur) + VisibleRows(h)); break;
                case VK_SPACE:
                    // Space selects the focused item but does not deselect it.
                    if (cur >= 0) ChangeState(h, cur, LVIS_SELECTED, LVIS_SELECTED);
                    break;
                case VK_RETURN: {
                    NMHDR ret;
                    // Return is reported as a key first and then, if an item has the focus, as its
                    // activation, the same notice a double click sends.
                    NotifyParent(h, ret, NM_RETURN);
                    if (Find(h) && cur >= 0) {
                        Hit hit;
                        hit.item = cur;
                        hit.subItem = 0;
                        NotifyActivate(h, LVN_ITEMACTIVATE, hit, CPoint(0, 0));
                    }
                    break;
                }
                default: break;
            }
            if (to >= 0 && Find(h)) {
                // The item reached becomes the only selected one and the new mark.
                SelectOnly(h, to);
                if (Find(h)) EnsureVisible(h, to);
            }
            return 0;
        }
        case WM_VSCROLL: {
            int top = d.top;
            switch (LOWORD(wParam)) {
                case SB_LINEUP: --top; break;
                case SB_LINEDOWN: ++top; break;
                case SB_PAGEUP: top -= VisibleRows(h); break;
                case SB_PAGEDOWN: top += VisibleRows(h); break;
                case SB_THUMBTRACK:
                case SB_THUMBPOSITION: top = static_cast<short>(HIWORD(wParam)); break;
                default: return 0;
            }
            SetTop(h, top);
            return 0;
        }
        case WM_HSCROLL: {
            int left = d.left;
            CRect c;
            ::GetClientRect(h, &c);
            switch (LOWORD(wParam)) {
                // Rows scroll by whole items but columns by pixels, here 16 at a time. The
                // SB_LINEUP group has the same values as the SB_LINELEFT group.
                case SB_LINEUP: left -= 16; break;
                case SB_LINEDOWN: left += 16; break;
                case SB_PAGEUP: left -= c.Width(); break;
                case SB_PAGEDOWN: left += c.Width(); break;
                case SB_THUMBTRACK:
                case SB_THUMBPOSITION: left = static_cast<short>(HIWORD(wParam)); break;
                default: return 0;
            }
            SetLeft(h, left);
            return 0;
        }
        // Multiplying before dividing lets parts of a notch count: a delta of 40 moves 3 * 40 /
        // 120 = 1 row, a full notch 3.
        case WM_MOUSEWHEEL: SetTop(h, d.top - 3 * static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA); return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: {
            // The highlight depends on the focus, so the list is repainted along with the change.
            d.focus = message == WM_SETFOCUS;
            ::InvalidateRect(h, nullptr, TRUE);
            NMHDR nm;
            NotifyParent(h, nm, d.focus ? NM_SETFOCUS : NM_KILLFOCUS);
            return 0;
        }
        // A taller window shows more rows, so top may have to come down; SetTop corrects the
        // scroll bars too.
        case WM_SIZE: SetTop(h, d.top); return 0;
        // PaintList fills the whole client area itself, so erasing first would only flicker.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: PaintList(h); return 0;
        default: return ::DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace

namespace win::detail {
// CListCtrl::Create asks for this class by name, so it must be registered before a list view is
// made.
void RegisterListViewClass() {
    WindowClass c;
    c.name = WC_LISTVIEW;
    c.style = CS_DBLCLKS;
    c.proc = &ListProc;
    c.cursor = LoadCursor(nullptr, IDC_ARROW);
    c.makeObject = [] { return new CListCtrl; };
    RegisterControlClass(std::move(c));
}
}  // namespace win::detail

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {
// Returns the full LRESULT, as image list handles come back through it; the methods narrow it
// where a number is expected.
LRESULT Send(HWND h, UINT m, WPARAM w = 0, LPARAM l = 0) { return ::SendMessage(h, m, w, l); }
template <class T>
LPARAM P(T* p) {
    return reinterpret_cast<LPARAM>(p);
}
}  // namespace

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_LISTVIEW, "", style, rect, parent, id);
}

int CListCtrl::InsertColumn(int column, const LVCOLUMN* info) {
    return static_cast<int>(Send(m_hWnd, LVM_INSERTCOLUMN, static_cast<WPARAM>(column), P(info)));
}
// A width or sub-item of -1 leaves its mask bit off, and the control then chooses: the heading's
// width plus 12 pixels, and the sub-item numbered like the column's position.
int CListCtrl::InsertColumn(int column, const char* heading, int format, int width, int subItem) {
    LVCOLUMN c;
    c.mask = LVCF_TEXT | LVCF_FMT;
    c.pszText = const_cast<char*>(heading ? heading : "");
    c.fmt = format;
    if (width != -1) c.mask |= LVCF_WIDTH, c.cx = width;
    if (subItem != -1) c.mask |= LVCF_SUBITEM, c.iSubItem = subItem;
    return InsertColumn(column, &c);
}
BOOL CListCtrl::DeleteColumn(int column) {
    return static_cast<BOOL>(Send(m_hWnd, LVM_DELETECOLUMN, static_cast<WPARAM>(column)));
}
BOOL CListCtrl::GetColumn(int column, LVCOLUMN* info) const {
    return static_cast<BOOL>(Send(m_hWnd, LVM_GETCOLUMN, static_cast<WPARAM>(column), P(info)));
}
BOOL CListCtrl::SetColumn(int column, const LVCOLUMN* info) {
    return static_cast<BOOL>(Send(m_hWnd, LVM_SETCOLUMN, static_cast<WPARAM>(column), P(info)));
}
int CListCtrl::GetColumnWidth(int column) const {
    return static_cast<int>(Send(m_hWnd, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column)));
}
BOOL CListCtrl::SetColumnWidth(int column, int width) {
    return static_cast<BOOL>(Send(m_hWnd, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), width));
}
int CListCtrl::GetColumnCount() const { return static_cast<int>(Send(m_hWnd, LVM_GETCOLUMNCOUNT)); }

int CListCtrl::GetItemCount() const { return static_cast<int>(Send(m_hWnd, LVM_GETITEMCOUNT)); }
int CListCtrl::InsertItem(const LVITEM* item) { return static_cast<int>(Send(m_hWnd, LVM_INSERTITEM, 0, P(item))); }
int CListCtrl::InsertItem(int index, const char* text) {
    LVITEM it;
    it.mask = LVIF_TEXT;
    it.iItem = index;
    // The structure has no const text pointer, but the insert only reads from it. A null text
    // gives an item with empty text.
    it.pszText = const_cast<char*>(text);
    return InsertItem(&it);
}
int CListCtrl::InsertItem(int index, const char* text, int image) {
    LVITEM it;
    it.mask = LVIF_TEXT | LVIF_IMAGE;
    it.iItem = index;
    it.pszText = const_cast<char*>(text);
    it.iImage = image;
    return InsertItem(&it);
}
BOOL CListCtrl::DeleteItem(int index) { return static_cast<BOOL>(Send(m_hWnd, LVM_DELETEITEM, static_cast<WPARAM>(index))); }
BOOL CListCtrl::DeleteAllItems() { return static_cast<BOOL>(Send(m_hWnd, LVM_DELETEALLITEMS)); }
BOOL CListCtrl::GetItem(LVITEM* item) const { return static_cast<BOOL>(Send(m_hWnd, LVM_GETITEM, 0, P(item))); }
BOOL CListCtrl::SetItem(const LVITEM* item) { return static_cast<BOOL>(Send(m_hWnd, LVM_SETITEM, 0, P(item))); }
std::string CListCtrl::GetItemText(int index, int subItem) const {
    // Longer texts are cut to 1023 bytes.
    char buffer[1024];
    LVITEM it;
    it.iSubItem = subItem;
    it.pszText = buffer;
    it.cchTextMax = sizeof buffer;
    // The message writes nothing for a bad index, and this makes the result empty then.
    buffer[0] = '\0';
    Send(m_hWnd, LVM_GETITEMTEXT, static_cast<WPARAM>(index), P(&it));
    return buffer;
}
BOOL CListCtrl::SetItemText(int index, int subItem, const char* text) {
    LVITEM it;
    it.iSubItem = subItem;
    it.pszText = const_cast<char*>(text);
    return static_cast<BOOL>(Send(m_hWnd, LVM_SETITEMTEXT, static_cast<WPARAM>(index), P(&it)));
}
DWORD_PTR CListCtrl::GetItemData(int index) const {
    LVITEM it;
    it.mask = LVIF_PARAM;
    it.iItem = index;
    // A bad index gives 0, the same as an item whose data was never set.
    return GetItem(&it) ? static_cast<DWORD_PTR>(it.lParam) : 0;
}
BOOL CListCtrl::SetItemData(int index, DWORD_PTR data) {
    LVITEM it;
    it.mask = LVIF_PARAM;
    it.iItem = index;
    it.lParam = static_cast<LPARAM>(data);
    return SetItem(&it);
}

UINT CListCtrl::GetItemState(int index, UINT mask) const {
    return static_cast<UINT>(Send(m_hWnd, LVM_GETITEMSTATE, static_cast<WPARAM>(index), mask));
}
// Index -1 changes all items at once.
BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
    LVITEM it;
    it.state = state;
    it.stateMask = mask;
    return static_cast<BOOL>(Send(m_hWnd, LVM_SETITEMSTATE, static_cast<WPARAM>(index), P(&it)));
}
int CListCtrl::GetNextItem(int start, int flags) const {
    return static_cast<int>(Send(m_hWnd, LVM_GETNEXTITEM, static_cast<WPARAM>(start), flags));
}
UINT CListCtrl::GetSelectedCount() const { return static_cast<UINT>(Send(m_hWnd, LVM_GETSELECTEDCOUNT)); }
int CListCtrl::GetSelectionMark() const { return static_cast<int>(Send(m_hWnd, LVM_GETSELECTIONMARK)); }
int CListCtrl::SetSelectionMark(int index) { return static_cast<int>(Send(m_hWnd, LVM_SETSELECTIONMARK, 0, index)); }

CImageList* CListCtrl::SetImageList(CImageList* list, int kind) {
    // Returns the list that was set before, or what FromHandle gives for a null handle if there
    // was none. A null list takes the images away.
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
        Send(m_hWnd, LVM_SETIMAGELIST, static_cast<WPARAM>(kind), P(list ? list->GetSafeHandle() : nullptr))));
}
CImageList* CListCtrl::GetImageList(int kind) const {
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(Send(m_hWnd, LVM_GETIMAGELIST, static_cast<WPARAM>(kind))));
}
DWORD CListCtrl::SetExtendedStyle(DWORD styles) {
    // The mask of 0 replaces all extended styles, so a caller that wants to add one must pass the
    // present ones too.
    return static_cast<DWORD>(Send(m_hWnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(styles)));
}
DWORD CListCtrl::GetExtendedStyle() const { return static_cast<DWORD>(Send(m_hWnd, LVM_GETEXTENDEDLISTVIEWSTYLE)); }
BOOL CListCtrl::SetBkColor(COLORREF colour) {
    return static_cast<BOOL>(Send(m_hWnd, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(colour)));
}
COLORREF CListCtrl::GetBkColor() const { return static_cast<COLORREF>(Send(m_hWnd, LVM_GETBKCOLOR)); }
BOOL CListCtrl::EnsureVisible(int index, BOOL partialOk) {
    return static_cast<BOOL>(Send(m_hWnd, LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), partialOk));
}
int CListCtrl::GetTopIndex() const { return static_cast<int>(Send(m_hWnd, LVM_GETTOPINDEX)); }
int CListCtrl::GetCountPerPage() const { return static_cast<int>(Send(m_hWnd, LVM_GETCOUNTPERPAGE)); }
BOOL CListCtrl::GetItemRect(int index, RECT* rect, UINT code) const {
    if (!rect) return FALSE;
    // The message expects the wanted part in the field where it will later write the left edge.
    rect->left = static_cast<LONG>(code);
    return static_cast<BOOL>(Send(m_hWnd, LVM_GETITEMRECT, static_cast<WPARAM>(index), P(rect)));
}
int CListCtrl::HitTest(CPoint point, UINT* flags) const {
    LVHITTESTINFO info;
    info.pt = point;
    const int r = HitTest(&info);
    if (flags) *flags = info.flags;
    return r;
}
int CListCtrl::HitTest(LVHITTESTINFO* info) const { return static_cast<int>(Send(m_hWnd, LVM_HITTEST, 0, P(info))); }
int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) {
    return static_cast<int>(Send(m_hWnd, LVM_SUBITEMHITTEST, 0, P(info)));
}
