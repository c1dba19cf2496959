#pragma once
// Positions of the punching-shear module the tests share, beside the
// records, perimeters and materials of the calculation's tests.
#include <string>

#include "../../pexacalc/tests/PexaCalcTestSupport.h"
#include "pexa/CPexaData.h"
#include "qvdom/qvdom.h"

namespace pexa_test {

// A position document (root names, "info", "input" with "system") of the data object.
QVDOMHANDLE MakePosition(CPexaData& data, const std::string& path, const std::string& module = "B1");

// The module's program record with this process's calculation as its
// routine, so that a data object of the test process finds its record when
// the frame calculates (the plug-in library has records of its own).
void CalculateInThisProcess();

}  // namespace pexa_test
