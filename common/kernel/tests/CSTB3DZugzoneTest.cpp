// Tension edge, steel stress at the edge, tension zones and tensile force of
// the section-design record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "CSTB3DBalken.h"
#include "kernel/CSTB3D.h"
#include "kernel/KernelGlobals.h"

using namespace stbtest;

TEST(CSTB3DZugzone, TensionEdgeFollowsTheOutlineStresses) {
    // 30 x 50 cm, concrete without tension: a tensioned edge carries 0.
    struct Fall {
        const char* was;
        double oben, unten;
        int rand;
    };
    const Fall faelle[] = {
        {"sagging", -2.0, 3.0, 0},  {"hogging", 3.0, -2.0, 1},       {"compression", -1.0, -2.0, 2},
        {"tension", 1.0, 2.0, 2},   {"zero line at the top", 0.0, 3.0, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Balken b(30, 50, 10, 5, 5, 5);
        b.Dehnung(f.oben, f.unten);
        EXPECT_EQ(b.rec().HoleRand(), f.rand);
    }
    // An outline that is not of concrete gives no tension edge of its own.
    CSTB3D leer;
    leer.SetzeMaterial(-1);
    EXPECT_EQ(leer.HoleRand(), 0);
}

TEST(CSTB3DZugzone, SteelStressOfTheLowestBar) {
    // Bars at z = 0.1, 0.3 and 0.2 m with 300, 200 and 400 MN/m²: the third is
    // not lower than the second, so 300 stands.
    Querschnitt q;
    q.Polygon(Rechteck(30, 50, 0, -25));
    q.Stab(0, 10, 1).Stab(0, 30, 1).Stab(0, 20, 1);
    const double sig[3] = {300000, 200000, 400000};
    for (int i = 0; i < 3; ++i) q.rec.m_sigpkt[4 + i] = sig[i];
    q.rec.m_sigpkt[0] = 999000;  // concrete points do not count
    EXPECT_NEAR(q.rec.StahlspannungRand(), 300.0, 1e-12);

    Querschnitt ohneStahl;
    ohneStahl.Polygon(Rechteck(30, 50, 0, -25));
    EXPECT_EQ(ohneStahl.rec.StahlspannungRand(), 0.0);
}

TEST(CSTB3DZugzone, TensionZoneOfALinearStress) {
    // 40 x 60 cm, centroid at z = -0.30 m; the stress is f at the edge and
    // sigma_c at the centroid. Hand values of the zero line of the straight
    // stress line: at the centroid for sigma_c = 0, half-way to the edge for
    // sigma_c = -f; none for sigma_c = 0.75 f (the far edge still carries f/2).
    const double b = 0.4, h = 0.6, f = 2.9;
    struct Fall {
        const char* was;
        int rand;
        double sigc;
        double azug, tiefe, breite;
    };
    const Fall faelle[] = {
        {"bottom, no axial force", 0, 0.0, b * h / 2, h / 2, h / 2},
        {"top, no axial force", 1, 0.0, b * h / 2, h / 2, h / 2},
        {"bottom, compression", 0, -f, b * h / 4, h / 4, h / 4},
        {"top, compression", 1, -f, b * h / 4, h / 4, h / 4},
        {"bottom, all in tension", 0, 0.75 * f, b * h / 2, 0.0, 0.0},
        {"top, all in tension", 1, 0.75 * f, b * h / 2, h, 0.0},
        {"another edge code", 2, 0.0, b * h / 2, h / 2, b * h},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        Balken s(40, 60, 10, 5, 5, 5);
        double breite = -1, azug = -1, tiefe = -1;
        s.rec().ZugzoneRand(c.rand, c.sigc, f, breite, azug, tiefe);
        EXPECT_NEAR(azug, c.azug, 1e-12);
        EXPECT_NEAR(tiefe, c.tiefe, 1e-12);
        EXPECT_NEAR(breite, c.breite, 1e-12);
    }
}

TEST(CSTB3DZugzone, PartialSectionsBeyondAStraightLine) {
    // 30 x 60 cm under a plane from -1.8 per mille at the top to -0.2 at the
    // bottom; parabola law n = 2, f = kFcd, eps1 = -2, so the stress is of
    // second degree in z and Simpson's rule over the height is exact.
    const double b = 0.3, h = 0.6;
    auto sigma = [](double eps) {  // MN/m²
        const double a = eps / -2.0;
        return -kFcd / 1000.0 * (1.0 - (1.0 - a) * (1.0 - a));
    };
    auto dehnung = [&](double z) { return -0.2 + 1.6 / h * z; };
    auto kraft = [&](double z1, double z2) {
        return b * (z2 - z1) / 6.0 *
               (sigma(dehnung(z1)) + 4.0 * sigma(dehnung((z1 + z2) / 2)) + sigma(dehnung(z2)));
    };
    struct Fall {
        const char* was;
        int rand;
        double z0;
        double z1, z2;  // z range of the part beyond the line
    };
    const Fall faelle[] = {
        {"bottom third", 0, -0.2, -0.2, 0.0},
        {"from the top: h + z + z0 >= 0", 1, -0.2, -0.4, 0.0},
        {"line below the section", 0, 0.1, 0.0, 0.0},
        {"whole section", 0, -0.7, -h, 0.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Balken s(30, 60, 1, 5, 1, 5);
        s.Dehnung(-1.8, -0.2);
        double out[2] = {-1, -1};
        s.rec().ZugzoneTeilflaechen(f.rand, f.z0, out);
        EXPECT_NEAR(out[0], b * (f.z2 - f.z1), 1e-12);
        EXPECT_NEAR(out[1], f.z2 > f.z1 ? kraft(f.z1, f.z2) : 0.0, 1e-9);
    }
}

TEST(CSTB3DZugzone, ForceOfAPolygonAndExtremeFibreRatio) {
    // A linear law (n = 1) inside its peak strain: the force over a triangle
    // is the stress at its centroid times its area.
    Balken s(30, 60, 1, 5, 1, 5, 0.0, 1.0);
    s.Dehnung(-1.5, -0.5);
    const double y[3] = {0.15, -0.15, 0.0}, z[3] = {0.0, 0.0, -0.6};  // counter-clockwise
    const double epsS = -0.5 + (1.0 / 0.6) * (-0.2);
    const double erwartet = -kFcd / 1000.0 * (epsS / -2.0) * 0.09;
    EXPECT_NEAR(s.rec().Zugkraft(y, z, nullptr, 3), erwartet, 1e-12);
    EXPECT_EQ(s.rec().Zugkraft(y, z, nullptr, 0), 0.0);

    // Area over the extreme distance across y: 0.18 / 0.15.
    EXPECT_NEAR(s.rec().Randfaserwert(1), 1.2, 1e-12);
    EXPECT_NEAR(s.rec().Randfaserwert(-1), 1.2, 1e-12);
    EXPECT_NEAR(s.rec().Randfaserwert(0), 0.18, 1e-12);
    EXPECT_EQ(s.rec().QuerschnittswerteOhneErgebnis(), 0);
}

TEST(CSTB3DZugzone, ErrorLinesGoToTheLogOnlyWhenOneIsOpen) {
    ASSERT_EQ(g_kernelLog, nullptr);
    EXPECT_EQ(CSTB3D::FehlerMelden("ohne Protokoll"), 0);
    FILE* log = std::tmpfile();
    ASSERT_NE(log, nullptr);
    g_kernelLog = log;
    EXPECT_EQ(CSTB3D::FehlerMelden("b0 = 0"), 1);
    g_kernelLog = nullptr;
    std::rewind(log);
    char zeile[64] = {};
    ASSERT_NE(std::fgets(zeile, sizeof zeile, log), nullptr);
    EXPECT_EQ(std::string(zeile), "FEHLER:  b0 = 0\n");
    std::fclose(log);
}
