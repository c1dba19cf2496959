/*
 * Holds a strut-and-tie model as vectors linked by index and checks its equilibrium; the member
 * forces are given, not solved for. Nodes come first, since members and loads refer to them by the
 * index AddNode returns. NodeResultant sums both at one node, and LargestResidual takes the worst
 * free node from it.
 */
#include "bralcalc/StrutTie.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace bralcalc {

int StrutTieModel::AddNode(std::string name, std::string role, double x, double z, bool support) {
    nodes.push_back({std::move(name), std::move(role), x, z, support});
    return static_cast<int>(nodes.size()) - 1;
}

void StrutTieModel::AddMember(std::string name, std::string role, int from, int to, MemberKind kind, double force) {
    assert(from >= 0 && to >= 0 && from < static_cast<int>(nodes.size()) && to < static_cast<int>(nodes.size()));
    members.push_back({std::move(name), std::move(role), from, to, kind, force});
}

// The first of equal names wins; the pointer dangles once AddMember reallocates the vector.
const StMember* StrutTieModel::Find(const std::string& name) const {
    for (const StMember& m : members)
        if (m.name == name) return &m;
    return nullptr;
}

double StrutTieModel::Length(const StMember& m) const {
    return std::hypot(nodes[m.to].x - nodes[m.from].x, nodes[m.to].z - nodes[m.from].z);
}

double StrutTieModel::Inclination(const StMember& m) const {
    // Absolute differences make the angle independent of the member's direction.
    const double dx = std::fabs(nodes[m.to].x - nodes[m.from].x), dz = std::fabs(nodes[m.to].z - nodes[m.from].z);
    return std::atan2(dz, dx) * 180.0 / M_PI;
}

Vec2 StrutTieModel::NodeResultant(int node) const {
    Vec2 sum;
    for (const StMember& m : members) {
        if (m.from != node && m.to != node) continue;
        // Measured outwards from this node, so one sign rule serves both ends: -100 kN towards (3,
        // 4) adds (-60, -80).
        const int other = m.from == node ? m.to : m.from;
        const double dx = nodes[other].x - nodes[node].x, dz = nodes[other].z - nodes[node].z;
        const double length = std::hypot(dx, dz);
        // Coinciding ends have no direction and would divide by zero.
        if (length <= 0) continue;
        // A tie pulls the node towards its other end, a strut pushes it away.
        sum.x += m.force * dx / length;
        sum.z += m.force * dz / length;
    }
    for (const StLoad& l : loads) {
        if (l.node != node) continue;
        sum.x += l.force.x;
        sum.z += l.force.z;
    }
    return sum;
}

double StrutTieModel::LargestResidual() const {
    double largest = 0;
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        // Supports are left out because their reaction balances the resultant.
        if (nodes[i].support) continue;
        const Vec2 r = NodeResultant(i);
        largest = std::max(largest, std::hypot(r.x, r.z));
    }
    return largest;
}

}  // namespace bralcalc
