#include "frame/FileCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "winsys/paths.h"

namespace {

// A file descriptor closed when the block ends.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

}  // namespace

BOOL CopyFileWithStatus(const std::string& destination, const std::string& source) {
    const std::string from = win::ToNativePath(source);
    const std::string to = win::ToNativePath(destination);
    struct stat status;
    if (::stat(from.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return FALSE;
    Fd in{::open(from.c_str(), O_RDONLY)};
    if (in.fd < 0) return FALSE;
    // Copying a file onto itself would first empty it: refused, as the
    // system's sharing rules refuse it.
    struct stat target;
    if (::stat(to.c_str(), &target) == 0 && target.st_dev == status.st_dev && target.st_ino == status.st_ino)
        return FALSE;
    Fd out{::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666)};
    if (out.fd < 0) return FALSE;

    std::vector<char> buffer(65536);
    for (;;) {
        const ssize_t n = ::read(in.fd, buffer.data(), buffer.size());
        if (n <= 0) break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out.fd, buffer.data() + done, static_cast<std::size_t>(n - done));
            if (w <= 0) return FALSE;
            done += w;
        }
    }
    const struct timespec times[2] = {status.st_atim, status.st_mtim};
    ::futimens(out.fd, times);
    ::fchmod(out.fd, status.st_mode & 07777);
    return TRUE;
}

BOOL SetFileReadOnly(const std::string& path, BOOL readOnly) {
    const std::string native = win::ToNativePath(path);
    struct stat status;
    if (::stat(native.c_str(), &status) != 0) return FALSE;
    // Read-only takes every write permission away; writable gives it back to
    // the owner. The file's times are not touched.
    const mode_t mode = readOnly ? (status.st_mode & ~kWriteBits) : (status.st_mode | S_IWUSR);
    return ::chmod(native.c_str(), mode & 07777) == 0 ? TRUE : FALSE;
}
