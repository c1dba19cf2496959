#pragma once
// Toolbox for paths, folder listings, file status, copying, deleting,
// renaming and drives. Made on the stack for one or a few operations. Paths
// may be written with "\" or "/" and with a drive prefix; new paths are
// joined with "/".
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "system/CTime.h"
#include "winsys/windef.h"

struct CFileStatus {
    CTime m_ctime;  // creation
    CTime m_mtime;  // last modification
    CTime m_atime;  // last access
    std::uint64_t m_size = 0;
    BYTE m_attribute = 0;
    std::string m_szFullName;
};

// File attributes (FILE_ATTRIBUTE_*, winsys/windef.h) on this machine: a folder
// is DIRECTORY; any other entry is ARCHIVE, with READONLY when nobody may write
// it and HIDDEN when its name begins with a dot. A symbolic link is an entry
// of its own (ARCHIVE), so no tree operation follows one out of the tree.
//
// A listing mask takes an entry when the entry's attributes are 0, the mask
// is 0, or the two share a bit. Listings come in name order (case-blind) with
// "." and ".." first; patterns take "*" and "?" and match case-blind, and a
// pattern ending in ".*" also matches names without an extension.
//
// Drives: this machine has one file-system root, the drive "c:\". Every other
// drive letter names no drive; a path's drive prefix is read as that root.
class CFileSystem {
public:
    CFileSystem();
    virtual ~CFileSystem();
    CFileSystem(const CFileSystem&) = delete;
    CFileSystem& operator=(const CFileSystem&) = delete;

    // Paths as text (no file-system access)
    // folder + separator + name; no separator after an empty folder or one that ends with one.
    std::string AppendPath(const std::string& folder, const std::string& name) const;
    // Text after the last separator (all of it when there is none).
    std::string GetFileName(const std::string& path) const;
    // Text up to and including the last separator ("" when there is none); without
    // keepDrive everything up to and including the first colon is dropped.
    std::string GetDirectory(const std::string& path, BOOL keepDrive = TRUE) const;
    // "C:\" of "C:\a\b.txt", "C:" of "C:b.txt", "" without a drive.
    std::string GetDrive(const std::string& path) const;
    // Extension of the file name in lower case, without dot; "" when the name has no
    // dot or its only dots are its first or last character.
    std::string GetExtension(const std::string& path) const;
    // File name without "." + extension (a trailing dot goes too).
    std::string GetNameWithoutExtension(const std::string& path) const;
    // Path with its extension replaced by |extension| (with or without leading dot);
    // a path without extension gets "." + extension appended.
    std::string ChangeExtension(const std::string& path, const std::string& extension) const;

    // Status and attributes; false when the entry cannot be read.
    bool GetStatus(const std::string& path, CFileStatus& status) const;
    bool FileExists(const std::string& path) const;  // files and folders
    bool PathExists(const std::string& path) const;
    bool GetCreationTime(const std::string& path, CTime& time) const;
    bool GetModificationTime(const std::string& path, CTime& time) const;
    bool GetAccessTime(const std::string& path, CTime& time) const;
    bool GetSize(const std::string& path, std::uint64_t& size) const;  // bytes
    bool GetAttributes(const std::string& path, BYTE& attributes) const;
    // False when the status cannot be read or the new time cannot be written.
    bool SetModificationTime(const std::string& path, const CTime& time) const;

    // Listings and searches (one search per object at a time)
    // Next name matching |pattern| (a non-empty pattern starts a new search, an
    // empty one continues); nullopt at the end.
    std::optional<std::string> FindNextName(const std::string& pattern, DWORD mask);
    // One search step: false at the end (name emptied); else true with the entry's
    // name, or with "" when the entry does not match the mask.
    bool FindEntry(std::string& name, const std::string& pattern, DWORD mask);
    // Directory part of the pattern (as written) + name of every match but "." and "..".
    std::vector<std::string> GetFileList(const std::string& pattern, DWORD mask = 0);
    // The matches of the pattern, then (with recurse) those of the same file
    // pattern in every subfolder, depth first.
    std::vector<std::string> GetFileListRecursive(const std::string& pattern, DWORD mask, bool recurse);
    std::vector<std::string> GetSubdirectoryList(const std::string& folder, bool fullPaths);
    // Bytes of the files matching folder + pattern (and, with recurse, of every subfolder's).
    std::uint64_t GetDirectorySize(const std::string& folder, const std::string& pattern, bool recurse);
    bool DirectoryExists(const std::string& folder);
    // True when a file cannot be created and removed in the folder (a missing folder included).
    bool IsWriteProtected(const std::string& folder) const;

    // Current directory and drives.
    bool SetCurrentFolder(const std::string& path) const;
    // As SetCurrentFolder after dropping one trailing separator ("C:\" becomes "C:").
    bool ChangeDirectory(const std::string& path) const;
    // Full path of the folder (of the current directory for ""); "" when the
    // folder cannot be entered. The current directory is left as it was.
    std::string GetFullDirectory(const std::string& folder) const;
    std::string GetCurrentDriveRoot() const;  // "c:\"
    bool ChangeDrive(char letter) const;
    std::vector<std::string> GetDriveList() const;
    bool IsValidDrive(const std::string& root) const;
    UINT GetDriveKind(const std::string& root) const;
    // Bytes free for the caller / in all on the drive or folder's file system; -1 on failure.
    std::int64_t GetFreeSpace(const std::string& root) const;
    std::int64_t GetTotalSpace(const std::string& root) const;
    // "" here: the file systems of this machine carry no label the system reads.
    std::string GetVolumeLabel(const std::string& root) const;
    // Absolute path with "." and ".." resolved; "" for an empty path.
    std::string GetFullPath(const std::string& path) const;

    // Creating, copying, deleting, renaming.
    bool MakeDirectory(const std::string& path) const;
    // Creates every missing level; the result is that of the last level's creation,
    // so a path whose last level exists already gives false.
    bool MakePath(const std::string& path) const;
    // Copies, overwriting the target; keeps the modification time.
    bool CopySingleFile(const std::string& source, const std::string& target) const;
    // Copies every match into the folder; true when all were copied. Without goOn
    // the first failure ends it.
    bool CopyFiles(const std::string& pattern, const std::string& targetFolder, bool goOn, DWORD mask = 0);
    // Copies the source folder's files and subfolders, at any depth, into the target;
    // true only when every file and folder was copied.
    bool CopyTree(const std::string& targetFolder, const std::string& sourceFolder);
    bool RemoveFile(const std::string& path) const;
    bool RemoveFiles(const std::string& pattern, DWORD mask = 0);
    // Removes the folder; with contents first everything in it.
    bool DeleteTree(const std::string& folder, bool withContents);
    // True at once for equal texts; false when old is missing or new exists.
    bool RenameEntry(const std::string& oldPath, const std::string& newPath) const;
    bool RenameFile(const std::string& oldPath, const std::string& newPath) const;
    bool CloseFile(std::FILE* file) const;
    // True when both files hold the same bytes; compared in chunks of chunkSize bytes.
    bool CompareFiles(const std::string& path1, const std::string& path2, std::size_t chunkSize) const;
    // True when both patterns ("folder\*.txt") list the same relative names
    // (and, with compareContents, the same bytes).
    bool CompareFileSets(const std::string& pattern1, const std::string& pattern2, bool recurse, bool compareContents,
                         DWORD mask = 0);

private:
    struct FindData {
        std::string cFileName;
        DWORD dwFileAttributes = 0;
    };
    struct Search;

    void closeSearch();
    void appendFileListRecursive(const std::string& pattern, DWORD mask, bool recurse,
                                 std::vector<std::string>& list);

    FindData m_findData;             // the entry found by the last search step
    std::unique_ptr<Search> m_find;  // the open search; null when none is open
};

// Sorts ascending in place: by byte value with caseSensitive, else case-blind.
void SortStringList(std::vector<std::string>& list, bool caseSensitive);
