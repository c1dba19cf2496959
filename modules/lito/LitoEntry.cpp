#include "lito/LitoEntry.h"

#include <map>

#include "frame/CalcRoutine.h"
#include "lito/CLitoData.h"
#include "litocalc/LitoReport.h"

namespace {

// The report's start page and the two integers the RTF component takes at its open.
constexpr int kStartPage = 1;
constexpr int kOpenFlag = 0;
constexpr int kOpenMode = 0;

// The notes of the documents being calculated (LitoOlderFileNote).
std::map<QVDOMHANDLE, std::string>& olderFileNotes() {
    static std::map<QVDOMHANDLE, std::string> notes;
    return notes;
}

std::string olderFileNote(QVDOMHANDLE doc) {
    const auto it = olderFileNotes().find(doc);
    return it == olderFileNotes().end() ? std::string() : it->second;
}

}  // namespace

LitoOlderFileNote::LitoOlderFileNote(QVDOMHANDLE doc, std::string text) : m_doc(doc) {
    m_before = olderFileNote(doc);
    olderFileNotes()[doc] = std::move(text);
}

LitoOlderFileNote::~LitoOlderFileNote() {
    if (m_before.empty())
        olderFileNotes().erase(m_doc);
    else
        olderFileNotes()[m_doc] = m_before;
}

int LitoCalcPosition(QVDOMHANDLE doc, int withOutput, CLitoRtfOutput* output) {
    return static_cast<int>(AnswerCaller(RunCalcRoutine(doc, withOutput, [output](CalcRun& run) {
        CLitoData data;
        data.m_hDoc = run.Document();
        data.ReadData(run.Document());
        // A value the calculation needs that the position does not hold, and
        // copies of the code and materials that disagree, name no position to
        // calculate, whoever calls the routine: the input stays as the file
        // holds it, and the stop record names each.
        std::vector<std::string> refused = data.m_readFaults.Lines();
        for (std::string& copy : data.StoredCopiesMessages()) refused.push_back(std::move(copy));
        if (!refused.empty()) {
            std::string reason;
            for (const std::string& line : refused) reason += (reason.empty() ? "" : "\n") + line;
            return RoutineResult::Stopped(reason);
        }
        if (data.m_olderFileDefault.empty()) data.m_olderFileDefault = olderFileNote(run.Document());
        // The record calculates with the code and materials the position names.
        CRissBem& riss = data.m_rissBem;
        riss.ein.Norm = data.m_nNorm;
        riss.ein.BetonID = data.m_nBetonID;
        riss.ein.StahlID = data.m_nBiegeStahlID;
        const bool done = riss.ein.Bauteil == 0 ? riss.CalcBaseSlab() : riss.CalcWall();
        for (const std::string& message : riss.meldungen.m_told) run.Tell(message);
        data.WriteData(run.Document());
        if (!done) return RoutineResult::Stopped(riss.meldungen.m_stopMessage);
        if (run.WithOutput()) {
            // The calculation library writes the report with its pictures.
            CRtf_Lito_Ausgabe report;
            report.m_pData = &data;
            if (output) report.m_pOutput = output;
            if (!report.Write(run.Document(), run.Report(), kStartPage, kOpenFlag, kOpenMode)) {
                run.Tell(report.m_failure);
                return RoutineResult::Failed();
            }
        }
        return RoutineResult::Calculated(riss.UnsatisfiedChecks());
    })));
}

std::int64_t LitoCalcFunc(std::int64_t doc, int withOutput) { return LitoCalcPosition(doc, withOutput); }
