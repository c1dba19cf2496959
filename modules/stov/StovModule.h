#pragma once
// What the parts of the stairs module share: the translation of its texts
// and the host's help-tip routine.
#include <string>

#include "frame/InterfaceCallDoc.h"

// A text of the module's input side, translated for the current language
// (section "QVI Eingabe", module "kostra_i_stov"); context names the class
// family, e.g. "StovData", "StovDlg", "StovBrand".
std::string StovTranslate(const char* context, const std::string& german);

// The host's tip routine, registered with "RegisterShowRtfTip"; null until then.
extern TYPE_SHOWRTFTIP g_pfnShowRtfTip;
