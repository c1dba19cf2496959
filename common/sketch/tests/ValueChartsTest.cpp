// The value scale beside a member and the value bar chart, read from the
// calls the 2D control logged. Worked by hand for the member (0, 0)-(150, 60)
// at text height 6 and maximum 12: g = 0.02 x 150 = 3, tick spacing
// m = 60 / 3.5 = 17.142857, ticks at 60 - k m; a value v at 60 - 3 m v / 12.
// Bars: the chart (0, 0)-(150, 60), 2 bars of 0.6 with a gap of 1 centred:
// the first at (150 - 2.2) / 2 = 73.9.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "CallLogCheck.h"
#include "sketch/CDrawStyle.h"

using namespace sketchtest;

namespace {

std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

double Width(double height, const std::string& text) {
    Views v;
    return v.view2D.GetTextWidth(height, text);
}

}  // namespace

TEST(CDrawStyleValueLabels, ScaleTicksAndEntriesStandWhereTheirValuesSay) {
    const double w12 = Width(6, "12.00"), wUnit = Width(6, "cm²"), wTitle = Width(6, "as");
    const double wEntry = Width(6, "as = 3.00");
    struct Case {
        const char* what;
        int kind;
        Calls lines, texts;
    };
    const Case cases[] = {
        {"kind 4: axis up along x1 from below the base, values growing towards y1",
         4,
         {"DrawLine(0, 63, 0, 0)", "DrawLine(-3, 60, 150, 60)", "DrawLine(-3, 42.857143, 0, 42.857143)",
          "DrawLine(-3, 25.714286, 0, 25.714286)", "DrawLine(-3, 8.571429, 0, 8.571429)",
          "DrawLine(0, 47.142857, 150, 47.142857)"},
         // 12 x 0.666 = 7.992 and 12 x 0.333 = 3.996 read 7.99 and 4.00.
         {"DrawText(" + Num(-3 - w12) + ", 5.571429, 0, 6, \"12.00\")",
          "DrawText(" + Num(-3 - w12) + ", 22.714286, 0, 6, \"7.99\")",
          "DrawText(" + Num(-3 - w12) + ", 39.857143, 0, 6, \"4.00\")",
          "DrawText(" + Num(-wUnit / 2) + ", -7.2, 0, 6, \"cm²\")",
          "DrawText(" + Num(-6 - w12) + ", " + Num((60 - wTitle) / 2) + ", 90, 6, \"as\")",
          "DrawText(" + Num(150 - wEntry) + ", 48.342857, 0, 6, \"as = 3.00\")"}},
        {"kind 3: axis down along x1, values growing towards y2",
         3,
         {"DrawLine(0, -3, 0, 60)", "DrawLine(-3, 0, 150, 0)", "DrawLine(-3, 17.142857, 0, 17.142857)",
          "DrawLine(-3, 34.285714, 0, 34.285714)", "DrawLine(-3, 51.428571, 0, 51.428571)",
          "DrawLine(0, 12.857143, 150, 12.857143)"},
         {"DrawText(" + Num(-3 - w12) + ", 48.428571, 0, 6, \"12.00\")",
          "DrawText(" + Num(-3 - w12) + ", 31.285714, 0, 6, \"7.99\")",
          "DrawText(" + Num(-3 - w12) + ", 14.142857, 0, 6, \"4.00\")",
          "DrawText(" + Num(-wUnit / 2) + ", 61.2, 0, 6, \"cm²\")",
          "DrawText(" + Num(-6 - w12) + ", " + Num((60 - wTitle) / 2) + ", 90, 6, \"as\")",
          "DrawText(" + Num(150 - wEntry) + ", 5.657143, 0, 6, \"as = 3.00\")"}},
        // m = 150 / 3.5 = 42.857143 from the base x2 = 150; labels turned by 90 degrees.
        {"kind 1: axis along y1 towards x1",
         1,
         {"DrawLine(153, 0, 0, 0)", "DrawLine(150, -3, 150, 60)", "DrawLine(107.142857, -3, 107.142857, 0)",
          "DrawLine(64.285714, -3, 64.285714, 0)", "DrawLine(21.428571, -3, 21.428571, 0)",
          "DrawLine(117.857143, 0, 117.857143, 60)"},
         {"DrawText(24.428571, " + Num(-3 - w12) + ", 90, 6, \"12.00\")",
          "DrawText(67.285714, " + Num(-3 - w12) + ", 90, 6, \"7.99\")",
          "DrawText(110.142857, " + Num(-3 - w12) + ", 90, 6, \"4.00\")",
          "DrawText(" + Num(-wUnit - 1.8) + ", -3, 0, 6, \"cm²\")",
          "DrawText(" + Num((150 - wTitle) / 2) + ", " + Num(-3 - w12 - 7.2) + ", 0, 6, \"as\")",
          "DrawText(125.057143, " + Num(60 - wEntry) + ", 90, 6, \"as = 3.00\")"}},
        {"kind 2: axis along y1 towards x2",
         2,
         {"DrawLine(-3, 0, 150, 0)", "DrawLine(0, -3, 0, 60)", "DrawLine(42.857143, -3, 42.857143, 0)",
          "DrawLine(85.714286, -3, 85.714286, 0)", "DrawLine(128.571429, -3, 128.571429, 0)",
          "DrawLine(32.142857, 0, 32.142857, 60)"},
         {"DrawText(131.571429, " + Num(-3 - w12) + ", 90, 6, \"12.00\")",
          "DrawText(88.714286, " + Num(-3 - w12) + ", 90, 6, \"7.99\")",
          "DrawText(45.857143, " + Num(-3 - w12) + ", 90, 6, \"4.00\")", "DrawText(151.8, -3, 0, 6, \"cm²\")",
          "DrawText(" + Num((150 - wTitle) / 2) + ", " + Num(-3 - w12 - 7.2) + ", 0, 6, \"as\")",
          "DrawText(30.942857, " + Num(60 - wEntry) + ", 90, 6, \"as = 3.00\")"}},
        {"kind 5: nothing", 5, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        // Entries of 0 and -1 are left out.
        style.DrawValueLabels(&v.view2D, XY{0, 0}, XY{150, 60}, c.kind, 6, 12,
                              {SketchValueItem(0x4040C0, "as = 3.00", 3), SketchValueItem(0x4040C0, "zero", 0),
                               SketchValueItem(0x4040C0, "less", -1)},
                              "cm²", "as");
        const Calls& calls = v.Calls2D();
        EXPECT_TRUE(SameCalls(Named(calls, "DrawLine"), c.lines));
        EXPECT_TRUE(SameCalls(Named(calls, "DrawText"), c.texts));
        if (c.kind == 5) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        // The axis head is 1.2 g = 3.6 long, drawn filled and outlined.
        EXPECT_EQ(Count(calls, "DrawPolygon"), 2);
        // The entry's line in its colour, thick.
        const auto line = std::find_if(calls.begin(), calls.end(),
                                       [&](const std::string& call) { return SameCall(call, c.lines.back()); });
        ASSERT_NE(line, calls.end());
        EXPECT_EQ(*(line - 1), "SetPen(0x4040C0, 1, 0, 1)");
    }

    // The head of kind 4's axis, from (0, 63) to (0, 0).
    Views v;
    CDrawStyle style;
    style.DrawValueLabels(&v.view2D, XY{0, 0}, XY{150, 60}, 4, 6, 12, {}, "", "");
    EXPECT_TRUE(SameCall(Named(v.Calls2D(), "DrawPolygon")[0], "DrawPolygon(3, [(0,0) (-1.2,3.6) (1.2,3.6)])"));
}

// Entries of near values (a corbel's tie: aso = 9.05 and asvo = 9.42 cm²)
// would write their texts on one another at the member's far side, or a
// text across the other entry's line. Kind 4, member (0, 0)-(150, 60),
// maximum 9.42: 3 m = 51.428571; 9.42 lies at 8.571429, 9.05 at 60 -
// 51.428571 x 9.05 / 9.42 = 10.591447, 3.00 at 43.621474; a text stands 0.2 x
// 6 = 1.2 below its line, 6 high. The text of 9.42 there (9.771429 to
// 15.771429) would be crossed by the line of 9.05: it stands 1.2 x 6 = 7.2
// above its own line instead (1.371429), clear of both lines and of the
// other text; an entry far from both keeps its place. Across kind 1 the
// same, turned. Lines a sixth of a text height apart (9.42 at 8.571429 and
// 9.236833 at 60 - 51.428571 x 9.236833 / 9.42 = 9.571429) cross neither
// text: the second text ends half a text height before the first begins,
// still on its own line.
TEST(CDrawStyleValueLabels, TextsOfNearValuesStandSideBySide) {
    const double wAso = Width(6, "aso = 9.05"), wAsvo = Width(6, "asvo = 9.42"), wAs = Width(6, "as = 3.00");
    const double wA = Width(6, "a = 9.24"), wB = Width(6, "b = 9.42");
    const std::vector<SketchValueItem> tie = {SketchValueItem(0x40C040, "aso = 9.05", 9.05),
                                              SketchValueItem(0x40C040, "asvo = 9.42", 9.42),
                                              SketchValueItem(0x4040C0, "as = 3.00", 3.0)};
    struct Case {
        const char* what;
        int kind;
        std::vector<SketchValueItem> items;
        Calls texts;
    };
    const Case cases[] = {
        {"kind 4: texts along the lines across the member",
         4,
         tie,
         {"DrawText(" + Num(150 - wAso) + ", 11.791447, 0, 6, \"aso = 9.05\")",
          "DrawText(" + Num(150 - wAsvo) + ", 1.371429, 0, 6, \"asvo = 9.42\")",
          "DrawText(" + Num(150 - wAs) + ", 44.821474, 0, 6, \"as = 3.00\")"}},
        // m = 150 / 3.5 = 42.857143: 9.42 at 150 - 128.571429 = 21.428571,
        // 9.05 at 150 - 128.571429 x 9.05 / 9.42 = 26.478618, 3.00 at
        // 109.053685; the texts 1.2 x 6 = 7.2 beyond their lines, up to y2 =
        // 60; the one of 9.42, crossed there by the line of 9.05, 0.2 x 6 =
        // 1.2 before its line (20.228571).
        {"kind 1: texts turned along the lines",
         1,
         tie,
         {"DrawText(33.678618, " + Num(60 - wAso) + ", 90, 6, \"aso = 9.05\")",
          "DrawText(20.228571, " + Num(60 - wAsvo) + ", 90, 6, \"asvo = 9.42\")",
          "DrawText(116.253685, " + Num(60 - wAs) + ", 90, 6, \"as = 3.00\")"}},
        {"kind 4: lines closer than a text, texts side by side",
         4,
         {SketchValueItem(0x40C040, "a = 9.24", 9.236833), SketchValueItem(0x40C040, "b = 9.42", 9.42)},
         {"DrawText(" + Num(150 - wA) + ", 10.771429, 0, 6, \"a = 9.24\")",
          "DrawText(" + Num(150 - wA - 3 - wB) + ", 9.771429, 0, 6, \"b = 9.42\")"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        style.DrawValueLabels(&v.view2D, XY{0, 0}, XY{150, 60}, c.kind, 6, 9.42, c.items, "", "");
        const Calls texts = Named(v.Calls2D(), "DrawText");
        const Calls entries(texts.end() - static_cast<std::ptrdiff_t>(c.texts.size()), texts.end());
        EXPECT_TRUE(SameCalls(entries, c.texts));
    }
}

TEST(CDrawStyleValueBars, BarsStandOnTheBaseLineScaledToTheUnitLine) {
    const auto bars = [](std::vector<double> values) {
        std::vector<SketchBarItem> items;
        for (double value : values) items.emplace_back(0x4040C0, 0x40C040, "a", value, "", "");
        return items;
    };
    struct Case {
        const char* what;
        double scale;
        std::vector<double> values;
        bool overload, unitLine;
        double barWidth, gap;
        Calls rectangles, lines;
    };
    const Case cases[] = {
        {"scale 1: bars to 42 and 30, the unit line at the top",
         1,
         {0.3, 0.5},
         true,
         true,
         0.6,
         1,
         {"DrawRectangle(73.9, 60, 74.5, 42)", "DrawRectangle(73.9, 60, 74.5, 42)", "DrawRectangle(75.5, 60, 76.1, 30)",
          "DrawRectangle(75.5, 60, 76.1, 30)"},
         {"DrawLine(0, 60, 150, 60)", "DrawLine(0, 0, 150, 0)", "DrawLine(0, 60, 150, 60)"}},
        {"scale 2: the unit line at 30, bars to 51 and 45",
         2,
         {0.3, 0.5},
         true,
         true,
         0.6,
         1,
         {"DrawRectangle(73.9, 60, 74.5, 51)", "DrawRectangle(73.9, 60, 74.5, 51)", "DrawRectangle(75.5, 60, 76.1, 45)",
          "DrawRectangle(75.5, 60, 76.1, 45)"},
         {"DrawLine(0, 60, 150, 60)", "DrawLine(0, 30, 150, 30)", "DrawLine(0, 60, 150, 60)"}},
        {"scale 0.5: as with scale 1",
         0.5,
         {0.3, 0.5},
         true,
         true,
         0.6,
         1,
         {"DrawRectangle(73.9, 60, 74.5, 42)", "DrawRectangle(73.9, 60, 74.5, 42)", "DrawRectangle(75.5, 60, 76.1, 30)",
          "DrawRectangle(75.5, 60, 76.1, 30)"},
         {"DrawLine(0, 60, 150, 60)", "DrawLine(0, 0, 150, 0)", "DrawLine(0, 60, 150, 60)"}},
        {"a value below 1 % of the scale: a bar of height 0",
         1,
         {0.005},
         true,
         true,
         0.6,
         1,
         {"DrawRectangle(74.7, 60, 75.3, 60)", "DrawRectangle(74.7, 60, 75.3, 60)"},
         {"DrawLine(0, 60, 150, 60)", "DrawLine(0, 0, 150, 0)", "DrawLine(0, 60, 150, 60)"}},
        {"overload: the part above the unit line again",
         1,
         {1.5},
         true,
         true,
         0.6,
         1,
         {"DrawRectangle(74.7, 60, 75.3, -30)", "DrawRectangle(74.7, 60, 75.3, -30)",
          "DrawRectangle(74.7, 0, 75.3, -30)", "DrawRectangle(74.7, 0, 75.3, -30)"},
         {"DrawLine(0, 60, 150, 60)", "DrawLine(0, 0, 150, 0)", "DrawLine(0, 60, 150, 60)"}},
        {"without overload: neither the second part nor the unit line",
         1,
         {1.5},
         false,
         true,
         0.6,
         1,
         {"DrawRectangle(74.7, 60, 75.3, -30)", "DrawRectangle(74.7, 60, 75.3, -30)"},
         {"DrawLine(0, 60, 150, 60)", "DrawLine(0, 60, 150, 60)"}},
        {"without the unit line: the second part, no unit line",
         1,
         {1.5},
         true,
         false,
         0.6,
         1,
         {"DrawRectangle(74.7, 60, 75.3, -30)", "DrawRectangle(74.7, 60, 75.3, -30)",
          "DrawRectangle(74.7, 0, 75.3, -30)", "DrawRectangle(74.7, 0, 75.3, -30)"},
         {"DrawLine(0, 60, 150, 60)", "DrawLine(0, 60, 150, 60)"}},
        // Without a bar width: (150 - 3 x 10) / 2 = 60 wide, from 10 and 80.
        {"bar width from the gaps",
         1,
         {0.5, 1},
         true,
         true,
         0,
         10,
         {"DrawRectangle(10, 60, 70, 30)", "DrawRectangle(10, 60, 70, 30)", "DrawRectangle(80, 60, 140, 0)",
          "DrawRectangle(80, 60, 140, 0)"},
         {"DrawLine(0, 60, 150, 60)", "DrawLine(0, 0, 150, 0)", "DrawLine(0, 60, 150, 60)"}},
        {"no bars: base line, unit line, base line",
         1,
         {},
         true,
         true,
         0.6,
         1,
         {},
         {"DrawLine(0, 60, 150, 60)", "DrawLine(0, 0, 150, 0)", "DrawLine(0, 60, 150, 60)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        style.DrawValueBars(&v.view2D, XY{0, 0}, XY{150, 60}, 5, c.scale, bars(c.values), "", "", c.barWidth, c.gap,
                            c.overload, c.unitLine);
        const Calls& calls = v.Calls2D();
        EXPECT_TRUE(SameCalls(Named(calls, "DrawRectangle"), c.rectangles));
        EXPECT_TRUE(SameCalls(Named(calls, "DrawLine"), c.lines));
        const bool labels = c.overload && c.unitLine;
        int zero = 0, one = 0;
        for (const std::string& t : Named(calls, "DrawText")) {
            zero += ParseCall(t).texts == std::vector<std::string>{"0"};
            one += ParseCall(t).texts == std::vector<std::string>{"1"};
        }
        EXPECT_EQ(zero, labels ? 1 : 0);
        EXPECT_EQ(one, labels ? 1 : 0);
        // The part above the unit line in the second colour.
        const bool second = std::find(calls.begin(), calls.end(), "SetPen(0x40C040, 0, 0, 1)") != calls.end();
        EXPECT_EQ(second, c.rectangles.size() == 4 && c.values.size() == 1);
    }
}

TEST(CDrawStyleValueBars, TextLinesGoLowerWhenAnyBarHasAUnitLine) {
    const double wA = Width(5, "a"), wB = Width(5, "b"), wU = Width(5, "kN"), wV = Width(5, "0.50");
    struct Case {
        const char* what;
        const char* secondUnit;
        double textY, unitY;
    };
    // Base line 60, text height 5: half a height below it, or a whole one with its unit line above.
    const Case cases[] = {{"no unit line", "", 62.5, 57.5}, {"one unit line", "kN", 65, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        style.DrawValueBars(&v.view2D, XY{0, 0}, XY{150, 60}, 5, 1,
                            {SketchBarItem(0x4040C0, 0x4040C0, "a", 0.5, "", ""),
                             SketchBarItem(0x4040C0, 0x4040C0, "b", 0.5, "", c.secondUnit)},
                            "Titel", "Seite", 20, 10, true, true);
        const Calls texts = Named(v.Calls2D(), "DrawText");
        // "0", "1", the title, then per bar: value text, text, unit text; the side title last.
        ASSERT_EQ(texts.size(), 10u);
        // Bars of 20 with a gap of 10 centred: from 50 and 80; tops at 30.
        EXPECT_TRUE(SameCall(texts[3], "DrawText(" + Num(50 + (20 - wV) / 2) + ", 24, 0, 5, \"0.50\")"));
        EXPECT_TRUE(SameCall(texts[4], "DrawText(" + Num(50 + (20 - wA) / 2) + ", " + Num(c.textY) + ", 0, 5, \"a\")"));
        EXPECT_TRUE(SameCall(texts[7], "DrawText(" + Num(80 + (20 - wB) / 2) + ", " + Num(c.textY) + ", 0, 5, \"b\")"));
        if (*c.secondUnit) {
            EXPECT_TRUE(
                SameCall(texts[8], "DrawText(" + Num(80 + (20 - wU) / 2) + ", " + Num(c.unitY) + ", 0, 5, \"kN\")"));
        }
        // The side title at 0.9 of the text height, turned, left of the chart.
        const Call side = ParseCall(texts[9]);
        EXPECT_EQ(side.texts, std::vector<std::string>{"Seite"});
        EXPECT_TRUE(Near(side.numbers[0], -1.1 * 4.5));
        EXPECT_TRUE(Near(side.numbers[2], 90));
        EXPECT_TRUE(Near(side.numbers[3], 4.5));
    }
}
