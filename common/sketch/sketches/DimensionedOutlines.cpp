// Outlines with their dimensions: a rectangle turned about its centre (the
// plan of a column or a pad) with its width, depth and angle, and a section
// with a vertical right face and inclined left faces whose lower part and
// upper layer are shaded apart, with its widths and heights in metres.
#include <algorithm>
#include <cmath>

#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas2D.h"
#include "helpers/PlaneGeometry.h"
#include "helpers/TextFunctions.h"
#include "helpers/XYLine.h"

namespace {

constexpr int kBlack = 0;
constexpr int kAnnotation = 0xC04040;
constexpr int kLowerPart = 0xD4D4D4;
constexpr int kUpperLayer = 0xC0C0C0;
constexpr int kSolid = 0;
constexpr int kNoFill = 3;

// A hair's offset that tells the dimension which side of its points to take.
constexpr double kSideHint = -0.001;

std::string Metres(double value) { return FormatDouble(value, 2) + " m"; }

}  // namespace

void CDrawStyle::DrawRotatedRectangle(graph2d::Canvas* view, XY centre, double angle, double width, double depth) {
    DrawRotatedRectangle(view, centre, angle, width, depth, false, 0, "", 0, "", 0, "", 0);
}

void CDrawStyle::DrawRotatedRectangle(graph2d::Canvas* view, XY centre, double angle, double width, double depth,
                                      bool annotate, double offset, std::string widthText, int widthBackground,
                                      std::string depthText, int depthBackground, std::string angleText,
                                      int angleBackground) {
    if (!view) return;
    const XY e1{std::cos(angle), std::sin(angle)}, e2{-std::sin(angle), std::cos(angle)};
    const XY wv{width / 2 * e1.x, width / 2 * e1.y}, dv{depth / 2 * e2.x, depth / 2 * e2.y};
    const XY k1{centre.x + wv.x + dv.x, centre.y + wv.y + dv.y};
    const XY k2{centre.x - wv.x + dv.x, centre.y - wv.y + dv.y};
    const XY k3{centre.x - wv.x - dv.x, centre.y - wv.y - dv.y};
    const XY k4{centre.x + wv.x - dv.x, centre.y + wv.y - dv.y};

    // The dimensions save and restore the record themselves.
    const DrawStyleRecord entry = current;
    DrawPolygon(view, XYVector{k1, k2, k3, k4});
    if (annotate) {
        SetPenAndFill(view, kAnnotation, kSolid, kAnnotation, kNoFill);
        // A background colour of 0 (or below) switches its annotation off.
        if (widthBackground > 0 && !widthText.empty())
            DrawDimension(view, k3.x - offset * e2.x, k3.y - offset * e2.y, k4.x - offset * e2.x, k4.y - offset * e2.y,
                          0, kSideHint, widthText, widthBackground, 0, 0);
        if (depthBackground > 0 && !depthText.empty())
            DrawDimension(view, k4.x + offset * e1.x, k4.y + offset * e1.y, k1.x + offset * e1.x, k1.y + offset * e1.y,
                          kSideHint, 0, depthText, depthBackground, 0, 0);
        if (angleBackground > 0 && !angleText.empty())
            DrawAngleMark(view, k3.x, k3.y, k3.x + 0.75 * width, k3.y, angle, angleText, angleBackground);
    }
    current = entry;
    ApplyPen(view);
    ApplyPen(view);
}

void CDrawStyle::DrawTaperedSection(graph2d::Canvas* view, XY p1, XY p2, double bottomInclination, double topInclination,
                                    double lowerHeight, double totalHeight, std::string bottomText, std::string topText,
                                    double textHeight) {
    if (!view) return;
    // Refused: without an inclination or a height the scales divide by 0.
    if ((bottomInclination == 0 && topInclination == 0) || lowerHeight == 0 || totalHeight == 0) return;
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
    const double W = x2 - x1;
    const double kv = (y2 - y1) / lowerHeight;
    const double xq = x1 + 0.2 * W;
    const bool sameSide =
        (bottomInclination > 0 && topInclination > 0) || (bottomInclination <= 0 && topInclination <= 0);
    const double G = sameSide ? std::max(std::fabs(bottomInclination), std::fabs(topInclination))
                              : bottomInclination + topInclination;
    if (G == 0) return;  // inclinations of opposite sign that cancel
    const double kh = (x2 - xq) / (lowerHeight / totalHeight * G);
    const double o = kh * bottomInclination, u = kh * topInclination;
    const double yt = y2 - kv * totalHeight;

    double A = xq;
    if (o > 0 && u <= 0)
        A = xq + o;
    else if (o > 0 && u > 0)
        A = x2;
    else if (o <= 0 && u > 0)
        A = x2 - std::fabs(o);
    const XY leftBottom{A - o, y2}, leftTop{A - u, yt};
    const XY q = IntersectLines(XYLine(leftBottom.x, leftBottom.y, leftTop.x, leftTop.y), XYLine(x1, y1, x1 + 1, y1));

    // The dimensions save and restore the record themselves.
    const DrawStyleRecord entry = current;
    SetColourAndLineStyle(view, kBlack, kSolid);
    SetFill(view, kLowerPart, kSolid);
    DrawPolygon(view, XYVector{XY{A, y2}, XY{A, yt}, leftTop, leftBottom});
    SetFill(view, kUpperLayer, kSolid);
    DrawPolygon(view, XYVector{XY{A, y1}, XY{A, yt}, leftTop, q});
    SetTextSize(view, static_cast<float>(textHeight), 16);

    // An empty text leaves its dimension out; equal points draw none.
    if (!bottomText.empty()) DrawDimension(view, A, y2, A - o, y2, 0, kSideHint, bottomText, 0, 0, 0);
    if (!topText.empty()) DrawDimension(view, A - u, yt, A, yt, 0, kSideHint, topText, 0, 0, 0);
    if (W > 0) {
        DrawDimension(view, x1, y2, x1, y1, kSideHint, 0, Metres(lowerHeight), 0, 0, 0);
        DrawDimension(view, x1 + 0.1 * W, y2, x1 + 0.1 * W, yt, kSideHint, 0, Metres(totalHeight), 0, 0, 0);
    }
    current = entry;
    ApplyPen(view);
    ApplyPen(view);
}
