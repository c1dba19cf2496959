#pragma once
// A private temporary folder for files that only live while one output is
// written: created empty, removed with everything in it when the object goes.
#include <string>

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // False when the folder could not be made.
    bool IsValid() const { return !m_path.empty(); }
    // The folder itself; empty when it is not valid.
    const std::string& Path() const { return m_path; }
    // The folder joined with the name; empty when the folder is not valid.
    std::string File(const std::string& name) const;

private:
    std::string m_path;
};
