#include "helpers/AngleGauges.h"

#include <gtest/gtest.h>

TEST(AngleGauges, LooksUpTheDigitsOfTheName) {
    struct Case {
        const char* name;
        double d1, d2, w1, w2, w3;  // mm, from the gauge table
    };
    const Case cases[] = {
        {"L 20x3", 4.3, 4.3, 12, 0, 12},
        {"L 110x10", 25, 25, 45, 70, 45},  // two bolt lines in the first leg
        {"L 100x50x8", 25, 13, 55, 0, 30},
        {"L 50x100x8", 0, 0, 0, 0, 0},  // legs the other way round: not in the table
        {"L 30x3,5", 0, 0, 0, 0, 0},    // key 3035
        {"Winkel", 0, 0, 0, 0, 0},
        {"", 0, 0, 0, 0, 0},
        {"L 30x5", 11, 11, 17, 0, 17},         // larger holes than its neighbours
        {"L 130x65x10", 25, 21, 50, 90, 36},   // w3 36, not 35
        {"L 250x90x16", 28, 25, 107, 154, 58},
        {"L200x100x14", 28, 25, 65, 150, 55},
        {"L 80x65x10", 23, 21, 45, 0, 35},
        {"L 99999999999999999999x9", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double d1 = -1, d2 = -1, w1 = -1, w2 = -1, w3 = -1;  // every call writes all five
        GetAngleGauges(c.name, d1, d2, w1, w2, w3);
        EXPECT_EQ(d1, c.d1);
        EXPECT_EQ(d2, c.d2);
        EXPECT_EQ(w1, c.w1);
        EXPECT_EQ(w2, c.w2);
        EXPECT_EQ(w3, c.w3);
    }
}
