// Bars, edges, extrusions and point marks of the 3D sketches, given as
// points, lines and outlines of the geometry classes.
#include "geometry/CGVGerade.h"
#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas3D.h"
#include "sketch/Primitives.h"
#include "sketch/drawing/Symbols3D.h"
#include "helpers/XYGeometry.h"

namespace {

constexpr int kBarSegments = 28;
constexpr int kMarkColour = 0x4040C0;

}  // namespace

void CDrawStyle::DrawBar3D(graph3d::Canvas* view, XYZ a, XYZ b, double diameter) {
    DrawRoundBar3D(view, a, b, static_cast<float>(diameter), kBarSegments);
}

void CDrawStyle::DrawGerade3D(graph3d::Canvas* view, CGVGerade line, double diameter) {
    if (!view) return;
    const XYZ a = XYZFromPunkt(line.GetOrigin()), b = XYZFromPunkt(line.GetEnd());
    if (diameter >= 0)
        DrawRoundBar3D(view, a, b, static_cast<float>(diameter), kBarSegments);
    else
        DrawLine3D(view, a, b);
}

void CDrawStyle::ExtrudeOutline3D(graph3d::Canvas* view, XYVector outline, XYZ from, XYZ to) {
    if (!view) return;  // callers always pass a control
    const int number = DefineProfile3D(view, std::move(outline));
    ExtrudeProfileBetween(view, from, to, number, number);
}

void CDrawStyle::MarkPunkt3D(graph3d::Canvas* view, CGVPunkt point) {
    MarkPoint3D(view, XYZFromPunkt(point), 1.0, true, false, kMarkColour, "");
}
