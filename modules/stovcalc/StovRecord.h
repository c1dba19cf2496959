#pragma once
// The stairs calculation's record. Its input: the stairs position as the
// calculation reads it from the position document, the header's design and
// load-combination codes, the materials, the flights, the landings, the
// crack input and the sketch file patterns, all as the stairs module writes
// them into "info" and "input"; numbers are the stored values (formulas are
// evaluated by the module before it writes). Its results: per flight and
// landing the loads, the statics, the design of every place, shear, cracks
// and fire, and for the position the factors, materials and what was not
// computed. The result element and the report are written from it.
#include <string>
#include <vector>

#include "frame/CalcOutcome.h"
#include "helpers/DesignCodes.h"
#include "stovcalc/LoadFactors.h"
#include "stovcalc/StripDesign.h"

namespace stovcalc {

// ---- input ----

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
    double belastetU = 0, belastetO = 0;        // loaded lengths "geom_u_c_be", "geom_o_c_be" (m), for the sketch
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
    // The landing being edited ("active" of "pode"), whose size the support
    // blocks of the flights' sketches scale with, the 3D sketches' dimension
    // switch and the stored 3D view: the report's pictures are drawn as the
    // position shows them.
    int activeLanding = 0;
    int bemassung3d = 1;
    std::vector<float> perspektive3d;

    // The design code the position names; Unknown for one it does not.
    DesignCode Code() const { return norm.Code(); }
};

// ---- results ----

// One load of a member's model for the report, split into its permanent and
// imposed part: an area load (kN/m²) over [x0, x1] of the strip or plate, or
// a line load (kN/m) across the strip at x0 or along a plate's free edge from
// x0 to x1.
struct LoadRow {
    std::string what;
    double x0 = 0, x1 = 0;
    double g = 0, q = 0;
    bool line = false;
};

struct FirePoint {
    std::string ort, fwk;
    double mdfi = 0.0;  // kNm/m
    bool hasUtilisation = false;
    double utilisation = 0.0, thetaCr = 0.0;  // σs,fi / fyk, °C
    bool hasUmin = false;
    double umin_cm = 0.0, aTable_mm = 0.0, deltaA_mm = 0.0;
    double hMin_mm = 0.0;
    bool depthOk = false;
    // The axis distance of the bottom bars the section has, h - d (mm), and
    // whether it reaches the one the class needs (umin).
    double aVorh_mm = 0.0;
    bool axisOk = false;
    bool topReinforcement = false;  // a fixed end: the tables give no axis distance for it
    bool beyondTable = false;       // the class or the utilisation lies beyond the table or curve
    std::string whyNot;             // what of the point is not computed, and why
};

// A place of a member where the reinforcement is designed.
struct Place {
    bool present = false;
    std::string key;    // element name under "biegung" / "risse"
    std::string fireKey;  // element name under "brand"; empty: no fire point
    std::string label;  // for the report
    double x = 0.0, y = 0.0;  // where (m)
    double mG = 0, mQ = 0;    // characteristic moments (kNm/m)
    double mEd = 0, mPerm = 0;
    Bending bending;
    bool chosen = false;   // the user chose the reinforcement
    // Tension reinforcement (cm²/m): the chosen one, else the largest of the
    // bending, the minimum and the restraint reinforcement; it serves shear,
    // cracks and fire.
    double asProv = 0.0;
    bool bothFaces = false;  // twisting: As1 = As2 at both faces
    double asMax = 0.0;      // A_s,max of the strip (cm²/m)
    // The reinforcement of both faces: As vorh. and As2 (twisting: As vorh. at each).
    double AsTotal() const { return asProv + (bothFaces ? asProv : bending.as2); }
    bool crackLast = false, crackZwang = false;
    CrackLoad last;
    CrackRestraint zwang;
    bool fire = false;
    FirePoint firePoint;
};

struct SupportPoint {
    std::string key, label;
    double g = 0, q = 0;  // characteristic reactions (kN/m)
};

struct ShearPoint {
    std::string key, label;
    double vEd = 0, mEd = 0, asUnten = 0, asOben = 0;
    Shear shear;
};

struct FlightResult {
    std::string name;
    double span = 0, alphaDeg = 0, etaU = 0, etaO = 0;
    double gSwLanding = 0, gSwIncline = 0;  // kN/m²
    std::vector<LoadRow> loads;
    Place feld, unten, oben;
    double asMin = 0.0;
    SupportPoint au, ao;
    ShearPoint su, so;
    bool cracks = false, fire = false;
};

struct LandingResult {
    std::string name;
    bool plate = false;  // supported on three sides
    double span = 0, width = 0, stripWidth = 0;
    double gSw = 0;
    std::vector<LoadRow> loads;
    // Two sides: "ohne_lauf", "mit_lauf"; plate: "mx_rand", "mx_mitte",
    // "my_mitte", "m1_drill", "m2_drill".
    std::vector<Place> places;
    double asMin = 0.0;
    // Two sides: without the flights (one pair) and with them, left and right;
    // plate: at the side and at the back.
    std::vector<SupportPoint> supports;
    std::vector<ShearPoint> shears;
    bool cracks = false, fire = false;
};

struct StovResult {
    bool abbruch = false;
    std::string message;
    Position position;
    LoadFactors factors;
    Material matLauf, matPode;
    std::vector<FlightResult> flights;
    std::vector<LandingResult> landings;
    std::vector<std::string> notComputed;  // named in the report
    // Checks not satisfied or not made, each with the result it belongs to:
    // the member ("lauf/<i>", "podest/<j>" in the order of the result's
    // groups), then the part and the place as the result names them
    // ("podest/0/brand/mxr").
    std::vector<UnsatisfiedCheck> warnings;
};

}  // namespace stovcalc
