#pragma once
// printf-style formatting of message texts whose format comes from outside
// (translation dictionaries, documents): only the conversions a message may
// hold are honoured, each takes its argument by kind, and a format can never
// read more arguments than were given.
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

using FormatArg = std::variant<long long, double, std::string>;

// Conversions: %s %d %i %ld %u %lu %x %c %f %lf %g %lg %e with flags, width and
// precision, and %%. An integer given for %f is shown as a number, a number
// for %d as its whole part; a conversion without an argument stays as written.
std::string FormatText(std::string_view format, const std::vector<FormatArg>& args);

inline FormatArg toFormatArg(const std::string& s) { return s; }
inline FormatArg toFormatArg(std::string_view s) { return std::string(s); }
inline FormatArg toFormatArg(const char* s) { return std::string(s ? s : ""); }
inline FormatArg toFormatArg(double d) { return d; }
inline FormatArg toFormatArg(float d) { return static_cast<double>(d); }
template <class T>
    requires std::is_integral_v<T>
FormatArg toFormatArg(T i) {
    return static_cast<long long>(i);
}

template <class... Args>
std::string FormatTextV(std::string_view format, const Args&... args) {
    std::vector<FormatArg> list;
    (list.push_back(toFormatArg(args)), ...);
    return FormatText(format, list);
}
