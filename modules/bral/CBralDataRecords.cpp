// The records of a corbel position and their elements: geometry ("geom"),
// loads ("last"), chosen reinforcement ("bewe") and materials ("mate").
#include "bralcalc/BralInput.h"
#include "bral/CBralData.h"
#include "materials/MaterialReference.h"

namespace {

// The records' rows (bralcalc/BralFields.h), as the calculation reads them.
const auto& kGeomFields = bralcalc::GeomRows<CDouble>();
const auto& kLastFields = bralcalc::LastRows<CDouble>();
const auto& kBeweFields = bralcalc::BeweRows<CDouble>();

using GeomNumber = CDouble bralcalc::GeomRecord<CDouble>::*;
using LastNumber = CDouble bralcalc::LastRecord<CDouble>::*;
using BeweNumber = CDouble bralcalc::BeweRecord<CDouble>::*;

}  // namespace

// The geometry of the variant, the safety factors of both.
std::vector<const char*> CBralData::BralGeom::AbsentInput(QVDOMHANDLE element, bool corbel) {
    // The flag is turned into the enum first, because the rows carry their variant as this enum
    // and the filter below compares against it.
    const bralcalc::Variant variant = corbel ? bralcalc::Variant::Corbel : bralcalc::Variant::BeamEnd;
    return kGeomFields.Absent(element, [variant](std::string_view key) {
        // The first row with the key decides. A row marked Unknown belongs to both variants and
        // passes for either, while a row of the other variant is turned down: with corbel false, a
        // BeamEnd row gives true and a Corbel row false.
        for (const bralcalc::GeomField& f : bralcalc::GeomFields())
            if (key == f.key) return f.variant == variant || f.variant == bralcalc::Variant::Unknown;
        // A key found in no row is not counted as input of the variant.
        return false;
    });
}

// The factors and forces of the load; the column's loads, which the corbel's
// report shows, only for a corbel. The names are texts.
std::vector<const char*> CBralData::BralLast::AbsentInput(QVDOMHANDLE element, bool corbel) {
    // The filter lists exceptions, so a row added to the load record counts as needed input for
    // both variants unless it is excluded here.
    return kLastFields.Absent(element, [corbel](std::string_view key) {
        // "nr" must match as a whole, but "name" is looked for anywhere in the key, so a numeric
        // row whose key happens to contain it would be skipped too.
        if (key == "nr" || key.find("name") != std::string_view::npos) return false;
        if (key == "sfvg" || key == "smg" || key == "sfvq" || key == "smq") return corbel;
        return true;
    });
}

// The six diameters and chosen areas; the bond zone and the output switch
// do not enter the calculation.
std::vector<const char*> CBralData::BralBewe::AbsentInput(QVDOMHANDLE element, bool) {
    // The variant flag stays unnamed because the same keys count for corbel and beam end.
    return kBeweFields.Absent(element, [](std::string_view key) { return key != "vb" && key != "bewe_aus"; });
}

// One row table drives reading, writing, resetting and lookup, so these methods cover the same
// fields and the record itself is passed in each time.
void CBralData::BralGeom::ReadData(QVDOMHANDLE element) { kGeomFields.Read(element, *this); }
void CBralData::BralGeom::WriteData(QVDOMHANDLE element) { kGeomFields.Write(element, *this); }
void CBralData::BralGeom::Reset() { kGeomFields.Reset(*this); }
std::vector<CDouble*> CBralData::BralGeom::Numbers() { return kGeomFields.Numbers(*this); }
std::optional<double> CBralData::BralGeom::StoredValue(std::string_view key) const {
    return kGeomFields.ValueOf(*this, key);
}
// The cast goes from a member pointer of the derived record to one of its base. It is valid only
// for members the base declares, so a CDouble added directly to BralGeom must not be passed here.
const FieldRange* CBralData::BralGeom::DeclarationOf(CDouble BralGeom::*field) {
    // Every number of the record is one of its rows' members.
    return kGeomFields.DeclarationOf(static_cast<GeomNumber>(field));
}

void CBralData::BralLast::ReadData(QVDOMHANDLE element) { kLastFields.Read(element, *this); }
void CBralData::BralLast::WriteData(QVDOMHANDLE element) { kLastFields.Write(element, *this); }
void CBralData::BralLast::Reset() { kLastFields.Reset(*this); }
std::vector<CDouble*> CBralData::BralLast::Numbers() { return kLastFields.Numbers(*this); }
std::optional<double> CBralData::BralLast::StoredValue(std::string_view key) const {
    return kLastFields.ValueOf(*this, key);
}
const FieldRange* CBralData::BralLast::DeclarationOf(CDouble BralLast::*field) {
    return kLastFields.DeclarationOf(static_cast<LastNumber>(field));
}

void CBralData::BralBewe::ReadData(QVDOMHANDLE element) { kBeweFields.Read(element, *this); }
void CBralData::BralBewe::WriteData(QVDOMHANDLE element) { kBeweFields.Write(element, *this); }
void CBralData::BralBewe::Reset() { kBeweFields.Reset(*this); }
std::vector<CDouble*> CBralData::BralBewe::Numbers() { return kBeweFields.Numbers(*this); }
std::optional<double> CBralData::BralBewe::StoredValue(std::string_view key) const {
    return kBeweFields.ValueOf(*this, key);
}
const FieldRange* CBralData::BralBewe::DeclarationOf(CDouble BralBewe::*field) {
    return kBeweFields.DeclarationOf(static_cast<BeweNumber>(field));
}

// Takes the parent of "mate", not the element itself. Without that child the members keep their
// old values, so a reused record needs Reset first.
void CBralData::BralMate::ReadData(QVDOMHANDLE input) {
    const QVDOMHANDLE e = QVDOM_FindFirstChild(input, "mate");
    if (!e) return;
    DomGetMaterialRef(e, "beton_konsole", nullptr, &beton_konsole_gruppe, &beton_konsole, nullptr, TRUE);
    DomGetMaterialRef(e, "beton_balken", nullptr, &beton_balken_gruppe, &beton_balken, nullptr, TRUE);
    // For the steels only the name is read back, as WriteData gives both the fixed group
    // "Betonstahl".
    DomGetMaterialRef(e, "betonstahl_konsole", nullptr, nullptr, &betonstahl_konsole, nullptr, TRUE);
    DomGetMaterialRef(e, "betonstahl_balken", nullptr, nullptr, &betonstahl_balken, nullptr, TRUE);
}

void CBralData::BralMate::WriteData(QVDOMHANDLE input, NormCode norm) {
    QVDOMHANDLE e = QVDOM_FindFirstChild(input, "mate");
    // An existing "mate" is reused, so writing twice adds no second element, of which ReadData
    // would see only the first.
    if (!e) e = QVDOM_AddChildElement(input, "mate");
    // The element names here must stay the same as in ReadData, or a stored material is not found
    // again.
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
