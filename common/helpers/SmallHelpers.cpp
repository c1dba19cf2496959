/*
 * Turns clock readings into date and time texts, rounds numbers, mixes a colour and keeps a table
 * of strings by number. The three date and time functions format their fields through one padding
 * helper. The string functions share a single map, so an id has to be registered before a lookup
 * finds its text. The map has no lock; callers on several threads must order their own access.
 */
#include "helpers/SmallHelpers.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "helpers/Clock.h"
#include "helpers/TextFunctions.h"
#include "helpers/Trigonometry.h"

namespace {

// With fill, 5 at width 2 becomes "05". Cutting is off, so a number wider than the width stays
// whole.
std::string Number(int value, int width, BOOL fill) {
    const std::string text = std::to_string(value);
    return fill ? PadText(text, width, 1, '0', FALSE, FALSE) : text;
}

// The table is created on first use, so strings can be registered even during static
// initialisation.
std::map<UINT, std::string>& StringTable() {
    static std::map<UINT, std::string> table;
    return table;
}

// The developer's short name, as the trace switch knows it.
constexpr const char* kDeveloperUpper = "DEV";
constexpr const char* kDeveloperCapitalised = "Dev";

}  // namespace

std::string DateTextDMY(BOOL fill) {
    // One reading supplies all the fields, so day, month and year cannot come from either side of
    // midnight.
    const SYSTEMTIME t = kostra::SystemTimeUtc();
    return Number(t.wDay, 2, fill) + "." + Number(t.wMonth, 2, fill) + "." + Number(t.wYear, 4, fill);
}

std::string DateTextYMD(BOOL fill) {
    const SYSTEMTIME t = kostra::SystemTimeUtc();
    return Number(t.wYear, 4, fill) + "." + Number(t.wMonth, 2, fill) + "." + Number(t.wDay, 2, fill);
}

std::string TimeText(BOOL fill, BOOL dot) {
    const SYSTEMTIME t = kostra::SystemTimeUtc();
    const std::string sep = dot ? "." : ":";
    return Number(t.wHour, 2, fill) + sep + Number(t.wMinute, 2, fill) + sep + Number(t.wSecond, 2, fill);
}

// 1.25 at n = 1 gives floor(13.0) / 10 = 1.3, while -1.25 gives floor(-12.0) / 10 = -1.2.
double RoundTo(double x, int n) {
    const double p = n > 0 ? PowInt(10.0, n) : 1.0;
    return std::floor(p * x + 0.5) / p;
}

// With step 5, 7.5 stays at 5, 8 becomes 10 and -8 becomes -5. A step of 0 yields not-a-number.
double RoundToStep(double a, double step) {
    const double c = step * std::trunc(a / step);
    return a > c + step / 2 ? c + step : c;
}

double NonNegative(double x) { return x < 0.0 ? 0.0 : x; }

COLORREF ColorGreenToRed(int percent) {
    // Unsigned arithmetic: wraps byte-wise for any percentage without overflow.
    const auto p = static_cast<unsigned>(percent);
    // 50 % gives (150, 150, 0); at 103 % red reaches 256 and wraps to 0.
    return RGB(static_cast<int>((2u * p + 50u) & 0xffu), static_cast<int>((250u - 2u * p) & 0xffu), 0);
}

bool IsInfinite(double x) { return std::isinf(x); }

bool IsAllDigits(const std::string& text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The comparison is case-sensitive and knows just the two spellings above; an unset variable
// counts as no match.
bool IsDeveloperUser() {
    const char* user = std::getenv("USERNAME");
    if (!user) return false;
    const std::string name = user;
    return name == kDeveloperUpper || name == kDeveloperCapitalised;
}

// "a;;b" counts 3, "a;" counts 1 and an empty text 0.
int CountTokens(const std::string& text, char separator) {
    std::vector<std::string> parts;
    SplitString(text, separator, parts);
    return static_cast<int>(parts.size());
}

std::string LoadResourceString(UINT id) {
    // Looked up with find, since operator[] would enter an empty string for an unknown id.
    const auto& table = StringTable();
    const auto it = table.find(id);
    return it == table.end() ? std::string() : it->second;
}

// A second registration of an id replaces its text.
void RegisterResourceString(UINT id, const std::string& text) { StringTable()[id] = text; }

void kostra::test::ForgetResourceString(UINT id) { StringTable().erase(id); }

int ReturnFortyTwo() { return 42; }
