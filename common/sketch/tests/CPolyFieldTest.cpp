// The polygon body itself: its document element, list operations, moves
// and the calls its drawing sends to the 3D control.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "graph3d/Control.h"
#include "graphics/CQuorvis3D.h"
#include "sketch/bodies/CPolyField.h"
#include "helpers/XYGeometry.h"
#include "qvdom/qvdom.h"

namespace {

// Half of pi, so a quarter turn of 90 degrees in radians, the unit Rotate takes its angles in.
constexpr double half = std::numbers::pi / 2;

class CHost : public CWnd {};

// A 3D control in a window, its call log emptied.
struct View3D {
    // The host window must exist before the view, which takes it as its parent. The log is emptied
    // last, so a test can compare the whole log with the calls of its own drawing.
    View3D() {
        host.CreateWnd(nullptr, 0, CRect(0, 0, 400, 300), "", WS_VISIBLE);
        view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 320, 240), &host, 1);
        view.GetControl()->ClearCalls();
    }
    // This is a reference to the control's log and not a snapshot, so drawing or ClearCalls after
    // the call changes what it shows.
    const std::vector<std::string>& Calls() { return view.GetControl()->Calls(); }
    // Declared before the view, because members are destroyed in reverse order: the view goes
    // first, while its parent window is still there.
    CHost host;
    CQuorvis3D view;
};

// A unit square at height z, counterclockwise seen from above. It has four points; the first is
// not repeated at the end, which the edge drawing test relies on.
XYZVector Square(double z) { return XYZVector{MakeXYZ(0, 0, z), MakeXYZ(1, 0, z), MakeXYZ(1, 1, z), MakeXYZ(0, 1, z)}; }

// A right triangle whose first point lies at the given x. That x serves as the face's label, which
// FirstXs reads back after faces were removed, appended or shifted.
XYZVector Triangle(double x) { return XYZVector{MakeXYZ(x, 0, 0), MakeXYZ(x + 1, 0, 0), MakeXYZ(x, 1, 0)}; }

// The first x of every face: which faces are left, by the x they were made at.
std::vector<double> FirstXs(const CPolyField& field) {
    std::vector<double> xs;
    // An empty face has no first point and is listed as -1. The faces compared through this helper
    // start at x of 0 or more, so -1 cannot be taken for one of them.
    for (const XYZVector& face : field.GetPolygons()) xs.push_back(face.empty() ? -1.0 : face[0].x);
    return xs;
}

// Compares face by face and point by point. The sizes are asserted before anything is indexed; a
// failed ASSERT leaves only this helper, and the calling test goes on.
void ExpectSamePoints(const XYZVectorVector& actual, const XYZVectorVector& expected, double tolerance) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t f = 0; f < actual.size(); ++f) {
        ASSERT_EQ(actual[f].size(), expected[f].size()) << "face " << f;
        for (std::size_t i = 0; i < actual[f].size(); ++i) {
            EXPECT_NEAR(actual[f][i].x, expected[f][i].x, tolerance) << f << "/" << i;
            EXPECT_NEAR(actual[f][i].y, expected[f][i].y, tolerance) << f << "/" << i;
            EXPECT_NEAR(actual[f][i].z, expected[f][i].z, tolerance) << f << "/" << i;
            // Compared exactly and with a fixed value, not with the expected point's eps, so the
            // tolerance plays no part here.
            EXPECT_EQ(actual[f][i].eps, 1e-4);
        }
    }
}

// Counts only the direct children with this name. The search for the next child starts from the
// current one, and a null handle ends the walk, so a parent without such children gives 0.
int CountChildren(QVDOMHANDLE parent, const char* name) {
    int n = 0;
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(parent, name); e; e = QVDOM_FindNextChild(e, name)) ++n;
    return n;
}

}  // namespace

// Writes a field, checks the stored attributes and child counts, then reads the element into a
// second field and compares the two. Writing and reading are thus checked apart from each other as
// well as together.
TEST(CPolyField, ElementKeepsFacesFlagsAndColour) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("body.qvx");
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    CPolyField field(nullptr, 0x123456, false);
    field.AddPolygon(Square(0.25));
    // Negative values, fractions and a small 1e-3 show whether sign and decimals survive the way
    // through the document.
    field.AddPolygon(XYZVector{MakeXYZ(-1.5, 2.125, 1e-3), MakeXYZ(3, 4, 5), MakeXYZ(7, -8, 9)});
    // Set after the faces are added, because AddPolygon clears the flag. In the other order a 0
    // would be stored and the check of istriangulated would fail.
    field.m_bTriangulated = true;
    field.WriteDom(root, "koerper");
    field.WriteDom(root, "koerper");  // a second writing replaces the first
    EXPECT_EQ(CountChildren(root, "koerper"), 1);

    const QVDOMHANDLE e = QVDOM_FindFirstChild(root, "koerper");
    EXPECT_EQ(QVDOM_GetInt(e, "istriangulated"), 1);
    EXPECT_EQ(QVDOM_GetInt(e, "rgbcolor"), 0x123456);
    EXPECT_EQ(QVDOM_GetInt(e, "reflective"), 0);
    EXPECT_EQ(CountChildren(e, "polygon"), 2);
    // The first polygon element is the square, so its four points also show that the order of the
    // faces is kept.
    EXPECT_EQ(CountChildren(QVDOM_FindFirstChild(e, "polygon"), "p"), 4);

    // Starts with another colour and the opposite reflective value, so the checks after ReadDom
    // cannot pass on what the constructor set.
    CPolyField read(nullptr, 0, true);
    read.AddPolygon(Square(9));  // gone after reading
    read.ReadDom(root, "koerper");
    ExpectSamePoints(read.GetPolygons(), field.GetPolygons(), 1e-12);
    EXPECT_TRUE(read.IsTriangulated());
    EXPECT_EQ(read.GetColor(), 0x123456u);
    EXPECT_FALSE(read.m_bReflective);

    // No colour is stored as the signed value of 0xFEFFFFFF and read back as no colour.
    CPolyField uncoloured(nullptr, static_cast<LONG>(kPolyFieldNoColour), true);
    uncoloured.WriteDom(root, "leer");
    // As a signed 32-bit number, 0xFEFFFFFF is 4278190079 - 4294967296 = -16777217.
    EXPECT_EQ(QVDOM_GetInt(QVDOM_FindFirstChild(root, "leer"), "rgbcolor"), -16777217);
    // The field still holds the two faces read before. The element has no polygon child, so being
    // empty afterwards shows that reading replaces the list and does not append to it.
    read.ReadDom(root, "leer");
    EXPECT_EQ(read.GetColor(), kPolyFieldNoColour);
    EXPECT_TRUE(read.IsEmpty());
    QVDOM_CloseDoc(doc);
}

// Covers two kinds of incomplete input: an element that is not there, and one that is there but
// lacks attributes and points. They differ in the flag: a missing element leaves it set, while a
// missing attribute clears it.
TEST(CPolyField, ReadingWithoutElementOrPointsKeepsWhatIsThere) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("body.qvx");
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);

    // No child of that name: the faces go, flag, colour and reflective stay.
    CPolyField field(nullptr, 0x4040C0, false);
    field.AddPolygon(Square(0));
    // Again after AddPolygon, which would clear it; the check that the flag survives the missing
    // element needs it set.
    field.m_bTriangulated = true;
    field.ReadDom(root, "fehlt");
    EXPECT_TRUE(field.IsEmpty());
    EXPECT_TRUE(field.IsTriangulated());
    EXPECT_EQ(field.GetColor(), 0x4040C0u);
    EXPECT_FALSE(field.m_bReflective);

    // A "polygon" without "p" is an empty face, kept in its place.
    const QVDOMHANDLE e = QVDOM_AddChildElement(root, "koerper");
    // Only the colour is written. The attribute istriangulated is left out on purpose, and the
    // flag is still set from above, so its being cleared must come from this reading.
    QVDOM_SetInt(e, "rgbcolor", 255);
    QVDOM_AddChildElement(e, "polygon");
    const QVDOMHANDLE second = QVDOM_AddChildElement(e, "polygon");
    const QVDOMHANDLE p = QVDOM_AddChildElement(second, "p");
    QVDOM_SetDouble(p, "x", 1.0);
    field.ReadDom(root, "koerper");
    // Asserted, because the lines below index both faces; going on with fewer would read past the
    // end of the list.
    ASSERT_EQ(field.GetPolygonCount(), 2);
    EXPECT_TRUE(field.GetPolygons()[0].empty());
    ASSERT_EQ(field.GetPolygons()[1].size(), 1u);
    EXPECT_EQ(field.GetPolygons()[1][0].x, 1.0);
    EXPECT_FALSE(field.IsTriangulated());  // missing attributes read as 0
    EXPECT_EQ(field.GetColor(), 255u);
    QVDOM_CloseDoc(doc);
}

// Both ends of a range are inclusive: 1 to 2 takes two of the five faces. A range that is reversed
// or reaches outside the list removes nothing and is not clamped, so 0 to 5 leaves the five faces
// although 0 to 4 would remove them.
TEST(CPolyField, RemovesOnlyFacesInRange) {
    struct Case {
        const char* what;
        int from, to;  // -2: RemovePolygon(from) alone
        std::vector<double> left;
    };
    const Case cases[] = {
        {"to before from", 2, 1, {0, 1, 2, 3, 4}},  {"negative from", -1, 0, {0, 1, 2, 3, 4}},
        {"to at the count", 0, 5, {0, 1, 2, 3, 4}}, {"faces 1 and 2", 1, 2, {0, 3, 4}},
        {"one face", 4, 4, {0, 1, 2, 3}},           {"all faces", 0, 4, {}},
        {"single face 1", 1, -2, {0, 2, 3, 4}},     {"single face -1", -1, -2, {0, 1, 2, 3, 4}},
        {"single face 5", 5, -2, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPolyField field(nullptr, 0, true);
        // Face i is made at x = i, so the expected list names the surviving faces by their old
        // indices.
        for (int i = 0; i < 5; ++i) field.AddPolygon(Triangle(i));
        if (c.to == -2)
            field.RemovePolygon(c.from);
        else
            field.RemovePolygons(c.from, c.to);
        EXPECT_EQ(FirstXs(field), c.left);
    }
}

// The flag after appending is the logical AND of both fields' flags, since one face of unknown
// shape is enough to make the claim untrue. The four combinations are run through AddField and
// AddFieldShifted alike.
TEST(CPolyField, AppendingKeepsTheTriangulatedFlagOnlyForTriangulatedFields) {
    struct Case {
        bool own, other, expected;
    };
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.own) + std::to_string(c.other));
        CPolyField a(nullptr, 0x10, true), b(nullptr, 0x20, false);
        a.AddPolygon(Triangle(0));
        b.AddPolygon(Triangle(5));
        // Both flags are set after the faces were added, since adding them clears the flag.
        a.m_bTriangulated = c.own;
        b.m_bTriangulated = c.other;
        // Copied before AddField changes a, so it still holds one face and carries the flag under
        // test.
        CPolyField shifted(a);
        a.AddField(b);
        // The flag is a BOOL; comparing it with FALSE first makes a real bool to set against the
        // expected one.
        EXPECT_EQ(a.IsTriangulated() != FALSE, c.expected);
        EXPECT_EQ(FirstXs(a), (std::vector<double>{0, 5}));
        EXPECT_EQ(a.GetColor(), 0x10u);  // colour and reflective stay
        EXPECT_TRUE(a.m_bReflective);

        shifted.AddFieldShifted(b, MakeXYZ(10, 0, 0));
        EXPECT_EQ(shifted.IsTriangulated() != FALSE, c.expected);
        // The appended triangle starts at 5 and is shifted by 10, so it arrives at 15. The field's
        // own face stays at 0, so the shift applies to the added faces alone.
        EXPECT_EQ(FirstXs(shifted), (std::vector<double>{0, 15}));
    }
    // Faces of unknown shape clear the flag.
    CPolyField field(nullptr, 0, true);
    field.m_bTriangulated = true;
    field.AddPolygon(Triangle(0));
    EXPECT_FALSE(field.IsTriangulated());
    // Set once more, because the AddPolygon above cleared it; otherwise AddPolygons would have
    // nothing to clear and the check would prove nothing.
    field.m_bTriangulated = true;
    field.AddPolygons(XYZVectorVector{Triangle(1)});
    EXPECT_FALSE(field.IsTriangulated());
    EXPECT_EQ(field.GetPolygonCount(), 2);
}

// Sends the one point (1, 3, 2) through each move. Its three coordinates differ, so a mixed-up
// axis or sign gives another result.
TEST(CPolyField, MovesEveryPoint) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the angle they
        // use is a constant at namespace scope.
        void (*move)(CPolyField&);
        XYZ expected;  // where (1, 3, 2) goes
    };
    // A mirror at m takes a coordinate c to 2m - c: y = 3 at 1 gives 2 - 3 = -1, and x = 1 at 2
    // gives 4 - 1 = 3. Scaling is about the origin, so 3 times -1 gives -3.
    const Case cases[] = {
        {"mirror in y = 1", [](CPolyField& f) { f.MirrorY(1.0); }, MakeXYZ(1, -1, 2)},
        {"mirror in x = 2", [](CPolyField& f) { f.MirrorX(2.0); }, MakeXYZ(3, 3, 2)},
        {"translate", [](CPolyField& f) { EXPECT_EQ(f.Translate(MakeXYZ(1, -1, 0.5)), 1); }, MakeXYZ(2, 2, 2.5)},
        {"scale", [](CPolyField& f) { EXPECT_EQ(f.Scale(MakeXYZ(2, -1, 0.5)), 1); }, MakeXYZ(2, -3, 1)},
        // About z by 90°: (x, y) -> (-y, x).
        {"rotate about z", [](CPolyField& f) { f.Rotate(0, 0, half); }, MakeXYZ(-3, 1, 2)},
        // About x first, (y, z) -> (-z, y) = (1, -2, 3); then about z: (2, 1, 3).
        {"rotate about x then z", [](CPolyField& f) { f.Rotate(half, 0, half); }, MakeXYZ(2, 1, 3)},
        // About y by 90°: (z, x) -> (-x, z), i.e. x' = z, z' = -x.
        {"rotate about y", [](CPolyField& f) { f.Rotate(0, half, 0); }, MakeXYZ(2, 3, -1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPolyField field(nullptr, 0, true);
        XYZ p = MakeXYZ(1, 3, 2);
        p.eps = 0.5;
        field.AddPolygon(XYZVector{p});
        field.m_bTriangulated = true;
        c.move(field);
        const XYZ q = field.GetPolygons()[0][0];
        // Not compared exactly, because pi / 2 has no exact double and its cosine comes out near
        // 6e-17 instead of 0.
        EXPECT_NEAR(q.x, c.expected.x, 1e-12);
        EXPECT_NEAR(q.y, c.expected.y, 1e-12);
        EXPECT_NEAR(q.z, c.expected.z, 1e-12);
        EXPECT_TRUE(field.IsTriangulated());  // moves leave the flag
    }
}

// Copies own their points but share the view pointer. The test also covers two helpers, one
// replacing a list of faces and one swapping two points.
TEST(CPolyField, CopiesAreDeep) {
    CPolyField a(nullptr, 0x30, false);
    a.AddPolygon(Triangle(0));
    a.m_bTriangulated = true;
    CPolyField b(nullptr, 0, true);
    b.AddPolygon(Triangle(7));
    // The target already has a face, another colour and another reflective value, so assignment
    // must replace them and not merge.
    b = a;
    // Moves the source after the copy: its face now starts at 1, and b must still show 0. Shared
    // points would show 1 in both.
    a.Translate(MakeXYZ(1, 0, 0));
    EXPECT_EQ(FirstXs(b), (std::vector<double>{0}));
    EXPECT_EQ(b.GetColor(), 0x30u);
    EXPECT_FALSE(b.m_bReflective);
    EXPECT_TRUE(b.IsTriangulated());
    EXPECT_EQ(b.m_pView, a.m_pView);

    XYZVectorVector target{Triangle(9), Triangle(8)};
    // The target holds two faces before and one after, so its old contents are dropped.
    AssignPolygonList(XYZVectorVector{Triangle(1)}, &target);
    ASSERT_EQ(target.size(), 1u);
    EXPECT_EQ(target[0][0].x, 1.0);

    CGVPunkt p(1, 2, 3), q(4, 5, 6);
    SwapPunkte(p, q);
    EXPECT_EQ(p.m_x, 4.0);
    EXPECT_EQ(p.m_z, 6.0);
    EXPECT_EQ(q.m_y, 2.0);
}

// The second argument of Draw chooses edges when true and filled faces when false. Whole logs are
// compared, so an extra call fails as much as a missing one.
TEST(CPolyField, DrawsFacesOrEdgesInItsColour) {
    View3D v;
    CPolyField empty(&v.view, 0x4040C0, true);
    empty.Draw(nullptr, false, false);
    empty.Draw(nullptr, true, false);
    EXPECT_TRUE(v.Calls().empty());  // not even the colour

    CPolyField square(&v.view, 0x4040C0, false);
    square.AddPolygon(Square(0));
    square.AddPolygon(XYZVector{});  // draws nothing
    square.Draw(nullptr, true, false);
    // An open outline of four points has 4 - 1 = 3 edges, and each is sent as a polyline of two
    // points. The colour is sent once, ahead of them.
    const std::vector<std::string> edges = {
        "SetColor(0x4040C0, 0, \"\", 0, 0)", "DrawPolyline(2, [0 0 0 1 0 0])", "DrawPolyline(2, [1 0 0 1 1 0])",
        "DrawPolyline(2, [1 1 0 0 1 0])",  // no edge back to the first point
    };
    EXPECT_EQ(v.Calls(), edges);

    // Without this the edge calls would still stand before the polygon in the log.
    v.view.GetControl()->ClearCalls();
    square.SetColor(static_cast<LONG>(kPolyFieldNoColour));
    square.Draw(nullptr, false, false);
    const std::vector<std::string> filled = {"DrawPolygon(4, [0 0 0 1 0 0 1 1 0 0 1 0], 1)"};
    EXPECT_EQ(v.Calls(), filled);  // no colour: the control keeps its own

    // Another view given takes the drawing.
    View3D other;
    // The view given goes before the field's own. The field still has no colour, so the same
    // expected list fits.
    square.Draw(&other.view, false, false);
    EXPECT_EQ(other.Calls(), filled);
}

// The colour is chosen by the face's index modulo 9. With eleven faces, index 9 takes colour 0
// again and index 10, the empty face, takes colour 1.
TEST(CPolyField, MultiColourDrawingCyclesThroughNineColours) {
    View3D v;
    CPolyField field(&v.view, 0x4040C0, true);
    for (int i = 0; i < 10; ++i) field.AddPolygon(Triangle(i));
    field.AddPolygon(XYZVector{});
    field.DrawMultiColour(nullptr);
    std::vector<std::string> colours;
    int polygons = 0;
    for (const std::string& call : v.Calls()) {
        // The text "SetColor(" is nine characters long, so the eight from position 9 are 0x and
        // the six digits. Asking rfind to look at position 0 only tests for a prefix.
        if (call.rfind("SetColor", 0) == 0) colours.push_back(call.substr(9, 8));
        if (call.rfind("DrawPolygon", 0) == 0) ++polygons;
    }
    const std::vector<std::string> expected = {"0x000080", "0x008000", "0x800000", "0x40C0C0", "0x0064B4", "0xC0C0C0",
                                               "0x3CA0FC", "0xFFFF00", "0xFF3787", "0x000080", "0x008000"};
    EXPECT_EQ(colours, expected);  // the tenth face takes the first colour again
    EXPECT_EQ(polygons, 10);       // the empty face gets its colour but no polygon
    // The cycling colours go to the control only; the field's own colour is not overwritten.
    EXPECT_EQ(field.GetColor(), 0x4040C0u);
}

// Without a view the field gets a placeholder canvas, so building, cutting and drawing need no
// null checks by the caller. The test follows that placeholder through copying, deletion of the
// original and replacement.
TEST(CPolyField, FieldWithoutViewBuildsCutsAndDrawsNothing) {
    // Taken before the field is made. Comparing the difference and not an absolute number keeps
    // controls that are alive elsewhere out of the result.
    const int controlsBefore = graph3d::LiveControls();
    CPolyField field(nullptr, 0x808080, true);
    ASSERT_NE(field.m_pView, nullptr);
    // A scene canvas that nothing shows: never a window, never a control.
    EXPECT_NE(dynamic_cast<graph3d::SceneCanvas*>(field.m_pView), nullptr);

    // A copy shares the placeholder and outlives the field it came from.
    CPolyField* original = new CPolyField(nullptr, 0, true);
    CPolyField copy(*original);
    // Deleted before the copy is used, so the building, cutting and drawing below run on a
    // placeholder that must outlive its first owner.
    delete original;
    EXPECT_EQ(copy.BuildBox(MakeXYZ(0, 0, 0), MakeXYZ(10, 0, 0), 2, 1), 6);
    // The three points span the plane x = 5 halfway along the box. The part up to 5 is kept, and
    // the cut leaves more faces than the box's six. The check of the points allows 1e-9 for
    // rounding.
    copy.CutByPlane(EbeneFromXYZ(MakeXYZ(5, 0, 0), MakeXYZ(5, 1, 0), MakeXYZ(5, 0, 1)), CutSide{0, 0, 0, true}, true);
    EXPECT_GT(copy.GetPolygonCount(), 6);
    for (const XYZVector& face : copy.GetPolygons())
        for (const XYZ& p : face) EXPECT_LE(p.x, 5 + 1e-9);
    copy.Draw(nullptr, false, true);
    copy.DrawMultiColour(nullptr);
    EXPECT_EQ(graph3d::LiveControls(), controlsBefore);

    // SetView with no view gives a placeholder again, a real one replaces it.
    View3D v;
    field.SetView(&v.view);
    EXPECT_EQ(field.m_pView, &v.view);
    field.SetView(nullptr);
    EXPECT_NE(field.m_pView, &v.view);
    EXPECT_NE(field.m_pView, nullptr);
    // The argument is the pointer the field already holds, so the placeholder must survive being
    // set again. Building a bolt afterwards shows that the field is still usable.
    field.SetView(field.m_pView);  // its own placeholder stays its own
    EXPECT_NE(dynamic_cast<graph3d::SceneCanvas*>(field.m_pView), nullptr);
    EXPECT_EQ(field.BuildBolt(12, false, MakeXYZ(0, 0, 0), MakeXYZ(0, 0, 0.1), 0.012), 94);
}
