#pragma once
// Small routines the whole kernel and its drawing code lean on: the rounding
// rule of every sketch, clamped table interpolation, principal values of a
// plane stress state, and the quoted names of the kernel's text files.
#include <cstdio>

// Rounds to the nearest integer with the kernel's threshold of 0.499 (not
// 0.5): 2.499 gives 2, 2.4995 gives 3, -2.6 gives -3.
int RoundToInt(double x);
// The same rule, the difference taken in single precision.
int RoundFloatToInt(float x);

// Linear interpolation of y over x in a table of n >= 2 points, ascending when
// x[0] < x[1] and descending otherwise, clamped at both ends; 0 when no
// interval holds v (the table is not monotonic).
double InterpolateTable(const double* y, const double* x, int n, double v);

// Principal values of the plane stress state sx = a[i], sy = a[i+1],
// txy = a[i+2] of the kernel's double work array: a[j] the value whose
// direction lies within 45 degrees of x, a[j+1] the other, a[j+2] the angle
// of the first direction in radians. The work array must be set.
void PrincipalValues(int i, int j);

// Bytes that enclose a quoted name in the kernel's text files.
constexpr unsigned char kQuoteOpen = 0xAE;
constexpr unsigned char kQuoteClose = 0xAF;
// Longest name a quoted string carries; out buffers hold one byte more.
constexpr int kQuotedMax = 100;

// Reads, after white space, 0xAE, 1 to 100 bytes other than 0xAF, and 0xAF
// into out (101 bytes); a single blank reads as the empty name. -1 when f or
// out is null, else 0, also when the read fails (out then keeps its content).
int ReadQuotedString(FILE* f, char* out);
// As ReadQuotedString, but says whether a name was read: 1 read, 0 failed
// (end of file or a missing delimiter; out unchanged), -1 null arguments.
int ReadQuotedStringChecked(FILE* f, char* out);
// Writes 0xAE, the text (a single blank for the empty text), 0xAF and a line
// end. -1 when f or text is null, else 0.
int WriteQuotedString(FILE* f, const char* text);

// Writes "FEHLER:  text" (kind > 0) or "WARNUNG: text" (kind 0) to the log
// and counts it; returns kind. Without a log nothing happens and 0 is returned.
int LogErrorOrWarning(FILE* log, int kind, const char* text);

// -1, 0 or +1.
int SignOf(int x);
int SignOfDouble(double x);
