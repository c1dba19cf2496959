// The 3D symbols (bars, supports, faces, marks, masonry walls, triangulation)
// and the bars, edges, extrusions and marks given as geometry objects, read
// from the calls the 3D control logged. Expected values are worked by hand
// from the figures' construction.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CallLogCheck.h"
#include "geometry/CGVEbene.h"
#include "geometry/CGVGerade.h"
#include "geometry/CGVVieleck.h"
#include "sketch/CDrawStyle.h"
#include "sketch/drawing/Symbols3D.h"

using namespace sketchtest;

namespace {

// SetColor call a symbol logs when it puts back the style of a fresh CDrawStyle. Marks and masonry
// walls log it twice at their end, so cases that compare every call list it twice.
const char* const kRestored3D = "SetColor(0x000000, 1, \"Arial\", 16, 1)";

// One drawing and the log it must leave. The draw function gets a style and a control that no
// other case has touched, so it sets whatever differs from the defaults itself. A name in the
// third field narrows the comparison: calls of other names then go unchecked.
struct Case {
    const char* what;
    std::function<void(CDrawStyle&, CQuorvis3D*)> draw;
    // Must not be null, since RunCases reads its first character to tell a name from "".
    const char* only;  // compare only the calls of this name; "" all
    Calls expected;
};

// Runs each case on its own and compares its logged 3D calls with the expected ones, in order. A
// mismatch is a non-fatal failure, so the remaining cases still run; the trace text tells which
// case failed.
void RunCases(const Case* cases, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        Views v;  // a fresh control: profile numbers start at 1
        // A new style per case keeps changes to current and the remembered profiles from reaching
        // the next case.
        CDrawStyle style;
        c.draw(style, &v.view3D);
        // Tests the first character only: with "" the whole log is compared, otherwise just the
        // calls of that name.
        const Calls calls = *c.only ? Named(v.Calls3D(), c.only) : v.Calls3D();
        EXPECT_TRUE(SameCalls(calls, c.expected));
    }
}

}  // namespace

// Bars log a profile and then its extrusion, supports a prism with an optional plate, faces a
// polygon, marks three axis lines with optional texts. Cases that draw nothing expect an empty
// log, so not even a colour change may be left behind.
TEST(CDrawStyle3DSymbols, DrawTheirBodiesAtTheGivenPoints) {
    const Case cases[] = {
        // 16 segments halved; diameter -0.2 counts as 0.2, radius 0.1; cos 45 x 0.1 = 0.0707107.
        {"round bar without profile detail: 8 points, negated profile number",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // Profile detail is on by default, as the next case shows by not setting it. Off, it
             // halves the 16 segments to 8 and passes the profile's number 1 to the extrusion as
             // -1.
             s.current.profileDetail = false;
             s.DrawRoundBar3D(v, MakeXYZ(0, 0, 0), MakeXYZ(0, 0, 1), -0.2f, 16);
         },
         "",
         {"DefineProfile(8, [0.1 0 0.0707107 0.0707107 0 0.1 -0.0707107 0.0707107 -0.1 0 -0.0707107 -0.0707107 0 "
          "-0.1 0.0707107 -0.0707107])",
          "ExtrudeProfile([0 0 0], [0 0 1], -1, -1, 0)"}},
        {"round bar with profile detail: every segment, positive number",
         [](CDrawStyle& s, CQuorvis3D* v) { s.DrawRoundBar3D(v, MakeXYZ(1, 2, 3), MakeXYZ(4, 2, 3), 2.0f, 4); },
         "",
         {"DefineProfile(4, [1 0 0 1 -1 0 0 -1])", "ExtrudeProfile([1 2 3], [4 2 3], 1, 1, 0)"}},
        {"round bar of diameter 0: nothing",
         [](CDrawStyle& s, CQuorvis3D* v) { s.DrawRoundBar3D(v, MakeXYZ(0, 0, 0), MakeXYZ(0, 0, 1), 0.0f, 16); },
         "",
         {}},
        // The outline hangs below the middle of its top edge and is mirrored in x by the extrusion along z.
        {"square bar of side 2 under (2, 3) from z 0 to 5",
         [](CDrawStyle& s, CQuorvis3D* v) { s.DrawSquareBar3D(v, 2, 3, 0, 5, 2, true); },
         "",
         {"DefineProfile(4, [-1 3 -3 3 -3 1 -1 1])", "ExtrudeProfile([0 0 5], [0 0 0], 1, 1, 0)"}},
        {"square bar not visible: nothing",
         [](CDrawStyle& s, CQuorvis3D* v) { s.DrawSquareBar3D(v, 2, 3, 0, 5, 2, false); },
         "",
         {}},
        // S = 2: the plate between z - 0.75 S = 1.5 and z - 0.65 S = 1.7, 0.5 S wide about (1, 2).
        {"support of kind 1 along z: prism and plate below the point",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // S for this case. It sets the prism height, passed as -2, and every offset of the
             // plate: with the point at z = 3 the plate lies between 3 - 1.5 = 1.5 and 3 - 1.3 =
             // 1.7, and reaches 0.5 to each side in x and y.
             s.current.symbolSize = 2;
             // The direction (0, 0, 5) reaches the prism as (0, 0, -1): its sense is reversed and
             // its length does not count. The six polygons after the prism are the plate's two
             // large faces and its four narrow sides.
             s.DrawSupport3D(v, 1, 2, 3, 1, 0, 0, 5);
         },
         "",
         {"SetColor(0x4040C0, 1, \"Arial\", 16, 1)", "DrawPrism([1 2 3], [0 0 -1], [0 0 0], -2, 1)",
          "DrawPolygon(4, [0.5 1.5 1.7 0.5 2.5 1.7 1.5 2.5 1.7 1.5 1.5 1.7], 1)",
          "DrawPolygon(4, [0.5 1.5 1.5 0.5 2.5 1.5 1.5 2.5 1.5 1.5 1.5 1.5], 1)",
          "DrawPolygon(4, [0.5 1.5 1.7 0.5 1.5 1.5 0.5 2.5 1.5 0.5 2.5 1.7], 1)",
          "DrawPolygon(4, [1.5 2.5 1.7 1.5 2.5 1.5 1.5 1.5 1.5 1.5 1.5 1.7], 1)",
          "DrawPolygon(4, [0.5 2.5 1.7 0.5 2.5 1.5 1.5 2.5 1.5 1.5 2.5 1.7], 1)",
          "DrawPolygon(4, [1.5 1.5 1.7 1.5 1.5 1.5 0.5 1.5 1.5 0.5 1.5 1.7], 1)"}},
        {"support of kind 1 along (1, 1, 0): prism vector (-1, -1, 0), plate across y",
         [](CDrawStyle& s, CQuorvis3D* v) {
             s.current.symbolSize = 2;
             // With the point at the origin the logged corners are the plate's offsets themselves:
             // y from -0.75 x 2 = -1.5 to -0.65 x 2 = -1.3, x and z from -0.5 to 0.5. Of the two
             // equal components x and y, y decides the plate's axis, while the prism keeps both.
             s.DrawSupport3D(v, 0, 0, 0, 1, 1, 1, 0);
         },
         "",
         {"SetColor(0x4040C0, 1, \"Arial\", 16, 1)", "DrawPrism([0 0 0], [-1 -1 0], [0 0 0], -2, 1)",
          "DrawPolygon(4, [-0.5 -1.3 -0.5 -0.5 -1.3 0.5 0.5 -1.3 0.5 0.5 -1.3 -0.5], 1)",
          "DrawPolygon(4, [-0.5 -1.5 -0.5 -0.5 -1.5 0.5 0.5 -1.5 0.5 0.5 -1.5 -0.5], 1)",
          "DrawPolygon(4, [-0.5 -1.3 -0.5 -0.5 -1.5 -0.5 -0.5 -1.5 0.5 -0.5 -1.3 0.5], 1)",
          "DrawPolygon(4, [0.5 -1.3 0.5 0.5 -1.5 0.5 0.5 -1.5 -0.5 0.5 -1.3 -0.5], 1)",
          "DrawPolygon(4, [-0.5 -1.3 0.5 -0.5 -1.5 0.5 0.5 -1.5 0.5 0.5 -1.3 0.5], 1)",
          "DrawPolygon(4, [0.5 -1.3 -0.5 0.5 -1.5 -0.5 -0.5 -1.5 -0.5 -0.5 -1.3 -0.5], 1)"}},
        {"support of kind 2: the prism alone",
         [](CDrawStyle& s, CQuorvis3D* v) {
             s.current.symbolSize = 2;
             s.DrawSupport3D(v, 0, 0, 0, 2, 0, 0, 1);
         },
         "",
         {"SetColor(0x4040C0, 1, \"Arial\", 16, 1)", "DrawPrism([0 0 0], [0 0 -1], [0 0 0], -2, 1)"}},
        {"support without a symbol size takes the text height",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // symbolSize stays at its default here, so the text height steps in as S and the
             // prism gets the height -1.5.
             s.current.textHeight = 1.5f;
             s.DrawSupport3D(v, 0, 0, 0, 2, 0, 0, 1);
         },
         "DrawPrism",
         {"DrawPrism([0 0 0], [0 0 -1], [0 0 0], -1.5, 1)"}},
        {"support of kind 0: nothing",
         [](CDrawStyle& s, CQuorvis3D* v) { s.DrawSupport3D(v, 0, 0, 0, 0, 0, 0, 1); },
         "",
         {}},
        {"polygon area as one face, corners in space",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // Corners in the coordinates of the plane, whose origin is (0, 0, 2). Each (x, y)
             // comes out as (x, y, 2), in the order given and without repeating the first corner
             // at the end.
             const double xs[4] = {0, 1, 1, 0}, ys[4] = {0, 0, 1, 1};
             s.DrawVieleck3D(v, CGVVieleck(CGVEbene(0, CGVPunkt(0, 0, 2)), xs, ys, 4));
         },
         "",
         {"DrawPolygon(4, [0 0 2 1 0 2 1 1 2 0 1 2], 1)"}},
        {"empty polygon area: nothing", [](CDrawStyle& s, CQuorvis3D* v) { s.DrawVieleck3D(v, CGVVieleck()); }, "", {}},
        // Texts in black at c / 3 with the font size c truncated: 2 and 0.666667.
        {"point mark with coloured axes, coordinates and label",
         [](CDrawStyle& s, CQuorvis3D* v) { s.MarkPoint3D(v, MakeXYZ(1, 2, 3.456), 2, true, true, 0x00FF00, "P"); },
         "",
         {"SetColor(0x00FF00, 1, \"Arial\", 16, 1)", "SetColor(0x4040C0, 1, \"Arial\", 16, 1)",
          "DrawPolyline(2, [-1 2 3.456 3 2 3.456])", "SetColor(0x40C040, 1, \"Arial\", 16, 1)",
          "DrawPolyline(2, [1 0 3.456 1 4 3.456])", "SetColor(0xC04040, 1, \"Arial\", 16, 1)",
          "DrawPolyline(2, [1 2 1.456 1 2 5.456])", "SetColor(0x000000, 1, \"Arial\", 2, 0.666667)",
          "DrawText([1 2 3.456], \"(1.00,2.00,3.46)\")", "SetColor(0x000000, 1, \"Arial\", 2, 0.666667)",
          "DrawText([1 2 3.456], \"P\")", kRestored3D, kRestored3D}},
        {"point mark in one colour: font size 0 below a half size of 1",
         [](CDrawStyle& s, CQuorvis3D* v) { s.MarkPoint3D(v, MakeXYZ(0, 0, 0), 0.6, false, true, 0x00FF00, ""); },
         "SetColor",
         {"SetColor(0x00FF00, 1, \"Arial\", 16, 1)", "SetColor(0x000000, 1, \"Arial\", 0, 0.2)", kRestored3D,
          kRestored3D}},
        {"default mark: half size 5 x text height",
         [](CDrawStyle& s, CQuorvis3D* v) { s.MarkPoint3DDefault(v, MakeXYZ(0, 0, 0), ""); },
         "DrawPolyline",
         {"DrawPolyline(2, [-5 0 0 5 0 0])", "DrawPolyline(2, [0 -5 0 0 5 0])", "DrawPolyline(2, [0 0 -5 0 0 5])"}},
        {"point marks: one cross per point",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // The second point lies at 9 in all axes so that its lines, from 8 to 10, cannot be
             // mistaken for those of the first, from -1 to 1. The first cross is complete before
             // the second begins.
             s.MarkPoints3D(v, XYZVector{MakeXYZ(0, 0, 0), MakeXYZ(9, 9, 9)}, 1, false, false, 0, "");
         },
         "DrawPolyline",
         {"DrawPolyline(2, [-1 0 0 1 0 0])", "DrawPolyline(2, [0 -1 0 0 1 0])", "DrawPolyline(2, [0 0 -1 0 0 1])",
          "DrawPolyline(2, [8 9 9 10 9 9])", "DrawPolyline(2, [9 8 9 9 10 9])", "DrawPolyline(2, [9 9 8 9 9 10])"}},
        {"profile ends: end -1 takes the start profile",
         [](CDrawStyle&, CQuorvis3D* v) { ExtrudeProfileBetween(v, MakeXYZ(0, 0, 0), MakeXYZ(1, 0, 0), 3, -1); },
         "",
         {"ExtrudeProfile([0 0 0], [1 0 0], 3, 3, 0)"}},
        {"profile ends as given",
         [](CDrawStyle&, CQuorvis3D* v) { ExtrudeProfileBetween(v, MakeXYZ(0, 0, 0), MakeXYZ(1, 0, 0), 3, 4); },
         "",
         {"ExtrudeProfile([0 0 0], [1 0 0], 3, 4, 0)"}},
    };
    // The count comes from the array, so an added case is run without further changes.
    RunCases(cases, std::size(cases));
}

// After the two colours, bricks first and core second, come the row height t and, after one more
// value, three flags for x, y and z; the two that are 1 name the face showing the bricks. Then
// follow brick length, joint and inset, where -1 asks for the default, and the mirror flag. The
// core is drawn before the bricks.
TEST(CDrawStyle3DSymbols, MasonryWallsLayBricksOnTheNamedFaceAroundTheCore) {
    const Case cases[] = {
        // Inset 0.15: core x 0.15..9.85, y 0.15..1.85, z 0.15..0.85; bricks of the x-z face
        // [0, 4], [4.1, 8.1], [8.2, 10] through the wall's depth 0..2.
        {"bricks on the x-z face",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // Bricks advance by 4 + 0.1 = 4.1, so the third would run from 8.2 to 12.2 and is cut
             // at the wall's end 10. The height 1 holds exactly one row. The core's outline has
             // negative x because the extrusion along z mirrors it.
             s.DrawMasonryWall3D(v, XY{0, 0}, XY{10, 2}, 0, 1, 0x3050B0, 0xC0C0C0, 1, 0.01, 1, 0, 1, 4, 0.1, -1, false);
         },
         "",
         {"SetColor(0xC0C0C0, 1, \"Arial\", 16, 1)", "DefineProfile(4, [-0.15 0.15 -9.85 0.15 -9.85 1.85 -0.15 1.85])",
          "ExtrudeProfile([0 0 0.85], [0 0 0.15], 1, 1, 0)", "SetColor(0x3050B0, 1, \"Arial\", 16, 1)",
          "DrawBox([0 0 0 4 2 1], 1, 1)", "DrawBox([4.1 0 0 8.1 2 1], 1, 1)", "DrawBox([8.2 0 0 10 2 1], 1, 1)",
          kRestored3D, kRestored3D}},
        // The wall runs along y; rows along -z with the bond 0.5 / 2 of a width 4 and length 3.
        {"bricks on the y-z face, mirrored",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // Rows start at the top: the first takes z from 2 to 1, the next would take 0.9 to
             // -0.1 and is cut at 0. In the first row the second brick, from 3.1, is cut at 4; the
             // second row begins with a piece of 0.5, which shifts its joints against those above.
             s.DrawMasonryWall3D(v, XY{0, 0}, XY{0.5, 4}, 0, 2, 0, 0, 1, 0.01, 0, 1, 1, 3, 0.1, 0.1, true);
         },
         "DrawBox",
         {"DrawBox([0 0 1 0.5 3 2], 1, 1)", "DrawBox([0 3.1 1 0.5 4 2], 1, 1)", "DrawBox([0 0 0 0.5 0.5 0.9], 1, 1)",
          "DrawBox([0 0.6 0 0.5 3.6 0.9], 1, 1)", "DrawBox([0 3.7 0 0.5 4 0.9], 1, 1)"}},
        // Not mirrored: the face is (z, y), rows along y; bricks longer than the height 2 span it.
        {"bricks on the y-z face, not mirrored",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // The same wall with the flag off, so rows now stack along y with the step 1 + 0.1:
             // they start at 0, 1.1, 2.2 and 3.3, and the last is cut at 4 instead of 4.3. The
             // length 3 runs along z and is cut at the height 2.
             s.DrawMasonryWall3D(v, XY{0, 0}, XY{0.5, 4}, 0, 2, 0, 0, 1, 0.01, 0, 1, 1, 3, 0.1, 0.1, false);
         },
         "DrawBox",
         {"DrawBox([0 0 0 0.5 1 2], 1, 1)", "DrawBox([0 1.1 0 0.5 2.1 2], 1, 1)", "DrawBox([0 2.2 0 0.5 3.2 2], 1, 1)",
          "DrawBox([0 3.3 0 0.5 4 2], 1, 1)"}},
        {"bricks in the plan, the defaults of -1: inset 0.15 t, joint 0.1 t, length 2 t",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // t = 1 makes the inset 0.15, the joint 0.1 and the length 2. The second brick would
             // end at 4.1 and is cut at 4, and the second row, from y = 1.1, is cut at 2 instead
             // of 2.1. Every box takes the full height 0 to 3.
             s.DrawMasonryWall3D(v, XY{0, 0}, XY{4, 2}, 0, 3, 0, 0, 1, 0.01, 1, 1, 0, -1, -1, -1, false);
         },
         "",
         {"SetColor(0x000000, 1, \"Arial\", 16, 1)", "DefineProfile(4, [-0.15 0.15 -3.85 0.15 -3.85 1.85 -0.15 1.85])",
          "ExtrudeProfile([0 0 2.85], [0 0 0.15], 1, 1, 0)", "SetColor(0x000000, 1, \"Arial\", 16, 1)",
          "DrawBox([0 0 0 2 1 3], 1, 1)", "DrawBox([2.1 0 0 4 1 3], 1, 1)", "DrawBox([0 1.1 0 0 2 3], 1, 1)",
          "DrawBox([0.1 1.1 0 2.1 2 3], 1, 1)", "DrawBox([2.2 1.1 0 4 2 3], 1, 1)", kRestored3D, kRestored3D}},
        // Opening 4..6 x 0.5..1.5 widened by 0.15: the core in four pieces around it.
        {"an opening in the plane of the bricks cuts the core",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // Widened, the opening covers x 3.85 to 6.15 and y 0.35 to 1.65. The pieces left and
             // right of it keep the core's full depth 0.15 to 1.85; the last two fill only the
             // strip between them, below and above the opening.
             s.DrawMasonryWall3D(v, XY{0, 0}, XY{10, 2}, 0, 1, XY{4, 0.5}, XY{6, 1.5}, 0, 0, 1, 0.01, 1, 1, 0, 4, 0.1,
                                 -1, false);
         },
         "DefineProfile",
         {"DefineProfile(4, [-0.15 0.15 -3.85 0.15 -3.85 1.85 -0.15 1.85])",
          "DefineProfile(4, [-6.15 0.15 -9.85 0.15 -9.85 1.85 -6.15 1.85])",
          "DefineProfile(4, [-3.85 0.15 -6.15 0.15 -6.15 0.35 -3.85 0.35])",
          "DefineProfile(4, [-3.85 1.65 -6.15 1.65 -6.15 1.85 -3.85 1.85])"}},
        {"an opening through the whole depth leaves two pieces",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // The opening runs from y = -1 to 3, past both sides of the core, so nothing remains
             // below or above it and only the left and right pieces are defined.
             s.DrawMasonryWall3D(v, XY{0, 0}, XY{10, 2}, 0, 1, XY{4, -1}, XY{6, 3}, 0, 0, 1, 0.01, 1, 1, 0, 4, 0.1, -1,
                                 false);
         },
         "DefineProfile",
         {"DefineProfile(4, [-0.15 0.15 -3.85 0.15 -3.85 1.85 -0.15 1.85])",
          "DefineProfile(4, [-6.15 0.15 -9.85 0.15 -9.85 1.85 -6.15 1.85])"}},
        {"an opening of a wall with bricks on another face leaves the core whole",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // The flags name the x-z face, but the opening is given in x and y. The single
             // outline equals that of the wall without an opening.
             s.DrawMasonryWall3D(v, XY{0, 0}, XY{10, 2}, 0, 1, XY{4, 0.5}, XY{6, 1.5}, 0, 0, 1, 0.01, 1, 0, 1, 4, 0.1,
                                 -1, false);
         },
         "DefineProfile",
         {"DefineProfile(4, [-0.15 0.15 -9.85 0.15 -9.85 1.85 -0.15 1.85])"}},
        {"the inset runs inwards also for corners given backwards",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // The first wall with both corners and both heights swapped. The core must still end
             // inside it, at 1 - 0.15 = 0.85 and 0 + 0.15 = 0.15; an inset added without regard to
             // direction would give 1.15. The comparison covers the z inset only, not the outline.
             s.DrawMasonryWall3D(v, XY{10, 2}, XY{0, 0}, 1, 0, 0, 0, 1, 0.01, 1, 0, 1, 4, 0.1, -1, false);
         },
         "ExtrudeProfile",
         {"ExtrudeProfile([0 0 0.85], [0 0 0.15], 1, 1, 0)"}},
    };
    RunCases(cases, std::size(cases));
}

// The diameter picks the form of a line: -1 gives an edge, other values go to the round bar. The
// round bar takes a negative diameter by its size, so -1 has to be caught before that, or it would
// become a bar of diameter 1.
TEST(CDrawStyle3DSymbols, BarsEdgesExtrusionsAndMarksOfGeometryObjects) {
    const Case cases[] = {
        {"line with diameter -1: one edge",
         [](CDrawStyle& s, CQuorvis3D* v) { s.DrawGerade3D(v, CGVGerade(CGVPunkt(1, 2, 3), CGVPunkt(4, 6, 3)), -1); },
         "",
         {"DrawPolyline(2, [1 2 3 4 6 3])"}},
        {"line with diameter 0: handed to the round bar, which draws nothing",
         [](CDrawStyle& s, CQuorvis3D* v) { s.DrawGerade3D(v, CGVGerade(CGVPunkt(1, 2, 3), CGVPunkt(4, 6, 3)), 0); },
         "",
         {}},
        {"line with a diameter: a round bar of 28 segments along it",
         [](CDrawStyle& s, CQuorvis3D* v) { s.DrawGerade3D(v, CGVGerade(CGVPunkt(1, 2, 3), CGVPunkt(4, 6, 3)), 0.5); },
         "ExtrudeProfile",
         {"ExtrudeProfile([1 2 3], [4 6 3], 1, 1, 0)"}},
        {"bar without profile detail: 14 points, negated number",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // This case sees only the negated number in the extrusion; the halved point count is
             // checked by the loop after the table.
             s.current.profileDetail = false;
             s.DrawBar3D(v, MakeXYZ(0, 0, 0), MakeXYZ(0, 0, 2), 0.4);
         },
         "ExtrudeProfile",
         {"ExtrudeProfile([0 0 0], [0 0 2], -1, -1, 0)"}},
        {"outline extruded between two points, unchanged and remembered",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // The points reach the profile in their order and with their signs, unlike the square
             // bar's outline, whose x is mirrored.
             s.ExtrudeOutline3D(v, XYVector{{0, 0}, {2, 0}, {1, 1}}, MakeXYZ(0, 0, 0), MakeXYZ(0, 5, 0));
             // Checked inside the drawing function because the style is local to RunCases and gone
             // once the case ends.
             EXPECT_EQ(s.profiles.size(), 1u);
         },
         "",
         {"DefineProfile(3, [0 0 2 0 1 1])", "ExtrudeProfile([0 0 0], [0 5 0], 1, 1, 0)"}},
        {"mark of a point: half size 1, coloured axes, no text",
         [](CDrawStyle& s, CQuorvis3D* v) { s.MarkPunkt3D(v, CGVPunkt(1, 1, 1)); },
         "",
         {"SetColor(0x4040C0, 1, \"Arial\", 16, 1)", "SetColor(0x4040C0, 1, \"Arial\", 16, 1)",
          "DrawPolyline(2, [0 1 1 2 1 1])", "SetColor(0x40C040, 1, \"Arial\", 16, 1)", "DrawPolyline(2, [1 0 1 1 2 1])",
          "SetColor(0xC04040, 1, \"Arial\", 16, 1)", "DrawPolyline(2, [1 1 0 1 1 2])", kRestored3D, kRestored3D}},
    };
    RunCases(cases, std::size(cases));

    // 28 segments, 14 without detail (the defined profiles' point counts).
    for (const bool detail : {true, false}) {
        // Fresh for each setting, so that the log holds the one profile of this bar.
        Views v;
        CDrawStyle style;
        style.current.profileDetail = detail;
        style.DrawBar3D(&v.view3D, MakeXYZ(0, 0, 0), MakeXYZ(0, 0, 2), 0.4);
        const Calls defined = Named(v.Calls3D(), "DefineProfile");
        // Fatal, as the lines below read the first element.
        ASSERT_EQ(defined.size(), 1u);
        // The call's numbers are the point count followed by two coordinates per point: 1 + 2 x 28
        // = 57 with detail, 1 + 2 x 14 = 29 without.
        EXPECT_EQ(ParseCall(defined[0]).numbers.size(), detail ? 57u : 29u);
        EXPECT_EQ(ParseCall(defined[0]).numbers[0], detail ? 28 : 14);
    }
}

// Triangles come back as closed outlines of four points, and the return value is their number. The
// result list is replaced, not extended, except for a polygon without points, which leaves it
// alone.
TEST(CDrawStyle3DSymbols, TriangulationTakesWholeTrianglesOnly) {
    const XYZVector square{MakeXYZ(0, 0, 0), MakeXYZ(2, 0, 0), MakeXYZ(2, 2, 0), MakeXYZ(0, 2, 0)};
    // Lies at z = 5 so that its triangles can be told from those of the first square at z = 0.
    const XYZVector square2{MakeXYZ(0, 0, 5), MakeXYZ(1, 0, 5), MakeXYZ(1, 1, 5), MakeXYZ(0, 1, 5)};
    {
        Views v;
        CDrawStyle style;
        // Starts with one empty entry; the size 4 below shows that it has been dropped.
        XYZVectorVector out{XYZVector{}};
        EXPECT_EQ(style.TriangulatePolygons3D(&v.view3D, XYZVectorVector{square, square2}, out), 4);
        ASSERT_EQ(out.size(), 4u);
        for (const XYZVector& t : out) {
            // Fatal, since the fourth point is read next. It must repeat the first, which closes
            // the triangle.
            ASSERT_EQ(t.size(), 4u);
            EXPECT_EQ(t[3].x, t[0].x);
            EXPECT_EQ(t[3].y, t[0].y);
            EXPECT_EQ(t[3].z, t[0].z);
        }
        EXPECT_EQ(out[2][0].z, 5.0);  // the second square's triangles follow the first's
        // One request to the control per polygon, even though the results share one list.
        EXPECT_EQ(Count(v.Calls3D(), "TriangulatePolygon"), 2);
    }

    // A control that answers with points over: only whole triangles count.
    struct Case {
        const char* what;
        // Coordinates in a flat row, x, y, z per point, so nine values make one triangle.
        std::vector<float> answer;
        int triangles;
    };
    // The values are divided by nine and the rest is dropped: 18 give 2 triangles, 15 give 1 with
    // six values over, 12 give 1 with three over, and 6 give none.
    const Case cases[] = {
        {"two triangles", {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0}, 2},
        {"one triangle and two points over", {0, 0, 0, 1, 0, 0, 1, 1, 0, 5, 5, 5, 6, 6, 6}, 1},
        {"one triangle and one point over", {0, 0, 0, 1, 0, 0, 1, 1, 0, 5, 5, 5}, 1},
        {"two points only", {0, 0, 0, 1, 0, 0}, 0},
        {"no triangulation", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        // Has to come before the call below, which takes this answer in place of the control's own
        // triangulation.
        v.view3D.GetControl()->ScriptTriangulation(c.answer);
        // Filled beforehand, so the cases with 0 triangles also prove that an old entry is
        // removed.
        XYZVectorVector out{square};
        EXPECT_EQ(style.TriangulatePolygon3D(&v.view3D, square, out), c.triangles);
        ASSERT_EQ(out.size(), static_cast<std::size_t>(c.triangles));
        // With no triangles there is no first entry to read. All answers that hold a triangle
        // begin with the same one, so the checks fit each of them.
        if (c.triangles > 0) {
            EXPECT_EQ(out[0][1].x, 1.0);
            EXPECT_EQ(out[0][2].y, 1.0);
        }
    }

    // No points: nothing asked, out unchanged.
    Views v;
    CDrawStyle style;
    // Its one entry must survive, in contrast to the empty answer above, which clears the list.
    XYZVectorVector out{square};
    EXPECT_EQ(style.TriangulatePolygon3D(&v.view3D, XYZVector{}, out), 0);
    EXPECT_EQ(out.size(), 1u);
    EXPECT_TRUE(v.Calls3D().empty());
}
