#pragma once
// A temporary folder that lives as long as the object; tests put fixtures,
// settings and written files there.
#include <string>

namespace kostra::testing {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    // path() + "/" + name
    std::string file(const std::string& name) const;
    // Writes the bytes into path()/name, creating folders on the way; returns the full path.
    std::string write(const std::string& name, const std::string& bytes) const;

private:
    std::string m_path;
};

// Whole contents of a file; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);

// The same path as a Windows program would write it: "/tmp/x" gives "C:\tmp\x".
std::string WindowsSpelling(const std::string& path);

}  // namespace kostra::testing
