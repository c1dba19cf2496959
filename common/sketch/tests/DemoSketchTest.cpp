// The demo sheet and scene: a 2D sheet and a 3D scene drawn through the
// wrappers and the drawing style as a sketch routine draws, shown in their
// windows and written as PNG and SVG under <build>/pictures/DemoSketch/ for
// review; their call logs are kept as golden files. Drawn on a scene canvas
// with no window, they are the same drawing and the same pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "Golden.h"
#include "PictureFolder.h"
#include "TempDir.h"
#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "sketch/CDrawStyle.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"
#include "sketch/Primitives.h"
#include "win/Screen.h"

namespace {

class CHost : public CWnd {};

std::string Joined(const std::vector<std::string>& calls) {
    std::string s;
    for (const std::string& c : calls) s += c + "\n";
    return s;
}

// A frame of 60 x 40 with a filled L-shaped section, a bar, an arc, two
// dimensions, rotated, aligned and highlighted texts, and the sheet's caption.
void DrawSheet(graph2d::Canvas* view) {
    CDrawStyle style;
    view->SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    view->Clear();
    style.ApplyPen(view);
    style.DrawRectangle(view, XY{0, 0}, XY{60, 40});  // the frame

    style.SetPenAndFill(view, 0, 0, 0xD4D4D4, 0);
    style.DrawPolygon(view, XYVector{{8, 8}, {30, 8}, {30, 14}, {16, 14}, {16, 30}, {8, 30}});
    style.SetFill(view, 0x4040C0, 0);
    style.DrawCircle(view, 12, 26, 2.5);
    style.SetPenAndFill(view, 0x808080, 2, 0, 3);
    DrawPolyline2D(view, XYVector{{36, 30}, {42, 24}, {48, 30}, {54, 24}});
    style.SetColourAndLineStyle(view, 0x4040C0, 0);
    view->DrawArc(45, 12, 51, 12, 45, 6);  // a quarter round the corner

    style.SetColour(view, 0xC04040, false);
    view->DrawDimension(8, 30, 30, 30, 0, 4, 1.2, 0.6, "22.00 cm", 2, FALSE, 1);
    view->DrawDimension(30, 8, 30, 14, 4, 0, 1.2, 0.6, "6.00", 2, FALSE, -1);

    style.SetColour(view, 0, false);
    style.SetTextSize(view, 1.5f, 16);
    style.DrawRotatedText(view, 90, XY{5, 28}, "Höhe 22 cm", 0);
    style.DrawAlignedText(view, XY{19, 4}, 0x20, "Querschnitt", 0);
    style.DrawAlignedText(view, XY{58, 38}, 0x02, "M 1:10", 0);
    style.DrawText(view, XY{36, 34}, "Bügel Ø 8", 0xFFFFFF);
    style.SetSketchTitle(view, "Demoblatt", 8, false, -1);
    view->FitView();
    view->Refresh();
}

// A box, an extruded round bar, a prism, faces and an oriented text.
void DrawScene(graph3d::Canvas* view) {
    CDrawStyle style;
    view->Clear(0, 1, 1);
    const float o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    view->SetCoordinateSystem(o, x, y, z, 1);
    SetGraph3DBackground(view, -1);
    view->SetEdgeStyle(0x808080, 1, 2, 1.0f);

    style.SetColour3D(view, 0xD4D4D4, true);
    const float box[6] = {0, 0, 0, 4, 3, 0.4f};
    view->DrawBox(box, 1, 1);

    style.SetColour3D(view, 0x4040C0, true);
    XYVector round;
    for (int i = 0; i <= 16; ++i) {  // closed: the last point repeats the first
        const double a = 2 * std::numbers::pi * (i % 16) / 16;
        round.push_back(XY{-1.0 - 0.2 * std::cos(a), 1.5 + 0.2 * std::sin(a)});
    }
    style.ExtrudeOutlineZ3D(view, round, 0.4, 2.4);

    style.SetColour3D(view, 0xC04040, true);
    const float corner[3] = {4.5f, 0, 0}, run[3] = {0, 3, 0}, rise[3] = {0.8f, 0, 0};
    view->DrawPrism(corner, run, rise, 0.4f, TRUE);  // a block beside the plate

    style.SetColour3D(view, 0x40C040, false);
    style.DrawPolygon3D(view, XYZVector{MakeXYZ(0, 0, 0.4), MakeXYZ(4, 0, 0.4), MakeXYZ(4, 0, 1.4), MakeXYZ(0, 0, 1.4)},
                        FALSE);
    style.SetColour3D(view, 0, false);
    style.DrawPolygon3D(view, XYZVector{MakeXYZ(0, 3, 0.4), MakeXYZ(0, 3, 1.4), MakeXYZ(4, 3, 1.4)}, TRUE);

    style.SetTextSize3D(view, 0.3f, 12);
    // The label of the plate's front edge, at its left end and along it.
    const float from[3] = {0, -0.3f, 0}, to[3] = {4, -0.3f, 0}, along[3] = {1, 0, 0};
    view->DrawTextOriented(from, to, from, along, "Platte 4.00 x 3.00 m");
    DrawText3D(view, MakeXYZ(-0.7, 1.5, 1.8), "Stab Ø 40");
    view->SetCaption(2, "Demoszene");
    RefreshGraph3D(view);
}

}  // namespace

TEST(DemoSketch, SheetIsDrawnShownAndKept) {
    CHost host;
    host.CreateWnd(nullptr, 0, CRect(0, 0, 700, 520), "", WS_VISIBLE);
    CQuorvis2D view;
    ASSERT_TRUE(view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 480), &host, 1));
    view.GetControl()->ClearCalls();
    DrawSheet(&view);
    EXPECT_TRUE(kostra::testing::MatchesGolden(Joined(view.GetControl()->Calls()),
                                               KOSTRA_TEST_DATA "/demo_sheet_calls.txt"));
    win::PumpMessages();  // the window paints itself
    EXPECT_TRUE(win::WriteWindowPng(view.m_hWnd, kostra::testing::PicturePath("demo_sheet.png")));
    EXPECT_TRUE(win::WriteWindowSvg(view.m_hWnd, kostra::testing::PicturePath("demo_sheet.svg")));

    // Everything drawn lies in the window; the fitted view is the frame's.
    double x0, y0, x1, y1;
    view.GetViewWindow(&x0, &y0, &x1, &y1);
    EXPECT_NEAR(x0, 0.0, 1e-9);
    EXPECT_NEAR(x1, 60.0, 0.5);
    const draw::Box b = win::WindowPicture(view.m_hWnd).Bounds();
    EXPECT_GE(b.left, 0.0);
    EXPECT_LE(b.right, 640.0);

    // The metafile reads back well formed: header record, size and end record.
    kostra::testing::TempDir dir;
    view.SaveMetafile(dir.file("2D.emf"));
    const std::string emf = kostra::testing::ReadFileBytes(dir.file("2D.emf"));
    ASSERT_GT(emf.size(), 128u);
    std::uint32_t type, bytes, last;
    std::memcpy(&type, emf.data(), 4);
    std::memcpy(&bytes, emf.data() + 48, 4);
    std::memcpy(&last, emf.data() + emf.size() - 20, 4);
    EXPECT_EQ(type, 1u);  // EMR_HEADER
    EXPECT_EQ(bytes, emf.size());
    EXPECT_EQ(last, 14u);  // EMR_EOF
}

TEST(DemoSketch, SceneIsDrawnShownAndKept) {
    CHost host;
    host.CreateWnd(nullptr, 0, CRect(0, 0, 700, 520), "", WS_VISIBLE);
    CQuorvis3D view;
    ASSERT_TRUE(view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 480), &host, 2));
    view.GetControl()->ClearCalls();
    DrawScene(&view);
    EXPECT_TRUE(kostra::testing::MatchesGolden(Joined(view.GetControl()->Calls()),
                                               KOSTRA_TEST_DATA "/demo_scene_calls.txt"));
    win::PumpMessages();
    EXPECT_TRUE(win::WriteWindowPng(view.m_hWnd, kostra::testing::PicturePath("demo_scene.png")));
    EXPECT_TRUE(win::WriteWindowSvg(view.m_hWnd, kostra::testing::PicturePath("demo_scene.svg")));
    EXPECT_EQ(view.GetControl()->Background(), RGB(255, 255, 255));

    // The bitmap reads back well formed at the window's size.
    kostra::testing::TempDir dir;
    view.SaveBitmap(dir.file("3D.bmp"));
    const std::string bmp = kostra::testing::ReadFileBytes(dir.file("3D.bmp"));
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    std::uint32_t size, offset;
    std::int32_t wh[2];
    std::memcpy(&size, bmp.data() + 2, 4);
    std::memcpy(&offset, bmp.data() + 10, 4);
    std::memcpy(wh, bmp.data() + 18, sizeof wh);
    EXPECT_EQ(size, bmp.size());
    EXPECT_EQ(wh[0], 640);
    EXPECT_EQ(wh[1], 480);
    EXPECT_EQ(bmp.size(), offset + 640u * 480u * 3u);
}

// A sketch drawn on a scene canvas of the window's size, with no window, is
// the sketch the window shows: the same calls, and the metafile and bitmap
// the same to the byte.
TEST(DemoSketch, ASceneCanvasDrawsWhatTheWindowShows) {
    CHost host;
    host.CreateWnd(nullptr, 0, CRect(0, 0, 700, 520), "", WS_VISIBLE);
    CQuorvis2D window2D;
    CQuorvis3D window3D;
    ASSERT_TRUE(window2D.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 480), &host, 1));
    ASSERT_TRUE(window3D.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 480), &host, 2));
    window2D.GetControl()->ClearCalls();
    window3D.GetControl()->ClearCalls();
    graph2d::SceneCanvas canvas2D(640, 480);
    graph3d::SceneCanvas canvas3D(640, 480);
    DrawSheet(&window2D);
    DrawSheet(&canvas2D);
    DrawScene(&window3D);
    DrawScene(&canvas3D);
    EXPECT_EQ(canvas2D.Calls(), window2D.GetControl()->Calls());
    EXPECT_EQ(canvas3D.Calls(), window3D.GetControl()->Calls());
    EXPECT_EQ(canvas2D.GetScene().Dump(), window2D.GetControl()->GetScene().Dump());
    EXPECT_EQ(canvas3D.GetScene().Dump(), window3D.GetControl()->GetScene().Dump());

    kostra::testing::TempDir dir;
    window2D.SaveMetafile(dir.file("window.emf"));
    canvas2D.SaveMetafile(dir.file("canvas.emf"));
    window3D.SaveBitmap(dir.file("window.bmp"));
    canvas3D.SaveBitmap(dir.file("canvas.bmp"));
    const std::string emf = kostra::testing::ReadFileBytes(dir.file("window.emf"));
    const std::string bmp = kostra::testing::ReadFileBytes(dir.file("window.bmp"));
    ASSERT_GT(emf.size(), 128u);
    ASSERT_GT(bmp.size(), 54u);
    EXPECT_EQ(kostra::testing::ReadFileBytes(dir.file("canvas.emf")), emf);
    EXPECT_EQ(kostra::testing::ReadFileBytes(dir.file("canvas.bmp")), bmp);
}
