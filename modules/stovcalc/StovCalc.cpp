/*
 * Takes one position through reading, calculation, result and report inside the shared routine
 * shell, which receives the outcome of the lambda. A position that cannot be read or calculated
 * ends the run before the report.
 */
#include "stovcalc/StovCalc.h"

#include "frame/CalcRoutine.h"
#include "stovcalc/StovInput.h"
#include "stovcalc/StovReport.h"
#include "stovcalc/StovResultWriter.h"
#include "stovcalc/StovText.h"

namespace stovcalc {

int CalcPosition(QVDOMHANDLE doc, int withOutput, CRtfOutput* output) {
    return static_cast<int>(AnswerCaller(RunCalcRoutine(doc, withOutput, [output](CalcRun& run) {
        Position position;
        if (!ReadPosition(run.Root(), position))
            return RoutineResult::Stopped(Tr("Die Position enthält keine Eingabe (\"input\")."));
        const StovResult result = Calculate(position);
        // Written before abbruch is looked at, so that a refused position also leaves its message
        // in the document.
        WriteResult(run.Root(), result);
        if (result.abbruch) return RoutineResult::Stopped(result.message);
        if (run.WithOutput()) {
            // A report the RTF component fails is no report; the shell tells why.
            StovReport report(output);
            if (!report.Write(run.Document(), run.Report(), result)) {
                run.Tell(report.Failure());
                return RoutineResult::Failed();
            }
        }
        return RoutineResult::Calculated(result.warnings);
    })));
}

std::int64_t CalcFunc(std::int64_t doc, int withOutput) { return CalcPosition(doc, withOutput); }

}  // namespace stovcalc
