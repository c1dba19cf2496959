/*
 * Implements the point value that the other geometry classes build on: record input and output,
 * tolerant comparison, coordinate arithmetic, a fixed sketch projection, and tests and rotations
 * relative to segments and planes. Rotation goes through a plane's local frame, where it becomes a
 * change of polar angle, and RotateAbout reduces a free axis to that case by shifting the point.
 * Free functions at the end give a determinant, sort points along an axis and order the corners of
 * a box.
 */
#include "geometry/CGVPunkt.h"

#include "geometry/CGVEbene.h"
#include "geometry/CGVGerade.h"
#include "geometry/CGVVieleck.h"
#include "geometry/GeoConstants.h"

#include <cmath>
#include <utility>

CGVPunkt::CGVPunkt() { m_nType = TypeCode; }

CGVPunkt::CGVPunkt(double x, double y, double z) : m_x(x), m_y(y), m_z(z) { m_nType = TypeCode; }

CGVPunkt::CGVPunkt(const double xyz[3]) : m_x(xyz[0]), m_y(xyz[1]), m_z(xyz[2]) { m_nType = TypeCode; }

CGVPunkt::CGVPunkt(const CGVPunkt& p) : CGVGeoObjekt(p), m_x(p.m_x), m_y(p.m_y), m_z(p.m_z) {
    m_nType = TypeCode;
}

CGVPunkt& CGVPunkt::operator=(const CGVPunkt& p) { return Set(p); }

CGVPunkt::~CGVPunkt() = default;

// Reading stops at the first coordinate that fails, and those read before it keep their new
// values.
BOOL CGVPunkt::ReadFile(FILE* file) {
    return geo_io::ReadDouble(file, m_x) && geo_io::ReadDouble(file, m_y) && geo_io::ReadDouble(file, m_z);
}

BOOL CGVPunkt::Read(std::istream& in) {
    return geo_io::ReadDouble(in, m_x) && geo_io::ReadDouble(in, m_y) && geo_io::ReadDouble(in, m_z);
}

BOOL CGVPunkt::WriteFile(FILE* file) const {
    return geo_io::WriteDouble(file, m_x) && geo_io::WriteDouble(file, m_y) && geo_io::WriteDouble(file, m_z);
}

BOOL CGVPunkt::Write(std::ostream& out) const {
    return geo_io::WriteDouble(out, m_x) && geo_io::WriteDouble(out, m_y) && geo_io::WriteDouble(out, m_z);
}

CGVPunkt& CGVPunkt::Set(const CGVPunkt& p) {
    m_x = p.m_x;
    m_y = p.m_y;
    m_z = p.m_z;
    return *this;
}

CGVPunkt& CGVPunkt::Set(double x, double y, double z) {
    m_x = x;
    m_y = y;
    m_z = z;
    return *this;
}

CGVPunkt& CGVPunkt::Set(const double xyz[3]) { return Set(xyz[0], xyz[1], xyz[2]); }

void CGVPunkt::GetXYZ(double xyz[3]) const {
    xyz[0] = m_x;
    xyz[1] = m_y;
    xyz[2] = m_z;
}

BOOL CGVPunkt::operator==(const CGVPunkt& p) const {
    return std::fabs(m_x - p.m_x) <= GEO_EPS && std::fabs(m_y - p.m_y) <= GEO_EPS &&
           std::fabs(m_z - p.m_z) <= GEO_EPS;
}

BOOL CGVPunkt::operator!=(const CGVPunkt& p) const { return !(*this == p); }

CGVPunkt CGVPunkt::operator+(const CGVPunkt& p) const { return CGVPunkt(m_x + p.m_x, m_y + p.m_y, m_z + p.m_z); }

CGVPunkt CGVPunkt::operator-(const CGVPunkt& p) const { return CGVPunkt(m_x - p.m_x, m_y - p.m_y, m_z - p.m_z); }

CGVPunkt CGVPunkt::operator*(double f) const { return CGVPunkt(m_x * f, m_y * f, m_z * f); }

CGVPunkt CGVPunkt::Scale(const CGVPunkt& s) const { return CGVPunkt(m_x * s.m_x, m_y * s.m_y, m_z * s.m_z); }

CGVPunkt& CGVPunkt::operator+=(const CGVPunkt& p) {
    m_x += p.m_x;
    m_y += p.m_y;
    m_z += p.m_z;
    return *this;
}

CGVPunkt& CGVPunkt::operator-=(const CGVPunkt& p) {
    m_x -= p.m_x;
    m_y -= p.m_y;
    m_z -= p.m_z;
    return *this;
}

CGVPunkt& CGVPunkt::operator*=(double f) {
    m_x *= f;
    m_y *= f;
    m_z *= f;
    return *this;
}

double CGVPunkt::Distance(const CGVPunkt& q) const {
    const double dx = m_x - q.m_x, dy = m_y - q.m_y, dz = m_z - q.m_z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double CGVPunkt::Length() const { return std::sqrt(m_x * m_x + m_y * m_y + m_z * m_z); }

CGVPunkt& CGVPunkt::ProjectOblique() {
    // Dimetric sketch view: alpha = -7°, beta = -42°, depth factor 0.7.
    const double alpha = -0.12217304763960307;
    const double beta = -0.7330382858376184;
    const double depth = 0.7;
    // The sketch's y axis is the model's depth: (x, y, z) -> (x, z, -y).
    const double x = m_x, y = m_z, z = -m_y;
    // Works from the copies x, y and z because m_x is overwritten before m_y is computed. The
    // point (0, 1, 0) gives z = -1 and lands at about (0.520, 0.468). A second call would project
    // the result again and move it.
    m_x = x * std::cos(alpha) - depth * z * std::cos(beta);
    m_y = x * std::sin(alpha) + depth * z * std::sin(beta) + y;
    m_z = 0.0;
    return *this;
}

BOOL CGVPunkt::IsOnSegment(const CGVPunkt& p1, const CGVPunkt& p2) const {
    // The ends are tested first with the tolerance, so a point slightly outside an end still
    // counts as on the segment.
    if (*this == p1 || *this == p2)
        return TRUE;
    const double length = p1.Distance(p2);
    // On the line, a point no farther from either end than the segment's length lies between the
    // ends. For a segment from 0 to 10, a point at 12 is refused here, while one 3 beside the
    // middle passes and is left to the line test.
    if (length < p1.Distance(*this) || length < p2.Distance(*this))
        return FALSE;
    CGVGerade line(p1, p2);
    double t = 0.0;
    return line.ContainsPoint(*this, t, FALSE);
}

BOOL CGVPunkt::IsOnSegment(const CGVGerade& g) const { return IsOnSegment(g.GetOrigin(), g.GetEnd()); }

// Turns by polar angle in the local frame and keeps the height above the plane: local (3, 4, 2)
// has r = 5, and a quarter turn gives (-4, 3, 2).
void CGVPunkt::RotateInPlane(double a, const CGVEbene& P) {
    if (P.IsDegenerate())
        return;
    CGVPunkt local;
    if (!P.ToLocal(*this, local))
        return;
    CGVVektor flat(local.m_x, local.m_y, 0.0);
    double phi = 0.0;
    // On the axis there is no polar angle to add to, so the point stays as it is.
    if (flat.IsZero() || !flat.GetAngleInPlane(phi, g_GeoPlaneXY))
        return;
    const double r = flat.Length();
    const CGVPunkt turned(r * std::cos(phi + a), r * std::sin(phi + a), local.m_z);
    P.ToGlobal(turned, *this);
}

void CGVPunkt::RotateAbout(const CGVPunkt& c, double a, const CGVEbene& P) {
    // The offset from c is turned as a direction, that is about P's normal
    // through P's own origin; turning the bare offset as a point would shift
    // the result by P's origin whenever that is not the global origin.
    CGVPunkt offset = P.m_Origin + (*this - c);
    offset.RotateInPlane(a, P);
    // With P's origin at (10, 0, 0) and axes parallel to the global ones, turning (2, 0, 0) about
    // (1, 0, 0) by 90° takes the offset point from (11, 0, 0) to (10, 1, 0), and this line makes
    // it (1, 1, 0).
    Set(offset - P.m_Origin + c);
}

BOOL CGVPunkt::IsInside(const CGVVieleck& area) const { return area.Contains(*this); }

// Zero when the three vectors lie in one plane through the origin; swapping two rows changes the
// sign.
double Determinant(const CGVPunkt& p, const CGVPunkt& q, const CGVPunkt& r) {
    return p.m_x * (q.m_y * r.m_z - q.m_z * r.m_y) + p.m_y * (q.m_z * r.m_x - q.m_x * r.m_z) +
           p.m_z * (q.m_x * r.m_y - q.m_y * r.m_x);
}

// Shell sort: n = 10 uses gaps 5, 2 and 1, and the final pass with gap 1 is an insertion sort that
// settles the order. With n below 2 the array is not touched. The elements must be CGVPunkt
// objects themselves, as indexing steps by that size.
void SortPoints(CGVPunkt* points, int n, int axis) {
    auto key = [axis](const CGVPunkt& p) { return axis == 0 ? p.m_x : axis == 1 ? p.m_y : p.m_z; };
    for (int gap = n / 2; gap > 0; gap /= 2) {
        for (int i = gap; i < n; ++i) {
            for (int j = i; j >= gap && key(points[j - gap]) > key(points[j]); j -= gap) {
                CGVPunkt tmp = points[j];
                points[j] = points[j - gap];
                points[j - gap] = tmp;
            }
        }
    }
}

// Each axis is swapped on its own, so the results need not be either input point: (1, 5, 0) and
// (4, 2, 3) become (1, 2, 0) and (4, 5, 3).
void OrderCorners(CGVPunkt& lo, CGVPunkt& hi) {
    if (lo.m_x > hi.m_x)
        std::swap(lo.m_x, hi.m_x);
    if (lo.m_y > hi.m_y)
        std::swap(lo.m_y, hi.m_y);
    if (lo.m_z > hi.m_z)
        std::swap(lo.m_z, hi.m_z);
}
