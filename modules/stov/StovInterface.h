#pragma once
// The commands of the stairs module as the host sends them through
// interfaceFunc: the main dialog and its preview, the position in and out of
// them, annotations, the silent calculation, the tip routine and the export
// to the other edition.
#include <cstdint>

#include "frame/ModuleCommands.h"

const ModuleCommandTable& StovCommands();
// Answers one call document (frame/InterfaceCallDoc.h).
std::int64_t StovInterface(std::int64_t callDoc);
