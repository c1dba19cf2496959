#pragma once
// The number type of every input value: a plain number or a formula text that
// is evaluated through a formula parser on every read, so that "h/10" follows
// later changes of h. Stored in documents as a value plus the formula.
#include <string>
#include <string_view>
#include <vector>

#include "helpers/CQVIParser.h"
#include "qvdom/qvdom.h"
#include "winsys/windef.h"

class CDouble {
public:
    CDouble();                     // plain 0 with g_GlobalParser
    CDouble(const double& value);  // plain value with g_GlobalParser
    CDouble(const double& value, CQVIParser* parser);
    CDouble(const CDouble& other);
    CDouble(const char* formula);  // the text as it stands, value 0, not evaluated
    virtual ~CDouble();

    // A plain 0 without text; the parser stays.
    void Reset();
    CDouble& operator=(const CDouble& other);
    CDouble& operator=(double value);
    CDouble& operator=(int value);

    // Text typed by a user: a number (decimal comma allowed) that the parser
    // evaluates to itself becomes a plain number, any other evaluable text
    // starting with a number a formula, a number followed by text that
    // cannot be evaluated the plain number ("5 m" gives 5), and a text not
    // starting with a number a formula (commas turned into points).
    CDouble& SetText(const char* text);
    // The value; a formula is evaluated first, on every call. When the
    // evaluation fails the last value stays and the parser's warnings say why.
    double GetValue() const;
    // Why the formula gives no value to calculate with: a list whose value
    // would be its last item alone (FormulaListFault), the parser's first
    // warning when it cannot be evaluated, or the warning of a variable it
    // names that is not defined (which would count as 0). Empty for a plain
    // number and for a formula that evaluates; the value is not changed.
    std::string FormulaProblem() const;
    // The formula, or for a plain number its value formatted "%lg"; valid
    // until the next change of the object.
    const char* GetText() const;

    // Results only; operands are evaluated (a right number as it stands).
    double operator+(const CDouble& other) const;
    double operator+(double other) const;
    double operator+(int other) const;
    double operator-(const CDouble& other) const;
    double operator-(double other) const;
    double operator-(int other) const;
    double operator*(const CDouble& other) const;
    double operator*(double other) const;
    double operator*(int other) const;
    double operator/(const CDouble& other) const;
    double operator/(double other) const;
    double operator/(int other) const;

    // The result becomes a plain number (a formula is replaced by its value).
    CDouble& operator+=(double other);
    CDouble& operator-=(double other);
    CDouble& operator*=(double other);
    CDouble& operator/=(double other);

    // The left operand is evaluated; a right CDouble is taken by its stored
    // value without evaluation.
    BOOL operator<(const CDouble& other) const;
    BOOL operator<(double other) const;
    BOOL operator<(int other) const;
    BOOL operator<=(const CDouble& other) const;
    BOOL operator<=(double other) const;
    BOOL operator<=(int other) const;
    BOOL operator>(const CDouble& other) const;
    BOOL operator>(double other) const;
    BOOL operator>(int other) const;
    BOOL operator>=(const CDouble& other) const;
    BOOL operator>=(double other) const;
    BOOL operator>=(int other) const;
    // Same kind and value, and for formulas the same text (case-sensitive);
    // the display text of a plain number plays no part.
    BOOL operator==(const CDouble& other) const;
    BOOL operator==(double other) const;
    BOOL operator!=(const CDouble& other) const;
    BOOL operator!=(double other) const;

    // Document form under name N in element E: attribute N holds the value
    // after evaluation; a formula also gets one child element N whose
    // attribute "exp" holds the text with every "," written as ".". Read
    // back, a comma between two digits of "exp" is a decimal comma, as the
    // attribute reader takes it ("690,0" is 690.0), and any other one
    // separates arguments ("max(a,b)" is "max(a;b)"). A
    // formula that gives no value when it is written (FormulaProblem) keeps
    // its last value there and is noted against the document
    // (FormulaFaults), so that no calculation takes that value for its result.
    void ReadDom(QVDOMHANDLE element, std::string_view name);  // evaluates nothing
    void WriteDom(QVDOMHANDLE element, std::string_view name);

    BOOL m_plain;                // TRUE: a plain number; FALSE: a formula
    mutable std::string m_text;  // the formula; for a plain number empty or the last GetText
    mutable double m_value;      // for a formula the result of its last successful evaluation
    CQVIParser* m_parser;        // evaluates the formula; not owned
};

// Why a formula is a list where one number is meant: an item before the
// last (";" outside brackets) that assigns no variable would count for
// nothing, the list's value being its last item ("690;0" is 0). Empty for
// a formula that is no list and for one whose earlier items assign
// ("k = 2; k*h").
std::string FormulaListFault(std::string_view formula);

// A formula number that gave no value when it was last written into a
// document: where, the formula as stored and why.
struct FormulaFault {
    QVDOMHANDLE element;
    std::string name;
    std::string formula;
    std::string reason;
};
// The formula numbers of the document that gave no value when they were last
// written and still stand as written (one written anew since with a value,
// or removed, is forgotten), in the order they were written.
std::vector<FormulaFault> FormulaFaults(QVDOMHANDLE doc);

CDouble DomGetCDouble(QVDOMHANDLE element, std::string_view name);
void DomSetCDouble(QVDOMHANDLE element, std::string_view name, CDouble* value);
// The stored number, or the default (with its parser) when the attribute is
// missing, or when keepZero is false and the stored number evaluates to 0.
CDouble DomGetCDoubleWithDefault(QVDOMHANDLE element, std::string_view name, CDouble def, bool keepZero);
