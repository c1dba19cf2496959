#include "pexacalc/PexaRanges.h"

#include "frame/InputRange.h"
#include "pexacalc/PexaCalcRecord.h"

namespace {

constexpr auto I = FieldRange::kIndex;
constexpr auto N = FieldRange::kNumber;

// Plausible ranges (units of the record): a slab up to 5 m thick (the
// thickest foundation slabs), columns, walls and heads up to 20 m, cover to
// the bar axes up to 1 m, edge distances, openings and their places up to
// 100 m, spans up to 100 m; reinforcement up to 1000 cm²/m; moments up to
// 10^5 kNm/m, the punching load from 0 up to 10^6 kN (about ten times the
// largest column loads of high-rise buildings; it is the force the column
// pushes through the slab, and the checks take its amount, so a negative one
// would be checked as if it pushed), ground pressure up to 10^5 kN/m² and
// the load factors up to 1000. The choices have the entries of their lists:
// the nine column kinds, the four kinds of reinforcement, the three bend-up
// angles, the six stud diameters, a floor or a base slab, the sides and
// corners of an edge or corner column, the head switches, the counts of
// load cases and openings the record holds, a rectangular or circular
// opening and the redesign switch of a load case.
const FieldRange kRanges[] = {
    {"system", "AnzLf", "Die Anzahl der Einwirkungen", 0, kPexaMaxLastfaelle, "", I, nullptr,
     "the record's room: 20 load cases"},
    {"system", "AnzAus", "Die Anzahl der Aussparungen", 0, kPexaMaxAussparungen, "", I, nullptr,
     "the record's room: 5 openings"},
    {"system", "Fall", "Der Stützentyp \"Fall\"", 0, 8, "", I, nullptr, kListEntries},
    {"system", "IbTyp", "Die Bewehrungsart \"IbTyp\"", 0, 3, "", I, nullptr, kListEntries},
    {"system", "Sauf", "Der Aufbiegewinkel \"Sauf\"", 0, 2, "", I, nullptr, kListEntries},
    {"system", "Bdur", "Der Ankerdurchmesser \"Bdur\"", 0, kPexaDuebel - 1, "", I, nullptr, kListEntries},
    {"system", "Typ", "Die Plattenart \"Typ\"", 0, 1, "", I, nullptr, kListEntries},
    {"system", "Lage", "Die Lage des Randes \"Lage\"", 0, 3, "", I, nullptr, kListEntries},
    {"system", "Verstaerkung", "Die Stützenkopfverstärkung \"Verstaerkung\"", 0, 1, "", I, nullptr, kListEntries},
    {"system", "voute", "Die Voute \"voute\"", 0, 1, "", I, nullptr, kListEntries},
    {"system", "Plattendicke", "Plattendicke", 0.0, 500.0, "cm", N, "%.2lf [cm]", kPlausibilityBound},
    {"system", "cx", "Schwerachsabstand cx", 0.0, 100.0, "cm", N, "%.2lf [cm]", kPlausibilityBound},
    {"system", "cy", "Schwerachsabstand cy", 0.0, 100.0, "cm", N, "%.2lf [cm]", kPlausibilityBound},
    {"system", "Breite", "Stützenbreite", 0.0, 2000.0, "cm", N, "%.2lf [cm]", kPlausibilityBound},
    {"system", "Dicke", "Stützendicke", 0.0, 2000.0, "cm", N, "%.2lf [cm]", kPlausibilityBound},
    {"system", "KopfHoehe", "Höhe des Stützenkopfs", 0.0, 2000.0, "cm", N, "%.2lf [cm]", kPlausibilityBound},
    {"system", "KopfBreite", "Breite des Stützenkopfs", 0.0, 2000.0, "cm", N, "%.2lf [cm]", kPlausibilityBound},
    {"system", "KopfDicke", "Dicke des Stützenkopfs", 0.0, 2000.0, "cm", N, "%.2lf [cm]", kPlausibilityBound},
    {"system", "Asx", "Bewehrung as,x", 0.0, 1000.0, "cm²/m", N, "%.2lf [cm²/m]", kPlausibilityBound},
    {"system", "Asy", "Bewehrung as,y", 0.0, 1000.0, "cm²/m", N, "%.2lf [cm²/m]", kPlausibilityBound},
    {"system", "Rd", "Randabstand Rd", -10000.0, 10000.0, "cm", N, "%.2lf [cm]", kPlausibilityBound},
    {"system", "Rb", "Randabstand Rb", -10000.0, 10000.0, "cm", N, "%.2lf [cm]", kPlausibilityBound},
    {"system", "Lx", "Stützweite lx", 0.0, 100.0, "m", N, "%.2lf", kPlausibilityBound},
    {"system", "Ly", "Stützweite ly", 0.0, 100.0, "m", N, "%.2lf", kPlausibilityBound},
    {"Belastung", "mx", "mx", -1e5, 1e5, "kNm/m", N, "%.2lf [kNm/m]", kPlausibilityBound},
    {"Belastung", "my", "my", -1e5, 1e5, "kNm/m", N, "%.2lf [kNm/m]", kPlausibilityBound},
    {"Belastung", "mxy", "mxy", -1e5, 1e5, "kNm/m", N, "%.2lf [kNm/m]", kPlausibilityBound},
    {"Belastung", "Ved", "VEd", 0.0, 1e6, "kN", N, "%.1lf [kN]", kPlausibilityBound},
    {"Belastung", "fakt", "fakt", -1e3, 1e3, "", N, "%.1lf [%%]", kPlausibilityBound},
    {"Belastung", "faktdyn", "faktdyn", -1e3, 1e3, "", N, "%.1lf [%%]", kPlausibilityBound},
    {"Belastung", "Pressung", "Bodenpressung", -1e5, 1e5, "kN/m²", N, "%.2lf [kN/m²]", kPlausibilityBound},
    {"Belastung", "Neubem", "Neubemessung", 0, 1, "", I, nullptr, kListEntries},
    {"Aussparung", "Typaus", "Art", 0, 1, "", I, nullptr, kListEntries},
    {"Aussparung", "Baus", "Breite", 0.0, 10000.0, "cm", N, "%.2lf [cm]", kPlausibilityBound},
    {"Aussparung", "Daus", "Dicke", 0.0, 10000.0, "cm", N, "%.2lf [cm]", kPlausibilityBound},
    {"Aussparung", "Xaus", "Lage x", -10000.0, 10000.0, "cm", N, "%.2lf [cm]", kPlausibilityBound},
    {"Aussparung", "Yaus", "Lage y", -10000.0, 10000.0, "cm", N, "%.2lf [cm]", kPlausibilityBound},
};

// The record's keys of "system" in the order written (after the data
// object's own), each bound to its declaration above.
using RB = RecordBinder<PexaCalcRecord>;
const RB kSystemFields{"system", kRanges, {
    RB::Code("Norm", &PexaCalcRecord::Norm),
    RB::Int("Fall", &PexaCalcRecord::Fall),
    RB::Int("BetonID", &PexaCalcRecord::BetonID),
    RB::Int("BetontahlID", &PexaCalcRecord::BetontahlID),
    RB::Int("Lage", &PexaCalcRecord::Lage),
    RB::Int("IbTyp", &PexaCalcRecord::IbTyp),
    RB::Int("Bdur", &PexaCalcRecord::Bdur),
    RB::Int("Bolbild", &PexaCalcRecord::Bolbild),
    RB::Int("Sauf", &PexaCalcRecord::Sauf),
    RB::Number("Plattendicke", &PexaCalcRecord::Plattendicke),
    RB::Number("Breite", &PexaCalcRecord::Breite),
    RB::Number("Dicke", &PexaCalcRecord::Dicke),
    RB::Number("cx", &PexaCalcRecord::cx),
    RB::Number("cy", &PexaCalcRecord::cy),
    RB::Number("Asx", &PexaCalcRecord::Asx),
    RB::Number("Asy", &PexaCalcRecord::Asy),
    RB::Number("Rb", &PexaCalcRecord::Rb),
    RB::Number("Rd", &PexaCalcRecord::Rd),
    RB::Number("Lx", &PexaCalcRecord::Lx),
    RB::Number("Ly", &PexaCalcRecord::Ly),
    RB::Int("Verstaerkung", &PexaCalcRecord::Verstaerkung),
    RB::Int("voute", &PexaCalcRecord::voute),
    RB::Number("KopfHoehe", &PexaCalcRecord::KopfHoehe),
    RB::Number("KopfBreite", &PexaCalcRecord::KopfBreite),
    RB::Number("KopfDicke", &PexaCalcRecord::KopfDicke),
}};

using LB = PexaLoadCaseBinder;
const LB kLoadCaseFields{"Belastung", kRanges, {
    LB::Text("Lasttext", &PexaCalcRecord::Lasttext),
    LB::Number("mx", &PexaCalcRecord::mx),
    LB::Number("my", &PexaCalcRecord::my),
    LB::Number("mxy", &PexaCalcRecord::mxy),
    LB::Number("Ved", &PexaCalcRecord::Ved),
    LB::Number("fakt", &PexaCalcRecord::fakt),
    LB::Number("faktdyn", &PexaCalcRecord::faktdyn),
    LB::Int("Neubem", &PexaCalcRecord::NeubemLf),
    LB::Number("Pressung", &PexaCalcRecord::Pressung),
}};

using OB = PexaOpeningBinder;
const OB kOpeningFields{"Aussparung", kRanges, {
    OB::Int("Typaus", &PexaCalcRecord::Typaus),
    OB::Number("Baus", &PexaCalcRecord::Baus),
    OB::Number("Daus", &PexaCalcRecord::Daus),
    OB::Number("Xaus", &PexaCalcRecord::Xaus),
    OB::Number("Yaus", &PexaCalcRecord::Yaus),
}};

}  // namespace

const RecordBinder<PexaCalcRecord>& PexaSystemFields() { return kSystemFields; }
const PexaLoadCaseBinder& PexaLoadCaseFields() { return kLoadCaseFields; }
const PexaOpeningBinder& PexaOpeningFields() { return kOpeningFields; }

std::span<const FieldRange> PexaFieldRanges() { return kRanges; }

const FieldRange* PexaField(std::string_view element, std::string_view key) { return FindField(kRanges, element, key); }

std::optional<double> PexaStoredValue(const PexaCalcRecord& r, std::string_view element, std::string_view key,
                                      int i) {
    if (element == "system") {
        if (key == "AnzLf") return r.AnzLf;
        if (key == "AnzAus") return r.AnzAus;
        if (key == "Typ") return r.Typ;
        return kSystemFields.ValueOf(r, key);
    }
    if (element == "Belastung" && i >= 0) return kLoadCaseFields.ValueOf(r, key, static_cast<std::size_t>(i));
    if (element == "Aussparung" && i >= 0) return kOpeningFields.ValueOf(r, key, static_cast<std::size_t>(i));
    return std::nullopt;
}
