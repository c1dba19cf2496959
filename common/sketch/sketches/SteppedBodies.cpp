// A round rod and a rectangular bar whose section changes in halving steps
// from one end towards the other, and two line grids in 3D.
#include "sketch/sketches/SteppedBodies.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas3D.h"
#include "sketch/Primitives.h"
#include "helpers/PointTransforms.h"
#include "helpers/SmallMaths.h"

namespace {

// The pieces get no shorter than this percentage of the whole length.
constexpr double kSmallestPercent = 1.0;

void Floats(const XYZ& p, float* out) {
    out[0] = static_cast<float>(p.x);
    out[1] = static_cast<float>(p.y);
    out[2] = static_cast<float>(p.z);
}

// One body of the halving sequence: from its start point (the division
// point) to its end point, with the section size at each.
struct Piece {
    XYZ start, end;
    double startSize, endSize;
};

// Bodies from `to` towards `from`, each half as long as the one before; the
// size at `to` is a, at the first division point b, then growing from a
// towards b by the square root of the remaining share (never beyond b).
std::vector<Piece> HalvingSequence(XYZ from, XYZ to, double first, double second, int steps) {
    const double a = std::fabs(first), b = std::fabs(second), D = AbsDiff(a, b);
    std::vector<Piece> pieces;
    double p = 100;
    XYZ end = to;
    double endSize = a, startSize = b;
    for (int k = 1; k <= steps; ++k) {
        p /= 2;
        if (p < kSmallestPercent) break;
        const XYZ start = XYZAtPercent(from, to, p);
        pieces.push_back(Piece{start, end, startSize, endSize});
        end = start;
        endSize = startSize;
        startSize = std::min(b, std::sqrt(p / 100) * D + a);
    }
    return pieces;
}

// Defines the end profile, then the start profile (numbers negated without
// profile detail), and extrudes from the start to the end.
void Extrude(graph3d::Canvas* view, const Piece& piece, const std::vector<float>& endProfile,
             const std::vector<float>& startProfile, bool profileDetail) {
    LONG endNumber = view->DefineProfile(static_cast<LONG>(endProfile.size() / 2), endProfile.data());
    LONG startNumber = view->DefineProfile(static_cast<LONG>(startProfile.size() / 2), startProfile.data());
    if (!profileDetail) {
        endNumber = -endNumber;
        startNumber = -startNumber;
    }
    float a[3], b[3];
    Floats(piece.start, a);
    Floats(piece.end, b);
    view->ExtrudeProfile(a, b, startNumber, endNumber, 0.0f);
}

std::vector<float> Circle(double radius, int n) {
    std::vector<float> points;
    for (int j = 0; j < n; ++j) {
        const double angle = 2 * std::numbers::pi * j / n;
        points.push_back(static_cast<float>(radius * std::cos(angle)));
        points.push_back(static_cast<float>(radius * std::sin(angle)));
    }
    return points;
}

std::vector<float> Rectangle(double width, double height) {
    const float w = static_cast<float>(width / 2), h = static_cast<float>(height / 2);
    return {w, h, w, -h, -w, -h, -w, h, w, h};
}

XYZ Plus(XYZ p, double dx, double dy, double dz) { return MakeXYZ(p.x + dx, p.y + dy, p.z + dz); }

}  // namespace

void CDrawStyle::DrawSteppedRod3D(graph3d::Canvas* view, XYZ from, XYZ to, float d1, float d2, int segments, int steps) {
    if (!view) return;
    const int n = current.profileDetail ? segments : segments / 2;
    if (n <= 0) return;  // a circle of no points: nothing to extrude
    for (const Piece& piece : HalvingSequence(from, to, d1, d2, steps))
        Extrude(view, piece, Circle(piece.endSize * 0.5, n), Circle(piece.startSize * 0.5, n), current.profileDetail);
}

void CDrawStyle::DrawSteppedBar3D(graph3d::Canvas* view, XYZ from, XYZ to, float height, float w1, float w2, int steps) {
    if (!view) return;
    for (const Piece& piece : HalvingSequence(from, to, w1, w2, steps))
        Extrude(view, piece, Rectangle(piece.endSize, height), Rectangle(piece.startSize, height),
                current.profileDetail);
}

void DrawGridQuad3D(graph3d::Canvas* view, XYZ p1, XYZ p2, XYZ p3, XYZ p4, int n) {
    if (!view || n < 0) return;
    // Each line's ends advance by their own step from one line to the next.
    const auto family = [&](XYZ start, XYZ startTowards, XYZ end, XYZ endTowards) {
        const double k = n > 0 ? 1.0 / n : 0.0;
        const XYZ ds =
            MakeXYZ((startTowards.x - start.x) * k, (startTowards.y - start.y) * k, (startTowards.z - start.z) * k);
        const XYZ de = MakeXYZ((endTowards.x - end.x) * k, (endTowards.y - end.y) * k, (endTowards.z - end.z) * k);
        for (int i = 0; i <= n; ++i) {
            DrawLine3D(view, start, end);
            start = Plus(start, ds.x, ds.y, ds.z);
            end = Plus(end, de.x, de.y, de.z);
        }
    };
    family(p1, p2, p4, p3);
    family(p1, p4, p2, p3);
}

void DrawGridBox3D(graph3d::Canvas* view, XYZ origin, XYZ sizes, int n) {
    if (!view || n < 0) return;
    const double k = n > 0 ? 1.0 / n : 0.0;
    const double sx = sizes.x, sy = sizes.y, sz = sizes.z;
    for (int i = 0; i <= n; ++i) {
        const XYZ start = Plus(origin, 0, i * sy * k, i * sz * k);
        DrawLine3D(view, start, Plus(start, sx, 0, 0));
    }
    for (int i = 0; i <= n; ++i) {
        const XYZ start = Plus(origin, i * sx * k, 0, i * sz * k);
        DrawLine3D(view, start, Plus(start, 0, sy, 0));
    }
    for (int i = 0; i <= n; ++i) {
        const XYZ start = Plus(origin, i * sx * k, i * sy * k, 0);
        DrawLine3D(view, start, Plus(start, 0, 0, sz));
    }
}
