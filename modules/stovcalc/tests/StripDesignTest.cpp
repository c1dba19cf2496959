// Design of the 100 cm strip through the kernel's plate-strip front end and
// the crack and minimum reinforcement formulas, each against a table of the
// code or a hand calculation.
#include "stovcalc/StripDesign.h"

#include <gtest/gtest.h>

#include <cmath>

#include "stovcalc/StovInput.h"

using namespace stovcalc;

namespace {

Material material(DesignCode norm) {
    Material m;
    std::string message;
    EXPECT_TRUE(FindMaterial(norm, "C25/30", IsDin1045_1(norm) ? "BSt 500 SB" : "B500B", m, message))
        << message;
    return m;
}

constexpr double kFyd = 500.0 / 1.15;  // MN/m²

}  // namespace

// The dimensionless design table for rectangular sections without
// compression reinforcement (parabola-rectangle, ε_c2u = -3.5 ‰, steel
// without hardening; Zilch/Zehetmaier, Bemessung im konstruktiven
// Betonbau, Tafel 4.1): µ_Eds = 0.10 gives ω = 0.1057 (ξ = 0.131,
// ε_s1 = 23.3 ‰), µ_Eds = 0.15 gives ω = 0.1638 (ξ = 0.202, ε_s1 = 13.8 ‰).
// A_s1 = ω b d f_cd / f_yd; h = 20 cm, d = 17 cm, C25/30, B500; tolerance 0.5 %.
TEST(StripDesign, BendingFollowsTheDimensionlessDesignTable) {
    struct Row {
        DesignCode norm;
        double fcd, mu, omega;
    };
    const Row rows[] = {
        {DesignCode::Ec2, 25.0 / 1.5, 0.10, 0.1057},               // EN 1992-1-1 3.1.6 (1): α_cc = 1.0
        {DesignCode::Din1045_1, 0.85 * 25.0 / 1.5, 0.15, 0.1638},  // DIN 1045-1 9.1.6 (2): α = 0.85
        {DesignCode::Ec2De, 0.85 * 25.0 / 1.5, 0.15, 0.1638},      // DIN EN 1992-1-1/NA 3.1.6 (1)P: α_cc = 0.85
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(KernelCodeOf(row.norm));
        const Material m = material(row.norm);
        const double mEd = row.mu * 1.0 * 0.17 * 0.17 * row.fcd * 1000.0;  // kNm/m
        const double as = row.omega * 100.0 * 17.0 * row.fcd / kFyd;      // cm²/m
        const Bending sagging = DesignBending(m, 20.0, 17.0, mEd);
        ASSERT_TRUE(sagging.ok);
        EXPECT_NEAR(sagging.as1, as, 0.005 * as);
        EXPECT_NEAR(sagging.as2, 0.0, 1e-9);
        EXPECT_NEAR(sagging.asUnten, sagging.as1, 1e-12);
        // A hogging moment needs the same reinforcement at the top.
        const Bending hogging = DesignBending(m, 20.0, 17.0, -mEd);
        ASSERT_TRUE(hogging.ok);
        EXPECT_NEAR(hogging.as1, sagging.as1, 1e-6 * as);
        EXPECT_NEAR(hogging.asOben, hogging.as1, 1e-12);
        EXPECT_NEAR(hogging.asUnten, 0.0, 1e-9);
    }
    const Bending none = DesignBending(material(DesignCode::Ec2), 20.0, 17.0, 0.001);
    EXPECT_TRUE(none.ok);
    EXPECT_EQ(none.as1, 0.0);
}

// V_Rd,c of the strip without shear reinforcement, h = 20 cm, d = 17 cm,
// C25/30 (k = 1 + √(200/170) > 2, so k = 2), by hand:
//   EN 1992-1-1 6.2.2 (1) (6.2a): C_Rd,c k (100 ρ_l f_ck)^(1/3) b d, C_Rd,c = 0.18/1.5,
//     (6.2b): v_min = 0.035 k^1.5 √f_ck = 0.4950 MN/m²;
//   DIN EN 1992-1-1/NA (6.2a) with C_Rd,c = 0.15/γ_c, (6.3aDE) v_min = 0.0525/γ_c k^1.5 √f_ck;
//   DIN 1045-1 10.3.3 (1) (70): 0.10 κ (100 ρ_l f_ck)^(1/3) b d, minimum
//     κ_1/γ_c √(κ³ f_ck) b d with κ_1 = 0.0525.
// ρ_l = A_s / (b d): 5 cm²/m 0.00294, 10 cm²/m 0.00588, 20 cm²/m 0.01176. Tolerance 0.1 %.
TEST(StripDesign, ShearResistanceWithoutStirrupsByHand) {
    const double vmin = 0.035 * std::pow(2.0, 1.5) * 5.0 * 170.0;  // 84.15 kN/m
    auto term = [](double as) { return std::cbrt(100.0 * as / 1700.0 * 25.0); };
    struct Row {
        DesignCode norm;
        double as, vrd;
    };
    const Row rows[] = {
        {DesignCode::Ec2, 5.0, vmin},
        {DesignCode::Ec2, 10.0, 0.12 * 2.0 * term(10.0) * 170.0},  // 99.95 kN/m
        {DesignCode::Ec2, 20.0, 0.12 * 2.0 * term(20.0) * 170.0},  // 125.95 kN/m
        {DesignCode::Ec2De, 10.0, vmin},
        {DesignCode::Ec2De, 20.0, 0.10 * 2.0 * term(20.0) * 170.0},  // 104.96 kN/m
        {DesignCode::Din1045_1, 5.0, vmin},
        {DesignCode::Din1045_1, 20.0, 0.10 * 2.0 * term(20.0) * 170.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "norm " << KernelCodeOf(row.norm) << ", As " << row.as);
        const Material m = material(row.norm);
        // A bending design before must not change the shear check of another strip.
        DesignBending(m, 20.0, 17.0, 60.0);
        const Shear s = CheckShear(m, 20.0, 17.0, 40.0, 20.0, row.as, 0.0);
        ASSERT_TRUE(s.ok);
        EXPECT_FALSE(s.needsReinforcement);
        EXPECT_NEAR(s.ved, 40.0, 1e-9);
        EXPECT_NEAR(s.vrd1, row.vrd, 0.001 * row.vrd);
        EXPECT_EQ(s.asw, 0.0);
        EXPECT_EQ(s.vrd3, 0.0);
    }
}

// Beyond V_Rd,c under EC2: a_sw = V_Ed / (z f_ywd cot θ) with z = 0.9 d and
// cot θ = 2.5 (EN 1992-1-1 6.2.3 (3) (6.8)), V_Rd,max = b z ν f_cd / (cot θ
// + tan θ) with ν = 0.6 (1 - f_ck/250) (6.9), (6.6N); V_Rd,s of that a_sw is V_Ed.
TEST(StripDesign, ShearReinforcementByHand) {
    const Material m = material(DesignCode::Ec2);
    const Shear s = CheckShear(m, 20.0, 17.0, 150.0, 20.0, 10.0, 0.0);
    ASSERT_TRUE(s.ok);
    EXPECT_TRUE(s.needsReinforcement);
    const double z = 0.9 * 0.17;
    EXPECT_NEAR(s.z, z, 1e-9);
    EXPECT_NEAR(s.cot, 2.5, 1e-9);
    EXPECT_NEAR(s.asw, 0.150 / (z * kFyd * 2.5) * 1e4, 0.001 * s.asw);  // 9.02 cm²/m²
    EXPECT_NEAR(s.vrd2, z * 0.6 * 0.9 * 25.0 / 1.5 / (2.5 + 0.4) * 1000.0, 0.5);  // 474.8 kN/m
    EXPECT_NEAR(s.vrd3, 150.0, 0.15);
    EXPECT_NEAR(s.vrd1, 0.12 * 2.0 * std::cbrt(100.0 * 10.0 / 1700.0 * 25.0) * 170.0, 0.1);
}

// EN 1992-1-1 Table 7.2N (maximum bar diameters φ*_s for crack control), the
// German annex's Table 7.2DE and DIN 1045-1 Table 20, at their stresses and
// between them (linear), and the stress for a diameter (the inverse).
TEST(StripDesign, LimitDiametersFollowTheTables) {
    struct Row {
        DesignCode norm;
        int rissweite;
        double sigma, ds;  // ds 0: beyond the table
    };
    const Row rows[] = {
        {DesignCode::Ec2, 2, 160, 40}, {DesignCode::Ec2, 2, 200, 32}, {DesignCode::Ec2, 2, 240, 20}, {DesignCode::Ec2, 2, 280, 16},
        {DesignCode::Ec2, 2, 320, 12}, {DesignCode::Ec2, 2, 360, 10}, {DesignCode::Ec2, 2, 400, 8},  {DesignCode::Ec2, 2, 450, 6},
        {DesignCode::Ec2, 1, 160, 32}, {DesignCode::Ec2, 1, 200, 25}, {DesignCode::Ec2, 1, 240, 16}, {DesignCode::Ec2, 1, 280, 12},
        {DesignCode::Ec2, 1, 320, 10}, {DesignCode::Ec2, 1, 360, 8},  {DesignCode::Ec2, 1, 400, 6},  {DesignCode::Ec2, 1, 450, 5},
        {DesignCode::Ec2, 0, 160, 25}, {DesignCode::Ec2, 0, 200, 16}, {DesignCode::Ec2, 0, 240, 12}, {DesignCode::Ec2, 0, 280, 8},
        {DesignCode::Ec2, 0, 320, 6},  {DesignCode::Ec2, 0, 360, 5},  {DesignCode::Ec2, 0, 400, 4},  {DesignCode::Ec2, 0, 450, 0},
        {DesignCode::Ec2, 1, 260, 14},  // halfway between 16 and 12
        {DesignCode::Ec2, 1, 120, 32},  // below the first stress the first diameter stands
        {DesignCode::Ec2, 1, 451, 0},
        {DesignCode::Ec2De, 1, 240, 18}, {DesignCode::Ec2De, 0, 450, 3}, {DesignCode::Ec2De, 2, 160, 54},
        {DesignCode::Din1045_1, 1, 280, 14}, {DesignCode::Din1045_1, 0, 450, 4}, {DesignCode::Din1045_1, 2, 200, 36},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "norm " << KernelCodeOf(row.norm) << ", wk row " << row.rissweite << ", σs "
                                          << row.sigma);
        double ds = -1.0;
        EXPECT_EQ(LimitDiameter(row.norm, row.rissweite, row.sigma, ds), row.ds > 0.0);
        EXPECT_NEAR(ds, row.ds, 1e-9);
        if (row.ds > 0.0 && row.sigma >= 160.0) {
            double sigma = 0.0;
            ASSERT_TRUE(StressForLimitDiameter(row.norm, row.rissweite, row.ds, sigma));
            EXPECT_NEAR(sigma, row.sigma, 1e-9);
        }
    }
    double ds = 0.0;
    EXPECT_FALSE(LimitDiameter(DesignCode::Sia262, 1, 200, ds));  // SIA 262 has no such table
}

// Minimum reinforcement for ductility, by hand for h = 20 cm, d = 17 cm,
// C25/30 (f_ctm = 2.6 MN/m²), B500: EN 1992-1-1 (9.1N) 0.26 f_ctm/f_yk b d =
// 2.298 cm²/m; DIN 1045-1 13.1.1 (1) and the German annex 9.2.1.1 (1)
// M_cr/(f_yk z) with M_cr = f_ctm b h²/6, z = 0.9 d: 2.266 cm²/m. 1e-3 cm².
TEST(StripDesign, MinimumReinforcementByHand) {
    EXPECT_NEAR(MinimumReinforcement(material(DesignCode::Ec2), 20.0, 17.0), 0.26 * 2.6 / 500.0 * 100.0 * 17.0, 1e-3);
    const double din = 2.6 * 0.2 * 0.2 / 6.0 / (500.0 * 0.9 * 0.17) * 1e4;
    EXPECT_NEAR(MinimumReinforcement(material(DesignCode::Din1045_1), 20.0, 17.0), din, 1e-3);
    EXPECT_NEAR(MinimumReinforcement(material(DesignCode::Ec2De), 20.0, 17.0), din, 1e-3);
}

// Crack control under load, h = 18 cm, d = 15 cm, A_s = 3.5 cm²/m,
// M_perm = 12.5 kNm/m, w_k = 0.3 mm, f_ct,eff = 3.0 MN/m²: σ_s of the cracked
// strip grows in proportion to the moment (1 %); ds* from the table at σ_s;
// the modified diameter by hand: EN 1992-1-1 (7.6N) ds = ds* f_ct,eff/2.9 ·
// k_c h_cr / (2 (h - d)) with k_c = 0.4, h_cr = h/2; the German annex (7.6DE)
// ds = ds* · max(σ_s A_s / (4 (h - d) b · 2.9), f_ct,eff/2.9).
TEST(StripDesign, CrackWidthUnderLoadByHand) {
    for (DesignCode norm : {DesignCode::Ec2, DesignCode::Ec2De}) {
        SCOPED_TRACE(KernelCodeOf(norm));
        const Material m = material(norm);
        const CrackLoad c = CheckCrackLoad(m, 18.0, 15.0, 12.5, 3.5, 1, 3.0);
        ASSERT_TRUE(c.ok);
        ASSERT_TRUE(c.inTable);
        EXPECT_FALSE(c.raised);
        const CrackedStress twice = SteelStress(m, 18.0, 15.0, 25.0, 3.5, 1);
        ASSERT_TRUE(twice.ok);
        EXPECT_NEAR(twice.sigmaS, 2.0 * c.sigmaS, 0.01 * twice.sigmaS);
        double dsStern = 0.0;
        ASSERT_TRUE(LimitDiameter(norm, 1, c.sigmaS, dsStern));
        EXPECT_NEAR(c.dsStern, dsStern, 1e-9);
        const double ds = IsEc2Recommended(norm)
                              ? dsStern * 3.0 / 2.9 * 0.4 * 0.09 / (2.0 * 0.03)
                              : dsStern * std::max(c.sigmaS * 3.5e-4 / (4.0 * 0.03 * 2.9), 3.0 / 2.9);
        EXPECT_NEAR(c.ds, ds, 1e-9);
    }
}

// Minimum reinforcement for restraint per face, by hand for h = 18 cm,
// d = 15 cm, ds = 10 mm, f_ct,eff = 3.0 MN/m², w_k = 0.3 mm:
//   German annex, bending: (7.7DE) k_c k h_t / (4 (h - d)) = 0.4 · 0.8 · 9 / 12
//   = 0.24 < 1, so ds* = ds · 2.9 / f_ct,eff = 9.667 mm; σ_s from Table 7.2DE
//   between 10 mm (320) and 8 mm (360): 326.7 MN/m²; (7.1) A_s = k_c k f_ct,eff
//   A_ct / σ_s with A_ct = 100 · 9 cm²: 2.645 cm²/m.
//   DIN 1045-1, centric restraint from hydration: f_ct,eff halved to 1.5;
//   (131) factor max(1.0 · 0.8 · 9 / 12, 1) · 1.5/3.0 = 0.5, ds* = 20 mm;
//   Table 20 between 28 (200) and 19 (240): 235.6 MN/m²; (127) A_s =
//   1.0 · 0.8 · 1.5 · 900 / 235.6 = 4.585 cm²/m.
TEST(StripDesign, RestraintReinforcementByHand) {
    const CrackRestraint de = CheckCrackRestraint(material(DesignCode::Ec2De), 18.0, 15.0, 10.0, 0, 3.0, false, 1);
    ASSERT_TRUE(de.inTable);
    EXPECT_EQ(de.typ, "Biegezwang");
    EXPECT_NEAR(de.dsStern, 10.0 * 2.9 / 3.0, 1e-9);
    EXPECT_NEAR(de.sigmaS, 320.0 + (10.0 - de.dsStern) / 2.0 * 40.0, 1e-9);
    EXPECT_NEAR(de.asz, 0.4 * 0.8 * 3.0 * 900.0 / de.sigmaS, 1e-9);
    EXPECT_NEAR(de.asz, 2.645, 0.001);

    const CrackRestraint din = CheckCrackRestraint(material(DesignCode::Din1045_1), 18.0, 15.0, 10.0, 1, 3.0, true, 1);
    ASSERT_TRUE(din.inTable);
    EXPECT_EQ(din.typ, "zentrischer Zwang");
    EXPECT_NEAR(din.fcteff, 1.5, 1e-12);
    EXPECT_NEAR(din.dsStern, 20.0, 1e-9);
    EXPECT_NEAR(din.sigmaS, 200.0 + (28.0 - 20.0) / 9.0 * 40.0, 1e-9);
    EXPECT_NEAR(din.asz, 1.0 * 0.8 * 1.5 * 900.0 / din.sigmaS, 1e-9);

    // No estimated diameter: nothing to look up.
    EXPECT_FALSE(CheckCrackRestraint(material(DesignCode::Ec2De), 18.0, 15.0, 0.0, 0, 3.0, false, 1).inTable);
}
