// Section forces of a strain plane: the exact edge integration against an
// independent fibre integration, and the stress-block values of the law.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CSTB3DTestSection.h"
#include "geometry/Angles.h"
#include "kernel/CSTB3D.h"

using namespace stbtest;

namespace {

struct Ebene {
    double eps0, ky, kz;  // per mille, per mille per m
    double toleranz = 1e-5;
};

struct Kraefte {
    double n = 0.0, my = 0.0, mz = 0.0;  // kN, kNm about the origin
};

// The law written out on its own: parabola-rectangle in compression, a
// parabolic tension branch up to etu with the fading of the record (the
// largest concrete strain eps2b against 2 per mille), elastic-plastic steel.
struct Gesetz {
    double etu = 0.0;  // tensile peak strain of the concrete, 0 = no tension
    double exponent = 2.0;
    double eps2b = 0.0;

    double Beton(double eps) const {
        if (eps < 0.0) return -kFcd * (1.0 - std::pow(1.0 - std::min(eps / -2.0, 1.0), exponent));
        if (etu <= 0.0) return 0.0;
        const double fade = std::clamp((2.0 - eps2b) / (2.0 - etu), 0.0, 1.0);
        const double ft = kFcd * etu / 2.0 * fade;
        return ft * (1.0 - std::pow(1.0 - std::min(eps / etu, 1.0), exponent));
    }
    static double Stahl(double eps) { return kFyd * std::clamp(eps / kEpsYd, -1.0, 1.0); }
    // A bar in the concrete takes the place of the concrete around it, so the
    // section counts sigma_s - sigma_c over the bar's area (the net concrete
    // area of EC2 3.1.7, DIN 1045-1 10.2).
    double StahlImBeton(double eps) const { return Stahl(eps) - Beton(eps); }
};

// Fibre integration: thin strips across y (composite three-point Gauss rule,
// 400 strips between neighbouring corner ordinates), exact limits of the
// polygon along z, and five-point Gauss pieces along z between the strains
// where the law changes. Holes are polygons given clockwise and subtract.
Kraefte FaserIntegral(const std::vector<Punkt>& poly_cm, const Ebene& e, const Gesetz& law) {
    std::vector<double> py, pz;
    for (const Punkt& p : poly_cm) {
        py.push_back(p.y / 100.0);
        pz.push_back(p.z / 100.0);
    }
    const size_t n = py.size();
    double flaeche = 0.0;
    for (size_t i = 0; i < n; ++i) flaeche += py[i] * pz[(i + 1) % n] - py[(i + 1) % n] * pz[i];
    const double sign = flaeche > 0.0 ? 1.0 : -1.0;

    std::vector<double> ys = py;
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    static const double g3x[3] = {0.5 - std::sqrt(0.15), 0.5, 0.5 + std::sqrt(0.15)};
    static const double g3w[3] = {5.0 / 18.0, 8.0 / 18.0, 5.0 / 18.0};
    static const double g5x[5] = {0.0469100770306680, 0.2307653449471585, 0.5, 0.7692346550528415,
                                  0.9530899229693320};
    static const double g5w[5] = {0.1184634425280945, 0.2393143352496832, 0.2844444444444444, 0.2393143352496832,
                                  0.1184634425280945};
    const int streifen = 400;

    Kraefte k;
    for (size_t iv = 0; iv + 1 < ys.size(); ++iv) {
        const double w = (ys[iv + 1] - ys[iv]) / streifen;
        for (int s = 0; s < streifen; ++s) {
            for (int g = 0; g < 3; ++g) {
                const double y = ys[iv] + (s + g3x[g]) * w;
                std::vector<double> zc;
                for (size_t i = 0; i < n; ++i) {
                    const size_t j = (i + 1) % n;
                    if ((py[i] - y) * (py[j] - y) < 0.0)
                        zc.push_back(pz[i] + (y - py[i]) / (py[j] - py[i]) * (pz[j] - pz[i]));
                }
                std::sort(zc.begin(), zc.end());
                for (size_t c = 0; c + 1 < zc.size(); c += 2) {
                    std::vector<double> zb = {zc[c], zc[c + 1]};
                    if (e.kz != 0.0) {
                        for (double knick : {-2.0, 0.0, law.etu}) {
                            const double zk = (knick - e.eps0 - e.ky * y) / e.kz;
                            if (zk > zc[c] && zk < zc[c + 1]) zb.push_back(zk);
                        }
                    }
                    std::sort(zb.begin(), zb.end());
                    for (size_t b = 0; b + 1 < zb.size(); ++b) {
                        const double dz = zb[b + 1] - zb[b];
                        for (int q = 0; q < 5; ++q) {
                            const double z = zb[b] + g5x[q] * dz;
                            const double f = sign * g3w[g] * w * g5w[q] * dz *
                                             law.Beton(e.eps0 + e.ky * y + e.kz * z);
                            k.n += f;
                            k.my += f * z;
                            k.mz -= f * y;
                        }
                    }
                }
            }
        }
    }
    return k;
}

struct Stab {
    double y, z, as_cm2;
};

struct Schnitt {
    const char* name;
    std::vector<std::vector<Punkt>> polygone;
    std::vector<Stab> staebe;
};

std::vector<Schnitt> Schnitte() {
    std::vector<Schnitt> s;
    // Rectangle 30 x 50 about its centre, three bars at each face.
    s.push_back({"rectangle", {Rechteck(30, 50)}, {{-10, 20, 3.14}, {0, 20, 3.14}, {10, 20, 3.14},
                                                   {-10, -20, 2.01}, {0, -20, 2.01}, {10, -20, 2.01}}});
    // Rectangle 30 x 50 placed as the driver places it: top at z = -50.
    s.push_back({"rectangle below the axis", {Rechteck(30, 50, 0, -25)}, {{-10, -5, 4.91}, {10, -5, 4.91}}});
    // T-beam: flange 100 x 15, web 30 x 45.
    s.push_back({"T-beam",
                 {{{-50, -60}, {50, -60}, {50, -45}, {15, -45}, {15, 0}, {-15, 0}, {-15, -45}, {-50, -45}}},
                 {{-10, -5, 4.91}, {0, -5, 4.91}, {10, -5, 4.91}, {-40, -55, 1.13}, {40, -55, 1.13}}});
    // Circle of radius 30 as a polygon of 36 corners, eight bars on radius 25.
    Schnitt kreis{"circle", {Kreis(30, 36)}, {}};
    for (int i = 0; i < 8; ++i)
        kreis.staebe.push_back({25 * std::cos(i * kPi / 4), 25 * std::sin(i * kPi / 4), 3.14});
    s.push_back(kreis);
    // Hollow box 60 x 80 with a 30 x 50 hole, given clockwise.
    s.push_back({"box with hole", {Rechteck(60, 80), Umgekehrt(Rechteck(30, 50))},
                 {{-25, 35, 3.14}, {25, 35, 3.14}, {-25, -35, 3.14}, {25, -35, 3.14}}});
    return s;
}

Kraefte Spareq(CSTB3D& rec, const Ebene& e) {
    rec.m_neu = 0;  // all groups, moments about the origin
    rec.m_ybez = rec.m_zbez = 0.0;
    rec.m_eps0 = e.eps0;
    rec.m_ky = e.ky;
    rec.m_kz = e.kz;
    Kraefte k;
    rec.spareq(2, 0.0, 99.0, k.n, k.my, k.mz);
    return k;
}

}  // namespace

// Agreement is measured against the section's own scale: fcd times the
// concrete area for N, times the larger extent for the moments.
TEST(CSTB3DSpareq, AgreesWithFibreIntegration) {
    const Ebene ebenen[] = {
        {-0.8, 0.0, 9.0},    // bending about y, zero line inside
        {-0.5, 5.0, 7.0},    // skew bending
        {-1.0, 12.0, 0.0},   // bending about z alone, no gradient across z
        {-2.6, 0.0, 0.0},    // uniform compression beyond the peak strain
        {-3.0, -4.0, 3.0},   // compression over most of the section
        {0.5, 2.0, -6.0},    // tension dominated
        // Small gradients against eps0: the columns are integrated by a
        // three-point rule across z, which is not exact where a column
        // crosses the peak strain (4e-5 for the T-beam).
        {-2.0, 0.6, 0.4, 1e-4},
    };
    for (const Schnitt& s : Schnitte()) {
        Querschnitt q;
        for (const auto& p : s.polygone) q.Polygon(p);
        for (const Stab& st : s.staebe) q.Stab(st.y, st.z, st.as_cm2);
        double ausdehnung = 0.0;
        for (const auto& p : s.polygone)
            for (const Punkt& pt : p) ausdehnung = std::max({ausdehnung, std::fabs(pt.y), std::fabs(pt.z)});
        ausdehnung /= 100.0;
        const double skalaN = kFcd * q.rec.m_abeton;
        for (const Ebene& e : ebenen) {
            SCOPED_TRACE(std::string(s.name) + " eps0=" + std::to_string(e.eps0) + " ky=" + std::to_string(e.ky) +
                         " kz=" + std::to_string(e.kz));
            Kraefte soll;
            for (const auto& p : s.polygone) {
                const Kraefte k = FaserIntegral(p, e, Gesetz{});
                soll.n += k.n;
                soll.my += k.my;
                soll.mz += k.mz;
            }
            for (const Stab& st : s.staebe) {
                const double f = Gesetz{}.StahlImBeton(e.eps0 + e.ky * st.y / 100 + e.kz * st.z / 100) * st.as_cm2 * 1e-4;
                soll.n += f;
                soll.my += f * st.z / 100;
                soll.mz -= f * st.y / 100;
            }
            const Kraefte ist = Spareq(q.rec, e);
            EXPECT_NEAR(ist.n, soll.n, e.toleranz * skalaN);
            EXPECT_NEAR(ist.my, soll.my, e.toleranz * skalaN * ausdehnung);
            EXPECT_NEAR(ist.mz, soll.mz, e.toleranz * skalaN * ausdehnung);
        }
    }
}

TEST(CSTB3DSpareq, StressBlockOfThePowerLaw) {
    // Reference: the mean of q(s) = 1 - (1 - min(s, 1))^n over [0, a] and the
    // distance of its centroid from the end at a, by Simpson's rule on 20000
    // intervals, split at s = 1. Both branches of the formula (a n < 0.3 and
    // above) are met.
    struct Fall {
        double a, n;
    };
    const Fall faelle[] = {{0.01, 2}, {0.1, 2}, {0.149, 2}, {0.151, 2}, {0.5, 2}, {1.0, 2}, {1.75, 2},
                           {0.2, 1}, {0.6, 1}, {2.5, 1}, {0.05, 1.5}, {0.8, 1.5}, {0.1, 2.5}, {3.0, 2.5}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE("a=" + std::to_string(f.a) + " n=" + std::to_string(f.n));
        auto q = [&](double s) { return 1.0 - std::pow(1.0 - std::min(s, 1.0), f.n); };
        double flaeche = 0.0, moment = 0.0;
        auto simpson = [&](double von, double bis) {
            const int m = 20000;
            const double h = (bis - von) / m;
            for (int i = 0; i <= m; ++i) {
                const double s = von + i * h;
                const double w = (i == 0 || i == m) ? 1.0 : (i % 2 ? 4.0 : 2.0);
                flaeche += w * h / 3.0 * q(s);
                moment += w * h / 3.0 * q(s) * s;
            }
        };
        simpson(0.0, std::min(f.a, 1.0));
        if (f.a > 1.0) simpson(1.0, f.a);
        double wert = 0.0, schwerpunkt = 0.0;
        CSTB3D::Voelligkeit(wert, schwerpunkt, f.a, f.n, 1);
        EXPECT_NEAR(wert, flaeche / f.a, 1e-9);
        EXPECT_NEAR(schwerpunkt, (f.a - moment / flaeche) / f.a, 1e-9);
        CSTB3D::Voelligkeit(wert, schwerpunkt, f.a, f.n, 0);
        EXPECT_NEAR(wert, q(f.a), 1e-12);
        EXPECT_EQ(schwerpunkt, 0.0);
    }
    // The values every design aid quotes: a = 1, n = 2 gives 2/3 and 3/8;
    // the full block at -3.5 per mille gives 0.8095 and 0.416.
    double wert = 0.0, schwerpunkt = 0.0;
    CSTB3D::Voelligkeit(wert, schwerpunkt, 1.0, 2.0, 1);
    EXPECT_NEAR(wert, 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(schwerpunkt, 0.375, 1e-12);
    CSTB3D::Voelligkeit(wert, schwerpunkt, 1.75, 2.0, 1);
    EXPECT_NEAR(wert, 0.8095, 5e-5);
    EXPECT_NEAR(schwerpunkt, 0.416, 5e-4);
}

TEST(CSTB3DSpareq, RectangleBlocksOfTheDesignAids) {
    // 30 x 50 rectangle without bars. Uniform strain beyond the peak strain:
    // N = -fcd b h without moments about the centre. Zero line at mid-height
    // and -3.5 per mille at the top edge: N = -0.8095 fcd b h/2, resultant
    // 0.416 h/2 below the top edge, lever arm to the (empty) tension side
    // formed with a tension force of 1.0.
    Querschnitt q;
    q.Polygon(Rechteck(30, 50));
    Kraefte k = Spareq(q.rec, {-2.5, 0.0, 0.0});
    EXPECT_NEAR(k.n, -kFcd * 0.15, 1e-9 * kFcd * 0.15);
    EXPECT_NEAR(k.my, 0.0, 1e-9);
    EXPECT_NEAR(k.mz, 0.0, 1e-9);

    k = Spareq(q.rec, {0.0, 0.0, 3.5 / 0.25});
    double alpha = 0.0, ka = 0.0;
    CSTB3D::Voelligkeit(alpha, ka, 1.75, 2.0, 1);
    EXPECT_NEAR(k.n, -alpha * kFcd * 0.30 * 0.25, 1e-9 * kFcd);
    EXPECT_NEAR(q.rec.m_resultante[0], k.n, 1e-9 * kFcd);
    EXPECT_NEAR(q.rec.m_resultante[1] / q.rec.m_resultante[0], -0.25 + ka * 0.25, 1e-12);
    EXPECT_EQ(q.rec.m_resultante[3], 1.0);
    EXPECT_NEAR(q.rec.m_resultante[6], std::fabs(-0.25 + ka * 0.25), 1e-12);
}

TEST(CSTB3DSpareq, ConcreteTensionFadesAboveItsPeakStrain) {
    // Concrete tension up to 0.1 per mille: full tension branch while the
    // largest concrete strain stays at or below 0.1, none from 2 per mille
    // on, linear in between (the record's own fading rule).
    const double etu = 0.1;
    const Ebene ebenen[] = {{-0.5, 0.0, 1.6}, {-0.5, 0.0, 5.0}, {-0.5, 2.0, 9.0}, {-0.5, 0.0, 12.0}};
    for (const Ebene& e : ebenen) {
        SCOPED_TRACE(e.kz);
        Querschnitt q(etu);
        q.Polygon(Rechteck(30, 50));
        const Kraefte ist = Spareq(q.rec, e);
        Gesetz law;
        law.etu = etu;
        law.eps2b = q.rec.m_eps2b;
        const Kraefte soll = FaserIntegral(Rechteck(30, 50), e, law);
        EXPECT_NEAR(ist.n, soll.n, 1e-5 * kFcd * 0.15);
        EXPECT_NEAR(ist.my, soll.my, 1e-5 * kFcd * 0.15 * 0.25);
    }
}

TEST(CSTB3DSpareq, BarsAndTendonsWaitForTheFirstCall) {
    // Right after the reset only the concrete counts (the reference point is
    // the centre of the concrete alone); afterwards the bar adds its force,
    // less that of the concrete it displaces: at -1 per mille sigma_s = -1 /
    // eps_yd f_yd and sigma_c = -f_cd (2 x 0.5 - 0.5²) = -0.75 f_cd.
    Querschnitt q;
    q.Polygon(Rechteck(30, 50));
    q.Stab(0, 20, 10.0);
    q.rec.m_eps0 = -1.0;
    double n1, my1, mz1, n0, my0, mz0;
    q.rec.spareq(2, 0.0, 99.0, n1, my1, mz1);
    q.rec.m_neu = 0;
    q.rec.spareq(2, 0.0, 99.0, n0, my0, mz0);
    const double fs = (-kFyd * 1.0 / kEpsYd + 0.75 * kFcd) * 10e-4;
    EXPECT_NEAR(n0 - n1, fs, 1e-9);
    EXPECT_NEAR(my0 - my1, fs * 0.20, 1e-9);
}

namespace {

// Antiderivatives, from strain 0, of the compression law sigma = -f (1 - (1 -
// min(e/e1, 1))^n) without tension: Q = int sigma, R = int Q, S = int R, in
// long double. In closed form for every exponent, so the rectangle below
// needs no quadrature at all.
struct Stammfunktionen {
    long double f, e1, n;

    void Werte(long double eps, long double& q, long double& r, long double& s) const {
        if (eps >= 0.0L) {
            q = r = s = 0.0L;
            return;
        }
        const long double a = std::min(eps / e1, 1.0L), u = 1.0L - a;
        const long double n1 = n + 1.0L, n2 = n + 2.0L, n3 = n + 3.0L;
        q = -f * e1 * (a - (1.0L - std::pow(u, n1)) / n1);
        r = -f * e1 * e1 * (a * a / 2.0L - a / n1 + (1.0L - std::pow(u, n2)) / (n1 * n2));
        s = -f * e1 * e1 * e1 *
            (a * a * a / 6.0L - a * a / (2.0L * n1) + a / (n1 * n2) - (1.0L - std::pow(u, n3)) / (n1 * n2 * n3));
        if (eps < e1) {
            // Plateau beyond the peak strain.
            const long double d = eps - e1;
            s += r * d + q * d * d / 2.0L - f * d * d * d / 6.0L;
            r += q * d - f * d * d / 2.0L;
            q += -f * d;
        }
    }
};

// N, My, Mz of the rectangle [y0, y1] x [z0, z1] (m) under eps0 + ky y + kz z
// with ky and kz non-zero: the double integrals taken by the antiderivatives
// in z and then in y (and the other way round for Mz).
Kraefte RechteckGeschlossen(const Stammfunktionen& st, long double y0, long double y1, long double z0,
                            long double z1, long double eps0, long double ky, long double kz) {
    auto werte = [&](long double y, long double z, long double& q, long double& r, long double& s) {
        st.Werte(eps0 + ky * y + kz * z, q, r, s);
    };
    long double n = 0.0L, my = 0.0L, mz = 0.0L;
    const long double ys[2] = {y0, y1}, zs[2] = {z0, z1};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const long double vz = (i == 1 ? 1.0L : -1.0L) * (j == 1 ? 1.0L : -1.0L);
            long double q, r, s;
            werte(ys[i], zs[j], q, r, s);
            n += vz * r / (ky * kz);
            my += vz * (zs[j] * r / (ky * kz) - s / (ky * kz * kz));
            mz -= vz * (ys[i] * r / (ky * kz) - s / (kz * ky * ky));
        }
    return {static_cast<double>(n), static_cast<double>(my), static_cast<double>(mz)};
}

// Concrete with the exponent n and the C30/37 strains of the builder, no bars.
CSTB3D RechteckMitExponent(double n, double b_cm, double h_cm) {
    Querschnitt q(0.0, n);
    q.Polygon(Rechteck(b_cm, h_cm));
    return q.rec;
}

}  // namespace

TEST(CSTB3DSpareq, NonIntegerExponentReachesRoundOff) {
    // EC2 Table 3.1 lowers the exponent above C50/60 (C60/75 1.58954, C90/105
    // 1.4). The power law then has a weak singularity at the peak strain; the
    // edges are integrated by a graded rule there. Reference: the closed-form
    // antiderivatives of the law over a 30 x 50 rectangle. Planes with the
    // zero line inside (closed-form stress block) and without a gradient
    // across z; the integer exponent 2 is held to the same bound.
    const Ebene ebenen[] = {{-0.5, 5.0, 7.0}, {-1.0, -4.0, 9.0}, {0.3, 3.0, -8.0}, {-1.5, 6.0, 4.0},
                            {-2.4, 1.5, 8.5}};
    for (double n : {1.4, 1.58954, 1.75115, 2.0}) {
        for (const Ebene& e : ebenen) {
            SCOPED_TRACE("n=" + std::to_string(n) + " eps0=" + std::to_string(e.eps0) + " ky=" +
                         std::to_string(e.ky) + " kz=" + std::to_string(e.kz));
            CSTB3D rec = RechteckMitExponent(n, 30, 50);
            const Kraefte ist = Spareq(rec, e);
            ASSERT_LT(std::fabs(e.eps0), 5.0 * std::fabs(e.kz * rec.m_hoehe));  // closed-form block
            const Kraefte soll = RechteckGeschlossen({kFcd, -2.0L, n}, -0.15L, 0.15L, -0.25L, 0.25L, e.eps0, e.ky, e.kz);
            const double skala = kFcd * 0.15;
            EXPECT_NEAR(ist.n, soll.n, 1e-12 * skala);
            EXPECT_NEAR(ist.my, soll.my, 1e-12 * skala * 0.25);
            EXPECT_NEAR(ist.mz, soll.mz, 1e-12 * skala * 0.25);
        }
        // Bending about z alone: the column stress is constant, only the edge
        // integral along y carries the law.
        CSTB3D rec = RechteckMitExponent(n, 30, 50);
        const Kraefte ist = Spareq(rec, {-1.0, 12.0, 0.0});
        Stammfunktionen st{kFcd, -2.0L, n};
        long double q0, r0, s0, q1, r1, s1;
        st.Werte(-1.0L + 12.0L * -0.15L, q0, r0, s0);
        st.Werte(-1.0L + 12.0L * 0.15L, q1, r1, s1);
        const double nSoll = static_cast<double>(0.5L * (q1 - q0) / 12.0L);
        const double mzSoll = static_cast<double>(-0.5L * ((0.15L * q1 + 0.15L * q0) / 12.0L - (r1 - r0) / 144.0L));
        EXPECT_NEAR(ist.n, nSoll, 1e-12 * kFcd * 0.15);
        EXPECT_NEAR(ist.mz, mzSoll, 1e-12 * kFcd * 0.15 * 0.15);
        EXPECT_NEAR(ist.my, 0.0, 1e-9);
    }
}

TEST(CSTB3DSpareq, TangentIsTheDerivativeOfTheSectionForces) {
    // d(N, My, Mz) / d(eps0, ky, kz) against central differences of spareq,
    // for the parabola and a high-strength exponent, on a rectangle with bars
    // and on a T-beam, with the closed-form block (zero line inside) and
    // without a gradient across z: there the forces are exact and so is the
    // tangent (1e-7 of its scale f n / |eps1| A, times the extent for a
    // moment or a curvature). Under a small gradient across z the columns
    // take the three-point rule, whose error moves with the plane: the
    // tangent is the rule applied to the derivative of the law (5e-4 for the
    // parabola, 5e-3 for n = 1.4, whose derivative is singular at the peak).
    struct Fall {
        double eps0, ky, kz, toleranz;
    };
    const Fall faelle[] = {{-0.8, 0.0, 9.0, 1e-7},  {-0.5, 5.0, 7.0, 1e-7},  {-1.3, -3.0, 6.5, 1e-7},
                           {0.5, 2.0, -6.0, 1e-7},  {-1.0, 12.0, 0.0, 1e-7}, {-2.1, 0.7, 0.5, 5e-4}};
    for (double n : {2.0, 1.4}) {
        for (int schnitt = 0; schnitt < 2; ++schnitt) {
            Querschnitt q(0.0, n);
            double ausdehnung = 0.3;
            if (schnitt == 0) {
                q.Polygon(Rechteck(30, 50));
                for (double y : {-10.0, 10.0}) {
                    q.Stab(y, 20, 3.14);
                    q.Stab(y, -20, 2.01);
                }
            } else {
                q.Polygon({{-50, -60}, {50, -60}, {50, -45}, {15, -45}, {15, 0}, {-15, 0}, {-15, -45}, {-50, -45}});
                for (double y : {-10.0, 0.0, 10.0}) q.Stab(y, -5, 4.91);
                ausdehnung = 0.5;
            }
            CSTB3D& rec = q.rec;
            const double skala = kFcd * n / 2.0 * rec.m_abeton;
            for (const Fall& f : faelle) {
                SCOPED_TRACE("n=" + std::to_string(n) + " section " + std::to_string(schnitt) + " eps0=" +
                             std::to_string(f.eps0) + " ky=" + std::to_string(f.ky) + " kz=" + std::to_string(f.kz));
                rec.m_neu = 0;
                rec.m_ybez = 0.02;
                rec.m_zbez = -0.05;
                rec.m_eps0 = f.eps0, rec.m_ky = f.ky, rec.m_kz = f.kz;
                double t[3][3], n0, my0, mz0;
                rec.SpareqTangente(n0, my0, mz0, t);
                double nr, myr, mzr;
                rec.m_eps0 = f.eps0, rec.m_ky = f.ky, rec.m_kz = f.kz;
                rec.spareq(2, 0.0, 99.0, nr, myr, mzr);
                EXPECT_NEAR(n0, nr, 1e-12 * skala);
                EXPECT_NEAR(my0, myr, 1e-12 * skala);
                EXPECT_NEAR(mz0, mzr, 1e-12 * skala);
                const double schritt = 1e-5;
                for (int c = 0; c < 3; ++c) {
                    double plus[3], minus[3];
                    for (int v = 0; v < 2; ++v) {
                        double e[3] = {f.eps0, f.ky, f.kz};
                        e[c] += v == 0 ? schritt : -schritt;
                        rec.m_eps0 = e[0], rec.m_ky = e[1], rec.m_kz = e[2];
                        double* k = v == 0 ? plus : minus;
                        rec.spareq(2, 0.0, 99.0, k[0], k[1], k[2]);
                    }
                    for (int r = 0; r < 3; ++r) {
                        const double differenz = (plus[r] - minus[r]) / (2.0 * schritt);
                        const double s = skala * (r > 0 ? ausdehnung : 1.0) * (c > 0 ? ausdehnung : 1.0);
                        const double toleranz = (f.toleranz > 1e-7 && n != 2.0) ? 10.0 * f.toleranz : f.toleranz;
                        EXPECT_NEAR(t[r][c], differenz, toleranz * s) << "row " << r << " column " << c;
                    }
                }
            }
        }
    }
}

namespace {

// Compression and tension resultants of a section by zones: the concrete
// stresses by thin strips across y with exact polygon limits along z, split
// at the zero line and the peak strain (every piece lies on one side of the
// zero line), and the bars by their stresses. Force (kN) and its centroid
// (y, z in m).
struct Resultante {
    double f = 0.0, y = 0.0, z = 0.0;
};
struct Zonen {
    Resultante druck, zug;
};
Zonen ZonenIntegral(const std::vector<Punkt>& poly_cm, const std::vector<Stab>& staebe, const Ebene& e) {
    const Gesetz law;
    double fc = 0, fcy = 0, fcz = 0, ft = 0, fty = 0, ftz = 0;
    auto addiere = [&](double f, double y, double z) {
        if (f < 0.0) {
            fc += f, fcy += f * y, fcz += f * z;
        } else {
            ft += f, fty += f * y, ftz += f * z;
        }
    };
    std::vector<double> py, pz;
    for (const Punkt& p : poly_cm) py.push_back(p.y / 100.0), pz.push_back(p.z / 100.0);
    const size_t n = py.size();
    std::vector<double> ys = py;
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    static const double g5x[5] = {0.0469100770306680, 0.2307653449471585, 0.5, 0.7692346550528415,
                                  0.9530899229693320};
    static const double g5w[5] = {0.1184634425280945, 0.2393143352496832, 0.2844444444444444, 0.2393143352496832,
                                  0.1184634425280945};
    for (size_t iv = 0; iv + 1 < ys.size(); ++iv) {
        const int streifen = 2000;
        const double w = (ys[iv + 1] - ys[iv]) / streifen;
        for (int s = 0; s < streifen; ++s) {
            const double y = ys[iv] + (s + 0.5) * w;
            std::vector<double> zc;
            for (size_t i = 0; i < n; ++i) {
                const size_t j = (i + 1) % n;
                if ((py[i] - y) * (py[j] - y) < 0.0)
                    zc.push_back(pz[i] + (y - py[i]) / (py[j] - py[i]) * (pz[j] - pz[i]));
            }
            std::sort(zc.begin(), zc.end());
            for (size_t c = 0; c + 1 < zc.size(); c += 2) {
                std::vector<double> zb = {zc[c], zc[c + 1]};
                for (double knick : {-2.0, 0.0}) {
                    const double zk = (knick - e.eps0 - e.ky * y) / e.kz;
                    if (zk > zc[c] && zk < zc[c + 1]) zb.push_back(zk);
                }
                std::sort(zb.begin(), zb.end());
                for (size_t b = 0; b + 1 < zb.size(); ++b)
                    for (int q = 0; q < 5; ++q) {
                        const double z = zb[b] + g5x[q] * (zb[b + 1] - zb[b]);
                        addiere(w * g5w[q] * (zb[b + 1] - zb[b]) * law.Beton(e.eps0 + e.ky * y + e.kz * z), y, z);
                    }
            }
        }
    }
    for (const Stab& st : staebe) {
        const double y = st.y / 100.0, z = st.z / 100.0;
        addiere(law.StahlImBeton(e.eps0 + e.ky * y + e.kz * z) * st.as_cm2 * 1e-4, y, z);
    }
    return {{fc, fcy / fc, fcz / fc}, {ft, fty / ft, ftz / ft}};
}

}  // namespace

TEST(CSTB3DSpareq, LeverArmJoinsTheResultantsOfTheStresses) {
    // The lever arm is the distance between the resultants of the compressive
    // and the tensile stresses. On a flanged section the underside of a
    // flange is walked backwards and carries compression with a positive
    // sign: it must still join the compression. T-beam 100/30/15/70 cm and an
    // L-section with the flange on one side, zero line 20 cm below the top in
    // the web, -3.5 per mille at the top; and a skew biaxial state of a
    // rectangle with corner bars, where the resultants differ in both axes.
    struct Fall {
        const char* name;
        std::vector<Punkt> umriss;
        std::vector<Stab> staebe;
        Ebene ebene;
    };
    const std::vector<Stab> unten = {{-10, -5, 9.82}, {-3.3, -5, 9.82}, {3.3, -5, 9.82}, {10, -5, 9.82}};
    const Fall faelle[] = {
        {"T-beam",
         {{-50, -70}, {50, -70}, {50, -55}, {15, -55}, {15, 0}, {-15, 0}, {-15, -55}, {-50, -55}},
         unten,
         {8.75, 0.0, 17.5}},
        {"L-section", {{-15, -70}, {50, -70}, {50, -55}, {15, -55}, {15, 0}, {-15, 0}}, unten, {8.75, 0.0, 17.5}},
        {"skew rectangle",
         Rechteck(30, 50),
         {{-10, 20, 3.14}, {10, 20, 3.14}, {-10, -20, 3.14}, {10, -20, 3.14}},
         {-0.6, 9.0, 7.0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Querschnitt q;
        q.Polygon(f.umriss);
        for (const Stab& st : f.staebe) q.Stab(st.y, st.z, st.as_cm2);
        const Kraefte k = Spareq(q.rec, f.ebene);
        const Zonen soll = ZonenIntegral(f.umriss, f.staebe, f.ebene);
        const double* r = q.rec.m_resultante;
        EXPECT_NEAR(r[0], soll.druck.f, 1e-4 * std::fabs(soll.druck.f));
        EXPECT_NEAR(r[3], soll.zug.f, 1e-4 * std::fabs(soll.zug.f));
        EXPECT_NEAR(r[0] + r[3], k.n, 1e-9 * std::fabs(soll.druck.f));
        // Points as stored: (sum F z / F, sum -F y / F).
        EXPECT_NEAR(r[1] / r[0], soll.druck.z, 1e-4);
        EXPECT_NEAR(r[2] / r[0], -soll.druck.y, 1e-4);
        EXPECT_NEAR(r[4] / r[3], soll.zug.z, 1e-6);
        EXPECT_NEAR(r[5] / r[3], -soll.zug.y, 1e-6);
        EXPECT_NEAR(r[6], std::hypot(soll.druck.z - soll.zug.z, soll.druck.y - soll.zug.y), 1e-4);
    }
}
