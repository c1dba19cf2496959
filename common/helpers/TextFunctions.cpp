/*
 * Splits, sorts, replaces and pads texts, and converts between numbers and their texts. Both
 * integer conversions go through one radix template, which hands an unsigned value to the digit
 * loop. Rounding by text builds on the fixed-decimal formatter and reads its output back. The list
 * functions change the caller's vector in place, while the others return a new text.
 */
#include "helpers/TextFunctions.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <unordered_set>

namespace {

// isspace is undefined for negative values, which a plain char above 127 may have, hence the cast.
bool IsWhite(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string Trimmed(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsWhite(s[b])) ++b;
    while (e > b && IsWhite(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// The digits of an unsigned value in a radix, most significant first.
template <class Unsigned>
std::string Digits(Unsigned v, unsigned radix) {
    static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string out;
    // The loop body runs before the test, so 0 gives "0" and not an empty text.
    do {
        out.push_back(kDigits[v % radix]);
        v /= radix;
    } while (v != 0);
    std::reverse(out.begin(), out.end());
    return out;
}

template <class Signed, class Unsigned>
std::string RadixText(Signed value, std::int16_t radix) {
    if (radix < 2 || radix > 36) return std::string();
    // The magnitude is formed in unsigned arithmetic, because negating the smallest signed value
    // would overflow. In radix 16 a 32-bit -255 takes the next line and gives "ffffff01".
    if (radix == 10 && value < 0) return "-" + Digits<Unsigned>(Unsigned(0) - static_cast<Unsigned>(value), 10);
    return Digits<Unsigned>(static_cast<Unsigned>(value), static_cast<unsigned>(radix));
}

}  // namespace

void SplitString(std::string text, char separator, std::vector<std::string>& parts) {
    parts.clear();
    std::string rest = std::move(text);
    // Trimming applies to the rest after a cut, so the first part keeps its leading space, and a
    // space before a later separator stays too: " a; b ;c" gives " a", "b " and "c". With a space
    // as separator, runs of spaces count as one.
    while (!rest.empty()) {
        const std::size_t cut = rest.find(separator);
        if (cut == std::string::npos) {
            parts.push_back(rest);
            return;
        }
        parts.push_back(rest.substr(0, cut));
        rest = Trimmed(rest.substr(cut + 1));
    }
}

int RemoveDuplicateStrings(std::vector<std::string>& strings) {
    std::unordered_set<std::string> seen;
    std::vector<std::string> kept;
    // The set takes a copy, which leaves the string itself free to be moved. The first occurrences
    // keep their order.
    for (std::string& s : strings)
        if (seen.insert(s).second) kept.push_back(std::move(s));
    strings = std::move(kept);
    return static_cast<int>(strings.size());
}

void SortStrings(std::vector<std::string>& strings, BOOL ascending) {
    if (ascending)
        std::sort(strings.begin(), strings.end());
    else
        std::sort(strings.begin(), strings.end(), std::greater<>());
}

std::string ReplaceInString(const std::string& text, const std::string& oldText, const std::string& newText) {
    // An empty search text would match at the same place for ever.
    if (oldText.empty()) return text;
    std::string out;
    std::size_t from = 0;
    // The search runs over the original text, so inserted text is not searched again: "a" to "aa"
    // turns "aba" into "aabaa".
    for (std::size_t at; (at = text.find(oldText, from)) != std::string::npos; from = at + oldText.size()) {
        out.append(text, from, at - from);
        out += newText;
    }
    out.append(text, from, std::string::npos);
    return out;
}

double TextToDouble(std::string text) {
    // A thousands point is not recognised: "1.234,5" becomes "1.234.5" and reads as 1.234. atof
    // follows the C locale's decimal character, so this relies on a locale with a point.
    std::replace(text.begin(), text.end(), ',', '.');
    const double d = std::atof(text.c_str());
    return std::isfinite(d) ? d : 0.0;
}

// Reading stops at the first character that is no digit: "12,7" gives 12.
int TextToInt(std::string text) { return std::atoi(text.c_str()); }

std::string FormatDouble(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    // The first call just measures the length; the second writes, with its terminating null
    // landing on the string's own.
    const int n = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    std::string out(static_cast<std::size_t>(n), '\0');
    std::snprintf(out.data(), out.size() + 1, "%.*f", decimals, value);
    return out;
}

// Going through the text keeps the integer equal to what a zero-decimal display shows.
int RoundToIntByText(double value) { return std::atoi(FormatDouble(value, 0).c_str()); }

std::string IntToString(std::int32_t value, std::int16_t radix) {
    return RadixText<std::int32_t, std::uint32_t>(value, radix);
}

std::string Int64ToString(std::int64_t value, std::int16_t radix) {
    return RadixText<std::int64_t, std::uint64_t>(value, radix);
}

// Widths count bytes. "ab" centred at width 5 gets two fill characters in front and one behind;
// "abcdef" cut to 4 with tilde gives "abc~".
std::string PadText(std::string text, int width, int alignment, char fill, BOOL cut, BOOL tilde) {
    const int n = width - static_cast<int>(text.size());
    if (n > 0) {
        const auto count = static_cast<std::size_t>(n);
        if (alignment == 1) return std::string(count, fill) + text;
        if (alignment == 2) return std::string(count - count / 2, fill) + text + std::string(count / 2, fill);
        return text + std::string(count, fill);
    }
    if (n < 0 && cut) {
        if (tilde) return text.substr(0, static_cast<std::size_t>(std::max(width - 1, 0))) + "~";
        return text.substr(0, static_cast<std::size_t>(std::max(width, 0)));
    }
    return text;
}

std::string TextBeginning(std::string_view utf8, std::size_t maxBytes) {
    if (utf8.size() <= maxBytes) return std::string(utf8);
    // The cut moves back while it stands on a UTF-8 continuation byte (bits 10xxxxxx): "aé" with
    // maxBytes 2 is cut back to "a". The ellipsis comes on top of maxBytes.
    std::size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) --cut;
    return std::string(utf8.substr(0, cut)) + "…";
}
