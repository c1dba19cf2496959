/*
 * Works out folder paths from the shell, the running program, the temporary path and the current
 * directory. Plain shell folders go through shellFolder, which turns a failure into an empty
 * string. Product subfolders go through folderWithFallback, which builds on shellFolder, tests
 * that the result exists and otherwise answers with the installation root.
 */
#include "system/Folders.h"

#include <sys/stat.h>

#include <filesystem>

#include "lingora/lingora.h"
#include "system/UserDialogue.h"
#include "winsys/paths.h"
#include "winsys/shell.h"

namespace {

std::string withoutOneTrailingSeparator(std::string p) {
    if (!p.empty() && win::IsPathSeparator(p.back())) p.pop_back();
    return p;
}

std::string shellFolder(int id) {
    std::string path;
    if (SHGetFolderPathA(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, path) < 0) return std::string();
    return withoutOneTrailingSeparator(path);
}

// The base with its suffix when that folder exists, else the installation root.
std::string folderWithFallback(int id, const char* suffix) {
    std::string folder = shellFolder(id);
    // An empty or drive-only base gets no suffix.
    if (folder.size() > 4) folder += suffix;
    if (!folder.empty()) {
        const std::string native = win::ToNativePath(folder);
        struct stat st;
        // The caller gets the native form that was tested, not the shell's spelling of it.
        if (::stat(native.c_str(), &st) == 0) return native;
    }
    return GetProgramRootFolder();
}

}  // namespace

std::string GetProgramRootFolder() { return win::InstallationRoot(); }

std::string GetHostExeFolder() {
    const std::string exe = win::ExecutablePath();
    // Either kind of separator counts: "/opt/app/host" gives "/opt/app", while "/host" gives an
    // empty string because nothing precedes the cut.
    const auto cut = exe.find_last_of("\\/");
    return cut == std::string::npos ? std::string() : exe.substr(0, cut);
}

std::string GetAppDataFolder() { return shellFolder(CSIDL_APPDATA); }
std::string GetCommonAppDataFolder() { return shellFolder(CSIDL_COMMON_APPDATA); }
std::string GetCommonDocumentsFolder() { return shellFolder(CSIDL_COMMON_DOCUMENTS); }
std::string GetProgramFilesFolder() { return shellFolder(CSIDL_PROGRAM_FILESX86); }

std::string GetUserLocalDataFolder() { return folderWithFallback(CSIDL_APPDATA, "/local/qvi"); }
std::string GetCommonDataFolder() { return folderWithFallback(CSIDL_COMMON_APPDATA, "/qvi"); }
// The maker's company folder with the folder of its installation product below.
std::string GetPartnerProductDataFolder() { return folderWithFallback(CSIDL_COMMON_APPDATA, "/QVI/Brenmolt"); }

std::string GetTempFolder() {
    std::string path;
    if (GetTempPathA(path) == 0) {
        ScreenDialogue().Tell(
            LINGORA_Translate("QVI Eingabe", "kostra_i_common", "SystemUtils", "GetTempPath() failed!"));
        return std::string();
    }
    return withoutOneTrailingSeparator(path);
}

std::string GetCurrentFolder() {
    // With an error code passed in, current_path reports a deleted or unreadable directory through
    // ec instead of throwing.
    std::error_code ec;
    const std::string current = std::filesystem::current_path(ec).string();
    if (ec || current.empty()) return "C:\\";
    // The root of the one drive reads as its drive letter.
    if (current == "/") return "C:";
    // The root has to be handled before this step, since stripping its only character would leave
    // an empty string.
    return withoutOneTrailingSeparator(current);
}
