#pragma once
// The stairs position as the calculation reads it from the position document:
// the header's design and load-combination codes, the materials, the flights,
// the landings, the crack input and the sketch file patterns, all as the
// stairs module writes them into "info" and "input". Numbers are the stored
// values (formulas are evaluated by the module before it writes).
#include <string>
#include <vector>

#include "helpers/DesignCodes.h"
#include "helpers/FieldRange.h"
#include "qvdom/qvdom.h"

namespace stovcalc {

// Kinds of a flight's end or a landing's edge load.
enum class EndLoadKind { FromFlight = 0, Given = 1, None = 2 };

// Load at a flight's end or a landing's edge: the support reaction of another
// flight's end, or given line loads (kN/m).
struct EndLoad {
    EndLoadKind kind = EndLoadKind::None;
    double g = 0.0, q = 0.0;  // kN/m, kind Given
    int flight = 0;           // index of the flight, kind FromFlight
    int end = 0;              // 0 its lower, 1 its upper end
};

struct Fire {
    bool on = false;
    int ort = 0;  // 0 internal, 1 external member
    int fwk = 0;  // 0 F 30-A ... 4 F 180-A
};

// Chosen (provided) reinforcement, cm²/m; 0 where none was chosen.
struct Chosen {
    double as1 = 0.0, as2 = 0.0;
};

struct Flight {
    std::string name;
    int skizze2d = 0, skizze3d = 0;
    bool risse = false;
    bool durch = false;
    EndLoad lower, upper;
    double putzLauf = 0, putzPodest = 0, nutzLauf = 0, nutzPodest = 0;  // kN/m²
    double h = 0, d = 0;                                                 // cm
    double laenge = 0, breite = 0;                                       // m
    double steigung = 0, auftritt = 0;                                   // cm
    double unbelastetU = 0, lastlaengeU = 0, einspU = 0;                 // m, m, %
    double unbelastetO = 0, lastlaengeO = 0, einspO = 0;
    double lpu = 0, lpo = 0, alu = 0, alo = 0;  // m
    Chosen unten, mitte, oben;
    double asMin = 0.0;
    Fire brand;
};

struct Landing {
    std::string name;
    int skizze2d = 0, skizze3d = 0;
    bool risse = false;
    int lagerungsart = 0;  // 0 two sides, 1 three sides
    EndLoad left, right;
    double putz = 0, nutz = 0;  // kN/m²
    double h = 0, d = 0;        // cm
    double laenge = 0, breite = 0, stovBreite = 0, abst = 0;  // m
    Chosen mxr, mxm, mym, md1, md2;
    double asMin = 0.0;
    Fire brand;
};

struct Cracks {
    bool last = false, zwang = false;
    int rissweite = 0;     // 0..2: wk 0.2, 0.3, 0.4 mm; SIA 262 the requirement class
    int stabbuendel = 1;
    double ds_mm = 0.0;    // estimated bar diameter
    double fcteff = 0.0;   // MN/m²; 0 when not given
    int kc = 0;            // 0 restraint by bending, 1 centric restraint
    bool hydratation = false;
};

// A material reference of "mate".
struct MaterialRef {
    std::string gruppe, spez;
};

struct Position {
    DocumentCode norm = DocumentCode(DesignCode::Din1045_1);  // "info" "norm", as stored
    int lknorm = 0;             // "info" "lknorm"
    double version = 0.0;
    std::string progname;
    MaterialRef betonLauf, betonPode, stahlLauf, stahlPode;
    std::vector<Flight> flights;
    std::vector<Landing> landings;
    Cracks risseLauf, rissePode;
    std::string skizze2dDatei, skizze3dDatei;

    // The design code the position names; Unknown for one it does not.
    DesignCode Code() const { return norm.Code(); }
};

// The declaration of the stored field a number of a flight or a landing is
// read from (label, unit, bounds); null for a number read from none.
const FieldRange* DeclarationOf(double Flight::*number);
const FieldRange* DeclarationOf(double Landing::*number);

// Reads the position from the document's root element. False when the root
// has no "input" (nothing to calculate).
bool ReadPosition(QVDOMHANDLE root, Position& position);

}  // namespace stovcalc
