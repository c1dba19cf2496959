#pragma once
// What the stairs calculation found for a position: per flight and landing
// the loads, the statics, the design of every place, shear, cracks and fire,
// and for the position the factors, materials and what was not computed.
// The result element and the report are written from this record.
#include <string>
#include <vector>

#include "frame/CalcOutcome.h"
#include "stovcalc/LoadFactors.h"
#include "stovcalc/StovInput.h"
#include "stovcalc/StripDesign.h"

namespace stovcalc {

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

// Calculates the position; on input it cannot calculate, abbruch with one message.
StovResult Calculate(const Position& position);

}  // namespace stovcalc
