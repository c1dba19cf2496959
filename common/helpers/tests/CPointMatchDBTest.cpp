/*
 * Checks how a point database turns a queried position into a snapped one and a result: a stored
 * point's id, 1 for a grid snap, or 0 with the position handed back as it came. Spacing, catch
 * radius and points are set first, then Match is asked. The string sorter and the refusal of a
 * two-spacing grid, seen through a recorded message box, are covered too.
 */
#include "helpers/CPointMatchDB.h"

#include <gtest/gtest.h>

#include <cmath>

#include "win/msgbox.h"

// On the 0.5 grid 1.26 is 2.52 steps, rounded to 3, so 1.5. On the 0.05 grid 1.04 lies nearer to
// 1.05, yet the stored point at 1 wins because its distance 0.04 is under one step; at 1.08 it
// loses, although the catch radius 0.1 would cover it.
TEST(CPointMatchDB, SnapsToStoredPointsOrTheGrid) {
    struct Case {
        const char* what;
        double grid, radius;
        double storedX, storedY;  // one stored point with id 7, or none when storedX is NaN
        double x, y;
        int result;
        double xOut, yOut;
    };
    const double none = NAN;
    const Case cases[] = {
        {"nothing to snap to", 0, 0.1, none, 0, 1.234, -5.6, 0, 1.234, -5.6},
        {"grid, halves away from zero", 0.5, 0.1, none, 0, 1.26, -1.26, 1, 1.5, -1.5},
        {"grid, exact quarter", 0.5, 0.1, none, 0, 0.25, -0.25, 1, 0.5, -0.5},
        {"grid, just below the quarter", 0.5, 0.1, none, 0, 0.24, -0.24, 1, 0, 0},
        {"on the catch radius: not found", 0, 0.5, 1, 0, 1.5, 0, 0, 1.5, 0},
        {"inside the catch radius", 0, 0.5, 1, 0, 1.25, 0, 7, 1, 0},
        {"point farther than a grid step loses", 0.05, 0.1, 1, 0, 1.08, 0, 1, 1.1, 0},
        {"point within a grid step wins", 0.05, 0.1, 1, 0, 1.04, 0, 7, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPointMatchDB db;
        db.Reset();
        db.SetGrid(c.grid);
        db.SetCatchRadius(c.radius);
        if (!std::isnan(c.storedX)) db.AddPoint(c.storedX, c.storedY, 7);
        double xOut = -99, yOut = -99;
        EXPECT_EQ(db.Match(c.x, c.y, xOut, yOut), c.result);
        EXPECT_NEAR(xOut, c.xOut, 1e-12);
        EXPECT_NEAR(yOut, c.yOut, 1e-12);
    }
}

TEST(CPointMatchDB, NearestPointWinsTheFirstOnTies) {
    CPointMatchDB db;  // catch radius 0.1 from the start
    db.AddPoint(0.05, 0, 1);
    db.AddPoint(-0.05, 0, 2);
    // From (0, 0.05) this point is 0.01 away and the others about 0.07, all inside the radius.
    db.AddPoint(0, 0.06, 3);
    double x, y;
    EXPECT_EQ(db.Match(0, 0.05, x, y), 3);
    EXPECT_EQ(db.Match(0, 0, x, y), 1);  // 1 and 2 equally near
    EXPECT_EQ(x, 0.05);
    db.Reset();
    EXPECT_EQ(db.Match(0.05, 0, x, y), 0);  // no points after Reset
}

TEST(CPointMatchDB, TwoSpacingGridIsNotSupported) {
    win::test::ResetMessageBoxes();
    CPointMatchDB db;
    db.SetGrid(0.5);
    db.SetGrid(0.1, 0.2);
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text, "SetGrid(x,y) in Vorbereitung!! Bitte SetGrid(x) benutzen");
    EXPECT_EQ(win::test::MessageBoxLog()[0].type, MB_OK);
    double x, y;
    // 0.3 is 0.6 steps of 0.5 and rounds to one; a 0.1 spacing would have left it at 0.3.
    EXPECT_EQ(db.Match(0.3, 0, x, y), 1);  // the 0.5 grid is still in place
    EXPECT_EQ(x, 0.5);
}

TEST(CPointMatchDB, SortStringVectorByByteOrder) {
    std::vector<std::string> strings{"B", "a", "A"};
    SortStringVector(strings, TRUE);
    EXPECT_EQ(strings, (std::vector<std::string>{"A", "B", "a"}));
    SortStringVector(strings, FALSE);
    EXPECT_EQ(strings, (std::vector<std::string>{"a", "B", "A"}));
}
