#pragma once
// The settings of a library: installation and project settings of the
// launcher key, the product's own settings of the product key, the output
// settings of the RTF library, and typed helpers for single settings below
// the product key (integers and doubles kept as text).
#include <ctime>
#include <string>
#include <vector>

#include "winsys/windef.h"

class CRegSettings {
public:
    // Reads everything; creates the two keys when they are missing.
    CRegSettings();
    // Saves only when bSaveOnExit is set.
    virtual ~CRegSettings();
    CRegSettings(const CRegSettings&) = delete;
    CRegSettings& operator=(const CRegSettings&) = delete;

    // Writes the launcher and product values and the output settings back.
    void Save();

    // Single settings below productKey + "\" + subkey. Integers and doubles
    // are stored as text ("%ld", "%lg"); a value that cannot be read, or does
    // not begin with a number, gives the default.
    void GetRegInt(const std::string& subKey, const std::string& name, int& value, int def);
    // Why an integer setting there cannot be read as it stands (GetRegInt
    // then gives its default): a value that is no whole number of an int
    // ("ja", "1,5", an empty text, a value of another type) or a name given
    // more than once; one sentence naming the setting and its values. Empty
    // when the setting is missing or reads as it stands.
    std::string IntSettingFault(const std::string& subKey, const std::string& name);
    void SetRegInt(const std::string& subKey, const std::string& name, int value);
    void GetRegDouble(const std::string& subKey, const std::string& name, double& value, double def);
    void SetRegDouble(const std::string& subKey, const std::string& name, double value);
    // baseKey null: productKey.
    void GetRegString(const std::string& subKey, const std::string& name, std::string& value, const std::string& def,
                      const char* baseKey = nullptr);
    void SetRegString(const std::string& subKey, const std::string& name, const std::string& value,
                      const char* baseKey = nullptr);

    // Replaces the first registry macro of the text ("[$HLM\key\value]" or
    // "[$HCU\key\value]"; without a prefix the current user) by the string
    // value it names; an unreadable value gives "".
    static void ExpandRegistryMacro(std::string& text);

    // The project folder, asking the user with the folder picker when neither
    // the user's nor the machine's setting names an existing folder.
    std::string ChooseProjectFolder();
    // text := ProjectDir + separator + text. Returns TRUE.
    BOOL MakeProjectPath(std::string& text) const;
    // TRUE and the path below the project folder when it lies in it; FALSE
    // and the path unchanged otherwise.
    BOOL MakeRelativeToProjectDir(std::string& path) const;
    // Puts the path in front; later entries equal to it (case-blind) go.
    void AddToProjectLRU(const std::string& path);
    int GetProjectLRU(std::vector<std::string>& list) const;
    // Paths of the files a support request carries; gathers some of them first
    // (the registry exports in regedit's format, "version.dat"). False when a
    // file time of the program root's listing could not be converted: the
    // listing then ends there and "version.dat" is not listed.
    bool CollectSupportFiles(std::vector<std::string>& files);

    std::string ProjectDir;
    std::string productKey = "software\\QVI\\Kostra2005";
    std::string Lister;
    std::string converterPath;
    std::string Vorlage;
    std::string Customer[5];
    std::string LastProject2005;
    std::string Name;
    std::string usermatdoc;
    std::string defaultNorm = "DIN";
    std::vector<std::string> projectLRU;
    int mainWinRectX1 = 0;
    int mainWinRectY1 = 0;
    int mainWinRectX2 = 0;
    int mainWinRectY2 = 0;
    int mainSplitterPos = 200;
    int leftSplitterPos = 540;
    int leftTopSplitterPos = 210;
    int dispFlags = 127;
    int animFlag = 0;
    int posListCol = 31;
    int CreatePosWithVText = 0;
    int bSaveOnExit = 0;
    int bShowInfoScreen = 1;
    double projectCentreVersion = 2.42;
};

// The launcher key of the installation and project settings.
inline constexpr const char* kLauncherKey = "software\\QVI\\Brenmolt";

// Appends the listing of the folder and, recursively, of its subfolders: the
// folder's path, then one line per file ("\t%-18s%9s %s": local modification
// time, size, name). False, with the listing ending before that file, when a
// modification time cannot be converted to local time (E_INVALIDARG of the
// system this stands in for).
bool ListFolderFiles(const std::string& folder, std::vector<std::string>& list);
// A file time as the listing shows it, "%d/%m/%y %H:%M:%S" in local time;
// false (out empty) when the time has no local time.
bool FormatFileTime(std::time_t t, std::string& out);
// Writes the key and its subkeys in regedit's export format ("REGEDIT4", then
// per key a "[ROOT\path]" line and its values: "name"="text", @ for the
// default value, dword:, hex: and hex(type):, lines ending in CR LF), as
// "regedit /e file ROOT\path" does. False when the key cannot be opened or the
// file cannot be written.
bool ExportRegistryKey(HKEY root, const char* subKey, const std::string& file);

// Opens the file of that name in the host program's folder, or in the program
// root, with the shell's "open" verb.
void OpenFileInExeFolder(const std::string& fileName, const std::string& topic);
void OpenFileInProgramRoot(const std::string& fileName);

extern CRegSettings g_RegSettings;
