// Every chart, detail and body sketch drawn in the controls' windows and
// written as PNG and SVG under <build>/pictures/SketchGallery/ for review:
// the details built downwards in the callers' axes (y down), those built
// upwards (supports, panels, face, the inclined scheme) in the control's own
// axes (y up), the inclined scheme in 3D and a scene of the 3D bodies. Their
// call logs are kept as golden files.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "Golden.h"
#include "PictureFolder.h"
#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "sketch/CDrawStyle.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "sketch/Primitives.h"
#include "sketch/sketches/Annotations.h"
#include "sketch/sketches/FaceSymbol.h"
#include "sketch/sketches/InclinedScheme.h"
#include "sketch/sketches/MomentCurve.h"
#include "sketch/sketches/SteppedBodies.h"
#include "helpers/DrawColours.h"
#include "win/Screen.h"

namespace {

class CHost : public CWnd {};

std::string Joined(const std::vector<std::string>& calls) {
    std::string s;
    for (const std::string& c : calls) s += c + "\n";
    return s;
}

constexpr double kDegree = std::numbers::pi / 180;
constexpr int kBandFill = 0xFFDAB5;

// The details built downwards, in the callers' axes (y down), four rows of
// three: the charts and the beam section; the bolt, the turned rectangle and
// the tapered section; the bearing detail and the moment curve; the
// utilisation bars and the trapezoid.
void DrawDetailSheet(CQuorvis2D* view) {
    CDrawStyle style;
    view->SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    style.ClearAndFit(view, XY{-40, -30}, XY{660, 640}, 0xFFFFFF);
    style.SetTextSize(view, 8.0f, 16);

    style.DrawProfileChart(
        view, XY{0, 0}, XY{180, 110},
        {ChartEntry(0, "z", {0, 1, 2, 3, 4}, 1), ChartEntry(1, "Feld 1", {0, 2, 3, 3.5, 4}, 1),
         ChartEntry(1, "Stütze", {-1, 0, 1.5, 2.5, 3}, 1), ChartEntry(1, "Feld 2", {0, 1, 2, 2, 2}, 0.8)},
        4, 2, 0, 0, XY{}, 8);
    std::vector<DiagramPoint> envelope;
    for (int i = 0; i <= 10; ++i) {
        const float x = static_cast<float>(i);
        envelope.push_back(DiagramPoint{x, 8 * x * (10 - x) / 25, -4 + 0.16f * (x - 5) * (x - 5)});
    }
    style.DrawEnvelopeDiagram(view, XY{220, 0}, XY{400, 110}, 0, envelope, 0, kBandFill);
    style.DrawBeamSection(view, XY{440, 0}, XY{620, 60}, 60, 20, 30, 50, 3, 2, 1, 8, 1.6, 2);

    style.SetPenAndFill(view, 0, 0, BoltColour(), 0);
    style.DrawBoltSide(view, XY{140, 190}, XY{20, 250}, 8, 12);
    style.SetPenAndFill(view, 0, 0, 0xD4D4D4, 0);
    style.DrawRotatedRectangle(view, XY{310, 215}, 20 * kDegree, 80, 40, true, 8, "0.80 m", 0xFFFFFF, "0.40 m",
                               0xFFFFFF, "20.00 °", 0xFFFFFF);
    style.DrawTaperedSection(view, XY{440, 190}, XY{620, 270}, 2, 3, 4, 5, "b = 2.00", "t = 3.00", 8);

    style.DrawBearingDetail(view, 0, 0xD4D4D4, XY{30, 350}, 50, 150, 12, 10, 6,
                            XYVector{{-8, 0}, {8, 0}, {8, -30}, {-8, -30}});
    DrawMomentCurve(view, XY{260, 340}, XY{600, 420}, 6, 2.5, 45.3, TRUE, kBandFill, "A", "B", 8, TRUE);

    style.SetTextSize(view, 8.0f, 16);
    style.DrawUtilisationBars(view, XY{40, 500}, XY{300, 600}, -1, 0.8, 1.0,
                              {SketchValueTextItem(0x40C040, 0x00C0FF, 0x4040C0, "Biegung", 0.45, "45 %"),
                               SketchValueTextItem(0x40C040, 0x00C0FF, 0x4040C0, "Querkraft", 0.92, "92 %"),
                               SketchValueTextItem(0x40C040, 0x00C0FF, 0x4040C0, "Riss", 1.12, "112 %")},
                              "", "", -1, 0);
    style.DrawEdgeValueTrapezoid(view, XY{380, 510}, XY{620, 600}, 0.18, 0.35, 1, 3, 8);

    style.SetSketchTitle(view, "Detailskizzen", 8, false, -1);
    view->Refresh();
}

// The figures built upwards, in the control's own axes (y up): the pinned
// support and the reaction arrows, the bar row under its plate, two pairs of
// hooked panels and the face.
void DrawUpwardSheet(CQuorvis2D* view) {
    CDrawStyle style;
    style.ClearAndFit(view, XY{-40, -20}, XY{660, 420}, 0xFFFFFF);
    style.SetTextSize(view, 8.0f, 16);

    style.DrawPinnedSupport(view, XY{40, 320}, 40);
    style.DrawReactionArrows(view, XY{170, 320}, 50, -1, 14, TRUE, TRUE, TRUE, TRUE, TRUE, FALSE, FALSE);
    style.DrawBarRowDetail(view, 0, 0xD4D4D4, XY{300, 300}, {25, 30, 30, 30, 30}, 40, 10, 8, 10, 15);
    DrawFaceSymbol2D(view, 560, 330, 120, false, false);

    style.DrawHookedPanelPair(view, 0, 0, 260, 220, 2, 4, 7, 6, 1, 2, 10, 6, TRUE, TRUE);
    style.DrawHookedPanelPairInset(view, 340, 0, 600, 220, 2, 4, 7, 6, 1, 2, 10, 6, TRUE, TRUE, 8);

    style.SetSketchTitle(view, "Auflager, Stabreihe, Hakenplatten", 8, false, -1);
    view->Refresh();
}

// A scene of the 3D bodies: supports under a bar, the stepped rod and bar,
// the two grids and the face.
void DrawBodyScene(CQuorvis3D* view) {
    CDrawStyle style;
    ClearGraph3D(view, 0, 1, 1);
    const float o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    view->SetCoordinateSystem(o, x, y, z, 1);
    SetGraph3DBackground(view, -1);
    view->SetEdgeStyle(0x808080, 1, 2, 1.0f);
    style.SetTextSize3D(view, 0.25f, 12);

    style.DrawLineSupport3D(view, XY{0, 1}, 0, 6, 1);
    style.SetColour3D(view, 0x4040C0, false);
    style.DrawSupportPyramid3D(view, MakeXYZ(3, 1, 8), 1.5);

    style.SetColour3D(view, 0xB0B0B0, false);
    style.DrawSteppedRod3D(view, MakeXYZ(6, 0, 0), MakeXYZ(6, 0, 8), 0.6f, 1.2f, 24, 6);
    style.SetColour3D(view, 0x70A070, false);
    style.DrawSteppedBar3D(view, MakeXYZ(8, 0, 0), MakeXYZ(8, 0, 8), 0.5f, 1.2f, 0.4f, 4);

    style.SetColour3D(view, 0x808080, false);
    DrawGridQuad3D(view, MakeXYZ(-2, -0.5, 0), MakeXYZ(10, -0.5, 0), MakeXYZ(10, -0.5, 9), MakeXYZ(-2, -0.5, 9), 6);
    DrawGridBox3D(view, MakeXYZ(11, -0.5, 0), MakeXYZ(3, 3, 3), 3);

    style.DrawFaceSymbol3D(view, MakeXYZ(12.5, 4, 6), 2.5, false, false);
    view->SetCaption(2, "Körper");
    RefreshGraph3D(view);
}

struct Window2D {
    CHost host;
    CQuorvis2D view;
    Window2D(int width, int height) {
        host.CreateWnd(nullptr, 0, CRect(0, 0, width + 40, height + 40), "", WS_VISIBLE);
        view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &host, 1);
        view.GetControl()->ClearCalls();
    }
};

struct Window3D {
    CHost host;
    CQuorvis3D view;
    Window3D(int width, int height) {
        host.CreateWnd(nullptr, 0, CRect(0, 0, width + 40, height + 40), "", WS_VISIBLE);
        view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &host, 2);
        view.GetControl()->ClearCalls();
    }
};

void Keep(HWND window, const std::string& name) {
    win::PumpMessages();
    EXPECT_TRUE(win::WriteWindowPng(window, kostra::testing::PicturePath(name + ".png")));
    EXPECT_TRUE(win::WriteWindowSvg(window, kostra::testing::PicturePath(name + ".svg")));
}

}  // namespace

TEST(SketchGallery, DetailSheetIsDrawnShownAndKept) {
    Window2D w(860, 820);
    DrawDetailSheet(&w.view);
    EXPECT_TRUE(kostra::testing::MatchesGolden(Joined(w.view.GetControl()->Calls()),
                                               KOSTRA_TEST_DATA "/gallery_details_calls.txt"));
    Keep(w.view.m_hWnd, "details");
    const draw::Box b = win::WindowPicture(w.view.m_hWnd).Bounds();
    EXPECT_GE(b.left, 0.0);
    EXPECT_LE(b.right, 860.0);
}

TEST(SketchGallery, UpwardSheetIsDrawnShownAndKept) {
    Window2D w(960, 620);
    DrawUpwardSheet(&w.view);
    EXPECT_TRUE(kostra::testing::MatchesGolden(Joined(w.view.GetControl()->Calls()),
                                               KOSTRA_TEST_DATA "/gallery_upward_calls.txt"));
    Keep(w.view.m_hWnd, "upward");
}

// The scheme has no caller that turns its axes: it is shown in the control's
// own axes (y up), in which its loads stand above its bodies.
TEST(SketchGallery, InclinedSchemeIsDrawnShownAndKept) {
    Window2D w(960, 680);
    CDrawStyle style;
    const XYPair extent =
        style.DrawInclinedScheme(&w.view, 40, 200, 120, 10 * kDegree, 10 * kDegree, 5, 7, 60, 0xFFFFFF, 0xFFFFFF, 0,
                                 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, true, true, 0.4);
    w.view.Refresh();
    EXPECT_NEAR(extent.p1.x, -40, 1e-5);  // 0.8 a + 0.2 a left of the origin
    EXPECT_TRUE(kostra::testing::MatchesGolden(Joined(w.view.GetControl()->Calls()),
                                               KOSTRA_TEST_DATA "/gallery_scheme_calls.txt"));
    Keep(w.view.m_hWnd, "inclined_scheme");
}

TEST(SketchGallery, InclinedScheme3DIsDrawnShownAndKept) {
    Window3D w(960, 680);
    Window2D measure(960, 680);
    DrawInclinedScheme3D(&w.view, &measure.view, 40, 200, 120, 10 * kDegree, 10 * kDegree, 5, 7, 60, true, true, 0.3);
    RefreshGraph3D(&w.view);
    EXPECT_TRUE(kostra::testing::MatchesGolden(Joined(w.view.GetControl()->Calls()),
                                               KOSTRA_TEST_DATA "/gallery_scheme_3d_calls.txt"));
    Keep(w.view.m_hWnd, "inclined_scheme_3d");
}

TEST(SketchGallery, BodySceneIsDrawnShownAndKept) {
    Window3D w(960, 680);
    DrawBodyScene(&w.view);
    EXPECT_TRUE(kostra::testing::MatchesGolden(Joined(w.view.GetControl()->Calls()),
                                               KOSTRA_TEST_DATA "/gallery_bodies_calls.txt"));
    Keep(w.view.m_hWnd, "bodies");
}
