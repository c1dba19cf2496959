/*
 * Turns drawing calls into entries of a call log and objects of m_scene, and makes pictures from
 * that scene on demand. An object takes over the pen, number and text background in force when it
 * is added, so SetPen and SetTextBackground must come before the shapes they are meant for;
 * SetObjectStyle restyles objects already there. View window, axes, caption and pixel size are not
 * stored in the objects: Render reads them afresh, so they may be set before or after drawing.
 * Refresh, SaveMetafile and SavePng all go through Render and therefore show the same picture for
 * the same state.
 */
#include "graphscene/Canvas2D.h"

#include <algorithm>
#include <cmath>

#include "draw/CallLog.h"
#include "draw/Fonts.h"
#include "draw/Pictures.h"

namespace graph2d {

namespace {

using draw::calllog::Arg;
using draw::calllog::Colour;

// Bundles DrawPolygon's count and arrays into one log argument. The pointers are borrowed for the
// length of the call only.
struct Points {
    LONG n;
    const double* x;
    const double* y;
};

// The count is written as passed, even when no points can be: n = 3 with a null array gives "3,
// []". The null test matters because DrawPolygon logs before it checks its input.
std::string Arg(const Points& p) {
    std::string s = std::to_string(p.n) + ", [";
    for (LONG i = 0; p.x && p.y && i < p.n; ++i) s += (i ? " (" : "(") + Arg(p.x[i]) + "," + Arg(p.y[i]) + ")";
    return s + "]";
}

}  // namespace

// The fold runs left to right, so arguments appear in call order, with a comma before each one but
// the first. With no arguments it expands to nothing, which leaves "Clear()".
template <class... A>
void SceneCanvas::Log(const char* name, const A&... args) {
    std::string call = std::string(name) + "(";
    bool first = true;
    ((call += (first ? "" : ", ") + Arg(args), first = false), ...);
    LogCall(call + ")");
}

// Appends a half-filled object and returns the stored one; callers write its points and other
// fields through the reference before adding another.
Object& SceneCanvas::Add(Kind kind) {
    Object o;
    o.kind = kind;
    o.pen = m_pen;
    // Objects count 0, 1, 2 from the last Clear until SetTextBackground names a number; after
    // SetTextBackground(7, 0) the following ones all get 7, so a number can be shared.
    o.number = m_explicitNumbers ? m_number : m_nextNumber;
    o.draggable = m_explicitNumbers && m_draggable;
    ++m_nextNumber;
    o.opaque = m_textBackground;
    o.background = m_backgroundColour;
    m_scene.Objects().push_back(o);
    return m_scene.Objects().back();
}

// Empties objects and menu and goes back to numbering from 0. Pen, text background, view window,
// axes, caption and call log survive, so a new sketch starts with the old settings.
void SceneCanvas::Clear() {
    Log("Clear");
    m_scene.Objects().clear();
    m_menu.clear();
    m_explicitNumbers = false;
    m_number = 0;
    m_draggable = false;
    m_nextNumber = 0;
}

void SceneCanvas::SetViewFlag(BOOL flag) {
    Log("SetViewFlag", flag);
    m_viewFlag = flag;
}

void SceneCanvas::DrawLine(double x1, double y1, double x2, double y2) {
    Log("DrawLine", x1, y1, x2, y2);
    Add(Kind::Line).points = {{x1, y1}, {x2, y2}};
}

void SceneCanvas::DrawPolygon(LONG n, const double* x, const double* y) {
    Log("DrawPolygon", Points{n, x, y});
    // A rejected polygon is in the log but adds no object and uses up no number.
    if (n <= 0 || !x || !y) return;
    Object& o = Add(Kind::Polygon);
    for (LONG i = 0; i < n; ++i) o.points.push_back({x[i], y[i]});
}

void SceneCanvas::DrawRectangle(double x1, double y1, double x2, double y2) {
    Log("DrawRectangle", x1, y1, x2, y2);
    Add(Kind::Rectangle).points = {{x1, y1}, {x2, y2}};
}

void SceneCanvas::DrawText(double x, double y, double angle, double height, std::string_view text) {
    Log("DrawText", x, y, angle, height, text);
    Object& o = Add(Kind::Text);
    o.points = {{x, y}};
    o.angle = angle;
    o.height = height;
    o.text = text;
}

void SceneCanvas::DrawTextPt(double x, double y, double angle, short pointSize, std::string_view text) {
    Log("DrawTextPt", x, y, angle, pointSize, text);
    Object& o = Add(Kind::TextPt);
    o.points = {{x, y}};
    o.angle = angle;
    // The height field holds points here but the caller's height in DrawText, so code reading it
    // has to look at the object's kind first.
    o.height = pointSize;
    o.text = text;
}

void SceneCanvas::DrawTextInRect(double x1, double y1, double x2, double y2, double angle, double height,
                             std::string_view text) {
    Log("DrawTextInRect", x1, y1, x2, y2, angle, height, text);
    Object& o = Add(Kind::TextInRect);
    o.points = {{x1, y1}, {x2, y2}};
    o.angle = angle;
    o.height = height;
    o.text = text;
}

void SceneCanvas::DrawDimension(double x1, double y1, double x2, double y2, double dx, double dy, double textHeight,
                            double arrowSize, std::string_view text, short kind, BOOL flag, short side) {
    Log("DrawDimension", x1, y1, x2, y2, dx, dy, textHeight, arrowSize, text, kind, flag, side);
    Object& o = Add(Kind::Dimension);
    o.points = {{x1, y1}, {x2, y2}};
    o.offset = {dx, dy};
    o.height = textHeight;
    o.size = arrowSize;
    o.text = text;
    // The same code field holds the position code in DrawArrowVector; its meaning depends on the
    // object's kind.
    o.code = kind;
    o.side = side;
}

void SceneCanvas::DrawDimensionPt(double x1, double y1, double x2, double y2, double dx, double dy, short pointSize,
                              double arrowSize, std::string_view text, short kind, BOOL flag, short side) {
    Log("DrawDimensionPt", x1, y1, x2, y2, dx, dy, pointSize, arrowSize, text, kind, flag, side);
    Object& o = Add(Kind::DimensionPt);
    o.points = {{x1, y1}, {x2, y2}};
    o.offset = {dx, dy};
    o.height = pointSize;
    o.size = arrowSize;
    o.text = text;
    o.code = kind;
    o.side = side;
}

void SceneCanvas::Refresh() {
    Log("Refresh");
    // A snapshot: objects drawn later do not appear in Screen() until the next Refresh, whereas
    // Render and SavePng show them at once.
    m_screen = Render();
    ++m_refreshCount;
}

void SceneCanvas::SetWindowRect(short x, short y, short width, short height) {
    Log("SetWindowRect", x, y, width, height);
    // Negative sizes become 0, which PixelSize then replaces: a width of -5 with a height of 300
    // is shown as 640 x 480.
    m_size = CSize(std::max<LONG>(0, width), std::max<LONG>(0, height));
}

// Mode 2 puts an opaque background of the colour behind the following texts.
// Modes 0 and 3 switch it off and, from the first call that names an object
// number (non-zero, or mode 3 for draggable handles), number the following
// objects with the value instead of by drawing order until the next Clear.
// Handles can be picked whatever the pen's pick flag says.
void SceneCanvas::SetTextBackground(LONG value, LONG mode) {
    Log("SetTextBackground", value, mode);
    if (mode == 2) {
        m_textBackground = true;
        // Keeps the three colour bytes and drops the top one: 0x01FF0000 becomes 0xFF0000.
        // Returning here leaves the numbering as it was.
        m_backgroundColour = static_cast<COLORREF>(value) & 0xFFFFFF;
        return;
    }
    m_textBackground = false;
    // Value 0 in mode 0 counts as a number only once numbering is explicit: as a first call it
    // just ends the background, after (7, 0) it numbers the next objects 0.
    if ((mode == 0 || mode == 3) && (value != 0 || mode == 3 || m_explicitNumbers)) {
        m_explicitNumbers = true;
        m_number = value;
        // A later call with mode 0 ends dragging for the objects that follow, when it gets this
        // far.
        m_draggable = mode == 3;
    }
}

// A force arrow of the length that ends at the point, pointing along the
// vector (dx, dy); the vector's length is the head's, the text stands at the tail.
void SceneCanvas::DrawArrow(float x, float y, float dx, float dy, float length, std::string_view text) {
    Log("DrawArrow", x, y, dx, dy, length, text);
    Object& o = Add(Kind::Arrow);
    const double head = std::hypot(dx, dy);
    // A zero vector has no direction; the zeros avoid a division by zero and let tail and tip
    // coincide. For (3, 4) the head is 5 and the direction (0.6, 0.8), so length 10 ending at (10,
    // 10) starts at (4, 2).
    const double ux = head > 0 ? dx / head : 0.0, uy = head > 0 ? dy / head : 0.0;
    o.points = {{x - length * ux, y - length * uy}, {x, y}};
    o.size = head;
    o.height = head;
    o.text = text;
}

// A load of two values: the sizes are its ordinates at the two points, on
// the side the offset points to; the texts stand beyond them.
void SceneCanvas::DrawDimensionTwoTexts(float x1, float y1, float x2, float y2, float dx, float dy, float size1,
                                    float size2, std::string_view text1, std::string_view text2) {
    Log("DrawDimensionTwoTexts", x1, y1, x2, y2, dx, dy, size1, size2, text1, text2);
    Object& o = Add(Kind::DimensionTwoTexts);
    o.points = {{x1, y1}, {x2, y2}};
    o.offset = {dx, dy};
    // height and height2 carry the two ordinates here, not text heights.
    o.height = size1;
    o.height2 = size2;
    o.text = text1;
    o.text2 = text2;
}

void SceneCanvas::DrawArc(double cx, double cy, double sx, double sy, double ex, double ey) {
    Log("DrawArc", cx, cy, sx, sy, ex, ey);
    Add(Kind::Arc).points = {{cx, cy}, {sx, sy}, {ex, ey}};
}

void SceneCanvas::DrawPoint(double x, double y, double size) {
    Log("DrawPoint", x, y, size);
    Object& o = Add(Kind::Point);
    o.points = {{x, y}};
    o.size = size;
}

void SceneCanvas::SetCaption(std::string_view text, short position, short size) {
    Log("SetCaption", text, position, size);
    m_caption = Caption{std::string(text), position, size};
}

// Width at a text height in world units: the bundled font scaled so that its
// cell is that high.
double SceneCanvas::GetTextWidth(double height, std::string_view text) {
    Log("GetTextWidth", height, text);
    // Written as a negation so that NaN is turned away along with zero and negative heights.
    if (!(height > 0)) return 0.0;
    draw::Font font;
    font.size = draw::EmForCellHeight(height);
    return draw::TextWidth(font, text);
}

void SceneCanvas::SetViewWindow(double x1, double y1, double x2, double y2) {
    Log("SetViewWindow", x1, y1, x2, y2);
    // Four zeros mean the whole drawing, the same state FitView sets; m_view then keeps its old
    // box unused.
    m_wholeView = x1 == 0 && y1 == 0 && x2 == 0 && y2 == 0;
    // Corners may come in any order: (10, 5, 0, 0) gives left 0, top 0, right 10, bottom 5. Top is
    // thus the smaller y, which GetViewWindow relies on for ymin.
    if (!m_wholeView) m_view = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

void SceneCanvas::SetPen(LONG colour, LONG lineStyle, LONG fillStyle, BOOL flag) {
    Log("SetPen", Colour{colour}, lineStyle, fillStyle, flag);
    m_pen = Pen{static_cast<COLORREF>(colour), lineStyle, fillStyle, flag};
}

void SceneCanvas::SetObjectStyle(LONG number, LONG colour, LONG lineStyle, LONG fillStyle) {
    Log("SetObjectStyle", number, Colour{colour}, lineStyle, fillStyle);
    // Restyles every object with this number. The pen's flag stays as it was, and the current pen
    // for later objects is not touched.
    for (Object& o : m_scene.Objects())
        if (o.number == number) {
            o.pen.colour = static_cast<COLORREF>(colour);
            o.pen.lineStyle = lineStyle;
            o.pen.fillStyle = fillStyle;
        }
}

// The picture of what the window shows, in tenths of a pixel so that nothing
// is lost to rounding.
void SceneCanvas::SaveMetafile(std::string_view path) {
    Log("SaveMetafile", path);
    draw::EmfOptions options;
    options.unitsPerPixel = 10;
    draw::WriteEmf(Render(), NativePath(path), options);
}

void SceneCanvas::SetCoordinateSystem(double ox, double oy, double xx, double xy, double yx, double yy) {
    Log("SetCoordinateSystem", ox, oy, xx, xy, yx, yy);
    m_scene.GetAxes() = Axes{{ox, oy}, {xx, xy}, {yx, yy}};
}

// Position code 0: the arrow starts at the point; -1: it ends there; 1: it is
// centred on it. A head size below 0 is a fifth of the arrow's length.
void SceneCanvas::DrawArrowVector(double x, double y, double dx, double dy, double head, double position, double third,
                              BOOL filled) {
    Log("DrawArrowVector", x, y, dx, dy, head, position, third, filled);
    Object& o = Add(Kind::ArrowVector);
    // Rounds to the nearest whole number, halves away from zero: 0.4 counts as 0, 0.5 as 1. Only
    // the sign matters for the placing below.
    const int code = static_cast<int>(std::lround(position));
    Point tail{x, y};
    if (code < 0) tail = {x - dx, y - dy};
    // For the point (10, 0) and vector (4, 0) the arrow runs from 10 to 14 with code 0, 6 to 10
    // with -1 and 8 to 12 with 1.
    if (code > 0) tail = {x - dx / 2, y - dy / 2};
    o.points = {tail, {tail.x + dx, tail.y + dy}};
    o.code = code;
    // A head of -1 on the vector (3, 4) becomes 0.2 * 5 = 1; a head of 0 is kept as 0.
    o.size = head < 0 ? 0.2 * std::hypot(dx, dy) : head;
    o.filled = filled != FALSE;
}

// Null pointers are skipped, so a caller can ask for single edges. While the whole drawing is
// shown, the answer follows the scene's extent and can change as objects are added.
void SceneCanvas::GetViewWindow(double* xmin, double* ymin, double* xmax, double* ymax) {
    Log("GetViewWindow");
    const draw::Box b = ViewBox();
    if (xmin) *xmin = b.left;
    if (ymin) *ymin = b.top;
    if (xmax) *xmax = b.right;
    if (ymax) *ymax = b.bottom;
}

void SceneCanvas::ShowAxes(BOOL show, BOOL xReversed, std::string_view xLabel, BOOL yReversed, std::string_view yLabel) {
    Log("ShowAxes", show, xReversed, xLabel, yReversed, yLabel);
    m_axisDisplay =
        AxisDisplay{show != FALSE, xReversed != FALSE, std::string(xLabel), yReversed != FALSE, std::string(yLabel)};
}

void SceneCanvas::FitView() {
    Log("FitView");
    m_wholeView = true;
}

// One missing dimension replaces both. GetClientRect, View and Render all ask this virtual method,
// so an override changes the size for all three.
CSize SceneCanvas::PixelSize() const { return m_size.cx > 0 && m_size.cy > 0 ? m_size : CSize(640, 480); }

void SceneCanvas::GetClientRect(RECT* rect) const {
    if (!rect) return;
    const CSize size = PixelSize();
    *rect = RECT{0, 0, size.cx, size.cy};
}

draw::Box SceneCanvas::ViewBox() const { return m_wholeView ? m_scene.Extent() : m_view; }

// Built anew on each call from axes, box and size, so no setter has to invalidate anything.
ViewTransform SceneCanvas::View() const {
    const CSize size = PixelSize();
    return ViewTransform(m_scene.GetAxes(), ViewBox(), size.cx, size.cy);
}

draw::Recording SceneCanvas::Render() const {
    const CSize size = PixelSize();
    draw::Recording r(size.cx, size.cy);
    m_scene.Render(r, View(), m_caption, m_axisDisplay);
    return r;
}

// Unlike SaveMetafile this is const and leaves no entry in the call log.
BOOL SceneCanvas::SavePng(std::string_view path) const { return draw::WritePng(Render(), NativePath(path)) ? TRUE : FALSE; }

void SceneCanvas::AddMenuItem(std::string_view text, LONG id, BOOL enabled, BOOL checked) {
    Log("AddMenuItem", text, id, enabled, checked);
    m_menu.push_back(MenuItem{std::string(text), id, enabled, checked});
}

}  // namespace graph2d
