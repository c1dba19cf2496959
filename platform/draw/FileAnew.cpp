#include "draw/FileAnew.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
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

// Removes the new files of this name that processes no longer running left
// behind (killed between making and renaming one). A process still running
// may be writing: its files stay, and so does anything not named as ours.
void removeStaleTemporaries(const std::string& path) {
    const std::string begin = temporaryBegin(path);
    const std::string folder = folderOf(path);
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name(e->d_name);
        if (name.size() <= begin.size() + kTail.size() || name.substr(0, begin.size()) != begin ||
            name.substr(name.size() - kTail.size()) != kTail)
            continue;
        // "<pid>-<n>" between the beginning and the tail, digits only.
        const std::string_view middle = name.substr(begin.size(), name.size() - begin.size() - kTail.size());
        const std::size_t dash = middle.find('-');
        if (dash == std::string_view::npos || dash == 0 || dash + 1 == middle.size() ||
            middle.find_first_not_of("0123456789-") != std::string_view::npos ||
            middle.find('-', dash + 1) != std::string_view::npos)
            continue;
        long pid = 0;
        const auto r = std::from_chars(middle.data(), middle.data() + dash, pid);
        if (r.ec != std::errc() || pid <= 0 || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        stale.emplace_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : stale) {
        const std::string file = folder + name;
        struct stat st;
        if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(file.c_str());
    }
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
    if (ok && ::rename(m_temporary.c_str(), m_path.c_str()) != 0) {
        noteFailure(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(m_temporary.c_str());
        m_stamp = FileStamp();
    }
    return ok;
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
