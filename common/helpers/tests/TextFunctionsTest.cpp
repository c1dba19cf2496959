/*
 * Checks text splitting, padding, number formatting and parsing, radix conversion and string list
 * helpers against literal results. Most tests loop over a table whose rows cover the edge cases.
 * Splitting, removing duplicates and sorting change the caller's list, so the list itself is
 * compared after the call.
 */
#include "helpers/TextFunctions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

TEST(TextFunctions, SplitStringTrimsTheRestAfterEachSeparator) {
    struct Case {
        const char* text;
        std::vector<std::string> parts;
    };
    // Blanks are dropped only where a part begins after a separator. The blank before the first
    // part and those in front of a separator stay, as in " a" and "b c ", and a text of blanks
    // alone is one part.
    const Case cases[] = {
        {"a , b", {"a ", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a"}},  // no empty last part
        {"   ", {"   "}},
        {"", {}},
        {" a,  b c ,d", {" a", "b c ", "d"}},
        {"a, ,b", {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The old entry shows that the list is replaced and not appended to, even for an empty
        // text.
        std::vector<std::string> parts{"stale"};
        SplitString(c.text, ',', parts);
        EXPECT_EQ(parts, c.parts);
    }
}

TEST(TextFunctions, PadTextFillsOrCutsToTheWidth) {
    struct Case {
        const char* text;
        int width, alignment;
        BOOL cut, tilde;
        const char* expected;
    };
    // Alignment 1 puts the text at the right and 2 centres it; the other values tried, 0, 7 and
    // -1, leave it at the left. A text that is too long is shortened only when cut is set, so
    // tilde alone does nothing. The tilde counts toward the width: "abcdef" at width 4 keeps three
    // letters. A text that just fits gets no tilde.
    const Case cases[] = {
        {"ab", 5, 2, FALSE, FALSE, "**ab*"},  // the odd fill character goes in front
        {"ab", 6, 2, FALSE, FALSE, "**ab**"},
        {"ab", 5, 1, FALSE, FALSE, "***ab"},
        {"ab", 5, 0, FALSE, FALSE, "ab***"},
        {"ab", 5, 7, FALSE, FALSE, "ab***"},
        {"ab", 5, -1, FALSE, FALSE, "ab***"},
        {"abcdef", 4, 1, TRUE, TRUE, "abc~"},
        {"abcdef", 4, 2, TRUE, FALSE, "abcd"},
        {"abcdef", 4, 0, FALSE, TRUE, "abcdef"},
        {"abcd", 4, 1, TRUE, TRUE, "abcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.width << " " << c.alignment);
        EXPECT_EQ(PadText(c.text, c.width, c.alignment, '*', c.cut, c.tilde), c.expected);
    }
}

TEST(TextFunctions, NumberTexts) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // Ties that are exact in binary go to the even digit in the C library's
    // formatted output; 1.005 lies below its half.
    const Case cases[] = {
        {2.5, 0, "2"}, {3.5, 0, "4"}, {-2.5, 0, "-2"}, {0.125, 2, "0.12"},
        {1.005, 2, "1.00"}, {1.23456, 4, "1.2346"}, {1e6, 1, "1000000.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatDouble(c.value, c.decimals), c.text);
    }
    // This gives the same 2 for 2.5 as the formatted text does, whereas RoundTo(2.5, 0) gives 3,
    // so the two are not interchangeable.
    EXPECT_EQ(RoundToIntByText(2.5), 2);
    EXPECT_EQ(RoundToIntByText(2.6), 3);
    EXPECT_EQ(RoundToIntByText(-3.7), -4);

    // A decimal comma is accepted, a leading blank is skipped and reading stops at the first
    // character that is not part of the number. Text without a usable number gives 0, so the
    // result alone does not tell "x" from "0".
    EXPECT_EQ(TextToDouble("1,5"), 1.5);
    EXPECT_EQ(TextToDouble("x"), 0);
    EXPECT_EQ(TextToDouble(" -2,25 kN"), -2.25);
    EXPECT_EQ(TextToDouble("1e999"), 0);  // beyond a double: no number, never infinity
    EXPECT_EQ(TextToDouble("inf"), 0);
    EXPECT_EQ(TextToDouble("nan"), 0);
    EXPECT_EQ(TextToInt("42abc"), 42);
}

TEST(TextFunctions, IntegersInARadix) {
    struct Case {
        std::int64_t value;
        std::int16_t radix;
        const char* text32;
        const char* text64;
    };
    // Ten digits and 26 letters allow radix 36 at most, where 35 is "z". Radix 1 and 37 fall
    // outside 2 to 36 and give an empty text.
    const Case cases[] = {
        {-5, 10, "-5", "-5"},
        {255, 16, "ff", "ff"},
        {-1, 16, "ffffffff", "ffffffffffffffff"},  // other radices show the bits unsigned
        {35, 36, "z", "z"},
        {0, 10, "0", "0"},
        // 32 binary digits: more than the 20-character buffer the text was
        // once built in could hold.
        {-1, 2, "11111111111111111111111111111111", "1111111111111111111111111111111111111111111111111111111111111111"},
        {5, 1, "", ""},
        {5, 37, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " radix " << c.radix);
        // Values in the table must fit in 32 bits, or the cast would change them and the two
        // expected texts would stand for different numbers.
        EXPECT_EQ(IntToString(static_cast<std::int32_t>(c.value), c.radix), c.text32);
        EXPECT_EQ(Int64ToString(c.value, c.radix), c.text64);
    }
    // The smallest value has no positive counterpart in its type: 2147483648 is one more than the
    // 32-bit maximum, so plain negation would overflow.
    EXPECT_EQ(IntToString(std::numeric_limits<std::int32_t>::min(), 10), "-2147483648");
    EXPECT_EQ(Int64ToString(std::numeric_limits<std::int64_t>::min(), 10), "-9223372036854775808");
}

TEST(TextFunctions, StringArrays) {
    std::vector<std::string> strings{"a", "b", "a", "A"};
    // The return value is the number of strings left. The first of equal strings keeps its place,
    // and case makes a difference.
    EXPECT_EQ(RemoveDuplicateStrings(strings), 3);
    EXPECT_EQ(strings, (std::vector<std::string>{"a", "b", "A"}));

    std::vector<std::string> sorted{"a", "B", "A", "b"};
    SortStrings(sorted, TRUE);
    EXPECT_EQ(sorted, (std::vector<std::string>{"A", "B", "a", "b"}));  // byte order
    SortStrings(sorted, FALSE);
    EXPECT_EQ(sorted, (std::vector<std::string>{"b", "a", "B", "A"}));

    // Text that was put in is not searched again, and the search goes on after it.
    EXPECT_EQ(ReplaceInString("aaa", "aa", "b"), "ba");  // left to right, no overlap
    EXPECT_EQ(ReplaceInString("x.y.z", ".", "::"), "x::y::z");
    // An empty search text would match at every position, so it has to leave the text unchanged.
    EXPECT_EQ(ReplaceInString("abc", "", "x"), "abc");
}
