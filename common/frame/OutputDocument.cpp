/*
 * Derives the names of a position's report and variable table from its path by text alone,
 * touching no file.
 */
#include "frame/OutputDocument.h"

#include <strings.h>

#include <cstring>

namespace {

bool endsWithNoCase(const std::string& s, const char* tail) {
    const std::size_t n = std::strlen(tail);
    // The length test comes first, so the pointer cannot start before the text.
    return s.size() >= n && ::strcasecmp(s.c_str() + s.size() - n, tail) == 0;
}

// "Haus.QVX" with ".rtf" gives "Haus.rtf", "Haus.txt" gives "Haus.txt.rtf".
std::string replaceQvxExtension(const std::string& path, const char* replacement) {
    // Only the file's own extension changes; folders keep their names and case.
    if (endsWithNoCase(path, ".qvx")) return path.substr(0, path.size() - 4) + replacement;
    return path + replacement;
}

}  // namespace

std::string GetOutputDocumentName(const std::string& positionPath) {
    return positionPath.empty() ? std::string() : replaceQvxExtension(positionPath, ".rtf");
}

std::string GetVarTableFileName(const std::string& positionPath) {
    return positionPath.empty() ? std::string() : replaceQvxExtension(positionPath, ".tmp.rtf");
}
