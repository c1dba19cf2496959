// The annotations of the 2D sketches: arrows, dimensions, angle marks, moment
// arcs and the axis symbol, and the forwards that start a drawing.
#include "sketch/sketches/Annotations.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"
#include "helpers/PlaneGeometry.h"
#include "helpers/SmallMaths.h"
#include "helpers/TextFunctions.h"
#include "helpers/Trigonometry.h"

namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr int kGrey = 0x808080;
constexpr int kInvisible = 4;
constexpr int kDotted = 3;
constexpr int kSolid = 0;
// Has the same value as kDotted but belongs to the fill styles, not the line styles; kSolid is
// passed as either.
constexpr int kNoFill = 3;
constexpr int kOpaque = 2;
constexpr double kTiny = 0.0001;  // stands for a difference that rounds to 0
constexpr int kDimensionKind = 2;

// Axis symbol places.
constexpr unsigned kLeft = 0x01;
constexpr unsigned kRight = 0x02;
constexpr unsigned kAtYMax = 0x04;
constexpr unsigned kAtYMin = 0x08;
constexpr unsigned kMiddleY = 0x10;
constexpr unsigned kMiddleX = 0x20;

// Colour 0 switches the text background off, so black cannot be asked for here. The setting goes
// straight to the control and not into the style record, so callers switch it off again
// themselves.
void SetBackground(graph2d::Canvas* view, int backgroundColour) {
    if (backgroundColour != 0)
        view->SetTextBackground(backgroundColour, kOpaque);
    else
        view->SetTextBackground(0, 0);
}

}  // namespace

void ClearGraph2D(graph2d::Canvas* view) {
    if (view) view->Clear();
}

void ClearGraph3D(graph3d::Canvas* view, BOOL resetView, BOOL removeObjects, BOOL removeMenu) {
    if (view) view->Clear(resetView, removeObjects, removeMenu);
}

void ShowAxes3D(graph3d::Canvas* view, BOOL show, const std::string& xLabel, const std::string& yLabel,
                const std::string& zLabel) {
    if (view) view->ShowAxes(show, xLabel, yLabel, zLabel);
}

// The diagonal from p1 to p2 gives FitView an extent to fit before the sketch itself is drawn, so
// the line has to come first. White keeps it invisible; with another colour it shows dotted. The
// style is not saved here, so the pen set for the diagonal stays in force.
void CDrawStyle::ClearAndFit(graph2d::Canvas* view, XY p1, XY p2, int colour) {
    if (!view) return;
    view->Clear();
    SetColourAndLineStyle(view, colour, kInvisible);
    if (colour != kWhite) SetLineStyle(view, kDotted);
    view->DrawLine(p1.x, p1.y, p2.x, p2.y);
    view->FitView();
}

// Draws with the pen and fill the caller has set and calls no SaveStyle of its own, which lets
// DrawMomentArc and DrawAxisSymbol use it between their own save and restore.
void CDrawStyle::DrawArrow(graph2d::Canvas* view, XY tail, XY tip, double headLength, int backgroundColour) {
    if (!view) return;
    double dy = tip.y - tail.y;
    // The replaced differences serve only the angle; the line and the head still use the exact end
    // points.
    if (IsEqualRounded(dy, 0.0, 4)) dy = kTiny;
    double dx = tip.x - tail.x, offset = 0.0;
    // A tiny positive dx, even where the true one is slightly negative, keeps the half turn out of
    // vertical arrows, so the sign of dy alone decides which way they point.
    if (IsEqualRounded(dx, 0.0, 4))
        dx = kTiny;
    else if (dx < 0)
        offset = std::numbers::pi;
    const double a = AtanRatio(dx, dy) + offset;
    const double l = headLength, w = headLength / 3;
    // The head reaches headLength back from the tip and a third of that to each side. From (0, 0)
    // to (10, 0) with a headLength of 3, the base corners lie at about (7, -1) and (7, 1).
    const XY left{tip.x - (l * std::cos(a) - w * std::sin(a)), tip.y - (l * std::sin(a) + w * std::cos(a))};
    const XY right{tip.x - (w * std::sin(a) + l * std::cos(a)), tip.y - (l * std::sin(a) - w * std::cos(a))};
    if (backgroundColour != 0) SetTextHighlight(view, backgroundColour);
    view->DrawLine(tail.x, tail.y, tip.x, tip.y);
    DrawPolygon(view, XYVector{tip, left, right});
    if (backgroundColour != 0) SetTextHighlight(view, 0);
}

void CDrawStyle::DrawDimension(graph2d::Canvas* view, double x1, double y1, double x2, double y2, double dx, double dy,
                               const std::string& text, int backgroundColour, double arrowSize, int side) {
    if (!view || (x1 == x2 && y1 == y2)) return;
    if (arrowSize <= 0) arrowSize = current.textHeight * 0.5;
    // The control places the line at the offset from the points: a line |dx|
    // to the left goes through points moved there, at an offset of 1.
    if (dx < 0) {
        // The extra 1 cancels the offset of 1 set below: for x1 = 100 and dx = -5 the point moves
        // to 94, and 94 + 1 puts the line at 95. A negative dy is passed on unchanged.
        const double shift = std::fabs(dx) + 1;
        x1 -= shift;
        x2 -= shift;
        dx = 1.0;
    }
    SaveStyle();
    SetBackground(view, backgroundColour);
    SetColourAndLineStyle(view, current.highlightColour, kSolid);
    view->DrawDimension(x1, y1, x2, y2, dx, dy, current.textHeight, arrowSize, text, kDimensionKind, FALSE,
                        static_cast<short>(side));
    view->SetTextBackground(0, 0);
    RestoreAndApply(view);
}

void CDrawStyle::DrawDimensionOnLine(graph2d::Canvas* view, double x1, double y1, double x2, double y2,
                                     const std::string& text, int backgroundColour, double arrowSize, int side) {
    // The line gets a negligible offset across its own direction only: a horizontal one has dx 0
    // and dy -0.0001, a vertical one the reverse, and a slanted one both. A negative dx then takes
    // the shifting branch of DrawDimension.
    const double dx = IsEqualRounded(y1, y2, 4) ? 0.0 : -kTiny;
    const double dy = IsEqualRounded(x1, x2, 4) ? 0.0 : -kTiny;
    DrawDimension(view, x1, y1, x2, y2, dx, dy, text, backgroundColour, arrowSize, side);
}

// The apex is (x1, y1) and the first arm ends at (x2, y2); the second arm gets the same length.
// The angle is in radians, and its sign is dropped in the default label.
void CDrawStyle::DrawAngleMark(graph2d::Canvas* view, double x1, double y1, double x2, double y2, double angle,
                               const std::string& text, int backgroundColour) {
    if (!view) return;
    const double degrees = RadToDeg(angle);
    // An angle of less than half a degree either way draws nothing at all, not even the arms.
    if (degrees > -0.5 && degrees < 0.5) return;
    const std::string label = text.empty() ? FormatDouble(std::fabs(degrees), 2) : text;

    // The second arm: the first turned about the apex by the angle.
    const double length = std::sqrt((x2 - x1) * (x2 - x1) + (y1 - y2) * (y1 - y2));
    const double r = x2 - x1, s = y1 - y2;
    const double c = std::numbers::pi - (AtanRatio(s, r) + std::fabs(angle));
    double g = length * std::cos(c), i = length * std::sin(c);
    if (s < 0) g = -g, i = -i;
    if (angle < 0) g = -g;
    const double y3 = y1 + (r < 0 ? -g : g);
    const double j = r < 0 ? -i : i;
    const double x3 = x1 + j;

    // The label beside the mark: ending left of it when the arm turns left.
    double lx;
    if (j < 0)
        lx = std::min({x1 - length, x2, x3}) - view->GetTextWidth(current.textHeight, label);
    else
        lx = std::max({x1 + length, x2, x3});
    if (x1 == x2) lx = x2;
    const double ly = (y3 + y2) / 2;

    SaveStyle();
    SetBackground(view, backgroundColour);
    SetColourAndLineStyle(view, current.highlightColour, kSolid);
    SetFill(view, current.highlightColour, kNoFill);
    if (backgroundColour == 0) current.penFlag = 0;
    ApplyPen(view);
    view->DrawLine(x1, y1, x2, y2);
    view->DrawLine(x1, y1, x3, y3);
    // The ends of the arc swap with the sign of the angle, because the order of the points sets
    // the way round.
    if (angle > 0)
        view->DrawArc(x1, y1, x2, y2, x3, y3);
    else
        view->DrawArc(x1, y1, x3, y3, x2, y2);
    view->DrawText(lx, ly, 0.0, current.textHeight, label);
    view->SetTextBackground(0, 0);
    RestoreAndApply(view);
}

// The arrow's tail lies on the circle, a little before the end of the arc, so the head follows the
// curve. With radius 10 and a negative headPercent the head is 6 long and the tail sits atan(0.6),
// about 31 degrees, back. That chord is about 5.3, shorter than the head, which therefore covers
// the arrow's own line.
void CDrawStyle::DrawMomentArc(graph2d::Canvas* view, XY centre, XY start, double sweepDegrees, double headPercent,
                               int backgroundColour) {
    if (!view) return;
    const double radius = Distance(centre.x, centre.y, start.x, start.y);
    const double a1 = DirectionAngle(centre.x, centre.y, start.x, start.y) + DegToRad(sweepDegrees);
    const XY end = PolarPoint(centre.x, centre.y, a1, radius);
    const double head = radius * (headPercent < 0 ? 60 : headPercent) / 100;
    const XY tail = PolarPoint(centre.x, centre.y, a1 - std::atan(head / radius), radius);

    SaveStyle();
    SetFillStyle(view, kNoFill);
    view->DrawArc(centre.x, centre.y, start.x, start.y, end.x, end.y);
    // Here -1 means no background, unlike the 0 of the other annotations. DrawArrow is then given
    // 0 so that it leaves this highlight alone.
    if (backgroundColour != -1) SetTextHighlight(view, backgroundColour);
    SetFillStyle(view, kSolid);
    DrawArrow(view, tail, end, head, 0);
    if (backgroundColour != -1) {
        view->SetTextBackground(0, 0);
        ApplyPen(view);
    }
    RestoreAndApply(view);
}

void CDrawStyle::DrawAxisSymbol(graph2d::Canvas* view, unsigned placeFlags, bool xReversed, const std::string& xLabel,
                                bool yReversed, const std::string& yLabel, int sizePercent) {
    if (!view) return;
    // The fit must come before the window is read, since the size and place of the symbol derive
    // from that window.
    view->FitView();
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    view->GetViewWindow(&xmin, &ymin, &xmax, &ymax);
    // The shorter side counts: a window of 200 by 100 at 10 percent gives arrows 10 long, heads of
    // 2.5 and labels 3.5 high.
    const double length = sizePercent * std::min(std::fabs(xmax - xmin), std::fabs(ymax - ymin)) / 100;
    const double head = 0.25 * length, height = 0.35 * length;

    XY origin{0, 0};
    if (placeFlags & kLeft) origin.x = xmin;
    if (placeFlags & kRight) origin.x = xmax;
    // The middle overrides left and right. Without a flag for a direction, the origin stays at 0
    // there.
    if (placeFlags & kMiddleX) origin.x = (xmin + xmax) / 2;
    if (placeFlags & kMiddleY)
        origin.y = (ymin + ymax) / 2;
    else if (placeFlags & kAtYMax)
        origin.y = ymax;
    else if (placeFlags & kAtYMin)
        origin.y = ymin;
    // Inside the view: away from the edge the arrows would point over.
    if ((placeFlags & kLeft) && xReversed) origin.x += length;
    if ((placeFlags & kRight) && !xReversed) origin.x -= length;
    if ((placeFlags & kAtYMax) && yReversed) origin.y -= length;
    if ((placeFlags & kAtYMin) && !yReversed) origin.y += length;
    // Half a length against the arrow's direction centres the arrow on the middle of the view.
    if (placeFlags & kMiddleX) origin.x += xReversed ? length / 2 : -length / 2;
    if (placeFlags & kMiddleY) origin.y += yReversed ? -length / 2 : length / 2;

    const XY xTip{origin.x + (xReversed ? -length : length), origin.y};
    // Unless reversed, the y arrow runs towards smaller y, which is why the y shifts above have
    // the opposite signs to the x shifts.
    const XY yTip{origin.x, origin.y + (yReversed ? length : -length)};
    // The gap of 0.4 head is wider than the third of a head that DrawArrow spreads to each side,
    // so the label clears the arrowhead; the y label's half head does the same.
    const XY xPlace{xReversed ? xTip.x : xTip.x - view->GetTextWidth(height, xLabel),
                    yReversed ? xTip.y + 0.4 * head : xTip.y - (0.4 * head + height)};
    const XY yPlace{origin.x + head / 2, yReversed ? yTip.y - height : yTip.y};

    SaveStyle();
    SetPenAndFill(view, kGrey, kSolid, kGrey, kSolid);
    SetTextSize(view, static_cast<float>(height), 16);
    DrawArrow(view, origin, xTip, head, 0);
    DrawArrow(view, origin, yTip, head, 0);
    DrawText(view, xPlace, xLabel, 0);
    DrawText(view, yPlace, yLabel, 0);
    RestoreAndApply(view);
}
