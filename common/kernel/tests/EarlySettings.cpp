// The material handler opens the user database while the test program loads,
// before the test entry sets up its settings folder. This runs earlier still,
// so that the database opened then lies in a temporary folder of the
// program's own and never in the developer's settings.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Function-local, so that it exists before any global of this file is made.
std::string& Folder() {
    static std::string folder;
    return folder;
}

__attribute__((constructor(101))) void EarlySettings() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kostra-kernel-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    Folder() = pattern;
    setenv("KOSTRA_SETTINGS", pattern.c_str(), 1);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(Folder(), ec);
    });
}

}  // namespace
