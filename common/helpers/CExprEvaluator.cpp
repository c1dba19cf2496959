/*
 * Evaluates formula texts by recursive descent while reading them, without building a tree.
 * ParseAll starts at the loosest level, ParseList, and each level calls the next tighter one down
 * to ParsePrimary, which handles numbers, names, brackets and signs. NextToken supplies one token
 * at a time, and each level returns with the token after its operand already read. Variables and
 * warnings belong to the evaluator and last until Restart, so several EvaluateText calls can build
 * on each other. Errors are thrown as exceptions, usually after a warning has been recorded.
 */
#include "helpers/CExprEvaluator.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <system_error>

#include "geometry/Angles.h"
#include "helpers/TextFunctions.h"
#include "lingora/lingora.h"
#include "system/CRegistry.h"

// These maps have to stay above s_functionTablesFilled: objects of one source file are constructed
// in the order of their definition, and its initializer already inserts into them.
std::map<std::string, OneArgFunction, NameLess> g_OneArgFunctions;
std::map<std::string, TwoArgFunction, NameLess> g_TwoArgFunctions;
std::map<std::string, ThreeArgFunction, NameLess> g_ThreeArgFunctions;
// -1 means not read yet; GetAngleUnit then fetches the setting.
int g_AngleUnit = -1;

namespace {

// The tables are complete before anything can evaluate a formula.
[[maybe_unused]] const bool s_functionTablesFilled =
    (InitOneArgFunctions(), InitTwoArgFunctions(), InitThreeArgFunctions(), true);

// Stands in for the token text at the end, so that "3+" reports this instead of an empty symbol.
const char kEndText[] = "<end of expression>";

// More dice than this are not rolled one by one (see RollDice).
constexpr int kMaxDiceRolled = 1000000;

// Plain ASCII ranges, independent of the locale. Bytes of multi-byte characters are negative or
// above 'z' and so are neither letters nor digits.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Conversion to a 32-bit integer, truncating toward zero; values beyond the
// range give its nearest end and "not a number" gives 0.
int TruncateToInt(double x) {
    // The tests come before the cast, because casting a double outside the int range is undefined.
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0) return INT_MAX;
    if (x <= -2147483648.0) return INT_MIN;
    return static_cast<int>(x);
}

double ToRadians(double angle) {
    // With unit 1 an angle of 90 becomes pi/2, with unit 2 an angle of 100 does (100 *
    // 0.0157079... = 1.5707...). With any other unit the angle is taken as radians.
    switch (GetAngleUnit()) {
        case 1:
            return angle * kDegToRad;
        case 2:
            return angle * 0.015707963267948967;
        default:
            return angle;
    }
}

// The inverse of ToRadians, for results that are angles: asin(1) gives 90 with unit 1, 100 with
// unit 2 and 1.5707... otherwise.
double FromRadians(double angle) {
    switch (GetAngleUnit()) {
        case 1:
            return angle * kRadToDeg;
        case 2:
            return angle * 63.66197723675813;
        default:
            return angle;
    }
}

// A domain error of the function library: no warning, only the exception.
[[noreturn]] void DomainError(const char* text) { throw std::runtime_error(text); }

// One character of UTF-8 text starting at p: the whole multi-byte sequence
// when it is well formed, else the single byte.
std::string_view Utf8Character(const char* p) {
    const auto lead = static_cast<unsigned char>(*p);
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4  ? 4
                               : lead >= 0xE0                ? 3
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                                                             : 1;
    // The terminating zero is no continuation byte, so a sequence cut off by the end of the text
    // stops here and nothing behind it is read. For C3 A4 the lead asks for 2 bytes and A4 fits,
    // so both are returned.
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(p[i]) & 0xC0) != 0x80) return {p, 1};
    return {p, length};
}

}  // namespace

void InitOneArgFunctions() {
    auto& f = g_OneArgFunctions;
    f["abs"] = [](double x) { return std::fabs(x); };
    f["acos"] = [](double x) {
        // Without this check acos would return "not a number", which a comparison or "if" further
        // out could swallow before ParseAll looks at the result.
        if (std::fabs(x) > 1) DomainError("Fehler in acos");
        return FromRadians(std::acos(x));
    };
    f["asin"] = [](double x) {
        if (std::fabs(x) > 1) DomainError("Fehler in asin");
        return FromRadians(std::asin(x));
    };
    f["atan"] = [](double x) { return FromRadians(std::atan(x)); };
    // Gives angles between 0 and pi: acot(-1) is pi/2 + pi/4, or 135 with unit 1.
    f["acot"] = [](double x) { return FromRadians(kHalfPi - std::atan(x)); };
    // An argument below 1 makes the root "not a number". No exception is thrown here; ParseAll
    // refuses the value if it reaches the final result.
    f["arcosh"] = [](double x) { return std::log(x + std::sqrt(x * x - 1)); };
    f["arsinh"] = [](double x) { return std::log(x + std::sqrt(x * x + 1)); };
    f["artanh"] = [](double x) { return 0.5 * std::log((x + 1) / (1 - x)); };
    f["arcoth"] = [](double x) { return 0.5 * std::log((x + 1) / (x - 1)); };
    f["ceil"] = [](double x) { return std::ceil(x); };
    f["cos"] = [](double x) { return std::cos(ToRadians(x)); };
    f["cosh"] = [](double x) { return std::cosh(x); };
    f["cot"] = [](double x) { return 1 / std::tan(ToRadians(x)); };
    f["coth"] = [](double x) { return 1 / std::tanh(x); };
    f["exp"] = [](double x) { return std::exp(x); };
    f["floor"] = [](double x) { return std::floor(x); };
    // 0 passes the check and gives minus infinity, which ParseAll refuses as a result.
    f["log"] = [](double x) {
        if (x < 0) DomainError("Fehler in log");
        return std::log(x);
    };
    f["log10"] = [](double x) {
        if (x < 0) DomainError("Fehler in log10");
        return std::log10(x);
    };
    f["sin"] = [](double x) { return std::sin(ToRadians(x)); };
    f["sinh"] = [](double x) { return std::sinh(x); };
    f["tan"] = [](double x) { return std::tan(ToRadians(x)); };
    f["tanh"] = [](double x) { return std::tanh(x); };
    f["sqrt"] = [](double x) {
        if (x < 0) DomainError("Fehler in sqrt");
        return std::sqrt(x);
    };
    // Cuts toward zero, unlike floor: int(-2.7) is -2, floor(-2.7) is -3.
    f["int"] = [](double x) { return static_cast<double>(TruncateToInt(x)); };
    // rand(6) and rand(6.9) both give a whole number from 0 to 5.
    f["rand"] = [](double x) { return static_cast<double>(RandomBelow(TruncateToInt(x))); };
    f["percent"] = [](double x) { return PercentChance(TruncateToInt(x)) ? 1.0 : 0.0; };
    // rad and grad convert by 180 whatever the angle unit is, so rad(180) is pi with each setting.
    f["rad"] = [](double x) { return x * kPi / 180; };
    f["grad"] = [](double x) { return x * 180 / kPi; };
}

void InitTwoArgFunctions() {
    auto& f = g_TwoArgFunctions;
    f["min"] = [](double a, double b) { return a > b ? b : a; };
    f["max"] = [](double a, double b) { return a < b ? b : a; };
    // The sign follows the first argument: mod(-7;3) is -1.
    f["mod"] = [](double a, double b) {
        if (b == 0) DomainError("Divide by zero in mod");
        return std::fmod(a, b);
    };
    f["pow"] = [](double a, double b) { return std::pow(a, b); };
    f["roll"] = [](double a, double b) { return static_cast<double>(RollDice(TruncateToInt(a), TruncateToInt(b))); };
}

void InitThreeArgFunctions() {
    auto& f = g_ThreeArgFunctions;
    // Only chooses between finished values. CallFunction has evaluated both branches by then, so
    // if(h==0; 0; 1/h) fails with a division by zero when h is 0.
    f["if"] = [](double a, double b, double c) { return a == 0 ? c : b; };
    // Day number of a date: the Julian-style count shifted so that months
    // start in March (leap days fall at the end of the counting year).
    f["ndate"] = [](double day, double month, double year) {
        double y = year, m = month + 1;
        // January and February count as months 14 and 15 of the year before. 29 February 2000
        // gives 730134 + 459 + 29 - 621049 = 109573, and 1 March 2000 gives 730500 + 122 + 1 -
        // 621049 = 109574, the next number.
        if (month <= 2) {
            y = year - 1;
            m = month + 13;
        }
        return std::trunc(y * 365.25) - std::trunc(m * -30.6) + day - 621049;
    };
}

int GetAngleUnit() {
    // The registry is read once and the unit kept, so a setting changed later takes effect only
    // after g_AngleUnit is put back to -1.
    if (g_AngleUnit != -1) return g_AngleUnit;
    CRegistry registry;
    std::string text = "0";
    registry.Connect(HKEY_CURRENT_USER);
    registry.Open("Software\\QVI\\kostra2005", KEY_ALL_ACCESS);
    registry.GetStringValue("angleUnit", text);
    // atoi: leading digits; anything unreadable is 0.
    const long unit = std::strtol(text.c_str(), nullptr, 10);
    g_AngleUnit = static_cast<int>(std::clamp<long>(unit, INT_MIN, INT_MAX));
    registry.Close();
    return g_AngleUnit;
}

// The result runs from 0 to n - 1 and never exceeds RAND_MAX, however large n is. The test also
// keeps a modulo by zero away.
int RandomBelow(int n) { return n > 0 ? std::rand() % n : 0; }

// The clock counts in seconds, so two calls within the same second start the same sequence.
void SeedRandom() { std::srand(static_cast<unsigned>(std::time(nullptr))); }

bool PercentChance(int p) {
    if (p < 1) return false;
    if (p >= 100) return true;
    return RandomBelow(100) > 100 - p;
}

int RollDice(int count, int sides) {
    if (count <= 0) return 0;
    // Summed wide: many large dice would overflow an int.
    long long sum = 0;
    if (sides <= 1) {
        sum = count;  // every die shows 1, a die without sides too
    } else if (count > kMaxDiceRolled) {
        // So many dice are not rolled one by one (roll(2147483647; 6) held a
        // formula for minutes): their sum is drawn from the normal law it
        // follows, within its bounds.
        const double mean = count * (sides + 1.0) / 2.0;
        // One die has the variance (sides * sides - 1) / 12. For 2000000 dice with 6 sides the
        // mean is 7000000 and the spread the root of 2000000 * 35 / 12, about 2415.
        const double spread = std::sqrt(count * (static_cast<double>(sides) * sides - 1.0) / 12.0);
        // The added 1 keeps u1 above 0, where the logarithm below would be infinite. u2 may be 0,
        // as it only goes into the cosine.
        const double u1 = (RandomBelow(RAND_MAX) + 1.0) / (RAND_MAX + 1.0);
        const double u2 = RandomBelow(RAND_MAX) / (RAND_MAX + 1.0);
        const double drawn = mean + spread * std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * kPi * u2);
        sum = std::llround(std::clamp(drawn, static_cast<double>(count), static_cast<double>(count) * sides));
    } else {
        for (int i = 0; i < count; ++i) sum += RandomBelow(sides) + 1;
    }
    // The sum can exceed an int even though count and sides fit; it then stays at INT_MAX.
    return static_cast<int>(std::min<long long>(sum, INT_MAX));
}

std::string FormulaMessage(std::string_view germanTemplate, std::initializer_list<std::string_view> args) {
    // The template is translated first and filled in afterwards. Arguments are used up in the
    // order of the placeholders, so a translation has to keep that order.
    const std::string text = LINGORA_Translate("QVI Eingabe", "kostra_i_common", "Parser", germanTemplate);
    std::string out;
    out.reserve(text.size() + 16);
    auto arg = args.begin();
    // Only the template is scanned, not the growing output, so a "%s" inside a quoted formula
    // stays as it is. Placeholders left without an argument are copied unchanged.
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = std::string_view(text).substr(i);
        const std::size_t placeholder = rest.starts_with("%s") ? 2 : rest.starts_with("%.2lf") ? 5 : 0;
        if (placeholder && arg != args.end()) {
            // A text of the formula is named whole up to 40 bytes; a longer
            // one (a number of thousands of digits filled the message) by
            // its beginning and its length.
            const std::string_view a = *arg++;
            out += a.size() <= 40 ? std::string(a) : TextBeginning(a, 32) + " (" + std::to_string(a.size()) + ")";
            i += placeholder;
        } else {
            out += text[i++];
        }
    }
    return out;
}

CExprEvaluator::CExprEvaluator(std::string_view program) { Restart(program); }

void CExprEvaluator::Restart(std::string_view program) {
    m_warningTexts.clear();
    m_warningCodes.clear();
    m_undefinedReads.clear();
    // Only the count goes back to 0; the entries remain as spares for SetVariable. pi and e are
    // ordinary variables that a formula can overwrite, and they get their values back here.
    m_variableCount = 0;
    SetVariable("pi", kPi);
    SetVariable("e", 2.718281828459045);
    StartAt(program);
}

// Starts a new text but keeps variables and warnings. The text is copied because m_pos and the
// token texts point into m_program; it must not change while a formula is being parsed. Parsing
// ends at the first zero character.
void CExprEvaluator::StartAt(std::string_view program) {
    m_program.assign(program);
    m_pos = m_tokenStart = m_program.c_str();
    // Also forgets the kEnd of the previous formula, with which NextToken would report an empty
    // text as an end read twice.
    m_tokenKind = kNone;
    m_tokenText = {};
    m_nesting = 0;
}

double CExprEvaluator::EvaluateText(std::string_view program) {
    StartAt(program);
    return ParseAll();
}

std::vector<CExprEvaluator::Variable>::iterator CExprEvaluator::LowerBound(std::string_view name) {
    // Only the first m_variableCount entries are in use and sorted by NameLess. The spares behind
    // them have to stay outside the search.
    const auto end = m_variables.begin() + static_cast<std::ptrdiff_t>(m_variableCount);
    return std::lower_bound(m_variables.begin(), end, name,
                            [](const Variable& v, std::string_view n) { return NameLess()(v.name, n); });
}

// The pointer is good only until the next SetVariable, which can move the entries or make the
// vector grow.
double* CExprEvaluator::Find(std::string_view name) {
    const auto it = LowerBound(name);
    return it != m_variables.begin() + static_cast<std::ptrdiff_t>(m_variableCount) && it->name == name ? &it->value
                                                                                                        : nullptr;
}

const double* CExprEvaluator::FindVariable(std::string_view name) const {
    // Find only searches, so the cast changes nothing in the object.
    return const_cast<CExprEvaluator*>(this)->Find(name);
}

void CExprEvaluator::SetVariable(std::string_view name, double value) {
    const auto at = LowerBound(name);
    const auto end = m_variables.begin() + static_cast<std::ptrdiff_t>(m_variableCount);
    if (at != end && at->name == name) {
        at->value = value;
        return;
    }
    // Kept as an index, because emplace_back can move the vector and make the iterators invalid.
    const std::ptrdiff_t index = at - m_variables.begin();
    if (m_variableCount == m_variables.size()) m_variables.emplace_back();
    const auto begin = m_variables.begin();
    const auto spare = begin + static_cast<std::ptrdiff_t>(m_variableCount);
    // A spare entry keeps the capacity of its string from earlier evaluations.
    spare->name.assign(name);
    spare->value = value;
    // Moves the new last entry to its sorted place. With e and pi in use, "h" gets index 1: e, pi,
    // h becomes e, h, pi.
    std::rotate(begin + index, spare, spare + 1);
    ++m_variableCount;
}

// Text and code of a warning share the same index in the two vectors, so they may only grow
// together.
void CExprEvaluator::Warn(int code, std::string text) {
    m_warningTexts.push_back(std::move(text));
    m_warningCodes.push_back(code);
}

// Never returns. The warning carries the translatable text and outlives the exception, which
// carries the English one.
void CExprEvaluator::Fail(int code, std::string warning, const std::string& error) {
    Warn(code, std::move(warning));
    throw std::runtime_error(error);
}

// The flag tells where the parser stands. After an operand a sign is an operator, so "3-2" is
// three tokens; where an operand is due, a sign directly before a digit belongs to the number, so
// "3*-2" is 3, "*" and -2.
void CExprEvaluator::NextToken(bool signIsOperator) {
    m_tokenText = {};
    while (IsSpace(*m_pos)) ++m_pos;
    m_tokenStart = m_pos;
    const char c = *m_pos;
    const char n = c ? m_pos[1] : '\0';

    if (c == '\0') {
        if (m_tokenKind == kEnd)
            Fail(2, FormulaMessage("Unerwartetes Ende der Formel"), "Unexpected end of expression.");
        m_tokenText = kEndText;
        m_tokenKind = kEnd;
        return;
    }
    // A number has to begin with a digit after its sign; ".5" ends as an unexpected character.
    if ((!signIsOperator && (c == '+' || c == '-') && IsDigit(n)) || IsDigit(c)) {
        ReadNumber();
        return;
    }
    int kind = kNone;
    std::size_t length = 1;
    // Pairs are tried before single characters, otherwise "<=" would be read as "<" followed by
    // "=".
    if (n == '=') {
        switch (c) {
            case '!':
                kind = kNotEqual;
                break;
            case '*':
                kind = kMultiplyAssign;
                break;
            case '+':
                kind = kAddAssign;
                break;
            case '-':
                kind = kSubtractAssign;
                break;
            case '/':
                kind = kDivideAssign;
                break;
            case '<':
                kind = kLessEqual;
                break;
            case '=':
                kind = kEqual;
                break;
            case '>':
                kind = kGreaterEqual;
                break;
            default:
                break;
        }
        if (kind != kNone) length = 2;
    }
    if (kind == kNone) {
        switch (c) {
            case '!':
            case '(':
            case ')':
            case '*':
            case '+':
            case '-':
            case '/':
            case ';':
            case '<':
            case '=':
            case '>':
            case '^':
                // A single character is its own token kind, which lets the parser compare with ';'
                // or ')' directly and Expect print the kind.
                kind = c;
                break;
            case '&':
                // A lone "&" or "|" keeps kNone and is refused as an unexpected character at the
                // end.
                if (n == '&') kind = kAnd, length = 2;
                break;
            case '|':
                if (n == '|') kind = kOr, length = 2;
                break;
            default:
                break;
        }
    }
    if (kind != kNone) {
        m_pos += length;
        m_tokenKind = kind;
        m_tokenText = std::string_view(m_tokenStart, length);
        return;
    }
    // Names begin with an ASCII letter; digits and "_" are allowed only after it.
    if (IsLetter(c)) {
        ++m_pos;
        while (IsLetter(*m_pos) || IsDigit(*m_pos) || *m_pos == '_') ++m_pos;
        m_tokenKind = kName;
        m_tokenText = std::string_view(m_tokenStart, static_cast<std::size_t>(m_pos - m_tokenStart));
        return;
    }
    // Without the cast, bytes from 128 on could be negative and would pass for control characters
    // below. Those are named by their code, since they cannot be shown.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32) {
        const std::string code = std::to_string(byte);
        Fail(8, FormulaMessage("Unerlaubtes Zeichen (ASCII %s)", {code}),
             "Unexpected character (decimal " + code + ")");
    }
    const std::string_view character = Utf8Character(m_pos);
    Fail(8, FormulaMessage("Unerlaubtes Zeichen ('%s')", {character}),
         "Unexpected character: " + std::string(character));
}

// Takes everything that looks like a number first and checks it as a whole afterwards. So "1.2.3"
// is refused with its full text instead of being split, and "2e" is a bad number, not a 2 beside
// the variable e.
void CExprEvaluator::ReadNumber() {
    if (*m_pos == '+' || *m_pos == '-') ++m_pos;
    while (IsDigit(*m_pos) || *m_pos == '.') ++m_pos;
    if (*m_pos == 'e' || *m_pos == 'E') {
        ++m_pos;
        if (*m_pos == '+' || *m_pos == '-') ++m_pos;
        while (IsDigit(*m_pos)) ++m_pos;
    }
    m_tokenText = std::string_view(m_tokenStart, static_cast<std::size_t>(m_pos - m_tokenStart));

    // Decimal point "." whatever the process locale says; the whole token
    // must be one number.
    const char* first = m_tokenStart;
    // from_chars accepts a leading "-" but no "+".
    if (*first == '+') ++first;
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, m_pos, value);
    // A conversion that stops early, as at the second point of "1.2.3", leaves end before m_pos.
    const bool whole = end == m_pos && (error == std::errc() || error == std::errc::result_out_of_range);
    if (!whole) {
        const std::string text(m_tokenText);
        Fail(4, FormulaMessage("Fehlerhaftes Zahlenformat: '%s'", {text}), "Bad numeric literal: " + text);
    }
    // Beyond the range of a double: what strtod gives, 0 for a number too
    // small; a number too large is no number (infinity never enters a formula).
    if (error == std::errc::result_out_of_range) value = std::strtod(std::string(m_tokenText).c_str(), nullptr);
    // "1e-400" has become 0 and passes, "1e400" is refused here.
    if (!std::isfinite(value)) {
        const std::string text(m_tokenText);
        Fail(4, FormulaMessage("Fehlerhaftes Zahlenformat: '%s'", {text}), "Numeric literal out of range: " + text);
    }
    m_number = value;
    m_tokenKind = kNumber;
}

// Checks the current token without reading on. Callers go on with NextToken, or after ';' with a
// parse call that reads the next token itself. Only single-character kinds fit, because the
// message is made from the kind.
void CExprEvaluator::Expect(int kind) {
    if (m_tokenKind == kind) return;
    const std::string expected(1, static_cast<char>(kind));
    Fail(512, FormulaMessage("'%s' erwartet.", {expected}), "'" + expected + "' expected.");
}

double CExprEvaluator::ParseAll() {
    const double value = ParseList(true);
    // For "2 3" the list ends before the 3, and the text from there to the end is reported.
    if (m_tokenKind != kEnd) {
        const std::string rest(m_tokenStart);
        Fail(256, FormulaMessage("Unerwartete Zeichen: %s", {rest}), "Unexpected text at end of expression: " + rest);
    }
    // An overflow (1e308*10, exp(1000)) or an undefined operation (inf-inf)
    // is a failure, never a value.
    if (!std::isfinite(value))
        Fail(4, FormulaMessage("Das Ergebnis ist keine endliche Zahl."), "The result is not a finite number.");
    return value;
}

// With read set, the parse methods fetch the first token of their operand themselves; without it
// that token is already current. The value of a list is its last item, the earlier ones working
// only through their assignments: "k = 2; 3*k" gives 6.
double CExprEvaluator::ParseList(bool read) {
    double value = ParseLogical(read);
    while (m_tokenKind == ';') value = ParseLogical(true);
    return value;
}

double CExprEvaluator::ParseLogical(bool read) {
    double value = ParseComparison(read);
    // "&&" and "||" share one level and are taken from left to right: "1 || 0 && 0" is (1 || 0) &&
    // 0, which is 0.
    for (;;) {
        const int op = m_tokenKind;
        if (op != kAnd && op != kOr) return value;
        // Both operands are always evaluated: assignments on the right happen.
        const double right = ParseComparison(true);
        value = op == kAnd ? (value != 0 && right != 0) : (value != 0 || right != 0);
    }
}

double CExprEvaluator::ParseComparison(bool read) {
    double value = ParseAdditive(read);
    // Comparisons give 1 or 0 and also run from left to right, so "3 > 2 > 1" compares 1 > 1 and
    // gives 0.
    for (;;) {
        const int op = m_tokenKind;
        if (op != '<' && op != '>' && op != kLessEqual && op != kGreaterEqual && op != kEqual && op != kNotEqual)
            return value;
        const double right = ParseAdditive(true);
        switch (op) {
            case '<':
                value = value < right;
                break;
            case '>':
                value = value > right;
                break;
            case kLessEqual:
                value = value <= right;
                break;
            case kGreaterEqual:
                value = value >= right;
                break;
            case kEqual:
                value = value == right;
                break;
            default:
                value = value != right;
                break;
        }
    }
}

double CExprEvaluator::ParseAdditive(bool read) {
    double value = ParseTerm(read);
    for (;;) {
        const int op = m_tokenKind;
        if (op != '+' && op != '-') return value;
        // The operand is read with a sign allowed, so "5--2" is 5 minus -2 and gives 7.
        const double right = ParseTerm(true);
        value = op == '+' ? value + right : value - right;
    }
}

double CExprEvaluator::ParseTerm(bool read) {
    double value = ParsePower(read);
    for (;;) {
        const int op = m_tokenKind;
        if (op != '*' && op != '/') return value;
        const double right = ParsePower(true);
        if (op == '*') {
            value *= right;
        } else {
            // Checked before dividing, so that the user gets this message; an infinite quotient
            // could also vanish again in a later step, as in 1/(1/0).
            if (right == 0) Fail(64, FormulaMessage("Division durch Null."), "Divide by zero");
            value /= right;
        }
    }
}

double CExprEvaluator::ParsePower(bool read) {
    // Powers are taken from left to right: "2^3^2" is 8^2 = 64.
    double value = ParsePrimary(read);
    while (m_tokenKind == '^') value = std::pow(value, ParsePrimary(true));
    return value;
}

double CExprEvaluator::ParsePrimary(bool read) {
    if (read) NextToken(false);
    // Every way the grammar nests passes here; the level is left however the
    // operand ends, an error included.
    struct Level {
        int& depth;
        explicit Level(int& d) : depth(d) { ++depth; }
        ~Level() { --depth; }
    } level(m_nesting);
    // Bounds the recursion, so that a long run of brackets or signs ends in a message instead of
    // exhausting the stack. "((1))" uses three levels: one for each bracket and one for the
    // number.
    if (m_nesting > kMaxNesting) {
        const std::string limit = std::to_string(kMaxNesting);
        Fail(128, FormulaMessage("Die Formel ist tiefer als %s Ebenen geschachtelt.", {limit}),
             "Expression nested deeper than " + limit + " levels.");
    }
    switch (m_tokenKind) {
        case kNumber: {
            const double value = m_number;
            NextToken(true);
            return value;
        }
        case kName: {
            // Stays valid after the next token is read, because it points into m_program and not
            // into the token.
            const std::string_view name = m_tokenText;
            NextToken(true);
            // Only a following "(" makes the name a function, so a variable may be called "min" as
            // well.
            return m_tokenKind == '(' ? CallFunction(name) : ParseVariable(name);
        }
        // Applies to the next primary alone: "!a == b" compares !a with b. No NextToken is needed,
        // since the inner call has already read on.
        case '!':
            return ParsePrimary(true) == 0 ? 1.0 : 0.0;
        case '(': {
            // Brackets may hold a whole list: "(k = 2; k)*3" gives 6.
            const double value = ParseList(true);
            Expect(')');
            NextToken(true);
            return value;
        }
        // Comes here only for a minus not directly followed by a digit, and then covers the whole
        // power: with h = 3, "-h^2" is -9. In "-3^2" NextToken has already made -3 the number,
        // which gives 9.
        case '-':
            return -ParsePower(true);
        // Also takes the end of the text, as in "3+", and a plus before a name: "+3" is a number,
        // "+h" is refused.
        default: {
            const std::string token(m_tokenText);
            Fail(128, FormulaMessage("Unerwartetes Symbol: %s", {token}), "Unexpected token: " + token);
        }
    }
}

// Called with the token after the name as the current one. It decides between reading the variable
// and assigning to it.
double CExprEvaluator::ParseVariable(std::string_view name) {
    const double* known = Find(name);
    const int op = m_tokenKind;
    if (!known) {
        Warn(32, FormulaMessage("'%s' nicht definiert", {name}));
        // Only "=" gives it a value without reading it first; it is defined
        // after its right side, so that "k = k + 1" reads an undefined k.
        if (op != '=') {
            // Noted apart from the warning, because the warning also appears for a plain
            // definition such as "k = 2". Defining the variable as 0 means that a second read adds
            // no further entry.
            m_undefinedReads.emplace_back(name);
            SetVariable(name, 0.0);
        }
    }
    if (op != '=' && op != kAddAssign && op != kSubtractAssign && op != kMultiplyAssign && op != kDivideAssign)
        return known ? *known : 0.0;
    // The right side reaches up to the next ";" or ")" and may itself assign: "a = b = 2" sets
    // both, and "k = 2 > 1" makes k 1.
    const double right = ParseLogical(true);
    // Looked up again: the right side may have defined further variables.
    if (!Find(name)) SetVariable(name, 0.0);
    // Taken only after the last SetVariable, which could move the entries and leave the reference
    // dangling.
    double& value = *Find(name);
    switch (op) {
        case '=':
            value = right;
            break;
        case kAddAssign:
            value += right;
            break;
        case kSubtractAssign:
            value -= right;
            break;
        case kMultiplyAssign:
            value *= right;
            break;
        default:
            if (right == 0) Fail(64, FormulaMessage("Division durch Null."), "Divide by zero");
            value /= right;
            break;
    }
    // An assignment has a value too, so it can stand inside a larger expression.
    return value;
}

// Called with "(" as the current token. The table that holds the name decides how many arguments
// are read, the one-argument table first. Arguments are read with ParseLogical and not ParseList,
// because ";" separates them here: "max(1)" fails with the message that ";" is expected.
double CExprEvaluator::CallFunction(std::string_view name) {
    if (const auto f = g_OneArgFunctions.find(name); f != g_OneArgFunctions.end()) {
        const double a = ParseLogical(true);
        Expect(')');
        // The token after the bracket is read before the function runs, as the calling levels need
        // it to be current on return.
        NextToken(true);
        return f->second(a);
    }
    if (const auto f = g_TwoArgFunctions.find(name); f != g_TwoArgFunctions.end()) {
        const double a = ParseLogical(true);
        Expect(';');
        const double b = ParseLogical(true);
        Expect(')');
        NextToken(true);
        return f->second(a, b);
    }
    if (const auto f = g_ThreeArgFunctions.find(name); f != g_ThreeArgFunctions.end()) {
        const double a = ParseLogical(true);
        Expect(';');
        const double b = ParseLogical(true);
        Expect(';');
        const double c = ParseLogical(true);
        Expect(')');
        NextToken(true);
        return f->second(a, b, c);
    }
    // Every unknown name before "(" ends here, so "h(2)" is an error and not a multiplication.
    const std::string text(name);
    Fail(16, FormulaMessage("'%s' nicht implementiert.", {text}), "Function '" + text + "' not implemented.");
}
