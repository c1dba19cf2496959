#include "litocalc/LitoRanges.h"

#include <string_view>

#include "frame/InputRange.h"
#include "litocalc/CRissBem.h"

namespace {

constexpr auto I = FieldRange::kIndex;
constexpr auto N = FieldRange::kNumber;

// Plausible ranges: slabs and walls up to 5 m thick, 1 km long or wide and
// 100 m high (watertight basements are a fraction of that), the water level
// up to 100 m; the bar axis up to 1 m and the cover up to 200 mm from the
// face; permissible crack widths up to 1 mm; the design crack width within
// the limiting-diameter table, 0.1 to 0.4 mm (DIN 1045-1 11.2.3 Tabelle 20);
// surcharges and contact pressure up to 10^4 kN/m² (about a 400 m column of
// earth); the friction coefficient up to 10 and the time factor of the
// effective tensile strength up to 1 (f_ct,eff at most f_ctm, DIN 1045-1
// 11.2.2 (5)); the soil's stiffness up to 10^7 kN/m² (rock is about 10^6
// kN/m²), the blinding up to 5 m; cement contents up to 1000 kg/m³ (ordinary
// mixes hold 250 to 450 kg/m³) and temperatures from -50 to 100 °C, their
// differences up to 100 K. The choices have the entries of their lists.
const FieldRange kRanges[] = {
    {"Rissdaten", "PlattenDicke", "Plattendicke h", 0.0, 5.0, "m", N, "%.2lf [m]", kPlausibilityBound},
    {"Rissdaten", "PlattenLaenge", "Plattenlänge L", 0.0, 1000.0, "m", N, "%.2lf [m]", kPlausibilityBound},
    {"Rissdaten", "PlattenBreite", "Plattenbreite B", 0.0, 1000.0, "m", N, "%.2lf [m]", kPlausibilityBound},
    {"Rissdaten", "WandDicke", "Wanddicke d", 0.0, 5.0, "m", N, "%.2lf [m]", kPlausibilityBound},
    {"Rissdaten", "WandLaenge", "Wandlänge L", 0.0, 1000.0, "m", N, "%.2lf [m]", kPlausibilityBound},
    {"Rissdaten", "WandHoehe", "Wandhöhe H", 0.0, 100.0, "m", N, "%.2lf [m]", kPlausibilityBound},
    {"Rissdaten", "HoeheWasser", "Bemessungswasserstand", -100.0, 100.0, "m", N, "%.2lf [m]", kPlausibilityBound},
    {"Rissdaten", "Reibung", "Reibungsbeiwert", 0.0, 10.0, "", N, "%.2lf [-]", kPlausibilityBound},
    {"Rissdaten", "deckung", "Randabstand d1", 0.0, 1000.0, "mm", N, "%.0lf [mm]", kPlausibilityBound},
    {"Rissdaten", "cnom", "Betondeckung cnom", 0.0, 200.0, "mm", N, "%.0lf [mm]", kPlausibilityBound},
    {"Rissdaten", "zulwk", "zulässige Rissbreite", 0.0, 1.0, "mm", N, "%.2lf [mm]", kPlausibilityBound},
    {"Rissdaten", "wk", "Rechenwert der Rissbreite wk", 0.1, 0.4, "mm", N, "%.2lf [mm]",
     "DIN 1045-1 11.2.3 Tabelle 20: limiting diameters for wk 0.1 to 0.4 mm"},
    {"Rissdaten", "LastG", "ständige Last g", -1e4, 1e4, "kN/m²", N, "%.2lf [kN/m]", kPlausibilityBound},
    {"Rissdaten", "LastP", "veränderliche Last p", -1e4, 1e4, "kN/m²", N, "%.2lf [kN/m]", kPlausibilityBound},
    {"Rissdaten", "Press", "Bodenpressung", -1e4, 1e4, "kN/m²", N, "%.2lf [kN/m²]", kPlausibilityBound},
    {"Rissdaten", "kzt", "Zeitbeiwert", 0.0, 1.0, "", N, "%.2lf [-]", "DIN 1045-1 11.2.2 (5): f_ct,eff at most f_ctm"},
    {"Rissdaten", "UnterBodenEs", "Steifeziffer des Bodens", 0.0, 1e7, "kN/m²", N, "%.1lf [kN/m²]", kPlausibilityBound},
    {"Rissdaten", "UnterBetonHoehe", "Höhe Unterbeton", 0.0, 5.0, "m", N, "%.2lf [m]", kPlausibilityBound},
    {"Rissdaten", "UnterDeltaT", "Temperaturdifferenz des Unterbodens", -100.0, 100.0, "K", N, "%.1lf [K]",
     kPlausibilityBound},
    {"Rissdaten", "Zement", "Zementgehalt", 0.0, 1000.0, "kg/m³", N, "%.0lf [kg]", kPlausibilityBound},
    {"Rissdaten", "TempPlatte", "Temperatur der Sohlplatte", -50.0, 100.0, "°C", N, "%.1lf [°C]", kPlausibilityBound},
    {"Rissdaten", "TempBeton", "Temperatur des Frischbetons", -50.0, 100.0, "°C", N, "%.1lf [°C]", kPlausibilityBound},
    // Choices: base slab or wall; central tension, bending tension below or
    // above; the five requirement classes; no fixed point or one at an end;
    // the eight beddings; loads or contact pressure; the four time factors
    // (early, 3 to 5 days, late, given); the 17 soils; the four cements.
    {"Rissdaten", "Bauteil", "Bauteil", 0, 1, "", I, nullptr, kListEntries},
    {"Rissdaten", "ZugArt", "Zugbeanspruchung", 0, 2, "", I, nullptr, kListEntries},
    {"Rissdaten", "AnfKlasse", "Anforderungsklasse", 0, 4, "", I, nullptr, kListEntries},
    {"Rissdaten", "FestPunktID", "Festpunkt", 0, 1, "", I, nullptr, kListEntries},
    {"Rissdaten", "LagerungID", "Auflagerung", 0, 7, "", I, nullptr, kListEntries},
    {"Rissdaten", "LastTyp", "Beanspruchung", 0, 1, "", I, nullptr, kListEntries},
    {"Rissdaten", "kztid", "Zeitpunkt der Rissbildung", 0, 3, "", I, nullptr, kListEntries},
    {"Rissdaten", "UnterBodenID", "Bodenart", 0, 16, "", I, nullptr, kListEntries},
    {"Rissdaten", "ZementID", "Zementart", 0, 3, "", I, nullptr, kListEntries},
};

}  // namespace

std::span<const FieldRange> LitoFieldRanges() { return kRanges; }
