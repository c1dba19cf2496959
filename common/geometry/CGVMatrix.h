#pragma once
// A 4×4 matrix of doubles for moving points: rotations, scaling, translation
// and their products. Element (row r, column c) is m_d[4r + c]; a point is
// the column (x, y, z, 1) and the fourth row takes no part.
#include "geometry/CGVPunkt.h"

class CGVMatrix {
public:
    CGVMatrix();
    CGVMatrix(const CGVMatrix& m);
    CGVMatrix& operator=(const CGVMatrix& m);
    virtual ~CGVMatrix();

    // The 16 elements row by row, 128 bytes.
    virtual BOOL ReadFile(FILE* file);
    virtual BOOL Read(std::istream& in);
    virtual BOOL WriteFile(FILE* file) const;
    virtual BOOL Write(std::ostream& out) const;

    void CopyFrom(const CGVMatrix& m);
    void SetIdentity();
    // The product this·b.
    CGVMatrix operator*(const CGVMatrix& b) const;
    // Gauss-Jordan with full pivoting. FALSE for a singular matrix; out then
    // holds the partial result. This matrix is not changed.
    BOOL Invert(CGVMatrix& out) const;

    // Each setter starts from the identity; angles in radians.
    void SetRotationX(double a);
    void SetRotationY(double a);
    void SetRotationZ(double a);
    // A factor of magnitude <= GEO_EPS leaves 1.
    void SetScaling(double sx, double sy, double sz);
    void SetTranslation(double tx, double ty, double tz);
    void SetTranslation(const CGVPunkt& t);

    // this = this · R for each angle above GEO_EPS, in the order x, y, z: a
    // point is then turned about z first, then y, then x.
    void Rotate(double ax, double ay, double az);
    void Scale(double sx, double sy, double sz);
    void Translate(double tx, double ty, double tz);
    void Translate(const CGVPunkt& t);

    // The moved point; a coordinate of magnitude <= 1e-15 becomes exactly 0.
    CGVPunkt Transform(const CGVPunkt& p) const;

    double m_d[16];
};
