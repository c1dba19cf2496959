// Image lists, and the system icons drawn as pictures.
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "win/CImageList.h"
#include "win/ControlKit.h"

namespace {

// The images share one size. The object pointer is a link back to the wrapper for FromHandle and
// owns nothing.
struct List {
    int cx = 16, cy = 16;
    UINT flags = 0;
    COLORREF background = CLR_NONE;
    std::vector<draw::Recording> images;
    CImageList* object = nullptr;
};

// Handles are running numbers, not addresses. They aren't reused, so the handle of a deleted list
// finds nothing instead of a newer list.
struct Lists {
    std::map<std::uintptr_t, std::unique_ptr<List>> all;
    std::uintptr_t next = 0x9000;
};

Lists& Table() {
    static Lists t;
    return t;
}

// A null or unknown handle gives nullptr, so callers must test the result.
List* Get(HIMAGELIST h) {
    const auto it = Table().all.find(reinterpret_cast<std::uintptr_t>(h));
    return it == Table().all.end() ? nullptr : it->second.get();
}

// A system icon drawn at the size of an image.
draw::Recording IconPicture(HICON icon, int cx, int cy) {
    CDC dc;
    // Draws into a memory context and takes its recording, so the icon is kept as drawing steps at
    // the list's image size.
    dc.CreateCompatibleDC(nullptr);
    win::detail::DrawSystemIcon(dc, icon, CRect(0, 0, cx, cy));
    draw::Recording r = dc.GetRecording();
    r.SetSize(cx, cy);
    return r;
}

// The images a bitmap gives: one per image width, the mask colour (or the
// mask's white pixels) transparent.
std::vector<draw::Recording> Cut(const List& l, CBitmap* bitmap, const CBitmap* mask, std::optional<COLORREF> key) {
    std::vector<draw::Recording> out;
    if (!bitmap || !bitmap->GetSafeHandle()) return out;
    const std::vector<std::uint32_t> pixels = bitmap->Pixels();
    const std::vector<std::uint32_t> maskPixels = mask && mask->GetSafeHandle() ? mask->Pixels() : std::vector<std::uint32_t>{};
    // A bitmap 50 wide with images of 16 gives 3 images and drops the last 2 columns. One narrower
    // than an image still gives 1.
    const int n = std::max(1, bitmap->Width() / l.cx);
    for (int k = 0; k < n; ++k) {
        draw::Bitmap b;
        b.dest = draw::Box{0, 0, double(l.cx), double(l.cy)};
        b.width = l.cx;
        b.height = l.cy;
        for (int y = 0; y < l.cy; ++y)
            for (int x = 0; x < l.cx; ++x) {
                const int sx = k * l.cx + x;
                // Guards the reads below: cells beyond the bitmap's edge get pixel 0 instead of
                // reading past the array.
                const bool inside = sx < bitmap->Width() && y < bitmap->Height();
                const std::size_t at = static_cast<std::size_t>(y) * bitmap->Width() + static_cast<std::size_t>(sx);
                std::uint32_t p = inside ? pixels[at] : 0;
                // White in the mask becomes magenta, which is declared transparent below. This
                // value reads the same in RGB and BGR order. The mask shares the index, so it
                // needs the bitmap's dimensions.
                if (!maskPixels.empty() && inside && (maskPixels[at] & 0xFFFFFF) == 0xFFFFFF) p = 0xFF00FF;
                b.pixels.push_back(p);
            }
        // An explicit colour wins over the mask's magenta. With neither, the image is opaque.
        if (key) {
            b.transparent = true;
            b.transparentColour = *key;
        } else if (!maskPixels.empty()) {
            b.transparent = true;
            b.transparentColour = RGB(255, 0, 255);
        }
        draw::Recording r(l.cx, l.cy);
        r.Draw(b);
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace

namespace win::detail {

void DrawSystemIcon(CDC& dc, HICON icon, const CRect& r) {
    const auto id = reinterpret_cast<UINT_PTR>(icon);
    // The icon is drawn in a square at the top left: a 32 by 20 rectangle gives a side of 20.
    const int s = std::min(r.Width(), r.Height());
    const CRect box(r.left, r.top, r.left + s, r.top + s);
    CPen none(PS_NULL, 0, 0);
    // Paired with RestoreDC at the end, so the caller gets back its own pen, brush, font and text
    // settings.
    dc.SaveDC();
    dc.SetBkMode(TRANSPARENT);
    CFont mark;
    // A negative height asks for the character height without internal leading. A side of 32 gives
    // 24; tiny icons keep at least 6.
    mark.CreateFont(-std::max(6, s * 3 / 4), 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
    dc.SelectObject(&mark);
    // Takes the rectangle by value, since DrawText wants a pointer to a modifiable one and the
    // caller's box must stay as it is.
    auto sign = [&](const char* text, COLORREF colour, CRect where) {
        dc.SetTextColor(colour);
        dc.DrawText(text, &where, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    };
    if (id == IDI_HAND) {
        CBrush red(RGB(220, 30, 30));
        CPen rim(PS_SOLID, 1, RGB(140, 0, 0));
        dc.SelectObject(&red);
        dc.SelectObject(&rim);
        dc.Ellipse(&box);
        CPen cross(PS_SOLID, std::max(1, s / 8), RGB(255, 255, 255));
        dc.SelectObject(&cross);
        // Inset of the cross: with a side of 32 it is 9, so the strokes run from 9 to 23, clear of
        // the rim.
        const int m = s * 3 / 10;
        dc.MoveTo(box.left + m, box.top + m);
        dc.LineTo(box.right - m, box.bottom - m);
        dc.MoveTo(box.right - m, box.top + m);
        dc.LineTo(box.left + m, box.bottom - m);
    } else if (id == IDI_EXCLAMATION) {
        CBrush yellow(RGB(250, 210, 30));
        CPen rim(PS_SOLID, 1, RGB(120, 90, 0));
        dc.SelectObject(&yellow);
        dc.SelectObject(&rim);
        const POINT tri[3] = {{box.left + s / 2, box.top}, {box.right - 1, box.bottom - 1}, {box.left, box.bottom - 1}};
        dc.Polygon(tri, 3);
        // Starts a sixth lower than the box, which moves the mark down into the wider part of the
        // triangle.
        sign("!", RGB(0, 0, 0), CRect(box.left, box.top + s / 6, box.right, box.bottom));
    } else if (id == IDI_ASTERISK || id == IDI_QUESTION) {
        CBrush white(RGB(255, 255, 255));
        CPen rim(PS_SOLID, 1, RGB(30, 80, 200));
        dc.SelectObject(&white);
        dc.SelectObject(&rim);
        dc.Ellipse(&box);
        sign(id == IDI_ASTERISK ? "i" : "?", RGB(30, 80, 200), box);
    } else {
        // The application: a window with its title bar.
        CBrush white(RGB(255, 255, 255));
        CPen rim(PS_SOLID, 1, RGB(0, 0, 0));
        dc.SelectObject(&white);
        dc.SelectObject(&rim);
        // With a side of 32 the window spans rows 4 to 28, and its title bar rows 4 to 10.
        dc.Rectangle(box.left, box.top + s / 8, box.right, box.bottom - s / 8);
        CRect bar(box.left, box.top + s / 8, box.right, box.top + s / 8 + s / 5);
        dc.FillSolidRect(&bar, GetSysColor(COLOR_ACTIVECAPTION));
    }
    dc.RestoreDC(-1);
}

}  // namespace win::detail

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon) {
    CDC* dc = CDC::FromHandle(hdc);
    if (!dc || !icon) return FALSE;
    // Uses the system icon size, whatever size the caller has in mind.
    win::detail::DrawSystemIcon(*dc, icon, CRect(x, y, x + GetSystemMetrics(SM_CXICON), y + GetSystemMetrics(SM_CYICON)));
    return TRUE;
}

// Destroys the list along with its wrapper. Call Detach first if the handle is to live on.
CImageList::~CImageList() { DeleteImageList(); }

CImageList* CImageList::FromHandle(HIMAGELIST list) {
    List* l = Get(list);
    return l ? l->object : nullptr;
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int, int) {
    // An object that already has a list refuses a second one. The size must be positive, as Cut
    // divides by the width.
    if (m_hImageList || cx <= 0 || cy <= 0) return FALSE;
    auto l = std::make_unique<List>();
    l->cx = cx, l->cy = cy, l->flags = flags;
    l->object = this;
    m_hImageList = reinterpret_cast<HIMAGELIST>(Table().next++);
    Table().all[reinterpret_cast<std::uintptr_t>(m_hImageList)] = std::move(l);
    return TRUE;
}

BOOL CImageList::DeleteImageList() {
    if (!m_hImageList) return FALSE;
    Table().all.erase(reinterpret_cast<std::uintptr_t>(m_hImageList));
    m_hImageList = nullptr;
    return TRUE;
}

// Takes over an existing list without copying it; from then on FromHandle returns this object.
BOOL CImageList::Attach(HIMAGELIST list) {
    List* l = Get(list);
    if (m_hImageList || !l) return FALSE;
    m_hImageList = list;
    l->object = this;
    return TRUE;
}

HIMAGELIST CImageList::Detach() {
    const HIMAGELIST h = m_hImageList;
    // Clears the link only if it still points here, since another object may have attached the
    // same list. The list itself stays in the table under the returned handle.
    if (List* l = Get(h); l && l->object == this) l->object = nullptr;
    m_hImageList = nullptr;
    return h;
}

int CImageList::GetImageCount() const {
    const List* l = Get(m_hImageList);
    return l ? static_cast<int>(l->images.size()) : 0;
}

int CImageList::Add(CBitmap* bitmap, CBitmap* mask) {
    List* l = Get(m_hImageList);
    if (!l) return -1;
    // The mask counts only if the list was created with ILC_MASK.
    std::vector<draw::Recording> images = Cut(*l, bitmap, (l->flags & ILC_MASK) ? mask : nullptr, std::nullopt);
    if (images.empty()) return -1;
    // A wide bitmap adds several images in a row; the caller gets the index of the first, or -1 if
    // nothing was added.
    const int first = static_cast<int>(l->images.size());
    for (auto& i : images) l->images.push_back(std::move(i));
    return first;
}

int CImageList::Add(CBitmap* bitmap, COLORREF maskColour) {
    List* l = Get(m_hImageList);
    if (!l) return -1;
    // Drops the top byte, so that only the colour itself is compared.
    std::vector<draw::Recording> images = Cut(*l, bitmap, nullptr, maskColour & 0xFFFFFF);
    if (images.empty()) return -1;
    const int first = static_cast<int>(l->images.size());
    for (auto& i : images) l->images.push_back(std::move(i));
    return first;
}

int CImageList::Add(HICON icon) {
    List* l = Get(m_hImageList);
    if (!l || !icon) return -1;
    l->images.push_back(IconPicture(icon, l->cx, l->cy));
    return static_cast<int>(l->images.size()) - 1;
}

BOOL CImageList::Remove(int index) {
    List* l = Get(m_hImageList);
    if (!l) return FALSE;
    // An index of -1 empties the list but keeps its handle and image size.
    if (index == -1) {
        l->images.clear();
        return TRUE;
    }
    if (index < 0 || index >= static_cast<int>(l->images.size())) return FALSE;
    // Later images move down by one: after removing 1, the former 2 is found at 1.
    l->images.erase(l->images.begin() + index);
    return TRUE;
}

BOOL CImageList::Replace(int index, CBitmap* bitmap, CBitmap* mask) {
    List* l = Get(m_hImageList);
    if (!l || index < 0 || index >= static_cast<int>(l->images.size())) return FALSE;
    std::vector<draw::Recording> images = Cut(*l, bitmap, (l->flags & ILC_MASK) ? mask : nullptr, std::nullopt);
    if (images.empty()) return FALSE;
    // Only the first image of a wider bitmap is used; the count stays the same.
    l->images[static_cast<std::size_t>(index)] = std::move(images.front());
    return TRUE;
}

int CImageList::Replace(int index, HICON icon) {
    List* l = Get(m_hImageList);
    if (!l || !icon) return -1;
    // An index of -1 appends the icon, and the result is its new index.
    if (index == -1) return Add(icon);
    if (index < 0 || index >= static_cast<int>(l->images.size())) return -1;
    l->images[static_cast<std::size_t>(index)] = IconPicture(icon, l->cx, l->cy);
    return index;
}

BOOL CImageList::GetImageInfo(int index, IMAGEINFO* info) const {
    const List* l = Get(m_hImageList);
    if (!l || !info || index < 0 || index >= static_cast<int>(l->images.size())) return FALSE;
    // Reports the images as if they lay side by side in one strip: index 2 at width 16 spans 32 to
    // 48.
    info->rcImage = RECT{index * l->cx, 0, (index + 1) * l->cx, l->cy};
    return TRUE;
}

COLORREF CImageList::SetBkColor(COLORREF colour) {
    List* l = Get(m_hImageList);
    if (!l) return CLR_NONE;
    // Returns the previous colour. CLR_NONE can mean either no background or no list.
    return std::exchange(l->background, colour);
}

COLORREF CImageList::GetBkColor() const {
    const List* l = Get(m_hImageList);
    return l ? l->background : CLR_NONE;
}

draw::Recording CImageList::Picture(int index) const {
    const List* l = Get(m_hImageList);
    // A bad index gives an empty recording, otherwise the caller gets a copy.
    if (!l || index < 0 || index >= static_cast<int>(l->images.size())) return {};
    return l->images[static_cast<std::size_t>(index)];
}

BOOL CImageList::Draw(CDC* dc, int index, POINT point, UINT style) {
    List* l = Get(m_hImageList);
    if (!dc || !l || index < 0 || index >= static_cast<int>(l->images.size())) return FALSE;
    const RECT dest{point.x, point.y, point.x + l->cx, point.y + l->cy};
    // The background is filled only if the list has one and the style doesn't ask for
    // transparency.
    if (!(style & ILD_TRANSPARENT) && l->background != CLR_NONE) {
        // FillSolidRect changes the context's background colour, so the old one is saved and put
        // back.
        const COLORREF keep = dc->GetBkColor();
        dc->FillSolidRect(&dest, l->background);
        dc->SetBkColor(keep);
    }
    return dc->PlayPicture(l->images[static_cast<std::size_t>(index)], &dest);
}
