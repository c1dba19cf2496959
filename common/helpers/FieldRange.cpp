#include "helpers/FieldRange.h"

#include <charconv>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "qvdom/qvdom.h"

bool ReadTypedNumber(std::string_view text, double& value) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return false;
    return QVDOM_ParseNumber(text, value);
}

std::string OutsideNumberText(double value, double min, double max) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", value);
    const double shown = std::strtod(text, nullptr);
    // A number closer to 0 than any normal double (1e-320) has fewer digits
    // than six: "%.6g" writes 9.99989e-321 for it, not what the file has.
    const bool subnormal = value != 0.0 && std::fabs(value) < std::numeric_limits<double>::min();
    if (subnormal || (shown >= min && shown <= max)) {
        // Six digits round it into the range: the shortest text that reads
        // back as the value itself.
        const auto r = std::to_chars(text, text + sizeof text - 1, value);
        *r.ptr = '\0';
    }
    return text;
}
