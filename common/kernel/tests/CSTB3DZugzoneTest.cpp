// Tension edge, steel stress at the edge, tension zones and tensile force of
// the section-design record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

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

namespace {

// The plane eps = eps0 + ky y + kz z (per mille, y and z in m) on a section,
// with the point strains and stresses it gives.
void Ebene(CSTB3D& r, double eps0, double ky, double kz) {
    r.m_eps0 = eps0;
    r.m_ky = ky;
    r.m_kz = kz;
    r.m_eps2b = 10.0;
    r.Spannungen(r.m_eps0, r.m_eps2b);
    r.Nullinie(r.m_b0, r.m_azug);
}

// Corners j = 0 ... 19 of the twenty-sided circle of the section outlines:
// y = -r sin(j pi / 10), z = r cos(j pi / 10) (cm).
std::vector<Punkt> Zwanzigeck(double r) {
    std::vector<Punkt> p;
    for (int j = 0; j < 20; ++j) p.push_back({-r * std::sin(j * kPi / 10), r * std::cos(j * kPi / 10)});
    return p;
}

}  // namespace

TEST(CSTB3DZugzone, SmallestWidthAcrossTheTensionZone) {
    // The width of the concrete along the zero line, smallest between the
    // zero line and the resultant of the tensioned bars (EC2 6.2.1 (b_w),
    // DIN 1045-1 10.3). Sections placed as the design driver places them,
    // bottom edge at z = 0, top at z = -h; eps = eps_u + (eps_u - eps_o) z / h.
    struct Fall {
        const char* was;
        std::vector<Punkt> umriss;
        std::vector<Punkt> staebe;  // 4.9 cm² each
        double eps0, kz;            // per mille, per mille per m
        double breite_cm;           // hand value
        double nullinie_cm;         // length of the zero line (the former width)
    };
    // T-beam: flange 100 x 20 on top (z = -70 ... -50), web 30 wide; bars
    // 4.75 cm above the bottom. -3.5 / +20 per mille puts the zero line
    // 3.5 / 23.5 * 70 = 10.4 cm below the top, in the flange: the tension
    // zone runs from there through the web to the bars, smallest 30 cm.
    const std::vector<Punkt> tBalken = {{-15, 0},   {-15, -50}, {-50, -50}, {-50, -70},
                                        {50, -70},  {50, -50},  {15, -50},  {15, 0}};
    // Inverted T: flange 100 x 20 at the bottom (z = -20 ... 0), in tension
    // under sagging with the bars in it; -3.5 / +10 per mille: zero line
    // 3.5 / 13.5 * 70 = 18.1 cm below the top, in the web: smallest 30 cm.
    const std::vector<Punkt> tUmgekehrt = {{-50, 0},  {-50, -20}, {-15, -20}, {-15, -70},
                                           {15, -70}, {15, -20},  {50, -20},  {50, 0}};
    const std::vector<Punkt> unten = {{-10.25, -4.75}, {-3.42, -4.75}, {3.42, -4.75}, {10.25, -4.75}};
    // Circle r = 25 cm as twenty corners about z = 0, zero line through the
    // centre (eps = 10 z/m, tension at z > 0), 8 bars on r = 20 cm at 45°
    // steps: those at z = 14.14, 20, 14.14 pull, their resultant lies at
    // z = (2 * 14.142 + 20) / 3 = 16.095 cm. There the polygon's edge from
    // corner 2 (z = 25 cos 36° = 20.225, half-width 25 sin 36° = 14.695) to
    // corner 3 (z = 14.695, half-width 20.225) gives the half-width
    // 20.225 - (16.095 - 14.695) = 18.825: b = 37.65 cm; wider towards the
    // zero line (50 cm there).
    const double s = 20 / std::sqrt(2.0);
    const std::vector<Punkt> ring = {{20, 0}, {s, s}, {0, 20}, {-s, s}, {-20, 0}, {-s, -s}, {0, -20}, {s, -s}};
    const Fall faelle[] = {
        {"T-beam, zero line in the flange", tBalken, unten, 20.0, (20.0 + 3.5) / 0.70, 30.0, 100.0},
        {"inverted T, flange in tension", tUmgekehrt, unten, 10.0, (10.0 + 3.5) / 0.70, 30.0, 30.0},
        {"rectangle 30 x 60", Rechteck(30, 60, 0, -30), {{0, -4}}, 3.0, 5.0 / 0.60, 30.0, 30.0},
        {"circle", Zwanzigeck(25), ring, 0.0, 10.0, 37.650, 50.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Querschnitt q;
        q.Polygon(f.umriss);
        for (const Punkt& s : f.staebe) q.Stab(s.y, s.z, 4.9);
        Ebene(q.rec, f.eps0, 0.0, f.kz);
        EXPECT_NEAR(q.rec.m_b0, f.nullinie_cm / 100, 1e-9);
        EXPECT_NEAR(q.rec.KleinsteBreiteZugzone(), f.breite_cm / 100, 5e-5);
    }
}

TEST(CSTB3DZugzone, NoTensionZoneHasNoWidth) {
    // A plane that leaves the concrete all compressed or all in tension, or
    // no plane at all, crosses no zero line through the concrete.
    struct Fall {
        const char* was;
        double eps0, kz;
    };
    for (const Fall& f : {Fall{"compressed", -1.0, 1.0}, Fall{"in tension", 3.0, 1.0}, Fall{"no plane", 0.0, 0.0}}) {
        SCOPED_TRACE(f.was);
        Querschnitt q;
        q.Polygon(Rechteck(30, 60, 0, -30));
        q.Stab(0, -4, 4.9);
        Ebene(q.rec, f.eps0, 0.0, f.kz);
        EXPECT_EQ(q.rec.KleinsteBreiteZugzone(), 0.0);
    }
}

TEST(CSTB3DZugzone, WidthAcrossTheShearUnderASkewPlane) {
    // The width is the web's across the shear (EC2 6.2.1 (3), Fig. 6.3),
    // not a chord of the skew zero line.
    // - A 40 x 40 cm square under bending about its diagonal: eps = 10 (y +
    //   z) (y, z in m, centre at 0) puts the zero line on the diagonal y =
    //   -z, a bar of 4.9 cm² at (15, 15) cm pulls. Along the zero line the
    //   width at the bar's level was 14.14 cm, a corner's chord; across Vz
    //   (and across Vy) the square is 40 cm wide at every level from the bar
    //   to the zero line's far end.
    // - The T-beam of the straight case (flange 100 x 20 on a web 30 x 50,
    //   four bars 4.75 cm above the bottom) under eps = 20 - 5 y + 33.571 z:
    //   the zero line runs through the flange from z = -67.0 cm (y = -50) to
    //   -52.1 cm (y = +50); across Vz the smallest width between the bars
    //   and the zero line is the web's 30 cm; along the tilted zero line the
    //   web read 30 x sqrt(1 + (5 / 33.571)²) = 30.33 cm.
    struct Fall {
        const char* was;
        std::vector<Punkt> umriss;
        std::vector<Punkt> staebe;  // 4.9 cm² each
        double eps0, ky, kz;        // per mille, per mille per m
        double vy, vz;              // kN
        double breite_cm;
        double nullinie_cm;  // the zero line's length, 0 = not compared
    };
    const std::vector<Punkt> tBalken = {{-15, 0},   {-15, -50}, {-50, -50}, {-50, -70},
                                        {50, -70},  {50, -50},  {15, -50},  {15, 0}};
    const std::vector<Punkt> unten = {{-10.25, -4.75}, {-3.42, -4.75}, {3.42, -4.75}, {10.25, -4.75}};
    const Fall faelle[] = {
        {"square, across Vz", Rechteck(40, 40), {{15, 15}}, 0.0, 10.0, 10.0, 0.0, 100.0, 40.0, 56.57},
        {"square, across Vy", Rechteck(40, 40), {{15, 15}}, 0.0, 10.0, 10.0, 100.0, 0.0, 40.0, 56.57},
        {"T-beam, tilted zero line in the flange", tBalken, unten, 20.0, -5.0, 23.5 / 0.70, 0.0, 230.0, 30.0, 0.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Querschnitt q;
        q.Polygon(f.umriss);
        for (const Punkt& s : f.staebe) q.Stab(s.y, s.z, 4.9);
        q.rec.m_last[1] = f.vy;
        q.rec.m_last[2] = f.vz;
        Ebene(q.rec, f.eps0, f.ky, f.kz);
        if (f.nullinie_cm > 0) EXPECT_NEAR(q.rec.m_b0, f.nullinie_cm / 100, 5e-5);
        EXPECT_NEAR(q.rec.KleinsteBreiteZugzone(), f.breite_cm / 100, 5e-5);
    }
}
