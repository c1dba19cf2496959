#include <gtest/gtest.h>

#include "litocalc/C1Tetris.h"

// Each row places its intervals in turn on one placer and names the offsets
// that come back (drawing units).
TEST(C1Tetris, StacksIntervalsOnTheLowestFreeLevel) {
    struct Interval {
        double a, b;
    };
    struct Case {
        const char* what;
        double x1, x2, step, width;
        std::vector<Interval> intervals;
        std::vector<double> offsets;
    };
    const Case cases[] = {
        {"the first placement", 0, 10, 0.5, 0.01, {{1, 9}}, {0}},
        {"the same interval three times", 0, 10, 0.5, 0.01, {{1, 9}, {1, 9}, {1, 9}}, {0, 0.5, 1.0}},
        {"apart: one level", 0, 1, 0.1, 0, {{0.1, 0.5}, {0.6, 0.9}}, {0, 0}},
        {"touching ends: one level", 0, 1, 0.1, 0, {{0.1, 0.5}, {0.5, 0.9}}, {0, 0}},
        {"overlapping by 0.01: two levels", 0, 1, 0.1, 0, {{0.1, 0.51}, {0.5, 0.9}}, {0, 0.1}},
        {"a gap on the lowest level is used again", 0, 10, 0.5, 0,
         {{1, 5}, {2, 8}, {6, 9}}, {0, 0.5, 0}},
        {"ends given backwards", 0, 10, 0.5, 0, {{9, 1}, {1, 9}}, {0, 0.5}},
        {"narrower than the grid: never overlaps", 0, 1, 0.1, 0,
         {{0.1, 0.105}, {0.1, 0.105}, {0.1, 0.105}}, {0, 0, 0}},
        {"a step below the grid: no band height", 0, 10, 0.005, 0, {{1, 9}, {1, 9}}, {0, 0}},
        // The slab sketch's load blocks: R = 0.06·L, step 1.5·R over the
        // whole span: 0, 1.5·R, 3·R for L = 10 m.
        {"three load blocks of a 10 m slab", 0, 10, 0.9, 0.01, {{0.1, 9.9}, {0.1, 9.9}, {0.1, 9.9}}, {0, 0.9, 1.8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        C1Tetris placer;
        for (std::size_t i = 0; i < c.intervals.size(); ++i)
            EXPECT_NEAR(placer.PlaceInterval(c.x1, c.x2, c.intervals[i].a, c.intervals[i].b, c.step, c.width),
                        c.offsets[i], 1e-4)
                << "placement " << i + 1;
        EXPECT_EQ(placer.m_count, static_cast<int>(c.intervals.size()));
    }
}

// The arrays start with 150 bands; the 151st placement grows both by 100 and
// keeps every band and level placed before.
TEST(C1Tetris, TheHundredAndFiftyFirstPlacementGrowsTheArrays) {
    C1Tetris placer;
    EXPECT_EQ(placer.m_bands.size(), 150u);
    EXPECT_EQ(placer.m_levels.size(), 150u);
    for (int i = 0; i < 150; ++i) placer.PlaceInterval(0, 10, 1, 9, 0.01, 0);
    const C1Tetris::C1Rect first = placer.m_bands[0];
    const C1Tetris::C1Rect last = placer.m_bands[149];
    EXPECT_NEAR(placer.PlaceInterval(0, 10, 1, 9, 0.01, 0), 1.5, 1e-9);  // level 151
    EXPECT_EQ(placer.m_count, 151);
    EXPECT_EQ(placer.m_bands.size(), 250u);
    EXPECT_EQ(placer.m_levels.size(), 250u);
    for (int i = 0; i < 151; ++i) EXPECT_EQ(placer.m_levels[static_cast<std::size_t>(i)], i + 1);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(placer.m_bands[0].m_corners[k].x, first.m_corners[k].x);
        EXPECT_EQ(placer.m_bands[0].m_corners[k].y, first.m_corners[k].y);
        EXPECT_EQ(placer.m_bands[149].m_corners[k].y, last.m_corners[k].y);
    }
    // Earlier bands still take part: the same interval goes to level 152.
    EXPECT_NEAR(placer.PlaceInterval(0, 10, 1, 9, 0.01, 0), 1.51, 1e-9);
}

// Placement units are stored at 0.01: (100, 0) becomes (1, 0).
TEST(C1Tetris, BandsOverlapWhenTheyShareArea) {
    using R = C1Tetris::C1Rect;
    const R a(0, 0, 0, -500, 1000, -500, 1000, 0);  // x 0..10, y -5..0
    EXPECT_EQ(a.m_corners[2].x, 10);
    EXPECT_EQ(a.m_corners[1].y, -5);
    EXPECT_DOUBLE_EQ(a.m_scale, 0.01);
    const struct {
        const char* what;
        R other;
        int overlaps;
    } cases[] = {
        {"same corners", R(0, 0, 0, -500, 1000, -500, 1000, 0), 1},
        {"same corners in another order", R(1000, 0, 0, 0, 0, -500, 1000, -500), 1},
        {"shares a strip", R(900, 0, 900, -500, 2000, -500, 2000, 0), 1},
        {"touches at x = 10", R(1000, 0, 1000, -500, 2000, -500, 2000, 0), 0},
        {"touches at y = -5", R(0, -500, 0, -900, 1000, -900, 1000, -500), 0},
        {"degenerate: two equal corners", R(0, 0, 0, 0, 1000, -500, 1000, 0), 0},
        {"grid below 0.01 truncates to a line", R(0, 0, 0, -50, 1000, -50, 1000, 0), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(a.Overlaps(c.other), c.overlaps);
        EXPECT_EQ(c.other.Overlaps(a), c.overlaps);
        const R copy = c.other;  // corners and scale, not the region: it is built when compared
        EXPECT_EQ(a.Overlaps(copy), c.overlaps);
    }
}

TEST(C1Tetris, ComputesBandCornersParallelToTheSegment) {
    POINT o0, o1, o2, o3;
    ASSERT_EQ(ComputeBandCorners(0, 0, 1000, 0, 1, 1, 100, 50, 80, o0, o1, o2, o3), 1);
    EXPECT_EQ(o0.x, 0);
    EXPECT_EQ(o0.y, -100);
    EXPECT_EQ(o1.x, 0);
    EXPECT_EQ(o1.y, -150);
    EXPECT_EQ(o2.x, 1000);
    EXPECT_EQ(o2.y, -100);
    EXPECT_EQ(o3.x, 1000);
    EXPECT_EQ(o3.y, -180);
    // The other side mirrors the band and swaps each pair.
    ASSERT_EQ(ComputeBandCorners(0, 0, 1000, 0, 1, -1, 100, 50, 80, o0, o1, o2, o3), 1);
    EXPECT_EQ(o0.y, 150);
    EXPECT_EQ(o1.y, 100);
    EXPECT_EQ(o2.y, 180);
    EXPECT_EQ(o3.y, 100);
    // A vertical segment upward (y grows): θ = atan2(y1 - y2, x2 - x1) = -90°, the band lies to +x.
    ASSERT_EQ(ComputeBandCorners(0, 0, 0, 1000, 1, 1, 100, 50, 50, o0, o1, o2, o3), 1);
    EXPECT_EQ(o0.x, 100);
    EXPECT_EQ(o1.x, 150);
    EXPECT_EQ(o2.y, 1000);
    // Only style 1 is known.
    const POINT before = o0;
    EXPECT_EQ(ComputeBandCorners(0, 0, 1000, 0, 2, 1, 100, 50, 80, o0, o1, o2, o3), 0);
    EXPECT_EQ(o0.x, before.x);
    EXPECT_EQ(o0.y, before.y);
}
