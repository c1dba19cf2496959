#pragma once
// Texts of the stairs calculation, translated as the system translates
// ("QVI Ausgabe", "kostra_o_stov", context "StovCalc") and filled safely.
#include <string>
#include <string_view>

#include "system/FormatText.h"

namespace stovcalc {

std::string Tr(std::string_view german);

template <class... Args>
std::string TrF(std::string_view german, const Args&... args) {
    return FormatTextV(Tr(german), args...);
}

}  // namespace stovcalc

// A text of the stairs module's input side ("QVI Eingabe", "kostra_i_stov"),
// translated; context names the class family, e.g. "StovData", "StovDlg",
// "StovBrand", "StovDraft" (the sketches' texts).
std::string StovTranslate(std::string_view context, std::string_view german);
