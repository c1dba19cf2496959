#pragma once
// The corbel calculation: reads a corbel position ("B1" corbel on a column,
// "B2" notched beam end), designs it by strut-and-tie models and writes
// "result" under the root; with the output flag also the report.
#include "qvdom/qvdom.h"

namespace bralcalc {

// Returns 1 when the position was calculated. A position that cannot be
// calculated gets "result" with "abbruch" 1 and the reason, no result items,
// no report (a report of an earlier run is removed), and 0 is returned; so
// does a document without root. Nothing is thrown.
int Calculate(QVDOMHANDLE doc, int withOutput);

}  // namespace bralcalc
