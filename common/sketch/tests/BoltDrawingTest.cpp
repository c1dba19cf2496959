// Bolts drawn as the 2D side view and as a 3D body.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "sketch/CDrawStyle.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "sketch/Primitives.h"
#include "helpers/DrawColours.h"

namespace {

class CHost : public CWnd {};

struct View2D {
    View2D() {
        host.CreateWnd(nullptr, 0, CRect(0, 0, 400, 300), "", WS_VISIBLE);
        view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 320, 240), &host, 1);
        view.GetControl()->ClearCalls();
    }
    CHost host;
    CQuorvis2D view;
};

struct Box {
    double x1, x2, y1, y2;
};

// The outline pass of every polygon drawn (the fill pass comes before each).
std::vector<Box> Outlines(const graph2d::Control& control) {
    std::vector<Box> boxes;
    for (const graph2d::Object& o : control.GetScene().Objects()) {
        if (o.kind != graph2d::Kind::Polygon || o.pen.fillStyle != 3) continue;
        Box b{1e9, -1e9, 1e9, -1e9};
        for (const auto& p : o.points) {
            b.x1 = std::min(b.x1, p.x), b.x2 = std::max(b.x2, p.x);
            b.y1 = std::min(b.y1, p.y), b.y2 = std::max(b.y2, p.y);
        }
        boxes.push_back(b);
    }
    return boxes;
}

}  // namespace

TEST(BoltDrawing, SideViewOfBothSets) {
    struct Case {
        const char* what;
        int size;
        BOOL set;
        XY p2;
        double diameter;
        // head, shank, washer, nut, head washer (set 1 only); the shank's chamfered end
        std::vector<Box> parts;
        double endX, endHalfHeight;
    };
    const Case cases[] = {
        // Set 0: shank to 100 + 8 + 12 + 4 = 124, chamfer to 128, end half-height 6 - 2 = 4.
        {"M12 set 0",
         12,
         0,
         {100, 0},
         0,
         {{-8, 0, -9, 9}, {0, 128, -6, 6}, {100, 108, -12, 12}, {108, 120, -9, 9}},
         128,
         4},
        // Set 1: head washer 3 thick; shank from -3 to 100 + 3 + 10 + 1.5, chamfer to 116, 6 - 0.75.
        {"M12 set 1",
         12,
         1,
         {100, 0},
         0,
         {{-11, -3, -11, 11}, {-3, 116, -6, 6}, {100, 103, -12, 12}, {103, 113, -11, 11}, {-3, 0, -12, 12}},
         116,
         5.25},
        // Diameter 24 = 2 x d: every table dimension doubles, L stays 100.
        {"M12 at diameter 24",
         12,
         0,
         {100, 0},
         24,
         {{-16, 0, -18, 18}, {0, 156, -12, 12}, {100, 116, -24, 24}, {116, 140, -18, 18}},
         156,
         8},
        // Row 3 is M22: k 14, s 34, m 20, d2 39.
        {"size 3 is M22",
         3,
         0,
         {100, 0},
         0,
         {{-14, 0, -17, 17}, {0, 100 + 8 + 20 + 8, -11, 11}, {100, 108, -19.5, 19.5}, {108, 128, -17, 17}},
         136,
         9},
        // Pointing along y (y down on the sketch): the head lies at y -8 to 0, x ±9.
        {"vertical",
         12,
         0,
         {0, 100},
         0,
         {{-9, 9, -8, 0}, {-6, 6, 0, 128}, {-12, 12, 100, 108}, {-9, 9, 108, 120}},
         128,
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        View2D v;
        CDrawStyle style;
        style.DrawBolt2D(&v.view, c.size, c.set, XY{0, 0}, c.p2, c.diameter);
        const std::vector<Box> boxes = Outlines(*v.view.GetControl());
        // The direction angle of a vertical line is 1.5707963093416042, a
        // hair below pi / 2: at 128 mm from P1 that is 2e-6 mm across.
        const bool vertical = c.p2.y != 0;
        const double tol = vertical ? 1e-5 : 1e-9;
        ASSERT_EQ(boxes.size(), c.parts.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(boxes[i].x1, c.parts[i].x1, tol);
            EXPECT_NEAR(boxes[i].x2, c.parts[i].x2, tol);
            EXPECT_NEAR(boxes[i].y1, c.parts[i].y1, tol);
            EXPECT_NEAR(boxes[i].y2, c.parts[i].y2, tol);
        }
        // The shank's end: points 3 and 4 at the chamfered end.
        const graph2d::Object* shank = nullptr;
        int outline = 0;
        for (const graph2d::Object& o : v.view.GetControl()->GetScene().Objects())
            if (o.kind == graph2d::Kind::Polygon && o.pen.fillStyle == 3 && outline++ == 1) shank = &o;
        ASSERT_NE(shank, nullptr);
        ASSERT_EQ(shank->points.size(), 6u);
        EXPECT_NEAR(vertical ? shank->points[3].y : shank->points[3].x, c.endX, tol);
        EXPECT_NEAR(vertical ? -shank->points[3].x : shank->points[3].y, c.endHalfHeight, tol);
    }
}

TEST(BoltDrawing, GreyFillAndTheStyleLeftAsFound) {
    View2D v;
    CDrawStyle style;
    style.SetPenAndFill(nullptr, 0x0000FF, 2, 0x00FF00, 3);
    style.DrawBolt2D(&v.view, 16, 0, XY{0, 0}, XY{50, 0}, 0);
    const std::vector<std::string>& calls = v.view.GetControl()->Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.front(), "SetPen(0x000000, 0, 0, 1)");
    // Each part: its fill in the bolt colour, then its outline.
    EXPECT_EQ(calls[1], "SetPen(0x808080, 0, 0, 1)");
    EXPECT_EQ(calls[3], "SetPen(0x000000, 0, 3, 1)");
    EXPECT_EQ(calls[calls.size() - 1], "SetPen(0x0000FF, 2, 3, 1)");
    EXPECT_EQ(calls[calls.size() - 2], "SetPen(0x0000FF, 2, 3, 1)");  // the restored pen, twice
    EXPECT_EQ(
        std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("DrawPolygon", 0) == 0; }),
        8);
    EXPECT_EQ(style.current.colour, 0x0000FF);
    EXPECT_EQ(style.current.fillColour, 0x00FF00);
    EXPECT_EQ(style.current.fillStyle, 3);

    // The colour scheme's bolt colour fills every part.
    SetBoltColour(0x404040);
    v.view.GetControl()->ClearCalls();
    style.DrawBolt2D(&v.view, 16, 0, XY{0, 0}, XY{50, 0}, 0);
    EXPECT_EQ(v.view.GetControl()->Calls()[1], "SetPen(0x404040, 0, 0, 1)");
    SetBoltColour(0x808080);
}

TEST(BoltDrawing, UnknownSizesAndNoControlDrawNothing) {
    for (int size : {40, 13, -1, 8}) {
        SCOPED_TRACE(size);
        View2D v;
        CDrawStyle style;
        style.DrawBolt2D(&v.view, size, 0, XY{0, 0}, XY{100, 0}, 0);
        EXPECT_TRUE(v.view.GetControl()->Calls().empty());
    }
    CDrawStyle style;
    style.DrawBolt2D(nullptr, 12, 0, XY{0, 0}, XY{100, 0}, 0);
    style.DrawBolt3D(nullptr, 12, 0, MakeXYZ(0, 0, 0), MakeXYZ(0, 0, 1), 0);
    EXPECT_EQ(style.current.colour, 0);
}

TEST(BoltDrawing, BodyInTheCurrentColour) {
    CHost host;
    host.CreateWnd(nullptr, 0, CRect(0, 0, 400, 300), "", WS_VISIBLE);
    CQuorvis3D view;
    view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 320, 240), &host, 1);
    graph3d::Control& control = *view.GetControl();
    CDrawStyle style;
    style.current.colour = 0x4040C0;
    struct Case {
        int size;
        BOOL set;
        std::size_t polygons;  // hexagons 8 faces, 24-gons 26
    };
    const Case cases[] = {{12, 0, 2 * 8 + 3 * 26}, {12, 1, 2 * 8 + 4 * 26}, {13, 0, 0}, {40, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        control.ClearCalls();
        style.DrawBolt3D(&view, c.size, c.set, MakeXYZ(0, 0, 0), MakeXYZ(0, 0, 0.1), 0.012);
        const std::vector<std::string>& calls = control.Calls();
        if (c.polygons == 0) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(calls.size(), c.polygons + 1);
        EXPECT_EQ(calls[0], "SetColor(0x4040C0, 1, \"\", 0, 0)");
        for (std::size_t i = 1; i < calls.size(); ++i) EXPECT_EQ(calls[i].rfind("DrawPolygon(", 0), 0u) << calls[i];
    }
}
