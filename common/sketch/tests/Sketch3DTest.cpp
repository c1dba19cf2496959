// The 3D sketch operations: profiles, extruded outlines, oriented texts,
// value diagrams, the axis cross, tapered bars, planes, hatched panels and
// labelled prisms, read from the calls the 3D control logged. Expected values
// are worked by hand from each construction.
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>

#include "CallLogCheck.h"
#include "geometry/CGVEbene.h"
#include "sketch/CDrawStyle.h"
#include "sketch/sketches/Sketch3D.h"

using namespace sketchtest;

namespace {

// Expected directly before each oriented text. Three labels in a row expect it three times, so the
// colour is sent again for every text and not just once.
const char* const kHighlight3D = "SetColor(0xC04040, 1, \"Arial\", 16, 1)";
// Black in the same font. A hatched panel expects this call twice at its end, and the same string
// as its first call.
const char* const kRestored3D = "SetColor(0x000000, 1, \"Arial\", 16, 1)";

// One drawing call and the log it must leave. The lambda may also check the style, because it runs
// while the style of its case still exists.
struct Case {
    const char* what;
    std::function<void(CDrawStyle&, CQuorvis3D*)> draw;
    const char* only;  // compare only the calls of this name; "" all
    Calls expected;
};

// The length is passed along because the array arrives as a pointer. SCOPED_TRACE puts the case's
// name into the message of a failed check, including checks made inside the lambda.
void RunCases(const Case* cases, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        // Each case gets its own views and style: a call log or profile list carried over would
        // add earlier calls and shift the profile numbers, which the expected strings count from
        // 1.
        Views v;
        CDrawStyle style;
        c.draw(style, &v.view3D);
        // An empty name compares the whole log, so an empty expected list then means that nothing
        // at all was logged. With a name set, an empty list only means that no call of that name
        // was made.
        const Calls calls = *c.only ? Named(v.Calls3D(), c.only) : v.Calls3D();
        EXPECT_TRUE(SameCalls(calls, c.expected));
    }
}

// Puts the values on the x axis at 0, 1, 2 and so on: {1, -2, 30} stands at x = 0, 1 and 2, which
// gives the coordinates [0 0 0 1 0 0 2 0 0] in the expected calls.
std::vector<ValuePoint3D> Values(std::initializer_list<float> values) {
    std::vector<ValuePoint3D> out;
    double x = 0;
    for (float v : values) out.push_back(MakeXYZValue(MakeXYZ(x++, 0, 0), v));
    return out;
}

}  // namespace

TEST(CDrawStyleSketch3D, TextsDiagramsBarsAndPlanes) {
    const Case cases[] = {
        {"text along x: the third point a thousandth along y",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // The fourth vector in the logged call is end minus start, here (4 - 1, 0, 0) = [3 0
             // 0]. The third point must lie off the text line to fix its plane, so it moves along
             // y for a text along x and along x in the other cases.
             s.DrawOrientedText3D(v, MakeXYZ(1, 2, 3), MakeXYZ(4, 2, 3), "t");
             // The highlight stays set in the style after the call; no restoring call is expected
             // in the log either.
             EXPECT_EQ(s.current.colour, s.current.highlightColour);
             EXPECT_EQ(s.current.lineStyle, 0);
         },
         "",
         {kHighlight3D, "DrawTextOriented([1 2 3], [4 2 3], [1 2.001 3], [3 0 0], \"t\")"}},
        {"text along y: the third point a thousandth along x",
         [](CDrawStyle& s, CQuorvis3D* v) { s.DrawOrientedText3D(v, MakeXYZ(1, 2, 3), MakeXYZ(1, 5, 3), "t"); },
         "DrawTextOriented",
         {"DrawTextOriented([1 2 3], [1 5 3], [1.001 2 3], [0 3 0], \"t\")"}},
        {"text of one point: along x",
         [](CDrawStyle& s, CQuorvis3D* v) { s.DrawOrientedText3D(v, MakeXYZ(1, 2, 3), MakeXYZ(1, 2, 3), "t"); },
         "DrawTextOriented",
         {"DrawTextOriented([1 2 3], [1 2 3], [1.001 2 3], [0 0 0], \"t\")"}},
        // Base length 10 x 20 / 100 = 2; each value at least 1.5 x 2 = 3.
        {"diagram without reference: the values, raised to 1.5 base lengths",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // The percentage -1 gives the same base length as 20. With the reference 0 the values
             // are taken as lengths: 1 and 2 are raised to 3, and 3 already equals the minimum.
             s.DrawValueDiagram3D(v, Values({1, 2, 3}), 0, 10, MakeXYZ(0, 0, 1), "M", -1);
         },
         "",
         {"DrawValueDiagram(3, [0 0 0 1 0 0 2 0 0], [3 3 3], 2, [0 0 1], \"M\")"}},
        {"diagram against the reference 3: 10 / 3, 20 / 3, 10",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // Lengths are value / reference x 10. The smallest, 3.33, is already above the
             // minimum of 3, so none is raised.
             s.DrawValueDiagram3D(v, Values({1, 2, 3}), 3, 10, MakeXYZ(0, 0, 1), "M", -1);
         },
         "",
         {"DrawValueDiagram(3, [0 0 0 1 0 0 2 0 0], [3.333333 6.666667 10], 2, [0 0 1], \"M\")"}},
        {"diagram at 50 %: base 5, negative values raised to 7.5 too",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // 1 / 3 x 10 = 3.33 and -2 / 3 x 10 = -6.67 both end at 7.5, so the sign is lost. 30
             // / 3 x 10 = 100 shows that a value above the reference is not cut off at 10.
             s.DrawValueDiagram3D(v, Values({1, -2, 30}), 3, 10, MakeXYZ(0, 0, 1), "M", 50);
         },
         "",
         {"DrawValueDiagram(3, [0 0 0 1 0 0 2 0 0], [7.5 7.5 100], 5, [0 0 1], \"M\")"}},
        {"diagram of zeros: nothing",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // The minimum length alone would turn these zeros into bars of 3, so a diagram with
             // only zeros has to be refused before the values are raised.
             s.DrawValueDiagram3D(v, Values({0, 0}), 3, 10, MakeXYZ(0, 0, 1), "M", -1);
         },
         "",
         {}},
        {"diagram of no values: nothing",
         [](CDrawStyle& s, CQuorvis3D* v) { s.DrawValueDiagram3D(v, {}, 3, 10, MakeXYZ(0, 0, 1), "M", -1); },
         "",
         {}},
        {"axis cross without labels: three edges, no text",
         [](CDrawStyle&, CQuorvis3D* v) { DrawAxisCross3D(v, MakeXYZ(1, 1, 1), MakeXYZ(2, 3, 4), false); },
         "",
         {"DrawPolyline(2, [1 1 1 3 1 1])", "DrawPolyline(2, [1 1 1 1 4 1])", "DrawPolyline(2, [1 1 1 1 1 5])"}},
        {"axis cross with labels at the ends",
         [](CDrawStyle&, CQuorvis3D* v) { DrawAxisCross3D(v, MakeXYZ(0, 0, 0), MakeXYZ(1, 1, 1), true); },
         "DrawText",
         {"DrawText([1 0 0], \"X\")", "DrawText([0 1 0], \"Y\")", "DrawText([0 0 1], \"Z\")"}},
        // cos 45 = 0.7071068.
        {"tapered bar: profiles of radius 1 and 0.5, the thinner first",
         [](CDrawStyle& s, CQuorvis3D* v) { s.DrawTaperedBar3D(v, MakeXYZ(0, 0, 0), MakeXYZ(0, 0, 10), 2, 1, 8); },
         "",
         {"DefineProfile(8, [1 0 0.7071068 0.7071068 0 1 -0.7071068 0.7071068 -1 0 -0.7071068 -0.7071068 0 -1 "
          "0.7071068 -0.7071068])",
          "DefineProfile(8, [0.5 0 0.3535534 0.3535534 0 0.5 -0.3535534 0.3535534 -0.5 0 -0.3535534 -0.3535534 0 -0.5 "
          "0.3535534 -0.3535534])",
          "ExtrudeProfile([0 0 0], [0 0 10], 2, 1, 0)"}},
        {"tapered bar without profile detail: 4 points, negated numbers, from the lower corner",
         [](CDrawStyle& s, CQuorvis3D* v) {
             s.current.profileDetail = false;
             // The sizes 2 and 1 are diameters, hence the radii 1 and 0.5. The ends are given from
             // z = 10 down to 0, yet the extrusion is expected from 0 up to 10.
             s.DrawTaperedBar3D(v, MakeXYZ(0, 0, 10), MakeXYZ(0, 0, 0), 2, 1, 8);
         },
         "",
         {"DefineProfile(4, [1 0 0 1 -1 0 0 -1])", "DefineProfile(4, [0.5 0 0 0.5 -0.5 0 0 -0.5])",
          "ExtrudeProfile([0 0 0], [0 0 10], -2, -1, 0)"}},
        {"tapered bar of 1 segment without detail: nothing",
         [](CDrawStyle& s, CQuorvis3D* v) {
             s.current.profileDetail = false;
             // The whole log is compared, so no profile may be defined either, not merely no
             // extrusion made.
             s.DrawTaperedBar3D(v, MakeXYZ(0, 0, 0), MakeXYZ(0, 0, 10), 2, 1, 1);
         },
         "",
         {}},
        {"plane as the edges of a parallelogram",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // The first flag selects edges over a fill, the second a parallelogram over a
             // triangle. The corners run P, P + u, P + u + v, P + v, here (0,0), (2,0), (2,3),
             // (0,3), and each edge is a polyline of its own.
             s.DrawPlane3D(v, CGVEbene(CGVPunkt(0, 0, 0), CGVVektor(2, 0, 0), CGVVektor(0, 3, 0)), true, true);
         },
         "",
         {"DrawPolyline(2, [0 0 0 2 0 0])", "DrawPolyline(2, [2 0 0 2 3 0])", "DrawPolyline(2, [2 3 0 0 3 0])",
          "DrawPolyline(2, [0 3 0 0 0 0])"}},
        {"plane as the edges of a triangle",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // Without P + u + v the second edge runs straight from P + u = (2, 0, 0) to P + v =
             // (0, 3, 0).
             s.DrawPlane3D(v, CGVEbene(CGVPunkt(0, 0, 0), CGVVektor(2, 0, 0), CGVVektor(0, 3, 0)), true, false);
         },
         "",
         {"DrawPolyline(2, [0 0 0 2 0 0])", "DrawPolyline(2, [2 0 0 0 3 0])", "DrawPolyline(2, [0 3 0 0 0 0])"}},
        {"plane as a filled parallelogram",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // The base point is added to every corner: x = 1 and 1 + 2 = 3. A fill is a single
             // polygon that does not repeat its first corner.
             s.DrawPlane3D(v, CGVEbene(CGVPunkt(1, 0, 0), CGVVektor(2, 0, 0), CGVVektor(0, 3, 0)), false, true);
         },
         "",
         {"DrawPolygon(4, [1 0 0 3 0 0 3 3 0 1 3 0], 1)"}},
        {"plane as a filled triangle",
         [](CDrawStyle& s, CQuorvis3D* v) {
             s.DrawPlane3D(v, CGVEbene(CGVPunkt(1, 0, 0), CGVVektor(2, 0, 0), CGVVektor(0, 3, 0)), false, false);
         },
         "",
         {"DrawPolygon(3, [1 0 0 3 0 0 1 3 0], 1)"}},
        {"defined profile: the outline unchanged",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // The result is the profile's number, counted from 1. The repeated first point of
             // this closed outline is kept, and x is not mirrored, unlike in the extruded outline
             // below.
             EXPECT_EQ(s.DefineProfile3D(v, XYVector{{0, 0}, {1, 0}, {1, 1}, {0, 0}}), 1);
             EXPECT_EQ(s.DefineProfile3D(v, XYVector{{0, 0}, {2, 0}, {2, 2}}), 2);
             // Stops before the element access below if the list has another size. The assertion
             // leaves only this lambda; RunCases still compares the log.
             ASSERT_EQ(s.profiles.size(), 2u);
             EXPECT_EQ(s.profiles[0].number, 1);
             EXPECT_EQ(s.profiles[0].outline.size(), 4u);
         },
         "",
         {"DefineProfile(4, [0 0 1 0 1 1 0 0])", "DefineProfile(3, [0 0 2 0 2 2])"}},
        {"extruded outline along z",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // The repeated closing point is dropped, five points becoming four, and x is
             // mirrored, so 2 becomes -2. The extrusion runs from the last argument, z = 7, to the
             // one before it, z = 5.
             s.DrawExtrudedOutline3D(v, XYVector{{0, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}}, 5, 7);
         },
         "",
         {"DefineProfile(4, [0 0 -2 0 -2 1 0 1])", "ExtrudeProfile([0 0 7], [0 0 5], 1, 1, 0)"}},
    };
    RunCases(cases, std::size(cases));
}

// A panel of n strips divides its height by n - 1, which is why fewer than 2 strips are replaced
// by 5: 8 / 4 = 2. One more profile follows the strips, a line from the top back to y = 0 on the
// side where they end, so 3 strips define four profiles and 5 define six.
TEST(CDrawStyleSketch3D, PanelsAndLabelledPrisms) {
    const Case cases[] = {
        // Steps of 6 / 2 = 3; each strip from (xa, y - 3) to (xb, y); outlines mirrored in x.
        {"panel of 3 strips",
         [](CDrawStyle& s, CQuorvis3D* v) { s.DrawHatchedPanel3D(v, MakeXYZ(0, 0, 0), MakeXYZ(10, 6, 3), 1, 3); },
         "",
         {"SetColor(0x000000, 1, \"Arial\", 16, 1)", "DefineProfile(2, [-10 -3 0 0])",
          "ExtrudeProfile([0 0 3], [0 0 0], 1, 1, 0)", "DefineProfile(2, [-10 0 0 3])",
          "ExtrudeProfile([0 0 3], [0 0 0], 2, 2, 0)", "DefineProfile(2, [-10 3 0 6])",
          "ExtrudeProfile([0 0 3], [0 0 0], 3, 3, 0)", "DefineProfile(2, [0 6 0 0])",
          "ExtrudeProfile([0 0 3], [0 0 0], 4, 4, 0)", kRestored3D, kRestored3D}},
        {"panel of direction 2: x swapped",
         [](CDrawStyle& s, CQuorvis3D* v) { s.DrawHatchedPanel3D(v, MakeXYZ(0, 0, 0), MakeXYZ(10, 6, 3), 2, 3); },
         "DefineProfile",
         {"DefineProfile(2, [0 -3 -10 0])", "DefineProfile(2, [0 0 -10 3])", "DefineProfile(2, [0 3 -10 6])",
          "DefineProfile(2, [-10 6 -10 0])"}},
        {"panel of fewer than 2 strips: 5",
         [](CDrawStyle& s, CQuorvis3D* v) { s.DrawHatchedPanel3D(v, MakeXYZ(0, 0, 0), MakeXYZ(10, 8, 3), 1, 1); },
         "DefineProfile",
         {"DefineProfile(2, [-10 -2 0 0])", "DefineProfile(2, [-10 0 0 2])", "DefineProfile(2, [-10 2 0 4])",
          "DefineProfile(2, [-10 4 0 6])", "DefineProfile(2, [-10 6 0 8])", "DefineProfile(2, [0 8 0 0])"}},
        // Plan about (10, 20): width 4 along x, depth 6 along z; the labels 7 out.
        {"prism with three labels",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // The plan spans x = 10 ± 2 and z = 20 ± 3. The offset 7 counts from the faces: "a"
             // and "b" stand at z = 20 + 3 + 7 = 30, "c" at x = 10 + 2 + 7 = 19. They follow the
             // width, the height downwards and the depth.
             s.DrawLabelledPrism3D(v, MakeXYZ(10, 0, 20), MakeXYZ(10, 50, 20), 0, 4, 6, 7, 1, "a", 1.5, "b", 1, "c");
         },
         "",
         {"DrawPolygon(4, [8 50 17 12 50 17 12 50 23 8 50 23], 1)",
          "DrawPolygon(4, [8 0 17 12 0 17 12 0 23 8 0 23], 1)", "DrawPolygon(4, [8 0 17 12 0 17 12 50 17 8 50 17], 1)",
          "DrawPolygon(4, [12 0 17 12 0 23 12 50 23 12 50 17], 1)",
          "DrawPolygon(4, [12 0 23 8 0 23 8 50 23 12 50 23], 1)", "DrawPolygon(4, [8 0 23 8 0 17 8 50 17 8 50 23], 1)",
          kHighlight3D, "DrawTextOriented([8 50 30], [12 50 30], [8 50.001 30], [4 0 0], \"a\")", kHighlight3D,
          "DrawTextOriented([8 50 30], [8 0 30], [8.001 50 30], [0 -50 0], \"b\")", kHighlight3D,
          "DrawTextOriented([19 50 17], [19 50 23], [19.001 50 17], [0 0 6], \"c\")"}},
        {"prism with only the second value: only its label",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // The number before each text decides whether it is drawn; a 0 drops "a" and "c"
             // although their texts are given. "b" keeps its place, since it does not depend on
             // the other two.
             s.DrawLabelledPrism3D(v, MakeXYZ(10, 0, 20), MakeXYZ(10, 50, 20), 0, 4, 6, 7, 0, "a", 1.5, "b", 0, "c");
         },
         "DrawTextOriented",
         {"DrawTextOriented([8 50 30], [8 0 30], [8.001 50 30], [0 -50 0], \"b\")"}},
        {"prism without values: the six faces alone",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // A highlight call goes before each label, so a log without SetColor shows that no
             // label was started. The filter leaves out the faces, which the first prism case
             // compares.
             s.DrawLabelledPrism3D(v, MakeXYZ(10, 0, 20), MakeXYZ(10, 50, 20), 0, 4, 6, 7, 0, "a", 0, "b", 0, "c");
         },
         "SetColor",
         {}},
        // Turned by 90 degrees: u runs along -z, v along x: plan (u, v) at (10 + v, 20 - u).
        {"prism turned by a quarter",
         [](CDrawStyle& s, CQuorvis3D* v) {
             // "a" runs from u = -2 to 2 at v = 3 + 7 = 10, which gives (10 + 10, 20 + 2) = (20,
             // 22) to (20, 18). The text now follows z, so its third point moves along x.
             s.DrawLabelledPrism3D(v, MakeXYZ(10, 0, 20), MakeXYZ(10, 50, 20), std::numbers::pi / 2, 4, 6, 7, 1, "a", 0,
                                   "b", 0, "c");
         },
         "DrawTextOriented",
         {"DrawTextOriented([20 50 22], [20 50 18], [20.001 50 22], [0 0 -4], \"a\")"}},
    };
    RunCases(cases, std::size(cases));
}
