#pragma once
// The plausible range of an input value, checked with the module's input
// before anything is calculated: a value outside its range (a wall 10^160 m
// high, a section 50,000 km wide, a bar-diameter index 99 of a table of 12)
// is refused with a message that names the field, the value as the file has
// it and the range allowed. Each module lists its ranges beside its checks.
#include <span>
#include <string>
#include <string_view>

#include "helpers/FieldRange.h"

// A number: "<field> = <value> <unit> liegt nicht zwischen <min> und <max> <unit>.";
// empty when min <= value <= max.
std::string NumberOutOfRange(std::string_view field, double value, double min, double max, std::string_view unit);
// An index into a table or a count: "<field> <value> liegt nicht zwischen <min> und <max>.";
// empty when min <= value <= max.
std::string IndexOutOfRange(std::string_view field, long value, long min, long max);
// A number written the way the messages write it: shortest, a point as the
// decimal sign, an exponent only where needed (1e+160).
std::string RangeNumberText(double value);

// A member whose bars do not lie inside its concrete (covers and bars
// larger than the dimension, or an effective depth that is not positive):
// "Der Querschnitt ist zu klein für seine Bewehrung: <dimension> = <value>
// <unit> ist nicht größer als <what> = <need> <unit>."; empty when value >
// need. The caller names the dimension as its field does and says what the
// needed room is made of ("Betondeckung oben + Betondeckung unten").
std::string TooSmallForItsBars(std::string_view dimension, double value, std::string_view what, double need,
                               std::string_view unit);

// The field of a module's table stored under that element and key; null
// when the table has none.
const FieldRange* FindField(std::span<const FieldRange> table, std::string_view element, std::string_view key);
// The same for a field the caller knows the table has: one it lacks is a
// programming error (asserted; unbounded in a release build).
const FieldRange& RequiredField(std::span<const FieldRange> table, std::string_view element, std::string_view key);
// The field's message for a value outside its range, in the form above for
// its kind, with the label as the caller translated it; empty when inside.
// A field where 0 stands for "none": "<field> = <value> <unit> ist weder 0
// noch zwischen <min> und <max> <unit>."
std::string FieldOutOfRange(const FieldRange& field, std::string_view label, double value);
