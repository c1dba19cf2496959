#pragma once
// Interpreter of one formula text for the formula parser: numbers, variables,
// arithmetic, comparison and logical operators, assignments and a fixed
// function library, with trigonometry in the angle unit of the user's settings.
#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Byte order of names (as std::string orders them), written out for the
// short names of formulas, where it beats a call of memcmp.
struct NameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept {
        const std::size_t n = a.size() < b.size() ? a.size() : b.size();
        for (std::size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
        return a.size() < b.size();
    }
};

using OneArgFunction = double (*)(double);
using TwoArgFunction = double (*)(double, double);
using ThreeArgFunction = double (*)(double, double, double);

// The function library by case-sensitive name. Filled once at load (the Init
// functions, in this order) and only read afterwards.
extern std::map<std::string, OneArgFunction, NameLess> g_OneArgFunctions;
extern std::map<std::string, TwoArgFunction, NameLess> g_TwoArgFunctions;
extern std::map<std::string, ThreeArgFunction, NameLess> g_ThreeArgFunctions;
void InitOneArgFunctions();
void InitTwoArgFunctions();
void InitThreeArgFunctions();

// Angle unit of the trigonometric functions: 0 radians, 1 degrees, 2 gon.
// -1 until the registry value "angleUnit" has been read; the first
// trigonometric call reads it and the value is kept from then on.
extern int g_AngleUnit;
int GetAngleUnit();

// The random functions behind "rand", "percent" and "roll", on the standard
// library's generator (std::rand), which SeedRandom seeds with the clock once
// at load; std::srand makes a sequence repeatable.
int RandomBelow(int n);  // rand() modulo n; 0 for n <= 0
void SeedRandom();
bool PercentChance(int p);
int RollDice(int count, int sides);  // sum of count dice; clamped to the int range

// A formula message in the user's language: the German template is
// translated, then each "%s" or "%.2lf" in it is replaced by the next
// argument as it stands (arguments are never read as format strings).
std::string FormulaMessage(std::string_view germanTemplate, std::initializer_list<std::string_view> args = {});

// One evaluation of one formula. Every error records a warning (code and
// text) and then ends the evaluation with std::runtime_error, except an
// undefined variable, which records warning 32 and counts as 0. Operands
// nest at most kMaxNesting deep (brackets, function arguments, signs,
// negations and assignments each open a level): a deeper formula is refused
// with warning 128 before the stack could run out.
class CExprEvaluator {
public:
    static constexpr int kMaxNesting = 200;

    // Starts on a copy of the text with the constants "pi" and "e" defined.
    explicit CExprEvaluator(std::string_view program);
    CExprEvaluator(const CExprEvaluator&) = delete;
    CExprEvaluator& operator=(const CExprEvaluator&) = delete;

    // Value of the whole program; throws std::runtime_error on an error.
    double ParseAll();
    // Replaces the program and evaluates it; warnings and variables remain.
    double EvaluateText(std::string_view program);
    // The state of a newly constructed evaluator on another text; the storage
    // of the previous evaluation is reused.
    void Restart(std::string_view program);

    // Variable table; names are case-sensitive.
    void SetVariable(std::string_view name, double value);
    // Defines the variables of [first, last) as SetVariable one after the
    // other would: nameOf(*it) and valueOf(*it). Names in strictly ascending
    // order (NameLess) are merged into the table in one pass; any other order
    // is taken one by one.
    template <class It, class NameOf, class ValueOf>
    void SetVariables(It first, It last, NameOf nameOf, ValueOf valueOf);
    // Null when the name is not defined; valid until the next definition.
    const double* FindVariable(std::string_view name) const;

    // Warnings in the order recorded, texts and codes index by index.
    const std::vector<std::string>& WarningTexts() const { return m_warningTexts; }
    const std::vector<int>& WarningCodes() const { return m_warningCodes; }
    // The undefined variables whose value was read (counted as 0), in order;
    // one that "=" gives its first value is not among them ("x = 5; x * 2").
    const std::vector<std::string>& UndefinedReads() const { return m_undefinedReads; }

private:
    enum TokenKind : int {
        kNone = 0,
        kName = 1,
        kNumber = 2,
        kEnd = 3,
        kLessEqual = 63,
        kGreaterEqual = 64,
        kEqual = 65,
        kNotEqual = 66,
        kAnd = 67,
        kOr = 68,
        kAddAssign = 69,
        kSubtractAssign = 70,
        kMultiplyAssign = 71,
        kDivideAssign = 72,
    };
    struct Variable {
        std::string name;
        double value = 0.0;
    };

    void NextToken(bool signIsOperator);
    void ReadNumber();
    void Expect(int kind);
    double ParseList(bool read);
    double ParseLogical(bool read);
    double ParseComparison(bool read);
    double ParseAdditive(bool read);
    double ParseTerm(bool read);
    double ParsePower(bool read);
    double ParsePrimary(bool read);
    double ParseVariable(std::string_view name);
    double CallFunction(std::string_view name);
    void Warn(int code, std::string text);
    [[noreturn]] void Fail(int code, std::string warning, const std::string& error);
    std::vector<Variable>::iterator LowerBound(std::string_view name);
    double* Find(std::string_view name);
    void StartAt(std::string_view program);

    std::string m_program;
    const char* m_pos = nullptr;         // next character to scan
    const char* m_tokenStart = nullptr;  // first character of the current token
    int m_tokenKind = kNone;
    std::string_view m_tokenText;  // into m_program, or a fixed text
    double m_number = 0.0;         // value of the last number token
    int m_nesting = 0;             // operands open at present
    std::vector<std::string> m_warningTexts;
    std::vector<int> m_warningCodes;
    std::vector<std::string> m_undefinedReads;
    // Sorted by name; the first m_variableCount entries are defined, the rest
    // keep their storage for later evaluations.
    std::vector<Variable> m_variables;
    std::size_t m_variableCount = 0;
    // The table a merge (SetVariables) builds before it takes m_variables' place.
    std::vector<Variable> m_merged;
};

template <class It, class NameOf, class ValueOf>
void CExprEvaluator::SetVariables(It first, It last, NameOf nameOf, ValueOf valueOf) {
    bool ascending = true;
    std::size_t count = 0;
    for (It it = first; it != last; ++it, ++count) {
        if (it != first) {
            It before = it;
            --before;
            if (!NameLess()(nameOf(*before), nameOf(*it))) {
                ascending = false;
                break;
            }
        }
    }
    if (!ascending) {
        for (It it = first; it != last; ++it) SetVariable(nameOf(*it), valueOf(*it));
        return;
    }
    // A name given and already defined takes the value given, as SetVariable does.
    const std::size_t room = m_variableCount + count;
    if (m_merged.size() < room) m_merged.resize(room);
    std::size_t defined = 0, out = 0;
    It it = first;
    const NameLess less;
    while (defined < m_variableCount || it != last) {
        Variable& target = m_merged[out++];
        if (it == last || (defined < m_variableCount && less(m_variables[defined].name, nameOf(*it)))) {
            target.name.assign(m_variables[defined].name);
            target.value = m_variables[defined].value;
            ++defined;
            continue;
        }
        const std::string_view name = nameOf(*it);
        if (defined < m_variableCount && m_variables[defined].name == name) ++defined;
        target.name.assign(name);
        target.value = valueOf(*it);
        ++it;
    }
    m_variables.swap(m_merged);
    m_variableCount = out;
}
