#include <gtest/gtest.h>

#include "draw/CGdiObject.h"

// A rectangle region holds the pixels of its left and top edges, not those of
// its right and bottom ones (the GDI convention): (0,0)-(10,5) is x 0..9, y 0..4.
TEST(CRgn, RectangleHoldsLeftAndTopEdgesOnly) {
    CRgn r;
    ASSERT_TRUE(r.CreateRectRgn(10, 5, 0, 0));  // corners in either order
    const struct {
        int x, y;
        BOOL inside;
    } cases[] = {{0, 0, TRUE}, {9, 4, TRUE}, {10, 0, FALSE}, {0, 5, FALSE}, {-1, 2, FALSE}, {5, -1, FALSE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(r.PtInRegion(c.x, c.y), c.inside);
    }
    RECT box;
    EXPECT_EQ(r.GetRgnBox(&box), SIMPLEREGION);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 10);
    EXPECT_EQ(box.bottom, 5);
}

// Pixel centres decide: the triangle (0,0), (10,0), (0,10) crosses row 0 at
// x = 9.5 (centres 0.5 to 8.5 inside) and row 9 at x = 0.5 (no centre inside).
TEST(CRgn, PolygonTakesThePixelsWhoseCentresLieInside) {
    const POINT triangle[3] = {{0, 0}, {10, 0}, {0, 10}};
    CRgn r;
    ASSERT_TRUE(r.CreatePolygonRgn(triangle, 3, ALTERNATE));
    EXPECT_TRUE(r.PtInRegion(8, 0));
    EXPECT_FALSE(r.PtInRegion(9, 0));
    EXPECT_TRUE(r.PtInRegion(0, 8));
    EXPECT_FALSE(r.PtInRegion(0, 9));
    RECT box;
    EXPECT_EQ(r.GetRgnBox(&box), COMPLEXREGION);
    EXPECT_EQ(box.right, 9);
    EXPECT_EQ(box.bottom, 9);
}

// A square walked round twice: every inside point is crossed twice, so the
// alternate rule leaves it out and the winding rule (winding number 2) keeps it.
TEST(CRgn, AlternateAndWindingFillDiffer) {
    const POINT twice[8] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {0, 10}};
    CRgn alternate, winding;
    ASSERT_TRUE(alternate.CreatePolygonRgn(twice, 8, ALTERNATE));
    ASSERT_TRUE(winding.CreatePolygonRgn(twice, 8, WINDING));
    EXPECT_FALSE(alternate.PtInRegion(5, 5));
    EXPECT_TRUE(winding.PtInRegion(5, 5));
    EXPECT_EQ(alternate.GetRgnBox(nullptr), NULLREGION);
}

TEST(CRgn, AndCombinationKeepsTheCommonPixels) {
    struct Case {
        const char* what;
        RECT a, b;
        int kind;
        RECT box;
    };
    const Case cases[] = {
        {"overlap", {0, 0, 10, 10}, {5, 5, 20, 20}, SIMPLEREGION, {5, 5, 10, 10}},
        {"touching sides", {0, 0, 10, 10}, {10, 0, 20, 10}, NULLREGION, {0, 0, 0, 0}},
        {"touching corners", {0, 0, 10, 10}, {10, 10, 20, 20}, NULLREGION, {0, 0, 0, 0}},
        {"apart", {0, 0, 10, 10}, {30, 30, 40, 40}, NULLREGION, {0, 0, 0, 0}},
        {"inside", {0, 0, 10, 10}, {2, 3, 4, 5}, SIMPLEREGION, {2, 3, 4, 5}},
        {"empty source", {0, 0, 10, 10}, {3, 3, 3, 9}, NULLREGION, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRgn a, b, result;
        ASSERT_TRUE(a.CreateRectRgn(c.a.left, c.a.top, c.a.right, c.a.bottom));
        ASSERT_TRUE(b.CreateRectRgn(c.b.left, c.b.top, c.b.right, c.b.bottom));
        ASSERT_TRUE(result.CreateRectRgn(0, 0, 0, 0));
        EXPECT_EQ(result.CombineRgn(&a, &b, RGN_AND), c.kind);
        RECT box;
        EXPECT_EQ(result.GetRgnBox(&box), c.kind);
        EXPECT_EQ(box.left, c.box.left);
        EXPECT_EQ(box.top, c.box.top);
        EXPECT_EQ(box.right, c.box.right);
        EXPECT_EQ(box.bottom, c.box.bottom);
    }
}

// An L-shape cut by a square gives an L again: two bands, a complex region.
TEST(CRgn, AndOfPolygonsCanBeComplexAndMayOverwriteASource) {
    const POINT ell[6] = {{0, 0}, {4, 0}, {4, 6}, {10, 6}, {10, 10}, {0, 10}};
    CRgn l, square;
    ASSERT_TRUE(l.CreatePolygonRgn(ell, 6, ALTERNATE));
    ASSERT_TRUE(square.CreateRectRgn(2, 2, 8, 8));
    EXPECT_EQ(l.CombineRgn(&l, &square, RGN_AND), COMPLEXREGION);
    EXPECT_TRUE(l.PtInRegion(3, 3));
    EXPECT_FALSE(l.PtInRegion(5, 3));
    EXPECT_TRUE(l.PtInRegion(7, 7));
    EXPECT_FALSE(l.PtInRegion(8, 7));
}

// Slanted bands have a band of boxes per pixel row: every combination of two
// of them holds exactly the pixels that the two sources hold as the mode says.
TEST(CRgn, CombinationsOfSlantedBandsGoPixelByPixel) {
    const POINT rising[4] = {{0, 40}, {40, 0}, {52, 0}, {12, 40}};
    const POINT falling[4] = {{5, 0}, {17, 0}, {45, 40}, {33, 40}};
    CRgn a, b;
    ASSERT_TRUE(a.CreatePolygonRgn(rising, 4, ALTERNATE));
    ASSERT_TRUE(b.CreatePolygonRgn(falling, 4, WINDING));
    for (int mode : {RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF}) {
        SCOPED_TRACE(mode);
        CRgn c;
        ASSERT_TRUE(c.CreateRectRgn(0, 0, 0, 0));
        EXPECT_EQ(c.CombineRgn(&a, &b, mode), COMPLEXREGION);
        for (int y = -1; y <= 41; ++y)
            for (int x = -1; x <= 53; ++x) {
                const bool inA = a.PtInRegion(x, y), inB = b.PtInRegion(x, y);
                const bool expected = mode == RGN_AND ? inA && inB
                                      : mode == RGN_OR ? inA || inB
                                      : mode == RGN_XOR ? inA != inB
                                                        : inA && !inB;
                ASSERT_EQ(c.PtInRegion(x, y) != FALSE, expected) << x << "," << y;
            }
    }
}

// A polygon region is kept in the same bands as rectangle regions of the same
// pixels, so the two compare equal and combine alike.
TEST(CRgn, APolygonIsTheSameAreaAsItsRectangles) {
    const POINT ell[6] = {{0, 0}, {4, 0}, {4, 6}, {10, 6}, {10, 10}, {0, 10}};
    CRgn l, upright, foot, both;
    ASSERT_TRUE(l.CreatePolygonRgn(ell, 6, WINDING));
    ASSERT_TRUE(upright.CreateRectRgn(0, 0, 4, 10));
    ASSERT_TRUE(foot.CreateRectRgn(4, 6, 10, 10));
    ASSERT_TRUE(both.CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(both.CombineRgn(&upright, &foot, RGN_OR), COMPLEXREGION);
    EXPECT_TRUE(l.EqualRgn(&both));
    EXPECT_EQ(both.CombineRgn(&both, &l, RGN_XOR), NULLREGION);
}

TEST(CRgn, RefusesWhatGdiRefuses) {
    CRgn made, notMade, target;
    ASSERT_TRUE(made.CreateRectRgn(0, 0, 5, 5));
    EXPECT_FALSE(made.CreateRectRgn(0, 0, 1, 1));  // created once only
    const POINT one[1] = {{1, 1}};
    EXPECT_FALSE(notMade.CreatePolygonRgn(one, 1, ALTERNATE));
    const POINT two[2] = {{1, 1}, {3, 3}};
    EXPECT_FALSE(notMade.CreatePolygonRgn(two, 2, 7));  // no such fill mode
    EXPECT_EQ(target.CombineRgn(&made, &made, RGN_AND), ERROR_REGION);  // target not created
    ASSERT_TRUE(target.CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(target.CombineRgn(&made, &notMade, RGN_AND), ERROR_REGION);
    EXPECT_EQ(target.CombineRgn(&made, &made, 7), ERROR_REGION);  // no such mode
    EXPECT_TRUE(made.DeleteObject());
    EXPECT_FALSE(made.PtInRegion(1, 1));
}
