#pragma once
// The strut-and-tie models of the corbel calculation and their design into
// the record's BralDesign (BralRecord.h):
// the corbel on a column (ties, strut, bearing, links after EC2 J.3 or the
// code's corbel rules) and the notched beam end as a half joint with a
// vertical hanger (EC2 10.9.4.6, model a)). Lengths in m, forces in kN,
// stresses in MN/m², areas in cm².
#include <string>

#include "bralcalc/BralRecord.h"

namespace bralcalc {

// Checks the input, builds the variant's model and designs it. Returns the
// reason why the position cannot be calculated (nothing filled then) or empty:
// a position whose model stands is refused still when a number lies outside
// its declared range (FirstRangeFault), as the module's input check refuses it.
std::string Design(const BralInput& input, BralDesign* design);

// Bars of the diameter for the area: 0 without area or diameter, -1 when no
// count an int holds gives it.
int BarCount(double area_cm2, double diameter_mm);
// A reinforcement the model needs (area above 0) with neither an area nor
// a bar chosen: its check against what is built is not made.
bool NotChecked(const TieDesign& t);
// The reinforcement provided covers the required (to the hundredth of a
// cm² the report prints); false where the check is not made.
bool Holds(const TieDesign& t);
// How the result and the report name such a check.
std::string NotCheckedText(const TieDesign& t);
double BarArea(double diameter_mm);  // cm²
// What the design leaves to the person: whether the bars fit side by side
// in the width they lie in (their clear spacing) is not checked.
std::string BarArrangementNotChecked(const BralDesign& d);

}  // namespace bralcalc
