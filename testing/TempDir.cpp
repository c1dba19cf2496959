/*
 * Makes a uniquely named folder for a test, writes and reads files, and removes the folder with
 * its contents when the object goes.
 */
#include "TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace kostra::testing {

TempDir::TempDir() {
    // mkdtemp replaces the X's in place, so this string becomes the folder's real name.
    std::string pattern = (fs::temp_directory_path() / "kostra-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_path = pattern;
}

TempDir::~TempDir() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

std::string TempDir::file(const std::string& name) const { return m_path + "/" + name; }

std::string TempDir::write(const std::string& name, const std::string& bytes) const {
    const fs::path p = fs::path(m_path) / name;
    // A name such as "a/b.txt" needs its folder a first.
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << bytes;
    return p.string();
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream os;
    os << in.rdbuf();
    return os.str();
}

std::string WindowsSpelling(const std::string& path) {
    std::string out = "C:" + path;
    for (char& c : out)
        if (c == '/') c = '\\';
    return out;
}

}  // namespace kostra::testing
