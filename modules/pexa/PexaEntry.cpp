/*
 * Runs one punching-shear calculation from input record to outcome and, on request, report. The
 * exported routine and the data object's own call both end in PexaCalcPosition, whose body runs
 * inside RunCalcRoutine. One CPexaData serves the whole run: PexaCalculateRecord works on its
 * record, and the report and the final answer read that same record, so the calculation has to
 * come first.
 */
#include "pexa/PexaEntry.h"

#include <memory>

#include "frame/CalcRoutine.h"
#include "pexa/CPexaData.h"
#include "pexacalc/PexaCalc.h"
#include "pexacalc/PexaReport.h"

int PexaCalcPosition(QVDOMHANDLE doc, int withOutput, CRtfOutput* output, CPexaData* given) {
    return static_cast<int>(AnswerCaller(RunCalcRoutine(doc, withOutput, [output, given](CalcRun& run) {
        // What the calculation has to tell goes to the run, and back to the caller.
        const PexaCheckLogScope log([&run](const std::string& text) { run.Tell(text); });
        CPexaData* data = given;
        std::unique_ptr<CPexaData> own;
        // A given object is neither reset nor read again, so its record is calculated as it
        // stands, including values not yet written to the document.
        if (!data) {
            own = std::make_unique<CPexaData>();
            data = own.get();
            data->Reset();
            data->m_hDoc = run.Document();
            data->ReadData(run.Document());
        }
        const PexaCalcResult calc = PexaCalculateRecord(data->m_record);
        // Only Calculated goes on to the report; Stopped takes its reason along, and every other
        // outcome fails without one.
        switch (calc.outcome) {
            case CalcOutcome::Calculated: break;
            case CalcOutcome::Stopped: return RoutineResult::Stopped(calc.reason);
            default: return RoutineResult::Failed();
        }
        if (run.WithOutput()) {
            // The calculation writes the report and draws its sketch.
            PexaReportSettings settings;
            settings.printInput = data->Ausgabe_Eingabe != 0;
            settings.printResults = data->Ausgabe_Ergebnis != 0;
            settings.annotation = data->m_anmerkungen[0];
            if (!PexaWriteReport(run.Document(), data->m_record, settings, run.Report(), output))
                return RoutineResult::Failed();
        }
        return RoutineResult::Calculated(PexaNichtErfuellt(data->m_record.ein, data->m_record.erg));
    })));
}

std::int64_t PexaCalcFunc(std::int64_t doc, int withOutput) { return PexaCalcPosition(doc, withOutput); }

CCalcDLL::CallResult CPexaData::CallCalcRoutine(const std::string&, const std::string&, int withOutput) {
    // Passing this keeps the results in this object's record. A refused input and a failed report
    // both arrive as 0, hence as Failed.
    return PexaCalcPosition(m_hDoc, withOutput, nullptr, this) ? CCalcDLL::CallResult::Done
                                                                 : CCalcDLL::CallResult::Failed;
}
