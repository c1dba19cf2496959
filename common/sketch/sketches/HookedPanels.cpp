// A vertical panel (two faces a width apart) with bent bar ends at its top
// and bottom and rows of arrows along the faces: three in each end zone, six
// in the zone between. Red faces, a violet middle level with an inclined
// reference line, green centre and end lines. Two panel forms differ in how
// the second, inner bar layer shows; two pair forms draw two panels side by
// side, scaled from the caller's values.
#include <algorithm>
#include <cmath>
#include <vector>

#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas2D.h"

namespace {

constexpr int kBlack = 0;
constexpr int kFaceRed = 0x4040C0;       // RGB(192, 64, 64)
constexpr int kMiddleViolet = 0xFF3787;  // RGB(135, 55, 255)
constexpr int kLineGreen = 0x40C040;     // RGB(64, 192, 64)
constexpr int kSolid = 0;
constexpr int kDotted = 3;
constexpr int kParabolaSamples = 10;

// Hooks point to the left (-1) or to the right (+1).
constexpr double kLeft = -1;
constexpr double kRight = 1;

// The panel's measures, zero end zones and hooks taken as a thousandth.
struct Panel {
    double x1, y1, x2, y2;
    double a, b, c, d, e;
    double W, H, ym, o, q, s, m;

    Panel(XY p1, XY p2, double a_, double b_, double c_, double d_, double e_)
        : x1(p1.x), y1(p1.y), x2(p2.x), y2(p2.y), d(d_), e(e_) {
        a = a_ == 0 ? 0.001 : a_;
        b = b_ == 0 ? 0.001 : b_;
        c = c_ == 0 ? 0.001 : c_;
        W = std::fabs(x1 - x2);
        H = std::fabs(y1 - y2);
        ym = y1 + H / 2;
        o = 0.05 * W;  // offset of the inner layer
        q = 0.01 * W;  // distance of an arrow row from its line
        s = 0.02 * W;
        m = H - a - b;
    }
};

void Line(graph2d::Canvas* view, double x1, double y1, double x2, double y2) { view->DrawLine(x1, y1, x2, y2); }

// A hook at the bottom of the line x = X, bent towards the side.
void BottomHook(CDrawStyle& style, graph2d::Canvas* view, const Panel& p, double X, double side) {
    const double xc = X + side * p.c;
    Line(view, X, p.y1, xc, p.y1);
    Line(view, xc, p.y1, xc, p.y1 + 3 * p.b / 7);
    style.DrawParabola(view, XY{xc, p.y1 + 3 * p.b / 7}, XY{X + side * 6 * p.c / 7, p.y1 + 4 * p.b / 7},
                       XY{X, p.y1 + p.b}, kParabolaSamples);
}

// A hook at the top of the line x = X, bent towards the side.
void TopHook(CDrawStyle& style, graph2d::Canvas* view, const Panel& p, double X, double side) {
    const double xc = X + side * p.c;
    Line(view, X, p.y2, xc, p.y2);
    Line(view, xc, p.y2, xc, p.y2 - 3 * p.a / 7);
    style.DrawParabola(view, XY{X, p.y2 - p.a}, XY{X + side * 6 * p.c / 7, p.y2 - 4 * p.a / 7},
                       XY{xc, p.y2 - 3 * p.a / 7}, kParabolaSamples);
}

struct Column {
    double x;
    bool left;  // left of the panel: arrows run downwards
};

// One zone's arrows: steps from the top or bottom of the zone, in each step
// the columns from left to right. An arrow spans 0.9 of its step.
void ArrowRow(CDrawStyle& style, graph2d::Canvas* view, const std::vector<Column>& columns, int steps, double top,
              double step, double head) {
    for (int k = 0; k < steps; ++k) {
        const double upper = top - k * step, lower = upper - 0.9 * step;
        for (const Column& column : columns) {
            if (column.left)
                style.DrawArrow(view, XY{column.x, upper}, XY{column.x, lower}, head, 0);
            else
                style.DrawArrow(view, XY{column.x, lower}, XY{column.x, upper}, head, 0);
        }
    }
}

// Bottom-zone arrows: three steps up from the bottom.
void BottomRow(CDrawStyle& style, graph2d::Canvas* view, const std::vector<Column>& columns, const Panel& p) {
    for (int k = 0; k < 3; ++k) {
        const double lower = p.y1 + k * p.b / 3, upper = lower + 0.9 * p.b / 3;
        for (const Column& column : columns) {
            if (column.left)
                style.DrawArrow(view, XY{column.x, upper}, XY{column.x, lower}, p.d, 0);
            else
                style.DrawArrow(view, XY{column.x, lower}, XY{column.x, upper}, p.d, 0);
        }
    }
}

// The two violet lines between xl and xr: the middle level and the inclined
// reference line through it.
void MiddleLines(CDrawStyle& style, graph2d::Canvas* view, const Panel& p, double xl, double xr) {
    if (p.e < 0) return;
    style.SetColour(view, kMiddleViolet, false);
    Line(view, xl, p.ym, xr, p.ym);
    Line(view, xl, p.ym - 0.1 * p.H, xr, p.ym + 0.1 * p.H);
}

// The end zones' and the middle zone's arrows, zone by zone from the top.
void Arrows(CDrawStyle& style, graph2d::Canvas* view, const Panel& p, const std::vector<Column>& top,
            const std::vector<Column>& middle, const std::vector<Column>& bottom) {
    style.SetFillStyle(view, kSolid);
    if (p.d > 0) ArrowRow(style, view, top, 3, p.y2, p.a / 3, p.d);
    if (p.e > 0) ArrowRow(style, view, middle, 6, p.y2 - p.a, p.m / 6, p.e);
    if (p.d > 0) BottomRow(style, view, bottom, p);
}

// The two panels of a pair, scaled from the caller's values.
struct PairMeasures {
    double d, e, dx;
    double left[3], right[3];  // a, b and c of each panel
};

PairMeasures PanelPair(double x1, double y1, double x2, double y2, double va1, double va2, double vb1, double vb2,
                       double w1, double w2, double n, double r, BOOL endArrows, BOOL middleArrows) {
    PairMeasures k;
    k.dx = std::fabs(x1 - x2);
    const double dy = std::fabs(y1 - y2);
    k.d = endArrows ? 0.75 * r : 0;
    k.e = middleArrows ? 0.5 * r : -r;
    const double widest = std::max(w1, w2);
    k.left[0] = va1 / n * dy;
    k.left[1] = std::fabs(n - vb1) / n * dy;
    k.left[2] = w1 / widest * k.dx * 0.05;
    k.right[0] = va2 / n * dy;
    k.right[1] = std::fabs(n - vb2) / n * dy;
    k.right[2] = w2 / widest * k.dx * 0.05;
    // A count or widths of 0 give no number: such a measure is drawn as 0.
    for (double& v : k.left)
        if (!std::isfinite(v)) v = 0;
    for (double& v : k.right)
        if (!std::isfinite(v)) v = 0;
    return k;
}

}  // namespace

void CDrawStyle::DrawHookedPanel(graph2d::Canvas* view, XY p1, XY p2, double a, double b, double c, double d, double e,
                                 BOOL innerLayer) {
    if (!view) return;
    const Panel p(p1, p2, a, b, c, d, e);
    const bool f = innerLayer != FALSE;
    SetColourAndLineStyle(view, kFaceRed, kSolid);
    Line(view, p.x1, p.y1, p.x1, p.y2);
    Line(view, p.x2, p.y1, p.x2, p.y2);
    if (f) {
        Line(view, p.x1 + p.o, p.y1, p.x1 + p.o, p.y2);
        Line(view, p.x2 - p.o, p.y2, p.x2 - p.o, p.y1);
    }
    MiddleLines(*this, view, p, f ? p.x1 + p.o : p.x1, f ? p.x2 - p.o : p.x2);

    SetColourAndLineStyle(view, kLineGreen, kDotted);
    const double xc = p.x1 + p.W / 2;
    if (f) {
        Line(view, xc, p.y1, xc, p.y2);
    } else {
        Line(view, xc - p.s, p.y1, xc - p.s, p.y2);
        Line(view, xc + p.s, p.y1, xc + p.s, p.y2);
    }
    Line(view, p.x1, p.y1, p.x2, p.y1);
    Line(view, p.x2, p.y2, p.x1, p.y2);

    SetColourAndLineStyle(view, kBlack, kSolid);
    BottomHook(*this, view, p, p.x1, kLeft);
    if (f) TopHook(*this, view, p, p.x1 + p.o, kRight);
    TopHook(*this, view, p, p.x2, kRight);
    if (f) BottomHook(*this, view, p, p.x2 - p.o, kLeft);

    const Column outerLeft{p.x1 - p.q, true}, innerLeft{p.x1 + p.o + p.q, true};
    const Column innerRight{p.x2 - p.o - p.q, false}, outerRight{p.x2 + p.q, false};
    std::vector<Column> top{outerRight}, middle{outerLeft, outerRight}, bottom{outerLeft};
    if (f) {
        top = {innerLeft, outerRight};
        middle = {outerLeft, innerLeft, innerRight, outerRight};
        bottom = {outerLeft, innerRight};
    }
    Arrows(*this, view, p, top, middle, bottom);
}

void CDrawStyle::DrawHookedPanelInset(graph2d::Canvas* view, XY p1, XY p2, double a, double b, double c, double d, double e,
                                      double inset) {
    if (!view) return;
    const Panel p(p1, p2, a, b, c, d, e);
    const double g = inset;
    SetColourAndLineStyle(view, kFaceRed, kSolid);
    Line(view, p.x1, p.y1, p.x1, p.y2);
    Line(view, p.x2, p.y1, p.x2, p.y2);
    if (g > 0) {
        SetLineStyle(view, kDotted);
        Line(view, p.x1 + g + p.o, p.y1, p.x1 + g + p.o, p.y2);
        Line(view, p.x2 - g - p.o, p.y2, p.x2 - g - p.o, p.y1);
        SetLineStyle(view, kSolid);
        Line(view, p.x1 + g, p.y1, p.x1 + g, p.y2);
        Line(view, p.x2 - g, p.y2, p.x2 - g, p.y1);
        MiddleLines(*this, view, p, p.x1 + g + p.o, p.x2 - g - p.o);
    } else {
        Line(view, p.x1 + p.o, p.y1, p.x1 + p.o, p.y2);
        Line(view, p.x2 - p.o, p.y2, p.x2 - p.o, p.y1);
        MiddleLines(*this, view, p, p.x1 + p.o, p.x2 - p.o);
    }

    SetColourAndLineStyle(view, kLineGreen, kDotted);
    if (g > 0) {
        Line(view, p.x1 + g, p.y1, p.x1 + g, p.y2);
        Line(view, p.x2 - g, p.y1, p.x2 - g, p.y2);
    }
    Line(view, p.x1, p.y1, p.x2, p.y1);
    Line(view, p.x2, p.y2, p.x1, p.y2);

    SetColourAndLineStyle(view, kBlack, kSolid);
    BottomHook(*this, view, p, p.x1, kLeft);
    TopHook(*this, view, p, p.x2, kRight);
    if (g <= 0) {
        TopHook(*this, view, p, p.x1 + p.o, kRight);
        BottomHook(*this, view, p, p.x2 - p.o, kLeft);
    }

    const Column outerLeft{p.x1 - p.q, true}, innerLeft{p.x1 + p.o + p.q, true};
    const Column innerRight{p.x2 - p.o - p.q, false}, outerRight{p.x2 + p.q, false};
    const std::vector<Column> middle{outerLeft, innerLeft, innerRight, outerRight};
    if (g > 0)
        Arrows(*this, view, p, {outerRight}, middle, {outerLeft});
    else
        Arrows(*this, view, p, {innerLeft, outerRight}, middle, {outerLeft, innerRight});
}

void CDrawStyle::DrawHookedPanelPair(graph2d::Canvas* view, double x1, double y1, double x2, double y2, double va1,
                                     double va2, double vb1, double vb2, double w1, double w2, double n, double r,
                                     BOOL endArrows, BOOL middleArrows) {
    if (!view) return;
    const PairMeasures k = PanelPair(x1, y1, x2, y2, va1, va2, vb1, vb2, w1, w2, n, r, endArrows, middleArrows);
    DrawHookedPanel(view, XY{x1, y1}, XY{x1 + 0.5 * k.dx, y2}, k.left[0], k.left[1], k.left[2], k.d, k.e, TRUE);
    DrawHookedPanel(view, XY{x1 + 0.75 * k.dx, y1}, XY{x2, y2}, k.right[0], k.right[1], k.right[2], k.d, k.e, FALSE);
}

void CDrawStyle::DrawHookedPanelPairInset(graph2d::Canvas* view, double x1, double y1, double x2, double y2, double va1,
                                          double va2, double vb1, double vb2, double w1, double w2, double n, double r,
                                          BOOL endArrows, BOOL middleArrows, double inset) {
    if (!view) return;
    const PairMeasures k = PanelPair(x1, y1, x2, y2, va1, va2, vb1, vb2, w1, w2, n, r, endArrows, middleArrows);
    DrawHookedPanelInset(view, XY{x1, y1}, XY{x1 + 0.5 * k.dx, y2}, k.left[0], k.left[1], k.left[2], k.d, k.e, 0);
    DrawHookedPanelInset(view, XY{x1 + 0.75 * k.dx, y1}, XY{x2, y2}, k.right[0], k.right[1], k.right[2], k.d, k.e,
                         inset);
}
