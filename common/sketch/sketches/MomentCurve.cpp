// The moment-curve sketch: a grid, the moment area of two parabola arcs that
// meet at the maximum, the span line with arrows at its ends, the end labels,
// the maximum and a dimension from the left end to the maximum.
#include "sketch/sketches/MomentCurve.h"

#include <cmath>

#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas2D.h"
#include "helpers/PlaneGeometry.h"
#include "helpers/TextFunctions.h"

namespace {

constexpr int kBlack = 0;
constexpr int kGridGrey = 0xC0C0C0;
constexpr int kSolid = 0;
constexpr int kThick = 1;
constexpr int kDotted = 3;
constexpr int kNoFill = 3;
constexpr int kGridRows = 8;
constexpr int kGridColumns = 12;

// Leaves fillColour as it is, so a caller that needs another one sets it in style.current and
// applies the pen again.
void SetPen(CDrawStyle& style, graph2d::Canvas* view, int colour, int lineStyle, int fillStyle) {
    style.current.colour = colour;
    style.current.lineStyle = lineStyle;
    style.current.fillStyle = fillStyle;
    style.ApplyPen(view);
}

}  // namespace

// For corners (0, 0) and (300, 100), L = 6, xM = 2 and maxM = 50, the scale s is 50 and the
// maximum lies at x = 100. The baseline is then y = 100, the peak y = 0, and the arcs get 33 and
// 67 as their shares.
void DrawMomentCurve(graph2d::Canvas* view, XY corner1, XY corner2, double L, double xM, double maxM, BYTE grid,
                     int fillColour, const std::string& leftLabel, const std::string& rightLabel, double th,
                     BYTE endArrows) {
    if (!view) return;
    const double x1 = corner1.x, y1 = corner1.y, x2 = corner2.x, y2 = corner2.y;
    if (L == 0 || x1 == x2) return;  // the scale divides by both
    const std::string maxText = "max M=" + FormatDouble(maxM, 2) + " KNm";
    const std::string dimensionText = "xM=" + FormatDouble(xM, 2) + " m";

    const double s = (x2 - x1) / L;
    const double xMd = x1 + xM * s;
    // The sign of s counts too, so corners given from right to left turn the area to the other
    // side. A maximum of 0 takes the branch of the negative ones.
    const bool positive = maxM * s > 0;
    const double yb = positive ? y2 : y1, yp = positive ? y1 : y2;
    // Splits 100 between the arcs by their length; xM must lie between 0 and L for both shares to
    // stay within 0 to 100.
    const int k1 = static_cast<int>(std::trunc(xM * s / (x2 - x1) * 100));
    const int k2 = 100 - k1;

    CDrawStyle style;
    style.current.fontSize = 16;
    style.current.textHeight = static_cast<float>(th);
    const DrawStyleRecord entry = style.current;

    SetPen(style, view, kBlack, kSolid, kNoFill);
    if (grid) {
        SetPen(style, view, kGridGrey, kDotted, kNoFill);
        for (int i = 0; i < kGridRows; ++i) {
            // The division by one less than the count puts the first and last lines on the
            // rectangle's edges; the cast keeps it from being an integer division.
            const double y = y1 + i / double(kGridRows - 1) * (y2 - y1);
            view->DrawLine(x1, y, x2, y);
        }
        for (int i = 0; i < kGridColumns; ++i) {
            const double x = x1 + i / double(kGridColumns - 1) * (x2 - x1);
            view->DrawLine(x, y1, x, y2);
        }
    }
    SetPen(style, view, kBlack, kSolid, kNoFill);
    style.current.fillColour = fillColour;
    style.current.fillStyle = fillColour != 0 ? kSolid : kNoFill;
    style.ApplyPen(view);

    // Two arcs with an almost horizontal tangent where they meet at the maximum.
    XYVector area;
    const double nudge = 0.001 * (x2 - x1);
    // Both arcs append to the same list, baseline to peak and peak to baseline, so the order of
    // the two calls makes the outline of the area.
    ParabolaPoints(XY{x1, yb}, xMd - nudge, yp, xMd, yp, k1, &area);
    ParabolaPoints(XY{xMd, yp}, xMd + nudge, yp, x2, yb, k2, &area);
    style.DrawPolygon(view, std::move(area));

    SetPen(style, view, kBlack, kThick, style.current.fillStyle);
    view->DrawLine(x1, yb, x2, yb);
    view->DrawLine(xMd, yp + 0.2 * th, xMd, yp - 0.2 * th);

    // Set only after the area is drawn, since the area needs its own fill; from here on the arrows
    // are drawn with solid black.
    style.current.fillStyle = kSolid;
    style.current.fillColour = kBlack;
    style.ApplyPen(view);
    // With th = 10 and the baseline at 100 the arrows span 60 to 90, and the end labels are placed
    // at 47, clear of them.
    for (double x : {x1, x2}) style.DrawArrow(view, XY{x, yb - 4 * th}, XY{x, yb - th}, th, 0);

    // Centres the text on x by its measured width. The pen goes straight to the view here, past
    // style.current.
    const auto label = [&](const std::string& text, double x, double y) {
        const double w = style.GetTextWidth(view, text, static_cast<float>(th));
        view->SetTextBackground(0, 0);
        view->SetPen(kBlack, kThick, kSolid, TRUE);
        view->DrawText(x - w / 2, y, 0, th, text);
        view->SetTextBackground(0, 0);
    };
    label(leftLabel, x1, yb - 5.3 * th);
    label(rightLabel, x2, yb - 5.3 * th);
    label(maxText, xMd, positive ? yp - 1.3 * th : yp + 0.3 * th);

    // The dimension goes on the side of the baseline away from the area, so the two do not
    // overlap.
    const double yd = positive ? yb + 0.5 * th : yb - 1.3 * th;
    style.DrawDimension(view, x1, yd, xMd, yd, 0, -0.001, dimensionText, 0, 0, 0);

    if (endArrows) {
        style.DrawArrow(view, XY{x1 - th, yb}, XY{x1 - 4 * th, yb}, th, 0);
        style.DrawArrow(view, XY{x2 + th, yb}, XY{x2 + 4 * th, yb}, th, 0);
    }
    // The style object ends with this function; the restore is for the view, which would otherwise
    // keep the pen and fill of the arrows.
    style.current = entry;
    style.ApplyPen(view);
    style.ApplyPen(view);
}
