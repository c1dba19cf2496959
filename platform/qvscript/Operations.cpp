/*
 * Implements the operators and conversions of the macro language on Value. UnaryOperation and
 * BinaryOperation choose the rule by operator and operand types, then use the conversions to get
 * plain numbers or text. BinaryOperation settles joining, comparison and logic first because they
 * treat Null in their own ways; for the arithmetic after them a Null operand gives Null. Nothing
 * is kept between calls: the one thing changed is the caller's Budget, charged for texts and
 * arrays made here. Failures leave as ScriptError with the position passed in.
 */
#include "qvscript/Operations.h"

#include <cmath>
#include <cstdint>

namespace qvscript {

namespace {

[[noreturn]] void Fail(const std::string& message, Pos pos) { throw ScriptError{message, pos}; }

// Empty belongs here because ToNumber reads it as 0.
bool IsNumeric(const Value& v) {
    return v.Is(Value::Type::Number) || v.Is(Value::Type::Boolean) || v.Is(Value::Type::Empty);
}

int Sign(double d) { return d < 0 ? -1 : d > 0 ? 1 : 0; }

// Gives -1, 0 or 1. Null must be dealt with before the call, as BinaryOperation does.
int CompareValues(const Value& a, const Value& b, Pos pos) {
    using T = Value::Type;
    if (a.Is(T::Array) || b.Is(T::Array) || a.Is(T::Nothing) || b.Is(T::Nothing)) Fail(msg::kTypeMismatch, pos);
    if (IsNumeric(a) && IsNumeric(b)) return Sign(ToNumber(a, pos) - ToNumber(b, pos));
    // Compares byte by byte, so case matters: "Z" comes before "a".
    if (a.Is(T::String) && b.Is(T::String)) return a.text.compare(b.text) < 0 ? -1 : a.text == b.text ? 0 : 1;
    // A text against Empty compares with ""; against a number it compares as
    // a number when it reads as one, else as text.
    const Value& s = a.Is(T::String) ? a : b;
    const Value& other = a.Is(T::String) ? b : a;
    // The text is always compared as the left side, and the sign is turned when it stood on the
    // right. For 5 < "10" the text gives Sign(10 - 5) = 1, turned to -1, so the result is true.
    const int flip = a.Is(T::String) ? 1 : -1;
    if (other.Is(T::Empty)) return flip * (s.text.empty() ? 0 : 1);
    if (const auto n = ParseNumber(s.text)) return flip * Sign(*n - ToNumber(other, pos));
    // A text that is no number meets the other side's written form: "abc" against 5 compares with
    // "5" and is greater.
    const std::string t = ToText(other, pos);
    return flip * (s.text < t ? -1 : s.text == t ? 0 : 1);
}

Value Logical(Op op, const Value& a, const Value& b, Pos pos) {
    using T = Value::Type;
    if (a.Is(T::Null) || b.Is(T::Null)) {
        const Value& other = a.Is(T::Null) ? b : a;
        if (!other.Is(T::Null)) {
            // Null is an unknown value, yet And with 0 is 0 and Or with -1 (all bits set) is -1
            // whatever it holds. Other combinations stay Null.
            const long o = ToLong(other, pos);
            if (op == Op::And && o == 0) return other.Is(T::Boolean) ? Value::Boolean(false) : Value::Number(0);
            if (op == Op::Or && o == -1) return other.Is(T::Boolean) ? Value::Boolean(true) : Value::Number(-1);
        }
        return Value::Null();
    }
    // ToLong has already refused values outside 32 bits, so the casts lose nothing.
    const std::int32_t x = static_cast<std::int32_t>(ToLong(a, pos));
    const std::int32_t y = static_cast<std::int32_t>(ToLong(b, pos));
    std::int32_t r = 0;
    switch (op) {
        case Op::And: r = x & y; break;
        case Op::Or: r = x | y; break;
        case Op::Xor: r = x ^ y; break;
        case Op::Eqv: r = ~(x ^ y); break;
        // Bitwise "not x, or y": 5 Imp 3 is -6 | 3 = -5.
        case Op::Imp: r = ~x | y; break;
        default: break;
    }
    // Two Booleans stay a Boolean; a mix gives the bits as a number, so 6 And 3 is 2.
    if (a.Is(T::Boolean) && b.Is(T::Boolean)) return Value::Boolean(r != 0);
    return Value::Number(r);
}

}  // namespace

double ToNumber(const Value& v, Pos pos) {
    switch (v.type) {
        case Value::Type::Empty: return 0.0;
        case Value::Type::Boolean:
        case Value::Type::Number: return v.number;
        case Value::Type::String:
            if (const auto n = ParseNumber(v.text)) return *n;
            Fail(msg::kTypeMismatch, pos);
        case Value::Type::Null: Fail(msg::kInvalidNull, pos);
        default: Fail(msg::kTypeMismatch, pos);
    }
}

std::string ToText(const Value& v, Pos pos) {
    switch (v.type) {
        case Value::Type::Empty: return {};
        case Value::Type::Boolean: return v.number != 0 ? "True" : "False";
        case Value::Type::Number: return FormatNumber(v.number);
        case Value::Type::String: return v.text;
        case Value::Type::Null: Fail(msg::kInvalidNull, pos);
        default: Fail(msg::kTypeMismatch, pos);
    }
}

bool ToCondition(const Value& v, Pos pos) {
    switch (v.type) {
        case Value::Type::Empty:
        case Value::Type::Null: return false;
        case Value::Type::Boolean:
        case Value::Type::Number: return v.number != 0;
        case Value::Type::String: {
            // The words are accepted in any letter case and tried before the number; other text is
            // a type mismatch, not false.
            const std::string t = LowerText(v.text);
            if (t == "true") return true;
            if (t == "false") return false;
            if (const auto n = ParseNumber(v.text)) return *n != 0;
            Fail(msg::kTypeMismatch, pos);
        }
        default: Fail(msg::kTypeMismatch, pos);
    }
}

long ToLong(const Value& v, Pos pos) {
    const double d = RoundHalfEven(ToNumber(v, pos));
    // The range is tested after rounding: 2147483647.4 passes, 2147483647.5 rounds up and
    // overflows. Written as a negated test so that NaN fails too, before a cast that would be
    // undefined for it.
    if (!(d >= -2147483648.0 && d <= 2147483647.0)) Fail(msg::kOverflow, pos);
    return static_cast<long>(d);
}

double CheckedNumber(double d, Pos pos) {
    if (!std::isfinite(d)) Fail(msg::kOverflow, pos);
    // Minus zero equals 0.0, so this turns it into plain zero; negating 0 would otherwise leave a
    // signed zero.
    return d == 0.0 ? 0.0 : d;
}

Value UnaryOperation(Op op, const Value& v, Pos pos) {
    if (v.Is(Value::Type::Null)) return v;
    switch (op) {
        case Op::Negate: return Value::Number(CheckedNumber(-ToNumber(v, pos), pos));
        case Op::Plus:
            if (v.Is(Value::Type::Array) || v.Is(Value::Type::Nothing)) Fail(msg::kTypeMismatch, pos);
            // The operand comes back unconverted, so a text stays a text.
            return v;
        case Op::Not:
            if (v.Is(Value::Type::Boolean)) return Value::Boolean(v.number == 0);
            // For anything but a Boolean, Not flips the bits of the 32-bit value: Not 5 is -6.
            return Value::Number(~static_cast<std::int32_t>(ToLong(v, pos)));
        default: Fail(msg::kTypeMismatch, pos);
    }
}

Value BinaryOperation(Op op, const Value& a, const Value& b, Pos pos, Budget& budget) {
    using T = Value::Type;
    switch (op) {
        case Op::Concat: {
            // Null results only when both sides are Null; a single Null adds no characters.
            if (a.Is(T::Null) && b.Is(T::Null)) return Value::Null();
            std::string s = a.Is(T::Null) ? std::string() : ToText(a, pos);
            s += b.Is(T::Null) ? std::string() : ToText(b, pos);
            budget.Text(s, pos);
            return Value::String(std::move(s));
        }
        case Op::Equal:
        case Op::NotEqual:
        case Op::Less:
        case Op::Greater:
        case Op::LessEqual:
        case Op::GreaterEqual: {
            // A comparison with Null is neither true nor false. ToCondition counts the Null result
            // as false, so both "=" and "<>" fail as conditions.
            if (a.Is(T::Null) || b.Is(T::Null)) return Value::Null();
            const int c = CompareValues(a, b, pos);
            switch (op) {
                case Op::Equal: return Value::Boolean(c == 0);
                case Op::NotEqual: return Value::Boolean(c != 0);
                case Op::Less: return Value::Boolean(c < 0);
                case Op::Greater: return Value::Boolean(c > 0);
                case Op::LessEqual: return Value::Boolean(c <= 0);
                default: return Value::Boolean(c >= 0);
            }
        }
        case Op::Is:
            // No object exists in a macro, so only Nothing can be compared.
            if (!a.Is(T::Nothing) || !b.Is(T::Nothing)) Fail(std::string(msg::kObjectRequired) + "'Is'", pos);
            return Value::Boolean(true);
        case Op::And:
        case Op::Or:
        case Op::Xor:
        case Op::Eqv:
        case Op::Imp: return Logical(op, a, b, pos);
        default: break;
    }
    if (a.Is(T::Null) || b.Is(T::Null)) return Value::Null();
    if (op == Op::Add) {
        const bool aText = a.Is(T::String), bText = b.Is(T::String);
        // "+" joins two texts, or a text and Empty. With a number on one side it adds: "2" + "3"
        // is "23", but "2" + 3 is 5.
        if ((aText && (bText || b.Is(T::Empty))) || (bText && a.Is(T::Empty))) {
            std::string s = a.text + b.text;
            budget.Text(s, pos);
            return Value::String(std::move(s));
        }
    }
    if (op == Op::IntDivide || op == Op::Mod) {
        const long long x = ToLong(a, pos), y = ToLong(b, pos);
        if (y == 0) Fail(msg::kDivisionByZero, pos);
        const long long r = op == Op::Mod ? x % y : x / y;
        if (r > 2147483647LL) Fail(msg::kOverflow, pos);
        return Value::Number(static_cast<double>(r));
    }
    const double x = ToNumber(a, pos), y = ToNumber(b, pos);
    switch (op) {
        case Op::Add: return Value::Number(CheckedNumber(x + y, pos));
        case Op::Subtract: return Value::Number(CheckedNumber(x - y, pos));
        case Op::Multiply: return Value::Number(CheckedNumber(x * y, pos));
        case Op::Divide:
            if (y == 0) Fail(msg::kDivisionByZero, pos);
            return Value::Number(CheckedNumber(x / y, pos));
        case Op::Power:
            // pow would give infinity here, which CheckedNumber would report as an overflow.
            if (x == 0 && y < 0) Fail(msg::kDivisionByZero, pos);
            // A negative base with a fractional exponent has no real result.
            if (x < 0 && y != std::trunc(y)) Fail(std::string(msg::kInvalidArgument) + "'^'", pos);
            return Value::Number(CheckedNumber(std::pow(x, y), pos));
        default: Fail(msg::kTypeMismatch, pos);
    }
}

std::size_t ElementIndex(const ArrayData& array, const std::vector<long>& indices, Pos pos) {
    if (indices.size() != array.upper.size() || indices.empty()) Fail(msg::kSubscriptOutOfRange, pos);
    std::size_t index = 0;
    for (std::size_t k = 0; k < indices.size(); ++k) {
        if (indices[k] < 0 || indices[k] > array.upper[k]) Fail(msg::kSubscriptOutOfRange, pos);
        // The last index varies fastest. With upper bounds 2 and 3, element (1, 2) is at 1 * 4 + 2
        // = 6.
        index = index * static_cast<std::size_t>(array.upper[k] + 1) + static_cast<std::size_t>(indices[k]);
    }
    return index;
}

std::shared_ptr<ArrayData> MakeArray(const std::vector<long>& upper, Pos pos, Budget& budget) {
    // No bounds give an array without items; a bound of -1 makes the product 0 as well.
    std::size_t items = upper.empty() ? 0 : 1;
    for (long u : upper) {
        if (u < -1) Fail(msg::kSubscriptOutOfRange, pos);
        const std::size_t n = static_cast<std::size_t>(u + 1);
        // Dividing the limit keeps the product from wrapping. Bounds 1023 and 1023 just reach
        // 1048576 items; 1024 and 1023 fail, as 1025 > 1048576 / 1024.
        if (n != 0 && items > kMaxArrayItems / n) Fail(msg::kArrayTooLarge, pos);
        items *= n;
    }
    // Charged before the items are allocated, so a refused array takes no memory for them.
    budget.Array(items, pos);
    auto array = std::make_shared<ArrayData>();
    array->upper = upper;
    array->items.resize(items);
    return array;
}

// Reads the depth stored in the array instead of walking its elements, so whoever stores elements
// must keep it up to date.
int NestingOf(const Value& v) { return v.Is(Value::Type::Array) ? v.array->depth : 0; }

}  // namespace qvscript
