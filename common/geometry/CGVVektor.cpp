/*
 * Adds direction arithmetic to the point class: products, length, parallel tests, and angles both
 * in space and within a plane. The plane methods treat a vector as an offset from the plane's
 * origin, because the plane converts points and not directions. GetAngleInPlane is the base for
 * GetTurn and also for the point rotation that GetNormal uses.
 */
#include "geometry/CGVVektor.h"

#include "geometry/CGVEbene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

CGVVektor::CGVVektor() { m_nType = TypeCode; }

CGVVektor::CGVVektor(double x, double y, double z) : CGVPunkt(x, y, z) { m_nType = TypeCode; }

CGVVektor::CGVVektor(const CGVPunkt& p) : CGVPunkt(p) { m_nType = TypeCode; }

CGVVektor::CGVVektor(const CGVVektor& v) : CGVPunkt(v) { m_nType = TypeCode; }

CGVVektor& CGVVektor::operator=(const CGVVektor& v) { return Set(v); }

CGVVektor::~CGVVektor() = default;

CGVVektor& CGVVektor::Set(const CGVPunkt& p) {
    CGVPunkt::Set(p);
    return *this;
}

double CGVVektor::Dot(const CGVPunkt& w) const { return m_x * w.m_x + m_y * w.m_y + m_z * w.m_z; }

CGVVektor CGVVektor::Cross(const CGVPunkt& w) const {
    return CGVVektor(m_y * w.m_z - w.m_y * m_z, m_z * w.m_x - w.m_z * m_x, m_x * w.m_y - w.m_x * m_y);
}

CGVVektor CGVVektor::operator+(const CGVPunkt& w) const { return CGVVektor(m_x + w.m_x, m_y + w.m_y, m_z + w.m_z); }

CGVVektor CGVVektor::operator-(const CGVPunkt& w) const { return CGVVektor(m_x - w.m_x, m_y - w.m_y, m_z - w.m_z); }

CGVVektor CGVVektor::operator*(double f) const { return CGVVektor(m_x * f, m_y * f, m_z * f); }

// The base call must stay qualified; a plain Length() would call this method again without end.
double CGVVektor::Length(double f) const { return std::fabs(f) * CGVPunkt::Length(); }

BOOL CGVVektor::IsZero() const { return Length() <= GEO_EPS; }

// A length at or below GEO_EPS, including a negative one, is refused and the vector stays
// unchanged, so this cannot reverse a direction. (3, 4, 0) set to 10 is doubled to (6, 8, 0).
BOOL CGVVektor::SetLength(double l) {
    if (IsZero() || l <= GEO_EPS)
        return FALSE;
    *this *= l / Length();
    return TRUE;
}

// The zero vector also counts as axis-parallel.
BOOL CGVVektor::IsAxisParallel() const {
    const int small = (std::fabs(m_x) <= GEO_EPS) + (std::fabs(m_y) <= GEO_EPS) + (std::fabs(m_z) <= GEO_EPS);
    return small >= 2;
}

// The factor k with k·v = w, from the first component of v above the
// tolerance. A vector just longer than the tolerance may have no such
// component; its largest one is then taken, so that k is never a division
// by zero.
static double ParallelFactor(const CGVVektor& v, const CGVPunkt& w) {
    if (std::fabs(v.m_x) > GEO_EPS)
        return w.m_x / v.m_x;
    if (std::fabs(v.m_y) > GEO_EPS)
        return w.m_y / v.m_y;
    // A vector with all components at 0.8·GEO_EPS is about 1.39·GEO_EPS long, so it passes IsZero
    // but has no component above the tolerance. Callers must rule out zero vectors first.
    if (std::fabs(v.m_z) > GEO_EPS || (std::fabs(v.m_z) >= std::fabs(v.m_x) && std::fabs(v.m_z) >= std::fabs(v.m_y)))
        return w.m_z / v.m_z;
    return std::fabs(v.m_x) >= std::fabs(v.m_y) ? w.m_x / v.m_x : w.m_y / v.m_y;
}

BOOL CGVVektor::IsParallel(const CGVPunkt& w, double& k) const {
    if (IsZero())
        return FALSE;
    k = ParallelFactor(*this, w);
    // k comes from one component, so the product checks the other two: (1, 2, 3) and (2, 4, 7)
    // give k = 2 but differ in z. Opposite vectors pass with a negative k, a zero w with k = 0.
    return CGVPunkt::operator*(k) == w;
}

BOOL CGVVektor::IsParallel(const CGVPunkt& w, double& k, double tol) const {
    if (IsZero())
        return FALSE;
    k = ParallelFactor(*this, w);
    const CGVPunkt d = CGVPunkt::operator*(k) - w;
    // The comparison is strict, so a tolerance of 0 gives FALSE even for an exact match.
    return std::fabs(d.m_x) < tol && std::fabs(d.m_y) < tol && std::fabs(d.m_z) < tol;
}

BOOL CGVVektor::GetAngle(const CGVPunkt& w, double& a) const {
    const CGVVektor other(w);
    if (IsZero() || other.IsZero())
        return FALSE;
    // Rounding can push the cosine of (anti)parallel vectors just past ±1.
    const double c = Dot(other) / (Length() * other.Length());
    a = std::acos(std::clamp(c, -1.0, 1.0));
    return TRUE;
}

// Measures the vector's projection onto P counter-clockwise from the local x axis; the local
// height is ignored. Local (-1, -1) gives 225° and (1, -1) gives 315°. A tiny negative y beside a
// positive x can round to 2π itself.
BOOL CGVVektor::GetAngleInPlane(double& a, const CGVEbene& P) const {
    CGVPunkt local;
    if (!P.ToLocal(P.m_Origin + *this, local))
        return FALSE;
    if (CGVVektor(local.m_x, local.m_y, 0.0).IsZero())
        return FALSE;
    const double x = local.m_x, y = local.m_y;
    const double pi = std::numbers::pi;
    if (y < 0.0) {
        if (x < 0.0)
            a = pi + std::atan(y / x);
        else if (x > 0.0)
            a = 2.0 * pi - std::atan(std::fabs(y) / x);
        else
            a = 1.5 * pi;
    } else if (y > 0.0) {
        if (x < 0.0)
            a = pi - std::atan(y / std::fabs(x));
        else if (x > 0.0)
            a = std::atan(y / x);
        else
            a = 0.5 * pi;
    } else {
        a = x < 0.0 ? pi : 0.0;
    }
    return TRUE;
}

// The sign of s picks the side and its magnitude the length: (3, 0, 0) with s = -2 in the xy plane
// gives (0, -2, 0). The vector should lie in P, since a part along P's normal survives the turn.
// On FALSE n holds the unscaled vector.
BOOL CGVVektor::GetNormal(CGVPunkt& n, double s, const CGVEbene& P) const {
    // Turned as a direction: about P's normal through P's origin.
    CGVPunkt tip = P.m_Origin + *this;
    tip.RotateInPlane(s > 0.0 ? std::numbers::pi / 2.0 : -std::numbers::pi / 2.0, P);
    CGVVektor normal(tip - P.m_Origin);
    const BOOL scaled = normal.SetLength(std::fabs(s));
    n.Set(normal);
    return scaled;
}

BOOL CGVVektor::GetTurn(const CGVPunkt& w, int& side, const CGVEbene& P) const {
    double a1 = 0.0, a2 = 0.0;
    if (!GetAngleInPlane(a1, P) || !CGVVektor(w).GetAngleInPlane(a2, P))
        return FALSE;
    double d = a2 - a1;
    const double turn = 2.0 * std::numbers::pi;
    // Brings the difference into one turn: from 350° to 10° it is -340°, which becomes 20° and
    // side 0. Parallel and opposite directions also give side 0.
    if (d < 0.0)
        d += turn;
    else if (d >= turn)
        d -= turn;
    side = (d >= 0.0 && d <= std::numbers::pi) ? 0 : 2;
    return TRUE;
}
