/*
 * Keeps an arc as a plane frame centred on the circle plus radius, start angle and sweep, and
 * computes with it in that frame. Points go through ToLocal, are handled as plain x and y, and
 * return through ToGlobal. The Set methods end in SetArc, which normalises the values, whereas
 * reading from a file bypasses it. Circle-circle intersection is reduced to a line and handed to
 * IntersectLineCircle, which works on the full circle; callers that care about the sweep or about
 * one end filter the points afterwards by their angle from the start.
 */
#include "geometry/CGVKreisbogen.h"

#include "geometry/Angles.h"
#include "geometry/GeoConstants.h"
#include "geometry/GeoMath.h"

#include <cmath>
#include <numbers>

namespace {
// Angles this close below a full turn count as the start of the arc.
constexpr double kJustBelowFullTurn = 6.283184307179586;

// The shorter way round between two angles on the circle.
double ShorterWay(double a) { return std::min(a, kTwoPi - a); }
}  // namespace

// The radius starts at 0, so the arc counts as empty until it is set.
CGVKreisbogen::CGVKreisbogen() { m_nType = TypeCode; }

CGVKreisbogen::CGVKreisbogen(const CGVKreisbogen& a) : CGVFlaeche() {
    m_nType = TypeCode;
    // The qualified name fixes the call to this class's version, since an override in a derived
    // class cannot run while the base is being constructed.
    CGVKreisbogen::SetFrom(a);
}

CGVKreisbogen& CGVKreisbogen::operator=(const CGVKreisbogen& a) {
    SetFrom(a);
    return *this;
}

CGVKreisbogen::CGVKreisbogen(const CGVEbene& P, const CGVPunkt& p1, const CGVPunkt& p2, const CGVPunkt& p3) {
    m_nType = TypeCode;
    SetArcThroughPoints(P, p1, p2, p3);
}

CGVKreisbogen::CGVKreisbogen(const CGVEbene& P, double r, double start, double sweep) {
    m_nType = TypeCode;
    CGVKreisbogen::Set(P, r, start, sweep);
}

CGVKreisbogen::CGVKreisbogen(const CGVPunkt& p1, const CGVPunkt& p2, const CGVPunkt& p3, double r, double start,
                             double sweep) {
    m_nType = TypeCode;
    CGVKreisbogen::Set(p1, p2, p3, r, start, sweep);
}

CGVKreisbogen::~CGVKreisbogen() = default;

// The sequence is plane, radius, start, sweep and must match WriteFile. Reading stops at the first
// failure, leaving the earlier fields already replaced.
BOOL CGVKreisbogen::ReadFile(FILE* file) {
    return CGVEbene::ReadFile(file) && geo_io::ReadDouble(file, m_dRadius) && geo_io::ReadDouble(file, m_dStart) &&
           geo_io::ReadDouble(file, m_dSweep);
}

BOOL CGVKreisbogen::Read(std::istream& in) {
    return CGVEbene::Read(in) && geo_io::ReadDouble(in, m_dRadius) && geo_io::ReadDouble(in, m_dStart) &&
           geo_io::ReadDouble(in, m_dSweep);
}

BOOL CGVKreisbogen::WriteFile(FILE* file) const {
    return CGVEbene::WriteFile(file) && geo_io::WriteDouble(file, m_dRadius) &&
           geo_io::WriteDouble(file, m_dStart) && geo_io::WriteDouble(file, m_dSweep);
}

BOOL CGVKreisbogen::Write(std::ostream& out) const {
    return CGVEbene::Write(out) && geo_io::WriteDouble(out, m_dRadius) && geo_io::WriteDouble(out, m_dStart) &&
           geo_io::WriteDouble(out, m_dSweep);
}

// Copying goes through SetArc, so a source holding raw values from a file is normalised in the
// copy: a stored sweep of 0 becomes 2π.
void CGVKreisbogen::SetFrom(const CGVKreisbogen& a) {
    CGVEbene::Set(a.m_Origin, a.m_U, a.m_V);
    SetArc(a.m_dRadius, a.m_dStart, a.m_dSweep);
}

void CGVKreisbogen::Set(const CGVEbene& P, double r, double start, double sweep) {
    CGVEbene::Set(P);
    SetArc(r, start, sweep);
}

void CGVKreisbogen::Set(const CGVPunkt& p1, const CGVPunkt& p2, const CGVPunkt& p3, double r, double start,
                        double sweep) {
    SetThroughPoints(p1, p2, p3);
    SetArc(r, start, sweep);
}

void CGVKreisbogen::SetArc(double r, double start, double sweep) {
    m_dRadius = std::fabs(r);
    m_dStart = NormaliseAngle(start);
    // A negative sweep becomes the counter-clockwise rest of the turn: -π/2 is stored as 3π/2. A
    // sweep of 2π normalises to 0, and the next test turns it back into the full circle.
    m_dSweep = NormaliseAngle(sweep);
    if (std::fabs(m_dSweep) <= GEO_EPS)
        m_dSweep = kTwoPi;
}

// Builds the frame first, then the centre, then the angles. The early returns all come before
// SetArc, so after a failure radius, start and sweep keep their former values although the frame
// may already be new.
void CGVKreisbogen::SetArcThroughPoints(const CGVEbene& P, const CGVPunkt& p1, const CGVPunkt& p2,
                                        const CGVPunkt& p3) {
    CGVPunkt q1 = p1, q3 = p3;
    if (P.IsDegenerate()) {
        SetThroughPoints(p1, p2, p3);
    } else {
        CGVEbene::Set(P);
        ToLocal(q1);
        ToLocal(q3);
        // Dropping the local z moves the arc's end points perpendicularly into P, so start, radius
        // and sweep are measured within the plane.
        q1.m_z = 0.0;
        q3.m_z = 0.0;
        ToGlobal(q1);
        ToGlobal(q3);
    }
    if (IsDegenerate())
        return;
    // The centre is where the perpendicular bisectors of two chords meet.
    CGVGerade b12, b13;
    CGVPunkt c;
    // Parameter 0.5 is the middle of the chord. The bisector length of 1 is arbitrary, because
    // Intersect treats both as unlimited lines; collinear points give parallel bisectors and no
    // centre.
    if (!CGVGerade(p1, p2).PerpendicularAt(0.5, 1.0, b12, *this) ||
        !CGVGerade(p1, p3).PerpendicularAt(0.5, 1.0, b13, *this) || !b12.Intersect(b13, c))
        return;
    double a1 = 0.0, a3 = 0.0;
    if (!CGVVektor(q1 - c).GetAngleInPlane(a1, *this) || !CGVVektor(q3 - c).GetAngleInPlane(a3, *this))
        return;
    // Re-centre the frame at c with unit axes; its orientation stays.
    const CGVPunkt e1(m_ToGlobal.m_d[0], m_ToGlobal.m_d[4], m_ToGlobal.m_d[8]);
    const CGVPunkt e2(m_ToGlobal.m_d[1], m_ToGlobal.m_d[5], m_ToGlobal.m_d[9]);
    CGVEbene::Set(c, e1, e2);
    // The difference may be negative and is normalised by SetArc: a1 = 3π/2 and a3 = π/2 give -π,
    // stored as a sweep of π. p2 shapes the circle but has no say in which of the two arcs is
    // taken.
    SetArc(q1.Distance(c), a1, a3 - a1);
}

BOOL CGVKreisbogen::IsEmpty() const { return IsDegenerate() || m_dRadius <= GEO_EPS; }

// SetArc never stores a sweep near 0, but a file can supply one, so that case is treated as a full
// turn too.
BOOL CGVKreisbogen::IsFullCircle() const { return m_dSweep <= GEO_EPS || m_dSweep + GEO_EPS >= kTwoPi; }

CGVPunkt CGVKreisbogen::GetCentre() const { return CGVPunkt(m_Origin); }

CGVPunkt CGVKreisbogen::PointAtAngle(double theta) const {
    const double phi = m_dStart + theta;
    CGVPunkt p(m_dRadius * std::cos(phi), m_dRadius * std::sin(phi), 0.0);
    ToGlobal(p);
    return p;
}

CGVPunkt CGVKreisbogen::GetStartPoint() const { return PointAtAngle(0.0); }

BOOL CGVKreisbogen::IsOnBoundary(const CGVPunkt& p, double* param, BOOL limitToArc) const {
    double u = 0.0, v = 0.0;
    // u and v are not used; the call serves as the test that p lies in the plane.
    if (IsEmpty() || !GetPlaneCoordinates(p, u, v))
        return FALSE;
    CGVPunkt local;
    if (!ToLocal(p, local))
        return FALSE;
    if (std::fabs(local.Length() - m_dRadius) > GEO_EPS)
        return FALSE;
    double a = 0.0;
    if (!CGVVektor(local).GetAngleInPlane(a, g_GeoPlaneXY))
        return FALSE;
    // param is written before the sweep is checked, so it is valid for a point on the circle but
    // outside the arc. For a point off the circle it is left untouched, which is why callers
    // initialise it.
    const double angle = NormaliseAngle(a - m_dStart);
    if (param)
        *param = angle;
    if (!limitToArc)
        return TRUE;
    // Rounding can put the start point a hair before the start, where its angle normalises to
    // nearly 2π instead of 0. An angle of 6.283185 is above the limit and still counts as the
    // start.
    return IsFullCircle() || angle <= m_dSweep + GEO_EPS || angle >= kJustBelowFullTurn;
}

BOOL CGVKreisbogen::Contains(const CGVPunkt& p) const {
    double u = 0.0, v = 0.0;
    if (IsEmpty() || !GetPlaneCoordinates(p, u, v))
        return FALSE;
    CGVPunkt local;
    ToLocal(p, local);
    // The rim belongs to the disc, with GEO_EPS of slack outside it.
    return m_dRadius - local.Length() >= -GEO_EPS;
}

int CGVKreisbogen::IntersectLineCircle(const CGVGerade& g, CGVPunkt pts[2]) const {
    if (IsEmpty() || g.IsDegenerate())
        return 0;
    CGVPunkt x;
    // A line crossing the plane can meet the circle only at its piercing point. Lines parallel to
    // the plane continue below, where the local z of both ends decides whether they lie in it.
    if (CGVEbene::IntersectLine(g, x)) {
        if (!IsOnBoundary(x, nullptr, FALSE))
            return 0;
        pts[0] = x;
        return 1;
    }
    CGVPunkt a, b;
    ToLocal(g.GetOrigin(), a);
    ToLocal(g.GetEnd(), b);
    if (std::fabs(a.m_z) > GEO_EPS || std::fabs(b.m_z) > GEO_EPS)
        return 0;
    // |a + t·d|² = r² in the plane's local coordinates.
    const CGVPunkt d = b - a;
    const double A = d.m_x * d.m_x + d.m_y * d.m_y;
    const double B = 2.0 * (d.m_x * a.m_x + d.m_y * a.m_y);
    const double C = a.m_x * a.m_x + a.m_y * a.m_y - m_dRadius * m_dRadius;
    if (std::fabs(A) <= GEO_EPS)
        return 0;
    // With h = B / 2A the roots are t = -h ± √D. For radius 5, a = (-10,3) and d = (1,0): A = 1, B
    // = -20 and C = 84, so h = -10, D = 16 and t is 6 or 14, giving (-4,3) and (4,3).
    const double h = B / (2.0 * A);
    const double D = h * h - C / A;
    if (D < 0.0)
        return 0;
    // A D this close to 0 is reported as a single touching point, and pts[1] is then left
    // unwritten.
    const int count = D <= GEO_EPS ? 1 : 2;
    // The cast to CGVVektor matters: as a plain CGVPunkt, d would select the constructor that
    // takes a second point.
    const CGVGerade local(a, CGVVektor(d));
    pts[0] = local.PointAt(-h - std::sqrt(D));
    ToGlobal(pts[0]);
    if (count == 2) {
        pts[1] = local.PointAt(-h + std::sqrt(D));
        ToGlobal(pts[1]);
    }
    return count;
}

int CGVKreisbogen::IntersectLine(const CGVGerade& g, std::vector<CGVPunkt>& pts) const {
    CGVPunkt found[2];
    const int n = IntersectLineCircle(g, found);
    // Replaces the previous contents of pts, unlike GetChords and AppendPoints, which add to
    // theirs.
    pts.assign(found, found + n);
    return n;
}

int CGVKreisbogen::IntersectCircles(const CGVKreisbogen& a, CGVPunkt pts[2]) const {
    if (IsEmpty() || a.IsEmpty())
        return 0;
    double u = 0.0, v = 0.0;
    // Three points of the other frame, its origin and the tips of both axes, must lie in this
    // plane for the circles to be coplanar.
    if (!GetPlaneCoordinates(a.m_Origin, u, v) || !GetPlaneCoordinates(a.m_Origin + a.m_U, u, v) ||
        !GetPlaneCoordinates(a.m_Origin + a.m_V, u, v))
        return 0;
    CGVPunkt c1, c2;
    ToLocal(m_Origin, c1);
    ToLocal(a.m_Origin, c2);
    // Concentric circles have no radical line, so even identical circles report no meeting points.
    if (c1 == c2)
        return 0;
    // The radical line A·x + B·y = C carries both meeting points.
    const double r1 = m_dRadius, r2 = a.m_dRadius;
    const double A = 2.0 * (c2.m_x - c1.m_x);
    const double B = 2.0 * (c2.m_y - c1.m_y);
    const double C = r1 * r1 - c1.m_x * c1.m_x - c1.m_y * c1.m_y - (r2 * r2 - c2.m_x * c2.m_x - c2.m_y * c2.m_y);
    CGVPunkt p, q;
    // Two points on the line are found by choosing x, or y when B vanishes; A cannot vanish as
    // well, because the centres differ. For radius 5 at (0,0) and at (6,0): A = 12, B = 0 and C =
    // 36, so the line is x = 3 and meets the circle at (3,-4) and (3,4). Circles too far apart
    // give a line that misses this one.
    if (std::fabs(B) > GEO_EPS) {
        p.Set(0.0, C / B, 0.0);
        q.Set(1.0, C / B - A / B, 0.0);
    } else {
        p.Set(C / A, 0.0, 0.0);
        q.Set(C / A - B / A, 1.0, 0.0);
    }
    ToGlobal(p);
    ToGlobal(q);
    return IntersectLineCircle(CGVGerade(p, q), pts);
}

// Compares how far each point is from the arc's start and from its end, going the shorter way
// round. pts must have room for two entries even when count is 1, because the single point is
// copied into pts[1].
BOOL CGVKreisbogen::SelectIntersection(CGVPunkt pts[2], int count, BOOL nearStart, CGVPunkt& out) const {
    double a0 = 0.0, a1 = 0.0;
    IsOnBoundary(pts[0], &a0, FALSE);
    if (count < 2) {
        a1 = a0;
        pts[1] = pts[0];
    } else {
        IsOnBoundary(pts[1], &a1, FALSE);
    }
    const double s0 = ShorterWay(a0), s1 = ShorterWay(a1);
    // With a sweep of π/2, a point at 0.2 is 0.2 from the start and 1.37 from the end, while one
    // at 3.0 is 3.0 and 1.43 away. The first is therefore taken for nearStart and the second for
    // the end.
    const double e0 = ShorterWay(std::fabs(a0 - m_dSweep)), e1 = ShorterWay(std::fabs(a1 - m_dSweep));
    if (!nearStart) {
        const bool near0 = e0 < s0, near1 = e1 < s1;
        if (!near0 && !near1)
            return FALSE;
        // If just one point qualifies it wins outright; if both do, the closer one is taken and a
        // tie goes to pts[1].
        if (near0 != near1)
            out = near0 ? pts[0] : pts[1];
        else
            out = e1 <= e0 ? pts[1] : pts[0];
    } else {
        const bool near0 = s0 < e0, near1 = s1 < e1;
        if (!near0 && !near1)
            return FALSE;
        if (near0 != near1)
            out = near0 ? pts[0] : pts[1];
        else
            out = s1 <= s0 ? pts[1] : pts[0];
    }
    return TRUE;
}

BOOL CGVKreisbogen::IntersectLineNear(const CGVGerade& g, BOOL nearStart, CGVPunkt& out) const {
    CGVPunkt pts[2];
    const int n = IntersectLineCircle(g, pts);
    return n > 0 && SelectIntersection(pts, n, nearStart, out);
}

BOOL CGVKreisbogen::IntersectArcNear(const CGVKreisbogen& a, BOOL nearStart, CGVPunkt& out) const {
    CGVPunkt pts[2];
    const int n = IntersectCircles(a, pts);
    return n > 0 && SelectIntersection(pts, n, nearStart, out);
}

BOOL CGVKreisbogen::IsCloserToEnd(const CGVPunkt& p) const {
    double a = 0.0;
    // For a point off the circle a stays 0, the start itself, so the answer is FALSE for a sweep
    // within one turn.
    IsOnBoundary(p, &a, FALSE);
    return ShorterWay(a) > ShorterWay(std::fabs(a - m_dSweep));
}

BOOL CGVKreisbogen::Extend(const CGVGerade& g, BOOL atEnd, CGVGerade& h) const {
    std::vector<CGVPunkt> pts;
    const int n = IntersectLine(g, pts);
    const CGVPunkt* best = nullptr;
    double bestT = 0.0;
    for (int k = 0; k < n; ++k) {
        double t = 0.0;
        // Points already inside g or outside the arc's sweep are skipped. t is used below although
        // ContainsPoint returned FALSE; its initial 0 fits neither direction, so a point without a
        // parameter is dropped.
        if (g.ContainsPoint(pts[k], t, TRUE) || !IsOnBoundary(pts[k], nullptr, TRUE))
            continue;
        if (atEnd ? !(t > 1.0) : !(t < 0.0))
            continue;
        // Of two, the one nearer g's end (atEnd) or origin.
        if (!best || (atEnd ? t <= bestT : t >= bestT)) {
            best = &pts[k];
            bestT = t;
        }
    }
    if (!best)
        return FALSE;
    h.SetThrough(atEnd ? g.GetEnd() : g.GetOrigin(), *best);
    return TRUE;
}

BOOL CGVKreisbogen::DistanceFromCircle(const CGVPunkt& p, double& dist, int* side) const {
    if (IsEmpty())
        return FALSE;
    const CGVVektor v(p - m_Origin);
    const double a = v.IsZero() ? m_dRadius : v.Length() - m_dRadius;
    if (side)
        *side = a <= 0.0 ? 0 : 2;
    dist = std::fabs(a);
    return TRUE;
}

BOOL CGVKreisbogen::ProjectToCircle(const CGVPunkt& p, double& angle, double* dist) const {
    if (IsEmpty())
        return FALSE;
    const CGVVektor v(p - m_Origin);
    // The centre has no direction to project along, so there is no nearest point to report.
    if (v.IsZero())
        return FALSE;
    const double L = v.Length();
    // Scales the vector from the centre to the radius: with radius 5 and p at (6,8) from the
    // centre, L is 10 and the foot is (3,4), at distance 5.
    const CGVPunkt x = CGVPunkt(m_Origin) + v * (m_dRadius / L);
    if (dist)
        *dist = std::fabs(L - m_dRadius);
    // Fails when the foot is not in the plane, as for a p well off it. dist has already been
    // written by then, so rely on it only after TRUE.
    return IsOnBoundary(x, &angle, FALSE);
}

BOOL CGVKreisbogen::NearestPoint(const CGVPunkt& p, CGVPunkt& q, double* dist) const {
    double theta = 0.0;
    if (!ProjectToCircle(p, theta, dist))
        return FALSE;
    // The point is on the full circle and may lie outside the arc's sweep.
    q = PointAtAngle(theta);
    return TRUE;
}

BOOL CGVKreisbogen::IsNearerEnd(const CGVPunkt& p, int& end) const {
    double theta = 0.0;
    if (!ProjectToCircle(p, theta))
        return FALSE;
    end = theta >= m_dSweep / 2.0 ? 1 : 0;
    return TRUE;
}

BOOL CGVKreisbogen::TangentAt(double theta, double len, CGVGerade& h) const {
    if (IsEmpty() || len <= GEO_EPS)
        return FALSE;
    const double phi = theta + m_dStart;
    const CGVPunkt P(m_dRadius * std::cos(phi), m_dRadius * std::sin(phi), 0.0);
    // This is the counter-clockwise tangent direction scaled to half the length. At phi = 0 with
    // radius 5 and len 2, h runs from (5,-1) to (5,1).
    const CGVPunkt t(-len / 2.0 * std::sin(phi), len / 2.0 * std::cos(phi), 0.0);
    CGVPunkt a = P - t, b = P + t;
    ToGlobal(a);
    ToGlobal(b);
    h.SetThrough(a, b);
    return TRUE;
}

BOOL CGVKreisbogen::ChordAngle(double len, double& a) const {
    if (IsEmpty())
        return FALSE;
    // A chord longer than the diameter subtends no angle.
    const double half = len / (2.0 * m_dRadius);
    if (std::fabs(half) > 1.0)
        return FALSE;
    // Half the chord over the radius is the sine of half the angle: radius 5 and len 5 give
    // 2·asin(0.5) = π/3.
    a = 2.0 * std::asin(half);
    return TRUE;
}

int CGVKreisbogen::GetChords(std::vector<CGVGerade>& chords, int n) const {
    const int k = SegmentCount(m_dSweep, n);
    if (IsEmpty() || k == 0)
        return 0;
    const double step = m_dSweep / k;
    for (int i = 0; i < k; ++i)
        chords.emplace_back(PointAtAngle(i * step), PointAtAngle((i + 1) * step));
    return k;
}

int CGVKreisbogen::AppendPoints(std::vector<CGVPunkt>& pts, int n) const {
    const int k = SegmentCount(m_dSweep, n);
    if (IsEmpty() || k == 0)
        return 0;
    const double step = m_dSweep / k;
    // k steps need k + 1 points. On a full circle the last repeats the first, apart from rounding.
    for (int i = 0; i <= k; ++i)
        pts.push_back(PointAtAngle(i * step));
    return k + 1;
}
