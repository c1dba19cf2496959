// The routine the corbel module's program record names: "calcFunc" in
// "BralCalc.dll", called with the position document and the output flag.
#include <cstdint>

#include "bralcalc/BralCalc.h"

extern "C" __attribute__((visibility("default"))) std::int64_t calcFunc(std::int64_t doc, int withOutput) {
    return bralcalc::Calculate(doc, withOutput);
}
