/*
 * Answers the shell calls from one process-wide State, which the functions in win::test fill and
 * clear. Folder look-ups consult its overrides before they map an id below the settings folder,
 * and the folder picker takes its answer from a queue of choices. The picker waits for nobody: its
 * window exists so that the caller's callback has a handle to send messages to, and what arrives
 * is logged with the run. Opening a file starts another program only on an interactive backend.
 * State has no lock, so calls must not overlap between threads.
 */
#include "win/shell.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>

#include "win/Backend.h"
#include "win/CWnd.h"
#include "win/paths.h"

// Defined here alone, so callers hold an opaque pointer and have to release it through ILFree.
struct ITEMIDLIST {
    std::string path;  // empty: an item outside the file system
};

namespace {

struct State {
    // Three cases: no entry uses the normal mapping, an entry without a value makes the look-up
    // fail, and a path replaces the folder.
    std::map<int, std::optional<std::string>> folderOverrides;
    std::deque<std::optional<std::string>> choices;
    std::vector<win::test::FolderBrowseRun> log;
    std::vector<win::test::ShellExecuteRun> opened;
};

State& state() {
    static State s;
    return s;
}

// Stops at one character so that the root stays "/"; "/a//" becomes "/a".
std::string withoutTrailingSeparator(std::string p) {
    while (p.size() > 1 && win::IsPathSeparator(p.back())) p.pop_back();
    return p;
}

// stat follows symbolic links, so a link to a directory counts; a path that cannot be examined
// does not.
bool isDirectory(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The program of that name on $PATH; empty when there is none.
std::string onPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    // The bound includes dirs.size() so that an empty last entry is tried too: "/bin:" gives
    // "/bin", then at = 5 equals the size and yields "", which stands for the current directory.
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
    if (child == 0) {
        ::setsid();
        pid_t viewer = 0;
        char* const argv[] = {const_cast<char*>(opener.c_str()), const_cast<char*>(file.c_str()), nullptr};
        // posix_spawn returns a code, unlike a successful exec, so this child can pass on through
        // its exit status whether the viewer started.
        const int rc = ::posix_spawn(&viewer, opener.c_str(), nullptr, nullptr, argv, environ);
        ::_exit(rc == 0 ? 0 : 1);
    }
    int status = 0;
    // Waits for the short-lived child, not for the viewer; a signal that interrupts the wait must
    // not be taken for its end.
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

// The open picker: a window that takes the messages the callback sends it.
class CFolderDialog : public CWnd {
public:
    explicit CFolderDialog(win::test::FolderBrowseRun& run) : m_run(run) {}

protected:
    // Texts are copied because the sender's pointers may be gone when the log is read; for the
    // same reason their lParam is logged as 0.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case BFFM_SETSTATUSTEXTA:
                m_run.messages.push_back({message, wParam, 0, lParam ? reinterpret_cast<const char*>(lParam) : ""});
                return 0;
            case BFFM_ENABLEOK:
                m_run.messages.push_back({message, wParam, lParam, ""});
                return 0;
            // wParam decides how lParam is read, as a C string or as an item; mixing them up would
            // read the wrong type. A null lParam logs an empty path.
            case BFFM_SETSELECTIONA: {
                std::string path;
                if (wParam)
                    path = lParam ? reinterpret_cast<const char*>(lParam) : "";
                else if (lParam)
                    path = reinterpret_cast<const ITEMIDLIST*>(lParam)->path;
                m_run.messages.push_back({message, wParam, 0, path});
                return 0;
            }
            default:
                return CWnd::WindowProc(message, wParam, lParam);
        }
    }

private:
    // Refers to the local run of SHBrowseForFolderA, which must therefore outlive the window.
    win::test::FolderBrowseRun& m_run;
};

}  // namespace

HRESULT SHGetFolderPathA(HWND, int folder, HANDLE, DWORD, std::string& path) {
    path.clear();
    State& s = state();
    if (auto it = s.folderOverrides.find(folder); it != s.folderOverrides.end()) {
        if (!it->second) return E_FAIL;
        // An overriding path is handed out without being created or checked.
        path = withoutTrailingSeparator(*it->second);
        return S_OK;
    }
    const char* below = folderBelowSettings(folder);
    if (!below) return E_INVALIDARG;
    const std::string p = win::JoinPath(win::SettingsFolder(), below);
    std::error_code ec;
    // The error code is not looked at because the check below decides: it also covers a plain file
    // standing in the folder's place.
    std::filesystem::create_directories(p, ec);
    if (!isDirectory(p)) return E_FAIL;
    path = p;
    return S_OK;
}

DWORD GetTempPathA(std::string& path) {
    const char* env = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. Separators are stripped first so that "/var/tmp//" ends
    // with a single one after the step below.
    std::string p = env && *env ? withoutTrailingSeparator(env) : std::string("/tmp");
    if (!isDirectory(p)) {
        path.clear();
        return 0;
    }
    // The root is the case that still ends with a separator here.
    if (!win::IsPathSeparator(p.back())) p += win::kPathSeparator;
    path = p;
    return static_cast<DWORD>(path.size());
}

LPITEMIDLIST SHBrowseForFolderA(BROWSEINFOA* bi) {
    if (!bi) return nullptr;
    State& s = state();
    win::test::FolderBrowseRun run;
    run.owner = bi->hwndOwner;
    run.root = bi->pidlRoot ? bi->pidlRoot->path : std::string();
    run.title = bi->lpszTitle ? bi->lpszTitle : "";
    run.flags = bi->ulFlags;

    CFolderDialog dialog(run);
    dialog.CreateWnd(nullptr, 0, CRect(), run.title, WS_POPUP | WS_VISIBLE);
    // The callback hears of the window before a choice is taken, so its opening messages are
    // logged even when the run ends in Cancel.
    if (bi->lpfn) bi->lpfn(dialog.m_hWnd, BFFM_INITIALIZED, 0, bi->lParam);

    std::optional<std::string> choice;
    if (!s.choices.empty()) {
        choice = s.choices.front();
        s.choices.pop_front();
        // Set for a scripted Cancel as well, which tells it apart from a picker nobody scripted.
        run.scripted = true;
    }
    LPITEMIDLIST item = nullptr;
    if (choice) {
        // An empty choice stays empty, since SHGetPathFromIDListA recognises an item outside the
        // file system by that.
        item = new ITEMIDLIST{choice->empty() ? std::string() : win::ToNativePath(*choice)};
        if (bi->lpfn) bi->lpfn(dialog.m_hWnd, BFFM_SELCHANGED, reinterpret_cast<LPARAM>(item), bi->lParam);
        if (bi->pszDisplayName) {
            const std::string& p = item->path;
            // The display name is the last component: "/home/a" gives "a". For "/" nothing follows
            // the cut, so the whole path is used.
            const auto cut = p.find_last_of('/');
            *bi->pszDisplayName = p.empty() ? std::string("This PC")
                                            : cut == std::string::npos || cut + 1 == p.size() ? p : p.substr(cut + 1);
        }
    }
    run.choice = item ? std::optional<std::string>(item->path) : std::nullopt;
    // The window goes before run is moved into the log, because its WindowProc writes to run.
    dialog.DestroyWindow();
    s.log.push_back(std::move(run));
    return item;
}

BOOL SHGetPathFromIDListA(LPCITEMIDLIST pidl, std::string& path) {
    path.clear();
    if (!pidl || pidl->path.empty()) return FALSE;
    path = pidl->path;
    return TRUE;
}

HRESULT SHParseDisplayName(const char* name, LPITEMIDLIST* pidl) {
    if (!pidl) return E_INVALIDARG;
    *pidl = nullptr;
    if (!name || !*name) return E_INVALIDARG;
    const std::string native = win::ToNativePath(name);
    struct stat st;
    // Files qualify as well as folders; it is enough that stat finds the entry.
    if (::stat(native.c_str(), &st) != 0) return E_FAIL;
    *pidl = new ITEMIDLIST{native};
    return S_OK;
}

// Null is allowed, so the result of a cancelled picker can be passed on unchecked.
void ILFree(LPITEMIDLIST pidl) { delete pidl; }

INT_PTR ShellExecuteA(HWND, const char* verb, const char* file, const char*, const char*, int showCommand) {
    const std::string path = file ? file : "";
    const std::string how = verb ? verb : "";
    std::error_code ec;
    // Results above 32 mean success, and the next condition relies on that. A failing existence
    // check counts as a missing file.
    INT_PTR result = !path.empty() && std::filesystem::exists(win::ToNativePath(path), ec) ? 42 : SE_ERR_FNF;
    // On a screen the desktop's program for the file opens it.
    if (result > 32 && (how.empty() || how == "open") && win::CurrentBackend().Interactive())
        result = openWithDesktop(win::ToNativePath(path)) ? 42 : SE_ERR_NOASSOC;
    // Logged after the attempt so that the entry carries the final result, with the path as the
    // caller spelled it.
    state().opened.push_back({how, path, showCommand, result});
    return result;
}

namespace win::test {

void SetShellFolder(int folder, const char* path) {
    state().folderOverrides[folder] = path ? std::optional<std::string>(path) : std::nullopt;
}

void ResetShellFolders() { state().folderOverrides.clear(); }

void ScriptFolderChoice(std::optional<std::string> path) { state().choices.push_back(std::move(path)); }

// This is the live log: a later run may move its entries, so don't keep references to them across
// calls.
const std::vector<FolderBrowseRun>& FolderBrowseLog() { return state().log; }

void ResetFolderBrowser() {
    state().choices.clear();
    state().log.clear();
}

const std::vector<ShellExecuteRun>& ShellExecuteLog() { return state().opened; }

void ResetShellExecute() { state().opened.clear(); }

}  // namespace win::test
