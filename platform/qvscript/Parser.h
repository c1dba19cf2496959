#pragma once
// Turns a macro text into a program: procedures (Function, Sub) and the
// statements outside them. Errors are thrown as ScriptError with the position
// of the offending token.
#include <memory>
#include <string_view>

#include "qvscript/Ast.h"

namespace qvscript {

// Limits of the parser: blocks, brackets and signs inside one another, and
// the height of one expression (chains of operators included).
inline constexpr int kMaxNesting = 128;
inline constexpr int kMaxExpressionDepth = 1000;

// A macro text: procedures and statements.
std::unique_ptr<Program> ParseProgram(std::string_view text);

// A direct call: an expression when the whole text is one (its value is the
// result), otherwise statements. Names nobody defined are errors when read.
struct DirectCall {
    std::unique_ptr<Program> program;  // statements (and procedures) when no expression
    ExprPtr expression;                // the expression, or none
};
DirectCall ParseDirectCall(std::string_view text);

}  // namespace qvscript
