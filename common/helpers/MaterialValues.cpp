#include "helpers/MaterialValues.h"

#include <cmath>
#include <cstdio>

#include "lingora/lingora.h"
#include "qvdom/qvdom.h"
#include "system/FormatText.h"

namespace {

// The largest values of the code tables, in the databases' units (N/mm² =
// MN/m², kN/m³, cm²): concrete up to C100/115 (DIN 1045-1 Tabelle 9 and SIA
// 262 Tabelle 3; EN 1992-1-1 Tabelle 3.1 ends at C90/105): f_ck 100, f_ctm
// 5.2, the moduli E_cm and E_c0m below 50 000; DIN 1045:1988 beta_R 30 (B 55,
// Tabelle 12); reinforcing steel with f_yk up to 600 (EN 1992-1-1 Annex C,
// Tabelle C.1), beta_S 500 (DIN 1045 Tabelle 6) and the modulus 210 000; unit
// weights up to that of steel, 78.5 kN/m³; bar areas up to 20 cm² (a bar of
// 50 mm has 19.6 cm²).
const MaterialValueRange kRanges[] = {
    {"fck", 100.0, "N/mm²"},     {"fctm", 5.2, "N/mm²"},    {"Ecm", 50000.0, "N/mm²"},
    {"Ec0m", 50000.0, "N/mm²"},  {"beta_r", 30.0, "N/mm²"}, {"beta_wn", 55.0, "N/mm²"},
    {"fyk", 600.0, "N/mm²"},     {"beta_s", 500.0, "N/mm²"}, {"E", 210000.0, "N/mm²"},
    {"gamma", 78.5, "kN/m³"},    {"As", 20.0, "cm²"},
};

std::string T(std::string_view german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "MateHandler", german);
}

std::string numberText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

}  // namespace

const MaterialValueRange* FindMaterialValueRange(std::string_view shortName) {
    for (const MaterialValueRange& r : kRanges)
        if (shortName == r.shortName) return &r;
    return nullptr;
}

std::string MaterialValueMessage(const std::string& material, std::string_view shortName, double value) {
    const MaterialValueRange* range = FindMaterialValueRange(shortName);
    if (std::isfinite(value) && value > 0.0 && (!range || value <= range->max)) return {};
    if (!range)
        return FormatTextV(T("Der Materialwert %s = %s von \"%s\" ist keine positive Zahl."), std::string(shortName),
                           numberText(value), material);
    return FormatTextV(T("Der Materialwert %s = %s %s von \"%s\" liegt nicht zwischen 0 (ausgeschlossen) und %s %s."),
                       std::string(shortName), numberText(value), range->unit, material, numberText(range->max),
                       range->unit);
}

std::string MaterialValueMessage(const std::string& material, std::string_view shortName, const std::string& text) {
    double value = 0.0;
    if (text.find_first_not_of(" \t") == std::string::npos || !QVDOM_ParseNumber(text, value))
        return FormatTextV(T("Der Materialwert %s von \"%s\" ist keine Zahl (\"%s\")."), std::string(shortName),
                           material, text.substr(0, 40));
    return MaterialValueMessage(material, shortName, value);
}
