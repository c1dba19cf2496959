// What "kostra calc" makes of damaged and extreme variants of every module's
// example positions. A number attribute is read whole or not at all, an index
// or count is checked against the table it indexes, and a dimension or load
// beyond its plausible range is never calculated: each such variant is
// refused with a message naming the field and the value as the file has it,
// exit 1, and the file stays byte for byte as it was. A decimal comma is the
// number it means: the position calculates as with a point and is saved with
// a point. Names and texts are never taken for numbers, and an empty or
// undecodable calculation document is an empty document.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "HostRun.h"
#include "TempDir.h"

using kostra::testing::FirstLine;
using kostra::testing::ReadFileBytes;
using kostra::testing::RunCommand;
using kostra::testing::TempDir;

namespace {

namespace fs = std::filesystem;

// The attribute of the n-th element of that name set to a text.
std::string damaged(const std::string& xml, const char* element, const char* attribute, const std::string& value,
                    int nth = 0) {
    const std::regex pattern(std::string("(<") + element + "\\b[^>]*?\\s" + attribute + "=\")[^\"]*(\")");
    std::string out = xml;
    auto it = std::sregex_iterator(xml.begin(), xml.end(), pattern);
    for (int i = 0; i < nth && it != std::sregex_iterator(); ++i) ++it;
    if (it == std::sregex_iterator()) {
        ADD_FAILURE() << "no " << element << " " << attribute;
        return out;
    }
    const std::smatch& m = *it;
    return xml.substr(0, static_cast<std::size_t>(m.position(0))) + m[1].str() + value + m[2].str() +
           xml.substr(static_cast<std::size_t>(m.position(0) + m.length(0)));
}

// The text of the first attribute of that name in the first element of that name.
std::string attributeText(const std::string& xml, const char* element, const char* attribute) {
    const std::regex pattern(std::string("<") + element + "\\b[^>]*?\\s" + attribute + "=\"([^\"]*)\"");
    std::smatch m;
    return std::regex_search(xml, m, pattern) ? m[1].str() : std::string("<none>");
}

// The results the position holds: its "result" element.
std::string resultElement(const std::string& xml) {
    const std::size_t begin = xml.find("<result");
    const std::size_t end = xml.find("</result>", begin);
    return begin == std::string::npos ? std::string() : xml.substr(begin, end == std::string::npos ? end : end - begin);
}

struct Damage {
    const char* name;     // of the test case
    const char* example;  // below examples/
    const char* element;
    const char* attribute;
    const char* value;
    const char* message;  // what the refusal says
};

// The messages are the module's input checks' (ranges and indices) or the
// frame's (a number not read whole, an integer beyond an int). The ranges:
// see each module's check.
const Damage kDamages[] = {
    // A bar-diameter index beyond the plate's table printed a bar of 204 mm,
    // below it one of -8 mm; beyond an int it overflowed.
    {"PlateBarIndexBeyondTable", "rova/platte.qvx", "PlatData", "durch_unten_u", "99",
     "Stabdurchmesser \"durch_unten_u\" 99 liegt nicht zwischen 0 und 5."},
    {"PlateBarIndexNegative", "rova/platte.qvx", "PlatData", "durch_unten_u", "-7",
     "Stabdurchmesser \"durch_unten_u\" -7 liegt nicht zwischen 0 und 5."},
    {"PlateBarIndexBeyondInt", "rova/platte.qvx", "PlatData", "durch_oben_v", "2147483648",
     "Der Wert \"2147483648\" von \"durch_oben_v\" in \"input\\PlatData\" ist keine ganze Zahl zwischen "
     "-2147483648 und 2147483647."},
    // A section 50,000 km wide calculated for seconds.
    {"SectionOf50000km", "rova/plattenbalken.qvx", "MassLiniendaten", "Wert", "5e9",
     "Abmessung 1 des Querschnitts = 5e+09 cm liegt nicht zwischen -10000 und 10000 cm."},
    // "5abc" read as 5 and was saved as 5.
    {"TrailingText", "rova/plattenbalken.qvx", "RovaLastdaten", "My", "420kNm",
     "Der Wert \"420kNm\" von \"My\" in \"input\\Belastung\\RovaLastdaten\" ist keine Zahl."},
    // A count beyond an int is shown as the file has it, not as -2147483648.
    {"CountBeyondInt", "pexa/innenstuetze.qvx", "system", "AnzAus", "2147483648",
     "Der Wert \"2147483648\" von \"AnzAus\" in \"input\\system\" ist keine ganze Zahl zwischen -2147483648 und "
     "2147483647."},
    {"CountBeyondTable", "pexa/innenstuetze.qvx", "system", "AnzAus", "6",
     "Die Anzahl der Aussparungen 6 liegt nicht zwischen 0 und 5."},
    // "1.#INF" read as 1.
    {"InfinityOfAnotherSystem", "pexa/randstuetze.qvx", "system", "Breite", "1.#INF",
     "Der Wert \"1.#INF\" von \"Breite\" in \"input\\system\" ist keine Zahl."},
    {"LoadBeyondRange", "pexa/innenstuetze.qvx", "Belastung", "Ved", "1e160",
     "VEd der Einwirkung 1 = 1e+160 kN liegt nicht zwischen 0 und 1e+06 kN."},
    // A punching load of -5 kN printed V_Sd = -5.50 kN beside v_Ed = +6.69
    // kN/m and "erfüllt": the checks took its amount.
    {"NegativePunchingLoad", "pexa/innenstuetze.qvx", "Belastung", "Ved", "-5",
     "VEd der Einwirkung 1 = -5 kN liegt nicht zwischen 0 und 1e+06 kN."},
    // A wall 10^160 m high was calculated like a 3 m wall, its height printed "inf".
    {"WallOf1e160m", "lito/wand.qvx", "Rissdaten", "WandHoehe", "1e160",
     "Wandhöhe H = 1e+160 m liegt nicht zwischen 0.01 und 100 m."},
    {"WallOfNoHeight", "lito/wand.qvx", "Rissdaten", "WandHoehe", "0.004",
     "Wandhöhe H = 0.004 m liegt nicht zwischen 0.01 und 100 m."},
    {"SlabFrictionBeyondRange", "lito/bodenplatte.qvx", "Rissdaten", "Reibung", "25",
     "Reibungsbeiwert = 25 liegt nicht zwischen 0 und 10."},
    // A chosen crack width below its range became the permissible 0.2 mm
    // and was calculated and saved so.
    {"CrackWidthOfNothing", "lito/bodenplatte.qvx", "Rissdaten", "wk", "0",
     "Rechenwert der Rissbreite wk = 0 mm liegt nicht zwischen 0.1 und 0.4 mm."},
    {"NegativeCrackWidth", "lito/wand.qvx", "Rissdaten", "wk", "-0.1",
     "Rechenwert der Rissbreite wk = -0.1 mm liegt nicht zwischen 0.1 und 0.4 mm."},
    // The record's copy of the concrete, steel or code and the system's
    // overwrote each other: the calculation took the system's, the file was
    // saved with it in both. Either one changed is refused, naming both.
    {"RecordConcreteDisagrees", "lito/bodenplatte.qvx", "Rissdaten", "BetonID", "3",
     "Der Beton der Rissdaten \"BetonID\" 3 (C25/30) und der des Systems \"BetonID\" 4 (C30/37) stimmen nicht "
     "überein."},
    {"SystemConcreteDisagrees", "lito/wand.qvx", "system", "BetonID", "5",
     "Der Beton der Rissdaten \"BetonID\" 4 (C30/37) und der des Systems \"BetonID\" 5 (C35/45) stimmen nicht "
     "überein."},
    {"RecordSteelDisagrees", "lito/bodenplatte.qvx", "Rissdaten", "StahlID", "0",
     "Der Betonstahl der Rissdaten \"StahlID\" 0 (BSt 500 SA) und der des Systems \"BiegeStahlID\" 1 (BSt 500 SB) "
     "stimmen nicht überein."},
    {"RecordCodeDisagrees", "lito/wand.qvx", "Rissdaten", "Norm", "2",
     "Die Norm der Rissdaten \"Norm\" 2 und die des Systems \"Norm\" 1 stimmen nicht überein."},
    {"FlightOf1e160cm", "stov/treppenhaus.qvx", "laufgruppe", "quer_h", "1e160",
     "LAUF Gesamthöhe h = 1e+160 cm liegt nicht zwischen 0.1 und 200 cm in \"L1\""},
    // A flight whose name was emptied was calculated and printed as 'Lauf ""'.
    {"NamelessFlight", "stov/treppenhaus.qvx", "laufgruppe", "bezeichnung", "",
     "LAUF Bezeichnung des 1. Laufs nicht definiert"},
    {"FlightNamedByBlanks", "stov/treppenhaus.qvx", "laufgruppe", "bezeichnung", "   ",
     "LAUF Bezeichnung des 1. Laufs nicht definiert"},
    {"LandingLoadFromNoFlight", "stov/treppenhaus.qvx", "podegruppe", "rand_r_lauf", "7",
     "PODE Lauf der Randlast rechts 7 liegt nicht zwischen 0 und 1 in \"P1\""},
    {"CorbelLoadWithUnit", "bral/konsole.qvx", "last", "fvg", "280 kN",
     "Der Wert \"280 kN\" von \"fvg\" in \"input\\last\" ist keine Zahl."},
    {"CorbelOf50000km", "bral/konsole.qvx", "geom", "hoehea_k", "5e9",
     "GEOM Konsole Höhe Anschnitt = 5e+09 cm liegt nicht zwischen 0.1 und 5000 cm"},
    // An integer is read whole: "4.9" was calculated as the fourth concrete
    // and saved as 4, "2,5" as 2.
    {"ConcreteIndexWithAFraction", "pexa/innenstuetze.qvx", "system", "BetonID", "4.9",
     "Der Wert \"4.9\" von \"BetonID\" in \"input\\system\" ist keine ganze Zahl."},
    {"PunchingRedesignWithAComma", "pexa/innenstuetze.qvx", "Belastung", "Neubem", "2,5",
     "Der Wert \"2,5\" von \"Neubem\" in \"input\\system\\Belastung\" ist keine ganze Zahl."},
    {"CheckSwitchWithAComma", "rova/plattenbalken.qvx", "RovaLastdaten", "Nach_ZI", "2,5",
     "Der Wert \"2,5\" von \"Nach_ZI\" in \"input\\Belastung\\RovaLastdaten\" ist keine ganze Zahl."},
    {"ActionGroupWithAFraction", "rova/plattenbalken.qvx", "RovaLastdaten", "Gruppe", "0.5",
     "Der Wert \"0.5\" von \"Gruppe\" in \"input\\Belastung\\RovaLastdaten\" ist keine ganze Zahl."},
    {"SituationWithAComma", "rova/plattenbalken.qvx", "Einwirkungen", "staendig", "2,5",
     "Der Wert \"2,5\" von \"staendig\" in \"input\\Einwirkungen\" ist keine ganze Zahl."},
    {"LandingSupportWithAComma", "stov/treppenhaus.qvx", "podegruppe", "lagerungsart", "2,5",
     "Der Wert \"2,5\" von \"lagerungsart\" in \"input\\pode\\podegruppe\" ist keine ganze Zahl."},
    {"LoadKindWithAFraction", "lito/bodenplatte.qvx", "Rissdaten", "LastTyp", "0.5",
     "Der Wert \"0.5\" von \"LastTyp\" in \"input\\system\\Rissdaten\" ist keine ganze Zahl."},
    // A choice out of its list was read as "the other one".
    {"FixedPointBeyondItsList", "lito/bodenplatte.qvx", "Rissdaten", "FestPunktID", "1e6",
     "Festpunkt 1000000 liegt nicht zwischen 0 und 1."},
    {"FixedPointBelowItsList", "lito/bodenplatte.qvx", "Rissdaten", "FestPunktID", "-5",
     "Festpunkt -5 liegt nicht zwischen 0 und 1."},
    {"LoadKindBelowItsList", "lito/bodenplatte.qvx", "Rissdaten", "LastTyp", "-5",
     "Beanspruchung -5 liegt nicht zwischen 0 und 1."},
    {"LandingSupportBeyondItsList", "stov/treppenhaus.qvx", "podegruppe", "lagerungsart", "2",
     "PODE Lagerungsart 2 liegt nicht zwischen 0 und 1 in \"P1\""},
    {"CrackWidthClassBeyondItsTable", "stov/treppenhaus.qvx", "lauf", "rissweite", "3",
     "LAUF Rissnachweis: Rissbreite 3 liegt nicht zwischen 0 und 2"},
    // An exposure class out of its list reset every class (watertight) or
    // was kept and calculated (cross-section).
    {"FrostClassBelowItsList", "lito/bodenplatte.qvx", "expositionsKlassen", "XF", "-5",
     "Die Expositionsklasse XF = -5 liegt nicht zwischen 0 und 4."},
    {"AlkaliClassBeyondItsList", "lito/bodenplatte.qvx", "expositionsKlassen", "W", "1e308",
     "Die Expositionsklasse W = 1e308 liegt nicht zwischen 0 und 4."},
    {"ChlorideClassBeyondItsList", "rova/platte.qvx", "expositionsKlassen", "XD", "1e6",
     "Die Expositionsklasse XD = 1e6 liegt nicht zwischen 0 und 3."},
    // One added to the largest int overflowed in the message (the Release
    // build printed -2147483648): the number as the file has it.
    {"ConcreteIndexOfTheLargestInt", "pexa/innenstuetze.qvx", "system", "BetonID", "2147483647",
     "Der Beton \"BetonID\" 2147483647 ist in der Liste der Norm nicht vorhanden"},
    // A flight's f_ct,eff of 99 N/mm² gave 531 cm²/m of minimum reinforcement.
    {"TensileStrengthBeyondTheCodeTables", "stov/treppenhaus.qvx", "lauf", "fcteff", "99",
     "LAUF Rissnachweis: wirksame Zugfestigkeit fct,eff = 99 N/mm² ist weder 0 noch zwischen 0.01 und 5.2 N/mm²"},
    // No value that prints as 0.00 passes a bound: each field's least value
    // is the least that means something. A live-load factor of 1e-320 gave
    // F_Ed = 378 instead of 558 kN (1.35 * 280 + 1.5 * 120) "fehlerfrei";
    // partial factors are at least 1.0 (EN 1990 6.4.3).
    {"CorbelLiveLoadFactorOf1em320", "bral/konsole.qvx", "last", "gamq", "1e-320",
     "LAST veränderliche Last Teilsicherheitsbeiwert = 1e-320 liegt nicht zwischen 1 und 10"},
    {"CorbelLiveLoadFactorOf1em10", "bral/konsole.qvx", "last", "gamq", "1e-10",
     "LAST veränderliche Last Teilsicherheitsbeiwert = 1e-10 liegt nicht zwischen 1 und 10"},
    {"CorbelLiveLoadFactorOfAHalf", "bral/konsole.qvx", "last", "gamq", "0.5",
     "LAST veränderliche Last Teilsicherheitsbeiwert = 0.5 liegt nicht zwischen 1 und 10"},
    {"CorbelDeadLoadFactorOfNothing", "bral/konsole.qvx", "last", "gamg", "0", "LAST gamma_g <= 0"},
    // Dimensions from a millimetre, or the least step the report prints
    // (metres with two decimals): a flight 0.004 m wide printed "0.00 m".
    {"CorbelColumnOfNoWidth", "bral/konsole.qvx", "geom", "breite_s", "0.004",
     "GEOM Stütze Breite in X = 0.004 cm liegt nicht zwischen 0.1 und 5000 cm"},
    {"StairsFlightOfNoWidth", "stov/treppenhaus.qvx", "laufgruppe", "geom_breite", "0.004",
     "LAUF Breite = 0.004 m liegt nicht zwischen 0.01 und 100 m in \"L1\""},
    {"StairsFlightOf1em320m", "stov/treppenhaus.qvx", "laufgruppe", "geom_breite", "1e-320",
     "LAUF Breite = 1e-320 m liegt nicht zwischen 0.01 und 100 m in \"L1\""},
    {"StairsRiserOfNothing", "stov/treppenhaus.qvx", "laufgruppe", "geom_steigung", "0.04",
     "LAUF Steigung = 0.04 cm liegt nicht zwischen 0.1 und 100 cm in \"L1\""},
    {"StairsRiserOfZero", "stov/treppenhaus.qvx", "laufgruppe", "geom_steigung", "0.0",
     "LAUF Steigung nicht definiert in \"L1\""},
    {"PunchingColumnOfNoThickness", "pexa/innenstuetze.qvx", "system", "Breite", "0.004",
     "Stützendicke = 0.004 cm ist weder 0 noch zwischen 0.1 und 2000 cm."},
    // A bar diameter is 0 (none chosen) or one of the bar table, from 6 mm.
    {"CorbelBarOfHalfAMillimetre", "bral/konsole.qvx", "bewe", "doz", "0.5",
     "Durchmesser = 0.5 mm ist weder 0 noch zwischen 6 und 50 mm"},
    // A chosen reinforcement of 1e-320 cm²/m ran the landing's crack check
    // beyond 20 s (the tensioned layer grows by 2 % a pass from there): 0
    // (none chosen) or from 0.01 cm²/m, refused at once.
    {"LandingChosenReinforcementOf1em320", "stov/treppenhaus.qvx", "podegruppe", "bewe_mxr_gew_as1", "1e-320",
     "PODE gewählte Bewehrung mx,Rand as1 = 1e-320 cm²/m ist weder 0 noch zwischen 0.01 und 1000 cm²/m in \"P1\""},
    {"LandingChosenReinforcementOf1em300", "stov/treppenhaus.qvx", "podegruppe", "bewe_mxr_gew_as1", "1e-300",
     "PODE gewählte Bewehrung mx,Rand as1 = 1e-300 cm²/m ist weder 0 noch zwischen 0.01 und 1000 cm²/m in \"P1\""},
    // A creep coefficient stored as the ratio 1e308 is infinite in per
    // mille: it was calculated and saved as "inf", which the next
    // calculation refused. It is named as the file has it.
    {"FlightCreepOf1e308", "stov/treppenhaus.qvx", "beton_lauf", "epsL", "1e308",
     "LAUF Endkriechzahl = 1e308 · 1000 ‰ (als Verhältnis gespeichert) liegt nicht zwischen 0 und 10 ‰"},
    // The test module's rectangle took any side above 0 and printed
    // "0.000 m" with "fehlerfrei": from a centimetre, what its three
    // decimals of a metre show.
    {"RectangleWidthOf1em320", "rechteck.qvx", "input", "b", "1e-320",
     "Breite b = 1e-320 m liegt nicht zwischen 0.01 und 100 m."},
    {"RectangleHeightOf2p2em308", "rechteck.qvx", "input", "h", "2.2e-308",
     "Höhe h = 2.2e-308 m liegt nicht zwischen 0.01 und 100 m."},
    {"RectangleWidthOf1em7", "rechteck.qvx", "input", "b", "1e-7",
     "Breite b = 1e-07 m liegt nicht zwischen 0.01 und 100 m."},
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class Positions {
protected:
    // The example with the damage, as a file of the temporary folder.
    std::string place(const std::string& example, const std::string& xml) {
        const std::string path = m_dir.write(fs::path(example).filename().string(), xml);
        fs::remove(path.substr(0, path.size() - 4) + ".rtf");
        return path;
    }
    static std::string example(const std::string& file) {
        return ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/" + file);
    }
    static std::string calc(const std::string& path, int& status) {
        return RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + path + "'", &status);
    }
    // What "kostra calc" makes of the example with one attribute set to a
    // text: the file as placed, its path, what the run wrote and its status.
    struct Outcome {
        std::string xml, path, out;
        int status = -1;
    };
    Outcome calcWith(const std::string& file, const char* element, const char* attribute, const std::string& value) {
        Outcome o;
        o.xml = damaged(example(file), element, attribute, value);
        o.path = place(file, o.xml);
        o.out = calc(o.path, o.status);
        return o;
    }
    TempDir m_dir;
};

class DamagedPosition : public Positions, public ::testing::TestWithParam<Damage> {};

}  // namespace

TEST_P(DamagedPosition, IsRefusedWithItsMessageAndTheFileStaysAsItWas) {
    const Damage& d = GetParam();
    const Outcome o = calcWith(d.example, d.element, d.attribute, d.value);
    SCOPED_TRACE(o.out);
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.out.find(o.path + " wurde nicht gerechnet: die Eingabe wurde abgelehnt; die Datei bleibt unverändert"),
              std::string::npos);
    EXPECT_NE(o.out.find(d.message), std::string::npos);
    EXPECT_EQ(o.out.find("runtime error"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(o.path), o.xml);
    EXPECT_FALSE(fs::exists(o.path.substr(0, o.path.size() - 4) + ".rtf"));
}

INSTANTIATE_TEST_SUITE_P(Modules, DamagedPosition, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct Comma {
    const char* name;
    const char* example;
    const char* element;
    const char* attribute;
    const char* withComma;
    const char* withPoint;
};

const Comma kCommas[] = {
    {"CrossSection", "rova/plattenbalken.qvx", "RovaLastdaten", "My", "410,5", "410.5"},
    {"PunchingShear", "pexa/innenstuetze.qvx", "system", "Plattendicke", "26,5", "26.5"},
    {"WatertightConcrete", "lito/wand.qvx", "Rissdaten", "WandHoehe", "3,25", "3.25"},
    {"Stairs", "stov/treppenhaus.qvx", "laufgruppe", "last_nutz_lauf", "3,5", "3.5"},
    {"Corbel", "bral/konsole.qvx", "last", "fvg", "280,5", "280.5"},
    // The design code is read as every other number ("eine Norm, die das
    // Programm nicht kennt" before) and saved as the number it is.
    {"DesignCodeWithADecimalComma", "pexa/innenstuetze.qvx", "info", "norm", "30,0", "30"},
    {"DesignCodeWithBlanks", "pexa/randstuetze.qvx", "info", "norm", " 1 ", "1"},
};

void PrintTo(const Comma& c, std::ostream* os) { *os << c.name; }

class DecimalComma : public Positions, public ::testing::TestWithParam<Comma> {};

}  // namespace

TEST_P(DecimalComma, CalculatesTheNumberItMeansAndIsSavedWithAPoint) {
    const Comma& c = GetParam();
    const Outcome o = calcWith(c.example, c.element, c.attribute, c.withComma);
    SCOPED_TRACE(o.out);
    // Calculated: 0, or 3 where a check of the example does not hold.
    ASSERT_TRUE(o.status == 0 || o.status == 3) << o.status;
    EXPECT_NE(o.out.find(o.path + ": gerechnet"), std::string::npos);
    const std::string saved = ReadFileBytes(o.path);
    EXPECT_EQ(attributeText(saved, c.element, c.attribute), c.withPoint);

    // The same results as the position written with a point.
    TempDir other;
    const std::string pointPath = other.write(fs::path(c.example).filename().string(),
                                              damaged(example(c.example), c.element, c.attribute, c.withPoint));
    int status = -1;
    const std::string pointOut = calc(pointPath, status);
    ASSERT_TRUE(status == 0 || status == 3) << pointOut;
    EXPECT_FALSE(resultElement(saved).empty());
    EXPECT_EQ(resultElement(saved), resultElement(ReadFileBytes(pointPath)));
}

INSTANTIATE_TEST_SUITE_P(Modules, DecimalComma, ::testing::ValuesIn(kCommas),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

class TextsAndDocuments : public Positions, public ::testing::Test {};

}  // namespace

// A landing or load case named like an infinity or "not a number" is a name:
// the valid result of the position stands.
TEST_F(TextsAndDocuments, NamesThatLookLikeNumbersAreNamesAndThePositionCalculates) {
    const struct {
        const char* example;
        const char* element;
        const char* attribute;
        const char* value;
    } names[] = {
        {"stov/treppenhaus.qvx", "podegruppe", "bezeichnung", "Info"},
        {"stov/treppenhaus.qvx", "laufgruppe", "bezeichnung", "Nantes"},
        {"stov/podest.qvx", "podegruppe", "bezeichnung", "inf"},
        {"pexa/innenstuetze.qvx", "Belastung", "Lasttext", "NaN"},
        {"rova/plattenbalken.qvx", "RovaLastdaten", "Lasttext", "Infinity"},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(std::string(n.example) + " " + n.value);
        const Outcome o = calcWith(n.example, n.element, n.attribute, n.value);
        EXPECT_TRUE(o.status == 0 || o.status == 3) << o.out;
        EXPECT_NE(o.out.find(o.path + ": gerechnet"), std::string::npos) << o.out;
        EXPECT_EQ(attributeText(ReadFileBytes(o.path), n.element, n.attribute), n.value);
    }
}

// Notes and names a person typed stand in the report as typed: a brace is a
// brace, "\b12" turns nothing bold, and a field instruction is text, never a
// field that pulls a file of this machine into the report.
TEST_F(TextsAndDocuments, NotesAndNamesArePrintedAsTyped) {
    // As the file holds it (the quotes as XML writes them) and as the RTF of
    // the report must hold it (each backslash and brace marked as a character).
    const std::string inFile =
        "Achse {B} \\b12 fett {\\field{\\*\\fldinst INCLUDETEXT &quot;/etc/hostname&quot;}}";
    const std::string inReport =
        "Achse \\{B\\} \\\\b12 fett \\{\\\\field\\{\\\\*\\\\fldinst INCLUDETEXT \"/etc/hostname\"\\}\\}";
    const struct {
        const char* example;
        const char* element;
        const char* attribute;
    } texts[] = {
        {"lito/wand.qvx", "input", "Anmerkung_1"},           {"rova/plattenbalken.qvx", "input", "Anmerkung_0"},
        {"rova/plattenbalken.qvx", "RovaLastdaten", "Lasttext"}, {"bral/konsole.qvx", "last", "nameg"},
        {"bral/konsole.qvx", "last", "nameq"},                {"bral/konsole.qvx", "geom", "bral_bez"},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(std::string(t.example) + " " + t.attribute);
        const Outcome o = calcWith(t.example, t.element, t.attribute, inFile);
        ASSERT_TRUE(o.status == 0 || o.status == 3) << o.out;
        const std::string report = ReadFileBytes(o.path.substr(0, o.path.size() - 4) + ".rtf");
        EXPECT_NE(report.find(inReport), std::string::npos);
        EXPECT_EQ(report.find("fett \\b12"), std::string::npos);
        EXPECT_EQ(report.find("{\\field{\\*\\fldinst INCLUDETEXT"), std::string::npos);
        EXPECT_EQ(report.find("{B}"), std::string::npos);
    }
}

// A calculation document is never erased. An empty one is an empty
// document, and the line breaks and blanks an editor puts into the base64
// text are passed over: the position calculates. Any other damage (a control
// byte, an extra "=", text that is no base64) refuses the position and leaves
// its file byte for byte; it was calculated as an empty page and saved with
// rtfData="".
TEST_F(TextsAndDocuments, ACalculationDocumentIsReadPastWhiteSpaceAndDamageIsRefused) {
    const std::string stored = attributeText(example("uvex/traeger.qvx"), "uVEX", "rtfData");
    ASSERT_GT(stored.size(), 80u);
    const std::string folded = stored.substr(0, 40) + "\n\t" + stored.substr(40, 40) + " " + stored.substr(80);
    const char* const damagedData = "Die Daten \"rtfData\" in \"input\\uVEX\" sind beschädigt";
    const struct {
        const char* name;
        std::string rtf;
        bool calculates;
        const char* refusal = nullptr;
    } cases[] = {
        {"empty", "", true},
        {"line breaks and blanks", folded, true},
        // A control character no XML 1.0 file holds refuses the file itself.
        {"a control byte", stored.substr(0, 40) + "\x01" + stored.substr(40), false,
         "ist keine lesbare Positionsdatei: Zeile 4: \"U+0001\" ist kein erlaubtes Zeichen"},
        {"an extra =", stored + "=", false, damagedData},
        {"no base64", "!!!", false, damagedData},
        {"cut short", "QQ", false, damagedData},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = calcWith("uvex/traeger.qvx", "uVEX", "rtfData", c.rtf);
        EXPECT_EQ(o.out.find("runtime error"), std::string::npos) << o.out;
        EXPECT_EQ(o.out.find("AddressSanitizer"), std::string::npos) << o.out;
        if (c.calculates) {
            EXPECT_TRUE(o.status == 0 || o.status == 3) << o.out;
            EXPECT_NE(o.out.find(o.path + ": gerechnet"), std::string::npos) << o.out;
            if (!c.rtf.empty()) EXPECT_NE(attributeText(ReadFileBytes(o.path), "uVEX", "rtfData"), "");
        } else {
            EXPECT_EQ(o.status, 1) << o.out;
            EXPECT_NE(o.out.find(c.refusal), std::string::npos) << o.out;
            EXPECT_EQ(ReadFileBytes(o.path), o.xml);
        }
    }
}

namespace {

// The attribute of the first element of that name made a formula: its value
// stays as the file had it, the formula goes into a child element "exp", as
// the modules store a formula number.
std::string withFormula(const std::string& xml, const char* element, const char* attribute, const char* formula) {
    const std::size_t open = xml.find(std::string("<") + element + " ");
    if (open == std::string::npos) {
        ADD_FAILURE() << "no " << element;
        return xml;
    }
    const std::size_t close = xml.find('>', open);
    const std::string child = std::string("<") + attribute + " exp=\"" + formula + "\" />";
    if (xml[close - 1] == '/')
        return xml.substr(0, close - 1) + ">" + child + "</" + element + ">" + xml.substr(close + 1);
    return xml.substr(0, close + 1) + child + xml.substr(close + 1);
}

// The first occurrence of a text replaced.
std::string replacedOnce(const std::string& xml, const std::string& from, const std::string& to) {
    const std::size_t at = xml.find(from);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no " << from;
        return xml;
    }
    return xml.substr(0, at) + to + xml.substr(at + from.size());
}

// The first element of that name removed with all it holds.
std::string withoutElement(const std::string& xml, const char* element) {
    const std::size_t open = xml.find(std::string("<") + element + " ");
    const std::size_t close = xml.find(std::string("</") + element + ">", open);
    if (open == std::string::npos || close == std::string::npos) {
        ADD_FAILURE() << "no " << element;
        return xml;
    }
    return xml.substr(0, open) + xml.substr(close + std::strlen(element) + 3);
}

// The position in UTF-16 after the given byte-order mark (its text is UTF-8:
// each byte stands for itself, which is enough for an ASCII head).
std::string inUtf16(const std::string& mark, const std::string& xml, bool bigEndian) {
    std::string out = mark;
    for (const char c : xml) {
        if (bigEndian) out += '\0';
        out += c;
        if (!bigEndian) out += '\0';
    }
    return out;
}

struct Edit {
    const char* name;
    const char* example;
    std::string (*edit)(const std::string& xml);
    const char* message;  // a part of what the refusal says
};

// Formulas that give no value, a document the document layer refuses
// (an attribute given twice, bytes that are not its encoding, a reference to
// no character), a position without version and a material copy whose value
// is none: each refused by name, exit 1, the file as it was.
const Edit kEdits[] = {
    // An undefined name counted as 0, a division by zero kept the stored value.
    {"FormulaWithAnUndefinedName", "rova/plattenbalken.qvx",
     [](const std::string& x) { return withFormula(x, "RovaLastdaten", "My", "Mk*1.1"); },
     "Die Formel \"Mk*1.1\" von \"My\" in \"input\\Belastung\\RovaLastdaten\" ergibt keinen Wert: 'Mk' "
     "nicht definiert"},
    {"FormulaDividingByZero", "pexa/innenstuetze.qvx",
     [](const std::string& x) { return withFormula(x, "system", "Plattendicke", "26/0"); },
     "Die Formel \"26/0\" von \"Plattendicke\" in \"input\\system\" ergibt keinen Wert: Division durch Null."},
    {"FormulaNotANumber", "lito/wand.qvx",
     [](const std::string& x) { return withFormula(x, "Rissdaten", "WandHoehe", "nan"); },
     "Die Formel \"nan\" von \"WandHoehe\" in \"input\\system\\Rissdaten\" ergibt keinen Wert: 'nan' nicht "
     "definiert"},
    {"FormulaOfAFlight", "stov/treppenhaus.qvx",
     [](const std::string& x) { return withFormula(x, "laufgruppe", "last_nutz_lauf", "q_nutz"); },
     "'q_nutz' nicht definiert"},
    {"FormulaOfACorbel", "bral/konsole.qvx", [](const std::string& x) { return withFormula(x, "last", "fvg", "Fg+"); },
     "Die Formel \"Fg+\" von \"fvg\" in \"input\\last\" ergibt keinen Wert"},
    // A list where one number is meant: its value was its last item, so
    // "690;0" (as "690,0" was saved) designed the inner column for 0 kN.
    {"FormulaListOfAPunchingLoad", "pexa/innenstuetze.qvx",
     [](const std::string& x) { return withFormula(x, "Belastung", "Ved", "690;0"); },
     "Die Formel \"690;0\" von \"Ved\" in \"input\\system\\Belastung\" ergibt keinen Wert: Eine Liste, wo eine Zahl "
     "gemeint ist: \"690\" bliebe ohne Wirkung."},
    {"FormulaListOfANameAndANumber", "rova/plattenbalken.qvx",
     [](const std::string& x) { return withFormula(x, "RovaLastdaten", "My", "v,0"); },
     "Die Formel \"v;0\" von \"My\" in \"input\\Belastung\\RovaLastdaten\" ergibt keinen Wert: Eine Liste, wo "
     "eine Zahl gemeint ist: \"v\" bliebe ohne Wirkung."},
    {"FormulaOfTwoDecimalCommas", "lito/wand.qvx",
     [](const std::string& x) { return withFormula(x, "Rissdaten", "WandHoehe", "3,2,5"); },
     "Die Formel \"3.2.5\" von \"WandHoehe\" in \"input\\system\\Rissdaten\" ergibt keinen Wert"},
    // Nested 35,000 deep the evaluator ran out of stack (exit 139).
    {"FormulaNestedTooDeep", "pexa/innenstuetze.qvx",
     [](const std::string& x) {
         return withFormula(x, "system", "Plattendicke", (std::string(35000, '(') + "26" + std::string(35000, ')')).c_str());
     },
     "ergibt keinen Wert: Die Formel ist tiefer als 200 Ebenen geschachtelt."},
    // The second "Plattendicke" took the first one's place when saved.
    {"AttributeGivenTwice", "pexa/innenstuetze.qvx",
     [](const std::string& x) { return replacedOnce(x, "<system ", "<system Plattendicke=\"40\" "); },
     "ist keine lesbare Positionsdatei: Zeile 4: das Attribut \"Plattendicke\" steht zweimal in \"system\""},
    // An empty version read the cross-section's points as the oldest format did.
    {"EmptyVersion", "rova/plattenbalken.qvx",
     [](const std::string& x) { return replacedOnce(x, "version=\"", "version=\"\" alt=\""); },
     "Die Position nennt keine Version (\"version\" fehlt oder ist leer)"},
    // The stairs were told first that the values of this (old) position had
    // been adapted.
    {"EmptyVersionOfStairs", "stov/treppenhaus.qvx",
     [](const std::string& x) { return replacedOnce(x, "version=\"", "version=\"\" alt=\""); },
     "Die Position nennt keine Version (\"version\" fehlt oder ist leer)"},
    // Without its flights the stairs said "Lauf der Randlast links 0 liegt
    // nicht zwischen 0 und -1", without its system the punching slab "Die
    // Plattendicke 0.00 cm muss größer als 0 sein".
    {"StairsWithoutFlights", "stov/treppenhaus.qvx", [](const std::string& x) { return withoutElement(x, "lauf"); },
     "Das Element \"lauf\" fehlt in \"input\"."},
    {"PunchingWithoutSystem", "pexa/innenstuetze.qvx", [](const std::string& x) { return withoutElement(x, "system"); },
     "Das Element \"system\" fehlt in \"input\"."},
    // One Latin-1 byte made the whole UTF-8 file Windows-1252: every umlaut
    // was saved as two characters.
    {"AByteThatIsNoUtf8", "stov/treppenhaus.qvx",
     [](const std::string& x) { return replacedOnce(x, "posDesc=\"", "posDesc=\"Geb\xE4ude "); },
     "ist keine lesbare Positionsdatei: Zeile 3: Zeichen, die nicht UTF-8 sind"},
    {"AReferenceToASurrogate", "lito/wand.qvx",
     [](const std::string& x) { return replacedOnce(x, "posDesc=\"", "posDesc=\"&#xD800;"); },
     "ist keine lesbare Positionsdatei: Zeile 3: \"&#xD800;\" ist kein erlaubtes Zeichen"},
    // "&#xFFFE;" was saved as its bytes: a file no other XML reader takes.
    {"AReferenceToANonCharacter", "stov/treppenhaus.qvx",
     [](const std::string& x) { return replacedOnce(x, "posDesc=\"", "posDesc=\"&#xFFFE;"); },
     "ist keine lesbare Positionsdatei: Zeile 3: \"&#xFFFE;\" ist kein erlaubtes Zeichen"},
    // Wide encodings were "Zeile 1: \"NUL\" ist kein erlaubtes Zeichen".
    {"AWideEncoding", "lito/wand.qvx", [](const std::string& x) { return inUtf16("\xFF\xFE", x, false); },
     "ist keine lesbare Positionsdatei: sie ist in UTF-16 (Little Endian) geschrieben; gelesen werden UTF-8, "
     "ISO-8859-1 und Windows-1252"},
    {"AWideEncodingWithoutMark", "pexa/innenstuetze.qvx", [](const std::string& x) { return inUtf16("", x, true); },
     "ist keine lesbare Positionsdatei: sie ist in UTF-16 (Big Endian) geschrieben"},
    // Without its input the punching slab said "Die Plattendicke 0.00 cm muss
    // größer als 0 sein", the cross-section without its loads "Bitte
    // mindestens einen Nachweis auswählen".
    {"PunchingWithoutInput", "pexa/innenstuetze.qvx", [](const std::string& x) { return withoutElement(x, "input"); },
     "Das Element \"input\" fehlt"},
    {"CrossSectionWithoutLoads", "rova/plattenbalken.qvx",
     [](const std::string& x) {
         const std::size_t open = x.find("<Belastung>"), close = x.find("</Belastung>");
         return x.substr(0, open) + x.substr(close + 12);
     },
     "Das Element \"Belastung\" fehlt"},
    // "&#0;" emptied the description on save.
    {"AReferenceToCharacterZero", "bral/ausklinkung.qvx",
     [](const std::string& x) { return replacedOnce(x, "comment=\"", "comment=\"&#0;"); },
     "ist keine lesbare Positionsdatei: Zeile 2: \"&#0;\" ist kein erlaubtes Zeichen"},
};

void PrintTo(const Edit& e, std::ostream* os) { *os << e.name; }

class EditedPosition : public Positions, public ::testing::TestWithParam<Edit> {};

}  // namespace

TEST_P(EditedPosition, IsRefusedNamingWhatIsWrongAndTheFileStaysAsItWas) {
    const Edit& e = GetParam();
    const std::string xml = e.edit(example(e.example));
    const std::string path = place(e.example, xml);
    int status = -1;
    const std::string out = calc(path, status);
    SCOPED_TRACE(out.size() > 2000 ? out.substr(0, 2000) : out);
    EXPECT_EQ(status, 1);
    EXPECT_NE(out.find(e.message), std::string::npos);
    EXPECT_EQ(out.find(": gerechnet"), std::string::npos);
    EXPECT_EQ(out.find("automatisch angepasst"), std::string::npos);
    EXPECT_EQ(out.find("Plattendicke 0.00"), std::string::npos);
    EXPECT_EQ(out.find("runtime error"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(path), xml);
    EXPECT_FALSE(fs::exists(path.substr(0, path.size() - 4) + ".rtf"));
}

INSTANTIATE_TEST_SUITE_P(Modules, EditedPosition, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct FormulaComma {
    const char* name;
    const char* example;
    const char* element;
    const char* attribute;
    const char* formula;  // stored as "exp" beside the attribute of the first element
    const char* meant;    // the number it means, stored plainly in the reference
};

// The values the damaged files gave (a comma read as a list separator, the
// list's value its last item): V_Ed 0 for 690 (load case 1, 610 kN, governed
// with V_Sd 671 kN in place of 759 kN), a water column of 5.00 m for 2.5, a
// slab 4.00 m thick for 0.4, a riser of 5.0 cm for 17.5, M_y 0 for 420, a
// link of 0 mm for 10, each "fehlerfrei".
const FormulaComma kFormulaCommas[] = {
    {"PunchingLoad", "pexa/innenstuetze.qvx", "Belastung", "Ved", "690,0", "690"},
    {"WaterColumn", "lito/bodenplatte.qvx", "Rissdaten", "HoeheWasser", "2,5", "2.5"},
    {"SlabThickness", "lito/bodenplatte.qvx", "Rissdaten", "PlattenDicke", "0,4", "0.4"},
    {"StairsRiser", "stov/treppenhaus.qvx", "laufgruppe", "geom_steigung", "17,5", "17.5"},
    {"CrossSectionMoment", "rova/plattenbalken.qvx", "RovaLastdaten", "My", "420,0", "420"},
    {"CorbelLink", "bral/konsole.qvx", "bewe", "dv", "10,0", "10"},
};

void PrintTo(const FormulaComma& f, std::ostream* os) { *os << f.name; }

class FormulaWithADecimalComma : public Positions, public ::testing::TestWithParam<FormulaComma> {};

}  // namespace

// A formula stored beside its key reads a comma between digits as the
// attribute reader does, as a decimal comma: the position calculates as
// with the number written plainly, and is saved with the formula as it
// means it, with a point.
TEST_P(FormulaWithADecimalComma, CalculatesTheNumberItMeans) {
    const FormulaComma& f = GetParam();
    const std::string xml = withFormula(example(f.example), f.element, f.attribute, f.formula);
    const std::string path = place(f.example, xml);
    int status = -1;
    const std::string out = calc(path, status);
    SCOPED_TRACE(out);
    ASSERT_TRUE(status == 0 || status == 3) << status;
    EXPECT_NE(out.find(path + ": gerechnet"), std::string::npos);
    const std::string saved = ReadFileBytes(path);
    std::string withPoint = f.formula;
    withPoint[withPoint.find(',')] = '.';
    EXPECT_EQ(attributeText(saved, f.attribute, "exp"), withPoint);
    EXPECT_EQ(std::stod(attributeText(saved, f.element, f.attribute)), std::stod(f.meant));

    TempDir other;
    const std::string plainPath = other.write(fs::path(f.example).filename().string(),
                                              damaged(example(f.example), f.element, f.attribute, f.meant));
    int plainStatus = -1;
    const std::string plainOut = calc(plainPath, plainStatus);
    ASSERT_EQ(plainStatus, status) << plainOut;
    EXPECT_FALSE(resultElement(saved).empty());
    EXPECT_EQ(resultElement(saved), resultElement(ReadFileBytes(plainPath)));
}

INSTANTIATE_TEST_SUITE_P(Modules, FormulaWithADecimalComma, ::testing::ValuesIn(kFormulaCommas),
                         [](const auto& info) { return std::string(info.param.name); });

// A comment a person wrote into a position, inside its root or after it,
// was dropped by the first save of every module (one before the root was
// kept): each stays, in the file "kostra calc" saves.
TEST_F(TextsAndDocuments, CommentsInsideAndAfterTheRootAreKept) {
    for (const char* file : {"rova/plattenbalken.qvx", "pexa/innenstuetze.qvx", "lito/wand.qvx",
                             "stov/treppenhaus.qvx", "bral/konsole.qvx", "rechteck.qvx"}) {
        SCOPED_TRACE(file);
        std::string xml = example(file);
        xml = replacedOnce(xml, "<input", "<!-- Notiz vor der Eingabe -->\n\t<input");
        xml = replacedOnce(xml, "</input>", "\t<!-- Notiz am Ende der Eingabe -->\n\t</input>");
        xml += "<!-- Notiz nach der Position -->\n";
        const std::string path = place(file, xml);
        int status = -1;
        const std::string out = calc(path, status);
        EXPECT_TRUE(status == 0 || status == 3) << out;
        EXPECT_NE(out.find(path + ": gerechnet"), std::string::npos) << out;
        const std::string saved = ReadFileBytes(path);
        for (const char* note : {"<!-- Notiz vor der Eingabe -->", "<!-- Notiz am Ende der Eingabe -->",
                                 "<!-- Notiz nach der Position -->"})
            EXPECT_NE(saved.find(note), std::string::npos) << note << "\n" << saved.substr(0, 600);
        EXPECT_GT(saved.find("<!-- Notiz nach der Position -->"), saved.find("</root>"));
    }
}

// A fault is said once: a doubled "PlatData" was named by the writer
// ("Kein eindeutiger 'PlatData' - Knoten!") before the refusal named it.
TEST_F(TextsAndDocuments, ADoubledElementIsNamedOnce) {
    std::string xml = example("rova/platte.qvx");
    const std::size_t at = xml.find("<PlatData ");
    ASSERT_NE(at, std::string::npos);
    const std::string line = xml.substr(at, xml.find("/>", at) + 2 - at);
    xml.insert(at, line + "\n\t\t");
    const std::string path = place("rova/platte.qvx", xml);
    int status = -1;
    const std::string out = calc(path, status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("Das Element \"PlatData\" steht 2-mal in \"input\"; gelesen würde nur das erste."),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("Kein eindeutiger"), std::string::npos) << out;
    EXPECT_EQ(ReadFileBytes(path), xml);
}

namespace {

// What "kostra calc" writes beside a position and under which names.
class FileNames : public Positions, public ::testing::Test {
protected:
    // Runs the command in the folder, as from a shell there.
    static std::string runIn(const std::string& folder, const std::string& command, int& status) {
        return RunCommand("cd '" + folder + "' && " + std::string(KOSTRA_BIN_DIR) + "/kostra " + command, &status);
    }
    static std::string reportOf(const std::string& position) {
        return position.substr(0, position.size() - 4) + ".rtf";
    }
    static std::size_t count(const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
    // The names of the files in the folder that begin with the text.
    std::vector<std::string> filesBeginning(const std::string& begin) const {
        std::vector<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(m_dir.path()))
            if (const std::string name = e.path().filename().string(); name.rfind(begin, 0) == 0) names.push_back(name);
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace

// A path is a path of this machine, where "\" is a character of a name and
// "C:" a folder. The system reads "\" as a separator of folders and "C:/" as
// a drive: a position "..\other.qvx" was read, calculated and saved as
// "../other.qvx", and "../other.rtf" written. Such a name is refused before
// anything is read or written, naming what the system would read otherwise.
TEST_F(FileNames, ANameTheSystemWouldReadAsAnotherIsRefused) {
    const std::string xml = example("lito/wand.qvx");
    const std::string other = m_dir.write("other.qvx", xml);
    fs::create_directories(m_dir.file("sub/C:"));
    const std::string backslashed = m_dir.write("sub/..\\other.qvx", xml);
    const std::string drive = m_dir.write("sub/C:/wand.qvx", xml);
    const struct {
        const char* command;
        const char* message;
    } cases[] = {
        {"calc '..\\other.qvx'",
         "..\\other.qvx: das System liest \"\\\" als Ordnertrenner und träfe unter diesem Namen eine andere Datei; sie "
         "wird weder gelesen noch geschrieben (bitte ohne \"\\\" benennen)"},
        {"calc 'C:/wand.qvx'",
         "C:/wand.qvx: das System liest \"C:\" am Anfang als Laufwerk und träfe unter diesem Namen eine andere Datei; "
         "sie wird weder gelesen noch geschrieben (bitte \"./C:/wand.qvx\" angeben)"},
        {"info '..\\other.qvx'", "..\\other.qvx: das System liest \"\\\" als Ordnertrenner"},
        {"new ROVA B1 '..\\neu.qvx'", "..\\neu.qvx: das System liest \"\\\" als Ordnertrenner"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        int status = -1;
        const std::string out = runIn(m_dir.file("sub"), c.command, status);
        EXPECT_EQ(status, 1) << out;
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        EXPECT_EQ(ReadFileBytes(other), xml);
        EXPECT_EQ(ReadFileBytes(backslashed), xml);
        EXPECT_EQ(ReadFileBytes(drive), xml);
        EXPECT_EQ(filesBeginning("other"), std::vector<std::string>{"other.qvx"});
        EXPECT_EQ(filesBeginning("neu"), std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(m_dir.file("sub/..\\other.rtf")));
        EXPECT_FALSE(fs::exists(m_dir.file("sub/..\\neu.qvx")));
    }
    // Written as a path of this machine, the same file calculates.
    int status = -1;
    const std::string out = runIn(m_dir.file("sub"), "calc './C:/wand.qvx'", status);
    EXPECT_TRUE(status == 0 || status == 3) << out;
    EXPECT_TRUE(fs::exists(m_dir.file("sub/C:/wand.rtf")));
}

// The sketch pictures a corbel or stairs report takes are its position's
// own: "konsole.alt.qvx" writes "konsole.alt2D.emf", never over the
// "konsole2D.emf" of "konsole.qvx" (the name was cut at its first point); a
// "*" in a position's name is a character of it, no pattern that took the
// pictures of "ab.qvx" into the report of "a*.qvx".
TEST_F(FileNames, SketchPicturesBelongToTheirPosition) {
    const std::string corbel = example("bral/konsole.qvx");
    const std::string first = place("konsole.qvx", corbel);
    int status = -1;
    std::string out = calc(first, status);
    ASSERT_TRUE(status == 0 || status == 3) << out;
    const std::string picture2D = ReadFileBytes(m_dir.file("konsole2D.emf"));
    const std::string picture3D = ReadFileBytes(m_dir.file("konsole3D.bmp"));
    ASSERT_FALSE(picture2D.empty());
    ASSERT_FALSE(picture3D.empty());

    const std::string second = place("konsole.alt.qvx", damaged(corbel, "geom", "hoehea_k", "60"));
    out = calc(second, status);
    ASSERT_TRUE(status == 0 || status == 3) << out;
    EXPECT_FALSE(ReadFileBytes(m_dir.file("konsole.alt2D.emf")).empty());
    EXPECT_FALSE(ReadFileBytes(m_dir.file("konsole.alt3D.bmp")).empty());
    EXPECT_TRUE(ReadFileBytes(m_dir.file("konsole2D.emf")) == picture2D) << "konsole2D.emf written over";
    EXPECT_TRUE(ReadFileBytes(m_dir.file("konsole3D.bmp")) == picture3D) << "konsole3D.bmp written over";
    EXPECT_EQ(attributeText(ReadFileBytes(second), "steu", "skizze2d_datei"), "konsole.alt2D.emf");

    const std::string ab = place("ab.qvx", corbel);
    const std::string star = place("a*.qvx", corbel);
    for (const std::string& position : {ab, star}) {
        out = calc(position, status);
        ASSERT_TRUE(status == 0 || status == 3) << out;
    }
    const std::size_t pictures = count(ReadFileBytes(reportOf(ab)), "{\\pict");
    EXPECT_EQ(pictures, 2u);
    EXPECT_EQ(count(ReadFileBytes(reportOf(star)), "{\\pict"), pictures);

    // The stairs name their pictures after the position and the member, in
    // the place of the pattern's own "*".
    const std::string stairs = place("t*.qvx", example("stov/treppenhaus.qvx"));
    out = calc(stairs, status);
    ASSERT_TRUE(status == 0 || status == 3) << out;
    EXPECT_FALSE(filesBeginning("t*_l").empty());
    EXPECT_EQ(filesBeginning("tl"), std::vector<std::string>{});
    EXPECT_EQ(filesBeginning("tp"), std::vector<std::string>{});
    EXPECT_EQ(count(ReadFileBytes(reportOf(stairs)), "nicht gefunden"), 0u);
}

// A sketch picture of an earlier calculation that cannot be written anew (a
// write-protected one) would put the picture of the earlier geometry into
// the report of the new one: the calculation is refused as it is for a
// write-protected report, naming the picture; the position and the report
// stay byte for byte.
TEST_F(FileNames, AWriteProtectedPictureOfAnEarlierCalculationIsRefused) {
    const struct {
        const char* example;
        const char* element;
        const char* attribute;
        const char* value;
        const char* picture;
    } cases[] = {
        {"bral/konsole.qvx", "geom", "hoehea_k", "60", "konsole2D.emf"},
        {"stov/treppenhaus.qvx", "laufgruppe", "geom_breite", "1.3", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        const std::string path = place(c.example, example(c.example));
        int status = -1;
        std::string out = calc(path, status);
        ASSERT_TRUE(status == 0 || status == 3) << out;
        // The stairs' first picture of a flight's side view.
        std::string picture = c.picture ? c.picture : std::string();
        if (!c.picture) {
            const std::vector<std::string> sideViews = filesBeginning("treppenhaus_ls");
            ASSERT_FALSE(sideViews.empty());
            picture = sideViews.front();
        }
        const std::string file = m_dir.file(picture);
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        const std::string before = ReadFileBytes(file);
        const std::string report = ReadFileBytes(reportOf(path));
        const std::string xml = damaged(ReadFileBytes(path), c.element, c.attribute, c.value);
        m_dir.write(fs::path(path).filename().string(), xml);
        out = calc(path, status);
        EXPECT_EQ(status, 1) << out;
        EXPECT_NE(out.find("Die Skizze " + file + " für das Ausgabedokument ist schreibgeschützt."), std::string::npos)
            << out;
        EXPECT_NE(out.find(path + " wurde nicht gerechnet: die Eingabe wurde abgelehnt; die Datei bleibt unverändert"),
                  std::string::npos)
            << out;
        EXPECT_EQ(ReadFileBytes(path), xml);
        EXPECT_TRUE(ReadFileBytes(reportOf(path)) == report) << "the report changed";
        EXPECT_TRUE(ReadFileBytes(file) == before) << picture << " changed";
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    }
}

// A run whose report was written but whose position cannot be saved (here
// the user's file-size limit, as a full disk) ends refused: the report it
// wrote would be that of input the file does not hold, so the report of
// before is put back; the position stays byte for byte.
TEST_F(FileNames, ARunThatCannotSaveItsPositionLeavesTheReportAsItWas) {
    // A long comment makes the position larger than its report; the limit
    // lies between the two.
    const std::string xml = damaged(example("lito/wand.qvx"), "info", "comment", std::string(400000, 'x'));
    const std::string path = place("wand.qvx", xml);
    int status = -1;
    std::string out = calc(path, status);
    ASSERT_TRUE(status == 0 || status == 3) << out;
    const std::string report = ReadFileBytes(reportOf(path));
    const std::string saved = ReadFileBytes(path);
    ASSERT_GT(saved.size(), report.size() + 200000);
    const std::string changed = damaged(saved, "Rissdaten", "WandHoehe", "3.5");
    m_dir.write("wand.qvx", changed);
    const std::size_t limit_kib = (report.size() + 100000) / 1024;
    out = RunCommand("bash -c \"trap '' XFSZ; ulimit -f " + std::to_string(limit_kib) + "; exec " +
                         std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + path + "'\"",
                     &status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find(path + " kann nicht gespeichert werden: der Datenträger ist voll; die Datei bleibt unverändert"),
              std::string::npos)
        << out;
    EXPECT_TRUE(ReadFileBytes(path) == changed) << "the position changed";
    EXPECT_TRUE(ReadFileBytes(reportOf(path)) == report) << "the report is not the one of before";
}

// The new file a killed run left beside a picture (".konsole3D.bmp.<pid>-2.~new",
// up to a megabyte and more) goes when the picture is written anew; that of
// a run still going, and a file not named as ours, stay.
TEST_F(FileNames, NewFilesOfAKilledRunGoWhenTheirNameIsWrittenAgain) {
    const std::string path = place("konsole.qvx", example("bral/konsole.qvx"));
    // A process that has ended: its number names no running one (the test's own does).
    int status = -1;
    const std::string ended = FirstLine(RunCommand("sh -c 'echo $$'", &status));
    ASSERT_EQ(status, 0);
    const std::string stale = m_dir.write(".konsole3D.bmp." + ended + "-2.~new", std::string(1 << 20, 'x'));
    const std::string live = m_dir.write(".konsole3D.bmp." + std::to_string(::getpid()) + "-7.~new", "x");
    const std::string foreign = m_dir.write(".konsole3D.bmp.mine.~new", "x");
    const std::string out = calc(path, status);
    ASSERT_TRUE(status == 0 || status == 3) << out;
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(foreign));
    EXPECT_TRUE(fs::exists(m_dir.file("konsole3D.bmp")));
}
// A full disk, played by a file-size limit of 8 KB (signal ignored, so that
// a write fails as on a full disk): a sketch picture or a report that finds
// no room says so, as the position's save does (the calculation said only
// that it "kann nicht geschrieben werden"); the position stays as it was.
TEST_F(TextsAndDocuments, AFullDiskNamesItselfForSketchesAndReports) {
    const struct {
        const char* example;
        const char* says;
    } cases[] = {
        {"stov/treppenhaus.qvx", "Auf dem Datenträger ist kein Platz für die Skizze \""},
        {"lito/wand.qvx", "Auf dem Datenträger ist kein Platz für das Ausgabedokument "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        const std::string xml = example(c.example);
        const std::string path = place(c.example, xml);
        int status = -1;
        const std::string out = RunCommand("trap '' XFSZ; ulimit -f 8; " + std::string(KOSTRA_BIN_DIR) + "/kostra calc '" +
                                               path + "'",
                                           &status);
        EXPECT_EQ(status, 1) << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
        EXPECT_EQ(out.find(": gerechnet"), std::string::npos) << out;
        EXPECT_EQ(ReadFileBytes(path), xml);
    }
}

// A well-formed position with a comment or a document type before its root
// was said to have no program code ("keine Programmkennung LITO/") or to
// belong to no program: it is read and calculated. A position under a name
// that is no position's (none, ".rtf", ".txt") was told about program codes:
// it is refused for its name, the file as it was.
TEST_F(TextsAndDocuments, APrologIsReadAndANameThatIsNoPositionsIsSaid) {
    const std::string wall = example("lito/wand.qvx");
    const struct {
        const char* file;
        std::string xml;
    } read[] = {
        {"kommentar.qvx", "<!-- Kopie vom 3. Mai, Achse B -->\n" + wall},
        {"doctype.qvx", "<!DOCTYPE root [\n<!ENTITY x \"<root progname='X'>\">\n]>\n" + wall},
        // Blanks around "=" and apostrophes are XML too: "keine Programmkennung".
        {"blanks.qvx", replacedOnce(wall, "progname=\"LITO\"", "progname = \"LITO\"")},
        {"apostrophes.qvx", replacedOnce(wall, "progname=\"LITO\" modulename=\"B1\"", "progname='LITO' modulename='B1'")},
    };
    for (const auto& r : read) {
        SCOPED_TRACE(r.file);
        const std::string path = m_dir.write(r.file, r.xml);
        int status = -1;
        const std::string out = calc(path, status);
        EXPECT_EQ(status, 0) << out;
        EXPECT_NE(out.find(path + ": gerechnet"), std::string::npos) << out;
    }
    for (const char* name : {"wand", "wand.rtf", "wand.txt"}) {
        SCOPED_TRACE(name);
        const std::string path = m_dir.write(name, wall);
        int status = -1;
        const std::string out = calc(path, status);
        EXPECT_EQ(status, 1) << out;
        EXPECT_NE(out.find(path + " ist keine Positionsdatei: der Name einer Position endet auf \".qvx\""),
                  std::string::npos)
            << out;
        EXPECT_EQ(out.find("Programm"), std::string::npos) << out;
        EXPECT_EQ(ReadFileBytes(path), wall);
    }
}
