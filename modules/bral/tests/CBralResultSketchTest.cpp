// The corbel's result sketches on the result control's call log: the
// dispatch by result code, the entries of the label diagrams, the bars of
// demand, capacity and utilisation, and what happens without data or control.
#include <gtest/gtest.h>

#include <cmath>

#include "BralDialogs.h"
#include "EmfPlayer.h"
#include "PictureFolder.h"
#include "draw/Pictures.h"
#include "draw/Recording.h"
#include "graph2d/Control.h"

using namespace bral_test;

namespace {

// A result with every check present and every value set.
void fillResult(BralResult& r) {
    BralResult::Konsole& k = r.konsole;
    k.bZugband = k.bDruckstrebe = k.bAuflager = k.bBuegel = true;
    k.unten = {0, 4.2, 0, 4.52};
    k.oben = {0, 6.8, 0, 7.7};
    k.druckstrebe.aufzunehmen = 412;
    k.druckstrebe.aufnehmbar = 515;
    k.druckstrebe.ausnutzung = 0.8;
    k.auflager.vorh_sigma = 12.5;
    k.auflager.zul_sigma = 10;
    k.auflager.ausnutzung = 1.25;
    k.buegel.richtung = 1;
    k.buegel.as_vertikal = 2.1;
    k.buegel.asv_vertikal = 2.26;
    k.buegel.as_horizontal = 1.3;
    k.buegel.asv_horizontal = 1.57;
    BralResult::Balken& b = r.balken;
    b.bZugband = b.bDruckstrebe = b.bBuegel = b.bAufhaengung = true;
    b.unten = {0, 3.1, 0, 3.14};
    b.oben = {0, 1.2, 0, 1.57};
    b.unten_balken = {0, 5.5, 0, 6.03};
    b.druckstrebe.aufzunehmen = 210;
    b.druckstrebe.aufnehmbar = 350;
    b.druckstrebe.ausnutzung = 0.6;
    b.buegel.richtung = 2;
    b.buegel.as_vertikal = 3.3;
    b.aufhaengung.as = 2.9;
}

std::string caption(BralDialogs& dlg) { return dlg.Result().GetControl()->GetCaption().text; }

// The texts the diagram wrote, in order.
std::vector<std::string> writtenTexts(const std::vector<std::string>& calls) {
    std::vector<std::string> out;
    for (const std::string& c : Named(calls, "DrawText")) out.push_back(Texts(c)[0]);
    return out;
}

bool wrote(const std::vector<std::string>& calls, const std::string& text) {
    const auto t = writtenTexts(calls);
    return std::find(t.begin(), t.end(), text) != t.end();
}

}  // namespace

// Every code reaches its diagram; a folder code draws the first check present.
TEST(CBralResultSketch, EveryCodeReachesItsDiagram) {
    struct Case {
        int code;
        const char* title;
    };
    const Case cases[] = {
        {kResultKonsole, "Konsole - Zugband"},
        {kResultKonsoleZugband, "Konsole - Zugband"},
        {kResultKonsoleDruckstrebe, "Konsole - Druckstrebe"},
        {kResultKonsoleAuflager, "Konsole - Auflager"},
        {kResultKonsoleBuegel, "Konsole - Bügel (vertikal)"},
        {kResultBalken, "Balken - Zugband"},
        {kResultBalkenZugband, "Balken - Zugband"},
        {kResultBalkenDruckstrebe, "Balken - Druckstrebe"},
        {kResultBalkenBuegel, "Balken - Bügel (horizontal)"},
        {kResultBalkenAufhaengung, "Balken - Aufhängung"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        BralDialogs dlg;
        ASSERT_TRUE(dlg.Made());
        fillResult(dlg.Data().result);
        dlg.Forget();
        dlg.Data().DrawResultSketch(c.code);
        EXPECT_EQ(caption(dlg), c.title);
        const auto calls = dlg.CallsResult();
        ASSERT_GE(calls.size(), 4u);
        EXPECT_EQ(calls[0], "SetViewFlag(1)");
        EXPECT_EQ(calls[1], "Clear()");
        EXPECT_EQ(calls.back(), "SetViewWindow(0, 0, 0, 0)");
    }
    // Other codes draw nothing.
    for (int code : {0, -1, 0x10005, 0x20005, 0x1000}) {
        BralDialogs dlg;
        ASSERT_TRUE(dlg.Made());
        fillResult(dlg.Data().result);
        dlg.Forget();
        dlg.Data().DrawResultSketch(code);
        EXPECT_TRUE(dlg.CallsResult().empty()) << code;
    }
}

// 0x10000 falls through tie, strut, bearing; 0x20000 tie, strut, stirrups;
// with none of the three nothing is drawn and the last picture stays.
TEST(CBralResultSketch, FolderCodesFallThroughToThePresentCheck) {
    BralDialogs dlg;
    ASSERT_TRUE(dlg.Made());
    fillResult(dlg.Data().result);
    dlg.Data().result.konsole.bZugband = false;
    dlg.Data().DrawResultSketch(kResultKonsole);
    EXPECT_EQ(caption(dlg), "Konsole - Druckstrebe");
    dlg.Data().result.konsole.bDruckstrebe = false;
    dlg.Data().DrawResultSketch(kResultKonsole);
    EXPECT_EQ(caption(dlg), "Konsole - Auflager");
    dlg.Data().result.balken.bZugband = dlg.Data().result.balken.bDruckstrebe = false;
    dlg.Data().DrawResultSketch(kResultBalken);
    EXPECT_EQ(caption(dlg), "Balken - Bügel (horizontal)");

    dlg.Data().result.konsole.bAuflager = false;
    dlg.Data().result.balken.bBuegel = false;
    dlg.Forget();
    dlg.Data().DrawResultSketch(kResultKonsole);
    dlg.Data().DrawResultSketch(kResultBalken);
    EXPECT_TRUE(dlg.CallsResult().empty());
    EXPECT_EQ(caption(dlg), "Balken - Bügel (horizontal)");
    // The explicit codes draw whether or not the check is present.
    dlg.Data().DrawResultSketch(kResultKonsoleAuflager);
    EXPECT_EQ(caption(dlg), "Konsole - Auflager");
}

// Entries only for values above 0, each "prefix value" with two decimals; the
// scale maximum is the largest value listed, shown or not.
TEST(CBralResultSketch, LabelDiagramsShowPositiveValuesOnTheLargestScale) {
    BralDialogs dlg;
    ASSERT_TRUE(dlg.Made());
    fillResult(dlg.Data().result);
    BralResult::Balken& b = dlg.Data().result.balken;
    b.unten.as = -2.0;  // never an entry
    b.unten.asv = 0;
    b.oben.as = 1.2;
    b.unten_balken.asv = 6.03;
    dlg.Forget();
    dlg.Data().DrawResuBalkenZugband();
    const auto calls = dlg.CallsResult();
    EXPECT_FALSE(wrote(calls, "asu = -2.00"));
    EXPECT_FALSE(wrote(calls, "asvu = 0.00"));
    EXPECT_TRUE(wrote(calls, "aso = 1.20"));
    EXPECT_TRUE(wrote(calls, "asvo = 1.57"));
    EXPECT_TRUE(wrote(calls, "asbalken = 5.50"));
    EXPECT_TRUE(wrote(calls, "asvbalken = 6.03"));
    EXPECT_TRUE(wrote(calls, "cm²"));
    // The value scale is labelled with its maximum, 6.03.
    EXPECT_TRUE(wrote(calls, "6.03"));

    // The largest value is not shown when it is the only one of its sign:
    // all values 0 or less give the title and no entry.
    b.unten = b.oben = b.unten_balken = BralTie{};
    b.unten.as = -1;
    dlg.Forget();
    dlg.Data().DrawResuBalkenZugband();
    EXPECT_EQ(caption(dlg), "Balken - Zugband");
    for (const std::string& t : writtenTexts(dlg.CallsResult())) EXPECT_EQ(t.find(" = "), std::string::npos) << t;
}

// " (vertikal)" only for "richtung" 1; every other value is horizontal.
TEST(CBralResultSketch, StirrupTitleFollowsTheDirection) {
    for (int richtung : {1, 0, 2, -1}) {
        BralDialogs dlg;
        ASSERT_TRUE(dlg.Made());
        dlg.Data().result.konsole.buegel.richtung = richtung;
        dlg.Data().result.balken.buegel.richtung = richtung;
        const std::string tail = richtung == 1 ? " (vertikal)" : " (horizontal)";
        dlg.Data().DrawResuKonsoleBuegel();
        EXPECT_EQ(caption(dlg), "Konsole - Bügel" + tail) << richtung;
        dlg.Data().DrawResuBalkenBuegel();
        EXPECT_EQ(caption(dlg), "Balken - Bügel" + tail) << richtung;
    }
}

// Bars: demand and capacity as shares of the larger, the utilisation; a
// utilisation above 1 widens the scale to it (the unit line then stands at
// 50 / 1.25 = 40 below the base line's 50 over the block of height 50).
TEST(CBralResultSketch, BarsCompareDemandWithCapacity) {
    struct Case {
        const char* name;
        double demand, capacity, utilisation;
        std::vector<std::string> texts;  // demand, capacity, utilisation
        double unitLineY;                // y of the grey unit line
    };
    const Case cases[] = {
        {"bearing at 125 %", 12.5, 10, 1.25, {"12.50 MN/m²", "10.00 MN/m²", "1.25"}, 50 - 50 / 1.25},
        {"bearing at 80 %", 8, 10, 0.8, {"8.00 MN/m²", "10.00 MN/m²", "0.80"}, 0},
        // Nothing to carry and nothing allowed: no bars, not 0 / 0.
        {"both 0", 0, 0, 0, {"0.00 MN/m²", "0.00 MN/m²", "0.00"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BralDialogs dlg;
        ASSERT_TRUE(dlg.Made());
        BralBearing& a = dlg.Data().result.konsole.auflager;
        a.vorh_sigma = c.demand;
        a.zul_sigma = c.capacity;
        a.ausnutzung = c.utilisation;
        dlg.Forget();
        dlg.Data().DrawResuKonsoleAuflager();
        const auto calls = dlg.CallsResult();
        for (const std::string& t : c.texts) EXPECT_TRUE(wrote(calls, t)) << t;
        EXPECT_TRUE(wrote(calls, "vorh.Sigma"));
        EXPECT_TRUE(wrote(calls, "zul.Sigma"));
        EXPECT_TRUE(wrote(calls, "Ausnutzungsgrad"));
        for (const std::string& call : calls) EXPECT_EQ(call.find("nan"), std::string::npos) << call;
        // The grey unit line is the second line across the block from x 0 to 150.
        std::vector<double> across;
        for (const std::string& l : Named(calls, "DrawLine")) {
            const auto n = Numbers(l);
            if (n[0] == 0 && n[2] == 150) across.push_back(n[1]);
        }
        ASSERT_GE(across.size(), 2u);
        EXPECT_NEAR(across[1], c.unitLineY, 1e-4);
        if (c.demand == 0 && c.capacity == 0) {
            // Every bar rectangle is flat: no bar shows.
            for (const std::string& r : Named(calls, "DrawRectangle")) {
                const auto n = Numbers(r);
                if (n[0] >= 0 && n[2] <= 150 && n[1] == 50) EXPECT_NEAR(n[3], 50, 1e-9) << r;
            }
        }
    }
}

// Without the result control every diagram returns at once and the other
// controls are not touched; the data stays as it was.
TEST(CBralResultSketch, WithoutResultControlNothingIsDrawn) {
    BralDialogs dlg;
    ASSERT_TRUE(dlg.Made());
    fillResult(dlg.Data().result);
    dlg.Data().m_pResultGraph = nullptr;
    dlg.Forget();
    for (int code = kResultKonsole; code <= kResultKonsoleBuegel; ++code) dlg.Data().DrawResultSketch(code);
    for (int code = kResultBalken; code <= kResultBalkenAufhaengung; ++code) dlg.Data().DrawResultSketch(code);
    EXPECT_TRUE(dlg.CallsResult().empty());
    EXPECT_TRUE(dlg.Calls2D().empty());
    EXPECT_EQ(dlg.Data().result.konsole.druckstrebe.aufzunehmen, 412);
    EXPECT_EQ(dlg.Data().m_nCurResult, -1);
}

// What a person reads of the beam end's results on the result control, at
// the size the preview gives it and a larger one: every value whole
// inside the control, none on another or crossed by a line of the diagram
// (its bars, their frames, the separators), none on an arrowhead.
TEST(CBralResultSketch, BeamEndValuesStandClearOfTheirLines) {
    const int codes[] = {kResultBalkenZugband, kResultBalkenDruckstrebe, kResultBalkenBuegel, kResultBalkenAufhaengung};
    for (const CSize size : {CSize(640, 420), CSize(800, 525)}) {
        BralDialogs dlg;
        ASSERT_TRUE(dlg.Made());
        fillResult(dlg.Data().result);
        dlg.Result().MoveWindow(0, 0, size.cx, size.cy);
        for (const int code : codes) {
            SCOPED_TRACE(std::to_string(code) + " at " + std::to_string(size.cx) + " x " + std::to_string(size.cy));
            dlg.Data().DrawResultSketch(code);
            const draw::Recording shown = dlg.Result().GetControl()->Render();
            draw::WritePng(shown, kostra::testing::PicturePath("balken_result_" + std::to_string(code) + "_" +
                                                               std::to_string(size.cx) + ".png"));
            const draw::Box area{0, 0, double(shown.Width()), double(shown.Height())};
            EXPECT_EQ(kostra::testing::Describe(kostra::testing::LabelClashes(shown, area)), "");
            EXPECT_EQ(kostra::testing::TextsOnLines(shown), std::vector<std::string>{});
            EXPECT_EQ(kostra::testing::TextsOnArrowheads(shown), std::vector<std::string>{});
        }
    }
}
