#pragma once
// Formula lines of a calculation document: text in the formula colour
// (RGB 7, 13, 255) such as "M = q*l*l/8 = 0.00 [kNm]". The scanner finds
// them in the document RTF and splits each into variable, expression, result
// placeholder and unit; the formula pass (calcdoc/FormulaEvaluation.h)
// evaluates them.
#include <string>
#include <vector>

#include "calcdoc/CRtfBuffer.h"
#include "calcdoc/RtfPlainText.h"
#include "winsys/windef.h"

class CFormula {
public:
    // What a line is.
    static constexpr int kNone = 0;          // no formula
    static constexpr int kNumber = 1;        // a number line ("12,5 kN"), counted by sums
    static constexpr int kDefinition = 2;    // "a = 2*b", or an input value "a = 5.00"
    static constexpr int kExpression = 3;    // "2*b = 0.00"
    static constexpr int kDefinitionWithResult = 4;  // "c = 2*b = 0.00"

    CFormula() = default;
    CFormula(const CFormula& other) = default;
    CFormula& operator=(const CFormula& other) = default;
    virtual ~CFormula() = default;

    int kind = kNone;
    std::string text;              // the RTF of the line; the formula pass rewrites it
    int start = -1;                // position of the line's first character in the document RTF
    int end = -1;                  // position behind its last character
    int resultPos = -1;            // position of the shown result in text; -1: none shown
    int resultLen = -1;            // its length
    std::vector<int> fontSwitches;  // the entries of the document's font-switch list that cover the line
    std::string plain;             // plain text of the line
    std::string variable;          // the variable the line defines
    std::string expression;        // what is evaluated
    std::string result;            // the result text
    std::string unit;              // plain text inside the line's last brackets
    int precision = 2;             // decimals written for the result
    int arialFont = -1;            // index of the font table's first Arial
    int symbolFont = -1;           // index of the font table's first Symbol
    int warningCode = 0;           // the formula parser's code; 0 for a script error
    std::string message;           // text of the line's warning or error
    // The verdict of a check of the line ("@checkmax", "@checkmin") that does
    // not hold, as the line shows it ("[<1.00 Nicht erfüllt!]", UTF-8); empty
    // when every check of the line holds or it has none.
    std::string failedCheck;
    BOOL inSumBlock = FALSE;       // the line lies in a range marked "/*S+*/" ... "/*S-*/"
    // Why the page's sum ranges cannot be told (a range not closed, opened
    // twice, closed before it opens); empty when each "/*S+*/" has its
    // "/*S-*/". A sum over "the range above" is then no sum.
    std::string sumRangeFault;
};

// Appends one record per formula line of block 0, in document order. A
// colour the colour table lacks marks no text as formula: no records then.
// A character escape of a line ("\'b7", "\u8722?") stands in its plain text
// for its Windows-1252 byte ("?" for one the code page lacks), the product
// dot "·" as "*"; it never swallows the characters behind it.
void ScanFormulas(const CRtfBuffer& rtf, std::vector<CFormula>& formulas, COLORREF formulaColor);
// Classifies the plain text and fills kind, variable, expression, result,
// precision, resultPos and resultLen; returns the kind.
int SplitFormula(CFormula& formula);
// unit := the plain text between the last "[" and the last "]" of the text.
void ExtractUnit(CFormula& formula);

// The formula grammar; each works on the string it may change.
// The leading (or, fromEnd, the trailing) run of the class, spaces skipped.
void ExtractRun(std::string& s, FormulaCharClass cls, BOOL fromEnd);
BOOL IsExpression(std::string& s);
BOOL IsVariableName(std::string& s);
BOOL IsResult(std::string& s);
BOOL IsNumberLine(std::string& s);
// Decimals shown by a result text: "0.00" 2, "1,5" 1, "#.###" 3, "12" 0;
// 2 for anything else.
int GetPrecision(std::string& s);
