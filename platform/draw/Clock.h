#pragma once
// The platform clock: the local date and time that printed pages show. It
// is the machine's clock unless a test sets it.
#include <ctime>
#include <string>

#include "draw/wingdi.h"

namespace draw {

// The local date and time now.
DRAW_API std::tm LocalTime();
// strftime of LocalTime in the "C" locale ("%c" gives "Mon Dec 14 16:08:55 2026").
DRAW_API std::string FormatLocalTime(const char* format);

namespace test {
// The clock stands at this local time until ResetClock.
DRAW_API void SetClock(const std::tm& local);
DRAW_API void ResetClock();
}  // namespace test

}  // namespace draw
