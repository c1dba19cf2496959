// Symbols of loads in the system and result sketches: a distributed load as a
// shaded band with arrows, the same load as the 2D control's two-value
// element, a load arrow whose length follows its value, a point load, and the
// 3D forms of line and point loads.
#include "sketch/sketches/LoadSymbols.h"

#include <algorithm>
#include <cmath>

#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"
#include "helpers/PointTransforms.h"
#include "helpers/SmallMaths.h"
#include "helpers/Trigonometry.h"

namespace {

// A load becomes a symbol by scaling its value with the reference value to a length within the
// symbol size, and by taking the arrow head as a percentage of that size. Two of the 2D forms
// build their points in a local system, turn them into place and draw them with the style's own
// arrows and texts; the others hand lengths and a direction vector to the control's elements. The
// 2D forms change the current style between a save and a restore, and leave for missing views or
// empty loads before the save, so the two calls stay paired.
constexpr int kBandFill = 0xFFDAB5;  // RGB(181, 218, 255)
constexpr int kSolid = 0;
constexpr int kThick = 1;
constexpr int kInvisible = 4;

// Head sizes in percent of the symbol size when the caller gives none.
constexpr double kBandHead = 35;
constexpr double kSymbolHead = 10;
constexpr double k3DHead = 20;
constexpr int kLoadDimensionKind = 2;

// A negative pct asks for the default, while 0 is taken as given and yields a head of 0. Size 10
// with pct -1 and a default of 35 gives 3.5.
double HeadSize(double size, double pct, double defaultPercent) {
    return size * (pct < 0 ? defaultPercent : pct) / 100;
}

// The 3D control takes points and directions as float triples; out must have room for three.
void Floats(const XYZ& p, float* out) {
    out[0] = static_cast<float>(p.x);
    out[1] = static_cast<float>(p.y);
    out[2] = static_cast<float>(p.z);
}

}  // namespace

// The band is built along the local x axis from the left point, standing on
// the local y side, then turned onto the line.
void CDrawStyle::DrawLineLoad(graph2d::Canvas* view, XY p1, XY p2, double ref, double size, double q1, double q2,
                              double inclination, int backgroundColour, std::string text1, std::string text2,
                              double pct) {
    if (!view) return;
    // One end may be 0: the load is then still drawn, with that end at its least height.
    if ((p1.x == p2.x && p1.y == p2.y) || (q1 == 0 && q2 == 0)) return;
    // The texts are not swapped either, so text1 stays with q1. After this the line never runs to
    // the left, which keeps the band on its upper side and the texts upright; a vertical line
    // keeps the caller's order.
    if (p2.x < p1.x) std::swap(p1, p2);  // q1 stays at the left end
    const double head = HeadSize(size, pct, kBandHead);
    const double length = Distance(p1.x, p1.y, p2.x, p2.y);
    const double b = 0.2 * size, c = 0.4 * size;
    // An arrow is 0.4 size long plus up to 0.6 size for the value: with size 10, ref 8 and q1 = 4
    // it is 4 + 0.5 * 6 = 7. ref must be positive here. The sign is dropped, as it only turns the
    // arrow later.
    const double l1 = std::fabs(q1) / ref * (size - c), l2 = std::fabs(q2) / ref * (size - c);
    const double si = std::sin(inclination), co = std::cos(inclination);
    XY a1{0, 0}, b1{0, b}, t1{0, c + l1}, a2{length, 0}, b2{length, b}, t2{length, c + l2};
    // The inclination is in radians from the local y axis. It shifts the band's corners along the
    // line and keeps the arrow lengths.
    if (inclination != 0) {
        b1 = XY{b * si, b * co};
        t1 = XY{(c + l1) * si, (c + l1) * co};
        b2 = XY{length + b * si, b * co};
        t2 = XY{length + (c + l2) * si, (c + l2) * co};
    }

    const double th = current.textHeight;
    const double w1 = GetTextWidth(view, text1, current.textHeight);
    const double w2 = GetTextWidth(view, text2, current.textHeight);
    const bool both = !text1.empty() && !text2.empty();
    const std::string& middleText = !text1.empty() ? text1 : text2;
    const double wm = !text1.empty() ? w1 : w2;
    // The cap keeps a text of height th within the symbol size. With size 10, th 2 and a top at 10
    // the text would start at 9 and is put at 8. It has to be applied before the turn, while y
    // still means height over the line.
    const auto below = [&](XY p) { return XY{p.x, std::min(p.y, size - th)}; };
    const XY left = below(XY{t1.x - w1 / 2, t1.y - 0.1 * size});
    const XY right = below(XY{t2.x - w2 / 2, t2.y - 0.1 * size});
    const XY middle = below(XY{(t1.x + t2.x) / 2 - wm / 2, (t1.y + t2.y) / 2 - 0.1 * size});

    // The order counts: the corners are read back by index below, and entries 6 to 8 are the left,
    // right and middle text positions.
    XYVector points{a1, b1, t1, a2, b2, t2, left, right, middle};
    const double angle = LineAngle(p1.x, p1.y, p2.x, p2.y);
    RotateTranslate(points, angle, p1.x, p1.y);
    a1 = points[0], b1 = points[1], t1 = points[2], a2 = points[3], b2 = points[4], t2 = points[5];

    SaveStyle();
    SetPenAndFill(view, current.accentColour, kInvisible, kBandFill, kSolid);
    SetTextHighlight(view, backgroundColour);
    // The band is painted with the background colour as highlight first and then again without
    // one, so the plain pass ends up on top. The arrows below go through the same two passes.
    DrawPolygon(view, XYVector{b1, t1, t2, b2});
    SetTextHighlight(view, 0);
    DrawPolygon(view, XYVector{b1, t1, t2, b2});

    if (backgroundColour != 0)
        view->SetTextBackground(backgroundColour, 2);
    else
        view->SetTextBackground(0, 0);
    SetLineStyle(view, kSolid);
    view->DrawLine(b1.x, b1.y, t1.x, t1.y);
    view->DrawLine(b2.x, b2.y, t2.x, t2.y);
    view->DrawLine(t1.x, t1.y, t2.x, t2.y);
    SetTextHighlight(view, 0);

    // The lower edge is drawn in the band's own colour, so only the sides and the top show an
    // outline in the accent colour.
    SetColourAndLineStyle(view, kBandFill, kThick);
    view->DrawLine(b1.x, b1.y, b2.x, b2.y);
    SetPenAndFill(view, current.accentColour, kSolid, current.accentColour, kSolid);
    // Each arrow points at the line, or away from it for a negative value.
    for (int bg : {backgroundColour, 0}) {
        if (q1 < 0)
            DrawArrow(view, a1, t1, head, bg);
        else
            DrawArrow(view, t1, a1, head, bg);
        if (q2 < 0)
            DrawArrow(view, a2, t2, head, bg);
        else
            DrawArrow(view, t2, a2, head, bg);
    }

    current.highlightColour = current.accentColour;
    const double degrees = RadToDeg(angle);
    // Two texts stand at their own ends; a single one, whichever it is, goes to the middle of the
    // band.
    if (both) {
        DrawRotatedText(view, degrees, points[6], text1, backgroundColour);
        DrawRotatedText(view, degrees, points[7], text2, backgroundColour);
    } else {
        DrawRotatedText(view, degrees, points[8], middleText, backgroundColour);
    }
    RestoreAndApply(view);
}

// Negative values count as 0 here, and a ref of 0 or less means that q1 and q2 are already
// lengths. The angle is in degrees, with -1 standing for the direction of the line itself.
void CDrawStyle::DrawLineLoadSymbol(graph2d::Canvas* view, XY p1, XY p2, double ref, double size, double q1, double q2,
                                    double angle, int backgroundColour, std::string text1, std::string text2,
                                    double pct) {
    if (!view) return;
    q1 = std::max(q1, 0.0);
    q2 = std::max(q2, 0.0);
    if ((q1 == 0 && q2 == 0) || (IsEqualRounded(p1.x, p2.x, 4) && IsEqualRounded(p1.y, p2.y, 4))) return;
    const double head = HeadSize(size, pct, kSymbolHead);
    if (ref > 0) {
        q1 = q1 / ref * size;
        q2 = q2 / ref * size;
    }
    // Short ends are raised so that an arrow stays longer than its head. With size 10 and the
    // default head of 1, q1 = 10 and q2 = 1 at ref 20 become 5 and 0.5, and the latter is drawn as
    // 1.5.
    q1 = std::max(q1, 1.5 * head);
    q2 = std::max(q2, 1.5 * head);
    if (angle == -1) angle = RadToDeg(AtanRatio(p2.x - p1.x, p2.y - p1.y));
    const double a = DegToRad(angle);
    // The offset is at least half a text height in each direction it has.
    const double least = current.textHeight / 2;
    const auto raised = [least](double v) { return v != 0 && std::fabs(v) < least ? std::copysign(least, v) : v; };
    // At angle 0 the offset is (0, -head). With a head of 1 and a text height of 3 it becomes (0,
    // -1.5), while the exact 0 stays 0.
    const double dx = raised(head * std::sin(a)), dy = raised(-head * std::cos(a));

    SaveStyle();
    SetTextHighlight(view, backgroundColour);
    SetPenAndFill(view, current.accentColour, kSolid, current.accentColour, kSolid);
    view->DrawDimensionTwoTexts(static_cast<float>(p1.x), static_cast<float>(p1.y), static_cast<float>(p2.x),
                                static_cast<float>(p2.y), static_cast<float>(dx), static_cast<float>(dy),
                                static_cast<float>(q1), static_cast<float>(q2), text1, text2);
    view->SetTextBackground(0, 0);
    ApplyPen(view);
    RestoreAndApply(view);
}

// The angle is in radians, unlike in DrawPointLoad. A value of 0 draws nothing.
void CDrawStyle::DrawScaledLoadArrow(graph2d::Canvas* view, XY point, double ref, double size, double value, double angle,
                                     int backgroundColour, std::string text, double pct) {
    if (!view || value == 0) return;
    const double head = HeadSize(size, pct, kBandHead);
    const double th = current.textHeight;
    // The same scale as in DrawLineLoad, so an arrow and a band with equal ref and size can be
    // compared by eye; a value equal to ref fills the whole size.
    const double top = 0.4 * size + std::fabs(value) / ref * 0.6 * size;
    const double w = GetTextWidth(view, text, current.textHeight);
    XYVector points{XY{0, 0}, XY{0, top}, XY{-w / 2, std::min(top - 0.1 * size, size - th)}};
    RotateTranslate(points, angle, point.x, point.y);

    SaveStyle();
    SetPenAndFill(view, current.accentColour, kInvisible, kBandFill, kSolid);
    current.lineStyle = kSolid;
    SetFillColour(view, current.accentColour);
    // At the point, or away from it for a negative value.
    const XY foot = points[0], tip = points[1];
    for (int bg : {backgroundColour, 0}) {
        if (value < 0)
            DrawArrow(view, foot, tip, head, bg);
        else
            DrawArrow(view, tip, foot, head, bg);
    }
    DrawRotatedText(view, RadToDeg(angle), points[2], std::move(text), backgroundColour);
    RestoreAndApply(view);
}

void CDrawStyle::DrawPointLoad(graph2d::Canvas* view, XY point, double ref, double size, double value, double angle,
                               int backgroundColour, std::string text, double pct, BOOL doubleArrow, int alignFlags) {
    // Written as a negated test so that a value that is not a number is turned away along with 0
    // and negative ones.
    if (!view || !(value > 0)) return;
    const double head = HeadSize(size, pct, kSymbolHead);
    double length = ref > 0 ? value / ref * size : value;
    length = std::max(length, 1.5 * head);
    if (angle == -1) angle = 0;
    const double a = DegToRad(angle);
    // The vector points the way the load acts: angle 0 is downwards, 90 to the right.
    const double vx = head * std::sin(a), vy = -head * std::cos(a);
    const double o = length + (doubleArrow ? head : 0);

    // The text stands beyond the arrow's tail.
    const double th = current.textHeight;
    XY anchor = point;
    // Only these four exact angles move the text to the tail; for others the anchor stays at the
    // load's point. At 90 the tail lies to the left, so the text's width is taken off as well.
    if (angle == 0) {
        anchor = XY{point.x, point.y + o};
    } else if (angle == 90) {
        anchor = XY{point.x - (GetTextWidth(view, text, current.textHeight) + o), point.y - th / 2};
    } else if (angle == 180) {
        anchor = XY{point.x - GetTextWidth(view, text, current.textHeight) / 2, point.y - (th + o)};
    } else if (angle == 270) {
        anchor = XY{point.x + o, point.y - th / 2};
    }

    SaveStyle();
    SetTextHighlight(view, backgroundColour);
    SetPenAndFill(view, current.accentColour, kSolid, current.accentColour, kSolid);
    view->DrawArrow(static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(vx),
                    static_cast<float>(vy), static_cast<float>(o), "");
    if (doubleArrow) {
        // Turning by 90 degrees more gives the direction opposite to the vector, so the second
        // arrow's tip sits one head back. With angle 0, a head of 1 and a length of 5 the first
        // arrow is 6 long, the second starts 1 higher and is 5 long, and both tails end together.
        const double side = a + DegToRad(90);
        view->DrawArrow(static_cast<float>(point.x + head * std::cos(side)),
                        static_cast<float>(point.y + head * std::sin(side)), static_cast<float>(vx),
                        static_cast<float>(vy), static_cast<float>(o - head), "");
    }
    if (!text.empty()) DrawAlignedText(view, anchor, alignFlags, std::move(text), backgroundColour);
    view->SetTextBackground(0, 0);
    ApplyPen(view);
    RestoreAndApply(view);
}

void DrawLineLoad3D(graph3d::Canvas* view, XYZ p1, XYZ p2, double ref, double size, double q1, double q2, XYZ direction,
                    const std::string& text1, const std::string& text2, double pct) {
    if (!view || (q1 == 0 && q2 == 0)) return;
    if (IsEqualRounded(p1.x, p2.x, 4) && IsEqualRounded(p1.y, p2.y, 4) && IsEqualRounded(p1.z, p2.z, 4)) return;
    const double head = HeadSize(size, pct, k3DHead);
    if (ref > 0) {
        q1 = q1 / ref * size;
        q2 = q2 / ref * size;
    }
    // Each end gets at least 1.5 heads, so an end of 0 still has an arrow: with size 10 the
    // default head is 2 and the least length 3.
    q1 = std::max(q1, 1.5 * head);
    q2 = std::max(q2, 1.5 * head);
    float a[3], b[3], d[3];
    Floats(p1, a);
    Floats(p2, b);
    Floats(direction, d);
    view->DrawDimension(a, b, d, static_cast<float>(head), static_cast<float>(q1), static_cast<float>(q2),
                        kLoadDimensionKind, text1, text2);
}

void DrawPointLoad3D(graph3d::Canvas* view, XYZ point, double ref, double size, double value, XYZ direction,
                     const std::string& text, double pct) {
    (void)ref;  // the arrow always has the symbol's length
    // The value only decides whether there is an arrow: 5 and -5 look the same, and the sense
    // comes from direction alone.
    if (!view || value == 0) return;
    float p[3], d[3];
    Floats(point, p);
    Floats(direction, d);
    view->DrawArrow(p, d, static_cast<float>(HeadSize(size, pct, k3DHead)), static_cast<float>(size), text);
}
