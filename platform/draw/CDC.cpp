/*
 * Turns GDI-style drawing calls into a list of primitives in device pixels rather than painting
 * them. The state of a context lives in a Device that a table shares by handle, so a CDC attached
 * to a handle works on the same pen, mapping, clip and recording as the owner. Drawing methods map
 * their coordinates with ToDevice, add the current pen or brush and hand the shape to Emit. Clips
 * go into the same list, so their order among the shapes matters. On a printer, StartDoc,
 * StartPage, EndPage and EndDoc run in that order and collect finished pages into a job.
 */
#include "draw/CDC.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <numbers>
#include <utility>

#include "draw/DeviceState.h"
#include "draw/Fonts.h"
#include "draw/Pictures.h"
#include "draw/StockObjects.h"

using draw::Stock;

namespace {

// Resolution used by SetMapMode when the device caps give no positive dots per inch.
constexpr double kPixelsPerInch = 96.0;
// Cell height of a font created with height 0, in pixels.
constexpr LONG kDefaultFontHeight = 16;

// Live contexts by handle value. The shared_ptr lets an attached CDC keep the Device valid even
// after the owner has left the table.
std::map<std::uintptr_t, std::shared_ptr<CDC::Device>>& Devices() {
    static std::map<std::uintptr_t, std::shared_ptr<CDC::Device>> devices;
    return devices;
}

std::uintptr_t Key(HDC h) { return reinterpret_cast<std::uintptr_t>(h); }

// The y axis of the device points down, so dy is negated: a point right of the centre gives 0, one
// straight above it gives 90. The result lies between -180 and 180.
double VisualAngle(double dx, double dy) {  // counter-clockwise on the screen, degrees
    return std::atan2(-dy, dx) * 180.0 / std::numbers::pi;
}

// No region means no clip at all, which counts as one simple area and not as an empty one.
int RegionKind(const std::optional<draw::Region>& r) {
    if (!r) return SIMPLEREGION;
    return r->IsEmpty() ? NULLREGION : r->IsSimple() ? SIMPLEREGION : COMPLEXREGION;
}

// A missing first region stands for an unlimited area, so the intersection is then just b.
draw::Region Intersect(const std::optional<draw::Region>& a, const draw::Region& b) {
    return a ? a->Combine(b, RGN_AND) : b;
}

// Reverses what EmitClip writes: parts is filled only for a region of several boxes, and otherwise
// box alone is the whole clip.
draw::Region ClipArea(const draw::Clip& c) {
    if (c.parts.empty()) return draw::Region(c.box);
    draw::Region r;
    for (const draw::Box& b : c.parts) r = r.Combine(draw::Region(b), RGN_OR);
    return r;
}

}  // namespace

// The logical pen, brush and font start from the stock objects, while the object pointers are left
// alone. SelectObject and the GetCurrent methods answer with the same stock objects as long as
// those pointers are null.
CDC::CDC() : m_device(std::make_shared<Device>()) {
    Stock().blackPen.GetLogPen(&S().pen);
    Stock().whiteBrush.GetLogBrush(&S().brush);
    Stock().guiFont.GetLogFont(&S().font);
}

// Only the owner ends the context; a CDC that was merely attached leaves it running for the
// others. A document still open is logged as aborted first.
CDC::~CDC() {
    if (m_owner) {
        if (m_device->docOpen) AbortDoc();
        ReleaseOwnDC();
    }
}

CDC::State& CDC::S() { return m_device->state; }
const CDC::State& CDC::S() const { return m_device->state; }

// Gives the owning CDC, not one that was attached to the handle later. A null handle is not found,
// as handles start at 0x100.
CDC* CDC::FromHandle(HDC hDC) {
    const auto it = Devices().find(Key(hDC));
    return it == Devices().end() ? nullptr : it->second->owner;
}

// Makes this CDC the owner and enters its Device in the table. The counter only goes up, so the
// handle of a deleted context does not come to mean a newer one.
void CDC::AttachNewHandle() {
    static std::uintptr_t next = 0x100;
    m_hDC = reinterpret_cast<HDC>(next++);
    m_device->handle = m_hDC;
    m_device->owner = this;
    m_owner = true;
    Devices()[Key(m_hDC)] = m_device;
}

// Shares the Device of an existing context without owning it. The Device this CDC had before is
// dropped, which is why a CDC that already has a handle is refused.
BOOL CDC::Attach(HDC hDC) {
    if (m_hDC) return FALSE;
    const auto it = Devices().find(Key(hDC));
    if (it == Devices().end()) return FALSE;
    m_device = it->second;
    m_hDC = hDC;
    m_owner = false;
    return TRUE;
}

// After letting go of a shared context the CDC gets a fresh Device with the stock defaults, so
// later calls on it cannot change the context it left.
HDC CDC::Detach() {
    const HDC h = m_hDC;
    if (!h) return nullptr;
    if (m_owner) return h;  // a context of its own keeps its handle; DeleteDC drops it
    m_hDC = nullptr;
    m_device = std::make_shared<Device>();
    Stock().blackPen.GetLogPen(&S().pen);
    Stock().whiteBrush.GetLogBrush(&S().brush);
    Stock().guiFont.GetLogFont(&S().font);
    return h;
}

// Common end of the create methods. The Device is filled in before AttachNewHandle puts it in the
// table, and a system clip is recorded at once so that it stands ahead of the first shape.
BOOL CDC::CreateOwnDC(draw::DeviceKind kind, const draw::Box& extent, std::optional<draw::Region> systemClip,
                      const draw::DeviceCaps& caps) {
    if (m_hDC) return FALSE;
    Device& d = *m_device;
    d.kind = kind;
    d.extent = extent;
    d.systemClip = std::move(systemClip);
    d.caps = caps;
    AttachNewHandle();
    if (d.systemClip) EmitClip(EffectiveClip());
    return TRUE;
}

// Clears owner and handle in the Device as well, because an attached CDC may still hold that
// Device after the table entry is gone.
void CDC::ReleaseOwnDC() {
    if (!m_hDC || !m_owner) return;
    Devices().erase(Key(m_hDC));
    m_device->handle = nullptr;
    m_device->owner = nullptr;
    m_hDC = nullptr;
    m_owner = false;
}

// Without a bitmap a memory context has no natural size, so it gets a very large box around the
// origin. Selecting a bitmap replaces this extent with the bitmap's size.
BOOL CDC::CreateCompatibleDC(CDC*) {
    return CreateOwnDC(draw::DeviceKind::Memory, draw::Box{-1.0e6, -1.0e6, 1.0e6, 1.0e6}, std::nullopt);
}

// Only names that FindPrinter knows can be opened; a null device name fails. The page box comes
// from the printer's resolution in dots, and the name is kept in the job for StartDoc.
BOOL CDC::CreateDC(const char*, const char* device, const char*, const void*) {
    const draw::Printer* p = device ? draw::FindPrinter(device) : nullptr;
    if (!p) return FALSE;
    const draw::Box page{0, 0, double(p->caps.horzRes), double(p->caps.vertRes)};
    if (!CreateOwnDC(draw::DeviceKind::Printer, page, std::nullopt, p->caps)) return FALSE;
    m_device->job.printer = p->name;
    return TRUE;
}

// An attached CDC detaches first and then deletes by handle. The global DeleteDC may destroy the
// owner, and by then this object already stands on a Device of its own.
BOOL CDC::DeleteDC() {
    if (!m_hDC) return FALSE;
    if (!m_owner) return ::DeleteDC(Detach());
    if (m_device->docOpen) AbortDoc();
    m_device->bitmap = nullptr;
    ReleaseOwnDC();
    return TRUE;
}

draw::DeviceKind CDC::Kind() const { return m_device->kind; }

// A selected bitmap takes the drawing; the context's own recording is used only when there is
// none. Selecting a bitmap therefore redirects later output without moving what was recorded
// before.
const draw::Recording& CDC::GetRecording() const {
    return m_device->bitmap ? m_device->bitmap->Drawing() : m_device->recording;
}

draw::Recording& CDC::GetRecording() { return m_device->bitmap ? m_device->bitmap->Drawing() : m_device->recording; }

// Ends the current LineTo run, since a shape or clip now follows the line. LineTo must therefore
// set lineOpen again after its own Emit.
void CDC::Emit(draw::Primitive primitive) {
    m_device->lineOpen = false;
    draw::Recording& out = GetRecording();
    // A clip right after another replaces it: nothing was drawn under the first.
    if (std::holds_alternative<draw::Clip>(primitive) && !out.Items().empty() &&
        std::holds_alternative<draw::Clip>(out.Items().back())) {
        // Overwrites the last item in place, so a series of clip changes with no drawing between
        // them leaves a single clip in the recording.
        out.Items().back() = std::move(primitive);
        return;
    }
    out.Draw(primitive);
}

// --- selection and attributes ----------------------------------------------

CPen* CDC::SelectObject(CPen* pen) {
    // The old object is worked out before the pointer changes, and it is the stock pen when none
    // was selected yet.
    CPen* old = S().penObject ? S().penObject : &Stock().blackPen;
    if (!pen || !pen->GetSafeHandle()) return nullptr;
    // The pen's values are copied into the state, and DevicePen reads that copy when drawing.
    pen->GetLogPen(&S().pen);
    S().penObject = pen;
    // A polyline has one pen for all its points, so a new pen must start a new one.
    m_device->lineOpen = false;
    return old;
}

// Works like the pen version but leaves a LineTo run open, because a polyline carries no brush.
CBrush* CDC::SelectObject(CBrush* brush) {
    CBrush* old = S().brushObject ? S().brushObject : &Stock().whiteBrush;
    if (!brush || !brush->GetSafeHandle()) return nullptr;
    brush->GetLogBrush(&S().brush);
    S().brushObject = brush;
    return old;
}

CFont* CDC::SelectObject(CFont* font) {
    CFont* old = S().fontObject ? S().fontObject : &Stock().guiFont;
    if (!font || !font->GetSafeHandle()) return nullptr;
    font->GetLogFont(&S().font);
    S().fontObject = font;
    return old;
}

// Only a memory context with a handle takes a bitmap. The bitmap belongs to the Device and not to
// the saved State, so RestoreDC does not bring back an earlier one.
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    Device& d = *m_device;
    if (d.kind != draw::DeviceKind::Memory || !m_hDC || !bitmap || !bitmap->GetSafeHandle()) return nullptr;
    CBitmap* old = d.bitmap;
    d.bitmap = bitmap;
    d.lineOpen = false;
    d.extent = draw::Box{0, 0, double(bitmap->Width()), double(bitmap->Height())};
    // The new surface starts under the clip the context has.
    if (const auto clip = EffectiveClip()) EmitClip(clip);
    return old;
}

// Tries each kind in turn; an index without a stock object gives a null pointer, which fails every
// cast and ends in nullptr.
CGdiObject* CDC::SelectStockObject(int index) {
    CGdiObject* o = Stock().Find(index);
    if (auto* p = dynamic_cast<CPen*>(o)) return SelectObject(p);
    if (auto* b = dynamic_cast<CBrush*>(o)) return SelectObject(b);
    if (auto* f = dynamic_cast<CFont*>(o)) return SelectObject(f);
    return nullptr;
}

CPen* CDC::GetCurrentPen() const { return S().penObject ? S().penObject : &Stock().blackPen; }
CBrush* CDC::GetCurrentBrush() const { return S().brushObject ? S().brushObject : &Stock().whiteBrush; }
CFont* CDC::GetCurrentFont() const { return S().fontObject ? S().fontObject : &Stock().guiFont; }
CBitmap* CDC::GetCurrentBitmap() const { return m_device->bitmap; }

COLORREF CDC::SetTextColor(COLORREF colour) { return std::exchange(S().textColour, colour); }
COLORREF CDC::GetTextColor() const { return S().textColour; }
COLORREF CDC::SetBkColor(COLORREF colour) { return std::exchange(S().bkColour, colour); }
COLORREF CDC::GetBkColor() const { return S().bkColour; }

// Zero reports a refused mode. It cannot be mistaken for an old mode, as TRANSPARENT is 1 and
// OPAQUE is 2.
int CDC::SetBkMode(int mode) {
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return std::exchange(S().bkMode, mode);
}

int CDC::GetBkMode() const { return S().bkMode; }
UINT CDC::SetTextAlign(UINT flags) { return std::exchange(S().align, flags); }
UINT CDC::GetTextAlign() const { return S().align; }

// --- mapping ------------------------------------------------------------------

int CDC::SetMapMode(int mode) {
    // Logical units per inch of the fixed modes; their y axis points up.
    struct Fixed {
        int mode;
        LONG unitsPerInch;
    };
    // MM_LOMETRIC counts tenths of a millimetre, and an inch has 25.4 mm, hence 254; MM_TWIPS has
    // 1440 to the inch.
    static const Fixed kFixed[] = {
        {MM_LOMETRIC, 254}, {MM_HIMETRIC, 2540}, {MM_LOENGLISH, 100}, {MM_HIENGLISH, 1000}, {MM_TWIPS, 1440}};
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    State& s = S();
    const int old = s.mapMode;
    s.mapMode = mode;
    // The two scalable modes keep the extents of the mode before, while MM_TEXT goes back to one
    // unit per pixel. The origins stay in every mode.
    if (mode == MM_TEXT) {
        s.windowExt = {1, 1};
        s.viewportExt = {1, 1};
    }
    // The fixed modes follow the device's resolution (a printer's dots per inch).
    const LONG dpiX = m_device->caps.logPixelsX > 0 ? m_device->caps.logPixelsX : LONG(kPixelsPerInch);
    const LONG dpiY = m_device->caps.logPixelsY > 0 ? m_device->caps.logPixelsY : LONG(kPixelsPerInch);
    for (const Fixed& f : kFixed)
        if (f.mode == mode) {
            s.windowExt = {f.unitsPerInch, f.unitsPerInch};
            // The negative y extent turns the axis upwards. With MM_LOMETRIC at 96 dots per inch,
            // a logical (254, 254) lands at (96, -96) while both origins are 0.
            s.viewportExt = {dpiX, -dpiY};
        }
    if (mode == MM_ISOTROPIC) AdjustIsotropic();
    m_device->lineOpen = false;
    return old;
}

int CDC::GetMapMode() const { return S().mapMode; }

// Every change of mapping closes the LineTo run, here and in the methods below, so that the next
// line starts a polyline of its own.
CPoint CDC::SetWindowOrg(int x, int y) {
    const CPoint old = GetWindowOrg();
    S().windowOrg = {x, y};
    m_device->lineOpen = false;
    return old;
}

CPoint CDC::GetWindowOrg() const { return CPoint(S().windowOrg.x, S().windowOrg.y); }

CPoint CDC::OffsetWindowOrg(int dx, int dy) {
    const CPoint o = GetWindowOrg();
    return SetWindowOrg(o.x + dx, o.y + dy);
}

CSize CDC::SetWindowExt(int cx, int cy) {
    const CSize old = GetWindowExt();
    State& s = S();
    // In the other modes the extents are fixed by SetMapMode; the call then changes nothing and
    // returns the current extent.
    if (s.mapMode != MM_ISOTROPIC && s.mapMode != MM_ANISOTROPIC) return old;
    // Extents are used as divisors, by ScaleX and ScaleY or by the way back in DPtoLP, so a zero
    // is turned away.
    if (cx == 0 || cy == 0) return old;
    s.windowExt = {cx, cy};
    if (s.mapMode == MM_ISOTROPIC) AdjustIsotropic();
    m_device->lineOpen = false;
    return old;
}

CSize CDC::GetWindowExt() const { return CSize(S().windowExt.cx, S().windowExt.cy); }

CPoint CDC::SetViewportOrg(int x, int y) {
    const CPoint old = GetViewportOrg();
    S().viewportOrg = {x, y};
    m_device->lineOpen = false;
    return old;
}

CPoint CDC::GetViewportOrg() const { return CPoint(S().viewportOrg.x, S().viewportOrg.y); }

CPoint CDC::OffsetViewportOrg(int dx, int dy) {
    const CPoint o = GetViewportOrg();
    return SetViewportOrg(o.x + dx, o.y + dy);
}

CSize CDC::SetViewportExt(int cx, int cy) {
    const CSize old = GetViewportExt();
    State& s = S();
    if (s.mapMode != MM_ISOTROPIC && s.mapMode != MM_ANISOTROPIC) return old;
    // A zero viewport extent would make the scale 0, and DPtoLP and LogicalBox divide by the
    // scale.
    if (cx == 0 || cy == 0) return old;
    s.viewportExt = {cx, cy};
    if (s.mapMode == MM_ISOTROPIC) AdjustIsotropic();
    m_device->lineOpen = false;
    return old;
}

CSize CDC::GetViewportExt() const { return CSize(S().viewportExt.cx, S().viewportExt.cy); }

// The isotropic mode keeps one scale on both axes: the viewport extent of the
// axis with the larger scale shrinks, its sign stays.
void CDC::AdjustIsotropic() {
    SIZE& v = S().viewportExt;
    const SIZE& w = S().windowExt;
    const double sx = std::fabs(double(v.cx) / w.cx), sy = std::fabs(double(v.cy) / w.cy);
    if (sx > sy) {
        // With a window of 1000 by 1000 and a viewport of 400 by 200 the scales are 0.4 and 0.2,
        // so the viewport width becomes 0.2 * 1000 = 200.
        const LONG cx = static_cast<LONG>(std::lround(sy * std::abs(w.cx)));
        v.cx = (v.cx < 0) != (w.cx < 0) ? -cx : cx;
    } else if (sy > sx) {
        const LONG cy = static_cast<LONG>(std::lround(sx * std::abs(w.cy)));
        v.cy = (v.cy < 0) != (w.cy < 0) ? -cy : cy;
    }
}

// Device pixels per logical unit, negative when the axis is flipped. Uses that need a size, such
// as the pen width and font height, take the absolute value.
double CDC::ScaleX() const { return double(S().viewportExt.cx) / S().windowExt.cx; }
double CDC::ScaleY() const { return double(S().viewportExt.cy) / S().windowExt.cy; }

// Moves to the window origin, scales, then adds the viewport origin. The result keeps its
// fractions; only LPtoDP rounds to whole pixels.
draw::Point CDC::ToDevice(double x, double y) const {
    const State& s = S();
    return {(x - s.windowOrg.x) * ScaleX() + s.viewportOrg.x, (y - s.windowOrg.y) * ScaleY() + s.viewportOrg.y};
}

void CDC::LPtoDP(POINT* points, int count) const {
    for (int i = 0; points && i < count; ++i) {
        const draw::Point d = ToDevice(points[i].x, points[i].y);
        points[i].x = static_cast<LONG>(std::lround(d.x));
        points[i].y = static_cast<LONG>(std::lround(d.y));
    }
}

// The inverse of ToDevice, rounded to whole logical units. When a pixel covers several units, a
// point sent to the device and back can come out slightly different.
void CDC::DPtoLP(POINT* points, int count) const {
    const State& s = S();
    for (int i = 0; points && i < count; ++i) {
        const double x = (points[i].x - s.viewportOrg.x) / ScaleX() + s.windowOrg.x;
        const double y = (points[i].y - s.viewportOrg.y) / ScaleY() + s.windowOrg.y;
        points[i].x = static_cast<LONG>(std::lround(x));
        points[i].y = static_cast<LONG>(std::lround(y));
    }
}

// Sorts the corners after mapping, because a flipped axis swaps them. Callers can rely on left <=
// right and top <= bottom.
draw::Box CDC::DeviceBox(int left, int top, int right, int bottom) const {
    const draw::Point a = ToDevice(left, top), b = ToDevice(right, bottom);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Unlike DeviceBox this does not sort: the device's top edge stays top even where the y axis
// points up and its logical value is the larger one.
draw::Box CDC::LogicalBox(const draw::Box& device) const {
    const State& s = S();
    auto back = [&](double x, double y) {
        return draw::Point{(x - s.viewportOrg.x) / ScaleX() + s.windowOrg.x,
                           (y - s.viewportOrg.y) / ScaleY() + s.windowOrg.y};
    };
    const draw::Point a = back(device.left, device.top), b = back(device.right, device.bottom);
    return {a.x, a.y, b.x, b.y};
}

// --- device attributes ----------------------------------------------------------

draw::Pen CDC::DevicePen() const {
    draw::Pen pen;
    const UINT style = S().pen.lopnStyle & 0x0F;
    // The numbers from PS_SOLID to PS_NULL are cast directly, so draw::LineStyle must keep the
    // same order. Styles above PS_NULL, such as PS_INSIDEFRAME, are drawn solid.
    pen.style = style <= PS_NULL ? static_cast<draw::LineStyle>(style) : draw::LineStyle::Solid;
    // Only the horizontal scale counts for the width. A pen of 10 units in MM_LOMETRIC at 96 dots
    // per inch is 10 * 96 / 254, about 3.8 pixels wide.
    const double w = S().pen.lopnWidth.x * std::fabs(ScaleX());
    pen.width = std::max(1.0, w);  // width 0 is one pixel at any scale
    pen.colour = S().pen.lopnColor & 0xFFFFFF;
    return pen;
}

// A style other than solid or hatched leaves the kind that draw::Brush starts with. The mask keeps
// the three colour bytes and drops the high byte of the COLORREF.
draw::Brush CDC::DeviceBrush() const {
    draw::Brush brush;
    brush.colour = S().brush.lbColor & 0xFFFFFF;
    if (S().brush.lbStyle == BS_SOLID) brush.kind = draw::Brush::Solid;
    if (S().brush.lbStyle == BS_HATCHED) {
        brush.kind = draw::Brush::Hatched;
        brush.hatch = static_cast<int>(S().brush.lbHatch);
    }
    return brush;
}

draw::Font CDC::DeviceFont() const {
    draw::Font font;
    const LOGFONT& f = S().font;
    // A font of the symbol character set shows the Symbol font's characters.
    font.face = f.lfCharSet == SYMBOL_CHARSET ? "Symbol" : f.lfFaceName;
    const double scale = std::fabs(ScaleY());
    // A negative height is the em size itself, a positive one is the height of the whole character
    // cell and has to be converted. Height 0 takes the default cell, which is already in pixels
    // and is not scaled.
    if (f.lfHeight < 0)
        font.size = -f.lfHeight * scale;
    else if (f.lfHeight > 0)
        font.size = draw::EmForCellHeight(f.lfHeight * scale);
    else
        font.size = draw::EmForCellHeight(kDefaultFontHeight);
    font.weight = f.lfWeight;
    font.italic = f.lfItalic != 0;
    font.underline = f.lfUnderline != 0;
    return font;
}

// An index that is not listed gives 0, the same answer the global function gives for an unknown
// handle.
int CDC::GetDeviceCaps(int index) const {
    const draw::DeviceCaps& c = m_device->caps;
    switch (index) {
        case TECHNOLOGY: return c.technology;
        case HORZSIZE: return c.horzSize;
        case VERTSIZE: return c.vertSize;
        case HORZRES: return c.horzRes;
        case VERTRES: return c.vertRes;
        case BITSPIXEL: return c.bitsPixel;
        case PLANES: return c.planes;
        case NUMCOLORS: return c.numColours;
        case LOGPIXELSX: return c.logPixelsX;
        case LOGPIXELSY: return c.logPixelsY;
        case PHYSICALWIDTH: return c.physicalWidth;
        case PHYSICALHEIGHT: return c.physicalHeight;
        case PHYSICALOFFSETX: return c.physicalOffsetX;
        case PHYSICALOFFSETY: return c.physicalOffsetY;
        default: return 0;
    }
}

// --- drawing ----------------------------------------------------------------

CPoint CDC::MoveTo(int x, int y) {
    const CPoint old = GetCurrentPosition();
    S().position = {x, y};
    m_device->lineOpen = false;
    return old;
}

CPoint CDC::GetCurrentPosition() const { return CPoint(S().position.x, S().position.y); }

BOOL CDC::LineTo(int x, int y) {
    const draw::Point from = ToDevice(S().position.x, S().position.y), to = ToDevice(x, y);
    // The position moves even with a null pen, so a later visible line still starts at the right
    // place. The start point was mapped above, before this overwrites it.
    S().position = {x, y};
    const draw::Pen pen = DevicePen();
    if (pen.style == draw::LineStyle::None) return TRUE;
    // A run of LineTo calls is one polyline, as a person would read it.
    auto& items = GetRecording().Items();
    // StartPage and EndPage empty the recording without closing the run, hence the check for an
    // empty list. A new point can join the last polyline without comparing pens, because a change
    // of pen, mapping or position closes the run.
    if (m_device->lineOpen && !items.empty())
        if (auto* line = std::get_if<draw::Polyline>(&items.back())) {
            line->points.push_back(to);
            return TRUE;
        }
    Emit(draw::Polyline{{from, to}, pen});
    // Must follow Emit, which has just cleared the flag.
    m_device->lineOpen = true;
    return TRUE;
}

// Needs at least two points and leaves the current position alone. A null pen still counts as
// success but records nothing.
BOOL CDC::Polyline(const POINT* points, int count) {
    if (!points || count < 2) return FALSE;
    m_device->lineOpen = false;
    draw::Polyline line;
    line.pen = DevicePen();
    for (int i = 0; i < count; ++i) line.points.push_back(ToDevice(points[i].x, points[i].y));
    if (line.pen.style != draw::LineStyle::None) Emit(line);
    return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count) {
    if (!points || count < 2) return FALSE;
    draw::Polygon shape;
    shape.pen = DevicePen();
    shape.brush = DeviceBrush();
    for (int i = 0; i < count; ++i) shape.points.push_back(ToDevice(points[i].x, points[i].y));
    // Emitted even with a null pen, since the brush may still fill the inside.
    Emit(shape);
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
    Emit(draw::Rectangle{DeviceBox(left, top, right, bottom), DevicePen(), DeviceBrush()});
    return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
    Emit(draw::Ellipse{DeviceBox(left, top, right, bottom), DevicePen(), DeviceBrush()});
    return TRUE;
}

// The box and both radial points are mapped first and the angles are measured in pixels, so the
// arc runs counter-clockwise on the screen even where the logical y axis points up. The radial
// points only give directions and need not lie on the ellipse.
BOOL CDC::ArcLike(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, bool pie) {
    draw::Arc arc;
    arc.box = DeviceBox(x1, y1, x2, y2);
    const double cx = (arc.box.left + arc.box.right) / 2.0, cy = (arc.box.top + arc.box.bottom) / 2.0;
    const draw::Point s = ToDevice(x3, y3), e = ToDevice(x4, y4);
    arc.start = VisualAngle(s.x - cx, s.y - cy);
    // The raw difference can be negative: from 90 to 0 degrees it is -90, and one full turn makes
    // it 270, the long way round counter-clockwise.
    double sweep = VisualAngle(e.x - cx, e.y - cy) - arc.start;
    while (sweep <= 0.0) sweep += 360.0;  // equal radials: the whole ellipse
    while (sweep > 360.0) sweep -= 360.0;
    arc.sweep = sweep;
    arc.pie = pie;
    arc.pen = DevicePen();
    // An open arc has no inside to fill, so only a pie takes the brush.
    if (pie) arc.brush = DeviceBrush();
    Emit(arc);
    return TRUE;
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return ArcLike(x1, y1, x2, y2, x3, y3, x4, y4, false);
}

BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return ArcLike(x1, y1, x2, y2, x3, y3, x4, y4, true);
}

// --- fills ----------------------------------------------------------------------

void CDC::FillDeviceBox(const draw::Box& box, COLORREF colour) {
    if (box.right <= box.left || box.bottom <= box.top) return;
    draw::Pen none;
    none.style = draw::LineStyle::None;
    draw::Brush fill;
    fill.kind = draw::Brush::Solid;
    fill.colour = colour & 0xFFFFFF;
    Emit(draw::Rectangle{box, none, fill});
}

void CDC::FillSolidRect(const RECT* rect, COLORREF colour) {
    if (!rect) return;
    // Leaves the colour behind as the background colour of the context, which later calls will
    // see.
    SetBkColor(colour);
    FillDeviceBox(DeviceBox(rect->left, rect->top, rect->right, rect->bottom), colour);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour) {
    const RECT r{x, y, x + cx, y + cy};
    FillSolidRect(&r, colour);
}

// Uses the brush passed in and not the selected one, and leaves the selection as it was. A null
// brush, an empty box or a hollow brush draws nothing.
void CDC::FillRect(const RECT* rect, CBrush* brush) {
    LOGBRUSH lb;
    if (!rect || !brush || !brush->GetLogBrush(&lb)) return;
    const draw::Box box = DeviceBox(rect->left, rect->top, rect->right, rect->bottom);
    if (box.right <= box.left || box.bottom <= box.top || lb.lbStyle == BS_NULL) return;
    draw::Pen none;
    none.style = draw::LineStyle::None;
    draw::Brush fill;
    fill.colour = lb.lbColor & 0xFFFFFF;
    fill.kind = lb.lbStyle == BS_HATCHED ? draw::Brush::Hatched : draw::Brush::Solid;
    fill.hatch = static_cast<int>(lb.lbHatch);
    Emit(draw::Rectangle{box, none, fill});
}

void CDC::FrameRect(const RECT* rect, CBrush* brush) {
    LOGBRUSH lb;
    if (!rect || !brush || !brush->GetLogBrush(&lb)) return;
    const draw::Box b = DeviceBox(rect->left, rect->top, rect->right, rect->bottom);
    const COLORREF c = lb.lbColor;
    // Four strips, each one pixel thick at any scale. The side strips start a pixel below the top
    // and stop a pixel above the bottom, so no corner is filled twice; in a frame two pixels high
    // they are empty and are skipped.
    FillDeviceBox({b.left, b.top, b.right, b.top + 1}, c);
    FillDeviceBox({b.left, b.bottom - 1, b.right, b.bottom}, c);
    FillDeviceBox({b.left, b.top + 1, b.left + 1, b.bottom - 1}, c);
    FillDeviceBox({b.right - 1, b.top + 1, b.right, b.bottom - 1}, c);
}

void CDC::InvertRect(const RECT* rect) {
    if (rect) Emit(draw::Invert{DeviceBox(rect->left, rect->top, rect->right, rect->bottom), false});
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
    const draw::Box box = DeviceBox(x, y, x + width, y + height);
    switch (rop) {
        case DSTINVERT: Emit(draw::Invert{box, false}); break;
        case BLACKNESS: FillDeviceBox(box, RGB(0, 0, 0)); break;
        case WHITENESS: FillDeviceBox(box, RGB(255, 255, 255)); break;
        // Any other code is a fill with the current brush, as PATCOPY asks for. The rectangle is
        // passed on in logical units, because FillRect does the mapping itself.
        default: {
            const RECT r{x, y, x + width, y + height};
            FillRect(&r, GetCurrentBrush());
        }
    }
    return TRUE;
}

// Same primitive as InvertRect, with the flag set to tell the focus rectangle from a full
// inversion.
void CDC::DrawFocusRect(const RECT* rect) {
    if (rect) Emit(draw::Invert{DeviceBox(rect->left, rect->top, rect->right, rect->bottom), true});
}

// --- clipping and state -----------------------------------------------------------

std::optional<draw::Region> CDC::EffectiveClip() const {
    const Device& d = *m_device;
    if (d.systemClip && S().userClip) return d.systemClip->Combine(*S().userClip, RGN_AND);
    if (d.systemClip) return d.systemClip;
    return S().userClip;
}

// A clip with on set to false lifts the clipping. The separate boxes are stored only when there is
// more than one, as the bounds say it all otherwise.
void CDC::EmitClip(const std::optional<draw::Region>& clip) {
    draw::Clip c;
    c.on = clip.has_value();
    if (clip) {
        c.box = clip->Bounds();
        if (clip->Boxes().size() > 1) c.parts = clip->Boxes();
    }
    Emit(c);
}

// Stores the user's part alone but records the combined clip, so the system clip can still be
// applied afresh after the next change.
void CDC::SetUserClip(std::optional<draw::Region> clip) {
    S().userClip = std::move(clip);
    EmitClip(EffectiveClip());
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom) {
    SetUserClip(Intersect(S().userClip, draw::Region(DeviceBox(left, top, right, bottom))));
    return RegionKind(EffectiveClip());
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom) {
    // Something must be there to cut from, so without a user clip the whole extent of the device
    // serves as the start.
    const draw::Region base = S().userClip ? *S().userClip : draw::Region(m_device->extent);
    SetUserClip(base.Combine(draw::Region(DeviceBox(left, top, right, bottom)), RGN_DIFF));
    return RegionKind(EffectiveClip());
}

int CDC::SelectClipRgn(CRgn* region) {
    if (!region) {
        // With no user clip there is nothing to lift, so no needless clip is recorded.
        if (S().userClip) SetUserClip(std::nullopt);
        return RegionKind(EffectiveClip());
    }
    if (!region->GetSafeHandle()) return ERROR_REGION;
    // The region is taken as device pixels and is not mapped, unlike the rectangles of
    // IntersectClipRect and ExcludeClipRect.
    SetUserClip(region->Area());
    return RegionKind(EffectiveClip());
}

int CDC::SelectClipRgn(CRgn* region, int mode) {
    if (mode == RGN_COPY) return SelectClipRgn(region);
    // A null region is meaningful only with RGN_COPY, handled above, where it removes the user
    // clip.
    if (!region || !region->GetSafeHandle() || mode < RGN_AND || mode > RGN_DIFF) return ERROR_REGION;
    const draw::Region base = S().userClip ? *S().userClip : draw::Region(m_device->extent);
    SetUserClip(base.Combine(region->Area(), mode));
    return RegionKind(EffectiveClip());
}

int CDC::GetClipBox(RECT* rect) const {
    if (!rect) return ERROR_REGION;
    const std::optional<draw::Region> clip = EffectiveClip();
    const draw::Box device = clip ? clip->Bounds() : m_device->extent;
    // The answer is in logical units; where the y axis points up, top comes out larger than
    // bottom.
    const draw::Box logical = LogicalBox(device);
    rect->left = static_cast<LONG>(std::lround(logical.left));
    rect->top = static_cast<LONG>(std::lround(logical.top));
    rect->right = static_cast<LONG>(std::lround(logical.right));
    rect->bottom = static_cast<LONG>(std::lround(logical.bottom));
    return RegionKind(clip);
}

BOOL CDC::PtVisible(int x, int y) const {
    const std::optional<draw::Region> clip = EffectiveClip();
    const draw::Point p = ToDevice(x, y);
    return !clip || clip->Contains(p) ? TRUE : FALSE;
}

BOOL CDC::RectVisible(const RECT* rect) const {
    if (!rect) return FALSE;
    const std::optional<draw::Region> clip = EffectiveClip();
    return !clip || clip->Intersects(DeviceBox(rect->left, rect->top, rect->right, rect->bottom)) ? TRUE : FALSE;
}

// Returns the level, counted from 1, that RestoreDC accepts. The State is copied; the recording,
// bitmap and print job are not part of it.
int CDC::SaveDC() {
    m_device->saved.push_back(S());
    return static_cast<int>(m_device->saved.size());
}

BOOL CDC::RestoreDC(int savedDC) {
    std::vector<State>& saved = m_device->saved;
    const int n = static_cast<int>(saved.size());
    // Negative values count back from the newest: with three saved states -1 means level 3 and -3
    // means level 1. Zero fits no level and fails.
    const int level = savedDC < 0 ? n + 1 + savedDC : savedDC;
    if (level < 1 || level > n) return FALSE;
    // Must be read before the state is replaced, as the user clip is part of it.
    const std::optional<draw::Region> before = EffectiveClip();
    S() = saved[static_cast<std::size_t>(level - 1)];
    // Drops the restored level and those above it, so each saved state can be restored only once.
    saved.resize(static_cast<std::size_t>(level - 1));
    const std::optional<draw::Region> after = EffectiveClip();
    if (before.has_value() != after.has_value() || (before && *before != *after)) EmitClip(after);
    m_device->lineOpen = false;
    return TRUE;
}

// --- block transfers ------------------------------------------------------------------

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource, DWORD rop) {
    return StretchBlt(x, y, width, height, source, xSource, ySource, width, height, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource, int widthSource,
                     int heightSource, DWORD) {
    // Only a source with a bitmap has a picture to copy; a memory context without one fails.
    if (!source || !source->m_device->bitmap || !source->m_device->bitmap->GetSafeHandle()) return FALSE;
    const CBitmap& bmp = *source->m_device->bitmap;
    // The source rectangle in the bitmap's pixels, and the part of it the bitmap has.
    const draw::Box s = source->DeviceBox(xSource, ySource, xSource + widthSource, ySource + heightSource);
    const draw::Box have{std::max(s.left, 0.0), std::max(s.top, 0.0), std::min(s.right, double(bmp.Width())),
                         std::min(s.bottom, double(bmp.Height()))};
    if (have.right <= have.left || have.bottom <= have.top || s.Width() <= 0 || s.Height() <= 0) return FALSE;
    const draw::Box d = DeviceBox(x, y, x + width, y + height);
    draw::Placement m;
    // The scale comes from the full source rectangle, not the part the bitmap has, so nothing
    // shifts when the source sticks out. For source 0 to 200 on a bitmap 100 wide and a target
    // from 10 to 110, sx is 0.5 and dx is 10, and the existing half lands on 10 to 60.
    m.sx = d.Width() / s.Width();
    m.sy = d.Height() / s.Height();
    m.dx = d.left - s.left * m.sx;
    m.dy = d.top - s.top * m.sy;
    const draw::Box area = std::get<draw::Rectangle>(draw::Placed(draw::Rectangle{have, {}, {}}, m)).box;
    Place(bmp.Picture(), m, area);
    return TRUE;
}

// Replays a recording through Emit, scaled and moved by m, and confined to area and to the clip of
// this context. StretchBlt and PlayPicture both end here.
void CDC::Place(const draw::Recording& picture, const draw::Placement& m, const draw::Box& area) {
    const draw::Region blit = Intersect(EffectiveClip(), draw::Region(area));
    EmitClip(blit);
    bool hidden = blit.IsEmpty();  // what is drawn under an empty clip is left out
    for (const draw::Primitive& p : picture.Items()) {
        const draw::Primitive placed = draw::Placed(p, m);
        if (const auto* c = std::get_if<draw::Clip>(&placed)) {
            // Clips inside the picture are cut down to the target area. One that lifts the
            // clipping falls back to that area, so the picture cannot draw outside it.
            const draw::Region now = c->on ? ClipArea(*c).Combine(blit, RGN_AND) : blit;
            hidden = now.IsEmpty();
            EmitClip(now);
        } else if (!hidden) {
            Emit(placed);
        }
    }
    // Puts the context's own clip back, or lifts the clipping if it has none; otherwise later
    // shapes would stay confined to the picture.
    EmitClip(EffectiveClip());
}

BOOL CDC::PlayPicture(const draw::Recording& picture, const RECT* rect) {
    if (!rect) return FALSE;
    const draw::Box d = DeviceBox(rect->left, rect->top, rect->right, rect->bottom);
    const double w = picture.PictureWidth(), h = picture.PictureHeight();
    if (w <= 0 || h <= 0 || d.Width() <= 0 || d.Height() <= 0) return FALSE;
    draw::Placement m;
    // Each axis is scaled separately to fill the rectangle, so the proportions are not kept: a 200
    // by 100 picture in a 100 by 100 pixel box gets 0.5 and 1.
    m.sx = d.Width() / w;
    m.sy = d.Height() / h;
    m.dx = d.left;
    m.dy = d.top;
    Place(picture, m, d);
    return TRUE;
}

// --- printing -----------------------------------------------------------------------------

int CDC::StartDoc(const DOCINFO* info) {
    Device& d = *m_device;
    if (d.kind != draw::DeviceKind::Printer || d.docOpen || !m_hDC) return -1;
    // Asked before anything changes, so a failed start leaves the previous job and the flags as
    // they were.
    if (draw::PrintCallFails("StartDoc")) return -1;
    static int nextJob = 1;
    // The job is about to be reset, and the printer name that CreateDC put there has to survive
    // it.
    const std::string printer = d.job.printer;
    d.job = draw::PrintJob{};
    d.job.printer = printer;
    d.job.document = info && info->lpszDocName ? info->lpszDocName : "";
    d.job.output = info && info->lpszOutput ? info->lpszOutput : "";
    d.job.caps = d.caps;
    d.docOpen = true;
    m_bPrinting = TRUE;
    return nextJob++;
}

int CDC::StartDoc(const char* documentName) {
    DOCINFO info;
    info.lpszDocName = documentName;
    return StartDoc(&info);
}

// Needs an open document and no open page. Each page begins with an empty recording of the
// printer's size, so anything drawn before this call does not appear on it.
int CDC::StartPage() {
    Device& d = *m_device;
    if (!d.docOpen || d.pageOpen) return -1;
    if (draw::PrintCallFails("StartPage")) return -1;
    d.recording = draw::Recording(d.caps.horzRes, d.caps.vertRes);
    d.pageOpen = true;
    return 1;
}

int CDC::EndPage() {
    Device& d = *m_device;
    if (!d.pageOpen) return -1;
    // The page is closed before the call can fail. A failed EndPage loses the page, but the next
    // StartPage is still accepted.
    d.pageOpen = false;
    if (draw::PrintCallFails("EndPage")) return -1;
    d.job.pages.push_back(d.recording);
    d.recording.Clear();
    return 1;
}

int CDC::EndDoc() {
    Device& d = *m_device;
    if (!d.docOpen) return -1;
    // A page left open is finished for the caller. If that fails, the job is still ended and
    // logged, without that page.
    if (d.pageOpen) EndPage();
    d.job.ended = true;
    draw::LogPrintJob(d.job);
    d.docOpen = false;
    m_bPrinting = FALSE;
    return 1;
}

int CDC::AbortDoc() {
    Device& d = *m_device;
    if (!d.docOpen) return -1;
    // The page in progress is given up, while pages already finished stay in the job that is
    // logged as aborted.
    d.pageOpen = false;
    d.job.aborted = true;
    draw::LogPrintJob(d.job);
    d.docOpen = false;
    m_bPrinting = FALSE;
    return 1;
}

// --- contexts the system hands out ------------------------------------------------------------

HDC CreateDC(const char* driver, const char* device, const char* output, const void* initData) {
    auto dc = std::make_unique<CDC>();
    if (!dc->CreateDC(driver, device, output, initData)) return nullptr;
    const HDC h = dc->GetSafeHdc();
    Devices()[Key(h)]->systemOwned = true;
    dc.release();  // owned through its handle until DeleteDC
    return h;
}

BOOL DeleteDC(HDC hDC) {
    const auto it = Devices().find(Key(hDC));
    if (it == Devices().end()) return FALSE;
    CDC* owner = it->second->owner;
    if (it->second->systemOwned) {
        // The destructor aborts an open document and removes the table entry, so the iterator must
        // not be used after this.
        delete owner;
        return TRUE;
    }
    // A context that belongs to a caller's CDC is only closed; the object itself stays with the
    // caller.
    return owner ? owner->DeleteDC() : FALSE;
}

int GetDeviceCaps(HDC hDC, int index) {
    const CDC* dc = CDC::FromHandle(hDC);
    return dc ? dc->GetDeviceCaps(index) : 0;
}
