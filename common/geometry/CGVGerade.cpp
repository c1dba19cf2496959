/*
 * Represents a line as origin plus t·direction and answers geometric questions in terms of that
 * parameter. PointAt turns a parameter into a point and ContainsPoint recovers the parameter from
 * a point; projection, extension and merging are built on this pair. IntersectParam solves for t
 * alone, and the Intersect overloads then check that the point really lies on the other line. The
 * in-plane constructions take the direction's angle in a given plane and place offsets through
 * temporary planes with the same axes. A degenerate line makes the queries that need a direction
 * return FALSE, so output arguments count only after a TRUE result.
 */
#include "geometry/CGVGerade.h"

#include "geometry/CGVEbene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Segment parameters are accepted slightly beyond their ends.
constexpr double kSegmentLow = -1e-6;
// The margin applies to the parameter, so it grows with the segment: at length 1000 it admits
// points up to 0.001 past an end.
constexpr double kSegmentHigh = 1.000001;
}  // namespace

CGVGerade::CGVGerade() { m_nType = TypeCode; }

CGVGerade::CGVGerade(const CGVPunkt& p1, const CGVPunkt& p2) {
    m_nType = TypeCode;
    SetThrough(p1, p2);
}

CGVGerade::CGVGerade(const CGVPunkt& p, const CGVVektor& d) {
    m_nType = TypeCode;
    Set(p, d);
}

CGVGerade::CGVGerade(const CGVGerade& g) : CGVGeoObjekt(g), m_Origin(g.m_Origin), m_Direction(g.m_Direction) {
    m_nType = TypeCode;
}

// Only the two vectors are copied. The base part, including m_nType, stays as the constructor set
// it.
CGVGerade& CGVGerade::operator=(const CGVGerade& g) {
    m_Origin = g.m_Origin;
    m_Direction = g.m_Direction;
    return *this;
}

CGVGerade::~CGVGerade() = default;

// The origin is read first and a failure there skips the direction. If the direction fails
// instead, the origin has already been read, so discard the line after FALSE.
BOOL CGVGerade::ReadFile(FILE* file) { return m_Origin.ReadFile(file) && m_Direction.ReadFile(file); }
BOOL CGVGerade::Read(std::istream& in) { return m_Origin.Read(in) && m_Direction.Read(in); }
BOOL CGVGerade::WriteFile(FILE* file) const { return m_Origin.WriteFile(file) && m_Direction.WriteFile(file); }
BOOL CGVGerade::Write(std::ostream& out) const { return m_Origin.Write(out) && m_Direction.Write(out); }

// p2 must not refer to this line's own m_Origin, which is overwritten before the difference is
// taken. GetOrigin and GetEnd return copies and may be passed freely.
void CGVGerade::SetThrough(const CGVPunkt& p1, const CGVPunkt& p2) {
    m_Origin.Set(p1);
    m_Direction.Set(p2 - p1);
}

// Here d is a direction although its type is CGVPunkt; SetThrough is the call for two points.
void CGVGerade::Set(const CGVPunkt& p, const CGVPunkt& d) {
    m_Origin.Set(p);
    m_Direction.Set(d);
}

CGVPunkt CGVGerade::GetOrigin() const { return CGVPunkt(m_Origin); }

CGVPunkt CGVGerade::GetEnd() const { return m_Origin.CGVPunkt::operator+(m_Direction); }

// The qualified operators select the CGVPunkt versions over any that CGVVektor declares, so the
// sum is formed as a point.
CGVPunkt CGVGerade::PointAt(double t) const {
    return m_Origin.CGVPunkt::operator+(m_Direction.CGVPunkt::operator*(t));
}

BOOL CGVGerade::IsDegenerate() const { return m_Direction.IsZero(); }

double CGVGerade::Length(double f) const { return m_Direction.Length(f); }

BOOL CGVGerade::ContainsPoint(const CGVPunkt& p, double& t, BOOL segmentOnly) const {
    if (IsDegenerate())
        return FALSE;
    // t is filled in before the segment test below, so a caller asking for segmentOnly can still
    // use t after FALSE when the point is on the line. Both Extend methods depend on this.
    if (!m_Direction.IsParallel(p - m_Origin, t))
        return FALSE;
    if (!segmentOnly)
        return TRUE;
    return t >= kSegmentLow && t <= kSegmentHigh;
}

// Both arguments are copies made before SetThrough writes anything, so the old origin survives as
// the new end.
void CGVGerade::Reverse() { SetThrough(GetEnd(), GetOrigin()); }

CGVGerade& CGVGerade::Reversed(CGVGerade& out) const {
    out.SetThrough(GetEnd(), GetOrigin());
    return out;
}

BOOL CGVGerade::IntersectParam(const CGVGerade& g, double& t) const {
    if (IsDegenerate() || g.IsDegenerate())
        return FALSE;
    const CGVPunkt& d = m_Direction;
    const CGVPunkt& e = g.m_Direction;
    const CGVPunkt delta = m_Origin - g.m_Origin;
    // Solve origin + t·d = g.origin + s·e in one coordinate pair after the
    // other, eliminating s through the first usable component of e.
    const double dc[3] = {d.m_x, d.m_y, d.m_z};
    const double ec[3] = {e.m_x, e.m_y, e.m_z};
    const double dl[3] = {delta.m_x, delta.m_y, delta.m_z};
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(ec[i]) <= GEO_EPS)
            continue;
        for (int j = 0; j < 3; ++j) {
            if (j == i)
                continue;
            // With delta = origin - g.origin, component i gives s = (dl[i] + t·dc[i]) / ec[i];
            // putting that into component j leaves one equation for t. For the x axis with
            // direction (1,0,0) and g from (2,-1,0) along (0,1,0), delta is (-2,1,0), i is 1 and j
            // is 0, so den = -1 and t = -2 / -1 = 2. A den near zero means the two directions look
            // parallel in this coordinate pair, so the next pair is tried.
            const double den = (dc[i] / ec[i]) * ec[j] - dc[j];
            if (std::fabs(den) > GEO_EPS) {
                t = (dl[j] - dl[i] * ec[j] / ec[i]) / den;
                return TRUE;
            }
        }
    }
    return FALSE;
}

BOOL CGVGerade::Intersect(const CGVGerade& g, CGVPunkt& x) const {
    double t = 0.0, k = 0.0;
    if (!IntersectParam(g, t))
        return FALSE;
    const CGVPunkt p = PointAt(t);
    // Two coordinates were enough to find t, so skew lines get this far as well. Checking that p -
    // g.m_Origin is parallel to g's direction rejects them.
    if (!g.m_Direction.IsParallel(p - g.m_Origin, k))
        return FALSE;
    x.Set(p);
    return TRUE;
}

BOOL CGVGerade::Intersect(const CGVGerade& g, CGVPunkt& x, double tol) const {
    double t = 0.0, k = 0.0;
    if (!IntersectParam(g, t))
        return FALSE;
    const CGVPunkt p = PointAt(t);
    if (!g.m_Direction.IsParallel(p - g.m_Origin, k, tol))
        return FALSE;
    x.Set(p);
    return TRUE;
}

BOOL CGVGerade::IntersectsSegment(const CGVGerade& g) const {
    CGVPunkt x;
    // Only g is limited to its segment; this line counts over its whole length.
    return Intersect(g, x) && x.IsOnSegment(g);
}

BOOL CGVGerade::Distance(const CGVGerade& g, double& d) const {
    if (IsDegenerate() || g.IsDegenerate())
        return FALSE;
    const CGVVektor c = m_Direction.Cross(g.m_Direction);
    if (c.Length() <= GEO_EPS) {
        CGVGerade h;
        // The return value is ignored on purpose: it is FALSE when g's origin lies on this line,
        // but h is written even then and its length of 0 is the right spacing.
        Perpendicular(g.m_Origin, h);
        d = h.Length();
        return TRUE;
    }
    // The volume spanned by both directions and the offset, divided by the area spanned by the
    // directions, is the height between the lines. It is 0 for lines that meet, and its sign
    // depends on which line is asked.
    d = Determinant(m_Direction, g.m_Direction, m_Origin - g.m_Origin) / c.Length();
    return TRUE;
}

BOOL CGVGerade::DistanceToPoint(const CGVPunkt& p, double& d) const {
    double t = 0.0;
    if (ContainsPoint(p, t, FALSE)) {
        d = 0.0;
        return TRUE;
    }
    // The helper line runs through p with this direction, so Distance takes its parallel branch. A
    // degenerate line also arrives here and gets FALSE from Distance.
    return Distance(CGVGerade(p, m_Direction), d);
}

BOOL CGVGerade::Perpendicular(const CGVPunkt& p, CGVGerade& h) const {
    if (IsDegenerate())
        return FALSE;
    // Dividing by the squared length makes t a fraction of the direction: for direction (4,0,0)
    // and p - origin = (2,3,0), t = 8 / 16 = 0.5.
    const double t = m_Direction.Dot(p - m_Origin) / m_Direction.Dot(m_Direction);
    h.SetThrough(p, PointAt(t));
    return !h.IsDegenerate();
}

BOOL CGVGerade::ProjectPoint(const CGVPunkt& p, double& t, double* dist) const {
    if (IsDegenerate())
        return FALSE;
    CGVGerade h;
    CGVPunkt foot;
    if (Perpendicular(p, h)) {
        if (dist)
            *dist = h.Length();
        foot = h.GetEnd();
    } else {
        // The line is known not to be degenerate, so Perpendicular failed because p is already on
        // it and p is its own foot.
        if (dist)
            *dist = 0.0;
        foot = p;
    }
    return ContainsPoint(foot, t, FALSE);
}

BOOL CGVGerade::FootPoint(const CGVPunkt& p, CGVPunkt& f, double* dist) const {
    double t = 0.0;
    if (!ProjectPoint(p, t, dist))
        return FALSE;
    f = PointAt(t);
    return TRUE;
}

BOOL CGVGerade::IsNearerEnd(const CGVPunkt& p, int& end) const {
    double t = 0.0;
    if (!ProjectPoint(p, t))
        return FALSE;
    // Feet outside the segment count too: t = -3 gives 0 and t = 4 gives 1. The exact middle goes
    // to the end.
    end = t >= 0.5 ? 1 : 0;
    return TRUE;
}

BOOL CGVGerade::Extend(const CGVGerade& g, BOOL atEnd, CGVGerade& h, BOOL withinThis) const {
    CGVPunkt x;
    if (!Intersect(g, x))
        return FALSE;
    double t = 0.0;
    if (withinThis && !ContainsPoint(x, t, TRUE))
        return FALSE;
    t = 0.0;
    // A meeting point already within g needs no extension. Otherwise t tells on which side of g it
    // lies: for g from (0,0,0) to (2,0,0) and x at (5,0,0), t is 2.5, which suits atEnd and is
    // refused for the origin side.
    if (g.ContainsPoint(x, t, TRUE))
        return FALSE;
    if (atEnd ? t < 0.0 : t > 1.0)
        return FALSE;
    h.SetThrough(atEnd ? g.GetEnd() : g.GetOrigin(), x);
    return TRUE;
}

BOOL CGVGerade::Merge(const CGVGerade& g, CGVGerade* h) const {
    if (!h || IsDegenerate() || g.IsDegenerate())
        return FALSE;
    double t0 = 0.0, t1 = 0.0;
    if (!ContainsPoint(g.GetOrigin(), t0, FALSE) || !ContainsPoint(g.GetEnd(), t1, FALSE))
        return FALSE;
    // The smaller and larger parameters are used, so g may run either way. With t0 = 1.5 and t1 =
    // 0.5 the result spans t = 0 to 1.5 and keeps this line's direction. Both points are computed
    // before h is written, so h may be this line.
    const CGVPunkt start = (t0 < 0.0 || t1 < 0.0) ? PointAt(std::min(t0, t1)) : PointAt(0.0);
    const CGVPunkt end = (t0 > 1.0 || t1 > 1.0) ? PointAt(std::max(t0, t1)) : PointAt(1.0);
    h->SetThrough(start, end);
    return TRUE;
}

BOOL CGVGerade::ParallelAt(double dist, const CGVEbene& P, CGVGerade& h) const {
    double a = 0.0;
    if (!m_Direction.GetAngleInPlane(a, P))
        return FALSE;
    // A quarter turn added to the line's angle points to its left: a line along P's first axis has
    // a = 0 and gets the offset (0, dist).
    const double phi = a + std::numbers::pi / 2.0;
    const CGVPunkt offset(dist * std::cos(phi), dist * std::sin(phi), 0.0);
    CGVEbene Q(m_Origin, P.m_U, P.m_V);
    CGVPunkt p1, p2;
    Q.ToGlobal(offset, p1);
    // The same local offset is applied again from a frame moved to the end point, so both ends
    // shift equally.
    Q.Set(GetEnd(), P.m_U, P.m_V);
    Q.ToGlobal(offset, p2);
    h.SetThrough(p1, p2);
    return !h.IsDegenerate();
}

BOOL CGVGerade::PerpendicularAt(double t, double len, CGVGerade& h, const CGVEbene& P) const {
    double a = 0.0;
    if (!m_Direction.GetAngleInPlane(a, P))
        return FALSE;
    const double phi = a + std::numbers::pi / 2.0;
    const CGVPunkt c = PointAt(t);
    const CGVEbene Q(c, P.m_U, P.m_V);
    CGVPunkt q;
    Q.ToGlobal(CGVPunkt(len * std::cos(phi), len * std::sin(phi), 0.0), q);
    h.SetThrough(c, q);
    return !h.IsDegenerate();
}

void CGVGerade::RotateInPlane(double t, double a, const CGVEbene& P) {
    const CGVPunkt c = PointAt(t);
    CGVPunkt p1 = GetOrigin();
    CGVPunkt p2 = GetEnd();
    // Both ends turn about the same c, so the point at t stays where it was.
    p1.RotateAbout(c, a, P);
    p2.RotateAbout(c, a, P);
    SetThrough(p1, p2);
}

BOOL CGVGerade::GetAngleInPlane(double& a, const CGVEbene& P) const { return m_Direction.GetAngleInPlane(a, P); }

BOOL CGVGerade::IsParallelInPlane(const CGVGerade& g, const CGVEbene& P) const {
    double a1 = 0.0, a2 = 0.0;
    if (!GetAngleInPlane(a1, P) || !g.GetAngleInPlane(a2, P))
        return FALSE;
    // The absolute value accepts opposite directions as well. Since the cosine is flat near 1,
    // this tolerance admits an angle difference of about the square root of 2·GEO_EPS radians.
    return std::fabs(std::fabs(std::cos(a1 - a2)) - 1.0) <= GEO_EPS;
}

BOOL CGVGerade::IsPerpendicularInPlane(const CGVGerade& g, const CGVEbene& P) const {
    double a1 = 0.0, a2 = 0.0;
    if (!GetAngleInPlane(a1, P) || !g.GetAngleInPlane(a2, P))
        return FALSE;
    return std::fabs(std::fabs(std::sin(a1 - a2)) - 1.0) <= GEO_EPS;
}

BOOL CGVGerade::GetAngle(const CGVGerade& g, double& a) const { return m_Direction.GetAngle(g.m_Direction, a); }

BOOL CGVGerade::PierceCoordinatePlane(CGVPunkt& x, int code) const {
    double o = 0.0, c = 0.0;
    switch (code) {
    case 0:
        o = m_Origin.m_z;
        c = m_Direction.m_z;
        break;
    case 1:
        o = m_Origin.m_y;
        c = m_Direction.m_y;
        break;
    case 2:
        o = m_Origin.m_x;
        c = m_Direction.m_x;
        break;
    default:
        return FALSE;
    }
    if (std::fabs(c) <= GEO_EPS)
        return FALSE;
    // Solves o + t·c = 0: with o = 6 and c = -2 the plane is met at t = 3. A line running parallel
    // to the plane was refused above, even if it lies in it.
    x = PointAt(-o / c);
    return TRUE;
}
