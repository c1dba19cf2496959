// The sketches drawn from the record on scenes without any window: each
// kind gives the calls the preview's views log for it (the module's golden
// files, less the view's own switching off of picking), and a position
// without names is drawn with its kind's names while it keeps none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CallLog.h"
#include "TempDir.h"
#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"
#include "rovacalc/RovaRecord.h"
#include "rovacalc/RovaSectionOutline.h"
#include "rovacalc/RovaSketch.h"
#include "rovacalc/tests/RovaTestPositions.h"

namespace {

// The preview's golden call logs stand with the module's tests.
std::string ModuleGolden(const std::string& name) {
    return kostra::testing::ReadFileBytes(std::string(KOSTRA_TEST_DATA) + "/../../../rova/tests/data/" + name);
}

// A log less the lines of one call.
std::string Without(const std::string& log, const std::string& call) {
    std::string out;
    std::size_t at = 0;
    while (at < log.size()) {
        std::size_t end = log.find('\n', at);
        end = end == std::string::npos ? log.size() : end + 1;
        const std::string line = log.substr(at, end - at);
        if (line.rfind(call + "(", 0) != 0) out += line;
        at = end;
    }
    return out;
}

struct Kind {
    const char* name;
    void (*fill)(CRovaCalcData&);
};

// The kinds as the module's sketch tests fill them.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"rechteck", [](CRovaCalcData& d) { rova_test::Rectangle(d, 30, 50); }},
        {"plattenbalken", [](CRovaCalcData& d) { rova_test::TBeam(d); }},
        {"kreis",
         [](CRovaCalcData& d) {
             rova_test::Circle(d, 40);
             d.rec.ein.m_Namen = {""};
         }},
        {"kreisring",
         [](CRovaCalcData& d) {
             rova_test::Ring(d, 60, 40);
             d.rec.ein.m_Namen = {"", ""};
         }},
        {"platte", [](CRovaCalcData& d) { rova_test::Plate(d); }},
    };
    return kinds;
}

std::string Sketch2D(const CRovaCalcData& d) {
    graph2d::SceneCanvas scene;
    RovaStartSketch2D(scene);
    RovaDrawSketch2D(d.rec.ein, d.rec.view, scene);
    return calllog::Joined(scene.Calls());
}

}  // namespace

TEST(RovaSketch, EachKindDrawsOnASceneAsInThePreview) {
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.name);
        CRovaCalcData d;
        k.fill(d);
        d.UpdateColors();
        // The outline and centroid as the preview's 2D sketch leaves them;
        // the 3D sketch's loads stand at that centroid.
        ASSERT_TRUE(RovaKeepSketchOutline(d.rec));
        EXPECT_EQ(Sketch2D(d), Without(ModuleGolden(std::string("sketch2d_") + k.name + ".txt"), "SetPickMode"));

        // The 3D golden of the plate leaves out the edge bars its record holds.
        if (d.rec.ein.m_Flaebem) d.rec.ein.m_Rand.clear();
        d.rec.view.m_nAktKollektiv = 0;
        graph3d::SceneCanvas scene3D;
        EXPECT_TRUE(RovaDrawSketch3D(d.rec.ein, d.rec.kept, d.rec.view, scene3D));
        EXPECT_EQ(calllog::Joined(scene3D.Calls()), ModuleGolden(std::string("sketch3d_") + k.name + ".txt"));
    }
}

// A rectangle and a circle without names are dimensioned with their kind's
// names as a position given them is, and keep no names and no outline.
TEST(RovaSketch, APositionWithoutNamesIsDrawnWithItsKindsNames) {
    struct Case {
        const char* what;
        void (*fill)(CRovaCalcData&);
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"rectangle", [](CRovaCalcData& d) { rova_test::Rectangle(d, 30, 50); }, {"Höhe", "Breite"}},
        {"circle", [](CRovaCalcData& d) { rova_test::Circle(d, 40); }, {"Durchmesser"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRovaCalcData unnamed;
        c.fill(unnamed);
        unnamed.rec.ein.m_Namen.clear();
        unnamed.rec.ein.m_Punkte.clear();
        CRovaCalcData named;
        c.fill(named);
        named.rec.ein.m_Namen.clear();
        named.rec.ein.m_Punkte.clear();
        ASSERT_TRUE(RovaFillDefaultNames(named.rec.ein));
        EXPECT_EQ(named.rec.ein.m_Namen, c.names);

        const std::string drawn = Sketch2D(unnamed);
        EXPECT_EQ(drawn, Sketch2D(named));
        for (const std::string& name : c.names) EXPECT_NE(drawn.find('"' + name + '"'), std::string::npos) << name;
        graph3d::SceneCanvas unnamed3D, named3D;
        RovaDrawSketch3D(unnamed.rec.ein, unnamed.rec.kept, unnamed.rec.view, unnamed3D);
        RovaDrawSketch3D(named.rec.ein, named.rec.kept, named.rec.view, named3D);
        EXPECT_EQ(unnamed3D.Calls(), named3D.Calls());
        EXPECT_TRUE(unnamed.rec.ein.m_Namen.empty());
        EXPECT_TRUE(unnamed.rec.ein.m_Punkte.empty());
    }
}
