#pragma once
// An independent solution of a plane strut-and-tie model for the tests: from
// the node coordinates, the members' end nodes, the node loads and the forces
// of members prescribed from outside, it sets up the equilibrium of every
// free node, solves it by Gaussian elimination and gives the member forces
// and the support reactions.
#include <map>
#include <vector>

#include "bralcalc/StrutTie.h"

namespace bral_testing {

struct TrussSolution {
    bool solved = false;                  // the free nodes' equations determine the unknown forces
    std::vector<double> forces;           // per member, tension positive (kN)
    std::map<int, bralcalc::Vec2> reactions;  // per support node (kN)
};

// prescribed: member index -> force (kN).
TrussSolution SolveTruss(const bralcalc::StrutTieModel& model, const std::map<int, double>& prescribed = {});

}  // namespace bral_testing
