/*
 * Offers free functions for angles, rounding, polynomial roots, sorting and swapping.
 * MakeReadableAngle and GetQuadrant rest on NormaliseAngle, which measures in the global
 * g_GeoPlaneXY, so these three must not run before that constant is built. RoundToFraction and
 * ModRounded both round through RoundDecimals and inherit its treatment of halves. The sorts share
 * one template, and SolveCubic depends on nothing but its arguments and the tolerance.
 */
#include "geometry/GeoMath.h"

#include "geometry/Angles.h"
#include "geometry/CGVGeoObjekt.h"
#include "geometry/GeoConstants.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace {
}  // namespace

double NormaliseAngle(double x) {
    // Measured through the reference plane, whose transformation snaps the
    // rounding residue of sin(kπ) to zero: 2π gives 0, 7π gives π.
    double a = 0.0;
    CGVVektor(std::cos(x), std::sin(x), 0.0).GetAngleInPlane(a, g_GeoPlaneXY);
    return a;
}

BOOL IsReadableAngle(double x) {
    if (x < -kPi / 3.0)
        return FALSE;
    if (x > 2.0 * kPi / 3.0 && x < 5.0 * kPi / 3.0)
        return FALSE;
    return TRUE;
}

// -π/2 is not readable and becomes π/2; 3π/4 becomes 7π/4.
double MakeReadableAngle(double x) { return NormaliseAngle(IsReadableAngle(x) ? x : x + kPi); }

int GetQuadrant(double x) {
    const double y = NormaliseAngle(x);
    if (y >= 0.0 && y < kPi / 2.0)
        return 0;
    if (y >= kPi / 2.0 && y < kPi)
        return 1;
    if (y >= kPi && y < 1.5 * kPi)
        return 2;
    return 3;
}

BOOL IsRightAngleMultiple(double x, double& rem) {
    double whole = 0.0;
    const double f = std::modf(x / (kPi / 2.0), &whole);
    rem = std::fabs(f * kPi / 2.0);
    return rem <= GEO_EPS;
}

int SegmentCount(double sweep, int n) {
    if (n <= 0)
        return -n;
    const int k = static_cast<int>(sweep / kTwoPi * n);
    // The comparison in radians absorbs rounding in the quotient. If an exact 18 comes out as
    // 17.999..., the cast gives 17 and the missing chord is added back; a leftover within GEO_EPS
    // adds none.
    return std::fabs(sweep - (kTwoPi / n) * k) > GEO_EPS ? k + 1 : k;
}

double RoundDecimals(double x, int digits) {
    const double scale = std::pow(10.0, static_cast<double>(digits & 0xFFFF));
    double whole = 0.0;
    // Splitting off the whole part means that only the fraction is scaled. 2.345 at two digits
    // gives floor(34.5 + 0.51) = 35 and so 2.35, while -2.75 at one digit gives floor(-6.99) = -7
    // and so -2.7.
    const double f = std::modf(x, &whole);
    // Beyond about 308 decimals the scale overflows; a double has no such
    // decimals to round, so the value stays as it is.
    if (!std::isfinite(scale) || !std::isfinite(scale * f))
        return x;
    return std::floor(scale * f + 0.51) / scale + whole;
}

int RoundToFraction(int n, double& x) {
    assert(n >= 1);
    if (n < 1)
        return 0;
    // Subtracting GEO_EPS keeps noise in the logarithm from adding a digit for powers of ten: n =
    // 10 gives 1 and n = 1 gives 0.
    const int digits = static_cast<int>(std::ceil(std::log10(static_cast<double>(n)) - GEO_EPS));
    const double step = 1.0 / n;
    // Working on the magnitude makes halves round away from zero for both signs. With n = 10, x =
    // -0.27 is cut to 0.2, the remaining 0.07 exceeds half a step, and x becomes -0.3.
    const double magnitude = std::fabs(x);
    double e = std::trunc(magnitude / step) * step;
    if (magnitude - e + GEO_EPS >= step / 2.0)
        e += step;
    const double rounded = RoundDecimals(e, digits);
    x = x < 0.0 ? -rounded : rounded;
    return digits;
}

double ModRounded(double a, double b, int digits) {
    const double ra = RoundDecimals(a, digits);
    const double rb = RoundDecimals(b, digits);
    // A divisor that rounds to zero leaves nothing to take away.
    if (rb == 0.0)
        return ra;
    return RoundDecimals(std::fmod(ra, rb), digits);
}

namespace {
// pow gives NaN for a negative base with a fractional exponent, so the sign is taken out first.
double SignedCubeRoot(double v) { return (v < 0.0 ? -1.0 : 1.0) * std::pow(std::fabs(v), 0.3333333333333333); }
}  // namespace

int SolveCubic(double a, double b, double c, double d, double roots[3]) {
    // Coefficients within GEO_EPS count as zero, and the degree drops accordingly. If only d is
    // left the result is 0 roots, even when d is zero too.
    if (std::fabs(a) <= GEO_EPS) {
        if (std::fabs(b) <= GEO_EPS) {
            if (std::fabs(c) > GEO_EPS) {
                roots[0] = -d / c;
                return 1;
            }
            return 0;
        }
        // D is a quarter of the discriminant after division by b. For t² - 3t + 2 it is 0.25,
        // giving 2 and 1; a double root is written twice.
        const double D = (c / b) * (c / b) / 4.0 - d / b;
        if (D < 0.0)
            return 0;
        const double m = -c / (2.0 * b);
        roots[0] = m + std::sqrt(D);
        roots[1] = m - std::sqrt(D);
        return 2;
    }
    // Cardano on the depressed cubic y³ + p·y + q = 0 with t = y - B/3.
    const double B = b / a;
    const double q = 2.0 * B * B * B / 27.0 - B * (c / a) / 3.0 + d / a;
    const double p = c / a - B * B / 3.0;
    const double delta = q * q / 4.0 + p * p * p / 27.0;
    const double h = -q / 2.0;
    const double s = B / 3.0;
    if (delta > 0.0) {
        roots[0] = SignedCubeRoot(h + std::sqrt(delta)) + SignedCubeRoot(h - std::sqrt(delta)) - s;
        return 1;
    }
    // The double root fills slots 1 and 2, so the count of 3 includes repeats.
    if (delta == 0.0) {
        roots[0] = 2.0 * SignedCubeRoot(h) - s;
        roots[1] = roots[2] = -SignedCubeRoot(h) - s;
        return 3;
    }
    // Three real roots (trigonometric form); rounding may carry the cosine
    // argument a hair past ±1.
    const double phi = std::acos(std::clamp(h / std::sqrt(std::fabs(p * p * p) / 27.0), -1.0, 1.0));
    const double r = std::sqrt(std::fabs(p) / 3.0);
    const double third = 1.0471975511965976;  // π/3
    roots[0] = 2.0 * r * std::cos(phi / 3.0) - s;
    roots[1] = -2.0 * r * std::cos(phi / 3.0 - third) - s;
    roots[2] = -2.0 * r * std::cos(phi / 3.0 + third) - s;
    return 3;
}

namespace {
template <typename T>
int ShellSortT(T* p, int n, BOOL ascending) {
    // The last pass has gap 1 and is a plain insertion sort, which guarantees the order; the wider
    // gaps only shorten the moves. With n below 2 the gap starts at 0 or less and nothing is
    // touched.
    for (int gap = n / 2; gap > 0; gap /= 2)
        for (int i = gap; i < n; ++i)
            for (int j = i; j >= gap && (ascending ? p[j - gap] > p[j] : p[j - gap] < p[j]); j -= gap)
                std::swap(p[j], p[j - gap]);
    return 0;
}
}  // namespace

int ShellSort(int* p, int n, BOOL ascending) { return ShellSortT(p, n, ascending); }
int ShellSort(double* p, int n, BOOL ascending) { return ShellSortT(p, n, ascending); }
int SortDescending(int* p, int n) { return ShellSort(p, n, FALSE); }
int SortDescending(double* p, int n) { return ShellSort(p, n, FALSE); }

void Swap(char& a, char& b) { std::swap(a, b); }
void Swap(int& a, int& b) { std::swap(a, b); }
void Swap(double& a, double& b) { std::swap(a, b); }

void OrderDescending(int& a, int& b) {
    if (a < b)
        std::swap(a, b);
}
void OrderDescending(double& a, double& b) {
    if (a < b)
        std::swap(a, b);
}
void OrderAscending(int& a, int& b) {
    if (a > b)
        std::swap(a, b);
}
void OrderAscending(double& a, double& b) {
    if (a > b)
        std::swap(a, b);
}
