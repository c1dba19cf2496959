#pragma once
// The small arithmetic that sketch, dialog and report code repeats: range and
// tolerance tests, distances, differences and mid values, maxima and minima,
// degrees and radians, a direction angle, small integer functions and the
// corner points of two plane points.
#include <cassert>
#include <cstddef>

#include "helpers/XYRecords.h"

// min(a, b) <= x <= max(a, b): bounds in either order, inclusive.
BOOL IsBetween(double x, double a, double b);
BOOL IsInRange(double x, double a, double b);
BOOL IsOutOfRange(double x, double a, double b);
BOOL IsInRangeInt(int x, int a, int b);
BOOL IsOutOfRangeInt(int x, int a, int b);
// v within r * (1 - t) .. r * (1 + t); a negative reference reverses the bounds.
BOOL IsNearRelative(double v, double r, double t);
// a and b rounded to n decimals are equal.
BOOL IsEqualAtDecimals(double a, double b, int n);

double Distance(double x1, double y1, double x2, double y2);
double DistanceXYZ(XYZ a, XYZ b);
// |a - b|, computed from the magnitudes.
double AbsDiff(double a, double b);
double MidValue(double a, double b);
// a / b without a test of b.
double Divide(double a, double b);
double Quotient(double a, double b);
double Max(double a, double b);
double Max3(double a, double b, double c);
double Max4(double a, double b, double c, double d);
double Max5(double a, double b, double c, double d, double e);
double Min(double a, double b);
double Min3(double a, double b, double c);
double Min4(double a, double b, double c, double d);
double Min5(double a, double b, double c, double d, double e);

// The largest (smallest) of the first n values that follow the count; n >= 1.
// Every value is taken as a double (as an int for the Int forms), whatever
// type the caller writes.
template <class... V>
double MaxOf(int n, V... values) {
    const double v[] = {static_cast<double>(values)...};
    assert(n >= 1 && static_cast<std::size_t>(n) <= sizeof...(V));
    double best = v[0];
    for (int i = 1; i < n; ++i)
        if (v[i] > best) best = v[i];
    return best;
}
template <class... V>
double MinOf(int n, V... values) {
    const double v[] = {static_cast<double>(values)...};
    assert(n >= 1 && static_cast<std::size_t>(n) <= sizeof...(V));
    double best = v[0];
    for (int i = 1; i < n; ++i)
        if (v[i] < best) best = v[i];
    return best;
}
template <class... V>
int MaxOfInt(int n, V... values) {
    const int v[] = {static_cast<int>(values)...};
    assert(n >= 1 && static_cast<std::size_t>(n) <= sizeof...(V));
    int best = v[0];
    for (int i = 1; i < n; ++i)
        if (v[i] > best) best = v[i];
    return best;
}
template <class... V>
int MinOfInt(int n, V... values) {
    const int v[] = {static_cast<int>(values)...};
    assert(n >= 1 && static_cast<std::size_t>(n) <= sizeof...(V));
    int best = v[0];
    for (int i = 1; i < n; ++i)
        if (v[i] < best) best = v[i];
    return best;
}

double DegToRad(double degrees);
double RadToDeg(double radians);
// As LineAngle: 0 up to 2 pi, counter-clockwise, kVerticalAngle for a vertical direction.
double DirectionAngle(double x1, double y1, double x2, double y2);
double Atan2Int(int y, int x);
double IntPow(int base, int exponent);
double IntToDouble(int value);
// -1 for a negative value, else 1 (also for 0).
int Sign(int a);

XY MidPoint(double x1, double y1, double x2, double y2);
XY MaxPoint(double x1, double y1, double x2, double y2);
XY MinPoint(double x1, double y1, double x2, double y2);
