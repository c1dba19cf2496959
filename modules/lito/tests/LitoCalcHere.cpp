// The module's program record pointed at this process's calculation, for the
// tests that link the module's own library.
#include "../../litocalc/tests/LitoTestPositions.h"
#include "ModuleHere.h"
#include "lito/LitoEntry.h"

namespace lito_test {

void CalculateInThisProcess() { kostra::testing::CalculateInThisProcess("LITO", "B1", &LitoCalcFunc); }

}  // namespace lito_test
