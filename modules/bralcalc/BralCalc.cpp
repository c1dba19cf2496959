/*
 * Carries one corbel position from its document to its results: the input is read and designed,
 * then either the stopping reason or the results go under the root. The report follows only when
 * output is asked for, from the same input and design.
 */
#include "bralcalc/BralCalc.h"

#include "bralcalc/BralInput.h"
#include "bralcalc/BralModels.h"
#include "bralcalc/BralReport.h"
#include "bralcalc/BralResultWriter.h"
#include "frame/CRtfOutput.h"
#include "frame/CalcRoutine.h"

namespace bralcalc {

int Calculate(QVDOMHANDLE doc, int withOutput, CRtfOutput* output) {
    return static_cast<int>(AnswerCaller(RunCalcRoutine(doc, withOutput, [output](CalcRun& run) {
        const BralInput input = ReadInput(run.Document());
        BralDesign design;
        const std::string fault = Design(input, &design);
        // Only a non-empty text stops the run; failed checks travel in the design and still get
        // results and a report.
        if (!fault.empty()) {
            WriteStopped(run.Root(), fault);
            return RoutineResult::Stopped(fault);
        }
        WriteResult(run.Root(), design);
        if (run.WithOutput()) {
            std::string failure;
            if (!WriteReport(run.Document(), run.Report(), input, design, output ? *output : CRtfOutput::Library(),
                             &failure)) {
                // It comes back to the caller with the run's outcome.
                run.Tell(failure);
                return RoutineResult::Failed();
            }
        }
        return RoutineResult::Calculated(design.failedChecks);
    })));
}

}  // namespace bralcalc
