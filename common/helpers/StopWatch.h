#pragma once
// A stopwatch for timing measurements: started by StopWatchStart, read as
// milliseconds or as a text shown in a message box.
#include <cstdint>

#include "winsys/windef.h"

struct StopWatch {
    std::int64_t seconds = 0;  // since 1970, as _time64 counts them
    int milliseconds = 0;      // millisecond field of the UTC system time, 0 to 999
};

// Now: the milliseconds are read first, then the seconds (two clock readings).
StopWatch StopWatchStart();
// Milliseconds since start, in 32-bit arithmetic (enough for about 24 days).
int StopWatchElapsedMs(StopWatch start);
// With show TRUE a message box (MB_OK) with the elapsed days, hours, minutes,
// seconds and milliseconds; otherwise nothing.
void StopWatchShow(StopWatch start, BOOL show);
