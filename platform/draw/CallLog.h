#pragma once
// The argument texts of the calls a graph control logs for tests to read:
// "DrawLine(0, 0, 1, 2)". A control adds overloads for its own argument
// types (point lists, variants) beside these.
#include <cstdio>
#include <string>
#include <string_view>

#include "draw/wintypes.h"

namespace draw::calllog {

// A colour argument, written in hexadecimal.
struct Colour {
    LONG value;
};

inline std::string Arg(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
inline std::string Arg(float v) { return Arg(static_cast<double>(v)); }
inline std::string Arg(int v) { return std::to_string(v); }
inline std::string Arg(short v) { return std::to_string(v); }
inline std::string Arg(std::string_view s) { return "\"" + std::string(s) + "\""; }
inline std::string Arg(Colour c) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%06X", static_cast<unsigned>(c.value));
    return buf;
}
template <class T>
std::string Arg(T* p) {
    return p ? "buffer" : "null";
}

}  // namespace draw::calllog
