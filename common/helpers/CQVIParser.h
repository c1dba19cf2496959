#pragma once
// The formula parser through which the system evaluates formula texts: named
// variables with folder paths, descriptions and units, a chain of parent
// parsers whose variables are visible too, and warnings with bit codes.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "winsys/windef.h"

class CExprEvaluator;

// One variable of a parser, keyed by its short name.
struct SParserVariable {
    std::string shortName;    // the part of fullName after its last backslash
    std::string fullName;     // may carry a folder path: "Lasten\q"
    std::string description;  // free text for display
    std::string unit;         // unit text for display
    double value = 0.0;
};

class CQVIParser {
public:
    // One warning: a bit code (1 variable overwritten, 2 end of text reached
    // twice, 4 malformed number or failed function, 8 illegal character,
    // 16 unknown function, 32 undefined variable, 64 division by zero,
    // 128 unexpected symbol, 256 text left over, 512 expected character
    // missing) and its text in the user's language.
    class CParserWarning {
    public:
        CParserWarning(std::string text, int code) : m_code(code), m_text(std::move(text)) {}
        int m_code;
        std::string m_text;
    };

    CQVIParser();
    virtual ~CQVIParser();
    CQVIParser(const CQVIParser&) = delete;
    // Takes over the other's parent and copies of its variables (replacing
    // those of the same short name); other variables and the warnings stay.
    CQVIParser& operator=(const CQVIParser& other);

    // TRUE with the value stored through result; FALSE on failure with the
    // result untouched. Either way m_warnings describes this evaluation; an
    // undefined variable (warning 32, value 0) is no failure.
    BOOL Evaluate(std::string_view formula, double* result);
    // Defines or redefines the variable keyed by the short name of fullName;
    // a changed value (by more than 1e-8) of an existing one gives warning 1.
    void SetVariable(std::string_view fullName, std::string_view description, std::string_view unit, double value);
    void RemoveAllVariables();

    // Appends the parents' variables (sorted) and then this parser's own, one
    // entry per variable in the four arrays; returns the number appended.
    int CollectVariables(std::vector<std::string>& names, std::vector<std::string>& descriptions,
                         std::vector<std::string>& units, std::vector<double>& values) const;
    // As CollectVariables, then the whole arrays sorted by the text
    // "full name|description|unit|value"; returns the entry count.
    int GetSortedVariables(std::vector<std::string>& names, std::vector<std::string>& descriptions,
                           std::vector<std::string>& units, std::vector<double>& values) const;

    // Display lists for picking a variable; entries read
    // "<label>\t(<short name>=<value> <unit>)".
    // One entry per short name not yet in names (labels carry the folder path).
    void GetVariableList(std::vector<std::string>& display, std::vector<std::string>& names) const;
    // One entry per folder ("Lasten\" listed as "Lasten") or variable outside a folder.
    void GetVariableFolders(std::vector<std::string>& display, std::vector<std::string>& keys) const;
    // The variables directly in the folder, given with its trailing backslash.
    void GetVariablesInFolder(std::string_view folder, std::vector<std::string>& display,
                              std::vector<std::string>& names) const;

    // Parser whose variables are visible too; not owned, null for none.
    CQVIParser* m_parent = nullptr;
    // Warnings of the last evaluation and of later SetVariable calls.
    std::vector<CParserWarning> m_warnings;
    // The names the last evaluation read without a value (each also has its
    // warning 32); a name a formula assigns before it reads it is none.
    std::vector<std::string> m_undefinedReads;

private:
    void AppendVisible(std::vector<const SParserVariable*>& out) const;
    void CollectVisibleForEvaluation();

    std::map<std::string, SParserVariable, std::less<>> m_variables;
    // Storage reused from one evaluation to the next.
    std::unique_ptr<CExprEvaluator> m_evaluator;
    std::vector<const SParserVariable*> m_visible;
    std::string m_normalized;
    std::string m_scratch;
};

// Process-wide parser, the default of every formula-capable number and the
// root parent of the parsers of a position's variables.
extern CQVIParser g_GlobalParser;

// Rewrites a user's formula into the evaluator's syntax: Fortran-style
// operators (".GT.", ".and." ...), decimal commas, blanks around signs (a
// sign after an operand is an operator) and a "0" before a bare ".".
void NormalizeFormula(std::string& formula);

// Sorts in place; each takes its direction as an argument and keeps no state.
// Byte order; direction non-zero ascending, zero descending.
void SortStringArray(std::vector<std::string>& strings, int direction);
// Direction non-zero descending, zero ascending.
void SortDoubleArray(std::vector<double>& values, int direction);
void SortIntArray(std::vector<int>& values, int direction);
