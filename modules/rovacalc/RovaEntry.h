#pragma once
// The calculation entry of the cross-section module: the kernel input of the
// section in a private temporary folder, the check runs per load collective
// and check, in beam mode the maximum required reinforcement and, when the
// output control asks for it, a second pass with that reinforcement fixed in
// the edge groups, and on request the report.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/CalcOutcome.h"
#include "qvdom/qvdom.h"

class CRovaCalcData;
class CRtfOutput;
class ReportDraft;

struct RovaCalcResult {
    bool calculated = false;
    std::string message;  // why it was not calculated
    bool reported = true; // false: the report was asked for and could not be written
    // The checks that do not hold, as the report heads them, each with its
    // result record's number (calculated only).
    std::vector<UnsatisfiedCheck> unsatisfied;
    // What the user is told, in the order it arose: the refusal (message),
    // the steel taken for shear, the limit of checks, a report that could not
    // be written. The calculation opens no window; its caller shows them.
    std::vector<std::string> told;
};

// The calculation body on a data object that holds a position. It first
// forms the collectives of characteristic loads afresh from their formulas
// and the load rows (CRovaCalcData::FormCollectives). Input it
// cannot take is refused with one message before anything is written; the
// result records then stay empty. With a report draft the report is written
// into it, through out (the library when null).
RovaCalcResult RovaCalcPosition(CRovaCalcData& data, ReportDraft* report, CRtfOutput* out = nullptr);

// The routine "rovaCalc": reads the position into a data object of its own,
// calculates it and writes it back, in the shell of every calculation
// routine (frame/CalcRoutine.h). A position that was not calculated gets
// "abbruch" 1 and the message in a "result" without check results, and no
// report. Returns 1 when calculated.
std::int64_t RovaCalcFunc(std::int64_t doc, int withOutput, CRtfOutput* out = nullptr);
