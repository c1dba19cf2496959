#pragma once
// Reading the corbel position into the calculation's input (BralRecord.h)
// and the checks of that input before anything is designed: the geometry
// fields with what the models need of them, the first fault the input alone
// shows, and the first number outside its declared range.
#include <vector>

#include "bralcalc/BralRecord.h"
#include "helpers/FieldRange.h"
#include "qvdom/qvdom.h"

namespace bralcalc {

// Reads the position; missing elements and keys read as 0 or empty.
BralInput ReadInput(QVDOMHANDLE doc);

// One number of "geom" with what the report and the checks say of it; its
// key, label (as the page names it), unit and range are its row's (GeomRows).
struct GeomField {
    // What the model asks of the value: a dimension it builds on (> 0), one
    // it may do without (>= 0), or a value checked on its own.
    enum Need { Positive, NonNegative, OwnCheck };
    double GeomRecord<double>::*value;
    const char* symbol;
    Variant variant;  // Unknown: belongs to both
    Need need;
    const FieldRange* row = nullptr;  // the field's row: key, unit, range
    const char* key = nullptr;        // the row's
    const char* label = nullptr;      // the row's: as the page, the report and the messages name it
    const char* unit = nullptr;       // the row's; "" without
};
const std::vector<GeomField>& GeomFields();

// Whether the bars lie inside the member: a static depth addition (the
// distance of a reinforcement's axis from the face) against the dimension
// it lies in. With two faces the bars lie at that depth from both (the
// column's and the beam's bars on either side, the nib's tie below and its
// chord above), so the dimension holds twice the depth; with one face the
// effective depth, the dimension less the depth, is positive.
struct BarRoom {
    Variant variant;
    double GeomRecord<double>::*dimension;
    double GeomRecord<double>::*depth;
    int faces;        // 1 or 2
    bool equalFits;   // a dimension of exactly faces x depth holds the bars (they meet at its centre line)
};
// The rules in the order the input check names them.
const std::vector<BarRoom>& BarRooms();
// The rule's message when the geometry breaks it ("Der Querschnitt ist zu
// klein für seine Bewehrung: ..."), naming the dimension and the depth with
// their values; empty when the bars fit or the depth or the dimension is 0
// or less (missing, which its own check names).
std::string BarRoomFault(const BarRoom& rule, const GeomRecord<double>& geom);
// The field a member of the geometry is (its row's key, label, unit).
const GeomField& GeomFieldOf(double GeomRecord<double>::*value);

// The first reason why the position cannot be calculated that the input alone
// shows (variant, geometry, the bars' room, loads, factors, suspension share,
// materials, strut inclination), checked in that order before anything is divided by
// a value of the input; empty when there is none. The models add the checks
// of their node geometry.
std::string FirstInputFault(const BralInput& input);

// The first number of the position outside its declared range (BralFields.h),
// in the words of the module's input check: "Wert "fvg" = 200000 kN liegt
// nicht zwischen -100000 und 100000 kN."; the geometry of the other variant
// is not looked at. Empty when every number lies within.
std::string FirstRangeFault(const BralInput& input);

}  // namespace bralcalc
