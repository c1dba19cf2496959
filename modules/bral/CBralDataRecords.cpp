// The records of a corbel position and their elements: geometry ("geom"),
// loads ("last"), chosen reinforcement ("bewe") and materials ("mate").
#include "bralcalc/BralFields.h"
#include "bralcalc/BralInput.h"
#include "bral/CBralData.h"
#include "frame/RecordBinder.h"
#include "materials/MaterialReference.h"

namespace {

// The stored keys of the records in document order, each bound to its
// declaration; a missing key reads as 0 or "".
using G = CBralData::BralGeom;
using L = CBralData::BralLast;
using B = CBralData::BralBewe;
using GB = RecordBinder<G>;
using LB = RecordBinder<L>;
using BB = RecordBinder<B>;

const GB kGeomFields{"geom", bralcalc::BralFields(), {
    GB::Int("mitkonsole", &G::mitkonsole),
    GB::Int("mitbalken", &G::mitbalken),
    GB::Text("bral_bez", &G::bral_bez),
    GB::Text("balk_bez", &G::balk_bez),
    GB::Number("breite_s", &G::breite_s),
    GB::Number("dicke_s", &G::dicke_s),
    GB::Number("delta_s", &G::delta_s),
    GB::Number("hno_s", &G::hno_s),
    GB::Number("aufh", &G::aufh),
    GB::Number("hoehea_k", &G::hoehea_k),
    GB::Number("hoehev_k", &G::hoehev_k),
    GB::Number("dicke_k", &G::dicke_k),
    GB::Number("ausk_k", &G::ausk_k),
    GB::Number("dicke_l", &G::dicke_l),
    GB::Number("breite_l", &G::breite_l),
    GB::Number("hoehe_l", &G::hoehe_l),
    GB::Number("a_k", &G::a_k),
    GB::Number("a_b", &G::a_b),
    GB::Number("breite_b", &G::breite_b),
    GB::Number("hoehe_t", &G::hoehe_t),
    GB::Number("hoehe_b", &G::hoehe_b),
    GB::Number("ausk_b", &G::ausk_b),
    GB::Number("voute_b", &G::voute_b),
    GB::Number("hso_k", &G::hso_k),
    GB::Number("hss_k", &G::hss_k),
    GB::Number("hs_s", &G::hs_s),
    GB::Number("hs_b", &G::hs_b),
    GB::Number("dsn_k", &G::dsn_k),
    GB::Number("dsn_b", &G::dsn_b),
    GB::Number("sap", &G::sap),
    GB::Number("sdsn", &G::sdsn),
}};

const LB kLastFields{"last", bralcalc::BralFields(), {
    LB::Int("nr", &L::nr),
    LB::Text("nameg", &L::nameg),
    LB::Text("nameq", &L::nameq),
    LB::Number("gamg", &L::gamg),
    LB::Number("gamq", &L::gamq),
    LB::Number("fvg", &L::fvg),
    LB::Number("fhg", &L::fhg),
    LB::Number("fvq", &L::fvq),
    LB::Number("fhq", &L::fhq),
    LB::Text("snameg", &L::snameg),
    LB::Text("snameq", &L::snameq),
    LB::Number("sfvg", &L::sfvg),
    LB::Number("smg", &L::smg),
    LB::Number("sfvq", &L::sfvq),
    LB::Number("smq", &L::smq),
}};

const BB kBeweFields{"bewe", bralcalc::BralFields(), {
    BB::Int("vb", &B::vb),
    BB::Int("bewe_aus", &B::bewe_aus),
    BB::Number("doz", &B::doz),
    BB::Number("asoz", &B::asoz),
    BB::Number("duz", &B::duz),
    BB::Number("asuz", &B::asuz),
    BB::Number("ds", &B::ds),
    BB::Number("ass", &B::ass),
    BB::Number("dv", &B::dv),
    BB::Number("asv", &B::asv),
    BB::Number("dh", &B::dh),
    BB::Number("ash", &B::ash),
    BB::Number("dhs", &B::dhs),
    BB::Number("ashs", &B::ashs),
}};

}  // namespace

// The geometry of the variant, the safety factors of both.
std::vector<const char*> CBralData::BralGeom::AbsentInput(QVDOMHANDLE element, bool corbel) {
    const bralcalc::Variant variant = corbel ? bralcalc::Variant::Corbel : bralcalc::Variant::BeamEnd;
    return kGeomFields.Absent(element, [variant](std::string_view key) {
        for (const bralcalc::GeomField& f : bralcalc::GeomFields())
            if (key == f.key) return f.variant == variant || f.variant == bralcalc::Variant::Unknown;
        return false;
    });
}

// The factors and forces of the load; the column's loads, which the corbel's
// report shows, only for a corbel. The names are texts.
std::vector<const char*> CBralData::BralLast::AbsentInput(QVDOMHANDLE element, bool corbel) {
    return kLastFields.Absent(element, [corbel](std::string_view key) {
        if (key == "nr" || key.find("name") != std::string_view::npos) return false;
        if (key == "sfvg" || key == "smg" || key == "sfvq" || key == "smq") return corbel;
        return true;
    });
}

// The six diameters and chosen areas; the bond zone and the output switch
// do not enter the calculation.
std::vector<const char*> CBralData::BralBewe::AbsentInput(QVDOMHANDLE element, bool) {
    return kBeweFields.Absent(element, [](std::string_view key) { return key != "vb" && key != "bewe_aus"; });
}

void CBralData::BralGeom::ReadData(QVDOMHANDLE element) { kGeomFields.Read(element, *this); }
void CBralData::BralGeom::WriteData(QVDOMHANDLE element) { kGeomFields.Write(element, *this); }
void CBralData::BralGeom::Reset() { kGeomFields.Reset(*this); }
std::vector<CDouble*> CBralData::BralGeom::Numbers() { return kGeomFields.Numbers(*this); }
std::optional<double> CBralData::BralGeom::StoredValue(std::string_view key) const {
    return kGeomFields.ValueOf(*this, key);
}
const FieldRange* CBralData::BralGeom::DeclarationOf(CDouble BralGeom::*field) {
    return kGeomFields.DeclarationOf(field);
}

void CBralData::BralLast::ReadData(QVDOMHANDLE element) { kLastFields.Read(element, *this); }
void CBralData::BralLast::WriteData(QVDOMHANDLE element) { kLastFields.Write(element, *this); }
void CBralData::BralLast::Reset() { kLastFields.Reset(*this); }
std::vector<CDouble*> CBralData::BralLast::Numbers() { return kLastFields.Numbers(*this); }
std::optional<double> CBralData::BralLast::StoredValue(std::string_view key) const {
    return kLastFields.ValueOf(*this, key);
}
const FieldRange* CBralData::BralLast::DeclarationOf(CDouble BralLast::*field) {
    return kLastFields.DeclarationOf(field);
}

void CBralData::BralBewe::ReadData(QVDOMHANDLE element) { kBeweFields.Read(element, *this); }
void CBralData::BralBewe::WriteData(QVDOMHANDLE element) { kBeweFields.Write(element, *this); }
void CBralData::BralBewe::Reset() { kBeweFields.Reset(*this); }
std::vector<CDouble*> CBralData::BralBewe::Numbers() { return kBeweFields.Numbers(*this); }
std::optional<double> CBralData::BralBewe::StoredValue(std::string_view key) const {
    return kBeweFields.ValueOf(*this, key);
}
const FieldRange* CBralData::BralBewe::DeclarationOf(CDouble BralBewe::*field) {
    return kBeweFields.DeclarationOf(field);
}

void CBralData::BralMate::ReadData(QVDOMHANDLE input) {
    const QVDOMHANDLE e = QVDOM_FindFirstChild(input, "mate");
    if (!e) return;
    DomGetMaterialRef(e, "beton_konsole", nullptr, &beton_konsole_gruppe, &beton_konsole, nullptr, TRUE);
    DomGetMaterialRef(e, "beton_balken", nullptr, &beton_balken_gruppe, &beton_balken, nullptr, TRUE);
    DomGetMaterialRef(e, "betonstahl_konsole", nullptr, nullptr, &betonstahl_konsole, nullptr, TRUE);
    DomGetMaterialRef(e, "betonstahl_balken", nullptr, nullptr, &betonstahl_balken, nullptr, TRUE);
}

void CBralData::BralMate::WriteData(QVDOMHANDLE input, NormCode norm) {
    QVDOMHANDLE e = QVDOM_FindFirstChild(input, "mate");
    if (!e) e = QVDOM_AddChildElement(input, "mate");
    DomSetMaterialRef(e, "beton_konsole", "Beton", beton_konsole_gruppe, beton_konsole, norm, "");
    DomSetMaterialRef(e, "beton_balken", "Beton", beton_balken_gruppe, beton_balken, norm, "");
    DomSetMaterialRef(e, "betonstahl_konsole", "Stahl", "Betonstahl", betonstahl_konsole, norm, "");
    DomSetMaterialRef(e, "betonstahl_balken", "Stahl", "Betonstahl", betonstahl_balken, norm, "");
}

void CBralData::BralMate::Reset() {
    beton_konsole_gruppe.clear();
    beton_konsole.clear();
    beton_balken_gruppe.clear();
    beton_balken.clear();
    betonstahl_konsole.clear();
    betonstahl_balken.clear();
}
