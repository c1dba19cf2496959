// The plate-strip front end: the strip it builds, its bending design against
// the section design of the same rectangle built by hand, the crack check
// that raises the tensioned layer, and the slab shear check.
#include "kernel/CFlaeBemQuerschnitt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CSTB3DHandbemessung.h"
#include "CSTB3DTestSection.h"
#include "kernel/Kennlinien.h"
#include "kernel/MaterialWerte.h"
#include "KernelTold.h"

namespace {

// EC2, C30/37 (grade index 4), B500B (steel index 1).
constexpr int kNorm = 2;
constexpr int kBeton = 4;
constexpr int kStahl = 1;

// A strip 100 cm wide and 20 cm thick with both layers at an axis distance a
// (cm), bars of 10 mm at 15 cm.
struct Streifen {
    double abm[4] = {100.0, 20.0, 0.0, 0.0};
    double quer[CFlaeBemQuerschnitt::kQuerWerte];
    explicit Streifen(double asUnten = 5.0, double asOben = 0.0, double au = 3.0, double ao = 3.0) {
        const double q[] = {asUnten, asOben, au, ao, 1.0, 1.0, au - 0.5, ao - 0.5, 15.0, 15.0, 0.0, 0.0};
        std::copy(std::begin(q), std::end(q), quer);
    }
};

CFlaeBemQuerschnitt& Front(int rissZeile = 2) {
    CFlaeBemQuerschnitt& f = g_FlaeBemQuerschnitt;
    f.SetzeParameter(1.0, 1.0, 1.0, 0, 0, 0, rissZeile, 0);
    f.m_bemgrSchalter = 0;
    f.SetShearKind(0);
    return f;
}

int Biegung(const Streifen& s, double n, double my, int& zustand, double* as4, int nlf = 1) {
    const double lf[6] = {n, 0, 0, 0, my, 0};
    return Front().BerechneBiegung(kNorm, 1, kBeton, kStahl, 0, s.abm, 0, nlf, lf, zustand, as4, s.quer);
}

}  // namespace

// 100 x 20 cm, As bottom 5 cm², As top 0, axis distances 0: two bottom bars
// of 2.5 cm² at z = -3 (an axis distance of 0 means 3 cm), two top bars of
// one 12 mm bar each (1.13 cm²) at z = -17.
TEST(CFlaeBemQuerschnitt, BuildsTheStripFromTheLayerAreas) {
    const Streifen s(5.0, 0.0, 0.0, 0.0);
    int zustand = 0;
    double as4[4];
    ASSERT_EQ(Biegung(s, 0.0, 10.0, zustand, as4), 0);
    const CFlaeBemQuerschnitt& f = g_FlaeBemQuerschnitt;
    ASSERT_EQ(f.m_nstaebe, 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const bool unten = i >= 2;
        EXPECT_NEAR(f.m_stabas[i], unten ? 2.5e-4 : 1.13e-4, 1e-12);
        EXPECT_NEAR(f.m_stabz[i], unten ? -3.0 : -17.0, 1e-12);
        EXPECT_NEAR(std::fabs(f.m_staby[i]), 50.0, 1e-12);
    }
    EXPECT_NEAR(f.m_aumriss, 0.2, 1e-12);
    EXPECT_NEAR(f.m_uumriss, 2.4, 1e-12);
}

TEST(CFlaeBemQuerschnitt, RaisesTheBottomLayerOrTheOthersUpToTenPercent) {
    struct Case {
        double fUnten, fSonst;
        double unten, sonst;  // cm² after
        int zuViel;
    };
    // Start: bottom 5 cm², top 2 x 1.13 cm²; 10 % of the strip is 200 cm².
    const Case cases[] = {
        {0.5, 0.9, 5.0, 2.26, 0},
        {1.02, 1.0, 5.1, 2.26, 0},
        {1.0, 1.02, 5.0, 2.3052, 0},
        {40.0, 1.0, 200.0, 2.26, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fUnten << " " << c.fSonst);
        const Streifen s;
        int zustand = 0;
        double as4[4];
        ASSERT_EQ(Biegung(s, 0.0, 10.0, zustand, as4), 0);
        CFlaeBemQuerschnitt& f = g_FlaeBemQuerschnitt;
        EXPECT_EQ(f.ErhoeheLagen(c.fUnten, c.fSonst), c.zuViel);
        double unten = 0, sonst = 0;
        f.SummeLagen(unten, sonst);
        EXPECT_NEAR(unten, c.unten, 1e-9);
        EXPECT_NEAR(sonst, c.sonst, 1e-9);
    }
}

// The strip's design equals the kernel's section design of the same 100 x 20
// cm rectangle set up by hand from the EC2 materials, with the top layer as
// one 12 mm bar per half metre that is not designed.
TEST(CFlaeBemQuerschnitt, BendingDesignMatchesTheSectionDesignOfTheRectangle) {
    const Streifen s(5.0, 0.0);
    int zustand = 0;
    double as4[4];
    ASSERT_EQ(Biegung(s, 0.0, 30.0, zustand, as4), 0);
    EXPECT_EQ(zustand, 1);

    CSTB3D rec;
    const stbtest::Kennwerte w = stbtest::PlattenStreifen(rec, kNorm, kBeton, kStahl);
    ASSERT_TRUE(w.ok);
    const double stabY[4] = {50, -50, 50, -50}, stabZ[4] = {-17, -17, -3, -3};
    const double stabA[4] = {1.13e-4, 1.13e-4, 2.5e-4, 2.5e-4};
    for (int i = 0; i < 4; ++i) rec.SetzeGruppe(2 + i, 1, 2, 1, &stabY[i], &stabZ[i], &stabA[i], 2);
    rec.m_Norm = kNorm;
    rec.m_au = rec.m_ao = 3.0;
    const int option[4] = {0, 1, 0, kBeton};
    const double last[7] = {0, 0, 0, 0, 30.0, 0, 1.0};
    ASSERT_EQ(rec.stbm3d(4, option, last), 0);
    int bild = 0;
    double as5[5];
    rec.AsBewehrung(bild, as5);
    ASSERT_EQ(bild, 1);

    EXPECT_NEAR(as4[0], as5[1], 1e-9 * as5[1]);
    EXPECT_EQ(as4[1], 0.0);
}

TEST(CFlaeBemQuerschnitt, BendingDesignWritesThePatternsLayers) {
    struct Case {
        const char* was;
        double n, my;
        int nlf;
        int code, zustand;
        bool unten, oben;  // which outputs hold reinforcement
    };
    const Case cases[] = {
        {"sagging", 0, 30, 1, 0, 1, true, false},
        {"hogging", 0, -30, 1, 0, 2, false, true},
        // Compression only: the total is split equally between the layers.
        {"compression", -3000, 0, 1, 0, -1, true, true},
        {"no load case", 0, 30, 0, 1, -2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.was);
        const Streifen s;
        int zustand = 9;
        double as4[4] = {9, 9, 9, 9};
        EXPECT_EQ(Biegung(s, c.n, c.my, zustand, as4, c.nlf), c.code);
        EXPECT_EQ(zustand, c.zustand);
        EXPECT_EQ(as4[0] > 0.0, c.unten);
        EXPECT_EQ(as4[1] > 0.0, c.oben);
        if (c.unten && c.oben) {
            EXPECT_DOUBLE_EQ(as4[0], as4[1]);
        }
        EXPECT_EQ(as4[2] + as4[3], 0.0);
    }
}

// Light tension with bending, as a strip gets it from the membrane forces of
// a plate: N = 0.375 kN with m = 0.025 kNm is what the strip of the second
// direction carries under a pure mxx at a node. The strip of 100 x 20 cm
// with 5 cm² at the bottom and two 12 mm bars at the top, both 3 cm from the
// faces, is designed by hand by strain compatibility. Bars whose elastic
// stress stays above -100 kN/m² are designed in their given ratio, the
// others keep their area. Where the designed bars need less than the
// minimum ratio (0.2 % of Ac = 4 cm²), the design scales that ratio down by
// the safety it reaches: at least the hand value, at most the minimum.
TEST(CFlaeBemQuerschnitt, TensionWithBendingNeedsWhatTheHandDesignGives) {
    double fck, fcd, epsc2, epsc2u, ecm, n, fyd, epsyd, epssu, es, fyk;
    ASSERT_EQ(HoleBetonKennlinie(kNorm, 0, 0, 0, kBeton, fck, fcd, epsc2, epsc2u, ecm, n, 1.0, 0), 0);
    ASSERT_EQ(HoleStahlKennlinie(kNorm, kStahl, fyd, epsyd, epssu, es, fyk, 1.0, 0), 0);
    const stbtest::Baustoffe w{fcd, fyd, fyd / std::fabs(epsyd) * 1000.0, epssu};
    const double oben = 2.0 * 1.13e-4;  // m²

    struct Case {
        const char* was;
        double n, my;
        int zustand;
        double anteilOben, festOben;  // top layer: share of the designed area, or given area (m²)
        double tol;
        bool unterMinimum;
    };
    const double e = 5.0 / 100.0;
    const Case cases[] = {
        // All four bars designed in their given ratio. Scaled from the
        // minimum ratio, where the deeper compression zone shortens the lever
        // of the concrete: 0.3 % more than by hand.
        {"mxx at a node", 0.375, 0.025, 1, oben / 5e-4, 0.0, 5e-3, false},
        {"bending with tension", 50.0, 10.0, 1, 0.0, oben, 0.0, true},
        {"more bending with tension", 200.0, 50.0, 1, 0.0, oben, 1e-3, false},
        // Inside the layers: split as (h/2 + e) : (h/2 - e) between the faces.
        {"small eccentricity", 100.0, 100.0 * e, -1, (0.1 - e) / (0.1 + e), 0.0, 1e-3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.was);
        const Streifen s(5.0, 0.0);
        int zustand = 0;
        double as4[4];
        ASSERT_EQ(Biegung(s, c.n, c.my, zustand, as4), 0);
        ASSERT_EQ(zustand, c.zustand);
        const double a =
            stbtest::Handbemessung(1.0, 0.2, w, {{0.17, 1.0, 0.0}, {0.03, c.anteilOben, c.festOben}}, c.n, c.my) *
            1e4;
        if (c.zustand == -1) {
            EXPECT_NEAR(as4[0], a, c.tol * a);
            EXPECT_NEAR(as4[1], c.anteilOben * a, c.tol * a);
        } else if (c.unterMinimum) {
            EXPECT_GE(as4[0], a);
            EXPECT_LE(as4[0], 4.0 + 1e-9);
        } else {
            // The designed bars of both faces are given as one area.
            EXPECT_NEAR(as4[0], (1.0 + c.anteilOben) * a, c.tol * a);
        }
    }
}

// Under a sagging moment only the bottom layer grows, by 2 % a pass, until
// the check passes; the first tension edge is the bottom one.
TEST(CFlaeBemQuerschnitt, CrackCheckRaisesTheTensionedLayer) {
    const Streifen s(5.236, 0.0);
    const double lf[6] = {0, 0, 0, 0, 30.0, 0};
    int zustand = 9;
    double r[CFlaeBemQuerschnitt::kRissWerte];
    CFlaeBemQuerschnitt& f = Front(2);
    ASSERT_EQ(f.BerechneRiss(kNorm, 1, kBeton, kStahl, 0, s.abm, 0, 1, lf, zustand, r, s.quer), 0);
    EXPECT_EQ(zustand, 0);
    double unten = 0, sonst = 0;
    f.SummeLagen(unten, sonst);
    const double schritte = std::log(unten / 5.236) / std::log(1.02);
    EXPECT_GT(schritte, 0.5);
    EXPECT_NEAR(schritte, std::round(schritte), 1e-9);
    EXPECT_NEAR(sonst, 2 * 1.13, 1e-12);
    EXPECT_NEAR(r[0], 0.1, 1e-12);
    EXPECT_NEAR(r[1], unten, 1e-12);
    EXPECT_NEAR(r[3], unten, 1e-12);
    EXPECT_GT(r[6], 0.0);  // steel stress of the bottom edge
}

// The crack check's steel stress is that of the service state: linear-elastic
// concrete with E_cm and no tension, steel with E_s (EC2 7.1 (2), 7.2;
// DIN 1045-1 11.1), not the design law with f_cd. Strip 100 x 20 cm, C30/37,
// B500B, M = 6 kNm/m sagging; the bottom layer 2.08 cm² at d = 17 cm, the
// top one the two 12 mm bars of an empty layer (2.26 cm²) 3 cm below the top
// face, both below the zero line. By hand, alpha_e = E_s / E_cm:
// 50 x² = alpha_e (2.08 (17 - x) + 2.26 (3 - x)) gives x; the moment about
// the top face M = sum A_s alpha_e sigma_c (d_i - x) / x d_i - 50 x sigma_c
// x / 3 gives sigma_c and sigma_s = alpha_e sigma_c (17 - x) / x.
//   EC2 (E_cm = 33000, Tab. 3.1): alpha_e = 6.0606, x = 2.0123 cm,
//   sigma_c = 3.874, sigma_s = 174.87 MN/m²;
//   DIN 1045-1 (E_cm = 28300, Tab. 9): alpha_e = 7.0671, x = 2.1530 cm,
//   sigma_c = 3.604, sigma_s = 175.64 MN/m².
// The check passes with the 10 mm bars, so nothing is raised. 0.05 MN/m².
TEST(CFlaeBemQuerschnitt, CrackCheckTakesTheSteelStressOfTheServiceLaw) {
    struct Fall {
        int norm;
        double sigmaS;  // MN/m²
    };
    const Fall faelle[] = {{2, 174.87}, {1, 175.64}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.norm);
        const Streifen s(2.08, 0.0);
        const double lf[6] = {0, 0, 0, 0, 6.0, 0};
        int zustand = 9;
        double r[CFlaeBemQuerschnitt::kRissWerte];
        CFlaeBemQuerschnitt& f = Front(2);
        ASSERT_EQ(f.BerechneRiss(c.norm, 1, HoleBetonIndex(c.norm, "C30/37"), HoleStahlIndex(c.norm, "B500B"), 0,
                                 s.abm, 0, 1, lf, zustand, r, s.quer),
                  0);
        EXPECT_EQ(zustand, 0);
        EXPECT_NEAR(r[0], 0.1, 1e-12);    // the bottom edge in tension
        EXPECT_NEAR(r[1], 2.08, 1e-9);   // not raised
        EXPECT_NEAR(r[6], c.sigmaS, 0.05);
    }
}

// A crack check that can never pass (a crack row without a table) stops when
// the bars exceed 10 % of the concrete, and design code 0 has no strip check:
// both fail without handing out crack results, even stale ones.
TEST(CFlaeBemQuerschnitt, CrackCheckReportsWhatItCannotDo) {
    struct Case {
        const char* was;
        int norm, rissZeile;
        int zustand;
    };
    const Case cases[] = {
        {"no table for the crack row", kNorm, 4, -1},
        {"DIN 1045", 0, 2, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.was);
        const Streifen s;
        const double lf[6] = {0, 0, 0, 0, 30.0, 0};
        int zustand = 9;
        double r[CFlaeBemQuerschnitt::kRissWerte];
        CFlaeBemQuerschnitt& f = Front(c.rissZeile);
        std::fill(std::begin(f.m_kern.m_brissErg), std::end(f.m_kern.m_brissErg), 7.0);
        EXPECT_EQ(f.BerechneRiss(c.norm, 1, kBeton, kStahl, 0, s.abm, 0, 1, lf, zustand, r, s.quer), 1);
        EXPECT_EQ(zustand, c.zustand);
        for (double w : r) EXPECT_EQ(w, 0.0);
        if (c.zustand == -1) {
            EXPECT_GT(f.m_asgesamt, 0.1 * f.m_aumriss);
        }
    }
}

// EC2 6.2.2 (1) for the slab strip, f_ck = 30, gamma_c = 1.5, N = 0: with the
// bottom layer in tension (A = 7.5 cm², d = 17 cm) k = 2, rho = 0.0044,
// V_Rd,c = 0.12 * 2 * (100 * 0.0044 * 30)^(1/3) * 0.17 = 96.5 kN/m; with the
// top layer (d = 15 cm) rho = 0.005, V_Rd,c = 0.12 * 2 * 15^(1/3) * 0.15 =
// 88.8 kN/m (v_min * d = 92.2 and 81.3 kN/m are smaller). A shear of 90 kN/m
// needs no shear reinforcement in the first case and does in the second.
TEST(CFlaeBemQuerschnitt, SlabShearTakesTheLargerTensionLayer) {
    struct Case {
        const char* was;
        double asUnten, asOben;
        double flag;  // shear-reinforcement flag + 0.1
    };
    const Case cases[] = {
        {"bottom in tension", 7.5, 2.0, 0.1},
        {"top in tension", 2.0, 7.5, 1.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.was);
        const Streifen s(5.0, 5.0, 3.0, 5.0);
        const double lf[6] = {0, 90.0, 0, 0, 0, 0};
        double erg[CFlaeBemQuerschnitt::kSchubWerte] = {};
        erg[10] = c.asUnten;
        erg[11] = c.asOben;
        int zustand = 9;
        ASSERT_EQ(Front().BerechneSchub(kNorm, 1, kBeton, kStahl, 0, s.abm, 0, 1, lf, zustand, erg, s.quer), 0);
        EXPECT_NEAR(erg[0], c.flag, 1e-12);
        EXPECT_EQ(erg[11], 0.0);
    }
    // DIN 1045 has no slab shear check here.
    const Streifen s;
    const double lf[6] = {0, 90.0, 0, 0, 0, 0};
    double erg[CFlaeBemQuerschnitt::kSchubWerte] = {};
    int zustand = 0;
    EXPECT_EQ(Front().BerechneSchub(0, 1, kBeton, kStahl, 0, s.abm, 0, 1, lf, zustand, erg, s.quer), 1);
}

// Every task builds its strip afresh: a bending design before (whose design
// factor raised its layers) leaves the next shear check of DIN 1045-1 (10.3.3
// (1), rho_l of the strip's own tension layer) as it would be alone.
TEST(CFlaeBemQuerschnitt, ShearCheckForgetsAnEarlierBendingDesign) {
    const Streifen s(5.0, 0.0, 3.0, 3.0);
    const double lf[6] = {0, 40.0, 0, 0, 20.0, 0};
    auto schub = [&](double* erg) {
        std::fill(erg, erg + CFlaeBemQuerschnitt::kSchubWerte, 0.0);
        int zustand = 0;
        return Front().BerechneSchub(1, 1, kBeton, kStahl, 0, s.abm, 0, 1, lf, zustand, erg, s.quer);
    };
    double alone[CFlaeBemQuerschnitt::kSchubWerte], after[CFlaeBemQuerschnitt::kSchubWerte];
    ASSERT_EQ(schub(alone), 0);
    const Streifen klein(0.1, 0.1);
    int zustand = 0;
    double as4[4];
    ASSERT_EQ(Biegung(klein, 0.0, 60.0, zustand, as4), 0);
    ASSERT_EQ(schub(after), 0);
    for (int i = 0; i < CFlaeBemQuerschnitt::kSchubWerte; ++i) EXPECT_DOUBLE_EQ(after[i], alone[i]) << i;
    EXPECT_LT(alone[14], 0.02);  // rho_l of the 5 cm² layer, not the ratio's upper limit
}

namespace {

// The same section built by hand in a section-design record: the code's
// materials as the strip takes them (concrete tension off), the outline given
// counter-clockwise (cm), four bars of design group 2 at (y, z) with their
// areas (m²); then the design of the load.
struct Handschnitt {
    CSTB3D rec;
    int bild = 0;
    double as5[5] = {};
    Handschnitt(const std::vector<stbtest::Punkt>& umriss, const double* stabY, const double* stabZ,
                const double* stabA, double n, double my) {
        double fck, fcd, e2, e2u, ecm, expo = 2.0, fyd, eyd, esu, es, fyk;
        HoleBetonKennlinie(kNorm, 0, 0, 0, kBeton, fck, fcd, e2, e2u, ecm, expo, 1.0, 0);
        HoleStahlKennlinie(kNorm, kStahl, fyd, eyd, esu, es, fyk, 1.0, 0);
        rec.SetzeMaterial(-1);
        const double beton[7] = {fcd, e2, e2u, 0.0, 0.0, expo, ecm};
        const double stahl[7] = {fyd, eyd, esu, 0.0, -eyd, 1.0, es};
        rec.SetzeMaterial(1, beton);
        rec.SetzeMaterial(2, stahl);
        rec.SetzeMaterial(-2);
        std::vector<double> y, z, a(umriss.size(), -1e9);
        for (const stbtest::Punkt& p : umriss) y.push_back(p.y), z.push_back(p.z);
        rec.SetzeGruppe(1, static_cast<int>(umriss.size()), 1, -1, y.data(), z.data(), a.data(), -1);
        for (int i = 0; i < 4; ++i) rec.SetzeGruppe(2 + i, 1, 2, 1, &stabY[i], &stabZ[i], &stabA[i], 2);
        rec.m_Norm = kNorm;
        const int option[4] = {0, 1, 0, kBeton};
        const double last[7] = {n, 0, 0, 0, my, 0, 1.0};
        EXPECT_EQ(rec.stbm3d(4, option, last), 0);
        rec.AsBewehrung(bild, as5);
    }
};

}  // namespace

TEST(CFlaeBemQuerschnitt, TBeamAndPolygonStripsAreDesignedAsTheirSections) {
    // T-beam: web 30, height 70, flange 100 x 15 on top (z = -70 .. -55),
    // bars 5 cm in from the web's sides and the edges; a polygon: a
    // trapezoid 40 wide at the bottom and 60 at the top, 50 high. Bottom
    // layer 10 cm², top layer 0 (two 12 mm bars); the strip designs them as
    // the section-design record does.
    struct Fall {
        const char* was;
        int qtyp;
        std::vector<double> abm;
        std::vector<stbtest::Punkt> umriss;
        double my;
        double flaeche;  // outline area (m²)
    };
    const Fall faelle[] = {
        {"T-beam", CFlaeBemQuerschnitt::kPlattenbalken, {30, 70, 5, 0, 100, 15},
         {{-15, 0}, {-15, -55}, {-50, -55}, {-50, -70}, {50, -70}, {50, -55}, {15, -55}, {15, 0}}, 500.0,
         0.30 * 0.55 + 1.0 * 0.15},
        {"polygon", CFlaeBemQuerschnitt::kPolygon, {30, 50, 5, 0, 4, -20, 0, -30, -50, 30, -50, 20, 0},
         {{-20, 0}, {-30, -50}, {30, -50}, {20, 0}}, 150.0, 0.5 * 0.5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const double quer[CFlaeBemQuerschnitt::kQuerWerte] = {10.0, 0.0, 5, 5, 1.6, 1.6, 4.2, 4.2, 15, 15, 0, 0};
        const double lf[6] = {0, 0, 0, 0, f.my, 0};
        int zustand = 9;
        double as4[4];
        CFlaeBemQuerschnitt& front = Front();
        ASSERT_EQ(front.BerechneBiegung(kNorm, f.qtyp, kBeton, kStahl, 0, f.abm.data(), 0, 1, lf, zustand, as4, quer),
                  0);
        EXPECT_NEAR(front.Umrissflaeche(), f.flaeche, 1e-12);
        const double h = f.abm[1];
        const double stabY[4] = {10, -10, 10, -10}, stabZ[4] = {-(h - 5), -(h - 5), -5, -5};
        const double stabA[4] = {1.13e-4, 1.13e-4, 5e-4, 5e-4};
        ASSERT_EQ(front.Staebe(), 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(front.m_staby[i], stabY[i], 1e-12);
            EXPECT_NEAR(front.m_stabz[i], stabZ[i], 1e-12);
        }
        Handschnitt hand(f.umriss, stabY, stabZ, stabA, 0.0, f.my);
        ASSERT_EQ(hand.bild, 1);
        EXPECT_EQ(zustand, 1);
        EXPECT_NEAR(as4[0], hand.as5[1], 1e-9 * hand.as5[1]);
        EXPECT_NEAR(front.Kern().m_erg[25], hand.rec.m_erg[25], 1e-9);  // the same lever arm
    }
}

TEST(CFlaeBemQuerschnitt, OutlinesOfEveryType) {
    // Areas (m²) of the outlines the types build from their dimension blocks.
    struct Fall {
        const char* was;
        int qtyp;
        std::vector<double> abm;
        int ergebnis;
        double flaeche;
    };
    const double pi = 3.14159265358979;
    const Fall faelle[] = {
        {"rectangle", 1, {30, 50, 5, 0}, 0, 0.15},
        {"T-beam", 2, {30, 70, 5, 0, 100, 15}, 0, 0.315},
        {"circle", 3, {60, 60, 5, 0}, 0, 20 * 0.3 * 0.3 * std::sin(2 * pi / 20) / 2},
        {"I-section", 4, {20, 80, 5, 0, 60, 15, 40, 20}, 0, 0.2 * 0.45 + 0.6 * 0.15 + 0.4 * 0.2},
        {"polygon given clockwise", 5, {30, 50, 5, 0, 4, 20, 0, 30, -50, -30, -50, -20, 0}, 0, 0.25},
        {"T-beam flange narrower than the web", 2, {30, 70, 5, 0, 20, 15}, 1, 0},
        {"I-section flanges deeper than the section", 4, {20, 30, 5, 0, 60, 15, 40, 20}, 1, 0},
        {"polygon of two points", 5, {30, 50, 5, 0, 2, 0, 0, 10, 10}, 1, 0},
        {"polygon of 21 points", 5, {30, 50, 5, 0, 21}, 1, 0},
        {"unknown type", 6, {30, 50, 5, 0}, 1, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<double> abm = f.abm;
        abm.resize(CFlaeBemQuerschnitt::kBlockWerte, 0.0);
        const Streifen s;
        const double lf[6] = {0, 0, 0, 0, 100.0, 0};
        int zustand = 9;
        double as4[4];
        CFlaeBemQuerschnitt& front = Front();
        EXPECT_EQ(front.BerechneBiegung(kNorm, f.qtyp, kBeton, kStahl, 0, abm.data(), 0, 1, lf, zustand, as4, s.quer),
                  f.ergebnis);
        if (f.ergebnis == 0) EXPECT_NEAR(front.Umrissflaeche(), f.flaeche, 1e-12);
    }
}

TEST(CFlaeBemQuerschnitt, TorsionBoxIsTheOutlineMovedInwards) {
    // h = min(web 30, height 70) / 12 = 2.5 cm: the T-beam's box runs 2.5 cm
    // inside every edge: web 25 x 55 and flange 95 x 10 (2325 cm²),
    // perimeter 2 * 55 + 2 * 35 + 2 * 10 + 95 + 25 = 320 cm, walls 5 cm. The
    // rectangle keeps its own box: 30 x 50 with h = 2.5, 25 x 45.
    struct Fall {
        const char* was;
        int qtyp;
        std::vector<double> abm;
        double ak, uk;  // m², m
    };
    const Fall faelle[] = {
        {"T-beam", 2, {30, 70, 5, 0, 100, 15}, 0.2325, 3.20},
        {"rectangle", 1, {30, 50, 5, 0}, 0.25 * 0.45, 1.40},
        {"polygon", 5, {30, 50, 5, 0, 4, -15, 0, -15, -50, 15, -50, 15, 0}, 0.25 * 0.45, 1.40},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<double> abm = f.abm;
        abm.resize(CFlaeBemQuerschnitt::kBlockWerte, 0.0);
        const Streifen s;
        const double lf[6] = {0, 20.0, 0, 0, 0, 0};
        double erg[CFlaeBemQuerschnitt::kSchubWerte] = {};
        int zustand = 9;
        CFlaeBemQuerschnitt& front = Front();
        ASSERT_EQ(front.BerechneSchub(kNorm, f.qtyp, kBeton, kStahl, 0, abm.data(), 0, 1, lf, zustand, erg, s.quer), 0);
        const CSTB3D& k = front.Kern();
        EXPECT_NEAR(k.m_akern, f.ak, 1e-12);
        EXPECT_NEAR(k.m_ukern, f.uk, 1e-12);
        EXPECT_NEAR(k.m_tkern, 5.0, 1e-12);
    }
    const double kern[8][2] = {{-12.5, -2.5},  {-12.5, -57.5}, {-47.5, -57.5}, {-47.5, -67.5},
                               {47.5, -67.5},  {47.5, -57.5},  {12.5, -57.5},  {12.5, -2.5}};
    Front();
    std::vector<double> abm = {30, 70, 5, 0, 100, 15};
    abm.resize(CFlaeBemQuerschnitt::kBlockWerte, 0.0);
    const Streifen s;
    const double lf[6] = {0, 20.0, 0, 0, 0, 0};
    double erg[CFlaeBemQuerschnitt::kSchubWerte] = {};
    int zustand = 0;
    ASSERT_EQ(g_FlaeBemQuerschnitt.BerechneSchub(kNorm, 2, kBeton, kStahl, 0, abm.data(), 0, 1, lf, zustand, erg,
                                                 s.quer),
              0);
    ASSERT_EQ(g_FlaeBemQuerschnitt.Kern().m_nkern, 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(g_FlaeBemQuerschnitt.Kern().m_ykern[i], kern[i][0], 1e-9) << i;
        EXPECT_NEAR(g_FlaeBemQuerschnitt.Kern().m_zkern[i], kern[i][1], 1e-9) << i;
    }
}

TEST(CFlaeBemQuerschnitt, BeamShearRunsTheBeamRoutine) {
    // Shear member kind 1: the beam routine of the code, all 30 results.
    // 30 x 50 rectangle, EC2, C30/37, V = 20 kN: no stirrups needed, the
    // minimum over the web 0.08 sqrt(30) / 500 * 0.30 m = 2.629 cm²/m.
    const double abm[4] = {30, 50, 5, 0};
    const double quer[CFlaeBemQuerschnitt::kQuerWerte] = {10.0, 0.0, 5, 5, 1.6, 1.6, 4.2, 4.2, 15, 15, 0, 0};
    const double lf[6] = {0, 0, 20.0, 0, 30.0, 0};
    double erg[CFlaeBemQuerschnitt::kSchubWerteBalken];
    std::fill(std::begin(erg), std::end(erg), 9.0);
    int zustand = 9;
    CFlaeBemQuerschnitt& front = Front();
    front.SetShearKind(1);
    ASSERT_EQ(front.BerechneSchub(kNorm, 1, kBeton, kStahl, 0, abm, 0, 1, lf, zustand, erg, quer), 0);
    EXPECT_EQ(zustand, 0);
    for (int i = 0; i < CFlaeBemQuerschnitt::kSchubWerteBalken; ++i) EXPECT_EQ(erg[i], front.Kern().m_schuberg[i]) << i;
    EXPECT_NEAR(erg[0], 0.1, 1e-12);
    EXPECT_NEAR(erg[15], 20.0, 1e-9);
    EXPECT_NEAR(erg[27], 2.629, 5e-4);
    EXPECT_NEAR(erg[4], 2.629, 5e-4);
    Front();
}

TEST(CFlaeBemQuerschnitt, LayoutsWithoutBarPositionsAreRefused) {
    for (int art : {1, 2}) {
        SCOPED_TRACE(art);
        kerneltest::ForgetKernelTold();
        const Streifen s;
        const double lf[6] = {0, 0, 0, 0, 10.0, 0};
        int zustand = 9;
        double as4[4];
        EXPECT_EQ(Front().BerechneBiegung(kNorm, 1, kBeton, kStahl, art, s.abm, 0, 1, lf, zustand, as4, s.quer), 1);
        EXPECT_EQ(zustand, -2);
        ASSERT_EQ(kerneltest::KernelTold().size(), 1u);
        EXPECT_EQ(kerneltest::KernelTold()[0],
                  "Die Stabanordnung " + std::to_string(art) + " wird nicht unterstützt.");
    }
}

TEST(CFlaeBemQuerschnitt, OperationsBesideTheTasks) {
    // The bending design with its ultimate forces: the design's own.
    const Streifen s(5.0, 0.0);
    const double lf[6] = {-50.0, 0, 0, 0, 30.0, 0};
    int zustand = 0;
    double as4[4], kraefte[3];
    CFlaeBemQuerschnitt& front = Front();
    ASSERT_EQ(front.BerechneBiegungKraefte(kNorm, 1, kBeton, kStahl, 0, s.abm, 0, 1, lf, zustand, as4, s.quer,
              kraefte),
              0);
    // The ultimate state lies in the direction of the load (at a safety of
    // at least 1: here the minimum ratio already suffices).
    EXPECT_LT(kraefte[0], -50.0);
    EXPECT_NEAR(kraefte[1] / kraefte[0], 30.0 / -50.0, 1e-3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(kraefte[i], front.Kern().m_erg[i]);

    // Two directions merged layer by layer by their patterns.
    struct Fall {
        double a1[4];
        int z1;
        double a2[4];
        int z2;
        double soll[4];
    };
    const Fall faelle[] = {
        {{3, 0, 0, 0}, 1, {0, 5, 0, 0}, 2, {3, 5, 0, 0}},
        {{3, 0, 0, 0}, 1, {4, 0, 0, 0}, 1, {4, 0, 0, 0}},
        {{2, 2, 0, 0}, -1, {3, 0, 0, 0}, 1, {3, 2, 0, 0}},
        {{0, 0, 1, 0}, 3, {0, 0, 0, 6}, 4, {0, 0, 1, 6}},
        {{7, 7, 7, 7}, -2, {0, 0, 0, 0}, 0, {0, 0, 0, 0}},  // failed designs add nothing
    };
    for (const Fall& f : faelle) {
        double aus[4];
        CFlaeBemQuerschnitt::MergeDirections(f.a1, f.z1, f.a2, f.z2, aus);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(aus[i], f.soll[i]) << i;
    }

    // Required safety per code, load cases scaled and cleared.
    EXPECT_EQ(CFlaeBemQuerschnitt::SollSicherheit(0), 0.0);
    for (int norm : {1, 2, 3, 11, 12, 13}) EXPECT_EQ(CFlaeBemQuerschnitt::SollSicherheit(norm), 1.0) << norm;
    EXPECT_EQ(CFlaeBemQuerschnitt::SollSicherheit(7), -1.0);
    const double werte[6] = {1, 2, 3, 4, 5, 6};
    front.LoescheLastfaelle();
    front.NeuerLastfall(0, werte);
    front.NeuerLastfall(1, werte);
    front.ScaleLoadCases(1.5);
    EXPECT_EQ(front.Lastfaelle(), 2);
    EXPECT_EQ(front.m_lastfaelle[1].werte[5], 9.0);
    front.LoescheLastfaelle();
    EXPECT_EQ(front.Lastfaelle(), 0);
}
