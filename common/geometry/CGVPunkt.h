#pragma once
// A point in space (x, y, z in the caller's length unit): the value the other
// geometry classes are built from, with the operations measured relative to
// lines, planes and polygon areas.
#include "geometry/CGVGeoObjekt.h"

class CGVGerade;
class CGVEbene;
class CGVVieleck;

class CGVPunkt : public CGVGeoObjekt {
public:
    static constexpr int TypeCode = 1;

    CGVPunkt();
    CGVPunkt(double x, double y, double z);
    explicit CGVPunkt(const double xyz[3]);
    CGVPunkt(const CGVPunkt& p);
    CGVPunkt& operator=(const CGVPunkt& p);
    ~CGVPunkt() override;

    BOOL ReadFile(FILE* file) override;
    BOOL Read(std::istream& in) override;
    BOOL WriteFile(FILE* file) const override;
    BOOL Write(std::ostream& out) const override;

    CGVPunkt& Set(const CGVPunkt& p);
    CGVPunkt& Set(double x, double y, double z);
    CGVPunkt& Set(const double xyz[3]);
    void GetXYZ(double xyz[3]) const;

    // Equal when every coordinate differs by at most GEO_EPS.
    BOOL operator==(const CGVPunkt& p) const;
    BOOL operator!=(const CGVPunkt& p) const;

    CGVPunkt operator+(const CGVPunkt& p) const;
    CGVPunkt operator-(const CGVPunkt& p) const;
    CGVPunkt operator*(double f) const;
    // Componentwise product (x·s.x, y·s.y, z·s.z).
    CGVPunkt Scale(const CGVPunkt& s) const;
    CGVPunkt& operator+=(const CGVPunkt& p);
    CGVPunkt& operator-=(const CGVPunkt& p);
    CGVPunkt& operator*=(double f);

    double Distance(const CGVPunkt& q) const;
    // Distance from the global origin.
    double Length() const;
    // Maps the point in place onto the sketch plane z = 0 of the fixed
    // oblique view: x axis 7° below the horizontal, y axis 42° above it at
    // 0.7 of its length, z axis vertical.
    CGVPunkt& ProjectOblique();

    // TRUE when the point lies on the segment p1-p2 (end points included).
    BOOL IsOnSegment(const CGVPunkt& p1, const CGVPunkt& p2) const;
    BOOL IsOnSegment(const CGVGerade& g) const;
    // Turns the point by a (radians) about the normal of P through P's
    // origin, counter-clockwise seen from the normal's side. Nothing happens
    // in a degenerate plane or for a point on that axis.
    void RotateInPlane(double a, const CGVEbene& P);
    // Turns the point by a about the axis through c along P's normal.
    void RotateAbout(const CGVPunkt& c, double a, const CGVEbene& P);
    // The polygon area's Contains of this point.
    BOOL IsInside(const CGVVieleck& area) const;

    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
};

// Determinant of the 3×3 matrix with rows p, q, r: p · (q × r).
double Determinant(const CGVPunkt& p, const CGVPunkt& q, const CGVPunkt& r);
// Sorts n points in place by x (axis 0), y (axis 1) or z (any other axis);
// not stable.
void SortPoints(CGVPunkt* points, int n, int axis);
// Swaps coordinates so that lo holds the componentwise minimum, hi the maximum.
void OrderCorners(CGVPunkt& lo, CGVPunkt& hi);
