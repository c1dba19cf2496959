/*
 * Appends lines stamped with the UTC time to a log file and supplies the start-up log. AppendLine
 * reads the clock once, formats it with FormatStamp and passes the finished line, with the
 * rotation bound, to win::AppendToLog until that succeeds or the tries run out. StartupLog builds
 * a new object on each call, so its callers share the file and not the object.
 */
#include "system/CLogFile.h"

#include <cassert>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "winsys/logfile.h"
#include "winsys/paths.h"

namespace {

SYSTEMTIME systemTimeNow() {
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    struct tm utc;
    ::gmtime_r(&now.tv_sec, &utc);
    SYSTEMTIME st;
    // struct tm counts years from 1900 and months from 0, while SYSTEMTIME holds the full year and
    // months from 1.
    st.wYear = static_cast<WORD>(utc.tm_year + 1900);
    st.wMonth = static_cast<WORD>(utc.tm_mon + 1);
    st.wDayOfWeek = static_cast<WORD>(utc.tm_wday);
    st.wDay = static_cast<WORD>(utc.tm_mday);
    st.wHour = static_cast<WORD>(utc.tm_hour);
    st.wMinute = static_cast<WORD>(utc.tm_min);
    st.wSecond = static_cast<WORD>(utc.tm_sec);
    st.wMilliseconds = static_cast<WORD>(now.tv_nsec / 1000000);
    return st;
}

}  // namespace

// The day comes before the month, and 7 ms prints as 0007.
std::string CLogFile::FormatStamp(const SYSTEMTIME& utc) {
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "[%02d.%02d.%04d / %02d:%02d:%02d:%04d]", utc.wDay, utc.wMonth, utc.wYear,
                  utc.wHour, utc.wMinute, utc.wSecond, utc.wMilliseconds);
    return stamp;
}

void CLogFile::AppendLine(const char* text) const {
    assert(text);
    const std::string path = win::ToNativePath(m_path);
    // Built before the retries, so the stamp gives the time of the call and not of the try that
    // succeeds.
    const std::string line = FormatStamp(systemTimeNow()) + " " + (text ? text : "");
    // The file stays open for the process (every library of it writes through
    // the same one); only opening it is tried again, for about 200 ms, when
    // another program holds it.
    for (int waited = 0; waited < 200; waited += 20) {
        if (win::AppendToLog(path, line, m_rotateAboveBytes)) return;
        // Blocks the calling thread, for about 200 ms in all when every try fails.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::string GetStartupLogPath() { return win::JoinPath(win::SettingsFolder(), "startup.log"); }

CLogFile StartupLog() { return CLogFile(GetStartupLogPath(), kStartupLogBoundBytes); }
