#include "pexacalc/PexaSketchTargets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kernel/DrawColors.h"
#include "kernel/KernelDraw.h"
#include "kernel/KernelHelpers.h"
#include "kernel/KernelSketch.h"

namespace pexa_sketch {

namespace {

// Far beyond any drawing area, well inside an int.
constexpr double kMaxUnits = 1.0e7;

}  // namespace

int Round(double v) {
    if (!std::isfinite(v)) return 0;
    return RoundToInt(std::clamp(v, -kMaxUnits, kMaxUnits));
}

Sizes SizesOf(const PexaCalcRecord& r) {
    Sizes z;
    z.s = DrawScale;
    const bool kopf = r.ein.Verstaerkung != 0;
    z.k = kopf ? 10.0 : 5.0;
    z.f = kopf ? 0.1 : 0.2;
    z.R = Round(r.ein.Plattendicke.GetValue() * z.k / z.s);
    z.T = z.f * z.R;
    // z is up on the screen: the slab lies between z = 0 and T and its column
    // stands on the upper face. A base slab carries its column so (there is
    // soil below it, not a column); the floor slab is drawn the same way.
    z.S = 1;
    z.Zr = z.f * Round(std::max(r.ein.cx.GetValue(), r.ein.cy.GetValue()) * z.k / z.s) * z.S;
    return z;
}

std::string Value1(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1lf", v);
    return buf;
}

void Pen2D(graph2d::Canvas* g, COLORREF colour, LONG lineStyle, LONG fillStyle) {
    if (g) g->SetPen(static_cast<LONG>(colour), lineStyle, fillStyle, FALSE);
}

void Colour3D(graph3d::Canvas* g, COLORREF colour, float textHeight) {
    if (g) g->SetColor(static_cast<LONG>(colour), FALSE, "Arial", kFontSize, textHeight);
}

void TextStyle3D(graph3d::Canvas* g) {
    if (!g) return;
    Colour3D(g, ColorBlack, kText3DHeight);
    g->SetEdgeStyle(0, TRUE, 2, 1.0f);
}

void Text3D(graph3d::Canvas* g, const float p[3], const float d1[3], const float d2[3], const float d3[3],
            const std::string& text) {
    if (g) g->DrawTextOriented(p, d1, d2, d3, text);
}

void MeasureText3D(graph3d::Canvas* g, const float p[3], const float d1[3], const float side[3], const float d3[3],
                   const std::string& text) {
    // The text's anchor is its lower left corner; a digit is about half a
    // text height wide, so the text's half length is a quarter height a character.
    const float back = 0.25f * kText3DHeight * static_cast<float>(text.size());
    const float off = 0.5f * kText3DHeight;
    float at[3];
    for (int i = 0; i < 3; ++i) at[i] = (p[i] + d1[i]) / 2.0f + off * side[i] - back * d3[i];
    Text3D(g, p, d1, at, d3, text);
}

void Dimension2D(graph2d::Canvas* g, double x1, double y1, double x2, double y2, double dx, double dy, double value,
                 short side) {
    if (g) g->DrawDimensionPt(x1, y1, x2, y2, dx, dy, kFontSize, kArrowSize, Value1(value), kDimensionKind, FALSE, side);
}

void Polyline3D(graph3d::Canvas* g, const std::vector<float>& xyz) {
    if (g) g->DrawPolyline(static_cast<short>(xyz.size() / 3), xyz.data());
}

void Polygon3D(graph3d::Canvas* g, const std::vector<float>& xyz) {
    if (g) g->DrawPolygon(static_cast<short>(xyz.size() / 3), xyz.data(), TRUE);
}

void FilledCircle(HDC hdc, graph2d::Canvas* g, int x, int y, int radius, COLORREF colour) {
    if (hdc) FillCircle(hdc, x, y, radius, colour);
    if (!g) return;
    // A start equal to the end draws the full circle.
    Pen2D(g, colour, kLineSolid2D, kFillSolid2D);
    g->DrawArc(x, y, x + radius, y, x + radius, y);
    Pen2D(g, ColorBlack, kLineSolid2D, kFillNone2D);
    g->DrawArc(x, y, x + radius, y, x + radius, y);
}

void FilledSolidRectangle(HDC hdc, graph2d::Canvas* g, int x1, int y1, int x2, int y2, COLORREF colour) {
    if (hdc) DrawSolidRectangle(hdc, x1, y1, x2, y2, colour);
    if (!g) return;
    Pen2D(g, colour, kLineSolid2D, kFillSolid2D);
    g->DrawRectangle(x1, y1, x2, y2);
    Pen2D(g, ColorBlack, kLineSolid2D, kFillNone2D);
    g->DrawRectangle(x1, y1, x2, y2);
}

void FilledOpenRectangle(HDC hdc, graph2d::Canvas* g, int x1, int y1, int x2, int y2, COLORREF colour) {
    if (hdc) FillRectangle(hdc, x1, y1, x2, y2, colour);
    if (!g) return;
    Pen2D(g, colour, kLineSolid2D, kFillSolid2D);
    g->DrawRectangle(x1, y1, x2, y2);
    Pen2D(g, ColorBlack, kLineSolid2D, kFillNone2D);
    g->DrawRectangle(x1, y1, x2, y2);
}

void FilledPolygon(HDC hdc, graph2d::Canvas* g, const std::vector<POINT>& points, COLORREF dcColour,
                   COLORREF colour2D) {
    if (points.empty()) return;
    if (hdc) FillPolygon(hdc, points.data(), static_cast<int>(points.size()), dcColour);
    if (!g) return;
    std::vector<double> x, y;
    for (const POINT& p : points) x.push_back(p.x), y.push_back(p.y);
    const LONG n = static_cast<LONG>(points.size());
    Pen2D(g, colour2D, kLineSolid2D, kFillSolid2D);
    g->DrawPolygon(n, x.data(), y.data());
    Pen2D(g, ColorBlack, kLineSolid2D, kFillNone2D);
    g->DrawPolygon(n, x.data(), y.data());
}

void Line(HDC hdc, graph2d::Canvas* g, int x1, int y1, int x2, int y2, COLORREF colour) {
    if (hdc) DrawLine(hdc, x1, y1, x2, y2, colour, kLineSolid);
    if (!g) return;
    Pen2D(g, colour, kLineSolid2D, kFillSolid2D);
    g->DrawLine(x1, y1, x2, y2);
}

}  // namespace pexa_sketch
