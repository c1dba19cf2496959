#include "helpers/FieldRange.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "qvdom/qvdom.h"

bool ReadTypedNumber(std::string_view text, double& value) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return false;
    return QVDOM_ParseNumber(text, value);
}

std::string OutsideNumberText(double value, double min, double max) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", value);
    const double shown = std::strtod(text, nullptr);
    if (shown >= min && shown <= max) {
        // Six digits round it into the range: the shortest text that reads
        // back as the value itself.
        const auto r = std::to_chars(text, text + sizeof text - 1, value);
        *r.ptr = '\0';
    }
    return text;
}
