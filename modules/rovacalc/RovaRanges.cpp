#include "rovacalc/RovaRanges.h"

#include "frame/InputRange.h"

namespace {

constexpr auto I = FieldRange::kIndex;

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
    {"system", "wkid", "Rissbreite \"wkid\"", 0, 2, "", I},
    {"MassLiniendaten", "Wert", "Abmessung %d des Querschnitts", -10000.0, 10000.0, "cm"},
    {"Liniendaten", "Wert", "Kantenwert %d des Querschnitts", -10000.0, 10000.0, "cm"},
    {"system", "SchubPX", "Ersatzhohlkasten Punkt %d y", -10000.0, 10000.0, "cm"},
    {"system", "SchubPY", "Ersatzhohlkasten Punkt %d z", -10000.0, 10000.0, "cm"},
    {"system", "SchubTeff", "Wanddicke des Ersatzhohlkastens", 0.0, 10000.0, "cm"},
    {"RovaLastdaten", "N", "Last %s der Kombination %d", -1e6, 1e6, ""},
    {"RovaLastdaten", "Vy", "Last %s der Kombination %d", -1e6, 1e6, ""},
    {"RovaLastdaten", "Vz", "Last %s der Kombination %d", -1e6, 1e6, ""},
    {"RovaLastdaten", "Mt", "Last %s der Kombination %d", -1e6, 1e6, ""},
    {"RovaLastdaten", "My", "Last %s der Kombination %d", -1e6, 1e6, ""},
    {"RovaLastdaten", "Mz", "Last %s der Kombination %d", -1e6, 1e6, ""},
    {"RovaLastdaten", "myy", "Last %s der Kombination %d", -1e6, 1e6, ""},
    {"RovaLastdaten", "mxy", "Last %s der Kombination %d", -1e6, 1e6, ""},
    {"RovaLastdaten", "Gruppe", "Gruppe der Kombination %d", 0, 5, "", I},
    {"RovaLastdaten", "Nach_MN", "Nachweis \"Nach_MN\" der Kombination %d", 0, 1, "", I},
    {"RovaLastdaten", "Nach_QT", "Nachweis \"Nach_QT\" der Kombination %d", 0, 1, "", I},
    {"RovaLastdaten", "Nach_BEM", "Nachweis \"Nach_BEM\" der Kombination %d", 0, 1, "", I},
    {"RovaLastdaten", "Nach_ZI", "Nachweis \"Nach_ZI\" der Kombination %d", 0, 1, "", I},
    {"RovaLastdaten", "Nach_ZII", "Nachweis \"Nach_ZII\" der Kombination %d", 0, 1, "", I},
    {"RovaLastdaten", "Nach_RISS", "Nachweis \"Nach_RISS\" der Kombination %d", 0, 1, "", I},
    {"GridLastdaten", "N", "Last %s des Lastfalls %d", -1e6, 1e6, ""},
    {"GridLastdaten", "Vy", "Last %s des Lastfalls %d", -1e6, 1e6, ""},
    {"GridLastdaten", "Vz", "Last %s des Lastfalls %d", -1e6, 1e6, ""},
    {"GridLastdaten", "Mt", "Last %s des Lastfalls %d", -1e6, 1e6, ""},
    {"GridLastdaten", "My", "Last %s des Lastfalls %d", -1e6, 1e6, ""},
    {"GridLastdaten", "Mz", "Last %s des Lastfalls %d", -1e6, 1e6, ""},
    {"GridLastdaten", "myy", "Last %s des Lastfalls %d", -1e6, 1e6, ""},
    {"GridLastdaten", "mxy", "Last %s des Lastfalls %d", -1e6, 1e6, ""},
    {"GridLastdaten", "Gruppe", "Gruppe des Lastfalls %d", 0, 5, "", I},
    {"Einwirkungen", "TragSV", "Bemessungssituation \"TragSV\"", 0, 1, "", I},
    {"Einwirkungen", "TragA", "Bemessungssituation \"TragA\"", 0, 1, "", I},
    {"Einwirkungen", "staendig", "Bemessungssituation \"staendig\"", 0, 1, "", I},
    {"Einwirkungen", "haeufig", "Bemessungssituation \"haeufig\"", 0, 1, "", I},
    {"Einwirkungen", "nichthaeufig", "Bemessungssituation \"nichthaeufig\"", 0, 1, "", I},
    {"Einwirkungen", "selten", "Bemessungssituation \"selten\"", 0, 1, "", I},
    {"PlatData", "durch_unten_u", "Stabdurchmesser \"%s\"", 0, 5, "", I},
    {"PlatData", "durch_oben_u", "Stabdurchmesser \"%s\"", 0, 5, "", I},
    {"PlatData", "durch_unten_v", "Stabdurchmesser \"%s\"", 0, 5, "", I},
    {"PlatData", "durch_oben_v", "Stabdurchmesser \"%s\"", 0, 5, "", I},
    {"PlatData", "abst_unten_u", "Stababstand %s", 1.0, 100.0, "cm"},
    {"PlatData", "abst_oben_u", "Stababstand %s", 1.0, 100.0, "cm"},
    {"PlatData", "abst_unten_v", "Stababstand %s", 1.0, 100.0, "cm"},
    {"PlatData", "abst_oben_v", "Stababstand %s", 1.0, 100.0, "cm"},
    {"PlatData", "deck_unten_u", "Betondeckung %s", 0.0, 50.0, "cm"},
    {"PlatData", "deck_oben_u", "Betondeckung %s", 0.0, 50.0, "cm"},
    {"PlatData", "deck_unten_v", "Betondeckung %s", 0.0, 50.0, "cm"},
    {"PlatData", "deck_oben_v", "Betondeckung %s", 0.0, 50.0, "cm"},
    {"PlatData", "alfa_u", "Winkel x-u", -360.0, 360.0, "Grad"},
    {"PlatData", "alfa_v", "Winkel x-v", -360.0, 360.0, "Grad"},
};

}  // namespace

std::span<const FieldRange> RovaFieldRanges() { return kRanges; }

const FieldRange& RovaField(std::string_view element, std::string_view key) {
    return RequiredField(kRanges, element, key);
}
