#pragma once
// Small trigonometry of right triangles and plane directions for sketches,
// straight-line records and the module frame. Angles are radians unless a
// name says degrees; nothing keeps state.
#include "geometry/Angles.h"
#include "helpers/XYRecords.h"

// What the angle functions give for a vertical direction (the divisor rounds
// to zero). Close to, but deliberately not, pi/2; stored values depend on it.
constexpr double kVerticalAngle = 1.5707963093416042;

// True when v rounded to 10 decimals is 0 (-5e-11 <= v < 5e-11).
bool RoundsToZero(double v);

double MulSin(double angle, double length);
double MulCos(double angle, double length);
double MulTan(double angle, double length);
double MulCot(double angle, double length);
double Hypot(double a, double b);
double HypotenuseFromAdjacent(double angle, double adjacent);
double HypotenuseFromOpposite(double angle, double opposite);
// sqrt(c*c - a*a); a leg longer than the hypotenuse gives not-a-number.
double Cathetus(double a, double c);
double LegFromHypotenuse(double a, double c);
// kVerticalAngle when a is exactly 0.
double AngleAdjacentHypotenuse(double adjacent, double c);
// kVerticalAngle when the other leg is exactly 0.
double AngleOppositeHypotenuse(double opposite, double c);
// atan(b / a); kVerticalAngle when a rounds to zero.
double AtanRatio(double a, double b);
// Direction of the line from (x1, y1) to (x2, y2), counter-clockwise from the
// positive x axis, 0 up to 2 pi; a vertical direction uses kVerticalAngle.
double LineAngle(double x1, double y1, double x2, double y2);
// (sin, -cos) of an angle in degrees.
XY DirectionXY(double angleDeg);
XYZ DirectionXYZ(double angleDeg);
// x multiplied n times; 1 for n <= 0.
double PowInt(double x, int n);
// Whether a and b agree when rounded to n decimals; 10^n times either value
// must stay within the 32-bit range.
BOOL IsEqualRounded(double a, double b, int n);
double DivideByOneMinus(double a, double b);
