// The entry points of DlgRova: the host's commands through interfaceFunc and
// the calculation routine rovaCalc that the module's program records name.
#include <cstdint>

#include "rovacalc/RovaEntry.h"
#include "rova/RovaInterface.h"
#include "win/CDialog.h"

namespace {

// The application object is made when the library is loaded.
[[maybe_unused]] CDlgRovaApp& g_app = RovaApp();

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int64_t interfaceFunc(std::int64_t callDoc) {
    const win::ResourceScope resources(win::ModuleResources(reinterpret_cast<const void*>(&interfaceFunc)));
    return RovaInterface(callDoc);
}

extern "C" __attribute__((visibility("default"))) std::int64_t rovaCalc(std::int64_t doc, int withOutput) {
    const win::ResourceScope resources(win::ModuleResources(reinterpret_cast<const void*>(&rovaCalc)));
    return RovaCalcFunc(doc, withOutput);
}
