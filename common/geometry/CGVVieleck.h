#pragma once
// A polygon area: a simple polygon in a plane, its corners kept in the
// plane's local coordinates, closed implicitly, checked and turned
// counter-clockwise when set. An area that fails the check is empty.
#include "geometry/CGVDPunkt.h"
#include "geometry/CGVFlaeche.h"

#include <vector>

class CGVVieleck : public CGVFlaeche {
public:
    static constexpr int TypeCode = 11;

    CGVVieleck();
    CGVVieleck(const CGVVieleck& a);
    CGVVieleck& operator=(const CGVVieleck& a);
    // Corners from points in space, taken into P's local coordinates (their
    // distance from P is dropped; values of points with values are ignored).
    CGVVieleck(const CGVEbene& P, const std::vector<CGVDPunkt>& points);
    CGVVieleck(const CGVEbene& P, const std::vector<CGVPunkt>& points);
    CGVVieleck(const CGVEbene& P, const CGVPunkt* points, int count);
    // Corners (xs[i], ys[i]) given in P's local coordinates.
    CGVVieleck(const CGVEbene& P, const double* xs, const double* ys, int count);
    ~CGVVieleck() override;

    using CGVEbene::Set;
    void Set(const CGVVieleck& a);

    int GetPointCount() const;
    // Corner i as (x, y, 0) in local coordinates; an index at or above the
    // corner count gives corner 0, an empty outline the local origin.
    CGVPunkt GetLocalVertex(int i) const;
    CGVPunkt GetVertex(int i) const;
    // Drops repeated corners, refuses overlapping or crossing edges and a
    // vanishing area, and orders the corners counter-clockwise.
    void Validate();
    // Signed area in local coordinates, positive counter-clockwise.
    double GetArea() const;

    BOOL IsEmpty() const override;
    // param receives p's parameter along the edge it lies on (0 at corner i,
    // 1 at corner i + 1); limitToArc has no effect.
    BOOL IsOnBoundary(const CGVPunkt& p, double* param = nullptr, BOOL limitToArc = FALSE) const override;
    // Crossings in edge order, a crossing at a corner counted once; an edge
    // lying on g gives none. 0 for an empty area or degenerate g (pts then
    // unchanged).
    int IntersectLine(const CGVGerade& g, std::vector<CGVPunkt>& pts) const override;
    // Points on the boundary belong to the area.
    BOOL Contains(const CGVPunkt& p) const override;
    // The centroid; the point (0, 0, 0) when the area vanishes.
    CGVPunkt GetCentre() const override;
    virtual BOOL ContainsPlanePoint(double x, double y) const;

    using CGVFlaeche::IntersectLine;

    BOOL m_bValid = FALSE;
    // x0, y0, x1, y1, ... in local coordinates.
    std::vector<double> m_Outline;

private:
    void SetCorners(const CGVEbene& P, const CGVPunkt* points, std::size_t count);
};
