/*
 * Converts between the numbers, texts and characters that macros work with: number text in both
 * directions, rounding, UTF-8, Windows-1252 and letter case. The functions keep no state and
 * report failure through their result: ParseNumber gives nullopt, CharToAnsi -1. Text work runs on
 * code points: Decode makes them from bytes, the case functions map them one by one, and Encode
 * writes them back as UTF-8. Decode relies on IsUtf8 to accept a sequence and on AnsiToChar for a
 * byte that belongs to none.
 */
#include "qvscript/Value.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace qvscript {

namespace {

// Windows-1252 codes 0x80..0x9F; 0 where the code is unused.
constexpr char16_t kAnsi80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string FormatNumber(double d) {
    // Also catches -0.0, which compares equal to 0.0 and would otherwise print with its sign.
    if (d == 0.0) return "0";
    char buf[64];
    // to_chars ignores the locale, and the general format drops trailing zeros: 0.1 + 0.2 prints
    // as 0.3 at 15 digits. The exponent has at least two digits, as in 1.5E-07.
    auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
    std::string s(buf, res.ptr);
    const std::size_t e = s.find('e');
    if (e != std::string::npos) s[e] = 'E';
    return s;
}

std::optional<double> ParseNumber(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    std::string_view t = text.substr(b, e - b);
    if (t.empty()) return std::nullopt;
    bool negative = false;
    // The sign is taken off here because from_chars accepts no "+", and it is applied again on
    // return. A second sign, as in "--1", then fails the digit check.
    if (t[0] == '+' || t[0] == '-') {
        negative = t[0] == '-';
        t.remove_prefix(1);
        if (t.empty()) return std::nullopt;
    }
    // A bare "&H" is too short for this branch and is refused below for having no digits.
    if (t[0] == '&' && t.size() > 2 && (t[1] == 'h' || t[1] == 'H' || t[1] == 'o' || t[1] == 'O')) {
        const int base = (t[1] == 'h' || t[1] == 'H') ? 16 : 8;
        std::uint64_t v = 0;
        auto res = std::from_chars(t.data() + 2, t.data() + t.size(), v, base);
        // from_chars stops quietly at the first character that is no digit of the base, so the end
        // must be compared too; otherwise "&H1G" would read as 1.
        if (res.ec != std::errc() || res.ptr != t.data() + t.size() || v > 0xFFFFFFFFull) return std::nullopt;
        // Eight hex digits are a 32-bit pattern: &HFFFFFFFF is -1.
        double d = v > 0x7FFFFFFFull ? static_cast<double>(static_cast<std::int32_t>(v)) : static_cast<double>(v);
        return negative ? -d : d;
    }
    // Digits with an optional point and exponent; no "inf", "nan" or hex floats.
    std::size_t i = 0, digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." does not.
    if (digits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9') ++j, ++expDigits;
        if (expDigits == 0) return std::nullopt;
        i = j;
    }
    if (i != t.size()) return std::nullopt;
    double d = 0.0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), d);
    if (res.ec == std::errc::result_out_of_range) {
        // Too small (a negative exponent) rounds to zero; too large is no
        // number a macro can hold.
        const std::size_t e = t.find_first_of("eE");
        if (e == std::string_view::npos || e + 1 >= t.size() || t[e + 1] != '-') return std::nullopt;
        d = 0.0;
    } else if (res.ec != std::errc() || res.ptr != t.data() + t.size()) {
        return std::nullopt;
    }
    if (!std::isfinite(d)) return std::nullopt;
    return negative ? -d : d;
}

// std::round moves halves away from zero, so an exact half that lands on an odd number is taken
// one step back: 2.5 gives 3 and then 2, -2.5 gives -3 and then -2, while 3.5 gives 4 and stays.
double RoundHalfEven(double d) {
    const double r = std::round(d);
    if (std::fabs(d - std::trunc(d)) == 0.5 && std::fmod(r, 2.0) != 0.0) return r - (d > 0 ? 1.0 : -1.0);
    return r;
}

bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t n = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3, cp = c & 0x07;
        } else {
            return false;
        }
        // The last byte of the sequence is at i + n, so a sequence cut off by the end of the text
        // is invalid.
        if (i + n >= text.size()) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const unsigned char cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Indexed by the number of following bytes: a smaller code point would have fitted a
        // shorter form. C0 80 decodes to 0, below 0x80, and is refused, as are the surrogates.
        const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        std::size_t n = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
        // Only this one sequence is checked, so one text may mix both encodings. A byte E4 before
        // "n" looks like the start of three bytes, fails the check, becomes "ä" and uses up a
        // single byte.
        if (n > 0 && i + n < text.size() && IsUtf8(text.substr(i, n + 1))) {
            char32_t cp = c & (n == 1 ? 0x1F : n == 2 ? 0x0F : 0x07);
            for (std::size_t k = 1; k <= n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            out.push_back(cp);
            i += n + 1;
        } else {
            out.push_back(AnsiToChar(c));
            ++i;
        }
    }
    return out;
}

// The lead byte carries the length and the top bits, each following byte six more: U+20AC becomes
// E2 82 AC.
std::string EncodeChar(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (c >> 6)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        s.push_back(static_cast<char>(0xE0 | (c >> 12)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xF0 | (c >> 18)));
        s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return s;
}

std::string Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            out += EncodeChar(c);
        }
    }
    return out;
}

char32_t LowerChar(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    // D7 is the multiplication sign, which lies among the letters but has no lower case.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

char32_t UpperChar(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    // The division sign F7 stays, and so do "ß" and "ÿ", which lie outside the range because their
    // capitals are not 32 codes below.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    return c;
}

std::string LowerText(std::string_view text) {
    bool ascii = true;
    for (char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    // Pure ASCII gives the same result here without the two conversions.
    if (ascii) {
        std::string s(text);
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        return s;
    }
    std::u32string u = Decode(text);
    for (char32_t& c : u) c = LowerChar(c);
    return Encode(u);
}

std::string UpperText(std::string_view text) {
    std::u32string u = Decode(text);
    for (char32_t& c : u) c = UpperChar(c);
    return Encode(u);
}

int CharToAnsi(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kAnsi80[i] != 0 && kAnsi80[i] == c) return 0x80 + i;
    return -1;
}

// Codes without a table entry map to themselves, so Decode gets a character for each byte.
char32_t AnsiToChar(int code) {
    if (code >= 0x80 && code <= 0x9F && kAnsi80[code - 0x80] != 0) return kAnsi80[code - 0x80];
    return static_cast<char32_t>(code);
}

}  // namespace qvscript
