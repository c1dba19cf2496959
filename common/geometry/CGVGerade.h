#pragma once
// A straight line: origin + t·direction. The part from t = 0 to 1 is its
// segment; its length is the direction's length.
#include "geometry/CGVVektor.h"

class CGVEbene;

class CGVGerade : public CGVGeoObjekt {
public:
    static constexpr int TypeCode = 5;

    CGVGerade();
    // The line from p1 to p2 (direction p2 - p1).
    CGVGerade(const CGVPunkt& p1, const CGVPunkt& p2);
    // The line from p along d; chosen whenever the second argument is a vector.
    CGVGerade(const CGVPunkt& p, const CGVVektor& d);
    CGVGerade(const CGVGerade& g);
    CGVGerade& operator=(const CGVGerade& g);
    ~CGVGerade() override;

    // Origin, then direction: 48 bytes.
    BOOL ReadFile(FILE* file) override;
    BOOL Read(std::istream& in) override;
    BOOL WriteFile(FILE* file) const override;
    BOOL Write(std::ostream& out) const override;

    void SetThrough(const CGVPunkt& p1, const CGVPunkt& p2);
    void Set(const CGVPunkt& p, const CGVPunkt& d);
    CGVPunkt GetOrigin() const;
    // origin + direction.
    CGVPunkt GetEnd() const;
    CGVPunkt PointAt(double t) const;
    BOOL IsDegenerate() const;
    double Length(double f = 1.0) const;

    // TRUE when p lies on the line; t receives its parameter. With
    // segmentOnly only t from -1e-6 to 1.000001 counts.
    BOOL ContainsPoint(const CGVPunkt& p, double& t, BOOL segmentOnly) const;
    void Reverse();
    CGVGerade& Reversed(CGVGerade& out) const;

    // Parameter on this line of the meeting with g, found from two
    // coordinates at a time: skew lines have one too.
    BOOL IntersectParam(const CGVGerade& g, double& t) const;
    // The meeting point; FALSE (x unwritten) unless it lies on g as well.
    BOOL Intersect(const CGVGerade& g, CGVPunkt& x) const;
    BOOL Intersect(const CGVGerade& g, CGVPunkt& x, double tol) const;
    BOOL IntersectsSegment(const CGVGerade& g) const;
    // Spacing of parallel lines, otherwise the signed distance of skew lines.
    BOOL Distance(const CGVGerade& g, double& d) const;
    BOOL DistanceToPoint(const CGVPunkt& p, double& d) const;
    // h runs from p to its foot on this line; FALSE when p lies on the line
    // (h is written all the same) or the line is degenerate.
    BOOL Perpendicular(const CGVPunkt& p, CGVGerade& h) const;
    BOOL ProjectPoint(const CGVPunkt& p, double& t, double* dist = nullptr) const;
    BOOL FootPoint(const CGVPunkt& p, CGVPunkt& f, double* dist = nullptr) const;
    // end 1 when p's foot lies in the second half of the segment, else 0.
    BOOL IsNearerEnd(const CGVPunkt& p, int& end) const;
    // h extends segment g at its end (atEnd) or its origin up to this line.
    BOOL Extend(const CGVGerade& g, BOOL atEnd, CGVGerade& h, BOOL withinThis) const;
    // The smallest segment on this line covering this one and g; FALSE when
    // h is null or g is not on this line.
    BOOL Merge(const CGVGerade& g, CGVGerade* h) const;
    // Parallel at dist in P, to the left of the direction for dist > 0.
    BOOL ParallelAt(double dist, const CGVEbene& P, CGVGerade& h) const;
    // Perpendicular of length len in P at the point with parameter t.
    BOOL PerpendicularAt(double t, double len, CGVGerade& h, const CGVEbene& P) const;
    // Turns the line by a about its point at t, about P's normal.
    void RotateInPlane(double t, double a, const CGVEbene& P);
    BOOL GetAngleInPlane(double& a, const CGVEbene& P) const;
    BOOL IsParallelInPlane(const CGVGerade& g, const CGVEbene& P) const;
    BOOL IsPerpendicularInPlane(const CGVGerade& g, const CGVEbene& P) const;
    BOOL GetAngle(const CGVGerade& g, double& a) const;
    // Where the line meets z = 0 (code 0), y = 0 (1) or x = 0 (2).
    BOOL PierceCoordinatePlane(CGVPunkt& x, int code) const;

    CGVVektor m_Origin;
    CGVVektor m_Direction;
};
