// Standard bodies: pyramid with and without plate, rod with washer and nut,
// bolts of both tables, roller and flanged wheel from profile extents.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "BodyMeasures.h"
#include "RollerProfiles.h"
#include "sketch/bodies/CPolyField.h"

namespace {

XYZ P(double x, double y, double z) { return MakeXYZ(x, y, z); }

// The extent of faces first to last (both included) along the axis, and
// the largest distance from the axis, for a body along z through (0, 0).
struct Part {
    double from, to, radius;
};

Part PartAlongZ(const XYZVectorVector& faces, int first, int last) {
    Part p{1e9, -1e9, 0};
    for (int i = first; i <= last; ++i)
        for (const XYZ& q : faces[i]) {
            p.from = std::min(p.from, q.z);
            p.to = std::max(p.to, q.z);
            p.radius = std::max(p.radius, std::hypot(q.x, q.y));
        }
    return p;
}

Part PartAlongX(const XYZVectorVector& faces, int first, int last, XYZ centre) {
    Part p{1e9, -1e9, 0};
    for (int i = first; i <= last; ++i)
        for (const XYZ& q : faces[i]) {
            p.from = std::min(p.from, q.x - centre.x);
            p.to = std::max(p.to, q.x - centre.x);
            p.radius = std::max(p.radius, std::hypot(q.y - centre.y, q.z - centre.z));
        }
    return p;
}

void ExpectPart(const Part& actual, const Part& expected, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.from, expected.from, 1e-9);
    EXPECT_NEAR(actual.to, expected.to, 1e-9);
    EXPECT_NEAR(actual.radius, expected.radius, 1e-9);
}

// Faces of an extruded n-gon: n sides and two ends.
constexpr int Faces(int n) { return n + 2; }

}  // namespace

TEST(PolyFieldBodies, BoltsOfBothTables) {
    struct Case {
        const char* what;
        bool setB;
        // Table values times f = 0.012 / 12 = 0.001, from p1 (z = 0) to p2 (z = 0.1).
        Part head, headWasher, shaft, nutWasher, nut, end;
    };
    const Case cases[] = {
        // M12 set A: k 8, m 12, s 18, D 24, c 8, no head washer. Shaft to
        // 0.1 + 0.008 + 0.012 + 0.004 = 0.124, end to 0.124 + 0.002 = 0.126.
        {"M12 set A",
         false,
         {-0.008, 0, 0.009},
         {},
         {0, 0.124, 0.006},
         {0.1, 0.108, 0.012},
         {0.108, 0.120, 0.009},
         {0.124, 0.126, 0.006}},
        // M12 set B: m 10, s 22, c 3, a head washer of 3. Shaft to
        // 0.1 + 0.003 + 0.010 + 0.0015 = 0.1145, end to 0.1145 + 0.00075.
        {"M12 set B",
         true,
         {-0.011, -0.003, 0.011},
         {-0.003, 0, 0.012},
         {0, 0.1145, 0.006},
         {0.1, 0.103, 0.012},
         {0.103, 0.113, 0.011},
         {0.1145, 0.11525, 0.006}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPolyField bolt(nullptr, 0x808080, true);
        const int faces = bolt.BuildBolt(12, c.setB, P(0, 0, 0), P(0, 0, 0.1), 0.012);
        // Set A: 5 parts (hexagon head and nut, three 24-gons); set B one 24-gon more.
        ASSERT_EQ(faces, c.setB ? 2 * Faces(6) + 4 * Faces(24) : 2 * Faces(6) + 3 * Faces(24));
        ASSERT_EQ(bolt.GetPolygonCount(), faces);
        EXPECT_FALSE(bolt.IsTriangulated());
        EXPECT_EQ(bolt.GetColor(), 0x808080u);
        const XYZVectorVector f = bolt.GetPolygons();
        int first = 0;
        const auto next = [&](int n) {
            const int from = first;
            first += Faces(n);
            return PartAlongZ(f, from, first - 1);
        };
        ExpectPart(next(6), c.head, "head");
        if (c.setB) ExpectPart(next(24), c.headWasher, "head washer");
        ExpectPart(next(24), c.shaft, "shaft");
        ExpectPart(next(24), c.nutWasher, "nut washer");
        ExpectPart(next(6), c.nut, "nut");
        // The end tapers from d/2 to d/4.
        const Part end = next(24);
        ExpectPart(end, c.end, "end");
        // The end is a frustum of 24-gons tapering to half the radius:
        // V = h / 3 * (A1 + A1 / 4 + A1 / 2) = 7 / 12 * h * A1, with
        // A1 = 12 * 0.006^2 * sin 15 deg = 1.1180983e-4 m^2 and h = c / 4.
        const double h = c.end.to - c.end.from;
        EXPECT_NEAR(bodies_test::ConvexVolume(f, first - Faces(24), first - 1), 7.0 / 12 * h * 1.1180983e-4, 1e-14);
        EXPECT_NEAR(std::hypot(f[faces - 1][0].x, f[faces - 1][0].y), 0.003, 1e-9);
    }
}

TEST(PolyFieldBodies, BoltSizesAndScale) {
    // Size 20 and its table row 2 build the same bolt.
    CPolyField m20(nullptr, 0, true), row2(nullptr, 0, true);
    ASSERT_GT(m20.BuildBolt(20, false, P(0, 0, 0), P(0, 0, 0.05), 0.02), 0);
    row2.BuildBolt(2, false, P(0, 0, 0), P(0, 0, 0.05), 0.02);
    EXPECT_EQ(m20.GetPolygons().size(), row2.GetPolygons().size());
    for (std::size_t i = 0; i < m20.GetPolygons().size(); ++i)
        for (std::size_t k = 0; k < m20.GetPolygons()[i].size(); ++k)
            EXPECT_EQ(m20.GetPolygons()[i][k].z, row2.GetPolygons()[i][k].z);
    // M20 at diameter 0.02: every table value times 0.001; head k = 13, hexagon corners on s/2 = 15.
    ExpectPart(PartAlongZ(m20.GetPolygons(), 0, Faces(6) - 1), {-0.013, 0, 0.015}, "M20 head");
    ExpectPart(PartAlongZ(m20.GetPolygons(), Faces(6), Faces(6) + Faces(24) - 1),
               {0, 0.05 + 0.008 + 0.019 + 0.004, 0.01}, "M20 shaft");

    // Without a diameter the table is taken in drawing units (M36: d 36).
    CPolyField m36(nullptr, 0, true);
    m36.BuildBolt(36, false, P(0, 0, 0), P(0, 0, 100), 0);
    ExpectPart(PartAlongZ(m36.GetPolygons(), 0, Faces(6) - 1), {-23, 0, 27.5}, "M36 head");

    // Refused: the faces stay.
    struct Refused {
        const char* what;
        int size;
        XYZ p2;
    };
    const Refused refused[] = {{"size 18", 18, P(0, 0, 1)},
                               {"size 40", 40, P(0, 0, 1)},
                               {"size -1", -1, P(0, 0, 1)},
                               {"size 8", 8, P(0, 0, 1)},
                               {"no length: no axis", 12, P(0, 0, 0)}};
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        CPolyField field(nullptr, 0, true);
        field.AddPolygon(XYZVector{P(1, 2, 3)});
        EXPECT_EQ(field.BuildBolt(r.size, false, P(0, 0, 0), r.p2, 0), 0);
        ASSERT_EQ(field.GetPolygonCount(), 1);
        EXPECT_EQ(field.GetPolygons()[0][0].y, 2.0);
    }
}

TEST(PolyFieldBodies, RodWithNutAndWasher) {
    CPolyField rod(nullptr, 0, true);
    // d 0.1, h 0.2: washer 0.2 h thick (radius 0.85 d), nut 0.5 h (corners on 0.7 d), rod 0.3 h beyond.
    ASSERT_EQ(rod.BuildRodWithNut(P(0, 0, 0), P(0, 0, 1), 0.1, 0.2), 2 * Faces(12) + Faces(6));
    const XYZVectorVector f = rod.GetPolygons();
    ExpectPart(PartAlongZ(f, 0, 13), {-0.2, 1, 0.05}, "rod");
    ExpectPart(PartAlongZ(f, 14, 21), {-0.14, -0.04, 0.07}, "nut");
    ExpectPart(PartAlongZ(f, 22, 35), {-0.04, 0, 0.085}, "washer");
    // The nut: a hexagon with corners on 0.07, 3 / 2 * sqrt 3 * 0.07^2 = 0.01273057 m^2, 0.1 thick.
    EXPECT_NEAR(bodies_test::ConvexVolume(f, 14, 21), 1.273057e-3, 1e-9);

    struct Refused {
        const char* what;
        double d;
        XYZ p2;
    };
    const Refused refused[] = {{"d = 0", 0, P(0, 0, 1)}, {"d < 0", -0.1, P(0, 0, 1)}, {"no axis", 0.1, P(0, 0, 0)}};
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        CPolyField field(nullptr, 0, true);
        field.AddPolygon(XYZVector{P(1, 2, 3)});
        EXPECT_EQ(field.BuildRodWithNut(P(0, 0, 0), r.p2, r.d, 0.2), 0);
        EXPECT_EQ(field.GetPolygonCount(), 1);
    }
}

TEST(PolyFieldBodies, PyramidWithAndWithoutPlate) {
    struct Case {
        int kind;
        int faces;
    };
    const Case cases[] = {{0, 0}, {1, 12}, {2, 6}, {-3, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CPolyField field(nullptr, 0x123456, true);
        field.AddPolygon(XYZVector{P(9, 9, 9)});
        // Apex at z = 1, base of side 2 at z = 1 - 2 * 1 = -1; the plate 0.2 beyond it, 0.2 thick.
        EXPECT_EQ(field.BuildPyramid(P(0, 0, 1), P(0, 0, 1), c.kind, 2), c.faces);
        EXPECT_EQ(field.GetPolygonCount(), c.faces);
        EXPECT_FALSE(field.IsTriangulated());
        EXPECT_EQ(field.GetColor(), c.kind == 0 ? 0x123456u : 0x4040C0u);
        if (c.faces == 0) continue;
        ExpectPart(PartAlongZ(field.GetPolygons(), 0, 5), {-1, 1, std::sqrt(2.0)}, "pyramid");
        // Base 2 x 2 and height 2: 4 * 2 / 3; the plate 2 x 2 x 0.2.
        EXPECT_NEAR(bodies_test::ConvexVolume(field.GetPolygons(), 0, 5), 8.0 / 3, 1e-12);
        if (c.kind != 1) continue;
        ExpectPart(PartAlongZ(field.GetPolygons(), 6, 11), {-1.4, -1.2, std::sqrt(2.0)}, "plate");
        EXPECT_NEAR(bodies_test::ConvexVolume(field.GetPolygons(), 6, 11), 0.8, 1e-12);
    }
}

TEST(PolyFieldBodies, RollerAndWheelFromProfileExtents) {
    RollerProfiles profiles;
    const XYZ centre = P(1, 2, 3);
    CPolyField roller(nullptr, 0, true);
    roller.AddPolygon(XYZVector{P(9, 9, 9)});
    // Scale 1000: mm to m. Flanges 200 wide, diameter 250; tread 150 wide, diameter 200.
    ASSERT_EQ(roller.BuildRoller(centre, "lr 200", 16, 1000), 3 * Faces(16));
    EXPECT_FALSE(roller.IsTriangulated());
    const XYZVectorVector r = roller.GetPolygons();
    ExpectPart(PartAlongX(r, 0, 17, centre), {-0.075, 0.075, 0.1}, "tread");
    ExpectPart(PartAlongX(r, 18, 35, centre), {-0.1, -0.075, 0.125}, "first flange");
    ExpectPart(PartAlongX(r, 36, 53, centre), {0.075, 0.1, 0.125}, "second flange");
    // The tread: a 16-gon on radius 0.1, 8 * 0.1^2 * sin 22.5 deg = 0.03061468 m^2, 0.15 wide.
    EXPECT_NEAR(bodies_test::ConvexVolume(r, 0, 17), 4.592201e-3, 1e-9);

    CPolyField wheel(nullptr, 0, true);
    ASSERT_EQ(wheel.BuildFlangedWheel(centre, "SK 400", 12, 1000), 2 * Faces(12));
    const XYZVectorVector w = wheel.GetPolygons();
    ExpectPart(PartAlongX(w, 0, 13, centre), {-0.05, 0.05, 0.2}, "wheel tread");
    ExpectPart(PartAlongX(w, 14, 27, centre), {-0.065, -0.05, 0.225}, "wheel flange");

    // An unknown profile collapses to points at the centre.
    ASSERT_EQ(roller.BuildRoller(centre, "LR 999", 8, 1000), 3 * Faces(8));
    ExpectPart(PartAlongX(roller.GetPolygons(), 0, 29, centre), {0, 0, 0}, "unknown");
    // A scale of 0 would give infinite points: no face.
    EXPECT_EQ(roller.BuildRoller(centre, "LR 200", 8, 0), 0);
    EXPECT_TRUE(roller.IsEmpty());
}
