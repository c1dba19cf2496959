// The load symbols in 2D and 3D, read from the calls the controls logged.
// Worked by hand for a line load from (0, 0) to (10, 0) of symbol size 2:
// band foot 0.2 x 2 = 0.4, top 0.4 x 2 + q / ref x (2 - 0.8), heads of
// 35 % of 2 = 0.7 (arrow heads 0.7 long and 0.7 / 3 to each side).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>

#include "CallLogCheck.h"
#include "sketch/CDrawStyle.h"
#include "sketch/sketches/LoadSymbols.h"

using namespace sketchtest;

namespace {

// Formats a computed position for an expected call string. "%g" keeps six significant digits and
// drops trailing zeros, so 4.750 is written as 4.75 and 1.0 as 1.
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Measures on a Views of its own, because GetTextWidth is itself a logged call and would otherwise
// turn up in the log under test. Texts are placed by their width, so the expected positions need
// the figure the control returns.
double Width(double height, const std::string& text) {
    Views v;
    return v.view2D.GetTextWidth(height, text);
}

// DrawLineLoad takes its angle in radians, hence this factor; DrawLineLoadSymbol and DrawPointLoad
// further down are given plain degrees such as 90 or 180.
constexpr double kDegree = std::numbers::pi / 180;

}  // namespace

TEST(CDrawStyleLoadSymbols, LineLoadBandsArrowsAndTexts) {
    // A centred text starts half its width left of its anchor, so "q" in the middle of the 10 long
    // line is expected at 5 - wq / 2.
    const double wq = Width(1, "q"), wa = Width(1, "a"), wb = Width(1, "b");
    struct Case {
        const char* what;
        std::function<void(CDrawStyle&, CQuorvis2D*)> draw;
        // Left empty for a case that must draw nothing: the loop then wants the whole log empty
        // and does not look at lines or texts.
        Calls band;   // the first band polygon
        // In log order: the left and right ends of the band, its top, its foot, then the shafts of
        // the two arrows, and that pair of shafts a second time.
        Calls lines;  // every line
        Calls texts;
    };
    const Case cases[] = {
        {"equal loads: band (0, 0.4)-(0, 2)-(10, 2)-(10, 0.4), the one text centred and lowered to 2 - 1",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // Both tops are 0.8 + 1 / 1 x 1.2 = 2. With equal loads one text stands at the middle
             // instead of one at either end. The closing -1 leaves the heads at their default of
             // 35 %.
             s.DrawLineLoad(v, XY{0, 0}, XY{10, 0}, 1, 2, 1, 1, 0, 0, "q", "", -1);
         },
         {"DrawPolygon(4, [(0,0.4) (0,2) (10,2) (10,0.4)])"},
         {"DrawLine(0, 0.4, 0, 2)", "DrawLine(10, 0.4, 10, 2)", "DrawLine(0, 2, 10, 2)", "DrawLine(0, 0.4, 10, 0.4)",
          "DrawLine(0, 2, 0, 0)", "DrawLine(10, 2, 10, 0)", "DrawLine(0, 2, 0, 0)", "DrawLine(10, 2, 10, 0)"},
         {"DrawText(" + Num(5 - wq / 2) + ", 1, 0, 1, \"q\")"}},
        // q1 = 1 of ref 2: top 0.8 + 0.6 = 1.4; q2 = -2: top 2, its arrow away from the line.
        {"a negative load: its arrow points away from the line",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // The height follows the amount of the load and the sign only turns the arrow: 0.8 +
             // 2 / 2 x 1.2 = 2 for q2 = -2. Each text is centred on its own end, and both stand at
             // y = 1 although the tops differ.
             s.DrawLineLoad(v, XY{0, 0}, XY{10, 0}, 2, 2, 1, -2, 0, 0, "a", "b", -1);
         },
         {"DrawPolygon(4, [(0,0.4) (0,1.4) (10,2) (10,0.4)])"},
         {"DrawLine(0, 0.4, 0, 1.4)", "DrawLine(10, 0.4, 10, 2)", "DrawLine(0, 1.4, 10, 2)",
          "DrawLine(0, 0.4, 10, 0.4)", "DrawLine(0, 1.4, 0, 0)", "DrawLine(10, 0, 10, 2)", "DrawLine(0, 1.4, 0, 0)",
          "DrawLine(10, 0, 10, 2)"},
         {"DrawText(" + Num(-wa / 2) + ", 1, 0, 1, \"a\")", "DrawText(" + Num(10 - wb / 2) + ", 1, 0, 1, \"b\")"}},
        {"given right to left: the same band, q1 at the left end",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // The points are put in order from left to right, but the loads and texts are not
             // swapped with them: q1 = 1 and "a" still belong to x = 0, although (0, 0) is passed
             // second here.
             s.DrawLineLoad(v, XY{10, 0}, XY{0, 0}, 2, 2, 1, -2, 0, 0, "a", "b", -1);
         },
         {"DrawPolygon(4, [(0,0.4) (0,1.4) (10,2) (10,0.4)])"},
         {"DrawLine(0, 0.4, 0, 1.4)", "DrawLine(10, 0.4, 10, 2)", "DrawLine(0, 1.4, 10, 2)",
          "DrawLine(0, 0.4, 10, 0.4)", "DrawLine(0, 1.4, 0, 0)", "DrawLine(10, 0, 10, 2)", "DrawLine(0, 1.4, 0, 0)",
          "DrawLine(10, 0, 10, 2)"},
         {"DrawText(" + Num(-wa / 2) + ", 1, 0, 1, \"a\")", "DrawText(" + Num(10 - wb / 2) + ", 1, 0, 1, \"b\")"}},
        // Top distance 2 leaned by 30 degrees: (2 sin 30, 2 cos 30) = (1, 1.732051); foot (0.2, 0.34641).
        {"inclined by 30 degrees: every arrow leans",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // The lean moves the text sideways with the band, from x = 5 to 5 + 1 = 6, while its
             // y stays at 2 - 1 = 1. An empty text is still logged as a DrawText call.
             s.DrawLineLoad(v, XY{0, 0}, XY{10, 0}, 1, 2, 1, 1, 30 * kDegree, 0, "", "", -1);
         },
         {"DrawPolygon(4, [(0.2,0.34641) (1,1.732051) (11,1.732051) (10.2,0.34641)])"},
         {"DrawLine(0.2, 0.34641, 1, 1.732051)", "DrawLine(10.2, 0.34641, 11, 1.732051)",
          "DrawLine(1, 1.732051, 11, 1.732051)", "DrawLine(0.2, 0.34641, 10.2, 0.34641)", "DrawLine(1, 1.732051, 0, 0)",
          "DrawLine(11, 1.732051, 10, 0)", "DrawLine(1, 1.732051, 0, 0)", "DrawLine(11, 1.732051, 10, 0)"},
         {"DrawText(6, 1, 0, 1, \"\")"}},
        // Along +y the local frame turns by 90 degrees: the band stands on the -x side.
        {"on a vertical line: turned with it, the text too",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // A local point (x, y) lands at (-y, x): the foot (0, 0.4) becomes (-0.4, 0), and the
             // text start (5 - wq / 2, 1) becomes (-1, 5 - wq / 2) at 90 degrees.
             s.DrawLineLoad(v, XY{0, 0}, XY{0, 10}, 1, 2, 1, 1, 0, 0, "q", "", -1);
         },
         {"DrawPolygon(4, [(-0.4,0) (-2,0) (-2,10) (-0.4,10)])"},
         {"DrawLine(-0.4, 0, -2, 0)", "DrawLine(-0.4, 10, -2, 10)", "DrawLine(-2, 0, -2, 10)",
          "DrawLine(-0.4, 0, -0.4, 10)", "DrawLine(-2, 0, 0, 0)", "DrawLine(-2, 10, 0, 10)", "DrawLine(-2, 0, 0, 0)",
          "DrawLine(-2, 10, 0, 10)"},
         {"DrawText(-1, " + Num(5 - wq / 2) + ", 90, 1, \"q\")"}},
        {"no load: nothing",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // Only when both loads are 0 is there nothing to show. The return comes before the
             // text is measured, since even GetTextWidth would leave an entry in the log.
             s.DrawLineLoad(v, XY{0, 0}, XY{10, 0}, 1, 2, 0, 0, 0, 0, "q", "", -1);
         },
         {},
         {},
         {}},
        {"one point: nothing",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // Two equal points give no direction in which to turn the local frame, so the load is
             // dropped even though its values are not 0.
             s.DrawLineLoad(v, XY{3, 3}, XY{3, 3}, 1, 2, 1, 1, 0, 0, "q", "", -1);
         },
         {},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new control and a new style for each case, so that neither logged calls nor pen
        // settings carry over from the case before.
        Views v;
        CDrawStyle style;
        c.draw(style, &v.view2D);
        const Calls& calls = v.Calls2D();
        const Calls polygons = Named(calls, "DrawPolygon");
        // Stricter than finding no polygons: a stray pen, background or text measurement would
        // fail here too.
        if (c.band.empty()) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        // The band twice, filled and outlined each time, then 4 arrow heads filled and outlined.
        ASSERT_EQ(polygons.size(), 12u);
        // The size check above has to come first, because an ASSERT leaves the test before these
        // indexes are used. Polygons 0 to 3 are the band; the remaining 8 are the 4 heads, two
        // polygons each.
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(SameCall(polygons[i], c.band[0]));
        EXPECT_TRUE(SameCalls(Named(calls, "DrawLine"), c.lines));
        EXPECT_TRUE(SameCalls(Named(calls, "DrawText"), c.texts));
    }

    // The pens: band in the light blue fill and the accent colour, foot line in the fill colour.
    Views v;
    CDrawStyle style;
    // The same load as in the first case but with a text background. 0xFFFFFF is logged in decimal
    // as 16777215, whereas the pens are logged in hex.
    style.DrawLineLoad(&v.view2D, XY{0, 0}, XY{10, 0}, 1, 2, 1, 1, 0, 0xFFFFFF, "q", "", -1);
    const Calls& calls = v.Calls2D();
    // Fixed indexes pin the order at the start: the text is measured before the first pen is set,
    // the accent pen precedes the background, and the fill colour comes after both.
    EXPECT_EQ(calls[0], "GetTextWidth(1, \"q\")");
    EXPECT_EQ(calls[2], "SetPen(0xC04040, 4, 0, 1)");
    EXPECT_EQ(calls[3], "SetTextBackground(16777215, 2)");
    EXPECT_EQ(calls[5], "SetPen(0xFFDAB5, 4, 0, 1)");
    // Searched for rather than indexed, so this only asks that the pen is set at some point, not
    // where in the log.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SetPen(0xFFDAB5, 1, 0, 1)"), calls.end());
    // The first head of 0.7 with the background, over the tip (0, 0).
    EXPECT_TRUE(SameCall(Named(calls, "DrawPolygon")[4], "DrawPolygon(3, [(0,0) (-0.233333,0.7) (0.233333,0.7)])"));
    // The text on the background in the accent colour.
    const auto text =
        std::find_if(calls.begin(), calls.end(), [](const std::string& s) { return s.rfind("DrawText", 0) == 0; });
    // Must hold before the next checks, which dereference the iterators one and two entries before
    // this one.
    ASSERT_NE(text, calls.end());
    EXPECT_EQ(*(text - 1), "SetPen(0xC04040, 0, 0, 1)");
    // The background comes first and the pen directly before the text, so drawing the heads in
    // between cannot leave the text with their settings.
    EXPECT_EQ(*(text - 2), "SetTextBackground(16777215, 2)");
}

TEST(CDrawStyleLoadSymbols, LoadSymbolArrowsAndPointLoads) {
    const double wF = Width(1, "F"), wq = Width(1, "q");
    struct Case {
        const char* what;
        std::function<void(CDrawStyle&, CQuorvis2D*)> draw;
        // Name of the one call to compare; an empty string compares the whole log, including the
        // pens set and put back around the symbol.
        const char* only;
        Calls expected;
    };
    const Case cases[] = {
        // Heads of 10 % of 2 = 0.2; lengths 1 / 1 x 2 and 0.5 x 2; the offset (0, -0.2) raised to half a text height.
        {"two-value element along the line",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // The angle -1 stands for the default direction and gives the same offset as 0
             // degrees: (0, -0.2). Its y is raised to -0.5, but an x of exactly 0 stays 0.
             s.DrawLineLoadSymbol(v, XY{0, 0}, XY{10, 0}, 1, 2, 1, 0.5, -1, 0, "a", "b", -1);
         },
         "",
         {"SetTextBackground(0, 0)", "SetPen(0x000000, 0, 3, 1)", "SetPen(0xC04040, 0, 0, 1)",
          "DrawDimensionTwoTexts(0, 0, 10, 0, 0, -0.5, 2, 1, \"a\", \"b\")", "SetTextBackground(0, 0)",
          "SetPen(0xC04040, 0, 0, 1)", "SetPen(0x000000, 0, 3, 1)", "SetPen(0x000000, 0, 3, 1)"}},
        {"two-value element: small values raised to 1.5 heads, negative ones to 0 first",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // The least length is 1.5 x 0.2 = 0.3. The first load gives 0.05 x 2 = 0.1 and is
             // raised to 0.3; the second goes from -3 to 0 and then to 0.3 as well.
             s.DrawLineLoadSymbol(v, XY{0, 0}, XY{10, 0}, 1, 2, 0.05, -3, -1, 0, "a", "b", -1);
         },
         "DrawDimensionTwoTexts",
         {"DrawDimensionTwoTexts(0, 0, 10, 0, 0, -0.5, 0.3, 0.3, \"a\", \"b\")"}},
        // 90 degrees: the offset (0.2, -1.2e-17): x raised to 0.5, y raised to -0.5 with its sign.
        {"two-value element at 90 degrees without a reference",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // With a reference of 0 there is nothing to divide by, so 4 and 5 are used as lengths
             // unscaled. The symbol size 2 still sets the head and with it the offset of 0.2.
             s.DrawLineLoadSymbol(v, XY{0, 0}, XY{0, 10}, 0, 2, 4, 5, 90, 0, "a", "b", -1);
         },
         "DrawDimensionTwoTexts",
         {"DrawDimensionTwoTexts(0, 0, 0, 10, 0.5, -0.5, 4, 5, \"a\", \"b\")"}},
        {"two-value element of negative loads: nothing",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // One negative load is raised and drawn, as in the case above, but two of them
             // suppress the whole symbol.
             s.DrawLineLoadSymbol(v, XY{0, 0}, XY{10, 0}, 1, 2, -1, -2, -1, 0, "a", "b", -1);
         },
         "",
         {}},
        {"two-value element of points equal to 4 decimals: nothing",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // The points differ by 0.00001, which vanishes when rounded to 4 decimals, so an
             // exact comparison of the coordinates would not be enough here.
             s.DrawLineLoadSymbol(v, XY{0, 0}, XY{0.00001, 0}, 1, 2, 1, 2, -1, 0, "a", "b", -1);
         },
         "",
         {}},
        // Top 0.8 + 1 / 1 x 1.2 = 2, heads 0.7; the text lowered to 2 - 1.
        {"scaled load arrow to the point",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // A positive load starts at the tail (5, 2) and ends at the point. The shaft appears
             // twice because the whole arrow is drawn twice.
             s.DrawScaledLoadArrow(v, XY{5, 0}, 1, 2, 1, 0, 0, "q", -1);
         },
         "DrawLine",
         {"DrawLine(5, 2, 5, 0)", "DrawLine(5, 2, 5, 0)"}},
        {"scaled load arrow of a negative value: away from the point; the text",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // The sign swaps the ends: the tip is now (5, 2), with the base of the head at 2 -
             // 0.7 = 1.3 and 0.7 / 3 = 0.233333 to each side. Each pass draws the shaft, then the
             // head filled, then the head outlined.
             s.DrawScaledLoadArrow(v, XY{5, 0}, 1, 2, -1, 0, 0, "q", -1);
         },
         "",
         {"GetTextWidth(1, \"q\")", "SetPen(0xC04040, 4, 0, 1)", "SetPen(0xC04040, 0, 0, 1)", "DrawLine(5, 0, 5, 2)",
          "SetPen(0xC04040, 0, 0, 1)", "DrawPolygon(3, [(5,2) (5.233333,1.3) (4.766667,1.3)])",
          "SetPen(0xC04040, 0, 3, 1)", "DrawPolygon(3, [(5,2) (5.233333,1.3) (4.766667,1.3)])", "DrawLine(5, 0, 5, 2)",
          "SetPen(0xC04040, 0, 0, 1)", "DrawPolygon(3, [(5,2) (5.233333,1.3) (4.766667,1.3)])",
          "SetPen(0xC04040, 0, 3, 1)", "DrawPolygon(3, [(5,2) (5.233333,1.3) (4.766667,1.3)])",
          "SetTextBackground(0, 0)", "SetPen(0xC04040, 0, 0, 1)", "DrawText(" + Num(5 - wq / 2) + ", 1, 0, 1, \"q\")",
          "SetTextBackground(0, 0)", "SetPen(0x000000, 0, 3, 1)", "SetPen(0x000000, 0, 3, 1)"}},
        {"scaled load arrow of value 0: nothing",
         [](CDrawStyle& s, CQuorvis2D* v) {
             s.DrawScaledLoadArrow(v, XY{5, 0}, 1, 2, 0, 0, 0, "q", -1);
         },
         "",
         {}},
        // Head 10 % of 3 = 0.3, length 2 / 1 x 3 = 6: the vector (0, -0.3), the text 6 beyond the point.
        {"point load at 0 degrees",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // DrawArrow gets an empty text because the label is drawn separately, at y = 5 + 6 =
             // 11. Its x is the point's own x, with no shift by half the width.
             s.DrawPointLoad(v, XY{4, 5}, 1, 3, 2, 0, 0, "F", -1, FALSE, 0);
         },
         "",
         {"SetTextBackground(0, 0)", "SetPen(0x000000, 0, 3, 1)", "SetPen(0xC04040, 0, 0, 1)",
          "DrawArrow(4, 5, 0, -0.3, 6, \"\")", "GetTextWidth(1, \"F\")", "SetTextBackground(0, 0)",
          "SetPen(0xC04040, 0, 0, 1)", "DrawText(4, 11, 0, 1, \"F\")", "SetTextBackground(0, 0)",
          "SetTextBackground(0, 0)", "SetPen(0xC04040, 0, 0, 1)", "SetPen(0x000000, 0, 3, 1)",
          "SetPen(0x000000, 0, 3, 1)"}},
        // The anchor (4 - w / 2, 5 - (1 + 6)); aligned to end there.
        {"point load at 180 degrees with the text ending at the anchor",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // The anchor is already half a width left of the point; alignment 2 takes off one
             // more full width, which gives 4 - w / 2 - w = 4 - 1.5 w.
             s.DrawPointLoad(v, XY{4, 5}, 1, 3, 2, 180, 0, "F", -1, FALSE, 2);
         },
         "DrawText",
         {"DrawText(" + Num(4 - 1.5 * wF) + ", -2, 0, 1, \"F\")"}},
        {"point load at 90 degrees: the text left of the tail",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // The text has to end at the tail, 6 left of the point, so its width is subtracted as
             // well. Half the text height comes off y: 5 - 0.5 = 4.5.
             s.DrawPointLoad(v, XY{4, 5}, 1, 3, 2, 90, 0, "F", -1, FALSE, 0);
         },
         "DrawText",
         {"DrawText(" + Num(4 - (wF + 6)) + ", 4.5, 0, 1, \"F\")"}},
        {"point load at 270 degrees",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // Mirror image of 90 degrees: the text starts at the tail, 4 + 6 = 10, so its width
             // plays no part.
             s.DrawPointLoad(v, XY{4, 5}, 1, 3, 2, 270, 0, "F", -1, FALSE, 0);
         },
         "DrawText",
         {"DrawText(10, 4.5, 0, 1, \"F\")"}},
        {"point load at another angle: the text at the point",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // None of the placements for the quarter turns applies at 45 degrees, so the text
             // starts at the load point without any shift.
             s.DrawPointLoad(v, XY{4, 5}, 1, 3, 2, 45, 0, "F", -1, FALSE, 0);
         },
         "DrawText",
         {"DrawText(4, 5, 0, 1, \"F\")"}},
        // Double: the length grows by a head; the second arrow a head to the side, a head shorter.
        {"point load as a double arrow",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // The first length is 6 + 0.3 = 6.3. The second arrow starts one head further back
             // along the shaft, at y = 5.3, and is 6 long, so both tails meet at 11.3.
             s.DrawPointLoad(v, XY{4, 5}, 1, 3, 2, -1, 0, "", -1, TRUE, 0);
         },
         "DrawArrow",
         {"DrawArrow(4, 5, 0, -0.3, 6.3, \"\")", "DrawArrow(4, 5.3, 0, -0.3, 6, \"\")"}},
        {"point load without a reference: the value is the length",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // Scaled by the symbol size the length would be 2 / 1 x 3 = 6; without a reference it
             // stays 2. The head is still 10 % of 3.
             s.DrawPointLoad(v, XY{4, 5}, 0, 3, 2, 0, 0, "", -1, FALSE, 0);
         },
         "DrawArrow",
         {"DrawArrow(4, 5, 0, -0.3, 2, \"\")"}},
        {"point load of a small value: at least 1.5 heads",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // 0.1 / 1 x 3 = 0.3 would be no longer than the head itself, so the length is raised
             // to 1.5 x 0.3 = 0.45.
             s.DrawPointLoad(v, XY{4, 5}, 1, 3, 0.1, 0, 0, "", -1, FALSE, 0);
         },
         "DrawArrow",
         {"DrawArrow(4, 5, 0, -0.3, 0.45, \"\")"}},
        {"point load of value 0: nothing",
         [](CDrawStyle& s, CQuorvis2D* v) {
             s.DrawPointLoad(v, XY{4, 5}, 1, 3, 0, 0, 0, "F", -1, FALSE, 0);
         },
         "",
         {}},
        {"point load of a negative value: nothing",
         [](CDrawStyle& s, CQuorvis2D* v) {
             // Unlike DrawScaledLoadArrow, which turns its arrow round for a negative value,
             // DrawPointLoad draws nothing; a caller has to express the direction through the
             // angle.
             s.DrawPointLoad(v, XY{4, 5}, 1, 3, -2, 0, 0, "F", -1, FALSE, 0);
         },
         "",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        c.draw(style, &v.view2D);
        // The test on the first character keeps an empty name away from Named and takes the
        // complete log instead.
        const Calls calls = *c.only ? Named(v.Calls2D(), c.only) : v.Calls2D();
        EXPECT_TRUE(SameCalls(calls, c.expected));
    }
}

TEST(CDrawStyleLoadSymbols, ThreeDimensionalLoads) {
    struct Case {
        const char* what;
        std::function<void(CQuorvis3D*)> draw;
        Calls expected;
    };
    // Heads of 20 % of 2 = 0.4; values scaled by 2 / 1, each at least 0.6.
    const Case cases[] = {
        {"line load: scaled, a negative value raised to 1.5 heads",
         [](CQuorvis3D* v) {
             // The head is 0.4, so the least length is 0.6: the first load gives 1 x 2 = 2, and
             // the second, -1 x 2 = -2, ends up at 0.6.
             DrawLineLoad3D(v, MakeXYZ(0, 0, 0), MakeXYZ(10, 0, 0), 1, 2, 1, -1, MakeXYZ(0, 0, 1), "a", "b", -1);
         },
         {"DrawDimension([0 0 0], [10 0 0], [0 0 1], 0.4, 2, 0.6, 2, \"a\", \"b\")"}},
        {"line load without a reference: the values as lengths",
         [](CQuorvis3D* v) {
             // The last argument sets the head in percent of the symbol size: 50 % of 2 = 1. The
             // least length grows with it to 1.5, which is why the load 1 is drawn as 1.5 while 3
             // stays 3.
             DrawLineLoad3D(v, MakeXYZ(0, 0, 0), MakeXYZ(10, 0, 0), 0, 2, 1, 3, MakeXYZ(0, 0, 1), "a", "b", 50);
         },
         {"DrawDimension([0 0 0], [10 0 0], [0 0 1], 1, 1.5, 3, 2, \"a\", \"b\")"}},
        {"line load of zeros: nothing",
         [](CQuorvis3D* v) {
             DrawLineLoad3D(v, MakeXYZ(0, 0, 0), MakeXYZ(10, 0, 0), 1, 2, 0, 0, MakeXYZ(0, 0, 1), "a", "b", -1);
         },
         {}},
        {"line load of points equal to 4 decimals: nothing",
         [](CQuorvis3D* v) {
             // The same rule as for the 2D symbol: ends that agree to 4 decimals count as one
             // point, whatever the loads are.
             DrawLineLoad3D(v, MakeXYZ(0, 0, 0), MakeXYZ(0.00001, 0, 0), 1, 2, 1, 1, MakeXYZ(0, 0, 1), "a", "b", -1);
         },
         {}},
        {"point load: an arrow of the symbol size whatever its value",
         [](CQuorvis3D* v) { DrawPointLoad3D(v, MakeXYZ(1, 2, 3), 1, 2, -1, MakeXYZ(0, 0, -1), "P", -1); },
         {"DrawArrow([1 2 3], [0 0 -1], 0.4, 2, \"P\")"}},
        {"point load of 0: nothing",
         [](CQuorvis3D* v) { DrawPointLoad3D(v, MakeXYZ(1, 2, 3), 1, 2, 0, MakeXYZ(0, 0, -1), "P", -1); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        c.draw(&v.view3D);
        // The full log is compared, so each load must come down to a single 3D call with no pen
        // calls around it.
        EXPECT_TRUE(SameCalls(v.Calls3D(), c.expected));
    }
}
