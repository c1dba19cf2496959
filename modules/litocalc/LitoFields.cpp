// The record in the position document: its input as "Rissdaten", its results
// as "result", key by key in a fixed order.
#include <cmath>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "frame/RecordBinder.h"
#include "litocalc/LitoRecord.h"
#include "litocalc/LitoText.h"

namespace {

// A result that is no finite number cannot have come from a calculation.
double FiniteOrZero(double v) { return std::isfinite(v) ? v : 0.0; }

// The keys of "Rissdaten" are the input's, then the report's switches.
using Binder = RecordBinder<RissEingabe>;
using OutputBinder = RecordBinder<RissAusgabe>;
constexpr Binder::Field (*I)(const char*, int RissEingabe::*) = Binder::Int;
constexpr OutputBinder::Field (*O)(const char*, int RissAusgabe::*) = OutputBinder::Int;

// The print format of a number's cells: the number's own format with the
// row's unit as the report writes it, so that a cell and the report show
// the unit the row declares. The texts live as long as the program.
const char* CellFormat(const char* number, const char* unit) {
    static std::deque<std::string> formats;
    return formats.emplace_back(std::string(number) + " " + LitoBracketedUnit(unit)).c_str();
}

// One number of "Rissdaten": its member with key, label, bounds, unit, the
// number's print format, where the bounds come from and the value of a new record.
Binder::Field Num(CDouble RissEingabe::*member, const char* key, const char* label, double min, double max,
                  const char* unit, const char* number, const char* source, double def) {
    return Binder::Number(member, {"Rissdaten", key, label, min, max, unit, FieldRange::kNumber,
                                   CellFormat(number, unit), source, def});
}
// One choice: the entries 0 to last of its list.
Binder::Field Choice(int RissEingabe::*member, const char* key, const char* label, int last, int def) {
    return Binder::Int(member, {"Rissdaten", key, label, 0.0, static_cast<double>(last), "", FieldRange::kIndex,
                                nullptr, kListEntries, static_cast<double>(def)});
}

constexpr const char* P = kPlausibilityBound;

// Which position's calculation takes a key of "Rissdaten": whether the
// document must hold it, whether a choice outside its list stops the
// calculation and whether a number must be finite (CRissBem::Takes).
enum class Use {
    Member,        // the slab and the wall
    Slab,          // the base slab
    SlabLoads,     // a slab under self weight and surcharges
    SlabPressure,  // a slab under contact pressure
    SubBase,       // a slab on a yielding sub-base
    Wall,          // the wall on a base slab
    Friction,      // the slab's friction, as typed (the bedding's table value fills the cell on the page)
    Derived,       // derived from the exposure classes when the document has none (cover, permissible crack width)
    TimeFactor,    // stored after version 1.1, the defaults before
    System,        // copies of "system", which holds what is calculated
    Output,        // the report's switches and picture width (OutputKeys)
};

// One key of "Rissdaten": its field (member and declaration) and which
// position's calculation takes it.
struct Row {
    Binder::Field field;
    Use use;
};

// The keys of the input in "Rissdaten" in the order they are written, one
// row each; a number or choice the input check bounds carries its
// declaration. The report's switches follow them (OutputKeys).
//
// Plausible ranges: slabs and walls up to 5 m thick, 1 km long or wide and
// 100 m high (watertight basements are a fraction of that), the water level
// up to 100 m; the bar axis up to 1 m and the cover up to 200 mm from the
// face; permissible crack widths up to 1 mm; the design crack width within
// the limiting-diameter table, 0.1 to 0.4 mm (DIN 1045-1 11.2.3 Tabelle 20);
// surcharges and contact pressure up to 10^4 kN/m² (about a 400 m column of
// earth); the friction coefficient up to 10 and the time factor of the
// effective tensile strength up to 1 (f_ct,eff at most f_ctm, DIN 1045-1
// 11.2.2 (5)); the soil's stiffness up to 10^7 kN/m² (rock is about 10^6
// kN/m²), the blinding up to 5 m; cement contents from 100 to 1000 kg/m³
// (ordinary mixes hold 250 to 450 kg/m³; even lean blinding concrete holds
// about 150 kg/m³, and the heat of hydration ΔT = z R_t Q / 2500 is the rise
// of a concrete whose cement heats it: a content of nothing or next to
// nothing is no concrete of the wall, and printed ΔT = 0.00 K as if one
// were) and temperatures from -50 to 100 °C, their
// differences up to 100 K. The choices have the entries of their lists:
// base slab or wall; central tension, bending tension below or above; the
// five requirement classes; no fixed point or one at an end; the eight
// beddings; loads or contact pressure; the four time factors (early, 3 to 5
// days, late, given); the 17 soils; the four cements. A new record is a base
// slab of 0.25 m by 10 m under bending tension above, its wall 0.30 m thick,
// 5 m long and 4 m high of 330 kg/m³ CEM III/A 42,5 N.
// The least dimensions that mean something, the least step the pages and the
// report print (metres with two decimals, millimetres whole): a slab or wall
// printed 0.00 m is none. 0 and below are the input check's ("muss größer
// als 0 sein", where the member takes the value), not the range's.
constexpr double kLeastM = 0.01;
constexpr double kLeastMm = 1.0;
// The least cement content of a concrete (see the ranges above), kg/m³.
constexpr double kLeastCement = 100.0;

const std::vector<Row>& Rows() {
    using R = RissEingabe;
    using U = Use;
    static const std::vector<Row> rows{
        {Binder::Code("Norm", &R::Norm), U::System},
        {I("BetonID", &R::BetonID), U::System},
        {I("AnfBetonID", &R::AnfBetonID), U::Member},
        {I("StahlID", &R::StahlID), U::System},
        {Choice(&R::Bauteil, "Bauteil", "Bauteil", 1, 0), U::Member},
        {Choice(&R::ZugArt, "ZugArt", "Zugbeanspruchung", 2, 2), U::Slab},
        {Choice(&R::AnfKlasse, "AnfKlasse", "Anforderungsklasse", 4, 0), U::Member},
        {Num(&R::HoeheWasser, "HoeheWasser", "Höhe Wassersäule", -100.0, 100.0, "m", "%.2lf", P, 0.0), U::Member},
        {Num(&R::PlattenDicke, "PlattenDicke", "Plattendicke h", kLeastM, 5.0, "m", "%.2lf", P, 0.25), U::Slab},
        {Num(&R::PlattenLaenge, "PlattenLaenge", "Plattenlänge L", kLeastM, 1000.0, "m", "%.2lf", P, 10.0), U::Slab},
        {Num(&R::Reibung, "Reibung", "Reibungsbeiwert", 0.0, 10.0, "", "%.2lf", P, 1.0), U::Friction},
        {Choice(&R::FestPunktID, "FestPunktID", "Festpunkt", 1, 0), U::Slab},
        {Choice(&R::LagerungID, "LagerungID", "Auflagerung", 7, 0), U::Slab},
        {I("DurchmesserID", &R::DurchmesserID), U::Member},
        {Num(&R::cnom, "cnom", "Betondeckung cnom", 0.0, 200.0, "mm", "%.0lf", P, 20.0), U::Derived},
        {Num(&R::deckung, "deckung", "Randabstand d1", kLeastMm, 1000.0, "mm", "%.0lf", P, 30.0), U::Member},
        {Num(&R::zulwk, "zulwk", "zulässige Rissbreite", 0.0, 1.0, "mm", "%.2lf", P, 0.2), U::Derived},
        {Num(&R::wk, "wk", "Rechenwert der Rissbreite wk", 0.1, 0.4, "mm", "%.2lf",
             "DIN 1045-1 11.2.3 Tabelle 20: limiting diameters for wk 0.1 to 0.4 mm", 0.0),
         U::Member},
        {Choice(&R::LastTyp, "LastTyp", "Beanspruchung", 1, 0), U::Slab},
        {I("Eigengewicht", &R::Eigengewicht), U::SlabLoads},
        {Num(&R::LastG, "LastG", "ständige Last g", -1e4, 1e4, "kN/m²", "%.2lf", P, 0.0), U::SlabLoads},
        {Num(&R::LastP, "LastP", "veränderliche Last p", -1e4, 1e4, "kN/m²", "%.2lf", P, 0.0), U::SlabLoads},
        {Num(&R::Press, "Press", "Bodenpressung", -1e4, 1e4, "kN/m²", "%.2lf", P, 0.0), U::SlabPressure},
        {Choice(&R::kztid, "kztid", "Zeitpunkt der Rissbildung", 3, 1), U::TimeFactor},
        {Num(&R::kzt, "kzt", "Zeitbeiwert", 0.0, 1.0, "", "%.2lf", "DIN 1045-1 11.2.2 (5): f_ct,eff at most f_ctm", 0.5),
         U::TimeFactor},
        {I("bFmin", &R::bFmin), U::Slab},
        {I("bUnterBoden", &R::bUnterBoden), U::Slab},
        {Num(&R::PlattenBreite, "PlattenBreite", "Plattenbreite B", kLeastM, 1000.0, "m", "%.2lf", P, 1.0), U::SubBase},
        {Choice(&R::UnterBodenID, "UnterBodenID", "Bodenart", 16, 3), U::SubBase},
        {I("UnterBetonID", &R::UnterBetonID), U::SubBase},
        {Num(&R::UnterBetonHoehe, "UnterBetonHoehe", "Höhe Unterbeton", 0.0, 5.0, "m", "%.2lf", P, 0.0), U::SubBase},
        {Num(&R::UnterDeltaT, "UnterDeltaT", "Temperaturdifferenz des Unterbodens", -100.0, 100.0, "K", "%.1lf", P, 0.0),
         U::SubBase},
        {Num(&R::UnterBodenEs, "UnterBodenEs", "Steifeziffer des Bodens", 0.0, 1e7, "kN/m²", "%.1lf", P, 0.0),
         U::SubBase},
        {Num(&R::WandDicke, "WandDicke", "Wanddicke d", kLeastM, 5.0, "m", "%.2lf", P, 0.3), U::Wall},
        {Num(&R::WandLaenge, "WandLaenge", "Wandlänge L", kLeastM, 1000.0, "m", "%.2lf", P, 5.0), U::Wall},
        {Num(&R::WandHoehe, "WandHoehe", "Wandhöhe H", kLeastM, 100.0, "m", "%.2lf", P, 4.0), U::Wall},
        {Choice(&R::ZementID, "ZementID", "Zementart", 3, 1), U::Wall},
        {Num(&R::Zement, "Zement", "Zementgehalt", kLeastCement, 1000.0, "kg/m³", "%.0lf", P, 330.0), U::Wall},
        {Num(&R::TempPlatte, "TempPlatte", "Temperatur der Sohlplatte", -50.0, 100.0, "°C", "%.1lf", P, 15.0), U::Wall},
        {Num(&R::TempBeton, "TempBeton", "Temperatur des Frischbetons", -50.0, 100.0, "°C", "%.1lf", P, 20.0), U::Wall},
    };
    return rows;
}

// The report's switches and picture width after the input, no input of the
// calculation (Use::Output); none carries a declaration.
const OutputBinder& OutputKeys() {
    using R = RissAusgabe;
    static const OutputBinder keys{
        O("graf_ErgSkizze", &R::graf_ErgSkizze),
        O("graf_Lasten", &R::graf_Lasten),
        O("graf_System", &R::graf_System),
        O("num_Anforderung", &R::num_Anforderung),
        O("num_As", &R::num_As),
        O("num_GrenzD", &R::num_GrenzD),
        O("num_Last", &R::num_Last),
        O("num_Mate", &R::num_Mate),
        O("num_Rissabstand", &R::num_Rissabstand),
        O("num_System", &R::num_System),
        O("num_wk", &R::num_wk),
        OutputBinder::Number("BildBreite", &R::BildBreite),
    };
    return keys;
}

const Binder& InputKeys() {
    static const Binder keys([] {
        std::vector<Binder::Field> fields;
        for (const Row& row : Rows()) fields.push_back(row.field);
        return fields;
    }());
    return keys;
}

// Which calculation takes the key; a key the table lacks is nobody's.
Use UseOf(std::string_view key) {
    for (const Row& row : Rows())
        if (key == row.field.key) return row.use;
    return Use::Output;
}

// The time factor entered the documents after version 1.1.
constexpr double kTimeFactorVersion = 1.1;

// "result" in the order written: every result of the record, the sentence
// on the reinforcement a text, the effective tension area its number only.
struct ResultKey {
    const char* key;
    std::variant<double RissErgebnis::*, CDouble RissErgebnis::*, std::string RissErgebnis::*> value;
};

const ResultKey kResults[] = {
    {"erfAs", &RissErgebnis::erfAs},
    {"vorhAs", &RissErgebnis::vorhAs},
    {"AsAbst", &RissErgebnis::AsAbst},
    {"zulDeltaEps", &RissErgebnis::zulDeltaEps},
    {"vorhDeltaEps", &RissErgebnis::vorhDeltaEps},
    {"zulRissAbst", &RissErgebnis::zulRissAbst},
    {"vorhRissAbst", &RissErgebnis::vorhRissAbst},
    {"vorhRiss", &RissErgebnis::vorhRiss},
    {"vorhSigmaS", &RissErgebnis::vorhSigmaS},
    {"dsStern", &RissErgebnis::dsStern},
    {"Fnue", &RissErgebnis::Fnue},
    {"Fmin", &RissErgebnis::Fmin},
    {"Fcr", &RissErgebnis::Fcr},
    {"Fs", &RissErgebnis::Fs},
    {"Funter", &RissErgebnis::Funter},
    {"mzw", &RissErgebnis::mzw},
    {"SMinBewe", &RissErgebnis::SMinBewe},
    {"Acteff", &RissErgebnis::Acteff},
    {"DelatTbh", &RissErgebnis::DelatTbh},
    {"Tbm", &RissErgebnis::Tbm},
    {"DeltaTbwf", &RissErgebnis::DeltaTbwf},
    {"SigmaCt", &RissErgebnis::SigmaCt},
    {"SigmaCtd", &RissErgebnis::SigmaCtd},
    {"Qh", &RissErgebnis::Qh},
    {"kctd", &RissErgebnis::kctd},
    {"MinWandLaenge", &RissErgebnis::MinWandLaenge},
    {"aLicht", &RissErgebnis::aLicht},
    {"aLichtMin", &RissErgebnis::aLichtMin},
    {"kt", &RissErgebnis::kt},
};

// The verdict of a design whose checks do not all hold, as the calculation's
// outcome names it ("message", as the other modules keep it).
std::string UnsatisfiedMessage(const std::vector<std::string>& checks) {
    std::string message;
    for (const std::string& check : checks) message += (message.empty() ? "" : "; ") + check;
    return message.empty() ? message : LitoTranslate("CRissBem", "Nachweis nicht erfüllt:") + " " + message;
}

}  // namespace

std::string LitoBracketedUnit(std::string_view unit) { return "[" + std::string(unit.empty() ? "-" : unit) + "]"; }

std::string LitoUnitOf(CDouble RissEingabe::*member) {
    const FieldRange* f = CRissBem::DeclarationOf(member);
    return LitoBracketedUnit(f ? f->unit : "");
}

std::optional<double> CRissBem::StoredValue(std::string_view key) const {
    if (std::optional<double> value = InputKeys().ValueOf(ein, key)) return value;
    return OutputKeys().ValueOf(aus, key);
}

const FieldRange* CRissBem::DeclarationOf(std::string_view key) { return InputKeys().DeclarationOf(key); }

std::span<const FieldRange> CRissBem::Declarations() { return InputKeys().Declarations(); }

void CRissBem::ResetInput() {
    // Only the rows that declare a value of a new record: the others keep
    // what their members are initialised to.
    static const Binder declared([] {
        std::vector<Binder::Field> fields;
        for (const Row& row : Rows())
            if (row.field.row) fields.push_back(row.field);
        return fields;
    }());
    declared.Reset(ein);
}

void CRissBem::ReadInput(QVDOMHANDLE element, double version) {
    const bool withTimeFactor = version > kTimeFactorVersion;
    InputKeys().Read(element, ein, [withTimeFactor](std::string_view key) {
        return withTimeFactor || UseOf(key) != Use::TimeFactor;
    });
    OutputKeys().Read(element, aus);
}

void CRissBem::WriteInput(QVDOMHANDLE element) {
    InputKeys().Write(element, ein);
    OutputKeys().Write(element, aus);
}

bool CRissBem::TimeFactorOfOlderFile(double version) { return !(version > kTimeFactorVersion); }

bool CRissBem::Takes(std::string_view key) const {
    const bool slab = ein.Bauteil == 0;
    switch (UseOf(key)) {
        case Use::Member:
        case Use::Derived:
        case Use::TimeFactor: return true;
        case Use::Slab:
        case Use::Friction: return slab;
        case Use::SlabLoads: return slab && ein.LastTyp == 0;
        case Use::SlabPressure: return slab && ein.LastTyp != 0;
        case Use::SubBase: return slab && ein.bUnterBoden == 1;
        case Use::Wall: return !slab;
        case Use::System:
        case Use::Output: return false;
    }
    return false;
}

std::vector<const char*> CRissBem::AbsentInput(QVDOMHANDLE element, double version) const {
    auto asked = [&](std::string_view key) {
        switch (UseOf(key)) {
            // Derived when the document has none; present but blank, it is taken.
            case Use::Derived: return QVDOM_HasAttr(element, key) != 0;
            // The slab's friction is calculated as the file holds it,
            // whatever the bedding: one the file lacks is not taken from
            // the bedding's table in its place.
            case Use::Friction: return Takes(key);
            case Use::TimeFactor: return !TimeFactorOfOlderFile(version);
            default: return Takes(key);
        }
    };
    // The report's switches are no input: none is asked.
    return InputKeys().Absent(element, asked);
}

std::vector<CDouble*> CRissBem::FormulaNumbers() {
    std::vector<CDouble*> numbers = InputKeys().Numbers(ein);
    const std::vector<CDouble*> output = OutputKeys().Numbers(aus);
    numbers.insert(numbers.end(), output.begin(), output.end());
    numbers.push_back(&erg.Acteff);
    return numbers;
}

const FieldRange* CRissBem::DeclarationOf(CDouble RissEingabe::*member) { return InputKeys().DeclarationOf(member); }

const FieldRange* RissEingabe::DeclarationOf(CDouble RissEingabe::*member) { return CRissBem::DeclarationOf(member); }

std::vector<std::pair<const char*, double>> CRissBem::ResultNumbers() const {
    std::vector<std::pair<const char*, double>> numbers;
    for (const ResultKey& r : kResults) {
        if (const auto plain = std::get_if<double RissErgebnis::*>(&r.value))
            numbers.emplace_back(r.key, erg.*(*plain));
        else if (const auto formula = std::get_if<CDouble RissErgebnis::*>(&r.value))
            numbers.emplace_back(r.key, (erg.*(*formula)).GetValue());
    }
    return numbers;
}

void CRissBem::ReadResult(QVDOMHANDLE element) {
    for (const ResultKey& r : kResults) {
        if (const auto plain = std::get_if<double RissErgebnis::*>(&r.value))
            erg.*(*plain) = FiniteOrZero(QVDOM_GetDouble(element, r.key));
        else if (const auto formula = std::get_if<CDouble RissErgebnis::*>(&r.value))
            erg.*(*formula) = FiniteOrZero(QVDOM_GetDouble(element, r.key));
        else
            erg.*std::get<std::string RissErgebnis::*>(r.value) = QVDOM_GetString(element, r.key);
    }
    // A calculation that stopped left its reason in place of the results.
    meldungen.m_stopMessage =
        QVDOM_GetIntWithDefault(element, "abbruch", 0) != 0 ? QVDOM_GetString(element, "message") : "";
}

void CRissBem::WriteResult(QVDOMHANDLE element) {
    for (const ResultKey& r : kResults) {
        if (const auto plain = std::get_if<double RissErgebnis::*>(&r.value))
            QVDOM_SetDouble(element, r.key, erg.*(*plain));
        else if (const auto formula = std::get_if<CDouble RissErgebnis::*>(&r.value))
            QVDOM_SetDouble(element, r.key, (erg.*(*formula)).GetValue());
        else
            QVDOM_SetString(element, r.key, erg.*std::get<std::string RissErgebnis::*>(r.value));
    }
    if (!meldungen.m_stopMessage.empty()) {
        // The stop record stays one: written back, a stopped position never reads as calculated.
        QVDOM_SetInt(element, "abbruch", 1);
        QVDOM_SetString(element, "message", meldungen.m_stopMessage);
    } else if (const std::string message = UnsatisfiedMessage(UnsatisfiedChecks()); !message.empty()) {
        QVDOM_SetString(element, "message", message);
    }
}
