// The corbel's 3D sketch on the 3D control's call log: bodies as extruded
// side outlines at their depths, dimension texts when wanted, the axes, and
// what drawing in 3D does to the 2D control.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

#include "BralDialogs.h"
#include "draw/Recording.h"
#include "graph3d/Control.h"

using namespace bral_test;

namespace {

// A face of the log: its corners as (x, y, z).
struct Face {
    std::vector<std::array<double, 3>> corners;
    double MinZ() const {
        double z = corners[0][2];
        for (const auto& c : corners) z = std::min(z, c[2]);
        return z;
    }
    double MaxZ() const {
        double z = corners[0][2];
        for (const auto& c : corners) z = std::max(z, c[2]);
        return z;
    }
};

std::vector<Face> faces(const std::vector<std::string>& calls) {
    std::vector<Face> out;
    for (const std::string& c : Named(calls, "DrawPolygon")) {
        const std::vector<double> n = Numbers(c);
        Face f;
        for (std::size_t i = 0; i < static_cast<std::size_t>(n[0]); ++i)
            f.corners.push_back({n[1 + 3 * i], n[2 + 3 * i], n[3 + 3 * i]});
        out.push_back(f);
    }
    return out;
}

// The faces drawn after the body's colour was set (column 0x4040C0, corbel
// 0x40C040, plate 0x000000, beam 0x40C0C0), up to the next colour.
std::vector<Face> facesOf(const std::vector<std::string>& calls, const std::string& colour) {
    std::vector<std::string> part;
    bool in = false;
    for (const std::string& c : calls) {
        if (c.rfind("SetColor(", 0) == 0) in = c.rfind("SetColor(" + colour, 0) == 0;
        if (in && c.rfind("DrawPolygon(", 0) == 0) part.push_back(c);
    }
    return faces(part);
}

}  // namespace

// Without "bemassung3d" the bodies and the axes only; with it the labels,
// dy's only for dy above 0. Faces: column and corbel 2 + 4, plate 2 + 3, beam 2 + 6.
TEST(CBralSketch3D, BodiesTextsAndAxes) {
    struct Case {
        int bemassung;
        double dy;
        std::size_t texts;
    };
    // Corbel: bxs, lk, bxl, ac, hc, hv, hl, bys, byk, byl and dy; beam: la, lv
    // (its symbol, though lv is 0), ha, hb, aa, byb.
    const Case cases[] = {{0, 5, 0}, {1, 0, 10 + 6}, {1, 5, 11 + 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts);
        BralDialogs dlg;
        ASSERT_TRUE(dlg.Made());
        dlg.Data().geom.mitkonsole = dlg.Data().geom.mitbalken = 1;
        dlg.Data().geom.delta_s = c.dy;
        dlg.Data().steu.bemassung3d = c.bemassung;
        dlg.Forget();
        dlg.Data().Draw3D(0);
        const auto calls = dlg.Calls3D();
        EXPECT_EQ(faces(calls).size(), 6u + 6u + 5u + 8u);
        const auto texts = Named(calls, "DrawTextOriented");
        EXPECT_EQ(texts.size(), c.texts);
        EXPECT_EQ(Named(calls, "ShowAxes"), std::vector<std::string>{"ShowAxes(1, \"X\", \"-Z\", \"-Y\")"});
        EXPECT_EQ(calls.back(), "Refresh()");
        EXPECT_EQ(Named(calls, "Clear"), std::vector<std::string>{"Clear(0, 1, 1)"});
        bool dyText = false;
        for (const std::string& t : texts) dyText = dyText || Texts(t) == std::vector<std::string>{"5.0"};
        EXPECT_EQ(dyText, c.bemassung && c.dy > 0);
    }
}

// Depths worked by hand from the default sizes (bys 34, byk 34, byl 10,
// byb 30, dimOffset 16.5): the corbel from -dy to -dy - 34; the plate from
// zL = -dy - 12; the beam from zb = -(bys - byb) / 2; the texts at
// zd = max(8.25 + zb, 0).
TEST(CBralSketch3D, DepthsOfBodiesAndTexts) {
    struct Case {
        const char* name;
        double dy, byl, byb;
        double corbelFront, plateFront, plateBack, beamFront, textZ;
    };
    const Case cases[] = {
        {"dy 0: corbel face in the column's face plane", 0, 10, 30, 0, -12, -22, -2, 6.25},
        {"dy 6", 6, 10, 30, -6, -18, -28, -2, 6.25},
        // byb 50 > bys 34: zb = 8, the beam stands out and the texts move to 16.25.
        {"beam wider than the column", 0, 10, 50, 0, -12, -22, 8, 16.25},
        // byb 10 <= bys - 16.5: zb = -12, zd = max(-3.75, 0) = 0.
        {"narrow beam", 0, 10, 10, 0, -12, -22, -12, 0},
        // byl 40 > byk 34 with dy 0: zL = 3, the plate stands out on both sides.
        {"plate wider than the corbel", 0, 40, 30, 0, 3, -37, -2, 6.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BralDialogs dlg;
        ASSERT_TRUE(dlg.Made());
        dlg.Data().geom.mitkonsole = dlg.Data().geom.mitbalken = 1;
        dlg.Data().geom.breite_s = 50.0;  // the reference: every other size its proportion
        dlg.Data().geom.delta_s = c.dy;
        dlg.Data().geom.dicke_l = c.byl;
        dlg.Data().geom.breite_b = c.byb;
        dlg.Forget();
        dlg.Data().Draw3D(0);
        const auto calls = dlg.Calls3D();
        const auto column = facesOf(calls, "0x4040C0");
        const auto corbel = facesOf(calls, "0x40C040");
        const auto plate = facesOf(calls, "0x000000");
        const auto beam = facesOf(calls, "0x40C0C0");
        ASSERT_EQ(column.size(), 6u);
        ASSERT_EQ(corbel.size(), 6u);
        ASSERT_EQ(plate.size(), 5u);
        ASSERT_EQ(beam.size(), 8u);
        EXPECT_NEAR(column[0].MaxZ(), 0, 1e-4);
        EXPECT_NEAR(column[1].MinZ(), -34, 1e-4);
        EXPECT_NEAR(corbel[0].MaxZ(), c.corbelFront, 1e-4);
        EXPECT_NEAR(corbel[1].MinZ(), c.corbelFront - 34, 1e-4);
        EXPECT_NEAR(plate[0].MaxZ(), c.plateFront, 1e-4);
        EXPECT_NEAR(plate[1].MinZ(), c.plateBack, 1e-4);
        EXPECT_NEAR(beam[0].MaxZ(), c.beamFront, 1e-4);
        EXPECT_NEAR(beam[1].MinZ(), c.beamFront - c.byb, 1e-4);
        // The first text, bxs, stands at (0, -d, zd).
        const std::vector<double> first = Numbers(Named(calls, "DrawTextOriented")[0]);
        EXPECT_NEAR(first[0], 0, 1e-4);
        EXPECT_NEAR(first[1], -16.5, 1e-4);
        EXPECT_NEAR(first[2], c.textZ, 1e-4);
    }
}

// The corbel's depth at the column (hc) is written along the corbel's root,
// the edge that is hc long, on the corbel's face (dy 6: z = -6) and on its
// side of that edge; beside the column's outer edge, 2 x 50 + 60 = 160
// long here, the label "60.0" read as the size of that edge.
TEST(CBralSketch3D, TheCorbelsDepthAtTheColumnStandsAlongItsRoot) {
    BralDialogs dlg;
    ASSERT_TRUE(dlg.Made());
    CBralData::BralGeom& g = dlg.Data().geom;
    g.mitkonsole = 1;
    g.breite_s = 40;
    g.hoehea_k = 60;
    g.delta_s = 6;
    dlg.Data().steu.bemassung3d = 1;
    dlg.Forget();
    dlg.Data().Draw3D(0);
    const auto calls = dlg.Calls3D();
    std::vector<double> hc;
    for (const std::string& t : Named(calls, "DrawTextOriented"))
        if (Texts(t) == std::vector<std::string>{"60.0"}) hc = Numbers(t);
    ASSERT_EQ(hc.size(), 12u);
    // From (40, yB, -6) to (40, yB + 60, -6); the corbel's bottom at the
    // column is its outline's last corner.
    const auto corbel = facesOf(calls, "0x40C040");
    ASSERT_FALSE(corbel.empty());
    const double yB = corbel[0].corners[3][1], yT = corbel[0].corners[0][1];
    EXPECT_NEAR(yT - yB, 60, 1e-4);
    EXPECT_NEAR(hc[0], 40, 1e-4);
    EXPECT_NEAR(hc[1], yB, 1e-4);
    EXPECT_NEAR(hc[2], -6, 1e-4);
    EXPECT_NEAR(hc[3], 40, 1e-4);
    EXPECT_NEAR(hc[4], yT, 1e-4);
    EXPECT_NEAR(hc[5], -6, 1e-4);
    // The text's point on the corbel's side, between its bottom and top.
    EXPECT_GT(hc[6], 40);
    EXPECT_GT(hc[7], yB);
    EXPECT_LT(hc[7], yT);
}

// Drawing in 3D measures the text height on the 2D control, which it clears
// and whose view flag it switches off; showing the 2D tab again redraws the
// 2D sketch in full, call for call as a first drawing.
TEST(CBralSketch3D, ClearsThe2DControlWhichRedrawsInFullOnItsTab) {
    BralDialogs dlg;
    ASSERT_TRUE(dlg.Made());
    dlg.Data().geom.mitkonsole = 1;
    dlg.Forget();
    dlg.Data().Draw2D(0);
    const std::vector<std::string> first = dlg.Calls2D();
    dlg.Forget();
    dlg.ShowPreviewTab(BralPreviewWindow::kTab3D);  // the preview redraws
    const auto after3D = dlg.Calls2D();
    EXPECT_EQ(after3D.back(), "SetViewFlag(0)");
    EXPECT_EQ(std::count(after3D.begin(), after3D.end(), "Clear()"), 2);
    EXPECT_TRUE(dlg.View2D().GetControl()->GetScene().Objects().empty());
    EXPECT_TRUE(dlg.View2D().GetControl()->MenuItems().empty());
    dlg.Forget();
    dlg.ShowPreviewTab(BralPreviewWindow::kTab2D);  // the preview redraws
    EXPECT_EQ(dlg.Calls2D(), first);
    EXPECT_FALSE(dlg.View2D().GetControl()->GetScene().Objects().empty());
}

// The 3D menu: the perspective items, the dimension switch, the font size
// and the sketch switch, checked as the settings are.
TEST(CBralSketch3D, MenuOffersPerspectiveDimensionsFontAndSketch) {
    BralDialogs dlg;
    ASSERT_TRUE(dlg.Made());
    dlg.Data().geom.mitkonsole = 1;
    dlg.Data().steu.bemassung3d = 0;
    dlg.Data().steu.schriftgrad3d = 0.8;
    dlg.Data().Draw3D(0);
    dlg.Data().Draw3D(0);
    const auto& menu = dlg.View3D().GetControl()->MenuItems();
    std::vector<LONG> ids;
    for (const auto& m : menu) ids.push_back(m.id);
    EXPECT_EQ(ids, (std::vector<LONG>{10, 20, 2048, 30, 40, 50, 60, 2048, 150}));
    EXPECT_FALSE(menu[3].checked);
    EXPECT_EQ(menu[4].text, "Schriftgröße (80%)\\(+) erhöhen");
    EXPECT_TRUE(menu[8].checked);
}

// The dimension texts of the 3D sketch as a person reads them, for the
// corbel, the notched beam end and both, in the preview's 3D view (tall and
// narrow, 508 x 719) and in the wide one of the kept pictures (900 x 640):
// every text the sketch writes is shown (none left out for want of room),
// and its letters are between 12 pixels and a twentieth of the view's
// smaller side high. Sized by the 2D control's view the beam end's texts
// came out 90 pixels high in the narrow view and covered the body.
TEST(CBralSketch3D, TextsSizedToTheView) {
    struct Variant {
        const char* name;
        int konsole, balken;
    };
    const Variant variants[] = {{"corbel", 1, 0}, {"notched beam end", 0, 1}, {"both", 1, 1}};
    for (const bool kept : {false, true})
        for (const Variant& v : variants) {
            BralDialogs dlg(kept);
            ASSERT_TRUE(dlg.Made());
            CBralData& d = dlg.Data();
            d.geom.mitkonsole = v.konsole;
            d.geom.mitbalken = v.balken;
            d.steu.bemassung3d = 1;
            dlg.Forget();
            d.Draw3D(0);
            CRect client;
            dlg.View3D().GetClientRect(&client);
            SCOPED_TRACE(std::string(v.name) + " in " + std::to_string(client.Width()) + " x " +
                         std::to_string(client.Height()));
            const auto written = Named(dlg.Calls3D(), "DrawTextOriented");
            ASSERT_FALSE(written.empty());
            const draw::Recording shown = dlg.View3D().GetControl()->Render();
            const double largest = std::min(client.Width(), client.Height()) / 20.0;
            std::size_t texts = 0;
            for (const draw::Primitive& p : shown.Items()) {
                const auto* t = std::get_if<draw::Text>(&p);
                if (!t || t->text == "X" || t->text == "-Z" || t->text == "-Y") continue;  // the axes' own
                ++texts;
                EXPECT_GE(t->font.size, 12.0) << t->text;
                EXPECT_LE(t->font.size, largest) << t->text;
            }
            EXPECT_EQ(texts, written.size());
        }
}
