#pragma once
// The analysis behind an OrvReg object: from its wall lines to the exact
// outline (plates joined, root fillets and toe radii as true arcs), the
// section values integrated over that outline, and the thin-walled values
// (torsion, shear centre, warping) of the plates' mid-lines.
#include <vector>

#include "orv/orv.h"

namespace orv::detail {

struct SectionResult {
    bool valid = false;  // false for an object without usable lines
    int parts = 0;       // connected groups of plates, rings counted singly
    std::vector<ORVdefDrawPt> points;
    ORVdefGqs gqs{};
    ORVdefSqs sqs{};
    ORVdefTqs tqs{};
    std::vector<ORVdefTqe> plates;
    double values[24] = {};
};

SectionResult AnalyseSection(const std::vector<ORVdefWLine>& lines);

}  // namespace orv::detail
