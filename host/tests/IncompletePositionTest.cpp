// What "kostra calc" makes of positions that lack a value, hold a count
// that disagrees with its rows, or name a material the database does not
// know: one table per module, each case a small change of an example. A
// value the calculation needs is never read as 0, a row beyond its count is
// never dropped (nor one of zeros added), and a material is never replaced
// by the first of its list: such a position is refused with a line naming
// the element, the key or the material, exit 1, and the file stays byte for
// byte as it was. A value the position's calculation does not take (a wall's
// height in a base slab, the flights' steel of a landing alone) stays
// optional: the position calculates.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "HostRun.h"
#include "TempDir.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::RunCommand;
using kostra::testing::TempDir;

namespace {

namespace fs = std::filesystem;

// One change of an example: an attribute of the n-th element of that name
// set to a text, added or removed, or that element removed whole or given
// twice (a copy after it).
struct Change {
    enum Kind { Set, Add, Remove, RemoveElement, DoubleElement };
    Kind kind;
    const char* element;
    const char* attribute = "";
    const char* value = "";
    int nth = 0;
};

Change set(const char* element, const char* attribute, const char* value, int nth = 0) {
    return {Change::Set, element, attribute, value, nth};
}
Change added(const char* element, const char* attribute, const char* value) {
    return {Change::Add, element, attribute, value, 0};
}
Change removed(const char* element, const char* attribute, int nth = 0) {
    return {Change::Remove, element, attribute, "", nth};
}
Change elementRemoved(const char* element, int nth = 0) { return {Change::RemoveElement, element, "", "", nth}; }
Change elementDoubled(const char* element, int nth = 0) { return {Change::DoubleElement, element, "", "", nth}; }

// The n-th match of the pattern in the text, or none.
bool nthMatch(const std::string& xml, const std::regex& pattern, int nth, std::smatch& found) {
    auto it = std::sregex_iterator(xml.begin(), xml.end(), pattern);
    for (int i = 0; i < nth && it != std::sregex_iterator(); ++i) ++it;
    if (it == std::sregex_iterator()) return false;
    found = *it;
    return true;
}

std::string applied(const std::string& xml, const Change& c) {
    const std::string e = c.element, a = c.attribute;
    std::regex pattern;
    switch (c.kind) {
        case Change::Set: pattern = std::regex("(<" + e + "\\b[^>]*?\\s" + a + "=\")[^\"]*(\")"); break;
        case Change::Add: pattern = std::regex("(<" + e + ")()\\s"); break;
        case Change::Remove: pattern = std::regex("<" + e + "\\b[^>]*?(\\s" + a + "=\"[^\"]*\")"); break;
        // An element without children, or one with its children up to its end tag.
        case Change::RemoveElement:
        case Change::DoubleElement:
            pattern = std::regex("\\n\\s*<" + e + "\\b[^>]*?(/>|>[\\s\\S]*?</" + e + ">)");
            break;
    }
    std::smatch m;
    if (!nthMatch(xml, pattern, c.nth, m)) {
        ADD_FAILURE() << "no " << e << " " << a;
        return xml;
    }
    const auto at = static_cast<std::size_t>(m.position(0));
    const auto end = at + static_cast<std::size_t>(m.length(0));
    switch (c.kind) {
        case Change::Set: return xml.substr(0, at) + m[1].str() + c.value + m[2].str() + xml.substr(end);
        case Change::Add:
            return xml.substr(0, at) + m[1].str() + " " + a + "=\"" + c.value + "\" " + xml.substr(end);
        case Change::Remove: {
            const auto from = static_cast<std::size_t>(m.position(1));
            return xml.substr(0, from) + xml.substr(from + static_cast<std::size_t>(m.length(1)));
        }
        case Change::RemoveElement: return xml.substr(0, at) + xml.substr(end);
        case Change::DoubleElement: return xml.substr(0, end) + m[0].str() + xml.substr(end);
    }
    return xml;
}

struct Case {
    const char* name;     // of the test case
    const char* example;  // below examples/
    std::vector<Change> changes;
    const char* message;  // what the refusal says; null: the position calculates
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Punching shear: the interior column carries 610 kN (G+Q) and 690 kN
// (G+Q+S); "AnzLf" 1 saved the first alone and designed for 610 kN.
const Case kPunching[] = {
    {"LoadCountBelowItsRows", "pexa/innenstuetze.qvx", {set("system", "AnzLf", "1")},
     "Die Anzahl \"AnzLf\" = 1 in \"input\\system\" passt nicht zu den 2 Elementen \"Belastung\"."},
    {"LoadCountZero", "pexa/innenstuetze.qvx", {set("system", "AnzLf", "0")},
     "Die Anzahl \"AnzLf\" = 0 in \"input\\system\" passt nicht zu den 2 Elementen \"Belastung\"."},
    {"LoadCountBeyondItsRows", "pexa/innenstuetze.qvx", {set("system", "AnzLf", "3")},
     "Die Anzahl \"AnzLf\" = 3 in \"input\\system\" passt nicht zu den 2 Elementen \"Belastung\"."},
    {"OpeningCountWithoutRows", "pexa/innenstuetze.qvx", {set("system", "AnzAus", "1")},
     "Die Anzahl \"AnzAus\" = 1 in \"input\\system\" passt nicht zu den 0 Elementen \"Aussparung\"."},
    {"LoadCountMissing", "pexa/innenstuetze.qvx", {removed("system", "AnzLf")},
     "Der Wert von \"AnzLf\" in \"input\\system\" fehlt."},
    {"PunchingLoadMissing", "pexa/innenstuetze.qvx", {removed("Belastung", "Ved", 1)},
     "Der Wert von \"Ved\" in \"input\\system\\Belastung\" fehlt."},
    {"SlabThicknessEmpty", "pexa/innenstuetze.qvx", {set("system", "Plattendicke", "")},
     "Der Wert von \"Plattendicke\" in \"input\\system\" ist leer."},
    {"DesignCodeMissing", "pexa/innenstuetze.qvx", {removed("system", "Norm")},
     "Der Wert von \"Norm\" in \"input\\system\" fehlt."},
    {"StudDiameterMissing", "pexa/randstuetze.qvx", {removed("system", "Bdur")},
     "Der Wert von \"Bdur\" in \"input\\system\" fehlt."},
    {"EdgeDistanceBlank", "pexa/randstuetze.qvx", {set("system", "Rd", " ")},
     "Der Wert von \"Rd\" in \"input\\system\" ist leer."},
    // An inner column has no edge, and bend-ups no studs.
    {"InnerColumnWithoutEdge", "pexa/innenstuetze.qvx",
     {removed("system", "Rd"), removed("system", "Rb"), removed("system", "Lage"), removed("system", "Bdur")}, nullptr},
    {"WithoutTheUnusedLengths", "pexa/innenstuetze.qvx", {removed("system", "len"), removed("system", "width")},
     nullptr},
    // Taken for a new position: the design code EC2 NA (DE) (30) of the
    // header was saved as DIN 1045-1 (1), the slab as 0.00 cm.
    {"SystemMissing", "pexa/innenstuetze.qvx", {elementRemoved("system")},
     "Das Element \"system\" fehlt in \"input\"."},
    {"InputTwice", "pexa/randstuetze.qvx", {elementDoubled("input")},
     "Das Element \"input\" steht 2-mal in der Position; gelesen würde nur das erste."},
    // The second slab (here 40 cm thick) was dropped on the save, the first designed.
    {"SystemTwice", "pexa/innenstuetze.qvx", {elementDoubled("system"), set("system", "Plattendicke", "40", 1)},
     "Das Element \"system\" steht 2-mal in \"input\"; gelesen würde nur das erste."},
};

// Watertight concrete: the base slab lies on a yielding sub-base; the wall
// stands on a base slab.
const Case kWatertight[] = {
    {"LiveLoadMissing", "lito/bodenplatte.qvx", {removed("Rissdaten", "LastP")},
     "Der Wert von \"LastP\" in \"input\\system\\Rissdaten\" fehlt."},
    {"SoilModulusMissing", "lito/bodenplatte.qvx", {removed("Rissdaten", "UnterBodenEs")},
     "Der Wert von \"UnterBodenEs\" in \"input\\system\\Rissdaten\" fehlt."},
    // Read as 0, an empty member calculated the wall as a base slab.
    {"MemberEmpty", "lito/wand.qvx", {set("Rissdaten", "Bauteil", "")},
     "Der Wert von \"Bauteil\" in \"input\\system\\Rissdaten\" ist leer."},
    {"WallHeightMissing", "lito/wand.qvx", {removed("Rissdaten", "WandHoehe")},
     "Der Wert von \"WandHoehe\" in \"input\\system\\Rissdaten\" fehlt."},
    {"ConcreteMissing", "lito/wand.qvx", {removed("system", "BetonID")},
     "Der Wert von \"BetonID\" in \"input\\system\" fehlt."},
    {"ConcreteBeyondItsList", "lito/wand.qvx", {set("system", "BetonID", "99")},
     "Der Beton \"BetonID\" 99 ist in der Liste der Norm nicht vorhanden"},
    {"BarBeyondItsList", "lito/bodenplatte.qvx", {set("Rissdaten", "DurchmesserID", "40")},
     "Der Stabdurchmesser \"DurchmesserID\" 40 ist in der Liste der Norm nicht vorhanden"},
    {"CrackRecordMissing", "lito/wand.qvx", {elementRemoved("Rissdaten")},
     "Das Element \"Rissdaten\" fehlt in \"input\\system\"."},
    {"TimeFactorMissing", "lito/wand.qvx", {removed("Rissdaten", "kzt")},
     "Der Wert von \"kzt\" in \"input\\system\\Rissdaten\" fehlt."},
    // A slab under a given contact pressure takes it; one under its loads does not.
    {"ContactPressureMissing", "lito/bodenplatte.qvx", {set("Rissdaten", "LastTyp", "1"), removed("Rissdaten", "Press")},
     "Der Wert von \"Press\" in \"input\\system\\Rissdaten\" fehlt."},
    {"SlabUnderLoadsWithoutPressure", "lito/bodenplatte.qvx", {removed("Rissdaten", "Press")}, nullptr},
    // A wall takes no slab loads; the cover and the permissible crack
    // width are derived when the position holds none.
    {"WallWithoutSlabLoads", "lito/wand.qvx",
     {removed("Rissdaten", "LastG"), removed("Rissdaten", "LastP"), removed("Rissdaten", "UnterBodenEs")}, nullptr},
    {"SlabWithoutCover", "lito/bodenplatte.qvx",
     {removed("Rissdaten", "cnom"), removed("Rissdaten", "WandHoehe"), removed("Rissdaten", "graf_System")}, nullptr},
    // A class removed or blank read as "irrelevant": its requirement left
    // the report and the class was saved as 0. A wall whose position holds
    // no classes at all has chosen none.
    {"CarbonationClassMissing", "lito/bodenplatte.qvx", {removed("expositionsKlassen", "XC")},
     "Die Expositionsklasse XC fehlt in \"input\\expositionsKlassen\"."},
    {"AlkaliClassBlank", "lito/bodenplatte.qvx", {set("expositionsKlassen", "W", "")},
     "Die Expositionsklasse W in \"input\\expositionsKlassen\" ist leer."},
    {"WithoutHeader", "lito/wand.qvx", {elementRemoved("info")},
     "Die Position hat keinen Kopf (das Element \"info\" fehlt)."},
    // A slab's friction is taken as the file holds it: without it the
    // bedding's 1.10 was calculated with (the example holds 0.80). A wall
    // takes none.
    {"FrictionMissing", "lito/bodenplatte.qvx", {removed("Rissdaten", "Reibung")},
     "Der Wert von \"Reibung\" in \"input\\system\\Rissdaten\" fehlt."},
    {"FrictionBlank", "lito/bodenplatte.qvx", {set("Rissdaten", "Reibung", "")},
     "Der Wert von \"Reibung\" in \"input\\system\\Rissdaten\" ist leer."},
    {"WallWithoutFriction", "lito/wand.qvx", {removed("Rissdaten", "Reibung")}, nullptr},
    // Without its classes the slab's requirement (XC2, W1) left the report
    // and every class was saved as 0.
    {"ExposureClassesMissing", "lito/bodenplatte.qvx", {elementRemoved("expositionsKlassen")},
     "Das Element \"expositionsKlassen\" fehlt in \"input\"."},
    {"ExposureClassesTwice", "lito/bodenplatte.qvx",
     {elementDoubled("expositionsKlassen"), set("expositionsKlassen", "XC", "4", 1)},
     "Das Element \"expositionsKlassen\" steht 2-mal in \"input\"; gelesen würde nur das erste."},
    {"CrackRecordTwice", "lito/wand.qvx", {elementDoubled("Rissdaten"), set("Rissdaten", "WandDicke", "0.5", 1)},
     "Das Element \"Rissdaten\" steht 2-mal in \"input\\system\"; gelesen würde nur das erste."},
    {"SystemTwice", "lito/bodenplatte.qvx", {elementDoubled("system")},
     "Das Element \"system\" steht 2-mal in \"input\"; gelesen würde nur das erste."},
};

// Stairs: two flights and a landing; a landing alone.
const Case kStairs[] = {
    // A trailing blank calculated as C12/15, the first of the list.
    {"FlightConcreteWithABlank", "stov/treppenhaus.qvx", {set("beton_lauf", "spez", "C25/30 ")},
     "Das Material \"C25/30 \" von \"input\\mate\\beton_lauf\" ist in der Materialdatenbank unter Beton / "
     "Normalbeton / EC2 NA (DE) nicht vorhanden."},
    {"LandingSteelMistyped", "stov/treppenhaus.qvx", {set("betonstahl_pode", "spez", "B5OOB")},
     "Das Material \"B5OOB\" von \"input\\mate\\betonstahl_pode\""},
    {"FlightConcreteEmpty", "stov/treppenhaus.qvx", {set("beton_lauf", "spez", "")},
     "Für \"input\\mate\\beton_lauf\" ist kein Material gewählt"},
    {"LiveLoadMissing", "stov/treppenhaus.qvx", {removed("laufgruppe", "last_nutz_lauf", 1)},
     "Der Wert von \"last_nutz_lauf\" in \"input\\lauf\\laufgruppe\" fehlt."},
    {"LandingDepthEmpty", "stov/treppenhaus.qvx", {set("podegruppe", "quer_d", "")},
     "Der Wert von \"quer_d\" in \"input\\pode\\podegruppe\" ist leer."},
    {"CrackStrengthMissing", "stov/treppenhaus.qvx", {removed("lauf", "fcteff")},
     "Der Wert von \"fcteff\" in \"input\\rissenachweis\\lauf\" fehlt."},
    // Five bytes of a view of four-byte numbers: the last would be cut.
    {"ViewNotWholeNumbers", "stov/treppenhaus.qvx", {added("steu", "perspektive3d", "AAAAAAA=")},
     "Die Daten \"perspektive3d\" in \"input\\steu\" sind 5 Bytes lang, kein Vielfaches der 4 Bytes eines "
     "Eintrags."},
    {"FireClassMissing", "stov/podest.qvx", {removed("podegruppe", "fwk")},
     "Der Wert von \"fwk\" in \"input\\pode\\podegruppe\" fehlt."},
    // A landing alone takes neither the flights' materials nor their crack input.
    {"LandingWithoutFlightMaterials", "stov/podest.qvx",
     {set("beton_lauf", "spez", "C99/999"), set("betonstahl_lauf", "spez", ""), removed("lauf", "fcteff")},
     nullptr},
    // Designed under EC2 without annex and saved as norm="0".
    {"HeaderWithoutDesignCode", "stov/treppenhaus.qvx", {removed("info", "norm")},
     "Die Position nennt keine Norm (\"norm\" fehlt in \"info\")."},
    {"WithoutHeader", "stov/podest.qvx", {elementRemoved("info")},
     "Die Position hat keinen Kopf (das Element \"info\" fehlt)."},
    // Each group carries its place: the first flight removed (the second
    // now first), a landing given twice.
    {"FirstFlightRemoved", "stov/treppenhaus.qvx", {elementRemoved("laufgruppe")},
     "Das Element \"laufgruppe\" in \"input\\lauf\" trägt \"nr\" = 1, steht aber an Stelle 0: ein Element davor "
     "fehlt oder steht doppelt."},
    {"LandingTwice", "stov/treppenhaus.qvx", {elementDoubled("podegruppe")},
     "Das Element \"podegruppe\" in \"input\\pode\" trägt \"nr\" = 0, steht aber an Stelle 1"},
    // The list of flights or landings, the materials or the crack input
    // given twice: the first was calculated, and saved alone.
    {"FlightsTwice", "stov/treppenhaus.qvx", {elementDoubled("lauf")},
     "Das Element \"lauf\" steht 2-mal in \"input\"; gelesen würde nur das erste."},
    {"LandingsTwice", "stov/podest.qvx", {elementDoubled("pode")},
     "Das Element \"pode\" steht 2-mal in \"input\"; gelesen würde nur das erste."},
    {"MaterialsTwice", "stov/treppenhaus.qvx", {elementDoubled("mate")},
     "Das Element \"mate\" steht 2-mal in \"input\"; gelesen würde nur das erste."},
    {"FlightConcreteTwice", "stov/treppenhaus.qvx", {elementDoubled("beton_lauf")},
     "Das Element \"beton_lauf\" steht 2-mal in \"input\\mate\"; gelesen würde nur das erste."},
    {"CrackInputTwice", "stov/treppenhaus.qvx", {elementDoubled("rissenachweis")},
     "Das Element \"rissenachweis\" steht 2-mal in \"input\"; gelesen würde nur das erste."},
    {"ControlsTwice", "stov/podest.qvx", {elementDoubled("steu")},
     "Das Element \"steu\" steht 2-mal in \"input\"; gelesen würde nur das erste."},
};

// Corbels: a corbel on a column, a notched beam end.
const Case kCorbel[] = {
    {"CorbelConcreteWithABlank", "bral/konsole.qvx", {set("beton_konsole", "spez", "C35/45 ")},
     "Das Material \"C35/45 \" von \"input\\mate\\beton_konsole\" ist in der Materialdatenbank unter Beton / "
     "Normalbeton / EC2 NA (DE) nicht vorhanden."},
    {"CorbelSteelMistyped", "bral/konsole.qvx", {set("betonstahl_konsole", "spez", "B500X")},
     "Das Material \"B500X\" von \"input\\mate\\betonstahl_konsole\""},
    {"BeamConcreteMistyped", "bral/ausklinkung.qvx", {set("beton_balken", "spez", "C45/55x")},
     "Das Material \"C45/55x\" von \"input\\mate\\beton_balken\""},
    {"PermanentLoadMissing", "bral/konsole.qvx", {removed("last", "fvg")},
     "Der Wert von \"fvg\" in \"input\\last\" fehlt."},
    {"CorbelHeightEmpty", "bral/konsole.qvx", {set("geom", "hoehea_k", "")},
     "Der Wert von \"hoehea_k\" in \"input\\geom\" ist leer."},
    {"BarDiameterMissing", "bral/ausklinkung.qvx", {removed("bewe", "doz")},
     "Der Wert von \"doz\" in \"input\\bewe\" fehlt."},
    {"ReinforcementMissing", "bral/konsole.qvx", {elementRemoved("bewe")}, "Das Element \"bewe\" fehlt in \"input\"."},
    {"ViewNotWholeNumbers", "bral/ausklinkung.qvx", {added("steu", "perspektive3d", "AAAAAAAAAA==")},
     "Die Daten \"perspektive3d\" in \"input\\steu\" sind 7 Bytes lang"},
    // A beam end takes neither the corbel's geometry nor its materials.
    {"BeamEndWithoutCorbelValues", "bral/ausklinkung.qvx",
     {removed("geom", "hoehea_k"), removed("last", "sfvg"), set("beton_konsole", "spez", "XYZ")}, nullptr},
    // Designed under EC2 without annex: f_cd 23.33 in place of 19.83 N/mm²,
    // stirrups of 2.17 in place of 4.35 cm², "fehlerfrei".
    {"HeaderWithoutDesignCode", "bral/konsole.qvx", {removed("info", "norm")},
     "Die Position nennt keine Norm (\"norm\" fehlt in \"info\")."},
    {"WithoutHeader", "bral/ausklinkung.qvx", {elementRemoved("info")},
     "Die Position hat keinen Kopf (das Element \"info\" fehlt)."},
    {"HeaderTwice", "bral/konsole.qvx", {elementDoubled("info")},
     "Das Element \"info\" steht 2-mal in der Position; gelesen würde nur das erste."},
    // The second geometry (a corbel 80 cm thick) was dropped on the save,
    // the first designed.
    {"GeometryTwice", "bral/konsole.qvx", {elementDoubled("geom"), set("geom", "dicke_k", "80", 1)},
     "Das Element \"geom\" steht 2-mal in \"input\"; gelesen würde nur das erste."},
    {"LoadsTwice", "bral/konsole.qvx", {elementDoubled("last")},
     "Das Element \"last\" steht 2-mal in \"input\"; gelesen würde nur das erste."},
    {"ReinforcementTwice", "bral/ausklinkung.qvx", {elementDoubled("bewe")},
     "Das Element \"bewe\" steht 2-mal in \"input\"; gelesen würde nur das erste."},
    {"ControlsTwice", "bral/konsole.qvx", {elementDoubled("steu")},
     "Das Element \"steu\" steht 2-mal in \"input\"; gelesen würde nur das erste."},
    {"MaterialsTwice", "bral/konsole.qvx", {elementDoubled("mate")},
     "Das Element \"mate\" steht 2-mal in \"input\"; gelesen würde nur das erste."},
    {"BeamSteelTwice", "bral/ausklinkung.qvx", {elementDoubled("betonstahl_balken")},
     "Das Element \"betonstahl_balken\" steht 2-mal in \"input\\mate\"; gelesen würde nur das erste."},
};

// Cross-sections: a T-beam with two collectives, a plate.
const Case kCrossSection[] = {
    {"MomentMissing", "rova/plattenbalken.qvx", {removed("RovaLastdaten", "My", 1)},
     "Der Wert von \"My\" in \"input\\Belastung\\RovaLastdaten\" fehlt."},
    {"LoadRowShearEmpty", "rova/plattenbalken.qvx", {set("GridLastdaten", "Vz", "")},
     "Der Wert von \"Vz\" in \"input\\Belastung\\GridLastdaten\" ist leer."},
    {"ConcreteMissing", "rova/plattenbalken.qvx", {removed("system", "BetonID")},
     "Der Wert von \"BetonID\" in \"input\\system\" fehlt."},
    {"EdgeValueEmpty", "rova/plattenbalken.qvx", {set("Liniendaten", "Wert", "", 2)},
     "Der Wert von \"Wert\" in \"input\\system\\Liniendaten\" ist leer."},
    {"PlateBarMissing", "rova/platte.qvx", {removed("PlatData", "abst_unten_u")},
     "Der Wert von \"abst_unten_u\" in \"input\\PlatData\" fehlt."},
    {"SystemMissing", "rova/platte.qvx", {elementRemoved("system")},
     "Das Element \"system\" fehlt in \"input\"."},
    // A beam has no plate bars; the output switches choose tables only.
    {"BeamWithoutPlateData", "rova/plattenbalken.qvx", {elementRemoved("PlatData"), removed("Ausgabe", "GrafDehn")},
     nullptr},
    // The module read neither and stopped; the save left an empty input,
    // the notes of the position lost.
    {"InputTwice", "rova/plattenbalken.qvx", {elementDoubled("input")},
     "Das Element \"input\" steht 2-mal in der Position; gelesen würde nur das erste."},
    {"AlkaliClassMissing", "rova/platte.qvx", {removed("expositionsKlassen", "W")},
     "Die Expositionsklasse W fehlt in \"input\\expositionsKlassen\"."},
    {"CarbonationClassBlank", "rova/plattenbalken.qvx", {set("expositionsKlassen", "XC", " ")},
     "Die Expositionsklasse XC in \"input\\expositionsKlassen\" ist leer."},
    // The design code is the section record's: the header's is written from it.
    {"HeaderWithoutDesignCode", "rova/plattenbalken.qvx", {removed("info", "norm")}, nullptr},
    // Two identical plate records: neither was read, the plate designed
    // with the new record's bars (Ø10/20), a warning on the save.
    {"PlateDataTwice", "rova/platte.qvx", {elementDoubled("PlatData")},
     "Das Element \"PlatData\" steht 2-mal in \"input\"; gelesen würde nur das erste."},
    // An edge or dimension value given twice shifts the values after it
    // (the plate's width read as 20 cm).
    {"PlateEdgeValueTwice", "rova/platte.qvx", {elementDoubled("Liniendaten")},
     "Das Element \"Liniendaten\" steht 5-mal in \"input\\system\", der Querschnitt hat aber 4 Kantenwerte."},
    {"PlateDimensionTwice", "rova/platte.qvx", {elementDoubled("MassLiniendaten")},
     "Das Element \"MassLiniendaten\" steht 3-mal in \"input\\system\", der Querschnitt hat aber 2 Abmessungen."},
    {"BeamDimensionTwice", "rova/plattenbalken.qvx", {elementDoubled("MassLiniendaten", 3)},
     "Das Element \"MassLiniendaten\" steht 13-mal in \"input\\system\", der Querschnitt hat aber 12 "
     "Abmessungen."},
    {"SystemTwice", "rova/plattenbalken.qvx", {elementDoubled("system")},
     "Das Element \"system\" steht 2-mal in \"input\"; gelesen würde nur das erste."},
    {"LoadsTwice", "rova/plattenbalken.qvx", {elementDoubled("Belastung")},
     "Das Element \"Belastung\" steht 2-mal in \"input\"; gelesen würde nur das erste."},
    {"SituationsTwice", "rova/plattenbalken.qvx", {elementDoubled("Einwirkungen")},
     "Das Element \"Einwirkungen\" steht 2-mal in \"input\"; gelesen würde nur das erste."},
    {"ExposureClassesTwice", "rova/platte.qvx", {elementDoubled("expositionsKlassen")},
     "Das Element \"expositionsKlassen\" steht 2-mal in \"input\"; gelesen würde nur das erste."},
    // Designed without edge bars, nothing named (the page lays default
    // bars before its calculation).
    {"EdgeBarsMissing", "rova/plattenbalken.qvx", {removed("system", "Rand")},
     "Der Wert von \"Rand\" in \"input\\system\" fehlt."},
    // Of two results, the one a calculation writes stood behind the old one,
    // which the next reading showed.
    {"ResultTwice", "rova/platte.qvx", {elementDoubled("result")},
     "Das Element \"result\" steht 2-mal in \"root\"; gelesen würde nur das erste."},
};

// The test module: a rectangle b x h. A missing h was calculated as 0.5 m,
// "fehlerfrei".
const Case kTestModule[] = {
    {"HeightMissing", "rechteck.qvx", {removed("input", "h")}, "Der Wert von \"h\" in \"input\" fehlt."},
    {"WidthBlank", "rechteck.qvx", {set("input", "b", "")}, "Der Wert von \"b\" in \"input\" ist leer."},
    {"HeaderWithoutDesignCode", "rechteck.qvx", {removed("info", "norm")},
     "Die Position nennt keine Norm (\"norm\" fehlt in \"info\")."},
    // Calculated as the new position's 0.30 x 0.50 m.
    {"InputMissing", "rechteck.qvx", {elementRemoved("input")}, "Das Element \"input\" fehlt in \"root\"."},
    {"AnnotationsTwice", "rechteck.qvx", {elementDoubled("annotations")},
     "Das Element \"annotations\" steht 2-mal in \"input\"; gelesen würde nur das erste."},
};

class IncompletePosition : public ::testing::TestWithParam<Case> {
protected:
    struct Outcome {
        std::string xml, path, out;
        int status = -1;
    };
    Outcome calculate(const Case& c) {
        Outcome o;
        o.xml = ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/" + c.example);
        for (const Change& change : c.changes) o.xml = applied(o.xml, change);
        o.path = m_dir.write(fs::path(c.example).filename().string(), o.xml);
        o.out = RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + o.path + "'", &o.status);
        return o;
    }
    TempDir m_dir;
};

}  // namespace

TEST_P(IncompletePosition, IsRefusedByNameAndTheFileStaysAsItWasUnlessTheValueIsOptional) {
    const Case& c = GetParam();
    const Outcome o = calculate(c);
    SCOPED_TRACE(o.out);
    EXPECT_EQ(o.out.find("runtime error"), std::string::npos);
    EXPECT_EQ(o.out.find("AddressSanitizer"), std::string::npos);
    const std::string report = o.path.substr(0, o.path.size() - 4) + ".rtf";
    if (!c.message) {
        EXPECT_TRUE(o.status == 0 || o.status == 3) << o.status;
        EXPECT_NE(o.out.find(o.path + ": gerechnet"), std::string::npos);
        return;
    }
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.out.find(o.path + " wurde nicht gerechnet: die Eingabe wurde abgelehnt; die Datei bleibt unverändert"),
              std::string::npos);
    EXPECT_NE(o.out.find(c.message), std::string::npos);
    EXPECT_EQ(ReadFileBytes(o.path), o.xml);
    EXPECT_FALSE(fs::exists(report));
}

INSTANTIATE_TEST_SUITE_P(Punching, IncompletePosition, ::testing::ValuesIn(kPunching),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Watertight, IncompletePosition, ::testing::ValuesIn(kWatertight),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Stairs, IncompletePosition, ::testing::ValuesIn(kStairs),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Corbel, IncompletePosition, ::testing::ValuesIn(kCorbel),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(CrossSection, IncompletePosition, ::testing::ValuesIn(kCrossSection),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(TestModule, IncompletePosition, ::testing::ValuesIn(kTestModule),
                         [](const auto& info) { return std::string(info.param.name); });

// A watertight position of version 1.1 or older stores no time of cracking:
// the default (the first 3 to 5 days, kzt = 0.5) is calculated with and
// named in the report, and the saved position holds it.
TEST(OlderWatertightPosition, TakesTheDefaultTimeFactorAndNamesItInTheReport) {
    TempDir dir;
    std::string xml = ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/lito/wand.qvx");
    for (const Change& change : {set("root", "version", "1.10"), removed("Rissdaten", "kztid"), removed("Rissdaten", "kzt")})
        xml = applied(xml, change);
    const std::string path = dir.write("wand.qvx", xml);
    int status = -1;
    const std::string out = RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + path + "'", &status);
    ASSERT_TRUE(status == 0 || status == 3) << out;
    const std::string report = ReadFileBytes(path.substr(0, path.size() - 4) + ".rtf");
    EXPECT_NE(report.find("Die Position der Version 1.10 speichert keinen Zeitpunkt der Rissbildung"),
              std::string::npos);
    const std::string saved = ReadFileBytes(path);
    EXPECT_NE(saved.find("kztid=\"1\" kzt=\"0.5\""), std::string::npos);

    // Calculated again, the position holds its time factor: no default is named.
    const std::string again = RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + path + "' --force", &status);
    ASSERT_TRUE(status == 0 || status == 3) << again;
    EXPECT_EQ(ReadFileBytes(path.substr(0, path.size() - 4) + ".rtf").find("speichert keinen Zeitpunkt"),
              std::string::npos);
}
