/*
 * Looks up module texts under a fixed dictionary path ending in context.
 */
#include "bralcalc/BralTranslate.h"

#include "frame/ModuleText.h"

std::string BralTranslate(std::string_view context, std::string_view german) {
    return Translate({"QVI Eingabe", "kostra_i_bral", context}, german);
}
