#pragma once
// Bolt lines of steel angles: per leg the gauge of the bolt line(s) from the
// back of the angle and the largest hole diameter, from a fixed table. mm.
#include <string>

// The key is the digits of the name in order ("L 100x50x8" gives 100508).
// d1, d2: largest hole in the first and second leg; w1, w2: gauges of the
// first and (0 when there is none) second bolt line in the first leg; w3:
// gauge in the second leg. An unknown angle gives five zeros.
void GetAngleGauges(std::string name, double& d1, double& d2, double& w1, double& w2, double& w3);
