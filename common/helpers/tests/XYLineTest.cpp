/*
 * Checks a line that keeps two points and derives angle, slope and intercept from them. A vertical
 * line has an angle just short of pi/2, so its slope is huge but finite and the other results
 * follow from it. The setters derive the values again, while Perpendicular, Offset and Translated
 * work on const lines and return new ones.
 */
#include "helpers/XYLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "helpers/Trigonometry.h"

TEST(XYLine, DefaultLineIsTheDiagonal) {
    const XYLine line;
    EXPECT_EQ(line.GetAngle(), 0.7853981633974483);
    EXPECT_NEAR(line.GetSlope(), 1, 1e-15);
    EXPECT_EQ(line.GetIntercept(), 0);
    EXPECT_NEAR(line.YAt(2.0), 2.0, 1e-15);
}

TEST(XYLine, VerticalAndHorizontalLinesGetNoSpecialTreatment) {
    // tan(1.5707963093416042) = 1 / (pi/2 - 1.5707963093416042) = 5.7295779814e7
    const XYLine vertical(0, 0, 0, 5);
    EXPECT_EQ(vertical.GetAngle(), kVerticalAngle);
    // The tolerance of 1.0 is small beside a slope of 5.7e7.
    EXPECT_NEAR(vertical.GetSlope(), 5.7295779814e7, 1.0);
    EXPECT_EQ(vertical.GetIntercept(), 0);
    // The steep slope leaves a small error: 5 / 5.7295779814e7 = 8.7e-8 instead of 0.
    EXPECT_NEAR(vertical.XAt(5.0), 8.726646214e-8, 1e-16);

    const XYLine horizontal(1, 1, 3, 1);
    EXPECT_EQ(horizontal.GetSlope(), 0);
    EXPECT_EQ(horizontal.GetIntercept(), 1);
    EXPECT_TRUE(std::isinf(horizontal.XAt(2.0)));  // division by zero, no error
    // The second point of the perpendicular lies one unit to the right of the given point, with
    // its y taken from the steep slope and then capped.
    const XYLine up = horizontal.Perpendicular(2, 1);
    EXPECT_EQ(up.GetP1().x, 2);
    EXPECT_EQ(up.GetP1().y, 1);
    EXPECT_EQ(up.GetP2().x, 3);
    EXPECT_EQ(up.GetP2().y, 294967296.0);  // capped, not 4294967296
}

TEST(XYLine, PerpendicularTurnsByARightAngleEitherWay) {
    struct Case {
        XYLine line;
        double x, y, slope;
    };
    // The tangent repeats every pi, so turning either way gives the same slope. In the last row
    // the slope 1/2 becomes -2, and the product of the two is -1.
    const Case cases[] = {
        {XYLine(0, 0, 1, 1), 0, 0, -1},   // angle pi/4 + pi/2
        {XYLine(0, 0, 1, -1), 2, 3, 1},   // angle -pi/4 - pi/2
        {XYLine(0, 0, 2, 1), 1, 1, -2},
    };
    for (const Case& c : cases) {
        const XYLine p = c.line.Perpendicular(c.x, c.y);
        EXPECT_NEAR(p.GetSlope(), c.slope, 1e-12);
        EXPECT_NEAR(p.YAt(c.x), c.y, 1e-12);
    }
}

TEST(XYLine, IntersectionsOffsetsAndMoves) {
    const XYLine diagonal(0, 0, 1, 1);
    // The other line is y = 2 - x, which meets y = x at (1, 1). IntersectThrough gets the same
    // line as two points.
    const XY a = diagonal.Intersect(XYLine(0, 2, 1, 1));
    EXPECT_NEAR(a.x, 1, 1e-12);
    EXPECT_NEAR(a.y, 1, 1e-12);
    const XY b = diagonal.IntersectThrough({0, 2}, {2, 0});
    EXPECT_NEAR(b.x, 1, 1e-12);
    EXPECT_NEAR(b.y, 1, 1e-12);

    const XYLine raised = XYLine(0, 0, 1, 0).Offset(1.0);
    EXPECT_EQ(raised.GetP1().x, 0);
    EXPECT_EQ(raised.GetP1().y, 1);
    EXPECT_EQ(raised.GetP2().x, 1);
    EXPECT_EQ(raised.GetP2().y, 1);
    const XYLine left = XYLine(0, 0, 0, 5).Offset(1.0);  // a vertical line moves to smaller x
    EXPECT_NEAR(left.GetP1().x, -1, 1e-12);

    // Moving y = x by (1, 2) gives y - 2 = x - 1, so the intercept is 1.
    const XYLine moved = diagonal.Translated(1, 2);
    EXPECT_NEAR(moved.GetIntercept(), 1, 1e-12);
    EXPECT_NEAR(diagonal.InterceptThrough(0, 3), 3, 1e-12);
    // The first argument is a slope used in place of the line's own: 4 = 2 * x gives x = 2.
    EXPECT_NEAR(diagonal.XAtSlope(2, 4), 2, 1e-12);
    EXPECT_NEAR(diagonal.PointAtY(3).x, 3, 1e-12);
    EXPECT_NEAR(diagonal.PointAtX(3).y, 3, 1e-12);
}

TEST(XYLine, PointOrderDoesNotChangeTheLine) {
    // Swapping the points negates both differences, and 6 / 3 equals -6 / -3. LineAngle differs
    // here, since it tells opposite directions apart.
    const XYLine a(1, 2, 4, 8), b(4, 8, 1, 2);
    EXPECT_NEAR(a.GetAngle(), b.GetAngle(), 1e-15);
    EXPECT_NEAR(a.GetSlope(), b.GetSlope(), 1e-14);
    EXPECT_NEAR(a.GetIntercept(), b.GetIntercept(), 1e-13);
    EXPECT_NEAR(a.GetSlope(), 2, 1e-14);
    EXPECT_NEAR(a.GetIntercept(), 0, 1e-13);
}

TEST(XYLine, SettersDeriveTheLineAgain) {
    XYLine line;
    line.Set(0, 1, 1, 3);
    EXPECT_NEAR(line.GetSlope(), 2, 1e-14);
    EXPECT_NEAR(line.GetIntercept(), 1, 1e-14);
    // The line now runs from (0, 0) to the (1, 3) left by Set, hence the slope 3.
    line.SetP1(0, 0, XY{100, 100});  // the second point has no effect
    EXPECT_EQ(line.GetP1().x, 0);
    EXPECT_EQ(line.GetP2().x, 1);
    EXPECT_NEAR(line.GetSlope(), 3, 1e-14);
    line.SetP2(2, 0);
    EXPECT_EQ(line.GetSlope(), 0);
    // The angle comes from the ratio 1 / -1 and is -pi/4; LineAngle gives 3 pi / 4 for the same
    // direction.
    line.Set(XY{0, 0}, XY{-1, 1});
    EXPECT_NEAR(line.GetAngle(), -std::numbers::pi / 4, 1e-15);
}
