// The label check on hand-made pictures: texts on one another, a text on a
// dot, a text beyond the picture, and what does not count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EmfPlayer.h"
#include "draw/Recording.h"

namespace {

draw::Text Label(const char* text, double x, double y) {
    draw::Text t;
    t.text = text;
    t.at = {x, y};
    t.font.size = 12.0;
    t.align = TA_LEFT | TA_TOP;
    return t;
}

draw::Ellipse Circle(double x, double y, double r, bool filled) {
    draw::Ellipse e;
    e.box = {x - r, y - r, x + r, y + r};
    if (filled) e.brush = {draw::Brush::Solid, RGB(255, 0, 0)};
    return e;
}

}  // namespace

TEST(LabelClashes, FindsTextsOnTextsDotsAndBeyondThePicture) {
    struct Case {
        const char* what;
        std::vector<draw::Primitive> drawn;
        const char* described;  // Describe() of the clashes
    };
    // A 12-pixel em of DejaVu Sans has a cell of 12 x 1.164 = 14 pixels; its
    // digits are 0.636 em = 7.6 pixels wide.
    const Case cases[] = {
        {"apart", {Label("10", 0, 0), Label("20", 30, 0), Label("30", 0, 30)}, ""},
        {"side by side", {Label("10", 0, 0), Label("20", 12, 0)}, "\"10\" overlaps \"20\"\n"},
        {"one below the other", {Label("10", 0, 0), Label("20", 0, 10)}, "\"10\" overlaps \"20\"\n"},
        {"touching within the slack", {Label("10", 0, 0), Label("20", 15.0, 0)}, ""},
        {"a bar dot under a digit", {Circle(4, 7, 2, true), Label("7", 0, 0)}, "\"7\" covers a dot\n"},
        {"a dot beside it", {Circle(20, 7, 2, true), Label("7", 0, 0)}, ""},
        {"an open circle", {Circle(4, 7, 2, false), Label("7", 0, 0)}, ""},
        {"a filled area, no dot", {Circle(4, 7, 30, true), Label("7", 0, 0)}, ""},
        {"beyond the left edge", {Label("-50", -5, 20)}, "\"-50\" reaches beyond the picture\n"},
        {"beyond the bottom", {Label("0", 50, 95)}, "\"0\" reaches beyond the picture\n"},
        {"blanks", {Label(" ", 0, 0), Label("10", 0, 0)}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draw::Recording picture;
        for (const draw::Primitive& p : c.drawn) picture.Draw(p);
        EXPECT_EQ(kostra::testing::Describe(kostra::testing::LabelClashes(picture, draw::Box{0, 0, 200, 100})),
                  c.described);
    }
}

// A text turned by 90 degrees stands along its turned box: a label beside
// it clashes only where that box reaches.
TEST(LabelClashes, TurnedTextsClashByTheirTurnedBox) {
    draw::Text turned = Label("Stütze 1", 50, 80);
    turned.angle = 90.0;  // upwards from (50, 80): its box spans x 50 to 64, y about 30 to 80
    draw::Recording picture;
    picture.Draw(turned);
    picture.Draw(Label("A", 70, 40));  // right of the box
    EXPECT_TRUE(kostra::testing::LabelClashes(picture).empty());
    picture.Draw(Label("B", 52, 50));  // inside it
    EXPECT_EQ(kostra::testing::Describe(kostra::testing::LabelClashes(picture)), "\"Stütze 1\" overlaps \"B\"\n");
}

// A line through a text's box, along its edge or past it: only a line that
// enters the box (shrunk by the slack) counts; a hidden pen draws nothing,
// and a polygon counts by its outline, not by its filled inside.
TEST(LabelClashes, TextsCrossedByLines) {
    // "10" at (0, 0): a cell 14 pixels high and two digits of 7.6 pixels wide.
    const auto line = [](double x1, double y1, double x2, double y2, draw::LineStyle style = draw::LineStyle::Solid) {
        return draw::Polyline{{{x1, y1}, {x2, y2}}, draw::Pen{style, 1.0, 0}};
    };
    const auto square = [](double l, double t, double r, double b, draw::LineStyle outline) {
        return draw::Polygon{{{l, t}, {r, t}, {r, b}, {l, b}}, draw::Pen{outline, 1.0, 0},
                             draw::Brush{draw::Brush::Solid, RGB(128, 128, 128)}};
    };
    struct Case {
        const char* what;
        draw::Primitive drawn;
        std::vector<std::string> crossed;
    };
    const Case cases[] = {
        {"a tick through the digits", line(8, -5, 8, 20), {"\"10\" on (8,-5)-(8,20)"}},
        {"a dimension line under it", line(-20, 16, 40, 16), {}},
        {"a line along its lower edge, within the slack", line(-20, 13.8, 40, 13.8), {}},
        {"a diagonal across a corner", line(-5, 10, 10, -5), {"\"10\" on (-5,10)-(10,-5)"}},
        {"a hidden line", line(8, -5, 8, 20, draw::LineStyle::None), {}},
        {"a line in the background's colour", draw::Polyline{{{8, -5}, {8, 20}}, draw::Pen{draw::LineStyle::Solid, 1.0, RGB(255, 255, 255)}}, {}},
        {"an outlined body it stands in", square(-10, -10, 40, 30, draw::LineStyle::Solid), {}},
        {"an edge of a body across it", square(5, -10, 40, 30, draw::LineStyle::Solid), {"\"10\" on (5,30)-(5,-10)"}},
        {"a body without an outline", square(5, -10, 40, 30, draw::LineStyle::None), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draw::Recording picture;
        picture.Draw(c.drawn);
        picture.Draw(Label("10", 0, 0));
        EXPECT_EQ(kostra::testing::TextsOnLines(picture), c.crossed);
    }
}

// A text on a face of the colour asked for, beside it or on a face of
// another colour: only a filled face of that colour under the text's box counts.
TEST(LabelClashes, TextsOnFacesOfAColour) {
    const auto face = [](double l, double t, double r, double b, COLORREF fill, draw::Brush::Kind kind) {
        return draw::Polygon{{{l, t}, {r, t}, {r, b}, {l, b}}, draw::Pen{draw::LineStyle::None, 1.0, 0},
                             draw::Brush{kind, fill}};
    };
    const auto red = [](COLORREF c) { return c == RGB(192, 64, 64); };
    struct Case {
        const char* what;
        draw::Polygon drawn;
        std::vector<std::string> on;
    };
    // "10" at (0, 0): a cell 14 pixels high and two digits of 7.6 pixels wide.
    const Case cases[] = {
        {"a red face under the digits", face(5, -10, 40, 30, RGB(192, 64, 64), draw::Brush::Solid), {"10"}},
        {"a red face beside the text", face(20, -10, 40, 30, RGB(192, 64, 64), draw::Brush::Solid), {}},
        {"a grey face under it", face(5, -10, 40, 30, RGB(128, 128, 128), draw::Brush::Solid), {}},
        {"a red outline, not filled", face(5, -10, 40, 30, RGB(192, 64, 64), draw::Brush::None), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draw::Recording picture;
        picture.Draw(c.drawn);
        picture.Draw(Label("10", 0, 0));
        EXPECT_EQ(kostra::testing::TextsOnFaces(picture, red), c.on);
    }
}

// A red face hidden under a grey one drawn after it is not what the text
// stands on; one drawn over the grey face is.
TEST(LabelClashes, TextsOnFacesSeenAtTheText) {
    const auto face = [](COLORREF fill) {
        return draw::Polygon{{{-10, -10}, {40, -10}, {40, 30}, {-10, 30}}, draw::Pen{draw::LineStyle::None, 1.0, 0},
                             draw::Brush{draw::Brush::Solid, fill}};
    };
    const auto red = [](COLORREF c) { return c == RGB(192, 64, 64); };
    draw::Recording hidden, shown;
    hidden.Draw(face(RGB(192, 64, 64)));
    hidden.Draw(face(RGB(128, 128, 128)));
    hidden.Draw(Label("10", 0, 0));
    shown.Draw(face(RGB(128, 128, 128)));
    shown.Draw(face(RGB(192, 64, 64)));
    shown.Draw(Label("10", 0, 0));
    EXPECT_TRUE(kostra::testing::TextsOnFaces(hidden, red).empty());
    EXPECT_EQ(kostra::testing::TextsOnFaces(shown, red), std::vector<std::string>{"10"});
}
