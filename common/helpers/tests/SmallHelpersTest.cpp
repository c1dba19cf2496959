/*
 * Checks the small date, rounding, colour, text and resource helpers against values worked by
 * hand, mostly in tables run through a loop whose trace names the failing row. Several helpers
 * read state shared by the whole process: the clock, the USERNAME variable and the resource string
 * table. A test therefore has to set that state before it calls the helper, and it clears the
 * state again at its end so that the next test does not start from it.
 */
#include "helpers/SmallHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "helpers/Clock.h"

TEST(SmallHelpers, DateAndTimeTextsUseUtc) {
    // Day, month, hour, minute and second all have one digit here, so a missing or unwanted
    // leading zero shows in every field.
    kostra::test::FixClock(1709629625, 42);  // 5 March 2024, 09:07:05 UTC
    EXPECT_EQ(DateTextDMY(TRUE), "05.03.2024");
    EXPECT_EQ(DateTextDMY(FALSE), "5.3.2024");
    EXPECT_EQ(DateTextYMD(TRUE), "2024.03.05");
    EXPECT_EQ(DateTextYMD(FALSE), "2024.3.5");
    // The first flag asks for leading zeros, the second for dots instead of colons.
    EXPECT_EQ(TimeText(TRUE, TRUE), "09.07.05");
    EXPECT_EQ(TimeText(TRUE, FALSE), "09:07:05");
    EXPECT_EQ(TimeText(FALSE, FALSE), "9:7:5");
    // This is the last second of the year in UTC. A text built from local time east of UTC would
    // already show 1 January 2025.
    kostra::test::FixClock(1735689599, 999);  // 31 December 2024, 23:59:59 UTC
    EXPECT_EQ(DateTextDMY(TRUE), "31.12.2024");
    EXPECT_EQ(TimeText(FALSE, TRUE), "23.59.59");
    kostra::test::ReleaseClock();
}

TEST(SmallHelpers, RoundingRules) {
    struct Case {
        double x;
        int n;
        double expected;
    };
    // The rows with n > 0 fit floor(x * 10^n + 0.5) / 10^n: 0.125 gives 12.5 and then 13, while
    // -0.125 gives -12.5 and then -12.
    const Case roundTo[] = {
        {0.125, 2, 0.13},
        {1.005, 2, 1.0},  // 100.49999999999999 lies below the half
        {-2.5, 0, -2},    // halves round toward positive infinity
        {2.5, 0, 3},
        {1.26, -1, 1},    // n <= 0: whole numbers
        {-0.125, 2, -0.12},
    };
    for (const Case& c : roundTo) {
        SCOPED_TRACE(testing::Message() << c.x << " to " << c.n);
        EXPECT_NEAR(RoundTo(c.x, c.n), c.expected, 1e-15);
    }

    struct StepCase {
        double a, step, expected;
    };
    // The quotient decides: 7.6 / 5 = 1.52 goes to 2 steps, but 7.5 / 5 = 1.5 stays at 1. Below
    // zero the fraction is dropped, so -7.6 / 5 = -1.52 gives -1 step and not the nearer -2.
    const StepCase toStep[] = {
        {7.5, 5, 5},  // an exact half goes down
        {7.6, 5, 10}, {12.4, 5, 10}, {12.6, 5, 15},
        {-7.6, 5, -5},  // negative numbers move toward zero
        {-2.4, 5, 0}, {0.3, 0.25, 0.25},
    };
    for (const StepCase& c : toStep) {
        SCOPED_TRACE(testing::Message() << c.a << " step " << c.step);
        EXPECT_NEAR(RoundToStep(c.a, c.step), c.expected, 1e-15);
    }
    EXPECT_EQ(NonNegative(-1), 0);
    EXPECT_EQ(NonNegative(2), 2);
    // Comparisons with NAN are false, so a clamp written as x > 0 ? x : 0 would turn it into 0 and
    // fail here.
    EXPECT_TRUE(std::isnan(NonNegative(NAN)));
}

TEST(SmallHelpers, ColourRampWrapsPerByte) {
    struct Case {
        int percent, red, green;
    };
    // Red is 50 + 2 * percent and green is 250 - 2 * percent, each kept to one byte. At 130 red is
    // 310 - 256 = 54 and green is -10 + 256 = 246; percentages outside 0 to 100 are not clamped.
    const Case cases[] = {{0, 50, 250}, {100, 250, 50}, {50, 150, 150}, {130, 54, 246}, {-10, 30, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        const COLORREF colour = ColorGreenToRed(c.percent);
        EXPECT_EQ(GetRValue(colour), c.red);
        EXPECT_EQ(GetGValue(colour), c.green);
        EXPECT_EQ(GetBValue(colour), 0);
    }
}

TEST(SmallHelpers, OneLineChecks) {
    EXPECT_TRUE(IsInfinite(std::numeric_limits<double>::infinity()));
    EXPECT_TRUE(IsInfinite(-std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(IsInfinite(std::numeric_limits<double>::max()));
    EXPECT_FALSE(IsInfinite(NAN));

    EXPECT_FALSE(IsAllDigits("12a"));
    EXPECT_TRUE(IsAllDigits("0123"));
    // An empty text passes because it holds no character that fails, so a caller that needs a
    // number must test for emptiness itself.
    EXPECT_TRUE(IsAllDigits(""));
    EXPECT_FALSE(IsAllDigits("-1"));

    struct UserCase {
        const char* name;  // null: the variable is not set
        bool developer;
    };
    // The whole name has to match, and only these two spellings of it are accepted among the rows:
    // "dev" and "DEVX" both fail.
    const UserCase users[] = {{"DEV", true}, {"Dev", true}, {"dev", false}, {"DEVX", false}, {"", false},
                              {nullptr, false}};
    for (const UserCase& u : users) {
        SCOPED_TRACE(u.name ? u.name : "(unset)");
        // The final 1 lets setenv replace the value left by the row before. A null value must not
        // reach setenv, so that row removes the variable instead.
        if (u.name)
            setenv("USERNAME", u.name, 1);
        else
            unsetenv("USERNAME");
        EXPECT_EQ(IsDeveloperUser(), u.developer);
    }
    unsetenv("USERNAME");
}

TEST(SmallHelpers, Conveniences) {
    // An empty token between two separators counts, but an empty one after the last separator does
    // not, the same rule that SplitString follows.
    EXPECT_EQ(CountTokens("a;;b", ';'), 3);
    EXPECT_EQ(CountTokens("a;", ';'), 1);
    EXPECT_EQ(CountTokens("", ';'), 0);
    EXPECT_EQ(ReturnFortyTwo(), 42);

    // An id that is not registered gives an empty text, not an error.
    EXPECT_EQ(LoadResourceString(40051), "");
    RegisterResourceString(40051, "Berechne aktuelles Dokument");
    EXPECT_EQ(LoadResourceString(40051), "Berechne aktuelles Dokument");
    // The table as the library has it for the next test.
    kostra::test::ForgetResourceString(40051);
    EXPECT_EQ(LoadResourceString(40051), "");
}
