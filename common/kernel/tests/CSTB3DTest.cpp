// Set-up of the section-design record: materials, groups, section values,
// the pre-design's choices and the result block.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CSTB3DTestSection.h"
#include "Golden.h"
#include "TempDir.h"
#include "geometry/Angles.h"
#include "kernel/CMquer.h"
#include "kernel/CSTB3D.h"
#include "kernel/KernelGlobals.h"
#include "KernelTold.h"
#include "frame/CalcRoutine.h"
#include "qvdom/qvdom.h"

using namespace stbtest;

TEST(CSTB3D, GroupsFitNinetyNinePoints) {
    struct Fall {
        int punkte;
        int ergebnis;
        size_t meldungen;
    };
    const Fall faelle[] = {{99, 0, 0}, {100, 1, 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.punkte);
        kerneltest::ForgetKernelTold();
        Querschnitt q;
        const std::vector<Punkt> kreis = Kreis(30, f.punkte);
        std::vector<double> y, z, a(f.punkte, -1e9);
        for (const Punkt& p : kreis) {
            y.push_back(p.y);
            z.push_back(p.z);
        }
        EXPECT_EQ(q.rec.SetzeGruppe(1, f.punkte, 1, -1, y.data(), z.data(), a.data(), -1), f.ergebnis);
        ASSERT_EQ(kerneltest::KernelTold().size(), f.meldungen);
        if (f.meldungen) {
            EXPECT_EQ(kerneltest::KernelTold()[0], "Mehr als 100 Eckpunkte");
            EXPECT_EQ(q.rec.m_nqgr, 0);
        }
    }
}

// A refusal of the kernel inside a calculation routine reaches the routine's
// caller as a message in the run's outcome, in the order told; neither the
// kernel nor the shell shows a message box.
TEST(CSTB3D, ARefusalReachesTheCallerOfTheCalculation) {
    kerneltest::ForgetKernelTold();
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    const CalcRoutineOutcome outcome = RunCalcRoutine(doc, 0, [](CalcRun& run) {
        Querschnitt q;
        const std::vector<Punkt> kreis = Kreis(30, 100);
        std::vector<double> y, z, a(100, -1e9);
        for (const Punkt& p : kreis) {
            y.push_back(p.y);
            z.push_back(p.z);
        }
        if (q.rec.SetzeGruppe(1, 100, 1, -1, y.data(), z.data(), a.data(), -1) != 0) {
            run.Tell("Der Querschnitt wird nicht bemessen.");
            return RoutineResult::Stopped("zu viele Eckpunkte");
        }
        return RoutineResult::Calculated();
    });
    QVDOM_CloseDoc(doc);
    EXPECT_EQ(outcome.answer, 0);
    EXPECT_EQ(outcome.messages, (std::vector<std::string>{"Mehr als 100 Eckpunkte", "Der Querschnitt wird nicht bemessen."}));
    EXPECT_TRUE(kerneltest::KernelTold().empty());  // nothing left waiting, no message box
}

TEST(CSTB3D, GroupsKeepTheirPointsInsideTheArrays) {
    // A group number that was skipped, and a negative point count, must not
    // place points before the start of the point arrays.
    Querschnitt q;
    q.Polygon(Rechteck(30, 50));
    const double y = 0.0, z = 20.0, a = 3.14e-4;
    EXPECT_EQ(q.rec.SetzeGruppe(3, 1, 2, 1, &y, &z, &a, 1), 0);
    EXPECT_EQ(q.rec.m_bindexr[2], 5);
    EXPECT_EQ(q.rec.m_bnpgr[1], 0);
    EXPECT_EQ(q.rec.m_nqgr, 3);
    EXPECT_EQ(q.rec.SetzeGruppe(4, -2, 2, 1, &y, &z, &a, 1), 1);
}

TEST(CSTB3D, AreasOfOutlinesHolesAndPointGroups) {
    Querschnitt q;
    q.Polygon(Rechteck(60, 80));
    q.Polygon(Umgekehrt(Rechteck(30, 50)), -11);  // hole, clockwise
    // A point group whose first area is 0 is a polygon.
    const double y[3] = {0, 10, 0}, z[3] = {0, 0, 10}, a[3] = {0.0, 1.0, 1.0};
    q.rec.SetzeGruppe(3, 3, 1, -2, y, z, a, -1);
    q.gruppen = 3;
    q.Stab(25, 35, 3.14);
    EXPECT_EQ(q.rec.m_flaech[2], 1);
    EXPECT_NEAR(q.rec.m_agr[2], 0.005, 1e-15);
    EXPECT_NEAR(q.rec.m_abeton, 0.48 - 0.15 + 0.005, 1e-12);
    EXPECT_NEAR(q.rec.m_agr[3], 3.14e-4, 1e-15);
    EXPECT_NEAR(q.rec.m_hoehe, 0.8, 1e-12);
    EXPECT_NEAR(q.rec.m_ymax, 0.30, 1e-12);

    int erster = -7;
    EXPECT_EQ(q.rec.HoleGruppe(-11, erster, 1), 4);
    EXPECT_EQ(erster, 4);
    EXPECT_EQ(q.rec.HoleGruppe(5, erster, 1), -1);
    EXPECT_EQ(erster, 4);
}

TEST(CSTB3D, MaterialsAndTheirClassification) {
    CSTB3D rec;
    rec.SetzeMaterial(-1);
    EXPECT_EQ(rec.SetzeMaterial(-2), -2);  // nothing set
    const double beton[7] = {17000, -2.0, -3.5, 0, 0, 2, 31000};
    EXPECT_EQ(rec.SetzeMaterial(31, beton), -1);
    EXPECT_EQ(rec.SetzeMaterial(1, beton), 0);
    EXPECT_EQ(rec.m_ebeton, 31000);
    EXPECT_EQ(rec.SetzeMaterial(-2), -2);  // concrete only, but classified
    EXPECT_EQ(rec.m_beton[0], 1);
    EXPECT_EQ(rec.m_epscu, -3.5);
    EXPECT_EQ(rec.m_epsc2, -2.0);
    const double stahl[7] = {434783, -2.174, 25, 0, 2.174, 1, 200000};
    rec.SetzeMaterial(2, stahl);
    EXPECT_EQ(rec.m_nmat, 2);
    EXPECT_EQ(rec.SetzeMaterial(-2), 0);
    EXPECT_EQ(rec.m_beton[1], 0);
    EXPECT_EQ(rec.m_epssu, 25);
    EXPECT_EQ(rec.Mat(0, 2), 434783);

    rec.SetzeKlasse(4, 1e-7);
    EXPECT_EQ(rec.m_bw, 0.0);
    rec.SetzeKlasse(4, 0.5);
    EXPECT_EQ(rec.m_bw, 0.5);
    EXPECT_EQ(rec.m_ibeton, 4);
}

TEST(CSTB3D, SectionValuesOfTheConcrete) {
    // T-beam: flange 100 x 15, web 30 x 45 (cm). Hand calculation: A = 0.285
    // m², centroid 19.74 cm below the top, Iy = 0.0240 m^4 about it.
    Querschnitt q;
    q.Polygon({{-50, -60}, {50, -60}, {50, -45}, {15, -45}, {15, 0}, {-15, 0}, {-15, -45}, {-50, -45}});
    q.Stab(0, -5, 20.0);  // bars do not count
    double ys, zs, a, iy, iz;
    q.rec.Querschnittswerte(ys, zs, a, iy, iz);
    const double af = 0.15, aw = 0.135;
    const double zsoll = (af * -0.525 + aw * -0.225) / (af + aw);
    const double iysoll = 1.0 * 0.15 * 0.15 * 0.15 / 12 + af * std::pow(-0.525 - zsoll, 2) +
                          0.3 * 0.45 * 0.45 * 0.45 / 12 + aw * std::pow(-0.225 - zsoll, 2);
    EXPECT_NEAR(a, 0.285, 1e-12);
    EXPECT_NEAR(ys, 0.0, 1e-12);
    EXPECT_NEAR(zs, zsoll, 1e-12);
    EXPECT_NEAR(iy, iysoll, 1e-12);
    EXPECT_NEAR(iz, 0.15 * 1.0 / 12 + 0.45 * 0.027 / 12, 1e-12);
}

TEST(CSTB3D, TorsionBoxFromTheSectionRecord) {
    CMquer quer;
    quer.ntors = 4;
    const double y[4] = {-10, 10, 10, -10}, z[4] = {-20, -20, 20, 20};
    for (int i = 0; i < 4; ++i) {
        quer.ytors[i] = y[i];
        quer.ztors[i] = z[i];
    }
    quer.teff = 8.0;
    quer.istahl = 2;
    quer.balken = 1;
    quer.cottheta = 1.75;
    quer.schub5 = 1;
    quer.schub6 = 2;
    CSTB3D rec;
    rec.SetzeKernquerschnitt(quer);
    EXPECT_EQ(rec.m_nkern, 4);
    EXPECT_NEAR(rec.m_akern, 0.08, 1e-15);
    EXPECT_NEAR(rec.m_ukern, 1.2, 1e-15);
    EXPECT_EQ(rec.m_tkern, 8.0);
    EXPECT_EQ(rec.m_istahl, 2);
    EXPECT_EQ(rec.m_ischub1, 1);
    EXPECT_EQ(rec.m_ctgtheta, 1.75);
    EXPECT_EQ(rec.m_zwangart, 1);
    EXPECT_EQ(rec.m_iwk, 2);
}

namespace {

// Rectangle 30 x 50 about its centre, two bars of 3.14 cm² at each face: the
// bottom ones design group 1, the top ones design group 2.
Querschnitt Doppelt(int norm = 2) {
    Querschnitt q;
    q.Polygon(Rechteck(30, 50));
    q.Stab(-10, 20, 3.14, 1).Stab(10, 20, 3.14, 1);
    q.Stab(-10, -20, 3.14, 2).Stab(10, -20, 3.14, 2);
    q.rec.m_Norm = norm;
    q.rec.m_au = q.rec.m_ao = 5.0;
    return q;
}

int Bemesse(CSTB3D& rec, double n, double my, double mz, double sicherheit = 1.0) {
    const int option[4] = {0, 0, 1, 3};
    const double last[7] = {n, 0, 0, 0, my, mz, sicherheit};
    return rec.stbm3d(4, option, last);
}

}  // namespace

TEST(CSTB3D, PreDesignChoosesThePattern) {
    struct Fall {
        const char* was;
        double n, my, mz;
        int bild;
        int bemgrUnten, bemgrOben;
    };
    const Fall faelle[] = {
        {"compression", -1500, 0, 0, -1, 1, 1},
        {"bending, tension at the bottom", 0, 80, 0, 1, 1, 0},
        {"bending, tension at the top", 0, -80, 0, 2, 0, 1},
        {"tension with a small eccentricity", 400, 20, 0, -2, 1, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Querschnitt q = Doppelt();
        EXPECT_EQ(Bemesse(q.rec, f.n, f.my, f.mz), 0);
        EXPECT_EQ(q.rec.m_bwbild, f.bild);
        EXPECT_EQ(q.rec.m_bemgr[1], f.bemgrUnten);
        EXPECT_EQ(q.rec.m_bemgr[3], f.bemgrOben);
        EXPECT_EQ(q.rec.m_minmue, 0.2);
        EXPECT_EQ(q.rec.m_maxmue, 10.0);
    }
}

TEST(CSTB3D, SmallEccentricityTensionSplitsBySide) {
    // e = 20/400 = 0.05 m, h/2 = 0.25: the top face gets (0.25 - 0.05) /
    // (0.25 + 0.05) = 2/3 of the bottom face's area; both results land in the
    // two records of the result block.
    Querschnitt q = Doppelt();
    ASSERT_EQ(Bemesse(q.rec, 400, 20, 0), 0);
    int bild = 0;
    double as[5];
    q.rec.AsBewehrung(bild, as);
    EXPECT_EQ(bild, -2);
    EXPECT_NEAR(as[1] / as[0], 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(q.rec.m_erg[4] * q.rec.m_bwf, as[0], 1e-9);
    EXPECT_NEAR(q.rec.m_erg[8] * q.rec.m_bwf, as[1], 1e-9);
    EXPECT_EQ(q.rec.m_erg[5], 0.0);
    EXPECT_EQ(q.rec.m_erg[9], 1.0);
    EXPECT_EQ(q.rec.m_grmark[0], 0);
    EXPECT_EQ(q.rec.m_grmark[1], -1);
}

TEST(CSTB3D, CircularSectionIsDesignedAllAround) {
    Querschnitt q;
    q.Polygon(Kreis(30, 36));
    for (int i = 0; i < 8; ++i) q.Stab(25 * std::cos(i * kPi / 4), 25 * std::sin(i * kPi / 4), 1.0, 1);
    q.rec.m_qtyp = 3;
    q.rec.m_Norm = 2;
    q.rec.m_au = q.rec.m_ao = 5.0;
    ASSERT_EQ(Bemesse(q.rec, 0, 150, 0), 0);
    EXPECT_EQ(q.rec.m_bwbild, -1);
    for (int g = 1; g <= 8; ++g) EXPECT_EQ(q.rec.m_bemgr[g], 1);
}

TEST(CSTB3D, RatioBelowTheMinimumWhenTheMinimumSuffices) {
    // A small moment: the minimum ratio (0.2 % for EC2) carries it with room
    // to spare, so the ratio shrinks by that spare safety; with the code's
    // minimum reinforcement switched on it stays at the minimum.
    Querschnitt q = Doppelt();
    ASSERT_EQ(Bemesse(q.rec, 0, 10, 0), 0);
    const double mue = q.rec.m_zustand.m_mue[3];
    EXPECT_LT(mue, 0.2);
    EXPECT_NEAR(q.rec.m_bwf, q.rec.m_abeton / (2 * 3.14e-4) * mue / 100, 1e-12);

    Querschnitt m = Doppelt();
    m.rec.m_asmin = 1;
    ASSERT_EQ(Bemesse(m.rec, -200, 10, 0), 0);
    // EC2 9.5.2 (2): max(0.10 |N| / fyd, 0.002 Ac) = 0.002 * 1500 cm² = 3 cm²
    EXPECT_NEAR(m.rec.m_minmue, 0.2, 1e-12);
    EXPECT_EQ(m.rec.m_maxmue, 8.0);
    EXPECT_NEAR(m.rec.m_zustand.m_mue[3], 0.2, 1e-12);
}

TEST(CSTB3D, VariableSafetyOfDin1045FollowsTheSteelStrain) {
    // Design code 0 with a required safety of 0: the global factor runs from
    // 2.1 (steel strain 0 and below) to 1.75 (3 per mille and above).
    EXPECT_EQ(CSTB3D::GammaDin1045(-1.0), 2.1);
    EXPECT_NEAR(CSTB3D::GammaDin1045(1.5), 1.925, 1e-12);
    EXPECT_EQ(CSTB3D::GammaDin1045(5.0), 1.75);
    Querschnitt q = Doppelt(0);
    ASSERT_EQ(Bemesse(q.rec, 0, 120, 0, 0.0), 0);
    EXPECT_NEAR(q.rec.m_erg[12], CSTB3D::GammaDin1045(q.rec.m_erg[20]), 1e-4);
    EXPECT_NEAR(q.rec.m_erg[12], 1.75, 1e-4);  // bending: the steel strain is well above 3
}

TEST(CSTB3D, StoredStatesKeepEachMode) {
    Querschnitt q = Doppelt();
    const int option[4] = {0, 0, 1, 3};
    const double last[7] = {-100, 0, 0, 0, 60, 0, 1.0};
    ASSERT_EQ(q.rec.stbm3d(3, option, last), 0);
    ASSERT_EQ(q.rec.stbm3d(2, option, last), 0);
    const CSTB3DZustand& z = q.rec.m_zustand;
    EXPECT_NEAR(z.m_N[1], -100, 1e-2);
    EXPECT_NEAR(z.m_My[1], 60, 1e-2);
    EXPECT_GT(z.m_wert[2], 1.0);  // safety of mode 3 kept beside the strain state
    EXPECT_GT(z.m_aszug[1], 0.0);
    EXPECT_EQ(z.m_aszug[2], 0.0);
    EXPECT_NEAR(z.m_winkelM[1], 0.0, 1e-6);  // moment vector along y
    // Zero-line intercepts: none along y for a plane without a y gradient.
    q.rec.m_eps0 = -1.0;
    q.rec.m_ky = 0.0005;
    q.rec.m_kz = 5.0;
    q.rec.SpeichereZustand(1, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(z.m_y0[0], 0.0);
    EXPECT_NEAR(z.m_z0[0], 0.2, 1e-12);
}

TEST(CSTB3D, NeutralAxisAndTensionZone) {
    // Zero line at mid-height of the 30 x 50 rectangle: the neutral axis is
    // 0.30 m long inside the concrete, the tension zone 0.30 x 0.25 m.
    Querschnitt q = Doppelt();
    q.rec.m_neu = 0;
    q.rec.m_eps0 = 0.0;
    q.rec.m_ky = 0.0;
    q.rec.m_kz = 8.0;
    q.rec.Spannungen(0.0, 2.0);
    double b0 = 0.0, azug = 0.0;
    q.rec.Nullinie(b0, azug);
    EXPECT_NEAR(b0, 0.30, 1e-12);
    EXPECT_NEAR(azug, 0.075, 1e-12);
    EXPECT_NEAR(q.rec.m_sigcmin, -kFcd / 1000.0, 1e-9);

    struct Fall {
        double w[4];
        int punkte;
    };
    const double y[4] = {0, 1, 1, 0}, z[4] = {0, 0, 1, 1};
    const Fall faelle[] = {{{1, 1, 1, 1}, 4}, {{-1, -1, -1, -1}, 0}, {{1, 1, -1, -1}, 4}};
    for (const Fall& f : faelle) {
        double yo[8], zo[8], wo[8];
        EXPECT_EQ(SchneideNullinie(y, z, f.w, yo, zo, wo, 4), f.punkte);
    }
}

TEST(CSTB3D, ColumnMinimumReinforcementPerCode) {
    // 30 x 30 cm, bars of 1 cm² at the four corners, B500 with f_yd 434.8
    // MN/m², A_c = 900 cm². EC2 9.5.2 (2): max(0.10 |N| / f_yd, 0.002 A_c):
    // N = -2000 kN gives 0.1 * 2 / 434.8 = 4.60 cm² = 0.511 %; DIN 1045-1
    // 13.5.2 and the annexes max(0.15 |N| / f_yd, 0.003 A_c) (annexes 0.002),
    // SIA 262 max(0.15 |N| / f_yd, 0.006 A_c); a tension force counts as 0.
    struct Fall {
        int norm;
        double n;
        double minmue, maxmue;
    };
    const double c10 = 0.10 * 2000 / (kFyd * 1e-4), c15 = 0.15 * 2000 / (kFyd * 1e-4);
    const Fall faelle[] = {
        {2, -2000, c10 / 900 * 100, 8},  {2, -100, 0.2, 8},  {2, 500, 0.2, 8},
        {1, -2000, c15 / 900 * 100, 9},  {1, -100, 0.3, 9},  {3, -100, 0.6, 8},
        {3, -2000, c15 / 900 * 100, 8},  {11, -100, 0.2, 9}, {13, -2000, c15 / 900 * 100, 9},
        {0, -2000, 0.8, 10},
    };
    EXPECT_NEAR(c10 / 900 * 100, 0.511, 5e-4);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.norm) + " N=" + std::to_string(f.n));
        Querschnitt q;
        q.Polygon(Rechteck(30, 30));
        for (double y : {-12.0, 12.0})
            for (double z : {-12.0, 12.0}) q.Stab(y, z, 1.0, 1);
        q.rec.SetzeAsMin(f.norm, f.n);
        EXPECT_NEAR(q.rec.m_minmue, f.minmue, 1e-9);
        EXPECT_EQ(q.rec.m_maxmue, f.maxmue);
        EXPECT_EQ(q.rec.m_asmin, 1);
        // The bars are raised to the minimum area when they hold less.
        const double asmin = f.norm == 0 ? 0.0 : f.minmue / 100 * 900;
        EXPECT_NEAR(q.rec.SummeAs() * 1e4, std::max(4.0, asmin), 1e-9);
    }
}

TEST(CSTB3D, TensionWithSmallEccentricityEndsAt045TimesTheDepth) {
    // 30 x 50 rectangle, N = 400 kN: e = My / N below 0.45 h = 0.225 m is
    // tension with a small eccentricity (both faces designed, pattern -2),
    // above it bending with the tension face alone (pattern 1).
    struct Fall {
        double my;
        int bild;
    };
    for (const Fall& f : {Fall{88, -2}, Fall{92, 1}}) {
        SCOPED_TRACE(f.my);
        Querschnitt q = Doppelt();
        ASSERT_EQ(Bemesse(q.rec, 400, f.my, 0), 0);
        EXPECT_EQ(q.rec.m_bwbild, f.bild);
    }
}

TEST(CSTB3D, SteelAreasOfTheNonConcreteGroups) {
    Querschnitt q = Doppelt();
    CSTB3D& r = q.rec;
    EXPECT_NEAR(r.SummeAs(), 4 * 3.14e-4, 1e-15);
    EXPECT_TRUE(CSTB3D::Positiv(1e-300));
    EXPECT_FALSE(CSTB3D::Positiv(0.0));
    EXPECT_FALSE(CSTB3D::Positiv(-1.0));

    // A total spread evenly over each group's points.
    r.SetzeAsStahl(2.0);
    for (int g = 1; g <= 4; ++g) {
        EXPECT_NEAR(r.m_pktas[r.m_bindexr[g] - 1], 2e-4, 1e-15);
        EXPECT_NEAR(r.m_agr[g], 2e-4, 1e-15);
    }
    // A table of point areas in the order of the bars.
    const double tabelle[4] = {1e-4, 2e-4, 3e-4, 4e-4};
    r.SetzeAsStahl(0.0, tabelle);
    EXPECT_NEAR(r.SummeAs(), 10e-4, 1e-15);
    EXPECT_NEAR(r.m_agr[3], 3e-4, 1e-15);
    EXPECT_NEAR(r.m_abeton, 0.15, 1e-12);  // the concrete is left alone

    // Scaled to a total of 20 cm², in proportion.
    EXPECT_EQ(r.SetzeAS(20.0), 0);
    EXPECT_NEAR(r.SummeAs(), 20e-4, 1e-15);
    EXPECT_NEAR(r.m_agr[4], 8e-4, 1e-15);
    Querschnitt ohne;
    ohne.Polygon(Rechteck(30, 50));
    EXPECT_EQ(ohne.rec.SetzeAS(20.0), -1);

    // The minimum given as an area: ratio and raised bars.
    Querschnitt m = Doppelt();
    m.rec.SetzeAsMin(30.0);
    EXPECT_NEAR(m.rec.m_minmue, 30.0 / 1500 * 100, 1e-12);
    EXPECT_EQ(m.rec.m_asmin, 1);
    EXPECT_NEAR(m.rec.SummeAs(), 30e-4, 1e-15);
}

TEST(CSTB3D, ReferencePointAlone) {
    // T-beam flange 100 x 15 above a web 30 x 45 (z down): the centre of the
    // concrete lies (1500 * -52.5 + 1350 * -22.5) / 2850 = -38.29 cm from
    // the bottom; bars do not shift it while the record is fresh.
    Querschnitt q;
    q.Polygon({{-50, -60}, {50, -60}, {50, -45}, {15, -45}, {15, 0}, {-15, 0}, {-15, -45}, {-50, -45}});
    q.Stab(0, -5, 20.0);
    q.rec.m_ybez = q.rec.m_zbez = 7.0;
    q.rec.Referenzpunkt();
    EXPECT_NEAR(q.rec.m_zbez, (1500 * -0.525 + 1350 * -0.225) / 2850, 1e-12);
    EXPECT_NEAR(q.rec.m_ybez, 0.0, 1e-12);
}

TEST(CSTB3D, TraceRowsOfADesign) {
    // Decimals of a trace value: 4 below 1, then one fewer per decade.
    struct Stellen {
        double wert;
        int stellen;
    };
    for (const Stellen& st : {Stellen{0.5, 4}, Stellen{-0.99, 4}, Stellen{1.0, 4}, Stellen{12.3, 4},
                              Stellen{345.0, 3}, Stellen{-4567.0, 2}, Stellen{98765.0, 1}, Stellen{1e6, 0},
                              Stellen{1e12, 0}}) {
        SCOPED_TRACE(st.wert);
        EXPECT_EQ(CSTB3D::Nachkommastellen(st.wert), st.stellen);
    }

    // Without a trace file nothing is written and nothing else changes.
    Querschnitt ohne = Doppelt();
    ASSERT_EQ(Bemesse(ohne.rec, 0, 80, 0), 0);

    // The rows of a bending design with the verbose switch on: header,
    // final state, the groups and the bars.
    kostra::testing::TempDir dir;
    g_kernelTrace = std::fopen(dir.file("trace.txt").c_str(), "w");
    ASSERT_NE(g_kernelTrace, nullptr);
    g_kernelTraceSwitch = 1;
    Querschnitt q = Doppelt();
    ASSERT_EQ(Bemesse(q.rec, 0, 80, 0), 0);
    q.rec.Tabellenzeile("ohne Werte", 1e9, 2e9);
    CloseTraceFile();
    EXPECT_TRUE(kostra::testing::MatchesGolden(kostra::testing::ReadFileBytes(dir.file("trace.txt")),
                                               std::string(KOSTRA_TEST_DATA) + "/DesignTrace.txt"));
    for (int i = 0; i < 30; ++i) EXPECT_EQ(q.rec.m_erg[i], ohne.rec.m_erg[i]) << i;
}

namespace {

// The ultimate bending moment (kNm) of the record's section without axial
// force, with the designed groups scaled by faktor, found by bisection of
// the strain domain value at the plane that turns about the y axis: at that
// state N is 0 to rounding, whatever the iterations' stop criteria.
double BruchmomentOhneNormalkraft(CSTB3D& rec, double faktor) {
    rec.m_bwf = faktor;
    const double winkel = std::asin(1.0);
    double unten = 0.0, oben = 33.0, n = 0.0, my = 0.0, mz = 0.0;
    for (int i = 0; i < 80; ++i) {
        const double mitte = 0.5 * (unten + oben);
        rec.DehnungNachWinkel(winkel, mitte, n, my, mz);
        (n < 0.0 ? unten : oben) = mitte;
    }
    rec.DehnungNachWinkel(winkel, 0.5 * (unten + oben), n, my, mz);
    return my;
}

}  // namespace

// The design of the trace rows at the exact state: the factor at which the
// ultimate moment without axial force is 80 kNm, by bisection of the factor
// over bisections of the plane (no stop criterion of the iterations). The
// design reaches it to 1e-7 and writes 0.6787 (and N = 0). The step-by-step
// iteration stops 1e-4 short of the direction of the forces (N = 0.0892 kN
// in its ultimate forces) and writes 0.6789: its last digits are not those
// of the design it reports.
TEST(CSTB3D, DesignReachesTheExactStateOfItsForces) {
    Querschnitt q = Doppelt();
    ASSERT_EQ(Bemesse(q.rec, 0, 80, 0), 0);
    const double faktor = q.rec.m_bwf;
    Querschnitt s = Doppelt();
    s.rec.m_referenceIterations = true;
    ASSERT_EQ(Bemesse(s.rec, 0, 80, 0), 0);

    CSTB3D rec = q.rec;
    double unten = 0.1, oben = 2.0;
    for (int i = 0; i < 60; ++i) {
        const double mitte = 0.5 * (unten + oben);
        (BruchmomentOhneNormalkraft(rec, mitte) < 80.0 ? unten : oben) = mitte;
    }
    const double genau = 0.5 * (unten + oben);
    EXPECT_NEAR(genau, 0.678738, 1e-6);
    // The ratio iteration stops 1e-8 from the required safety.
    EXPECT_NEAR(faktor, genau, 1e-7 * genau);
    EXPECT_NEAR(q.rec.m_erg[0], 0.0, 1e-6);
    EXPECT_NEAR(q.rec.m_erg[1], 80.0, 1e-6);
    EXPECT_GT(std::fabs(s.rec.m_bwf - genau), 1e-4);
    EXPECT_GT(std::fabs(s.rec.m_erg[0]), 0.08);
}

// Safety of sections symmetric about the z axis under N and My: the ultimate
// state turns about the y axis, and bisection of the domain value for the
// state on the ray of the forces (cross product 0) gives it without a stop
// criterion. The safety iteration reaches it to 1e-8; the step-by-step one
// stops within a few 1e-4 of it.
TEST(CSTB3D, SafetyIsThatOfTheExactUltimateState) {
    Querschnitt tBalken;
    tBalken.Polygon({{-50, -60}, {50, -60}, {50, -45}, {15, -45}, {15, 0}, {-15, 0}, {-15, -45}, {-50, -45}});
    tBalken.Stab(-10, -5, 6.28).Stab(0, -5, 3.14).Stab(10, -5, 6.28).Stab(-40, -56, 1.13).Stab(40, -56, 1.13);
    tBalken.rec.m_Norm = 2;
    const struct {
        const char* was;
        Querschnitt q;
        double n, my;
    } faelle[] = {
        {"rectangle, bending", Doppelt(), 0.0, 80.0},
        {"rectangle, compression and bending", Doppelt(), -600.0, 60.0},
        {"rectangle, tension and bending", Doppelt(), 150.0, -30.0},
        {"T-beam, bending", tBalken, 0.0, 250.0},
        {"T-beam, compression and bending", tBalken, -400.0, 200.0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        CSTB3D neu = f.q.rec, alt = f.q.rec;
        alt.m_referenceIterations = true;
        const int option[4] = {0, 0, 1, 3};
        const double last[7] = {f.n, 0, 0, 0, f.my, 0, 1.0};
        ASSERT_EQ(neu.stbm3d(3, option, last), 0);
        ASSERT_EQ(alt.stbm3d(3, option, last), 0);

        CSTB3D rec = neu;
        double winkel = std::asin(1.0), n = 0.0, my = 0.0, mz = 0.0;
        rec.DehnungNachWinkel(winkel, 12.0, n, my, mz);
        if (my * f.my < 0.0) winkel = -winkel;
        auto kreuz = [&](double h) {
            rec.DehnungNachWinkel(winkel, h, n, my, mz);
            return n * f.my - my * f.n;
        };
        double unten = 0.0, oben = 33.0;
        const bool steigend = kreuz(oben) > kreuz(unten);
        for (int i = 0; i < 80; ++i) {
            const double mitte = 0.5 * (unten + oben);
            ((kreuz(mitte) < 0.0) == steigend ? unten : oben) = mitte;
        }
        kreuz(0.5 * (unten + oben));
        const double genau = my / f.my;
        EXPECT_NEAR(mz, 0.0, 1e-9);
        EXPECT_NEAR(neu.m_erg[12], genau, 1e-8 * genau);
        EXPECT_NEAR(alt.m_erg[12], genau, 2e-3 * genau);
    }
}

TEST(CSTB3D, TraceRowsOfADesignStepByStep) {
    // The step-by-step iterations write the rows of the first build; the
    // faster ones reach the exact state, which differs in the last digits.
    kostra::testing::TempDir dir;
    g_kernelTrace = std::fopen(dir.file("trace.txt").c_str(), "w");
    ASSERT_NE(g_kernelTrace, nullptr);
    g_kernelTraceSwitch = 1;
    Querschnitt q = Doppelt();
    q.rec.m_referenceIterations = true;
    ASSERT_EQ(Bemesse(q.rec, 0, 80, 0), 0);
    q.rec.Tabellenzeile("ohne Werte", 1e9, 2e9);
    CloseTraceFile();
    EXPECT_TRUE(kostra::testing::MatchesGolden(kostra::testing::ReadFileBytes(dir.file("trace.txt")),
                                               std::string(KOSTRA_TEST_DATA) + "/DesignTraceStepByStep.txt"));
}
