#include "stovcalc/StovText.h"

#include "lingora/lingora.h"

namespace stovcalc {

std::string Tr(std::string_view german) { return LINGORA_Translate("QVI Ausgabe", "kostra_o_stov", "StovCalc", german); }

}  // namespace stovcalc
