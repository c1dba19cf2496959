// The smallest 2D and 3D building blocks of the sketches: lines, polylines,
// parabolas, circles, polygons and rectangles in 2D; edges, faces, extruded
// outlines and prisms in 3D. Points go to the 3D control as floats.
#include <algorithm>
#include <vector>

#include "geometry/CGVPolygon.h"
#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"
#include "sketch/Primitives.h"
#include "helpers/PlaneGeometry.h"
#include "helpers/XYGeometry.h"

namespace {

// The fill style that means no interior. DrawPolygon and DrawRectangle compare the current style
// with it to skip their fill pass, and the outline passes set it so that the second drawing leaves
// the filled area as it is.
constexpr int kNoFill = 3;

// Writes three floats from out onwards, so the caller must provide room for them. Narrowing from
// double keeps about seven significant digits.
void Floats(const XYZ& p, float* out) {
    out[0] = static_cast<float>(p.x);
    out[1] = static_cast<float>(p.y);
    out[2] = static_cast<float>(p.z);
}

}  // namespace

// --- 2D ----------------------------------------------------------------------------

void DrawLine2D(graph2d::Canvas* view, double x1, double y1, double x2, double y2) {
    if (view) view->DrawLine(x1, y1, x2, y2);
}

void DrawPolyline2D(graph2d::Canvas* view, XYVector points) {
    if (!view) return;
    // Starting at 1 avoids size() - 1, which would wrap round to a huge value for an empty vector.
    // Three points give two lines.
    for (std::size_t i = 1; i < points.size(); ++i)
        view->DrawLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

void CDrawStyle::DrawParabola(graph2d::Canvas* view, XY p1, XY p2, XY p3, int n) {
    if (!view) return;
    XYVector points;
    // ParabolaPoints fills the vector, and the curve is then drawn as straight chords from point
    // to point, with the pen the control already has.
    ParabolaPoints(p1, p2.x, p2.y, p3.x, p3.y, n, &points);
    DrawPolyline2D(view, std::move(points));
}

// Start point equal to end point: the control draws a full circle.
void CDrawStyle::DrawCircle(graph2d::Canvas* view, double cx, double cy, double diameter) {
    if (!view) return;
    // The style is changed below for the two passes, so it is saved here and copied back from
    // saved at the end.
    SaveStyle();
    const double r = diameter / 2;
    current.colour = current.fillColour;
    view->SetPen(current.fillColour, current.lineStyle, current.fillStyle, current.penFlag);
    // The first pass draws the disc in the fill colour, edge included. The arc starts and ends at
    // the rightmost point: centre (0, 0) with diameter 10 gives (5, 0) for both.
    view->DrawArc(cx, cy, cx + r, cy, cx + r, cy);
    current.colour = saved.colour;
    current.fillStyle = kNoFill;
    // The second pass draws the edge again in the real line colour without a fill. It has to come
    // after the disc, which would otherwise cover it.
    view->SetPen(current.colour, current.lineStyle, kNoFill, current.penFlag);
    view->DrawArc(cx, cy, cx + r, cy, cx + r, cy);
    // The members are restored first, because ApplyPen hands the style to the control.
    current = saved;
    ApplyPen(view);
    ApplyPen(view);
}

// Any number of points: the coordinates travel in arrays of the polygon's size.
void CDrawStyle::DrawPolygon(graph2d::Canvas* view, XYVector points) {
    if (!view) return;
    // Both arrays have one entry per point, in the same order, because the control takes x and y
    // separately with a single count.
    std::vector<double> x(points.size()), y(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        x[i] = points[i].x;
        y[i] = points[i].y;
    }
    const LONG n = static_cast<LONG>(points.size());
    const BOOL flag = current.penFlag != 0 ? TRUE : FALSE;
    // The filled polygon goes first and the outline on top, so the outline colour stays visible
    // along the edge. With kNoFill only the outline is drawn.
    if (current.fillStyle != kNoFill) {
        view->SetPen(current.fillColour, current.lineStyle, current.fillStyle, flag);
        view->DrawPolygon(n, x.data(), y.data());
    }
    view->SetPen(current.colour, current.lineStyle, kNoFill, flag);
    view->DrawPolygon(n, x.data(), y.data());
}

// Any two opposite corners are passed on as given, without sorting. As in DrawPolygon the fill
// comes before the outline; afterwards ApplyPen gives the control the pen of the current style
// again.
void CDrawStyle::DrawRectangle(graph2d::Canvas* view, XY corner1, XY corner2) {
    if (!view) return;
    if (current.fillStyle != kNoFill) {
        view->SetPen(current.fillColour, current.lineStyle, current.fillStyle, current.penFlag);
        view->DrawRectangle(corner1.x, corner1.y, corner2.x, corner2.y);
    }
    view->SetPen(current.colour, current.lineStyle, kNoFill, current.penFlag);
    view->DrawRectangle(corner1.x, corner1.y, corner2.x, corner2.y);
    ApplyPen(view);
}

// --- 3D ----------------------------------------------------------------------------

void DrawLine3D(graph3d::Canvas* view, XYZ a, XYZ b) {
    if (!view) return;
    float points[6];
    Floats(a, points);
    // The second point follows the first in one flat array: x, y, z at 0 to 2, then x, y, z at 3
    // to 5.
    Floats(b, points + 3);
    view->DrawPolyline(2, points);
}

// With edgesOnly the points are joined by single edges and the last is not joined to the first, so
// a closed outline must repeat its first point. Otherwise one filled face goes to the control,
// whose point count must fit in a short.
void CDrawStyle::DrawPolygon3D(graph3d::Canvas* view, XYZVector points, BOOL edgesOnly) {
    if (!view) return;
    if (edgesOnly) {
        for (std::size_t i = 1; i < points.size(); ++i) DrawLine3D(view, points[i - 1], points[i]);
        return;
    }
    if (points.empty()) return;
    std::vector<float> floats;
    const int n = XYZVectorToFloatArray(std::move(points), floats);
    view->DrawPolygon(static_cast<short>(n), floats.data(), TRUE);
}

void CDrawStyle::DrawOutline3D(graph3d::Canvas* view, XYZVectorVector faces) {
    if (!view) return;
    // Each face is moved out of the local copy of the list, so its points are not copied again and
    // the caller's faces stay untouched.
    for (XYZVector& face : faces) DrawPolygon3D(view, std::move(face), FALSE);
}

void CDrawStyle::DrawGVPolygon3D(graph3d::Canvas* view, CGVPolygon polygon) {
    if (!view) return;
    DrawPolygon3D(view, PolygonToXYZVector(std::move(polygon)), FALSE);
}

void ExtrudeProfiles3D(graph3d::Canvas* view, int startProfile, int endProfile, XYZ from, XYZ to) {
    if (!view) return;  // callers always pass a control; a missing one draws nothing
    float a[3], b[3];
    Floats(from, a);
    Floats(to, b);
    view->ExtrudeProfile(a, b, startProfile, endProfile, 0.0f);
}

// Defines the outline as a profile in the control and extrudes it along z between the two heights.
// Unlike DefineProfile3D it adds no entry to profiles.
void CDrawStyle::ExtrudeOutlineZ3D(graph3d::Canvas* view, XYVector outline, double z1, double z2) {
    if (!view || outline.empty()) return;
    // A closing point that repeats the first exactly is dropped. The size test keeps an outline of
    // one point from being compared with itself and emptied.
    if (outline.size() > 1 && outline.back().x == outline.front().x && outline.back().y == outline.front().y)
        outline.pop_back();
    if (outline.empty()) return;
    std::vector<float> profile;
    for (const XY& p : outline) {
        // The profile is mirrored in x: the points (0, 0), (2, 0), (2, 1) become 0, 0, -2, 0, -2,
        // 1.
        profile.push_back(p.x == 0 ? 0.0f : static_cast<float>(-p.x));  // no negative zero
        profile.push_back(static_cast<float>(p.y));
    }
    LONG number = view->DefineProfile(static_cast<LONG>(outline.size()), profile.data());
    // The sign of the profile number carries the detail setting: negative when profileDetail is
    // off.
    if (!current.profileDetail) number = -number;
    // The extrusion runs from the higher z to the lower whatever the order of the arguments: z1 =
    // 0 and z2 = 5 go from 5 down to 0.
    const float from[3] = {0.0f, 0.0f, static_cast<float>(std::max(z1, z2))};
    const float to[3] = {0.0f, 0.0f, static_cast<float>(std::min(z1, z2))};
    view->ExtrudeProfile(from, to, number, number, 0.0f);
}

void CDrawStyle::DrawPrism3D(graph3d::Canvas* view, XYZ corner, XYZ selector, double depth) {
    if (!view) return;
    SaveStyle();
    view->SetColor(current.shadeColour, current.reflective ? TRUE : FALSE, current.fontName,
                   static_cast<short>(current.fontSize), current.textHeight);
    // Only whether a selector component is zero counts; its size and sign are lost. A selector of
    // (0, 5, 0) gives edge2 (0, 1, 0) and edge1 (0, -1, 0).
    const float fx = selector.x != 0 ? 1.0f : 0.0f, fy = selector.y != 0 ? 1.0f : 0.0f,
                fz = selector.z != 0 ? 1.0f : 0.0f;
    float origin[3];
    Floats(corner, origin);
    const float edge1[3] = {fx != 0 ? -1.0f : 0.0f, fy != 0 ? -1.0f : 0.0f, fz != 0 ? -1.0f : 0.0f};
    const float edge2[3] = {fx, fy, fz};
    view->DrawPrism(origin, edge1, edge2, static_cast<float>(-depth), TRUE);
    current = saved;
    ApplyColour3D(view);
    ApplyColour3D(view);
}

// Returns the control's number for the profile and records it together with its outline in
// profiles. A result of 0 means there was no control and nothing was recorded.
int CDrawStyle::DefineProfile3D(graph3d::Canvas* view, XYVector outline) {
    if (!view) return 0;  // callers always pass a control
    std::vector<float> floats;
    const int n = XYVectorToFloatArray(outline, floats);
    const int number = view->DefineProfile(n, floats.data());
    // The outline is moved only now, since the conversion above still reads it.
    profiles.push_back(DefinedProfile3D{number, std::move(outline)});
    return number;
}
