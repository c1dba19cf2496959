#pragma once
// The host's commands as the cross-section module answers them: the table
// behind its interfaceFunc with the main dialog's shell ("CreateInputDlg",
// "SetData", "GetData", "CreateEmptyDoc", "Annotation", "PosAnnotation"),
// the preview ("CreatePreviewDlg"), the silent calculation, the help-tip
// routine, the export commands and "PreTranslateMessage" through the
// library's application object.
#include <cstdint>

#include "frame/ModuleCommands.h"
#include "rova/CDlgRovaApp.h"

const ModuleCommandTable& RovaCommands();

// The library's one application object, made at its first use (the plug-in
// library makes it when it is loaded).
CDlgRovaApp& RovaApp();

// The command of the call document; its result.
std::int64_t RovaInterface(std::int64_t callDoc);

