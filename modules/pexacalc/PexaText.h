#pragma once
// The texts of the punching-shear module in the translation dictionaries,
// and its messages. The input side stands under "QVI Eingabe",
// "kostra_i_pexa"; the calculation under "QVI Ausgabe", "kostra_o_pexa_lib",
// with the context "Pe1045" (summary and check messages), "Vesklar" (column
// head and case names) or "Drucken" (report); the report's frame texts
// under "kostra_o_pexa", "PexaDrucken". The German text is the key. Formats
// coming back from the dictionary are filled by the safe formatter.
#include <string>
#include <string_view>
#include <vector>

#include "frame/ModuleText.h"

// A text of the module's input side, translated; context names the class or
// page ("CPexaDlg", ...).
std::string PexaTranslate(std::string_view context, std::string_view german);

// A text of the calculation, translated.
std::string PexaText(std::string_view context, std::string_view german);
// The translated format of the context filled with the arguments.
template <class... Args>
std::string PexaFormat(std::string_view context, std::string_view german, const Args&... args) {
    return FormatTextV(PexaText(context, german), args...);
}
// A frame text of the report, translated.
std::string PexaReportText(std::string_view german);

// A message for the user: the check log open for the calculation tells it
// to its caller's teller once and keeps it as its last message.
void PexaMessage(const std::string& text);
// A warning line in the module's check log (nothing while no log is open).
void PexaWarning(const std::string& text);
