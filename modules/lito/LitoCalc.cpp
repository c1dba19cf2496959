#include "lito/LitoCalc.h"

#include <filesystem>
#include <system_error>

#include "lingora/lingora.h"
#include "lito/CLitoData.h"
#include "lito/CRtf_Lito_Ausgabe.h"
#include "win/msgbox.h"
#include "win/paths.h"

namespace {

// The report's start page and the two integers the RTF component takes at its open.
constexpr int kStartPage = 1;
constexpr int kOpenFlag = 0;
constexpr int kOpenMode = 0;

void markStopped(QVDOMHANDLE doc, const std::string& message) {
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    QVDOMHANDLE result = QVDOM_FindFirstChild(root, "result");
    if (!result) result = QVDOM_AddChildElement(root, "result");
    QVDOM_SetInt(result, "abbruch", 1);
    QVDOM_SetString(result, "message", message);
}

}  // namespace

int LitoCalcPosition(QVDOMHANDLE doc, int withOutput, CLitoRtfOutput* output) {
    if (!QVDOM_GetRootElement(doc)) return 0;
    CLitoData data;
    data.m_hDoc = doc;
    data.ReadData(doc);
    // The record calculates with the code and materials the position names.
    CRissBem& riss = data.m_rissBem;
    riss.Norm = data.m_nNorm;
    riss.BetonID = data.m_nBetonID;
    riss.StahlID = data.m_nBiegeStahlID;
    const bool done = riss.Bauteil == 0 ? riss.CalcBaseSlab() : riss.CalcWall();
    data.WriteData(doc);
    if (!done) {
        markStopped(doc, riss.m_stopMessage);
        // A report of earlier results must not stand beside a position that has none.
        if (withOutput) {
            std::error_code ec;
            std::filesystem::remove(win::ToNativePath(GetOutputDocumentName(QVDOM_GetCompleteFileName(doc))), ec);
        }
        return 0;
    }
    if (withOutput) {
        CRtf_Lito_Ausgabe report;
        report.m_pData = &data;
        if (output) report.m_pOutput = output;
        report.Write(doc, kStartPage, kOpenFlag, kOpenMode);
    }
    return 1;
}

std::int64_t LitoCalcFunc(std::int64_t doc, int withOutput) {
    try {
        return LitoCalcPosition(doc, withOutput);
    } catch (...) {
        // What was written so far is no result.
        try {
            const std::string message =
                LINGORA_Translate("QVI Eingabe", "kostra_i_lito", "calcFunc", "Fehler in der Rechenroutine.");
            AfxMessageBox(message, MB_OK);
            markStopped(doc, message);
        } catch (...) {
        }
        return 0;
    }
}
