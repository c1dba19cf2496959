#pragma once
// Conversion of a double to a 32-bit integer the way the x86 conversion
// instruction does it: truncated toward zero, and the "integer indefinite"
// value INT32_MIN for anything out of range or not a number, so that scaled
// comparisons stay defined whatever the caller passes.
#include <cmath>
#include <cstdint>
#include <limits>

inline std::int32_t TruncToInt32(double v) {
    if (!(v > -2147483649.0 && v < 2147483648.0)) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

// floor(v * scale + 0.5) as a 32-bit integer: v rounded at 1/scale.
inline std::int32_t RoundedScaled(double v, double scale) { return TruncToInt32(std::floor(v * scale + 0.5)); }
