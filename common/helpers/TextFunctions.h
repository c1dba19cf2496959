#pragma once
// Text functions shared by dialogs, reports, dumps and file code: splitting,
// de-duplicating and sorting string arrays, replacing, reading numbers typed
// with a decimal comma, and the texts of numbers (fixed decimals, radix,
// padded or cut to a column width).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "winsys/windef.h"

// Parts of text between the separators. After each separator the rest is
// trimmed of white space at both ends; a separator at the very end adds no
// empty part, two in a row give an empty part, an empty text gives none.
void SplitString(std::string text, char separator, std::vector<std::string>& parts);
// Removes every entry equal (case-sensitive) to an earlier one; returns the new count.
int RemoveDuplicateStrings(std::vector<std::string>& strings);
// Byte order, case-sensitive.
void SortStrings(std::vector<std::string>& strings, BOOL ascending);
// Every occurrence of oldText, left to right without overlap; an empty oldText changes nothing.
std::string ReplaceInString(const std::string& text, const std::string& oldText, const std::string& newText);
// A UTF-8 text as a message names it: whole up to maxBytes, else its
// beginning (no character split) followed by "…".
std::string TextBeginning(std::string_view utf8, std::size_t maxBytes);
// Commas read as decimal points; the leading number, 0 when there is none
// (a number beyond the range of a double, "inf" and "nan" count as none).
double TextToDouble(std::string text);
int TextToInt(std::string text);
// "%.<n>lf"; ties are rounded as the C library's formatted output rounds them.
std::string FormatDouble(double value, int decimals);
// The integer the zero-decimal text of the value shows.
int RoundToIntByText(double value);
// The value in the radix (2 to 36); a minus sign only in radix 10, other
// radices show the bits unsigned. An invalid radix gives an empty text.
std::string IntToString(std::int32_t value, std::int16_t radix);
std::string Int64ToString(std::int64_t value, std::int16_t radix);

// The text filled to width: alignment 1 right, 2 centred (an odd fill
// character goes in front), anything else left. A longer text is cut to width
// characters (the last one "~" with tilde) when cut is set, else unchanged.
std::string PadText(std::string text, int width, int alignment, char fill, BOOL cut, BOOL tilde);
