/*
 * Measures elapsed time as the difference between two clock readings, with seconds and
 * milliseconds kept apart. The start value is passed by copy, so one start can be read many times.
 */
#include "helpers/StopWatch.h"

#include <string>

#include "helpers/Clock.h"
#include "system/UserDialogue.h"

StopWatch StopWatchStart() {
    StopWatch w;
    w.milliseconds = kostra::SystemTimeUtc().wMilliseconds;
    w.seconds = kostra::Time64();
    return w;
}

// From 10 s 900 ms to 12 s 100 ms this is 2000 - 800 = 1200; the negative millisecond part cancels
// out in the unsigned sum.
int StopWatchElapsedMs(StopWatch start) {
    const int ms = kostra::SystemTimeUtc().wMilliseconds;
    const std::int64_t s = kostra::Time64();
    // 32-bit arithmetic as the read-out always had it: it wraps after about 24 days.
    const auto elapsed = static_cast<std::uint32_t>(s - start.seconds) * 1000u +
                         static_cast<std::uint32_t>(ms - start.milliseconds);
    return static_cast<int>(elapsed);
}

void StopWatchShow(StopWatch start, BOOL show) {
    int m = kostra::SystemTimeUtc().wMilliseconds - start.milliseconds;
    std::int64_t s = kostra::Time64() - start.seconds;
    // Borrows a second when the millisecond field has gone down: 2 s and -800 ms become 1 s and
    // 200 ms.
    if (m < 0) {
        m += 1000;
        s -= 1;
    }
    const std::string text = "## ::StopWatch::   Total days: " + std::to_string(s / 86400) +
                             ", hours: " + std::to_string(s / 3600 % 24) + ", mins: " + std::to_string(s / 60 % 60) +
                             ", secs: " + std::to_string(s % 60) + ", milli: " + std::to_string(m);
    if (show) ScreenDialogue().Tell(text);
}
