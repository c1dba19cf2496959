// Fire resistance by table: both tables over F 30-A to F 180-A, the steel
// curve of EN 1992-1-2 and the fire results of a member under each code.
#include "stovcalc/FireTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CalcPositions.h"
#include "stovcalc/StovCalc.h"

using namespace stovcalc;

// EN 1992-1-2:2004 Table 5.8, one-way spanning slab: h_s and a for REI 30 to
// REI 180; DIN 4102-4:1994 Table 10, statically determinate slab spanning
// one way: d and u for F 30-A to F 180-A (mm).
TEST(FireTables, BothTablesForEveryClass) {
    struct Row {
        int fwk;
        const char* text;     // DIN 4102-4
        const char* enText;   // EN 1992-1-2, Table 5.8 (REI)
        double enH, enA, dinD, dinU;
    };
    const Row rows[] = {{0, "F 30-A", "REI 30", 60, 10, 60, 10},
                        {1, "F 60-A", "REI 60", 80, 20, 80, 25},
                        {2, "F 90-A", "REI 90", 100, 30, 100, 35},
                        {3, "F 120-A", "REI 120", 120, 40, 120, 45},
                        {4, "F 180-A", "REI 180", 150, 55, 150, 60}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(FireClassText(row.fwk, false), row.text);
        EXPECT_EQ(FireClassText(row.fwk, true), row.enText);
        const FireTableRow en = En1992Table58(row.fwk), din = Din4102Table10(row.fwk);
        ASSERT_TRUE(en.ok);
        ASSERT_TRUE(din.ok);
        EXPECT_EQ(en.hMin_mm, row.enH);
        EXPECT_EQ(en.a_mm, row.enA);
        EXPECT_EQ(din.hMin_mm, row.dinD);
        EXPECT_EQ(din.a_mm, row.dinU);
    }
    for (int fwk : {-1, 5}) {
        EXPECT_FALSE(En1992Table58(fwk).ok);
        EXPECT_FALSE(Din4102Table10(fwk).ok);
        EXPECT_EQ(FireClassText(fwk, false), "");
        EXPECT_EQ(FireClassText(fwk, true), "");
    }
    EXPECT_EQ(FirePlaceText(0), "innen");
    EXPECT_EQ(FirePlaceText(1), "außen");
}

// EN 1992-1-2 Figure 5.1, curve 1 (reinforcing steel, 5.2 (5)): k_s(θ) = 1 up
// to 350 °C, 1 - 0.4 (θ - 350)/150 to 500 °C, 0.61 - 0.5 (θ - 500)/200 to
// 700 °C, 0.1 - 0.1 (θ - 700)/500 to 1200 °C. A utilisation of 0.6 gives
// θ_cr = 500 °C and Δa = 0.1 (500 - θ_cr) = 0 (5.2 (7)).
TEST(FireTables, CriticalTemperatureFollowsTheSteelCurve) {
    double theta = 0.0;
    ASSERT_TRUE(CriticalTemperature(0.6, theta));
    EXPECT_NEAR(theta, 500.0, 1e-9);
    EXPECT_NEAR(AxisDistanceChange(theta), 0.0, 1e-12);
    struct Row {
        double ks, theta;
        bool onCurve;  // false: the step at 700 °C, where the curve holds 0.11 and 0.1
    };
    const Row rows[] = {{1.0, 350.0, true}, {0.8, 425.0, true},  {0.36, 600.0, true},
                        {0.11, 700.0, true}, {0.1, 700.0, false}, {0.05, 950.0, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ks);
        ASSERT_TRUE(CriticalTemperature(row.ks, theta));
        EXPECT_NEAR(theta, row.theta, 1e-9);
        if (row.onCurve) {
            EXPECT_NEAR(SteelStrengthRatio(theta), row.ks, 1e-12);
        }
    }
    // Inside the curve's steps at 500 °C (0.61 to 0.6) and 700 °C (0.11 to 0.1).
    ASSERT_TRUE(CriticalTemperature(0.605, theta));
    EXPECT_NEAR(theta, 350.0 + 150.0 * 0.395 / 0.4, 1e-9);
    ASSERT_TRUE(CriticalTemperature(0.105, theta));
    EXPECT_NEAR(theta, 700.0, 1e-9);
    EXPECT_NEAR(AxisDistanceChange(425.0), 7.5, 1e-12);   // a cooler bar may lie closer to the surface
    EXPECT_NEAR(AxisDistanceChange(600.0), -10.0, 1e-12);
    EXPECT_FALSE(CriticalTemperature(1.05, theta));
    EXPECT_FALSE(CriticalTemperature(0.0, theta));
}

// The fire results of a flight: M_Ed,fi from the code's fire combination;
// under EC2 NA (DE) the utilisation (E_d,fi/E_d)/γ_s · A_s,req/A_s,prov
// (EN 1992-1-2 5.2 (5)), θ_cr from the curve and u_min = a + Δa of Table
// 5.8; under DIN 1045-1 u_min = u of DIN 4102-4 Table 10 and neither
// utilisation nor critical temperature; under SIA 262 no fire results.
TEST(FireTables, FireResultsOfAFlightUnderEachCode) {
    for (int fwk = 0; fwk < kFireClasses; ++fwk) {
        for (DesignCode norm : {DesignCode::Ec2De, DesignCode::Din1045_1, DesignCode::Sia262}) {
            SCOPED_TRACE(::testing::Message() << "norm " << KernelCodeOf(norm) << ", class " << fwk);
            Position p = calctest::TwoFlights();
            p.norm = DocumentCode(norm);
            if (IsDin1045_1(norm)) {
                p.lknorm = 0;
                p.stahlLauf.spez = "BSt 500 SB";
            } else if (IsSia262(norm)) {
                p.lknorm = 2;
                p.stahlLauf.spez = "B500B";
            }
            p.flights.resize(1);
            p.flights[0].brand = {true, 1, fwk};
            p.flights[0].h = fwk == 4 ? 14.0 : 18.0;  // 140 mm: below the 150 mm of F 180-A
            p.flights[0].d = p.flights[0].h - 3.0;
            const StovResult r = Calculate(p);
            ASSERT_FALSE(r.abbruch) << r.message;
            const FlightResult& f = r.flights[0];
            if (IsSia262(norm)) {
                EXPECT_FALSE(f.fire);
                continue;
            }
            ASSERT_TRUE(f.fire);
            const FirePoint& fp = f.feld.firePoint;
            EXPECT_EQ(fp.ort, "außen");
            EXPECT_EQ(fp.fwk, FireClassText(fwk, IsGermanAnnex(norm)));
            EXPECT_NEAR(fp.mdfi, LoadFactors::Extreme(r.factors.fire, f.feld.mG, f.feld.mQ), 1e-12);
            EXPECT_EQ(fp.depthOk, fwk != 4);
            ASSERT_TRUE(fp.hasUmin);
            if (IsGermanAnnex(norm)) {
                ASSERT_TRUE(fp.hasUtilisation);
                const double ks = fp.mdfi / f.feld.mEd / 1.15 * f.feld.bending.as1 / f.feld.asProv;
                EXPECT_NEAR(fp.utilisation, ks, 1e-12);
                double theta = 0.0;
                ASSERT_TRUE(CriticalTemperature(ks, theta));
                EXPECT_NEAR(fp.thetaCr, theta, 1e-9);
                // Not below the table's least axis distance of 10 mm, and
                // rounded up to the whole millimetre.
                const double need = std::max(10.0, En1992Table58(fwk).a_mm + 0.1 * (500.0 - theta));
                EXPECT_GE(fp.umin_cm * 10.0, need - 1e-9);
                EXPECT_LT(fp.umin_cm * 10.0, need + 1.0);
                EXPECT_NEAR(fp.umin_cm * 10.0, std::round(fp.umin_cm * 10.0), 1e-9);
            } else {
                EXPECT_FALSE(fp.hasUtilisation);
                EXPECT_NEAR(fp.umin_cm, Din4102Table10(fwk).a_mm / 10.0, 1e-12);
            }
        }
    }
}
