#pragma once
// The texts of the watertight-concrete module in the translation
// dictionaries: its input side and calculation ("QVI Eingabe",
// "kostra_i_lito") and its report ("QVI Eingabe", "kostra_o_lito",
// "CRtf_Lito_Ausgabe").
#include <string>
#include <string_view>

#include "frame/ModuleText.h"

// A text of the module, translated; context names the class or page
// ("CRissBem", "DlgLito", "CLitoDlg", ...).
std::string LitoTranslate(std::string_view context, std::string_view german);

// A text of the report, translated.
std::string LitoReportText(std::string_view german);
