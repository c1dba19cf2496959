#pragma once
// Rule texts of combinations: "1.35*(1)+1.5*(2+4)+0.75*(3)", one term per
// action, factor times its load cases. Factors carry at most three decimals.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vemdal {

// (load case, factor) pairs, ascending by load case.
using Factors = std::vector<std::pair<int, double>>;

// Rounded to three decimals, as the rule text shows it.
double RoundFactor(double factor);
// "1.35", "1", "0.75": at most three decimals, no trailing zeros.
std::string FormatFactor(double factor);
// "1.35*(1+4)" for a factor and its load cases.
std::string FormatTerm(double factor, const std::vector<int>& loadCases);

// Reads a rule back into factors per load case. A decimal comma counts as a
// point, blanks are skipped, a term without factor ("(3)") has factor 1, and a
// load case named twice adds up. ok is false for text that is not a
// rule (placeholders such as "(max 1 2 )" included).
struct ParsedRule {
    bool ok = false;
    Factors factors;
};
ParsedRule ParseRule(std::string_view rule);

}  // namespace vemdal
