#pragma once
// The values a macro works with: empty, null, truth values, numbers, texts and
// arrays, with the conversions between them. Numbers are doubles and print
// with a decimal point whatever the locale; texts are UTF-8 and counted in
// characters.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qvscript {

struct ArrayData;

struct Value {
    enum class Type { Empty, Null, Boolean, Number, String, Array, Nothing };

    Type type = Type::Empty;
    double number = 0.0;  // Number; Boolean holds -1 (true) or 0
    std::string text;     // String
    std::shared_ptr<ArrayData> array;  // Array; shared until written (copy on write)

    static Value Empty() { return {}; }
    static Value Null() { return Of(Type::Null); }
    static Value Nothing() { return Of(Type::Nothing); }
    static Value Boolean(bool b) { return Of(Type::Boolean, b ? -1.0 : 0.0); }
    static Value Number(double d) { return Of(Type::Number, d); }
    static Value String(std::string s) {
        Value v = Of(Type::String);
        v.text = std::move(s);
        return v;
    }
    static Value Array(std::shared_ptr<ArrayData> a) {
        Value v = Of(Type::Array);
        v.array = std::move(a);
        return v;
    }

    bool Is(Type t) const { return type == t; }

private:
    static Value Of(Type t, double d = 0.0) {
        Value v;
        v.type = t;
        v.number = d;
        return v;
    }
};

// Elements in row-major order; every dimension starts at 0 and ends at its
// upper bound (-1 for an empty array).
struct ArrayData {
    std::vector<long> upper;  // empty: a dynamic array not yet dimensioned
    std::vector<Value> items;
    int depth = 1;  // 1 + the deepest array held as an element (never lowered)
};

// Number text as a macro prints it: up to 15 significant digits, a point as
// decimal separator, "1E+20" for large and small magnitudes, "-0" as "0".
std::string FormatNumber(double d);

// Reads a whole text as a number: blanks around it, a sign, digits with an
// optional point and exponent, or "&H"/"&O" integers. Nothing for any other text.
std::optional<double> ParseNumber(std::string_view text);

// Rounds half to even, as the conversions to whole numbers do.
double RoundHalfEven(double d);

// UTF-8 text as code points and back; bytes that are not UTF-8 are taken as
// Windows-1252 characters.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
std::string EncodeChar(char32_t c);

// Lower case of ASCII and Latin-1 letters; other characters stay.
char32_t LowerChar(char32_t c);
char32_t UpperChar(char32_t c);
std::string LowerText(std::string_view text);
std::string UpperText(std::string_view text);

// Character code of Windows-1252 (0..255) for a code point and back; -1 when
// the code point has no such code.
int CharToAnsi(char32_t c);
char32_t AnsiToChar(int code);

// The text is valid UTF-8.
bool IsUtf8(std::string_view text);

}  // namespace qvscript
