// Scale axes on a recording context: tick steps and label periods by scale,
// the labels of both orientations and directions, the recorded tick points
// and the grid through them.
#include "kernel/DrawAxis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/CDC.h"
#include "draw/Recording.h"
#include "kernel/DrawColors.h"

namespace {

struct Tick {
    int x1, y1, x2, y2;
    COLORREF colour;
};

struct Axis {
    std::vector<Tick> lines;  // the axis line first, then the ticks
    std::vector<std::string> labels;
    std::vector<POINT> labelAt;
    std::vector<UINT> align;
    std::vector<POINT> points;
    int count = -7;  // untouched unless the axis sets it
};

Axis Draw(int orientation, double wmin, double wmax, double scale, int direction, int capacity = 0,
          double labelFactor = 1.0, RECT r = RECT{50, 0, 1000, 400}, int origin = 0, int tickLength = 20) {
    InitDrawColors();
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    Axis a;
    a.points.assign(static_cast<std::size_t>(capacity) + 2, POINT{-1, -1});
    DrawAxisWithTicks(dc.GetSafeHdc(), r.left, r.top, r.right, r.bottom, origin, orientation, wmin, wmax, scale,
                      labelFactor, tickLength, direction, a.points.data(), &a.count, capacity);
    for (const draw::Primitive& p : dc.GetRecording().Items()) {
        if (const auto* l = std::get_if<draw::Polyline>(&p)) {
            EXPECT_EQ(l->points.size(), 2u);
            EXPECT_EQ(l->pen.width, 1.0);
            a.lines.push_back({int(l->points[0].x), int(l->points[0].y), int(l->points[1].x), int(l->points[1].y),
                               l->pen.colour});
        } else if (const auto* t = std::get_if<draw::Text>(&p)) {
            a.labels.push_back(t->text);
            a.labelAt.push_back({int(t->at.x), int(t->at.y)});
            a.align.push_back(t->align);
        }
    }
    return a;
}

// Ticks of a horizontal axis by their height above the axis.
int CountTicks(const Axis& a, int length, COLORREF colour) {
    int n = 0;
    for (std::size_t i = 1; i < a.lines.size(); ++i)
        if (a.lines[i].y1 - a.lines[i].y2 == length && a.lines[i].colour == colour) ++n;
    return n;
}

}  // namespace

// Scale 5 over 0..60: the scale falls to 0.5 with D = 10, so S = 2 and
// L = 20: a tick every device unit, a medium one every 5, a long one every
// 10. A label of two digits is 2 x 0.636 em = 16.4 units wide (the digit
// advance of the bundled DejaVu Sans at the 12.89 em of a 15-unit cell, 16
// whole units), with the gap of 3 more than the 10 units between long ticks
// and less than 20: every other long tick is labelled, 0, 4, 8, ... (the
// value in tens).
TEST(DrawAxisWithTicks, HorizontalAxisReducesTheScale) {
    const Axis a = Draw(kAxisHorizontal, 0.0, 60.0, 5.0, 1, 100);
    ASSERT_FALSE(a.lines.empty());
    const Tick& axis = a.lines.front();
    EXPECT_EQ(axis.y1, 400 + 20 - 3);
    EXPECT_EQ(axis.x1, 0);
    EXPECT_EQ(axis.x2, 300);
    EXPECT_EQ(a.lines.size(), 1u + 301u);
    EXPECT_EQ(a.lines[1].x1, 0);
    EXPECT_EQ(a.lines[2].x1, 1);
    EXPECT_EQ(CountTicks(a, 5, ColorGrey192), 301 - 61);  // q = 20 / 4
    EXPECT_EQ(CountTicks(a, 8, ColorBlack), 30);           // medium: round(1.5 q)
    EXPECT_EQ(CountTicks(a, 10, ColorBlack), 31);          // long: 2 q
    ASSERT_EQ(a.labels.size(), 16u);
    EXPECT_EQ(a.labels[0], "0");
    EXPECT_EQ(a.labels[1], "4");
    EXPECT_EQ(a.labels[2], "8");
    EXPECT_EQ(a.labels[15], "60");
    EXPECT_EQ(a.labelAt[1].x, 20);
    EXPECT_EQ(a.labelAt[1].y, 417 - 10);
    EXPECT_EQ(a.align[1], static_cast<UINT>(TA_CENTER | TA_BOTTOM));
    EXPECT_EQ(a.count, 61);
    EXPECT_EQ(a.points[1].x, 5);
    EXPECT_EQ(a.points[1].y, 417);
}

TEST(DrawAxisWithTicks, EdgeCases) {
    // A range below 0.001: nothing drawn, the count left alone.
    const Axis none = Draw(kAxisHorizontal, 0.0, 0.0005, 5.0, 1, 10);
    EXPECT_TRUE(none.lines.empty());
    EXPECT_EQ(none.count, -7);

    // A start off the step keeps its offset: odd counters never reach a
    // half period, so the axis carries no label and records nothing.
    const Axis odd = Draw(kAxisHorizontal, 1.0, 60.0, 0.5, 1, 10);
    EXPECT_EQ(odd.lines.front().x1, 1);  // round(0.5) counts 1 by the kernel's rounding
    EXPECT_GT(odd.lines.size(), 20u);
    for (std::size_t i = 1; i < odd.lines.size(); ++i) EXPECT_EQ(odd.lines[i].colour, ColorGrey192);
    EXPECT_TRUE(odd.labels.empty());
    EXPECT_EQ(odd.count, 0);

    // A points array of capacity 3 holds three; the later half-period ticks are still drawn.
    const Axis few = Draw(kAxisHorizontal, 0.0, 60.0, 5.0, 1, 3);
    EXPECT_EQ(few.count, 3);
    EXPECT_EQ(few.points[2].x, 10);
    EXPECT_EQ(few.points[3].x, -1);
    EXPECT_EQ(CountTicks(few, 10, ColorBlack), 31);

    // Direction -1 with label factor 1: the labels count the other way. With
    // its hyphen (0.361 em) "-28" is 1.633 em = 21 units wide, more than 20
    // units: every fifth long tick is labelled, 30, 20, ..., -30.
    const Axis left = Draw(kAxisHorizontal, -30.0, 30.0, 5.0, -1);
    ASSERT_EQ(left.labels.size(), 7u);
    EXPECT_EQ(left.labels.front(), "30");
    EXPECT_EQ(left.labels[3], "0");
    EXPECT_EQ(left.labels.back(), "-30");

    // A label factor below 0.1 writes the value with one decimal: "0.2" is
    // 2 x 0.636 + 0.318 em = 20.5 units wide, more than 20 units: every
    // fifth long tick (50 units) is labelled.
    const Axis fine = Draw(kAxisHorizontal, 0.0, 60.0, 5.0, 1, 0, 0.01);
    ASSERT_GT(fine.labels.size(), 1u);
    EXPECT_EQ(fine.labels[1], "1.0");
    EXPECT_EQ(fine.labelAt[1].x, 50);

    // The rectangle's right edge ends the ticks; an inverted range draws only the axis line.
    EXPECT_EQ(Draw(kAxisHorizontal, 0.0, 60.0, 5.0, 1, 0, 1.0, RECT{0, 0, 100, 400}).lines.size(), 1u + 101u);
    const Axis back = Draw(kAxisHorizontal, 60.0, 0.0, 5.0, 1, 5);
    EXPECT_EQ(back.lines.size(), 1u);
    EXPECT_EQ(back.count, 0);

    // A scale of zero draws nothing (no endless axis).
    EXPECT_TRUE(Draw(kAxisHorizontal, 0.0, 60.0, 0.0, 1, 5).lines.empty());
}

// amax = 10 lies between 1 and 20: the scale stays, and every tick of a
// vertical axis may carry its value (" %d" for values from 0 up); ticks 5
// units apart, and 10 for every other one, are closer than a label's
// 15-unit cell and the gap of 3, so every fifth tick (25 units) carries it.
TEST(DrawAxisWithTicks, VerticalAxisBetweenOneAndTwentyLabelsEveryTick) {
    const Axis a = Draw(kAxisVertical, 0.0, 10.0, 5.0, -1, 10, 1.0, RECT{50, 0, 1000, 400}, 100);
    const Tick& axis = a.lines.front();
    EXPECT_EQ(axis.x1, 50 - 20 + 3);
    EXPECT_EQ(axis.y1, 150);
    EXPECT_EQ(axis.y2, 100);
    EXPECT_EQ(a.lines.size(), 1u + 11u);
    for (std::size_t i = 1; i < a.lines.size(); ++i) EXPECT_EQ(a.lines[i].colour, ColorBlack);
    ASSERT_EQ(a.labels.size(), 3u);
    EXPECT_EQ(a.labels[0], " 10");
    EXPECT_EQ(a.labels[1], " 5");
    EXPECT_EQ(a.labels[2], " 0");
    EXPECT_EQ(a.labelAt[1].x, 33 + 5 + 1);
    EXPECT_EQ(a.labelAt[1].y, 125 + 7);
    EXPECT_EQ(a.align[0], static_cast<UINT>(TA_LEFT | TA_BOTTOM));
    EXPECT_EQ(a.count, 3);  // 10, 5 and 0

    // Negative values are written without the blank.
    const Axis neg = Draw(kAxisVertical, -10.0, 0.0, 5.0, -1, 0, 1.0, RECT{50, 0, 1000, 400}, 100);
    ASSERT_FALSE(neg.labels.empty());
    EXPECT_EQ(neg.labels.front(), " 0");
    EXPECT_EQ(neg.labels.back(), "-10");
}

// Direction +1 starts at the rectangle's bottom and climbs; with the scale
// reduced (amax 60) only the long ticks carry labels, at x + 2q + 1, and of
// those, 10 units apart, every other one (20 units: a cell of 15 and the gap of 3).
TEST(DrawAxisWithTicks, VerticalAxisUpwardsFromTheBottom) {
    const Axis a = Draw(kAxisVertical, 0.0, 60.0, 5.0, 1, 100);
    const Tick& axis = a.lines.front();
    EXPECT_EQ(axis.y1, 400);
    EXPECT_EQ(axis.y2, 100);
    EXPECT_EQ(a.lines.size(), 1u + 301u);
    EXPECT_EQ(a.lines[2].y1, 399);
    ASSERT_EQ(a.labels.size(), 16u);
    EXPECT_EQ(a.labels[1], "4");
    EXPECT_EQ(a.labelAt[1].x, 33 + 10 + 1);
    EXPECT_EQ(a.labelAt[1].y, 380 + 7);
    EXPECT_EQ(a.count, 61);
    // The top of the rectangle ends the ticks.
    EXPECT_EQ(Draw(kAxisVertical, 0.0, 60.0, 5.0, 1, 0, 1.0, RECT{50, 300, 1000, 400}).lines.size(), 1u + 101u);
}

// The axes of sections as the report draws them (330 units for the longer
// side): whatever the range and scale, no label's box overlaps another's.
TEST(DrawAxisWithTicks, LabelsNeverOverlap) {
    struct Case {
        const char* what;
        int orientation;
        double wmin, wmax, scale;
    };
    const Case cases[] = {
        {"rectangle 30 x 60, height", kAxisVertical, -60.0, 0.0, 5.5},
        {"rectangle 30 x 60, width", kAxisHorizontal, -15.0, 15.0, 5.5},
        {"circle 40, height", kAxisVertical, -20.0, 20.0, 8.25},
        {"circle 40, width", kAxisHorizontal, -20.0, 20.0, 8.25},
        {"plate 100 x 20, height", kAxisVertical, -20.0, 0.0, 3.3},
        {"plate 100 x 20, width", kAxisHorizontal, -50.0, 50.0, 3.3},
        {"slab 12 cm thick", kAxisVertical, -12.0, 0.0, 27.5},
        {"wall 500 cm", kAxisHorizontal, -250.0, 250.0, 0.66},
        {"beam 25 cm wide", kAxisHorizontal, -12.5, 12.5, 13.2},
        {"strip 2.4 cm high", kAxisVertical, -1.2, 1.2, 137.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InitDrawColors();
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        DrawAxisWithTicks(dc.GetSafeHdc(), 50, 50, 380, 380, 215, c.orientation, c.wmin, c.wmax, c.scale, 1.0, 50, -1,
                          nullptr, nullptr, 0);
        std::vector<draw::Box> boxes;
        for (const draw::Primitive& p : dc.GetRecording().Items())
            if (const auto* t = std::get_if<draw::Text>(&p)) {
                const std::vector<draw::Point> k = draw::TextCorners(*t);
                boxes.push_back({k[0].x, k[0].y, k[2].x, k[2].y});
            }
        EXPECT_GE(boxes.size(), 2u);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_TRUE(boxes[i].right <= boxes[j].left || boxes[j].right <= boxes[i].left ||
                            boxes[i].bottom <= boxes[j].top || boxes[j].bottom <= boxes[i].top)
                    << i << " and " << j;
    }
}

// Every tick stands where its value lies, the first one too: the circle of
// 40 cm at 8.25 units per cm, its middle at 215, has its value 20 at
// 215 + 20 x 8.25 = 380, though the axis line's end rounds to 385
// (round(0.825 x 20) x 10).
TEST(DrawAxisWithTicks, TheFirstTickStandsAtItsValue) {
    const Axis a = Draw(kAxisVertical, -20.0, 20.0, 8.25, -1, 0, 1.0, RECT{50, 50, 380, 380}, 215, 50);
    ASSERT_GE(a.lines.size(), 3u);
    EXPECT_EQ(a.lines[0].y1, 385);  // the axis line
    EXPECT_EQ(a.lines[1].y1, 380);  // value 20
    EXPECT_EQ(a.lines[2].y1, 378);  // value 19.8
    ASSERT_FALSE(a.labels.empty());
    EXPECT_EQ(a.labels.front(), "20");
    EXPECT_EQ(a.labelAt.front().y, 380 + 7);
}

// The grid: both axes and a dashed grey line through every half-period tick.
TEST(DrawAxisGrid, DashedLinesThroughTheTicks) {
    InitDrawColors();
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    DrawAxisGrid(dc.GetSafeHdc(), 50, 0, 350, 400, 50, 400, 0.0, 60.0, 0.0, 60.0, 5.0, 5.0, 20);
    int vertical = 0, horizontal = 0;
    for (const draw::Primitive& p : dc.GetRecording().Items()) {
        const auto* l = std::get_if<draw::Polyline>(&p);
        if (!l || l->pen.style != draw::LineStyle::Dash) continue;
        EXPECT_EQ(l->pen.colour, ColorGrey192);
        if (l->points[0].x == l->points[1].x) {
            EXPECT_EQ(l->points[0].y, 0);
            EXPECT_EQ(l->points[1].y, 400);
            ++vertical;
        } else {
            EXPECT_EQ(l->points[0].x, 50);
            EXPECT_EQ(l->points[1].x, 350);
            ++horizontal;
        }
    }
    EXPECT_EQ(vertical, 61);
    EXPECT_EQ(horizontal, 61);
}
