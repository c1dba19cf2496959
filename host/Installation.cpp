/*
 * Finds out which programs are installed and whether the libraries they name can be used.
 * ReadProgramRecords reads the program files and keeps even the unusable ones, each with its
 * reason; FindRecord picks a usable one from that list. CheckLibrary turns a library name into a
 * file and lets CheckExport look for the routine in it. Its answer is a LibraryState, from which
 * Word and Sentence make translated text, so each kind must be set together with the fields its
 * sentence prints.
 */
#include "Installation.h"

#include <strings.h>

#include <cstdlib>

#include "HostText.h"
#include "LibraryFile.h"
#include "frame/CProgDB.h"
#include "lingora/lingora.h"
#include "system/CFileSystem.h"
#include "system/Folders.h"
#include "winsys/module.h"
#include "winsys/paths.h"

namespace host {

namespace {

// The file that stands for a Windows library name here: "X.dll" is X.so.
std::string sharedObjectName(std::string name) {
    // "DlgRova.dll", "DlgRova.DLL" and "DlgRova" all become "DlgRova.so", while "DlgRova.so" stays
    // as it is. The ending ".dll" matches in any case, ".so" only in lower case.
    if (name.size() > 4 && ::strcasecmp(name.c_str() + name.size() - 4, ".dll") == 0)
        name.replace(name.size() - 4, 4, ".so");
    else if (name.size() < 3 || name.compare(name.size() - 3, 3, ".so") != 0)
        name += ".so";
    return name;
}

std::string modulePath() {
    const char* path = std::getenv("KOSTRA_MODULE_PATH");
    return path ? path : "";
}

}  // namespace

LibraryState CheckLibrary(const std::string& name, const std::string& routine, LibraryLookup lookup) {
    LibraryState state;
    state.name = name;
    state.routine = routine;
    // The kind stays None, which Usable() does not accept; callers with an optional library test
    // for an empty name first.
    if (name.empty()) return state;
    if (name == kHostProgramName) {
        state.kind = LibraryState::HostRoutine;
        return state;
    }
    const std::string hostFolder = GetHostExeFolder();
    const bool bare = name.find_first_of("/\\") == std::string::npos;
    // As the program database looks for it: below the host program's folder,
    // and a bare name also where the loader looks.
    std::string found = lookup == LibraryLookup::Record ? win::FindLibraryFile(win::JoinPath(hostFolder, name)) : "";
    // A record's "sub/X.dll" is looked for below the host's folder only; "X.dll" gets this second
    // search. For a name given by hand it is the first search, path or not.
    if (found.empty() && (bare || lookup == LibraryLookup::Loader)) found = win::FindLibraryFile(name);
    if (found.empty() && !bare && lookup == LibraryLookup::Loader) {
        state.file = win::ToNativePath(name);
        state.kind = LibraryState::Missing;
        return state;
    }
    if (found.empty()) {
        // Nothing was found, so this path only tells the user which file was expected beside the
        // host program.
        state.file = win::ToNativePath(win::JoinPath(hostFolder, sharedObjectName(name)));
        // A variable set to an empty string counts as no module path, since modulePath() returns
        // "" for both.
        state.kind = modulePath().empty() ? LibraryState::NotBuilt : LibraryState::NotOnModulePath;
        return state;
    }
    state.file = found;
    switch (CheckExport(found, routine)) {
        case ExportCheck::Exported: state.kind = LibraryState::Present; break;
        case ExportCheck::NotExported: state.kind = LibraryState::NoEntryPoint; break;
        case ExportCheck::NotALibrary: state.kind = LibraryState::NotALibrary; break;
    }
    return state;
}

std::string LibraryState::Word() const {
    switch (kind) {
        case None: return Text("keine");
        case Present: return Text("vorhanden");
        case HostRoutine: return Text("im Host");
        case NotBuilt: return Text("nicht gebaut");
        case NotOnModulePath: return Text("nicht im Modulpfad");
        case Missing: return Text("fehlt");
        case NoEntryPoint: return Format("ohne %s", routine);
        case NotALibrary: return Text("keine Bibliothek");
    }
    return {};
}

std::string LibraryState::Sentence() const {
    switch (kind) {
        case None: return Text("das Programm nennt keine Bibliothek");
        case Present: return Format("die Bibliothek %s ist vorhanden: %s", name, file);
        case HostRoutine: return Format("%s ist eine Routine des Hosts", routine);
        case NotBuilt: return Format("die Bibliothek %s ist nicht gebaut: %s fehlt", name, file);
        case NotOnModulePath:
            return Format("die Bibliothek %s liegt weder in %s noch im Modulpfad %s", name, GetHostExeFolder(),
                          modulePath());
        case Missing: return Format("die Bibliothek %s fehlt", file);
        case NoEntryPoint: return Format("die Bibliothek %s (%s) hat keinen Einsprung %s", name, file, routine);
        case NotALibrary: return Format("%s ist keine ladbare Bibliothek", file);
    }
    return {};
}

std::vector<ProgramRecord> ReadProgramRecords() {
    std::vector<ProgramRecord> records;
    const std::vector<std::string> files =
        CFileSystem().GetFileList(win::JoinPath(GetProgramRootFolder(), "pi/*.pi"), 0);
    // A file that cannot be used still gets its entry, so that the program list can name it
    // together with the reason.
    for (const std::string& file : files) {
        ProgramRecord r;
        r.file = file;
        const std::string why = ReadProgramInformationFile(file, r.info);
        if (!why.empty())
            r.skipped = LINGORA_Translate("QVI Eingabe", "kostra_i_common", "ProgDB", why);
        else if (!r.info.bModularisieren)
            r.skipped = Text("gehört nicht zur modularen Generation");
        records.push_back(std::move(r));
    }
    return records;
}

const ProgramRecord* FindRecord(const std::vector<ProgramRecord>& records, const std::string& prog,
                                const std::string& module) {
    const ProgramRecord* best = nullptr;
    for (const ProgramRecord& r : records) {
        if (!r.skipped.empty() || r.info.shortProgName != prog || r.info.shortModuleName != module) continue;
        // The strict comparison keeps the earlier record among equal versions: of 1, 3, 3 the
        // first 3 wins. The pointer returned points into the caller's vector and is valid only
        // while that vector lives unchanged.
        if (!best || r.info.progVersion > best->info.progVersion) best = &r;
    }
    return best;
}

std::string Key(const CProgInfo& info) { return info.shortProgName + "/" + info.shortModuleName; }

}  // namespace host
