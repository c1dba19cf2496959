#include "draw/CDC.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <numbers>
#include <utility>

#include "draw/Fonts.h"
#include "draw/Pictures.h"

namespace {

constexpr double kPixelsPerInch = 96.0;
// Cell height of a font created with height 0, in pixels.
constexpr LONG kDefaultFontHeight = 16;

std::map<std::uintptr_t, CDC*>& Contexts() {
    static std::map<std::uintptr_t, CDC*> contexts;
    return contexts;
}

struct StockObjects {
    CPen whitePen{PS_SOLID, 0, RGB(255, 255, 255)};
    CPen blackPen{PS_SOLID, 0, RGB(0, 0, 0)};
    CPen nullPen{PS_NULL, 0, 0};
    CBrush whiteBrush{RGB(255, 255, 255)};
    CBrush ltGrayBrush{RGB(192, 192, 192)};
    CBrush grayBrush{RGB(128, 128, 128)};
    CBrush dkGrayBrush{RGB(64, 64, 64)};
    CBrush blackBrush{RGB(0, 0, 0)};
    CBrush nullBrush;
    CFont guiFont;
    StockObjects() {
        LOGBRUSH b;
        b.lbStyle = BS_NULL;
        nullBrush.CreateBrushIndirect(&b);
        guiFont.CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
    }
};

StockObjects& Stock() {
    static StockObjects stock;
    return stock;
}

double VisualAngle(double dx, double dy) {  // counter-clockwise on the screen, degrees
    return std::atan2(-dy, dx) * 180.0 / std::numbers::pi;
}

}  // namespace

CDC::CDC() {
    Stock().blackPen.GetLogPen(&m_state.pen);
    Stock().whiteBrush.GetLogBrush(&m_state.brush);
    Stock().guiFont.GetLogFont(&m_state.font);
}

CDC::~CDC() { Detach(); }

CDC* CDC::FromHandle(HDC hDC) {
    auto it = Contexts().find(reinterpret_cast<std::uintptr_t>(hDC));
    return it == Contexts().end() ? nullptr : it->second;
}

void CDC::Attach() {
    static std::uintptr_t next = 0x100;
    if (m_hDC) return;
    m_hDC = reinterpret_cast<HDC>(next++);
    Contexts()[reinterpret_cast<std::uintptr_t>(m_hDC)] = this;
}

void CDC::Detach() {
    if (!m_hDC) return;
    Contexts().erase(reinterpret_cast<std::uintptr_t>(m_hDC));
    m_hDC = nullptr;
}

BOOL CDC::CreateCompatibleDC(CDC*) {
    if (m_hDC) return FALSE;
    Attach();
    m_memory = true;
    return TRUE;
}

BOOL CDC::DeleteDC() {
    if (!m_hDC) return FALSE;
    FlushToBitmap();
    m_bitmap = nullptr;
    Detach();
    return TRUE;
}

// --- selection and attributes ----------------------------------------------

CPen* CDC::SelectObject(CPen* pen) {
    CPen* old = m_state.penObject ? m_state.penObject : &Stock().blackPen;
    if (!pen || !pen->GetSafeHandle()) return nullptr;
    pen->GetLogPen(&m_state.pen);
    m_state.penObject = pen;
    m_lineOpen = false;
    return old;
}

CBrush* CDC::SelectObject(CBrush* brush) {
    CBrush* old = m_state.brushObject ? m_state.brushObject : &Stock().whiteBrush;
    if (!brush || !brush->GetSafeHandle()) return nullptr;
    brush->GetLogBrush(&m_state.brush);
    m_state.brushObject = brush;
    return old;
}

CFont* CDC::SelectObject(CFont* font) {
    CFont* old = m_state.fontObject ? m_state.fontObject : &Stock().guiFont;
    if (!font || !font->GetSafeHandle()) return nullptr;
    font->GetLogFont(&m_state.font);
    m_state.fontObject = font;
    return old;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    if (!m_memory || !bitmap || !bitmap->GetSafeHandle()) return nullptr;
    FlushToBitmap();
    CBitmap* old = m_bitmap;
    m_bitmap = bitmap;
    m_recording.SetSize(bitmap->Width(), bitmap->Height());
    return old;
}

CGdiObject* CDC::SelectStockObject(int index) {
    StockObjects& s = Stock();
    switch (index) {
        case WHITE_PEN: return SelectObject(&s.whitePen);
        case BLACK_PEN: return SelectObject(&s.blackPen);
        case NULL_PEN: return SelectObject(&s.nullPen);
        case WHITE_BRUSH: return SelectObject(&s.whiteBrush);
        case LTGRAY_BRUSH: return SelectObject(&s.ltGrayBrush);
        case GRAY_BRUSH: return SelectObject(&s.grayBrush);
        case DKGRAY_BRUSH: return SelectObject(&s.dkGrayBrush);
        case BLACK_BRUSH: return SelectObject(&s.blackBrush);
        case NULL_BRUSH: return SelectObject(&s.nullBrush);
        case DEFAULT_GUI_FONT: return SelectObject(&s.guiFont);
        default: return nullptr;
    }
}

COLORREF CDC::SetTextColor(COLORREF colour) { return std::exchange(m_state.textColour, colour); }
COLORREF CDC::SetBkColor(COLORREF colour) { return std::exchange(m_state.bkColour, colour); }

int CDC::SetBkMode(int mode) {
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return std::exchange(m_state.bkMode, mode);
}

UINT CDC::SetTextAlign(UINT flags) { return std::exchange(m_state.align, flags); }

// --- mapping ------------------------------------------------------------------

int CDC::SetMapMode(int mode) {
    // Logical units per inch of the fixed modes; their y axis points up.
    struct Fixed {
        int mode;
        LONG unitsPerInch;
    };
    static const Fixed kFixed[] = {
        {MM_LOMETRIC, 254}, {MM_HIMETRIC, 2540}, {MM_LOENGLISH, 100}, {MM_HIENGLISH, 1000}, {MM_TWIPS, 1440}};
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    const int old = m_state.mapMode;
    m_state.mapMode = mode;
    if (mode == MM_TEXT) {
        m_state.windowExt = {1, 1};
        m_state.viewportExt = {1, 1};
    }
    for (const Fixed& f : kFixed)
        if (f.mode == mode) {
            m_state.windowExt = {f.unitsPerInch, f.unitsPerInch};
            m_state.viewportExt = {static_cast<LONG>(kPixelsPerInch), -static_cast<LONG>(kPixelsPerInch)};
        }
    if (mode == MM_ISOTROPIC) AdjustIsotropic();
    m_lineOpen = false;
    return old;
}

CPoint CDC::SetWindowOrg(int x, int y) {
    const CPoint old = GetWindowOrg();
    m_state.windowOrg = {x, y};
    m_lineOpen = false;
    return old;
}

CPoint CDC::GetWindowOrg() const { return CPoint(m_state.windowOrg.x, m_state.windowOrg.y); }

CSize CDC::SetWindowExt(int cx, int cy) {
    const CSize old = GetWindowExt();
    if (m_state.mapMode != MM_ISOTROPIC && m_state.mapMode != MM_ANISOTROPIC) return old;
    if (cx == 0 || cy == 0) return old;
    m_state.windowExt = {cx, cy};
    if (m_state.mapMode == MM_ISOTROPIC) AdjustIsotropic();
    m_lineOpen = false;
    return old;
}

CSize CDC::GetWindowExt() const { return CSize(m_state.windowExt.cx, m_state.windowExt.cy); }

CPoint CDC::SetViewportOrg(int x, int y) {
    const CPoint old = GetViewportOrg();
    m_state.viewportOrg = {x, y};
    m_lineOpen = false;
    return old;
}

CPoint CDC::GetViewportOrg() const { return CPoint(m_state.viewportOrg.x, m_state.viewportOrg.y); }

CSize CDC::SetViewportExt(int cx, int cy) {
    const CSize old = GetViewportExt();
    if (m_state.mapMode != MM_ISOTROPIC && m_state.mapMode != MM_ANISOTROPIC) return old;
    if (cx == 0 || cy == 0) return old;
    m_state.viewportExt = {cx, cy};
    if (m_state.mapMode == MM_ISOTROPIC) AdjustIsotropic();
    m_lineOpen = false;
    return old;
}

CSize CDC::GetViewportExt() const { return CSize(m_state.viewportExt.cx, m_state.viewportExt.cy); }

// The isotropic mode keeps one scale on both axes: the viewport extent of the
// axis with the larger scale shrinks, its sign stays.
void CDC::AdjustIsotropic() {
    SIZE& v = m_state.viewportExt;
    const SIZE& w = m_state.windowExt;
    const double sx = std::fabs(double(v.cx) / w.cx), sy = std::fabs(double(v.cy) / w.cy);
    if (sx > sy) {
        const LONG cx = static_cast<LONG>(std::lround(sy * std::abs(w.cx)));
        v.cx = (v.cx < 0) != (w.cx < 0) ? -cx : cx;
    } else if (sy > sx) {
        const LONG cy = static_cast<LONG>(std::lround(sx * std::abs(w.cy)));
        v.cy = (v.cy < 0) != (w.cy < 0) ? -cy : cy;
    }
}

double CDC::ScaleX() const { return double(m_state.viewportExt.cx) / m_state.windowExt.cx; }
double CDC::ScaleY() const { return double(m_state.viewportExt.cy) / m_state.windowExt.cy; }

draw::Point CDC::ToDevice(double x, double y) const {
    return {(x - m_state.windowOrg.x) * ScaleX() + m_state.viewportOrg.x,
            (y - m_state.windowOrg.y) * ScaleY() + m_state.viewportOrg.y};
}

void CDC::LPtoDP(POINT* points, int count) const {
    for (int i = 0; points && i < count; ++i) {
        const draw::Point d = ToDevice(points[i].x, points[i].y);
        points[i].x = static_cast<LONG>(std::lround(d.x));
        points[i].y = static_cast<LONG>(std::lround(d.y));
    }
}

void CDC::DPtoLP(POINT* points, int count) const {
    for (int i = 0; points && i < count; ++i) {
        const double x = (points[i].x - m_state.viewportOrg.x) / ScaleX() + m_state.windowOrg.x;
        const double y = (points[i].y - m_state.viewportOrg.y) / ScaleY() + m_state.windowOrg.y;
        points[i].x = static_cast<LONG>(std::lround(x));
        points[i].y = static_cast<LONG>(std::lround(y));
    }
}

draw::Box CDC::DeviceBox(int left, int top, int right, int bottom) const {
    const draw::Point a = ToDevice(left, top), b = ToDevice(right, bottom);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// --- device attributes ----------------------------------------------------------

draw::Pen CDC::DevicePen() const {
    draw::Pen pen;
    const UINT style = m_state.pen.lopnStyle & 0x0F;
    pen.style = style <= PS_NULL ? static_cast<draw::LineStyle>(style) : draw::LineStyle::Solid;
    const double w = m_state.pen.lopnWidth.x * std::fabs(ScaleX());
    pen.width = std::max(1.0, w);  // width 0 is one pixel at any scale
    pen.colour = m_state.pen.lopnColor & 0xFFFFFF;
    return pen;
}

draw::Brush CDC::DeviceBrush() const {
    draw::Brush brush;
    brush.colour = m_state.brush.lbColor & 0xFFFFFF;
    if (m_state.brush.lbStyle == BS_SOLID) brush.kind = draw::Brush::Solid;
    if (m_state.brush.lbStyle == BS_HATCHED) {
        brush.kind = draw::Brush::Hatched;
        brush.hatch = static_cast<int>(m_state.brush.lbHatch);
    }
    return brush;
}

draw::Font CDC::DeviceFont() const {
    draw::Font font;
    const LOGFONT& f = m_state.font;
    font.face = f.lfFaceName;
    const double scale = std::fabs(ScaleY());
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

// --- drawing ----------------------------------------------------------------

CPoint CDC::MoveTo(int x, int y) {
    const CPoint old = GetCurrentPosition();
    m_state.position = {x, y};
    m_lineOpen = false;
    return old;
}

CPoint CDC::GetCurrentPosition() const { return CPoint(m_state.position.x, m_state.position.y); }

BOOL CDC::LineTo(int x, int y) {
    const draw::Point from = ToDevice(m_state.position.x, m_state.position.y), to = ToDevice(x, y);
    m_state.position = {x, y};
    const draw::Pen pen = DevicePen();
    if (pen.style == draw::LineStyle::None) return TRUE;
    // A run of LineTo calls is one polyline, as a person would read it.
    auto& items = m_recording.Items();
    if (m_lineOpen && !items.empty())
        if (auto* line = std::get_if<draw::Polyline>(&items.back())) {
            line->points.push_back(to);
            return TRUE;
        }
    m_recording.Draw(draw::Polyline{{from, to}, pen});
    m_lineOpen = true;
    return TRUE;
}

BOOL CDC::Polyline(const POINT* points, int count) {
    if (!points || count < 2) return FALSE;
    m_lineOpen = false;
    draw::Polyline line;
    line.pen = DevicePen();
    for (int i = 0; i < count; ++i) line.points.push_back(ToDevice(points[i].x, points[i].y));
    if (line.pen.style != draw::LineStyle::None) m_recording.Draw(line);
    return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count) {
    if (!points || count < 2) return FALSE;
    m_lineOpen = false;
    draw::Polygon shape;
    shape.pen = DevicePen();
    shape.brush = DeviceBrush();
    for (int i = 0; i < count; ++i) shape.points.push_back(ToDevice(points[i].x, points[i].y));
    m_recording.Draw(shape);
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
    m_lineOpen = false;
    m_recording.Draw(draw::Rectangle{DeviceBox(left, top, right, bottom), DevicePen(), DeviceBrush()});
    return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
    m_lineOpen = false;
    m_recording.Draw(draw::Ellipse{DeviceBox(left, top, right, bottom), DevicePen(), DeviceBrush()});
    return TRUE;
}

BOOL CDC::ArcLike(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, bool pie) {
    m_lineOpen = false;
    draw::Arc arc;
    arc.box = DeviceBox(x1, y1, x2, y2);
    const double cx = (arc.box.left + arc.box.right) / 2.0, cy = (arc.box.top + arc.box.bottom) / 2.0;
    const draw::Point s = ToDevice(x3, y3), e = ToDevice(x4, y4);
    arc.start = VisualAngle(s.x - cx, s.y - cy);
    double sweep = VisualAngle(e.x - cx, e.y - cy) - arc.start;
    while (sweep <= 0.0) sweep += 360.0;  // equal radials: the whole ellipse
    while (sweep > 360.0) sweep -= 360.0;
    arc.sweep = sweep;
    arc.pie = pie;
    arc.pen = DevicePen();
    if (pie) arc.brush = DeviceBrush();
    m_recording.Draw(arc);
    return TRUE;
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return ArcLike(x1, y1, x2, y2, x3, y3, x4, y4, false);
}

BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return ArcLike(x1, y1, x2, y2, x3, y3, x4, y4, true);
}

BOOL CDC::TextOut(int x, int y, std::string_view text) {
    m_lineOpen = false;
    draw::Text t;
    t.at = ToDevice(x, y);
    t.text = std::string(text);
    t.font = DeviceFont();
    t.angle = m_state.font.lfEscapement / 10.0;
    t.align = m_state.align & (TA_CENTER | TA_BASELINE);
    t.colour = m_state.textColour & 0xFFFFFF;
    t.opaque = m_state.bkMode == OPAQUE;
    t.background = m_state.bkColour & 0xFFFFFF;
    m_recording.Draw(t);
    return TRUE;
}

CSize CDC::GetTextExtent(std::string_view text) const {
    const draw::Font font = DeviceFont();
    const double w = draw::TextWidth(font, text) / std::fabs(ScaleX());
    const double h = draw::BundledFontMetrics().CellHeight() * font.size / std::fabs(ScaleY());
    return CSize(static_cast<LONG>(std::lround(w)), static_cast<LONG>(std::lround(h)));
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* tm) const {
    if (!tm) return FALSE;
    const draw::Font font = DeviceFont();
    const draw::FontMetrics& m = draw::BundledFontMetrics();
    const double sy = std::fabs(ScaleY()), sx = std::fabs(ScaleX());
    tm->tmAscent = static_cast<LONG>(std::lround(m.ascent * font.size / sy));
    tm->tmDescent = static_cast<LONG>(std::lround(m.descent * font.size / sy));
    tm->tmHeight = tm->tmAscent + tm->tmDescent;
    tm->tmInternalLeading = std::max<LONG>(0, tm->tmHeight - static_cast<LONG>(std::lround(font.size / sy)));
    tm->tmExternalLeading = 0;
    tm->tmAveCharWidth = static_cast<LONG>(std::lround(m.averageCharWidth * font.size / sx));
    tm->tmMaxCharWidth = static_cast<LONG>(std::lround(m.maxCharWidth * font.size / sx));
    tm->tmWeight = font.weight;
    return TRUE;
}

// --- clipping and state -----------------------------------------------------------

void CDC::SetClip(std::optional<draw::Box> clip) {
    m_lineOpen = false;
    m_state.clip = clip;
    draw::Clip c;
    c.on = clip.has_value();
    if (clip) c.box = *clip;
    m_recording.Draw(c);
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom) {
    draw::Box b = DeviceBox(left, top, right, bottom);
    if (m_state.clip) {
        const draw::Box& o = *m_state.clip;
        b = {std::max(b.left, o.left), std::max(b.top, o.top), std::min(b.right, o.right),
             std::min(b.bottom, o.bottom)};
        if (b.right < b.left) b.right = b.left;
        if (b.bottom < b.top) b.bottom = b.top;
    }
    SetClip(b);
    return b.Width() > 0 && b.Height() > 0 ? SIMPLEREGION : NULLREGION;
}

int CDC::SelectClipRgn(CRgn* region) {
    if (region) return ERROR_REGION;  // regions other than the null one are not kept
    if (m_state.clip) SetClip(std::nullopt);
    return SIMPLEREGION;
}

int CDC::SaveDC() {
    m_saved.push_back(m_state);
    return static_cast<int>(m_saved.size());
}

BOOL CDC::RestoreDC(int savedDC) {
    const int n = static_cast<int>(m_saved.size());
    const int level = savedDC < 0 ? n + 1 + savedDC : savedDC;
    if (level < 1 || level > n) return FALSE;
    const std::optional<draw::Box> before = m_state.clip;
    m_state = m_saved[level - 1];
    m_saved.resize(level - 1);
    const bool same = before.has_value() == m_state.clip.has_value() &&
                      (!before || (before->left == m_state.clip->left && before->top == m_state.clip->top &&
                                   before->right == m_state.clip->right && before->bottom == m_state.clip->bottom));
    if (!same) SetClip(m_state.clip);
    m_lineOpen = false;
    return TRUE;
}

// --- bitmaps ------------------------------------------------------------------

void CDC::FlushToBitmap() {
    if (!m_memory || !m_bitmap || m_recording.IsEmpty() || !m_bitmap->GetSafeHandle()) return;
    const int w = m_bitmap->Width(), h = m_bitmap->Height();
    draw::Recording canvas(w, h);
    canvas.Draw(draw::Bitmap{draw::Box{0, 0, double(w), double(h)}, w, h, m_bitmap->Pixels()});
    m_recording.Replay(canvas);
    m_bitmap->Pixels() = draw::Rasterize(canvas, w, h);
    m_recording.Clear();
    m_lineOpen = false;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource, DWORD rop) {
    return StretchBlt(x, y, width, height, source, xSource, ySource, width, height, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource, int widthSource,
                     int heightSource, DWORD) {
    if (!source || !source->m_bitmap || !source->m_bitmap->GetSafeHandle()) return FALSE;
    source->FlushToBitmap();
    const CBitmap& bmp = *source->m_bitmap;
    // The source rectangle in the source's device pixels, cut to the bitmap.
    const draw::Box s = source->DeviceBox(xSource, ySource, xSource + widthSource, ySource + heightSource);
    const int sx0 = std::clamp(static_cast<int>(std::lround(s.left)), 0, bmp.Width());
    const int sy0 = std::clamp(static_cast<int>(std::lround(s.top)), 0, bmp.Height());
    const int sx1 = std::clamp(static_cast<int>(std::lround(s.right)), 0, bmp.Width());
    const int sy1 = std::clamp(static_cast<int>(std::lround(s.bottom)), 0, bmp.Height());
    if (sx1 <= sx0 || sy1 <= sy0) return FALSE;
    draw::Bitmap out;
    out.dest = DeviceBox(x, y, x + width, y + height);
    out.width = sx1 - sx0;
    out.height = sy1 - sy0;
    out.pixels.reserve(static_cast<std::size_t>(out.width) * out.height);
    for (int row = sy0; row < sy1; ++row)
        for (int col = sx0; col < sx1; ++col)
            out.pixels.push_back(bmp.Pixels()[static_cast<std::size_t>(row) * bmp.Width() + col]);
    m_lineOpen = false;
    m_recording.Draw(out);
    return TRUE;
}
