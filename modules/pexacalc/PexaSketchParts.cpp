// The case-specific parts of the punching-shear sketch besides the
// perimeters: free slab edges, the walls of the two wall cases, the centre
// cross, and the 3D building blocks (reinforcement disc, extruded outline,
// block-patterned wall body).
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "kernel/DrawColors.h"
#include "kernel/KernelDraw.h"
#include "kernel/KernelSketch.h"
#include "pexacalc/PexaSketch.h"
#include "pexacalc/PexaSketchTargets.h"

using namespace pexa_sketch;

namespace {

constexpr double kPi = std::numbers::pi;
// Width of the edge line in the device context.
constexpr int kEdgeWidth = 3;
// The blanking box reaches this far beyond the slab in 3D.
constexpr double kBlankOverlap = 0.1;
// Walls reach 3.5 thicknesses from the column centre and stand 7 T high.
constexpr double kWallLength = 3.5;
constexpr double kWallHeight = 7.0;
// More blocks than a wall face can sensibly show.
constexpr std::size_t kMaxBlocks = 20000;

// The white box over the blanked part of the slab in every target.
void blank(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int x1, int y1, int x2, int y2, const Sizes& z) {
    if (on.hdc) DrawSolidRectangle(on.hdc, x1, y1, x2, y2, ColorWhite);
    if (graph2d::Canvas* g = on.view2D) {
        Pen2D(g, ColorWhite, kLineSolid2D, kFillSolid2D);
        g->DrawRectangle(x1, y1, x2, y2);
    }
    if (graph3d::Canvas* g = on.view3D) {
        Colour3D(g, ColorWhite);
        const float box[6] = {float(x1 - kBlankOverlap), float(y1 - kBlankOverlap), float(-kBlankOverlap * z.S),
                              float(x2 + kBlankOverlap), float(y2 + kBlankOverlap), float((z.T + kBlankOverlap) * z.S)};
        g->DrawBox(box, TRUE, TRUE);
    }
}

// A free edge: a heavy line, in 3D a black face through the slab's thickness.
void edge(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int x1, int y1, int x2, int y2, const Sizes& z) {
    if (on.hdc) DrawLineEx(on.hdc, x1, y1, x2, y2, kEdgeWidth, ColorBlack, kLineSolid);
    if (graph2d::Canvas* g = on.view2D) {
        Pen2D(g, ColorBlack, kLineEdge2D, kFillSolid2D);
        g->DrawLine(x1, y1, x2, y2);
    }
    if (graph3d::Canvas* g = on.view3D) {
        Colour3D(g, ColorBlack);
        const float st = float(z.S * z.T);
        Polygon3D(g, {float(x1), float(y1), 0.0f, float(x2), float(y2), 0.0f, float(x2), float(y2), st, float(x1),
                      float(y1), st});
    }
}

// The oriented 3D text of a wall's thickness, across the top of the wall's
// end that faces away from the viewer (the -x end of a wall along x, the +y
// end of a wall along y), half a text height beyond it: there it stands on
// the background behind the wall, where in front of it or on its top the
// dark blocks would be under the text. (x1, y1) and (x2, y2) are opposite
// corners of the wall's plan, in either order; z is its top.
void wallText(graph3d::Canvas* g, int x1, int y1, int x2, int y2, bool alongX, float z, double t) {
    const float xl = float(std::min(x1, x2)), xr = float(std::max(x1, x2));
    const float yt = float(std::min(y1, y2)), yb = float(std::max(y1, y2));
    if (alongX) {
        const float p[3] = {xl, yt, z}, d1[3] = {xl, yb, z}, seite[3] = {-1.0f, 0.0f, 0.0f}, d3[3] = {0.0f, 1.0f, 0.0f};
        MeasureText3D(g, p, d1, seite, d3, Value1(t));
    } else {
        const float p[3] = {xl, yb, z}, d1[3] = {xr, yb, z}, seite[3] = {0.0f, 1.0f, 0.0f}, d3[3] = {1.0f, 0.0f, 0.0f};
        MeasureText3D(g, p, d1, seite, d3, Value1(t));
    }
}

XYVector rectangle(double x1, double y1, double x2, double y2) {
    return XYVector{{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
}

bool finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

void DrawSlabEdges(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int kind, int left, int top, int right,
                   int bottom, int xc, int yc, double distanceX, double distanceY) {
    const Sizes z = SizesOf(r);
    const int yt = yc - Round((r.ein.Breite.GetValue() / 2.0 + distanceY) / z.s);
    const int yb = yc + Round((r.ein.Breite.GetValue() / 2.0 + distanceY) / z.s);
    const int xl = xc - Round((r.ein.Dicke.GetValue() / 2.0 + distanceX) / z.s);
    const int xr = xc + Round((r.ein.Dicke.GetValue() / 2.0 + distanceX) / z.s);
    bool oben = false, unten = false, links = false, rechts = false;
    const int lage = r.ein.Lage;
    switch (kind) {
        case kEdgeAcrossY: (lage == 1 ? unten : oben) = true; break;
        case kEdgeAcrossX: (lage == 0 ? links : rechts) = true; break;
        case kEdgeCorner:
            if (lage >= 0 && lage <= 3) {
                (lage <= 1 ? oben : unten) = true;
                (lage % 2 == 0 ? links : rechts) = true;
            }
            break;
        case kEdgeCircle:
            links = lage == 0, rechts = lage == 1, oben = lage == 2, unten = lage == 3;
            break;
        default: break;
    }
    struct Side {
        bool on;
        int x1, y1, x2, y2;      // blanked rectangle
        int ex1, ey1, ex2, ey2;  // edge line
    };
    const Side sides[4] = {{oben, left, top, right, yt, left, yt, right, yt},
                           {unten, left, yb, right, bottom, left, yb, right, yb},
                           {links, left, top, xl, bottom, xl, top, xl, bottom},
                           {rechts, xr, top, right, bottom, xr, top, xr, bottom}};
    for (const Side& side : sides) {
        if (!side.on) continue;
        blank(r, on, side.x1, side.y1, side.x2, side.y2, z);
        if (kind != kEdgeCorner) edge(r, on, side.ex1, side.ey1, side.ex2, side.ey2, z);
    }
    if (kind == kEdgeCorner && (oben || unten) && (links || rechts)) {
        // The two edges meet at the slab corner.
        const int cx = links ? xl : xr, cy = oben ? yt : yb;
        edge(r, on, cx, oben ? bottom : top, cx, cy, z);
        edge(r, on, cx, cy, links ? right : left, cy, z);
    }
}

void DrawWallCorner(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int lage, int xc, int yc, double t) {
    const Sizes z = SizesOf(r);
    const int rr = Round(t / 2.0 / z.s), L = Round(kWallLength * t / z.s);
    const bool bekannt = lage >= 0 && lage <= 3;
    const int sx = bekannt && lage % 2 == 1 ? -1 : 1;
    const int sy = bekannt && lage >= 2 ? -1 : 1;
    const int local[6][2] = {{-rr, -rr}, {L, -rr}, {L, rr}, {rr, rr}, {rr, L}, {-rr, L}};
    std::vector<POINT> outline;
    for (const auto& p : local) outline.push_back(POINT{xc + sx * p[0], yc + sy * p[1]});
    FilledPolygon(on.hdc, on.view2D, outline, ColorLightGreen, ColorRed);
    const double dxV = -xc - 0.2 * xc, dyH = -yc - 0.2 * xc;
    Dimension2D(on.view2D, xc, yc - rr, xc, yc + rr, dxV, 0.0, t, 0);
    Dimension2D(on.view2D, xc - rr, yc, xc + rr, yc, 0.0, dyH, t, 0);
    graph3d::Canvas* g = on.view3D;
    if (!g || !bekannt) return;
    const double z1 = z.S * z.T, z2 = kWallHeight * z.S * z.T;
    DrawWallBody3D(g, outline[0].x, outline[0].y, outline[2].x, outline[2].y, z1, z2, kWallBlocks3D, ColorGrey192,
                   z.T / 2.0, 1, 0, 1, -1.0, -1.0, -1.0);
    DrawWallBody3D(g, outline[0].x, outline[0].y, xc + sx * rr, yc + sy * L, z1, z2, kWallBlocks3D, ColorGrey192,
                   z.T / 2.0, 0, 1, 1, -1.0, -1.0, -1.0);
    TextStyle3D(g);
    wallText(g, outline[0].x, outline[0].y, outline[2].x, outline[2].y, true, float(z2), t);
    wallText(g, outline[0].x, outline[0].y, xc + sx * rr, yc + sy * L, false, float(z2), t);
}

void DrawWallEnd(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int lage, int xc, int yc, double t) {
    const Sizes z = SizesOf(r);
    const int rr = Round(t / 2.0 / z.s), L = Round(kWallLength * t / z.s);
    int x1 = xc - rr, y1 = yc - rr, x2 = xc + L, y2 = yc + rr;  // to the right
    switch (lage) {
        case 1: x1 = xc + rr, x2 = xc - L; break;           // to the left
        case 2: x2 = xc + rr, y2 = yc + L; break;           // downward
        case 3: y1 = yc + rr, x2 = xc + rr, y2 = yc - L; break;  // upward
        default: break;
    }
    FilledPolygon(on.hdc, on.view2D, {POINT{x1, y1}, POINT{x2, y1}, POINT{x2, y2}, POINT{x1, y2}},
                  ColorLightGreen, ColorRed);
    const bool horizontal = lage == 2 || lage == 3;
    const double dxV = -xc - 0.2 * xc, dyH = -yc - 0.2 * xc;
    if (horizontal)
        Dimension2D(on.view2D, xc - rr, yc, xc + rr, yc, 0.0, dyH, t, 0);
    else
        Dimension2D(on.view2D, xc, yc - rr, xc, yc + rr, dxV, 0.0, t, 0);
    graph3d::Canvas* g = on.view3D;
    if (!g) return;
    const double z1 = z.S * z.T, z2 = kWallHeight * z.S * z.T;
    const bool alongX = lage == 0 || lage == 1;
    DrawWallBody3D(g, x1, y1, x2, y2, z1, z2, kWallBlocks3D, ColorGrey192, z.T / 2.0, alongX ? 1 : 0, alongX ? 0 : 1,
                   1, -1.0, -1.0, -1.0);
    TextStyle3D(g);
    wallText(g, x1, y1, x2, y2, alongX, float(z2), t);
}

void DrawCentreCross(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int xc, int yc, int halfLength) {
    Line(on.hdc, on.view2D, xc - halfLength, yc, xc + halfLength, yc, ColorBlack);
    Line(on.hdc, on.view2D, xc, yc - halfLength, xc, yc + halfLength, ColorBlack);
    if (graph3d::Canvas* g = on.view3D) {
        const Sizes z = SizesOf(r);
        // At the centroid of the reinforcement, without the factors of the slab.
        const float h = float(z.S * Round(std::max(r.ein.cx.GetValue(), r.ein.cy.GetValue()) / z.s));
        Colour3D(g, ColorBlack);
        Polyline3D(g, {float(xc - halfLength), float(yc), h, float(xc + halfLength), float(yc), h});
        Polyline3D(g, {float(xc), float(yc - halfLength), h, float(xc), float(yc + halfLength), h});
    }
}

void DrawReinforcementDisc3D(const PexaCalcRecord& r, graph3d::Canvas* g, double cx, double cy, double radius) {
    if (!g) return;
    const float z = float(SizesOf(r).Zr);
    std::vector<float> xyz;
    for (int i = 0; i < 36; ++i) {
        const double a = i * 10.0 * kPi / 180.0;
        xyz.insert(xyz.end(), {float(cx + radius * std::cos(a)), float(cy + radius * std::sin(a)), z});
    }
    Polygon3D(g, xyz);
    Colour3D(g, ColorBlack);
    xyz.insert(xyz.end(), {xyz[0], xyz[1], xyz[2]});
    Polyline3D(g, xyz);
}

void ExtrudeOutline3D(graph3d::Canvas* view, XYVector outline, double z1, double z2) {
    if (!view) return;
    if (outline.size() > 1 && outline.back().x == outline.front().x && outline.back().y == outline.front().y)
        outline.pop_back();
    if (outline.empty()) return;
    // The profile with x negated, extruded downward, lies at the outline's own x and y.
    std::vector<float> plane;
    for (const XY& p : outline) plane.insert(plane.end(), {float(-p.x), float(p.y)});
    const LONG profile = view->DefineProfile(static_cast<LONG>(outline.size()), plane.data());
    const float from[3] = {0.0f, 0.0f, float(std::max(z1, z2))}, to[3] = {0.0f, 0.0f, float(std::min(z1, z2))};
    view->ExtrudeProfile(from, to, profile, profile, 0.0f);
}

std::vector<WallBlock> LayoutWallBlocks(double a, double b, double c0, double c1, double blockLength, double joint,
                                        double blockHeight) {
    std::vector<WallBlock> blocks;
    if (!finite({a, b, c0, c1, blockLength, joint, blockHeight})) return blocks;
    if (!(blockLength > 0.0) || !(blockHeight > 0.0)) return blocks;
    if (a > b) std::swap(a, b);
    if (c0 > c1) std::swap(c0, c1);
    joint = std::max(joint, 0.0);
    // Courses after the first begin alternately at N and half a block further,
    // so that the joints of neighbouring courses are staggered.
    double n1 = a + std::fmod(b - a, blockLength) / 2.0, n2 = n1 + blockLength / 2.0;
    if (blockLength > b - a) n1 = n2 = b;
    int course = 0;
    for (double start = c0; start < c1 && blocks.size() < kMaxBlocks; ++course) {
        const double top = std::min(start + blockHeight, c1);
        double from = a;
        double to = std::min(course == 0 ? a + blockLength : course % 2 == 1 ? n1 : n2, b);
        while (blocks.size() < kMaxBlocks) {
            if (to > from) blocks.push_back(WallBlock{from, to, start, top});
            if (to >= b) break;
            from = to + joint;
            if (from >= b) break;
            to = std::min(from + blockLength, b);
        }
        start = top + joint;
    }
    return blocks;
}

void DrawWallBody3D(graph3d::Canvas* view, double x1, double y1, double x2, double y2, double z1, double z2,
                    COLORREF blockColour, COLORREF bodyColour, double blockHeight, int alongX, int alongY,
                    int alongZ, double blockLength, double joint, double inset) {
    if (!view) return;
    const double l = blockHeight;
    if (blockLength < 0.0) blockLength = 2.0 * l;
    if (joint < 0.0) joint = 0.1 * l;
    if (inset < 0.0) inset = 0.15 * l;
    // The core shrinks by the inset on every side, whichever corner comes first.
    const double wx = x1 > x2 ? -inset : inset, wy = y1 > y2 ? -inset : inset, wz = z1 < z2 ? -inset : inset;
    view->SetColor(static_cast<LONG>(bodyColour), FALSE, "", 0, 0.0f);
    ExtrudeOutline3D(view, rectangle(x1 + wx, y1 + wy, x2 - wx, y2 - wy), z2 + wz, z1 - wz);

    std::vector<WallBlock> blocks;
    const bool wandX = alongX && !alongY && alongZ, wandY = !alongX && alongY && alongZ;
    const bool lagenY = alongX && alongY && !alongZ;
    if (wandX) blocks = LayoutWallBlocks(x1, x2, z1, z2, blockLength, joint, l);
    if (wandY) blocks = LayoutWallBlocks(y1, y2, z1, z2, blockLength, joint, l);
    if (lagenY) blocks = LayoutWallBlocks(x1, x2, y1, y2, blockLength, joint, l);
    view->SetColor(static_cast<LONG>(blockColour), FALSE, "", 0, 0.0f);
    // The blocks take the full wall thickness, so they stand out from the core.
    for (const WallBlock& b : blocks) {
        if (wandX) ExtrudeOutline3D(view, rectangle(b.from, y1, b.to, y2), b.bottom, b.top);
        if (wandY) ExtrudeOutline3D(view, rectangle(x1, b.from, x2, b.to), b.bottom, b.top);
        if (lagenY) ExtrudeOutline3D(view, rectangle(b.from, b.bottom, b.to, b.top), z1, z2);
    }
}
