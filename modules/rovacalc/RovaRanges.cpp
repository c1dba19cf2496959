#include "rovacalc/RovaRanges.h"

#include "frame/InputRange.h"

namespace {

constexpr auto I = FieldRange::kIndex;
constexpr auto N = FieldRange::kNumber;

// Plausible ranges (units as the pages enter them): a section dimension or
// edge value up to 100 m (10000 cm), the largest members built are a fraction
// of that; section forces up to 10^6 kN and moments up to 10^6 kNm (a bridge
// pier carries about 10^5 kN); the plate's bar spacing 1 to 100 cm, its
// cover 0 to 50 cm and its directions within one turn either way. The
// choices have the entries of their lists: the three crack widths of the
// code tables (wkid), the plate's six bar diameters 6 to 16 mm, the six
// action groups of a load case or collective, the check switches of a
// collective and the design situations, each on or off.
const FieldRange kRanges[] = {
    {"system", "wkid", "Rissbreite \"wkid\"", 0, 2, "", I, nullptr,
     "the three crack widths of the limiting-diameter tables (EN 1992-1-1 Table 7.2N, DIN 1045-1 Tabelle 20)"},
    {"MassLiniendaten", "Wert", "Abmessung %d des Querschnitts", -10000.0, 10000.0, "cm", N, "%.2lf [cm]",
     kPlausibilityBound},
    {"Liniendaten", "Wert", "Kantenwert %d des Querschnitts", -10000.0, 10000.0, "cm", N, nullptr, kPlausibilityBound},
    {"system", "SchubPX", "Ersatzhohlkasten Punkt %d y", -10000.0, 10000.0, "cm", N, nullptr, kPlausibilityBound},
    {"system", "SchubPY", "Ersatzhohlkasten Punkt %d z", -10000.0, 10000.0, "cm", N, nullptr, kPlausibilityBound},
    {"system", "SchubTeff", "Wanddicke des Ersatzhohlkastens", 0.0, 10000.0, "cm", N, nullptr, kPlausibilityBound},
    {"RovaLastdaten", "N", "Last %s der Kombination %d", -1e6, 1e6, "", N, nullptr, kPlausibilityBound},
    {"RovaLastdaten", "Vy", "Last %s der Kombination %d", -1e6, 1e6, "", N, nullptr, kPlausibilityBound},
    {"RovaLastdaten", "Vz", "Last %s der Kombination %d", -1e6, 1e6, "", N, nullptr, kPlausibilityBound},
    {"RovaLastdaten", "Mt", "Last %s der Kombination %d", -1e6, 1e6, "", N, nullptr, kPlausibilityBound},
    {"RovaLastdaten", "My", "Last %s der Kombination %d", -1e6, 1e6, "", N, nullptr, kPlausibilityBound},
    {"RovaLastdaten", "Mz", "Last %s der Kombination %d", -1e6, 1e6, "", N, nullptr, kPlausibilityBound},
    {"RovaLastdaten", "myy", "Last %s der Kombination %d", -1e6, 1e6, "", N, nullptr, kPlausibilityBound},
    {"RovaLastdaten", "mxy", "Last %s der Kombination %d", -1e6, 1e6, "", N, nullptr, kPlausibilityBound},
    {"RovaLastdaten", "Gruppe", "Gruppe der Kombination %d", 0, 5, "", I, nullptr, kListEntries},
    {"RovaLastdaten", "Nach_MN", "Nachweis \"Nach_MN\" der Kombination %d", 0, 1, "", I, nullptr, kListEntries},
    {"RovaLastdaten", "Nach_QT", "Nachweis \"Nach_QT\" der Kombination %d", 0, 1, "", I, nullptr, kListEntries},
    {"RovaLastdaten", "Nach_BEM", "Nachweis \"Nach_BEM\" der Kombination %d", 0, 1, "", I, nullptr, kListEntries},
    {"RovaLastdaten", "Nach_ZI", "Nachweis \"Nach_ZI\" der Kombination %d", 0, 1, "", I, nullptr, kListEntries},
    {"RovaLastdaten", "Nach_ZII", "Nachweis \"Nach_ZII\" der Kombination %d", 0, 1, "", I, nullptr, kListEntries},
    {"RovaLastdaten", "Nach_RISS", "Nachweis \"Nach_RISS\" der Kombination %d", 0, 1, "", I, nullptr, kListEntries},
    {"GridLastdaten", "N", "Last %s des Lastfalls %d", -1e6, 1e6, "", N, nullptr, kPlausibilityBound},
    {"GridLastdaten", "Vy", "Last %s des Lastfalls %d", -1e6, 1e6, "", N, nullptr, kPlausibilityBound},
    {"GridLastdaten", "Vz", "Last %s des Lastfalls %d", -1e6, 1e6, "", N, nullptr, kPlausibilityBound},
    {"GridLastdaten", "Mt", "Last %s des Lastfalls %d", -1e6, 1e6, "", N, nullptr, kPlausibilityBound},
    {"GridLastdaten", "My", "Last %s des Lastfalls %d", -1e6, 1e6, "", N, nullptr, kPlausibilityBound},
    {"GridLastdaten", "Mz", "Last %s des Lastfalls %d", -1e6, 1e6, "", N, nullptr, kPlausibilityBound},
    {"GridLastdaten", "myy", "Last %s des Lastfalls %d", -1e6, 1e6, "", N, nullptr, kPlausibilityBound},
    {"GridLastdaten", "mxy", "Last %s des Lastfalls %d", -1e6, 1e6, "", N, nullptr, kPlausibilityBound},
    {"GridLastdaten", "Gruppe", "Gruppe des Lastfalls %d", 0, 5, "", I, nullptr, kListEntries},
    {"Einwirkungen", "TragSV", "Bemessungssituation \"TragSV\"", 0, 1, "", I, nullptr, kListEntries},
    {"Einwirkungen", "TragA", "Bemessungssituation \"TragA\"", 0, 1, "", I, nullptr, kListEntries},
    {"Einwirkungen", "staendig", "Bemessungssituation \"staendig\"", 0, 1, "", I, nullptr, kListEntries},
    {"Einwirkungen", "haeufig", "Bemessungssituation \"haeufig\"", 0, 1, "", I, nullptr, kListEntries},
    {"Einwirkungen", "nichthaeufig", "Bemessungssituation \"nichthaeufig\"", 0, 1, "", I, nullptr, kListEntries},
    {"Einwirkungen", "selten", "Bemessungssituation \"selten\"", 0, 1, "", I, nullptr, kListEntries},
    {"PlatData", "durch_unten_u", "Stabdurchmesser \"%s\"", 0, 5, "", I, nullptr, kListEntries},
    {"PlatData", "durch_oben_u", "Stabdurchmesser \"%s\"", 0, 5, "", I, nullptr, kListEntries},
    {"PlatData", "durch_unten_v", "Stabdurchmesser \"%s\"", 0, 5, "", I, nullptr, kListEntries},
    {"PlatData", "durch_oben_v", "Stabdurchmesser \"%s\"", 0, 5, "", I, nullptr, kListEntries},
    {"PlatData", "abst_unten_u", "Stababstand %s", 1.0, 100.0, "cm", N, "%.2lf [cm]", kPlausibilityBound},
    {"PlatData", "abst_oben_u", "Stababstand %s", 1.0, 100.0, "cm", N, "%.2lf [cm]", kPlausibilityBound},
    {"PlatData", "abst_unten_v", "Stababstand %s", 1.0, 100.0, "cm", N, "%.2lf [cm]", kPlausibilityBound},
    {"PlatData", "abst_oben_v", "Stababstand %s", 1.0, 100.0, "cm", N, "%.2lf [cm]", kPlausibilityBound},
    {"PlatData", "deck_unten_u", "Betondeckung %s", 0.0, 50.0, "cm", N, "%.2lf [cm]", kPlausibilityBound},
    {"PlatData", "deck_oben_u", "Betondeckung %s", 0.0, 50.0, "cm", N, "%.2lf [cm]", kPlausibilityBound},
    {"PlatData", "deck_unten_v", "Betondeckung %s", 0.0, 50.0, "cm", N, "%.2lf [cm]", kPlausibilityBound},
    {"PlatData", "deck_oben_v", "Betondeckung %s", 0.0, 50.0, "cm", N, "%.2lf [cm]", kPlausibilityBound},
    {"PlatData", "alfa_u", "Winkel x-u", -360.0, 360.0, "Grad", N, "%.2lf [\xC2\xB0]", kPlausibilityBound},
    {"PlatData", "alfa_v", "Winkel x-v", -360.0, 360.0, "Grad", N, "%.2lf [\xC2\xB0]", kPlausibilityBound},
};

}  // namespace

std::span<const FieldRange> RovaFieldRanges() { return kRanges; }

const FieldRange& RovaField(std::string_view element, std::string_view key) {
    return RequiredField(kRanges, element, key);
}
