// What the chart, detail and body sketches leave behind: the style record as
// they found it (save for the fields their contracts name), the control's
// pen or 3D colour, and nothing at all without a control.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <numbers>
#include <string>

#include "CallLogCheck.h"
#include "sketch/CDrawStyle.h"

using namespace sketchtest;

namespace {

// Small inputs shared by both tests. Being functions, they build a fresh vector for each call, so
// no routine can alter the input of another case.
std::vector<ChartEntry> Chart() { return {ChartEntry(0, "h", {0, 10}, 1), ChartEntry(1, "a", {1, 2}, 1)}; }
std::vector<DiagramPoint> Envelope() { return {{0, 0, 0}, {1, 2, -1}, {2, 0, 0}}; }
std::vector<SketchValueTextItem> Bars() { return {SketchValueTextItem(0x40C040, 0x00C0FF, 0x4040C0, "a", 0.9, "")}; }

// The text height of the inclined scheme of 30 and 20 degrees in the
// 400 x 300 test window: 15 (its frame is 190.944271 high).
const double kSchemePercent = 15 / (4 * 0.01 * 190.944271);

}  // namespace

// Each case starts from a distinct record, draws once and compares the record with a copy to which
// only the permitted changes were made. Then it checks what the control was last told, because
// record and control can disagree after a drawing.
TEST(DetailSketches, LeaveTheStyleRecordAsTheirContractsSay) {
    // Says which check of the control follows the drawing: two look at the current pen in 2D, two
    // at the SetColor calls in 3D.
    enum Control { kPenOfRecord, kOutlinePen, kColourOfRecord, kNoColour };
    struct Case {
        const char* what;
        std::function<void(CDrawStyle&, Views&)> draw;
        // Applied to a fresh distinct record to form the expected one. A field not named here must
        // therefore come back with its old value.
        std::function<void(DrawStyleRecord&)> changes;  // what the routine leaves changed
        Control control;
    };
    // For routines that must restore the record completely.
    const auto none = [](DrawStyleRecord&) {};
    // Builds a change from the fill colour it is given. The inner lambda holds the colour by
    // value, because it runs long after this call has returned.
    const auto detail = [](int fill) {
        return [fill](DrawStyleRecord& r) {
            r.colour = 0;
            r.lineStyle = 0;
            r.fillColour = fill;
            r.fillStyle = 0;
        };
    };
    // Unlike the change above it leaves fillColour alone, so that field must still be 0x654321
    // after the hooked panels.
    const auto panel = [](DrawStyleRecord& r) {
        r.colour = 0;
        r.lineStyle = 0;
        r.fillStyle = 0;
    };
    const Case cases[] = {
        {"profile chart: black, light grey fill, the text size",
         [](CDrawStyle& s, Views& v) {
             // The last argument, 4, is the text size, and it comes back as textHeight 4 in the
             // expected record.
             s.DrawProfileChart(&v.view2D, XY{0, 0}, XY{100, 50}, Chart(), 5, 0, 0, 0, XY{}, 4);
         },
         [](DrawStyleRecord& r) {
             r.colour = 0;
             r.lineStyle = 0;
             r.fillColour = 0xD4D4D4;
             r.fillStyle = 0;
             r.textHeight = 4;
             r.fontSize = 16;
         },
         kPenOfRecord},
        {"envelope diagram",
         [](CDrawStyle& s, Views& v) {
             // The fill colour passed here must not remain in the record, since no change is
             // allowed for this case.
             s.DrawEnvelopeDiagram(&v.view2D, XY{0, 0}, XY{100, 40}, 0.3, Envelope(), 2, 0xFFDAB5);
         },
         none, kPenOfRecord},
        {"bar bundle",
         [](CDrawStyle& s, Views& v) {
             s.DrawBarBundle(&v.view2D, XY{0, 0}, 5, 1);
         },
         none, kPenOfRecord},
        {"beam section",
         [](CDrawStyle& s, Views& v) {
             s.DrawBeamSection(&v.view2D, XY{0, 0}, XY{100, 100}, 100, 100, 50, 50, 3, 3, 2, 10, 1, 2);
         },
         none, kPenOfRecord},
        {"bolt side view: the outline pen stays",
         [](CDrawStyle& s, Views& v) {
             s.DrawBoltSide(&v.view2D, XY{0, 0}, XY{100, 40}, 5, 8);
         },
         none, kOutlinePen},
        {"turned rectangle with annotations",
         [](CDrawStyle& s, Views& v) {
             s.DrawRotatedRectangle(&v.view2D, XY{100, 50}, 0.5, 40, 20, true, 5, "w", 0xFFFFFF, "d", 0xFFFFFF, "a",
                                    0xFFFFFF);
         },
         none, kPenOfRecord},
        {"tapered section",
         [](CDrawStyle& s, Views& v) {
             s.DrawTaperedSection(&v.view2D, XY{0, 0}, XY{100, 50}, 2, 3, 4, 5, "b", "t", 2);
         },
         none, kPenOfRecord},
        {"inclined scheme: what it set last stays",
         [](CDrawStyle& s, Views& v) {
             // The percentage is about 1.964, so 4 * 0.01 * 1.964 * 190.944 gives the text height
             // of 15 expected below.
             s.DrawInclinedScheme(&v.view2D, 20, 150, 300, std::numbers::pi / 6, std::numbers::pi / 9, 5, 7, 100,
                                  0xFFFFFF, 0xFFFFFF, 0, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, true, true, kSchemePercent);
         },
         [](DrawStyleRecord& r) {
             r.colour = 0;
             r.lineStyle = 0;
             r.fillColour = 0x808080;
             r.fillStyle = 0;
             r.textHeight = 15;
             r.fontSize = 16;
         },
         kPenOfRecord},
        {"pinned support",
         [](CDrawStyle& s, Views& v) {
             s.DrawPinnedSupport(&v.view2D, XY{0, 0}, 1);
         },
         none, kPenOfRecord},
        {"support pyramid: the current colour, none sent",
         [](CDrawStyle& s, Views& v) { s.DrawSupportPyramid3D(&v.view3D, MakeXYZ(0, 0, 0), 1); }, none, kNoColour},
        {"line support",
         [](CDrawStyle& s, Views& v) {
             s.DrawLineSupport3D(&v.view3D, XY{0, 0}, 0, 4, 1);
         },
         none, kColourOfRecord},
        {"reaction arrows with labels",
         [](CDrawStyle& s, Views& v) {
             s.DrawReactionArrows(&v.view2D, XY{0, 0}, -1, -1, -1, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE);
         },
         none, kPenOfRecord},
        {"bearing detail: the outline's style and pen stay",
         [](CDrawStyle& s, Views& v) {
             // The 0x808080 passed as a colour is the fill colour that stays in the record. The
             // record ends with fill style 0 while the control's pen has 3, which is why this case
             // checks the outline pen.
             s.DrawBearingDetail(&v.view2D, 0, 0x808080, XY{10, 20}, 3, 7, 1.1, 0.9, 0.4,
                                 XYVector{{0, 0}, {1, 0}, {1, 2}, {0, 2}});
         },
         detail(0x808080), kOutlinePen},
        {"bar row detail: the plate's style stays",
         [](CDrawStyle& s, Views& v) {
             s.DrawBarRowDetail(&v.view2D, 0, 0x808080, XY{10, 20}, {1, 0.5}, 2, 1, 0.2, 0.3, 0.4);
         },
         detail(0x808080), kPenOfRecord},
        {"utilisation bars",
         [](CDrawStyle& s, Views& v) {
             s.DrawUtilisationBars(&v.view2D, XY{0, 0}, XY{10, 5}, -1, 0.8, 1, Bars(), "", "", -1, 0);
         },
         none, kPenOfRecord},
        {"edge-value trapezoid: the text size stays",
         [](CDrawStyle& s, Views& v) {
             // The last argument, 0.5, is the text height that remains; the font size becomes 16
             // with it, and the colours come back.
             s.DrawEdgeValueTrapezoid(&v.view2D, XY{0, 0}, XY{10, 5}, 0.3, 0.2, 1, 3, 0.5);
         },
         [](DrawStyleRecord& r) {
             r.textHeight = 0.5;
             r.fontSize = 16;
         },
         kPenOfRecord},
        {"hooked panel: black, line style 0, fill style 0",
         [](CDrawStyle& s, Views& v) {
             s.DrawHookedPanel(&v.view2D, XY{0, 0}, XY{10, 20}, 2, 3, 0.5, 0.4, 1, TRUE);
         },
         panel, kOutlinePen},
        {"hooked panel with an inset",
         [](CDrawStyle& s, Views& v) {
             s.DrawHookedPanelInset(&v.view2D, XY{0, 0}, XY{10, 20}, 2, 3, 0.5, 0.4, 1, 1);
         },
         panel, kOutlinePen},
        {"hooked panel without arrows: the pen of the record",
         [](CDrawStyle& s, Views& v) {
             // The record changes as it does with arrows, but the pen ends with the record's fill
             // style 0 instead of the outline's 3.
             s.DrawHookedPanel(&v.view2D, XY{0, 0}, XY{10, 20}, 2, 3, 0.5, 0, -1, FALSE);
         },
         panel, kPenOfRecord},
        {"pair of hooked panels",
         [](CDrawStyle& s, Views& v) {
             s.DrawHookedPanelPair(&v.view2D, 0, 0, 40, 20, 2, 4, 7, 6, 1, 2, 10, 1, TRUE, TRUE);
         },
         panel, kOutlinePen},
        {"pair of hooked panels with an inset",
         [](CDrawStyle& s, Views& v) {
             s.DrawHookedPanelPairInset(&v.view2D, 0, 0, 40, 20, 2, 4, 7, 6, 1, 2, 10, 1, TRUE, TRUE, 1);
         },
         panel, kOutlinePen},
        {"stepped rod",
         [](CDrawStyle& s, Views& v) {
             s.DrawSteppedRod3D(&v.view3D, MakeXYZ(0, 0, 0), MakeXYZ(0, 0, 10), 2, 1, 8, 3);
         },
         none, kNoColour},
        {"stepped bar",
         [](CDrawStyle& s, Views& v) {
             s.DrawSteppedBar3D(&v.view3D, MakeXYZ(0, 0, 0), MakeXYZ(0, 0, 10), 1, 2, 1, 3);
         },
         none, kNoColour},
        {"face symbol in 3D: the eye colour stays",
         [](CDrawStyle& s, Views& v) { s.DrawFaceSymbol3D(&v.view3D, MakeXYZ(0, 0, 0), 10, true, true); },
         [](DrawStyleRecord& r) { r.colour = 0xC04040; }, kColourOfRecord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New views and a new style for each case, so neither a pen nor a logged call can carry
        // over from the case before.
        Views v;
        CDrawStyle style;
        // Set just before drawing. With default values, a routine that resets a field to its
        // default would go unnoticed.
        style.current = Distinct();
        c.draw(style, v);
        DrawStyleRecord expected = Distinct();
        c.changes(expected);
        EXPECT_TRUE(SameRecord(style.current, expected));

        // The control is compared with the record as it really is, not with the expected one. A
        // wrong record is thus reported above, and a disagreement between record and control here.
        const DrawStyleRecord& r = style.current;
        const graph2d::Pen& pen = v.view2D.GetControl()->CurrentPen();
        // Only the 3D log is searched, so this list matters to the two colour cases; the pen cases
        // do not use it.
        const Calls colours = Named(v.Calls3D(), "SetColor");
        switch (c.control) {
            // For the bar bundle, which changes nothing, the pen must end with colour 0x123456,
            // line style 2 and fill style 1.
            case kPenOfRecord:
                EXPECT_EQ(pen.colour, static_cast<COLORREF>(r.colour));
                EXPECT_EQ(pen.lineStyle, r.lineStyle);
                EXPECT_EQ(pen.fillStyle, r.fillStyle);
                break;
            // The colour follows the record but the fill style is 3 whatever the record says:
            // after the bolt side view the record has 1. The line style is not compared.
            case kOutlinePen:
                EXPECT_EQ(pen.colour, static_cast<COLORREF>(r.colour));
                EXPECT_EQ(pen.fillStyle, 3);
                break;
            case kColourOfRecord: {
                // Asserted because back() on an empty list is undefined. A failure here ends the
                // whole test, so later cases are not run.
                ASSERT_FALSE(colours.empty());
                char buf[96];
                // Builds the call in the log's own format. For the line support, with the record
                // unchanged, that is SetColor(0x123456, 0, "Arial", 12, 2.5).
                std::snprintf(buf, sizeof buf, "SetColor(0x%06X, %d, \"Arial\", %d, %g)", r.colour,
                              r.reflective ? 1 : 0, r.fontSize, r.textHeight);
                // Only the last call counts; a routine may send other colours on the way as long
                // as it ends with the record's.
                EXPECT_EQ(colours.back(), buf);
                break;
            }
            // The routine draws in whatever colour the control has, so a single SetColor would
            // already be a failure.
            case kNoColour:
                EXPECT_TRUE(colours.empty());
                break;
        }
    }
}

// Calls the routines with a null view. They must return without a crash and before touching the
// style, so a caller may pass on a missing control without checking.
TEST(DetailSketches, DoNothingWithoutAControl) {
    // The routines are wrapped so that their different parameter lists fit one loop; the arguments
    // are otherwise ordinary, leaving the null view as the reason for doing nothing.
    const std::function<void(CDrawStyle&)> routines[] = {
        [](CDrawStyle& s) {
            s.DrawProfileChart(nullptr, XY{0, 0}, XY{100, 50}, Chart(), 5, 0, 0, 0, XY{}, 4);
        },
        [](CDrawStyle& s) {
            s.DrawEnvelopeDiagram(nullptr, XY{0, 0}, XY{100, 40}, 0, Envelope(), 0, 0xFFDAB5);
        },
        [](CDrawStyle& s) {
            s.DrawBarBundle(nullptr, XY{0, 0}, 5, 1);
        },
        [](CDrawStyle& s) {
            s.DrawBeamSection(nullptr, XY{0, 0}, XY{100, 100}, 100, 100, 50, 50, 3, 3, 2, 10, 1, 2);
        },
        [](CDrawStyle& s) {
            s.DrawBoltSide(nullptr, XY{0, 0}, XY{100, 40}, 5, 8);
        },
        [](CDrawStyle& s) {
            s.DrawRotatedRectangle(nullptr, XY{0, 0}, 0.5, 4, 2);
        },
        [](CDrawStyle& s) {
            // The same routine with its annotations, so both the short call with default arguments
            // and the full one are tried.
            s.DrawRotatedRectangle(nullptr, XY{0, 0}, 0.5, 4, 2, true, 1, "w", 0xFFFFFF, "d", 0xFFFFFF, "a", 0xFFFFFF);
        },
        [](CDrawStyle& s) {
            s.DrawTaperedSection(nullptr, XY{0, 0}, XY{100, 50}, 2, 3, 4, 5, "b", "t", 2);
        },
        [](CDrawStyle& s) {
            // This routine also returns an extent. With nothing drawn, the x of its second corner
            // must be 0.
            const XYPair extent =
                s.DrawInclinedScheme(nullptr, 20, 150, 300, 0.5, 0.35, 5, 7, 100, 0, 0, 0, 0, 0, 0, true, true, 5);
            EXPECT_EQ(extent.p2.x, 0);
        },
        [](CDrawStyle& s) {
            s.DrawPinnedSupport(nullptr, XY{0, 0}, 1);
        },
        [](CDrawStyle& s) { s.DrawSupportPyramid3D(nullptr, MakeXYZ(0, 0, 0), 1); },
        [](CDrawStyle& s) {
            s.DrawLineSupport3D(nullptr, XY{0, 0}, 0, 4, 1);
        },
        [](CDrawStyle& s) {
            s.DrawReactionArrows(nullptr, XY{0, 0}, -1, -1, -1, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE);
        },
        [](CDrawStyle& s) {
            s.DrawBearingDetail(nullptr, 0, 0x808080, XY{0, 0}, 3, 7, 1.1, 0.9, 0.4, XYVector{{0, 0}, {1, 2}});
        },
        [](CDrawStyle& s) {
            s.DrawBarRowDetail(nullptr, 0, 0x808080, XY{0, 0}, {1}, 2, 1, 0.2, 0.3, 0.4);
        },
        [](CDrawStyle& s) {
            s.DrawUtilisationBars(nullptr, XY{0, 0}, XY{10, 5}, -1, 0.8, 1, Bars(), "", "", -1, 0);
        },
        [](CDrawStyle& s) {
            s.DrawEdgeValueTrapezoid(nullptr, XY{0, 0}, XY{10, 5}, 0.3, 0.2, 1, 3, 0.5);
        },
        [](CDrawStyle& s) {
            s.DrawHookedPanel(nullptr, XY{0, 0}, XY{10, 20}, 2, 3, 0.5, 0.4, 1, TRUE);
        },
        [](CDrawStyle& s) {
            s.DrawHookedPanelInset(nullptr, XY{0, 0}, XY{10, 20}, 2, 3, 0.5, 0.4, 1, 1);
        },
        [](CDrawStyle& s) { s.DrawHookedPanelPair(nullptr, 0, 0, 40, 20, 2, 4, 7, 6, 1, 2, 10, 1, TRUE, TRUE); },
        [](CDrawStyle& s) {
            s.DrawHookedPanelPairInset(nullptr, 0, 0, 40, 20, 2, 4, 7, 6, 1, 2, 10, 1, TRUE, TRUE, 1);
        },
        [](CDrawStyle& s) { s.DrawSteppedRod3D(nullptr, MakeXYZ(0, 0, 0), MakeXYZ(0, 0, 10), 2, 1, 8, 3); },
        [](CDrawStyle& s) { s.DrawSteppedBar3D(nullptr, MakeXYZ(0, 0, 0), MakeXYZ(0, 0, 10), 1, 2, 1, 3); },
        [](CDrawStyle& s) { s.DrawFaceSymbol3D(nullptr, MakeXYZ(0, 0, 0), 10, true, true); },
    };
    // The cases have no names, so the trace gives the position in the list, counted from 0.
    int i = 0;
    for (const auto& routine : routines) {
        SCOPED_TRACE(i++);
        CDrawStyle style;
        style.current = Distinct();
        // Both records get the same distinct values; only the current one is compared after the
        // call.
        style.saved = Distinct();
        routine(style);
        EXPECT_TRUE(SameRecord(style.current, Distinct()));
        // The list of profiles starts out empty and must stay so, which covers state of the style
        // outside its record.
        EXPECT_TRUE(style.profiles.empty());
    }
}
