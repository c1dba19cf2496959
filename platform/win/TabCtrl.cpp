// The tab control: its window procedure and CTabCtrl.
#include <algorithm>
#include <cstring>

#include "win/CImageList.h"
#include "win/CTabCtrl.h"
#include "win/ControlKit.h"

using namespace win::detail;

namespace {

// Shows a single row of tabs above a raised body and lets the user choose one by mouse or arrow
// keys. TabProc edits the list in TabData and asks for a repaint; Paint, hit tests and rectangle
// queries all take their geometry from TabRects, which measures afresh, so they agree with one
// another. A choice by the user goes through UserSelect, where the parent may refuse it, while
// TCM_SETCURSEL changes the selection without notifying. The control does not switch pages itself:
// that is left to the parent on TCN_SELCHANGE. CTabCtrl wraps the messages.
constexpr int kPadding = 6;  // each side of a tab's text
// The gap to the left of the first tab and above the row, and part of the margin in
// TCM_ADJUSTRECT.
constexpr int kBorder = 2;

struct Tab {
    std::string text;
    // -1 means no image; such a tab reserves no room for one.
    int image = -1;
    LPARAM param = 0;
};

struct TabData : ClassData {
    std::vector<Tab> tabs;
    // Index of the selected tab, or -1 for none. Insertions and deletions move it along, so it
    // keeps naming the same tab.
    int cur = -1;
    int focusItem = -1;
    // Borrowed from the program: replacing it hands the old handle back and deletes nothing.
    HIMAGELIST images = nullptr;
    bool focus = false;
};

TabData& T(HWND h) { return DataOf<TabData>(h); }

// A memory DC with the control's font selected, so text can be measured outside painting, for
// instance in a hit test.
struct Metrics {
    CDC dc;
    int height = 0;
    explicit Metrics(HWND h) {
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(ControlFont(h));
        TEXTMETRIC tm;
        dc.GetTextMetrics(&tm);
        // Six more than the font's height, shared above and below the text: a font of 13 gives
        // tabs of 19.
        height = tm.tmHeight + 6;
    }
};

// Lays the tabs side by side from the left, without wrapping or scrolling. Text 30 wide gives 30 +
// 2 * 6 = 42, so the first tab runs from 2 to 44; an image 16 wide adds 19 and moves its end to
// 63.
std::vector<CRect> TabRects(HWND h) {
    TabData& d = T(h);
    Metrics m(h);
    std::vector<CRect> out;
    int x = kBorder;
    CImageList* images = CImageList::FromHandle(d.images);
    for (const Tab& t : d.tabs) {
        // DrawText in Paint takes an ampersand as the mark of an underlined letter, so the width
        // is measured on the text from WithoutPrefix.
        int w = m.dc.GetTextExtent(WithoutPrefix(t.text)).cx + 2 * kPadding;
        if (images && t.image >= 0) {
            IMAGEINFO info;
            // An image index the list does not know adds no width, and Paint skips it by the same
            // test.
            if (images->GetImageInfo(t.image, &info)) w += info.rcImage.right - info.rcImage.left + 3;
        }
        out.emplace_back(x, kBorder, x + w, kBorder + m.height);
        x += w;
    }
    return out;
}

int HeaderHeight(HWND h) { return Metrics(h).height + kBorder; }

// PtInRect leaves out the right and bottom edges, so a point where two tabs meet belongs to the
// right one. -1 means no tab was hit.
int HitTab(HWND h, CPoint p) {
    const std::vector<CRect> rects = TabRects(h);
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (rects[i].PtInRect(p)) return static_cast<int>(i);
    return -1;
}

void UserSelect(HWND h, int index) {
    TabData& d = T(h);
    // Choosing the selected tab again is no change, so the parent gets neither notification.
    if (index < 0 || index >= static_cast<int>(d.tabs.size()) || index == d.cur) return;
    NMHDR nm;
    if (NotifyParent(h, nm, TCN_SELCHANGING)) return;  // the parent keeps the page
    // The handler may have destroyed the control, and d with it.
    if (!Find(h)) return;
    // Set before TCN_SELCHANGE goes out, because the parent usually asks for the current tab there
    // to show its page.
    d.cur = d.focusItem = index;
    ::InvalidateRect(h, nullptr, TRUE);
    NMHDR done;
    NotifyParent(h, done, TCN_SELCHANGE);
}

void Paint(HWND h) {
    PaintWith(h, [h](CDC& dc, const CRect& client) {
        TabData& d = T(h);
        dc.FillSolidRect(&client, GetSysColor(COLOR_3DFACE));
        CRect body = client;
        // The body starts where the tabs end, and is drawn first so that the selected tab can
        // cover part of its edge.
        body.top = HeaderHeight(h);
        dc.DrawEdge(&body, EDGE_RAISED, BF_RECT | BF_SOFT);
        const std::vector<CRect> rects = TabRects(h);
        dc.SetBkMode(TRANSPARENT);
        CImageList* images = CImageList::FromHandle(d.images);
        for (std::size_t i = 0; i < rects.size(); ++i) {
            CRect r = rects[i];
            const bool selected = static_cast<int>(i) == d.cur;
            if (selected) {
                // The selected tab grows by 2 to the left, top and right and by 1 at the bottom,
                // so it stands out before its neighbours.
                r.InflateRect(2, 2, 2, 1);
                // Wipes out the body's upper edge beneath the selected tab so the two look joined.
                // With a tab height of 19 the body starts at 21, the grown tab ends at 22, and the
                // gap covers rows 21 and 22.
                CRect gap(r.left + 1, r.bottom - 1, r.right - 1, r.bottom + 1);
                dc.FillSolidRect(&gap, GetSysColor(COLOR_3DFACE));
            }
            // No bottom edge, since the tab stands on the body.
            dc.DrawEdge(&r, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT | BF_SOFT);
            CRect t = r;
            t.DeflateRect(kPadding, 0);
            const Tab& tab = d.tabs[i];
            if (images && tab.image >= 0) {
                IMAGEINFO info;
                if (images->GetImageInfo(tab.image, &info)) {
                    const int iw = info.rcImage.right - info.rcImage.left, ih = info.rcImage.bottom - info.rcImage.top;
                    images->Draw(&dc, tab.image, CPoint(t.left, t.top + (t.Height() - ih) / 2), ILD_TRANSPARENT);
                    // The same 3 pixels of spacing that TabRects added, so the text is centred in
                    // the room measured for it.
                    t.left += iw + 3;
                }
            }
            dc.SetTextColor(GetSysColor(::IsWindowEnabled(h) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
            dc.DrawText(tab.text, &t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            if (selected && d.focus) {
                // Taken from the ungrown rectangle, so the focus frame stays well inside the tab.
                CRect f = rects[i];
                f.DeflateRect(3, 3);
                dc.DrawFocusRect(&f);
            }
        }
    });
}

LRESULT TabProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    TabData& d = T(h);
    // Taken before the message is handled, so within a case it is the number of tabs before an
    // insertion or deletion.
    const int count = static_cast<int>(d.tabs.size());
    // An index of -1 arrives as a huge WPARAM; the cast to int makes it negative again, and it is
    // refused.
    auto valid = [count](WPARAM i) { return static_cast<int>(i) >= 0 && static_cast<int>(i) < count; };
    switch (message) {
        case TCM_INSERTITEM: {
            const auto* item = reinterpret_cast<const TCITEM*>(lParam);
            if (!item) return -1;
            Tab t;
            if ((item->mask & TCIF_TEXT) && item->pszText) t.text = item->pszText;
            if (item->mask & TCIF_IMAGE) t.image = item->iImage;
            if (item->mask & TCIF_PARAM) t.param = item->lParam;
            // Positions outside the list are pulled in: with 3 tabs, 99 appends at 3, and a
            // negative one inserts at the front.
            const int at = std::clamp(static_cast<int>(wParam), 0, count);
            d.tabs.insert(d.tabs.begin() + at, t);
            // A tab put at or before the selected one pushes it along: with 1 selected, inserting
            // at 0 makes it 2.
            if (d.cur >= at) ++d.cur;
            if (d.cur < 0) d.cur = 0;  // the first tab is selected
            ::InvalidateRect(h, nullptr, TRUE);
            return at;
        }
        case TCM_DELETEITEM:
            if (!valid(wParam)) return FALSE;
            d.tabs.erase(d.tabs.begin() + static_cast<std::ptrdiff_t>(wParam));
            // Deleting the selected tab leaves none selected and picks no neighbour; the program
            // has to choose. With 2 selected, deleting 0 makes it 1.
            if (d.cur == static_cast<int>(wParam))
                d.cur = -1;
            else if (d.cur > static_cast<int>(wParam))
                --d.cur;
            ::InvalidateRect(h, nullptr, TRUE);
            return TRUE;
        case TCM_DELETEALLITEMS:
            d.tabs.clear();
            d.cur = d.focusItem = -1;
            ::InvalidateRect(h, nullptr, TRUE);
            return TRUE;
        case TCM_GETITEMCOUNT: return count;
        case TCM_GETITEM: {
            auto* item = reinterpret_cast<TCITEM*>(lParam);
            if (!valid(wParam) || !item) return FALSE;
            const Tab& t = d.tabs[wParam];
            if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
                // cchTextMax includes the terminator, so longer text is cut: with a size of 5,
                // General comes back as Gene.
                const std::size_t n = std::min<std::size_t>(t.text.size(), static_cast<std::size_t>(item->cchTextMax - 1));
                std::memcpy(item->pszText, t.text.data(), n);
                item->pszText[n] = '\0';
            }
            if (item->mask & TCIF_IMAGE) item->iImage = t.image;
            if (item->mask & TCIF_PARAM) item->lParam = t.param;
            return TRUE;
        }
        case TCM_SETITEM: {
            const auto* item = reinterpret_cast<const TCITEM*>(lParam);
            if (!valid(wParam) || !item) return FALSE;
            Tab& t = d.tabs[wParam];
            // Fields not named in the mask keep their values, so a program can change the text
            // without touching image or param.
            if ((item->mask & TCIF_TEXT) && item->pszText) t.text = item->pszText;
            if (item->mask & TCIF_IMAGE) t.image = item->iImage;
            if (item->mask & TCIF_PARAM) t.param = item->lParam;
            ::InvalidateRect(h, nullptr, TRUE);
            return TRUE;
        }
        case TCM_GETCURSEL: return d.cur;
        case TCM_SETCURSEL: {
            const int old = d.cur;
            // -1 clears the selection, as the system's control does; other
            // positions outside the tabs are refused.
            if (!valid(wParam) && static_cast<int>(wParam) != -1) return -1;
            d.cur = d.focusItem = static_cast<int>(wParam);
            ::InvalidateRect(h, nullptr, TRUE);
            return old;
        }
        case TCM_GETCURFOCUS: return d.focusItem;
        case TCM_SETCURFOCUS:
            // Unlike TCM_SETCURSEL, this takes the user's path, with both notifications and the
            // parent's right to refuse.
            if (valid(wParam)) UserSelect(h, static_cast<int>(wParam));
            return 0;
        case TCM_GETITEMRECT: {
            if (!valid(wParam) || !lParam) return FALSE;
            *reinterpret_cast<RECT*>(lParam) = TabRects(h)[wParam];
            return TRUE;
        }
        case TCM_HITTEST: {
            auto* info = reinterpret_cast<TCHITTESTINFO*>(lParam);
            if (!info) return -1;
            const int i = HitTab(h, info->pt);
            info->flags = i < 0 ? TCHT_NOWHERE : TCHT_ONITEM;
            return i;
        }
        case TCM_ADJUSTRECT: {
            auto* r = reinterpret_cast<RECT*>(lParam);
            if (!r) return 0;
            const int top = HeaderHeight(h);
            // Nonzero turns a page rectangle into the window that holds it, zero does the reverse.
            // With a tab height of 19, a window of 0, 0, 200, 100 leaves a page of 4, 23, 196, 96.
            if (wParam) {
                r->left -= kBorder + 2, r->right += kBorder + 2, r->top -= top + 2, r->bottom += kBorder + 2;
            } else {
                r->left += kBorder + 2, r->right -= kBorder + 2, r->top += top + 2, r->bottom -= kBorder + 2;
            }
            return 0;
        }
        case TCM_GETROWCOUNT: return 1;
        case TCM_SETIMAGELIST: {
            const HIMAGELIST old = d.images;
            d.images = reinterpret_cast<HIMAGELIST>(lParam);
            ::InvalidateRect(h, nullptr, TRUE);
            return reinterpret_cast<LRESULT>(old);
        }
        case TCM_GETIMAGELIST: return reinterpret_cast<LRESULT>(d.images);
        // Otherwise a dialog would use the arrow keys to move between controls, and WM_KEYDOWN
        // would not see them.
        case WM_GETDLGCODE: return DLGC_WANTARROWS;
        case WM_LBUTTONDOWN: {
            // The tab is found before the focus moves, and Find then checks that the control
            // survived the focus handlers.
            const int i = HitTab(h, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
            if (!(Get(h).style & TCS_FOCUSNEVER)) ::SetFocus(h);
            if (i >= 0 && Find(h)) UserSelect(h, i);
            return 0;
        }
        case WM_LBUTTONUP: {
            NMHDR nm;
            NotifyParent(h, nm, NM_CLICK);
            return 0;
        }
        case WM_RBUTTONUP: {
            NMHDR nm;
            NotifyParent(h, nm, NM_RCLICK);
            return 0;
        }
        case WM_KEYDOWN:
            if (wParam == VK_LEFT && d.cur > 0) UserSelect(h, d.cur - 1);
            // With nothing selected cur is -1, so the right arrow picks the first tab. Neither key
            // wraps at the ends.
            if (wParam == VK_RIGHT && d.cur + 1 < count) UserSelect(h, d.cur + 1);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            d.focus = message == WM_SETFOCUS;
            ::InvalidateRect(h, nullptr, TRUE);
            return 0;
        case WM_SETTEXT: return ::DefWindowProc(h, message, wParam, lParam);
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: Paint(h); return 0;
        default: return ::DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace

namespace win::detail {
void RegisterTabClass() {
    WindowClass c;
    c.name = WC_TABCONTROL;
    c.style = CS_DBLCLKS;
    c.proc = &TabProc;
    c.cursor = LoadCursor(nullptr, IDC_ARROW);
    c.makeObject = [] { return new CTabCtrl; };
    RegisterControlClass(std::move(c));
}
}  // namespace win::detail

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_TABCONTROL, "", style, rect, parent, id);
}

LONG CTabCtrl::InsertItem(int index, const char* text) { return InsertItem(index, text, -1); }

LONG CTabCtrl::InsertItem(int index, const char* text, int image) {
    TCITEM item;
    // Without an image the flag is left out, and the new tab keeps its default of -1.
    item.mask = TCIF_TEXT | (image >= 0 ? TCIF_IMAGE : 0);
    // TCITEM has a plain char pointer because it also serves for reading; TCM_INSERTITEM just
    // copies from it.
    item.pszText = const_cast<char*>(text);
    item.iImage = image;
    return InsertItem(index, &item);
}

LONG CTabCtrl::InsertItem(int index, TCITEM* item) {
    return static_cast<LONG>(::SendMessage(m_hWnd, TCM_INSERTITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}
BOOL CTabCtrl::DeleteItem(int index) { return static_cast<BOOL>(::SendMessage(m_hWnd, TCM_DELETEITEM, static_cast<WPARAM>(index), 0)); }
BOOL CTabCtrl::DeleteAllItems() { return static_cast<BOOL>(::SendMessage(m_hWnd, TCM_DELETEALLITEMS, 0, 0)); }
int CTabCtrl::GetItemCount() const { return static_cast<int>(::SendMessage(m_hWnd, TCM_GETITEMCOUNT, 0, 0)); }
BOOL CTabCtrl::GetItem(int index, TCITEM* item) const {
    return static_cast<BOOL>(::SendMessage(m_hWnd, TCM_GETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}
BOOL CTabCtrl::SetItem(int index, TCITEM* item) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, TCM_SETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}
std::string CTabCtrl::GetItemText(int index) const {
    // Longer text is cut to 511 characters. A bad index makes GetItem fail before the buffer is
    // written, which is why its result is tested first.
    char buffer[512];
    TCITEM item;
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    return GetItem(index, &item) ? std::string(buffer) : std::string();
}
int CTabCtrl::GetCurSel() const { return static_cast<int>(::SendMessage(m_hWnd, TCM_GETCURSEL, 0, 0)); }
int CTabCtrl::SetCurSel(int index) { return static_cast<int>(::SendMessage(m_hWnd, TCM_SETCURSEL, static_cast<WPARAM>(index), 0)); }
int CTabCtrl::GetCurFocus() const { return static_cast<int>(::SendMessage(m_hWnd, TCM_GETCURFOCUS, 0, 0)); }
void CTabCtrl::SetCurFocus(int index) { ::SendMessage(m_hWnd, TCM_SETCURFOCUS, static_cast<WPARAM>(index), 0); }
BOOL CTabCtrl::GetItemRect(int index, RECT* rect) const {
    return static_cast<BOOL>(::SendMessage(m_hWnd, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}
int CTabCtrl::HitTest(TCHITTESTINFO* info) const {
    return static_cast<int>(::SendMessage(m_hWnd, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
}
void CTabCtrl::AdjustRect(BOOL larger, RECT* rect) {
    ::SendMessage(m_hWnd, TCM_ADJUSTRECT, static_cast<WPARAM>(larger), reinterpret_cast<LPARAM>(rect));
}
int CTabCtrl::GetRowCount() const { return static_cast<int>(::SendMessage(m_hWnd, TCM_GETROWCOUNT, 0, 0)); }
// The control stores the handle alone, so the list must outlive its use here.
CImageList* CTabCtrl::SetImageList(CImageList* list) {
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(::SendMessage(
        m_hWnd, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(list ? list->GetSafeHandle() : nullptr))));
}
CImageList* CTabCtrl::GetImageList() const {
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(::SendMessage(m_hWnd, TCM_GETIMAGELIST, 0, 0)));
}
