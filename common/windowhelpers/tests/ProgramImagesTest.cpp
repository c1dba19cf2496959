// The program image list as the windows draw it follows the program
// database's list entry by entry.
#include "windowhelpers/ProgramImages.h"

#include <gtest/gtest.h>

#include "frame/CProgDB.h"

TEST(ProgramImages, OnePictureForEveryEntryOfTheProgramList) {
    CImageList& images = GetProgramImages();
    EXPECT_EQ(&GetProgramImages(), &images);  // built once
    const ProgramIconList& list = g_ProgDB.GetImageList();
    ASSERT_EQ(images.GetImageCount(), static_cast<int>(list.images.size()));
    IMAGEINFO info;
    ASSERT_TRUE(images.GetImageInfo(0, &info));
    EXPECT_EQ(CRect(info.rcImage).Width(), 16);
    EXPECT_EQ(CRect(info.rcImage).Height(), 16);
    // The folder, the sheet and the stack are three different pictures.
    const std::string folder = images.Picture(g_ProgDB.GetIconIndex(519)).Dump();
    const std::string sheet = images.Picture(g_ProgDB.GetIconIndex(520)).Dump();
    const std::string stack = images.Picture(g_ProgDB.GetIconIndex(104)).Dump();
    EXPECT_FALSE(folder.empty());
    EXPECT_NE(folder, sheet);
    EXPECT_NE(sheet, stack);
    EXPECT_NE(folder, stack);
    // A check met, not met and not made read apart at a glance.
    const std::string notMet = images.Picture(g_ProgDB.GetIconIndex(522)).Dump();
    const std::string notMade = images.Picture(g_ProgDB.GetIconIndex(523)).Dump();
    EXPECT_NE(notMet, sheet);
    EXPECT_NE(notMade, sheet);
    EXPECT_NE(notMet, notMade);
}
