// Extruded bodies: outlines placed across the axis at both ends for every
// class of direction, the orientation the turning table gives, lofts and
// the refused combinations of outlines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BodyMeasures.h"
#include "sketch/bodies/CPolyField.h"

namespace {

XYZ P(double x, double y, double z) { return MakeXYZ(x, y, z); }

double Dot(XYZ a, XYZ b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
XYZ Minus(XYZ a, XYZ b) { return P(a.x - b.x, a.y - b.y, a.z - b.z); }
double Length(XYZ a) { return std::sqrt(Dot(a, a)); }

void ExpectPoint(XYZ actual, XYZ expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// An outline of uneven sizes, so that a turned or mirrored copy shows.
const XYVector kOutline{{2, 0}, {0, 1}, {-1, 0}, {0, -3}};

}  // namespace

// For one direction of each class of (dx, dy, dz) the start face lies at p1
// and the end face at p2, both square to the axis, and every outline point
// keeps its distance from the axis.
TEST(PolyFieldExtrusions, PlacesBothOutlinesForEveryDirectionClass) {
    const double c[3] = {-2.5, 0.0, 1.5};  // a negative, a zero and a positive component
    const XYZ p1 = P(1, -2, 3);
    for (int ix = 0; ix < 3; ++ix)
        for (int iy = 0; iy < 3; ++iy)
            for (int iz = 0; iz < 3; ++iz) {
                if (ix == 1 && iy == 1 && iz == 1) continue;  // no direction
                XYZ d = P(c[ix], c[iy] * 1.2, c[iz] * 0.7);
                // A dz below 1e-5 is class 0: with dx negative a positive one, with dx
                // positive a negative one (either would turn the body round if its
                // ratio angle were taken as it is).
                if (iz == 1) d.z = ix == 2 ? -1e-6 : 1e-6;
                SCOPED_TRACE(std::to_string(d.x) + " " + std::to_string(d.y) + " " + std::to_string(d.z));
                const XYZ p2 = P(p1.x + d.x, p1.y + d.y, p1.z + d.z);
                CPolyField field(nullptr, 0, true);
                ASSERT_EQ(field.ExtrudeOutline(p1, p2, kOutline), 6);
                const XYZVectorVector faces = field.GetPolygons();
                const XYZVector& start = faces[4];
                const XYZVector& end = faces[5];
                ASSERT_EQ(start.size(), 5u);  // closed
                ASSERT_EQ(end.size(), 5u);
                for (int i = 0; i < 4; ++i) {
                    const double r = std::hypot(kOutline[i].x, kOutline[i].y);
                    EXPECT_NEAR(Dot(Minus(start[i], p1), d), 0, 1e-5) << i;
                    EXPECT_NEAR(Dot(Minus(end[i], p2), d), 0, 1e-5) << i;
                    EXPECT_NEAR(Length(Minus(start[i], p1)), r, 1e-9) << i;
                    EXPECT_NEAR(Length(Minus(end[i], p2)), r, 1e-5) << i;
                    // The side face i runs from start i to end i and on to i + 1.
                    ExpectPoint(faces[i][0], start[i], 0);
                    ExpectPoint(faces[i][1], end[i], 0);
                    ExpectPoint(faces[i][2], end[i + 1], 0);
                    EXPECT_EQ(faces[i][0].eps, 1e-4);
                }
                // Both outlines turned alike: the end face is the start face moved by d.
                for (int i = 0; i < 4; ++i) ExpectPoint(Minus(end[i], start[i]), d, 1e-5);
                // A closed prism: the outline's area (diagonals 3 and 4 at right
                // angles: 3 * 4 / 2 = 6) times the length of the axis.
                EXPECT_NEAR(bodies_test::ConvexVolume(faces), 6 * Length(d), 1e-6);
            }
}

// The turning table fixes where the outline's own axes go.
TEST(PolyFieldExtrusions, OrientsTheOutlineAsTheTableSays) {
    struct Case {
        const char* what;
        XYZ p2;
        XYZ localX;  // where the outline's x axis goes
        XYZ localY;
    };
    const Case cases[] = {
        {"along +z: x negated (beta 180)", P(0, 0, 5), P(-1, 0, 0), P(0, 1, 0)},
        {"along -z: unturned", P(0, 0, -5), P(1, 0, 0), P(0, 1, 0)},
        {"along +x: x becomes +z (beta 270)", P(5, 0, 0), P(0, 0, 1), P(0, 1, 0)},
        {"along -x: x becomes -z (beta 90)", P(-5, 0, 0), P(0, 0, -1), P(0, 1, 0)},
        // alpha 90 about x: y -> z.
        {"along +y", P(0, 5, 0), P(1, 0, 0), P(0, 0, 1)},
        // dz = 1e-6 is class 0: no turn at all, the end face a hair below p1, not above.
        {"dz of 1e-6", P(0, 0, 1e-6), P(1, 0, 0), P(0, 1, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPolyField field(nullptr, 0, true);
        ASSERT_EQ(field.ExtrudeOutline(P(0, 0, 0), c.p2, XYVector{{0, 0}, {1, 0}, {0, 1}}), 5);
        const XYZVector start = field.GetPolygons()[3];
        ExpectPoint(start[0], P(0, 0, 0), 1e-12);
        ExpectPoint(start[1], c.localX, 1e-12);
        ExpectPoint(start[2], c.localY, 1e-12);
    }
    CPolyField field(nullptr, 0, true);
    field.ExtrudeOutline(P(0, 0, 0), P(0, 0, 1e-6), XYVector{{0, 0}, {1, 0}, {0, 1}});
    EXPECT_NEAR(field.GetPolygons()[4][0].z, -1e-6, 1e-12);
}

TEST(PolyFieldExtrusions, ExtrudesASquareAlongZ) {
    CPolyField field(nullptr, 0x4040C0, true);
    field.AddPolygon(XYZVector{P(9, 9, 9)});
    field.m_bTriangulated = true;
    const XYVector square{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    ASSERT_EQ(field.ExtrudeOutline(P(0, 0, 0), P(0, 0, 5), square), 6);
    EXPECT_FALSE(field.IsTriangulated());
    EXPECT_EQ(field.GetColor(), 0x4040C0u);
    const XYZVectorVector faces = field.GetPolygons();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(faces[i].size(), 4u);
    ASSERT_EQ(faces[4].size(), 5u);
    ASSERT_EQ(faces[5].size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const XY& q = square[i % 4];
        ExpectPoint(faces[4][i], P(-q.x, q.y, 0), 1e-12);  // local x negated
        ExpectPoint(faces[5][i], P(-q.x, q.y, 5), 1e-12);
    }
}

TEST(PolyFieldExtrusions, JoinsOutlinesOfFittingCounts) {
    struct Case {
        const char* what;
        int startPoints, endPoints;
        int faces;
        int startFaceSize, endFaceSize;
    };
    const Case cases[] = {
        {"pyramid: one point to four", 1, 4, 6, 2, 5},
        {"four points to one", 4, 1, 6, 5, 2},
        {"three to three", 3, 3, 5, 4, 4},
        {"three against four", 3, 4, 0, -1, -1},
        {"two empty outlines", 0, 0, 2, 0, 0},
        // One outline empty: no side face can be built, nothing is invented.
        {"empty against one point", 0, 1, 0, -1, -1},
        {"one point against empty", 1, 0, 0, -1, -1},
        {"empty against four", 0, 4, 0, -1, -1},
    };
    const XYVector square{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const XYVector start(square.begin(), square.begin() + (c.startPoints == 1 ? 0 : c.startPoints));
        XYVector a = c.startPoints == 1 ? XYVector{{0, 0}} : start;
        XYVector b = c.endPoints == 1 ? XYVector{{0, 0}} : XYVector(square.begin(), square.begin() + c.endPoints);
        CPolyField field(nullptr, 0, true);
        field.AddPolygon(XYZVector{P(9, 9, 9)});  // gone in any case
        EXPECT_EQ(field.ExtrudeOutlines(P(0, 0, 0), P(0, 0, -2), a, b), c.faces);
        ASSERT_EQ(field.GetPolygonCount(), c.faces);
        if (c.faces == 0) continue;
        const XYZVectorVector faces = field.GetPolygons();
        EXPECT_EQ(static_cast<int>(faces[c.faces - 2].size()), c.startFaceSize);
        EXPECT_EQ(static_cast<int>(faces[c.faces - 1].size()), c.endFaceSize);
    }

    // The pyramid's side faces start and end at the apex.
    CPolyField pyramid(nullptr, 0, true);
    pyramid.ExtrudeOutlines(P(0, 0, 0), P(0, 0, -2), XYVector{{0, 0}}, square);
    for (int i = 0; i < 4; ++i) {
        const XYZVector f = pyramid.GetPolygons()[i];
        ExpectPoint(f[0], P(0, 0, 0), 0);
        ExpectPoint(f[3], P(0, 0, 0), 0);
        EXPECT_NEAR(f[1].z, -2, 1e-12);
    }
    // Base 2 x 2, height 2: 4 * 2 / 3.
    EXPECT_NEAR(bodies_test::ConvexVolume(pyramid.GetPolygons()), 8.0 / 3, 1e-12);
}

TEST(PolyFieldExtrusions, LoftsTwoPointLists) {
    const XYZVector a{P(0, 0, 0), P(1, 0, 0), P(0, 1, 0)};
    const XYZVector b{P(0, 0, 1), P(1, 0, 1), P(0, 1, 1)};
    CPolyField field(nullptr, 0, true);
    ASSERT_EQ(field.Loft(a, b), 5);
    const XYZVectorVector faces = field.GetPolygons();
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(faces[i].size(), 4u);
        ExpectPoint(faces[i][0], a[i], 0);
        ExpectPoint(faces[i][1], b[i], 0);
        ExpectPoint(faces[i][2], b[(i + 1) % 3], 0);
        ExpectPoint(faces[i][3], a[(i + 1) % 3], 0);
    }
    ASSERT_EQ(faces[3].size(), 4u);
    ExpectPoint(faces[3][3], a[0], 0);
    ExpectPoint(faces[4][3], b[0], 0);

    struct Case {
        const char* what;
        XYZVector a, b;
    };
    const Case refused[] = {
        {"three against two", a, {P(0, 0, 1), P(1, 0, 1)}}, {"empty first list", {}, b}, {"empty second list", a, {}},
        {"one point against nothing", {P(0, 0, 0)}, {}},    {"both empty", {}, {}},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        CPolyField refusing(nullptr, 0, true);
        refusing.AddPolygon(a);
        EXPECT_EQ(refusing.Loft(c.a, c.b), 0);
        EXPECT_TRUE(refusing.IsEmpty());
    }
}

TEST(PolyFieldExtrusions, BoxHasItsWidthAlongLocalX) {
    CPolyField field(nullptr, 0, true);
    ASSERT_EQ(field.BuildBox(P(0, 0, 0), P(10, 0, 0), 2, 1), 6);
    // Along +x the local x axis turns into global z: width 2 along z, height 1 along y.
    double zmin = 1e9, zmax = -1e9, ymin = 1e9, ymax = -1e9, xmax = -1e9;
    for (const XYZVector& f : field.GetPolygons())
        for (const XYZ& p : f) {
            zmin = std::min(zmin, p.z), zmax = std::max(zmax, p.z);
            ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
            xmax = std::max(xmax, p.x);
        }
    EXPECT_NEAR(zmax - zmin, 2, 1e-12);
    EXPECT_NEAR(ymax - ymin, 1, 1e-12);
    EXPECT_NEAR(xmax, 10, 1e-12);
    EXPECT_NEAR(bodies_test::ConvexVolume(field.GetPolygons()), 10 * 2 * 1, 1e-12);
    // p1 equal to p2: a flat body at p1.
    ASSERT_EQ(field.BuildBox(P(1, 2, 3), P(1, 2, 3), 2, 1), 6);
    for (const XYZVector& f : field.GetPolygons())
        for (const XYZ& p : f) EXPECT_EQ(p.z, 3.0);
}
