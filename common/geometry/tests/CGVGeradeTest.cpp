/*
 * Checks CGVGerade, which holds an origin and a direction and serves both as an endless line and
 * as the segment from GetOrigin to GetEnd. Positions on it are given by a parameter t that is 0 at
 * the origin and 1 at the end, so flags or a range test on t decide which of the two readings
 * applies. The tests cover points on the line, meetings and distances of two lines, feet of
 * points, merging, extending and constructions in a plane. Results come back through reference
 * arguments, which several tests preset with odd values to see whether a refused call writes them.
 */
#include "geometry/CGVGerade.h"
#include "geometry/Angles.h"
#include "geometry/GeoConstants.h"

#include <gtest/gtest.h>

#include <numbers>

#include "Expectations.h"

using kostra::testing::ExpectPoint;

TEST(CGVGerade, PointsOnTheSegmentWithinItsParameterTolerance) {
    const CGVGerade g(CGVPunkt(0, 0, 0), CGVPunkt(1, 0, 0));
    struct Case {
        CGVPunkt p;
        bool onLine, onSegment;
        double t;
    };
    // The segment has length 1, so t equals x. The tolerance beyond either end lies between 1e-6,
    // still accepted, and 1e-5, refused.
    const Case cases[] = {
        {{1.000001, 0, 0}, true, true, 1.000001},
        {{-0.000001, 0, 0}, true, true, -0.000001},
        {{1.00001, 0, 0}, true, false, 1.00001},
        {{0, 0, 0}, true, true, 0.0},
        {{-3, 0, 0}, true, false, -3.0},
        {{0.5, 0.01, 0}, false, false, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p.m_x);
        double t = -99.0;
        EXPECT_EQ(static_cast<bool>(g.ContainsPoint(c.p, t, FALSE)), c.onLine);
        // Checked in every row, so t is written even for the point 0.01 off the line, where the
        // call itself gives FALSE.
        EXPECT_NEAR(t, c.t, 1e-15);
        EXPECT_EQ(static_cast<bool>(g.ContainsPoint(c.p, t, TRUE)), c.onSegment);
    }
    double t = -99.0;
    // Without a direction there is no parameter to compute, so here t keeps its preset value.
    EXPECT_FALSE(g_GeoZeroLine.ContainsPoint(g_GeoOrigin, t, FALSE));
    EXPECT_EQ(t, -99.0);
}

TEST(CGVGerade, MeetingParallelAndSkewLines) {
    struct Case {
        const char* name;
        CGVGerade a, b;
        bool hasParam;
        double t;
        bool meets;
        CGVPunkt x;
        double distance;  // signed for skew lines
    };
    // For the skew pair IntersectParam still succeeds: t = 0 is the point of a nearest to b, while
    // Intersect refuses because the lines are 1 apart. The sign of that distance goes with the
    // cross product of the directions, (1,0,0) x (0,1,0) = (0,0,1): b lies along it from a and
    // gives -1. The parallel pair shows that the length 3 of b's direction does not scale the
    // distance.
    const Case cases[] = {
        {"crossing", {CGVPunkt(0, 0, 0), CGVPunkt(2, 0, 0)}, {CGVPunkt(1, -1, 0), CGVPunkt(1, 1, 0)}, true, 0.5, true,
         {1, 0, 0}, 0.0},
        {"crossing beyond the segments", {CGVPunkt(0, 0, 0), CGVPunkt(1, 1, 1)}, {CGVPunkt(3, 0, 3), CGVPunkt(3, 1, 3)},
         true, 3.0, true, {3, 3, 3}, 0.0},
        {"parallel", {CGVPunkt(0, 0, 0), CGVVektor(1, 0, 0)}, {CGVPunkt(0, 2, 0), CGVVektor(3, 0, 0)}, false, 0.0, false,
         {}, 2.0},
        {"skew", {CGVPunkt(0, 0, 0), CGVVektor(1, 0, 0)}, {CGVPunkt(0, 0, 1), CGVVektor(0, 1, 0)}, true, 0.0, false, {},
         -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double t = -99.0;
        EXPECT_EQ(static_cast<bool>(c.a.IntersectParam(c.b, t)), c.hasParam);
        if (c.hasParam) {
            EXPECT_NEAR(t, c.t, 1e-12);
        }
        CGVPunkt x(-7, -7, -7);
        EXPECT_EQ(static_cast<bool>(c.a.Intersect(c.b, x)), c.meets);
        if (c.meets) {
            ExpectPoint(x, c.x.m_x, c.x.m_y, c.x.m_z);
        } else {
            ExpectPoint(x, -7, -7, -7);  // not written on failure
        }
        double d = -99.0;
        EXPECT_TRUE(c.a.Distance(c.b, d));
        EXPECT_NEAR(d, c.distance, 1e-12);
        // The expected value asks only whether the meeting point lies within b; a counts as an
        // endless line. In the second row (3,3,3) is on b's line but past its end at (3,1,3), so
        // the result is FALSE.
        EXPECT_EQ(static_cast<bool>(c.a.IntersectsSegment(c.b)), c.meets && c.x.IsOnSegment(c.b));
    }
    CGVPunkt x;
    double d = 0.0;
    EXPECT_FALSE(g_GeoZeroLine.Intersect(CGVGerade(CGVPunkt(0, 0, 0), CGVPunkt(1, 0, 0)), x));
    EXPECT_FALSE(g_GeoZeroLine.Distance(CGVGerade(CGVPunkt(0, 0, 0), CGVPunkt(1, 0, 0)), d));
}

TEST(CGVGerade, FeetAndDistancesOfPoints) {
    const CGVGerade g(CGVPunkt(0, 0, 0), CGVPunkt(4, 0, 0));
    double t = 0.0, dist = -1.0;
    CGVPunkt foot;
    EXPECT_TRUE(g.FootPoint(CGVPunkt(1, 2, 0), foot, &dist));
    ExpectPoint(foot, 1, 0, 0);
    EXPECT_NEAR(dist, 2.0, 1e-12);
    // The foot is (3,0,0) on a segment of length 4, hence t = 3/4. The offset of -5 in z plays no
    // part.
    EXPECT_TRUE(g.ProjectPoint(CGVPunkt(3, 0, -5), t));
    EXPECT_NEAR(t, 0.75, 1e-12);
    EXPECT_TRUE(g.DistanceToPoint(CGVPunkt(1, 2, 0), dist));
    EXPECT_NEAR(dist, 2.0, 1e-12);
    int end = -1;
    EXPECT_TRUE(g.IsNearerEnd(CGVPunkt(3, 1, 0), end));
    EXPECT_EQ(end, 1);
    EXPECT_TRUE(g.IsNearerEnd(CGVPunkt(1, 1, 0), end));
    EXPECT_EQ(end, 0);

    // A point on the line: no perpendicular (written all the same), the
    // projection is the point itself at distance 0.
    CGVGerade h;
    EXPECT_FALSE(g.Perpendicular(CGVPunkt(2, 0, 0), h));
    EXPECT_TRUE(h.IsDegenerate());
    // dist still holds 2 from the calls above, so the 0 shows that it is really written.
    EXPECT_TRUE(g.ProjectPoint(CGVPunkt(2, 0, 0), t, &dist));
    EXPECT_NEAR(t, 0.5, 1e-12);
    EXPECT_EQ(dist, 0.0);
    EXPECT_TRUE(g.DistanceToPoint(CGVPunkt(2, 0, 0), dist));
    EXPECT_EQ(dist, 0.0);
}

TEST(CGVGerade, MergeCoversCollinearSegments) {
    const CGVGerade a(CGVPunkt(0, 0, 0), CGVPunkt(2, 0, 0));
    struct Case {
        CGVGerade b;
        bool ok;
        CGVPunkt start, end;
    };
    // The result spans the outermost ends: a covers x from 0 to 2, so b from -1 to 1 gives -1 to
    // 2, and b inside a gives a again. The last b starts on a but leaves its line, which is
    // refused.
    const Case cases[] = {
        {{CGVPunkt(1, 0, 0), CGVPunkt(5, 0, 0)}, true, {0, 0, 0}, {5, 0, 0}},
        {{CGVPunkt(3, 0, 0), CGVPunkt(5, 0, 0)}, true, {0, 0, 0}, {5, 0, 0}},  // a gap: callers decide
        {{CGVPunkt(-1, 0, 0), CGVPunkt(1, 0, 0)}, true, {-1, 0, 0}, {2, 0, 0}},
        {{CGVPunkt(0.5, 0, 0), CGVPunkt(1, 0, 0)}, true, {0, 0, 0}, {2, 0, 0}},
        {{CGVPunkt(1, 0, 0), CGVPunkt(3, 1, 0)}, false, {}, {}},
    };
    for (const Case& c : cases) {
        CGVGerade h;
        EXPECT_EQ(static_cast<bool>(a.Merge(c.b, &h)), c.ok);
        if (c.ok) {
            ExpectPoint(h.GetOrigin(), c.start.m_x, c.start.m_y, c.start.m_z);
            ExpectPoint(h.GetEnd(), c.end.m_x, c.end.m_y, c.end.m_z);
        }
    }
    // This pair merges in the loop above, so the refusal comes from the missing target alone.
    EXPECT_FALSE(a.Merge(cases[0].b, nullptr));
}

TEST(CGVGerade, ExtendsASegmentUpToThisLine) {
    const CGVGerade wall(CGVPunkt(3, -1, 0), CGVPunkt(3, 1, 0));
    const CGVGerade shortWall(CGVPunkt(3, 1, 0), CGVPunkt(3, 2, 0));
    const CGVGerade g(CGVPunkt(0, 0, 0), CGVPunkt(1, 0, 0));
    CGVGerade h;
    // The first flag picks the end of g to start from, TRUE for its end and FALSE for its origin.
    // h is only the added piece, here from (1,0,0) to the wall, not g made longer.
    EXPECT_TRUE(wall.Extend(g, TRUE, h, TRUE));
    ExpectPoint(h.GetOrigin(), 1, 0, 0);
    ExpectPoint(h.GetEnd(), 3, 0, 0);
    EXPECT_FALSE(wall.Extend(g, FALSE, h, TRUE));  // the wall lies beyond g's end
    EXPECT_FALSE(wall.Extend(CGVGerade(CGVPunkt(0, 0, 0), CGVPunkt(5, 0, 0)), TRUE, h, TRUE));  // meets inside g
    EXPECT_FALSE(shortWall.Extend(g, TRUE, h, TRUE));  // meets the wall's line off its segment
    // With the last flag FALSE the wall counts as an endless line, so the meeting point (3,0,0),
    // one unit below shortWall, is accepted.
    EXPECT_TRUE(shortWall.Extend(g, TRUE, h, FALSE));
    const CGVGerade backwards(CGVPunkt(4, 0, 0), CGVPunkt(5, 0, 0));
    EXPECT_TRUE(wall.Extend(backwards, FALSE, h, TRUE));
    ExpectPoint(h.GetOrigin(), 4, 0, 0);
    ExpectPoint(h.GetEnd(), 3, 0, 0);
}

TEST(CGVGerade, ConstructionsInAPlane) {
    const CGVGerade g(CGVPunkt(0, 0, 0), CGVPunkt(2, 0, 0));
    CGVGerade h;
    EXPECT_TRUE(g.ParallelAt(1.0, g_GeoPlaneXY, h));  // left of the direction
    ExpectPoint(h.GetOrigin(), 0, 1, 0);
    ExpectPoint(h.GetEnd(), 2, 1, 0);
    EXPECT_TRUE(g.ParallelAt(-1.0, g_GeoPlaneXY, h));
    ExpectPoint(h.GetOrigin(), 0, -1, 0);
    EXPECT_FALSE(g_GeoZeroLine.ParallelAt(1.0, g_GeoPlaneXY, h));

    // t = 0.5 gives the foot (1,0,0), and the length 2 is laid off to the left of the direction,
    // ending at (1,2,0).
    EXPECT_TRUE(g.PerpendicularAt(0.5, 2.0, h, g_GeoPlaneXY));
    ExpectPoint(h.GetOrigin(), 1, 0, 0);
    ExpectPoint(h.GetEnd(), 1, 2, 0);
    // The line runs along the plane's normal and so has no direction within the plane to be
    // perpendicular to.
    EXPECT_FALSE(CGVGerade(CGVPunkt(0, 0, 0), CGVPunkt(0, 0, 1)).PerpendicularAt(0.5, 1.0, h, g_GeoPlaneXY));

    CGVGerade turned = g;
    // Turns the object itself about its point at t = 0.5, hence the copy. Seen from (1,0,0) the
    // origin lies at (-1,0); a quarter turn counter-clockwise takes it to (0,-1), that is
    // (1,-1,0).
    turned.RotateInPlane(0.5, kPi / 2, g_GeoPlaneXY);
    ExpectPoint(turned.GetOrigin(), 1, -1, 0);
    ExpectPoint(turned.GetEnd(), 1, 1, 0);

    const CGVGerade up(CGVPunkt(5, 5, 0), CGVPunkt(5, 9, 0));
    EXPECT_TRUE(g.IsPerpendicularInPlane(up, g_GeoPlaneXY));
    EXPECT_FALSE(g.IsParallelInPlane(up, g_GeoPlaneXY));
    // Opposite directions count as parallel too.
    EXPECT_TRUE(g.IsParallelInPlane(CGVGerade(CGVPunkt(0, 3, 0), CGVPunkt(-4, 3, 0)), g_GeoPlaneXY));
    double a = 0.0;
    EXPECT_TRUE(g.GetAngle(CGVGerade(CGVPunkt(0, 0, 0), CGVPunkt(1, 1, 0)), a));
    EXPECT_NEAR(a, kPi / 4, 1e-12);
}

TEST(CGVGerade, PiercesCoordinatePlanes) {
    const CGVGerade g(CGVPunkt(0, 0, 1), CGVVektor(1, 1, -2));
    CGVPunkt x;
    // Index 0 is the plane z = 0, index 1 is y = 0 and index 2 is x = 0. Here z = 1 - 2t vanishes
    // at t = 0.5, which gives (0.5, 0.5, 0).
    EXPECT_TRUE(g.PierceCoordinatePlane(x, 0));
    ExpectPoint(x, 0.5, 0.5, 0);
    EXPECT_TRUE(CGVGerade(CGVPunkt(0, 2, 0), CGVVektor(1, -1, 0)).PierceCoordinatePlane(x, 1));
    ExpectPoint(x, 2, 0, 0);
    EXPECT_TRUE(CGVGerade(CGVPunkt(-3, 0, 0), CGVVektor(1, 0, 1)).PierceCoordinatePlane(x, 2));
    ExpectPoint(x, 0, 0, 3);
    // A line parallel to the plane is refused, and so is an index outside 0 to 2.
    EXPECT_FALSE(CGVGerade(CGVPunkt(0, 0, 1), CGVVektor(1, 0, 0)).PierceCoordinatePlane(x, 0));
    EXPECT_FALSE(g.PierceCoordinatePlane(x, 3));
}
