#pragma once
// A plane as a coordinate frame: origin and two axis vectors U and V, with
// the matrices between its local coordinates (x along U, y in the plane on
// V's side, z along the normal U × V) and global ones. Areas, polygons and
// arcs are planes with more.
#include "geometry/CGVGerade.h"
#include "geometry/CGVMatrix.h"

#include <vector>

class CGVEbene : public CGVGeoObjekt {
public:
    static constexpr int TypeCode = 6;

    // Origin, U and V zero: a degenerate plane.
    CGVEbene();
    CGVEbene(const CGVEbene& P);
    CGVEbene& operator=(const CGVEbene& P);
    // Through three points: origin p1, U = p2 - p1, V = p3 - p1.
    CGVEbene(const CGVPunkt& p1, const CGVPunkt& p2, const CGVPunkt& p3);
    // Origin and the two axis vectors as given; chosen whenever the second
    // and third arguments are vectors.
    CGVEbene(const CGVPunkt& origin, const CGVVektor& u, const CGVVektor& v);
    // Coordinate plane: code 0 XY (normal +z), 1 ZX (+y), any other YZ (+x).
    CGVEbene(int code, const CGVPunkt& origin);
    ~CGVEbene() override;

    // Origin, U, V: 72 bytes. Reading recomputes the matrices.
    BOOL ReadFile(FILE* file) override;
    BOOL Read(std::istream& in) override;
    BOOL WriteFile(FILE* file) const override;
    BOOL Write(std::ostream& out) const override;

    void Set(const CGVEbene& P);
    // FALSE when the points give no frame (they lie on one line).
    BOOL SetThroughPoints(const CGVPunkt& p1, const CGVPunkt& p2, const CGVPunkt& p3);
    void Set(const CGVPunkt& origin, const CGVPunkt& u, const CGVPunkt& v);
    void SetCoordinatePlane(int code, const CGVPunkt& origin);

    // U or V zero, or U parallel to V.
    BOOL IsDegenerate() const;
    BOOL ToLocal(const CGVPunkt& p, CGVPunkt& l) const;
    BOOL ToLocal(CGVPunkt& p) const;
    BOOL ToGlobal(const CGVPunkt& l, CGVPunkt& p) const;
    BOOL ToGlobal(CGVPunkt& l) const;
    // origin + u·U + v·V with U and V as stored.
    CGVPunkt PlanePoint(double u, double v) const;
    // p = origin + u·U + v·V; FALSE for a degenerate plane or a point off the
    // plane (u and v unwritten), so it doubles as the in-plane test.
    BOOL GetPlaneCoordinates(const CGVPunkt& p, double& u, double& v) const;
    // Signed distance of p from the plane along its normal.
    BOOL GetDistance(const CGVPunkt& p, double& d) const;
    // Where g pierces the plane; FALSE when g is parallel to it.
    BOOL IntersectLine(const CGVGerade& g, CGVPunkt& x) const;

    // Relations to lines and other planes; "the parallelogram" is the set
    // origin + u·U + v·V with u and v from 0 to 1.
    BOOL GetDistanceToLine(const CGVGerade& g, double& d) const;
    // h is g projected into the plane; FALSE when g is along the normal.
    BOOL ProjectLine(const CGVGerade& g, CGVGerade& h) const;
    // Projects every line into the plane, then merges overlapping or
    // touching collinear segments in place.
    BOOL ProjectAndMergeLines(std::vector<CGVGerade>& lines) const;
    BOOL PerpendicularFrom(const CGVPunkt& p, CGVGerade& h) const;
    BOOL NormalAt(double u, double v, CGVGerade& h) const;
    // The parallelogram's four edges: O→O+U, O→O+V, O+U→O+U+V, O+V→O+U+V.
    BOOL GetOutline(std::vector<CGVGerade>& edges) const;
    BOOL CutWithPlane(const CGVEbene& P, CGVGerade& h) const;
    // The meeting direction of the two planes, through this plane's origin.
    BOOL IntersectPlane(const CGVEbene& P, CGVGerade& h) const;
    BOOL GetAngle(const CGVEbene& P, double& a) const;
    // Angle between g and the plane, 0 to π/2.
    BOOL GetAngle(const CGVGerade& g, double& a) const;
    // TRUE when the segment p1-p2 neither crosses nor touches the plane.
    BOOL MissesSegment(const CGVPunkt& p1, const CGVPunkt& p2) const;
    // Move the plane as a whole (about and along the global axes).
    void Rotate(double ax, double ay, double az);
    void Scale(double sx, double sy, double sz);
    void Translate(double tx, double ty, double tz);
    void Translate(const CGVPunkt& t);
    BOOL Transform(const CGVMatrix& M);

    CGVVektor m_Origin;
    CGVVektor m_U;
    CGVVektor m_V;
    CGVMatrix m_ToGlobal;
    CGVMatrix m_ToLocal;

protected:
    // Recomputes both matrices from origin, U and V; FALSE when they give no
    // frame (both matrices are then the identity).
    BOOL ComputeFrame();
};
