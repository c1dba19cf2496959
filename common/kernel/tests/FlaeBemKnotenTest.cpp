// Plate and shell reinforcement at a node: the bending design against the
// section design of the strip, independence of the axes the forces are given
// in, the load-case limit, governing load cases, and the shear and crack modes.
#include "kernel/FlaeBemKnoten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "CSTB3DHandbemessung.h"
#include "CSTB3DTestSection.h"
#include "geometry/Angles.h"
#include "kernel/Bewehrungschnittgroessen.h"
#include "kernel/CSTB3D.h"
#include "kernel/FlaeBem.h"
#include "kernel/Kennlinien.h"
#include "kernel/KernelGlobals.h"
#include "kernel/MaterialWerte.h"

namespace {

constexpr int kNorm = 2;   // EC2
constexpr int kBeton = 4;  // C30/37
constexpr int kStahl = 1;  // B500B

// The work array the calling module allocates for a run.
class FlaeBemKnotenTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_arbeit.assign(kKernelWorkDoubles, 0.0);
        g_kernelWorkDoubles = m_arbeit.data();
    }
    void TearDown() override { g_kernelWorkDoubles = nullptr; }
    std::vector<double> m_arbeit;
};

// A 20 cm plate with 12 mm bars at 15 cm in all four layers (7.54 cm²/m) at
// the axis distance 3 cm.
struct Platte {
    double t = 20.0;
    double achs[4] = {3, 3, 3, 3};
    double alpha[2] = {0, 90};
    int stab[4] = {3, 3, 3, 3};
    double abstand[4] = {15, 15, 15, 15};
    int rissZeile = 2;
};

struct Knoten {
    int code = 0;
    double erg[31] = {};
    int massgebend[4] = {};
};

Knoten Rechne(const Platte& p, const std::vector<double>& sg, int modus = kFlaeBemBiegung, int zusatz = -2,
              double vorbelegt = 0.0) {
    Knoten k;
    std::fill(std::begin(k.erg), std::end(k.erg), vorbelegt);
    const int nlf = static_cast<int>(sg.size()) / kFlaeBemSchnittgroessen;
    k.code = FlaeBemKnoten(kNorm, kBeton, kStahl, p.t, p.achs, p.alpha, nlf, sg.data(), k.erg, k.massgebend, modus,
                           zusatz, p.stab, p.abstand, p.rissZeile, 0);
    return k;
}

// The section forces of a load case given in axes turned by beta (degrees),
// in the element's axes.
std::vector<double> Gedreht(const std::vector<double>& sg, double beta) {
    const double c = std::cos(beta * kPi / 180.0), s = std::sin(beta * kPi / 180.0);
    std::vector<double> r = sg;
    for (size_t lf = 0; lf < sg.size(); lf += kFlaeBemSchnittgroessen) {
        for (int k = 0; k < 6; k += 3) {
            const double xx = sg[lf + k], yy = sg[lf + k + 1], xy = sg[lf + k + 2];
            r[lf + k] = c * c * xx - 2 * c * s * xy + s * s * yy;
            r[lf + k + 1] = s * s * xx + 2 * c * s * xy + c * c * yy;
            r[lf + k + 2] = c * s * (xx - yy) + (c * c - s * s) * xy;
        }
    }
    return r;
}

}  // namespace

TEST_F(FlaeBemKnotenTest, Takes832LoadCasesAndRefuses833) {
    const Platte p;
    std::vector<double> sg;
    for (int i = 0; i < 833; ++i) {
        const double lf[8] = {0, 0, 0, 20.0 + i % 30, 10.0 + i % 20, 5, 0, 0};
        sg.insert(sg.end(), lf, lf + 8);
    }
    const Knoten zuViel = Rechne(p, sg, kFlaeBemBiegung, -2, 9.0);
    EXPECT_EQ(zuViel.code, kFlaeBemZuVieleLastfaelle);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(zuViel.erg[i], 0.0);
    for (int i = 6; i < 20; ++i) EXPECT_EQ(zuViel.erg[i], 9.0);
    for (int m : zuViel.massgebend) EXPECT_EQ(m, -1);

    sg.resize(832 * kFlaeBemSchnittgroessen);
    const Knoten k = Rechne(p, sg);
    EXPECT_EQ(k.code, 0);
    // The largest mxx (49) first comes with load case 30, the largest myy
    // (29) with load case 20; no load case stretches the top faces.
    EXPECT_EQ(k.massgebend[0], 30);
    EXPECT_EQ(k.massgebend[1], -1);
    EXPECT_EQ(k.massgebend[2], 20);
    EXPECT_EQ(k.massgebend[3], -1);
}

// mxx alone with bars along x and y: the xsi strip is designed for the
// moment mxx, so its bottom layer needs what the section design of the
// 100 x 20 cm rectangle with the same bars needs for M = mxx. The 0.001 rad
// offset of the coinciding directions leaves a normal force of 0.4 kN/m and
// 0.05 % more moment: 0.2 %. The same offset gives the eta strip light
// tension with bending (0.375 kN/m, 0.025 kNm/m): both its layers yield and
// a thin compression zone at the top takes the rest of the moment, which by
// strain compatibility needs 0.0144 cm²/m in both layers together. The
// design scales that down from the minimum ratio by the safety reached
// there, where the compression zone is deeper: about 1 % more, so 2 %.
TEST_F(FlaeBemKnotenTest, PlateUnderMxxNeedsWhatTheRectangleNeeds) {
    const Platte p;
    const Knoten k = Rechne(p, {0, 0, 0, 50, 0, 0, 0, 0});

    CSTB3D rec;
    const stbtest::Kennwerte w = stbtest::PlattenStreifen(rec, kNorm, kBeton, kStahl);
    ASSERT_TRUE(w.ok);
    const double halb = HoleStabFlaeche(3) * 100.0 / 15.0 / 2.0 * 1e-4;  // m² per bar
    const double stabY[4] = {50, -50, 50, -50}, stabZ[4] = {-17, -17, -3, -3};
    for (int i = 0; i < 4; ++i) rec.SetzeGruppe(2 + i, 1, 2, 1, &stabY[i], &stabZ[i], &halb, i < 2 ? 2 : 1);
    rec.m_Norm = kNorm;
    rec.m_au = rec.m_ao = 3.0;
    const int option[4] = {0, 1, 0, kBeton};
    const double last[7] = {0, 0, 0, 0, 50.0, 0, 1.0};
    ASSERT_EQ(rec.stbm3d(4, option, last), 0);
    int bild = 0;
    double as5[5];
    rec.AsBewehrung(bild, as5);
    ASSERT_EQ(bild, 1);

    EXPECT_EQ(k.code, 0);
    EXPECT_NEAR(k.erg[0], as5[1], 0.002 * as5[1]);
    EXPECT_EQ(k.erg[1], 0.0);
    EXPECT_EQ(k.massgebend[0], 1);
    EXPECT_EQ(k.massgebend[1], -1);

    const double nEta = k.erg[18], mEta = k.erg[19];
    EXPECT_NEAR(nEta, 0.375, 1e-3);
    EXPECT_NEAR(mEta, 0.025, 1e-4);
    const stbtest::Baustoffe b{w.fcd, w.fyd, w.fyd / std::fabs(w.epsyd) * 1000.0, w.epssu};
    const double lage = stbtest::Handbemessung(1.0, 0.2, b, {{0.17, 1.0, 0.0}, {0.03, 1.0, 0.0}}, nEta, mEta) * 1e4;
    EXPECT_NEAR(k.erg[2], 2.0 * lage, 0.02 * 2.0 * lage);  // both layers, given as the bottom one's
    EXPECT_EQ(k.erg[3], 0.0);
    EXPECT_EQ(k.massgebend[2], 1);
}

// Forces and bars turned together describe the same plate: the four layers
// need the same reinforcement. Layers whose force components change sign at
// other points in other axes shift the lever arms a little: to 0.5 % of the
// largest layer.
TEST_F(FlaeBemKnotenTest, ResultsDoNotDependOnTheAxesOfTheForces) {
    struct Case {
        const char* was;
        std::vector<double> sg;
        double xsi, eta;  // bar directions in the element's own axes
    };
    const Case cases[] = {
        {"mxx", {0, 0, 0, 50, 0, 0, 0, 0}, 0, 90},
        {"myy and mxy", {0, 0, 0, 0, 40, 10, 0, 0}, 0, 90},
        {"membrane and moments", {100, -50, 30, 30, 10, -15, 0, 0}, 0, 90},
        {"two load cases", {0, 0, 0, 35, -20, 5, 0, 0, 0, 0, 0, -30, 15, 0, 0, 0}, 0, 90},
        {"skew bars", {0, 100, 0, 20, 10, 5, 0, 0}, 0, 60},
    };
    for (const Case& c : cases) {
        Platte p;
        p.alpha[0] = c.xsi;
        p.alpha[1] = c.eta;
        const Knoten ref = Rechne(p, c.sg);
        const double tol = 0.005 * *std::max_element(ref.erg, ref.erg + 4);
        for (double beta : {30.0, 75.0, 120.0, -50.0}) {
            SCOPED_TRACE(testing::Message() << c.was << ", turned by " << beta);
            p.alpha[0] = c.xsi + beta;
            p.alpha[1] = c.eta + beta;
            for (double& a : p.alpha) a = std::fmod(a + 360.0, 180.0);
            const Knoten k = Rechne(p, Gedreht(c.sg, beta));
            for (int i = 0; i < 4; ++i) {
                EXPECT_NEAR(k.erg[i], ref.erg[i], tol);
                EXPECT_EQ(k.massgebend[i], ref.massgebend[i]);
            }
        }
    }
}

// Pure twisting: both directions and both faces alike. Each face's principal
// tension, 1.5 |mxy| / d from its half of the elastic stresses, goes to both
// directions, so each strip carries N = 3 |mxy| / d with the nominal 1 kNm/m.
// (The Wood-Armer moments |mxx| + |mxy| of the classical rule would ask
// less: the layers keep the elastic lever arm 2d/3.)
TEST_F(FlaeBemKnotenTest, PureTwistingReinforcesBothDirectionsAlike) {
    const Platte p;
    for (double mxy : {20.0, -20.0}) {
        SCOPED_TRACE(mxy);
        const Knoten k = Rechne(p, {0, 0, 0, 0, 0, mxy, 0, 0});
        EXPECT_EQ(k.code, 0);
        EXPECT_NEAR(k.erg[2], k.erg[0], 1e-9 * k.erg[0]);
        EXPECT_NEAR(k.erg[3], k.erg[1], 1e-9 * k.erg[1]);
        EXPECT_NEAR(k.erg[16], 3 * 20 / 0.2, 1e-6);
        EXPECT_NEAR(k.erg[18], 3 * 20 / 0.2, 1e-6);

        double quer[kFlaeBemQuerWerte] = {7.54, 7.54, 3, 3, 1.2, 1.2, 2.4, 2.4, 15, 15, 0, 0};
        quer[0] = quer[1] = HoleStabFlaeche(3) * 100.0 / 15.0;
        const double lf[6] = {3 * 20 / 0.2, 0, 0, 0, 1.0, 0};
        double as2[2];
        ASSERT_EQ(FlaeBem(kNorm, kBeton, kStahl, 20, quer, 1, lf, as2), 0);
        EXPECT_NEAR(k.erg[0], as2[0], 1e-9 * as2[0]);
        EXPECT_NEAR(k.erg[1], as2[1], 1e-9 * as2[1]);
    }
}

// Results 10 to 19 on request: principal moments and forces of the last load
// case with their directions (degrees), then N and M of xsi and eta.
TEST_F(FlaeBemKnotenTest, ReportsPrincipalValuesAndDesignForcesOnRequest) {
    const Platte p;
    struct Case {
        const char* was;
        std::vector<double> sg;
        double m1, m2, richtungM, n1, n2, richtungN;
    };
    const double r = std::hypot(30.0, 30.0);
    const Case cases[] = {
        // Without twisting the direction 0 is given as 0.0001 degrees.
        {"no twisting", {0, 0, 0, 30, -10, 0, 0, 0}, 30, -10, 0.0001, 0, 0, 0.0001},
        {"mxx = myy", {0, 0, 0, 20, 20, 5, 0, 0}, 25, 15, 45, 0, 0, 0.0001},
        {"membrane", {100, 40, 30, 0, 0, 0, 0, 0}, 0, 0, 0.0001, 70 + r, 70 - r, 22.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.was);
        const Knoten k = Rechne(p, c.sg);
        EXPECT_NEAR(k.erg[10], c.m1, 1e-9);
        EXPECT_NEAR(k.erg[11], c.m2, 1e-9);
        EXPECT_NEAR(k.erg[12], c.richtungM, 1e-9);
        EXPECT_NEAR(k.erg[13], c.n1, 1e-9);
        EXPECT_NEAR(k.erg[14], c.n2, 1e-9);
        EXPECT_NEAR(k.erg[15], c.richtungN, 1e-9);
    }
    // Membrane forces alone: n + |nxy| in each direction and the nominal moments.
    const Knoten m = Rechne(p, {100, 40, 30, 0, 0, 0, 0, 0});
    const double erwartet[4] = {130, 1, 70, 1};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(m.erg[16 + i], erwartet[i], 1e-6);

    const Knoten ohne = Rechne(p, {0, 0, 0, 30, -10, 0, 0, 0}, kFlaeBemBiegung, 0, 9.0);
    for (int i = 10; i < 20; ++i) EXPECT_EQ(ohne.erg[i], 9.0);
}

// Four load cases and more: the candidates are the extreme normal forces and
// moments of each direction, and each layer names its governing load case.
TEST_F(FlaeBemKnotenTest, NamesTheGoverningLoadCaseOfEachLayer) {
    const Platte p;
    const Knoten k = Rechne(p, {
                                   0, 0, 0, 30, 0, 0, 0, 0,     // 1: xsi bottom
                                   0, 0, 0, -40, 0, 0, 0, 0,    // 2: xsi top
                                   0, 0, 0, 0, 20, 0, 0, 0,     // 3: eta bottom
                                   0, 0, 0, 0, -25, 0, 0, 0,    // 4: eta top
                                   0, 0, 0, 10, 10, 0, 0, 0,    // 5
                               });
    const int erwartet[4] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(k.massgebend[i], erwartet[i]);
        EXPECT_GT(k.erg[i], 0.0);
    }
    EXPECT_GT(k.erg[1], k.erg[0]);  // 40 against 30 kNm/m
}

// Mode 3 with the last load case, mxx = 10 kNm/m (faces at +-1.5 MN/m²), bars
// of 10 mm at 25 cm (3.14 cm²/m): EC2 7.3.2 with wk 0.3 mm asks 3.625 cm²/m
// (kc = 0.4, k = 1, f_ct,eff = 2.9, A_ct = 0.1, sigma_s = 320) for the
// bottom face of xsi; its top face is compressed. Both faces of eta carry
// almost nothing and count as in tension. The design forces' 0.001 rad
// offset leaves a normal force of a fraction of a kN/m in kc: 0.05 %.
TEST_F(FlaeBemKnotenTest, MinimumReinforcementModeUsesTheTables) {
    Platte p;
    for (int& s : p.stab) s = 2;
    for (double& a : p.abstand) a = 25;
    const double vorh = HoleStabFlaeche(2) * 100.0 / 25.0;
    const Knoten k = Rechne(p, {0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0}, kFlaeBemMindest);
    EXPECT_EQ(k.code, 0);
    EXPECT_NEAR(k.erg[9], 3.625, 0.002);
    EXPECT_NEAR(k.erg[10], vorh, 1e-9);
    EXPECT_NEAR(k.erg[8], 0.1, 1e-12);
    EXPECT_NEAR(k.erg[29], 3.625, 0.002);
    EXPECT_NEAR(k.erg[30], 3.625, 0.002);
    EXPECT_GE(k.erg[0], k.erg[9] - 1e-9);
}

// Mode 1: EC2 6.2.2 (1) for the governing shear of 90 kN/m with the bottom
// layer of 7.5 cm²/m in tension gives V_Rd,c = 96.5 kN/m at N = 0 (no shear
// reinforcement); a further load case with nxx = 200 kN/m puts N = 200 into
// the check (sigma_cp = -1 MN/m², V_Rd,c = 96.5 - 0.15 * 1 * 170 = 71 kN/m)
// and asks for shear reinforcement. A load case without membrane forces
// leaves N at 0.
TEST_F(FlaeBemKnotenTest, ShearModeTakesTheGoverningShearAndTheNormalForce) {
    const Platte p;
    struct Case {
        const char* was;
        std::vector<double> sg;
        double flag;
    };
    const Case cases[] = {
        {"shear alone", {0, 0, 0, 0, 0, 0, 90, 0}, 0.1},
        {"and tension", {0, 0, 0, 0, 0, 0, 90, 0, 200, 0, 0, 0, 0, 0, 10, 0}, 1.1},
        {"and moments", {0, 0, 0, 0, 0, 0, 90, 0, 0, 0, 0, 10, 0, 0, 0, 20}, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.was);
        Knoten k;
        k.erg[10] = 7.5;
        k.erg[11] = 2.0;
        const int nlf = static_cast<int>(c.sg.size()) / kFlaeBemSchnittgroessen;
        k.code = FlaeBemKnoten(kNorm, kBeton, kStahl, p.t, p.achs, p.alpha, nlf, c.sg.data(), k.erg, k.massgebend,
                               kFlaeBemSchub, 0, p.stab, p.abstand, 1, 0);
        EXPECT_EQ(k.code, 0);
        EXPECT_NEAR(k.erg[0], c.flag, 1e-12);
        EXPECT_EQ(k.massgebend[0], 1);
        EXPECT_NEAR(k.erg[11], 2.1, 1e-12);
    }
}

TEST_F(FlaeBemKnotenTest, RefusesWhatItCannotDesign) {
    struct Case {
        const char* was;
        double t, xsi, eta;
        int nlf, modus, code;
    };
    const Case cases[] = {
        {"7 cm", 7.0, 0, 90, 1, kFlaeBemBiegung, kBsgDickeZuKlein},
        {"equal directions", 20.0, 30, -150, 1, kFlaeBemMindest, kBsgEtaUngueltig},
        {"no load case", 20.0, 0, 90, 0, kFlaeBemBiegung, kFlaeBemNichtsBemessen},
        {"mode 2", 20.0, 0, 90, 1, 2, kFlaeBemNichtsBemessen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.was);
        Platte p;
        p.t = c.t;
        p.alpha[0] = c.xsi;
        p.alpha[1] = c.eta;
        const double sg[8] = {0, 0, 0, 30, 0, 0, 0, 0};
        double erg[31];
        std::fill(std::begin(erg), std::end(erg), 9.0);
        int massgebend[4];
        EXPECT_EQ(FlaeBemKnoten(kNorm, kBeton, kStahl, p.t, p.achs, p.alpha, c.nlf, sg, erg, massgebend, c.modus, -2,
                                p.stab, p.abstand, 2, 0),
                  c.code);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(erg[i], 0.0);
    }
}
