/*
 * Computes the outline and the section values of a cross-section given as wall lines. The lines
 * become plates and tubes in a Model, plates are joined at nodes and split into segments, and the
 * boundary traced around them yields the drawing points and exact area values. A second model
 * along the plates' mid-lines yields torsion, warping and shear centre, after which the shape is
 * classified and the records are filled. AnalyseSection keeps this order because later steps read
 * what earlier ones stored, such as the centroid as default shear centre. A result counts only
 * when its valid flag is set.
 */
#include "orv/OrvSection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <iterator>
#include <numbers>

#include "orv/OrvOutline.h"
#include "orv/OrvThinWalled.h"

namespace orv::detail {
namespace {

// A plate as its wall line describes it.
struct Plate {
    // Tells on which side of the wall line the material lies: left, right or half on each.
    int type = 0;
    // Start and end of the wall line, the unit vector from p to q and the unit normal to its left.
    V p, q, dir, left;
    // t1 is the thickness at p, t2 the one at q; between them it changes linearly.
    double length = 0, t1 = 0, t2 = 0;
    // Radii in the order start left, start right, end left, end right, with the sides seen from p
    // towards q.
    double r[4] = {};
    double t(double s) const { return t1 + (t2 - t1) * s; }
    // Distance from the wall line to the left face; with rightOff it always adds up to the full
    // thickness.
    double leftOff(double s) const {
        return type == ORV_WLINE_LEFT ? t(s) : type == ORV_WLINE_RIGHT ? 0.0 : t(s) / 2.0;
    }
    double rightOff(double s) const {
        return type == ORV_WLINE_RIGHT ? t(s) : type == ORV_WLINE_LEFT ? 0.0 : t(s) / 2.0;
    }
    V at(double s) const { return p + (q - p) * s; }
    // Middle of the thickness: a plate 1 cm thick lying wholly on the left has it 0.5 cm left of
    // its wall line.
    V mid(double s) const { return at(s) + left * ((leftOff(s) - rightOff(s)) / 2.0); }
};

// A piece of a plate between two nodes (plates are split where another plate ends on them).
struct Segment {
    int plate;
    // Parameters along the plate, 0 at p and 1 at q, with sa below sb.
    double sa, sb;
    // Node a belongs to sa and node b to sb.
    int a, b;  // nodes
};

// The object's plates and tubes, the plates joined at nodes.
struct Model {
    std::vector<Plate> plates;
    // These point into the caller's vector of wall lines, which has to outlive the model and stay
    // unchanged.
    std::vector<const ORVdefWLine*> rings;
    std::vector<V> nodes;
    std::vector<std::array<int, 2>> ends;      // the nodes at each plate's start and end
    std::vector<Segment> segs;
    std::vector<std::vector<int>> interiorOf;  // plates a node lies inside
};

// The mid-line model: node positions where the plates' mid-lines meet.
struct MidLine {
    // Indexed like Model::nodes, but moved from the wall lines to the mid-lines.
    std::vector<V> pos;
    // One entry per segment end, so a plate running through a node is listed there twice.
    std::vector<std::vector<std::pair<int, double>>> atNode;  // plate, parameter
    std::vector<MidSegment> segs;
};

struct Outline {
    Integrals in;
    // Starts inverted, so the first point sets all four sides.
    double box[4] = {1e300, 1e300, -1e300, -1e300};  // ymin, zmin, ymax, zmax
};

// Principal moments of the exact outline: their mean and the radius of
// Mohr's circle.
struct Principal {
    double mean = 0, rad = 0;
};

struct Torsion {
    // The open share comes from the walls' own thickness, the closed share from the shear flow
    // around cells and tubes.
    double open = 0, closed = 0;
    // One value per plate, in the order of Model::plates; it stays the open-plate value even when
    // the plates form a cell.
    std::vector<double> ofPlate;
};

// Plates and tubes from the wall lines; lines with values that are not
// finite, without length or without thickness are left out.
Model readWallLines(const std::vector<ORVdefWLine>& lines) {
    Model m;
    for (const ORVdefWLine& l : lines) {
        if (!std::isfinite(l.y1) || !std::isfinite(l.z1) || !std::isfinite(l.y2) || !std::isfinite(l.z2) ||
            !std::isfinite(l.t1) || !std::isfinite(l.t2))
            continue;
        if (l.type == ORV_WLINE_RING) {
            // A ring line runs from the centre to a point on the mid-circle, so its length is the
            // mean radius. It must exceed half the thickness, or no inner circle would be left.
            if (l.t1 > 0 && std::hypot(l.y2 - l.y1, l.z2 - l.z1) > l.t1 / 2.0) m.rings.push_back(&l);
            continue;
        }
        Plate p;
        // Type values above ORV_WLINE_RIGHT other than the ring count as centred.
        p.type = l.type <= ORV_WLINE_RIGHT ? l.type : ORV_WLINE_CENTRED;
        p.p = {l.y1, l.z1};
        p.q = {l.y2, l.z2};
        p.length = len(p.q - p.p);
        p.t1 = std::max(0.0, l.t1);
        p.t2 = std::max(0.0, l.t2);
        // A plate tapering to zero at one end is kept; only zero at both ends drops it.
        if (p.length < kEps || (p.t1 <= 0 && p.t2 <= 0)) continue;
        p.dir = unit(p.q - p.p);
        p.left = leftOf(p.dir);
        const double rs[4] = {l.r0, l.r1, l.r2, l.r3};
        // A radius that is negative or not finite becomes a sharp corner instead of dropping the
        // plate.
        for (int k = 0; k < 4; ++k) p.r[k] = std::isfinite(rs[k]) ? std::max(0.0, rs[k]) : 0.0;
        m.plates.push_back(p);
    }
    return m;
}

// Nodes at the plate ends, merged when they coincide; plates split into
// segments where a node lies inside them.
void joinAtNodes(Model& m) {
    auto nodeOf = [&](V v) {
        // The first node within the tolerance is taken and keeps its position, so the order of the
        // lines decides which of two nearly equal points stands.
        for (std::size_t i = 0; i < m.nodes.size(); ++i)
            if (len(m.nodes[i] - v) < 1e-5) return static_cast<int>(i);
        m.nodes.push_back(v);
        return static_cast<int>(m.nodes.size() - 1);
    };
    m.ends.resize(m.plates.size());
    // All plate ends must be nodes before the splitting below, because the end of a later plate
    // may lie inside an earlier one. Plates that merely cross, with no end at the crossing, get no
    // node there.
    for (std::size_t i = 0; i < m.plates.size(); ++i) m.ends[i] = {nodeOf(m.plates[i].p), nodeOf(m.plates[i].q)};
    m.interiorOf.assign(m.nodes.size(), {});
    for (std::size_t i = 0; i < m.plates.size(); ++i) {
        const Plate& p = m.plates[i];
        // Parameter and node of each cut, beginning with the plate's own ends.
        std::vector<std::pair<double, int>> cuts{{0.0, m.ends[i][0]}, {1.0, m.ends[i][1]}};
        for (std::size_t n = 0; n < m.nodes.size(); ++n) {
            const V d = m.nodes[n] - p.p;
            const double s = dot(d, p.dir) / p.length;
            // dir has unit length, so the cross product is the node's distance from the wall line.
            // The bounds on s keep the plate's own ends from counting as interior.
            if (s > 1e-6 && s < 1 - 1e-6 && std::fabs(cross(p.dir, d)) < 1e-5) {
                cuts.push_back({s, static_cast<int>(n)});
                m.interiorOf[n].push_back(static_cast<int>(i));
            }
        }
        // Sorted by parameter, neighbouring cuts bound one segment: a node at 0.4 splits the plate
        // into 0 to 0.4 and 0.4 to 1.
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k)
            m.segs.push_back(
                {static_cast<int>(i), cuts[k].first, cuts[k + 1].first, cuts[k].second, cuts[k + 1].second});
    }
}

// The boundary of the plates' union, traced with the solid on the left and
// its corners rounded by the plates' radii, then the tubes' circles: drawing
// points, area integrals and the box. Half-edge 2k runs along segment k,
// 2k+1 against it.
Outline traceOutline(const Model& m, std::vector<ORVdefDrawPt>& points) {
    const std::vector<Segment>& segs = m.segs;
    const std::vector<Plate>& plates = m.plates;
    // The half-edges leaving each node, from which next() chooses how the boundary goes on.
    std::vector<std::vector<int>> out(m.nodes.size());
    for (std::size_t k = 0; k < segs.size(); ++k) {
        out[static_cast<std::size_t>(segs[k].a)].push_back(static_cast<int>(2 * k));
        out[static_cast<std::size_t>(segs[k].b)].push_back(static_cast<int>(2 * k + 1));
    }
    auto from = [&](int h) { return h % 2 ? segs[h / 2].b : segs[h / 2].a; };
    auto to = [&](int h) { return h % 2 ? segs[h / 2].a : segs[h / 2].b; };
    // Direction of travel, taken between the nodes on the wall lines and not between the faces.
    auto angleOf = [&](int h) {
        const V d = m.nodes[static_cast<std::size_t>(to(h))] - m.nodes[static_cast<std::size_t>(from(h))];
        return std::atan2(d.z, d.y);
    };
    // Continues the boundary at the end node of h: of the half-edges leaving it, the one reached
    // first when turning counter-clockwise from the way back. That is the sharpest right turn,
    // which keeps the empty side on the right.
    auto next = [&](int h) {
        const int v = to(h);
        const double back = angleOf(h ^ 1);
        // With nothing else at the node the walk turns round and comes back along the plate's
        // other face.
        int best = h ^ 1;
        double bestTurn = 2 * std::numbers::pi;
        for (int o : out[static_cast<std::size_t>(v)]) {
            if (o == (h ^ 1)) continue;
            // Arriving in +y the way back points to 180 degrees; a plate towards -z then has a
            // turn of 90 and one towards +z a turn of 270, so the first is taken.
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
        // a and b follow the direction of travel. An odd half-edge runs against its plate, so what
        // lies on its right is the plate's left face.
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
        // Radii belong to the plate's real ends only; where the plate was cut by another one, the
        // parameter lies between 0 and 1 and the radius is 0.
        const double sEnd = h % 2 ? s.sa : s.sb;
        const bool rightOfPlate = h % 2 == 0;
        if (sEnd <= 0.0) return rightOfPlate ? p.r[1] : p.r[0];
        if (sEnd >= 1.0) return rightOfPlate ? p.r[3] : p.r[2];
        return 0.0;
    };
    auto radiusAtStart = [&](int h) {
        const Segment& s = segs[static_cast<std::size_t>(h / 2)];
        const Plate& p = plates[static_cast<std::size_t>(s.plate)];
        // As radiusAtEnd, but for the node at which h sets out.
        const double sStart = h % 2 ? s.sb : s.sa;
        const bool rightOfPlate = h % 2 == 0;
        if (sStart <= 0.0) return rightOfPlate ? p.r[1] : p.r[0];
        if (sStart >= 1.0) return rightOfPlate ? p.r[3] : p.r[2];
        return 0.0;
    };

    Outline o;
    std::vector<bool> used(2 * segs.size(), false);
    // Every half-edge is walked once. Outer boundaries come out counter-clockwise and those of
    // enclosed cells clockwise, so a cell's area is subtracted without special treatment.
    for (std::size_t h0 = 0; h0 < used.size(); ++h0) {
        if (used[h0]) continue;
        std::vector<int> cycle;
        for (int h = static_cast<int>(h0); !used[static_cast<std::size_t>(h)]; h = next(h)) {
            used[static_cast<std::size_t>(h)] = true;
            cycle.push_back(h);
        }
        std::vector<Corner> corners;
        for (std::size_t i = 0; i < cycle.size(); ++i) {
            // Each corner lies between a half-edge and its successor, the last one being followed
            // by the first.
            const int h1 = cycle[i], h2 = cycle[(i + 1) % cycle.size()];
            V a1, b1, a2, b2;
            faceRight(h1, a1, b1);
            faceRight(h2, a2, b2);
            if (h2 == (h1 ^ 1)) {  // a free end: around the plate's end face
                // The two points span the end face. A single plate has two free ends and so gets
                // the four corners of its rectangle.
                corners.push_back({b1, radiusAtEnd(h1)});
                corners.push_back({a2, radiusAtStart(h2)});
                continue;
            }
            V x;
            if (intersect(a1, b1 - a1, a2, b2 - a2, x)) {
                // Both plates may name a radius for the same corner; the larger one holds.
                corners.push_back({x, std::max(radiusAtEnd(h1), radiusAtStart(h2))});
            } else if (len(b1 - a2) > kEps) {
                // Parallel faces that do not line up, for instance where the thickness changes,
                // are joined by a step with two sharp corners. Faces that do line up need no
                // corner at all.
                corners.push_back({b1, 0.0});
                corners.push_back({a2, 0.0});
            }
        }
        // Fewer than three corners enclose no area.
        if (corners.size() >= 3) emitContour(roundCorners(corners), points, o.in, o.box);
    }
    for (const ORVdefWLine* ring : m.rings) {
        const V c{ring->y1, ring->z1};
        const double rm = std::hypot(ring->y2 - ring->y1, ring->z2 - ring->z1);
        emitCircle(c, rm + ring->t1 / 2.0, false, points, o.in, o.box);
        // readWallLines has made sure that this inner radius is positive.
        emitCircle(c, rm - ring->t1 / 2.0, true, points, o.in, o.box);
    }
    return o;
}

// Area, centroid, moments and principal direction of the exact outline.
Principal areaValues(const Integrals& in, ORVdefGqs& g) {
    // The caller has checked that the area is positive, so the divisions below are defined.
    g.A = in.a;
    g.y0 = in.sy / in.a;
    g.z0 = in.sz / in.a;
    // Moves the moments from the origin to the centroid by the parallel-axis theorem. Ayy collects
    // z squared, so it is the moment about the y axis, and Azz the one about the z axis.
    g.Ayy = in.zz - in.a * g.z0 * g.z0;
    g.Azz = in.yy - in.a * g.y0 * g.y0;
    g.Ayz = in.yz - in.a * g.y0 * g.z0;
    const double phi = 0.5 * std::atan2(-2.0 * g.Ayz, g.Ayy - g.Azz);
    // A product moment that is mere round-off gives 0; with Ayy below Azz its random sign would
    // otherwise turn the angle to nearly plus or minus 90 degrees.
    g.phi = std::fabs(g.Ayz) < 1e-9 * std::max(1.0, g.Ayy + g.Azz) ? 0.0 : phi * 180.0 / std::numbers::pi;
    // Moments of 10 and 4 with a product of 4 give mean 7 and radius 5, hence principal moments 12
    // and 2.
    return {(g.Ayy + g.Azz) / 2.0, std::hypot((g.Ayy - g.Azz) / 2.0, g.Ayz)};
}

// Moves each node from the wall lines to where the mid-lines meet and repeats the segments between
// the moved nodes with their mean thickness. The thin-walled calculations work on these positions,
// while the outline keeps to the wall lines.
MidLine buildMidLine(const Model& m) {
    MidLine ml;
    ml.pos.resize(m.nodes.size());
    ml.atNode.resize(m.nodes.size());
    for (const Segment& s : m.segs) {
        ml.atNode[static_cast<std::size_t>(s.a)].push_back({s.plate, s.sa});
        ml.atNode[static_cast<std::size_t>(s.b)].push_back({s.plate, s.sb});
    }
    for (std::size_t n = 0; n < m.nodes.size(); ++n) {
        const auto& list = ml.atNode[n];
        if (list.empty()) continue;
        const Plate& p0 = m.plates[static_cast<std::size_t>(list[0].first)];
        // Stands when all plates at the node are parallel or there is only one; otherwise the
        // first mid-line that crosses p0's replaces it.
        ml.pos[n] = p0.mid(list[0].second);
        for (std::size_t k = 1; k < list.size(); ++k) {
            const Plate& pk = m.plates[static_cast<std::size_t>(list[k].first)];
            V x;
            // A mid-line is straight even for a tapered plate, so its two end points describe it
            // fully.
            if (intersect(p0.mid(0), p0.mid(1) - p0.mid(0), pk.mid(0), pk.mid(1) - pk.mid(0), x)) {
                ml.pos[n] = x;
                break;
            }
        }
    }
    for (const Segment& s : m.segs) {
        const Plate& p = m.plates[static_cast<std::size_t>(s.plate)];
        ml.segs.push_back({ml.pos[static_cast<std::size_t>(s.a)], ml.pos[static_cast<std::size_t>(s.b)],
                           (p.t(s.sa) + p.t(s.sb)) / 2.0, s.a, s.b});
    }
    return ml;
}

// Connected groups of plates (tubes are parts of their own, not counted here).
int countParts(const Model& m) {
    // -1 marks a node not reached yet; every search started from such a node is a new part.
    std::vector<int> comp(m.nodes.size(), -1);
    int parts = 0;
    for (std::size_t n = 0; n < m.nodes.size(); ++n) {
        if (comp[n] >= 0) continue;
        std::deque<int> q{static_cast<int>(n)};
        comp[n] = parts;
        while (!q.empty()) {
            const int u = q.front();
            q.pop_front();
            for (const Segment& s : m.segs) {
                // The node at the other end of s, or -1 when s does not touch u.
                const int v = s.a == u ? s.b : s.b == u ? s.a : -1;
                if (v >= 0 && comp[static_cast<std::size_t>(v)] < 0) {
                    comp[static_cast<std::size_t>(v)] = parts;
                    q.push_back(v);
                }
            }
        }
        ++parts;
    }
    return parts;
}

// Torsion of the open plates: ∫ t³ ds / 3 over the clear length, the
// rectangle end correction 0.105 t⁴ at a free end (0.63 t/b for both ends),
// and the root fillets where a plate ends on another plate's face.
Torsion openPlateTorsion(const Model& m, const MidLine& ml) {
    Torsion t;
    t.ofPlate.assign(m.plates.size(), 0.0);
    for (std::size_t i = 0; i < m.plates.size(); ++i) {
        const Plate& p = m.plates[i];
        // Begins as the distance between the mid-line nodes and is shortened below where the plate
        // stops at another plate's face.
        double clear =
            len(ml.pos[static_cast<std::size_t>(m.ends[i][1])] - ml.pos[static_cast<std::size_t>(m.ends[i][0])]);
        double it = 0.0;
        for (int e = 0; e < 2; ++e) {
            const int node = m.ends[i][static_cast<std::size_t>(e)];
            const double tEnd = e ? p.t2 : p.t1;
            const auto& inside = m.interiorOf[static_cast<std::size_t>(node)];
            // Counts segment ends, so 1 means that nothing else meets the plate here.
            const std::size_t degree = ml.atNode[static_cast<std::size_t>(node)].size();
            if (!inside.empty()) {
                // The plate runs into the face of the plate it ends on.
                const Plate& other = m.plates[static_cast<std::size_t>(inside[0])];
                const double s = dot(m.nodes[static_cast<std::size_t>(node)] - other.p, other.dir) / other.length;
                // The mid-line node lies in the middle of the other plate, half its thickness
                // behind the face: a web of 10 cm on a flange 1 cm thick keeps 9.5 cm.
                clear -= other.t(s) / 2.0;
                // The fillets on both sides of the plate enter with their mean radius.
                const double rr = e ? (p.r[2] + p.r[3]) / 2.0 : (p.r[0] + p.r[1]) / 2.0;
                it += filletTorsion(other.t(s), tEnd, rr);
            } else if (degree == 1) {
                // Two free ends together take off 0.21 t⁴, the same as 0.63 t⁴ / 3. At a corner of
                // two plate ends neither branch applies.
                it -= 0.105 * tEnd * tEnd * tEnd * tEnd;
            }
        }
        it += stVenant(std::max(0.0, clear), p.t1, p.t2);
        // On a short, thick plate the end corrections can outweigh the rest, so the value stops at
        // zero.
        t.ofPlate[i] = std::max(0.0, it);
        t.open += t.ofPlate[i];
    }
    return t;
}

// The nodes of a single cell in the order of a walk around it.
std::vector<int> cellOrder(const Model& m) {
    const std::vector<Segment>& segs = m.segs;
    std::vector<int> order;
    std::vector<std::vector<int>> adj(m.nodes.size());
    for (std::size_t k = 0; k < segs.size(); ++k) {
        adj[static_cast<std::size_t>(segs[k].a)].push_back(static_cast<int>(k));
        adj[static_cast<std::size_t>(segs[k].b)].push_back(static_cast<int>(k));
    }
    // Needs at least one segment; the test for a closed section ensures that. via holds the
    // segment just walked, so the walk does not turn straight back.
    int u = segs[0].a, via = -1;
    // The number of segments bounds the walk even if it never returns to its start.
    for (std::size_t step = 0; step < segs.size(); ++step) {
        order.push_back(u);
        int nextSeg = -1;
        for (int k : adj[static_cast<std::size_t>(u)])
            if (k != via) {
                nextSeg = k;
                break;
            }
        // A node without a further segment ends the walk.
        if (nextSeg < 0) break;
        via = nextSeg;
        u = segs[static_cast<std::size_t>(nextSeg)].a == u ? segs[static_cast<std::size_t>(nextSeg)].b
                                                            : segs[static_cast<std::size_t>(nextSeg)].a;
        if (u == order.front()) break;
    }
    return order;
}

// One cell: Bredt's formula over the mid-line, the rounded corners
// shortening the mid-line and cutting its area (as EN 10210-2 does).
void cellTorsion(const Model& m, const MidLine& ml, Torsion& t) {
    const std::vector<int> order = cellOrder(m);
    double am = 0.0, sumLt = 0.0, sumLt3 = 0.0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const V a = ml.pos[static_cast<std::size_t>(order[i])],
                b = ml.pos[static_cast<std::size_t>(order[(i + 1) % order.size()])];
        // Shoelace formula; its sign depends on the direction of the walk, which is arbitrary, so
        // only the size is used.
        am += cross(a, b) / 2.0;
    }
    am = std::fabs(am);
    for (const MidSegment& s : ml.segs) {
        // The lower bound on the thickness keeps the quotient finite.
        sumLt += len(s.b - s.a) / std::max(s.t, 1e-12);
        sumLt3 += len(s.b - s.a) * s.t * s.t * s.t / 3.0;
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::size_t n = static_cast<std::size_t>(order[i]);
        const V pv = ml.pos[static_cast<std::size_t>(order[(i + order.size() - 1) % order.size()])];
        const V nv = ml.pos[static_cast<std::size_t>(order[(i + 1) % order.size()])];
        // The change of direction at the node, a quarter turn at each corner of a rectangle.
        // Rounding may push the product just past 1, hence the clamp before acos.
        const double turn = std::acos(std::clamp(dot(unit(ml.pos[n] - pv), unit(nv - ml.pos[n])), -1.0, 1.0));
        double ro = 0.0, ri = 0.0, tc = 0.0;
        for (const auto& [pi, s] : ml.atNode[n]) {
            const Plate& p = m.plates[static_cast<std::size_t>(pi)];
            // Parameter 0 means the plate begins here, so its first pair of radii applies,
            // otherwise the second pair.
            const double* rr = s <= 0.0 ? p.r : p.r + 2;
            // Of each pair the larger radius is taken as the outer and the smaller as the inner
            // one; their mean is the radius of the mid-line.
            ro = std::max(ro, std::max(rr[0], rr[1]));
            ri = std::max(ri, std::min(rr[0], rr[1]));
            tc = std::max(tc, p.t(s));
        }
        const double rc = (ro + ri) / 2.0;
        if (rc <= 0 || tc <= 0) continue;
        // The arc replaces two tangent lengths. At a quarter turn with radius 1 the mid-line loses
        // 2 - 1.571 = 0.429 and the enclosed area 1 - 0.785 = 0.215.
        const double dl = 2.0 * rc * std::tan(turn / 2.0) - rc * turn;
        am -= rc * rc * (std::tan(turn / 2.0) - turn / 2.0);
        sumLt -= dl / tc;
        sumLt3 -= dl * tc * tc * tc / 3.0;
    }
    // Replaces the sum over open plates, whose free-end and fillet terms do not belong to a cell.
    t.open = std::max(0.0, sumLt3);
    // A square mid-line of side 10 and thickness 1 has area 100 and a sum of 40, giving 4 * 100² /
    // 40 = 1000.
    t.closed = sumLt > 0 ? 4.0 * am * am / sumLt : 0.0;
}

// Torsion, warping and shear centre: a cell by Bredt's formula, an open
// model by its sectorial coordinates, the tubes added as thin rings.
void thinWalledValues(const Model& m, const MidLine& ml, bool closed, int parts, const double box[4], Torsion& t,
                      ORVdefGqs& g) {
    WarpingValues wv;
    // The centroid stands in as shear centre for closed sections and for tubes alone; an open
    // model overwrites it below.
    wv.shear = {g.y0, g.z0};
    if (closed) {
        cellTorsion(m, ml, t);
    } else if (!ml.segs.empty()) {
        wv = warping(ml.segs, static_cast<int>(m.nodes.size()));
        // Separate parts have no common shear centre from the sectorial coordinates, so the
        // centroid is restored.
        if (parts > 1) wv.shear = {g.y0, g.z0};
    }
    for (const ORVdefWLine* ring : m.rings) {
        const double rm = std::hypot(ring->y2 - ring->y1, ring->z2 - ring->z1), tr = ring->t1;
        t.open += 2.0 * std::numbers::pi * rm * tr * tr * tr / 3.0;
        // Bredt's formula for a circle: 4 (pi rm²)² t / (2 pi rm) reduces to 2 pi rm³ t.
        t.closed += 2.0 * std::numbers::pi * rm * rm * rm * tr;
    }
    g.Ito = t.open;
    g.Itg = t.closed;
    g.Ayw = wv.Iyw;
    g.Azw = wv.Izw;
    // Any cell or tube sets the warping constant to zero.
    g.Aww = closed || !m.rings.empty() ? 0.0 : wv.Iw;
    g.ym = wv.shear.y;
    g.zm = wv.shear.z;
    // Round-off of symmetric sections reads as zero.
    const double size = std::max(box[2] - box[0], box[3] - box[1]);
    for (double* x : {&g.y0, &g.z0, &g.ym, &g.zm})
        if (std::fabs(*x) < 1e-12 * size) *x = 0.0;
    if (std::fabs(g.Ayz) < 1e-12 * (g.Ayy + g.Azz)) g.Ayz = 0.0;
    // Polar moment about the shear centre: the two moments at the centroid plus the area times the
    // squared distance. It comes after the round-off is cleared, so it agrees with the coordinates
    // handed out.
    g.Bww = g.Ayy + g.Azz + g.A * ((g.ym - g.y0) * (g.ym - g.y0) + (g.zm - g.z0) * (g.zm - g.z0));
}

double meanT(const Plate& p) { return (p.t1 + p.t2) / 2.0; }

void setPoint(double* dst, V v) {
    dst[0] = v.y;
    dst[1] = v.z;
}

// Whether the plate with the end nodes e touches the node, be it with an end or with its inside.
bool endsAtOrInside(const Model& m, const std::array<int, 2>& e, int node, int plate) {
    const std::vector<int>& inside = m.interiorOf[static_cast<std::size_t>(node)];
    return e[0] == node || e[1] == node || std::find(inside.begin(), inside.end(), plate) != inside.end();
}

// An open part of a web with one or two horizontal flanges: an angle, an I,
// H or T section, or a channel, with the shear areas of EN 1993-1-1 6.2.6.
void classifyWebAndFlanges(const Model& m, const MidLine& ml, int web, const std::vector<int>& flanges,
                           ORVdefGqs& g, ORVdefSqs& q) {
    const std::size_t np = m.plates.size();
    const double av = g.A;
    const Plate& w = m.plates[static_cast<std::size_t>(web)];
    const std::array<int, 2>& webEnds = m.ends[static_cast<std::size_t>(web)];
    // The z axis points down here: the end with the smaller z is the top.
    const int wTop = w.p.z < w.q.z ? webEnds[0] : webEnds[1];
    const int wBottom = w.p.z < w.q.z ? webEnds[1] : webEnds[0];
    int top = -1, bottom = -1;
    bool tJunctions = true, sameSide = true;
    double side = 0.0;
    for (int f : flanges) {
        const auto& e = m.ends[static_cast<std::size_t>(f)];
        const bool atTop = endsAtOrInside(m, e, wTop, f);
        const bool atBottom = endsAtOrInside(m, e, wBottom, f);
        // A flange touching neither end fills no slot, and a second one at the same end takes the
        // first one's slot. Either way the count for allAttached falls short.
        if (atTop)
            top = f;
        else if (atBottom)
            bottom = f;
        const int node = atTop ? wTop : wBottom;
        const bool endJoint = e[0] == node || e[1] == node;
        if (endJoint) tJunctions = false;
        const Plate& fp = m.plates[static_cast<std::size_t>(f)];
        // The sign tells on which side of the web the flange reaches out. Opposite signs form a Z,
        // which is not a channel and stays general.
        const double reach = (fp.p.y + fp.q.y) / 2.0 - m.nodes[static_cast<std::size_t>(node)].y;
        if (side != 0.0 && reach * side < 0) sameSide = false;
        side = reach;
    }
    const bool allAttached = (top >= 0) + (bottom >= 0) == static_cast<int>(flanges.size());
    const double webR = *std::max_element(w.r, w.r + 4);
    if (allAttached && np == 2 && !tJunctions) {
        q.Ptyp = ORV_PTYP_L;
        const Plate& leg = m.plates[static_cast<std::size_t>(flanges[0])];
        q.ts = meanT(w);
        q.bo = q.b;
        q.to = meanT(leg);
        q.hs = q.h - q.ts;
        q.r = webR;
        q.r2 = std::max(*std::max_element(leg.r, leg.r + 4), 0.0);
        // Each leg carries shear along its own direction, over its full outer length.
        g.Bzz = q.h * q.ts;
        g.Byy = q.b * q.to;
    } else if (allAttached && (tJunctions || (np == 3 && sameSide))) {
        q.Ptyp = tJunctions ? ORV_PTYP_I : ORV_PTYP_U;
        q.ts = meanT(w);
        if (top >= 0) {
            const Plate& f = m.plates[static_cast<std::size_t>(top)];
            q.bo = f.length;
            q.to = meanT(f);
            setPoint(q.pTop, (f.mid(0) + f.mid(1)) * 0.5);
        }
        if (bottom >= 0) {
            const Plate& f = m.plates[static_cast<std::size_t>(bottom)];
            q.bu = f.length;
            q.tu = meanT(f);
            setPoint(q.pBottom, (f.mid(0) + f.mid(1)) * 0.5);
        }
        q.hs = q.h - q.to - q.tu;
        q.r = webR;
        for (int f : flanges) {
            const Plate& fp = m.plates[static_cast<std::size_t>(f)];
            q.r2 = std::max(q.r2, *std::max_element(fp.r, fp.r + 4));
        }
        // EN 1993-1-1 6.2.6 (3) (a), (b) and (e): rolled I, H, channel and T sections.
        const double tf = (q.to + q.tu) / 2.0;
        if (q.Ptyp == ORV_PTYP_I)
            g.Bzz = av - q.bo * q.to - q.bu * q.tu + (q.ts + 2.0 * q.r) * tf;
        else
            g.Bzz = av - q.bo * q.to - q.bu * q.tu + (q.ts + q.r) * tf;
        // Shear along y is carried by the flanges, so the web's clear area is taken off.
        g.Byy = av - q.hs * q.ts;
    }
    // Set whatever family was found above, so a shape left general still gets its web line.
    setPoint(q.pWebStart, ml.pos[static_cast<std::size_t>(wTop)]);
    setPoint(q.pWebEnd, ml.pos[static_cast<std::size_t>(wBottom)]);
}

// Which family the plates form, its dimensions and its shear areas; any
// other arrangement gets the plates' areas projected on the axes.
void classifyShape(const Model& m, const MidLine& ml, bool closed, int parts, const double box[4], ORVdefGqs& g,
                   ORVdefSqs& q) {
    q.kind = closed || !m.rings.empty() ? 1 : 0;
    q.Ptyp = ORV_PTYP_GENERAL;
    // Height and width come from the outline's box, so they include the thickness and any
    // rounding. classifyWebAndFlanges relies on them being set.
    q.h = box[3] - box[1];
    q.b = box[2] - box[0];
    // dir is a unit vector, so 1e-9 bounds the sine of the deviation from the axis.
    auto vertical = [&](const Plate& p) { return std::fabs(p.dir.y) < 1e-9; };
    auto horizontal = [&](const Plate& p) { return std::fabs(p.dir.z) < 1e-9; };
    const std::size_t np = m.plates.size();
    // The first vertical plate is the web. Further vertical plates are not flanges either and show
    // up only in the comparison of counts below.
    int web = -1;
    for (std::size_t i = 0; i < np; ++i)
        if (vertical(m.plates[i])) {
            web = static_cast<int>(i);
            break;
        }
    std::vector<int> flanges;
    for (std::size_t i = 0; i < np; ++i)
        if (static_cast<int>(i) != web && horizontal(m.plates[i])) flanges.push_back(static_cast<int>(i));
    const double av = g.A;
    if (np == 0 && m.rings.size() == 1) {
        q.Ptyp = ORV_PTYP_CHS;
        q.ts = m.rings[0]->t1;
        q.hs = q.h;
        g.Byy = g.Bzz = 2.0 * av / std::numbers::pi;  // EN 1993-1-1 6.2.6 (3) (h)
    } else if (m.rings.empty() && np == 1) {
        q.Ptyp = ORV_PTYP_FLAT;
        q.hs = q.h;
        q.ts = meanT(m.plates[0]);
        g.Byy = g.Bzz = av;
    } else if (m.rings.empty() && closed && np == 4 && flanges.size() == 2 && web >= 0) {
        q.Ptyp = ORV_PTYP_RHS;
        q.ts = meanT(m.plates[static_cast<std::size_t>(web)]);
        q.to = q.tu = meanT(m.plates[static_cast<std::size_t>(flanges[0])]);
        q.bo = q.bu = q.b;
        q.hs = q.h - q.to - q.tu;
        const Plate& w = m.plates[static_cast<std::size_t>(web)];
        // The web's largest radius counts as the outer corner and its smallest as the inner one.
        q.r = *std::max_element(w.r, w.r + 4);
        q.r2 = *std::min_element(w.r, w.r + 4);
        // The area is shared in proportion to the sides: with h = 20 and b = 10, two thirds work
        // along z.
        g.Bzz = av * q.h / (q.b + q.h);  // EN 1993-1-1 6.2.6 (3) (f)
        g.Byy = av * q.b / (q.b + q.h);
    } else if (m.rings.empty() && !closed && parts == 1 && web >= 0 && flanges.size() + 1 == np && np <= 3) {
        // The counts admit exactly one vertical web with one or two horizontal flanges, so no
        // inclined plate gets here.
        classifyWebAndFlanges(m, ml, web, flanges, g, q);
    }
    // Also reached when classifyWebAndFlanges recognised no family and left the type as it was.
    if (q.Ptyp == ORV_PTYP_GENERAL) {
        q.hs = q.h;
        for (std::size_t i = 0; i < np; ++i) {
            const Plate& p = m.plates[i];
            const double a = p.length * meanT(p);
            // A plate of 10 cm² at 45 degrees adds 7.07 to each direction.
            g.Bzz += a * std::fabs(p.dir.z);
            g.Byy += a * std::fabs(p.dir.y);
        }
    }
    setPoint(q.pShear, {g.ym, g.zm});
}

// Part values: the whole object when it is one part, and one entry per plate
// and tube.
void partValues(const Model& m, const MidLine& ml, const Torsion& t, const double box[4], SectionResult& res) {
    const ORVdefGqs& g = res.gqs;
    ORVdefTqs& p = res.tqs;
    p.A = g.A;
    p.ymin = box[0];
    p.zmin = box[1];
    p.ymax = box[2];
    p.zmax = box[3];
    p.yc = g.y0;
    p.zc = g.z0;
    p.Iy = g.Ayy;
    p.Iz = g.Azz;
    p.Iyz = g.Ayz;
    // Mid-line length of the plates only; a tube's length stands in its own entry below.
    for (const MidSegment& s : ml.segs) p.length += len(s.b - s.a);
    p.It = g.Ito;
    p.Iw = g.Aww;
    p.ym = g.ym;
    p.zm = g.zm;
    p.plates = static_cast<double>(m.plates.size() + m.rings.size());
    // Plates come first and tubes after them, each group in the order of the wall lines. The
    // plates' order has to match Torsion::ofPlate.
    for (std::size_t i = 0; i < m.plates.size(); ++i) {
        const Plate& pl = m.plates[i];
        ORVdefTqe e{};
        e.y1 = pl.p.y;
        e.z1 = pl.p.z;
        e.y2 = pl.q.y;
        e.z2 = pl.q.z;
        e.t1 = pl.t1;
        e.t2 = pl.t2;
        e.length = pl.length;
        e.A = pl.length * meanT(pl);
        e.It = t.ofPlate[i];
        e.r0 = pl.r[0];
        e.r1 = pl.r[1];
        e.r2 = pl.r[2];
        e.r3 = pl.r[3];
        res.plates.push_back(e);
    }
    for (const ORVdefWLine* ring : m.rings) {
        // Fields without meaning for a tube stay at zero. The length is the circumference of the
        // mid-circle.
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
}

// The value table the cross-section extension hands out.
void valueTable(const ORVdefGqs& g, const double box[4], Principal principal, double v[24]) {
    v[0] = g.A;
    v[1] = g.Ayy;
    v[2] = g.Azz;
    v[3] = g.Ayz;
    v[4] = g.y0;
    v[5] = g.z0;
    // The order changes here: box holds ymin, zmin, ymax, zmax, while the table has both y limits
    // before the z limits.
    v[6] = box[0];
    v[7] = box[2];
    v[8] = box[1];
    v[9] = box[3];
    v[10] = g.Ito + g.Itg;
    // Open and closed shares are added, as the table has one value for torsion.
    v[11] = g.Aww;
    v[12] = g.ym;
    v[13] = g.zm;
    v[14] = principal.mean + principal.rad;
    // The larger principal moment comes first.
    v[15] = principal.mean - principal.rad;
    v[16] = g.phi;
}

bool allFinite(const SectionResult& res) {
    // Reads a record as a plain row of doubles. The assertion checks only the size, so a record
    // handed in here must not contain integers, even in pairs.
    auto finite = [](const auto& record) {
        static_assert(sizeof(record) % sizeof(double) == 0);
        double v[sizeof(record) / sizeof(double)];
        std::memcpy(v, &record, sizeof v);
        return std::all_of(std::begin(v), std::end(v), [](double x) { return std::isfinite(x); });
    };
    if (!finite(res.gqs) || !finite(res.tqs)) return false;
    // The shape record begins with two ints, then doubles only.
    double shape[(sizeof(ORVdefSqs) - 2 * sizeof(std::int32_t)) / sizeof(double)];
    // Skips the two integers, whose bits would mean nothing as a double. A new member of another
    // type in ORVdefSqs requires a change here.
    std::memcpy(shape, reinterpret_cast<const char*>(&res.sqs) + 2 * sizeof(std::int32_t), sizeof shape);
    if (!std::all_of(std::begin(shape), std::end(shape), [](double x) { return std::isfinite(x); })) return false;
    for (const ORVdefTqe& e : res.plates)
        if (!finite(e)) return false;
    // Drawing points also carry integers, so their coordinates are checked one by one.
    for (const ORVdefDrawPt& p : res.points)
        if (!std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    return std::all_of(std::begin(res.values), std::end(res.values), [](double x) { return std::isfinite(x); });
}

}  // namespace

SectionResult AnalyseSection(const std::vector<ORVdefWLine>& lines) {
    SectionResult res;
    Model m = readWallLines(lines);
    if (m.plates.empty() && m.rings.empty()) return res;
    joinAtNodes(m);
    const Outline outline = traceOutline(m, res.points);
    // Written as a negated comparison so that an area that is not a number is turned away too. The
    // points may be filled by then, but valid is still unset.
    if (!(outline.in.a > 1e-12)) return res;
    const Principal principal = areaValues(outline.in, res.gqs);
    const MidLine ml = buildMidLine(m);
    const int parts = countParts(m);
    // Segments minus nodes plus parts is the number of independent loops. Four plates on four
    // nodes give 1 and are closed; a channel with three plates on four nodes gives 0.
    const bool closed = !m.segs.empty() && m.segs.size() >= m.nodes.size() - static_cast<std::size_t>(parts) + 1;
    // Runs for closed sections as well: partValues needs the value of each plate, and only the
    // open sum is replaced by cellTorsion.
    Torsion torsion = openPlateTorsion(m, ml);
    thinWalledValues(m, ml, closed, parts, outline.box, torsion, res.gqs);
    classifyShape(m, ml, closed, parts, outline.box, res.gqs, res.sqs);
    partValues(m, ml, torsion, outline.box, res);
    // Must follow thinWalledValues, which writes the torsion, warping and shear centre copied
    // here.
    valueTable(res.gqs, outline.box, principal, res.values);
    // Tubes have no nodes, so each one is added as a part of its own.
    res.parts = parts + static_cast<int>(m.rings.size());
    // Lines far beyond any section (1e300 cm) overflow the integrals: values
    // that are not finite are a failed calculation, never a result.
    if (!allFinite(res)) return SectionResult{};
    res.valid = true;
    return res;
}

}  // namespace orv::detail
