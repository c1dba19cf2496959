#pragma once
// The result sketches of the stairs: one small diagram of a check's results
// on a 2D canvas. Bending shows the reinforcement above and below the
// member's strip (with the crack reinforcement when asked, and for a landing
// a plan pictogram from its input with the section marked), support forces
// the permanent and variable loads as bars, shear the stirrups beside a
// pictogram of the support. World units, x to the right and y up; each
// sketch clears the canvas and fits its view, the name of the member leads
// its title.
#include <string>

#include "stovcalc/StovRecord.h"

namespace graph2d {
class Canvas;
}

namespace stovcalc {

// Positions of a flight and sections of a landing (bits 16 up of the
// result tree's sketch codes).
constexpr int kFeld = 0x10000, kEinspannungUnten = 0x20000, kEinspannungOben = 0x30000;
constexpr int kMitLauf = 0x40000, kOhneLauf = 0x50000, kMxRand = 0x60000, kMxMitte = 0x70000, kMyMitte = 0x80000,
              kM1Drill = 0x90000, kM2Drill = 0xA0000;

// A place's reinforcement (cm²/m): as1 below, as2 above; with crack the
// restraint reinforcement of the crack check joins them, halved for the
// kind "hydratation".
struct BendingSketch {
    double as1 = 0, as2 = 0;
    std::string restraintKind;  // "zwang" "typ"
    double restraintAs = 0;     // "zwang" "asz"
    bool crack = false;
};
// Characteristic support forces (kN/m).
struct SupportForces {
    double g = 0, q = 0;
};

// The title's suffix of a landing's section; null for a code that names none.
const char* LandingSectionSuffix(int section);

// A flight's place (kFeld, kEinspannungUnten, kEinspannungOben; any other
// draws the span).
void DrawFlightBendingSketch(graph2d::Canvas* view, const std::string& name, int position, const BendingSketch& b);
// A landing's section (kMitLauf to kM2Drill; any other draws nothing), the
// landing's plan beside it from its input (none: no pictogram); the plate's
// sections from kMxRand on.
void DrawLandingBendingSketch(graph2d::Canvas* view, const std::string& name, int section, const BendingSketch& b,
                              const Landing* landing);
void DrawFlightSupportSketch(graph2d::Canvas* view, const std::string& name, SupportForces lower, SupportForces upper);
// A landing borne on two sides: the forces without the flights (both sides
// alike; shown where one of them is not 0) and with them, left and right.
void DrawLanding2SupportSketch(graph2d::Canvas* view, const std::string& name, SupportForces without,
                               SupportForces leftWith, SupportForces rightWith);
void DrawLanding3SupportSketch(graph2d::Canvas* view, const std::string& name, SupportForces side, SupportForces back);
// Stirrups (cm²/m) at the supports.
void DrawFlightShearSketch(graph2d::Canvas* view, const std::string& name, double aswUpper, double aswLower);
void DrawLanding2ShearSketch(graph2d::Canvas* view, const std::string& name, bool without, double aswWithout,
                             double aswLeft, double aswRight);
void DrawLanding3ShearSketch(graph2d::Canvas* view, const std::string& name, double aswSide, double aswBack);

}  // namespace stovcalc
