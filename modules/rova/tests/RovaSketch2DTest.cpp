// The 2D sketches of the cross-section kinds: the dimensions a sketch takes
// when some are not entered, the outline, centroid and edge lengths it
// leaves in the data object, the edge bars, and what it does with lists too
// short for its kind. Each kind's calls are kept as a golden file and the
// sketch is written as PNG and SVG for review.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "EmfPlayer.h"
#include "Golden.h"
#include "PictureFolder.h"
#include "RovaSketchFixture.h"
#include "rova/CRovaData.h"
#include "rovacalc/RovaFields.h"
#include "rovacalc/tests/RovaTestPositions.h"
#include "draw/Pictures.h"
#include "win/Screen.h"

namespace {

using rova_test::Calls;
using rova_test::Named;
using rova_test::Numbers;
using rova_test::Texts;

class RovaSketch2D : public rova_test::SketchTest {
protected:
    // A rectangle with names and edge values as the system page leaves them.
    void Rectangle(std::vector<std::string> names, std::vector<double> values) {
        m_data.rec.ein.m_Querschnitt = CRovaData::kRechteck;
        m_data.rec.ein.m_Namen = std::move(names);
        m_data.rec.ein.m_Liniendaten.clear();
        for (double v : values) m_data.rec.ein.m_Liniendaten.emplace_back(v);
        m_data.rec.ein.m_Rand.clear();
    }
    void ExpectPoints(const std::vector<CRovaData::CRovaPoint>& expected, double tolerance) {
        ASSERT_EQ(m_data.rec.ein.m_Punkte.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(m_data.rec.ein.m_Punkte[i].y, expected[i].y, tolerance);
            EXPECT_NEAR(m_data.rec.ein.m_Punkte[i].z, expected[i].z, tolerance);
        }
    }
    // The labels of the dimension lines, in drawing order.
    static std::vector<std::string> DimensionTexts(const Calls& calls) {
        std::vector<std::string> out;
        for (const std::string& c : Named(calls, "DrawDimension")) out.push_back(Texts(c).at(0));
        return out;
    }
    // The first point of the dimension line labelled so.
    static std::vector<double> DimensionLabelled(const Calls& calls, const std::string& text) {
        for (const std::string& c : Named(calls, "DrawDimension"))
            if (Texts(c).at(0) == text) return Numbers(c);
        return {};
    }
};

}  // namespace

// An unset rectangle dimension follows the other by 1.4 : 1 (height to
// width), both unset give a height of 50; a width entered as 30 gives a
// height of 1.4 x 30 = 42. The outline is (b, h), (b, 0), (0, 0), (0, h)
// and its centroid (b/2, h/2).
TEST_F(RovaSketch2D, RectangleTakesMissingDimensionsFromTheOthers) {
    struct Case {
        const char* what;
        std::vector<std::string> names;
        std::vector<double> values;
        double h, b;
        std::vector<std::string> labels;  // width line, height line
    };
    const Case cases[] = {
        {"nothing entered", {}, {}, 50.0, 35.714287, {"Breite", "Höhe"}},
        {"width 30", {"Höhe", ""}, {0, 30, 0, 30}, 42.0, 30.0, {"", "Höhe"}},
        {"height 70", {"", "Breite"}, {70, 0, 70, 0}, 70.0, 50.0, {"Breite", ""}},
        {"both", {"", ""}, {45, 25, 45, 25}, 45.0, 25.0, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rectangle(c.names, c.values);
        const Calls calls = Draw2D();
        ExpectPoints({{c.b, c.h}, {c.b, 0}, {0, 0}, {0, c.h}}, 1e-4);
        EXPECT_NEAR(m_data.rec.kept.m_xs, c.b / 2, 1e-4);
        EXPECT_NEAR(m_data.rec.kept.m_ys, c.h / 2, 1e-4);
        EXPECT_EQ(DimensionTexts(calls), c.labels);
        EXPECT_EQ(m_data.rec.ein.m_Namen.size(), 2u);
        EXPECT_EQ(m_data.rec.ein.m_Liniendaten.size(), 4u);
        EXPECT_EQ(Named(calls, "SetCaption").back(), "SetCaption(\"Rechteckquerschnitt\", 8, 15)");
    }
}

// A T-beam with every name open is drawn in the proportions
// 1 : 0.5 : 1.5 : 2.5 : 0.5 : 0.25 : 1.5 : 0.25 : 0.5 : 2.5 : 0.5 : 1 from
// hpl = 20: 160 wide and 60 high. With only bs = 40 entered the others follow
// from it: hpl = 40 / 1.5 = 26.67, bpl = 40 / 0.6 = 66.67 (hand calculation).
TEST_F(RovaSketch2D, TBeamTakesItsProportions) {
    rova_test::TBeam(m_data);
    m_data.rec.ein.m_Namen = {"hpl", "hvl", "hs", "bpl", "bvl", "bsl", "bs", "bsr", "bvr", "bpr", "hvr", "hpr"};
    Draw2D();
    // C, E; F, G; H, hpr; W, hpr; W, 0; 0, 0; 0, hpl; bpl, hpl; A, D; B, E.
    ExpectPoints({{95, 60}, {100, 30}, {110, 20}, {160, 20}, {160, 0}, {0, 0}, {0, 20}, {50, 20}, {60, 30}, {65, 60}},
                 1e-9);

    m_data.rec.ein.m_Namen[6].clear();
    m_data.rec.ein.m_MassLiniendaten[6] = 40.0;
    const Calls calls = Draw2D();
    EXPECT_NEAR(m_data.rec.ein.m_Punkte[6].z, 26.67, 0.005);  // (0, hpl)
    EXPECT_NEAR(m_data.rec.ein.m_Punkte[7].y, 66.67, 0.005);  // (bpl, hpl)
    // bs itself, and the web's dimension line without a text.
    EXPECT_NEAR(m_data.rec.ein.m_Punkte[0].y - m_data.rec.ein.m_Punkte[9].y, 40.0, 1e-4);
    const std::vector<std::string> labels = {"hpl", "hvl", "hs", "bpr", "bvr", "bsr", "", "bsl", "bvl", "bpl",
                                             "hpr", "hvr"};
    EXPECT_EQ(DimensionTexts(calls), labels);
    EXPECT_EQ(Named(calls, "Refresh").size(), 1u);  // the T-beam leaves the repaint to Draw2D

    // A dimension of 0 draws no line, but the outline stays.
    rova_test::TBeam(m_data);  // no haunches: hvl, bvl, bsl, bsr, bvr, hvr are 0
    EXPECT_EQ(DimensionTexts(Draw2D()).size(), 6u);
    EXPECT_EQ(m_data.rec.ein.m_Punkte.size(), 10u);
}

// A circle's radius is 20 while its name is open, whatever its edge value;
// once entered, half the diameter. A ring without anything entered has the
// radii 20 and 16; with the outer diameter 60 alone, 30 and 0.8 x 30 = 24;
// with the inner diameter 40 alone, 0.625 x 40 = 25 and 20.
TEST_F(RovaSketch2D, CircleAndRingRadii) {
    struct Case {
        const char* what;
        int kind;
        std::vector<std::string> names;
        std::vector<double> values;
        double outer, inner;  // inner 0: a circle
    };
    const Case cases[] = {
        {"circle, name open", CRovaData::kKreis, {"Durchmesser"}, {100}, 20, 0},
        {"circle, entered", CRovaData::kKreis, {""}, {50}, 25, 0},
        {"ring, nothing entered", CRovaData::kKreisring, {}, {}, 20, 16},
        {"ring, outer 60", CRovaData::kKreisring, {"", "Innendurchmesser"}, {60, 0}, 30, 24},
        {"ring, inner 40", CRovaData::kKreisring, {"Außendurchmesser", ""}, {0, 40}, 25, 20},
        {"ring, both", CRovaData::kKreisring, {"", ""}, {60, 30}, 30, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_data.rec.ein.m_Querschnitt = c.kind;
        m_data.rec.ein.m_Namen = c.names;
        m_data.rec.ein.m_Liniendaten.clear();
        for (double v : c.values) m_data.rec.ein.m_Liniendaten.emplace_back(v);
        m_data.rec.ein.m_Liniendaten.resize(c.kind == CRovaData::kKreis ? 21 : 22);
        m_data.rec.ein.m_Rand.clear();
        const Calls calls = Draw2D();
        ASSERT_EQ(m_data.rec.ein.m_Punkte.size(), 20u);
        EXPECT_NEAR(m_data.rec.ein.m_Punkte[0].z, c.outer, 1e-9);
        EXPECT_NEAR(m_data.rec.ein.m_Punkte[5].y, c.outer, 1e-9);
        EXPECT_NEAR(m_data.rec.kept.m_xs, 0.0, 1e-9);
        EXPECT_NEAR(m_data.rec.kept.m_ys, 0.0, 1e-9);
        if (c.inner > 0) {
            // The inner dimension runs from the hole's point 5 to its point 15.
            const std::vector<double> inner = Numbers(Named(calls, "DrawDimension").at(1));
            EXPECT_NEAR(inner.at(0), c.inner, 1e-4);
            EXPECT_NEAR(inner.at(2), -c.inner, 1e-4);
        }
        EXPECT_EQ(Named(calls, "SetCaption").back(), "SetCaption(\"Kreisquerschnitt\", 8, 15)");
    }
}

// In edge picking a circle tags its 20 edges 1, 3, ..., 39 and writes each
// chord, 2 r sin(pi / 20) = 40 sin 9° = 6.2574 for r = 20, into edge values
// 1 to 20; the caption asks for an edge. A rectangle tags its four edges
// but keeps its edge values, which are its dimensions.
TEST_F(RovaSketch2D, EdgePickingTagsTheEdgesAndStoresTheirLengths) {
    rova_test::Circle(m_data, 40);
    m_data.rec.ein.m_Namen = {""};
    for (std::size_t i = 1; i <= 20; ++i) m_data.rec.ein.m_Liniendaten[i] = 0.0;
    m_data.rec.view.m_nInteraktion = 2;
    const Calls calls = Draw2D();
    Calls tags;
    for (const std::string& c : Named(calls, "SetTextBackground"))
        if (c.find(", 3)") != std::string::npos) tags.push_back(c);
    ASSERT_EQ(tags.size(), 20u);
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(tags[i - 1], "SetTextBackground(" + std::to_string(2 * i - 1) + ", 3)");
    EXPECT_EQ(Named(calls, "DrawLine").size(), 20u);
    const double chord = 40.0 * std::sin(std::numbers::pi / 20);
    EXPECT_NEAR(chord, 6.2574, 1e-4);
    for (std::size_t i = 1; i <= 20; ++i) EXPECT_NEAR(m_data.rec.ein.m_Liniendaten[i].GetValue(), chord, 1e-9);
    EXPECT_EQ(Named(calls, "SetCaption").back(), "SetCaption(\"Bitte Kante per Mausklick auswählen\", 8, 20)");

    Rectangle({"", ""}, {50, 30, 50, 30});
    m_data.rec.view.m_nInteraktion = 2;
    const Calls rect = Draw2D();
    EXPECT_EQ(Named(rect, "DrawLine").size(), 4u);
    EXPECT_EQ(m_data.rec.ein.m_Liniendaten[0].GetValue(), 50.0);
    EXPECT_EQ(m_data.rec.ein.m_Liniendaten[1].GetValue(), 30.0);
}

// Bars along the bottom edge of a 30 x 50 rectangle (edge 3 from (0, 50) to
// (30, 50)), drawn where the calculation lays them, whatever start and end
// points the record stores: edge distance 4 to the surface of a 20 mm bar
// puts its axis 4 + 1 = 5 from the edge, z = 45, and the bars run from 5 to
// 30 - 5 = 25. Spread at 10 cm over the 20 cm between: 20 / 10 + 1 = 3 bars,
// 5, 15, 25; at 25 cm only the first. Distributions 0, 1 and 2 put one bar
// at the start, the middle or the end, 3 one at each end; an unknown one
// lays none. An area below the 0.1 cm² the calculation lays as bars draws
// none either.
TEST_F(RovaSketch2D, EdgeBarsWhereTheCalculationLaysThem) {
    struct Case {
        int distribution;
        double spacing, as;
        std::vector<double> ys;  // centres along the edge, z = 45
    };
    const Case cases[] = {{4, 10, 9.42, {5, 15, 25}}, {4, 25, 3.14, {5}}, {0, 0, 3.14, {5}},   {1, 0, 3.14, {15}},
                          {2, 0, 3.14, {25}},          {3, 0, 6.28, {5, 25}}, {5, 10, 3.14, {}}, {0, 0, 0.05, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distribution << "/" << c.spacing << "/" << c.as);
        Rectangle({"", ""}, {50, 30, 50, 30});
        m_data.rec.ein.m_MassLiniendaten = {CDouble(50.0), CDouble(30.0)};
        CRovaData::QData::S_Rand bar = rova_test::Edge(3, 1, c.distribution, 6, 20, c.as, 4.0, c.spacing);
        bar.anzahl = static_cast<int>(c.ys.size());
        // Stale points of some other edge: not read.
        bar.laenge = 7.0;
        bar.y1 = 0, bar.z1 = 0, bar.y2 = 0, bar.z2 = 0;
        m_data.rec.ein.m_Rand = {bar};
        const Calls arcs = Named(Draw2D(), "DrawArc");
        ASSERT_EQ(arcs.size(), c.ys.size());
        for (std::size_t i = 0; i < arcs.size(); ++i) {
            // Centre, then start = end = centre + (r, r) with r = 20 mm x 0.05 = 1 cm.
            const std::vector<double> n = Numbers(arcs[i]);
            EXPECT_NEAR(n.at(0), c.ys[i], 1e-9);
            EXPECT_NEAR(n.at(1), 45.0, 1e-9);
            EXPECT_NEAR(n.at(2), c.ys[i] + 1.0, 1e-9);
            EXPECT_NEAR(n.at(5), 46.0, 1e-9);
        }
    }
}

// The T-beam of the example (flange 100 x 20, web 30 x 50 below it, no
// haunches), its records as the file holds them (no edge points stored):
// its 2D and 3D sketches show the seven 10 mm bars in the flange and the
// four 25 mm bars in the web that the report holds. Top, edge 4 from
// (100, 0) to (0, 0): axis 3 + 0.5 = 3.5, 93 cm between the outer bars at
// 15 cm gives 93 / 15 = 6.2, so 7 bars 15.5 apart from y = 96.5 to 3.5.
// Bottom, edge 9 from (35, 70) to (65, 70): axis 3.5 + 1.25 = 4.75, 20.5 cm
// at 6.8 cm gives 4 bars 6.8333 apart from y = 39.75 to 60.25, z = 65.25.
TEST_F(RovaSketch2D, TheTBeamsBarsLieInItsFlangeAndWeb) {
    rova_test::TBeam(m_data);
    CRovaData::QData::S_Rand top = rova_test::Edge(4, 2, 4, 2, 10, 5.5, 3.0, 15.0);
    CRovaData::QData::S_Rand bottom = rova_test::Edge(9, 1, 4, 7, 25, 19.63, 3.5, 6.8);
    top.anzahl = 7, bottom.anzahl = 4;
    m_data.rec.ein.m_Rand = {bottom, top};
    struct Bar {
        double y, z, r;
    };
    std::vector<Bar> expected;
    // In the order of the edges.
    for (int k = 0; k < 7; ++k) expected.push_back({96.5 - k * 15.5, 3.5, 0.5});
    for (int k = 0; k < 4; ++k) expected.push_back({39.75 + k * 20.5 / 3.0, 65.25, 1.25});
    const Calls arcs = Named(Draw2D(), "DrawArc");
    ASSERT_EQ(arcs.size(), expected.size());
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        SCOPED_TRACE(i);
        const std::vector<double> n = Numbers(arcs[i]);
        EXPECT_NEAR(n.at(0), expected[i].y, 1e-3);  // the call log writes six digits
        EXPECT_NEAR(n.at(1), expected[i].z, 1e-3);
        EXPECT_NEAR(n.at(2) - n.at(0), expected[i].r, 1e-9);
    }
    // The 3D rods: one profile a bar, each a circle of 24 points round the
    // same centre; the body's profile comes first.
    const Calls profiles = Named(Draw3D(), "DefineProfile");
    ASSERT_EQ(profiles.size(), 1 + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const std::vector<double> n = Numbers(profiles[i + 1]);
        ASSERT_EQ(n.size(), 1u + 48u);
        double cy = 0, cz = 0;
        for (int k = 0; k < 24; ++k) cy += n[1 + 2 * k] / 24, cz += n[2 + 2 * k] / 24;
        EXPECT_NEAR(cy, expected[i].y, 1e-3);
        EXPECT_NEAR(cz, expected[i].z, 1e-3);
    }
}

// A plate shows two strips with their bar rows; a row whose spacing is 0
// would never end and is left out. b = 100, covers 3: each row has bars at
// 3, 23, 43, 63, 83 for a spacing of 20.
TEST_F(RovaSketch2D, PlateRowWithoutSpacingIsLeftOut) {
    rova_test::Plate(m_data);
    m_data.rec.ein.m_Rand.clear();
    for (CDouble* value : RovaPlateFields().Numbers(m_data.rec.ein)) *value = 3.0;
    m_data.rec.ein.m_alfa_u = 0.0;
    m_data.rec.ein.m_alfa_v = 90.0;
    m_data.rec.ein.m_abst_unten_u = m_data.rec.ein.m_abst_oben_v = m_data.rec.ein.m_abst_unten_v = 20.0;
    m_data.rec.ein.m_abst_oben_u = 0.0;
    const Calls calls = Draw2D();
    const Calls arcs = Named(calls, "DrawArc");
    ASSERT_EQ(arcs.size(), 15u);
    // The bottom u row at z = h - cover = 17, bars of (2 x 3 + 6) x 0.05 = 0.6.
    EXPECT_EQ(arcs.front(), "DrawArc(3, 17, 3.6, 17.6, 3.6, 17.6)");
    EXPECT_EQ(calls.back(), "Refresh()");
    EXPECT_EQ(Named(calls, "ShowAxes").size(), 0u);  // a plate design shows no axes
    EXPECT_EQ(Named(calls, "SetCaption").back(), "SetCaption(\"Plattenquerschnitt x-z\", 4, 15)");
}

// Lists shorter than the kind needs stop the sketch after its start: no
// outline, no bars, the outline points stay as they were.
TEST_F(RovaSketch2D, ShortListsStopTheSketch) {
    struct Case {
        const char* what;
        int kind;
        std::size_t names, values, dimensions;
    };
    const Case cases[] = {
        {"rectangle with one name", CRovaData::kRechteck, 1, 4, 0},
        {"rectangle with two edge values", CRovaData::kRechteck, 2, 2, 0},
        {"T-beam with eleven names", CRovaData::kPlattenbalken, 11, 10, 12},
        {"T-beam with eleven dimensions", CRovaData::kPlattenbalken, 12, 10, 11},
        {"circle with twenty edge values", CRovaData::kKreis, 1, 20, 0},
        {"ring with one name", CRovaData::kKreisring, 1, 22, 0},
        {"plate with three edge values", CRovaData::kPlatte, 2, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_data.rec.ein.m_Querschnitt = c.kind;
        m_data.rec.ein.m_Namen.assign(c.names, "");
        m_data.rec.ein.m_Liniendaten.assign(c.values, CDouble(10.0));
        m_data.rec.ein.m_MassLiniendaten.assign(c.dimensions, CDouble(10.0));
        m_data.rec.ein.m_Rand = {rova_test::Edge(0, 1, 0, 6, 20, 3.14, 4.0, 10.0)};
        m_data.rec.ein.m_Punkte = {{1, 2}};
        const Calls calls = Draw2D();
        EXPECT_TRUE(Named(calls, "DrawPolygon").empty());
        EXPECT_TRUE(Named(calls, "DrawArc").empty());
        EXPECT_TRUE(Named(calls, "Refresh").empty());
        EXPECT_EQ(m_data.rec.ein.m_Punkte.size(), 1u);
    }
    // A bar on an edge the section does not have is not laid by the
    // calculation, which refuses the position naming it: no bar is drawn
    // for it, the others are.
    Rectangle({"", ""}, {50, 30, 50, 30});
    m_data.rec.ein.m_MassLiniendaten = {CDouble(50.0), CDouble(30.0)};
    m_data.rec.ein.m_Rand = {rova_test::Edge(0, 1, 0, 6, 20, 3.14, 4.0, 10.0),
                             rova_test::Edge(7, 1, 0, 6, 20, 3.14, 4.0, 10.0),
                             rova_test::Edge(1, 1, 0, 6, 20, 3.14, 4.0, 10.0)};
    const Calls calls = Draw2D();
    EXPECT_EQ(Named(calls, "DrawArc").size(), 2u);
    EXPECT_EQ(Named(calls, "Refresh").size(), 2u);  // the rectangle's own and the sketch's
}

// Without a 2D view nothing is drawn and nothing written: no default names,
// no outline.
TEST_F(RovaSketch2D, WithoutAViewNothingHappens) {
    m_data.m_pGraph2D = nullptr;
    m_data.rec.ein.m_Namen.clear();
    m_data.rec.ein.m_Punkte.clear();
    m_view2D.GetControl()->ClearCalls();
    m_data.Draw2D(0);
    EXPECT_TRUE(m_view2D.GetControl()->Calls().empty());
    EXPECT_TRUE(m_data.rec.ein.m_Namen.empty());
    EXPECT_TRUE(m_data.rec.ein.m_Punkte.empty());
}

// The hover event gets an empty hover text.
TEST_F(RovaSketch2D, HoverSetsAnEmptyText) {
    m_view2D.GetControl()->SetHoverText("alt");
    m_data.OnGraphHover(3, 1.0, 2.0);
    EXPECT_EQ(m_view2D.GetControl()->HoverText(), "");
}

// The sketch of each kind: its calls as a golden file, and its picture.
TEST_F(RovaSketch2D, EachKindAsGoldenCallsAndPicture) {
    struct Kind {
        const char* name;
        void (*fill)(CRovaData&);
    };
    const Kind kinds[] = {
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
        {"platte", [](CRovaData& d) { rova_test::Plate(d); }},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        m_data.Reset();
        k.fill(m_data);
        Draw2D();
        rova_test::PlaceEdgeBars(m_data);
        const Calls calls = Draw2D();
        EXPECT_TRUE(kostra::testing::MatchesGolden(rova_test::Joined(calls),
                                                   std::string(KOSTRA_TEST_DATA) + "/sketch2d_" + k.name + ".txt"));
        win::PumpMessages();
        const std::string base = std::string("sketch2d_") + k.name;
        EXPECT_TRUE(win::WriteWindowPng(m_view2D.m_hWnd, kostra::testing::PicturePath(base + ".png")));
        EXPECT_TRUE(win::WriteWindowSvg(m_view2D.m_hWnd, kostra::testing::PicturePath(base + ".svg")));
    }
}

// The texts of each kind's sketch stand clear of one another, of the bars
// and of every arrowhead, inside the view: in the test's view and in one as
// narrow as the preview beside the main dialog. The T-beam's flange height
// 20 is too short for its text beside the web's 50: the text that stood
// beyond the flange's lower end was printed over the web's "50.00"; a
// T-beam with haunches has chains of three along its left edge and its
// bottom.
TEST_F(RovaSketch2D, TextsStandClearOfOneAnotherAndOfTheArrowheads) {
    struct Kind {
        const char* name;
        void (*fill)(CRovaData&);
    };
    const Kind kinds[] = {
        {"rechteck", [](CRovaData& d) { rova_test::Rectangle(d, 30, 50); }},
        {"plattenbalken", [](CRovaData& d) { rova_test::TBeam(d); }},
        {"plattenbalken_vouten",
         [](CRovaData& d) {
             rova_test::TBeam(d);
             // hpl, hvl, hs, bpl, bvl, bsl, bs, bsr, bvr, bpr, hvr, hpr
             const double dims[] = {18, 8, 44, 60, 15, 6, 30, 6, 15, 60, 8, 18};
             d.rec.ein.m_MassLiniendaten.clear();
             for (double v : dims) d.rec.ein.m_MassLiniendaten.emplace_back(v);
             d.rec.ein.m_Rand.clear();
         }},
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
        {"platte", [](CRovaData& d) { rova_test::Plate(d); }},
    };
    const struct {
        int width, height;
    } views[] = {{640, 480}, {260, 330}, {240, 330}};
    for (const auto& view : views) {
        m_view2D.MoveWindow(0, 0, view.width, view.height);
        win::PumpMessages();
        for (const Kind& k : kinds) {
            SCOPED_TRACE(std::string(k.name) + " " + std::to_string(view.width));
            m_data.Reset();
            k.fill(m_data);
            Draw2D();
            rova_test::PlaceEdgeBars(m_data);
            Draw2D();
            const draw::Recording& shown = m_view2D.GetControl()->Screen();
            const auto clashes =
                kostra::testing::LabelClashes(shown, draw::Box{0, 0, double(view.width), double(view.height)});
            EXPECT_TRUE(clashes.empty()) << kostra::testing::Describe(clashes);
            EXPECT_EQ(kostra::testing::TextsOnArrowheads(shown), std::vector<std::string>{});
            // The plate's dimensions are read at 640 pixels and in the
            // preview's 240 at 1280 x 1024: a tenth of its thickness wrote
            // them about 7 pixels high at 640, 3 % of the view's width as
            // much at 240.
            if (std::string(k.name) == "platte") {
                for (const draw::Primitive& p : shown.Items()) {
                    const auto* t = std::get_if<draw::Text>(&p);
                    if (t && (t->text == "100.00" || t->text == "20.00")) {
                        EXPECT_GE(t->font.size, 13.0) << t->text;
                    }
                }
            }
            // The circle's diameter, the rectangle's width and height, the
            // T-beam's (its web's 50.00 and the flange's 35.00 were struck
            // through) and the plate's values stand beside their lines,
            // never struck through by one or on a strip's edge, and the
            // circle's is as large as the plate's: its tenth of the radius
            // wrote digits of 5 pixels in the preview.
            if (std::string(k.name) == "kreis" || std::string(k.name) == "platte" ||
                std::string(k.name) == "rechteck" || std::string(k.name) == "plattenbalken") {
                EXPECT_EQ(kostra::testing::TextsOnLines(shown), std::vector<std::string>{});
                for (const draw::Primitive& p : shown.Items()) {
                    const auto* t = std::get_if<draw::Text>(&p);
                    if (t && t->text == "40.00") EXPECT_GE(t->font.size, 13.0) << t->text;
                }
            }
            draw::WritePng(shown, kostra::testing::PicturePath("clear_" + std::string(k.name) + "_" +
                                                              std::to_string(view.width) + ".png"));
        }
    }
}

// Unset dimensions from set ones (hand-made ratios): all unset take the
// default for the first and the ratios to it; an unset one between set ones
// takes its ratio to the next set one; a set value of 0 is passed over.
TEST(RovaEstimateDimensions, FillsUnsetFromTheNextSetValue) {
    // Three dimensions a : b : c = 1 : 2 : 4.
    const float ratios[9] = {1, 0.5f, 0.25f, 2, 1, 0.5f, 4, 2, 1};
    struct Case {
        const char* what;
        bool set[3];
        float values[3];
        float expected[3];
    };
    const Case cases[] = {
        {"all unset", {false, false, false}, {7, 7, 7}, {10, 20, 40}},
        {"all set", {true, true, true}, {1, 1, 1}, {1, 1, 1}},
        {"first set", {true, false, false}, {3, 0, 0}, {3, 6, 12}},
        {"last set", {false, false, true}, {0, 0, 8}, {2, 4, 8}},
        {"middle set", {false, true, false}, {0, 6, 0}, {3, 6, 12}},
        {"zero passed over", {true, false, true}, {0, 9, 8}, {0, 4, 8}},
        {"negative passed over", {false, true, true}, {5, -2, 8}, {2, -2, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float m[9];
        std::copy(std::begin(ratios), std::end(ratios), m);
        for (int i = 0; i < 3; ++i) m[i * 4] = c.set[i] ? 1.0f : -1.0f;
        float v[3] = {c.values[0], c.values[1], c.values[2]};
        CRovaData::EstimateDimensions(v, m, 3, 10.0f);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(v[i], c.expected[i]) << i;
    }
    // The rectangle's own: both unset give 50 and 50 x 0.71428573.
    float m[4] = {-1, 1.4f, 0.71428573f, -1};
    float v[2] = {0, 0};
    CRovaData::EstimateDimensions(v, m, 2, 50.0f);
    EXPECT_FLOAT_EQ(v[0], 50.0f);
    EXPECT_NEAR(v[1], 35.714, 1e-3);
}
