/*
 * Follows one CQuorvis3D from creation to destruction: drawing calls are compared with the
 * control's log, results and a menu event come back through the wrapper, a bitmap is written, and
 * the wrapper is queried once more after its window is gone.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "graph3d/Control.h"
#include "graphics/CQuorvis3D.h"

namespace {

class CHost : public CWnd {};

}  // namespace

TEST(CQuorvis3D, PassesCallsOnAndHandsResultsBack) {
    CHost host;
    host.CreateWnd(nullptr, 0, CRect(0, 0, 800, 600), "", WS_VISIBLE);
    CQuorvis3D view;
    ASSERT_TRUE(view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 320, 240), &host, 1200));
    ASSERT_NE(view.GetControl(), nullptr);

    const float o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    // Four corners as x, y, z triples: a square of side 2 in the plane z = 0.
    const float face[12] = {0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0};
    view.Clear(0, 1, 1);
    view.SetCoordinateSystem(o, x, y, z, 1);
    view.SetColor(0xD4D4D4, 1, "Arial", 16, 1.0f);
    view.DrawPolygon(4, face, 1);
    // Reads just the first two triples, the edge from (0, 0, 0) to (2, 0, 0).
    view.DrawPolyline(2, face);
    view.AddMenuItem("Achsen", 1100, 1, 0);
    view.Refresh();
    const std::vector<std::string> expected = {
        "Clear(0, 1, 1)",
        "SetCoordinateSystem([0 0 0], [1 0 0], [0 1 0], [0 0 1], 1)",
        "SetColor(0xD4D4D4, 1, \"Arial\", 16, 1)",
        "DrawPolygon(4, [0 0 0 2 0 0 2 2 0 0 2 0], 1)",
        "DrawPolyline(2, [0 0 0 2 0 0])",
        "AddMenuItem(\"Achsen\", 1100, 1, 0)",
        "Refresh()",
    };
    EXPECT_EQ(view.GetControl()->Calls(), expected);
    EXPECT_EQ(view.GetControl()->GetScene().Faces().size(), 1u);

    // Counts floats, not triangles: the square splits into 2 triangles of 3 corners with 3
    // coordinates, 18 in all. The buffer for GetTriangulation must hold that many.
    EXPECT_EQ(view.TriangulatePolygon(4, face), 18);
    float triangles[18];
    EXPECT_EQ(view.GetTriangulation(triangles), 18);
    EXPECT_EQ(view.GetViewParamCount(), 5);

    LONG chosen = 0;
    view.SetEventMap({[&](LONG id) {
        chosen = id;
        return TRUE;
    }});
    view.GetControl()->ChooseMenuItem(1100);
    EXPECT_EQ(chosen, 1100);

    kostra::testing::TempDir dir;
    view.SaveBitmap(dir.file("haus3D.bmp"));
    // 54 header bytes plus 240 rows of 320 * 3 = 960 bytes; 960 is a multiple of 4, so the rows
    // need no padding.
    EXPECT_EQ(kostra::testing::ReadFileBytes(dir.file("haus3D.bmp")).size(), 54u + 320u * 3u * 240u);

    const HWND h = view.m_hWnd;
    view.DestroyWindow();
    EXPECT_EQ(graph3d::FromWindow(h), nullptr);
    EXPECT_EQ(view.GetViewParamCount(), 0);
}
