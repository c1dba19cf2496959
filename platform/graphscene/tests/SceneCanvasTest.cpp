#include <gtest/gtest.h>

#include <filesystem>

#include "draw/Pictures.h"
#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"

namespace {

std::filesystem::path TempFile(const char* name) { return std::filesystem::temp_directory_path() / name; }

// A scene canvas keeps the drawing as objects in world coordinates, logs each
// call as the control does, and shows it on the pixels SetWindowRect gave.
TEST(SceneCanvas, Draws2DWithoutAWindow) {
    graph2d::SceneCanvas canvas;
    canvas.SetWindowRect(0, 0, 300, 200);
    canvas.SetPen(RGB(255, 0, 0), 1, 3, TRUE);
    canvas.DrawLine(0, 0, 3, 2);
    canvas.DrawText(1, 1, 0, 0.5, "A");
    ASSERT_EQ(canvas.GetScene().Objects().size(), 2u);
    EXPECT_EQ(canvas.GetScene().Objects()[0].pen.colour, RGB(255, 0, 0));
    EXPECT_EQ(canvas.Calls().front(), "SetWindowRect(0, 0, 300, 200)");
    EXPECT_EQ(canvas.Calls()[2], "DrawLine(0, 0, 3, 2)");
    RECT client{};
    canvas.GetClientRect(&client);
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 200);
    // The whole drawing (3 x 2) fills the 300 x 200 picture but for its margin.
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    canvas.GetViewWindow(&xmin, &ymin, &xmax, &ymax);
    EXPECT_DOUBLE_EQ(xmax - xmin, 3.0);
    EXPECT_DOUBLE_EQ(ymax - ymin, 2.0);
    const draw::Recording picture = canvas.Render();
    EXPECT_EQ(picture.Width(), 300);
    EXPECT_EQ(picture.Height(), 200);
}

// Pictures are written with no window: a metafile, a PNG and a bitmap.
TEST(SceneCanvas, SavesPicturesWithoutAWindow) {
    graph2d::SceneCanvas flat;
    flat.DrawRectangle(0, 0, 4, 1);
    const auto emf = TempFile("scene_canvas_test.emf"), png = TempFile("scene_canvas_test.png");
    flat.SaveMetafile(emf.string());
    EXPECT_TRUE(flat.SavePng(png.string()));
    EXPECT_GT(std::filesystem::file_size(emf), 0u);
    EXPECT_GT(std::filesystem::file_size(png), 0u);

    graph3d::SceneCanvas solid;
    solid.SetWindowRect(0, 0, 120, 90);
    const float origin[3] = {0, 0, 0}, a[3] = {1, 0, 0}, b[3] = {0, 1, 0};
    solid.DrawPrism(origin, a, b, 1.0f, FALSE);
    EXPECT_EQ(solid.GetScene().Faces().size(), 6u);  // a box: two ends and four sides
    const auto bmp = TempFile("scene_canvas_test.bmp");
    solid.SaveBitmap(bmp.string());
    EXPECT_GT(std::filesystem::file_size(bmp), 0u);
    EXPECT_EQ(solid.Render().Width(), 120);
    std::filesystem::remove(emf);
    std::filesystem::remove(png);
    std::filesystem::remove(bmp);
}

}  // namespace
