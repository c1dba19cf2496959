// The punching-shear sketch as a whole: its scale and extents from dm, every
// column case with and without head in plan and 3D, the base slab as the
// mirror of the floor slab in 3D, what the device context receives, the
// design-code marks (DIN 1045 circle, SIA 262 area and opposite rays), the
// shadow of openings, the partial sketch, the defaults of a fresh position
// that stay out of the record, controls destroyed with the preview, the same
// drawing on windowless scene canvases, and four scenes kept as golden call
// logs and as pictures for review.
#include "pexacalc/PexaSketch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Golden.h"
#include "PexaSketchSupport.h"
#include "TempDir.h"
#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "kernel/KernelSketch.h"
#include "pexa/CPexaData.h"
#include "pexacalc/PexaReport.h"
#include "pexacalc/PexaFields.h"
#include "qvdom/qvdom.h"

using kostra::testing::MatchesGolden;
using pexa_sketch_test::Basis;
using pexa_sketch_test::Count;
using pexa_sketch_test::CountLines;
using pexa_sketch_test::Has;
using pexa_sketch_test::Kopf;
using pexa_sketch_test::Targets;

namespace {

int CountOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The numbers of the bracketed lists of a logged 3D call, in order.
std::vector<double> listNumbers(const std::string& call) {
    std::vector<double> v;
    for (std::size_t open = call.find('['); open != std::string::npos; open = call.find('[', open + 1)) {
        std::istringstream in(call.substr(open + 1, call.find(']', open) - open - 1));
        for (double x = 0.0; in >> x;) v.push_back(x);
    }
    return v;
}

struct Logs {
    std::string dc;
    std::vector<std::string> g2, g3;
};

// The record's input as the position stores it, as text.
std::string compact(PexaCalcRecord& r) {
    kostra::testing::TempDir dir;
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    PexaWriteSystem(QVDOM_GetRootElement(doc), r.ein);
    QVDOM_SaveDocAs(doc, dir.file("record.qvx"));
    QVDOM_CloseDoc(doc);
    return kostra::testing::ReadFileBytes(dir.file("record.qvx"));
}

Logs drawn(const PexaCalcRecord& r, Targets& t) {
    t.Clear();
    t.Draw(r);
    return Logs{t.DcLog(), t.Calls2D(), t.Calls3D()};
}

}  // namespace

// 12 dm shown over 230 units: 12 x 23 / 230 = 1.2 cm per unit; with a head
// 24 dm: 2.4 cm per unit and the slab disc of 10 instead of 5 slab
// thicknesses: R = 10 x 26 / 2.4 = 108.3 and 5 x 26 / 1.2 = 108.3 units.
TEST(PexaSketch, ScaleAndSlabDiscFollowDmAndTheHead) {
    struct Case {
        const char* name;
        bool kopf;
        float scale;
        const char* column;  // the column's rectangle (2D)
        const char* head;    // the head's rectangle, or ""
    };
    const Case cases[] = {
        // 48 x 36 cm: 20 and 15 units at 1.2; 10 and Round(7.5) = 8 units at 2.4.
        {"plain column", false, 1.2f, "DrawRectangle(105, 110, 145, 140)", ""},
        // Head half extents (12 + 24) / 2.4 = 15 and (24 + 18) / 2.4 = 17.5, rounded 18.
        {"column head", true, 2.4f, "DrawRectangle(115, 117, 135, 133)", "DrawRectangle(110, 107, 140, 143)"},
    };
    Targets t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PexaCalcRecord r;
        Basis(r);
        if (c.kopf) Kopf(r);
        t.Attach();
        const Logs l = drawn(r, t);
        EXPECT_FLOAT_EQ(DrawScale, c.scale);
        EXPECT_TRUE(Has(l.g2, "DrawArc(125, 125, 233, 125, 233, 125)"));  // slab disc, R = 108
        EXPECT_TRUE(Has(l.g2, c.column));
        if (*c.head) {
            EXPECT_TRUE(Has(l.g2, c.head));
        }
        EXPECT_EQ(Count(l.g2, "SetPen(0x6FFF6F, 0, 0, 0)"), c.kopf ? 1 : 0);  // light green head
        // The background fills the whole area, without an outline.
        EXPECT_EQ(l.g2[5], "SetPen(0xC0C0C0, 0, 0, 0)");
        EXPECT_EQ(l.g2[6], "DrawRectangle(0, 0, 250, 250)");
        EXPECT_NE(l.dc.find("ellipse pen=solid,1.00,#000000 brush=solid,#F4F4F4 [17.00,17.00,233.00,233.00]"),
                  std::string::npos)
            << l.dc.substr(0, 400);
    }
}

// Every number of a logged 2D call after its name, in order ("DrawPolygon(3,
// (1,2) ..." gives 3, 1, 2, ...).
std::vector<int> callNumbers(const std::string& call) {
    std::vector<int> v;
    std::string digits;
    for (char c : call.substr(call.find('(') + 1) + " ") {
        if (std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && digits.empty())) {
            digits += c;
        } else if (!digits.empty()) {
            if (digits != "-") v.push_back(std::stoi(digits));
            digits.clear();
        }
    }
    return v;
}

// Nothing of the slab is drawn past its edges. A base slab of 30 cm with
// 8 cm to its layers (dm 22): 264 cm over 230 units, 1.148 cm per unit, and
// a disc of 5 x 30 = 150 cm would be Round(130.7) = 131 units, beyond the 125
// from the centre to the edge: it ends at the edge. An outer perimeter 150 cm
// from the 48 x 36 column of the usual slab (dm 23) needs 48 + 2 x 150 = 348
// cm instead of 12 dm = 276: 1.513 cm per unit, its farthest point
// (24 + 150) / 1.513 = 115 units from the centre, inside the margin.
TEST(PexaSketch, DiscAndPerimetersStayOnTheSlab) {
    struct Case {
        const char* name;
        void (*setUp)(PexaCalcRecord&);
        float scale;
        int disc;  // units
        const char* picture;
    };
    const Case cases[] = {
        {"base slab with a large cover",
         [](PexaCalcRecord& r) {
             Basis(r, kFallRechteckInnen, kPexaEc2De);
             r.ein.Typ = 1, r.ein.Plattendicke = 30.0, r.ein.cx = 8.0, r.ein.cy = 8.0;
         },
         264.0f / 230.0f, 125, "bodenplatte_grosse_deckung"},
        {"outer perimeter far out",
         [](PexaCalcRecord& r) {
             Basis(r);
             r.erg.lReihe[kPexaReihen - 1] = 150.0;
         },
         348.0f / 230.0f, 86, "aeusserer_rundschnitt_weit"},  // 5 x 26 / 1.513 = 85.9
    };
    Targets t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PexaCalcRecord r;
        c.setUp(r);
        t.Attach();
        const Logs l = drawn(r, t);
        EXPECT_NEAR(DrawScale, c.scale, 1e-4);
        const std::string disc = "DrawArc(125, 125, " + std::to_string(125 + c.disc) + ", 125, " +
                                 std::to_string(125 + c.disc) + ", 125)";
        EXPECT_TRUE(Has(l.g2, disc)) << disc;
        for (const std::string& call : l.g2) {
            const bool polygon = call.rfind("DrawPolygon(", 0) == 0;
            if (!polygon && call.rfind("DrawLine(", 0) != 0 && call.rfind("DrawArc(", 0) != 0) continue;
            std::vector<int> v = callNumbers(call);
            if (polygon && !v.empty()) v.erase(v.begin());
            for (int n : v) EXPECT_TRUE(n >= 0 && n <= 250) << call.substr(0, 200);
        }
        // The disc of the 3D scene at the reinforcement level, likewise.
        for (const std::string& call : l.g3) {
            if (call.rfind("DrawPolygon", 0) != 0) continue;
            const std::vector<double> v = listNumbers(call);
            for (std::size_t i = 0; i + 1 < v.size(); i += 3) {
                EXPECT_LE(std::hypot(v[i] - 125.0, v[i + 1] - 125.0), 125.5) << call.substr(0, 200);
            }
        }
        t.KeepPictures(c.picture, 250);
    }
}

// The preview's controls are prepared as the sketch needs them, and every
// sketch ends with a refresh of each control.
TEST(PexaSketch, ControlsArePreparedAndRefreshed) {
    Targets t;
    PexaCalcRecord r;
    Basis(r);
    t.Attach();
    const Logs l = drawn(r, t);
    ASSERT_GE(l.g2.size(), 5u);
    EXPECT_EQ(l.g2[0], "Clear()");
    EXPECT_EQ(l.g2[1], "SetCaption(\" \", 9, 15)");
    EXPECT_EQ(l.g2[2], "SetCoordinateSystem(0, 0, 1, 0, 0, -1)");
    EXPECT_EQ(l.g2[3], "SetPickMode(0)");
    EXPECT_EQ(l.g2[4], "ShowAxes(1, 0, \"X\", 0, \"Y\")");
    EXPECT_EQ(l.g2.back(), "Refresh()");
    ASSERT_GE(l.g3.size(), 3u);
    EXPECT_EQ(l.g3[0], "Clear(1, 1, 1)");
    EXPECT_EQ(l.g3[1], "SetBackground(0xFFFFFF)");
    EXPECT_EQ(l.g3[2], "SetColor(0x7A7A7A, 0, \"Arial\", 15, 0)");
    EXPECT_EQ(l.g3.back(), "Refresh()");
    // Without a control only the device context is drawn.
    t.vorschau.pGraph2D = nullptr;
    t.vorschau.pGraph3D = nullptr;
    const Logs alone = drawn(r, t);
    EXPECT_TRUE(alone.g2.empty());
    EXPECT_TRUE(alone.g3.empty());
    EXPECT_EQ(alone.dc, l.dc);
}

// The sketch needs no window: on scene canvases it draws what the preview's
// controls receive, call for call, less the preview's pick mode.
TEST(PexaSketch, SceneCanvasesReceiveThePreviewsDrawing) {
    Targets t;
    PexaCalcRecord r;
    Basis(r);
    Kopf(r);
    r.ein.IbTyp = 3, r.erg.ls = 30.0, r.erg.lReihe[kPexaReihen - 1] = 60.0;
    r.ein.AnzAus = 1, r.ein.Typaus[0] = 0, r.ein.Baus[0] = 40.0, r.ein.Daus[0] = 25.0, r.ein.Xaus[0] = -80.0,
    r.ein.Yaus[0] = 20.0;
    t.Attach();
    const Logs preview = drawn(r, t);
    ASSERT_TRUE(Has(preview.g2, "SetPickMode(0)"));

    graph2d::SceneCanvas view2D(250, 250);
    graph3d::SceneCanvas view3D(250, 250);
    PexaSketchSurfaces on;
    on.view2D = &view2D;
    on.view3D = &view3D;
    DrawPunchingSketch(r.ein, r.erg, on, 0, 0, 250, 250, 10, kSketchWhole);
    std::vector<std::string> expected2D = preview.g2;
    expected2D.erase(std::find(expected2D.begin(), expected2D.end(), "SetPickMode(0)"));
    EXPECT_EQ(view2D.Calls(), expected2D);
    EXPECT_EQ(view3D.Calls(), preview.g3);
    EXPECT_GT(Count(view3D.Calls(), "ExtrudeProfile("), 0);  // the stud rails reached the 3D scene
    EXPECT_EQ(view2D.RefreshCount(), 1);
    EXPECT_EQ(view3D.RefreshCount(), 1);
}

// Every column case with and without head (and haunched head): the floor
// slab and the base slab give the same plan in the device context and the 2D
// control, and the same 3D scene: z is up on the screen, the slab lies
// between 0 and T and its column stands on it (a base slab's column stood
// upside down under the slab, where the soil is).
TEST(PexaSketch, BaseSlabCarriesItsColumnAndKeepsThePlan) {
    Targets t;
    for (int fall = 0; fall <= 8; ++fall) {
        for (int kopf = 0; kopf <= 2; ++kopf) {
            SCOPED_TRACE("Fall " + std::to_string(fall) + ", head " + std::to_string(kopf));
            PexaCalcRecord r;
            Basis(r, fall);
            r.ein.Lage = 1;
            if (kopf) Kopf(r, kopf == 2);
            r.ein.IbTyp = 3;
            r.erg.ls = 40.0;
            r.ein.AnzAus = 1, r.ein.Typaus[0] = 0, r.ein.Baus[0] = 20.0, r.ein.Daus[0] = 10.0, r.ein.Xaus[0] = -80.0,
            r.ein.Yaus[0] = 50.0;
            t.Attach();
            const Logs decke = drawn(r, t);
            r.ein.Typ = 1;
            const Logs boden = drawn(r, t);
            EXPECT_EQ(boden.dc, decke.dc);
            EXPECT_EQ(boden.g2, decke.g2);
            EXPECT_EQ(boden.g3, decke.g3);
            // The column's bodies start at the slab's upper face or above and run upward.
            for (const std::string& c : boden.g3) {
                const std::vector<double> v = listNumbers(c);
                if (c.rfind("DrawColumnBody", 0) == 0) {
                    ASSERT_EQ(v.size(), 6u) << c;
                    EXPECT_GT(v[2], 0.0) << c;
                    EXPECT_GT(v[5], 0.0) << c;
                }
            }
            const bool wand = fall == kFallWandecke || fall == kFallWandende;
            // The report's picture dimensions a column (a wall end or corner
            // has its thickness in the input table only), the controls have the values.
            if (!wand) EXPECT_GT(CountLines(decke.dc, "text"), 0);
            EXPECT_GT(Count(decke.g2, "DrawDimensionPt("), 0);
            EXPECT_GT(Count(decke.g3, "DrawTextOriented("), 0);
        }
    }
    // A rectangular inner column of the base slab without a head: the slab box
    // from z = 0 up to T, the column's box from T up to 7 T.
    PexaCalcRecord r;
    Basis(r, kFallRechteckInnen);
    r.ein.Typ = 1;
    t.Attach();
    const Logs l = drawn(r, t);
    std::vector<std::vector<double>> boxes;
    for (const std::string& c : l.g3)
        if (c.rfind("DrawBox", 0) == 0) boxes.push_back(listNumbers(c));
    ASSERT_EQ(boxes.size(), 2u);
    const double T = boxes[0][5];
    EXPECT_EQ(boxes[0][2], 0.0);
    EXPECT_GT(T, 0.0);
    EXPECT_DOUBLE_EQ(boxes[1][2], T);
    EXPECT_NEAR(boxes[1][5], 7.0 * T, 0.05);
}

// What each case draws as its column: rectangles, circles or walls in 2D
// (with the head in light green when there is one), boxes, haunches or round
// bodies in 3D. At 2.4 cm per unit with a head: column half extents 10 and
// 8, head 15 and 18, head height Round(24 / 2.4) = 10, T = 0.1 x 108 = 10.8,
// Th = Round(26 / 2.4) = 11; without a head at 1.2: T = 0.2 x 108 = 21.6,
// Th = Round(26 / 1.2) = 22, column radius 20.
TEST(PexaSketch, ColumnAndHeadByCase) {
    struct Case {
        int fall;
        int kopf;  // 0 none, 1 head, 2 haunched head
        std::vector<std::string> calls2D;
        std::vector<std::string> calls3D;
    };
    const Case cases[] = {
        {0, 0, {"DrawRectangle(105, 110, 145, 140)"}, {"DrawBox([105 110 21.6 145 140 151.2], 1, 1)"}},
        {0, 1, {"DrawRectangle(110, 107, 140, 143)", "DrawRectangle(115, 117, 135, 133)"},
         {"DrawBox([110 107 10.8 140 143 20.8], 1, 1)", "DrawBox([115 117 20.8 135 133 75.6], 1, 1)"}},
        {0, 2, {"DrawRectangle(110, 107, 140, 143)"},
         {"DefineProfile(4, [110 107 140 107 140 143 110 143])", "DefineProfile(4, [115 117 135 117 135 133 115 133])",
          "ExtrudeProfile([0 0 10.8], [0 0 20.8], 1, 2, 0)", "DrawBox([115 117 20.8 135 133 75.6], 1, 1)"}},
        {4, 0, {"DrawArc(125, 125, 145, 125, 145, 125)"}, {"DrawColumnBody([125 125 22], [0 0 154], 20, 20)"}},
        // Head radius Round((12 + 24) / 2.4) = 15, column Round(24 / 2.4) = 10.
        {4, 1, {"DrawArc(125, 125, 140, 125, 140, 125)", "DrawArc(125, 125, 135, 125, 135, 125)"},
         {"DrawColumnBody([125 125 11], [0 0 10], 15, 15)", "DrawColumnBody([125 125 21], [0 0 56], 10, 10)"}},
        {4, 2, {}, {"DrawColumnBody([125 125 11], [0 0 10], 15, 10)"}},
        {5, 0, {"DrawArc(125, 125, 145, 125, 145, 125)"}, {"DrawColumnBody([125 125 22], [0 0 154], 20, 20)"}},
        {3, 0, {"DrawRectangle(105, 110, 145, 140)"}, {"DrawBox([105 110 21.6 145 140 151.2], 1, 1)"}},
    };
    Targets t;
    for (const Case& c : cases) {
        SCOPED_TRACE("Fall " + std::to_string(c.fall) + ", head " + std::to_string(c.kopf));
        PexaCalcRecord r;
        Basis(r, c.fall);
        if (c.kopf) Kopf(r, c.kopf == 2);
        t.Attach();
        const Logs l = drawn(r, t);
        for (const std::string& call : c.calls2D) EXPECT_TRUE(Has(l.g2, call)) << call;
        for (const std::string& call : c.calls3D) EXPECT_TRUE(Has(l.g3, call)) << call;
    }
}

// The walls: an L at an inner wall corner, a straight wall at a wall end,
// light green in the device context and red in the preview, each with its
// thickness as a dimension.
TEST(PexaSketch, WallsAreLightGreenInThePictureAndRedInThePreview) {
    Targets t;
    for (int fall : {kFallWandecke, kFallWandende}) {
        SCOPED_TRACE(fall);
        PexaCalcRecord r;
        Basis(r, fall);
        t.Attach();
        const Logs l = drawn(r, t);
        // Both start at the column's top left corner, (125 - 20, 125 - 20); the L has 6 corners, the wall 4.
        const std::string wall = "polygon pen=solid,1.00,#000000 brush=solid,#6FFF6F (105.00,105.00)";
        const std::size_t at = l.dc.find(wall);
        ASSERT_NE(at, std::string::npos);
        const std::string line = l.dc.substr(at, l.dc.find('\n', at) - at);
        EXPECT_EQ(CountOf(line, "("), fall == kFallWandecke ? 6 : 4) << line;
        EXPECT_EQ(Count(l.g2, "SetPen(0x0000FF, 0, 0, 0)"), 1);
        // 48 cm thick: 20 units either side of the centre.
        EXPECT_TRUE(Has(l.g2, "DrawDimensionPt(125, 105, 125, 145, -150, 0, 15, 3, \"48.0\", 2, 0, 0)"));
    }
}

// DIN 1045 adds the circle of 1.13 sqrt(b d) / 2 + 1.5 d: (0.5 sqrt(36 x 48)
// + 1.5 x 23) / 1.2 = (20.78 + 34.5) / 1.2 = 46.07, 46 units. SIA 262 fills
// its load-introduction area in dark grey; the other codes draw neither.
TEST(PexaSketch, DesignCodeMarks) {
    struct Case {
        DesignCode norm;
        int fall;
        bool dinKreis;
        bool siaFlaeche;
    };
    const Case cases[] = {{kPexaDin1045, 0, true, false},
                          {kPexaDin1045_1, 0, false, false},
                          {kPexaEc2De, 0, false, false},
                          {kPexaSia262, 1, false, true},
                          {kPexaSia262, 0, false, false}};
    Targets t;
    for (const Case& c : cases) {
        SCOPED_TRACE(KernelCodeOf(c.norm));
        PexaCalcRecord r;
        Basis(r, c.fall, c.norm);
        t.Attach();
        const Logs l = drawn(r, t);
        EXPECT_EQ(Has(l.g2, "DrawArc(125, 125, 171, 125, 171, 125)"), c.dinKreis);
        EXPECT_EQ(Count(l.g2, "SetPen(0x323232, 0, 0, 0)") == 1, c.siaFlaeche);
        EXPECT_EQ(CountLines(l.dc, "polygon pen=solid,1.00,#000000 brush=solid,#323232") == 1, c.siaFlaeche);
    }
}

// The rays of an opening's shadow. A circle of 90 cm at 60 cm right of the
// centre: alpha = asin(45 / 60) = 48.6 degrees; the ray ends lie at 60 cm
// in the directions +-alpha: 60 cos(alpha) / 1.2 = 33.1, 33 units right,
// 45 / 1.2 = 37.5, 38 units up and down. Under SIA 262 at an inner column,
// (0.5 x 23 + 0.5 sqrt(36 x 48)) x 1.696 = 54.7 > 2 x 23, so the opposite
// rays follow; at an edge column or under another code they do not. A
// rectangle inside the column's half extents shadows nothing; a circle that
// reaches the column centre has no tangents.
TEST(PexaSketch, ShadowRaysOfOpenings) {
    struct Case {
        const char* name;
        DesignCode norm;
        int fall;
        int typ;  // 1 circle, 0 rectangle
        double b, d, x, y;
        int rays;  // red lines from the centre
    };
    const Case cases[] = {
        {"circle, DIN 1045-1", kPexaDin1045_1, 0, 1, 90, 0, 60, 0, 2},
        {"circle, SIA 262 inner column", kPexaSia262, 0, 1, 90, 0, 60, 0, 4},
        {"circle, SIA 262 edge column", kPexaSia262, 1, 1, 90, 0, 60, 0, 2},
        {"rectangle inside the column", kPexaDin1045_1, 0, 0, 10, 10, 0, 0, 0},
        {"circle over the centre", kPexaDin1045_1, 0, 1, 130, 0, 60, 0, 0},
    };
    Targets t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PexaCalcRecord r;
        Basis(r, c.fall, c.norm);
        r.ein.AnzAus = 1, r.ein.Typaus[0] = c.typ, r.ein.Baus[0] = c.b, r.ein.Daus[0] = c.d, r.ein.Xaus[0] = c.x,
        r.ein.Yaus[0] = c.y;
        t.Attach();
        const Logs l = drawn(r, t);
        int rays = 0;
        for (const std::string& call : l.g2) rays += call.rfind("DrawLine(125, 125, ", 0) == 0;
        EXPECT_EQ(rays, c.rays);
        EXPECT_EQ(Count(l.g3, "DrawPolyline(2, [125 125 0 "), c.rays);
        EXPECT_EQ(CountLines(l.dc, "polyline pen=solid,1.00,#FF0000 (125.00,125.00)"), c.rays);
        if (c.rays >= 2) {
            EXPECT_TRUE(Has(l.g2, "DrawLine(125, 125, 158, 87)"));
            EXPECT_TRUE(Has(l.g2, "DrawLine(125, 125, 158, 163)"));
        }
        if (c.rays == 4) {
            EXPECT_TRUE(Has(l.g2, "DrawLine(125, 125, 92, 163)"));
            EXPECT_TRUE(Has(l.g2, "DrawLine(125, 125, 92, 87)"));
        }
    }
}

// A rectangular opening to the right of the column, straddling the x axis:
// the widest pair seen from the centre are its two corners nearest the
// column, (40, -15) and (40, 15) cm, 33 and 13 units.
TEST(PexaSketch, RectangleShadowSpansItsNearCorners) {
    Targets t;
    PexaCalcRecord r;
    Basis(r);
    r.ein.AnzAus = 1, r.ein.Typaus[0] = 0, r.ein.Baus[0] = 30.0, r.ein.Daus[0] = 30.0, r.ein.Xaus[0] = 55.0,
    r.ein.Yaus[0] = 0.0;
    t.Attach();
    const Logs l = drawn(r, t);
    // The opening: 55 / 1.2 = 45.8 -> 46, half sides 15 / 1.2 = 12.5 -> 13.
    EXPECT_TRUE(Has(l.g2, "DrawRectangle(158, 112, 184, 138)"));
    EXPECT_TRUE(Has(l.g2, "DrawLine(125, 125, 158, 112)") || Has(l.g2, "DrawLine(125, 125, 158, 138)"));
    EXPECT_TRUE(Has(l.g2, "DrawLine(125, 125, 158, 138)"));
    EXPECT_TRUE(Has(l.g2, "DrawLine(125, 125, 158, 112)"));
    // Its sizes lie directly at it, a hundredth of the area away.
    EXPECT_TRUE(Has(l.g2, "DrawDimensionPt(158, 112, 158, 138, -2.5, 0, 15, 3, \"30.0\", 2, 0, 0)"));
    EXPECT_TRUE(Has(l.g2, "DrawDimensionPt(158, 112, 184, 112, 0, -2.5, 15, 3, \"30.0\", 2, 0, 0)"));
}

// Only index -1 and the indexes 0 to 99 mean something: 100 (or -5) draws
// the whole sketch; an index of the table draws the openings around that
// point at the scale of the last sketch, and nothing else but the controls'
// preparation.
TEST(PexaSketch, CentreIndexOutsideTheTableDrawsTheWholeSketch) {
    Targets t;
    PexaCalcRecord r;
    Basis(r);
    r.ein.AnzAus = 1, r.ein.Typaus[0] = 1, r.ein.Baus[0] = 24.0, r.ein.Xaus[0] = 60.0, r.ein.Yaus[0] = 0.0;
    t.Attach();
    const Logs ganz = drawn(r, t);
    for (int index : {100, -5, 1000}) {
        SCOPED_TRACE(index);
        t.Clear();
        t.Draw(r, 250, 10, index);
        EXPECT_EQ(t.DcLog(), ganz.dc);
        EXPECT_EQ(t.Calls2D(), ganz.g2);
        EXPECT_EQ(t.Calls3D(), ganz.g3);
    }
    PexaSketchCentres[7] = POINT{40, 60};
    t.Clear();
    t.Draw(r, 250, 10, 7);
    PexaSketchCentres[7] = POINT{0, 0};
    EXPECT_FLOAT_EQ(DrawScale, 1.2f);
    // The opening 60 / 1.2 = 50 units right of (40, 60), radius 10.
    EXPECT_EQ(CountLines(t.DcLog(), "ellipse"), 1);
    EXPECT_NE(t.DcLog().find("[80.00,50.00,100.00,70.00]"), std::string::npos) << t.DcLog();
    EXPECT_EQ(CountLines(t.DcLog(), "polyline pen=solid,1.00,#FF0000 (40.00,60.00)"), 2);
    EXPECT_EQ(Count(t.Calls2D(), "DrawRectangle("), 0);  // no background, no column
    EXPECT_EQ(t.Calls2D().back(), "Refresh()");
}

// A fresh position (no calculation, dm 0) is shown with dm 22, a 45 x 45 cm
// column in a 26 cm slab: 264 cm over 230 units, 1.148 cm per unit, the
// column Round(22.5 / 1.148) = 20 units either side, the slab disc
// Round(5 x 26 / 1.148) = 113. The perimeter is the one of the empty input
// (all its points at the centre), and the record keeps its empty input: a
// preview never writes values into the position.
TEST(PexaSketch, DefaultsOfAFreshPositionStayOutOfTheRecord) {
    Targets t;
    CPexaData d;
    d.Reset();
    t.Attach(d.m_vorschau);
    const std::string before = compact(d.m_record);
    t.Clear();
    d.Draw2D(0);
    EXPECT_NEAR(DrawScale, 264.0 / 230.0, 1e-6);
    EXPECT_TRUE(Has(t.Calls2D(), "DrawRectangle(105, 105, 145, 145)"));
    EXPECT_TRUE(Has(t.Calls2D(), "DrawArc(125, 125, 238, 125, 238, 125)"));
    // The critical perimeter: start point and 360 arc points, all at the centre.
    std::string perimeter;
    for (const std::string& call : t.Calls2D())
        if (call.rfind("DrawPolygon(361, ", 0) == 0) perimeter = call;
    EXPECT_EQ(CountOf(perimeter, "(125,125)"), 361) << perimeter.substr(0, 200);
    EXPECT_TRUE(Has(t.Calls2D(), "SetPen(0x808080, 0, 0, 0)"));

    EXPECT_EQ(compact(d.m_record), before);
    EXPECT_EQ(d.m_record.ein.Dicke.GetValue(), 0.0);
    EXPECT_EQ(d.m_record.ein.Plattendicke.GetValue(), 0.0);
    EXPECT_EQ(d.m_record.erg.dm, 0.0);
}

// Each size the position does not give is shown with its default, and each
// it gives as it is, calculated or not: a column without its sizes (also
// where a calculation left its depth, dm 22) is the 45 x 45 cm default
// without dimensions; a column typed 30 x 60 cm before any calculation is
// 30 x 60 with its dimensions. erg.dm 22: 264 cm over 230 units, 1.148 cm per
// unit; halves Round(22.5 / 1.148) = 20, Round(15 / 1.148) = 13,
// Round(30 / 1.148) = 26 around the centre 125.
TEST(PexaSketch, AColumnIsDrawnAsEnteredOrWithItsDefault) {
    const struct {
        const char* what;
        double dm, dicke, breite;
        const char* rectangle;
        std::vector<const char*> dimensions;
    } cases[] = {
        {"sizes open, no calculation", 0.0, 0.0, 0.0, "DrawRectangle(105, 105, 145, 145)", {}},
        {"sizes open, dm of a calculation", 22.0, 0.0, 0.0, "DrawRectangle(105, 105, 145, 145)", {}},
        {"sizes typed, no calculation", 0.0, 30.0, 60.0, "DrawRectangle(112, 99, 138, 151)", {"\"30.0\"", "\"60.0\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Targets t;
        CPexaData d;
        d.Reset();
        d.m_record.erg.dm = c.dm;
        d.m_record.ein.Dicke = c.dicke;
        d.m_record.ein.Breite = c.breite;
        t.Attach(d.m_vorschau);
        t.Clear();
        d.Draw2D(0);
        EXPECT_NEAR(DrawScale, 264.0 / 230.0, 1e-6);
        EXPECT_TRUE(Has(t.Calls2D(), c.rectangle));
        EXPECT_EQ(Count(t.Calls2D(), "DrawDimensionPt("), static_cast<int>(c.dimensions.size()));
        for (const char* value : c.dimensions)
            EXPECT_EQ(std::count_if(t.Calls2D().begin(), t.Calls2D().end(),
                                    [&](const std::string& call) {
                                        return call.rfind("DrawDimensionPt(", 0) == 0 &&
                                               call.find(value) != std::string::npos;
                                    }),
                      1)
                << value;
        EXPECT_EQ(d.m_record.ein.Dicke.GetValue(), c.dicke);
        EXPECT_EQ(d.m_record.ein.Breite.GetValue(), c.breite);
    }
}

// A calculated record with a haunched head: drawing (preview and report
// alike) leaves every field as the calculation left it, so the report
// prints the depths and perimeters that were computed.
TEST(PexaSketch, DrawingLeavesACalculatedRecordAsItWas) {
    Targets t;
    PexaCalcRecord r;
    Basis(r, kFallRechteckRandD);
    Kopf(r, true);
    r.erg.dm = 31.5, r.erg.lReihe[kPexaReihen - 1] = 70.0, r.erg.RsArt = 2, r.erg.RsX[0] = 12.0, r.ein.Verstaerkung = 1,
    r.ein.KopfHoehe = 0.0;
    t.Attach();
    const std::string before = compact(r);
    t.Clear();
    t.Draw(r);
    t.Draw(r, 240, 5);
    EXPECT_EQ(compact(r), before);
    EXPECT_EQ(r.ein.Verstaerkung, 1);  // the geometry step clears it on its copy only
}

// The data object draws into the controls its record names; destroying the
// preview (the controls' parent window) takes them out of every record, so
// a later report draws into its picture only.
TEST(PexaSketch, DestroyedControlsLeaveTheRecord) {
    CPexaData d;
    pexa_sketch_test::Basis(d.m_record);
    d.Draw2D(0);  // no control named: nothing happens
    d.Draw3D(0);
    class CPreview : public CWnd {};
    auto preview = std::make_unique<CPreview>();
    preview->CreateWnd(nullptr, 0, CRect(0, 0, 600, 300), "", WS_VISIBLE);
    auto view2D = std::make_unique<CQuorvis2D>();
    auto view3D = std::make_unique<CQuorvis3D>();
    ASSERT_TRUE(view2D->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 250, 250), preview.get(), 1));
    ASSERT_TRUE(view3D->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(300, 0, 550, 250), preview.get(), 2));
    d.m_vorschau.pGraph2D = view2D.get();
    d.Draw2D(0);
    EXPECT_EQ(view2D->GetControl()->RefreshCount(), 1);
    // Once both are named, either operation draws both.
    d.m_vorschau.pGraph3D = view3D.get();
    d.Draw3D(0);
    EXPECT_EQ(view2D->GetControl()->RefreshCount(), 2);
    EXPECT_EQ(Count(view3D->GetControl()->Calls(), "Refresh()"), 1);
    // The preview goes, its controls with it.
    preview->DestroyWindow();
    EXPECT_EQ(d.m_vorschau.pGraph2D, nullptr);
    EXPECT_EQ(d.m_vorschau.pGraph3D, nullptr);
    view2D.reset();
    view3D.reset();
    preview.reset();
    d.Draw2D(0);
    d.Draw3D(0);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    PexaSketchSurfaces on;
    on.hdc = dc.GetSafeHdc();
    DrawPunchingSketch(d.m_record.ein, d.m_record.erg, on, 0, 0, 240, 240, 5, kSketchWhole);
    EXPECT_FALSE(dc.GetRecording().IsEmpty());
}

// The four scenes for review: their call logs are golden, their pictures
// are kept as PNG and SVG (device context, 2D and 3D control).
TEST(PexaSketch, ReviewScenes) {
    struct Scene {
        const char* name;
        void (*setUp)(PexaCalcRecord&);
    };
    const Scene scenes[] = {
        // An inner column with a haunched head, twelve stud rails of 40 cm
        // and the outer perimeter at 100 cm.
        {"innenstuetze_kopf_duebel",
         [](PexaCalcRecord& r) {
             Basis(r);
             Kopf(r, true);
             r.ein.IbTyp = 3, r.ein.Bolbild = 1, r.erg.ls = 40.0, r.erg.lReihe[kPexaReihen - 1] = 100.0;
         }},
        // An edge column (edge across the top, 24 cm away) under EC2 with a
        // rectangular and a circular opening below it and the outer
        // perimeter at 3 d.
        {"randstuetze_oeffnungen",
         [](PexaCalcRecord& r) {
             Basis(r, kFallRechteckRandD, kPexaEc2);
             r.erg.lReihe[kPexaReihen - 1] = 69.0;
             r.ein.AnzAus = 2;
             r.ein.Typaus[0] = 0, r.ein.Baus[0] = 30.0, r.ein.Daus[0] = 20.0, r.ein.Xaus[0] = -70.0,
             r.ein.Yaus[0] = -40.0;
             r.ein.Typaus[1] = 1, r.ein.Baus[1] = 25.0, r.ein.Xaus[1] = 60.0, r.ein.Yaus[1] = -30.0;
         }},
        // An inner wall corner of a 30 cm wall, legs to the right and down.
        {"wandecke",
         [](PexaCalcRecord& r) {
             Basis(r, kFallWandecke);
             r.ein.Dicke = 30.0;
         }},
        // A base slab carrying a circular column with a head, with an opening;
        // seen from above like the others, the column standing on the slab.
        {"bodenplatte_kreisstuetze",
         [](PexaCalcRecord& r) {
             Basis(r, kFallKreisInnen, kPexaEc2De);
             Kopf(r);
             r.ein.Typ = 1;
             r.ein.AnzAus = 1, r.ein.Typaus[0] = 0, r.ein.Baus[0] = 40.0, r.ein.Daus[0] = 30.0, r.ein.Xaus[0] = 90.0,
             r.ein.Yaus[0] = 60.0;
         }},
    };
    for (const Scene& s : scenes) {
        SCOPED_TRACE(s.name);
        Targets t;
        PexaCalcRecord r;
        s.setUp(r);
        t.Attach();
        t.Clear();
        t.Draw(r);
        EXPECT_TRUE(MatchesGolden(t.AllLogs(), std::string(KOSTRA_TEST_DATA) + "/sketch_" + s.name + ".txt"));
        t.KeepPictures(s.name, 250);
    }
}

// The points of a logged 3D text: the two ends of the measured segment and
// the text's anchor, from "DrawTextOriented([x y z], [x y z], [x y z], ...".
struct Text3DAt {
    double p[3], q[3], at[3];
    std::string text;
};
std::vector<Text3DAt> texts3D(const std::vector<std::string>& calls) {
    std::vector<Text3DAt> out;
    for (const std::string& c : calls) {
        if (c.rfind("DrawTextOriented(", 0) != 0) continue;
        Text3DAt t{};
        double* lists[3] = {t.p, t.q, t.at};
        std::size_t at = 0;
        for (double* v : lists) {
            at = c.find('[', at) + 1;
            std::istringstream in(c.substr(at, c.find(']', at) - at));
            in >> v[0] >> v[1] >> v[2];
        }
        t.text = c.substr(c.rfind(", \"") + 3);
        out.push_back(t);
    }
    return out;
}

double distanceToSegment(const double a[3], const double b[3], const double x[3]) {
    double ab[3], ax[3], len2 = 0.0, dot = 0.0;
    for (int i = 0; i < 3; ++i) ab[i] = b[i] - a[i], ax[i] = x[i] - a[i], len2 += ab[i] * ab[i], dot += ab[i] * ax[i];
    const double u = len2 > 0.0 ? std::clamp(dot / len2, 0.0, 1.0) : 0.0;
    double d2 = 0.0;
    for (int i = 0; i < 3; ++i) d2 += (ax[i] - u * ab[i]) * (ax[i] - u * ab[i]);
    return std::sqrt(d2);
}

// Every value in the 3D view stands at the edge it measures: its anchor (the
// text's lower left corner, half a text length before the segment's middle)
// within three text heights (12 units each) of the measured segment, not in
// a corner of the view; the head's height is written up the head's edge,
// within the head's plan, not at the slab's corner.
TEST(PexaSketch, Texts3DStandAtWhatTheyMeasure) {
    struct Case {
        const char* name;
        void (*setUp)(PexaCalcRecord&);
        bool kopf;
    };
    const Case cases[] = {
        {"inner column", [](PexaCalcRecord& r) { Basis(r); }, false},
        {"inner column, head", [](PexaCalcRecord& r) { Basis(r), Kopf(r); }, true},
        {"inner column, haunched head", [](PexaCalcRecord& r) { Basis(r), Kopf(r, true); }, true},
        {"circular column, head, base slab",
         [](PexaCalcRecord& r) { Basis(r, kFallKreisInnen), Kopf(r), r.ein.Typ = 1; }, true},
        {"edge column, two openings",
         [](PexaCalcRecord& r) {
             Basis(r, kFallRechteckRandD, kPexaEc2);
             r.ein.AnzAus = 2;
             r.ein.Typaus[0] = 0, r.ein.Baus[0] = 30.0, r.ein.Daus[0] = 20.0, r.ein.Xaus[0] = -70.0,
             r.ein.Yaus[0] = -40.0;
             r.ein.Typaus[1] = 1, r.ein.Baus[1] = 25.0, r.ein.Xaus[1] = 60.0, r.ein.Yaus[1] = -30.0;
         },
         false},
        {"wall corner", [](PexaCalcRecord& r) { Basis(r, kFallWandecke), r.ein.Dicke = 30.0; }, false},
        {"wall end", [](PexaCalcRecord& r) { Basis(r, kFallWandende), r.ein.Dicke = 30.0; }, false},
    };
    constexpr double kTextHeight = 12.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Targets t;
        PexaCalcRecord r;
        c.setUp(r);
        t.Attach();
        t.Clear();
        t.Draw(r);
        const std::vector<Text3DAt> texts = texts3D(t.Calls3D());
        ASSERT_FALSE(texts.empty());
        for (const Text3DAt& x : texts) {
            SCOPED_TRACE(x.text);
            EXPECT_LE(distanceToSegment(x.p, x.q, x.at), 3.0 * kTextHeight);
        }
        if (c.kopf) {
            // The head's height: the only segment across the levels away from
            // the slab's edge; the column stands at the area's centre (125, 125).
            int found = 0;
            for (const Text3DAt& x : texts)
                if (x.p[2] != x.q[2] && x.p[0] == x.q[0] && x.p[1] == x.q[1] && x.p[0] < 200.0) {
                    ++found;
                    EXPECT_LE(std::hypot(x.p[0] - 125.0, x.p[1] - 125.0), 40.0);
                }
            EXPECT_EQ(found, 1);
        }
    }
}

// The names of the column cases as the report's title shows them, trailing
// blanks included; a case outside 0 to 8 leaves the text as it was.
TEST(PexaSketch, ColumnCaseNames) {
    const char* const names[9] = {"Rechteck-Innenstütze ", "Rechteck-Randstütze Rand || d",
                                  "Rechteck-Randstütze Rand || b", "Rechteck-Eckstütze",
                                  "Kreis-Innenstütze ", "Kreis-Randstütze", "Kreis-Eckstütze",
                                  "Innen-Wandecke", "Wandende"};
    for (int fall = 0; fall <= 8; ++fall) {
        std::string text = "vorher";
        GetColumnCaseName(text, fall);
        EXPECT_EQ(text, names[fall]);
    }
    for (int fall : {-1, 9}) {
        std::string text = "vorher";
        GetColumnCaseName(text, fall);
        EXPECT_EQ(text, "vorher");
    }
}
