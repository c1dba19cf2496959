// Test entry: every test program gets a settings folder of its own, so that
// registry values, user databases and logs never touch the developer's.
//
// The folder is made by a constructor that runs before the program's other
// static objects: some of them (the material handler) open their databases
// in the settings folder while the program loads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string& settingsFolder() {
    static std::string folder;
    return folder;
}

__attribute__((constructor(101))) void makeSettingsFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kostra-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    settingsFolder() = pattern;
    setenv("KOSTRA_SETTINGS", pattern.c_str(), 1);
    if (!std::getenv("KOSTRA_ROOT")) setenv("KOSTRA_ROOT", KOSTRA_DEFAULT_ROOT_FOR_TESTS, 1);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(settingsFolder(), ec);
    });
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
