/*
 * Checks the point at a percentage of the way between two end points, also outside 0 to 100, and
 * the end points left by construction and SetPkt.
 */
#include "helpers/XYZChain.h"

#include <gtest/gtest.h>

TEST(XYZChain, PointAtPercentInterpolatesAndExtrapolates) {
    struct Case {
        double percent;
        double x, y, z;
    };
    // From (0, 0, 0) to (2, -4, 10): hand values p / 100 of the way.
    const Case cases[] = {{0, 0, 0, 0}, {50, 1, -2, 5}, {100, 2, -4, 10}, {150, 3, -6, 15}, {-50, -1, 2, -5}};
    // Eps 0.5 differs from the 0.0001 expected below, so an inherited tolerance would show.
    const XYZChain chain(XYZ{0.5, 0, 0, 0}, XYZ{0.5, 2, -4, 10});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        const XYZ p = chain.PointAtPercent(c.percent);
        EXPECT_EQ(p.eps, 0.0001);
        EXPECT_NEAR(p.x, c.x, 1e-12);
        EXPECT_NEAR(p.y, c.y, 1e-12);
        EXPECT_NEAR(p.z, c.z, 1e-12);
    }
    EXPECT_EQ(chain.GetPkt().eps, 0.5);  // copied as passed

    // A midpoint of 0.5 fits default ends at 0 and 1.
    const XYZ mid = XYZChain().PointAtPercent(50);
    EXPECT_EQ(mid.x, 0.5);
    EXPECT_EQ(mid.y, 0.5);
    EXPECT_EQ(mid.z, 0.5);

    XYZChain c;
    c.SetPkt(MakeXYZ(7, 7, 7), MakeXYZ(9, 9, 9));  // the second point has no effect
    EXPECT_EQ(c.GetPkt().x, 7);
    EXPECT_EQ(c.GetPost().x, 1);
}
