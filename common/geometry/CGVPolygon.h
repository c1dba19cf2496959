#pragma once
// A polyline in a plane with straight and circular segments. Vertices are in
// the plane's local coordinates; the value of vertex i is the bulge of
// segment i (to vertex i + 1): 0 straight, otherwise tan(θ/4) of the arc's
// angle θ, positive for counter-clockwise travel about the plane's normal.
// A closed outline repeats its first vertex at the end.
#include "geometry/CGVDPunkt.h"
#include "geometry/CGVEbene.h"

#include <vector>

class CGVKreisbogen;

class CGVPolygon : public CGVEbene {
public:
    static constexpr int TypeCode = 7;

    CGVPolygon();
    explicit CGVPolygon(const CGVEbene& P);
    CGVPolygon(const CGVPunkt& p1, const CGVPunkt& p2, const CGVPunkt& p3);
    CGVPolygon(const CGVPunkt& origin, const CGVVektor& u, const CGVVektor& v);
    CGVPolygon(int code, const CGVPunkt& origin);
    CGVPolygon(const CGVPolygon& p);
    CGVPolygon& operator=(const CGVPolygon& p);
    ~CGVPolygon() override;

    // Plane record, vertex count (32-bit), each vertex as a point with value:
    // 76 + 32 per vertex bytes. A negative count or a short record is
    // refused (FALSE) and leaves the vertices as they were.
    BOOL ReadFile(FILE* file) override;
    BOOL Read(std::istream& in) override;
    BOOL WriteFile(FILE* file) const override;
    BOOL Write(std::ostream& out) const override;

    using CGVEbene::Set;
    void Set(const CGVPolygon& p);

    int GetVertexCount() const;
    int GetSegmentCount() const;
    // The arc of curved segment i in global coordinates; FALSE for a straight
    // segment or an index that is no segment.
    BOOL GetArc(int i, CGVKreisbogen& a) const;
    // Sets segment i's bulge for a minor arc of radius |r|: clockwise for
    // r > 0, counter-clockwise for r < 0.
    BOOL SetArcByRadius(int i, double r);
    // 9 (arc), 5 (line), or 0 for no segment or a degenerate chord.
    int GetSegmentType(int i) const;
    double GetSegmentLength(int i) const;
    // Point at fraction f (0 at vertex i, 1 at vertex i + 1), global.
    BOOL GetPointOnSegment(int i, double f, CGVPunkt& p) const;
    // Appends the polyline in global coordinates, each arc as n chords per
    // full turn; returns how many points were appended.
    int GetPointList(std::vector<CGVPunkt>& pts, int n) const;
    // Nearest straight segment whose foot of p lies on it.
    BOOL GetNearestSegment(const CGVPunkt& p, CGVGerade& s) const;
    // Shortest extension of segment g at its end (atEnd) or origin up to the
    // polyline.
    BOOL Extend(const CGVGerade& g, BOOL atEnd, CGVGerade& h) const;

    std::vector<CGVDPunkt> m_Vertices;

private:
    bool IsSegmentIndex(int i) const;
    CGVGerade LocalChord(int i) const;
};
