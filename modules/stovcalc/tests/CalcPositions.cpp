/*
 * Supplies ready-made stairs positions for the tests and turns a position into the input document
 * of the calculation. The builders give base values that a test changes field by field, either to
 * calculate directly or to pass to MakeDocument. MakeDocument walks the position from top to
 * bottom and writes one element per flight and landing, leaving the groups that recur (materials,
 * end loads, fire, cracks) to the helpers in the unnamed namespace. Values go out in the
 * position's own units, so nothing is converted on the way.
 */
#include "CalcPositions.h"

namespace calctest {

using namespace stovcalc;

// Units are mixed: h, d, steigung and auftritt are in cm, lengths in m. The slope follows from
// atan(17.5 / 28), about 32°. With lpu = 0.4 the incline starts 0.4 m from the lower support; lpo
// is not set and keeps the default of Flight.
Flight MakeFlight(const std::string& name) {
    Flight f;
    f.name = name;
    f.putzLauf = 1.5;
    f.putzPodest = 1.2;
    f.nutzLauf = 3.0;
    f.nutzPodest = 3.0;
    f.h = 18;
    f.d = 15;
    f.laenge = 3.2;
    f.breite = 1.2;
    f.steigung = 17.5;
    f.auftritt = 28;
    f.lpu = 0.4;
    return f;
}

// Uses the same slab, finishes and live load as MakeFlight, so a landing and a flight in one
// position differ only in geometry and supports.
Landing MakeLanding(const std::string& name) {
    Landing l;
    l.name = name;
    l.putz = 1.2;
    l.nutz = 3.0;
    l.h = 18;
    l.d = 15;
    l.laenge = 2.6;
    l.breite = 1.4;
    l.stovBreite = 1.2;
    l.abst = 0.05;
    return l;
}

// The degrees of fixity are percentages: 30 at the lower end of L1 means eta = 0.3 for the beam.
// L2 clears the lower landing portion inherited from MakeFlight and sets an upper one, so its
// incline runs from 0 to 3.5 - 0.7 = 2.8 m. No landings are added here.
Position TwoFlights() {
    Position p;
    p.norm = DocumentCode(DesignCode::Ec2De);
    p.lknorm = 3;
    p.betonLauf = p.betonPode = {"Normalbeton", "C25/30"};
    p.stahlLauf = p.stahlPode = {"Betonstahl", "B500B"};
    Flight l1 = MakeFlight("L1");
    l1.einspU = 30;
    Flight l2 = MakeFlight("L2");
    l2.laenge = 3.5;
    l2.lpu = 0.0;
    l2.lpo = 0.7;
    l2.einspO = 50;
    p.flights = {l1, l2};
    p.risseLauf.rissweite = 1;
    p.rissePode.rissweite = 1;
    return p;
}

namespace {

// Any number not listed falls through to DIN 1045-1, so a newly added code needs its own case or
// its materials are labelled with the wrong standard.
const char* normName(int norm) {
    switch (norm) {
    case kNormEc2: return "EC2";
    case kNormSia262: return "SIA 262:2003";
    case kNormEc2De: return "EC2 NA (DE)";
    default: return "DIN 1045-1";
    }
}

void material(QVDOMHANDLE mate, const char* key, const char* category, const MaterialRef& m, int norm) {
    const QVDOMHANDLE e = QVDOM_AddChildElement(mate, key);
    QVDOM_SetString(e, "kategorie", category);
    QVDOM_SetString(e, "gruppe", m.gruppe);
    QVDOM_SetString(e, "spez", m.spez);
    QVDOM_SetString(e, "din", normName(norm));
}

// The prefix keeps the two ends of one element apart: "lauf_u" gives lauf_u_typ, lauf_u_g and so
// on. The kind is stored as its enumerator value, so renumbering EndLoadKind changes the document.
void end(QVDOMHANDLE e, const char* prefix, const EndLoad& l) {
    const std::string p = prefix;
    QVDOM_SetInt(e, p + "_typ", static_cast<long>(l.kind));
    QVDOM_SetDouble(e, p + "_g", l.g);
    QVDOM_SetDouble(e, p + "_q", l.q);
    QVDOM_SetInt(e, p + "_lauf", l.flight);
    QVDOM_SetInt(e, p + "_auflager", l.end);
}

void fire(QVDOMHANDLE e, const Fire& f) {
    QVDOM_SetInt(e, "brand", f.on ? 1 : 0);
    QVDOM_SetInt(e, "ort", f.ort);
    QVDOM_SetInt(e, "fwk", f.fwk);
}

// The bar diameter is in mm; switches are stored as 1 or 0.
void cracks(QVDOMHANDLE e, const Cracks& c) {
    QVDOM_SetInt(e, "last", c.last ? 1 : 0);
    QVDOM_SetInt(e, "zwang", c.zwang ? 1 : 0);
    QVDOM_SetInt(e, "rissweite", c.rissweite);
    QVDOM_SetInt(e, "stabbuendel", c.stabbuendel);
    QVDOM_SetDouble(e, "stabdurchmessergeschaetzt", c.ds_mm);
    QVDOM_SetDouble(e, "fcteff", c.fcteff);
    QVDOM_SetInt(e, "kc", c.kc);
    QVDOM_SetInt(e, "hydratation", c.hydratation ? 1 : 0);
}

}  // namespace

// Returns the document handle to the caller without saving or closing it here.
QVDOMHANDLE MakeDocument(const Position& p, const std::string& path) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc(path);
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    QVDOM_SetString(root, "progname", "STOV");
    QVDOM_SetString(root, "modulename", "B1");
    QVDOM_SetString(root, "version", "9.30");
    const QVDOMHANDLE info = QVDOM_AddChildElement(root, "info");
    QVDOM_SetString(info, "norm", p.norm.Text());
    QVDOM_SetInt(info, "lknorm", p.lknorm);
    const QVDOMHANDLE input = QVDOM_AddChildElement(root, "input");
    const QVDOMHANDLE steu = QVDOM_AddChildElement(input, "steu");
    QVDOM_SetString(steu, "skizze2d_datei", p.skizze2dDatei);
    QVDOM_SetString(steu, "skizze3d_datei", p.skizze3dDatei);
    const QVDOMHANDLE mate = QVDOM_AddChildElement(input, "mate");
    material(mate, "beton_lauf", "Beton", p.betonLauf, p.norm.Number());
    material(mate, "beton_pode", "Beton", p.betonPode, p.norm.Number());
    material(mate, "betonstahl_lauf", "Stahl", p.stahlLauf, p.norm.Number());
    material(mate, "betonstahl_pode", "Stahl", p.stahlPode, p.norm.Number());
    const QVDOMHANDLE lauf = QVDOM_AddChildElement(input, "lauf");
    // Elements follow the order of p.flights, which matters because an end load names its
    // supporting flight by index: flight 0 with end 1 is the upper support of the first flight.
    for (const Flight& f : p.flights) {
        const QVDOMHANDLE e = QVDOM_AddChildElement(lauf, "laufgruppe");
        QVDOM_SetString(e, "bezeichnung", f.name);
        QVDOM_SetInt(e, "skizze", 0);
        QVDOM_SetInt(e, "skizze2d", f.skizze2d);
        QVDOM_SetInt(e, "skizze3d", f.skizze3d);
        QVDOM_SetInt(e, "risse", f.risse ? 1 : 0);
        QVDOM_SetInt(e, "durch", f.durch ? 1 : 0);
        end(e, "lauf_u", f.lower);
        end(e, "lauf_o", f.upper);
        // Pairs each key with its field; the array takes its size from the rows, so a further
        // number needs only a further row.
        const std::pair<const char*, double> numbers[] = {
            {"last_putz_lauf", f.putzLauf}, {"last_putz_podest", f.putzPodest}, {"last_nutz_lauf", f.nutzLauf},
            {"last_nutz_podest", f.nutzPodest}, {"quer_h", f.h}, {"quer_d", f.d}, {"geom_laenge", f.laenge},
            {"geom_breite", f.breite}, {"geom_steigung", f.steigung}, {"geom_auftritt", f.auftritt},
            {"geom_u_c_unbe", f.unbelastetU}, {"geom_u_cl", f.lastlaengeU}, {"geom_u_einsp", f.einspU},
            {"geom_o_c_unbe", f.unbelastetO}, {"geom_o_cl", f.lastlaengeO}, {"geom_o_einsp", f.einspO},
            {"lpu", f.lpu}, {"lpo", f.lpo}, {"alu", f.alu}, {"alo", f.alo},
            {"bewe_unten_gew_as1", f.unten.as1}, {"bewe_unten_gew_as2", f.unten.as2},
            {"bewe_mitte_gew_as1", f.mitte.as1}, {"bewe_mitte_gew_as2", f.mitte.as2},
            {"bewe_oben_gew_as1", f.oben.as1}, {"bewe_oben_gew_as2", f.oben.as2}, {"bewe_gew_as_min", f.asMin}};
        for (const auto& [key, value] : numbers) QVDOM_SetDouble(e, key, value);
        fire(e, f.brand);
    }
    const QVDOMHANDLE pode = QVDOM_AddChildElement(input, "pode");
    for (const Landing& l : p.landings) {
        const QVDOMHANDLE e = QVDOM_AddChildElement(pode, "podegruppe");
        QVDOM_SetString(e, "bezeichnung", l.name);
        QVDOM_SetInt(e, "skizze", 0);
        QVDOM_SetInt(e, "skizze2d", l.skizze2d);
        QVDOM_SetInt(e, "skizze3d", l.skizze3d);
        QVDOM_SetInt(e, "risse", l.risse ? 1 : 0);
        QVDOM_SetInt(e, "lagerungsart", l.lagerungsart);
        end(e, "rand_l", l.left);
        end(e, "rand_r", l.right);
        // Unlike the flights, landings write only as1 for each reinforcement position.
        const std::pair<const char*, double> numbers[] = {
            {"last_putz", l.putz}, {"last_nutz", l.nutz}, {"quer_h", l.h}, {"quer_d", l.d},
            {"geom_laenge", l.laenge}, {"geom_breite", l.breite}, {"geom_stov_breite", l.stovBreite},
            {"geom_abst", l.abst}, {"bewe_mxr_gew_as1", l.mxr.as1}, {"bewe_mxm_gew_as1", l.mxm.as1},
            {"bewe_mym_gew_as1", l.mym.as1}, {"bewe_md1_gew_as1", l.md1.as1}, {"bewe_md2_gew_as1", l.md2.as1},
            {"bewe_gew_as_min", l.asMin}};
        for (const auto& [key, value] : numbers) QVDOM_SetDouble(e, key, value);
        fire(e, l.brand);
    }
    // Crack settings exist once for all flights and once for all landings; the "risse" switch
    // written above is what varies per element.
    const QVDOMHANDLE risse = QVDOM_AddChildElement(input, "rissenachweis");
    cracks(QVDOM_AddChildElement(risse, "lauf"), p.risseLauf);
    cracks(QVDOM_AddChildElement(risse, "pode"), p.rissePode);
    return doc;
}

}  // namespace calctest
