/*
 * Formats text by walking the format once and copying everything that is not an accepted
 * conversion. Each accepted conversion is cut out, rebuilt with a length modifier that fits the
 * value actually passed, and handed to snprintf on its own. Arguments are used up in order, and
 * the kind stored in the argument, not the format, decides how it is read and converted.
 */
#include "system/FormatText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr std::size_t kMaxField = 256;  // largest width or precision honoured

}  // namespace

std::string FormatText(std::string_view format, const std::vector<FormatArg>& args) {
    std::string out;
    // Index of the next unused argument. Only an accepted conversion advances it, so "%%" and
    // rejected directives leave the argument for the next one.
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // %[flags][width][.precision][length]conversion
        std::size_t j = i + 1;
        while (j < format.size() && format[j] && std::strchr("-+ #0", format[j])) ++j;
        // Width and precision of more than kMaxField digits' worth are no
        // conversion: a dictionary's "%2000000000s" would ask for gigabytes.
        std::size_t field = 0;
        // Reads a run of digits at j, which may be empty, and keeps the larger of width and
        // precision in field: "%8.3f" leaves 8.
        auto digits = [&] {
            std::size_t v = 0;
            while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j]))) {
                // Stopping at 257 keeps a long run of digits from overflowing while still marking
                // it as too large.
                v = std::min<std::size_t>(v * 10 + static_cast<std::size_t>(format[j] - '0'), kMaxField + 1);
                ++j;
            }
            field = std::max(field, v);
        };
        digits();
        if (j < format.size() && format[j] == '.') {
            ++j;
            digits();
        }
        // The directive ends here without its l or h, because the matching modifier is added again
        // below: "%05ld" becomes "%05" and then "%05lld".
        const std::size_t lengthAt = j;
        while (j < format.size() && (format[j] == 'l' || format[j] == 'h')) ++j;
        // strchr also finds the terminating zero of its list, so a zero character in the format
        // must be ruled out first.
        if (j >= format.size() || !format[j] || !std::strchr("sdiuxXcfFgGeE", format[j]) || next >= args.size() ||
            field > kMaxField) {
            // The text goes out as written, including the character that ended the scan; a lone
            // "%" at the end of the format has no such character.
            out.append(format.substr(i, j < format.size() ? j - i + 1 : j - i));
            i = j < format.size() ? j : format.size();
            continue;
        }
        const char conv = format[j];
        const std::string directive(format.substr(i, lengthAt - i));  // without length modifiers
        const FormatArg& arg = args[next++];
        char buf[512];
        if (conv == 's') {
            std::string text;
            if (const auto* s = std::get_if<std::string>(&arg))
                text = *s;
            else if (const auto* n = std::get_if<long long>(&arg))
                text = std::to_string(*n);
            else
                text = (std::snprintf(buf, sizeof buf, "%g", std::get<double>(arg)), buf);
            const std::string f = directive + "s";
            // The first call only measures, since a text may be longer than buf; the second writes
            // into a string of exactly that size, whose own terminator takes the closing zero.
            const int n = std::snprintf(nullptr, 0, f.c_str(), text.c_str());
            std::string piece(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
            std::snprintf(piece.data(), piece.size() + 1, f.c_str(), text.c_str());
            out += piece;
        } else if (std::strchr("fFgGeE", conv)) {
            double v = 0;
            if (const auto* d = std::get_if<double>(&arg))
                v = *d;
            else if (const auto* n = std::get_if<long long>(&arg))
                v = static_cast<double>(*n);
            else
                v = std::strtod(std::get<std::string>(arg).c_str(), nullptr);
            std::snprintf(buf, sizeof buf, (directive + conv).c_str(), v);
            out += buf;
        } else {
            // Casting a double outside the range of long long is undefined, so NaN becomes 0 and
            // large values stop at the limits; 2.9 gives 2 and -2.9 gives -2.
            long long v = 0;
            if (const auto* n = std::get_if<long long>(&arg))
                v = *n;
            else if (const auto* d = std::get_if<double>(&arg))
                v = !(*d == *d) ? 0
                    : *d >= 9223372036854775807.0 ? std::numeric_limits<long long>::max()
                    : *d <= -9223372036854775808.0 ? std::numeric_limits<long long>::min()
                                                    : static_cast<long long>(*d);  // whole part, saturated
            else
                v = std::strtoll(std::get<std::string>(arg).c_str(), nullptr, 10);
            // printf takes the argument of %c as an int, so this conversion must not get the "ll"
            // of the others.
            if (conv == 'c')
                std::snprintf(buf, sizeof buf, (directive + "c").c_str(), static_cast<int>(v));
            else
                std::snprintf(buf, sizeof buf, (directive + "ll" + conv).c_str(), v);
            out += buf;
        }
        i = j;
    }
    return out;
}
