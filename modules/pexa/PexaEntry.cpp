#include "pexa/PexaEntry.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "basedata/CBaseData.h"
#include "kernel/KernelGlobals.h"
#include "pexa/CPexaData.h"
#include "pexa/PexaCalc.h"
#include "pexa/PexaReport.h"
#include "pexa/PexaTexts.h"
#include "win/paths.h"

namespace {

FILE* g_checkLogFile = nullptr;

}  // namespace

void PexaSetCheckLogFile(FILE* file) { g_checkLogFile = file; }

PexaCheckLogScope::PexaCheckLogScope() : m_previous(g_kernelLog), m_previousCount(g_kernelLogCount) {
    g_kernelLog = g_checkLogFile ? g_checkLogFile : stderr;
    g_kernelLogCount = 0;
}

PexaCheckLogScope::~PexaCheckLogScope() {
    if (g_kernelLog) std::fflush(g_kernelLog);
    g_kernelLog = m_previous;
    g_kernelLogCount = m_previousCount;
}

int PexaCalcPosition(QVDOMHANDLE doc, int withOutput, CRtfOutput* output) {
    if (!QVDOM_GetRootElement(doc)) return 0;
    const PexaCheckLogScope log;
    // The data object calculating this document has just written its record
    // into it; any other caller gets a data object of its own.
    CPexaData* data = CPexaData::FindCalculating(doc);
    std::unique_ptr<CPexaData> eigene;
    if (!data) {
        eigene = std::make_unique<CPexaData>();
        data = eigene.get();
        data->Reset();
        data->m_hDoc = doc;
        data->ReadData(doc);
    }
    if (RechneDurchstanzen(data->m_record) != 0) {
        // A report of earlier results must not stand beside a position that has none.
        if (withOutput && !QVDOM_GetCompleteFileName(doc).empty()) {
            std::error_code ec;
            std::filesystem::remove(win::ToNativePath(GetOutputDocumentName(QVDOM_GetCompleteFileName(doc))), ec);
        }
        return 0;
    }
    if (withOutput && !PexaWriteReport(doc, *data, output)) return 0;
    return 1;
}

std::int64_t PexaCalcFunc(std::int64_t doc, int withOutput) {
    try {
        return PexaCalcPosition(doc, withOutput);
    } catch (...) {
        try {
            PexaMessage(PexaText("Pe1045", "Fehler in der Rechenroutine."));
        } catch (...) {
        }
        return 0;
    }
}
