// The entry point of DlgStov: the host's commands through interfaceFunc.
// A stairs position is calculated by the outside library its program record
// names; this module reads, checks, writes and converts it, and gives the
// host its main dialog and preview.
#include <cstdint>

#include "stov/StovInterface.h"
#include "win/CDialog.h"

extern "C" __attribute__((visibility("default"))) std::int64_t interfaceFunc(std::int64_t callDoc) {
    const win::ResourceScope resources(win::ModuleResources(reinterpret_cast<const void*>(&interfaceFunc)));
    return StovInterface(callDoc);
}
