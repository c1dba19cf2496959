/*
 * Checks the stop watch against a clock that the tests set by hand, so elapsed times can be
 * compared exactly, and reads the displayed text from a message box log.
 */
#include "helpers/StopWatch.h"

#include <gtest/gtest.h>

#include "helpers/Clock.h"
#include "win/msgbox.h"

namespace {
// GoogleTest runs TearDown even after a failed ASSERT, so a fixed clock does not reach the next
// test.
struct FixedClockTest : testing::Test {
    void SetUp() override { win::test::ResetMessageBoxes(); }
    void TearDown() override { kostra::test::ReleaseClock(); }
};
}  // namespace

TEST_F(FixedClockTest, StopWatchCarriesMillisecondsOverASecond) {
    kostra::test::FixClock(10, 900);
    const StopWatch start = StopWatchStart();
    EXPECT_EQ(start.seconds, 10);
    EXPECT_EQ(start.milliseconds, 900);
    // The millisecond fields alone differ by 100 - 900 = -800; the full second between them brings
    // the result to 200.
    kostra::test::FixClock(11, 100);
    EXPECT_EQ(StopWatchElapsedMs(start), 200);
    StopWatchShow(start, TRUE);
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text,
              "## ::StopWatch::   Total days: 0, hours: 0, mins: 0, secs: 0, milli: 200");
    EXPECT_EQ(win::test::MessageBoxLog()[0].type, MB_OK);
}

TEST_F(FixedClockTest, StopWatchShowSplitsDaysHoursMinutesSeconds) {
    kostra::test::FixClock(1000000, 0);
    const StopWatch start = StopWatchStart();
    kostra::test::AdvanceClock(90061 * 1000 + 5);  // 1 d 1 h 1 min 1 s 5 ms
    // With FALSE no message box appears.
    StopWatchShow(start, FALSE);
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
    StopWatchShow(start, TRUE);
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text,
              "## ::StopWatch::   Total days: 1, hours: 1, mins: 1, secs: 1, milli: 5");
    // Showing the time does not restart the watch, so the full 90061 * 1000 + 5 ms still stand.
    EXPECT_EQ(StopWatchElapsedMs(start), 90061005);
}
