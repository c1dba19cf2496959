// Crack checks by limit diameter and bar spacing, the crack check of DIN 1045
// and the minimum crack reinforcement per bar diameter. The checks of the
// other codes are compared with an evaluator of their formulas written out
// here once more from the code tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "CSTB3DBalken.h"
#include "kernel/CSTB3D.h"
#include "kernel/MaterialWerte.h"

using namespace stbtest;

namespace {

// Tables of the codes.

const double kSig[8] = {160, 200, 240, 280, 320, 360, 400, 450};
// DIN 1045-1 Tab. 20 (ds* in mm) and Tab. 21 (spacing in mm), wk 0.2 / 0.3 / 0.4.
const double kDsDin[3][8] = {{28, 18, 13, 9, 7, 6, 5, 4}, {42, 28, 19, 14, 11, 8, 7, 5}, {56, 36, 25, 18, 14, 11, 9, 7}};
const double kSpacing[3][8] = {
    {200, 150, 100, 50, 0, 0, 0, 0}, {300, 250, 200, 150, 100, 50, 0, 0}, {300, 300, 250, 200, 150, 100, 0, 0}};
// EC2 Tab. 7.2N in the kernel's form (160 MN/m² as 200) and the German
// annex's Tab. 7.2DE.
const double kDsEc2[3][8] = {{16, 16, 12, 8, 6, 5, 4, 0}, {25, 25, 16, 12, 10, 8, 6, 5}, {32, 32, 20, 16, 12, 10, 8, 6}};
const double kDsDe[3][8] = {{27, 17, 12, 9, 7, 5, 4, 3}, {41, 26, 18, 13, 10, 8, 7, 5}, {54, 35, 24, 18, 14, 11, 9, 7}};

// Straight line through the points (x ascending), constant beyond the ends.
double Gerade(std::vector<std::pair<double, double>> p, double x) {
    std::sort(p.begin(), p.end(), [](auto& a, auto& b) { return a.first < b.first; });
    if (x <= p.front().first) return p.front().second;
    if (x >= p.back().first) return p.back().second;
    for (size_t i = 1; i < p.size(); ++i)
        if (x <= p[i].first) {
            const auto [x0, y0] = p[i - 1];
            const auto [x1, y1] = p[i];
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
        }
    return 0.0;
}

double UeberSpannung(const double* zeile, double sig) {
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i < 8; ++i) p.push_back({kSig[i], zeile[i]});
    return Gerade(p, sig);
}

// The stress at which a diameter is the limit diameter (the row read backwards).
double SpannungZuDurchmesser(const double* zeile, double ds) {
    std::vector<std::pair<double, double>> p;
    for (int i = 7; i >= 0; --i) p.push_back({zeile[i], kSig[i]});
    // Equal diameters at the start of a row: the lower stress belongs to the larger.
    std::stable_sort(p.begin(), p.end(), [](auto& a, auto& b) { return a.first < b.first; });
    return Gerade(p, ds);
}

// The section of a case.

// B500 with E_s = 200000 MN/m², elastic up to f_yd (the law of the tests).
double Stahl(double eps) { return std::clamp(200.0 * eps, -kFyd / 1000.0, kFyd / 1000.0); }

struct Querschnittsfall {
    double b, h;                // cm
    double oben, unten;         // edge strains, per mille
    double au, ao;              // cm
    double epsAt(double z_cm) const { return unten + (unten - oben) / h * z_cm; }
    double sigUnten() const { return Stahl(epsAt(-au)); }
    double sigOben() const { return Stahl(epsAt(-(h - ao))); }
    // Concrete with a strain of 0 or more (m²).
    double act() const {
        double x = 0.0;
        if (oben >= 0 && unten >= 0)
            x = h;
        else if (unten > 0)
            x = unten / (unten - oben) * h;
        else if (oben > 0)
            x = oben / (oben - unten) * h;
        return b * x * 1e-4;
    }
};

enum Variante { kDin, kDinFB, kEc2, kEc2De, kEc2F, kEc2Gb, kSia };
const char* const kNamen[] = {"RissFb102", "RissFb102FB", "RissEC2", "RissEC2NADE", "RissEC2NA12", "RissEC2NA13", "RissSIA"};
const int kNorm[] = {1, 1, 2, 11, 12, 13, 3};

int Pruefe(CSTB3D& r, Variante v, double maxsig, double act) {
    switch (v) {
    case kDin: return r.RissFb102(maxsig, -1.0, act);
    case kDinFB: return r.RissFb102FB(maxsig, -1.0, act);
    case kEc2: return r.RissEC2(maxsig, -1.0, act);
    case kEc2De: return r.RissEC2NADE(maxsig, -1.0, act);
    case kEc2F: return r.RissEC2NA12(maxsig, -1.0, act);
    case kEc2Gb: return r.RissEC2NA13(maxsig, -1.0, act);
    case kSia: return r.RissSIA(maxsig, -1.0, act);
    }
    return 99;
}

struct Riss {
    int ergebnis;
    std::array<double, 10> e;
};

struct Eingabe {
    Variante v;
    int klasse;
    double fct, fyd;
    double n_kN, ac, h;  // kN, m², m
    double act;          // m²
    int rand;
    double sig, sig2;    // stresses of the first edge's check and of the lowest bar
    double s[2], dm[2], hd[2];  // bottom, top: spacing (mm), diameter (mm), h - d (m)
    double maxsig;
};

// kc of EC2 7.3.2 eq. 7.2 / DIN 1045-1 eq. 128, with the kernel's k1 and
// denominator: DIN k1 f_ct,eff, EC2 codes (h / h*) k1 f_ct,eff.
double KcVon(const Eingabe& x) {
    const double sigc = x.n_kN / 1000.0 / x.ac;
    const double hs = std::min(x.h, 1.0);
    const double k1 = sigc <= 0 ? 1.5 : x.h / hs * 2.0 / 3.0;
    const bool din = x.v == kDin || x.v == kDinFB;
    const double kc = 0.4 * (1.0 + sigc / ((din ? 1.0 : x.h / hs) * k1 * x.fct));
    return kc < 0 ? 0.4 : std::min(kc, 1.0);
}

double KVon(Variante v, double h) {
    const bool din = v == kDin || v == kDinFB;
    const double oben = din ? 0.8 : 1.0, unten = din ? 0.5 : 0.65;
    return Gerade({{0.3, oben}, {0.8, unten}}, h);
}

// Depth of the tension zone just before the first crack (EC2 7.3.3 (2)
// h_cr, DIN 1045-1 h_t): the uncracked rectangle with f_ct,eff at the edge
// and N / A_c at mid-depth, the stress linear between them; at most h.
double HcrVon(const Eingabe& x) {
    const double sigc = x.n_kN / 1000.0 / x.ac;
    if (sigc >= x.fct) return x.h;
    return std::min(x.h, x.h / 2 * x.fct / (x.fct - sigc));
}

// Factor on the limit diameter for the tension zone.
double JVon(const Eingabe& x, double hd) {
    const double kc = KcVon(x), k = KVon(x.v, x.h);
    const double ht = HcrVon(x);
    switch (x.v) {
    case kDin:
    case kDinFB: return std::max(x.fct / 3.0, kc * k * ht / (4 * hd) * x.fct / 3.0);
    case kEc2De: return std::max(x.fct / 2.9, kc * k * ht / (4 * hd) * x.fct / 2.9);
    default: return kc * ht / (2 * hd) * x.fct / 2.9;
    }
}

bool SiaRegel(int klasse, double sig, double s, double& zul) {
    if (sig > 435) return false;
    const std::vector<std::pair<double, double>> b = {{255, 300}, {291, 250}, {327, 210}, {363, 180}, {399, 150}, {435, 130}};
    const std::vector<std::pair<double, double>> c = {{135, 300}, {195, 200}, {255, 120}, {315, 80}, {375, 65}, {435, 55}};
    zul = klasse == 0 ? 300 : Gerade(klasse == 1 ? b : c, sig);
    return s <= zul;
}

Riss Erwarte(const Eingabe& x) {
    Riss r{0, {}};
    if (x.v == kSia) {
        r.e = {x.sig, 0, x.fyd, x.rand + 0.1, double(x.klasse), x.maxsig, 32, 0, 0, 0};
        double zul = 0;
        const int e = x.rand == 0 ? 0 : 1;
        if (x.klasse < 0 || x.klasse > 2 || !SiaRegel(x.klasse, x.sig, x.s[e], zul)) return {-1, r.e};
        r.e[1] = zul;
        if (x.rand != 2) return r;
        if (!SiaRegel(x.klasse, x.sig2, x.s[0], zul)) return {-1, r.e};
        r.e[7] = x.sig2;
        r.e[8] = zul;
        return r;
    }
    const bool din = x.v == kDin || x.v == kDinFB;
    const int klasse = x.v == kDin ? std::abs(x.klasse) : x.klasse;
    r.e[5] = x.sig;
    if (klasse < 0 || klasse > (x.v == kDinFB ? 1 : 2)) return {-1, r.e};
    const double* ds = din ? kDsDin[klasse] : x.v == kEc2De ? kDsDe[klasse] : kDsEc2[klasse];
    const double* sp = kSpacing[klasse];
    const double zul = klasse == 0 ? 280 : 360;
    const int e = x.rand == 0 ? 0 : 1;
    if (x.sig > zul) return {-1, r.e};
    const bool beide = x.v == kEc2F || x.v == kEc2Gb;  // both criteria must hold

    auto kante = [&](double sig, double s, double dm, double hd, bool erste, double& dss, double& grenz) {
        dss = UeberSpannung(sp, sig);
        if (x.v == kDinFB) {
            if (erste) dss *= JVon(x, hd);
            grenz = UeberSpannung(ds, sig) * x.fct / 3.0;
            return !(dm > grenz && s > dss);
        }
        grenz = UeberSpannung(ds, sig) * JVon(x, hd);
        if (beide) return s <= dss && dm <= grenz;
        return !(dm > grenz && std::min(sp[0], s) > dss);
    };
    double dss = 0, grenz = 0;
    if (!kante(x.sig, x.s[e], x.dm[e], x.hd[e], true, dss, grenz)) return {-1, r.e};
    r.e[0] = x.sig;
    r.e[1] = dss;
    r.e[3] = x.rand + 0.1;
    if (x.v == kEc2)
        r.e[5] = KcVon(x) * KVon(x.v, x.h) * x.fct * x.act / x.sig;
    else if (x.v != kEc2De)
        r.e[5] = x.maxsig;
    r.e[6] = grenz;
    if (x.rand != 2) return r;
    if (x.sig2 > zul || !kante(x.sig2, x.s[0], x.dm[0], x.hd[0], false, dss, grenz)) return {-1, r.e};
    r.e[7] = x.sig2;
    r.e[8] = dss;
    r.e[9] = grenz;
    return r;
}

struct Szenario {
    const char* was;
    Querschnittsfall q;
    double n_kN;
    int klasse;
    double su, so, dsu, dso;  // spacing and diameter (cm) at the bottom and the top
    int rand;
};

// The record of a scenario for a design code, with the stresses of the plane.
struct Aufbau {
    Balken balken;
    Eingabe eingabe;
};

Aufbau Baue(const Szenario& sz, Variante v) {
    Aufbau a{Balken(sz.q.b, sz.q.h, 10.0, sz.q.au, 5.0, sz.q.ao), {}};
    CSTB3D& r = a.balken.rec();
    a.balken.Dehnung(sz.q.oben, sz.q.unten);
    r.m_Norm = kNorm[v];
    r.m_ibeton = HoleBetonIndex(r.m_Norm, "C30/37");
    r.m_istahl = HoleStahlIndex(r.m_Norm, "B500B");
    r.m_iwk = sz.klasse;
    r.m_fb102 = v == kDinFB;
    r.m_last[0] = sz.n_kN;
    r.m_sabst[0] = sz.su;
    r.m_sabst[1] = sz.so;
    r.m_dsu = sz.dsu;
    r.m_dso = sz.dso;
    Eingabe& x = a.eingabe;
    x.v = v;
    x.klasse = sz.klasse;
    x.fct = v == kSia ? 0.0 : 2.9;  // f_ctm of C30/37
    x.fyd = 500 / 1.15;
    x.n_kN = sz.n_kN;
    x.ac = sz.q.b * sz.q.h * 1e-4;
    x.h = sz.q.h / 100;
    x.act = sz.q.act();
    x.rand = sz.rand;
    x.sig = std::max(sz.q.sigUnten(), sz.q.sigOben());
    x.sig2 = std::max(0.0, sz.q.sigUnten());
    x.s[0] = sz.su * 10, x.s[1] = sz.so * 10;
    x.dm[0] = sz.dsu * 10, x.dm[1] = sz.dso * 10;
    x.hd[0] = sz.q.au / 100, x.hd[1] = sz.q.ao / 100;
    x.maxsig = 4.25;
    return a;
}

// 30 x 50 cm with bars 5 cm from the edges; 30 x 120 cm for the depth limit.
const Querschnittsfall kBiegung{30, 50, -1.0, 1.2, 5, 5};       // bottom bar 196 MN/m²
const Querschnittsfall kBiegung268{30, 50, -1.0, 1.6, 5, 5};    // 268
const Querschnittsfall kBiegung340{30, 50, -1.0, 2.0, 5, 5};    // 340
const Querschnittsfall kStuetze{30, 50, 1.5, -1.0, 5, 5};        // top bar 250
const Querschnittsfall kZug{30, 50, 0.6, 1.0, 5, 5};             // 192 bottom, 128 top
const Querschnittsfall kTief{30, 120, -1.0, 1.0, 6, 6};         // 1.2 m deep
const Querschnittsfall kFlach{100, 20, -1.5, 0.8, 3, 3};        // 0.2 m deep slab strip

const Szenario kSzenarien[] = {
    {"bending, fine bars", kBiegung, 0, 1, 15, 15, 1.2, 1.0, 0},
    {"bending, wide spacing and coarse bars", kBiegung, 0, 1, 30, 30, 2.8, 1.0, 0},
    {"bending, wide spacing but fine bars", kBiegung, 0, 1, 30, 30, 0.8, 1.0, 0},
    {"bending, close spacing but coarse bars", kBiegung, 0, 1, 10, 10, 2.8, 1.0, 0},
    {"bending under compression, wk 0.2", kBiegung268, -500, 0, 20, 20, 2.5, 1.0, 0},
    {"bending under compression, wk 0.3", kBiegung268, -500, 1, 5, 20, 1.0, 1.0, 0},
    {"bending, wk 0.4", kBiegung268, 0, 2, 12, 12, 1.6, 1.0, 0},
    {"stress above the class 0 limit", kBiegung340, 0, 0, 10, 10, 1.0, 1.0, 0},
    {"stress below the class 1 limit", kBiegung340, 0, 1, 5, 10, 0.8, 1.0, 0},
    {"hogging under tension", kStuetze, 300, 2, 20, 10, 1.0, 2.0, 1},
    {"hogging, wide top spacing", kStuetze, 300, 1, 20, 30, 1.0, 2.5, 1},
    {"tension, both edges pass", kZug, 800, 1, 10, 10, 1.2, 1.2, 2},
    {"tension, wide bottom spacing, coarse bars", kZug, 800, 1, 35, 10, 6.0, 1.2, 2},
    {"deep section under tension", kTief, 400, 1, 20, 20, 2.0, 1.6, 0},
    {"thin slab strip", kFlach, 0, 1, 15, 15, 1.0, 1.0, 0},
    {"crack class -1", kBiegung, 0, -1, 15, 15, 1.2, 1.0, 0},
    {"crack class 2", kBiegung, 0, 2, 15, 15, 1.2, 1.0, 0},
    {"crack class 3", kBiegung, 0, 3, 15, 15, 1.2, 1.0, 0},
};

}  // namespace

TEST(CSTB3DRiss, ChecksOfEveryCodeAgreeWithTheirFormulas) {
    int erfuellt[7] = {}, verfehlt[7] = {};
    for (int v = kDin; v <= kSia; ++v) {
        for (const Szenario& sz : kSzenarien) {
            SCOPED_TRACE(std::string(kNamen[v]) + ": " + sz.was);
            Aufbau a = Baue(sz, static_cast<Variante>(v));
            CSTB3D& r = a.balken.rec();
            ASSERT_EQ(r.HoleRand(), sz.rand);
            ASSERT_NEAR(r.m_azug, a.eingabe.act, 1e-12);
            ASSERT_NEAR(r.m_erg[23], a.eingabe.sig, 1e-9);
            ASSERT_NEAR(r.StahlspannungRand(), a.eingabe.sig2, 1e-9);
            const Riss soll = Erwarte(a.eingabe);
            std::fill(r.m_brissErg, r.m_brissErg + 10, 77.0);  // cleared by every check
            EXPECT_EQ(Pruefe(r, static_cast<Variante>(v), a.eingabe.maxsig, a.eingabe.act), soll.ergebnis);
            for (int i = 0; i < 10; ++i)
                EXPECT_NEAR(r.m_brissErg[i], soll.e[i], 1e-9 * std::max(1.0, std::fabs(soll.e[i]))) << "element " << i;
            (soll.ergebnis == 0 ? erfuellt : verfehlt)[v]++;
        }
        // The table reaches both outcomes of every check.
        EXPECT_GT(erfuellt[v], 2) << kNamen[v];
        EXPECT_GT(verfehlt[v], 2) << kNamen[v];
    }
}

TEST(CSTB3DRiss, HandValuesOfTheDin1045_1Check) {
    // 30 x 50 cm, bottom bar 196 MN/m², wk 0.3, N = 0, C30/37 (f_ct,eff 2.9).
    // DIN 1045-1 Tab. 21: s = 300 - 50 (196 - 160) / 40 = 255 mm; Tab. 20:
    // ds* = 42 - 14 (36 / 40) = 29.4 mm. kc = 0.4, k = 0.8 - 0.6 * 0.2 = 0.68,
    // h_t = 0.25 m (before the first crack the zero line lies at mid-depth),
    // J = max(2.9/3, 0.4 * 0.68 * 0.25 / (4 * 0.05) * 2.9/3).
    Aufbau a = Baue(kSzenarien[0], kDin);
    CSTB3D& r = a.balken.rec();
    ASSERT_EQ(r.RissFb102(1.0, 0.0, r.m_azug), 0);
    const double j = std::max(2.9 / 3, 0.4 * 0.68 * 0.25 / 0.2 * 2.9 / 3);
    EXPECT_NEAR(r.m_brissErg[0], 196.0, 1e-9);
    EXPECT_NEAR(r.m_brissErg[1], 255.0, 1e-9);
    EXPECT_NEAR(r.m_brissErg[3], 0.1, 1e-12);
    EXPECT_NEAR(r.m_brissErg[6], 29.4 * j, 1e-9);
    EXPECT_NEAR(j, 2.9 / 3, 1e-12);  // the lower bound governs here
}

// DIN-FB 102 (the Fachbericht switch of DIN 1045-1) converts the limit
// diameter of the table, which holds for f_ct,0 = 3.0 MN/m², to the
// concrete's effective tensile strength: d_s = d_s* f_ct,eff / 3.0 (as
// DIN 1045-1 11.2.2 and 11.2.3). 30 x 50 cm, bottom bar at 196 MN/m²,
// wk 0.3: d_s* = 29.4 mm (Tab. 20); f_ctm of DIN 1045-1 Tab. 9: C20/25 2.2,
// C30/37 2.9, C50/60 4.1 MN/m² give 21.56, 28.42 and 40.18 mm (the inverted
// conversion gave 40.09, 30.41 and 21.51 mm). Spacing 300 mm against
// 255 f_ct,eff / 3.0 (J at its lower bound: 0.4 0.68 0.25 / 0.2 = 0.34 < 1),
// so a 25 mm bar fails in C20/25 and passes in the others.
TEST(CSTB3DRiss, FachberichtConvertsTheLimitDiameterToTheTensileStrength) {
    struct Fall {
        const char* beton;
        double fct, grenzdm, dss;
        int ergebnis;
    };
    const Fall faelle[] = {
        {"C20/25", 2.2, 29.4 * 2.2 / 3.0, 255.0 * 2.2 / 3.0, -1},
        {"C30/37", 2.9, 29.4 * 2.9 / 3.0, 255.0 * 2.9 / 3.0, 0},
        {"C50/60", 4.1, 29.4 * 4.1 / 3.0, 255.0 * 4.1 / 3.0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.beton);
        Aufbau a = Baue({"wide spacing", kBiegung, 0, 1, 30, 30, 2.5, 1.0, 0}, kDinFB);
        CSTB3D& r = a.balken.rec();
        r.m_ibeton = HoleBetonIndex(1, f.beton);
        ASSERT_NEAR(HoleBetonWert(1, r.m_ibeton, kBetonFctm, 1, 0, 1.0, 0), f.fct, 1e-12);
        EXPECT_EQ(r.RissFb102FB(1.0, 0.0, r.m_azug), f.ergebnis);
        if (f.ergebnis != 0) continue;
        EXPECT_NEAR(r.m_brissErg[0], 196.0, 1e-9);
        EXPECT_NEAR(r.m_brissErg[1], f.dss, 1e-9);
        EXPECT_NEAR(r.m_brissErg[6], f.grenzdm, 1e-9);
    }
}

// The modification of the limit diameter takes the depth of the tension
// zone just before the first crack (EC2 7.3.3 (2) h_cr; DIN 1045-1 and the
// German annex h_t), not that of the cracked section under the load. 30 x
// 50 cm, bars 5 cm from the edges (h - d = 0.05 m), C30/37 (f_ct,eff 2.9),
// bottom bar at 196 MN/m² (the cracked zone reaches 1.2/2.2 h = 0.2727 m).
//   N = 0: h_cr = h/2 = 0.25 m. EC2 (7.6N): 0.4 0.25 / (2 0.05) 2.9/2.9 =
//   1.0, d_s = 25 mm at wk 0.3 (Tab. 7.2N, 25 mm at 196 MN/m²); with the
//   cracked zone it read 1.0909 and 27.27 mm.
//   N = -500 kN (sigma_c = -3.333 MN/m²): h_cr = 0.25 2.9 / (2.9 + 3.333)
//   = 0.11631 m; k_c = 0.4 (1 - 3.333 / (1.5 2.9)) = 0.093487 (7.2);
//   J = 0.093487 0.11631 / 0.1 = 0.10874, d_s = 2.72 mm.
//   German annex (7.7.1DE) with N = 0, k = 1.0 - 0.7 0.2 = 0.86:
//   max(2.9/2.9, 0.4 0.86 0.25 / (4 0.05)) = max(1.0, 0.43) = 1.0, d_s =
//   d_s* = 41 - 15 (36/40) = 27.5 mm (Tab. 7.2DE).
TEST(CSTB3DRiss, LimitDiameterTakesTheTensionZoneBeforeCracking) {
    struct Fall {
        const char* was;
        Variante v;
        double n_kN;
        double grenzdm;
    };
    const double sigc = -500.0 / 1000.0 / 0.15;
    const double kc = 0.4 * (1.0 + sigc / (1.5 * 2.9));
    const double hcr = 0.25 * 2.9 / (2.9 - sigc);
    const Fall faelle[] = {
        {"EC2, N = 0", kEc2, 0.0, 25.0},
        {"EC2, N = -500 kN", kEc2, -500.0, 25.0 * kc * hcr / 0.1},
        {"German annex, N = 0", kEc2De, 0.0, 41.0 - 15.0 * 36.0 / 40.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Aufbau a = Baue({"bending", kBiegung, f.n_kN, 1, 15, 15, 0.0, 1.0, 0}, f.v);
        CSTB3D& r = a.balken.rec();
        ASSERT_NEAR(r.m_azug, 0.3 * 0.5 * 1.2 / 2.2, 1e-12);  // the cracked zone the checks do not take
        EXPECT_EQ(Pruefe(r, f.v, 1.0, r.m_azug), 0);
        EXPECT_NEAR(r.m_brissErg[6], f.grenzdm, 1e-9);
    }
    EXPECT_NEAR(hcr, 0.116311, 1e-6);
    EXPECT_NEAR(kc, 0.093487, 1e-6);
}

TEST(CSTB3DRiss, StressSweepHitsEveryTableEntry) {
    // At each tabulated stress up to the class limit the check passes with a
    // 0 mm bar at 0 mm spacing and reports the table's own spacing and limit
    // diameter (times the tension-zone factor); half-way between two
    // entries it reports their mean. One step above the limit it fails.
    const Szenario sz = kSzenarien[0];
    for (int v = kDin; v <= kEc2Gb; ++v) {
        for (int klasse = 0; klasse <= (v == kDinFB ? 1 : 2); ++klasse) {
            SCOPED_TRACE(std::string(kNamen[v]) + " class " + std::to_string(klasse));
            Aufbau a = Baue(sz, static_cast<Variante>(v));
            CSTB3D& r = a.balken.rec();
            r.m_iwk = klasse;
            r.m_sabst[0] = r.m_dsu = 0.0;
            Eingabe x = a.eingabe;
            x.klasse = klasse;
            const bool din = v == kDin || v == kDinFB;
            const double* ds = din ? kDsDin[klasse] : v == kEc2De ? kDsDe[klasse] : kDsEc2[klasse];
            const double j = v == kDinFB ? 1.0 : JVon(x, 0.05);
            const double jDss = v == kDinFB ? JVon(x, 0.05) : 1.0;
            const double jDs = v == kDinFB ? 2.9 / 3.0 : j;
            const int letzter = klasse == 0 ? 3 : 5;
            for (int i = 0; i <= letzter; ++i) {
                for (double anteil : {0.0, 0.5}) {
                    if (i == letzter && anteil > 0) continue;
                    const double sig = kSig[i] + anteil * (kSig[i + 1] - kSig[i]);
                    r.m_erg[23] = sig;
                    ASSERT_EQ(Pruefe(r, static_cast<Variante>(v), 1.0, x.act), 0) << sig;
                    const double sp = kSpacing[klasse][i] + anteil * (kSpacing[klasse][i + 1] - kSpacing[klasse][i]);
                    const double d = ds[i] + anteil * (ds[i + 1] - ds[i]);
                    EXPECT_NEAR(r.m_brissErg[1], sp * jDss, 1e-9) << sig;
                    EXPECT_NEAR(r.m_brissErg[6], d * jDs, 1e-9) << sig;
                }
            }
            r.m_erg[23] = kSig[letzter] + 0.01;
            EXPECT_EQ(Pruefe(r, static_cast<Variante>(v), 1.0, x.act), -1);
            EXPECT_EQ(r.m_brissErg[1], 0.0);
            // At or below 160 MN/m² the first spacing always does.
            r.m_erg[23] = 120.0;
            r.m_sabst[0] = 100.0;
            r.m_dsu = 10.0;
            EXPECT_EQ(Pruefe(r, static_cast<Variante>(v), 1.0, x.act), v == kDinFB || v >= kEc2F ? -1 : 0);
        }
    }
}

TEST(CSTB3DRiss, SiaSpacingsOfTheRequirementClasses) {
    // SIA 262:2003 Fig. 31 at its own points, between them, and the class A
    // limits; requirement class B at 300 MN/m²: 250 - 40 * 9 / 36 = 240 mm.
    struct Fall {
        int klasse;
        double sig, zulAbstand;
    };
    const Fall faelle[] = {
        {1, 200, 300}, {1, 254.9, 300}, {1, 255, 300}, {1, 291, 250}, {1, 300, 240}, {1, 327, 210},
        {1, 363, 180}, {1, 399, 150},   {1, 435, 130}, {2, 100, 300}, {2, 135, 300}, {2, 195, 200},
        {2, 255, 120}, {2, 315, 80},    {2, 375, 65},  {2, 435, 55},  {2, 165, 250}, {0, 435, 300},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.klasse) + " at " + std::to_string(f.sig));
        Aufbau a = Baue(kSzenarien[0], kSia);
        CSTB3D& r = a.balken.rec();
        r.m_iwk = f.klasse;
        r.m_erg[23] = f.sig;
        r.m_sabst[0] = 5.0;
        ASSERT_EQ(r.RissSIA(3.0, 0, 0), 0);
        EXPECT_NEAR(r.m_brissErg[1], f.zulAbstand, 1e-9);
        EXPECT_NEAR(r.m_brissErg[4], f.klasse, 0);
        // A spacing just above the admissible one fails.
        r.m_sabst[0] = f.zulAbstand / 10 + 0.01;
        EXPECT_EQ(r.RissSIA(3.0, 0, 0), -1);
    }
    Aufbau a = Baue(kSzenarien[0], kSia);
    a.balken.rec().m_erg[23] = 436;
    for (int k : {0, 1, 2}) {
        a.balken.rec().m_iwk = k;
        EXPECT_EQ(a.balken.rec().RissSIA(0, 0, 0), -1) << k;
    }
}

TEST(CSTB3DRiss, Din1045TableCheck) {
    // DIN 1045 17.6: 30 x 50 cm of the second grade (beta_WN 25, so
    // beta_bZ = 0.25 * 35^(2/3) = 2.67497 MN/m²), BSt 500 S (0.8 beta_S = 400).
    const double bbz = 0.25 * std::pow(35.0, 2.0 / 3.0);
    struct Fall {
        const char* was;
        double sig;
        int iwk, zwang;
        double maxsig, minsig, act, hoehe;
        int ergebnis;
        double ds, abstand, faktor;  // expected diameter, spacing, restraint factor
    };
    const Fall faelle[] = {
        {"below the table", 150, 0, 0, 3, -5, 0.05, 0.5, -2, 0, 0, 0},
        {"first bound", 160, 0, 0, 3, -5, 0.05, 0.5, 0, 36, 25, 0.4},
        {"end of interval 1", 200, 0, 0, 3, -5, 0.05, 0.5, 0, 36, 25, 0.4},
        {"interval 2", 200.5, 0, 0, 3, -5, 0.05, 0.5, 0, 28, 25, 0.4},
        {"interval 3", 260, 0, 0, 3, -5, 0.05, 0.5, 0, 25, 20, 0.4},
        {"interval 4", 350, 0, 0, 3, -5, 0.05, 0.5, 0, 16, 15, 0.4},
        // The fifth interval lies beyond the spacing row: its last entry.
        {"interval 5", 351, 0, 0, 3, -5, 0.05, 0.5, 0, 10, 15, 0.4},
        {"at the steel limit", 400, 0, 0, 3, -5, 0.05, 0.5, 0, 10, 15, 0.4},
        {"above 0.8 beta_S", 400.5, 0, 0, 3, -5, 0.05, 0.5, -1, 0, 0, 0},
        {"no tension", 250, 0, 0, 0, -5, 0.05, 0.5, 1, 0, 0, 0},
        {"no tension zone", 250, 0, 0, 3, -5, 0.0, 0.5, 1, 0, 0, 0},
        {"centric tension, 0.8 m high", 250, 0, 1, 3, 2, 0.12, 0.8, 0, 25, 20, 1.0},
        {"second row", 260, -2, 0, 3, -5, 0.05, 0.5, 0, 12, 10, 0.4},
        {"second row, interval 5", 380, -3, 0, 3, -5, 0.05, 0.5, 0, 5, 7, 0.4},
        {"restraint kind beyond the table", 260, 0, 7, 3, -5, 0.05, 0.5, 0, 25, 20, 1.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Balken s(30, 50, 10, 5, 5, 5);
        CSTB3D& r = s.rec();
        r.m_Norm = 0;
        r.m_ibeton = 1;
        r.m_istahl = HoleStahlIndex(0, "BSt 500 S");
        r.m_iwk = f.iwk;
        r.m_zwangart = f.zwang;
        r.m_hoehe = f.hoehe;
        r.m_erg[23] = f.sig;
        EXPECT_EQ(r.RissTabelle(f.maxsig, f.minsig, f.act), f.ergebnis);
        if (f.ergebnis != 0) {
            EXPECT_EQ(r.m_brissErg[0], 0.0);
            continue;
        }
        const double b = f.iwk < 0 ? bbz / 2 : bbz;
        const double ds = f.iwk < 0 ? f.ds * 2.1 / b : f.ds;
        double muez = f.faktor * 100 * b / f.sig;
        if (f.minsig > 0) muez *= 2;
        EXPECT_NEAR(r.m_brissErg[0], f.sig, 1e-12);
        EXPECT_NEAR(r.m_brissErg[1], ds * std::max(1.0, f.hoehe / 0.5), 1e-9);
        EXPECT_NEAR(r.m_brissErg[2], muez, 1e-9);
        EXPECT_NEAR(r.m_brissErg[3], muez * f.act * 100, 1e-9);
        EXPECT_NEAR(r.m_brissErg[4], f.act * 1e4, 1e-9);
        EXPECT_NEAR(r.m_brissErg[5], f.abstand, 0);
        EXPECT_NEAR(r.m_brissErg[6], f.faktor, 0);
        EXPECT_NEAR(r.m_brissErg[7], b, 1e-12);
    }
}

namespace {

// Minimum crack reinforcement As = kc k f_ct,eff A_ct / sigma_s per bar
// diameter, rows of bottom and top edge, written out from the clauses:
// DIN 1045-1 11.2.2 and EC2 7.3.2 with the kernel's k1, k and denominator.
struct AsFall {
    const char* was;
    int norm;
    int klasse;
    double b, h;  // cm
    double n_kN;
};

std::array<double, 9> AsRissZeile(const AsFall& f, double act) {
    const double fct = 2.9;  // f_ctm of C30/37
    const double ac = f.b * f.h * 1e-4, h = f.h / 100;
    const double sigc = f.n_kN / 1000 / ac;
    const double hs = std::min(h, 1.0);
    const double k1 = sigc <= 0 ? 1.5 * h / hs : 2.0 / 3.0;
    const bool na = f.norm == 12 || f.norm == 13;
    const double nenner = (f.norm == 2 || f.norm == 11) ? h / hs * k1 * fct : k1 * fct;
    double kc = std::min(1.0, 0.4 * (1 + sigc / nenner));
    if (kc < 0) kc = 0.4;
    const bool dinK = f.norm == 1 || na;
    const double k = Gerade({{0.3, dinK ? 0.8 : 1.0}, {0.8, dinK ? 0.5 : 0.65}}, h);
    const double* ds = f.norm == 1 ? kDsDin[f.klasse] : f.norm == 11 ? kDsDe[f.klasse] : kDsEc2[f.klasse];
    const double phi[9] = {6, 8, 10, 12, 14, 16, 20, 25, 28};
    std::array<double, 9> as{};
    for (int i = 0; i < 9; ++i) as[i] = kc * k * fct * act / SpannungZuDurchmesser(ds, phi[i] * 3.0 / fct) * 1e4;
    return as;
}

// Tension zone of the straight stress line through f_ct,eff at the edge and
// sigma_c at mid-depth of a rectangle; a section without zero line gives half.
double ActRechteck(const AsFall& f) {
    const double fct = 2.9, b = f.b / 100, h = f.h / 100;
    const double sigc = f.n_kN / 1000 / (b * h);
    const double x = fct * h / 2 / (fct - sigc);
    return (x >= h || sigc >= fct) ? b * h / 2 : b * x;
}

int RufeAsRiss(CSTB3D& r, int norm, double n) {
    switch (norm) {
    case 1: return r.RissMindestbewehrung(n);
    case 2: return r.AsRissTabelleEC2(&n);
    case 11: return r.AsRissTabelleEC2NADE(&n);
    case 12: return r.AsRissTabelleEC2NA12(&n);
    case 13: return r.AsRissTabelleEC2NA13(&n);
    }
    return 99;
}

}  // namespace

TEST(CSTB3DRiss, MinimumCrackReinforcementAgreesWithItsFormula) {
    const AsFall faelle[] = {
        {"no axial force", 1, 0, 30, 50, 0},       {"compression", 1, 1, 30, 50, -400},
        {"tension", 1, 2, 30, 50, 200},            {"deep", 1, 1, 40, 120, -300},
        {"no axial force", 2, 0, 30, 50, 0},       {"compression", 2, 1, 30, 50, -400},
        {"tension", 2, 2, 30, 50, 200},            {"deep, in tension", 2, 1, 40, 120, 300},
        {"no axial force", 11, 1, 30, 50, 0},      {"deep, compression", 11, 2, 40, 120, -600},
        {"thin", 12, 0, 100, 20, 0},               {"deep, compression", 12, 1, 40, 120, -600},
        {"tension", 13, 2, 30, 50, 150},           {"compression making kc negative", 13, 1, 30, 50, -2000},
        {"all in tension", 2, 1, 30, 50, 400},
    };
    for (const AsFall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.norm) + ", " + f.was);
        Balken s(f.b, f.h, 10, 5, 5, 5);
        CSTB3D& r = s.rec();
        r.m_Norm = f.norm;
        r.m_ibeton = HoleBetonIndex(f.norm, "C30/37");
        r.m_iwk = f.klasse;
        r.m_asriss[0][9] = r.m_asriss[1][9] = 5.5;
        ASSERT_EQ(RufeAsRiss(r, f.norm, f.n_kN), 0);
        const std::array<double, 9> soll = AsRissZeile(f, ActRechteck(f));
        for (int zeile = 0; zeile < 2; ++zeile)
            for (int i = 0; i < 9; ++i)
                EXPECT_NEAR(r.m_asriss[zeile][i], soll[i], 1e-9 * soll[i]) << zeile << "/" << i;
        // Element 9 is not part of the table.
        EXPECT_EQ(r.m_asriss[0][9], 5.5);
        EXPECT_EQ(r.m_asriss[1][9], 5.5);
    }
}

TEST(CSTB3DRiss, MinimumCrackReinforcementHandValues) {
    // EC2, 30 x 50 cm, N = 0, wk 0.2: phi = 16 and 28 mm convert to 16.55
    // and 28.97 mm, above the row's first diameter: sigma_s = 160 MN/m².
    // kc = 0.4, k = 1 - 0.7 * 0.2 = 0.86, A_ct = 0.075 m²:
    // As = 0.4 * 0.86 * 2.9 * 0.075 / 160 * 1e4 = 4.676 cm².
    Balken s(30, 50, 10, 5, 5, 5);
    CSTB3D& r = s.rec();
    r.m_Norm = 2;
    r.m_ibeton = 4;
    r.m_iwk = 0;
    const double n = 0.0;
    ASSERT_EQ(r.AsRissTabelleEC2(&n), 0);
    EXPECT_NEAR(r.m_asriss[0][5], 4.6763, 1e-4);
    EXPECT_NEAR(r.m_asriss[0][8], 4.6763, 1e-4);
    // DIN 1045-1 with k = 0.8 - 0.6 * 0.2 = 0.68; phi = 6 mm reads 6.207 mm
    // in wk 0.2: 360 - 40 * 0.207 = 351.72 MN/m².
    r.m_Norm = 1;
    ASSERT_EQ(r.RissMindestbewehrung(0.0), 0);
    EXPECT_NEAR(r.m_asriss[0][0], 0.4 * 0.68 * 2.9 * 0.075 / (360 - 40 * (6 * 3 / 2.9 - 6)) * 1e4, 1e-9);
}

TEST(CSTB3DRiss, CrackClassesWithoutATableAreRefused) {
    // Classes beyond the three tables must not read past them: the tables are
    // refused and left empty, the checks are not satisfied.
    for (int norm : {1, 2, 11, 12, 13}) {
        for (int klasse : {3, -3, 7}) {
            SCOPED_TRACE(std::to_string(norm) + " class " + std::to_string(klasse));
            Balken s(30, 50, 10, 5, 5, 5);
            CSTB3D& r = s.rec();
            r.m_Norm = norm;
            r.m_ibeton = 4;
            r.m_iwk = klasse;
            for (auto& zeile : r.m_asriss) std::fill(zeile, zeile + 10, 3.0);
            EXPECT_EQ(RufeAsRiss(r, norm, 0.0), -1);
            for (auto& zeile : r.m_asriss) {
                for (int i = 0; i < 9; ++i) EXPECT_EQ(zeile[i], 0.0);
                EXPECT_EQ(zeile[9], 3.0);
            }
        }
    }
    Aufbau a = Baue(kSzenarien[0], kSia);
    for (int klasse : {3, -1, 100}) {
        a.balken.rec().m_iwk = klasse;
        EXPECT_EQ(a.balken.rec().RissSIA(1, 0, 0), -1) << klasse;
        EXPECT_EQ(a.balken.rec().m_brissErg[4], klasse);
    }
}
