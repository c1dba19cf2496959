// Hexagon bolts M12 to M36 with nut and washers: the side view as grey filled
// outlines in 2D, and the body of the polygon-body layer in 3D.
#include <cmath>

#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"
#include "sketch/Primitives.h"
#include "sketch/bodies/CPolyField.h"
#include "helpers/DrawColours.h"
#include "helpers/PointTransforms.h"
#include "helpers/SmallMaths.h"

namespace {

// Side-view dimensions by table row, millimetres. Set 0 has one thick washer
// under the nut; set 1 thin washers under head and nut and other nuts.
struct BoltSideRow {
    int size;
    double d;   // shank diameter
    double k;   // head height
    double s0;  // width of head and nut in the side view, set 0
    double m0;  // nut height, set 0
    double d2;  // washer diameter
    double t0;  // washer thickness, set 0
    double s1;  // the same for set 1
    double m1;
    double t1;
};
constexpr BoltSideRow kSideRows[8] = {
    {12, 12, 8, 18, 12, 24, 8, 22, 10, 3},  {16, 16, 10, 24, 16, 30, 8, 27, 13, 4},
    {20, 20, 13, 30, 19, 37, 8, 32, 16, 4}, {22, 22, 14, 34, 20, 39, 8, 36, 18, 4},
    {24, 24, 15, 36, 22, 44, 8, 36, 19, 4}, {27, 27, 17, 41, 25, 50, 8, 41, 22, 5},
    {30, 30, 19, 46, 26, 56, 8, 46, 24, 5}, {36, 36, 23, 55, 31.5, 60, 8, 55, 29, 6},
};

// The nominal size or the row number itself; -1 for any other value.
int SideRowIndex(int size) {
    if (size >= 0 && size < 8) return size;
    for (int i = 0; i < 8; ++i)
        if (kSideRows[i].size == size) return i;
    return -1;
}

XYVector Rectangle(double x1, double y1, double x2, double y2) {
    return XYVector{{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}};
}

}  // namespace

void CDrawStyle::DrawBolt2D(graph2d::Canvas* view, int size, BOOL set, XY P1, XY P2, double diameter) {
    if (!view) return;
    const int index = SideRowIndex(size);
    if (index < 0) return;
    const BoltSideRow& row = kSideRows[index];
    const bool thin = set != FALSE;
    const double s = thin ? row.s1 : row.s0, m = thin ? row.m1 : row.m0, t = thin ? row.t1 : row.t0;
    const double h = thin ? t : 0.0;  // washer under the head
    const double f = diameter > 0 ? diameter / row.d : 1.0;
    const double L = Distance(P1.x, P1.y, P2.x, P2.y);
    const double d = row.d;

    // Local frame: x along the axis from P1, y across it.
    std::vector<XYVector> parts;
    parts.push_back(Rectangle(-(h + row.k) * f, -s / 2 * f, -h * f, s / 2 * f));  // head
    parts.push_back(XYVector{{-h * f, -d / 2 * f},
                             {-h * f, d / 2 * f},
                             {L + (t + m + t / 2) * f, d / 2 * f},
                             {L + (t + m + t) * f, (d / 2 - t / 4) * f},
                             {L + (t + m + t) * f, -(d / 2 - t / 4) * f},
                             {L + (t + m + t / 2) * f, -d / 2 * f}});                    // shank with its chamfered end
    parts.push_back(Rectangle(L, -row.d2 / 2 * f, L + t * f, row.d2 / 2 * f));           // washer under the nut
    parts.push_back(Rectangle(L + t * f, -s / 2 * f, L + (t + m) * f, s / 2 * f));       // nut
    if (thin) parts.push_back(Rectangle(-t * f, -row.d2 / 2 * f, 0.0, row.d2 / 2 * f));  // washer under the head
    const double angle = DirectionAngle(P1.x, P1.y, P2.x, P2.y);
    for (XYVector& part : parts) RotateTranslate(part, angle, P1.x, P1.y);

    SaveStyle();
    current.colour = 0;
    current.lineStyle = 0;
    current.fillColour = BoltColour();
    current.fillStyle = 0;
    ApplyPen(view);
    for (XYVector& part : parts) DrawPolygon(view, std::move(part));
    current = saved;
    ApplyPen(view);
    ApplyPen(view);
}

void CDrawStyle::DrawBolt3D(graph3d::Canvas* view, int size, BOOL set, XYZ P1, XYZ P2, double diameter) {
    if (!view) return;
    CPolyField bolt(view, current.colour, true);
    bolt.BuildBolt(size, set != FALSE, P1, P2, diameter);
    bolt.Draw(nullptr, false, false);
}
