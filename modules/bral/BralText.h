#pragma once
// The texts of the corbel module in the translation dictionaries ("QVI
// Eingabe", "kostra_i_bral"), and the host's help-tip routine that its pages
// hand their tip files to.
#include <string>
#include <string_view>

#include "dialogkit/ShowTip.h"
#include "frame/ModuleText.h"

// A text of the module, translated; context names the class family, e.g.
// "BralData", "BralDlg", "BralBewe".
std::string BralTranslate(std::string_view context, std::string_view german);
