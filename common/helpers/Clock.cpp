/*
 * Gives the current UTC time as calendar fields or as whole seconds, both drawn from NowMs, so
 * that a clock fixed by a test governs both. The fixed moment lives in one function-local static,
 * which FixClock, AdvanceClock and ReleaseClock change. While the clock is not fixed, each reading
 * asks system_clock anew.
 */
#include "helpers/Clock.h"

#include <chrono>
#include <ctime>

namespace kostra {
namespace {

struct FixedClock {
    bool fixed = false;
    std::int64_t ms = 0;  // milliseconds since 1970
};

FixedClock& fixedClock() {
    static FixedClock c;
    return c;
}

std::int64_t NowMs() {
    if (fixedClock().fixed) return fixedClock().ms;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Floor division, so that moments before 1970 still split into seconds and 0 to 999 ms.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

SYSTEMTIME SystemTimeUtc() {
    const std::int64_t ms = NowMs();
    const std::int64_t seconds = FloorDiv(ms, 1000);
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(tm.tm_year + 1900);
    st.wMonth = static_cast<WORD>(tm.tm_mon + 1);
    st.wDayOfWeek = static_cast<WORD>(tm.tm_wday);
    st.wDay = static_cast<WORD>(tm.tm_mday);
    st.wHour = static_cast<WORD>(tm.tm_hour);
    st.wMinute = static_cast<WORD>(tm.tm_min);
    st.wSecond = static_cast<WORD>(tm.tm_sec);
    // One millisecond before 1970, ms is -1 and seconds is -1, so this gives 999 and not a
    // negative number.
    st.wMilliseconds = static_cast<WORD>(ms - seconds * 1000);
    return st;
}

std::int64_t Time64() { return FloorDiv(NowMs(), 1000); }

namespace test {
void FixClock(std::int64_t secondsSince1970, int milliseconds) {
    fixedClock().fixed = true;
    fixedClock().ms = secondsSince1970 * 1000 + milliseconds;
}
// Shows in the readings only while the clock is fixed; FixClock sets the moment afresh and drops
// what was added before.
void AdvanceClock(std::int64_t milliseconds) { fixedClock().ms += milliseconds; }
void ReleaseClock() { fixedClock().fixed = false; }
}  // namespace test

}  // namespace kostra
