// The kernel input of a cross-section: the section record in the kernel's
// text format, line by line, and the checks that refuse a position before
// it is written.
#include "rova/RovaKernelInput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Golden.h"
#include "RovaTestPositions.h"
#include "kernel/CMquer.h"
#include "rova/CRovaData.h"

using kostra::testing::MatchesGolden;

namespace {

using Lines = std::vector<std::string>;

std::string Write(const CRovaData& d, RovaPassState& state) {
    FILE* f = std::tmpfile();
    EXPECT_TRUE(RovaWriteKernelInput(d, f, state));
    std::rewind(f);
    std::string text;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, f)) text += buffer;
    std::fclose(f);
    return text;
}

std::string Write(const CRovaData& d) {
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
    CRovaData d;
    rova_test::Rectangle(d);
    d.m_Norm = 0;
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
    CRovaData d;
    rova_test::TBeam(d);
    EXPECT_TRUE(MatchesGolden(Write(d), KOSTRA_TEST_DATA "/plattenbalken.RovaInput.dat"));

    d.m_Liniendaten[1] = 12.0;
    d.m_Liniendaten[4] = 0.0;
    d.m_Liniendaten[7] = 1e-7;
    d.m_Rand.clear();
    for (int e = 0; e < 10; ++e) d.m_Rand.push_back(rova_test::Edge(e, 0, 1, 3, 12, e + 1.0, 3.0, 0.0));
    EXPECT_EQ(RovaKernelEdges(d), (std::vector<int>{0, 1, 2, 3, 5, 6, 8, 9}));
    const Lines lines = LinesOf(Write(d));
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[2], " 20.000000 0.000000 50.000000 35.000000 0.000000 0.000000 30.000000 0.000000 0.000000 "
                        "35.000000 0.000000 20.000000");
    EXPECT_EQ(lines[10], " 8 0");
    EXPECT_EQ(AreasOf(Lines(lines.begin() + 11, lines.begin() + 19)),
              (std::vector<double>{1, 2, 3, 4, 6, 7, 9, 10}));
}

// A ring: one circular hole at the centre with half the inner diameter.
TEST(RovaKernelInput, RingWritesItsHole) {
    CRovaData d;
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

    CRovaData c;
    rova_test::Circle(c, 40);
    const Lines circle = LinesOf(Write(c));
    EXPECT_EQ(circle[2], " 40.000000");
    EXPECT_EQ(circle[3], " 0");
    EXPECT_EQ(circle[4].substr(0, 3), " 20");
}

// Plate mode writes zeros for the hollow box whatever it holds, with shear
// type 0; beam mode writes type 2 for the plate check type, 1 for the beam.
TEST(RovaKernelInput, ShearTypeAndHollowBoxByMode) {
    CRovaData d;
    rova_test::Plate(d);
    Lines lines = LinesOf(Write(d));
    EXPECT_EQ(lines[5], " 4 6.000000 0 0 0 0 0.000000 0.000000 6");
    for (int i = 6; i < 10; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)], " 0.0 0.0");

    d.m_Flaebem = 0;
    d.m_SchubNachweisTyp = 1;
    d.m_SchubTheta = 1.75;
    d.m_SchubDm = 8;
    lines = LinesOf(Write(d));
    EXPECT_EQ(lines[5], " 4 6.000000 2 0 0 0 1.750000 0.000000 8");
    EXPECT_EQ(lines[6], " -47.000000 -3.000000");
}

// The first pass raises the running maxima of the edge groups; the pass with
// the maximum required reinforcement writes the larger of the given and the
// required area, designs nothing and sets the maxima to what it wrote.
TEST(RovaKernelInput, MaximumReinforcementPass) {
    CRovaData d;
    rova_test::Rectangle(d);
    d.m_Rand.push_back(rova_test::Edge(0, 1, 1, 4, 14, 1.54, 3.0, 0.0));
    RovaPassState state;
    Write(d, state);
    EXPECT_EQ(state.maxUnten, 9.42);
    EXPECT_EQ(state.maxOben, 2.26);

    state.maxPass = true;
    state.erfUnten = 12.0;
    state.erfOben = 1.0;
    const Lines lines = LinesOf(Write(d, state));
    EXPECT_EQ(lines[11], " 1 0 1 4 1 0 0.000000 12.000000 3.700000 0.000000 100.000000");
    EXPECT_EQ(lines[12], " 1 0 2 3 3 0 0.000000 2.260000 4.500000 0.000000 100.000000");
    EXPECT_EQ(lines[14], " 1 0 1 6 4 0 10.000000 12.000000 4.500000 0.000000 100.000000");
    EXPECT_EQ(state.maxUnten, 12.0);
    EXPECT_EQ(state.maxOben, 2.26);
}

// What the module writes, the kernel's section reader takes.
TEST(RovaKernelInput, KernelReadsTheSection) {
    CRovaData d;
    rova_test::TBeam(d);
    FILE* f = std::tmpfile();
    RovaPassState state;
    ASSERT_TRUE(RovaWriteKernelInput(d, f, state));
    std::rewind(f);
    CMquer q;
    int unten = 0, oben = 0;
    std::string fehler;
    EXPECT_EQ(q.DateiLesen(f, fehler, unten, oben), 0) << fehler;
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
    using Change = std::function<void(CRovaData&)>;
    const struct {
        const char* what;
        Change change;
        const char* message;
    } cases[] = {
        {"double-T", [](CRovaData& d) { d.m_Querschnitt = 4; },
         "Für den Querschnitt \"Doppel-T\" gibt es keine Bemessung. Bitte Rechteck, Plattenbalken, Kreis, Kreisring "
         "oder Platte/Schale wählen."},
        {"general", [](CRovaData& d) { d.m_Querschnitt = 5; },
         "Für den Querschnitt \"Allgemeiner Querschnitt\" gibt es keine Bemessung. Bitte Rechteck, Plattenbalken, "
         "Kreis, Kreisring oder Platte/Schale wählen."},
        {"unknown kind", [](CRovaData& d) { d.m_Querschnitt = 9; }, "Unbekannte Querschnittsart 9."},
        {"one dimension", [](CRovaData& d) { d.m_MassLiniendaten.resize(1); },
         "Es fehlen Abmessungen des Querschnitts: 1 von 2 sind eingegeben."},
        {"T-beam of eleven", [](CRovaData& d) {
             rova_test::TBeam(d);
             d.m_MassLiniendaten.resize(11);
         },
         "Es fehlen Abmessungen des Querschnitts: 11 von 12 sind eingegeben."},
        {"T-beam edges", [](CRovaData& d) {
             rova_test::TBeam(d);
             d.m_Liniendaten.resize(9);
         },
         "Es fehlen Kantenwerte des Querschnitts: 9 von 10 sind eingegeben."},
        {"circle", [](CRovaData& d) {
             rova_test::Circle(d, 40);
             d.m_Liniendaten.clear();
         },
         "Es fehlen Kantenwerte des Querschnitts: 0 von 1 sind eingegeben."},
        {"ring", [](CRovaData& d) {
             rova_test::Ring(d, 60, 30);
             d.m_Liniendaten.resize(1);
         },
         "Es fehlen Kantenwerte des Querschnitts: 1 von 2 sind eingegeben."},
        {"open dimension", [](CRovaData& d) { d.m_Namen[1] = "b"; },
         "Die Abmessung \"b\" ist noch nicht eingegeben."},
        {"damaged names", [](CRovaData& d) { d.m_Lesefehler = "\"AnzNamen\" = 9, es gibt aber nur 2 Namen"; },
         "Die Querschnittsdaten der Position sind beschädigt: \"AnzNamen\" = 9, es gibt aber nur 2 Namen."},
        {"zero height", [](CRovaData& d) { d.m_MassLiniendaten[0] = 0.0; },
         "Die Abmessungen des Querschnitts müssen größer als 0 sein."},
        {"ring inside out", [](CRovaData& d) {
             rova_test::Ring(d, 30, 60);
         },
         "Die Abmessungen des Querschnitts müssen größer als 0 sein."},
        {"shear points", [](CRovaData& d) {
             d.m_SchubPX.resize(3);
             d.m_SchubPY.resize(3);
         },
         "Es fehlen Koordinaten des Ersatzhohlkastens für Schub und Torsion: 3 von 4 Punkten sind eingegeben."},
        {"two on one edge", [](CRovaData& d) { d.m_Rand.push_back(d.m_Rand[0]); },
         "Die Kante 3 hat mehr als eine Randbewehrung."},
        {"no check", [](CRovaData& d) {
             for (auto& k : d.m_RovaLastdaten)
                 for (int* s : k.Schalter()) *s = 0;
         },
         "Bitte mindestens einen Nachweis auswählen."},
        {"no collective", [](CRovaData& d) { d.m_RovaLastdaten.clear(); },
         "Bitte mindestens einen Nachweis auswählen."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRovaData d;
        rova_test::Rectangle(d);
        c.change(d);
        EXPECT_EQ(RovaCheckInput(d), c.message);
    }

    // What the kinds need, and no more: plate mode has no hollow box.
    CRovaData plate;
    rova_test::Plate(plate);
    plate.m_SchubPX.clear();
    EXPECT_EQ(RovaCheckInput(plate), "");
    CRovaData tbeam;
    rova_test::TBeam(tbeam);
    EXPECT_EQ(RovaCheckInput(tbeam), "");
}
