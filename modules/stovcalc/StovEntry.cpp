// The entry the stairs program record names ("calcDLLName" "StovCalc.dll",
// "calcProcName" "calcFunc").
#include <cstdint>

#include "stovcalc/StovCalc.h"

extern "C" __attribute__((visibility("default"))) std::int64_t calcFunc(std::int64_t doc, int withOutput) {
    return stovcalc::CalcFunc(doc, withOutput);
}
