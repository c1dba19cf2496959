/*
 * Binds the members of a position's records to their stored keys and, for many of them, to a
 * range, label, format and default. The tables are function-local statics, built on first use and
 * handed out by reference. Some stored elements draw their values from two records, RovaInput and
 * RovaKeptInput; RovaSplitFields joins partial tables for these and sends each part to its own
 * record. At the end the declarations are gathered into one flat list of ranges.
 */
#include "rovacalc/RovaFields.h"

#include <vector>

#include "frame/InputRange.h"

namespace {

using D = RovaInput;
using B = RecordBinder<RovaInput>;
using KD = RovaKeptInput;
using KB = RecordBinder<RovaKeptInput>;
using G = RecordBinder<RovaInput::GridLasten>;
using K = RecordBinder<RovaInput::RovaLasten>;

constexpr auto I = FieldRange::kIndex;
constexpr auto N = FieldRange::kNumber;

// Plausible ranges (units as the pages enter them): a section dimension or
// edge value up to 100 m (10000 cm), the largest members built are a fraction
// of that; section forces up to 10^6 kN and moments up to 10^6 kNm (a bridge
// pier carries about 10^5 kN); the plate's bar spacing 1 to 100 cm, its
// cover 0 to 50 cm and its directions within one turn either way. The
// choices have the entries of their lists: the three crack widths of the
// code tables (wkid), the plate's six bar diameters 6 to 16 mm, the six
// action groups of a load case or collective, the check switches of a
// collective and the design situations, each on or off. A new plate is
// reinforced with 10 mm bars (entry 2) at 20 cm and 3 cm cover, u along x
// and v across it; a new position is checked in the persistent and
// transient design situation.

// A load value: the unit follows the mode (kN, kNm or per metre of a plate),
// the pages say it.
constexpr FieldRange load(const char* element, const char* key, const char* label) {
    // One symmetric range serves forces and moments alike, so a sign convention never makes a
    // value fall outside it. The unit stays empty here.
    return {element, key, label, -1e6, 1e6, "", N, nullptr, kPlausibilityBound};
}
// A switch is an index from 0 to 1, so a stored 2 lies outside the range. The default is off
// unless the caller passes another; of the rows below only TragSV does.
constexpr FieldRange onOff(const char* element, const char* key, const char* label, double def = 0) {
    return {element, key, label, 0, 1, "", I, nullptr, kListEntries, def};
}
// The value is a position in the list of diameters, not a size in millimetres: six entries give 0
// to 5, and the default 2 is the third entry.
constexpr FieldRange diameter(const char* key) {
    return {"PlatData", key, "Stabdurchmesser \"%s\"", 0, 5, "", I, nullptr, kListEntries, 2};
}
// The lower bound of 1 cm keeps a spacing of 0 out of the range. The print format carries the unit
// itself, so the default reads 20.00 [cm] and needs no unit added.
constexpr FieldRange spacing(const char* key) {
    return {"PlatData", key, "Stababstand %s", 1.0, 100.0, "cm", N, "%.2lf [cm]", kPlausibilityBound, 20.0};
}
// Unlike a spacing, a cover of 0 lies within the range.
constexpr FieldRange cover(const char* key) {
    return {"PlatData", key, "Betondeckung %s", 0.0, 50.0, "cm", N, "%.2lf [cm]", kPlausibilityBound, 3.0};
}
// Label and default are parameters because the two directions differ in both. The degree sign
// needs no split literal, since the bracket after it is not a hex digit.
constexpr FieldRange angle(const char* key, const char* label, double def) {
    return {"PlatData", key, label, -360.0, 360.0, "Grad", N, "%.2lf [\xC2\xB0]", kPlausibilityBound, def};
}

// The values held in lists, one row per list.
const FieldRange kListFields[] = {
    {"MassLiniendaten", "Wert", "Abmessung %d des Querschnitts", -10000.0, 10000.0, "cm", N, "%.2lf [cm]",
     kPlausibilityBound},
    {"Liniendaten", "Wert", "Kantenwert %d des Querschnitts", -10000.0, 10000.0, "cm", N, nullptr, kPlausibilityBound},
    {"system", "SchubPX", "Ersatzhohlkasten Punkt %d y", -10000.0, 10000.0, "cm", N, nullptr, kPlausibilityBound},
    {"system", "SchubPY", "Ersatzhohlkasten Punkt %d z", -10000.0, 10000.0, "cm", N, nullptr, kPlausibilityBound},
};

}  // namespace

// Keeps pointers to the partial tables, which must therefore outlive this object, and copies their
// declarations into one list in the order of the parts. The loop goes over m_parts because the
// parameter has already been moved from. The lambda is generic since the two kinds of table are
// different types.
RovaSplitFields::RovaSplitFields(std::vector<Part> parts) : m_parts(std::move(parts)) {
    for (const Part& part : m_parts)
        std::visit(
            [this](const auto* rows) {
                m_declarations.insert(m_declarations.end(), rows->Declarations().begin(), rows->Declarations().end());
            },
            part);
}

// get_if yields null when the part belongs to the other record, and std::get then takes the kept
// table. The function handles just these two pointer types; a further type in Part would end in an
// exception from std::get, here and in Write and OutOfRange.
void RovaSplitFields::Read(QVDOMHANDLE element, RovaInput& ein, RovaKeptInput& kept) const {
    for (const Part& part : m_parts) {
        if (auto* rows = std::get_if<const B*>(&part))
            (*rows)->Read(element, ein);
        else
            std::get<const KB*>(part)->Read(element, kept);
    }
}

// The parts are written in their stored order, not grouped by record, so values of both records
// can alternate within one element.
void RovaSplitFields::Write(QVDOMHANDLE element, RovaInput& ein, RovaKeptInput& kept) const {
    for (const Part& part : m_parts) {
        if (auto* rows = std::get_if<const B*>(&part))
            (*rows)->Write(element, ein);
        else
            std::get<const KB*>(part)->Write(element, kept);
    }
}

// Needs only the element and neither record, which is why a single visit covers both kinds of
// table. The result lists the keys in the order of the parts.
std::vector<const char*> RovaSplitFields::Absent(QVDOMHANDLE element) const {
    std::vector<const char*> absent;
    for (const Part& part : m_parts) {
        const std::vector<const char*> keys =
            std::visit([element](const auto* rows) { return rows->Absent(element); }, part);
        absent.insert(absent.end(), keys.begin(), keys.end());
    }
    return absent;
}

// Each part is tested against its own record, but the findings of both go to the same visitor,
// which cannot tell from the call which record a value came from.
void RovaSplitFields::OutOfRange(const RovaInput& ein, const RovaKeptInput& kept,
                                 const std::function<void(const FieldRange&, double value)>& visit) const {
    for (const Part& part : m_parts) {
        if (auto* rows = std::get_if<const B*>(&part))
            (*rows)->OutOfRange(ein, visit);
        else
            std::get<const KB*>(part)->OutOfRange(kept, visit);
    }
}

// The partial tables are static because the joined table stores their addresses; as plain locals
// they would be gone after the first call. In this group wkid alone is given a range, 0 to 2 for
// its three crack widths; the other rows name just a key and a member.
const RovaSplitFields& RovaSystemFields() {
    static const B ein{
        B::Code("Norm", &D::m_Norm, -1),
        B::Int("Bildungsart", &D::m_Bildungsart),
        B::Int("Belastungsart", &D::m_Belastungsart),
        B::Int("Nachweis_FB102", &D::m_Nachweis_FB102),
        B::Int("BetonID", &D::m_BetonID),
        B::Int("BiegeStahlID", &D::m_BiegeStahlID),
        B::Int("SchubStahlID", &D::m_SchubStahlID),
        B::Int("Querschnitt", &D::m_Querschnitt),
        B::Int(&D::m_wkid,
               {"system", "wkid", "Rissbreite \"wkid\"", 0, 2, "", I, nullptr,
                "the three crack widths of the limiting-diameter tables (EN 1992-1-1 Table 7.2N, DIN 1045-1 "
                "Tabelle 20)"}),
        B::Int("Flaebem", &D::m_Flaebem),
    };
    static const KB kept{
        KB::Int("LKManuell", &KD::m_LKManuell),
    };
    static const RovaSplitFields fields({&ein, &kept});
    return fields;
}

// Four parts alternate between the kept and the entered record so that the values follow one
// another as xs, ys, SchubTeff, SchubTheta, SchubDm, SchubNachweisTyp, Schub. Merging the parts by
// record would change that sequence. SchubTeff is the one value here with a declared range, and 0
// lies within it.
const RovaSplitFields& RovaSystemValues() {
    static const KB centroid{
        KB::Real("xs", &KD::m_xs),
        KB::Real("ys", &KD::m_ys),
    };
    static const B wall{
        B::Real(&D::m_SchubTeff, {"system", "SchubTeff", "Wanddicke des Ersatzhohlkastens", 0.0, 10000.0, "cm", N,
                                  nullptr, kPlausibilityBound}),
    };
    static const KB strut{
        KB::Real("SchubTheta", &KD::m_SchubTheta),
    };
    static const B shear{
        B::Int("SchubDm", &D::m_SchubDm),
        B::Int("SchubNachweisTyp", &D::m_SchubNachweisTyp),
        B::Int("Schub", &D::m_Schub),
    };
    static const RovaSplitFields fields({&centroid, &wall, &strut, &shear});
    return fields;
}

// These rows carry no range or default. m_Berechnung is more than a matter of output: in beam mode
// it makes RovaCalcPosition run its second pass.
const RecordBinder<RovaInput>& RovaOutputFields() {
    static const B fields{
        B::Int("Berechnung", &D::m_Berechnung),   B::Int("GrafDehn", &D::m_GrafDehn),
        B::Int("GrafQuer", &D::m_GrafQuer),       B::Int("GrafSpann", &D::m_GrafSpann),
        B::Int("TabEingabe", &D::m_TabEingabe),   B::Int("TabNachweis", &D::m_TabNachweis),
        B::Int("Zusammenfassung", &D::m_Zusammenfassung),
    };
    return fields;
}

// Diameters, spacings and covers each exist for bottom and top in u and v, and the four rows of a
// kind share one range and default through the helpers. A bound changed in a helper therefore
// applies to all four. The angles start at 0 and 90 degrees, which sets v at right angles to u.
const RecordBinder<RovaInput>& RovaPlateFields() {
    static const B fields{
        B::Int(&D::m_durch_unten_u, diameter("durch_unten_u")),
        B::Int(&D::m_durch_oben_u, diameter("durch_oben_u")),
        B::Int(&D::m_durch_unten_v, diameter("durch_unten_v")),
        B::Int(&D::m_durch_oben_v, diameter("durch_oben_v")),
        B::Number(&D::m_abst_unten_u, spacing("abst_unten_u")),
        B::Number(&D::m_abst_oben_u, spacing("abst_oben_u")),
        B::Number(&D::m_abst_unten_v, spacing("abst_unten_v")),
        B::Number(&D::m_abst_oben_v, spacing("abst_oben_v")),
        B::Number(&D::m_deck_unten_u, cover("deck_unten_u")),
        B::Number(&D::m_deck_oben_u, cover("deck_oben_u")),
        B::Number(&D::m_deck_unten_v, cover("deck_unten_v")),
        B::Number(&D::m_deck_oben_v, cover("deck_oben_v")),
        B::Number(&D::m_alfa_u, angle("alfa_u", "Winkel x-u", 0.0)),
        B::Number(&D::m_alfa_v, angle("alfa_v", "Winkel x-v", 90.0)),
    };
    return fields;
}

// Belongs to the same element as the plate values but stands in a table of its own, so reading or
// writing RovaPlateFields leaves the switch alone. The stored key is Bemessen, although the member
// is called m_PlatteBemessen.
const RecordBinder<RovaInput>& RovaPlateDesignField() {
    static const B fields{
        B::Int(&D::m_PlatteBemessen, onOff("PlatData", "Bemessen", "Netz bemessen")),
    };
    return fields;
}

// TragSV starts switched on and the other five off. Each situation is an independent switch, so
// the ranges alone allow several at once, or none.
const RecordBinder<RovaInput>& RovaSituationFields() {
    static const B fields{
        B::Int(&D::m_TragSV, onOff("Einwirkungen", "TragSV", "Bemessungssituation \"TragSV\"", 1)),
        B::Int(&D::m_TragA, onOff("Einwirkungen", "TragA", "Bemessungssituation \"TragA\"")),
        B::Int(&D::m_staendig, onOff("Einwirkungen", "staendig", "Bemessungssituation \"staendig\"")),
        B::Int(&D::m_haeufig, onOff("Einwirkungen", "haeufig", "Bemessungssituation \"haeufig\"")),
        B::Int(&D::m_nichthaeufig, onOff("Einwirkungen", "nichthaeufig", "Bemessungssituation \"nichthaeufig\"")),
        B::Int(&D::m_selten, onOff("Einwirkungen", "selten", "Bemessungssituation \"selten\"")),
    };
    return fields;
}

const RecordBinder<RovaInput::GridLasten>& RovaLoadRowFields() {
    using R = RovaInput::GridLasten;
    constexpr const char* e = "GridLastdaten";
    // Takes two values in a fixed order, first the name of the load and then the number of the
    // load case, as in "Last Vy des Lastfalls 3". The label of Gruppe has just the number, so the
    // two kinds of label cannot be completed with the same arguments.
    constexpr const char* last = "Last %s des Lastfalls %d";
    static const G fields{
        G::Int("Nummer", &R::Nummer),
        G::Int(&R::Gruppe, {e, "Gruppe", "Gruppe des Lastfalls %d", 0, 5, "", I, nullptr, kListEntries}),
        G::Int("Lastkollektiv", &R::Lastkollektiv),
        G::Int("Lastfall", &R::Lastfall),
        G::Text("Lasttext", &R::Lasttext),
        G::Number(&R::N, load(e, "N", last)),
        G::Number(&R::Vy, load(e, "Vy", last)),
        G::Number(&R::Vz, load(e, "Vz", last)),
        G::Number(&R::Mt, load(e, "Mt", last)),
        G::Number(&R::My, load(e, "My", last)),
        G::Number(&R::Mz, load(e, "Mz", last)),
        G::Number(&R::myy, load(e, "myy", last)),
        G::Number(&R::mxy, load(e, "mxy", last)),
    };
    return fields;
}

// The eight load values share the helper, and with it the limits, of the load rows, so a
// collective is held to the same bounds as a single row. The element differs, which keeps equal
// keys such as N apart in the flat list. The six check switches start off.
const RecordBinder<RovaInput::RovaLasten>& RovaCollectiveFields() {
    using R = RovaInput::RovaLasten;
    constexpr const char* e = "RovaLastdaten";
    constexpr const char* last = "Last %s der Kombination %d";
    static const K fields{
        K::Int("Nummer", &R::Nummer),
        K::Int(&R::Gruppe, {e, "Gruppe", "Gruppe der Kombination %d", 0, 5, "", I, nullptr, kListEntries}),
        K::Text("Lasttext", &R::Lasttext),
        K::Number(&R::N, load(e, "N", last)),
        K::Number(&R::Vy, load(e, "Vy", last)),
        K::Number(&R::Vz, load(e, "Vz", last)),
        K::Number(&R::Mt, load(e, "Mt", last)),
        K::Number(&R::My, load(e, "My", last)),
        K::Number(&R::Mz, load(e, "Mz", last)),
        K::Number(&R::myy, load(e, "myy", last)),
        K::Number(&R::mxy, load(e, "mxy", last)),
        K::Int(&R::Nach_MN, onOff(e, "Nach_MN", "Nachweis \"Nach_MN\" der Kombination %d")),
        K::Int(&R::Nach_QT, onOff(e, "Nach_QT", "Nachweis \"Nach_QT\" der Kombination %d")),
        K::Int(&R::Nach_BEM, onOff(e, "Nach_BEM", "Nachweis \"Nach_BEM\" der Kombination %d")),
        K::Int(&R::Nach_ZI, onOff(e, "Nach_ZI", "Nachweis \"Nach_ZI\" der Kombination %d")),
        K::Int(&R::Nach_ZII, onOff(e, "Nach_ZII", "Nachweis \"Nach_ZII\" der Kombination %d")),
        K::Int(&R::Nach_RISS, onOff(e, "Nach_RISS", "Nachweis \"Nach_RISS\" der Kombination %d")),
    };
    return fields;
}

// One declaration stands for every entry of a list, and its label takes the entry's number. The
// element is needed as well as the key: MassLiniendaten and Liniendaten both use "Wert".
const FieldRange& RovaListField(std::string_view element, std::string_view key) {
    return RequiredField(kListFields, element, key);
}

// The first number counts the edge values, the second the dimensions. A circle has 1 + 20 = 21
// edge values and a ring 2 + 20 = 22, so the segments begin at index 1 and index 2.
RovaSectionValueCounts RovaValueCountsOf(int querschnitt) {
    // Rectangle and plate: the four edges, height and width; the T-beam's
    // ten candidate edges and twelve dimensions; circle and ring: the
    // diameters ahead of the twenty edges of the outline.
    switch (querschnitt) {
        case RovaInput::kRechteck:
        case RovaInput::kPlatte: return {4, 2};
        case RovaInput::kPlattenbalken: return {10, 12};
        case RovaInput::kKreis: return {21, 1};
        case RovaInput::kKreisring: return {22, 2};
        // An unknown kind gets a value-initialised result and raises no error.
        default: return {};
    }
}

std::span<const FieldRange> RovaFieldRanges() {
    // Filled once by the lambda and then unchanged, so the returned span stays valid until the
    // program ends. The rows are copies, and calling the functions inside builds their tables
    // first if nothing has used them yet. A new table of ranges has to be added here to appear in
    // the list.
    static const std::vector<FieldRange> all = [] {
        std::vector<FieldRange> v;
        auto add = [&v](std::span<const FieldRange> rows) { v.insert(v.end(), rows.begin(), rows.end()); };
        add(RovaSystemFields().Declarations());
        add(kListFields);
        add(RovaSystemValues().Declarations());
        add(RovaCollectiveFields().Declarations());
        add(RovaLoadRowFields().Declarations());
        add(RovaSituationFields().Declarations());
        add(RovaPlateFields().Declarations());
        add(RovaPlateDesignField().Declarations());
        return v;
    }();
    return all;
}
