// Cuts of polygon bodies: triangulation, clipping of one triangle, section
// outlines, plane cuts with and without caps, cuts by another body and the
// small list helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BodyMeasures.h"
#include "graph3d/Control.h"
#include "graphics/CQuorvis3D.h"
#include "sketch/bodies/CPolyField.h"
#include "helpers/XYGeometry.h"

namespace {

class CHost : public CWnd {};

struct View3D {
    View3D() {
        host.CreateWnd(nullptr, 0, CRect(0, 0, 400, 300), "", WS_VISIBLE);
        view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 320, 240), &host, 1);
    }
    CHost host;
    CQuorvis3D view;
};

XYZ P(double x, double y, double z) { return MakeXYZ(x, y, z); }

// The plane x = x0, its axes along y and z.
CGVEbene PlaneX(double x0) { return EbeneFromXYZ(P(x0, 0, 0), P(x0, 1, 0), P(x0, 0, 1)); }
CGVEbene PlaneZ(double z0) { return EbeneFromXYZ(P(0, 0, z0), P(1, 0, z0), P(0, 1, z0)); }

using bodies_test::Area;
using bodies_test::ConvexVolume;

double TotalArea(const CPolyField& field) {
    double a = 0;
    for (const XYZVector& f : field.GetPolygons()) a += Area(f);
    return a;
}

bool AllInPlaneX(const XYZVector& f, double x0) {
    return !f.empty() && std::all_of(f.begin(), f.end(), [&](const XYZ& p) { return std::fabs(p.x - x0) < 1e-6; });
}

void ExpectPoints(const XYZVector& actual, const XYZVector& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << i;
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-9) << i;
    }
}

// One face per segment: the segment's two points in the plane z = 0 and a
// third point above it, so that only that edge lies in the plane.
CPolyField SegmentFaces(const std::vector<std::pair<XYZ, XYZ>>& segments) {
    CPolyField field(nullptr, 0, true);
    for (const auto& [a, b] : segments) field.AddPolygon(XYZVector{a, b, P(0.3, 0.3, 1)});
    return field;
}

}  // namespace

TEST(PolyFieldCuts, ClipsOneTriangle) {
    const CGVEbene triangle = EbeneFromXYZ(P(0, 0, 0), P(2, 0, 0), P(0, 2, 0));
    struct Case {
        const char* what;
        CGVEbene plane;
        CutSide side;
        XYZVector expected;
    };
    const Case cases[] = {
        // Corners (0,0,0) and (0,2,0) kept, the edges to (2,0,0) cut at x = 1.
        {"keep the reference side",
         PlaneX(1),
         CutSide{0, 0, 5, true},
         {P(0, 0, 0), P(1, 0, 0), P(1, 1, 0), P(0, 2, 0)}},
        // Only (2,0,0) kept; it changes places with A, so the result starts there.
        {"keep the other side", PlaneX(1), CutSide{0, 0, 5, false}, {P(2, 0, 0), P(1, 0, 0), P(1, 1, 0)}},
        {"whole triangle kept", PlaneX(3), CutSide{0, 0, 0, true}, {P(0, 0, 0), P(2, 0, 0), P(0, 2, 0)}},
        {"whole triangle dropped", PlaneX(3), CutSide{0, 0, 0, false}, {}},
        // Only (0,2,0) kept (y above 1.5): it starts the result; the edges from it are cut.
        {"only the third corner kept",
         EbeneFromXYZ(P(0, 1.5, 0), P(1, 1.5, 0), P(0, 1.5, 1)),
         CutSide{0, 5, 0, true},
         {P(0, 2, 0), P(0.5, 1.5, 0), P(0, 1.5, 0)}},
        // The cutting plane parallel to the triangle: the corners' sides alone decide.
        {"parallel plane, same side", PlaneZ(1), CutSide{0, 0, -1, true}, {P(0, 0, 0), P(2, 0, 0), P(0, 2, 0)}},
        {"parallel plane, other side", PlaneZ(1), CutSide{0, 0, 5, true}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPolyField field(nullptr, 0, true);
        ExpectPoints(field.ClipTriangle(triangle, c.plane, c.side), c.expected);
    }
}

TEST(PolyFieldCuts, TriangulatesFaceByFace) {
    CPolyField field(nullptr, 0, true);
    // A square whose last point repeats the first counts as four points: two triangles.
    field.AddPolygon(XYZVector{P(0, 0, 0), P(1, 0, 0), P(1, 1, 0), P(0, 1, 0), P(0, 0, 0)});
    // Three points of which two coincide within the points' eps (1e-4): no triangle.
    field.AddPolygon(XYZVector{P(0, 0, 1), P(0.00005, 0, 1), P(1, 1, 1)});
    field.AddPolygon(XYZVector{P(0, 0, 2), P(1, 0, 2)});
    field.AddPolygon(XYZVector{P(0, 0, 3), P(0, 0, 3), P(0, 0, 3)});
    EXPECT_EQ(field.Triangulate(), 2);
    EXPECT_TRUE(field.IsTriangulated());
    for (const XYZVector& t : field.GetPolygons()) {
        ASSERT_EQ(t.size(), 4u);  // closed: the first corner again
        EXPECT_EQ(t[3].x, t[0].x);
        EXPECT_EQ(t[3].y, t[0].y);
        EXPECT_EQ(t[0].z, 0.0);
    }
    EXPECT_NEAR(TotalArea(field), 1.0, 1e-12);
}

// The control answers with points over a whole number of triangles: only
// whole triangles are taken, nothing is read beyond the list.
TEST(PolyFieldCuts, TakesWholeTrianglesOnly) {
    struct Case {
        const char* what;
        int points;
        int triangles;
    };
    const Case cases[] = {
        {"two triangles", 6, 2}, {"one point over", 7, 2}, {"two points over", 8, 2}, {"two points only", 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        View3D v;
        std::vector<float> floats;
        for (int i = 0; i < c.points; ++i) floats.insert(floats.end(), {float(i), float(i % 2), 0.0f});
        floats.push_back(99.0f);  // an incomplete point: ignored as well
        v.view.GetControl()->ScriptTriangulation(floats);
        CPolyField field(&v.view, 0, true);
        field.AddPolygon(XYZVector{P(0, 0, 0), P(1, 0, 0), P(1, 1, 0)});
        ASSERT_EQ(field.Triangulate(), c.triangles);
        for (int t = 0; t < c.triangles; ++t) {
            const XYZVector f = field.GetPolygons()[t];
            ASSERT_EQ(f.size(), 4u);
            EXPECT_EQ(f[0].x, 3.0 * t);
            EXPECT_EQ(f[2].x, 3.0 * t + 2);
            EXPECT_EQ(f[3].x, f[0].x);
        }
    }
}

TEST(PolyFieldCuts, RemovesCollinearPoints) {
    struct Case {
        const char* what;
        XYZVector points;
        XYZVector expected;
    };
    const Case cases[] = {
        {"one point on a straight stretch",
         {P(0, 0, 0), P(1, 0, 0), P(2, 0, 0), P(2, 1, 0)},
         {P(0, 0, 0), P(2, 0, 0), P(2, 1, 0)}},
        {"two points", {P(0, 0, 0), P(1, 0, 0)}, {P(0, 0, 0), P(1, 0, 0)}},
        {"midpoints of a square's sides",
         {P(0, 0, 0), P(1, 0, 0), P(2, 0, 0), P(2, 1, 0), P(2, 2, 0), P(1, 2, 0), P(0, 2, 0), P(0, 1, 0)},
         {P(0, 0, 0), P(2, 0, 0), P(2, 2, 0), P(0, 2, 0)}},
        {"two in a row",
         {P(0, 0, 0), P(1, 0, 0), P(2, 0, 0), P(3, 0, 0), P(3, 1, 0)},
         {P(0, 0, 0), P(3, 0, 0), P(3, 1, 0)}},
        {"a triangle", {P(0, 0, 0), P(1, 0, 0), P(0, 1, 0)}, {P(0, 0, 0), P(1, 0, 0), P(0, 1, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPolyField field(nullptr, 0, true);
        XYZVector points = c.points;
        field.RemoveCollinearPoints(points);
        ExpectPoints(points, c.expected);
    }
}

TEST(PolyFieldCuts, ChainsSectionOutlines) {
    const XYZ p = P(0, 0, 0), q = P(1, 0, 0), r = P(0, 1, 0);
    struct Case {
        const char* what;
        std::vector<std::pair<XYZ, XYZ>> segments;
        XYZVectorVector expected;
    };
    const Case cases[] = {
        {"one segment", {{p, q}}, {}},
        {"triangle in order", {{p, q}, {q, r}, {r, p}}, {{p, q, r}}},
        {"triangle shuffled", {{q, r}, {r, p}, {p, q}}, {{q, r, p}}},
        {"triangle reversed", {{p, q}, {r, q}, {p, r}}, {{p, q, r}}},
        {"triangle from the other end", {{r, p}, {q, p}, {r, q}}, {{r, p, q}}},
        // The last end is appended only when a further segment continues from it.
        {"open chain", {{p, q}, {q, r}}, {{p, q}}},
        // The walk goes on from the first segment's end b only: nothing continues from p.
        {"open chain entered at its end", {{q, p}, {r, q}}, {{q}}},
        // A side of the triangle made of two collinear segments.
        {"collinear pieces", {{p, P(0.5, 0, 0)}, {P(0.5, 0, 0), q}, {q, r}, {r, p}}, {{p, q, r}}},
        // Ends matching at 3 decimals.
        {"ends within rounding", {{p, q}, {P(1.0004, 0, 0), r}, {r, P(0.00005, 0, 0)}}, {{p, q, r}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPolyField field = SegmentFaces(c.segments);
        const XYZVectorVector outlines = field.GetSectionOutlines(PlaneZ(0));
        ASSERT_EQ(outlines.size(), c.expected.size());
        for (std::size_t i = 0; i < outlines.size(); ++i) {
            ASSERT_EQ(outlines[i].size(), c.expected[i].size());
            for (std::size_t k = 0; k < outlines[i].size(); ++k) {
                EXPECT_NEAR(outlines[i][k].x, c.expected[i][k].x, 1e-3) << k;
                EXPECT_NEAR(outlines[i][k].y, c.expected[i][k].y, 1e-3) << k;
            }
        }
    }
    // Two separate triangles give two outlines; a segment left over is dropped.
    CPolyField two = SegmentFaces({{p, q},
                                   {q, r},
                                   {r, p},
                                   {P(5, 0, 0), P(6, 0, 0)},
                                   {P(6, 0, 0), P(5, 1, 0)},
                                   {P(5, 1, 0), P(5, 0, 0)},
                                   {P(9, 9, 0), P(9, 8, 0)}});
    const XYZVectorVector outlines = two.GetSectionOutlines(PlaneZ(0));
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(outlines[0].size(), 3u);
    EXPECT_EQ(outlines[1].size(), 3u);
    EXPECT_EQ(outlines[1][0].x, 5.0);
}

// A box 10 long (x), 1 high (y) and 2 wide (z), cut through its middle.
TEST(PolyFieldCuts, CutsAClosedBoxWithAndWithoutCap) {
    struct Case {
        const char* what;
        bool keep, caps;
        double area;  // hand calculation of the surface that is left
    };
    // Half the box: faces y = ±0.5 of 5 x 2, faces z = ±1 of 5 x 1, one end 2 x 1; the cap 2 x 1.
    const Case cases[] = {
        {"near side with cap", true, true, 2 * 10 + 2 * 5 + 2 + 2},
        {"near side open", true, false, 2 * 10 + 2 * 5 + 2},
        {"far side with cap", false, true, 2 * 10 + 2 * 5 + 2 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        View3D v;
        CPolyField box(&v.view, 0xC0C0C0, true);
        ASSERT_EQ(box.BuildBox(P(0, 0, 0), P(10, 0, 0), 2, 1), 6);
        box.CutByPlane(PlaneX(5), CutSide{1, 0, 0, c.keep}, c.caps);
        EXPECT_FALSE(box.IsTriangulated());
        EXPECT_NEAR(TotalArea(box), c.area, 1e-5);
        int caps = 0;
        for (const XYZVector& f : box.GetPolygons()) {
            for (const XYZ& p : f) {
                if (c.keep)
                    EXPECT_LE(p.x, 5 + 1e-6);
                else
                    EXPECT_GE(p.x, 5 - 1e-6);
            }
            if (!AllInPlaneX(f, 5)) continue;
            ++caps;
            // The box's cross-section: y ±0.5, z ±1, without the points along its sides.
            ASSERT_EQ(f.size(), 4u);
            for (const XYZ& p : f) {
                EXPECT_NEAR(std::fabs(p.y), 0.5, 1e-6);
                EXPECT_NEAR(std::fabs(p.z), 1.0, 1e-6);
            }
        }
        EXPECT_EQ(caps, c.caps ? 1 : 0);
        // With its cap the half is a closed body again: 5 x 1 x 2 = 10.
        if (c.caps) {
            EXPECT_NEAR(ConvexVolume(box.GetPolygons()), 10, 1e-9);
        }
        EXPECT_EQ(box.GetColor(), 0xC0C0C0u);
    }

    // A field that is not triangulated is triangulated first: the square's
    // two triangles are cut, half of its area stays.
    CPolyField square(nullptr, 0, true);
    square.AddPolygon(XYZVector{P(0, 0, 0), P(0, 1, 0), P(0, 1, 1), P(0, 0, 1)});
    square.AddPolygon(XYZVector{P(0, 0, 0), P(0, 1, 0)});  // fewer than 3 points: dropped
    square.CutByPlane(EbeneFromXYZ(P(0, 0.5, 0), P(1, 0.5, 0), P(0, 0.5, 1)), CutSide{0, 0, 0, true}, false);
    EXPECT_FALSE(square.IsTriangulated());
    EXPECT_EQ(square.GetPolygonCount(), 2);
    EXPECT_NEAR(TotalArea(square), 0.5, 1e-6);
}

TEST(PolyFieldCuts, CutsByAnotherBody) {
    // A bar of 1 x 1 cross-section from x = 4 to 6 cut by a box of 2 x 2
    // cross-section from x = 0 to x = 5: only the cutter's end plane x = 5 meets the bar.
    CPolyField cutter(nullptr, 0, true);
    cutter.BuildBox(P(0, 0, 0), P(5, 0, 0), 2, 2);
    struct Case {
        const char* what;
        bool keep, separate;
        double minX, maxX;  // of the faces left
        double area;
    };
    // Half the bar with its cap: 4 side faces, the end and the cap, each 1 x 1.
    const Case cases[] = {
        // Inside every face plane of the cutter (reference point inside it): x from 4 to 5.
        {"part inside", true, false, 4, 5, 4 + 2},
        // Fresh copies outside each face plane: the end face x = 5 is two
        // triangles of the cutter, so its piece x from 5 to 6 comes twice.
        {"parts outside", false, true, 5, 6, 2 * (4 + 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPolyField cube(nullptr, 0x4040C0, false);
        cube.BuildBox(P(4, 0, 0), P(6, 0, 0), 1, 1);
        cube.CutByField(cutter, CutSide{2.5, 0, 0, c.keep}, true, c.separate);
        ASSERT_FALSE(cube.IsEmpty());
        double lo = 1e9, hi = -1e9;
        for (const XYZVector& f : cube.GetPolygons())
            for (const XYZ& p : f) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
        EXPECT_NEAR(lo, c.minX, 1e-6);
        EXPECT_NEAR(hi, c.maxX, 1e-6);
        EXPECT_NEAR(TotalArea(cube), c.area, 1e-5);
        // The part inside is closed by its cap: 1 x 1 x 1.
        if (!c.separate) {
            EXPECT_NEAR(ConvexVolume(cube.GetPolygons()), 1, 1e-9);
        }
        EXPECT_EQ(cube.GetColor(), 0x4040C0u);  // colour and reflective stay
        EXPECT_FALSE(cube.m_bReflective);
        EXPECT_FALSE(cube.IsTriangulated());
    }

    // One face: the plane through it.
    CPolyField cube(nullptr, 0, true);
    cube.BuildBox(P(4, 0, 0), P(6, 0, 0), 1, 1);
    cube.CutByPolygon(XYZVector{P(5, 0, 0), P(5, 1, 0), P(5, 0, 1)}, CutSide{0, 0, 0, true}, false);
    for (const XYZVector& f : cube.GetPolygons())
        for (const XYZ& p : f) EXPECT_LE(p.x, 5 + 1e-6);
    EXPECT_NEAR(TotalArea(cube), 4 + 1, 1e-5);  // no cap
}

// Separate cuts collect pieces kept by several planes more than once; above
// 150 faces the repeats go.
TEST(PolyFieldCuts, RemovesRepeatedPiecesAbove150Faces) {
    // The cutter's planes x = 1000 (keeps every triangle) and x = 74.75 (keeps those at x 0 to 74).
    CPolyField cutter(nullptr, 0, true);
    cutter.AddPolygon(XYZVector{P(1000, 0, 0), P(1000, 1, 0), P(1000, 0, 1)});
    cutter.AddPolygon(XYZVector{P(74.75, 0, 0), P(74.75, 1, 0), P(74.75, 0, 1)});
    struct Case {
        int triangles;
        int left;
    };
    // 76 triangles: 76 + 75 = 151 pieces, the 75 repeats removed; 75: 75 + 75 = 150, kept.
    const Case cases[] = {{76, 76}, {75, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.triangles);
        CPolyField body(nullptr, 0, true);
        for (int i = 0; i < c.triangles; ++i) body.AddPolygon(XYZVector{P(i, 0, 0), P(i + 0.5, 0, 0), P(i, 0.5, 0)});
        body.CutByField(cutter, CutSide{0, 0, 0, true}, false, true);
        EXPECT_EQ(body.GetPolygonCount(), c.left);
    }

    CPolyField faces(nullptr, 0, true);
    const XYZVector t{P(0, 0, 0), P(1, 0, 0), P(0, 1, 0)};
    faces.AddPolygons({t,
                       {P(1, 0, 0), P(0, 1, 0), P(0, 0, 0)},
                       {P(0, 1, 0), P(1, 0, 0), P(0, 0, 0)},
                       {P(0, 0, 0), P(2, 0, 0), P(0, 1, 0)},
                       t});
    faces.RemoveDuplicatePolygons();  // the same triangle started elsewhere or run the other way
    ASSERT_EQ(faces.GetPolygonCount(), 2);
    EXPECT_EQ(faces.GetPolygons()[1][1].x, 2.0);
}

TEST(PolyFieldCuts, ListHelpers) {
    std::vector<int> values{1, 5, 3};
    SortInts(&values, false);
    EXPECT_EQ(values, (std::vector<int>{5, 3, 1}));
    SortInts(&values, true);
    EXPECT_EQ(values, (std::vector<int>{1, 3, 5}));

    std::vector<int> repeated{4, 1, 4, 4, 2, 1};
    RemoveDuplicateInts(&repeated);
    EXPECT_EQ(repeated, (std::vector<int>{4, 1, 2}));

    XYZ fine = P(0, 0, 0.00005);
    fine.eps = 1e-5;  // the later point's own eps decides
    XYZVector points{P(0, 0, 0), P(0.00005, 0, 0), P(1, 0, 0), P(0, 0, 0), fine};
    RemoveDuplicatePoints(&points);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1].x, 1.0);
    EXPECT_EQ(points[2].z, 0.00005);
}
