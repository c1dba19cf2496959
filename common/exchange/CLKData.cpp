/*
 * Keeps a position's load cases, the actions they belong to and the load-combination settings, and
 * moves them between the QVDOM document and a Vemdal session. Reading converts rows of the old
 * numbering, SetNorm then tells the session the code, and WriteData replaces the stored element
 * with current factors and texts. SetNorm has to come before WriteData, which otherwise returns
 * without writing. UpdateEinwirkungen turns the pairs of load case and action into one list text
 * per action, and LastfaelleGebildet parses that text again. The group look-ups share the
 * session's selected load group and the table gruppenIndex, so one call affects what the next one
 * answers.
 */
#include "exchange/CLKData.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "system/FormatText.h"
#include "lingora/lingora.h"
#include "vemdal/vemdal.h"
#include "system/UserDialogue.h"

namespace {

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "LKDlg", german);
}

int readInt(QVDOMHANDLE e, const char* name) { return QVDOM_GetInt32(e, name); }
int readIntOr(QVDOMHANDLE e, const char* name, int def) {
    return QVDOM_GetInt32WithDefault(e, name, def, 1);
}
// Flags are stored as integers: the default goes in as 1 or 0, and any non-zero number reads as
// true.
bool readFlagOr(QVDOMHANDLE e, const char* name, bool def) { return readIntOr(e, name, def ? 1 : 0) != 0; }

// Category numbering of "EC" against that of the DIN-style codes (0, 4, 5):
// the same category under either code.
constexpr int kDinToEc[12] = {1, 3, 4, 5, 6, 7, 8, 11, 10, 12, 15, 16};
// Seventeen EC categories fold onto twelve, so only the way from DIN-style to EC and back is
// lossless: 6 gives 8 and 8 gives 6 again, but EC 2 gives 1, which comes back as 3.
constexpr int kEcToDin[17] = {0, 0, 1, 1, 2, 3, 4, 5, 6, 8, 8, 7, 9, 11, 11, 10, 11};

// These three codes share one category numbering, so a change among them needs no conversion. SIA
// is not one of them.
bool isDinStyle(int code) { return code == CLKData::kDin1055 || code == CLKData::kEcNad || code == CLKData::kEcNaf; }

// Default duration class of the variable categories of the DIN-style codes
// and SIA, by category index.
constexpr int kKledByCategory[12] = {2, 2, 1, 3, 2, 3, 3, 3, 2, 2, 2, 2};

// The old numbering of load groups (elements before version 1).
int convertedGroup(int g) {
    // Ranges of old numbers collapse into one group: 7 becomes 2 and 13 becomes 3. Numbers above
    // 14 pass through unchanged.
    if (g < 1) return 0;
    if (g <= 5) return 1;
    if (g <= 12) return 2;
    if (g == 13) return 3;
    if (g == 14) return 4;
    return g;
}

// Old 1 to 3 move down by one and 4 to 9 move up by two, so 4 becomes 6. Anything else, 0
// included, stays as it is.
int convertedCategory(int k) {
    switch (k) {
        case 1: return 0;
        case 2: return 1;
        case 3: return 2;
        case 4: return 6;
        case 5: return 7;
        case 6: return 8;
        case 7: return 9;
        case 8: return 10;
        case 9: return 11;
        default: return k;
    }
}

template <class T>
const T* entryOrNull(const std::vector<T>& list, int i) {
    // The sign is tested before the cast, because -1 (a load group not chosen yet) would turn into
    // a huge unsigned index. The pointer leads into the list itself and holds only while the list
    // is unchanged.
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

const char* CLKData::GetNormName(int code) { return LoadCombinationCodeName(code); }

const std::array<const char*, CLKData::LK_SicherheitsbeiwerteType::kFactorCount>&
CLKData::LK_SicherheitsbeiwerteType::FactorNames() {
    // The position of a name is the index of its factor, and ReadData and WriteData use the names
    // as attribute names. Renaming one loses the stored value, and a list shorter than
    // kFactorCount would leave null pointers for the strcmp in Factor.
    static const std::array<const char*, kFactorCount> kNames = {
        "gamma_g_guenstig", "gamma_g_unguenstig", "gamma_q_guenstig", "gamma_q_unguenstig", "gamma_g_sup",
        "gamma_g_inf",      "gamma_a",            "gamma_g_stb1",     "gamma_g_stb2",       "gamma_g_stb3",
        "gamma_g_dst1",     "gamma_g_dst2",       "gamma_g_dst3",     "gamma_q_dst1",       "gamma_q_dst2",
        "gamma_q_dst3",     "gamma_g_1",          "gamma_g_2",        "gamma_g_3",          "gamma_q_1",
        "gamma_q_2",        "gamma_q_3",          "gamma_e0g_1",      "gamma_e0g_2",        "gamma_e0g_3"};
    return kNames;
}

// Searches the names in order, so the name must be spelled exactly as in FactorNames; anything
// else trips the assertion.
double& CLKData::LK_SicherheitsbeiwerteType::Factor(const char* name) {
    const auto& names = FactorNames();
    for (int i = 0; i < kFactorCount; ++i)
        if (std::strcmp(names[static_cast<std::size_t>(i)], name) == 0) return Factor(i);
    assert(!"unknown factor name");
    return Factor(0);
}

// The fields are listed by hand, so a new field must be added here too. The copy constructor does
// take `readonly` along, so push_back into a vector and assignment to an existing row give
// different results.
CLKData::LK_EinwType& CLKData::LK_EinwType::operator=(const LK_EinwType& other) {
    if (this == &other) return *this;
    const bool keep = readonly;
    einw = other.einw;
    title = other.title;
    lastfaelle = other.lastfaelle;
    indexGruppe = other.indexGruppe;
    indexGruppeHHHH = other.indexGruppeHHHH;
    indexKategorie = other.indexKategorie;
    indexKLED = other.indexKLED;
    einwNichtAufteilen = other.einwNichtAufteilen;
    lastfallMax = other.lastfallMax;
    lastfallMin = other.lastfallMin;
    alternativgruppe = other.alternativgruppe;
    desc = other.desc;
    maxmin = other.maxmin;
    indexLuda = other.indexLuda;
    readonly = keep;
    return *this;
}

// --- construction and copy ---------------------------------------------------

CLKData::CLKData() : sessionHandle(VEMDAL_StartSession()) {}

// Delegating to the default constructor opens a separate session before the data is assigned. No
// code has been set in that session and normSet is still false, so the copy needs SetNorm before
// WriteData will write.
CLKData::CLKData(const CLKData& other) : CLKData() { *this = other; }

// Each object closes just the session it opened; assignment must not copy sessionHandle, or one
// session would be closed twice.
CLKData::~CLKData() { VEMDAL_CloseSession(sessionHandle); }

// Besides the session, normSet, varNames, varValues, lastfallTexte, gruppenIndex, ohneGammaPsi and
// mitFaktoren stay as they are in the target. owner and m_positionDoc are copied as pointers, so
// both objects refer to the same owner and document.
CLKData& CLKData::operator=(const CLKData& other) {
    if (this == &other) return *this;
    owner = other.owner;
    m_positionDoc = other.m_positionDoc;
    lknorm = other.lknorm;
    modus = other.modus;
    version = other.version;
    einwAusLastfaellen = other.einwAusLastfaellen;
    mitKLED = other.mitKLED;
    mitNichtAufteilen = other.mitNichtAufteilen;
    mitKategorie = other.mitKategorie;
    mitAlternativLasten = other.mitAlternativLasten;
    mitAlternativGruppen = other.mitAlternativGruppen;
    anzAlternativgruppen = other.anzAlternativgruppen;
    mitGruppenTyp5 = other.mitGruppenTyp5;
    mitGruppenTyp6 = other.mitGruppenTyp6;
    // Slots 7 to 13 are left out and keep the target's values.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 14, 15}) nachweisAktiv[static_cast<std::size_t>(i)] = other.nachweisAktiv[i];
    regelnAnsehen = other.regelnAnsehen;
    generierenGesperrt = other.generierenGesperrt;
    kombiManuell = other.kombiManuell;
    sicherheitsbeiwerte = other.sicherheitsbeiwerte;
    protokollGammaPsiDatei = other.protokollGammaPsiDatei;
    protokollKombRegelnDatei = other.protokollKombRegelnDatei;
    protokollGammaPsi = other.protokollGammaPsi;
    protokollKombRegeln = other.protokollKombRegeln;
    gammaInfWaehlbar = other.gammaInfWaehlbar;
    nachweisMitGammaInf = other.nachweisMitGammaInf;
    schneeHoehe = other.schneeHoehe;
    psi2_kran = other.psi2_kran;
    // The dialog's Cancel restores this copy, so the factor on γG goes with it.
    GInfFactor = other.GInfFactor;
    lastfaelle = other.lastfaelle;
    // Resizing first and then assigning row by row sends existing rows through LK_EinwType's own
    // assignment, which keeps their `readonly`. With two rows here and three in the source, rows 0
    // and 1 keep their flag and row 2 starts with false. Assigning the whole vector could
    // copy-construct the rows instead and overwrite the flags.
    einwirkungen.resize(other.einwirkungen.size());
    for (std::size_t i = 0; i < einwirkungen.size(); ++i) einwirkungen[i] = other.einwirkungen[i];
    results = other.results;
    return *this;
}

// --- document ----------------------------------------------------------------

void CLKData::ReadData(QVDOMHANDLE parent) {
    if (!parent) return;
    // Set before the element is looked up: a parent without "lastUeberlagerung" resets the code to
    // this one and leaves all other data as it was.
    lknorm = kDin18800;
    const QVDOMHANDLE e = QVDOM_FindFirstChild(parent, "lastUeberlagerung");
    if (!e) return;

    modus = readInt(e, "modus");
    // Only the member changes here. The session learns the code through SetNorm, which the caller
    // still has to call.
    lknorm = readIntOr(e, "lknorm", 0);
    // The code, the version and mitAlternativLasten must be read before the actions, since
    // readEinwirkung decides on them how to convert a row. An element without a version counts as
    // 0 and is converted.
    version = readIntOr(e, "version", 0);
    nachweisMitGammaInf = readFlagOr(e, "nachweisMitGammaInf", true);
    // The default is the present value, so a setting made before reading survives when the
    // document lacks the attribute.
    mitAlternativLasten = readFlagOr(e, "mitAlternativLasten", mitAlternativLasten);
    mitAlternativGruppen = readFlagOr(e, "mitAlternativGruppen", mitAlternativGruppen);
    schneeHoehe = QVDOM_GetDouble(e, "schneeHoehe");
    psi2_kran = QVDOM_GetDoubleWithDefault(e, "psi2_kran", 0.77, 1);
    GInfFactor = QVDOM_GetDoubleWithDefault(e, "GInfFactor", 1.0, 1);

    // Without this child the factors already held stay in place; with it the list of combination
    // factors is replaced as a whole.
    if (const QVDOMHANDLE s = QVDOM_FindFirstChild(e, "sicherheitsbeiwerte")) {
        sicherheitsbeiwerte.kombinationsbeiwerte.clear();
        for (QVDOMHANDLE k = QVDOM_FindFirstChild(s, "kombinationsbeiwerte"); k;
             k = QVDOM_FindNextChild(k, "kombinationsbeiwerte"))
            sicherheitsbeiwerte.kombinationsbeiwerte.push_back({QVDOM_GetString(k, "name"),
                                                                 QVDOM_GetDouble(k, "psi0"),
                                                                 QVDOM_GetDouble(k, "psi1"),
                                                                 QVDOM_GetDouble(k, "psi2")});
        const auto& names = LK_SicherheitsbeiwerteType::FactorNames();
        for (int i = 0; i < LK_SicherheitsbeiwerteType::kFactorCount; ++i)
            sicherheitsbeiwerte.Factor(i) = QVDOM_GetDouble(s, names[static_cast<std::size_t>(i)]);
    }

    lastfaelle.clear();
    for (QVDOMHANDLE l = QVDOM_FindFirstChild(QVDOM_FindFirstChild(e, "lastfaelle"), "lastfall"); l;
         l = QVDOM_FindNextChild(l, "lastfall"))
        lastfaelle.push_back({readInt(l, "lf"), readInt(l, "einw")});

    einwirkungen.clear();
    for (QVDOMHANDLE a = QVDOM_FindFirstChild(QVDOM_FindFirstChild(e, "einwirkungen"), "einwirkung"); a;
         a = QVDOM_FindNextChild(a, "einwirkung"))
        readEinwirkung(a);
    // The load cases must be read by now, since their action numbers decide whether the three
    // fixed actions can be made. As the table is empty, this works in every mode. With
    // einwAusLastfaellen set, actions no load case names are dropped again, so a document without
    // load cases still ends with an empty table.
    if (einwirkungen.empty()) CreateSimplifiedEinwirkungen();

    results.clear();
    // The factors per load case are not part of the document, so each result starts with an empty
    // list of them.
    for (QVDOMHANDLE r = QVDOM_FindFirstChild(QVDOM_FindFirstChild(e, "results"), "result"); r;
         r = QVDOM_FindNextChild(r, "result"))
        results.push_back({QVDOM_GetString(r, "art"), QVDOM_GetString(r, "regel"), QVDOM_GetString(r, "regelUser"),
                           QVDOM_GetString(r, "desc"), {}});
}

void CLKData::readEinwirkung(QVDOMHANDLE a) {
    LK_EinwType w;
    w.einw = readInt(a, "einw");
    w.title = QVDOM_GetString(a, "title");
    w.lastfaelle = QVDOM_GetString(a, "lastfaelle");
    w.indexGruppe = readInt(a, "indexGruppe");
    w.indexGruppeHHHH = readInt(a, "indexGruppeHHHH");
    w.indexKategorie = readInt(a, "indexKategorie");
    w.indexKLED = readInt(a, "indexKLED");
    w.einwNichtAufteilen = readInt(a, "einwNichtAufteilen") != 0;
    w.lastfallMax = readInt(a, "lastfallMax");
    w.lastfallMin = readInt(a, "lastfallMin");
    w.alternativgruppe = readInt(a, "alternativgruppe");
    w.desc = QVDOM_GetString(a, "desc");
    w.readonly = readInt(a, "readonly") != 0;
    w.maxmin = readInt(a, "maxmin");
    w.indexLuda = readInt(a, "indexLuda");

    // A group of 0 beside a positive list index is taken as not stored, and the list index stands
    // in for it. This has to precede the conversion below, which starts from indexGruppeHHHH.
    if (w.indexGruppeHHHH == 0 && w.indexGruppe > 0) w.indexGruppeHHHH = w.indexGruppe;
    bool clearPermanent = false;
    if (version < 1) {
        const int g = convertedGroup(w.indexGruppeHHHH);
        w.indexGruppeHHHH = g;
        // With alternative loads offered, list index and group number agree. Without them group 2
        // is missing from the list and the later groups move up by one: old number 13 becomes
        // group 3 and gets list index 2, old 14 becomes group 4 and gets 3.
        if (mitAlternativLasten || g == kGruppeStaendig || g == kGruppeVeraenderlich)
            w.indexGruppe = g;
        else if (g == kGruppeAussergewoehnlich)
            w.indexGruppe = 2;
        else if (g == kGruppeStaendigEinzeln)
            w.indexGruppe = 3;
        else if (g == kGruppeAlternativ)
            ScreenDialogue().Tell("Beim Konvertieren der Einwirkungen ist ein Fehler mit einer alternativen Einwirkung "
                                  "aufgetreten");
        // Rows under this code carry no category, so the old number is dropped instead of
        // converted.
        if (lknorm == kDin18800) {
            w.indexKategorie = 0;
        } else {
            w.indexKategorie = convertedCategory(w.indexKategorie);
            if (g == kGruppeStaendigEinzeln) w.indexKategorie = 0;
        }
        clearPermanent = g == kGruppeStaendig;
    } else {
        clearPermanent = w.indexGruppeHHHH == kGruppeStaendig;
    }
    // Permanent actions have no alternative group, no splitting and no category, whatever the
    // document says; duration class 0 is "ständig". This applies to old and new rows alike.
    if (clearPermanent) {
        w.alternativgruppe = 0;
        w.einwNichtAufteilen = false;
        w.indexKLED = 0;
        w.indexKategorie = 0;
    }
    einwirkungen.emplace_back();
    einwirkungen.back() = w;
}

void CLKData::WriteData(QVDOMHANDLE parent) {
    if (!parent || !normSet) return;
    // The old element goes first, so repeated writing does not pile up several of them.
    QVDOM_DeleteAllElements(parent, "lastUeberlagerung");
    const QVDOMHANDLE e = QVDOM_AddChildElement(parent, "lastUeberlagerung");
    QVDOM_SetInt(e, "modus", modus);
    QVDOM_SetInt(e, "lknorm", lknorm);
    // Fixed, whatever version was read: the rows in memory are already converted, and a value
    // below 1 would have them converted a second time on the next reading.
    QVDOM_SetInt(e, "version", 2);
    QVDOM_SetInt(e, "nachweisMitGammaInf", nachweisMitGammaInf ? 1 : 0);
    QVDOM_SetInt(e, "mitAlternativLasten", mitAlternativLasten ? 1 : 0);
    QVDOM_SetInt(e, "mitAlternativGruppen", mitAlternativGruppen ? 1 : 0);
    QVDOM_SetDouble(e, "schneeHoehe", schneeHoehe);
    QVDOM_SetDouble(e, "psi2_kran", psi2_kran);
    QVDOM_SetDouble(e, "GInfFactor", GInfFactor);

    // The session's variables must be set before UpdateBeiwerte fetches the factors. The height
    // handed over is at least 1.0, while the document keeps the entered one: 0 is stored as 0 but
    // reaches the generator as 1.
    if (lknorm == kSia260) VEMDAL_SetVariable(sessionHandle, "h", std::max(schneeHoehe, 1.0));
    if (lknorm == kEc || lknorm == kEcNad || lknorm == kEcNaf)
        VEMDAL_SetVariable(sessionHandle, "psi2_kran", psi2_kran);

    std::vector<std::string> titles;
    GetEinwirkungTexts(titles);
    // The texts come one per row in the order of the table, so the row index pairs them.
    for (std::size_t i = 0; i < einwirkungen.size() && i < titles.size(); ++i) einwirkungen[i].title = titles[i];

    UpdateBeiwerte();
    const QVDOMHANDLE s = QVDOM_AddChildElement(e, "sicherheitsbeiwerte");
    for (const auto& k : sicherheitsbeiwerte.kombinationsbeiwerte) {
        const QVDOMHANDLE c = QVDOM_AddChildElement(s, "kombinationsbeiwerte");
        QVDOM_SetString(c, "name", k.name);
        QVDOM_SetDouble(c, "psi0", k.psi0);
        QVDOM_SetDouble(c, "psi1", k.psi1);
        QVDOM_SetDouble(c, "psi2", k.psi2);
    }
    const auto& names = LK_SicherheitsbeiwerteType::FactorNames();
    for (int i = 0; i < LK_SicherheitsbeiwerteType::kFactorCount; ++i)
        QVDOM_SetDouble(s, names[static_cast<std::size_t>(i)], sicherheitsbeiwerte.Factor(i));

    // The short text of each action: its category, or the kind of its group.
    std::vector<std::string> groups;
    // Fetched untranslated, because GetLastKategorien selects the group in the session by this
    // name.
    GetLastGruppen(groups);
    for (LK_EinwType& w : einwirkungen) {
        std::string text;
        // Unlike in the titles, category 0 is named here too. The simplified mode skips the
        // categories and goes straight to the kind of group.
        if (const std::string* group = entryOrNull(groups, w.indexGruppe); group && modus != kModusVereinfacht) {
            std::vector<std::string> categories;
            GetLastKategorien(*group, categories);
            if (const std::string* c = entryOrNull(categories, w.indexKategorie)) text = *c;
        }
        // Example: action 2 of group 1 without a category name becomes "2: veränderlich". A row
        // whose group is still -1 matches no case and gets the bare number.
        if (text.empty()) {
            switch (w.indexGruppeHHHH) {
                case kGruppeStaendig:
                case kGruppeStaendigEinzeln: text = "ständig"; break;
                case kGruppeVeraenderlich:
                case kGruppeAlternativ: text = "veränderlich"; break;
                case kGruppeAussergewoehnlich: text = "außergewöhnlich"; break;
                default: break;
            }
        }
        w.desc = text.empty() ? FormatTextV("%d", w.einw) : FormatTextV("%d: %s", w.einw, text);
    }

    // The container is added only when at least one pair will go into it; pairs without a load
    // case or an action are skipped below.
    if (std::any_of(lastfaelle.begin(), lastfaelle.end(), [](const auto& l) { return l.lf > 0 && l.einw > 0; })) {
        const QVDOMHANDLE c = QVDOM_AddChildElement(e, "lastfaelle");
        for (const LK_LastfallType& l : lastfaelle) {
            if (l.lf <= 0 || l.einw <= 0) continue;
            const QVDOMHANDLE x = QVDOM_AddChildElement(c, "lastfall");
            QVDOM_SetInt(x, "lf", l.lf);
            QVDOM_SetInt(x, "einw", l.einw);
        }
    }
    if (!einwirkungen.empty()) {
        const QVDOMHANDLE c = QVDOM_AddChildElement(e, "einwirkungen");
        for (LK_EinwType& w : einwirkungen) {
            // Empty rows are not stored, so the table may be shorter after the next reading.
            if (w.einw <= 0) continue;
            // Corrects the row in memory as well as the stored value.
            if (w.alternativgruppe < 0) w.alternativgruppe = 0;
            const QVDOMHANDLE x = QVDOM_AddChildElement(c, "einwirkung");
            QVDOM_SetInt(x, "einw", w.einw);
            QVDOM_SetString(x, "title", w.title);
            QVDOM_SetString(x, "lastfaelle", w.lastfaelle);
            QVDOM_SetInt(x, "indexGruppe", w.indexGruppe);
            QVDOM_SetInt(x, "indexGruppeHHHH", w.indexGruppeHHHH);
            QVDOM_SetInt(x, "indexKategorie", w.indexKategorie);
            QVDOM_SetInt(x, "indexKLED", w.indexKLED);
            QVDOM_SetInt(x, "einwNichtAufteilen", w.einwNichtAufteilen ? 1 : 0);
            QVDOM_SetInt(x, "lastfallMax", w.lastfallMax);
            QVDOM_SetInt(x, "lastfallMin", w.lastfallMin);
            QVDOM_SetInt(x, "alternativgruppe", w.alternativgruppe);
            QVDOM_SetString(x, "desc", w.desc);
            QVDOM_SetInt(x, "readonly", w.readonly ? 1 : 0);
            QVDOM_SetInt(x, "maxmin", w.maxmin);
            QVDOM_SetInt(x, "indexLuda", w.indexLuda);
        }
    }
    if (!results.empty()) {
        const QVDOMHANDLE c = QVDOM_AddChildElement(e, "results");
        for (const LK_ResultType& r : results) {
            const QVDOMHANDLE x = QVDOM_AddChildElement(c, "result");
            QVDOM_SetString(x, "art", r.art);
            QVDOM_SetString(x, "regel", r.regel);
            QVDOM_SetString(x, "regelUser", r.regelUser);
            if (!r.desc.empty()) QVDOM_SetString(x, "desc", r.desc);
        }
    }
}

// --- switches ----------------------------------------------------------------

void CLKData::SetNorm(int code) {
    // The choice of table needs both codes, so the old one is saved before it is overwritten.
    const int old = lknorm;
    lknorm = code;
    for (LK_EinwType& w : einwirkungen) {
        // Only rows at list index 1 or 2 are renumbered. The upper limits 12 and 17 are the table
        // sizes; a category outside them stays. Going from a DIN-style code to EC turns snow from
        // 6 into 8, the numbers IsSchneeKategorie expects. A change from or to another code, such
        // as SIA, leaves the categories alone.
        if (w.indexGruppe != 1 && w.indexGruppe != 2) continue;
        if (isDinStyle(old) && code == kEc && w.indexKategorie >= 0 && w.indexKategorie < 12)
            w.indexKategorie = kDinToEc[w.indexKategorie];
        else if (old == kEc && isDinStyle(code) && w.indexKategorie >= 0 && w.indexKategorie < 17)
            w.indexKategorie = kEcToDin[w.indexKategorie];
    }
    // Opens the way for WriteData, even for a code outside the generator's range, where the
    // session keeps the code it had.
    normSet = true;
    if (code >= 0 && code <= kEcNaf) VEMDAL_SetNorm(sessionHandle, GetNormName(code));
}

void CLKData::SetModus(int mode) {
    if (mode < kModusVereinfacht || mode > kModusVoll)
        ScreenDialogue().Tell(translate("CLKData::SetModus unzulässiger Modus vorgegeben"));
    modus = mode;
}

// --- look-ups over the generator ----------------------------------------------

void CLKData::GetLastGruppen(std::vector<std::string>& names) {
    // The names and gruppenIndex are filled in step, so names[i] is generator group
    // gruppenIndex[i]. If the generator lists five groups of types 0 to 4 and alternative loads
    // are off, the table becomes 0, 1, 3, 4; in simplified mode it is 0, 1. After a change of mode
    // or of these switches it must be built again before list indexes are translated.
    names.clear();
    gruppenIndex.clear();
    const int n = VEMDAL_GetNumOfLastGruppen(sessionHandle);
    for (int i = 0; i < n; ++i) {
        std::string name = VEMDAL_GetLastGruppe(sessionHandle, i);
        const int type = VEMDAL_GetLastGruppeType(sessionHandle, i);
        if ((type == 2 && !mitAlternativLasten) || (type == 5 && !mitGruppenTyp5) || (type == 6 && !mitGruppenTyp6) ||
            (modus == kModusVereinfacht && (type == 2 || type == 3 || type == 4)) || name.empty())
            continue;
        names.push_back(std::move(name));
        gruppenIndex.push_back(i);
    }
}

void CLKData::GetLastKategorien(const std::string& group, std::vector<std::string>& names) {
    names.clear();
    // The selection stays in the session after the call. GetDefaultKLED and IsSchneeKategorie
    // compare with the category count of the group selected last, so this should run for the right
    // group before them.
    VEMDAL_SetLastGruppe(sessionHandle, group);
    const int n = VEMDAL_GetNumOfLastKat(sessionHandle);
    for (int k = 0; k < n; ++k) names.push_back(VEMDAL_GetLastKat(sessionHandle, k));
}

void CLKData::GetKLEDTexts(std::vector<std::string>& texts) {
    texts = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
}

int CLKData::GetGeneratorGruppe(int listIndex) const {
    // Gives -1 for an index outside the list, and for every index before GetLastGruppen has filled
    // the table.
    const int* g = entryOrNull(gruppenIndex, listIndex);
    return g ? *g : -1;
}

int CLKData::GetGruppenListIndex(int generatorGroup) const {
    if (generatorGroup < 0) return -1;
    const auto it = std::find(gruppenIndex.begin(), gruppenIndex.end(), generatorGroup);
    return it == gruppenIndex.end() ? -1 : static_cast<int>(it - gruppenIndex.begin());
}

int CLKData::GetDefaultKLED(int generatorGroup, int category) {
    if (lknorm == kDin18800) return 0;
    if (category > VEMDAL_GetNumOfLastKat(sessionHandle)) return 0;
    // The group decides before the category does: permanent groups give 0, accidental ones 4. The
    // results index the texts of GetKLEDTexts, so category 6 under a DIN-style code gives 3,
    // "kurz".
    if (generatorGroup == kGruppeStaendig || generatorGroup == kGruppeStaendigEinzeln) return 0;
    if (generatorGroup == kGruppeAussergewoehnlich) return 4;
    if (isDinStyle(lknorm) || lknorm == kSia260) return category >= 0 && category < 12 ? kKledByCategory[category] : 2;
    if (lknorm == kEc) return category == 8 || category == 11 ? 3 : 2;
    return 2;
}

bool CLKData::IsSchneeKategorie(int category) {
    if (lknorm == kDin18800) return false;
    if (category > VEMDAL_GetNumOfLastKat(sessionHandle)) return false;
    if (lknorm == kEc) return category == 8;
    if (lknorm == kDin1055 || lknorm == kSia260 || lknorm == kEcNad) return category == 6;
    return false;
}

std::string CLKData::GetLastfallText(int action) const {
    // Slot 0 collects load cases without an action, so it is not handed out as the text of an
    // action. The texts are those of the last UpdateEinwirkungen.
    const std::string* t = action > 0 ? entryOrNull(lastfallTexte, action) : nullptr;
    return t ? *t : std::string();
}

CLKData::LK_EinwType CLKData::FindEinwirkung(int action) const {
    for (const LK_EinwType& w : einwirkungen)
        if (w.einw == action) return w;
    // An unknown number gives a default row, which the caller can tell by its einw of 0.
    return LK_EinwType();
}

void CLKData::GetEinwirkungTexts(std::vector<std::string>& texts) { texts = einwirkungTexts(einwirkungen); }

std::vector<std::string> CLKData::einwirkungTexts(const std::vector<LK_EinwType>& list) {
    std::vector<std::string> texts;
    std::vector<std::string> groups;
    // Also rebuilds gruppenIndex, and the category look-up below changes the session's selected
    // group.
    GetLastGruppen(groups);
    for (const LK_EinwType& w : list) {
        const std::string* group = entryOrNull(groups, w.indexGruppe);
        std::string category;
        // Category 0 is left out of the text. Group and category are translated only when the text
        // is put together, since the look-up needs the generator's own name.
        if (group && w.indexKategorie != 0 && modus != kModusVereinfacht) {
            std::vector<std::string> categories;
            GetLastKategorien(*group, categories);
            if (const std::string* c = entryOrNull(categories, w.indexKategorie)) category = *c;
        }
        const std::string groupText = group ? translate(group->c_str()) : std::string();
        texts.push_back(category.empty() ? FormatTextV("%d: %s", w.einw, groupText)
                                         : FormatTextV("%d: %s, %s", w.einw, groupText, translate(category.c_str())));
    }
    return texts;
}

std::vector<CLKData::EinwirkungsWahl> CLKData::GetEinwirkungsWahl() {
    std::vector<LK_EinwType> known;
    for (const LK_EinwType& w : einwirkungen)
        if (w.einw > 0 && w.einw <= kMaxEinwirkung) known.push_back(w);
    // While the table is empty, forming makes the three actions of the
    // simplified rules and refuses a load case of any other number
    // (CreateSimplifiedEinwirkungen): no new one is offered then.
    const bool simplifiedOnly = known.empty() && modus != kModusVereinfacht;
    if (simplifiedOnly) known = simplifiedEinwirkungen();
    const std::vector<std::string> texts = einwirkungTexts(known);
    // The translation must keep the "%d", since the pattern is filled once per offered number.
    const std::string neu = translate("%d: neue Einwirkung");
    std::vector<EinwirkungsWahl> offered;
    // An action whose load group is not chosen yet is still a new one.
    for (std::size_t i = 0; i < known.size(); ++i)
        offered.push_back({known[i].einw, known[i].indexGruppe < 0 ? FormatTextV(neu, known[i].einw) : texts[i]});
    // Looks at the growing list, so a number named by several load cases is added once.
    auto isOffered = [&](int n) {
        return std::any_of(offered.begin(), offered.end(), [n](const EinwirkungsWahl& e) { return e.einw == n; });
    };
    for (const LK_LastfallType& l : lastfaelle)
        if (l.einw > 0 && l.einw <= kMaxEinwirkung && !isOffered(l.einw)) offered.push_back({l.einw, FormatTextV(neu, l.einw)});
    int next = 1;
    // Counts on from the largest number and does not fill gaps: with actions 1 and 2 and a load
    // case naming 5, the choice is 1, 2, 5 and 6.
    for (const EinwirkungsWahl& e : offered) next = std::max(next, e.einw + 1);
    if (!simplifiedOnly && next <= kMaxEinwirkung) offered.push_back({next, FormatTextV(neu, next)});
    // Stable, so that rows of one number stay in table order and the removal below, which needs
    // equal numbers side by side, keeps the first.
    std::stable_sort(offered.begin(), offered.end(),
                     [](const EinwirkungsWahl& a, const EinwirkungsWahl& b) { return a.einw < b.einw; });
    // Two actions of one number stay one entry: the first (the dialog refuses them anyway).
    offered.erase(std::unique(offered.begin(), offered.end(),
                              [](const EinwirkungsWahl& a, const EinwirkungsWahl& b) { return a.einw == b.einw; }),
                  offered.end());
    return offered;
}

BOOL CLKData::CheckEinwirkungen() const {
    for (std::size_t i = 0; i < einwirkungen.size(); ++i) {
        const int n = einwirkungen[i].einw;
        if (n <= 0) continue;
        // Compares with the rows before it only, so each pair is checked once; the first repeated
        // number is reported and ends the check.
        for (std::size_t j = 0; j < i; ++j) {
            if (einwirkungen[j].einw != n) continue;
            ScreenDialogue().Tell(FormatTextV(translate("Einwirkung %d ist mehrfach definiert worden"), n));
            return FALSE;
        }
    }
    return TRUE;
}

std::vector<int> CLKData::LastfaelleGebildet(const LK_EinwType& w) {
    std::vector<int> cases;
    // "1 , 2 ": the numbers between the commas; anything else names no
    // load case.
    const std::string& text = w.lastfaelle;
    // For "1 , 2 " the first piece ends at the comma at 2 and gives 1; the second starts at 3,
    // ends at 6 and gives 2; then from is 7 and the loop ends. An empty text makes one pass that
    // finds nothing.
    for (std::size_t from = 0; from <= text.size();) {
        std::size_t to = text.find(',', from);
        if (to == std::string::npos) to = text.size();
        const std::size_t a = text.find_first_not_of(" \t", from);
        const std::size_t b = text.find_last_not_of(" \t", to == 0 ? 0 : to - 1);
        // In a blank piece the forward search runs on past its end, which a < to rejects.
        if (a != std::string::npos && a < to && b != std::string::npos && b >= a) {
            const std::string number = text.substr(a, b - a + 1);
            // At most nine digits, so std::stoi stays within int; a sign or a letter rules the
            // piece out.
            if (number.find_first_not_of("0123456789") == std::string::npos && number.size() < 10)
                cases.push_back(std::stoi(number));
        }
        from = to + 1;
    }
    return cases;
}

std::vector<int> CLKData::EinwirkungenGebildetMit(int lf) const {
    std::vector<int> actions;
    for (const LK_EinwType& w : einwirkungen) {
        if (w.einw <= 0) continue;
        const std::vector<int> cases = LastfaelleGebildet(w);
        if (std::find(cases.begin(), cases.end(), lf) != cases.end()) actions.push_back(w.einw);
    }
    return actions;
}

void CLKData::UpdateEinwirkungen() {
    lastfallTexte.clear();
    for (const LK_LastfallType& l : lastfaelle) {
        // A load case naming no usable action number would stretch the table
        // without bound; it stays out.
        if (l.einw < 0 || l.einw > kMaxEinwirkung) continue;
        const std::size_t a = static_cast<std::size_t>(l.einw);
        if (lastfallTexte.size() < a + 1) lastfallTexte.resize(a + 1);
        std::string& text = lastfallTexte[a];
        if (!text.empty()) text += ", ";
        // The blank after each number gives "1 , 2 " for load cases 1 and 2, the form
        // LastfaelleGebildet has to cope with.
        text += FormatTextV("%d ", l.lf);
    }
    // Starts at 1 because slot 0 holds load cases without an action. Gaps get a row too: if only 1
    // and 4 are named, 2 and 3 are added with empty lists, and remain unless einwAusLastfaellen
    // removes them below.
    for (std::size_t n = 1; n < lastfallTexte.size(); ++n) {
        const int number = static_cast<int>(n);
        const auto it =
            std::find_if(einwirkungen.begin(), einwirkungen.end(), [&](const auto& w) { return w.einw == number; });
        if (it != einwirkungen.end()) {
            it->lastfaelle = lastfallTexte[n];
        } else {
            // A new action's load group is the person's to choose: none is
            // taken for it (the first offered is the permanent one).
            einwirkungen.emplace_back();
            einwirkungen.back().einw = number;
            einwirkungen.back().lastfaelle = lastfallTexte[n];
            einwirkungen.back().indexGruppe = -1;
            einwirkungen.back().indexGruppeHHHH = -1;
        }
    }
    if (einwAusLastfaellen) {
        // The rows are copied into a new vector because erasing in place would shift them by
        // assignment, which leaves each `readonly` behind at its old position.
        std::vector<LK_EinwType> kept;
        for (const LK_EinwType& w : einwirkungen)
            if (std::any_of(lastfaelle.begin(), lastfaelle.end(), [&](const auto& l) { return l.einw == w.einw; }))
                kept.push_back(w);
        einwirkungen.swap(kept);
    }
}

BOOL CLKData::CreateSimplifiedEinwirkungen() {
    // In simplified mode the table is rebuilt every time; in the other modes existing actions are
    // not replaced.
    if (modus != kModusVereinfacht && !einwirkungen.empty()) return FALSE;
    if (std::any_of(lastfaelle.begin(), lastfaelle.end(), [](const auto& l) { return l.einw > 3; })) {
        ScreenDialogue().Tell(
            translate("vereinfachte Kombinationsregeln können nicht generiert werden, da EinwirkungsNr. > 3 "
                      "vorhanden"));
        return FALSE;
    }
    einwirkungen = simplifiedEinwirkungen();
    // Fills in the load-case lists and, with einwAusLastfaellen, removes unused actions: load
    // cases naming only 1 and 3 leave those two.
    UpdateEinwirkungen();
    return TRUE;
}

std::vector<CLKData::LK_EinwType> CLKData::simplifiedEinwirkungen() const {
    std::vector<LK_EinwType> list(3);
    // The permanent action needs only its number, as the defaults of 0 already mean the permanent
    // group and duration class "ständig".
    LK_EinwType& g = list[0];
    g.einw = 1;
    LK_EinwType& q = list[1];
    q.einw = 2;
    q.indexGruppe = 1;
    q.indexGruppeHHHH = 1;
    q.indexKLED = 2;
    LK_EinwType& v = list[2];
    v.einw = 3;
    v.indexGruppe = 1;
    v.indexGruppeHHHH = 1;
    v.indexKategorie = lknorm == 7 ? 0 : 6;
    v.indexKLED = 3;
    v.einwNichtAufteilen = true;
    return list;
}
