/*
 * Defines the shared tip pointer and translates texts under one fixed module key.
 */
#include "stov/StovModule.h"

#include "lingora/lingora.h"

TYPE_SHOWRTFTIP g_pfnShowRtfTip = nullptr;

std::string StovTranslate(const char* context, const std::string& german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_stov", context, german);
}
