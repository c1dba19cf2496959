/*
 * Fixes the results of the numeric helpers for angles, chord counts, rounding, cubic equations and
 * sorting, above all at the boundaries where a small change of formula would show. The helpers are
 * free functions without shared state, so the tests can run in any order. Several of them write
 * through references or into arrays of the caller, and those tests work on local copies or preset
 * variables.
 */
#include "geometry/GeoMath.h"
#include "geometry/Angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
}

TEST(GeoMath, AnglesAreNormalisedAndMadeReadable) {
    struct Case {
        double x, normalised;
        int quadrant;
    };
    // A quadrant includes its lower bound: π/2 belongs to quadrant 1 and π to quadrant 2.
    // GetQuadrant gets the raw angle and has to normalise it itself: -9 plus two turns is about
    // 3.57, between π and 3π/2, hence 2.
    const Case cases[] = {
        {-kPi / 2, 3 * kPi / 2, 3}, {2 * kPi, 0.0, 0}, {7 * kPi, kPi, 2},
        {0.0, 0.0, 0},  {kPi / 2, kPi / 2, 1}, {-0.25, 2 * kPi - 0.25, 3},
        {-9.0, 2 * kPi * 2 - 9.0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(NormaliseAngle(c.x), c.normalised, 1e-12);
        EXPECT_EQ(GetQuadrant(c.x), c.quadrant);
    }
    EXPECT_EQ(NormaliseAngle(2 * kPi), 0.0);  // exactly, not a hair below 2π

    struct Readable {
        double x;
        bool readable;
        double made;
    };
    // Angles from π to 3π/2 are unreadable, both ends included, and are turned by half a turn: 4.0
    // becomes 4.0 - π. Readable ones are merely normalised, so -π/3 comes back as 5π/3.
    const Readable readable[] = {
        {-kPi / 3, true, 5 * kPi / 3}, {2 * kPi / 3, true, 2 * kPi / 3}, {kPi, false, 0.0},
        {5 * kPi / 3, true, 5 * kPi / 3}, {-kPi / 2, false, kPi / 2}, {4.0, false, 4.0 - kPi},
    };
    for (const Readable& c : readable) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(static_cast<bool>(IsReadableAngle(c.x)), c.readable);
        EXPECT_NEAR(MakeReadableAngle(c.x), c.made, 1e-12);
    }

    double rem = -1.0;
    EXPECT_TRUE(IsRightAngleMultiple(3 * kPi / 2, rem));
    EXPECT_NEAR(rem, 0.0, 1e-12);
    // The remainder is written even when the answer is no: -π/4 is the same as 7π/4, which lies
    // π/4 past 3π/2.
    EXPECT_FALSE(IsRightAngleMultiple(-kPi / 4, rem));
    EXPECT_NEAR(rem, kPi / 4, 1e-12);
}

TEST(GeoMath, ChordCountsRoundUp) {
    struct Case {
        double sweep;
        int n, count;
    };
    // A positive n is the number of chords for a full turn: half a turn at 7 needs 3.5, rounded up
    // to 4. A negative n asks for a fixed number whatever the sweep, so -5 gives 5, and 0 gives
    // none.
    const Case cases[] = {
        {kPi, 12, 6}, {kPi, 7, 4}, {1.0, -5, 5}, {kPi, 0, 0}, {2 * kPi, 12, 12},
        {kPi / 6 + 1e-7, 12, 1},  // a remainder within the tolerance is dropped
        {kPi / 6 + 1e-5, 12, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SegmentCount(c.sweep, c.n), c.count) << c.sweep << " " << c.n;
}

TEST(GeoMath, DecimalRoundingWithTheOffset051) {
    struct Case {
        double x;
        int digits;
        double rounded;
    };
    // The scaled number plus 0.51 is rounded down: 12.49 + 0.51 reaches 13, which gives 0.13. For
    // -1.25 the sum is -12.5 + 0.51 = -11.99, rounded down to -12, hence -1.2 and not -1.3.
    const Case cases[] = {
        {2.345, 2, 2.35}, {0.1249, 2, 0.13},  // 0.5 would give 0.12
        {-1.25, 1, -1.2}, {3.14159, 0, 3.0}, {2.5, 0, 3.0}, {7.0, 3, 7.0},
        {0.123456789, 400, 0.123456789},  // more decimals than a double has: unchanged, not NaN
        {1.5, -1, 1.5},                     // only the low 16 bits of digits count: 65535
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.digits);
        EXPECT_NEAR(RoundDecimals(c.x, c.digits), c.rounded, 1e-12);
    }

    struct Fraction {
        int n;
        double x, rounded;
        int digits;
    };
    // Negative numbers mirror the positive ones: -1.13 goes to the quarter -1.25 and is then shown
    // as -1.3, whereas RoundDecimals turns -1.25 into -1.2. The return value is the number of
    // decimals, 0 for whole numbers.
    const Fraction fractions[] = {
        {4, 1.3, 1.3, 1},  // quarters shown with one decimal: 1.25 becomes 1.3
        {4, -1.13, -1.3, 1}, {4, 1.1, 1.0, 1}, {2, 0.74, 0.5, 1}, {2, 0.76, 1.0, 1}, {10, 0.349, 0.3, 1}, {1, 2.5, 3.0, 0},
    };
    for (const Fraction& c : fractions) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.x);
        // RoundToFraction replaces its argument by the rounded number, so it gets a copy.
        double x = c.x;
        EXPECT_EQ(RoundToFraction(c.n, x), c.digits);
        EXPECT_NEAR(x, c.rounded, 1e-12);
    }

    // Both operands are rounded before the division: 7.004 becomes 7.00, which leaves 1 after
    // taking away 2 three times.
    EXPECT_NEAR(ModRounded(7.004, 2.0, 2), 1.0, 1e-12);
    EXPECT_NEAR(ModRounded(5.0, 0.001, 2), 5.0, 1e-12);  // divisor rounds to 0: nothing taken away
}

TEST(GeoMath, CubicRootsInTheirOrder) {
    struct Case {
        const char* name;
        double a, b, c, d;
        int count;
        double roots[3];
    };
    // Leading zeros lower the degree step by step, down to a constant that reports no roots.
    // Multiple roots are repeated, so (t-1)^3 counts 3. Callers must not expect sorted roots:
    // three of them come as largest, smallest, middle.
    const Case cases[] = {
        {"(t-1)(t-2)(t-3): largest, smallest, middle", 1, -6, 11, -6, 3, {3, 1, 2}},
        {"t^3 - 8", 1, 0, 0, -8, 1, {2}},
        {"(t-1)^3", 1, -3, 3, -1, 3, {1, 1, 1}},
        {"quadratic t^2 - 3t + 2", 0, 1, -3, 2, 2, {2, 1}},
        {"quadratic with a double root", 0, 1, -2, 1, 2, {1, 1}},
        {"quadratic without roots", 0, 1, 0, 1, 0, {}},
        {"linear 2t + 4", 0, 0, 2, 4, 1, {-2}},
        {"constant", 0, 0, 0, 5, 0, {}},
        {"scaled 2(t+1)(t-0.5)(t-4)", 2, -7, -5, 4, 3, {4, -1, 0.5}},
        {"one real root of t^3 + t + 2", 1, 0, 1, 2, 1, {-1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double roots[3] = {-99, -99, -99};
        // The count must match before the loop reads the roots; entries beyond the count are not
        // checked.
        ASSERT_EQ(SolveCubic(c.a, c.b, c.c, c.d, roots), c.count);
        for (int i = 0; i < c.count; ++i)
            EXPECT_NEAR(roots[i], c.roots[i], 1e-9) << i;
    }
}

// The flag TRUE sorts upwards. Equal numbers must survive as often as they occur, and lengths of 1
// and 0 leave the array untouched.
TEST(GeoMath, SortsAndSwaps) {
    int ints[] = {5, 1, 4, 1, 3};
    ShellSort(ints, 5, TRUE);
    const int up[] = {1, 1, 3, 4, 5};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ints[i], up[i]);
    double doubles[] = {0.5, -2, 7, 0.5};
    EXPECT_EQ(SortDescending(doubles, 4), 0);
    const double down[] = {7, 0.5, 0.5, -2};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(doubles[i], down[i]);
    int one[] = {3};
    ShellSort(one, 1, TRUE);
    ShellSort(one, 0, FALSE);
    EXPECT_EQ(one[0], 3);

    // The Order functions exchange their arguments when they are in the wrong order, while Swap
    // does so without comparing.
    int a = 1, b = 2;
    OrderDescending(a, b);
    EXPECT_EQ(a, 2);
    OrderAscending(a, b);
    EXPECT_EQ(a, 1);
    double x = 1.5, y = -1.0;
    OrderAscending(x, y);
    EXPECT_EQ(x, -1.0);
    char c1 = 'a', c2 = 'b';
    Swap(c1, c2);
    EXPECT_EQ(c1, 'b');
}
