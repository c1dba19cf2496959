/*
 * Checks CGVMatrix, a 4x4 matrix stored row by row that is applied to points as columns, so the
 * translation sits in elements 3, 7 and 11. The tests cover inversion and its refusal for singular
 * input, the order in which rotations, scaling and translation act, and the product of two
 * matrices.
 */
#include "geometry/CGVMatrix.h"
#include "geometry/Angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Taking the array by reference to exactly 16 doubles makes a table of another length fail to
// compile.
CGVMatrix FromRows(const double (&rows)[16]) {
    CGVMatrix m;
    for (int i = 0; i < 16; ++i)
        m.m_d[i] = rows[i];
    return m;
}

void ExpectIdentity(const CGVMatrix& m, double tol) {
    // Multiples of 5 are the diagonal elements 0, 5, 10 and 15.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m.m_d[i], i % 5 == 0 ? 1.0 : 0.0, tol) << "element " << i;
}
}  // namespace

TEST(CGVMatrix, InverseTimesMatrixIsTheIdentity) {
    CGVMatrix moved;
    moved.Rotate(0.3, -1.1, 2.5);
    moved.Translate(4, -7, 0.5);
    moved.Scale(2, 0.5, 3);
    // The zero in the first element rules out plain elimination without exchanging rows. The
    // permutation needs exchanges as well, and the general matrix has a last row other than 0 0 0
    // 1.
    const double zeroCorner[16] = {0, 2, 1, 3, 1, 0, 4, -1, 2, 5, 0, 2, 0, 0, 0, 1};
    const double permutation[16] = {0, 1, 0, 5, 0, 0, 1, 6, 1, 0, 0, 7, 0, 0, 0, 1};
    const double general[16] = {4, -2, 1, 3, 2, 7, -3, 1, -1, 2, 9, 4, 1, 1, 1, 6};
    const CGVMatrix cases[] = {CGVMatrix(), moved, FromRows(zeroCorner), FromRows(permutation), FromRows(general)};
    for (const CGVMatrix& m : cases) {
        CGVMatrix inv;
        EXPECT_TRUE(m.Invert(inv));
        // Both orders are checked, so that a one-sided error cannot pass.
        ExpectIdentity(inv * m, 1e-12);
        ExpectIdentity(m * inv, 1e-12);
    }
}

TEST(CGVMatrix, SingularMatricesAreRefusedWithoutNaN) {
    const double zeroRow[16] = {1, 2, 3, 4, 0, 0, 0, 0, 5, 6, 7, 8, 0, 0, 0, 1};
    // The second row is twice the first, a singular case that no zero row gives away.
    const double dependent[16] = {1, 2, 3, 0, 2, 4, 6, 0, 0, 1, 1, 0, 0, 0, 0, 1};
    const double zeros[16] = {};
    for (const auto* rows : {&zeroRow, &dependent, &zeros}) {
        CGVMatrix inv;
        EXPECT_FALSE(FromRows(*rows).Invert(inv));
        // What inv holds after a refusal is left open, except that it has to be finite.
        for (double d : inv.m_d)
            EXPECT_TRUE(std::isfinite(d));
    }
}

TEST(CGVMatrix, RotationsApplyZThenYThenX) {
    // Angles at or below the tolerance are skipped; the residue of cos(π/2)
    // is snapped, so the result is exact.
    CGVMatrix m;
    m.Rotate(1e-7, 0.0, kPi / 2);
    const CGVPunkt p = m.Transform(CGVPunkt(1, 0, 0));
    EXPECT_EQ(p.m_x, 0.0);
    EXPECT_EQ(p.m_y, 1.0);
    EXPECT_EQ(p.m_z, 0.0);

    // z first takes x to y, then x turns y to z.
    CGVMatrix both;
    both.Rotate(kPi / 2, 0.0, kPi / 2);
    const CGVPunkt q = both.Transform(CGVPunkt(1, 0, 0));
    EXPECT_NEAR(q.m_x, 0.0, 1e-15);
    EXPECT_NEAR(q.m_y, 0.0, 1e-15);
    EXPECT_NEAR(q.m_z, 1.0, 1e-15);

    // Right-handed about y: z goes to x.
    CGVMatrix y;
    y.SetRotationY(kPi / 2);
    const CGVPunkt r = y.Transform(CGVPunkt(0, 0, 1));
    EXPECT_NEAR(r.m_x, 1.0, 1e-15);
    EXPECT_NEAR(r.m_z, 0.0, 1e-15);
}

TEST(CGVMatrix, ScalingAndTranslationMultiplyFromTheRight) {
    CGVMatrix s;
    s.SetScaling(0.0, 2.0, 3.0);
    EXPECT_EQ(s.m_d[0], 1.0);  // a vanishing factor leaves 1
    EXPECT_EQ(s.m_d[5], 2.0);
    EXPECT_EQ(s.m_d[10], 3.0);

    // this = T·S: points are scaled first, then moved.
    CGVMatrix m;
    m.Translate(CGVPunkt(1, 2, 3));
    m.Scale(2, 2, 2);
    // Each coordinate is doubled and then moved: 1*2 + 1 = 3, 1*2 + 2 = 4, 1*2 + 3 = 5. Moving
    // first would give 4, 6 and 8.
    const CGVPunkt p = m.Transform(CGVPunkt(1, 1, 1));
    EXPECT_EQ(p.m_x, 3.0);
    EXPECT_EQ(p.m_y, 4.0);
    EXPECT_EQ(p.m_z, 5.0);

    // Hand product of two small matrices.
    const double a[16] = {1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const double b[16] = {3, 0, 0, 1, 4, 1, 0, 2, 0, 0, 1, 0, 0, 0, 0, 1};
    // The first row is 1*3 + 2*4 = 11, 2, 0 and 1*1 + 2*2 = 5. The reverse product would start
    // with 3, so the order of the factors is tested too.
    const double ab[16] = {11, 2, 0, 5, 4, 1, 0, 2, 0, 0, 1, 0, 0, 0, 0, 1};
    const CGVMatrix product = FromRows(a) * FromRows(b);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(product.m_d[i], ab[i]);
}
