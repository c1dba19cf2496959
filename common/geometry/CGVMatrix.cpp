/*
 * Provides 4×4 transformations stored row by row and applied to column vectors, with the
 * translation in elements 3, 7 and 11. The Set methods replace the matrix, whereas Rotate, Scale
 * and Translate multiply on the right, so the step added last acts on a point first. Transform
 * applies the upper three rows to a point, and Invert produces the reverse mapping when there is
 * one.
 */
#include "geometry/CGVMatrix.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {
// Below this a pivot counts as zero and a transformed coordinate snaps to 0.
constexpr double kTiny = 1e-15;
}

CGVMatrix::CGVMatrix() { SetIdentity(); }

CGVMatrix::CGVMatrix(const CGVMatrix& m) { CopyFrom(m); }

CGVMatrix& CGVMatrix::operator=(const CGVMatrix& m) {
    CopyFrom(m);
    return *this;
}

CGVMatrix::~CGVMatrix() = default;

BOOL CGVMatrix::ReadFile(FILE* file) {
    if (!file)
        return FALSE;
    double buffer[16];
    const std::size_t n = std::fread(buffer, sizeof(double), 16, file);
    // A short read replaces only the first n elements and returns FALSE, leaving a mix of new and
    // old values.
    std::memcpy(m_d, buffer, n * sizeof(double));
    return n == 16;
}

BOOL CGVMatrix::Read(std::istream& in) {
    for (double& d : m_d)
        if (!geo_io::ReadDouble(in, d))
            return FALSE;
    return TRUE;
}

BOOL CGVMatrix::WriteFile(FILE* file) const { return file && std::fwrite(m_d, sizeof(double), 16, file) == 16; }

BOOL CGVMatrix::Write(std::ostream& out) const {
    for (double d : m_d)
        if (!geo_io::WriteDouble(out, d))
            return FALSE;
    return TRUE;
}

void CGVMatrix::CopyFrom(const CGVMatrix& m) { std::memcpy(m_d, m.m_d, sizeof m_d); }

void CGVMatrix::SetIdentity() {
    // In row-major order the diagonal sits at 0, 5, 10 and 15.
    for (int i = 0; i < 16; ++i)
        m_d[i] = (i % 5 == 0) ? 1.0 : 0.0;
}

CGVMatrix CGVMatrix::operator*(const CGVMatrix& b) const {
    // The product is built in a separate matrix, so assigning it back to either operand works.
    CGVMatrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k)
                s += m_d[4 * i + k] * b.m_d[4 * k + j];
            r.m_d[4 * i + j] = s;
        }
    return r;
}

// Gauss-Jordan elimination with full pivoting: a is reduced to the identity while b collects the
// same operations. It works on copies, so out may be this matrix. out is written even on failure,
// so check the result before using it.
BOOL CGVMatrix::Invert(CGVMatrix& out) const {
    double a[4][4], b[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = m_d[4 * r + c];
            b[r][c] = (r == c) ? 1.0 : 0.0;
        }
    int column[4] = {0, 1, 2, 3};
    BOOL ok = TRUE;

    auto swapRows = [](double (&m)[4][4], int r1, int r2) {
        for (int c = 0; c < 4; ++c)
            std::swap(m[r1][c], m[r2][c]);
    };
    auto swapColumns = [](double (&m)[4][4], int c1, int c2) {
        for (int r = 0; r < 4; ++r)
            std::swap(m[r][c1], m[r][c2]);
    };

    for (int p = 0; p < 4; ++p) {
        // Largest remaining element; ties keep the first found.
        int pr = p, pc = p;
        double best = 0.0;
        for (int r = p; r < 4; ++r)
            for (int s = p; s < 4; ++s)
                if (std::fabs(a[r][s]) > best) {
                    best = std::fabs(a[r][s]);
                    pr = r;
                    pc = s;
                }
        if (best > 0.0) {
            if (pr != p) {
                swapRows(a, p, pr);
                swapRows(b, p, pr);
            }
            if (pc != p) {
                // Exchanging columns as well lets the largest element become the pivot, which
                // limits rounding errors. column records the exchange, because it reorders the
                // unknowns and must be undone at the end.
                swapColumns(a, p, pc);
                swapColumns(b, p, pc);
                column[p] = pc;
            }
        }
        // The limit is absolute, so a matrix whose remaining elements are all 1e-15 or smaller is
        // reported as singular.
        if (std::fabs(a[p][p]) > kTiny) {
            // Saved first, because the loop turns a[p][p] itself into 1 and the later elements
            // would then be divided by that.
            const double pivot = a[p][p];
            for (int c = 0; c < 4; ++c) {
                a[p][c] /= pivot;
                b[p][c] /= pivot;
            }
        } else {
            ok = FALSE;
        }
        for (int r = 0; r < 4; ++r) {
            if (r == p)
                continue;
            // Saved for the same reason: the inner loop clears a[r][p] before the row is finished.
            const double f = a[r][p];
            for (int c = 0; c < 4; ++c) {
                a[r][c] -= f * a[p][c];
                b[r][c] -= f * b[p][c];
            }
        }
    }
    // Undo the column exchanges: B = Q·B·Q⁻¹, innermost exchange first.
    for (int p = 3; p >= 0; --p)
        if (column[p] != p) {
            swapRows(b, p, column[p]);
            swapColumns(b, p, column[p]);
        }
    for (int p = 0; p < 4; ++p)
        if (std::fabs(a[p][p]) <= kTiny)
            ok = FALSE;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.m_d[4 * r + c] = b[r][c];
    return ok;
}

// A positive angle turns y towards z: with a = π/2, (0,1,0) becomes (0,0,1).
void CGVMatrix::SetRotationX(double a) {
    SetIdentity();
    m_d[5] = m_d[10] = std::cos(a);
    m_d[6] = -std::sin(a);
    m_d[9] = std::sin(a);
}

// The signs are mirrored against the other two axes because a positive turn here takes z towards
// x.
void CGVMatrix::SetRotationY(double a) {
    SetIdentity();
    m_d[0] = m_d[10] = std::cos(a);
    m_d[2] = std::sin(a);
    m_d[8] = -std::sin(a);
}

void CGVMatrix::SetRotationZ(double a) {
    SetIdentity();
    m_d[0] = m_d[5] = std::cos(a);
    m_d[1] = -std::sin(a);
    m_d[4] = std::sin(a);
}

void CGVMatrix::SetScaling(double sx, double sy, double sz) {
    SetIdentity();
    // A factor near 0 is ignored and the axis keeps 1, so the scaling stays invertible: (2, 0, 3)
    // scales by 2, 1 and 3. Negative factors are accepted and mirror the axis.
    if (std::fabs(sx) > GEO_EPS)
        m_d[0] = sx;
    if (std::fabs(sy) > GEO_EPS)
        m_d[5] = sy;
    if (std::fabs(sz) > GEO_EPS)
        m_d[10] = sz;
}

void CGVMatrix::SetTranslation(double tx, double ty, double tz) {
    SetIdentity();
    m_d[3] = tx;
    m_d[7] = ty;
    m_d[11] = tz;
}

void CGVMatrix::SetTranslation(const CGVPunkt& t) { SetTranslation(t.m_x, t.m_y, t.m_z); }

// Yields M·Rx·Ry·Rz, so a point is turned about z first, then y, then x, and finally goes through
// the former matrix. r can be reused because SetRotationX and its siblings start from the
// identity.
void CGVMatrix::Rotate(double ax, double ay, double az) {
    CGVMatrix r;
    if (std::fabs(ax) > GEO_EPS) {
        r.SetRotationX(ax);
        *this = *this * r;
    }
    if (std::fabs(ay) > GEO_EPS) {
        r.SetRotationY(ay);
        *this = *this * r;
    }
    if (std::fabs(az) > GEO_EPS) {
        r.SetRotationZ(az);
        *this = *this * r;
    }
}

void CGVMatrix::Scale(double sx, double sy, double sz) {
    CGVMatrix s;
    s.SetScaling(sx, sy, sz);
    *this = *this * s;
}

// The shift happens in the coordinates before the existing transformation: after a scaling by 2,
// Translate(10, 0, 0) moves the origin to (20, 0, 0).
void CGVMatrix::Translate(double tx, double ty, double tz) {
    CGVMatrix t;
    t.SetTranslation(tx, ty, tz);
    *this = *this * t;
}

void CGVMatrix::Translate(const CGVPunkt& t) { Translate(t.m_x, t.m_y, t.m_z); }

CGVPunkt CGVMatrix::Transform(const CGVPunkt& p) const {
    double r[3];
    for (int i = 0; i < 3; ++i) {
        const double v = m_d[4 * i] * p.m_x + m_d[4 * i + 1] * p.m_y + m_d[4 * i + 2] * p.m_z + m_d[4 * i + 3];
        // Clears rounding residue such as cos(π/2), which comes out near 6e-17 instead of 0. The
        // bottom row is not used, so there is no perspective division.
        r[i] = std::fabs(v) <= kTiny ? 0.0 : v;
    }
    return CGVPunkt(r[0], r[1], r[2]);
}
