// The shared pieces of the stairs sketches: lines, dimensions, titles and
// the sections "Stützung" and "Feld".
#include "stovcalc/StovSketchDrawing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"
#include "sketch/Primitives.h"
#include "sketch/sketches/Annotations.h"
#include "stovcalc/StovText.h"

namespace stov_sketch {

namespace {

// One third of h as the single-precision third gives it.
constexpr double kThird = 0.3333333432674408;
constexpr double kOffset = 0.0001;  // the dimension line just off the measured line
constexpr int kBreakSegments = 16;
constexpr int kDimensionKind = 2;
constexpr int kNoFill = 3;

void numberFollowing(graph2d::Canvas* view, int number) { view->SetTextBackground(number, 0); }

}  // namespace

std::string draft(const std::string& german) { return StovTranslate("StovDraft", german); }

void line(graph2d::Canvas* view, XY a, XY b) { DrawLine2D(view, a.x, a.y, b.x, b.y); }

void standUpright(graph3d::Canvas* view) {
    if (!view) return;
    const float origin[3] = {0, 0, 0}, xAxis[3] = {1, 0, 0}, yAxis[3] = {0, 0, 1}, zAxis[3] = {0, -1, 0};
    view->SetCoordinateSystem(origin, xAxis, yAxis, zAxis, TRUE);
}

void clearView(graph2d::Canvas* view) {
    if (!view) return;
    ClearGraph2D(view);
    view->SetCaption("", kCaptionPosition, kCaptionSize);
}

void startElementNumbers(graph2d::Canvas* view) {
    if (!view) return;
    // Numbering starts with a number other than 0 only.
    numberFollowing(view, 1);
    numberFollowing(view, 0);
}

void dimension(CDrawStyle& style, graph2d::Canvas* view, XY a, XY b, const std::string& label, int number,
               bool vertical) {
    if (!view || (a.x == b.x && a.y == b.y)) return;
    // A vertical dimension lies just right of its points: an offset to the
    // left would become extension lines one unit long, which in a sketch in
    // metres would cross the whole drawing.
    const double dx = vertical ? kOffset : 0.0;
    const double dy = vertical ? 0.0 : -kOffset;
    const double height = style.current.textHeight;
    style.SaveStyle();
    numberFollowing(view, number);
    style.SetColourAndLineStyle(view, style.current.highlightColour, 0);
    view->DrawDimension(a.x, a.y, b.x, b.y, dx, dy, height, height * 0.5, label, kDimensionKind, FALSE, 0);
    numberFollowing(view, 0);
    style.RestoreStyle(view);
}

void elementText(CDrawStyle& style, graph2d::Canvas* view, XY at, const std::string& text, int number) {
    if (!view) return;
    numberFollowing(view, number);
    view->SetPen(style.current.highlightColour, style.current.lineStyle, style.current.fillStyle, TRUE);
    view->DrawText(at.x, at.y, 0.0, style.current.textHeight, text);
    numberFollowing(view, 0);
    style.ApplyPen(view);
}

void elementLoad(CDrawStyle& style, graph2d::Canvas* view, XY a, XY b, double size, const std::string& label,
                 int number) {
    if (!view || (a.x == b.x && a.y == b.y)) return;
    style.DrawLineLoad(view, a, b, 1.0, size, 1.0, 1.0, 0, 0, label, "", -1);
    // The band the style draws for a value equal to its reference: from a
    // fifth of the size off the line to the full size, on the left of the
    // line as it runs to the right.
    if (b.x < a.x) std::swap(a, b);
    const double angle = std::atan2(b.y - a.y, b.x - a.x);
    const XY n{-std::sin(angle), std::cos(angle)};
    const auto off = [&](XY p, double d) { return XY{p.x + d * n.x, p.y + d * n.y}; };
    const double xs[4] = {off(a, 0.2 * size).x, off(a, size).x, off(b, size).x, off(b, 0.2 * size).x};
    const double ys[4] = {off(a, 0.2 * size).y, off(a, size).y, off(b, size).y, off(b, 0.2 * size).y};
    numberFollowing(view, number);
    view->SetPen(style.current.highlightColour, 0, kNoFill, TRUE);
    view->DrawPolygon(4, xs, ys);
    numberFollowing(view, 0);
    style.ApplyPen(view);
}

void drawTitle(CDrawStyle& style, graph2d::Canvas* view, XY at, const std::string& text, double height) {
    style.SetTextSize(view, static_cast<float>(height), 16);
    style.SetColourAndLineStyle(view, kBlack, 0);
    style.DrawText(view, at, text, 0);
}

namespace {

// The corners of both sections and their bars: the support section A-B-C-D
// with its bars M and N at d above the lower face (I-J the bars' line), and
// the field section E-F-G-H with its bars O and Q at d below the upper face
// (K-L the bars' line), beside the support section or below it.
struct SectionPoints {
    XY A, B, C, D, I, J, M, N;
    XY E, F, G, H, K, L, O, Q;
    XY fieldExtent;  // the field section's room to the right
};

SectionPoints sectionPoints(const SectionPair& s, double u) {
    const double h = s.h, d = s.d;
    SectionPoints p{XY{0, 0}, XY{4 * u, 0}, XY{4 * u, -h}, XY{0, -h},
                    XY{0, -h + d}, XY{4 * u, -h + d}, XY{u, -h + d}, XY{3 * u, -h + d},
                    XY{7 * u, 0}, XY{11 * u, 0}, XY{11 * u, -h}, XY{7 * u, -h},
                    XY{7 * u, -d}, XY{11 * u, -d}, XY{8 * u, -d}, XY{10 * u, -d},
                    XY{12 * u, 0}};
    if (s.fieldBelow) {
        p.E = XY{0, -h - 2.5 * u};
        p.F = XY{4 * u, p.E.y};
        p.G = XY{4 * u, p.E.y - h};
        p.H = XY{0, p.E.y - h};
        p.K = XY{0, p.E.y - d};
        p.L = XY{4 * u, p.E.y - d};
        p.O = XY{u, p.K.y};
        p.Q = XY{3 * u, p.K.y};
        p.fieldExtent = XY{5 * u, p.E.y};
    }
    return p;
}

// Both sections: the tension strips in the strip colour, the outlines, the
// bars and the break lines down the open right sides (zigzags of h/16).
void drawSectionBodies(CDrawStyle& style, graph2d::Canvas* v, const SectionPair& s, const SectionPoints& p,
                       double u) {
    const double h = s.h;
    style.SetPenAndFill(v, kBlack, 0, s.stripColour, 1);
    style.DrawPolygon(v, {p.A, p.B, p.J, p.I});
    style.DrawPolygon(v, {p.H, p.G, p.L, p.K});
    style.SetColourAndLineStyle(v, kWhite, 0);
    line(v, p.B, p.J);
    line(v, p.G, p.L);
    style.SetPenAndFill(v, kBlack, 1, kBlack, 0);
    line(v, p.A, p.B);
    line(v, p.A, p.D);
    line(v, p.D, p.C);
    line(v, p.E, p.F);
    line(v, p.E, p.H);
    line(v, p.H, p.G);
    for (const XY& bar : {p.M, p.N, p.O, p.Q}) style.DrawCircle(v, bar.x, bar.y, u / 5);
    for (const XY& start : {p.B, p.F}) {
        XY q = start;
        for (int i = 0; i < kBreakSegments; ++i) {
            const XY next{start.x + (i % 2 == 0 ? h / kBreakSegments : 0.0), q.y - h / kBreakSegments};
            line(v, q, next);
            q = next;
        }
    }
}

// The depths and the bars' distances of both sections, left and right of them.
void drawSectionDimensions(CDrawStyle& style, graph2d::Canvas* v, const SectionPair& s, const SectionPoints& p,
                           double u) {
    const double h = s.h, d = s.d;
    style.SetColourAndLineStyle(v, kPickable, 0);
    dimension(style, v, XY{-u, -h}, XY{-u, 0}, s.hLabel, s.hNumber, true);
    dimension(style, v, XY{5 * u, -h}, XY{5 * u, -h + d}, s.dLabel, s.dNumber, true);
    if (s.fieldBelow) {
        dimension(style, v, XY{-u, p.E.y - h}, XY{-u, p.E.y}, s.fieldHLabel, s.hNumber, true);
        dimension(style, v, XY{5 * u, p.E.y - d}, XY{5 * u, p.E.y}, s.fieldDLabel, s.dNumber, true);
    } else {
        dimension(style, v, XY{6 * u, -h}, XY{6 * u, 0}, s.fieldHLabel, s.hNumber, true);
        dimension(style, v, XY{12 * u, -d}, XY{12 * u, 0}, s.fieldDLabel, s.dNumber, true);
    }
}

// The title above both sections and each section's name centred over it.
void drawSectionTitles(CDrawStyle& style, graph2d::Canvas* v, const stovcalc::SketchRecord& k,
                       const SectionPoints& p, double u) {
    XY c1, c2;
    style.ZoomToFit(v, c1, c2, true);
    const XY title{std::min(c1.x, -u), std::max(c2.y, 2 * k.titleHeight)};
    const std::string stuetzung = draft("Stützung"), feld = draft("Feld");
    const float th = static_cast<float>(k.textHeight);
    const double ws = style.GetTextWidth(v, stuetzung, th);
    const XY stuetzungAt{p.A.x + (p.B.x - p.A.x - ws) / 2, 0.2 * u};
    const double wf = style.GetTextWidth(v, feld, th);
    const XY feldAt{p.E.x + (p.F.x - p.E.x - wf) / 2, p.E.y + 0.2 * u};

    drawTitle(style, v, title, draft("Querschnittswerte"), k.titleHeight);
    style.SetTextSize(v, th, 16);
    style.DrawText(v, stuetzungAt, stuetzung, 0);
    style.DrawText(v, feldAt, feld, 0);
}

}  // namespace

void drawSections(graph2d::Canvas* v, stovcalc::SketchRecord& k, const SectionPair& s) {
    const double h = s.h, u = h * kThird;
    CDrawStyle style;
    startElementNumbers(v);
    const SectionPoints p = sectionPoints(s, u);
    drawSectionBodies(style, v, s, p, u);
    FitGraph2D(v);

    style.SetColourAndLineStyle(v, kWhite, 0);
    line(v, p.A, XY{-u, 0});
    line(v, p.F, p.fieldExtent);
    const double viewHeight = style.GetViewHeight(v);
    k.textHeight = viewHeight * s.textFactor;
    k.titleHeight = viewHeight * s.titleFactor;
    style.SetTextSize(v, static_cast<float>(k.textHeight), 16);

    drawSectionDimensions(style, v, s, p, u);
    drawSectionTitles(style, v, k, p, u);
    RefreshGraph2D(v);
}

}  // namespace stov_sketch

namespace stovcalc {

namespace {
// The header strip's title: the largest point size, and the caption's place
// in the middle of the strip.
constexpr int kHeaderPoints = 14;
constexpr short kMiddleCentre = 5;
}  // namespace

void DrawSketchHeader(graph2d::Canvas* view, double factor, const std::string& text) {
    if (!view) return;
    CDrawStyle style;
    ClearGraph2D(view);
    stov_sketch::startElementNumbers(view);
    // An invisible line one unit high gives the strip its extent.
    style.SetColourAndLineStyle(view, stov_sketch::kWhite, 0);
    DrawLine2D(view, 0, 0, 0, 1);
    // The name as the strip's caption, centred, in points: the factor of the
    // strip's height, at most kHeaderPoints. In the drawing's units, within
    // the margins the control keeps free, it was about 6 pixels high. A name
    // wider than the strip is written smaller by the control, so that it is
    // read whole.
    CRect client;
    view->GetClientRect(&client);
    const double fits = factor * client.Height() * 72.0 / 96.0;
    const int points = client.Height() > 0 ? std::clamp(static_cast<int>(fits), 1, kHeaderPoints) : kHeaderPoints;
    view->SetCaption(text, kMiddleCentre, static_cast<short>(points));
    RefreshGraph2D(view);
}

void DrawEmptySketches(const SketchViews& views, const std::string& message) {
    graph2d::Canvas* const(&views2D)[6] = views.views2D;
    graph2d::Canvas* const header3D = views.header3D;
    graph3d::Canvas* const view3D = views.view3D;
    CDrawStyle style;
    for (graph2d::Canvas* view : views2D) ClearGraph2D(view);
    ClearGraph2D(header3D);
    ClearGraph3D(view3D, FALSE, TRUE, TRUE);

    // The header strips name no member.
    for (graph2d::Canvas* header : {views2D[0], header3D})
        if (header) header->SetCaption("", kMiddleCentre, 0);
    graph2d::Canvas* captioned[2] = {views2D[1], views2D[4]};
    for (graph2d::Canvas* view : captioned)
        if (view) style.SetColourAndLineStyle(view, stov_sketch::kBlack, 0);
    if (view3D) {
        style.SetColourAndLineStyle3D(view3D, stov_sketch::kBlack, 0);
        style.SetReflective3D(view3D, false);
        style.SetColour3D(view3D, stov_sketch::kWhite, false);
        DrawLine3D(view3D, MakeXYZ(10, 0, 0), MakeXYZ(-10, 0, 0));
        style.SetTextSize3D(view3D, 4.0f, 30);
    }
    for (graph2d::Canvas* view : captioned)
        if (view) view->SetCaption(message, stov_sketch::kCaptionPosition, stov_sketch::kCaptionSize);
    if (view3D) {
        SetGraph3DBackground(view3D, Graph3DBackgroundColour());
        style.SetColourAndLineStyle3D(view3D, stov_sketch::kBlack, 0);
        style.SetTextSize3D(view3D, 1.0f, 15);
        DrawText3D(view3D, MakeXYZ(0, 0, 0), message);
    }
    for (graph2d::Canvas* view : views2D) RefreshGraph2D(view);
    RefreshGraph2D(header3D);
    RefreshGraph3D(view3D);
}


}  // namespace stovcalc
