#include <gtest/gtest.h>

#include <cmath>

#include "draw/Pictures.h"
#include "graphscene/Scene3D.h"

using graph3d::Camera;
using graph3d::Face;
using graph3d::Projection;
using graph3d::Scene;
using graph3d::Vec3;

// Seen along the x axis (azimuth 0, elevation 0), y runs right and z up. The
// extent 2 x 1 fills the 200 x 100 pixels inside the 10-pixel margin of a
// 220 x 120 window: 100 pixels per unit, centred.
TEST(Graph3DScene, ParallelProjectionFitsTheExtent) {
    Camera camera;
    camera.azimuth = 0;
    camera.elevation = 0;
    const Projection view(camera, {{0, 0, 0}, {0, 2, 1}}, 220, 120);
    EXPECT_NEAR(view.Scale(), 100.0, 1e-9);
    struct Case {
        Vec3 p;
        double x, y, depth;
    };
    const Case cases[] = {
        {{0, 0, 0}, 10, 110, 0},
        {{0, 2, 1}, 210, 10, 0},
        {{5, 1, 0.5}, 110, 60, 5},  // in front of the centre: same place, nearer
    };
    for (const Case& c : cases) {
        const graph3d::Projected q = view.Project(c.p);
        EXPECT_NEAR(q.x, c.x, 1e-9);
        EXPECT_NEAR(q.y, c.y, 1e-9);
        EXPECT_NEAR(q.depth, c.depth, 1e-9);
    }
    camera.zoom = 2;
    camera.panX = 0.1;
    const Projection zoomed(camera, {{0, 0, 0}, {0, 2, 1}}, 220, 120);
    EXPECT_NEAR(zoomed.Project({0, 2, 1}).x, 110 + 22 + 200, 1e-9);
}

// Two overlapping squares, one above the other: whichever was drawn first,
// the one nearer the viewer is painted last and covers the other.
TEST(Graph3DScene, NearerFacesArePaintedOverFartherOnes) {
    const Face low{{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, RGB(255, 0, 0), false, {0, false, 1}, {}};
    const Face high{{{1, 1, 1}, {3, 1, 1}, {3, 3, 1}, {1, 3, 1}}, RGB(0, 0, 255), false, {0, false, 1}, {}};
    struct Case {
        double elevation;
        bool lowFirst;
        std::vector<COLORREF> painted;
    };
    const Case cases[] = {
        {60, true, {RGB(255, 0, 0), RGB(0, 0, 255)}},  // from above
        {60, false, {RGB(255, 0, 0), RGB(0, 0, 255)}},
        {-60, true, {RGB(0, 0, 255), RGB(255, 0, 0)}},  // from below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elevation);
        Scene scene;
        scene.Faces() = c.lowFirst ? std::vector<Face>{low, high} : std::vector<Face>{high, low};
        Camera camera;
        camera.elevation = c.elevation;
        draw::Recording r(200, 200);
        scene.Render(r, scene.Project(camera, 200, 200));
        std::vector<COLORREF> painted;
        for (const auto& p : r.Items()) painted.push_back(std::get<draw::Polygon>(p).brush.colour);
        EXPECT_EQ(painted, c.painted);
    }
    // Where they overlap on the screen, the picture shows the nearer one.
    Scene scene;
    scene.Faces() = {high, low};
    Camera top;
    top.elevation = 89.9;
    draw::Recording r(200, 200);
    const Projection view = scene.Project(top, 200, 200);
    scene.Render(r, view);
    const graph3d::Projected mid = view.Project({1.5, 1.5, 0.5});
    const auto pixels = draw::Rasterize(r);
    EXPECT_EQ(pixels[static_cast<std::size_t>(std::lround(mid.y)) * 200 + static_cast<std::size_t>(std::lround(mid.x))],
              0x0000FFu);  // blue (pixels are 0xRRGGBB)
}

namespace {

double TriangleArea(Vec3 a, Vec3 b, Vec3 c) { return graph3d::Length(graph3d::Cross(b - a, c - a)) / 2.0; }

}  // namespace

TEST(Graph3DScene, TriangulatesPlanePolygons) {
    struct Case {
        const char* name;
        std::vector<Vec3> polygon;
        std::size_t triangles;
        double area;  // by hand
    };
    const Case cases[] = {
        {"triangle", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 1, 0.5},
        {"square, clockwise", {{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}}, 2, 4.0},
        {"L-shape (concave)", {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}}, 4, 5.0},
        {"wall in the x-z plane", {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}, 2, 12.0},
        {"inclined U",
         {{0, 0, 0}, {3, 0, 3}, {3, 3, 3}, {2, 3, 2}, {2, 1, 2}, {1, 1, 1}, {1, 3, 1}, {0, 3, 0}},
         6,
         7.0 * std::sqrt(2.0)},
        {"point on an edge, closing repetition",
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}},
         2,
         4.0},
        {"on one line", {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, 0, 0.0},
        {"two points", {{0, 0, 0}, {1, 0, 0}}, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Vec3> t = graph3d::Triangulate(c.polygon);
        ASSERT_EQ(t.size(), 3 * c.triangles);
        double area = 0.0;
        for (std::size_t i = 0; i < t.size(); i += 3) area += TriangleArea(t[i], t[i + 1], t[i + 2]);
        EXPECT_NEAR(area, c.area, 1e-9);  // no overlap, nothing outside, nothing missing
    }
}
