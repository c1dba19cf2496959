#include "system/FormatText.h"

#include <gtest/gtest.h>

TEST(FormatText, FormatsTheConversionsMessagesUse) {
    struct Case {
        const char* format;
        std::vector<FormatArg> args;
        const char* expected;
    };
    const Case cases[] = {
        {"Modul %s nicht gefunden", {std::string("DlgRova.dll")}, "Modul DlgRova.dll nicht gefunden"},
        {"%d von %ld", {3LL, 10LL}, "3 von 10"},
        {"%.2lf %s", {2.5, std::string("kN")}, "2.50 kN"},
        {"%5.1f|%-4d|%04d", {3.14159, 7LL, 42LL}, "  3.1|7   |0042"},
        {"100 %%", {}, "100 %"},
        {"%d", {2.9}, "2"},          // a number for an integer conversion: its whole part
        {"%lg", {4LL}, "4"},         // an integer for a number conversion
        {"%s und %s", {std::string("a")}, "a und %s"},  // missing arguments stay as written
        {"%n%p%*d", {1LL}, "%n%p%*d"},                 // conversions a message may not hold
        {"%s", {std::string("100%s")}, "100%s"},       // arguments are never formats
        // A width or precision no message needs is no conversion (a
        // dictionary's "%2000000000s" asked for gigabytes).
        {"%2000000000s|%s", {std::string("a")}, "%2000000000s|a"},
        {"%.99999999999999999999f", {1.5}, "%.99999999999999999999f"},
        {"%256s", {std::string("x")}, "x"},  // 255 blanks before it, counted below
        {"%d|%d", {1e300, -1e300}, "9223372036854775807|-9223372036854775808"},  // saturated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const std::string out = FormatText(c.format, c.args);
        if (std::string(c.format) == "%256s")
            EXPECT_EQ(out, std::string(255, ' ') + "x");
        else
            EXPECT_EQ(out, c.expected);
    }
    EXPECT_EQ(FormatTextV("Wert %s=%.2lf %s", "b", 0.3, std::string("m")), "Wert b=0.30 m");
    // A zero byte inside a dictionary's text is no conversion character.
    EXPECT_EQ(FormatText(std::string_view("%\0d|%d", 6), {1LL}), std::string("%\0d|1", 5));
}
