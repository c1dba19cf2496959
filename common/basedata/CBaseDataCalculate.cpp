// The calculate-and-save road of a module's data object: fingerprints of
// input and output, the checks, the calculation routine and the output
// documents.
#include "basedata/CBaseData.h"

#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "system/ScratchFolder.h"
#include "frame/CCalcDLL.h"
#include "frame/CProgDB.h"
#include "frame/CRegSettings.h"
#include "lingora/lingora.h"
#include "system/CFileSystem.h"
#include "system/CLogFile.h"
#include "system/FormatText.h"
#include "system/SaveFailure.h"
#include "ui/CRichTextViewer.h"
#include "ui/ResultDocuments.h"
#include "win/CWnd.h"
#include "win/msgbox.h"
#include "win/paths.h"

namespace {

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "BaseData", german);
}

// A setting of the product (0 when it is missing).
bool regFlag(const char* name) {
    int value = 0;
    g_RegSettings.GetRegInt("", name, value, 0);
    return value != 0;
}

bool fileExists(const std::string& path) {
    CFileSystem fs;
    return fs.FileExists(path);
}

bool canOpenForAppending(const std::string& path) {
    FILE* f = std::fopen(win::ToNativePath(path).c_str(), "ab");
    if (!f) return false;
    std::fclose(f);
    return true;
}

// The first number of a result element that is not finite, as "name = text"
// (a value attribute such as A = inf, or an entry of an item's float data);
// empty when every number is finite.
std::string firstNonFinite(QVDOMHANDLE result) {
    for (QVDOMHANDLE e = result; e;) {
        for (QVDOMHANDLE a = QVDOM_GetFirstAttrHandle(e); a; a = QVDOM_GetNextAttrHandle(a)) {
            const std::string name = QVDOM_GetAttrNameByHandle(a);
            if (name == "data") {
                std::vector<unsigned char> bytes(static_cast<std::size_t>(QVDOM_GetBinDataByHandle(a, nullptr)));
                QVDOM_GetBinDataByHandle(a, bytes.data());
                for (std::size_t i = 0; i + sizeof(float) <= bytes.size(); i += sizeof(float)) {
                    float v;
                    std::memcpy(&v, bytes.data() + i, sizeof v);
                    if (!std::isfinite(v)) return QVDOM_GetString(e, "title") + ": " + name;
                }
                continue;
            }
            const std::string text = QVDOM_GetStringByHandle(a);
            char* end = nullptr;
            const double d = std::strtod(text.c_str(), &end);
            if (end != text.c_str() && !std::isfinite(d)) return name + " = " + text;
        }
        if (const QVDOMHANDLE c = QVDOM_GetFirstChild(e)) {
            e = c;
            continue;
        }
        while (e && e != result && !QVDOM_GetNextChild(e)) e = QVDOM_GetParentElement(e);
        e = e && e != result ? QVDOM_GetNextChild(e) : 0;
    }
    return {};
}

void digestElement(QVDOMHANDLE e, CFingerPrint& fp) {
    fp.m_digest.fill(0);
    if (e) QVDOM_GetFingerPrint(e, fp.m_digest.data());
}

}  // namespace

// A save that fails says why; the file keeps its old content.
void CBaseData::saveDocument() {
    if (!QVDOM_SaveDoc(m_hDoc))
        AfxMessageBox(SaveFailureMessage(QVDOM_GetCompleteFileName(m_hDoc)), MB_OK | MB_ICONSTOP);
}

void CBaseData::storeFingerprint(const char* name, const CFingerPrint& fp) {
    const QVDOMHANDLE inf = info();
    if (root() && inf) QVDOM_SetBinData(inf, name, 16, fp.m_digest.data(), 1);
}

CFingerPrint CBaseData::storedFingerprint(const char* name) const {
    CFingerPrint fp;
    const std::vector<unsigned char> bytes = QVDOM_GetBinDataVector(info(), name);
    if (bytes.size() == 16) std::memcpy(fp.m_digest.data(), bytes.data(), 16);
    return fp;
}

BOOL CBaseData::IsInputChanged() const {
    if (!QVDOM_FindFirstChild(root(), "result")) return TRUE;
    CFingerPrint now;
    GetInputFingerprint(now);
    return now == storedFingerprint("input_fingerprint") ? FALSE : TRUE;
}

BOOL CBaseData::IsOutputChanged() const {
    CFingerPrint now;
    GetOutputFingerprint(now);
    return now == storedFingerprint("output_fingerprint") ? FALSE : TRUE;
}

void CBaseData::InvalidateInputFingerprint() { storeFingerprint("input_fingerprint", CFingerPrint()); }
void CBaseData::InvalidateOutputFingerprint() { storeFingerprint("output_fingerprint", CFingerPrint()); }

void CBaseData::StoreInputFingerprint() {
    CFingerPrint fp;
    GetInputFingerprint(fp);
    storeFingerprint("input_fingerprint", fp);
}

void CBaseData::StoreOutputFingerprint() {
    CFingerPrint fp;
    const std::string out = GetOutputFileName();
    if (fileExists(out) && canOpenForAppending(out)) GetOutputFingerprint(fp);
    storeFingerprint("output_fingerprint", fp);
}

void CBaseData::GetInputFingerprint(CFingerPrint& fp) const {
    digestElement(QVDOM_FindFirstChild(root(), "input"), fp);
}

void CBaseData::GetOutputFingerprint(CFingerPrint& fp) const {
    fp.m_digest.fill(0);
    if (!QVDOM_GetFingerPrintOfFile(GetOutputFileName(), fp.m_digest.data())) fp.m_digest.fill(0);
}

void CBaseData::StoreVarTableRtf() {
    if (m_progName == "uVEX") return;
    // The table is written in a private folder: a file of the user's named
    // like the position (".tmp.rtf") stays as it is.
    const ScratchFolder work;
    if (!work.IsValid()) return;
    const std::string file = work.File("vardef.tmp.rtf");
    auto store = [&] {
        QVDOMHANDLE files = QVDOM_FindFirstChild(root(), "rtfFiles");
        if (!files) files = QVDOM_AddChildElement(root(), "rtfFiles");
        QVDOM_StoreFileInAttr(files, "vardef", file, 1);
        std::remove(win::ToNativePath(file).c_str());
    };
    if (regFlag("buVEX") && m_progName != "HUKT") {
        if (m_uVEXData.m_bIsEmpty || m_uVEXData.m_rtf.GetBlockCount() != 1) return;
        const COLORREF formulaColor = RGB(7, 13, 255);
        m_uVEXData.Recalculate(m_uVEXData.m_rtf, &formulaColor, &m_uVEXData);
        // The file keeps the case of the position's path; a failed output was
        // told to the user and leaves nothing to store.
        if (WriteDocumentRtf(file.c_str(), m_uVEXData.m_nPage, nullptr, m_uVEXData.m_rtf)) store();
        return;
    }
    if (m_varDef.GetCount() == 0) return;
    m_varDef.WriteRtf(file, FALSE);
    store();
}

CBaseData::CalcResult CBaseData::Calculate(BOOL bOutput, BOOL bRedraw) {
    if (m_bBusy) return {0, 1, 0, 0};  // a nested request while calculating
    // Busy until the road ends, however it ends.
    struct BusyGuard {
        int& flag;
        explicit BusyGuard(int& f) : flag(f) { flag = 1; }
        ~BusyGuard() { flag = 0; }
    } busy(m_bBusy);
    const char* failure = nullptr;
    std::string detail;
    try {
        return calculate(bOutput, bRedraw);
    } catch (const std::exception& e) {
        failure = "Fehler bei der Berechnung der Position:\n%s";
        detail = e.what();
    } catch (...) {
        failure = "Fehler bei der Berechnung der Position:\n%s";
        detail = "unbekannte Ausnahme";
    }
    // A failure of the road itself is reported as one of the routine is, and
    // logged; the next request calculates again.
    StartupLog().AppendLine(("CBaseData::Calculate: " + detail).c_str());
    AfxMessageBox(FormatTextV(translate(failure), detail), MB_OK);
    if (root() && info()) InvalidateInputFingerprint();
    return {0, 1, 0, 0};
}

CBaseData::CalcResult CBaseData::calculate(BOOL bOutput, BOOL bRedraw) {
    if (!m_hDoc) return {0, 1, 0, 0};
    CalcResult result;
    if (m_norm == kUnknownNormCode) {
        // A design code nobody knows is never calculated under another's name.
        AfxMessageBox(FormatTextV(translate("Die Position nennt die Norm '%s', die das Programm nicht kennt.\n"
                                            "Sie wird nicht gerechnet."),
                                  QVDOM_GetString(info(), "norm")),
                      MB_OK);
        return result;
    }
    const bool saveAlways = regFlag("bSaveAlways");
    WriteData(m_hDoc);

    const CProgInfo* prog = g_ProgDB.GetProgram(m_progName, m_moduleName);
    if (!prog) {
        AfxMessageBox(FormatTextV(translate("Unbekannte Programm-Kennung %s/%s"), m_progName, m_moduleName), MB_OK);
        return {0, 0, 0, 0};
    }
    const bool separateOutput = !prog->rtfDLLName.empty() && !prog->rtfProcName.empty();

    const BOOL outputWanted = bOutput;
    const std::string outputFile = GetOutputFileName();
    if (bOutput && outputFile.empty()) {
        // The output document lies next to the position file: a position
        // without a file name is calculated without one.
        AfxMessageBox(translate("Die Position hat keinen Dateinamen: es wird kein Ausgabedokument geschrieben."),
                      MB_OK | MB_ICONINFORMATION);
        bOutput = FALSE;
    }
    bool inputChanged = IsInputChanged() != FALSE;
    bool outputChanged = false;
    if (bOutput) {
        outputChanged = inputChanged || !fileExists(outputFile) || IsOutputChanged();
        if (outputChanged) std::remove(win::ToNativePath(outputFile).c_str());
    }
    if (prog->rtfDLLName.empty() && prog->rtfProcName.empty()) inputChanged = inputChanged || outputChanged;
    if (outputChanged) {
        m_lkData.StoreProtocols();
        StoreVarTableRtf();
    }

    if (inputChanged) {
        if (saveAlways) saveDocument();
        bool checksPassed = false;
        std::vector<std::string> messages;
        if (m_bPlausibilityV2) {
            CPlauCtrlV2 list;
            checksPassed = CheckPlausibility(list, 0);
            if (!checksPassed || list.GetWarningCount() > 0) {
                CPlauCtrlV2::CPlauDlg dlg(nullptr);
                dlg.SetMessageList(&list);
                const INT_PTR answer = dlg.DoModal();
                if (answer == IDOK) {
                    list.GotoInput(dlg.GetSelectedMessage());
                    checksPassed = false;
                } else if (answer == IDCANCEL) {
                    // Cancelling never calculates, warnings or not.
                    result.cancelled = 1;
                    checksPassed = false;
                }
            }
            InvalidateInputFingerprint();
        } else {
            checksPassed = CheckInput(messages, 0);
        }
        result.checksPassed = checksPassed ? 1 : 0;

        if (checksPassed) {
            CCalcDLL calc(prog->calcDLLName, prog->calcProcName);
            const QVDOMHANDLE r = root();
            for (const char* name : {"result", "results", "exports"})
                if (const QVDOMHANDLE e = QVDOM_FindFirstChild(r, name)) QVDOM_DeleteElement(e);
            const int flag = bOutput && prog->rtfDLLName.empty() ? 1 : 0;
            const CCalcDLL::CallResult called = calc.Call(m_hDoc, flag);
            const bool threw = called == CCalcDLL::CallResult::Threw;
            QVDOMHANDLE res = QVDOM_FindFirstChild(r, "result");
            if (!res) res = QVDOM_FindFirstChild(r, "results");
            std::string nonFinite = threw ? std::string() : firstNonFinite(res);
            if (!nonFinite.empty()) {
                // Infinity or "not a number" is no result: the calculation failed.
                AfxMessageBox(FormatTextV(translate("Die Berechnung hat kein endliches Ergebnis geliefert (%s).\n"
                                                    "Es wird kein Ergebnis gespeichert."),
                                          nonFinite),
                              MB_OK);
            }
            if (threw || !nonFinite.empty()) {
                // A routine that threw has not finished: what it left is not a
                // result, and the next request calculates again.
                for (const char* name : {"result", "results"})
                    while (const QVDOMHANDLE e = QVDOM_FindFirstChild(r, name)) QVDOM_DeleteElement(e);
                if (flag) std::remove(win::ToNativePath(outputFile).c_str());
                InvalidateInputFingerprint();
            } else {
                // A routine that returns 0 has failed; one that returns another
                // value without writing "result" (its results stay in the module)
                // has finished.
                if (res) {
                    result.calcFinished =
                        QVDOM_GetIntWithDefault(res, "abbruch", 0) == 0 && called == CCalcDLL::CallResult::Done ? 1 : 0;
                } else {
                    result.noResultElement = 1;
                    result.calcFinished = called == CCalcDLL::CallResult::Done ? 1 : 0;
                }
                StoreInputFingerprint();
            }
        } else if (!m_bPlausibilityV2) {
            outputChanged = false;
            result.calcFinished = 0;
            if (!messages.empty()) {
                CPlausibilitaetDlg dlg(nullptr);
                dlg.SetMessages(messages);
                dlg.DoModal();
            }
            InvalidateInputFingerprint();
        }
    }

    if (outputChanged && separateOutput) {
        CCalcDLL output(prog->rtfDLLName, prog->rtfProcName);
        output.Call(m_hDoc, 1);
    }
    if (bOutput) {
        StoreOutputFingerprint();
    } else if (inputChanged) {
        InvalidateOutputFingerprint();
    }
    ReadResults(m_hDoc);
    if (!outputWanted && bRedraw) Draw2D(0);
    if (const QVDOMHANDLE files = QVDOM_FindFirstChild(root(), "rtfFiles")) QVDOM_DeleteElement(files);
    if (saveAlways) saveDocument();
    return result;
}

BOOL CBaseData::SilentCalc() {
    m_varDef.RefreshImportedValues();
    UpdateVariables();
    const CalcResult result = Calculate(TRUE, TRUE);
    // The position's results belong to its input: calculated now, or unchanged since.
    const BOOL upToDate = result.calcFinished || !IsInputChanged() ? TRUE : FALSE;
    const QVDOMHANDLE r = root();
    const QVDOMHANDLE input = QVDOM_FindFirstChild(r, "input");
    if (r && input) writeExportsAndCalculationDocument(r, input);
    return upToDate;
}

void InsertImportedValue(CBaseData& data, const CImportData::ImpVal& value) {
    InsertImportedValue(data.m_varDef, value);
}

void CBaseData::ShowOutput(CWnd* viewer) {
    if (!viewer || !viewer->m_hWnd) return;
    Calculate(TRUE, TRUE);
    const std::string out = GetOutputFileName();
    auto* box = dynamic_cast<CRichTextViewer*>(viewer);
    if (fileExists(out) && box)
        LoadRichTextFile(box, out);
    else if (!fileExists(out))
        viewer->SetWindowText(translate("\n\nAusgabedatei nicht vorhanden!"));
}

void CBaseData::OpenOutput() {
    Calculate(TRUE, TRUE);
    const std::string out = GetOutputFileName();
    if (fileExists(out)) OpenResultDocument(out);
}

void CBaseData::RecalculateAndOpenOutput() {
    if (root() && info()) InvalidateInputFingerprint();
    OpenOutput();
}
