#include "stov/StovRanges.h"

#include "frame/InputRange.h"

namespace {

constexpr auto I = FieldRange::kIndex;
constexpr auto N = FieldRange::kNumber;

// The pages' print formats, with their units.
constexpr const char* kCm = "%.1lf cm";
constexpr const char* kM = "%.3lf m";
constexpr const char* kKNm2 = "%.2lf kN/m\xC2\xB2";
constexpr const char* kKN = "%.2lf kN/m";
constexpr const char* kPercent = "%.0lf";
// The chosen reinforcement per metre, shown as its area.
constexpr const char* kCm2 = "%.2lf cm\xC2\xB2";

// Plausible ranges (units as the pages enter them): slab depths up to 2 m,
// lengths and widths up to 100 m, risers and treads up to 1 m; finishes and
// imposed loads up to 100 kN/m² (the heaviest imposed loads of the codes,
// for plant and storage, are about a third of that) and line loads at the
// ends up to 1000 kN/m; chosen reinforcement up to 1000 cm²/m; the degree of
// fixity up to 100 %. The crack input: the three crack widths of the
// limiting-diameter table's rows (DIN 1045-1 Tabelle 20, EN 1992-1-1 Table
// 7.2N), an estimated bar diameter up to 50 mm (the largest bar of EN
// 1992-1-1), and the effective tensile strength f_ct,eff, which may stand in
// for f_ctm (0: f_ctm itself), at most the largest f_ctm of the code tables,
// 5.2 N/mm² (DIN 1045-1 Tabelle 9, C100/115). The choices have the entries
// of their lists: end loads from a flight, given or none; the five fire
// resistance classes F 30 to F 180; a landing on two or three sides.
const FieldRange kRanges[] = {
    {"laufgruppe", "quer_h", "Gesamthöhe h", 0.0, 200.0, "cm", N, kCm, kPlausibilityBound},
    {"laufgruppe", "quer_d", "statische Nutzhöhe d", 0.0, 200.0, "cm", N, kCm, kPlausibilityBound},
    {"laufgruppe", "geom_laenge", "Gesamtlänge", 0.0, 100.0, "m", N, kM, kPlausibilityBound},
    {"laufgruppe", "geom_breite", "Breite", 0.0, 100.0, "m", N, kM, kPlausibilityBound},
    {"laufgruppe", "geom_steigung", "Steigung", 0.0, 100.0, "cm", N, kCm, kPlausibilityBound},
    {"laufgruppe", "geom_auftritt", "Auftritt", 0.0, 100.0, "cm", N, kCm, kPlausibilityBound},
    {"laufgruppe", "lpu", "Podestlänge unten", 0.0, 100.0, "m", N, kM, kPlausibilityBound},
    {"laufgruppe", "lpo", "Podestlänge oben", 0.0, 100.0, "m", N, kM, kPlausibilityBound},
    {"laufgruppe", "geom_u_c_unbe", "Auflagerlänge unten", 0.0, 100.0, "m", N, kM, kPlausibilityBound},
    {"laufgruppe", "geom_u_cl", "Lastlänge unten", 0.0, 100.0, "m", N, kM, kPlausibilityBound},
    {"laufgruppe", "geom_u_c_be", "belastete Länge unten", 0.0, 100.0, "m", N, kM, kPlausibilityBound},
    {"laufgruppe", "geom_o_c_unbe", "Auflagerlänge oben", 0.0, 100.0, "m", N, kM, kPlausibilityBound},
    {"laufgruppe", "geom_o_cl", "Lastlänge oben", 0.0, 100.0, "m", N, kM, kPlausibilityBound},
    {"laufgruppe", "geom_o_c_be", "belastete Länge oben", 0.0, 100.0, "m", N, kM, kPlausibilityBound},
    {"laufgruppe", "geom_u_einsp", "Einspannungsgrad unten", 0.0, 100.0, "%", N, kPercent, kPlausibilityBound},
    {"laufgruppe", "geom_o_einsp", "Einspannungsgrad oben", 0.0, 100.0, "%", N, kPercent, kPlausibilityBound},
    {"laufgruppe", "last_putz_lauf", "Putz&Belag auf Lauf", 0.0, 100.0, "kN/m²", N, kKNm2, kPlausibilityBound},
    {"laufgruppe", "last_putz_podest", "Putz&Belag auf Podest", 0.0, 100.0, "kN/m²", N, kKNm2, kPlausibilityBound},
    {"laufgruppe", "last_nutz_lauf", "Nutzlast auf Lauf", 0.0, 100.0, "kN/m²", N, kKNm2, kPlausibilityBound},
    {"laufgruppe", "last_nutz_podest", "Nutzlast auf Podest", 0.0, 100.0, "kN/m²", N, kKNm2, kPlausibilityBound},
    {"laufgruppe", "lauf_u_typ", "Auflagerlast unten", 0, 2, "", I, nullptr, kListEntries},
    {"laufgruppe", "lauf_o_typ", "Auflagerlast oben", 0, 2, "", I, nullptr, kListEntries},
    {"laufgruppe", "lauf_u_g", "Linienlast unten g", -1000.0, 1000.0, "kN/m", N, kKN, kPlausibilityBound},
    {"laufgruppe", "lauf_u_q", "Linienlast unten q", -1000.0, 1000.0, "kN/m", N, kKN, kPlausibilityBound},
    {"laufgruppe", "lauf_o_g", "Linienlast oben g", -1000.0, 1000.0, "kN/m", N, kKN, kPlausibilityBound},
    {"laufgruppe", "lauf_o_q", "Linienlast oben q", -1000.0, 1000.0, "kN/m", N, kKN, kPlausibilityBound},
    {"laufgruppe", "bewe_unten_gew_as1", "gewählte Bewehrung unten as1", 0.0, 1000.0, "cm²/m", N, kCm2,
     kPlausibilityBound},
    {"laufgruppe", "bewe_unten_gew_as2", "gewählte Bewehrung unten as2", 0.0, 1000.0, "cm²/m", N, kCm2,
     kPlausibilityBound},
    {"laufgruppe", "bewe_mitte_gew_as1", "gewählte Bewehrung Mitte as1", 0.0, 1000.0, "cm²/m", N, kCm2,
     kPlausibilityBound},
    {"laufgruppe", "bewe_mitte_gew_as2", "gewählte Bewehrung Mitte as2", 0.0, 1000.0, "cm²/m", N, kCm2,
     kPlausibilityBound},
    {"laufgruppe", "bewe_oben_gew_as1", "gewählte Bewehrung oben as1", 0.0, 1000.0, "cm²/m", N, kCm2,
     kPlausibilityBound},
    {"laufgruppe", "bewe_oben_gew_as2", "gewählte Bewehrung oben as2", 0.0, 1000.0, "cm²/m", N, kCm2,
     kPlausibilityBound},
    {"laufgruppe", "bewe_gew_as_min", "gewählte Mindestbewehrung", 0.0, 1000.0, "cm²/m", N, kCm2, kPlausibilityBound},
    {"laufgruppe", "fwk", "Feuerwiderstandsklasse", 0, 4, "", I, nullptr, kListEntries},
    {"laufgruppe", "ort", "Lage des Bauteils", 0, 1, "", I, nullptr, kListEntries},
    {"podegruppe", "quer_h", "Gesamthöhe h", 0.0, 200.0, "cm", N, kCm, kPlausibilityBound},
    {"podegruppe", "quer_d", "statische Nutzhöhe d", 0.0, 200.0, "cm", N, kCm, kPlausibilityBound},
    {"podegruppe", "geom_laenge", "Länge", 0.0, 100.0, "m", N, kM, kPlausibilityBound},
    {"podegruppe", "geom_breite", "Breite", 0.0, 100.0, "m", N, kM, kPlausibilityBound},
    {"podegruppe", "geom_stov_breite", "Treppenbreite", 0.0, 100.0, "m", N, kM, kPlausibilityBound},
    {"podegruppe", "geom_abst", "Randabstand", 0.0, 100.0, "m", N, kM, kPlausibilityBound},
    {"podegruppe", "last_putz", "Putz&Belag", 0.0, 100.0, "kN/m²", N, kKNm2, kPlausibilityBound},
    {"podegruppe", "last_nutz", "Nutzlast", 0.0, 100.0, "kN/m²", N, kKNm2, kPlausibilityBound},
    {"podegruppe", "lagerungsart", "Lagerungsart", 0, 1, "", I, nullptr, kListEntries},
    {"podegruppe", "rand_l_typ", "Randlast links", 0, 2, "", I, nullptr, kListEntries},
    {"podegruppe", "rand_r_typ", "Randlast rechts", 0, 2, "", I, nullptr, kListEntries},
    {"podegruppe", "rand_l_g", "Linienlast links g", -1000.0, 1000.0, "kN/m", N, kKN, kPlausibilityBound},
    {"podegruppe", "rand_l_q", "Linienlast links q", -1000.0, 1000.0, "kN/m", N, kKN, kPlausibilityBound},
    {"podegruppe", "rand_r_g", "Linienlast rechts g", -1000.0, 1000.0, "kN/m", N, kKN, kPlausibilityBound},
    {"podegruppe", "rand_r_q", "Linienlast rechts q", -1000.0, 1000.0, "kN/m", N, kKN, kPlausibilityBound},
    {"podegruppe", "bewe_mxr_gew_as1", "gewählte Bewehrung mx,Rand as1", 0.0, 1000.0, "cm²/m", N, kCm2,
     kPlausibilityBound},
    {"podegruppe", "bewe_mxr_gew_as2", "gewählte Bewehrung mx,Rand as2", 0.0, 1000.0, "cm²/m", N, kCm2,
     kPlausibilityBound},
    {"podegruppe", "bewe_mxm_gew_as1", "gewählte Bewehrung mx,Mitte as1", 0.0, 1000.0, "cm²/m", N, kCm2,
     kPlausibilityBound},
    {"podegruppe", "bewe_mxm_gew_as2", "gewählte Bewehrung mx,Mitte as2", 0.0, 1000.0, "cm²/m", N, kCm2,
     kPlausibilityBound},
    {"podegruppe", "bewe_mym_gew_as1", "gewählte Bewehrung my,Mitte as1", 0.0, 1000.0, "cm²/m", N, kCm2,
     kPlausibilityBound},
    {"podegruppe", "bewe_mym_gew_as2", "gewählte Bewehrung my,Mitte as2", 0.0, 1000.0, "cm²/m", N, kCm2,
     kPlausibilityBound},
    {"podegruppe", "bewe_md1_gew_as1", "gewählte Bewehrung md1 as1", 0.0, 1000.0, "cm²/m", N, kCm2, kPlausibilityBound},
    {"podegruppe", "bewe_md1_gew_as2", "gewählte Bewehrung md1 as2", 0.0, 1000.0, "cm²/m", N, kCm2, kPlausibilityBound},
    {"podegruppe", "bewe_md2_gew_as1", "gewählte Bewehrung md2 as1", 0.0, 1000.0, "cm²/m", N, kCm2, kPlausibilityBound},
    {"podegruppe", "bewe_md2_gew_as2", "gewählte Bewehrung md2 as2", 0.0, 1000.0, "cm²/m", N, kCm2, kPlausibilityBound},
    {"podegruppe", "bewe_gew_as_min", "gewählte Mindestbewehrung", 0.0, 1000.0, "cm²/m", N, kCm2, kPlausibilityBound},
    {"podegruppe", "fwk", "Feuerwiderstandsklasse", 0, 4, "", I, nullptr, kListEntries},
    {"podegruppe", "ort", "Lage des Bauteils", 0, 1, "", I, nullptr, kListEntries},
    {"rissenachweis", "rissweite", "Rissbreite", 0, 2, "", I, nullptr,
     "the three crack widths of DIN 1045-1 Tabelle 20 and EN 1992-1-1 Table 7.2N"},
    {"rissenachweis", "stabdurchmessergeschaetzt", "geschätzter Stabdurchmesser", 0.0, 50.0, "mm", N, nullptr,
     kPlausibilityBound},
    {"rissenachweis", "fcteff", "wirksame Zugfestigkeit fct,eff", 0.0, 5.2, "N/mm²", N, nullptr,
     "DIN 1045-1 Tabelle 9: the largest f_ctm, 5.2 N/mm\xC2\xB2 (C100/115)"},
    {"rissenachweis", "kc", "Zwangart", 0, 1, "", I, nullptr, kListEntries},
};

}  // namespace

std::span<const FieldRange> StovFieldRanges() { return kRanges; }

const FieldRange& StovField(std::string_view element, std::string_view key) {
    return RequiredField(kRanges, element, key);
}
