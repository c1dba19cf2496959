#pragma once
// The formula pass of a calculation document: the formula lines are
// evaluated in document order with the formula parser (a line sees every
// variable defined above it), sums and "@" functions are expanded first
// (built-in engineering checks, or VBScript functions of the page's macro
// session), and the results and error marks are written back into the RTF.
#include <cstdint>
#include <string>
#include <vector>

#include "calcdoc/CFormula.h"
#include "calcdoc/CRtfBuffer.h"
#include "helpers/CQVIParser.h"
#include "winsys/windef.h"

// The formula colour of the calculation documents, RGB(7, 13, 255).
inline constexpr COLORREF kFormulaColor = 0xFF0D07;

// Scans, splits and evaluates every formula line of block 0 and writes the
// lines back; formulas receives the records with their results. Without a
// parser the pass uses one of its own; a parent parser becomes the parent of
// the parser used. Variables are named "<prefix>\<variable>" with a prefix.
void EvaluateFormulas(CRtfBuffer& rtf, COLORREF formulaColor, std::vector<CFormula>& formulas,
                      std::int64_t macroSession, CQVIParser* parentParser, CQVIParser* parser, const char* prefix);
// Evaluates record index of the list (expanding its special functions
// first), defines its variable and rewrites its text. TRUE.
BOOL EvaluateFormula(std::vector<CFormula>& formulas, int index, std::int64_t macroSession,
                     CQVIParser* parser, const char* prefix);
// Replaces the sums and "@" calls in the expression of record index by
// numbers; a call that cannot be made marks the line with its message. TRUE.
BOOL ApplySpecialFunctions(std::vector<CFormula>& formulas, int index, std::int64_t macroSession,
                           CQVIParser* parser);
// The lines of a formula pass that gave no value, each as its plain text in
// quotes and the reason (an undefined name, a formula that cannot be
// evaluated, a call that could not be made); a variable defined anew (warning
// 1) is none of them.
std::vector<std::string> FormulaPassErrors(const std::vector<CFormula>& formulas);
// The checks of a formula pass that do not hold, one per line: the line as
// it reads after the pass, up to its shown result, and the verdict it shows
// ("Rechenseite: \"@checkmax(As/Asv) = 1.46\" [<1.00 Nicht erfüllt!]").
std::vector<std::string> FailedChecks(const std::vector<CFormula>& formulas);
// Writes the text of every record back into block 0 (one NUL-terminated block).
void SpliceFormulas(CRtfBuffer& rtf, const std::vector<CFormula>& formulas);
