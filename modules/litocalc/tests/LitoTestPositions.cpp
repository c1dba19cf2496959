/*
 * Builds test documents in memory from a table of default "Rissdaten" values and the few values a
 * Position puts in their place. SlabPosition and WallPosition return just those differences;
 * MakePosition merges them with the defaults, writes the element tree and, given a path, saves it.
 * The caller owns the returned handle and closes it with QVDOM_CloseDoc.
 */
#include "LitoTestPositions.h"

#include <vector>

namespace lito_test {
namespace {

// The value is held as a double for both kinds of key; the integer flag decides whether it is
// written with QVDOM_SetInt or QVDOM_SetDouble.
struct Key {
    const char* name;
    bool integer;
    double value;
};

// "Rissdaten" with the defaults of a new position.
const std::vector<Key> kDefaults = {
    {"Norm", true, 1},          {"BetonID", true, 3},        {"AnfBetonID", true, 3},     {"StahlID", true, 0},
    {"Bauteil", true, 0},       {"ZugArt", true, 2},         {"AnfKlasse", true, 0},      {"HoeheWasser", false, 0},
    {"PlattenDicke", false, 0.25}, {"PlattenLaenge", false, 10}, {"Reibung", false, 1},   {"FestPunktID", true, 0},
    {"LagerungID", true, 0},    {"DurchmesserID", true, 4},  {"cnom", false, 20},         {"deckung", false, 30},
    {"zulwk", false, 0.2},      {"wk", false, 0},            {"LastTyp", true, 0},        {"Eigengewicht", true, 1},
    {"LastG", false, 0},        {"LastP", false, 0},         {"Press", false, 0},         {"kztid", true, 1},
    {"kzt", false, 0.5},        {"bFmin", true, 1},          {"bUnterBoden", true, 0},    {"PlattenBreite", false, 1},
    {"UnterBodenID", true, 3},  {"UnterBetonID", true, 3},   {"UnterBetonHoehe", false, 0}, {"UnterDeltaT", false, 0},
    {"UnterBodenEs", false, 0}, {"WandDicke", false, 0.3},   {"WandLaenge", false, 5},    {"WandHoehe", false, 4},
    {"ZementID", true, 1},      {"Zement", false, 330},      {"TempPlatte", false, 15},   {"TempBeton", false, 20},
    {"graf_ErgSkizze", true, 1}, {"graf_Lasten", true, 1},   {"graf_System", true, 1},    {"num_Anforderung", true, 1},
    {"num_As", true, 1},        {"num_GrenzD", true, 1},     {"num_Last", true, 1},       {"num_Mate", true, 1},
    {"num_Rissabstand", true, 1}, {"num_System", true, 1},   {"num_wk", true, 1},         {"BildBreite", false, 16},
};

}  // namespace

QVDOMHANDLE MakePosition(const Position& p, const std::string& path) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    QVDOM_SetString(root, "progname", "LITO");
    QVDOM_SetString(root, "modulename", "B1");
    QVDOM_SetString(root, "version", p.version);
    const QVDOMHANDLE info = QVDOM_AddChildElement(root, "info");
    QVDOM_SetInt(info, "norm", 1);
    const QVDOMHANDLE input = QVDOM_AddChildElement(root, "input");
    QVDOM_SetInt(input, "nPage", 1);
    // No exposure class chosen, as the program writes a position without one.
    const QVDOMHANDLE classes = QVDOM_AddChildElement(input, "expositionsKlassen");
    for (const char* group : {"X0", "XC", "XD", "XS", "XF", "XA", "W", "XM"}) QVDOM_SetInt(classes, group, 0);
    const QVDOMHANDLE system = QVDOM_AddChildElement(input, "system");
    QVDOM_SetInt(system, "Norm", p.norm);
    QVDOM_SetInt(system, "BetonID", p.beton);
    // The same p.stahl goes out under two names: "BiegeStahlID" here and "StahlID" in "Rissdaten".
    QVDOM_SetInt(system, "BiegeStahlID", p.stahl);
    const QVDOMHANDLE riss = QVDOM_AddChildElement(system, "Rissdaten");
    // The record's copies of the code and materials are the system's, as the
    // program writes them, unless the test names them.
    const std::map<std::string, double> copies = {{"Norm", p.norm}, {"BetonID", p.beton}, {"StahlID", p.stahl}};
    // The first source that has the key wins: p.riss, then the system's copies, then the table.
    // With beton = 5, both elements get BetonID 5; adding {"BetonID", 4} to riss changes
    // "Rissdaten" alone and leaves 5 in "system". Only names in kDefaults are written, so a new
    // key needs a row there before a test can set it.
    for (const Key& k : kDefaults) {
        const auto given = p.riss.find(k.name);
        const auto copy = copies.find(k.name);
        const double v = given != p.riss.end() ? given->second : copy != copies.end() ? copy->second : k.value;
        if (k.integer)
            QVDOM_SetInt(riss, k.name, static_cast<long>(v));
        else
            QVDOM_SetDouble(riss, k.name, v);
    }
    // On a failed save the document is closed here, so a caller that gets 0 has nothing left to
    // close.
    if (!path.empty() && !QVDOM_SaveDocAs(doc, path)) {
        QVDOM_CloseDoc(doc);
        return 0;
    }
    return doc;
}

// The crack width has to be given, because the default wk of 0 lies below the 0.1 mm at which its
// range starts. "Bauteil" stays at its default 0, the base slab.
Position SlabPosition() {
    Position p;
    p.riss = {{"PlattenDicke", 0.3}, {"PlattenLaenge", 20}, {"deckung", 50}, {"wk", 0.2}};
    return p;
}

// "Bauteil" 1 is what makes this a wall; the slab's dimensions stay in the document at their
// defaults.
Position WallPosition() {
    Position p;
    p.riss = {{"Bauteil", 1}, {"WandDicke", 0.3}, {"WandLaenge", 10}, {"WandHoehe", 3},
              {"deckung", 50}, {"wk", 0.2}, {"ZementID", 1}, {"Zement", 320}};
    return p;
}

}  // namespace lito_test
