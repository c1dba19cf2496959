#include "helpers/PlaneGeometry.h"

#include <gtest/gtest.h>

#include <numbers>

TEST(PlaneGeometry, ParabolaThroughThreePoints) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2, x3, y3, g;
        double x, y;
    };
    // Hand calculation: h = x2 - x1, k = y2 - y1, p = x3 - x1, q = y3 - y1,
    // A = (qh - kp) / (p²h - h²p), B = k/h - hA.
    const Case cases[] = {
        {"y = x²", 0, 0, 1, 1, 2, 4, 3, 3, 9},
        {"through the third point", 0, 0, 1, 1, 2, 4, 2, 2, 4},
        // x2 = x1: the middle point moves to x = 0.01; the curve then runs
        // through (0.01, 1) and (2, 4): A = -49.2462311557789, B = 100.492462311558
        {"abscissa nudged", 0, 0, 0, 1, 2, 4, 0.01, 0.01, 1},
        {"abscissa nudged, third point", 0, 0, 0, 1, 2, 4, 2, 2, 4},
        {"abscissa nudged, g = 1", 0, 0, 0, 1, 2, 4, 1, 1, 100.492462311558 - 49.2462311557789},
        // y2 = y1: the middle point moves to y = 0.01: A = 1.99, B = -1.98
        {"ordinate nudged", 0, 0, 1, 0, 2, 4, 1, 1, 0.01},
        {"offset origin", 10, 5, 11, 6, 12, 9, 3, 13, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const XY p = ParabolaPoint(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.g);
        EXPECT_NEAR(p.x, c.x, 1e-12);
        EXPECT_NEAR(p.y, c.y, 1e-10);
    }
}

TEST(PlaneGeometry, ParabolaPointsStepTowardIncreasingX) {
    // Through (2, 0), (1, 1), (0, 4): y = 0 + 0 s + 1 s², s = x - 2.
    XYVector points{{-9, -9}};  // appended to, not replaced
    ParabolaPoints({2, 0}, 1, 1, 0, 4, 2, &points);
    const XYVector expected{{-9, -9}, {2, 0}, {3, 1}, {4, 4}};
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(points[i].x, expected[i].x, 1e-12);
        EXPECT_NEAR(points[i].y, expected[i].y, 1e-12);
    }
    XYVector only;
    ParabolaPoints({2, 0}, 1, 1, 0, 4, 0, &only);
    ASSERT_EQ(only.size(), 1u);
    EXPECT_EQ(only[0].x, 2);
}

TEST(PlaneGeometry, InterpolateTable) {
    const double xs[] = {1, 2, 4};
    const double ys[] = {10, 20, 40};
    struct Case {
        double x, y;
    };
    const Case cases[] = {
        {3, 30}, {1.5, 15}, {2, 20}, {4, 40}, {5, 40},
        {0.5, 0},  // below the first abscissa
        {1, 0},    // at the first abscissa: no interval holds it
        {-1, 0},
        {0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(InterpolateTable(3, xs, ys, c.x), c.y, 1e-12);
    }
    // An empty table gives 0 rather than reading before its start.
    EXPECT_EQ(InterpolateTable(0, xs, ys, 3), 0);
}

TEST(PlaneGeometry, DistancesPolarPointsAndIntersections) {
    EXPECT_EQ(DistanceXY({0, 0}, {3, 4}), 5);
    const XY d = DifferenceXY({1, 1}, {4, -1});
    EXPECT_EQ(d.x, 3);
    EXPECT_EQ(d.y, -2);
    const XY p = PolarPoint(1, 1, std::numbers::pi / 2, 2);
    EXPECT_NEAR(p.x, 1, 1e-15);
    EXPECT_NEAR(p.y, 3, 1e-15);
    const XY s = IntersectLines(XYLine(0, 0, 1, 1), XYLine(0, 2, 2, 0));  // y = x and y = -x + 2
    EXPECT_NEAR(s.x, 1, 1e-12);
    EXPECT_NEAR(s.y, 1, 1e-12);
}

TEST(PlaneGeometry, AllPointsInPlane) {
    const XYZVector flat{MakeXYZ(0, 0, 0), MakeXYZ(1, 0, 0), MakeXYZ(0, 1, 0), MakeXYZ(5, 7, 0)};
    const XYZVector tilted{MakeXYZ(0, 0, 0), MakeXYZ(1, 0, 1), MakeXYZ(0, 1, 0), MakeXYZ(2, 3, 2)};  // z = x
    struct Case {
        const char* what;
        XYZVector first, second;
        BOOL inPlane;
    };
    const Case cases[] = {
        {"four points of z = 0", flat, {}, TRUE},
        {"one point lifted", flat, {MakeXYZ(3, 3, 1)}, FALSE},
        {"second list continues the plane", flat, {MakeXYZ(-4, 2, 0), MakeXYZ(9, 9, 0)}, TRUE},
        {"plane from the second list", {MakeXYZ(4, 4, 4)}, tilted, TRUE},
        {"first list off the second's plane", {MakeXYZ(4, 4, 3)}, tilted, FALSE},
        {"two points each", {flat[0], flat[1]}, {flat[2], flat[3]}, FALSE},
        {"first three collinear", {MakeXYZ(0, 0, 0), MakeXYZ(1, 1, 1), MakeXYZ(2, 2, 2), MakeXYZ(0, 1, 0)}, {}, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AllPointsInPlane(c.first, c.second), c.inPlane);
    }
}
