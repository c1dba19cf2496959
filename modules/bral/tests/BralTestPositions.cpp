/*
 * Builds position documents from plain key maps and offers small helpers to look into them.
 * Konsole and Balken each start from a geometry with its number keys at zero, put their own
 * dimensions over it and add shared loads and reinforcement. MakePosition turns such a description
 * into a tree: program data on the root, then "info", then "input" with one child per group.
 * Values and formulas are stored separately and nothing here calculates one from the other, so an
 * example has to keep the two in agreement.
 */
#include "BralTestPositions.h"

namespace bral_test {
namespace {

// zeroGeom walks this list, so a key added here is written by both examples, as 0 unless they set
// it.
const std::vector<std::string> kGeomNumbers = {
    "breite_s", "dicke_s", "delta_s", "hno_s",  "aufh",    "hoehea_k", "hoehev_k", "dicke_k", "ausk_k",
    "dicke_l",  "breite_l", "hoehe_l", "a_k",   "a_b",     "breite_b", "hoehe_t",  "hoehe_b", "ausk_b",
    "voute_b",  "hso_k",   "hss_k",   "hs_s",   "hs_b",    "dsn_k",    "dsn_b",    "sap",     "sdsn"};
const std::vector<std::string> kLastNumbers = {"gamg", "gamq", "fvg", "fhg", "fvq", "fhq", "sfvg", "smg", "sfvq", "smq"};
const std::vector<std::string> kBeweNumbers = {"doz", "asoz", "duz", "asuz", "ds",  "ass",
                                               "dv",  "asv",  "dh",  "ash",  "dhs", "ashs"};

// A number becomes an attribute of the element, its formula the "exp" of a child element with the
// same key. For Konsole, "hoehea_k" gives the attribute 60 and a child "hoehea_k" with "40+20".
void writeRecord(QVDOMHANDLE e, const Record& r) {
    for (const auto& [key, value] : r.ints) QVDOM_SetInt(e, key, value);
    for (const auto& [key, value] : r.texts) QVDOM_SetString(e, key, value);
    for (const auto& [key, value] : r.values) QVDOM_SetDouble(e, key, value);
    for (const auto& [key, formula] : r.formulas) QVDOM_SetString(QVDOM_AddChildElement(e, key), "exp", formula);
}

void writeMaterial(QVDOMHANDLE mate, const char* name, const char* category, const std::string& group,
                   const std::string& grade, const std::string& norm) {
    const QVDOMHANDLE e = QVDOM_AddChildElement(mate, name);
    QVDOM_SetString(e, "kategorie", category);
    QVDOM_SetString(e, "gruppe", group);
    QVDOM_SetString(e, "spez", grade);
    QVDOM_SetString(e, "din", norm);
}

// Any number without its own case gets the default name, which includes the 1 that a Position
// starts with.
std::string normName(int norm) {
    switch (norm) {
        case 0: return "EC2";
        case 12: return "SIA 262:2003";
        case 30: return "EC2 NA (DE)";
        default: return "DIN 1045-1";
    }
}

// Zeros stand in for the dimensions an example leaves out, so the corbel's record still carries
// the notch's keys and the other way round.
Record zeroGeom() {
    Record g;
    for (const std::string& key : kGeomNumbers) g.values[key] = 0;
    return g;
}

// Both examples start from these values and add one formula that must give the number already
// here: "2*100" for fvg 200 in Konsole, "100+50" for fvq 150 in Balken.
Record loads() {
    Record l;
    l.ints = {{"nr", 1}};
    l.texts = {{"nameg", "Eigengewicht"}, {"nameq", "Verkehr"}, {"snameg", "Stütze G"}, {"snameq", "Stütze Q"}};
    l.values = {{"gamg", 1.35}, {"gamq", 1.5}, {"fvg", 200}, {"fhg", 20},   {"fvq", 150},
                {"fhq", 15},    {"sfvg", 1200}, {"smg", 30}, {"sfvq", 800}, {"smq", 20}};
    return l;
}

// The examples replace one steel area each, because their formulas do not give the values set
// here.
Record reinforcement() {
    Record b;
    b.ints = {{"vb", 1}, {"bewe_aus", 0}};
    b.values = {{"doz", 16}, {"asoz", 6.03}, {"duz", 12}, {"asuz", 3.39}, {"ds", 10},  {"ass", 1.57},
                {"dv", 8},   {"asv", 2.01},  {"dh", 8},   {"ash", 1.01},  {"dhs", 8}, {"ashs", 0.5}};
    return b;
}

}  // namespace

const std::vector<std::string>& GeomNumberKeys() { return kGeomNumbers; }
const std::vector<std::string>& LastNumberKeys() { return kLastNumbers; }
const std::vector<std::string>& BeweNumberKeys() { return kBeweNumbers; }

Position Konsole() {
    Position p;
    p.module = "B1";
    Record g = zeroGeom();
    g.ints = {{"mitkonsole", 1}, {"mitbalken", 0}};
    g.texts = {{"bral_bez", "K1"}, {"balk_bez", ""}};
    // Assigned key by key so that the zeros of the remaining keys survive; assigning a whole map,
    // as done for ints and texts, would drop them.
    for (const auto& [key, value] : std::map<std::string, double>{
             {"breite_s", 40}, {"dicke_s", 40}, {"delta_s", 5},  {"hno_s", 50},   {"aufh", 20},   {"hoehea_k", 60},
             {"hoehev_k", 40}, {"dicke_k", 30}, {"ausk_k", 35},  {"dicke_l", 25}, {"breite_l", 15}, {"hoehe_l", 2},
             {"a_k", 20},      {"hso_k", 5},    {"hss_k", 5},    {"hs_s", 5},     {"dsn_k", 45},  {"sap", 1.5},
             {"sdsn", 1.2}})
        g.values[key] = value;
    // Must equal the 60 set for this key above.
    g.formulas["hoehea_k"] = "40+20";
    Record l = loads();
    l.formulas["fvg"] = "2*100";
    Record b = reinforcement();
    // The shared 6.03 becomes 6 so that value and formula "3*2" agree.
    b.values["asoz"] = 6;
    b.formulas["asoz"] = "3*2";
    p.geom = g;
    p.last = l;
    p.bewe = b;
    return p;
}

Position Balken() {
    Position p;
    p.module = "B2";
    Record g = zeroGeom();
    g.ints = {{"mitkonsole", 0}, {"mitbalken", 1}};
    g.texts = {{"bral_bez", ""}, {"balk_bez", "A1"}};
    for (const auto& [key, value] : std::map<std::string, double>{{"breite_b", 30},
                                                                   {"hoehe_t", 70},
                                                                   {"hoehe_b", 35},
                                                                   {"ausk_b", 25},
                                                                   {"voute_b", 10},
                                                                   {"a_b", 15},
                                                                   {"hs_b", 5},
                                                                   {"dsn_b", 40},
                                                                   {"sap", 1.5},
                                                                   {"sdsn", 1.2}})
        g.values[key] = value;
    // 2*35 gives the 70 set above.
    g.formulas["hoehe_t"] = "2*35";
    Record l = loads();
    l.formulas["fvq"] = "100+50";
    Record b = reinforcement();
    // Replaces the shared 0.5, since 2*1.13 is 2.26.
    b.values["ashs"] = 2.26;
    b.formulas["ashs"] = "2*1.13";
    p.geom = g;
    p.last = l;
    p.bewe = b;
    return p;
}

// The caller owns the returned document and has to close it, for instance by handing it to a Doc.
QVDOMHANDLE MakePosition(const Position& p, const std::string& path) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    QVDOM_SetString(root, "progname", "BRAL");
    QVDOM_SetString(root, "modulename", p.module);
    QVDOM_SetString(root, "version", p.version);
    const QVDOMHANDLE info = QVDOM_AddChildElement(root, "info");
    QVDOM_SetInt(info, "norm", p.norm);
    QVDOM_SetInt(info, "bIsTemplate", p.isTemplate);
    // Without input the document ends after "info", and the groups set in the position are
    // ignored.
    if (p.withInput) {
        const QVDOMHANDLE input = QVDOM_AddChildElement(root, "input");
        QVDOM_SetInt(input, "nPage", 1);
        if (p.withSteu) {
            const QVDOMHANDLE steu = QVDOM_AddChildElement(input, "steu");
            QVDOM_SetInt(steu, "berart", 2);
            QVDOM_SetInt(steu, "bemassung2d", 0);
            QVDOM_SetDouble(steu, "schriftgrad2d", 1.4);
        }
        if (p.mate) {
            const Material& m = *p.mate;
            const QVDOMHANDLE mate = QVDOM_AddChildElement(input, "mate");
            // All four materials carry the name of the position's own norm, so changing p.norm
            // changes them together with "info".
            const std::string norm = normName(p.norm);
            writeMaterial(mate, "beton_konsole", "Beton", m.betonGruppe, m.betonKonsole, norm);
            writeMaterial(mate, "beton_balken", "Beton", m.betonGruppe, m.betonBalken, norm);
            writeMaterial(mate, "betonstahl_konsole", "Stahl", "Betonstahl", m.stahlKonsole, norm);
            writeMaterial(mate, "betonstahl_balken", "Stahl", "Betonstahl", m.stahlBalken, norm);
        }
        // A group that is not set leaves its element out altogether, whereas an empty Record still
        // writes an element without keys.
        if (p.geom) writeRecord(QVDOM_AddChildElement(input, "geom"), *p.geom);
        if (p.last) writeRecord(QVDOM_AddChildElement(input, "last"), *p.last);
        if (p.bewe) writeRecord(QVDOM_AddChildElement(input, "bewe"), *p.bewe);
    }
    // An empty path skips saving. When saving fails the document is closed here, so the caller
    // gets 0 and has nothing to close.
    if (!path.empty() && !QVDOM_SaveDocAs(doc, path)) {
        QVDOM_CloseDoc(doc);
        return 0;
    }
    return doc;
}

// Gives 0 for a position made with withInput false.
QVDOMHANDLE Input(QVDOMHANDLE doc) { return QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"); }

QVDOMHANDLE Child(QVDOMHANDLE parent, const std::string& name) { return QVDOM_FindFirstChild(parent, name); }

// Collects only direct children of that name; the result is empty when there are none.
std::vector<QVDOMHANDLE> Children(QVDOMHANDLE parent, const std::string& name) {
    std::vector<QVDOMHANDLE> found;
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(parent, name); e; e = QVDOM_FindNextChild(e, name)) found.push_back(e);
    return found;
}

// The map sorts by name, so the order of the attributes in the document is lost. Formulas do not
// appear, as they sit in child elements.
std::map<std::string, std::string> Attributes(QVDOMHANDLE element) {
    std::map<std::string, std::string> attrs;
    for (QVDOMHANDLE a = QVDOM_GetFirstAttrHandle(element); a; a = QVDOM_GetNextAttrHandle(a))
        attrs[QVDOM_GetAttrNameByHandle(a)] = QVDOM_GetStringByHandle(a);
    return attrs;
}

}  // namespace bral_test
