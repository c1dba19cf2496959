/*
 * Compares a text byte for byte with the file at goldenPath, or overwrites that file when the
 * environment variable is exactly "1".
 */
#include "Golden.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "TempDir.h"

namespace kostra::testing {

::testing::AssertionResult MatchesGolden(const std::string& actual, const std::string& goldenPath) {
    const char* update = std::getenv("KOSTRA_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::ofstream out(goldenPath, std::ios::binary);
        out << actual;
        return out ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "cannot write " << goldenPath;
    }
    const std::string expected = ReadFileBytes(goldenPath);
    if (expected == actual) return ::testing::AssertionSuccess();
    // Name the first line that differs; the whole texts follow.
    std::istringstream a(actual), e(expected);
    std::string la, le;
    int line = 1;
    while (true) {
        const bool ga = static_cast<bool>(std::getline(a, la)), ge = static_cast<bool>(std::getline(e, le));
        if (!ga && !ge) break;
        if (!ga || !ge || la != le) break;
        ++line;
    }
    return ::testing::AssertionFailure() << goldenPath << " differs from line " << line << "\n--- expected:\n"
                                         << expected << "--- actual:\n"
                                         << actual;
}

}  // namespace kostra::testing
