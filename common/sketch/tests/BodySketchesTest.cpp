// Bodies as a sketch draws them: both bolt sets in 2D and 3D, a box cut
// through with its cap, a roller and a flanged wheel. Each is shown in its
// window and written as PNG and SVG under <build>/pictures/BodySketches/ for
// review; the call logs are golden files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Golden.h"
#include "PictureFolder.h"
#include "RollerProfiles.h"
#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "sketch/CDrawStyle.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "sketch/Primitives.h"
#include "sketch/bodies/CPolyField.h"
#include "helpers/XYGeometry.h"
#include "win/Screen.h"

namespace {

class CHost : public CWnd {};

std::string Joined(const std::vector<std::string>& calls) {
    std::string s;
    for (const std::string& c : calls) s += c + "\n";
    return s;
}

// A 3D control in its window, cleared, with the world's axes, a white
// background and grey edges, as the 3D sketches start.
struct Scene3D {
    Scene3D() {
        host.CreateWnd(nullptr, 0, CRect(0, 0, 700, 520), "", WS_VISIBLE);
        view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 480), &host, 2);
        view.GetControl()->ClearCalls();
        view.Clear(0, 1, 1);
        const float o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
        view.SetCoordinateSystem(o, x, y, z, 1);
        SetGraph3DBackground(&view, -1);
        view.SetEdgeStyle(0x404040, 1, 1, 1.0f);
    }
    // Refreshes, compares the call log with the golden file and keeps the pictures.
    void Keep(const std::string& name) {
        RefreshGraph3D(&view);
        EXPECT_TRUE(kostra::testing::MatchesGolden(Joined(view.GetControl()->Calls()),
                                                   KOSTRA_TEST_DATA "/" + name + "_calls.txt"));
        win::PumpMessages();
        EXPECT_TRUE(win::WriteWindowPng(view.m_hWnd, kostra::testing::PicturePath(name + ".png")));
        EXPECT_TRUE(win::WriteWindowSvg(view.m_hWnd, kostra::testing::PicturePath(name + ".svg")));
    }
    CHost host;
    CQuorvis3D view;
};

}  // namespace

// M12 of set 0 and set 1 through the same clamped length, and an M20 upright.
TEST(BodySketches, BoltSetsInTheSideView) {
    CHost host;
    host.CreateWnd(nullptr, 0, CRect(0, 0, 700, 520), "", WS_VISIBLE);
    CQuorvis2D view;
    ASSERT_TRUE(view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 480), &host, 1));
    view.GetControl()->ClearCalls();
    CDrawStyle style;
    view.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    view.Clear();
    style.SetPenAndFill(&view, 0, 0, 0xD4D4D4, 0);
    style.DrawRectangle(&view, XY{0, -20}, XY{30, 20});  // the clamped plates, 30 + 30 mm
    style.DrawRectangle(&view, XY{30, -20}, XY{60, 20});
    style.DrawRectangle(&view, XY{0, 40}, XY{30, 80});
    style.DrawRectangle(&view, XY{30, 40}, XY{60, 80});
    style.SetPenAndFill(&view, 0, 0, 0, 3);
    style.DrawBolt2D(&view, 12, 0, XY{0, 0}, XY{60, 0}, 0);
    style.DrawBolt2D(&view, 12, 1, XY{0, 60}, XY{60, 60}, 0);
    style.DrawBolt2D(&view, 20, 0, XY{130, -10}, XY{130, 60}, 0);
    style.SetTextSize(&view, 5.0f, 16);
    style.DrawText(&view, XY{-10, -35}, "M12, Satz 0", 0);
    style.DrawText(&view, XY{-10, 25}, "M12, Satz 1", 0);
    style.DrawText(&view, XY{105, -35}, "M20, Satz 0", 0);
    view.FitView();
    view.Refresh();
    EXPECT_TRUE(
        kostra::testing::MatchesGolden(Joined(view.GetControl()->Calls()), KOSTRA_TEST_DATA "/bolts_2d_calls.txt"));
    win::PumpMessages();
    EXPECT_TRUE(win::WriteWindowPng(view.m_hWnd, kostra::testing::PicturePath("bolts_2d.png")));
    EXPECT_TRUE(win::WriteWindowSvg(view.m_hWnd, kostra::testing::PicturePath("bolts_2d.svg")));
}

// M20 of set A (left) and set B (right), 60 mm clamped, drawn in metres.
TEST(BodySketches, BoltSetsAsBodies) {
    Scene3D s;
    CDrawStyle style;
    style.SetColour3D(&s.view, 0x808080, false);
    style.DrawBolt3D(&s.view, 20, 0, MakeXYZ(0, 0, 0), MakeXYZ(0, 0, 0.06), 0.02);
    style.DrawBolt3D(&s.view, 20, 1, MakeXYZ(0.08, 0, 0), MakeXYZ(0.08, 0, 0.06), 0.02);
    CPolyField plate(&s.view, 0xD4D4D4, true);  // a plate of the clamped thickness behind the bolts
    plate.BuildBox(MakeXYZ(0.04, 0.05, 0), MakeXYZ(0.04, 0.05, 0.06), 0.16, 0.04);
    plate.Draw(nullptr, false, false);
    s.Keep("bolts_3d");
}

// A bar 1.0 long of 0.4 x 0.2 cut in the middle: the kept half with its cap
// (drawn in red), the dropped half as edges only.
TEST(BodySketches, CutBoxWithItsCap) {
    Scene3D s;
    const CGVEbene plane = EbeneFromXYZ(MakeXYZ(0.5, 0, 0), MakeXYZ(0.5, 1, 0), MakeXYZ(0.5, 0, 1));
    CPolyField kept(&s.view, 0xC0C0C0, true);
    kept.BuildBox(MakeXYZ(0, 0, 0), MakeXYZ(1, 0, 0), 0.4, 0.2);
    CPolyField dropped(kept);
    kept.CutByPlane(plane, CutSide{0, 0, 0, true}, true);
    dropped.CutByPlane(plane, CutSide{0, 0, 0, false}, false);
    CPolyField cap(&s.view, 0x4040C0, true);
    cap.AddPolygon(kept.GetPolygons().back());
    kept.RemovePolygon(kept.GetPolygonCount() - 1);
    ASSERT_EQ(cap.GetPolygons()[0].size(), 4u);
    kept.Draw(nullptr, false, false);
    cap.Draw(nullptr, false, false);
    dropped.SetColor(0x808080);
    dropped.Draw(nullptr, true, false);
    s.Keep("cut_box");
}

// The roller "LR 200" and the wheel "SK 400" of the test profiles, in metres.
TEST(BodySketches, RollerAndWheel) {
    RollerProfiles profiles;
    Scene3D s;
    CPolyField roller(&s.view, 0xC04040, true);
    ASSERT_GT(roller.BuildRoller(MakeXYZ(0, 0, 0), "LR 200", 24, 1000), 0);
    roller.Draw(nullptr, false, false);
    CPolyField wheel(&s.view, 0x40C040, true);
    ASSERT_GT(wheel.BuildFlangedWheel(MakeXYZ(0, 0.5, 0), "SK 400", 24, 1000), 0);
    wheel.Draw(nullptr, false, false);
    s.Keep("roller_wheel");
}
