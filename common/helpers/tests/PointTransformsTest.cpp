/*
 * Checks the in-place transforms of point lists and arrays, the collection of distinct coordinates
 * and the comparisons of polygons and planes. Most transforms exist for a vector and for a raw
 * array with a count, and the mirror test holds both forms to the same results. Calls within a
 * test often build on each other: the points left by one transform are the input of the next, so
 * their order matters. The eps stored in a point serves as its comparison tolerance.
 */
#include "helpers/PointTransforms.h"
#include "geometry/Angles.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {
}

TEST(PointTransforms, RotateAboutACentre) {
    XYVector points{{2, 0}, {1, 5}};
    RotateAbout(points, {1e6, -1e6}, 0.0);  // exactly 0: untouched, whatever the centre
    EXPECT_EQ(points[0].x, 2);
    EXPECT_EQ(points[1].y, 5);
    // Positive angles turn counter-clockwise: (1, 5) lies (0, 5) from the centre, which becomes
    // (-5, 0) and so the point (-4, 0).
    RotateAbout(points, {1, 0}, kPi / 2);
    EXPECT_NEAR(points[0].x, 1, 1e-15);
    EXPECT_NEAR(points[0].y, 1, 1e-15);
    EXPECT_NEAR(points[1].x, -4, 1e-15);
    EXPECT_NEAR(points[1].y, 0, 1e-15);

    XY array[2] = {{1, 0}, {0, 1}};
    // The turn is about the origin and comes before the shift: (1, 0) goes to (-1, 0), then to (9,
    // 20).
    RotateTranslatePointArray(array, 2, kPi, 10, 20);
    EXPECT_NEAR(array[0].x, 9, 1e-15);
    EXPECT_NEAR(array[0].y, 20, 1e-15);
    EXPECT_NEAR(array[1].x, 10, 1e-15);
    EXPECT_NEAR(array[1].y, 19, 1e-15);
    // The count of 1 limits the turn to the first point, which still holds (9, 20) from the call
    // above.
    RotateAboutPointArray(array, 1, {10, 20}, kPi / 2);
    EXPECT_NEAR(array[0].x, 10, 1e-14);
    EXPECT_NEAR(array[0].y, 19, 1e-14);
}

TEST(PointTransforms, ScaleAndMirror) {
    XYVector points{{3, 4}};
    // The offset (2, 3) from the centre becomes (4, -3), giving (5, -2); a negative factor also
    // mirrors.
    ScaleAboutXY(points, {1, 1}, 2, -1);
    EXPECT_EQ(points[0].x, 5);
    EXPECT_EQ(points[0].y, -2);
    ScaleAbout(points, {5, 0}, 3);
    EXPECT_EQ(points[0].x, 5);
    EXPECT_EQ(points[0].y, -6);

    XYZVector space{XYZ{0.5, 2, 2, 2}};
    // Each axis has its own factor, for example z = 1 + (2 - 1) * 4 = 5, and eps is carried
    // through unscaled.
    ScaleXYZAbout(space, MakeXYZ(1, 1, 1), MakeXYZ(2, 3, 4));
    EXPECT_EQ(space[0].x, 3);
    EXPECT_EQ(space[0].y, 4);
    EXPECT_EQ(space[0].z, 5);
    EXPECT_EQ(space[0].eps, 0.5);

    struct Case {
        BOOL flagY, flagX;
        double x, y;
    };
    // A flagged coordinate is subtracted from the matching value of (10, 6): x = 10 - 3 = 7, y = 6
    // - 4 = 2. The mirror axis therefore lies at half that value, not at the value itself.
    const Case cases[] = {{FALSE, FALSE, 3, 4}, {FALSE, TRUE, 7, 4}, {TRUE, FALSE, 3, 2}, {TRUE, TRUE, 7, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flagY << c.flagX);
        XYVector p{{3, 4}};
        MirrorPoints(p, {10, 6}, c.flagY, c.flagX);
        EXPECT_EQ(p[0].x, c.x);
        EXPECT_EQ(p[0].y, c.y);
        XY a[1] = {{3, 4}};
        MirrorPointArray(a, 1, {10, 6}, c.flagY, c.flagX);
        EXPECT_EQ(a[0].x, c.x);
        EXPECT_EQ(a[0].y, c.y);
    }
}

TEST(PointTransforms, PercentPointsAndDistinctValues) {
    const XYZ mid = XYZAtPercent(MakeXYZ(0, 0, 0), MakeXYZ(2, 4, 6), 50);
    EXPECT_EQ(mid.x, 1);
    EXPECT_EQ(mid.z, 3);
    // Percentages above 100 are not clamped: 4 * 1.5 = 6 lies beyond the end point.
    EXPECT_EQ(XYZAtPercent(MakeXYZ(0, 0, 0), MakeXYZ(2, 4, 6), 150).y, 6);

    DBLVector xs{99};
    DistinctX({{1.00001, 0}, {1.00002, 5}, {2, 5}, {1.00004, 7}}, xs);
    EXPECT_EQ(xs, (DBLVector{1.00001, 2}));  // equal at four decimals: the first stays
    DBLVector ys;
    DistinctY({{1.00001, 0}, {1.00002, 5}, {2, 5}, {1.00004, 7}}, ys);
    EXPECT_EQ(ys, (DBLVector{0, 5, 7}));
}

TEST(PointTransforms, SamePolygonInEitherDirectionFromAnyStart) {
    const XYZVector triangle{MakeXYZ(0, 0, 0), MakeXYZ(1, 0, 0), MakeXYZ(0, 1, 0)};
    const XYZVector square{MakeXYZ(0, 0, 0), MakeXYZ(1, 0, 0), MakeXYZ(1, 1, 0), MakeXYZ(0, 1, 0)};
    struct Case {
        const char* what;
        XYZVector first, second;
        bool same;
    };
    // The same corners are not enough, since neighbours must match too, which is why the crossed
    // order fails. Fewer than three points are no polygon, even when both lists are equal.
    const Case cases[] = {
        {"backwards from the second point", triangle, {triangle[1], triangle[0], triangle[2]}, true},
        {"forwards from the third point", square, {square[2], square[3], square[0], square[1]}, true},
        {"backwards square", square, {square[3], square[2], square[1], square[0]}, true},
        {"within eps", square, {square[0], square[1], MakeXYZ(1.00005, 1, 0), square[3]}, true},
        {"one corner moved beyond eps", square, {square[0], square[1], MakeXYZ(1.0002, 1, 0), square[3]}, false},
        {"two points", {square[0], square[1]}, {square[0], square[1]}, false},
        {"different lengths", square, triangle, false},
        {"crossed order", square, {square[0], square[2], square[1], square[3]}, false},
        {"first point missing", triangle, {square[1], square[2], square[3]}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsSamePolygonXYZ(c.first, c.second), c.same);
    }
    // The first list's eps decides.
    XYZVector loose = square;
    // An offset of 0.005 now passes, although the corners of the second list keep their own
    // tighter eps.
    for (XYZ& p : loose) p.eps = 0.01;
    EXPECT_TRUE(IsSamePolygonXYZ(loose, {square[0], square[1], MakeXYZ(1.005, 1, 0), square[3]}));
}

TEST(PointTransforms, RotateXYZArrayTurnsAboutXThenYThenZ) {
    struct Case {
        const char* what;
        XYZ in;
        double ax, ay, az;
        double x, y, z;
    };
    // The last row is compared exactly, so angles of 1e-6 must be skipped, not applied: turning
    // (1, 2, 3) by them would shift the coordinates by about a millionth.
    const Case cases[] = {
        {"quarter turn about z", MakeXYZ(1, 0, 0), 0, 0, kPi / 2, 0, 1, 0},
        {"quarter turn about x", MakeXYZ(0, 1, 0), kPi / 2, 0, 0, 0, 0, 1},
        {"quarter turn about y", MakeXYZ(0, 0, 1), 0, kPi / 2, 0, 1, 0, 0},
        // x first: (0, 1, 0) -> (0, 0, 1); then y: -> (1, 0, 0); then z: -> (0, 1, 0)
        {"x, then y, then z", MakeXYZ(0, 1, 0), kPi / 2, kPi / 2, kPi / 2, 0, 1, 0},
        {"angles up to 1e-6 count as 0", MakeXYZ(1, 2, 3), 1e-7, -1e-6, 1e-6, 1, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XYZ p[1] = {c.in};
        // Unlike scaling, this rotation resets eps, and the odd start value makes that visible.
        p[0].eps = 0.5;
        RotateXYZArray(p, 1, c.ax, c.ay, c.az);
        EXPECT_EQ(p[0].eps, 0.0001);
        // Tiny cosine terms are cut to exactly 0.
        EXPECT_EQ(p[0].x, c.x);
        EXPECT_EQ(p[0].y, c.y);
        EXPECT_EQ(p[0].z, c.z);
    }
}

TEST(PointTransforms, IsPlanarXYZ) {
    struct Case {
        const char* what;
        XYZVector points;
        bool planar;
    };
    // Three points pass even when collinear. From four on, the first three must fix the plane, so
    // a collinear start gives false although those four points all lie in z = 0.
    const Case cases[] = {
        {"two points", {MakeXYZ(0, 0, 0), MakeXYZ(1, 0, 0)}, false},
        {"three collinear points", {MakeXYZ(0, 0, 0), MakeXYZ(1, 0, 0), MakeXYZ(2, 0, 0)}, true},
        {"first three collinear, a fourth", {MakeXYZ(0, 0, 0), MakeXYZ(1, 0, 0), MakeXYZ(2, 0, 0), MakeXYZ(0, 1, 0)},
         false},
        {"square in z = 2", {MakeXYZ(0, 0, 2), MakeXYZ(1, 0, 2), MakeXYZ(1, 1, 2), MakeXYZ(0, 1, 2)}, true},
        {"corner lifted", {MakeXYZ(0, 0, 2), MakeXYZ(1, 0, 2), MakeXYZ(1, 1, 2), MakeXYZ(0, 1, 2.5)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsPlanarXYZ(c.points), c.planar);
    }
}
