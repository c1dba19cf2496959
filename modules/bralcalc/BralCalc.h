#pragma once
// The corbel calculation: reads a corbel position ("B1" corbel on a column,
// "B2" notched beam end), designs it by strut-and-tie models and writes
// "result" under the root; with the output flag also the report.
#include "qvdom/qvdom.h"

class CRtfOutput;

namespace bralcalc {

// Calculates the position in the shell of every calculation routine
// (frame/CalcRoutine.h). Returns 1 when the position was calculated. A
// position that cannot be calculated gets "result" with "abbruch" 1 and the
// reason, no result items and no report, and 0 is returned; a report that
// cannot be written leaves the results and the report as they were, and 0.
// A document without root is not touched. The report goes through the RTF
// output given (the library when null).
int Calculate(QVDOMHANDLE doc, int withOutput, CRtfOutput* output = nullptr);

}  // namespace bralcalc
