#pragma once
// The start-up log and the debug dumps: one line per event, stamped with the
// UTC time, appended to a text file that the process opens once and keeps
// open (see win/logfile.h).
#include <string>

#include "win/windef.h"

class CLogFile {
public:
    // The start-up log is StartupLog() (GetStartupLogPath()).
    explicit CLogFile(std::string path) : m_path(std::move(path)) {}

    // Appends "<stamp> <text>\n". A file that cannot be opened after ten tries,
    // 20 ms apart, loses the line without a word.
    void AppendLine(const char* text) const;

    // "[dd.mm.yyyy / hh:mm:ss:mmmm]", the milliseconds in four digits.
    static std::string FormatStamp(const SYSTEMTIME& utc);

    const std::string& GetPath() const { return m_path; }

private:
    std::string m_path;
};

// The start-up log: "startup.log" in the settings folder of the user. (The
// installation root is read-only on a real installation, and the source tree
// in a checkout.)
std::string GetStartupLogPath();
CLogFile StartupLog();
