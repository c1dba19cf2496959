#pragma once
// Translation and messages of the punching-shear calculation: texts are
// looked up in section "QVI Ausgabe", module "kostra_o_pexa_lib", with the
// context "Pe1045" (summary and check messages), "Vesklar" (column head and
// case names) or "Drucken" (report); the German text is the key. Formats
// coming back from the dictionary are filled by the safe formatter.
#include <string>
#include <string_view>
#include <vector>

#include "system/FormatText.h"

std::string PexaText(std::string_view context, std::string_view german);
// The translated format of the context filled with the arguments.
template <class... Args>
std::string PexaFormat(std::string_view context, std::string_view german, const Args&... args) {
    return FormatTextV(PexaText(context, german), args...);
}

// A message box with OK.
void PexaMessage(const std::string& text);
// A warning line in the module's check log (nothing while no log is open).
void PexaWarning(const std::string& text);
