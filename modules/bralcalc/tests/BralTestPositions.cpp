/*
 * Builds the two reference positions of the tests and turns a position into a document the design
 * code can read. A position is a plain value: a test takes one, changes entries in its maps or its
 * norm, and only then passes it to MakeDocument, which writes the maps out key by key. Nothing is
 * checked or completed on the way, so a key missing from a map is missing from the document too.
 */
#include "BralTestPositions.h"

namespace bral_testing {

namespace {

// The value must already be in MN/m², since the unit is written as fixed text. The "din" entry
// stays "EC2" whatever norm the position carries; the design code reaches the document only
// through "info".
void material(QVDOMHANDLE mate, const char* ref, const char* category, const char* group, const std::string& name,
              const char* property, double value) {
    const QVDOMHANDLE r = QVDOM_AddChildElement(mate, ref);
    QVDOM_SetString(r, "kategorie", category);
    QVDOM_SetString(r, "gruppe", group);
    QVDOM_SetString(r, "spez", name);
    QVDOM_SetString(r, "din", "EC2");
    const QVDOMHANDLE o = QVDOM_AddChildElement(r, "objekt");
    const QVDOMHANDLE p = QVDOM_AddChildElement(o, "Eigenschaft");
    QVDOM_SetString(p, "Name", "Festigkeit");
    QVDOM_SetString(p, "Kurzname", property);
    QVDOM_SetDouble(p, "Wert01", value);
    QVDOM_SetString(p, "Einheit", "MN/m²");
    QVDOM_SetString(o, "Name", name);
}

}  // namespace

Position ShortCorbel() {
    Position p;
    p.module = "B1";
    // Lengths are in cm. With a_k = 20 against 0.5 · hoehea_k = 30 the corbel counts as short;
    // tests that need a long one raise a_k to 35, which crosses that limit.
    p.geom = {{"breite_s", 40}, {"dicke_s", 40}, {"delta_s", 0},  {"hno_s", 100},   {"aufh", 0},
              {"hoehea_k", 60}, {"hoehev_k", 40}, {"dicke_k", 40}, {"ausk_k", 40},  {"dicke_l", 30},
              {"breite_l", 20}, {"hoehe_l", 2},  {"a_k", 20},     {"hso_k", 5},    {"hss_k", 5},
              {"hs_s", 5},      {"dsn_k", 60},   {"sap", 1},      {"sdsn", 1}};
    p.last = {{"gamg", 1.35}, {"gamq", 1.5}, {"fvg", 300}, {"fhg", 0}, {"fvq", 200}, {"fhq", 0}};
    p.bewe = {{"doz", 20}, {"dv", 10}, {"dh", 10}, {"ds", 16}};
    p.texts = {{"bral_bez", "Konsole K1"}, {"nameg", "Eigengewicht"}, {"nameq", "Nutzlast"}};
    return p;
}

Position BeamEnd() {
    Position p;
    p.module = "B2";
    p.geom = {{"hoehe_t", 70}, {"breite_b", 30}, {"hoehe_b", 35}, {"ausk_b", 30}, {"voute_b", 0},
              {"a_b", 12},     {"hs_b", 5},      {"dsn_b", 45},   {"sap", 1},     {"sdsn", 1}};
    p.last = {{"gamg", 1.35}, {"gamq", 1.5}, {"fvg", 150}, {"fhg", 0}, {"fvq", 100}, {"fhq", 0}};
    p.bewe = {{"doz", 16}, {"duz", 20}, {"ds", 12}, {"dv", 10}, {"dh", 10}};
    p.texts = {{"balk_bez", "Träger T1"}};
    return p;
}

// The caller owns the returned document and must close it with QVDOM_CloseDoc once the input has
// been read.
QVDOMHANDLE MakeDocument(const Position& p, const std::string& path) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc(path);
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    QVDOM_SetString(root, "progname", "BRAL");
    QVDOM_SetString(root, "modulename", p.module);
    QVDOM_SetString(root, "version", "2.00");
    QVDOM_SetInt(QVDOM_AddChildElement(root, "info"), "norm", p.norm);
    const QVDOMHANDLE input = QVDOM_AddChildElement(root, "input");
    QVDOM_SetInt(input, "nPage", 1);
    QVDOM_SetString(input, "freeText", "");
    const QVDOMHANDLE steu = QVDOM_AddChildElement(input, "steu");
    QVDOM_SetInt(steu, "skizze2d", 1);
    QVDOM_SetInt(steu, "skizze3d", 1);
    QVDOM_SetString(steu, "skizze2d_datei", p.skizze2d);
    QVDOM_SetString(steu, "skizze3d_datei", p.skizze3d);
    const QVDOMHANDLE mate = QVDOM_AddChildElement(input, "mate");
    // Every module other than "B2" is written as a corbel; this one flag picks both the material
    // element names and the mitkonsole/mitbalken pair, so they cannot disagree.
    const bool beam = p.module == "B2";
    if (p.concrete)
        material(mate, beam ? "beton_balken" : "beton_konsole", "Beton", "Normalbeton", "C30/37", "fck", p.fck);
    if (p.steel)
        material(mate, beam ? "betonstahl_balken" : "betonstahl_konsole", "Stahl", "Betonstahl", "B500B", "fyk", p.fyk);
    const QVDOMHANDLE geom = QVDOM_AddChildElement(input, "geom");
    QVDOM_SetInt(geom, "mitkonsole", beam ? 0 : 1);
    QVDOM_SetInt(geom, "mitbalken", beam ? 1 : 0);
    const QVDOMHANDLE last = QVDOM_AddChildElement(input, "last");
    const QVDOMHANDLE bewe = QVDOM_AddChildElement(input, "bewe");
    // rfind with position 0 tests for a prefix: "nameg" and "nameq" go to "last", while "bral_bez"
    // and "balk_bez" go to "geom".
    for (const auto& [k, v] : p.texts) QVDOM_SetString(k.rfind("name", 0) == 0 || k.rfind("sname", 0) == 0 ? last : geom, k, v);
    for (const auto& [k, v] : p.geom) QVDOM_SetDouble(geom, k, v);
    for (const auto& [k, v] : p.last) QVDOM_SetDouble(last, k, v);
    for (const auto& [k, v] : p.bewe) QVDOM_SetDouble(bewe, k, v);
    return doc;
}

}  // namespace bral_testing
