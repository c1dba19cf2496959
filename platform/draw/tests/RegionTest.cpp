/*
 * Checks region arithmetic on small whole-number rectangles, first through draw::Region and then
 * through CRgn with its GDI result codes. The combination cases turn the result into one string of
 * boxes, so they pin the split into bands and the order of the boxes as well as the area. Expected
 * values follow the half-open rule: left and top belong to a box, right and bottom do not.
 */
#include "draw/Region.h"

#include <gtest/gtest.h>

#include "draw/CGdiObject.h"

namespace {

// Writes the boxes in the order Boxes() gives them, each cut to whole numbers, so a fraction in a
// coordinate would not show up in a comparison.
std::string Text(const draw::Region& r) {
    std::string s;
    for (const draw::Box& b : r.Boxes())
        s += "[" + std::to_string(int(b.left)) + "," + std::to_string(int(b.top)) + "," + std::to_string(int(b.right)) +
             "," + std::to_string(int(b.bottom)) + "]";
    return s;
}

}  // namespace

// Two overlapping squares A = (0,0)-(10,10) and B = (5,5)-(15,15), worked by
// hand: the bands are y 0-5, 5-10 and 10-15.
TEST(Region, CombinesRectanglesIntoBands) {
    const draw::Region a(draw::Box{0, 0, 10, 10}), b(draw::Box{5, 5, 15, 15});
    struct Case {
        int mode;
        const char* boxes;
    };
    const Case cases[] = {
        {RGN_AND, "[5,5,10,10]"},
        {RGN_OR, "[0,0,10,5][0,5,15,10][5,10,15,15]"},
        {RGN_DIFF, "[0,0,10,5][0,5,5,10]"},
        {RGN_XOR, "[0,0,10,5][0,5,5,10][10,5,15,10][5,10,15,15]"},
        {RGN_COPY, "[0,0,10,10]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(Text(a.Combine(b, c.mode)), c.boxes);
    }
    // The same area reached two ways compares equal; bands with equal spans merge.
    const draw::Region halves = draw::Region(draw::Box{0, 0, 10, 4}).Combine(draw::Region(draw::Box{0, 4, 10, 10}), RGN_OR);
    EXPECT_EQ(halves, a);
    EXPECT_TRUE(a.Combine(a, RGN_DIFF).IsEmpty());
    EXPECT_TRUE(draw::Region(draw::Box{3, 3, 3, 9}).IsEmpty());  // no width: nothing
}

TEST(Region, AnswersContainmentAndCover) {
    const draw::Region ring = draw::Region(draw::Box{0, 0, 30, 30}).Combine(draw::Region(draw::Box{10, 10, 20, 20}), RGN_DIFF);
    EXPECT_TRUE(ring.Contains({5, 5}));
    EXPECT_FALSE(ring.Contains({15, 15}));   // the hole
    EXPECT_FALSE(ring.Contains({30, 5}));    // right edge lies outside
    EXPECT_TRUE(ring.Intersects({8, 8, 12, 12}));
    EXPECT_FALSE(ring.Intersects({11, 11, 19, 19}));
    EXPECT_TRUE(ring.Covers({0, 0, 30, 10}));
    // One row further down, y 10 to 11, the hole takes x 10 to 20 away.
    EXPECT_FALSE(ring.Covers({0, 0, 30, 11}));
    EXPECT_EQ(ring.Bounds().right, 30.0);
    // The full-width bands above and below the hole, and one piece on either side of it.
    EXPECT_EQ(ring.Boxes().size(), 4u);
}

TEST(CRgn, CombinesAndReportsTheRegionKind) {
    CRgn a, b, c;
    ASSERT_TRUE(a.CreateRectRgn(0, 0, 10, 10));
    ASSERT_TRUE(b.CreateRectRgn(5, 5, 15, 15));
    // An empty but existing region, made first to serve as the target of the combinations below.
    ASSERT_TRUE(c.CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(c.CombineRgn(&a, &b, RGN_AND), SIMPLEREGION);
    EXPECT_EQ(c.CombineRgn(&a, &b, RGN_OR), COMPLEXREGION);
    EXPECT_EQ(c.CombineRgn(&a, &a, RGN_DIFF), NULLREGION);
    EXPECT_EQ(c.CombineRgn(&a, nullptr, RGN_OR), ERROR_REGION);
    EXPECT_EQ(c.CopyRgn(&b), SIMPLEREGION);
    EXPECT_TRUE(c.EqualRgn(&b));
    // Moves the copy of b from (5,5)-(15,15) to (0,0)-(10,10), which is exactly a.
    EXPECT_EQ(c.OffsetRgn(-5, -5), SIMPLEREGION);
    EXPECT_TRUE(c.EqualRgn(&a));
    EXPECT_TRUE(a.PtInRegion(9, 9));
    EXPECT_FALSE(a.PtInRegion(10, 9));
    RECT box;
    EXPECT_EQ(b.GetRgnBox(&box), SIMPLEREGION);
    EXPECT_EQ(box.right, 15);
    EXPECT_EQ(CRgn::FromHandle(b), &b);
    EXPECT_EQ(CGdiObject::FromHandle(a.GetSafeHandle()), &a);
}
