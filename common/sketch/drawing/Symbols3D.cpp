// Small solid figures of the 3D sketches: round and square bars, supports,
// point marks, faces of polygon areas, masonry walls, and the triangulation of
// plane polygons through the 3D control.
#include "sketch/drawing/Symbols3D.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "geometry/CGVVieleck.h"
#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas3D.h"
#include "sketch/Primitives.h"
#include "sketch/drawing/Patterns.h"
#include "helpers/TextFunctions.h"
#include "helpers/XYGeometry.h"

namespace {

constexpr int kAxisRed = 0x4040C0;
constexpr int kAxisGreen = 0x40C040;
constexpr int kAxisBlue = 0xC04040;
constexpr int kBlack = 0;

// out must have room for three floats.
void Floats(const XYZ& p, float* out) {
    out[0] = static_cast<float>(p.x);
    out[1] = static_cast<float>(p.y);
    out[2] = static_cast<float>(p.z);
}

// The signs count: with tolerance 0.1, (0.95, 0, 1.02) matches (1, 0, 1) but (-1, 0, 1) does not.
// A difference equal to the tolerance still matches.
bool Matches(double ax, double ay, double az, double x, double y, double z, double tolerance) {
    return std::fabs(ax - x) <= tolerance && std::fabs(ay - y) <= tolerance && std::fabs(az - z) <= tolerance;
}

// The corners run round the rectangle, and the first is not repeated at the end.
XYVector Rectangle(double x1, double y1, double x2, double y2) {
    return XYVector{XY{x1, y1}, XY{x2, y1}, XY{x2, y2}, XY{x1, y2}};
}

// Sorting each pair lets callers pass opposite corners in any order; the mirrored masonry wall
// relies on it, as its negated z values arrive swapped.
void DrawBox(graph3d::Canvas* view, double x1, double y1, double z1, double x2, double y2, double z2) {
    const float box[6] = {static_cast<float>(std::min(x1, x2)), static_cast<float>(std::min(y1, y2)),
                          static_cast<float>(std::min(z1, z2)), static_cast<float>(std::max(x1, x2)),
                          static_cast<float>(std::max(y1, y2)), static_cast<float>(std::max(z1, z2))};
    view->DrawBox(box, TRUE, TRUE);
}

}  // namespace

// The bar is a regular polygon extruded from one point to the other. The sign of the diameter is
// ignored, and 0 draws nothing.
void CDrawStyle::DrawRoundBar3D(graph3d::Canvas* view, XYZ from, XYZ to, float diameter, int segments) {
    if (!view || diameter == 0.0f) return;
    const double r = std::fabs(diameter) * 0.5;
    // Without profileDetail 28 segments become 14. The division drops the remainder, so 1 segment
    // becomes 0 and the next line ends the call.
    const int m = current.profileDetail ? segments : segments / 2;
    if (m <= 0) return;
    std::vector<float> profile;
    // The loop stops before the full turn, so the first point is not repeated: m = 4 and r = 1
    // give (1, 0), (0, 1), (-1, 0), (0, -1).
    for (int k = 0; k < m; ++k) {
        const double a = 2 * std::numbers::pi * k / m;
        profile.push_back(static_cast<float>(r * std::cos(a)));
        profile.push_back(static_cast<float>(r * std::sin(a)));
    }
    LONG number = view->DefineProfile(m, profile.data());
    // The sign carries the coarse setting on to ExtrudeProfile: profile 7 is passed as -7 at both
    // ends.
    if (!current.profileDetail) number = -number;
    float a[3], b[3];
    Floats(from, a);
    Floats(to, b);
    view->ExtrudeProfile(a, b, number, number, 0.0f);
}

// The bar is centred on x, but y is one of its edges: x = 0, y = 0 and side 2 cover x from -1 to 1
// and y from -2 to 0.
void CDrawStyle::DrawSquareBar3D(graph3d::Canvas* view, double x, double y, double z1, double z2, double side,
                                 bool visible) {
    if (!view || !visible) return;
    DrawExtrudedOutline3D(
        view,
        XYVector{XY{x - side / 2, y}, XY{x + side / 2, y}, XY{x + side / 2, y - side}, XY{x - side / 2, y - side}}, z1,
        z2);
}

// Kinds other than 0 get the prism, and kind 1 gets a plate as well.
void CDrawStyle::DrawSupport3D(graph3d::Canvas* view, double x, double y, double z, int kind, double dirX, double dirY,
                               double dirZ) {
    if (!view || kind == 0) return;
    const double s = current.symbolSize > 0 ? current.symbolSize : current.textHeight;
    view->SetColor(current.shadeColour, current.reflective ? TRUE : FALSE, current.fontName,
                   static_cast<short>(current.fontSize), current.textHeight);
    const float origin[3] = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    // Only whether a component differs from 0 counts, not its sign or size: dirZ = 0.2 and dirZ =
    // -5 both give -1. The comparison is exact, so a tiny rounding remainder counts as a
    // direction.
    const float edge1[3] = {dirX != 0 ? -1.0f : 0.0f, dirY != 0 ? -1.0f : 0.0f, dirZ != 0 ? -1.0f : 0.0f};
    const float edge2[3] = {0.0f, 0.0f, 0.0f};
    view->DrawPrism(origin, edge1, edge2, static_cast<float>(-s), TRUE);
    if (kind != 1) return;

    // The plate lies across the axis, 0.65 S to 0.75 S behind the point.
    const int axis = dirZ != 0 ? 2 : dirY != 0 ? 1 : dirX != 0 ? 0 : -1;
    // A direction of (0, 0, 0) has no axis to lay the plate across. With several components set, z
    // goes before y and y before x.
    if (axis < 0) return;
    // u and v are the two axes other than the plate's: 1 and 2 for x, 0 and 2 for y, 0 and 1 for
    // z.
    const int u = axis == 0 ? 1 : 0, v = axis == 2 ? 1 : 2;
    const double p[3] = {x, y, z};
    // For s = 10 and the z axis at z = 0 the plate's faces lie at z = -6.5 and z = -7.5, each 5 by
    // 5.
    const auto corner = [&](double level, double du, double dv) {
        double c[3] = {p[0], p[1], p[2]};
        c[axis] = p[axis] - level * s;
        c[u] += du * s;
        c[v] += dv * s;
        return MakeXYZ(c[0], c[1], c[2]);
    };
    const XYZ a = corner(0.65, -0.25, -0.25), b = corner(0.65, -0.25, 0.25), c = corner(0.65, 0.25, 0.25),
              d = corner(0.65, 0.25, -0.25);
    const XYZ a2 = corner(0.75, -0.25, -0.25), b2 = corner(0.75, -0.25, 0.25), c2 = corner(0.75, 0.25, 0.25),
              d2 = corner(0.75, 0.25, -0.25);
    // The two square faces come first, then the four sides that join them.
    DrawOutline3D(view,
                  XYZVectorVector{
                      {a, b, c, d}, {a2, b2, c2, d2}, {a, a2, b2, b}, {c, c2, d2, d}, {b, b2, c2, c}, {d, d2, a2, a}});
}

void CDrawStyle::DrawVieleck3D(graph3d::Canvas* view, CGVVieleck polygon) {
    if (!view) return;
    const int n = polygon.GetPointCount();
    if (n == 0) return;
    XYZVector points;
    for (int i = 0; i < n; ++i) points.push_back(XYZFromPunkt(polygon.GetVertex(i)));
    DrawPolygon3D(view, std::move(points), FALSE);
}

void CDrawStyle::MarkPoint3D(graph3d::Canvas* view, XYZ point, double halfSize, bool colouredAxes, bool withCoordinates,
                             int colour, std::string label) {
    if (!view) return;
    SaveStyle();
    const BOOL reflective = current.reflective ? TRUE : FALSE;
    const auto setColour = [&](int c) {
        view->SetColor(c, reflective, current.fontName, static_cast<short>(current.fontSize), current.textHeight);
    };
    // This colour shows on the cross only when colouredAxes is off; otherwise each line sets its
    // own first.
    setColour(colour);
    const double c = halfSize;
    const XYZ ends[3][2] = {{MakeXYZ(point.x - c, point.y, point.z), MakeXYZ(point.x + c, point.y, point.z)},
                            {MakeXYZ(point.x, point.y - c, point.z), MakeXYZ(point.x, point.y + c, point.z)},
                            {MakeXYZ(point.x, point.y, point.z - c), MakeXYZ(point.x, point.y, point.z + c)}};
    const int axisColours[3] = {kAxisRed, kAxisGreen, kAxisBlue};
    for (int i = 0; i < 3; ++i) {
        if (colouredAxes) setColour(axisColours[i]);
        DrawLine3D(view, ends[i][0], ends[i][1]);
    }
    // Texts in black at a third of the half size, the font size its whole part.
    const auto setTextColour = [&] {
        // A half size of 12.7 gives font size 12 and a text height of about 4.23.
        view->SetColor(kBlack, reflective, "Arial", static_cast<short>(static_cast<int>(c)), static_cast<float>(c / 3));
    };
    if (withCoordinates) {
        setTextColour();
        DrawText3D(
            view, point,
            "(" + FormatDouble(point.x, 2) + "," + FormatDouble(point.y, 2) + "," + FormatDouble(point.z, 2) + ")");
    }
    // Unlike in the 2D mark, the label is drawn without the coordinates too.
    if (!label.empty()) {
        setTextColour();
        DrawText3D(view, point, label);
    }
    // The colours above went straight to the control, so the saved style must also be applied, not
    // just put back into current.
    RestoreAndApply3D(view);
}

void CDrawStyle::MarkPoints3D(graph3d::Canvas* view, XYZVector points, double halfSize, bool colouredAxes,
                              bool withCoordinates, int colour, std::string label) {
    if (!view) return;
    for (const XYZ& p : points) MarkPoint3D(view, p, halfSize, colouredAxes, withCoordinates, colour, label);
}

void CDrawStyle::MarkPoint3DDefault(graph3d::Canvas* view, XYZ point, std::string label) {
    // A text height of 2 gives a half size of 10.
    MarkPoint3D(view, point, 5.0 * current.textHeight, true, false, kAxisRed, std::move(label));
}

// Draws a core box and, over it, bricks that reach through the full wall. Because the core is
// smaller by the inset, it shows only set back in the joints. The direction (ax, ay, az) selects
// the plane in which the bricks are laid out.
void CDrawStyle::DrawMasonryWall3D(graph3d::Canvas* view, XY p1, XY p2, double z1, double z2, XY o1, XY o2, int brickColour,
                                   int coreColour, double brickHeight, double tolerance, double ax, double ay,
                                   double az, double brickLength, double joint, double inset, bool mirrored) {
    if (!view) return;
    const double t = brickHeight;
    // Exactly -1 asks for the default: a brick height of 100 gives inset 15, joint 10 and length
    // 200. A different negative joint leaves the brick pattern empty.
    if (inset == -1) inset = 0.15 * t;
    if (joint == -1) joint = 0.1 * t;
    if (brickLength == -1) brickLength = 2 * t;
    SaveStyle();

    // The core: the wall made smaller by the inset on every side.
    const auto inwards = [inset](double& a, double& b) {
        // The pair may come in either order: with inset 15, (0, 300) becomes (15, 285) and (300,
        // 0) becomes (285, 15).
        const double s = a <= b ? inset : -inset;
        a += s;
        b -= s;
    };
    double cx1 = p1.x, cx2 = p2.x, cy1 = p1.y, cy2 = p2.y, cz1 = z1, cz2 = z2;
    inwards(cx1, cx2);
    inwards(cy1, cy2);
    inwards(cz1, cz2);
    current.colour = coreColour;
    ApplyColour3D(view);
    // Two equal points mean no opening.
    const bool opening = o1.x != o2.x || o1.y != o2.y;
    if (opening && Matches(ax, ay, az, 1, 1, 0, tolerance)) {
        // The core around the opening, widened by the inset: up to four pieces.
        const double rx0 = std::min(cx1, cx2), rx1 = std::max(cx1, cx2);
        const double ry0 = std::min(cy1, cy2), ry1 = std::max(cy1, cy2);
        const double ox0 = std::max(rx0, std::min(o1.x, o2.x) - inset),
                     ox1 = std::min(rx1, std::max(o1.x, o2.x) + inset);
        // Clamping to the core cuts off an opening that reaches past the edge. With inset 15 an
        // opening from 100 to 200 becomes 85 to 215.
        const double oy0 = std::max(ry0, std::min(o1.y, o2.y) - inset),
                     oy1 = std::min(ry1, std::max(o1.y, o2.y) + inset);
        const auto piece = [&](double xa, double ya, double xb, double yb) {
            if (xb - xa > 0 && yb - ya > 0) DrawExtrudedOutline3D(view, Rectangle(xa, ya, xb, yb), cz1, cz2);
        };
        // The left and right pieces take the full height, the other two only the width of the
        // opening, so none overlap. If the opening lies wholly beside the core, the min and max
        // calls leave one piece that is the whole core.
        piece(rx0, ry0, std::min(rx1, ox0), ry1);
        piece(std::max(rx0, ox1), ry0, rx1, ry1);
        piece(ox0, ry0, ox1, std::min(ry1, oy0));
        piece(ox0, std::max(ry0, oy1), ox1, ry1);
    } else {
        DrawExtrudedOutline3D(view, Rectangle(cx1, cy1, cx2, cy2), cz1, cz2);
    }

    // The bricks on the face that carries them, each a box through the wall.
    current.colour = brickColour;
    ApplyColour3D(view);
    // Pattern x is the wall's x and pattern y its z; each brick spans the wall's y.
    if (Matches(ax, ay, az, 1, 0, 1, tolerance)) {
        for (const XYPair& b : MakeBrickPattern(p1.x, z2, p2.x, z1, t, brickLength, joint))
            DrawBox(view, b.p1.x, p1.y, b.p1.y, b.p2.x, p2.y, b.p2.y);
    } else if (Matches(ax, ay, az, 0, 1, 1, tolerance)) {
        if (mirrored) {
            // Negating z starts the rows at the larger z. For z from 0 to 300, height 100 and
            // joint 10 the rows cover 300 to 200, 190 to 90 and 80 to 0, so the cut row lies at
            // the small end.
            for (const XYPair& b : MakeBrickPattern(p2.y, -z2, p1.y, -z1, t, brickLength, joint))
                DrawBox(view, p1.x, b.p1.x, -b.p1.y, p2.x, b.p2.x, -b.p2.y);
        } else {
            // Here pattern x is z and pattern y is the wall's y, so brick lengths run along z and
            // rows stack up from the smaller y.
            for (const XYPair& b : MakeBrickPattern(z2, p2.y, z1, p1.y, t, brickLength, joint))
                DrawBox(view, p1.x, b.p1.y, b.p1.x, p2.x, b.p2.y, b.p2.x);
        }
    } else {
        // Directions that match neither case above land here, (1, 1, 0) among them: the pattern
        // lies in x and y, and each brick reaches from z1 to z2.
        for (const XYPair& b : MakeBrickPattern(p1.x, p1.y, p2.x, p2.y, t, brickLength, joint))
            DrawBox(view, b.p1.x, b.p1.y, z1, b.p2.x, b.p2.y, z2);
    }
    RestoreAndApply3D(view);
}

void CDrawStyle::DrawMasonryWall3D(graph3d::Canvas* view, XY p1, XY p2, double z1, double z2, int brickColour,
                                   int coreColour, double brickHeight, double tolerance, double ax, double ay,
                                   double az, double brickLength, double joint, double inset, bool mirrored) {
    // Two equal opening points select the wall without an opening.
    DrawMasonryWall3D(view, p1, p2, z1, z2, XY{0, 0}, XY{0, 0}, brickColour, coreColour, brickHeight, tolerance, ax, ay,
                      az, brickLength, joint, inset, mirrored);
}

// The control hands back three points a triangle; points of an incomplete
// last triangle are left out.
int CDrawStyle::TriangulatePolygon3D(graph3d::Canvas* view, XYZVector polygon, XYZVectorVector& out) {
    // A null view or an empty polygon leaves out as it was; past those checks its old contents are
    // replaced, even when no triangle results.
    if (!view) return 0;
    std::vector<float> floats;
    const int n = XYZVectorToFloatArray(std::move(polygon), floats);
    if (n == 0) return 0;
    const LONG k = view->TriangulatePolygon(n, floats.data());
    XYZVector corners;
    if (k > 0) {
        // k counts floats, nine a triangle: a square cut into two triangles gives 18. The buffer
        // must have its full size before the call, which is passed no length.
        std::vector<float> triangulation(static_cast<std::size_t>(k));
        view->GetTriangulation(triangulation.data());
        FloatArrayToXYZVector(triangulation, corners);
    }
    out.clear();
    // Written as i + 2 < size because size - 2 would wrap round for an empty list. Each triangle
    // is closed by repeating its first corner, so it holds four points.
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
        out.push_back(XYZVector{corners[i], corners[i + 1], corners[i + 2], corners[i]});
    return static_cast<int>(out.size());
}

int CDrawStyle::TriangulatePolygons3D(graph3d::Canvas* view, XYZVectorVector polygons, XYZVectorVector& out) {
    if (!view) return 0;
    XYZVectorVector collected;
    int count = 0;
    for (XYZVector& polygon : polygons) {
        // A fresh list for each polygon, since the call clears the one it fills; the results are
        // gathered in collected.
        XYZVectorVector triangles;
        count += TriangulatePolygon3D(view, std::move(polygon), triangles);
        collected.insert(collected.end(), triangles.begin(), triangles.end());
    }
    out = std::move(collected);
    return count;
}

void ExtrudeProfileBetween(graph3d::Canvas* view, XYZ from, XYZ to, int startProfile, int endProfile) {
    if (!view) return;  // callers always pass a control
    float a[3], b[3];
    Floats(from, a);
    Floats(to, b);
    // An end profile of -1 stands for the start profile: 4 and -1 extrude profile 4 with the same
    // section at both ends.
    view->ExtrudeProfile(a, b, startProfile, endProfile == -1 ? startProfile : endProfile, 0.0f);
}
