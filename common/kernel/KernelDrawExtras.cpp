// The drawing library's dimension chains, marks, bolt rows, span marks,
// labels and scaled shapes, built from the primitives of KernelDraw.cpp.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "kernel/DrawColors.h"
#include "kernel/KernelDraw.h"
#include "kernel/KernelDrawDxf.h"
#include "kernel/KernelHelpers.h"

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;
// Length units per device unit of the plain dimension chain.
constexpr double kChainUnitsPerPixel = 5.0;
// Gap between a line and the text written beside it, and tick size of the chains.
constexpr int kTextGap = 2;
constexpr int kTickSize = 8;
// Points DrawScaledShape takes at most.
constexpr int kMaxShapePoints = 100;

// %g keeps six significant digits and drops trailing zeros: 2.50 is written as "2.5", while
// 1234567 becomes "1.23457e+06".
std::string LengthText(double length) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", length);
    return buf;
}

// The width 2 is a minimum: 7 gives " 7" with a leading blank, and 123 is written in full.
std::string Number2(int n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%2d", n);
    return buf;
}

void Line(HDC hdc, int x1, int y1, int x2, int y2) { DrawLine(hdc, x1, y1, x2, y2, ColorBlack, kLineSolid); }

// The end of a stroke of length l from (x, y) in the direction of the angle (screen, counter-clockwise).
POINT Towards(int x, int y, double angle, double l) {
    // Device y grows downwards, so the sine part is subtracted: l = 10 at 90 degrees ends at (x, y
    // - 10). A negative l runs the opposite way, which RotatedChain uses to put texts below the
    // line.
    return POINT{x + RoundToInt(l * std::cos(angle * kDegree)), y - RoundToInt(l * std::sin(angle * kDegree))};
}

// A stroke of length size centred on (x, y) in the direction of the angle.
void Stroke(HDC hdc, int x, int y, double angle, int size) {
    // Both ends are measured from the centre, so the stroke reaches equally far on each side: size
    // 8 at 0 degrees runs from x - 4 to x + 4.
    const POINT a = Towards(x, y, angle, size / 2.0), b = Towards(x, y, angle + 180.0, size / 2.0);
    Line(hdc, b.x, b.y, a.x, a.y);
}

// Shared body of the two rotated chains, which differ only in the side of the texts. Returns the
// scaled total length along the line, rounded; a null or empty list draws nothing and gives 0.
int RotatedChain(HDC hdc, int x, int y, const double* lengths, int n, double angle, double scale, bool below) {
    if (!lengths || n <= 0) return 0;
    double along = 0.0;
    POINT from{x, y};
    DrawRotatedMark(hdc, x, y, kTickSize, angle);
    for (int i = 0; i < n; ++i) {
        // The sum stays unrounded and every end is computed from the chain's start, so rounding
        // errors do not add up. Three pieces of 3.4 pixels end at 3, 7 and 10; rounding each piece
        // alone would end at 9.
        along += lengths[i] * scale;
        const POINT to = Towards(x, y, angle, along);
        Line(hdc, from.x, from.y, to.x, to.y);
        DrawRotatedMark(hdc, to.x, to.y, kTickSize, angle);
        // The text's bottom edge kTextGap above the line, or its top below it.
        const double side = below ? -(kTextGap + kLabelHeight) : kTextGap;
        const POINT mid{(from.x + to.x) / 2, (from.y + to.y) / 2};
        // angle + 90 points to the left of the running direction, which is upwards for a chain at
        // angle 0. The negative side of the below variant therefore moves the text down.
        const POINT at = Towards(mid.x, mid.y, angle + 90.0, side);
        DrawRotatedText(hdc, at.x, at.y, TA_CENTER, angle, kLabelHeight, LengthText(lengths[i]), ColorBlack);
        from = to;
    }
    return RoundToInt(along);
}

}  // namespace

// One device unit stands for five length units, so a length of 100 is drawn 20 pixels long.
int DrawDimensionChain(HDC hdc, int x, int y, const double* lengths, int n, int vertical) {
    return DrawScaledDimensionChain(hdc, x, y, lengths, n, vertical, 1.0 / kChainUnitsPerPixel);
}

int DrawScaledDimensionChain(HDC hdc, int x, int y, const double* lengths, int n, int vertical, double scale) {
    // Without lengths not even the start tick is drawn.
    if (!lengths || n <= 0) return 0;
    double along = 0.0;
    int from = 0;
    DrawDimensionTick(hdc, x, y, kTickSize, vertical);
    for (int i = 0; i < n; ++i) {
        along += lengths[i] * scale;
        // Only the running total is rounded, so neighbouring pieces share their tick position and
        // the chain keeps its overall length.
        const int to = RoundToInt(along);
        const std::string text = LengthText(lengths[i]);
        // A vertical chain runs upwards from y, with its texts turned by 90 degrees to the left of
        // the line; a horizontal one runs to the right, with its texts above.
        if (vertical) {
            Line(hdc, x, y - from, x, y - to);
            DrawDimensionTick(hdc, x, y - to, kTickSize, vertical);
            DrawRotatedText(hdc, x - kTextGap, y - (from + to) / 2, TA_CENTER, 90.0, kLabelHeight, text, ColorBlack);
        } else {
            Line(hdc, x + from, y, x + to, y);
            DrawDimensionTick(hdc, x + to, y, kTickSize, vertical);
            DrawRotatedText(hdc, x + (from + to) / 2, y - kTextGap, TA_CENTER, 0.0, kLabelHeight, text, ColorBlack);
        }
        from = to;
    }
    // The offset of the last tick from the start, in device units.
    return from;
}

int DrawRotatedDimensionChain(HDC hdc, int x, int y, const double* lengths, int n, double angle, double scale) {
    return RotatedChain(hdc, x, y, lengths, n, angle, scale, false);
}

int DrawRotatedDimensionChainBelow(HDC hdc, int x, int y, const double* lengths, int n, double angle,
                                   double scale) {
    return RotatedChain(hdc, x, y, lengths, n, angle, scale, true);
}

// The long stroke crosses the chain's line at a right angle, so it is horizontal for a vertical
// chain. Size 8 gives arms of 4 and a slash reaching 2 each way; the integer division shrinks the
// slash to a point below size 4.
void DrawDimensionTick(HDC hdc, int x, int y, int size, int vertical) {
    const int h = size / 2, q = size / 4;
    if (vertical)
        Line(hdc, x - h, y, x + h, y);
    else
        Line(hdc, x, y - h, x, y + h);
    Line(hdc, x - q, y + q, x + q, y - q);
}

// One stroke square to the line and both diagonals, all centred on (x, y). DrawDimensionTick has a
// single slash instead.
void DrawRotatedMark(HDC hdc, int x, int y, int size, double angle) {
    Stroke(hdc, x, y, angle + 90.0, size);
    Stroke(hdc, x, y, angle + 45.0, size);
    Stroke(hdc, x, y, angle + 135.0, size);
}

// Reads n - 1 spacings, each the distance from one bolt to the next. With null spacings all n
// bolts are drawn at x.
void DrawBoltRow(HDC hdc, int x, int y, const int* spacings, int n, int r) {
    int at = x;
    for (int i = 0; i < n; ++i) {
        if (i > 0 && spacings) at += spacings[i - 1];
        Line(hdc, at - r - 2, y, at + r + 2, y);
        Line(hdc, at, y - r - 2, at, y + r + 2);
        // While a DXF output is open the circle goes into the file, and the device ellipse is
        // skipped.
        if (DxfIsOpen()) {
            kernel_dxf::Circle(at, y, r);
            continue;
        }
        CDC* dc = hdc ? CDC::FromHandle(hdc) : nullptr;
        if (!dc) continue;
        // The cross is drawn before the circle, so a filling brush would paint over it; the null
        // brush leaves the inside untouched.
        CGdiObject* old = dc->SelectStockObject(NULL_BRUSH);
        dc->Ellipse(at - r, y - r, at + r, y + r);
        if (auto* brush = dynamic_cast<CBrush*>(old)) dc->SelectObject(brush);
    }
}

// size is the reach to each side of the line, so the end marks are 2 * size high.
void DrawSpanMark(HDC hdc, int x1, int x2, int y, int size) {
    Line(hdc, x1, y, x2, y);
    Line(hdc, x1, y - size, x1, y + size);
    Line(hdc, x2, y - size, x2, y + size);
}

// from and to are y values and at is an x value when turned is set; otherwise from and to are x
// values and at is a y value.
void DrawSpanNumber(HDC hdc, int from, int to, int at, int number, int turned) {
    const std::string text = std::to_string(number);
    if (turned)
        DrawRotatedText(hdc, at - kTextGap, (from + to) / 2, TA_CENTER, 90.0, kLabelHeight, text, ColorBlack);
    else
        DrawRotatedText(hdc, (from + to) / 2, at - kTextGap, TA_CENTER, 0.0, kLabelHeight, text, ColorBlack);
}

void DrawLeaderLabel(HDC hdc, int x1, int y1, int x2, int y2, int number, std::string_view text) {
    Line(hdc, x1, y1, x2, y2);
    const std::string label = Number2(number) + " " + std::string(text);
    // The text continues away from the leader's start, so it does not run back over the line. A
    // vertical leader counts as pointing right.
    if (x2 >= x1)
        DrawRotatedText(hdc, x2 + kTextGap, y2, TA_LEFT, 0.0, kLabelHeight, label, ColorBlack);
    else
        DrawRotatedText(hdc, x2 - kTextGap, y2, TA_RIGHT, 0.0, kLabelHeight, label, ColorBlack);
}

void DrawDirectedLabel(HDC hdc, int x, int y, double angle, int length, int number) {
    const POINT end = Towards(x, y, angle, length);
    Line(hdc, x, y, end.x, end.y);
    // The sign of the cosine picks the side: 60 degrees puts the number to the right of the end,
    // 180 degrees to the left.
    const bool right = std::cos(angle * kDegree) >= 0.0;
    DrawRotatedText(hdc, end.x + (right ? kTextGap : -kTextGap), end.y, right ? TA_LEFT : TA_RIGHT, 0.0,
                    kLabelHeight, Number2(number), ColorBlack);
}

// A slanted stroke up to the right, then a horizontal one of length size. The number is centred
// over the latter, at x + 1.5 * size.
void DrawPositionFlag(HDC hdc, int x, int y, int size, int number) {
    Line(hdc, x, y, x + size, y - size);
    Line(hdc, x + size, y - size, x + 2 * size, y - size);
    DrawRotatedText(hdc, x + size + size / 2, y - size - 1, TA_CENTER, 0.0, kLabelHeight, Number2(number),
                    ColorBlack);
}

void DrawMarginText(HDC hdc, const RECT& rect, int margin, int corner, std::string_view text) {
    const int left = rect.left + margin, top = rect.top + margin;
    const int right = rect.right - margin, bottom = rect.bottom - margin;
    // Corners count clockwise from the top left. The text hangs on its bottom edge, so the two
    // upper corners add the label height to stay inside the margin; another corner number draws
    // nothing.
    switch (corner) {
        case 0: return DrawRotatedText(hdc, left, top + kLabelHeight, TA_LEFT, 0.0, kLabelHeight, text, ColorBlack);
        case 1: return DrawRotatedText(hdc, right, top + kLabelHeight, TA_RIGHT, 0.0, kLabelHeight, text, ColorBlack);
        case 2: return DrawRotatedText(hdc, right, bottom, TA_RIGHT, 0.0, kLabelHeight, text, ColorBlack);
        case 3: return DrawRotatedText(hdc, left, bottom, TA_LEFT, 0.0, kLabelHeight, text, ColorBlack);
        default: return;
    }
}

void DrawScaledShape(HDC hdc, const float* x, const float* y, int n, float scale, int dx, int dy, int ellipse,
                     COLORREF colour) {
    if (!x || !y || n <= 0) return;
    // Points beyond the hundredth are left out.
    const int count = std::min(n, kMaxShapePoints);
    std::vector<POINT> points(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        points[static_cast<std::size_t>(i)] = {RoundToInt(x[i] * scale) + dx, RoundToInt(y[i] * scale) + dy};
    if (!ellipse) return FillPolygon(hdc, points.data(), count, colour);
    // The ellipse takes its box from the first two points as opposite corners, in either order;
    // one point alone spans no box.
    if (count < 2) return;
    const int left = std::min(points[0].x, points[1].x), right = std::max(points[0].x, points[1].x);
    const int top = std::min(points[0].y, points[1].y), bottom = std::max(points[0].y, points[1].y);
    if (DxfIsOpen()) {
        // The ellipse's outline as 16 chords of its box.
        const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
        const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
        for (int k = 0; k < 16; ++k) {
            // The step is a sixteenth of a full turn. Each chord ends at the angle where the next
            // begins, so the outline has no gaps.
            const double a = k * 0.3926991, b = (k + 1) * 0.3926991;
            kernel_dxf::Line(cx + rx * std::cos(a), cy + ry * std::sin(a), cx + rx * std::cos(b),
                             cy + ry * std::sin(b));
        }
        return;
    }
    CDC* dc = hdc ? CDC::FromHandle(hdc) : nullptr;
    if (!dc) return;
    CBrush brush(colour);
    CBrush* old = dc->SelectObject(&brush);
    dc->Ellipse(left, top, right, bottom);
    // The local brush must be out of the device context before its destructor deletes the GDI
    // object.
    if (old) dc->SelectObject(old);
}
