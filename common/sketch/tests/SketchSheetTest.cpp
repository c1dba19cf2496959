// A 2D result sheet and a 3D scene drawn with the sketch routines as the
// stairs and corbel sketches draw them, shown in their windows and written as
// PNG and SVG under <build>/pictures/SketchSheet/ for review; their call logs
// are kept as golden files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Golden.h"
#include "PictureFolder.h"
#include "geometry/CGVEbene.h"
#include "geometry/CGVGerade.h"
#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "sketch/CDrawStyle.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "sketch/Primitives.h"
#include "sketch/drawing/Patterns.h"
#include "sketch/sketches/Annotations.h"
#include "sketch/sketches/LoadSymbols.h"
#include "sketch/sketches/Sketch3D.h"
#include "win/Screen.h"

namespace {

class CHost : public CWnd {};

// Puts each logged call on a line of its own, including a newline after the last one, so a golden
// file differs by whole lines when a call is added, dropped or moved. An empty log gives an empty
// string.
std::string Joined(const std::vector<std::string>& calls) {
    std::string s;
    for (const std::string& c : calls) s += c + "\n";
    return s;
}

// Colours are laid out as 0xBBGGRR like a Windows COLORREF: 0x4040C0 has its red part, 0xC0, in
// the lowest byte.
constexpr int kRed = 0x4040C0;
constexpr int kGreen = 0x40C040;
constexpr int kBlue = 0xC04040;
// Turns degrees into radians for the angle mark, where 30 degrees become about 0.5236. The moment
// arc (270) and the arrow head (-90) below are given plain degrees, so the factor must not be
// applied to them.
constexpr double kDegree = 3.14159265358979323846 / 180;

// Three rows: the reinforcement scale of a member and the bar chart of a
// corbel's strut; the member strip of the shear check and two sections; loads,
// an angle mark, a moment arc and the small symbols. The axis symbol last.
void DrawSheet(CQuorvis2D* view) {
    CDrawStyle style;
    // The second axis (0, -1) turns y downwards: the row at y = 250 stands below the one at y = 0,
    // and the lower edge of a rectangle is the one with the larger y.
    view->SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    style.ClearAndFit(view, XY{-70, -40}, XY{450, 330}, 0xFFFFFF);
    style.SetTextSize(view, 5.0f, 16);

    // ClearAndFit leaves its background colour, white here, and line style 3 in the style record,
    // so the pen has to be set again before the first shape.
    style.SetPenAndFill(view, 0, 0, 0xEEEEEE, 0);
    style.DrawRectangle(view, XY{0, 0}, XY{150, 60});
    // This call and the value bars below leave font size 16 and a text height of their own in the
    // record, so moving either of them changes the size of the labels drawn later.
    style.DrawValueLabels(view, XY{0, 0}, XY{150, 60}, 4, 6.0, 12.0,
                          {SketchValueItem(kRed, "as = 3.00 cm²", 3.0), SketchValueItem(kGreen, "asv = 9.50 cm²", 9.5)},
                          "cm²", "Bewehrung");
    style.DrawDimension(view, 0, 60, 150, 60, 0, 12, "1.50 m", 0, 0, 0);
    // The first two bars bring their own value texts. The third passes an empty one, so its entry
    // shows the value 1.5 as "1.50".
    style.DrawValueBars(view, XY{250, 0}, XY{400, 50}, 3.5, 1.5,
                        {SketchBarItem(kRed, kRed, "aufzunehmen", 0.8, "160.00 kN", ""),
                         SketchBarItem(kRed, kRed, "aufnehmbar", 1.0, "200.00 kN", ""),
                         SketchBarItem(kGreen, kRed, "Ausnutzungsgrad", 1.5, "", "Strebe")},
                        "Druckstrebe", "Verhältnis", 20, 10, true, true);

    style.DrawHatchedShape(view, XY{0, 105}, XY{150, 145}, -1, 15, 4);
    style.SetColour(view, 0, false);
    style.DrawText(view, XY{0, 150}, " - Schub am Auflager", 0);
    style.DrawDimensionOnLine(view, 0, 105, 150, 105, "1.50", 0, 0, 0);
    style.DrawRoundSection(view, XY{190, 95}, XY{270, 165}, 1, 0x30, 7);
    style.DrawRectSection(view, 290, 95, 390, 165, 30, 50, 0x30, 3);
    style.DrawAngleMark(view, 340, 180, 400, 180, 30 * kDegree, "", 0);

    // The line below goes straight to the control and takes no style, so the pen must be set in
    // the control first. It is the base on which the line load from (0, 200) to (150, 200) stands.
    style.SetColourAndLineStyle(view, 0, 1);
    view->DrawLine(0, 200, 150, 200);
    style.DrawLineLoad(view, XY{0, 200}, XY{150, 200}, 10, 25, 10, 6, 0, 0, "q1 = 10.00 kN/m", "q2 = 6.00 kN/m", -1);
    style.DrawPointLoad(view, XY{190, 200}, 10, 25, 20, 0, 0, "F = 20.00 kN", -1, FALSE, 0x20);
    style.DrawScaledLoadArrow(view, XY{225, 200}, 10, 25, -10, 0, 0, "H", -1);
    style.DrawLineLoadSymbol(view, XY{250, 200}, XY{320, 200}, 10, 20, 10, 5, -1, 0, "g = 10.00", "p = 5.00", -1);
    style.DrawMomentArc(view, XY{390, 230}, XY{405, 230}, 270, 25, -1);

    style.DrawMasonry(view, XY{0, 250}, XY{150, 290}, 0x3050B0, 0xC0C0C0, 0, 8, 20);
    style.MarkPoint(view, XY{185, 270}, 6, true, kRed, "A");
    // The symbol size is a field of the record and not an argument, so it has to be set before the
    // load arrow and stays at 12 for the calls that follow.
    style.current.symbolSize = 12;
    style.DrawLoadArrow(view, XY{230, 250}, 2, 90, "P");
    XYVector spring;
    // Only fills the vector with the points of the zigzag; the polyline call below draws them with
    // whatever pen the control holds, hence the colour and line style set in between.
    MakeZigzagLine(spring, XY{260, 250}, XY{260, 290}, 6, 0);
    style.SetColourAndLineStyle(view, 0, 0);
    DrawPolyline2D(view, spring);
    style.SetFill(view, 0, 0);
    style.DrawArrowHead(view, XY{260, 250}, -90, 6, 4);
    style.DrawBlockWithEdge(view, XY{240, 290}, XY{280, 298}, 8);
    // The arrow head leaves the control with an outline fill, so the fill is set again. The circle
    // comes after the spring and the arrow head because all three meet at (260, 250) and it has to
    // lie on top.
    style.SetFill(view, 0xFFFFFF, 0);
    style.DrawCircleAt(view, XY{260, 250}, 4);
    style.DrawArrow(view, XY{300, 290}, XY{340, 260}, 6, 0xFFFFFF);

    style.DrawAxisSymbol(view, 10, false, "X", false, "Z", 8);
    style.SetSketchTitle(view, "Ergebnisblatt", 8, false, -1);
    view->Refresh();
}

// A masonry wall on supports with a beam on it, bars over the beam, bars, a tapered column, the
// beam's moment diagram and loads, marks, a labelled block, a panel and a plane.
void DrawScene(CQuorvis3D* view) {
    CDrawStyle style;
    ClearGraph3D(view, 0, 1, 1);
    const float o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    view->SetCoordinateSystem(o, x, y, z, 1);
    SetGraph3DBackground(view, -1);
    view->SetEdgeStyle(0x808080, 1, 2, 1.0f);
    style.SetTextSize3D(view, 0.25f, 12);

    style.DrawMasonryWall3D(view, XY{0, 0}, XY{6, 0.5}, 0, 3, 0x3050B0, 0xC0C0C0, 0.5, 0.01, 1, 0, 1, -1, -1, -1,
                            false);
    // The supports are given no size of their own and the record supplies it. They stand half a
    // unit in from the wall's ends, at x = 0.5 and 5.5, and at y = 0.25, the middle of its
    // thickness.
    style.current.symbolSize = 0.6;
    style.DrawSupport3D(view, 0.5, 0.25, 0, 1, 0, 0, 1);
    style.DrawSupport3D(view, 5.5, 0.25, 0, 2, 0, 0, 1);

    // A support leaves its shade colour in the control, so the beam would be drawn in that colour
    // without this call.
    style.SetColour3D(view, 0xD4D4D4, true);
    // The outline overhangs the 6 by 0.5 wall by 0.2 at each end and 0.05 at each side, and rises
    // from the wall's top at z = 3.0 to 3.4. The bars at z = 3.6 therefore lie clear above it.
    style.DrawExtrudedOutline3D(view, XYVector{{-0.2, -0.05}, {6.2, -0.05}, {6.2, 0.55}, {-0.2, 0.55}}, 3.0, 3.4);
    style.SetColour3D(view, 0x404040, true);
    style.DrawBar3D(view, MakeXYZ(-0.2, 0.05, 3.6), MakeXYZ(6.2, 0.05, 3.6), 0.06);
    style.DrawGerade3D(view, CGVGerade(CGVPunkt(-0.2, 0.45, 3.6), CGVPunkt(6.2, 0.45, 3.6)), 0.06);
    style.DrawGerade3D(view, CGVGerade(CGVPunkt(-0.2, 0.25, 3.6), CGVPunkt(6.2, 0.25, 3.6)), -1);
    style.SetColour3D(view, 0xB0B0B0, true);
    style.DrawTaperedBar3D(view, MakeXYZ(7.5, 0.25, 0), MakeXYZ(7.5, 0.25, 3.5), 0.6f, 0.4f, 24);
    style.SetColour3D(view, 0xA0A0A0, true);
    style.DrawSquareBar3D(view, 8.5, 0.5, 0, 3.5, 0.4, true);
    style.SetColour3D(view, 0x70A070, true);
    style.DrawLabelledPrism3D(view, MakeXYZ(9.5, 0, 1.5), MakeXYZ(9.5, 1.2, 1.5), 0.3, 0.8, 0.6, 0.3, 1, "0.80", 1,
                              "1.20", 1, "0.60");
    // The labelled prism leaves the highlight colour of its labels in the record, so the panel
    // needs its colour set anew.
    style.SetColour3D(view, 0, false);
    style.DrawHatchedPanel3D(view, MakeXYZ(-1.5, 0, 0), MakeXYZ(-0.5, 2, 0.5), 1, 6);
    style.SetColour3D(view, 0xE0C0A0, false);
    style.DrawPlane3D(view, CGVEbene(CGVPunkt(-1, -1, -0.7), CGVVektor(12, 0, 0), CGVVektor(0, 3, 0)), false, true);

    style.SetColour3D(view, kBlue, false);
    // The 3.0 passed after the points repeats their largest value, at x = 3, and the text "M =
    // 3.00 kNm" repeats it once more. Change all three together.
    style.DrawValueDiagram3D(view,
                             {MakeXYZValue(MakeXYZ(0, 0.25, 3.8), 0), MakeXYZValue(MakeXYZ(1.5, 0.25, 3.8), 2.2),
                              MakeXYZValue(MakeXYZ(3, 0.25, 3.8), 3.0), MakeXYZValue(MakeXYZ(4.5, 0.25, 3.8), 2.2),
                              MakeXYZValue(MakeXYZ(6, 0.25, 3.8), 0)},
                             3.0, 1.2, MakeXYZ(0, 0, 1), "M = 3.00 kNm", -1);
    // The two load functions below take no style object, so their colour has to be in the control
    // before they are called.
    style.SetColour3D(view, kRed, false);
    DrawLineLoad3D(view, MakeXYZ(0, 0.25, 5.2), MakeXYZ(6, 0.25, 5.2), 10, 1, 10, 6, MakeXYZ(0, 0, 1),
                   "q1 = 10.00 kN/m", "q2 = 6.00 kN/m", -1);
    DrawPointLoad3D(view, MakeXYZ(7.5, 0.25, 4.5), 10, 1, 20, MakeXYZ(0, 0, -1), "F = 20.00 kN", -1);

    style.MarkPoint3D(view, MakeXYZ(6, 0.5, 3), 0.4, true, true, kRed, "");
    style.MarkPunkt3D(view, CGVPunkt(0, 0, 0));
    style.MarkPoint3DDefault(view, MakeXYZ(7.5, 0.25, 0), "");
    DrawAxisCross3D(view, MakeXYZ(-2.5, -1, 0), MakeXYZ(1, 1, 1), true);
    style.DrawOrientedText3D(view, MakeXYZ(0, -0.3, 0), MakeXYZ(6, -0.3, 0), "Mauerwerk 6.00 m");
    view->SetCaption(2, "Szene");
    RefreshGraph3D(view);
}

}  // namespace

TEST(SketchSheet, ResultSheetIsDrawnShownAndKept) {
    CHost host;
    // The host is 40 units wider and higher than the view, which leaves the view room inside the
    // frame.
    host.CreateWnd(nullptr, 0, CRect(0, 0, 1000, 720), "", WS_VISIBLE);
    CQuorvis2D view;
    ASSERT_TRUE(view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 960, 680), &host, 1));
    // Drops the calls logged while the window was created, so that the golden file holds the
    // drawing calls alone.
    view.GetControl()->ClearCalls();
    DrawSheet(&view);
    EXPECT_TRUE(
        kostra::testing::MatchesGolden(Joined(view.GetControl()->Calls()), KOSTRA_TEST_DATA "/sketch_sheet_calls.txt"));
    // Lets the window handle its pending messages, painting among them, before its picture is
    // taken.
    win::PumpMessages();
    EXPECT_TRUE(win::WriteWindowPng(view.m_hWnd, kostra::testing::PicturePath("result_sheet.png")));
    EXPECT_TRUE(win::WriteWindowSvg(view.m_hWnd, kostra::testing::PicturePath("result_sheet.svg")));
    // Checks that nothing sticks out to the left or right of the 960 wide view; the vertical
    // extent is not tested.
    const draw::Box b = win::WindowPicture(view.m_hWnd).Bounds();
    EXPECT_GE(b.left, 0.0);
    EXPECT_LE(b.right, 960.0);
}

TEST(SketchSheet, SceneIsDrawnShownAndKept) {
    CHost host;
    host.CreateWnd(nullptr, 0, CRect(0, 0, 1000, 720), "", WS_VISIBLE);
    CQuorvis3D view;
    // Asserted rather than expected, because the next line already uses the control that this call
    // creates.
    ASSERT_TRUE(view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 960, 680), &host, 2));
    view.GetControl()->ClearCalls();
    DrawScene(&view);
    EXPECT_TRUE(
        kostra::testing::MatchesGolden(Joined(view.GetControl()->Calls()), KOSTRA_TEST_DATA "/sketch_scene_calls.txt"));
    win::PumpMessages();
    EXPECT_TRUE(win::WriteWindowPng(view.m_hWnd, kostra::testing::PicturePath("scene.png")));
    EXPECT_TRUE(win::WriteWindowSvg(view.m_hWnd, kostra::testing::PicturePath("scene.svg")));
}
