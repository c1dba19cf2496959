// The entry points of DlgLito: the host's commands through interfaceFunc and
// the calculation routine calcFunc that the module's program record names.
#include <cstdint>

#include "lito/LitoEntry.h"
#include "lito/LitoInterface.h"
#include "win/CDialog.h"

extern "C" __attribute__((visibility("default"))) std::int64_t interfaceFunc(std::int64_t callDoc) {
    const win::ResourceScope resources(win::ModuleResources(reinterpret_cast<const void*>(&interfaceFunc)));
    return LitoInterface(callDoc);
}

extern "C" __attribute__((visibility("default"))) std::int64_t calcFunc(std::int64_t doc, int withOutput) {
    const win::ResourceScope resources(win::ModuleResources(reinterpret_cast<const void*>(&calcFunc)));
    return LitoCalcFunc(doc, withOutput);
}
