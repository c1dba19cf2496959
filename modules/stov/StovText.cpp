/*
 * Looks up stairs texts under one fixed dictionary section and module.
 */
#include "stov/StovText.h"

std::string StovTranslate(std::string_view context, std::string_view german) {
    return Translate({"QVI Eingabe", "kostra_i_stov", context}, german);
}
