/*
 * Takes paths apart, asks the file system about them, creates folders and picks numbers out of
 * text. Paths are cut as written; only FileExists and MakeFolder map them with win::ToNativePath
 * first. GetFileName and GetFolderOfPath cut at the same place, found by NameStart, so folder plus
 * name gives the path again.
 */
#include "helpers/FileHelpers.h"

#include <sys/stat.h>

#include <cassert>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <strings.h>
#include <vector>

#include "helpers/TextFunctions.h"
#include "winsys/paths.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the drive prefix "X:" (0 or 2).
std::size_t DriveLength(const std::string& path) {
    return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])) ? 2 : 0;
}

// Where the file name starts: after the drive and the last separator.
std::size_t NameStart(const std::string& path) {
    // Starting behind the drive keeps "C:" out of the name even without a separator: "C:plan.txt"
    // starts at 2, "C:\data\x.txt" at 8.
    std::size_t start = DriveLength(path);
    for (std::size_t i = start; i < path.size(); ++i)
        if (win::IsPathSeparator(path[i])) start = i + 1;
    return start;
}

int MakeFolder(const std::string& path) {
    const std::string native = win::ToNativePath(path);
    return ::mkdir(native.c_str(), 0777);
}

}  // namespace

BOOL FileExists(const std::string& path) {
    const std::string native = win::ToNativePath(path);
    struct stat st;
    // Opening a folder for reading succeeds here, unlike on the system the
    // callers were written for; a folder is not a file.
    if (::stat(native.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return FALSE;
    // stat only shows that the file is there; opening it shows that it can be read.
    std::FILE* f = std::fopen(native.c_str(), "r");
    if (!f) return FALSE;
    std::fclose(f);
    return TRUE;
}

std::string GetFileName(const std::string& path) { return path.substr(NameStart(path)); }

std::string GetFolderOfPath(const std::string& path) { return path.substr(0, NameStart(path)); }

BOOL CreateFolderPath(const std::string& path) {
    if (path.size() == 3 && path[1] == ':' && win::IsPathSeparator(path[2])) return TRUE;  // a drive root
    if (MakeFolder(path) == 0) return TRUE;
    // Only a missing parent is worth a second try level by level; other errors, such as a denied
    // permission, end here.
    if (errno != ENOENT) return errno == EEXIST ? TRUE : FALSE;

    // A parent is missing: create the levels one after the other. Only the
    // last one decides.
    std::string normalized = path;
    for (char& c : normalized)
        if (c == '/') c = '\\';
    std::vector<std::string> parts;
    SplitString(normalized, '\\', parts);
    std::string prefix;
    int result = -1;
    for (const std::string& part : parts) {
        prefix += part + "\\";
        // Levels that exist already fail with EEXIST and are passed over, so the loop goes on to
        // the missing ones.
        result = MakeFolder(prefix);
    }
    if (result == 0) return TRUE;
    return errno == EEXIST ? TRUE : FALSE;
}

std::string TrimLeadingBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// Both pointers must be valid. The result is gathered in locals first, so source may be the same
// string as *text.
void SplitTextAndNumber(const std::string& source, std::string* text, int* number) {
    assert(text && number);
    std::string letters, digits;
    for (char c : source) (IsDigit(c) ? digits : letters) += c;
    *text = letters;
    *number = std::atoi(digits.c_str());
}

void ExtractInteger(const std::string& source, int* number) {
    assert(number);
    // The leading zero leaves the value alone: "C30/37" becomes "03037" and reads as 3037.
    std::string digits = "0";
    for (char c : source)
        if (IsDigit(c)) digits += c;
    *number = std::atoi(digits.c_str());
}

void ParseNumberList(const std::string& text, DBLVector* numbers) {
    assert(numbers);
    numbers->clear();
    std::string token;
    // Ends a run of number characters. An empty run adds nothing, so several separators in a row
    // give no extra entries.
    auto flush = [&] {
        if (token.empty()) return;
        numbers->push_back(TextToDouble(token));
        token.clear();
    };
    for (char c : text) {
        if (IsDigit(c) || c == ',' || c == '.')
            token += c;
        else
            flush();
    }
    // A number at the very end has no separator behind it: in "C30/37" the "/" stores 30, and this
    // call stores 37.
    flush();
}
