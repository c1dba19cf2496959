/*
 * Keeps a number either as a plain value or as a formula text and carries both between user input,
 * calculation and document. SetText decides which kind a typed text is; GetValue evaluates a
 * formula anew through m_parser and keeps the result in m_value, so calculations follow the
 * current variables. WriteDom stores value and text and notes a formula without a usable value in
 * one process-wide list, which FormulaFaults later filters by document. Notes are matched by
 * element, name and stored text, so what is written and what is noted have to stay identical.
 */
#include "helpers/CDouble.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "helpers/CExprEvaluator.h"

namespace {

// Value of an attribute that is not there.
constexpr double kMissing = -99382822.0;

// Formula numbers noted when written without a value; a damaged position
// holds few, and beyond this many the first ones already refuse it.
constexpr std::size_t kMaxFormulaFaults = 1000;

// Shared by all documents: an entry holds only the element handle, and the document it belongs to
// is asked for whenever it is needed.
std::vector<FormulaFault>& formulaFaults() {
    static std::vector<FormulaFault> faults;
    return faults;
}

// The formula the document holds for N in E, as WriteDom stored it; empty
// when E has no formula child N.
std::string storedFormula(QVDOMHANDLE element, std::string_view name) {
    const QVDOMHANDLE formula = QVDOM_FindFirstChild(element, name);
    return formula ? QVDOM_GetString(formula, "exp") : std::string();
}

// Notes (or, without a reason, forgets) the formula written as N in E.
void noteFormula(QVDOMHANDLE element, std::string_view name, const std::string& formula, std::string reason) {
    std::vector<FormulaFault>& faults = formulaFaults();
    // What belongs to no document any more goes first.
    std::erase_if(faults, [&](const FormulaFault& f) {
        // The second half drops the earlier note for the same element and name, so a number has at
        // most one entry and a good value written later clears it.
        return !QVDOM_GetDocument(f.element) || (f.element == element && f.name == name);
    });
    // The cleaning above has to run first, even with nothing to add. At the limit the new fault is
    // left out and the older ones stay.
    if (reason.empty() || faults.size() >= kMaxFormulaFaults) return;
    faults.push_back({element, std::string(name), formula, std::move(reason)});
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A formula as a document stores it, read as the evaluator takes it: a comma
// between two digits is a decimal comma, as the attribute reader takes it
// ("690,0" is 690.0, "max(1,5; 2)" is max(1.5; 2)); any other comma stood
// where ";" separates arguments ("max(a,b)").
std::string storedFormulaText(std::string text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == ',')
            text[i] = i > 0 && i + 1 < text.size() && isDigit(text[i - 1]) && isDigit(text[i + 1]) ? '.' : ';';
    return text;
}

// Whether the item of a list assigns a variable (outside brackets): "k = 2",
// "k += 2"; a comparison ("==", "<=", ">=", "!=") assigns nothing.
bool assigns(std::string_view item) {
    // In "k = 2" the "=" counts. In "a >= 2" it follows ">", in "a == 2" both signs are passed
    // over together, and in "max(k=1;2)" the depth is 1, so none of these is an assignment.
    int depth = 0;
    for (std::size_t i = 0; i < item.size(); ++i) {
        const char c = item[i];
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c != '=' || depth != 0) continue;
        if (i + 1 < item.size() && item[i + 1] == '=') {
            ++i;  // "=="
            continue;
        }
        if (i > 0 && (item[i - 1] == '<' || item[i - 1] == '>' || item[i - 1] == '!')) continue;
        return true;
    }
    return false;
}

}  // namespace

// Cuts the text at each ";" with bracket depth 0 and stops at the first item without effect. For
// "k = 2; 5; k*h" the item "k = 2" passes and "5" is reported. The last item is not checked,
// because its value is the result. The ";" in "max(1;2)" has depth 1 and cuts nothing.
std::string FormulaListFault(std::string_view formula) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < formula.size(); ++i) {
        const char c = formula[i];
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c != ';' || depth != 0) continue;
        const std::string_view item = formula.substr(start, i - start);
        if (!assigns(item)) {
            const std::size_t b = item.find_first_not_of(" \t");
            const std::size_t e = item.find_last_not_of(" \t");
            // Blanks around the item stay out of the message. An item of blanks alone, or an empty
            // one as in ";5", has nothing to trim and is quoted as it is.
            const std::string_view dropped = b == std::string_view::npos ? item : item.substr(b, e - b + 1);
            return FormulaMessage("Eine Liste, wo eine Zahl gemeint ist: \"%s\" bliebe ohne Wirkung.", {dropped});
        }
        start = i + 1;
    }
    return {};
}

CDouble::CDouble() : m_plain(TRUE), m_value(0.0), m_parser(&g_GlobalParser) {}

CDouble::CDouble(const double& value) : m_plain(TRUE), m_value(value), m_parser(&g_GlobalParser) {}

CDouble::CDouble(const double& value, CQVIParser* parser) : m_plain(TRUE), m_value(value), m_parser(parser) {}

CDouble::CDouble(const CDouble& other)
    : m_plain(other.m_plain), m_text(other.m_text), m_value(other.m_value), m_parser(other.m_parser) {}

// Null gives an empty formula. The text is not examined, so "5" passed here is a formula, while
// SetText makes a plain number of it.
CDouble::CDouble(const char* formula)
    : m_plain(FALSE), m_text(formula ? formula : ""), m_value(0.0), m_parser(&g_GlobalParser) {}

CDouble::~CDouble() = default;

// m_parser has to survive, because SetText starts with this call and then evaluates through it.
void CDouble::Reset() {
    m_plain = TRUE;
    m_text.clear();
    m_value = 0.0;
}

CDouble& CDouble::operator=(const CDouble& other) {
    if (this == &other) return *this;
    m_plain = other.m_plain;
    m_text = other.m_text;
    m_value = other.m_value;
    m_parser = other.m_parser;
    return *this;
}

CDouble& CDouble::operator=(double value) {
    Reset();
    m_value = value;
    return *this;
}

CDouble& CDouble::operator=(int value) { return *this = static_cast<double>(value); }

CDouble& CDouble::SetText(const char* text) {
    Reset();
    const std::string typed(text ? text : "");
    std::string copy = typed;
    std::replace(copy.begin(), copy.end(), ',', '.');

    char* end = nullptr;
    // Reads only the leading number; end still at the beginning means there is none.
    const double number = std::strtod(copy.c_str(), &end);
    if (end == copy.c_str()) {
        // Not starting with a number: a formula, evaluated when read.
        m_plain = FALSE;
        m_text = copy;
        return *this;
    }
    // "690,0" evaluates to 690, the number it begins with, and is plain. "2*3" gives 6 against a
    // leading 2 and stays a formula. "5*1" gives 5 against 5, so it becomes a plain 5 and its text
    // is not kept.
    if (m_parser && m_parser->Evaluate(copy, &m_value)) {
        // Plain only when the whole text evaluates to the number it begins with.
        m_plain = m_value == number ? TRUE : FALSE;
        if (!m_plain) m_text = typed;
    } else {
        // "5 m" gives 5; a leading number beyond a double's range gives none.
        m_value = std::isfinite(number) ? number : 0.0;
    }
    return *this;
}

double CDouble::GetValue() const {
    // A failure is not reported from here; FormulaProblem tells it. The result is stored although
    // the method is const, because the comparisons take their right operand from m_value.
    if (!m_plain && m_parser) m_parser->Evaluate(m_text, &m_value);
    return m_value;
}

std::string CDouble::FormulaProblem() const {
    if (m_plain || !m_parser) return {};
    // Asked before evaluating, since a list such as "690;0" evaluates without complaint.
    if (std::string list = FormulaListFault(m_text); !list.empty()) return list;
    // A local variable takes the result, so that asking for the problem leaves m_value alone.
    double value = 0.0;
    // An empty answer means "no problem", so a failure that left no warning still has to return
    // some text.
    if (!m_parser->Evaluate(m_text, &value))
        return m_parser->m_warnings.empty() ? std::string("?") : m_parser->m_warnings.front().m_text;
    if (m_parser->m_undefinedReads.empty()) return {};
    // The warning of the first name read without a value.
    const std::string quoted = "'" + m_parser->m_undefinedReads.front() + "'";
    // Code 32 is what ParseVariable in CExprEvaluator.cpp warns with, and it warns for "k = 2" as
    // well when k is new. The name read without a value therefore selects the warning. The quotes
    // keep 'h' from matching 'h1'.
    for (const CQVIParser::CParserWarning& w : m_parser->m_warnings)
        if (w.m_code == 32 && w.m_text.find(quoted) != std::string::npos) return w.m_text;
    // Reached when no warning holds the quoted name; the name alone is still a reason.
    return quoted;
}

// A plain number is formatted anew on each call, with six significant digits: 1234567 becomes
// "1.23457e+06". The text is for display and does not hold the full value.
const char* CDouble::GetText() const {
    if (m_plain) {
        char text[64];
        std::snprintf(text, sizeof text, "%lg", m_value);
        m_text = text;
    }
    return m_text.c_str();
}

double CDouble::operator+(const CDouble& other) const { return GetValue() + other.GetValue(); }
double CDouble::operator+(double other) const { return GetValue() + other; }
double CDouble::operator+(int other) const { return GetValue() + other; }
double CDouble::operator-(const CDouble& other) const { return GetValue() - other.GetValue(); }
double CDouble::operator-(double other) const { return GetValue() - other; }
double CDouble::operator-(int other) const { return GetValue() - other; }
double CDouble::operator*(const CDouble& other) const { return GetValue() * other.GetValue(); }
double CDouble::operator*(double other) const { return GetValue() * other; }
double CDouble::operator*(int other) const { return GetValue() * other; }
double CDouble::operator/(const CDouble& other) const { return GetValue() / other.GetValue(); }
double CDouble::operator/(double other) const { return GetValue() / other; }
double CDouble::operator/(int other) const { return GetValue() / other; }

// The value is calculated before the assignment from double resets the object, so the formula can
// still be evaluated.
CDouble& CDouble::operator+=(double other) { return *this = GetValue() + other; }
CDouble& CDouble::operator-=(double other) { return *this = GetValue() - other; }
CDouble& CDouble::operator*=(double other) { return *this = GetValue() * other; }
CDouble& CDouble::operator/=(double other) { return *this = GetValue() / other; }

// Where the right operand may be a formula whose variables have changed, its GetValue has to be
// called first to bring m_value up to date.
BOOL CDouble::operator<(const CDouble& other) const { return GetValue() < other.m_value; }
BOOL CDouble::operator<(double other) const { return GetValue() < other; }
BOOL CDouble::operator<(int other) const { return GetValue() < other; }
BOOL CDouble::operator<=(const CDouble& other) const { return GetValue() <= other.m_value; }
BOOL CDouble::operator<=(double other) const { return GetValue() <= other; }
BOOL CDouble::operator<=(int other) const { return GetValue() <= other; }
BOOL CDouble::operator>(const CDouble& other) const { return GetValue() > other.m_value; }
BOOL CDouble::operator>(double other) const { return GetValue() > other; }
BOOL CDouble::operator>(int other) const { return GetValue() > other; }
BOOL CDouble::operator>=(const CDouble& other) const { return GetValue() >= other.m_value; }
BOOL CDouble::operator>=(double other) const { return GetValue() >= other; }
BOOL CDouble::operator>=(int other) const { return GetValue() >= other; }

BOOL CDouble::operator==(const CDouble& other) const {
    // Evaluated before other.m_value is read, so that an object compared with itself sees the new
    // value on both sides.
    const double value = GetValue();
    // A plain number's text is only what GetText last formatted into it.
    return m_plain == other.m_plain && value == other.m_value && (m_plain || m_text == other.m_text);
}

BOOL CDouble::operator==(double other) const { return GetValue() == other; }
// The negation of the full comparison: a plain 5 and a formula with the value 5 count as
// different.
BOOL CDouble::operator!=(const CDouble& other) const { return !(*this == other); }
BOOL CDouble::operator!=(double other) const { return GetValue() != other; }

void CDouble::ReadDom(QVDOMHANDLE element, std::string_view name) {
    // Read for both kinds. For a formula this is the value from the last writing, which stays in
    // use if a later evaluation fails.
    m_value = QVDOM_GetDouble(element, name);
    if (const QVDOMHANDLE formula = QVDOM_FindFirstChild(element, name)) {
        m_plain = FALSE;
        m_text = storedFormulaText(QVDOM_GetString(formula, "exp"));
    } else {
        m_plain = TRUE;
        m_text.clear();
    }
}

void CDouble::WriteDom(QVDOMHANDLE element, std::string_view name) {
    const std::string problem = FormulaProblem();
    // The loop after this removes old formula children for a plain number too; ReadDom would
    // otherwise find one and turn the number back into a formula.
    QVDOM_SetDouble(element, name, GetValue());
    while (const QVDOMHANDLE old = QVDOM_FindFirstChild(element, name)) QVDOM_DeleteElement(old);
    if (!m_plain) {
        const QVDOMHANDLE formula = QVDOM_AddChildElement(element, name);
        // Changed in the object itself, so that noteFormula below gets exactly the text stored in
        // "exp". With a different text FormulaFaults would take the note as outdated.
        std::replace(m_text.begin(), m_text.end(), ',', '.');
        QVDOM_SetString(formula, "exp", m_text);
    }
    noteFormula(element, name, m_text, m_plain ? std::string() : problem);
}

std::vector<FormulaFault> FormulaFaults(QVDOMHANDLE doc) {
    std::vector<FormulaFault> found;
    if (!doc) return found;
    // A note counts only while the document still holds the same formula text. Notes that no
    // longer match are passed over here and removed by a later noteFormula, if at all.
    for (const FormulaFault& f : formulaFaults())
        if (QVDOM_GetDocument(f.element) == doc && storedFormula(f.element, f.name) == f.formula) found.push_back(f);
    return found;
}

CDouble DomGetCDouble(QVDOMHANDLE element, std::string_view name) {
    CDouble value;
    value.ReadDom(element, name);
    return value;
}

void DomSetCDouble(QVDOMHANDLE element, std::string_view name, CDouble* value) { value->WriteDom(element, name); }

CDouble DomGetCDoubleWithDefault(QVDOMHANDLE element, std::string_view name, CDouble def, bool keepZero) {
    CDouble value;
    value.ReadDom(element, name);
    // The attribute is asked again with kMissing as default, because ReadDom does not tell a
    // missing attribute from a stored number. The formula is evaluated only when keepZero is
    // false, and only if the attribute exists.
    if (QVDOM_GetDoubleWithDefault(element, name, kMissing, 1) == kMissing || (!keepZero && value.GetValue() == 0))
        value = def;
    return value;
}
