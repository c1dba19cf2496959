// The description of a section record on ordinal logs: a T-beam with
// everything it can carry against a golden log, and the edge cases (small
// and large areas, thin edge rows, the creep stage names, a cap).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Golden.h"
#include "RecordingRtfOutput.h"
#include "kernel/CMquer.h"
#include "kernel/MaterialWerte.h"
#include "KernelTold.h"

using kostra::testing::MatchesGolden;

namespace {

using Lines = std::vector<std::string>;

RecordingRtfOutput Offline() {
    RecordingRtfOutput out;
    out.passOn = false;
    return out;
}

Lines Described(const CMquer& q) {
    RecordingRtfOutput out = Offline();
    EXPECT_EQ(q.BeschreibungRtf(out), 0);
    return out.Lines();
}

bool Has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool HasPrefix(const Lines& lines, const std::string& prefix) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// A rectangle b x h (cm) under EC2, C30/37, B500: no holes, rows, box or creep.
CMquer Rectangle(double b, double h) {
    CMquer q;
    q.norm = kBemEc2;
    q.qtyp = 1;
    q.neckp = 3;
    q.werte[0] = b, q.werte[1] = h;
    q.ibeton = 4;
    q.istahl = 0;
    q.balken = 1;
    q.cottheta = 1.2;
    return q;
}

// The T-beam of tests/data/TBeamRovaInput.dat, read as the module reads it.
CMquer TBeam() {
    CMquer q;
    FILE* f = std::fopen(KOSTRA_TEST_DATA "/TBeamRovaInput.dat", "r");
    EXPECT_NE(f, nullptr);
    int unten = 0, oben = 0;
    if (f) {
        EXPECT_EQ(q.Datei(f, 1, unten, oben), 0);
        std::fclose(f);
    }
    return q;
}

}  // namespace

// The T-beam with a circular and a rectangular hole, a topping, its torsion
// box, edge rows and two creep stages: the whole description is pinned.
TEST(CMquerBeschreibung, TBeamAsGolden) {
    CMquer q = TBeam();
    q.nausp = 2;
    q.ausptyp[0] = 0;
    q.auspwerte[0][0] = 0, q.auspwerte[0][1] = -30, q.auspwerte[0][2] = 4;
    q.ausptyp[1] = 1;
    q.auspwerte[1][0] = 0, q.auspwerte[1][1] = -50, q.auspwerte[1][2] = 8, q.auspwerte[1][3] = 6;
    q.SetzeAufbeton(2, 8.0);
    const Lines lines = Described(q);
    std::string log;
    for (const std::string& l : lines) log += l + "\n";
    EXPECT_TRUE(MatchesGolden(log, KOSTRA_TEST_DATA "/tbeam_beschreibung.txt"));
    EXPECT_TRUE(Has(lines, "7 0 \\b Aufbeton d = 8.0 cm"));
    EXPECT_TRUE(HasPrefix(lines, "7 0 Materialkennwerte in MN/m{\\super 2}:E-Modul "));
    EXPECT_TRUE(HasPrefix(lines, "7 0 \\b Betongüte C25/30 [\\b Beachte: γ{\\sub c} = 1.35 für Fertigteil !]"));
}

TEST(CMquerBeschreibung, EdgeCases) {
    // A small rectangle of 80 cm²: the section values in cm, the A_0 line with zeros.
    const Lines small = Described(Rectangle(8, 10));
    EXPECT_EQ(small.front(), "7 0 \\b Querschnittstyp: Rechteck");
    EXPECT_TRUE(Has(small, "7 0 \\b Materialkennwerte"));
    EXPECT_TRUE(Has(small, "7 0 \\b Eckpunktkoordinaten des Aussenquerschnitts"));
    EXPECT_TRUE(Has(small, "7 0 Neigungswinkel der Druckstreben ctg θ = 1.20"));
    EXPECT_TRUE(Has(small, "7 0 A{\\sub 0} = 0.00 cm{\\super 2} p{\\sub 0} = 0.00 cm"));
    EXPECT_TRUE(Has(small, "7 0 A = 80.0 cm{\\super 2}, I{\\sub y} = 666.7 cm{\\super 4}, I{\\sub z} = 426.7 "
                           "cm{\\super 4}"));
    EXPECT_FALSE(HasPrefix(small, "7 0 \\b Aussparungen"));
    EXPECT_FALSE(HasPrefix(small, "7 0 \\b Kantenbewehrung"));
    EXPECT_FALSE(HasPrefix(small, "7 0 \\b Torsionshohlkasten"));
    EXPECT_FALSE(HasPrefix(small, "7 0 \\b Kriech"));
    // The corner table: four points in one row, numbered from 1.
    EXPECT_TRUE(Has(small, "15 \\qc @0 4"));
    EXPECT_FALSE(Has(small, "15 \\qc @0 5"));

    // 30 x 50: 1500 cm², in m.
    const Lines large = Described(Rectangle(30, 50));
    EXPECT_TRUE(Has(large, "7 0 A = 0.150 m{\\super 2}, I{\\sub y} = 0.00313 m{\\super 4}, I{\\sub z} = 0.00113 "
                           "m{\\super 4}"));

    // Edge rows: 0.0005 cm² is left out; all rows below 0.001 but one
    // positive leaves the table's header only.
    CMquer rows = Rectangle(30, 50);
    rows.nkant = 4;
    rows.kas[0] = 0.0005, rows.kas[2] = 3.14, rows.kas[3] = 6.28;
    rows.kgruppe[2] = 2, rows.kgruppe[3] = 1, rows.kstab[3] = 4;
    const Lines withRows = Described(rows);
    EXPECT_TRUE(Has(withRows, "18 3 -> 4"));
    EXPECT_TRUE(Has(withRows, "18 4 -> 1"));  // the last row closes the outline
    EXPECT_FALSE(Has(withRows, "18 1 -> 2"));
    EXPECT_TRUE(Has(withRows, "18 \\qc A{\\sub S,o}"));
    EXPECT_TRUE(Has(withRows, "18 \\qc A{\\sub S,u}"));
    rows.kas[2] = rows.kas[3] = 0.0;
    const Lines thin = Described(rows);
    const auto at = std::find(thin.begin(), thin.end(), "7 0 \\b Kantenbewehrung");
    ASSERT_NE(at, thin.end());
    const Lines table(at + 1, at + 1 + 18);
    EXPECT_EQ(table.front(), "11 7 1.5 2.2 1.5 1.5 1.5 1.5 1.5");
    EXPECT_EQ(table[16], "12 0");
    EXPECT_EQ(table[17], "14");

    // Creep stages: with "ortbeton" 0 the second row is "Verbund/Lösen Lagersys.".
    CMquer creep = Rectangle(30, 50);
    creep.nkriech = 3;
    creep.tks[0] = 28, creep.tks[1] = 100, creep.tks[2] = 0;
    creep.dphi[0] = 1.0, creep.dphi[1] = 0.5;
    creep.deps[0] = -0.0002, creep.deps[1] = -0.0001;
    creep.rh[0] = creep.rh[1] = 70;
    const Lines stages = Described(creep);
    EXPECT_TRUE(Has(stages, "18 V1,G1 Lastbeginn"));
    EXPECT_TRUE(Has(stages, "18 Verbund/Lösen Lagersys."));
    EXPECT_TRUE(Has(stages, "17 \\qc @3 1.5"));  // the creep coefficients add up
    EXPECT_TRUE(Has(stages, "17 \\qc @2 -30"));
    EXPECT_FALSE(Has(stages, "18 Vorspannung 2"));  // its time is 0
    creep.ortbeton = 1;
    EXPECT_TRUE(Has(Described(creep), "18 Ortbeton Lastbeginn"));

    // A cap: its devices, no material table, no hole table, no section values.
    CMquer cap;
    cap.norm = kBemEc2;
    cap.qtyp = 7;
    cap.neckp = 8;
    const double w[16] = {0, 0, 0, -25, 50, -25, 50, 0, 0, 0, 0, 5.5, 0, 1, 2.0, 200};
    std::copy(w, w + 16, cap.werte);
    cap.nausp = 1;
    const Lines capLines = Described(cap);
    EXPECT_EQ(capLines.front(), "7 0 \\b Querschnittstyp: Kappe");
    EXPECT_TRUE(Has(capLines, "7 0 \\b Leiteinrichtung und Randbegrenzung"));
    EXPECT_TRUE(Has(capLines, "7 0 deformierbare Leiteinrichtung mit q = 5.50 kN/m"));
    EXPECT_TRUE(Has(capLines, "7 0 Lärmschutzwand mit h = 200.0 cm und q = 2.00 kN/m"));
    EXPECT_FALSE(HasPrefix(capLines, "7 0 \\b Materialkennwerte"));
    EXPECT_FALSE(HasPrefix(capLines, "7 0 \\b Aussparungen"));
    EXPECT_FALSE(HasPrefix(capLines, "7 0 \\b Querschnittswerte"));
    cap.werte[11] = cap.werte[13] = cap.werte[14] = cap.werte[15] = 0;
    const Lines bare = Described(cap);
    EXPECT_TRUE(Has(bare, "7 0 keine Leiteinrichtung"));
    EXPECT_TRUE(Has(bare, "7 0 kein Geländer oder Lärmschutzwand nach RIZ Kap."));
}

// A record whose counts lie outside its arrays writes nothing and says why.
TEST(CMquerBeschreibung, RefusedRecordWritesNothing) {
    kerneltest::ForgetKernelTold();
    CMquer q = Rectangle(30, 50);
    q.nkant = 21;
    RecordingRtfOutput out = Offline();
    EXPECT_EQ(q.BeschreibungRtf(out), -1);
    EXPECT_TRUE(out.Lines().empty());
    EXPECT_EQ(kerneltest::KernelTold().size(), 1u);
    kerneltest::ForgetKernelTold();
}

// The one-line summary of a concrete: E_cm 33000 and f_ck 30 of C30/37 (EC2 Tab. 3.1).
TEST(BetonKennwerteRtf, OneParagraphOfMaterialValues) {
    RecordingRtfOutput out = Offline();
    EXPECT_EQ(BetonKennwerteRtf(4, kBemEc2, 0, 1, out), 0);
    ASSERT_EQ(out.Lines().size(), 1u);
    EXPECT_EQ(out.Lines()[0].rfind("7 0 Materialkennwerte in MN/m{\\super 2}:E-Modul 3", 0), 0u);
    EXPECT_NE(out.Lines()[0].find("f{\\sub ck} 30.00, "), std::string::npos);
}
