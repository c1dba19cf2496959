/*
 * Answers range and tolerance questions and does small arithmetic on numbers and points. Nothing
 * is stored, so a result depends on the arguments alone. The functions lean on one another: the
 * range tests share one comparison, the longer maxima and minima chain the two-value form, and the
 * mid point uses the mid value for both coordinates.
 */
#include "helpers/SmallMaths.h"

#include <algorithm>
#include <cmath>

#include "helpers/Trigonometry.h"

BOOL IsBetween(double x, double a, double b) { return std::min(a, b) <= x && x <= std::max(a, b) ? TRUE : FALSE; }
BOOL IsInRange(double x, double a, double b) { return IsBetween(x, a, b); }
// As the negation of the range test, this also reports not-a-number as out of range.
BOOL IsOutOfRange(double x, double a, double b) { return IsInRange(x, a, b) ? FALSE : TRUE; }
BOOL IsInRangeInt(int x, int a, int b) { return std::min(a, b) <= x && x <= std::max(a, b) ? TRUE : FALSE; }
BOOL IsOutOfRangeInt(int x, int a, int b) { return x < std::min(a, b) || x > std::max(a, b) ? TRUE : FALSE; }

// With r = 100 and t = 0.05 the bounds are 95 and 105; with r = -100 they are -95 and -105, so hi
// is the smaller one and the second test applies. A reference of 0 accepts just 0.
BOOL IsNearRelative(double v, double r, double t) {
    const double lo = (1.0 - t) * r;
    const double hi = (1.0 + t) * r;
    if (v >= 0.0 && lo <= v && v <= hi) return TRUE;
    if (v <= 0.0 && hi <= v && v <= lo) return TRUE;  // negative reference
    return FALSE;
}

// An n of 0 or less compares at whole numbers.
BOOL IsEqualAtDecimals(double a, double b, int n) { return IsEqualRounded(a, b, n); }

double Distance(double x1, double y1, double x2, double y2) {
    return std::sqrt((y1 - y2) * (y1 - y2) + (x1 - x2) * (x1 - x2));
}

double DistanceXYZ(XYZ a, XYZ b) {
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// -3 and -5 give |3 - 5| = 2; -3 and 5 lie on either side of zero and give 3 + 5 = 8. A zero
// argument takes the sum, where it adds nothing.
double AbsDiff(double a, double b) {
    if ((a < 0.0 && b < 0.0) || (a > 0.0 && b > 0.0)) return std::fabs(std::fabs(a) - std::fabs(b));
    return std::fabs(a) + std::fabs(b);
}

// Half the gap is added to the lower value, 4 + 3 = 7 for 4 and 10, so two huge values of the same
// sign are not summed and cannot overflow.
double MidValue(double a, double b) {
    const double lo = std::min(a, b), hi = std::max(a, b);
    return lo + (hi - lo) * 0.5;
}

double Divide(double a, double b) { return a / b; }
double Quotient(double a, double b) { return a / b; }
// A comparison with not-a-number is false and yields b, so in these chains such a value survives
// just as the last argument.
double Max(double a, double b) { return a > b ? a : b; }
double Max3(double a, double b, double c) { return Max(Max(a, b), c); }
double Max4(double a, double b, double c, double d) { return Max(Max3(a, b, c), d); }
double Max5(double a, double b, double c, double d, double e) { return Max(Max4(a, b, c, d), e); }
double Min(double a, double b) { return a < b ? a : b; }
double Min3(double a, double b, double c) { return Min(Min(a, b), c); }
double Min4(double a, double b, double c, double d) { return Min(Min3(a, b, c), d); }
double Min5(double a, double b, double c, double d, double e) { return Min(Min4(a, b, c, d), e); }

double DegToRad(double degrees) { return degrees * kDegToRad; }
double RadToDeg(double radians) { return radians * kRadToDeg; }
double DirectionAngle(double x1, double y1, double x2, double y2) { return LineAngle(x1, y1, x2, y2); }
// The result runs from -pi to pi, unlike DirectionAngle: straight down is -pi/2 here.
double Atan2Int(int y, int x) { return std::atan2(static_cast<double>(y), static_cast<double>(x)); }
// Working in double allows negative exponents (2 to the -1 is 0.5) and results beyond the int
// range.
double IntPow(int base, int exponent) { return std::pow(static_cast<double>(base), static_cast<double>(exponent)); }
double IntToDouble(int value) { return value; }
int Sign(int a) { return a < 0 ? -1 : 1; }

XY MidPoint(double x1, double y1, double x2, double y2) { return XY{MidValue(x1, x2), MidValue(y1, y2)}; }
// The coordinates are chosen separately, so the result need not be either input: (1, 5) and (4, 2)
// give (4, 5).
XY MaxPoint(double x1, double y1, double x2, double y2) { return XY{std::max(x1, x2), std::max(y1, y2)}; }
XY MinPoint(double x1, double y1, double x2, double y2) { return XY{std::min(x1, x2), std::min(y1, y2)}; }
