#pragma once
// What a person types into a number field, of a page or of a grid cell, read
// as the files read numbers (QVDOM_ParseNumber: blanks around it and a
// decimal comma allowed; "5abc", "0x10" or "inf" are none) or, where the
// field takes a formula, as a formula its parser evaluates to a finite
// number without a warning and that is no list of values (FormulaListFault).
// Whatever is neither is refused naming the field and the text as typed;
// nothing of it is taken, not even the number it begins with.
#include <string>
#include <string_view>

class CQVIParser;

struct TypedNumber {
    bool read = false;     // the text is a number, or a formula that evaluates
    bool formula = false;  // read as a formula, not as a plain number
    double value = 0.0;    // the number or the formula's value
    // Why the text is refused, naming the field: "Höhe h: \"5abc\" ist keine
    // Zahl."; empty when it is read.
    std::string refusal;
};

// The field's name as the messages give it; parser: the field's parser where
// it takes a formula, null where it takes numbers only. An empty text is no
// number.
TypedNumber ReadTypedNumberField(std::string_view field, std::string_view text, CQVIParser* parser);

// The text as a message quotes it: whole, or its first 80 bytes and "...".
std::string QuotedTyped(std::string_view text);
