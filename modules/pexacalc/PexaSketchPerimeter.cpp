// The perimeters of the punching-shear sketch: the outline the geometry step
// stores in the record (circle or sector, parts around the corners, polygon
// around a circular column) as a filled area or as its flagged segments, the
// arc-point generators, and the SIA 262 load-introduction area.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "kernel/DrawColors.h"
#include "kernel/KernelDraw.h"
#include "kernel/KernelSketch.h"
#include "pexacalc/PexaSketch.h"
#include "pexacalc/PexaGeometry.h"
#include "pexacalc/PexaSketchTargets.h"

using namespace pexa_sketch;

namespace {

constexpr double kPi = std::numbers::pi;
// Most points one AddArcPoints call writes.
constexpr int kArcRun = 1000;
// Points of a quarter arc that replaces a vertex.
constexpr int kQuarterArc = 9;
// Flags a part or polygon outline clears before it is built.
constexpr int kOutlineFlags = 30;

double rad(double degrees) { return degrees * kPi / 180.0; }

bool inBuffer(int index) { return index >= 0 && index < kDrawPointCount; }

// The points of an AddArcPoints run up to the last one not beyond `to`.
int usedArcPoints(double from, double to, int written) {
    return written > 0 && from + written > to ? written - 1 : written;
}

// The outline p without the wedge between the directions a and b from the
// centre c (an angle below 180 degrees): each run of the outline inside the
// wedge is replaced by the wedge's edges through the centre, so that the
// area left is the one the outline encloses outside the wedge.
std::vector<POINT> withoutWedge(const std::vector<POINT>& p, POINT c, double ax, double ay, double bx, double by) {
    const double ab = ax * by - ay * bx;
    if (p.size() < 3 || std::fabs(ab) < 1e-12) return p;
    auto inside = [&](double x, double y) {
        const double s1 = ax * y - ay * x, s2 = x * by - y * bx;
        return ab > 0 ? s1 > 0 && s2 > 0 : s1 < 0 && s2 < 0;
    };
    std::vector<POINT> out;
    for (std::size_t k = 0; k < p.size(); ++k) {
        const double x0 = p[k].x - c.x, y0 = p[k].y - c.y;
        const POINT& q = p[(k + 1) % p.size()];
        const double ex = q.x - c.x - x0, ey = q.y - c.y - y0;
        // Where the segment crosses either edge of the wedge (on the ray, not
        // behind the centre), in the order of the segment.
        std::vector<double> ts;
        for (const auto& [dx, dy] : {std::pair{ax, ay}, std::pair{bx, by}}) {
            const double den = dx * ey - dy * ex;
            if (std::fabs(den) < 1e-12) continue;
            const double t = (dy * x0 - dx * y0) / den;
            if (t > 1e-9 && t < 1.0 - 1e-9 && (x0 + t * ex) * dx + (y0 + t * ey) * dy > 0.0) ts.push_back(t);
        }
        std::sort(ts.begin(), ts.end());
        auto at = [&](double t) { return std::pair{x0 + t * ex, y0 + t * ey}; };
        auto insideAfter = [&](std::size_t j) {
            const double t0 = j == 0 ? 0.0 : ts[j - 1], t1 = j < ts.size() ? ts[j] : 1.0;
            const auto [x, y] = at((t0 + t1) / 2);
            return inside(x, y);
        };
        if (!inside(x0, y0)) {
            out.push_back(p[k]);
            if (insideAfter(0)) out.push_back(c);  // the point lies on an edge of the wedge
        }
        for (std::size_t j = 0; j < ts.size(); ++j) {
            const auto [x, y] = at(ts[j]);
            out.push_back(POINT{c.x + Round(x), c.y + Round(y)});
            if (insideAfter(j + 1)) out.push_back(c);
        }
    }
    return out;
}

// The buffer's first count points as the filled area in the colour, or as
// their flagged segments in red for colour 0. The area leaves out the
// shadows of the openings about the column centre c, as the perimeter's
// length does (EN 1992-1-1 6.4.2 (3), Figure 6.14).
void finish(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int count, COLORREF colour,
            const POINT* c = nullptr) {
    count = std::clamp(count, 0, kDrawPointCount);
    if (colour == kPerimeterSegments) {
        // The last segment reads the point behind the last one.
        DrawPerimeterSegments(r, on, DrawPointBuffer, DrawPointFlags, std::min(count, kDrawPointCount - 1), ColorRed);
        return;
    }
    if (count == 0) return;
    std::vector<POINT> points(DrawPointBuffer, DrawPointBuffer + count);
    if (c) {
        for (int i = 0; i < r.ein.AussparungAnzahl(); ++i) {
            double ax = 0, ay = 0, bx = 0, by = 0;
            if (PexaOeffnungsSchatten(r.ein, r.erg, i, ax, ay, bx, by))
                points = withoutWedge(points, *c, ax, ay, bx, by);
        }
        if (points.size() < 3) return;
    }
    FilledPolygon(on.hdc, on.view2D, points, colour, colour);
    if (graph3d::Canvas* g = on.view3D) {
        const double z = SizesOf(r).Zr;
        std::vector<float> xyz;
        for (const POINT& p : points) xyz.insert(xyz.end(), {float(p.x), float(p.y), float(z)});
        Colour3D(g, colour);
        Polygon3D(g, xyz);
    }
}

void shift(int count, int dx, int dy) {
    for (int i = 0; i < std::min(count, kDrawPointCount); ++i) DrawPointBuffer[i].x += dx, DrawPointBuffer[i].y += dy;
}

// Vertex v of the stored outline as a point of the buffer at n, or its
// quarter arc of quadrant code q; returns the new count.
int addVertex(const PexaCalcRecord& r, int v, int n, double radius, int q) {
    if (q != 0) {
        int count = 0;
        AddQuarterArcPoints(DrawPointBuffer, 0, 0, n - 1, radius, q, kQuarterArc, count, DrawPointFlags,
                            r.erg.RsPktAktiv[v]);
        return count;
    }
    if (inBuffer(n)) {
        DrawPointBuffer[n] = POINT{Round(r.erg.RsX[v] / DrawScale), Round(r.erg.RsY[v] / DrawScale)};
        DrawPointFlags[n] = r.erg.RsPktAktiv[v];
    }
    return n + 1;
}

}  // namespace

void DrawPerimeter(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int xc, int yc, double, double, double,
                   double, COLORREF colour) {
    switch (r.erg.RsArt) {
        case 0: DrawPerimeterArc(r, on, xc, yc, colour); break;
        case 1:
            for (int p = 0; p < std::min(r.erg.RsAnzTeile, 4); ++p)
                if (r.erg.RsTeilAktiv[p])
                    DrawPerimeterPart(r, on, xc, yc, r.erg.RsTeilX[p], r.erg.RsTeilY[p], p, colour);
            break;
        case 2: DrawPerimeterPolygon(r, on, xc, yc, 0.0, 0.0, colour); break;
        default: break;
    }
}

void DrawPerimeterArc(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int xc, int yc, COLORREF colour) {
    std::fill(DrawPointFlags, DrawPointFlags + kDrawPointCount, 0);
    const double s = DrawScale;
    const bool sector = r.erg.RsX[2] > 0.0;
    int n = 0;
    if (sector) DrawPointBuffer[n++] = POINT{xc, yc};
    DrawPointBuffer[n++] = POINT{xc + Round(r.erg.RsX[0] / s), yc + Round(r.erg.RsY[0] / s)};
    int written = 0;
    AddArcPoints(DrawPointBuffer, xc, yc, n - 1, r.erg.RsY[3] / s, r.erg.RsX[1], r.erg.RsY[1], written, DrawPointFlags,
                 1);
    n += usedArcPoints(r.erg.RsX[1], r.erg.RsY[1], written);
    // A sector closes through the centre; the point takes the place of the
    // overshooting arc point, whose flag is clear.
    if (sector && inBuffer(n)) DrawPointBuffer[n++] = POINT{xc, yc};
    const POINT centre{xc, yc};
    finish(r, on, n, colour, &centre);
}

void DrawPerimeterPart(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int xc, int yc, double originX,
                       double originY, int part, COLORREF colour) {
    std::fill(DrawPointFlags, DrawPointFlags + kOutlineFlags, 0);
    if (part < 0 || part > 3) return;
    const int base = 10 * part;
    const double radius = std::hypot(r.erg.RsX[base + 4], r.erg.RsY[base + 4]) / DrawScale;
    int n = 0;
    for (int k = 0; k <= 6; ++k) {
        const int v = base + k;
        n = addVertex(r, v, n, radius, r.erg.RsPktArt[v] == 1 ? part + 1 : 0);
    }
    shift(n, xc + Round(originX / DrawScale), yc + Round(originY / DrawScale));
    const POINT centre{xc, yc};
    finish(r, on, n, colour, &centre);
}

void DrawPerimeterPolygon(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int xc, int yc, double originX,
                          double originY, COLORREF colour) {
    std::fill(DrawPointFlags, DrawPointFlags + kOutlineFlags, 0);
    const double radius = std::hypot(r.erg.RsX[1], r.erg.RsY[1]) / DrawScale;
    int n = 0;
    // A negative quadrant code runs every arc with increasing angle.
    for (int v = 0; v <= 4; ++v) n = addVertex(r, v, n, radius, r.erg.RsPktArt[v] > 0 ? -r.erg.RsPktArt[v] : 0);
    shift(n, xc + Round(originX / DrawScale), yc + Round(originY / DrawScale));
    const POINT centre{xc, yc};
    finish(r, on, n, colour, &centre);
}

void DrawPerimeterSegments(const PexaCalcRecord& r, const PexaSketchSurfaces& on, const POINT* points, const int* flags,
                           int count, COLORREF colour) {
    const double z = SizesOf(r).Zr;
    for (int i = 0; i < count; ++i) {
        if (!flags[i]) continue;
        const POINT a = points[i], b = points[i + 1];
        Line(on.hdc, on.view2D, a.x, a.y, b.x, b.y, colour);
        if (graph3d::Canvas* g = on.view3D) {
            Colour3D(g, colour);
            Polyline3D(g, {float(a.x), float(a.y), float(z), float(b.x), float(b.y), float(z)});
        }
    }
}

void AddQuarterArcPoints(POINT* points, int cx, int cy, int last, double radius, int q, int n, int& count,
                         int* flags, int flagValue) {
    const bool ascending = q == 1 || q == 3 || q < 0;
    const bool descending = q == 2 || q == 4;
    for (int i = 1; i <= n && (ascending || descending); ++i) {
        const double a = ascending ? i * 90.0 / n + (std::abs(q) - 1) * 90.0 : q * 90.0 - i * 90.0 / n;
        const int at = last + i;
        if (!inBuffer(at)) continue;
        points[at] = POINT{cx + Round(radius * std::cos(rad(a))), cy + Round(radius * std::sin(rad(a)))};
        if (flags) flags[at] = flagValue;
    }
    count = last + n + 1;
}

void AddArcPoints(POINT* points, int cx, int cy, int last, double radius, double from, double to, int& count,
                  int* flags, int flagValue) {
    count = 0;
    for (int i = 1; i <= kArcRun; ++i) {
        const double a = from + i;
        const int at = last + i;
        if (inBuffer(at))
            points[at] = POINT{cx + Round(radius * std::cos(rad(a))), cy + Round(radius * std::sin(rad(a)))};
        count = i;
        if (a > to) break;
        if (flags && flagValue >= 0 && inBuffer(at)) flags[at] = flagValue;
    }
}

void DrawSiaArea(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int xc, int yc, double columnSize) {
    const double s = DrawScale;
    int n = 0;
    if (r.erg.RsAnzSia > 0) {
        for (int j = 0; j < std::min(r.erg.RsAnzSia, kPexaSiaPunkte); ++j)
            DrawPointBuffer[n++] = POINT{xc + Round(r.erg.RsSiaX[j] / s), yc + Round(r.erg.RsSiaY[j] / s)};
    } else if (r.erg.RsAnzSia < 0) {
        // An arc along the column's edge from its start point.
        const double radius = columnSize / 2.0 / s;
        DrawPointBuffer[n++] = POINT{xc + Round(radius * r.erg.RsSiaX[0]), yc + Round(radius * r.erg.RsSiaY[0])};
        int written = 0;
        AddArcPoints(DrawPointBuffer, xc, yc, 0, radius, r.erg.RsSiaX[1], r.erg.RsSiaY[1], written, DrawPointFlags, -1);
        n += usedArcPoints(r.erg.RsSiaX[1], r.erg.RsSiaY[1], written);
    }
    if (n > 0) finish(r, on, n, ColorGrey50);
}
