#pragma once
// The element "result" under the root of a corbel position: "konsole" or
// "balken" with the groups and keys the corbel module reads ("zuggurt",
// "druckstrebe", "auflager", "buegel", "aufhaengung"), or "abbruch" 1 with
// the reason and nothing else.
#include <string>

#include "bralcalc/BralRecord.h"
#include "qvdom/qvdom.h"

namespace bralcalc {

// Replaces any "result" or "results" under the root by the design's result.
void WriteResult(QVDOMHANDLE root, const BralDesign& design);
// Replaces them by a result with "abbruch" 1 and the message.
void WriteStopped(QVDOMHANDLE root, const std::string& message);

}  // namespace bralcalc
