// The steel-connection tables and resistances against their tables and
// hand calculations (DIN 18800-1 (46), Tab. 7), and their report lines.
#include "kernel/SteelTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "RecordingRtfOutput.h"

namespace {
constexpr double kPi = std::numbers::pi;
}

// M20 of class 8.8 as GV connection with 1 mm clearance and gamma 1.1.
TEST(SteelTables, BoltRecordFromTheTables) {
    BoltRecord b;
    ASSERT_TRUE(FillBoltRecord(b, 2, kBoltClass88, kKindGV, 1.0, 1.1));
    EXPECT_EQ(b.name, "M20 GV,8.8");
    EXPECT_DOUBLE_EQ(b.yield, 64.0);
    EXPECT_DOUBLE_EQ(b.tensile, 80.0);
    EXPECT_DOUBLE_EQ(b.d, 2.0);
    EXPECT_DOUBLE_EQ(b.hole, 2.1);
    EXPECT_DOUBLE_EQ(b.preload, 0.7 * 160.0);  // the table's preload times 0.7 for 8.8
    EXPECT_NEAR(b.dEquivalent, 2.0 * std::sqrt(2.45 / kPi), 1e-12);
    EXPECT_DOUBLE_EQ(b.further, 3.7);
    EXPECT_DOUBLE_EQ(b.dims[0], 0.4);   // second of the pair 8/4
    EXPECT_DOUBLE_EQ(b.dims[3], 3.2);   // across flats 30/32
    EXPECT_DOUBLE_EQ(b.clearance, 0.1 + 0.4);  // GV has normal holes
    // Shank: pi 2.0² 64 / (4.4 1.1) = 166.1 kN; thread: A_s 80 / (1.25 1.1) = 142.5 kN.
    EXPECT_NEAR(b.zRdShank, kPi * 2.0 * 2.0 * 64.0 / (4.4 * 1.1), 1e-9);
    EXPECT_NEAR(b.zRdThread, 2.45 * 80.0 / (1.25 * 1.1), 1e-9);
    EXPECT_DOUBLE_EQ(b.zRd, b.zRdThread);

    BoltRecord fitted;
    ASSERT_TRUE(FillBoltRecord(fitted, 2, kBoltClass109, 1, 0.3, 1.1));
    EXPECT_DOUBLE_EQ(fitted.preload, 160.0);
    EXPECT_DOUBLE_EQ(fitted.clearance, 0.03);
    EXPECT_DOUBLE_EQ(fitted.dims[2], 1.3);

    BoltRecord untouched;
    untouched.name = "x";
    EXPECT_FALSE(FillBoltRecord(untouched, 8, 0, 0, 1.0, 1.1));
    EXPECT_FALSE(FillBoltRecord(untouched, 0, 4, 0, 1.0, 1.1));
    EXPECT_FALSE(FillBoltRecord(untouched, 0, 0, 6, 1.0, 1.1));
    EXPECT_EQ(untouched.name, "x");

    BoltRecord anchor;
    ASSERT_TRUE(FillAnchorRecord(anchor, 24, 0, 1.1));
    EXPECT_EQ(anchor.name, "M24");
    EXPECT_NEAR(anchor.zRdThread, kPi * 2.2 * 2.2 * 40.0 / (5.0 * 1.1), 1e-9);
    EXPECT_NEAR(anchor.zRd, std::min(anchor.zRdShank, anchor.zRdThread), 1e-12);
}

TEST(SteelTables, SteelAndConcreteRecords) {
    SteelRecord s;
    ASSERT_TRUE(FillSteelRecord(s, 4, 0));
    EXPECT_EQ(s.name, "St52-3 (S355 JO)");
    EXPECT_DOUBLE_EQ(s.yield, 36.0);
    EXPECT_DOUBLE_EQ(s.e, 21000.0);
    EXPECT_FALSE(FillSteelRecord(s, 5, 0));
    ConcreteRecord c;
    ASSERT_TRUE(FillConcreteRecord(c, 4, 1));
    EXPECT_EQ(c.name, "C30/37");
    EXPECT_DOUBLE_EQ(c.strength, 3.0);
    EXPECT_FALSE(FillConcreteRecord(c, 6, 2));  // family 2 has six classes
    ASSERT_TRUE(FillConcreteRecord(c, 5, 2));
    EXPECT_DOUBLE_EQ(c.strength, 2.3);
}

// The weld's factor: 0.95 f_yd, 0.8 f_yd above 30 kN/cm².
TEST(SteelTables, DesignStrengths) {
    double fyd = 0, tau = 0, weld = 0;
    SteelDesignStrengths(24.0, 1.1, &fyd, &tau, &weld);
    EXPECT_NEAR(fyd, 21.818, 1e-3);
    EXPECT_NEAR(tau, 21.818 / std::sqrt(3.0), 1e-3);
    EXPECT_NEAR(weld, 0.95 * fyd, 1e-12);
    SteelDesignStrengths(36.0, 1.1, &fyd, nullptr, &weld);
    EXPECT_NEAR(weld, 0.8 * 36.0 / 1.1, 1e-12);
}

// alpha 0.55 for 10.9, 0.6 otherwise; a fitted bolt shears over the hole's diameter.
TEST(SteelTables, BoltShear) {
    BoltRecord b;
    FillBoltRecord(b, 2, kBoltClass109, kKindGV, 1.0, 1.1);
    EXPECT_NEAR(BoltShearResistance(b, 1.1, 1), kPi * 4.0 / 4.0 * 0.55 * 100.0 / 1.1, 1e-9);
    FillBoltRecord(b, 2, kBoltClass88, 1, 0.0, 1.1);
    EXPECT_NEAR(BoltShearResistance(b, 1.1, 2), kPi * 2.1 * 2.1 / 4.0 * 2 * 0.6 * 80.0 / 1.1, 1e-9);
}

// The bearing factor of DIN 18800-1 Tab. 7: 0 below e2/d = 1.2, the lower
// values at 1.2, the upper ones from 1.5 (with e3/d >= 3), linear between.
TEST(SteelTables, BearingFactor) {
    const struct {
        double e, e2, e3;
        bool edge;
        double alpha;
    } cases[] = {
        {2.0, 1.1, 3.0, true, 0.0},
        {2.0, 1.2, 3.0, true, 0.73 * 2.0 - 0.2},
        {2.0, 1.5, 3.0, true, 1.1 * 2.0 - 0.3},
        {2.0, 1.35, 3.0, true, (0.73 * 2.0 - 0.2 + 1.1 * 2.0 - 0.3) / 2.0},
        {3.5, 1.5, 3.0, false, 1.08 * 3.5 - 0.77},
        {3.5, 1.2, 3.0, false, 0.72 * 3.5 - 0.51},
        {2.0, 1.5, 2.4, true, 0.73 * 2.0 - 0.2},  // bolts closer across: the lower value
    };
    for (const auto& c : cases) EXPECT_NEAR(BearingFactor(c.e, c.e2, c.e3, c.edge), c.alpha, 1e-12) << c.e2;

    BoltRecord b;
    FillBoltRecord(b, 2, kBoltClass88, 0, 1.0, 1.1);  // SL, hole 2.1 cm
    BearingCase k;
    k.t = 1.0, k.e1 = 4.2, k.e2 = 1.5 * 2.1, k.e3 = 3 * 2.1, k.yield = 24.0;
    // alpha = 1.1 * 2 - 0.3 = 1.9: 1.0 * 2.0 * 1.9 * 24 / 1.1.
    EXPECT_NEAR(BoltBearingResistance(b, 1.1, k), 2.0 * 1.9 * 24.0 / 1.1, 1e-9);
    k.e1 = 10.0;  // alpha 4.94 is limited to 3.0
    EXPECT_NEAR(BoltBearingResistance(b, 1.1, k), 2.0 * 3.0 * 24.0 / 1.1, 1e-9);
    k.e2 = 1.1 * 2.1;
    EXPECT_EQ(BoltBearingResistance(b, 1.1, k), 0.0);
    FillBoltRecord(b, 2, kBoltClass88, kKindSLV, 1.0, 1.1);
    k.e1 = 4.2, k.e2 = 1.5 * 2.1;
    EXPECT_NEAR(BoltBearingResistance(b, 1.1, k), 2.0 * 2.4 * 24.0 / 1.1, 1e-9);  // 0.5 more for SLV
    // GV once the part is stressed to its design strength: the slip resistance.
    FillBoltRecord(b, 2, kBoltClass109, kKindGV, 1.0, 1.1);
    k.stress = 22.0, k.tension = 40.0;
    EXPECT_NEAR(BoltBearingResistance(b, 1.1, k), (1.0 - 40.0 / 160.0) * 0.5 * 160.0 / (1.15 * 1.1), 1e-9);
    k.tension = 170.0;
    EXPECT_EQ(BoltBearingResistance(b, 1.1, k), 0.0);
}

TEST(SteelTables, BeamEndAndSectionStresses) {
    CopedBeam beam;
    beam.h = 30, beam.tw = 0.7, beam.b = 15, beam.tf = 1.1;
    beam.cutTop = 3, beam.cutLength = 10, beam.tauAllowed = 9.0, beam.sigmaAllowed = 16.0;
    EXPECT_NEAR(CopedBeamShear(beam, 0), 9.0 * (30 - 2.2) * 0.7, 1e-9);
    // Top cut: web 25.9 cm; its moment capacity 16 0.7 25.9² / 6 / 10 = 125.2 kN governs.
    EXPECT_NEAR(CopedBeamShear(beam, 1), 16.0 * 0.7 * 25.9 * 25.9 / 6.0 / 10.0, 1e-9);
    EXPECT_EQ(CopedBeamShear(beam, 5), 0.0);

    double tau = 0, sigma = 0, v = 0;
    BeamSectionStresses(20, 40, 100, 2000, &tau, &sigma, &v);
    EXPECT_NEAR(tau, 1.5 * 100 / 800.0, 1e-12);
    EXPECT_NEAR(sigma, 6.0 * 2000 / (20.0 * 1600.0), 1e-12);
    EXPECT_NEAR(v, std::max(sigma, std::sqrt(3.0) * tau), 1e-12);  // edge or centre governs here
}

TEST(SteelTables, ReportLines) {
    RecordingRtfOutput out;
    out.passOn = false;
    EXPECT_TRUE(RtfConcreteLine(4, 1.5, 1, out));
    EXPECT_TRUE(RtfSteelLine(0, 1.1, 3, out));
    EXPECT_FALSE(RtfSteelLine(7, 1.1, 3, out));
    BoltRecord b;
    FillBoltRecord(b, 2, kBoltClass109, kKindGV, 1.0, 1.1);
    RtfConnectionLine(b, false, out);
    FillBoltRecord(b, 2, kBoltClass88, 0, 1.0, 1.1);
    RtfConnectionLine(b, false, out);
    FillAnchorRecord(b, 24, 0, 1.1);
    RtfConnectionLine(b, true, out);
    EXPECT_EQ(out.Lines(),
              (std::vector<std::string>{
                  "7 0 Beton: C30/37 mit β{\\sub R} = 3.0 kN/cm{\\super 2}  γ{\\sub B} = 1.50 ⇒ zul "
                  "σ{\\sub B} = 2.00 kN/cm{\\super 2}",
                  "7 0 Stahl: S235 mit f{\\sub yk} = 23.5 kN/cm{\\super 2}  γ{\\sub M} = 1.10  ⇒ "
                  "f{\\sub yd} = 21.4 kN/cm{\\super 2}",
                  "7 0 Verbindung: M20 GV,10.9 Δd = 5.0 mm ; F{\\sub V} = 160.0 kN  D = 20 mm Z{\\sub Rd} = "
                  "178.2 kN",
                  "7 0 Verbindung: M20 SL,8.8 Δd = 5.0 mm ; mit D = 20 mm Z{\\sub Rd} = 142.5 kN",
                  "7 0 Anker: M24  mit Z{\\sub Rd} = 68.7 kN",
              }));
}
