// The entry points of DlgPexa: the host's commands through interfaceFunc and
// the calculation routine calcFunc that the module's program records name.
#include <cstdint>

#include "pexa/PexaEntry.h"
#include "pexa/PexaInterface.h"
#include "win/CDialog.h"

extern "C" __attribute__((visibility("default"))) std::int64_t interfaceFunc(std::int64_t callDoc) {
    const win::ResourceScope resources(win::ModuleResources(reinterpret_cast<const void*>(&interfaceFunc)));
    return PexaInterface(callDoc);
}

extern "C" __attribute__((visibility("default"))) std::int64_t calcFunc(std::int64_t doc, int withOutput) {
    const win::ResourceScope resources(win::ModuleResources(reinterpret_cast<const void*>(&calcFunc)));
    return PexaCalcFunc(doc, withOutput);
}
