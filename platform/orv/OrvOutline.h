#pragma once
// Plane geometry of the exact outline of a section: vectors in the (y, z)
// plane (cm), area integrals gathered along a boundary, polygons whose corners
// are rounded into tangent arcs, and contours written as drawing points.
#include <cmath>
#include <vector>

#include "orv/orv.h"

namespace orv::detail {

constexpr double kEps = 1e-7;  // cm: points closer than this are one point

struct V {
    double y = 0.0;
    double z = 0.0;
};
inline V operator+(V a, V b) { return {a.y + b.y, a.z + b.z}; }
inline V operator-(V a, V b) { return {a.y - b.y, a.z - b.z}; }
inline V operator*(V a, double f) { return {a.y * f, a.z * f}; }
inline double dot(V a, V b) { return a.y * b.y + a.z * b.z; }
inline double cross(V a, V b) { return a.y * b.z - a.z * b.y; }
inline double len(V a) { return std::hypot(a.y, a.z); }
inline V unit(V a) {
    const double l = len(a);
    return l > 0.0 ? a * (1.0 / l) : V{};
}
inline V leftOf(V d) { return {-d.z, d.y}; }

// An angle brought into (-pi, pi].
double normalise(double a);
// Where the line through p1 along d1 meets the one through p2 along d2; false
// for parallel lines.
bool intersect(V p1, V d1, V p2, V d2, V& out);

// Area integrals of a region, gathered along its boundary (Green's theorem:
// ∫∫ f dA = ∮ F dz with ∂F/∂y = f).
struct Integrals {
    double a = 0, sy = 0, sz = 0, yy = 0, zz = 0, yz = 0;
    void add(V p, double dzdt, double weight) {
        const double f = weight * dzdt;
        a += f * p.y;
        sy += f * p.y * p.y / 2.0;
        sz += f * p.y * p.z;
        yy += f * p.y * p.y * p.y / 3.0;
        zz += f * p.y * p.z * p.z;
        yz += f * p.y * p.y * p.z / 2.0;
    }
    void line(V p, V q);
    void arc(V c, double r, double a1, double sweep);
};

struct Corner {
    V v;
    double r = 0.0;
};

// A contour piece: a sharp vertex, or an arc from t1 around c to t2.
struct Piece {
    bool arc = false;
    V v, t1, c, t2;
    double r = 0, a1 = 0, sweep = 0;
};

// Rounds the corners of a closed polygon: each radius becomes a tangent arc.
std::vector<Piece> roundCorners(std::vector<Corner> corners);
// Writes a closed contour as drawing points, adds its integrals and widens
// the box (ymin, zmin, ymax, zmax) by it.
void emitContour(const std::vector<Piece>& pieces, std::vector<ORVdefDrawPt>& out, Integrals& in, double box[4]);
// A full circle as four quarter arcs, counter-clockwise for an outer
// boundary, clockwise for a hole.
void emitCircle(V c, double r, bool hole, std::vector<ORVdefDrawPt>& out, Integrals& in, double box[4]);

}  // namespace orv::detail
