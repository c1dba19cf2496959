// The records of a stairs position and their elements: flights
// ("laufgruppe"), landings ("podegruppe"), crack input ("rissenachweis") and
// materials ("mate").
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "frame/InputRange.h"
#include "frame/RecordBinder.h"
#include "materials/MaterialReference.h"
#include "stov/CStovData.h"
#include "stov/StovRanges.h"

namespace {

// The stored fields of the records in document order: integers and formula
// numbers, each bound to its declaration in the module's table; a missing
// key reads as 0.
using L = CStovData::StovLauf;
using P = CStovData::StovPode;
using R = CStovData::StovRisse;
using LB = RecordBinder<L>;
using PB = RecordBinder<P>;
using RB = RecordBinder<R>;

// After "bezeichnung" and the four sketch switches.
const LB kLaufFields{"laufgruppe", StovFieldRanges(), {
    LB::Int("risse", &L::risse),
    LB::Int("durch", &L::durch),
    LB::Int("lauf_u_typ", &L::lauf_u_typ),
    LB::Number("lauf_u_g", &L::lauf_u_g),
    LB::Number("lauf_u_q", &L::lauf_u_q),
    LB::Int("lauf_u_lauf", &L::lauf_u_lauf),
    LB::Int("lauf_u_auflager", &L::lauf_u_auflager),
    LB::Int("lauf_o_typ", &L::lauf_o_typ),
    LB::Number("lauf_o_g", &L::lauf_o_g),
    LB::Number("lauf_o_q", &L::lauf_o_q),
    LB::Int("lauf_o_lauf", &L::lauf_o_lauf),
    LB::Int("lauf_o_auflager", &L::lauf_o_auflager),
    LB::Number("last_putz_lauf", &L::last_putz_lauf),
    LB::Number("last_putz_podest", &L::last_putz_podest),
    LB::Number("last_nutz_lauf", &L::last_nutz_lauf),
    LB::Number("last_nutz_podest", &L::last_nutz_podest),
    LB::Number("quer_h", &L::quer_h),
    LB::Number("quer_d", &L::quer_d),
    LB::Number("geom_laenge", &L::geom_laenge),
    LB::Number("geom_breite", &L::geom_breite),
    LB::Number("geom_steigung", &L::geom_steigung),
    LB::Number("geom_auftritt", &L::geom_auftritt),
    LB::Number("geom_u_c_unbe", &L::geom_u_c_unbe),
    LB::Number("geom_u_cl", &L::geom_u_cl),
    LB::Number("geom_u_c_be", &L::geom_u_c_be),
    LB::Number("geom_u_einsp", &L::geom_u_einsp),
    LB::Number("geom_o_c_unbe", &L::geom_o_c_unbe),
    LB::Number("geom_o_cl", &L::geom_o_cl),
    LB::Number("geom_o_c_be", &L::geom_o_c_be),
    LB::Number("geom_o_einsp", &L::geom_o_einsp),
    LB::Number("lpu", &L::lpu),
    LB::Number("lpo", &L::lpo),
    LB::Number("alu", &L::alu),
    LB::Number("alo", &L::alo),
    LB::Number("bewe_unten_gew_as1", &L::bewe_unten_gew_as1),
    LB::Number("bewe_unten_gew_as2", &L::bewe_unten_gew_as2),
    LB::Number("bewe_mitte_gew_as1", &L::bewe_mitte_gew_as1),
    LB::Number("bewe_mitte_gew_as2", &L::bewe_mitte_gew_as2),
    LB::Number("bewe_oben_gew_as1", &L::bewe_oben_gew_as1),
    LB::Number("bewe_oben_gew_as2", &L::bewe_oben_gew_as2),
    LB::Number("bewe_gew_as_min", &L::bewe_gew_as_min),
}};

// After "bezeichnung" and the four sketch switches.
const PB kPodeFields{"podegruppe", StovFieldRanges(), {
    PB::Int("risse", &P::risse),
    PB::Int("lagerungsart", &P::lagerungsart),
    PB::Int("rand_l_typ", &P::rand_l_typ),
    PB::Number("rand_l_g", &P::rand_l_g),
    PB::Number("rand_l_q", &P::rand_l_q),
    PB::Int("rand_l_lauf", &P::rand_l_lauf),
    PB::Int("rand_l_auflager", &P::rand_l_auflager),
    PB::Int("rand_r_typ", &P::rand_r_typ),
    PB::Number("rand_r_g", &P::rand_r_g),
    PB::Number("rand_r_q", &P::rand_r_q),
    PB::Int("rand_r_lauf", &P::rand_r_lauf),
    PB::Int("rand_r_auflager", &P::rand_r_auflager),
    PB::Number("last_putz", &P::last_putz),
    PB::Number("last_nutz", &P::last_nutz),
    PB::Number("quer_h", &P::quer_h),
    PB::Number("quer_d", &P::quer_d),
    PB::Number("geom_laenge", &P::geom_laenge),
    PB::Number("geom_breite", &P::geom_breite),
    PB::Number("geom_stov_breite", &P::geom_stov_breite),
    PB::Number("geom_abst", &P::geom_abst),
    PB::Number("bewe_mxr_gew_as1", &P::bewe_mxr_gew_as1),
    PB::Number("bewe_mxr_gew_as2", &P::bewe_mxr_gew_as2),
    PB::Number("bewe_mxm_gew_as1", &P::bewe_mxm_gew_as1),
    PB::Number("bewe_mxm_gew_as2", &P::bewe_mxm_gew_as2),
    PB::Number("bewe_mym_gew_as1", &P::bewe_mym_gew_as1),
    PB::Number("bewe_mym_gew_as2", &P::bewe_mym_gew_as2),
    PB::Number("bewe_md1_gew_as1", &P::bewe_md1_gew_as1),
    PB::Number("bewe_md1_gew_as2", &P::bewe_md1_gew_as2),
    PB::Number("bewe_md2_gew_as1", &P::bewe_md2_gew_as1),
    PB::Number("bewe_md2_gew_as2", &P::bewe_md2_gew_as2),
    PB::Number("bewe_gew_as_min", &P::bewe_gew_as_min),
}};

const RB kRisseFields{"rissenachweis", StovFieldRanges(), {
    RB::Int("last", &R::last),
    RB::Int("zwang", &R::zwang),
    RB::Int("rissweite", &R::rissweite),
    RB::Int("stabbuendel", &R::stabbuendel),
    RB::Number("stabdurchmessergeschaetzt", &R::stabdurchmessergeschaetzt),
    RB::Number("fcteff", &R::fcteff),
    RB::Int("kc", &R::kc),
    RB::Int("hydratation", &R::hydratation),
}};

int readInt(QVDOMHANDLE e, const char* key) { return QVDOM_GetInt32(e, key); }

// Name and sketch switches, which both records open with; the three sketch
// kinds default to "skizze".
template <class Rec>
void readHead(QVDOMHANDLE e, Rec& r) {
    r.bezeichnung = QVDOM_GetString(e, "bezeichnung");
    r.skizze = readInt(e, "skizze");
    r.skizze2d = QVDOM_GetInt32WithDefault(e, "skizze2d", r.skizze, 1);
    r.skizze3d = QVDOM_GetInt32WithDefault(e, "skizze3d", r.skizze, 1);
    r.skizzeemf = QVDOM_GetInt32WithDefault(e, "skizzeemf", r.skizze, 1);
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

// An end or edge load ("lauf_u_", "rand_l_" and the like, the key's rest):
// its kind always, g and q when given (1), the flight and its end when it
// comes from a flight (0), nothing more when there is none (2).
bool endLoadKeyTaken(std::string_view rest, int typ) {
    if (rest == "g" || rest == "q") return typ == 1;
    if (rest == "lauf" || rest == "auflager") return typ == 0;
    return true;
}

// The fire switch, and with it on, the place and the class.
void addAbsentFire(QVDOMHANDLE e, const CStovData::StovBrand& b, std::vector<const char*>& absent) {
    for (const char* key : {"brand", "ort", "fwk"})
        if ((b.brand || std::string_view(key) == "brand") && !HoldsValue(e, key)) absent.push_back(key);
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
    kLaufFields.Read(element, *this);
    readBrand(element, brand, 0);
}

std::vector<const char*> CStovData::StovLauf::AbsentInput(QVDOMHANDLE element, bool beforeLoadsApart) const {
    std::vector<const char*> absent = kLaufFields.Absent(element, [&](std::string_view key) {
        if (key.starts_with("lauf_u_")) return endLoadKeyTaken(key.substr(7), lauf_u_typ);
        if (key.starts_with("lauf_o_")) return endLoadKeyTaken(key.substr(7), lauf_o_typ);
        if (key == "geom_u_c_be" || key == "geom_o_c_be") return beforeLoadsApart;
        if (key == "lpu" || key == "lpo" || key == "alu" || key == "alo") return !beforeLoadsApart;
        return true;
    });
    addAbsentFire(element, brand, absent);
    return absent;
}

void CStovData::StovLauf::WriteData(QVDOMHANDLE element) {
    writeHead(element, *this);
    kLaufFields.Write(element, *this);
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

std::optional<double> CStovData::StovLauf::StoredValue(std::string_view key) const {
    return kLaufFields.ValueOf(*this, key);
}

const FieldRange* CStovData::StovLauf::DeclarationOf(CDouble StovLauf::*field) {
    return kLaufFields.DeclarationOf(field);
}

CStovData::StovPode::~StovPode() = default;

std::optional<double> CStovData::StovPode::StoredValue(std::string_view key) const {
    return kPodeFields.ValueOf(*this, key);
}

const FieldRange* CStovData::StovPode::DeclarationOf(CDouble StovPode::*field) {
    return kPodeFields.DeclarationOf(field);
}

std::optional<double> CStovData::StovRisse::StoredValue(std::string_view key) const {
    return kRisseFields.ValueOf(*this, key);
}

void CStovData::StovPode::ReadData(QVDOMHANDLE element) {
    readHead(element, *this);
    kPodeFields.Read(element, *this);
    readBrand(element, brand, 1);
}

std::vector<const char*> CStovData::StovPode::AbsentInput(QVDOMHANDLE element) const {
    std::vector<const char*> absent = kPodeFields.Absent(element, [&](std::string_view key) {
        if (key.starts_with("rand_l_")) return endLoadKeyTaken(key.substr(7), rand_l_typ);
        if (key.starts_with("rand_r_")) return endLoadKeyTaken(key.substr(7), rand_r_typ);
        return true;
    });
    addAbsentFire(element, brand, absent);
    return absent;
}

void CStovData::StovPode::WriteData(QVDOMHANDLE element) {
    writeHead(element, *this);
    kPodeFields.Write(element, *this);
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
    kRisseFields.Read(element, *this);
    return TRUE;
}

std::vector<const char*> CStovData::StovRisse::AbsentInput(QVDOMHANDLE element) {
    return kRisseFields.Absent(element);
}

void CStovData::StovRisse::WriteData(QVDOMHANDLE element) { kRisseFields.Write(element, *this); }

void CStovData::StovRisse::Reset() { kRisseFields.Reset(*this); }

namespace {

// A stored ratio in per mille, as a decimal shifted by three places: the
// product's last binary digit is rounded away (0.0005 gives 0.5, not
// 0.5000000000000001), so that writing it back divided by 1000 gives the
// stored text again and opening a position changes nothing.
double PerMilleOfRatio(double ratio) {
    const double v = ratio * 1000.0;
    if (!std::isfinite(v) || v == 0.0) return v;
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", v);
    return std::strtod(text, nullptr);
}

}  // namespace

void CStovData::StovMate::ReadData(QVDOMHANDLE input) {
    const QVDOMHANDLE mate = QVDOM_FindFirstChild(input, "mate");
    if (!mate) return;
    DomGetMaterialRef(mate, "beton_lauf", nullptr, &beton_lauf_gruppe, &beton_lauf, nullptr, TRUE);
    DomGetMaterialRef(mate, "beton_pode", nullptr, &beton_pode_gruppe, &beton_pode, nullptr, TRUE);
    DomGetMaterialRef(mate, "betonstahl_lauf", nullptr, nullptr, &betonstahl_lauf, nullptr, TRUE);
    DomGetMaterialRef(mate, "betonstahl_pode", nullptr, nullptr, &betonstahl_pode, nullptr, TRUE);
    if (const QVDOMHANDLE beton = QVDOM_FindFirstChild(mate, "beton_lauf"))
        epsL = QVDOM_HasAttr(beton, "epsL") ? PerMilleOfRatio(QVDOM_GetDouble(beton, "epsL")) : 0.5;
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
