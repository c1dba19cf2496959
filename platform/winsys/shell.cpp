/*
 * Answers folder look-ups, item requests and document opening from the local file system, the
 * environment and xdg-open. One State object, reached through state(), holds the folder overrides,
 * the log of opened files and the screen callback, so what the test functions at the end set shows
 * in later shell calls. A folder look-up asks the overrides first and otherwise creates the folder
 * below the settings folder. ShellExecuteA checks that the file exists, hands it to the desktop
 * only when the callback reports a screen, and then logs the outcome.
 */
#include "winsys/shell.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <map>

#include "winsys/paths.h"

namespace {

struct State {
    // No entry means the normal mapping, a path replaces the folder, and nullopt makes the look-up
    // fail.
    std::map<int, std::optional<std::string>> folderOverrides;
    std::vector<win::test::ShellExecuteRun> opened;
    bool (*atScreen)() = nullptr;
};

State& state() {
    static State s;
    return s;
}

// Strips repeated separators but keeps the last remaining character, so "C:\" becomes "C:" and a
// lone separator survives; an empty string stays empty.
std::string withoutTrailingSeparator(std::string p) {
    while (p.size() > 1 && win::IsPathSeparator(p.back())) p.pop_back();
    return p;
}

bool isDirectory(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The program of that name on $PATH; empty when there is none.
std::string onPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    // The <= lets an empty last entry count: "/usr/bin:" has size 9, so the second round starts at
    // 9, finds an empty entry and tries the current folder.
    for (std::size_t at = 0; at <= dirs.size();) {
        const std::size_t cut = std::min(dirs.find(':', at), dirs.size());
        const std::string dir = dirs.substr(at, cut - at);
        const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        at = cut + 1;
    }
    return {};
}

// Hands the file to xdg-open (the file as its one argument, no shell) and
// does not wait for it; false when there is no xdg-open or it cannot start.
bool openWithDesktop(const std::string& file) {
    const std::string opener = onPath("xdg-open");
    if (opener.empty()) return false;
    // Started from a child that ends at once, so that nothing is left to reap.
    const pid_t child = ::fork();
    if (child < 0) return false;
    // setsid detaches the viewer from the caller's session and terminal.
    if (child == 0) {
        ::setsid();
        pid_t viewer = 0;
        char* const argv[] = {const_cast<char*>(opener.c_str()), const_cast<char*>(file.c_str()), nullptr};
        // posix_spawn returns its error instead of setting errno; the exit code carries it to the
        // parent. _exit skips the exit handlers and stream buffers copied from the parent.
        const int rc = ::posix_spawn(&viewer, opener.c_str(), nullptr, nullptr, argv, environ);
        ::_exit(rc == 0 ? 0 : 1);
    }
    int status = 0;
    // Only the short-lived child is waited for; a signal that interrupts the wait must not end it
    // early.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const char* folderBelowSettings(int folder) {
    switch (folder) {
        case CSIDL_PERSONAL: return "Documents";
        case CSIDL_APPDATA: return "AppData/Roaming";
        case CSIDL_COMMON_APPDATA: return "ProgramData";
        case CSIDL_PROGRAM_FILESX86: return "ProgramFiles";
        case CSIDL_COMMON_DOCUMENTS: return "Public/Documents";
        default: return nullptr;
    }
}

}  // namespace

HRESULT SHGetFolderPathA(HWND, int folder, HANDLE, DWORD, std::string& path) {
    path.clear();
    State& s = state();
    // An override is returned as it stands, neither created nor checked for existence.
    if (auto it = s.folderOverrides.find(folder); it != s.folderOverrides.end()) {
        if (!it->second) return E_FAIL;
        path = withoutTrailingSeparator(*it->second);
        return S_OK;
    }
    const char* below = folderBelowSettings(folder);
    if (!below) return E_INVALIDARG;
    const std::string p = win::JoinPath(win::SettingsFolder(), below);
    std::error_code ec;
    // The error code only keeps this from throwing; whether the folder is there afterwards decides
    // the result.
    std::filesystem::create_directories(p, ec);
    if (!isDirectory(p)) return E_FAIL;
    path = p;
    return S_OK;
}

DWORD GetTempPathA(std::string& path) {
    const char* env = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. "/var/tmp/" is stripped and gets its separator back below,
    // giving length 9.
    std::string p = env && *env ? withoutTrailingSeparator(env) : std::string("/tmp");
    if (!isDirectory(p)) {
        path.clear();
        return 0;
    }
    if (!win::IsPathSeparator(p.back())) p += win::kPathSeparator;
    path = p;
    return static_cast<DWORD>(path.size());
}

BOOL SHGetPathFromIDListA(LPCITEMIDLIST pidl, std::string& path) {
    path.clear();
    if (!pidl || pidl->path.empty()) return FALSE;
    path = pidl->path;
    return TRUE;
}

// The item is nulled before the name is checked, so a failure never leaves an old pointer behind.
// On success the caller owns the item, which holds the native spelling, and releases it with
// ILFree.
HRESULT SHParseDisplayName(const char* name, LPITEMIDLIST* pidl) {
    if (!pidl) return E_INVALIDARG;
    *pidl = nullptr;
    if (!name || !*name) return E_INVALIDARG;
    const std::string native = win::ToNativePath(name);
    struct stat st;
    if (::stat(native.c_str(), &st) != 0) return E_FAIL;
    *pidl = new ITEMIDLIST{native};
    return S_OK;
}

void ILFree(LPITEMIDLIST pidl) { delete pidl; }

INT_PTR ShellExecuteA(HWND, const char* verb, const char* file, const char*, const char*, int showCommand) {
    const std::string path = file ? file : "";
    const std::string how = verb ? verb : "";
    std::error_code ec;
    // Callers test for a result above 32; 42 is simply such a value.
    INT_PTR result = !path.empty() && std::filesystem::exists(win::ToNativePath(path), ec) ? 42 : SE_ERR_FNF;
    // On a screen the desktop's program for the file opens it.
    if (result > 32 && (how.empty() || how == "open") && state().atScreen && state().atScreen())
        result = openWithDesktop(win::ToNativePath(path)) ? 42 : SE_ERR_NOASSOC;
    // Logged last so that the entry has the final result, with the path as the caller spelled it.
    state().opened.push_back({how, path, showCommand, result});
    return result;
}

namespace win {

void SetScreenPresence(bool (*atScreen)()) { state().atScreen = atScreen; }

}  // namespace win

namespace win::test {

void SetShellFolder(int folder, const char* path) {
    state().folderOverrides[folder] = path ? std::optional<std::string>(path) : std::nullopt;
}

void ResetShellFolders() { state().folderOverrides.clear(); }

// The reference is to the live log: later requests grow it and ResetShellExecute empties it.
const std::vector<ShellExecuteRun>& ShellExecuteLog() { return state().opened; }

void ResetShellExecute() { state().opened.clear(); }

}  // namespace win::test
