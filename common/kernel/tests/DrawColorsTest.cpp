#include "kernel/DrawColors.h"

#include <gtest/gtest.h>

// The fourteen colours are set to their values whatever they held before
// (the test puts another value in each first, so that it holds however
// often it runs in one process), and hold the same values however often
// they are set.
TEST(InitDrawColors, SetsTheFourteenColours) {
    COLORREF* const colours[14] = {&ColorGrey244, &ColorGrey192, &ColorGrey160,    &ColorGrey128, &ColorWhite,
                                   &ColorGrey50,  &ColorBlack,   &ColorOrange,     &ColorSkyBlue, &ColorLightGreen,
                                   &ColorRed,     &ColorBlue,    &ColorGreen,      &ColorGrey247};
    for (COLORREF* c : colours) *c = 0x123456;
    const COLORREF expected[14] = {0xF4F4F4, 0xC0C0C0, 0xA0A0A0, 0x808080, 0xFFFFFF, 0x323232, 0x000000,
                                   0x003CEB, 0xFF8000, 0x6FFF6F, 0x0000FF, 0xFF0000, 0x009B00, 0xF7F7F7};
    for (int round = 0; round < 2; ++round) {
        InitDrawColors();
        for (int i = 0; i < 14; ++i) EXPECT_EQ(*colours[i], expected[i]) << i;
    }
}
