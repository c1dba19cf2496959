#pragma once
// Saving a user's file so that it is never lost: the new content goes into a
// temporary file beside the real one, reaches the disk, and only then takes
// the real file's place. A symbolic link is followed to the file it names,
// the file keeps its mode and owner, and a read-only file is refused.
#include <cstdint>
#include <string>
#include <string_view>

#include "winsys/windef.h"

namespace win {

enum class SaveError {
    None,
    ReadOnly,           // the file is write-protected (no write permission for anyone, or none for us)
    NotAFile,           // the path names a folder or a device
    NoFolder,           // the folder the file would lie in does not exist
    FolderNotWritable,  // no file can be created in the folder
    DiskFull,           // the disk (or the user's file-size limit) has no room for the content
    Other,              // any other failure of the file system
    ChangedMeanwhile,   // another program changed the file since it was read
};

struct SaveResult {
    SaveError error = SaveError::None;
    std::string file;  // the file written or meant: the target of a symbolic link, else the path
    int errnum = 0;    // the system's error number of the failure
    explicit operator bool() const { return error == SaveError::None; }
};

// What the file held when it was read: a save that expects it refuses to
// replace a file another program has written since (its content differs; a
// file that is gone meanwhile is written anew).
struct FileContent {
    std::uint64_t size = 0;
    std::uint64_t digest = 0;  // ContentDigest of the bytes
};
// A digest of bytes (64-bit FNV-1a over eight-byte words): equal bytes, equal
// digest; bytes of one size that differ in one word, another digest.
WIN_API std::uint64_t ContentDigest(std::string_view bytes);

// Replaces the content of the file (created when missing). On failure the old
// file is exactly as it was and no temporary file is left behind. With an
// expectation, the file is compared with it just before the new content
// takes its place. Temporaries that a process killed while saving left
// beside the file (its name, ".<pid>-<n>.~tmp") are removed first.
WIN_API SaveResult SaveFileReplacing(std::string_view path, std::string_view bytes,
                                     const FileContent* expected = nullptr);

// What SaveFileReplacing checks before it writes anything: whether the file
// can be saved at all (write-protected, no file, no folder, a folder where no
// file may be created). A full disk shows only when writing.
WIN_API SaveResult CheckSaveable(std::string_view path);

// The file a path names after following symbolic links (at most 40 of them);
// the path itself when it is no link.
WIN_API std::string FollowLinks(const std::string& nativePath);

// Reading a file whole, only when it is a regular file: a named pipe would
// wait for a writer and a device never end, a folder cannot be read. A file
// larger than the limit is known before a byte of it is read.
enum class ReadResult {
    Read,
    Missing,     // no file of that name
    NotAFile,    // a folder, a named pipe or a device
    TooLarge,    // larger than the limit; not read
    Unreadable,  // there, but it cannot be read
};
WIN_API ReadResult ReadRegularFile(const std::string& nativePath, std::string& bytes,
                                   std::uint64_t limit = UINT64_MAX);

}  // namespace win
