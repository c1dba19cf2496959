// The entry points of DlgPexa: the host's commands through interfaceFunc and
// the calculation routine calcFunc that the module's program records name.
#include <cstdint>

#include "pexa/PexaEntry.h"
#include "pexa/PexaInterface.h"

extern "C" __attribute__((visibility("default"))) std::int64_t interfaceFunc(std::int64_t callDoc) {
    return PexaInterface(callDoc);
}

extern "C" __attribute__((visibility("default"))) std::int64_t calcFunc(std::int64_t doc, int withOutput) {
    return PexaCalcFunc(doc, withOutput);
}
