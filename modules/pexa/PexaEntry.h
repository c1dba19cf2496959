#pragma once
// The calculation entry of the punching-shear module: the routine the frame
// binds by name ("calcFunc"), its body, and the check log that is open while
// a position is calculated.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "qvdom/qvdom.h"

class CPexaData;
struct PexaCalcRecord;
class CRtfOutput;

// The routine: calculates the position in the shell of every calculation
// routine (frame/CalcRoutine.h), with the record of the data object whose
// calculation the frame handed over for this document, else with a data
// object of its own that reads the document. With withOutput not 0 the
// report is written (through the given RTF component, the library itself
// when null). The results stay in the record; the document gets a result
// element that only says how the calculation went. Returns 1 when
// calculated (and, when asked for, reported); 0 when the input was refused
// or a check could not be made (the message it showed is the stop reason),
// or when the report could not be written.
int PexaCalcPosition(QVDOMHANDLE doc, int withOutput, CRtfOutput* output = nullptr);

// What the calculation of a record alone came to; the check log must be open.
enum class PexaRecordOutcome { Calculated, Stopped, NoFiniteResult };
// Calculates the record as the routine does, after the message that says
// why when it stops or gives a result that is no finite number.
PexaRecordOutcome PexaCalculateRecord(PexaCalcRecord& record);

// The exported routine.
std::int64_t PexaCalcFunc(std::int64_t doc, int withOutput);

// The check log: opened for every calculation. Its warning lines go to the
// process's error stream, where the host prints the questions nobody
// answers, unless a test names another file (null: the error stream again).
void PexaSetCheckLogFile(FILE* file);

// Opens the check log for its lifetime and restores the kernel's log after;
// keeps the last message the calculation showed.
class PexaCheckLogScope {
public:
    PexaCheckLogScope();
    ~PexaCheckLogScope();
    PexaCheckLogScope(const PexaCheckLogScope&) = delete;
    PexaCheckLogScope& operator=(const PexaCheckLogScope&) = delete;

    const std::string& LastMessage() const { return m_lastMessage; }
    // A message shown to the user, kept by the scope that is open.
    static void Told(const std::string& text);
    // Whether the scope that is open has shown this text already: a check
    // repeated for the governing load case says nothing new.
    static bool AlreadyTold(const std::string& text);

private:
    FILE* m_previous;
    int m_previousCount;
    PexaCheckLogScope* m_outer;
    std::string m_lastMessage;
    std::vector<std::string> m_told;
};
