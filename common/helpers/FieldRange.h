#pragma once
// The plausible range of one input field. Each module lists its fields in one
// table: the element of the record the field is stored in, its key there, its
// name as the messages and the pages say it (German; translated where shown),
// its bounds (both allowed) and its unit. The module's input check, the
// cells of its pages and its tests take the bounds from that table.
#include <string>
#include <string_view>

struct FieldRange {
    enum Kind { kNumber, kIndex };  // a measure, or an index into a list (a choice, a count)
    const char* element;  // "Rissdaten"
    const char* key;      // "WandHoehe"
    const char* label;    // "Wandhöhe H"
    double min;
    double max;
    const char* unit;  // "m"; "" without
    Kind kind = kNumber;

    bool Holds(double value) const { return value >= min && value <= max; }
};

// A text as a person types a number: blanks around it, a decimal comma for
// the point; read whole and finite, else false. An empty text is no number.
bool ReadTypedNumber(std::string_view text, double& value);
