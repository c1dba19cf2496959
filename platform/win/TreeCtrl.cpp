// The tree control: its window procedure and CTreeCtrl.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "win/CImageList.h"
#include "win/CTreeCtrl.h"
#include "win/ControlKit.h"

using namespace win::detail;

namespace {

// One item. Nodes are owned by TreeData::nodes; parent and children are plain pointers into that
// map and must be unlinked before a node is erased.
struct Node {
    HTREEITEM handle = nullptr;
    std::string text;
    int image = 0, selectedImage = 0;
    LPARAM param = 0;
    UINT state = 0;  // TVIS_EXPANDED, TVIS_BOLD
    // The caller's claim that the item has children, which gives it a button before any are
    // inserted. It counts only while the children list is empty.
    int childrenFlag = 0;
    // A cache filled by ContentWidth, and only for rows that are shown. A change of text or font
    // sets it back to -1.
    int textWidth = -1;  // the text's width in the font it was measured with; -1 not yet
    Node* parent = nullptr;
    std::vector<Node*> children;
};

struct TreeData : ClassData {
    // Owns every node. Each sits behind its own unique_ptr, so the pointers kept in roots,
    // children and selected stay valid while the map grows.
    std::map<std::uintptr_t, std::unique_ptr<Node>> nodes;
    std::vector<Node*> roots;
    // Handles are numbers from a rising counter, not addresses. The handle of a deleted item is
    // therefore simply not found, where an address could lead to freed memory.
    std::uintptr_t next = 0x100;
    Node* selected = nullptr;
    int top = 0;  // rows scrolled off
    int left = 0;  // pixels scrolled off to the left
    const CFont* measuredWith = nullptr;  // the font the nodes' text widths are of
    int indent = 19;
    HIMAGELIST images = nullptr;
    HIMAGELIST stateImages = nullptr;  // kept for the caller; items carry no state images
    COLORREF background = CLR_NONE;    // the system's window colour
    bool focus = false;
};

TreeData& T(HWND h) { return DataOf<TreeData>(h); }

// Turns a caller's handle into a node. A null, unknown or deleted handle gives nullptr, so every
// handle from outside goes through here.
Node* N(HWND h, HTREEITEM item) {
    auto& nodes = T(h).nodes;
    const auto it = nodes.find(reinterpret_cast<std::uintptr_t>(item));
    return it == nodes.end() ? nullptr : it->second.get();
}

// Gives the list itself by reference, so callers can erase from it. The node must not be null.
std::vector<Node*>& Siblings(HWND h, Node* n) { return n->parent ? n->parent->children : T(h).roots; }

bool Expanded(const Node* n) { return (n->state & TVIS_EXPANDED) != 0; }

// The rows shown, in order, with their depth.
std::vector<std::pair<Node*, int>> Rows(HWND h) {
    // The list is built afresh on each call, and a row number is an index into it. An open A with
    // children B and C, followed by D, gives A 0, B 1, C 1, D 0; with A closed only A and D
    // remain. Open nodes inside a closed branch keep their own state for when it opens again.
    std::vector<std::pair<Node*, int>> rows;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(const std::vector<Node*>&, int)> walk = [&](const std::vector<Node*>& list, int depth) {
        for (Node* n : list) {
            rows.emplace_back(n, depth);
            if (Expanded(n)) walk(n->children, depth + 1);
        }
    };
    walk(T(h).roots, 0);
    return rows;
}

int RowHeight(HWND h) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(ControlFont(h));
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    int ih = 0;
    if (CImageList* il = CImageList::FromHandle(T(h).images)) {
        // The first image stands for the whole list, as all images of a list have one size.
        IMAGEINFO info;
        if (il->GetImageInfo(0, &info)) ih = info.rcImage.bottom - info.rcImage.top;
    }
    // The taller of text and image decides. Text 13 high and images 16 high give max(15, 17) = 17.
    return std::max<int>(tm.tmHeight + 2, ih + 1);
}

int VisibleRows(HWND h) {
    CRect c;
    ::GetClientRect(h, &c);
    // Counts whole rows only, so a row cut at the bottom is not included: 100 pixels at 17 a row
    // give 5. The minimum of 1 keeps paging moving in a very low window.
    return std::max(1, c.Height() / RowHeight(h));
}

// The width the rows shown need: indent, image and text of the widest.
int ContentWidth(HWND h) {
    TreeData& d = T(h);
    const auto rows = Rows(h);
    if (rows.empty()) return 0;
    CFont* font = ControlFont(h);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(font);
    // Cached widths hold for one font only. When the control's font is another object, all are
    // dropped, including those of hidden nodes, which may be shown later.
    if (d.measuredWith != font) {
        for (auto& [key, node] : d.nodes) node->textWidth = -1;
        d.measuredWith = font;
    }
    int image = 0;
    if (CImageList* il = CImageList::FromHandle(d.images)) {
        IMAGEINFO info;
        if (il->GetImageInfo(0, &info)) image = info.rcImage.right - info.rcImage.left + 3;
    }
    const bool atRoot = (Get(h).style & TVS_LINESATROOT) != 0;
    int widest = 0;
    for (const auto& [n, depth] : rows) {
        if (n->textWidth < 0) n->textWidth = static_cast<int>(dc.GetTextExtent(n->text).cx);
        // The same layout as Paint uses, so the two must change together. At depth 2 with lines at
        // the root, indent 19, images 16 wide and text 50 wide: 3 * 19 + 19 + 50 + 4 = 130.
        widest = std::max(widest, (depth + (atRoot ? 1 : 0)) * d.indent + image + n->textWidth + 4);
    }
    return widest;
}

// A tree shows its scroll bars as its rows need them, whatever styles it
// was made with, unless TVS_NOSCROLL: down where it has more rows than it
// shows, sideways where a row is wider than the tree (a text cut at the
// edge could not be read).
void UpdateScroll(HWND h) {
    if (Get(h).style & TVS_NOSCROLL) return;
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // A scroll range includes its last value, so 20 rows are 0..19. With a page of 5 the furthest
    // position is 15, the same limit SetTop applies.
    si.nMax = static_cast<int>(Rows(h).size()) - 1;
    si.nPage = static_cast<UINT>(VisibleRows(h));
    si.nPos = T(h).top;
    ::SetScrollInfo(h, SB_VERT, &si, TRUE);
    // Read after the vertical bar is set, since showing or hiding that bar changes the client
    // width.
    CRect c;
    ::GetClientRect(h, &c);
    const int width = ContentWidth(h);
    TreeData& d = T(h);
    // The offset shrinks when the content does: content 300 wide in a client of 200 allows 0..100,
    // and content that fits brings it back to 0.
    d.left = std::clamp(d.left, 0, std::max(0, width - static_cast<int>(c.Width())));
    SCROLLINFO sideways;
    sideways.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    sideways.nMax = std::max(0, width - 1);
    sideways.nPage = static_cast<UINT>(std::max(0, static_cast<int>(c.Width())));
    sideways.nPos = d.left;
    ::SetScrollInfo(h, SB_HORZ, &sideways, TRUE);
}

// Takes any value; unless the tree has TVS_NOSCROLL, UpdateScroll brings it into range before the
// redraw.
void SetLeft(HWND h, int left) {
    T(h).left = left;
    UpdateScroll(h);
    ::InvalidateRect(h, nullptr, TRUE);
}

void SetTop(HWND h, int top) {
    const int rows = static_cast<int>(Rows(h).size());
    // Keeps the last page full: 20 rows with 5 visible allow a top of 0..15. Callers rely on this
    // and pass values such as -1, or the old top after rows have gone.
    top = std::clamp(top, 0, std::max(0, rows - VisibleRows(h)));
    T(h).top = top;
    UpdateScroll(h);
    ::InvalidateRect(h, nullptr, TRUE);
}

// Gives -1 for null and for a node hidden in a collapsed branch, so a result must be tested before
// it is used as an index.
int RowOf(HWND h, Node* n) {
    const auto rows = Rows(h);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].first == n) return static_cast<int>(i);
    return -1;
}

void FillItem(const Node* n, TVITEM& item) {
    item.hItem = n->handle;
    if ((item.mask & TVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
        // Leaves room for the terminator. With cchTextMax 8, "Documents" is copied as "Documen"
        // and a zero byte.
        const std::size_t k = std::min<std::size_t>(n->text.size(), static_cast<std::size_t>(item.cchTextMax - 1));
        std::memcpy(item.pszText, n->text.data(), k);
        item.pszText[k] = '\0';
    }
    if (item.mask & TVIF_IMAGE) item.iImage = n->image;
    if (item.mask & TVIF_SELECTEDIMAGE) item.iSelectedImage = n->selectedImage;
    if (item.mask & TVIF_PARAM) item.lParam = n->param;
    // A mask of 0 asks for all state bits.
    if (item.mask & TVIF_STATE) item.state = n->state & (item.stateMask ? item.stateMask : ~0u);
    // Real children outweigh the caller's flag, which is reported only for an item without any.
    if (item.mask & TVIF_CHILDREN) item.cChildren = n->children.empty() ? n->childrenFlag : 1;
}

void ApplyItem(Node* n, const TVITEM& item) {
    // LPSTR_TEXTCALLBACK is a marker value, not the address of a string, so it must be ruled out
    // before the text is copied. The node then keeps the text it had.
    if ((item.mask & TVIF_TEXT) && item.pszText && item.pszText != LPSTR_TEXTCALLBACK) {
        n->text = item.pszText;
        n->textWidth = -1;
    }
    if (item.mask & TVIF_IMAGE) n->image = item.iImage;
    if (item.mask & TVIF_SELECTEDIMAGE) n->selectedImage = item.iSelectedImage;
    if (item.mask & TVIF_PARAM) n->param = item.lParam;
    // Only bits in stateMask change: state 0110 with mask 0010 and new value 0000 becomes 0100.
    // Setting TVIS_EXPANDED this way opens the item without the notifications of Expand.
    if (item.mask & TVIF_STATE) n->state = (n->state & ~item.stateMask) | (item.state & item.stateMask);
    if (item.mask & TVIF_CHILDREN) n->childrenFlag = item.cChildren;
}

// Sends handle, param and state of the items but not their text. A null item leaves its half of
// the structure without a node's data. The result is the parent's answer, which the callers of the
// "changing" and "expanding" codes treat as a refusal when it is not zero.
LRESULT Notify(HWND h, UINT code, Node* oldItem, Node* newItem, UINT action) {
    NMTREEVIEW nm;
    nm.action = action;
    nm.itemOld.mask = nm.itemNew.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
    if (oldItem) FillItem(oldItem, nm.itemOld);
    if (newItem) FillItem(newItem, nm.itemNew);
    return NotifyParent(h, nm.hdr, code);
}

void EnsureVisible(HWND h, Node* n) {
    // The ancestors are opened first, because a node in a closed branch has no row and could not
    // be scrolled to. They open without notifying the parent, and the node itself is left as it
    // is.
    for (Node* p = n ? n->parent : nullptr; p; p = p->parent) p->state |= TVIS_EXPANDED;
    const int row = RowOf(h, n);
    if (row < 0) return;
    TreeData& d = T(h);
    if (row < d.top) SetTop(h, row);
    // Scrolls no further than needed: with top 0 and 5 rows visible, row 7 gives a top of 7 - 5 +
    // 1 = 3, which makes it the last whole row.
    if (row >= d.top + VisibleRows(h)) SetTop(h, row - VisibleRows(h) + 1);
    UpdateScroll(h);
    ::InvalidateRect(h, nullptr, TRUE);
}

// Changes the selection, for the program as well as the user, and notifies in both cases. Null
// clears it. False means that the parent refused or that the window went away while being asked.
bool Select(HWND h, Node* n, UINT action) {
    TreeData& d = T(h);
    // Choosing the selected item again succeeds at once, with no notification and no scrolling.
    if (n == d.selected) return true;
    if (Notify(h, TVN_SELCHANGING, d.selected, n, action)) return false;  // the parent refused
    if (!Find(h)) return false;
    Node* old = d.selected;
    // Set before TVN_SELCHANGED is sent, so a parent that asks for the selection in its handler
    // gets the new item.
    d.selected = n;
    if (n) EnsureVisible(h, n);
    ::InvalidateRect(h, nullptr, TRUE);
    Notify(h, TVN_SELCHANGED, old, n, action);
    return true;
}

bool Expand(HWND h, Node* n, UINT code, bool user) {
    if (!n) return false;
    // Any code other than expand or toggle collapses.
    const bool open = code == TVE_EXPAND || (code == TVE_TOGGLE && !Expanded(n));
    // Nothing to change counts as success, and the parent is not asked.
    if (open == Expanded(n)) return true;
    const UINT action = open ? TVE_EXPAND : TVE_COLLAPSE;
    // Only a mouse or keyboard action lets the parent refuse; TVM_EXPAND passes false for user and
    // opens or closes silently.
    if (user && Notify(h, TVN_ITEMEXPANDING, nullptr, n, action)) return false;
    if (open)
        n->state |= TVIS_EXPANDED;
    else
        n->state &= ~TVIS_EXPANDED;
    // A selection inside a collapsed branch moves up to it.
    TreeData& d = T(h);
    // Climbs from the selection's parent, so a selection on the collapsed item itself stays put.
    // Otherwise the item would be selected but have no row.
    if (!open)
        for (Node* p = d.selected ? d.selected->parent : nullptr; p; p = p->parent)
            if (p == n) {
                Select(h, n, TVC_UNKNOWN);
                break;
            }
    // Fits the old top to the new number of rows. With 5 visible and top 15 of 20, a collapse that
    // hides 8 leaves 12 rows and a top of 7.
    SetTop(h, d.top);
    if (user) Notify(h, TVN_ITEMEXPANDED, nullptr, n, action);
    return true;
}

// Deletes a whole branch, children before their parent, so every node's parent still exists when
// the node is taken out of its list. It does not touch the scroll position; the message handler
// does that once at the end.
void Delete(HWND h, Node* n) {
    TreeData& d = T(h);
    // A copy, because each child removes itself from n->children while the loop runs.
    const std::vector<Node*> kids = n->children;
    for (Node* k : kids) Delete(h, k);
    // Sent while the node is still complete, so the parent can use its param to free what it keeps
    // for the item.
    Notify(h, TVN_DELETEITEM, n, nullptr, 0);
    // The selection is dropped without choosing a neighbour or sending a selection notification.
    if (d.selected == n) d.selected = nullptr;
    auto& sibs = Siblings(h, n);
    sibs.erase(std::remove(sibs.begin(), sibs.end(), n), sibs.end());
    // Destroys the node, so it comes after the last use of n in its sibling list.
    d.nodes.erase(reinterpret_cast<std::uintptr_t>(n->handle));
}

struct Hit {
    Node* node = nullptr;
    UINT flags = TVHT_NOWHERE;
};

Hit HitAt(HWND h, CPoint p) {
    TreeData& d = T(h);
    // From here on x is measured in the content, as the indents are, not in the window.
    p.x += d.left;
    const auto rows = Rows(h);
    const int rh = RowHeight(h);
    // With rows 17 high and a top of 3, y 40 is the third row down and so row 5. A negative y is
    // tested apart, since division rounds towards zero and -5 / 17 would count as the first row.
    const int row = d.top + (p.y >= 0 ? p.y / rh : -1);
    Hit hit;
    if (p.y < 0 || row < 0 || row >= static_cast<int>(rows.size())) return hit;
    const auto [n, depth] = rows[static_cast<std::size_t>(row)];
    const int level = depth + ((Get(h).style & TVS_LINESATROOT) ? 1 : 0);
    // At depth 1 with lines at the root and an indent of 19, the level is 2: the button's column
    // is 19..37 and the item starts at 38. At level 0 the text starts at 0 and there is no room
    // for a button.
    const int buttonLeft = (level - 1) * d.indent, textLeft = level * d.indent;
    hit.node = n;
    // The button's whole column responds, not just the box drawn in it. From textLeft on,
    // everything counts as the label, including the image and the empty space to the right of the
    // text.
    if (p.x < textLeft)
        hit.flags = (p.x >= buttonLeft && (!n->children.empty() || n->childrenFlag)) ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT;
    else
        hit.flags = TVHT_ONITEMLABEL;
    return hit;
}

void Paint(HWND h) {
    PaintWith(h, [h](CDC& dc, const CRect& client) {
        TreeData& d = T(h);
        dc.FillSolidRect(&client, d.background == CLR_NONE ? GetSysColor(COLOR_WINDOW) : d.background);
        const auto rows = Rows(h);
        const int rh = RowHeight(h);
        const DWORD style = Get(h).style;
        CImageList* images = CImageList::FromHandle(d.images);
        dc.SetBkMode(TRANSPARENT);
        // Starts at the first row scrolled to and stops at the bottom edge. The last row may be
        // cut, so one more row can be drawn than VisibleRows counts.
        for (int i = d.top, y = 0; i < static_cast<int>(rows.size()) && y < client.bottom; ++i, y += rh) {
            const auto [n, depth] = rows[static_cast<std::size_t>(i)];
            const int level = depth + ((style & TVS_LINESATROOT) ? 1 : 0);
            int x = level * d.indent - d.left;
            const bool kids = !n->children.empty() || n->childrenFlag;
            if ((style & TVS_HASLINES) && level > 0) {
                CPen dots(PS_DOT, 0, GetSysColor(COLOR_GRAYTEXT));
                CPen* old = dc.SelectObject(&dots);
                dc.MoveTo(x - d.indent / 2, y + rh / 2);
                dc.LineTo(x - 2, y + rh / 2);
                // The old pen goes back before dots is destroyed at the end of the block, as a pen
                // must not be deleted while selected.
                dc.SelectObject(old);
            }
            if ((style & TVS_HASBUTTONS) && kids && level > 0) {
                // The box is 9 pixels square and centred half an indent left of the item. The
                // horizontal bar is drawn for both states; the upright that turns minus into plus
                // only when the item is closed.
                const int cx = x - d.indent / 2, cy = y + rh / 2;
                CRect box(cx - 4, cy - 4, cx + 5, cy + 5);
                CBrush frame(GetSysColor(COLOR_GRAYTEXT));
                dc.FillSolidRect(&box, GetSysColor(COLOR_WINDOW));
                dc.FrameRect(&box, &frame);
                dc.FillSolidRect(cx - 2, cy, 5, 1, GetSysColor(COLOR_WINDOWTEXT));
                if (!Expanded(n)) dc.FillSolidRect(cx, cy - 2, 1, 5, GetSysColor(COLOR_WINDOWTEXT));
            }
            const bool selected = n == d.selected;
            if (images) {
                IMAGEINFO info;
                const int image = selected ? n->selectedImage : n->image;
                // An index the list does not have draws no image and takes no room, so the text
                // moves left to where the image would be.
                if (images->GetImageInfo(image, &info)) {
                    const int iw = info.rcImage.right - info.rcImage.left, ih = info.rcImage.bottom - info.rcImage.top;
                    images->Draw(&dc, image, CPoint(x, y + (rh - ih) / 2), ILD_TRANSPARENT);
                    x += iw + 3;
                }
            }
            const CSize ext = dc.GetTextExtent(n->text);
            // The 4 extra pixels are 2 on either side of the text, the same 4 that ContentWidth
            // counts.
            CRect label(x, y, x + ext.cx + 4, y + rh);
            // Without the focus the selection is drawn in a quieter colour, and only if the style
            // asks for it; otherwise the row looks like the others.
            if (selected && (d.focus || (style & TVS_SHOWSELALWAYS))) {
                dc.FillSolidRect(&label, GetSysColor(d.focus ? COLOR_HIGHLIGHT : COLOR_3DFACE));
                dc.SetTextColor(GetSysColor(d.focus ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
            } else {
                dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
            }
            CRect t = label;
            t.left += 2;
            // DT_NOPREFIX shows an ampersand in an item's text as it is, not as an underline.
            dc.DrawText(n->text, &t, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            if (selected && d.focus) dc.DrawFocusRect(&label);
        }
    });
}

LRESULT TreeProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    TreeData& d = T(h);
    const auto item = [&](LPARAM l) { return N(h, reinterpret_cast<HTREEITEM>(l)); };
    switch (message) {
        case TVM_INSERTITEM: {
            const auto* ins = reinterpret_cast<const TVINSERTSTRUCT*>(lParam);
            if (!ins) return 0;
            Node* parent = ins->hParent && ins->hParent != TVI_ROOT ? N(h, ins->hParent) : nullptr;
            // A parent handle that is not found fails the insertion; the item is not put at the
            // root instead.
            if (ins->hParent && ins->hParent != TVI_ROOT && !parent) return 0;
            auto n = std::make_unique<Node>();
            n->handle = reinterpret_cast<HTREEITEM>(d.next++);
            n->parent = parent;
            ApplyItem(n.get(), ins->item);
            auto& list = parent ? parent->children : d.roots;
            auto at = list.end();
            if (ins->hInsertAfter == TVI_FIRST) {
                at = list.begin();
            } else if (ins->hInsertAfter == TVI_SORT) {
                // Finds the place by binary search, ignoring case, and so expects siblings already
                // in that order. An item equal to others goes after them.
                at = std::upper_bound(list.begin(), list.end(), n->text,
                                      [](const std::string& t, const Node* o) { return Lower(t) < Lower(o->text); });
            } else if (ins->hInsertAfter != TVI_LAST) {
                // An item to insert after that is unknown, or that belongs to another parent, is
                // not in this list, and the new one goes last.
                Node* after = N(h, ins->hInsertAfter);
                auto it = std::find(list.begin(), list.end(), after);
                at = it == list.end() ? list.end() : it + 1;
            }
            // Kept because n is empty once the map has taken ownership.
            Node* raw = n.get();
            list.insert(at, raw);
            d.nodes[reinterpret_cast<std::uintptr_t>(raw->handle)] = std::move(n);
            UpdateScroll(h);
            ::InvalidateRect(h, nullptr, TRUE);
            return reinterpret_cast<LRESULT>(raw->handle);
        }
        case TVM_DELETEITEM: {
            if (reinterpret_cast<HTREEITEM>(lParam) == TVI_ROOT || !lParam) {
                // A copy, since Delete removes each root from d.roots.
                const std::vector<Node*> roots = d.roots;
                for (Node* r : roots) Delete(h, r);
            } else {
                Node* n = item(lParam);
                if (!n) return FALSE;
                Delete(h, n);
            }
            // Done once for the whole deletion: it fits the top to the rows left, updates the bars
            // and redraws.
            SetTop(h, d.top);
            return TRUE;
        }
        // The mask keeps the action bits and drops the flags that can accompany them.
        case TVM_EXPAND: return Expand(h, item(lParam), static_cast<UINT>(wParam) & 0x3, false) ? TRUE : FALSE;
        case TVM_GETNEXTITEM: {
            Node* n = item(lParam);
            Node* out = nullptr;
            switch (wParam) {
                case TVGN_ROOT: out = d.roots.empty() ? nullptr : d.roots.front(); break;
                case TVGN_CARET: out = d.selected; break;
                case TVGN_PARENT: out = n ? n->parent : nullptr; break;
                case TVGN_CHILD: {
                    // Without an item this gives the first root, so a walk over the tree can begin
                    // from null.
                    const auto& kids = n ? n->children : d.roots;
                    out = kids.empty() ? nullptr : kids.front();
                    break;
                }
                case TVGN_NEXT:
                case TVGN_PREVIOUS: {
                    if (!n) break;
                    auto& sibs = Siblings(h, n);
                    auto it = std::find(sibs.begin(), sibs.end(), n);
                    if (wParam == TVGN_NEXT && it + 1 < sibs.end()) out = *(it + 1);
                    if (wParam == TVGN_PREVIOUS && it != sibs.begin()) out = *(it - 1);
                    break;
                }
                case TVGN_FIRSTVISIBLE: {
                    const auto rows = Rows(h);
                    out = d.top < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(d.top)].first : nullptr;
                    break;
                }
                case TVGN_NEXTVISIBLE:
                case TVGN_PREVIOUSVISIBLE: {
                    const auto rows = Rows(h);
                    const int r = RowOf(h, n);
                    const int to = r + (wParam == TVGN_NEXTVISIBLE ? 1 : -1);
                    // The test of r matters: a hidden or unknown item has row -1, and the next row
                    // would wrongly be row 0.
                    if (r >= 0 && to >= 0 && to < static_cast<int>(rows.size())) out = rows[static_cast<std::size_t>(to)].first;
                    break;
                }
                default: break;
            }
            return reinterpret_cast<LRESULT>(out ? out->handle : nullptr);
        }
        case TVM_SELECTITEM:
            if (wParam == TVGN_FIRSTVISIBLE) {
                // An item without a row gives -1, which SetTop turns into 0.
                SetTop(h, RowOf(h, item(lParam)));
                return TRUE;
            }
            return Select(h, item(lParam), TVC_UNKNOWN) ? TRUE : FALSE;
        case TVM_GETITEM: {
            auto* it = reinterpret_cast<TVITEM*>(lParam);
            Node* n = it ? N(h, it->hItem) : nullptr;
            if (!n) return FALSE;
            FillItem(n, *it);
            return TRUE;
        }
        case TVM_SETITEM: {
            const auto* it = reinterpret_cast<const TVITEM*>(lParam);
            Node* n = it ? N(h, it->hItem) : nullptr;
            if (!n) return FALSE;
            ApplyItem(n, *it);
            if (it->mask & TVIF_TEXT) UpdateScroll(h);
            ::InvalidateRect(h, nullptr, TRUE);
            return TRUE;
        }
        case TVM_GETITEMSTATE: {
            Node* n = N(h, reinterpret_cast<HTREEITEM>(wParam));
            if (!n) return 0;
            // The selection is kept once, in d.selected, and the bit is added here for the answer.
            return (n->state | (n == d.selected ? TVIS_SELECTED : 0)) & static_cast<UINT>(lParam);
        }
        // Counts all items, including those inside collapsed branches.
        case TVM_GETCOUNT: return static_cast<LRESULT>(d.nodes.size());
        case TVM_GETINDENT: return d.indent;
        case TVM_SETINDENT:
            d.indent = std::max(4, static_cast<int>(wParam));
            ::InvalidateRect(h, nullptr, TRUE);
            return 0;
        case TVM_SETIMAGELIST: {
            HIMAGELIST& slot = wParam == TVSIL_STATE ? d.stateImages : d.images;
            const HIMAGELIST old = slot;
            slot = reinterpret_cast<HIMAGELIST>(lParam);
            ::InvalidateRect(h, nullptr, TRUE);
            return reinterpret_cast<LRESULT>(old);
        }
        case TVM_GETIMAGELIST: return reinterpret_cast<LRESULT>(wParam == TVSIL_STATE ? d.stateImages : d.images);
        case TVM_SETBKCOLOR: {
            const COLORREF old = d.background;
            d.background = static_cast<COLORREF>(lParam);
            ::InvalidateRect(h, nullptr, TRUE);
            // Widened with its sign, so that CLR_NONE, all bits set, comes back as -1 even where
            // LRESULT is 64 bits wide.
            return static_cast<LRESULT>(static_cast<std::int32_t>(old));
        }
        case TVM_GETBKCOLOR: return static_cast<LRESULT>(static_cast<std::int32_t>(d.background));
        case TVM_ENSUREVISIBLE: EnsureVisible(h, item(lParam)); return TRUE;
        case TVM_GETITEMRECT: {
            auto* r = reinterpret_cast<RECT*>(lParam);
            if (!r) return FALSE;
            HTREEITEM which;
            // The handle must be taken out before the rectangle is written, as both use the same
            // memory.
            std::memcpy(&which, r, sizeof which);
            Node* n = N(h, which);
            const int row = RowOf(h, n) - d.top;
            // Fails for an unknown item, one in a collapsed branch and one above the first row. A
            // row below the bottom edge still gets its rectangle: row 7 with a top of 3 and height
            // 17 runs from 68 to 85.
            if (!n || row < 0) return FALSE;
            CRect c;
            ::GetClientRect(h, &c);
            const int rh = RowHeight(h);
            *r = RECT{c.left, row * rh, c.right, (row + 1) * rh};
            return TRUE;
        }
        case TVM_HITTEST: {
            auto* info = reinterpret_cast<TVHITTESTINFO*>(lParam);
            if (!info) return 0;
            const Hit hit = HitAt(h, info->pt);
            info->flags = hit.flags;
            info->hItem = hit.node ? hit.node->handle : nullptr;
            return reinterpret_cast<LRESULT>(info->hItem);
        }
        case TVM_SORTCHILDREN: {
            Node* n = item(lParam);
            auto& list = n ? n->children : d.roots;
            // Sorts one level only, ignoring case; items with equal text keep their order. Only
            // pointers move, so handles and the selection are unaffected.
            std::stable_sort(list.begin(), list.end(), [](const Node* a, const Node* b) { return Lower(a->text) < Lower(b->text); });
            ::InvalidateRect(h, nullptr, TRUE);
            return TRUE;
        }
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            ::SetFocus(h);
            // The change of focus notifies the parent, which may destroy the tree; d and the nodes
            // are used only if it is still there.
            if (!Find(h)) return 0;
            const Hit hit = HitAt(h, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
            if (!hit.node) return 0;
            // A click on the button opens or closes the branch without selecting the item.
            if (hit.flags == TVHT_ONITEMBUTTON) {
                Expand(h, hit.node, TVE_TOGGLE, true);
                return 0;
            }
            Select(h, hit.node, TVC_BYMOUSE);
            if (message == WM_LBUTTONDBLCLK && Find(h)) {
                NMHDR nm;
                if (!NotifyParent(h, nm, NM_DBLCLK) && Find(h)) Expand(h, hit.node, TVE_TOGGLE, true);
            }
            return 0;
        }
        case WM_LBUTTONUP: {
            NMHDR nm;
            NotifyParent(h, nm, NM_CLICK);
            return 0;
        }
        case WM_RBUTTONUP: {
            // Unless the parent handles the click itself (a non-zero answer),
            // the context menu follows at the screen point.
            NMHDR nm;
            // The window is tested again before the menu message, since the parent may have
            // destroyed it while answering.
            if (NotifyParent(h, nm, NM_RCLICK) || !Find(h)) return 0;
            CPoint p(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            ::ClientToScreen(h, &p);
            ::SendMessage(h, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h), MAKELPARAM(WORD(p.x), WORD(p.y)));
            return 0;
        }
        case WM_KEYDOWN: {
            const auto rows = Rows(h);
            if (rows.empty()) return 0;
            // With nothing selected the keys work from the first row.
            const int r = std::max(0, RowOf(h, d.selected));
            Node* cur = d.selected ? d.selected : rows.front().first;
            switch (wParam) {
                case VK_UP: Select(h, rows[static_cast<std::size_t>(std::max(0, r - 1))].first, TVC_BYKEYBOARD); break;
                case VK_DOWN:
                    // Without a selection the step is 0, so the first press of Down selects row 0
                    // and does not skip it. On the last row it stays there.
                    Select(h, rows[static_cast<std::size_t>(std::min<int>(static_cast<int>(rows.size()) - 1, r + (d.selected ? 1 : 0)))].first,
                           TVC_BYKEYBOARD);
                    break;
                case VK_HOME: Select(h, rows.front().first, TVC_BYKEYBOARD); break;
                case VK_END: Select(h, rows.back().first, TVC_BYKEYBOARD); break;
                case VK_LEFT:
                    // Left closes an open branch first and only then climbs to the parent; Right
                    // likewise opens first and then enters the first child.
                    if (Expanded(cur) && !cur->children.empty())
                        Expand(h, cur, TVE_COLLAPSE, true);
                    else if (cur->parent)
                        Select(h, cur->parent, TVC_BYKEYBOARD);
                    break;
                case VK_RIGHT:
                    if (!Expanded(cur) && !cur->children.empty())
                        Expand(h, cur, TVE_EXPAND, true);
                    else if (!cur->children.empty())
                        Select(h, cur->children.front(), TVC_BYKEYBOARD);
                    break;
                case VK_ADD: Expand(h, cur, TVE_EXPAND, true); break;
                case VK_SUBTRACT: Expand(h, cur, TVE_COLLAPSE, true); break;
                case VK_RETURN: {
                    NMHDR nm;
                    NotifyParent(h, nm, NM_RETURN);
                    break;
                }
                default: break;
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
                // The thumb's position comes in 16 bits of wParam.
                case SB_THUMBPOSITION: top = static_cast<short>(HIWORD(wParam)); break;
                default: return 0;
            }
            SetTop(h, top);
            return 0;
        }
        case WM_HSCROLL: {
            CRect c;
            ::GetClientRect(h, &c);
            int left = d.left;
            switch (LOWORD(wParam)) {
                case SB_LINELEFT: left -= 16; break;
                case SB_LINERIGHT: left += 16; break;
                case SB_PAGELEFT: left -= c.Width(); break;
                case SB_PAGERIGHT: left += c.Width(); break;
                case SB_THUMBTRACK:
                case SB_THUMBPOSITION: left = static_cast<short>(HIWORD(wParam)); break;
                default: return 0;
            }
            SetLeft(h, left);
            return 0;
        }
        // A full notch of 120 moves 3 rows, or 48 pixels sideways; turning the wheel up is
        // positive and lowers the offset. Multiplying before dividing keeps small steps: a delta
        // of 40 still gives 3 * 40 / 120 = 1 row.
        case WM_MOUSEWHEEL:
            // Shift and the wheel go sideways, as in the other scrolled windows.
            if (LOWORD(wParam) & MK_SHIFT)
                SetLeft(h, d.left - 48 * static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA);
            else
                SetTop(h, d.top - 3 * static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: {
            d.focus = message == WM_SETFOCUS;
            ::InvalidateRect(h, nullptr, TRUE);
            NMHDR nm;
            NotifyParent(h, nm, d.focus ? NM_SETFOCUS : NM_KILLFOCUS);
            return 0;
        }
        // A new size changes both the number of whole rows and the room sideways, so both bars are
        // worked out again.
        case WM_SIZE: UpdateScroll(h); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: Paint(h); return 0;
        default: return ::DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace

namespace win::detail {
void RegisterTreeClass() {
    WindowClass c;
    c.name = WC_TREEVIEW;
    // Without this style Windows sends a second plain press in place of WM_LBUTTONDBLCLK, and a
    // double click would not open an item.
    c.style = CS_DBLCLKS;
    c.proc = &TreeProc;
    c.cursor = LoadCursor(nullptr, IDC_ARROW);
    c.makeObject = [] { return new CTreeCtrl; };
    RegisterControlClass(std::move(c));
}
}  // namespace win::detail

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {
LRESULT Send(HWND h, UINT m, WPARAM w = 0, LPARAM l = 0) { return ::SendMessage(h, m, w, l); }
LPARAM Item(HTREEITEM i) { return reinterpret_cast<LPARAM>(i); }
}  // namespace

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_TREEVIEW, "", style, rect, parent, id);
}
HTREEITEM CTreeCtrl::InsertItem(TVINSERTSTRUCT* insert) {
    return reinterpret_cast<HTREEITEM>(Send(m_hWnd, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(insert)));
}
HTREEITEM CTreeCtrl::InsertItem(const char* text, HTREEITEM parent, HTREEITEM after) {
    TVINSERTSTRUCT ins;
    ins.hParent = parent;
    ins.hInsertAfter = after;
    ins.item.mask = TVIF_TEXT;
    // The cast is only for the structure's type; inserting reads the text and copies it into the
    // node, so the caller's string may go afterwards.
    ins.item.pszText = const_cast<char*>(text);
    return InsertItem(&ins);
}
HTREEITEM CTreeCtrl::InsertItem(const char* text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after) {
    TVINSERTSTRUCT ins;
    ins.hParent = parent;
    ins.hInsertAfter = after;
    ins.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    ins.item.pszText = const_cast<char*>(text);
    ins.item.iImage = image;
    ins.item.iSelectedImage = selectedImage;
    return InsertItem(&ins);
}
BOOL CTreeCtrl::DeleteItem(HTREEITEM item) { return static_cast<BOOL>(Send(m_hWnd, TVM_DELETEITEM, 0, Item(item))); }
BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) { return static_cast<BOOL>(Send(m_hWnd, TVM_EXPAND, code, Item(item))); }
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
    return reinterpret_cast<HTREEITEM>(Send(m_hWnd, TVM_GETNEXTITEM, code, Item(item)));
}
// Null clears the selection.
BOOL CTreeCtrl::SelectItem(HTREEITEM item) { return static_cast<BOOL>(Send(m_hWnd, TVM_SELECTITEM, TVGN_CARET, Item(item))); }
BOOL CTreeCtrl::GetItem(TVITEM* item) const {
    return static_cast<BOOL>(Send(m_hWnd, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(item)));
}
BOOL CTreeCtrl::SetItem(TVITEM* item) { return static_cast<BOOL>(Send(m_hWnd, TVM_SETITEM, 0, reinterpret_cast<LPARAM>(item))); }
// Gives at most 1023 characters, the buffer less its terminator; longer text is cut. An unknown
// item gives an empty string, just as an item without text does.
std::string CTreeCtrl::GetItemText(HTREEITEM item) const {
    char buffer[1024];
    TVITEM it;
    it.mask = TVIF_TEXT;
    it.hItem = item;
    it.pszText = buffer;
    it.cchTextMax = sizeof buffer;
    return GetItem(&it) ? std::string(buffer) : std::string();
}
BOOL CTreeCtrl::SetItemText(HTREEITEM item, const char* text) {
    TVITEM it;
    it.mask = TVIF_TEXT;
    it.hItem = item;
    it.pszText = const_cast<char*>(text);
    return SetItem(&it);
}
DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    TVITEM it;
    it.mask = TVIF_PARAM;
    it.hItem = item;
    // A result of 0 can mean either no such item or an item whose data is 0.
    return GetItem(&it) ? static_cast<DWORD_PTR>(it.lParam) : 0;
}
BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    TVITEM it;
    it.mask = TVIF_PARAM;
    it.hItem = item;
    it.lParam = static_cast<LPARAM>(data);
    return SetItem(&it);
}
BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
    TVITEM it;
    it.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    it.hItem = item;
    // On failure both of the caller's variables keep their values.
    if (!GetItem(&it)) return FALSE;
    image = it.iImage;
    selectedImage = it.iSelectedImage;
    return TRUE;
}
BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
    TVITEM it;
    it.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    it.hItem = item;
    it.iImage = image;
    it.iSelectedImage = selectedImage;
    return SetItem(&it);
}
UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
    return static_cast<UINT>(Send(m_hWnd, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), mask));
}
UINT CTreeCtrl::GetCount() const { return static_cast<UINT>(Send(m_hWnd, TVM_GETCOUNT)); }
BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) { return static_cast<BOOL>(Send(m_hWnd, TVM_ENSUREVISIBLE, 0, Item(item))); }
BOOL CTreeCtrl::GetItemRect(HTREEITEM item, RECT* rect, BOOL textOnly) const {
    if (!rect) return FALSE;
    // The message takes the item in the rectangle's first bytes, as Windows' does.
    std::memcpy(static_cast<void*>(rect), &item, sizeof item);
    return static_cast<BOOL>(Send(m_hWnd, TVM_GETITEMRECT, static_cast<WPARAM>(textOnly), reinterpret_cast<LPARAM>(rect)));
}
HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
    TVHITTESTINFO info;
    info.pt = point;
    const auto r = reinterpret_cast<HTREEITEM>(Send(m_hWnd, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    if (flags) *flags = info.flags;
    return r;
}
// Sorts the direct children of the item, or the roots when it is null.
BOOL CTreeCtrl::SortChildren(HTREEITEM item) { return static_cast<BOOL>(Send(m_hWnd, TVM_SORTCHILDREN, 0, Item(item))); }
CImageList* CTreeCtrl::SetImageList(CImageList* list, int kind) {
    // Returns the list used before. A null list takes the images away.
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(Send(
        m_hWnd, TVM_SETIMAGELIST, static_cast<WPARAM>(kind), reinterpret_cast<LPARAM>(list ? list->GetSafeHandle() : nullptr))));
}
COLORREF CTreeCtrl::SetBkColor(COLORREF colour) {
    // Returns the previous colour; the cast back to 32 bits undoes the widening, so -1 is CLR_NONE
    // again.
    return static_cast<COLORREF>(Send(m_hWnd, TVM_SETBKCOLOR, 0, static_cast<LPARAM>(colour)));
}
COLORREF CTreeCtrl::GetBkColor() const { return static_cast<COLORREF>(Send(m_hWnd, TVM_GETBKCOLOR)); }
CImageList* CTreeCtrl::GetImageList(UINT kind) const {
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(Send(m_hWnd, TVM_GETIMAGELIST, kind)));
}
