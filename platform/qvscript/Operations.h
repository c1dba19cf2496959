#pragma once
// Conversions between values and the operators of the macro language. Every
// failure throws ScriptError at the position given; the budget bounds what
// one run may do (steps, text lengths, array sizes).
#include <string>

#include "qvscript/Ast.h"
#include "qvscript/ScriptError.h"
#include "qvscript/Value.h"

namespace qvscript {

// What one load or run may use: steps (statements, loop turns, calls; long
// texts and large arrays count as many steps), the length of one text, the
// size and nesting of one array.
inline constexpr long kMaxSteps = 10'000'000;
inline constexpr std::size_t kMaxTextLength = std::size_t{16} << 20;  // bytes
inline constexpr std::size_t kMaxArrayItems = std::size_t{1} << 20;
inline constexpr int kMaxArrayNesting = 32;

class Budget {
public:
    void Reset(long limit) {
        m_steps = 0;
        m_limit = limit;
    }
    void Tick(Pos pos, long steps = 1) {
        m_steps += steps;
        if (m_steps > m_limit) throw ScriptError{msg::kTooManySteps, pos};
    }
    // A text made by the run: its length is checked and paid for.
    void Text(const std::string& text, Pos pos) {
        if (text.size() > kMaxTextLength) throw ScriptError{msg::kTextTooLong, pos};
        Tick(pos, static_cast<long>(text.size() / 16));
    }
    // An array of |items| elements made or copied by the run; an element
    // (64 bytes) counts as four steps, as a text of 64 characters does.
    void Array(std::size_t items, Pos pos) {
        if (items > kMaxArrayItems) throw ScriptError{msg::kArrayTooLarge, pos};
        Tick(pos, static_cast<long>(items) * 4);
    }

private:
    long m_steps = 0;
    long m_limit = kMaxSteps;
};

// Conversions.
double ToNumber(const Value& v, Pos pos);
std::string ToText(const Value& v, Pos pos);
bool ToCondition(const Value& v, Pos pos);  // Null counts as false
long ToLong(const Value& v, Pos pos);       // rounded half to even; overflow outside 32 bits
double CheckedNumber(double d, Pos pos);    // overflow for infinities and NaN

Value UnaryOperation(Op op, const Value& v, Pos pos);
Value BinaryOperation(Op op, const Value& a, const Value& b, Pos pos, Budget& budget);

// The index of one element in an array's items; subscript error when out of range.
std::size_t ElementIndex(const ArrayData& array, const std::vector<long>& indices, Pos pos);

// A new array with the given upper bounds (each >= -1), elements Empty.
std::shared_ptr<ArrayData> MakeArray(const std::vector<long>& upper, Pos pos, Budget& budget);

// Nesting depth of a value: 0 for a scalar, 1 + the deepest element for an array.
int NestingOf(const Value& v);

}  // namespace qvscript
