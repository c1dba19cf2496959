// The safety iteration with derivatives from the integration pass and warm
// starts, and the strain state without its safety check in front, against the
// iterations step by step (finite differences, every safety iteration from
// its own start): over a table of random sections, grades and loads both must
// reach the same states within the stopping tolerances of the iterations; the
// strain states agree to the bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "CSTB3DTestSection.h"
#include "kernel/CSTB3D.h"
#include "kernel/Kennlinien.h"

using namespace stbtest;

namespace {

// A small fixed generator, so the table is the same on every platform.
class Zufall {
public:
    explicit Zufall(std::uint64_t s) : m_s(s) {}
    double Zahl(double von, double bis) {
        m_s = m_s * 6364136223846793005ULL + 1442695040888963407ULL;
        return von + (bis - von) * static_cast<double>(m_s >> 11) / 9007199254740992.0;
    }
    int Ganz(int von, int bis) { return std::min(bis, von + static_cast<int>(Zahl(0.0, bis - von + 1))); }

private:
    std::uint64_t m_s;
};

struct Fall {
    std::string name;
    CSTB3D rec;
    double n = 0, my = 0, mz = 0;  // kN, kNm
    double nSkala = 0, mSkala = 0;  // fcd Ac (kN) and fcd Ac h (kNm)
};

// EC2 concrete of the database (grade index 1 to 13: C12/15 to C90/105, the
// grades above C50/60 with their lower exponent and limit strains), B500.
bool Materialien(CSTB3D& rec, int grad) {
    double fck = 0, fcd = 0, e2 = 0, eu = 0, ecm = 0, n = 0;
    if (HoleBetonKennlinie(2, 0, 0, 1, grad, fck, fcd, e2, eu, ecm, n, 1.0, 0) != 0) return false;
    rec.SetzeMaterial(-1);
    const double beton[7] = {fcd, e2, eu, 0.0, 0.0, n, ecm};
    const double stahl[7] = {kFyd, -kEpsYd, kEpsSu, 0.0, kEpsYd, 1.0, 200000.0};
    rec.SetzeMaterial(1, beton);
    rec.SetzeMaterial(2, stahl);
    rec.SetzeMaterial(-2);
    return true;
}

void Umriss(CSTB3D& rec, const std::vector<Punkt>& p) {
    std::vector<double> y, z;
    for (const Punkt& q : p) {
        y.push_back(q.y);
        z.push_back(q.z);
    }
    const std::vector<double> flaeche(p.size(), -1e9);
    rec.SetzeGruppe(1, static_cast<int>(p.size()), 1, -1, y.data(), z.data(), flaeche.data(), -1);
}

// Random rectangles, T-beams and circles (cm) with bars near the faces (bottom
// bars design group 1, the others group 2), and forces from pure bending to
// compression or tension with biaxial bending, scaled to the section.
std::vector<Fall> Faelle(int anzahl) {
    Zufall z(20261214);
    std::vector<Fall> faelle;
    while (static_cast<int>(faelle.size()) < anzahl) {
        Fall f;
        const int grad = z.Ganz(3, 13);
        if (!Materialien(f.rec, grad)) continue;
        const int form = z.Ganz(0, 2);
        const double b = z.Zahl(25, 80), h = z.Zahl(30, 100), c = 5.0;
        int g = 2;
        auto stab = [&](double y, double zz, int bemgr) {
            const double a = z.Zahl(1.0, 5.0) * 1e-4;
            f.rec.SetzeGruppe(g++, 1, 2, 1, &y, &zz, &a, bemgr);
        };
        double ac;
        if (form == 0) {
            Umriss(f.rec, Rechteck(b, h));
            const int k = z.Ganz(2, 4);
            for (int i = 0; i < k; ++i) {
                const double y = -b / 2 + c + (b - 2 * c) * i / (k - 1);
                stab(y, h / 2 - c, 1);
                stab(y, -h / 2 + c, 2);
            }
            ac = b * h;
        } else if (form == 1) {
            const double bf = b + z.Zahl(40, 120), hf = z.Zahl(12, 25);
            Umriss(f.rec, {{-bf / 2, -h / 2}, {bf / 2, -h / 2}, {bf / 2, -h / 2 + hf}, {b / 2, -h / 2 + hf},
                           {b / 2, h / 2}, {-b / 2, h / 2}, {-b / 2, -h / 2 + hf}, {-bf / 2, -h / 2 + hf}});
            for (double y : {-b / 2 + c, 0.0, b / 2 - c}) stab(y, h / 2 - c, 1);
            for (double y : {-bf / 2 + c, bf / 2 - c}) stab(y, -h / 2 + c, 2);
            ac = b * h + (bf - b) * hf;
        } else {
            const double r = h / 2;
            Umriss(f.rec, Kreis(r, 24));
            const int k = z.Ganz(6, 10);
            for (int i = 0; i < k; ++i) {
                const double w = 2.0 * kPi * (i + 0.5) / k;
                stab((r - c) * std::cos(w), (r - c) * std::sin(w), std::sin(w) > 0 ? 1 : 2);
            }
            f.rec.m_qtyp = 3;
            ac = kPi * r * r;
        }
        f.rec.m_Norm = 2;
        f.rec.m_au = f.rec.m_ao = c;
        // Forces in proportion to the concrete's strength: fcd Ac (kN) and
        // fcd Ac h (kNm).
        const double fcdAc = f.rec.Mat(0, 1) * ac * 1e-4, m0 = fcdAc * h / 100.0;
        f.nSkala = fcdAc;
        f.mSkala = m0;
        const double art = z.Zahl(0, 1);
        f.n = art < 0.2 ? 0.0 : (art < 0.85 ? -z.Zahl(0.05, 0.6) * fcdAc : z.Zahl(0.02, 0.15) * fcdAc);
        f.my = z.Zahl(0.02, 0.2) * m0 * (z.Zahl(0, 1) < 0.8 ? 1.0 : -1.0);
        f.mz = z.Zahl(0, 1) < 0.3 ? 0.0 : z.Zahl(-0.08, 0.08) * m0;
        f.name = "case " + std::to_string(faelle.size()) + " form " + std::to_string(form) + " grade " +
                 std::to_string(grad) + " N=" + std::to_string(f.n) + " My=" + std::to_string(f.my) +
                 " Mz=" + std::to_string(f.mz);
        faelle.push_back(f);
    }
    return faelle;
}

struct Lauf {
    int code = 0;
    int bild = 0;
    double as[5] = {};
    CSTB3D rec;
};

Lauf Rechne(const CSTB3D& vorlage, bool referenz, int mode, double n, double my, double mz) {
    Lauf l;
    l.rec = vorlage;
    l.rec.m_referenceIterations = referenz;
    const int option[4] = {0, 0, 1, 3};
    const double last[7] = {n, 0.0, 0.0, 0.0, my, mz, 1.0};
    l.code = l.rec.stbm3d(mode, option, last);
    if (mode == 4) l.rec.AsBewehrung(l.bild, l.as);
    return l;
}

}  // namespace

// Both safety iterations stop once the direction of the resistance is within
// 1e-4 (radians, in forces normalised by the section's resistances) of the
// forces' or the steps fall below 1e-4: the ultimate forces agree to about
// 1e-4 of the resistances, the safety to a few 1e-4 where the ultimate surface
// lies oblique to the forces; 1e-3 leaves room for that.
constexpr double kToleranz = 1e-3;

TEST(CSTB3DIteration, DesignsAgreeWithTheStepByStepIteration) {
    // Both ratio iterations stop once the safety is within 1e-4 of the
    // required value: the designed areas agree to the area that moves the
    // safety by the tolerance of the safety iterations.
    int verglichen = 0;
    for (const Fall& f : Faelle(60)) {
        SCOPED_TRACE(f.name);
        const Lauf neu = Rechne(f.rec, false, 4, f.n, f.my, f.mz);
        const Lauf alt = Rechne(f.rec, true, 4, f.n, f.my, f.mz);
        // Where the step-by-step iteration does not settle there is nothing
        // to compare with; the other way round is a fault.
        if (alt.code == 1 && neu.code != 1) continue;
        ASSERT_EQ(neu.code, alt.code);
        if (neu.code != 0) continue;
        ++verglichen;
        EXPECT_EQ(neu.bild, alt.bild);
        double summe = 0.0;
        for (double a : alt.as) summe += a;
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(neu.as[i], alt.as[i], 5.0 * kToleranz * summe) << i;
        EXPECT_NEAR(neu.rec.m_erg[12], alt.rec.m_erg[12], kToleranz);  // safety reached
        EXPECT_NEAR(neu.rec.m_erg[0], alt.rec.m_erg[0], kToleranz * f.nSkala);
        for (int i : {1, 2}) EXPECT_NEAR(neu.rec.m_erg[i], alt.rec.m_erg[i], kToleranz * f.mSkala) << i;
        EXPECT_LT(neu.rec.m_integrationen, alt.rec.m_integrationen);
    }
    EXPECT_GE(verglichen, 40);
}

TEST(CSTB3DIteration, SafetyAndStrainStatesAgreeWithTheStepByStepIteration) {
    // Mode 3: the safety of the forces with the bars as given. Mode 2: the
    // strain state under half and nine tenths of the ultimate forces, and
    // beyond them the ultimate state; both Newton iterations stop at a change
    // of strain below 1e-4 or a relative residual below 1e-4.
    int zustaende = 0;
    for (const Fall& f : Faelle(60)) {
        SCOPED_TRACE(f.name);
        const Lauf s3 = Rechne(f.rec, false, 3, f.n, f.my, f.mz);
        const Lauf r3 = Rechne(f.rec, true, 3, f.n, f.my, f.mz);
        if (r3.code == 1 && s3.code != 1) continue;
        ASSERT_EQ(s3.code, r3.code);
        if (s3.code != 0) continue;
        // The step-by-step iteration may stop on a step below 1e-4 of the
        // domain value where the resistance changes fast with it, short of
        // the direction of the forces by more than the faster one.
        const double sicherheit = r3.rec.m_erg[12];
        EXPECT_NEAR(s3.rec.m_erg[12], sicherheit, 2.0 * kToleranz * sicherheit);

        for (double anteil : {0.5, 0.9, 1.4}) {
            SCOPED_TRACE("share of the ultimate forces " + std::to_string(anteil));
            const double k = anteil * sicherheit;
            const Lauf s = Rechne(f.rec, false, 2, k * f.n, k * f.my, k * f.mz);
            const Lauf r = Rechne(f.rec, true, 2, k * f.n, k * f.my, k * f.mz);
            if (r.code == 1 && s.code != 1) continue;
            ASSERT_EQ(s.code, r.code);
            if (anteil > 1.0) {
                // Beyond the ultimate state: that state is reported.
                EXPECT_EQ(s.code, 1);
                EXPECT_NEAR(s.rec.m_erg[12], r.rec.m_erg[12], 2.0 * kToleranz * r.rec.m_erg[12]);
                continue;
            }
            if (s.code != 0) continue;
            ++zustaende;
            // A change of strain below 1e-4 at three points, or forces within
            // 1e-4 of the targets: the extreme strains agree to a few 1e-4.
            EXPECT_NEAR(s.rec.m_eps1b, r.rec.m_eps1b, 2e-3);
            EXPECT_NEAR(s.rec.m_eps2s, r.rec.m_eps2s, 2e-3);
            EXPECT_NEAR(s.rec.m_eps2b, r.rec.m_eps2b, 2e-3);
            // The Newton iteration is the same; only the safety check before
            // it is left out: the state and its stiffness agree to the bit.
            for (int i = 0; i < 30; ++i) EXPECT_EQ(s.rec.m_erg[i], r.rec.m_erg[i]) << i;
            EXPECT_EQ(s.rec.m_eps0, r.rec.m_eps0);
            EXPECT_EQ(s.rec.m_ky, r.rec.m_ky);
            EXPECT_EQ(s.rec.m_kz, r.rec.m_kz);
            EXPECT_LT(s.rec.m_integrationen, r.rec.m_integrationen);
        }
    }
    EXPECT_GE(zustaende, 60);
}

// Strips of plates (1 m wide, thin, five bars at each face) under bending
// with little or no axial force, designed with the bottom bars. The ratio
// iteration first finds the safety at its largest ratio, where the
// resistances are many times those near the design; a regula falsi that kept
// that normalisation let its safety iterations stop up to 4e-4 off the
// direction of the forces, circled short of the required safety and gave up
// (a plate then kept no bottom reinforcement). Every case here circled so.
TEST(CSTB3DIteration, PlateStripDesignsAgreeWithTheStepByStepIteration) {
    struct Streifen {
        int grad;
        double h, n, my, a;  // cm, kN/m, kNm/m, m² per bar
    };
    const Streifen tabelle[] = {
        {3, 16.0, 0.3, 25.0, 1e-4},   {3, 16.0, 0.0, 25.0, 1e-4},  {3, 16.0, -20.0, 25.0, 1e-4},
        {3, 20.0, 0.3, 40.0, 1e-4},   {3, 20.0, -20.0, 40.0, 1e-4}, {4, 16.0, 0.3, 60.0, 1e-4},
        {4, 16.0, 0.3, 60.0, 0.3e-4}, {4, 16.0, 0.0, 60.0, 1e-4},  {4, 16.0, -20.0, 60.0, 1e-4},
    };
    for (const Streifen& s : tabelle) {
        SCOPED_TRACE("grade " + std::to_string(s.grad) + " h=" + std::to_string(s.h) + " n=" + std::to_string(s.n) +
                     " m=" + std::to_string(s.my) + " a=" + std::to_string(s.a));
        CSTB3D rec;
        ASSERT_TRUE(Materialien(rec, s.grad));
        Umriss(rec, Rechteck(100.0, s.h));
        const double c = 3.0;
        int g = 2;
        for (int i = 0; i < 5; ++i) {
            const double y = -40.0 + 20.0 * i;
            double z = s.h / 2 - c;
            rec.SetzeGruppe(g++, 1, 2, 1, &y, &z, &s.a, 1);
            z = -s.h / 2 + c;
            rec.SetzeGruppe(g++, 1, 2, 1, &y, &z, &s.a, 2);
        }
        rec.m_Norm = 2;
        rec.m_au = rec.m_ao = c;
        const Lauf neu = Rechne(rec, false, 4, s.n, s.my, 0.0);
        const Lauf alt = Rechne(rec, true, 4, s.n, s.my, 0.0);
        ASSERT_EQ(alt.code, 0);
        ASSERT_EQ(neu.code, 0);
        EXPECT_EQ(neu.bild, alt.bild);
        double summe = 0.0;
        for (double a : alt.as) summe += a;
        EXPECT_GT(neu.as[0] + neu.as[1], 0.0);
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(neu.as[i], alt.as[i], 5.0 * kToleranz * summe) << i;
        EXPECT_NEAR(neu.rec.m_erg[12], alt.rec.m_erg[12], kToleranz);
        EXPECT_LT(neu.rec.m_integrationen, alt.rec.m_integrationen);
    }
}
