#include "system/CLogFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <regex>

#include "TempDir.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

TEST(CLogFile, StampsWithDayFirstAndFourDigitMilliseconds) {
    struct Case {
        SYSTEMTIME time;
        const char* stamp;
    };
    const Case cases[] = {
        {{2024, 2, 4, 1, 0, 0, 0, 7}, "[01.02.2024 / 00:00:00:0007]"},
        {{2021, 3, 0, 7, 14, 5, 9, 45}, "[07.03.2021 / 14:05:09:0045]"},
        {{1999, 12, 5, 31, 23, 59, 59, 999}, "[31.12.1999 / 23:59:59:0999]"},
    };
    for (const Case& c : cases) EXPECT_EQ(CLogFile::FormatStamp(c.time), c.stamp);
}

TEST(CLogFile, AppendsUtcStampedLinesWithTheTextUnchanged) {
    TempDir dir;
    // A zone 5:30 ahead of UTC, so a stamp in local time would be caught.
    const char* oldTz = std::getenv("TZ");
    const std::string savedTz = oldTz ? oldTz : "";
    setenv("TZ", "IST-5:30", 1);
    tzset();

    const CLogFile log(dir.path() + "\\startup.log");
    const std::time_t before = std::time(nullptr);
    log.AppendLine("CMateHandler():110");
    log.AppendLine("100% %s %n");
    const std::time_t after = std::time(nullptr);

    if (oldTz)
        setenv("TZ", savedTz.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();

    const std::string text = ReadFileBytes(dir.file("startup.log"));
    const std::regex line(R"(\[(\d\d)\.(\d\d)\.(\d{4}) / (\d\d):(\d\d):(\d\d):(\d{4})\] (.*)\n)");
    std::vector<std::string> texts;
    for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) {
        const std::smatch& m = *it;
        std::tm utc{};
        utc.tm_mday = std::stoi(m[1]);
        utc.tm_mon = std::stoi(m[2]) - 1;
        utc.tm_year = std::stoi(m[3]) - 1900;
        utc.tm_hour = std::stoi(m[4]);
        utc.tm_min = std::stoi(m[5]);
        utc.tm_sec = std::stoi(m[6]);
        const std::time_t stamped = timegm(&utc);
        // time() reads the coarse clock, which may lag the stamp's clock by a
        // tick; a second either way still tells UTC from a zone 5:30 away.
        EXPECT_GE(stamped, before - 1);
        EXPECT_LE(stamped, after + 1);
        EXPECT_LT(std::stoi(m[7]), 1000);
        texts.push_back(m[8]);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"CMateHandler():110", "100% %s %n"}));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

TEST(CLogFile, DropsTheLineAfterTenFailedOpens) {
    TempDir dir;
    const CLogFile log(dir.file("missing/startup.log"));
    const auto start = std::chrono::steady_clock::now();
    log.AppendLine("lost");
    const auto waited = std::chrono::steady_clock::now() - start;
    // Ten tries, each followed by 20 ms of sleep.
    EXPECT_GE(waited, std::chrono::milliseconds(200));
    EXPECT_LT(waited, std::chrono::milliseconds(2000));
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
}

// The start-up log keeps a bounded size: a file beyond the bound when the
// process first writes to it moves to "startup.log.1" (replacing an older
// one) and a new file begins; a file within the bound is appended to.
TEST(CLogFile, RotatesTheStartupLogAwayBeyondItsBound) {
    TempDir dir;
    const std::string old(kStartupLogBoundBytes + 1, 'x');
    dir.write("big/startup.log", old);
    dir.write("big/startup.log.1", "the part before");
    CLogFile(dir.file("big/startup.log"), kStartupLogBoundBytes).AppendLine("CMateHandler():110");
    CLogFile(dir.file("big/startup.log"), kStartupLogBoundBytes).AppendLine("CMateHandler():115");
    const std::string text = ReadFileBytes(dir.file("big/startup.log"));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    EXPECT_NE(text.find("] CMateHandler():110\n"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(dir.file("big/startup.log.1")), old);

    const std::string within(kStartupLogBoundBytes, 'x');
    dir.write("small/startup.log", within);
    CLogFile(dir.file("small/startup.log"), kStartupLogBoundBytes).AppendLine("CMateHandler():110");
    EXPECT_EQ(ReadFileBytes(dir.file("small/startup.log")).substr(0, within.size()), within);
    EXPECT_FALSE(std::filesystem::exists(dir.file("small/startup.log.1")));

    // Without a bound (the debug dumps) nothing is rotated.
    dir.write("dump/dump.txt", old);
    CLogFile(dir.file("dump/dump.txt")).AppendLine("line");
    EXPECT_EQ(ReadFileBytes(dir.file("dump/dump.txt")).size(), old.size() + 29 + 5);
}
