/*
 * Creates pens, brushes, fonts, bitmaps and regions and keeps the table that leads from a handle
 * to its object. A Create call stores the description or picture and then calls MarkCreated, which
 * issues the handle; DeleteObject takes the handle back. A non-null handle is what marks an object
 * as created, so the Create calls return FALSE while there is one. The typed FromHandle calls and
 * the free functions look handles up in the table and tell the kinds apart by dynamic_cast. A
 * bitmap differs from the rest in that it holds a base and recorded primitives, from which its
 * pixels are painted on request.
 */
#include "draw/CGdiObject.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "draw/CDC.h"
#include "draw/Pictures.h"
#include "draw/StockObjects.h"

namespace {

// Never destroyed: static objects of other libraries (font caches) may
// delete their GDI objects after this library's statics are gone.
std::map<std::uintptr_t, CGdiObject*>& Objects() {
    static auto* objects = new std::map<std::uintptr_t, CGdiObject*>;
    return *objects;
}

std::uintptr_t Key(HGDIOBJ h) { return reinterpret_cast<std::uintptr_t>(h); }

// Null both for an unknown handle and for one that belongs to another kind of object.
template <class T>
T* Typed(HGDIOBJ h) {
    return dynamic_cast<T*>(CGdiObject::FromHandle(h));
}

}  // namespace

// Takes the entry out of the table, which would otherwise keep a pointer to a destroyed object.
CGdiObject::~CGdiObject() { DeleteObject(); }

// Numbers go up from 0x1000 and are not reused after a delete, so an old handle does not lead to a
// newer object. The table only points at the object and does not own it. Callers store their data
// first and call this last.
void CGdiObject::MarkCreated() {
    static std::uintptr_t next = 0x1000;
    m_hObject = reinterpret_cast<HGDIOBJ>(next++);
    Objects()[Key(m_hObject)] = this;
}

// Only the handle goes; the stored description stays behind, but calls such as GetLogPen return 0
// without a handle. A second call returns FALSE.
BOOL CGdiObject::DeleteObject() {
    if (!m_hObject) return FALSE;
    Objects().erase(Key(m_hObject));
    m_hObject = nullptr;
    return TRUE;
}

// A null handle has key 0, which is below the first number issued, so it finds nothing.
CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle) {
    const auto it = Objects().find(Key(handle));
    return it == Objects().end() ? nullptr : it->second;
}

namespace draw {
int GdiObjectCount() { return static_cast<int>(Objects().size()); }
}  // namespace draw

// --- pens and brushes ---------------------------------------------------------------

BOOL CPen::CreatePen(int penStyle, int width, COLORREF colour) {
    if (GetSafeHandle()) return FALSE;
    m_log.lopnStyle = static_cast<UINT>(penStyle);
    // A negative width is stored as 0.
    m_log.lopnWidth.x = std::max(0, width);
    m_log.lopnColor = colour;
    MarkCreated();
    return TRUE;
}

BOOL CPen::CreatePenIndirect(const LOGPEN* logPen) {
    if (!logPen) return FALSE;
    return CreatePen(static_cast<int>(logPen->lopnStyle), logPen->lopnWidth.x, logPen->lopnColor);
}

// Returns the size of the structure on success; on failure the caller's structure is left as it
// was.
int CPen::GetLogPen(LOGPEN* logPen) const {
    if (!logPen || !GetSafeHandle()) return 0;
    *logPen = m_log;
    return sizeof(LOGPEN);
}

CPen* CPen::FromHandle(HPEN pen) { return Typed<CPen>(reinterpret_cast<HGDIOBJ>(pen)); }

BOOL CBrush::CreateSolidBrush(COLORREF colour) {
    LOGBRUSH b;
    b.lbStyle = BS_SOLID;
    b.lbColor = colour;
    return CreateBrushIndirect(&b);
}

BOOL CBrush::CreateHatchBrush(int hatchIndex, COLORREF colour) {
    LOGBRUSH b;
    b.lbStyle = BS_HATCHED;
    b.lbColor = colour;
    // A negative index turns into a huge unsigned value, which the range check in
    // CreateBrushIndirect refuses.
    b.lbHatch = static_cast<std::uint64_t>(hatchIndex);
    return CreateBrushIndirect(&b);
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* logBrush) {
    if (!logBrush || GetSafeHandle()) return FALSE;
    // The hatch value is checked for hatched brushes only; for other styles it is stored as given.
    if (logBrush->lbStyle == BS_HATCHED && logBrush->lbHatch > static_cast<std::uint64_t>(HS_DIAGCROSS)) return FALSE;
    m_log = *logBrush;
    // The object may have been a system colour brush before it was deleted; without this reset
    // GetLogBrush would replace the new colour.
    m_systemColour = -1;
    MarkCreated();
    return TRUE;
}

BOOL CBrush::CreateSysColorBrush(int index) {
    if (index < 0 || index >= kSystemColourCount || !CreateSolidBrush(draw::SystemColour(index))) return FALSE;
    // Must come after CreateSolidBrush, which sets the index back to -1 on its way through
    // CreateBrushIndirect.
    m_systemColour = index;
    return TRUE;
}

int CBrush::GetLogBrush(LOGBRUSH* logBrush) const {
    if (!logBrush || !GetSafeHandle()) return 0;
    *logBrush = m_log;
    // Looked up at each call, so the caller gets the present system colour and not the one stored
    // at creation.
    if (m_systemColour >= 0) logBrush->lbColor = draw::SystemColour(m_systemColour);
    return sizeof(LOGBRUSH);
}

CBrush* CBrush::FromHandle(HBRUSH brush) { return Typed<CBrush>(reinterpret_cast<HGDIOBJ>(brush)); }

// --- fonts ----------------------------------------------------------------------------

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, std::string_view faceName) {
    LOGFONT f;
    f.lfHeight = height;
    f.lfWidth = width;
    f.lfEscapement = escapement;
    f.lfOrientation = orientation;
    f.lfWeight = weight;
    f.lfItalic = italic;
    f.lfUnderline = underline;
    f.lfStrikeOut = strikeOut;
    f.lfCharSet = charSet;
    f.lfOutPrecision = outPrecision;
    f.lfClipPrecision = clipPrecision;
    f.lfQuality = quality;
    f.lfPitchAndFamily = pitchAndFamily;
    // Leaves the last byte of the array for the terminating zero.
    const std::size_t n = std::min<std::size_t>(faceName.size(), LF_FACESIZE - 1);
    std::memcpy(f.lfFaceName, faceName.data(), n);
    return CreateFontIndirect(&f);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont) {
    if (!logFont || GetSafeHandle()) return FALSE;
    m_log = *logFont;
    // A caller's array may be filled to its end; this zero makes sure the stored name stops inside
    // the array.
    m_log.lfFaceName[LF_FACESIZE - 1] = 0;
    MarkCreated();
    return TRUE;
}

BOOL CFont::CreatePointFont(int pointSize, std::string_view faceName, CDC* dc) {
    // Tenths of a point at 96 pixels per inch give a character height in
    // pixels, which a context turns into its logical units.
    const double pixels = pointSize / 10.0 * 96.0 / 72.0;
    // A size of 120 is 12 points, or 16 pixels, and gives -16. In GDI a negative height means the
    // height of the characters, a positive one that of the whole cell.
    int height = -static_cast<int>(std::lround(pixels));
    if (dc) {
        // Two points are converted and subtracted, so that a shifted origin cancels out and only
        // the scale counts. The absolute value covers contexts whose y axis points up.
        POINT p[2] = {{0, 0}, {0, static_cast<LONG>(std::lround(pixels))}};
        dc->DPtoLP(p, 2);
        height = -std::abs(p[1].y - p[0].y);
    }
    return CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, faceName);
}

int CFont::GetLogFont(LOGFONT* logFont) const {
    if (!logFont || !GetSafeHandle()) return 0;
    *logFont = m_log;
    return sizeof(LOGFONT);
}

CFont* CFont::FromHandle(HFONT font) { return Typed<CFont>(reinterpret_cast<HGDIOBJ>(font)); }

// --- bitmaps ----------------------------------------------------------------------------

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    // Refuses empty sizes and other pixel formats before anything is changed.
    if (GetSafeHandle() || width <= 0 || height <= 0 || planes != 1 || bitsPerPixel != 32) return FALSE;
    m_width = width;
    m_height = height;
    // Clears what an earlier bitmap left in this object, as it can be created again after
    // DeleteObject.
    m_base.clear();
    m_baseColour = 0;
    m_drawing = draw::Recording(width, height);
    if (bits) {
        m_base.assign(static_cast<std::size_t>(width) * height, 0);
        // Reads width * height * 4 bytes with no gaps between rows: 200 bytes for 10 by 5 pixels.
        // The caller must supply that many.
        std::memcpy(m_base.data(), bits, m_base.size() * 4);
        // The unused top byte is cleared, so that pixels have the form 0x00RRGGBB.
        for (std::uint32_t& p : m_base) p &= 0xFFFFFF;
    }
    MarkCreated();
    return TRUE;
}

// The context is not consulted: the bitmap has 32 bits per pixel and starts out black.
BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
    return CreateBitmap(width, height, 1, 32, nullptr);
}

int CBitmap::GetBitmap(BITMAP* info) const {
    if (!info || !GetSafeHandle()) return 0;
    info->bmType = 0;
    info->bmWidth = m_width;
    info->bmHeight = m_height;
    info->bmWidthBytes = m_width * 4;
    info->bmPlanes = 1;
    info->bmBitsPixel = 32;
    // No pixel memory is handed out; callers get the pixels through GetBitmapBits.
    info->bmBits = nullptr;
    return sizeof(BITMAP);
}

// The base goes in first because later primitives cover earlier ones. A plain base becomes a
// rectangle without an outline, a pixel base a bitmap of the full size.
draw::Recording CBitmap::Picture() const {
    draw::Recording picture(m_width, m_height);
    const draw::Box whole{0, 0, double(m_width), double(m_height)};
    if (m_base.empty()) {
        draw::Pen none;
        none.style = draw::LineStyle::None;
        draw::Brush fill;
        fill.kind = draw::Brush::Solid;
        fill.colour = m_baseColour;
        picture.Draw(draw::Rectangle{whole, none, fill});
    } else {
        picture.Draw(draw::Bitmap{whole, m_width, m_height, m_base});
    }
    for (const draw::Primitive& p : m_drawing.Items()) picture.Draw(p);
    return picture;
}

std::vector<std::uint32_t> CBitmap::Pixels() const {
    if (!GetSafeHandle()) return {};
    // With nothing drawn over it the pixel base is already the answer, and painting is skipped.
    if (m_drawing.IsEmpty() && !m_base.empty()) return m_base;
    return draw::Rasterize(Picture(), m_width, m_height);
}

// The count is in bytes and is cut to the size of the picture: asking for 100 bytes of a 2 by 2
// bitmap copies 16.
DWORD CBitmap::GetBitmapBits(DWORD count, void* bits) const {
    if (!bits || !GetSafeHandle()) return 0;
    const std::vector<std::uint32_t> pixels = Pixels();
    const DWORD n = std::min<DWORD>(count, static_cast<DWORD>(pixels.size() * 4));
    std::memcpy(bits, pixels.data(), n);
    return n;
}

DWORD CBitmap::SetBitmapBits(DWORD count, const void* bits) {
    if (!bits || !GetSafeHandle()) return 0;
    // Starts from the present picture, so that pixels beyond count keep what they show.
    std::vector<std::uint32_t> pixels = Pixels();
    const DWORD n = std::min<DWORD>(count, static_cast<DWORD>(pixels.size() * 4));
    std::memcpy(pixels.data(), bits, n);
    for (std::uint32_t& p : pixels) p &= 0xFFFFFF;
    m_base = std::move(pixels);
    // The old drawing is already part of the new base; if it stayed, it would be painted over the
    // bytes just set.
    m_drawing.Clear();
    return n;
}

CBitmap* CBitmap::FromHandle(HBITMAP bitmap) { return Typed<CBitmap>(reinterpret_cast<HGDIOBJ>(bitmap)); }

// --- regions ------------------------------------------------------------------------------

namespace {

// Puts the corners in order, so callers may give them either way round: 10, 0, 2, 5 gives the box
// from (2, 0) to (10, 5).
draw::Box PixelBox(int left, int top, int right, int bottom) {
    return {double(std::min(left, right)), double(std::min(top, bottom)), double(std::max(left, right)),
            double(std::max(top, bottom))};
}

}  // namespace

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
    if (GetSafeHandle()) return FALSE;
    m_area = draw::Region(PixelBox(left, top, right, bottom));
    MarkCreated();
    return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(const RECT* rect) {
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode) {
    if (GetSafeHandle() || !points || count < 2 || (fillMode != ALTERNATE && fillMode != WINDING)) return FALSE;
    m_area = draw::Region::Polygon(points, count, fillMode == WINDING);
    MarkCreated();
    return TRUE;
}

// Changes an existing region only; without a handle the call does nothing.
void CRgn::SetRectRgn(int left, int top, int right, int bottom) {
    if (GetSafeHandle()) m_area = draw::Region(PixelBox(left, top, right, bottom));
}

// Issues no handle: a region that was not created stays so, whatever area it is given.
void CRgn::SetArea(draw::Region area) { m_area = std::move(area); }

int CRgn::Kind() const { return m_area.IsEmpty() ? NULLREGION : m_area.IsSimple() ? SIMPLEREGION : COMPLEXREGION; }

int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode) {
    if (!GetSafeHandle() || !a || !a->GetSafeHandle()) return ERROR_REGION;
    // Handled before the second source is checked, since CopyRgn passes null for it.
    if (mode == RGN_COPY) {
        m_area = a->m_area;
        return Kind();
    }
    // The range test relies on the four modes from RGN_AND to RGN_DIFF having consecutive values.
    if (!b || !b->GetSafeHandle() || mode < RGN_AND || mode > RGN_DIFF) return ERROR_REGION;
    // The result is complete before it is assigned, so this region may also be a source.
    m_area = a->m_area.Combine(b->m_area, mode);
    return Kind();
}

int CRgn::CopyRgn(const CRgn* source) { return CombineRgn(source, nullptr, RGN_COPY); }

int CRgn::OffsetRgn(int dx, int dy) {
    if (!GetSafeHandle()) return ERROR_REGION;
    m_area.Offset(dx, dy);
    return Kind();
}

BOOL CRgn::PtInRegion(int x, int y) const {
    // Tests the centre of the pixel: (3, 4) is looked up at (3.5, 4.5).
    return GetSafeHandle() && m_area.Contains(draw::Point{x + 0.5, y + 0.5}) ? TRUE : FALSE;
}

BOOL CRgn::RectInRegion(const RECT* rect) const {
    return rect && GetSafeHandle() && m_area.Intersects(PixelBox(rect->left, rect->top, rect->right, rect->bottom)) ? TRUE : FALSE;
}

// Compares the areas alone and, unlike the other queries, does not ask for a handle.
BOOL CRgn::EqualRgn(const CRgn* other) const { return other && m_area == other->m_area ? TRUE : FALSE; }

int CRgn::GetRgnBox(RECT* box) const {
    if (!GetSafeHandle()) return ERROR_REGION;
    const draw::Box b = m_area.Bounds();
    // Rounds outwards, so that the box covers the whole area: 1.2 to 3.7 becomes 1 to 4.
    if (box)
        *box = RECT{static_cast<LONG>(std::floor(b.left)), static_cast<LONG>(std::floor(b.top)),
                    static_cast<LONG>(std::ceil(b.right)), static_cast<LONG>(std::ceil(b.bottom))};
    return Kind();
}

CRgn* CRgn::FromHandle(HRGN region) { return Typed<CRgn>(reinterpret_cast<HGDIOBJ>(region)); }

// --- free calls -------------------------------------------------------------------------------

HGDIOBJ GetStockObject(int index) {
    CGdiObject* o = draw::Stock().Find(index);
    return o ? o->GetSafeHandle() : nullptr;
}

// Frees the handle but not the C++ object, which stays with its owner and can be created again.
BOOL DeleteObject(HGDIOBJ object) {
    CGdiObject* o = CGdiObject::FromHandle(object);
    if (!o || draw::Stock().Holds(o)) return FALSE;  // stock objects stay
    return o->DeleteObject();
}

int GetObject(HGDIOBJ object, int size, void* buffer) {
    CGdiObject* o = CGdiObject::FromHandle(object);
    if (!o || !buffer || size <= 0) return 0;
    // Copies all or nothing: a buffer that is too short stays untouched and gives 0, and a longer
    // one is filled only up to the size of the structure.
    auto copy = [&](const auto& value) -> int {
        if (size < static_cast<int>(sizeof value)) return 0;
        std::memcpy(buffer, &value, sizeof value);
        return sizeof value;
    };
    if (auto* f = dynamic_cast<CFont*>(o)) {
        LOGFONT lf;
        f->GetLogFont(&lf);
        return copy(lf);
    }
    if (auto* p = dynamic_cast<CPen*>(o)) {
        LOGPEN lp;
        p->GetLogPen(&lp);
        return copy(lp);
    }
    if (auto* b = dynamic_cast<CBrush*>(o)) {
        LOGBRUSH lb;
        b->GetLogBrush(&lb);
        return copy(lb);
    }
    if (auto* bm = dynamic_cast<CBitmap*>(o)) {
        BITMAP info;
        bm->GetBitmap(&info);
        return copy(info);
    }
    // Regions end up here, as they have no description to copy.
    return 0;
}
