// The corbel sketches as a person sees them: corbel only, beam end only and
// both, in 2D and 3D, and one result diagram of each kind, drawn into the
// preview's controls, kept as PNG and SVG under
// <build>/pictures/CBralSketchGallery/ and their call logs as golden files.
#include <gtest/gtest.h>

#include "Golden.h"
#include "PictureFolder.h"
#include "BralDialogs.h"
#include "win/Screen.h"

using namespace bral_test;

namespace {

// A corbel 40 cm wide on a 40 x 30 cm column, offset 5 cm, under a beam end
// 30 cm wide, 70 cm deep, notched to 35 cm over 25 cm with a 15 cm haunch.
void enterExample(CBralData& d, int konsole, int balken) {
    d.geom.mitkonsole = konsole;
    d.geom.mitbalken = balken;
    d.geom.bral_bez = konsole ? "K1" : "";
    d.geom.balk_bez = balken ? "B1" : "";
    d.geom.breite_s = 40.0;
    d.geom.dicke_s = 30.0;
    d.geom.delta_s = 5.0;
    d.geom.hoehea_k = 60.0;
    d.geom.hoehev_k = 35.0;
    d.geom.dicke_k = 25.0;
    d.geom.ausk_k = 40.0;
    d.geom.a_k = 20.0;
    d.geom.breite_l = 20.0;
    d.geom.dicke_l = 15.0;
    d.geom.hoehe_l = 2.0;
    d.geom.breite_b = 30.0;
    d.geom.hoehe_t = 70.0;
    d.geom.hoehe_b = 35.0;
    d.geom.ausk_b = 25.0;
    d.geom.voute_b = 15.0;
    d.geom.a_b = 12.0;
}

void keep(CWnd& view, const std::string& name) {
    win::PumpMessages();
    EXPECT_TRUE(win::WriteWindowPng(view.m_hWnd, kostra::testing::PicturePath(name + ".png")));
    EXPECT_TRUE(win::WriteWindowSvg(view.m_hWnd, kostra::testing::PicturePath(name + ".svg")));
}

struct Variant {
    const char* name;
    int konsole, balken;
};
const Variant kVariants[] = {{"konsole", 1, 0}, {"balken", 0, 1}, {"beide", 1, 1}};

}  // namespace

TEST(CBralSketchGallery, SketchesIn2DAreDrawnShownAndKept) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.name);
        BralDialogs dlg;
        ASSERT_TRUE(dlg.Made());
        enterExample(dlg.Data(), v.konsole, v.balken);
        dlg.Forget();
        dlg.Data().Draw2D(0);
        EXPECT_TRUE(kostra::testing::MatchesGolden(Joined(dlg.Calls2D()),
                                                   KOSTRA_TEST_DATA "/sketch2d_" + std::string(v.name) + "_calls.txt"));
        keep(dlg.View2D(), std::string("sketch2d_") + v.name);
    }
}

TEST(CBralSketchGallery, SketchesIn3DAreDrawnShownAndKept) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.name);
        BralDialogs dlg;
        ASSERT_TRUE(dlg.Made());
        enterExample(dlg.Data(), v.konsole, v.balken);
        dlg.ShowPreviewTab(BralPreviewWindow::kTab3D);  // a hidden page keeps no picture
        dlg.Forget();
        dlg.Data().Draw3D(0);
        EXPECT_TRUE(kostra::testing::MatchesGolden(Joined(dlg.Calls3D()),
                                                   KOSTRA_TEST_DATA "/sketch3d_" + std::string(v.name) + "_calls.txt"));
        keep(dlg.View3D(), std::string("sketch3d_") + v.name);
    }
}

// A tension tie with four areas (labels) and a strut at 80 % (bars).
TEST(CBralSketchGallery, ResultSketchesAreDrawnShownAndKept) {
    BralDialogs dlg;
    ASSERT_TRUE(dlg.Made());
    BralResult::Konsole& k = dlg.Data().result.konsole;
    k.bZugband = k.bDruckstrebe = true;
    k.unten.as = 4.2;
    k.unten.asv = 4.52;
    k.oben.as = 6.8;
    k.oben.asv = 7.7;
    k.druckstrebe.aufzunehmen = 412.0;
    k.druckstrebe.aufnehmbar = 515.0;
    k.druckstrebe.ausnutzung = 0.8;
    const struct {
        int code;
        const char* name;
    } sketches[] = {{kResultKonsoleZugband, "result_zugband"}, {kResultKonsoleDruckstrebe, "result_druckstrebe"}};
    dlg.ShowPreviewTab(BralPreviewWindow::kTabResult);  // a hidden page keeps no picture
    for (const auto& s : sketches) {
        SCOPED_TRACE(s.name);
        dlg.Forget();
        dlg.Data().DrawResultSketch(s.code);
        EXPECT_TRUE(kostra::testing::MatchesGolden(Joined(dlg.CallsResult()),
                                                   KOSTRA_TEST_DATA "/" + std::string(s.name) + "_calls.txt"));
        keep(dlg.Result(), s.name);
    }
}
