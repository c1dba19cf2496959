#include "stovcalc/FireTables.h"

#include <algorithm>
#include <cmath>

namespace stovcalc {
namespace {

const char* const kClassTexts[kFireClasses] = {"F 30-A", "F 60-A", "F 90-A", "F 120-A", "F 180-A"};
const char* const kEnClassTexts[kFireClasses] = {"REI 30", "REI 60", "REI 90", "REI 120", "REI 180"};

// EN 1992-1-2 Table 5.8, REI 30 to REI 180: h_s and a of a one-way slab (mm).
const double kEnH[kFireClasses] = {60, 80, 100, 120, 150};
const double kEnA[kFireClasses] = {10, 20, 30, 40, 55};
// DIN 4102-4:1994 Table 10, F 30-A to F 180-A: d and u of a statically
// determinate slab (mm).
const double kDinD[kFireClasses] = {60, 80, 100, 120, 150};
const double kDinU[kFireClasses] = {10, 25, 35, 45, 60};

bool valid(int fwk) { return fwk >= 0 && fwk < kFireClasses; }

}  // namespace

std::string FireClassText(int fwk, bool en1992) {
    if (!valid(fwk)) return "";
    return en1992 ? kEnClassTexts[fwk] : kClassTexts[fwk];
}

std::string FirePlaceText(int ort) { return ort == 1 ? "außen" : "innen"; }

FireTableRow En1992Table58(int fwk) {
    if (!valid(fwk)) return {};
    return {true, kEnH[fwk], kEnA[fwk]};
}

FireTableRow Din4102Table10(int fwk) {
    if (!valid(fwk)) return {};
    return {true, kDinD[fwk], kDinU[fwk]};
}

double SteelStrengthRatio(double theta) {
    if (theta <= 350.0) return 1.0;
    if (theta <= 500.0) return 1.0 - 0.4 * (theta - 350.0) / 150.0;
    if (theta <= 700.0) return 0.61 - 0.5 * (theta - 500.0) / 200.0;
    if (theta <= 1200.0) return 0.1 - 0.1 * (theta - 700.0) / 500.0;
    return 0.0;
}

bool CriticalTemperature(double ks, double& theta) {
    theta = 0.0;
    if (!(ks > 0.0) || ks > 1.0) return false;
    // The curve steps at 500 °C (0.61 to 0.6) and at 700 °C (0.11 to 0.1): a
    // ratio inside a step reaches its strength at the step's temperature.
    if (ks >= 0.6)
        theta = 350.0 + 150.0 * (1.0 - ks) / 0.4;
    else if (ks >= 0.11)
        theta = std::min(500.0 + 200.0 * (0.61 - ks) / 0.5, 700.0);
    else if (ks > 0.1)
        theta = 700.0;
    else
        theta = 700.0 + 500.0 * (0.1 - ks) / 0.1;
    return true;
}

double AxisDistanceChange(double thetaCr) { return 0.1 * (500.0 - thetaCr); }

double RequiredAxisDistance(double a_mm) { return std::ceil(a_mm - 1e-9); }

}  // namespace stovcalc
