// The entry point of DlgBral: the host's commands through interfaceFunc. A
// corbel position is calculated by the outside library its program record
// names; this module reads, checks, writes and converts it between its two
// variants, the corbel on a column ("B1") and the notched beam end ("B2"),
// and gives the host its main dialog and preview.
#include <cstdint>

#include "bral/BralInterface.h"
#include "win/CDialog.h"

extern "C" __attribute__((visibility("default"))) std::int64_t interfaceFunc(std::int64_t callDoc) {
    const win::ResourceScope resources(win::ModuleResources(reinterpret_cast<const void*>(&interfaceFunc)));
    return BralInterface(callDoc);
}
