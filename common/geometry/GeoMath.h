#pragma once
// Angle and number helpers that go with the geometry classes: normalising
// and classifying angles (radians), chord counts of arcs, decimal rounding,
// a cubic solver, and small sorts and swaps.
#include "winsys/windef.h"

// The same direction expressed in [0, 2π).
double NormaliseAngle(double x);
// FALSE for x < -π/3 and for 2π/3 < x < 5π/3 (x is not normalised first):
// text at such an angle would stand on its head.
BOOL IsReadableAngle(double x);
// x, or x + π when not readable; normalised.
double MakeReadableAngle(double x);
// 0 to 3 for the quarter of the turn the normalised angle lies in.
int GetQuadrant(double x);
// rem = |fractional part of x / (π/2)| · π/2; TRUE when rem <= 1e-6.
BOOL IsRightAngleMultiple(double x, double& rem);
// Chords for drawing an arc of the given sweep with n chords per full turn,
// rounded up; n <= 0 means the fixed count |n|.
int SegmentCount(double sweep, int n);
// Rounds the fractional part to digits decimals with the offset 0.51: a
// scaled remainder from 0.49 up rounds up (toward +∞ for negative values).
double RoundDecimals(double x, int digits);
// Rounds x in place to a multiple of 1/n (n >= 1); returns the decimals used.
int RoundToFraction(int n, double& x);
// fmod of the rounded values, rounded.
double ModRounded(double a, double b, int digits);
// Real roots of a·t³ + b·t² + c·t + d = 0 (lower degrees when leading
// coefficients vanish); returns how many were written to roots.
int SolveCubic(double a, double b, double c, double d, double roots[3]);
// Shell sort in place; not stable. Returns 0.
int ShellSort(int* p, int n, BOOL ascending);
int ShellSort(double* p, int n, BOOL ascending);
int SortDescending(int* p, int n);
int SortDescending(double* p, int n);
void Swap(char& a, char& b);
void Swap(int& a, int& b);
void Swap(double& a, double& b);
// Swap when the first is smaller (descending) or greater (ascending).
void OrderDescending(int& a, int& b);
void OrderDescending(double& a, double& b);
void OrderAscending(int& a, int& b);
void OrderAscending(double& a, double& b);
