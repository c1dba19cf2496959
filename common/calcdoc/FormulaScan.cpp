/*
 * Finds the formula lines of an RTF calculation document and takes them apart into variable,
 * expression, result, precision and unit. ScanFormulas walks the text in the formula colour, cuts
 * it at paragraph and table row ends, and appends records holding a line's RTF, plain text,
 * offsets and nearby font switches. SplitFormula needs such a record: it classifies the plain text
 * by its number of "=" signs and looks the shown result up again in the RTF. The probes it uses
 * trim or cut the string they are given, so callers hand them copies.
 */
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "calcdoc/CFormula.h"
#include "calcdoc/CRtfTableMap.h"
#include "calcdoc/RtfPlainText.h"

using CFormula = CFormula;

namespace {

void trim(std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    s = s.substr(b, e - b);
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::vector<std::size_t> positionsOf(const std::string& text, const char* what) {
    std::vector<std::size_t> out;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) out.push_back(p);
    return out;
}

// The entries of the font-switch list from the last one not above start
// through the first one above end (start <= end); empty when either does not
// exist. The switches' positions rise; the closing entry (the text's last
// character) may stand below the last of them. Found by halving: a page of
// thousands of lines and font switches asks once a line.
std::vector<int> switchesCovering(const std::vector<int>& list, long start, long end) {
    if (list.empty()) return {};
    // Entries carry a sign for the direction of the switch (negative into Symbol), so only their
    // absolute value is a position.
    const auto position = [](int entry) { return std::labs(static_cast<long>(entry)); };
    const auto below = [&](long value, int entry) { return value < position(entry); };
    const auto closing = list.end() - 1;
    // The closing entry is kept out of the halving because it may break the rising order; it is
    // then tested by itself. With {0, -50, 80, 199}, start 60 and end 70, both searches stop at 80
    // and the result is {-50, 80}: the switch in force at the start and the first one behind the
    // end.
    const auto aboveStart = std::upper_bound(list.begin(), closing, start, below);
    auto aboveEnd = std::upper_bound(list.begin(), closing, end, below);
    if (aboveEnd == closing && position(*closing) <= end) return {};
    if (aboveStart == list.begin()) return {};
    return std::vector<int>(aboveStart - 1, aboveEnd + 1);
}

// The next occurrence of a text at or after a position, remembered: the
// lines of a page ask for the next one again and again, and a search that
// found none (no table in the page) is not made again.
class NextOf {
public:
    // Keeps a reference to the text, which must outlive this object and stay unchanged, or the
    // remembered position goes stale.
    NextOf(const std::string& text, const char* what) : m_text(text), m_what(what) {}
    std::size_t from(std::size_t position) {
        // After a search from 100 that found 500, a request for 300 is answered from memory. A
        // request for 600 searches again, and so does one for 50, since an occurrence between 50
        // and 100 would have been missed.
        if (m_searched && (m_found == std::string::npos || m_found >= position) && m_from <= position) return m_found;
        m_found = m_text.find(m_what, position);
        m_from = position;
        m_searched = true;
        return m_found;
    }

private:
    const std::string& m_text;
    const char* m_what;
    std::size_t m_found = std::string::npos;
    std::size_t m_from = 0;
    bool m_searched = false;
};

// Plain text between the line's last "[" and last "]".
std::string unitOf(const std::string& text) {
    const std::size_t open = text.rfind('['), close = text.rfind(']');
    if (open == std::string::npos || close == std::string::npos || open > close) return {};
    std::string unit;
    RtfToPlainText(unit, std::string_view(text).substr(open + 1, close - open - 1), 0, nullptr);
    return unit;
}

// Position of the shown part in the line's RTF, searched from its last "=".
void locateResult(CFormula& f, const std::string& shown) {
    // The plain result is looked for literally in the RTF, so formatting codes in the middle of it
    // leave resultPos at -1. The position counts from the start of the line's RTF, not from the
    // page.
    const std::size_t eq = f.text.rfind('=');
    const std::size_t at = f.text.find(shown, eq == std::string::npos ? 0 : eq);
    f.resultPos = at == std::string::npos || shown.empty() ? -1 : static_cast<int>(at);
    f.resultLen = static_cast<int>(shown.size());
}

// Whether the character before position i ends a control word that has no
// delimiter of its own ("\\f1" directly before an escape).
bool endsControlWord(const std::string& text, std::size_t i) {
    std::size_t j = i;
    while (j > 0 && (std::isalnum(static_cast<unsigned char>(text[j - 1])) || text[j - 1] == '-')) --j;
    // For "\\f1" the walk back stops at "f" behind the backslash, which counts. With a blank
    // behind the "1" nothing is walked over and the answer is false.
    return j < i && j > 0 && text[j - 1] == '\\' && std::isalpha(static_cast<unsigned char>(text[j]));
}

// The line's RTF with each character escape outside a bracketed part read
// as the character it stands for, every position kept: the character, then
// an empty bracketed part over the rest of the escape (a blank first where a
// control word runs into the escape, as its delimiter). The plain text then
// holds "6", "\xA0", "000" for "6\\'a0000", which was "6" (the escape took
// the word behind it), and "1,35*g" for "1,35\\'b7g", which was "1,35".
std::string withEscapesRead(const std::string& text) {
    // The copy keeps its length because the font switches are matched by page position; a shorter
    // text would shift every switch behind the first escape.
    std::string out = text;
    bool inBracket = false;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (inBracket) {
            if (c == ']') inBracket = false;
            continue;
        }
        if (c == '[') {
            inBracket = true;
            continue;
        }
        if (c != '\\') continue;
        const char next = text[i + 1];
        // Both characters are stepped over, so the second backslash of an escaped pair is not
        // taken for the start of another escape.
        if (next == '\\' || next == '{' || next == '}') {
            ++i;
            continue;
        }
        std::size_t end = i;
        char32_t character = 0;
        if (next == '\'' && i + 3 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 2])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 3]))) {
            character = Cp1252Char(static_cast<unsigned char>(std::strtol(text.substr(i + 2, 2).c_str(), nullptr, 16)));
            end = i + 4;
        } else if (next == 'u' && i + 2 < text.size() &&
                   (std::isdigit(static_cast<unsigned char>(text[i + 2])) || text[i + 2] == '-')) {
            std::size_t j = i + 2;
            if (text[j] == '-') ++j;
            const std::size_t digits = j;
            while (j < text.size() && j - digits < 6 && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            if (j == digits) continue;
            long n = std::strtol(text.substr(i + 2, j - i - 2).c_str(), nullptr, 10);
            if (n < 0) n += 65536;  // RTF writes characters above 32767 as negative numbers
            character = static_cast<char32_t>(n);
            // The blank is the delimiter of the number and belongs to the escape, so it must not
            // reach the plain text.
            if (j < text.size() && text[j] == ' ') ++j;
            // the one fallback character of "\\uc1" (a "?" or an escape)
            if (j + 3 < text.size() && text[j] == '\\' && text[j + 1] == '\'')
                j += 4;
            else if (j < text.size() && text[j] != '\\' && text[j] != '{' && text[j] != '}')
                ++j;
            end = j;
        } else {
            continue;
        }
        unsigned char byte = Cp1252Byte(character);
        // "·": the product as the codes write it ("1,35·g").
        if (character == U'\u00B7') byte = '*';
        // Brackets, braces and backslashes would act as markup once written into the copy, so they
        // become "?", as do control characters and those for which Cp1252Byte gives 0.
        if (byte == 0 || byte < 0x20 || byte == '[' || byte == ']' || byte == '\\' || byte == '{' || byte == '}')
            byte = '?';
        std::size_t at = i;
        // The blank costs one position, so it needs at least four: blank, character, "[" and "]".
        // "\\'b7" becomes "*[ ]" on its own and " *[]" directly behind "\\f1".
        if (endsControlWord(text, i) && end - i >= 4) out[at++] = ' ';
        out[at] = static_cast<char>(byte);
        out[at + 1] = '[';
        for (std::size_t k = at + 2; k + 1 < end; ++k) out[k] = ' ';
        out[end - 1] = ']';
        // The loop's own increment then goes on with the first character behind the escape.
        i = end - 1;
    }
    return out;
}

// Why the sum ranges cannot be told: each "/*S+*/" must be followed by its
// "/*S-*/" before the next one opens.
std::string sumRangeFault(const std::vector<std::size_t>& starts, const std::vector<std::size_t>& ends) {
    // Equal counts are not enough: starts {10, 20} with ends {30, 40} are nested and fail, since
    // 30 is not below 20. Starts {10, 50} with ends {30, 70} pass, and so does a page without
    // marks.
    bool ordered = starts.size() == ends.size();
    for (std::size_t k = 0; ordered && k < starts.size(); ++k)
        ordered = starts[k] < ends[k] && (k + 1 == starts.size() || ends[k] < starts[k + 1]);
    if (ordered) return {};
    return "\"/*S+*/\" " + std::to_string(starts.size()) + ", \"/*S-*/\" " + std::to_string(ends.size());
}

}  // namespace

// Cuts s to one unbroken run of characters of the class, taken from the front or from the back
// after skipping blanks there. Whatever lies beyond the first foreign character is dropped, and s
// becomes empty when no character fits.
void ExtractRun(std::string& s, FormulaCharClass cls, BOOL fromEnd) {
    InitFormulaTables();
    if (!fromEnd) {
        std::size_t b = 0;
        while (b < s.size() && s[b] == ' ') ++b;
        std::size_t e = b;
        while (e < s.size() && IsFormulaChar(cls, s[e])) ++e;
        s = s.substr(b, e - b);
    } else {
        std::size_t e = s.size();
        while (e > 0 && s[e - 1] == ' ') --e;
        std::size_t b = e;
        while (b > 0 && IsFormulaChar(cls, s[b - 1])) --b;
        s = s.substr(b, e - b);
    }
}

// Accepts s as soon as it begins with expression characters and cuts it to that run, so trailing
// text is lost. On FALSE s is still trimmed.
BOOL IsExpression(std::string& s) {
    InitFormulaTables();
    trim(s);
    std::string run = s;
    ExtractRun(run, FormulaCharClass::Expression, FALSE);
    if (run.empty()) return FALSE;
    s = run;
    return TRUE;
}

// Takes the name from the end of s, so other text may stand before it. The identifier run read
// backwards must be at least as long as the expression run read forwards; this refuses "3*4",
// whose backward run is either shorter or starts with a digit. Anything containing "SUMME", in any
// case, is refused too.
BOOL IsVariableName(std::string& s) {
    InitFormulaTables();
    trim(s);
    std::string upper = s;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper.find("SUMME") != std::string::npos) return FALSE;
    std::string r1 = s, r2 = s;
    ExtractRun(r1, FormulaCharClass::Expression, FALSE);
    ExtractRun(r2, FormulaCharClass::Identifier, TRUE);
    if (r2.empty() || r2.size() < r1.size() || std::isdigit(static_cast<unsigned char>(r2[0]))) return FALSE;
    s = r2;
    return TRUE;
}

BOOL IsResult(std::string& s) {
    InitFormulaTables();
    trim(s);
    std::string t = s;
    // The return value is ignored on purpose of the length test below: when IsExpression refuses,
    // t stays the whole trimmed text, and the result run must then cover all of it. Otherwise it
    // must reach at least as far as the expression run, so a formula that merely begins like a
    // result is not taken for one.
    IsExpression(t);
    std::string r = s;
    ExtractRun(r, FormulaCharClass::Result, FALSE);
    if (r.empty() || r.size() < t.size()) return FALSE;
    s = r;
    return TRUE;
}

BOOL IsNumberLine(std::string& s) {
    InitFormulaTables();
    if (s.find('=') != std::string::npos) return FALSE;
    std::string run = s;
    ExtractRun(run, FormulaCharClass::Number, FALSE);
    if (run.empty()) return FALSE;
    s = run;
    return TRUE;
}

// Gives the number of decimals to show: "1,250" gives 3, "12" gives 0, the pattern "#.###" gives
// 3, and text with neither a leading number nor a pattern gives 2. Commas in s are turned into
// points, so callers pass a copy they can spare.
int GetPrecision(std::string& s) {
    InitFormulaTables();
    std::replace(s.begin(), s.end(), ',', '.');
    double value = 0;
    if (std::sscanf(s.c_str(), " %lf ", &value) == 1) {
        const std::size_t point = s.find('.');
        if (point == std::string::npos) return 0;
        int n = 0;
        for (std::size_t i = point + 1; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) ++n;
        return n;
    }
    if (const std::size_t hash = s.find("#."); hash != std::string::npos) {
        int n = 0;
        for (std::size_t i = hash + 2; i < s.size() && s[i] == '#'; ++i) ++n;
        return n;
    }
    return 2;
}

void ExtractUnit(CFormula& f) { f.unit = unitOf(f.text); }

// Sets and returns the kind. The tests run from the narrowest form to the widest, so their order
// decides the outcome. Only the kind is reset at the start; when no form fits, the other fields
// keep their earlier values.
int SplitFormula(CFormula& f) {
    InitFormulaTables();
    f.kind = CFormula::kNone;
    const std::string& text = f.plain;
    const std::vector<std::size_t> eqs = positionsOf(text, "=");

    if (eqs.empty()) {
        std::string r = text;
        ExtractRun(r, FormulaCharClass::Number, FALSE);
        if (!r.empty()) {
            f.kind = CFormula::kNumber;
            f.result = r;
        }
        return f.kind;
    }

    if (eqs.size() == 1) {
        const std::string left = text.substr(0, eqs[0]), right = text.substr(eqs[0] + 1);
        std::string l = left, r = right;
        // A variable with a plain result on the right, as in "a = 2,50": the value is the
        // expression itself, with precision 2, and its place in the RTF is recorded.
        if (IsVariableName(l) && IsResult(r)) {
            f.kind = CFormula::kDefinition;
            f.variable = l;
            f.expression = r;
            std::string p = r;
            f.precision = GetPrecision(p);
            locateResult(f, f.expression);
            return f.kind;
        }
        // The failed test may have trimmed or cut l and r, so each further attempt starts from the
        // untouched halves.
        l = left;
        r = right;
        if (IsVariableName(l) && IsExpression(r)) {
            f.kind = CFormula::kDefinition;
            f.variable = l;
            f.expression = r;
            std::string p = r;
            f.precision = GetPrecision(p);
            // The right side is a formula to compute and the line shows no result, so there is no
            // place to record.
            f.resultPos = -1;
            f.resultLen = 0;
            return f.kind;
        }
        l = left;
        r = right;
        // No variable on the left, as in "3*4 = 12": the left side is evaluated and the right side
        // is the shown result, here with precision 0.
        if (IsExpression(l) && IsResult(r)) {
            f.kind = CFormula::kExpression;
            f.variable.clear();
            f.expression = l;
            f.result = r;
            std::string p = r;
            f.precision = GetPrecision(p);
            locateResult(f, f.result);
        }
        return f.kind;
    }

    if (eqs.size() == 2) {
        const std::string a = text.substr(0, eqs[0]);
        const std::string m = text.substr(eqs[0] + 1, eqs[1] - eqs[0] - 1);
        const std::string z = text.substr(eqs[1] + 1);
        // Two adjacent signs ("3*4 == 12") leave nothing between them; the line is read as
        // expression and result, and defines no variable even if the left side is a name.
        if (eqs[1] == eqs[0] + 1) {
            std::string l = a, r = z;
            if (IsExpression(l) && IsResult(r)) {
                f.kind = CFormula::kExpression;
                f.expression = l;
                f.result = r;
                std::string p = r;
                f.precision = GetPrecision(p);
                locateResult(f, f.result);
            }
            return f.kind;
        }
        // The full form, as in "A = b*h = 0,12": variable "A", expression "b*h", result "0,12"
        // with precision 2. All three parts must pass, or the kind stays kNone.
        std::string l = a, e = m, r = z;
        if (IsVariableName(l) && IsExpression(e) && IsResult(r)) {
            f.kind = CFormula::kDefinitionWithResult;
            f.variable = l;
            f.expression = e;
            f.result = r;
            std::string p = r;
            f.precision = GetPrecision(p);
            locateResult(f, f.result);
        }
        return f.kind;
    }
    // Three or more "=" signs match no form.
    return f.kind;
}

// Appends to formulas without clearing it. The records are not classified here; that is left to
// SplitFormula, which reads the plain text filled in below.
void ScanFormulas(const CRtfBuffer& rtf, std::vector<CFormula>& formulas, COLORREF formulaColor) {
    InitFormulaTables();
    // Without the colour in the table no text is in the formula colour; the
    // colour number it would fall back to marks ordinary text.
    if (!HasColor(rtf, formulaColor)) return;
    const int color = GetColorIndex(rtf, formulaColor);
    const std::string text = rtf.GetText();

    CRtfFontTable fonts;
    int fontStart = -1, fontEnd = -1;
    fonts.Parse(rtf, "\\fonttbl", fontStart, fontEnd);
    int symbol = -1, arial = -1;
    for (int i = 0; i < fonts.GetCount(); ++i) {
        const std::string key = lower(fonts.GetName(i));
        if (key == "symbol" && symbol < 0) symbol = i;
        if (key == "arial" && arial < 0) arial = i;
    }

    // Where the text switches into and out of the Symbol font.
    std::vector<int> switches{0};
    {
        int current = 0;
        std::size_t p = fontEnd >= 0 ? static_cast<std::size_t>(fontEnd) : 0;
        for (p = text.find("\\f", p); p != std::string::npos; p = text.find("\\f", p + 1)) {
            if (p > 0 && text[p - 1] == '\\') continue;
            std::size_t q = p + 2;
            while (q < text.size() && std::isdigit(static_cast<unsigned char>(text[q]))) ++q;
            // Skips words such as "\\fs20", where no digit follows the "f", and numbers of more
            // than nine digits, which might not fit an int.
            if (q == p + 2 || q - p - 2 > 9) continue;
            const int font = std::atoi(text.c_str() + p + 2);
            if (font < 0 || font >= fonts.GetCount()) continue;
            const bool isSymbol = font == symbol, wasSymbol = current == symbol;
            if (isSymbol && !wasSymbol) {
                switches.push_back(-static_cast<int>(q));
                current = font;
            } else if (!isSymbol && wasSymbol) {
                switches.push_back(static_cast<int>(q));
                current = font;
            }
        }
        switches.push_back(text.empty() ? 0 : static_cast<int>(text.size()) - 1);
    }

    std::vector<std::size_t> sumStarts = positionsOf(text, "/*S+*/");
    std::vector<std::size_t> sumEnds = positionsOf(text, "/*S-*/");
    const std::string sumFault = sumRangeFault(sumStarts, sumEnds);
    // With marks out of order no range is used, so no line counts as inside a sum block; the fault
    // text travels in the records instead.
    if (!sumFault.empty()) {
        sumStarts.clear();
        sumEnds.clear();
    }

    const std::string marker = "\\cf" + std::to_string(color);
    NextOf nextPar(text, "\\par\r\n"), nextRow(text, "\\row");
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t p = text.find(marker, from);
        if (p == std::string::npos) break;
        const std::size_t after = p + marker.size();
        // "\\cf2" is also found at the start of "\\cf21", hence the digit test; a backslash before
        // it means an escaped backslash followed by ordinary letters.
        if ((p > 0 && text[p - 1] == '\\') ||
            (after < text.size() && std::isdigit(static_cast<unsigned char>(text[after])))) {
            from = p + 1;
            continue;
        }
        // A coloured stretch runs to the next "\\cf" whatever its number, so the same colour set
        // again starts a new stretch and with it a new record.
        std::size_t t = text.find("\\cf", p + 1);
        if (t == std::string::npos) t = text.size();

        std::size_t q = p, lastEnd = p + 1;
        while (q < t) {
            std::size_t e, next;
            const std::size_t par = nextPar.from(q);
            const std::size_t row = nextRow.from(q);
            if (par != std::string::npos && par < t) {
                e = par;
                // Steps over the separator, six characters for "\\par" with its line break and
                // four for "\\row", so it belongs to neither line.
                next = par + 6;
            } else if (row != std::string::npos && row < t) {
                e = row;
                next = row + 4;
            } else {
                e = t;
                // Lies beyond t and so ends the inner loop.
                next = t + 1;
            }
            CFormula f;
            f.start = static_cast<int>(q);
            f.end = static_cast<int>(e);
            f.text = text.substr(q, e - q);
            f.arialFont = arial;
            f.symbolFont = symbol;
            f.fontSwitches = switchesCovering(switches, static_cast<long>(q), static_cast<long>(e));
            // Only the plain text comes from the copy with escapes read; f.text keeps the original
            // RTF. Passing f.start relates the line's offsets to the page positions in the font
            // switches.
            RtfToPlainText(f.plain, withEscapesRead(f.text), f.start, &f.fontSwitches);
            if (!f.plain.empty()) {
                f.sumRangeFault = sumFault;
                f.unit = unitOf(f.text);
                // The line's start decides. With marks at 200 and 500, a line starting at 180 that
                // holds the opening mark is outside, while one starting at 450 is inside even if
                // it holds the closing mark.
                for (std::size_t k = 0; k < sumStarts.size(); ++k)
                    if (sumStarts[k] < q && q < sumEnds[k]) f.inSumBlock = TRUE;
                formulas.push_back(std::move(f));
            }
            lastEnd = std::max(lastEnd, e);
            q = next;
        }
        // Resumes at the end of the last line, not behind it, because the next colour marker may
        // begin right there. The minimum of p + 1 guarantees progress.
        from = std::max(lastEnd, p + 1);
    }
}
