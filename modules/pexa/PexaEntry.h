#pragma once
// The calculation entry of the punching-shear module: the routine the frame
// binds by name ("calcFunc") and its body, which takes the calculation's
// outcome and report (pexacalc) and tells its messages to the shell, which
// shows them in message boxes. It reads a position into a data object
// (CPexaData); the data object does not include this header.
#include <cstdint>
#include <string>

#include "pexacalc/PexaCalcRun.h"
#include "qvdom/qvdom.h"

class CPexaData;
struct PexaCalcRecord;
class CRtfOutput;

// The routine: calculates the position in the shell of every calculation
// routine (frame/CalcRoutine.h), on the record of the data object given (the
// one whose road calls it), else on a data object of its own that reads the
// document; each message of the calculation in a message box once the body
// has returned. With withOutput not 0 the calculation's report is written
// (through the given RTF component, the library itself when null) with the
// sketch the calculation draws. The results stay in the record; the
// document gets a result element that only says how the calculation went.
// Returns 1 when calculated (and, when asked for, reported); 0 when the input
// was refused or a check could not be made (the calculation's reason is the
// stop reason), or when the report could not be written.
int PexaCalcPosition(QVDOMHANDLE doc, int withOutput, CRtfOutput* output = nullptr, CPexaData* data = nullptr);

// The exported routine.
std::int64_t PexaCalcFunc(std::int64_t doc, int withOutput);
