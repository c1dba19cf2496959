// The moment curve of a span of L = 5 m drawn into (0, 0)-(10, 5) at text
// height 0.5, read from the calls the 2D control logged. Worked by hand: the
// scale is 10 / 5 = 2, so a maximum 2 m from the left end stands at x = 4
// and splits the 100 parabola samples 40 : 60. The left arc is fitted
// through (0, 5), (3.99, 0.01) and (4, 0) (the middle point is raised by
// 0.01 where its y equals the third's): y = 5 + A t^2 + B t with
// A = (-5 x 3.99 + 4.99 x 4) / (16 x 3.99 - 3.99^2 x 4) = 0.062657 and
// B = -4.99 / 3.99 - 3.99 A = -1.500627, 2.249374 at t = 2. For -12.5 the
// same through (0, 0), (3.99, 5.01), (4, 5) gives 4.755639 at t = 2.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "CallLogCheck.h"
#include "sketch/sketches/MomentCurve.h"

using namespace sketchtest;

namespace {

std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    return buf;
}

double Width(const std::string& text) {
    Views v;
    return v.view2D.GetTextWidth(0.5, text);
}

std::vector<XY> PolygonPoints(const std::string& call) {
    const Call c = ParseCall(call);
    std::vector<XY> points;
    for (std::size_t i = 1; i + 1 < c.numbers.size(); i += 2) points.push_back(XY{c.numbers[i], c.numbers[i + 1]});
    return points;
}

}  // namespace

TEST(DrawMomentCurve, AreaTextsDimensionAndArrows) {
    struct Case {
        const char* what;
        double xM, maxM;
        std::vector<std::pair<std::size_t, XY>> areaPoints;  // index into the 102 points
        Calls lines, texts, dimensions;
    };
    const std::string max = "max M=12.50 KNm", min = "max M=-12.50 KNm", zero = "max M=0.00 KNm";
    const Case cases[] = {
        // Positive: the span line on y2 = 5, the peak on y1 = 0.
        {"+12.5 kNm at 2 m",
         2,
         12.5,
         {{0, {0, 5}}, {20, {2, 2.249374}}, {40, {4, 0}}, {41, {4, 0}}, {101, {10, 5}}},
         {"DrawLine(0, 5, 10, 5)", "DrawLine(4, 0.1, 4, -0.1)", "DrawLine(0, 3, 0, 4.5)", "DrawLine(10, 3, 10, 4.5)",
          "DrawLine(-0.5, 5, -2, 5)", "DrawLine(10.5, 5, 12, 5)"},
         {"DrawText(" + Num(-Width("A") / 2) + ", 2.35, 0, 0.5, \"A\")",
          "DrawText(" + Num(10 - Width("B") / 2) + ", 2.35, 0, 0.5, \"B\")",
          "DrawText(" + Num(4 - Width(max) / 2) + ", -0.65, 0, 0.5, \"" + max + "\")"},
         {"DrawDimension(0, 5.25, 4, 5.25, 0, -0.001, 0.5, 0.25, \"xM=2.00 m\", 2, 0, 0)"}},
        // Negative: the span line on y1 = 0, the peak on y2 = 5.
        {"-12.5 kNm at 2 m",
         2,
         -12.5,
         {{0, {0, 0}}, {20, {2, 4.755639}}, {40, {4, 5}}, {101, {10, 0}}},
         {"DrawLine(0, 0, 10, 0)", "DrawLine(4, 5.1, 4, 4.9)", "DrawLine(0, -2, 0, -0.5)", "DrawLine(10, -2, 10, -0.5)",
          "DrawLine(-0.5, 0, -2, 0)", "DrawLine(10.5, 0, 12, 0)"},
         {"DrawText(" + Num(-Width("A") / 2) + ", -2.65, 0, 0.5, \"A\")",
          "DrawText(" + Num(10 - Width("B") / 2) + ", -2.65, 0, 0.5, \"B\")",
          "DrawText(" + Num(4 - Width(min) / 2) + ", 5.15, 0, 0.5, \"" + min + "\")"},
         {"DrawDimension(0, -0.65, 4, -0.65, 0, -0.001, 0.5, 0.25, \"xM=2.00 m\", 2, 0, 0)"}},
        {"0 kNm: drawn as a negative moment",
         2,
         0,
         {{0, {0, 0}}, {40, {4, 5}}, {101, {10, 0}}},
         {"DrawLine(0, 0, 10, 0)", "DrawLine(4, 5.1, 4, 4.9)", "DrawLine(0, -2, 0, -0.5)", "DrawLine(10, -2, 10, -0.5)",
          "DrawLine(-0.5, 0, -2, 0)", "DrawLine(10.5, 0, 12, 0)"},
         {"DrawText(" + Num(-Width("A") / 2) + ", -2.65, 0, 0.5, \"A\")",
          "DrawText(" + Num(10 - Width("B") / 2) + ", -2.65, 0, 0.5, \"B\")",
          "DrawText(" + Num(4 - Width(zero) / 2) + ", 5.15, 0, 0.5, \"" + zero + "\")"},
         {"DrawDimension(0, -0.65, 4, -0.65, 0, -0.001, 0.5, 0.25, \"xM=2.00 m\", 2, 0, 0)"}},
        // k1 = 0: the left arc is its start point alone; no dimension of length 0.
        {"the maximum at the left end",
         0,
         12.5,
         {{0, {0, 5}}, {1, {0, 0}}, {101, {10, 5}}},
         {"DrawLine(0, 5, 10, 5)", "DrawLine(0, 0.1, 0, -0.1)", "DrawLine(0, 3, 0, 4.5)", "DrawLine(10, 3, 10, 4.5)",
          "DrawLine(-0.5, 5, -2, 5)", "DrawLine(10.5, 5, 12, 5)"},
         {"DrawText(" + Num(-Width("A") / 2) + ", 2.35, 0, 0.5, \"A\")",
          "DrawText(" + Num(10 - Width("B") / 2) + ", 2.35, 0, 0.5, \"B\")",
          "DrawText(" + Num(-Width(max) / 2) + ", -0.65, 0, 0.5, \"" + max + "\")"},
         {}},
        // k2 = 0: the right arc is its start point alone.
        {"the maximum at the right end",
         5,
         12.5,
         {{0, {0, 5}}, {100, {10, 0}}, {101, {10, 0}}},
         {"DrawLine(0, 5, 10, 5)", "DrawLine(10, 0.1, 10, -0.1)", "DrawLine(0, 3, 0, 4.5)", "DrawLine(10, 3, 10, 4.5)",
          "DrawLine(-0.5, 5, -2, 5)", "DrawLine(10.5, 5, 12, 5)"},
         {"DrawText(" + Num(-Width("A") / 2) + ", 2.35, 0, 0.5, \"A\")",
          "DrawText(" + Num(10 - Width("B") / 2) + ", 2.35, 0, 0.5, \"B\")",
          "DrawText(" + Num(10 - Width(max) / 2) + ", -0.65, 0, 0.5, \"" + max + "\")"},
         {"DrawDimension(0, 5.25, 10, 5.25, 0, -0.001, 0.5, 0.25, \"xM=5.00 m\", 2, 0, 0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        DrawMomentCurve(&v.view2D, XY{0, 0}, XY{10, 5}, 5, c.xM, c.maxM, FALSE, 0xFFDAB5, "A", "B", 0.5, TRUE);
        const Calls& calls = v.Calls2D();
        const Calls polygons = Named(calls, "DrawPolygon");
        ASSERT_GE(polygons.size(), 2u);  // the area filled, then outlined
        const std::vector<XY> area = PolygonPoints(polygons[0]);
        ASSERT_EQ(area.size(), 102u);
        for (const auto& [i, p] : c.areaPoints) {
            EXPECT_TRUE(Near(area[i].x, p.x) && Near(area[i].y, p.y))
                << i << ": (" << area[i].x << ", " << area[i].y << ")";
        }
        EXPECT_TRUE(SameCalls(Named(calls, "DrawLine"), c.lines));
        EXPECT_TRUE(SameCalls(Named(calls, "DrawText"), c.texts));
        EXPECT_TRUE(SameCalls(Named(calls, "DrawDimension"), c.dimensions));
    }
}

TEST(DrawMomentCurve, GridFillAndPens) {
    struct Case {
        const char* what;
        BYTE grid;
        int fill;
        int gridLines, polygons;
        const char* areaPen;
    };
    const Case cases[] = {
        {"grid and fill", TRUE, 0xFFDAB5, 20, 2, "SetPen(0x000000, 0, 0, 1)"},
        {"no grid, fill colour 0: the outline alone", FALSE, 0, 0, 1, "SetPen(0x000000, 0, 3, 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        DrawMomentCurve(&v.view2D, XY{0, 0}, XY{10, 5}, 5, 2, 12.5, c.grid, c.fill, "", "", 0.5, FALSE);
        const Calls& calls = v.Calls2D();
        // Without end arrows: span line, tick and the two arrows at the ends.
        EXPECT_EQ(Count(calls, "DrawLine"), c.gridLines + 4);
        // The area's polygon and the heads of the two arrows at the ends.
        EXPECT_EQ(Count(calls, "DrawPolygon"), c.polygons + 4);
        EXPECT_EQ(calls[0], "SetPen(0x000000, 0, 3, 1)");
        const std::size_t areaPen = c.grid ? 2 + c.gridLines + 1 : 2;
        EXPECT_EQ(calls[areaPen], c.areaPen);
        // The local style's pen twice at the end.
        EXPECT_EQ(calls[calls.size() - 1], "SetPen(0x000000, 0, 3, 1)");
        EXPECT_EQ(calls[calls.size() - 2], "SetPen(0x000000, 0, 3, 1)");
        if (!c.grid) continue;
        // 8 rows from y1 to y2 and 12 columns from x1 to x2, whatever the rectangle.
        const Calls lines = Named(calls, "DrawLine");
        EXPECT_EQ(calls[1], "SetPen(0xC0C0C0, 3, 3, 1)");
        EXPECT_TRUE(SameCall(lines[0], "DrawLine(0, 0, 10, 0)"));
        EXPECT_TRUE(SameCall(lines[1], "DrawLine(0, 0.714286, 10, 0.714286)"));
        EXPECT_TRUE(SameCall(lines[7], "DrawLine(0, 5, 10, 5)"));
        EXPECT_TRUE(SameCall(lines[8], "DrawLine(0, 0, 0, 5)"));
        EXPECT_TRUE(SameCall(lines[9], "DrawLine(0.909091, 0, 0.909091, 5)"));
        EXPECT_TRUE(SameCall(lines[19], "DrawLine(10, 0, 10, 5)"));
    }
}

// L = 0 and a rectangle without width would divide by 0; nothing is drawn.
TEST(DrawMomentCurve, DrawsNothingWithoutAScale) {
    Views v;
    DrawMomentCurve(&v.view2D, XY{0, 0}, XY{10, 5}, 0, 2, 12.5, TRUE, 0xFFDAB5, "A", "B", 0.5, TRUE);
    DrawMomentCurve(&v.view2D, XY{3, 0}, XY{3, 5}, 5, 2, 12.5, TRUE, 0xFFDAB5, "A", "B", 0.5, TRUE);
    DrawMomentCurve(nullptr, XY{0, 0}, XY{10, 5}, 5, 2, 12.5, TRUE, 0xFFDAB5, "A", "B", 0.5, TRUE);
    EXPECT_TRUE(v.Calls2D().empty());
}
