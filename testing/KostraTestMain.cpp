// Test entry: every test program gets a settings folder of its own, so that
// registry values, user databases and logs never touch the developer's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TempDir.h"

namespace {

kostra::testing::TempDir* g_settings = nullptr;

// Runs before the global objects of the libraries under test, which read (and
// create) their settings while the program loads; so does the test listing
// the build runs.
__attribute__((constructor(101))) void useOwnSettingsFolder() {
    g_settings = new kostra::testing::TempDir;
    setenv("KOSTRA_SETTINGS", g_settings->path().c_str(), 1);
    if (!getenv("KOSTRA_ROOT")) setenv("KOSTRA_ROOT", KOSTRA_DEFAULT_ROOT_FOR_TESTS, 1);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    delete g_settings;
    return result;
}
