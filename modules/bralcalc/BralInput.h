#pragma once
// The corbel position as the calculation reads it: design code, variant ("B1"
// corbel on a column, "B2" notched beam end), the numbers of "geom", "last"
// and "bewe", the variant's concrete and steel from the copies embedded in
// their material references, the column loads, and the sketch pictures of "steu".
#include <string>
#include <vector>

#include "bralcalc/BralCodes.h"
#include "bralcalc/BralFields.h"
#include "qvdom/qvdom.h"

namespace bralcalc {

enum class Variant { Unknown, Corbel, BeamEnd };

struct BralMaterial {
    std::string reference;  // "beton_konsole" ...
    std::string name;       // "C30/37", "B500B" ...
    std::string normName;   // the design code the database entry belongs to
    double strength = 0;    // fck or fyk, MN/m²; 0 when the reference holds no usable material
    bool present = false;   // the reference and its embedded material exist
    std::string property;      // "fck" or "fyk"
    bool hasStrength = false;  // the embedded material holds that property
    std::string strengthText;  // its "Wert01" as the position holds it
};

// The numbers of "geom", "last" and "bewe" are the position's records read
// through their rows (BralFields.h), as plain values.
struct BralInput : GeomRecord<double>, LastRecord<double>, BeweRecord<double> {
    // Root and "info"
    std::string moduleName;
    double version = 0;
    DocumentCode norm = DocumentCode::Unknown("");  // "norm" of "info", as stored
    DesignCode code = DesignCode::Unknown;          // the code the corbel is designed by
    bool codeKnown = false;
    Variant variant = Variant::Unknown;

    // The materials of the variant.
    BralMaterial concrete, steel;

    // "steu": the sketch pictures for the report.
    int skizze2d = 1, skizze3d = 1;
    std::string skizze2d_datei, skizze3d_datei;

    // Design loads: FEd = γg Fv,g + γq Fv,q, HEd likewise (kN).
    double FEd() const { return gamg * fvg + gamq * fvq; }
    double HEd() const { return gamg * fhg + gamq * fhq; }
};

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

// The first reason why the position cannot be calculated that the input alone
// shows (variant, geometry, loads, factors, suspension share, materials,
// strut inclination), checked in that order before anything is divided by
// a value of the input; empty when there is none. The models add the checks
// of their node geometry.
std::string FirstInputFault(const BralInput& input);

// The first number of the position outside its declared range (BralFields.h),
// in the words of the module's input check: "Wert "fvg" = 200000 kN liegt
// nicht zwischen -100000 und 100000 kN."; the geometry of the other variant
// is not looked at. Empty when every number lies within.
std::string FirstRangeFault(const BralInput& input);

}  // namespace bralcalc
