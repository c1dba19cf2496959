#pragma once
// The corbel position as the calculation reads it: design code, variant ("B1"
// corbel on a column, "B2" notched beam end), the numbers of "geom", "last"
// and "bewe", the variant's concrete and steel from the copies embedded in
// their material references, the column loads, and the sketch pictures of "steu".
#include <string>
#include <vector>

#include "bralcalc/BralCodes.h"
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

struct BralInput {
    // Root and "info"
    std::string moduleName;
    double version = 0;
    DocumentCode norm = DocumentCode::Unknown("");  // "norm" of "info", as stored
    DesignCode code = DesignCode::Unknown;          // the code the corbel is designed by
    bool codeKnown = false;
    Variant variant = Variant::Unknown;

    // "geom": lengths in cm, angles in degrees, "aufh" in per cent.
    std::string bral_bez, balk_bez;
    double breite_s = 0, dicke_s = 0, delta_s = 0, hno_s = 0, aufh = 0;
    double hoehea_k = 0, hoehev_k = 0, dicke_k = 0, ausk_k = 0;
    double dicke_l = 0, breite_l = 0, hoehe_l = 0;
    double a_k = 0, a_b = 0;
    double breite_b = 0, hoehe_t = 0, hoehe_b = 0, ausk_b = 0, voute_b = 0;
    double hso_k = 0, hss_k = 0, hs_s = 0, hs_b = 0;
    double dsn_k = 0, dsn_b = 0;
    double sap = 0, sdsn = 0;

    // "last": forces in kN, moments in kNm.
    std::string nameg, nameq, snameg, snameq;
    double gamg = 0, gamq = 0, fvg = 0, fhg = 0, fvq = 0, fhq = 0;
    double sfvg = 0, smg = 0, sfvq = 0, smq = 0;

    // "bewe": diameters in mm, chosen areas in cm².
    double doz = 0, asoz = 0, duz = 0, asuz = 0, ds = 0, ass = 0;
    double dv = 0, asv = 0, dh = 0, ash = 0, dhs = 0, ashs = 0;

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

// One number of "geom" with what the report and the checks say of it.
struct GeomField {
    // What the model asks of the value: a dimension it builds on (> 0), one
    // it may do without (>= 0), or a value checked on its own.
    enum Need { Positive, NonNegative, OwnCheck };
    const char* key;
    double BralInput::*value;
    const char* label;
    const char* symbol;
    const char* unit;
    Variant variant;  // Unknown: belongs to both
    Need need;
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
