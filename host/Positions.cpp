// The host's commands on the installation and on position files: list, new,
// info and calc.
#include <strings.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Commands.h"
#include "HostText.h"
#include "Installation.h"
#include "Positions.h"
#include "basedata/CBaseData.h"
#include "draw/FileAnew.h"
#include "frame/CPosConverter.h"
#include "frame/CalcOutcome.h"
#include "frame/CProgDB.h"
#include "frame/CProgInfo.h"
#include "frame/ReportDraft.h"
#include "helpers/NormCode.h"
#include "qvdom/qvdom.h"
#include "system/CCurrentDirGuard.h"
#include "system/Folders.h"
#include "system/SaveFailure.h"
#include "win/CWnd.h"
#include "winsys/paths.h"
#include "winsys/savefile.h"

namespace host {

namespace {

namespace fs = std::filesystem;

class CHostWnd : public CWnd {};

// A path given to a command is a path of this machine, where "\" is a
// character of a name; the system reads the paths of positions the Windows
// way ("\" separates folders, "C:/" is a drive), so under such a name it
// would read, calculate and save another file than the one named (a
// position "..\other.qvx" as "../other.qvx") and write the report beside
// that one. The line saying so; empty for a name taken as written.
std::string whyNotTakenAsWritten(const std::string& path) {
    if (path.find('\\') != std::string::npos)
        return Format("%s: das System liest \"\\\" als Ordnertrenner und träfe unter diesem Namen eine andere Datei; "
                      "sie wird weder gelesen noch geschrieben (bitte ohne \"\\\" benennen)",
                      path);
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])) &&
        (path.size() == 2 || path[2] == '/'))
        return Format("%s: das System liest \"%s\" am Anfang als Laufwerk und träfe unter diesem Namen eine andere "
                      "Datei; sie wird weder gelesen noch geschrieben (bitte \"./%s\" angeben)",
                      path, path.substr(0, 2), path);
    return {};
}

// A file a command reads: kDone when it is a regular file named as written
// (above). A named pipe would wait for a writer and a device never end:
// neither is read.
int checkFile(const std::string& path) {
    if (const std::string why = whyNotTakenAsWritten(path); !why.empty()) {
        Complain(why);
        return kFailed;
    }
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec && ec.value() == ELOOP) {
        Complain(Format("%s ist eine Schleife symbolischer Verknüpfungen", path));
        return kFailed;
    }
    if (!fs::exists(status)) {
        Complain(Format("%s existiert nicht", path));
        return kFailed;
    }
    if (fs::is_directory(status)) {
        Complain(Format("%s ist ein Ordner", path));
        return kFailed;
    }
    if (!fs::is_regular_file(status)) {
        Complain(Format("%s ist keine gewöhnliche Datei", path));
        return kFailed;
    }
    return kDone;
}

std::string folderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// Why a position cannot be saved; file is the file meant (behind a
// symbolic link, the file it names).
std::string notSavedReason(win::SaveError error, const std::string& file) {
    switch (error) {
        case win::SaveError::None: return {};
        case win::SaveError::ReadOnly: return Format("%s ist schreibgeschützt", file);
        case win::SaveError::NotAFile: return Format("%s ist keine Datei", file);
        case win::SaveError::NoFolder: return Format("der Ordner %s existiert nicht", folderOf(file));
        case win::SaveError::FolderNotWritable: return Format("der Ordner %s ist schreibgeschützt", folderOf(file));
        case win::SaveError::DiskFull:
            return Format("%s kann nicht gespeichert werden: der Datenträger ist voll; die Datei bleibt unverändert",
                          file);
        case win::SaveError::Other: return Format("%s kann nicht gespeichert werden; die Datei bleibt unverändert", file);
        case win::SaveError::ChangedMeanwhile:
            return Format("%s wurde inzwischen von einem anderen Programm geändert; sie wird nicht überschrieben", file);
    }
    return {};
}

void complainNotSaved(win::SaveError error, const std::string& file) {
    if (error != win::SaveError::None) Complain(notSavedReason(error, file));
}

// Saving writes the position into its file (behind a symbolic link, the file
// the link names) and the report beside the path given. Checked before any
// work, with the rule the save itself follows: a file without write
// permission for anyone counts as write-protected for every user.
std::string whyNotWritable(const std::string& path) {
    const win::SaveResult r = win::CheckSaveable(path);
    if (!r) return notSavedReason(r.error, r.file.empty() ? path : r.file);
    if (::access(folderOf(path).c_str(), W_OK) != 0) return Format("der Ordner %s ist schreibgeschützt", folderOf(path));
    return {};
}

int checkWritable(const std::string& path) {
    const std::string why = whyNotWritable(path);
    if (why.empty()) return kDone;
    Complain(why);
    return kFailed;
}

// The reason the document layer gives for the last failed save.
win::SaveError lastSaveError() {
    switch (QVDOM_GetLastSaveError()) {
        case QVDOM_SAVE_OK: return win::SaveError::None;
        case QVDOM_SAVE_READONLY: return win::SaveError::ReadOnly;
        case QVDOM_SAVE_NOT_A_FILE: return win::SaveError::NotAFile;
        case QVDOM_SAVE_NO_FOLDER: return win::SaveError::NoFolder;
        case QVDOM_SAVE_FOLDER_NOT_WRITABLE: return win::SaveError::FolderNotWritable;
        case QVDOM_SAVE_DISK_FULL: return win::SaveError::DiskFull;
        case QVDOM_SAVE_CHANGED_MEANWHILE: return win::SaveError::ChangedMeanwhile;
        default: return win::SaveError::Other;
    }
}

// The libraries a record needs for the work asked: its module, and for a
// calculation its calculation and output libraries. False after the line
// naming the first that is missing.
bool librariesPresent(const CProgInfo& info, bool calculation) {
    std::vector<LibraryState> needed{CheckLibrary(info.DLLName, info.ProcName)};
    if (calculation && !info.calcDLLName.empty()) needed.push_back(CheckLibrary(info.calcDLLName, info.calcProcName));
    if (calculation && !info.rtfDLLName.empty()) needed.push_back(CheckLibrary(info.rtfDLLName, info.rtfProcName));
    for (const LibraryState& library : needed) {
        if (library.Usable()) continue;
        Complain(Key(info) + ": " + library.Sentence());
        return false;
    }
    return true;
}

// The line for a program that has no usable record: unknown, or installed
// without its library. Always kFailed.
int noUsableRecord(const std::string& prog, const std::string& module) {
    const std::vector<ProgramRecord> records = ReadProgramRecords();
    if (const ProgramRecord* r = FindRecord(records, prog, module); r && !librariesPresent(r->info, false))
        return kFailed;
    Complain(Format("keine Programmkennung %s/%s; kostra list zeigt die Programme", prog, module));
    return kFailed;
}

// The record of a program for work with its libraries there; null after the line naming the cause.
CProgInfo* programFor(const std::string& prog, const std::string& module, bool calculation) {
    CProgInfo* info = g_ProgDB.GetProgram(prog, module);
    if (!info) {
        noUsableRecord(prog, module);
        return nullptr;
    }
    return librariesPresent(*info, calculation) ? info : nullptr;
}

// Program and module of a position as its module sees them: an older
// position is named as it will be once converted (the file is only read).
void headerOf(const std::string& path, std::string& prog, std::string& module) {
    std::string version;
    ReadPositionHeader(path, prog, module, &version);
    g_PosConverter.Identify(path, prog, module, version);
}

// A file of the position document format (".qvx", any case).
bool isPositionDocument(const std::string& path);

// The record of a position file; null after the line naming the cause.
CProgInfo* programOfPosition(const std::string& path, bool calculation) {
    // The programs know their positions by the ending: a position under
    // another name (none, ".rtf") was told it had no program code or that
    // the report program named no library.
    if (!isPositionDocument(path)) {
        Complain(Format("%s ist keine Positionsdatei: der Name einer Position endet auf \".qvx\"", path));
        return nullptr;
    }
    if (CProgInfo* info = g_ProgDB.GetProgramOfFile(path)) return librariesPresent(*info, calculation) ? info : nullptr;
    std::string prog, module;
    headerOf(path, prog, module);
    if (prog.empty()) {
        Complain(Format("%s gehört zu keinem bekannten Programm", path));
        return nullptr;
    }
    noUsableRecord(prog, module);
    return nullptr;
}

QVDOMHANDLE resultOf(QVDOMHANDLE root) {
    const QVDOMHANDLE result = QVDOM_FindFirstChild(root, "result");
    return result ? result : QVDOM_FindFirstChild(root, "results");
}

using Digest = std::array<unsigned char, 16>;

Digest digestOf(QVDOMHANDLE element) {
    Digest d{};
    if (element) QVDOM_GetFingerPrint(element, d.data());
    return d;
}

// What a position holds as its input: the "input" element, the design-code
// and load-combination settings of the header and the version its input is
// stored in. The frame's bookkeeping (fingerprints, program title, flags it
// always writes) is not input.
std::string inputOf(QVDOMHANDLE root) {
    const Digest input = digestOf(QVDOM_FindFirstChild(root, "input"));
    std::string held(input.begin(), input.end());
    held += "\nversion=" + QVDOM_GetString(root, "version");
    const QVDOMHANDLE info = QVDOM_FindFirstChild(root, "info");
    for (QVDOMHANDLE a = QVDOM_GetFirstAttrHandle(info); a; a = QVDOM_GetNextAttrHandle(a)) {
        const std::string name = QVDOM_GetAttrNameByHandle(a);
        if (name == "input_fingerprint" || name == "output_fingerprint" || name == "progDesc" ||
            name == "bModularisieren" || name == "bIsTemplate" || name == "Tesmahof")
            continue;
        held += "\n" + name + "=" + QVDOM_GetString(info, name);
    }
    return held;
}

// The stop record of a run whose module rewrote the input it stopped on,
// saved into the file as it was: its input, header and version stay; the
// results and exports are the run's; the input fingerprint is cleared, so
// the next run calculates again. False when the file cannot be read again
// or written.
bool saveStopRecordOnly(QVDOMHANDLE run, const std::string& path) {
    const QVDOMHANDLE file = QVDOM_OpenDoc(path);
    const QVDOMHANDLE root = QVDOM_GetRootElement(file);
    if (!root) {
        QVDOM_CloseDoc(file);
        return false;
    }
    const QVDOMHANDLE runRoot = QVDOM_GetRootElement(run);
    for (const char* name : {"result", "results", "exports"}) {
        QVDOM_DeleteAllElements(root, name);
        for (QVDOMHANDLE e = QVDOM_FindFirstChild(runRoot, name); e; e = QVDOM_FindNextChild(e, name))
            QVDOM_CloneElementTree(e, QVDOM_AddChildElement(root, name));
    }
    if (const QVDOMHANDLE info = QVDOM_FindFirstChild(root, "info")) {
        const unsigned char none[16] = {};
        QVDOM_SetBinData(info, "input_fingerprint", sizeof none, none, 1);
        const std::vector<unsigned char> output =
            QVDOM_GetBinDataVector(QVDOM_FindFirstChild(runRoot, "info"), "output_fingerprint");
        if (output.size() == 16) QVDOM_SetBinData(info, "output_fingerprint", 16, output.data(), 1);
    }
    const bool saved = QVDOM_SaveDoc(file) != 0;
    QVDOM_CloseDoc(file);
    return saved;
}

// A file of the position document format (".qvx", any case).
bool isPositionDocument(const std::string& path) {
    return path.size() >= 4 && ::strcasecmp(path.c_str() + path.size() - 4, ".qvx") == 0;
}

// Labels of a header listing, padded to the widest in the chosen language.
class Listing {
public:
    explicit Listing(std::initializer_list<const char*> labels) {
        for (const char* l : labels) m_width = std::max(m_width, DisplayWidth(Text(l)));
    }
    void Line(const char* label, const std::string& value) const { Say(PadRight(Text(label), m_width + 1) + value); }

private:
    std::size_t m_width = 0;
};

// The program's title and its module's, as the record names them.
std::string titleOf(const CProgInfo& info) {
    if (info.progName.empty()) return info.moduleName.empty() ? "-" : info.moduleName;
    return info.moduleName.empty() ? info.progName : info.progName + ", " + info.moduleName;
}

std::string libraryLine(const std::string& name, const std::string& routine) {
    const LibraryState state = CheckLibrary(name, routine);
    std::string line = name.empty() ? Text("keine") : name + " (" + routine + ")";
    if (!name.empty() && !state.Usable()) line += " - " + state.Sentence();
    return line;
}

}  // namespace

int RunList(const Arguments&) {
    const std::vector<ProgramRecord> records = ReadProgramRecords();
    if (records.empty()) {
        Complain(Format("keine Programmeinträge in %s", win::JoinPath(GetProgramRootFolder(), "pi")));
        return kFailed;
    }
    std::vector<std::array<std::string, 8>> rows{{Text("Programm"), Text("Modul"), Text("Titel"), Text("Bibliothek"),
                                                  Text("Zustand"), Text("Rechenbibliothek"), Text("Zustand"),
                                                  Text("Datei")}};
    std::vector<std::string> skipped;
    for (const ProgramRecord& r : records) {
        const std::string file = fs::path(r.file).filename().string();
        if (!r.skipped.empty()) {
            skipped.push_back(Format("übersprungen: %s (%s)", file, r.skipped));
            continue;
        }
        const CProgInfo& i = r.info;
        const LibraryState module = CheckLibrary(i.DLLName, i.ProcName);
        const LibraryState calc = CheckLibrary(i.calcDLLName, i.calcProcName);
        rows.push_back({i.shortProgName, i.shortModuleName, titleOf(i), i.DLLName.empty() ? "-" : i.DLLName,
                        module.Word(), i.calcDLLName.empty() ? "-" : i.calcDLLName, calc.Word(), file});
    }
    std::array<std::size_t, 8> width{};
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c) width[c] = std::max(width[c], DisplayWidth(row[c]));
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c + 1 < row.size(); ++c) line += PadRight(row[c], width[c] + 2);
        Say(line + row.back());
    }
    for (const std::string& line : skipped) Say(line);
    return kDone;
}

int RunNew(const Arguments& args) {
    const std::string &prog = args.words[0], &module = args.words[1], &path = args.words[2];
    if (const std::string why = whyNotTakenAsWritten(path); !why.empty()) {
        Complain(why);
        return kFailed;
    }
    CProgInfo* info = programFor(prog, module, false);
    if (!info) return kFailed;
    // A record kept for the positions written under it makes no new one
    // (the cross-section module's general section, which nothing designs).
    if (info->bOnlyForUpdate) {
        Complain(Format("%s (%s) legt keine neuen Positionen an: der Programmeintrag dient nur vorhandenen "
                        "Positionen; %s wird nicht geschrieben",
                        Key(*info), titleOf(*info), path));
        return kFailed;
    }
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) {
        Complain(Format("%s ist ein Ordner", path));
        return kFailed;
    }
    if (fs::exists(status) && !args.force) {
        Complain(Format("%s existiert bereits (--force überschreibt sie)", path));
        return kFailed;
    }
    if (!fs::is_directory(folderOf(path), ec)) {
        Complain(Format("der Ordner %s existiert nicht", folderOf(path)));
        return kFailed;
    }

    CHostWnd window;
    window.CreateWnd(nullptr, 0, CRect(0, 0, 1024, 768), "kostra", WS_VISIBLE);
    auto* dlg = reinterpret_cast<CWnd*>(static_cast<std::uintptr_t>(info->CreateInputDlg(&window)));
    if (!dlg) {
        Complain(Format("das Modul %s hat keinen Dialog angelegt", info->DLLName));
        return kFailed;
    }
    QVDOMHANDLE doc = info->CreateEmptyDoc(dlg);
    int rc = kDone;
    if (const QVDOMHANDLE made = QVDOM_GetRootElement(doc)) {
        const std::string named = QVDOM_GetString(made, "progname");
        // A library serves every module of its program with one dialog, which
        // cannot know the module chosen: a document it names for another of
        // them (a floor slab where the ground slab was chosen) is no start
        // of this one. The module's dialog is given an empty document
        // instead, which it takes as a new position of the module it names.
        if (named == info->shortProgName && QVDOM_GetString(made, "modulename") != info->shortModuleName) {
            QVDOM_CloseDoc(doc);
            doc = QVDOM_CreateDoc("");
        }
    }
    if (doc && QVDOM_GetRootElement(doc) && QVDOM_GetString(QVDOM_GetRootElement(doc), "progname").empty()) {
        // An empty document is opened in the module's dialog under the
        // program chosen, as when a person starts a new position, and saved
        // as the dialog gives it back: the module's defaults, whole.
        const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
        QVDOM_SetString(root, "progname", info->shortProgName);
        QVDOM_SetString(root, "modulename", info->shortModuleName);
        info->SetData(dlg, doc);
        info->GetData(dlg, doc);
    }
    if (!doc) {
        Complain(Format("das Modul %s hat kein leeres Dokument angelegt", info->DLLName));
        rc = kFailed;
    } else if (!QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input")) {
        // A document without input is no position: the module wrote nothing into it.
        Complain(Format("das Modul %s legt ohne seinen Dialog keine Position an; %s wird nicht geschrieben",
                        info->DLLName, path));
        rc = kFailed;
    } else if (!QVDOM_SaveDocAs(doc, path)) {
        complainNotSaved(lastSaveError(), QVDOM_GetLastSaveFile().empty() ? path : QVDOM_GetLastSaveFile());
        rc = kFailed;
    } else {
        Say(Format("%s: neue Position %s/%s", path, prog, module));
    }
    QVDOM_CloseDoc(doc);
    dlg->DestroyWindow();
    delete dlg;
    return rc;
}

int RunInfo(const Arguments& args) {
    const std::string& path = args.words[0];
    if (checkFile(path) != kDone) return kFailed;
    const CProgInfo* info = g_ProgDB.GetProgramOfFile(path);
    const std::vector<ProgramRecord> records = info ? std::vector<ProgramRecord>{} : ReadProgramRecords();
    if (!info) {
        std::string prog, module;
        headerOf(path, prog, module);
        if (prog.empty()) {
            Complain(Format("%s gehört zu keinem bekannten Programm", path));
            return kFailed;
        }
        const ProgramRecord* r = FindRecord(records, prog, module);
        if (!r) {
            Complain(Format("keine Programmkennung %s/%s; kostra list zeigt die Programme", prog, module));
            return kFailed;
        }
        info = &r->info;
    }
    // A position document the document layer cannot read (a truncated one
    // among them) is damaged; an older position of another format is listed
    // without its header.
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    if (!doc && isPositionDocument(path)) {
        Complain(NotReadable(path));
        return kFailed;
    }
    const Listing listing{Deferred("Datei:"),     Deferred("Programm:"),  Deferred("Modul:"),
                          Deferred("Rechnung:"),  Deferred("Version:"),   Deferred("Norm:"),
                          Deferred("Kommentar:"), Deferred("Verfasser:"), Deferred("Erstellt:"),
                          Deferred("Bearbeiter:"), Deferred("Ergebnis:")};
    listing.Line("Datei:", path);
    listing.Line("Programm:", Key(*info) + " (" + info->progName + ", " + info->moduleName + ")");
    listing.Line("Modul:", libraryLine(info->DLLName, info->ProcName));
    listing.Line("Rechnung:", libraryLine(info->calcDLLName, info->calcProcName));
    if (!doc) return kDone;
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    const QVDOMHANDLE head = QVDOM_FindFirstChild(root, "info");
    listing.Line("Version:", QVDOM_GetString(root, "version"));
    if (head) {
        // A number that names no design code is shown as unknown, as it stands.
        // A header without one names none.
        const std::string norm = QVDOM_GetString(head, "norm");
        const NormCode code = NormCodeFromText(norm);
        listing.Line("Norm:", !QVDOM_HasAttr(head, "norm") ? Text("keine (\"norm\" fehlt)")
                              : code == kUnknownNormCode   ? Format("unbekannt (%s)", norm)
                                                           : GetNormName(code, 0));
        const std::pair<const char*, const char*> texts[] = {
            {"Kommentar:", "comment"}, {"Verfasser:", "owner"}, {"Erstellt:", "creationdate"}, {"Bearbeiter:", "lastuser"}};
        for (const auto& [label, name] : texts)
            if (const std::string v = QVDOM_GetString(head, name); !v.empty()) listing.Line(label, v);
    }
    // Calculated means: a result there, and the input fingerprint a
    // calculation stores beside it. A position never calculated (a new one
    // holds an empty result element and no fingerprint, or the sixteen zero
    // bytes a save without a calculation writes) has none.
    const QVDOMHANDLE result = resultOf(root);
    const std::vector<unsigned char> print = QVDOM_GetBinDataVector(head, "input_fingerprint");
    const bool fingerprinted =
        print.size() == 16 && std::any_of(print.begin(), print.end(), [](unsigned char b) { return b != 0; });
    listing.Line("Ergebnis:", !result || !fingerprinted         ? Text("keines")
                              : QVDOM_GetInt(result, "abbruch") ? Text("abgebrochen")
                                                                : Text("gerechnet"));
    QVDOM_CloseDoc(doc);
    return kDone;
}

namespace {

int calcPosition(const std::string& path, bool force) {
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    if (!doc) {
        Complain(NotReadable(path));
        return kFailed;
    }
    // A run killed before its end may have left files half written and a
    // report beside a position that is not its own: the files go, the pair
    // is named, and the calculation below writes the report anew.
    if (const std::string foreign = AfterRunsThatDied(doc); !foreign.empty()) Say(foreign);
    CProgInfo* info = programOfPosition(path, true);
    if (!info || checkWritable(path) != kDone) {
        QVDOM_CloseDoc(doc);
        return kFailed;
    }
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    // Without a stored input fingerprint the module takes the input as changed.
    if (force) QVDOM_DeleteAttr(QVDOM_FindFirstChild(root, "info"), "input_fingerprint");
    const Digest documentBefore = digestOf(root);
    const std::string inputBefore = inputOf(root);
    // The report as it is: a run that cannot save what it calculated puts it
    // back, so that no report of input the file does not hold is left.
    const ReportSnapshot reportBefore(GetOutputDocumentName(QVDOM_GetCompleteFileName(doc)));
    CalcOutcome outcome = CalcOutcome::Failed;
    {
        // The positions of a project find one another in the current directory.
        const CCurrentDirGuard guard;
        std::error_code ec;
        fs::current_path(fs::path(win::ToNativePath(QVDOM_GetCompleteFileName(doc))).parent_path(), ec);
        outcome = OutcomeOfSilentCalcAnswer(info->SilentCalc(doc));
    }
    // The line says what the module's frame decided; the document is saved
    // when it holds what the calculation left (results or a stop record).
    const QVDOMHANDLE result = resultOf(root);
    const std::string message = result ? QVDOM_GetString(result, "message") : std::string();
    const CalcVerdict verdict = VerdictOf(path, outcome, root, true);
    int rc = kDone;
    bool save = true;
    switch (outcome) {
        case CalcOutcome::Calculated: Say(verdict.Text()); break;
        case CalcOutcome::UpToDate:
            Say(verdict.Text());
            save = digestOf(root) != documentBefore;
            break;
        case CalcOutcome::Stopped:
            Say(Format("%s: abgebrochen", path) + (message.empty() ? "" : " - " + message));
            rc = kFailed;
            break;
        case CalcOutcome::Refused:
            Complain(Format("%s wurde nicht gerechnet: die Eingabe wurde abgelehnt; die Datei bleibt unverändert", path));
            rc = kFailed;
            save = false;
            break;
        case CalcOutcome::Failed:
            Complain(Format("%s wurde nicht gerechnet; die Datei bleibt unverändert", path));
            rc = kFailed;
            save = false;
            break;
    }
    // A run that stopped keeps the file's input: what the module made of it
    // (a value it reset, a design code it assumed, a record it could not
    // read) is never saved as what the person typed. Only its stop record
    // goes into the file.
    if (save && outcome == CalcOutcome::Stopped && inputOf(root) != inputBefore) {
        save = false;
        if (!saveStopRecordOnly(doc, path)) {
            complainNotSaved(lastSaveError(), QVDOM_GetLastSaveFile().empty() ? path : QVDOM_GetLastSaveFile());
            rc = kFailed;
        }
    }
    if (save && !QVDOM_SaveDoc(doc)) {
        complainNotSaved(lastSaveError(), QVDOM_GetLastSaveFile().empty() ? path : QVDOM_GetLastSaveFile());
        reportBefore.Restore();
        rc = kFailed;
    }
    if (rc == kDone) {
        const std::string report = GetOutputDocumentName(QVDOM_GetCompleteFileName(doc));
        if (fs::exists(win::ToNativePath(report))) Say(Format("Ausgabe: %s", report));
        if (!verdict.unsatisfied.empty()) rc = kUnsatisfied;
    }
    QVDOM_CloseDoc(doc);
    return rc;
}

}  // namespace

// An older position is converted for its module first, and only when that
// module is there to calculate it; one that held a corbel and a beam end is
// then two positions, calculated one after the other.
int RunCalc(const Arguments& args) {
    const std::string& path = args.words[0];
    if (checkFile(path) != kDone) return kFailed;
    const QVDOMHANDLE probe = QVDOM_OpenDoc(path);
    if (!probe) {
        Complain(NotReadable(path));
        return kFailed;
    }
    QVDOM_CloseDoc(probe);
    if (!programOfPosition(path, true) || checkWritable(path) != kDone) return kFailed;
    int rc = kDone;
    for (const std::string& file : ConvertPositionForWork(path)) {
        if (file != path) Say(Format("%s: umgewandelt in %s", path, file));
        // A failure weighs more than a verdict: 1 before 3 before 0.
        const int one = calcPosition(file, args.force);
        if (one == kFailed || rc == kDone) rc = rc == kFailed ? kFailed : one;
    }
    return rc;
}

}  // namespace host

namespace host {

// What the editing of a position shares with the commands above.

int CheckPositionFile(const std::string& path) { return checkFile(path); }

CProgInfo* ProgramOfPosition(const std::string& path, bool calculation) {
    return programOfPosition(path, calculation);
}

std::string WhyNotWritable(const std::string& path) { return whyNotWritable(path); }

std::string NotReadable(const std::string& path) {
    const std::string reason = OpenFailureReason();
    return Format("%s ist keine lesbare Positionsdatei", path) + (reason.empty() ? "" : ": " + reason);
}

std::string WhyNotSaved(const std::string& path) {
    return notSavedReason(lastSaveError(), QVDOM_GetLastSaveFile().empty() ? path : QVDOM_GetLastSaveFile());
}

std::string AfterRunsThatDied(QVDOMHANDLE doc) {
    const std::string file = QVDOM_GetCompleteFileName(doc);
    if (file.empty()) return {};
    const std::string folder = fs::path(win::ToNativePath(file)).parent_path().string();
    // The new files of reports and pictures, and the positions' saves.
    for (const char* tail : {".~new", ".~tmp"}) draw::RemoveFilesOfDeadRuns(folder, "", tail);
    const std::string report = GetOutputDocumentName(file);
    Digest now{};
    if (report.empty() || !QVDOM_GetFingerPrintOfFile(report, now.data())) return {};
    // The report the position's last calculation wrote carries the fingerprint
    // it stored; another one was written by a run that ended before it saved
    // the position (or changed since).
    const QVDOMHANDLE info = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "info");
    const std::vector<unsigned char> stored = QVDOM_GetBinDataVector(info, "output_fingerprint");
    if (stored.size() == now.size() && std::equal(now.begin(), now.end(), stored.begin())) return {};
    return Format("%s gehört nicht zur gespeicherten Position: es wurde nach ihrer letzten Berechnung geschrieben "
                  "(ein Lauf endete vor dem Speichern) oder geändert",
                  report);
}

std::string CalcVerdict::Text() const {
    std::string text = head;
    for (const std::string& check : unsatisfied) text += "\n  " + check;
    return text;
}

std::string CalcVerdict::Line() const {
    std::string line = head;
    for (std::size_t i = 0; i < unsatisfied.size(); ++i) line += (i ? "; " : " ") + unsatisfied[i];
    return line;
}

CalcVerdict VerdictOf(const std::string& path, CalcOutcome outcome, QVDOMHANDLE root, bool forceHint) {
    CalcVerdict verdict;
    if (!ResultsBelongToInput(outcome)) return verdict;
    verdict.unsatisfied = UnsatisfiedChecks(root);
    if (outcome == CalcOutcome::Calculated)
        verdict.head = Format("%s: gerechnet", path);
    else if (forceHint)
        verdict.head = Format("%s: aktuell, nicht neu gerechnet (--force rechnet neu)", path);
    else
        verdict.head = Format("%s: aktuell, nicht neu gerechnet", path);
    if (!verdict.unsatisfied.empty()) {
        verdict.head += " - " + Text("nicht erfüllt:");
    } else if (outcome == CalcOutcome::Calculated) {
        // A module's own words beside results that satisfy every check.
        const QVDOMHANDLE result = resultOf(root);
        const std::string message = result ? QVDOM_GetString(result, "message") : std::string();
        if (!message.empty()) verdict.head += " - " + message;
    }
    return verdict;
}

}  // namespace host
