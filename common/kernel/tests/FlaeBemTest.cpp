// Strip designs of the plate design: the minimum crack reinforcement tables
// against hand calculations, and the crack reinforcement of a strip.
#include "kernel/FlaeBem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBeton = 4;  // C30/37: f_ctm = 2.9 MN/m² in every code
constexpr int kStahl = 1;

using Tafel = int (*)(int, double, int, double, double*, int);

// Section data of a 20 cm strip: bars of dm (cm) at s (cm) in both layers,
// axis distance 3 cm.
struct Quer {
    double q[kFlaeBemQuerWerte];
    Quer(double asU, double asO, double dmU = 1.0, double dmO = 1.0, double s = 15.0) {
        const double w[] = {asU, asO, 3, 3, dmU, dmO, 3 - dmU / 2, 3 - dmO / 2, s, s, 0, 0};
        std::copy(std::begin(w), std::end(w), q);
    }
};

}  // namespace

// As = kc k f_ct,eff A_ct / sigma_s with A_ct = h/2 and sigma_s where the
// limit diameter equals phi * R / f_ct,eff (EC2 7.3.2 and Table 7.2N, the
// German annex's Table 7.2DE, DIN 1045-1 11.2.2 and Table 20), f_ct,eff =
// 2.9 MN/m²:
// - EC2, h = 0.2, N = 0: kc = 0.4, k = 1; phi 6, 10, 12, 28 mm read 400, 320,
//   280, 160 MN/m² in the 0.3 mm row: 2.9, 3.625, 4.143, 7.25 cm²/m.
// - h = 0.5 m: EC2 k = 0.86 (7.794 cm²/m at 10 mm); DIN k = 0.68 and
//   phi* = 10 * 3 / 2.9 = 10.34 reads 328.7 MN/m² (5.9987 cm²/m).
// - tension N = 200 kN/m on 0.2 m: sigma_c = 1, kc = 0.4 (1 + 1 / (2/3 *
//   2.9)) = 0.607 (5.5 cm²/m); N = 2000 gives kc = 1 (9.0625); a
//   compression N = -1000 gives a negative kc, taken as 0.4 (3.625).
// - EC2 NA (DE), wk 0.2 mm: phi* = 10 reads 266.7 MN/m² (4.35 cm²/m).
// - h = 1.2 m, N = 1200 kN/m: the plate tables take k1 = (h/h*) 2/3 = 0.8
//   in kc = 0.4 (1 + sigma_c / ((h/h*) k1 f_ct,eff)) = 0.5437 (EC2 7.3.2
//   writes k1 = 2h*/(3h)), k = 0.65, A_ct = 0.6: 19.216 cm²/m at 10 mm.
TEST(FlaeBem, MinimumCrackReinforcementTables) {
    struct Case {
        const char* was;
        Tafel tafel;
        int norm;
        double n, h;
        int auswahl, phi;  // row selector, diameter index (6, 8, 10, 12, 14, 16, 20, 25, 28 mm)
        double as;
    };
    const Case cases[] = {
        {"EC2 6 mm", AsRissPlatteEC2, 2, 0, 0.2, 2, 0, 2.9},
        {"EC2 10 mm", AsRissPlatteEC2, 2, 0, 0.2, 2, 2, 3.625},
        {"EC2 12 mm", AsRissPlatteEC2, 2, 0, 0.2, 2, 3, 0.4 * 2.9 * 0.1 / 280 * 1e4},
        {"EC2 28 mm", AsRissPlatteEC2, 2, 0, 0.2, 2, 8, 7.25},
        {"EC2 NA (F) as EC2", AsRissPlatteEC2, 12, 0, 0.2, 2, 2, 3.625},
        {"EC2 0.5 m", AsRissPlatteEC2, 2, 0, 0.5, 2, 2, 7.79375},
        {"DIN 0.5 m", AsRissPlatteDIN, 1, 0, 0.5, 2, 2, 5.998741},
        {"EC2 tension", AsRissPlatteEC2, 2, 200, 0.2, 2, 2, 5.5},
        {"EC2 kc at most 1", AsRissPlatteEC2, 2, 2000, 0.2, 2, 2, 9.0625},
        {"EC2 negative kc", AsRissPlatteEC2, 2, -1000, 0.2, 2, 2, 3.625},
        {"EC2 NA (DE) 0.2 mm", AsRissPlatteEC2NADE, 11, 0, 0.2, 1, 2, 4.35},
        {"EC2 1.2 m in tension", AsRissPlatteEC2, 2, 1200, 1.2, 2, 2, 19.215625},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.was);
        double out[kAsRissWerte];
        std::fill(std::begin(out), std::end(out), -1.0);
        EXPECT_EQ(c.tafel(c.norm, c.n, kBeton, c.h, out, c.auswahl), 0);
        EXPECT_NEAR(out[c.phi], c.as, 1e-5);
        EXPECT_EQ(out[10 + c.phi], out[c.phi]);
        EXPECT_EQ(out[9], 0.0);
    }
}

TEST(FlaeBem, MinimumReinforcementRefusesDiametersOutsideTheTables) {
    struct Case {
        double dmU, dmO;
        int code;
    };
    const Case cases[] = {{1.0, 1.8, -1}, {1.8, 1.0, -2}, {1.8, 1.8, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dmU << " " << c.dmO);
        const Quer q(5, 5, c.dmU, c.dmO);
        const double lf[6] = {0, 0, 0, 0, 10, 0};
        double erg[kMinbewehrungWerte];
        std::fill(std::begin(erg), std::end(erg), 9.0);
        EXPECT_EQ(HoleMinbewehrung(2, kBeton, kStahl, 20, q.q, 1, lf, erg, nullptr, 2), c.code);
        for (double e : erg) EXPECT_EQ(e, 0.0);
    }
}

// EC2, 20 cm, wk 0.3 mm, 10 mm bars at 25 cm (3.14 cm²/m): the table asks
// 3.625 cm²/m for a face in tension. M = 10 kNm/m stresses the faces by
// +-1.5 MN/m²: only the bottom one takes the table value, and the crack
// check passes with it. Under N = -500 kN/m (-2.5 MN/m²) and the same moment
// both faces stay compressed beyond -1 MN/m² and keep the bars provided.
TEST(FlaeBem, MinimumReinforcementForTheFacesInTension) {
    struct Case {
        const char* was;
        double n, m;
        double asU, asO;  // results 9 and 10
        double rand;      // result 8
    };
    const double vorh = 0.785398 * 100 / 25;
    const Case cases[] = {
        {"bending", 0, 10, 3.625, vorh, 0.1},
        {"compressed faces", -500, 10, vorh, vorh, 2.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.was);
        const Quer q(vorh, vorh, 1.0, 1.0, 25.0);
        const double lf[6] = {c.n, 0, 0, 0, c.m, 0};
        double erg[kMinbewehrungWerte];
        EXPECT_EQ(HoleMinbewehrung(2, kBeton, kStahl, 20, q.q, 1, lf, erg, nullptr, 2), 0);
        EXPECT_NEAR(erg[9], c.asU, 1e-5);
        EXPECT_NEAR(erg[10], c.asO, 1e-5);
        EXPECT_NEAR(erg[8], c.rand, 1e-12);
        EXPECT_GE(erg[0], erg[9] - 1e-9);
        EXPECT_GE(erg[1], erg[10] - 1e-9);
    }
}

// The top face is the bottom face seen from the other side: load cases
// mirrored (M -> -M) give the results of the two faces swapped, whichever
// edges the crack checks report.
TEST(FlaeBem, CrackReinforcementTreatsBothFacesAlike) {
    const Quer q(5.236, 5.236);
    const double lasten[][2] = {{0, 30}, {0, 15}, {300, 0}, {-100, 20}};
    double lf[4][6] = {}, gespiegelt[4][6] = {};
    for (int i = 0; i < 4; ++i) {
        lf[i][0] = gespiegelt[i][0] = lasten[i][0];
        lf[i][4] = lasten[i][1];
        gespiegelt[i][4] = -lasten[i][1];
    }
    for (int norm : {1, 2, 11}) {
        SCOPED_TRACE(norm);
        double a[kMinbewehrungWerte], b[kMinbewehrungWerte];
        const int codeA = HoleMinbewehrung(norm, kBeton, kStahl, 20, q.q, 4, &lf[0][0], a, nullptr, 2);
        const int codeB = HoleMinbewehrung(norm, kBeton, kStahl, 20, q.q, 4, &gespiegelt[0][0], b, nullptr, 2);
        EXPECT_EQ(codeA, 0);
        EXPECT_EQ(codeB, 0);
        for (int i : {0, 2, 4, 6, 9}) {
            EXPECT_NEAR(a[i], b[i + 1], 1e-6 * (1 + std::fabs(a[i])));
            EXPECT_NEAR(a[i + 1], b[i], 1e-6 * (1 + std::fabs(a[i])));
        }
    }
}

TEST(FlaeBem, FailedDesignLeavesTheOutputAlone) {
    const Quer q(5, 5);
    const double lf[6] = {0, 0, 0, 0, 30, 0};
    double as2[2] = {-7, -7};
    EXPECT_EQ(FlaeBem(2, kBeton, kStahl, 20, q.q, 0, lf, as2), 1);
    EXPECT_EQ(as2[0], -7);
    EXPECT_EQ(as2[1], -7);
    EXPECT_EQ(FlaeBem(2, kBeton, kStahl, 20, q.q, 1, lf, as2), 0);
    EXPECT_GT(as2[0], 0.0);
    EXPECT_EQ(as2[1], 0.0);
}
