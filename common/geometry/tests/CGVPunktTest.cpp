/*
 * Pins down the numeric contract of points and vectors: which differences count as equal, which
 * input is refused, and how directions turn inside a plane. Most tests walk a table of cases and
 * trace the failing row. Where a call returns its result through a reference, the variable first
 * gets an impossible value such as -99 or -1, so that a refused call can be seen to have left it
 * alone. Angles are in radians, and planes decide which axis is the first and which way is
 * counter-clockwise. The tests share no state beyond the constant global planes.
 */
#include "geometry/Angles.h"
#include "geometry/CGVDPunkt.h"
#include "geometry/CGVEbene.h"
#include "geometry/CGVVektor.h"
#include "geometry/GeoConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Expectations.h"

using kostra::testing::ExpectPoint;

// The bound itself still counts as equal: a gap of 1e-6 in one coordinate passes, 1.1e-6 does not.
// One coordinate out of bounds is enough to make two points differ.
TEST(CGVPunkt, EqualityHoldsWithinTheAbsoluteTolerance) {
    struct Case {
        CGVPunkt a, b;
        bool equal;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1e-6, 0, 0}, true},
        {{0, 0, 0}, {1.1e-6, 0, 0}, false},
        {{5, -3, 2}, {5, -3, 2 - 1e-6}, true},
        {{5, -3, 2}, {5, -3 + 2e-6, 2}, false},
        {{1e9, 0, 0}, {1e9 + 1, 0, 0}, false},  // absolute, not relative
    };
    // Both operators are checked on the same pair, so that a change to one that is not carried
    // over to the other shows up. The casts make the result comparable with the bool of the table.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.m_x << " " << c.b.m_x);
        EXPECT_EQ(static_cast<bool>(c.a == c.b), c.equal);
        EXPECT_EQ(static_cast<bool>(c.a != c.b), !c.equal);
    }
    // Points with values compare the value as a fourth component; seen as
    // plain points they are equal.
    const CGVDPunkt d1(1, 2, 3, 0.5), d2(1, 2, 3, 0.5 + 2e-6);
    EXPECT_FALSE(d1 == d2);
    EXPECT_TRUE(static_cast<const CGVPunkt&>(d1) == static_cast<const CGVPunkt&>(d2));
    // A plain point has no value to compare, so the 0.5 of d1 plays no part here and the three
    // coordinates decide.
    EXPECT_TRUE(d1 == CGVPunkt(1, 2, 3));
}

TEST(CGVPunkt, ArithmeticKeepsTheLeftOperandsKind) {
    // The value 7.5 is carried over from the left operand and is not added to; the coordinates
    // alone are summed.
    const CGVDPunkt d(1, 2, 3, 7.5);
    const CGVDPunkt sum = d + CGVPunkt(1, 1, 1);
    ExpectPoint(sum, 2, 3, 4);
    EXPECT_EQ(sum.m_dValue, 7.5);
    const CGVVektor v = CGVVektor(1, 0, 0) + CGVPunkt(0, 2, 0);
    EXPECT_EQ(v.m_nType, CGVVektor::TypeCode);
    // Scale works component by component: (1*2, 2*0, 3*-1) = (2, 0, -3).
    ExpectPoint(CGVPunkt(1, 2, 3).Scale(CGVPunkt(2, 0, -1)), 2, 0, -3);
    EXPECT_NEAR(CGVPunkt(1, 2, 2).Length(), 3.0, 1e-15);
    EXPECT_NEAR(CGVPunkt(1, 1, 1).Distance(CGVPunkt(4, 5, 1)), 5.0, 1e-15);
}

// The factor k is the number for which w = k * v. For v = (0, 2, 0) and w = (0, 5, 0) it is 5 / 2
// = 2.5; opposite directions give a negative k and still count as parallel. A zero w is parallel
// to v with k = 0.
TEST(CGVVektor, ParallelTestGivesTheFactor) {
    struct Case {
        CGVVektor v;
        CGVPunkt w;
        bool parallel;
        double k;
    };
    const Case cases[] = {
        {{0, 2, 0}, {0, 5, 0}, true, 2.5},
        {{0, 2, 0}, {1, 5, 0}, false, 2.5},  // k is written all the same
        {{0, 0, -2}, {0, 0, 3}, true, -1.5},
        {{1, 1, 0}, {-2, -2, 0}, true, -2.0},
        {{1, 2, 3}, {0, 0, 0}, true, 0.0},
        // Longer than the tolerance but no component above it: k must still
        // be a finite quotient, not a division by a zero z component.
        {{8e-7, 8e-7, 0}, {1.6e-6, 1.6e-6, 0}, true, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v.m_x << "," << c.v.m_y << "," << c.v.m_z);
        // Set anew for each row, so that a k left over from the row before cannot pass for a
        // result.
        double k = -99.0;
        EXPECT_EQ(static_cast<bool>(c.v.IsParallel(c.w, k)), c.parallel);
        EXPECT_NEAR(k, c.k, 1e-12);
    }
    double k = -99.0;
    EXPECT_FALSE(CGVVektor(1e-6, 0, 0).IsParallel(CGVPunkt(1, 0, 0), k));
    EXPECT_EQ(k, -99.0);  // a zero vector leaves k alone

    // With a tolerance, strictly below it per component.
    EXPECT_TRUE(CGVVektor(1, 0, 0).IsParallel(CGVPunkt(2, 0, 0), k, 0.1));
    EXPECT_FALSE(CGVVektor(1, 0, 0).IsParallel(CGVPunkt(2, 3, 0), k, 0.1));
    // With k = 2 the vector k * v is (2, 0, 0), which leaves a difference of 0.05 in y, below 0.1.
    // In the next line the difference is 0.1 itself and the answer turns to false.
    EXPECT_TRUE(CGVVektor(1, 0, 0).IsParallel(CGVPunkt(2, 0.05, 0), k, 0.1));
    EXPECT_FALSE(CGVVektor(1, 0, 0).IsParallel(CGVPunkt(2, 0.1, 0), k, 0.1));
}

TEST(CGVVektor, LengthsAnglesAndProducts) {
    EXPECT_TRUE(CGVVektor(1e-6, 0, 0).IsZero());
    EXPECT_FALSE(CGVVektor(1.1e-6, 0, 0).IsZero());

    // A target length within the zero tolerance is refused and the vector keeps its components.
    // Length 10 is accepted and scales (3, 4, 0), of length 5, by 2. The zero vector is refused as
    // well, having no direction to stretch.
    CGVVektor v(3, 4, 0);
    EXPECT_FALSE(v.SetLength(1e-6));
    ExpectPoint(v, 3, 4, 0);
    EXPECT_TRUE(v.SetLength(10));
    ExpectPoint(v, 6, 8, 0);
    CGVVektor zero;
    EXPECT_FALSE(zero.SetLength(1));
    // The argument is a factor on the length, taken by magnitude: v is 10 long by now, and 10 *
    // |-0.5| = 5.
    EXPECT_NEAR(v.Length(-0.5), 5.0, 1e-12);

    // The 2e-7 in y is below the tolerance and counts as zero, which leaves z as the single
    // direction.
    EXPECT_TRUE(CGVVektor(0, 2e-7, 5).IsAxisParallel());
    EXPECT_FALSE(CGVVektor(0, 1, 5).IsAxisParallel());

    struct Case {
        CGVVektor v;
        CGVPunkt w;
        double angle;
    };
    // This angle has no turn direction and runs from 0 to π; opposite vectors give π. The lengths
    // of the two vectors do not matter.
    const Case cases[] = {
        {{1, 0, 0}, {0, 3, 0}, kPi / 2},
        {{1, 0, 0}, {-2, 0, 0}, kPi},
        {{1, 1, 0}, {1, 0, 0}, kPi / 4},
        // The cosine of these rounds past 1; the angle must be 0, not NaN.
        {{0.1, 0.2, 0.3}, {0.3, 0.6, 0.9}, 0.0},
        {{1, 1, 1}, {2, 2, 2}, 0.0},
    };
    for (const Case& c : cases) {
        double a = -1.0;
        EXPECT_TRUE(c.v.GetAngle(c.w, a));
        // The tolerance is wider than elsewhere because the arc cosine is steep near 1: a rounding
        // error of 1e-16 in the cosine already moves the angle by about 1e-8.
        EXPECT_NEAR(a, c.angle, 1e-7);
    }
    double a = -1.0;
    EXPECT_FALSE(CGVVektor(1, 0, 0).GetAngle(CGVPunkt(0, 0, 0), a));
    EXPECT_EQ(a, -1.0);

    ExpectPoint(CGVVektor(1, 0, 0).Cross(CGVPunkt(0, 1, 0)), 0, 0, 1);
    // 1*4 - 2*5 + 3*6 = 12. Small whole numbers are exact in a double, so the comparison needs no
    // tolerance.
    EXPECT_EQ(CGVVektor(1, 2, 3).Dot(CGVPunkt(4, -5, 6)), 12.0);
    EXPECT_EQ(Determinant(CGVPunkt(1, 0, 0), CGVPunkt(0, 1, 0), CGVPunkt(0, 0, 1)), 1.0);
    // Exchanging two of the points flips the sign, so the order of the arguments carries the
    // orientation.
    EXPECT_EQ(Determinant(CGVPunkt(0, 1, 0), CGVPunkt(1, 0, 0), CGVPunkt(0, 0, 1)), -1.0);
}

// Unlike GetAngle, this angle has a direction and covers the full turn from 0 up to 2π: (0, -1, 0)
// in the XY plane gives 3π/2, not -π/2 and not π/2.
TEST(CGVVektor, AngleInPlaneRunsCounterClockwiseFromTheFirstAxis) {
    struct Case {
        CGVVektor v;
        const CGVEbene* plane;
        double angle;
    };
    const CGVEbene shifted(0, CGVPunkt(5, -2, 7));  // the origin does not matter for directions
    const Case cases[] = {
        {{1, 0, 0}, &g_GeoPlaneXY, 0.0},
        {{0, 1, 0}, &g_GeoPlaneXY, kPi / 2},
        {{-1, 0, 0}, &g_GeoPlaneXY, kPi},
        {{0, -1, 0}, &g_GeoPlaneXY, 3 * kPi / 2},
        {{1, -1, 0}, &g_GeoPlaneXY, 7 * kPi / 4},
        {{-1, 1, 0}, &g_GeoPlaneXY, 3 * kPi / 4},
        {{-1, -1, 0}, &g_GeoPlaneXY, 5 * kPi / 4},
        {{1, 1, 5}, &g_GeoPlaneXY, kPi / 4},  // the normal component is ignored
        {{0, -1, 0}, &shifted, 3 * kPi / 2},
        {{1, 0, 0}, &g_GeoPlaneZX, kPi / 2},  // ZX: first axis z, second x
        {{0, 0, 1}, &g_GeoPlaneYZ, kPi / 2},  // YZ: first axis y, second z
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v.m_x << "," << c.v.m_y << "," << c.v.m_z);
        double a = -1.0;
        EXPECT_TRUE(c.v.GetAngleInPlane(a, *c.plane));
        EXPECT_NEAR(a, c.angle, 1e-12);
    }
    double a = -1.0;
    // A vector along the normal has no part in the plane, and the zero plane has no axes to
    // measure from. Both calls fail and leave a at -1.
    EXPECT_FALSE(CGVVektor(0, 0, 1).GetAngleInPlane(a, g_GeoPlaneXY));  // along the normal
    EXPECT_FALSE(CGVVektor(1, 0, 0).GetAngleInPlane(a, g_GeoZeroPlane));
    EXPECT_EQ(a, -1.0);
}

TEST(CGVPunkt, TurnsInAPlane) {
    // The z of 5 is the part along the normal, which a turn in the XY plane must carry over
    // unchanged.
    CGVPunkt p(1, 0, 5);
    p.RotateInPlane(kPi / 2, g_GeoPlaneXY);
    EXPECT_EQ(p.m_x, 0.0);  // the rounding residue of cos(π/2) is snapped away
    EXPECT_NEAR(p.m_y, 1.0, 1e-15);
    EXPECT_EQ(p.m_z, 5.0);

    // Turning about a centre in a plane whose origin is not the global one.
    const CGVEbene shifted(0, CGVPunkt(5, 5, 0));
    // Relative to the centre (1, 1) the point is (1, 0); a quarter turn makes it (0, 1), and
    // adding the centre back gives (1, 2). The plane's own origin (5, 5) must not enter the
    // result.
    CGVPunkt q(2, 1, 0);
    q.RotateAbout(CGVPunkt(1, 1, 0), kPi / 2, shifted);
    ExpectPoint(q, 1, 2, 0, 1e-12);

    // A point on the axis and a degenerate plane leave the point alone.
    CGVPunkt onAxis(0, 0, 3);
    onAxis.RotateInPlane(1.0, g_GeoPlaneXY);
    ExpectPoint(onAxis, 0, 0, 3);
    CGVPunkt r(1, 2, 3);
    r.RotateInPlane(1.0, g_GeoZeroPlane);
    ExpectPoint(r, 1, 2, 3);

    // Normals and turn direction of vectors.
    const CGVEbene planes[] = {g_GeoPlaneXY, shifted};
    // The normal is the vector turned counter-clockwise by a quarter; a negative second argument
    // puts it on the other side. Both planes must give the same, since a normal is a direction and
    // does not depend on the plane's origin.
    for (const CGVEbene& P : planes) {
        CGVPunkt n;
        EXPECT_TRUE(CGVVektor(1, 0, 0).GetNormal(n, 2.0, P));
        ExpectPoint(n, 0, 2, 0, 1e-12);
        EXPECT_TRUE(CGVVektor(1, 0, 0).GetNormal(n, -1.0, P));
        ExpectPoint(n, 0, -1, 0, 1e-12);
    }
    // Side 0 stands for a counter-clockwise turn and 2 for a clockwise one. Parallel vectors of
    // the same direction also report 0, so 0 alone does not prove a real turn.
    int side = -1;
    EXPECT_TRUE(CGVVektor(1, 0, 0).GetTurn(CGVPunkt(0, 1, 0), side, g_GeoPlaneXY));
    EXPECT_EQ(side, 0);
    EXPECT_TRUE(CGVVektor(1, 0, 0).GetTurn(CGVPunkt(0, -1, 0), side, g_GeoPlaneXY));
    EXPECT_EQ(side, 2);
    EXPECT_TRUE(CGVVektor(0, -1, 0).GetTurn(CGVPunkt(1, 0, 0), side, g_GeoPlaneXY));
    EXPECT_EQ(side, 0);
    EXPECT_TRUE(CGVVektor(1, 0, 0).GetTurn(CGVPunkt(3, 0, 0), side, g_GeoPlaneXY));
    EXPECT_EQ(side, 0);
}

TEST(CGVPunkt, LiesOnASegment) {
    const CGVPunkt a(0, 0, 0), b(4, 2, 0);
    struct Case {
        CGVPunkt p;
        bool on;
    };
    // (6, 3) and (-2, -1) lie on the line through a and b but beyond its ends, (2, 1.1) lies
    // beside it. Both end points belong to the segment, and 1e-7 off it is within the tolerance.
    const Case cases[] = {
        {{0, 0, 0}, true}, {{4, 2, 0}, true}, {{2, 1, 0}, true}, {{6, 3, 0}, false},
        {{-2, -1, 0}, false}, {{2, 1.1, 0}, false}, {{2, 1, 1e-7}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.m_x << "," << c.p.m_y);
        EXPECT_EQ(static_cast<bool>(c.p.IsOnSegment(a, b)), c.on);
        EXPECT_EQ(static_cast<bool>(c.p.IsOnSegment(CGVGerade(a, b))), c.on);
    }
}

TEST(CGVPunkt, ObliqueSketchProjection) {
    // x 7° below the horizontal, y 42° above it at 0.7, z vertical.
    const double d7 = 7.0 * kPi / 180.0, d42 = 42.0 * kPi / 180.0;
    struct Case {
        CGVPunkt p;
        double x, y;
    };
    // The unit vectors show where each axis lands on the sheet: x at about (0.993, -0.122), y at
    // about (0.520, 0.468), z straight up at full length.
    const Case cases[] = {
        {{0, 0, 1}, 0.0, 1.0},
        {{1, 0, 0}, std::cos(d7), -std::sin(d7)},
        {{0, 1, 0}, 0.7 * std::cos(d42), 0.7 * std::sin(d42)},
    };
    for (const Case& c : cases) {
        // ProjectOblique overwrites the point with its sheet coordinates and sets z to 0, hence
        // the copy of the constant table entry.
        CGVPunkt p = c.p;
        p.ProjectOblique();
        ExpectPoint(p, c.x, c.y, 0.0, 1e-12);
    }
}

TEST(CGVPunkt, SortsAndOrdersCorners) {
    // No coordinate repeats along an axis, so each sort has just one correct result and nothing is
    // said about the order of ties. Counts of 0 and 1 leave the array as it is.
    CGVPunkt pts[] = {{3, 9, 0}, {1, 7, 2}, {2, 8, 1}, {0, 6, 5}, {4, 5, 3}};
    SortPoints(pts, 0, 0);
    EXPECT_EQ(pts[0].m_x, 3.0);
    SortPoints(pts, 1, 0);
    EXPECT_EQ(pts[0].m_x, 3.0);
    SortPoints(pts, 5, 1);
    const double ys[] = {5, 6, 7, 8, 9};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pts[i].m_y, ys[i]);
    SortPoints(pts, 5, 7);  // any other axis: z
    const double zs[] = {0, 1, 2, 3, 5};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pts[i].m_z, zs[i]);

    // The corners are ordered per coordinate, not exchanged as whole points: x and z change
    // places, y stays. The results (1, -1, 4) and (3, 2, 5) are therefore neither of the two
    // points given.
    CGVPunkt lo(3, -1, 5), hi(1, 2, 4);
    OrderCorners(lo, hi);
    ExpectPoint(lo, 1, -1, 4);
    ExpectPoint(hi, 3, 2, 5);
}
