// The host's commands on the installation and on position files: list, new,
// info and calc.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Commands.h"
#include "HostText.h"
#include "Installation.h"
#include "basedata/CBaseData.h"
#include "frame/CPosConverter.h"
#include "frame/CProgDB.h"
#include "frame/CProgInfo.h"
#include "helpers/NormCode.h"
#include "qvdom/qvdom.h"
#include "system/CCurrentDirGuard.h"
#include "system/Folders.h"
#include "win/CWnd.h"
#include "win/paths.h"

namespace host {

namespace {

namespace fs = std::filesystem;

class CHostWnd : public CWnd {};

// A file a command reads: kDone when it is there and no folder.
int checkFile(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) {
        Complain(Format("%s existiert nicht", path));
        return kFailed;
    }
    if (fs::is_directory(status)) {
        Complain(Format("%s ist ein Ordner", path));
        return kFailed;
    }
    return kDone;
}

std::string folderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// Saving writes the position and its report into its folder.
int checkWritable(const std::string& path) {
    if (::access(path.c_str(), W_OK) != 0) {
        Complain(Format("%s ist schreibgeschützt", path));
        return kFailed;
    }
    if (::access(folderOf(path).c_str(), W_OK) != 0) {
        Complain(Format("der Ordner %s ist schreibgeschützt", folderOf(path)));
        return kFailed;
    }
    return kDone;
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

// The record of a position file; null after the line naming the cause.
CProgInfo* programOfPosition(const std::string& path, bool calculation) {
    if (CProgInfo* info = g_ProgDB.GetProgramOfFile(path)) return librariesPresent(*info, calculation) ? info : nullptr;
    std::string prog, module;
    ReadPositionHeader(path, prog, module, nullptr);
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

// The input is what the stored fingerprint says was calculated.
bool inputAsCalculated(QVDOMHANDLE root) {
    const std::vector<unsigned char> stored =
        QVDOM_GetBinDataVector(QVDOM_FindFirstChild(root, "info"), "input_fingerprint");
    const Digest now = digestOf(QVDOM_FindFirstChild(root, "input"));
    return stored.size() == now.size() && std::equal(now.begin(), now.end(), stored.begin()) &&
           std::any_of(now.begin(), now.end(), [](unsigned char b) { return b != 0; });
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
    std::vector<std::array<std::string, 7>> rows{{Text("Programm"), Text("Modul"), Text("Bibliothek"), Text("Zustand"),
                                                  Text("Rechenbibliothek"), Text("Zustand"), Text("Datei")}};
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
        rows.push_back({i.shortProgName, i.shortModuleName, i.DLLName.empty() ? "-" : i.DLLName, module.Word(),
                        i.calcDLLName.empty() ? "-" : i.calcDLLName, calc.Word(), file});
    }
    std::array<std::size_t, 7> width{};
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
    CProgInfo* info = programFor(prog, module, false);
    if (!info) return kFailed;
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
    const QVDOMHANDLE doc = info->CreateEmptyDoc(dlg);
    int rc = kDone;
    if (!doc) {
        Complain(Format("das Modul %s hat kein leeres Dokument angelegt", info->DLLName));
        rc = kFailed;
    } else if (!QVDOM_SaveDocAs(doc, path)) {
        Complain(Format("%s kann nicht geschrieben werden", path));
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
        ReadPositionHeader(path, prog, module, nullptr);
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
    const Listing listing{Deferred("Datei:"),     Deferred("Programm:"),  Deferred("Modul:"),
                          Deferred("Rechnung:"),  Deferred("Version:"),   Deferred("Norm:"),
                          Deferred("Kommentar:"), Deferred("Verfasser:"), Deferred("Erstellt:"),
                          Deferred("Bearbeiter:"), Deferred("Ergebnis:")};
    listing.Line("Datei:", path);
    listing.Line("Programm:", Key(*info) + " (" + info->progName + ", " + info->moduleName + ")");
    listing.Line("Modul:", libraryLine(info->DLLName, info->ProcName));
    listing.Line("Rechnung:", libraryLine(info->calcDLLName, info->calcProcName));
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    if (!doc) return kDone;
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    const QVDOMHANDLE head = QVDOM_FindFirstChild(root, "info");
    listing.Line("Version:", QVDOM_GetString(root, "version"));
    if (head) {
        listing.Line("Norm:", GetNormName(static_cast<int>(QVDOM_GetInt(head, "norm")), 0));
        const std::pair<const char*, const char*> texts[] = {
            {"Kommentar:", "comment"}, {"Verfasser:", "owner"}, {"Erstellt:", "creationdate"}, {"Bearbeiter:", "lastuser"}};
        for (const auto& [label, name] : texts)
            if (const std::string v = QVDOM_GetString(head, name); !v.empty()) listing.Line(label, v);
    }
    const QVDOMHANDLE result = resultOf(root);
    listing.Line("Ergebnis:", !result                           ? Text("keines")
                              : QVDOM_GetInt(result, "abbruch") ? Text("abgebrochen")
                                                                : Text("gerechnet"));
    QVDOM_CloseDoc(doc);
    return kDone;
}

int RunCalc(const Arguments& args) {
    const std::string& path = args.words[0];
    if (checkFile(path) != kDone) return kFailed;
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    if (!doc) {
        Complain(Format("%s ist keine lesbare Positionsdatei", path));
        return kFailed;
    }
    CProgInfo* info = programOfPosition(path, true);
    if (!info || checkWritable(path) != kDone) {
        QVDOM_CloseDoc(doc);
        return kFailed;
    }
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    // Without a stored input fingerprint the module takes the input as changed.
    if (args.force) QVDOM_DeleteAttr(QVDOM_FindFirstChild(root, "info"), "input_fingerprint");
    const QVDOMHANDLE before = resultOf(root);
    const Digest documentBefore = digestOf(root);
    std::int64_t answer = 0;
    {
        // The positions of a project find one another in the current directory.
        const CCurrentDirGuard guard;
        std::error_code ec;
        fs::current_path(fs::path(win::ToNativePath(QVDOM_GetCompleteFileName(doc))).parent_path(), ec);
        answer = info->SilentCalc(doc);
    }
    const QVDOMHANDLE result = resultOf(root);
    int rc = kDone;
    bool save = true;
    if (result && result == before && inputAsCalculated(root)) {
        // The module found nothing to calculate: input and report are as they were.
        Say(Format("%s: aktuell, nicht neu gerechnet (--force rechnet neu)", path));
        save = digestOf(root) != documentBefore;
    } else if (!result && answer != 0) {
        // A module that keeps its results to itself writes no "result": the frame's answer counts.
        Say(Format("%s: gerechnet", path));
    } else if (!result || result == before) {
        // Refused or failed: the position stays as it was on disk.
        Complain(Format("%s wurde nicht gerechnet; die Datei bleibt unverändert", path));
        rc = kFailed;
        save = false;
    } else {
        const bool aborted = QVDOM_GetInt(result, "abbruch") != 0;
        const std::string message = QVDOM_GetString(result, "message");
        Say((aborted ? Format("%s: abgebrochen", path) : Format("%s: gerechnet", path)) +
            (message.empty() ? "" : " - " + message));
        if (aborted) rc = kFailed;
    }
    if (save && !QVDOM_SaveDoc(doc)) {
        Complain(Format("%s kann nicht gespeichert werden", path));
        rc = kFailed;
    }
    if (rc == kDone || save) {
        const std::string report = GetOutputDocumentName(QVDOM_GetCompleteFileName(doc));
        if (fs::exists(win::ToNativePath(report))) Say(Format("Ausgabe: %s", report));
    }
    QVDOM_CloseDoc(doc);
    return rc;
}

}  // namespace host
