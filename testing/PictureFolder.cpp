/*
 * Builds a picture's path from the configured folder and the running test's suite; outside a test
 * the suite level is left out.
 */
#include "PictureFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kostra::testing {

std::string PicturePath(const std::string& name) {
    std::filesystem::path folder = KOSTRA_PICTURES_DIR;
    if (const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info())
        folder /= test->test_suite_name();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return (folder / name).string();
}

}  // namespace kostra::testing
