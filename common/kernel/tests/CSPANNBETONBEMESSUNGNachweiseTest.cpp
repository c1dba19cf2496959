#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "kernel/CMquer.h"
#include "kernel/CSPANNBETONBEMESSUNG.h"
#include "KernelTold.h"

namespace {

using Record = CSPANNBETONBEMESSUNG;

// An independent model of the fixture section.
// The rectangle 30 x 60 cm of RectangleRovaInput.dat as a fibre section:
// depth u below the top edge, bars as layers: 2 x 1.13 cm² at u = 4.6 cm
// (group 2), 2 x 0.79 cm² skin bars at u = 30 cm (group 0), 3 x 3.14 cm²
// at u = 55 cm (group 1). Moments about mid-depth, positive with tension at
// the bottom; strains in per mille, compression negative.

struct Gesetze {
    double fcd;     // kN/m²
    double epsc2;   // strain at the peak (negative)
    double epscu;   // ultimate strain (negative)
    double n;       // exponent: 2 parabola-rectangle, 1 linear up to the peak
    double fyd;     // kN/m²
    double epsyd;   // yield strain (positive)
    // Design strain limit of the reinforcing steel: 25 per mille (DIN
    // 1045-1 9.2.4, the German annex to EC2), 5 per mille by DIN 1045 17.2.1.
    double epssu = 25.0;
};

struct Lage {
    double u, a;  // m, m²
};

class Faser {
public:
    static constexpr double b = 0.30, h = 0.60;

    Faser(const Gesetze& g, double aUnten, bool betonZug) : m_g(g), m_zug(betonZug) {
        m_lagen = {{0.046, 2.26e-4}, {0.30, 1.58e-4}, {0.55, aUnten}};
    }

    // Concrete: the parabola-rectangle law of EC2 3.1.7 (3.17), or linear up to
    // the peak for n = 1. In tension, when switched on, the same curve
    // mirrored with a peak at 0.95 |eps_c2| (at most 1.99 per mille) that
    // keeps its full height while the largest concrete strain stays below
    // that peak and fades out linearly until 2 per mille.
    double Beton(double eps, double epsMax) const {
        if (eps < 0.0) return -m_g.fcd * (1.0 - Potenz(1.0 - std::min(eps / m_g.epsc2, 1.0)));
        if (!m_zug) return 0.0;
        double et = -0.95 * m_g.epsc2;
        if (et > 2.0) et = 1.99;
        const double c = std::clamp((2.0 - epsMax) / (2.0 - et), 0.0, 1.0);
        const double ft = m_g.fcd * et / -m_g.epsc2 * c;
        return ft * (1.0 - Potenz(1.0 - std::min(eps / et, 1.0)));
    }
    // Steel with a horizontal top branch.
    double Stahl(double eps) const { return m_g.fyd * std::clamp(eps / m_g.epsyd, -1.0, 1.0); }

    // N (kN) and M (kNm) of the plane eps(u) = eo + k u; concrete by Simpson's rule.
    void Kraefte(double eo, double k, double& n, double& m) const {
        constexpr int kStreifen = 2000;
        const double du = h / kStreifen;
        const double epsMax = std::max(eo, eo + k * h);
        n = m = 0.0;
        for (int i = 0; i <= kStreifen; ++i) {
            const double w = (i == 0 || i == kStreifen) ? 1.0 : (i % 2 ? 4.0 : 2.0);
            const double u = i * du;
            const double f = w * Beton(eo + k * u, epsMax) * b * du / 3.0;
            n += f;
            m += f * (u - h / 2);
        }
        // Each bar takes the place of the concrete around it (net concrete
        // area, EC2 3.1.7, DIN 1045-1 10.2): sigma_s - sigma_c over its area.
        for (const Lage& l : m_lagen) {
            const double f = (Stahl(eo + k * l.u) - Beton(eo + k * l.u, epsMax)) * l.a;
            n += f;
            m += f * (l.u - h / 2);
        }
    }

    // Resistance to a pure moment: the failure plane (top fibre at eps_cu or
    // bottom bars at 25 per mille) with N = 0; also its bottom steel strain.
    double Widerstand(double& epsStahl) const {
        const double us = m_lagen.back().u;
        double lo = 0.0, hi = 2.0, eo = 0.0, k = 0.0;
        for (int i = 0; i < 80; ++i) {
            const double t = (lo + hi) / 2;
            const double et = t <= 1.0 ? m_g.epscu * t : m_g.epscu;
            const double es = t <= 1.0 ? m_g.epssu : m_g.epssu * (2.0 - t);
            eo = et;
            k = (es - et) / us;
            double n = 0.0, m = 0.0;
            Kraefte(eo, k, n, m);
            (n > 0.0 ? lo : hi) = t;
        }
        double n = 0.0, m = 0.0;
        Kraefte(eo, k, n, m);
        epsStahl = eo + k * us;
        return m;
    }

    // The plane under N = 0 and the moment m: the strain at the top for a
    // curvature, then the curvature, both by bisection (forces grow with them).
    void Zustand(double mZiel, double& eo, double& k) const {
        double klo = 0.0, khi = 40.0;
        for (int j = 0; j < 60; ++j) {
            k = (klo + khi) / 2;
            double lo = -k * h - 5.0, hi = 5.0;
            for (int i = 0; i < 60; ++i) {
                eo = (lo + hi) / 2;
                double n = 0.0, m = 0.0;
                Kraefte(eo, k, n, m);
                (n > 0.0 ? hi : lo) = eo;
            }
            double n = 0.0, m = 0.0;
            Kraefte(eo, k, n, m);
            (m > mZiel ? khi : klo) = k;
        }
    }

    std::vector<Lage> m_lagen;

private:
    double Potenz(double x) const { return m_g.n == 2.0 ? x * x : x; }
    Gesetze m_g;
    bool m_zug;
};

// The design codes with the concrete and steel of the fixture: C30/37 and
// B500 (DIN 1045: B 25 and BSt 500 S). f_cd = alpha f_ck / gamma_c with the
// kernel's alpha (0.85 for DIN 1045-1 and EC2 NA (DE), else 1.0) and
// gamma_c = 1.5; f_yd = 500 / 1.15; DIN 1045 designs with beta_R = 17.5 and
// beta_S = 500 and a line up to beta_R / E_b; SIA 262 with eps_cu = -3.0
// and its own eps_yd.
// The service checks (kinds 4 to 7) take the linear-elastic law with
// gamma_M = 1.0 (EC2 2.4.2.4 (2), 7.1, 7.2; DIN 1045-1 11.1): the concrete a
// line of the secant modulus up to the ultimate strain, the steel E_s up to
// f_yk. E_cm of C30/37: 33000 MN/m² (EC2 Table 3.1, also the annexes),
// 28300 (DIN 1045-1 Table 9), 10000 f_cm^(1/3) = 33619.8 (SIA 262 (10));
// DIN 1045 B 25: E_b = 30000 (Table 11); its steel strain stops at 5 per
// mille. E_s 200000 (EC2 3.2.7 (4), DIN
// 1045-1 9.2.4), 205000 (SIA 262 3.2.2.4), 210000 (DIN 1045 BSt 500 S).
struct Code {
    int norm;
    int beton;
    Gesetze g;
    double mBemessung;  // design moment of kinds 2 and 3 (kNm)
    Gesetze gebrauch;
};
const double kFyd = 500000.0 / 1.15;
// The service law of a concrete modulus and ultimate strain and a steel modulus (MN/m², per mille).
Gesetze Gebrauch(double ecm, double epscu, double es) {
    return {ecm * -epscu, epscu, epscu, 1.0, 500000.0, 500.0 / es * 1000.0};
}
const Code kCodes[] = {
    {0, 1, {17500.0, -17.5 / 30000.0 * 1000.0, -3.5, 1.0, 500000.0, 500.0 / 210000.0 * 1000.0, 5.0}, 170.0,
     Gebrauch(30000.0, -3.5, 210000.0)},
    {1, 4, {17000.0, -2.0, -3.5, 2.0, kFyd, kFyd / 200000.0}, 280.0, Gebrauch(28300.0, -3.5, 200000.0)},
    {2, 4, {20000.0, -2.0, -3.5, 2.0, kFyd, kFyd / 200000.0}, 280.0, Gebrauch(33000.0, -3.5, 200000.0)},
    {3, 4, {20000.0, -2.0, -3.0, 2.0, kFyd, 2.12089}, 280.0, Gebrauch(10000.0 * std::cbrt(38.0), -3.0, 205000.0)},
    {11, 4, {17000.0, -2.0, -3.5, 2.0, kFyd, kFyd / 200000.0}, 280.0, Gebrauch(33000.0, -3.5, 200000.0)},
    {12, 4, {20000.0, -2.0, -3.5, 2.0, kFyd, kFyd / 200000.0}, 280.0, Gebrauch(33000.0, -3.5, 200000.0)},
    {13, 4, {20000.0, -2.0, -3.5, 2.0, kFyd, kFyd / 200000.0}, 280.0, Gebrauch(33000.0, -3.5, 200000.0)},
};
constexpr double kAUnten = 9.42e-4;

CMquer Fixture(int norm, int beton) {
    CMquer q;
    FILE* f = std::fopen(KOSTRA_TEST_DATA "/RectangleRovaInput.dat", "r");
    EXPECT_NE(f, nullptr);
    int unten = 0, oben = 0;
    if (f) {
        EXPECT_EQ(q.Datei(f, 1, unten, oben), 0);
        std::fclose(f);
    }
    q.norm = norm;
    q.ibeton = beton;
    return q;
}

// One check through the module's protocol: factors, control values (crack
// switch, crack class: 1 = wk 0.3), section, load case, check list, layers, run.
int Pruefe(Record& r, const CMquer& q, int art, double vz, double my, int fb102 = 0, int klasse = 1) {
    const double faktoren[3] = {1.0, 1.0, 1.0};
    r.SetzeFaktoren(faktoren, 0);
    r.SetzeSteuerwerte(fb102, 0, 0, klasse);
    r.SetzeQuerAusCq(q, 1.0, 0.0);
    r.LoescheLastfaelle();
    const double lf[6] = {0.0, 0.0, vz, 0.0, my, 0.0};
    r.NeuerLastfall(1, lf);
    int flags[7] = {};
    flags[art - 1] = 1;
    const int tags[1] = {1};
    r.SetzeNachweise(1, flags, 7, tags);
    r.SetzeBewehrungslagen();
    return r.RechneNachweise();
}

// Stresses (MN/m²) at the corners and bars of the model under the moment:
// largest and smallest concrete stress, largest and smallest steel stress.
std::vector<double> Spannungen(const Faser& f, double m) {
    double eo = 0.0, k = 0.0;
    f.Zustand(m, eo, k);
    const double epsMax = std::max(eo, eo + k * Faser::h);
    const double oben = f.Beton(eo, epsMax), unten = f.Beton(eo + k * Faser::h, epsMax);
    const double sOben = f.Stahl(eo + k * 0.046), sUnten = f.Stahl(eo + k * 0.55);
    return {std::max(oben, unten) / 1000, std::min(oben, unten) / 1000, std::max(sOben, sUnten) / 1000,
            std::min(sOben, sUnten) / 1000};
}

// Bottom reinforcement (m²) for which the resistance reaches the required
// safety times the moment: 1.0, or for DIN 1045 the safety of its 17.2.2
// that falls from 2.1 to 1.75 as the steel strain rises from 0 to 3 per mille.
double Bemessung(const Code& c, double m) {
    double lo = 1e-4, hi = 60e-4;
    for (int i = 0; i < 60; ++i) {
        const double a = (lo + hi) / 2;
        double es = 0.0;
        const double mr = Faser(c.g, a, false).Widerstand(es);
        const double gamma = c.norm == 0 ? std::clamp(2.1 - 0.35 * es / 3.0, 1.75, 2.1) : 1.0;
        (mr > gamma * m ? hi : lo) = a;
    }
    return (lo + hi) / 2;
}

class RechneNachweiseTest : public ::testing::Test {
protected:
    void SetUp() override { kerneltest::ForgetKernelTold(); }
    void TearDown() override { kerneltest::ForgetKernelTold(); }
};

// Every check kind under every design code against the fibre model. Stress
// tolerance 0.001 MN/m² (the strain-state iteration stops on a force
// residual), resistance 0.05 %, required safety 1e-4 (the design's stop
// criterion), reinforcement 0.01 cm².
TEST_F(RechneNachweiseTest, EveryKindAndCodeAgreesWithTheFibreModel) {
    auto r = std::make_unique<Record>();
    for (const Code& c : kCodes) {
        SCOPED_TRACE(c.norm);
        const CMquer q = Fixture(c.norm, c.beton);

        // Kind 1: ultimate safety of My = 150 kNm = M_R / 150.
        ASSERT_EQ(Pruefe(*r, q, 1, 0.0, 150.0), 0);
        EXPECT_EQ(r->m_ErgStatus, kNachweisErfuellt);
        double es = 0.0;
        const double mr = Faser(c.g, kAUnten, false).Widerstand(es);
        EXPECT_NEAR(r->m_Erg[12], mr / 150.0, 5e-4 * mr / 150.0);
        EXPECT_NEAR(r->m_Erg[1], mr, 5e-4 * mr);
        double erg[30];
        r->HoleErgebnisse(0, erg);
        for (int i = 0; i < 30; ++i) EXPECT_EQ(erg[i], r->m_Erg[i]);

        // Kinds 2 and 3: the bottom bars scaled to the required area.
        const double erf = Bemessung(c, c.mBemessung) * 1e4;
        for (int art : {3, 2}) {
            SCOPED_TRACE(art);
            ASSERT_EQ(Pruefe(*r, q, art, 150.0, c.mBemessung), 0);
            EXPECT_EQ(r->m_ErgStatus, kNachweisErfuellt);
            EXPECT_NEAR(r->m_Erg[4], 9.42, 1e-9);
            EXPECT_NEAR(r->m_Erg[7], erf, 0.01);
            EXPECT_NEAR(r->m_Erg[6], erf / 9.42, 0.01 / 9.42);
            EXPECT_NEAR(r->m_Bwf, r->m_Erg[6], 1e-12);
            EXPECT_NEAR(r->m_Erg[12], c.norm == 0 ? 1.75 : 1.0, 1e-4);
            // The top bars lie in compression and are not designed.
            EXPECT_EQ(r->m_Erg[8], 0.0);
        }
        // Shear follow-up of kind 2: the acting shear force reaches the
        // routine of the code (SIA 262 keeps it in element 4, DIN 1045
        // reports the nominal shear stress in element 1).
        if (c.norm == 0)
            EXPECT_GT(r->m_SchubErg[1], 0.0);
        else
            EXPECT_NEAR(r->m_SchubErg[c.norm == 3 ? 4 : 15], 150.0, 1e-9);

        // Kind 4: state I, concrete tension on, My = 20 kNm.
        ASSERT_EQ(Pruefe(*r, q, 4, 0.0, 20.0), 0);
        const std::vector<double> s1 = Spannungen(Faser(c.gebrauch, kAUnten, true), 20.0);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(r->m_SigMaxMin[i], s1[i], 1e-3) << "state I " << i;
        EXPECT_GT(r->m_SigMaxMin[0], 0.5);  // the concrete carries tension

        // Kinds 5, 6 and 7: state II, My = 120 kNm; the crack check (kind 6)
        // takes the steel stress of the bottom bars, the stresses of kind 5
        // run no crack check. The crack table of DIN 1045 asks for concrete
        // tension, which the cracked section never shows: that check is
        // reported as not run.
        const std::vector<double> s2 = Spannungen(Faser(c.gebrauch, kAUnten, false), 120.0);
        for (int art : {5, 6, 7}) {
            SCOPED_TRACE(art);
            const bool geprueft = art != 6 || c.norm != 0;
            EXPECT_EQ(Pruefe(*r, q, art, 0.0, 120.0), geprueft ? 0 : -1);
            EXPECT_EQ(r->m_ErgStatus, geprueft ? kNachweisErfuellt : kNachweisRissNichtGeprueft);
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(r->m_SigMaxMin[i], s2[i], 1e-3) << "state II " << i;
            EXPECT_NEAR(r->m_SigMaxMin[0], 0.0, 1e-9);
            if (art == 6 && (c.norm == 12 || c.norm == 13)) {
                // The French and British annexes ask for the diameter too:
                // (7.6N) with h_cr = h/2 = 0.30 m before cracking, k_c = 0.4,
                // h - d = 0.05 m, f_ct,eff = 2.9: phi_s = 1.2 phi_s*, so the
                // 20 mm bars need phi_s* >= 16.67 mm, a steel stress of at
                // most 240 - 40 (0.667 / 9) = 237.04 MN/m² (Table 7.2N, wk
                // 0.3). The bottom bars grow by 2 % steps until it holds.
                ASSERT_GT(s2[2], 237.04);
                EXPECT_LE(r->m_RissErg[0], 237.04);
                EXPECT_GT(r->m_RissErg[0], 237.04 / 1.03);
                continue;
            }
            EXPECT_NEAR(r->m_RissErg[0], art != 6 || !geprueft ? 0.0 : s2[2], 1e-3);
        }
    }
}

// EC2 7.3.3 Table 7.3N (wk 0.3) and 7.3.2 (7.1) with Table 7.2N, and EC2
// 6.2.2 (1) (6.2.a) on the fixture under EC2.
TEST_F(RechneNachweiseTest, CrackAndShearValuesOfEc2) {
    auto r = std::make_unique<Record>();
    const Code& c = kCodes[2];
    const CMquer q = Fixture(2, 4);

    // Kind 6: bar spacing by Table 7.3N at the steel stress, the bottom edge
    // in tension, the provided bottom area as the crack reinforcement.
    ASSERT_EQ(Pruefe(*r, q, 6, 0.0, 120.0), 0);
    const double sigma = Spannungen(Faser(c.gebrauch, kAUnten, false), 120.0)[2];
    ASSERT_GT(sigma, 240.0);
    ASSERT_LT(sigma, 280.0);
    EXPECT_NEAR(r->m_RissErg[1], 200.0 - (sigma - 240.0) / 40.0 * 50.0, 1e-2);
    EXPECT_NEAR(r->m_RissErg[3], 0.1, 1e-12);
    EXPECT_NEAR(r->m_RissErg[4], 9.42, 1e-9);

    // The same check: minimum crack reinforcement under pure bending, bottom edge,
    // bar 20 mm: kc = 0.4, k = 1 - 0.35 (0.6 - 0.3) / 0.5 = 0.79,
    // f_ct,eff = f_ctm = 2.9, A_ct = 0.30 x 0.30 below the centroid;
    // phi* = 20 x 3.0 / 2.9 = 20.69 mm gives sigma_s = 200 + (25 - 20.69) /
    // (25 - 16) x 40 MN/m² from Table 7.2N.
    const double sigmaS = 200.0 + (25.0 - 20.0 * 3.0 / 2.9) / 9.0 * 40.0;
    const double asMin = 0.4 * 0.79 * 2.9 * 0.09 / sigmaS * 1e4;
    EXPECT_NEAR(r->m_AsRiss[0][6], asMin, 1e-3);
    EXPECT_NEAR(r->m_RissErg[4], std::max(asMin, 9.42), 1e-9);

    // Kind 2: V_Rd,c = 0.18 / 1.5 k (100 rho_l f_ck)^(1/3) b_w d with
    // d = 0.55, b_w = 0.30 (the zero line across the web), k = 1 + sqrt(0.2 / d),
    // and A_sl the bars in tension (bottom and skin bars) times the
    // reinforcement factor of the design.
    ASSERT_EQ(Pruefe(*r, q, 2, 150.0, 280.0), 0);
    const double bwf = r->m_Bwf;
    const double asl = (9.42 + 1.58) * 1e-4 * bwf;
    const double rho = std::min(asl / (0.30 * 0.55), 0.02);
    const double k = 1.0 + std::sqrt(0.2 / 0.55);
    const double vrdc = 0.18 / 1.5 * k * std::cbrt(100.0 * rho * 30.0) * 0.30 * 0.55 * 1000.0;
    EXPECT_NEAR(r->m_SchubErg[5], vrdc, 0.05);
    EXPECT_NEAR(r->m_SchubErg[15], 150.0, 1e-9);
}

// Sum of the group 1 and 2 point areas over the main part's area.
double Bewehrungsgrad(const Record& r) {
    double a = 0.0;
    for (int i = 0; i < r.m_NSb; ++i)
        if (r.m_Sb_Stgru[i] == 1 || r.m_Sb_Stgru[i] == 2) a += r.m_Sb_A[i];
    return a / r.m_A[0];
}

bool AlleNull(const double* werte, int n) {
    return std::all_of(werte, werte + n, [](double v) { return v == 0.0; });
}

// Every way a check can end without its results, each run on a record that
// has just passed a check. A failed check used to leave the passing one's
// numbers in the reused record, and the caller could not tell; now the slots
// are cleared before every check and the status names the outcome.
TEST_F(RechneNachweiseTest, FailedChecksReportWhyAndNeverShowEarlierResults) {
    struct Fall {
        const char* was;
        int norm, beton, art;
        double vz, my;
        int fb102, klasse;
        void (*aendern)(CMquer&);
        int status;
        bool ergebnisse;  // the stress results of the state found stay
        bool erhoeht;     // the reinforcement was raised to the 10 % limit
    };
    const auto nichts = [](CMquer&) {};
    const auto obenOhneGruppe = [](CMquer& q) { q.kgruppe[1] = 0; };
    const auto untenWeit = [](CMquer& q) { q.ke[3] = 35.0; };
    const auto sechsAussparungen = [](CMquer& q) { q.nausp = 6; };
    const Fall faelle[] = {
        {"a design beyond the largest ratio", 2, 4, 3, 0.0, 3000.0, 0, 1, nichts, kNachweisBewehrungsgrenze, false,
         true},
        {"kind 7 ends at once", 2, 4, 7, 0.0, 1000.0, 0, 1, nichts, kNachweisKernFehler, false, false},
        {"no bar on the tension side", 2, 4, 5, 0.0, -1000.0, 0, 1, obenOhneGruppe, kNachweisKernFehler, false,
         false},
        {"an unknown crack switch", 1, 4, 6, 0.0, 120.0, 5, 1, nichts, kNachweisRissNichtGeprueft, true, false},
        {"SIA spacing above 300 mm in class A", 3, 4, 6, 0.0, 120.0, 0, 0, untenWeit, kNachweisRissNichtErfuellt,
         true, false},
        {"a crack check more steel cannot satisfy", 12, 4, 6, 0.0, 120.0, 0, 0, untenWeit,
         kNachweisRissNichtErfuellt, true, true},
        {"a DIN 1045 shear limit", 0, 2, 2, 3000.0, 170.0, 0, 1, nichts, kNachweisSchubGrenze, true, false},
        {"a section the record cannot hold", 2, 4, 1, 0.0, 150.0, 0, 1, sechsAussparungen, kNachweisEingabeFehler,
         false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        kerneltest::ForgetKernelTold();
        auto r = std::make_unique<Record>();
        ASSERT_EQ(Pruefe(*r, Fixture(2, 4), 6, 0.0, 120.0), 0);
        ASSERT_GT(r->m_Erg[1], 0.0);
        ASSERT_GT(r->m_RissErg[0], 0.0);

        CMquer q = Fixture(f.norm, f.beton);
        f.aendern(q);
        EXPECT_NE(Pruefe(*r, q, f.art, f.vz, f.my, f.fb102, f.klasse), 0);
        EXPECT_EQ(r->m_ErgStatus, f.status);
        EXPECT_EQ(AlleNull(r->m_Erg, 30), !f.ergebnisse);
        // Crack results: cleared unless the check ran and only reports.
        const bool rissWerte = f.status == kNachweisRissNichtErfuellt && !f.erhoeht;
        EXPECT_EQ(AlleNull(r->m_RissErg, 10), !rissWerte);
        // The DIN 1045 shear routine writes nothing once a limit is exceeded.
        EXPECT_TRUE(AlleNull(r->m_SchubErg, 30));
        if (f.status == kNachweisEingabeFehler) {
            EXPECT_EQ(kerneltest::KernelTold().size(), 1u);
            continue;
        }
        EXPECT_TRUE(kerneltest::KernelTold().empty());
        // The reinforcement stops above 10 % of the main part, one 2 % step
        // beyond it at most; a check that cannot raise leaves it as it was.
        const double grad = Bewehrungsgrad(*r);
        auto frisch = std::make_unique<Record>();
        frisch->SetzeQuerAusCq(q, 1.0, 0.0);
        if (f.erhoeht) {
            EXPECT_GT(grad, 0.1);
            EXPECT_LT(grad, 0.102);
        } else {
            EXPECT_NEAR(r->m_Sb_A[4], frisch->m_Sb_A[4], 1e-12);
        }
        // Only the tension side grows.
        EXPECT_NEAR(r->m_Sb_A[1], frisch->m_Sb_A[1], 1e-12);
    }
}

// A crack check that is not satisfied raises the bottom bars by 2 % steps
// until it is: EC2 with wk 0.2 mm and 20 mm bars at 100 mm under My = 140
// kNm, where the cracked section's steel stress lies above the 280 MN/m²
// that the tables allow for wk 0.2 mm.
TEST_F(RechneNachweiseTest, CrackCheckRaisesTheReinforcementUntilSatisfied) {
    auto r = std::make_unique<Record>();
    const CMquer q = Fixture(2, 4);
    const double my = 140.0;
    const std::vector<double> gegeben = Spannungen(Faser(kCodes[2].gebrauch, kAUnten, false), my);
    ASSERT_GT(gegeben[2], 280.0);
    ASSERT_EQ(Pruefe(*r, q, 6, 0.0, my, 0, 0), 0);
    EXPECT_EQ(r->m_ErgStatus, kNachweisErfuellt);
    const double faktor = r->m_Sb_A[4] / 3.14e-4;
    EXPECT_GT(faktor, 1.02);
    // The crack values are those of the raised section: the steel stress of
    // the fibre model with the raised bottom bars. The check's stresses stay
    // those of the section as given, which the raised bars would hide.
    const double sigma = Spannungen(Faser(kCodes[2].gebrauch, kAUnten * faktor, false), my)[2];
    EXPECT_NEAR(r->m_RissErg[0], sigma, 1e-3);
    EXPECT_NEAR(r->m_RissErg[4], 9.42 * faktor, 1e-9);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(r->m_SigMaxMin[i], gegeben[i], 1e-3) << i;
    EXPECT_NEAR(r->m_Erg[23], gegeben[2], 1e-3);
    EXPECT_NEAR(r->m_GrafikAs[r->m_Indgr[5] - 1], 3.14e-4, 1e-12);  // a bottom bar as given
    // The strain state's tension zone and tensioned bars, kept from the
    // core's state block: the raised bottom bars and a row above them. The
    // core runs once more after the results are kept, and its iteration
    // stops on a force residual, so the two agree to that residual.
    EXPECT_NEAR(r->m_ZustW1, r->m_Kern.m_zustand.m_azug[1], 1e-6);
    EXPECT_GT(r->m_ZustW1, 0.0);
    EXPECT_NEAR(r->m_ZustW2, r->m_Kern.m_zustand.m_aszug[1], 1e-9);
    EXPECT_GT(r->m_ZustW2, 9.42e-4 * faktor);
    // With My negative the order is smallest, largest concrete, smallest,
    // largest steel stress.
    ASSERT_EQ(Pruefe(*r, q, 6, 0.0, -40.0), 0);
    EXPECT_LT(r->m_SigMaxMin[0], r->m_SigMaxMin[1]);
    EXPECT_LT(r->m_SigMaxMin[2], r->m_SigMaxMin[3]);
    EXPECT_NEAR(r->m_SigMaxMin[1], 0.0, 1e-9);
}

// A_s,max bounds the bars laid, not only the area the design needs (EN
// 1992-1-1 9.2.1.1 (3): 0.04 A_c for the tension and for the compression
// reinforcement each). The 30 x 60 rectangle (A_c = 1800 cm², A_s,max =
// 72.00 cm²) with its three bottom bars laid at 25.00 cm² each designed for
// My = 50 kNm needs about 2.5 cm², far below the bound. The compression zone
// is shallower than the top bars' 4.6 cm (the bars in tension carry at least
// 3.84 x 434.78 = 167 kN, 0.81 x 0.30 x 20 x x = 0.167 MN: x >= 3.4 cm, and
// the 50 kNm keep it near that), so every bar is in tension: laid are 3 x
// 25.00 = 75.00 cm², the skin bars 2 x 0.79 = 1.58 and the top bars 2.26
// cm²: 78.84 cm² > 72.00, not met. With 22.50 cm² a bar: 67.50 + 3.84 =
// 71.34 cm² <= 72.00, met.
TEST_F(RechneNachweiseTest, AsMaxBoundsTheBarsLaid) {
    const struct {
        double stab;  // cm², each bottom bar
        double zug;   // cm², the bars laid in tension
        bool inGrenze;
    } faelle[] = {{25.0, 78.84, false}, {22.5, 71.34, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.stab);
        auto r = std::make_unique<Record>();
        const CMquer q = Fixture(2, 4);
        const double faktoren[3] = {1.0, 1.0, 1.0};
        r->SetzeFaktoren(faktoren, 0);
        r->SetzeSteuerwerte(0, 0, 0, 1);
        r->SetzeQuerAusCq(q, 1.0, 0.0);
        r->LoescheLastfaelle();
        const double lf[6] = {0.0, 0.0, 0.0, 0.0, 50.0, 0.0};
        r->NeuerLastfall(1, lf);
        int flags[7] = {0, 0, 1, 0, 0, 0, 0};
        const int tags[1] = {1};
        r->SetzeNachweise(1, flags, 7, tags);
        r->SetzeBewehrungslagen();
        int unten = 0;
        for (int i = 0; i < r->m_NSb; ++i)
            if (r->m_Sb_Stgru[i] == 1) r->m_Sb_A[i] = f.stab * 1e-4, ++unten;
        ASSERT_EQ(unten, 3);
        ASSERT_EQ(r->RechneNachweise(), 0);
        const CSPANNBETONBEMESSUNG::Bemessungszustand& z = r->m_BemZustand;
        ASSERT_TRUE(z.gerechnet);
        EXPECT_LT(r->m_Bwf * 3 * f.stab, 5.0);  // the design needs a few cm² only
        EXPECT_NEAR(z.asMax, 72.0, 1e-9);
        EXPECT_LT(z.xd * 0.55, 0.046);  // the top bars lie in the tension zone
        EXPECT_NEAR(z.asZug, f.zug, 1e-6);
        EXPECT_EQ(z.InAsMax(), f.inGrenze);
        EXPECT_EQ(z.Haelt(), f.inGrenze);
    }
}

}  // namespace
