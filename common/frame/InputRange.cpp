/*
 * Builds the refusal sentences for input values outside their bounds; an empty string means the
 * value is accepted. FieldOutOfRange picks the sentence from the field's declaration and hands the
 * simple cases on to IndexOutOfRange or NumberOutOfRange, while FindField and RequiredField fetch
 * such a declaration from a module's table. The German sentences are the lookup keys for their
 * translation, so changing their wording here also changes what is looked up.
 */
#include "frame/InputRange.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "frame/ModuleText.h"

namespace {

constexpr TextPlace kTexts = CommonTexts("Eingabebereich");

// An empty unit adds no trailing blank.
std::string withUnit(const std::string& number, std::string_view unit) {
    return unit.empty() ? number : number + " " + std::string(unit);
}

}  // namespace

std::string RangeNumberText(double value) {
    char buf[64];
    // Six significant digits at most: 50000 gives "50000", 1234567 gives "1.23457e+06".
    std::snprintf(buf, sizeof buf, "%.6g", value);
    return buf;
}

std::string NumberOutOfRange(std::string_view field, double value, double min, double max, std::string_view unit) {
    // Asked as "inside" rather than "outside": NaN fails both comparisons and so gets a message
    // instead of passing.
    if (value >= min && value <= max) return {};
    // Written with the digits that show it outside: "0.1" would read as in range.
    return TranslateFormat(kTexts, "%s = %s liegt nicht zwischen %s und %s.", std::string(field),
                           withUnit(OutsideNumberText(value, min, max), unit), RangeNumberText(min),
                           withUnit(RangeNumberText(max), unit));
}

std::string IndexOutOfRange(std::string_view field, long value, long min, long max) {
    if (value >= min && value <= max) return {};
    return TranslateFormat(kTexts, "%s %ld liegt nicht zwischen %ld und %ld.", std::string(field), value, min, max);
}

std::string TooSmallForItsBars(std::string_view dimension, double value, std::string_view what, double need,
                               std::string_view unit) {
    // Equality is refused too: 8 against a need of 8 leaves no room and gives the message.
    if (value > need) return {};
    return TranslateFormat(kTexts, "Der Querschnitt ist zu klein für seine Bewehrung: %s = %s ist nicht größer als %s = %s.",
                           std::string(dimension), withUnit(RangeNumberText(value), unit), std::string(what),
                           withUnit(RangeNumberText(need), unit));
}

const FieldRange* FindField(std::span<const FieldRange> table, std::string_view element, std::string_view key) {
    for (const FieldRange& f : table)
        if (element == f.element && key == f.key) return &f;
    return nullptr;
}

const FieldRange& RequiredField(std::span<const FieldRange> table, std::string_view element, std::string_view key) {
    const FieldRange* f = FindField(table, element, key);
    assert(f && "a field the module's table lacks");
    // Static because a reference to it is returned. With assert compiled out, a missing field gets
    // these bounds, wide enough for ordinary values.
    static const FieldRange kNone{"", "", "", -1e300, 1e300, ""};
    return f ? *f : kNone;
}

std::string FieldOutOfRange(const FieldRange& field, std::string_view label, double value) {
    if (field.Holds(value)) return {};
    // An index is named as a whole number only when it is one: 12.5 shown as
    // "12" would read as inside a table of 13.
    if (field.kind == FieldRange::kIndex && std::isfinite(value) && std::fabs(value) < 9e18 &&
        value == std::trunc(value))
        return IndexOutOfRange(label, static_cast<long>(value), static_cast<long>(field.min),
                               static_cast<long>(field.max));
    // Plain numbers arrive here, and also an index that is fractional, not finite or too large to
    // be cast to a 64-bit long. A null unit is treated as none.
    const std::string unit = field.unit ? field.unit : "";
    if (field.zeroMeansNone)
        return TranslateFormat(kTexts, "%s = %s ist weder 0 noch zwischen %s und %s.", std::string(label),
                               withUnit(OutsideNumberText(value, field.min, field.max), unit),
                               RangeNumberText(field.min), withUnit(RangeNumberText(field.max), unit));
    return NumberOutOfRange(label, value, field.min, field.max, unit);
}
