// What the sketch routines leave behind: the style record as they found it
// (save for the fields their contracts name), the control's pen or 3D colour,
// and nothing at all without a control.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "CallLogCheck.h"
#include "geometry/CGVEbene.h"
#include "geometry/CGVGerade.h"
#include "geometry/CGVVieleck.h"
#include "sketch/CDrawStyle.h"
#include "sketch/drawing/Symbols3D.h"
#include "sketch/sketches/Annotations.h"
#include "sketch/sketches/LoadSymbols.h"
#include "sketch/sketches/Sketch3D.h"

using namespace sketchtest;

namespace {

std::vector<SketchValueItem> ValueItems() { return {SketchValueItem(0x4040C0, "as", 3)}; }
// The empty value text makes the entry format its value, so the label reads "1.50".
std::vector<SketchBarItem> BarItems() { return {SketchBarItem(0x4040C0, 0x40C040, "a", 1.5, "", "kN")}; }

}  // namespace

// Each case runs one routine on fresh views with a record of known contents, then compares two
// things: the whole record with the expected one, and the pen or 3D colour that the control was
// left with. Callers draw several routines in a row with one style object, so whatever a routine
// leaves behind becomes the starting state of the next.
TEST(SketchRoutines, LeaveTheStyleRecordAsTheyFoundIt) {
    // Says what the control must hold after the call. The first two are read from the 2D control's
    // current pen, the other three from the SetColor calls in the 3D log.
    enum Control { kPenOfRecord, kOutlinePen, kColourOfRecord, kShadeColour, kNoColour };
    struct Case {
        const char* what;
        std::function<void(CDrawStyle&, Views&)> draw;
        std::function<void(DrawStyleRecord&)> changes;  // what the routine leaves changed
        Control control;
    };
    const auto none = [](DrawStyleRecord&) {};
    // The colour is taken from the record's own highlightColour and not from a constant, so the
    // expectation holds whatever values the starting record has.
    const auto highlighted = [](DrawStyleRecord& r) {
        r.colour = r.highlightColour;
        r.lineStyle = 0;
    };
    // Returns a function that carries its own copy of the height, so the two cases that use it can
    // expect 6 and 5 independently.
    const auto sized = [](float height) {
        return [height](DrawStyleRecord& r) {
            r.textHeight = height;
            r.fontSize = 16;
        };
    };
    const Case cases[] = {
        {"arrow head",
         [](CDrawStyle& s, Views& v) {
             // The exception among the 2D routines: the pen keeps the record's colour but stays at
             // fill style 3. A caller that draws a filled shape next has to set the fill again.
             s.DrawArrowHead(&v.view2D, XY{0, 0}, 30, 2, 1);
         },
         none, kOutlinePen},
        {"load arrow: the pen as its label left it",
         [](CDrawStyle& s, Views& v) {
             // Unlike the bare arrow head, this one ends with the record's pen in the control,
             // because its label is drawn last and sets the pen.
             s.DrawLoadArrow(&v.view2D, XY{0, 0}, 1, 90, "F");
         },
         none, kPenOfRecord},
        {"point mark",
         [](CDrawStyle& s, Views& v) {
             s.MarkPoint(&v.view2D, XY{0, 0}, 1, true, 0xFF, "A");
         },
         none, kPenOfRecord},
        {"masonry",
         [](CDrawStyle& s, Views& v) {
             s.DrawMasonry(&v.view2D, XY{0, 0}, XY{10, 2}, 0x3050B0, 0xC0C0C0, 0, 1, 4);
         },
         none, kPenOfRecord},
        {"clear and fit: colour and line style stay",
         [](CDrawStyle& s, Views& v) {
             s.ClearAndFit(&v.view2D, XY{0, 0}, XY{10, 10}, 0x0000FF);
         },
         [](DrawStyleRecord& r) {
             // The background colour passed to the call becomes the record's colour, and the
             // control's pen must agree with it. A caller that draws on without choosing a colour
             // would draw in the background colour.
             r.colour = 0x0000FF;
             r.lineStyle = 3;
         },
         kPenOfRecord},
        {"arrow",
         [](CDrawStyle& s, Views& v) {
             s.DrawArrow(&v.view2D, XY{0, 0}, XY{5, 5}, 1, 0xFFFFFF);
         },
         none, kPenOfRecord},
        {"dimension",
         [](CDrawStyle& s, Views& v) { s.DrawDimension(&v.view2D, 0, 0, 5, 0, -2, 0, "5", 0xFFFFFF, 0, 0); }, none,
         kPenOfRecord},
        {"dimension on a line",
         [](CDrawStyle& s, Views& v) { s.DrawDimensionOnLine(&v.view2D, 0, 0, 5, 3, "5", 0, 0, 0); }, none,
         kPenOfRecord},
        {"angle mark", [](CDrawStyle& s, Views& v) { s.DrawAngleMark(&v.view2D, 0, 0, 5, 0, 0.5, "", 0); }, none,
         kPenOfRecord},
        {"moment arc",
         [](CDrawStyle& s, Views& v) {
             s.DrawMomentArc(&v.view2D, XY{0, 0}, XY{5, 0}, 120, -1, 0);
         },
         none, kPenOfRecord},
        {"axis symbol", [](CDrawStyle& s, Views& v) { s.DrawAxisSymbol(&v.view2D, 9, false, "X", false, "Z", 10); },
         none, kPenOfRecord},
        {"value scale: font size 16 and the text height stay",
         [](CDrawStyle& s, Views& v) {
             // The text height of 6 stays in force for the caller's next labels, so a caller that
             // needs another size must set it again after this call.
             s.DrawValueLabels(&v.view2D, XY{0, 0}, XY{150, 60}, 4, 6, 12, ValueItems(), "cm²", "as");
         },
         sized(6), kPenOfRecord},
        {"value bars: font size 16 and the text height stay",
         [](CDrawStyle& s, Views& v) {
             s.DrawValueBars(&v.view2D, XY{0, 0}, XY{150, 60}, 5, 1.5, BarItems(), "t", "s", 20, 10, true, true);
         },
         sized(5), kPenOfRecord},
        {"member strip",
         [](CDrawStyle& s, Views& v) {
             s.DrawHatchedShape(&v.view2D, XY{0, 0}, XY{100, 40}, -1, 5, 3);
         },
         none, kPenOfRecord},
        {"round section",
         [](CDrawStyle& s, Views& v) {
             s.DrawRoundSection(&v.view2D, XY{0, 0}, XY{100, 60}, 1, 0x30, 5);
         },
         none, kPenOfRecord},
        {"rectangular section",
         [](CDrawStyle& s, Views& v) { s.DrawRectSection(&v.view2D, 0, 0, 100, 60, 30, 50, 0x30, 2); }, none,
         kPenOfRecord},
        {"circle at a point",
         [](CDrawStyle& s, Views& v) {
             s.DrawCircleAt(&v.view2D, XY{0, 0}, 3);
         },
         none, kPenOfRecord},
        {"block with an edge",
         [](CDrawStyle& s, Views& v) {
             s.DrawBlockWithEdge(&v.view2D, XY{0, 0}, XY{5, 5}, 4);
         },
         none, kPenOfRecord},
        {"line load",
         [](CDrawStyle& s, Views& v) {
             // The end values 1 and -1 have opposite signs, so a load running straight between
             // them passes through zero at x = 5, half way along the line.
             s.DrawLineLoad(&v.view2D, XY{0, 0}, XY{10, 0}, 1, 2, 1, -1, 0.2, 0xFFFFFF, "a", "b", -1);
         },
         none, kPenOfRecord},
        {"line load symbol",
         [](CDrawStyle& s, Views& v) {
             s.DrawLineLoadSymbol(&v.view2D, XY{0, 0}, XY{10, 0}, 1, 2, 1, 1, -1, 0xFFFFFF, "a", "b", -1);
         },
         none, kPenOfRecord},
        {"scaled load arrow",
         [](CDrawStyle& s, Views& v) {
             s.DrawScaledLoadArrow(&v.view2D, XY{0, 0}, 1, 2, 1, 0.3, 0xFFFFFF, "q", -1);
         },
         none, kPenOfRecord},
        {"point load",
         [](CDrawStyle& s, Views& v) {
             s.DrawPointLoad(&v.view2D, XY{0, 0}, 1, 2, 1, 90, 0xFFFFFF, "F", -1, TRUE, 0x20);
         },
         none, kPenOfRecord},
        {"round bar",
         [](CDrawStyle& s, Views& v) { s.DrawRoundBar3D(&v.view3D, MakeXYZ(0, 0, 0), MakeXYZ(1, 0, 0), 1, 8); }, none,
         kNoColour},
        {"support: the shade colour stays in the control",
         [](CDrawStyle& s, Views& v) { s.DrawSupport3D(&v.view3D, 0, 0, 0, 1, 0, 0, 1); }, none, kShadeColour},
        {"point mark in 3D",
         [](CDrawStyle& s, Views& v) { s.MarkPoint3D(&v.view3D, MakeXYZ(0, 0, 0), 1, true, true, 0xFF, "P"); }, none,
         kColourOfRecord},
        {"masonry wall",
         [](CDrawStyle& s, Views& v) {
             // This is the longer form of the call, with two more points, (1, 0) and (2, 1), than
             // the form used without a control further down.
             s.DrawMasonryWall3D(&v.view3D, XY{0, 0}, XY{4, 1}, 0, 2, XY{1, 0}, XY{2, 1}, 0x3050B0, 0xC0C0C0, 0.5, 0.01,
                                 1, 1, 0, -1, -1, -1, false);
         },
         none, kColourOfRecord},
        {"oriented text: colour and line style stay",
         [](CDrawStyle& s, Views& v) { s.DrawOrientedText3D(&v.view3D, MakeXYZ(0, 0, 0), MakeXYZ(1, 0, 0), "t"); },
         highlighted, kColourOfRecord},
        {"hatched panel",
         [](CDrawStyle& s, Views& v) { s.DrawHatchedPanel3D(&v.view3D, MakeXYZ(0, 0, 0), MakeXYZ(5, 5, 1), 1, 4); },
         none, kColourOfRecord},
        {"labelled prism: its labels' colour and line style stay",
         [](CDrawStyle& s, Views& v) {
             // One label is enough to leave the highlight colour behind; the other two are
             // switched off and have empty texts.
             s.DrawLabelledPrism3D(&v.view3D, MakeXYZ(0, 0, 0), MakeXYZ(0, 5, 0), 0, 1, 1, 1, 1, "a", 0, "", 0, "");
         },
         highlighted, kColourOfRecord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New views for every case keep the call log and the pen free of traces from the case
        // before. The last SetColor call found below therefore belongs to this routine.
        Views v;
        CDrawStyle style;
        // Fills the record only; nothing is sent to the control here. The pen or colour checked
        // below is thus the one the routine itself left there.
        style.current = Distinct();
        c.draw(style, v);
        // The expected record starts from a second copy of the same contents, and the case changes
        // only the fields it names. A change in any other field that SameRecord compares fails the
        // case.
        DrawStyleRecord expected = Distinct();
        c.changes(expected);
        EXPECT_TRUE(SameRecord(style.current, expected));

        // This is the record after the call, not the one it started with. Where a routine leaves a
        // field changed, as clear and fit does with the colour, the control has to hold the new
        // value.
        const DrawStyleRecord& r = style.current;
        const graph2d::Pen& pen = v.view2D.GetControl()->CurrentPen();
        // The 3D colour is judged by the log: the last SetColor call is the one still in force
        // when the routine returns.
        const Calls colours = Named(v.Calls3D(), "SetColor");
        const auto colourCall = [](int colour, const DrawStyleRecord& r) {
            char buf[96];
            // Rebuilds the log line character for character, so it must change together with the
            // log's format. Colour 0xFF, reflective, font size 16 and height 5 give
            // SetColor(0x0000FF, 1, "Arial", 16, 5); %g prints 5.0 as 5 and 0.25 as 0.25.
            std::snprintf(buf, sizeof buf, "SetColor(0x%06X, %d, \"Arial\", %d, %g)", colour, r.reflective ? 1 : 0,
                          r.fontSize, r.textHeight);
            return std::string(buf);
        };
        switch (c.control) {
            case kPenOfRecord:
                // The record keeps its colour as a signed number while COLORREF is unsigned; the
                // cast makes both sides the same type.
                EXPECT_EQ(pen.colour, static_cast<COLORREF>(r.colour));
                EXPECT_EQ(pen.lineStyle, r.lineStyle);
                EXPECT_EQ(pen.fillStyle, r.fillStyle);
                EXPECT_EQ(pen.pickable, r.penFlag);
                break;
            case kOutlinePen:
                EXPECT_EQ(pen.colour, static_cast<COLORREF>(r.colour));
                // The fill style is fixed at 3 whatever the record says. Line style and pickable
                // flag are left open in this case.
                EXPECT_EQ(pen.fillStyle, 3);
                break;
            case kColourOfRecord:
                // Calling back() on an empty list is undefined, so the check has to come first. A
                // failed ASSERT leaves the whole test, and the cases after this one do not run.
                ASSERT_FALSE(colours.empty());
                EXPECT_EQ(colours.back(), colourCall(r.colour, r));
                break;
            case kShadeColour:
                ASSERT_FALSE(colours.empty());
                EXPECT_EQ(colours.back(), colourCall(r.shadeColour, r));
                break;
            case kNoColour:
                // The routine sets no colour at all: the bar takes the one already in the control,
                // and the caller has to set it beforehand.
                EXPECT_TRUE(colours.empty());
                break;
        }
    }
}

// With a null view every routine must return without touching the style object. The arguments are
// otherwise usable shapes and sizes, so the missing view is the only thing that can stop a
// routine.
TEST(SketchRoutines, DoNothingWithoutAControl) {
    // The lambdas marked [&] refer to these two points and do not copy them, so they must live as
    // long as the list does.
    const XYZ o = MakeXYZ(0, 0, 0), x = MakeXYZ(1, 0, 0);
    const std::function<void(CDrawStyle&)> routines[] = {
        [](CDrawStyle& s) {
            s.DrawArrowHead(nullptr, XY{0, 0}, 0, 1, 1);
        },
        [](CDrawStyle& s) {
            // The same routine again without its last argument, so that this way of calling it is
            // covered too.
            s.DrawArrowHead(nullptr, XY{0, 0}, 0, 1);
        },
        [](CDrawStyle& s) {
            s.DrawLoadArrow(nullptr, XY{0, 0}, 1, 0, "F");
        },
        [](CDrawStyle& s) {
            s.MarkPoint(nullptr, XY{0, 0}, 1, true, 0, "A");
        },
        [](CDrawStyle& s) {
            s.MarkPoints(nullptr, XYVector{{0, 0}}, 1, true, 0, "A");
        },
        [](CDrawStyle& s) {
            s.DrawMasonry(nullptr, XY{0, 0}, XY{1, 1}, 0, 0, 0, 1, 2);
        },
        [&](CDrawStyle& s) { s.DrawRoundBar3D(nullptr, o, x, 1, 8); },
        [](CDrawStyle& s) { s.DrawSquareBar3D(nullptr, 0, 0, 0, 1, 1, true); },
        [](CDrawStyle& s) { s.DrawSupport3D(nullptr, 0, 0, 0, 1, 0, 0, 1); },
        [](CDrawStyle& s) {
            // Three corners, (0, 0), (1, 0) and (0, 1), form a proper triangle, so the polygon
            // itself gives no reason to draw nothing.
            const double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1};
            s.DrawVieleck3D(nullptr, CGVVieleck(CGVEbene(0, CGVPunkt(0, 0, 0)), xs, ys, 3));
        },
        [&](CDrawStyle& s) { s.MarkPoint3D(nullptr, o, 1, true, true, 0, "P"); },
        [&](CDrawStyle& s) { s.MarkPoints3D(nullptr, XYZVector{o}, 1, true, true, 0, "P"); },
        [&](CDrawStyle& s) { s.MarkPoint3DDefault(nullptr, o, "P"); },
        [](CDrawStyle& s) {
            s.DrawMasonryWall3D(nullptr, XY{0, 0}, XY{1, 1}, 0, 1, 0, 0, 0.5, 0.01, 1, 1, 0, -1, -1, -1, false);
        },
        [&](CDrawStyle& s) {
            // The output list starts with one entry on purpose. Both calls must report 0 triangles
            // and leave that entry alone, which shows that the list is neither cleared nor added
            // to.
            XYZVectorVector out{XYZVector{o}};
            EXPECT_EQ(s.TriangulatePolygon3D(nullptr, XYZVector{o, x, MakeXYZ(0, 1, 0)}, out), 0);
            EXPECT_EQ(s.TriangulatePolygons3D(nullptr, XYZVectorVector{XYZVector{o, x, MakeXYZ(0, 1, 0)}}, out), 0);
            EXPECT_EQ(out.size(), 1u);
        },
        [&](CDrawStyle&) { ExtrudeProfileBetween(nullptr, o, x, 1, -1); },
        [&](CDrawStyle& s) { s.DrawBar3D(nullptr, o, x, 1); },
        [](CDrawStyle& s) { s.DrawGerade3D(nullptr, CGVGerade(CGVPunkt(0, 0, 0), CGVPunkt(1, 0, 0)), -1); },
        [&](CDrawStyle& s) {
            s.ExtrudeOutline3D(nullptr, XYVector{{0, 0}, {1, 0}, {0, 1}}, o, x);
        },
        [](CDrawStyle& s) { s.MarkPunkt3D(nullptr, CGVPunkt(0, 0, 0)); },
        [](CDrawStyle&) { ClearGraph2D(nullptr); },
        [](CDrawStyle&) { ClearGraph3D(nullptr, 0, 1, 1); },
        [](CDrawStyle&) { ShowAxes3D(nullptr, 1, "X", "Y", "Z"); },
        [](CDrawStyle& s) {
            s.ClearAndFit(nullptr, XY{0, 0}, XY{1, 1}, 0xFF);
        },
        [](CDrawStyle& s) {
            s.DrawArrow(nullptr, XY{0, 0}, XY{1, 1}, 1, 0xFF);
        },
        [](CDrawStyle& s) { s.DrawDimension(nullptr, 0, 0, 1, 0, -1, 0, "1", 0xFF, 0, 0); },
        [](CDrawStyle& s) { s.DrawDimensionOnLine(nullptr, 0, 0, 1, 0, "1", 0xFF, 0, 0); },
        [](CDrawStyle& s) { s.DrawAngleMark(nullptr, 0, 0, 1, 0, 1, "", 0xFF); },
        [](CDrawStyle& s) {
            s.DrawMomentArc(nullptr, XY{0, 0}, XY{1, 0}, 90, -1, 0xFF);
        },
        [](CDrawStyle& s) { s.DrawAxisSymbol(nullptr, 9, false, "X", false, "Z", 10); },
        [](CDrawStyle& s) {
            s.DrawValueLabels(nullptr, XY{0, 0}, XY{150, 60}, 4, 6, 12, ValueItems(), "u", "t");
        },
        [](CDrawStyle& s) {
            s.DrawValueBars(nullptr, XY{0, 0}, XY{150, 60}, 5, 1, BarItems(), "t", "s", 20, 10, true, true);
        },
        [](CDrawStyle& s) {
            s.DrawHatchedShape(nullptr, XY{0, 0}, XY{10, 4}, -1, 3, 2);
        },
        [](CDrawStyle& s) {
            s.DrawRoundSection(nullptr, XY{0, 0}, XY{10, 4}, 1, 0, 3);
        },
        [](CDrawStyle& s) { s.DrawRectSection(nullptr, 0, 0, 10, 4, 3, 5, 0, 2); },
        [](CDrawStyle& s) {
            s.DrawCircleAt(nullptr, XY{0, 0}, 1);
        },
        [](CDrawStyle& s) {
            s.DrawBlockWithEdge(nullptr, XY{0, 0}, XY{1, 1}, 1);
        },
        [](CDrawStyle& s) {
            s.DrawExtrudedOutline3D(nullptr, XYVector{{0, 0}, {1, 0}, {0, 1}}, 0, 1);
        },
        [&](CDrawStyle& s) { s.DrawOrientedText3D(nullptr, o, x, "t"); },
        [&](CDrawStyle& s) { s.DrawValueDiagram3D(nullptr, {MakeXYZValue(o, 1)}, 1, 1, x, "t", -1); },
        [&](CDrawStyle&) { DrawAxisCross3D(nullptr, o, x, true); },
        [&](CDrawStyle& s) { s.DrawTaperedBar3D(nullptr, o, x, 1, 2, 8); },
        [](CDrawStyle& s) {
            s.DrawPlane3D(nullptr, CGVEbene(CGVPunkt(0, 0, 0), CGVVektor(1, 0, 0), CGVVektor(0, 1, 0)), false, true);
        },
        [&](CDrawStyle& s) { s.DrawHatchedPanel3D(nullptr, o, MakeXYZ(1, 1, 1), 1, 3); },
        [&](CDrawStyle& s) { s.DrawLabelledPrism3D(nullptr, o, x, 0, 1, 1, 1, 1, "a", 1, "b", 1, "c"); },
        [](CDrawStyle& s) {
            s.DrawLineLoad(nullptr, XY{0, 0}, XY{1, 0}, 1, 1, 1, 1, 0, 0, "a", "b", -1);
        },
        [](CDrawStyle& s) {
            s.DrawLineLoadSymbol(nullptr, XY{0, 0}, XY{1, 0}, 1, 1, 1, 1, -1, 0, "a", "b", -1);
        },
        [](CDrawStyle& s) {
            s.DrawScaledLoadArrow(nullptr, XY{0, 0}, 1, 1, 1, 0, 0, "a", -1);
        },
        [](CDrawStyle& s) {
            s.DrawPointLoad(nullptr, XY{0, 0}, 1, 1, 1, 0, 0, "a", -1, FALSE, 0);
        },
        [&](CDrawStyle&) { DrawLineLoad3D(nullptr, o, x, 1, 1, 1, 1, x, "a", "b", -1); },
        [&](CDrawStyle&) { DrawPointLoad3D(nullptr, o, 1, 1, 1, x, "a", -1); },
    };
    int i = 0;
    for (const auto& routine : routines) {
        // The entries have no names, so a failure is reported by its position counted from 0:
        // trace 3 is the call to MarkPoint. Inserting an entry shifts the numbers of those after
        // it.
        SCOPED_TRACE(i++);
        CDrawStyle style;
        style.current = Distinct();
        // Both records start with the same known contents, so the style does not begin in its
        // default state.
        style.saved = Distinct();
        routine(style);
        // For the free functions, which never receive the style, these two checks cannot fail;
        // their entries show that the call returns with a null view.
        EXPECT_TRUE(SameRecord(style.current, Distinct()));
        // The list of profiles must stay empty as well, so a routine may not store outlines in the
        // style before it finds that there is no view.
        EXPECT_TRUE(style.profiles.empty());
    }
}
