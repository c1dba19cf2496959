/*
 * Looks up the module's German texts in the translation dictionaries, each function fixing the
 * leading path keys, and passes messages and warnings on to the check run's log.
 */
#include "pexacalc/PexaText.h"

#include "kernel/KernelGlobals.h"
#include "kernel/KernelHelpers.h"
#include "pexacalc/PexaCalcRun.h"

std::string PexaTranslate(std::string_view context, std::string_view german) {
    return Translate({"QVI Eingabe", "kostra_i_pexa", context}, german);
}

std::string PexaText(std::string_view context, std::string_view german) {
    return Translate({"QVI Ausgabe", "kostra_o_pexa_lib", context}, german);
}

std::string PexaReportText(std::string_view german) {
    return Translate({"QVI Ausgabe", "kostra_o_pexa", "PexaDrucken"}, german);
}

// The check comes before the record, so a text AlreadyTold reports as known is dropped.
void PexaMessage(const std::string& text) {
    if (PexaCheckLogScope::AlreadyTold(text)) return;
    PexaCheckLogScope::Told(text);
}

void PexaWarning(const std::string& text) { LogErrorOrWarning(g_kernelLog, 0, text.c_str()); }
