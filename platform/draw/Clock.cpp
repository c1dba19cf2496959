#include "draw/Clock.h"

#include <clocale>
#include <optional>

namespace draw {

namespace {

std::optional<std::tm>& SetTime() {
    static std::optional<std::tm> set;
    return set;
}

}  // namespace

std::tm LocalTime() {
    if (SetTime()) return *SetTime();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string FormatLocalTime(const char* format) {
    if (!format) return {};
    std::tm t = LocalTime();
    std::mktime(&t);  // fills in the weekday and the day of the year
    // the "C" locale's representation, whatever the process's locale is
    locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    char buffer[256] = {};
    const std::size_t n = c ? strftime_l(buffer, sizeof buffer, format, &t, c) : std::strftime(buffer, sizeof buffer, format, &t);
    if (c) freelocale(c);
    return std::string(buffer, n);
}

namespace test {
void SetClock(const std::tm& local) { SetTime() = local; }
void ResetClock() { SetTime().reset(); }
}  // namespace test

}  // namespace draw
