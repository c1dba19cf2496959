#pragma once
// The constant tables of the crack-width calculation, each a pair of
// abscissae and values for CRissBem::Interpolate.
namespace riss_tables {

// Development of the concrete's modulus of elasticity with the age (hours).
inline constexpr double kAge_h[7] = {8, 12, 16, 24, 36, 48, 336};
inline constexpr double kModulusFactor[7] = {0.1, 0.25, 0.45, 0.65, 0.8, 0.85, 1.0};

// Limiting bar diameter ds* (mm) against the steel stress (N/mm²), one row per
// crack width (DIN 1045-1 Tabelle 20).
inline constexpr double kSteelStress[8] = {160, 200, 240, 280, 320, 360, 400, 450};
inline constexpr double kCrackWidths[5] = {0.1, 0.15, 0.2, 0.3, 0.4};  // mm, rows below in this order
inline constexpr double kLimitDiameter[5][8] = {
    {14, 9, 6, 5, 4, 3, 2, 2},       // wk = 0.1
    {21, 14, 9, 7, 5, 4, 3, 3},      // wk = 0.15
    {28, 18, 13, 9, 7, 6, 5, 4},     // wk = 0.2
    {42, 27, 19, 14, 11, 8, 7, 5},   // wk = 0.3
    {56, 36, 25, 18, 14, 11, 9, 7},  // wk = 0.4
};

// Effective height h_eff / d1 against h / d1: central tension (and the wall),
// and bending restraint of the slab.
inline constexpr double kEffectiveRatio[3] = {0, 2.5, 5.0};
inline constexpr double kThicknessRatioCentral[3] = {0, 5, 30};
inline constexpr double kThicknessRatioBending[3] = {0, 10, 60};

// Wall: hours to the temperature peak at d = 0.4, 0.6, 0.8, 1.0 m and the heat
// of hydration (kJ/kg) after 1 to 7 days, per cement.
inline constexpr double kWallThickness[4] = {0.4, 0.6, 0.8, 1.0};
inline constexpr double kPeakHours[4][4] = {
    {22, 26, 29, 32},        // CEM I 32,5 R
    {24.7, 28.7, 32, 36},    // CEM III/A 42,5 N
    {27.4, 31.4, 35, 39},    // CEM III/A 32,5 N
    {30, 34, 38, 42},        // CEM III/B 32,5 N
};
inline constexpr double kDays[7] = {1, 2, 3, 4, 5, 6, 7};
inline constexpr double kHeat[4][7] = {
    {200, 270, 320, 350, 359, 368, 375},
    {170, 240, 275, 300, 320, 330, 340},
    {150, 210, 240, 250, 259, 268, 275},
    {125, 170, 210, 225, 237, 240, 245},
};

// Reduction of the hydration temperature by the wall thickness (m).
inline constexpr double kRtThickness[5] = {0.4, 0.6, 0.8, 1.0, 2.0};
inline constexpr double kRt[5] = {0.75, 0.8, 0.85, 0.95, 1.0};

// Restraint factor kct,d against the ratio L/H of the wall.
inline constexpr double kLengthRatio[7] = {1, 2, 3, 4, 6, 8, 8.1};
inline constexpr double kKctd[7] = {0.35, 0.5, 0.6, 0.7, 0.85, 0.95, 1.0};

}  // namespace riss_tables
