#pragma once
// One input field as it is declared once: the element of the record the
// field is stored in, its key there, its name as the messages and the pages
// say it (German; translated where shown), its plausible bounds (both
// allowed), its unit, whether it is a measure or an index, the print format
// of the cells that show it, where its bounds come from (a code clause or
// table, or what is plausible), and the value of a new record. Each module
// declares its records' fields in one table; the record binder
// (frame/RecordBinder.h) reads, writes and resets the record from it, the
// input check refuses what lies outside the bounds, the cells of the pages
// take format, unit and bounds from it, and the calculation reads its keys.
#include <string>
#include <string_view>

// Where a bound comes from when no code clause or product table gives it:
// a guard of this program against what no structure needs, or the entries
// of the list a choice offers.
inline constexpr const char* kPlausibilityBound = "plausibility bound of this program";
inline constexpr const char* kListEntries = "the entries of the list this program offers";

struct FieldRange {
    enum Kind { kNumber, kIndex };  // a measure, or an index into a list (a choice, a count)
    const char* element;  // "Rissdaten"
    const char* key;      // "WandHoehe"
    const char* label;    // "Wandhöhe H"
    double min;
    double max;
    const char* unit;  // "m"; "" without
    Kind kind = kNumber;
    const char* format = nullptr;  // "%.2lf kN": the cell's print format with the unit; null: no number cell
    const char* source = nullptr;  // "EN 1992-1-1 Table 7.2N", kPlausibilityBound, kListEntries; a module's table names one
    double def = 0.0;              // the value of a new or reset record
    // 0 stands for "none" (no reinforcement chosen, no landing part): it is
    // taken besides [min, max], whose min is then the least value that means
    // something. A value between (1e-320 cm²/m, printed 0.00) is neither.
    bool zeroMeansNone = false;

    bool Holds(double value) const { return (zeroMeansNone && value == 0.0) || (value >= min && value <= max); }
};

// The declaration of a field where 0 stands for "none": 0 and [min, max].
constexpr FieldRange ZeroOr(FieldRange field) {
    field.zeroMeansNone = true;
    return field;
}

// A text as a person types a number: blanks around it, a decimal comma for
// the point; read whole and finite, else false. An empty text is no number.
bool ReadTypedNumber(std::string_view text, double& value);

// A value that lies outside [min, max], written as the range messages write
// numbers (six significant digits), or where those would round it into the
// range as the shortest text that reads back as the value: 0.099999999
// against a bound of 0.1 is written so, not "0.1"; so is a value closer to
// 0 than a normal double (1e-320, not 9.99989e-321).
std::string OutsideNumberText(double value, double min, double max);
