/*
 * Replays a recorded list of drawing primitives, finds its bounds, scales single primitives and
 * writes the list as text. Bounds, Placed and Dump each branch on the type a primitive holds; a
 * new type needs a branch in all three, since one they do not know passes without an error. The
 * bounds supply the picture's size where none was set, and for texts they rest on a frame built
 * from font metrics. Angles are in degrees, counter-clockwise on a screen whose y points down.
 */
#include "draw/Recording.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

#include "draw/Fonts.h"

namespace draw {

Surface::~Surface() = default;

namespace {

// Starts inside out, with the low sides at the greatest number and the high sides at the lowest,
// so the first point sets all four. Empty recognises that state.
struct Extent {
    double x0 = std::numeric_limits<double>::max(), y0 = x0;
    double x1 = -x0, y1 = -x0;
    void Add(Point p, double grow = 0.0) {
        x0 = std::min(x0, p.x - grow), y0 = std::min(y0, p.y - grow);
        x1 = std::max(x1, p.x + grow), y1 = std::max(y1, p.y + grow);
    }
    // Both corners go through the point version, so a box whose sides are swapped is still
    // covered.
    void Add(const Box& b, double grow) {
        Add(Point{b.left, b.top}, grow);
        Add(Point{b.right, b.bottom}, grow);
    }
    bool Empty() const { return x0 > x1; }
};

// A one-pixel line covers the pixels it runs through and no more; wider pens
// reach out by the rest of their width on both sides.
double Grow(const Pen& pen) { return pen.style == LineStyle::None ? 0.0 : std::max(0.0, pen.width - 1.0) / 2.0; }

// A small negative number such as -0.001 would print as "-0.00"; it is written as zero so that
// dumps do not differ by a sign nobody sees.
std::string Num(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    if (s == "-0.00") s = "0.00";
    return s;
}

std::string Colour(COLORREF c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

// The names stand in the order of LineStyle, whose value is the index; a change to the enumeration
// must be made here too.
std::string PenText(const Pen& p) {
    static const char* const styles[] = {"solid", "dash", "dot", "dashdot", "dashdotdot", "none"};
    if (p.style == LineStyle::None) return "pen=none";
    return std::string("pen=") + styles[static_cast<int>(p.style)] + "," + Num(p.width) + "," + Colour(p.colour);
}

std::string BrushText(const Brush& b) {
    switch (b.kind) {
        case Brush::Solid: return "brush=solid," + Colour(b.colour);
        case Brush::Hatched: return "brush=hatch" + std::to_string(b.hatch) + "," + Colour(b.colour);
        default: return "brush=none";
    }
}

std::string BoxText(const Box& b) {
    return "[" + Num(b.left) + "," + Num(b.top) + "," + Num(b.right) + "," + Num(b.bottom) + "]";
}

std::string PointsText(const std::vector<Point>& pts) {
    std::string s;
    for (const Point& p : pts) s += " (" + Num(p.x) + "," + Num(p.y) + ")";
    return s;
}

// The FNV-1a hash over the four bytes of each pixel, lowest first. Taking them by shifts gives the
// same hash on machines of either byte order.
std::uint32_t Fnv1a(const std::vector<std::uint32_t>& pixels) {
    std::uint32_t h = 2166136261u;
    for (std::uint32_t p : pixels)
        for (int k = 0; k < 4; ++k) h = (h ^ ((p >> (8 * k)) & 0xFF)) * 16777619u;
    return h;
}

}  // namespace

// Keeps the recorded order, on which it depends what lies over what.
void Recording::Replay(Surface& target) const {
    for (const Primitive& p : m_items) target.Draw(p);
}

namespace {

// Places points given in the text's own frame (x along the baseline from its
// start, y down, baseline at 0) on the device, turned about the reference point.
struct TextFrame {
    // Keeps a reference to the text, which must outlive the frame. The width comes from the font's
    // own face, ascent and descent from the regular one.
    explicit TextFrame(const Text& t) : text(t) {
        const FontMetrics& m = BundledFontMetrics();
        width = TextWidth(t.font, t.text);
        ascent = m.ascent * t.font.size, descent = m.descent * t.font.size;
        // TA_CENTER contains the bit of TA_RIGHT, so it is compared whole and first; otherwise
        // centred text would pass for right-aligned. For a width of 40 the reference point lies at
        // 20 when centred, at 40 when right-aligned and at 0 otherwise.
        ox = (t.align & TA_CENTER) == TA_CENTER ? width / 2.0 : (t.align & TA_RIGHT) ? width : 0.0;
        // TA_BASELINE likewise contains the bit of TA_BOTTOM. With neither, the reference point is
        // the top of the cell, one ascent above the baseline and so negative.
        oy = (t.align & TA_BASELINE) == TA_BASELINE ? 0.0 : (t.align & TA_BOTTOM) ? descent : -ascent;
        const double a = t.angle * std::numbers::pi / 180.0;
        c = std::cos(a), s = std::sin(a);
    }
    Point Place(double x, double y) const {  // counter-clockwise on the screen, whose y points down
        // Measured from the reference point, which therefore stays in place when the text turns.
        // At 90 degrees a point 10 along the baseline lands 10 above the reference point: the
        // cosine is 0, and y loses 10.
        const double dx = x - ox, dy = y - oy;
        return Point{text.at.x + dx * c + dy * s, text.at.y - dx * s + dy * c};
    }
    const Text& text;
    double width, ascent, descent, ox, oy, c, s;
};

}  // namespace

// Goes round the cell from the top left by the top right and bottom right to the bottom left, as
// seen in the text's own frame, so the points make an outline in this order.
std::vector<Point> TextCorners(const Text& t) {
    const TextFrame f(t);
    return {f.Place(0, -f.ascent), f.Place(f.width, -f.ascent), f.Place(f.width, f.descent), f.Place(0, f.descent)};
}

// The start of the baseline on the device. It is the text's own point only when that is aligned
// left and on the baseline.
Point TextOrigin(const Text& t) { return TextFrame(t).Place(0, 0); }

// The sine is subtracted because y points down: 0 degrees is the right end and 90 the top. In a
// box from (0,0) to (100,50), 90 degrees gives (50,0).
Point EllipsePoint(const Box& b, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {(b.left + b.right) / 2.0 + b.Width() / 2.0 * std::cos(a),
            (b.top + b.bottom) / 2.0 - b.Height() / 2.0 * std::sin(a)};
}

// A clip neither adds to the bounds nor cuts them, so what is drawn outside it still counts.
Box Recording::Bounds() const {
    Extent e;
    for (const Primitive& prim : m_items) {
        if (auto* p = std::get_if<Polyline>(&prim)) {
            for (const Point& q : p->points) e.Add(q, Grow(p->pen));
        } else if (auto* p = std::get_if<Polygon>(&prim)) {
            for (const Point& q : p->points) e.Add(q, Grow(p->pen));
        } else if (auto* p = std::get_if<Rectangle>(&prim)) {
            e.Add(p->box, Grow(p->pen));
        } else if (auto* p = std::get_if<Ellipse>(&prim)) {
            e.Add(p->box, Grow(p->pen));
        } else if (auto* p = std::get_if<Arc>(&prim)) {
            // The arc's ends, the centre of a pie, and every quadrant point it passes.
            const double g = Grow(p->pen);
            e.Add(EllipsePoint(p->box, p->start), g);
            e.Add(EllipsePoint(p->box, p->start + p->sweep), g);
            if (p->pie) e.Add(Point{(p->box.left + p->box.right) / 2.0, (p->box.top + p->box.bottom) / 2.0}, g);
            // The sweep may be negative, so the two ends are put in order before the quadrant
            // points between them are sought.
            const double lo = std::min(p->start, p->start + p->sweep), hi = std::max(p->start, p->start + p->sweep);
            // Starts at the first multiple of 90 within the arc. From 30 with a sweep of 100 the
            // range is 30 to 130, and only 90, the top, is added; the ends alone would miss it.
            for (double q = std::ceil(lo / 90.0) * 90.0; q <= hi; q += 90.0) e.Add(EllipsePoint(p->box, q), g);
        } else if (auto* p = std::get_if<Text>(&prim)) {
            // All four corners are needed, since any of them may be the outermost once the text is
            // turned.
            for (const Point& q : TextCorners(*p)) e.Add(q);
        } else if (auto* p = std::get_if<Bitmap>(&prim)) {
            e.Add(p->dest, 0.0);
        } else if (auto* p = std::get_if<Invert>(&prim)) {
            e.Add(p->box, 0.0);
        }
    }
    // With nothing to measure, the inside-out start values would otherwise reach the caller as
    // sizes.
    if (e.Empty()) return Box{};
    return Box{e.x0, e.y0, e.x1, e.y1};
}

namespace {

// Scales first and shifts afterwards, so the shift is in units of the target.
Point Map(Point p, const Placement& m) { return {p.x * m.sx + m.dx, p.y * m.sy + m.dy}; }

// A negative scale swaps the sides, and they are put in order again: left 10 and right 30 at a
// scale of -1 become -30 and -10.
Box Map(const Box& b, const Placement& m) {
    const Point a = Map(Point{b.left, b.top}, m), c = Map(Point{b.right, b.bottom}, m);
    return {std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
}

// A pen has one width for both directions, so it takes the geometric mean of the scales: 2 across
// and 8 down make it 4 times as wide. The sign of a mirroring scale drops out.
Pen Map(Pen pen, const Placement& m) {
    pen.width *= std::sqrt(std::fabs(m.sx * m.sy));
    return pen;
}

}  // namespace

// Works on a copy; the primitive passed in stays as recorded.
Primitive Placed(const Primitive& prim, const Placement& m) {
    Primitive out = prim;
    if (auto* p = std::get_if<Polyline>(&out)) {
        for (Point& q : p->points) q = Map(q, m);
        p->pen = Map(p->pen, m);
    } else if (auto* p = std::get_if<Polygon>(&out)) {
        for (Point& q : p->points) q = Map(q, m);
        p->pen = Map(p->pen, m);
    } else if (auto* p = std::get_if<Rectangle>(&out)) {
        p->box = Map(p->box, m);
        p->pen = Map(p->pen, m);
    } else if (auto* p = std::get_if<Ellipse>(&out)) {
        p->box = Map(p->box, m);
        p->pen = Map(p->pen, m);
    } else if (auto* p = std::get_if<Arc>(&out)) {
        p->box = Map(p->box, m);
        p->pen = Map(p->pen, m);
    } else if (auto* p = std::get_if<Text>(&out)) {
        p->at = Map(p->at, m);
        // A font has a single size, which follows the vertical scale alone; its sign is dropped so
        // that the size does not turn negative.
        p->font.size *= std::fabs(m.sy);
    } else if (auto* p = std::get_if<Clip>(&out)) {
        p->box = Map(p->box, m);
        // The parts move along with the box around them, as a clip of several parts is described
        // by these and not by the box.
        for (Box& b : p->parts) b = Map(b, m);
    } else if (auto* p = std::get_if<Bitmap>(&out)) {
        p->dest = Map(p->dest, m);
    } else if (auto* p = std::get_if<Invert>(&out)) {
        p->box = Map(p->box, m);
    }
    return out;
}

// A size that was set wins. Otherwise the picture reaches from 0, not from the drawing's left
// side, to its right side rounded up: a drawing from 10 to 99.2 is 100 wide.
int Recording::PictureWidth() const {
    return m_width > 0 ? m_width : std::max(1, static_cast<int>(std::ceil(Bounds().right)));
}

// At least 1, like the width, so an empty recording still gives a picture of one pixel.
int Recording::PictureHeight() const {
    return m_height > 0 ? m_height : std::max(1, static_cast<int>(std::ceil(Bounds().bottom)));
}

// One line per primitive in recorded order, for comparing recordings as text. Coordinates are
// rounded to two decimals, so smaller differences do not show.
std::string Recording::Dump() const {
    std::string out;
    for (const Primitive& prim : m_items) {
        if (auto* p = std::get_if<Polyline>(&prim)) {
            out += "polyline " + PenText(p->pen) + PointsText(p->points);
        } else if (auto* p = std::get_if<Polygon>(&prim)) {
            out += "polygon " + PenText(p->pen) + " " + BrushText(p->brush) + PointsText(p->points);
        } else if (auto* p = std::get_if<Rectangle>(&prim)) {
            out += "rectangle " + PenText(p->pen) + " " + BrushText(p->brush) + " " + BoxText(p->box);
        } else if (auto* p = std::get_if<Ellipse>(&prim)) {
            out += "ellipse " + PenText(p->pen) + " " + BrushText(p->brush) + " " + BoxText(p->box);
        } else if (auto* p = std::get_if<Arc>(&prim)) {
            out += std::string(p->pie ? "pie " : "arc ") + PenText(p->pen) + " " + BrushText(p->brush) + " " +
                   BoxText(p->box) + " start=" + Num(p->start) + " sweep=" + Num(p->sweep);
        } else if (auto* p = std::get_if<Text>(&prim)) {
            char align[16];
            std::snprintf(align, sizeof align, "0x%02X", p->align);
            out += "text \"" + p->text + "\" at (" + Num(p->at.x) + "," + Num(p->at.y) + ") size=" + Num(p->font.size) +
                   " angle=" + Num(p->angle) + " align=" + align + " colour=" + Colour(p->colour);
            if (p->opaque) out += " background=" + Colour(p->background);
        } else if (auto* p = std::get_if<Clip>(&prim)) {
            // Whether the clip is on is asked first, as box and parts mean nothing once it is off.
            // A single part is written as the box.
            if (!p->on) {
                out += "clip off";
            } else if (p->parts.size() > 1) {
                out += "clip";
                for (const Box& b : p->parts) out += " " + BoxText(b);
            } else {
                out += "clip " + BoxText(p->box);
            }
        } else if (auto* p = std::get_if<Bitmap>(&prim)) {
            char hash[16];
            // The hash stands in for the pixels, which keeps the line short while a changed
            // picture still shows. Eight digits keep their leading zeros, so the field has a fixed
            // width.
            std::snprintf(hash, sizeof hash, "%08X", Fnv1a(p->pixels));
            out += "bitmap " + BoxText(p->dest) + " " + std::to_string(p->width) + "x" + std::to_string(p->height) +
                   " pixels=" + hash;
            if (p->transparent) out += " transparent=" + Colour(p->transparentColour);
        } else if (auto* p = std::get_if<Invert>(&prim)) {
            out += std::string(p->dottedFrame ? "invert frame " : "invert ") + BoxText(p->box);
        }
        out += "\n";
    }
    return out;
}

}  // namespace draw
