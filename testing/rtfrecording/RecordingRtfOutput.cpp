/*
 * Gives recorded RTF calls a stable text form, free of folders and long decimals, and writes a
 * minimal RTF file.
 */
#include "RecordingRtfOutput.h"

#include <cstdio>

std::string RecordedFileName(std::string_view path) {
    const std::size_t slash = path.find_last_of("\\/");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string RecordedNumber(double value) {
    char buf[64];
    // 1234567.0 becomes "1.23457e+06", 0.5 stays "0.5".
    std::snprintf(buf, sizeof buf, "%.6g", value);
    return buf;
}

void WriteEmptyRtf(const std::string& path) {
    if (path.empty()) return;
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fputs("{\\rtf1}\n", f);
        std::fclose(f);
    }
}
