/*
 * Checks planes by worked examples: conversion between local and global coordinates, the in-plane
 * tolerance, degenerate input, cuts, projections, angles and moves. The coordinate planes give
 * answers that can be read off directly, while Tilted() exposes code that takes the axes for unit
 * or perpendicular vectors. Where a call must fail, outputs are often seeded with 7 or 9 to show
 * that they stay unwritten. The tests share only constants, so they can run in any order.
 */
#include "geometry/CGVEbene.h"
#include "geometry/Angles.h"
#include "geometry/GeoConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Expectations.h"

using kostra::testing::ExpectPoint;

namespace {
// A tilted plane with axes neither unit nor perpendicular, away from the
// global origin.
CGVEbene Tilted() { return CGVEbene(CGVPunkt(1, 2, 3), CGVVektor(2, 0, 1), CGVVektor(1, 3, -1)); }
}  // namespace

TEST(CGVEbene, LocalAndGlobalCoordinatesRoundTrip) {
    // The last plane has one axis 1000 long and the other 0.001, which shows whether a conversion
    // copes with very unequal axes.
    const CGVEbene planes[] = {g_GeoPlaneXY, g_GeoPlaneZX, g_GeoPlaneYZ, Tilted(),
                               CGVEbene(CGVPunkt(0, 0, 0), CGVPunkt(0, 1e3, 0), CGVPunkt(1e-3, 0, 0))};
    const CGVPunkt points[] = {{0, 0, 0}, {1, 2, 3}, {-4.5, 0.25, 7}, {100, -50, 0.001}};
    for (const CGVEbene& P : planes) {
        SCOPED_TRACE(testing::Message() << "U " << P.m_U.m_x << "," << P.m_U.m_y << "," << P.m_U.m_z);
        for (const CGVPunkt& p : points) {
            CGVPunkt l, back;
            // A failed conversion would leave nothing meaningful to compare, hence ASSERT instead
            // of EXPECT.
            ASSERT_TRUE(P.ToLocal(p, l));
            ASSERT_TRUE(P.ToGlobal(l, back));
            ExpectPoint(back, p, 1e-9);
            // Local z is the signed distance along U × V.
            CGVVektor n = P.m_U.Cross(P.m_V);
            // The raw cross product is as long as the area spanned by U and V. It must be a unit
            // vector before the dot product can be read as a distance.
            n.SetLength(1.0);
            double d = 0.0;
            EXPECT_TRUE(P.GetDistance(p, d));
            EXPECT_NEAR(d, n.Dot(p - P.m_Origin), 1e-9);
            EXPECT_NEAR(l.m_z, d, 1e-15);
        }
        // The frame: x along U, V on the positive y side, distances kept.
        CGVPunkt u, v;
        // Adding an axis to the origin gives a point whose local coordinates are that axis seen in
        // the frame. U must land at (|U|, 0, 0) although it is not a unit vector.
        P.ToLocal(P.m_Origin + P.m_U, u);
        P.ToLocal(P.m_Origin + P.m_V, v);
        ExpectPoint(u, P.m_U.Length(), 0, 0, 1e-9);
        EXPECT_GT(v.m_y, 0.0);
        EXPECT_NEAR(v.m_z, 0.0, 1e-12);
        EXPECT_NEAR(CGVPunkt(v).Length(), P.m_V.Length(), 1e-9);
    }
    // The in-place forms give the same.
    CGVPunkt p(1, 2, 3);
    // Each call builds its own Tilted() plane, so the point has to come back through an equal
    // plane, not the same object.
    EXPECT_TRUE(Tilted().ToLocal(p));
    EXPECT_TRUE(Tilted().ToGlobal(p));
    ExpectPoint(p, 1, 2, 3, 1e-12);
}

TEST(CGVEbene, PlaneCoordinatesDoubleAsTheInPlaneTest) {
    const CGVEbene P = Tilted();
    double u = 7.0, v = 7.0;
    EXPECT_TRUE(P.GetPlaneCoordinates(P.PlanePoint(2.0, -3.0), u, v));
    EXPECT_NEAR(u, 2.0, 1e-12);
    EXPECT_NEAR(v, -3.0, 1e-12);

    CGVVektor n = P.m_U.Cross(P.m_V);
    // An offset of 1e-3 is well above GEO_EPS, so the point counts as off the plane and u and v
    // must keep their 7.
    n.SetLength(1e-3);
    u = v = 7.0;
    EXPECT_FALSE(P.GetPlaneCoordinates(P.PlanePoint(2.0, -3.0) + n, u, v));
    EXPECT_EQ(u, 7.0);
    EXPECT_EQ(v, 7.0);
    // Lengths at or below the tolerance cannot be set: scale instead.
    EXPECT_TRUE(P.GetPlaneCoordinates(P.PlanePoint(0.5, 0.5) + n * 1e-4, u, v));
    EXPECT_NEAR(u, 0.5, 1e-6);
}

TEST(CGVEbene, DegeneratePlanesAnswerFalse) {
    const CGVEbene planes[] = {
        CGVEbene(),
        CGVEbene(CGVPunkt(0, 0, 0), CGVPunkt(1, 1, 1), CGVPunkt(2, 2, 2)),  // points on one line
        CGVEbene(CGVPunkt(0, 0, 0), CGVVektor(1, 0, 0), CGVVektor(0, 0, 0)),
        g_GeoZeroPlane,
    };
    for (const CGVEbene& P : planes) {
        EXPECT_TRUE(P.IsDegenerate());
        CGVPunkt l(9, 9, 9);
        double u = 9, v = 9, d = 9;
        EXPECT_FALSE(P.ToLocal(CGVPunkt(1, 2, 3), l));
        EXPECT_FALSE(P.ToGlobal(CGVPunkt(1, 2, 3), l));
        EXPECT_FALSE(P.GetPlaneCoordinates(CGVPunkt(0, 0, 0), u, v));
        EXPECT_FALSE(P.GetDistance(CGVPunkt(1, 2, 3), d));
        // This line runs straight through the origin, so the refusal can come only from the plane.
        EXPECT_FALSE(P.IntersectLine(CGVGerade(CGVPunkt(0, 0, -1), CGVPunkt(0, 0, 1)), l));
        ExpectPoint(l, 9, 9, 9);
        // Three untouched values of 9 add up to 27, so one comparison covers u, v and d.
        EXPECT_EQ(u + v + d, 27.0);
    }
    CGVEbene P;
    // The refusal must not spoil the object: the same plane accepts three proper points in the
    // next call.
    EXPECT_FALSE(P.SetThroughPoints(CGVPunkt(0, 0, 0), CGVPunkt(1, 0, 0), CGVPunkt(2, 0, 0)));
    EXPECT_TRUE(P.SetThroughPoints(CGVPunkt(0, 0, 0), CGVPunkt(1, 0, 0), CGVPunkt(2, 1, 0)));
}

TEST(CGVEbene, CoordinatePlanesAndConstants) {
    struct Case {
        const CGVEbene* plane;
        CGVPunkt normal;
    };
    const Case cases[] = {
        {&g_GeoPlaneXY, {0, 0, 1}},
        {&g_GeoPlaneZX, {0, 1, 0}},
        {&g_GeoPlaneYZ, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.plane->IsDegenerate());
        double d = 0.0;
        // The signed distance also fixes the orientation. With U and V exchanged the normal would
        // turn round and d would be -2.5.
        EXPECT_TRUE(c.plane->GetDistance(c.normal * 2.5, d));
        EXPECT_EQ(d, 2.5);
    }
    EXPECT_TRUE(g_GeoZeroLine.IsDegenerate());
    const CGVEbene other(7, CGVPunkt(1, 1, 1));  // any other code is YZ
    ExpectPoint(other.m_U, 0, 1, 0);
    ExpectPoint(other.m_V, 0, 0, 1);
}

TEST(CGVEbene, WhereALinePiercesThePlane) {
    CGVPunkt x(9, 9, 9);
    // The segment from z = 5 to z = 7 never reaches the plane, so the hit shows that the line is
    // taken as unbounded.
    EXPECT_TRUE(g_GeoPlaneXY.IntersectLine(CGVGerade(CGVPunkt(0, 0, 5), CGVPunkt(0, 0, 7)), x));
    ExpectPoint(x, 0, 0, 0);
    EXPECT_FALSE(g_GeoPlaneXY.IntersectLine(CGVGerade(CGVPunkt(0, 0, 5), CGVPunkt(1, 0, 5)), x));
    const CGVEbene P = Tilted();
    // The line starts at the target plus (1, 1, 1) and points further away, so the hit lies behind
    // its origin.
    EXPECT_TRUE(P.IntersectLine(CGVGerade(P.PlanePoint(0.3, 0.7) + CGVPunkt(1, 1, 1), CGVVektor(1, 1, 1)), x));
    ExpectPoint(x, P.PlanePoint(0.3, 0.7), 1e-12);
}

TEST(CGVEbene, ProjectsAndMergesLines) {
    CGVGerade h;
    // A line along the normal shrinks to a point when projected, so there is no line to return.
    EXPECT_FALSE(g_GeoPlaneXY.ProjectLine(CGVGerade(CGVPunkt(1, 1, 0), CGVPunkt(1, 1, 4)), h));
    EXPECT_TRUE(g_GeoPlaneXY.ProjectLine(CGVGerade(CGVPunkt(1, 1, 0), CGVPunkt(3, 2, 0)), h));
    ExpectPoint(h.GetOrigin(), 1, 1, 0);
    ExpectPoint(h.GetEnd(), 3, 2, 0);
    EXPECT_TRUE(g_GeoPlaneXY.ProjectLine(CGVGerade(CGVPunkt(1, 1, 5), CGVPunkt(3, 2, -2)), h));
    ExpectPoint(h.GetEnd(), 3, 2, 0);

    // Projected, the first and third lines run from x = 0 to 1 and from 1 to 2 and join, although
    // another line stands between them in the list. The second starts at 3, past a gap, and stays
    // separate, which leaves three lines.
    std::vector<CGVGerade> lines = {
        {CGVPunkt(0, 0, 1), CGVPunkt(1, 0, 2)},
        {CGVPunkt(3, 0, 0), CGVPunkt(4, 0, 0)},
        {CGVPunkt(1, 0, 0), CGVPunkt(2, 0, -3)},
        {CGVPunkt(5, 5, 0), CGVPunkt(5, 5, 1)},  // along the normal: kept unprojected
    };
    EXPECT_TRUE(g_GeoPlaneXY.ProjectAndMergeLines(lines));
    ASSERT_EQ(lines.size(), 3u);
    ExpectPoint(lines[0].GetOrigin(), 0, 0, 0);
    ExpectPoint(lines[0].GetEnd(), 2, 0, 0);
    ExpectPoint(lines[1].GetOrigin(), 3, 0, 0);
    ExpectPoint(lines[1].GetEnd(), 4, 0, 0);
    ExpectPoint(lines[2].GetEnd(), 5, 5, 1);
    EXPECT_FALSE(g_GeoZeroPlane.ProjectAndMergeLines(lines));
}

TEST(CGVEbene, CutsAndMeetingLinesOfPlanes) {
    const CGVEbene square(CGVPunkt(0, 0, 0), CGVVektor(1, 0, 0), CGVVektor(0, 1, 0));
    CGVGerade h;
    // CutWithPlane treats the square as bounded by its axes, so the cut at x = 0.5 ends at y = 0
    // and y = 1.
    EXPECT_TRUE(square.CutWithPlane(CGVEbene(2, CGVPunkt(0.5, 0, 0)), h));
    ExpectPoint(h.GetOrigin(), 0.5, 0, 0);
    ExpectPoint(h.GetEnd(), 0.5, 1, 0);
    EXPECT_FALSE(square.CutWithPlane(CGVEbene(0, CGVPunkt(0, 0, 1)), h));
    // A diagonal cut meets all four edge lines; only the two hits on the
    // edges themselves are kept.
    const CGVEbene diagonal(CGVPunkt(0.25, 0, 0), CGVVektor(0.5, 1, 0), CGVVektor(0, 0, 1));
    // The cut follows x = 0.25 + 0.5y. It meets the edge lines x = 0 and x = 1 at y = -0.5 and y =
    // 1.5, outside the square, so the hits at y = 0 and y = 1 remain.
    EXPECT_TRUE(square.CutWithPlane(diagonal, h));
    ExpectPoint(h.GetOrigin(), 0.25, 0, 0);
    ExpectPoint(h.GetEnd(), 0.75, 1, 0);

    EXPECT_FALSE(g_GeoPlaneXY.IntersectPlane(CGVEbene(0, CGVPunkt(0, 0, 3)), h));
    EXPECT_TRUE(g_GeoPlaneXY.IntersectPlane(g_GeoPlaneZX, h));
    // The absolute value leaves the sense of the direction open. A component as long as the whole
    // vector means that the other two vanish.
    EXPECT_NEAR(std::fabs(h.m_Direction.m_x), h.Length(), 1e-12);  // along the x axis
    ExpectPoint(h.GetOrigin(), 0, 0, 0);
}

TEST(CGVEbene, AnglesDistancesAndSegments) {
    double a = -1.0;
    EXPECT_TRUE(g_GeoPlaneXY.GetAngle(CGVGerade(CGVPunkt(0, 0, 0), CGVPunkt(1, 0, 1)), a));
    EXPECT_NEAR(a, kPi / 4, 1e-12);
    EXPECT_TRUE(g_GeoPlaneXY.GetAngle(CGVGerade(CGVPunkt(0, 0, 0), CGVPunkt(0, 0, 3)), a));
    EXPECT_NEAR(a, kPi / 2, 1e-12);
    EXPECT_TRUE(g_GeoPlaneXY.GetAngle(CGVGerade(CGVPunkt(0, 0, 1), CGVPunkt(1, 0, 1)), a));
    EXPECT_EQ(a, 0.0);
    // Between planes: the convention callers rely on shifts by π/2.
    EXPECT_TRUE(g_GeoPlaneXY.GetAngle(CGVEbene(0, CGVPunkt(0, 0, 4)), a));
    EXPECT_NEAR(a, -kPi / 2, 1e-12);
    EXPECT_TRUE(g_GeoPlaneXY.GetAngle(g_GeoPlaneZX, a));
    EXPECT_NEAR(a, kPi, 1e-12);

    double d = 0.0;
    EXPECT_TRUE(g_GeoPlaneXY.GetDistanceToLine(CGVGerade(CGVPunkt(0, 0, -2), CGVPunkt(1, 0, 3)), d));
    EXPECT_EQ(d, 0.0);
    // For a parallel line the distance keeps its sign: below the XY plane it is negative.
    EXPECT_TRUE(g_GeoPlaneXY.GetDistanceToLine(CGVGerade(CGVPunkt(0, 0, -2), CGVPunkt(1, 0, -2)), d));
    EXPECT_EQ(d, -2.0);

    struct Case {
        CGVPunkt p1, p2;
        bool misses;
    };
    // In contrast to IntersectLine, just the stretch between the two points counts. The second
    // case has its line meeting the plane at z = 0, but the segment covers z = 1 to 2 and misses.
    const Case cases[] = {
        {{0, 0, -1}, {0, 0, 1}, false},
        {{0, 0, 1}, {0, 0, 2}, true},
        {{1, 0, 1}, {2, 0, 1}, true},   // parallel
        {{0, 0, 0}, {0, 0, 2}, false},  // touching at an end counts as meeting
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<bool>(g_GeoPlaneXY.MissesSegment(c.p1, c.p2)), c.misses);

    CGVGerade h;
    EXPECT_TRUE(g_GeoPlaneXY.PerpendicularFrom(CGVPunkt(2, 3, 4), h));
    ExpectPoint(h.GetEnd(), 2, 3, 0);
    // The normal keeps the length of the cross product, here (-3, 3, 6), and is not scaled to 1.
    EXPECT_TRUE(Tilted().NormalAt(1.0, 1.0, h));
    ExpectPoint(h.GetOrigin(), Tilted().PlanePoint(1.0, 1.0));
    ExpectPoint(h.m_Direction, Tilted().m_U.Cross(Tilted().m_V));

    // Starting with seven entries shows that GetOutline replaces the contents and does not append.
    // The edges are not a walk round the outline: the third starts at (1, 0) and the fourth ends
    // at (1, 1), so callers must not chain them.
    std::vector<CGVGerade> edges(7);
    EXPECT_TRUE(Tilted().GetOutline(edges));
    ASSERT_EQ(edges.size(), 4u);
    ExpectPoint(edges[2].GetOrigin(), Tilted().PlanePoint(1, 0));
    ExpectPoint(edges[3].GetEnd(), Tilted().PlanePoint(1, 1));
}

TEST(CGVEbene, MovesAsAWhole) {
    CGVEbene P = Tilted();
    // A shift moves the origin alone, since U and V are directions and have no position.
    P.Translate(0, 0, 5);
    ExpectPoint(P.m_Origin, 1, 2, 8);
    ExpectPoint(P.m_U, 2, 0, 1);
    ExpectPoint(P.m_V, 1, 3, -1);

    CGVEbene Q = g_GeoPlaneXY;
    Q.Rotate(kPi / 2, 0, 0);  // about x: the XY plane becomes the XZ plane
    ExpectPoint(Q.m_U, 1, 0, 0, 1e-15);
    ExpectPoint(Q.m_V, 0, 0, 1, 1e-15);
    double d = 0.0;
    // After the turn the normal is x × z = -y, so a point at y = -3 lies at +3.
    EXPECT_TRUE(Q.GetDistance(CGVPunkt(0, -3, 0), d));
    EXPECT_NEAR(d, 3.0, 1e-12);

    CGVEbene S = Tilted();
    S.Scale(2, 2, 2);
    ExpectPoint(S.m_Origin, 2, 4, 6);
    ExpectPoint(S.m_U, 4, 0, 2);

    CGVMatrix flat;
    flat.SetScaling(1, 1, 1);
    // Element 10 is the z scale. With it at 0 the z axis of the YZ plane becomes a zero vector,
    // and Transform has to report the collapse.
    flat.m_d[10] = 0.0;  // squash z: a plane along z collapses
    CGVEbene T = g_GeoPlaneYZ;
    EXPECT_FALSE(T.Transform(flat));
}
