#pragma once
// The texts of the corbel module in the translation dictionaries ("QVI
// Eingabe", "kostra_i_bral"), for its pages and its sketches alike.
#include <string>
#include <string_view>

// A text of the module, translated; context names the class family, e.g.
// "BralData", "BralDlg", "BralBewe", "BralDraft".
std::string BralTranslate(std::string_view context, std::string_view german);
