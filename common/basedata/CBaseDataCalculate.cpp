// The calculate-and-save road of a module's data object: fingerprints of
// input and output, the checks, the calculation routine and the output
// documents.
#include "basedata/CBaseData.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/CCalcDLL.h"
#include "frame/CProgDB.h"
#include "frame/CRegSettings.h"
#include "frame/CalcRoutine.h"
#include "frame/InputFaults.h"
#include "frame/ReportDraft.h"
#include "frame/ResultDocuments.h"
#include "lingora/lingora.h"
#include "system/CFileSystem.h"
#include "system/CLogFile.h"
#include "system/CallerMessages.h"
#include "system/FormatText.h"
#include "system/SaveFailure.h"
#include "system/ScratchFolder.h"
#include "system/UserDialogue.h"
#include "winsys/paths.h"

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

// A regular file this process may write; nothing is opened for writing (a
// pipe would wait for a reader).
bool canOpenForAppending(const std::string& path) {
    const std::string native = win::ToNativePath(path);
    struct stat st;
    return ::stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(native.c_str(), W_OK) == 0;
}

void digestElement(QVDOMHANDLE e, CFingerPrint& fp) {
    fp.m_digest.fill(0);
    if (e) QVDOM_GetFingerPrint(e, fp.m_digest.data());
}

}  // namespace

// A save that fails says why; the file keeps its old content.
void CBaseData::saveDocument(UserDialogue& dialogue) {
    if (!QVDOM_SaveDoc(m_hDoc))
        dialogue.Tell(SaveFailureMessage(QVDOM_GetCompleteFileName(m_hDoc)), UserDialogue::Tone::Stop);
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
        if (m_uVEXData.IsEmpty() || m_uVEXData.m_rtf.GetBlockCount() != 1) return;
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

namespace {

// The messages of a refused input, one a line.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

CBaseData::CalcResult outcomeOnly(int checksPassed, CalcOutcome outcome, std::string reason = {}) {
    CBaseData::CalcResult r;
    r.checksPassed = checksPassed;
    r.outcome = outcome;
    r.reason = std::move(reason);
    return r;
}

// The frame of the position: one header and one input, and one of each
// element the frame reads beside the module's input. Of two, the frame
// would read the first and the save would keep it, the other one's values
// lost (of two results, the one the calculation leaves behind the other
// would be shown); without a header no design code is known. The message
// that refuses the position; empty when its frame is whole.
std::string frameFaultsMessage(QVDOMHANDLE r) {
    if (!r) return {};
    for (const char* name : {"info", "input"}) {
        if (const int count = ChildCount(r, name); count > 1)
            return FormatTextV(translate("Das Element \"%s\" steht %d-mal in der Position; gelesen würde nur das "
                                         "erste.\nSie wird nicht gerechnet."),
                               std::string(name), count);
    }
    if (!QVDOM_FindFirstChild(r, "info") && QVDOM_FindFirstChild(r, "input"))
        return translate("Die Position hat keinen Kopf (das Element \"info\" fehlt).\nSie wird nicht gerechnet.");
    InputFaults twice;
    for (const char* name : {"colors", "result", "results", "exports"}) twice.One(r, name);
    const QVDOMHANDLE input = QVDOM_FindFirstChild(r, "input");
    for (const char* name : {"uVEX", "annotations", "vardef", "lastUeberlagerung", "lastUebernahme"})
        twice.One(input, name);
    if (twice.Empty()) return {};
    return joined(twice.Lines()) + "\n" + translate("Die Position wird nicht gerechnet.");
}

}  // namespace

CCalcDLL::CallResult CBaseData::CallCalcRoutine(const std::string& library, const std::string& routine,
                                                int withOutput) {
    CCalcDLL calc(library, routine);
    return calc.Call(m_hDoc, withOutput);
}

CBaseData::CalcResult CBaseData::Calculate(BOOL bOutput, BOOL bRedraw) {
    UserDialogue& dialogue = ScreenDialogue();
    if (m_bBusy) return outcomeOnly(1, CalcOutcome::Failed);  // a nested request while calculating
    // Busy until the road ends, however it ends.
    struct BusyGuard {
        int& flag;
        explicit BusyGuard(int& f) : flag(f) { flag = 1; }
        ~BusyGuard() { flag = 0; }
    } busy(m_bBusy);
    std::string detail;
    try {
        CalcResult result = calculate(bOutput, bRedraw, dialogue);
        // A refused or failed request leaves results and report as they
        // were: a view of them need not load them again (nor ask again).
        if (result.outcome == CalcOutcome::Calculated) ++m_outputChanges;
        return result;
    } catch (const std::exception& e) {
        detail = e.what();
    } catch (...) {
        detail = "unbekannte Ausnahme";
    }
    // A failure of the road itself is reported as one of the routine is, and
    // logged; the next request calculates again.
    StartupLog().AppendLine(("CBaseData::Calculate: " + detail).c_str());
    const std::string message = FormatTextV(translate("Fehler bei der Berechnung der Position:\n%s"), detail);
    dialogue.Tell(message);
    if (root() && info()) InvalidateInputFingerprint();
    return outcomeOnly(1, CalcOutcome::Failed, message);
}

// What one request to calculate has settled before its input is checked.
struct CBaseData::CalcRoad {
    const CProgInfo* prog = nullptr;
    bool separateOutput = false;  // the program record names an output routine of its own
    BOOL outputWanted = FALSE;    // as asked
    BOOL withOutput = FALSE;      // as written: none for a position without a file name
    std::string outputFile;
    bool inputChanged = false;
    bool outputChanged = false;
    bool callOutputRoutine = false;
};

CBaseData::CalcResult CBaseData::calculate(BOOL bOutput, BOOL bRedraw, UserDialogue& dialogue) {
    // Noted while the pictures were written for this output; a calculation
    // after this one writes them anew.
    const std::vector<std::string> unwrittenPictures = std::exchange(m_unwrittenPictures, {});
    if (!m_hDoc) return outcomeOnly(1, CalcOutcome::Failed);
    if (const std::string why = positionRefusal(); !why.empty()) {
        dialogue.Tell(why);
        return outcomeOnly(0, CalcOutcome::Refused, why);
    }
    const bool saveAlways = regFlag("bSaveAlways");
    // The page's verdict and its lines without value are those of a pass
    // over the page as it stands: a page read and not yet calculated is
    // calculated now.
    if (CalculatesItsPage() && !m_uVEXData.Calculated()) UpdateVariables();
    WriteData(m_hDoc);
    // A formula that gives no value (an undefined variable, a division by
    // zero) is never calculated with the value it held before, nor as 0.
    if (const std::string formulas = FormulaFaultsMessage(m_hDoc); !formulas.empty()) {
        dialogue.Tell(formulas);
        InvalidateInputFingerprint();
        return outcomeOnly(0, CalcOutcome::Refused, formulas);
    }
    if (auto refused = calculationDocumentRefusal(dialogue)) return *refused;

    CalcRoad road;
    if (auto stopped = settleRoad(bOutput, road, dialogue)) return *stopped;
    if (road.outputChanged) {
        // A sketch picture the report shows that could not be written (a
        // full disk) read "nicht gefunden" in a report "fehlerfrei": a
        // failed write, said as such; the report and the results stay.
        if (!unwrittenPictures.empty()) {
            std::string message;
            for (const std::string& line : unwrittenPictures) message += line + "\n";
            message += translate("Die Position wird nicht gerechnet.");
            dialogue.Tell(message);
            return outcomeOnly(0, CalcOutcome::Failed, message);
        }
        m_lkData.StoreProtocols();
        StoreVarTableRtf();
        if (auto refused = calculationDocumentRefusal(dialogue)) return *refused;
    }

    CalcResult result = outcomeOnly(0, CalcOutcome::UpToDate);
    const ReportSnapshot reportBefore(road.outputChanged ? road.outputFile : std::string());
    road.callOutputRoutine = road.outputChanged && road.separateOutput;
    if (road.inputChanged) checkAndRun(road, reportBefore, result, dialogue);
    finishRoad(road, bRedraw, saveAlways, result, dialogue);
    return result;
}

// Why the position is not calculated as it stands (its frame, its version,
// its design code, a number half read); empty when nothing refuses it.
std::string CBaseData::positionRefusal() const {
    if (std::string frame = frameFaultsMessage(root()); !frame.empty()) return frame;
    // The version says how the module reads its input (older versions store
    // some records otherwise): a position that names none is not read as
    // the oldest of them.
    if (const std::string version = QVDOM_GetString(root(), "version");
        version.find_first_not_of(" \t\r\n") == std::string::npos)
        return translate("Die Position nennt keine Version (\"version\" fehlt oder ist leer); "
                         "das Format ihrer Eingabe ist nicht bekannt.\nSie wird nicht gerechnet.");
    if (!m_norm.IsNumber()) {
        // A design code nobody knows is never calculated under another's name.
        const QVDOMHANDLE header = info();
        return header && !QVDOM_HasAttr(header, "norm")
                   ? translate("Die Position nennt keine Norm (\"norm\" fehlt in \"info\").\nSie wird nicht gerechnet.")
                   : FormatTextV(translate("Die Position nennt die Norm '%s', die das Programm nicht "
                                           "kennt.\nSie wird nicht gerechnet."),
                                 m_norm.Text());
    }
    // A number half read is never calculated, nor written back in place of the user's text.
    return UnreadableNumbersMessage(m_hDoc);
}

// Nor is a position whose calculation document has a line without a value:
// its results and exports would be 0 in place of what the line says.
std::optional<CBaseData::CalcResult> CBaseData::calculationDocumentRefusal(UserDialogue& dialogue) {
    const std::string errors = CalculationDocumentErrorsMessage();
    if (errors.empty()) return std::nullopt;
    dialogue.Tell(errors);
    if (const QVDOMHANDLE files = QVDOM_FindFirstChild(root(), "rtfFiles")) QVDOM_DeleteElement(files);
    InvalidateInputFingerprint();
    return outcomeOnly(0, CalcOutcome::Refused, errors);
}

// The program record, the output document and what changed since the last
// calculation; the outcome when the request ends here.
std::optional<CBaseData::CalcResult> CBaseData::settleRoad(BOOL bOutput, CalcRoad& road, UserDialogue& dialogue) {
    road.prog = g_ProgDB.GetProgram(m_progName, m_moduleName);
    if (!road.prog) {
        const std::string message = FormatTextV(translate("Unbekannte Programm-Kennung %s/%s"), m_progName, m_moduleName);
        dialogue.Tell(message);
        return outcomeOnly(0, CalcOutcome::Failed, message);
    }
    road.separateOutput = !road.prog->rtfDLLName.empty() && !road.prog->rtfProcName.empty();
    road.outputWanted = road.withOutput = bOutput;
    road.outputFile = GetOutputFileName();
    if (road.withOutput && road.outputFile.empty()) {
        // The output document lies next to the position file: a position
        // without a file name is calculated without one.
        dialogue.Tell(translate("Die Position hat keinen Dateinamen: es wird kein Ausgabedokument geschrieben."),
                      UserDialogue::Tone::Information);
        road.withOutput = FALSE;
    }
    // A report that cannot take the output document's place (a write-protected
    // one, a folder or a pipe of that name) is said before anything is
    // calculated; a pipe is never opened, it would wait for a writer.
    if (const std::string why = road.withOutput ? WhyReportNotWritable(road.outputFile) : std::string(); !why.empty()) {
        const std::string message = why + "\n" + translate("Die Position wird nicht gerechnet.");
        dialogue.Tell(message);
        return outcomeOnly(0, CalcOutcome::Refused, message);
    }
    // So is a sketch picture the report takes that could not be written anew:
    // the report would show the picture of an earlier input.
    if (road.withOutput && !m_reportPictureRefusal.empty()) {
        const std::string message = m_reportPictureRefusal + "\n" + translate("Die Position wird nicht gerechnet.");
        dialogue.Tell(message);
        return outcomeOnly(0, CalcOutcome::Refused, message);
    }
    road.inputChanged = IsInputChanged() != FALSE;
    // The output document is not removed before the routine runs: the
    // routine replaces it whole, and a request that fails keeps it.
    road.outputChanged =
        road.withOutput && (road.inputChanged || !fileExists(road.outputFile) || IsOutputChanged());
    if (road.prog->rtfDLLName.empty() && road.prog->rtfProcName.empty())
        road.inputChanged = road.inputChanged || road.outputChanged;
    return std::nullopt;
}

// The input checks and, when they pass, the routine; the refused input's
// faults are listed for the user.
void CBaseData::checkAndRun(CalcRoad& road, const ReportSnapshot& reportBefore, CalcResult& result,
                            UserDialogue& dialogue) {
    bool checksPassed = false;
    std::vector<std::string> messages;
    if (m_bPlausibilityV2) {
        checksPassed = ReviewPlausibility(messages, result.cancelled);
        InvalidateInputFingerprint();
    } else {
        checksPassed = CheckInput(messages, 0);
    }
    result.checksPassed = checksPassed ? 1 : 0;
    if (checksPassed) {
        runRoutine(road, reportBefore, result, dialogue);
        return;
    }
    result.outcome = CalcOutcome::Refused;
    result.reason = joined(messages);
    road.callOutputRoutine = false;
    if (!m_bPlausibilityV2 && !messages.empty()) dialogue.ListInputFaults(messages);
    InvalidateInputFingerprint();
}

// The calculation routine on the checked input, and what its run came to.
void CBaseData::runRoutine(CalcRoad& road, const ReportSnapshot& reportBefore, CalcResult& result,
                           UserDialogue& dialogue) {
    const ResultSnapshot resultsBefore(m_hDoc);
    const QVDOMHANDLE r = root();
    for (const char* name : {"result", "results", "exports"})
        if (const QVDOMHANDLE e = QVDOM_FindFirstChild(r, name)) QVDOM_DeleteElement(e);
    const int flag = road.withOutput && road.prog->rtfDLLName.empty() ? 1 : 0;
    CCalcDLL::CallResult called = CCalcDLL::CallResult::NoRoutine;
    {
        // What the routine and the kernel it drives have to tell the user
        // comes back to this caller, which tells it once the routine has returned.
        CallerMessages told;
        called = CallCalcRoutine(road.prog->calcDLLName, road.prog->calcProcName, flag);
        for (const std::string& message : told.Take()) dialogue.Tell(message);
    }
    QVDOMHANDLE res = QVDOM_FindFirstChild(r, "result");
    if (!res) res = QVDOM_FindFirstChild(r, "results");
    const bool ranToItsEnd = called == CCalcDLL::CallResult::Done || called == CCalcDLL::CallResult::Failed;
    const std::string nonFinite = ranToItsEnd ? FirstNonFiniteNumber(res) : std::string();
    // The routine read a number the module's data did not: the same as above, found later.
    const std::string unreadable = ranToItsEnd ? UnreadableNumbersMessage(m_hDoc) : std::string();
    if (!unreadable.empty()) {
        result.reason = unreadable;
        dialogue.Tell(result.reason);
    } else if (!nonFinite.empty()) {
        // Infinity or "not a number" is no result: the calculation failed.
        result.reason = FormatTextV(translate("Die Berechnung hat kein endliches Ergebnis geliefert (%s).\n"
                                              "Es wird kein Ergebnis gespeichert."),
                                    nonFinite);
        dialogue.Tell(result.reason);
    }
    result.noResultElement = called != CCalcDLL::CallResult::Threw && !res ? 1 : 0;
    if (!ranToItsEnd || !nonFinite.empty() || !unreadable.empty()) {
        result.outcome = CalcOutcome::Failed;
    } else if (res && QVDOM_GetIntWithDefault(res, "abbruch", 0) != 0) {
        result.outcome = CalcOutcome::Stopped;
        result.reason = QVDOM_GetString(res, "message");
    } else {
        // A routine that returns 0 has failed; one that returns another
        // value without writing "result" (its results stay in the
        // module) has finished.
        result.outcome = called == CCalcDLL::CallResult::Done ? CalcOutcome::Calculated : CalcOutcome::Failed;
    }
    switch (result.outcome) {
        case CalcOutcome::Calculated:
            result.calcFinished = 1;
            storeVerdict();
            StoreInputFingerprint();
            break;
        case CalcOutcome::Stopped:
            // The stop record stands in place of the results, without a report.
            StoreInputFingerprint();
            RemoveOutputDocument(m_hDoc);
            road.callOutputRoutine = false;
            break;
        default:
            // Whatever the routine left is no result: the results and
            // the report are as they were, and the next request
            // calculates again.
            resultsBefore.Restore();
            reportBefore.Restore();
            InvalidateInputFingerprint();
            road.callOutputRoutine = false;
            break;
    }
}

// The checks of the calculation page that do not hold join those of the
// module's routine in the stored verdict, which the frame's line, its box,
// the results page and the host's exit status read; the header's error
// count is their number.
void CBaseData::storeVerdict() {
    const QVDOMHANDLE r = root();
    std::vector<UnsatisfiedCheck> checks = StoredUnsatisfiedChecks(r);
    if (CalculatesItsPage()) {
        for (const std::string& check : m_uVEXData.UnsatisfiedChecks()) checks.emplace_back(check);
        // A routine that wrote no "result" (its results in "results") gets
        // one for the page's verdict.
        if (!m_uVEXData.UnsatisfiedChecks().empty() && !QVDOM_FindFirstChild(r, "result"))
            QVDOM_SetInt(QVDOM_AddChildElement(r, "result"), "abbruch", 0);
        StoreUnsatisfiedChecks(r, checks);
    }
    m_errors = static_cast<int>(checks.size());
    if (const QVDOMHANDLE header = info()) QVDOM_SetInt(header, "errors", m_errors);
}

// The output routine where the program has one of its own, the
// fingerprints, the results read back, the sketch and the save.
void CBaseData::finishRoad(const CalcRoad& road, BOOL bRedraw, bool saveAlways, const CalcResult& result,
                           UserDialogue& dialogue) {
    if (road.callOutputRoutine) {
        CallerMessages told;
        CCalcDLL output(road.prog->rtfDLLName, road.prog->rtfProcName);
        output.Call(m_hDoc, 1);
        for (const std::string& message : told.Take()) dialogue.Tell(message);
    }
    if (road.withOutput) {
        StoreOutputFingerprint();
    } else if (road.inputChanged) {
        InvalidateOutputFingerprint();
    }
    ReadResults(m_hDoc);
    if (!road.outputWanted && bRedraw) Draw2D(0);
    if (const QVDOMHANDLE files = QVDOM_FindFirstChild(root(), "rtfFiles")) QVDOM_DeleteElement(files);
    // The setting saves a position after each calculation; one that was
    // refused or failed stays in the file as it was, as the user is told
    // (no save before the routine either: a failed one would leave its input
    // beside the results of another).
    if (saveAlways && (result.outcome == CalcOutcome::Calculated || result.outcome == CalcOutcome::Stopped))
        saveDocument(dialogue);
}

bool CBaseData::MayWriteReportPicture(const std::string& file) {
    const std::string why = WhyPictureNotWritable(file);
    if (why.empty()) return true;
    if (m_reportPictureRefusal.empty()) m_reportPictureRefusal = why;
    return false;
}

bool CBaseData::CalculatesItsPage() const {
    return regFlag("buVEX") && m_progName != "uVEX" && m_progName != "HUKT" && !m_uVEXData.IsEmpty();
}

std::string CBaseData::CalculationDocumentErrorsMessage() const {
    if (m_progName == "uVEX" || m_progName == "HUKT" || m_uVEXData.IsEmpty()) return {};
    // Whether the page is calculated with the position is the setting's: one
    // that cannot be read ("ja", "1,5", given twice) read as 0 and left the
    // page and its checks out in silence.
    if (const std::string setting = g_RegSettings.IntSettingFault("", "buVEX"); !setting.empty())
        return setting + "\n" +
               translate("Ob die Rechenseite der Position mit ihr gerechnet wird, ist damit nicht bekannt.") + "\n" +
               translate("Die Position wird nicht gerechnet.");
    // Only a page that takes the variable table's place is calculated with the position.
    if (!CalculatesItsPage()) return {};
    const std::vector<std::string> page = m_uVEXData.PageErrors();
    const std::vector<std::string>& errors = m_uVEXData.FormulaErrors();
    if (page.empty() && errors.empty()) return {};
    std::string text;
    for (const std::string& line : page) text += line + "\n";
    if (!errors.empty()) {
        text += translate("Die Rechenseite enthält Zeilen ohne Wert:");
        for (const std::string& line : errors) text += "\n" + line;
        text += "\n";
    }
    return text + translate("Die Position wird nicht gerechnet.");
}

CalcOutcome CBaseData::SilentCalc() {
    m_varDef.RefreshImportedValues();
    UpdateVariables();
    // What a module prepares for its calculation document (the stairs and
    // corbel modules: their sketch pictures) is prepared here as on the screen.
    m_unwrittenPictures.clear();
    BeforeCreateOutput();
    const CalcResult result = Calculate(TRUE, TRUE);
    const QVDOMHANDLE r = root();
    const QVDOMHANDLE input = QVDOM_FindFirstChild(r, "input");
    if (r && input) writeExportsAndCalculationDocument(r, input);
    return result.outcome;
}

void InsertImportedValue(CBaseData& data, const CImportData::ImpVal& value) {
    InsertImportedValue(data.m_varDef, value);
}

LookingAtPosition::LookingAtPosition(CBaseData& data) {
    const std::string file = QVDOM_GetCompleteFileName(data.m_hDoc);
    if (file.empty() || regFlag("bSaveAlways")) return;
    // A position named in the folder already is looked at already.
    if (data.m_lookingFolder && file.rfind(data.m_lookingFolder->Path() + "/", 0) == 0) return;
    if (!data.m_lookingFolder) data.m_lookingFolder = std::make_shared<ScratchFolder>();
    if (!data.m_lookingFolder->IsValid()) return;
    const std::string name = std::filesystem::path(win::ToNativePath(file)).filename().string();
    const std::string report = data.GetOutputFileName();
    if (fileExists(report) && !data.IsOutputChanged()) {
        std::error_code ec;
        std::filesystem::copy_file(win::ToNativePath(report),
                                   data.m_lookingFolder->File(std::filesystem::path(report).filename().string()),
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
    m_doc = data.m_hDoc;
    m_file = file;
    QVDOM_RenameDoc(m_doc, data.m_lookingFolder->File(name));
}

LookingAtPosition::~LookingAtPosition() {
    if (!m_file.empty()) QVDOM_RenameDoc(m_doc, m_file);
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
