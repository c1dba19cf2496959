/*
 * Turns polygons with corner radii, and full circles, into drawing points, boundary integrals and
 * a bounding box. roundCorners computes the tangent arcs as pieces; emitContour then walks these
 * pieces once and feeds all three outputs together, while emitCircle does the same directly for a
 * circle. The outputs are only appended to, added to or widened, so several contours can share
 * them. Direction carries the sign: counter-clockwise contours add area and clockwise ones take it
 * away.
 */
#include "orv/OrvOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orv::detail {
namespace {

// Gauss-Legendre points on [-1, 1], computed once.
struct Gauss {
    // Points and weights for an interval of length 2; callers halve the weights to integrate over
    // a parameter from 0 to 1.
    std::vector<double> x, w;
    explicit Gauss(int n) {
        x.resize(n);
        w.resize(n);
        for (int i = 0; i < n; ++i) {
            // Starting estimate for the i-th root of the Legendre polynomial of degree n, refined
            // below by Newton steps.
            double r = std::cos(std::numbers::pi * (i + 0.75) / (n + 0.5));
            for (int it = 0; it < 100; ++it) {
                // The three-term recurrence leaves the polynomial of degree n in p1 and that of
                // degree n - 1 in p0; the derivative needs both.
                double p0 = 1.0, p1 = r;
                for (int k = 2; k <= n; ++k) {
                    const double p2 = ((2.0 * k - 1.0) * r * p1 - (k - 1.0) * p0) / k;
                    p0 = p1;
                    p1 = p2;
                }
                const double dp = n * (r * p1 - p0) / (r * r - 1.0);
                const double dr = p1 / dp;
                r -= dr;
                if (std::fabs(dr) < 1e-16) {
                    x[i] = r;
                    w[i] = 2.0 / ((1.0 - r * r) * dp * dp);
                    break;
                }
            }
        }
    }
};
const Gauss& gauss() {
    static const Gauss g(16);
    return g;
}

}  // namespace

void Integrals::line(V p, V q) {
    // The integrands are cubic along a line: three points are exact.
    static const double xs[3] = {-std::sqrt(0.6), 0.0, std::sqrt(0.6)};
    static const double ws[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
    // dz over the parameter is constant along a line, so a line parallel to the y axis adds
    // nothing. From (2, 0) to (2, 3) the area term gets 2 * 3 = 6.
    for (int i = 0; i < 3; ++i) add(p + (q - p) * ((xs[i] + 1.0) / 2.0), (q.z - p.z), ws[i] / 2.0);
}

void Integrals::arc(V c, double r, double a1, double sweep) {
    const Gauss& g = gauss();
    // Two halves with 16 points each keep the angle covered by one rule small. A negative sweep
    // makes span negative, which turns the sign of the contribution.
    for (int half = 0; half < 2; ++half) {
        const double from = a1 + sweep * half / 2.0, span = sweep / 2.0;
        for (std::size_t i = 0; i < g.x.size(); ++i) {
            const double th = from + span * (g.x[i] + 1.0) / 2.0;
            const V p{c.y + r * std::cos(th), c.z + r * std::sin(th)};
            add(p, r * std::cos(th) * span, g.w[i] / 2.0);
        }
    }
}

// The lower bound is open, so -pi becomes pi; 3/2 pi becomes -pi/2.
double normalise(double a) {
    while (a <= -std::numbers::pi) a += 2 * std::numbers::pi;
    while (a > std::numbers::pi) a -= 2 * std::numbers::pi;
    return a;
}

bool intersect(V p1, V d1, V p2, V d2, V& out) {
    const double den = cross(d1, d2);
    // The bound grows with the lengths of the directions, so long vectors are not taken for
    // crossing because of round-off. On false, out is left untouched.
    if (std::fabs(den) < 1e-12 * std::max(1.0, len(d1) * len(d2))) return false;
    // s may lie outside 0 to 1: the lines are unbounded, not segments.
    const double s = cross(p2 - p1, d2) / den;
    out = p1 + d1 * s;
    return true;
}

std::vector<Piece> roundCorners(std::vector<Corner> corners) {
    // Drop repeated points and straight-through vertices.
    for (bool changed = true; changed && corners.size() > 2;) {
        // Each removal gives its neighbours new edges, so passes repeat until one changes nothing;
        // two corners are left at the least.
        changed = false;
        for (std::size_t i = 0; i < corners.size() && corners.size() > 2; ++i) {
            const std::size_t n = corners.size();
            const V a = corners[(i + n - 1) % n].v, v = corners[i].v, b = corners[(i + 1) % n].v;
            if (len(v - a) < kEps || std::fabs(cross(unit(v - a), unit(b - v))) < 1e-12) {
                if (len(v - a) >= kEps && dot(v - a, b - v) < 0) continue;  // a spike is kept
                // When v repeats a, the larger of the two radii stays with a.
                corners[(i + n - 1) % n].r = std::max(corners[(i + n - 1) % n].r, len(v - a) < kEps ? corners[i].r : 0.0);
                corners.erase(corners.begin() + static_cast<long>(i));
                changed = true;
            }
        }
    }
    const std::size_t n = corners.size();
    std::vector<Piece> pieces(n);
    std::vector<double> d(n, 0.0), theta(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        const V v = corners[i].v;
        const V u1 = unit(corners[(i + n - 1) % n].v - v), u2 = unit(corners[(i + 1) % n].v - v);
        // The angle between the two edges at the corner. The tangent points lie r / tan(theta / 2)
        // from the vertex: a radius of 1 at a right angle gives 1.
        theta[i] = std::acos(std::clamp(dot(u1, u2), -1.0, 1.0));
        // Near 0 or pi the tangent length runs to infinity or zero, so such corners stay sharp.
        if (corners[i].r > 0 && theta[i] > 1e-6 && theta[i] < std::numbers::pi - 1e-6)
            d[i] = corners[i].r / std::tan(theta[i] / 2.0);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t ip = (i + n - 1) % n, in = (i + 1) % n;
        const V v = corners[i].v;
        Piece& pc = pieces[i];
        pc.v = v;
        if (d[i] <= 0) continue;
        // Two radii on one edge share it.
        const double lp = len(corners[ip].v - v), ln = len(corners[in].v - v);
        // The edge is divided in proportion to the tangent lengths: 4 and 2 on an edge of 3 get 2
        // and 1. This needs d of both neighbours, hence the separate loop.
        const double limit = std::min(lp * (d[ip] > 0 ? d[i] / (d[i] + d[ip]) : 1.0),
                                      ln * (d[in] > 0 ? d[i] / (d[i] + d[in]) : 1.0));
        const double di = std::min(d[i], limit);
        if (di < kEps) continue;
        // A shortened tangent length shrinks the radius with it, so the arc still touches both
        // edges.
        const double r = di * std::tan(theta[i] / 2.0);
        const V u1 = unit(corners[ip].v - v), u2 = unit(corners[in].v - v);
        pc.arc = true;
        pc.r = r;
        pc.t1 = v + u1 * di;
        pc.t2 = v + u2 * di;
        // The centre lies on the bisector of the corner, r / sin(theta / 2) from the vertex.
        pc.c = v + unit(u1 + u2) * (r / std::sin(theta[i] / 2.0));
        pc.a1 = std::atan2(pc.t1.z - pc.c.z, pc.t1.y - pc.c.y);
        // Normalising picks the short way round; a positive sweep runs counter-clockwise.
        pc.sweep = normalise(std::atan2(pc.t2.z - pc.c.z, pc.t2.y - pc.c.y) - pc.a1);
    }
    return pieces;
}

void emitContour(const std::vector<Piece>& pieces, std::vector<ORVdefDrawPt>& out, Integrals& in, double box[4]) {
    if (pieces.empty()) return;
    auto push = [&](V p, int type) {
        out.push_back(ORVdefDrawPt{p.y, p.z, type, 0});
        // Types 2 and -2 mark arc centres, which do not lie on the contour and must not widen the
        // box.
        if (type != 2 && type != -2) {
            box[0] = std::min(box[0], p.y);
            box[1] = std::min(box[1], p.z);
            box[2] = std::max(box[2], p.y);
            box[3] = std::max(box[3], p.z);
        }
    };
    const V start = pieces[0].arc ? pieces[0].t1 : pieces[0].v;
    V cur = start;
    bool first = true;
    for (const Piece& pc : pieces) {
        const V to = pc.arc ? pc.t1 : pc.v;
        if (!first) in.line(cur, to);
        push(to, first ? 0 : 1);
        first = false;
        cur = to;
        if (pc.arc) {
            push(pc.c, pc.sweep > 0 ? 2 : -2);
            push(pc.t2, 1);
            in.arc(pc.c, pc.r, pc.a1, pc.sweep);
            // The arc's extreme points where it crosses an axis direction.
            for (int k = -4; k <= 4; ++k) {
                const double a = k * std::numbers::pi / 2.0;
                // An arc from -45 degrees with a sweep of 90 has the axis direction 0 at rel = 45,
                // inside the sweep, so its rightmost point counts. Several k give the same
                // direction, which min and max tolerate.
                const double rel = normalise(a - pc.a1);
                if ((pc.sweep > 0 && rel > 0 && rel < pc.sweep) || (pc.sweep < 0 && rel < 0 && rel > pc.sweep)) {
                    const V e{pc.c.y + pc.r * std::cos(a), pc.c.z + pc.r * std::sin(a)};
                    box[0] = std::min(box[0], e.y);
                    box[1] = std::min(box[1], e.z);
                    box[2] = std::max(box[2], e.y);
                    box[3] = std::max(box[3], e.z);
                }
            }
            cur = pc.t2;
        }
    }
    // The integrals hold only for a closed boundary, so the last stretch back to the start is part
    // of them.
    in.line(cur, start);
    push(start, 1);
}

void emitCircle(V c, double r, bool hole, std::vector<ORVdefDrawPt>& out, Integrals& in, double box[4]) {
    const int type = hole ? -2 : 2;
    // A hole runs clockwise, so its arcs subtract from the integrals.
    const double step = hole ? -std::numbers::pi / 2.0 : std::numbers::pi / 2.0;
    out.push_back(ORVdefDrawPt{c.y + r, c.z, 0, 0});
    for (int k = 1; k <= 4; ++k) {
        // Each quarter is written as its centre, whose type gives the direction, followed by its
        // end point.
        out.push_back(ORVdefDrawPt{c.y, c.z, type, 0});
        const double a = step * k;
        out.push_back(ORVdefDrawPt{c.y + r * std::cos(a), c.z + r * std::sin(a), 1, 0});
        in.arc(c, r, step * (k - 1), step);
    }
    box[0] = std::min(box[0], c.y - r);
    box[1] = std::min(box[1], c.z - r);
    box[2] = std::max(box[2], c.y + r);
    box[3] = std::max(box[3], c.z + r);
}

}  // namespace orv::detail
