/*
 * Finds the formulas in an RTF text, computes them in document order and writes results and
 * messages back into it. EvaluateFormulas scans the text into a list, splits and evaluates the
 * entries in turn and splices their new texts over the old ranges. Before an expression reaches
 * the parser, sums and @ calls in it are replaced by numbers, the latter partly by running macros.
 * The steps share the formula list and one parser, whose variables carry a definition on to later
 * formulas, so the order of evaluation affects the results.
 */
#include "ui/editor/FormulaEvaluation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

#include "frame/CRegSettings.h"
#include "helpers/CDouble.h"
#include "lingora/lingora.h"
#include "qvscript/qvscript.h"
#include "system/FormatText.h"
#include "ui/editor/RtfPlainText.h"

using CFormula = CuVEXRichEditCtrl::CFormula;

namespace {

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_uVEX", "RichEditCtrl", german);
}

template <class... Args>
std::string printed(const char* format, Args... args) {
    // The first call just measures, the second writes. The arguments are passed by value and can
    // be used twice. A format error gives a negative length and so an empty string.
    const int n = std::snprintf(nullptr, 0, format, args...);
    std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    std::snprintf(out.data(), out.size() + 1, format, args...);
    return out;
}

// A negative precision counts as 0, and the upper limit bounds the length of the text.
// fixed(3.14159, 2) gives "3.14".
std::string fixed(double value, int precision) { return printed("%.*f", std::clamp(precision, 0, 340), value); }

// A double cut to an integer; 0 for what no long holds.
long cutToLong(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 9.0e18) return 0;
    return static_cast<long>(value);
}

// A result text read as a number; a decimal comma counts as a point.
double resultValue(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    // Reading stops at the first character that is not part of the number, so a result with a
    // message behind it, such as "2.50[(...)]", still counts as 2.5. Text without a number gives
    // 0.
    return std::strtod(text.c_str(), nullptr);
}

// A setting that is not stored counts as switched on.
bool regSetting(const char* name) {
    int value = 1;
    g_RegSettings.GetRegInt("uVEX", name, value, 1);
    return value != 0;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size()))
        text.replace(p, from.size(), to);
}

void removeAll(std::string& text, const std::string& what) { replaceAll(text, what, ""); }

// A name the macro host can be given as it stands: a letter, then letters,
// digits and "_" (blanks around it allowed).
bool isPlainName(const std::string& name) {
    std::size_t b = 0, e = name.size();
    while (b < e && name[b] == ' ') ++b;
    while (e > b && name[e - 1] == ' ') --e;
    // The cast is needed because the character tests are undefined for negative values, which
    // umlauts have where char is signed. " qk1 " passes; "1a" and "a b" do not.
    if (b == e || !std::isalpha(static_cast<unsigned char>(name[b]))) return false;
    for (std::size_t i = b; i < e; ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i])) && name[i] != '_') return false;
    return true;
}

// The line message replaces the line's last bracketed part, or is appended.
void putLineMessage(CFormula& f, const std::string& message) {
    // Replacing the last bracket keeps messages from piling up when a line is calculated again: "x
    // = 0.9 [<1.00]" has its old check taken out and the new one put in the same place. If the
    // bracket is not closed, the rest of the line goes with it.
    const std::size_t open = f.text.rfind('[');
    if (open == std::string::npos) {
        f.text += message;
        return;
    }
    const std::size_t close = f.text.find(']', open);
    f.text.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
    f.text.insert(open, message);
}

// A translated message text with "%.*lf" written with the precision.
std::string checkMessage(const char* german, int precision, double limit) {
    std::string format = translate(german);
    // The limit is formatted beforehand by fixed, so the placeholder becomes a plain %s. With
    // precision 2 and limit 1, "[<%.*lf]" turns into "[<1.00]".
    if (const std::size_t p = format.find("%.*lf"); p != std::string::npos) format.replace(p, 5, "%s");
    return RtfEscapeNonAscii(FormatTextV(format, fixed(limit, precision)));
}

// The diameter sign: character 198 of the Symbol font.
std::string withDiameterSign(const char* german) {
    std::string format = translate(german);
    // Hexadecimal c6 is 198. The sign is written as an RTF escape, so the text needs no byte
    // beyond ASCII; the caller switches to the symbol font around it.
    if (const std::size_t p = format.find("%c"); p != std::string::npos) format.replace(p, 2, "\\'c6");
    return format;
}

struct Call {
    std::string name;
    std::vector<std::string> arguments;
    std::size_t end = 0;  // behind the call
};

// The call at "@": the name up to the first "(", the arguments between it
// and its matching ")", separated by ";" outside nested brackets.
Call parseCall(const std::string& s, std::size_t at) {
    // For "@max(1;(2+3)*2)+4" the name is "max", the arguments are "1" and "(2+3)*2", and end
    // points to "+4". The semicolon separates because a comma may belong to a number.
    Call call;
    const std::size_t open = s.find('(', at + 1);
    // Without a bracket the whole rest of the expression is taken as the name, with no arguments.
    if (open == std::string::npos) {
        call.name = s.substr(at + 1);
        call.end = s.size();
        return call;
    }
    call.name = s.substr(at + 1, open - at - 1);
    int depth = 0;
    std::string current;
    std::size_t i = open + 1;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        // At depth 0 a closing bracket ends the call, and this is tested before the depth is
        // lowered. Brackets inside an argument are copied with it.
        if (c == ')' && depth == 0) break;
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == ';' && depth == 0) {
            call.arguments.push_back(current);
            current.clear();
            continue;
        }
        current += c;
    }
    // The last argument has no semicolon behind it and is added here. Empty brackets therefore
    // give one empty argument, not none.
    call.arguments.push_back(current);
    call.end = i < s.size() ? i + 1 : s.size();
    return call;
}

// Replaces a sum in the expression by its number. SUMME(n) adds the n lines above; without a
// count, the nearest block of marked lines at or above this one is added. The results of the lines
// above must already be computed, which the ascending order in EvaluateFormulas provides.
void expandSums(std::vector<CFormula>& formulas, int index) {
    CFormula& f = formulas[static_cast<std::size_t>(index)];
    static const struct {
        const char* name;
        const char* format;
    } kSpellings[] = {{"SUMME", "SUMME(%ld)"}, {"Summe", "Summe(%ld)"}, {"summe", "summe(%ld)"}};
    for (const auto& spelling : kSpellings) {
        const std::size_t at = f.expression.find(spelling.name);
        if (at == std::string::npos) continue;
        long n = 0;
        if (std::sscanf(f.expression.c_str() + at, spelling.format, &n) != 1) n = 0;
        double sum = 0;
        if (n > 0) {
            for (long j = std::max(0L, static_cast<long>(index) - n); j < index; ++j)
                sum += resultValue(formulas[static_cast<std::size_t>(j)].result);
        } else {
            int last = index;
            while (last >= 0 && !formulas[static_cast<std::size_t>(last)].inSumBlock) --last;
            int first = last;
            while (first > 0 && formulas[static_cast<std::size_t>(first - 1)].inSumBlock) --first;
            // The summing line itself never counts: its shown value is the
            // sum of the last run.
            for (int j = first; last >= 0 && j <= last; ++j)
                if (j != index) sum += resultValue(formulas[static_cast<std::size_t>(j)].result);
        }
        // The bare word has five letters. With a count the bracket is replaced as well: "SUMME(3)"
        // covers 8 characters.
        std::size_t length = 5;
        if (n > 0) {
            const std::size_t close = f.expression.find(')', at);
            length = close == std::string::npos ? f.expression.size() - at : close - at + 1;
        }
        f.expression.replace(at, length, printed("%lf", sum));
    }
}

}  // namespace

// Rewrites the expression of one formula until it holds no "@" call. Failures are reported in the
// formula's message, not in the return value, which is TRUE on every path. Messages of the checks
// and reinforcement functions go into the line's text.
BOOL ApplySpecialFunctions(std::vector<CFormula>& formulas, int index, std::int64_t macroSession, CQVIParser* parser) {
    if (index < 0 || index >= static_cast<int>(formulas.size())) return TRUE;
    expandSums(formulas, index);
    CFormula& f = formulas[static_cast<std::size_t>(index)];

    std::string s = f.expression;
    // The search starts anew after each replacement, since the new text has another length and old
    // positions no longer fit.
    for (std::size_t at = s.find('@'); at != std::string::npos; at = s.find('@')) {
        const Call call = parseCall(s, at);
        std::vector<double> values;
        std::vector<std::string> written;
        for (const std::string& argument : call.arguments) {
            // An argument may be an expression itself; it is computed with the formula's parser,
            // so it can use variables defined earlier. The written form has six significant
            // digits.
            CDouble value(0.0, parser);
            value.SetText(argument.c_str());
            values.push_back(value.GetValue());
            written.push_back(printed("%lg", values.back()));
        }
        const std::size_t k = values.size();
        // Shared reply to missing arguments: the message names the function, and "0" takes the
        // place of the call so that the rest of the expression can still be computed.
        const auto tooFew = [&] {
            f.warningCode = 0;
            f.message = FormatTextV(translate("Zu wenige Argumente für @%s"), call.name);
            return std::string("0");
        };
        // Built-in functions are recognised in upper or lower case. Macro calls and messages keep
        // the name as it was typed.
        const std::string name = [&] {
            std::string n = call.name;
            for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return n;
        }();
        // Half a unit of the last digit shown, so the check agrees with what the reader sees: with
        // precision 2 it is 0.005, and 1.004, shown as 1.00, still meets a maximum of 1.
        const double tolerance = 0.5 * std::pow(10.0, -f.precision);
        std::string replacement;
        if (name == "checkmax" || name == "checkmin") {
            if (k < 1) {
                replacement = tooFew();
            } else {
                // A check leaves its first argument as the value of the call, so the formula can
                // go on calculating with it. Without a second argument the limit is 1.
                replacement = written[0];
                const double limit = k >= 2 ? values[1] : 1.0;
                if (name == "checkmax")
                    putLineMessage(f, values[0] < limit + tolerance
                                          ? checkMessage("[<%.*lf]", f.precision, limit)
                                          : checkMessage("[<%.*lf Nicht erfüllt!]", f.precision, limit));
                else
                    putLineMessage(f, values[0] > limit - tolerance
                                          ? checkMessage("[>%.*lf]", f.precision, limit)
                                          : checkMessage("[>%.*lf Nicht erfüllt!]", f.precision, limit));
            }
        } else if (name == "druckeas" || name == "druckeasb") {
            const bool perMetre = name == "druckeasb";
            if (k < (perMetre ? 3u : 2u)) {
                replacement = tooFew();
            } else {
                const long bars = cutToLong(values[0] + 0.5);
                const double d = values[1] / 10;  // mm given, cm computed
                const long diameter = cutToLong(d * 10);
                // Circle area times number of bars, in square centimetres: 4 bars of 20 mm have d
                // = 2 cm and give 1 * 1 * 3.1416 * 4 = 12.57.
                double area = (d * 0.5) * (d * 0.5) * 3.1415927 * static_cast<double>(bars);
                std::string message;
                // The sign needs both font numbers, one to switch to the symbol font and one to
                // switch back. If either is -1, the text $SYMBOL_D$ stands in its place.
                const bool fonts = f.symbolFont != -1 && f.arialFont != -1;
                if (!perMetre) {
                    message = fonts ? FormatTextV(withDiameterSign("[gewählt: %ld \\f%ld %c\\f%ld  %ld]"), bars,
                                                  f.symbolFont, f.arialFont, diameter)
                                    : FormatTextV(translate("[gewählt: %ld $SYMBOL_D$ %ld]"), bars, diameter);
                } else {
                    const double spacing = values[2];
                    // Converts to the area per metre, with the spacing in centimetres: two legs of
                    // 10 mm have 1.57, and at a spacing of 20 cm this gives 1.57 * 100 / 20 =
                    // 7.85.
                    area = area * 100 / spacing;
                    message = fonts ? FormatTextV(withDiameterSign("[%ld-schnittig, \\f%ld %c\\f%ld  %ld alle %.1lf cm]"),
                                                  bars, f.symbolFont, f.arialFont, diameter, spacing)
                                    : FormatTextV(translate("[%ld-schnittig, $SYMBOL_D$ %ld alle %.1lf cm]"), bars,
                                                  diameter, spacing);
                }
                replacement = printed("%lg", area);
                putLineMessage(f, RtfEscapeNonAscii(message));
            }
        } else if (name == "max" || name == "min") {
            if (k > 0) {
                double extreme = name == "max" ? -1e10 : 1e10;
                for (double v : values) extreme = name == "max" ? std::max(extreme, v) : std::min(extreme, v);
                replacement = printed("%lg", extreme);
            }
        } else if (!isPlainName(call.name)) {
            // Only a plain name goes into script code.
            f.warningCode = 0;
            f.message = FormatTextV(translate("Ungültiger Funktionsname: @%s"), call.name);
            replacement = "0";
        } else {
            // Builds the call in script syntax, with commas between the computed arguments:
            // "@f(2;3.5)" becomes "f( 2, 3.5)". A name without arguments gets no brackets.
            std::string code = call.name;
            for (std::size_t i = 0; i < written.size(); ++i) code += (i == 0 ? "( " : ", ") + written[i];
            if (!written.empty()) code += ")";
            replacement = printed("%lf", QVSCRIPT_Execute(macroSession, code));
            // Error and text result are read from the session after the run they belong to. The
            // number goes into the expression, while a text result goes into the line's bracket.
            f.warningCode = 0;
            f.message = QVSCRIPT_GetLastError(macroSession, nullptr, nullptr);
            const std::string text = QVSCRIPT_GetStrResult(macroSession);
            if (!text.empty()) putLineMessage(f, "[" + RtfEscapeText(text, true) + "]");
        }
        s.replace(at, call.end - at, replacement);
    }
    f.expression = s;
    return TRUE;
}

// Computes one formula and renews its text, in fixed stages: replace special functions, calculate
// and store the variable, take out old marks, then add new ones and the result. An index outside
// the list changes nothing.
BOOL EvaluateFormula(std::vector<CFormula>& formulas, int index, std::int64_t macroSession, CQVIParser* parser,
                     const char* prefix) {
    if (index < 0 || index >= static_cast<int>(formulas.size())) return TRUE;
    // A parser made here ends with the call, and the variables set in it are gone then. To pass
    // definitions on, the caller has to supply one.
    std::unique_ptr<CQVIParser> own;
    if (!parser) {
        own = std::make_unique<CQVIParser>();
        parser = own.get();
    }
    CFormula& f = formulas[static_cast<std::size_t>(index)];
    // Cleared before the special functions run, because these may put a message in.
    f.message.clear();
    f.warningCode = 0;
    ApplySpecialFunctions(formulas, index, macroSession, parser);
    // The prefix sets the variables of one document apart: prefix "P1" and variable "b" are stored
    // as "P1\b".
    const std::string name = prefix && *prefix ? std::string(prefix) + "\\" + f.variable : f.variable;

    CDouble value(0.0, parser);
    value.SetText(f.expression.c_str());
    switch (f.kind) {
        case CFormula::kDefinition: {
            parser->SetVariable(name, f.variable, f.unit, value.GetValue());
            // Read again: a formula is evaluated anew, and its warnings replace
            // those of the definition.
            f.result = fixed(value.GetValue(), f.precision);
            break;
        }
        case CFormula::kExpression: f.result = fixed(value.GetValue(), f.precision); break;
        case CFormula::kDefinitionWithResult: {
            const double v = value.GetValue();
            f.result = fixed(v, f.precision);
            parser->SetVariable(name, f.variable, f.unit, v);
            break;
        }
        default: return TRUE;
    }

    // A placeholder holds the place of the result, because removing and inserting marks shifts the
    // positions in the text. It is put in before such changes, while resultPos still fits.
    if (f.resultPos >= 0 && static_cast<std::size_t>(f.resultPos) <= f.text.size())
        f.text.replace(static_cast<std::size_t>(f.resultPos), static_cast<std::size_t>(std::max(f.resultLen, 0)),
                       "$$RESULT$$");

    // The marks of an earlier run go.
    if (f.text.rfind("\\ulwave ", 0) == 0) f.text.erase(0, 8);
    if (f.text.size() >= 8 && f.text.compare(f.text.size() - 8, 8, "\\ulnone ") == 0) f.text.erase(f.text.size() - 8);
    // The forms with a blank go first, so the blank that ended the control word disappears with
    // it. Before another control word the backslash stays.
    replaceAll(f.text, "\\ulwave \\", "\\");
    removeAll(f.text, "\\ulwave");
    replaceAll(f.text, "\\ulnone \\", "\\");
    removeAll(f.text, "\\ulnone ");
    removeAll(f.text, "\\ulnone");
    if (const std::size_t open = f.text.find("[("); open != std::string::npos)
        if (const std::size_t close = f.text.find(")]", open); close != std::string::npos)
            f.text.erase(open, close - open + 2);

    if (!f.message.empty() || !parser->m_warnings.empty()) {
        if (f.message.empty()) {
            // A message from the special functions takes precedence. Otherwise the parser's first
            // warning is shown, with its code for the settings below.
            f.warningCode = parser->m_warnings.front().m_code;
            f.message = parser->m_warnings.front().m_text;
        }
        // The general setting must be on for a mark to appear; the codes 1 and 32 have a further
        // setting of their own.
        bool mark = regSetting("bGenErrors");
        if (mark && f.warningCode == 1) mark = regSetting("bVariableOverwritten");
        if (mark && f.warningCode == 32) mark = regSetting("bUnknownVar");
        if (mark) {
            // Behind the colour switch a line starts with, where the next
            // scan finds the mark again and removes it; in front of it the
            // marks would pile up with every recalculation.
            std::size_t at = 0;
            if (f.text.rfind("\\cf", 0) == 0) {
                at = 3;
                while (at < f.text.size() && std::isdigit(static_cast<unsigned char>(f.text[at]))) ++at;
            }
            // After a control word the mark needs no blank of its own: the
            // word's own delimiter ends it.
            const bool bare = at > 0 || (!f.text.empty() && f.text[0] == '\\');
            f.text.insert(at, bare ? "\\ulwave" : "\\ulwave ");
            f.text += "\\ulnone ";
            // The "[(" and ")]" around the message are what the clean-up above looks for in the
            // next run. In a formula without a result position the message stays in f.result and
            // the text gets just the wavy line.
            f.result += "[(" + RtfEscapeText(f.message, true) + ")]";
        }
    }
    replaceAll(f.text, "$$RESULT$$", f.result);
    return TRUE;
}

// Builds the text anew rather than changing it in place, so that the start and end positions from
// the scan stay valid throughout. For "abcdef" and a range 2 to 4 with the new text "XYZ" the
// result is "abXYZef".
void SpliceFormulas(CRtfBuffer& rtf, const std::vector<CFormula>& formulas) {
    const std::string text = rtf.GetText();
    std::string out;
    out.reserve(text.size() + formulas.size() * 16);
    std::size_t copied = 0;
    for (const CFormula& f : formulas) {
        // The ranges must ascend without overlap. One that is negative, reversed, beyond the text
        // or begins before the part already copied is passed over, and its old text stays.
        if (f.start < 0 || f.end < f.start || static_cast<std::size_t>(f.start) < copied ||
            static_cast<std::size_t>(f.end) > text.size())
            continue;
        out.append(text, copied, static_cast<std::size_t>(f.start) - copied);
        out += f.text;
        copied = static_cast<std::size_t>(f.end);
    }
    // Adds what follows the last formula, or the whole text if there was none.
    out.append(text, copied, std::string::npos);
    rtf.SetText(out);
}

void EvaluateFormulas(CRtfBuffer& rtf, COLORREF formulaColor, std::vector<CFormula>& formulas,
                      std::int64_t macroSession, CQVIParser* parentParser, CQVIParser* parser, const char* prefix) {
    formulas.clear();
    ScanFormulas(rtf, formulas, formulaColor);
    std::unique_ptr<CQVIParser> own;
    if (!parser) {
        own = std::make_unique<CQVIParser>();
        parser = own.get();
    }
    // The link remains after the call, so the parent has to live as long as the parser is used.
    if (parentParser) parser->m_parent = parentParser;
    // Ascending order lets a formula use variables and results from the lines above it. The texts
    // are put back after the loop, because the positions in the list refer to the text as scanned.
    for (int i = 0; i < static_cast<int>(formulas.size()); ++i) {
        SplitFormula(formulas[static_cast<std::size_t>(i)]);
        EvaluateFormula(formulas, i, macroSession, parser, prefix);
    }
    SpliceFormulas(rtf, formulas);
}
