/*
 * Builds the record table lazily: construction only notes the root, and Load, called by the
 * lookups, AddProgram, GetStartPosition and GetImageList, fills m_programs once. ReadInstallation
 * merges three sources into one map by key: parsed files, two fixed text programs, then the
 * classic table. In a process with a fixed installation that result sits in a process-wide slot,
 * and each database copies its records from there. GetProgramOfFile reduces a path to code and
 * module name and ends in GetProgram. The icon list is derived from the loaded records on first
 * request and may rewrite a record's iconId.
 */
#include "frame/CProgDB.h"

#include <strings.h>

#include <algorithm>
#include <set>

#include "frame/CPosConverter.h"
#include "frame/CRegSettings.h"
#include "lingora/lingora.h"
#include "qvdom/qvdom.h"
#include "system/CFileSystem.h"
#include "system/CLogFile.h"
#include "system/Folders.h"
#include "winsys/paths.h"
#include "winsys/processwide.h"
#include "winsys/windowdisposal.h"

namespace {

std::string translate(const std::string& text) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "ProgDB", text);
}

bool equalsNoCase(const std::string& a, const std::string& b) { return ::strcasecmp(a.c_str(), b.c_str()) == 0; }

// A text of n characters or fewer comes back whole, which also keeps the unsigned subtraction from
// wrapping.
std::string lastChars(const std::string& text, std::size_t n) {
    return text.size() > n ? text.substr(text.size() - n) : text;
}

// A program-information file that cannot be used is left out; the start-up
// log says which one and why, so a broken installation can be told apart from
// a program that is simply not installed.
std::string skippedLine(const std::string& file, const std::string& reason) {
    return "CProgDB(): " + file + " übersprungen: " + reason;
}

// The title is German source text that ReadInstallation translates. The code may carry a slash
// suffix, which MapClassicProgramCode turns into a file code.
struct BuiltIn {
    const char* code;
    const char* title;
    int icon;
};

// The older stand-alone programs of the product family.
constexpr BuiltIn kClassicPrograms[] = {
    {"ROVA", "Stahlbetonbemessung", 108},
    {"ZURN", "Schiefe Biegung mit Längskraft", 109},
    {"KELV", "Bohrpfahl nach DIN 4014", 110},
    {"OLVU", "Dachtragwerke", 111},
    {"PEXA", "Durchstanznachweis", 112},
    {"GOSK", "Elastisch gebetteter Balken", 113},
    {"WULD", "Fertigteilträger mit Vorspannung", 539},
    {"GORP/MS", "Fundamente für Maste/Schilder", 114},
    {"GORP", "Einzelfundamente", 114},
    {"REPF", "Knicklängenbeiwerte", 115},
    {"BRAL", "Konsolen aus Stahlbeton", 116},
    {"DUFO", "Berechnung von Lasten", 537},
    {"SUQA", "Kranbahnträger", 117},
    {"IMBO", "Pfahlrost", 118},
    {"CARV", "Hochbaustütze nach SIA-Normen", 126},
    {"WEXO", "Hochbaudeckenplatte", 119},
    {"GORP/KR", "Kreisfundament", 200},
    {"HADU", "Einfach verankerte Spundwand", 121},
    {"VRAK", "Durchlaufträger", 122},
    {"QUIB", "Stahlbaunachweise", 123},
    {"YORF", "Stahlbauverbindungen", 124},
    {"VRAK/BT", "3D-Stab (Biegung und Torsion)", 125},
    {"VRAK/CH", "Durchlaufträger nach SIA-Normen)", 122},
    {"VREM", "Hochbaustütze", 126},
    {"BEXU", "Streifenfundament", 127},
    {"VRAK/SC", "Durchlaufträger nach SwissCode)", 122},
    {"VREM/UD", "Unbewehrtes Druckglied", 126},
    {"VREM/Z2", "Stahlbetonstütze 2-Achsig", 128},
    {"WOLM", "Räumliches Stabwerk", 129},
    {"ZAQO", "Räumlich freitragende Treppen", 130},
    {"STOV", "Treppen (Podeste und Läufe)", 131},
    {"TRUX", "Mauerwerksnachweise", 132},
    {"TRUX/DE", "Wanddetails", 132},
    {"PAFO", "Windnachweis von Hochhäusern", 133},
    {"SEDU", "Winkelstützwand", 134},
};

}  // namespace

// Combined codes are matched on the last seven characters regardless of case, so a prefix does not
// matter: "QV-VRAK/BT" becomes "VRBT" and then "VRBTDW". Other codes are cut to their last four
// characters, so "QV-ROVA" gives "ROVADW". The seven-character match has to come first, because
// the cut would destroy the slash form. IsInstalled uses the result as the name of the executable.
std::string MapClassicProgramCode(const std::string& progCode) {
    static const char* const kCombined[][2] = {{"GORP/MS", "GOMS"}, {"VRAK/BT", "VRBT"}, {"VRAK/CH", "VRCH"},
                                               {"VRAK/SC", "VRSC"}, {"VREM/UD", "VRUD"}, {"VREM/Z2", "VRZ2"},
                                               {"GORP/KR", "TIWE"}};
    std::string code = progCode;
    for (const auto& c : kCombined)
        if (equalsNoCase(lastChars(code, 7), c[0])) code = c[1];
    code = lastChars(code, 4);
    return code + (equalsNoCase(code, "WOLM") ? "W" : "DW");
}

// Plain data only: in a host process one library reads it for all, and it
// outlives a library that is unloaded.
struct CProgDB::Reading {
    // Ordered by key, because ReadInstallation fills it from a map.
    std::vector<std::pair<std::string, CProgInfo>> records;  // key, record
    std::vector<std::string> skipped;                        // start-up log lines
};

// Touches no program file. g_ProgDB is a global, so this runs during static initialisation, and
// the reading waits for the first use.
CProgDB::CProgDB() : m_root(GetProgramRootFolder()) {}

void CProgDB::Load() const {
    if (m_loaded) return;
    // Set before the reading starts, so the installation is read at most once per database, even
    // when it yields no records.
    m_loaded = true;
    const Reading* reading = nullptr;
    // Holds a private reading until the copy loops below are done; the pointer lets both cases
    // share those loops.
    Reading own;
    if (win::InstallationFixedForProcess()) {
        // The key names the layout of what the slot holds.
        void*& slot = win::ProcessWideSlot("frame/CProgDB::Reading " + std::to_string(sizeof(Reading)) + " " +
                                           std::to_string(sizeof(CProgInfo)) + " " + m_root);
        // Nothing here deletes this object: other databases in the process may still copy from it.
        if (!slot) slot = new Reading(ReadInstallation(m_root));
        reading = static_cast<const Reading*>(slot);
    } else {
        own = ReadInstallation(m_root);
        reading = &own;
    }
    // Logged per database, also when the reading came from the slot.
    for (const std::string& line : reading->skipped) StartupLog().AppendLine(line.c_str());
    // Each database needs its own copies because records change in use: windows, module handle and
    // icon id are written into them.
    for (const auto& [key, info] : reading->records) m_programs[key] = std::make_unique<CProgInfo>(info);
}

// Works on m_programs without calling Load, so destroying a database that was never used reads
// nothing. Several records may point to the same window, and the set keeps it from being disposed
// of twice. Records with bNeverDeleteWnds leave their windows alone.
CProgDB::~CProgDB() {
    std::set<CWnd*> windows;
    for (const auto& [key, info] : m_programs) {
        if (info->bNeverDeleteWnds) continue;
        if (info->pInputWnd) windows.insert(info->pInputWnd);
        if (info->pPreviewWnd) windows.insert(info->pPreviewWnd);
    }
    // The window pointers were collected first, because the records that hold them end here.
    m_programs.clear();
    // The windows are the window layer's to destroy (winsys/windowdisposal.h).
    for (CWnd* w : windows) win::DisposeWindowObject(w);
}

void CProgDB::AddProgram(const std::string& progCode, const std::string& moduleName, const CProgInfo& info) {
    // Loading first matters: a later first load would overwrite the added record with one read
    // under the same key.
    Load();
    m_programs[progCode + moduleName] = std::make_unique<CProgInfo>(info);
}

// The key is code and module name joined without a separator, for example "ROVAclassic". The map
// keeps ownership of the record; the pointer is valid until AddProgram replaces that key or the
// database is destroyed.
CProgInfo* CProgDB::GetProgram(const std::string& progCode, const std::string& moduleName) const {
    Load();
    const auto it = m_programs.find(progCode + moduleName);
    return it == m_programs.end() ? nullptr : it->second.get();
}

// The address of a key serves as position because map nodes do not move when other records are
// added.
POSITION CProgDB::GetStartPosition() const {
    Load();
    return m_programs.empty() ? nullptr : reinterpret_cast<POSITION>(const_cast<std::string*>(&m_programs.begin()->first));
}

// Needs a non-null position from this database, since the key behind it is read without a check.
// Replacing a record during the iteration keeps its key, so the position stays good.
void CProgDB::GetNextProgram(POSITION& pos, CProgInfo*& info) const {
    // A position is the address of a record's key inside the map.
    const auto* key = reinterpret_cast<const std::string*>(pos);
    auto it = m_programs.find(*key);
    info = it->second.get();
    ++it;
    pos = it == m_programs.end() ? nullptr : reinterpret_cast<POSITION>(const_cast<std::string*>(&it->first));
}

int CProgDB::GetIconId(const std::string& iconName) {
    static const std::map<std::string, int> kIcons = {
        {"IDI_MEQO", 172},   {"IDI_IMBO", 118},   {"IDI_VRZ2", 128},   {"IDI_MEQOSB", 179}, {"IDI_VREM", 126},
        {"IDI_WOLM", 129},   {"IDI_ROVA", 108},   {"IDI_WEXO", 119},   {"IDI_uVEX", 549},   {"IDI_ZURN", 109},
        {"IDI_BISK", 120},   {"IDI_ZAQO", 130},   {"IDI_KELV", 110},   {"IDI_TIWE", 200},   {"IDI_STOV", 131},
        {"IDI_OLVU", 111},   {"IDI_RUVO", 559},   {"IDI_TRUX", 132},   {"IDI_PEXA", 112},   {"IDI_HADU", 121},
        {"IDI_LITO", 541},   {"IDI_GOSK", 113},   {"IDI_VRAK", 122},   {"IDI_PAFO", 133},   {"IDI_NIRT", 204},
        {"IDI_QUIB", 123},   {"IDI_SEDU", 134},   {"IDI_WULD", 539},   {"IDI_YORF", 124},   {"IDI_YELT", 164},
        {"IDI_GORP", 114},   {"IDI_VRBT", 125},   {"IDI_HUKT", 173},   {"IDI_GOMS", 201},   {"IDI_BEXU", 127},
        {"IDI_VREMS4", 207}, {"IDI_REPF", 115},   {"IDI_DUFO", 537},   {"IDI_GORPP", 534},  {"IDI_BRAL", 116},
        {"IDI_SUQA", 117},   {"IDI_JABEQ1", 538}, {"IDI_JABET1", 561}, {"IDI_JABET2", 560},
    };
    const auto it = kIcons.find(iconName);
    // The lookup regards case, so "idi_rova" also gets 101.
    return it == kIcons.end() ? 101 : it->second;
}

// The leading underscore makes GetDisplayName show the rest without "QV-". These codes are looked
// up with an empty module name, so the code alone is the key.
std::string CProgDB::ZipModuleProgramCode(int moduleType) {
    switch (moduleType) {
        case 100: return "_HV-Balken";
        case 101: return "_HV-Platte";
        case 102: return "_HV-Stuetze";
        case 200: return "_HV-Rahmen";
        case 600: return "_HV-Fundament";
        case 650: return "_HV-Wand";
        default: return {};
    }
}

// Apart from fileTime, info stays untouched until the required elements have been found. Each
// return closes the document first.
std::string ReadProgramInformationFile(const std::string& file, CProgInfo& info) {
    CFileSystem fs;
    CTime modified;
    // fileTime keeps its 0 when the time cannot be read; that alone does not reject the file.
    if (fs.GetModificationTime(file, modified)) info.fileTime = modified.GetTime();

    const QVDOMHANDLE doc = QVDOM_OpenDoc(file);
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    // A missing root element is the one test for both a file that did not open and one without
    // content.
    if (!root) {
        QVDOM_CloseDoc(doc);
        return "kein lesbares Dokument";
    }
    const QVDOMHANDLE iface = QVDOM_FindFirstChild(root, "interface");
    const QVDOMHANDLE additional = QVDOM_FindFirstChild(root, "additionalFiles");
    // Only the first missing element is reported, in the order interface, icon, additionalFiles.
    const char* missing = !iface                                ? "Element \"interface\" fehlt"
                          : !QVDOM_FindFirstChild(root, "icon") ? "Element \"icon\" fehlt"
                          : !additional                         ? "Element \"additionalFiles\" fehlt"
                                                                : nullptr;
    if (missing) {
        QVDOM_CloseDoc(doc);
        return missing;
    }

    info.shortProgName = QVDOM_GetString(root, "shortProgName");
    // The untranslated name is kept beside the translated one.
    info.progNameText = QVDOM_GetString(root, "progName");
    info.progName = translate(info.progNameText);
    info.shortModuleName = QVDOM_GetString(root, "shortModuleName");
    info.moduleName = translate(QVDOM_GetString(root, "moduleName"));
    info.progGroup = translate(QVDOM_GetString(root, "progGroup"));
    info.progGroupNew = translate(QVDOM_GetString(root, "progGroupNew"));
    info.progGroupNet = QVDOM_GetString(iface, "progGroupNet");
    info.materialGroup = QVDOM_GetString(root, "materialGroup");
    info.defaultTemplate = QVDOM_GetString(root, "defaultTemplate");
    info.versionDoc = QVDOM_GetString(root, "versionDoc");
    info.calcDLLName = QVDOM_GetString(iface, "calcDLLName");
    info.calcProcName = QVDOM_GetString(iface, "calcProcName");
    info.rtfDLLName = QVDOM_GetString(iface, "rtfDLLName");
    info.rtfProcName = QVDOM_GetString(iface, "rtfProcName");
    info.DLLName = QVDOM_GetString(iface, "DLLName");
    info.ProcName = QVDOM_GetString(iface, "ProcName");
    const std::string iconName = QVDOM_GetString(root, "iconName");
    // "-1" must be caught before the name lookup, which would turn it into 101. The value -1 tells
    // GetImageList to take the icon from the plug-in's executable.
    info.iconId = iconName == "-1" ? -1 : CProgDB::GetIconId(iconName);
    info.progType = QVDOM_GetInt(root, "progType");
    info.bNeverDeleteWnds = QVDOM_GetInt(root, "bNeverDeleteWnds");
    info.bInvisiblePos = QVDOM_GetInt(root, "bInvisiblePos");
    info.bModularisieren = QVDOM_GetInt(root, "bModularisieren");
    info.bUserPlugIn = QVDOM_GetInt(root, "bUserPlugIn");
    info.bOnlyForUpdate = QVDOM_GetInt(root, "bOnlyForUpdate");
    info.progVersion = QVDOM_GetDouble(root, "progVersion");

    if (info.progType == 6) {
        info.plugInExt = QVDOM_GetString(iface, "plugInExt");
        info.plugInExe = QVDOM_GetString(iface, "plugInExe");
        info.plugInTemplate = QVDOM_GetString(iface, "plugInTemplate");
        info.projectPath = QVDOM_GetString(iface, "projectPath");
        info.bNoQuotation = QVDOM_GetInt(iface, "bNoQuotation");
        info.bIncSubDir = QVDOM_GetInt(iface, "bIncSubDir");
        // Expanded here because IsInstalled and GetImageList use plugInExe directly as a path.
        CRegSettings::ExpandRegistryMacro(info.plugInExe);
        CRegSettings::ExpandRegistryMacro(info.plugInTemplate);
    }

    // Text and command are appended together, so equal indexes in the two vectors belong to one
    // menu entry.
    for (QVDOMHANDLE m = QVDOM_FindFirstChild(root, "contextmenue"); m; m = QVDOM_FindNextChild(m, "contextmenue")) {
        info.contextMenuTexts.push_back(QVDOM_GetString(m, "desc"));
        info.contextMenuCommands.push_back(QVDOM_GetString(m, "command"));
    }

    // The masks replace the default one; a count below zero gives none,
    // and one beyond the element's attributes counts no more masks than
    // could be there (a count of 10^12 asked for that many texts).
    long attributes = 0;
    for (QVDOMHANDLE a = QVDOM_GetFirstAttrHandle(additional); a; a = QVDOM_GetNextAttrHandle(a)) ++attributes;
    // With four attributes, num 3 stays 3 and reads mask_0 to mask_2, while num 1000 is cut to 4.
    const long num = std::min(QVDOM_GetInt(additional, "num"), attributes);
    // The test for num > 0 comes before the cast, because a negative number would turn into a huge
    // unsigned size.
    info.fileMasks.assign(num > 0 ? static_cast<std::size_t>(num) : 0, std::string());
    for (long i = 0; i < num; ++i)
        info.fileMasks[static_cast<std::size_t>(i)] = QVDOM_GetString(additional, "mask_" + std::to_string(i));
    QVDOM_CloseDoc(doc);
    return {};
}

// The order of the three sources decides who wins: later assignments overwrite earlier ones under
// the same key. Being static, it uses only the given root and no database state, so its result can
// be shared.
CProgDB::Reading CProgDB::ReadInstallation(const std::string& root) {
    std::map<std::string, CProgInfo> programs;
    Reading reading;
    const std::vector<std::string> files =
        CFileSystem().GetFileList(win::JoinPath(root, "pi/*.pi"), 0);
    for (const std::string& file : files) {
        CProgInfo info;
        const std::string skipped = ReadProgramInformationFile(file, info);
        if (!skipped.empty()) {
            reading.skipped.push_back(skippedLine(file, skipped));
            continue;
        }
        // Only installed programs of the modular generation are kept; of two
        // records under one key the higher version wins, the first read on a tie.
        if (!info.IsInstalled() || !info.bModularisieren) continue;
        // Must be formed exactly as in GetProgram, or the record cannot be found. Versions only
        // compete within one key, so 2.1 replaces 2.0 of the same module but not of another.
        const std::string key = info.shortProgName + info.shortModuleName;
        const auto it = programs.find(key);
        if (it != programs.end() && !(info.progVersion > it->second.progVersion)) continue;
        programs[key] = info;
    }
    // The built-in records replace records read under the same key.
    for (const char* code : {"MIRSKO", "PELDUX"}) {
        CProgInfo info;
        info.shortProgName = code;
        info.progName = code == std::string("MIRSKO") ? "Freie Textposition" : "Freier Text";
        info.progType = code == std::string("MIRSKO") ? 1 : 4;
        info.iconId = 106;
        info.progVersion = 1.0;
        // Removes the default mask "%s.rtf" that every new record starts with.
        info.fileMasks.clear();
        programs[code] = info;
    }
    for (const BuiltIn& p : kClassicPrograms) {
        CProgInfo info;
        info.shortProgName = p.code;
        info.progNameText = p.title;
        info.progName = translate(p.title);
        info.shortModuleName = "classic";
        info.moduleName = "classic";
        info.progType = 2;
        info.iconId = p.icon;
        info.progVersion = 1.0;
        info.fileMasks = {"%s.rtf", "%s.yxw", "%s.sdb"};
        // IsInstalled needs progType and shortProgName set above. For "ROVA" it looks for
        // ROVADW.EXE, and a record read from a file is replaced only if that exists.
        if (info.IsInstalled()) programs[std::string(p.code) + "classic"] = info;
    }
    // Moves the records out in key order; the map is not to be used after this.
    reading.records.assign(std::make_move_iterator(programs.begin()), std::make_move_iterator(programs.end()));
    return reading;
}

CProgInfo* CProgDB::GetProgramOfFile(const std::string& path) const {
    // Needed before the plug-in loop, which goes through m_programs directly.
    Load();
    std::string progCode, moduleName;
    const std::string ext = "." + CFileSystem().GetExtension(path);
    if (equalsNoCase(ext, ".qvx")) {
        // An older position is named as it will be once converted; the
        // conversion itself happens where the position is opened for work.
        std::string version;
        ReadPositionHeader(path, progCode, moduleName, &version);
        g_PosConverter.Identify(path, progCode, moduleName, version);
    } else if (equalsNoCase(ext, ".qv1")) {
        progCode = IdentifyLegacyPosition(path);
        // "QV-ROVA" becomes "ROVA", which with the module name below gives the key "ROVAclassic"
        // of the built-in table.
        if (progCode.rfind("QV-", 0) == 0) progCode.erase(0, 3);
        moduleName = "classic";
    } else if (equalsNoCase(ext, ".rtf")) {
        progCode = "MIRSKO";
    } else if (equalsNoCase(ext, ".hvtz")) {
        progCode = ZipModuleProgramCode(ReadZipModuleType(path));
    }
    // A plug-in that claims the extension overrides the code found above, except for ".hvtz". The
    // comparison includes the dot, so plugInExt must hold it too. There is no early exit: of
    // several plug-ins with the same extension the last in key order wins.
    if (!equalsNoCase(ext, ".hvtz"))
        for (const auto& [key, info] : m_programs)
            if (info->progType == 6 && equalsNoCase(info->plugInExt, ext)) progCode = info->shortProgName;
    return GetProgram(progCode, moduleName);
}

void CProgDB::addImage(int resourceId) {
    // The index is the size before the push, so this line has to come first. The list must already
    // exist.
    m_iconMap[resourceId] = static_cast<int>(m_imageList->images.size());
    m_imageList->images.push_back({resourceId, {}});
}

// Built once: records added later through AddProgram get no image in it.
const ProgramIconList& CProgDB::GetImageList() {
    Load();
    if (m_imageList) return *m_imageList;
    m_imageList = std::make_unique<ProgramIconList>();
    // Going first gives these fixed indexes whatever is installed: 104 gets 0 and 174 gets 7.
    for (int id : {104, 105, 106, 107, 163, 165, 169, 174}) addImage(id);
    for (const auto& [key, info] : m_programs) {
        if (info->iconId == -1) {
            // The plug-in's own icon, from its executable as the record names it.
            if (CFileSystem().FileExists(info->plugInExe)) {
                // The image index itself replaces -1 and is not entered in m_iconMap, so
                // GetIconIndex hands it back unchanged. If the executable is missing, -1 stays and
                // no image is added.
                info->iconId = static_cast<int>(m_imageList->images.size());
                m_imageList->images.push_back({0, info->plugInExe});
            }
        } else if (!m_iconMap.count(info->iconId)) {
            addImage(info->iconId);
        }
    }
    // These follow the program icons, so their indexes depend on the installation; look them up
    // with GetIconIndex.
    for (int id : {521, 519, 520, 530}) addImage(id);
    // The verdicts of the results trees beside the tick of a check met: a
    // check not met, a check not made.
    for (int id : {522, 523}) addImage(id);
    return *m_imageList;
}

int CProgDB::GetIconIndex(int iconId) {
    // Called for its side effect: it fills m_iconMap.
    GetImageList();
    const auto it = m_iconMap.find(iconId);
    return it == m_iconMap.end() ? iconId : it->second;
}

CProgDB g_ProgDB;
