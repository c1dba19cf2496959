#pragma once
// The installation as the host shows it: every program record in the folder
// "pi" of the installation root, and for each library a record names whether
// it is there, and if not, why not.
#include <string>
#include <vector>

#include "frame/CProgInfo.h"

namespace host {

struct LibraryState {
    enum Kind {
        None,             // the record names no library
        Present,          // found, and it exports the routine
        HostRoutine,      // a routine of the host program, named by its address
        NotBuilt,         // not beside the host program, and no module path is set
        NotOnModulePath,  // neither beside the host program nor on the module path
        Missing,          // a path given by hand names no file
        NoEntryPoint,     // found, but it does not export the routine
        NotALibrary,      // found, but it is no shared library of this machine
    };
    Kind kind = None;
    std::string name;     // as the record names it ("DlgRova.dll")
    std::string routine;  // the routine it must export
    std::string file;     // the file found, or the one looked for beside the host program

    bool Usable() const { return kind == Present || kind == HostRoutine; }
    // One or two words for a table: "vorhanden", "nicht gebaut" ...
    std::string Word() const;
    // A sentence naming the file: "die Bibliothek DlgRova.dll ist nicht gebaut: /…/DlgRova.so fehlt".
    std::string Sentence() const;
};

// How a library name is looked up: as a program record names it (below the
// host program's folder; a bare name also on $KOSTRA_MODULE_PATH), or as
// the loader takes a name given by hand (a path as it stands).
enum class LibraryLookup { Record, Loader };

// Where the library of that name is and whether it exports routine.
LibraryState CheckLibrary(const std::string& name, const std::string& routine,
                          LibraryLookup lookup = LibraryLookup::Record);

struct ProgramRecord {
    std::string file;     // the program-information file
    std::string skipped;  // why the file cannot be used, translated; "" when it can
    CProgInfo info;
};

// Every "*.pi" of <root>/pi in the order the program database reads them.
std::vector<ProgramRecord> ReadProgramRecords();

// The usable record of the program and module, the highest version first; null when none.
const ProgramRecord* FindRecord(const std::vector<ProgramRecord>& records, const std::string& prog,
                                const std::string& module);

// "ROVA/B1"
std::string Key(const CProgInfo& info);

}  // namespace host
