// The profile chart and the envelope diagram, read from the calls the 2D
// control logged. Worked by hand:
// - chart (0, 0)-(100, 50) of three entries: step 100 / 2 = 50, gap 5, width
//   45; heights 0, 10, 20 scale to 0, 25, 50; group 1's largest range is 3,
//   so the values 1, 2, 3 become 15, 30, 45 and -1, 0.5 become -15, 7.5.
// - envelope (0, 0)-(100, 40): L = 100, H = 40, origin (0, 20); positions 0
//   to 4 give xScale 25; the largest value 3 gives yScale 40 / 3 / 2.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "CallLogCheck.h"
#include "sketch/CDrawStyle.h"

using namespace sketchtest;

namespace {

std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    return buf;
}

double Width(double height, const std::string& text) {
    Views v;
    return v.view2D.GetTextWidth(height, text);
}

std::vector<DiagramPoint> Diagram(std::vector<float> positions, std::vector<float> v1, std::vector<float> v2) {
    std::vector<DiagramPoint> points;
    for (std::size_t i = 0; i < positions.size(); ++i) points.push_back(DiagramPoint{positions[i], v1[i], v2[i]});
    return points;
}

// The two lines of a point mark of half size h at (x, y).
Calls Cross(double x, double y, double h) {
    return {"DrawLine(" + Num(x - h) + ", " + Num(y) + ", " + Num(x + h) + ", " + Num(y) + ")",
            "DrawLine(" + Num(x) + ", " + Num(y - h) + ", " + Num(x) + ", " + Num(y + h) + ")"};
}

}  // namespace

TEST(ChartEntry, KeepsTheRangeOfTheValuesAsPassedIn) {
    struct Case {
        std::vector<double> values;
        double scale;
        std::vector<double> stored;
        double minValue, maxValue, range;
    };
    const Case cases[] = {
        {{1, 2, 3}, 1, {1, 2, 3}, 1, 3, 3},       // all positive: the range is the largest value
        {{-1, 0.5}, 1, {-1, 0.5}, -1, 0.5, 1.5},  // a negative value widens the range
        {{2, 4}, 0.5, {1, 2}, 2, 4, 4},           // the scale acts on the values only
        {{0, 0}, 2, {0, 0}, 0, 0, 0},
        {{}, 1, {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const ChartEntry e(1, "a", c.values, c.scale);
        EXPECT_EQ(e.group, 1);
        EXPECT_EQ(e.label, "a");
        EXPECT_EQ(e.values, c.stored);
        EXPECT_EQ(e.minValue, c.minValue);
        EXPECT_EQ(e.maxValue, c.maxValue);
        EXPECT_EQ(e.range, c.range);
        EXPECT_EQ(e.scale, c.scale);
    }
}

TEST(CDrawStyleProfileChart, ProfilesStandInTheirSlotsOverTheHeights) {
    const double wa = Width(4, "a"), wb = Width(4, "b");
    struct Case {
        const char* what;
        std::vector<ChartEntry> entries;
        double refs[4];
        Calls lines, polygons, texts;
    };
    const Case cases[] = {
        {"three entries: reference lines at the heights 20, 10, 0 and 5",
         {ChartEntry(0, "h", {0, 10, 20}, 1), ChartEntry(1, "a", {1, 2, 3}, 1), ChartEntry(1, "b", {-1, 0.5}, 1)},
         {20, 10, 0, 5},
         {"DrawLine(0, 0, 100, 0)", "DrawLine(0, 25, 100, 25)", "DrawLine(0, 50, 100, 50)",
          "DrawLine(0, 37.5, 100, 37.5)"},
         // a: range 1, starts at u = 2.5. b: range 0.5 and minimum -1/3 move it
         // by 0.25 x 45 and 15 to 78.75 in the slot from 52.5.
         {"DrawPolygon(5, [(2.5,50) (17.5,50) (32.5,25) (47.5,0) (2.5,0)])",
          "DrawPolygon(5, [(2.5,50) (17.5,50) (32.5,25) (47.5,0) (2.5,0)])",
          "DrawPolygon(4, [(78.75,50) (63.75,50) (86.25,25) (78.75,0)])",
          "DrawPolygon(4, [(78.75,50) (63.75,50) (86.25,25) (78.75,0)])"},
         {"DrawText(" + Num(25 - wa / 2) + ", 52, 0, 4, \"a\")",
          "DrawText(" + Num(75 - wb / 2) + ", 52, 0, 4, \"b\")"}},
        // step = W: the one profile fills the slot of 0.9 W from x1 + 0.05 W.
        {"two entries: one slot of 90 from x = 5",
         {ChartEntry(0, "h", {0, 50}, 1), ChartEntry(2, "a", {0, 1}, 1)},
         {50, 0, 0, 0},
         {"DrawLine(0, 0, 100, 0)", "DrawLine(0, 50, 100, 50)", "DrawLine(0, 50, 100, 50)", "DrawLine(0, 50, 100, 50)"},
         {"DrawPolygon(4, [(5,50) (5,50) (95,0) (5,0)])", "DrawPolygon(4, [(5,50) (5,50) (95,0) (5,0)])"},
         {"DrawText(" + Num(50 - wa / 2) + ", 52, 0, 4, \"a\")"}},
        // A scale of 0.5 halves the values and moves the profile a quarter slot in.
        {"a scaled profile",
         {ChartEntry(0, "h", {0, 50}, 1), ChartEntry(1, "a", {2, 4}, 0.5)},
         {0, 0, 0, 0},
         {"DrawLine(0, 50, 100, 50)", "DrawLine(0, 50, 100, 50)", "DrawLine(0, 50, 100, 50)",
          "DrawLine(0, 50, 100, 50)"},
         {"DrawPolygon(4, [(27.5,50) (50,50) (72.5,0) (27.5,0)])",
          "DrawPolygon(4, [(27.5,50) (50,50) (72.5,0) (27.5,0)])"},
         {"DrawText(" + Num(50 - wa / 2) + ", 52, 0, 4, \"a\")"}},
        // Refused: they would divide by zero or read heights that are not there.
        {"one entry: nothing", {ChartEntry(0, "h", {0, 10}, 1)}, {1, 1, 1, 1}, {}, {}, {}},
        {"a group without range or maximum: nothing",
         {ChartEntry(0, "h", {0, 10}, 1), ChartEntry(1, "a", {0, 0}, 1)},
         {1, 1, 1, 1},
         {},
         {},
         {}},
        {"more values than heights: nothing",
         {ChartEntry(0, "h", {0, 10}, 1), ChartEntry(1, "a", {1, 2, 3}, 1)},
         {1, 1, 1, 1},
         {},
         {},
         {}},
        {"heights of no height: nothing",
         {ChartEntry(0, "h", {0, 0}, 1), ChartEntry(1, "a", {1, 2}, 1)},
         {1, 1, 1, 1},
         {},
         {},
         {}},
        {"a negative group: nothing",
         {ChartEntry(0, "h", {0, 10}, 1), ChartEntry(-1, "a", {1, 2}, 1)},
         {1, 1, 1, 1},
         {},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        style.DrawProfileChart(&v.view2D, XY{0, 0}, XY{100, 50}, c.entries, c.refs[0], c.refs[1], c.refs[2], c.refs[3],
                               XY{}, 4);
        const Calls& calls = v.Calls2D();
        EXPECT_TRUE(SameCalls(Named(calls, "DrawLine"), c.lines));
        EXPECT_TRUE(SameCalls(Named(calls, "DrawPolygon"), c.polygons));
        EXPECT_TRUE(SameCalls(Named(calls, "DrawText"), c.texts));
        if (c.lines.empty()) EXPECT_TRUE(calls.empty());
    }
}

// The pen goes out first as the caller left it, then black; each profile is
// light grey in a grey outline.
TEST(CDrawStyleProfileChart, PensOfTheChart) {
    Views v;
    CDrawStyle style;
    style.current.colour = 0x123456;
    style.current.lineStyle = 2;
    style.DrawProfileChart(&v.view2D, XY{0, 0}, XY{100, 50},
                           {ChartEntry(0, "h", {0, 50}, 1), ChartEntry(1, "a", {0, 1}, 1)}, 0, 0, 0, 0, XY{}, 4);
    const Calls pens = Named(v.Calls2D(), "SetPen");
    ASSERT_GE(pens.size(), 6u);
    EXPECT_EQ(pens[0], "SetPen(0x123456, 2, 3, 1)");
    EXPECT_EQ(pens[1], "SetPen(0x000000, 0, 3, 1)");
    EXPECT_EQ(pens[2], "SetPen(0x808080, 0, 0, 1)");
    EXPECT_EQ(pens[3], "SetPen(0xD4D4D4, 0, 0, 1)");  // the fill pass
    EXPECT_EQ(pens[4], "SetPen(0x808080, 0, 3, 1)");  // the outline
    EXPECT_EQ(pens[5], "SetPen(0x000000, 0, 0, 1)");
}

TEST(CDrawStyleEnvelopeDiagram, BandLabelsAndMarks) {
    const double k = 40.0 / 3 / 2;  // yScale
    struct Case {
        const char* what;
        std::vector<DiagramPoint> points;
        double angle;
        int mode;
        std::string band;
        Calls axis, texts;
    };
    const std::vector<DiagramPoint> five = Diagram({0, 1, 2, 3, 4}, {0, 2, 1, 3, 0}, {0, -1, -2, -1, 0});
    const Case cases[] = {
        // Values are drawn negated: the larger ones towards y1. value1 has the
        // inner extremes 1, 2, 3, value2 the one at 2; the ends are 0.
        {"along x",
         five,
         0,
         0,
         "DrawPolygon(12, [(0,20) (0,20) (25," + Num(20 - 2 * k) + ") (50," + Num(20 - k) +
             ") (75,0) (100,20) (100,20) "
             "(100,20) (75," +
             Num(20 + k) + ") (50," + Num(20 + 2 * k) + ") (25," + Num(20 + k) + ") (0,20)])",
         {"DrawLine(0, 20, 100, 20)"},
         {"DrawText(25, " + Num(20 - 2 * k) + ", 0, 3, \"2.00\")", "DrawText(50, " + Num(20 - k) + ", 0, 3, \"1.00\")",
          "DrawText(75, 0, 0, 3, \"3.00\")", "DrawText(50, " + Num(20 + 2 * k) + ", 0, 3, \"-2.00\")"}},
        // Mode 2 runs the axis the other way: position 1 stands at 75.
        {"reversed",
         five,
         0,
         2,
         "DrawPolygon(12, [(0,20) (0,20) (25,0) (50," + Num(20 - k) + ") (75," + Num(20 - 2 * k) +
             ") (100,20) (100,20) "
             "(100,20) (75," +
             Num(20 + k) + ") (50," + Num(20 + 2 * k) + ") (25," + Num(20 + k) + ") (0,20)])",
         {"DrawLine(0, 20, 100, 20)"},
         {"DrawText(75, " + Num(20 - 2 * k) + ", 0, 3, \"2.00\")", "DrawText(50, " + Num(20 - k) + ", 0, 3, \"1.00\")",
          "DrawText(25, 0, 0, 3, \"3.00\")", "DrawText(50, " + Num(20 + 2 * k) + ", 0, 3, \"-2.00\")"}},
        // Turned by 90 degrees about the origin, then moved to (0, 20): (x, y) -> (-y, x + 20).
        {"turned by 90 degrees",
         five,
         std::numbers::pi / 2,
         0,
         "DrawPolygon(12, [(0,20) (0,20) (" + Num(2 * k) + ",45) (" + Num(k) +
             ",70) (20,95) (0,120) (0,120) (0,120) (" + Num(-k) + ",95) (" + Num(-2 * k) + ",70) (" + Num(-k) +
             ",45) (0,20)])",
         {"DrawLine(0, 20, 0, 120)"},
         {"DrawText(" + Num(2 * k) + ", 45, 90, 3, \"2.00\")", "DrawText(" + Num(k) + ", 70, 90, 3, \"1.00\")",
          "DrawText(20, 95, 90, 3, \"3.00\")", "DrawText(" + Num(-2 * k) + ", 70, 90, 3, \"-2.00\")"}},
        // In mode 2 the points are moved by -L before the turn and by +L after it.
        {"reversed and turned by 90 degrees",
         five,
         std::numbers::pi / 2,
         2,
         "DrawPolygon(12, [(100,-80) (100,-80) (120,-55) (" + Num(100 + k) + ",-30) (" + Num(100 + 2 * k) +
             ",-5) (100,20) (100,20) (100,20) (" + Num(100 - k) + ",-5) (" + Num(100 - 2 * k) + ",-30) (" +
             Num(100 - k) + ",-55) (100,-80)])",
         {"DrawLine(100, -80, 100, 20)"},
         {"DrawText(" + Num(100 + 2 * k) + ", -5, 90, 3, \"2.00\")",
          "DrawText(" + Num(100 + k) + ", -30, 90, 3, \"1.00\")", "DrawText(120, -55, 90, 3, \"3.00\")",
          "DrawText(" + Num(100 - 2 * k) + ", -30, 90, 3, \"-2.00\")"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        style.current.textHeight = 3;
        style.DrawEnvelopeDiagram(&v.view2D, XY{0, 0}, XY{100, 40}, c.angle, c.points, c.mode, 0xFFDAB5);
        const Calls& calls = v.Calls2D();
        const Calls polygons = Named(calls, "DrawPolygon");
        ASSERT_EQ(polygons.size(), 2u);  // filled, then the outline
        EXPECT_TRUE(SameCall(polygons[0], c.band));
        EXPECT_TRUE(SameCall(polygons[1], c.band));
        const Calls lines = Named(calls, "DrawLine");
        ASSERT_EQ(lines.size(), 1u + 2 * c.texts.size());  // the axis, a cross at every label
        EXPECT_TRUE(SameCall(lines[0], c.axis[0]));
        EXPECT_TRUE(SameCalls(Named(calls, "DrawText"), c.texts));
    }
}

TEST(CDrawStyleEnvelopeDiagram, PensAndMarks) {
    Views v;
    CDrawStyle style;
    style.current.textHeight = 3;
    style.DrawEnvelopeDiagram(&v.view2D, XY{0, 0}, XY{100, 40}, 0,
                              Diagram({0, 1, 2, 3, 4}, {0, 2, 1, 3, 0}, {0, -1, -2, -1, 0}), 0, 0xFFDAB5);
    const Calls& calls = v.Calls2D();
    EXPECT_EQ(calls[0], "SetPen(0x000000, 0, 0, 1)");
    EXPECT_EQ(calls[1], "SetPen(0xFFDAB5, 0, 0, 1)");  // the band filled in the fill colour
    EXPECT_EQ(calls[3], "SetPen(0x000000, 0, 3, 1)");  // with a black outline
    EXPECT_EQ(calls[5], "SetPen(0x000000, 1, 3, 1)");  // the thick axis
    EXPECT_EQ(calls[7], "SetPen(0x000000, 0, 3, 1)");
    // The mark of the label 3.00 at (75, 0), half size 3 / 3.
    const Calls lines = Named(calls, "DrawLine");
    EXPECT_TRUE(SameCalls(Calls(lines.begin() + 5, lines.begin() + 7), Cross(75, 0, 1)));
}

TEST(CDrawStyleEnvelopeDiagram, CrowdedAndSmallExtremes) {
    struct Case {
        const char* what;
        std::vector<DiagramPoint> points;
        Calls texts;
        int crosses;
    };
    const Case cases[] = {
        // The first label at (10, -20) is far from (0, -H/2); the next two lie
        // within 5 % of L and H of the one before: crosses without text. The
        // last value, 0, is no extreme.
        {"neighbouring extremes",
         Diagram({0, 10, 11, 12, 100}, {0, 1, 0.95f, 1, 0}, {0, 0, 0, 0, 0}),
         {"DrawText(10, 0, 0, 3, \"1.00\")", "DrawText(11, 1, 0, 3, \"\")", "DrawText(12, 0, 0, 3, \"\")"},
         3},
        // The first extreme near (0, -H/2) goes without text too.
        {"the first extreme at the frame's corner",
         Diagram({0, 1, 100}, {0, 1, 0}, {0, 0, 0}),
         {"DrawText(1, 0, 0, 3, \"\")"},
         1},
        // Ends above 0.01 are extremes; 0.01 itself is not.
        {"ends",
         Diagram({0, 50, 100}, {0.5f, 1, 0.01f}, {0, 0, 0}),
         {"DrawText(0, 10, 0, 3, \"0.50\")", "DrawText(50, 0, 0, 3, \"1.00\")"},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        style.current.textHeight = 3;
        style.DrawEnvelopeDiagram(&v.view2D, XY{0, 0}, XY{100, 40}, 0, c.points, 0, 0xFFDAB5);
        EXPECT_TRUE(SameCalls(Named(v.Calls2D(), "DrawText"), c.texts));
        EXPECT_EQ(Count(v.Calls2D(), "DrawLine"), 1 + 2 * c.crosses);
    }
}

// Refused: no scale along the axis or across it.
TEST(CDrawStyleEnvelopeDiagram, DrawsNothingWithoutAScale) {
    const std::vector<DiagramPoint> cases[] = {
        {},
        Diagram({2, 2, 2}, {1, 2, 3}, {0, 0, 0}),
        Diagram({0, 1, 2}, {0, 0, 0}, {0, 0, 0}),
    };
    for (const auto& points : cases) {
        Views v;
        CDrawStyle style;
        style.DrawEnvelopeDiagram(&v.view2D, XY{0, 0}, XY{100, 40}, 0, points, 0, 0xFFDAB5);
        EXPECT_TRUE(v.Calls2D().empty());
    }
}
