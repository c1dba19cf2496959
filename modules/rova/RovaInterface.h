#pragma once
// The host's commands as the cross-section module answers them (the body of
// its interfaceFunc): protocol checks, the main dialog's shell ("CreateInputDlg",
// "SetData", "GetData", "CreateEmptyDoc", "Annotation", "PosAnnotation"), the
// preview ("CreatePreviewDlg"), the silent calculation, the help-tip routine
// and the export commands.
//
// "PreTranslateMessage" translates nothing until the main dialog's pages exist.
#include <cstdint>

// The command of the call document; its result. Exceptions are the caller's.
std::int64_t RovaInterface(std::int64_t callDoc);

// Hands a help-tip file (a path relative to the host program's folder, such
// as "\..\rtftip\rova_Einstellungen.rtf") to the host's tip routine; nothing
// while the host has registered none.
void ShowRovaRtfTip(const char* path);
