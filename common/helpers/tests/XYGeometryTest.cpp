/*
 * Checks the conversions between point lists and the line, plane, polygon and point types, partly
 * by converting there and back. Points that come back carry eps 0.0001, whatever eps the source
 * point had.
 */
#include "helpers/XYGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
void ExpectXYZ(const XYZ& p, double x, double y, double z) {
    EXPECT_EQ(p.eps, 0.0001);
    EXPECT_NEAR(p.x, x, 1e-12);
    EXPECT_NEAR(p.y, y, 1e-12);
    EXPECT_NEAR(p.z, z, 1e-12);
}
}  // namespace

TEST(XYGeometry, LinesAndPlanesRoundTrip) {
    const XYZVector line = GeradeToXYZVector(GeradeFromXYZ(XYZ{0.5, 1, 2, 3}, MakeXYZ(4, 6, 8)));
    ASSERT_EQ(line.size(), 2u);
    ExpectXYZ(line[0], 1, 2, 3);  // eps set anew
    ExpectXYZ(line[1], 4, 6, 8);

    // A plane made from three points gives those points back.
    const XYZVector plane = EbeneToXYZVector(EbeneFromXYZ(MakeXYZ(1, 0, 0), MakeXYZ(3, 0, 1), MakeXYZ(1, 5, 2)));
    ASSERT_EQ(plane.size(), 3u);
    ExpectXYZ(plane[0], 1, 0, 0);
    ExpectXYZ(plane[1], 3, 0, 1);
    ExpectXYZ(plane[2], 1, 5, 2);

    const CGVPunkt p = PunktFromXYZ(MakeXYZ(7, 8, 9));
    EXPECT_EQ(p.m_z, 9);
    ExpectXYZ(XYZFromPunkt(p), 7, 8, 9);
}

TEST(XYGeometry, PolygonAreaFromPointList) {
    // Two points enclose no area, and the result is a polygon without points.
    EXPECT_EQ(VieleckFromXYZVector({MakeXYZ(0, 0, 0), MakeXYZ(1, 0, 0)}).GetPointCount(), 0);
    // A square standing in the plane x = 2.
    const CGVVieleck square = VieleckFromXYZVector(
        {MakeXYZ(2, 0, 0), MakeXYZ(2, 1, 0), MakeXYZ(2, 1, 1), MakeXYZ(2, 0, 1)});
    ASSERT_EQ(square.GetPointCount(), 4);
    // Only the size of the area is checked, so its sign may go either way.
    EXPECT_NEAR(std::fabs(square.GetArea()), 1.0, 1e-12);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(square.GetVertex(i).m_x, 2, 1e-12);

    CGVPolygon polyline(0, CGVPunkt(0, 0, 5));  // the XY plane lifted to z = 5
    // The vertices are given within the plane and know nothing of its height; the z = 5 of the
    // outline comes from the plane's own point.
    polyline.m_Vertices = {CGVDPunkt(0, 0, 0, 0), CGVDPunkt(3, 0, 0, 0), CGVDPunkt(3, 4, 0, 0)};
    const XYZVector outline = PolygonToXYZVector(polyline);
    ASSERT_EQ(outline.size(), 3u);
    ExpectXYZ(outline[2], 3, 4, 5);
}
