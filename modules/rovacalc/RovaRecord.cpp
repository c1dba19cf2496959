#include "rovacalc/RovaRecord.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <utility>

#include "rovacalc/RovaBarRoom.h"
#include "rovacalc/RovaEdgeBars.h"
#include "rovacalc/RovaFields.h"
#include "rovacalc/RovaStartReinforcement.h"
#include "rovacalc/RovaKernelInput.h"
#include "rovacalc/RovaText.h"
#include "system/FormatText.h"

static_assert(std::endian::native == std::endian::little, "the edge reinforcement record is stored little endian");

namespace {

std::string T(std::string_view german) { return RovaTranslate("CRovaData", german); }

template <class T>
void put(unsigned char* out, std::size_t offset, T value) {
    std::memcpy(out + offset, &value, sizeof value);
}

template <class T>
T get(const unsigned char* in, std::size_t offset) {
    T value;
    std::memcpy(&value, in + offset, sizeof value);
    return value;
}

// Design situations of a collective ("Gruppe"): 0 "Ed" and 1 "Ed A" are
// ultimate limit states, 2 to 5 serviceability states.
bool IsDesignSituation(int gruppe) { return gruppe >= 0 && gruppe <= 5; }
bool IsUltimate(int gruppe) { return gruppe == 0 || gruppe == 1; }

}  // namespace

void RovaInput::QData::S_Rand::ToBytes(unsigned char* out) const {
    std::memset(out, 0, kBytes);
    put(out, 0, kante);
    put(out, 8, abstand);
    put(out, 16, as);
    put(out, 24, c);
    put(out, 32, laenge);
    put(out, 40, y1);
    put(out, 48, z1);
    put(out, 56, y2);
    put(out, 64, z2);
    put(out, 72, durchmesserIndex);
    put(out, 76, durchmesser);
    put(out, 80, anzahl);
    put(out, 84, eigenschaft);
    put(out, 88, verteilung);
    put(out, 92, modus);
}

RovaInput::QData::S_Rand RovaInput::QData::S_Rand::FromBytes(const unsigned char* in) {
    S_Rand r;
    r.kante = get<std::int32_t>(in, 0);
    r.abstand = get<double>(in, 8);
    r.as = get<double>(in, 16);
    r.c = get<double>(in, 24);
    r.laenge = get<double>(in, 32);
    r.y1 = get<double>(in, 40);
    r.z1 = get<double>(in, 48);
    r.y2 = get<double>(in, 56);
    r.z2 = get<double>(in, 64);
    r.durchmesserIndex = get<std::int32_t>(in, 72);
    r.durchmesser = get<std::int32_t>(in, 76);
    r.anzahl = get<std::int32_t>(in, 80);
    r.eigenschaft = get<std::int32_t>(in, 84);
    r.verteilung = get<std::int32_t>(in, 88);
    r.modus = get<std::int32_t>(in, 92);
    return r;
}

const std::array<RovaResults::RovaErg::Feld, RovaResults::RovaErg::kWerte>& RovaResults::RovaErg::Felder() {
    // Values 1 to 27, then 33 to 38, then 28 to 32, then 39 to 62.
    static const std::array<Feld, kWerte> felder = {{
        {"m_Nu", &RovaErg::m_Nu},
        {"m_Myu", &RovaErg::m_Myu},
        {"m_Mzu", &RovaErg::m_Mzu},
        {"m_G1", &RovaErg::m_G1},
        {"m_G1r", &RovaErg::m_G1r},
        {"m_G1bwfk", &RovaErg::m_G1bwfk},
        {"m_G1erfAs", &RovaErg::m_G1erfAs},
        {"m_G2", &RovaErg::m_G2},
        {"m_G2r", &RovaErg::m_G2r},
        {"m_G2bwfk", &RovaErg::m_G2bwfk},
        {"m_G2erfAs", &RovaErg::m_G2erfAs},
        {"m_BruchSicherheit", &RovaErg::m_BruchSicherheit},
        {"m_Eps1b", &RovaErg::m_Eps1b},
        {"m_Eps2b", &RovaErg::m_Eps2b},
        {"m_Eps2s", &RovaErg::m_Eps2s},
        {"m_MaxSigB", &RovaErg::m_MaxSigB},
        {"m_MinSigB", &RovaErg::m_MinSigB},
        {"m_MaxSigS", &RovaErg::m_MaxSigS},
        {"m_MinSigS", &RovaErg::m_MinSigS},
        {"m_HebelZ", &RovaErg::m_HebelZ},
        {"m_HebelB0", &RovaErg::m_HebelB0},
        {"m_Schub_Alfa", &RovaErg::m_Schub_Alfa},
        {"m_Schub_Fyd", &RovaErg::m_Schub_Fyd},
        {"m_Schub_Asw", &RovaErg::m_Schub_Asw},
        {"m_Schub_Vrct", &RovaErg::m_Schub_Vrct},
        {"m_Schub_Vrdc", &RovaErg::m_Schub_Vrdc},
        {"m_Schub_Vrdmax", &RovaErg::m_Schub_Vrdmax},
        {"m_Schub_Aswb", &RovaErg::m_Schub_Aswb},
        {"m_Schub_Aswl", &RovaErg::m_Schub_Aswl},
        {"m_Schub_Trdmax", &RovaErg::m_Schub_Trdmax},
        {"m_Schub_AsMinBuegel", &RovaErg::m_Schub_AsMinBuegel},
        {"m_Schub_AsMinTorsionB", &RovaErg::m_Schub_AsMinTorsionB},
        {"m_Schub_AsMinTorsionL", &RovaErg::m_Schub_AsMinTorsionL},
        {"m_Schub_asxl", &RovaErg::m_Schub_asxl},
        {"m_Schub_asxq", &RovaErg::m_Schub_asxq},
        {"m_Schub_asyl", &RovaErg::m_Schub_asyl},
        {"m_Schub_asyq", &RovaErg::m_Schub_asyq},
        {"m_Schub_qr", &RovaErg::m_Schub_qr},
        {"m_Riss_MaxSigS", &RovaErg::m_Riss_MaxSigS},
        {"m_Riss_D", &RovaErg::m_Riss_D},
        {"m_Riss_Act", &RovaErg::m_Riss_Act},
        {"m_Riss_AsRand", &RovaErg::m_Riss_AsRand},
        {"m_Riss_Asmin", &RovaErg::m_Riss_Asmin},
        {"m_Riss_MinAbst", &RovaErg::m_Riss_MinAbst},
        {"m_Riss_Alfa", &RovaErg::m_Riss_Alfa},
        {"m_Riss_Beta", &RovaErg::m_Riss_Beta},
        {"m_Riss_Fy", &RovaErg::m_Riss_Fy},
        {"m_Riss_Fct", &RovaErg::m_Riss_Fct},
        {"m_Flae_asunten_u", &RovaErg::m_Flae_asunten_u},
        {"m_Flae_asoben_u", &RovaErg::m_Flae_asoben_u},
        {"m_Flae_asunten_v", &RovaErg::m_Flae_asunten_v},
        {"m_Flae_asoben_v", &RovaErg::m_Flae_asoben_v},
        {"m_Flae_MI", &RovaErg::m_Flae_MI},
        {"m_Flae_MII", &RovaErg::m_Flae_MII},
        {"m_Flae_Malfa", &RovaErg::m_Flae_Malfa},
        {"m_Flae_NI", &RovaErg::m_Flae_NI},
        {"m_Flae_NII", &RovaErg::m_Flae_NII},
        {"m_Flae_Nalfa", &RovaErg::m_Flae_Nalfa},
        {"m_Flae_N_u", &RovaErg::m_Flae_N_u},
        {"m_Flae_M_u", &RovaErg::m_Flae_M_u},
        {"m_Flae_N_v", &RovaErg::m_Flae_N_v},
        {"m_Flae_M_v", &RovaErg::m_Flae_M_v},
    }};
    return felder;
}

CRovaCalcData::CRovaCalcData() {
    m_progName = kProgName;
    m_moduleName.clear();
    m_version = 0.1;
    m_norm = DocumentCode(DesignCode::Din1045_1);
    Reset();
}

CRovaCalcData::~CRovaCalcData() = default;

void CRovaCalcData::SetNewPositionDefaults() {
    // The report of a new position holds the input in tables, the section's
    // picture, every check's table and its stress and strain diagrams.
    rec.ein.m_TabEingabe = rec.ein.m_GrafQuer = rec.ein.m_TabNachweis = rec.ein.m_GrafSpann = rec.ein.m_GrafDehn = 1;
    rec.ein.m_Berechnung = rec.ein.m_Zusammenfassung = 0;
    // A load typed into a new position is a design value (each row its own
    // collective), checked as it stands. Characteristic loads, combined by
    // the generator, are one choice away on the control-values page.
    rec.ein.m_Belastungsart = 1;
}

void CRovaCalcData::StartAsKindOfModule() {
    const std::pair<const char*, Querschnittsart> firstKind[] = {
        {"B1", kRechteck}, {"B2", kKreis}, {"B3", kAllgemein}, {"B4", kPlatte}};
    for (const auto& [module, kind] : firstKind)
        if (m_moduleName == module) rec.ein.m_Querschnitt = kind;
    rec.ein.m_Flaebem = rec.ein.m_Querschnitt == kPlatte ? 1 : 0;
    // A new plate's mesh is where its design starts, as a new section's
    // default edge bars are.
    rec.ein.m_PlatteBemessen = 1;
    // Of each face the u layer lies outside and the v layer on it: its cover
    // is the u layer's cover and bar (3.0 cm + 10 mm), so that its effective
    // depth is that of the bars as laid, h - c - Ø_u - Ø_v / 2.
    if (rec.ein.m_Querschnitt == kPlatte) {
        // The plate's bar list: 6, 8, ... 16 mm for the entries 0 to 5.
        auto stab_cm = [](int eintrag) { return (2 * eintrag + 6) * 0.1; };
        rec.ein.m_deck_unten_v =
            CDouble(rec.ein.m_deck_unten_u.GetValue() + stab_cm(rec.ein.m_durch_unten_u), &m_parser);
        rec.ein.m_deck_oben_v = CDouble(rec.ein.m_deck_oben_u.GetValue() + stab_cm(rec.ein.m_durch_oben_u), &m_parser);
    }
}

void CRovaCalcData::Reset() {
    CBaseData::Reset();
    rec.ein = {};
    rec.erg = {};
    rec.view = {};
    // Output switches, plate and design situations as their rows declare a
    // new position.
    RovaOutputFields().Reset(rec.ein);
    RovaPlateFields().Reset(rec.ein);
    RovaPlateDesignField().Reset(rec.ein);
    RovaSituationFields().Reset(rec.ein);
    bindFormulaNumbers();
}

void CRovaCalcData::bindFormulaNumbers() {
    RovaPlateFields().BindParser(rec.ein, &m_parser);
    for (CDouble& v : rec.ein.m_Liniendaten) v.m_parser = &m_parser;
    for (CDouble& v : rec.ein.m_MassLiniendaten) v.m_parser = &m_parser;
    for (GridLasten& row : rec.ein.m_GridLastdaten)
        for (CDouble* v : row.Werte()) v->m_parser = &m_parser;
    for (RovaLasten& k : rec.ein.m_RovaLastdaten)
        for (CDouble* v : k.Werte()) v->m_parser = &m_parser;
}

const FieldRange* RovaInput::DeclarationOf(CDouble RovaInput::*field) {
    // The plate's table holds the record's formula numbers; the lists'
    // values have their own rows (RovaListField).
    return RovaPlateFields().DeclarationOf(field);
}

void CRovaCalcData::UpdateVariables() {
    CBaseData::UpdateVariables();
    bindFormulaNumbers();
    // The load rows may have changed with the variables. A collective that
    // cannot be formed keeps its values; the calculation refuses it.
    FormCollectives();
}

// A document read damaged, the values reading found missing, every load of
// characteristic loads in a load case of an action, the indices, dimensions
// and loads of the position within their ranges and edge reinforcement the
// kernel lays as recorded; the rest is checked by the calculation, which
// says why it stops.
bool CRovaCalcData::CheckInput(std::vector<std::string>& messages, int) {
    // Each fault is listed once, though two checks may come upon it (a
    // damaged material database is named by the range check and again by
    // the check of the bars).
    const auto add = [&messages](const std::string& message) {
        if (!message.empty() && std::find(messages.begin(), messages.end(), message) == messages.end())
            messages.push_back(message);
    };
    if (!rec.ein.m_Lesefehler.empty()) add(ReadFaultMessage());
    for (const std::string& m : rec.ein.m_readFaults.Lines()) add(m);
    add(missingEdgeBarsMessage());
    for (const std::string& m : RovaLoadCaseMessages(rec.ein, m_lkData)) add(m);
    for (const std::string& m : RovaRangeMessages(rec.ein, rec.kept)) add(m);
    add(RovaSectionBarsMessage(rec.ein));
    return messages.empty();
}

// A beam section is designed and checked with its edge bars: the results
// page lays default ones before its calculation, and the position written
// for the calculation holds them. One without any whose checks take
// reinforcement (every check but the stresses in state I) would be
// calculated with none: named by the element as the calculation reads it.
std::string CRovaCalcData::missingEdgeBarsMessage() const {
    const bool beam = rec.ein.m_Querschnitt == kRechteck || rec.ein.m_Querschnitt == kPlattenbalken ||
                      rec.ein.m_Querschnitt == kKreis || rec.ein.m_Querschnitt == kKreisring;
    const auto takesReinforcement = [](const RovaLasten& k) {
        return k.Nach_MN || k.Nach_QT || k.Nach_BEM || k.Nach_ZII || k.Nach_RISS;
    };
    if (!beam || !rec.ein.m_Rand.empty() ||
        std::none_of(rec.ein.m_RovaLastdaten.begin(), rec.ein.m_RovaLastdaten.end(), takesReinforcement))
        return {};
    // A new position filled in by editing its file gets them from the
    // calculation, as the page would lay them.
    if (RovaLaysDefaultBarsOnNewSection(rec.ein)) return {};
    const QVDOMHANDLE system =
        QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(m_hDoc), "input"), "system");
    if (!system) return {};
    InputFaults missing;
    missing.Missing(system, "Rand");
    return missing.Empty() ? std::string() : missing.Lines().front();
}

std::string CRovaCalcData::ReadFaultMessage() const {
    if (rec.ein.m_Lesefehler.empty()) return {};
    return FormatTextV(RovaText("Die Querschnittsdaten der Position sind beschädigt: %s."), rec.ein.m_Lesefehler);
}

void CRovaCalcData::CountLoadCases() {
    std::set<int> cases;
    for (const GridLasten& row : rec.ein.m_GridLastdaten)
        if (row.Lastfall > 0) cases.insert(row.Lastfall);
    rec.ein.m_nLastfaelle = static_cast<int>(cases.size());
}

void CRovaCalcData::UpdateCollectiveFromRow(int row) {
    if (rec.ein.m_Belastungsart == 0) return;
    auto take = [](RovaLasten& k, const GridLasten& g) {
        k.Nummer = g.Nummer;
        k.Gruppe = g.Gruppe;
        k.Lasttext = g.Lasttext;
        const auto from = g.Werte();
        const auto to = k.Werte();
        for (std::size_t i = 0; i < from.size(); ++i) *to[i] = *from[i];
    };
    if (row < 0) {
        RovaLasten k;
        take(k, rec.ein.m_GridLastdaten.at(rec.ein.m_GridLastdaten.size() - 1));
        DefaultChecks(k);
        rec.ein.m_RovaLastdaten.push_back(k);
        rec.view.m_nAktKollektiv = static_cast<int>(rec.ein.m_RovaLastdaten.size()) - 1;
        return;
    }
    const GridLasten& g = rec.ein.m_GridLastdaten.at(static_cast<std::size_t>(row));
    RovaLasten& k = rec.ein.m_RovaLastdaten.at(static_cast<std::size_t>(row));
    const int before = k.Gruppe;
    take(k, g);
    rec.view.m_nAktKollektiv = row;
    // A row moved between an ultimate and a serviceability situation keeps
    // no check of the other kind (the checks page would clear them only when
    // it is shown next, and the calculation would run them): it takes the
    // defaults of its new situation.
    if (IsDesignSituation(before) && IsDesignSituation(k.Gruppe) && IsUltimate(before) != IsUltimate(k.Gruppe)) {
        for (int* flag : k.Schalter()) *flag = 0;
        DefaultChecks(k);
    }
}

void CRovaCalcData::DefaultChecks(RovaLasten& k) {
    for (int* flag : k.Schalter()) *flag = 0;
    if (IsDesignSituation(k.Gruppe) && IsUltimate(k.Gruppe)) k.Nach_QT = k.Nach_BEM = 1;
}

int CRovaCalcData::ParseCollectiveFormula(const std::string& formula, double* factors, int* loadCases) {
    std::string fehler;
    const std::set<int> cases = LoadCasesOfRows();
    const int count = ReadCollectiveFormula(formula, factors, loadCases, fehler, &cases);
    if (count < 0)
        m_toTell.push_back(FormatTextV(T("Die Lastkombination \"%s\" kann nicht gebildet werden: %s"), formula, fehler));
    return count;
}

std::string CRovaCalcData::CollectiveRefusal(int index, const std::string& formula, const std::string& why) {
    return FormatTextV(T("Die Lastkombination LK[%d] \"%s\" kann nicht gebildet werden: %s"), index, formula, why);
}

std::set<int> CRovaCalcData::LoadCasesOfRows() const {
    std::set<int> cases;
    for (const GridLasten& row : rec.ein.m_GridLastdaten) cases.insert(row.Lastfall);
    return cases;
}

std::vector<std::string> CRovaCalcData::TakeMessages() { return std::exchange(m_toTell, {}); }

namespace {

// The characters of a text as a person counts them: an UTF-8 sequence is one.
int placeOf(const std::string& text, std::size_t byte) {
    int place = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++place;
    return place;
}

// Reads a collective's formula as a whole: an optional "-", then terms
// "factor*(case+case...)" joined by "+" or "-" (the sign of the factor that
// follows), blanks between the parts. Anything else is refused at its place.
class FormulaReader {
public:
    FormulaReader(const std::string& text, std::string& message) : m_text(text), m_message(message) {}

    bool AtEnd() {
        skipBlanks();
        return m_pos >= m_text.size();
    }
    bool Take(char c) {
        skipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            m_start = m_pos++;
            return true;
        }
        return false;
    }
    // Digits with at most one decimal point or comma; the text as read (the
    // comma as a point) and where it starts. False when none stand here or
    // the number is longer than a number may be.
    bool Number(std::string& digits, const char* what) {
        skipBlanks();
        digits.clear();
        const std::size_t begin = m_pos;
        bool point = false;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            const bool digit = c >= '0' && c <= '9';
            const bool separator = (c == '.' || c == ',') && !point && m_pos > begin && m_pos + 1 < m_text.size() &&
                                   m_text[m_pos + 1] >= '0' && m_text[m_pos + 1] <= '9';
            if (!digit && !separator) break;
            point = point || separator;
            digits += separator ? '.' : c;
            ++m_pos;
        }
        m_start = begin;
        if (digits.empty()) return Expected(what);
        if (digits.size() > CRovaCalcData::kMaxTokenLaenge) {
            m_message = FormatTextV(T("die Zahl %s (Zeichen %d) ist länger als %d Zeichen."), digits,
                                    placeOf(m_text, begin),
                                    static_cast<int>(CRovaCalcData::kMaxTokenLaenge));
            return false;
        }
        return true;
    }
    // Takes c, or refuses what stands in its place.
    bool Require(char c, const char* what) { return Take(c) || Expected(what); }
    // Refuses what stands at the reading place, saying what was expected there.
    bool Expected(const char* what) {
        skipBlanks();
        if (m_pos >= m_text.size()) {
            m_message = FormatTextV(T("die Formel endet nach Zeichen %d, erwartet wird %s."),
                                    placeOf(m_text, m_text.size()) - 1, T(what));
            return false;
        }
        std::size_t length = 1;
        while (m_pos + length < m_text.size() && (static_cast<unsigned char>(m_text[m_pos + length]) & 0xC0) == 0x80)
            ++length;
        m_message = FormatTextV(T("Zeichen %d ist \"%s\", erwartet wird %s."), placeOf(m_text, m_pos),
                                m_text.substr(m_pos, length), T(what));
        return false;
    }
    // Where the last part taken starts.
    int Place() const { return placeOf(m_text, m_start); }

private:
    void skipBlanks() {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t')) ++m_pos;
    }

    const std::string& m_text;
    std::string& m_message;
    std::size_t m_pos = 0;
    std::size_t m_start = 0;
};

}  // namespace

int CRovaCalcData::ReadCollectiveFormula(const std::string& formula, double* factors, int* loadCases,
                                         std::string& message, const std::set<int>* existing) {
    for (int i = 0; i < kMaxLastfaelle; ++i) factors[i] = 0.0, loadCases[i] = 0;
    auto refuse = [&](const std::string& text) {
        message = text;
        for (int i = 0; i < kMaxLastfaelle; ++i) factors[i] = 0.0, loadCases[i] = 0;
        return -1;
    };
    if (formula.size() > kMaxFormelLaenge)
        return refuse(FormatTextV(T("sie ist länger als %d Zeichen."), static_cast<int>(kMaxFormelLaenge)));
    std::string fehler;
    FormulaReader r(formula, fehler);
    if (r.AtEnd()) return refuse(T("sie nennt keinen Lastfall."));
    int placeOfCase[kMaxLastfaelle] = {};
    int count = 0;
    bool negativ = r.Take('-');
    do {
        std::string text;
        if (!r.Number(text, "eine Zahl (der Faktor)")) return refuse(fehler);
        const double factor = std::strtod(text.c_str(), nullptr) * (negativ ? -1.0 : 1.0);
        if (!r.Require('*', "\"*\"") || !r.Require('(', "\"(\"")) return refuse(fehler);
        do {
            if (!r.Number(text, "eine Lastfallnummer")) return refuse(fehler);
            const int place = r.Place();
            const double value = std::strtod(text.c_str(), nullptr);
            if (value != std::floor(value) || value < 1.0 || value > kMaxLastfaelle)
                return refuse(FormatTextV(T("sie nennt den Lastfall %s (Zeichen %d); erlaubt sind die Lastfälle 1 "
                                            "bis %d."),
                                          text, place, kMaxLastfaelle));
            const int c = static_cast<int>(value);
            if (loadCases[c - 1] != 0)
                return refuse(FormatTextV(T("sie nennt den Lastfall %d zweimal (Zeichen %d und %d)."), c,
                                          placeOfCase[c - 1], place));
            if (existing && existing->count(c) == 0)
                return refuse(FormatTextV(T("sie nennt den Lastfall %d (Zeichen %d), zu dem keine Last gehört."), c,
                                          place));
            factors[c - 1] = factor;
            loadCases[c - 1] = c;
            placeOfCase[c - 1] = place;
            ++count;
        } while (r.Take('+'));
        if (!r.Require(')', "\"+\" oder \")\"")) return refuse(fehler);
        if (r.AtEnd()) break;
        negativ = r.Take('-');
        if (!negativ && !r.Require('+', "\"+\", \"-\" oder das Ende der Formel")) return refuse(fehler);
    } while (true);
    return count;
}

void CRovaCalcData::SumLoadCases(const double* factors, const int* loadCases, RovaLasten& k) const {
    double sums[8] = {};
    for (int c = 0; c < kMaxLastfaelle; ++c) {
        if (loadCases[c] == 0) continue;
        for (const GridLasten& row : rec.ein.m_GridLastdaten) {
            if (row.Lastfall != loadCases[c]) continue;
            const auto values = row.Werte();
            for (std::size_t v = 0; v < values.size(); ++v) sums[v] += factors[c] * values[v]->GetValue();
        }
    }
    const auto values = k.Werte();
    for (std::size_t v = 0; v < values.size(); ++v) *values[v] = sums[v];
}

int CRovaCalcData::AddCollective(int index) {
    if (rec.ein.m_nLastfaelle > kMaxLastfaelle) {
        m_toTell.push_back(
            T("Es dürfen max. 100 Lastfälle definiert werden! Bitte Anzahl der Lastfälle reduzieren."));
        return 0;
    }
    const std::size_t i = static_cast<std::size_t>(index);
    const std::string& formula = rec.ein.m_Formel.at(i);
    const int typ = rec.ein.m_Typ.at(i);
    double factors[kMaxLastfaelle];
    int loadCases[kMaxLastfaelle];
    std::string fehler;
    const std::set<int> cases = LoadCasesOfRows();
    if (ReadCollectiveFormula(formula, factors, loadCases, fehler, &cases) < 0) {
        m_toTell.push_back(CollectiveRefusal(index, formula, fehler));
        return 0;
    }

    RovaLasten k;
    k.Nummer = index;
    k.Gruppe = typ - 1;
    k.Lasttext = formula;
    SumLoadCases(factors, loadCases, k);
    rec.ein.m_RovaLastdaten.push_back(k);
    return static_cast<int>(rec.ein.m_RovaLastdaten.size()) - 1;
}

std::string CRovaCalcData::FormCollectives() {
    if (rec.ein.m_Belastungsart != 0) return {};
    std::string first;
    const std::set<int> cases = LoadCasesOfRows();
    for (RovaLasten& k : rec.ein.m_RovaLastdaten) {
        // The formula the collective was formed from, which the report
        // prints as its text (the list of generated combinations may have
        // been formed anew since).
        const std::string& formula = k.Lasttext;
        double factors[kMaxLastfaelle];
        int loadCases[kMaxLastfaelle];
        std::string fehler;
        if (ReadCollectiveFormula(formula, factors, loadCases, fehler, &cases) < 0) {
            if (first.empty()) first = CollectiveRefusal(k.Nummer, formula, fehler);
            continue;
        }
        SumLoadCases(factors, loadCases, k);
    }
    return first;
}

void CRovaCalcData::ListCombinations() {
    const std::vector<CLKData::LK_ResultType>& results = m_lkData.results;
    const std::size_t n = results.size();
    rec.ein.m_nKollektive = static_cast<int>(n);
    rec.ein.m_Formel.assign(n, std::string());
    rec.ein.m_Name.assign(n, std::string());
    rec.ein.m_Typ.assign(n, 0);
    rec.ein.m_Aktiv.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        rec.ein.m_Formel[i] = results[i].regel;
        rec.ein.m_Name[i] = results[i].art;
        rec.ein.m_Typ[i] = CombinationType(results[i].art);
    }
}

int CRovaCalcData::CombinationType(const std::string& kind) {
    static const char* const kinds[] = {"Ed", "Ed,A", "Ed,perm", "Ed,frequ", "Ed,inf r", "Ed,rare"};
    for (int i = 0; i < 6; ++i)
        if (kind == kinds[i]) return i + 1;
    return 0;
}

bool CRovaCalcData::FollowLoadCaseActions() {
    if (rec.ein.m_Belastungsart != 0 || rec.kept.m_LKManuell != 0 || m_lkData.kombiManuell) return false;
    if (m_lkData.results.empty() && rec.ein.m_RovaLastdaten.empty()) return false;
    // Without a load case nothing is formed; the collectives that name one
    // are refused (RovaLoadCaseMessages).
    if (m_lkData.lastfaelle.empty()) return false;
    // The table numbers the load cases 1 to n: a load of a load case beyond
    // it (one before it deleted with its last load) is the person's to
    // number anew, or the table would give it another's action.
    for (const GridLasten& row : rec.ein.m_GridLastdaten)
        if (row.Lastfall < 1 || static_cast<std::size_t>(row.Lastfall) > m_lkData.lastfaelle.size()) return false;
    bool moved = false;
    for (const CLKData::LK_LastfallType& l : m_lkData.lastfaelle) {
        // A load case of no action, or of one not yet defined, is the
        // person's to settle; forming would define it without a word.
        if (l.einw <= 0 || m_lkData.FindEinwirkung(l.einw).einw != l.einw) return false;
        const std::vector<int> formed = m_lkData.EinwirkungenGebildetMit(l.lf);
        moved = moved || !(formed.size() == 1 && formed.front() == l.einw);
    }
    // A load case the actions were formed with that the table no longer
    // holds (its last load deleted) leaves its actions and combinations.
    for (const CLKData::LK_EinwType& w : m_lkData.einwirkungen)
        for (int lf : w.einw > 0 ? CLKData::LastfaelleGebildet(w) : std::vector<int>())
            moved = moved || std::none_of(m_lkData.lastfaelle.begin(), m_lkData.lastfaelle.end(),
                                          [lf](const CLKData::LK_LastfallType& l) { return l.lf == lf; });
    if (!moved) return false;
    const CLKData before(m_lkData);
    auto keep = [&] {
        m_lkData = before;
        return false;
    };
    m_lkData.UpdateEinwirkungen();
    if (!m_lkData.Generate()) return keep();
    const std::vector<CLKData::LK_ResultType>& results = m_lkData.results;
    // A collective is the combination at its place: the place must hold one
    // of its kind, or the person's choice has no successor.
    for (const RovaLasten& k : rec.ein.m_RovaLastdaten)
        if (k.Nummer < 0 || static_cast<std::size_t>(k.Nummer) >= results.size() ||
            CombinationType(results[static_cast<std::size_t>(k.Nummer)].art) != k.Gruppe + 1)
            return keep();
    ListCombinations();
    for (RovaLasten& k : rec.ein.m_RovaLastdaten) {
        const std::size_t i = static_cast<std::size_t>(k.Nummer);
        rec.ein.m_Aktiv[i] = 1;
        k.Lasttext = rec.ein.m_Formel[i];
    }
    FormCollectives();
    return true;
}

int CRovaCalcData::RemoveCollective(int number) {
    for (auto it = rec.ein.m_RovaLastdaten.begin(); it != rec.ein.m_RovaLastdaten.end(); ++it)
        if (it->Nummer == number) {
            rec.ein.m_RovaLastdaten.erase(it);
            break;
        }
    return -1;
}

void CRovaCalcData::SetLoadCombinationOfCode() {
    if (IsDin1045_1(rec.ein.m_Norm) || IsGermanAnnex(rec.ein.m_Norm))
        SetLoadCombinationNorm(kLkDin1055_100);
    else if (IsEc2(rec.ein.m_Norm))
        SetLoadCombinationNorm(kLkEc);
    else if (IsSia262(rec.ein.m_Norm))
        SetLoadCombinationNorm(kLkSia260);
}

void CRovaCalcData::SetLoadCombinationNorm(int code) {
    m_lkData.SetNorm(code);
    m_lkData.einwAusLastfaellen = true;
    m_lkData.mitKLED = false;
    m_lkData.mitNichtAufteilen = false;
    m_lkData.mitAlternativLasten = true;
    m_lkData.regelnAnsehen = true;
    m_lkData.nachweisAktiv[0] = rec.ein.m_TragSV != 0;
    m_lkData.nachweisAktiv[1] = rec.ein.m_TragA != 0;
    m_lkData.nachweisAktiv[3] = rec.ein.m_staendig != 0;
    m_lkData.nachweisAktiv[4] = rec.ein.m_haeufig != 0;
    m_lkData.nachweisAktiv[5] = rec.ein.m_nichthaeufig != 0;
    m_lkData.nachweisAktiv[6] = rec.ein.m_selten != 0;
    m_lkData.SetModus(3);
}
