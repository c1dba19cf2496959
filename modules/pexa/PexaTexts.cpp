/*
 * Fixes the dictionary section and module for the calculation's texts, and routes messages to a
 * box or the kernel log.
 */
#include "pexa/PexaTexts.h"

#include "kernel/KernelGlobals.h"
#include "kernel/KernelHelpers.h"
#include "lingora/lingora.h"
#include "win/msgbox.h"

std::string PexaText(std::string_view context, std::string_view german) {
    return LINGORA_Translate("QVI Ausgabe", "kostra_o_pexa_lib", context, german);
}

void PexaMessage(const std::string& text) { AfxMessageBox(text, MB_OK); }

void PexaWarning(const std::string& text) { LogErrorOrWarning(g_kernelLog, 0, text.c_str()); }
