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

// Members whose names map to one file get files of their own, by a running
// number in the order of the members; names that differ only in the case of
// their letters count as one file (a file system may not tell them apart).
TEST(SketchFileName, NamesThatMeetGetARunningNumber) {
    struct Case {
        std::vector<std::string> names;
        std::vector<std::string> parts;
    };
    const Case kCases[] = {
        {{"Lauf 1", "Lauf_1", "Lauf/1", "Lauf.1"}, {"Lauf_1", "Lauf_1_2", "Lauf_1_3", "Lauf_1_4"}},
        {{"L1", "L2"}, {"L1", "L2"}},
        {{"EG", "eg"}, {"EG", "eg_2"}},
        // A running number that meets a later name: that one moves on in turn.
        {{"A 1", "A_1", "A_1_2"}, {"A_1", "A_1_2", "A_1_2_2"}},
        {{"", ""}, {"", "_2"}},
        {{}, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.names.empty() ? std::string("(none)") : c.names.front());
        EXPECT_EQ(SketchFileNameParts(c.names), c.parts);
    }
}
