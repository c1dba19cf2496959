#include "winsys/savefile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace win {

namespace {

SaveError classify(int e) {
    switch (e) {
        case ENOSPC:
        case EFBIG:
        case EDQUOT:
            return SaveError::DiskFull;
        case EROFS:
            return SaveError::ReadOnly;
        case ENOENT:
        case ENOTDIR:
            return SaveError::NoFolder;
        case EACCES:
        case EPERM:
            return SaveError::FolderNotWritable;
        default:
            return SaveError::Other;
    }
}

bool writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The file's name as its temporaries begin, short enough for every file system.
std::string temporaryBase(const std::filesystem::path& file) {
    std::string base = file.filename().string();
    if (base.size() > 200) base.resize(200);
    return base + ".";
}

// A name beside the file that no other save, in this or another process,
// uses at the same time.
std::string temporaryName(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    return (file.parent_path() /
            (temporaryBase(file) + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".~tmp"))
        .string();
}

// Removes the temporaries of this file that processes no longer running
// left behind (killed between writing and renaming). A process still
// running may be saving: its temporaries stay.
void removeStaleTemporaries(const std::filesystem::path& file) {
    const std::string base = temporaryBase(file);
    std::error_code ec;
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        constexpr std::string_view kTail = ".~tmp";
        if (name.size() <= base.size() + kTail.size() || name.compare(0, base.size(), base) != 0 ||
            name.compare(name.size() - kTail.size(), kTail.size(), kTail) != 0)
            continue;
        // "<pid>-<n>" between the base and the tail, digits only.
        const std::string_view middle(name.data() + base.size(), name.size() - base.size() - kTail.size());
        const std::size_t dash = middle.find('-');
        if (dash == std::string_view::npos || dash == 0 || dash + 1 == middle.size() ||
            middle.find_first_not_of("0123456789-") != std::string_view::npos ||
            middle.find('-', dash + 1) != std::string_view::npos)
            continue;
        long pid = 0;
        const auto r = std::from_chars(middle.data(), middle.data() + dash, pid);
        if (r.ec != std::errc() || pid <= 0 || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        struct stat st;
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        ::unlink(it->path().c_str());
    }
}

// Whether the file still holds what was read: the same size and digest, or
// no file at all.
bool stillAsRead(const std::string& file, const FileContent& expected) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) != expected.size) {
        ::close(fd);
        return false;
    }
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    char more;
    const bool grew = got == bytes.size() && ::read(fd, &more, 1) > 0;
    ::close(fd);
    return got == bytes.size() && !grew && ContentDigest(bytes) == expected.digest;
}

void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::uint64_t ContentDigest(std::string_view bytes) {
    // FNV-1a over eight bytes at a time, the rest byte by byte: each step is
    // one-to-one in its word, so bytes that differ in one word always give
    // another digest (the size is compared beside it).
    std::uint64_t h = 14695981039346656037ull;
    std::size_t i = 0;
    for (std::uint64_t word = 0; i + sizeof word <= bytes.size(); i += sizeof word) {
        std::memcpy(&word, bytes.data() + i, sizeof word);
        h ^= word;
        h *= 1099511628211ull;
    }
    for (; i < bytes.size(); ++i) {
        h ^= static_cast<unsigned char>(bytes[i]);
        h *= 1099511628211ull;
    }
    return h;
}

std::string FollowLinks(const std::string& nativePath) {
    std::string p = nativePath;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::error_code ec;
        std::filesystem::path target = std::filesystem::read_symlink(p, ec);
        if (ec) return p;
        if (target.is_relative()) target = std::filesystem::path(p).parent_path() / target;
        p = target.lexically_normal().string();
    }
    return p;
}

namespace {

// The checks before a save; old receives the status of an existing file
// (st_nlink 0 when there is none).
SaveResult checkSaveable(std::string_view path, struct stat& old) {
    SaveResult r;
    auto fail = [&r](SaveError error, int errnum) {
        r.error = error;
        r.errnum = errnum;
        return r;
    };
    old = {};
    if (path.empty()) return fail(SaveError::Other, ENOENT);
    r.file = FollowLinks(std::string(path));
    if (::stat(r.file.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode)) return fail(SaveError::NotAFile, EISDIR);
        // Write-protected for everyone counts, as the read-only attribute
        // does, also for a user the system would let write anyway.
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return fail(SaveError::ReadOnly, EACCES);
        if (::access(r.file.c_str(), W_OK) != 0) return fail(SaveError::ReadOnly, errno);
    } else {
        const int e = errno;
        old = {};
        if (e != ENOENT) return fail(classify(e), e);
    }
    const std::filesystem::path folder = std::filesystem::path(r.file).parent_path();
    const char* dirName = folder.empty() ? "." : folder.c_str();
    struct stat dir;
    if (::stat(dirName, &dir) != 0 || !S_ISDIR(dir.st_mode)) return fail(SaveError::NoFolder, ENOENT);
    if (::access(dirName, W_OK | X_OK) != 0) return fail(SaveError::FolderNotWritable, errno);
    return r;
}

}  // namespace

SaveResult CheckSaveable(std::string_view path) {
    struct stat old;
    return checkSaveable(path, old);
}

SaveResult SaveFileReplacing(std::string_view path, std::string_view bytes, const FileContent* expected) {
    struct stat old;
    SaveResult r = checkSaveable(path, old);
    if (!r) return r;
    auto fail = [&r](SaveError error, int errnum) {
        r.error = error;
        r.errnum = errnum;
        return r;
    };
    const bool exists = old.st_nlink != 0;
    const std::filesystem::path file(r.file);
    const std::filesystem::path folder = file.parent_path();

    removeStaleTemporaries(file);
    const std::string temp = temporaryName(file);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
    if (fd < 0) return fail(classify(errno), errno);
    auto discard = [&](int errnum) {
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(classify(errnum), errnum);
    };
    if (!writeAll(fd, bytes)) return discard(errno);
    if (exists) {
        if (::fchmod(fd, old.st_mode & 07777) != 0) return discard(errno);
        // The owner stays where the system lets us keep it (always for our
        // own files); else at least the group.
        if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
            (void)!::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    if (::fsync(fd) != 0) return discard(errno);
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(temp.c_str());
        return fail(classify(e), e);
    }
    // Compared as late as possible: what another program wrote since the
    // file was read is never replaced without a word.
    if (expected && !stillAsRead(r.file, *expected)) {
        ::unlink(temp.c_str());
        return fail(SaveError::ChangedMeanwhile, 0);
    }
    if (::rename(temp.c_str(), r.file.c_str()) != 0) {
        const int e = errno;
        ::unlink(temp.c_str());
        return fail(classify(e), e);
    }
    syncFolder(folder);
    return r;
}

ReadResult ReadRegularFile(const std::string& nativePath, std::string& bytes, std::uint64_t limit) {
    bytes.clear();
    const int fd = ::open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Unreadable;
    struct stat st;
    ReadResult result = ReadResult::Read;
    if (::fstat(fd, &st) != 0)
        result = ReadResult::Unreadable;
    else if (!S_ISREG(st.st_mode))
        result = ReadResult::NotAFile;
    else if (static_cast<std::uint64_t>(st.st_size) > limit)
        result = ReadResult::TooLarge;
    if (result == ReadResult::Read) bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    while (result == ReadResult::Read) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) result = ReadResult::Unreadable;
        if (n <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // A file that grows while it is read stays within the limit.
        if (bytes.size() > limit) result = ReadResult::TooLarge;
    }
    ::close(fd);
    if (result != ReadResult::Read) bytes.clear();
    return result;
}

}  // namespace win
