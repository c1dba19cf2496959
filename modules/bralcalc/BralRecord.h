#pragma once
// The corbel calculation's record: what it reads of a corbel position
// (BralInput: design code, variant "B1" corbel on a column or "B2" notched
// beam end, the numbers of "geom", "last" and "bewe", the variant's concrete
// and steel from the copies embedded in their material references, the
// column loads, and the sketch settings of "steu") and what its design makes
// of it (BralDesign: the strut-and-tie model, its ties, strut, bearing and
// links with their checks). Lengths in m, forces in kN, stresses in MN/m²,
// areas in cm² unless a member says otherwise.
#include <string>
#include <vector>

#include "bralcalc/BralCodes.h"
#include "bralcalc/BralFields.h"
#include "bralcalc/StrutTie.h"
#include "frame/CalcOutcome.h"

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
// through their rows (BralFields.h), as plain values. The record is only
// read: the design takes it const and writes its own BralDesign, so the
// field groups stay its bases, the same records the pages' data holds over
// formula numbers.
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

    // "steu": the sketch pictures the report draws, their lettering scales
    // (1.0 = 100 %), the 3D sketch's dimension labels and the stored 3D view.
    int skizze2d = 1, skizze3d = 1;
    double schriftgrad2d = 1.0, schriftgrad3d = 1.0;
    int bemassung3d = 1;
    std::vector<float> perspektive3d;

    // Design loads: FEd = γg Fv,g + γq Fv,q, HEd likewise (kN).
    double FEd() const { return gamg * fvg + gamq * fvq; }
    double HEd() const { return gamg * fhg + gamq * fhq; }
};

// A tie of the model with its reinforcement. What is provided is what the
// person chose: the area typed as chosen ("gewählt: As") where there is one;
// else, with a chosen diameter, the bars the design counts for the required
// area; else nothing, and the check is not made.
struct TieDesign {
    std::string key;       // result key suffix: "oben", "unten", "aufhaengung", "unten_balken"
    std::string label;     // for the report
    double force = 0;      // kN; 0 or less needs no reinforcement
    double area = 0;       // required As = force / fyd (cm²)
    double diameter = 0;   // chosen bar (mm); 0: none chosen
    double chosen = 0;     // the area typed as chosen (cm²); 0: none typed
    int bars = 0;          // counted by the design: ceil(As / bar area), only with a diameter and no typed area
    double provided = 0;   // the typed area, else bars x bar area (cm²); 0: none
    bool Typed() const { return chosen > 0; }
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
    double barWidth = 0;     // the width the ties' bars lie in: the corbel's or the beam's (m)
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

}  // namespace bralcalc
