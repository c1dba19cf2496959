#include "calcdoc/FormulaEvaluation.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>

#include "calcdoc/RtfPlainText.h"
#include "frame/CRegSettings.h"
#include "helpers/CDouble.h"
#include "helpers/TextFunctions.h"
#include "lingora/lingora.h"
#include "qvdom/qvdom.h"
#include "qvscript/qvscript.h"
#include "system/FormatText.h"

using CFormula = CFormula;

namespace {

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_uVEX", "RichEditCtrl", german);
}

template <class... Args>
std::string printed(const char* format, Args... args) {
    const int n = std::snprintf(nullptr, 0, format, args...);
    std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    std::snprintf(out.data(), out.size() + 1, format, args...);
    return out;
}

std::string fixed(double value, int precision) { return printed("%.*f", std::clamp(precision, 0, 340), value); }

// A double cut to an integer; 0 for what no long holds.
long cutToLong(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 9.0e18) return 0;
    return static_cast<long>(value);
}

// A number of the page's texts (a shown result, a macro's text) read as
// every number of a position is read (QVDOM_ParseNumber: blanks around it, a
// decimal comma for the point, wholly a number or none); nothing for an empty
// text, one that is no number ("1.000,5", "0x10", "inf") or one beyond a double.
std::optional<double> numberOf(std::string_view text) {
    if (text.find_first_not_of(" \t") == std::string_view::npos) return std::nullopt;
    double v = 0;
    if (!QVDOM_ParseNumber(text, v)) return std::nullopt;
    return v;
}

// A sum item's value: its shown number (before the message a marked line
// appends), read whole.
std::optional<double> itemValue(const CFormula& f) { return numberOf(f.result.substr(0, f.result.find("[("))); }

// A value as text that reads back as the same double ("126.5625", "5.88e-08"):
// the shortest that does. "%lf" and "%lg" cut what went into the next
// formula or macro (5.88e-8 became 0, 126.5625 became 126.562).
std::string exactText(double value) {
    char buffer[64];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

// The same as an operand put into an expression in place of a call or a
// sum: a negative value in brackets, so that no operator before it takes
// its sign ("2^@f()" with f = -1 is 2^(-1)).
std::string operandText(double value) {
    const std::string text = exactText(value);
    return text[0] == '-' ? "(" + text + ")" : text;
}

// A line's text for a message: trimmed, the page's Windows-1252 as UTF-8,
// long ones by their beginning.
std::string quotedLine(const std::string& plain) {
    std::string line = plain;
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\n')) line.pop_back();
    const std::size_t b = line.find_first_not_of(' ');
    return TextBeginning(Cp1252ToUtf8(b == std::string::npos ? std::string() : line.substr(b)), 80);
}

// Sets the line's message unless an earlier cause set one.
void fault(CFormula& f, const std::string& message) {
    if (!f.message.empty()) return;
    f.warningCode = 0;
    f.message = message;
}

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
    if (b == e || !std::isalpha(static_cast<unsigned char>(name[b]))) return false;
    for (std::size_t i = b; i < e; ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i])) && name[i] != '_') return false;
    return true;
}

// The warning code of a line whose expression is a list ("6;00"): the
// parser's for text it cannot take.
constexpr int kListWarning = 256;

// Whether the expression holds a ";" outside brackets.
bool hasListSeparator(const std::string& expression) {
    int depth = 0;
    for (const char c : expression) {
        if (c == '(') ++depth;
        if (c == ')' && depth > 0) --depth;
        if (c == ';' && depth == 0) return true;
    }
    return false;
}

// The line message replaces the line's last bracketed part, or is appended.
void putLineMessage(CFormula& f, const std::string& message) {
    const std::size_t open = f.text.rfind('[');
    if (open == std::string::npos) {
        f.text += message;
        return;
    }
    const std::size_t close = f.text.find(']', open);
    f.text.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
    f.text.insert(open, message);
}

// A translated message text with "%.*lf" written with the precision (UTF-8).
std::string checkMessage(const char* german, int precision, double limit) {
    std::string format = translate(german);
    if (const std::size_t p = format.find("%.*lf"); p != std::string::npos) format.replace(p, 5, "%s");
    return FormatTextV(format, fixed(limit, precision));
}

// The diameter sign: character 198 of the Symbol font.
std::string withDiameterSign(const char* german) {
    std::string format = translate(german);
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
    Call call;
    const std::size_t open = s.find('(', at + 1);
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
    call.arguments.push_back(current);
    call.end = i < s.size() ? i + 1 : s.size();
    return call;
}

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
        // Every item counts with its number: a line that is no formula, or
        // whose result is a text or empty, was left out of the sum.
        const auto add = [&](int j) {
            const CFormula& item = formulas[static_cast<std::size_t>(j)];
            const std::optional<double> v = item.kind == CFormula::kNone ? std::nullopt : itemValue(item);
            if (!v)
                fault(f, FormatTextV(translate("Der Summand \"%s\" von %s hat keinen Zahlenwert."),
                                     quotedLine(item.plain), std::string(spelling.name)));
            sum += v.value_or(0.0);
        };
        if (n > 0) {
            for (long j = std::max(0L, static_cast<long>(index) - n); j < index; ++j) add(static_cast<int>(j));
        } else if (!f.sumRangeFault.empty()) {
            fault(f, FormatTextV(translate("%s summiert keinen Bereich: die Summenbereiche der Seite sind nicht je mit "
                                           "\"/*S+*/\" geöffnet und mit \"/*S-*/\" geschlossen (%s)."),
                                 std::string(spelling.name), f.sumRangeFault));
        } else {
            int last = index;
            while (last >= 0 && !formulas[static_cast<std::size_t>(last)].inSumBlock) --last;
            int first = last;
            while (first > 0 && formulas[static_cast<std::size_t>(first - 1)].inSumBlock) --first;
            // The summing line itself never counts: its shown value is the
            // sum of the last run.
            bool any = false;
            for (int j = first; last >= 0 && j <= last; ++j)
                if (j != index) {
                    add(j);
                    any = true;
                }
            if (!any)
                fault(f, FormatTextV(translate("%s summiert keinen Bereich: über der Zeile stehen keine Zeilen zwischen "
                                               "\"/*S+*/\" und \"/*S-*/\"."),
                                     std::string(spelling.name)));
        }
        std::size_t length = 5;
        if (n > 0) {
            const std::size_t close = f.expression.find(')', at);
            length = close == std::string::npos ? f.expression.size() - at : close - at + 1;
        }
        f.expression.replace(at, length, operandText(sum));
    }
}

// A call with its arguments evaluated, each also written as the text that
// reads back as its value.
struct EvaluatedCall {
    std::string name;   // as written
    std::string lower;  // compared without case
    std::vector<double> values;
    std::vector<std::string> written;
};

// Marks the line: a call it cannot make is replaced by 0.
std::string refuse(CFormula& f, const char* german, const std::string& name) {
    f.warningCode = 0;
    f.message = FormatTextV(translate(german), name);
    return "0";
}

// A built-in function given more arguments than it takes: the rest were
// ignored ("@druckeas(3; 16; 20)" laid 3 bars and dropped the 20).
std::string tooMany(CFormula& f, const EvaluatedCall& c, std::size_t most) {
    f.warningCode = 0;
    f.message = FormatTextV(translate("Zu viele Argumente für @%s: %ld statt höchstens %ld."), c.name,
                            static_cast<long>(c.values.size()), static_cast<long>(most));
    return "0";
}

// "checkmax" and "checkmin": the value itself, and the line message whether
// it keeps to the limit (1 unless given) within the shown precision.
std::string checkLimit(CFormula& f, const EvaluatedCall& c) {
    if (c.values.empty()) return refuse(f, "Zu wenige Argumente für @%s", c.name);
    if (c.values.size() > 2) return tooMany(f, c, 2);
    const double value = c.values[0];
    const double limit = c.values.size() >= 2 ? c.values[1] : 1.0;
    const double tolerance = 0.5 * std::pow(10.0, -f.precision);
    const bool max = c.lower == "checkmax";
    const bool holds = max ? value < limit + tolerance : value > limit - tolerance;
    const char* verdict = max ? (holds ? "[<%.*lf]" : "[<%.*lf Nicht erfüllt!]")
                              : (holds ? "[>%.*lf]" : "[>%.*lf Nicht erfüllt!]");
    putLineMessage(f, RtfEscapeNonAscii(checkMessage(verdict, f.precision, limit)));
    // The position's verdict takes a check that does not hold.
    if (!holds && f.failedCheck.empty()) f.failedCheck = checkMessage(verdict, f.precision, limit);
    return operandText(value);
}

// The nominal diameters of ribbed bars, DIN 488-2:2009-08 Tabelle 2 (mm):
// the bars the material database offers.
constexpr double kBarDiameters_mm[] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 40};
// Bars (or stirrup legs) one choice may name: more are no choice of bars
// in one section but a number typed wrong.
constexpr long kMaxBars = 1000;

bool isBarDiameter(double d_mm) {
    return std::find(std::begin(kBarDiameters_mm), std::end(kBarDiameters_mm), d_mm) != std::end(kBarDiameters_mm);
}

// "druckeas" (bars, diameter mm): the area of the bars in cm²; "druckeasb"
// (legs, diameter mm, spacing cm): per metre, cm²/m. The line message names
// the choice. A count below one bar or beyond the bound, a diameter no bar
// has, or a spacing that is not above 0 makes no choice.
std::string chooseBars(CFormula& f, const EvaluatedCall& c) {
    const bool perMetre = c.lower == "druckeasb";
    if (c.values.size() < (perMetre ? 3u : 2u)) return refuse(f, "Zu wenige Argumente für @%s", c.name);
    if (c.values.size() > (perMetre ? 3u : 2u)) return tooMany(f, c, perMetre ? 3 : 2);
    // Bars are laid whole: 3,5 bars were rounded to 4.
    if (std::isfinite(c.values[0]) && std::fabs(c.values[0] - std::round(c.values[0])) > 1e-9) {
        f.warningCode = 0;
        f.message = FormatTextV(translate("Die Stabanzahl %s von @%s ist keine ganze Zahl."),
                                printed("%.15g", c.values[0]), c.name);
        return "0";
    }
    const long bars = cutToLong(c.values[0] + 0.5);
    if (!std::isfinite(c.values[0]) || c.values[0] + 0.5 >= static_cast<double>(kMaxBars + 1) || bars < 1) {
        f.warningCode = 0;
        f.message = FormatTextV(translate("Die Stabanzahl %s von @%s liegt nicht zwischen 1 und %ld."),
                                printed("%.15g", c.values[0]), c.name, kMaxBars);
        return "0";
    }
    if (!isBarDiameter(c.values[1])) {
        std::string list;
        for (double d : kBarDiameters_mm) list += (list.empty() ? "" : ", ") + printed("%g", d);
        f.warningCode = 0;
        f.message = FormatTextV(translate("Der Stabdurchmesser %s mm von @%s ist keiner der Betonstähle nach DIN "
                                          "488-2 (%s mm)."),
                                printed("%.15g", c.values[1]), c.name, list);
        return "0";
    }
    if (perMetre && !(std::isfinite(c.values[2]) && c.values[2] > 0)) {
        f.warningCode = 0;
        f.message = FormatTextV(translate("Der Stababstand %s cm von @%s ist nicht größer als 0."),
                                printed("%.15g", c.values[2]), c.name);
        return "0";
    }
    const double d = c.values[1] / 10;  // cm
    const long diameter = cutToLong(d * 10);
    double area = (d * 0.5) * (d * 0.5) * 3.1415927 * static_cast<double>(bars);
    const bool fonts = f.symbolFont != -1 && f.arialFont != -1;
    std::string message;
    if (!perMetre) {
        message = fonts ? FormatTextV(withDiameterSign("[gewählt: %ld \\f%ld %c\\f%ld  %ld]"), bars, f.symbolFont,
                                      f.arialFont, diameter)
                        : FormatTextV(translate("[gewählt: %ld $SYMBOL_D$ %ld]"), bars, diameter);
    } else {
        const double spacing = c.values[2];
        area = area * 100 / spacing;
        message = fonts ? FormatTextV(withDiameterSign("[%ld-schnittig, \\f%ld %c\\f%ld  %ld alle %.1lf cm]"), bars,
                                      f.symbolFont, f.arialFont, diameter, spacing)
                        : FormatTextV(translate("[%ld-schnittig, $SYMBOL_D$ %ld alle %.1lf cm]"), bars, diameter,
                                      spacing);
    }
    putLineMessage(f, RtfEscapeNonAscii(message));
    return operandText(area);
}

// "max" and "min" of the values; nothing without values.
std::string extreme(const EvaluatedCall& c) {
    if (c.values.empty()) return {};
    const bool max = c.lower == "max";
    double e = max ? -1e10 : 1e10;
    for (double v : c.values) e = max ? std::max(e, v) : std::min(e, v);
    return operandText(e);
}

// A function of the macro session, called as "Foo( 1.5, 2)"; a text result
// is the line message, an error the line's message. The value goes into
// the line whole: the double the macro gave, or the number its text reads as.
std::string callMacro(CFormula& f, const EvaluatedCall& c, std::int64_t macroSession) {
    // Only a plain name goes into script code.
    if (!isPlainName(c.name)) return refuse(f, "Ungültiger Funktionsname: @%s", c.name);
    std::string code = c.name;
    for (std::size_t i = 0; i < c.written.size(); ++i) code += (i == 0 ? "( " : ", ") + c.written[i];
    if (!c.written.empty()) code += ")";
    const double number = QVSCRIPT_Execute(macroSession, code);
    f.warningCode = 0;
    f.message = QVSCRIPT_GetLastError(macroSession, nullptr, nullptr);
    // Only a number is a value: True counted as -1, and an empty result (a
    // result name misspelt), Null, an array or a text as 0.
    const std::string type = QVSCRIPT_GetResultType(macroSession);
    const std::string text = QVSCRIPT_GetStrResult(macroSession);
    if (!f.message.empty()) {
        if (!text.empty()) putLineMessage(f, "[" + RtfEscapeText(text, true) + "]");
        return "0";
    }
    if (type == "Double" && std::isfinite(number)) return operandText(number);
    if (type == "String") {
        if (const std::optional<double> v = numberOf(text)) {
            putLineMessage(f, "[" + RtfEscapeText(text, true) + "]");
            return operandText(*v);
        }
        f.message = FormatTextV(translate("Die Funktion @%s gibt den Text \"%s\" zurück, keine Zahl."), c.name,
                                TextBeginning(text, 80));
    } else if (type == "Boolean") {
        f.message = FormatTextV(translate("Die Funktion @%s gibt einen Wahrheitswert (%s) zurück, keine Zahl."), c.name,
                                std::string(number < 0 ? "True" : "False"));
    } else if (type == "Empty") {
        f.message = FormatTextV(translate("Die Funktion @%s gibt keinen Wert zurück (ist ihr Ergebnis unter ihrem "
                                          "Namen zugewiesen?)."),
                                c.name);
    } else if (type == "Null") {
        f.message = FormatTextV(translate("Die Funktion @%s gibt Null zurück, keine Zahl."), c.name);
    } else if (type == "Variant()") {
        f.message = FormatTextV(translate("Die Funktion @%s gibt ein Datenfeld zurück, keine Zahl."), c.name);
    } else {
        f.message = FormatTextV(translate("Die Funktion @%s gibt keine Zahl zurück (%s)."), c.name, type);
    }
    return "0";
}

std::string trimmed(const std::string& s) {
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// "U+00A0" for the first character of a text of the page.
std::string characterCode(const std::string& text) {
    return text.empty() ? std::string() : printed("U+%04X", static_cast<unsigned>(Cp1252Char(static_cast<unsigned char>(text[0]))));
}

// Why the line cannot be read whole: the part its value or expression is read
// from goes on behind what is read ("6'000", "6%" and "6" followed by a
// non-breaking space and "000" were read as 6), a name is cut out of a word
// ("Stützweite = 6,00" defined "tzweite"), or a number line holds no number
// or more than one. Empty when the line is read whole.
std::string unreadPart(const CFormula& f) {
    std::vector<std::size_t> eqs;
    for (std::size_t p = f.plain.find('='); p != std::string::npos; p = f.plain.find('=', p + 1)) eqs.push_back(p);
    const auto restBehind = [](const std::string& part, const std::string& read) -> std::string {
        const std::string whole = trimmed(part), used = trimmed(read);
        if (whole.compare(0, used.size(), used) != 0) return {};
        const std::string rest = trimmed(whole.substr(used.size()));
        if (rest.empty()) return {};
        return FormatTextV(translate("Die Zeile wird nicht gelesen: hinter \"%s\" steht \"%s\" (Zeichen %s), das zu "
                                     "keiner Zahl und keiner Formel gehört."),
                           Cp1252ToUtf8(used), TextBeginning(Cp1252ToUtf8(rest), 40), characterCode(rest));
    };
    const auto nameCut = [](const std::string& part, const std::string& name) -> std::string {
        const std::string whole = trimmed(part);
        if (whole.size() <= name.size()) return {};
        const unsigned char before = static_cast<unsigned char>(whole[whole.size() - name.size() - 1]);
        if (before < 0x80) return {};
        std::size_t word = whole.size() - name.size();
        while (word > 0 && whole[word - 1] != ' ') --word;
        const std::string cut = whole.substr(word, whole.size() - word - name.size());
        return FormatTextV(translate("Die Zeile wird nicht gelesen: \"%s\" ist kein Variablenname (Zeichen %s); "
                                     "gelesen würde nur \"%s\"."),
                           Cp1252ToUtf8(whole.substr(word)), characterCode(std::string(1, static_cast<char>(before))),
                           name);
    };
    switch (f.kind) {
        case CFormula::kNumber: {
            std::string number = f.result;
            if (!itemValue(f))
                return FormatTextV(translate("Die Zeile wird nicht gelesen: \"%s\" ist keine Zahl."), number);
            const std::string whole = f.plain.substr(f.plain.find_first_not_of(' '));
            const std::string rest = whole.substr(number.size());
            const std::string word = trimmed(rest);
            // A unit may follow ("12,5 kN"); another number, a sign or a
            // character of no formula may not.
            if (word.empty() || std::isalpha(static_cast<unsigned char>(word[0]))) return {};
            return FormatTextV(translate("Die Zeile wird nicht gelesen: hinter \"%s\" steht \"%s\" (Zeichen %s), das "
                                         "zu keiner Zahl und keiner Formel gehört."),
                               number, TextBeginning(Cp1252ToUtf8(word), 40), characterCode(word));
        }
        case CFormula::kDefinition: {
            if (eqs.size() != 1) return {};
            if (std::string cut = nameCut(f.plain.substr(0, eqs[0]), f.variable); !cut.empty()) return cut;
            return restBehind(f.plain.substr(eqs[0] + 1), f.expression);
        }
        case CFormula::kExpression: {
            if (eqs.empty()) return {};
            return restBehind(f.plain.substr(0, eqs[0]), f.expression);
        }
        case CFormula::kDefinitionWithResult: {
            if (eqs.size() != 2) return {};
            if (std::string cut = nameCut(f.plain.substr(0, eqs[0]), f.variable); !cut.empty()) return cut;
            return restBehind(f.plain.substr(eqs[0] + 1, eqs[1] - eqs[0] - 1), f.expression);
        }
        default: break;
    }
    // A line in the formula colour that is no formula is not calculated: a
    // check without its "=" was never made, and its stored result printed.
    const std::string plain = trimmed(f.plain);
    if (const std::size_t at = plain.find('@'); at != std::string::npos && eqs.empty()) {
        std::string name = plain.substr(at + 1, plain.find('(', at) == std::string::npos ? std::string::npos
                                                                                          : plain.find('(', at) - at - 1);
        return FormatTextV(translate("Die Zeile hat kein \"=\" vor ihrem Ergebnis: @%s wird nicht ausgeführt."),
                           Cp1252ToUtf8(trimmed(name)));
    }
    if (!eqs.empty())
        return translate("Die Zeile in Formelfarbe ist keine Formel (\"Name = Formel\", \"Formel = 0.00\" oder "
                         "\"Name = Formel = 0.00\").");
    return {};
}

}  // namespace

BOOL ApplySpecialFunctions(std::vector<CFormula>& formulas, int index, std::int64_t macroSession, CQVIParser* parser) {
    if (index < 0 || index >= static_cast<int>(formulas.size())) return TRUE;
    expandSums(formulas, index);
    CFormula& f = formulas[static_cast<std::size_t>(index)];

    std::string s = f.expression;
    for (std::size_t at = s.find('@'); at != std::string::npos; at = s.find('@')) {
        const Call call = parseCall(s, at);
        EvaluatedCall c{call.name, call.name, {}, {}};
        for (char& ch : c.lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // An argument that gives no value (an undefined name, a division by
        // zero) makes no call: a check of it holds nothing, and the line
        // carries the argument's warning.
        bool failed = false;
        std::size_t firstEmpty = 0;  // from 1; 0: none
        for (const std::string& argument : call.arguments) {
            CDouble value(0.0, parser);
            value.SetText(argument.c_str());
            c.values.push_back(value.GetValue());
            c.written.push_back(exactText(c.values.back()));
            // An empty argument ("@max()") stays the 0 it always was for
            // "max", "min" and the macros; a check or a choice of bars is
            // refused below.
            if (argument.find_first_not_of(' ') == std::string::npos) {
                if (firstEmpty == 0) firstEmpty = c.values.size();
                continue;
            }
            for (const CQVIParser::CParserWarning& w : parser->m_warnings)
                if (!failed && w.m_code != 1) {
                    f.warningCode = w.m_code;
                    f.message = w.m_text;
                    failed = true;
                }
            if (failed) break;
        }
        const bool check = c.lower == "checkmax" || c.lower == "checkmin";
        const bool bars = c.lower == "druckeas" || c.lower == "druckeasb";
        std::string replacement;
        if (failed) {
            replacement = "0";
        } else if ((check || bars) && firstEmpty > 0) {
            // "@checkmax()" passed as 0 < 1: an empty argument is no value to judge.
            f.warningCode = 0;
            f.message = FormatTextV(translate("Das Argument %d von @%s ist leer."), firstEmpty, c.name);
            replacement = "0";
        } else if (check) {
            replacement = checkLimit(f, c);
        } else if (bars) {
            replacement = chooseBars(f, c);
        } else if (c.lower == "max" || c.lower == "min") {
            replacement = extreme(c);
        } else {
            replacement = callMacro(f, c, macroSession);
        }
        s.replace(at, call.end - at, replacement);
    }
    f.expression = s;
    return TRUE;
}

BOOL EvaluateFormula(std::vector<CFormula>& formulas, int index, std::int64_t macroSession, CQVIParser* parser,
                     const char* prefix) {
    if (index < 0 || index >= static_cast<int>(formulas.size())) return TRUE;
    std::unique_ptr<CQVIParser> own;
    if (!parser) {
        own = std::make_unique<CQVIParser>();
        parser = own.get();
    }
    CFormula& f = formulas[static_cast<std::size_t>(index)];
    f.message.clear();
    f.warningCode = 0;
    f.failedCheck.clear();
    // A line read in part is not evaluated in part: its calls are not made.
    if (const std::string unread = unreadPart(f); !unread.empty())
        f.message = unread;
    else
        ApplySpecialFunctions(formulas, index, macroSession, parser);
    const std::string name = prefix && *prefix ? std::string(prefix) + "\\" + f.variable : f.variable;

    // "l = 6;00" (a semicolon typed for the comma) read as the list "6; 00",
    // whose value is its last part: 0. Outside the brackets of a function a
    // ";" separates nothing the line can mean.
    if (f.message.empty() && f.kind != CFormula::kNumber && hasListSeparator(f.expression)) {
        f.warningCode = kListWarning;
        f.message = translate("Ein \";\" trennt nur die Argumente einer Funktion: die Zeile hat keinen "
                              "eindeutigen Wert.");
    }

    CDouble value(0.0, parser);
    value.SetText(f.expression.c_str());
    switch (f.kind) {
        case CFormula::kDefinition: {
            // Read once: the line's warnings are those of its value. Read
            // again after the definition, "l = l" found l defined (as 0) and
            // lost the warning that it was not, and "l = l + 1" showed one
            // more than it defined. A number keeps the warning that it
            // defines its variable anew; a formula drops it, as a second
            // reading did.
            const double v = value.GetValue();
            const std::vector<CQVIParser::CParserWarning> evaluation = parser->m_warnings;
            parser->SetVariable(name, f.variable, f.unit, v);
            if (!value.m_plain) parser->m_warnings = evaluation;
            f.result = fixed(v, f.precision);
            break;
        }
        case CFormula::kExpression: f.result = fixed(value.GetValue(), f.precision); break;
        case CFormula::kDefinitionWithResult: {
            const double v = value.GetValue();
            f.result = fixed(v, f.precision);
            parser->SetVariable(name, f.variable, f.unit, v);
            break;
        }
        default:
            // No formula, or a number line: nothing to evaluate, and nothing
            // to mark unless the line cannot be read.
            if (f.message.empty()) return TRUE;
            break;
    }

    if (f.resultPos >= 0 && static_cast<std::size_t>(f.resultPos) <= f.text.size())
        f.text.replace(static_cast<std::size_t>(f.resultPos), static_cast<std::size_t>(std::max(f.resultLen, 0)),
                       "$$RESULT$$");

    // The marks of an earlier run go.
    if (f.text.rfind("\\ulwave ", 0) == 0) f.text.erase(0, 8);
    if (f.text.size() >= 8 && f.text.compare(f.text.size() - 8, 8, "\\ulnone ") == 0) f.text.erase(f.text.size() - 8);
    replaceAll(f.text, "\\ulwave \\", "\\");
    removeAll(f.text, "\\ulwave");
    replaceAll(f.text, "\\ulnone \\", "\\");
    removeAll(f.text, "\\ulnone ");
    removeAll(f.text, "\\ulnone");
    if (const std::size_t open = f.text.find("[("); open != std::string::npos)
        if (const std::size_t close = f.text.find(")]", open); close != std::string::npos)
            f.text.erase(open, close - open + 2);

    const bool evaluated = f.kind != CFormula::kNone && f.kind != CFormula::kNumber;
    if (!f.message.empty() || (evaluated && !parser->m_warnings.empty())) {
        if (f.message.empty()) {
            f.warningCode = parser->m_warnings.front().m_code;
            f.message = parser->m_warnings.front().m_text;
        }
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
            f.result += "[(" + RtfEscapeText(f.message, true) + ")]";
        }
    }
    replaceAll(f.text, "$$RESULT$$", f.result);
    return TRUE;
}

std::vector<std::string> FormulaPassErrors(const std::vector<CFormula>& formulas) {
    std::vector<std::string> errors;
    for (const CFormula& f : formulas) {
        if (f.message.empty() || f.warningCode == 1) continue;
        // A line of a page can be long: it is named by its beginning.
        errors.push_back("\"" + quotedLine(f.plain) + "\": " + f.message);
    }
    return errors;
}

std::vector<std::string> FailedChecks(const std::vector<CFormula>& formulas) {
    std::vector<std::string> checks;
    for (const CFormula& f : formulas) {
        if (f.failedCheck.empty()) continue;
        // The line up to its last "=" as typed, then the result it shows now;
        // a line that shows no result as typed.
        const std::size_t eq = f.plain.rfind('=');
        const std::string line =
            f.resultPos < 0 || eq == std::string::npos
                ? quotedLine(f.plain)
                : quotedLine(f.plain.substr(0, eq + 1) + " " + f.result.substr(0, f.result.find("[(")));
        checks.push_back(FormatTextV(translate("Rechenseite: \"%s\" %s"), line, f.failedCheck));
    }
    return checks;
}

void SpliceFormulas(CRtfBuffer& rtf, const std::vector<CFormula>& formulas) {
    const std::string text = rtf.GetText();
    std::string out;
    out.reserve(text.size() + formulas.size() * 16);
    std::size_t copied = 0;
    for (const CFormula& f : formulas) {
        if (f.start < 0 || f.end < f.start || static_cast<std::size_t>(f.start) < copied ||
            static_cast<std::size_t>(f.end) > text.size())
            continue;
        out.append(text, copied, static_cast<std::size_t>(f.start) - copied);
        out += f.text;
        copied = static_cast<std::size_t>(f.end);
    }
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
    if (parentParser) parser->m_parent = parentParser;
    for (int i = 0; i < static_cast<int>(formulas.size()); ++i) {
        SplitFormula(formulas[static_cast<std::size_t>(i)]);
        EvaluateFormula(formulas, i, macroSession, parser, prefix);
    }
    SpliceFormulas(rtf, formulas);
}
