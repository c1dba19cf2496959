/*
 * Converts a comma-separated text of load-case numbers into integers and back, each direction
 * overwriting one of the two members and leaving the other.
 */
#include "exchange/LoadCaseList.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

std::string trimmed(const std::string& s) {
    const char* blanks = " \t\r\n\f\v";
    const std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return std::string();
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// The C library's integer reading: leading digits count, anything else is 0.
std::int32_t leadingInteger(const std::string& part) {
    errno = 0;
    // strtoll stops at the bounds of long long, so even a very long digit string reaches the
    // 32-bit limits below: "3000000000" gives 2147483647.
    const long long v = std::strtoll(part.c_str(), nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(v);
}

}  // namespace

void LoadCaseList::Parse() {
    numbers.clear();
    std::string rest = trimmed(text);
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        numbers.push_back(leadingInteger(rest.substr(0, comma)));
        // "1,,3" gives 1, 0, 3, but a trailing comma adds nothing: "1,2," gives 1, 2.
        rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
        rest = trimmed(rest);
    }
}

void LoadCaseList::Format() {
    text.clear();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(numbers[i]);
    }
}
