/*
 * Passes German texts to Translate, under either a caller-given context or the fixed
 * kRovaCalcTexts place.
 */
#include "rovacalc/RovaText.h"

std::string RovaTranslate(std::string_view context, std::string_view german) {
    return Translate({"QVI Eingabe", "kostra_i_rova", context}, german);
}

std::string RovaText(std::string_view german) { return Translate(kRovaCalcTexts, german); }
