#pragma once
// Log files that stay open for the life of the process: each file is opened
// once, however many libraries of the process write to it, and every line
// reaches the file when it is appended.
#include <cstdint>
#include <string>
#include <string_view>

#include "winsys/windef.h"

namespace win {

// Appends the line (a line end is added) to the file, opening it on first use
// and again when the file was removed or replaced meanwhile. False when the
// file cannot be opened; the line is then lost. With a bound, a file found
// larger than it when it is opened is first rotated away: renamed to the
// same name with ".1" appended (replacing an older one), and a new file
// begins; so the file and its predecessor hold the last lines.
WIN_API bool AppendToLog(const std::string& nativePath, std::string_view line, std::uint64_t rotateAboveBytes = 0);

// Times a log file was opened by this process (for the tests of "opened once").
WIN_API int LogOpenCount(const std::string& nativePath);

}  // namespace win
