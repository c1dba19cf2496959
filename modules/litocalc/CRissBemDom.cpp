// The record in the position document: its input as "Rissdaten", its results
// as "result", key by key in a fixed order.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "frame/RecordBinder.h"
#include "litocalc/CRissBem.h"
#include "litocalc/LitoRanges.h"
#include "litocalc/LitoText.h"

namespace {

// A result that is no finite number cannot have come from a calculation.
double FiniteOrZero(double v) { return std::isfinite(v) ? v : 0.0; }

using Binder = RecordBinder<CRissBem>;
constexpr Binder::Field (*I)(const char*, int CRissBem::*) = Binder::Int;
constexpr Binder::Field (*N)(const char*, CDouble CRissBem::*) = Binder::Number;

// The keys of "Rissdaten", integers and formula-capable numbers, in the
// order they are written, each bound to its declaration (LitoFieldRanges).
const Binder kInputKeys{"Rissdaten", LitoFieldRanges(), {
    Binder::Code("Norm", &CRissBem::Norm),
    I("BetonID", &CRissBem::BetonID),
    I("AnfBetonID", &CRissBem::AnfBetonID),
    I("StahlID", &CRissBem::StahlID),
    I("Bauteil", &CRissBem::Bauteil),
    I("ZugArt", &CRissBem::ZugArt),
    I("AnfKlasse", &CRissBem::AnfKlasse),
    N("HoeheWasser", &CRissBem::HoeheWasser),
    N("PlattenDicke", &CRissBem::PlattenDicke),
    N("PlattenLaenge", &CRissBem::PlattenLaenge),
    N("Reibung", &CRissBem::Reibung),
    I("FestPunktID", &CRissBem::FestPunktID),
    I("LagerungID", &CRissBem::LagerungID),
    I("DurchmesserID", &CRissBem::DurchmesserID),
    N("cnom", &CRissBem::cnom),
    N("deckung", &CRissBem::deckung),
    N("zulwk", &CRissBem::zulwk),
    N("wk", &CRissBem::wk),
    I("LastTyp", &CRissBem::LastTyp),
    I("Eigengewicht", &CRissBem::Eigengewicht),
    N("LastG", &CRissBem::LastG),
    N("LastP", &CRissBem::LastP),
    N("Press", &CRissBem::Press),
    I("kztid", &CRissBem::kztid),
    N("kzt", &CRissBem::kzt),
    I("bFmin", &CRissBem::bFmin),
    I("bUnterBoden", &CRissBem::bUnterBoden),
    N("PlattenBreite", &CRissBem::PlattenBreite),
    I("UnterBodenID", &CRissBem::UnterBodenID),
    I("UnterBetonID", &CRissBem::UnterBetonID),
    N("UnterBetonHoehe", &CRissBem::UnterBetonHoehe),
    N("UnterDeltaT", &CRissBem::UnterDeltaT),
    N("UnterBodenEs", &CRissBem::UnterBodenEs),
    N("WandDicke", &CRissBem::WandDicke),
    N("WandLaenge", &CRissBem::WandLaenge),
    N("WandHoehe", &CRissBem::WandHoehe),
    I("ZementID", &CRissBem::ZementID),
    N("Zement", &CRissBem::Zement),
    N("TempPlatte", &CRissBem::TempPlatte),
    N("TempBeton", &CRissBem::TempBeton),
    I("graf_ErgSkizze", &CRissBem::graf_ErgSkizze),
    I("graf_Lasten", &CRissBem::graf_Lasten),
    I("graf_System", &CRissBem::graf_System),
    I("num_Anforderung", &CRissBem::num_Anforderung),
    I("num_As", &CRissBem::num_As),
    I("num_GrenzD", &CRissBem::num_GrenzD),
    I("num_Last", &CRissBem::num_Last),
    I("num_Mate", &CRissBem::num_Mate),
    I("num_Rissabstand", &CRissBem::num_Rissabstand),
    I("num_System", &CRissBem::num_System),
    I("num_wk", &CRissBem::num_wk),
    N("BildBreite", &CRissBem::BildBreite),
}};

// The time factor entered the documents after version 1.1.
bool IsTimeFactorKey(std::string_view key) { return key == "kztid" || key == "kzt"; }
constexpr double kTimeFactorVersion = 1.1;
// The bedding whose friction is typed in ("Eigene Angabe"); the others give theirs.
constexpr int kOwnBedding = 7;

struct ResultKey {
    const char* key;
    double CRissBem::*value;
};

// "result" in the order written; "SMinBewe" and "Acteff" follow "mzw".
const ResultKey kResultsBefore[] = {
    {"erfAs", &CRissBem::erfAs},           {"vorhAs", &CRissBem::vorhAs},
    {"AsAbst", &CRissBem::AsAbst},         {"zulDeltaEps", &CRissBem::zulDeltaEps},
    {"vorhDeltaEps", &CRissBem::vorhDeltaEps}, {"zulRissAbst", &CRissBem::zulRissAbst},
    {"vorhRissAbst", &CRissBem::vorhRissAbst}, {"vorhRiss", &CRissBem::vorhRiss},
    {"vorhSigmaS", &CRissBem::vorhSigmaS}, {"dsStern", &CRissBem::dsStern},
    {"Fnue", &CRissBem::Fnue},             {"Fmin", &CRissBem::Fmin},
    {"Fcr", &CRissBem::Fcr},               {"Fs", &CRissBem::Fs},
    {"Funter", &CRissBem::Funter},         {"mzw", &CRissBem::mzw},
};
const ResultKey kResultsAfter[] = {
    {"DelatTbh", &CRissBem::DelatTbh}, {"Tbm", &CRissBem::Tbm},           {"DeltaTbwf", &CRissBem::DeltaTbwf},
    {"SigmaCt", &CRissBem::SigmaCt},   {"SigmaCtd", &CRissBem::SigmaCtd}, {"Qh", &CRissBem::Qh},
    {"kctd", &CRissBem::kctd},         {"MinWandLaenge", &CRissBem::MinWandLaenge},
    {"aLicht", &CRissBem::aLicht},     {"aLichtMin", &CRissBem::aLichtMin},
};

// The verdict of a design whose checks do not all hold, as the calculation's
// outcome names it ("message", as the other modules keep it).
std::string UnsatisfiedMessage(const std::vector<std::string>& checks) {
    std::string message;
    for (const std::string& check : checks) message += (message.empty() ? "" : "; ") + check;
    return message.empty() ? message : LitoTranslate("CRissBem", "Nachweis nicht erfüllt:") + " " + message;
}

}  // namespace

std::optional<double> CRissBem::StoredValue(std::string_view key) const { return kInputKeys.ValueOf(*this, key); }

const FieldRange* CRissBem::DeclarationOf(std::string_view key) { return kInputKeys.DeclarationOf(key); }

void CRissBem::ReadInput(QVDOMHANDLE element, double version) {
    const bool withTimeFactor = version > kTimeFactorVersion;
    kInputKeys.Read(element, *this, [withTimeFactor](std::string_view key) {
        return withTimeFactor || !IsTimeFactorKey(key);
    });
}

void CRissBem::WriteInput(QVDOMHANDLE element) { kInputKeys.Write(element, *this); }

bool CRissBem::TimeFactorOfOlderFile(double version) { return !(version > kTimeFactorVersion); }

std::vector<const char*> CRissBem::AbsentInput(QVDOMHANDLE element, double version) const {
    const bool slab = Bauteil == 0;
    const bool subBase = slab && bUnterBoden == 1;
    auto taken = [&](std::string_view key) {
        // Written from the data object's "system"; the report's switches and picture width.
        if (key == "Norm" || key == "BetonID" || key == "StahlID" || key == "BildBreite" ||
            key.starts_with("graf_") || key.starts_with("num_"))
            return false;
        if (IsTimeFactorKey(key)) return !TimeFactorOfOlderFile(version);
        // Derived when the document has none; present but blank, it is taken.
        if (key == "cnom" || key == "zulwk") return QVDOM_HasAttr(element, key) != 0;
        if (key == "Reibung") return slab && (LagerungID == kOwnBedding || QVDOM_HasAttr(element, key) != 0);
        if (key.starts_with("Wand") || key == "ZementID" || key == "Zement" || key == "TempPlatte" ||
            key == "TempBeton")
            return !slab;
        if (key == "Press") return slab && LastTyp != 0;
        if (key == "Eigengewicht" || key == "LastG" || key == "LastP") return slab && LastTyp == 0;
        if (key == "PlattenBreite" || key.starts_with("Unter")) return subBase;
        if (key.starts_with("Platten") || key == "ZugArt" || key == "FestPunktID" || key == "LagerungID" ||
            key == "LastTyp" || key == "bFmin" || key == "bUnterBoden")
            return slab;
        return true;
    };
    return kInputKeys.Absent(element, taken);
}

void CRissBem::ReadResult(QVDOMHANDLE element) {
    for (const ResultKey& r : kResultsBefore) this->*r.value = FiniteOrZero(QVDOM_GetDouble(element, r.key));
    SMinBewe = QVDOM_GetString(element, "SMinBewe");
    Acteff = FiniteOrZero(QVDOM_GetDouble(element, "Acteff"));
    for (const ResultKey& r : kResultsAfter) this->*r.value = FiniteOrZero(QVDOM_GetDouble(element, r.key));
    // A calculation that stopped left its reason in place of the results.
    m_stopMessage = QVDOM_GetIntWithDefault(element, "abbruch", 0) != 0 ? QVDOM_GetString(element, "message") : "";
}

void CRissBem::WriteResult(QVDOMHANDLE element) {
    for (const ResultKey& r : kResultsBefore) QVDOM_SetDouble(element, r.key, this->*r.value);
    QVDOM_SetString(element, "SMinBewe", SMinBewe);
    QVDOM_SetDouble(element, "Acteff", Acteff.GetValue());
    for (const ResultKey& r : kResultsAfter) QVDOM_SetDouble(element, r.key, this->*r.value);
    if (!m_stopMessage.empty()) {
        // The stop record stays one: written back, a stopped position never reads as calculated.
        QVDOM_SetInt(element, "abbruch", 1);
        QVDOM_SetString(element, "message", m_stopMessage);
    } else if (const std::string message = UnsatisfiedMessage(UnsatisfiedChecks()); !message.empty()) {
        QVDOM_SetString(element, "message", message);
    }
}
