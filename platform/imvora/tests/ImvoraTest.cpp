// The off-screen 2D graph control of the reports: made under a hidden
// parent, never shown, drawn into and saved as a metafile, then destroyed
// with its parent; handles that name nothing give nothing.
#include "imvora/imvora.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "TempDir.h"
#include "graph2d/Control.h"

TEST(Imvora, AnOffScreenControlDrawsAndSavesItsMetafileUnseen) {
    const int handle = Imvora_Create2D(640, 480, 1);
    ASSERT_NE(handle, 0);
    const HWND window = Imvora_GetQuorvis2DPtr(handle);
    ASSERT_NE(window, nullptr);
    const HWND parent = ::GetParent(window);
    ASSERT_NE(parent, nullptr);
    EXPECT_FALSE(::IsWindowVisible(window));  // the parent is hidden
    EXPECT_FALSE(::IsWindowVisible(parent));
    graph2d::Control* control = graph2d::FromWindow(window);
    ASSERT_NE(control, nullptr);
    control->DrawLine(0, 0, 10, 5);
    control->FitView();

    kostra::testing::TempDir dir;
    const std::string file = dir.file("Bild.emf");
    control->SaveMetafile(file);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 88u);
    EXPECT_EQ(bytes.substr(40, 4), " EMF");  // the enhanced-metafile signature of the header record

    // A second control is another one.
    const int second = Imvora_Create2D(320, 200, 1);
    EXPECT_NE(second, handle);
    EXPECT_NE(Imvora_GetQuorvis2DPtr(second), window);
    Imvora_Destroy(second);

    Imvora_Destroy(handle);
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_FALSE(::IsWindow(parent));
    EXPECT_EQ(Imvora_GetQuorvis2DPtr(handle), nullptr);
    Imvora_Destroy(handle);  // twice: nothing happens
}

TEST(Imvora, NoControlForAnotherKindOrNoSize) {
    EXPECT_EQ(Imvora_Create2D(640, 480, 2), 0);
    EXPECT_EQ(Imvora_Create2D(0, 480, 1), 0);
    EXPECT_EQ(Imvora_GetQuorvis2DPtr(0), nullptr);
    EXPECT_EQ(Imvora_GetQuorvis2DPtr(12345), nullptr);
}
