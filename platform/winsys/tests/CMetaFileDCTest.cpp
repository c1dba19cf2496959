/*
 * Draws into an enhanced metafile and checks that the file on disk matches the bytes behind the
 * handle and has the expected bounds, then tries a double deletion and a path that cannot be
 * written.
 */
#include "winsys/CMetaFileDC.h"

#include <gtest/gtest.h>

#include <cstring>

#include "TempDir.h"

// The report's picture: no frame given, so the two corner strokes that mark
// the area (0, 0)-(240, 240) decide the metafile's bounds.
TEST(CMetaFileDC, WritesTheDrawingAsEnhancedMetafile) {
    kostra::testing::TempDir dir;
    const std::string path = dir.file("HHHH.EMF");
    CMetaFileDC mf;
    ASSERT_TRUE(mf.CreateEnhanced(nullptr, path.c_str(), nullptr, nullptr));
    mf.MoveTo(0, 0);
    mf.LineTo(1, 0);
    mf.MoveTo(239, 240);
    mf.LineTo(240, 240);
    CBrush green(RGB(111, 255, 111));
    mf.SelectObject(&green);
    const POINT shape[4] = {{60, 60}, {180, 60}, {180, 180}, {60, 180}};
    mf.Polygon(shape, 4);
    HENHMETAFILE h = mf.CloseEnhanced();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(mf.GetSafeHdc(), nullptr);

    const std::string bytes = kostra::testing::ReadFileBytes(path);
    // 108 bytes is the size of the extended header, so more than a header must have been written.
    ASSERT_GT(bytes.size(), 108u);
    EXPECT_EQ(GetEnhMetaFileBytes(h), std::vector<BYTE>(bytes.begin(), bytes.end()));
    std::int32_t bounds[4];
    // The bounds follow the record's type and size, four bytes each, hence offset 8.
    std::memcpy(bounds, bytes.data() + 8, sizeof bounds);
    EXPECT_EQ(bounds[0], 0);
    EXPECT_EQ(bounds[1], 0);
    EXPECT_EQ(bounds[2], 240);
    EXPECT_EQ(bounds[3], 240);
    EXPECT_TRUE(DeleteEnhMetaFile(h));
    EXPECT_FALSE(DeleteEnhMetaFile(h));
    EXPECT_TRUE(GetEnhMetaFileBytes(h).empty());

    CMetaFileDC unwritable;
    // Creating succeeds even without the folder; the failure shows only on closing.
    ASSERT_TRUE(unwritable.CreateEnhanced(nullptr, dir.file("no/such/folder.emf").c_str(), nullptr, nullptr));
    EXPECT_EQ(unwritable.CloseEnhanced(), nullptr);
}
