#pragma once
// What the formula engine reads of a piece of calculation-document RTF: the
// names of the Symbol font's Greek letters, the character classes of the
// formula grammar, and the plain text of an RTF piece, in which formulas are
// recognised.
#include <string>
#include <string_view>
#include <vector>

// Character classes of the formula grammar.
enum class FormulaCharClass {
    Identifier,  // 0-9 A-Z _ a-z: variable names
    Expression,  // space ! & ( ) * + , - . / 0-9 ; < > @ A-Z ^ _ a-z |: expressions
    Result,      // # , - . 0-9: result placeholders
    Number,      // , - . 0-9: plain numbers
};

// Fills the Greek name table and the character classes on the first call.
void InitFormulaTables();
bool IsFormulaChar(FormulaCharClass cls, char c);
// The name of a Symbol-font letter ("s" is "sigma"); empty for other characters.
const std::string& GreekName(char c);

// The piece with every character of a control word or of a bracketed part
// ("[kNm]") replaced by a space; positions stay the same.
void MaskRtfControls(std::string& out, std::string_view rtf);

// The plain text of an RTF piece: control words, bracketed parts, the
// brackets and the markers "/*" and "*/" go; "\cell " leaves one space.
// startPos is the piece's position in the whole document; with the
// document's font-switch list (negative entry -p: Symbol font from p on,
// positive p: another font from p on) letters of Symbol-font runs become
// their Greek names (not for pieces of 10000 characters or more).
void RtfToPlainText(std::string& out, std::string_view rtf, int startPos, const std::vector<int>* fontSwitches);

// Text from outside (messages, script results) made safe to stand in an RTF
// body: "\", "{" and "}" escaped, characters beyond ASCII written as RTF
// escapes ("\'e4", "\u8364?"). With noBrackets, "[" and "]" become "(" and
// ")" so that the text cannot end or open a bracketed part of a formula line.
std::string RtfEscapeText(std::string_view utf8, bool noBrackets);
// Only the characters beyond ASCII written as RTF escapes; markup stays.
std::string RtfEscapeNonAscii(std::string_view utf8);

// Windows-1252, the code page of the pages' "\'hh" escapes: the character a
// byte stands for (0 for the five bytes without one), the byte of a
// character (0 for one the code page lacks), and a text of such bytes as UTF-8.
char32_t Cp1252Char(unsigned char byte);
unsigned char Cp1252Byte(char32_t c);
std::string Cp1252ToUtf8(std::string_view text);
