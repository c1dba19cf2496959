/*
 * Routes the module's texts through LINGORA_Translate under one fixed section and module key;
 * holds the tip-routine pointer.
 */
#include "bral/BralModule.h"

#include "lingora/lingora.h"

TYPE_SHOWRTFTIP g_pfnShowRtfTip = nullptr;

std::string BralTranslate(const char* context, const std::string& german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_bral", context, german);
}

std::string TranslateBralData(const std::string& german) { return BralTranslate("BralData", german); }
