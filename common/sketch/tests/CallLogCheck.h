/*
 * Sets up a drawing target and the means to judge what a drawing left behind. A test makes the
 * views, whose logs start out empty, puts the distinct record into a style, runs a routine, and
 * then looks at the logs and at the style's record. Since the record is unlike the defaults, a
 * field that a routine sets and does not restore shows up in the comparison. Forget separates one
 * drawing from the next on the same views.
 */
#pragma once
// What the sketch tests share: a 2D and a 3D graph control in a host window,
// the comparisons of their call logs, and a style record unlike the defaults.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "CallLog.h"
#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "sketch/CDrawStyle.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"

namespace sketchtest {

using calllog::Call;
using calllog::Calls;
using calllog::Count;
using calllog::Named;
using calllog::Near;
using calllog::ParseCall;
using calllog::SameCall;
using calllog::SameCalls;

class CHost : public CWnd {};

struct Views {
    // Declared first, so it is destroyed last and the two views still have their parent when they
    // go.
    CHost host;
    CQuorvis2D view2D;
    CQuorvis3D view3D;
    Views() {
        host.CreateWnd(nullptr, 0, CRect(0, 0, 800, 600), "", WS_VISIBLE);
        view2D.Create(nullptr, "", WS_CHILD, CRect(0, 0, 400, 300), &host, 1);
        view3D.Create(nullptr, "", WS_CHILD, CRect(0, 0, 300, 200), &host, 2);
        Forget();
    }
    // The constructor ends with this too, so calls made while the controls are created never reach
    // a test.
    void Forget() {
        view2D.GetControl()->ClearCalls();
        view3D.GetControl()->ClearCalls();
    }
    const Calls& Calls2D() { return view2D.GetControl()->Calls(); }
    const Calls& Calls3D() { return view3D.GetControl()->Calls(); }
};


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

// Collects the differing fields instead of stopping at the first, so one failure message shows
// them together with the value found and the value expected.
inline ::testing::AssertionResult SameRecord(const DrawStyleRecord& a, const DrawStyleRecord& e) {
    std::string diff;
    // Takes numbers as double, which holds the flags, 32-bit integers and floats here exactly;
    // comparing with != therefore needs no tolerance.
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
    // Compared as text through std::string, apart from the numeric fields.
    if (std::string(a.fontName) != e.fontName) diff += " fontName";
    if (diff.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << diff;
}

}  // namespace sketchtest
