/*
 * Integrates thin-walled section values in closed form over straight mid-line segments, each of
 * constant thickness. The warping routine drives the rest: it takes centroid and moments from
 * midValues, runs sectorial about the centroid to locate the shear centre, then runs it again
 * about that point for Iw. Segment node numbers index the per-node arrays, so they must lie from 0
 * to nodes - 1. The two torsion formulas at the end share nothing with this path.
 */
#include "orv/OrvThinWalled.h"

#include <cmath>
#include <deque>

namespace orv::detail {

MidValues midValues(const std::vector<MidSegment>& segs) {
    MidValues m;
    double sy = 0, sz = 0;
    for (const MidSegment& s : segs) {
        const double dA = s.t * len(s.b - s.a);
        m.A += dA;
        sy += dA * (s.a.y + s.b.y) / 2.0;
        sz += dA * (s.a.z + s.b.z) / 2.0;
    }
    // Without area there is no centroid to divide for; the moments stay zero, and warping tests A
    // for this case.
    if (m.A <= 0) return m;
    m.y0 = sy / m.A;
    m.z0 = sz / m.A;
    for (const MidSegment& s : segs) {
        const double dA = s.t * len(s.b - s.a);
        const V a = s.a - V{m.y0, m.z0}, b = s.b - V{m.y0, m.z0};
        // Exact integral of a squared linear function: ends at y = -1 and 1 give (1 - 1 + 1) / 3 =
        // 1/3 of dA, where the midpoint alone would give 0.
        m.Iz += dA * (a.y * a.y + a.y * b.y + b.y * b.y) / 3.0;
        m.Iy += dA * (a.z * a.z + a.z * b.z + b.z * b.z) / 3.0;
        m.Iyz += dA * (2 * a.y * a.z + a.y * b.z + b.y * a.z + 2 * b.y * b.z) / 6.0;
    }
    return m;
}

std::vector<double> sectorial(const std::vector<MidSegment>& segs, int nodes, V pole, double area) {
    std::vector<double> w(static_cast<std::size_t>(nodes), 0.0);
    std::vector<bool> seen(static_cast<std::size_t>(nodes), false);
    std::vector<std::vector<int>> adj(static_cast<std::size_t>(nodes));
    std::vector<V> pos(static_cast<std::size_t>(nodes));
    for (std::size_t i = 0; i < segs.size(); ++i) {
        adj[static_cast<std::size_t>(segs[i].na)].push_back(static_cast<int>(i));
        adj[static_cast<std::size_t>(segs[i].nb)].push_back(static_cast<int>(i));
        pos[static_cast<std::size_t>(segs[i].na)] = segs[i].a;
        pos[static_cast<std::size_t>(segs[i].nb)] = segs[i].b;
    }
    // Unconnected groups of plates each get their own walk, starting at ω = 0.
    for (int startNode = 0; startNode < nodes; ++startNode) {
        if (seen[static_cast<std::size_t>(startNode)] || adj[static_cast<std::size_t>(startNode)].empty()) continue;
        std::deque<int> queue{startNode};
        seen[static_cast<std::size_t>(startNode)] = true;
        while (!queue.empty()) {
            const int u = queue.front();
            queue.pop_front();
            for (int si : adj[static_cast<std::size_t>(u)]) {
                const MidSegment& s = segs[static_cast<std::size_t>(si)];
                const int v = s.na == u ? s.nb : s.na;
                // A node keeps the value of the first path to reach it, so a segment that closes a
                // ring adds nothing.
                if (seen[static_cast<std::size_t>(v)]) continue;
                const V pu = pos[static_cast<std::size_t>(u)], pv = pos[static_cast<std::size_t>(v)];
                w[static_cast<std::size_t>(v)] = w[static_cast<std::size_t>(u)] + cross(pu - pole, pv - pu);
                seen[static_cast<std::size_t>(v)] = true;
                queue.push_back(v);
            }
        }
    }
    double mean = 0;
    for (const MidSegment& s : segs)
        mean += s.t * len(s.b - s.a) * (w[static_cast<std::size_t>(s.na)] + w[static_cast<std::size_t>(s.nb)]) / 2.0;
    // The shift makes ∫ ω dA zero only if area is the sum over these same segments.
    if (area > 0)
        for (double& x : w) x -= mean / area;
    return w;
}

WarpingValues warping(const std::vector<MidSegment>& segs, int nodes) {
    WarpingValues r;
    const MidValues m = midValues(segs);
    const V c{m.y0, m.z0};
    r.shear = c;
    if (m.A <= 0) return r;
    auto products = [&](const std::vector<double>& w, double& iyw, double& izw, double& iww) {
        iyw = izw = iww = 0;
        for (const MidSegment& s : segs) {
            const double dA = s.t * len(s.b - s.a);
            const V a = s.a - c, b = s.b - c;
            const double wa = w[static_cast<std::size_t>(s.na)], wb = w[static_cast<std::size_t>(s.nb)];
            iyw += dA * (2 * a.y * wa + a.y * wb + b.y * wa + 2 * b.y * wb) / 6.0;
            izw += dA * (2 * a.z * wa + a.z * wb + b.z * wa + 2 * b.z * wb) / 6.0;
            iww += dA * (wa * wa + wa * wb + wb * wb) / 3.0;
        }
    };
    double iww = 0;
    products(sectorial(segs, nodes, c, m.A), r.Iyw, r.Izw, iww);
    // Shear centre: the pole about which ω has no product with y or z.
    const double det = m.Iy * m.Iz - m.Iyz * m.Iyz;
    // With all mid-lines on one straight line det vanishes up to rounding, and the centroid stays
    // as the shear centre.
    if (std::fabs(det) > 1e-18) {
        const double dy = (m.Iz * r.Izw - m.Iyz * r.Iyw) / det;
        const double dz = (m.Iyz * r.Izw - m.Iy * r.Iyw) / det;
        r.shear = c + V{dy, dz};
    }
    double iyw = 0, izw = 0;
    // Only Iw is kept from this second pass; r.Iyw and r.Izw remain the products about the
    // centroid.
    products(sectorial(segs, nodes, r.shear, m.A), iyw, izw, r.Iw);
    return r;
}

// With t = s = r = 1, alpha is 0.245 and d is 5.25 / 3 = 1.75, which gives about 2.30. Without a
// radius the fillet adds nothing.
double filletTorsion(double t, double s, double r) {
    if (r <= 0 || t <= 0 || s <= 0) return 0.0;
    const double alpha = (0.145 + 0.1 * r / t) * s / t;
    const double d = ((t + r) * (t + r) + s * (r + s / 4.0)) / (2.0 * r + t);
    return alpha * d * d * d * d;
}

// A taper from 1 to 3 over length 12 gives 12 * 4 * 10 / 12 = 40, while the mean thickness 2 would
// give only 32.
double stVenant(double length, double ta, double tb) {
    return length * (ta + tb) * (ta * ta + tb * tb) / 12.0;
}

}  // namespace orv::detail
