#pragma once
// The values a test of a module's range table tries on each field: each
// bound itself, which is taken, and the value just beyond it, which is
// refused (an index one beyond, a measure a billionth of the bound beyond,
// at least 1e-9). Values as the document holds them: the shortest text that
// reads back exactly.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace kostra::testing {

struct BoundCase {
    double value;
    bool taken;
    const char* which;  // "min", "below min", "max", "above max"
};

inline std::vector<BoundCase> BoundCases(double min, double max, bool index) {
    auto step = [index](double bound) { return index ? 1.0 : std::max(1e-9, std::fabs(bound) * 1e-9); };
    return {{min, true, "min"}, {min - step(min), false, "below min"}, {max, true, "max"},
            {max + step(max), false, "above max"}};
}

// A field where 0 stands for "none" besides its range: 0 is taken, a value
// between 0 and the least (1e-320, printed 0.00) refused.
inline std::vector<BoundCase> ZeroCases() { return {{0.0, true, "zero"}, {1e-320, false, "1e-320"}}; }

// The words of a range message: "liegt nicht zwischen", or for a field
// where 0 stands for "none" "ist weder 0 noch zwischen".
inline std::string RangeWords(bool zero) { return zero ? "ist weder 0 noch zwischen " : "liegt nicht zwischen "; }

// A bound as the range messages write it ("%.6g": 1e+06, 0.4, 10000).
inline std::string BoundText(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
}

inline std::string NumberText(double value) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

}  // namespace kostra::testing
