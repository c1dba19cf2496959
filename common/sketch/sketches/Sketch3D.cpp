// Operations of the 3D sketches: extruded outlines, texts along a segment,
// value diagrams along a chain of points, the axis cross, tapered bars,
// planes, panels of slanted strips and labelled boxes.
#include "sketch/sketches/Sketch3D.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/CGVEbene.h"
#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas3D.h"
#include "sketch/Primitives.h"
#include "helpers/XYGeometry.h"

namespace {

constexpr double kTextDirectionStep = 0.001;

// The view's calls take points as float arrays; out must have room for three values.
void Floats(const XYZ& p, float* out) {
    out[0] = static_cast<float>(p.x);
    out[1] = static_cast<float>(p.y);
    out[2] = static_cast<float>(p.z);
}

// A circle of n points of the radius as plane floats, the first on the x axis.
std::vector<float> RoundProfile(double radius, int n) {
    std::vector<float> points;
    for (int i = 0; i < n; ++i) {
        // The end angle is left out, so the first point is not repeated: n = 4 gives 0, 90, 180
        // and 270 degrees.
        const double a = i * 2 * std::numbers::pi / n;
        points.push_back(static_cast<float>(radius * std::cos(a)));
        points.push_back(static_cast<float>(radius * std::sin(a)));
    }
    return points;
}

}  // namespace

void CDrawStyle::DrawExtrudedOutline3D(graph3d::Canvas* view, XYVector outline, double z1, double z2) {
    ExtrudeOutlineZ3D(view, std::move(outline), z1, z2);
}

// The control lays the text from p towards q; the third point, next to p,
// settles the side it stands on.
void CDrawStyle::DrawOrientedText3D(graph3d::Canvas* view, XYZ p, XYZ q, std::string text) {
    if (!view) return;
    SetColourAndLineStyle3D(view, current.highlightColour, 0);
    XYZ r = MakeXYZ(p.x + kTextDirectionStep, p.y, p.z);
    // A step along x would lie on the text line itself when the segment runs along x, and would
    // settle no side. From (0, 0, 0) to (5, 0, 0) the third point is therefore (0, 0.001, 0).
    // Equal points keep the step along x.
    if (p.y == q.y && p.z == q.z && p.x != q.x) r = MakeXYZ(p.x, p.y + kTextDirectionStep, p.z);
    float a[3], b[3], c[3], d[3];
    Floats(p, a);
    Floats(q, b);
    Floats(r, c);
    Floats(MakeXYZ(q.x - p.x, q.y - p.y, q.z - p.z), d);
    view->DrawTextOriented(a, b, c, d, text);
}

void CDrawStyle::DrawValueDiagram3D(graph3d::Canvas* view, std::vector<ValuePoint3D> values, double reference, double scale,
                                    XYZ direction, std::string text, double percent) {
    if (!view || values.empty()) return;
    // One value other than 0 is enough for the diagram; the points with 0 then get the minimum
    // length below.
    if (std::all_of(values.begin(), values.end(), [](const ValuePoint3D& v) { return v.value == 0.0f; })) return;
    // The head size: a negative percent with scale 50 gives 10.
    const double base = scale * (percent < 0 ? 20 : percent) / 100;
    std::vector<float> points, lengths;
    for (const ValuePoint3D& v : values) {
        float p[3];
        Floats(v.point, p);
        points.insert(points.end(), p, p + 3);
        // With reference 200, scale 50 and a head of 10, a value of 100 becomes 25, while 20 would
        // become 5 and is raised to 15. Points and lengths are filled in the same order, three
        // floats to one, as the view gets a single count for both.
        double length = reference > 0 ? v.value / reference * scale : v.value;
        lengths.push_back(static_cast<float>(std::max(length, 1.5 * base)));  // negative values too
    }
    float d[3];
    Floats(direction, d);
    view->DrawValueDiagram(static_cast<LONG>(values.size()), points.data(), lengths.data(), static_cast<float>(base), d,
                           text);
}

void DrawAxisCross3D(graph3d::Canvas* view, XYZ origin, XYZ lengths, bool withLabels) {
    if (!view) return;
    // The lengths carry a sign: -3 in x puts that end at origin.x - 3.
    const XYZ ends[3] = {MakeXYZ(origin.x + lengths.x, origin.y, origin.z),
                         MakeXYZ(origin.x, origin.y + lengths.y, origin.z),
                         MakeXYZ(origin.x, origin.y, origin.z + lengths.z)};
    for (const XYZ& end : ends) DrawLine3D(view, origin, end);
    if (!withLabels) return;
    DrawText3D(view, ends[0], "X");
    DrawText3D(view, ends[1], "Y");
    DrawText3D(view, ends[2], "Z");
}

// The thinner end's profile goes first, from the lower corner of the two points.
void CDrawStyle::DrawTaperedBar3D(graph3d::Canvas* view, XYZ p1, XYZ p2, float diameter1, float diameter2, int segments) {
    if (!view) return;
    // Without profile detail half the points do: 16 segments become 8. A single segment then
    // becomes 0, and nothing is drawn.
    const int n = current.profileDetail ? segments : segments / 2;
    if (n < 1) return;
    const std::vector<float> profile1 = RoundProfile(std::fabs(diameter1) / 2, n);
    const std::vector<float> profile2 = RoundProfile(std::fabs(diameter2) / 2, n);
    LONG number1 = view->DefineProfile(n, profile1.data());
    LONG number2 = view->DefineProfile(n, profile2.data());
    // The negative sign tells the view to extrude without profile detail. It can be set only once
    // DefineProfile has returned the numbers.
    if (!current.profileDetail) number1 = -number1, number2 = -number2;
    // The coordinates are sorted one by one, so swapping p1 and p2 changes nothing: ends at x = 10
    // and x = 4 run from 4 to 10. The circle of diameter2 stands at from, that of diameter1 at to.
    const float from[3] = {static_cast<float>(std::min(p1.x, p2.x)), static_cast<float>(std::min(p1.y, p2.y)),
                           static_cast<float>(std::min(p1.z, p2.z))};
    const float to[3] = {static_cast<float>(std::max(p1.x, p2.x)), static_cast<float>(std::max(p1.y, p2.y)),
                         static_cast<float>(std::max(p1.z, p2.z))};
    view->ExtrudeProfile(from, to, number2, number1, 0.0f);
}

void CDrawStyle::DrawPlane3D(graph3d::Canvas* view, CGVEbene plane, bool edgesOnly, bool parallelogram) {
    if (!view) return;
    const XYZVector frame = EbeneToXYZVector(std::move(plane));
    const XYZ p0 = frame[0], p1 = frame[1], p2 = frame[2];
    // The corner opposite p0: (0, 0, 0), (4, 0, 0) and (0, 3, 0) give (4, 3, 0).
    const XYZ p3 = MakeXYZ(p1.x + p2.x - p0.x, p1.y + p2.y - p0.y, p1.z + p2.z - p0.z);
    if (edgesOnly) {
        DrawLine3D(view, p0, p1);
        if (parallelogram) {
            DrawLine3D(view, p1, p3);
            DrawLine3D(view, p3, p2);
        } else {
            DrawLine3D(view, p1, p2);
        }
        DrawLine3D(view, p2, p0);
        return;
    }
    // p3 comes before p2 to go round the edge; in the order p0, p1, p2, p3 the outline would cross
    // itself.
    DrawPolygon3D(view, parallelogram ? XYZVector{p0, p1, p3, p2} : XYZVector{p0, p1, p2}, FALSE);
}

void CDrawStyle::DrawHatchedPanel3D(graph3d::Canvas* view, XYZ p1, XYZ p2, int direction, int strips) {
    if (!view) return;
    SaveStyle();
    SetColourAndLineStyle3D(view, 0, 0);
    // Fewer than 2 strips would make the divisor m - 1 zero or negative, so 5 are drawn instead.
    const int m = strips < 2 ? 5 : strips;
    const double t = std::fabs(p2.y - p1.y) / (m - 1);
    double xa = p2.x, xb = p1.x;
    // Direction 2 mirrors the slant; other values leave the upper strip ends at p1.x.
    if (direction == 2) std::swap(xa, xb);
    for (int i = 0; i < m; ++i) {
        const double y = p1.y + i * t;
        // An outline of two points extruded from p1.z to p2.z makes a flat strip. For y from 0 to
        // 10 and 5 strips, t is 2.5: the first strip rises from -2.5 to 0, the last from 7.5 to
        // 10.
        ExtrudeOutlineZ3D(view, XYVector{XY{xa, y - t}, XY{xb, y}}, p1.z, p2.z);
    }
    // The upright face at xb, where the upper ends of the strips meet it.
    ExtrudeOutlineZ3D(view, XYVector{XY{xb, p2.y}, XY{xb, p1.y}}, p1.z, p2.z);
    RestoreAndApply3D(view);
}

// The prism stands upright along y and is centred on p2.x and p2.z; p1 gives only its y, and the
// two levels may come in either order. The angle is in radians and turns the plan about the y
// axis.
void CDrawStyle::DrawLabelledPrism3D(graph3d::Canvas* view, XYZ p1, XYZ p2, double angle, double width, double depth,
                                     double labelOffset, double value1, std::string label1, double value2,
                                     std::string label2, double value3, std::string label3) {
    if (!view) return;
    const double low = std::min(p1.y, p2.y), high = std::max(p1.y, p2.y);
    const double ca = std::cos(angle), sa = std::sin(angle);
    // A point of the plan (u across the width, v across the depth) at a level.
    const auto at = [&](double u, double v, double level) {
        // At a quarter turn u runs along negative z: u = 2 gives p2.z - 2, with x unchanged.
        return MakeXYZ(p2.x + u * ca + v * sa, level, p2.z - u * sa + v * ca);
    };
    const double u = width / 2, v = depth / 2;
    // The corners go round the plan, so neighbours in the list share a side face; the modulo below
    // joins the last one to the first.
    const double corners[4][2] = {{-u, -v}, {u, -v}, {u, v}, {-u, v}};
    XYZVectorVector faces;
    for (double level : {high, low}) {
        XYZVector face;
        for (const auto& c : corners) face.push_back(at(c[0], c[1], level));
        faces.push_back(face);
    }
    for (int i = 0; i < 4; ++i) {
        const auto& c = corners[i];
        const auto& n = corners[(i + 1) % 4];
        faces.push_back(
            XYZVector{at(c[0], c[1], low), at(n[0], n[1], low), at(n[0], n[1], high), at(c[0], c[1], high)});
    }
    DrawOutline3D(view, faces);

    const double off = labelOffset;
    // The values only switch their labels on; the text drawn is the label. The first runs along
    // the width, the second down an upright edge, the third along the depth. The offset is added
    // in the plan before turning, so the labels keep their distance from the faces at any angle.
    if (value1 != 0) DrawOrientedText3D(view, at(-u, v + off, high), at(u, v + off, high), std::move(label1));
    if (value2 != 0) DrawOrientedText3D(view, at(-u, v + off, high), at(-u, v + off, low), std::move(label2));
    if (value3 != 0) DrawOrientedText3D(view, at(u + off, -v, high), at(u + off, v, high), std::move(label3));
}
