#include "helpers/MaterialValues.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "helpers/FieldRange.h"
#include "lingora/lingora.h"
#include "qvdom/qvdom.h"
#include "system/FormatText.h"

namespace {

// The ranges of the code tables, in the databases' units (N/mm² = MN/m²,
// kN/m³, kg/m³, kg/m, mm, cm², per mille with compression negative). A
// value below the smallest table value is no material of the codes: f_ck
// 0.03 N/mm² or a modulus of 1e-320 is a damaged value, never a weak grade.
//
// Concrete from C12/15 and LC12/13 to C100/115 (EN 1992-1-1 Tabelle 3.1 from
// C12/15 to C90/105, Tabelle 11.3.1 from LC12/13; DIN 1045-1 Tabellen 9 and
// 10 to C100/115; SIA 262 Tabelle 3): f_ck 12 to 100, f_ck,cube 13 to 115,
// f_cm 20 to 108. Lightweight concrete of density class D1.0 (rho from 800
// kg/m³, EN 206) scales f_ctm by eta_1 = 0.40 + 0.60 rho / 2200 >= 0.618
// and the moduli by eta_E = (rho / 2200)² >= 0.132 (EN 1992-1-1 11.3.1,
// 11.3.2): f_ctm from 0.618 * 1.6 = 0.99 (C12/15 1.6) to 5.2, f_ctk;0,05
// from 0.68 to 3.7, f_ctk;0,95 from 1.24 to 6.8, E_cm from 0.132 * 21 800
// = 2 880 (DIN 1045-1 C12/15) and E_c0m from 0.132 * 25 800 = 3 410 to
// 50 000, the shear modulus E / (2 (1 + nu)) with nu 0 to 0.2 (EN 1992-1-1
// 3.1.3 (4)) from 2 880 / 2.4 = 1 200 to 25 000. SIA 262 (2) tau_cd =
// 0.3 sqrt(f_ck) / gamma_c: 0.69 (C12/15) to 2.0 (C100/115).
// DIN 1045:1988: beta_R 10.5 (B 15, the first grade of reinforced concrete,
// 6.5.1) to 30 (B 55), beta_WN 15 to 55 (Tabelle 12), E 26 000 to 39 000
// (Tabelle 11); beta_S of BSt 220 S to BSt 500 S/M 220 to 500 (Tabelle 6).
// Reinforcing steel f_yk 400 to 600 (EN 1992-1-1 Annex C, Tabelle C.1), f_tk
// = k f_yk with k from 1.05 to 1.35: 420 to 810; E_s 200 000 (EN 1992-1-1
// 3.2.7 (4), DIN 1045-1 9.2.4) to 210 000 (DIN 1045:1988); eps_uk from 25
// (class A) to 100, the design limit eps_su from 5 (DIN 1045:1988 17.2.1) to
// 100; SIA 262 eps_yd = f_sd / E_s from 400 / 1.15 / 210 000 = 1.66 to 600 /
// 200 000 = 3.0.
// Unit weights (EN 1991-1-1 Tabellen A.1, A.4; DIN 1055-1 Tabelle 1): concrete
// from 9 (LC of class D1.0, reinforced +1) to 27 kN/m³ (normal weight up to
// 2 600 kg/m³, reinforced +1), steel 77 to 78.5; the oven-dry density of
// concrete 800 to 2 600 kg/m³. Bars of 4 mm (DIN 488-4) to 50 mm: 0.126 to
// 19.6 cm², 0.099 to 15.4 kg/m.
// Partial factors: a smaller one than the code's is unsafe, a larger one
// conservative: gamma_c from 1.5 (1.35 precast, DIN 1045-1 5.3.3 (8); 1.2
// accidental, EN 1992-1-1 Tabelle 2.1N) and gamma_s from 1.15 (1.0
// accidental) up to 2.0 and 1.5. Concrete strains of EN 1992-1-1 Tabelle
// 3.1 and DIN 1045-1 Tabelle 9: eps_c1 -1.8 to -2.8, eps_cu1 -3.5 to -2.8,
// eps_c2 -2.0 to -2.6, eps_cu2 -3.5 to -2.6 (DIN 1045-1 down to -2.2 at
// C100/115; SIA 262 4.2.1: -2.0 and -3.0), with the exponent n from 2.0 down
// to 1.4; DIN 1045:1988 17.2.1 -2.0 and -3.5.
const MaterialValueRange kRanges[] = {
    {nullptr, "fck", 12.0, 100.0, "N/mm²"},
    {nullptr, "fck_cube", 13.0, 115.0, "N/mm²"},
    {nullptr, "fcm", 20.0, 108.0, "N/mm²"},
    {nullptr, "fctm", 0.98, 5.2, "N/mm²"},
    {nullptr, "fctk_005", 0.68, 3.7, "N/mm²"},
    {nullptr, "fctk_095", 1.23, 6.8, "N/mm²"},
    {nullptr, "Ecm", 2880.0, 50000.0, "N/mm²"},
    {nullptr, "Ec0m", 3400.0, 50000.0, "N/mm²"},
    {nullptr, "G", 1200.0, 25000.0, "N/mm²"},
    {nullptr, "eta1", 0.618, 1.0, ""},
    {nullptr, "etaE", 0.132, 1.0, ""},
    {nullptr, "beta_r", 10.5, 30.0, "N/mm²"},
    {nullptr, "beta_wn", 15.0, 55.0, "N/mm²"},
    {nullptr, "tau_cd", 0.69, 2.0, "N/mm²"},
    {nullptr, "fyk", 400.0, 600.0, "N/mm²"},
    {nullptr, "ftk", 420.0, 810.0, "N/mm²"},
    {nullptr, "beta_s", 220.0, 500.0, "N/mm²"},
    {"Beton", "E", 26000.0, 39000.0, "N/mm²"},
    {"Stahl", "E", 200000.0, 210000.0, "N/mm²"},
    {"Beton", "gamma", 9.0, 27.0, "kN/m³"},
    {"Stahl", "gamma", 77.0, 78.5, "kN/m³"},
    {"Beton", "rho", 800.0, 2600.0, "kg/m³"},
    {nullptr, "As", 0.126, 19.7, "cm²"},
    {nullptr, "ds", 4.0, 50.0, "mm"},
    {nullptr, "m", 0.098, 15.4, "kg/m"},
    {nullptr, "gamma_cg", 1.5, 2.0, ""},
    {nullptr, "gamma_cgf", 1.35, 2.0, ""},
    {nullptr, "gamma_ca", 1.2, 2.0, ""},
    {nullptr, "gamma_caf", 1.2, 2.0, ""},
    {nullptr, "gamma_sg", 1.15, 1.5, ""},
    {nullptr, "gamma_sa", 1.0, 1.5, ""},
    {nullptr, "epsilon_c1", -3.5, -1.5, "‰"},
    {nullptr, "epsilon_c1u", -3.5, -2.5, "‰"},
    {nullptr, "epsilon_c2", -3.5, -1.5, "‰"},
    {nullptr, "epsilon_c2u", -3.5, -2.0, "‰"},
    {nullptr, "epsilon_d", -3.5, -1.5, "‰"},
    {nullptr, "epsilon_u", -3.5, -2.0, "‰"},
    {nullptr, "n", 1.0, 2.0, ""},
    {nullptr, "epsilon_uk", 25.0, 100.0, "‰"},
    {nullptr, "epsilon_szul", 5.0, 100.0, "‰"},
    {nullptr, "epsilon_yd", 1.6, 3.0, "‰"},
};

// A property with ranges per category, looked up without one: the span of them all.
const std::vector<MaterialValueRange>& widened() {
    static const std::vector<MaterialValueRange> ranges = [] {
        std::vector<MaterialValueRange> out;
        for (const MaterialValueRange& r : kRanges) {
            if (!r.category) continue;
            const auto same = std::find_if(out.begin(), out.end(), [&](const MaterialValueRange& o) {
                return std::string_view(o.shortName) == r.shortName;
            });
            if (same == out.end()) {
                out.push_back({nullptr, r.shortName, r.min, r.max, r.unit});
            } else {
                same->min = std::min(same->min, r.min);
                same->max = std::max(same->max, r.max);
            }
        }
        return out;
    }();
    return ranges;
}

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

std::string valueMessage(const MaterialValueRange* range, const std::string& material, std::string_view shortName,
                         double value, std::string_view source) {
    if (!range) {
        if (std::isfinite(value) && value > 0.0) return {};
        return FormatTextV(T("Der Materialwert %s = %s von %s ist keine positive Zahl."), std::string(shortName),
                           numberText(value), named(material, source));
    }
    if (std::isfinite(value) && value >= range->min && value <= range->max) return {};
    const std::string shown =
        std::isfinite(value) ? withUnit(OutsideNumberText(value, range->min, range->max), range->unit) : numberText(value);
    return FormatTextV(T("Der Materialwert %s = %s von %s liegt nicht zwischen %s und %s."), std::string(shortName),
                       shown, named(material, source), numberText(range->min),
                       withUnit(numberText(range->max), range->unit));
}

std::string textMessage(const MaterialValueRange* range, const std::string& material, std::string_view shortName,
                        const std::string& text, std::string_view source) {
    double value = 0.0;
    if (text.find_first_not_of(" \t") == std::string::npos || !QVDOM_ParseNumber(text, value))
        return FormatTextV(T("Der Materialwert %s von %s ist keine Zahl (\"%s\")."), std::string(shortName),
                           named(material, source), text.substr(0, 40));
    return valueMessage(range, material, shortName, value, source);
}

}  // namespace

double MaterialNumber(std::string_view text) {
    double value = 0.0;
    return QVDOM_ParseNumber(text, value) ? value : std::nan("");
}

const MaterialValueRange* FindMaterialValueRange(std::string_view category, std::string_view shortName) {
    if (category.empty()) {
        for (const MaterialValueRange& r : widened())
            if (shortName == r.shortName) return &r;
    }
    for (const MaterialValueRange& r : kRanges)
        if (shortName == r.shortName && (!r.category || (!category.empty() && category == r.category))) return &r;
    return nullptr;
}

const MaterialValueRange* FindMaterialValueRange(std::string_view shortName) {
    return FindMaterialValueRange({}, shortName);
}

std::string MaterialValueMessage(const std::string& material, std::string_view shortName, double value,
                                 std::string_view source) {
    return valueMessage(FindMaterialValueRange(shortName), material, shortName, value, source);
}

std::string MaterialValueMessage(const std::string& material, std::string_view shortName, const std::string& text,
                                 std::string_view source) {
    return textMessage(FindMaterialValueRange(shortName), material, shortName, text, source);
}

std::string CategoryValueMessage(std::string_view category, const std::string& material, std::string_view shortName,
                                 const std::string& text, std::string_view source) {
    return textMessage(FindMaterialValueRange(category, shortName), material, shortName, text, source);
}

std::string RangedMaterialValueMessage(const std::string& material, std::string_view shortName,
                                       const std::string& text, std::string_view source, std::string_view category) {
    const MaterialValueRange* range = FindMaterialValueRange(category, shortName);
    if (!range) return {};
    return textMessage(range, material, shortName, text, source);
}
