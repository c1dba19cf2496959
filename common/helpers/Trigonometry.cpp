/*
 * Solves right triangles and finds the direction of lines. Angles are in radians, except for the
 * two direction vectors, which take degrees. Where a ratio would divide by zero, the angle
 * functions return kVerticalAngle instead. Lengths and hypotenuses come from plain formulas
 * without such a test, so the caller must keep to angles where the tangent or cotangent exists.
 */
#include "helpers/Trigonometry.h"

#include <cmath>

#include "helpers/Int32Cast.h"

// Rounds to ten decimals first: 4e-11 counts as zero, 6e-11 does not.
bool RoundsToZero(double v) { return std::floor(v * 1e10 + 0.5) / 1e10 == 0.0; }

double MulSin(double angle, double length) { return length * std::sin(angle); }
double MulCos(double angle, double length) { return length * std::cos(angle); }
double MulTan(double angle, double length) { return length * std::sin(angle) / std::cos(angle); }
double MulCot(double angle, double length) { return length * std::cos(angle) / std::sin(angle); }
double Hypot(double a, double b) { return std::sqrt(a * a + b * b); }

// Finds the other leg from the tangent, then applies Pythagoras; squaring drops the sign, so the
// result is not negative.
double HypotenuseFromAdjacent(double angle, double adjacent) {
    const double t = adjacent * std::sin(angle) / std::cos(angle);
    return std::sqrt(adjacent * adjacent + t * t);
}

double HypotenuseFromOpposite(double angle, double opposite) {
    const double t = opposite * std::cos(angle) / std::sin(angle);
    return std::sqrt(opposite * opposite + t * t);
}

// The hypotenuse comes second and must not be shorter than the leg, or the root is not-a-number; 3
// and 5 give 4.
double Cathetus(double a, double c) { return std::sqrt(c * c - a * a); }
double LegFromHypotenuse(double a, double c) { return std::sqrt(c * c - a * a); }

double AngleAdjacentHypotenuse(double adjacent, double c) {
    if (adjacent == 0.0) return kVerticalAngle;
    return std::atan(std::sqrt(c * c - adjacent * adjacent) / adjacent);
}

// When the opposite side equals the hypotenuse, the remaining leg is 0 and the angle is vertical.
double AngleOppositeHypotenuse(double opposite, double c) {
    const double s = std::sqrt(c * c - opposite * opposite);
    return s != 0.0 ? std::atan(opposite / s) : kVerticalAngle;
}

// The first argument is the denominator: this is atan(b / a).
double AtanRatio(double a, double b) { return RoundsToZero(a) ? kVerticalAngle : std::atan(b / a); }

// Picks the start of the quadrant and adds the acute angle within it: from (0, 0) to (-1, 1) that
// is 90 + 45 = 135 degrees, to (1, -1) it is 270 + 45 = 315.
double LineAngle(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double baseDeg = 0.0;
    if (dx < 0.0 && dy > 0.0)
        baseDeg = 90.0;
    else if (dx <= 0.0 && dy <= 0.0)
        baseDeg = 180.0;
    else if (dx > 0.0 && dy < 0.0)
        baseDeg = 270.0;
    const double base = baseDeg * kDegToRad;
    // In the second and fourth quadrant the angle is measured from the y axis.
    if ((dx < 0.0 && dy > 0.0) || (dx > 0.0 && dy < 0.0)) return base + std::fabs(AtanRatio(dy, dx));
    if (!RoundsToZero(dx)) return base + std::fabs(std::atan(dy / dx));
    // Upward lines start from 0 and downward ones from 180 degrees; two coinciding points count as
    // downward.
    return base + kVerticalAngle;
}

// 0 degrees gives (0, -1) and 90 gives (1, 0), so the zero direction differs from LineAngle's.
XY DirectionXY(double angleDeg) {
    const double a = angleDeg * kDegToRad;
    return XY{std::sin(a), -std::cos(a)};
}

XYZ DirectionXYZ(double angleDeg) {
    const XY d = DirectionXY(angleDeg);
    return MakeXYZ(d.x, d.y, 0.0);
}

// The loop does not run for n of 0 or less, so the result is then 1, not a reciprocal.
double PowInt(double x, int n) {
    double r = 1.0;
    for (int i = 0; i < n; ++i) r *= x;
    return r;
}

BOOL IsEqualRounded(double a, double b, int n) {
    const double f = PowInt(10.0, n);
    return RoundedScaled(a, f) == RoundedScaled(b, f) ? TRUE : FALSE;
}

// b must not be 1; a = 8 and b = 0.2 give 10.
double DivideByOneMinus(double a, double b) { return a / (1.0 - b); }
