#pragma once
// Splits a macro text into tokens. Comments ("'" and "Rem") are dropped, a
// " _" at the end of a line joins it with the next, and every line end and
// ":" becomes a statement separator.
#include <string>
#include <string_view>
#include <vector>

#include "qvscript/ScriptError.h"

namespace qvscript {

struct Token {
    enum class Kind { Name, Number, String, Symbol, NewLine, End };
    Kind kind = Kind::End;
    std::string text;   // Name: as written; String: the content; Symbol: the operator
    std::string lower;  // Name: folded to lower case
    double number = 0.0;
    Pos pos;

    bool IsSymbol(std::string_view s) const { return kind == Kind::Symbol && text == s; }
    bool IsWord(std::string_view w) const { return kind == Kind::Name && lower == w; }
    // End of a statement: line end, ":" or the end of the text.
    bool EndsStatement() const { return kind == Kind::NewLine || kind == Kind::End; }
};

// Throws ScriptError for a character no token starts with, an unterminated
// text or a malformed number.
std::vector<Token> Tokenize(std::string_view text);

}  // namespace qvscript
