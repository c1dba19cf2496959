/*
 * Implements the functions and constants a macro can call by name. FindBuiltin looks a lower-case
 * name up in one static table, whose entries pair an allowed argument count with a function taking
 * a BuiltinCall. Such a function reads its arguments through the small converters at the top,
 * which take the call's position for their errors, and hands back a Value, mostly through
 * NumberResult or TextResult. Arguments up to the minimum count are read without a check, so the
 * count must be verified against the table entry before the call. Functions that count or cut
 * characters decode the text to char32_t first and encode the result again.
 */
#include "qvscript/Builtins.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <unordered_map>

namespace qvscript {

namespace {

using T = Value::Type;

// Names the function as the macro wrote it. It does not return, so callers use it as a plain guard
// and the code behind it may rely on the checked range.
[[noreturn]] void Invalid(const BuiltinCall& c) {
    throw ScriptError{std::string(msg::kInvalidArgument) + "'" + c.spelled + "'", c.pos};
}

// These converters index the arguments directly; an optional argument needs Has() first, or the
// access runs past the end of the vector.
double Num(BuiltinCall& c, std::size_t i) { return ToNumber(c.args[i], c.pos); }
long Long(BuiltinCall& c, std::size_t i) { return ToLong(c.args[i], c.pos); }
std::string Text(BuiltinCall& c, std::size_t i) { return ToText(c.args[i], c.pos); }
bool Has(const BuiltinCall& c, std::size_t i) { return c.args.size() > i; }
bool IsNull(const BuiltinCall& c, std::size_t i) { return c.args[i].Is(T::Null); }

// For results that arithmetic can push out of range: std::exp(1000), for one, is infinite as a
// double, and CheckedNumber sees it before it becomes a Value.
Value NumberResult(BuiltinCall& c, double d) { return Value::Number(CheckedNumber(d, c.pos)); }

// The budget must see the text before the move below, which leaves the local string without its
// content.
Value TextResult(BuiltinCall& c, std::string s) {
    c.budget.Text(s, c.pos);
    return Value::String(std::move(s));
}

Value TextResult(BuiltinCall& c, const std::u32string& u) { return TextResult(c, Encode(u)); }

// A numeric function passes Null through, as the language does.
#define NULL_PASSES(c)                   \
    if (IsNull(c, 0)) return Value::Null();

// Comparison mode: 0 binary, 1 text (case-blind).
bool TextCompare(BuiltinCall& c, std::size_t i) {
    // A missing mode means binary, so callers may pass the index of an optional argument without
    // asking Has() themselves.
    if (!Has(c, i)) return false;
    const long mode = Long(c, i);
    if (mode != 0 && mode != 1) Invalid(c);
    return mode == 1;
}

// Folds character by character, so the length stays the same and a position found in the folded
// text is valid in the original one.
std::u32string Fold(std::u32string s) {
    for (char32_t& ch : s) ch = LowerChar(ch);
    return s;
}

// Position (from 0) of |what| in |in| from |start| on, or npos.
std::size_t Find(const std::u32string& in, const std::u32string& what, std::size_t start, bool text) {
    // An empty |what| is found at |start| itself, as long as |start| is not behind the end of the
    // text.
    if (!text) return in.find(what, start);
    return Fold(in).find(Fold(what), start);
}

// Here |start| is the last position at which a match may begin, not the one where it must end;
// InStrRev converts between the two.
std::size_t FindLast(const std::u32string& in, const std::u32string& what, std::size_t start, bool text) {
    if (!text) return in.rfind(what, start);
    return Fold(in).rfind(Fold(what), start);
}

// --- Numbers

Value Abs(BuiltinCall& c) { NULL_PASSES(c) return NumberResult(c, std::fabs(Num(c, 0))); }
Value Sgn(BuiltinCall& c) {
    // The macro brings its own semicolon and returns from the function. It looks at the first
    // argument only; a Null further back reaches the converters.
    NULL_PASSES(c)
    const double d = Num(c, 0);
    return Value::Number(d > 0 ? 1 : d < 0 ? -1 : 0);
}
Value Sqr(BuiltinCall& c) {
    NULL_PASSES(c)
    const double d = Num(c, 0);
    // Refused here because std::sqrt would give NaN for a negative number.
    if (d < 0) Invalid(c);
    return NumberResult(c, std::sqrt(d));
}
Value Exp(BuiltinCall& c) { NULL_PASSES(c) return NumberResult(c, std::exp(Num(c, 0))); }
Value Log(BuiltinCall& c) {
    NULL_PASSES(c)
    const double d = Num(c, 0);
    // Zero is refused as well: its logarithm is minus infinity.
    if (d <= 0) Invalid(c);
    return NumberResult(c, std::log(d));
}
Value Sin(BuiltinCall& c) { NULL_PASSES(c) return NumberResult(c, std::sin(Num(c, 0))); }
Value Cos(BuiltinCall& c) { NULL_PASSES(c) return NumberResult(c, std::cos(Num(c, 0))); }
Value Tan(BuiltinCall& c) { NULL_PASSES(c) return NumberResult(c, std::tan(Num(c, 0))); }
Value Atn(BuiltinCall& c) { NULL_PASSES(c) return NumberResult(c, std::atan(Num(c, 0))); }
// Int goes down and Fix goes towards zero: Int(-2.5) is -3, Fix(-2.5) is -2.
Value Int(BuiltinCall& c) { NULL_PASSES(c) return NumberResult(c, std::floor(Num(c, 0))); }
Value Fix(BuiltinCall& c) { NULL_PASSES(c) return NumberResult(c, std::trunc(Num(c, 0))); }

// Round(x [, decimals]): half to even, as the language rounds.
Value Round(BuiltinCall& c) {
    NULL_PASSES(c)
    const double d = Num(c, 0);
    const long decimals = Has(c, 1) ? Long(c, 1) : 0;
    if (decimals < 0 || decimals > 15) Invalid(c);
    // Shifts the wanted decimals in front of the point, rounds there and shifts back: Round(0.125,
    // 2) takes 12.5 to the even 12 and returns 0.12.
    const double scale = std::pow(10.0, static_cast<double>(decimals));
    const double scaled = d * scale;
    // A number so large that scaling overflows has no decimals to round, so it is returned
    // unchanged.
    if (!std::isfinite(scaled)) return Value::Number(d);
    return NumberResult(c, RoundHalfEven(scaled) / scale);
}

Value CInt(BuiltinCall& c) {
    // Rounding comes before the range check, so the limits apply to the rounded value: 32767.4
    // passes as 32767, while 32767.5 rounds to 32768 and overflows.
    const double d = RoundHalfEven(Num(c, 0));
    if (d < -32768 || d > 32767) throw ScriptError{msg::kOverflow, c.pos};
    return Value::Number(d);
}
Value CLng(BuiltinCall& c) { return Value::Number(static_cast<double>(Long(c, 0))); }
Value CDbl(BuiltinCall& c) { return Value::Number(Num(c, 0)); }
Value CSng(BuiltinCall& c) {
    const double d = Num(c, 0);
    // Must come before the cast: converting a double beyond float's range is undefined. The limit
    // is the largest float.
    if (std::fabs(d) > 3.402823466e38) throw ScriptError{msg::kOverflow, c.pos};
    // The trip through float drops the extra digits for good: CSng(0.1) is 0.10000000149011612 as
    // a double.
    return Value::Number(static_cast<double>(static_cast<float>(d)));
}
Value CBool(BuiltinCall& c) {
    // Null has no truth value to convert to, so this raises an error where the numeric functions
    // would return Null.
    if (IsNull(c, 0)) throw ScriptError{msg::kInvalidNull, c.pos};
    return Value::Boolean(ToCondition(c.args[0], c.pos));
}
Value CStr(BuiltinCall& c) { return TextResult(c, Text(c, 0)); }

Value Hex(BuiltinCall& c) {
    NULL_PASSES(c)
    char buf[16];
    // The 32-bit casts give negative numbers their two's complement form: Hex(-1) is FFFFFFFF.
    // Eight digits and the terminator fit the buffer.
    std::snprintf(buf, sizeof buf, "%X", static_cast<std::uint32_t>(static_cast<std::int32_t>(Long(c, 0))));
    return Value::String(buf);
}
Value Oct(BuiltinCall& c) {
    NULL_PASSES(c)
    char buf[16];
    // Same 32-bit form as Hex: Oct(-1) is 37777777777, eleven digits.
    std::snprintf(buf, sizeof buf, "%o", static_cast<std::uint32_t>(static_cast<std::int32_t>(Long(c, 0))));
    return Value::String(buf);
}

// FormatNumber(x [, decimals]): fixed decimals (2 unless given), a point as
// decimal separator, no grouping.
Value FormatNumberFn(BuiltinCall& c) {
    NULL_PASSES(c)
    const double d = Num(c, 0);
    long decimals = Has(c, 1) ? Long(c, 1) : 2;
    // -1 asks for the default number of decimals, so it has to be replaced before the range check
    // refuses negatives.
    if (decimals == -1) decimals = 2;
    if (decimals < 0 || decimals > 15) Invalid(c);
    const double scale = std::pow(10.0, static_cast<double>(decimals));
    // std::round takes halves away from zero, unlike Round: FormatNumber(0.125, 2) gives 0.13
    // where Round gives 0.12.
    double r = std::round(d * scale) / scale;
    // When scaling overflowed, the number is printed unrounded.
    if (!std::isfinite(r)) r = d;
    // Turns negative zero into plain zero. FormatNumber(-0.001) rounds to -0.0 and would otherwise
    // be printed as "-0.00".
    if (r == 0) r = 0;
    // The largest double has 309 digits before the point; with sign, point, 15 decimals and
    // terminator it still fits.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(decimals), r);
    std::string s(buf);
    // The C library may have been told to write a decimal comma.
    std::replace(s.begin(), s.end(), ',', '.');
    return TextResult(c, s);
}

// --- Types

Value IsNumericFn(BuiltinCall& c) {
    // Booleans and Empty count as numbers, and a text does when ParseNumber accepts it; Null and
    // arrays do not.
    const Value& v = c.args[0];
    if (v.Is(T::Number) || v.Is(T::Boolean) || v.Is(T::Empty)) return Value::Boolean(true);
    return Value::Boolean(v.Is(T::String) && ParseNumber(v.text).has_value());
}
Value IsEmptyFn(BuiltinCall& c) { return Value::Boolean(c.args[0].Is(T::Empty)); }
Value IsNullFn(BuiltinCall& c) { return Value::Boolean(c.args[0].Is(T::Null)); }
Value IsArrayFn(BuiltinCall& c) { return Value::Boolean(c.args[0].Is(T::Array)); }

// --- Texts

Value Len(BuiltinCall& c) {
    NULL_PASSES(c)
    return Value::Number(static_cast<double>(Decode(Text(c, 0)).size()));
}

Value Left(BuiltinCall& c) {
    NULL_PASSES(c)
    const std::u32string s = Decode(Text(c, 0));
    const long n = Long(c, 1);
    if (n < 0) Invalid(c);
    // substr cuts a count beyond the end down to what is there, so Left needs no limit of its own.
    return TextResult(c, s.substr(0, static_cast<std::size_t>(n)));
}

Value Right(BuiltinCall& c) {
    NULL_PASSES(c)
    const std::u32string s = Decode(Text(c, 0));
    const long n = Long(c, 1);
    if (n < 0) Invalid(c);
    // The limit is needed here: with more characters asked for than the text has, the subtraction
    // below would wrap around.
    const std::size_t k = std::min(s.size(), static_cast<std::size_t>(n));
    return TextResult(c, s.substr(s.size() - k));
}

// Mid(text, start [, length]), start from 1.
Value Mid(BuiltinCall& c) {
    NULL_PASSES(c)
    const std::u32string s = Decode(Text(c, 0));
    const long start = Long(c, 1);
    if (start < 1) Invalid(c);
    // Without a length the whole size is used; substr stops at the end of the text anyway.
    long length = static_cast<long>(s.size());
    if (Has(c, 2)) {
        length = Long(c, 2);
        if (length < 0) Invalid(c);
    }
    // A start behind the text gives an empty text: Mid("abc", 4) is "". Without this check a start
    // further out would make substr throw std::out_of_range.
    if (static_cast<std::size_t>(start) > s.size()) return Value::String("");
    return TextResult(c, s.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length)));
}

// InStr([start,] text, what [, compare]); position from 1, 0 when not found.
Value InStr(BuiltinCall& c) {
    std::size_t first = 0;
    long start = 1;
    // From three arguments on, the first is the start and the texts move up by one. A comparison
    // mode can therefore be given only together with a start.
    if (c.args.size() >= 3) {
        // A Null start is an error, whereas a Null text below makes the result Null.
        if (IsNull(c, 0)) throw ScriptError{msg::kInvalidNull, c.pos};
        start = Long(c, 0);
        if (start < 1) Invalid(c);
        first = 1;
    }
    if (IsNull(c, first) || IsNull(c, first + 1)) return Value::Null();
    const std::u32string in = Decode(Text(c, first));
    const std::u32string what = Decode(Text(c, first + 1));
    const bool text = c.args.size() == 4 && TextCompare(c, 3);
    // Searching an empty text ends here too, since the start is at least 1.
    if (static_cast<std::size_t>(start) > in.size()) return Value::Number(0);
    // Converts from 1-based to 0-based and back: InStr(3, "abcabc", "a") searches from index 2,
    // hits index 3 and returns 4. An empty |what| returns the start.
    const std::size_t at = Find(in, what, static_cast<std::size_t>(start - 1), text);
    return Value::Number(at == std::u32string::npos ? 0.0 : static_cast<double>(at + 1));
}

// InStrRev(text, what [, start [, compare]]); start -1 is the end.
Value InStrRev(BuiltinCall& c) {
    if (IsNull(c, 0) || IsNull(c, 1)) return Value::Null();
    const std::u32string in = Decode(Text(c, 0));
    const std::u32string what = Decode(Text(c, 1));
    long start = Has(c, 2) ? Long(c, 2) : -1;
    if (start == 0 || start < -1) Invalid(c);
    // Resolved only after the range check above, because an empty text makes the start 0 here.
    if (start == -1) start = static_cast<long>(in.size());
    if (static_cast<std::size_t>(start) > in.size()) return Value::Number(0);
    // Also keeps the subtraction below from wrapping around.
    if (what.size() > static_cast<std::size_t>(start)) return Value::Number(0);
    // The whole match must lie within the first |start| characters. InStrRev("abcabc", "bc", 5)
    // may begin at index 3 at the latest, so it passes over index 4, finds index 1 and returns 2.
    const std::size_t from = static_cast<std::size_t>(start) - what.size();
    const std::size_t at = FindLast(in, what, from, TextCompare(c, 3));
    return Value::Number(at == std::u32string::npos ? 0.0 : static_cast<double>(at + 1));
}

Value LCase(BuiltinCall& c) {
    NULL_PASSES(c)
    return TextResult(c, LowerText(Text(c, 0)));
}
Value UCase(BuiltinCall& c) {
    NULL_PASSES(c)
    return TextResult(c, UpperText(Text(c, 0)));
}

// Cuts the blank character only; tabs and line breaks stay. The second loop stops at |b|, so a
// text of blanks alone becomes empty.
Value Trim(BuiltinCall& c, bool left, bool right) {
    NULL_PASSES(c)
    std::string s = Text(c, 0);
    std::size_t b = 0, e = s.size();
    if (left)
        while (b < e && s[b] == ' ') ++b;
    if (right)
        while (e > b && s[e - 1] == ' ') --e;
    return TextResult(c, s.substr(b, e - b));
}
Value TrimBoth(BuiltinCall& c) { return Trim(c, true, true); }
Value LTrim(BuiltinCall& c) { return Trim(c, true, false); }
Value RTrim(BuiltinCall& c) { return Trim(c, false, true); }

// Replace(text, find, with [, start [, count [, compare]]]): the result starts
// at |start|, as the language has it.
Value Replace(BuiltinCall& c) {
    if (IsNull(c, 0) || IsNull(c, 1) || IsNull(c, 2)) return Value::Null();
    const std::u32string s = Decode(Text(c, 0));
    const std::u32string find = Decode(Text(c, 1));
    const std::u32string with = Decode(Text(c, 2));
    const long start = Has(c, 3) ? Long(c, 3) : 1;
    long count = Has(c, 4) ? Long(c, 4) : -1;
    if (start < 1 || count < -1) Invalid(c);
    const bool text = TextCompare(c, 5);
    if (static_cast<std::size_t>(start) > s.size()) return Value::String("");
    // What lies before the start is dropped from the result: Replace("abcabc", "a", "x", 4) is
    // "xbc".
    const std::u32string rest = s.substr(static_cast<std::size_t>(start - 1));
    // An empty search text must leave here: it would match at every step without moving on, and
    // the loop below would not end.
    if (find.empty() || count == 0) return TextResult(c, rest);
    std::u32string out;
    std::size_t at = 0;
    for (;;) {
        // A positive count runs down to 0 and ends the loop; -1 is never decremented and so means
        // all occurrences.
        const std::size_t hit = count == 0 ? std::u32string::npos : Find(rest, find, at, text);
        if (hit == std::u32string::npos) break;
        out.append(rest, at, hit - at);
        out += with;
        // Checked at each replacement, so a growing result is stopped early and not after it has
        // been built in full.
        if (out.size() > kMaxTextLength) throw ScriptError{msg::kTextTooLong, c.pos};
        // Goes on behind the match in the source text, so inserted text is not searched again:
        // Replace("aa", "a", "aa") is "aaaa".
        at = hit + find.size();
        if (count > 0) --count;
    }
    out.append(rest, at, std::u32string::npos);
    return TextResult(c, out);
}

Value Space(BuiltinCall& c) {
    const long n = Long(c, 0);
    if (n < 0) Invalid(c);
    // Checked before the string is built, so that a huge count allocates nothing.
    if (static_cast<std::size_t>(n) > kMaxTextLength) throw ScriptError{msg::kTextTooLong, c.pos};
    return TextResult(c, std::string(static_cast<std::size_t>(n), ' '));
}

// String(count, character or character code).
Value StringFn(BuiltinCall& c) {
    const long n = Long(c, 0);
    if (n < 0) Invalid(c);
    if (IsNull(c, 1)) return Value::Null();
    std::string one;
    if (c.args[1].Is(T::String)) {
        const std::u32string u = Decode(c.args[1].text);
        if (u.empty()) Invalid(c);
        one = EncodeChar(u[0]);
    } else {
        const long code = Long(c, 1);
        // Brings any code into 0 to 255, negative ones included: 321 becomes 65 and -1 becomes
        // 255.
        one = EncodeChar(AnsiToChar(static_cast<int>(((code % 256) + 256) % 256)));
    }
    // Counts encoded bytes, as one character may take several, and comes before the memory is
    // reserved.
    if (static_cast<std::size_t>(n) * one.size() > kMaxTextLength) throw ScriptError{msg::kTextTooLong, c.pos};
    std::string s;
    s.reserve(static_cast<std::size_t>(n) * one.size());
    for (long i = 0; i < n; ++i) s += one;
    return TextResult(c, s);
}

Value StrComp(BuiltinCall& c) {
    if (IsNull(c, 0) || IsNull(c, 1)) return Value::Null();
    std::u32string a = Decode(Text(c, 0)), b = Decode(Text(c, 1));
    if (TextCompare(c, 2)) a = Fold(a), b = Fold(b);
    // Orders by code point, not by the rules of a language: in binary mode "Z" (90) comes before
    // "a" (97), in text mode after it.
    return Value::Number(a < b ? -1 : a == b ? 0 : 1);
}

Value StrReverse(BuiltinCall& c) {
    if (IsNull(c, 0)) throw ScriptError{msg::kInvalidNull, c.pos};
    std::u32string s = Decode(Text(c, 0));
    // Reverses the decoded characters; turning the encoded bytes around would break any character
    // that takes more than one.
    std::reverse(s.begin(), s.end());
    return TextResult(c, s);
}

// Asc: the Windows-1252 code of the first character; AscW: its code point.
Value Asc(BuiltinCall& c) {
    const std::u32string s = Decode(Text(c, 0));
    if (s.empty()) Invalid(c);
    const int code = CharToAnsi(s[0]);
    return Value::Number(code < 0 ? 63 : code);  // "?" stands for what 1252 lacks
}
Value AscW(BuiltinCall& c) {
    const std::u32string s = Decode(Text(c, 0));
    if (s.empty()) Invalid(c);
    return Value::Number(static_cast<double>(s[0]));
}
Value Chr(BuiltinCall& c) {
    const long code = Long(c, 0);
    if (code < 0 || code > 255) Invalid(c);
    return Value::String(EncodeChar(AnsiToChar(static_cast<int>(code))));
}
Value ChrW(BuiltinCall& c) {
    long code = Long(c, 0);
    if (code < -32768 || code > 65535) Invalid(c);
    // Negative codes are 16-bit values read as signed: -1 stands for 65535.
    if (code < 0) code += 65536;
    // Surrogate halves are no characters on their own. Checking after the shift above also catches
    // them when given as negative codes, such as -10240 for 0xD800.
    if (code >= 0xD800 && code <= 0xDFFF) Invalid(c);
    return Value::String(EncodeChar(static_cast<char32_t>(code)));
}

// --- Arrays

Value ArrayFn(BuiltinCall& c) {
    // The upper bound is the count less one, so a call without arguments asks for -1, an array
    // without items.
    auto array = MakeArray({static_cast<long>(c.args.size()) - 1}, c.pos, c.budget);
    int depth = 1;
    for (std::size_t i = 0; i < c.args.size(); ++i) {
        // The nesting must be read before the next line moves the argument away.
        depth = std::max(depth, NestingOf(c.args[i]) + 1);
        array->items[i] = std::move(c.args[i]);
    }
    // The depth is that of the deepest item plus one, and 1 for an array without items. It is
    // stored below so that an outer array can build on it.
    if (depth > kMaxArrayNesting) throw ScriptError{msg::kArrayTooLarge, c.pos};
    array->depth = depth;
    return Value::Array(array);
}

// The reference points into the call's argument and is valid only as long as that argument holds
// the array.
const ArrayData& ArrayArg(BuiltinCall& c, std::size_t i) {
    if (!c.args[i].Is(T::Array)) throw ScriptError{msg::kTypeMismatch, c.pos};
    return *c.args[i].array;
}

Value Bound(BuiltinCall& c, bool upper) {
    const ArrayData& a = ArrayArg(c, 0);
    const long dim = Has(c, 1) ? Long(c, 1) : 1;
    // Dimensions count from 1. LBound passes this check too, although its answer is 0 for each
    // dimension that exists.
    if (dim < 1 || static_cast<std::size_t>(dim) > a.upper.size()) throw ScriptError{msg::kSubscriptOutOfRange, c.pos};
    return Value::Number(upper ? static_cast<double>(a.upper[static_cast<std::size_t>(dim - 1)]) : 0.0);
}
Value UBound(BuiltinCall& c) { return Bound(c, true); }
Value LBound(BuiltinCall& c) { return Bound(c, false); }

// Split(text [, delimiter [, count [, compare]]]).
Value Split(BuiltinCall& c) {
    if (IsNull(c, 0)) throw ScriptError{msg::kInvalidNull, c.pos};
    const std::u32string s = Decode(Text(c, 0));
    const std::u32string delimiter = Has(c, 1) ? Decode(Text(c, 1)) : std::u32string(U" ");
    const long count = Has(c, 2) ? Long(c, 2) : -1;
    if (count < -1) Invalid(c);
    const bool text = TextCompare(c, 3);
    std::vector<std::u32string> parts;
    // An empty text or a count of 0 leaves no parts, and the array gets the upper bound -1.
    if (!s.empty() && count != 0) {
        std::size_t at = 0;
        for (;;) {
            // Stops one part short of the count, so the last item takes the unsplit rest:
            // Split("a,b,c", ",", 2) gives "a" and "b,c".
            if (count > 0 && static_cast<long>(parts.size()) == count - 1) break;
            // An empty delimiter is treated as not found, which makes the whole text the only
            // item.
            const std::size_t hit = delimiter.empty() ? std::u32string::npos : Find(s, delimiter, at, text);
            if (hit == std::u32string::npos) break;
            parts.push_back(s.substr(at, hit - at));
            at = hit + delimiter.size();
            if (parts.size() > kMaxArrayItems) throw ScriptError{msg::kArrayTooLarge, c.pos};
        }
        // The rest may be empty: a text that ends with the delimiter gets an empty last item.
        parts.push_back(s.substr(at));
    }
    auto array = MakeArray({static_cast<long>(parts.size()) - 1}, c.pos, c.budget);
    for (std::size_t i = 0; i < parts.size(); ++i) array->items[i] = Value::String(Encode(parts[i]));
    return Value::Array(array);
}

// Join(array [, delimiter]).
Value Join(BuiltinCall& c) {
    const ArrayData& a = ArrayArg(c, 0);
    // Only arrays of one dimension can be joined.
    if (a.upper.size() != 1) throw ScriptError{msg::kSubscriptOutOfRange, c.pos};
    const std::string delimiter = Has(c, 1) ? Text(c, 1) : std::string(" ");
    std::string out;
    for (std::size_t i = 0; i < a.items.size(); ++i) {
        if (i > 0) out += delimiter;
        // A Null item adds no text but keeps its delimiter: "a", Null and "b" joined with "-" give
        // "a--b".
        if (!a.items[i].Is(T::Null)) out += ToText(a.items[i], c.pos);
        if (out.size() > kMaxTextLength) throw ScriptError{msg::kTextTooLong, c.pos};
    }
    return TextResult(c, out);
}

// --- Refused: a macro creates no objects (files, programs, registry and
// every other service of the platform are reached only through objects).

Value NoObjects(BuiltinCall& c) {
    // The message names the requested object when the first argument is a text, otherwise the
    // function itself.
    std::string what = c.spelled;
    if (!c.args.empty() && c.args[0].Is(T::String)) what = c.args[0].text;
    throw ScriptError{std::string(msg::kNoObjects) + "'" + what + "'", c.pos};
}

#undef NULL_PASSES

// Each entry holds the least and the greatest argument count and the function. Keys must be lower
// case, or a folded name will not find them. The map is built at the first call and not changed
// afterwards.
const std::unordered_map<std::string, Builtin>& Table() {
    static const std::unordered_map<std::string, Builtin> kTable = {
        {"abs", {1, 1, Abs}},
        {"sgn", {1, 1, Sgn}},
        {"sqr", {1, 1, Sqr}},
        {"exp", {1, 1, Exp}},
        {"log", {1, 1, Log}},
        {"sin", {1, 1, Sin}},
        {"cos", {1, 1, Cos}},
        {"tan", {1, 1, Tan}},
        {"atn", {1, 1, Atn}},
        {"int", {1, 1, Int}},
        {"fix", {1, 1, Fix}},
        {"round", {1, 2, Round}},
        {"cint", {1, 1, CInt}},
        {"clng", {1, 1, CLng}},
        {"cdbl", {1, 1, CDbl}},
        {"csng", {1, 1, CSng}},
        {"cbool", {1, 1, CBool}},
        {"cstr", {1, 1, CStr}},
        {"hex", {1, 1, Hex}},
        {"oct", {1, 1, Oct}},
        {"formatnumber", {1, 2, FormatNumberFn}},
        {"isnumeric", {1, 1, IsNumericFn}},
        {"isempty", {1, 1, IsEmptyFn}},
        {"isnull", {1, 1, IsNullFn}},
        {"isarray", {1, 1, IsArrayFn}},
        {"len", {1, 1, Len}},
        {"left", {2, 2, Left}},
        {"right", {2, 2, Right}},
        {"mid", {2, 3, Mid}},
        {"instr", {2, 4, InStr}},
        {"instrrev", {2, 4, InStrRev}},
        {"lcase", {1, 1, LCase}},
        {"ucase", {1, 1, UCase}},
        {"trim", {1, 1, TrimBoth}},
        {"ltrim", {1, 1, LTrim}},
        {"rtrim", {1, 1, RTrim}},
        {"replace", {3, 6, Replace}},
        {"space", {1, 1, Space}},
        {"string", {2, 2, StringFn}},
        {"strcomp", {2, 3, StrComp}},
        {"strreverse", {1, 1, StrReverse}},
        {"asc", {1, 1, Asc}},
        {"ascw", {1, 1, AscW}},
        {"chr", {1, 1, Chr}},
        {"chrw", {1, 1, ChrW}},
        {"array", {0, 1 << 16, ArrayFn}},
        {"ubound", {1, 2, UBound}},
        {"lbound", {1, 2, LBound}},
        {"split", {1, 4, Split}},
        {"join", {1, 2, Join}},
        {"createobject", {1, 2, NoObjects}},
        {"getobject", {0, 2, NoObjects}},
    };
    return kTable;
}

}  // namespace

// Expects the name already folded to lower case; null means it is no built-in. The pointer leads
// into the static table and stays valid while the process runs.
const Builtin* FindBuiltin(const std::string& name) {
    const auto& table = Table();
    const auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

// Names are looked up in lower case here as well, and the caller gets a copy. "vbtrue" is the
// number -1, not a Boolean. "vbnullchar" is built with a length because a literal "\0" would end
// at once and give an empty text.
std::optional<Value> FindBuiltinConstant(const std::string& name) {
    static const std::unordered_map<std::string, Value> kConstants = {
        {"vbcrlf", Value::String("\r\n")},
        {"vbnewline", Value::String("\r\n")},
        {"vbcr", Value::String("\r")},
        {"vblf", Value::String("\n")},
        {"vbtab", Value::String("\t")},
        {"vbnullstring", Value::String("")},
        {"vbnullchar", Value::String(std::string(1, '\0'))},
        {"vbbinarycompare", Value::Number(0)},
        {"vbtextcompare", Value::Number(1)},
        {"vbtrue", Value::Number(-1)},
        {"vbfalse", Value::Number(0)},
        {"vbusedefault", Value::Number(-2)},
    };
    const auto it = kConstants.find(name);
    if (it == kConstants.end()) return std::nullopt;
    return it->second;
}

}  // namespace qvscript
