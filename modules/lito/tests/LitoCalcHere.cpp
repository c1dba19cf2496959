// The module's program record pointed at this process's calculation, for the
// tests that link the module's own library.
#include <cstdint>
#include <cstdio>

#include "LitoTestPositions.h"
#include "frame/CProgDB.h"
#include "frame/CProgInfo.h"
#include "lito/LitoCalc.h"
#include "win/module.h"

namespace lito_test {

namespace {
std::int64_t calculateHere(std::int64_t doc, int withOutput) { return LitoCalcFunc(doc, withOutput); }
}  // namespace

void CalculateInThisProcess() {
    win::RegisterHostRoutine(reinterpret_cast<const void*>(&calculateHere));
    CProgInfo info;
    if (const CProgInfo* known = g_ProgDB.GetProgram("LITO", "B1")) info = *known;
    info.shortProgName = "LITO";
    info.shortModuleName = "B1";
    info.calcDLLName = "Kostra2005.exe";
    char address[32];
    std::snprintf(address, sizeof address, "%llx",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(&calculateHere)));
    info.calcProcName = address;
    g_ProgDB.AddProgram("LITO", "B1", info);
}

}  // namespace lito_test
