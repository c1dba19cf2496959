#include "frame/SketchFileName.h"

#include <gtest/gtest.h>

// A member's name in a picture file: never a folder, never "..", letters kept.
TEST(SketchFileName, KeepsLettersDigitsAndDashesReplacesTheRest) {
    struct Case {
        const char* name;
        const char* part;
    };
    const Case kCases[] = {
        {"L1", "L1"},
        {"Lauf_EG-OG", "Lauf_EG-OG"},
        {"../EG", "___EG"},
        {"a/b\\c:d", "a_b_c_d"},
        {"..", "__"},
        {"Lauf 1", "Lauf_1"},
        {"Zwischenpodest Süd", "Zwischenpodest_Süd"},  // ü is a letter
        {"Ä×Ö", "Ä_Ö"},                                 // × is not
        {"1→2", "1_2"},                                 // a three-byte sign is one "_"
        {"x\xC3", "x_"},                                // a broken sequence
        {"", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SketchFileNamePart(c.name), c.part);
    }
}
