#include "orv/OrvSection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <numbers>

namespace orv::detail {
namespace {

constexpr double kEps = 1e-7;  // cm: points closer than this are one point

struct V {
    double y = 0.0;
    double z = 0.0;
};
V operator+(V a, V b) { return {a.y + b.y, a.z + b.z}; }
V operator-(V a, V b) { return {a.y - b.y, a.z - b.z}; }
V operator*(V a, double f) { return {a.y * f, a.z * f}; }
double dot(V a, V b) { return a.y * b.y + a.z * b.z; }
double cross(V a, V b) { return a.y * b.z - a.z * b.y; }
double len(V a) { return std::hypot(a.y, a.z); }
V unit(V a) {
    const double l = len(a);
    return l > 0.0 ? a * (1.0 / l) : V{};
}
V leftOf(V d) { return {-d.z, d.y}; }

// Gauss-Legendre points on [-1, 1], computed once.
struct Gauss {
    std::vector<double> x, w;
    explicit Gauss(int n) {
        x.resize(n);
        w.resize(n);
        for (int i = 0; i < n; ++i) {
            double r = std::cos(std::numbers::pi * (i + 0.75) / (n + 0.5));
            for (int it = 0; it < 100; ++it) {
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

// Area integrals of a region, gathered along its boundary (Green's theorem:
// ∫∫ f dA = ∮ F dz with ∂F/∂y = f).
struct Integrals {
    double a = 0, sy = 0, sz = 0, yy = 0, zz = 0, yz = 0;
    void add(V p, double dzdt, double weight) {
        const double f = weight * dzdt;
        a += f * p.y;
        sy += f * p.y * p.y / 2.0;
        sz += f * p.y * p.z;
        yy += f * p.y * p.y * p.y / 3.0;
        zz += f * p.y * p.z * p.z;
        yz += f * p.y * p.y * p.z / 2.0;
    }
    void line(V p, V q) {
        // The integrands are cubic along a line: three points are exact.
        static const double xs[3] = {-std::sqrt(0.6), 0.0, std::sqrt(0.6)};
        static const double ws[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
        for (int i = 0; i < 3; ++i) add(p + (q - p) * ((xs[i] + 1.0) / 2.0), (q.z - p.z), ws[i] / 2.0);
    }
    void arc(V c, double r, double a1, double sweep) {
        const Gauss& g = gauss();
        for (int half = 0; half < 2; ++half) {
            const double from = a1 + sweep * half / 2.0, span = sweep / 2.0;
            for (std::size_t i = 0; i < g.x.size(); ++i) {
                const double th = from + span * (g.x[i] + 1.0) / 2.0;
                const V p{c.y + r * std::cos(th), c.z + r * std::sin(th)};
                add(p, r * std::cos(th) * span, g.w[i] / 2.0);
            }
        }
    }
};

// A plate as its wall line describes it.
struct Plate {
    int type = 0;
    V p, q, dir, left;
    double length = 0, t1 = 0, t2 = 0;
    double r[4] = {};
    double t(double s) const { return t1 + (t2 - t1) * s; }
    double leftOff(double s) const {
        return type == ORV_WLINE_LEFT ? t(s) : type == ORV_WLINE_RIGHT ? 0.0 : t(s) / 2.0;
    }
    double rightOff(double s) const {
        return type == ORV_WLINE_RIGHT ? t(s) : type == ORV_WLINE_LEFT ? 0.0 : t(s) / 2.0;
    }
    V at(double s) const { return p + (q - p) * s; }
    V mid(double s) const { return at(s) + left * ((leftOff(s) - rightOff(s)) / 2.0); }
};

// A piece of a plate between two nodes (plates are split where another plate ends on them).
struct Segment {
    int plate;
    double sa, sb;
    int a, b;  // nodes
};

struct Corner {
    V v;
    double r = 0.0;
};

// A contour piece: a sharp vertex, or an arc from t1 around c to t2.
struct Piece {
    bool arc = false;
    V v, t1, c, t2;
    double r = 0, a1 = 0, sweep = 0;
};

double normalise(double a) {
    while (a <= -std::numbers::pi) a += 2 * std::numbers::pi;
    while (a > std::numbers::pi) a -= 2 * std::numbers::pi;
    return a;
}

bool intersect(V p1, V d1, V p2, V d2, V& out) {
    const double den = cross(d1, d2);
    if (std::fabs(den) < 1e-12 * std::max(1.0, len(d1) * len(d2))) return false;
    const double s = cross(p2 - p1, d2) / den;
    out = p1 + d1 * s;
    return true;
}

// Rounds the corners of a closed polygon: each radius becomes a tangent arc.
std::vector<Piece> roundCorners(std::vector<Corner> corners) {
    // Drop repeated points and straight-through vertices.
    for (bool changed = true; changed && corners.size() > 2;) {
        changed = false;
        for (std::size_t i = 0; i < corners.size() && corners.size() > 2; ++i) {
            const std::size_t n = corners.size();
            const V a = corners[(i + n - 1) % n].v, v = corners[i].v, b = corners[(i + 1) % n].v;
            if (len(v - a) < kEps || std::fabs(cross(unit(v - a), unit(b - v))) < 1e-12) {
                if (len(v - a) >= kEps && dot(v - a, b - v) < 0) continue;  // a spike is kept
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
        theta[i] = std::acos(std::clamp(dot(u1, u2), -1.0, 1.0));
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
        const double limit = std::min(lp * (d[ip] > 0 ? d[i] / (d[i] + d[ip]) : 1.0),
                                      ln * (d[in] > 0 ? d[i] / (d[i] + d[in]) : 1.0));
        const double di = std::min(d[i], limit);
        if (di < kEps) continue;
        const double r = di * std::tan(theta[i] / 2.0);
        const V u1 = unit(corners[ip].v - v), u2 = unit(corners[in].v - v);
        pc.arc = true;
        pc.r = r;
        pc.t1 = v + u1 * di;
        pc.t2 = v + u2 * di;
        pc.c = v + unit(u1 + u2) * (r / std::sin(theta[i] / 2.0));
        pc.a1 = std::atan2(pc.t1.z - pc.c.z, pc.t1.y - pc.c.y);
        pc.sweep = normalise(std::atan2(pc.t2.z - pc.c.z, pc.t2.y - pc.c.y) - pc.a1);
    }
    return pieces;
}

void emitContour(const std::vector<Piece>& pieces, std::vector<ORVdefDrawPt>& out, Integrals& in, double box[4]) {
    if (pieces.empty()) return;
    auto push = [&](V p, int type) {
        out.push_back(ORVdefDrawPt{p.y, p.z, type, 0});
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
    in.line(cur, start);
    push(start, 1);
}

// A full circle as four quarter arcs, counter-clockwise for an outer
// boundary, clockwise for a hole.
void emitCircle(V c, double r, bool hole, std::vector<ORVdefDrawPt>& out, Integrals& in, double box[4]) {
    const int type = hole ? -2 : 2;
    const double step = hole ? -std::numbers::pi / 2.0 : std::numbers::pi / 2.0;
    out.push_back(ORVdefDrawPt{c.y + r, c.z, 0, 0});
    for (int k = 1; k <= 4; ++k) {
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

// The mid-line model of the plates: what thin-walled theory works on.
struct MidSegment {
    V a, b;
    double t;
    int na, nb;
};

struct MidValues {
    double A = 0, y0 = 0, z0 = 0, Iy = 0, Iz = 0, Iyz = 0;
};

MidValues midValues(const std::vector<MidSegment>& segs) {
    MidValues m;
    double sy = 0, sz = 0;
    for (const MidSegment& s : segs) {
        const double dA = s.t * len(s.b - s.a);
        m.A += dA;
        sy += dA * (s.a.y + s.b.y) / 2.0;
        sz += dA * (s.a.z + s.b.z) / 2.0;
    }
    if (m.A <= 0) return m;
    m.y0 = sy / m.A;
    m.z0 = sz / m.A;
    for (const MidSegment& s : segs) {
        const double dA = s.t * len(s.b - s.a);
        const V a = s.a - V{m.y0, m.z0}, b = s.b - V{m.y0, m.z0};
        m.Iz += dA * (a.y * a.y + a.y * b.y + b.y * b.y) / 3.0;
        m.Iy += dA * (a.z * a.z + a.z * b.z + b.z * b.z) / 3.0;
        m.Iyz += dA * (2 * a.y * a.z + a.y * b.z + b.y * a.z + 2 * b.y * b.z) / 6.0;
    }
    return m;
}

// Sectorial coordinates of an open (tree) mid-line model about a pole,
// normalised so that ∫ ω dA = 0.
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
    if (area > 0)
        for (double& x : w) x -= mean / area;
    return w;
}

struct WarpingValues {
    double Iyw = 0, Izw = 0, Iw = 0;
    V shear;
};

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
    if (std::fabs(det) > 1e-18) {
        const double dy = (m.Iz * r.Izw - m.Iyz * r.Iyw) / det;
        const double dz = (m.Iyz * r.Izw - m.Iy * r.Iyw) / det;
        r.shear = c + V{dy, dz};
    }
    double iyw = 0, izw = 0;
    products(sectorial(segs, nodes, r.shear, m.A), iyw, izw, r.Iw);
    return r;
}

// Torsion constant of a rolled T-junction fillet (the root fillets of one
// web end), as in the rolled-section tables: alpha D^4.
double filletTorsion(double t, double s, double r) {
    if (r <= 0 || t <= 0 || s <= 0) return 0.0;
    const double alpha = (0.145 + 0.1 * r / t) * s / t;
    const double d = ((t + r) * (t + r) + s * (r + s / 4.0)) / (2.0 * r + t);
    return alpha * d * d * d * d;
}

// ∫ t³ ds / 3 over a length with linear thickness from ta to tb.
double stVenant(double length, double ta, double tb) {
    return length * (ta + tb) * (ta * ta + tb * tb) / 12.0;
}

}  // namespace

SectionResult AnalyseSection(const std::vector<ORVdefWLine>& lines) {
    SectionResult res;
    std::vector<Plate> plates;
    std::vector<int> plateLine;
    std::vector<const ORVdefWLine*> rings;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ORVdefWLine& l = lines[i];
        if (!std::isfinite(l.y1) || !std::isfinite(l.z1) || !std::isfinite(l.y2) || !std::isfinite(l.z2) ||
            !std::isfinite(l.t1) || !std::isfinite(l.t2))
            continue;
        if (l.type == ORV_WLINE_RING) {
            if (l.t1 > 0 && std::hypot(l.y2 - l.y1, l.z2 - l.z1) > l.t1 / 2.0) rings.push_back(&l);
            continue;
        }
        Plate p;
        p.type = l.type <= ORV_WLINE_RIGHT ? l.type : ORV_WLINE_CENTRED;
        p.p = {l.y1, l.z1};
        p.q = {l.y2, l.z2};
        p.length = len(p.q - p.p);
        p.t1 = std::max(0.0, l.t1);
        p.t2 = std::max(0.0, l.t2);
        if (p.length < kEps || (p.t1 <= 0 && p.t2 <= 0)) continue;
        p.dir = unit(p.q - p.p);
        p.left = leftOf(p.dir);
        const double rs[4] = {l.r0, l.r1, l.r2, l.r3};
        for (int k = 0; k < 4; ++k) p.r[k] = std::isfinite(rs[k]) ? std::max(0.0, rs[k]) : 0.0;
        plates.push_back(p);
        plateLine.push_back(static_cast<int>(i));
    }
    if (plates.empty() && rings.empty()) return res;

    // Nodes: plate ends, merged when they coincide.
    std::vector<V> nodes;
    auto nodeOf = [&](V v) {
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (len(nodes[i] - v) < 1e-5) return static_cast<int>(i);
        nodes.push_back(v);
        return static_cast<int>(nodes.size() - 1);
    };
    std::vector<std::array<int, 2>> ends(plates.size());
    for (std::size_t i = 0; i < plates.size(); ++i) ends[i] = {nodeOf(plates[i].p), nodeOf(plates[i].q)};
    // Split plates where a node lies inside them.
    std::vector<Segment> segs;
    std::vector<std::vector<int>> interiorOf(nodes.size());  // plates a node lies inside
    for (std::size_t i = 0; i < plates.size(); ++i) {
        const Plate& p = plates[i];
        std::vector<std::pair<double, int>> cuts{{0.0, ends[i][0]}, {1.0, ends[i][1]}};
        for (std::size_t n = 0; n < nodes.size(); ++n) {
            const V d = nodes[n] - p.p;
            const double s = dot(d, p.dir) / p.length;
            if (s > 1e-6 && s < 1 - 1e-6 && std::fabs(cross(p.dir, d)) < 1e-5) {
                cuts.push_back({s, static_cast<int>(n)});
                interiorOf[n].push_back(static_cast<int>(i));
            }
        }
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k)
            segs.push_back({static_cast<int>(i), cuts[k].first, cuts[k + 1].first, cuts[k].second, cuts[k + 1].second});
    }

    // Outline: trace the boundary of the plates' union, keeping the solid on
    // the left; half-edge 2k runs along segment k, 2k+1 against it.
    std::vector<std::vector<int>> out(nodes.size());
    for (std::size_t k = 0; k < segs.size(); ++k) {
        out[static_cast<std::size_t>(segs[k].a)].push_back(static_cast<int>(2 * k));
        out[static_cast<std::size_t>(segs[k].b)].push_back(static_cast<int>(2 * k + 1));
    }
    auto from = [&](int h) { return h % 2 ? segs[h / 2].b : segs[h / 2].a; };
    auto to = [&](int h) { return h % 2 ? segs[h / 2].a : segs[h / 2].b; };
    auto angleOf = [&](int h) {
        const V d = nodes[static_cast<std::size_t>(to(h))] - nodes[static_cast<std::size_t>(from(h))];
        return std::atan2(d.z, d.y);
    };
    auto next = [&](int h) {
        const int v = to(h);
        const double back = angleOf(h ^ 1);
        int best = h ^ 1;
        double bestTurn = 2 * std::numbers::pi;
        for (int o : out[static_cast<std::size_t>(v)]) {
            if (o == (h ^ 1)) continue;
            double turn = angleOf(o) - back;
            while (turn <= 1e-9) turn += 2 * std::numbers::pi;
            if (turn < bestTurn) {
                bestTurn = turn;
                best = o;
            }
        }
        return best;
    };
    // The face on the right of a half-edge at its start (s of from) and end.
    auto faceRight = [&](int h, V& a, V& b) {
        const Segment& s = segs[static_cast<std::size_t>(h / 2)];
        const Plate& p = plates[static_cast<std::size_t>(s.plate)];
        if (h % 2 == 0) {
            a = p.at(s.sa) - p.left * p.rightOff(s.sa);
            b = p.at(s.sb) - p.left * p.rightOff(s.sb);
        } else {
            a = p.at(s.sb) + p.left * p.leftOff(s.sb);
            b = p.at(s.sa) + p.left * p.leftOff(s.sa);
        }
    };
    // The radius a plate gives to the corner on the right of h at its end node.
    auto radiusAtEnd = [&](int h) {
        const Segment& s = segs[static_cast<std::size_t>(h / 2)];
        const Plate& p = plates[static_cast<std::size_t>(s.plate)];
        const double sEnd = h % 2 ? s.sa : s.sb;
        const bool rightOfPlate = h % 2 == 0;
        if (sEnd <= 0.0) return rightOfPlate ? p.r[1] : p.r[0];
        if (sEnd >= 1.0) return rightOfPlate ? p.r[3] : p.r[2];
        return 0.0;
    };
    auto radiusAtStart = [&](int h) {
        const Segment& s = segs[static_cast<std::size_t>(h / 2)];
        const Plate& p = plates[static_cast<std::size_t>(s.plate)];
        const double sStart = h % 2 ? s.sb : s.sa;
        const bool rightOfPlate = h % 2 == 0;
        if (sStart <= 0.0) return rightOfPlate ? p.r[1] : p.r[0];
        if (sStart >= 1.0) return rightOfPlate ? p.r[3] : p.r[2];
        return 0.0;
    };

    Integrals in;
    double box[4] = {1e300, 1e300, -1e300, -1e300};
    std::vector<bool> used(2 * segs.size(), false);
    for (std::size_t h0 = 0; h0 < used.size(); ++h0) {
        if (used[h0]) continue;
        std::vector<int> cycle;
        for (int h = static_cast<int>(h0); !used[static_cast<std::size_t>(h)]; h = next(h)) {
            used[static_cast<std::size_t>(h)] = true;
            cycle.push_back(h);
        }
        std::vector<Corner> corners;
        for (std::size_t i = 0; i < cycle.size(); ++i) {
            const int h1 = cycle[i], h2 = cycle[(i + 1) % cycle.size()];
            V a1, b1, a2, b2;
            faceRight(h1, a1, b1);
            faceRight(h2, a2, b2);
            if (h2 == (h1 ^ 1)) {  // a free end: around the plate's end face
                corners.push_back({b1, radiusAtEnd(h1)});
                corners.push_back({a2, radiusAtStart(h2)});
                continue;
            }
            V x;
            if (intersect(a1, b1 - a1, a2, b2 - a2, x)) {
                corners.push_back({x, std::max(radiusAtEnd(h1), radiusAtStart(h2))});
            } else if (len(b1 - a2) > kEps) {
                corners.push_back({b1, 0.0});
                corners.push_back({a2, 0.0});
            }
        }
        if (corners.size() >= 3) emitContour(roundCorners(corners), res.points, in, box);
    }
    for (const ORVdefWLine* ring : rings) {
        const V c{ring->y1, ring->z1};
        const double rm = std::hypot(ring->y2 - ring->y1, ring->z2 - ring->z1);
        emitCircle(c, rm + ring->t1 / 2.0, false, res.points, in, box);
        emitCircle(c, rm - ring->t1 / 2.0, true, res.points, in, box);
    }
    if (!(in.a > 1e-12)) return res;

    ORVdefGqs& g = res.gqs;
    g.A = in.a;
    g.y0 = in.sy / in.a;
    g.z0 = in.sz / in.a;
    g.Ayy = in.zz - in.a * g.z0 * g.z0;
    g.Azz = in.yy - in.a * g.y0 * g.y0;
    g.Ayz = in.yz - in.a * g.y0 * g.z0;
    const double phi = 0.5 * std::atan2(-2.0 * g.Ayz, g.Ayy - g.Azz);
    g.phi = std::fabs(g.Ayz) < 1e-9 * std::max(1.0, g.Ayy + g.Azz) ? 0.0 : phi * 180.0 / std::numbers::pi;
    const double mean = (g.Ayy + g.Azz) / 2.0, rad = std::hypot((g.Ayy - g.Azz) / 2.0, g.Ayz);

    // Mid-line model: node positions where the plates' mid-lines meet.
    std::vector<V> midPos(nodes.size());
    std::vector<std::vector<std::pair<int, double>>> atNode(nodes.size());  // plate, parameter
    for (const Segment& s : segs) {
        atNode[static_cast<std::size_t>(s.a)].push_back({s.plate, s.sa});
        atNode[static_cast<std::size_t>(s.b)].push_back({s.plate, s.sb});
    }
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        const auto& list = atNode[n];
        if (list.empty()) continue;
        const Plate& p0 = plates[static_cast<std::size_t>(list[0].first)];
        midPos[n] = p0.mid(list[0].second);
        for (std::size_t k = 1; k < list.size(); ++k) {
            const Plate& pk = plates[static_cast<std::size_t>(list[k].first)];
            V x;
            if (intersect(p0.mid(0), p0.mid(1) - p0.mid(0), pk.mid(0), pk.mid(1) - pk.mid(0), x)) {
                midPos[n] = x;
                break;
            }
        }
    }
    std::vector<MidSegment> mids;
    for (const Segment& s : segs) {
        const Plate& p = plates[static_cast<std::size_t>(s.plate)];
        mids.push_back({midPos[static_cast<std::size_t>(s.a)], midPos[static_cast<std::size_t>(s.b)],
                        (p.t(s.sa) + p.t(s.sb)) / 2.0, s.a, s.b});
    }
    // Parts: connected groups of plates; every ring is a part of its own.
    std::vector<int> comp(nodes.size(), -1);
    int parts = 0;
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        if (comp[n] >= 0) continue;
        std::deque<int> q{static_cast<int>(n)};
        comp[n] = parts;
        while (!q.empty()) {
            const int u = q.front();
            q.pop_front();
            for (const Segment& s : segs) {
                const int v = s.a == u ? s.b : s.b == u ? s.a : -1;
                if (v >= 0 && comp[static_cast<std::size_t>(v)] < 0) {
                    comp[static_cast<std::size_t>(v)] = parts;
                    q.push_back(v);
                }
            }
        }
        ++parts;
    }
    const bool closed = !segs.empty() && segs.size() >= nodes.size() - static_cast<std::size_t>(parts) + 1;

    // Torsion of the open plates: ∫ t³ ds / 3 over the clear length, the
    // rectangle end correction 0.105 t⁴ at a free end (0.63 t/b for both ends),
    // and the root fillets where a plate ends on another plate's face.
    double itOpen = 0.0, itClosed = 0.0;
    std::vector<double> plateIt(plates.size(), 0.0);
    for (std::size_t i = 0; i < plates.size(); ++i) {
        const Plate& p = plates[i];
        double clear = len(midPos[static_cast<std::size_t>(ends[i][1])] - midPos[static_cast<std::size_t>(ends[i][0])]);
        double it = 0.0;
        for (int e = 0; e < 2; ++e) {
            const int node = ends[i][static_cast<std::size_t>(e)];
            const double tEnd = e ? p.t2 : p.t1;
            const auto& inside = interiorOf[static_cast<std::size_t>(node)];
            const std::size_t degree = atNode[static_cast<std::size_t>(node)].size();
            if (!inside.empty()) {
                // The plate runs into the face of the plate it ends on.
                const Plate& other = plates[static_cast<std::size_t>(inside[0])];
                const double s = dot(nodes[static_cast<std::size_t>(node)] - other.p, other.dir) / other.length;
                clear -= other.t(s) / 2.0;
                const double rr = e ? (p.r[2] + p.r[3]) / 2.0 : (p.r[0] + p.r[1]) / 2.0;
                it += filletTorsion(other.t(s), tEnd, rr);
            } else if (degree == 1) {
                it -= 0.105 * tEnd * tEnd * tEnd * tEnd;
            }
        }
        it += stVenant(std::max(0.0, clear), p.t1, p.t2);
        plateIt[i] = std::max(0.0, it);
        itOpen += plateIt[i];
    }
    WarpingValues wv;
    wv.shear = {g.y0, g.z0};
    if (closed) {
        // One cell: Bredt's formula over the mid-line, the rounded corners
        // shortening the mid-line and cutting its area (as EN 10210-2 does).
        std::vector<V> poly;
        std::vector<int> order;
        {
            std::vector<std::vector<int>> adj(nodes.size());
            for (std::size_t k = 0; k < segs.size(); ++k) {
                adj[static_cast<std::size_t>(segs[k].a)].push_back(static_cast<int>(k));
                adj[static_cast<std::size_t>(segs[k].b)].push_back(static_cast<int>(k));
            }
            int u = segs[0].a, via = -1;
            for (std::size_t step = 0; step < segs.size(); ++step) {
                order.push_back(u);
                int nextSeg = -1;
                for (int k : adj[static_cast<std::size_t>(u)])
                    if (k != via) {
                        nextSeg = k;
                        break;
                    }
                if (nextSeg < 0) break;
                via = nextSeg;
                u = segs[static_cast<std::size_t>(nextSeg)].a == u ? segs[static_cast<std::size_t>(nextSeg)].b
                                                                    : segs[static_cast<std::size_t>(nextSeg)].a;
                if (u == order.front()) break;
            }
        }
        double am = 0.0, sumLt = 0.0, sumLt3 = 0.0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const V a = midPos[static_cast<std::size_t>(order[i])], b = midPos[static_cast<std::size_t>(order[(i + 1) % order.size()])];
            am += cross(a, b) / 2.0;
        }
        am = std::fabs(am);
        for (const MidSegment& m : mids) {
            sumLt += len(m.b - m.a) / std::max(m.t, 1e-12);
            sumLt3 += len(m.b - m.a) * m.t * m.t * m.t / 3.0;
        }
        for (std::size_t i = 0; i < order.size(); ++i) {
            const std::size_t n = static_cast<std::size_t>(order[i]);
            const V pv = midPos[static_cast<std::size_t>(order[(i + order.size() - 1) % order.size()])];
            const V nv = midPos[static_cast<std::size_t>(order[(i + 1) % order.size()])];
            const double turn = std::acos(std::clamp(dot(unit(midPos[n] - pv), unit(nv - midPos[n])), -1.0, 1.0));
            double ro = 0.0, ri = 0.0, t = 0.0;
            for (const auto& [pi, s] : atNode[n]) {
                const Plate& p = plates[static_cast<std::size_t>(pi)];
                const double* rr = s <= 0.0 ? p.r : p.r + 2;
                ro = std::max(ro, std::max(rr[0], rr[1]));
                ri = std::max(ri, std::min(rr[0], rr[1]));
                t = std::max(t, p.t(s));
            }
            const double rc = (ro + ri) / 2.0;
            if (rc <= 0 || t <= 0) continue;
            const double dl = 2.0 * rc * std::tan(turn / 2.0) - rc * turn;
            am -= rc * rc * (std::tan(turn / 2.0) - turn / 2.0);
            sumLt -= dl / t;
            sumLt3 -= dl * t * t * t / 3.0;
        }
        itOpen = std::max(0.0, sumLt3);
        itClosed = sumLt > 0 ? 4.0 * am * am / sumLt : 0.0;
    } else if (!mids.empty()) {
        wv = warping(mids, static_cast<int>(nodes.size()));
        if (parts > 1) wv.shear = {g.y0, g.z0};
    }
    for (const ORVdefWLine* ring : rings) {
        const double rm = std::hypot(ring->y2 - ring->y1, ring->z2 - ring->z1), t = ring->t1;
        itOpen += 2.0 * std::numbers::pi * rm * t * t * t / 3.0;
        itClosed += 2.0 * std::numbers::pi * rm * rm * rm * t;
    }
    g.Ito = itOpen;
    g.Itg = itClosed;
    g.Ayw = wv.Iyw;
    g.Azw = wv.Izw;
    g.Aww = closed || !rings.empty() ? 0.0 : wv.Iw;
    g.ym = wv.shear.y;
    g.zm = wv.shear.z;
    // Round-off of symmetric sections reads as zero.
    const double size = std::max(box[2] - box[0], box[3] - box[1]);
    for (double* x : {&g.y0, &g.z0, &g.ym, &g.zm})
        if (std::fabs(*x) < 1e-12 * size) *x = 0.0;
    if (std::fabs(g.Ayz) < 1e-12 * (g.Ayy + g.Azz)) g.Ayz = 0.0;
    g.Bww = g.Ayy + g.Azz + g.A * ((g.ym - g.y0) * (g.ym - g.y0) + (g.zm - g.z0) * (g.zm - g.z0));

    // Shape: which family the plates form.
    ORVdefSqs& q = res.sqs;
    q.kind = closed || !rings.empty() ? 1 : 0;
    q.Ptyp = ORV_PTYP_GENERAL;
    q.h = box[3] - box[1];
    q.b = box[2] - box[0];
    auto vertical = [&](const Plate& p) { return std::fabs(p.dir.y) < 1e-9; };
    auto horizontal = [&](const Plate& p) { return std::fabs(p.dir.z) < 1e-9; };
    auto meanT = [](const Plate& p) { return (p.t1 + p.t2) / 2.0; };
    auto setPoint = [](double* dst, V v) {
        dst[0] = v.y;
        dst[1] = v.z;
    };
    const std::size_t np = plates.size();
    int web = -1;
    for (std::size_t i = 0; i < np; ++i)
        if (vertical(plates[i])) {
            web = static_cast<int>(i);
            break;
        }
    std::vector<int> flanges;
    for (std::size_t i = 0; i < np; ++i)
        if (static_cast<int>(i) != web && horizontal(plates[i])) flanges.push_back(static_cast<int>(i));
    const double av = g.A;
    if (np == 0 && rings.size() == 1) {
        q.Ptyp = ORV_PTYP_CHS;
        q.ts = rings[0]->t1;
        q.hs = q.h;
        g.Byy = g.Bzz = 2.0 * av / std::numbers::pi;  // EN 1993-1-1 6.2.6 (3) (h)
    } else if (rings.empty() && np == 1) {
        q.Ptyp = ORV_PTYP_FLAT;
        q.hs = q.h;
        q.ts = meanT(plates[0]);
        g.Byy = g.Bzz = av;
    } else if (rings.empty() && closed && np == 4 && flanges.size() == 2 && web >= 0) {
        q.Ptyp = ORV_PTYP_RHS;
        q.ts = meanT(plates[static_cast<std::size_t>(web)]);
        q.to = q.tu = meanT(plates[static_cast<std::size_t>(flanges[0])]);
        q.bo = q.bu = q.b;
        q.hs = q.h - q.to - q.tu;
        const Plate& w = plates[static_cast<std::size_t>(web)];
        q.r = *std::max_element(w.r, w.r + 4);
        q.r2 = *std::min_element(w.r, w.r + 4);
        g.Bzz = av * q.h / (q.b + q.h);  // EN 1993-1-1 6.2.6 (3) (f)
        g.Byy = av * q.b / (q.b + q.h);
    } else if (rings.empty() && !closed && parts == 1 && web >= 0 && flanges.size() + 1 == np && np <= 3) {
        const Plate& w = plates[static_cast<std::size_t>(web)];
        const int wTop = w.p.z < w.q.z ? ends[static_cast<std::size_t>(web)][0] : ends[static_cast<std::size_t>(web)][1];
        const int wBottom = w.p.z < w.q.z ? ends[static_cast<std::size_t>(web)][1] : ends[static_cast<std::size_t>(web)][0];
        int top = -1, bottom = -1;
        bool tJunctions = true, sameSide = true;
        double side = 0.0;
        for (int f : flanges) {
            const auto& e = ends[static_cast<std::size_t>(f)];
            const bool atTop = e[0] == wTop || e[1] == wTop ||
                               std::find(interiorOf[static_cast<std::size_t>(wTop)].begin(),
                                         interiorOf[static_cast<std::size_t>(wTop)].end(), f) != interiorOf[static_cast<std::size_t>(wTop)].end();
            const bool atBottom = e[0] == wBottom || e[1] == wBottom ||
                                  std::find(interiorOf[static_cast<std::size_t>(wBottom)].begin(),
                                            interiorOf[static_cast<std::size_t>(wBottom)].end(), f) != interiorOf[static_cast<std::size_t>(wBottom)].end();
            if (atTop) top = f;
            else if (atBottom) bottom = f;
            const int node = atTop ? wTop : wBottom;
            const bool endJoint = e[0] == node || e[1] == node;
            if (endJoint) tJunctions = false;
            const Plate& fp = plates[static_cast<std::size_t>(f)];
            const double reach = (fp.p.y + fp.q.y) / 2.0 - nodes[static_cast<std::size_t>(node)].y;
            if (side != 0.0 && reach * side < 0) sameSide = false;
            side = reach;
        }
        const bool allAttached = (top >= 0) + (bottom >= 0) == static_cast<int>(flanges.size());
        const double webR = *std::max_element(w.r, w.r + 4);
        if (allAttached && np == 2 && !tJunctions) {
            q.Ptyp = ORV_PTYP_L;
            const Plate& leg = plates[static_cast<std::size_t>(flanges[0])];
            q.ts = meanT(w);
            q.bo = q.b;
            q.to = meanT(leg);
            q.hs = q.h - q.ts;
            q.r = webR;
            q.r2 = std::max(*std::max_element(leg.r, leg.r + 4), 0.0);
            g.Bzz = q.h * q.ts;
            g.Byy = q.b * q.to;
        } else if (allAttached && (tJunctions || (np == 3 && sameSide))) {
            q.Ptyp = tJunctions ? ORV_PTYP_I : ORV_PTYP_U;
            q.ts = meanT(w);
            if (top >= 0) {
                const Plate& f = plates[static_cast<std::size_t>(top)];
                q.bo = f.length;
                q.to = meanT(f);
                setPoint(q.pTop, (f.mid(0) + f.mid(1)) * 0.5);
            }
            if (bottom >= 0) {
                const Plate& f = plates[static_cast<std::size_t>(bottom)];
                q.bu = f.length;
                q.tu = meanT(f);
                setPoint(q.pBottom, (f.mid(0) + f.mid(1)) * 0.5);
            }
            q.hs = q.h - q.to - q.tu;
            q.r = webR;
            for (int f : flanges) q.r2 = std::max(q.r2, *std::max_element(plates[static_cast<std::size_t>(f)].r, plates[static_cast<std::size_t>(f)].r + 4));
            // EN 1993-1-1 6.2.6 (3) (a), (b) and (e): rolled I, H, channel and T sections.
            const double tf = (q.to + q.tu) / 2.0;
            if (q.Ptyp == ORV_PTYP_I)
                g.Bzz = av - q.bo * q.to - q.bu * q.tu + (q.ts + 2.0 * q.r) * tf;
            else
                g.Bzz = av - q.bo * q.to - q.bu * q.tu + (q.ts + q.r) * tf;
            g.Byy = av - q.hs * q.ts;
        }
        setPoint(q.pWebStart, midPos[static_cast<std::size_t>(wTop)]);
        setPoint(q.pWebEnd, midPos[static_cast<std::size_t>(wBottom)]);
    }
    if (q.Ptyp == ORV_PTYP_GENERAL) {
        q.hs = q.h;
        for (std::size_t i = 0; i < np; ++i) {
            const Plate& p = plates[i];
            const double a = p.length * meanT(p);
            g.Bzz += a * std::fabs(p.dir.z);
            g.Byy += a * std::fabs(p.dir.y);
        }
    }
    setPoint(q.pShear, {g.ym, g.zm});

    // Part values: the whole object when it is one part.
    ORVdefTqs& t = res.tqs;
    t.A = g.A;
    t.ymin = box[0];
    t.zmin = box[1];
    t.ymax = box[2];
    t.zmax = box[3];
    t.yc = g.y0;
    t.zc = g.z0;
    t.Iy = g.Ayy;
    t.Iz = g.Azz;
    t.Iyz = g.Ayz;
    for (const MidSegment& m : mids) t.length += len(m.b - m.a);
    t.It = g.Ito;
    t.Iw = g.Aww;
    t.ym = g.ym;
    t.zm = g.zm;
    t.plates = static_cast<double>(np + rings.size());
    for (std::size_t i = 0; i < np; ++i) {
        const Plate& p = plates[i];
        ORVdefTqe e{};
        e.y1 = p.p.y;
        e.z1 = p.p.z;
        e.y2 = p.q.y;
        e.z2 = p.q.z;
        e.t1 = p.t1;
        e.t2 = p.t2;
        e.length = p.length;
        e.A = p.length * meanT(p);
        e.It = plateIt[i];
        e.r0 = p.r[0];
        e.r1 = p.r[1];
        e.r2 = p.r[2];
        e.r3 = p.r[3];
        res.plates.push_back(e);
    }
    for (const ORVdefWLine* ring : rings) {
        ORVdefTqe e{};
        e.y1 = ring->y1;
        e.z1 = ring->z1;
        e.y2 = ring->y2;
        e.z2 = ring->z2;
        e.t1 = e.t2 = ring->t1;
        e.length = 2.0 * std::numbers::pi * std::hypot(ring->y2 - ring->y1, ring->z2 - ring->z1);
        e.A = e.length * ring->t1;
        res.plates.push_back(e);
    }

    double* v = res.values;
    v[0] = g.A;
    v[1] = g.Ayy;
    v[2] = g.Azz;
    v[3] = g.Ayz;
    v[4] = g.y0;
    v[5] = g.z0;
    v[6] = box[0];
    v[7] = box[2];
    v[8] = box[1];
    v[9] = box[3];
    v[10] = g.Ito + g.Itg;
    v[11] = g.Aww;
    v[12] = g.ym;
    v[13] = g.zm;
    v[14] = mean + rad;
    v[15] = mean - rad;
    v[16] = g.phi;
    res.parts = parts + static_cast<int>(rings.size());
    res.valid = true;
    return res;
}

}  // namespace orv::detail
