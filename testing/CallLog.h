#pragma once
// Readers of the graph controls' call logs, which the sketch tests of every
// module compare: a logged call is written as "DrawLine(0, 63, 0, 0)", texts
// quoted, colours in hexadecimal, numbers to six significant digits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace calllog {

using Calls = std::vector<std::string>;

// A logged call cut into its name, its numbers (colours in hexadecimal and
// the numbers of a list "[1 2 3]" included, in order) and its quoted texts.
struct Call {
    std::string name;
    std::vector<double> numbers;
    std::vector<std::string> texts;
};

inline Call ParseCall(const std::string& line) {
    Call c;
    const std::size_t open = line.find('(');
    c.name = line.substr(0, open);
    for (std::size_t i = open == std::string::npos ? line.size() : open + 1; i < line.size();) {
        const char ch = line[i];
        if (ch == '"') {
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string::npos) break;  // an unclosed text ends the call
            c.texts.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if ((ch >= '0' && ch <= '9') || ch == '-' || ch == '.') {
            char* end = nullptr;
            const double v = std::strtod(line.c_str() + i, &end);  // reads 0x... as well
            const std::size_t used = static_cast<std::size_t>(end - (line.c_str() + i));
            if (used == 0) {  // a sign or point on its own
                ++i;
                continue;
            }
            c.numbers.push_back(v);
            i += used;
        } else {
            ++i;
        }
    }
    return c;
}

// The numbers of a logged call in order, texts left out.
inline std::vector<double> Numbers(const std::string& call) { return ParseCall(call).numbers; }
// The quoted texts of a logged call.
inline std::vector<std::string> Texts(const std::string& call) { return ParseCall(call).texts; }

// The calls of one name ("DrawDimension"), in order.
inline Calls Named(const Calls& calls, const std::string& name) {
    Calls out;
    for (const std::string& c : calls)
        if (c.rfind(name + "(", 0) == 0) out.push_back(c);
    return out;
}

inline int Count(const Calls& calls, const std::string& name) { return static_cast<int>(Named(calls, name).size()); }

inline bool Contains(const Calls& calls, const std::string& text) {
    for (const std::string& c : calls)
        if (c.find(text) != std::string::npos) return true;
    return false;
}

inline std::string Joined(const Calls& calls) {
    std::string s;
    for (const std::string& c : calls) s += c + "\n";
    return s;
}

// Numbers agree when they differ by less than the log's rounding to six digits.
inline bool Near(double a, double b) { return std::fabs(a - b) <= 1e-4 + 5e-6 * std::fabs(b); }

inline ::testing::AssertionResult SameCall(const std::string& actual, const std::string& expected) {
    const Call a = ParseCall(actual), e = ParseCall(expected);
    bool same = a.name == e.name && a.texts == e.texts && a.numbers.size() == e.numbers.size();
    for (std::size_t i = 0; same && i < a.numbers.size(); ++i) same = Near(a.numbers[i], e.numbers[i]);
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "logged  " << actual << "\nexpected " << expected;
}

inline ::testing::AssertionResult SameCalls(const Calls& actual, const Calls& expected) {
    std::string all;
    for (const std::string& c : actual) all += "\n  " + c;
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " calls, " << expected.size() << " expected:" << all;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const ::testing::AssertionResult r = SameCall(actual[i], expected[i]);
        if (!r) return ::testing::AssertionFailure() << "call " << i << ": " << r.message() << "\nall:" << all;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace calllog
