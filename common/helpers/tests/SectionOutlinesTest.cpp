#include "helpers/SectionOutlines.h"

#include <gtest/gtest.h>

namespace {
void ExpectPoints(const XYVector& actual, const XYVector& expected, double tol) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].x, expected[i].x, tol);
        EXPECT_NEAR(actual[i].y, expected[i].y, tol);
    }
}
}  // namespace

TEST(SectionOutlines, CirclesAndSymbols) {
    ExpectPoints(CircleOutline(1, 4), {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, 1e-15);
    EXPECT_TRUE(CircleOutline(1, 0).empty());
    EXPECT_TRUE(CircleOutline(1, -3).empty());

    const XYVector circle = ShapeOutline(0, {0, 0}, 0.1, 0);
    ASSERT_EQ(circle.size(), 28u);
    EXPECT_EQ(circle[0].x, 0.10000000149011612);  // 0.1 through single precision
    EXPECT_EQ(circle[7].y, static_cast<double>(static_cast<float>(0.1)));  // a quarter round
    const XYVector moved = ShapeOutline(0, {5, 0}, 1, 4);
    ASSERT_EQ(moved.size(), 4u);
    EXPECT_EQ(moved[0].x, 6);
    EXPECT_TRUE(ShapeOutline(2, {0, 0}, 1, 10).empty());

    // Cross of size 1: a = 0.45, b = 0.35, c = 0.15, d = 0.05, p = 0.4,
    // q = 0.55, u = 0.55, v = 0.4; moved by the centre (10, 20).
    const XYVector cross = ShapeOutline(1, {10, 20}, 1, 0);
    ASSERT_EQ(cross.size(), 20u);
    ExpectPoints({cross[0], cross[1], cross[2], cross[3], cross[4], cross[9], cross[19]},
                 {{10.35, 21}, {10.4, 20.55}, {10.55, 20.55}, {10.55, 20.4}, {11, 20.35}, {10.35, 19}, {9.65, 21}},
                 1e-12);
}

TEST(SectionOutlines, RectangleAndISection) {
    ExpectPoints(RectOutline({1, 2}, 4, 2), {{-1, 3}, {3, 3}, {3, 1}, {-1, 1}}, 0);

    // B = 200, H = 400, tf = 20, tw = 10, r = 0: e = 95, f = 105 before the
    // move by (-100, -200).
    const XYVector i = IBeamOutline({0, 0}, 200, 400, 20, 10, 0);
    ExpectPoints(i, {{-100, -200}, {-100, -180}, {-5, -180}, {-5, -180}, {-5, 180}, {-5, 180}, {-100, 180},
                     {-100, 200}, {100, 200}, {100, 180}, {5, 180}, {5, 180}, {5, -180}, {5, -180}, {100, -180},
                     {100, -200}},
                 1e-12);
    // With fillets the chamfer corners move by r.
    const XYVector f = IBeamOutline({0, 0}, 200, 400, 20, 10, 8);
    EXPECT_EQ(f[2].x, -13);
    EXPECT_EQ(f[3].y, -172);
}

TEST(SectionOutlines, IntoFormsReplaceTheListContent) {
    XYVector points(40, XY{7, 7});
    BoxBeamOutlineInto(points, {0, 0}, 300, 200, 20, 10, 0, 30);
    ASSERT_EQ(points.size(), 22u);
    // Void: from x = ov + tw = 40 to B - ov - tw = 260, moved by -150.
    ExpectPoints({points[16], points[17], points[19]}, {{-150, -100}, {-110, -80}, {110, 80}}, 1e-12);
    ExpectPoints(BoxBeamOutline({0, 0}, 300, 200, 20, 10, 0, 30), points, 0);

    // Equal flanges: the same as the I-section.
    XYVector flanged(3);
    FlangedOutlineInto(flanged, {0, 0}, 200, 200, 360, 20, 20, 10, 0);
    ExpectPoints(flanged, IBeamOutline({0, 0}, 200, 400, 20, 10, 0), 1e-12);
    // Unequal flange thicknesses: the web's mid-height sits on the centre.
    FlangedOutlineInto(flanged, {0, 0}, 100, 200, 360, 10, 30, 10, 0);
    EXPECT_EQ(flanged[0].y, -210);  // -hs/2 - tu
    EXPECT_EQ(flanged[1].y, -180);  // top of the bottom flange
    EXPECT_EQ(flanged[7].y, 190);   // top of the top flange
    EXPECT_EQ(flanged[6].x, -50);   // top flange centred over the web
}
