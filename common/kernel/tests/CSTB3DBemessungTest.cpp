// Ultimate states, reinforcement design and strain states of the
// section-design record, checked against the classical design aids.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CSTB3DHandbemessung.h"
#include "CSTB3DTestSection.h"
#include "kernel/CSTB3D.h"

using namespace stbtest;

namespace {

struct Ergebnis {
    int code = 0;
    double as_cm2 = 0.0;  // all five slots of AsBewehrung
    int bild = 0;
};

Ergebnis Rechne(CSTB3D& rec, int mode, double n, double my, double mz, double sicherheit = 1.0) {
    const int option[4] = {0, 0, 1, 3};
    const double last[7] = {n, 0.0, 0.0, 0.0, my, mz, sicherheit};
    Ergebnis e;
    e.code = rec.stbm3d(mode, option, last);
    if (mode == 4) {
        double as[5];
        rec.AsBewehrung(e.bild, as);
        for (double a : as) e.as_cm2 += a;
    }
    return e;
}

// Rectangle b x h (cm) about its centre with three bars of the design group at
// the bottom face, d = h - 5 cm, as EC2 design by the driver sets it up.
Querschnitt Einfach(double b, double h, bool gedreht = false) {
    Querschnitt q;
    if (!gedreht) {
        q.Polygon(Rechteck(b, h));
        for (double y : {-b / 3, 0.0, b / 3}) q.Stab(y, h / 2 - 5, 1.0, 1);
    } else {
        // The same section turned by 90 degrees: (y, z) -> (-z, y).
        q.Polygon(Rechteck(h, b));
        for (double z : {-b / 3, 0.0, b / 3}) q.Stab(-(h / 2 - 5), z, 1.0, 1);
    }
    q.rec.m_Norm = 2;
    q.rec.m_au = 5.0;
    q.rec.m_ao = 5.0;
    return q;
}

// One row of the dimensionless design table for bending without axial force:
// mu_Eds = M / (b d² fcd), omega = As fyd / (b d fcd), xi = x / d, with the
// steel strain limited to 25 per mille.
struct Zeile {
    double xi, mu, omega;
};
Zeile Tafelzeile(double xi) {
    double ec = 3.5;
    const double es = 3.5 * (1.0 - xi) / xi;
    if (es > kEpsSu) ec = kEpsSu * xi / (1.0 - xi);
    const Block b = Spannungsblock(ec);
    return {xi, b.alpha * xi * (1.0 - b.ka * xi), b.alpha * xi};
}

}  // namespace

TEST(CSTB3DBemessung, SinglyReinforcedRectangleFollowsTheDesignTable) {
    // The published EC2 table (parabola-rectangle, eps_su 25) lists at
    // xi = 0.45: mu = 0.296, omega = 0.364; the computed row must agree.
    const Zeile probe = Tafelzeile(0.45);
    EXPECT_NEAR(probe.mu, 0.296, 5e-4);
    EXPECT_NEAR(probe.omega, 0.364, 5e-4);

    const double b = 0.30, h = 0.50, d = 0.45;
    for (double xi : {0.10, 0.20, 0.30, 0.45}) {
        const Zeile z = Tafelzeile(xi);
        const double m = z.mu * b * d * d * kFcd;
        const double asSoll = z.omega * b * d * kFcd / kFyd * 1e4;
        for (bool gedreht : {false, true}) {
            SCOPED_TRACE("xi=" + std::to_string(xi) + (gedreht ? " turned" : ""));
            Querschnitt q = Einfach(b * 100, h * 100, gedreht);
            const Ergebnis e = gedreht ? Rechne(q.rec, 4, 0.0, 0.0, m) : Rechne(q.rec, 4, 0.0, m, 0.0);
            ASSERT_EQ(e.code, 0);
            EXPECT_NEAR(e.as_cm2, asSoll, 1e-3 * asSoll);
            EXPECT_NEAR(q.rec.m_erg[12], 1.0, 1e-4);  // safety reached
            const double ec = -q.rec.m_erg[18], es = q.rec.m_erg[20];
            EXPECT_NEAR(ec / (ec + es), xi, 1e-3);
            if (!gedreht) {
                EXPECT_NEAR(q.rec.m_erg[1], m, 1e-3 * m);
            } else {
                // Mirrored: the gradient along -y takes the place of the one along z.
                EXPECT_NEAR(q.rec.m_erg[2], m, 1e-3 * m);
                EXPECT_NEAR(q.rec.m_erg[16], -(es + ec) / d, 1e-2);
                EXPECT_NEAR(q.rec.m_erg[17], 0.0, 1e-6);
            }
        }
    }
}

TEST(CSTB3DBemessung, BiaxialDesignIsSymmetricInBothAxes) {
    // Rectangle 30 x 50 with four corner bars of one design group under
    // compression and skew bending; every sign combination of the moments,
    // and the section turned by 90 degrees with the moment vector turned
    // alike ((My, Mz) -> (-Mz, My)), needs the same reinforcement.
    struct Fall {
        double my, mz;
        bool gedreht;
    };
    const Fall faelle[] = {
        {150, 60, false}, {-150, 60, false}, {150, -60, false}, {-150, -60, false}, {-60, 150, true}, {60, -150, true},
    };
    double referenz = 0.0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE("My=" + std::to_string(f.my) + " Mz=" + std::to_string(f.mz) + (f.gedreht ? " turned" : ""));
        Querschnitt q;
        q.Polygon(f.gedreht ? Rechteck(50, 30) : Rechteck(30, 50));
        for (double sy : {-1.0, 1.0})
            for (double sz : {-1.0, 1.0}) {
                if (f.gedreht)
                    q.Stab(-sz * 20, sy * 10, 1.0, 1);
                else
                    q.Stab(sy * 10, sz * 20, 1.0, 1);
            }
        q.rec.m_Norm = 2;
        q.rec.m_au = q.rec.m_ao = 5.0;
        const Ergebnis e = Rechne(q.rec, 4, -500.0, f.my, f.mz);
        ASSERT_EQ(e.code, 0);
        EXPECT_EQ(e.bild, -1);  // compression: all bars alike
        EXPECT_NEAR(q.rec.m_erg[12], 1.0, 1e-4);
        if (referenz == 0.0) referenz = e.as_cm2;
        EXPECT_NEAR(e.as_cm2, referenz, 1e-3 * referenz);
        EXPECT_GT(e.as_cm2, 5.0);
    }
}

TEST(CSTB3DBemessung, AxialResistanceOfCentricCompression) {
    // Centric compression: strain -2 per mille everywhere, so
    // N_R = -(fcd (Ac - As) + As Es 0.002) with the steel still elastic (2 <
    // 2.174) and the concrete over its net area (EC2 3.1.7: the bars take
    // the place of concrete).
    // The iteration stops once the direction is met to 1e-4 rad, a domain
    // value of a few 1e-4 above 0.
    Querschnitt q;
    q.Polygon(Rechteck(30, 50));
    for (double y : {-10.0, 10.0})
        for (double z : {-20.0, 20.0}) q.Stab(y, z, 3.14);
    const double nr = -(kFcd * (0.15 - 4 * 3.14e-4) + 4 * 3.14e-4 * kFyd * 2.0 / kEpsYd);
    q.rec.m_neu = 0;
    double n = -2000.0, my = 0.0, mz = 0.0, sicherheit = 0.0;
    int abbruch = -1;
    q.rec.Sicher(0.0, 99.0, n, my, mz, sicherheit, abbruch);
    EXPECT_EQ(abbruch, 0);
    EXPECT_NEAR(n, nr, 1e-5 * std::fabs(nr));
    EXPECT_NEAR(sicherheit, nr / -2000.0, 1e-5);
    EXPECT_NEAR(q.rec.m_eps1b, -2.0, 1e-3);
}

TEST(CSTB3DBemessung, StrainDomainsWalkTheUltimateStrains) {
    // Rectangle 30 x 50, bars at z = +-20 cm: the compressed edge at
    // z = -0.25 m, the concrete tension edge at +0.25 m, the steel at +0.2 m.
    struct Fall {
        double x;
        double eps1b, eps2b, eps2s;
    };
    const double steigung55 = 3.5 / 0.475;  // zero line halfway between the steel and the edge
    const Fall faelle[] = {
        {0.0, -2.0, -2.0, -2.0},
        {2.5, -2.75, -1.0, -2.75 + 3.5 * 0.45},
        {5.0, -3.5, 0.0, -3.5 + 7.0 * 0.45},
        {5.5, -3.5, 0.025 * steigung55, -0.025 * steigung55},
        {11.0, -3.5, 12.5 + 16.0 / 0.45 * 0.05, 12.5},
        {16.0, -3.5, 25.0 + 28.5 / 0.45 * 0.05, 25.0},
        {24.5, 10.75, 25.0 + 14.25 / 0.45 * 0.05, 25.0},
        {33.0, 25.0, 25.0, 25.0},
        {99.0, -0.25, 0.25, 0.20},  // no scaling: the plane (0, 0, 1) stays
        {-1.0, -0.25, 0.25, 0.20},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.x);
        Querschnitt q;
        q.Polygon(Rechteck(30, 50));
        for (double y : {-10.0, 10.0})
            for (double z : {-20.0, 20.0}) q.Stab(y, z, 3.14);
        q.rec.m_neu = 0;
        double n, my, mz;
        q.rec.DehnungNachWinkel(std::acos(0.0), f.x, n, my, mz);
        EXPECT_NEAR(q.rec.m_eps1b, f.eps1b, 1e-9);
        EXPECT_NEAR(q.rec.m_eps2b, f.eps2b, 1e-9);
        EXPECT_NEAR(q.rec.m_eps2s, f.eps2s, 1e-9);
    }
}

TEST(CSTB3DBemessung, ReferencePointIsTheConcreteCentreOnTheFirstCall) {
    // Bars only at the bottom: the first call refers the moments to the centre
    // of the concrete alone; a second call on the same set-up includes the
    // bars (uniform strain -0.01 per mille, steel elastic), each less the
    // concrete it displaces.
    Querschnitt q;
    q.Polygon(Rechteck(30, 50));
    q.Stab(0, 20, 10.0);
    Rechne(q.rec, 3, -100.0, 10.0, 0.0);
    EXPECT_NEAR(q.rec.m_ybez, 0.0, 1e-12);
    EXPECT_NEAR(q.rec.m_zbez, 0.0, 1e-12);
    Rechne(q.rec, 3, -100.0, 10.0, 0.0);
    const double a = 0.01 / 2.0;
    const double nc = -kFcd * (2 * a - a * a) * 0.15;
    const double ns = (-kFyd * 0.01 / kEpsYd + kFcd * (2 * a - a * a)) * 10e-4;
    EXPECT_NEAR(q.rec.m_zbez, ns * 0.20 / (nc + ns), 1e-9);
}

TEST(CSTB3DBemessung, StrainStateRecoversThePlaneOfItsForces) {
    // Forces of a known cracked service plane; mode 2 must find that plane
    // again. Without a moment about z there is no curvature about that axis,
    // and the uncracked stiffness Ecm Iz stands for the secant one.
    const double ebene[3] = {0.2, 0.0, 4.0};
    Querschnitt q0;
    q0.Polygon(Rechteck(30, 50));
    for (double y : {-10.0, 0.0, 10.0}) q0.Stab(y, 20, 3.14);
    q0.rec.m_neu = 0;
    q0.rec.m_eps0 = ebene[0];
    q0.rec.m_ky = ebene[1];
    q0.rec.m_kz = ebene[2];
    double n, my, mz;
    q0.rec.spareq(2, 0.0, 99.0, n, my, mz);

    Querschnitt q;
    q.Polygon(Rechteck(30, 50));
    for (double y : {-10.0, 0.0, 10.0}) q.Stab(y, 20, 3.14);
    const Ergebnis e = Rechne(q.rec, 2, n, my, mz);
    ASSERT_EQ(e.code, 0);
    EXPECT_NEAR(q.rec.m_erg[15], ebene[0], 1e-3);
    EXPECT_NEAR(q.rec.m_erg[16], ebene[1], 1e-3);
    EXPECT_NEAR(q.rec.m_erg[17], ebene[2], 1e-3);
    EXPECT_NEAR(q.rec.m_By, std::fabs(my / q.rec.m_kz), 1e-9);
    EXPECT_NEAR(q.rec.m_Bz, 33000.0 * 0.5 * 0.3 * 0.3 * 0.3 / 12.0, 1e-9);  // MNm² = kNm per 1/1000 m
    EXPECT_GT(q.rec.m_erg[12], 0.0);                                       // tangent stiffness
    EXPECT_GT(q.rec.m_zustand.m_azug[1], 0.0);                             // tension zone kept for mode 2
    EXPECT_EQ(q.rec.m_zustand.m_azug[2], 0.0);
}

TEST(CSTB3DBemessung, LoadsBeyondTheSectionEndInAFailure) {
    // Rectangle 30 x 50 with two bars of 3.14 cm² at the bottom face.
    auto schnitt = [] {
        Querschnitt q;
        q.Polygon(Rechteck(30, 50));
        q.Stab(-10, 20, 3.14, 1);
        q.Stab(10, 20, 3.14, 1);
        q.rec.m_Norm = 2;
        q.rec.m_au = q.rec.m_ao = 5.0;
        return q;
    };
    // Ultimate moment of the section, then 1.3 times it as a service load.
    Querschnitt q = schnitt();
    Rechne(q.rec, 3, 0.0, 100.0, 0.0);
    const double mr = q.rec.m_erg[1];
    ASSERT_GT(mr, 100.0);

    struct Fall {
        const char* was;
        int mode;
        double n, my;
        int code;
    };
    const Fall faelle[] = {
        {"strain state beyond the ultimate moment", 2, 0.0, 1.3 * mr, 1},
        {"design beyond 10 % reinforcement", 4, -0.15 * (kFcd + 0.1 * kFyd) * 1.2, 0.0, 2},
        {"tension on a section without steel in tension", 3, 500.0, 0.0, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Querschnitt s = schnitt();
        if (f.code == 1 && f.mode == 3) {
            // Plain concrete: the only non-concrete material has no points.
            s = Querschnitt();
            s.Polygon(Rechteck(30, 50));
        }
        EXPECT_EQ(Rechne(s.rec, f.mode, f.n, f.my, 0.0).code, f.code);
    }
    // The failed strain state reports the ultimate state it found instead.
    Querschnitt s = schnitt();
    Rechne(s.rec, 2, 0.0, 1.3 * mr, 0.0);
    EXPECT_NEAR(s.rec.m_erg[12], 1.0 / 1.3, 1e-3);
    EXPECT_NEAR(s.rec.m_erg[1], mr, 1e-3 * mr);
}

TEST(CSTB3DBemessung, ModeOneNeedsAKnownKindOfLimitStrains) {
    Querschnitt q;
    q.Polygon(Rechteck(30, 50));
    q.Stab(0, 20, 3.14);
    const double last[7] = {90.0, -3.5, 25.0, 0.0, 0.0, 0.0, 1.0};
    const int falsch[4] = {3, 0, 0, 1};
    EXPECT_EQ(q.rec.stbm3d(1, falsch, last), -1);
    // Kind 2: compressed edge at -3.5, steel at 25 per mille (domain 16).
    const int richtig[4] = {2, 0, 0, 1};
    EXPECT_EQ(q.rec.stbm3d(1, richtig, last), 0);
    EXPECT_NEAR(q.rec.m_erg[18], -3.5, 1e-9);
    EXPECT_NEAR(q.rec.m_erg[20], 25.0, 1e-9);
}

TEST(CSTB3DBemessung, TensionWithBendingMeetsTheDirectionOfTheForces) {
    // Tension-dominated forces start the safety iteration in domain 20, where
    // all steel yields and the concrete is in tension, so the resistance does
    // not change with the domain or the angle. The ultimate state must still
    // be the one in the direction of the forces, on the limit strains.
    struct Fall {
        double n, my, mz;
    };
    const Fall faelle[] = {{300, 30, 0}, {300, 0, -20}, {200, 40, 15}, {500, 5, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE("N=" + std::to_string(f.n) + " My=" + std::to_string(f.my) + " Mz=" + std::to_string(f.mz));
        Querschnitt q;
        q.Polygon(Rechteck(30, 50));
        for (double y : {-10.0, 10.0})
            for (double z : {-20.0, 20.0}) q.Stab(y, z, 3.14);
        ASSERT_EQ(Rechne(q.rec, 3, f.n, f.my, f.mz).code, 0);
        const double s = q.rec.m_erg[12];
        EXPECT_NEAR(q.rec.m_erg[0], s * f.n, 2e-3 * s * f.n);
        EXPECT_NEAR(q.rec.m_erg[1], s * f.my, 2e-3 * s * f.n);
        EXPECT_NEAR(q.rec.m_erg[2], s * f.mz, 2e-3 * s * f.n);
        const bool grenze = std::fabs(q.rec.m_erg[20] - kEpsSu) < 1e-6 || std::fabs(q.rec.m_erg[18] + 3.5) < 1e-6;
        EXPECT_TRUE(grenze);
    }
}

TEST(CSTB3DBemessung, TensionWithBendingNeedsWhatTheHandDesignGives) {
    // Rectangle 30 x 50 with two bars of 1.57 cm² 5 cm from each face, the
    // bottom ones (z > 0) in design group 1, the top ones in group 2. Under
    // light tension and under tension with bending the resistance turns
    // sharply with the strain domain; each design must settle on the
    // reinforcement of the strain-compatibility design by hand.
    // - Inside the layers (e < h/2) the pre-design splits the bars between the
    //   faces as (h/2 + e) : (h/2 - e). That gives the far face more than the
    //   lever arms of the layers ask for, so both layers yield and a thin
    //   compression zone at the far edge takes the rest of the moment.
    // - Further out the top bars are compressed and keep their area; only the
    //   bottom ones are designed. Where they need less than the minimum ratio
    //   (0.2 % of Ac = 3 cm²) the design scales that ratio down by the safety
    //   it reaches: at least the hand value, at most the minimum.
    // The rows failed with an iteration that did not settle.
    struct Fall {
        double epsSu, n, my;
        int bild;
        bool unterMinimum;
    };
    const Fall faelle[] = {
        {45.0, 0.5, 0.025, -2, false},  // e = 5 cm
        {25.0, 0.5, 0.0025, -2, false},  // nearly centric
        {45.0, 200.0, 10.0, -2, false},
        {45.0, 200.0, 50.0, 1, false},  // e = h/2
        {45.0, 400.0, 100.0, 1, false},
        {45.0, 100.0, 25.0, 1, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE("eps_su=" + std::to_string(f.epsSu) + " N=" + std::to_string(f.n) + " My=" + std::to_string(f.my));
        Querschnitt q(0.0, 2.0, f.epsSu);
        q.Polygon(Rechteck(30, 50));
        for (double y : {-10.0, 10.0}) q.Stab(y, 20, 1.57, 1);
        for (double y : {-10.0, 10.0}) q.Stab(y, -20, 1.57, 2);
        q.rec.m_Norm = 2;
        q.rec.m_au = q.rec.m_ao = 5.0;
        const Ergebnis e = Rechne(q.rec, 4, f.n, f.my, 0.0);
        ASSERT_EQ(e.code, 0);
        ASSERT_EQ(e.bild, f.bild);
        int bild = 0;
        double as[5];
        q.rec.AsBewehrung(bild, as);

        const Baustoffe w{kFcd, kFyd, kFyd / kEpsYd * 1000.0, f.epsSu};
        if (f.bild == -2) {
            const double ex = f.my / f.n;
            const double anteil = (0.25 - ex) / (0.25 + ex);
            const double a = Handbemessung(0.3, 0.5, w, {{0.45, 1.0, 0.0}, {0.05, anteil, 0.0}}, f.n, f.my) * 1e4;
            EXPECT_NEAR(as[0], a, 1e-3 * a);
            EXPECT_NEAR(as[1], anteil * a, 1e-3 * a);
        } else {
            const double a = Handbemessung(0.3, 0.5, w, {{0.45, 1.0, 0.0}, {0.05, 0.0, 3.14e-4}}, f.n, f.my) * 1e4;
            if (f.unterMinimum) {
                EXPECT_GE(as[1], a);
                EXPECT_LE(as[1], 3.0 + 1e-9);
                EXPECT_GE(q.rec.m_erg[12], 1.0 - 1e-4);
            } else {
                EXPECT_NEAR(as[1], a, 1e-3 * a);
                EXPECT_NEAR(q.rec.m_erg[12], 1.0, 1e-4);
            }
        }
    }
}

namespace {

struct Stab {
    double y, z, as_cm2;
    int bemgr;
};
// Three bars far inside a 30 x 25 outline.
const std::vector<Stab> kInnen = {{-5, 0, 2.5, 1}, {10, -8, 2.5, 2}, {-8, 1, 2.5, 1}};

}  // namespace

TEST(CSTB3DBemessung, IterationsAcrossTheKinkOfDomainFiveSettle) {
    // Bars far inside: between strain domains 5 and 6 the zero line leaves the
    // concrete edge for the outermost bar, and the Newton steps of the safety
    // iteration jump to either side of that kink. Bounding the domain between
    // states on either side closes in on the ultimate state: forces in the
    // direction of the loads, the concrete at its limit strain; the design
    // reaches the required safety.
    struct Fall {
        const char* was;
        int mode;
        double n, my, mz;
    };
    const Fall faelle[] = {{"safety", 3, -700, -8, 5}, {"design", 4, -500, 40, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Querschnitt q;
        q.Polygon(Rechteck(30, 25));
        for (const Stab& s : kInnen) q.Stab(s.y, s.z, s.as_cm2, s.bemgr);
        q.rec.m_Norm = 2;
        q.rec.m_au = q.rec.m_ao = 5.0;
        ASSERT_EQ(Rechne(q.rec, f.mode, f.n, f.my, f.mz).code, 0);
        const double s = q.rec.m_erg[12];
        const double laenge = std::sqrt(f.n * f.n + f.my * f.my + f.mz * f.mz);
        EXPECT_NEAR(q.rec.m_erg[0], s * f.n, 1e-3 * s * laenge);
        EXPECT_NEAR(q.rec.m_erg[1], s * f.my, 1e-3 * s * laenge);
        EXPECT_NEAR(q.rec.m_erg[2], s * f.mz, 1e-3 * s * laenge);
        EXPECT_NEAR(q.rec.m_erg[18], -3.5, 1e-6);
        if (f.mode == 4) {
            EXPECT_NEAR(s, 1.0, 1e-4);
        }
    }
}

TEST(CSTB3DBemessung, IterationsThatDoNotSettleReportAFailure) {
    // Bars far inside under light compression with skew bending: the safety
    // iteration at the minimum ratio wanders through the tension domains for
    // all its steps; and the strain-state iteration of another section runs
    // past its 100 steps. Each is a failure, not a result.
    struct Fall {
        const char* was;
        double b, h;
        std::vector<Stab> staebe;
        int mode;
        double n, my, mz;
    };
    const Fall faelle[] = {
        {"design", 30, 25, kInnen, 4, -18, -18, -7},
        {"strain state", 29, 53, {{-2, 4, 3, 1}, {-2, -21, 5, 1}, {8, -1, 4, 1}}, 2, 20, 68, -26},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Querschnitt q;
        q.Polygon(Rechteck(f.b, f.h));
        for (const Stab& s : f.staebe) q.Stab(s.y, s.z, s.as_cm2, s.bemgr);
        q.rec.m_Norm = 2;
        q.rec.m_au = q.rec.m_ao = 5.0;
        EXPECT_EQ(Rechne(q.rec, f.mode, f.n, f.my, f.mz).code, 1);
    }
}

namespace {

// Stress block of the power law sigma = fcd (1 - (1 - min(e/e2, 1))^n) for
// an edge strain ec (magnitudes, per mille): fullness alpha and the distance
// of the resultant from the edge as a fraction of x, by Simpson's rule on
// 20000 intervals split at e2.
Block PotenzBlock(double ec, double e2, double n) {
    auto q = [&](double e) { return 1.0 - std::pow(1.0 - std::min(e / e2, 1.0), n); };
    double flaeche = 0.0, moment = 0.0;
    auto simpson = [&](double von, double bis) {
        const int m = 20000;
        const double h = (bis - von) / m;
        for (int i = 0; i <= m; ++i) {
            const double e = von + i * h;
            const double w = (i == 0 || i == m) ? 1.0 : (i % 2 ? 4.0 : 2.0);
            flaeche += w * h / 3.0 * q(e);
            moment += w * h / 3.0 * q(e) * e;
        }
    };
    simpson(0.0, std::min(ec, e2));
    if (ec > e2) simpson(e2, ec);
    return {flaeche / ec, 1.0 - moment / (ec * flaeche)};
}

}  // namespace

TEST(CSTB3DBemessung, HighStrengthRectanglesFollowTheirDesignTable) {
    // Above C50/60 EC2 Table 3.1 lowers the limit strains and the exponent of
    // the parabola; with the parabola of normal grades such sections come out
    // unsafe. The database's C60/75 (n 1.58954, eps_c2 2.3, eps_cu2 2.9) and
    // C90/105 (n 1.4, both strains 2.6) after EC2 (fcd = fck / 1.5), B500 with
    // a 25 per mille limit: the dimensionless table row of each law computed
    // here, mu = alpha xi (1 - ka xi) and omega = alpha xi, against the
    // designed area of a 30 x 50 rectangle (d = 45 cm) and its zero line.
    struct Sorte {
        const char* name;
        int index;
    };
    for (const Sorte& sorte : {Sorte{"C60/75", 10}, Sorte{"C90/105", 13}}) {
        double fck = 0, fcd = 0, e2 = 0, eu = 0, ecm = 0, n = 0;
        ASSERT_EQ(HoleBetonKennlinie(2, 0, 0, 1, sorte.index, fck, fcd, e2, eu, ecm, n, 1.0, 0), 0);
        EXPECT_LT(n, 1.6);
        const double b = 0.30, h = 0.50, d = 0.45;
        for (double xi : {0.10, 0.20, 0.30, 0.45}) {
            SCOPED_TRACE(std::string(sorte.name) + " xi=" + std::to_string(xi));
            double ec = -eu;
            if (ec * (1.0 - xi) / xi > kEpsSu) ec = kEpsSu * xi / (1.0 - xi);
            const Block bl = PotenzBlock(ec, -e2, n);
            const double mu = bl.alpha * xi * (1.0 - bl.ka * xi), omega = bl.alpha * xi;
            const double m = mu * b * d * d * fcd;
            const double asSoll = omega * b * d * fcd / kFyd * 1e4;

            CSTB3D rec;
            rec.SetzeMaterial(-1);
            const double beton[7] = {fcd, e2, eu, 0.0, 0.0, n, ecm};
            const double stahl[7] = {kFyd, -kEpsYd, kEpsSu, 0.0, kEpsYd, 1.0, 200000.0};
            rec.SetzeMaterial(1, beton);
            rec.SetzeMaterial(2, stahl);
            rec.SetzeMaterial(-2);
            const std::vector<Punkt> umriss = Rechteck(30, 50);
            const double y[4] = {umriss[0].y, umriss[1].y, umriss[2].y, umriss[3].y};
            const double z[4] = {umriss[0].z, umriss[1].z, umriss[2].z, umriss[3].z};
            const double poly[4] = {-1e9, -1e9, -1e9, -1e9};
            rec.SetzeGruppe(1, 4, 1, -1, y, z, poly, -1);
            int g = 2;
            for (double ys : {-10.0, 0.0, 10.0}) {
                const double zs = 20.0, a = 1e-4;
                rec.SetzeGruppe(g++, 1, 2, 1, &ys, &zs, &a, 1);
            }
            rec.m_Norm = 2;
            rec.m_au = rec.m_ao = 5.0;
            const Ergebnis e = Rechne(rec, 4, 0.0, m, 0.0);
            ASSERT_EQ(e.code, 0);
            EXPECT_NEAR(e.as_cm2, asSoll, 1e-3 * asSoll);
            EXPECT_NEAR(rec.m_erg[12], 1.0, 1e-4);
            const double ecIst = -rec.m_erg[18], es = rec.m_erg[20];
            EXPECT_NEAR(ecIst / (ecIst + es), xi, 1e-3);
            EXPECT_NEAR(ecIst, ec, 1e-3);
        }
    }
}
