#include "draw/FileAnew.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string_view>
#include <vector>

namespace draw {

namespace {

constexpr std::string_view kTail = ".~new";

// The folder of the path (with its "/"; empty for a bare name) and how the
// names of the file's new files begin: ".<name>." (the name cut to 200 bytes).
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
std::string temporaryBegin(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.size() > 200) base.resize(200);
    return "." + base + ".";
}

// A name beside the file that no other writer, in this or another process,
// takes at the same time: ".<name>.<pid>-<n>.~new".
std::string temporaryBeside(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return folderOf(path) + temporaryBegin(path) + std::to_string(::getpid()) + "-" + std::to_string(++counter) +
           std::string(kTail);
}

// The process that made a file named "<...>.<pid>-<n><tail>", as this
// process names its new files; 0 when the name is none of that form.
long makerOf(std::string_view name, std::string_view tail) {
    if (name.size() <= tail.size() || name.substr(name.size() - tail.size()) != tail) return 0;
    name.remove_suffix(tail.size());
    const std::size_t point = name.rfind('.');
    if (point == std::string_view::npos) return 0;
    // "<pid>-<n>" after the last point, digits only.
    const std::string_view middle = name.substr(point + 1);
    const std::size_t dash = middle.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == middle.size() ||
        middle.find_first_not_of("0123456789-") != std::string_view::npos ||
        middle.find('-', dash + 1) != std::string_view::npos)
        return 0;
    long pid = 0;
    const auto r = std::from_chars(middle.data(), middle.data() + dash, pid);
    return r.ec == std::errc() ? pid : 0;
}

// Removes the new files of this name that processes no longer running left
// behind (killed between making and renaming one).
void removeStaleTemporaries(const std::string& path) {
    const std::string folder = folderOf(path);
    RemoveFilesOfDeadRuns(folder.empty() ? "." : folder, temporaryBegin(path), kTail);
}

// What has the name now may be replaced: nothing, a symbolic link (replaced
// itself, its target untouched), or a regular file someone may write.
bool replaceable(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    if (S_ISLNK(st.st_mode)) return true;
    if (!S_ISREG(st.st_mode)) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(path.c_str(), W_OK) == 0;
}

FileStamp stampOf(const struct stat& st) {
    FileStamp s;
    s.device = static_cast<std::uint64_t>(st.st_dev);
    s.inode = static_cast<std::uint64_t>(st.st_ino);
    s.size = static_cast<std::uint64_t>(st.st_size);
    s.changedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return s;
}

// What this process did to a watched name: the file it wrote there (its
// stamp) or that it removed what stood there, and where what stood there is
// kept (a new file of the name's); the name held nothing before, or what
// it held could not be kept (then the change is not undone).
struct Replacement {
    bool removed = false;
    FileStamp written;
    std::string kept;
    bool replacedNothing = false;
};

struct WatchedName {
    int watches = 0;
    std::vector<Replacement> changes;  // in the order made
};

std::mutex g_watchLock;
std::map<std::string, WatchedName>& watchedNames() {
    static std::map<std::string, WatchedName> names;
    return names;
}

// The name as the watches know it: its folder resolved (links, "." and
// "..") and the file's own name; the path as given when the folder is not there.
std::string watchKey(const std::string& path) {
    const std::string folder = folderOf(path);
    char* real = ::realpath(folder.empty() ? "." : folder.c_str(), nullptr);
    if (!real) return path;
    std::string key = std::string(real) + "/" + path.substr(folder.size());
    std::free(real);
    return key;
}

// The watched name of the path, or none (g_watchLock held).
WatchedName* watched(const std::string& path) {
    std::map<std::string, WatchedName>& names = watchedNames();
    if (names.empty()) return nullptr;
    const auto it = names.find(watchKey(path));
    return it == names.end() ? nullptr : &it->second;
}

// Whether the name holds what the change left there: the file it wrote
// (a regular file of its stamp), or nothing after a removal.
bool standsAsLeft(const std::string& path, const Replacement& r) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return r.removed && errno == ENOENT;
    return !r.removed && S_ISREG(st.st_mode) && stampOf(st) == r.written;
}

// Puts the new file in the name's place; under a watch what the name held is
// kept beside it (swapped into the new file's place, or linked there where
// the file system cannot swap) and the change noted.
bool renameInPlace(const std::string& temporary, const std::string& path, const FileStamp& written) {
    const std::lock_guard<std::mutex> lock(g_watchLock);
    WatchedName* name = watched(path);
    if (!name) return ::rename(temporary.c_str(), path.c_str()) == 0;
    Replacement r;
    r.written = written;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
            r.kept = temporary;
            break;
        }
        if (errno == ENOENT) {
            // Nothing there: taken only while that holds.
            if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
                r.replacedNothing = true;
                break;
            }
            if (errno == EEXIST) continue;
        }
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
        // No swap on this file system: what stands there is linked beside it first.
        const std::string kept = temporaryBeside(path);
        const bool linked = ::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, kept.c_str(), 0) == 0;
        r.replacedNothing = !linked && errno == ENOENT;
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            if (linked) ::unlink(kept.c_str());
            return false;
        }
        if (linked) r.kept = kept;
        break;
    }
    if (r.kept.empty() && !r.replacedNothing) {
        // Three times taken between the looks: put in place without a note
        // of what it replaced, which then stays.
        if (::rename(temporary.c_str(), path.c_str()) != 0) return false;
    }
    name->changes.push_back(std::move(r));
    return true;
}

// The declared work folders (each with its "/"), once per declaration.
std::mutex g_workFoldersLock;
std::vector<std::string>& workFolders() {
    static std::vector<std::string> folders;
    return folders;
}

// The error that ended this thread's last FileAnew; 0 after a success.
thread_local int t_lastError = 0;

void noteFailure(int error) {
    if (t_lastError == 0) t_lastError = error;
}

}  // namespace

void RemoveFilesOfDeadRuns(const std::string& nativeFolder, std::string_view begin, std::string_view tail) {
    DIR* dir = ::opendir(nativeFolder.empty() ? "." : nativeFolder.c_str());
    if (!dir) return;
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name(e->d_name);
        if (name.substr(0, begin.size()) != begin) continue;
        const long pid = makerOf(name.substr(begin.size()), tail);
        // A process still running may be writing: its files stay.
        if (pid <= 0 || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        stale.emplace_back(name);
    }
    ::closedir(dir);
    const std::string folder = nativeFolder.empty() || nativeFolder.back() == '/' ? nativeFolder : nativeFolder + "/";
    for (const std::string& name : stale) {
        const std::string file = folder + name;
        struct stat st;
        if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(file.c_str());
    }
}

bool LastFileAnewFoundNoRoom() { return t_lastError == ENOSPC || t_lastError == EDQUOT || t_lastError == EFBIG; }

WorkFolder::WorkFolder(std::string nativeFolder) {
    if (nativeFolder.empty()) return;
    if (nativeFolder.back() != '/') nativeFolder += '/';
    m_folder = std::move(nativeFolder);
    const std::lock_guard<std::mutex> lock(g_workFoldersLock);
    workFolders().push_back(m_folder);
}

WorkFolder::~WorkFolder() {
    if (m_folder.empty()) return;
    const std::lock_guard<std::mutex> lock(g_workFoldersLock);
    std::vector<std::string>& folders = workFolders();
    for (auto it = folders.begin(); it != folders.end(); ++it)
        if (*it == m_folder) {
            folders.erase(it);
            break;
        }
}

Flush FlushFor(const std::string& nativePath, Flush asked) {
    if (asked == Flush::None) return asked;
    const std::string folder = folderOf(nativePath);
    if (folder.empty()) return asked;
    const std::lock_guard<std::mutex> lock(g_workFoldersLock);
    for (const std::string& f : workFolders())
        if (f == folder) return Flush::None;
    return asked;
}

bool StampOfFile(const std::string& nativePath, FileStamp& stamp) {
    struct stat st;
    if (::stat(nativePath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    stamp = stampOf(st);
    return true;
}

FileAnew::FileAnew(std::string nativePath) : FileAnew(std::move(nativePath), Flush::ToDisk) {}

FileAnew::FileAnew(std::string nativePath, Flush flush)
    : m_path(std::move(nativePath)), m_flush(FlushFor(m_path, flush)) {
    t_lastError = 0;
    if (m_path.empty() || !replaceable(m_path)) {
        noteFailure(EACCES);
        return;
    }
    removeStaleTemporaries(m_path);
    m_temporary = temporaryBeside(m_path);
    m_fd = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (m_fd < 0) noteFailure(errno != 0 ? errno : EIO);
}

FileAnew::~FileAnew() {
    if (m_fd < 0) return;
    ::close(m_fd);
    ::unlink(m_temporary.c_str());
}

bool FileAnew::Commit(std::string_view bytes) {
    if (m_fd < 0) return false;
    t_lastError = 0;
    bool ok = true;
    for (const char* p = bytes.data(); ok && p < bytes.data() + bytes.size();) {
        const ssize_t n = ::write(m_fd, p, static_cast<std::size_t>(bytes.data() + bytes.size() - p));
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) p += n;
        if (!ok) noteFailure(n == 0 ? ENOSPC : errno);
    }
    if (ok && m_flush != Flush::None && ::fsync(m_fd) != 0) {
        noteFailure(errno);
        ok = false;
    }
    // The stamp of the new file itself: the name may change hands after the rename.
    struct stat st;
    if (ok && ::fstat(m_fd, &st) == 0)
        m_stamp = stampOf(st);
    else
        m_stamp = FileStamp();
    if (::close(m_fd) != 0 && ok) {
        noteFailure(errno);
        ok = false;
    }
    m_fd = -1;
    // Checked again: something may have taken the name while the content was written.
    if (ok && !replaceable(m_path)) {
        noteFailure(EACCES);
        ok = false;
    }
    if (ok && !renameInPlace(m_temporary, m_path, m_stamp)) {
        noteFailure(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(m_temporary.c_str());
        m_stamp = FileStamp();
    }
    return ok;
}

ReplacementWatch::ReplacementWatch(std::string nativePath) {
    if (nativePath.empty()) return;
    m_key = watchKey(nativePath);
    const std::lock_guard<std::mutex> lock(g_watchLock);
    WatchedName& name = watchedNames()[m_key];
    ++name.watches;
    m_first = name.changes.size();
}

ReplacementWatch::~ReplacementWatch() {
    if (m_key.empty()) return;
    const std::lock_guard<std::mutex> lock(g_watchLock);
    const auto it = watchedNames().find(m_key);
    if (it == watchedNames().end() || --it->second.watches > 0) return;
    for (const Replacement& r : it->second.changes)
        if (!r.kept.empty()) ::unlink(r.kept.c_str());
    watchedNames().erase(it);
}

bool ReplacementWatch::PutBack() const {
    if (m_key.empty()) return true;
    const std::lock_guard<std::mutex> lock(g_watchLock);
    const auto it = watchedNames().find(m_key);
    if (it == watchedNames().end()) return true;
    std::vector<Replacement>& changes = it->second.changes;
    const std::size_t first = std::min(m_first, changes.size());
    std::size_t left = changes.size();
    for (; left > first; --left) {
        Replacement& r = changes[left - 1];
        if (!standsAsLeft(m_key, r)) break;
        if (!r.kept.empty()) {
            // A removal is undone only while the name still holds nothing.
            const unsigned flags = r.removed ? RENAME_NOREPLACE : 0;
            if (::renameat2(AT_FDCWD, r.kept.c_str(), AT_FDCWD, m_key.c_str(), flags) != 0) break;
            r.kept.clear();
        } else if (!r.replacedNothing || ::unlink(m_key.c_str()) != 0) {
            break;
        }
    }
    for (std::size_t i = first; i < changes.size(); ++i)
        if (!changes[i].kept.empty()) ::unlink(changes[i].kept.c_str());
    const bool all = left == first;
    changes.resize(first);
    return all;
}

bool RemoveFile(const std::string& nativePath) {
    const std::lock_guard<std::mutex> lock(g_watchLock);
    WatchedName* name = watched(nativePath);
    if (!name) return ::unlink(nativePath.c_str()) == 0 || errno == ENOENT;
    // Only what a calculation writes goes: a file or a link.
    struct stat st;
    if (::lstat(nativePath.c_str(), &st) != 0) return errno == ENOENT;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return false;
    Replacement r;
    r.removed = true;
    const std::string kept = temporaryBeside(nativePath);
    if (::rename(nativePath.c_str(), kept.c_str()) != 0) return errno == ENOENT;
    r.kept = kept;
    name->changes.push_back(std::move(r));
    return true;
}

bool WriteFileAnew(const std::string& nativePath, std::string_view bytes) {
    FileAnew file(nativePath);
    return file.Commit(bytes);
}

bool WriteFileAnew(const std::string& nativePath, std::string_view bytes, Flush flush, FileStamp& stamp) {
    FileAnew file(nativePath, flush);
    const bool ok = file.Commit(bytes);
    stamp = file.Stamp();
    return ok;
}

}  // namespace draw
