#pragma once
// Reading the stairs position (the input part of the record, StovRecord.h)
// from the position document, and the declarations of the stored fields its
// numbers come from.
#include <string>

#include "helpers/FieldRange.h"
#include "qvdom/qvdom.h"
#include "stovcalc/StovRecord.h"

namespace stovcalc {

// The declaration of the stored field a number of a flight or a landing is
// read from (label, unit, bounds); null for a number read from none.
const FieldRange* DeclarationOf(double Flight::*number);
const FieldRange* DeclarationOf(double Landing::*number);

// Whether the bars at the effective depth d lie inside a member of the
// total depth h (both cm, as the pages enter them): the message naming both
// when d is not less than h ("Der Querschnitt ist zu klein für seine
// Bewehrung: ..."), empty when the bars lie inside.
std::string BarsOutsideSection(double h_cm, double d_cm);

// Reads the position from the document's root element. False when the root
// has no "input" (nothing to calculate).
bool ReadPosition(QVDOMHANDLE root, Position& position);

}  // namespace stovcalc
