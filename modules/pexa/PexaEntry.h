#pragma once
// The calculation entry of the punching-shear module: the routine the frame
// binds by name ("calcFunc"), its body, and the check log that is open while
// a position is calculated.
#include <cstdint>
#include <cstdio>

#include "qvdom/qvdom.h"

class CPexaData;
class CRtfOutput;

// Calculates the position: with the record of the data object that is
// calculating this document through the frame, else with a data object of
// its own that reads the document. With withOutput not 0 the report is
// written (through the given RTF component, the library itself when null).
// Returns 1 when calculated (and, when asked for, reported); 0 when the input
// was refused, a check could not be made or the report could not be written
// (one message says why). Nothing is written into the document.
int PexaCalcPosition(QVDOMHANDLE doc, int withOutput, CRtfOutput* output = nullptr);

// The exported routine: PexaCalcPosition with nothing thrown past it.
std::int64_t PexaCalcFunc(std::int64_t doc, int withOutput);

// The check log: opened for every calculation. Its warning lines go to the
// process's error stream, where the host prints the questions nobody
// answers, unless a test names another file (null: the error stream again).
void PexaSetCheckLogFile(FILE* file);

// Opens the check log for its lifetime and restores the kernel's log after.
class PexaCheckLogScope {
public:
    PexaCheckLogScope();
    ~PexaCheckLogScope();
    PexaCheckLogScope(const PexaCheckLogScope&) = delete;
    PexaCheckLogScope& operator=(const PexaCheckLogScope&) = delete;

private:
    FILE* m_previous;
    int m_previousCount;
};
