#pragma once
// A direction in space with its length: products, parallel tests, angles,
// and the angle, normal and turn of a direction measured in a plane.
#include "geometry/CGVPunkt.h"

class CGVVektor : public CGVPunkt {
public:
    static constexpr int TypeCode = 4;

    CGVVektor();
    CGVVektor(double x, double y, double z);
    // Explicit, so that a plain point never turns into a direction when a
    // line or plane is built from points.
    explicit CGVVektor(const CGVPunkt& p);
    CGVVektor(const CGVVektor& v);
    CGVVektor& operator=(const CGVVektor& v);
    ~CGVVektor() override;

    using CGVPunkt::Set;
    CGVVektor& Set(const CGVPunkt& p);

    double Dot(const CGVPunkt& w) const;
    CGVVektor Cross(const CGVPunkt& w) const;
    CGVVektor operator+(const CGVPunkt& w) const;
    CGVVektor operator-(const CGVPunkt& w) const;
    CGVVektor operator*(double f) const;

    // |f| times the vector's length.
    double Length(double f = 1.0) const;
    // Length at most GEO_EPS.
    BOOL IsZero() const;
    // FALSE (vector unchanged) for a zero vector or l <= GEO_EPS.
    BOOL SetLength(double l);
    // At least two components of magnitude <= GEO_EPS.
    BOOL IsAxisParallel() const;
    // k is the factor with k·this = w, taken from the first component above
    // GEO_EPS; TRUE when k·this equals w within GEO_EPS per component. A zero
    // vector gives FALSE and leaves k unwritten.
    BOOL IsParallel(const CGVPunkt& w, double& k) const;
    // The same with each component of k·this - w below tol.
    BOOL IsParallel(const CGVPunkt& w, double& k, double tol) const;
    // Angle between the two vectors in [0, π]; FALSE when either is zero.
    BOOL GetAngle(const CGVPunkt& w, double& a) const;

    // Angle in [0, 2π) of the vector in P, counter-clockwise from P's first
    // axis; FALSE in a degenerate plane or along P's normal.
    BOOL GetAngleInPlane(double& a, const CGVEbene& P) const;
    // n = this turned by +π/2 (s > 0) or -π/2 in P, scaled to |s|.
    BOOL GetNormal(CGVPunkt& n, double s, const CGVEbene& P) const;
    // side 0 when w lies left of this vector in P (or parallel), 2 right.
    BOOL GetTurn(const CGVPunkt& w, int& side, const CGVEbene& P) const;
};
