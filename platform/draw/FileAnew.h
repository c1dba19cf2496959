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
#include <string>
#include <string_view>

#include "draw/wingdi.h"

namespace draw {

class DRAW_API FileAnew {
public:
    // Makes the new file beside the native path; IsOpen says whether it could.
    explicit FileAnew(std::string nativePath);
    ~FileAnew();  // the new file goes unless it took the name
    FileAnew(const FileAnew&) = delete;
    FileAnew& operator=(const FileAnew&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    // Writes the content into the new file and puts it in the name's place;
    // false (the name as it was) when either fails.
    bool Commit(std::string_view bytes);

private:
    std::string m_path;
    std::string m_temporary;
    int m_fd = -1;
};

// The content written anew under the name (FileAnew); false when it could not be.
DRAW_API bool WriteFileAnew(const std::string& nativePath, std::string_view bytes);

}  // namespace draw
