/*
 * Transforms lists and arrays of points in place, and answers questions about point lists: their
 * distinct coordinates, whether two outlines agree, whether points share a plane. The plane array
 * forms run the list forms on a copy, so each rule exists once. Rotation and scaling about a
 * centre shift it to the origin, transform, and shift back; the three steps must stay in that
 * order.
 */
#include "helpers/PointTransforms.h"

#include <algorithm>
#include <cmath>

#include "helpers/VectorSearch.h"
#include "helpers/XYGeometry.h"
#include "helpers/XYZChain.h"

namespace {

// The array forms copy into a list, transform it and copy the results back.
template <class Op>
void OnArray(XY* points, int count, Op op) {
    if (count <= 0) return;
    XYVector list(points, points + count);
    op(list);
    // Writes back as many points as the list now holds, so op must not change its size.
    std::copy(list.begin(), list.end(), points);
}

// Keeps the first of values that FindValueRounded treats as equal, in order of appearance; earlier
// contents of values are dropped.
template <class Coord>
void Distinct(const XYVector& points, DBLVector& values, Coord coord) {
    values.clear();
    for (const XY& p : points)
        if (FindValueRounded(values, coord(p)) < 0) values.push_back(coord(p));
}

// Only the tolerance of a counts, and the comparison is strict, so an eps of 0 matches nothing.
bool Matches(const XYZ& a, const XYZ& b) {
    return std::fabs(a.x - b.x) < a.eps && std::fabs(a.y - b.y) < a.eps && std::fabs(a.z - b.z) < a.eps;
}

}  // namespace

void RotateAbout(XYVector& points, XY centre, double angle) {
    if (angle == 0.0) return;
    TranslatePoints(points, -centre.x, -centre.y);
    const double c = std::cos(angle), s = std::sin(angle);
    // Both new coordinates are computed from the old p before it is overwritten. A quarter turn
    // takes (1, 0) to (0, 1).
    for (XY& p : points) p = XY{c * p.x - s * p.y, s * p.x + c * p.y};
    TranslatePoints(points, centre.x, centre.y);
}

void RotateAboutPointArray(XY* points, int count, XY centre, double angle) {
    OnArray(points, count, [&](XYVector& list) { RotateAbout(list, centre, angle); });
}

// Rotation comes before the shift: (1, 0) with a quarter turn and dx = 2 ends at (2, 1), whereas
// shifting first would give (0, 3).
void RotateTranslate(XYVector& points, double angle, double dx, double dy) {
    RotateAbout(points, XY{0.0, 0.0}, angle);
    TranslatePoints(points, dx, dy);
}

void RotateTranslatePointArray(XY* points, int count, double angle, double dx, double dy) {
    OnArray(points, count, [&](XYVector& list) { RotateTranslate(list, angle, dx, dy); });
}

void ScaleAbout(XYVector& points, XY centre, double factor) { ScaleAboutXY(points, centre, factor, factor); }

// With centre x = 3 and factor 2, x = 5 becomes 2, then 4, then 7. The centre itself stays put.
void ScaleAboutXY(XYVector& points, XY centre, double factorX, double factorY) {
    TranslatePoints(points, -centre.x, -centre.y);
    for (XY& p : points) {
        p.x *= factorX;
        p.y *= factorY;
    }
    TranslatePoints(points, centre.x, centre.y);
}

void ScaleXYZAbout(XYZVector& points, XYZ centre, XYZ factors) {
    TranslateXYZ(points, MakeXYZ(-centre.x, -centre.y, -centre.z));
    for (XYZ& p : points) {
        p.x *= factors.x;
        p.y *= factors.y;
        p.z *= factors.z;
    }
    TranslateXYZ(points, MakeXYZ(centre.x, centre.y, centre.z));
}

// The old and new coordinate add up to the reference: with reference.x = 10, x = 3 becomes 7 and x
// = 5 stays. flagX changes x, flagY changes y.
void MirrorPoints(XYVector& points, XY reference, BOOL flagY, BOOL flagX) {
    for (XY& p : points) {
        if (flagX) p.x = reference.x - p.x;
        if (flagY) p.y = reference.y - p.y;
    }
}

void MirrorPointArray(XY* points, int count, XY reference, BOOL flagY, BOOL flagX) {
    OnArray(points, count, [&](XYVector& list) { MirrorPoints(list, reference, flagY, flagX); });
}

void RotateXYZArray(XYZ* points, int count, double angleX, double angleY, double angleZ) {
    CGVMatrix aboutX, aboutY, aboutZ;
    aboutX.Rotate(angleX, 0.0, 0.0);
    aboutY.Rotate(0.0, angleY, 0.0);
    aboutZ.Rotate(0.0, 0.0, angleZ);
    for (int i = 0; i < count; ++i) {
        // The innermost transform acts first: X, then Y, then Z. Rotations do not commute, so
        // another order gives other points.
        const CGVPunkt moved = aboutZ.Transform(aboutY.Transform(aboutX.Transform(PunktFromXYZ(points[i]))));
        points[i] = XYZFromPunkt(moved);
    }
}

XYZ XYZAtPercent(XYZ p1, XYZ p2, double percentage) { return XYZChain(p1, p2).PointAtPercent(percentage); }

void DistinctX(XYVector points, DBLVector& values) {
    Distinct(points, values, [](const XY& p) { return p.x; });
}

void DistinctY(XYVector points, DBLVector& values) {
    Distinct(points, values, [](const XY& p) { return p.y; });
}

// The lists may start at different corners and run in opposite directions. For A B C D against C B
// A D, A is found at index 2, then B, C and D follow backward through 1, 0 and 3.
bool IsSamePolygonXYZ(XYZVector first, XYZVector second) {
    const std::size_t n = first.size();
    if (n != second.size() || n < 3) return false;
    std::size_t i = 0;
    while (i < n && !Matches(first[0], second[i])) ++i;
    if (i == n) return false;
    // Follow the outline: the forward neighbour first, then the backward one.
    for (std::size_t k = 1; k < n; ++k) {
        const std::size_t next = (i + 1) % n;
        // The index is unsigned, so 0 needs its own case to step back to the last point.
        const std::size_t prev = i == 0 ? n - 1 : i - 1;
        if (Matches(first[k], second[next]))
            i = next;
        else if (Matches(first[k], second[prev]))
            i = prev;
        else
            return false;
    }
    return true;
}

// Three points always share a plane. Beyond that, the first three define it and the rest are
// tested; u and v are only required outputs.
bool IsPlanarXYZ(XYZVector points) {
    if (points.size() < 3) return false;
    if (points.size() == 3) return true;
    const CGVEbene plane(PunktFromXYZ(points[1]), PunktFromXYZ(points[0]), PunktFromXYZ(points[2]));
    double u = 0.0, v = 0.0;
    for (std::size_t i = 3; i < points.size(); ++i)
        if (!plane.GetPlaneCoordinates(PunktFromXYZ(points[i]), u, v)) return false;
    return true;
}
