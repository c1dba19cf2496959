#pragma once
// What a drawing is made of: primitives in device units (pixels, x to the
// right, y down), each carrying its own pen, brush and font, and the surface
// that takes them. Device contexts and graph controls draw onto a surface;
// recordings, renderers and picture writers all speak these primitives.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "draw/wingdi.h"

namespace draw {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

struct Box {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
};

enum class LineStyle { Solid, Dash, Dot, DashDot, DashDotDot, None };

struct Pen {
    LineStyle style = LineStyle::Solid;
    double width = 1.0;  // pixels
    COLORREF colour = 0;
};

// A brush paints the inside of closed shapes: not at all, solid, or hatched
// (HS_ kind) with transparent gaps.
struct Brush {
    enum Kind { None, Solid, Hatched } kind = None;
    COLORREF colour = 0;
    int hatch = HS_BDIAGONAL;
};

// The one bundled typeface draws every text; the face name is kept for the
// pictures that name it.
struct Font {
    std::string face = "DejaVu Sans";
    double size = 12.0;  // em height in pixels
    LONG weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
};

struct Polyline {
    std::vector<Point> points;
    Pen pen;
};

struct Polygon {
    std::vector<Point> points;
    Pen pen;  // LineStyle::None: no outline
    Brush brush;
};

struct Rectangle {
    Box box;
    Pen pen;
    Brush brush;
};

struct Ellipse {
    Box box;
    Pen pen;
    Brush brush;
};

// Part of the ellipse in box from the start angle over the sweep, in degrees
// counter-clockwise as seen on the screen; a pie also joins both ends to the
// centre and can be filled.
struct Arc {
    Box box;
    double start = 0.0;
    double sweep = 360.0;
    bool pie = false;
    Pen pen;
    Brush brush;
};

// Text at a reference point; align is the TA_ flags (which point of the
// text's cell box the reference is), angle turns it counter-clockwise on the
// screen about the reference point.
struct Text {
    Point at;
    std::string text;  // UTF-8
    Font font;
    double angle = 0.0;
    UINT align = TA_LEFT | TA_TOP;
    COLORREF colour = 0;
    bool opaque = false;  // the cell box is filled with background first
    COLORREF background = RGB(255, 255, 255);
};

// Limits the following primitives to box, or lifts the limit when off. A
// clip of several rectangles lists them in parts (box is then their bounds).
struct Clip {
    bool on = false;
    Box box;
    std::vector<Box> parts;
};

// Pixels 0x00RRGGBB, rows from the top, stretched onto dest; with transparent
// set, pixels of that colour leave what lies below.
struct Bitmap {
    Box dest;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    bool transparent = false;
    COLORREF transparentColour = 0;
};

// Inverts the colours of what lies below: the whole box, or only a dotted
// frame one pixel wide along its inside (the focus rectangle).
struct Invert {
    Box box;
    bool dottedFrame = false;
};

using Primitive = std::variant<Polyline, Polygon, Rectangle, Ellipse, Arc, Text, Clip, Bitmap, Invert>;

class DRAW_API Surface {
public:
    virtual ~Surface();
    virtual void Draw(const Primitive& primitive) = 0;
};

}  // namespace draw
