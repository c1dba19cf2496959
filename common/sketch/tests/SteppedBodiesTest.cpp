// The stepped rod and bar and the two line grids, read from the calls the
// 3D control logged. Worked by hand: from T = (0, 0, 10) towards F = (0, 0, 0)
// the division points lie at 50, 25, 12.5, 6.25, 3.125 and 1.5625 % of F-T
// (z = 5, 2.5, 1.25, 0.625, 0.3125, 0.15625); with sizes a < b the size at
// the k-th point (k >= 2) is min(b, sqrt(p_(k-1) / 100) |a - b| + a): for
// a = 1, b = 2 that is 1.707107 and 1.5.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CallLogCheck.h"
#include "sketch/CDrawStyle.h"
#include "sketch/sketches/SteppedBodies.h"

using namespace sketchtest;

namespace {

// The first coordinate of every defined profile (the radius of a circle, half
// the width of a rectangle) and the number of its points.
std::vector<std::pair<int, double>> Profiles(const Calls& calls) {
    std::vector<std::pair<int, double>> out;
    for (const std::string& c : Named(calls, "DefineProfile")) {
        const Call k = ParseCall(c);
        out.emplace_back(static_cast<int>(k.numbers[0]), k.numbers.size() > 1 ? k.numbers[1] : 0.0);
    }
    return out;
}

}  // namespace

TEST(CDrawStyleSteppedBodies, RodsInHalvingPieces) {
    struct Case {
        const char* what;
        float d1, d2;
        int segments, steps;
        bool detail;
        std::vector<std::pair<int, double>> profiles;  // end profile, then start profile of each body
        Calls extrusions;
    };
    const Case cases[] = {
        // a = 2 > b = 1: a taper to the midpoint, then constant radius 0.5.
        {"diameters 2 and 1, 8 steps: six bodies",
         2,
         1,
         8,
         8,
         true,
         {{8, 1},
          {8, 0.5},
          {8, 0.5},
          {8, 0.5},
          {8, 0.5},
          {8, 0.5},
          {8, 0.5},
          {8, 0.5},
          {8, 0.5},
          {8, 0.5},
          {8, 0.5},
          {8, 0.5}},
         {"ExtrudeProfile([0 0 5], [0 0 10], 2, 1, 0)", "ExtrudeProfile([0 0 2.5], [0 0 5], 4, 3, 0)",
          "ExtrudeProfile([0 0 1.25], [0 0 2.5], 6, 5, 0)", "ExtrudeProfile([0 0 0.625], [0 0 1.25], 8, 7, 0)",
          "ExtrudeProfile([0 0 0.3125], [0 0 0.625], 10, 9, 0)",
          "ExtrudeProfile([0 0 0.15625], [0 0 0.3125], 12, 11, 0)"}},
        // a = 1 < b = 2: widening to the midpoint, then narrowing by the square root.
        {"diameters 1 and 2, 3 steps",
         1,
         2,
         8,
         3,
         true,
         {{8, 0.5}, {8, 1}, {8, 1}, {8, 0.853553}, {8, 0.853553}, {8, 0.75}},
         {"ExtrudeProfile([0 0 5], [0 0 10], 2, 1, 0)", "ExtrudeProfile([0 0 2.5], [0 0 5], 4, 3, 0)",
          "ExtrudeProfile([0 0 1.25], [0 0 2.5], 6, 5, 0)"}},
        {"negative diameters count by their size",
         -2,
         -1,
         8,
         1,
         true,
         {{8, 1}, {8, 0.5}},
         {"ExtrudeProfile([0 0 5], [0 0 10], 2, 1, 0)"}},
        // Half the segments and negated profile numbers.
        {"low detail", 2, 1, 8, 1, false, {{4, 1}, {4, 0.5}}, {"ExtrudeProfile([0 0 5], [0 0 10], -2, -1, 0)"}},
        // Refused: a circle of no points would fail at the first profile.
        {"no segments", 2, 1, 0, 3, true, {}, {}},
        {"one segment at low detail", 2, 1, 1, 3, false, {}, {}},
        {"no steps", 2, 1, 8, 0, true, {}, {}},
        {"negative steps", 2, 1, 8, -2, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        style.current.profileDetail = c.detail;
        style.DrawSteppedRod3D(&v.view3D, MakeXYZ(0, 0, 0), MakeXYZ(0, 0, 10), c.d1, c.d2, c.segments, c.steps);
        const Calls& calls = v.Calls3D();
        const auto profiles = Profiles(calls);
        ASSERT_EQ(profiles.size(), c.profiles.size());
        for (std::size_t i = 0; i < profiles.size(); ++i) {
            EXPECT_EQ(profiles[i].first, c.profiles[i].first) << i;
            EXPECT_TRUE(Near(profiles[i].second, c.profiles[i].second)) << i << ": " << profiles[i].second;
        }
        EXPECT_TRUE(SameCalls(Named(calls, "ExtrudeProfile"), c.extrusions));
        if (c.extrusions.empty()) EXPECT_TRUE(calls.empty());
    }
    // A circle starts on the x axis: radius 1 at 8 points, the second at 45 degrees.
    Views v;
    CDrawStyle style;
    style.DrawSteppedRod3D(&v.view3D, MakeXYZ(0, 0, 0), MakeXYZ(0, 0, 10), 2, 1, 8, 1);
    EXPECT_TRUE(SameCall(Named(v.Calls3D(), "DefineProfile")[0],
                         "DefineProfile(8, [1 0 0.707107 0.707107 0 1 -0.707107 0.707107 -1 0 -0.707107 -0.707107 0 -1 "
                         "0.707107 -0.707107])"));
}

TEST(CDrawStyleSteppedBodies, BarsInHalvingPieces) {
    struct Case {
        const char* what;
        float h;
        bool detail;
        Calls calls;
    };
    const Case cases[] = {
        {"height 1, widths 2 and 1",
         1,
         true,
         {"DefineProfile(5, [1 0.5 1 -0.5 -1 -0.5 -1 0.5 1 0.5])",
          "DefineProfile(5, [0.5 0.5 0.5 -0.5 -0.5 -0.5 -0.5 0.5 0.5 0.5])",
          "ExtrudeProfile([0 0 5], [0 0 10], 2, 1, 0)",
          "DefineProfile(5, [0.5 0.5 0.5 -0.5 -0.5 -0.5 -0.5 0.5 0.5 0.5])",
          "DefineProfile(5, [0.5 0.5 0.5 -0.5 -0.5 -0.5 -0.5 0.5 0.5 0.5])",
          "ExtrudeProfile([0 0 2.5], [0 0 5], 4, 3, 0)"}},
        // The height is used as given.
        {"height -1 at low detail",
         -1,
         false,
         {"DefineProfile(5, [1 -0.5 1 0.5 -1 0.5 -1 -0.5 1 -0.5])",
          "DefineProfile(5, [0.5 -0.5 0.5 0.5 -0.5 0.5 -0.5 -0.5 0.5 -0.5])",
          "ExtrudeProfile([0 0 5], [0 0 10], -2, -1, 0)",
          "DefineProfile(5, [0.5 -0.5 0.5 0.5 -0.5 0.5 -0.5 -0.5 0.5 -0.5])",
          "DefineProfile(5, [0.5 -0.5 0.5 0.5 -0.5 0.5 -0.5 -0.5 0.5 -0.5])",
          "ExtrudeProfile([0 0 2.5], [0 0 5], -4, -3, 0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        style.current.profileDetail = c.detail;
        style.DrawSteppedBar3D(&v.view3D, MakeXYZ(0, 0, 0), MakeXYZ(0, 0, 10), c.h, 2, 1, 2);
        EXPECT_TRUE(SameCalls(v.Calls3D(), c.calls));
    }
}

TEST(LineGrids3D, DrawingOrder) {
    const XYZ p1 = MakeXYZ(0, 0, 0), p2 = MakeXYZ(4, 0, 0), p3 = MakeXYZ(4, 2, 0), p4 = MakeXYZ(0, 2, 0);
    struct Case {
        const char* what;
        std::function<void(CQuorvis3D*)> draw;
        Calls lines;
    };
    const Case cases[] = {
        {"quadrilateral, n = 2",
         [&](CQuorvis3D* v) { DrawGridQuad3D(v, p1, p2, p3, p4, 2); },
         {"DrawPolyline(2, [0 0 0 0 2 0])", "DrawPolyline(2, [2 0 0 2 2 0])", "DrawPolyline(2, [4 0 0 4 2 0])",
          "DrawPolyline(2, [0 0 0 4 0 0])", "DrawPolyline(2, [0 1 0 4 1 0])", "DrawPolyline(2, [0 2 0 4 2 0])"}},
        {"quadrilateral, n = 0: two edges",
         [&](CQuorvis3D* v) { DrawGridQuad3D(v, p1, p2, p3, p4, 0); },
         {"DrawPolyline(2, [0 0 0 0 2 0])", "DrawPolyline(2, [0 0 0 4 0 0])"}},
        {"quadrilateral, n = -1: nothing", [&](CQuorvis3D* v) { DrawGridQuad3D(v, p1, p2, p3, p4, -1); }, {}},
        // A skew quadrilateral: each end of a line advances along its own edge.
        {"skew quadrilateral, n = 1",
         [&](CQuorvis3D* v) { DrawGridQuad3D(v, p1, p2, MakeXYZ(6, 4, 2), p4, 1); },
         {"DrawPolyline(2, [0 0 0 0 2 0])", "DrawPolyline(2, [4 0 0 6 4 2])", "DrawPolyline(2, [0 0 0 4 0 0])",
          "DrawPolyline(2, [0 2 0 6 4 2])"}},
        {"box, n = 2",
         [&](CQuorvis3D* v) { DrawGridBox3D(v, p1, MakeXYZ(4, 2, 1), 2); },
         {"DrawPolyline(2, [0 0 0 4 0 0])", "DrawPolyline(2, [0 1 0.5 4 1 0.5])", "DrawPolyline(2, [0 2 1 4 2 1])",
          "DrawPolyline(2, [0 0 0 0 2 0])", "DrawPolyline(2, [2 0 0.5 2 2 0.5])", "DrawPolyline(2, [4 0 1 4 2 1])",
          "DrawPolyline(2, [0 0 0 0 0 1])", "DrawPolyline(2, [2 1 0 2 1 1])", "DrawPolyline(2, [4 2 0 4 2 1])"}},
        {"box, n = 0: the three edges from the corner",
         [&](CQuorvis3D* v) { DrawGridBox3D(v, MakeXYZ(1, 1, 1), MakeXYZ(4, 2, 1), 0); },
         {"DrawPolyline(2, [1 1 1 5 1 1])", "DrawPolyline(2, [1 1 1 1 3 1])", "DrawPolyline(2, [1 1 1 1 1 2])"}},
        {"box, n = -1: nothing", [&](CQuorvis3D* v) { DrawGridBox3D(v, p1, MakeXYZ(4, 2, 1), -1); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        c.draw(&v.view3D);
        EXPECT_TRUE(SameCalls(v.Calls3D(), c.lines));
    }
}

TEST(SteppedBodiesAndGrids, DrawNothingWithoutAControl) {
    CDrawStyle style;
    style.DrawSteppedRod3D(nullptr, MakeXYZ(0, 0, 0), MakeXYZ(0, 0, 1), 2, 1, 8, 3);
    style.DrawSteppedBar3D(nullptr, MakeXYZ(0, 0, 0), MakeXYZ(0, 0, 1), 1, 2, 1, 3);
    DrawGridQuad3D(nullptr, MakeXYZ(0, 0, 0), MakeXYZ(1, 0, 0), MakeXYZ(1, 1, 0), MakeXYZ(0, 1, 0), 2);
    DrawGridBox3D(nullptr, MakeXYZ(0, 0, 0), MakeXYZ(1, 1, 1), 2);
    EXPECT_TRUE(style.profiles.empty());
}
