// The corbel's 3D sketch: column, corbel, bearing plate and the notched beam
// end as their side-view outlines extruded over their widths, with the
// dimension labels as texts in space.
#include <algorithm>
#include <cmath>
#include <utility>

#include "bralcalc/BralSketch.h"
#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"
#include "sketch/CDrawStyle.h"
#include "sketch/Primitives.h"
#include "sketch/sketches/Annotations.h"

namespace bralcalc {

namespace {

// The outline at both depths, then the faces of the edges named by their
// corner indices (an edge face runs P, Q at z1, then Q, P at z2).
XYZVectorVector extruded(const XYVector& outline, double z1, double z2,
                         std::initializer_list<std::pair<int, int>> edges) {
    XYZVector front, back;
    for (const XY& p : outline) {
        front.push_back(XYToXYZ(p, z1));
        back.push_back(XYToXYZ(p, z2));
    }
    XYZVectorVector faces{front, back};
    for (const auto& [a, b] : edges) {
        const XY& P = outline[static_cast<std::size_t>(a)];
        const XY& Q = outline[static_cast<std::size_t>(b)];
        faces.push_back({XYToXYZ(P, z1), XYToXYZ(Q, z1), XYToXYZ(Q, z2), XYToXYZ(P, z2)});
    }
    return faces;
}

XYVector range(const SketchPointTable& p, int first, int count) {
    return XYVector(p.begin() + first, p.begin() + first + count);
}

// A text's height as a share of the bodies' largest extent at the lettering
// scale 1.0 (4 %, as the 2D sketch's texts of its view).
constexpr double kTextShare3D = 0.04;
// The gap between a text and the edge it stands beside, in text heights.
constexpr double kTextGap = 0.3;

// The largest extent of the bodies drawn: across their side outlines and
// their depths (column, corbel and plate; the beam end).
double bodiesExtent(const SketchPointTable& p, bool konsole, bool balken, double columnDepth, double beamDepth) {
    XYVector corners;
    double depth = 0;
    if (konsole) {
        for (const auto& [first, count] : {std::pair{kSideColumn, 4}, std::pair{kSideCorbel, 4}, std::pair{kSidePlate, 4}})
            for (const XY& q : range(p, first, count)) corners.push_back(q);
        depth = std::max(depth, columnDepth);
    }
    if (balken) {
        for (const XY& q : range(p, kSideBeam, 6)) corners.push_back(q);
        depth = std::max(depth, beamDepth);
    }
    if (corners.empty()) return 0;
    double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const XY& q : corners) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return std::max({x1 - x0, y1 - y0, std::fabs(depth)});
}

// What the 3D sketch's steps share: the drawing style, the control, the
// points, the scaled dimensions, the places read from the points and the
// depths: zL of the bearing plate centred on the corbel, zb of the beam on
// the column, zd of the texts half a dimension offset in front of the beam,
// never behind the column's face.
struct Sketch3D {
    CDrawStyle& style;
    graph3d::Canvas* g;
    const SketchPointTable& p;
    const SketchDimensions& dims;
    const SketchPlaces& s;
    double zL, zb, zd;
};

// The text height of the 3D view and the width of the corbel's height label.
struct Lettering3D {
    double h, hcWidth;
};

// Reads the frame points, the bodies' extent and the lettering scale; writes
// the cleared 2D control (its view switched off), the 3D view with its text
// size and, in a window, its sketch menu. Returns the text height and the
// corbel height label's width, measured on the 2D control before its view is
// switched off.
Lettering3D prepareView3D(const Sketch3D& k, graph2d::Canvas* g2D, const SketchOptions& options, bool konsole,
                          bool balken) {
    CDrawStyle& style = k.style;
    graph3d::Canvas* const g = k.g;
    const double hc = k.s.yT - k.s.yB;
    // The 2D control is cleared (the 2D tab draws afresh when shown again).
    style.PrepareView(g2D, k.p[kFrameMin], k.p[kFrameMax], options.fontScale3D * 4, nullptr, false, true);
    // The texts are a share of the bodies' largest extent, which the 3D view
    // fits to its window: their size follows the 3D view, not the 2D
    // control's shape nor the 2D sketch's frame with its second view.
    const double extent = bodiesExtent(k.p, konsole, balken, k.dims.bys.value, k.dims.byb.value);
    const double h = kTextShare3D * options.fontScale3D * extent;
    style.SetTextSize3D(g, static_cast<float>(h), 16);
    const double hcWidth = std::min(style.GetTextWidth(g2D, k.dims.hc.label, static_cast<float>(h)), hc);
    ClearGraph3D(g, FALSE, TRUE, TRUE);
    if (g2D) g2D->SetViewFlag(FALSE);
    SetGraph3DBackground(g, -1);
    if (options.menu3D) options.menu3D(*g);
    return {h, hcWidth};
}

// Reads the side outlines, the widths and the depths; writes the column,
// corbel and plate (konsole) and the beam end (balken) as solids.
void drawBodies3D(const Sketch3D& k, bool konsole, bool balken) {
    CDrawStyle& style = k.style;
    graph3d::Canvas* const g = k.g;
    const SketchPointTable& p = k.p;
    const SketchDimensions& dims = k.dims;
    const double dy = dims.dy.value, bys = dims.bys.value, byk = dims.byk.value, byl = dims.byl.value;
    if (konsole) {
        style.SetColour3D(g, dims.colours[7], false);
        style.DrawOutline3D(g, extruded(range(p, kSideColumn, 4), 0, -bys, {{0, 1}, {2, 3}, {0, 3}, {1, 2}}));
        style.SetColour3D(g, dims.colours[8], false);
        style.DrawOutline3D(g,
                            extruded(range(p, kSideCorbel, 4), -dy, -dy - byk, {{0, 1}, {1, 2}, {2, 3}, {0, 3}}));
        style.SetColour3D(g, dims.colours[9], false);
        style.DrawOutline3D(g, extruded(range(p, kSidePlate, 4), k.zL, k.zL - byl, {{0, 1}, {1, 2}, {2, 3}}));
    }
    if (balken) {
        style.SetColour3D(g, dims.colours[10], false);
        style.DrawOutline3D(g, extruded(range(p, kSideBeam, 6), k.zb, k.zb - dims.byb.value,
                                        {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}}));
    }
}

// Reads the entry's label; writes it as a text in space from a to b.
void label3D(const Sketch3D& k, XYZ a, XYZ b, const SketchEntry& e) { k.style.DrawOrientedText3D(k.g, a, b, e.label); }

// Reads the corbel's places, dimensions and depths and the lettering; writes
// the corbel's dimension labels.
void labelCorbel3D(const Sketch3D& k, const Lettering3D& t) {
    const SketchDimensions& dims = k.dims;
    const SketchPlaces& s = k.s;
    const auto P = [](double x, double y, double z) { return MakeXYZ(x, y, z); };
    const double bxs = dims.bxs.value, lk = dims.lk.value, hv = dims.hv.value, hl = dims.hl.value;
    const double dy = dims.dy.value, d = s.d, hc = s.yT - s.yB;
    const double bys = dims.bys.value, byk = dims.byk.value, byl = dims.byl.value, bxl = dims.bxl.value;
    const double zd = k.zd, zL = k.zL;
    label3D(k, P(0, -d, zd), P(bxs, -d, zd), dims.bxs);
    label3D(k, P(bxs, -d, zd), P(bxs + lk, -d, zd), dims.lk);
    label3D(k, P(s.xC - bxl / 2, 0, zd), P(s.xC + bxl / 2, 0, zd), dims.bxl);
    label3D(k, P(bxs, s.H, zd), P(s.xC, s.H, zd), dims.ac);
    // The corbel's depth at the column stands along the corbel's root,
    // the edge it measures, centred on it and on the corbel's side
    // (the control keeps it there whichever way the view turns):
    // beside the column's outer edge, drawn longer by the column
    // above and below, a label without a line read as that edge's size.
    const float zc = static_cast<float>(-dy);  // on the corbel's front face
    const float from[3] = {static_cast<float>(bxs), static_cast<float>(s.yB), zc};
    const float to[3] = {static_cast<float>(bxs), static_cast<float>(s.yT), zc};
    const float at[3] = {static_cast<float>(bxs + kTextGap * t.h), static_cast<float>(s.yB + (hc - t.hcWidth) / 2),
                         zc};
    const float along[3] = {0, static_cast<float>(hc), 0};
    k.style.SetColourAndLineStyle3D(k.g, k.style.current.highlightColour, 0);
    k.g->DrawTextOriented(from, to, at, along, dims.hc.label);
    label3D(k, P(bxs + lk + d, s.yT - hv, zd), P(bxs + lk + d, s.yT, zd), dims.hv);
    label3D(k, P(bxs + lk + d, s.yT, zd), P(bxs + lk + d, s.yT + hl, zd), dims.hl);
    label3D(k, P(0, -d, 0), P(0, -d, -bys), dims.bys);
    label3D(k, P(bxs + lk + d, s.yT - hv, -dy), P(bxs + lk + d, s.yT - hv, -dy - byk), dims.byk);
    label3D(k, P(s.xC, s.H, zL), P(s.xC, s.H, zL - byl), dims.byl);
    if (dy > 0) label3D(k, P(bxs, s.H + d, 0), P(bxs, s.H + d, -dy), dims.dy);
}

// Reads the beam's places, dimensions and depths; writes the beam end's
// dimension labels.
void labelBeam3D(const Sketch3D& k) {
    const SketchDimensions& dims = k.dims;
    const SketchPlaces& s = k.s;
    const auto P = [](double x, double y, double z) { return MakeXYZ(x, y, z); };
    const double la = dims.la.value, lv = dims.lv.value, aa = dims.aa.value, byb = dims.byb.value, d = s.d;
    const double zd = k.zd, zb = k.zb;
    label3D(k, P(s.xN, s.yD(), zd), P(s.xN + la, s.yD(), zd), dims.la);
    label3D(k, P(s.xN + la, s.yD(), zd), P(s.xN + la + lv, s.yD(), zd), dims.lv);
    // The notch's height at the nib's end face, as in the 2D sketch.
    label3D(k, P(s.xN - d, s.yN, zd), P(s.xN - d, s.yTop, zd), dims.ha);
    label3D(k, P(s.xE + d, s.yBot, zd), P(s.xE + d, s.yTop, zd), dims.hb);
    label3D(k, P(s.xN + la - aa, s.yM(), zd), P(s.xN + la, s.yM(), zd), dims.aa);
    label3D(k, P(s.xE + d, s.yBot, zb), P(s.xE + d, s.yBot, zb - byb), dims.byb);
}

}  // namespace

void SetSketchAxes3D(graph3d::Canvas& view) {
    // The control's z axis is up on the screen; the sketch has y up and z
    // from the front face backwards.
    const float origin[3] = {0, 0, 0}, xAxis[3] = {1, 0, 0}, yAxis[3] = {0, 0, 1}, zAxis[3] = {0, -1, 0};
    view.SetCoordinateSystem(origin, xAxis, yAxis, zAxis, TRUE);
}

void DrawSketch3D(const GeomRecord<double>& geom, const SketchOptions& options, graph3d::Canvas& canvas,
                  graph2d::Canvas* g2D) {
    SketchDimensions dims;
    FillSketchDimensions(geom, dims);
    SketchPointTable p;
    BuildSketchPoints(p, dims);
    graph3d::Canvas* const g = &canvas;
    const SketchPlaces s = SketchPlaces::Of(p, dims);
    const double dy = dims.dy.value, bys = dims.bys.value, byk = dims.byk.value, byl = dims.byl.value;
    const double byb = dims.byb.value;
    const bool konsole = geom.mitkonsole != 0, balken = geom.mitbalken != 0;

    // Depths: the bearing plate centred on the corbel, the beam on the column,
    // the texts half a dimension offset in front of the beam, never behind the
    // column's face.
    const double zL = -dy - (byk - byl) / 2;
    const double zb = -(bys - byb) / 2;
    const double zd = std::max(s.d / 2 + zb, 0.0);

    CDrawStyle style;
    const Sketch3D k{style, g, p, dims, s, zL, zb, zd};
    const Lettering3D lettering = prepareView3D(k, g2D, options, konsole, balken);
    drawBodies3D(k, konsole, balken);
    if (options.dimensions3D) {
        if (konsole) labelCorbel3D(k, lettering);
        if (balken) labelBeam3D(k);
    }
    ShowAxes3D(g, TRUE, "X", "-Z", "-Y");
    RefreshGraph3D(g);
}

}  // namespace bralcalc
