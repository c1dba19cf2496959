// The kernel input of a cross-section: the section record in the kernel's
// text format, line by line, and the checks that refuse a position before
// it is written.
#include "rovacalc/RovaKernelInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Golden.h"
#include "rovacalc/tests/RovaTestPositions.h"
#include "kernel/CMquer.h"
#include "rovacalc/RovaBarRoom.h"
#include "rovacalc/RovaRecord.h"
#include "rovacalc/RovaEdgeBars.h"
#include "rovacalc/RovaStartReinforcement.h"

using kostra::testing::MatchesGolden;

namespace {

using Lines = std::vector<std::string>;

std::string Write(const CRovaCalcData& d, RovaPassState& state) {
    FILE* f = std::tmpfile();
    EXPECT_TRUE(RovaWriteKernelInput(d.rec.ein, d.rec.kept, f, state));
    std::rewind(f);
    std::string text;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, f)) text += buffer;
    std::fclose(f);
    return text;
}

std::string Write(const CRovaCalcData& d) {
    RovaPassState state;
    return Write(d, state);
}

Lines LinesOf(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The group lines of an edge section: the 7th and 8th values are spacing and As.
std::vector<double> AreasOf(const Lines& groupLines) {
    std::vector<double> areas;
    for (const std::string& line : groupLines) {
        std::istringstream in(line);
        double v[11] = {};
        for (double& x : v) in >> x;
        areas.push_back(v[7]);
    }
    return areas;
}

}  // namespace

// A rectangle 30 wide and 50 high under "Norm" 0: the first line names code
// 1, type 1 with 3 values; width, height, then the topping 0; no hole; four
// hollow-box points; four edges, the bottom one (edge 3) with three 20 mm
// bars at c = 3.5 cm, so at an axis distance of 4.5 cm.
TEST(RovaKernelInput, RectangleLineByLine) {
    CRovaCalcData d;
    rova_test::Rectangle(d);
    d.rec.ein.m_Norm = RovaCodeOf(0);
    const std::string text = Write(d);
    EXPECT_TRUE(MatchesGolden(text, KOSTRA_TEST_DATA "/rechteck.RovaInput.dat"));
    const Lines lines = LinesOf(text);
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], " 1 1 3 0 0");
    EXPECT_EQ(lines[1], " 4 0 1");
    EXPECT_EQ(lines[2], " 30.000000 50.000000");
    EXPECT_EQ(lines[3], " 0.000000");
    EXPECT_EQ(lines[4], " 0");
    EXPECT_EQ(lines[5], " 4 9.000000 1 0 0 0 0.000000 0.000000 6");
    EXPECT_EQ(lines[10], " 4 0");
    EXPECT_EQ(lines[11], " 0 0 0 0 0 0 0.000000 0.000000 0.000000 0.000000 0.000000");
    EXPECT_EQ(lines[14], " 1 1 1 6 4 0 10.000000 9.420000 4.500000 0.000000 100.000000");
    EXPECT_EQ(lines[15], " 0");
    EXPECT_EQ(lines[16], " 0 0");
}

// Edges whose value is 1e-7 or less are left out; the others keep their order.
TEST(RovaKernelInput, TBeamLeavesOutEdgesOfZeroLength) {
    CRovaCalcData d;
    rova_test::TBeam(d);
    EXPECT_TRUE(MatchesGolden(Write(d), KOSTRA_TEST_DATA "/plattenbalken.RovaInput.dat"));

    d.rec.ein.m_Liniendaten[1] = 12.0;
    d.rec.ein.m_Liniendaten[4] = 0.0;
    d.rec.ein.m_Liniendaten[7] = 1e-7;
    d.rec.ein.m_Rand.clear();
    for (int e = 0; e < 10; ++e) d.rec.ein.m_Rand.push_back(rova_test::Edge(e, 0, 1, 3, 12, e + 1.0, 3.0, 0.0));
    EXPECT_EQ(RovaKernelEdges(d.rec.ein), (std::vector<int>{0, 1, 2, 3, 5, 6, 8, 9}));
    const Lines lines = LinesOf(Write(d));
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[2], " 20.000000 0.000000 50.000000 35.000000 0.000000 0.000000 30.000000 0.000000 0.000000 "
                        "35.000000 0.000000 20.000000");
    EXPECT_EQ(lines[10], " 8 0");
    EXPECT_EQ(AreasOf(Lines(lines.begin() + 11, lines.begin() + 19)),
              (std::vector<double>{1, 2, 3, 4, 6, 7, 9, 10}));
}

// SIA 262 4.3.5 (wall at most d_m / 8): the rectangle 30 x 50 storing the
// wall 9 cm (d_m / 3.33) is written with the wall 30 / 8 = 3.75 cm, the
// divisor 8 and the box's centre line 1.875 cm inside: y = +-13.125, z =
// -1.875 and -48.125. EC2 writes what is stored.
TEST(RovaKernelInput, SiaBoxIsWrittenWithItsBoundWall) {
    CRovaCalcData d;
    rova_test::Rectangle(d);
    d.rec.ein.m_Norm = RovaCodeOf(2);
    Lines lines = LinesOf(Write(d));
    EXPECT_EQ(lines[5], " 4 3.750000 1 0 0 0 0.000000 0.000000 8");
    EXPECT_EQ(lines[6], " -13.125000 -1.875000");
    EXPECT_EQ(lines[7], " -13.125000 -48.125000");
    EXPECT_EQ(lines[8], " 13.125000 -48.125000");
    EXPECT_EQ(lines[9], " 13.125000 -1.875000");
    d.rec.ein.m_Norm = RovaCodeOf(1);
    lines = LinesOf(Write(d));
    EXPECT_EQ(lines[5], " 4 9.000000 1 0 0 0 0.000000 0.000000 6");
    EXPECT_EQ(lines[6], " -10.500000 -4.500000");
}

// A ring: one circular hole at the centre with half the inner diameter.
TEST(RovaKernelInput, RingWritesItsHole) {
    CRovaCalcData d;
    rova_test::Ring(d, 60, 30);
    const Lines lines = LinesOf(Write(d));
    EXPECT_EQ(lines[0], " 2 3 1 0 0");
    EXPECT_EQ(lines[2], " 60.000000");
    EXPECT_EQ(lines[3], " 1");
    EXPECT_EQ(lines[4], " 0");
    EXPECT_EQ(lines[5], " 0.000000 0.000000 15.000000 0.000000");
    EXPECT_EQ(lines[6], " 20 15.000000 1 0 0 0 0.000000 0.000000 6");
    EXPECT_EQ(lines[27], " 20 0");
    ASSERT_EQ(lines.size(), 50u);

    CRovaCalcData c;
    rova_test::Circle(c, 40);
    const Lines circle = LinesOf(Write(c));
    EXPECT_EQ(circle[2], " 40.000000");
    EXPECT_EQ(circle[3], " 0");
    EXPECT_EQ(circle[4].substr(0, 3), " 20");
}

// Plate mode writes zeros for the hollow box whatever it holds, with shear
// type 0; beam mode writes type 2 for the plate check type, 1 for the beam.
TEST(RovaKernelInput, ShearTypeAndHollowBoxByMode) {
    CRovaCalcData d;
    rova_test::Plate(d);
    Lines lines = LinesOf(Write(d));
    EXPECT_EQ(lines[5], " 4 6.000000 0 0 0 0 0.000000 0.000000 6");
    for (int i = 6; i < 10; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)], " 0.0 0.0");

    d.rec.ein.m_Flaebem = 0;
    d.rec.ein.m_SchubNachweisTyp = 1;
    d.rec.kept.m_SchubTheta = 1.75;
    d.rec.ein.m_SchubDm = 8;
    lines = LinesOf(Write(d));
    EXPECT_EQ(lines[5], " 4 6.000000 2 0 0 0 1.750000 0.000000 8");
    EXPECT_EQ(lines[6], " -47.000000 -3.000000");
}

// A design group holds the sum of its records' areas: the rectangle's
// bottom 9.42 cm² on "Breite unten" and 1.54 cm² on "Höhe rechts" hold
// 10.96 cm², its top 2.26 cm². The pass with the maximum required
// reinforcement designs nothing and raises the group that holds less than
// it needs by one factor over its records: 12.0 / 10.96, 1.54 x 12.0 / 10.96
// = 1.686131 and 9.42 x 12.0 / 10.96 = 10.313869 cm², together 12.0 cm²
// (each raised to 12.0 cm² would lay 24.0); the top keeps its 2.26 cm² that
// exceed the 1.0 cm² needed. A circle's group is compared bar by bar: each
// 2.01 cm² bar is raised to the 2.5 cm² a bar needs.
TEST(RovaKernelInput, MaximumReinforcementPass) {
    CRovaCalcData d;
    rova_test::Rectangle(d);
    d.rec.ein.m_Rand.push_back(rova_test::Edge(0, 1, 1, 4, 14, 1.54, 3.0, 0.0));
    RovaPassState state;
    Write(d, state);
    EXPECT_DOUBLE_EQ(state.maxUnten, 10.96);
    EXPECT_EQ(state.maxOben, 2.26);

    state.maxPass = true;
    state.erfUnten = 12.0;
    state.erfOben = 1.0;
    Lines lines = LinesOf(Write(d, state));
    EXPECT_EQ(lines[11], " 1 0 1 4 1 0 0.000000 1.686131 3.700000 0.000000 100.000000");
    EXPECT_EQ(lines[12], " 1 0 2 3 3 0 0.000000 2.260000 4.500000 0.000000 100.000000");
    EXPECT_EQ(lines[14], " 1 0 1 6 4 0 10.000000 10.313869 4.500000 0.000000 100.000000");
    EXPECT_DOUBLE_EQ(state.maxUnten, 12.0);
    EXPECT_EQ(state.maxOben, 2.26);

    CRovaCalcData kreis;
    rova_test::Circle(kreis, 40.0);
    RovaPassState perBar;
    Write(kreis, perBar);
    EXPECT_EQ(perBar.maxUnten, 2.01);
    EXPECT_EQ(perBar.maxOben, -1.0);
    perBar.maxPass = true;
    perBar.erfUnten = 2.5;
    lines = LinesOf(Write(kreis, perBar));
    int raised = 0;
    for (const std::string& l : lines) raised += l.find(" 1 0 1 5 0 0 0.000000 2.500000 5.000000 ") == 0 ? 1 : 0;
    EXPECT_EQ(raised, 20);
    EXPECT_EQ(perBar.maxUnten, 2.5);
}

// What the module writes, the kernel's section reader takes.
TEST(RovaKernelInput, KernelReadsTheSection) {
    CRovaCalcData d;
    rova_test::TBeam(d);
    FILE* f = std::tmpfile();
    RovaPassState state;
    ASSERT_TRUE(RovaWriteKernelInput(d.rec.ein, d.rec.kept, f, state));
    std::rewind(f);
    CMquer q;
    int unten = 0, oben = 0;
    std::string fehler;
    EXPECT_EQ(q.ReadFromFile(f, fehler, unten, oben), 0) << fehler;
    std::fclose(f);
    EXPECT_EQ(q.norm, 2);
    EXPECT_EQ(q.qtyp, 2);
    EXPECT_EQ(q.neckp, 13);
    EXPECT_EQ(q.ibeton, 4);
    EXPECT_EQ(q.istahl, 1);
    EXPECT_EQ(q.werte[6], 30.0);
    EXPECT_EQ(q.nkant, 8);
    EXPECT_EQ(unten, 1);
    EXPECT_EQ(oben, 1);
    EXPECT_EQ(q.ntors, 4);
    EXPECT_EQ(q.teff, 9.0);
    EXPECT_EQ(q.balken, 1);
}

// One clear message per reason, before anything is written.
TEST(RovaKernelInput, InputTheKernelCannotTake) {
    using Change = std::function<void(CRovaCalcData&)>;
    const struct {
        const char* what;
        Change change;
        const char* message;
    } cases[] = {
        {"double-T", [](CRovaCalcData& d) { d.rec.ein.m_Querschnitt = 4; },
         "Für den Querschnitt \"Doppel-T\" gibt es keine Bemessung: bemessen werden Rechteck, "
         "Plattenbalken, Kreis, Kreisring und Platte/Schale, jeweils als neue Position ihres Programms (ROVA B1, B2, "
         "B4)."},
        {"general", [](CRovaCalcData& d) { d.rec.ein.m_Querschnitt = 5; },
         "Für den Querschnitt \"Allgemeiner Querschnitt\" gibt es keine Bemessung: bemessen werden Rechteck, "
         "Plattenbalken, Kreis, Kreisring und Platte/Schale, jeweils als neue Position ihres Programms (ROVA B1, B2, "
         "B4)."},
        {"unknown kind", [](CRovaCalcData& d) { d.rec.ein.m_Querschnitt = 9; }, "Unbekannte Querschnittsart 9."},
        {"one dimension", [](CRovaCalcData& d) { d.rec.ein.m_MassLiniendaten.resize(1); },
         "Es fehlen Abmessungen des Querschnitts: 1 von 2 sind eingegeben."},
        {"T-beam of eleven",
         [](CRovaCalcData& d) {
             rova_test::TBeam(d);
             d.rec.ein.m_MassLiniendaten.resize(11);
         },
         "Es fehlen Abmessungen des Querschnitts: 11 von 12 sind eingegeben."},
        {"T-beam edges",
         [](CRovaCalcData& d) {
             rova_test::TBeam(d);
             d.rec.ein.m_Liniendaten.resize(9);
         },
         "Es fehlen Kantenwerte des Querschnitts: 9 von 10 sind eingegeben."},
        {"circle",
         [](CRovaCalcData& d) {
             rova_test::Circle(d, 40);
             d.rec.ein.m_Liniendaten.clear();
         },
         "Es fehlen Kantenwerte des Querschnitts: 0 von 1 sind eingegeben."},
        {"ring",
         [](CRovaCalcData& d) {
             rova_test::Ring(d, 60, 30);
             d.rec.ein.m_Liniendaten.resize(1);
         },
         "Es fehlen Kantenwerte des Querschnitts: 1 von 2 sind eingegeben."},
        {"open dimension", [](CRovaCalcData& d) { d.rec.ein.m_Namen[1] = "b"; },
         "Die Abmessung \"b\" ist noch nicht eingegeben."},
        {"damaged names",
         [](CRovaCalcData& d) { d.rec.ein.m_Lesefehler = "\"AnzNamen\" = 9, es gibt aber nur 2 Namen"; },
         "Die Querschnittsdaten der Position sind beschädigt: \"AnzNamen\" = 9, es gibt aber nur 2 Namen."},
        {"zero height", [](CRovaCalcData& d) { d.rec.ein.m_MassLiniendaten[0] = 0.0; },
         "Die Abmessungen des Querschnitts müssen größer als 0 sein."},
        {"ring inside out", [](CRovaCalcData& d) { rova_test::Ring(d, 30, 60); },
         "Die Abmessungen des Querschnitts müssen größer als 0 sein."},
        {"shear points",
         [](CRovaCalcData& d) {
             d.rec.ein.m_SchubPX.resize(3);
             d.rec.ein.m_SchubPY.resize(3);
         },
         "Es fehlen Koordinaten des Ersatzhohlkastens für Schub und Torsion: 3 von 4 Punkten sind eingegeben."},
        {"two on one edge", [](CRovaCalcData& d) { d.rec.ein.m_Rand.push_back(d.rec.ein.m_Rand[0]); },
         "Die Kante 3 hat mehr als eine Randbewehrung."},
        {"no check",
         [](CRovaCalcData& d) {
             for (auto& k : d.rec.ein.m_RovaLastdaten)
                 for (int* s : k.Schalter()) *s = 0;
         },
         "Bitte mindestens einen Nachweis auswählen.\nDie Nachweise werden auf der Karteikarte \"Nachweise\" gewählt."},
        {"no collective", [](CRovaCalcData& d) { d.rec.ein.m_RovaLastdaten.clear(); },
         "Bitte mindestens einen Nachweis auswählen.\nDie Nachweise werden auf der Karteikarte \"Nachweise\" gewählt."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRovaCalcData d;
        rova_test::Rectangle(d);
        c.change(d);
        EXPECT_EQ(RovaCheckInput(d), c.message);
    }

    // What the kinds need, and no more: plate mode has no hollow box.
    CRovaCalcData plate;
    rova_test::Plate(plate);
    plate.rec.ein.m_SchubPX.clear();
    EXPECT_EQ(RovaCheckInput(plate), "");
    CRovaCalcData tbeam;
    rova_test::TBeam(tbeam);
    EXPECT_EQ(RovaCheckInput(tbeam), "");
}

// A section whose covers and bars take more room than its dimensions is
// refused by the dimension, on both sides of each bound (by hand: the room
// of a record is its edge distance c plus its bar, taken twice along an
// edge whose bars stand at both ends):
// - rectangle: three Ø 20 at the bottom, c = 3.5 (5.5 cm), two Ø 12 at the
//   top corners, c = 3.9 (5.1 cm): Höhe needs 5.5 + 5.1 = 10.6 cm, Breite
//   2 x 5.5 = 11 cm along the bottom;
// - plate: Ø 12 below (u at 3.0, v at 4.2 cm), Ø 10 above (u at 3.0, v at
//   4.0 cm): the v layers govern, 4.2 + 1.2 + 4.0 + 1.0 = 10.4 cm;
// - T-beam: four Ø 25 under the web (c = 3.5: 6.0 cm), seven Ø 10 spread
//   over the flange (c = 3.0: 4.0 cm): height 6.0 + 4.0 = 10 cm, web
//   2 x 6.0 = 12 cm, the flange's ends hpl and hpr 4.0 cm each;
// - circle and ring: a Ø 16 on every segment, c = 4.2 (5.8 cm): the
//   diameter 2 x 5.8 = 11.6 cm, the ring's wall 5.8 cm.
TEST(RovaKernelInput, ASectionTooSmallForItsBarsIsRefusedByItsDimension) {
    auto plate = [](CRovaCalcData& d, double h) {
        rova_test::Plate(d);
        d.rec.ein.m_MassLiniendaten[0] = h;
        d.rec.ein.m_durch_unten_u = d.rec.ein.m_durch_unten_v = 3;  // 12 mm
        d.rec.ein.m_durch_oben_u = d.rec.ein.m_durch_oben_v = 2;    // 10 mm
        d.rec.ein.m_deck_unten_u = 3.0;
        d.rec.ein.m_deck_unten_v = 4.2;
        d.rec.ein.m_deck_oben_u = 3.0;
        d.rec.ein.m_deck_oben_v = 4.0;
    };
    auto tBeam = [](CRovaCalcData& d, double flange, double web, double bs) {
        rova_test::TBeam(d);
        d.rec.ein.m_MassLiniendaten[0] = d.rec.ein.m_MassLiniendaten[11] = flange;
        d.rec.ein.m_MassLiniendaten[2] = web;
        d.rec.ein.m_MassLiniendaten[6] = bs;
    };
    const std::string tooSmall = "Der Querschnitt ist zu klein für seine Bewehrung: ";
    const struct {
        const char* what;
        std::function<void(CRovaCalcData&)> fill;
        const char* message;  // after tooSmall; empty: there is room
    } cases[] = {
        {"rectangle 10.6 high", [](CRovaCalcData& d) { rova_test::Rectangle(d, 30.0, 10.6); },
         "Höhe = 10.6 cm ist nicht größer als Randabstand c + Ø der Kante \"Breite unten\" + Randabstand c + Ø der "
         "Kante \"Breite oben\" = 10.6 cm."},
        {"rectangle 10.7 high", [](CRovaCalcData& d) { rova_test::Rectangle(d, 30.0, 10.7); }, ""},
        {"rectangle 11 wide", [](CRovaCalcData& d) { rova_test::Rectangle(d, 11.0, 50.0); },
         "Breite = 11 cm ist nicht größer als 2 × (Randabstand c + Ø der Kante \"Breite unten\") = 11 cm."},
        {"rectangle 11.1 wide", [](CRovaCalcData& d) { rova_test::Rectangle(d, 11.1, 50.0); }, ""},
        {"plate 0.2 thick", [&](CRovaCalcData& d) { plate(d, 0.2); },
         "Höhe = 0.2 cm ist nicht größer als Betondeckung unten v + Ø unten v + Betondeckung oben v + Ø oben v = "
         "10.4 cm."},
        {"plate 10.4 thick", [&](CRovaCalcData& d) { plate(d, 10.4); },
         "Höhe = 10.4 cm ist nicht größer als Betondeckung unten v + Ø unten v + Betondeckung oben v + Ø oben v = "
         "10.4 cm."},
        {"plate 10.5 thick", [&](CRovaCalcData& d) { plate(d, 10.5); }, ""},
        {"T-beam 10 high", [&](CRovaCalcData& d) { tBeam(d, 10.0, 0.0, 30.0); },
         "hpl + hvl + hs = 10 cm ist nicht größer als Randabstand c + Ø der Kante \"Breite Steg unten\" + "
         "Randabstand c + Ø der Kante \"Breite Platte oben\" = 10 cm."},
        {"T-beam 10.1 high", [&](CRovaCalcData& d) { tBeam(d, 10.0, 0.1, 30.0); }, ""},
        {"T-beam web 12", [&](CRovaCalcData& d) { tBeam(d, 20.0, 50.0, 12.0); },
         "bs = 12 cm ist nicht größer als 2 × (Randabstand c + Ø der Kante \"Breite Steg unten\") = 12 cm."},
        {"T-beam web 12.1", [&](CRovaCalcData& d) { tBeam(d, 20.0, 50.0, 12.1); }, ""},
        {"T-beam flange 3.5", [&](CRovaCalcData& d) { tBeam(d, 3.5, 50.0, 30.0); },
         "hpl = 3.5 cm ist nicht größer als Randabstand c + Ø der Kante \"Breite Platte oben\" = 4 cm."},
        {"T-beam flange 4.1", [&](CRovaCalcData& d) { tBeam(d, 4.1, 50.0, 30.0); }, ""},
        {"circle 11", [](CRovaCalcData& d) { rova_test::Circle(d, 11.0); },
         "Durchmesser = 11 cm ist nicht größer als 2 × (Randabstand c + Ø der Kante \"Unten rechts\", Segment 1) = "
         "11.6 cm."},
        {"circle 11.7", [](CRovaCalcData& d) { rova_test::Circle(d, 11.7); }, ""},
        {"ring 40/30", [](CRovaCalcData& d) { rova_test::Ring(d, 40.0, 30.0); },
         "Wanddicke (Außendurchmesser − Innendurchmesser)/2 = 5 cm ist nicht größer als Randabstand c + Ø der Kante "
         "\"Unten rechts\", Segment 1 = 5.8 cm."},
        {"ring 40/28", [](CRovaCalcData& d) { rova_test::Ring(d, 40.0, 28.0); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRovaCalcData d;
        c.fill(d);
        EXPECT_EQ(RovaBarRoomMessage(d.rec.ein), *c.message ? tooSmall + c.message : std::string());
    }

    // A new rectangle typed 0,3 x 0,6 cm gets the default bars (2 Ø 6 at
    // the top and at the bottom, c = 3.0 cm: 3.6 cm each) and is refused as
    // too small for them, before any bar's spacing is reckoned with.
    CRovaCalcData klein;
    rova_test::Rectangle(klein, 0.3, 0.6);
    klein.rec.ein.m_Rand.clear();
    klein.rec.ein.m_SchubPX.clear();
    klein.rec.ein.m_SchubPY.clear();
    klein.rec.ein.m_Liniendaten = {0.6, 0.3, 0.6, 0.3};
    ASSERT_FALSE(RovaLayStartReinforcement(klein.rec.ein, klein.rec.kept).empty());
    ASSERT_EQ(klein.rec.ein.m_Rand.size(), 2u);
    EXPECT_EQ(RovaCheckInput(klein), tooSmall +
                                         "Höhe = 0.6 cm ist nicht größer als Randabstand c + Ø der Kante \"Breite oben\" "
                                         "+ Randabstand c + Ø der Kante \"Breite unten\" = 7.2 cm.");
}

namespace {

// The record the edge dialog wrote before it refused anything: the
// rectangle's 30 cm bottom edge with c = 35 cm and 10 mm bars at 10 cm:
// length 30 - 2 x 35 = -40 cm, n = int((-40 - 1.0) / 10 + 1) = -3,
// As = -3 x 0.785 = -2.35 cm².
CRovaCalcData::QData::S_Rand EdgeDistanceBeyondHalfTheEdge() {
    CRovaCalcData::QData::S_Rand r = rova_test::Edge(3, 1, 4, 2, 10, -2.35, 35.0, 10.0);
    r.laenge = -40.0;
    r.anzahl = -3;
    return r;
}

// The T-beam's web narrowed from 30 to 15 cm under its four 25 mm bars at
// 6.8 cm (the dialog counted int((23 - 2.5) / 6.8 + 1) = 4 on the 30 cm web).
void NarrowWeb(CRovaCalcData& d) {
    rova_test::NarrowWebTBeam(d);
    d.rec.ein.m_Rand[0].anzahl = 4;
}

// The narrowed web with two 25 mm bars at 5 cm (1 x 5 <= 5.5 cm of room),
// 2 x 4.91 = 9.82 cm², and a hollow box of that web.
void TwoBarsOnTheNarrowWeb(CRovaCalcData& d) {
    NarrowWeb(d);
    d.rec.ein.m_Rand[0].anzahl = 2;
    d.rec.ein.m_Rand[0].abstand = 5.0;
    d.rec.ein.m_Rand[0].as = 9.82;
    d.rec.ein.m_SchubPX = {-5.0, -5.0, 5.0, 5.0};
}

// A rectangle of width b with n 20 mm bars at the bottom, spread at the
// spacing s with the edge distance c: As = n x 3.14 cm².
void BottomBars(CRovaCalcData& d, double b, int n, double s, double c) {
    rova_test::Rectangle(d, b, 50.0);
    d.rec.ein.m_Rand[0] = rova_test::Edge(3, 1, 4, 6, 20, n * 3.14, c, s);
    d.rec.ein.m_Rand[0].anzahl = n;
}

}  // namespace

// Edge reinforcement the kernel cannot place as the record describes it:
// one message naming the edge, before anything is written. By hand, with
// the axis distance a = c + ds/2 from the edge and from both its ends:
// - rectangle 30 x 50, bottom edge, 20 mm bars: a = 4.5 cm, room along the
//   edge 30 - 9 = 21 cm;
// - web narrowed to 15 cm, 25 mm bars: a = 4.75, room 15 - 9.5 = 5.5 cm
//   < 3 x 6.8 = 20.4 cm: one bar at 6.8 cm fits (the kernel put all
//   19.63 cm² there), not four;
// - the T-beam's hollow box (wall 9 cm) has its corners at y = +-10.5 cm,
//   outside a web of +-7.5 cm;
// - ring 60/30, 16 mm bar in the middle of segment 1 at c = 16: a = 16.8
//   from a chord 30 cos 9° = 29.63 cm from the centre, 12.83 cm from it,
//   inside the hole of radius 15.
TEST(RovaKernelInput, EdgeReinforcementTheKernelCannotPlace) {
    using Change = std::function<void(CRovaCalcData&)>;
    auto bottom = [](CRovaCalcData& d) -> CRovaCalcData::QData::S_Rand& { return d.rec.ein.m_Rand[0]; };
    const struct {
        const char* what;
        Change change;
        const char* message;
    } cases[] = {
        {"edge distance beyond half the edge", [&](CRovaCalcData& d) { bottom(d) = EdgeDistanceBeyondHalfTheEdge(); },
         "Die Randbewehrung der Kante \"Breite unten\" hat -3 Stäbe; es muss mindestens ein Stab sein."},
        {"no bar", [&](CRovaCalcData& d) { bottom(d).anzahl = 0; },
         "Die Randbewehrung der Kante \"Breite unten\" hat 0 Stäbe; es muss mindestens ein Stab sein."},
        {"no area", [&](CRovaCalcData& d) { bottom(d).as = 0.0; },
         "Die Randbewehrung der Kante \"Breite unten\" hat die Fläche As = 0.00 cm²; sie muss größer als 0 sein."},
        {"negative area", [&](CRovaCalcData& d) { d.rec.ein.m_Rand[1].as = -1.0; },
         "Die Randbewehrung der Kante \"Breite oben\" hat die Fläche As = -1.00 cm²; sie muss größer als 0 sein."},
        // The kernel lays no bar for less than 0.1 cm²: the layer would vanish.
        {"area the kernel drops", [&](CRovaCalcData& d) { bottom(d).as = 0.05; },
         "Die Randbewehrung der Kante \"Breite unten\" hat die Fläche As = 0.05 cm²; die Bemessung legt erst ab 0.10 "
         "cm² Stäbe."},
        {"no diameter", [&](CRovaCalcData& d) { bottom(d).durchmesser = 0; },
         "Die Randbewehrung der Kante \"Breite unten\" hat den Stabdurchmesser 0 mm; er muss größer als 0 sein."},
        {"spread without spacing", [&](CRovaCalcData& d) { bottom(d).abstand = 0.0; },
         "Die Randbewehrung der Kante \"Breite unten\" hat den Stababstand 0.00 cm; er muss größer als 0 sein."},
        {"unknown distribution", [&](CRovaCalcData& d) { bottom(d).verteilung = 5; },
         "Die Randbewehrung der Kante \"Breite unten\" hat die Verteilung 5; bekannt sind 0 bis 4."},
        {"edge the rectangle lacks", [&](CRovaCalcData& d) { bottom(d).kante = 4; },
         "Die Randbewehrung der Kante Nr. 5 liegt auf keiner Kante des Querschnitts."},
        {"T-beam haunch of no length",
         [](CRovaCalcData& d) {
             rova_test::TBeam(d);
             d.rec.ein.m_Rand.push_back(rova_test::Edge(1, 0, 1, 2, 10, 0.79, 3.0, 0.0));
         },
         "Die Randbewehrung der Kante \"Voute Platte rechts\" liegt auf keiner Kante des Querschnitts."},
        {"edge values of another outline",
         [](CRovaCalcData& d) {
             rova_test::TBeam(d);
             d.rec.ein.m_Liniendaten[1] = 12.0;
         },
         "Die Kantenlängen des Querschnitts passen nicht zu seinen Abmessungen: 9 Kanten mit einer Länge über 0, der "
         "Umriss hat 8. Bitte den Querschnitt in der Vorschau neu zeichnen lassen und die Kantenbewehrung prüfen."},
        // 51 cm above the bottom of a 50 cm section: the section is too
        // small for its bars, 52 + 5.1 cm of covers and bars.
        {"bars above the section", [&](CRovaCalcData& d) { bottom(d).c = 50.0; },
         "Der Querschnitt ist zu klein für seine Bewehrung: Höhe = 50 cm ist nicht größer als Randabstand c + Ø der "
         "Kante \"Breite unten\" + Randabstand c + Ø der Kante \"Breite oben\" = 57.1 cm."},
        // The bar's centre on the surface: half of it outside.
        {"negative edge distance", [&](CRovaCalcData& d) { bottom(d).c = -1.0; },
         "Die Stäbe Ø 20 mm der Kante \"Breite unten\" liegen mit dem Randabstand c = -1.00 cm nicht ganz im "
         "Querschnitt."},
        {"web narrowed under four bars", NarrowWeb,
         "Die 4 Stäbe Ø 25 mm der Kante \"Breite Steg unten\" passen im Abstand 6.80 cm nicht auf die Kante: dort ist "
         "Platz für 1."},
        // 21 cm of room at 1.5 cm: 15 bars, 1.5 cm apart, each 2 cm thick.
        {"bars closer than their diameter", [&](CRovaCalcData& d) { bottom(d).abstand = 1.5; },
         "Die Stäbe Ø 20 mm der Kante \"Breite unten\" lägen aufeinander: ihr Achsabstand ist kleiner als der "
         "Stabdurchmesser."},
        // Corner bars 12 mm at c = 14.2 on the 30 cm top: a = 14.8, 0.4 cm
        // apart; the width holds 2 x (14.2 + 1.2) = 30.8 cm of them.
        {"corner bars on one another", [](CRovaCalcData& d) { d.rec.ein.m_Rand[1].c = 14.2; },
         "Der Querschnitt ist zu klein für seine Bewehrung: Breite = 30 cm ist nicht größer als 2 × (Randabstand c + "
         "Ø der Kante \"Breite oben\") = 30.8 cm."},
        // The web narrowed under the record the T-beam example holds (four
        // 25 mm bars counted as one, 19.63 cm²), its hollow box inside the
        // web: the kernel laid one bar of 19.63 cm² at y = 2.75 cm and the
        // crack check went on with s = 68 mm and 25 mm.
        {"web narrowed: four bars merged into one",
         [](CRovaCalcData& d) {
             NarrowWeb(d);
             d.rec.ein.m_Rand[0].anzahl = 1;
             d.rec.ein.m_SchubPX = {-5.0, -5.0, 5.0, 5.0};
         },
         "Die Randbewehrung der Kante \"Breite Steg unten\" hat As = 19.63 cm²; die Bemessung legt sie als 1 × 19.63 "
         "cm², Stäbe Ø 25 mm ergeben aber 1 × 4.91 = 4.91 cm²."},
        // Two bars at 5 cm fit the narrow web, but 19.63 cm² in two bars are
        // no 25 mm bars (2 x 4.91 = 9.82 cm²).
        {"two bars of twice their area",
         [](CRovaCalcData& d) {
             TwoBarsOnTheNarrowWeb(d);
             d.rec.ein.m_Rand[0].as = 19.63;
         },
         "Die Randbewehrung der Kante \"Breite Steg unten\" hat As = 19.63 cm²; die Bemessung legt sie als 2 × 9.81 "
         "cm², Stäbe Ø 25 mm ergeben aber 2 × 4.91 = 9.82 cm²."},
        // 4 x 20 mm at 5.68 cm on 25 - 2 x 4.0 = 17 cm: 3 x 5.68 = 17.04 cm,
        // beyond 17.00 by more than 3 x 0.005.
        {"four bars at 5.68 cm on 17 cm", [](CRovaCalcData& d) { BottomBars(d, 25.0, 4, 5.68, 3.0); },
         "Die 4 Stäbe Ø 20 mm der Kante \"Breite unten\" passen im Abstand 5.68 cm nicht auf die Kante: dort ist "
         "Platz für 3."},
        // 12 x 20 mm at 1.80 cm on 20 cm: 11 intervals of 20 / 11 = 1.82 cm,
        // less than the bars' 2.0 cm by more than the rounding.
        {"twelve bars at 1.80 cm on 20 cm", [](CRovaCalcData& d) { BottomBars(d, 29.0, 12, 1.8, 3.5); },
         "Die Stäbe Ø 20 mm der Kante \"Breite unten\" lägen aufeinander: ihr Achsabstand ist kleiner als der "
         "Stabdurchmesser."},
        // 21 cm of room at 6 cm: 3 intervals, 4 bars where the record holds 3.
        {"more bars than the record holds", [&](CRovaCalcData& d) { bottom(d).abstand = 6.0; },
         "Auf der Kante \"Breite unten\" legt die Bemessung im Abstand 6.00 cm 4 Stäbe Ø 20 mm, die Randbewehrung hält "
         "aber 3. Bitte Abstand oder Anzahl angleichen."},
        {"three bars in the middle", [&](CRovaCalcData& d) { bottom(d).verteilung = 1; },
         "Die Randbewehrung der Kante \"Breite unten\" hält 3 Stäbe, mit ihrer Verteilung \"Mitte\" legt die Bemessung "
         "aber 1."},
        // The bar list of the material database (DIN 488-2) has the 11 rows
        // 6 to 40 mm: row 11 lies beyond it, row 2 is 10 mm.
        {"bar-list row beyond the list", [&](CRovaCalcData& d) { bottom(d).durchmesserIndex = 11; },
         "Die Randbewehrung der Kante \"Breite unten\" nennt den Eintrag 11 der Stabliste DIN 488; die Liste hat die "
         "Einträge 0 bis 10 (Ø 6 bis 40 mm)."},
        {"bar-list row of another diameter",
         [](CRovaCalcData& d) {
             rova_test::TBeam(d);
             d.rec.ein.m_Rand[0].durchmesserIndex = 2;
         },
         "Die Randbewehrung der Kante \"Breite Steg unten\" hat Stäbe Ø 25 mm, ihr Eintrag 2 der Stabliste DIN 488 ist "
         "aber Ø 10 mm."},
        // The edge distance is named before any reckoning with it (it was
        // cast to an int in the count of bars).
        {"edge distance not a number", [&](CRovaCalcData& d) { bottom(d).c = std::nan(""); },
         "Randabstand c der Randbewehrung an Kante \"Breite unten\" = nan cm liegt nicht zwischen 0 und 5000 cm."},
        // Its successor overflowed the int of the message.
        {"largest edge number", [&](CRovaCalcData& d) { bottom(d).kante = 2147483647; },
         "Die Randbewehrung der Kante Nr. 2147483648 liegt auf keiner Kante des Querschnitts."},
        {"hollow box of the wider web",
         [](CRovaCalcData& d) {
             TwoBarsOnTheNarrowWeb(d);
             d.rec.ein.m_SchubPX = {-10.5, -10.5, 10.5, 10.5};
         },
         "Der Ersatzhohlkasten für Schub und Torsion liegt mit seinem Punkt 1 (y = -10.50 cm, z = -4.50 cm) außerhalb "
         "des Querschnitts. Bitte den Schubquerschnitt neu festlegen."},
        // The wall of 15 cm holds 13.3 + 1.6 = 14.9 cm, but the outline is
        // the inscribed 20-gon (its sides 30 cos 9° = 29.63 cm from the
        // centre): the bar's centre 29.63 - 14.1 = 15.53 cm from the
        // centre, 0.53 cm clear of the hole, less than its radius.
        {"ring bar in the hole",
         [](CRovaCalcData& d) {
             rova_test::Ring(d, 60, 30);
             d.rec.ein.m_Rand[0].c = 13.3;
             d.rec.ein.m_Rand[0].verteilung = 1;
         },
         "Die Stäbe Ø 16 mm der Kante \"Unten rechts\", Segment 1 liegen mit dem Randabstand c = 13.30 cm nicht ganz "
         "im Querschnitt."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRovaCalcData d;
        rova_test::Rectangle(d);
        c.change(d);
        EXPECT_EQ(RovaCheckInput(d), c.message);
    }

    // What fits passes: the positions of the tests, the narrowed web with
    // two bars and a box of its own, edge distance 0 (the bar's surface on
    // the concrete's), a ring's bar at c = 12 (a = 12.8, 16.83 cm from the
    // centre, clear of the hole by more than its radius), four 20 mm bars
    // at 5.67 cm (17/3 shown to two decimals) on 25 - 2 x 4.0 = 17 cm, eleven
    // 20 mm bars at 2.00 cm on 29 - 2 x 4.5 = 20 cm (clear spacing 0, the
    // least the placement allows: they touch), spread bars of "variabel"
    // ("Setze As": 6 mm, row 0, any area; 30 - 2 x 3.8 = 22.4 cm at 10 cm:
    // 3 bars), nine 20 mm bars typed at 2.00 cm on 23.99 - 2 x 4.0 = 15.99
    // cm (8 x 2.00 = 16.00 cm: within the rounding of the typed spacing, the
    // axis spacing 15.99 / 8 = 1.999 cm short of the diameter by less than
    // it), and the example's T-beam.
    const Change fits[] = {
        [](CRovaCalcData& d) { rova_test::Rectangle(d); },
        [](CRovaCalcData& d) { rova_test::TBeam(d); },
        [](CRovaCalcData& d) { rova_test::Circle(d, 40); },
        [](CRovaCalcData& d) { rova_test::Ring(d, 60, 30); },
        TwoBarsOnTheNarrowWeb,
        [](CRovaCalcData& d) { BottomBars(d, 25.0, 4, 5.67, 3.0); },
        [](CRovaCalcData& d) { BottomBars(d, 29.0, 11, 2.0, 3.5); },
        [](CRovaCalcData& d) { BottomBars(d, 23.99, 9, 2.0, 3.0); },
        [](CRovaCalcData& d) {
            rova_test::Rectangle(d);
            d.rec.ein.m_Rand[0] = rova_test::Edge(3, 1, 4, 0, 6, 5.0, 3.5, 10.0, 1);
            d.rec.ein.m_Rand[0].anzahl = 3;
        },
        [](CRovaCalcData& d) {
            rova_test::Rectangle(d);
            d.rec.ein.m_Rand[0].c = 0.0;
        },
        [](CRovaCalcData& d) {
            rova_test::Ring(d, 60, 30);
            d.rec.ein.m_Rand[0].c = 12.0;
            d.rec.ein.m_Rand[0].verteilung = 1;
        },
    };
    for (std::size_t i = 0; i < std::size(fits); ++i) {
        SCOPED_TRACE(i);
        CRovaCalcData d;
        fits[i](d);
        EXPECT_EQ(RovaCheckInput(d), "");
    }
}

// The spacing of a layer's bars as the kernel lays them, which the crack
// check compares with its largest spacing (EC2 Table 7.3N, DIN 1045-1 Table
// 21: the axis spacing of the bars). By hand, the axis distance a = c + ds/2
// from the edge and from both its ends, the room D = b - 2a along it, n bars
// spread over it D / (n - 1), two at its corners D:
// - rectangle 30 x 50, 4 x 20 mm at c = 3 cm typed at 7.0 cm: a = 4 cm, D =
//   30 - 2 x 3 - 2.0 = 22 cm, 22 / 7 = 3.1 intervals: 4 bars at 22 / 3 =
//   7.33 cm (not the 7.0 cm typed);
// - its top, 2 x 12 mm at the corners, c = 3.9 cm: a = 4.5, D = 21 cm (it
//   was taken as 0, which holds every largest spacing);
// - the T-beam's web 30 cm, 4 x 25 mm at c = 3.5 cm: a = 4.75, D = 20.5 cm,
//   20.5 / 3 = 6.83 cm; its flange 100 cm, 10 mm bars at 15 cm, c = 3 cm: a
//   = 3.5, D = 93 cm, 93 / 15 = 6.2 intervals: 7 bars at 93 / 6 = 15.5 cm;
// - a circle's bars, one at the start of each of its 20 segments (the
//   outline a regular 20-gon in the circle of radius R), lie on the circle
//   of diameter D_s through them, s = pi D_s / n. Bar at a along the chord
//   from its start and a inward: from the centre sqrt((R cos 9° - a)² +
//   (R sin 9° - a)²). Circle 40, 16 mm at c = 4.2, a = 5.0: sqrt(14.7538² +
//   1.8713²) = 14.8720 cm, D_s = 29.744 cm, 20 bars: 4.672 cm; 10 bars (on
//   every second segment): 9.344 cm. Ring 50/20: R = 25, sqrt(19.6922² +
//   1.0891²) = 19.7223 cm, D_s = 39.445 cm, 20 bars: 6.196 cm.
// - The same circle with bars on segments 11 to 20 alone (one half): the
//   bare half between the last and the first bar is 11 segments of 18°,
//   198° = 3.4558 rad on the bar circle: 3.4558 x 14.8720 = 51.39 cm, where
//   the angles wrap round (not the neighbours' 4.67 cm). Bottom bars on
//   segments 1 to 10 and top bars on 13 to 18, two empty segments on either
//   side: the bottom layer's largest arc reaches the next top bar over 3
//   segments, 3 x 4.672 = 14.02 cm (not 4.67 cm among bottom bars alone).
// - The T-beam with top bars on the right flange end too, before the flange
//   top in edge order: 20 cm high, 10 mm at c = 3 cm, a = 3.5, D = 13 cm at
//   6.5 cm: 3 bars. The kernel takes the group's last row, the flange top:
//   15.5 cm (not the flange end's 6.5 cm).
// - Not determined: one bar in the middle of the bottom, the circle's top
//   group that holds no bar.
TEST(RovaKernelInput, LayerSpacingAsTheBarsAreLaid) {
    const struct {
        const char* what;
        void (*fill)(CRovaCalcData&);
        int gruppe;
        double expected;  // cm; 0: not determined
    } cases[] = {
        {"4 x 20 mm on 30 cm", [](CRovaCalcData& d) { BottomBars(d, 30.0, 4, 7.0, 3.0); }, 1, 22.0 / 3.0},
        {"corner bars on 30 cm", [](CRovaCalcData& d) { rova_test::Rectangle(d); }, 2, 21.0},
        {"T-beam web", [](CRovaCalcData& d) { rova_test::TBeam(d); }, 1, 20.5 / 3.0},
        {"T-beam flange", [](CRovaCalcData& d) { rova_test::TBeam(d); }, 2, 15.5},
        {"circle of 20 bars", [](CRovaCalcData& d) { rova_test::Circle(d, 40.0); }, 1, 4.672},
        {"circle of 10 bars",
         [](CRovaCalcData& d) {
             rova_test::Circle(d, 40.0);
             std::erase_if(d.rec.ein.m_Rand, [](const CRovaCalcData::QData::S_Rand& r) { return r.kante % 2 == 1; });
         },
         1, 9.344},
        {"ring of 20 bars", [](CRovaCalcData& d) { rova_test::Ring(d, 50.0, 20.0); }, 1, 6.196},
        {"circle with bars on one half",
         [](CRovaCalcData& d) {
             rova_test::Circle(d, 40.0);
             std::erase_if(d.rec.ein.m_Rand, [](const CRovaCalcData::QData::S_Rand& r) { return r.kante < 10; });
         },
         1, 51.394},
        {"circle's bottom and top parted by two empty segments",
         [](CRovaCalcData& d) {
             rova_test::Circle(d, 40.0);
             std::erase_if(d.rec.ein.m_Rand, [](const CRovaCalcData::QData::S_Rand& r) {
                 return (r.kante >= 10 && r.kante < 12) || r.kante >= 18;
             });
             for (CRovaCalcData::QData::S_Rand& r : d.rec.ein.m_Rand)
                 if (r.kante >= 12) r.eigenschaft = 2;
         },
         1, 14.016},
        {"T-beam flange end before the flange top",
         [](CRovaCalcData& d) {
             rova_test::TBeam(d);
             d.rec.ein.m_Rand.push_back(rova_test::Edge(3, 2, 4, 2, 10, 2.36, 3.0, 6.5));
         },
         2, 15.5},
        {"one bar in the middle",
         [](CRovaCalcData& d) {
             rova_test::Rectangle(d);
             d.rec.ein.m_Rand[0] = rova_test::Edge(3, 1, 1, 6, 20, 3.14, 3.5, 0.0);
         },
         1, 0.0},
        {"circle's top group without bars", [](CRovaCalcData& d) { rova_test::Circle(d, 40.0); }, 2, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRovaCalcData d;
        c.fill(d);
        ASSERT_EQ(RovaCheckInput(d), "");
        const std::optional<double> s = RovaLayerSpacing(d.rec.ein, c.gruppe);
        if (c.expected == 0.0) {
            EXPECT_FALSE(s.has_value());
        } else {
            ASSERT_TRUE(s.has_value());
            EXPECT_NEAR(*s, c.expected, 0.001);
        }
    }
}

// The bars and box the calculation lays on a section without them are the
// program's: dropping them loses nothing a person made. A record of the
// person's (another bar, cover or edge) or a box of their own is theirs.
TEST(RovaKernelInput, StartReinforcementIsTheProgramsOwn) {
    auto laid = [](CRovaCalcData& d) {
        d.rec.ein.m_Rand.clear();
        d.rec.ein.m_SchubPX.clear();
        d.rec.ein.m_SchubPY.clear();
        RovaLayStartReinforcement(d.rec.ein, d.rec.kept);
    };
    const struct {
        const char* what;
        void (*fill)(CRovaCalcData&);
        void (*change)(CRovaCalcData&);
        bool own;
    } cases[] = {
        {"rectangle as laid", [](CRovaCalcData& d) { rova_test::Rectangle(d, 30.0, 60.0); }, [](CRovaCalcData&) {}, true},
        {"T-beam as laid", [](CRovaCalcData& d) { rova_test::TBeam(d); }, [](CRovaCalcData&) {}, true},
        {"circle as laid",
         [](CRovaCalcData& d) {
             rova_test::Circle(d, 50.0);
             d.rec.ein.m_Namen = {""};  // the diameter entered
         },
         [](CRovaCalcData&) {}, true},
        {"bars only, no box",
         [](CRovaCalcData& d) { rova_test::Rectangle(d, 30.0, 60.0); },
         [](CRovaCalcData& d) {
             d.rec.ein.m_SchubPX.clear();
             d.rec.ein.m_SchubPY.clear();
         },
         true},
        {"a cover typed", [](CRovaCalcData& d) { rova_test::Rectangle(d, 30.0, 60.0); },
         [](CRovaCalcData& d) { d.rec.ein.m_Rand[0].c = 3.5; }, false},
        {"a bar typed", [](CRovaCalcData& d) { rova_test::Rectangle(d, 30.0, 60.0); },
         [](CRovaCalcData& d) { d.rec.ein.m_Rand[1] = rova_test::Edge(3, 1, 4, 6, 20, 9.42, 3.5, 10.0); }, false},
        {"a third record", [](CRovaCalcData& d) { rova_test::Rectangle(d, 30.0, 60.0); },
         [](CRovaCalcData& d) { d.rec.ein.m_Rand.push_back(rova_test::Edge(0, 0, 3, 2, 10, 1.57, 3.0, 0.0)); }, false},
        {"a box of its own", [](CRovaCalcData& d) { rova_test::Rectangle(d, 30.0, 60.0); },
         [](CRovaCalcData& d) { d.rec.ein.m_SchubTeff = 7.0; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRovaCalcData d;
        c.fill(d);
        laid(d);
        ASSERT_FALSE(d.rec.ein.m_Rand.empty());
        c.change(d);
        EXPECT_EQ(RovaHoldsStartReinforcementOnly(d.rec.ein), c.own);
    }
}
