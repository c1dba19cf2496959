#pragma once
// The commands of the corbel module as the host sends them through
// interfaceFunc: the main dialog and its preview, the position in and out of
// them, annotations, the silent calculation, the tip routine and the
// conversion into the other variant.
#include <cstdint>

#include "frame/ModuleCommands.h"

const ModuleCommandTable& BralCommands();
// Answers one call document (frame/InterfaceCallDoc.h).
std::int64_t BralInterface(std::int64_t callDoc);
