#include "winsys/logfile.h"

#include <sys/stat.h>

#include <cstdio>
#include <map>
#include <mutex>

namespace win {

namespace {

struct OpenLog {
    std::FILE* file = nullptr;
    int opens = 0;
};

struct Logs {
    std::mutex mutex;
    std::map<std::string, OpenLog> files;
};

// Never destroyed: libraries may still log while the process ends, and every
// line is flushed as it is written.
Logs& logs() {
    static Logs* l = new Logs;
    return *l;
}

// The open file is still the one at the path (not removed, not replaced).
bool stillThere(std::FILE* f, const std::string& path) {
    struct stat open, named;
    return ::fstat(fileno(f), &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// Renames the open file away when it grew beyond the bound and is still the
// one at the path (another process may have rotated it already), then opens
// a new one.
std::FILE* rotated(std::FILE* f, const std::string& path, std::uint64_t bound) {
    struct stat open;
    if (::fstat(fileno(f), &open) != 0 || static_cast<std::uint64_t>(open.st_size) <= bound || !stillThere(f, path))
        return f;
    if (std::rename(path.c_str(), (path + ".1").c_str()) != 0) return f;
    std::fclose(f);
    return std::fopen(path.c_str(), "a");
}

}  // namespace

bool AppendToLog(const std::string& nativePath, std::string_view line, std::uint64_t rotateAboveBytes) {
    Logs& l = logs();
    const std::lock_guard<std::mutex> lock(l.mutex);
    OpenLog& log = l.files[nativePath];
    if (log.file && !stillThere(log.file, nativePath)) {
        std::fclose(log.file);
        log.file = nullptr;
    }
    if (!log.file) {
        log.file = std::fopen(nativePath.c_str(), "a");
        if (log.file && rotateAboveBytes > 0) log.file = rotated(log.file, nativePath, rotateAboveBytes);
        if (!log.file) return false;
        ++log.opens;
    }
    std::fwrite(line.data(), 1, line.size(), log.file);
    std::fputc('\n', log.file);
    std::fflush(log.file);
    return true;
}

int LogOpenCount(const std::string& nativePath) {
    Logs& l = logs();
    const std::lock_guard<std::mutex> lock(l.mutex);
    const auto it = l.files.find(nativePath);
    return it == l.files.end() ? 0 : it->second.opens;
}

}  // namespace win
