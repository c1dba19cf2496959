// The records of a stairs position and their elements: flights
// ("laufgruppe"), landings ("podegruppe"), crack input ("rissenachweis") and
// materials ("mate").
#include "materials/MaterialReference.h"
#include "stov/CStovData.h"

namespace {

// One stored field of a record: an integer read without default, or a
// formula number. Tables hold the fields in document order.
template <class R>
struct Field {
    const char* key;
    int R::*integer;
    CDouble R::*number;
};

template <class R>
constexpr Field<R> I(const char* key, int R::*member) {
    return {key, member, nullptr};
}

template <class R>
constexpr Field<R> D(const char* key, CDouble R::*member) {
    return {key, nullptr, member};
}

using L = CStovData::StovLauf;
using P = CStovData::StovPode;

// After "bezeichnung" and the four sketch switches.
const Field<L> kLaufFields[] = {
    I<L>("risse", &L::risse),
    I<L>("durch", &L::durch),
    I<L>("lauf_u_typ", &L::lauf_u_typ),
    D<L>("lauf_u_g", &L::lauf_u_g),
    D<L>("lauf_u_q", &L::lauf_u_q),
    I<L>("lauf_u_lauf", &L::lauf_u_lauf),
    I<L>("lauf_u_auflager", &L::lauf_u_auflager),
    I<L>("lauf_o_typ", &L::lauf_o_typ),
    D<L>("lauf_o_g", &L::lauf_o_g),
    D<L>("lauf_o_q", &L::lauf_o_q),
    I<L>("lauf_o_lauf", &L::lauf_o_lauf),
    I<L>("lauf_o_auflager", &L::lauf_o_auflager),
    D<L>("last_putz_lauf", &L::last_putz_lauf),
    D<L>("last_putz_podest", &L::last_putz_podest),
    D<L>("last_nutz_lauf", &L::last_nutz_lauf),
    D<L>("last_nutz_podest", &L::last_nutz_podest),
    D<L>("quer_h", &L::quer_h),
    D<L>("quer_d", &L::quer_d),
    D<L>("geom_laenge", &L::geom_laenge),
    D<L>("geom_breite", &L::geom_breite),
    D<L>("geom_steigung", &L::geom_steigung),
    D<L>("geom_auftritt", &L::geom_auftritt),
    D<L>("geom_u_c_unbe", &L::geom_u_c_unbe),
    D<L>("geom_u_cl", &L::geom_u_cl),
    D<L>("geom_u_c_be", &L::geom_u_c_be),
    D<L>("geom_u_einsp", &L::geom_u_einsp),
    D<L>("geom_o_c_unbe", &L::geom_o_c_unbe),
    D<L>("geom_o_cl", &L::geom_o_cl),
    D<L>("geom_o_c_be", &L::geom_o_c_be),
    D<L>("geom_o_einsp", &L::geom_o_einsp),
    D<L>("lpu", &L::lpu),
    D<L>("lpo", &L::lpo),
    D<L>("alu", &L::alu),
    D<L>("alo", &L::alo),
    D<L>("bewe_unten_gew_as1", &L::bewe_unten_gew_as1),
    D<L>("bewe_unten_gew_as2", &L::bewe_unten_gew_as2),
    D<L>("bewe_mitte_gew_as1", &L::bewe_mitte_gew_as1),
    D<L>("bewe_mitte_gew_as2", &L::bewe_mitte_gew_as2),
    D<L>("bewe_oben_gew_as1", &L::bewe_oben_gew_as1),
    D<L>("bewe_oben_gew_as2", &L::bewe_oben_gew_as2),
    D<L>("bewe_gew_as_min", &L::bewe_gew_as_min),
};

// After "bezeichnung" and the four sketch switches.
const Field<P> kPodeFields[] = {
    I<P>("risse", &P::risse),
    I<P>("lagerungsart", &P::lagerungsart),
    I<P>("rand_l_typ", &P::rand_l_typ),
    D<P>("rand_l_g", &P::rand_l_g),
    D<P>("rand_l_q", &P::rand_l_q),
    I<P>("rand_l_lauf", &P::rand_l_lauf),
    I<P>("rand_l_auflager", &P::rand_l_auflager),
    I<P>("rand_r_typ", &P::rand_r_typ),
    D<P>("rand_r_g", &P::rand_r_g),
    D<P>("rand_r_q", &P::rand_r_q),
    I<P>("rand_r_lauf", &P::rand_r_lauf),
    I<P>("rand_r_auflager", &P::rand_r_auflager),
    D<P>("last_putz", &P::last_putz),
    D<P>("last_nutz", &P::last_nutz),
    D<P>("quer_h", &P::quer_h),
    D<P>("quer_d", &P::quer_d),
    D<P>("geom_laenge", &P::geom_laenge),
    D<P>("geom_breite", &P::geom_breite),
    D<P>("geom_stov_breite", &P::geom_stov_breite),
    D<P>("geom_abst", &P::geom_abst),
    D<P>("bewe_mxr_gew_as1", &P::bewe_mxr_gew_as1),
    D<P>("bewe_mxr_gew_as2", &P::bewe_mxr_gew_as2),
    D<P>("bewe_mxm_gew_as1", &P::bewe_mxm_gew_as1),
    D<P>("bewe_mxm_gew_as2", &P::bewe_mxm_gew_as2),
    D<P>("bewe_mym_gew_as1", &P::bewe_mym_gew_as1),
    D<P>("bewe_mym_gew_as2", &P::bewe_mym_gew_as2),
    D<P>("bewe_md1_gew_as1", &P::bewe_md1_gew_as1),
    D<P>("bewe_md1_gew_as2", &P::bewe_md1_gew_as2),
    D<P>("bewe_md2_gew_as1", &P::bewe_md2_gew_as1),
    D<P>("bewe_md2_gew_as2", &P::bewe_md2_gew_as2),
    D<P>("bewe_gew_as_min", &P::bewe_gew_as_min),
};

using R = CStovData::StovRisse;
const Field<R> kRisseFields[] = {
    I<R>("last", &R::last),
    I<R>("zwang", &R::zwang),
    I<R>("rissweite", &R::rissweite),
    I<R>("stabbuendel", &R::stabbuendel),
    D<R>("stabdurchmessergeschaetzt", &R::stabdurchmessergeschaetzt),
    D<R>("fcteff", &R::fcteff),
    I<R>("kc", &R::kc),
    I<R>("hydratation", &R::hydratation),
};

int readInt(QVDOMHANDLE e, const char* key) { return static_cast<int>(QVDOM_GetInt(e, key)); }

template <class Rec, std::size_t N>
void readFields(QVDOMHANDLE e, Rec& r, const Field<Rec> (&fields)[N]) {
    for (const Field<Rec>& f : fields) {
        if (f.integer)
            r.*f.integer = readInt(e, f.key);
        else
            (r.*f.number).ReadDom(e, f.key);
    }
}

template <class Rec, std::size_t N>
void writeFields(QVDOMHANDLE e, Rec& r, const Field<Rec> (&fields)[N]) {
    for (const Field<Rec>& f : fields) {
        if (f.integer)
            QVDOM_SetInt(e, f.key, r.*f.integer);
        else
            DomSetCDouble(e, f.key, &(r.*f.number));
    }
}

// Name and sketch switches, which both records open with; the three sketch
// kinds default to "skizze".
template <class Rec>
void readHead(QVDOMHANDLE e, Rec& r) {
    r.bezeichnung = QVDOM_GetString(e, "bezeichnung");
    r.skizze = readInt(e, "skizze");
    r.skizze2d = static_cast<int>(QVDOM_GetIntWithDefault(e, "skizze2d", r.skizze, 1));
    r.skizze3d = static_cast<int>(QVDOM_GetIntWithDefault(e, "skizze3d", r.skizze, 1));
    r.skizzeemf = static_cast<int>(QVDOM_GetIntWithDefault(e, "skizzeemf", r.skizze, 1));
}

template <class Rec>
void writeHead(QVDOMHANDLE e, const Rec& r) {
    QVDOM_SetString(e, "bezeichnung", r.bezeichnung);
    QVDOM_SetInt(e, "skizze", r.skizze);
    QVDOM_SetInt(e, "skizze2d", r.skizze2d);
    QVDOM_SetInt(e, "skizze3d", r.skizze3d);
    QVDOM_SetInt(e, "skizzeemf", r.skizzeemf);
}

void readBrand(QVDOMHANDLE e, CStovData::StovBrand& b, int kind) {
    b.kind = kind;
    b.brand = readInt(e, "brand");
    b.ort = readInt(e, "ort");
    b.fwk = readInt(e, "fwk");
}

void writeBrand(QVDOMHANDLE e, const CStovData::StovBrand& b) {
    QVDOM_SetInt(e, "brand", b.brand);
    QVDOM_SetInt(e, "ort", b.ort);
    QVDOM_SetInt(e, "fwk", b.fwk);
}

}  // namespace

CStovData::StovLauf::~StovLauf() = default;

void CStovData::StovLauf::ReadData(QVDOMHANDLE element) {
    readHead(element, *this);
    readFields(element, *this, kLaufFields);
    readBrand(element, brand, 0);
}

void CStovData::StovLauf::WriteData(QVDOMHANDLE element) {
    writeHead(element, *this);
    writeFields(element, *this, kLaufFields);
    writeBrand(element, brand);
}

std::vector<CDouble*> CStovData::StovLauf::Numbers() {
    return {&lauf_u_g,           &lauf_u_q,           &lauf_o_g,           &lauf_o_q,
            &last_putz_lauf,     &last_putz_podest,   &last_nutz_lauf,     &last_nutz_podest,
            &quer_h,             &quer_d,             &geom_laenge,        &geom_breite,
            &geom_steigung,      &geom_auftritt,      &geom_u_c_unbe,      &geom_u_cl,
            &geom_u_c_be,        &geom_u_einsp,       &geom_o_c_unbe,      &geom_o_cl,
            &geom_o_c_be,        &geom_o_einsp,       &lpu,                &lpo,
            &alu,                &alo,                &bewe_unten_erf_as1, &bewe_unten_erf_as2,
            &bewe_mitte_erf_as1, &bewe_mitte_erf_as2, &bewe_oben_erf_as1,  &bewe_oben_erf_as2,
            &bewe_erf_as_min,    &bewe_unten_gew_as1, &bewe_unten_gew_as2, &bewe_mitte_gew_as1,
            &bewe_mitte_gew_as2, &bewe_oben_gew_as1,  &bewe_oben_gew_as2,  &bewe_gew_as_min};
}

CStovData::StovPode::~StovPode() = default;

void CStovData::StovPode::ReadData(QVDOMHANDLE element) {
    readHead(element, *this);
    readFields(element, *this, kPodeFields);
    readBrand(element, brand, 1);
}

void CStovData::StovPode::WriteData(QVDOMHANDLE element) {
    writeHead(element, *this);
    writeFields(element, *this, kPodeFields);
    writeBrand(element, brand);
}

std::vector<CDouble*> CStovData::StovPode::Numbers() {
    return {&rand_l_g,          &rand_l_q,          &rand_r_g,          &rand_r_q,          &last_putz,
            &last_nutz,         &quer_h,            &quer_d,            &geom_laenge,       &geom_breite,
            &geom_stov_breite,  &geom_abst,         &bewe_mxr_erf_as1,  &bewe_mxr_erf_as2,  &bewe_mxm_erf_as1,
            &bewe_mxm_erf_as2,  &bewe_mym_erf_as1,  &bewe_mym_erf_as2,  &bewe_md1_erf_as1,  &bewe_md1_erf_as2,
            &bewe_md2_erf_as1,  &bewe_md2_erf_as2,  &bewe_erf_as_min,   &bewe_mxr_gew_as1,  &bewe_mxr_gew_as2,
            &bewe_mxm_gew_as1,  &bewe_mxm_gew_as2,  &bewe_mym_gew_as1,  &bewe_mym_gew_as2,  &bewe_md1_gew_as1,
            &bewe_md1_gew_as2,  &bewe_md2_gew_as1,  &bewe_md2_gew_as2,  &bewe_gew_as_min};
}

BOOL CStovData::StovRisse::ReadData(QVDOMHANDLE element) {
    if (!element) return FALSE;
    readFields(element, *this, kRisseFields);
    return TRUE;
}

void CStovData::StovRisse::WriteData(QVDOMHANDLE element) { writeFields(element, *this, kRisseFields); }

void CStovData::StovRisse::Reset() {
    last = zwang = rissweite = stabbuendel = kc = hydratation = 0;
    stabdurchmessergeschaetzt.Reset();
    fcteff.Reset();
}

void CStovData::StovMate::ReadData(QVDOMHANDLE input) {
    const QVDOMHANDLE mate = QVDOM_FindFirstChild(input, "mate");
    if (!mate) return;
    DomGetMaterialRef(mate, "beton_lauf", nullptr, &beton_lauf_gruppe, &beton_lauf, nullptr, TRUE);
    DomGetMaterialRef(mate, "beton_pode", nullptr, &beton_pode_gruppe, &beton_pode, nullptr, TRUE);
    DomGetMaterialRef(mate, "betonstahl_lauf", nullptr, nullptr, &betonstahl_lauf, nullptr, TRUE);
    DomGetMaterialRef(mate, "betonstahl_pode", nullptr, nullptr, &betonstahl_pode, nullptr, TRUE);
    if (const QVDOMHANDLE beton = QVDOM_FindFirstChild(mate, "beton_lauf"))
        epsL = QVDOM_HasAttr(beton, "epsL") ? QVDOM_GetDouble(beton, "epsL") * 1000.0 : 0.5;
}

void CStovData::StovMate::WriteData(QVDOMHANDLE input, NormCode norm) {
    QVDOMHANDLE mate = QVDOM_FindFirstChild(input, "mate");
    if (!mate) mate = QVDOM_AddChildElement(input, "mate");
    DomSetMaterialRef(mate, "beton_lauf", "Beton", beton_lauf_gruppe, beton_lauf, norm, "");
    DomSetMaterialRef(mate, "beton_pode", "Beton", beton_pode_gruppe, beton_pode, norm, "");
    DomSetMaterialRef(mate, "betonstahl_lauf", "Stahl", "Betonstahl", betonstahl_lauf, norm, "");
    DomSetMaterialRef(mate, "betonstahl_pode", "Stahl", "Betonstahl", betonstahl_pode, norm, "");
    if (const QVDOMHANDLE beton = QVDOM_FindFirstChild(mate, "beton_lauf"))
        QVDOM_SetDouble(beton, "epsL", epsL.GetValue() / 1000.0);
}

void CStovData::StovMate::Reset() {
    beton_lauf_gruppe.clear();
    beton_lauf.clear();
    beton_pode_gruppe.clear();
    beton_pode.clear();
    betonstahl_lauf.clear();
    betonstahl_pode.clear();
    epsL = 0.0;
}
