#pragma once
// The program database of a library: every program and module of the
// installation, read from the program-information files ("pi\*.pi" below the
// program root) and a built-in list of older programs, keyed by program code
// and module name. Answers which record belongs to a position or a file.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/CProgInfo.h"

// Position in an iteration over the records (MFC's collection position).
KOSTRA_DECLARE_HANDLE(POSITION);

// The image list of program icons. Nothing is drawn here: an image is the icon
// resource it was made from, or the executable whose icon it shows.
struct ProgramIconList {
    struct Image {
        int resourceId = 0;  // 0 for an icon taken from a file
        std::string file;
    };
    std::vector<Image> images;  // index = image index
};

// The file code of an older stand-alone program: "ROVA" gives "ROVADW",
// "GORP/MS" gives "GOMSDW", "WOLM" gives "WOLMW".
std::string MapClassicProgramCode(const std::string& progCode);

// Reads one program-information file into info as the database reads it
// (titles translated, plug-in fields of programs of type 6, context menu,
// file masks), whether or not the program is installed. Returns "" for a
// usable file, else why it is left out (the start-up log's text).
std::string ReadProgramInformationFile(const std::string& file, CProgInfo& info);

class CProgDB {
public:
    // Notes the installation root; on first use reads the program-information
    // files below it, then adds the built-in records (which replace records
    // read under the same key). In a process whose installation is fixed
    // (winsys/processwide.h: the host) the files are read and the programs
    // probed once, and every library's database takes a copy of that reading.
    CProgDB();
    // Deletes the records and destroys their windows, each window once;
    // loaded module libraries stay loaded.
    virtual ~CProgDB();
    CProgDB(const CProgDB&) = delete;
    CProgDB& operator=(const CProgDB&) = delete;

    // Stores a copy under code + module name, replacing a record there.
    void AddProgram(const std::string& progCode, const std::string& moduleName, const CProgInfo& info);
    // Null for an unknown key; the key regards case.
    CProgInfo* GetProgram(const std::string& progCode, const std::string& moduleName) const;
    // The record of the program a file belongs to, by extension and file head;
    // an older ".qvx" position is named as it will be once converted. The file
    // is only read (ConvertPositionForWork converts). Null when none.
    CProgInfo* GetProgramOfFile(const std::string& path) const;

    // Iteration in map order: null when the map is empty.
    POSITION GetStartPosition() const;
    // The record at pos; pos moves on, null after the last.
    void GetNextProgram(POSITION& pos, CProgInfo*& info) const;

    // Built on first use, then the same list.
    const ProgramIconList& GetImageList();
    // Image index of an icon id; the id itself when it has none.
    int GetIconIndex(int iconId);
    // Resource id of an icon name ("IDI_ROVA" gives 108); 101 for any other name.
    static int GetIconId(const std::string& iconName);

    // Codes of the programs of another product line that ".hvtz" documents
    // name by module type (100, 101, 102, 200, 600, 650); "" for other numbers.
    static std::string ZipModuleProgramCode(int moduleType);

private:
    // The records as read, and the start-up log's lines of files left out.
    struct Reading;
    static Reading ReadInstallation(const std::string& root);
    // Fills the records from the installation on first use.
    void Load() const;
    void addImage(int resourceId);

    std::string m_root;  // the installation root when the database was made
    mutable bool m_loaded = false;
    mutable std::map<std::string, std::unique_ptr<CProgInfo>> m_programs;  // key: code + module name
    std::unique_ptr<ProgramIconList> m_imageList;
    std::map<int, int> m_iconMap;  // icon resource id -> image index
};

extern CProgDB g_ProgDB;
