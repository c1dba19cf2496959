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
#include "stov/StovText.h"
#include "stovcalc/StovFields.h"
#include "system/FormatText.h"

namespace {

// The stored fields of the records in document order, one row each
// (stovcalc/StovFields.h, which the calculation reads through as well):
// integers and formula numbers; a missing key reads as 0.
using L = CStovData::StovLauf;
using P = CStovData::StovPode;
using R = CStovData::StovRisse;
using F = CStovData::StovBrand;

const RecordBinder<L> kLaufFields = StovLaufRows<L>();
const RecordBinder<P> kPodeFields = StovPodeRows<P>();
const RecordBinder<F> kLaufFire = StovFireRows<F>("laufgruppe");
const RecordBinder<F> kPodeFire = StovFireRows<F>("podegruppe");
const RecordBinder<R> kRisseFields = StovRisseRows<R>();

// The declarations of every row, in the order of the records: a flight
// with its fire block, a landing with its, the crack input.
std::vector<FieldRange> allDeclarations() {
    std::vector<FieldRange> all;
    for (const auto& d : {kLaufFields.Declarations(), kLaufFire.Declarations(), kPodeFields.Declarations(),
                          kPodeFire.Declarations(), kRisseFields.Declarations()})
        all.insert(all.end(), d.begin(), d.end());
    return all;
}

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
    (kind == 0 ? kLaufFire : kPodeFire).Read(e, b);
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
    for (const char* key : kLaufFire.Absent(e, [&](std::string_view k) { return b.brand || k == "brand"; }))
        absent.push_back(key);
}

void writeBrand(QVDOMHANDLE e, CStovData::StovBrand& b) { (b.kind == 0 ? kLaufFire : kPodeFire).Write(e, b); }

}  // namespace

std::span<const FieldRange> StovFieldRanges() {
    static const std::vector<FieldRange> all = allDeclarations();
    return all;
}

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

const FieldRange* CStovData::StovRisse::DeclarationOf(CDouble StovRisse::*field) {
    return kRisseFields.DeclarationOf(field);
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
    if (const QVDOMHANDLE beton = QVDOM_FindFirstChild(mate, "beton_lauf")) {
        epsL = QVDOM_HasAttr(beton, "epsL") ? PerMilleOfRatio(QVDOM_GetDouble(beton, "epsL")) : 0.5;
        epsLStored = std::isfinite(epsL.GetValue()) ? std::string() : QVDOM_GetString(beton, "epsL");
    }
}

std::string CStovData::StovMate::EpsLOutOfRange(const std::string& label) const {
    const FieldRange& f = stovrows::kEpsLField;
    if (std::isfinite(epsL.GetValue()) || epsLStored.empty()) return FieldOutOfRange(f, label, epsL.GetValue());
    // The ratio as the file has it: its value in per mille has no number.
    return FormatTextV(StovTranslate("StovData", "%s = %s · 1000 %s (als Verhältnis gespeichert) liegt nicht zwischen "
                                                 "%s und %s %s."),
                       label, epsLStored, f.unit, RangeNumberText(f.min), RangeNumberText(f.max), f.unit);
}

void CStovData::StovMate::WriteData(QVDOMHANDLE input, NormCode norm) {
    QVDOMHANDLE mate = QVDOM_FindFirstChild(input, "mate");
    if (!mate) mate = QVDOM_AddChildElement(input, "mate");
    DomSetMaterialRef(mate, "beton_lauf", "Beton", beton_lauf_gruppe, beton_lauf, norm, "");
    DomSetMaterialRef(mate, "beton_pode", "Beton", beton_pode_gruppe, beton_pode, norm, "");
    DomSetMaterialRef(mate, "betonstahl_lauf", "Stahl", "Betonstahl", betonstahl_lauf, norm, "");
    DomSetMaterialRef(mate, "betonstahl_pode", "Stahl", "Betonstahl", betonstahl_pode, norm, "");
    // A value beyond a double in per mille (the stored ratio 1e308) keeps
    // the text it was read from: "inf" is no number any reader takes.
    if (const QVDOMHANDLE beton = QVDOM_FindFirstChild(mate, "beton_lauf")) {
        if (std::isfinite(epsL.GetValue()))
            QVDOM_SetDouble(beton, "epsL", epsL.GetValue() / 1000.0);
        else if (!epsLStored.empty())
            QVDOM_SetString(beton, "epsL", epsLStored);
    }
}

void CStovData::StovMate::Reset() {
    beton_lauf_gruppe.clear();
    beton_lauf.clear();
    beton_pode_gruppe.clear();
    beton_pode.clear();
    betonstahl_lauf.clear();
    betonstahl_pode.clear();
    epsL = 0.0;
    epsLStored.clear();
}
