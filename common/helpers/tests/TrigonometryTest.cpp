/*
 * Checks the angle, right-triangle, rounding, power and direction helpers against values worked by
 * hand. Vertical directions get the constant kVerticalAngle, which is not equal to pi/2, so the
 * expected values name the constant wherever a vertical is met. Angles are in radians, except for
 * the arguments of the direction functions, which are in degrees.
 */
#include "helpers/Trigonometry.h"
#include "geometry/Angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
}

TEST(Trigonometry, AtanRatioAnswersVerticalForADivisorThatRoundsToZero) {
    struct Case {
        double a, b, expected;
    };
    // The first argument is the divisor: (2, 1) gives atan(1 / 2). It counts as zero when it
    // rounds to zero at ten decimals, so 4.9e-11 still gives the constant and 6e-11 is divided by.
    const Case cases[] = {
        {0, 1, kVerticalAngle},
        {0, -1, kVerticalAngle},  // no sign for a vertical direction
        {4e-11, 1, kVerticalAngle},
        {-4.9e-11, 1, kVerticalAngle},
        {6e-11, 1, std::atan(1 / 6e-11)},
        {-1, 1, -kPi / 4},
        {2, 1, std::atan(0.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        EXPECT_EQ(AtanRatio(c.a, c.b), c.expected);
    }
    // The constant lies about 1.7e-8 below pi/2, far more than the tolerances used here, so
    // replacing one by the other would make checks fail.
    EXPECT_NE(kVerticalAngle, kPi / 2);
}

TEST(Trigonometry, LineAngleRunsCounterClockwiseFromTheXAxis) {
    // Hand values: quadrant base plus the acute angle to the nearer axis.
    struct Case {
        double dx, dy, expected;
    };
    // For (-1, sqrt(3)) the base is pi/2 and the acute angle is atan(1 / sqrt(3)) = pi/6, together
    // 2 pi / 3. Results are not negative: (1, -1) gives 7 pi / 4. Two equal points get the same
    // answer as a line straight down, so a caller that must tell them apart has to compare the
    // points first.
    const Case cases[] = {
        {1, 0, 0},
        {0, 1, kVerticalAngle},
        {-1, 0, kPi},
        {0, -1, kPi + kVerticalAngle},
        {1, -1, 7 * kPi / 4},
        {-1, 1, 3 * kPi / 4},
        {-1, -1, 5 * kPi / 4},
        {1, 1, kPi / 4},
        {0, 0, kPi + kVerticalAngle},  // two equal points
        {-1, std::sqrt(3.0), 2 * kPi / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        EXPECT_NEAR(LineAngle(10, 20, 10 + c.dx, 20 + c.dy), c.expected, 1e-15);
    }
}

TEST(Trigonometry, RightTriangleOfSidesThreeFourFive) {
    // With legs 3 and 4 and hypotenuse 5, tan(alpha) = 3 / 4, so each call below must give back a
    // side or alpha itself.
    const double alpha = std::atan(0.75);  // angle opposite the leg 3
    EXPECT_NEAR(Hypot(3, 4), 5, 1e-15);
    EXPECT_NEAR(Cathetus(3, 5), 4, 1e-15);
    EXPECT_NEAR(LegFromHypotenuse(4, 5), 3, 1e-15);
    EXPECT_NEAR(HypotenuseFromAdjacent(alpha, 4), 5, 1e-14);
    EXPECT_NEAR(HypotenuseFromOpposite(alpha, 3), 5, 1e-14);
    EXPECT_NEAR(AngleAdjacentHypotenuse(4, 5), alpha, 1e-15);
    EXPECT_NEAR(AngleOppositeHypotenuse(3, 5), alpha, 1e-15);
    EXPECT_NEAR(MulTan(alpha, 4), 3, 1e-14);
    EXPECT_NEAR(MulCot(alpha, 3), 4, 1e-14);
    EXPECT_NEAR(MulSin(alpha, 5), 3, 1e-14);
    EXPECT_NEAR(MulCos(alpha, 5), 4, 1e-14);
    // Both calls describe a right angle and must give the constant exactly, not the pi/2 that
    // acos(0) or asin(1) would give.
    EXPECT_EQ(AngleAdjacentHypotenuse(0, 5), kVerticalAngle);
    EXPECT_EQ(AngleOppositeHypotenuse(5, 5), kVerticalAngle);
    // The root of 9 - 25 = -16 is not a number, and it is returned without any error.
    EXPECT_TRUE(std::isnan(Cathetus(5, 3)));  // leg longer than hypotenuse
    EXPECT_EQ(DivideByOneMinus(3, 0.25), 4);
}

TEST(Trigonometry, IsEqualRoundedComparesScaledRoundedIntegers) {
    struct Case {
        double a, b;
        int n;
        BOOL expected;
    };
    // Closeness is not what counts: 0.00004 and 0.00006 scale to 0.4 and 0.6 and round to 0 and 1,
    // while 2.4 and 1.6 are much further apart and match.
    const Case cases[] = {
        {1.23456, 1.23459, 4, TRUE},
        {0.00004, 0.00006, 4, FALSE},
        {2.4, 1.6, 0, TRUE},    // both round to 2
        {2.5, 2.4, 0, FALSE},   // 3 against 2
        {-2.5, -2.0, 0, TRUE},  // halves round up: -2.5 gives -2
        {1.0, 1.0, -3, TRUE},   // n <= 0 scales by 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.n);
        EXPECT_EQ(IsEqualRounded(c.a, c.b, c.n), c.expected);
    }
}

TEST(Trigonometry, PowersAndDirections) {
    EXPECT_EQ(PowInt(2, 10), 1024);
    EXPECT_EQ(PowInt(5, 0), 1);
    // Exponents of 0 and below give 1, so this is not the reciprocal 0.04.
    EXPECT_EQ(PowInt(5, -2), 1);
    EXPECT_EQ(PowInt(0.5, 3), 0.125);

    // The angle starts at straight down and runs counter-clockwise, so x = sin(angle) and y =
    // -cos(angle): 0 gives (0, -1), 90 gives (1, 0) and 180 gives (0, 1).
    const XY east = DirectionXY(90);
    EXPECT_NEAR(east.x, 1, 1e-15);
    EXPECT_NEAR(east.y, 0, 1e-15);
    const XY down = DirectionXY(0);
    EXPECT_EQ(down.x, 0);
    EXPECT_EQ(down.y, -1);
    const XYZ d = DirectionXYZ(180);
    EXPECT_EQ(d.eps, 0.0001);
    EXPECT_NEAR(d.x, 0, 1e-15);
    EXPECT_NEAR(d.y, 1, 1e-15);
    EXPECT_EQ(d.z, 0);
}
