#pragma once
// The start-up log and the debug dumps: one line per event, stamped with the
// UTC time, appended to a text file that the process opens once and keeps
// open (see winsys/logfile.h).
#include <cstdint>
#include <string>

#include "winsys/windef.h"

class CLogFile {
public:
    // The start-up log is StartupLog() (GetStartupLogPath()). With a bound,
    // a file larger than it when the process first writes to it is rotated
    // away (renamed to "<path>.1", replacing an older one) and begins anew.
    explicit CLogFile(std::string path, std::uint64_t rotateAboveBytes = 0)
        : m_path(std::move(path)), m_rotateAboveBytes(rotateAboveBytes) {}

    // Appends "<stamp> <text>\n". A file that cannot be opened after ten tries,
    // 20 ms apart, loses the line without a word.
    void AppendLine(const char* text) const;

    // "[dd.mm.yyyy / hh:mm:ss:mmmm]", the milliseconds in four digits.
    static std::string FormatStamp(const SYSTEMTIME& utc);

    const std::string& GetPath() const { return m_path; }

private:
    std::string m_path;
    std::uint64_t m_rotateAboveBytes = 0;
};

// The start-up log's bound: some 2,000 lines, the markers of a few hundred
// starts; the part before them is in "startup.log.1".
constexpr std::uint64_t kStartupLogBoundBytes = 128 * 1024;

// The start-up log: "startup.log" in the settings folder of the user. (The
// installation root is read-only on a real installation, and the source tree
// in a checkout.)
std::string GetStartupLogPath();
CLogFile StartupLog();
