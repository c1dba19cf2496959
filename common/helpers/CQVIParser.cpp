/*
 * Keeps variables with full name, description, unit and value, and evaluates formula texts against
 * them. An evaluation gathers the variables of the parser and its chain of parents, reduces them
 * to one per short name, rewrites the formula into the evaluator's notation, loads both into an
 * evaluator kept between calls, and copies its warnings back. The listing methods share one route
 * instead: collect along the same chain, sort by a key text, then filter and format for display.
 * The array sorts at the end use no parser state.
 */
#include "helpers/CQVIParser.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <stdexcept>

#include "helpers/CExprEvaluator.h"

CQVIParser g_GlobalParser;

namespace {

// Exists for its side effect: the comma expression seeds the random generator while static objects
// are being initialised, then yields true.
[[maybe_unused]] const bool s_randomSeeded = (SeedRandom(), true);

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string FormatG(double value) {
    char text[64];
    // Six significant digits, so this suits display and not storage: 1234567 becomes 1.23457e+06.
    std::snprintf(text, sizeof text, "%lg", value);
    return text;
}

// Text the visible variables are ordered by; "%16.16le" keeps every bit of
// the value.
std::string SortKey(std::string_view fullName, std::string_view description, std::string_view unit, double value) {
    char number[64];
    // The number is compared as text, which tells entries apart but does not rank them by size: 10
    // (1.0...e+01) sorts before 2 (2.0...e+00).
    std::snprintf(number, sizeof number, "%16.16le", value);
    std::string key;
    key.reserve(fullName.size() + description.size() + unit.size() + 32);
    key.append(fullName).append(1, '|').append(description).append(1, '|').append(unit).append(1, '|').append(number);
    return key;
}

std::string SortKey(const SParserVariable& v) { return SortKey(v.fullName, v.description, v.unit, v.value); }

std::string_view ShortName(std::string_view fullName) {
    // The result is a view into fullName and must not outlive it; "Wand\b" gives "b", and a name
    // without a backslash is returned whole.
    const std::size_t cut = fullName.rfind('\\');
    return cut == std::string_view::npos ? fullName : fullName.substr(cut + 1);
}

bool Contains(const std::vector<std::string>& list, std::string_view text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

std::string DisplayEntry(std::string_view label, std::string_view name, double value, std::string_view unit) {
    std::string entry(label);
    // Label "Breite", name "b", value 2.5 and unit "m" give "Breite", a tab, then "(b=2.5 m)".
    entry.append("\t(").append(name).append(1, '=').append(FormatG(value)).append(1, ' ').append(unit).append(1, ')');
    return entry;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement is not itself searched again.
    // The pattern must not be empty, as an empty one would match at every position.
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

// A sign directly after the exponent letter of a number ("1e-5", "2.5E+3"):
// it belongs to the number, so no blanks go around it.
bool IsExponentSign(std::string_view s, std::size_t i) {
    if (i < 2 || i + 1 >= s.size() || !IsDigit(s[i + 1])) return false;
    const std::size_t e = i - 1;
    if (s[e] != 'e' && s[e] != 'E') return false;
    // Walks back over the mantissa. In "1e-5" it reaches the start of the text and the sign
    // belongs to the number; in "e-1" nothing precedes the letter, so e is a name and the sign an
    // operator.
    std::size_t start = e;
    while (start > 0 && (IsDigit(s[start - 1]) || s[start - 1] == '.' || s[start - 1] == '#')) --start;
    if (start == e) return false;
    // Digits after a letter are the tail of a name ("x2e-1" is x2e minus 1).
    return start == 0 || !(IsLetter(s[start - 1]) || s[start - 1] == '_');
}

// NormalizeFormula into out; work is scratch. Both keep their storage for
// the next call.
void NormalizeInto(std::string_view formula, std::string& out, std::string& work) {
    // The steps depend on their order: the dotted operators must go while their dots are
    // untouched, because the last step turns a dot after a non-digit into "0." and ".LT." would no
    // longer be found. Commas become points before that step, so ",5" also ends as "0.5".
    work.assign(formula);

    // Fortran-style operators; each pattern is a "." followed by letters.
    bool dotLetter = false;
    // Spares formulas without such an operator the twenty searches below.
    for (std::size_t i = 0; i + 1 < work.size() && !dotLetter; ++i) dotLetter = work[i] == '.' && IsLetter(work[i + 1]);
    if (dotLetter) {
        // Spellings in all capitals or all small letters are listed; a mixed one such as ".Lt." is
        // not replaced.
        static const std::pair<std::string_view, std::string_view> kOperators[] = {
            {".LT.", "<"},  {".lt.", "<"},    {".LE.", "<="},   {".le.", "<="},  {".EQ.", "=="},
            {".eq.", "=="}, {".NE.", "!="},   {".ne.", "!="},   {".GT.", ">"},   {".gt.", ">"},
            {".GE.", ">="}, {".ge.", ">="},   {".AND.", "&&"},  {".and.", "&&"}, {".OR.", "||"},
            {".or.", "||"}, {".FALSE.", "0"}, {".false.", "0"}, {".TRUE.", "1"}, {".true.", "1"}};
        for (const auto& [from, to] : kOperators) ReplaceAll(work, from, to);
    }

    // A decimal comma is a point; ";" separates arguments.
    std::replace(work.begin(), work.end(), ',', '.');

    // Blanks around every sign, so that a sign after an operand is read as an
    // operator; then "0." for a "." that follows no digit (and for "#").
    // Each character grows to at most three, each of those to at most two.
    out.resize(work.size() * 6);
    // The writes through p have no bounds check and rest on the size set above; out must not be
    // resized before the final cut to the length written.
    char* const begin = out.data();
    char* p = begin;
    char previous = '\0';
    const auto emit = [&](char c) {
        if (c == '#' || (c == '.' && !IsDigit(previous))) {
            *p++ = '0';
            *p++ = '.';
        } else {
            *p++ = c;
        }
        // Remembers the source character, not the one written. The blank put after a sign counts
        // too, so "1-.5" becomes "1 - 0.5".
        previous = c;
    };
    for (std::size_t i = 0; i < work.size(); ++i) {
        const char c = work[i];
        if (c != '+' && c != '-') {
            emit(c);
        } else if (i + 1 < work.size() && work[i + 1] == '=') {
            // "+=" and "-=" stay whole.
            emit(' ');
            emit(c);
        } else if (IsExponentSign(work, i)) {
            emit(c);
        } else {
            // "a-1e-5" becomes "a - 1e-5": the first sign gets its blanks, the second was taken by
            // the exponent branch.
            emit(' ');
            emit(c);
            emit(' ');
        }
    }
    out.resize(static_cast<std::size_t>(p - begin));
}

}  // namespace

// All steps together: "2,5*a.LT.3-b" becomes "2.5*a<3 - b".
void NormalizeFormula(std::string& formula) {
    std::string out, work;
    NormalizeInto(formula, out, work);
    formula.swap(out);
}

CQVIParser::CQVIParser() = default;

CQVIParser::~CQVIParser() { RemoveAllVariables(); }

// Merges rather than replaces: variables of the other parser overwrite those with the same short
// name, and the remaining ones of this parser stay. Both parsers then look to the same parent.
// Call RemoveAllVariables first where an exact copy of the variables is needed.
CQVIParser& CQVIParser::operator=(const CQVIParser& other) {
    if (this == &other) return *this;
    m_parent = other.m_parent;
    for (const auto& [key, variable] : other.m_variables) m_variables.insert_or_assign(key, variable);
    return *this;
}

void CQVIParser::RemoveAllVariables() { m_variables.clear(); }

void CQVIParser::SetVariable(std::string_view fullName, std::string_view description, std::string_view unit,
                             double value) {
    // The short name alone is the key, so "A\x" and "B\x" are one entry within a parser and the
    // later call replaces all its fields.
    const std::string_view key = ShortName(fullName);
    auto it = m_variables.find(key);
    if (it != m_variables.end()) {
        // The tolerance decides about the warning, not about the assignment: going from 1 to
        // 1.000000001 is silent, yet the new value is stored below.
        if (std::fabs(it->second.value - value) > 1e-8) {
            char number[64];
            // Formatted here because FormulaMessage inserts finished texts in place of its
            // placeholders.
            std::snprintf(number, sizeof number, "%.2lf", value);
            m_warnings.emplace_back(FormulaMessage("%s wird überschrieben mit %.2lf", {key, number}), 1);
        }
    } else {
        it = m_variables.emplace(std::string(key), SParserVariable{}).first;
    }
    SParserVariable& v = it->second;
    v.shortName = it->first;
    v.fullName.assign(fullName);
    v.description.assign(description);
    v.unit.assign(unit);
    v.value = value;
}

void CQVIParser::AppendVisible(std::vector<const SParserVariable*>& out) const {
    // Recursion puts the outermost parent first and this parser last; the chain of parents has to
    // end. The list holds pointers into the maps, so removing a variable invalidates its entry,
    // and Evaluate therefore gathers the list anew.
    if (m_parent) m_parent->AppendVisible(out);
    for (const auto& [key, variable] : m_variables) out.push_back(&variable);
}

void CQVIParser::CollectVisibleForEvaluation() {
    m_visible.clear();
    AppendVisible(m_visible);
    // Short names are unique within one parser, so only parents can repeat
    // one. Of several variables with one short name, the one whose sort text
    // comes last supplies the value, whichever parser it belongs to.
    if (m_visible.size() == m_variables.size()) return;
    // The longer sort text is built just for pairs with equal short names.
    std::sort(m_visible.begin(), m_visible.end(), [](const SParserVariable* a, const SParserVariable* b) {
        if (const int order = a->shortName.compare(b->shortName)) return order < 0;
        return SortKey(*a) < SortKey(*b);
    });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_visible.size(); ++i) {
        // Skips an entry while the next has the same short name, which leaves the last of each
        // run. With "A\b" = 1 in this parser and "B\b" = 2 in the parent, b is 2. Since kept never
        // passes i, compacting in place overwrites nothing still to be read.
        if (i + 1 < m_visible.size() && m_visible[i + 1]->shortName == m_visible[i]->shortName) continue;
        m_visible[kept++] = m_visible[i];
    }
    m_visible.resize(kept);
}

// Returns FALSE on an error and then leaves *result as it was. Assignments inside the formula
// change the evaluator's table and are not written back to the parser's variables.
BOOL CQVIParser::Evaluate(std::string_view formula, double* result) {
    assert(result);
    CollectVisibleForEvaluation();
    NormalizeInto(formula, m_normalized, m_scratch);
    // Restart also resets the variable table to the constants, so the variables have to be loaded
    // after it. A visible variable named "e" or "pi" thereby takes the constant's place.
    if (m_evaluator)
        m_evaluator->Restart(m_normalized);
    else
        m_evaluator = std::make_unique<CExprEvaluator>(m_normalized);
    // Overwrite warnings left by SetVariable go as well, so a caller who wants them must read them
    // before evaluating.
    m_warnings.clear();
    m_undefinedReads.clear();
    // The visible variables come in the order of their short names (one
    // parser's map, or sorted above): merged into the table in one pass.
    m_evaluator->SetVariables(
        m_visible.begin(), m_visible.end(), [](const SParserVariable* v) -> std::string_view { return v->shortName; },
        [](const SParserVariable* v) { return v->value; });

    // Runs on success and on failure alike; its result tells the error path whether the evaluator
    // has already recorded an explanation.
    const auto takeWarnings = [this] {
        const auto& texts = m_evaluator->WarningTexts();
        const auto& codes = m_evaluator->WarningCodes();
        for (std::size_t i = 0; i < texts.size(); ++i) m_warnings.emplace_back(texts[i], codes[i]);
        m_undefinedReads = m_evaluator->UndefinedReads();
        return !texts.empty();
    };
    try {
        const double value = m_evaluator->ParseAll();
        if (result) *result = value;
        takeWarnings();
        // Success can still come with warnings: an undefined variable counts as 0, records warning
        // 32 and does not stop the evaluation.
        return TRUE;
    } catch (const std::exception& error) {
        // A function's domain error records nothing itself.
        if (!takeWarnings()) m_warnings.emplace_back(FormulaMessage(error.what()), 4);
        return FALSE;
    }
}

int CQVIParser::CollectVariables(std::vector<std::string>& names, std::vector<std::string>& descriptions,
                                 std::vector<std::string>& units, std::vector<double>& values) const {
    int count = 0;
    // The parent's entries come first, then this parser's own. Repeated short names are kept here
    // and left to the callers to filter.
    if (m_parent) count += m_parent->GetSortedVariables(names, descriptions, units, values);
    for (const auto& [key, v] : m_variables) {
        names.push_back(v.fullName);
        descriptions.push_back(v.description);
        units.push_back(v.unit);
        values.push_back(v.value);
        ++count;
    }
    return count;
}

int CQVIParser::GetSortedVariables(std::vector<std::string>& names, std::vector<std::string>& descriptions,
                                   std::vector<std::string>& units, std::vector<double>& values) const {
    // Appends to what the arrays already hold and then sorts the whole, so the four must have
    // equal lengths on entry, and the returned number counts earlier entries too.
    CollectVariables(names, descriptions, units, values);
    assert(names.size() == descriptions.size() && names.size() == units.size() && names.size() == values.size());
    const std::size_t n = names.size();
    // Sorted by the key text, but the fields themselves are carried along, so
    // that a "|" in a description or unit cannot garble the entry.
    std::vector<std::string> keys(n);
    for (std::size_t i = 0; i < n; ++i) keys[i] = SortKey(names[i], descriptions[i], units[i], values[i]);
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts positions instead of the data, so one order can be applied to all four arrays; entries
    // with equal keys stay as collected, a parent's before the child's.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    auto permute = [&](auto& array) {
        std::remove_reference_t<decltype(array)> sorted;
        sorted.reserve(n);
        // Order {2, 0, 1} puts element 2 first. Each position occurs once, so no element is read
        // after it was moved from.
        for (const std::size_t i : order) sorted.push_back(std::move(array[i]));
        array.swap(sorted);
    };
    permute(names);
    permute(descriptions);
    permute(units);
    permute(values);
    return static_cast<int>(n);
}

void CQVIParser::GetVariableList(std::vector<std::string>& display, std::vector<std::string>& names) const {
    std::vector<std::string> full, descriptions, units;
    std::vector<double> values;
    GetSortedVariables(full, descriptions, units, values);
    for (std::size_t i = 0; i < full.size(); ++i) {
        const std::size_t cut = full[i].rfind('\\');
        const std::string_view name = ShortName(full[i]);
        // Of several variables with one short name, the first in sort order is listed. Names the
        // caller passes in already are left out too.
        if (Contains(names, name)) continue;
        const std::string label =
            cut == std::string::npos ? descriptions[i] : full[i].substr(0, cut) + '\\' + descriptions[i];
        names.emplace_back(name);
        display.push_back(DisplayEntry(label, name, values[i], units[i]));
    }
}

void CQVIParser::GetVariableFolders(std::vector<std::string>& display, std::vector<std::string>& keys) const {
    std::vector<std::string> full, descriptions, units;
    std::vector<double> values;
    GetSortedVariables(full, descriptions, units, values);
    for (std::size_t i = 0; i < full.size(); ++i) {
        const std::size_t cut = full[i].rfind('\\');
        // The key keeps its trailing backslash: "Wand\b" gives key "Wand\" and display text
        // "Wand". This is the form GetVariablesInFolder compares with, and it keeps a folder apart
        // from a folderless variable of the same name, whose key is its plain name.
        const std::string key = cut == std::string::npos ? full[i] : full[i].substr(0, cut + 1);
        if (Contains(keys, key)) continue;
        keys.push_back(key);
        display.push_back(cut == std::string::npos ? DisplayEntry(descriptions[i], full[i], values[i], units[i])
                                                   : full[i].substr(0, cut));
    }
}

void CQVIParser::GetVariablesInFolder(std::string_view folder, std::vector<std::string>& display,
                                      std::vector<std::string>& names) const {
    std::vector<std::string> full, descriptions, units;
    std::vector<double> values;
    GetSortedVariables(full, descriptions, units, values);
    for (std::size_t i = 0; i < full.size(); ++i) {
        const std::size_t cut = full[i].rfind('\\');
        const std::string_view prefix =
            cut == std::string::npos ? std::string_view() : std::string_view(full[i]).substr(0, cut + 1);
        // Exact match on everything up to the last backslash: "A\" does not bring in "A\B\x", and
        // an empty folder selects the variables without one.
        if (prefix != folder) continue;
        const std::string_view name = ShortName(full[i]);
        if (Contains(names, name)) continue;
        names.emplace_back(name);
        display.push_back(DisplayEntry(descriptions[i], name, values[i], units[i]));
    }
}

void SortStringArray(std::vector<std::string>& strings, int direction) {
    if (strings.empty()) return;
    // Nonzero means ascending here, but descending in the two number sorts below.
    const bool ascending = direction != 0;
    // std::string compares bytes as unsigned values, a shorter prefix first.
    std::sort(strings.begin(), strings.end(),
              [ascending](const std::string& a, const std::string& b) { return ascending ? a < b : b < a; });
}

namespace {

template <class T>
int CompareAscending(const void* a, const void* b) {
    const T x = *static_cast<const T*>(a);
    const T y = *static_cast<const T*>(b);
    // Compares instead of subtracting, since a difference of two int values can overflow and turn
    // the sign.
    return x < y ? -1 : y < x ? 1 : 0;
}

template <class T>
int CompareDescending(const void* a, const void* b) {
    // Swapping the arguments reverses the order and still gives 0 for equal values.
    return CompareAscending<T>(b, a);
}

}  // namespace

void SortDoubleArray(std::vector<double>& values, int direction) {
    // data() of an empty vector may be null, which qsort must not be given even for a count of 0.
    if (values.empty()) return;
    // qsort copes with "not a number", which compares equal to everything.
    std::qsort(values.data(), values.size(), sizeof(double),
               direction ? CompareDescending<double> : CompareAscending<double>);
}

void SortIntArray(std::vector<int>& values, int direction) {
    if (values.empty()) return;
    // The comparator's type has to match the element type, because qsort passes untyped pointers
    // that it casts back.
    std::qsort(values.data(), values.size(), sizeof(int), direction ? CompareDescending<int> : CompareAscending<int>);
}
