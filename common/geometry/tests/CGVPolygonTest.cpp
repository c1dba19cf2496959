#include "geometry/CGVPolygon.h"
#include "geometry/Angles.h"
#include "geometry/CGVKreisbogen.h"
#include "geometry/GeoConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Expectations.h"

using kostra::testing::ExpectPoint;

namespace {
CGVPolygon Polyline(const CGVEbene& P, std::initializer_list<CGVDPunkt> vertices) {
    CGVPolygon poly(P);
    poly.m_Vertices = vertices;
    return poly;
}
}  // namespace

TEST(CGVPolygon, BulgeOfOneIsAHalfCircle) {
    // From (1, 0) to (-1, 0): bulge 1 passes (0, 1), bulge -1 passes (0, -1).
    struct Case {
        double bulge;
        double tipY;
    };
    const Case cases[] = {{1.0, 1.0}, {-1.0, -1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bulge);
        const CGVPolygon poly = Polyline(g_GeoPlaneXY, {{1, 0, 0, c.bulge}, {-1, 0, 0, 0}});
        CGVKreisbogen a;
        ASSERT_TRUE(poly.GetArc(0, a));
        ExpectPoint(a.GetCentre(), 0, 0, 0);
        EXPECT_NEAR(a.m_dRadius, 1.0, 1e-12);
        EXPECT_NEAR(a.m_dStart, 0.0, 1e-12);
        EXPECT_NEAR(a.m_dSweep, kPi, 1e-12);
        ExpectPoint(a.GetStartPoint(), -1, 0, 0);  // the arc starts at vertex 1
        ExpectPoint(a.PointAtAngle(kPi / 2), 0, c.tipY, 0);
        ExpectPoint(a.PointAtAngle(kPi), 1, 0, 0);
        EXPECT_NEAR(poly.GetSegmentLength(0), kPi, 1e-12);
        CGVPunkt mid;
        EXPECT_TRUE(poly.GetPointOnSegment(0, 0.5, mid));
        ExpectPoint(mid, 0, c.tipY, 0);
        EXPECT_TRUE(poly.GetPointOnSegment(0, 0.0, mid));
        ExpectPoint(mid, 1, 0, 0);
    }
    // A quarter circle: bulge tan(π/8) on the chord (1, 0) -> (0, 1).
    const CGVPolygon quarter = Polyline(g_GeoPlaneXY, {{1, 0, 0, std::tan(kPi / 8)}, {0, 1, 0, 0}});
    CGVKreisbogen a;
    ASSERT_TRUE(quarter.GetArc(0, a));
    ExpectPoint(a.GetCentre(), 0, 0, 0);
    EXPECT_NEAR(a.m_dRadius, 1.0, 1e-12);
    EXPECT_NEAR(a.m_dSweep, kPi / 2, 1e-12);
    CGVPunkt mid;
    EXPECT_TRUE(quarter.GetPointOnSegment(0, 0.5, mid));
    ExpectPoint(mid, std::sqrt(0.5), std::sqrt(0.5), 0);
}

TEST(CGVPolygon, PointListFollowsThePolyline) {
    std::vector<CGVPunkt> pts = {CGVPunkt(9, 9, 9)};  // earlier points stay in front
    const CGVPolygon straight = Polyline(g_GeoPlaneXY, {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}});
    for (int n : {0, 12, -3}) {
        std::vector<CGVPunkt> list = pts;
        EXPECT_EQ(straight.GetPointList(list, n), 3);
        ASSERT_EQ(list.size(), 4u);
        ExpectPoint(list[0], 9, 9, 9);
        ExpectPoint(list[3], 1, 1, 0);
    }

    // A straight segment, then a half circle from (2, 0) to (0, 0), bulging
    // to the right of its chord: with 12 chords per turn the arc gives 7
    // points, the first of which repeats (2, 0) and is dropped.
    const CGVPolygon mixed = Polyline(g_GeoPlaneXY, {{2, 2, 0, 0}, {2, 0, 0, 1.0}, {0, 0, 0, 0}});
    std::vector<CGVPunkt> list;
    EXPECT_EQ(mixed.GetPointList(list, 12), 8);
    ASSERT_EQ(list.size(), 8u);
    ExpectPoint(list[0], 2, 2, 0);
    ExpectPoint(list[1], 2, 0, 0);
    ExpectPoint(list[4], 1, 1, 0);  // the top of the half circle
    ExpectPoint(list[7], 0, 0, 0);
    for (std::size_t i = 2; i < 7; ++i)
        EXPECT_NEAR(list[i].Distance(CGVPunkt(1, 0, 0)), 1.0, 1e-12);

    // An arc first keeps all its points, running from vertex 0.
    const CGVPolygon arcFirst = Polyline(g_GeoPlaneXY, {{2, 0, 0, 1.0}, {0, 0, 0, 0}, {0, 2, 0, 0}});
    list.clear();
    EXPECT_EQ(arcFirst.GetPointList(list, 12), 8);
    ExpectPoint(list[0], 2, 0, 0);
    ExpectPoint(list[6], 0, 0, 0);
    ExpectPoint(list[7], 0, 2, 0);

    EXPECT_EQ(Polyline(g_GeoPlaneXY, {{0, 0, 0, 0}}).GetPointList(list, 12), 0);
    EXPECT_EQ(Polyline(g_GeoZeroPlane, {{0, 0, 0, 0}, {1, 0, 0, 0}}).GetPointList(list, 12), 0);
}

TEST(CGVPolygon, PointListOfATiltedPlaneIsGlobal) {
    // The ZX plane at (0, 5, 0): local x runs along global z, local y along x.
    const CGVPolygon poly = Polyline(CGVEbene(1, CGVPunkt(0, 5, 0)), {{0, 0, 0, 0}, {2, 0, 0, -1.0}, {2, 2, 0, 0}});
    std::vector<CGVPunkt> list;
    EXPECT_EQ(poly.GetPointList(list, 4), 4);
    ExpectPoint(list[0], 0, 5, 0);
    ExpectPoint(list[1], 0, 5, 2);
    ExpectPoint(list[3], 2, 5, 2);
    // Bulge -1 bulges to the left of the chord (local +y): toward local -x,
    // which is global -z.
    ExpectPoint(list[2], 1, 5, 1);
}

TEST(CGVPolygon, BulgeFromARadius) {
    struct Case {
        double chord, r, bulge;
    };
    const Case cases[] = {
        {2.0, 1.0, -1.0},
        {1.0, 1.0, -std::tan(kPi / 12)},  // (1 - √0.75) / 0.5
        {1.0, -1.0, std::tan(kPi / 12)},
        {4.0, 1.0, -0.5},  // shorter than half the chord: |r| / h
    };
    for (const Case& c : cases) {
        CGVPolygon poly = Polyline(g_GeoPlaneXY, {{0, 0, 0, 0}, {c.chord, 0, 0, 0}});
        EXPECT_TRUE(poly.SetArcByRadius(0, c.r));
        EXPECT_NEAR(poly.m_Vertices[0].m_dValue, c.bulge, 1e-12);
    }
    CGVPolygon poly = Polyline(g_GeoPlaneXY, {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}});
    EXPECT_FALSE(poly.SetArcByRadius(0, 1.0));  // degenerate chord
    EXPECT_FALSE(poly.SetArcByRadius(1, 1e-7));
    EXPECT_FALSE(poly.SetArcByRadius(2, 1.0));
    EXPECT_FALSE(poly.SetArcByRadius(-1, 1.0));
}

TEST(CGVPolygon, SegmentIndexesOutsideTheListAreRefused) {
    const CGVPolygon poly = Polyline(g_GeoPlaneXY, {{0, 0, 0, 0}, {3, 4, 0, 0.5}, {0, 4, 0, 0}, {0, 4, 0, 0}});
    EXPECT_EQ(poly.GetVertexCount(), 4);
    EXPECT_EQ(poly.GetSegmentCount(), 3);
    const int types[] = {5, 9, 0, 0, 0};  // line, arc, degenerate chord, last vertex, beyond
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(poly.GetSegmentType(i), types[i]) << i;
    EXPECT_EQ(poly.GetSegmentType(-1), 0);
    EXPECT_NEAR(poly.GetSegmentLength(0), 5.0, 1e-12);
    EXPECT_EQ(poly.GetSegmentLength(3), 0.0);
    EXPECT_EQ(poly.GetSegmentLength(-2), 0.0);
    CGVPunkt p;
    CGVKreisbogen a;
    EXPECT_FALSE(poly.GetPointOnSegment(3, 0.5, p));
    EXPECT_FALSE(poly.GetArc(0, a));  // straight
    EXPECT_FALSE(poly.GetArc(7, a));
}

TEST(CGVPolygon, NearestStraightSegmentAndExtension) {
    const CGVPolygon poly = Polyline(g_GeoPlaneXY, {{0, 0, 0, 0}, {4, 0, 0, 0}, {4, 4, 0, 1.0}, {0, 4, 0, 0}});
    CGVGerade s;
    EXPECT_TRUE(poly.GetNearestSegment(CGVPunkt(3.5, 1, 0), s));
    ExpectPoint(s.GetOrigin(), 4, 0, 0);  // the right edge, 0.5 away
    EXPECT_TRUE(poly.GetNearestSegment(CGVPunkt(2, 5, 0), s));
    ExpectPoint(s.GetOrigin(), 0, 0, 0);  // the arc on top is ignored
    EXPECT_FALSE(Polyline(g_GeoPlaneXY, {{0, 0, 0, 1.0}, {2, 0, 0, 0}}).GetNearestSegment(CGVPunkt(1, 1, 0), s));

    // Extending a vertical line upward: the bottom edge lies behind it, the
    // arc above (centre (2, 4), radius 2, bulging up) is met at (2, 6).
    CGVGerade h;
    EXPECT_TRUE(poly.Extend(CGVGerade(CGVPunkt(2, 1, 0), CGVPunkt(2, 2, 0)), TRUE, h));
    ExpectPoint(h.GetOrigin(), 2, 2, 0);
    ExpectPoint(h.GetEnd(), 2, 6, 0, 1e-9);
    EXPECT_TRUE(poly.Extend(CGVGerade(CGVPunkt(2, 1, 0), CGVPunkt(2, 2, 0)), FALSE, h));
    ExpectPoint(h.GetEnd(), 2, 0, 0);
    EXPECT_FALSE(poly.Extend(CGVGerade(CGVPunkt(5, 1, 0), CGVPunkt(6, 1, 0)), TRUE, h));
}
