#pragma once
// An independent solver of a single-span beam with end springs for the
// tests: the moment of the simple beam from the loads by numerical
// integration of the shear force, the bending line by integrating w'' = -M/EI
// twice on a fine grid, and the end moments from the spring conditions
// (X = c · rotation, c = eta/(1 - eta) · 2EI/l) by superposing the bending
// lines of the loads and of unit end moments.
#include <vector>

namespace beamtest {

struct Load {
    double x0, x1, value;  // kN/m over [x0, x1]; x1 == x0: kN at x0
};

struct Solution {
    double momentStart = 0, momentEnd = 0;  // sagging positive
    double reactionStart = 0, reactionEnd = 0;
    double maxMoment = 0, maxAt = 0;
    std::vector<double> x, m;  // the moment line
};

Solution Solve(double l, double etaStart, double etaEnd, const std::vector<Load>& loads, int steps = 20000);

}  // namespace beamtest
