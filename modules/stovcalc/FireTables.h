#pragma once
// Fire resistance of slabs from tabulated data: minimum depth and axis
// distance of EN 1992-1-2 Table 5.8 (one-way simply supported slabs) with the
// modification of 5.2 (7) by the critical temperature of the reinforcement
// (5.2 (5), Figure 5.1 curve 1), and DIN 4102-4 Table 10 (reinforced
// concrete slabs, statically determinate). Classes 0..4: F 30-A .. F 180-A
// (REI 30 .. REI 180).
#include <string>

namespace stovcalc {

constexpr int kFireClasses = 5;

// The class as the table's code names it: EN 1992-1-2 Table 5.8 (a slab's
// load-bearing, integrity and insulation) "REI 30" ... "REI 180", DIN 4102-4
// "F 30-A" ... "F 180-A"; empty outside 0..4.
std::string FireClassText(int fwk, bool en1992);
// "innen" / "außen".
std::string FirePlaceText(int ort);

struct FireTableRow {
    bool ok = false;
    double hMin_mm = 0.0;  // minimum slab depth
    double a_mm = 0.0;     // minimum axis distance of the bottom reinforcement
};
// EN 1992-1-2 Table 5.8, one-way slab (two-way slabs supported on fewer than
// four edges count as one-way, note of Table 5.8).
FireTableRow En1992Table58(int fwk);
// DIN 4102-4:1994 Table 10, statically determinate slab.
FireTableRow Din4102Table10(int fwk);

// Critical temperature (°C) of reinforcing steel for the ratio
// k_s = σ_s,fi / f_yk(20 °C) by the reference curve of EN 1992-1-2 5.2 (5)
// (Figure 5.1, curve 1). False outside 0 < k_s ≤ 1 (beyond the curve).
bool CriticalTemperature(double ks, double& theta);
// The curve: k_s at θ (°C), 20 ≤ θ ≤ 1200.
double SteelStrengthRatio(double theta);
// Δa = 0.1 (500 - θcr) mm, EN 1992-1-2 5.2 (7).
double AxisDistanceChange(double thetaCr);
// A required axis distance (mm) rounded up to the whole millimetre it is
// given in, never down (17.5 mm needs 18); a value a hair above a whole one
// from the arithmetic stays that one.
double RequiredAxisDistance(double a_mm);

}  // namespace stovcalc
