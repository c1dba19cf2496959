#pragma once
// The host's commands as the cross-section module answers them: the table
// behind its interfaceFunc with the main dialog's shell ("CreateInputDlg",
// "SetData", "GetData", "CreateEmptyDoc", "Annotation", "PosAnnotation"),
// the silent calculation, the help-tip routine and the export commands.
//
// The preview ("CreatePreviewDlg") is not offered yet and "PreTranslateMessage"
// translates nothing, until the module's dialogs exist.
#include <cstdint>

#include "frame/ModuleCommands.h"

const ModuleCommandTable& RovaCommands();

// The command of the call document; its result.
std::int64_t RovaInterface(std::int64_t callDoc);
