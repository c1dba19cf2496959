/*
 * Looks up German texts through Translate, under a fixed context or the caller's.
 */
#include "stovcalc/StovText.h"

#include "frame/ModuleText.h"

namespace stovcalc {

std::string Tr(std::string_view german) { return Translate({"QVI Ausgabe", "kostra_o_stov", "StovCalc"}, german); }

}  // namespace stovcalc

// Stays outside the namespace to match its global declaration in the header.
std::string StovTranslate(std::string_view context, std::string_view german) {
    return Translate({"QVI Eingabe", "kostra_i_stov", context}, german);
}
