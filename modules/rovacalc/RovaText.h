#pragma once
// The texts of the cross-section module in the translation dictionaries:
// its input side ("QVI Eingabe", "kostra_i_rova") and its calculation and
// report ("QVI Ausgabe", "kostra_o_rova", "Rova_Berechnen").
#include <string>
#include <string_view>

#include "frame/ModuleText.h"

inline constexpr TextPlace kRovaCalcTexts{"QVI Ausgabe", "kostra_o_rova", "Rova_Berechnen"};

// A text of the module's input side, translated; context names the class or
// page ("CRovaData", "CRovaDlg", ...).
std::string RovaTranslate(std::string_view context, std::string_view german);

// A text of the calculation and its report, translated.
std::string RovaText(std::string_view german);

// The refusal of a position with no check chosen: it names the tab where
// the checks are chosen.
inline constexpr std::string_view kNoCheckChosen =
    "Bitte mindestens einen Nachweis auswählen.\nDie Nachweise werden auf der Karteikarte \"Nachweise\" gewählt.";
