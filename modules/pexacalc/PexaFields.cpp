#include "pexacalc/PexaFields.h"

#include <algorithm>
#include <vector>

#include "pexacalc/PexaRecord.h"

namespace {

constexpr auto I = FieldRange::kIndex;
constexpr auto N = FieldRange::kNumber;

// The least values that mean something, each the least step printed ("%.2f"
// of cm²/m and m) or a millimetre: a value printed 0.00 is none. 0 itself
// is taken where it stands for "not given" (no reinforcement entered, no
// column head, a circular column's width, the spans where no check needs
// them); where the calculation needs the value its own check refuses it.
constexpr double kLeastCm = 0.1;
constexpr double kLeastCm2m = 0.01;
constexpr double kLeastM = 0.01;

// Plausible ranges (units of the record): a slab up to 5 m thick (the
// thickest foundation slabs), columns, walls and heads up to 20 m, cover to
// the bar axes up to 1 m, edge distances, openings and their places up to
// 100 m, spans up to 100 m; reinforcement up to 1000 cm²/m; moments up to
// 10^5 kNm/m, the punching load from 0 up to 10^6 kN (about ten times the
// largest column loads of high-rise buildings; it is the force the column
// pushes through the slab, and the checks take its amount, so a negative one
// would be checked as if it pushed), ground pressure up to 10^5 kN/m² and
// the load factors (in per cent) up to 1000. The choices have the entries of their lists:
// the nine column kinds, the four kinds of reinforcement, the three bend-up
// angles, the six stud diameters, a floor or a base slab, the sides and
// corners of an edge or corner column, the head switches, the counts of
// load cases and openings the record holds, a rectangular or circular
// opening and the redesign switch of a load case. A new record holds 0 in
// every field that has a row.
using RB = RecordBinder<PexaEingabe>;
using R = PexaEingabe;

const RB& systemFields() {
    static const RB fields{
        RB::Int(&R::Typ, {"system", "Typ", "Die Plattenart \"Typ\"", 0, 1, "", I, nullptr, kListEntries}),
        RB::Code("Norm", &R::Norm),
        RB::Int(&R::Fall, {"system", "Fall", "Der Stützentyp \"Fall\"", 0, 8, "", I, nullptr, kListEntries}),
        RB::Int("BetonID", &R::BetonID),
        RB::Int("BetontahlID", &R::BetontahlID),
        RB::Int(&R::Lage, {"system", "Lage", "Die Lage des Randes \"Lage\"", 0, 3, "", I, nullptr, kListEntries}),
        RB::Int(&R::IbTyp, {"system", "IbTyp", "Die Bewehrungsart \"IbTyp\"", 0, 3, "", I, nullptr, kListEntries}),
        RB::Int(&R::Bdur,
                {"system", "Bdur", "Der Ankerdurchmesser \"Bdur\"", 0, kPexaDuebel - 1, "", I, nullptr, kListEntries}),
        RB::Int("Bolbild", &R::Bolbild),
        RB::Int(&R::Sauf, {"system", "Sauf", "Der Aufbiegewinkel \"Sauf\"", 0, 2, "", I, nullptr, kListEntries}),
        RB::Number(&R::Plattendicke, ZeroOr({"system", "Plattendicke", "Plattendicke", kLeastCm, 500.0, "cm", N,
                                             "%.2lf [cm]", kPlausibilityBound})),
        // "Dicke" is the column's width d_St along x (a circle's diameter),
        // "Breite" its thickness b_St along y: named as the page and the
        // report name them.
        RB::Number(&R::Breite, ZeroOr({"system", "Breite", "Stützendicke", kLeastCm, 2000.0, "cm", N, "%.2lf [cm]",
                                       kPlausibilityBound})),
        RB::Number(&R::Dicke, ZeroOr({"system", "Dicke", "Stützenbreite", kLeastCm, 2000.0, "cm", N, "%.2lf [cm]",
                                      kPlausibilityBound})),
        RB::Number(&R::cx, ZeroOr({"system", "cx", "Schwerachsabstand cx", kLeastCm, 100.0, "cm", N, "%.2lf [cm]",
                                   kPlausibilityBound})),
        RB::Number(&R::cy, ZeroOr({"system", "cy", "Schwerachsabstand cy", kLeastCm, 100.0, "cm", N, "%.2lf [cm]",
                                   kPlausibilityBound})),
        RB::Number(&R::Asx, ZeroOr({"system", "Asx", "Bewehrung as,x", kLeastCm2m, 1000.0, "cm²/m", N, "%.2lf [cm²/m]",
                                    kPlausibilityBound})),
        RB::Number(&R::Asy, ZeroOr({"system", "Asy", "Bewehrung as,y", kLeastCm2m, 1000.0, "cm²/m", N, "%.2lf [cm²/m]",
                                    kPlausibilityBound})),
        RB::Number(&R::Rb,
                   {"system", "Rb", "Randabstand Rb", -10000.0, 10000.0, "cm", N, "%.2lf [cm]", kPlausibilityBound}),
        RB::Number(&R::Rd,
                   {"system", "Rd", "Randabstand Rd", -10000.0, 10000.0, "cm", N, "%.2lf [cm]", kPlausibilityBound}),
        RB::Number(&R::Lx,
                   ZeroOr({"system", "Lx", "Stützweite lx", kLeastM, 100.0, "m", N, "%.2lf", kPlausibilityBound})),
        RB::Number(&R::Ly,
                   ZeroOr({"system", "Ly", "Stützweite ly", kLeastM, 100.0, "m", N, "%.2lf", kPlausibilityBound})),
        RB::Int(&R::Verstaerkung, {"system", "Verstaerkung", "Die Stützenkopfverstärkung \"Verstaerkung\"", 0, 1, "", I,
                                   nullptr, kListEntries}),
        RB::Int(&R::voute, {"system", "voute", "Die Voute \"voute\"", 0, 1, "", I, nullptr, kListEntries}),
        RB::Number(&R::KopfHoehe, ZeroOr({"system", "KopfHoehe", "Höhe des Stützenkopfs", kLeastCm, 2000.0, "cm", N,
                                          "%.2lf [cm]", kPlausibilityBound})),
        RB::Number(&R::KopfBreite, ZeroOr({"system", "KopfBreite", "Breite des Stützenkopfs", kLeastCm, 2000.0, "cm", N,
                                           "%.2lf [cm]", kPlausibilityBound})),
        RB::Number(&R::KopfDicke, ZeroOr({"system", "KopfDicke", "Dicke des Stützenkopfs", kLeastCm, 2000.0, "cm", N,
                                          "%.2lf [cm]", kPlausibilityBound})),
    };
    return fields;
}

const RB& loadCaseCount() {
    static const RB field{RB::Int(&R::AnzLf, {"system", "AnzLf", "Die Anzahl der Einwirkungen", 0, kPexaMaxLastfaelle,
                                              "", I, nullptr, "the record's room: 20 load cases"})};
    return field;
}

const RB& openingCount() {
    static const RB field{RB::Int(&R::AnzAus, {"system", "AnzAus", "Die Anzahl der Aussparungen", 0,
                                               kPexaMaxAussparungen, "", I, nullptr, "the record's room: 5 openings"})};
    return field;
}

using LB = PexaLoadCaseBinder;
const LB& loadCaseFields() {
    static const LB fields{
        LB::Text("Lasttext", &R::Lasttext),
        LB::Number(&R::mx, {"Belastung", "mx", "mx", -1e5, 1e5, "kNm/m", N, "%.2lf [kNm/m]", kPlausibilityBound}),
        LB::Number(&R::my, {"Belastung", "my", "my", -1e5, 1e5, "kNm/m", N, "%.2lf [kNm/m]", kPlausibilityBound}),
        LB::Number(&R::mxy, {"Belastung", "mxy", "mxy", -1e5, 1e5, "kNm/m", N, "%.2lf [kNm/m]", kPlausibilityBound}),
        LB::Number(&R::Ved, {"Belastung", "Ved", "VEd", 0.0, 1e6, "kN", N, "%.1lf [kN]", kPlausibilityBound}),
        LB::Number(&R::fakt, {"Belastung", "fakt", "fakt", -1e3, 1e3, "%", N, "%.1lf [%%]", kPlausibilityBound}),
        LB::Number(&R::faktdyn,
                   {"Belastung", "faktdyn", "faktdyn", -1e3, 1e3, "%", N, "%.1lf [%%]", kPlausibilityBound}),
        LB::Int(&R::NeubemLf, {"Belastung", "Neubem", "Neubemessung", 0, 1, "", I, nullptr, kListEntries}),
        LB::Number(&R::Pressung, {"Belastung", "Pressung", "Bodenpressung", -1e5, 1e5, "kN/m²", N, "%.2lf [kN/m²]",
                                  kPlausibilityBound}),
    };
    return fields;
}

using OB = PexaOpeningBinder;
const OB& openingFields() {
    static const OB fields{
        OB::Int(&R::Typaus, {"Aussparung", "Typaus", "Art", 0, 1, "", I, nullptr, kListEntries}),
        OB::Number(&R::Baus, ZeroOr({"Aussparung", "Baus", "Breite", kLeastCm, 10000.0, "cm", N, "%.2lf [cm]",
                                     kPlausibilityBound})),
        OB::Number(&R::Daus, ZeroOr({"Aussparung", "Daus", "Dicke", kLeastCm, 10000.0, "cm", N, "%.2lf [cm]",
                                     kPlausibilityBound})),
        OB::Number(&R::Xaus,
                   {"Aussparung", "Xaus", "Lage x", -10000.0, 10000.0, "cm", N, "%.2lf [cm]", kPlausibilityBound}),
        OB::Number(&R::Yaus,
                   {"Aussparung", "Yaus", "Lage y", -10000.0, 10000.0, "cm", N, "%.2lf [cm]", kPlausibilityBound}),
    };
    return fields;
}

// The declarations of every table, gathered once (the rows stay where the
// tables hold them; this list is their copy in check order).
const std::vector<FieldRange>& allFields() {
    static const std::vector<FieldRange> all = [] {
        std::vector<FieldRange> v;
        for (std::span<const FieldRange> s :
             {loadCaseCount().Declarations(), openingCount().Declarations(), systemFields().Declarations(),
              loadCaseFields().Declarations(), openingFields().Declarations()})
            v.insert(v.end(), s.begin(), s.end());
        return v;
    }();
    return all;
}

}  // namespace

const RecordBinder<PexaEingabe>& PexaSystemFields() { return systemFields(); }
const RecordBinder<PexaEingabe>& PexaOpeningCountField() { return openingCount(); }
const RecordBinder<PexaEingabe>& PexaLoadCaseCountField() { return loadCaseCount(); }
const PexaLoadCaseBinder& PexaLoadCaseFields() { return loadCaseFields(); }
const PexaOpeningBinder& PexaOpeningFields() { return openingFields(); }

std::span<const FieldRange> PexaFieldRanges() { return allFields(); }

const FieldRange* PexaEingabe::DeclarationOf(CDouble PexaEingabe::*field) {
    return systemFields().DeclarationOf(field);
}

const FieldRange* PexaEingabe::DeclarationOf(CDouble (PexaEingabe::*field)[kPexaMaxLastfaelle]) {
    const char* key = loadCaseFields().KeyOf(field);
    return key ? loadCaseFields().DeclarationOf(key) : nullptr;
}

const FieldRange* PexaEingabe::DeclarationOf(CDouble (PexaEingabe::*field)[kPexaMaxAussparungen]) {
    const char* key = openingFields().KeyOf(field);
    return key ? openingFields().DeclarationOf(key) : nullptr;
}

const FieldRange* PexaField(std::string_view element, std::string_view key) {
    if (element == "system") {
        for (const RB* table : {&loadCaseCount(), &openingCount(), &systemFields()})
            if (const FieldRange* f = table->DeclarationOf(key)) return f;
        return nullptr;
    }
    if (element == "Belastung") return loadCaseFields().DeclarationOf(key);
    if (element == "Aussparung") return openingFields().DeclarationOf(key);
    return nullptr;
}

std::optional<double> PexaStoredValue(const PexaEingabe& r, std::string_view element, std::string_view key, int i) {
    if (element == "system") {
        for (const RB* table : {&loadCaseCount(), &openingCount(), &systemFields()})
            if (std::optional<double> v = table->ValueOf(r, key)) return v;
        return std::nullopt;
    }
    if (element == "Belastung" && i >= 0) return loadCaseFields().ValueOf(r, key, static_cast<std::size_t>(i));
    if (element == "Aussparung" && i >= 0) return openingFields().ValueOf(r, key, static_cast<std::size_t>(i));
    return std::nullopt;
}

void PexaReadSystem(QVDOMHANDLE system, PexaEingabe& r) {
    systemFields().Read(system, r);
    openingCount().Read(system, r);
    QVDOMHANDLE c = QVDOM_FindFirstChild(system, "Aussparung");
    for (int i = 0; i < r.AussparungAnzahl() && c; ++i, c = QVDOM_FindNextChild(c, "Aussparung"))
        openingFields().Read(c, r, static_cast<std::size_t>(i));
    loadCaseCount().Read(system, r);
    c = QVDOM_FindFirstChild(system, "Belastung");
    for (int i = 0; i < r.LastfallAnzahl() && c; ++i, c = QVDOM_FindNextChild(c, "Belastung"))
        loadCaseFields().Read(c, r, static_cast<std::size_t>(i));
}

void PexaWriteSystem(QVDOMHANDLE system, PexaEingabe& r) {
    systemFields().Write(system, r);
    openingCount().Write(system, r);
    for (int i = 0; i < r.AussparungAnzahl(); ++i)
        openingFields().Write(QVDOM_AddChildElement(system, "Aussparung"), r, static_cast<std::size_t>(i));
    loadCaseCount().Write(system, r);
    for (int i = 0; i < r.LastfallAnzahl(); ++i)
        loadCaseFields().Write(QVDOM_AddChildElement(system, "Belastung"), r, static_cast<std::size_t>(i));
}

void PexaResetRows(PexaEingabe& r) {
    for (const RB* table : {&systemFields(), &openingCount(), &loadCaseCount()}) table->Reset(r);
}

std::string PexaReportUnit(const FieldRange& f) {
    std::string unit = f.unit;
    if (const std::size_t at = unit.find("²"); at != std::string::npos)
        unit.replace(at, std::string("²").size(), "{\\super 2}");
    return unit;
}

// --- the record by its rows ----------------------------------------------------------------------------

void PexaCalcRecord::Reset() {
    // The fields with a row take its value of a new record; the code and
    // the materials their defaults (the concrete's index 2 of the list).
    PexaResetRows(ein);
    ein.Norm = kPexaDin1045_1;
    ein.BetonID = 2;
    ein.Ischub = 0;
    erg.Neubem = 0;
    for (CDouble* c : {&erg.Slf, &erg.Sal, &erg.Fehlf, &ein.X, &ein.Y}) *c = 0.0;
    // No load case and no opening (a new one is empty): every field of each
    // row as its table names them.
    for (std::size_t i = 0; i < kPexaMaxLastfaelle; ++i) PexaLoadCaseFields().ClearRow(ein, i);
    for (std::size_t i = 0; i < kPexaMaxAussparungen; ++i) PexaOpeningFields().ClearRow(ein, i);
    ein.LastPkt = 0;
    ein.Reserve = 0;
    ein.Fund = 0;
    std::fill(std::begin(ein.ListenID), std::end(ein.ListenID), 0);
    ein.ipktnr = ein.ipktid = ein.ipos = ein.iNode = ein.iUebDiff = 0;
    erg.ResultText.clear();
    erg.vEd = erg.vRdc = erg.vRdmax = erg.Asw = 0.0;
}

void PexaCalcRecord::BindParser(CQVIParser* parser) {
    for (CDouble* c : PexaSystemFields().Numbers(ein)) c->m_parser = parser;
    for (CDouble* c : {&erg.Slf, &erg.Sal, &erg.Fehlf, &ein.X, &ein.Y}) c->m_parser = parser;
    for (std::size_t i = 0; i < kPexaMaxLastfaelle; ++i)
        for (CDouble* c : PexaLoadCaseFields().Numbers(ein, i)) c->m_parser = parser;
    for (std::size_t i = 0; i < kPexaMaxAussparungen; ++i)
        for (CDouble* c : PexaOpeningFields().Numbers(ein, i)) c->m_parser = parser;
}
