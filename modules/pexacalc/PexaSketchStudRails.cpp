// The stud rails of the punching-shear sketch: blue lines in plan and, in 3D,
// flat rails with three studs each, arranged around the column by its case,
// the rail pattern and the edge position.
#include <algorithm>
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
constexpr int kRailWidth = 2;

// First indexes of the families in the rail count table.
enum Familie {
    kFamilieA = 0,   // rectangular inner
    kFamilieB = 4,   // rectangular inner, elongated
    kFamilieC = 7,   // circular inner
    kFamilieD = 13,  // rectangular edge, wall end
    kFamilieE = 17,  // circular edge
    kFamilieF = 21,  // rectangular corner, inner wall corner
    kFamilieG = 24,  // circular corner
};

double rad(double degrees) { return degrees * kPi / 180.0; }

// One rail from (x1, y1) to (x2, y2) in cm from the column centre.
void rail(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int xc, int yc, double x1, double y1, double x2,
          double y2) {
    const double s = DrawScale;
    const int ax = xc + Round(x1 / s), ay = yc + Round(y1 / s);
    const int bx = xc + Round(x2 / s), by = yc + Round(y2 / s);
    if (on.hdc) DrawLineEx(on.hdc, ax, ay, bx, by, kRailWidth, ColorBlue, kLineSolid);
    if (graph2d::Canvas* g = on.view2D) {
        Pen2D(g, ColorBlue, kLineEdge2D, kFillSolid2D);
        g->DrawLine(ax, ay, bx, by);
    }
    if (on.view3D) DrawStudRail3D(r, on.view3D, ax, ay, bx, by, std::atan2(y2 - y1, x2 - x1));
}

// One radial rail from the column edge at the angle (degrees).
void radialRail(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int xc, int yc, double degrees, double diameter,
                double length) {
    const double c = std::cos(rad(degrees)), sn = std::sin(rad(degrees));
    const double r0 = diameter / 2.0, r1 = diameter / 2.0 + length;
    rail(r, on, xc, yc, r0 * c, r0 * sn, r1 * c, r1 * sn);
}

// The arrangement of a rectangular family: side counts for Bolbild 0 to 3
// (a missing column counts 0) and the corner flags.
struct Anordnung {
    int counts[4][4];
    int patterns;
    int corners[4];
};

// Rectangular edge columns and wall ends, by the side that lies at the free
// edge (2, 0, 3, 1).
constexpr Anordnung kRand[4] = {
    {{{1, 1, 0, 1}, {2, 1, 0, 1}, {1, 2, 0, 2}, {2, 2, 0, 2}}, 4, {1, 0, 0, 1}},
    {{{0, 1, 1, 1}, {0, 1, 2, 1}, {0, 2, 1, 2}, {0, 2, 2, 2}}, 4, {0, 1, 1, 0}},
    {{{1, 1, 1, 0}, {1, 2, 1, 0}, {2, 1, 2, 0}, {2, 2, 2, 0}}, 4, {1, 1, 0, 0}},
    {{{1, 0, 1, 1}, {1, 0, 1, 2}, {2, 0, 2, 1}, {2, 0, 2, 2}}, 4, {0, 0, 1, 1}},
};
// Rectangular corners and inner wall corners, by the sides towards the slab
// (0 and 3, 0 and 1, 2 and 3, 1 and 2).
constexpr Anordnung kEcke[4] = {
    {{{1, 0, 0, 1}, {2, 0, 0, 1}, {2, 0, 0, 2}}, 3, {0, 0, 0, 1}},
    {{{1, 1, 0, 0}, {2, 1, 0, 0}, {2, 2, 0, 0}}, 3, {1, 0, 0, 0}},
    {{{0, 0, 1, 1}, {0, 0, 2, 1}, {0, 0, 2, 2}}, 3, {0, 0, 1, 0}},
    {{{0, 1, 1, 0}, {0, 2, 1, 0}, {0, 2, 2, 0}}, 3, {0, 1, 0, 0}},
};
constexpr Anordnung kInnen = {{{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {4, 4, 4, 4}}, 4, {1, 1, 1, 1}};
constexpr Anordnung kLangB = {{{1, 2, 1, 2}, {2, 3, 2, 3}, {3, 4, 3, 4}}, 3, {1, 1, 1, 1}};
constexpr Anordnung kLangD = {{{2, 1, 2, 1}, {3, 2, 3, 2}, {4, 3, 4, 3}}, 3, {1, 1, 1, 1}};

// Which edge row a rectangular edge column or wall end takes. A position the
// column case does not define takes the row of the edge the sketch draws
// and the perimeter takes: Fall 1 the edge across the top (as Lage 0), Fall 2
// the right edge (as Lage 1); a wall end the arrangement of Lage 0.
const Anordnung& randAnordnung(int fall, int lage) {
    if (fall == kFallRechteckRandD) return lage == 1 ? kRand[1] : kRand[0];
    if (fall == kFallRechteckRandB) return lage == 0 ? kRand[3] : kRand[2];
    switch (lage) {
        case 1: return kRand[3];
        case 2: return kRand[1];
        case 3: return kRand[0];
        default: return kRand[2];
    }
}

// The corner row of a corner column (Lage 0 to 3) or inner wall corner; null
// for a Lage the case does not know.
const Anordnung* eckAnordnung(int fall, int lage) {
    if (lage < 0 || lage > 3) return nullptr;
    if (fall == kFallRechteckEcke) return &kEcke[lage];
    constexpr int kWand[4] = {3, 2, 1, 0};  // Fall 7 Lage 0 is Fall 3 Lage 3, ...
    return &kEcke[kWand[lage]];
}

}  // namespace

const int kStudRailCounts[kStudRailTableSize] = {8, 12, 16, 20, 10, 14, 18, 6, 8, 10, 12, 14, 16, 5,
                                                 6, 7,  8,  5,  6,  7,  8,  3, 4, 5,  3,  4,  5,  0};

int StudRailFamily(const PexaCalcRecord& r) {
    const double B = r.ein.Breite.GetValue(), D = r.ein.Dicke.GetValue();
    switch (r.ein.Fall) {
        case kFallRechteckInnen: return B > 1.5 * D || D > 1.5 * B ? kFamilieB : kFamilieA;
        case kFallKreisInnen: return kFamilieC;
        case kFallRechteckRandD:
        case kFallRechteckRandB:
        case kFallWandende: return kFamilieD;
        case kFallKreisRand: return kFamilieE;
        case kFallRechteckEcke:
        case kFallWandecke: return kFamilieF;
        case kFallKreisEcke: return kFamilieG;
        default: return kFamilieA;
    }
}

void DrawStudRails(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int xc, int yc, double c, double d) {
    const double t = r.erg.ls > 0.1 ? r.erg.ls : 1.5 * std::max(c, d);
    const int e = StudRailFamily(r);
    const int n = r.ein.Bolbild >= 0 && r.ein.Bolbild < kStudRailTableSize - e ? kStudRailCounts[e + r.ein.Bolbild] : 0;

    if (e == kFamilieC || e == kFamilieE || e == kFamilieG) {
        double start = 0.0, end = 0.0, step = 0.0;
        if (e == kFamilieC) {
            if (n < 1) return;
            step = 360.0 / n, start = step / 2.0, end = 360.0;
        } else {
            if (n < 2) return;
            const bool rand = e == kFamilieE;
            step = (rand ? 180.0 : 90.0) / (n - 1);
            const double starts[4] = {rand ? 270.0 : 0.0, 90.0, rand ? 0.0 : 270.0, 180.0};
            start = r.ein.Lage >= 0 && r.ein.Lage <= 3 ? starts[r.ein.Lage] : 0.0;
            end = start + (rand ? 180.1 : 90.1);
        }
        for (int i = 0; start + i * step <= end; ++i) radialRail(r, on, xc, yc, start + i * step, c, t);
        return;
    }

    const Anordnung* a = nullptr;
    if (e == kFamilieA) a = &kInnen;
    if (e == kFamilieB) a = r.ein.Breite.GetValue() > 1.5 * r.ein.Dicke.GetValue() ? &kLangB : &kLangD;
    if (e == kFamilieD) a = &randAnordnung(r.ein.Fall, r.ein.Lage);
    if (e == kFamilieF) a = eckAnordnung(r.ein.Fall, r.ein.Lage);
    int counts[4] = {0, 0, 0, 0}, flags[4] = {1, 1, 1, 1};
    if (a) {
        if (r.ein.Bolbild >= 0 && r.ein.Bolbild < a->patterns)
            std::copy(a->counts[r.ein.Bolbild], a->counts[r.ein.Bolbild] + 4, counts);
        std::copy(a->corners, a->corners + 4, flags);
    }
    DrawRectStudRails(r, on, xc, yc, c, d, t, counts, flags);
}

void DrawRectStudRails(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int xc, int yc, double c, double d,
                       double t, const int counts[4], const int flags[4]) {
    // Corner k joins side k and the next one (y downward).
    const double cornerX[4] = {-c / 2.0, -c / 2.0, c / 2.0, c / 2.0};
    const double cornerY[4] = {d / 2.0, -d / 2.0, -d / 2.0, d / 2.0};
    for (int k = 0; k < 4; ++k) {
        const int n = counts[k];
        for (int j = 0; j < n; ++j) {
            const double m = j + 0.5;
            double x = 0.0, y = 0.0, dx = 0.0, dy = 0.0;
            switch (k) {
                case 0: x = c / 2.0 - m * c / n, y = d / 2.0, dy = t; break;
                case 1: x = -c / 2.0, y = d / 2.0 - m * d / n, dx = -t; break;
                case 2: x = -c / 2.0 + m * c / n, y = -d / 2.0, dy = -t; break;
                default: x = c / 2.0, y = -d / 2.0 + m * d / n, dx = t; break;
            }
            rail(r, on, xc, yc, x, y, x + dx, y + dy);
        }
        if (flags[k]) {
            const double a = rad((k + 1) * 90.0 + 45.0);
            rail(r, on, xc, yc, cornerX[k], cornerY[k], cornerX[k] + t * std::cos(a), cornerY[k] + t * std::sin(a));
        }
    }
}

void DrawRadialStudRails(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int xc, int yc, double start,
                         double end, double step, double diameter, double length) {
    if (!(step > 0.0) || !std::isfinite(start) || !std::isfinite(end)) return;
    for (int i = 0; start + i * step <= end; ++i) radialRail(r, on, xc, yc, start + i * step, diameter, length);
}

void DrawStudRail3D(const PexaCalcRecord& r, graph3d::Canvas* g, double x1, double y1, double x2, double y2,
                    double angle) {
    if (!g) return;
    const Sizes z = SizesOf(r);
    const double zr = z.f * Round(std::max(r.ein.cx.GetValue(), r.ein.cy.GetValue()) * z.k / z.s) - 1.0;
    const double T = z.f * Round(r.ein.Plattendicke.GetValue() * z.k / z.s);
    const double h = T / 10.0;
    const float S = float(z.S);

    // The flat rail, 2 h wide: h times the unit normal (cos(angle - 90), sin(angle - 90)).
    const double nx = h * std::sin(angle), ny = -h * std::cos(angle);
    const float zs = float(S * zr);
    Colour3D(g, ColorBlue);
    Polygon3D(g, {float(x1 + nx), float(y1 + ny), zs, float(x2 + nx), float(y2 + ny), zs, float(x2 - nx),
                  float(y2 - ny), zs, float(x1 - nx), float(y1 - ny), zs});

    // Studs: a head of radius h and a shaft of h / 2.
    std::vector<float> head, shaft;
    for (int i = 0; i < 10; ++i) {
        const double a = rad(36.0 * i);
        head.insert(head.end(), {float(h * std::cos(a)), float(h * std::sin(a))});
        shaft.insert(shaft.end(), {float(h / 2.0 * std::cos(a)), float(h / 2.0 * std::sin(a))});
    }
    const LONG kopf = g->DefineProfile(10, head.data());
    const LONG schaft = g->DefineProfile(10, shaft.data());
    const double levels[4] = {zr, zr + 0.05 * (T - 2.0 * zr), zr + 0.95 * (T - 2.0 * zr), T - zr};
    for (double part : {1.0 / 6.0, 3.0 / 6.0, 5.0 / 6.0}) {
        const float sx = float(x1 + part * (x2 - x1)), sy = float(y1 + part * (y2 - y1));
        const LONG from[3] = {kopf, schaft, schaft}, to[3] = {schaft, schaft, kopf};
        for (int k = 0; k < 3; ++k) {
            const float a[3] = {sx, sy, float(S * levels[k])}, b[3] = {sx, sy, float(S * levels[k + 1])};
            g->ExtrudeProfile(a, b, from[k], to[k], 0.0f);
        }
    }
}
