#pragma once
// The stairs calculation routine: reads "input" of a stairs position from the
// document, calculates flights and landings, writes "result" and, on
// request, the calculation document next to the position file.
#include <cstdint>

#include "qvdom/qvdom.h"
#include "stovcalc/StovRecord.h"

class CRtfOutput;

namespace stovcalc {

// Calculates the position in the shell of every calculation routine
// (frame/CalcRoutine.h); with withOutput not 0 also writes the report
// through the given RTF component (the library itself when null). Returns 1
// when the position was calculated. Input it cannot calculate leaves
// "result" with "abbruch" 1, one message and no results, and no report; so
// does a document without "input". A document without root is not touched.
int CalcPosition(QVDOMHANDLE doc, int withOutput, CRtfOutput* output = nullptr);

// Calculates the position; on input it cannot calculate, abbruch with one message.
StovResult Calculate(const Position& position);

// The routine the library exports as "calcFunc".
std::int64_t CalcFunc(std::int64_t doc, int withOutput);

}  // namespace stovcalc
