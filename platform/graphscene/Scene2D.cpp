/*
 * Turns a list of 2D objects in world coordinates into pixel primitives, and finds the object
 * under a pixel. ViewTransform fits a world box into the window; ObjectPrimitives passes an
 * object's points through it and returns lines, polygons, arcs and texts. LaidOut does this for
 * the whole list with one shared TextRoom, so where a dimension text lands depends on the objects
 * before it. Drawing and picking both go through LaidOut and therefore agree on where things
 * stand. The scene's extent is computed without a view, in world units, by separate code that has
 * to follow the same geometry.
 */
#include "graphscene/Scene2D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

#include "draw/Fonts.h"

namespace graph2d {

namespace {

// Taken off on both sides: a window 640 pixels wide leaves 624 for the view.
constexpr double kMargin = 8.0;         // pixels kept free around the view
// Measured on the screen, so a thin line is as easy to hit at any zoom.
constexpr double kPickTolerance = 4.0;  // pixels

Point Add(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point Sub(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point Mul(Point a, double k) { return {a.x * k, a.y * k}; }
double Length(Point a) { return std::hypot(a.x, a.y); }
// A zero vector stays zero instead of being divided by its length; callers test for that result to
// detect a missing direction.
Point Unit(Point a) {
    const double l = Length(a);
    return l > 0 ? Mul(a, 1.0 / l) : Point{0, 0};
}

// The world-to-screen matrix of the axes before scaling: the control's own
// frame has y up, the screen y down.
void UnitMatrix(const Axes& axes, double& a, double& b, double& c, double& d) {
    // The columns are the screen images of the world's x and y axes, and the second row is negated
    // to turn y over. Axes (1,0) and (0,1) give 1, 0, 0, -1, with determinant -1.
    a = axes.xAxis.x, b = axes.yAxis.x, c = -axes.xAxis.y, d = -axes.yAxis.y;
    // Parallel or zero axes have no inverse. Replacing them here lets WorldVector and
    // AddTextCorners divide by the determinant without a check of their own.
    if (std::fabs(a * d - b * c) < 1e-12) a = 1, b = 0, c = 0, d = -1;  // unusable axes: the control's own
}

// Style 1 is a solid line of double width, and unknown styles fall back to a thin solid one. Style
// 4 draws nothing, but its geometry is still produced for picking.
draw::Pen ScreenPen(const Pen& pen) {
    draw::Pen p;
    p.colour = pen.colour & 0xFFFFFF;
    p.width = pen.lineStyle == 1 ? 2.0 : 1.0;
    switch (pen.lineStyle) {
        case 2: p.style = draw::LineStyle::Dash; break;
        case 3: p.style = draw::LineStyle::Dot; break;
        case 4: p.style = draw::LineStyle::None; break;
        default: p.style = draw::LineStyle::Solid;
    }
    return p;
}

// Fill style 0 means solid, not empty; a value outside 0 to 2 gives no fill.
draw::Brush ScreenBrush(const Pen& pen) {
    draw::Brush b;
    b.colour = pen.colour & 0xFFFFFF;
    switch (pen.fillStyle) {
        case 0: b.kind = draw::Brush::Solid; break;
        case 1: b.kind = draw::Brush::Hatched, b.hatch = HS_BDIAGONAL; break;
        case 2: b.kind = draw::Brush::Hatched, b.hatch = HS_DIAGCROSS; break;
        default: b.kind = draw::Brush::None;
    }
    return b;
}

// Degrees counter-clockwise as seen on the screen. The y is negated because screen y grows
// downwards: the vector (0,-1), pointing up, gives 90.
double VisualAngle(Point v) { return std::atan2(-v.y, v.x) * 180.0 / std::numbers::pi; }

// A text angle is given in world axes, from the world x axis towards the
// world y axis, as every other direction of the drawing: on the screen the
// text turns with the world's x axis, so that in a world whose y runs down a
// text of 90 degrees reads from top to bottom. Its cell lies on the world's
// +y side of the reference point, turned with it. Glyphs are never mirrored.
Point WorldDirection(double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {std::cos(a), std::sin(a)};
}

// Direction on the screen towards the top of a text turned by degrees counter-clockwise.
Point Up(double degrees) {
    // At 0 degrees this is (0,-1), up the screen. At 90 it is (-1,0), because a text read from
    // bottom to top has its top on the left.
    const double a = degrees * std::numbers::pi / 180.0;
    return {-std::sin(a), -std::cos(a)};
}

draw::Text MakeText(Point at, const std::string& s, double cellPixels, double angle, UINT align, const Object& o) {
    draw::Text t;
    t.at = at;
    t.text = s;
    // The height passed in is that of the whole character cell, while the font is sized by its em,
    // hence the conversion.
    t.font.size = draw::EmForCellHeight(cellPixels);
    t.angle = angle;
    t.align = align;
    t.colour = o.pen.colour & 0xFFFFFF;
    t.opaque = o.opaque;
    t.background = o.background & 0xFFFFFF;
    return t;
}

// A text whose cell is centred on a screen point.
draw::Text CentredText(Point centre, const std::string& s, double cellPixels, double angle, const Object& o) {
    const draw::FontMetrics& m = draw::BundledFontMetrics();
    const double em = draw::EmForCellHeight(cellPixels);
    // The middle of the cell lies half of (ascent - descent) above the baseline, so the baseline
    // goes that far below the centre. With an ascent of 0.9, a descent of 0.2 and an em of 10
    // pixels, that is 3.5 pixels. Moving along Up keeps this right for turned texts.
    const Point baseline = Add(centre, Mul(Up(angle), -(m.ascent - m.descent) * em / 2.0));
    return MakeText(baseline, s, cellPixels, angle, TA_CENTER | TA_BASELINE, o);
}

// Texts read from left to right or from bottom to top.
double Readable(double degrees) {
    while (degrees > 90.0) degrees -= 180.0;
    while (degrees <= -90.0) degrees += 180.0;
    // The result lies above -90 and up to 90: 135 becomes -45, and -90 becomes 90, so a vertical
    // text reads from bottom to top.
    return degrees;
}

std::string Format2(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

void AddArrowHead(std::vector<draw::Primitive>& out, Point tip, Point direction, double length, bool filled,
                  const draw::Pen& pen) {
    const Point u = Unit(direction);
    // A head without length or direction is left out, as happens for an arrow whose tail and tip
    // coincide.
    if (length <= 0 || (u.x == 0 && u.y == 0)) return;
    const Point n{-u.y, u.x};
    const Point base = Sub(tip, Mul(u, length));
    // The base is two thirds of the length wide: a head 9 pixels long has its back corners 3
    // pixels to either side of the shaft.
    const std::vector<Point> head{tip, Add(base, Mul(n, length / 3)), Sub(base, Mul(n, length / 3))};
    draw::Brush brush;
    if (filled) brush.kind = draw::Brush::Solid, brush.colour = pen.colour;
    out.push_back(draw::Polygon{head, pen, brush});
}

// The two-value element, a load of two ordinates: the offset is the
// direction of the load's arrows, which point at the line, so the sizes
// stand at the two points against it (across the line, to its left, when
// there is no offset). u is the direction the ordinates stand in.
void TwoValueOrdinates(const Object& o, Point& u, Point& t1, Point& t2) {
    // Needs two points in the object; callers check that first. All results are in world
    // coordinates.
    u = Mul(Unit(o.offset), -1);
    if (u.x == 0 && u.y == 0) {
        const Point d = Unit(Sub(o.points[1], o.points[0]));
        u = {-d.y, d.x};
    }
    // The two heights are signed: a negative one puts its ordinate on the other side of the line,
    // so the outline can cross it.
    t1 = Add(o.points[0], Mul(u, o.height));
    t2 = Add(o.points[1], Mul(u, o.height2));
}

void AddDimensionEnds(std::vector<draw::Primitive>& out, Point q1, Point q2, int kind, double size,
                      const draw::Pen& pen) {
    // Coinciding ends leave no direction to draw along, so such a dimension gets neither arrows
    // nor ticks.
    const Point u = Unit(Sub(q2, q1));
    if (size <= 0 || (u.x == 0 && u.y == 0)) return;
    if (kind == 2) {  // oblique ticks
        const double c = std::cos(std::numbers::pi / 4), s = std::sin(std::numbers::pi / 4);
        // The line's direction turned by 45 degrees, half a tick long and laid off both ways from
        // the end. For a line to the right and size 10 this is about (3.54,-3.54), a tick of 10
        // pixels rising to the right.
        const Point t = Mul(Point{u.x * c + u.y * s, -u.x * s + u.y * c}, size / 2);
        out.push_back(draw::Polyline{{Sub(q1, t), Add(q1, t)}, pen});
        out.push_back(draw::Polyline{{Sub(q2, t), Add(q2, t)}, pen});
    } else {  // arrows pointing at both ends
        // The tip stands exactly on the end and the body lies inwards, between the two ends.
        AddArrowHead(out, q1, Mul(u, -1), size, true, pen);
        AddArrowHead(out, q2, u, size, true, pen);
    }
}

// Where a dimension text may not stand: the window's edges, the ends
// (arrowheads or ticks) of every dimension line of the drawing and the
// dimension texts placed before it. Outlines are convex, in pixels.
struct TextRoom {
    double width = 0.0, height = 0.0;
    // LaidOut enters the ends of all dimension lines before any text is placed; AddDimensionText
    // then adds each text it places through the room. Filling it in another order would let a text
    // cover the arrowhead of a later dimension.
    std::vector<std::vector<Point>> taken;

    bool Free(const draw::Text& text) const;
};

// Whether two convex outlines share area (no separating axis among their
// edges' normals); touching is not sharing.
bool ConvexOverlap(const std::vector<Point>& p, const std::vector<Point>& q) {
    // An outline without an edge cannot overlap anything; this also covers the empty result of
    // EndOutline.
    if (p.size() < 2 || q.size() < 2) return false;
    for (const auto* poly : {&p, &q})
        for (std::size_t i = 0; i < poly->size(); ++i) {
            const Point a = (*poly)[i], b = (*poly)[(i + 1) % poly->size()];
            const Point n{b.y - a.y, a.x - b.x};
            // A repeated point gives an edge without a normal. Its projections would all be 0 and
            // would wrongly count as a gap.
            if (n.x == 0 && n.y == 0) continue;
            // The shadow of an outline on the normal, as lowest and highest value. The normal is
            // not brought to unit length, so the values only compare with others on the same
            // normal.
            auto range = [&n](const std::vector<Point>& r) {
                double lo = std::numeric_limits<double>::max(), hi = -lo;
                for (const Point& x : r) {
                    const double v = x.x * n.x + x.y * n.y;
                    lo = std::min(lo, v), hi = std::max(hi, v);
                }
                return std::pair{lo, hi};
            };
            const auto [plo, phi] = range(p);
            const auto [qlo, qhi] = range(q);
            // One normal with a gap is enough to part convex outlines. Shadows of 0 to 10 and 10
            // to 14 only touch and count as parted; the small tolerance keeps rounding from
            // turning such contact into overlap.
            if (phi <= qlo + 1e-9 || qhi <= plo + 1e-9) return false;
        }
    return true;
}

bool TextRoom::Free(const draw::Text& text) const {
    const std::vector<Point> box = draw::TextCorners(text);
    // The window is convex, so a text whose corners all lie inside it lies inside as a whole.
    for (const Point& c : box)
        if (c.x < 0 || c.y < 0 || c.x > width || c.y > height) return false;
    return std::none_of(taken.begin(), taken.end(), [&box](const auto& t) { return ConvexOverlap(box, t); });
}

// The outline a drawn end of a dimension line takes: an arrowhead's
// triangle, a tick's line a pixel wide.
std::vector<Point> EndOutline(const draw::Primitive& p) {
    if (const auto* g = std::get_if<draw::Polygon>(&p)) return g->points;
    if (const auto* l = std::get_if<draw::Polyline>(&p); l && l->points.size() == 2) {
        const Point a = l->points[0], b = l->points[1];
        // Half a pixel to either side gives the tick an area; as a bare line it would have no
        // width for the overlap test to work with.
        const Point n = Mul(Unit(Point{a.y - b.y, b.x - a.x}), 0.5);
        return {Add(a, n), Add(b, n), Sub(b, n), Sub(a, n)};
    }
    return {};
}

// Texts of a dimension line between two screen points: one above, one below
// or one on the line (side 0). A text on the line that does not fit between
// the two ends (arrowheads or ticks of `endPixels`) stands beyond the second
// end instead, clear of its head. Where the drawing's other dimensions leave
// no room there (`room`), the text on the line takes the first free place of:
// beyond the second end, beyond the first end, beside the line on its upper
// side, beside it on the lower side (clear of its heads); with none free it
// stays where it would stand alone.
void AddDimensionText(std::vector<draw::Primitive>& out, Point q1, Point q2, const std::string& s, double cellPixels,
                      double endPixels, int side, const Object& o, TextRoom* room) {
    // Written as a negated comparison so that a height that is not a number is turned away too.
    if (s.empty() || !(cellPixels > 0)) return;
    const Point d = Sub(q2, q1);
    const double angle = Length(d) > 0 ? Readable(VisualAngle(d)) : 0.0;
    const Point mid = Mul(Add(q1, q2), 0.5);
    const double gap = 0.2 * cellPixels;
    // A text with a given side keeps its place: both side branches return before the room is
    // consulted, and the text is not entered there. Up follows the readable angle, so "above" is
    // meant as the text is read; on a vertical line it is to the left.
    if (side > 0) {
        out.push_back(MakeText(Add(mid, Mul(Up(angle), gap)), s, cellPixels, angle, TA_CENTER | TA_BOTTOM, o));
        return;
    }
    if (side < 0) {
        out.push_back(MakeText(Sub(mid, Mul(Up(angle), gap)), s, cellPixels, angle, TA_CENTER | TA_TOP, o));
        return;
    }
    const double ends = std::max(0.0, endPixels);
    draw::Text text = CentredText(mid, s, cellPixels, angle, o);
    const std::vector<Point> corners = draw::TextCorners(text);
    // The first two corners span the text's width along its own direction, so this holds for
    // turned texts as well.
    const double width = corners.size() >= 2 ? Length(Sub(corners[1], corners[0])) : 0.0;
    // On a line of 100 pixels with ends of 10 and a gap of 2, 76 pixels remain for the text.
    const double between = Length(d) - 2 * ends - 2 * gap;
    // A line of no length counts as fitting: there is no direction to move the text along, so it
    // stays centred on the point.
    const bool fits = !(width > between && Length(d) > 0);
    std::vector<draw::Text> places;
    if (fits) places.push_back(text);
    if (Length(d) > 0) {
        const Point u = Unit(d);
        // Measured from the line's end to the text's centre. Half an end is allowed for because a
        // tick reaches that far past the line. With ends of 10, a gap of 2 and a text 40 wide this
        // is 27, leaving 7 pixels between end and text.
        const double beyond = ends / 2 + gap + width / 2;
        places.push_back(CentredText(Add(q2, Mul(u, beyond)), s, cellPixels, angle, o));
        if (room) {
            places.push_back(CentredText(Sub(q1, Mul(u, beyond)), s, cellPixels, angle, o));
            // Beside the line, clear of the flanks of its heads (a third of
            // their length) by half the gap; then a text's height farther out.
            const double aside = ends / 3 + gap / 2 + cellPixels / 2;
            // With ends of 12, a cell of 10 and a gap of 2 the distances are 10 and 22 pixels.
            // Both sides are tried at the nearer distance before either at the farther one.
            for (double out : {aside, aside + cellPixels + gap}) {
                places.push_back(CentredText(Add(mid, Mul(Up(angle), out)), s, cellPixels, angle, o));
                places.push_back(CentredText(Sub(mid, Mul(Up(angle), out)), s, cellPixels, angle, o));
            }
        }
    }
    // The first place is the one used without a room, and also the fallback when no place is free.
    if (!places.empty()) text = places.front();
    if (room) {
        const auto free = std::find_if(places.begin(), places.end(), [room](const draw::Text& t) { return room->Free(t); });
        if (free != places.end()) text = *free;
        // Entered even when the text found no free place, so that later texts still keep away from
        // it.
        room->taken.push_back(draw::TextCorners(text));
    }
    out.push_back(text);
}

// What one object shows on the screen; invisible outlines are kept (pen
// style None) so that the object can still be picked.
std::vector<draw::Primitive> ObjectPrimitives(const Object& o, const ViewTransform& v, TextRoom* room = nullptr) {
    std::vector<draw::Primitive> out;
    const draw::Pen pen = ScreenPen(o.pen);
    const draw::Brush brush = ScreenBrush(o.pen);
    const auto S = [&v](Point p) { return v.ToScreen(p); };
    // The reference point sits at the cell's edge of lower world y. With y up the text therefore
    // stands on the point, with y down it hangs from it.
    const UINT textAlign = TA_LEFT | (v.YDown() ? TA_TOP : TA_BOTTOM);
    switch (o.kind) {
        case Kind::Line:
            // An object with too few points yields no primitives rather than an error; the other
            // kinds follow the same rule.
            if (o.points.size() >= 2) out.push_back(draw::Polyline{{S(o.points[0]), S(o.points[1])}, pen});
            break;
        case Kind::Polygon: {
            std::vector<Point> pts;
            for (const Point& p : o.points) pts.push_back(S(p));
            if (pts.size() >= 2) out.push_back(draw::Polygon{pts, pen, brush});
            break;
        }
        case Kind::Rectangle: {
            if (o.points.size() < 2) break;
            const Point a = o.points[0], b = o.points[1];
            // The two points are opposite corners in the world. All four corners are mapped
            // separately, so turned axes give a turned rectangle, not an upright one.
            out.push_back(draw::Polygon{{S(a), S({b.x, a.y}), S(b), S({a.x, b.y})}, pen, brush});
            break;
        }
        case Kind::Arc: {
            if (o.points.size() < 3) break;
            const Point c = o.points[0], s = o.points[1], e = o.points[2];
            // Only the start point sets the radius; the end point gives no more than a direction,
            // and need not lie on the circle.
            const double r = Length(Sub(s, c)) * v.Scale();
            if (!(r > 0)) break;
            const Point centre = S(c);
            const draw::Box box{centre.x - r, centre.y - r, centre.x + r, centre.y + r};
            double sweep = 360.0;
            // Identical start and end points mean a full circle, not an empty arc.
            if (s.x != e.x || s.y != e.y) {
                // The sweep runs counter-clockwise in world axes and is brought above 0 and up to
                // 360: from 90 degrees to 0 the difference of -90 becomes 270.
                sweep = (std::atan2(e.y - c.y, e.x - c.x) - std::atan2(s.y - c.y, s.x - c.x)) * 180.0 /
                        std::numbers::pi;
                while (sweep <= 0) sweep += 360.0;
                while (sweep > 360.0) sweep -= 360.0;
            }
            if (sweep >= 360.0) {
                out.push_back(draw::Ellipse{box, pen, brush});
            } else {
                draw::Arc arc;
                arc.box = box;
                arc.start = VisualAngle(v.ScreenVector(Sub(s, c)));
                // The start angle is already taken on the screen, but the sweep is still a world
                // turn. In a mirrored view a counter-clockwise turn appears clockwise, so its sign
                // has to change.
                arc.sweep = v.Mirrored() ? -sweep : sweep;
                arc.pie = brush.kind != draw::Brush::None;
                arc.pen = pen;
                arc.brush = brush;
                out.push_back(arc);
            }
            break;
        }
        case Kind::Point: {
            if (o.points.empty()) break;
            const Point p = S(o.points[0]);
            // Half the edge of a square sized in world units, but at least half a pixel, so a
            // point stays one pixel wide however far the view is zoomed out.
            const double h = std::max(0.5, o.size * v.Scale() / 2.0);
            draw::Brush fill;
            fill.kind = draw::Brush::Solid;
            fill.colour = pen.colour;
            // The square is all fill and takes the pen's colour, so a point shows even when its
            // line style is 4.
            draw::Pen none = pen;
            none.style = draw::LineStyle::None;
            out.push_back(draw::Polygon{
                {{p.x - h, p.y - h}, {p.x + h, p.y - h}, {p.x + h, p.y + h}, {p.x - h, p.y + h}}, none, fill});
            break;
        }
        case Kind::Text:
        case Kind::TextPt: {
            if (o.points.empty()) break;
            // A Text is measured in world units and grows with the zoom; a TextPt is given in
            // points and keeps its size on the screen.
            const double cell = o.kind == Kind::Text ? o.height * v.Scale() : PointsToPixels(o.height);
            const double angle = VisualAngle(v.ScreenVector(WorldDirection(o.angle)));
            if (cell > 0) out.push_back(MakeText(S(o.points[0]), o.text, cell, angle, textAlign, o));
            break;
        }
        case Kind::TextInRect: {
            if (o.points.size() < 2) break;
            // The rectangle serves only to find the centre; a text larger than it is neither
            // shrunk nor clipped.
            const double cell = o.height * v.Scale();
            const double angle = VisualAngle(v.ScreenVector(WorldDirection(o.angle)));
            if (cell > 0)
                out.push_back(CentredText(S(Mul(Add(o.points[0], o.points[1]), 0.5)), o.text, cell, angle, o));
            break;
        }
        case Kind::DimensionTwoTexts: {
            // Each text beyond its ordinate, twice the offset's length high.
            if (o.points.size() < 2) break;
            Point u, t1, t2;
            TwoValueOrdinates(o, u, t1, t2);
            out.push_back(draw::Polygon{{S(o.points[0]), S(t1), S(t2), S(o.points[1])}, pen, brush});
            // The offset's length sets both size and distance. A length of 2 gives a text 4 high,
            // centred 3 beyond the ordinate, which leaves 1 free when the text runs across the
            // ordinate. Without an offset the cell is 0 and no text appears.
            const double gap = Length(o.offset), cell = 2 * gap * v.Scale();
            const double angle = Readable(VisualAngle(Sub(S(o.points[1]), S(o.points[0]))));
            if (!o.text.empty() && cell > 0)
                out.push_back(CentredText(S(Add(t1, Mul(u, 1.5 * gap))), o.text, cell, angle, o));
            if (!o.text2.empty() && cell > 0)
                out.push_back(CentredText(S(Add(t2, Mul(u, 1.5 * gap))), o.text2, cell, angle, o));
            break;
        }
        case Kind::Dimension:
        case Kind::DimensionPt: {
            if (o.points.size() < 2) break;
            const Point p1 = S(o.points[0]), p2 = S(o.points[1]);
            const Point q1 = S(Add(o.points[0], o.offset)), q2 = S(Add(o.points[1], o.offset));
            // The lines from the measured points to the dimension line would have no length
            // without an offset.
            if (o.offset.x != 0 || o.offset.y != 0) {
                out.push_back(draw::Polyline{{p1, q1}, pen});
                out.push_back(draw::Polyline{{p2, q2}, pen});
            }
            out.push_back(draw::Polyline{{q1, q2}, pen});
            // LaidOut computes these same ends beforehand to reserve their room; a change to the
            // arguments here has to be made there too.
            AddDimensionEnds(out, q1, q2, o.code, o.size * v.Scale(), pen);
            // Without a text of its own the dimension shows the world distance of the measured
            // points, whatever the offset or zoom: (0,0) to (3,4) reads "5.00".
            const std::string label = o.text.empty() ? Format2(Length(Sub(o.points[1], o.points[0]))) : o.text;
            const double cell = o.kind == Kind::Dimension ? o.height * v.Scale() : PointsToPixels(o.height);
            AddDimensionText(out, q1, q2, label, cell, o.size * v.Scale(), o.side, o, room);
            break;
        }
        case Kind::Arrow:
        case Kind::ArrowVector: {
            if (o.points.size() < 2) break;
            const Point tail = S(o.points[0]), tip = S(o.points[1]);
            out.push_back(draw::Polyline{{tail, tip}, pen});
            AddArrowHead(out, tip, Sub(tip, tail), o.size * v.Scale(), o.filled, pen);
            // The text stands at the tail and stays horizontal, whatever the arrow's direction.
            if (!o.text.empty() && o.height > 0)
                out.push_back(MakeText(tail, o.text, o.height * v.Scale(), 0.0, textAlign, o));
            break;
        }
    }
    return out;
}

// What every object shows on the screen, in drawing order, the dimension
// texts placed clear of one another and of the ends of every dimension line.
std::vector<std::vector<draw::Primitive>> LaidOut(const std::vector<Object>& objects, const ViewTransform& v) {
    TextRoom room;
    room.width = v.Width();
    room.height = v.Height();
    // A first pass over all dimensions, so that even the first text placed knows the ends of the
    // last dimension line.
    for (const Object& o : objects) {
        if ((o.kind != Kind::Dimension && o.kind != Kind::DimensionPt) || o.points.size() < 2) continue;
        std::vector<draw::Primitive> ends;
        AddDimensionEnds(ends, v.ToScreen(Add(o.points[0], o.offset)), v.ToScreen(Add(o.points[1], o.offset)), o.code,
                         o.size * v.Scale(), ScreenPen(o.pen));
        for (const draw::Primitive& e : ends)
            if (std::vector<Point> outline = EndOutline(e); !outline.empty()) room.taken.push_back(std::move(outline));
    }
    std::vector<std::vector<draw::Primitive>> out;
    out.reserve(objects.size());
    // Each object gets an entry, if need be an empty one, so that an index here is also the
    // object's index; PickIndex relies on that. Earlier dimensions get the first choice of place.
    for (const Object& o : objects) out.push_back(ObjectPrimitives(o, v, &room));
    return out;
}

bool Visible(const draw::Primitive& p) {
    if (auto* l = std::get_if<draw::Polyline>(&p)) return l->pen.style != draw::LineStyle::None;
    if (auto* g = std::get_if<draw::Polygon>(&p))
        return g->pen.style != draw::LineStyle::None || g->brush.kind != draw::Brush::None;
    if (auto* e = std::get_if<draw::Ellipse>(&p))
        return e->pen.style != draw::LineStyle::None || e->brush.kind != draw::Brush::None;
    // A brush counts only for a pie; an open arc has no area to fill.
    if (auto* a = std::get_if<draw::Arc>(&p))
        return a->pen.style != draw::LineStyle::None || (a->pie && a->brush.kind != draw::Brush::None);
    return true;
}

// --- picking --------------------------------------------------------------------

double SegmentDistance(Point p, Point a, Point b) {
    const Point ab = Sub(b, a);
    const double l2 = ab.x * ab.x + ab.y * ab.y;
    // The foot of the perpendicular as a fraction of the segment, then held between its ends. For
    // a segment from (0,0) to (10,0) and the point (13,4), 1.3 becomes 1 and the distance is 5. A
    // segment of no length is treated as its first point.
    double t = l2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return Length(Sub(p, Add(a, Mul(ab, t))));
}

bool Inside(Point p, const std::vector<Point>& poly) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point a = poly[i], b = poly[j];
        // Counts the edges crossed to the right of the point; an odd count means inside. The
        // unequal y tests skip horizontal edges, which keeps the division from hitting zero, and
        // count a corner shared by two edges consistently.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

bool NearOrInside(Point p, const std::vector<Point>& poly, bool closed) {
    if (poly.empty()) return false;
    // Closed outlines are hit over their whole area, filled or not, so a click inside an empty
    // polygon picks it.
    if (closed && poly.size() >= 3 && Inside(p, poly)) return true;
    for (std::size_t i = 1; i < poly.size(); ++i)
        if (SegmentDistance(p, poly[i - 1], poly[i]) <= kPickTolerance) return true;
    if (closed && SegmentDistance(p, poly.back(), poly.front()) <= kPickTolerance) return true;
    return poly.size() == 1 && Length(Sub(p, poly[0])) <= kPickTolerance;
}

std::vector<Point> ArcPoints(const draw::Box& box, double start, double sweep, bool pie) {
    std::vector<Point> pts;
    // Starting at the centre makes the closed outline a wedge, with both radii as edges. The curve
    // itself is approximated by 64 chords.
    if (pie) pts.push_back({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    for (int i = 0; i <= 64; ++i) pts.push_back(draw::EllipsePoint(box, start + sweep * i / 64.0));
    return pts;
}

bool Hits(const draw::Primitive& prim, Point p) {
    if (auto* l = std::get_if<draw::Polyline>(&prim)) return NearOrInside(p, l->points, false);
    if (auto* g = std::get_if<draw::Polygon>(&prim)) return NearOrInside(p, g->points, true);
    if (auto* e = std::get_if<draw::Ellipse>(&prim)) return NearOrInside(p, ArcPoints(e->box, 0, 360, false), true);
    if (auto* a = std::get_if<draw::Arc>(&prim))
        return NearOrInside(p, ArcPoints(a->box, a->start, a->sweep, a->pie), a->pie);
    if (auto* t = std::get_if<draw::Text>(&prim)) return NearOrInside(p, draw::TextCorners(*t), true);
    return false;
}

// --- extent -----------------------------------------------------------------------

struct Extent {
    // Starts inverted, lowest above highest, so the first point sets all four bounds. If it stays
    // inverted, nothing was added, which Scene::Extent tests for.
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    void Add(Point p) {
        // A single infinite or undefined coordinate would otherwise spoil the bounds of the whole
        // drawing.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
};

// World corners of a text of world height whose reference point is at; the
// angle in world axes.
void AddTextCorners(Extent& e, const Axes& axes, Point at, const std::string& s, double height, double angle,
                    UINT align) {
    if (s.empty() || !(height > 0)) return;
    double a, b, c, d;
    UnitMatrix(axes, a, b, c, d);
    // No view exists yet, so the text is laid out at one pixel per world unit and its corners are
    // taken back through the inverse of the unscaled axes. The height thus stays in world units.
    const double det = a * d - b * c;
    const Point w = WorldDirection(angle);
    draw::Text t;
    t.text = s;
    t.font.size = draw::EmForCellHeight(height);
    t.angle = VisualAngle({a * w.x + b * w.y, c * w.x + d * w.y});
    t.align = align;
    for (const Point& q : draw::TextCorners(t))  // screen offsets at one pixel per unit
        e.Add({at.x + (d * q.x - b * q.y) / det, at.y + (-c * q.x + a * q.y) / det});
}

void AddArc(Extent& e, Point c, Point s, Point end) {
    const double r = Length(Sub(s, c));
    const double a0 = std::atan2(s.y - c.y, s.x - c.x);
    double sweep = 2 * std::numbers::pi;
    if (s.x != end.x || s.y != end.y) {
        sweep = std::atan2(end.y - c.y, end.x - c.x) - a0;
        while (sweep <= 0) sweep += 2 * std::numbers::pi;
    }
    e.Add(s);
    // The end is computed on the circle, since the given end point may lie off it.
    e.Add(Point{c.x + r * std::cos(a0 + sweep), c.y + r * std::sin(a0 + sweep)});
    // An arc can reach beyond its two ends only where it passes a multiple of 90 degrees. From 45
    // to 135 degrees only k = 1 qualifies, which adds the topmost point.
    for (int k = static_cast<int>(std::ceil(a0 / (std::numbers::pi / 2))); k * (std::numbers::pi / 2) <= a0 + sweep;
         ++k)
        e.Add(Point{c.x + r * std::cos(k * std::numbers::pi / 2), c.y + r * std::sin(k * std::numbers::pi / 2)});
}

std::string Num(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    // Tiny negative values round to "-0.0000" and would otherwise leave a sign behind. The steps
    // before turn "1.5000" into "1.5" and "2.0000" into "2".
    if (s == "-0") s = "0";
    return s;
}

}  // namespace

// --- view ----------------------------------------------------------------------------

ViewTransform::ViewTransform(const Axes& axes, const draw::Box& view, int width, int height)
    : m_width(std::max(1, width)), m_height(std::max(1, height)) {
    double a, b, c, d;
    UnitMatrix(axes, a, b, c, d);
    const Point o{axes.origin.x, -axes.origin.y};
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    // All four corners are needed: with turned axes the view's box becomes a slanted one, and its
    // bounds on the screen can come from any corner.
    for (const Point& w : {Point{view.left, view.top}, Point{view.right, view.top}, Point{view.right, view.bottom},
                           Point{view.left, view.bottom}}) {
        const double sx = a * w.x + b * w.y + o.x, sy = c * w.x + d * w.y + o.y;
        x0 = std::min(x0, sx), y0 = std::min(y0, sy), x1 = std::max(x1, sx), y1 = std::max(y1, sy);
    }
    const double bw = x1 - x0, bh = y1 - y0;
    const double aw = std::max(1.0, m_width - 2 * kMargin), ah = std::max(1.0, m_height - 2 * kMargin);
    constexpr double tiny = 1e-12;
    // The smaller ratio lets both directions fit without distortion: a box of 100 by 50 in a
    // window of 640 by 480 gets min(6.24, 9.28) = 6.24. A box flat in one direction is scaled by
    // the other, and a single point by 1.
    if (bw > tiny && bh > tiny)
        m_scale = std::min(aw / bw, ah / bh);
    else if (bw > tiny)
        m_scale = aw / bw;
    else if (bh > tiny)
        m_scale = ah / bh;
    else
        m_scale = 1.0;
    // Bounds that overflowed can give a scale of 0 or no number at all, and the matrix could then
    // not be inverted.
    if (!std::isfinite(m_scale) || m_scale <= 0) m_scale = 1.0;
    m_a = m_scale * a, m_b = m_scale * b, m_c = m_scale * c, m_d = m_scale * d;
    // Puts the middle of the bounds at the middle of the window. The bounds already include the
    // axes' origin, which is why it is added back as a separate term.
    m_e = m_width / 2.0 - m_scale * (x0 + x1) / 2.0 + m_scale * o.x;
    m_f = m_height / 2.0 - m_scale * (y0 + y1) / 2.0 + m_scale * o.y;
}

Point ViewTransform::ToScreen(Point w) const { return {m_a * w.x + m_b * w.y + m_e, m_c * w.x + m_d * w.y + m_f}; }
Point ViewTransform::ScreenVector(Point w) const { return {m_a * w.x + m_b * w.y, m_c * w.x + m_d * w.y}; }

Point ViewTransform::WorldVector(Point s) const {
    // Not zero for usual scales, as UnitMatrix replaces unusable axes and the constructor keeps
    // the scale positive.
    const double det = m_a * m_d - m_b * m_c;
    return {(m_d * s.x - m_b * s.y) / det, (-m_c * s.x + m_a * s.y) / det};
}

Point ViewTransform::ToWorld(Point s) const { return WorldVector({s.x - m_e, s.y - m_f}); }
bool ViewTransform::YDown() const { return m_d > 0; }
// The usual view, with y up, has a negative determinant; a positive one means that
// counter-clockwise turns in the world appear clockwise.
bool ViewTransform::Mirrored() const { return m_a * m_d - m_b * m_c > 0; }

draw::Box ViewTransform::VisibleWorld() const {
    Extent e;
    // Covers the whole window, margins included. With turned axes the result is the upright world
    // box around the window's slanted outline, so it holds more than is seen.
    for (const Point& s :
         {Point{0, 0}, Point{double(m_width), 0}, Point{double(m_width), double(m_height)}, Point{0, double(m_height)}})
        e.Add(ToWorld(s));
    return {e.x0, e.y0, e.x1, e.y1};
}

// --- scene ---------------------------------------------------------------------------

draw::Box Scene::Extent() const {
    graph2d::Extent e;
    // The same test as ViewTransform::YDown, taken from the unscaled axes because no view is at
    // hand; a positive scale does not change the sign.
    const bool yDown = [this] {
        double a, b, c, d;
        UnitMatrix(m_axes, a, b, c, d);
        return d > 0;
    }();
    const UINT textAlign = TA_LEFT | (yDown ? TA_TOP : TA_BOTTOM);
    for (const Object& o : m_objects) {
        switch (o.kind) {
            case Kind::Arc:
                if (o.points.size() >= 3) AddArc(e, o.points[0], o.points[1], o.points[2]);
                break;
            case Kind::Point:
                for (const Point& p : o.points) {
                    e.Add({p.x - o.size / 2, p.y - o.size / 2});
                    e.Add({p.x + o.size / 2, p.y + o.size / 2});
                }
                break;
            case Kind::Text:
                // Only texts of world height add their corners. A TextPt has no fixed size in the
                // world and counts with its reference point alone, through the default case.
                for (const Point& p : o.points) e.Add(p);
                if (!o.points.empty()) AddTextCorners(e, m_axes, o.points[0], o.text, o.height, o.angle, textAlign);
                break;
            case Kind::Dimension:
            case Kind::DimensionPt:
                // The measured points and the shifted dimension line both count; the dimension's
                // text does not.
                for (const Point& p : o.points) {
                    e.Add(p);
                    e.Add(Add(p, o.offset));
                }
                break;
            case Kind::DimensionTwoTexts:
                if (o.points.size() >= 2) {
                    Point u, t1, t2;
                    TwoValueOrdinates(o, u, t1, t2);
                    for (const Point& p : {o.points[0], o.points[1], t1, t2}) e.Add(p);
                    // The texts beyond the ordinates, centred on them.
                    const double gap = Length(o.offset);
                    const Point along = Sub(o.points[1], o.points[0]);
                    const double angle = std::atan2(along.y, along.x) * 180.0 / std::numbers::pi;
                    AddTextCorners(e, m_axes, Add(t1, Mul(u, 1.5 * gap)), o.text, 2 * gap, angle,
                                   TA_CENTER | TA_BASELINE);
                    AddTextCorners(e, m_axes, Add(t2, Mul(u, 1.5 * gap)), o.text2, 2 * gap, angle,
                                   TA_CENTER | TA_BASELINE);
                }
                break;
            default:
                for (const Point& p : o.points) e.Add(p);
        }
    }
    // With nothing to measure the default box is returned instead of the inverted start values.
    if (e.x0 > e.x1) return draw::Box{};
    return {e.x0, e.y0, e.x1, e.y1};
}

void Scene::Render(draw::Surface& target, const ViewTransform& view, const Caption& caption,
                   const AxisDisplay& axes) const {
    for (const std::vector<draw::Primitive>& shown : LaidOut(m_objects, view))
        for (const draw::Primitive& p : shown)
            if (Visible(p)) target.Draw(p);

    const double width = view.Width(), height = view.Height();
    std::vector<draw::Primitive> overlay;
    if (axes.show) {
        // Two grey arrows along the world axes near the lower left corner,
        // moved in so that both stay inside the window.
        constexpr double length = 35.0, head = 8.0, inset = 15.0;
        Object grey;
        grey.pen.colour = RGB(128, 128, 128);
        const draw::Pen pen = ScreenPen(grey.pen);
        // Only the directions are taken from the view, so the arrows keep their length at any zoom
        // while turning with the axes.
        Point dx = Unit(view.ScreenVector({1, 0})), dy = Unit(view.ScreenVector({0, 1}));
        if (axes.xReversed) dx = Mul(dx, -1);
        if (axes.yReversed) dy = Mul(dy, -1);
        Point o{inset, height - inset};
        // Moves the common foot so that the tips keep the inset too. An arrow to the left moves x
        // from 15 to 50, and one pointing down in a window 480 high moves y from 465 to 430.
        for (const Point& dir : {dx, dy}) {
            if (dir.x < 0) o.x = std::max(o.x, inset - dir.x * length);
            if (dir.y > 0) o.y = std::min(o.y, height - inset - dir.y * length);
        }
        for (const auto& [dir, label] : {std::pair{dx, axes.xLabel}, std::pair{dy, axes.yLabel}}) {
            const Point tip = Add(o, Mul(dir, length));
            overlay.push_back(draw::Polyline{{o, tip}, pen});
            AddArrowHead(overlay, tip, dir, head, true, pen);
            if (!label.empty()) overlay.push_back(CentredText(Add(tip, Mul(dir, 9.0)), label, 12.0, 0.0, grey));
        }
    }
    if (!caption.text.empty() && caption.size > 0) {
        constexpr double inset = 6.0;
        // Positions run as on a numeric keypad: 1 is bottom left, 5 the centre, 9 top right. Other
        // values fall back to 8, top centre.
        const int pos = caption.position >= 1 && caption.position <= 9 ? caption.position : 8;
        const int column = (pos - 1) % 3, rowFromTop = 2 - (pos - 1) / 3;
        double cell = PointsToPixels(caption.size);
        // A caption wider than the window is written smaller, so that it is read whole.
        draw::Font font;
        font.size = draw::EmForCellHeight(cell);
        // The width is taken to grow in proportion to the cell: in a window of 640 pixels 628 are
        // free, so a caption 1256 wide is written at half its height.
        if (const double wide = draw::TextWidth(font, caption.text); wide > width - 2 * inset && wide > 0)
            cell *= std::max(0.0, width - 2 * inset) / wide;
        const double x = column == 0 ? inset : column == 1 ? width / 2 : width - inset;
        UINT align = column == 0 ? TA_LEFT : column == 1 ? TA_CENTER : TA_RIGHT;
        double y = rowFromTop == 0 ? inset : height - inset;
        if (rowFromTop == 0) align |= TA_TOP;
        if (rowFromTop == 2) align |= TA_BOTTOM;
        if (rowFromTop == 1) {
            const draw::FontMetrics& m = draw::BundledFontMetrics();
            // The same baseline shift as in CentredText, written for y growing downwards; the
            // column alignment can then be kept.
            y = height / 2 + (m.ascent - m.descent) * draw::EmForCellHeight(cell) / 2;
            align |= TA_BASELINE;
        }
        Object black;
        overlay.push_back(MakeText({x, y}, caption.text, cell, 0.0, align, black));
    }
    // Drawn last, above all objects. Axes and caption never enter the object list and so cannot be
    // picked.
    for (const draw::Primitive& p : overlay) target.Draw(p);
}

int Scene::PickIndex(const ViewTransform& view, Point screen) const {
    // The full layout is needed even for one point, because a dimension text may have been moved
    // aside and must be hit where it is shown.
    const std::vector<std::vector<draw::Primitive>> shown = LaidOut(m_objects, view);
    // Later objects are drawn over earlier ones, so the search runs backwards and the topmost hit
    // wins. The result is an index into the object list, not the object's number, and -1 when
    // nothing is hit.
    for (int i = static_cast<int>(m_objects.size()) - 1; i >= 0; --i) {
        const Object& o = m_objects[i];
        // A handle (numbered with mode 3) is there to be picked, whatever its pen says.
        if (!o.pen.pickable && !o.draggable) continue;
        // No test for visibility here: an outline with the empty pen style can still be hit.
        for (const draw::Primitive& p : shown[static_cast<std::size_t>(i)])
            if (Hits(p, screen)) return i;
    }
    return -1;
}

std::string Scene::Dump() const {
    // Indexed by the numeric value of the kind, so the names have to stay in the order of the
    // enumeration, and a new kind needs an entry here.
    static const char* const kinds[] = {"line",       "polygon", "rectangle",  "arc",       "point",
                                        "text",       "textpt",  "textinrect", "dimension", "dimensionpt",
                                        "dimension2", "arrow",   "arrowvector"};
    std::string out;
    for (const Object& o : m_objects) {
        char pen[64];
        std::snprintf(pen, sizeof pen, " pen(0x%06X,%d,%d,%d)", o.pen.colour, o.pen.lineStyle, o.pen.fillStyle,
                      o.pen.pickable);
        out += kinds[static_cast<int>(o.kind)];
        out += " #" + std::to_string(o.number) + (o.draggable ? " drag" : "") + pen;
        for (const Point& p : o.points) out += " (" + Num(p.x) + "," + Num(p.y) + ")";
        if (!o.text.empty()) out += " \"" + o.text + "\"";
        if (!o.text2.empty()) out += " \"" + o.text2 + "\"";
        // From here on values are written only when they differ from zero, which keeps lines
        // short; a missing field therefore reads as 0.
        if (o.angle != 0) out += " angle=" + Num(o.angle);
        if (o.height != 0) out += " height=" + Num(o.height);
        if (o.height2 != 0) out += " height2=" + Num(o.height2);
        if (o.size != 0) out += " size=" + Num(o.size);
        if (o.offset.x != 0 || o.offset.y != 0) out += " offset=(" + Num(o.offset.x) + "," + Num(o.offset.y) + ")";
        if (o.code != 0) out += " code=" + std::to_string(o.code);
        if (o.side != 0) out += " side=" + std::to_string(o.side);
        if ((o.kind == Kind::Arrow || o.kind == Kind::ArrowVector) && !o.filled) out += " open";
        if (o.opaque) {
            char bg[32];
            std::snprintf(bg, sizeof bg, " background=0x%06X", o.background);
            out += bg;
        }
        out += "\n";
    }
    return out;
}

}  // namespace graph2d
