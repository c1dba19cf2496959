/*
 * Converts the position document's element tree into the typed Position the calculation works on.
 * A flight, landing, fire or crack element is first read through its row binder into a plain
 * stored record and then mapped into the input type, where integer switches become flags and load
 * kinds. ReadPosition drives this from the root down and has to fill the landings before the
 * active one is clamped to their count. The tables of member pointer pairs serve twice: the
 * readers copy numbers through them, and DeclarationOf searches them for the declaration behind a
 * number.
 */
#include "stovcalc/StovInput.h"

#include <algorithm>
#include <utility>

#include "frame/InputFaults.h"
#include "frame/InputRange.h"
#include "stovcalc/StovFields.h"

namespace stovcalc {
namespace {

int readInt(QVDOMHANDLE e, const char* key) { return QVDOM_GetInt32(e, key); }

// The stored records as the rows name their members (stovcalc/StovFields.h),
// read through the rows the stairs module stores them by.
struct StoredLauf {
    int risse = 0, durch = 0;
    int lauf_u_typ = 0, lauf_u_lauf = 0, lauf_u_auflager = 0;
    int lauf_o_typ = 0, lauf_o_lauf = 0, lauf_o_auflager = 0;
    double lauf_u_g = 0, lauf_u_q = 0, lauf_o_g = 0, lauf_o_q = 0;
    double last_putz_lauf = 0, last_putz_podest = 0, last_nutz_lauf = 0, last_nutz_podest = 0;
    double quer_h = 0, quer_d = 0;
    double geom_laenge = 0, geom_breite = 0, geom_steigung = 0, geom_auftritt = 0;
    double geom_u_c_unbe = 0, geom_u_cl = 0, geom_u_c_be = 0, geom_u_einsp = 0;
    double geom_o_c_unbe = 0, geom_o_cl = 0, geom_o_c_be = 0, geom_o_einsp = 0;
    double lpu = 0, lpo = 0, alu = 0, alo = 0;
    double bewe_unten_gew_as1 = 0, bewe_unten_gew_as2 = 0, bewe_mitte_gew_as1 = 0, bewe_mitte_gew_as2 = 0;
    double bewe_oben_gew_as1 = 0, bewe_oben_gew_as2 = 0, bewe_gew_as_min = 0;
};

struct StoredPode {
    int risse = 0, lagerungsart = 0;
    int rand_l_typ = 0, rand_l_lauf = 0, rand_l_auflager = 0;
    int rand_r_typ = 0, rand_r_lauf = 0, rand_r_auflager = 0;
    double rand_l_g = 0, rand_l_q = 0, rand_r_g = 0, rand_r_q = 0;
    double last_putz = 0, last_nutz = 0, quer_h = 0, quer_d = 0;
    double geom_laenge = 0, geom_breite = 0, geom_stov_breite = 0, geom_abst = 0;
    double bewe_mxr_gew_as1 = 0, bewe_mxr_gew_as2 = 0, bewe_mxm_gew_as1 = 0, bewe_mxm_gew_as2 = 0;
    double bewe_mym_gew_as1 = 0, bewe_mym_gew_as2 = 0, bewe_md1_gew_as1 = 0, bewe_md1_gew_as2 = 0;
    double bewe_md2_gew_as1 = 0, bewe_md2_gew_as2 = 0, bewe_gew_as_min = 0;
};

// Read from the same element as the member it belongs to, because the fire fields stand beside the
// flight's or landing's own.
struct StoredFire {
    int brand = 0, ort = 0, fwk = 0;
};

struct StoredRisse {
    int last = 0, zwang = 0, rissweite = 0, stabbuendel = 0;
    double stabdurchmessergeschaetzt = 0, fcteff = 0;
    int kc = 0, hydratation = 0;
};

// The binders are initialised with the program's other namespace-scope objects, so the readers and
// DeclarationOf must not be called from another file's static initialiser.
const RecordBinder<StoredLauf> kLaufRows = StovLaufRows<StoredLauf>();
const RecordBinder<StoredPode> kPodeRows = StovPodeRows<StoredPode>();
// One binder serves both kinds of member: it is built for "laufgruppe", and readLanding hands its
// own element to the same rows through readFire.
const RecordBinder<StoredFire> kFireRows = StovFireRows<StoredFire>("laufgruppe");
const RecordBinder<StoredRisse> kRisseRows = StovRisseRows<StoredRisse>();

// Kind 0 gives FromFlight and 1 gives Given; any other stored number, such as 2 or -1, ends as
// None. The loads and the flight reference are copied whatever the kind is, so a user of the
// result must look at kind first. The flight index stays as stored, since the number of flights is
// not known while they are still being read.
EndLoad endLoad(int kind, double g, double q, int flight, int end) {
    EndLoad l;
    l.kind = kind == 0 ? EndLoadKind::FromFlight : kind == 1 ? EndLoadKind::Given : EndLoadKind::None;
    l.g = g;
    l.q = q;
    l.flight = flight;
    l.end = end != 0 ? 1 : 0;
    return l;
}

Fire readFire(QVDOMHANDLE e) {
    StoredFire s;
    kFireRows.Read(e, s);
    return {s.brand != 0, s.ort, s.fwk};
}

// The sketch switches default to "skizze", as the module reads them.
void readSketches(QVDOMHANDLE e, int& s2d, int& s3d) {
    // Read first because it is the fallback for both switches: with skizze = 1 and skizze2d = 0
    // stored and no skizze3d, the 2D sketch is off and the 3D one on.
    const int skizze = QVDOM_GetInt32(e, "skizze");
    s2d = QVDOM_GetInt32WithDefault(e, "skizze2d", skizze, 1);
    s3d = QVDOM_GetInt32WithDefault(e, "skizze3d", skizze, 1);
}

// The numbers of a flight and of a landing and the stored field each comes from.
const std::pair<double Flight::*, double StoredLauf::*> kFlightNumbers[] = {
    {&Flight::putzLauf, &StoredLauf::last_putz_lauf},  {&Flight::putzPodest, &StoredLauf::last_putz_podest},
    {&Flight::nutzLauf, &StoredLauf::last_nutz_lauf},  {&Flight::nutzPodest, &StoredLauf::last_nutz_podest},
    {&Flight::h, &StoredLauf::quer_h},                 {&Flight::d, &StoredLauf::quer_d},
    {&Flight::laenge, &StoredLauf::geom_laenge},       {&Flight::breite, &StoredLauf::geom_breite},
    {&Flight::steigung, &StoredLauf::geom_steigung},   {&Flight::auftritt, &StoredLauf::geom_auftritt},
    {&Flight::unbelastetU, &StoredLauf::geom_u_c_unbe}, {&Flight::lastlaengeU, &StoredLauf::geom_u_cl},
    {&Flight::einspU, &StoredLauf::geom_u_einsp},      {&Flight::unbelastetO, &StoredLauf::geom_o_c_unbe},
    {&Flight::lastlaengeO, &StoredLauf::geom_o_cl},    {&Flight::einspO, &StoredLauf::geom_o_einsp},
    {&Flight::lpu, &StoredLauf::lpu},                  {&Flight::lpo, &StoredLauf::lpo},
    {&Flight::alu, &StoredLauf::alu},                  {&Flight::alo, &StoredLauf::alo},
    {&Flight::asMin, &StoredLauf::bewe_gew_as_min},
};
// A new number of Landing needs a pair here; without one it keeps its default and DeclarationOf
// returns null for it. The same holds for Flight and kFlightNumbers.
const std::pair<double Landing::*, double StoredPode::*> kLandingNumbers[] = {
    {&Landing::putz, &StoredPode::last_putz},         {&Landing::nutz, &StoredPode::last_nutz},
    {&Landing::h, &StoredPode::quer_h},               {&Landing::d, &StoredPode::quer_d},
    {&Landing::laenge, &StoredPode::geom_laenge},     {&Landing::breite, &StoredPode::geom_breite},
    {&Landing::stovBreite, &StoredPode::geom_stov_breite}, {&Landing::abst, &StoredPode::geom_abst},
    {&Landing::asMin, &StoredPode::bewe_gew_as_min},
};

Flight readFlight(QVDOMHANDLE e) {
    StoredLauf s;
    kLaufRows.Read(e, s);
    Flight f;
    f.name = QVDOM_GetString(e, "bezeichnung");
    readSketches(e, f.skizze2d, f.skizze3d);
    f.risse = s.risse != 0;
    f.durch = s.durch != 0;
    f.lower = endLoad(s.lauf_u_typ, s.lauf_u_g, s.lauf_u_q, s.lauf_u_lauf, s.lauf_u_auflager);
    f.upper = endLoad(s.lauf_o_typ, s.lauf_o_g, s.lauf_o_q, s.lauf_o_lauf, s.lauf_o_auflager);
    // Values are copied without conversion, so the units of Flight are those of the stored fields.
    for (const auto& [number, stored] : kFlightNumbers) f.*number = s.*stored;
    // The loaded lengths are copied by hand and have no pair in kFlightNumbers, so DeclarationOf
    // returns null for them.
    f.belastetU = s.geom_u_c_be;
    f.belastetO = s.geom_o_c_be;
    f.unten = {s.bewe_unten_gew_as1, s.bewe_unten_gew_as2};
    f.mitte = {s.bewe_mitte_gew_as1, s.bewe_mitte_gew_as2};
    f.oben = {s.bewe_oben_gew_as1, s.bewe_oben_gew_as2};
    f.brand = readFire(e);
    return f;
}

Landing readLanding(QVDOMHANDLE e) {
    StoredPode s;
    kPodeRows.Read(e, s);
    Landing p;
    p.name = QVDOM_GetString(e, "bezeichnung");
    readSketches(e, p.skizze2d, p.skizze3d);
    p.risse = s.risse != 0;
    // Any stored value other than 0 counts as support on three sides, which keeps the member
    // within 0 and 1.
    p.lagerungsart = s.lagerungsart != 0 ? 1 : 0;
    p.left = endLoad(s.rand_l_typ, s.rand_l_g, s.rand_l_q, s.rand_l_lauf, s.rand_l_auflager);
    p.right = endLoad(s.rand_r_typ, s.rand_r_g, s.rand_r_q, s.rand_r_lauf, s.rand_r_auflager);
    for (const auto& [number, stored] : kLandingNumbers) p.*number = s.*stored;
    p.mxr = {s.bewe_mxr_gew_as1, s.bewe_mxr_gew_as2};
    p.mxm = {s.bewe_mxm_gew_as1, s.bewe_mxm_gew_as2};
    p.mym = {s.bewe_mym_gew_as1, s.bewe_mym_gew_as2};
    p.md1 = {s.bewe_md1_gew_as1, s.bewe_md1_gew_as2};
    p.md2 = {s.bewe_md2_gew_as1, s.bewe_md2_gew_as2};
    p.brand = readFire(e);
    return p;
}

// Without an element the crack input keeps its defaults (one bar, not a bundle).
Cracks readCracks(QVDOMHANDLE e) {
    Cracks c;
    if (!e) return c;
    // From here on all members of Cracks are overwritten from the record, so the default of one
    // bar holds only where the element is absent.
    StoredRisse s;
    kRisseRows.Read(e, s);
    c.last = s.last != 0;
    c.zwang = s.zwang != 0;
    c.rissweite = s.rissweite;
    c.stabbuendel = s.stabbuendel;
    c.ds_mm = s.stabdurchmessergeschaetzt;
    c.fcteff = s.fcteff;
    c.kc = s.kc != 0 ? 1 : 0;
    c.hydratation = s.hydratation != 0;
    return c;
}

MaterialRef readMaterial(QVDOMHANDLE mate, const char* name) {
    const QVDOMHANDLE e = QVDOM_FindFirstChild(mate, name);
    return {QVDOM_GetString(e, "gruppe"), QVDOM_GetString(e, "spez")};
}

// The index of "active" in the list element, within the count (0 without members).
int activeIndex(QVDOMHANDLE list, std::size_t count) {
    const long index = QVDOM_GetInt(list, "active");
    // The test for an empty list has to come first, since clamping to count - 1 would give -1.
    // With three landings a stored 5 becomes 2 and a stored -1 becomes 0.
    if (count == 0 || index < 0) return 0;
    return static_cast<int>(std::min<long>(index, static_cast<long>(count) - 1));
}

// The active landing, the 3D dimension switch and the stored 3D view, as the
// module reads them.
void readSketchSettings(QVDOMHANDLE input, QVDOMHANDLE steu, Position& p) {
    // Needs p.landings already filled, because the index is clamped to their number.
    p.activeLanding = activeIndex(QVDOM_FindFirstChild(input, "pode"), p.landings.size());
    p.bemassung3d = QVDOM_GetInt32WithDefault(steu, "bemassung3d", 1, 1);
    p.perspektive3d = ReadFloatRecords(steu, "perspektive3d");
}

}  // namespace

// Finds the number by comparing member pointers along kFlightNumbers, then asks the binder for the
// row of the paired stored field.
const FieldRange* DeclarationOf(double Flight::*number) {
    for (const auto& [n, stored] : kFlightNumbers)
        if (n == number) return kLaufRows.DeclarationOf(stored);
    return nullptr;
}

const FieldRange* DeclarationOf(double Landing::*number) {
    for (const auto& [n, stored] : kLandingNumbers)
        if (n == number) return kPodeRows.DeclarationOf(stored);
    return nullptr;
}

// Takes labels and unit from the flight's h and d, whichever member the depths belong to. Both
// have a pair in kFlightNumbers; removing either pair would make the dereference below fail.
std::string BarsOutsideSection(double h_cm, double d_cm) {
    const FieldRange* h = DeclarationOf(&Flight::h);
    const FieldRange* d = DeclarationOf(&Flight::d);
    return TooSmallForItsBars(h->label, h_cm, d->label, d_cm, h->unit);
}

bool ReadPosition(QVDOMHANDLE root, Position& p) {
    // Clears what an earlier read left, so a reused Position carries no old flights or landings.
    // After a false return it therefore holds defaults, not its former content.
    p = Position{};
    const QVDOMHANDLE input = QVDOM_FindFirstChild(root, "input");
    if (!input) return false;
    p.progname = QVDOM_GetString(root, "progname");
    p.version = QVDOM_GetDouble(root, "version");
    const QVDOMHANDLE info = QVDOM_FindFirstChild(root, "info");
    // A missing attribute is read as the text "0", while one that is present is passed on as
    // stored.
    p.norm = DocumentCode::FromText(QVDOM_HasAttr(info, "norm") ? QVDOM_GetString(info, "norm") : "0");
    p.lknorm = readInt(info, "lknorm");

    const QVDOMHANDLE mate = QVDOM_FindFirstChild(input, "mate");
    p.betonLauf = readMaterial(mate, "beton_lauf");
    p.betonPode = readMaterial(mate, "beton_pode");
    p.stahlLauf = readMaterial(mate, "betonstahl_lauf");
    p.stahlPode = readMaterial(mate, "betonstahl_pode");

    // Flights keep document order. EndLoad::flight is an index into this vector, so skipping or
    // sorting elements here would attach loads to the wrong flight.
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
    // Comes after the landing loop, on whose count the active index depends.
    readSketchSettings(input, steu, p);
    return true;
}

}  // namespace stovcalc
