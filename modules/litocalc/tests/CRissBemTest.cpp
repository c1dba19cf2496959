// The crack-width calculation against the independent evaluator over tables
// of slab and wall cases, against hand-worked values, and on input it must
// refuse. Material values of the cases are those of DIN 1045-1 Tabelle 9
// (C12/15 Ec0m 25800, C25/30 fctm 2.6 / Ec0m 30500, C30/37 2.9 / 31900,
// C100/115 5.2 / 45200 N/mm²), EC2 Tabelle 3.1 (C25/30 Ec0m 32550 in the
// database) and DIN 488 (ds 6: 0.283 cm², 12: 1.13, 14: 1.54, 20: 3.14), as the
// standard material database holds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "LitoEvaluator.h"
#include "litocalc/LitoRecord.h"
#include "litocalc/RissTables.h"
#include "win/msgbox.h"

namespace {

using lito_eval::Materials;
using lito_eval::Result;

// Indices in the standard database's lists.
constexpr int kC12 = 0, kC25 = 3, kC30 = 4, kC100 = 14;
constexpr int kDs6 = 0, kDs8 = 1, kDs12 = 3, kDs14 = 4, kDs16 = 5, kDs20 = 6, kDs28 = 8, kDs32 = 9, kDs40 = 10;

Materials din(int concrete, int bar) {
    Materials m;
    switch (concrete) {
        case kC30: m.fctm = 2.9, m.Ec0m = 31900; break;
        case kC100: m.fctm = 5.2, m.Ec0m = 45200; break;
        default: m.fctm = 2.6, m.Ec0m = 30500; break;
    }
    switch (bar) {
        case kDs6: m.ds = 6, m.AsBar = 0.283; break;
        case kDs12: m.ds = 12, m.AsBar = 1.13; break;
        case kDs20: m.ds = 20, m.AsBar = 3.14; break;
        default: m.ds = 14, m.AsBar = 1.54; break;
    }
    return m;
}

CRissBem slabRecord(const lito_eval::Slab& s, int concrete, int bar) {
    CRissBem r;
    r.ein.Bauteil = 0;
    r.ein.BetonID = concrete;
    r.ein.DurchmesserID = bar;
    r.ein.PlattenDicke = s.h;
    r.ein.PlattenLaenge = s.L;
    r.ein.PlattenBreite = s.B;
    r.ein.Reibung = s.mu;
    r.ein.deckung = s.d1;
    r.ein.wk = s.wk;
    r.ein.ZugArt = s.zugArt;
    r.ein.FestPunktID = s.festPunkt;
    r.ein.LastTyp = s.lastTyp;
    r.ein.Eigengewicht = s.eigengewicht;
    r.ein.LastG = s.g;
    r.ein.LastP = s.p;
    r.ein.Press = s.press;
    r.ein.kzt = s.kzt;
    r.ein.bFmin = s.bFmin;
    r.ein.bUnterBoden = s.unterBoden;
    r.ein.UnterBodenEs = s.EsSoil;
    r.ein.UnterBetonHoehe = s.hu;
    r.ein.UnterDeltaT = s.dT;
    r.ein.UnterBetonID = kC12;
    return r;
}

CRissBem wallRecord(const lito_eval::Wall& w, int concrete, int bar) {
    CRissBem r;
    r.ein.Bauteil = 1;
    r.ein.BetonID = concrete;
    r.ein.DurchmesserID = bar;
    r.ein.WandDicke = w.d;
    r.ein.WandLaenge = w.L;
    r.ein.WandHoehe = w.H;
    r.ein.deckung = w.d1;
    r.ein.wk = w.wk;
    r.ein.kzt = w.kzt;
    r.ein.ZementID = w.zement;
    r.ein.Zement = w.cement;
    r.ein.TempPlatte = w.tSlab;
    r.ein.TempBeton = w.tConcrete;
    return r;
}

// Results agree to 1e-9 relative: both sides evaluate the same formulas in
// double precision, in a different order.
void expectSame(const CRissBem& r, const Result& e) {
    const struct {
        const char* name;
        double got, want;
    } rows[] = {{"erfAs", r.erg.erfAs, e.erfAs},
                {"vorhAs", r.erg.vorhAs, e.vorhAs},
                {"AsAbst", r.erg.AsAbst, e.AsAbst},
                {"zulDeltaEps", r.erg.zulDeltaEps, e.zulDeltaEps},
                {"vorhDeltaEps", r.erg.vorhDeltaEps, e.vorhDeltaEps},
                {"zulRissAbst", r.erg.zulRissAbst, e.zulRissAbst},
                {"vorhRissAbst", r.erg.vorhRissAbst, e.vorhRissAbst},
                {"vorhRiss", r.erg.vorhRiss, e.vorhRiss},
                {"vorhSigmaS", r.erg.vorhSigmaS, e.vorhSigmaS},
                {"dsStern", r.erg.dsStern, e.dsStern},
                {"Fnue", r.erg.Fnue, e.Fnue},
                {"Fmin", r.erg.Fmin, e.Fmin},
                {"Fcr", r.erg.Fcr, e.Fcr},
                {"Fs", r.erg.Fs, e.Fs},
                {"Funter", r.erg.Funter, e.Funter},
                {"mzw", r.erg.mzw, e.mzw},
                {"Acteff", r.erg.Acteff.GetValue(), e.Acteff},
                {"DelatTbh", r.erg.DelatTbh, e.DelatTbh},
                {"Tbm", r.erg.Tbm, e.Tbm},
                {"DeltaTbwf", r.erg.DeltaTbwf, e.DeltaTbwf},
                {"SigmaCt", r.erg.SigmaCt, e.SigmaCt},
                {"SigmaCtd", r.erg.SigmaCtd, e.SigmaCtd},
                {"Qh", r.erg.Qh, e.Qh},
                {"kctd", r.erg.kctd, e.kctd},
                {"MinWandLaenge", r.erg.MinWandLaenge, e.MinWandLaenge}};
    for (const auto& row : rows) EXPECT_NEAR(row.got, row.want, 1e-9 * std::max(1.0, std::fabs(row.want))) << row.name;
}

std::vector<std::string> shownMessages() {
    std::vector<std::string> texts;
    for (const auto& box : win::test::MessageBoxLog()) texts.push_back(box.text);
    return texts;
}

class CRissBemCalc : public ::testing::Test {
protected:
    void SetUp() override { win::test::ResetMessageBoxes(); }
};

}  // namespace

TEST(CRissBem, InterpolatesPiecewiseLinearAndClampsAtTheEnds) {
    const double up[3] = {0, 5, 30}, vals[3] = {0, 2.5, 5.0};
    const double down[3] = {30, 5, 0}, valsDown[3] = {5.0, 2.5, 0};
    const struct {
        const double* x;
        const double* y;
        double at, want;
    } cases[] = {
        {up, vals, -1, 0},         {up, vals, 0, 0},           {up, vals, 2.5, 1.25},
        {up, vals, 17.5, 3.75},    {up, vals, 30, 5},          {up, vals, 40, 5},
        {down, valsDown, 40, 5},   {down, valsDown, 17.5, 3.75}, {down, valsDown, 2.5, 1.25},
        {down, valsDown, -1, 0},   {up, vals, std::nan(""), 0},  // a value that is no number lies in no segment
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_NEAR(CRissBem::Interpolate(c.y, c.x, 3, c.at), c.want, 1e-12);
    }
}

// DIN 1045-1 11.2.2 with 11.2.4 by hand: h = 0.3 m, L = 20 m (no fixed
// point: Lr = 10 m), µ = 1, self weight only (q = 7.5 kN/m²), bending above,
// C25/30, ds 14, d1 = 50 mm, wk = 0.2 mm, kzt = 0.5 (f_ct,eff = 1300 kN/m²).
// Fm = 75 kN/m governs over Fmin = 0.4·0.8·1300·0.15 = 62.4 kN/m (Gl. (127)
// with f_ct,eff; kt 0.4); h/d1 = 6: h_eff = 1.5·d1 = 0.075 m = 0.5·(h - 0.6(h - d1));
// Fcr = 97.5 kN/m > Fs: As = √(0.6·0.014·75² / (3.6·2e8·2e-4·1300)) = 5.024 cm²/m;
// 3.262 bars: s = 30.5 cm, as,prov = 5.049 cm²/m, σs = 148.54 N/mm², ds* = 28 mm;
// t = 29.76 h: f = 0.722, αe = 9.082, ρ = 0.006732; Δε = max(3.329e-4, 0.6·σs/Es
// = 4.456e-4); sr = min(14/(3.6·ρ) = 577.7, σs·ds/(3.6·f_ct,eff) = 444.3) mm;
// wk = 4.456e-4·444.3 = 0.198 mm.
TEST_F(CRissBemCalc, SlabMatchesAHandCalculation) {
    lito_eval::Slab s;
    s.h = 0.3, s.L = 20, s.d1 = 50, s.wk = 0.2;
    CRissBem r = slabRecord(s, kC25, kDs14);
    ASSERT_TRUE(r.CalcBaseSlab());
    const struct {
        const char* name;
        double got, hand, tolerance;
    } rows[] = {{"Fnue", r.erg.Fnue, 75.0, 1e-9},
                {"Fmin", r.erg.Fmin, 62.4, 1e-9},
                {"Fs", r.erg.Fs, 75.0, 1e-9},
                {"Fcr", r.erg.Fcr, 97.5, 1e-9},
                {"Acteff", r.erg.Acteff.GetValue(), 0.075, 1e-12},
                {"erfAs", r.erg.erfAs, 5.024, 0.001},
                {"AsAbst", r.erg.AsAbst, 30.5, 0},
                {"vorhAs", r.erg.vorhAs, 5.049, 0.001},
                {"vorhSigmaS", r.erg.vorhSigmaS, 148.54, 0.01},
                {"dsStern", r.erg.dsStern, 28.0, 1e-9},
                {"zulDeltaEps", r.erg.zulDeltaEps, 4.456e-4, 1e-7},
                {"vorhDeltaEps", r.erg.vorhDeltaEps, 4.456e-4, 1e-7},
                {"zulRissAbst", r.erg.zulRissAbst, 444.3, 0.1},
                {"vorhRissAbst", r.erg.vorhRissAbst, 444.3, 0.1},
                {"vorhRiss", r.erg.vorhRiss, 0.198, 0.001}};
    for (const auto& row : rows) EXPECT_NEAR(row.got, row.hand, row.tolerance) << row.name;
    EXPECT_EQ(r.erg.SMinBewe,
              "Die Mindestbewehrung wird auf Grundlage der nachgewiesenen Zwangsschnittgröße ermittelt.");
    EXPECT_TRUE(shownMessages().empty());
    EXPECT_TRUE(r.meldungen.m_told.empty());
}

TEST_F(CRissBemCalc, SlabMatchesTheEvaluator) {
    struct Case {
        const char* what;
        lito_eval::Slab s;
        int concrete = kC25, bar = kDs14;
    };
    auto slab = [](auto change) {
        lito_eval::Slab s;
        s.h = 0.3, s.L = 20, s.d1 = 50, s.wk = 0.2;
        change(s);
        return s;
    };
    const Case cases[] = {
        {"friction, bending above", slab([](auto&) {})},
        {"no friction: µ = 0", slab([](auto& s) { s.mu = 0; })},
        {"no friction: no load", slab([](auto& s) { s.eigengewicht = 0; })},
        {"central tension halves the friction force", slab([](auto& s) { s.zugArt = 0, s.h = 0.4, s.L = 40; })},
        {"central tension without friction", slab([](auto& s) { s.zugArt = 0, s.mu = 0; })},
        {"bending below", slab([](auto& s) { s.zugArt = 1, s.L = 50; })},
        {"bending without friction, thin", slab([](auto& s) { s.zugArt = 1, s.mu = 0, s.h = 0.2, s.d1 = 30; })},
        {"fixed point at one end", slab([](auto& s) { s.festPunkt = 1, s.L = 30; })},
        {"surcharges: kt from the share of p", slab([](auto& s) { s.g = 10, s.p = 20, s.L = 30; })},
        {"only p: kt 0.6", slab([](auto& s) { s.eigengewicht = 0, s.p = 20, s.L = 30; })},
        {"contact pressure", slab([](auto& s) { s.lastTyp = 1, s.press = 60, s.L = 30; })},
        {"friction force above the minimum", slab([](auto& s) { s.L = 60, s.mu = 1.5; })},
        {"without minimum force", slab([](auto& s) { s.bFmin = 0; })},
        {"cracking force above the force", slab([](auto& s) { s.bFmin = 0, s.zugArt = 0, s.L = 10; })},
        {"thick slab: k = 0.5", slab([](auto& s) { s.h = 1.0, s.L = 60; }), kC30, kDs20},
        {"thin slab: k = 0.8", slab([](auto& s) { s.h = 0.2, s.d1 = 35; }), kC25, kDs12},
        {"k between: h = 0.55", slab([](auto& s) { s.h = 0.55, s.L = 40; }), kC30, kDs14},
        {"wk 0.1", slab([](auto& s) { s.wk = 0.1; })},
        {"wk 0.15", slab([](auto& s) { s.wk = 0.15; })},
        {"wk 0.25", slab([](auto& s) { s.wk = 0.25; })},
        {"wk 0.3", slab([](auto& s) { s.wk = 0.3; })},
        {"wk 0.4", slab([](auto& s) { s.wk = 0.4; })},
        {"sub-base", slab([](auto& s) { s.unterBoden = 1, s.B = 10, s.EsSoil = 40000, s.hu = 0.05, s.dT = 10; })},
        {"sub-base, early restraint kzt 0.05", slab([](auto& s) {
             s.unterBoden = 1, s.B = 10, s.EsSoil = 40000, s.hu = 0.05, s.dT = 10, s.kzt = 0.05;
         })},
        {"sub-base, kzt 0.2", slab([](auto& s) {
             s.unterBoden = 1, s.B = 10, s.EsSoil = 40000, s.hu = 0.05, s.dT = 10, s.kzt = 0.2;
         })},
        {"sub-base, kzt 0.3", slab([](auto& s) {
             s.unterBoden = 1, s.B = 10, s.EsSoil = 40000, s.hu = 0.05, s.dT = 10, s.kzt = 0.3;
         })},
        {"sub-base, late restraint kzt 0.51", slab([](auto& s) {
             s.unterBoden = 1, s.B = 10, s.EsSoil = 40000, s.hu = 0.05, s.dT = 10, s.kzt = 0.51;
         })},
        {"sub-base weaker than friction: long-term, kt 0.4", slab([](auto& s) {
             s.unterBoden = 1, s.B = 12, s.EsSoil = 20000, s.hu = 0.1, s.dT = 5, s.L = 60, s.mu = 1.5;
         })},
        {"sub-base without friction", slab([](auto& s) {
             s.unterBoden = 1, s.B = 10, s.EsSoil = 40000, s.hu = 0.05, s.dT = 10, s.mu = 0;
         })},
        {"sub-base, central tension", slab([](auto& s) {
             s.unterBoden = 1, s.B = 10, s.EsSoil = 40000, s.hu = 0.05, s.dT = 15, s.zugArt = 0, s.L = 30;
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Materials m = din(c.concrete, c.bar);
        m.EcBlinding = 25800;  // C12/15
        CRissBem r = slabRecord(c.s, c.concrete, c.bar);
        ASSERT_TRUE(r.CalcBaseSlab()) << r.meldungen.m_stopMessage;
        const Result e = lito_eval::EvaluateSlab(c.s, m);
        ASSERT_FALSE(e.tooManyBars);
        expectSame(r, e);
        EXPECT_GE(r.erg.vorhDeltaEps, r.erg.zulDeltaEps);
        EXPECT_TRUE(r.meldungen.m_told.empty());
    }
    EXPECT_TRUE(shownMessages().empty());
}

TEST_F(CRissBemCalc, WallMatchesTheEvaluator) {
    struct Case {
        const char* what;
        lito_eval::Wall w;
        int concrete = kC30, bar = kDs12;
    };
    auto wall = [](auto change) {
        lito_eval::Wall w;
        w.d = 0.3, w.L = 10, w.H = 3, w.d1 = 50, w.wk = 0.2, w.zement = 1, w.cement = 320;
        change(w);
        return w;
    };
    const Case cases[] = {
        {"CEM III/A 42,5 N", wall([](auto&) {})},
        {"CEM I 32,5 R", wall([](auto& w) { w.zement = 0; })},
        {"CEM III/A 32,5 N", wall([](auto& w) { w.zement = 2; })},
        {"CEM III/B 32,5 N", wall([](auto& w) { w.zement = 3; })},
        {"d 0.5: between the peak table rows", wall([](auto& w) { w.d = 0.5; })},
        {"d 0.7", wall([](auto& w) { w.d = 0.7, w.d1 = 60; }), kC30, kDs20},
        {"d 1.2: peak at 0.8 d + 1", wall([](auto& w) { w.d = 1.2, w.d1 = 60; }), kC30, kDs20},
        {"d 2.5: full fresh-concrete factor band", wall([](auto& w) { w.d = 2.5, w.d1 = 80; }), kC25, kDs20},
        {"d 3.5", wall([](auto& w) { w.d = 3.5, w.d1 = 80; }), kC25, kDs20},
        {"L/H 0.5 held at 0.35", wall([](auto& w) { w.L = 1.5; })},
        {"L/H 10 held at 1.0", wall([](auto& w) { w.L = 30; })},
        {"L/H 5", wall([](auto& w) { w.L = 15; })},
        {"small restraint: no crack-free length", wall([](auto& w) { w.tSlab = 26; })},
        {"slab warmer than the wall: no tension", wall([](auto& w) { w.tSlab = 40; })},
        {"early kzt 0.05", wall([](auto& w) { w.kzt = 0.05; })},
        {"wk 0.1", wall([](auto& w) { w.wk = 0.1; })},
        {"wk 0.4", wall([](auto& w) { w.wk = 0.4; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRissBem r = wallRecord(c.w, c.concrete, c.bar);
        ASSERT_TRUE(r.CalcWall()) << r.meldungen.m_stopMessage;
        const Result e = lito_eval::EvaluateWall(c.w, din(c.concrete, c.bar));
        expectSame(r, e);
        EXPECT_TRUE(r.meldungen.m_told.empty());
    }
    EXPECT_TRUE(shownMessages().empty());
}

// Values worked by hand from the tables.
TEST_F(CRissBemCalc, MatchesWorkedValues) {
    // Thickness factor k and the factor kc through Fmin = kc·k·f_ct,eff·h/2 per
    // face (DIN 1045-1 Gl. (127)) with f_ct,eff = 0.5·2600 kN/m² (C25/30):
    // bending kc 0.4: 0.4·0.8·1300·0.15 = 62.4, 0.4·0.5·1300·0.4 = 104.0,
    // 0.4·0.65·1300·0.275 = 92.95 kN/m; central tension kc 1.0 (pure tension,
    // the whole section shared by both faces): 1.0·0.8·1300·0.15 = 156.0,
    // 1.0·0.5·1300·0.4 = 260.0 kN/m.
    const struct {
        double h;
        int zugArt;
        double fmin;
    } minimum[] = {{0.3, 2, 62.4}, {0.8, 2, 104.0}, {0.55, 1, 92.95}, {0.3, 0, 156.0}, {0.8, 0, 260.0}};
    for (const auto& c : minimum) {
        lito_eval::Slab s;
        s.h = c.h, s.L = 20, s.d1 = 50, s.wk = 0.2, s.zugArt = c.zugArt;
        CRissBem r = slabRecord(s, kC25, kDs14);
        ASSERT_TRUE(r.CalcBaseSlab());
        EXPECT_NEAR(r.erg.Fmin, c.fmin, 1e-9) << "h " << c.h << " ZugArt " << c.zugArt;
    }
    // Friction length: L/2 without fixed point, L with one; central tension halves Fm.
    for (const auto& [fixed, zug, fnue] : {std::tuple{0, 2, 75.0}, {1, 2, 150.0}, {0, 0, 37.5}}) {
        lito_eval::Slab s;
        s.h = 0.3, s.L = 20, s.d1 = 50, s.wk = 0.2, s.festPunkt = fixed, s.zugArt = zug;
        CRissBem r = slabRecord(s, kC25, kDs14);
        ASSERT_TRUE(r.CalcBaseSlab());
        EXPECT_NEAR(r.erg.Fnue, fnue, 1e-9);  // µ·q·Lr with q = 0.3·25 = 7.5 kN/m²
    }
    // The spacing 100/n cm taken down to 0.5 cm: n = 3.3 gives 30.0 cm.
    EXPECT_DOUBLE_EQ(CRissBem::BarSpacing(3.3 * 1.54, 1.54), 30.0);
    EXPECT_DOUBLE_EQ(CRissBem::BarSpacing(5.0 * 1.54, 1.54), 20.0);
    EXPECT_DOUBLE_EQ(CRissBem::BarSpacing(0, 1.54), 0.0);

    // Wall d = 1.2 m: peak at t = 0.8·1.2 + 1 = 1.96 d for every cement; Rt = 0.95 + 0.2·0.05 = 0.96.
    const double heatAt196[4] = {200 + 70 * 0.96, 170 + 70 * 0.96, 150 + 60 * 0.96, 125 + 45 * 0.96};
    for (int cement = 0; cement < 4; ++cement) {
        lito_eval::Wall w;
        w.d = 1.2, w.L = 10, w.H = 3, w.d1 = 60, w.zement = cement, w.cement = 300;
        CRissBem r = wallRecord(w, kC30, kDs20);
        ASSERT_TRUE(r.CalcWall());
        EXPECT_NEAR(r.erg.Qh, heatAt196[cement], 1e-9) << "cement " << cement;
        EXPECT_NEAR(r.erg.DelatTbh, 300 * 0.96 * heatAt196[cement] / 2500, 1e-9);
    }
    // The wall reaches the fresh concrete's temperature plus its rise and
    // cools to the slab's: T_b,m = T_b0 + ΔT_b,H, whatever the thickness (a
    // share of a Celsius value would change with the scale's zero). d = 0.8 m,
    // CEM III/A 42,5 N, z = 500: ΔT_b,H = 32.87 K (see the bar-fit wall
    // below); d = 0.3 m, z = 320: peak at 24.7 h, Q = 172.04 kJ/kg, R_t 0.75,
    // ΔT_b,H = 0.75·320·172.04/2500 = 16.516 K.
    const struct {
        double d, z, fresh, slab, Tbm, dT;
    } temperatures[] = {{0.8, 500, 20, 15, 52.867, 37.867}, {0.3, 320, 20, 15, 36.516, 21.516},
                        {0.3, 320, 10, 15, 26.516, 11.516}};
    for (const auto& c : temperatures) {
        lito_eval::Wall w;
        w.d = c.d, w.L = 10, w.H = 3, w.d1 = 50, w.wk = 0.2, w.zement = 1, w.cement = c.z;
        w.tConcrete = c.fresh, w.tSlab = c.slab;
        CRissBem r = wallRecord(w, kC30, kDs12);
        ASSERT_TRUE(r.CalcWall());
        EXPECT_NEAR(r.erg.Tbm, c.Tbm, 0.001) << "d " << c.d << " T " << c.fresh;
        EXPECT_NEAR(r.erg.DeltaTbwf, c.dT, 0.001) << "d " << c.d << " T " << c.fresh;
    }
    // d = 0.3 m with CEM I 32,5 R: t = 22/24 d, held at the first day: Q = 200 kJ/kg.
    lito_eval::Wall thin;
    thin.d = 0.3, thin.L = 10, thin.H = 3, thin.d1 = 50, thin.zement = 0;
    CRissBem r = wallRecord(thin, kC30, kDs12);
    ASSERT_TRUE(r.CalcWall());
    EXPECT_DOUBLE_EQ(r.erg.Qh, 200.0);
    // kct,d by L/H: 10 gives 1.0, 0.5 gives 0.35, 5 gives 0.775.
    for (const auto& [L, kct] : {std::pair{30.0, 1.0}, {1.5, 0.35}, {15.0, 0.775}}) {
        thin.L = L;
        CRissBem w = wallRecord(thin, kC30, kDs12);
        ASSERT_TRUE(w.CalcWall());
        EXPECT_NEAR(w.erg.kctd, kct, 1e-12) << "L " << L;
    }
}

// The chosen bars must fit at the spacing the design needs: clear spacing
// a = s - ds >= max(ds, d_g + 5 mm, 20 mm) with the largest aggregate d_g =
// 32 mm assumed (EN 1992-1-1 8.2 (2), k1 = 1, k2 = 5 mm); the diameter stays
// the person's choice. The wall of the case, worked by hand: d = 0.8 m, L =
// 10 m, H = 3 m, d1 = 50 mm, C30/37 (fctm 2.9, Ec0m 31900 N/mm²), CEM III/A
// 42,5 N with z = 500 kg/m³, wk = 0.1 mm, 20 °C on a slab of 15 °C, kzt 0.5:
// peak at 32 h = 1.333 d, Q_H = 170 + 70·0.333 = 193.33 kJ/kg, R_t = 0.85,
// ΔT = 0.85·500·193.33/2500 = 32.87 K, T_b,m = 20 + 32.87 = 52.87 °C,
// ΔT_W-F = 37.87 K, Ec(32 h) = 0.75·31900, σ_ct = 0.75·31900·1e-5·37.87 =
// 9.060 MN/m², k_ct,d(3.33) = 0.6333, σ_ct,d = 5737.7 kN/m², F = 0.8·5737.7 =
// 4590.2 kN/m; h/d1 = 16: h_eff = 3.6·d1 = 0.18 m, A_ct = 0.36 m²/m. Ø8:
// A = min(0.008·0.36/3.6e-4, 4590.2·0.008/(3.6·1450·1e-4)) = 8.0 m, B = 0.2·8·
// 1450/3.19e7 = 7.27e-5, As = √(B² + (4590.2 - 0.4·1450·0.36)·8/2e8) - B =
// 131.66 cm²/m for both faces, 65.83 per face: 130.9 bars of 0.503 cm², s = 0.5
// cm, a = 5 - 8 = -3 mm < 37 mm. The same wall with larger bars (per face):
// Ø28 122.57 cm²/m, 19.90 bars of 6.16 cm², s = 5.0 cm, a = 22 mm < 37 mm;
// Ø32 130.94, 16.29 bars of 8.04, s = 6.0 cm, a = 28 mm < 37 mm; Ø40 146.20,
// 11.63 bars of 12.57, s = 8.5 cm, a = 45 mm >= 40 mm (ds governs). The
// wall 0.6 m thick with Ø28, clear spacing exactly the least: peak at 28.7 h
// = 1.196 d, Q_H = 170 + 70·0.196 = 183.71 kJ/kg, R_t = 0.8, ΔT = 0.8·500·
// 183.71/2500 = 29.39 K, ΔT_W-F = 20 + 29.39 - 15 = 34.39 K, Ec(28.7 h) =
// (0.65 + 0.15·4.7/12)·31900 = 0.70875·31900, σ_ct = 7.776 MN/m², σ_ct,d =
// 0.6333·7776 = 4924.8 kN/m², F = 0.6·4924.8 = 2954.9 kN/m; h/d1 = 12: h_eff
// = 3.2·d1 = 0.16 m, A_ct = 0.32 m²/m; A = min(0.028·0.32/3.6e-4, 2954.9·
// 0.028/(3.6·1450·1e-4)) = 24.89 m, B = 0.2·24.89·1450/3.19e7 = 2.263e-4, As
// = √(B² + (2954.9 - 0.4·1450·0.32)·24.89/2e8) - B = 183.39 cm²/m, 91.70 per
// face: 14.89 bars of 6.16 cm², s = 6.5 cm, a = 65 - 28 = 37 mm = min a: the
// bars fit. The slab worked by hand above: Ø14 at 30.5 cm, a = 291 mm.
TEST_F(CRissBemCalc, TheChosenBarsMustFitAtTheSpacingTheDesignNeeds) {
    lito_eval::Wall w;
    w.d = 0.8, w.L = 10, w.H = 3, w.d1 = 50, w.wk = 0.1, w.zement = 1, w.cement = 500;
    struct Case {
        const char* what;
        double d_m;
        int bar;
        double erfAs, s_cm, a_mm, aMin_mm;
        bool fits;
    };
    const Case cases[] = {
        {"Ø8 at 0.5 cm", 0.8, kDs8, 65.83, 0.5, -3, 37, false},
        {"Ø28 at 5.0 cm", 0.8, kDs28, 122.57, 5.0, 22, 37, false},
        {"Ø32 at 6.0 cm: the aggregate governs", 0.8, kDs32, 130.94, 6.0, 28, 37, false},
        {"Ø40 at 8.5 cm: the diameter governs", 0.8, kDs40, 146.20, 8.5, 45, 40, true},
        {"Ø28 at 6.5 cm: exactly the least", 0.6, kDs28, 91.70, 6.5, 37, 37, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.d = c.d_m;
        CRissBem r = wallRecord(w, kC30, c.bar);
        ASSERT_TRUE(r.CalcWall()) << r.meldungen.m_stopMessage;  // a failed check is a result, not a stop
        EXPECT_NEAR(r.erg.erfAs, c.erfAs, 0.01);
        EXPECT_DOUBLE_EQ(r.erg.AsAbst, c.s_cm);
        EXPECT_DOUBLE_EQ(r.erg.aLicht, c.a_mm);
        EXPECT_DOUBLE_EQ(r.erg.aLichtMin, c.aMin_mm);
        EXPECT_EQ(r.BarsFit(), c.fits);
        const std::vector<std::string> unsatisfied = r.UnsatisfiedChecks();
        const bool spacingNamed = std::any_of(unsatisfied.begin(), unsatisfied.end(), [](const std::string& t) {
            return t.rfind("Stababstand:", 0) == 0;
        });
        EXPECT_EQ(spacingNamed, !c.fits);
    }
    w.d = 0.8;
    CRissBem r = wallRecord(w, kC30, kDs8);
    ASSERT_TRUE(r.CalcWall());
    EXPECT_EQ(r.UnsatisfiedChecks().back(),
              "Stababstand: Ø8 in s = 0.5 cm, lichter Abstand a = -3 mm < min a = 37 mm (DIN 1045-1 12.2): der "
              "gewählte Durchmesser passt nicht in den erforderlichen Abstand, ein größerer ist zu wählen");
    // The same rule under EC2 names its clause in EN 1992-1-1.
    r.ein.Norm = DesignCode::Ec2;
    EXPECT_NE(r.UnsatisfiedChecks().back().find("(EN 1992-1-1 8.2 (2))"), std::string::npos);

    lito_eval::Slab s;
    s.h = 0.3, s.L = 20, s.d1 = 50, s.wk = 0.2;
    CRissBem slab = slabRecord(s, kC25, kDs14);
    ASSERT_TRUE(slab.CalcBaseSlab());
    EXPECT_DOUBLE_EQ(slab.erg.aLicht, 291.0);
    EXPECT_DOUBLE_EQ(slab.erg.aLichtMin, 37.0);
    EXPECT_TRUE(slab.UnsatisfiedChecks().empty());
    EXPECT_TRUE(shownMessages().empty());
    EXPECT_TRUE(slab.meldungen.m_told.empty());
}

// The slab without friction takes the larger strain difference, so the
// bound holds (the smaller one would give too small a crack width). Central
// tension, h = 0.3 m, d1 = 50 mm: A_c,eff = 2.6·d1 = 0.13 m²/m; the slab's age
// 29.76 h gives Ec(t) = 0.722·Ec.
// With a yielding sub-base the bars carry, per metre and in kN, the restraint
// force F = min(F_mu, F_Boden) plus the share of the restraint moment M = W
// (f_ct,eff - F/A) (kNm/m): moments about the compressed face give Fs (h - d1)
// = M + F h/2 (EN 1992-1-1 7.3.2, DIN 1045-1 11.2.2), never less than Fmin.
// Hand-worked (fct,eff = 0.5 fctm, Ec,eff = 0.85 Ec, blinding C12/15 Ec0m 25800):
// 1) the watertight example: C30/37 (fctm 2.9), h 0.40, L 30, mu 0.8, g 5, p 10,
//    d1 50 mm, B 12, Es 40000, hu 0.05, dT 10: F_mu = 0.8 x 25 x 15 = 300,
//    F_Boden = 37.453 / 1.15347 = 32.470, M = 0.16/6 (1450 - 81.18) = 36.502,
//    share (36.502 - 0.15 x 32.470) / 0.35 = 90.376, F + share = 122.846 above
//    Fmin = 0.4 x 0.74 x (0.5 x 2900) x 0.20 = 85.84 (Gl. (127) with f_ct,eff),
//    so Fs = 122.846 kN/m (kt 0.4 of the sub-base's long-term restraint).
// 2) C25/30 (fctm 2.6), h 0.25, L 20, mu 1.5, d1 30 mm, B 10, Es 40000, hu 0.05,
//    dT 40, without Fmin: F_mu = 1.5 x 6.25 x 10 = 93.75, Cu = 40000 (33.333 +
//    44.444 x 0.5236) = 2264170, F_Boden = 90.567 / 1.23397 = 73.395, M =
//    0.0625/6 (1300 - 293.58) = 10.4835, share (10.4835 - 0.095 x 73.395) / 0.22
//    = 15.959, Fs = 89.354 kN/m (kt 0.4).
// Tolerance 0.001 kN/m, kNm/m.
TEST_F(CRissBemCalc, TheSteelForceIsTheRestraintForcePlusItsBendingShare) {
    struct Case {
        const char* what;
        lito_eval::Slab s;
        int concrete;
        double Funter, mzw, share, Fmin, Fs;
    };
    lito_eval::Slab example;
    example.h = 0.4, example.L = 30, example.mu = 0.8, example.g = 5, example.p = 10, example.d1 = 50;
    example.wk = 0.2, example.unterBoden = 1, example.B = 12, example.EsSoil = 40000, example.hu = 0.05;
    example.dT = 10;
    lito_eval::Slab thin;
    thin.h = 0.25, thin.L = 20, thin.mu = 1.5, thin.d1 = 30, thin.wk = 0.2, thin.bFmin = 0, thin.unterBoden = 1;
    thin.B = 10, thin.EsSoil = 40000, thin.hu = 0.05, thin.dT = 40;
    const Case cases[] = {
        {"the example, restraint and bending govern", example, kC30, 32.470, 36.502, 90.376, 85.840, 122.846},
        {"a thin slab without Fmin", thin, kC25, 73.395, 10.4835, 15.959, 0.0, 89.354},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRissBem r = slabRecord(c.s, c.concrete, kDs14);
        ASSERT_TRUE(r.CalcBaseSlab()) << r.meldungen.m_stopMessage;
        EXPECT_NEAR(r.erg.Funter, c.Funter, 0.001);
        EXPECT_NEAR(r.erg.mzw, c.mzw, 0.001);
        EXPECT_NEAR(CRissBem::BendingShare(r.erg.mzw, r.SlabRestraintForce(), c.s.h, c.s.d1 / 1000), c.share, 0.001);
        EXPECT_NEAR(r.erg.Fmin, c.Fmin, 0.001);
        EXPECT_NEAR(r.erg.Fs, c.Fs, 0.001);
    }
}

// The evaluator on the same two slabs worked by hand, so that it is not a copy
// of the calculation: F_Boden, M, Fmin and Fs as above.
TEST(LitoEvaluator, AgreesWithTheHandWorkedSlabs) {
    lito_eval::Slab example;
    example.h = 0.4, example.L = 30, example.mu = 0.8, example.g = 5, example.p = 10, example.d1 = 50;
    example.unterBoden = 1, example.B = 12, example.EsSoil = 40000, example.hu = 0.05, example.dT = 10;
    Materials c30 = din(kC30, kDs14);
    c30.EcBlinding = 25800;
    const Result e = lito_eval::EvaluateSlab(example, c30);
    EXPECT_NEAR(e.Fnue, 300.0, 1e-9);
    EXPECT_NEAR(e.Funter, 32.470, 0.001);
    EXPECT_NEAR(e.mzw, 36.502, 0.001);
    EXPECT_NEAR(e.Fmin, 85.840, 0.001);
    EXPECT_NEAR(e.Fs, 122.846, 0.001);
    lito_eval::Slab thin;
    thin.h = 0.25, thin.L = 20, thin.mu = 1.5, thin.d1 = 30, thin.bFmin = 0, thin.unterBoden = 1;
    thin.B = 10, thin.EsSoil = 40000, thin.hu = 0.05, thin.dT = 40;
    Materials c25 = din(kC25, kDs14);
    c25.EcBlinding = 25800;
    const Result t = lito_eval::EvaluateSlab(thin, c25);
    EXPECT_NEAR(t.Funter, 73.395, 0.001);
    EXPECT_NEAR(t.mzw, 10.4835, 0.001);
    EXPECT_NEAR(t.Fs, 89.354, 0.001);
}

TEST_F(CRissBemCalc, SlabWithoutFrictionKeepsTheStrainBound) {
    lito_eval::Slab s;
    s.h = 0.3, s.mu = 0, s.d1 = 50, s.wk = 0.2, s.zugArt = 0;
    CRissBem r = slabRecord(s, kC25, kDs14);
    ASSERT_TRUE(r.CalcBaseSlab());
    EXPECT_NEAR(r.erg.Acteff.GetValue(), 0.13, 1e-12);
    const double rho = r.erg.vorhAs * 1e-4 / 0.13, alpha = 2e8 / (0.722 * 3.05e7);
    const double formula = (r.erg.vorhSigmaS * 1000 - 0.4 * 1300 / rho * (1 + alpha * rho)) / 2e8;
    EXPECT_LT(formula, r.erg.zulDeltaEps);  // the bound governs here
    EXPECT_DOUBLE_EQ(r.erg.vorhDeltaEps, r.erg.zulDeltaEps);
    EXPECT_NEAR(r.erg.vorhRiss, r.erg.zulDeltaEps * r.erg.vorhRissAbst, 1e-12);
}

// Above 450 N/mm² the table gives no limiting diameter: ds* stays 0 and a
// message says so. C100/115, ds 6, no friction, kzt 1, wk 0.4 mm: σs = 551 N/mm².
TEST_F(CRissBemCalc, SteelStressAboveTheTableLeavesNoLimitingDiameter) {
    lito_eval::Slab s;
    s.h = 0.3, s.mu = 0, s.d1 = 50, s.wk = 0.4, s.kzt = 1.0, s.zugArt = 0;
    CRissBem r = slabRecord(s, kC100, kDs6);
    ASSERT_TRUE(r.CalcBaseSlab());
    const Result e = lito_eval::EvaluateSlab(s, din(kC100, kDs6));
    expectSame(r, e);
    EXPECT_GT(r.erg.vorhSigmaS, 450);
    EXPECT_EQ(r.erg.dsStern, 0);
    EXPECT_TRUE(shownMessages().empty());  // the calculation opens no window; its caller tells
    ASSERT_EQ(r.meldungen.m_told.size(), 1u);
    EXPECT_EQ(r.meldungen.m_told[0],
              "Die Stahlspannung σs = 551.2 N/mm² liegt über 450 N/mm². Der Grenzdurchmesser "
              "ds* ist dafür nicht bestimmt.");
}

// A wall whose slab is warmer has no restraint tension: no bars are needed,
// and no spacing, stress or crack width is given.
TEST_F(CRissBemCalc, NoTensionNeedsNoReinforcement) {
    lito_eval::Wall w;
    w.d = 0.3, w.L = 10, w.H = 3, w.d1 = 50, w.tSlab = 40;
    CRissBem r = wallRecord(w, kC30, kDs12);
    ASSERT_TRUE(r.CalcWall());
    EXPECT_LT(r.erg.Fs, 0);
    for (double v : {r.erg.erfAs, r.erg.vorhAs, r.erg.AsAbst, r.erg.vorhSigmaS, r.erg.dsStern, r.erg.vorhDeltaEps,
                     r.erg.zulDeltaEps, r.erg.zulRissAbst, r.erg.vorhRissAbst, r.erg.vorhRiss, r.erg.MinWandLaenge})
        EXPECT_EQ(v, 0.0);
    EXPECT_TRUE(shownMessages().empty());
    EXPECT_TRUE(r.meldungen.m_told.empty());
}

// The inputs the calculation keeps: the time factor is raised to 0.1 and the
// minimum force dropped without friction only for the calculation itself.
TEST_F(CRissBemCalc, CalculationLeavesItsInputsAlone) {
    lito_eval::Slab s;
    s.h = 0.3, s.mu = 0, s.d1 = 50, s.wk = 0.2, s.kzt = 0.05;
    CRissBem r = slabRecord(s, kC25, kDs14);
    ASSERT_TRUE(r.CalcBaseSlab());
    EXPECT_EQ(r.ein.kzt.GetValue(), 0.05);
    EXPECT_EQ(r.ein.bFmin, 1);
    EXPECT_EQ(r.erg.Fmin, 0);
    CRissBem again = r;
    ASSERT_TRUE(again.CalcBaseSlab());
    expectSame(again, lito_eval::EvaluateSlab(s, din(kC25, kDs14)));
}

// The code chosen selects the lists the report shows: EC2 concrete C25/30
// has Ec0m 32550 N/mm² (DIN 1045-1: 30500), which the sub-base force and the
// modular ratio see; the blinding concrete comes from the same list. (EC2
// takes the crack spacing of EN 1992-1-1 (7.11), which the evaluator does
// not know: there the forces are compared, the design by hand below.)
TEST_F(CRissBemCalc, CalculatesWithTheMaterialListsOfTheCode) {
    lito_eval::Slab s;
    s.h = 0.3, s.L = 20, s.d1 = 50, s.wk = 0.2, s.unterBoden = 1, s.B = 10, s.EsSoil = 40000, s.hu = 0.05, s.dT = 10;
    const struct {
        int norm;
        double fctm, Ec0m, EcBlinding, Es;
    } codes[] = {{1, 2.6, 30500, 25800, 200000}, {2, 2.6, 32550, 28350, 200000}, {3, 2.56496, 32075.3, 27144.2, 205000}};
    for (const auto& c : codes) {
        SCOPED_TRACE(c.norm);
        CRissBem r = slabRecord(s, kC25, kDs14);
        r.ein.Norm = StoredDesignCode(c.norm);
        ASSERT_TRUE(r.CalcBaseSlab()) << r.meldungen.m_stopMessage;
        Materials m = din(kC25, kDs14);
        m.fctm = c.fctm, m.Ec0m = c.Ec0m, m.EcBlinding = c.EcBlinding, m.Es = c.Es;
        const Result e = lito_eval::EvaluateSlab(s, m);
        if (c.norm != 2) {
            expectSame(r, e);
            continue;
        }
        for (const auto& [name, got, want] :
             {std::tuple{"Funter", r.erg.Funter, e.Funter}, {"mzw", r.erg.mzw, e.mzw}, {"Fs", r.erg.Fs, e.Fs}})
            EXPECT_NEAR(got, want, 1e-9 * std::max(1.0, std::fabs(want))) << name;
        // EN 1992-1-1 with its recommended values: k = 1.0 at h = 300 mm (7.3.2
        // (2)), F_min = kc k f_ct,eff h/2 = 0.4 1.0 1300 0.15 = 78.00 kN/m
        // (the German annex's 0.8 gave 62.40); h_c,ef = min(2.5 d1, (h - x)/3,
        // h/2) = min(125, (300 - 150)/3, 150) = 50 mm (7.3.2 (3), Figure 7.1;
        // x = 0.6 (h - d1) = 150 mm), F_cr = 0.05 1300 = 65.00 kN/m.
        EXPECT_NEAR(r.erg.Fmin, 78.0, 1e-9) << "Fmin";
        EXPECT_NEAR(r.erg.Fcr, 65.0, 1e-9) << "Fcr";
    }
}

// Input the calculation cannot take stops it with a message naming the
// input; every result is then 0 and no NaN or infinity is left.
TEST_F(CRissBemCalc, RefusesInputItCannotTake) {
    struct Case {
        const char* what;
        void (*change)(CRissBem&);
        const char* message;
    };
    const Case cases[] = {
        {"wk below 0.1", [](CRissBem& r) { r.ein.wk = 0.09; },
         "Rechenwert der Rissbreite wk = 0.09 mm liegt nicht zwischen 0.1 und 0.4 mm. Bitte ändern."},
        {"wk above 0.4", [](CRissBem& r) { r.ein.wk = 0.5; },
         "Rechenwert der Rissbreite wk = 0.5 mm liegt nicht zwischen 0.1 und 0.4 mm. Bitte ändern."},
        {"wk not entered", [](CRissBem& r) { r.ein.wk = 0.0; },
         "Rechenwert der Rissbreite wk = 0 mm liegt nicht zwischen 0.1 und 0.4 mm. Bitte ändern."},
        {"thickness 0", [](CRissBem& r) { r.ein.PlattenDicke = 0.0; },
         "Plattendicke h muss größer als 0 sein. Bitte ändern."},
        {"length negative", [](CRissBem& r) { r.ein.PlattenLaenge = -5.0; },
         "Plattenlänge L muss größer als 0 sein. Bitte ändern."},
        {"width 0 with sub-base", [](CRissBem& r) { r.ein.bUnterBoden = 1, r.ein.PlattenBreite = 0.0; },
         "Plattenbreite B muss größer als 0 sein. Bitte ändern."},
        {"d1 0", [](CRissBem& r) { r.ein.deckung = 0.0; }, "Randabstand d1 muss größer als 0 sein. Bitte ändern."},
        // The slab's one layer under bending (Ø14 at d1 from the top) lies
        // inside while h > d1 + ds/2: 0.30 m holds d1 below 293 mm.
        {"d1 not below the thickness", [](CRissBem& r) { r.ein.deckung = 300.0; },
         "Der Querschnitt ist zu klein für seine Bewehrung: Plattendicke h = 0.3 m ist nicht größer als "
         "Randabstand d1 + ds/2 (300 mm + 7 mm) = 0.307 m. Bitte ändern."},
        {"bar reaching the far face", [](CRissBem& r) { r.ein.deckung = 293.0; },
         "Der Querschnitt ist zu klein für seine Bewehrung: Plattendicke h = 0.3 m ist nicht größer als "
         "Randabstand d1 + ds/2 (293 mm + 7 mm) = 0.3 m. Bitte ändern."},
        // Central tension lays Ø14 at both faces: 2 × 50 + 14 = 114 mm.
        {"both layers in 0.114 m", [](CRissBem& r) { r.ein.ZugArt = 0, r.ein.PlattenDicke = 0.114; },
         "Der Querschnitt ist zu klein für seine Bewehrung: Plattendicke h = 0.114 m ist nicht größer als "
         "2 × Randabstand d1 + Stabdurchmesser ds (2 × 50 mm + Ø14) = 0.114 m. Bitte ändern."},
        // Ø14 at d1 = 7 mm: half the bar stands out of the concrete.
        {"bar sticking out of the near face", [](CRissBem& r) { r.ein.deckung = 7.0; },
         "Der Randabstand d1 = 7 mm ist nicht größer als der halbe Stabdurchmesser ds/2 = 7 mm (Ø14): die Stäbe "
         "lägen nicht im Beton. Bitte ändern."},
        {"load not finite", [](CRissBem& r) { r.ein.LastG = std::nan(""); },
         "ständige Last g: der Wert ist keine endliche Zahl. Bitte ändern."},
        {"code outside its list", [](CRissBem& r) { r.ein.Norm = StoredDesignCode(4); },
         "Bemessungsnorm nicht vorhanden. Bitte ändern."},
        {"concrete outside its list", [](CRissBem& r) { r.ein.BetonID = 15; },
         "Betonauswahl nicht vorhanden. Bitte ändern."},
        {"concrete negative", [](CRissBem& r) { r.ein.BetonID = -1; }, "Betonauswahl nicht vorhanden. Bitte ändern."},
        {"blinding concrete outside its list", [](CRissBem& r) { r.ein.bUnterBoden = 1, r.ein.UnterBetonID = 20; },
         "Betonauswahl Unterboden nicht vorhanden. Bitte ändern."},
        {"steel outside its list", [](CRissBem& r) { r.ein.StahlID = 4; }, "Betonstahl nicht vorhanden. Bitte ändern."},
        {"bar outside its list", [](CRissBem& r) { r.ein.DurchmesserID = 11; },
         "Durchmesser nicht vorhanden. Bitte ändern."},
        {"minimum concrete outside its list", [](CRissBem& r) { r.ein.AnfBetonID = 99; },
         "Mindestbetongüte nicht vorhanden. Bitte ändern."},
        {"kind of restraint outside its list", [](CRissBem& r) { r.ein.ZugArt = 3; },
         "Zugbeanspruchung 3 liegt nicht zwischen 0 und 2. Bitte ändern."},
        {"bedding outside its list", [](CRissBem& r) { r.ein.LagerungID = 8; },
         "Auflagerung 8 liegt nicht zwischen 0 und 7. Bitte ändern."},
        {"requirement class outside its list", [](CRissBem& r) { r.ein.AnfKlasse = 5; },
         "Anforderungsklasse 5 liegt nicht zwischen 0 und 4. Bitte ändern."},
        {"soil outside its list", [](CRissBem& r) { r.ein.bUnterBoden = 1, r.ein.UnterBodenID = 17; },
         "Bodenart 17 liegt nicht zwischen 0 und 16. Bitte ändern."},
        // ds 6 with µ = 2 on 120 m: 213 bars of 0.283 cm² per metre.
        {"over 200 bars per metre",
         [](CRissBem& r) {
             r.ein.PlattenDicke = 1.0, r.ein.PlattenLaenge = 120.0, r.ein.Reibung = 2.0, r.ein.wk = 0.1,
             r.ein.DurchmesserID = kDs6;
         },
         "Je Meter wären 213.6 Stäbe erforderlich, mehr als 200. Bitte einen größeren Durchmesser wählen."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        win::test::ResetMessageBoxes();
        lito_eval::Slab s;
        s.h = 0.3, s.L = 20, s.d1 = 50, s.wk = 0.2;
        CRissBem r = slabRecord(s, kC25, kDs14);
        r.erg.erfAs = r.erg.Fs = r.erg.vorhRiss = 99;  // results of an earlier run
        c.change(r);
        EXPECT_FALSE(r.CalcBaseSlab());
        EXPECT_EQ(r.meldungen.m_stopMessage, c.message);
        EXPECT_EQ(r.meldungen.m_told, std::vector<std::string>{c.message});
        EXPECT_TRUE(shownMessages().empty());
        for (double v : {r.erg.erfAs, r.erg.Fs, r.erg.vorhRiss, r.erg.Fnue, r.erg.Acteff.GetValue(), r.erg.vorhSigmaS})
            EXPECT_EQ(v, 0.0);
        EXPECT_TRUE(r.erg.SMinBewe.empty());
    }
    // Without a sub-base neither the width nor the blinding concrete or the soil is asked for.
    lito_eval::Slab s;
    s.h = 0.3, s.L = 20, s.d1 = 50, s.wk = 0.2;
    CRissBem r = slabRecord(s, kC25, kDs14);
    r.ein.PlattenBreite = 0.0, r.ein.UnterBetonID = 40, r.ein.UnterBodenID = 40;
    EXPECT_TRUE(r.CalcBaseSlab());
    // Each bound's other side: a bar inside by a tenth of a millimetre is designed.
    for (auto change : {+[](CRissBem& c) { c.ein.deckung = 292.9; },
                        +[](CRissBem& c) { c.ein.ZugArt = 0, c.ein.PlattenDicke = 0.1141; },
                        +[](CRissBem& c) { c.ein.deckung = 7.1; }}) {
        CRissBem inside = slabRecord(s, kC25, kDs14);
        change(inside);
        EXPECT_TRUE(inside.CalcBaseSlab()) << inside.meldungen.m_stopMessage;
    }
}

// A negative surcharge leaves q = 7.5 - 25.5 + 20 = 2 kN/m² for p = 20
// kN/m²: kt = 0.4·(1 - 10) + 0.6·10 = 2.4 only lowers the strain formula,
// and the strain is held at 0.6 σs/Es (DIN 1045-1 Gl. (137)), so the slab
// is designed, where √(1 - kt) had no value before. By hand (C25/30, h 0.3 m,
// L 20 m, µ 1, d1 50 mm, Ø14, wk 0.2 mm, no Fmin): Fm = 1·2·10 = 20 kN/m <
// Fcr = 0.075·1300 = 97.5 kN/m, single cracks: As = 20·√(0.6·0.014/(3.6·2e8·
// 2e-4·1300)) = 1.340 cm²/m; 0.870 bars: s = 114.5 cm, as,prov = 1.345 cm²/m,
// σs = 148.7 N/mm², s_r,max = 148.7e3·0.014/(3.6·1300) = 444.8 mm, wk =
// 0.6·148.7/2e5·444.8 = 0.198 mm.
TEST_F(CRissBemCalc, AKtBeyondOneIsHeldByTheStrainBound) {
    lito_eval::Slab s;
    s.h = 0.3, s.L = 20, s.d1 = 50, s.wk = 0.2, s.g = -25.5, s.p = 20, s.bFmin = 0;
    CRissBem r = slabRecord(s, kC25, kDs14);
    ASSERT_TRUE(r.CalcBaseSlab()) << r.meldungen.m_stopMessage;
    EXPECT_NEAR(r.erg.Fs, 20.0, 1e-9);
    EXPECT_NEAR(r.erg.erfAs, 1.340, 0.001);
    EXPECT_DOUBLE_EQ(r.erg.AsAbst, 114.5);
    EXPECT_NEAR(r.erg.vorhSigmaS, 148.7, 0.05);
    EXPECT_DOUBLE_EQ(r.erg.vorhDeltaEps, r.erg.zulDeltaEps);
    EXPECT_NEAR(r.erg.vorhRissAbst, 444.8, 0.1);
    EXPECT_NEAR(r.erg.vorhRiss, 0.198, 0.001);
    EXPECT_TRUE(shownMessages().empty());
    EXPECT_TRUE(r.meldungen.m_told.empty());
}

TEST_F(CRissBemCalc, WallRefusesInputItCannotTake) {
    struct Case {
        const char* what;
        void (*change)(CRissBem&);
        const char* message;
    };
    const Case cases[] = {
        {"thickness 0", [](CRissBem& r) { r.ein.WandDicke = 0.0; },
         "Wanddicke d muss größer als 0 sein. Bitte ändern."},
        {"length 0", [](CRissBem& r) { r.ein.WandLaenge = 0.0; }, "Wandlänge L muss größer als 0 sein. Bitte ändern."},
        {"height negative", [](CRissBem& r) { r.ein.WandHoehe = -3.0; },
         "Wandhöhe H muss größer als 0 sein. Bitte ändern."},
        // The wall's bars lie at both faces: Ø12 at d1 50 mm needs more than
        // 2 × 50 + 12 = 112 mm (the bar axis alone below the thickness let
        // 0.11 m pass with the layers crossed).
        {"d1 beyond the thickness", [](CRissBem& r) { r.ein.deckung = 350.0; },
         "Der Querschnitt ist zu klein für seine Bewehrung: Wanddicke d = 0.3 m ist nicht größer als "
         "2 × Randabstand d1 + Stabdurchmesser ds (2 × 350 mm + Ø12) = 0.712 m. Bitte ändern."},
        {"both layers in 0.11 m", [](CRissBem& r) { r.ein.WandDicke = 0.11; },
         "Der Querschnitt ist zu klein für seine Bewehrung: Wanddicke d = 0.11 m ist nicht größer als "
         "2 × Randabstand d1 + Stabdurchmesser ds (2 × 50 mm + Ø12) = 0.112 m. Bitte ändern."},
        {"bar sticking out", [](CRissBem& r) { r.ein.deckung = 5.5; },
         "Der Randabstand d1 = 5.5 mm ist nicht größer als der halbe Stabdurchmesser ds/2 = 6 mm (Ø12): die Stäbe "
         "lägen nicht im Beton. Bitte ändern."},
        {"temperature not finite", [](CRissBem& r) { r.ein.TempBeton = INFINITY; },
         "Temperatur des Frischbetons: der Wert ist keine endliche Zahl. Bitte ändern."},
        {"wk 0.05", [](CRissBem& r) { r.ein.wk = 0.05; },
         "Rechenwert der Rissbreite wk = 0.05 mm liegt nicht zwischen 0.1 und 0.4 mm. Bitte ändern."},
        // A cement outside the four of the list was calculated as CEM I.
        {"cement 5", [](CRissBem& r) { r.ein.ZementID = 5; },
         "Zementart 5 liegt nicht zwischen 0 und 3. Bitte ändern."},
        {"cement -1", [](CRissBem& r) { r.ein.ZementID = -1; },
         "Zementart -1 liegt nicht zwischen 0 und 3. Bitte ändern."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        win::test::ResetMessageBoxes();
        lito_eval::Wall w;
        w.d = 0.3, w.L = 10, w.H = 3, w.d1 = 50;
        CRissBem r = wallRecord(w, kC30, kDs12);
        c.change(r);
        EXPECT_FALSE(r.CalcWall());
        EXPECT_EQ(r.meldungen.m_told, std::vector<std::string>{c.message});
        EXPECT_TRUE(shownMessages().empty());
        EXPECT_EQ(r.erg.SigmaCtd, 0.0);
    }
}

// EC2 with its recommended values designs with the crack spacing of EN
// 1992-1-1 (7.11), s_r,max = 3.4 c + 0.425 k1 k2 ds/ρ (k1 0.8, k2 1.0 for
// tension, 0.5 for bending), the bars at most 5 (c + ds/2) apart (7.3.4 (3));
// DIN 1045-1 keeps ds/(3.6 ρ) <= σs ds/(3.6 f_ct,eff) (Gl. (136)). Worked by
// hand (Es 200000 N/mm², kt 0.4, wk 0.2 mm):
// - the wall: d 0.40 m, L 8 m, H 3 m, CEM III/B 32,5 N 300 kg/m³, fresh
//   concrete 15 °C on a slab of 12 °C, C30/37 (EC2: fctm 2.9, Ec0m 34650
//   N/mm²), Ø16 (2.01 cm²), d1 60 mm, kzt 0.5. R_t 0.75, peak at 30 h =
//   1.25 d, Q_H = 125 + 45·0.25 = 136.25 kJ/kg, ΔT = 300·0.75·136.25/2500 =
//   12.2625 K, ΔT_W-F = 15 + 12.2625 - 12 = 15.2625 K, E_c(30 h) = 0.725·34650
//   = 25121 N/mm², σ_ct = 25121·1e-5·15.2625 = 3.834 N/mm², k_ct,d(8/3) =
//   0.5667, F = 0.4·0.5667·3834.1 = 869.07 kN/m, 434.53 per face; h_c,ef =
//   min(2.5 d1, h/2) = 0.15 m per face (EN 1992-1-1 7.3.2 (3), Figure 7.1 d);
//   c = 60 - 8 = 52 mm, αe = 7.961, f_ct,eff = 1450 kN/m². The area per face
//   whose crack width is 0.20 mm (found by halving an interval of areas on
//   wk(As) = (176.8 + 0.34·16·0.15/As) Δε): 34.355 cm²/m, above the yield's
//   434.53/50 = 8.69 and the spacing's 2.01/0.30 = 6.70. 17.09 bars: s = 5.5
//   cm, 36.545 cm²/m, σs = 118.90 N/mm², ρ = 0.024364, s_r,max = 176.8 +
//   223.28 = 400.08 mm, Δε = (118903 - 0.4·1450/ρ·(1 + 7.961 ρ))/2e8 =
//   4.5240e-4 (the bound 3.567e-4), wk = 0.1810 mm. By DIN 1045-1's spacing
//   the design gave 24.35 cm²/m, Ø16 at 8.0 cm (25.125 cm²/m), whose s_r,max
//   by (7.11) is 176.8 + 346.4 = 523.2 mm and wk = 6.570e-4·523.2 = 0.344 mm
//   > 0.2 mm.
// - the same wall under DIN 1045-1 (C30/37: fctm 2.9, Ec0m 31900 N/mm²): F =
//   800.10 kN/m, As = 23.050 cm²/m per face, s = 8.5 cm, 23.647 cm²/m, σs =
//   169.17 N/mm², s_r = 16/(3.6·0.014779) = 300.72 mm (the stress's 518.54
//   above), wk = 0.1878 mm.
// - the slab h 0.3 m, bending above, C25/30 (EC2: fctm 2.6, Ec0m 32550),
//   Ø14 (1.54 cm²), d1 50 mm, µ 1, self weight: E_c(29.76 h) = 0.722·32550,
//   αe = 8.510, c = 43 mm, k2 = 0.5, A_c,eff = min(2.5 d1, (h - x)/3, h/2) =
//   min(0.125, 0.05, 0.15) = 0.05 m²/m with x = 0.6 (h - d1) = 0.15 m (EN
//   1992-1-1 7.3.2 (3), Figure 7.1), F_cr = 65 kN/m; k = 1.0 for h <= 300 mm
//   (7.3.2 (2)): F_min = 0.4·1.0·1300·0.15 = 78 kN/m; bars at most 5·(43 +
//   7) = 250 mm apart: 6.16 cm²/m. L 40 m: Fs = 150 kN/m, the crack width
//   needs 8.568 cm²/m: s = 17.5 cm, 8.800 cm²/m, σs = 170.45, ρ = 0.0176,
//   s_r,max = 146.2 + 135.23 = 281.43 mm, Δε = 6.8242e-4 (bound 5.1136e-4),
//   wk = 0.1921 mm. L 20 m: the friction's 75 kN/m stays below F_min, Fs =
//   78 kN/m, the crack width needs 4.868 cm²/m, the spacing governs: 6.160
//   cm²/m, s = 25.0 cm, σs = 126.62, ρ = 0.01232, s_r,max = 146.2 + 193.18 =
//   339.38 mm, Δε = (126623 - 0.4·1300/ρ·(1 + 8.510 ρ))/2e8 = 3.9995e-4
//   (bound 3.7987e-4), wk = 0.1357 mm.
TEST_F(CRissBemCalc, Ec2DesignsWithTheCrackSpacingOfEn1992) {
    lito_eval::Wall wall;
    wall.d = 0.4, wall.L = 8, wall.H = 3, wall.d1 = 60, wall.wk = 0.2, wall.zement = 3, wall.cement = 300;
    wall.tSlab = 12, wall.tConcrete = 15;
    lito_eval::Slab slab;
    slab.h = 0.3, slab.L = 40, slab.d1 = 50, slab.wk = 0.2;
    lito_eval::Slab shortSlab = slab;
    shortSlab.L = 20;
    struct Case {
        const char* what;
        CRissBem r;
        double erfAs, AsAbst, vorhAs, sigmaS, spacing, stressSpacing, wk;
    };
    auto code = [](CRissBem r, DesignCode norm) {
        r.ein.Norm = norm;
        return r;
    };
    Case cases[] = {
        {"EC2 wall", code(wallRecord(wall, kC30, kDs16), DesignCode::Ec2), 34.355, 5.5, 36.545, 118.90, 400.08,
         400.08, 0.1810},
        {"DIN 1045-1 wall", code(wallRecord(wall, kC30, kDs16), DesignCode::Din1045_1), 23.050, 8.5, 23.647, 169.17,
         300.72, 518.54, 0.1878},
        {"EC2 slab, the crack width governs", code(slabRecord(slab, kC25, kDs14), DesignCode::Ec2), 8.568, 17.5, 8.800,
         170.45, 281.43, 281.43, 0.1921},
        {"EC2 slab, the bar spacing of (7.11) governs", code(slabRecord(shortSlab, kC25, kDs14), DesignCode::Ec2), 6.160,
         25.0, 6.160, 126.62, 339.38, 339.38, 0.1357},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.r.ein.Bauteil == 0 ? c.r.CalcBaseSlab() : c.r.CalcWall()) << c.r.meldungen.m_stopMessage;
        EXPECT_NEAR(c.r.erg.erfAs, c.erfAs, 0.001);
        EXPECT_DOUBLE_EQ(c.r.erg.AsAbst, c.AsAbst);
        EXPECT_NEAR(c.r.erg.vorhAs, c.vorhAs, 0.001);
        EXPECT_NEAR(c.r.erg.vorhSigmaS, c.sigmaS, 0.01);
        EXPECT_NEAR(c.r.erg.vorhRissAbst, c.spacing, 0.01);
        EXPECT_NEAR(c.r.erg.zulRissAbst, c.stressSpacing, 0.1);
        EXPECT_NEAR(c.r.erg.vorhRiss, c.wk, 0.0001);
        EXPECT_DOUBLE_EQ(c.r.erg.kt, 0.4);
        EXPECT_TRUE(c.r.CrackWidthHolds());
        EXPECT_TRUE(c.r.UnsatisfiedChecks().empty());
    }
    // The area of one face on its own: the wall's 434.53 kN/m on 0.16 m²/m.
    CRissBem::EnDesign face;
    face.Fs = 434.535, face.Act = 0.16, face.kt = 0.4, face.fcteff = 1450, face.Es = 2e8, face.EcAlpha = 25121250;
    face.ds = 0.016, face.c = 0.052, face.k2 = 1.0, face.w = 2e-4;
    EXPECT_NEAR(CRissBem::EnRequiredArea(face) * 1e4, 34.774, 0.001);
    face.Fs = -10;
    EXPECT_EQ(CRissBem::EnRequiredArea(face), 0.0);
    // The codes' rules: EN (7.11) only for EC2 with its recommended values.
    EXPECT_EQ(CRissBem::CrackSpacingRuleOf(DesignCode::Ec2), CRissBem::CrackSpacingRule::En1992_1_1);
    for (DesignCode other : {DesignCode::Din1045_1, DesignCode::Ec2De, DesignCode::Sia262})
        EXPECT_EQ(CRissBem::CrackSpacingRuleOf(other), CRissBem::CrackSpacingRule::Din1045_1);
}

// Bars that would stick out of the member (Ø28 at d1 = 14 mm: half the bar
// outside the concrete, c = d1 - ds/2 = 0) are refused by name under every
// code, never calculated: EN 1992-1-1 (7.11) would take c <= 0, and DIN
// 1045-1 would design bars that are not there. At d1 = 15 mm (c = 1 mm) the
// slab is calculated.
TEST_F(CRissBemCalc, BarsOutsideTheMemberAreRefusedUnderEveryCode) {
    for (DesignCode code : {DesignCode::Ec2, DesignCode::Din1045_1}) {
        SCOPED_TRACE(KernelCodeOf(code));
        lito_eval::Slab s;
        s.h = 0.3, s.L = 20, s.d1 = 14, s.wk = 0.2;
        CRissBem r = slabRecord(s, kC25, kDs28);
        r.ein.Norm = code;
        EXPECT_FALSE(r.CalcBaseSlab());
        EXPECT_EQ(r.meldungen.m_stopMessage,
                  "Der Randabstand d1 = 14 mm ist nicht größer als der halbe Stabdurchmesser ds/2 = 14 mm (Ø28): die "
                  "Stäbe lägen nicht im Beton. Bitte ändern.");
        EXPECT_EQ(r.erg.erfAs, 0.0);
        s.d1 = 15;
        CRissBem inside = slabRecord(s, kC25, kDs28);
        inside.ein.Norm = code;
        EXPECT_TRUE(inside.CalcBaseSlab()) << inside.meldungen.m_stopMessage;
    }
}

// The restraint of a yielding sub-base stays once the slab has cooled: it is
// long-term loading, kt = 0.4 (DIN 1045-1 11.2.4 Gl. (137); EN 1992-1-1 7.3.4
// (2): 0.6 only for short-term loading). The slab example with a temperature
// difference of 50 K, by hand (C30/37: fctm 2.9, Ec0m 31900; C12/15 blinding
// 25800 N/mm²; Ø14, d1 50 mm, wk 0.2 mm): Cu = 40000·(12·15/3 + 100·π/6) =
// 4494395, Cb = 0.4·0.85·31.9e6 = 10846000, Ce = 0.05·25.8e6 = 1290000,
// F_Boden = (50·4494395·1e-5/12)/1.15347 = 162.351 < F_µ = 300 kN/m, M =
// 0.16/6·(1450 - 405.88) = 27.843 kNm/m, ΔF = (27.843 - 0.15·162.351)/0.35 =
// 9.973, Fs = 172.324 > F_cr = 0.095·1450 = 137.75 kN/m: As = √(max(172.324 -
// 0.4·137.75, 0.6·172.324)·0.095·0.014/(3.6·2e8·2e-4)) = 10.405 cm²/m, 6.757
// bars: s = 14.5 cm, 10.621 cm²/m, σs = 162.25 N/mm², ρ = 0.011180, αe =
// 8.404, Δε = 5.2749e-4 (the bound 4.8676e-4), s_r = 14/(3.6ρ) = 347.9 mm,
// wk = 0.1835 mm. With kt 0.6 the design gave 9.772 cm²/m at 15.5 cm, whose
// crack width under the long-term kt 0.4 is 0.210 mm > 0.2 mm.
TEST_F(CRissBemCalc, TheSubBasesRestraintIsLongTerm) {
    lito_eval::Slab s;
    s.h = 0.4, s.L = 30, s.mu = 0.8, s.g = 5, s.p = 10, s.d1 = 50, s.wk = 0.2;
    s.unterBoden = 1, s.B = 12, s.EsSoil = 40000, s.hu = 0.05, s.dT = 50;
    CRissBem r = slabRecord(s, kC30, kDs14);
    ASSERT_TRUE(r.CalcBaseSlab()) << r.meldungen.m_stopMessage;
    EXPECT_NEAR(r.erg.Funter, 162.351, 0.001);
    EXPECT_NEAR(r.erg.Fs, 172.324, 0.001);
    EXPECT_DOUBLE_EQ(r.erg.kt, 0.4);
    EXPECT_NEAR(r.erg.erfAs, 10.405, 0.001);
    EXPECT_DOUBLE_EQ(r.erg.AsAbst, 14.5);
    EXPECT_NEAR(r.erg.vorhSigmaS, 162.25, 0.01);
    EXPECT_NEAR(r.erg.vorhDeltaEps, 5.2749e-4, 1e-8);
    EXPECT_NEAR(r.erg.vorhRissAbst, 347.9, 0.1);
    EXPECT_NEAR(r.erg.vorhRiss, 0.1835, 0.0001);
}
