// The check runs: one result record per selected check in collective and
// kind order, each beam check on its own design record; the plate node's
// results and their post-processing; the records completed from the design
// records and the maximum required reinforcement.
#include "rovacalc/RovaChecks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Expectations.h"
#include "rovacalc/tests/RovaTestPositions.h"
#include "kernel/KernelGlobals.h"
#include "rovacalc/RovaRecord.h"
#include "rovacalc/RovaKernelInput.h"
#include "win/msgbox.h"

namespace {

using Texts = std::vector<std::string>;

Texts Messages() { return kostra::testing::TextsOf(win::test::MessageBoxLog()); }

// The kernel input of the data, open for reading, and the plate work buffer.
class KernelRun {
public:
    explicit KernelRun(const CRovaCalcData& d) : m_buffer(kKernelWorkDoubles, 0.0), m_file(std::tmpfile()) {
        g_kernelWorkDoubles = m_buffer.data();
        RovaPassState state;
        RovaWriteKernelInput(d.rec.ein, d.rec.kept, m_file, state);
        std::rewind(m_file);
    }
    ~KernelRun() {
        std::fclose(m_file);
        g_kernelWorkDoubles = nullptr;
    }
    FILE* File() const { return m_file; }

private:
    std::vector<double> m_buffer;
    FILE* m_file;
};

// What the run told the user, for the caller to show.
int RunChecks(CRovaCalcData& d, Texts* told = nullptr) {
    const KernelRun run(d);
    return RovaRunChecks(d.rec.ein, d.rec.erg, run.File(), nullptr, told);
}

std::vector<int> Numbers(const CRovaCalcData& d) {
    std::vector<int> n;
    for (const CRovaCalcData::RovaErg& e : d.rec.erg.m_Nachweis) n.push_back(e.m_Nummer);
    return n;
}

class RovaChecks : public ::testing::Test {
protected:
    void SetUp() override { win::test::ResetMessageBoxes(); }
    void TearDown() override { win::test::ResetMessageBoxes(); }
};

// A design record that holds one computed check of kind art with the given
// result values.
CSPANNBETONBEMESSUNG& Record(int j, int art, std::initializer_list<std::pair<int, double>> werte) {
    CSPANNBETONBEMESSUNG& r = g_RovaBemessung[j];
    r = CSPANNBETONBEMESSUNG();
    r.m_NNachw = 1;
    r.m_Nachw[0][0] = art;
    for (const auto& [i, v] : werte) r.m_Erg[i] = v;
    return r;
}

}  // namespace

TEST_F(RovaChecks, RecordsInCollectiveAndKindOrderOnTheirOwnDesignRecords) {
    CRovaCalcData d;
    rova_test::Rectangle(d);
    rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "a", {0, 0, 60, 0, 120, 0, 0, 0}, {1, 0, 1, 0, 0, 0}),
                                  rova_test::Collective(2, 0, "b", {0, 0, 80, 2, 100, 0, 0, 0}, {0, 1, 0, 0, 0, 0})});
    EXPECT_EQ(RunChecks(d), 3);
    EXPECT_EQ(Numbers(d), (std::vector<int>{101, 103, 202}));
    const int kinds[3] = {1, 3, 2};
    for (int j = 0; j < 3; ++j) {
        std::string name;
        int tag = 0, lastfall = 0, klasse = 0;
        EXPECT_EQ(g_RovaBemessung[j].HoleNachweis(0, name, tag, lastfall, klasse), kinds[j]);
        EXPECT_EQ(g_RovaBemessung[j].m_ErgStatus, kNachweisErfuellt) << j;
    }
    // The second collective's forces reached its record.
    EXPECT_EQ(g_RovaBemessung[2].m_Lf[0][2], 80.0);
    EXPECT_EQ(g_RovaBemessung[2].m_Lf[0][3], 2.0);
    EXPECT_EQ(g_compressionAdaptation, 0);
    EXPECT_TRUE(Messages().empty());
}

// Beam and plate mode both stop at 199 checks with one message.
TEST_F(RovaChecks, AtMost199ChecksPerPosition) {
    for (bool platte : {false, true}) {
        win::test::ResetMessageBoxes();
        CRovaCalcData d;
        if (platte)
            rova_test::Plate(d);
        else
            rova_test::Rectangle(d);
        std::vector<CRovaCalcData::RovaLasten> kollektive;
        // 200 checks: the 199th is the state-I check of collective 100.
        for (int i = 1; i <= 100; ++i)
            kollektive.push_back(rova_test::Collective(i, 3, "", {0, 0, 0, 0, 10, 0, 0, 0}, {0, 0, 0, 1, 1, 0}));
        rova_test::SetCollectives(d, kollektive);
        Texts told;
        EXPECT_EQ(RunChecks(d, &told), 199);
        EXPECT_EQ(d.rec.erg.m_Nachweis.size(), 199u);
        EXPECT_EQ(d.rec.erg.m_Nachweis.back().m_Nummer, 100 * 100 + 4);
        EXPECT_EQ(told, Texts{"Es können max. 200 Nachweise in einer Position berechnet werden.\nDie "
                              "nachfolfenden Nachweise werden nicht geführt!"});
        EXPECT_TRUE(Messages().empty());  // the caller shows it
    }
}

TEST_F(RovaChecks, SectionTheKernelCannotReadEndsTheRun) {
    CRovaCalcData d;
    rova_test::Rectangle(d);
    FILE* f = std::tmpfile();
    std::fputs(" 2 1 3 0 0\n 4 0\n", f);
    std::rewind(f);
    std::string fehler;
    EXPECT_EQ(RovaRunChecks(d.rec.ein, d.rec.erg, f, &fehler), -1);
    std::fclose(f);
    EXPECT_FALSE(fehler.empty());
    EXPECT_EQ(g_compressionAdaptation, 0);
}

// Plate mode: a shear check without shear forces keeps only its number; a
// design without membrane forces has no principal membrane values and no
// design normal forces; record 0 holds the section for the report.
TEST_F(RovaChecks, PlateRecords) {
    CRovaCalcData d;
    rova_test::Plate(d);
    rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "", {0, 0, 0, 0, 0, 40, 0, 0}, {1, 1, 1, 1, 1, 1})});
    EXPECT_EQ(RunChecks(d), 6);
    EXPECT_EQ(Numbers(d), (std::vector<int>{101, 102, 103, 104, 105, 106}));
    for (const auto& f : CRovaCalcData::RovaErg::Felder()) EXPECT_EQ(d.rec.erg.m_Nachweis[1].*f.wert, 0.0) << f.name;
    const CRovaCalcData::RovaErg& bem = d.rec.erg.m_Nachweis[2];
    EXPECT_GT(bem.m_Flae_asunten_u, 0.0);
    EXPECT_GT(bem.m_Flae_M_u, 0.0);
    for (double v : {bem.m_Flae_NI, bem.m_Flae_NII, bem.m_Flae_Nalfa, bem.m_Flae_N_u, bem.m_Flae_N_v}) EXPECT_EQ(v, 0.0);
    // m_xx = 40 kNm/m on 20 cm with u along x: the principal moment is the
    // applied moment, and so is the u design moment within the 0.1 % of the
    // node's sixteen layers.
    EXPECT_NEAR(bem.m_Flae_MI, 40.0, 1e-6);
    EXPECT_NEAR(bem.m_Flae_M_u, 40.0, 0.04);
    EXPECT_EQ(bem.m_Flae_M_v, 0.0);
    EXPECT_EQ(g_RovaBemessung[0].m_NeckF, 4);
    EXPECT_EQ(g_RovaBemessung[0].m_NLf, 0);
}

// The plate node designs with the chosen bending steel. Under a membrane
// tension n_xx = 100 kN/m (DIN 1045:1988, the safety on the load, the steel
// at its yield strength) every layer's area goes with 1 / beta_S: BSt 420 S
// needs 500 / 420 = 1.190 times the area of BSt 500 S (DIN 1045 Table 6).
// Designed with one steel whatever was chosen, both read alike.
TEST_F(RovaChecks, PlateDesignsWithTheChosenSteel) {
    auto design = [](int stahl) {
        CRovaCalcData d;
        rova_test::Plate(d);
        d.rec.ein.m_Norm = DesignCode::Din1045;
        d.rec.ein.m_BetonID = 1;
        d.rec.ein.m_BiegeStahlID = d.rec.ein.m_SchubStahlID = stahl;
        rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "", {0, 0, 100, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0})});
        EXPECT_EQ(RunChecks(d), 1);
        return d.rec.erg.m_Nachweis.empty() ? CRovaCalcData::RovaErg() : d.rec.erg.m_Nachweis[0];
    };
    const CRovaCalcData::RovaErg bst420 = design(0);
    const CRovaCalcData::RovaErg bst500 = design(1);
    const double u420 = bst420.m_Flae_asunten_u + bst420.m_Flae_asoben_u;
    const double u500 = bst500.m_Flae_asunten_u + bst500.m_Flae_asoben_u;
    ASSERT_GT(u500, 0.0);
    EXPECT_NEAR(u420 / u500, 500.0 / 420.0, 1e-3);
    EXPECT_NEAR(bst420.m_Flae_asunten_u / bst500.m_Flae_asunten_u, 500.0 / 420.0, 1e-3);
}

// R holds the node's shear results: 1, 2, 8, 9 reinforcement, 3 cot theta,
// 4 to 6 resistances, 7 the acting shear.
TEST_F(RovaChecks, PlateShearPostProcessing) {
    const struct {
        const char* what;
        double vx, vy;
        std::vector<std::pair<int, double>> in;
        double r1, r2, r8, r9;
    } cases[] = {
        {"v_rct above the acting shear: no reinforcement", 30, 0, {{1, 2}, {2, 1}, {4, 50}, {7, 30}, {6, 200}, {8, 1}, {9, 1}},
         0, 0, 0, 0},
        {"x share of the stirrups", 30, 40, {{1, 5}, {2, 1}, {4, 10}, {7, 50}, {6, 200}, {8, 2}, {9, 1}},
         5 * 900.0 / 2500, 1, 2, 1},
        {"small x stirrups drop their longitudinal part", 30, 0, {{1, 0.04}, {2, 1}, {4, 10}, {7, 50}, {6, 200}, {8, 2}, {9, 0.04}},
         0, 0, 2, 0},
        {"small longitudinal parts", 30, 0, {{1, 1}, {2, 0.04}, {4, 10}, {7, 50}, {6, 200}, {8, 0.04}, {9, 1}},
         1, 0, 0, 0},
        {"each small part drops", 30, 0, {{1, 0.06}, {2, 0.045}, {4, 10}, {7, 50}, {6, 200}, {8, 0.06}, {9, 0.01}},
         0.06, 0, 0.06, 0},
        {"acting shear above v_rdmax", 30, 0, {{1, 1}, {2, 1}, {4, 10}, {7, 250}, {6, 200}, {8, 1}, {9, 1}},
         1000, 1000, 1000, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        double r[40] = {};
        for (const auto& [i, v] : c.in) r[i] = v;
        RovaPlateShearResults(r, c.vx, c.vy);
        EXPECT_NEAR(r[1], c.r1, 1e-12);
        EXPECT_NEAR(r[2], c.r2, 1e-12);
        EXPECT_NEAR(r[8], c.r8, 1e-12);
        EXPECT_NEAR(r[9], c.r9, 1e-12);
    }
}

// R holds the node's design results: 0 to 3 reinforcement, 10 to 15
// principal moments and membrane forces with their angles, 16 to 19 the
// design forces n_u, m_u, n_v, m_v.
TEST_F(RovaChecks, PlateDesignPostProcessing) {
    const struct {
        const char* what;
        double f[6];  // nxx, nyy, nxy, mxx, myy, mxy
        std::vector<int> zero;
        std::vector<int> kept;
    } cases[] = {
        {"membrane forces below 0.1", {0.05, 0, 0, 40, 10, 2}, {13, 14, 15}, {10, 11, 12, 16, 17, 18, 19}},
        {"moments below 0.1", {50, -20, 5, 0, 0.09, 0}, {10, 11, 12}, {13, 14, 15, 16, 18}},
        {"bending in x only", {0, 0, 0, 40, 0, 0}, {13, 14, 15, 16, 18}, {10, 17, 19}},
        {"bending in y only", {0, 0, 0, 0, 40, 0}, {13, 14, 15, 16, 18}, {11, 17, 19}},
        {"twisting", {0, 0, 0, 0, 0, 10}, {13, 14, 15}, {10, 16, 18}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        double r[40];
        for (int i = 0; i < 40; ++i) r[i] = 1.0 + i;
        r[5] = 0.05;
        RovaPlateDesignResults(r, c.f);
        EXPECT_EQ(r[5], 0.0);  // every result below 0.1 is 0
        EXPECT_EQ(r[25], 26.0);
        for (int i : c.zero) EXPECT_EQ(r[i], 0.0) << i;
        for (int i : c.kept) EXPECT_EQ(r[i], 1.0 + i) << i;
    }
}

// Group factor and required area from the kernel's factor f (value 6),
// required area v (value 7) and the largest bottom edge-group area a.
TEST_F(RovaChecks, GroupFactorsAgainstTheEdgeGroups) {
    const struct {
        double f, v, a, topFactor;
        double bwfk, erfAs;
    } cases[] = {
        {1.2, 12.0, 8.0, 1.2, 1.5, 12.0},  // r / a, r when both groups share the factor
        {1.2, 12.0, 8.0, 0.5, 1.2, 9.6},   // f, f a otherwise
        {1.2, 9.6, 8.0, 1.2, 1.2, 9.6},    // |v - f a| within 0.01
        {0.8, 5.0, 8.0, 0.8, 0.5, 4.0},    // below 1 r becomes r f
        {0.8, 5.0, 8.0, 0.3, 0.8, 6.4},
        {0.8, 6.4, 8.0, 0.8, 0.8, 6.4},
        {1.2, 5.0, -1.0, 1.2, 1.2, 5.0},  // no edge group of property 1
        {0.0, 5.0, 8.0, 0.0, 0.0, 0.0},    // no factor: the area stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.f) + " " + std::to_string(c.v) + " " + std::to_string(c.topFactor));
        CRovaCalcData d;
        rova_test::Rectangle(d);
        d.rec.erg.m_Nachweis.resize(1);
        d.rec.erg.m_Nachweis[0].m_Nummer = 103;
        Record(0, 3, {{6, c.f}, {7, c.v}, {10, c.topFactor}, {25, 41.5}});
        double unten = 0.0, oben = 0.0;
        RovaMaxReinforcement(d.rec.ein, d.rec.erg, 1, c.a, 2.0, unten, oben);
        EXPECT_NEAR(d.rec.erg.m_Nachweis[0].m_G1bwfk, c.bwfk, 1e-12);
        EXPECT_NEAR(d.rec.erg.m_Nachweis[0].m_G1erfAs, c.erfAs, 1e-12);
        EXPECT_NEAR(unten, c.erfAs + 1e-5, 1e-12);
        EXPECT_EQ(d.rec.erg.m_Nachweis[0].m_HebelZ, 41.5);
    }
}

// The lever arm of a shear check is that of its shear design (value 24 of
// the shear block, in m); the other checks keep the bending lever arm.
TEST_F(RovaChecks, LeverArmOfTheShearCheck) {
    CRovaCalcData d;
    rova_test::Rectangle(d);
    d.rec.erg.m_Nachweis.resize(3);
    d.rec.erg.m_Nachweis[0].m_Nummer = 102;
    d.rec.erg.m_Nachweis[1].m_Nummer = 105;
    d.rec.erg.m_Nachweis[2].m_Nummer = 103;
    Record(0, 2, {{25, 44.0}});
    g_RovaBemessung[0].m_SchubErg[25] = 0.405;
    Record(1, 5, {{25, 43.0}});
    Record(2, 3, {{25, 42.0}});
    double unten = 0.0, oben = 0.0;
    RovaMaxReinforcement(d.rec.ein, d.rec.erg, 3, -1.0, -1.0, unten, oben);
    EXPECT_NEAR(d.rec.erg.m_Nachweis[0].m_HebelZ, 40.5, 1e-12);
    EXPECT_EQ(d.rec.erg.m_Nachweis[1].m_HebelZ, 43.0);
    EXPECT_EQ(d.rec.erg.m_Nachweis[2].m_HebelZ, 42.0);
}

// The crack minimum raises the required area of its layer; a circle or a
// ring shares it among the bars of the layer's group (one to a record, each
// compared with one bar), and one without bars keeps it whole. 6.0 cm² over
// 4 bars of group 1: 1.5 cm² a bar; over the 3 of 4 bars that are group 1:
// 2.0 cm². A ring compared the whole 6.0 cm² with one bar.
TEST_F(RovaChecks, CrackMinimumOfARoundSectionIsPerBar) {
    const struct {
        int kind, bars, bottomBars;
        double expected;
    } cases[] = {{CRovaCalcData::kKreis, 4, 4, 1.5},     {CRovaCalcData::kKreis, 0, 0, 6.0},
                 {CRovaCalcData::kKreisring, 4, 4, 1.5}, {CRovaCalcData::kKreis, 4, 3, 2.0},
                 {CRovaCalcData::kRechteck, 4, 4, 6.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.bars) + " " + std::to_string(c.bottomBars));
        CRovaCalcData d;
        d.rec.ein.m_Querschnitt = c.kind;
        d.rec.erg.m_Nachweis.resize(1);
        d.rec.erg.m_Nachweis[0].m_Nummer = 106;
        CSPANNBETONBEMESSUNG& r = Record(0, 6, {});
        r.m_RissErg[4] = 6.0;
        r.m_NSb = c.bars;
        for (int i = 0; i < c.bars; ++i) r.m_Sb_Stgru[i] = i < c.bottomBars ? 1 : 2;
        double unten = 0.0, oben = 0.0;
        RovaMaxReinforcement(d.rec.ein, d.rec.erg, 1, -1.0, -1.0, unten, oben);
        EXPECT_EQ(d.rec.erg.m_Nachweis[0].m_Riss_Asmin, 6.0);
        EXPECT_NEAR(unten, c.expected + 1e-5, 1e-12);
        EXPECT_NEAR(oben, 1e-5, 1e-15);
    }
}

// The crack reinforcement of each layer raises that layer only. A section in
// tension at both edges (indicator 2.1) with 2 cm² at the bottom and 8 cm²
// at the top against a minimum of 5 cm² per layer: the kernel keeps
// max(5, 8) = 8 for the top (value 33) and max(5, 2) = 5 for the bottom
// (value 31); the bottom needs 5, not the top's 8.
TEST_F(RovaChecks, CrackReinforcementRaisesItsOwnLayer) {
    const struct {
        const char* was;
        double lage, erster, unterer;  // indicator, values 33 and 31 (cm²)
        double unten, oben;            // required afterwards (cm²)
    } cases[] = {
        {"both edges", 2.1, 8.0, 5.0, 5.0, 8.0},
        {"bottom edge", 0.1, 5.0, 0.0, 5.0, 0.0},
        {"top edge", 1.1, 8.0, 0.0, 0.0, 8.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.was);
        CRovaCalcData d;
        rova_test::Rectangle(d);
        d.rec.erg.m_Nachweis.resize(1);
        d.rec.erg.m_Nachweis[0].m_Nummer = 106;
        Record(0, 6, {});
        g_RovaBemessung[0].m_RissErg[3] = c.lage;
        g_RovaBemessung[0].m_RissErg[4] = c.erster;
        g_RovaBemessung[0].m_RissErg[2] = c.unterer;
        double unten = 0.0, oben = 0.0;
        RovaMaxReinforcement(d.rec.ein, d.rec.erg, 1, -1.0, -1.0, unten, oben);
        EXPECT_NEAR(unten, c.unten + 1e-5, 1e-12);
        EXPECT_NEAR(oben, c.oben + 1e-5, 1e-12);
    }
    // SIA 262 keeps its requirement class where the others keep the area.
    CRovaCalcData sia;
    rova_test::Rectangle(sia);
    sia.rec.ein.m_Norm = RovaCodeOf(2);
    sia.rec.erg.m_Nachweis.resize(1);
    sia.rec.erg.m_Nachweis[0].m_Nummer = 106;
    Record(0, 6, {});
    g_RovaBemessung[0].m_RissErg[4] = 2.0;  // class C
    double unten = 0.0, oben = 0.0;
    RovaMaxReinforcement(sia.rec.ein, sia.rec.erg, 1, -1.0, -1.0, unten, oben);
    EXPECT_NEAR(unten, 1e-5, 1e-12);
}

// The shear results by code: SIA 262 has a layout of its own.
TEST_F(RovaChecks, ShearResultsByCode) {
    for (int norm : {1, 2}) {
        SCOPED_TRACE(norm);
        CRovaCalcData d;
        d.rec.ein.m_Norm = RovaCodeOf(norm);
        d.rec.erg.m_Nachweis.resize(1);
        d.rec.erg.m_Nachweis[0].m_Nummer = 102;
        Record(0, 2, {});
        for (int i = 0; i < 30; ++i) g_RovaBemessung[0].m_SchubErg[i] = 100.0 + i;
        for (int i = 0; i < 10; ++i) g_RovaBemessung[0].m_RissErg[i] = 200.0 + i;
        double unten = 0.0, oben = 0.0;
        RovaMaxReinforcement(d.rec.ein, d.rec.erg, 1, -1.0, -1.0, unten, oben);
        const CRovaCalcData::RovaErg& e = d.rec.erg.m_Nachweis[0];
        // Shear block value i is the shear result i + 1.
        const bool sia = norm == 2;
        EXPECT_EQ(e.m_Schub_Alfa, 100.0 + 1 + (sia ? 14 : 0));
        EXPECT_EQ(e.m_Schub_Asw, 100.0 + 1 + (sia ? 2 : 3));
        EXPECT_EQ(e.m_Schub_Vrdmax, 100.0 + 1 + (sia ? 11 : 6));
        EXPECT_EQ(e.m_Schub_Trdmax, 100.0 + 1 + (sia ? 11 : 20));
        EXPECT_EQ(e.m_Schub_AsMinTorsionL, 129.0);
        EXPECT_EQ(e.m_Riss_MaxSigS, 200.0);
        EXPECT_EQ(e.m_Riss_Fct, 209.0);
    }
}
