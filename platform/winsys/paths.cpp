#include "winsys/paths.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace win {
namespace {

bool exists(const std::string& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0;
}

// Entries of a folder, read once per process and again only when the folder
// has changed since (its modification time): resolving the case of paths
// below one folder, such as the libraries the program records name, would
// otherwise list it for every name.
struct Ordnerinhalt {
    struct timespec geaendert {};
    std::vector<std::string> namen;
};

std::mutex& cacheMutex() {
    static std::mutex m;
    return m;
}

std::map<std::string, Ordnerinhalt>& cache() {
    static std::map<std::string, Ordnerinhalt> c;
    return c;
}

// Finds a directory entry that equals the name without regard to case.
// st: the folder's status when the caller has it already.
bool findNoCase(const std::string& dir, const std::string& name, std::string& found,
                const struct stat* status = nullptr) {
    const std::string ordner = dir.empty() ? "." : dir;
    struct stat st;
    if (status)
        st = *status;
    else if (::stat(ordner.c_str(), &st) != 0)
        return false;
    std::lock_guard<std::mutex> lock(cacheMutex());
    auto it = cache().find(ordner);
    if (it == cache().end() || it->second.geaendert.tv_sec != st.st_mtim.tv_sec ||
        it->second.geaendert.tv_nsec != st.st_mtim.tv_nsec) {
        DIR* d = ::opendir(ordner.c_str());
        if (!d) return false;
        Ordnerinhalt inhalt;
        inhalt.geaendert = st.st_mtim;
        while (dirent* e = ::readdir(d)) inhalt.namen.emplace_back(e->d_name);
        ::closedir(d);
        it = cache().insert_or_assign(ordner, std::move(inhalt)).first;
    }
    for (const std::string& n : it->second.namen) {
        if (::strcasecmp(n.c_str(), name.c_str()) == 0) {
            found = n;
            return true;
        }
    }
    return false;
}

}  // namespace

std::string ToNativePath(std::string_view path) {
    std::string p(path);
    for (char& c : p)
        if (c == '\\') c = '/';
    // "C:" or "C:/..." stands for the root of the one file system here.
    if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0])) &&
        (p.size() == 2 || p[2] == '/'))
        p = p.size() == 2 ? std::string("/") : p.substr(2);
    if (p.empty() || exists(p)) return p;

    // Mostly the folder exists and only the name is missing or written in
    // another case: one look at the folder's (cached) entries.
    if (const std::size_t slash = p.find_last_of('/'); slash != std::string::npos && slash > 0) {
        const std::string folder = p.substr(0, slash), name = p.substr(slash + 1);
        struct stat st;
        if (!name.empty() && name != "." && name != ".." && ::stat(folder.c_str(), &st) == 0 &&
            S_ISDIR(st.st_mode) && folder.find("/.") == std::string::npos && folder.find("//") == std::string::npos) {
            std::string match;
            return findNoCase(folder, name, match, &st) ? folder + "/" + match : p;
        }
    }

    // Resolve level by level; the first level that cannot be found ends the
    // search and the rest is kept as written.
    std::string out = p[0] == '/' ? "/" : "";
    std::size_t pos = p[0] == '/' ? 1 : 0;
    while (pos <= p.size()) {
        const std::size_t start = pos;
        std::size_t cut = p.find('/', pos);
        if (cut == std::string::npos) cut = p.size();
        std::string part = p.substr(pos, cut - pos);
        pos = cut + 1;
        if (part.empty()) continue;
        std::string candidate = out + part;
        if (part != "." && part != ".." && !exists(candidate)) {
            std::string match;
            if (!findNoCase(out.empty() ? "." : out, part, match)) return out + p.substr(start);
            candidate = out + match;
        }
        out = candidate;
        if (cut < p.size()) out += '/';
    }
    return out;
}

bool PathEqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i], y = b[i];
        if (IsPathSeparator(x) && IsPathSeparator(y)) continue;
        if (std::tolower(static_cast<unsigned char>(x)) != std::tolower(static_cast<unsigned char>(y))) return false;
    }
    return true;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string out(folder);
    if (!out.empty() && !IsPathSeparator(out.back())) out += kPathSeparator;
    out += name;
    return out;
}

static std::string withoutTrailingSeparator(std::string p) {
    while (p.size() > 1 && IsPathSeparator(p.back())) p.pop_back();
    return p;
}

std::string InstallationRoot() {
    if (const char* env = std::getenv("KOSTRA_ROOT"); env && *env) return withoutTrailingSeparator(env);
    return withoutTrailingSeparator(KOSTRA_DEFAULT_ROOT);
}

// A settings folder that cannot hold the settings is said once per process
// and folder, on one line of the error stream; the work goes on without
// what would have been stored there (settings, user databases, the log).
static void warnIfUnusable(const std::string& folder) {
    static std::mutex mutex;
    static std::vector<std::string> warned;
    struct stat st;
    const char* problem = nullptr;
    if (::stat(folder.c_str(), &st) != 0)
        problem = "kann nicht angelegt werden";
    else if (!S_ISDIR(st.st_mode))
        problem = "ist kein Ordner";
    else if (::access(folder.c_str(), W_OK | X_OK) != 0)
        problem = "ist schreibgeschützt";
    if (!problem) return;
    const std::lock_guard<std::mutex> lock(mutex);
    for (const std::string& w : warned)
        if (w == folder) return;
    warned.push_back(folder);
    std::fprintf(stderr, "Warnung: der Ordner der Einstellungen %s %s; Einstellungen werden nicht gespeichert\n",
                 folder.c_str(), problem);
}

std::string SettingsFolder() {
    std::string folder;
    if (const char* env = std::getenv("KOSTRA_SETTINGS"); env && *env) {
        folder = env;
    } else if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        folder = std::string(xdg) + "/kostra";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folder = std::string(home) + "/.config/kostra";
    } else {
        folder = "/tmp/kostra-settings";
    }
    folder = withoutTrailingSeparator(folder);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    warnIfUnusable(folder);
    return folder;
}

std::string ExecutablePath() {
    // The program of a process does not change: read once.
    static const std::string path = [] {
        std::vector<char> buf(4096);
        const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
        return n > 0 ? std::string(buf.data(), static_cast<std::size_t>(n)) : std::string();
    }();
    return path;
}

}  // namespace win
