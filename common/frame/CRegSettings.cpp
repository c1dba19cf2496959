/*
 * Loads a library's settings when a CRegSettings is built and writes them back in Save: the
 * launcher key, the product key and the RTF library's output settings. Window and layout fields
 * are DWORDs read by readNumber, while the single settings handled by GetRegInt, GetRegDouble and
 * their setters are kept as text, so a name has to be read and written by the same kind of helper.
 * The global g_RegSettings runs the constructor during static initialisation. CollectSupportFiles
 * builds on the same settings and drives ExportRegistryKey and ListFolderFiles, which write to or
 * describe the file system.
 */
#include "frame/CRegSettings.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <optional>

#include "lingora/lingora.h"
#include "qvdom/qvdom.h"
#include "rtf/qvirtfx.h"
#include "system/CFileSystem.h"
#include "system/CLogFile.h"
#include "system/CRegistry.h"
#include "system/Folders.h"
#include "system/FormatText.h"
#include "system/UserDialogue.h"
#include "winsys/paths.h"
#include "winsys/shell.h"

namespace {

// Some callers pass the result to FormatTextV as its format, so a translation has to keep the
// placeholders, in number, type and order.
std::string translate(const char* text) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "RegSettings", text);
}

void startupLog(const char* text) {
    StartupLog().AppendLine(text);
}

// The output settings live in the RTF library: a read leaves the preset in
// place when nothing is stored.
std::string getOutputSetting(const std::string& name, const std::string& preset) {
    // The preset goes into the buffer before the call, since the library leaves the buffer alone
    // when it has no value. A preset beyond 254 characters is cut.
    char buffer[255] = {};
    std::snprintf(buffer, sizeof buffer, "%s", preset.c_str());
    QVIRTFX_GetProc<23>()("gets/" + name, buffer, sizeof buffer);
    // Ends the text even if the library filled the buffer to its last byte.
    buffer[sizeof buffer - 1] = '\0';
    return buffer;
}

void setOutputSetting(const std::string& name, const std::string& value) {
    // The procedure takes a writable char pointer, so it gets a copy and the caller's constant
    // string stays untouched.
    std::string text = value;
    QVIRTFX_GetProc<23>()("sets/" + name, text.data(), 0);
}

// Leaves the field as it is when the value is missing, which makes the member initialisers in the
// class the defaults. A negative coordinate survives the round trip: -8 is stored as 0xFFFFFFF8
// and cast back to -8.
void readNumber(CRegistry& reg, const char* name, int& field) {
    DWORD value = 0;
    if (reg.GetDWordValue(name, value)) field = static_cast<int>(value);
}

// Opens the key, or creates it, with all access.
bool openOrCreate(CRegistry& reg, const std::string& key) {
    return reg.Open(key.c_str(), KEY_ALL_ACCESS) || reg.Create(key.c_str());
}

void reportKeyFailure(const std::string& name, const std::string& key) {
    ScreenDialogue().Tell(
        FormatTextV(translate("Fehler beim Anlegen des Registry-Schlüssels '%s' in '%s'"), name, key));
}

// Name of a root key as regedit writes it.
const char* rootName(HKEY root) {
    // A root outside this list gives null, which makes ExportRegistryKey refuse the export.
    if (root == HKEY_CLASSES_ROOT) return "HKEY_CLASSES_ROOT";
    if (root == HKEY_CURRENT_USER) return "HKEY_CURRENT_USER";
    if (root == HKEY_LOCAL_MACHINE) return "HKEY_LOCAL_MACHINE";
    if (root == HKEY_USERS) return "HKEY_USERS";
    if (root == HKEY_CURRENT_CONFIG) return "HKEY_CURRENT_CONFIG";
    return nullptr;
}

// Puts the text in quotes and a backslash before each backslash and quote in it: C:\a becomes
// "C:\\a".
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + '"';
}

// One value line; hex data wrapped before column 80 with a backslash, the
// continuation lines indented by two blanks, as regedit writes them.
std::string valueLine(const std::string& name, DWORD type, const std::vector<BYTE>& data) {
    std::string line = name.empty() ? "@=" : quoted(name) + "=";
    if (type == REG_SZ) {
        // The text ends at the first zero byte; data stored without one is taken whole.
        const auto end = std::find(data.begin(), data.end(), BYTE{0});
        return line + quoted(std::string(data.begin(), end)) + "\r\n";
    }
    // A REG_DWORD of another length than 4 bytes cannot be shown as dword: and falls through to
    // the hex(4): form below.
    if (type == REG_DWORD && data.size() == 4) {
        DWORD v = 0;
        std::memcpy(&v, data.data(), 4);
        char hex[16];
        std::snprintf(hex, sizeof hex, "dword:%08x", static_cast<unsigned>(v));
        return line + hex + "\r\n";
    }
    if (type == REG_BINARY) {
        line += "hex:";
    } else {
        // The other types carry their number in hexadecimal: REG_EXPAND_SZ gives "hex(2):",
        // REG_MULTI_SZ "hex(7):".
        char kind[16];
        std::snprintf(kind, sizeof kind, "hex(%x):", static_cast<unsigned>(type));
        line += kind;
    }
    // Counts the columns of the current output line, not of the whole string, so it restarts at 2
    // (the indent) after each wrap.
    std::size_t spalte = line.size();
    for (std::size_t i = 0; i < data.size(); ++i) {
        char byte[4];
        std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned>(data[i]));
        line += byte;
        spalte += 2;
        if (i + 1 < data.size()) {
            line += ',';
            ++spalte;
            // A byte and its comma take 3 columns, so a continuation line breaks after 25 bytes: 2
            // + 25 * 3 = 77. The last byte has no comma and never causes a wrap, so no line ends
            // in a dangling backslash.
            if (spalte > 76) {
                line += "\\\r\n  ";
                spalte = 2;
            }
        }
    }
    return line + "\r\n";
}

// Appends the key's own section first and then its subkeys depth first, each with its full path.
// The caller keeps ownership of key; only the child handles opened here are closed here.
void exportTree(HKEY key, const std::string& path, std::string& out) {
    out += "[" + path + "]\r\n";
    DWORD maxName = 0, maxData = 0;
    RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &maxName, &maxData, nullptr,
                     nullptr);
    // The reported name length leaves out the terminator, hence the extra character. The extra
    // data byte keeps the buffer non-empty for a key without values.
    std::vector<char> name(maxName + 1);
    std::vector<BYTE> data(maxData + 1);
    for (DWORD i = 0;; ++i) {
        // Both sizes are in and out parameters: each call overwrites them with the lengths found,
        // so they must be set back to the buffer sizes for every value.
        DWORD nameSize = static_cast<DWORD>(name.size()), dataSize = static_cast<DWORD>(data.size()), type = 0;
        if (RegEnumValueA(key, i, name.data(), &nameSize, nullptr, &type, data.data(), &dataSize) != ERROR_SUCCESS)
            break;
        out += valueLine(std::string(name.data(), nameSize), type,
                         std::vector<BYTE>(data.begin(), data.begin() + dataSize));
    }
    out += "\r\n";
    // Registry key names have at most 255 characters, so this holds any of them with its
    // terminator.
    char sub[256];
    for (DWORD i = 0;; ++i) {
        DWORD size = sizeof sub;
        if (RegEnumKeyExA(key, i, sub, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        HKEY child = nullptr;
        // A subkey that cannot be opened for reading is left out with its whole branch; the export
        // goes on with the next one.
        if (RegOpenKeyExA(key, sub, 0, KEY_READ, &child) != ERROR_SUCCESS) continue;
        exportTree(child, path + "\\" + sub, out);
        RegCloseKey(child);
    }
}

}  // namespace

// Collects the whole text in memory before the file is opened, so an unknown root or a key that
// does not open leaves an existing file as it was. An empty subKey exports the root itself, and
// its path then gets no trailing backslash.
bool ExportRegistryKey(HKEY root, const char* subKey, const std::string& file) {
    const char* wurzel = rootName(root);
    if (!wurzel || !subKey) return false;
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, subKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    std::string text = "REGEDIT4\r\n\r\n";
    exportTree(key, std::string(wurzel) + (*subKey ? std::string("\\") + subKey : std::string()), text);
    RegCloseKey(key);
    // Binary mode, because the text already holds CR LF and a text stream may translate the line
    // feeds once more.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // The flush forces the buffered bytes out, so a failed write, like a failed open before it,
    // shows in the result.
    return static_cast<bool>(out.flush());
}

bool FormatFileTime(std::time_t t, std::string& out) {
    out.clear();
    std::tm local{};
    if (!localtime_r(&t, &local)) return false;
    char when[64] = {};
    // strftime returns 0 when the text does not fit. The format needs 17 characters, as in
    // "05/03/24 14:07:09", so 64 are ample.
    if (std::strftime(when, sizeof when, "%d/%m/%y %H:%M:%S", &local) == 0) return false;
    out = when;
    return true;
}

CRegSettings::CRegSettings() {
    startupLog("CRegSettings():29");
    converterPath = win::JoinPath(GetHostExeFolder(), "zembra.exe");
    // Set before the output settings are read, because this path serves as the preset when the RTF
    // library has no "Vorlage" stored.
    Vorlage = win::JoinPath(GetCommonDataFolder(), "Standard Vorlage.rtf");
    startupLog("CRegSettings():50");

    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    openOrCreate(reg, kLauncherKey);
    reg.GetStringValue("ProjectDir", ProjectDir);
    reg.GetStringValue("LastProject2005", LastProject2005);
    reg.GetStringValue("Name", Name);
    // Read here but not written by Save, so a change to this member lasts only as long as the
    // object.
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
    // This value tells whether the stored layout knows the third splitter. When it is missing, the
    // two positions just read are dropped as well, since they belong to another arrangement. Save
    // writes the value, so the reset does not recur after a save.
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
    // Kept as text, unlike the DWORDs around it, and therefore read through GetRegInt, which opens
    // the key on its own. Any number but 0 counts as 1.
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
    // Without a root element projectCentreVersion keeps its initial 2.42.
    if (const QVDOMHANDLE root = QVDOM_GetRootElement(centre)) projectCentreVersion = QVDOM_GetDouble(root, "progVersion");
    QVDOM_CloseDoc(centre);
}

// For g_RegSettings this runs during static destruction, after main has ended, so Save must not
// rely on globals that may already be gone.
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
    // The cast keeps the bit pattern, which readNumber turns back into the same int.
    reg.SetDWordValue("CreatePosWithVText", static_cast<DWORD>(CreatePosWithVText));
    reg.Close();

    reg.Connect(HKEY_CURRENT_USER);
    reg.Open(productKey.c_str(), KEY_ALL_ACCESS);
    reg.SetDWordValue("dispFlags", static_cast<DWORD>(dispFlags));
    reg.SetMultiStringValue("projectLRU", projectLRU);
    // The names must match those the constructor reads; a name changed on one side only would lose
    // that setting at the next start. Only the first pair spells out its type, and the others
    // follow from it.
    for (const auto& [name, value] :
         {std::pair<const char*, int>{"mainWinRectX1", mainWinRectX1}, {"mainWinRectY1", mainWinRectY1},
          {"mainWinRectX2", mainWinRectX2}, {"mainWinRectY2", mainWinRectY2}, {"mainSplitterPos", mainSplitterPos},
          {"leftSplitterPos", leftSplitterPos}, {"leftTopSplitterPos", leftTopSplitterPos}, {"animFlag", animFlag},
          {"posListCol", posListCol}})
        reg.SetDWordValue(name, static_cast<DWORD>(value));
    // Goes through SetRegInt because the constructor reads it with GetRegInt, as text.
    SetRegInt("", "bShowInfoScreen", bShowInfoScreen);
    reg.Close();

    setOutputSetting("Lister", Lister);
    for (int i = 0; i < 5; ++i) setOutputSetting("Customer" + std::to_string(i), Customer[i]);
    setOutputSetting("Vorlage", Vorlage);
}

namespace {

// An integer setting's text read as the positions' numbers are, whole:
// "12abc", "1,5", an empty text or a number beyond an int is none.
std::optional<int> wholeInt(const std::string& text) {
    // Blank text is refused before parsing. The comparison with trunc refuses fractions and NaN,
    // and the range check refuses infinities and values such as 3000000000, whose cast to int
    // would be undefined.
    double v = 0.0;
    if (text.find_first_not_of(" \t") == std::string::npos || !QVDOM_ParseNumber(text, v) || v != std::trunc(v) ||
        v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace

// The default is assigned first, so a missing key, a missing value and a text that wholeInt
// refuses all end in def. An empty subKey stands for the product key itself, with a backslash
// after it. The key is not created here.
void CRegSettings::GetRegInt(const std::string& subKey, const std::string& name, int& value, int def) {
    value = def;
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    std::string text;
    if (reg.Open((productKey + "\\" + subKey).c_str(), KEY_ALL_ACCESS) && reg.GetStringValue(name.c_str(), text))
        value = wholeInt(text).value_or(def);
    reg.Close();
}

// Gathers every value stored under the name and judges them by the rule GetRegInt uses, wholeInt.
// A single "12" gives no fault, a single "ja" does, and two entries "12" and "12" do too, although
// they agree.
std::string CRegSettings::IntSettingFault(const std::string& subKey, const std::string& name) {
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    if (!reg.Open((productKey + "\\" + subKey).c_str(), KEY_READ)) return {};
    // The value and any further one of that name the settings file gave,
    // each as its text (or what it is when it is no text).
    std::vector<std::string> shown;
    bool readable = false;
    // Index 0 is the value a normal read finds; index 1 and up address the further ones, counted
    // from 0 by QueryDoubledValue.
    const auto query = [&](DWORD i, DWORD& type, BYTE* data, DWORD& size) {
        return i == 0 ? reg.QueryValue(name.c_str(), type, data, size)
                      : reg.QueryDoubledValue(name.c_str(), i - 1, type, data, size);
    };
    for (DWORD i = 0;; ++i) {
        DWORD type = 0;
        DWORD size = 0;
        // Called first without a buffer to learn the size, then again with one. The first index
        // that cannot be queried ends the list.
        if (!query(i, type, nullptr, size)) break;
        std::vector<BYTE> data(static_cast<std::size_t>(size) + 1);
        size = static_cast<DWORD>(data.size());
        if (!query(i, type, data.data(), size)) break;
        // Such a value is still listed. As the first one it leaves readable false, so it counts as
        // a fault even when it stands alone.
        if (type != REG_SZ && type != REG_EXPAND_SZ) {
            shown.push_back(FormatTextV(translate("(kein Text, Typ %ld)"), static_cast<long>(type)));
            continue;
        }
        // Cuts at the first zero byte and never looks past the bytes delivered, even when the
        // stored text has no terminator.
        const std::string text(data.begin(),
                               std::find(data.begin(), data.begin() + std::min<std::size_t>(size, data.size()), BYTE{0}));
        // Only the first value decides, since it is the one GetRegInt would use.
        if (i == 0) readable = wholeInt(text).has_value();
        shown.push_back("\"" + text + "\"");
    }
    reg.Close();
    if (shown.empty() || (shown.size() == 1 && readable)) return {};
    std::string values;
    for (const std::string& v : shown) values += (values.empty() ? "" : ", ") + v;
    // Several entries are reported as such even when the first is unreadable too; the list of
    // values in the message shows that as well.
    if (shown.size() > 1)
        return FormatTextV(translate("Die Einstellung \"%s\" steht %ld-mal (%s); gelesen würde nur die erste."), name,
                           static_cast<long>(shown.size()), values);
    return FormatTextV(translate("Die Einstellung \"%s\" hat den Wert %s, keine ganze Zahl."), name, values);
}

void CRegSettings::GetRegDouble(const std::string& subKey, const std::string& name, double& value, double def) {
    value = def;
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    std::string text;
    // Read as the positions' numbers are, whole and finite (a decimal comma
    // for the point): "12abc", "inf" or an empty text leaves the default.
    double v = 0.0;
    // The parse goes into v, so value keeps the default unless the open, the read and the parse
    // all succeed.
    if (reg.Open((productKey + "\\" + subKey).c_str(), KEY_ALL_ACCESS) && reg.GetStringValue(name.c_str(), text) &&
        text.find_first_not_of(" \t") != std::string::npos && QVDOM_ParseNumber(text, v))
        value = v;
    reg.Close();
}

void CRegSettings::GetRegString(const std::string& subKey, const std::string& name, std::string& value,
                                const std::string& def, const char* baseKey) {
    value = def;
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    // A given baseKey takes the place of productKey, and subKey is still appended to it. The
    // default is set again after a failed read, so nothing the read may have left in value reaches
    // the caller.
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
    // %g keeps six significant digits: 3.14159265 is stored as 3.14159.
    std::snprintf(text, sizeof text, "%g", value);
    SetRegString(subKey, name, text);
}

// Creates the key when it is missing, which Save does not do, and tells the user when that fails
// too. SetRegInt and SetRegDouble end here, so this holds for them as well.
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

// Works in two steps: the macro's body is cut out of the text, leaving "[$]" as a marker, and the
// marker is then replaced by the value. For "[$HCU\Software\X\Dir]\b" the body is
// "HCU\Software\X\Dir", the text becomes "[$]\b", and value "Dir" of key "Software\X" is put in.
// Further copies of the same macro are expanded along with the first.
void CRegSettings::ExpandRegistryMacro(std::string& text) {
    const std::size_t open = text.find("[$");
    if (open == std::string::npos) return;
    const std::size_t close = text.find(']', open + 2);
    std::string body = text.substr(open + 2, close == std::string::npos ? std::string::npos : close - open - 2);
    // The test for an empty body is needed: an empty search text matches at once and erases
    // nothing, so the loop would not end.
    if (!body.empty())
        for (std::size_t at = 0; (at = text.find(body, at)) != std::string::npos;) text.erase(at, body.size());

    // The root has to be chosen before the prefixes are stripped below. HCU needs no test of its
    // own, as the current user is the fallback.
    const HKEY root = body.find("HLM\\") != std::string::npos ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    for (const char* prefix : {"HLM\\", "HCU\\"})
        for (std::size_t at = 0; (at = body.find(prefix, at)) != std::string::npos;) body.erase(at, 4);
    // The last backslash parts key and value name; without one the name is looked up directly
    // under the root.
    const std::size_t cut = body.rfind('\\');
    const std::string key = cut == std::string::npos ? std::string() : body.substr(0, cut);
    const std::string valueName = cut == std::string::npos ? body : body.substr(cut + 1);

    std::string value;
    CRegistry reg;
    reg.Connect(root);
    if (reg.Open(key.c_str(), KEY_READ)) reg.GetStringValue(valueName.c_str(), value);
    reg.Close();
    // Steps over the inserted value, so a value that itself contains "[$]" is not expanded again
    // without end.
    for (std::size_t at = 0; (at = text.find("[$]", at)) != std::string::npos; at += value.size())
        text.replace(at, 3, value);
}

// Tries the user's folder, the machine's, the picker and at last the documents folder. The result
// stays in ProjectDir, so a later call returns at the first test while the folder exists; it
// reaches the registry only through Save.
std::string CRegSettings::ChooseProjectFolder() {
    CFileSystem fs;
    if (!ProjectDir.empty() && fs.DirectoryExists(ProjectDir)) return ProjectDir;

    CRegistry reg;
    reg.Connect(HKEY_LOCAL_MACHINE);
    if (reg.Open(kLauncherKey, KEY_ALL_ACCESS)) reg.GetStringValue("ProjectDir", ProjectDir);
    reg.Close();
    if (!ProjectDir.empty() && fs.DirectoryExists(ProjectDir)) return ProjectDir;

    // The picker is the window layer's (system/UserDialogue.h).
    const std::optional<std::string> chosen = ScreenDialogue().ChooseProjectFolder(
        translate("Wählen Sie bitte das Verzeichnis, unter dem Ihre Projekte abgelegt werden sollen"));
    // A chosen folder is taken as given; only the documents folder used without a choice is
    // created when missing.
    if (chosen) {
        ProjectDir = *chosen;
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
    // Trailing separators go first, so that the separator after the folder can be tested at a
    // fixed place. With "C:\Proj\" the folder is "C:\Proj", and "C:\Proj\a.qvx" loses 8 characters
    // and becomes "a.qvx". The folder itself, with or without a separator, gives FALSE, as nothing
    // would remain.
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
    // Starts behind the new front entry, which would otherwise match itself. erase returns the
    // next position, so the iterator moves on by hand only when nothing was removed.
    for (auto it = projectLRU.begin() + 1; it != projectLRU.end();)
        it = ::strcasecmp(it->c_str(), path.c_str()) == 0 ? projectLRU.erase(it) : it + 1;
}

int CRegSettings::GetProjectLRU(std::vector<std::string>& list) const {
    list = projectLRU;
    return static_cast<int>(list.size());
}

// Appends to files without clearing it, and entries already added stay there when the result is
// false. The exports and "version.dat" are written under relative names, so whoever reads them
// must have the same current folder.
bool CRegSettings::CollectSupportFiles(std::vector<std::string>& files) {
    char buffer[260] = {};
    QVIRTFX_GetProc<23>()("vorlage", buffer, sizeof buffer);
    buffer[sizeof buffer - 1] = '\0';
    files.push_back(buffer);
    files.push_back(usermatdoc);

    std::string userProfile;
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    // The file in the program root stands in when either the key or the value is missing.
    if (!reg.Open("Software\\QVI\\Brenmolt", KEY_READ) || !reg.GetStringValue("userProfil", userProfile))
        userProfile = win::JoinPath(GetProgramRootFolder(), "userProfil.yxw");
    reg.Close();
    files.push_back(userProfile);

    int addInfo = 1;
    GetRegInt("", "bAddInfo", addInfo, 1);
    // A stored 0 ends here with success and just the three paths above, without a message or any
    // export.
    if (!addInfo) return true;
    ScreenDialogue().Tell(
        translate("Es werden zunächst einige Systeminformationen ermittelt.\nDies kann einen Moment dauern."),
        UserDialogue::Tone::Information);
    ExportRegistryKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\QVI", "localMachine.reg");
    files.push_back("localMachine.reg");
    ExportRegistryKey(HKEY_CURRENT_USER, "SOFTWARE\\QVI", "currentUser.reg");
    files.push_back("currentUser.reg");
    // The Windows folder's "qvi.ini": the settings folder stands for it here.
    files.push_back(win::JoinPath(win::SettingsFolder(), "qvi.ini"));

    std::vector<std::string> listing;
    // The listing is written even when it broke off, but only a complete one is added to files.
    const bool gelistet = ListFolderFiles(GetProgramRootFolder(), listing);
    std::ofstream out("version.dat", std::ios::trunc);
    for (const std::string& line : listing) out << line << '\n';
    if (!gelistet) return false;
    files.push_back("version.dat");
    return true;
}

// Lists a folder's files before its subfolders. A folder that does not exist adds nothing and
// counts as success.
bool ListFolderFiles(const std::string& folder, std::vector<std::string>& list) {
    CFileSystem fs;
    if (!fs.DirectoryExists(folder)) return true;
    list.push_back(folder);
    for (const std::string& entry : fs.GetFileList(win::JoinPath(folder, "*.*"), 0)) {
        CFileStatus status;
        // An entry whose status cannot be read is skipped like a directory; only a time that
        // cannot be converted stops the listing.
        if (!fs.GetStatus(entry, status) || (status.m_attribute & FILE_ATTRIBUTE_DIRECTORY)) continue;
        std::string when;
        if (!FormatFileTime(status.m_mtime.GetTime(), when)) return false;
        const std::string size = std::to_string(status.m_size);
        char line[1024];
        // The time has 17 characters, so the width of 18 leaves one blank before the size.
        // snprintf cuts a line that exceeds the buffer.
        std::snprintf(line, sizeof line, "\t%-18s%9s %s", when.c_str(), size.c_str(), fs.GetFileName(entry).c_str());
        list.push_back(line);
    }
    for (const std::string& sub : fs.GetSubdirectoryList(folder, true))
        if (!ListFolderFiles(sub, list)) return false;
    return true;
}

// Its order against globals of other source files is not fixed, so their constructors must not
// rely on these settings.
CRegSettings g_RegSettings;

void OpenFileInExeFolder(const std::string& fileName, const std::string&) {
    // The shell picks the program registered for the file type; with a null directory that program
    // starts in the current one.
    ShellExecuteA(nullptr, "open", win::JoinPath(GetHostExeFolder(), fileName).c_str(), nullptr, nullptr,
                  SW_SHOWNORMAL);
}

void OpenFileInProgramRoot(const std::string& fileName) {
    ShellExecuteA(nullptr, "open", win::JoinPath(GetProgramRootFolder(), fileName).c_str(), nullptr, nullptr,
                  SW_SHOWNORMAL);
}
