#pragma once
// Log files that stay open for the life of the process: each file is opened
// once, however many libraries of the process write to it, and every line
// reaches the file when it is appended.
#include <string>
#include <string_view>

#include "win/windef.h"

namespace win {

// Appends the line (a line end is added) to the file, opening it on first use
// and again when the file was removed or replaced meanwhile. False when the
// file cannot be opened; the line is then lost.
WIN_API bool AppendToLog(const std::string& nativePath, std::string_view line);

// Times a log file was opened by this process (for the tests of "opened once").
WIN_API int LogOpenCount(const std::string& nativePath);

}  // namespace win
