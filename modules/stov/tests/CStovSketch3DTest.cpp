// The redraw of the preview's page and the 3D system sketches of the stairs
// on the graph controls' call logs: which page draws what, the flight as a
// solid with supports coloured by their fixity, load-zone boundaries,
// dimensions and flight loads, and the landing with its supports and the
// two stubs of flights of a fixed size. Sizes come from the sketch record
// worked by hand in CStovSketchRecordTest (default flight: width 1.0, h
// 0.16, s 0.2).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "CallLog.h"
#include "EmfPlayer.h"
#include "Golden.h"
#include "PictureFolder.h"
#include "StovDialogs.h"
#include "basedata/CBaseData.h"
#include "draw/Pictures.h"
#include "frame/CRegSettings.h"
#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "helpers/DrawColours.h"
#include "helpers/SmallHelpers.h"
#include "win/Screen.h"

using namespace stov_test;
using calllog::Calls;
using calllog::Contains;
using calllog::Joined;
using calllog::Named;
using calllog::Numbers;

namespace {

// The colours of the SetColor calls that come right before each extrusion.
std::vector<unsigned> BodyColours(const Calls& calls) {
    std::vector<unsigned> out;
    unsigned colour = 0;
    for (const std::string& c : calls) {
        if (c.rfind("SetColor(", 0) == 0) colour = static_cast<unsigned>(Numbers(c)[0]);
        if (c.rfind("ExtrudeProfile(", 0) == 0) out.push_back(colour);
    }
    return out;
}

// The text height of the SetColor calls that precede the first oriented text.
double DimensionTextHeight(const Calls& calls) {
    double height = -1;
    for (const std::string& c : calls) {
        if (c.rfind("SetColor(", 0) == 0) height = Numbers(c).back();
        if (c.rfind("DrawTextOriented(", 0) == 0) return height;
    }
    return -1;
}

// The colour set last before the call of the name.
unsigned ColourBefore(const Calls& calls, const std::string& name) {
    unsigned colour = 0;
    for (const std::string& c : calls) {
        if (c.rfind("SetColor(", 0) == 0) colour = static_cast<unsigned>(Numbers(c)[0]);
        if (c.rfind(name + "(", 0) == 0) return colour;
    }
    return 0xFFFFFFFFu;
}

// The polygons drawn in the colour, each as its corners (x, y, z).
using Corners = std::vector<std::array<double, 3>>;
std::vector<Corners> FacesIn(const Calls& calls, unsigned colour) {
    std::vector<Corners> out;
    unsigned current = 0;
    for (const std::string& c : calls) {
        if (c.rfind("SetColor(", 0) == 0) current = static_cast<unsigned>(Numbers(c)[0]);
        if (c.rfind("DrawPolygon(", 0) != 0 || current != colour) continue;
        const std::vector<double> n = Numbers(c);
        Corners face;
        for (std::size_t i = 0; i < static_cast<std::size_t>(n[0]); ++i)
            face.push_back({n[1 + 3 * i], n[2 + 3 * i], n[3 + 3 * i]});
        out.push_back(face);
    }
    return out;
}

double Extreme(const std::vector<Corners>& faces, int axis, bool largest) {
    double v = largest ? -1e9 : 1e9;
    for (const Corners& f : faces)
        for (const auto& p : f) v = largest ? std::max(v, p[axis]) : std::min(v, p[axis]);
    return v;
}

bool Invalidated(const CWnd& w) {
    for (const win::test::Invalidation& i : win::test::Invalidations())
        if (i.hwnd == w.m_hWnd && i.erase) return true;
    return false;
}

// Colours of the sketch record: the flight's body ("rgb7", grey), the load
// zones RGB(192, 64, 64), the landing RGB(220, 150, 0), its supports RGB(192,
// 64, 64), the stubs RGB(64, 192, 64).
constexpr unsigned kBody = 0x808080, kZone = 0x4040C0, kLanding = 0x0096DC, kSupport = 0x4040C0, kStub = 0x40C040;

}  // namespace

// --- redraw and 3D dispatch ---------------------------------------------------------------

// The preview's page decides: the 3D page draws the 2D sketch (which sets the
// 3D text height) and then the 3D sketch, the 2D page the 2D sketch, the
// result page the selected check's sketch, the output page nothing; every
// page re-reads the colours and invalidates the nine windows with erasing.
TEST(CStovDataRedraw, DrawsWhatThePreviewShowsAndInvalidatesEveryWindow) {
    struct Case {
        int tab;
        bool drawn2D, drawn3D, drawnResult;
    };
    const Case cases[] = {{StovPreviewDialog::kTab3D, true, true, false},
                          {StovPreviewDialog::kTab2D, true, false, false},
                          {StovPreviewDialog::kTabOutput, false, false, false},
                          {StovPreviewDialog::kTabResult, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        StovSketches s;
        s.AddLauf("Lauf 1");
        StovLaufResult r;
        r.bezeichnung = "Lauf 1";
        r.feld_as1 = 3.0;
        s.data().m_resultTree.m_laufResults.push_back(r);
        s.data().m_nCurResult = 0x1101 << 16;
        s.preview->m_tab.SetCurSel(c.tab);
        win::test::ClearPaintLogs();
        // A colour the user changed since: the redraw reads it.
        g_RegSettings.SetRegInt("", "rgb7", 0x102030);
        s.data().Redraw(0);
        g_RegSettings.SetRegInt("", "rgb7", 0x808080);
        EXPECT_EQ(g_DrawColors[5], 0x102030u);
        EXPECT_EQ(!s.Calls(2).empty(), c.drawn2D);
        EXPECT_EQ(!Named(s.Calls3D(), "ExtrudeProfile").empty(), c.drawn3D);
        EXPECT_EQ(!s.CallsResult().empty(), c.drawnResult);
        if (c.drawn3D) {
            // 1.1 x the side view's text height, which the 2D sketch drawn
            // first set, and no more than 4 % of the flight's length between
            // the outer faces of its wall blocks.
            CStovData::StovLaufGeometrie g;
            s.data().ComputeLaufGeometry(s.data().m_skizze, g);
            double left = g.P[16].x, right = g.P[16].x;
            for (int i = 16; i <= 23; ++i) left = std::min(left, g.P[i].x), right = std::max(right, g.P[i].x);
            EXPECT_NEAR(DimensionTextHeight(s.Calls3D()),
                        std::min(s.data().m_skizze.textHeight3D, 0.04 * (right - left)), 1e-6);
            EXPECT_NE(s.data().m_skizze.textHeight3D, 0.077);
            EXPECT_EQ(BodyColours(s.Calls3D())[0], 0x102030u);
        }
        EXPECT_TRUE(Invalidated(s.preview->m_pageResu.m_view));
        EXPECT_TRUE(Invalidated(s.preview->m_page3D.m_header));
        EXPECT_TRUE(Invalidated(s.preview->m_page3D.m_view));
        for (CQuorvis2D& v : s.preview->m_page2D.m_views) EXPECT_TRUE(Invalidated(v));
        s.data().UpdateColors();
    }
}

// Before the preview exists nothing happens, not even the colour update.
TEST(CStovDataRedraw, WithoutAPreviewNothingHappens) {
    StovSketches s;
    s.AddLauf("Lauf 1");
    s.data().SetPreviewDlg(nullptr);
    s.preview->m_tab.SetCurSel(StovPreviewDialog::kTab3D);
    s.data().UpdateColors();
    const COLORREF before = g_DrawColors[5];
    win::test::ClearPaintLogs();
    g_RegSettings.SetRegInt("", "rgb7", 0x102030);
    s.data().Redraw(0);
    s.data().Draw3D(0);
    g_RegSettings.SetRegInt("", "rgb7", 0x808080);
    EXPECT_EQ(g_DrawColors[5], before);
    EXPECT_TRUE(s.Calls(2).empty());
    EXPECT_TRUE(s.Calls3D().empty());
    EXPECT_TRUE(win::test::Invalidations().empty());
    // Nor does the 3D sketch draw without a main dialog.
    StovSketches t;
    t.AddLauf("Lauf 1");
    t.data().SetMainDlg(nullptr);
    // The preview's output buttons shown: untouched, as the preview is not told.
    t.preview->UpdateButtons(StovPreviewDialog::kTabOutput);
    t.data().Draw3D(0);
    EXPECT_TRUE(t.Calls3D().empty());
    EXPECT_TRUE(t.preview->m_btnEdit.GetStyle() & WS_VISIBLE);
}

// The landings tab draws the active landing, every other tab the active
// flight; always at screen size, whatever the argument.
TEST(CStovDataDraw3D, TheMainDialogsTabChoosesFlightOrLanding) {
    struct Case {
        int tab;
        bool landing;
    };
    const Case cases[] = {{CStovData::kTabVar, false},
                          {CStovData::kTabSteu, false},
                          {CStovData::kTabLauf, false},
                          {CStovData::kTabPode, true},
                          {CStovData::kTabResu, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        StovSketches s(c.tab);
        s.AddLauf("Lauf 1");
        s.AddPode("Podest 1");
        // The preview's output buttons shown: the sketch has them follow the 2D tab (hidden).
        s.preview->UpdateButtons(StovPreviewDialog::kTabOutput);
        ASSERT_TRUE(s.preview->m_btnEdit.GetStyle() & WS_VISIBLE);
        s.data().Draw3D(1);
        const Calls& calls = s.Calls3D();
        EXPECT_EQ(Contains(calls, "ShowAxes(1, \"-Y\", \"-Z\", \"X\")"), c.landing);
        EXPECT_EQ(Contains(calls, "ShowAxes(1, \"X\", \"-Z\", \"Y\")"), !c.landing);
        EXPECT_TRUE(Contains(s.CallsHeader3D(), c.landing ? "\"Podest 1\"" : "\"Lauf 1\""));
        // The flight: the record's height as it stands (no 2D sketch yet),
        // not the report's share; the landing sizes its texts by its bodies
        // (CStovDataDrawPode3D.DimensionsAndDocumentPictures).
        if (!c.landing) EXPECT_NEAR(DimensionTextHeight(calls), 0.077, 1e-6);
        if (c.landing) EXPECT_GT(DimensionTextHeight(calls), 0.077);
        EXPECT_FALSE(s.preview->m_btnEdit.GetStyle() & WS_VISIBLE);
        EXPECT_FALSE(s.preview->m_btnPrint.GetStyle() & WS_VISIBLE);
    }
}

// --- 3D flight ---------------------------------------------------------------------------

// Supports coloured by the whole part of their fixity (0 % green, 100 % red,
// 50 % RGB(150, 150, 0)), written as a whole number with "%"; the walls at
// both ends in the body's colour marked secondary, whatever the ends are.
TEST(CStovDataDrawLauf3D, BodiesAndTheirColours) {
    struct Case {
        double lower, upper;
        unsigned lowerColour, upperColour;
        const char *lowerText, *upperText;
        int lowerEnd, upperEnd;
    };
    const Case cases[] = {
        {0, 100, 0x00FA32, 0x0032FA, "\"0%\"", "\"100%\"", CStovData::kAuflager, CStovData::kAuflager},
        // 33.9 % is coloured and written as its whole part.
        {50, 33.9, 0x009696, static_cast<unsigned>(ColorGreenToRed(33)), "\"50%\"", "\"33%\"", CStovData::kFehlt,
         CStovData::kLinienlast},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lowerText);
        StovSketches s;
        CStovData::StovLauf& l = s.AddLauf("Lauf 1");
        l.geom_u_einsp = c.lower;
        l.geom_o_einsp = c.upper;
        l.lauf_u_typ = c.lowerEnd;
        l.lauf_o_typ = c.upperEnd;
        s.data().DrawLauf3D(false);
        const Calls& calls = s.Calls3D();
        EXPECT_EQ(BodyColours(calls),
                  (std::vector<unsigned>{kBody, c.lowerColour, c.upperColour, kBody + 0x1000000u, kBody + 0x1000000u}));
        EXPECT_TRUE(Contains(Named(calls, "DrawText"), c.lowerText));
        EXPECT_TRUE(Contains(Named(calls, "DrawText"), c.upperText));
        // Every body runs from the front face to the back, 1.0 deep.
        for (const std::string& e : Named(calls, "ExtrudeProfile")) {
            const std::vector<double> n = Numbers(e);
            EXPECT_EQ(n[2], 0.0);
            EXPECT_EQ(n[5], -1.0);
        }
    }
}

// The slab's outline: both landing portions, the 13 steps and the soffit in one
// profile of 34 points; the boundaries of the load zones stand 0.04 h =
// 0.0064 beyond the slab's section at its front, back, top and bottom.
TEST(CStovDataDrawLauf3D, SlabAndLoadZoneBoundaries) {
    StovSketches s;
    s.AddLauf("Lauf 1");
    s.data().DrawLauf3D(false);
    const Calls& calls = s.Calls3D();
    ASSERT_FALSE(Named(calls, "DefineProfile").empty());
    EXPECT_EQ(Numbers(Named(calls, "DefineProfile")[0])[0], 34);
    CStovData::StovLaufGeometrie g;
    s.data().ComputeLaufGeometry(s.data().m_skizze, g);
    const std::vector<Corners> zones = FacesIn(calls, kZone);
    ASSERT_EQ(zones.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const XY bottom = g.P[i == 0 ? 24 : 28], top = g.P[i == 0 ? 25 : 29];
        const Corners expected{{bottom.x, bottom.y - 0.0064, 0.0064},
                               {bottom.x, bottom.y - 0.0064, -1.0064},
                               {bottom.x, top.y + 0.0064, -1.0064},
                               {bottom.x, top.y + 0.0064, 0.0064}};
        for (std::size_t k = 0; k < 4; ++k)
            for (int a = 0; a < 3; ++a) EXPECT_NEAR(zones[i][k][a], expected[k][a], 1e-5);
    }
}

// "bemassung3d" switches the dimensions and percentages; the flight loads
// stay, in the highlight colour after dimensions and in the load zones'
// colour without them. A load length of 0 draws no diagram.
TEST(CStovDataDrawLauf3D, DimensionsAndFlightLoads) {
    struct Case {
        int bemassung;
        double lowerLoad, upperLoad;
        int diagrams;
        unsigned loadColour;
        const char* label;
    };
    const Case cases[] = {{1, 0, 2.5, 1, 0xC04040, "\"2.50 m\""},
                          {0, 0, 2.5, 1, kZone, "\"2.50 m\""},
                          {1, 1.5, 0.75, 2, 0xC04040, "\"1.50 m\""},
                          {1, 0, 0, 0, 0, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bemassung * 100 + c.diagrams);
        StovSketches s;
        CStovData::StovLauf& l = s.AddLauf("Lauf 1");
        l.geom_u_cl = c.lowerLoad;
        l.geom_o_cl = c.upperLoad;
        s.data().m_steu.bemassung3d = c.bemassung;
        s.data().DrawLauf3D(false);
        const Calls& calls = s.Calls3D();
        // The default flight's overall length, rise, riser and tread; its
        // unloaded lengths, landing parts and load distances are 0 and have
        // no label.
        EXPECT_EQ(Named(calls, "DrawTextOriented").size(), c.bemassung ? 4u : 0u);
        EXPECT_EQ(Contains(Named(calls, "DrawText"), "%\""), c.bemassung != 0);
        const Calls diagrams = Named(calls, "DrawValueDiagram");
        ASSERT_EQ(diagrams.size(), static_cast<std::size_t>(c.diagrams));
        if (c.diagrams == 0) continue;
        EXPECT_TRUE(Contains(diagrams, c.label));
        EXPECT_EQ(ColourBefore(calls, "DrawValueDiagram"), c.loadColour);
        // Four corners over the landing portion, each the support width 0.2 high, pointing down.
        const std::vector<double> n = Numbers(diagrams[0]);
        EXPECT_EQ(n[0], 4);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(n[13 + k], 0.2, 1e-6);
        EXPECT_NEAR(n[17], 0.04, 1e-6);  // 20 % of the support width
    }
}

// The report's pictures write at 0.6 of the record's 3D text height; three
// in a row keep that height (the record is not reduced), and a screen sketch
// afterwards uses the record's full height. Before any 2D sketch the record
// holds 0.077.
TEST(CStovDataDrawLauf3D, DocumentPicturesShareOneTextHeight) {
    StovSketches s;
    for (const char* name : {"Lauf 1", "Lauf 2", "Lauf 3"}) s.AddLauf(name);
    std::vector<double> heights;
    for (int i = 0; i < 3; ++i) {
        s.data().m_nActiveLauf = i;
        s.ForgetCalls();
        s.data().DrawLauf3D(true);
        heights.push_back(DimensionTextHeight(s.Calls3D()));
    }
    for (double h : heights) EXPECT_NEAR(h, 0.6 * 0.077, 1e-6);
    EXPECT_EQ(s.data().m_skizze.textHeight3D, 0.077);
    s.ForgetCalls();
    s.data().DrawLauf3D(false);
    EXPECT_NEAR(DimensionTextHeight(s.Calls3D()), 0.077, 1e-6);
}

// No flights: the empty sketches, no body.
TEST(CStovDataDrawLauf3D, WithoutFlightsTheEmptySketches) {
    StovSketches s;
    s.AddPode("Podest 1");
    s.data().DrawLauf3D(false);
    EXPECT_TRUE(Named(s.Calls3D(), "ExtrudeProfile").empty());
    EXPECT_TRUE(Contains(s.Calls3D(), "Keine Läufe definiert..."));
    // Without its controls nothing is drawn at all.
    StovSketches t;
    t.AddLauf("Lauf 1");
    t.data().m_p3DHeaderGraph = nullptr;
    t.data().DrawLauf3D(false);
    t.data().DrawPode3D(false);
    EXPECT_TRUE(t.Calls3D().empty());
}

// --- 3D landing --------------------------------------------------------------------------

// A landing 3.0 long, 1.4 wide, flights 1.2 wide at 0.15 from the ends, h 20.
struct Landing : StovSketches {
    explicit Landing(int lagerungsart, double length = 3.0) : StovSketches(CStovData::kTabPode) {
        CStovData::StovPode& p = AddPode("Podest 1");
        p.lagerungsart = lagerungsart;
        p.geom_laenge = length;
        p.geom_breite = 1.4;
        p.geom_stov_breite = 1.2;
        p.geom_abst = 0.15;
        p.quer_h = 20;
        p.quer_d = 17;
    }
};

// Two-sided: six slab faces and five faces of each end support; three-sided
// adds the side support along the outer edge, s / 2 beyond x = 1.4.
TEST(CStovDataDrawPode3D, SupportsFollowTheKindOfSupport) {
    for (int lagerungsart : {0, 1}) {
        SCOPED_TRACE(lagerungsart);
        Landing s(lagerungsart);
        s.data().DrawPode3D(false);
        const Calls& calls = s.Calls3D();
        const double half = s.data().m_skizze.std / 2;
        EXPECT_EQ(FacesIn(calls, kLanding).size(), 6u);
        const std::vector<Corners> supports = FacesIn(calls, kSupport);
        EXPECT_EQ(supports.size(), lagerungsart == 1 ? 15u : 10u);
        EXPECT_NEAR(Extreme(supports, 2, true), half, 1e-6);
        EXPECT_NEAR(Extreme(supports, 2, false), -3.0 - half, 1e-6);
        EXPECT_NEAR(Extreme(supports, 0, true), lagerungsart == 1 ? 1.4 + half : 1.4, 1e-6);
        EXPECT_NEAR(Extreme(supports, 1, false), -0.2, 1e-6);
    }
}

// The stubs keep their size whatever the flights: steps reach 1.125 beyond
// the level strip, four risers of 0.13 down and up; the soffit lies h square
// to the slope, which puts it S = h tan(a / 2) = 0.048892 (a = atan(0.13 /
// 0.25)) beside the first riser, and its far end at y = -0.810424 (lower)
// and 0.359576 (upper); the pitch planes run 0.585 down and up over 1.125.
TEST(CStovDataDrawPode3D, StubsOfAFixedSize) {
    for (double riser : {15.0, 20.0}) {
        SCOPED_TRACE(riser);
        Landing s(0);
        CStovData::StovLauf& l = s.AddLauf("Lauf 1");
        l.geom_steigung = riser;
        l.geom_auftritt = 30;
        s.data().DrawPode3D(false);
        const Calls& calls = s.Calls3D();
        const double sw = s.data().m_skizze.std;
        const std::vector<Corners> stubs = FacesIn(calls, kStub);
        // Lower stub: 3 strips, 9 step faces, 2 sides, the end.
        ASSERT_EQ(stubs.size(), 30u);
        const std::vector<Corners> lower(stubs.begin(), stubs.begin() + 15);
        const std::vector<Corners> upper(stubs.begin() + 15, stubs.end());
        EXPECT_NEAR(Extreme(lower, 0, false), -sw - 1.125, 1e-6);
        EXPECT_NEAR(Extreme(upper, 0, false), -sw - 1.125, 1e-6);
        EXPECT_NEAR(Extreme(lower, 1, false), -0.810424, 1e-5);
        EXPECT_NEAR(Extreme(upper, 1, true), 0.52, 1e-6);
        // The underside strip ends where the soffit starts.
        EXPECT_NEAR(lower[0][1][0], -sw + 0.048892, 1e-5);
        EXPECT_NEAR(upper[0][1][0], -sw - 0.048892, 1e-5);
        // Lower stub z -0.15 .. -1.35, upper -2.85 .. -1.65.
        EXPECT_NEAR(Extreme(lower, 2, true), -0.15, 1e-6);
        EXPECT_NEAR(Extreme(lower, 2, false), -1.35, 1e-6);
        EXPECT_NEAR(Extreme(upper, 2, false), -2.85, 1e-6);
        EXPECT_NEAR(Extreme(upper, 2, true), -1.65, 1e-6);
        const std::vector<Corners> pitch = FacesIn(calls, 0x14040C0u);
        ASSERT_EQ(pitch.size(), 2u);
        EXPECT_NEAR(pitch[0][2][1], -0.585, 1e-6);
        EXPECT_NEAR(pitch[1][2][1], 0.585, 1e-6);
        // 0.04 h = 0.008 wider than the stub on either side.
        EXPECT_NEAR(pitch[0][0][2], -0.15 + 0.008, 1e-6);
        EXPECT_NEAR(pitch[0][1][2], -1.35 - 0.008, 1e-6);
    }
}

// A landing 2.0 long: the stubs (0.15 + 1.2 > 1.0) overlap and are both drawn as computed.
TEST(CStovDataDrawPode3D, OverlappingStubsAreDrawnAsComputed) {
    Landing s(0, 2.0);
    s.data().DrawPode3D(false);
    const std::vector<Corners> stubs = FacesIn(s.Calls3D(), kStub);
    ASSERT_EQ(stubs.size(), 30u);
    const std::vector<Corners> lower(stubs.begin(), stubs.begin() + 15), upper(stubs.begin() + 15, stubs.end());
    EXPECT_NEAR(Extreme(lower, 2, false), -1.35, 1e-6);
    EXPECT_NEAR(Extreme(upper, 2, true), -0.65, 1e-6);
}

// Seven dimensions with "bemassung3d", none without; the faces stay the same.
// The texts are 6.5 % of the bodies' largest extent, here the length with the
// supports, 3.0 + 0.18 = 3.18 (0.2067), not the record's height from the 2D
// sketch; the report's pictures write at 0.8 of the screen's height, three in a row.
TEST(CStovDataDrawPode3D, DimensionsAndDocumentPictures) {
    Landing with(0), without(0);
    without.data().m_steu.bemassung3d = 0;
    with.data().DrawPode3D(false);
    without.data().DrawPode3D(false);
    const Calls texts = Named(with.Calls3D(), "DrawTextOriented");
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_TRUE(Contains({texts[4]}, "\"1.40\""));
    EXPECT_TRUE(Contains({texts[5]}, "\"3.00\""));
    EXPECT_TRUE(Contains({texts[6]}, "\"20.0\""));
    EXPECT_TRUE(Named(without.Calls3D(), "DrawTextOriented").empty());
    EXPECT_EQ(Named(with.Calls3D(), "DrawPolygon"), Named(without.Calls3D(), "DrawPolygon"));

    EXPECT_NEAR(DimensionTextHeight(with.Calls3D()), 0.065 * 3.18, 1e-6);

    Landing three(1);
    three.AddPode("Podest 2");
    three.AddPode("Podest 3");
    for (int i = 0; i < 3; ++i) {
        three.data().m_nActivePode = i;
        three.ForgetCalls();
        three.data().DrawPode3D(false);
        const double screen = DimensionTextHeight(three.Calls3D());
        three.ForgetCalls();
        three.data().DrawPode3D(true);
        EXPECT_NEAR(DimensionTextHeight(three.Calls3D()), 0.8 * screen, 1e-6);
        if (i == 0) EXPECT_NEAR(screen, 0.065 * 3.18, 1e-6);
    }
    EXPECT_EQ(three.data().m_skizze.textHeight3D, 0.077);
}

// The landing's 3D view in the preview, as narrow as it stands beside the
// main dialog and in a wide one, supported on two and on three sides: each
// of its seven dimensions is shown (none left out for want of room), at
// least 9 pixels high, inside the view, clear of the other texts and off the
// dark-red faces of the supports (a black-edged body a text on it is hard
// to read against and that it seems to measure). With the texts' height
// taken from the 2D sketch the narrow view wrote them some 35 pixels high,
// and the width and end distances stood on the end supports.
TEST(CStovDataDrawPode3D, LabelsReadableOffTheSupports) {
    const struct {
        int width, height;
    } previews[] = {{240, 640}, {620, 560}};
    // The supports' faces, (192, 64, 64) as the light shades them.
    const auto support = [](COLORREF c) {
        const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
        return r > 60 && r > 2 * g && r > 2 * b;
    };
    for (const auto& size : previews)
        for (int lagerungsart : {0, 1}) {
            const std::string name = "landing3d_" + std::to_string(lagerungsart + 2) + "_sided_" +
                                     std::to_string(size.width);
            SCOPED_TRACE(name);
            Landing s(lagerungsart);
            s.preview->MoveWindow(0, 0, size.width, size.height);
            s.preview->m_page2D.ShowWindow(SW_HIDE);
            s.preview->m_page3D.ShowWindow(SW_SHOW);
            win::PumpMessages();
            s.data().Draw2D(0);
            s.ForgetCalls();
            s.data().Draw3D(0);
            const std::size_t written = Named(s.Calls3D(), "DrawTextOriented").size();
            ASSERT_EQ(written, 7u);
            const draw::Recording shown = s.preview->m_page3D.m_view.GetControl()->Render();
            draw::WritePng(shown, kostra::testing::PicturePath(name + ".png"));
            std::size_t texts = 0;
            for (const draw::Primitive& p : shown.Items()) {
                const auto* t = std::get_if<draw::Text>(&p);
                if (!t || t->text == "X" || t->text == "-Z" || t->text == "-Y") continue;  // the axes' own
                ++texts;
                EXPECT_GE(t->font.size, 9.0) << t->text;
            }
            EXPECT_EQ(texts, written);
            const draw::Box area{0, 0, double(shown.Width()), double(shown.Height())};
            const auto clashes = kostra::testing::LabelClashes(shown, area);
            EXPECT_TRUE(clashes.empty()) << kostra::testing::Describe(clashes);
            EXPECT_EQ(kostra::testing::TextsOnFaces(shown, support), std::vector<std::string>{});
        }
}

// The 3D sketches stand as the stairs stand, in the scene the 3D control
// shows (its z axis up on the screen): the flight rises by its steps, its
// width runs into the view; the landing lies flat, one stub climbing from
// it and one going down. Drawn in the sketch's own axes (y up) without the
// turn, the flight lay on its side, a flat block with a saw-tooth top below
// "Höhe = 1.36 m", and the landing stood on its end.
TEST(CStovDataDraw3D, TheStairsStandUpright) {
    struct Extent {
        double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
    };
    // The first body drawn in the colour: its faces one after the other (the
    // flight's wall blocks, drawn later, have its colour too).
    const auto extentOf = [](const graph3d::Scene& scene, unsigned colour) {
        Extent e;
        bool begun = false;
        for (const graph3d::Face& f : scene.Faces()) {
            if (f.colour != colour) {
                if (begun) break;
                continue;
            }
            begun = true;
            for (const graph3d::Vec3& p : f.points) {
                const double v[3] = {p.x, p.y, p.z};
                for (int i = 0; i < 3; ++i) e.lo[i] = std::min(e.lo[i], v[i]), e.hi[i] = std::max(e.hi[i], v[i]);
            }
        }
        return e;
    };
    {
        // The flight of the 2D pictures: 4.0 long, 1.2 wide, h 0.18, 8 steps
        // of 0.17 between the landing portions 1.0 and 0.5.
        StovSketches s;
        AddFlightWithLandings(s);
        s.data().Draw2D(0);
        s.data().Draw3D(0);
        const Extent slab = extentOf(s.preview->m_page3D.m_view.GetControl()->GetScene(), kBody);
        const double along[3][2] = {{0, 4.0}, {0, 1.2}, {0, 0.18 + 1.36}};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(slab.lo[i], along[i][0], 1e-5);
            EXPECT_NEAR(slab.hi[i], along[i][1], 1e-5);
        }
    }
    {
        // The landing 3.0 x 1.4, 0.2 thick; the stubs four risers of 0.13 up and down.
        Landing s(0);
        s.data().Draw3D(0);
        const graph3d::Scene& scene = s.preview->m_page3D.m_view.GetControl()->GetScene();
        const Extent slab = extentOf(scene, kLanding);
        const double along[3][2] = {{0, 1.4}, {0, 3.0}, {-0.2, 0}};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(slab.lo[i], along[i][0], 1e-5);
            EXPECT_NEAR(slab.hi[i], along[i][1], 1e-5);
        }
        // The lower stub goes down four risers of 0.13 and its soffit below,
        // the upper one climbs them.
        const Extent lower = extentOf(scene, kStub);
        EXPECT_NEAR(lower.hi[2], 0, 1e-5);
        EXPECT_LT(lower.lo[2], -4 * 0.13 - 0.2);
        Extent upper;
        for (const graph3d::Face& f : scene.Faces())
            if (f.colour == kStub)
                for (const graph3d::Vec3& p : f.points) upper.hi[2] = std::max(upper.hi[2], p.z);
        EXPECT_NEAR(upper.hi[2], 4 * 0.13, 1e-5);
    }
}

// --- golden call logs and pictures -------------------------------------------------------

TEST(CStovDataDraw3D, FlightsAndLandingsAreDrawnAndKept) {
    struct Case {
        const char* name;
        int tab;
        bool document;
        void (*fill)(StovSketches&);
    };
    const Case cases[] = {
        {"flight", CStovData::kTabLauf, false, AddFlightWithLandings},  // the flight of the 2D pictures
        {"flight_document", CStovData::kTabLauf, true, [](StovSketches& s) { s.AddLauf("Lauf 1"); }},
        {"landing_two_sided", CStovData::kTabPode, false, [](StovSketches& s) { s.AddPode("Podest 1"); }},
        {"landing_three_sided", CStovData::kTabPode, false, AddThreeSidedLanding},
        {"landing_document", CStovData::kTabPode, true, [](StovSketches& s) { s.AddPode("Podest 1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StovSketches s(c.tab);
        c.fill(s);
        s.data().m_pode.emplace_back();
        s.data().m_lauf.emplace_back();
        // The 2D sketch first, as the preview draws it: it sets the 3D text height.
        s.data().Draw2D(0);
        s.ForgetCalls();
        if (!c.document)
            s.data().Draw3D(0);
        else if (c.tab == CStovData::kTabPode)
            s.data().DrawPode3D(true);
        else
            s.data().DrawLauf3D(true);
        const std::string name = std::string("sketch3d_") + c.name;
        EXPECT_TRUE(kostra::testing::MatchesGolden(Joined(s.Calls3D()), KOSTRA_TEST_DATA "/" + name + "_calls.txt"));
        // The 3D page shown, so that the kept picture shows the sketch.
        s.preview->m_page2D.ShowWindow(SW_HIDE);
        s.preview->m_page3D.ShowWindow(SW_SHOW);
        EXPECT_TRUE(KeepWindow(s.preview->m_page3D.m_view, name));
    }
}

// The flight's 3D view read in the preview beside the main dialog, as
// narrow as it stands there, and in a wide one: every label (dimensions,
// fixities, flight loads) lies inside the view and clear of every other
// label. A flight without landing parts, unloaded lengths or load distances
// has no such dimension to label.
TEST(CStovDataDrawLauf3D, LabelsFitTheViewAndStandClearOfOneAnother) {
    struct Case {
        const char* name;
        void (*fill)(StovSketches&);
    };
    const Case flights[] = {
        {"with_landings", AddFlightWithLandings},
        {"bare", [](StovSketches& s) { s.AddLauf("Lauf vom Erdgeschoss ins erste Obergeschoss"); }},
        {"example",
         [](StovSketches& s) {
             // The example's first flight: 3.2 m, 1.2 m wide, 17.5/28, 0.1 m unloaded below, a 0.4 m landing.
             CStovData::StovLauf& l = s.AddLauf("L1");
             l.geom_laenge = 3.2;
             l.geom_breite = 1.2;
             l.geom_steigung = 17.5;
             l.geom_auftritt = 28;
             l.lpu = 0.4;
             l.geom_u_c_unbe = 0.1;
             l.quer_h = 18;
             l.quer_d = 15;
         }},
    };
    const struct {
        int width, height;
    } previews[] = {{240, 640}, {620, 560}};
    for (const auto& size : previews)
        for (const Case& c : flights) {
            const std::string name = std::string("labels3d_") + c.name + "_" + std::to_string(size.width);
            SCOPED_TRACE(name);
            StovSketches s(CStovData::kTabLauf);
            c.fill(s);
            s.preview->MoveWindow(0, 0, size.width, size.height);
            s.preview->m_page2D.ShowWindow(SW_HIDE);
            s.preview->m_page3D.ShowWindow(SW_SHOW);
            win::PumpMessages();
            s.data().Draw2D(0);
            s.data().Draw3D(0);
            const draw::Recording shown = s.preview->m_page3D.m_view.GetControl()->Render();
            const draw::Box area{0, 0, double(shown.Width()), double(shown.Height())};
            const auto clashes = kostra::testing::LabelClashes(shown, area);
            EXPECT_TRUE(clashes.empty()) << kostra::testing::Describe(clashes);
            std::size_t labels = 0;
            for (const draw::Primitive& p : shown.Items()) labels += std::holds_alternative<draw::Text>(p);
            EXPECT_GE(labels, 4u);  // the overall length, the rise, a riser and a tread at least
            draw::WritePng(shown, kostra::testing::PicturePath(name + ".png"));
            // The flight's name above the view is read whole, however long.
            const draw::Recording header = s.preview->m_page3D.m_header.GetControl()->Render();
            std::size_t titles = 0;
            for (const draw::Primitive& p : header.Items()) {
                const auto* t = std::get_if<draw::Text>(&p);
                if (!t) continue;
                ++titles;
                EXPECT_EQ(t->text, s.data().m_lauf.front().bezeichnung);
                double left = header.Width(), right = 0, top = header.Height(), bottom = 0;
                for (const draw::Point& corner : draw::TextCorners(*t)) {
                    EXPECT_GE(corner.x, 0.0) << t->text;
                    EXPECT_LE(corner.x, double(header.Width())) << t->text;
                    left = std::min(left, corner.x), right = std::max(right, corner.x);
                    top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
                }
                // A name the strip holds at full size is written at least
                // 9 points (12 pixels) high, within the strip.
                if (right - left < 0.9 * header.Width()) EXPECT_GE(bottom - top, 12.0) << t->text;
                EXPECT_GE(top, 0.0) << t->text;
                EXPECT_LE(bottom, double(header.Height())) << t->text;
            }
            EXPECT_EQ(titles, 1u);
        }
}
