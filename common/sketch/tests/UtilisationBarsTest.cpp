// The utilisation bars and the edge-value trapezoid in (0, 0)-(10, 5), read
// from the calls the 2D control logged. Worked by hand:
// - bars of 0.5, 0.9 and 1.2 against the levels 0.8 and 1.0: M = 1.2, the
//   levels at 5 - 5 x 0.8 / 1.2 = 1.666667 and 5 - 5 / 1.2 = 0.833333; the
//   automatic pitch min(0.2 x 10, 10 / 3 + 1) = 2 gives bars 1.8 wide and a
//   margin (10 - 6 + 0.2) / 2 = 2.1; the tops at 2.916667, 1.25 and 0.
// - the trapezoid with e1 = 0, e2 = 0.17, a = 1, k = 3: the left corner moves
//   in by 10 / 6 x 2 = 3.333333 and stands 0.001 / 0.17 of the height high.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "CallLogCheck.h"
#include "sketch/CDrawStyle.h"

using namespace sketchtest;

namespace {

constexpr int kLow = 0x40C040, kMiddle = 0x00C0FF, kHigh = 0x4040C0;

std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    return buf;
}

double Width(double height, const std::string& text) {
    Views v;
    return v.view2D.GetTextWidth(height, text);
}

std::vector<SketchValueTextItem> Items(const std::vector<double>& values) {
    std::vector<SketchValueTextItem> items;
    for (double value : values) items.emplace_back(kLow, kMiddle, kHigh, "a", value, "");
    return items;
}

Calls Twice(const Calls& calls) {
    Calls out;
    for (const std::string& c : calls) {
        out.push_back(c);
        out.push_back(c);
    }
    return out;
}

}  // namespace

TEST(CDrawStyleUtilisationBars, BarsColouredByTheirBand) {
    const double wa = Width(0.4, "a");
    struct Case {
        const char* what;
        std::vector<double> values;
        double barWidth, gap;
        Calls rectangles, colours;
    };
    const Case cases[] = {
        {"automatic layout",
         {0.5, 0.9, 1.2},
         -1,
         0,
         Twice({"DrawRectangle(2.1, 5, 3.9, 2.916667)", "DrawRectangle(4.1, 5, 5.9, 1.25)",
                "DrawRectangle(6.1, 5, 7.9, 0)"}),
         {"SetPen(0x40C040, 0, 0, 1)", "SetPen(0x00C0FF, 0, 0, 1)", "SetPen(0x4040C0, 0, 0, 1)"}},
        // Pitch 2.5, margin (10 - 7.5 + 0.5) / 2 = 1.5.
        {"width 2 and gap 0.5",
         {0.5, 0.9, 1.2},
         2,
         0.5,
         Twice(
             {"DrawRectangle(1.5, 5, 3.5, 2.916667)", "DrawRectangle(4, 5, 6, 1.25)", "DrawRectangle(6.5, 5, 8.5, 0)"}),
         {"SetPen(0x40C040, 0, 0, 1)", "SetPen(0x00C0FF, 0, 0, 1)", "SetPen(0x4040C0, 0, 0, 1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        style.current.textHeight = 0.4f;
        style.DrawUtilisationBars(&v.view2D, XY{0, 0}, XY{10, 5}, 0.5, 0.8, 1.0, Items(c.values), "", "", c.barWidth,
                                  c.gap);
        const Calls& calls = v.Calls2D();
        EXPECT_TRUE(SameCalls(Named(calls, "DrawRectangle"), c.rectangles));
        EXPECT_TRUE(SameCalls(Named(calls, "DrawLine"),
                              {"DrawLine(0, 1.666667, 10, 1.666667)", "DrawLine(0, 0.833333, 10, 0.833333)"}));
        // Each bar's pen before its rectangle: first below 0.8, second up to 1.0, third above.
        const Calls pens = Named(calls, "SetPen");
        for (const std::string& colour : c.colours)
            EXPECT_NE(std::find(pens.begin(), pens.end(), colour), pens.end()) << colour;
        // Labels 0.25 x 0.5 under the base, values 0.5 over the tops; the levels
        // without texts show 0.80 and 1.00 at their lines.
        const double b = c.barWidth == -1 ? 1.8 : c.barWidth;
        const double x0 = c.barWidth == -1 ? 2.1 : 1.5, pitch = c.barWidth == -1 ? 2 : 2.5;
        const Calls texts = Named(calls, "DrawText");
        ASSERT_EQ(texts.size(), 8u);
        EXPECT_TRUE(SameCall(texts[0], "DrawText(" + Num(x0 + b / 2 - wa / 2) + ", 5.125, 0, 0.4, \"a\")"));
        EXPECT_TRUE(SameCall(texts[1],
                             "DrawText(" + Num(x0 + b / 2 - Width(0.4, "0.50") / 2) + ", 2.416667, 0, 0.4, \"0.50\")"));
        EXPECT_TRUE(SameCall(texts[5], "DrawText(" + Num(x0 + 2 * pitch + b / 2 - Width(0.4, "1.20") / 2) +
                                           ", -0.5, 0, 0.4, \"1.20\")"));
        EXPECT_TRUE(SameCall(texts[6], "DrawText(0, 1.666667, 0, 0.4, \"0.80\")"));
        EXPECT_TRUE(SameCall(texts[7], "DrawText(0, 0.833333, 0, 0.4, \"1.00\")"));
    }
}

TEST(CDrawStyleUtilisationBars, OverflowGivenTextsAndNoScale) {
    {
        // Ten bars of 1.0 in a width of 10: pitch min(2, 10 / 10 + 1) = 2, margin -4.9.
        Views v;
        CDrawStyle style;
        style.DrawUtilisationBars(&v.view2D, XY{0, 0}, XY{10, 5}, -1, 0.8, 1.0, Items(std::vector<double>(10, 1.0)),
                                  "zul", "max", -1, 0);
        const Calls rectangles = Named(v.Calls2D(), "DrawRectangle");
        ASSERT_EQ(rectangles.size(), 20u);
        EXPECT_TRUE(SameCall(rectangles[0], "DrawRectangle(-4.9, 5, -3.1, 0)"));
        EXPECT_TRUE(SameCall(rectangles[19], "DrawRectangle(13.1, 5, 14.9, 0)"));
        const Calls texts = Named(v.Calls2D(), "DrawText");
        EXPECT_TRUE(SameCall(texts[texts.size() - 2], "DrawText(0, 1, 0, 1, \"zul\")"));
        EXPECT_TRUE(SameCall(texts.back(), "DrawText(0, 0, 0, 1, \"max\")"));
    }
    {
        // No bars but a level: the lines and their texts.
        Views v;
        CDrawStyle style;
        style.DrawUtilisationBars(&v.view2D, XY{0, 0}, XY{10, 5}, -1, 0.8, 1.0, {}, "", "", -1, 0);
        EXPECT_TRUE(SameCalls(Named(v.Calls2D(), "DrawLine"), {"DrawLine(0, 1, 10, 1)", "DrawLine(0, 0, 10, 0)"}));
        EXPECT_EQ(Count(v.Calls2D(), "DrawRectangle"), 0);
    }
    {
        // Neither bars nor a second level: no scale, nothing drawn.
        Views v;
        CDrawStyle style;
        style.DrawUtilisationBars(&v.view2D, XY{0, 0}, XY{10, 5}, -1, 0.8, 0, {}, "", "", -1, 0);
        EXPECT_TRUE(v.Calls2D().empty());
    }
}

TEST(CDrawStyleEdgeValueTrapezoid, EdgesAndTheirValues) {
    const double th = 0.5;
    struct Case {
        const char* what;
        double e1, e2, a, k;
        std::string polygon;
        Calls texts;
    };
    const Case cases[] = {
        // Only the right value is written: the left edge is 0.001 / 0.17 of the height.
        {"left value 0",
         0,
         0.17,
         1,
         3,
         "DrawPolygon(4, [(0,5) (10,5) (10,0) (3.333333,4.970588)])",
         {"DrawText(10.25, " + Num(-Width(th, "0.17") - 0.25) + ", 90, 0.5, \"0.17\")"}},
        {"right value 0",
         0.3,
         0,
         1,
         3,
         "DrawPolygon(4, [(0,5) (10,5) (6.666667,4.983333) (0,0)])",
         {"DrawText(0.25, " + Num(-Width(th, "0.30") - 0.25) + ", 90, 0.5, \"0.30\")"}},
        // Both positive: the larger value spans the height, the other half of it.
        {"both positive",
         1,
         2,
         1,
         3,
         "DrawPolygon(4, [(0,5) (10,5) (10,0) (0,2.5)])",
         {"DrawText(0.25, " + Num(2.5 - Width(th, "1.00") - 0.25) + ", 90, 0.5, \"1.00\")",
          "DrawText(10.25, " + Num(-Width(th, "2.00") - 0.25) + ", 90, 0.5, \"2.00\")"}},
        // k not above a: the corner stays at the edge.
        {"left value 0, k below a",
         0,
         2,
         3,
         1,
         "DrawPolygon(4, [(0,5) (10,5) (10,0) (0,4.9975)])",
         {"DrawText(10.25, " + Num(-Width(th, "2.00") - 0.25) + ", 90, 0.5, \"2.00\")"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        style.DrawEdgeValueTrapezoid(&v.view2D, XY{0, 0}, XY{10, 5}, c.e1, c.e2, c.a, c.k, th);
        const Calls& calls = v.Calls2D();
        const Calls polygons = Named(calls, "DrawPolygon");
        ASSERT_EQ(polygons.size(), 2u);  // light grey, black outline
        EXPECT_TRUE(SameCall(polygons[0], c.polygon));
        EXPECT_TRUE(SameCall(polygons[1], c.polygon));
        EXPECT_TRUE(SameCalls(Named(calls, "DrawText"), c.texts));
        EXPECT_EQ(Named(calls, "SetPen")[2], "SetPen(0xD4D4D4, 0, 0, 1)");
    }
    // k = 0 divides the inward shift: nothing is drawn.
    Views v;
    CDrawStyle style;
    style.DrawEdgeValueTrapezoid(&v.view2D, XY{0, 0}, XY{10, 5}, 0, 0.17, -1, 0, th);
    EXPECT_TRUE(v.Calls2D().empty());
}
