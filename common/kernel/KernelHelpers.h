#pragma once
// Small routines the whole kernel and its drawing code lean on: the rounding
// rule of every sketch, clamped table interpolation, principal values of a
// plane stress state, and the quoted names of the kernel's text files.
#include <cstdio>
#include <string>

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

// Small routines of the kernel's older report and drawing library.

// A number from a text of at most 11 characters (longer texts are read up to
// there), every ',' read as '.': 0 with the number, or -1 with 0 for an empty
// text or a null argument.
int ParseIntComma(const char* text, int* value);
int ParseFloatComma(const char* text, float* value);
int ParseDoubleComma(const char* text, double* value);

// Longest file name and longest command line "program \"file\"" that
// RunProgramOnFile accepts (bytes).
constexpr int kRunFileMax = 90;
constexpr int kRunCommandMax = 199;
// Starts the program on the file and waits until it ends: the program is
// started directly with the file as its one argument, never through a shell.
// 1 without starting anything when the program text is empty or null, the
// file name is null or longer than kRunFileMax, or the command line would be
// longer than kRunCommandMax; else 0, also when the start fails (the start
// reports that itself).
int RunProgramOnFile(const char* program, const char* file);

// x[i] plus the fraction of the interval of x that holds v (ascending when
// x[0] < x[1], else descending), clamped to x[0] and x[n-1]; 0 when no
// interval holds v.
double InterpolateAxis(const double* x, int n, double v);
// a / b (in single precision) by the 0.499 rule of RoundToInt; 0 for b = 0.
int RoundQuotient(int a, float b);
// x + 0.4999999 truncated for x > 0, x - 0.4999999 otherwise (saturating).
int RoundHalfAway(double x);
// Rounded up to tenths: trunc(10 x + 0.99) / 10.
double RoundUpTenth(double x);
// a = trunc(10 x) raised to the next multiple of 5, at least 15; out = a / 10.
void RoundUpHalf(double x, double* out);
// Store the value and set *changed to 1 when it differs from the stored one
// (floats by more than 1e-5); *changed is left as it is otherwise.
void SetIfChangedFloat(float* target, float value, int* changed);
void SetIfChangedInt(int* target, int value, int* changed);

// A message for the user, told to the caller (system/CallerMessages.h): the
// kernel opens no message box; whoever drives it shows what it was told.
void ShowMessage(const char* text);
void ShowMessageString(const std::string& text);

// The b among 0, 1/5000, ..., 4999/5000 that makes the sum over the n values
// of sqrt((b v[k])² + (1 - b x)²) smallest, when that sum falls below n
// (b = 0 gives n); otherwise 0.
double BestFactor(int n, double x, const double* v);

// The band of the given width (half on each side) around the segment from
// (x1, y1) to (x2, y2) as a polygon record of nine doubles: the count 4, the
// four x and the four y of its corners, counter-clockwise when the segment
// runs along +x. A segment of zero length gives the count 0.
void BandPolygon(double x1, double y1, double x2, double y2, double breite, double* polygon);
