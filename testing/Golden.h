#pragma once
// Golden files: a test's normalised output compared with a file kept in
// tests/data. With KOSTRA_UPDATE_GOLDEN=1 in the environment the file is
// written instead, so a deliberate change is one run and one review of the diff.
#include <gtest/gtest.h>

#include <string>

namespace kostra::testing {

::testing::AssertionResult MatchesGolden(const std::string& actual, const std::string& goldenPath);

}  // namespace kostra::testing
