// Section forces of a strain plane: the exact edge integration against an
// independent fibre integration, and the stress-block values of the law.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CSTB3DTestSection.h"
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
        kreis.staebe.push_back({25 * std::cos(i * M_PI / 4), 25 * std::sin(i * M_PI / 4), 3.14});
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
                const double f = Gesetz::Stahl(e.eps0 + e.ky * st.y / 100 + e.kz * st.z / 100) * st.as_cm2 * 1e-4;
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
