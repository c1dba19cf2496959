#pragma once
// Makes a folder the process's current directory for the life of the object
// and goes back afterwards: positions of a project find one another there.
#include <filesystem>
#include <string>
#include <system_error>

namespace kostra::testing {

class ScopedCurrentDir {
public:
    explicit ScopedCurrentDir(const std::string& folder) : m_old(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~ScopedCurrentDir() {
        std::error_code ec;
        std::filesystem::current_path(m_old, ec);
    }
    ScopedCurrentDir(const ScopedCurrentDir&) = delete;
    ScopedCurrentDir& operator=(const ScopedCurrentDir&) = delete;

private:
    std::filesystem::path m_old;
};

}  // namespace kostra::testing
