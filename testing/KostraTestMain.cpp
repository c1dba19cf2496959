// Test entry: every test program gets a settings folder of its own, so that
// registry values, user databases and logs never touch the developer's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TempDir.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    kostra::testing::TempDir settings;
    setenv("KOSTRA_SETTINGS", settings.path().c_str(), 1);
    if (!getenv("KOSTRA_ROOT")) setenv("KOSTRA_ROOT", KOSTRA_DEFAULT_ROOT_FOR_TESTS, 1);
    return RUN_ALL_TESTS();
}
