#include "winsys/numbertext.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace win {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

bool ReadNumberText(std::string_view text, double& out) {
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    if (b == e) {
        out = 0.0;  // an empty text is a number not given
        return true;
    }
    std::string t(text.substr(b, e - b));
    // One sign at most: "+-3.5" is no number (strtod reads it as 0).
    if (t[0] == '+') {
        t.erase(0, 1);
        if (t.empty() || t[0] == '-' || t[0] == '+') return false;
    }
    // A decimal comma in place of the point, as typed in a German setting.
    if (const std::size_t comma = t.find(','); comma != std::string::npos && t.find('.') == std::string::npos &&
                                               t.find(',', comma + 1) == std::string::npos)
        t[comma] = '.';
    if (t.empty() || !(std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '-' || t[0] == '.')) return false;
    double d = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), d);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(d)) return false;
    out = d;
    return true;
}

}  // namespace win
