#pragma once
// Reading the stairs position (the input part of the record, StovRecord.h)
// from the position document, and the declarations of the stored fields its
// numbers come from.
#include "helpers/FieldRange.h"
#include "qvdom/qvdom.h"
#include "stovcalc/StovRecord.h"

namespace stovcalc {

// The declaration of the stored field a number of a flight or a landing is
// read from (label, unit, bounds); null for a number read from none.
const FieldRange* DeclarationOf(double Flight::*number);
const FieldRange* DeclarationOf(double Landing::*number);

// Reads the position from the document's root element. False when the root
// has no "input" (nothing to calculate).
bool ReadPosition(QVDOMHANDLE root, Position& position);

}  // namespace stovcalc
