#include "rtf/RtfText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rtf {
namespace {

// Unicode of the Windows-1252 bytes 0x80..0x9F; 0 where the code page has no
// character.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Windows-1252 byte of a character, 0 when the code page has none.
unsigned char ToCp1252(char32_t c) {
    if (c >= 0xA0 && c <= 0xFF) return static_cast<unsigned char>(c);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] != 0 && kCp1252High[i] == c) return static_cast<unsigned char>(0x80 + i);
    return 0;
}

// Decodes one UTF-8 character at text[i]; its length, 0 when the bytes are not
// valid UTF-8 (overlong forms and surrogates included).
int DecodeUtf8(std::string_view text, std::size_t i, char32_t& out) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    int length = 0;
    char32_t c = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        c = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        c = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        c = b0 & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (int k = 1; k < length; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b & 0x3F);
    }
    if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    out = c;
    return length;
}

constexpr char kHexDigits[] = "0123456789abcdef";

void AppendHexByte(std::string& out, unsigned char b) {
    out += "\\'";
    out += kHexDigits[b >> 4];
    out += kHexDigits[b & 15];
}

void AppendUnicodeUnit(std::string& out, unsigned unit) {
    // RTF takes the unit as a signed 16-bit number.
    const int n = unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit);
    out += "\\u" + std::to_string(n) + "?";
}

}  // namespace

std::string EncodeText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + 16);
    std::size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        if (b == '\t') {
            out += "\\tab ";
            ++i;
            continue;
        }
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        char32_t c = 0;
        const int length = DecodeUtf8(utf8, i, c);
        if (length == 0) {
            AppendHexByte(out, b);
            ++i;
            continue;
        }
        i += length;
        // Latin-1 as its byte; the characters Windows-1252 puts into 0x80 to
        // 0x9F (per mille, dashes, quotes) as Unicode, which every reader shows.
        if (const unsigned char cp = ToCp1252(c); cp >= 0xA0) {
            AppendHexByte(out, cp);
        } else if (c > 0xFFFF) {
            const char32_t v = c - 0x10000;
            AppendUnicodeUnit(out, 0xD800 + static_cast<unsigned>(v >> 10));
            AppendUnicodeUnit(out, 0xDC00 + static_cast<unsigned>(v & 0x3FF));
        } else {
            AppendUnicodeUnit(out, static_cast<unsigned>(c));
        }
    }
    return out;
}

std::string EncodePlainText(std::string_view utf8) {
    std::string escaped;
    escaped.reserve(utf8.size());
    for (char c : utf8) {
        if (c == '\\' || c == '{' || c == '}') escaped += '\\';
        escaped += c;
    }
    return EncodeText(escaped);
}

std::string DropUnopenedCloses(std::string_view rtf, int& depth) {
    std::string out;
    out.reserve(rtf.size());
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '\\') {
            // \{, \} and \\ are characters. An escape cut short would swallow
            // what follows it (a closing brace above all): it is dropped.
            if (i + 1 >= rtf.size()) break;
            // A text holds no binary data: \binN would make a reader take the
            // next N bytes of the report as such. The word goes with its number.
            if (rtf.compare(i + 1, 3, "bin") == 0 &&
                (i + 4 >= rtf.size() || !std::isalpha(static_cast<unsigned char>(rtf[i + 4])))) {
                std::size_t j = i + 4;
                if (j < rtf.size() && rtf[j] == '-') ++j;
                while (j < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[j]))) ++j;
                if (j < rtf.size() && rtf[j] == ' ') ++j;
                i = j - 1;
                continue;
            }
            if (rtf[i + 1] == '\'') {
                if (i + 3 >= rtf.size() || !std::isxdigit(static_cast<unsigned char>(rtf[i + 2])) ||
                    !std::isxdigit(static_cast<unsigned char>(rtf[i + 3]))) {
                    ++i;
                    continue;
                }
                out.append(rtf.substr(i, 4));
                i += 3;
                continue;
            }
            out += c;
            out += rtf[++i];
            continue;
        }
        if (c == '{') ++depth;
        if (c == '}') {
            if (depth == 0) continue;
            --depth;
        }
        out += c;
    }
    return out;
}

std::string BalancedText(std::string_view rtf) {
    int depth = 0;
    std::string out = DropUnopenedCloses(rtf, depth);
    out.append(static_cast<std::size_t>(depth), '}');
    return out;
}

CellFormat ParseCellFormat(std::string_view format, int defaultDecimals) {
    CellFormat result;
    result.decimals = defaultDecimals;
    const std::size_t at = format.rfind('@');
    std::string_view prefix = format;
    if (at != std::string_view::npos) {
        prefix = format.substr(0, at);
        if (!prefix.empty() && prefix.back() == '\\') prefix.remove_suffix(1);
        std::size_t k = at + 1;
        int decimals = 0;
        bool digits = false;
        while (k < format.size() && std::isdigit(static_cast<unsigned char>(format[k]))) {
            decimals = std::min(decimals * 10 + (format[k] - '0'), 15);
            digits = true;
            ++k;
        }
        if (digits) result.decimals = decimals;
    }
    result.prefix = EncodeText(prefix);
    // A control word at the end needs its delimiter, or the number's digits
    // would be read as its parameter.
    std::size_t k = result.prefix.size();
    while (k > 0 && (std::isalnum(static_cast<unsigned char>(result.prefix[k - 1])) || result.prefix[k - 1] == '-'))
        --k;
    if (k > 0 && k < result.prefix.size() && result.prefix[k - 1] == '\\') result.prefix += ' ';
    return result;
}

std::string FormatNumber(double value, int decimals) {
    decimals = std::clamp(decimals, 0, 15);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

int CmToTwips(double cm) { return static_cast<int>(std::lround(cm * 1440.0 / 2.54)); }

void AppendHexLines(std::string& out, const unsigned char* data, std::size_t size) {
    std::size_t at = out.size();
    out.resize(at + 2 * size + (size + 63) / 64);
    for (std::size_t i = 0; i < size; ++i) {
        if (i % 64 == 0) out[at++] = '\n';
        out[at++] = kHexDigits[data[i] >> 4];
        out[at++] = kHexDigits[data[i] & 15];
    }
}

}  // namespace rtf
