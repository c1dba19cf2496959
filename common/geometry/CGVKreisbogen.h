#pragma once
// A circular arc, or full circle, in a plane: the plane's origin is the
// centre, angles are measured in its frame from the first axis, and the arc
// runs counter-clockwise about the normal from its start through its sweep.
#include "geometry/CGVFlaeche.h"

class CGVKreisbogen : public CGVFlaeche {
public:
    static constexpr int TypeCode = 9;

    CGVKreisbogen();
    CGVKreisbogen(const CGVKreisbogen& a);
    CGVKreisbogen& operator=(const CGVKreisbogen& a);
    CGVKreisbogen(const CGVEbene& P, const CGVPunkt& p1, const CGVPunkt& p2, const CGVPunkt& p3);
    CGVKreisbogen(const CGVEbene& P, double r, double start, double sweep);
    CGVKreisbogen(const CGVPunkt& p1, const CGVPunkt& p2, const CGVPunkt& p3, double r, double start,
                  double sweep);
    ~CGVKreisbogen() override;

    // Plane record, radius, start, sweep: 96 bytes. The values are stored as
    // read, without normalising.
    BOOL ReadFile(FILE* file) override;
    BOOL Read(std::istream& in) override;
    BOOL WriteFile(FILE* file) const override;
    BOOL Write(std::ostream& out) const override;

    // Empty: degenerate plane or radius <= GEO_EPS.
    BOOL IsEmpty() const override;
    // param receives p's angle from the start in [0, 2π). With limitToArc
    // only points within the sweep count.
    BOOL IsOnBoundary(const CGVPunkt& p, double* param = nullptr, BOOL limitToArc = FALSE) const override;
    // Points of g on the full circle, in the order of IntersectLineCircle.
    int IntersectLine(const CGVGerade& g, std::vector<CGVPunkt>& pts) const override;
    // The whole disc counts, whatever the sweep.
    BOOL Contains(const CGVPunkt& p) const override;
    CGVPunkt GetCentre() const override;

    virtual void SetFrom(const CGVKreisbogen& a);
    virtual void Set(const CGVEbene& P, double r, double start, double sweep);
    virtual void Set(const CGVPunkt& p1, const CGVPunkt& p2, const CGVPunkt& p3, double r, double start,
                     double sweep);
    // radius |r|; start and sweep normalised to [0, 2π), a sweep of 0 being
    // the full turn 2π.
    virtual void SetArc(double r, double start, double sweep);

    using CGVEbene::Set;
    using CGVFlaeche::IntersectLine;

    // The arc through p1 and p3 whose circle passes p2, counter-clockwise
    // about the plane's normal from p1 to p3; in P when P is not degenerate,
    // otherwise in the plane of the three points.
    void SetArcThroughPoints(const CGVEbene& P, const CGVPunkt& p1, const CGVPunkt& p2, const CGVPunkt& p3);
    BOOL IsFullCircle() const;
    // The arc point at theta from the start (any theta).
    CGVPunkt PointAtAngle(double theta) const;
    CGVPunkt GetStartPoint() const;
    // Points of g's line on the full circle: 0, 1 (tangent or piercing) or 2,
    // the one with the smaller parameter along g first.
    int IntersectLineCircle(const CGVGerade& g, CGVPunkt pts[2]) const;
    // Meeting points of two coplanar circles.
    int IntersectCircles(const CGVKreisbogen& a, CGVPunkt pts[2]) const;
    // Of count meeting points, the one nearer the start (nearStart) or the
    // end of the arc; FALSE when none is.
    BOOL SelectIntersection(CGVPunkt pts[2], int count, BOOL nearStart, CGVPunkt& out) const;
    BOOL IntersectLineNear(const CGVGerade& g, BOOL nearStart, CGVPunkt& out) const;
    BOOL IntersectArcNear(const CGVKreisbogen& a, BOOL nearStart, CGVPunkt& out) const;
    BOOL IsCloserToEnd(const CGVPunkt& p) const;
    // h extends segment g at its end (atEnd) or origin up to the arc.
    BOOL Extend(const CGVGerade& g, BOOL atEnd, CGVGerade& h) const;
    // side 0 inside or on the circle, 2 outside.
    BOOL DistanceFromCircle(const CGVPunkt& p, double& dist, int* side = nullptr) const;
    BOOL ProjectToCircle(const CGVPunkt& p, double& angle, double* dist = nullptr) const;
    BOOL NearestPoint(const CGVPunkt& p, CGVPunkt& q, double* dist = nullptr) const;
    BOOL IsNearerEnd(const CGVPunkt& p, int& end) const;
    // Segment of length len centred on the arc point at theta, along the arc.
    BOOL TangentAt(double theta, double len, CGVGerade& h) const;
    // Angle subtended by a chord of length len; FALSE when the chord is longer
    // than the diameter.
    BOOL ChordAngle(double len, double& a) const;
    // Append the arc as chords or points (n chords per full turn, see
    // SegmentCount); return how many were appended.
    int GetChords(std::vector<CGVGerade>& chords, int n) const;
    int AppendPoints(std::vector<CGVPunkt>& pts, int n) const;

    double m_dRadius = 0.0;
    double m_dStart = 0.0;
    double m_dSweep = 0.0;
};
