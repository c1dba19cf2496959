#pragma once
// A point in time in whole seconds since 1970 (UTC), the way file times are
// handed around in the frame.
#include <compare>
#include <ctime>

class CTime {
public:
    CTime() = default;
    explicit CTime(std::time_t seconds) : m_time(seconds) {}
    std::time_t GetTime() const { return m_time; }
    auto operator<=>(const CTime&) const = default;

private:
    std::time_t m_time = 0;
};
