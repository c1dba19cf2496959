#pragma once
// The host's commands as the watertight-concrete module answers them: the
// table behind its interfaceFunc with the main dialog ("CreateInputDlg",
// "SetData", "GetData", "CreateEmptyDoc", "Annotation", "PosAnnotation",
// "PreTranslateMessage"), the preview ("CreatePreviewDlg"), the silent
// calculation, the help-tip routine and the export commands (it exports
// nothing). Commands for a window that is not the module's main dialog do
// nothing and answer 1 ("CreateEmptyDoc" and "CreatePreviewDlg" 0).
#include <cstdint>

#include "frame/ModuleCommands.h"

const ModuleCommandTable& LitoCommands();

// The command of the call document; its result.
std::int64_t LitoInterface(std::int64_t callDoc);
