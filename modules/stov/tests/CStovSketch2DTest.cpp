// The 2D system sketches of the stairs on the call logs of the graph
// controls of the real preview's 2D page, beside the real main dialog:
// the flight's side view, plan and sections, the landing's plan and
// sections, the header strip, the empty sketches and the picking of an
// element that leads to its input cell. Positions come from the sketch
// record worked by hand in CStovSketchRecordTest (default flight: 13 steps
// of 0.2618 x 0.13, h 0.16, s 0.2; default landing 2.5 x 1.5, s 0.15).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Golden.h"
#include "CallLog.h"
#include "StovDialogs.h"
#include "graphics/CQuorvis2D.h"
#include "graph2d/Control.h"
#include "helpers/TextFunctions.h"
#include "stov/CStovData.h"

using namespace stov_test;
using calllog::Calls;
using calllog::Contains;
using calllog::Joined;
using calllog::Named;


// --- golden call logs and pictures ------------------------------------------------------

TEST(CStovDataDraw2D, FlightsAndLandingsAreDrawnAndKept) {
    struct Case {
        const char* name;
        int tab;
        bool document;
        void (*fill)(StovSketches&);
        std::vector<int> controls;
    };
    const Case cases[] = {
        {"default_flight", CStovData::kTabLauf, false, [](StovSketches& s) { s.AddLauf("Lauf 1"); }, {1, 2, 3, 4}},
        {"flight_with_landings", CStovData::kTabLauf, false, AddFlightWithLandings, {2}},
        {"default_flight_document", CStovData::kTabLauf, true, [](StovSketches& s) { s.AddLauf("Lauf 1"); }, {2}},
        {"landing_two_sided", CStovData::kTabPode, false, [](StovSketches& s) { s.AddPode("Podest 1"); }, {1, 5, 6}},
        {"landing_three_sided", CStovData::kTabPode, false, AddThreeSidedLanding, {5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StovSketches s(c.tab);
        c.fill(s);
        s.data().m_pode.emplace_back();  // a landing beside the flights, a flight beside the landings
        s.data().m_lauf.emplace_back();
        if (c.document)
            s.data().DrawLauf2D(true);
        else
            s.data().Draw2D(0);
        // The 2D page shown, so that the kept pictures show the sketches.
        s.preview->m_page3D.ShowWindow(SW_HIDE);
        s.preview->m_page2D.ShowWindow(SW_SHOW);
        for (int control : c.controls) {
            const std::string name = std::string(c.name) + "_" + std::to_string(control);
            EXPECT_TRUE(kostra::testing::MatchesGolden(Joined(s.Calls(control)),
                                                       KOSTRA_TEST_DATA "/sketch_" + name + "_calls.txt"));
            EXPECT_TRUE(KeepWindow(s.preview->m_page2D.m_views[control - 1], name));
        }
    }
}

// --- the flight's side view, plan and sections ----------------------------------------

TEST(CStovDataDrawLauf2D, SupportsAreColouredByFixityWithThePercentageAbove) {
    struct Case {
        double fixity;
        const char* pen;  // fill of the support blocks: ColorGreenToRed
        const char* text;
    };
    const Case cases[] = {
        {0, "SetPen(0x00FA32, 0, 0, 1)", "0%"},      // RGB(50, 250, 0)
        {100, "SetPen(0x0032FA, 0, 0, 1)", "100%"},  // RGB(250, 50, 0)
        {50.7, "SetPen(0x009696, 0, 0, 1)", "50%"},  // the whole part: RGB(150, 150, 0)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StovSketches s;
        CStovData::StovLauf& l = s.AddLauf("Lauf 1");
        l.geom_u_einsp = c.fixity;
        l.geom_o_einsp = c.fixity;
        s.data().Draw2D(0);
        for (int control : {2, 3}) {
            const Calls& calls = s.Calls(control);
            const Calls rectangles = Named(calls, "DrawRectangle");
            // The lower support: the pen before its first rectangle fills it.
            std::size_t first = 0;
            while (first < calls.size() && calls[first].rfind("DrawRectangle(", 0) != 0) ++first;
            if (control == 3) {  // the plan's outline comes first, unfilled
                ++first;
                while (first < calls.size() && calls[first].rfind("DrawRectangle(", 0) != 0) ++first;
            }
            ASSERT_LT(first, calls.size());
            EXPECT_EQ(calls[first - 1], c.pen) << control;
            EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string(c.pen)), 2) << control;
        }
        // Side view: h = 0.16, block from x = -0.1 to 0; the text half a text
        // height above it, centred.
        const CStovData::StovSkizze& k = s.data().m_skizze;
        const double th = k.textHeight3D / 1.1;
        EXPECT_NEAR(k.lowerFixityLabel.y, 0.16 + th / 2, 1e-12);
        EXPECT_NEAR(k.upperFixityLabel.y, 0.16 + 1.69 + th / 2, 1e-12);
        EXPECT_LT(k.lowerFixityLabel.x, -0.05);
        const Calls& side = s.Calls(2);
        bool found = false;
        for (std::size_t i = 1; i < side.size(); ++i)
            if (side[i].find("\"" + std::string(c.text) + "\"") != std::string::npos &&
                side[i].rfind("DrawText(", 0) == 0) {
                found = true;
                EXPECT_TRUE(Contains({side.begin() + static_cast<long>(i) - 3, side.begin() + static_cast<long>(i)},
                                     "SetTextBackground(11, 0)") ||
                            Contains({side.begin() + static_cast<long>(i) - 3, side.begin() + static_cast<long>(i)},
                                     "SetTextBackground(12, 0)"));
            }
        EXPECT_TRUE(found);
    }
}

TEST(CStovDataDrawLauf2D, FlightLoadsOnlyWhereTheyHaveALength) {
    struct Case {
        double lower, upper;
        bool lowerBand, upperBand;
    };
    const Case cases[] = {{0, 0, false, false}, {1.5, 0, true, false}, {0, 0.75, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lower + c.upper);
        StovSketches s;
        CStovData::StovLauf& l = s.AddLauf("Lauf 1");
        l.geom_u_cl = c.lower;
        l.geom_o_cl = c.upper;
        s.data().Draw2D(0);
        const Calls& side = s.Calls(2);
        EXPECT_EQ(Contains(side, "SetTextBackground(19, 0)"), c.lowerBand);
        EXPECT_EQ(Contains(side, "SetTextBackground(20, 0)"), c.upperBand);
        EXPECT_EQ(Contains(side, "\"1.50 m\""), c.lowerBand);
        EXPECT_EQ(Contains(side, "\"0.75 m\""), c.upperBand);
        EXPECT_FALSE(Contains(side, "\"0.00 m\""));
    }
}

TEST(CStovDataDrawLauf2D, BodyIsOnePolygonAtAnyStepCount) {
    // 5.0 m of 1 cm treads: 5.005 / 0.01 + 0.05 -> 500 steps, 2 x 500 + 8 points.
    StovSketches s;
    CStovData::StovLauf& l = s.AddLauf("Lauf 1");
    l.geom_laenge = 5.0;
    l.geom_auftritt = 1;
    l.geom_steigung = 0.5;
    s.data().Draw2D(0);
    ASSERT_EQ(s.data().m_skizze.stepCount, 500);
    const Calls polygons = Named(s.Calls(2), "DrawPolygon");
    int bodies = 0;
    for (const std::string& p : polygons) bodies += p.rfind("DrawPolygon(1008,", 0) == 0;
    EXPECT_EQ(bodies, 2);  // filled, then outlined
    // The plan: a line per riser and 14 others (first and last riser, five
    // boundaries, two wiped wall edges, the run arrow's two, three extent lines).
    EXPECT_EQ(Named(s.Calls(3), "DrawLine").size(), 500u + 14u);
}

namespace {

// The height of the first text of the control that reads exactly text.
double TextHeight(const Calls& calls, const std::string& text) {
    for (const std::string& c : calls)
        if (c.rfind("DrawText(", 0) == 0 && c.find("\"" + text + "\"") != std::string::npos) {
            double x, y, a, h;
            std::sscanf(c.c_str(), "DrawText(%lf, %lf, %lf, %lf", &x, &y, &a, &h);
            return h;
        }
    return 0;
}

}  // namespace

TEST(CStovDataDrawLauf2D, DocumentTextsOfTheSideViewAreSmaller) {
    StovSketches screen, document;
    screen.AddLauf("Lauf 1");
    document.AddLauf("Lauf 1");
    screen.data().DrawLauf2D(false);
    document.data().DrawLauf2D(true);
    // 0.06 / 0.1 of the same fitted view; the log writes heights to six
    // significant digits, so their ratio holds to about 1e-5.
    const double side = TextHeight(screen.Calls(2), "Seitenansicht");
    ASSERT_GT(side, 0);
    EXPECT_NEAR(TextHeight(document.Calls(2), "Seitenansicht") / side, 0.6, 1e-5);
    EXPECT_NEAR(TextHeight(document.Calls(2), "0%") / TextHeight(screen.Calls(2), "0%"), 0.6, 1e-5);
    EXPECT_NEAR(TextHeight(document.Calls(3), "Draufsicht"), TextHeight(screen.Calls(3), "Draufsicht"),
                1e-9);
    EXPECT_NEAR(TextHeight(document.Calls(4), "Feld"), TextHeight(screen.Calls(4), "Feld"), 1e-9);
}

TEST(CStovDataDrawLauf2D, DimensionsShowValuesOrSymbols) {
    struct Case {
        const char* what;
        double ll, tread_cm;
        std::vector<std::string> labels;  // the side view's dimensions in order
    };
    const Case cases[] = {
        // A new flight: the symbols, rise 13 x 0.13; part lengths of 0 have
        // no extent, and a dimension without extent is not drawn.
        // Its rise and slope are the defaults' and no figure of the flight:
        // symbols too.
        {"new flight", 0, 0, {"Gesamtlänge", "Höhe", "Steigung", "Auftritt"}},
        // No step fits 0.125 m: no riser, tread or rise dimension; the
        // length as entered, not rounded to two decimals ("0.12").
        {"no steps", 0.125, 25, {"0.125"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StovSketches s;
        CStovData::StovLauf& l = s.AddLauf("Lauf 1");
        l.geom_laenge = c.ll;
        l.geom_auftritt = c.tread_cm;
        s.data().Draw2D(0);
        std::vector<std::string> labels;
        for (const std::string& d : Named(s.Calls(2), "DrawDimension")) {
            const std::size_t a = d.find('"'), b = d.find('"', a + 1);
            labels.push_back(d.substr(a + 1, b - a - 1));
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(Contains(s.Calls(2), "\"26.41\""), false);
    }
}

// The side view draws the flight the calculation has, whatever the older
// fields of the file say: the lower landing portion from the outer end to
// lpu, the steps, the upper portion up to the total length, the supports
// beyond both outer ends (the calculation's span is the total length), and
// the riser and tread as entered. A flight with a landing portion of 1.40 m
// was drawn with its first riser at the unloaded and loaded lengths (0 here),
// the portion left out and the supports at the ends of the steps; a riser of
// 17.5 cm was labelled 0.17.
TEST(CStovDataDrawLauf2D, TheSideViewDrawsTheFlightOfTheData) {
    struct Case {
        const char* what;
        double ll, lpu, lpo, riser_cm, tread_cm;
        int steps;  // (ll - lpu - lpo) x 1.001 / tread + 0.05, whole
        const char* riser;
        const char* tread;
    };
    const Case cases[] = {
        // 4.2 - 1.4 = 2.8: 2.8028 / 0.28 + 0.05 = 10.06 -> 10 steps, rise 1.75.
        {"landing portion below", 4.2, 1.4, 0, 17.5, 28, 10, "0.175", "0.28"},
        {"landing portion above", 4.2, 0, 1.4, 17.5, 28, 10, "0.175", "0.28"},
        // 5.0 - 1.4 - 0.8 = 2.8 as well.
        {"both", 5.0, 1.4, 0.8, 16.25, 28, 10, "0.1625", "0.28"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StovSketches s;
        CStovData::StovLauf& l = s.AddLauf("Lauf 1");
        l.geom_laenge = c.ll;
        l.lpu = c.lpu;
        l.lpo = c.lpo;
        l.geom_steigung = c.riser_cm;
        l.geom_auftritt = c.tread_cm;
        l.quer_h = 18;
        l.quer_d = 15;
        // An older file's loaded lengths, which the calculation does not read.
        l.geom_u_c_be = 0.3;
        l.geom_o_c_be = 0.2;
        s.data().Draw2D(0);
        const Calls& side = s.Calls(2);
        const double h = 0.18, H = c.steps * c.riser_cm / 100, width = 0.2 * c.ll / 3.4;
        ASSERT_EQ(s.data().m_skizze.stepCount, c.steps);

        // The body: the first polygon, its corners as (x, y).
        const std::vector<double> body = calllog::Numbers(Named(side, "DrawPolygon").at(0));
        ASSERT_EQ(body[0], 2 * c.steps + 8);
        std::vector<XY> corners;
        for (std::size_t i = 1; i + 1 < body.size(); i += 2) corners.push_back(XY{body[i], body[i + 1]});
        const auto has = [&corners](double x, double y) {
            return std::any_of(corners.begin(), corners.end(),
                               [&](const XY& p) { return calllog::Near(p.x, x) && calllog::Near(p.y, y); });
        };
        double left = 1e9, right = -1e9, top = -1e9;
        for (const XY& p : corners) left = std::min(left, p.x), right = std::max(right, p.x), top = std::max(top, p.y);
        EXPECT_NEAR(left, 0, 1e-4);
        EXPECT_NEAR(right, c.ll, 1e-4);
        EXPECT_NEAR(top, h + H, 1e-4);
        EXPECT_TRUE(has(c.lpu, h)) << "the first riser at lpu";
        EXPECT_TRUE(has(c.ll - c.lpo, h + H)) << "the last tread ends where the upper portion begins";
        EXPECT_TRUE(has(c.ll, h + H)) << "the upper portion reaches the total length";

        // The supports, half a support width wide, at both outer ends.
        const Calls supports = Named(side, "DrawRectangle");
        ASSERT_GE(supports.size(), 2u);
        const std::vector<double> lower = calllog::Numbers(supports.front()), upper = calllog::Numbers(supports.back());
        EXPECT_NEAR(std::max(lower[0], lower[2]), 0, 1e-4);
        EXPECT_NEAR(std::min(lower[0], lower[2]), -width / 2, 1e-4);
        EXPECT_NEAR(std::min(upper[0], upper[2]), c.ll, 1e-4);
        EXPECT_NEAR(std::max(upper[0], upper[2]), c.ll + width / 2, 1e-4);

        // The dimensions: riser and tread as entered, the landing portions with
        // their lengths, the total length from end to end.
        std::vector<std::string> labels;
        for (const std::string& d : Named(side, "DrawDimension")) labels.push_back(calllog::Texts(d).at(0));
        for (const char* text : {c.riser, c.tread})
            EXPECT_NE(std::find(labels.begin(), labels.end(), text), labels.end()) << text;
        for (double portion : {c.lpu, c.lpo})
            if (portion > 0)
                EXPECT_NE(std::find(labels.begin(), labels.end(), FormatDouble(portion, 2)), labels.end()) << portion;
        EXPECT_EQ(std::find(labels.begin(), labels.end(), "0.17"), labels.end());
    }
}

// --- the landing ------------------------------------------------------------------------

TEST(CStovDataDrawPode2D, DefaultLandingAndItsSupports) {
    for (int lagerungsart : {0, 1}) {
        SCOPED_TRACE(lagerungsart);
        StovSketches s(CStovData::kTabPode);
        s.AddPode("Podest 1").lagerungsart = lagerungsart;
        s.data().Draw2D(0);
        const Calls& plan = s.Calls(5);
        std::vector<std::string> labels;
        for (const std::string& d : Named(plan, "DrawDimension")) {
            const std::size_t a = d.find('"'), b = d.find('"', a + 1);
            labels.push_back(d.substr(a + 1, b - a - 1));
        }
        EXPECT_EQ(labels, (std::vector<std::string>{"aR", "bT", "bT", "aR", "l", "b"}));
        labels.clear();
        for (const std::string& d : Named(s.Calls(6), "DrawDimension")) {
            const std::size_t a = d.find('"'), b = d.find('"', a + 1);
            labels.push_back(d.substr(a + 1, b - a - 1));
        }
        EXPECT_EQ(labels, (std::vector<std::string>{"h", "d", "h", "d"}));
        // 2.5 x 1.5, s = 0.15: stubs 1.0 wide at 0.1 from both ends, 2.25 s long.
        EXPECT_TRUE(Contains(plan, "DrawLine(0.1, -1.5, 0.1, -1.8375)"));
        EXPECT_TRUE(Contains(plan, "DrawLine(1.1, -1.5, 1.1, -1.8375)"));
        EXPECT_TRUE(Contains(plan, "DrawLine(1.4, -1.5, 1.4, -1.8375)"));
        EXPECT_TRUE(Contains(plan, "DrawLine(2.4, -1.5, 2.4, -1.8375)"));
        EXPECT_TRUE(Contains(plan, "DrawPolygon(4, [(-0.075,-1.5) (-0.075,0) (0,0) (0,-1.5)])"));
        EXPECT_TRUE(Contains(plan, "DrawPolygon(4, [(2.5,0) (2.575,0) (2.575,-1.5) (2.5,-1.5)])"));
        EXPECT_EQ(Contains(plan, "DrawPolygon(4, [(0,0) (0,0.075) (2.5,0.075) (2.5,0)])"), lagerungsart == 1);
        EXPECT_EQ(s.data().m_skizze.edgeCount, 2 + lagerungsart);
    }
}

TEST(CStovDataDrawPode2D, DocumentFormEqualsTheScreen) {
    StovSketches screen(CStovData::kTabPode), document(CStovData::kTabPode);
    screen.AddPode("Podest 1");
    document.AddPode("Podest 1");
    screen.data().DrawPode2D(false);
    document.data().DrawPode2D(true);
    for (int control : {1, 5, 6}) EXPECT_EQ(screen.Calls(control), document.Calls(control));
}

// --- Draw2D, the frame and picking -------------------------------------------------------

TEST(CStovDataDraw2D, TheTabChoosesTheSketch) {
    struct Case {
        int tab;
        bool landing;
    };
    const Case cases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        StovSketches s(c.tab);
        s.AddLauf("Lauf 1");
        s.AddPode("Podest 1");
        // The preview's output buttons shown: the sketch has them follow the 2D tab (hidden).
        s.preview->UpdateButtons(StovPreviewDialog::kTabOutput);
        ASSERT_TRUE(s.preview->m_btnEdit.GetStyle() & WS_VISIBLE);
        s.data().Draw2D(0);
        EXPECT_FALSE(s.preview->m_btnEdit.GetStyle() & WS_VISIBLE);
        EXPECT_FALSE(s.preview->m_btnPrint.GetStyle() & WS_VISIBLE);
        // The 2D page shows the views of the member drawn, on every tab: a
        // landing's plan never stands under the flight's name.
        EXPECT_EQ((s.preview->m_page2D.m_views[4].GetStyle() & WS_VISIBLE) != 0, c.landing);
        EXPECT_EQ((s.preview->m_page2D.m_views[1].GetStyle() & WS_VISIBLE) != 0, !c.landing);
        EXPECT_EQ(s.Calls(2).empty(), c.landing);
        EXPECT_EQ(s.Calls(5).empty(), !c.landing);
        EXPECT_TRUE(Contains(s.Calls(1), c.landing ? "\"Podest 1\"" : "\"Lauf 1\""));
    }
    // Without a main dialog or a preview nothing is drawn.
    StovSketches noMain;
    noMain.AddLauf("Lauf 1");
    noMain.data().SetMainDlg(nullptr);
    noMain.data().Draw2D(0);
    StovSketches noPreview;
    noPreview.AddLauf("Lauf 1");
    noPreview.data().SetPreviewDlg(nullptr);
    noPreview.data().Draw2D(0);
    for (int control = 1; control <= 6; ++control) {
        EXPECT_TRUE(noMain.Calls(control).empty());
        EXPECT_TRUE(noPreview.Calls(control).empty());
    }
    // A missing control: nothing at all.
    StovSketches missing;
    missing.AddLauf("Lauf 1");
    missing.data().m_p2DGraphs[3] = nullptr;
    missing.data().Draw2D(0);
    for (int control = 1; control <= 6; ++control) EXPECT_TRUE(missing.Calls(control).empty());
}

TEST(CStovDataDraw2D, EmptySketchesSayWhatIsMissing) {
    struct Case {
        const char* what;
        int flights, landings, activeLauf, activePode, tab;
        const char* message;
    };
    const Case cases[] = {
        {"flights, no landings, landings page", 1, 0, 0, 0, CStovData::kTabPode, "Keine Podeste definiert..."},
        {"no flights", 0, 1, 0, 0, CStovData::kTabLauf, "Keine Läufe definiert..."},
        {"nothing", 0, 0, 0, 0, CStovData::kTabLauf, "Keine Läufe / Podeste definiert..."},
        {"active flight beyond the list", 2, 1, 2, 0, CStovData::kTabLauf, " "},
        {"active landing beyond the list", 1, 1, 0, -1, CStovData::kTabPode, " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StovSketches s(c.tab);
        for (int i = 0; i < c.flights; ++i) s.AddLauf("Lauf");
        for (int i = 0; i < c.landings; ++i) s.AddPode("Podest");
        s.data().m_nActiveLauf = c.activeLauf;
        s.data().m_nActivePode = c.activePode;
        s.data().Draw2D(0);
        const std::string caption = "SetCaption(\"" + std::string(c.message) + "\", 4, 30)";
        for (int control = 1; control <= 6; ++control) {
            const Calls& calls = s.Calls(control);
            const bool captioned = control == 2 || control == 5;
            EXPECT_EQ(Contains(calls, caption), captioned) << control;
            EXPECT_EQ(calls.front(), "Clear()") << control;
            EXPECT_EQ(calls.back(), "SetViewWindow(0, 0, 0, 0)") << control;
            EXPECT_EQ(Named(calls, "DrawText").size(), 0u) << control;
        }
        EXPECT_TRUE(Contains(s.Calls3D(), "\"" + std::string(c.message) + "\""));
        EXPECT_EQ(s.CallsHeader3D().front(), "Clear()");
    }
}

// The message of the empty sketches stands in a view's caption, which
// clearing the view's drawing keeps: once the flight or landing it missed
// is there, its sketch takes the message away.
TEST(CStovDataDraw2D, TheEmptySketchesMessageLeavesWithTheFirstMember) {
    const struct {
        const char* what;
        int tab;
        int view;  // the page's control the member is drawn into
    } cases[] = {{"flight", CStovData::kTabLauf, 1}, {"landing", CStovData::kTabPode, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StovSketches s(c.tab);
        s.data().Draw2D(0);
        const graph2d::Control* view = s.preview->m_page2D.m_views[c.view].GetControl();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetCaption().text, "Keine Läufe / Podeste definiert...");
        if (c.tab == CStovData::kTabLauf)
            s.AddLauf("L1");
        else
            s.AddPode("P1");
        s.data().m_nActiveLauf = s.data().m_nActivePode = 0;
        s.data().Draw2D(0);
        EXPECT_EQ(view->GetCaption().text, "");
        // The member's name is the header's.
        EXPECT_TRUE(Contains(s.Calls(1), c.tab == CStovData::kTabLauf ? "\"L1\"" : "\"P1\""));
    }
}

TEST(CStovDataDrawResultSketch, PicksLeadToTheirInputCells) {
    struct Case {
        int number;
        int tab;
        StovGrid grid;
        int row, column;
    };
    const Case cases[] = {
        {4, 2, StovGrid::kLaufGrid05, 1, 1},  {8, 2, StovGrid::kLaufGrid05, 3, 1},
        {11, 2, StovGrid::kLaufGrid06, 5, 1}, {2, 2, StovGrid::kLaufGrid06, 2, 1},
        {15, 2, StovGrid::kLaufGrid06, 2, 1}, {10, 2, StovGrid::kLaufGrid05, 2, 1},
        {20, 2, StovGrid::kLaufGrid06, 4, 2}, {13, 2, StovGrid::kLaufGrid04, 1, 1},
        {41, 3, StovGrid::kPodeGrid05, 4, 1}, {45, 3, StovGrid::kPodeGrid04, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        StovSketches s;
        s.AddLauf("Lauf 1");
        s.AddPode("Podest 1");
        // The pages show the position, the main dialog its control-values
        // tab: every pick changes the tab.
        s.Load(CStovData::kTabSteu);
        s.data().Draw2D(0);
        CQuorvis2D* picked = c.tab == 3 ? &s.preview->m_page2D.m_views[4] : &s.preview->m_page2D.m_views[1];
        s.ForgetCalls();
        s.data().DrawResultSketch(picked, c.number);
        // The main dialog on the tab of the input, its page shown, the grid's focus on the cell.
        EXPECT_EQ(s.dlg->GetCurrentTab(), c.tab);
        CWnd& page = c.tab == 3 ? static_cast<CWnd&>(s.pode()) : static_cast<CWnd&>(s.lauf());
        EXPECT_TRUE(page.GetStyle() & WS_VISIBLE);
        const CCellID focus = s.dlg->GridOf(c.grid)->GetFocusCell();
        EXPECT_EQ(focus.row, c.row);
        EXPECT_EQ(focus.column, c.column);
        // Highlighted, and again after the page change redrew the sketch;
        // between them the cell's focus highlights its dimension.
        const Calls& calls = picked->GetControl()->Calls();
        ASSERT_FALSE(calls.empty());
        const std::string highlight = "SetObjectStyle(" + std::to_string(c.number) + ", 0x4040C0, 1, 3)";
        EXPECT_EQ(calls.front(), highlight);
        EXPECT_EQ(calls.back(), highlight);
        EXPECT_TRUE(Contains(calls, "Clear()"));
        EXPECT_GE(Named(calls, "SetObjectStyle").size(), 3u);  // highlight, restore, highlight
    }
}

TEST(CStovDataDrawResultSketch, NumberZeroOnlyTakesTheHighlightOff) {
    StovSketches s;
    s.AddLauf("Lauf 1");
    s.data().Draw2D(0);
    s.data().DrawResultSketch(&s.preview->m_page2D.m_views[1], 9);
    s.ForgetCalls();
    // The main dialog elsewhere: a pick that leads to a cell would bring the flights tab.
    s.Load(CStovData::kTabSteu);
    s.ForgetCalls();
    const CCellID focus = s.lauf().m_grid05.GetFocusCell();
    s.data().DrawResultSketch(&s.preview->m_page2D.m_views[1], 0);
    EXPECT_EQ(s.Calls(2), (Calls{"SetObjectStyle(9, 0xC04040, 0, 3)", "SetObjectStyle(9, 0xC04040, 0, 3)"}));
    EXPECT_EQ(s.dlg->GetCurrentTab(), CStovData::kTabSteu);
    // A number outside the table moves the highlight only.
    s.data().DrawResultSketch(&s.preview->m_page2D.m_views[1], 30);
    EXPECT_EQ(s.dlg->GetCurrentTab(), CStovData::kTabSteu);
    EXPECT_EQ(s.lauf().m_grid05.GetFocusCell().row, focus.row);
    EXPECT_EQ(s.lauf().m_grid05.GetFocusCell().column, focus.column);
    EXPECT_EQ(s.Calls(2).back(), "SetObjectStyle(30, 0x4040C0, 1, 3)");
}

TEST(CStovDataDraw2D, DisplaySwitchesChangeNothingAndMenusStayEmpty) {
    StovSketches on, off;
    on.AddLauf("Lauf 1");
    off.AddLauf("Lauf 1");
    off.data().m_steu.bemassung2d = 0;
    off.data().m_steu.lasten2d = 0;
    off.data().m_steu.auflager2d = 0;
    off.data().m_steu.hlasten2d = 0;
    off.data().m_steu.vlasten2d = 0;
    off.data().m_steu.zlasten2d = 0;
    off.data().m_steu.schriftgrad2d = 2.0;
    on.data().Draw2D(0);
    off.data().Draw2D(0);
    for (int control = 1; control <= 4; ++control) {
        EXPECT_EQ(on.Calls(control), off.Calls(control)) << control;
        EXPECT_FALSE(Contains(on.Calls(control), "AddMenuItem")) << control;
    }
    // The 3D menu offers the two perspective commands.
    on.data().AttachSketchMenu3D(&on.preview->m_page3D.m_view);
    EXPECT_TRUE(Contains(on.Calls3D(), "Perspektive merken"));
    on.data().AttachSketchMenu2D(nullptr);
    on.data().AttachSketchMenu3D(nullptr);
}

TEST(CStovDataDraw2D, APickedObjectReportsItsElementNumberOrNone) {
    // The control reports the element an object was drawn as: the total
    // length's label in the plan, the fixity texts and the flight load in the
    // side view; the outlines and the titles report 0, which leads to no
    // input; the header's name is its caption, no object a pick reaches; no
    // element label sits on an opaque box.
    StovSketches s;
    CStovData::StovLauf& l = s.AddLauf("Lauf 1");
    l.geom_u_cl = 1.5;
    l.geom_u_einsp = 30;
    l.geom_o_einsp = 70;
    s.data().Draw2D(0);
    struct Case {
        int view;
        const char* text;
        LONG number;
    };
    const Case cases[] = {{2, "Gesamtlänge", 4}, {1, "30%", 11}, {1, "70%", 12}, {1, "Seitenansicht", 0},
                          {2, "Draufsicht", 0},  {3, "Querschnittswerte", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bool found = false;
        for (const auto& o : s.preview->m_page2D.m_views[static_cast<std::size_t>(c.view)].GetControl()->GetScene().Objects())
            if (o.text == c.text) {
                found = true;
                EXPECT_EQ(o.number, c.number);
                EXPECT_FALSE(o.opaque);
            }
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(s.preview->m_page2D.m_views[0].GetControl()->GetCaption().text, "Lauf 1");
    for (int view = 0; view < 4; ++view) {
        const auto& objects = s.preview->m_page2D.m_views[static_cast<std::size_t>(view)].GetControl()->GetScene().Objects();
        ASSERT_FALSE(objects.empty());
        EXPECT_EQ(objects.front().number, 0) << view;
    }
    // The load's band: a numbered outline over what the drawing style drew.
    int band = 0;
    for (const auto& o : s.preview->m_page2D.m_views[1].GetControl()->GetScene().Objects())
        if (o.number == 19) ++band;
    EXPECT_EQ(band, 1);
}
