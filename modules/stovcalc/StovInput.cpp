#include "stovcalc/StovInput.h"

namespace stovcalc {
namespace {

int readInt(QVDOMHANDLE e, const char* key) { return QVDOM_GetInt32(e, key); }
double readDouble(QVDOMHANDLE e, const char* key) { return QVDOM_GetDouble(e, key); }

EndLoad readEnd(QVDOMHANDLE e, const char* typ, const char* g, const char* q, const char* lauf, const char* end) {
    EndLoad l;
    const int kind = readInt(e, typ);
    l.kind = kind == 0 ? EndLoadKind::FromFlight : kind == 1 ? EndLoadKind::Given : EndLoadKind::None;
    l.g = readDouble(e, g);
    l.q = readDouble(e, q);
    l.flight = readInt(e, lauf);
    l.end = readInt(e, end) != 0 ? 1 : 0;
    return l;
}

Fire readFire(QVDOMHANDLE e) {
    Fire f;
    f.on = readInt(e, "brand") != 0;
    f.ort = readInt(e, "ort");
    f.fwk = readInt(e, "fwk");
    return f;
}

// The sketch switches default to "skizze", as the module reads them.
void readSketches(QVDOMHANDLE e, int& s2d, int& s3d) {
    const int skizze = QVDOM_GetInt32(e, "skizze");
    s2d = QVDOM_GetInt32WithDefault(e, "skizze2d", skizze, 1);
    s3d = QVDOM_GetInt32WithDefault(e, "skizze3d", skizze, 1);
}

Flight readFlight(QVDOMHANDLE e) {
    Flight f;
    f.name = QVDOM_GetString(e, "bezeichnung");
    readSketches(e, f.skizze2d, f.skizze3d);
    f.risse = readInt(e, "risse") != 0;
    f.durch = readInt(e, "durch") != 0;
    f.lower = readEnd(e, "lauf_u_typ", "lauf_u_g", "lauf_u_q", "lauf_u_lauf", "lauf_u_auflager");
    f.upper = readEnd(e, "lauf_o_typ", "lauf_o_g", "lauf_o_q", "lauf_o_lauf", "lauf_o_auflager");
    f.putzLauf = readDouble(e, "last_putz_lauf");
    f.putzPodest = readDouble(e, "last_putz_podest");
    f.nutzLauf = readDouble(e, "last_nutz_lauf");
    f.nutzPodest = readDouble(e, "last_nutz_podest");
    f.h = readDouble(e, "quer_h");
    f.d = readDouble(e, "quer_d");
    f.laenge = readDouble(e, "geom_laenge");
    f.breite = readDouble(e, "geom_breite");
    f.steigung = readDouble(e, "geom_steigung");
    f.auftritt = readDouble(e, "geom_auftritt");
    f.unbelastetU = readDouble(e, "geom_u_c_unbe");
    f.lastlaengeU = readDouble(e, "geom_u_cl");
    f.einspU = readDouble(e, "geom_u_einsp");
    f.unbelastetO = readDouble(e, "geom_o_c_unbe");
    f.lastlaengeO = readDouble(e, "geom_o_cl");
    f.einspO = readDouble(e, "geom_o_einsp");
    f.lpu = readDouble(e, "lpu");
    f.lpo = readDouble(e, "lpo");
    f.alu = readDouble(e, "alu");
    f.alo = readDouble(e, "alo");
    f.unten = {readDouble(e, "bewe_unten_gew_as1"), readDouble(e, "bewe_unten_gew_as2")};
    f.mitte = {readDouble(e, "bewe_mitte_gew_as1"), readDouble(e, "bewe_mitte_gew_as2")};
    f.oben = {readDouble(e, "bewe_oben_gew_as1"), readDouble(e, "bewe_oben_gew_as2")};
    f.asMin = readDouble(e, "bewe_gew_as_min");
    f.brand = readFire(e);
    return f;
}

Landing readLanding(QVDOMHANDLE e) {
    Landing p;
    p.name = QVDOM_GetString(e, "bezeichnung");
    readSketches(e, p.skizze2d, p.skizze3d);
    p.risse = readInt(e, "risse") != 0;
    p.lagerungsart = readInt(e, "lagerungsart") != 0 ? 1 : 0;
    p.left = readEnd(e, "rand_l_typ", "rand_l_g", "rand_l_q", "rand_l_lauf", "rand_l_auflager");
    p.right = readEnd(e, "rand_r_typ", "rand_r_g", "rand_r_q", "rand_r_lauf", "rand_r_auflager");
    p.putz = readDouble(e, "last_putz");
    p.nutz = readDouble(e, "last_nutz");
    p.h = readDouble(e, "quer_h");
    p.d = readDouble(e, "quer_d");
    p.laenge = readDouble(e, "geom_laenge");
    p.breite = readDouble(e, "geom_breite");
    p.stovBreite = readDouble(e, "geom_stov_breite");
    p.abst = readDouble(e, "geom_abst");
    p.mxr = {readDouble(e, "bewe_mxr_gew_as1"), readDouble(e, "bewe_mxr_gew_as2")};
    p.mxm = {readDouble(e, "bewe_mxm_gew_as1"), readDouble(e, "bewe_mxm_gew_as2")};
    p.mym = {readDouble(e, "bewe_mym_gew_as1"), readDouble(e, "bewe_mym_gew_as2")};
    p.md1 = {readDouble(e, "bewe_md1_gew_as1"), readDouble(e, "bewe_md1_gew_as2")};
    p.md2 = {readDouble(e, "bewe_md2_gew_as1"), readDouble(e, "bewe_md2_gew_as2")};
    p.asMin = readDouble(e, "bewe_gew_as_min");
    p.brand = readFire(e);
    return p;
}

Cracks readCracks(QVDOMHANDLE e) {
    Cracks c;
    if (!e) return c;
    c.last = readInt(e, "last") != 0;
    c.zwang = readInt(e, "zwang") != 0;
    c.rissweite = readInt(e, "rissweite");
    c.stabbuendel = readInt(e, "stabbuendel");
    c.ds_mm = readDouble(e, "stabdurchmessergeschaetzt");
    c.fcteff = readDouble(e, "fcteff");
    c.kc = readInt(e, "kc") != 0 ? 1 : 0;
    c.hydratation = readInt(e, "hydratation") != 0;
    return c;
}

MaterialRef readMaterial(QVDOMHANDLE mate, const char* name) {
    const QVDOMHANDLE e = QVDOM_FindFirstChild(mate, name);
    return {QVDOM_GetString(e, "gruppe"), QVDOM_GetString(e, "spez")};
}

}  // namespace

bool ReadPosition(QVDOMHANDLE root, Position& p) {
    p = Position{};
    const QVDOMHANDLE input = QVDOM_FindFirstChild(root, "input");
    if (!input) return false;
    p.progname = QVDOM_GetString(root, "progname");
    p.version = QVDOM_GetDouble(root, "version");
    const QVDOMHANDLE info = QVDOM_FindFirstChild(root, "info");
    p.norm = DocumentCode::FromText(QVDOM_HasAttr(info, "norm") ? QVDOM_GetString(info, "norm") : "0");
    p.lknorm = readInt(info, "lknorm");

    const QVDOMHANDLE mate = QVDOM_FindFirstChild(input, "mate");
    p.betonLauf = readMaterial(mate, "beton_lauf");
    p.betonPode = readMaterial(mate, "beton_pode");
    p.stahlLauf = readMaterial(mate, "betonstahl_lauf");
    p.stahlPode = readMaterial(mate, "betonstahl_pode");

    for (QVDOMHANDLE e = QVDOM_FindFirstChild(QVDOM_FindFirstChild(input, "lauf"), "laufgruppe"); e;
         e = QVDOM_FindNextChild(e, "laufgruppe"))
        p.flights.push_back(readFlight(e));
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(QVDOM_FindFirstChild(input, "pode"), "podegruppe"); e;
         e = QVDOM_FindNextChild(e, "podegruppe"))
        p.landings.push_back(readLanding(e));

    const QVDOMHANDLE risse = QVDOM_FindFirstChild(input, "rissenachweis");
    p.risseLauf = readCracks(QVDOM_FindFirstChild(risse, "lauf"));
    p.rissePode = readCracks(QVDOM_FindFirstChild(risse, "pode"));

    const QVDOMHANDLE steu = QVDOM_FindFirstChild(input, "steu");
    p.skizze2dDatei = QVDOM_GetString(steu, "skizze2d_datei");
    p.skizze3dDatei = QVDOM_GetString(steu, "skizze3d_datei");
    return true;
}

}  // namespace stovcalc
