#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "win/msgbox.h"

namespace fuzz {

namespace {

std::string& workFolder() {
    static std::string folder;
    return folder;
}

// Runs before the other static objects: the material handler and the program
// database read the settings folder and the installation root while the
// program loads.
__attribute__((constructor(101))) void makeWorkFolder() {
    // In memory where the machine offers it: the readers' saves flush every
    // file to the disk, which would make each input take tens of milliseconds.
    std::error_code ec;
    const std::filesystem::path base =
        ::access("/dev/shm", W_OK) == 0 ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path(ec);
    std::string pattern = (base / "kostra-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return;
    workFolder() = pattern;
    const std::string settings = pattern + "/settings";
    std::filesystem::create_directories(settings);
    // Readers that log each refused file would fill the disk in a long run.
    std::filesystem::create_symlink("/dev/null", settings + "/startup.log", ec);
    ::setenv("KOSTRA_SETTINGS", settings.c_str(), 1);
    if (!std::getenv("KOSTRA_ROOT")) ::setenv("KOSTRA_ROOT", KOSTRA_DEFAULT_ROOT_FOR_FUZZ, 1);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(workFolder(), ignored);
    });
}

}  // namespace

const std::string& WorkFolder() { return workFolder(); }

void BeginInput() { win::test::ResetMessageBoxes(); }

std::string WriteFile(const std::string& name, std::string_view bytes) {
    const std::filesystem::path path = std::filesystem::path(workFolder()) / name;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Remove(const std::string& name) {
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(workFolder()) / name, ec);
}

std::map<std::string, std::string> Snapshot(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().lexically_relative(folder).string();
        files[name] = it->is_regular_file() && !it->is_symlink() ? ReadFile(it->path().string()) : std::string();
    }
    return files;
}

void Fail(const char* file, int line, const char* what) {
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

}  // namespace fuzz
