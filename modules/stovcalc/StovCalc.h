#pragma once
// The stairs calculation routine: reads "input" of a stairs position from the
// document, calculates flights and landings, writes "result" and, on
// request, the calculation document next to the position file.
#include <cstdint>

#include "qvdom/qvdom.h"

namespace stovcalc {

class StovRtfOutput;

// Calculates the position; with withOutput not 0 also writes the report
// through the given RTF component (the library itself when null). Returns 1
// when the position was calculated. Input it cannot calculate leaves "result"
// with "abbruch" 1, one message and no results, writes no report (an older
// one is removed) and returns 0; so does a document without root or "input".
int CalcPosition(QVDOMHANDLE doc, int withOutput, StovRtfOutput* output = nullptr);

// The routine the library exports as "calcFunc": CalcPosition, with nothing
// thrown past it; a failure inside shows "Fehler in der Rechenroutine." and
// leaves an aborted result.
std::int64_t CalcFunc(std::int64_t doc, int withOutput);

}  // namespace stovcalc
