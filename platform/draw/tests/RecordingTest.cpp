#include <gtest/gtest.h>

#include "draw/Fonts.h"
#include "draw/Recording.h"

namespace {

draw::Text MakeText(double angle, UINT align) {
    draw::Text t;
    t.at = {100, 100};
    t.text = "Hello";
    t.font.size = 2048.0 / 100.0;  // one font unit is 0.01 pixel
    t.angle = angle;
    t.align = align;
    return t;
}

}  // namespace

// Width 5191 units, ascent 1901, descent 483 (DejaVu Sans), at 0.01 pixel per unit.
TEST(Recording, TextBoxFollowsAlignmentAndAngle) {
    struct Case {
        double angle;
        UINT align;
        draw::Point topLeft, bottomRight;  // corners 0 and 2 of the box
    };
    const Case cases[] = {
        {0, TA_LEFT | TA_TOP, {100, 100}, {151.91, 123.84}},
        {0, TA_LEFT | TA_BASELINE, {100, 80.99}, {151.91, 104.83}},
        {0, TA_RIGHT | TA_BOTTOM, {48.09, 76.16}, {100, 100}},
        {0, TA_CENTER | TA_TOP, {74.045, 100}, {125.955, 123.84}},
        // Turned a quarter counter-clockwise: the text runs up the screen.
        {90, TA_LEFT | TA_TOP, {100, 100}, {123.84, 48.09}},
        {180, TA_LEFT | TA_BASELINE, {100, 119.01}, {48.09, 95.17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " / " << c.align);
        const auto corners = draw::TextCorners(MakeText(c.angle, c.align));
        EXPECT_NEAR(corners[0].x, c.topLeft.x, 1e-6);
        EXPECT_NEAR(corners[0].y, c.topLeft.y, 1e-6);
        EXPECT_NEAR(corners[2].x, c.bottomRight.x, 1e-6);
        EXPECT_NEAR(corners[2].y, c.bottomRight.y, 1e-6);
    }
}

TEST(Recording, BoundsHoldPenWidthsArcsAndTexts) {
    draw::Recording r;
    EXPECT_EQ(r.Bounds().right, 0.0);
    r.Draw(draw::Polyline{{{10, 10}, {50, 20}}, draw::Pen{draw::LineStyle::Solid, 4.0, 0}});
    // Quarter arc from 0 to 90 degrees of the circle about (100, 100) with radius 20:
    // it reaches up to y = 80 and right to x = 120, never left of the centre.
    draw::Arc arc;
    arc.box = {80, 80, 120, 120};
    arc.start = 0;
    arc.sweep = 90;
    r.Draw(arc);
    const draw::Box b = r.Bounds();
    EXPECT_NEAR(b.left, 8.5, 1e-9);  // the 4-pixel pen reaches 1.5 beyond its one-pixel core
    EXPECT_NEAR(b.top, 8.5, 1e-9);
    EXPECT_NEAR(b.right, 120.0, 1e-9);
    EXPECT_NEAR(b.bottom, 100.0, 1e-9);
    r.Draw(MakeText(0, TA_LEFT | TA_TOP));
    EXPECT_NEAR(r.Bounds().bottom, 123.84, 1e-6);
    EXPECT_EQ(r.PictureWidth(), 152);
    EXPECT_EQ(r.PictureHeight(), 124);
}
