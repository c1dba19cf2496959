// The shared pieces of the stairs sketches: lines, dimensions, titles and
// the sections "Stützung" and "Feld".
#include "stov/StovSketchDrawing.h"

#include <algorithm>

#include "graphics/CQuorvis2D.h"
#include "graphics/Primitives.h"
#include "stov/StovModule.h"

namespace stov_sketch {

namespace {

// One third of h as the single-precision third gives it.
constexpr double kThird = 0.3333333432674408;
constexpr double kOffset = 0.0001;  // the dimension line just off the measured line
constexpr int kBreakSegments = 16;

}  // namespace

std::string draft(const std::string& german) { return StovTranslate("StovDraft", german); }

void line(CQuorvis2D* view, XY a, XY b) { DrawLine2D(view, a.x, a.y, b.x, b.y); }

void dimension(CDrawStyle& style, CQuorvis2D* view, XY a, XY b, const std::string& label, int number,
               bool vertical) {
    // A vertical dimension lies just right of its points: the drawing style
    // turns an offset to the left into extension lines one unit long, which
    // in a sketch in metres would cross the whole drawing.
    const double dx = vertical ? kOffset : 0.0;
    const double dy = vertical ? 0.0 : -kOffset;
    style.DrawDimension(view, a.x, a.y, b.x, b.y, dx, dy, label, number, 0, 0);
}

void drawTitle(CDrawStyle& style, CQuorvis2D* view, XY at, const std::string& text, double height) {
    style.SetTextSize(view, static_cast<float>(height), 16);
    style.SetColourAndLineStyle(view, kBlack, 0);
    style.DrawText(view, at, text, 0);
}

void drawSections(CQuorvis2D* v, CStovData::StovSkizze& k, const SectionPair& s) {
    const double h = s.h, d = s.d, u = h * kThird;
    CDrawStyle style;
    // Support section A-B-C-D, its bars at d above the lower face.
    const XY A{0, 0}, B{4 * u, 0}, C{4 * u, -h}, D{0, -h};
    const XY I{0, -h + d}, J{4 * u, -h + d}, M{u, -h + d}, N{3 * u, -h + d};
    // Field section E-F-G-H, its bars at d below the upper face.
    XY E{7 * u, 0}, F{11 * u, 0}, G{11 * u, -h}, H{7 * u, -h};
    XY K{7 * u, -d}, L{11 * u, -d}, O{8 * u, -d}, Q{10 * u, -d};
    XY fieldExtent{12 * u, 0};
    if (s.fieldBelow) {
        E = XY{0, -h - 2.5 * u};
        F = XY{4 * u, E.y};
        G = XY{4 * u, E.y - h};
        H = XY{0, E.y - h};
        K = XY{0, E.y - d};
        L = XY{4 * u, E.y - d};
        O = XY{u, K.y};
        Q = XY{3 * u, K.y};
        fieldExtent = XY{5 * u, E.y};
    }

    style.SetPenAndFill(v, kBlack, 0, s.stripColour, 1);
    style.DrawPolygon(v, {A, B, J, I});
    style.DrawPolygon(v, {H, G, L, K});
    style.SetColourAndLineStyle(v, kWhite, 0);
    line(v, B, J);
    line(v, G, L);
    style.SetPenAndFill(v, kBlack, 1, kBlack, 0);
    line(v, A, B);
    line(v, A, D);
    line(v, D, C);
    line(v, E, F);
    line(v, E, H);
    line(v, H, G);
    for (const XY& bar : {M, N, O, Q}) style.DrawCircle(v, bar.x, bar.y, u / 5);
    // Break lines down the open right sides: zigzags of h/16.
    for (const XY& start : {B, F}) {
        XY p = start;
        for (int i = 0; i < kBreakSegments; ++i) {
            const XY next{start.x + (i % 2 == 0 ? h / kBreakSegments : 0.0), p.y - h / kBreakSegments};
            line(v, p, next);
            p = next;
        }
    }
    FitGraph2D(v);

    style.SetColourAndLineStyle(v, kWhite, 0);
    line(v, A, XY{-u, 0});
    line(v, F, fieldExtent);
    const double viewHeight = style.GetViewHeight(v);
    k.textHeight = viewHeight * s.textFactor;
    k.titleHeight = viewHeight * s.titleFactor;
    style.SetTextSize(v, static_cast<float>(k.textHeight), 16);

    style.SetColourAndLineStyle(v, kPickable, 0);
    dimension(style, v, XY{-u, -h}, XY{-u, 0}, s.hLabel, s.hNumber, true);
    dimension(style, v, XY{5 * u, -h}, XY{5 * u, -h + d}, s.dLabel, s.dNumber, true);
    if (s.fieldBelow) {
        dimension(style, v, XY{-u, E.y - h}, XY{-u, E.y}, s.fieldHLabel, s.hNumber, true);
        dimension(style, v, XY{5 * u, E.y - d}, XY{5 * u, E.y}, s.fieldDLabel, s.dNumber, true);
    } else {
        dimension(style, v, XY{6 * u, -h}, XY{6 * u, 0}, s.fieldHLabel, s.hNumber, true);
        dimension(style, v, XY{12 * u, -d}, XY{12 * u, 0}, s.fieldDLabel, s.dNumber, true);
    }

    XY c1, c2;
    style.ZoomToFit(v, c1, c2, true);
    const XY title{std::min(c1.x, -u), std::max(c2.y, 2 * k.titleHeight)};
    const std::string stuetzung = draft("Stützung"), feld = draft("Feld");
    const float th = static_cast<float>(k.textHeight);
    const double ws = style.GetTextWidth(v, stuetzung, th);
    const XY stuetzungAt{A.x + (B.x - A.x - ws) / 2, 0.2 * u};
    const double wf = style.GetTextWidth(v, feld, th);
    const XY feldAt{E.x + (F.x - E.x - wf) / 2, E.y + 0.2 * u};

    drawTitle(style, v, title, draft("Querschnittswerte"), k.titleHeight);
    style.SetTextSize(v, th, 16);
    style.DrawText(v, stuetzungAt, stuetzung, 0);
    style.DrawText(v, feldAt, feld, 0);
    RefreshGraph2D(v);
}

}  // namespace stov_sketch
