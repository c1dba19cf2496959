#include "frame/CRegSettings.h"

#include <strings.h>

#include <cstdio>
#include <ctime>
#include <fstream>

#include "lingora/lingora.h"
#include "qvdom/qvdom.h"
#include "rtf/qvirtfx.h"
#include "system/CFileSystem.h"
#include "system/CLogFile.h"
#include "system/CProjectBrowser.h"
#include "system/CRegistry.h"
#include "system/Folders.h"
#include "system/FormatText.h"
#include "win/msgbox.h"
#include "win/paths.h"
#include "win/shell.h"

namespace {

std::string translate(const char* text) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "RegSettings", text);
}

void startupLog(const char* text) {
    CLogFile(win::JoinPath(GetProgramRootFolder(), "startup.log")).AppendLine(text);
}

// The output settings live in the RTF library: a read leaves the preset in
// place when nothing is stored.
std::string getOutputSetting(const std::string& name, const std::string& preset) {
    char buffer[255] = {};
    std::snprintf(buffer, sizeof buffer, "%s", preset.c_str());
    QVIRTFX_GetProc<23>()("gets/" + name, buffer, sizeof buffer);
    buffer[sizeof buffer - 1] = '\0';
    return buffer;
}

void setOutputSetting(const std::string& name, const std::string& value) {
    std::string text = value;
    QVIRTFX_GetProc<23>()("sets/" + name, text.data(), 0);
}

void readNumber(CRegistry& reg, const char* name, int& field) {
    DWORD value = 0;
    if (reg.GetDWordValue(name, value)) field = static_cast<int>(value);
}

// Opens the key, or creates it, with all access.
bool openOrCreate(CRegistry& reg, const std::string& key) {
    return reg.Open(key.c_str(), KEY_ALL_ACCESS) || reg.Create(key.c_str());
}

void reportKeyFailure(const std::string& name, const std::string& key) {
    AfxMessageBox(FormatTextV(translate("Fehler beim Anlegen des Registry-Schlüssels '%s' in '%s'"), name, key),
                  MB_OK);
}

// Writes a registry branch to a file in the registry's own file form: the
// registry of this machine is kept in files, so its export needs no helper
// program.
bool exportKey(HKEY root, const char* subKey, const char* file) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, subKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    const bool ok = RegSaveKeyA(key, file, nullptr) == ERROR_SUCCESS;
    RegCloseKey(key);
    return ok;
}

}  // namespace

CRegSettings::CRegSettings() {
    startupLog("CRegSettings():29");
    converterPath = win::JoinPath(GetHostExeFolder(), "zembra.exe");
    Vorlage = win::JoinPath(GetCommonDataFolder(), "Standard Vorlage.rtf");
    startupLog("CRegSettings():50");

    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    openOrCreate(reg, kLauncherKey);
    reg.GetStringValue("ProjectDir", ProjectDir);
    reg.GetStringValue("LastProject2005", LastProject2005);
    reg.GetStringValue("Name", Name);
    reg.GetStringValue("usermatdoc", usermatdoc);
    readNumber(reg, "CreatePosWithVText", CreatePosWithVText);
    reg.GetStringValue("defaultNorm", defaultNorm);
    if (defaultNorm.empty()) defaultNorm = "DIN";
    reg.Close();
    startupLog("CRegSettings():66");

    reg.Connect(HKEY_CURRENT_USER);
    openOrCreate(reg, productKey);
    reg.GetMultiStringValue("projectLRU", projectLRU);
    readNumber(reg, "dispFlags", dispFlags);
    readNumber(reg, "mainWinRectX1", mainWinRectX1);
    readNumber(reg, "mainWinRectY1", mainWinRectY1);
    readNumber(reg, "mainWinRectX2", mainWinRectX2);
    readNumber(reg, "mainWinRectY2", mainWinRectY2);
    readNumber(reg, "mainSplitterPos", mainSplitterPos);
    readNumber(reg, "leftSplitterPos", leftSplitterPos);
    DWORD leftTop = 0;
    if (reg.GetDWordValue("leftTopSplitterPos", leftTop)) {
        leftTopSplitterPos = static_cast<int>(leftTop);
    } else {
        // Settings of a layout without the third splitter: start from the defaults.
        mainSplitterPos = 200;
        leftSplitterPos = 540;
        leftTopSplitterPos = 210;
        SetRegInt("", "bLeftSplitterVertical", 0);
    }
    readNumber(reg, "animFlag", animFlag);
    readNumber(reg, "posListCol", posListCol);
    int showInfo = 1;
    GetRegInt("", "bShowInfoScreen", showInfo, 1);
    bShowInfoScreen = showInfo ? 1 : 0;
    reg.Close();
    startupLog("CRegSettings():86");

    Lister = getOutputSetting("Lister", "");
    for (int i = 0; i < 5; ++i) Customer[i] = getOutputSetting("Customer" + std::to_string(i), Customer[i]);
    Vorlage = getOutputSetting("Vorlage", Vorlage);
    startupLog("CRegSettings():121");

    const QVDOMHANDLE centre = QVDOM_OpenDoc(win::JoinPath(GetProgramRootFolder(), "pi/Kavelhof.pi"));
    if (const QVDOMHANDLE root = QVDOM_GetRootElement(centre)) projectCentreVersion = QVDOM_GetDouble(root, "progVersion");
    QVDOM_CloseDoc(centre);
}

CRegSettings::~CRegSettings() {
    if (bSaveOnExit) Save();
}

void CRegSettings::Save() {
    // Keys that do not open are not created here; their writes fail silently.
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    reg.Open(kLauncherKey, KEY_ALL_ACCESS);
    reg.SetStringValue("ProjectDir", ProjectDir);
    reg.SetStringValue("LastProject2005", LastProject2005);
    reg.SetStringValue("Name", Name);
    reg.SetStringValue("defaultNorm", defaultNorm);
    reg.SetDWordValue("CreatePosWithVText", static_cast<DWORD>(CreatePosWithVText));
    reg.Close();

    reg.Connect(HKEY_CURRENT_USER);
    reg.Open(productKey.c_str(), KEY_ALL_ACCESS);
    reg.SetDWordValue("dispFlags", static_cast<DWORD>(dispFlags));
    reg.SetMultiStringValue("projectLRU", projectLRU);
    for (const auto& [name, value] :
         {std::pair<const char*, int>{"mainWinRectX1", mainWinRectX1}, {"mainWinRectY1", mainWinRectY1},
          {"mainWinRectX2", mainWinRectX2}, {"mainWinRectY2", mainWinRectY2}, {"mainSplitterPos", mainSplitterPos},
          {"leftSplitterPos", leftSplitterPos}, {"leftTopSplitterPos", leftTopSplitterPos}, {"animFlag", animFlag},
          {"posListCol", posListCol}})
        reg.SetDWordValue(name, static_cast<DWORD>(value));
    SetRegInt("", "bShowInfoScreen", bShowInfoScreen);
    reg.Close();

    setOutputSetting("Lister", Lister);
    for (int i = 0; i < 5; ++i) setOutputSetting("Customer" + std::to_string(i), Customer[i]);
    setOutputSetting("Vorlage", Vorlage);
}

void CRegSettings::GetRegInt(const std::string& subKey, const std::string& name, int& value, int def) {
    value = def;
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    std::string text;
    if (reg.Open((productKey + "\\" + subKey).c_str(), KEY_ALL_ACCESS) && reg.GetStringValue(name.c_str(), text)) {
        long v = 0;
        if (std::sscanf(text.c_str(), "%ld", &v) == 1) value = static_cast<int>(v);
    }
    reg.Close();
}

void CRegSettings::GetRegDouble(const std::string& subKey, const std::string& name, double& value, double def) {
    value = def;
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    std::string text;
    if (reg.Open((productKey + "\\" + subKey).c_str(), KEY_ALL_ACCESS) && reg.GetStringValue(name.c_str(), text)) {
        double v = 0;
        if (std::sscanf(text.c_str(), "%lg", &v) == 1) value = v;
    }
    reg.Close();
}

void CRegSettings::GetRegString(const std::string& subKey, const std::string& name, std::string& value,
                                const std::string& def, const char* baseKey) {
    value = def;
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    if (reg.Open(((baseKey ? std::string(baseKey) : productKey) + "\\" + subKey).c_str(), KEY_ALL_ACCESS) &&
        !reg.GetStringValue(name.c_str(), value))
        value = def;
    reg.Close();
}

void CRegSettings::SetRegInt(const std::string& subKey, const std::string& name, int value) {
    SetRegString(subKey, name, FormatTextV("%ld", value));
}

void CRegSettings::SetRegDouble(const std::string& subKey, const std::string& name, double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    SetRegString(subKey, name, text);
}

void CRegSettings::SetRegString(const std::string& subKey, const std::string& name, const std::string& value,
                                const char* baseKey) {
    const std::string key = (baseKey ? std::string(baseKey) : productKey) + "\\" + subKey;
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    if (openOrCreate(reg, key))
        reg.SetStringValue(name.c_str(), value);
    else
        reportKeyFailure(name, key);
    reg.Close();
}

void CRegSettings::ExpandRegistryMacro(std::string& text) {
    const std::size_t open = text.find("[$");
    if (open == std::string::npos) return;
    const std::size_t close = text.find(']', open + 2);
    std::string body = text.substr(open + 2, close == std::string::npos ? std::string::npos : close - open - 2);
    if (!body.empty())
        for (std::size_t at = 0; (at = text.find(body, at)) != std::string::npos;) text.erase(at, body.size());

    const HKEY root = body.find("HLM\\") != std::string::npos ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    for (const char* prefix : {"HLM\\", "HCU\\"})
        for (std::size_t at = 0; (at = body.find(prefix, at)) != std::string::npos;) body.erase(at, 4);
    const std::size_t cut = body.rfind('\\');
    const std::string key = cut == std::string::npos ? std::string() : body.substr(0, cut);
    const std::string valueName = cut == std::string::npos ? body : body.substr(cut + 1);

    std::string value;
    CRegistry reg;
    reg.Connect(root);
    if (reg.Open(key.c_str(), KEY_READ)) reg.GetStringValue(valueName.c_str(), value);
    reg.Close();
    for (std::size_t at = 0; (at = text.find("[$]", at)) != std::string::npos; at += value.size())
        text.replace(at, 3, value);
}

std::string CRegSettings::ChooseProjectFolder() {
    CFileSystem fs;
    if (!ProjectDir.empty() && fs.DirectoryExists(ProjectDir)) return ProjectDir;

    CRegistry reg;
    reg.Connect(HKEY_LOCAL_MACHINE);
    if (reg.Open(kLauncherKey, KEY_ALL_ACCESS)) reg.GetStringValue("ProjectDir", ProjectDir);
    reg.Close();
    if (!ProjectDir.empty() && fs.DirectoryExists(ProjectDir)) return ProjectDir;

    CProjectBrowser browser(
        translate("Wählen Sie bitte das Verzeichnis, unter dem Ihre Projekte abgelegt werden sollen"), "");
    if (browser.Browse()) {
        ProjectDir = browser.GetPath();
    } else {
        // The user's documents folder, made when it is missing.
        SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, ProjectDir);
        if (!ProjectDir.empty() && !fs.DirectoryExists(ProjectDir)) fs.MakePath(ProjectDir);
    }
    return ProjectDir;
}

BOOL CRegSettings::MakeProjectPath(std::string& text) const {
    text = win::JoinPath(ProjectDir, text);
    return TRUE;
}

BOOL CRegSettings::MakeRelativeToProjectDir(std::string& path) const {
    std::string folder = ProjectDir;
    while (!folder.empty() && win::IsPathSeparator(folder.back())) folder.pop_back();
    // Only a path that goes on with a separator after the folder lies in it:
    // "C:\Proj" is no folder of "C:\Projekte\a.qvx".
    if (folder.empty() || path.size() <= folder.size() + 1 || !win::IsPathSeparator(path[folder.size()]) ||
        !win::PathEqualsNoCase(path.substr(0, folder.size()), folder))
        return FALSE;
    path.erase(0, folder.size() + 1);
    return TRUE;
}

void CRegSettings::AddToProjectLRU(const std::string& path) {
    if (projectLRU.empty()) {
        projectLRU.push_back(path);
        return;
    }
    projectLRU.insert(projectLRU.begin(), path);
    for (auto it = projectLRU.begin() + 1; it != projectLRU.end();)
        it = ::strcasecmp(it->c_str(), path.c_str()) == 0 ? projectLRU.erase(it) : it + 1;
}

int CRegSettings::GetProjectLRU(std::vector<std::string>& list) const {
    list = projectLRU;
    return static_cast<int>(list.size());
}

void CRegSettings::CollectSupportFiles(std::vector<std::string>& files) {
    char buffer[260] = {};
    QVIRTFX_GetProc<23>()("vorlage", buffer, sizeof buffer);
    buffer[sizeof buffer - 1] = '\0';
    files.push_back(buffer);
    files.push_back(usermatdoc);

    std::string userProfile;
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    if (!reg.Open("Software\\QVI\\Brenmolt", KEY_READ) || !reg.GetStringValue("userProfil", userProfile))
        userProfile = win::JoinPath(GetProgramRootFolder(), "userProfil.yxw");
    reg.Close();
    files.push_back(userProfile);

    int addInfo = 1;
    GetRegInt("", "bAddInfo", addInfo, 1);
    if (!addInfo) return;
    AfxMessageBox(translate("Es werden zunächst einige Systeminformationen ermittelt.\nDies kann einen Moment dauern."),
                  MB_OK | MB_ICONINFORMATION);
    exportKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\QVI", "localMachine.reg");
    files.push_back("localMachine.reg");
    exportKey(HKEY_CURRENT_USER, "SOFTWARE\\QVI", "currentUser.reg");
    files.push_back("currentUser.reg");

    std::vector<std::string> listing;
    ListFolderFiles(GetProgramRootFolder(), listing);
    std::ofstream out("version.dat", std::ios::trunc);
    for (const std::string& line : listing) out << line << '\n';
    files.push_back("version.dat");
}

void ListFolderFiles(const std::string& folder, std::vector<std::string>& list) {
    CFileSystem fs;
    if (!fs.DirectoryExists(folder)) return;
    list.push_back(folder);
    for (const std::string& entry : fs.GetFileList(win::JoinPath(folder, "*.*"), 0)) {
        CFileStatus status;
        if (!fs.GetStatus(entry, status) || (status.m_attribute & FILE_ATTRIBUTE_DIRECTORY)) continue;
        const std::time_t t = status.m_mtime.GetTime();
        std::tm local{};
        char when[32] = {};
        if (localtime_r(&t, &local)) std::strftime(when, sizeof when, "%d/%m/%y %H:%M:%S", &local);
        const std::string size = std::to_string(status.m_size);
        char line[1024];
        std::snprintf(line, sizeof line, "\t%-18s%9s %s", when, size.c_str(), fs.GetFileName(entry).c_str());
        list.push_back(line);
    }
    for (const std::string& sub : fs.GetSubdirectoryList(folder, true)) ListFolderFiles(sub, list);
}

CRegSettings g_RegSettings;

void OpenFileInExeFolder(const std::string& fileName, const std::string&) {
    ShellExecuteA(nullptr, "open", win::JoinPath(GetHostExeFolder(), fileName).c_str(), nullptr, nullptr,
                  SW_SHOWNORMAL);
}

void OpenFileInProgramRoot(const std::string& fileName) {
    ShellExecuteA(nullptr, "open", win::JoinPath(GetProgramRootFolder(), fileName).c_str(), nullptr, nullptr,
                  SW_SHOWNORMAL);
}
