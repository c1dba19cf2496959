#pragma once
// Writes the element "result" of a stairs position from the calculation's
// record, with the elements, attributes and units the stairs module reads:
// per flight "laufgruppe" (bending cm²/m, reactions kN/m, shear kN/m and
// cm²/m, cracks kNm, N/mm², mm, cm², fire kNm, -, °, cm) and per landing
// "podestgruppe". An aborted calculation leaves "abbruch" 1 and its message
// and no results.
#include "qvdom/qvdom.h"
#include "stovcalc/StovRecord.h"

namespace stovcalc {

// Replaces any "result" and "results" of the root by the new one.
void WriteResult(QVDOMHANDLE root, const StovResult& result);

}  // namespace stovcalc
