/*
 * Solves a strut-and-tie model as a plane pin-jointed truss from its node coordinates, loads and
 * supports, without using the member forces stored in the model, so tests can compare the two.
 * SolveTruss sets up two equilibrium equations per free node, solve finds the unknown member
 * forces, and the support reactions follow from these. Forces are positive in tension.
 */
#include "StrutTieSolver.h"

#include <cmath>
#include <utility>

namespace bral_testing {

using bralcalc::StrutTieModel;
using bralcalc::Vec2;

namespace {

// Unit vector from node a to node b.
Vec2 direction(const StrutTieModel& m, int a, int b) {
    // The two nodes must not coincide, because their distance is the divisor.
    const double dx = m.nodes[b].x - m.nodes[a].x, dz = m.nodes[b].z - m.nodes[a].z;
    const double l = std::hypot(dx, dz);
    return {dx / l, dz / l};
}

// Solves A x = b in place by Gaussian elimination with partial pivoting; false when singular.
bool solve(std::vector<std::vector<double>> a, std::vector<double> b, std::vector<double>* x) {
    // Matrix and right-hand side are copies, so the caller's stay unchanged; a must be square with
    // as many rows as b.
    const std::size_t n = b.size();
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        // The coefficients start as components of unit vectors, at most 1 in size, so a fixed
        // limit can tell a vanished pivot from a small one.
        if (std::fabs(a[pivot][c]) < 1e-12) return false;
        std::swap(a[c], a[pivot]);
        std::swap(b[c], b[pivot]);
        for (std::size_t r = c + 1; r < n; ++r) {
            const double f = a[r][c] / a[c][c];
            for (std::size_t k = c; k < n; ++k) a[r][k] -= f * a[c][k];
            b[r] -= f * b[c];
        }
    }
    x->assign(n, 0.0);
    // The index is unsigned, so it is tested before it is decremented; c >= 0 would never end the
    // loop.
    for (std::size_t c = n; c-- > 0;) {
        double s = b[c];
        for (std::size_t k = c + 1; k < n; ++k) s -= a[c][k] * (*x)[k];
        (*x)[c] = s / a[c][c];
    }
    return true;
}

}  // namespace

TrussSolution SolveTruss(const StrutTieModel& m, const std::map<int, double>& prescribed) {
    TrussSolution s;
    std::vector<int> unknowns, freeNodes;
    for (int i = 0; i < static_cast<int>(m.members.size()); ++i)
        if (!prescribed.count(i)) unknowns.push_back(i);
    for (int i = 0; i < static_cast<int>(m.nodes.size()); ++i)
        if (!m.nodes[i].support) freeNodes.push_back(i);
    // Only a statically determinate system can be solved from equilibrium alone. A model with one
    // member too many needs that member's force in prescribed, as the tests do with the corbel's
    // suspension.
    if (unknowns.size() != 2 * freeNodes.size()) return s;

    // Row 2k, 2k+1: x and z equilibrium of free node k; column j: member unknowns[j].
    const std::size_t n = unknowns.size();
    std::vector<std::vector<double>> a(n, std::vector<double>(n, 0.0));
    std::vector<double> b(n, 0.0);
    for (std::size_t k = 0; k < freeNodes.size(); ++k) {
        const int node = freeNodes[k];
        for (const bralcalc::StLoad& l : m.loads)
            if (l.node == node) b[2 * k] -= l.force.x, b[2 * k + 1] -= l.force.z;
        for (int i = 0; i < static_cast<int>(m.members.size()); ++i) {
            const bralcalc::StMember& mem = m.members[i];
            if (mem.from != node && mem.to != node) continue;
            // The vector points away from the node being balanced, so a positive force pulls on
            // it. For the short corbel under 705 kN the strut at 60° comes out as -814.06 kN and
            // the tie as +407.03 kN.
            const Vec2 u = direction(m, node, mem.from == node ? mem.to : mem.from);
            if (prescribed.count(i)) {
                // A known force acts like a load, so it moves to the right-hand side with its sign
                // reversed.
                b[2 * k] -= prescribed.at(i) * u.x;
                b[2 * k + 1] -= prescribed.at(i) * u.z;
                continue;
            }
            for (std::size_t j = 0; j < n; ++j)
                if (unknowns[j] == i) a[2 * k][j] += u.x, a[2 * k + 1][j] += u.z;
        }
    }
    std::vector<double> x;
    // A member between two supports touches no free node; unless prescribed, its column is all
    // zero and the system is reported as singular.
    if (!solve(a, b, &x)) return s;
    s.forces.assign(m.members.size(), 0.0);
    for (const auto& [i, f] : prescribed) s.forces[i] = f;
    for (std::size_t j = 0; j < n; ++j) s.forces[unknowns[j]] = x[j];
    // Supports gave no equations above, so their reactions are whatever balances the loads and
    // member forces there; this needs every entry of s.forces filled in first.
    for (int node = 0; node < static_cast<int>(m.nodes.size()); ++node) {
        if (!m.nodes[node].support) continue;
        Vec2 sum;
        for (const bralcalc::StLoad& l : m.loads)
            if (l.node == node) sum.x += l.force.x, sum.z += l.force.z;
        for (int i = 0; i < static_cast<int>(m.members.size()); ++i) {
            const bralcalc::StMember& mem = m.members[i];
            if (mem.from != node && mem.to != node) continue;
            const Vec2 u = direction(m, node, mem.from == node ? mem.to : mem.from);
            sum.x += s.forces[i] * u.x;
            sum.z += s.forces[i] * u.z;
        }
        s.reactions[node] = {-sum.x, -sum.z};
    }
    s.solved = true;
    return s;
}

}  // namespace bral_testing
