#pragma once
// The strut-and-tie models of the corbel calculation and their design:
// the corbel on a column (ties, strut, bearing, links after EC2 J.3 or the
// code's corbel rules) and the notched beam end as a half joint with a
// vertical hanger (EC2 10.9.4.6, model a)). Lengths in m, forces in kN,
// stresses in MN/m², areas in cm².
#include <string>
#include <vector>

#include "bralcalc/BralCodes.h"
#include "frame/CalcOutcome.h"
#include "bralcalc/BralInput.h"
#include "bralcalc/StrutTie.h"

namespace bralcalc {

// A tie of the model with its reinforcement.
struct TieDesign {
    std::string key;       // result key suffix: "oben", "unten", "aufhaengung", "unten_balken"
    std::string label;     // for the report
    const char* diameterKey = "";  // the key of "bewe" that chooses the bar
    double force = 0;      // kN; 0 or less needs no reinforcement
    double area = 0;       // required As = force / fyd (cm²)
    double diameter = 0;   // chosen bar (mm); 0: none chosen
    int bars = 0;          // ceil(As / bar area), only with a diameter
    double provided = 0;   // bars x bar area (cm²)
};

// Links of a corbel (or of the nib, read as a corbel).
struct LinkDesign {
    int richtung = 2;          // 1 vertical (load distance above half the depth), 2 horizontal
    double asMain = 0;         // As,main the rule refers to (cm²)
    double resistance = 0;     // VRd,c (kN) where the rule asks for it
    bool resistanceUsed = false;
    bool required = false;     // the rule asks for links at all
    TieDesign vertical, horizontal;  // as "as_vertikal" ... and "as_horizontal" ...
    std::string rule;          // the rule applied, with its clause
};

struct StrutCheck {
    double theta = 0;        // degrees
    double force = 0;        // "aufzunehmen": the strut's force (kN, positive)
    double bearingLength = 0;  // a1: length of the bearing the strut starts from (m)
    double tieZone = 0;      // u: height of the tie zone, 2 x its cover to the centroid (m)
    double width = 0;        // strut width a1 sin θ + u cos θ (m)
    double thickness = 0;    // "dicke_k" or "breite_b" (m)
    double sigma = 0;        // the smaller of strut and node strength (MN/m²)
    double capacity = 0;     // "aufnehmbar": sigma x width x thickness / "sdsn" (kN)
    double utilisation = 0;
    double inBeam = 0;       // beam end: force of the first strut behind the hanger ("im_balken", kN)
};

struct BearingCheck {
    double area = 0;         // bearing plate (m²)
    double vorh = 0;         // FEd / area (MN/m²)
    double zul = 0;          // node strength / "sap" (MN/m²)
    double utilisation = 0;
};

struct BralDesign {
    Variant variant = Variant::Unknown;
    std::string typ;
    DesignCode code = DesignCode::Ec2;
    ConcreteDesign concrete;
    double fyd = 0;
    double FEd = 0;
    double HEdInput = 0;     // as the loads give it
    double HEd = 0;          // as designed: a horizontal force towards the column or beam relieves, it is not used
    double leverHorizontal = 0;  // corbel: height aH of HEd above the tie (m); beam: below
    double loadNodeX = 0;    // where the bearing force's line of action crosses the tie level (m)
    double leverArm = 0;     // corbel: z0 between tie and lower node; beam: nib strut rise (m)
    double suspensionShare = 0;  // corbel: aufh / 100
    StrutTieModel model;
    std::vector<TieDesign> ties;  // in the order the result lists them
    StrutCheck strut;
    bool hasBearing = false;
    BearingCheck bearing;
    LinkDesign links;
    std::vector<std::string> notComputed;  // what the result leaves out, and why
    // Checks that do not hold (utilisation above 1) and checks not made
    // (a reinforcement needed without a chosen bar), in the report's words,
    // each with the result it belongs to ("konsole/druckstrebe").
    std::vector<UnsatisfiedCheck> failedChecks;
};

// Checks the input, builds the variant's model and designs it. Returns the
// reason why the position cannot be calculated (nothing filled then) or empty:
// a position whose model stands is refused still when a number lies outside
// its declared range (FirstRangeFault), as the module's input check refuses it.
std::string Design(const BralInput& input, BralDesign* design);

// Bars of diameter_mm for area_cm2: ceil(area / bar area), 0 for no area.
// Bars of the diameter for the area: 0 without area or diameter, -1 when no
// count an int holds gives it.
int BarCount(double area_cm2, double diameter_mm);
// A reinforcement the model needs (area above 0) without a chosen bar: its
// check against the bars built is not made.
bool NotChecked(const TieDesign& t);
// How the result and the report name such a check.
std::string NotCheckedText(const TieDesign& t);
double BarArea(double diameter_mm);  // cm²

}  // namespace bralcalc
