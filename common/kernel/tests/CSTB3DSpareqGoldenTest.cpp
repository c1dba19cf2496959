// Section forces of many random sections and strain planes against the
// values the integration gave before its inner loop was rewritten for speed
// (tests/data/spareq_golden.txt, written again when the bars began to take
// the place of the concrete around them): the rewrite changes no result
// beyond 1e-12 of the section's own scale. The sections: rectangles, T-beams,
// L-shapes and hollow boxes with 2 to 12 bars, in C30/37 with and without
// concrete tension, and in C70/85 (the non-integer exponent); the planes:
// given directly (with and without a gradient across z, and nearly without
// one) and from a direction with a strain-domain value, with the tangent.
// KOSTRA_WRITE_SPAREQ_GOLDEN=<file> writes the table anew instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CSTB3DTestSection.h"
#include "kernel/CSTB3D.h"

using namespace stbtest;

namespace {

// A generator whose sequence is the same with every standard library.
class Zufall {
public:
    explicit Zufall(std::uint64_t seed) : m_s(seed) {}
    double Gleich(double a, double b) {  // uniform in [a, b)
        m_s = m_s * 6364136223846793005ULL + 1442695040888963407ULL;
        return a + (b - a) * static_cast<double>(m_s >> 11) * 0x1.0p-53;
    }
    int Ganz(int a, int b) { return a + static_cast<int>(Gleich(0.0, 1.0) * (b - a + 1)); }

private:
    std::uint64_t m_s;
};

// One random section; its scale (kN) is fcd times the bounding area.
Querschnitt Zufallsquerschnitt(Zufall& z, double& massstab) {
    const int art = z.Ganz(0, 2);
    const double tension = art == 1 ? 0.1 : 0.0;
    const double n = art == 2 ? 1.43744 : 2.0;
    Querschnitt q(tension, n);
    const double b = z.Gleich(20.0, 80.0), h = z.Gleich(30.0, 120.0);
    switch (z.Ganz(0, 3)) {
        case 0: q.Polygon(Rechteck(b, h)); break;
        case 1: {  // T-beam: flange on top
            const double bw = b * z.Gleich(0.2, 0.6), hf = h * z.Gleich(0.1, 0.3);
            q.Polygon({{-bw / 2, -h / 2}, {bw / 2, -h / 2}, {bw / 2, h / 2 - hf}, {b / 2, h / 2 - hf},
                       {b / 2, h / 2}, {-b / 2, h / 2}, {-b / 2, h / 2 - hf}, {-bw / 2, h / 2 - hf}});
            break;
        }
        case 2: {  // L-shape
            const double t1 = b * z.Gleich(0.2, 0.5), t2 = h * z.Gleich(0.2, 0.5);
            q.Polygon({{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, -h / 2 + t2}, {-b / 2 + t1, -h / 2 + t2},
                       {-b / 2 + t1, h / 2}, {-b / 2, h / 2}});
            break;
        }
        default: {  // hollow box
            q.Polygon(Rechteck(b, h));
            q.Polygon(Umgekehrt(Rechteck(b * z.Gleich(0.3, 0.7), h * z.Gleich(0.3, 0.7))), 1);
            break;
        }
    }
    const int staebe = z.Ganz(2, 12);
    for (int i = 0; i < staebe; ++i)
        q.Stab(z.Gleich(-0.4, 0.4) * b, z.Gleich(-0.45, 0.45) * h, z.Gleich(0.5, 5.0), z.Ganz(0, 2));
    q.rec.m_Norm = 2;
    q.rec.m_au = q.rec.m_ao = 5.0;
    q.rec.m_bwf = z.Gleich(0.5, 2.0);
    massstab = kFcd * b * h * 1e-4;
    return q;
}

constexpr int kQuerschnitte = 40;
constexpr int kEbenen = 12;

// Every value of one section, plane after plane: N, My, Mz and the lever arm
// of spareq, then N, My, Mz, the lever arm and the nine tangent entries of
// the same plane from a direction and a domain value.
std::vector<double> Werte(int index, double& massstab) {
    Zufall z(1000 + static_cast<std::uint64_t>(index));
    Querschnitt q = Zufallsquerschnitt(z, massstab);
    CSTB3D& rec = q.rec;
    rec.m_neu = 0;
    std::vector<double> werte;
    for (int e = 0; e < kEbenen; ++e) {
        // Strains in per mille, gradients per metre of the section in cm.
        rec.m_eps0 = z.Gleich(-3.5, 10.0);
        rec.m_ky = z.Gleich(-20.0, 20.0);
        const int quer = z.Ganz(0, 3);
        rec.m_kz = quer == 0 ? 0.0 : quer == 1 ? z.Gleich(-1e-10, 1e-10) : z.Gleich(-20.0, 20.0);
        double n = 0, my = 0, mz = 0;
        rec.spareq(2, 0.0, 99.0, n, my, mz);
        werte.insert(werte.end(), {n, my, mz, rec.m_resultante[6]});
        double t[3][3];
        const double winkel = z.Gleich(-3.2, 3.2), x = z.Gleich(0.0, 33.0);
        rec.DehnungNachWinkel(winkel, x, n, my, mz);
        rec.SpareqTangente(n, my, mz, t);
        werte.insert(werte.end(), {n, my, mz, rec.m_resultante[6]});
        for (auto& zeile : t) werte.insert(werte.end(), zeile, zeile + 3);
    }
    return werte;
}

}  // namespace

TEST(CSTB3DSpareq, RandomSectionsKeepTheirForcesAcrossTheRewrite) {
    if (const char* ziel = std::getenv("KOSTRA_WRITE_SPAREQ_GOLDEN")) {
        std::ofstream out(ziel);
        for (int i = 0; i < kQuerschnitte; ++i) {
            double massstab = 0.0;
            for (double w : Werte(i, massstab)) {
                char text[40];
                std::snprintf(text, sizeof text, "%.17g", w);
                out << text << "\n";
            }
        }
        GTEST_SKIP() << "written: " << ziel;
    }
    std::ifstream in(KOSTRA_TEST_DATA "/spareq_golden.txt");
    ASSERT_TRUE(in) << "no golden table";
    for (int i = 0; i < kQuerschnitte; ++i) {
        SCOPED_TRACE(i);
        double massstab = 0.0;
        const std::vector<double> werte = Werte(i, massstab);
        for (std::size_t k = 0; k < werte.size(); ++k) {
            std::string zeile;
            ASSERT_TRUE(std::getline(in, zeile)) << "table ends early";
            const double alt = std::strtod(zeile.c_str(), nullptr);
            // The lever arms (the fourth value of each group) against their
            // own size, forces, moments and the tangent against fcd times
            // the bounding area.
            const std::size_t stelle = k % 17;
            const bool hebel = stelle == 3 || stelle == 7;
            const double bezug = std::max({std::fabs(alt), hebel ? 1.0 : massstab});
            ASSERT_LE(std::fabs(werte[k] - alt), 1e-12 * bezug) << "value " << k << ": " << werte[k] << " was " << alt;
        }
    }
}
