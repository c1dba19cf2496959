#include "helpers/MaterialValues.h"

#include <cmath>
#include <cstdio>

#include "helpers/FieldRange.h"
#include "lingora/lingora.h"
#include "qvdom/qvdom.h"
#include "system/FormatText.h"

namespace {

// The ranges of the code tables, in the databases' units (N/mm² = MN/m²,
// kN/m³, kg/m³, kg/m, mm, cm², per mille with compression negative).
// Concrete up to C100/115 (DIN 1045-1 Tabelle 9 and SIA 262 Tabelle 3;
// EN 1992-1-1 Tabelle 3.1 ends at C90/105): f_ck 100 (f_ck,cube 115, f_cm
// 108), f_ctm 5.2 (f_ctk;0,05 3.7, f_ctk;0,95 6.8), the moduli E_cm and E_c0m
// below 50 000 (the shear modulus G below them); DIN 1045:1988 beta_R 30 (B 55,
// Tabelle 12); reinforcing steel with f_yk up to 600 (EN 1992-1-1 Annex C,
// Tabelle C.1), f_tk up to 1.35 f_yk, beta_S 500 (DIN 1045 Tabelle 6) and
// the modulus 210 000; unit weights up to that of steel, 78.5 kN/m³ (7850
// kg/m³); bars up to 50 mm with 19.6 cm² and 15.4 kg/m.
// Partial factors: gamma_c 1.5 and 1.2 accidental (EN 1992-1-1 Tabelle
// 2.1N), 1.35 precast and 1.3 accidental (DIN 1045-1 5.3.3), raised for
// high strengths by 1 / (1.1 - f_ck / 500) up to 1.67 (DIN 1045-1 (3));
// gamma_s 1.15 and 1.0 accidental: between 1 and 2 for concrete, 1 and 1.5
// for steel. Concrete strains of EN 1992-1-1 Tabelle 3.1 and DIN 1045-1
// Tabelle 9: eps_c1 -1.8 to -2.8, eps_cu1 -3.5 to -2.8, eps_c2 -2.0 to
// -2.6, eps_cu2 -3.5 to -2.6 (DIN 1045-1 down to -2.2 at C100/115; SIA 262
// 4.2.1: -2.0 and -3.0), with the exponent n from 2.0 down to 1.4; DIN
// 1045:1988 17.2.1 -2.0 and -3.5.
// Steel strains: eps_uk 25 to 75 (Annex C), design limits up to 100.
const MaterialValueRange kRanges[] = {
    {"fck", 0, 100.0, "N/mm²"},
    {"fck_cube", 0, 115.0, "N/mm²"},
    {"fcm", 0, 108.0, "N/mm²"},
    {"fctm", 0, 5.2, "N/mm²"},
    {"fctk_005", 0, 3.7, "N/mm²"},
    {"fctk_095", 0, 6.8, "N/mm²"},
    {"Ecm", 0, 50000.0, "N/mm²"},
    {"Ec0m", 0, 50000.0, "N/mm²"},
    {"G", 0, 50000.0, "N/mm²"},
    {"beta_r", 0, 30.0, "N/mm²"},
    {"beta_wn", 0, 55.0, "N/mm²"},
    {"tau_cd", 0, 2.0, "N/mm²"},
    {"fyk", 0, 600.0, "N/mm²"},
    {"ftk", 0, 810.0, "N/mm²"},
    {"beta_s", 0, 500.0, "N/mm²"},
    {"E", 0, 210000.0, "N/mm²"},
    {"gamma", 0, 78.5, "kN/m³"},
    {"rho", 0, 7850.0, "kg/m³"},
    {"As", 0, 20.0, "cm²"},
    {"ds", 0, 50.0, "mm"},
    {"m", 0, 15.4, "kg/m"},
    {"gamma_cg", 1.0, 2.0, "", false},
    {"gamma_cgf", 1.0, 2.0, "", false},
    {"gamma_ca", 1.0, 2.0, "", false},
    {"gamma_caf", 1.0, 2.0, "", false},
    {"gamma_sg", 1.0, 1.5, "", false},
    {"gamma_sa", 1.0, 1.5, "", false},
    {"epsilon_c1", -3.5, -1.5, "‰", false},
    {"epsilon_c1u", -3.5, -2.5, "‰", false},
    {"epsilon_c2", -3.5, -1.5, "‰", false},
    {"epsilon_c2u", -3.5, -2.0, "‰", false},
    {"epsilon_d", -3.5, -1.5, "‰", false},
    {"epsilon_u", -3.5, -2.0, "‰", false},
    {"n", 1.0, 2.0, "", false},
    {"epsilon_uk", 0, 100.0, "‰"},
    {"epsilon_szul", 0, 100.0, "‰"},
    {"epsilon_yd", 0, 10.0, "‰"},
};

std::string T(std::string_view german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "MateHandler", german);
}

std::string numberText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::string withUnit(const std::string& number, const char* unit) {
    return unit && *unit ? number + " " + unit : number;
}

// The material as the messages name it: its name and, when known, where it was read.
std::string named(const std::string& material, std::string_view source) {
    return source.empty() ? "\"" + material + "\"" : "\"" + material + "\" (" + std::string(source) + ")";
}

}  // namespace

const MaterialValueRange* FindMaterialValueRange(std::string_view shortName) {
    for (const MaterialValueRange& r : kRanges)
        if (shortName == r.shortName) return &r;
    return nullptr;
}

std::string MaterialValueMessage(const std::string& material, std::string_view shortName, double value,
                                 std::string_view source) {
    const MaterialValueRange* range = FindMaterialValueRange(shortName);
    if (!range) {
        if (std::isfinite(value) && value > 0.0) return {};
        return FormatTextV(T("Der Materialwert %s = %s von %s ist keine positive Zahl."), std::string(shortName),
                           numberText(value), named(material, source));
    }
    const bool holds = std::isfinite(value) && value <= range->max &&
                       (range->positive ? value > range->min : value >= range->min);
    if (holds) return {};
    const std::string shown =
        std::isfinite(value) ? withUnit(OutsideNumberText(value, range->min, range->max), range->unit) : numberText(value);
    if (range->positive)
        return FormatTextV(T("Der Materialwert %s = %s von %s liegt nicht zwischen 0 (ausgeschlossen) und %s."),
                           std::string(shortName), shown, named(material, source),
                           withUnit(numberText(range->max), range->unit));
    return FormatTextV(T("Der Materialwert %s = %s von %s liegt nicht zwischen %s und %s."), std::string(shortName),
                       shown, named(material, source), numberText(range->min),
                       withUnit(numberText(range->max), range->unit));
}

std::string MaterialValueMessage(const std::string& material, std::string_view shortName, const std::string& text,
                                 std::string_view source) {
    double value = 0.0;
    if (text.find_first_not_of(" \t") == std::string::npos || !QVDOM_ParseNumber(text, value))
        return FormatTextV(T("Der Materialwert %s von %s ist keine Zahl (\"%s\")."), std::string(shortName),
                           named(material, source), text.substr(0, 40));
    return MaterialValueMessage(material, shortName, value, source);
}

std::string RangedMaterialValueMessage(const std::string& material, std::string_view shortName,
                                       const std::string& text, std::string_view source) {
    if (!FindMaterialValueRange(shortName)) return {};
    return MaterialValueMessage(material, shortName, text, source);
}
