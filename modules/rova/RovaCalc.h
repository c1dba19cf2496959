#pragma once
// The calculation entry of the cross-section module: the kernel input of the
// section in a private temporary folder, the check runs per load collective
// and check, in beam mode the maximum required reinforcement and, when the
// output control asks for it, a second pass with that reinforcement fixed in
// the edge groups, and on request the report.
#include <cstdint>
#include <string>

#include "qvdom/qvdom.h"

class CRovaData;
class CRtfOutput;

struct RovaCalcResult {
    bool calculated = false;
    std::string message;  // why it was not calculated
};

// The calculation body on a data object that holds a position. Input it
// cannot take is refused with one message before anything is written; the
// result records then stay empty. The report goes through out (the library
// when null).
RovaCalcResult RovaCalcPosition(CRovaData& data, int withOutput, CRtfOutput* out = nullptr);

// The routine "rovaCalc": reads the position into a data object of its own,
// calculates it and writes it back. A position that was not calculated is
// left as it was, with "abbruch" 1 and the message in a "result" without
// check results, and keeps no report. Returns 1 when calculated; nothing is
// thrown past it.
std::int64_t RovaCalcFunc(std::int64_t doc, int withOutput, CRtfOutput* out = nullptr);
