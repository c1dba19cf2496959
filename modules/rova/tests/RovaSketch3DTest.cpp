// The 3D sketches of the cross-section kinds: the extruded body, the plate
// element with its bar layers, the loads of the current collective, and the
// line clipping of the plate's bars. Each kind's calls are kept as a golden
// file and the sketch is written as PNG and SVG for review.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Golden.h"
#include "PictureFolder.h"
#include "RovaSketchFixture.h"
#include "rova/CRovaData.h"
#include "rovacalc/tests/RovaTestPositions.h"
#include "rova/RovaSectionOutline.h"
#include "win/Screen.h"

namespace {

using rova_test::Calls;
using rova_test::Named;
using rova_test::Numbers;
using rova_test::Texts;

class RovaSketch3D : public rova_test::SketchTest {};

// The plate's bar lines: from and to of each extrusion after the colour of
// the layers ("u" after 0x640000, "v" after 0x64).
struct Bars {
    std::vector<std::vector<double>> u, v;
};
Bars PlateBars(const Calls& calls) {
    Bars bars;
    std::vector<std::vector<double>>* layer = nullptr;
    for (const std::string& c : calls) {
        if (c.rfind("SetColor(0x640000", 0) == 0) layer = &bars.u;
        if (c.rfind("SetColor(0x000064", 0) == 0) layer = &bars.v;
        if (layer && c.rfind("ExtrudeProfile(", 0) == 0) layer->push_back(Numbers(c));
    }
    return bars;
}

}  // namespace

// A rectangle 20 wide and 40 high is extruded over half its width, to
// x = -10; designed as a plate, over its width, to x = -20, with the plate's
// caption.
TEST_F(RovaSketch3D, RectangleBodyLengthAndCaption) {
    struct Case {
        int flaebem;
        const char* extrusion;
        const char* caption;
    };
    const Case cases[] = {{0, "ExtrudeProfile([0 0 0], [-10 0 0], 1, 1, 0)", "SetCaption(2, \"Rechteckquerschnitt\")"},
                          {1, "ExtrudeProfile([0 0 0], [-20 0 0], 1, 1, 0)", "SetCaption(2, \"Plattenquerschnitt\")"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flaebem);
        rova_test::Rectangle(m_data, 20, 40);
        m_data.rec.ein.m_Flaebem = c.flaebem;
        m_data.rec.ein.m_Rand.clear();
        m_data.rec.view.m_nAktKollektiv = -1;
        const Calls calls = Draw3D();
        EXPECT_EQ(calls.front(), "Clear(1, 1, 1)");
        EXPECT_EQ(Named(calls, "DefineProfile").at(0), "DefineProfile(4, [20 40 20 0 0 0 0 40])");
        EXPECT_EQ(Named(calls, "ExtrudeProfile").at(0), c.extrusion);
        EXPECT_EQ(Named(calls, "SetCaption").at(0), c.caption);
        // The body's text height h / 10, the labels' b / 10.
        EXPECT_EQ(Named(calls, "SetColor").at(0), "SetColor(0x808080, 1, \"Arial\", 15, 4)");
        EXPECT_EQ(Named(calls, "SetColor").at(1), "SetColor(0x000000, 1, \"Arial\", 15, 2)");
        EXPECT_EQ(calls.back(), "Refresh()");
    }
}

// Plate loads stand at fixed places round the unit element whatever the
// section's size; beam loads scale with the outline's second edge c (the
// rectangle's width): N at (0.7 c, -xs, ys) with head 0.1 c and width 0.5 c.
TEST_F(RovaSketch3D, LoadsAtFixedPlacesOrScaledByTheSecondEdge) {
    for (double b : {60.0, 120.0}) {
        SCOPED_TRACE(b);
        m_data.Reset();
        rova_test::Plate(m_data);
        m_data.rec.ein.m_Liniendaten[1] = b;
        m_data.rec.ein.m_MassLiniendaten[1] = b;
        m_data.rec.view.m_nAktKollektiv = 0;
        Draw2D();  // the outline the loads are placed on
        const Calls calls = Draw3D();
        const Calls arrows = Named(calls, "DrawArrow");
        ASSERT_EQ(arrows.size(), 6u);
        EXPECT_EQ(arrows[0], "DrawArrow([1.4 0.5 0], [1 0 0], 0.03, 0.3, \"\")");
        EXPECT_EQ(Named(calls, "DrawText").at(0), "DrawText([1.4 0.5 0], \"nxx=0.00 kN/m\")");
        EXPECT_EQ(Named(calls, "DrawText").at(2), "DrawText([1.1 0.5 0.3], \"vx=60.00 kN/m\")");
        const Calls moments = Named(calls, "DrawMomentArrow");
        ASSERT_EQ(moments.size(), 4u);
        EXPECT_EQ(moments[0], "DrawMomentArrow([1.1 0.9 0], [0 0.3 0], 0.03, \"\", \"mxx=45.00 kNm/m\", \"\")");
        EXPECT_EQ(moments[1], "DrawMomentArrow([1.5 0.5 0], [-0.3 0 0], 0.03, \"mxy=5.00 kNm/m\", \"\", \"\")");
    }
    for (double b : {30.0, 60.0}) {
        SCOPED_TRACE(b);
        m_data.Reset();
        rova_test::Rectangle(m_data, b, 50);
        m_data.rec.view.m_nAktKollektiv = 0;
        Draw2D();
        const Calls calls = Draw3D();
        // xs = b / 2, ys = 25; the collective: Vz 120, T 5, My 180.
        const std::vector<double> n = Numbers(Named(calls, "DrawArrow").at(0));
        const std::vector<double> expected = {0.7 * b, -b / 2, 25, 1, 0, 0, 0.1 * b, 0.5 * b};
        ASSERT_EQ(n.size(), expected.size());
        for (std::size_t i = 0; i < n.size(); ++i) EXPECT_NEAR(n[i], expected[i], 1e-4) << i;
        EXPECT_EQ(Texts(Named(calls, "DrawText").at(2)).at(0), "Vz=120.00 kN");
        EXPECT_EQ(Texts(Named(calls, "DrawMomentArrow").at(0)),
                  (std::vector<std::string>{"T=5.00 kNm", "My=180.00 kNm", "Mz=0.00 kNm"}));
    }
    // No current collective, or one beyond the records: no loads.
    m_data.rec.view.m_nAktKollektiv = -1;
    EXPECT_TRUE(Named(Draw3D(), "DrawArrow").empty());
    m_data.rec.view.m_nAktKollektiv = 5;
    const Calls beyond = Draw3D();
    EXPECT_TRUE(Named(beyond, "DrawArrow").empty());
    EXPECT_NE(beyond.back(), "Refresh()");  // the sketch stopped
}

// With alfa_u = 0 and alfa_v = 90 the u bars run along x (constant y) and
// the v bars along y (constant x). A spacing of 20 cm gives the lines
// l x 0.2 for l = 0 .. 2 x 5 (bottom u to 9); those beyond the element and
// its margin (y > 1.09) miss it, so each layer has six bars at 0 ... 1.0.
TEST_F(RovaSketch3D, PlateLayersRunAlongTheirDirections) {
    rova_test::Plate(m_data);
    m_data.rec.ein.m_Rand.clear();
    m_data.rec.view.m_nAktKollektiv = -1;
    for (CDouble* s : {&m_data.rec.ein.m_abst_oben_u, &m_data.rec.ein.m_abst_unten_u, &m_data.rec.ein.m_abst_oben_v,
                       &m_data.rec.ein.m_abst_unten_v})
        *s = 20.0;
    m_data.rec.ein.m_alfa_u = 0.0;
    m_data.rec.ein.m_alfa_v = 90.0;
    const Calls calls = Draw3D();
    EXPECT_EQ(Named(calls, "SetBackground").back(), "SetBackground(0xF5F5F5)");
    EXPECT_EQ(Named(calls, "DrawPolygon").size(), 6u);
    const Bars bars = PlateBars(calls);
    ASSERT_EQ(bars.u.size(), 12u);
    ASSERT_EQ(bars.v.size(), 12u);
    for (const auto& b : bars.u) {
        EXPECT_EQ(b.at(1), b.at(4));  // y constant
        EXPECT_NE(b.at(0), b.at(3));
    }
    for (const auto& b : bars.v) {
        EXPECT_EQ(b.at(0), b.at(3));  // x constant
        EXPECT_NE(b.at(1), b.at(4));
    }
    // The first top u bar: y = 0, from the margin -0.1 to the last step 1.09,
    // at cover - t/2 = 0.03 - 0.1 (plate 20 cm thick, covers 3 cm).
    m_data.rec.ein.m_deck_oben_u = 3.0;
    const Bars again = PlateBars(Draw3D());
    const std::vector<double> expected = {-0.1, 0, -0.07, 1.09, 0, -0.07};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(again.u.at(0).at(i), expected[i], 1e-6) << i;

    // A layer whose spacing is 0 is left out.
    m_data.rec.ein.m_abst_oben_v = 0.0;
    EXPECT_EQ(PlateBars(Draw3D()).v.size(), 6u);
}

// Edge bars a plate's record holds (from a section it was, in centimetres
// round the section's edges) are not the plate's: its 3D view is the unit
// element with its layers and loads, the same with or without them. (They
// stood as a rod seventy times the element's size beside it.)
TEST_F(RovaSketch3D, APlateDrawsNoEdgeBars) {
    rova_test::Plate(m_data);
    rova_test::PlaceEdgeBars(m_data);
    ASSERT_FALSE(m_data.rec.ein.m_Rand.empty());
    const Calls with = Draw3D();
    m_data.rec.ein.m_Rand.clear();
    EXPECT_EQ(with, Draw3D());
}

// A ring's body is one outline with a slit: 40 outer points, the first again,
// then 41 inner points from 2 pi back to 0, the last moved to y = 0.001.
TEST_F(RovaSketch3D, RingBodyHasASlit) {
    rova_test::Ring(m_data, 60, 40);
    m_data.rec.ein.m_Namen = {"", ""};
    m_data.rec.ein.m_Rand.clear();
    m_data.rec.view.m_nAktKollektiv = -1;
    const Calls calls = Draw3D();
    const std::vector<double> n = Numbers(Named(calls, "DefineProfile").at(0));
    ASSERT_EQ(n.size(), 1 + 2 * 82u);
    EXPECT_EQ(n[0], 82);
    const auto point = [&n](int i) { return std::make_pair(n[1 + 2 * i], n[2 + 2 * i]); };
    EXPECT_NEAR(point(0).first, 0, 1e-5);
    EXPECT_NEAR(point(0).second, 30, 1e-5);
    EXPECT_NEAR(point(10).first, 30, 1e-4);  // a quarter round: (R, 0)
    EXPECT_EQ(point(40), point(0));
    EXPECT_NEAR(point(41).second, 20, 1e-4);  // the inner circle at the top
    EXPECT_NEAR(point(51).first, -20, 1e-4);  // running back: (-r, 0) after a quarter
    EXPECT_EQ(point(81).first, 0.001);
    EXPECT_NEAR(point(81).second, 20, 1e-4);
    EXPECT_EQ(Named(calls, "ExtrudeProfile").at(0), "ExtrudeProfile([0 0 0], [-30 0 0], 1, 1, 0)");
    EXPECT_EQ(Named(calls, "SetCaption").at(0), "SetCaption(2, \"Kreisringquerschnitt\")");
}

// The sketch of each kind: its calls as a golden file, and its picture.
TEST_F(RovaSketch3D, EachKindAsGoldenCallsAndPicture) {
    struct Kind {
        const char* name;
        void (*fill)(CRovaData&);
    };
    // The plate first: it sets no caption of its own. Its picture leaves out
    // the edge bars, which are drawn in cm beside the element in m.
    const Kind kinds[] = {
        {"platte",
         [](CRovaData& d) {
             rova_test::Plate(d);
             d.rec.ein.m_Rand.clear();
         }},
        {"rechteck", [](CRovaData& d) { rova_test::Rectangle(d, 30, 50); }},
        {"plattenbalken", [](CRovaData& d) { rova_test::TBeam(d); }},
        {"kreis",
         [](CRovaData& d) {
             rova_test::Circle(d, 40);
             d.rec.ein.m_Namen = {""};
         }},
        {"kreisring",
         [](CRovaData& d) {
             rova_test::Ring(d, 60, 40);
             d.rec.ein.m_Namen = {"", ""};
         }},
    };
    m_view3D.ShowWindow(SW_SHOW);
    m_view2D.ShowWindow(SW_HIDE);
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        m_data.Reset();
        k.fill(m_data);
        Draw2D();
        rova_test::PlaceEdgeBars(m_data);
        m_data.rec.view.m_nAktKollektiv = 0;
        Draw2D();
        const Calls calls = Draw3D();
        EXPECT_TRUE(kostra::testing::MatchesGolden(rova_test::Joined(calls),
                                                   std::string(KOSTRA_TEST_DATA) + "/sketch3d_" + k.name + ".txt"));
        win::PumpMessages();
        const std::string base = std::string("sketch3d_") + k.name;
        EXPECT_TRUE(win::WriteWindowPng(m_view3D.m_hWnd, kostra::testing::PicturePath(base + ".png")));
        EXPECT_TRUE(win::WriteWindowSvg(m_view3D.m_hWnd, kostra::testing::PicturePath(base + ".svg")));
    }
}

// Clipping a line to the unit square with a margin of 0.1 in hundredths: the
// region holds x and y from -10 to 109 hundredths. Entry is the first point
// inside, exit the first point outside after it, or the last point tested
// when the steps end inside; a line beside the square gives FALSE.
TEST(RovaClipLine, EntryAndExitInHundredths) {
    struct Case {
        const char* what;
        bool alongX;
        float xa, ya, xb, yb;
        BOOL meets;
        float x0, y0, x1, y1;
    };
    const Case cases[] = {
        {"through, level", true, -0.1f, 0.5f, 1.1f, 0.5f, TRUE, -0.10f, 0.50f, 1.09f, 0.50f},
        {"through, upright", false, 0.25f, -0.1f, 0.25f, 1.1f, TRUE, 0.25f, -0.10f, 0.25f, 1.09f},
        {"beside", true, -0.1f, 2.0f, 1.1f, 2.0f, FALSE, 0, 0, 0, 0},
        // y = 0.5 + 1000 (x - 1.09) lies inside only at the last step x = 1.09.
        {"entering at the last step", true, 1.09f, 0.5f, 1.1f, 10.5f, TRUE, 1.09f, 0.50f, 1.09f, 0.50f},
        // y = 2x leaves above 1.09: at x = 0.55 it is 1.10, the first point outside.
        {"leaving before the end", true, 0.0f, 0.0f, 1.0f, 2.0f, TRUE, -0.05f, -0.10f, 0.55f, 1.10f},
        {"parallel to the steps", true, 0.3f, -0.1f, 0.3f, 1.1f, FALSE, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float x[2] = {-9, -9}, y[2] = {-9, -9};
        const BOOL meets = c.alongX ? ClipLineToRectX(c.xa, c.ya, c.xb, c.yb, 1.0f, 1.0f, 0.1f, x, y)
                                    : ClipLineToRectY(c.xa, c.ya, c.xb, c.yb, 1.0f, 1.0f, 0.1f, x, y);
        EXPECT_EQ(meets, c.meets);
        if (!c.meets) continue;
        EXPECT_NEAR(x[0], c.x0, 1e-6);
        EXPECT_NEAR(y[0], c.y0, 1e-6);
        EXPECT_NEAR(x[1], c.x1, 1e-6);
        EXPECT_NEAR(y[1], c.y1, 1e-6);
    }
}
