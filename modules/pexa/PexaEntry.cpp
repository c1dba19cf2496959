#include "pexa/PexaEntry.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "basedata/CBaseData.h"
#include "frame/CalcRoutine.h"
#include "kernel/KernelGlobals.h"
#include "pexa/CPexaData.h"
#include "pexa/PexaCalc.h"
#include "pexa/PexaReport.h"
#include "pexa/PexaText.h"

namespace {

FILE* g_checkLogFile = nullptr;
PexaCheckLogScope* g_openLog = nullptr;

// The first result of the record the report prints that is no finite number, as "name = value".
std::string firstNonFiniteResult(const PexaCalcRecord& r) {
    const std::pair<const char*, double> results[] = {
        {"vEd", r.vEd},     {"vEdMax", r.vEdMax}, {"vRdc", r.vRdc},     {"vRdmax", r.vRdmax},
        {"beta", r.beta},   {"ucrit", r.ucrit},   {"asxErf", r.asxErf}, {"asyErf", r.asyErf},
        {"Asw", r.Asw},     {"rhol", r.rhol},     {"kappa", r.kappa},   {"vEdL", r.vEdL},
    };
    for (const auto& [name, value] : results)
        if (!std::isfinite(value)) return FormatTextV("%s = %g", name, value);
    return {};
}

}  // namespace

void PexaSetCheckLogFile(FILE* file) { g_checkLogFile = file; }

PexaCheckLogScope::PexaCheckLogScope()
    : m_previous(g_kernelLog), m_previousCount(g_kernelLogCount), m_outer(g_openLog) {
    g_kernelLog = g_checkLogFile ? g_checkLogFile : stderr;
    g_kernelLogCount = 0;
    g_openLog = this;
}

PexaCheckLogScope::~PexaCheckLogScope() {
    if (g_kernelLog) std::fflush(g_kernelLog);
    g_kernelLog = m_previous;
    g_kernelLogCount = m_previousCount;
    g_openLog = m_outer;
}

void PexaCheckLogScope::Told(const std::string& text) {
    if (!g_openLog) return;
    g_openLog->m_lastMessage = text;
    g_openLog->m_told.push_back(text);
}

bool PexaCheckLogScope::AlreadyTold(const std::string& text) {
    return g_openLog && std::find(g_openLog->m_told.begin(), g_openLog->m_told.end(), text) != g_openLog->m_told.end();
}

PexaRecordOutcome PexaCalculateRecord(PexaCalcRecord& record) {
    if (RechneDurchstanzen(record) != 0) return PexaRecordOutcome::Stopped;
    // The results stay in the record: the shell cannot see them, so the
    // body looks at the ones the report prints.
    if (const std::string bad = firstNonFiniteResult(record); !bad.empty()) {
        TellNoFiniteResult(bad);
        return PexaRecordOutcome::NoFiniteResult;
    }
    return PexaRecordOutcome::Calculated;
}

int PexaCalcPosition(QVDOMHANDLE doc, int withOutput, CRtfOutput* output) {
    return static_cast<int>(RunCalcRoutine(doc, withOutput, [output](CalcRun& run) {
        const PexaCheckLogScope log;
        // The data object calculating this document has just written its
        // record into it; any other caller gets a data object of its own.
        CPexaData* data = dynamic_cast<CPexaData*>(CBaseData::CalculatingData(run.Document()));
        std::unique_ptr<CPexaData> own;
        if (!data) {
            own = std::make_unique<CPexaData>();
            data = own.get();
            data->Reset();
            data->m_hDoc = run.Document();
            data->ReadData(run.Document());
        }
        switch (PexaCalculateRecord(data->m_record)) {
            case PexaRecordOutcome::Stopped: return RoutineResult::Stopped(log.LastMessage());
            case PexaRecordOutcome::NoFiniteResult: return RoutineResult::Failed();
            case PexaRecordOutcome::Calculated: break;
        }
        if (run.WithOutput() && !PexaWriteReport(run.Document(), *data, run.Report(), output))
            return RoutineResult::Failed();
        return RoutineResult::Calculated(PexaNichtErfuellt(data->m_record));
    }));
}

std::int64_t PexaCalcFunc(std::int64_t doc, int withOutput) { return PexaCalcPosition(doc, withOutput); }
