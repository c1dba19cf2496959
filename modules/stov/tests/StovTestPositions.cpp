/*
 * Builds stairs positions as XML documents for tests, from plain records of keys, numbers and
 * formulas. Flight, Landing and Risse supply default records, FullPosition changes some of their
 * values and joins them into a position, and MakePosition writes that position out element by
 * element. The key lists decide which values are written as integers, and tests can fetch them to
 * go through the same keys. Input, Children and Attributes read a document back for comparison.
 */
#include "StovTestPositions.h"

#include <algorithm>

namespace stov_test {
namespace {

// Decides the type on writing: writeRecord stores these keys as integers and anything else as a
// double. A new integer key has to be added here, or it is written as a double.
const std::vector<std::string> kFlightInts = {
    "skizze",     "skizze2d",        "skizze3d",   "skizzeemf",   "risse",           "durch",
    "lauf_u_typ", "lauf_u_lauf",     "lauf_u_auflager", "lauf_o_typ", "lauf_o_lauf", "lauf_o_auflager",
    "brand",      "ort",             "fwk"};
// Plays no part in writing; it is there for callers of FlightNumberKeys. A key missing here is
// still written, but a test that walks the list passes over it.
const std::vector<std::string> kFlightNumbers = {
    "lauf_u_g",           "lauf_u_q",           "lauf_o_g",           "lauf_o_q",
    "last_putz_lauf",     "last_putz_podest",   "last_nutz_lauf",     "last_nutz_podest",
    "quer_h",             "quer_d",             "geom_laenge",        "geom_breite",
    "geom_steigung",      "geom_auftritt",      "geom_u_c_unbe",      "geom_u_cl",
    "geom_u_c_be",        "geom_u_einsp",       "geom_o_c_unbe",      "geom_o_cl",
    "geom_o_c_be",        "geom_o_einsp",       "lpu",                "lpo",
    "alu",                "alo",                "bewe_unten_gew_as1", "bewe_unten_gew_as2",
    "bewe_mitte_gew_as1", "bewe_mitte_gew_as2", "bewe_oben_gew_as1",  "bewe_oben_gew_as2",
    "bewe_gew_as_min"};
const std::vector<std::string> kLandingInts = {
    "skizze",          "skizze2d",   "skizze3d",    "skizzeemf",       "risse", "lagerungsart", "rand_l_typ",
    "rand_l_lauf",     "rand_l_auflager", "rand_r_typ", "rand_r_lauf", "rand_r_auflager", "brand", "ort", "fwk"};
const std::vector<std::string> kLandingNumbers = {
    "rand_l_g",         "rand_l_q",         "rand_r_g",         "rand_r_q",         "last_putz",
    "last_nutz",        "quer_h",           "quer_d",           "geom_laenge",      "geom_breite",
    "geom_stov_breite", "geom_abst",        "bewe_mxr_gew_as1", "bewe_mxr_gew_as2", "bewe_mxm_gew_as1",
    "bewe_mxm_gew_as2", "bewe_mym_gew_as1", "bewe_mym_gew_as2", "bewe_md1_gew_as1", "bewe_md1_gew_as2",
    "bewe_md2_gew_as1", "bewe_md2_gew_as2", "bewe_gew_as_min"};
// Neither fcteff nor stabdurchmessergeschaetzt is listed, so both go out as doubles, even the
// whole number 10.
const std::vector<std::string> kRisseInts = {"last", "zwang", "rissweite", "stabbuendel", "kc", "hydratation"};

bool contains(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// An empty name writes no bezeichnung at all, which is how the records from Risse come out. For
// integer keys the cast cuts off any fraction.
void writeRecord(QVDOMHANDLE e, const Record& r, const std::vector<std::string>& intKeys) {
    if (!r.name.empty()) QVDOM_SetString(e, "bezeichnung", r.name);
    for (const auto& [key, value] : r.values) {
        if (contains(intKeys, key))
            QVDOM_SetInt(e, key, static_cast<long>(value));
        else
            QVDOM_SetDouble(e, key, value);
    }
    // A formula goes into a child element named like its key, beside the value and not in its
    // place. For L1, geom_laenge is 3.0 on the flight itself and its child geom_laenge holds
    // "1.5*2" under exp. Nothing here evaluates the formula, so value and formula must be kept in
    // step by hand.
    for (const auto& [key, formula] : r.formulas)
        QVDOM_SetString(QVDOM_AddChildElement(e, key), "exp", formula);
}

void writeMaterial(QVDOMHANDLE mate, const char* name, const char* category, const std::string& group,
                   const std::string& grade, const std::string& norm) {
    const QVDOMHANDLE e = QVDOM_AddChildElement(mate, name);
    QVDOM_SetString(e, "kategorie", category);
    QVDOM_SetString(e, "gruppe", group);
    QVDOM_SetString(e, "spez", grade);
    QVDOM_SetString(e, "din", norm);
}

// Any number other than 0, 12 and 30 gives the DIN name, so a mistyped norm does not fail here.
std::string normName(int norm) {
    switch (norm) {
        case 0: return "EC2";
        case 12: return "SIA 262:2003";
        case 30: return "EC2 NA (DE)";
        default: return "DIN 1045-1";
    }
}

}  // namespace

const std::vector<std::string>& FlightIntKeys() { return kFlightInts; }
const std::vector<std::string>& FlightNumberKeys() { return kFlightNumbers; }
const std::vector<std::string>& LandingIntKeys() { return kLandingInts; }
const std::vector<std::string>& LandingNumberKeys() { return kLandingNumbers; }

// The defaults fit together: geom_u_c_unbe 0.1 and geom_u_c_be 0.4 add up to lpu 0.5, and the
// upper values to lpo 0.5. A test that changes one of them alone gives that up, as L2 in
// FullPosition does with lpo 1.0.
Record Flight(const std::string& name) {
    Record r;
    r.name = name;
    r.values = {
        {"skizze", 1},          {"skizze2d", 1},          {"skizze3d", 0},            {"skizzeemf", 1},
        {"risse", 1},           {"durch", 0},             {"lauf_u_typ", 0},          {"lauf_u_g", 0},
        {"lauf_u_q", 0},        {"lauf_u_lauf", 0},       {"lauf_u_auflager", 0},     {"lauf_o_typ", 1},
        {"lauf_o_g", 5.2},      {"lauf_o_q", 2.1},        {"lauf_o_lauf", 1},         {"lauf_o_auflager", 0},
        {"last_putz_lauf", 1.5}, {"last_putz_podest", 1.2}, {"last_nutz_lauf", 3.5},  {"last_nutz_podest", 3.5},
        {"quer_h", 16},         {"quer_d", 13},           {"geom_laenge", 3.0},       {"geom_breite", 1.2},
        {"geom_steigung", 17.5}, {"geom_auftritt", 25},   {"geom_u_c_unbe", 0.1},     {"geom_u_cl", 0.3},
        {"geom_u_c_be", 0.4},   {"geom_u_einsp", 0},      {"geom_o_c_unbe", 0.1},     {"geom_o_cl", 0.3},
        {"geom_o_c_be", 0.4},   {"geom_o_einsp", 50},     {"lpu", 0.5},               {"lpo", 0.5},
        {"alu", 0.1},           {"alo", 0.1},             {"bewe_unten_gew_as1", 3.35}, {"bewe_unten_gew_as2", 0},
        {"bewe_mitte_gew_as1", 5.24}, {"bewe_mitte_gew_as2", 1.13}, {"bewe_oben_gew_as1", 3.35},
        {"bewe_oben_gew_as2", 0}, {"bewe_gew_as_min", 1.88}, {"brand", 1}, {"ort", 0}, {"fwk", 2}};
    return r;
}

// Several switches are the opposite of the flight's: skizze3d is 1 here and 0 there, while risse
// and brand are 0 here and 1 there. Values read from the wrong kind of record therefore stand out.
Record Landing(const std::string& name) {
    Record r;
    r.name = name;
    r.values = {
        {"skizze", 1},           {"skizze2d", 1},          {"skizze3d", 1},          {"skizzeemf", 0},
        {"risse", 0},            {"lagerungsart", 1},      {"rand_l_typ", 1},        {"rand_l_g", 4.0},
        {"rand_l_q", 3.0},       {"rand_l_lauf", 0},       {"rand_l_auflager", 1},   {"rand_r_typ", 0},
        {"rand_r_g", 0},         {"rand_r_q", 0},          {"rand_r_lauf", 0},       {"rand_r_auflager", 0},
        {"last_putz", 1.2},      {"last_nutz", 3.5},       {"quer_h", 18},           {"quer_d", 15},
        {"geom_laenge", 2.6},    {"geom_breite", 1.5},     {"geom_stov_breite", 1.2}, {"geom_abst", 0.05},
        {"bewe_mxr_gew_as1", 2.5}, {"bewe_mxr_gew_as2", 0}, {"bewe_mxm_gew_as1", 3.1}, {"bewe_mxm_gew_as2", 0},
        {"bewe_mym_gew_as1", 1.9}, {"bewe_mym_gew_as2", 0}, {"bewe_md1_gew_as1", 1.1}, {"bewe_md1_gew_as2", 0.5},
        {"bewe_md2_gew_as1", 1.0}, {"bewe_md2_gew_as2", 0.4}, {"bewe_gew_as_min", 1.6}, {"brand", 0},
        {"ort", 1},              {"fwk", 0}};
    return r;
}

Record Risse() {
    Record r;
    r.values = {{"last", 1},   {"zwang", 0},   {"rissweite", 1},  {"stabbuendel", 1},
                {"stabdurchmessergeschaetzt", 10}, {"fcteff", 3.0}, {"kc", 0}, {"hydratation", 1}};
    return r;
}

// Two flights and two landings that differ in a few values, so that mixing up entries shows. Each
// formula matches the number stored beside it: 12+4 is the default quer_h of 16, 3/2 the default
// geom_breite of 1.5.
Position FullPosition() {
    Position p;
    Record l1 = Flight("L1");
    l1.formulas["geom_laenge"] = "1.5*2";
    l1.formulas["quer_h"] = "12+4";
    Record l2 = Flight("L2");
    l2.values["geom_laenge"] = 3.5;
    l2.values["lpo"] = 1.0;
    l2.values["alu"] = 0.25;
    // Belongs to the alu of 0.25 set just above, not to the default 0.1; changing one means
    // changing the other.
    l2.formulas["alu"] = "0.5/2";
    Record p1 = Landing("P1");
    p1.formulas["geom_breite"] = "3/2";
    Record p2 = Landing("P2");
    p2.values["geom_laenge"] = 3.0;
    p2.values["fwk"] = 4;
    p.flights = {l1, l2};
    p.landings = {p1, p2};
    p.activeLauf = 1;
    p.activePode = 1;
    Record rl = Risse();
    rl.values["fcteff"] = 3.0;
    rl.formulas["fcteff"] = "2.9+0.1";
    // The landing's crack record differs from the flight's in rissweite and kc, so the two cannot
    // be swapped unnoticed.
    Record rp = Risse();
    rp.values["rissweite"] = 2;
    rp.values["kc"] = 1;
    p.risseLauf = rl;
    p.rissePode = rp;
    return p;
}

// Returns the open document, which the caller has to close. With an empty path nothing is saved.
// Parts that are switched off or not set are left out as whole elements, which lets a test see how
// a reader copes without them.
QVDOMHANDLE MakePosition(const Position& p, const std::string& path) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    QVDOM_SetString(root, "progname", "STOV");
    QVDOM_SetString(root, "modulename", "B1");
    QVDOM_SetString(root, "version", p.version);
    const QVDOMHANDLE info = QVDOM_AddChildElement(root, "info");
    QVDOM_SetInt(info, "norm", p.norm);
    QVDOM_SetInt(info, "lknorm", p.lknorm);
    QVDOM_SetInt(info, "bIsTemplate", p.isTemplate);
    const QVDOMHANDLE input = QVDOM_AddChildElement(root, "input");
    QVDOM_SetInt(input, "nPage", 1);
    if (p.withSteu) {
        const QVDOMHANDLE steu = QVDOM_AddChildElement(input, "steu");
        QVDOM_SetInt(steu, "berart", 1);
        QVDOM_SetInt(steu, "bemassung2d", 0);
        QVDOM_SetDouble(steu, "schriftgrad3d", 1.2);
    }
    if (p.mate) {
        const Material& m = *p.mate;
        const QVDOMHANDLE mate = QVDOM_AddChildElement(input, "mate");
        // All four materials get the name that belongs to the position's norm, so the material and
        // info parts agree.
        const std::string norm = normName(p.norm);
        writeMaterial(mate, "beton_lauf", "Beton", m.betonGruppe, m.betonLauf, norm);
        writeMaterial(mate, "beton_pode", "Beton", m.betonGruppe, m.betonPode, norm);
        writeMaterial(mate, "betonstahl_lauf", "Stahl", "Betonstahl", m.stahlLauf, norm);
        writeMaterial(mate, "betonstahl_pode", "Stahl", "Betonstahl", m.stahlPode, norm);
        // Looks up the element written a few lines earlier, so it must stay after that call. Only
        // the flight's concrete can get an epsL.
        if (m.epsL) QVDOM_SetDouble(QVDOM_FindFirstChild(mate, "beton_lauf"), "epsL", *m.epsL);
    }
    if (p.withLauf) {
        const QVDOMHANDLE lauf = QVDOM_AddChildElement(input, "lauf");
        // Written even when there are no flights, so the list element can stand empty with an
        // active entry.
        QVDOM_SetInt(lauf, "active", p.activeLauf);
        for (std::size_t i = 0; i < p.flights.size(); ++i) {
            const QVDOMHANDLE e = QVDOM_AddChildElement(lauf, "laufgruppe");
            // Numbers run from 0 in list order: in FullPosition L1 gets 0 and L2 gets 1.
            QVDOM_SetInt(e, "nr", static_cast<long>(i));
            writeRecord(e, p.flights[i], kFlightInts);
        }
    }
    if (p.withPode) {
        const QVDOMHANDLE pode = QVDOM_AddChildElement(input, "pode");
        QVDOM_SetInt(pode, "active", p.activePode);
        for (std::size_t i = 0; i < p.landings.size(); ++i) {
            const QVDOMHANDLE e = QVDOM_AddChildElement(pode, "podegruppe");
            QVDOM_SetInt(e, "nr", static_cast<long>(i));
            writeRecord(e, p.landings[i], kLandingInts);
        }
    }
    // The parent element appears only if at least one of the two records is set, so it is never
    // left empty.
    if (p.risseLauf || p.rissePode) {
        const QVDOMHANDLE risse = QVDOM_AddChildElement(input, "rissenachweis");
        if (p.risseLauf) writeRecord(QVDOM_AddChildElement(risse, "lauf"), *p.risseLauf, kRisseInts);
        if (p.rissePode) writeRecord(QVDOM_AddChildElement(risse, "pode"), *p.rissePode, kRisseInts);
    }
    // When saving fails, the document is closed here, so the caller gets 0 and has nothing to
    // release.
    if (!path.empty() && !QVDOM_SaveDocAs(doc, path)) {
        QVDOM_CloseDoc(doc);
        return 0;
    }
    return doc;
}

QVDOMHANDLE Input(QVDOMHANDLE doc) { return QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"); }

// Collects the direct children of that name in the order the search yields them; a handle of 0
// ends the loop, and no match gives an empty list.
std::vector<QVDOMHANDLE> Children(QVDOMHANDLE parent, const std::string& name) {
    std::vector<QVDOMHANDLE> found;
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(parent, name); e; e = QVDOM_FindNextChild(e, name)) found.push_back(e);
    return found;
}

// Values come back as text, and the map sorts them by name, so two elements compare equal whatever
// the order of their attributes.
std::map<std::string, std::string> Attributes(QVDOMHANDLE element) {
    std::map<std::string, std::string> attrs;
    for (QVDOMHANDLE a = QVDOM_GetFirstAttrHandle(element); a; a = QVDOM_GetNextAttrHandle(a))
        attrs[QVDOM_GetAttrNameByHandle(a)] = QVDOM_GetStringByHandle(a);
    return attrs;
}

}  // namespace stov_test
