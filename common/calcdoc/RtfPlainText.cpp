#include "calcdoc/RtfPlainText.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

struct FormulaTables {
    std::array<std::string, 256> greek;
    std::array<std::array<bool, 256>, 4> classes{};
};

void addRange(std::array<bool, 256>& cls, char from, char to) {
    for (int c = static_cast<unsigned char>(from); c <= static_cast<unsigned char>(to); ++c)
        cls[static_cast<std::size_t>(c)] = true;
}

void addChars(std::array<bool, 256>& cls, const char* chars) {
    for (const char* p = chars; *p; ++p) cls[static_cast<unsigned char>(*p)] = true;
}

FormulaTables makeTables() {
    FormulaTables t;
    // The Symbol font's letters under the plain names of the Greek letters:
    // its variants ("J" and "Q" theta, "j" and "f" phi, "v" and "p" pi, the
    // final sigma "V") share them.
    static const char* const kUpper[26] = {"ALPHA", "BETA",    "CHI", "DELTA", "EPSILON", "PHI",   "GAMMA",
                                           "ETA",   "IOTA",    "THETA", "KAPPA", "LAMBDA", "MU",   "NU",
                                           "OMICRON", "PI",    "THETA", "RHO",   "SIGMA",  "TAU",   "UPSILON",
                                           "sigma", "OMEGA",   "XI",    "PSI",   "ZETA"};
    static const char* const kLower[26] = {"alpha", "beta",    "chi",   "delta", "epsilon", "phi", "gamma",
                                           "eta",   "iota",    "phi",   "kappa", "lambda",  "mu",  "nu",
                                           "omicron", "pi",    "theta", "rho",   "sigma",   "tau", "upsilon",
                                           "pi",    "omega",   "xi",    "psi",   "zeta"};
    for (int i = 0; i < 26; ++i) {
        t.greek[static_cast<std::size_t>('A' + i)] = kUpper[i];
        t.greek[static_cast<std::size_t>('a' + i)] = kLower[i];
    }
    auto& identifier = t.classes[static_cast<int>(FormulaCharClass::Identifier)];
    addRange(identifier, '0', '9');
    addRange(identifier, 'A', 'Z');
    addRange(identifier, 'a', 'z');
    addChars(identifier, "_");
    auto& expression = t.classes[static_cast<int>(FormulaCharClass::Expression)];
    expression = identifier;
    addChars(expression, " !&()*+,-./;<>@^|");
    auto& result = t.classes[static_cast<int>(FormulaCharClass::Result)];
    addRange(result, '0', '9');
    addChars(result, "#,-.");
    auto& number = t.classes[static_cast<int>(FormulaCharClass::Number)];
    addRange(number, '0', '9');
    addChars(number, ",-.");
    return t;
}

const FormulaTables& tables() {
    static const FormulaTables t = makeTables();
    return t;
}

bool startsControlWord(std::string_view s, std::size_t i) {
    return s[i] == '\\' && (i + 1 >= s.size() || s[i + 1] != '\\');
}

// What a control symbol at i ("\~", "\-", "\_", "\:", "\|", "\*", a
// backslash before a line break) shows: a backslash and one character that
// is no letter, ended by that character, with no delimiter of its own (read
// as a word, "6\~000" swallowed "000" and read as 6). Its text: "\~" the
// non-breaking space (Windows-1252 0xA0); "\-" (a hyphen shown only at a
// line break), "\*" and the line breaks nothing; the others no character of
// a formula, so they stand as written ("\_"). Nothing when no control
// symbol starts at i.
std::optional<std::string_view> controlSymbol(std::string_view s, std::size_t i) {
    if (s[i] != '\\' || i + 1 >= s.size()) return std::nullopt;
    switch (s[i + 1]) {
        case '~': return std::string_view("\xA0");
        case '-':
        case '*':
        case '\r':
        case '\n': return std::string_view();
        case '_':
        case ':':
        case '|': return s.substr(i, 2);
        default: return std::nullopt;
    }
}

// Index of the first font switch at or after the position, or the list's size.
std::size_t switchAtOrAfter(const std::vector<int>& switches, std::size_t from, long position) {
    while (from < switches.size() && std::abs(static_cast<long>(switches[from])) < position) ++from;
    return from;
}

void appendUtf8Escape(std::string& out, unsigned cp) {
    char buf[24];
    if (cp < 0x100) {
        std::snprintf(buf, sizeof buf, "\\'%02x", cp);
    } else {
        // \u takes a signed 16-bit number; "?" stands in for readers without Unicode.
        const int value = cp > 0xFFFF ? '?' : static_cast<int>(static_cast<short>(static_cast<unsigned short>(cp)));
        std::snprintf(buf, sizeof buf, "\\u%d?", value);
    }
    out += buf;
}

// Appends the escape of the UTF-8 sequence at i and returns its length; a
// byte that starts no valid sequence is taken as a Windows-1252 character.
std::size_t escapeSequence(std::string& out, std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    int length = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > s.size()) {
        appendUtf8Escape(out, c);
        return 1;
    }
    unsigned cp = c & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
    for (int k = 1; k < length; ++k) {
        if ((b(i + static_cast<std::size_t>(k)) & 0xC0) != 0x80) {
            appendUtf8Escape(out, c);
            return 1;
        }
        cp = (cp << 6) | (b(i + static_cast<std::size_t>(k)) & 0x3F);
    }
    appendUtf8Escape(out, cp);
    return static_cast<std::size_t>(length);
}

}  // namespace

void InitFormulaTables() { (void)tables(); }

bool IsFormulaChar(FormulaCharClass cls, char c) {
    return tables().classes[static_cast<int>(cls)][static_cast<unsigned char>(c)];
}

const std::string& GreekName(char c) { return tables().greek[static_cast<unsigned char>(c)]; }

void MaskRtfControls(std::string& out, std::string_view rtf) {
    out.assign(rtf);
    bool inControl = false, inBracket = false;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (!inBracket && controlSymbol(rtf, i)) {
            out[i] = out[i + 1] = ' ';
            inControl = false;
            ++i;
            continue;
        }
        if (!inBracket && startsControlWord(rtf, i)) {
            out[i] = ' ';
            inControl = true;
            continue;
        }
        if (c == '[') inBracket = true;
        const bool masked = inControl || inBracket;
        if (inControl && (c == ' ' || c == '\n' || c == '{')) inControl = false;
        if (c == ']' && inBracket) inBracket = false;
        if (masked) out[i] = ' ';
    }
}

void RtfToPlainText(std::string& out, std::string_view rtf, int startPos, const std::vector<int>* fontSwitches) {
    InitFormulaTables();
    std::string text;
    if (fontSwitches && !fontSwitches->empty() && rtf.size() < 10000) {
        std::string mask;
        MaskRtfControls(mask, rtf);
        text.reserve(rtf.size() + 16);
        const std::vector<int>& switches = *fontSwitches;
        std::size_t k = 0;
        for (std::size_t i = 0; i < rtf.size(); ++i) {
            const char c = rtf[i];
            k = switchAtOrAfter(switches, k, static_cast<long>(startPos) + static_cast<long>(i));
            const bool inSymbol = k < switches.size() && k > 0 && switches[k - 1] < 0;
            const std::string& name = GreekName(c);
            if (mask[i] != ' ' && inSymbol && !name.empty())
                text += name;
            else
                text += c;
        }
    } else {
        text.assign(rtf);
    }

    // "\cell " ends one character early, so that its space stays as the one
    // visible space between two cells.
    for (std::size_t p = text.find("\\cell "); p != std::string::npos; p = text.find("\\cell ", p + 1))
        text[p + 4] = ' ';

    out.clear();
    out.reserve(text.size());
    bool inControl = false, inBracket = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inControl) {
            if (c == ' ' || c == '\n') {
                inControl = false;
                continue;
            }
            // "{" ends the word and counts as text; a backslash ends it and
            // starts the next ("\cf2\~").
            if (c != '{' && c != '\\') continue;
            inControl = false;
        }
        if (inBracket) {
            if (c == ']') inBracket = false;
            continue;
        }
        if (const std::optional<std::string_view> symbol = controlSymbol(text, i)) {
            out += *symbol;
            ++i;
            continue;
        }
        if (startsControlWord(text, i)) {
            inControl = true;
            continue;
        }
        if (c == '[') {
            inBracket = true;
            continue;
        }
        out += c;
    }

    for (const char* marker : {"/*", "*/"})
        for (std::size_t p = out.find(marker); p != std::string::npos; p = out.find(marker, p)) out.erase(p, 2);
}

std::string RtfEscapeNonAscii(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80)
            out += utf8[i++];
        else
            i += escapeSequence(out, utf8, i);
    }
    return out;
}

std::string RtfEscapeText(std::string_view utf8, bool noBrackets) {
    std::string out;
    out.reserve(utf8.size() + 8);
    for (std::size_t i = 0; i < utf8.size();) {
        const char c = utf8[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            i += escapeSequence(out, utf8, i);
            continue;
        }
        ++i;
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += c;
        } else if (noBrackets && c == '[') {
            out += '(';
        } else if (noBrackets && c == ']') {
            out += ')';
        } else if (c == '\r' || c == '\n') {
            out += ' ';
        } else if (static_cast<unsigned char>(c) < 0x20) {
            continue;
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

// The characters of the bytes 0x80 to 0x9F; the others stand for the
// Latin-1 character of their own number.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

char32_t Cp1252Char(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kCp1252High[byte - 0x80];
    return byte;
}

unsigned char Cp1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c < 0x100)) return static_cast<unsigned char>(c);
    for (unsigned i = 0; i < 32; ++i)
        if (kCp1252High[i] == c && c != 0) return static_cast<unsigned char>(0x80 + i);
    return 0;
}

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const char32_t u = Cp1252Char(static_cast<unsigned char>(c));
        appendUtf8(out, u ? u : U'\uFFFD');
    }
    return out;
}
