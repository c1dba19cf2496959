#pragma once
// A straight line in the plane, given by two points and carrying the
// inclination, slope and y intercept that drawing and dimensioning code need
// again and again. Everything works on the explicit form y = slope * x +
// intercept; vertical lines get a very steep finite slope, not special cases.
#include "helpers/XYRecords.h"

class XYLine {
public:
    // Through (0, 0) and (1, 1).
    XYLine();
    XYLine(double x1, double y1, double x2, double y2);
    XYLine(double x1, double y1, XY p2);

    XYLine& Set(double x1, double y1, double x2, double y2);
    void Set(XY p1, XY p2);
    void SetP1(double x, double y);
    // Only the first point is taken; the second point has no effect.
    void SetP1(double x, double y, XY unused);
    void SetP2(double x, double y);

    XY GetP1() const { return m_p1; }
    XY GetP2() const { return m_p2; }
    double GetAngle() const { return m_angle; }
    double GetSlope() const { return m_slope; }
    double GetIntercept() const { return m_intercept; }

    double YAt(double x) const;
    // Divides by the slope: a horizontal line gives an infinite or undefined x.
    double XAt(double y) const;
    XY PointAtX(double x) const;
    XY PointAtY(double y) const;
    // Intercept of the parallel line through (x, y).
    double InterceptThrough(double x, double y) const;
    // x at which height y is reached with slope s from this line's intercept.
    double XAtSlope(double s, double y) const;
    // Parallel lines give infinite or undefined coordinates, no error.
    XY Intersect(const XYLine& other) const;
    XY IntersectThrough(XY q1, XY q2) const;
    // The line through (x, y) at right angles to this one.
    XYLine Perpendicular(double x, double y) const;
    // The parallel line at distance d; positive d moves toward larger y.
    XYLine Offset(double d) const;
    XYLine Translated(double dx, double dy) const;

private:
    void Derive();

    double m_angle = 0.0;
    double m_slope = 0.0;
    double m_intercept = 0.0;
    XY m_p1;
    XY m_p2;
};
