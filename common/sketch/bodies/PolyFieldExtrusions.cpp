// Bodies extruded from plane outlines: a start outline placed at one point,
// an end outline at a second, both across the axis between them, joined by
// quadrilateral side faces and closed by the outlines themselves.
#include <algorithm>

#include "geometry/CGVMatrix.h"
#include "sketch/bodies/CPolyField.h"
#include "helpers/SmallMaths.h"
#include "helpers/Trigonometry.h"
#include "helpers/XYGeometry.h"

namespace {

// A component of the direction counts as 0 within this distance of 0.
constexpr double kDirectionClassEps = 1e-5;

int DirectionClass(double v) {
    if (v < -kDirectionClassEps) return -1;
    if (v > kDirectionClassEps) return 1;
    return 0;
}

// A turning angle in degrees: base + sign * the ratio angle (alpha0 or beta0).
struct TurnRule {
    double base;
    int sign;
};

// The turns about x (alpha) and y (beta) that lay the local axis from
// (0, 0, 0) to (0, 0, -L) onto the direction, by the classes of its
// components (-1, 0, +1), indexed (dx + 1) * 9 + (dy + 1) * 3 + (dz + 1).
struct TurnEntry {
    TurnRule alpha;
    TurnRule beta;
};
constexpr TurnEntry kTurns[27] = {
    // dx -
    {{270, -1}, {0, 1}},    // - - -
    {{270, -1}, {0, 1}},    // - - 0
    {{270, -1}, {180, 1}},  // - - +
    {{0, 0}, {0, 1}},       // - 0 -
    {{0, 0}, {90, 0}},      // - 0 0
    {{0, 0}, {180, 1}},     // - 0 +
    {{90, -1}, {0, 1}},     // - + -
    {{90, -1}, {0, 1}},     // - + 0
    {{90, -1}, {180, 1}},   // - + +
    // dx 0
    {{270, -1}, {0, 0}},  // 0 - -
    {{-90, 0}, {0, 0}},   // 0 - 0
    {{270, 1}, {0, 0}},   // 0 - +
    {{0, 0}, {0, 0}},     // 0 0 -
    {{0, 0}, {0, 0}},     // 0 0 0
    {{0, 0}, {180, 0}},   // 0 0 +
    {{90, -1}, {0, 0}},   // 0 + -
    {{90, 0}, {0, 0}},    // 0 + 0
    {{90, 1}, {0, 0}},    // 0 + +
    // dx +
    {{270, -1}, {0, 1}},    // + - -
    {{270, -1}, {180, 1}},  // + - 0
    {{270, -1}, {180, 1}},  // + - +
    {{0, 0}, {0, 1}},       // + 0 -
    {{0, 0}, {270, 0}},     // + 0 0
    {{0, 0}, {180, 1}},     // + 0 +
    {{90, -1}, {0, 1}},     // + + -
    {{90, -1}, {180, 1}},   // + + 0
    {{90, -1}, {180, 1}},   // + + +
};

double Turn(const TurnRule& rule, double ratioAngle) { return rule.base + rule.sign * ratioAngle; }

}  // namespace

int CPolyField::ExtrudeOutlines(XYZ p1, XYZ p2, XYVector start, XYVector end) {
    Clear();
    // One outline empty and the other not: no side face can be made.
    if (start.empty() != end.empty()) return 0;
    const double length = DistanceXYZ(p1, p2);
    XYZVector s = XYVectorToXYZVector(std::move(start), 0.0);
    XYZVector e = XYVectorToXYZVector(std::move(end), -length);

    const double dx = p2.x - p1.x, dy = p2.y - p1.y, dz = p2.z - p1.z;
    const double h = Cathetus(dy, length);  // the direction's length in the x-z plane
    const double alpha0 = RadToDeg(AtanRatio(dy, h));
    // The table's rows for a dz of class 0 take beta0 as the angle of a
    // vanishing dz (about 90). A dz that is small but not 0 would give about
    // -90 for one sign of dx / dz and turn the body the wrong way round, so
    // such a dz counts as 0 here as well.
    const int classZ = DirectionClass(dz);
    const double beta0 = RadToDeg(AtanRatio(classZ == 0 ? 0.0 : dz, dx));
    const TurnEntry& turn = kTurns[(DirectionClass(dx) + 1) * 9 + (DirectionClass(dy) + 1) * 3 + classZ + 1];
    CGVMatrix ma, mb;
    ma.Rotate(DegToRad(Turn(turn.alpha, alpha0)), 0, 0);
    mb.Rotate(0, DegToRad(Turn(turn.beta, beta0)), 0);
    for (XYZVector* list : {&s, &e})
        for (XYZ& q : *list) {
            const CGVPunkt turned = mb.Transform(ma.Transform(PunktFromXYZ(q)));
            q = MakeXYZ(turned.m_x + p1.x, turned.m_y + p1.y, turned.m_z + p1.z);
        }
    return LoftPlaced(std::move(s), std::move(e));
}

int CPolyField::ExtrudeOutline(XYZ p1, XYZ p2, XYVector outline) { return ExtrudeOutlines(p1, p2, outline, outline); }

int CPolyField::BuildBox(XYZ p1, XYZ p2, double width, double height) {
    const XYVector outline{
        {-width / 2, -height / 2}, {-width / 2, height / 2}, {width / 2, height / 2}, {width / 2, -height / 2}};
    return ExtrudeOutlines(p1, p2, outline, outline);
}

int CPolyField::Loft(XYZVector a, XYZVector b) {
    Clear();
    if (a.empty() || b.empty()) return 0;  // the side faces need points on both sides
    return LoftPlaced(std::move(a), std::move(b));
}

int CPolyField::LoftPlaced(XYZVector a, XYZVector b) {
    const std::size_t na = a.size(), nb = b.size();
    if (!(na == nb || na == 1 || nb == 1)) return 0;
    if ((na == 0) != (nb == 0)) return 0;
    const std::size_t n = std::max(na, nb);
    for (std::size_t i = 0; i < n; ++i)
        m_Polygons.push_back(MakeXYZVector4(a[i % na], b[i % nb], b[(i + 1) % nb], a[(i + 1) % na]));
    if (!a.empty()) a.push_back(a.front());
    if (!b.empty()) b.push_back(b.front());
    m_Polygons.push_back(std::move(a));
    m_Polygons.push_back(std::move(b));
    m_bTriangulated = false;
    return static_cast<int>(n) + 2;
}
