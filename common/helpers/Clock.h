#pragma once
// The system clock as the helpers read it (UTC calendar time with
// milliseconds, and seconds since 1 January 1970). Tests fix it, so that date
// texts and stopwatches can be checked against known times.
#include <cstdint>

#include "winsys/windef.h"

namespace kostra {

// The current time in UTC, as GetSystemTime fills it.
SYSTEMTIME SystemTimeUtc();
// Seconds since 1 January 1970 UTC, as _time64 counts them.
std::int64_t Time64();

namespace test {
// From now on both readings give this moment until it is moved or released.
void FixClock(std::int64_t secondsSince1970, int milliseconds);
// Moves a fixed clock on by the given milliseconds.
void AdvanceClock(std::int64_t milliseconds);
void ReleaseClock();
}  // namespace test

}  // namespace kostra
