#pragma once
// What the sketch tests share: a 2D and a 3D graph control in a host window,
// and comparisons of the calls the controls logged with expected calls
// written as the log writes them ("DrawLine(0, 63, 0, 0)"), numbers compared
// within the log's six significant digits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "graphics/CDrawStyle.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"

namespace sketchtest {

using Calls = std::vector<std::string>;

class CHost : public CWnd {};

struct Views {
    CHost host;
    CQuorvis2D view2D;
    CQuorvis3D view3D;
    Views() {
        host.CreateWnd(nullptr, 0, CRect(0, 0, 800, 600), "", WS_VISIBLE);
        view2D.Create(nullptr, "", WS_CHILD, CRect(0, 0, 400, 300), &host, 1);
        view3D.Create(nullptr, "", WS_CHILD, CRect(0, 0, 300, 200), &host, 2);
        Forget();
    }
    void Forget() {
        view2D.GetControl()->ClearCalls();
        view3D.GetControl()->ClearCalls();
    }
    const Calls& Calls2D() { return view2D.GetControl()->Calls(); }
    const Calls& Calls3D() { return view3D.GetControl()->Calls(); }
};

// A logged call cut into its name, its numbers (colours in hexadecimal
// included, in order) and its quoted texts.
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
            c.texts.push_back(line.substr(i + 1, end - i - 1));
            i = end == std::string::npos ? line.size() : end + 1;
        } else if ((ch >= '0' && ch <= '9') || ch == '-' || ch == '.') {
            char* end = nullptr;
            const double v = std::strtod(line.c_str() + i, &end);
            const std::size_t used = static_cast<std::size_t>(end - (line.c_str() + i));
            if (used == 0) {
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

// The calls of one name, in order.
inline Calls Named(const Calls& calls, const std::string& name) {
    Calls out;
    for (const std::string& c : calls)
        if (c.rfind(name + "(", 0) == 0) out.push_back(c);
    return out;
}

inline int Count(const Calls& calls, const std::string& name) { return static_cast<int>(Named(calls, name).size()); }

// A style record unlike the defaults in every field, and the comparison of
// two records that names the fields which differ.
inline DrawStyleRecord Distinct() {
    DrawStyleRecord r;
    r.penFlag = 0;
    r.reflective = false;
    r.profileDetail = true;
    r.colour = 0x123456;
    r.lineStyle = 2;
    r.fillColour = 0x654321;
    r.fillStyle = 1;
    r.textHeight = 2.5f;
    r.fontSize = 12;
    r.symbolSize = 1.5;
    r.highlightColour = 0x111111;
    r.shadeColour = 0x222222;
    r.accentColour = 0x333333;
    return r;
}

inline ::testing::AssertionResult SameRecord(const DrawStyleRecord& a, const DrawStyleRecord& e) {
    std::string diff;
    const auto field = [&](const char* name, double x, double y) {
        if (x != y) diff += std::string(" ") + name + " " + std::to_string(x) + " (expected " + std::to_string(y) + ")";
    };
    field("penFlag", a.penFlag, e.penFlag);
    field("reflective", a.reflective, e.reflective);
    field("profileDetail", a.profileDetail, e.profileDetail);
    field("colour", a.colour, e.colour);
    field("lineStyle", a.lineStyle, e.lineStyle);
    field("fillColour", a.fillColour, e.fillColour);
    field("fillStyle", a.fillStyle, e.fillStyle);
    field("textHeight", a.textHeight, e.textHeight);
    field("fontSize", a.fontSize, e.fontSize);
    field("symbolSize", a.symbolSize, e.symbolSize);
    field("highlightColour", a.highlightColour, e.highlightColour);
    field("shadeColour", a.shadeColour, e.shadeColour);
    field("accentColour", a.accentColour, e.accentColour);
    if (std::string(a.fontName) != e.fontName) diff += " fontName";
    if (diff.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << diff;
}

}  // namespace sketchtest
