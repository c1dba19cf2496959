/*
 * Checks plane polygons from construction to queries. Building one drops repeated neighbouring
 * corners, turns the outline counter-clockwise and decides whether it is valid; the area,
 * containment, crossing and centroid tests then rely on that outline. Corners are handed over as
 * points in space and kept in the plane's local coordinates, so several tests compare local and
 * global results. An invalid or default-built polygon is a legal object that answers queries with
 * empty results.
 */
#include "geometry/CGVVieleck.h"
#include "geometry/GeoConstants.h"

#include <gtest/gtest.h>

#include <vector>

#include "Expectations.h"

using kostra::testing::ExpectPoint;

namespace {
// Corners are points in space, also for planes other than XY; the constructor brings them into
// local coordinates.
CGVVieleck Area(std::initializer_list<CGVPunkt> corners, const CGVEbene& P = g_GeoPlaneXY) {
    return CGVVieleck(P, std::vector<CGVPunkt>(corners));
}

// Built on the first call and then shared by the tests, which is harmless as long as they just
// read it; the const reference keeps it that way.
const CGVVieleck& UnitSquare() {
    static const CGVVieleck square = Area({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    return square;
}
}  // namespace

TEST(CGVVieleck, ValidationOfOutlines) {
    struct Case {
        const char* name;
        std::vector<CGVPunkt> corners;
        bool valid;
        int count;  // corners kept
        double area;
    };
    // The bow-tie fails because its edges (0, 0)-(1, 1) and (1, 0)-(0, 1) cross at (0.5, 0.5). The
    // touching corner fails because (2, 0) lies on the edge from (0, 0) to (4, 0). A corner in the
    // middle of a straight run is accepted and kept, so that outline has 4 corners although its
    // shape is a triangle of area 2 * 1 / 2 = 1.
    const Case cases[] = {
        {"counter-clockwise square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true, 4, 1.0},
        {"clockwise square is turned round", {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, true, 4, 1.0},
        {"repeated corner is dropped", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}}, true, 3, 0.5},
        {"last corner repeating the first", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}}, true, 3, 0.5},
        {"equal corners apart: first edges overlap", {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}}, false, 4, 0.0},
        {"bow-tie", {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}, false, 4, 0.0},
        {"collinear overlap", {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 1, 0}}, false, 4, 0.0},
        {"collinear continuation", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}}, true, 4, 1.0},
        {"three collinear corners", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, false, 3, 0.0},
        {"two corners", {{0, 0, 0}, {1, 0, 0}}, false, 2, 0.0},
        {"corner touching an edge", {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {2, 0, 0}, {0, 4, 0}}, false, 5, 0.0},
        {"L shape", {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}, true, 6, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CGVVieleck a(g_GeoPlaneXY, c.corners);
        EXPECT_EQ(static_cast<bool>(a.m_bValid), c.valid);
        // Empty means not valid here, not without corners: the bow-tie is empty and still reports
        // its 4 corners.
        EXPECT_EQ(static_cast<bool>(a.IsEmpty()), !c.valid);
        EXPECT_EQ(a.GetPointCount(), c.count);
        // The 0.0 in the rows of invalid outlines is a filler and is not compared.
        if (c.valid) {
            EXPECT_NEAR(a.GetArea(), c.area, 1e-12);
        }
    }
    // The triangle itself is sound; the degenerate plane alone makes the polygon invalid.
    EXPECT_FALSE(Area({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, g_GeoZeroPlane).m_bValid);
    EXPECT_EQ(CGVVieleck().m_nType, 11);
    EXPECT_TRUE(CGVVieleck().IsEmpty());
}

TEST(CGVVieleck, BuiltFromPointsInSpace) {
    // A square in the plane x = 2 given as points in space: kept in local
    // coordinates, the points' distance from the plane dropped.
    const CGVEbene P(2, CGVPunkt(2, 0, 0));
    // The third corner lies 0.5 off the plane. Its local form is (3, 3, 0), and turned back into
    // space it comes out as (2, 3, 3), not as the point given.
    const std::vector<CGVPunkt> corners = {{2, 0, 0}, {2, 3, 0}, {2.5, 3, 3}, {2, 0, 3}};
    const CGVVieleck a(P, corners);
    ASSERT_TRUE(a.m_bValid);
    EXPECT_NEAR(a.GetArea(), 9.0, 1e-12);
    ExpectPoint(a.GetLocalVertex(2), 3, 3, 0);
    ExpectPoint(a.GetVertex(2), 2, 3, 3);
    ExpectPoint(a.GetCentre(), 2, 1.5, 1.5);
    ExpectPoint(a.GetLocalVertex(4), 0, 0, 0);  // beyond the last corner: corner 0

    // The values of 5 are dropped on the way in; the triangle has the area 2 * 2 / 2 = 2.
    const std::vector<CGVDPunkt> valued = {{0, 0, 0, 5}, {2, 0, 0, 5}, {0, 2, 0, 5}};
    EXPECT_NEAR(CGVVieleck(g_GeoPlaneXY, valued).GetArea(), 2.0, 1e-12);
    // The arrays hold local coordinates, and the plane at z = 7 adds the height: the centre is ((0
    // + 3 + 3) / 3, (0 + 0 + 4) / 3, 7).
    const double xs[] = {0, 3, 3}, ys[] = {0, 0, 4};
    const CGVVieleck fromArrays(CGVEbene(0, CGVPunkt(0, 0, 7)), xs, ys, 3);
    EXPECT_NEAR(fromArrays.GetArea(), 6.0, 1e-12);
    ExpectPoint(fromArrays.GetCentre(), 2, 4.0 / 3, 7);
    // The count limits what is read: three of the four corners are taken. A tolerance of 0 makes
    // this an exact comparison.
    EXPECT_NEAR(CGVVieleck(g_GeoPlaneXY, corners.data(), 3).GetPointCount(), 3, 0);

    const CGVVieleck copy = a;
    EXPECT_TRUE(copy.m_bValid);
    EXPECT_EQ(copy.m_Outline, a.m_Outline);
    ExpectPoint(CGVVieleck().GetLocalVertex(3), 0, 0, 0);  // no corners at all
}

TEST(CGVVieleck, ContainsPointsOnTheBoundary) {
    struct Case {
        double x, y;
        bool inside;
    };
    // Points on an edge or a corner count as inside, within a tolerance: 1e-7 below the bottom
    // edge is in, 1e-5 below it is out.
    const Case square[] = {
        {0.5, 0.5, true}, {1.0, 0.5, true}, {1.5, 0.5, false}, {0.0, 0.0, true},
        {-0.5, 0.5, false}, {0.5, 1.0, true}, {0.5, -1e-7, true}, {0.5, -1e-5, false},
    };
    for (const Case& c : square) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(static_cast<bool>(UnitSquare().ContainsPlanePoint(c.x, c.y)), c.inside);
        // ContainsPlanePoint takes local coordinates and Contains a point in space. For the XY
        // plane through the origin they coincide, so one table serves both.
        EXPECT_EQ(static_cast<bool>(UnitSquare().Contains(CGVPunkt(c.x, c.y, 0))), c.inside);
    }
    // The notch of an L shape is outside; a clockwise input gives the same.
    const CGVVieleck L = Area({{0, 2, 0}, {1, 2, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}, {0, 0, 0}});
    ASSERT_TRUE(L.m_bValid);
    const Case shapeL[] = {{1.5, 1.5, false}, {0.5, 1.5, true}, {1.5, 0.5, true}, {1.0, 1.5, true}, {3, 0.5, false}};
    for (const Case& c : shapeL) {
        SCOPED_TRACE(testing::Message() << "L " << c.x << "," << c.y);
        EXPECT_EQ(static_cast<bool>(L.ContainsPlanePoint(c.x, c.y)), c.inside);
    }
    EXPECT_FALSE(UnitSquare().Contains(CGVPunkt(0.5, 0.5, 0.01)));  // off the plane
    EXPECT_TRUE(CGVPunkt(0.5, 0.5, 0).IsInside(UnitSquare()));
    EXPECT_FALSE(CGVVieleck().ContainsPlanePoint(0, 0));
}

TEST(CGVVieleck, BoundaryAndLineCrossings) {
    // The parameter is the position along the edge that was hit, from 0 at its start to 1 at its
    // end, not along the whole outline. It does not tell which edge that was.
    double param = -1.0;
    EXPECT_TRUE(UnitSquare().IsOnBoundary(CGVPunkt(0.5, 0, 0), &param));
    EXPECT_NEAR(param, 0.5, 1e-12);
    EXPECT_TRUE(UnitSquare().IsOnBoundary(CGVPunkt(0, 0.25, 0), &param));
    EXPECT_NEAR(param, 0.75, 1e-12);  // on the closing edge from (0, 1) to (0, 0)
    EXPECT_FALSE(UnitSquare().IsOnBoundary(CGVPunkt(0.5, 0.5, 0), &param));

    // The bottom edge lies on the line and gives no point; the edges ending
    // on it give one each, in edge order.
    std::vector<CGVPunkt> pts(5);
    // The list starts with five entries and must end with two: the crossings replace the old
    // contents instead of being appended. (1, 0) comes from the right edge and (0, 0) from the
    // closing edge.
    EXPECT_EQ(UnitSquare().IntersectLine(CGVGerade(CGVPunkt(-1, 0, 0), CGVPunkt(2, 0, 0)), pts), 2);
    ASSERT_EQ(pts.size(), 2u);
    ExpectPoint(pts[0], 1, 0, 0);
    ExpectPoint(pts[1], 0, 0, 0);
    // A diagonal through two corners counts each corner once.
    EXPECT_EQ(UnitSquare().IntersectLine(CGVGerade(CGVPunkt(-1, -1, 0), CGVPunkt(2, 2, 0)), pts), 2);
    ExpectPoint(pts[0], 0, 0, 0);
    ExpectPoint(pts[1], 1, 1, 0);
    // Both points of this line lie above the square, yet it is crossed at y = 1 and y = 0: the
    // line counts as endless in both directions.
    EXPECT_EQ(UnitSquare().IntersectLine(CGVGerade(CGVPunkt(0.5, 2, 0), CGVPunkt(0.5, 3, 0)), pts), 2);
    EXPECT_EQ(UnitSquare().IntersectLine(CGVGerade(CGVPunkt(5, 2, 0), CGVPunkt(6, 2, 0)), pts), 0);
    // Three entries are put in first, so that a refused line can be told from one that clears the
    // list and finds nothing.
    pts.assign(3, CGVPunkt());
    EXPECT_EQ(UnitSquare().IntersectLine(g_GeoZeroLine, pts), 0);
    EXPECT_EQ(pts.size(), 3u);  // left as it was
}

TEST(CGVVieleck, CentreIsTheCentroid) {
    ExpectPoint(UnitSquare().GetCentre(), 0.5, 0.5, 0);
    // L shape of three unit squares: centroid (5/6, 5/6).
    const CGVVieleck L = Area({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}});
    // The unit squares have their centres at (0.5, 0.5), (1.5, 0.5) and (0.5, 1.5), and the mean
    // is 2.5 / 3 = 5/6. The plain average of the six corners would be (1, 1), so this case tells
    // the two apart.
    ExpectPoint(L.GetCentre(), 5.0 / 6, 5.0 / 6, 0);
    ExpectPoint(CGVVieleck().GetCentre(), 0, 0, 0);
}
