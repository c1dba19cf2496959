/*
 * Checks search, removal, extreme-value and pair list helpers on short literal lists. The searches
 * answer with the index of the first match or with -1, and doubles are matched after rounding to
 * four decimals. The extremes of an empty list are 0, which a caller cannot tell from a real 0.
 */
#include "helpers/VectorSearch.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(VectorSearch, FindsTheFirstMatch) {
    struct Case {
        DBLVector list;
        double x;
        int index;
    };
    // At four decimals 1.00004 scales to 10000.4 and rounds to 10000, the same as 1.0. In the
    // fourth row both 2.0 and 2.00001 match, and the earlier index wins.
    const Case cases[] = {
        {{1.0, 2.0}, 1.00004, 0},   // equal at four decimals
        {{1.0, 2.0}, 1.00006, -1},  // rounds to 1.0001
        {{}, 2.0, -1},
        {{3.0, 2.0, 2.00001}, 2.0, 1},
        {{-1.5}, -1.50004, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(FindValueRounded(c.list, c.x), c.index);
    }

    const STRVector strings{"ABC", "abc"};
    // The last argument asks for exact case. Without it "ABC" at index 0 already matches, so the
    // exact entry behind it is not reached.
    EXPECT_EQ(FindStringIndex(&strings, "abc", TRUE), 1);
    EXPECT_EQ(FindStringIndex(&strings, "abc", FALSE), 0);
    EXPECT_EQ(FindStringIndex(&strings, "abd", FALSE), -1);
    const std::string text = "aBc";
    EXPECT_EQ(FindStringNoCase(&strings, &text), 0);
    const INTVector ints{5, 7, 7};
    EXPECT_EQ(FindIntIndex(&ints, 7), 1);
    EXPECT_EQ(FindIntIndex(&ints, 8), -1);
}

TEST(VectorSearch, RemoveValueRoundedKeepsTheOrderOfTheRest) {
    // Both 2.00001 and 1.99996 round to 2.0000, so one call has to remove two entries, one of them
    // at the very end.
    DBLVector list{1.0, 2.00001, 3.0, 1.99996};
    RemoveValueRounded(&list, 2.0);
    EXPECT_EQ(list, (DBLVector{1.0, 3.0}));
}

TEST(VectorSearch, ExtremesOfListsAndCoordinates) {
    EXPECT_EQ(MaxY(XYVector{}), 0);
    EXPECT_EQ(MinX(XYVector{{3, 1}, {-2, 5}}), -2);
    EXPECT_EQ(MaxY(XYVector{{3, 1}, {-2, 5}}), 5);
    EXPECT_EQ(MinY(XYVector{{3, 1}, {-2, 5}}), 1);
    EXPECT_EQ(MaxX(XYVector{{3, 1}, {-2, 5}}), 3);
    EXPECT_EQ(MaxInt({-3, 9, 2}), 9);
    EXPECT_EQ(MinInt({-3, 9, 2}), -3);
    EXPECT_EQ(MinInt({}), 0);
    // With only negative values, a search for the maximum that started from 0 would wrongly give
    // 0.
    EXPECT_EQ(MaxDouble({-3.5, -1.25}), -1.25);
    EXPECT_EQ(MinDouble({-3.5, -1.25}), -3.5);
    EXPECT_EQ(MaxFirstFloat({{1.5f, 0}, {2.5f, 9}}), 2.5f);
    EXPECT_EQ(MinSecondFloat({{1.5f, 0}, {2.5f, -9}}), -9.0f);
    EXPECT_EQ(MaxSecondFloat({}), 0.0f);
    // A not-a-number first element is never replaced: nothing compares greater.
    EXPECT_TRUE(std::isnan(MaxDouble({NAN, 5.0})));
}

TEST(VectorSearch, PairListsAreCopiedAndReversedWhole) {
    INTINTVector pairs{{1, 2}, {3, 4}, {5, 6}};
    ReversePairVector(&pairs);
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0].x, 5);
    EXPECT_EQ(pairs[0].y, 6);
    EXPECT_EQ(pairs[2].x, 1);
    EXPECT_EQ(pairs[2].y, 2);
    // The old pair must be gone after the copy, which is why the size is 3 and not 4.
    INTINTVector copy{{9, 9}};
    CopyPairVector(pairs, &copy);
    ASSERT_EQ(copy.size(), 3u);
    EXPECT_EQ(copy[1].x, 3);
}
