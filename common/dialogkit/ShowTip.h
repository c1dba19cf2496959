#pragma once
// The host's help-tip routine, one per plug-in library: the module's table
// stores it with "RegisterShowRtfTip" (null until then), and the pages,
// main dialogs and previews hand their tip files to it.
#include "frame/InterfaceCallDoc.h"

extern TYPE_SHOWRTFTIP g_showRtfTip;

// The tip file handed to the host's routine; nothing before one is registered.
void ShowRtfTip(const char* file);
