#include "helpers/PlaneGeometry.h"

#include <cassert>
#include <cmath>

#include "helpers/XYGeometry.h"

double DistanceXY(XY a, XY b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }
XY DifferenceXY(XY a, XY b) { return XY{b.x - a.x, b.y - a.y}; }
XY PolarPoint(double x, double y, double angle, double r) {
    return XY{x + r * std::cos(angle), y + r * std::sin(angle)};
}
XY IntersectLines(XYLine first, XYLine second) { return first.Intersect(second); }

namespace {

// y = y1 + B s + A s^2 with s = x - x1, through the three points.
struct Parabola {
    double a = 0.0;
    double b = 0.0;
};

Parabola ParabolaThrough(double x1, double y1, double x2, double y2, double x3, double y3) {
    // The middle point is moved off a coordinate it shares with a neighbour
    // (exact comparisons), so that h and the divisor of A are not zero.
    if (x2 == x1) x2 += 0.01;
    if (y2 == y1) y2 += 0.01;
    if (x2 == x3) x2 += 0.01;
    if (y2 == y3) y2 += 0.01;
    const double h = x2 - x1, k = y2 - y1, p = x3 - x1, q = y3 - y1;
    Parabola c;
    c.a = (q * h - k * p) / (p * p * h - h * h * p);
    c.b = k / h - h * c.a;
    return c;
}

}  // namespace

XY ParabolaPoint(double x1, double y1, double x2, double y2, double x3, double y3, double g) {
    const Parabola c = ParabolaThrough(x1, y1, x2, y2, x3, y3);
    return XY{x1 + g, y1 + c.b * g + c.a * g * g};
}

void ParabolaPoints(XY first, double x2, double y2, double x3, double y3, int n, XYVector* points) {
    assert(points);
    const Parabola c = ParabolaThrough(first.x, first.y, x2, y2, x3, y3);
    points->push_back(first);
    if (n <= 0) return;
    const double d = std::fabs(x3 - first.x) / n;
    for (int i = 1; i <= n; ++i) {
        const double s = i * d;
        points->push_back(XY{first.x + s, first.y + c.b * s + c.a * s * s});
    }
}

double InterpolateTable(int n, const double* xs, const double* ys, double x) {
    if (x <= 0.0) return 0.0;
    if (n <= 0) return 0.0;  // nothing to read; the last entry would lie before the table
    assert(xs && ys);
    if (x >= xs[n - 1]) return ys[n - 1];
    for (int i = 0; i + 1 < n; ++i)
        if (xs[i] < x && x <= xs[i + 1]) return ys[i] + (ys[i + 1] - ys[i]) / (xs[i + 1] - xs[i]) * (x - xs[i]);
    return 0.0;
}

BOOL AllPointsInPlane(XYZVector first, XYZVector second) {
    CGVEbene plane;
    std::size_t firstFrom = 0, secondFrom = 0;  // points before these define the plane
    if (first.size() >= 3) {
        plane = CGVEbene(PunktFromXYZ(first[0]), PunktFromXYZ(first[1]), PunktFromXYZ(first[2]));
        firstFrom = 3;
    } else if (second.size() >= 3) {
        plane = EbeneFromXYZ(second[0], second[1], second[2]);
        secondFrom = 3;
    } else {
        return FALSE;
    }
    double u = 0.0, v = 0.0;
    for (std::size_t i = firstFrom; i < first.size(); ++i)
        if (!plane.GetPlaneCoordinates(PunktFromXYZ(first[i]), u, v)) return FALSE;
    for (std::size_t i = secondFrom; i < second.size(); ++i)
        if (!plane.GetPlaneCoordinates(PunktFromXYZ(second[i]), u, v)) return FALSE;
    return TRUE;
}
