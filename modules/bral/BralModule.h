#pragma once
// What the parts of the corbel module share: the translation of its texts
// and the host's help-tip routine.
#include <string>

#include "frame/InterfaceCallDoc.h"

// A text of the module's input side, translated for the current language
// (section "QVI Eingabe", module "kostra_i_bral"); context names the class
// family, e.g. "BralData", "BralDlg", "BralBewe".
std::string BralTranslate(const char* context, const std::string& german);

// The texts of the data object, its checks and its results (context "BralData").
std::string TranslateBralData(const std::string& german);

// The host's tip routine, registered with "RegisterShowRtfTip"; null until then.
extern TYPE_SHOWRTFTIP g_pfnShowRtfTip;
