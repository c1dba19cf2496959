#pragma once
// For the benchmarks that load a module: the installation's program records
// from the source tree and settings in a folder of the benchmark's own (so
// that a run never reads or changes the user's), set before the program's
// static objects read them and removed at exit.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace bench_settings {

inline std::string& Folder() {
    static std::string folder;
    return folder;
}

__attribute__((constructor(101))) static void Prepare() {
    setenv("KOSTRA_ROOT", KOSTRA_SOURCE_DIR "/data", 0);
    std::string pattern = (std::filesystem::temp_directory_path() / "kostra-bench-settings-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return;
    Folder() = pattern;
    setenv("KOSTRA_SETTINGS", pattern.c_str(), 1);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(Folder(), ec);
    });
}

}  // namespace bench_settings
