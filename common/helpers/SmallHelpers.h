#pragma once
// Small independent helpers: texts of the current UTC date and time, two
// rounding rules, a green-to-red colour ramp, one-line checks, and a few
// conveniences (token count, the library's string table, a self-closing
// information box).
#include <string>

#include "winsys/windef.h"
#include "winsys/windef.h"

// Day.month.year, e.g. 05.03.2024, or 5.3.2024 without fill.
std::string DateTextDMY(BOOL fill);
// Year.month.day, e.g. 2024.03.05, or 2024.3.5 without fill.
std::string DateTextYMD(BOOL fill);
// Hour:minute:second, e.g. 09:07:05, or 9:7:5 without fill; dots instead of
// colons with the dot flag.
std::string TimeText(BOOL fill, BOOL dot);

// floor(p x + 0.5) / p with p = 10^n (1 for n <= 0): halves round up.
double RoundTo(double x, int n);
// To a multiple of the step: positive numbers to the nearest (an exact half
// down), negative numbers toward zero.
double RoundToStep(double a, double step);
// x, or 0 when x is negative (not-a-number passes through).
double NonNegative(double x);

// COLORREF from (50, 250, 0) at 0 % to (250, 50, 0) at 100 %; other
// percentages wrap around in each byte.
COLORREF ColorGreenToRed(int percent);

bool IsInfinite(double x);
// Every character a decimal digit; true for the empty text.
bool IsAllDigits(const std::string& text);
// Whether the person at the machine ($USERNAME) is the developer whose
// detailed trace output the load takeover switches on.
bool IsDeveloperUser();

// How many parts SplitString makes of the text.
int CountTokens(const std::string& text, char separator);
// A string of the library's own string table; empty when there is none.
std::string LoadResourceString(UINT id);
// Enters a string into the library's own string table (each library that
// links these helpers has its own).
void RegisterResourceString(UINT id, const std::string& text);
namespace kostra::test {
// Takes a string a test entered out of the library's string table again.
void ForgetResourceString(UINT id);
}  // namespace kostra::test
int ReturnFortyTwo();
