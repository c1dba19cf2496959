#pragma once
// A file written anew under its name: the content goes into a new file beside
// the name, reaches the disk and only then takes the name's place. Whatever
// had the name before is replaced, never written into: a symbolic link there
// is replaced by the file and the file it named stays as it was, and a file
// another program holds open keeps its old content. A write-protected file,
// a folder or a device of that name is left alone and the write fails; so
// does a name whose folder takes no new file. A failure leaves no new file;
// the new files of this name that a process killed meanwhile left behind
// (".<name>.<pid>-<n>.~new") go when the name is written anew.
//
// A picture that every calculation draws anew (a sketch beside the position,
// a report's work picture) takes the name as soon as it is written, without
// waiting for the disk (Flush::None): on a busy disk that wait costs more
// than the drawing, and a picture a crash loses is drawn again. Nor does a
// file in a folder this process has declared a work folder (WorkFolder): a
// report's draft, read back and written to its place once it is whole,
// never outlives the run.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "draw/wingdi.h"

namespace draw {

// What tells one file from another under the same name: the file itself
// (device and inode), its size and the time of its last change. A file
// written anew or written into has another.
struct FileStamp {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
// The stamp of the file a native path names now; false when there is none.
DRAW_API bool StampOfFile(const std::string& nativePath, FileStamp& stamp);

// Whether the content reaches the disk before it takes the name.
enum class Flush { ToDisk, None };

// Declares a private folder of work files while the object lives: a file
// written anew directly in it does not wait for the disk, whatever flush it
// asks for. Declarations of one folder may overlap.
class DRAW_API WorkFolder {
public:
    explicit WorkFolder(std::string nativeFolder);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

private:
    std::string m_folder;  // with its "/"; empty: nothing declared
};

// The flush a file written anew under the native path gets when it asks for
// this one: None in a declared work folder (not in a folder below it).
DRAW_API Flush FlushFor(const std::string& nativePath, Flush asked);

class DRAW_API FileAnew {
public:
    // Makes the new file beside the native path; IsOpen says whether it could.
    explicit FileAnew(std::string nativePath);
    FileAnew(std::string nativePath, Flush flush);
    ~FileAnew();  // the new file goes unless it took the name
    FileAnew(const FileAnew&) = delete;
    FileAnew& operator=(const FileAnew&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    // Writes the content into the new file and puts it in the name's place;
    // false (the name as it was) when either fails.
    bool Commit(std::string_view bytes);
    // After a Commit that succeeded: the stamp of the file that took the name.
    const FileStamp& Stamp() const { return m_stamp; }

private:
    std::string m_path;
    std::string m_temporary;
    int m_fd = -1;
    Flush m_flush = Flush::ToDisk;
    FileStamp m_stamp;
};

// Whether the last FileAnew of this thread that failed to be made or
// committed found no room on its disk (the disk full, a quota or a file-size
// limit reached); false after one that took its name.
DRAW_API bool LastFileAnewFoundNoRoom();

// A watch on a name: while one stands, what this process writes anew under
// the name (FileAnew) or removes from it (RemoveFile) keeps what it replaced (a file or a symbolic link,
// beside the name as a new file of it is), so that a run that cannot keep
// what it wrote puts back what it replaced itself, and nothing else: a file
// another process (or another writer of this one) put under the name since
// stays. Watches of a name may nest; what was kept goes when the last ends.
class DRAW_API ReplacementWatch {
public:
    explicit ReplacementWatch(std::string nativePath);
    ~ReplacementWatch();
    ReplacementWatch(const ReplacementWatch&) = delete;
    ReplacementWatch& operator=(const ReplacementWatch&) = delete;

    // Undoes this process's writes and removals under the name since the
    // watch began, the last first, each only while the name holds what that
    // write put there (its FileStamp; nothing, after a removal): the file it
    // replaced is put back, or the name emptied where it held nothing. Stops
    // at a file another put there, which stays. True when all were undone.
    bool PutBack() const;

private:
    std::string m_key;        // the name as the watches know it
    std::size_t m_first = 0;  // the first write of the name this watch may undo
};

// Removes the files a process that no longer runs left in the folder (a run
// killed while it wrote them), named as this process names the files it
// writes before they take their names: "<begin>...<.><pid>-<n><tail>" (a new
// file of FileAnew: ".<name>.<pid>-<n>.~new"; a document's save:
// "<name>.<pid>-<n>.~tmp"). Only regular files; those of a process that
// runs, or of one whose state cannot be asked, stay.
DRAW_API void RemoveFilesOfDeadRuns(const std::string& nativeFolder, std::string_view begin, std::string_view tail);

// Removes the file (or symbolic link) under the native path; under a watch
// (ReplacementWatch) it is kept to be put back. True when the name holds
// nothing afterwards.
DRAW_API bool RemoveFile(const std::string& nativePath);

// The content written anew under the name (FileAnew); false when it could not be.
DRAW_API bool WriteFileAnew(const std::string& nativePath, std::string_view bytes);
// The same with the flush given, and the stamp of the file written (an empty
// one on failure).
DRAW_API bool WriteFileAnew(const std::string& nativePath, std::string_view bytes, Flush flush, FileStamp& stamp);

}  // namespace draw
