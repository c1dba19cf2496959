/*
 * Checks the range, comparison, extreme-value, distance and angle helpers with small tables and
 * single calls. Results worked out from pi are compared with a tolerance, the others exactly.
 */
#include "helpers/SmallMaths.h"

#include <gtest/gtest.h>

#include <numbers>

#include "helpers/Trigonometry.h"

TEST(SmallMaths, RangeTestsTakeTheBoundsInEitherOrder) {
    struct Case {
        double x, a, b;
        BOOL in;
    };
    // Both bounds belong to the range, and there is no tolerance around them: 10 is inside,
    // 10.000001 is not.
    const Case cases[] = {
        {5, 10, 0, TRUE}, {10, 10, 0, TRUE}, {0, 10, 0, TRUE}, {10.000001, 0, 10, FALSE}, {-0.1, 0, 10, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(IsBetween(c.x, c.a, c.b), c.in);
        EXPECT_EQ(IsInRange(c.x, c.a, c.b), c.in);
        EXPECT_EQ(IsOutOfRange(c.x, c.a, c.b), !c.in);
    }
    EXPECT_TRUE(IsInRangeInt(3, 5, 3));
    EXPECT_FALSE(IsInRangeInt(6, 5, 3));
    EXPECT_TRUE(IsOutOfRangeInt(2, 5, 3));
    EXPECT_FALSE(IsOutOfRangeInt(4, 5, 3));
}

TEST(SmallMaths, IsNearRelativeServesNegativeReferences) {
    struct Case {
        double v, r, t;
        BOOL near;
    };
    // The rows fit |v - r| <= t * |r|. Without the magnitude of r, a reference of -100 would give
    // a limit of -5 that no difference can meet. Equality has to count, or 0 would not be near 0.
    const Case cases[] = {
        {104, 100, 0.05, TRUE},  {-104, -100, 0.05, TRUE}, {-104, 100, 0.05, FALSE}, {0, 0, 0.05, TRUE},
        {106, 100, 0.05, FALSE}, {95, 100, 0.05, TRUE},    {94, 100, 0.05, FALSE},   {104, -100, 0.05, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << " near " << c.r);
        EXPECT_EQ(IsNearRelative(c.v, c.r, c.t), c.near);
    }
    EXPECT_TRUE(IsEqualAtDecimals(1.23456, 1.23459, 4));
    EXPECT_FALSE(IsEqualAtDecimals(1.23456, 1.23449, 4));
}

TEST(SmallMaths, DifferencesMidValuesAndExtremes) {
    struct Case {
        double a, b, diff, mid;
    };
    // The signs are mixed on purpose of coverage: a difference taken between magnitudes would give
    // 1 for -3 and 2 instead of 5.
    const Case cases[] = {
        {-3, 2, 5, -0.5}, {-3, -2, 1, -2.5}, {0, -2, 2, -1}, {7, 3, 4, 5}, {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        EXPECT_EQ(AbsDiff(c.a, c.b), c.diff);
        EXPECT_EQ(MidValue(c.a, c.b), c.mid);
    }
    // The first argument is the number of values that follow and does not compete itself, which is
    // why MinOf(1, 4.0) is 4 and not 1.
    EXPECT_EQ(MaxOf(3, 1.0, 7.0, 2.0), 7);
    EXPECT_EQ(MinOf(1, 4.0), 4);
    EXPECT_EQ(MaxOf(2, 1, 5), 5);  // integer arguments are taken as numbers, not reinterpreted
    EXPECT_EQ(MinOfInt(3, 4, -2, 9), -2);
    EXPECT_EQ(MaxOfInt(2, 4, -2, 9), 4);  // only the first n values count
    EXPECT_EQ(Max5(1, 5, 3, -1, 2), 5);
    EXPECT_EQ(Min5(1, 5, 3, -1, 2), -1);
    EXPECT_EQ(Max3(1, 3, 2), 3);
    EXPECT_EQ(Min4(4, 3, 2, 5), 2);
    // Zero counts as positive, so the result is not 0 even for 0.
    EXPECT_EQ(Sign(0), 1);
    EXPECT_EQ(Sign(-7), -1);
    EXPECT_EQ(Distance(1, 1, 4, 5), 5);
    // The first member of XYZ is eps, so the differences are 1, 2 and 2 and the distance is
    // sqrt(9) = 3.
    EXPECT_EQ(DistanceXYZ(XYZ{9, 0, 0, 0}, XYZ{0, 1, 2, 2}), 3);  // eps not used
    EXPECT_EQ(IntPow(2, 10), 1024);
    // The y value comes first; with the arguments swapped the angle would be -pi/4.
    EXPECT_NEAR(Atan2Int(1, -1), 3 * std::numbers::pi / 4, 1e-15);
}

TEST(SmallMaths, AnglesAndCornerPoints) {
    EXPECT_EQ(DirectionAngle(0, 0, 0, 1), kVerticalAngle);
    // The angle is counted on past pi, so this direction gives 5 pi / 4 and not -3 pi / 4.
    EXPECT_NEAR(DirectionAngle(0, 0, -1, -1), 5 * std::numbers::pi / 4, 1e-15);
    EXPECT_NEAR(DegToRad(180), std::numbers::pi, 1e-15);
    EXPECT_NEAR(RadToDeg(std::numbers::pi / 2), 90, 1e-13);

    const XY mid = MidPoint(0, 10, 4, 2);
    EXPECT_EQ(mid.x, 2);
    EXPECT_EQ(mid.y, 6);
    // Each coordinate is taken on its own, so the result (4, 10) is a corner of the box around the
    // points (0, 10) and (4, 2), not one of the two points.
    const XY max = MaxPoint(0, 10, 4, 2);
    EXPECT_EQ(max.x, 4);
    EXPECT_EQ(max.y, 10);
    const XY min = MinPoint(0, 10, 4, 2);
    EXPECT_EQ(min.x, 0);
    EXPECT_EQ(min.y, 2);
}
