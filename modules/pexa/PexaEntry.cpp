#include "pexa/PexaEntry.h"

#include <memory>

#include "frame/CalcRoutine.h"
#include "pexa/CPexaData.h"
#include "pexa/PexaReport.h"
#include "pexacalc/PexaCalc.h"
#include "win/msgbox.h"

void PexaShowMessage(const std::string& text) { AfxMessageBox(text, MB_OK); }

int PexaCalcPosition(QVDOMHANDLE doc, int withOutput, CRtfOutput* output, CPexaData* given) {
    return static_cast<int>(RunCalcRoutine(doc, withOutput, [output, given](CalcRun& run) {
        const PexaCheckLogScope log(PexaShowMessage);
        CPexaData* data = given;
        std::unique_ptr<CPexaData> own;
        if (!data) {
            own = std::make_unique<CPexaData>();
            data = own.get();
            data->Reset();
            data->m_hDoc = run.Document();
            data->ReadData(run.Document());
        }
        const PexaCalcResult calc = PexaCalculateRecord(data->m_record);
        switch (calc.outcome) {
            case CalcOutcome::Calculated: break;
            case CalcOutcome::Stopped: return RoutineResult::Stopped(calc.reason);
            default: return RoutineResult::Failed();
        }
        if (run.WithOutput() && !PexaWriteReport(run.Document(), *data, run.Report(), output))
            return RoutineResult::Failed();
        return RoutineResult::Calculated(PexaNichtErfuellt(data->m_record));
    }));
}

std::int64_t PexaCalcFunc(std::int64_t doc, int withOutput) { return PexaCalcPosition(doc, withOutput); }
