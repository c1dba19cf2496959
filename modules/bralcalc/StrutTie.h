#pragma once
// A plane strut-and-tie model as the corbel calculation builds it: nodes with
// coordinates (m, x along the tie, z upwards), members between two nodes with
// their axial force (kN, tension positive), loads at nodes, and the supports
// where the model hands its forces on to the column or the beam.
#include <string>
#include <vector>

namespace bralcalc {

struct Vec2 {
    double x = 0, z = 0;
};

struct StNode {
    std::string name;  // "K1", "K2" ...
    std::string role;  // what the node stands for, for the report
    double x = 0, z = 0;
    bool support = false;  // the model's forces pass on to the column or beam here
};

enum class MemberKind { Tie, Strut, Chord };

struct StMember {
    std::string name;  // the result key's name where there is one ("oben", "aufhaengung" ...)
    std::string role;
    int from = 0, to = 0;
    MemberKind kind = MemberKind::Tie;
    double force = 0;  // kN, tension positive
};

struct StLoad {
    int node = 0;
    Vec2 force;  // kN
};

struct StrutTieModel {
    std::vector<StNode> nodes;
    std::vector<StMember> members;
    std::vector<StLoad> loads;

    int AddNode(std::string name, std::string role, double x, double z, bool support);
    void AddMember(std::string name, std::string role, int from, int to, MemberKind kind, double force);
    const StMember* Find(const std::string& name) const;

    // Sum of member forces and loads acting on the node (kN); at a free node
    // this is the residual of equilibrium, at a support the negative reaction.
    Vec2 NodeResultant(int node) const;
    // The force the support supplies (kN): minus the resultant.
    Vec2 Reaction(int node) const { const Vec2 r = NodeResultant(node); return {-r.x, -r.z}; }
    // Largest residual of the free nodes (kN).
    double LargestResidual() const;
    // Inclination of a member to the x axis (degrees, 0 to 90).
    double Inclination(const StMember& member) const;
    double Length(const StMember& member) const;
};

}  // namespace bralcalc
