/*
 * Checks CGVKreisbogen, a plane with a radius, a start angle and a sweep that runs
 * counter-clockwise in that plane. Some methods treat it as the full circle and ignore the sweep,
 * others accept only points on the arc itself, and the expected values pin down which is which.
 * Most tests run a table of cases through one method, with SCOPED_TRACE naming the row that fails.
 * The remaining ones build on the same basics: meetings with lines and circles, the choice between
 * two meeting points, extension of segments, distances, division into chords, and arcs through
 * three points.
 */
#include "geometry/CGVKreisbogen.h"
#include "geometry/Angles.h"
#include "geometry/GeoConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Expectations.h"

using kostra::testing::ExpectPoint;

namespace {
CGVPunkt OnUnitCircle(double degrees) {
    const double a = degrees * kPi / 180.0;
    return CGVPunkt(std::cos(a), std::sin(a), 0.0);
}
}  // namespace

TEST(CGVKreisbogen, SetArcNormalisesItsAngles) {
    struct Case {
        double r, start, sweep;
        double radius, nStart, nSweep;
    };
    // The radius loses its sign, the start is brought into one turn (3π and 7π both become π), and
    // a sweep of 0 means the full circle. A sweep of -π/2 becomes 2π - π/2 = 3π/2 while the start
    // stays the start.
    const Case cases[] = {
        {-2.0, 3 * kPi, 0.0, 2.0, kPi, 2 * kPi},
        {1.0, -kPi / 2, -kPi / 2, 1.0, 3 * kPi / 2, 3 * kPi / 2},  // a negative sweep gives its complement
        {1.0, 7 * kPi, 2 * kPi, 1.0, kPi, 2 * kPi},
        {3.0, 0.5, 1.0, 3.0, 0.5, 1.0},
    };
    for (const Case& c : cases) {
        CGVKreisbogen a;
        a.SetArc(c.r, c.start, c.sweep);
        EXPECT_EQ(a.m_dRadius, c.radius);
        EXPECT_NEAR(a.m_dStart, c.nStart, 1e-12);
        EXPECT_NEAR(a.m_dSweep, c.nSweep, 1e-12);
    }
    CGVKreisbogen empty;
    EXPECT_TRUE(empty.IsEmpty());
    // A radius of 1e-7 is below the tolerance and counts as no arc at all.
    EXPECT_TRUE(CGVKreisbogen(g_GeoPlaneXY, 1e-7, 0, 1).IsEmpty());
    EXPECT_TRUE(CGVKreisbogen(g_GeoPlaneXY, 1.0, 0, 0).IsFullCircle());
    EXPECT_FALSE(CGVKreisbogen(g_GeoPlaneXY, 1.0, 0, kPi).IsFullCircle());

    // Copies and assignment take plane and values.
    const CGVKreisbogen tilted(CGVPunkt(0, 0, 1), CGVPunkt(1, 0, 1), CGVPunkt(0, 1, 2), 2.0, 0.5, 1.5);
    CGVKreisbogen copy(tilted), assigned;
    assigned = tilted;
    for (const CGVKreisbogen* a : {&copy, &assigned}) {
        EXPECT_EQ(a->m_dRadius, 2.0);
        EXPECT_EQ(a->m_dSweep, 1.5);
        // A point computed from the copy depends on its plane as well, so this covers what the two
        // value checks leave out.
        ExpectPoint(a->PointAtAngle(1.0), tilted.PointAtAngle(1.0).m_x, tilted.PointAtAngle(1.0).m_y,
                    tilted.PointAtAngle(1.0).m_z);
    }
}

TEST(CGVKreisbogen, BoundaryOfAQuarterArc) {
    const CGVKreisbogen quarter(g_GeoPlaneXY, 1.0, 0.0, kPi / 2);
    struct Case {
        CGVPunkt p;
        bool onCircle, onArc;
        double angle;
    };
    // (1, -1e-7) has an angle of almost 2π, far past the sweep of π/2, and still belongs to the
    // arc because it is within tolerance of the start. A plain comparison of angle and sweep would
    // lose it. The angle of 0.0 in rows off the circle is only a filler and is not compared.
    const Case cases[] = {
        {{0, 1, 0}, true, true, kPi / 2},
        {{-1, 0, 0}, true, false, kPi},
        {{1, 0, 0}, true, true, 0.0},
        {{1, -1e-7, 0}, true, true, 2 * kPi - 1e-7},  // just below a full turn
        {{0, -1, 0}, true, false, 3 * kPi / 2},
        {{0.5, 0, 0}, false, false, 0.0},
        {{0, 1, 0.01}, false, false, 0.0},  // off the plane
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.m_x << "," << c.p.m_y << "," << c.p.m_z);
        double angle = -1.0;
        // FALSE asks about the full circle, the TRUE below about the arc only. The angle pointer
        // may be null when the caller does not want the angle.
        EXPECT_EQ(static_cast<bool>(quarter.IsOnBoundary(c.p, &angle, FALSE)), c.onCircle);
        if (c.onCircle) {
            EXPECT_NEAR(angle, c.angle, 1e-12);
        }
        EXPECT_EQ(static_cast<bool>(quarter.IsOnBoundary(c.p, nullptr, TRUE)), c.onArc);
    }
    // The disc counts as the area, whatever the sweep.
    EXPECT_TRUE(quarter.Contains(CGVPunkt(-0.5, 0, 0)));
    // The rim has a tolerance too: 1e-7 beyond the radius still counts as inside.
    EXPECT_TRUE(quarter.Contains(CGVPunkt(1 + 1e-7, 0, 0)));
    EXPECT_FALSE(quarter.Contains(CGVPunkt(1.1, 0, 0)));
    EXPECT_FALSE(quarter.Contains(CGVPunkt(0, 0, 1)));
    EXPECT_FALSE(CGVKreisbogen().Contains(CGVPunkt(0, 0, 0)));

    // Angles measured in a tilted plane come back as they were put in.
    const CGVKreisbogen tilted(CGVPunkt(1, 2, 3), CGVPunkt(3, 2, 4), CGVPunkt(1, 5, 2), 2.5, 1.0, 4.0);
    for (double theta : {0.0, 0.7, 2.0, 3.9}) {
        double angle = -1.0;
        EXPECT_TRUE(tilted.IsOnBoundary(tilted.PointAtAngle(theta), &angle, TRUE));
        EXPECT_NEAR(angle, theta, 1e-9);
    }
    EXPECT_FALSE(tilted.IsOnBoundary(tilted.PointAtAngle(5.0), nullptr, TRUE));
}

TEST(CGVKreisbogen, LineAndCircleMeetTangentNoneOrTwice) {
    const CGVKreisbogen circle(g_GeoPlaneXY, 1.0, 0.0, kPi / 4);  // the sweep does not matter here
    struct Case {
        const char* name;
        CGVGerade g;
        int count;
        CGVPunkt first, second;
    };
    const double s = std::sqrt(0.75);
    // The line counts as endless, and its direction sets the order of the points: the segment from
    // x = 3 to x = 2 does not reach the circle but gives (1,0,0) and then (-1,0,0). The secant at
    // y = 0.5 meets at x = ±√(1 - 0.25). A line that pierces the plane has one point in it at
    // most, which counts only if it lies on the circle, not inside it.
    const Case cases[] = {
        {"x axis along +x", {CGVPunkt(-2, 0, 0), CGVPunkt(2, 0, 0)}, 2, {-1, 0, 0}, {1, 0, 0}},
        {"x axis along -x", {CGVPunkt(3, 0, 0), CGVPunkt(2, 0, 0)}, 2, {1, 0, 0}, {-1, 0, 0}},
        {"secant", {CGVPunkt(0, 0.5, 0), CGVVektor(1, 0, 0)}, 2, {-s, 0.5, 0}, {s, 0.5, 0}},
        {"tangent", {CGVPunkt(-2, 1, 0), CGVPunkt(2, 1, 0)}, 1, {0, 1, 0}, {}},
        {"passing by", {CGVPunkt(-2, 2, 0), CGVPunkt(2, 2, 0)}, 0, {}, {}},
        {"piercing the plane on the circle", {CGVPunkt(1, 0, -1), CGVPunkt(1, 0, 1)}, 1, {1, 0, 0}, {}},
        {"piercing the plane inside", {CGVPunkt(0, 0, -1), CGVPunkt(0, 0, 1)}, 0, {}, {}},
        {"parallel above the plane", {CGVPunkt(-2, 0, 1), CGVPunkt(2, 0, 1)}, 0, {}, {}},
        {"degenerate line", {CGVPunkt(1, 0, 0), CGVPunkt(1, 0, 0)}, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGVPunkt pts[2];
        const int n = circle.IntersectLineCircle(c.g, pts);
        // A wrong count ends the test here, because the checks below index pts by it.
        ASSERT_EQ(n, c.count);
        if (n > 0)
            ExpectPoint(pts[0], c.first.m_x, c.first.m_y, c.first.m_z);
        if (n > 1)
            ExpectPoint(pts[1], c.second.m_x, c.second.m_y, c.second.m_z);
        // Starts with five entries to show that IntersectLine replaces the list instead of adding
        // to it.
        std::vector<CGVPunkt> list(5);
        EXPECT_EQ(circle.IntersectLine(c.g, list), c.count);
        EXPECT_EQ(list.size(), static_cast<std::size_t>(c.count));
    }
    // A circle standing in the ZX plane meets the z axis at its poles.
    const CGVKreisbogen standing(g_GeoPlaneZX, 2.0, 0.0, 2 * kPi);
    CGVPunkt pts[2];
    ASSERT_EQ(standing.IntersectLineCircle(CGVGerade(CGVPunkt(0, 0, -5), CGVPunkt(0, 0, 5)), pts), 2);
    ExpectPoint(pts[0], 0, 0, -2);
    ExpectPoint(pts[1], 0, 0, 2);
}

TEST(CGVKreisbogen, TwoCirclesMeet) {
    const double h = std::sqrt(3.0) / 2;
    struct Case {
        const char* name;
        CGVKreisbogen other;
        int count;
        CGVPunkt first, second;
    };
    // Full circles are meant although each sweep is 1 radian: seen from (1,0,0), the point (0.5,
    // -h) lies at 240°. For centres 1 apart the common chord is at 0.5 and its half length is √(1
    // - 0.25) = √3/2. Touching means a distance of 1 + 1 = 2. Of two points, the one with the
    // smaller coordinate comes first in both overlapping rows.
    const Case cases[] = {
        {"overlapping, centres along x", {CGVEbene(0, CGVPunkt(1, 0, 0)), 1, 0, 1}, 2, {0.5, -h, 0}, {0.5, h, 0}},
        {"overlapping, centres along y", {CGVEbene(0, CGVPunkt(0, 1, 0)), 1, 0, 1}, 2, {-h, 0.5, 0}, {h, 0.5, 0}},
        {"touching", {CGVEbene(0, CGVPunkt(2, 0, 0)), 1, 0, 1}, 1, {1, 0, 0}, {}},
        {"apart", {CGVEbene(0, CGVPunkt(3, 0, 0)), 1, 0, 1}, 0, {}, {}},
        {"concentric", {g_GeoPlaneXY, 2, 0, 1}, 0, {}, {}},
        {"not coplanar", {CGVEbene(0, CGVPunkt(1, 0, 0.5)), 1, 0, 1}, 0, {}, {}},
        {"empty", {}, 0, {}, {}},
    };
    const CGVKreisbogen unit(g_GeoPlaneXY, 1.0, 0.0, 2 * kPi);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGVPunkt pts[2];
        const int n = unit.IntersectCircles(c.other, pts);
        ASSERT_EQ(n, c.count);
        if (n > 0)
            ExpectPoint(pts[0], c.first.m_x, c.first.m_y, c.first.m_z);
        if (n > 1)
            ExpectPoint(pts[1], c.second.m_x, c.second.m_y, c.second.m_z);
    }
}

TEST(CGVKreisbogen, PicksTheMeetingPointNearStartOrEnd) {
    // Upper half circle, start at (1, 0), end at (-1, 0).
    const CGVKreisbogen half(g_GeoPlaneXY, 1.0, 0.0, kPi);
    const double s = std::sqrt(0.75);
    CGVPunkt x;
    const CGVGerade above(CGVPunkt(-2, 0.5, 0), CGVPunkt(2, 0.5, 0));  // meets at 150° then 30°
    // TRUE asks for the point near the start, FALSE for the one near the end, whatever order the
    // line meets them in. Here the start gets the second point, 30°.
    EXPECT_TRUE(half.IntersectLineNear(above, TRUE, x));
    ExpectPoint(x, s, 0.5, 0);
    EXPECT_TRUE(half.IntersectLineNear(above, FALSE, x));
    ExpectPoint(x, -s, 0.5, 0);

    // Both points (200° and 170°) lie nearer the end: none is near the start.
    const CGVGerade nearEnd(OnUnitCircle(200), OnUnitCircle(170));
    // Preset so that the refused call can be seen to leave x alone.
    x.Set(9, 9, 9);
    EXPECT_FALSE(half.IntersectLineNear(nearEnd, TRUE, x));
    ExpectPoint(x, 9, 9, 9);
    // The line meets 200° first, so the answer is not simply the first point: 170° is 10° from the
    // end, while 200° is 20° from it and beyond the arc.
    EXPECT_TRUE(half.IntersectLineNear(nearEnd, FALSE, x));
    ExpectPoint(x, OnUnitCircle(170).m_x, OnUnitCircle(170).m_y, 0, 1e-9);
    EXPECT_FALSE(half.IntersectLineNear(CGVGerade(CGVPunkt(-2, 3, 0), CGVPunkt(2, 3, 0)), TRUE, x));

    // The arc meeting a circle round (0, 1): at 30° and 150°.
    const CGVKreisbogen other(CGVEbene(0, CGVPunkt(0, 1, 0)), 1.0, 0.0, 2 * kPi);
    EXPECT_TRUE(half.IntersectArcNear(other, TRUE, x));
    ExpectPoint(x, s, 0.5, 0, 1e-9);
    EXPECT_TRUE(half.IntersectArcNear(other, FALSE, x));
    ExpectPoint(x, -s, 0.5, 0, 1e-9);
    // A single meeting point at the top, halfway: near neither end.
    EXPECT_FALSE(half.IntersectLineNear(CGVGerade(CGVPunkt(-2, 1, 0), CGVPunkt(2, 1, 0)), TRUE, x));

    EXPECT_TRUE(half.IsCloserToEnd(OnUnitCircle(120)));
    EXPECT_FALSE(half.IsCloserToEnd(OnUnitCircle(60)));
    // 350° is 10° from the start but 170° from the end. Counted only forwards from the start, it
    // would seem to lie past the end at 180°.
    EXPECT_FALSE(half.IsCloserToEnd(OnUnitCircle(350)));  // the short way round to the start
}

TEST(CGVKreisbogen, ExtendsASegmentUpToTheArc) {
    const CGVKreisbogen quarter(g_GeoPlaneXY, 2.0, 0.0, kPi / 2);
    // Height of the circle above x = 0.5: √(2² - 0.5²), about 1.94.
    const double y = std::sqrt(4.0 - 0.25);
    CGVGerade h;
    const CGVGerade g(CGVPunkt(0.5, 0, 0), CGVPunkt(0.5, 0.5, 0));
    // As with a line, h is only the added piece, from the chosen end of g to the arc.
    EXPECT_TRUE(quarter.Extend(g, TRUE, h));
    ExpectPoint(h.GetOrigin(), 0.5, 0.5, 0);
    ExpectPoint(h.GetEnd(), 0.5, y, 0);
    EXPECT_FALSE(quarter.Extend(g, FALSE, h));  // behind g the circle is met off the arc
    EXPECT_FALSE(quarter.Extend(CGVGerade(CGVPunkt(0.5, 0, 0), CGVPunkt(0.5, 3, 0)), TRUE, h));  // met inside g
    const CGVKreisbogen full(g_GeoPlaneXY, 2.0, 0.0, 2 * kPi);
    // The full circle accepts the point (0.5, -y) that the quarter arc refused, so the sweep made
    // the difference.
    EXPECT_TRUE(full.Extend(g, FALSE, h));
    ExpectPoint(h.GetOrigin(), 0.5, 0, 0);
    ExpectPoint(h.GetEnd(), 0.5, -y, 0);
}

TEST(CGVKreisbogen, DistancesProjectionAndTangent) {
    const CGVKreisbogen circle(g_GeoPlaneXY, 2.0, 0.0, kPi / 2);
    struct Case {
        CGVPunkt p;
        double dist;
        int side;
    };
    // The side is 0 inside or on the circle and 2 outside. For (0,0,3) the distance is that to the
    // centre less the radius, 3 - 2 = 1, although the point stands straight above the centre.
    const Case cases[] = {
        {{0, 0, 0}, 2.0, 2},  // the centre reports the radius, outside
        {{3, 0, 0}, 1.0, 2},
        {{1, 0, 0}, 1.0, 0},
        {{0, 2, 0}, 0.0, 0},
        {{0, 0, 3}, 1.0, 2},  // measured in space
    };
    for (const Case& c : cases) {
        double d = -1.0;
        int side = -1;
        EXPECT_TRUE(circle.DistanceFromCircle(c.p, d, &side));
        EXPECT_NEAR(d, c.dist, 1e-12);
        EXPECT_EQ(side, c.side);
    }
    double d = -1.0, angle = -1.0;
    EXPECT_FALSE(CGVKreisbogen().DistanceFromCircle(CGVPunkt(1, 0, 0), d));

    CGVPunkt q;
    // (3,3) is 3√2 from the centre, so the distance is 3√2 - 2, and the nearest point keeps the
    // direction at length 2, which gives (√2, √2).
    EXPECT_TRUE(circle.NearestPoint(CGVPunkt(3, 3, 0), q, &d));
    ExpectPoint(q, std::sqrt(2.0), std::sqrt(2.0), 0);
    EXPECT_NEAR(d, 3 * std::sqrt(2.0) - 2, 1e-12);
    // The angle 3π/2 lies outside the sweep of π/2: the projection goes to the full circle.
    EXPECT_TRUE(circle.ProjectToCircle(CGVPunkt(0, -1, 0), angle));
    EXPECT_NEAR(angle, 3 * kPi / 2, 1e-12);
    // The centre has no direction to any point of the circle, hence no angle.
    EXPECT_FALSE(circle.ProjectToCircle(CGVPunkt(0, 0, 0), angle));
    int end = -1;
    // (1,3) is seen at about 72°, nearer the end at 90°, which is reported as 1; (3,1) at about
    // 18° is nearer the start, reported as 0.
    EXPECT_TRUE(circle.IsNearerEnd(CGVPunkt(1, 3, 0), end));
    EXPECT_EQ(end, 1);
    EXPECT_TRUE(circle.IsNearerEnd(CGVPunkt(3, 1, 0), end));
    EXPECT_EQ(end, 0);

    // The tangent runs in the arc's direction, centred on its point.
    CGVGerade h;
    EXPECT_TRUE(circle.TangentAt(kPi / 2, 2.0, h));
    ExpectPoint(h.GetOrigin(), 1, 2, 0);
    ExpectPoint(h.GetEnd(), -1, 2, 0);
    // The second argument is the tangent's length, and 1e-6 is too short to give a line.
    EXPECT_FALSE(circle.TangentAt(0.0, 1e-6, h));

    double a = -1.0;
    // The angle is 2·asin(chord / 2r): for a chord of 2 and radius 2 that is 2·asin(0.5) = π/3. At
    // 4.5 the quotient is 1.125, outside the range of asin.
    EXPECT_TRUE(circle.ChordAngle(2.0, a));
    EXPECT_NEAR(a, kPi / 3, 1e-12);
    EXPECT_TRUE(circle.ChordAngle(4.0, a));
    EXPECT_NEAR(a, kPi, 1e-12);
    a = -1.0;
    EXPECT_FALSE(circle.ChordAngle(4.5, a));  // longer than the diameter: no angle, no NaN
    EXPECT_EQ(a, -1.0);
}

TEST(CGVKreisbogen, ChordsAndPoints) {
    const CGVKreisbogen half(g_GeoPlaneXY, 1.0, 0.0, kPi);
    struct Case {
        int n, chords;
    };
    // A positive n is the number of chords for a full turn, rounded up for the arc's share: 12
    // gives 6 on a half circle, 7 gives 3.5 and so 4. A negative n is the number for this arc
    // itself, so -5 gives 5. Zero gives none.
    const Case cases[] = {{12, 6}, {7, 4}, {-5, 5}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // Both lists start with one entry, which must survive: the two methods append, unlike
        // IntersectLine.
        std::vector<CGVPunkt> pts = {CGVPunkt(9, 9, 9)};
        std::vector<CGVGerade> chords(1);
        // n chords have n + 1 end points, but no chords means no points either, not a single one.
        const int points = c.chords > 0 ? c.chords + 1 : 0;
        EXPECT_EQ(half.AppendPoints(pts, c.n), points);
        EXPECT_EQ(half.GetChords(chords, c.n), c.chords);
        ASSERT_EQ(pts.size(), static_cast<std::size_t>(points + 1));
        EXPECT_EQ(chords.size(), static_cast<std::size_t>(c.chords + 1));
        if (points > 0) {
            ExpectPoint(pts[1], 1, 0, 0);
            ExpectPoint(pts.back(), -1, 0, 0);
            ExpectPoint(chords.back().GetEnd(), -1, 0, 0);
        }
    }
    std::vector<CGVPunkt> pts;
    // On a full circle the start point appears again as the last, so 12 chords give 13 points.
    EXPECT_EQ(CGVKreisbogen(g_GeoPlaneXY, 1.0, 0.0, 2 * kPi).AppendPoints(pts, 12), 13);
    EXPECT_EQ(CGVKreisbogen().AppendPoints(pts, 12), 0);
}

TEST(CGVKreisbogen, ArcThroughThreePoints) {
    struct Case {
        const char* name;
        CGVPunkt p1, p2, p3;
        CGVPunkt centre;
        double radius, start, sweep;
    };
    // The arc runs counter-clockwise from p1 to p3; p2 helps to fix the circle but does not turn
    // the direction. In the second row it runs from 180° to 360° and leaves p2 at 90° aside. In
    // the last row p1 is at 0° and p3 at 270° as seen from (1,1), hence a sweep of 3π/2.
    const Case cases[] = {
        {"upper half", {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 0}, 1.0, 0.0, kPi},
        {"lower half (counter-clockwise from p1)", {-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}, 1.0, kPi, kPi},
        {"p2 off the arc", {2, 1, 0}, {1, 2, 0}, {1, 0, 0}, {1, 1, 0}, 1.0, 0.0, 3 * kPi / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CGVKreisbogen a(g_GeoPlaneXY, c.p1, c.p2, c.p3);
        ExpectPoint(a.GetCentre(), c.centre.m_x, c.centre.m_y, c.centre.m_z);
        EXPECT_NEAR(a.m_dRadius, c.radius, 1e-12);
        EXPECT_NEAR(a.m_dStart, c.start, 1e-12);
        EXPECT_NEAR(a.m_dSweep, c.sweep, 1e-12);
        ExpectPoint(a.GetStartPoint(), c.p1.m_x, c.p1.m_y, c.p1.m_z);
    }
    // Without a plane the three points give it: a circle of radius 2 at
    // height 5, its normal +z, so p1 -> p3 runs over p2.
    const CGVKreisbogen free(g_GeoZeroPlane, CGVPunkt(2, 0, 5), CGVPunkt(0, 2, 5), CGVPunkt(-2, 0, 5));
    ExpectPoint(free.GetCentre(), 0, 0, 5);
    EXPECT_NEAR(free.m_dRadius, 2.0, 1e-12);
    EXPECT_NEAR(free.m_dSweep, kPi, 1e-12);
    EXPECT_TRUE(free.IsOnBoundary(CGVPunkt(0, 2, 5), nullptr, TRUE));
    EXPECT_NEAR(free.m_U.Length(), 1.0, 1e-12);

    // Points on one line have no circle through them, so the result is empty even with a valid
    // plane. The next case fails one step earlier, as such points do not span a plane either.
    const CGVKreisbogen collinear(g_GeoPlaneXY, CGVPunkt(0, 0, 0), CGVPunkt(1, 0, 0), CGVPunkt(2, 0, 0));
    EXPECT_TRUE(collinear.IsEmpty());
    const CGVKreisbogen nowhere(g_GeoZeroPlane, CGVPunkt(0, 0, 0), CGVPunkt(1, 0, 0), CGVPunkt(2, 0, 0));
    EXPECT_TRUE(nowhere.IsEmpty());
}
