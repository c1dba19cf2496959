// Ready-made bodies of the 3D sketches, built as separate extruded parts and
// then gathered into the field: a square pyramid with an optional plate, a
// rod with washer and hexagon nut, hexagon bolts M12 to M36, and rollers and
// wheels sized from the profile database.
#include <cmath>

#include "sketch/bodies/CPolyField.h"
#include "helpers/SectionOutlines.h"
#include "helpers/SmallMaths.h"
#include "helpers/XYGeometry.h"
#include "materials/ProfileDimensions.h"

namespace {

constexpr COLORREF kPyramidColour = 0x4040C0;

// Bolt dimensions by table row, in the unit of the nominal diameter d. Set A
// has one thick washer on the nut side and none under the head; set B thin
// washers on both sides (the head side's as thick as c) and other nuts.
struct BoltRow {
    int size;   // nominal size, M12 ... M36
    double d;   // shaft
    double k;   // head height
    double D;   // washer diameter
    double mA;  // nut height, set A
    double sA;  // hexagon, set A (corners on the circle of s / 2)
    double cA;  // nut-side washer thickness, set A
    double mB;  // the same for set B
    double sB;
    double cB;
};
constexpr BoltRow kBoltRows[8] = {
    {12, 12, 8, 24, 12, 18, 8, 10, 22, 3},  {16, 16, 10, 30, 16, 24, 8, 13, 27, 4},
    {20, 20, 13, 37, 19, 30, 8, 16, 32, 4}, {22, 22, 14, 39, 20, 34, 8, 18, 36, 4},
    {24, 24, 15, 44, 22, 36, 8, 19, 36, 4}, {27, 27, 17, 50, 25, 41, 8, 22, 41, 5},
    {30, 30, 19, 56, 26, 46, 8, 24, 46, 5}, {36, 36, 23, 60, 31.5, 55, 8, 29, 55, 6},
};
constexpr unsigned kLargestBoltSize = 36;

// The table row of a size: the nominal size or the row number itself; -1 for any other.
int BoltRowIndex(int size) {
    if (static_cast<unsigned>(size) > kLargestBoltSize) return -1;
    if (size >= 0 && size < 8) return size;
    for (int i = 0; i < 8; ++i)
        if (kBoltRows[i].size == size) return i;
    return -1;
}

// The point at distance u along the axis from p1 toward p2 (negative: beyond p1).
XYZ AxisPoint(XYZ p1, XYZ p2, double u) { return XYZFromPunkt(GeradeFromXYZ(p1, p2).PointAt(u / DistanceXYZ(p1, p2))); }

XYZ Minus(XYZ a, XYZ b, double f) { return MakeXYZ(a.x - f * b.x, a.y - f * b.y, a.z - f * b.z); }

}  // namespace

int CPolyField::BuildPyramid(XYZ apex, XYZ direction, int kind, double size) {
    Clear();
    if (kind == 0) return 0;
    const XYZ base = Minus(apex, direction, size);
    const double h = size / 2;
    const XYVector square{{-h, -h}, {-h, h}, {h, h}, {h, -h}};
    ExtrudeOutlines(apex, base, XYVector{{0, 0}}, square);
    if (kind == 1) {
        CPolyField plate(m_pView, static_cast<LONG>(kPolyFieldNoColour), true);
        plate.ExtrudeOutlines(Minus(base, direction, 0.1 * size), Minus(base, direction, 0.2 * size), square, square);
        AddField(plate);
    }
    m_nColor = kPyramidColour;
    return GetPolygonCount();
}

int CPolyField::BuildRodWithNut(XYZ p1, XYZ p2, double d, double h) {
    // Without an axis (p1 equal to p2) the positions along it do not exist.
    if (!m_pView || !(d > 0) || DistanceXYZ(p1, p2) == 0) return 0;
    const XYZ washerTop = AxisPoint(p1, p2, -0.2 * h);
    const XYZ nutTop = AxisPoint(p1, p2, -0.7 * h);
    const XYZ rodEnd = AxisPoint(p1, p2, -1.0 * h);
    CPolyField rod(m_pView, static_cast<LONG>(kPolyFieldNoColour), true);
    CPolyField nut(rod), washer(rod);
    rod.ExtrudeOutline(rodEnd, p2, CircleOutline(0.5 * d, 12));
    nut.ExtrudeOutline(nutTop, washerTop, CircleOutline(0.7 * d, 6));
    washer.ExtrudeOutline(washerTop, p1, CircleOutline(0.85 * d, 12));
    Clear();
    AddField(rod);
    AddField(nut);
    AddField(washer);
    return GetPolygonCount();
}

int CPolyField::BuildBolt(int size, bool setB, XYZ p1, XYZ p2, double diameter) {
    const int index = BoltRowIndex(size);
    // Without an axis (p1 equal to p2) the positions along it do not exist.
    if (!m_pView || index < 0 || DistanceXYZ(p1, p2) == 0) return 0;
    const BoltRow& row = kBoltRows[index];
    const double f = diameter > 0 ? diameter / row.d : 1.0;
    const double d = row.d * f, k = row.k * f, D = row.D * f;
    const double m = (setB ? row.mB : row.mA) * f;
    const double s = (setB ? row.sB : row.sA) * f;
    const double c = (setB ? row.cB : row.cA) * f;
    const double t = setB ? c : 0.0;  // washer under the head

    const double length = DistanceXYZ(p1, p2);
    const XYZ head = AxisPoint(p1, p2, -(k + t));
    const XYZ headWasher = AxisPoint(p1, p2, -t);
    const double n0 = length + c, n1 = n0 + m, n2 = n1 + c / 2, n3 = n2 + c / 4;
    const XYZ nut0 = AxisPoint(p1, p2, n0), nut1 = AxisPoint(p1, p2, n1);
    const XYZ end0 = AxisPoint(p1, p2, n2), end1 = AxisPoint(p1, p2, n3);

    CPolyField part(m_pView, static_cast<LONG>(kPolyFieldNoColour), true);
    Clear();
    part.ExtrudeOutline(head, headWasher, CircleOutline(s / 2, 6));
    AddField(part);
    if (t != 0) {
        part.ExtrudeOutline(headWasher, p1, CircleOutline(D / 2, 24));
        AddField(part);
    }
    part.ExtrudeOutline(p1, end0, CircleOutline(d / 2, 24));
    AddField(part);
    part.ExtrudeOutline(p2, nut0, CircleOutline(D / 2, 24));
    AddField(part);
    part.ExtrudeOutline(nut0, nut1, CircleOutline(s / 2, 6));
    AddField(part);
    part.ExtrudeOutlines(end0, end1, CircleOutline(d / 2, 24), CircleOutline(d / 4, 24));
    AddField(part);
    return GetPolygonCount();
}

int CPolyField::BuildRoller(XYZ centre, std::string name, int segments, double scale) {
    return BuildRollerParts(centre, "Rollen", name, segments, scale, true);
}

int CPolyField::BuildFlangedWheel(XYZ centre, std::string name, int segments, double scale) {
    return BuildRollerParts(centre, "Spurkranz", name, segments, scale, false);
}

int CPolyField::BuildRollerParts(XYZ centre, const std::string& series, const std::string& name, int segments,
                                 double scale, bool secondFlange) {
    Clear();
    // A scale of 0 would put every point at infinity.
    if (!(std::isfinite(scale) && scale != 0)) return 0;
    double w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    GetProfileExtents(series, name, &w1, &h1, nullptr);
    GetProfileExtents(series, name + " rolle", &w2, &h2, nullptr);
    w1 /= scale, h1 /= scale, w2 /= scale, h2 /= scale;
    const auto at = [&](double dx) { return MakeXYZ(centre.x + dx, centre.y, centre.z); };

    CPolyField tread(m_pView, static_cast<LONG>(kPolyFieldNoColour), true);
    CPolyField flange1(tread), flange2(tread);
    tread.ExtrudeOutline(at(-w2 / 2), at(w2 / 2), CircleOutline(h2 / 2, segments));
    flange1.ExtrudeOutline(at(-w1 / 2), at(-w2 / 2), CircleOutline(h1 / 2, segments));
    if (secondFlange) flange2.ExtrudeOutline(at(w1 / 2), at(w2 / 2), CircleOutline(h1 / 2, segments));
    AddField(tread);
    AddField(flange1);
    if (secondFlange) AddField(flange2);
    return GetPolygonCount();
}
