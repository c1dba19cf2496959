/*
 * Pins down the helpers for plane points, space points and plain lists: building, flattening to
 * floats and back, moving, assigning and appending. Several targets are filled beforehand, so a
 * helper that kept old content would fail. Coordinates are compared exactly, which holds because
 * the inputs are small integers or binary fractions such as 0.5, or are added to zero.
 */
#include "helpers/XYRecords.h"

#include <gtest/gtest.h>

TEST(XYRecords, MadeSpacePointsCarryTheDefaultTolerance) {
    const XYZ a = MakeXYZ(1, 2, 3);
    EXPECT_EQ(a.eps, 0.0001);
    EXPECT_EQ(a.z, 3);
    // The braces list eps first: 0.5 is the tolerance and 1, 2, 3 are x, y, z, of which only y and
    // z reach b.
    const XYZ b = XYZWithX(5, XYZ{0.5, 1, 2, 3});  // the given eps is not taken over
    EXPECT_EQ(b.eps, 0.0001);
    EXPECT_EQ(b.x, 5);
    EXPECT_EQ(b.y, 2);
    EXPECT_EQ(b.z, 3);
    const XYZVector lifted = XYVectorToXYZVector({{1, 2}, {3, 4}}, 7);
    ASSERT_EQ(lifted.size(), 2u);
    EXPECT_EQ(lifted[1].eps, 0.0001);
    EXPECT_EQ(lifted[1].z, 7);
}

TEST(XYRecords, FloatArraysIgnoreAnIncompleteLastPoint) {
    struct Case {
        std::vector<float> floats;
        int xyPoints;
        int xyzPoints;
    };
    // Only whole groups count: 7 floats give 7 / 2 = 3 plane points and 7 / 3 = 2 space points.
    const Case cases[] = {
        {{1, 2, 3, 4, 5}, 2, 1},
        {{1}, 0, 0},
        {{}, 0, 0},
        {{1, 2, 3, 4, 5, 6, 7}, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floats.size());
        // One stale point in each target makes the zero-count cases prove that old content is
        // dropped.
        XYVector xy{{9, 9}};
        EXPECT_EQ(FloatArrayToXYVector(c.floats, xy), c.xyPoints);
        EXPECT_EQ(static_cast<int>(xy.size()), c.xyPoints);
        XYZVector xyz{XYZ{}};
        EXPECT_EQ(FloatArrayToXYZVector(c.floats, xyz), c.xyzPoints);
        EXPECT_EQ(static_cast<int>(xyz.size()), c.xyzPoints);
    }
    XYZVector xyz;
    FloatArrayToXYZVector({1, 2, 3}, xyz);
    EXPECT_EQ(xyz[0].eps, 0.0001);
}

TEST(XYRecords, FlatteningReplacesTheOutputAndFreesItsStorage) {
    std::vector<float> out(100, 1.0f);
    EXPECT_EQ(XYVectorToFloatArray({}, out), 0);
    EXPECT_TRUE(out.empty());
    // Stricter than empty(): clear() alone would keep the room for 100 floats.
    EXPECT_EQ(out.capacity(), 0u);

    // The result counts points, not floats: 2 here for four values.
    EXPECT_EQ(XYVectorToFloatArray({{1.5, 2.5}, {3, 4}}, out), 2);
    EXPECT_EQ(out, (std::vector<float>{1.5f, 2.5f, 3, 4}));
    EXPECT_EQ(XYZVectorToFloatArray({MakeXYZ(1, 2, 3)}, out), 1);
    EXPECT_EQ(out, (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(XYZToFloatArray(MakeXYZ(4, 5, 6), out), 1);
    EXPECT_EQ(out, (std::vector<float>{4, 5, 6}));
}

TEST(XYRecords, TranslationSkipsOnlyAllZeroOffsets) {
    XYVector points{{0, 0}, {1, 0}};
    TranslatePoints(points, 0, 0);
    EXPECT_EQ(points[1].x, 1);
    TranslatePoints(points, 0, 1e-300);  // tiny, but not zero: every y moves
    // Starting from y = 0 keeps the offset visible; added to 1 it would be lost in rounding.
    EXPECT_EQ(points[0].y, 1e-300);
    EXPECT_EQ(points[1].y, 1e-300);

    XYZVector space{XYZ{0.5, 1, 2, 3}};
    TranslateXYZ(space, MakeXYZ(1, 1, 1));
    EXPECT_EQ(space[0].eps, 0.5);  // eps untouched
    EXPECT_EQ(space[0].z, 4);

    XY array[2] = {{0, 0}, {1, 1}};
    TranslatePointArray(array, 2, 2, 3);
    EXPECT_EQ(array[1].x, 3);
    EXPECT_EQ(array[1].y, 4);
    XYZ arrayZ[1] = {MakeXYZ(0, 0, 0)};
    TranslateXYZArray(arrayZ, 0, MakeXYZ(1, 1, 1));  // count 0: nothing
    EXPECT_EQ(arrayZ[0].x, 0);
    TranslateXYZArray(arrayZ, 1, MakeXYZ(0, 0, 2));
    EXPECT_EQ(arrayZ[0].z, 2);
}

TEST(XYRecords, AssignReplacesTheTargetAndListMakersKeepArgumentOrder) {
    STRVector target{"old1", "old2", "old3"};
    // The result is 1 for two strings, so it is not the element count.
    EXPECT_EQ(AssignSTRVector({"a", "b"}, target), 1);
    EXPECT_EQ(target, (STRVector{"a", "b"}));
    DBLVector numbers{9};
    AssignDBLVector({1, 2}, numbers);
    EXPECT_EQ(numbers, (DBLVector{1, 2}));

    EXPECT_EQ(MakeSTRVector4("a", "b", "c", "d"), (STRVector{"a", "b", "c", "d"}));
    const XYVector ten = MakeXYVector10({0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0});
    ASSERT_EQ(ten.size(), 10u);
    EXPECT_EQ(ten[9].x, 9);
    std::vector<std::string> strings{"x"};
    // Unlike the assign helpers, appending keeps the existing entry in front.
    AppendStrings3(strings, "a", "b", "c");
    EXPECT_EQ(strings, (std::vector<std::string>{"x", "a", "b", "c"}));
    EXPECT_TRUE(IntVectorContains(3, {1, 2, 3}));
    EXPECT_FALSE(IntVectorContains(4, {1, 2, 3}));
}
