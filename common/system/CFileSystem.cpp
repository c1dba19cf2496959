/*
 * Turns drive-style paths and wildcard patterns into POSIX calls for finding, measuring, copying,
 * comparing and deleting files. Path text is handled as the caller wrote it, and converted to
 * native form just before a system call. Listings run through one search held in the object:
 * opening it reads and sorts the matching names, and later calls walk that snapshot. The list
 * methods drain the search and close it before they return, so the tree operations can recurse on
 * finished lists. Starting another search on the same object replaces a walk still in progress.
 */
#include "system/CFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <limits>
#include <new>

#include "winsys/paths.h"

namespace fs = std::filesystem;

namespace {

// The tree operations take files of every kind but folders: read-only,
// hidden, system, archive, normal.
constexpr DWORD kTreeMask = 0xA7;

std::string native(const std::string& path) { return win::ToNativePath(path); }

// Both separators count, so paths of mixed style split correctly; npos when there is neither.
std::size_t lastSeparator(const std::string& path) { return path.find_last_of("\\/"); }

// Follows symbolic links, so a link whose target is gone fails here; attributesOf looks at the
// link itself instead.
bool statOf(const std::string& path, struct stat& st) {
    return !path.empty() && ::stat(native(path).c_str(), &st) == 0;
}

// Attributes of a directory entry. A symbolic link counts as a file of its
// own, so that no listing leads a tree operation out of the tree.
DWORD attributesOf(const std::string& nativePath, const std::string& name) {
    struct stat st;
    // An entry that cannot be examined gets 0, which takenByMask lets through whatever the mask;
    // callers that need a certain kind must test the bit themselves.
    if (::lstat(nativePath.c_str(), &st) != 0) return 0;
    // A folder carries this one bit, so a mask asking for hidden or read-only entries does not
    // bring up folders.
    if (S_ISDIR(st.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
    DWORD a = S_ISREG(st.st_mode) || S_ISLNK(st.st_mode) ? FILE_ATTRIBUTE_ARCHIVE : FILE_ATTRIBUTE_SYSTEM;
    // Read-only means that no write bit is set for owner, group or others: mode 0444 is, 0644 is
    // not. Who is asking plays no part.
    if (S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0) a |= FILE_ATTRIBUTE_READONLY;
    if (!name.empty() && name[0] == '.') a |= FILE_ATTRIBUTE_HIDDEN;
    return a;
}

// The counterpart of attributesOf for a status read through links: a link to a folder is a folder
// here, but a file in a listing.
DWORD statusAttributes(const struct stat& st, const std::string& name) {
    if (S_ISDIR(st.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
    DWORD a = S_ISREG(st.st_mode) ? FILE_ATTRIBUTE_ARCHIVE : FILE_ATTRIBUTE_SYSTEM;
    if ((st.st_mode & 0222) == 0) a |= FILE_ATTRIBUTE_READONLY;
    if (!name.empty() && name[0] == '.' && name != "." && name != "..") a |= FILE_ATTRIBUTE_HIDDEN;
    return a;
}

// One common bit is enough: a read-only archive file (0x21) passes a mask of 0x01. A mask of 0
// takes everything.
bool takenByMask(DWORD attributes, DWORD mask) { return attributes == 0 || mask == 0 || (attributes & mask) != 0; }

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// bytes above 127 can be in a plain char.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// "*" and "?" wildcards, case-blind.
bool wildMatch(std::string_view name, std::string_view pattern) {
    // Walks both strings once and remembers only the last star. For "abcbd" against "a*bd" the
    // star first stands for nothing, "b" fits, "d" fails on "c"; the star then grows to "b" and to
    // "bc", after which "bd" fits the rest.
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
            ++n, ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the last star swallows one more character and the pattern resumes just
            // behind it. Earlier stars need no second try, since the latest one can absorb
            // whatever they could.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Stars left over at the end stand for nothing; anything else left in the pattern means that
    // the name was too short.
    return p == pattern.size();
}

bool nameMatches(std::string_view name, std::string_view pattern) {
    if (wildMatch(name, pattern)) return true;
    // "x.*" also finds "x", and "*.*" every name.
    return pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
           wildMatch(name, pattern.substr(0, pattern.size() - 2));
}

// Puts "." and ".." ahead of names such as "!a", which would sort before them by character.
int rank(const std::string& name) { return name == "." ? 0 : name == ".." ? 1 : 2; }

// Takes "c:" and "c:\", but not "c:\x": a longer path is measured where it lies, not judged by its
// letter.
bool isDriveSpec(const std::string& root) {
    return root.size() >= 2 && root.size() <= 3 && std::isalpha(static_cast<unsigned char>(root[0])) &&
           root[1] == ':' && (root.size() == 2 || win::IsPathSeparator(root[2]));
}

bool setModificationTime(const std::string& nativePath, std::time_t t) {
    struct timespec times[2];
    times[0].tv_sec = 0;
    // Leaves the access time as it is; only the modification time is set, to whole seconds.
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = t;
    times[1].tv_nsec = 0;
    return ::utimensat(AT_FDCWD, nativePath.c_str(), times, 0) == 0;
}

// Limits the value to the largest signed one, as a wrapped negative number could be taken for the
// -1 that reports failure.
std::int64_t clampToInt64(unsigned long long v) {
    constexpr auto kMax = static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(std::min(v, kMax));
}

}  // namespace

// A snapshot of one folder's matching entries and the position of the next to hand out. As the
// names are read in full at the start, files created or deleted during the walk do not disturb it.
struct CFileSystem::Search {
    std::vector<FindData> entries;
    std::size_t next = 0;

    // The entries of the pattern's folder whose names match its last level;
    // false when the folder cannot be read or nothing matches.
    bool open(const std::string& pattern) {
        // An object already used for an earlier search is opened again, so its old entries and
        // position must go first.
        entries.clear();
        next = 0;
        const std::size_t cut = lastSeparator(pattern);
        // The folder part keeps its separator: "a\b\*.txt" splits into "a\b\" and "*.txt".
        // Wildcards work in the last level only.
        const std::string folder = cut == std::string::npos ? std::string() : pattern.substr(0, cut + 1);
        const std::string namePattern = cut == std::string::npos ? pattern : pattern.substr(cut + 1);
        // A pattern that ends in a separator names nothing to look for.
        if (namePattern.empty()) return false;
        // A pattern without a folder searches the current directory.
        const std::string dir = folder.empty() ? std::string(".") : native(folder);
        DIR* d = ::opendir(dir.c_str());
        if (!d) return false;
        while (dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (!nameMatches(name, namePattern)) continue;
            entries.push_back({name, attributesOf(win::JoinPath(dir, name), name)});
        }
        ::closedir(d);
        // readdir promises no order. The sort ignores case, and names that differ only in case are
        // then ordered by their bytes, so the result does not depend on the file system.
        std::sort(entries.begin(), entries.end(), [](const FindData& a, const FindData& b) {
            if (rank(a.cFileName) != rank(b.cFileName)) return rank(a.cFileName) < rank(b.cFileName);
            const int c = ::strcasecmp(a.cFileName.c_str(), b.cFileName.c_str());
            return c != 0 ? c < 0 : a.cFileName < b.cFileName;
        });
        return !entries.empty();
    }
};

CFileSystem::CFileSystem() = default;
// Defined here, where Search is a complete type, because destroying the held search needs its full
// definition.
CFileSystem::~CFileSystem() = default;

// Paths as text.

std::string CFileSystem::AppendPath(const std::string& folder, const std::string& name) const {
    return win::JoinPath(folder, name);
}

std::string CFileSystem::GetFileName(const std::string& path) const {
    const std::size_t cut = lastSeparator(path);
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The result keeps its trailing separator, so callers can put a name straight behind it. Without
// the drive, "c:\a\b.txt" gives "\a\". A path with no separator gives an empty string, even for
// "c:b.txt".
std::string CFileSystem::GetDirectory(const std::string& path, BOOL keepDrive) const {
    const std::size_t cut = lastSeparator(path);
    if (cut == std::string::npos) return std::string();
    std::string dir = path.substr(0, cut + 1);
    if (!keepDrive) {
        const std::size_t colon = dir.find(':');
        if (colon != std::string::npos) dir.erase(0, colon + 1);
    }
    return dir;
}

// A colon followed by a separator wins and the separator is included: "c:\a" gives "c:\".
// Otherwise the text up to the first colon is returned, so "c:a" gives "c:".
std::string CFileSystem::GetDrive(const std::string& path) const {
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        if (path[i] == ':' && win::IsPathSeparator(path[i + 1])) return path.substr(0, i + 2);
    const std::size_t colon = path.find(':');
    return colon == std::string::npos ? std::string() : path.substr(0, colon + 1);
}

std::string CFileSystem::GetExtension(const std::string& path) const {
    // Only the file name is looked at: a dot in a folder name is no extension.
    const std::string name = GetFileName(path);
    const std::size_t dot = name.rfind('.');
    // A leading dot (".profile") or a final one ("name.") makes no extension.
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) return std::string();
    std::string ext = name.substr(dot + 1);
    // The lower case is for comparing; the length stays that of the original, which
    // GetNameWithoutExtension and ChangeExtension rely on when they cut by size.
    for (char& c : ext) c = lower(c);
    return ext;
}

// Only the last extension goes: "a.b.txt" becomes "a.b". A bare final dot is dropped too, so "a."
// becomes "a", while the name "." is kept.
std::string CFileSystem::GetNameWithoutExtension(const std::string& path) const {
    std::string name = GetFileName(path);
    const std::string ext = GetExtension(path);
    if (!ext.empty())
        name.resize(name.size() - ext.size() - 1);
    else if (name.size() > 1 && name.back() == '.')
        name.pop_back();
    return name;
}

std::string CFileSystem::ChangeExtension(const std::string& path, const std::string& extension) const {
    // The new extension may come with or without its dot: "a.TXT" becomes "a.bak" for both "bak"
    // and ".bak".
    const std::string ext = !extension.empty() && extension[0] == '.' ? extension.substr(1) : extension;
    const std::string old = GetExtension(path);
    if (!old.empty()) return path.substr(0, path.size() - old.size()) + ext;
    // The dot is already there, so "a." becomes "a.bak" and not "a..bak".
    if (!path.empty() && path.back() == '.') return path + ext;
    return path + "." + ext;
}

// Status and attributes.

bool CFileSystem::GetStatus(const std::string& path, CFileStatus& status) const {
    // Each failure returns before the first field is written, so the caller's status stays as it
    // was.
    if (path.empty()) return false;
    const std::string p = native(path);
    struct stat st;
    if (::stat(p.c_str(), &st) != 0) return false;
    // The birth time where the file system keeps one, else the status-change time.
    struct statx sx;
    // The call can succeed without delivering a birth time, hence the test of the returned mask as
    // well.
    const bool born = ::statx(AT_FDCWD, p.c_str(), 0, STATX_BTIME, &sx) == 0 && (sx.stx_mask & STATX_BTIME);
    status.m_ctime = CTime(born ? static_cast<std::time_t>(sx.stx_btime.tv_sec) : st.st_ctime);
    status.m_mtime = CTime(st.st_mtime);
    status.m_atime = CTime(st.st_atime);
    status.m_size = static_cast<std::uint64_t>(st.st_size);
    // The bits used here all lie in the low byte, so the narrowing loses nothing.
    status.m_attribute = static_cast<BYTE>(statusAttributes(st, GetFileName(p)));
    status.m_szFullName = GetFullPath(path);
    return true;
}

// True for folders as well, since GetStatus accepts every kind of entry.
bool CFileSystem::FileExists(const std::string& path) const {
    CFileStatus status;
    return GetStatus(path, status);
}

bool CFileSystem::PathExists(const std::string& path) const {
    struct stat st;
    return statOf(path, st);
}

// Like the other single-value getters below, leaves the output untouched when the status cannot be
// read.
bool CFileSystem::GetCreationTime(const std::string& path, CTime& time) const {
    CFileStatus status;
    if (!GetStatus(path, status)) return false;
    time = status.m_ctime;
    return true;
}

bool CFileSystem::GetModificationTime(const std::string& path, CTime& time) const {
    CFileStatus status;
    if (!GetStatus(path, status)) return false;
    time = status.m_mtime;
    return true;
}

bool CFileSystem::GetAccessTime(const std::string& path, CTime& time) const {
    CFileStatus status;
    if (!GetStatus(path, status)) return false;
    time = status.m_atime;
    return true;
}

bool CFileSystem::GetSize(const std::string& path, std::uint64_t& size) const {
    CFileStatus status;
    if (!GetStatus(path, status)) return false;
    size = status.m_size;
    return true;
}

bool CFileSystem::GetAttributes(const std::string& path, BYTE& attributes) const {
    CFileStatus status;
    if (!GetStatus(path, status)) return false;
    attributes = status.m_attribute;
    return true;
}

bool CFileSystem::SetModificationTime(const std::string& path, const CTime& time) const {
    CFileStatus status;
    if (!GetStatus(path, status)) return false;
    return setModificationTime(native(path), time.GetTime());
}

// Listings and searches.

void CFileSystem::closeSearch() { m_find.reset(); }

// A pattern starts a new search, an empty string continues the current one. Entries the mask
// refuses are skipped, so a returned name has passed the mask and nullopt means that the search is
// over.
std::optional<std::string> CFileSystem::FindNextName(const std::string& pattern, DWORD mask) {
    std::string first = pattern;
    for (;;) {
        if (!first.empty()) {
            if (!m_find) m_find = std::make_unique<Search>();
            const bool found = m_find->open(first);
            // Cleared so that the next turn of the loop advances in the search instead of opening
            // it again.
            first.clear();
            if (!found) {
                closeSearch();
                return std::nullopt;
            }
        } else if (!m_find || m_find->next >= m_find->entries.size()) {
            return std::nullopt;
        }
        // The whole entry is kept in the member, so a caller can look at its attributes after
        // receiving the name.
        m_findData = m_find->entries[m_find->next++];
        if (takenByMask(m_findData.dwFileAttributes, mask)) return m_findData.cFileName;
    }
}

// Takes one step per call and does not skip. True with an empty name means that the mask refused
// this entry and the walk goes on; false means the end or a failed start.
bool CFileSystem::FindEntry(std::string& name, const std::string& pattern, DWORD mask) {
    name.clear();
    if (!pattern.empty()) {
        if (!m_find) m_find = std::make_unique<Search>();
        if (!m_find->open(pattern)) {
            closeSearch();
            return false;
        }
    } else if (!m_find || m_find->next >= m_find->entries.size()) {
        return false;
    }
    m_findData = m_find->entries[m_find->next++];
    if (takenByMask(m_findData.dwFileAttributes, mask)) name = m_findData.cFileName;
    return true;
}

std::vector<std::string> CFileSystem::GetFileList(const std::string& pattern, DWORD mask) {
    std::vector<std::string> list;
    // Found names come without a folder, so the pattern's own folder is put before each:
    // "c:\a\*.txt" yields "c:\a\x.txt".
    const std::string prefix = GetDirectory(pattern, TRUE);
    for (auto name = FindNextName(pattern, mask); name; name = FindNextName(std::string(), mask))
        if (*name != "." && *name != "..") list.push_back(prefix + *name);
    closeSearch();
    return list;
}

// Lists the files of this folder first, then applies the same name pattern in each subfolder:
// "c:\a\*.txt" goes on with "c:\a\sub\*.txt". The subfolder list is complete before the loop
// starts, as each level reuses the one search.
void CFileSystem::appendFileListRecursive(const std::string& pattern, DWORD mask, bool recurse,
                                          std::vector<std::string>& list) {
    std::vector<std::string> here = GetFileList(pattern, mask);
    list.insert(list.end(), here.begin(), here.end());
    if (!recurse) return;
    const std::string name = GetFileName(pattern);
    for (const std::string& sub : GetSubdirectoryList(GetDirectory(pattern, TRUE), true))
        appendFileListRecursive(AppendPath(sub, name), mask, recurse, list);
}

std::vector<std::string> CFileSystem::GetFileListRecursive(const std::string& pattern, DWORD mask, bool recurse) {
    std::vector<std::string> list;
    appendFileListRecursive(pattern, mask, recurse, list);
    return list;
}

std::vector<std::string> CFileSystem::GetSubdirectoryList(const std::string& folder, bool fullPaths) {
    std::vector<std::string> list;
    const std::string pattern = AppendPath(folder, "*.*");
    const std::string prefix = GetDirectory(pattern, TRUE);
    for (auto name = FindNextName(pattern, FILE_ATTRIBUTE_DIRECTORY); name;
         name = FindNextName(std::string(), FILE_ATTRIBUTE_DIRECTORY)) {
        if (*name == "." || *name == "..") continue;
        // Entries with attributes 0 pass every mask, so the folder bit is tested again. Links to
        // folders carry the archive bit and drop out, which keeps recursion from following them.
        if (!(m_findData.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
        const std::string full = prefix + *name;
        CFileStatus status;
        if (GetStatus(full, status) && (status.m_attribute & FILE_ATTRIBUTE_DIRECTORY))
            list.push_back(fullPaths ? full : *name);
    }
    closeSearch();
    return list;
}

// The pattern selects files only; subfolders are entered whatever their names. Entries whose size
// cannot be read are left out of the sum, and a link to a file adds the size of its target.
std::uint64_t CFileSystem::GetDirectorySize(const std::string& folder, const std::string& pattern, bool recurse) {
    std::uint64_t total = 0;
    for (const std::string& entry : GetFileList(AppendPath(folder, pattern), kTreeMask)) {
        std::uint64_t size = 0;
        if (GetSize(entry, size)) total += size;
    }
    if (recurse)
        for (const std::string& sub : GetSubdirectoryList(folder, true)) total += GetDirectorySize(sub, pattern, true);
    return total;
}

// Relies on the listing of even an empty folder containing "." and "..". A folder that exists but
// cannot be read counts as missing, and a search in progress on this object ends.
bool CFileSystem::DirectoryExists(const std::string& folder) {
    std::string f = folder;
    if (f.empty() || !win::IsPathSeparator(f.back())) f += win::kPathSeparator;
    const bool found = FindNextName(f + "*.*", 0).has_value();
    closeSearch();
    return found;
}

// Tries a real write, because permission bits alone do not show a read-only mount. A missing
// folder also counts as protected, as does one where the probe file cannot be removed again.
bool CFileSystem::IsWriteProtected(const std::string& folder) const {
    const std::string probe = AppendPath(folder, "xxxxtest.999");
    std::FILE* f = std::fopen(native(probe).c_str(), "wb");
    if (!f) return true;
    std::fclose(f);
    return !RemoveFile(probe);
}

// Current directory and drives.

bool CFileSystem::SetCurrentFolder(const std::string& path) const {
    return !path.empty() && ::chdir(native(path).c_str()) == 0;
}

bool CFileSystem::ChangeDirectory(const std::string& path) const {
    std::string p = path;
    // Drops one trailing separator, but leaves a path that consists of the separator alone.
    if (p.size() > 1 && win::IsPathSeparator(p.back())) p.pop_back();
    return SetCurrentFolder(p);
}

// Enters the folder and asks the system where it is, so the result has links resolved and the
// folder must exist and be enterable. The current directory belongs to the whole process: relative
// paths used by other threads are affected until it is set back.
std::string CFileSystem::GetFullDirectory(const std::string& folder) const {
    std::error_code ec;
    const fs::path before = fs::current_path(ec);
    if (ec) return std::string();
    if (folder.empty()) return before.string();
    if (!SetCurrentFolder(folder)) return std::string();
    const fs::path inside = fs::current_path(ec);
    // Leave the current directory as the caller had it.
    fs::current_path(before, ec);
    return inside.string();
}

std::string CFileSystem::GetCurrentDriveRoot() const { return "c:\\"; }

bool CFileSystem::ChangeDrive(char letter) const {
    // Numbers the letters from A = 1, so "c" and "C" both give 67 - 64 = 3, the only drive
    // accepted.
    const int number = std::toupper(static_cast<unsigned char>(letter)) - 64;
    // The one drive is always current; changing to it changes nothing.
    return number >= 1 && number <= 26 && number == 3;
}

std::vector<std::string> CFileSystem::GetDriveList() const { return {GetCurrentDriveRoot()}; }

bool CFileSystem::IsValidDrive(const std::string& root) const {
    for (const std::string& drive : GetDriveList())
        if (win::PathEqualsNoCase(root, drive)) return true;
    return false;
}

UINT CFileSystem::GetDriveKind(const std::string& root) const {
    return IsValidDrive(root) ? DRIVE_FIXED : DRIVE_NO_ROOT_DIR;
}

std::int64_t CFileSystem::GetFreeSpace(const std::string& root) const {
    // A drive other than c fails at once; any other path is measured on the file system that holds
    // it, an empty one on that of the current directory.
    if (isDriveSpec(root) && lower(root[0]) != 'c') return -1;
    struct statvfs sv;
    if (::statvfs(root.empty() ? "." : native(root).c_str(), &sv) != 0) return -1;
    // Counts the blocks open to ordinary users, which can be fewer than all free ones. The cast
    // comes before the multiplication so that the product is formed in the wide type.
    return clampToInt64(static_cast<unsigned long long>(sv.f_bavail) * sv.f_frsize);
}

std::int64_t CFileSystem::GetTotalSpace(const std::string& root) const {
    if (isDriveSpec(root) && lower(root[0]) != 'c') return -1;
    struct statvfs sv;
    if (::statvfs(root.empty() ? "." : native(root).c_str(), &sv) != 0) return -1;
    return clampToInt64(static_cast<unsigned long long>(sv.f_blocks) * sv.f_frsize);
}

std::string CFileSystem::GetVolumeLabel(const std::string&) const { return std::string(); }

// Works on the text: the path need not exist, and "a/../b" becomes "b" without looking whether "a"
// is a link. GetFullDirectory asks the file system instead.
std::string CFileSystem::GetFullPath(const std::string& path) const {
    if (path.empty()) return std::string();
    std::error_code ec;
    const fs::path full = fs::absolute(native(path), ec);
    return ec ? std::string() : full.lexically_normal().string();
}

// Creating, copying, deleting, renaming.

bool CFileSystem::MakeDirectory(const std::string& path) const {
    // Creates one level only and fails if the entry already exists; the process's umask reduces
    // the 0777.
    return !path.empty() && ::mkdir(native(path).c_str(), 0777) == 0;
}

// Tries every level from the left and reports the last attempt only, since levels that already
// exist fail on the way. A path that is there in full therefore returns false.
bool CFileSystem::MakePath(const std::string& path) const {
    if (path.empty()) return false;
    std::string p = path;
    if (!win::IsPathSeparator(p.back())) p += win::kPathSeparator;
    bool result = true;
    std::string built;
    std::size_t start = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (!win::IsPathSeparator(p[i])) continue;
        built += p.substr(start, i - start);
        start = i + 1;
        // For "c:\a\b" the level "c:" is passed over, then "c:\a" and "c:\a\b" are made. An empty
        // first level, from a leading separator, is passed over too.
        if (!built.empty() && built.back() != ':') result = MakeDirectory(built);
        built += p[i];
    }
    return result;
}

bool CFileSystem::CopySingleFile(const std::string& source, const std::string& target) const {
    CFileStatus status;
    if (!GetStatus(source, status) || target.empty()) return false;
    const std::string from = native(source);
    const std::string to = native(target);
    std::error_code ec;
    if (!fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec) || ec) return false;
    // Gives the copy the source's modification time, read before copying. A failure here does not
    // make the copy count as failed.
    setModificationTime(to, status.m_mtime.GetTime());
    return true;
}

// With goOn false the first failure ends the work and files already copied stay. A pattern that
// matches nothing succeeds.
bool CFileSystem::CopyFiles(const std::string& pattern, const std::string& targetFolder, bool goOn, DWORD mask) {
    bool result = true;
    for (const std::string& entry : GetFileList(pattern, mask)) {
        if (!CopySingleFile(entry, AppendPath(targetFolder, GetFileName(entry)))) {
            result = false;
            if (!goOn) break;
        }
    }
    return result;
}

// The target comes first in the argument list. Its top folder is not created here; only subfolders
// are, so the caller must provide it.
bool CFileSystem::CopyTree(const std::string& targetFolder, const std::string& sourceFolder) {
    bool result = CopyFiles(AppendPath(sourceFolder, "*.*"), targetFolder, true, kTreeMask);
    for (const std::string& name : GetSubdirectoryList(sourceFolder, false)) {
        const std::string target = AppendPath(targetFolder, name);
        struct stat st;
        // A subfolder already present is accepted and filled, so a copy can go over an earlier
        // one. If it can't be made, only that branch is skipped.
        if (!MakeDirectory(target) && !(statOf(target, st) && S_ISDIR(st.st_mode))) {
            result = false;
            continue;
        }
        // A subfolder that was not copied whole makes the copy incomplete.
        if (!CopyTree(target, AppendPath(sourceFolder, name))) result = false;
    }
    return result;
}

// Removes a link itself and not its target; folders are refused.
bool CFileSystem::RemoveFile(const std::string& path) const {
    return !path.empty() && ::unlink(native(path).c_str()) == 0;
}

// Carries on after a failure and reports it at the end; nothing to remove counts as success.
bool CFileSystem::RemoveFiles(const std::string& pattern, DWORD mask) {
    bool all = true;
    for (const std::string& entry : GetFileList(pattern, mask))
        if (!RemoveFile(entry)) all = false;
    return all;
}

bool CFileSystem::DeleteTree(const std::string& folder, bool withContents) {
    // Contents go first, as rmdir takes only empty folders. The inner results need no check:
    // whatever could not be removed makes the final rmdir fail. Links to folders are unlinked like
    // files, so their targets keep their contents.
    if (withContents) {
        for (const std::string& sub : GetSubdirectoryList(folder, true)) DeleteTree(sub, true);
        RemoveFiles(AppendPath(folder, "*.*"), kTreeMask);
    }
    return !folder.empty() && ::rmdir(native(folder).c_str()) == 0;
}

bool CFileSystem::RenameEntry(const std::string& oldPath, const std::string& newPath) const {
    if (oldPath == newPath) return true;
    // rename would silently replace an existing file, so a taken target name is refused
    // beforehand.
    if (!PathExists(oldPath) || PathExists(newPath)) return false;
    return ::rename(native(oldPath).c_str(), native(newPath).c_str()) == 0;
}

// Behaves as RenameEntry does, folders included, because FileExists is true for them too.
bool CFileSystem::RenameFile(const std::string& oldPath, const std::string& newPath) const {
    if (oldPath == newPath) return true;
    if (!FileExists(oldPath) || FileExists(newPath)) return false;
    return ::rename(native(oldPath).c_str(), native(newPath).c_str()) == 0;
}

bool CFileSystem::CloseFile(std::FILE* file) const { return file && std::fclose(file) == 0; }

bool CFileSystem::CompareFiles(const std::string& path1, const std::string& path2, std::size_t chunkSize) const {
    std::vector<char> buffer1, buffer2;
    // The buffers are allocated before either file is opened, so the early return has nothing to
    // close.
    try {
        buffer1.resize(chunkSize);
        buffer2.resize(chunkSize);
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::FILE* f1 = std::fopen(native(path1).c_str(), "rb");
    std::FILE* f2 = f1 ? std::fopen(native(path2).c_str(), "rb") : nullptr;
    bool same = f1 && f2;
    struct stat st1, st2;
    // Files of different size are unequal without reading a byte; the loop below counts on equal
    // sizes.
    if (same) same = ::fstat(::fileno(f1), &st1) == 0 && ::fstat(::fileno(f2), &st2) == 0 && st1.st_size == st2.st_size;
    if (same) {
        auto remaining = static_cast<std::uint64_t>(st1.st_size);
        while (same && remaining > 0) {
            // With 25000 bytes and chunks of 10240, the reads are 10240, 10240 and 4520. Empty
            // files skip the loop and are equal.
            const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(chunkSize, remaining));
            const std::size_t got1 = std::fread(buffer1.data(), 1, want, f1);
            const std::size_t got2 = std::fread(buffer2.data(), 1, want, f2);
            // A read that brings nothing before the end ends the compare: the
            // file changed under us.
            same = got1 == got2 && got1 > 0 && std::memcmp(buffer1.data(), buffer2.data(), got1) == 0;
            remaining -= got1;
        }
    }
    if (f1) CloseFile(f1);
    if (f2) CloseFile(f2);
    return same;
}

bool CFileSystem::CompareFileSets(const std::string& pattern1, const std::string& pattern2, bool recurse,
                                  bool compareContents, DWORD mask) {
    // Equal patterns are the same set by definition, so the disk is not consulted, not even for
    // whether the folder exists.
    if (pattern1 == pattern2) return true;
    const std::string dir1 = GetDirectory(pattern1, TRUE);
    const std::string dir2 = GetDirectory(pattern2, TRUE);
    struct stat st;
    // Without this test two missing folders would both give empty lists and pass as equal.
    for (const std::string* dir : {&dir1, &dir2})
        if (!dir->empty() && !(statOf(*dir, st) && S_ISDIR(st.st_mode))) return false;

    // Names relative to each pattern's folder.
    auto relative = [&](const std::string& dir, const std::string& pattern) {
        std::vector<std::string> list = GetFileListRecursive(pattern, mask, recurse);
        for (std::string& entry : list) entry.erase(0, dir.size());
        return list;
    };
    std::vector<std::string> list1 = relative(dir1, pattern1);
    std::vector<std::string> list2 = relative(dir2, pattern2);
    if (list1.size() != list2.size()) return false;
    // Listings come folder by folder and ignore case in their order; sorting both by exact text
    // lines up equal sets index by index.
    SortStringList(list1, true);
    SortStringList(list2, true);
    for (std::size_t i = 0; i < list1.size(); ++i) {
        if (list1[i] != list2[i]) return false;
        // The folders go back in front of the relative names. Comparing contents comes last for
        // each pair, so differing names cost no reading.
        if (compareContents && !CompareFiles(dir1 + list1[i], dir2 + list2[i], 10240)) return false;
    }
    return true;
}

// Sorts in place by exchange: "c", "a", "b" becomes "a", "c", "b" and then "a", "b", "c". The work
// grows with the square of the length. Ignoring case, strings that differ only in case count as
// equal and their order depends on the input.
void SortStringList(std::vector<std::string>& list, bool caseSensitive) {
    if (list.size() < 2) return;
    auto greater = [caseSensitive](const std::string& a, const std::string& b) {
        return caseSensitive ? a.compare(b) > 0 : ::strcasecmp(a.c_str(), b.c_str()) > 0;
    };
    // Each position takes the smallest of the strings after it, in turn.
    for (std::size_t d = 0; d + 1 < list.size(); ++d)
        for (std::size_t i = d + 1; i < list.size(); ++i)
            if (greater(list[d], list[i])) std::swap(list[d], list[i]);
}
