// The range messages of the modules' input checks: the limits belong to the
// range, the value is written as the file has it, and an integer beyond an
// int is shown whole.
#include "frame/InputRange.h"

#include <gtest/gtest.h>

TEST(InputRange, LimitsBelongToTheRangeAndTheMessageNamesFieldValueAndRange) {
    EXPECT_EQ(NumberOutOfRange("Wandhöhe H", 0.0, 0.0, 100.0, "m"), "");
    EXPECT_EQ(NumberOutOfRange("Wandhöhe H", 100.0, 0.0, 100.0, "m"), "");
    EXPECT_EQ(NumberOutOfRange("Wandhöhe H", 1e160, 0.0, 100.0, "m"),
              "Wandhöhe H = 1e+160 m liegt nicht zwischen 0 und 100 m.");
    EXPECT_EQ(NumberOutOfRange("Wandhöhe H", 100.5, 0.0, 100.0, "m"),
              "Wandhöhe H = 100.5 m liegt nicht zwischen 0 und 100 m.");
    EXPECT_EQ(NumberOutOfRange("Reibungsbeiwert", -0.25, 0.0, 10.0, ""),
              "Reibungsbeiwert = -0.25 liegt nicht zwischen 0 und 10.");
    EXPECT_EQ(IndexOutOfRange("Die Anzahl der Aussparungen", 5, 0, 5), "");
    EXPECT_EQ(IndexOutOfRange("Die Anzahl der Aussparungen", 6, 0, 5),
              "Die Anzahl der Aussparungen 6 liegt nicht zwischen 0 und 5.");
    EXPECT_EQ(IndexOutOfRange("Stabdurchmesser", 2147483648L, 0, 5),
              "Stabdurchmesser 2147483648 liegt nicht zwischen 0 und 5.");
    EXPECT_EQ(IndexOutOfRange("Stabdurchmesser", -7, 0, 5), "Stabdurchmesser -7 liegt nicht zwischen 0 und 5.");
}
