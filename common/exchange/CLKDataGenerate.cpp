// Generation of the load combinations, the partial and combination factors,
// and the two protocols, all through the generator session of a CLKData.
#include <algorithm>
#include <cstdio>

#include "exchange/CLKData.h"
#include "system/ScratchFolder.h"
#include "system/FormatText.h"
#include "helpers/FileHelpers.h"
#include "lingora/lingora.h"
#include "vemdal/vemdal.h"
#include "system/UserDialogue.h"

namespace {

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "LKDlg", german);
}

// The search resumes behind the inserted text, so a replacement that itself contains the pattern
// is not replaced again. The pattern must not be empty, because an empty one is found at every
// position.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Where a slot of the generator takes its switch from: an entry of
// `nachweisAktiv`, or the accidental situation as the actions ask for it.
constexpr int kAcc = -1;

// Slots 0, 1, 2 … per load-combination code.
const std::vector<int>& checkSlots(int lknorm) {
    // The position in a list is the generator's slot, the value the entry of `nachweisAktiv` that
    // switches it. In kDin18800 slot 2 follows entry 3, slots 3 and 4 both follow entry 14, and
    // slot 5 follows entry 15. kSia has no entry 5 and kEc no entry 13, which moves the later
    // slots down by one.
    static const std::vector<int> kDinStyle = {0, kAcc, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 14, 15};
    static const std::vector<int> kDin18800 = {0, kAcc, 3, 14, 14, 15};
    static const std::vector<int> kSia = {0, kAcc, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 14, 15};
    static const std::vector<int> kEc = {0, kAcc, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 14, 15};
    static const std::vector<int> kNone;
    switch (lknorm) {
        case CLKData::kDin1055:
        case CLKData::kEcNad:
        case CLKData::kEcNaf: return kDinStyle;
        case CLKData::kDin18800: return kDin18800;
        case CLKData::kSia260: return kSia;
        case CLKData::kEc: return kEc;
        // An unlisted code yields the empty list, and enableChecks then switches no slot.
        default: return kNone;
    }
}

}  // namespace

// Collects the faults of all actions and shows them in one message; true means that Generate must
// stop. `generated` receives the number of load cases that generateFromActions would create.
bool CLKData::refuseFaultyInput(int& generated) {
    std::vector<std::string> problems;
    generated = 0;
    for (const LK_EinwType& w : einwirkungen) {
        if (w.einw <= 0) continue;
        // An action without its load group would be formed as whatever
        // group comes first, or left out with its load cases.
        if (w.indexGruppe < 0)
            problems.push_back(FormatTextV(translate("Einwirkung %d: bitte ihre Lastgruppe wählen"), w.einw));
        else if (GetGeneratorGruppe(w.indexGruppe) < 0)
            problems.push_back(FormatTextV(translate("Einwirkung %d: die Lastgruppe %d wird nicht angeboten"),
                                           w.einw, w.indexGruppe));
        // Skips the same actions as generateFromActions, so the count agrees with the numbers
        // given out there.
        if (w.indexGruppeHHHH < 0) continue;
        // Group index 0 needs one load case, any other index a max and a min. One action with
        // index 0 and two with other indexes give 1 + 2 + 2 = 5.
        generated += w.indexGruppe == 0 ? 1 : 2;
    }
    // setGeneratorVariables reads varValues at each index of varNames, so a surplus name would
    // read past the end. Surplus values are left unused.
    if (varNames.size() > varValues.size())
        problems.push_back(FormatTextV(translate("Es sind %d Variablennamen, aber nur %d Werte angegeben"),
                                       static_cast<int>(varNames.size()), static_cast<int>(varValues.size())));
    // generateFromActions writes into a list of exactly kMaxGenerierteLastfaelle texts without
    // checking the index, so the limit has to hold before it runs. Full mode does not fill that
    // list and is exempt.
    if (modus != kModusVoll && generated > kMaxGenerierteLastfaelle)
        problems.push_back(FormatTextV(translate("Es würden %d Lastfälle generiert; höchstens %d sind möglich"),
                                       generated, kMaxGenerierteLastfaelle));
    if (problems.empty()) return false;
    std::string text = translate("Die Lastkombinationen können nicht generiert werden:");
    for (const std::string& p : problems) text += "\n" + p;
    ScreenDialogue().Tell(text);
    return true;
}

void CLKData::generateFromLoadCases(int groupCount, bool& accidental, int& handedOver) {
    for (const LK_LastfallType& l : lastfaelle) {
        if (l.einw == 0) continue;
        VEMDAL_SetLastfall(sessionHandle, l.lf, l.einw);
        ++handedOver;
    }
    for (LK_EinwType& w : einwirkungen) {
        if (w.einw <= 0 || w.indexGruppeHHHH < 0) continue;
        const int flag = w.indexGruppeHHHH == kGruppeStaendig ? (nachweisMitGammaInf ? 1 : 0) : 1;
        if (groupCount > 0 && w.indexGruppeHHHH > groupCount - 1) w.indexGruppeHHHH = 0;
        // The category count takes no group argument and refers to the group selected here, so the
        // selection must come before the range check of indexKategorie.
        VEMDAL_SetLastGruppe(sessionHandle, VEMDAL_GetLastGruppe(sessionHandle, w.indexGruppeHHHH));
        const int k = VEMDAL_GetNumOfLastKat(sessionHandle);
        // With three categories the indexes 0 to 2 are kept, while -1 or 3 becomes 0. Without
        // categories the index stays as it is.
        if (k > 0 && (w.indexKategorie < 0 || w.indexKategorie > k - 1)) w.indexKategorie = 0;
        VEMDAL_DefEinw(sessionHandle, w.einw, w.indexGruppeHHHH, w.indexKategorie, flag);
        // This mode creates no max and min load cases, so numbers left by an earlier run from the
        // actions are wiped.
        w.lastfallMax = 0;
        w.lastfallMin = 0;
        // From here on the field holds the generator group of indexGruppe, which the accidental
        // test compares. VEMDAL_DefEinw has already taken the earlier value.
        w.indexGruppeHHHH = GetGeneratorGruppe(w.indexGruppe);
        if (w.indexGruppeHHHH == kGruppeAussergewoehnlich) accidental = true;
    }
}

// Creates load cases of its own, numbered from 1. The first pass assigns the numbers and notes
// texts and actions, then the load cases are handed over, and the second pass defines the actions
// by the generator group that the first pass stored.
void CLKData::generateFromActions(std::vector<std::string>& texts, bool& accidental, int& handedOver) {
    std::vector<int> actionOf;  // index = generated load case - 1
    for (LK_EinwType& w : einwirkungen) {
        if (w.einw <= 0 || w.indexGruppeHHHH < 0) continue;
        // Number of the next load case. If the first action has group index 0 it gets 1, and a
        // second action with another index gets 2 for max and 3 for min; actionOf then has three
        // entries, the last two equal.
        const int n = static_cast<int>(actionOf.size()) + 1;
        w.lastfallMax = n;
        actionOf.push_back(w.einw);
        if (w.indexGruppe == 0) {
            w.lastfallMin = 0;
            // The text of load case n sits at index n - 1, where readResults fetches it to replace
            // "(n)" in the rules.
            texts[static_cast<std::size_t>(n - 1)] = "(" + w.lastfaelle + ")";
        } else {
            texts[static_cast<std::size_t>(n - 1)] = "(max " + w.lastfaelle + ")";
            texts[static_cast<std::size_t>(n)] = "(min " + w.lastfaelle + ")";
            actionOf.push_back(w.einw);
            w.lastfallMin = n + 1;
        }
        w.indexGruppeHHHH = GetGeneratorGruppe(w.indexGruppe);
    }
    for (std::size_t i = 0; i < actionOf.size(); ++i)
        VEMDAL_SetLastfall(sessionHandle, static_cast<int>(i) + 1, actionOf[i]);
    handedOver = static_cast<int>(actionOf.size());
    for (const LK_EinwType& w : einwirkungen) {
        if (w.einw <= 0 || w.indexGruppeHHHH < 0) continue;
        switch (w.indexGruppeHHHH) {
            case kGruppeStaendig: VEMDAL_DefEinw(sessionHandle, w.einw, 0, 0, nachweisMitGammaInf ? 1 : 0); break;
            case kGruppeVeraenderlich:
            case kGruppeAlternativ: VEMDAL_DefEinw(sessionHandle, w.einw, 2, w.indexKategorie, 0); break;
            case kGruppeAussergewoehnlich:
                VEMDAL_DefEinw(sessionHandle, w.einw, 3, w.indexKategorie, 0);
                accidental = true;
                break;
            default: break;
        }
    }
}

// The named variables go first, so one that is called "GInfFactor" is set again below with the
// member's value.
void CLKData::setGeneratorVariables() {
    for (std::size_t i = 0; i < varNames.size(); ++i) VEMDAL_SetVariable(sessionHandle, varNames[i], varValues[i]);
    if (lknorm == kSia260) VEMDAL_SetVariable(sessionHandle, "h", std::max(schneeHoehe, 1.0));
    if (lknorm == kEc || lknorm == kEcNad || lknorm == kEcNaf)
        VEMDAL_SetVariable(sessionHandle, "psi2_kran", psi2_kran);
    VEMDAL_SetVariable(sessionHandle, "GInfFactor", GInfFactor);
}

void CLKData::enableChecks(bool accidental) {
    // kTragAussergewoehnlich counts only if an accidental action was met while the actions were
    // defined; kTragAussergewoehnlichImmer switches the slot on without one.
    const bool acc = (nachweisAktiv[kTragAussergewoehnlich] && accidental) || nachweisAktiv[kTragAussergewoehnlichImmer];
    const std::vector<int>& slots = checkSlots(lknorm);
    // Each slot of the list is written, on or off, so its switch from an earlier run does not
    // linger in the session.
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const bool on = slots[slot] == kAcc ? acc : nachweisAktiv[static_cast<std::size_t>(slots[slot])];
        VEMDAL_EnableNachweis(sessionHandle, static_cast<int>(slot), on ? 1 : 0);
    }
}

void CLKData::readResults(const std::vector<std::string>& texts, int generated) {
    results.clear();
    const int n = VEMDAL_GetNumOfKombi(sessionHandle);
    results.resize(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        LK_ResultType& r = results[static_cast<std::size_t>(i)];
        r.art = VEMDAL_GetKombiTypStr(sessionHandle, i);
        r.regel = VEMDAL_GetKombiStr(sessionHandle, i);
        r.regelUser = VEMDAL_GetKombiStr(sessionHandle, i);
        if (mitFaktoren) {
            // VEMDAL_GetKombi fills a plain array, so the vector needs its full size before the
            // data pointer is passed.
            r.factors.assign(static_cast<std::size_t>(std::max(VEMDAL_GetNumOfFaktoren(sessionHandle), 0)), 0.0);
            VEMDAL_GetKombi(sessionHandle, i, r.factors.data());
        }
    }
    for (LK_ResultType& r : results) {
        r.regelUser = r.regel;
        if (modus == kModusVoll) continue;
        // The brackets belong to the pattern, so "(1)" does not match inside "(12)". If load case
        // 2 is the max case of the load cases "3,4", "(2)" becomes "(max 3,4)". `regel` keeps the
        // generated numbers.
        for (int k = 1; k <= generated; ++k)
            replaceAll(r.regelUser, FormatTextV("(%d)", k), texts[static_cast<std::size_t>(k - 1)]);
    }
}

BOOL CLKData::Generate() {
    if (generierenGesperrt) return FALSE;
    std::vector<std::string> texts(kMaxGenerierteLastfaelle);
    std::vector<std::string> groups;
    GetLastGruppen(groups);
    bool accidental = false;
    int generated = 0;
    if (refuseFaultyInput(generated)) return FALSE;

    VEMDAL_ClearLFEW(sessionHandle);
    VEMDAL_SetNoGammaPsi(sessionHandle, ohneGammaPsi ? 1 : 0);
    const int groupCount = VEMDAL_GetNumOfLastGruppen(sessionHandle);
    int handedOver = 0;
    if (modus == kModusVoll)
        generateFromLoadCases(groupCount, accidental, handedOver);
    else
        generateFromActions(texts, accidental, handedOver);

    if (handedOver == 0) return FALSE;
    // Reached only in full mode, where load cases can name an action although none is defined.
    // From the actions, an empty list hands over nothing and has already returned above.
    if (einwirkungen.empty()) {
        ScreenDialogue().Tell(translate("Es ist keine Einwirkung definiert worden"));
        return FALSE;
    }
    if (!CheckEinwirkungen()) return FALSE;

    // Variables and switches have to be in the session before VEMDAL_Calc, and the combinations
    // are read only after it.
    setGeneratorVariables();
    enableChecks(accidental);
    VEMDAL_Calc(sessionHandle);
    readResults(texts, modus == kModusVoll ? 0 : handedOver);
    return TRUE;
}

void CLKData::UpdateBeiwerte() {
    LK_SicherheitsbeiwerteType& s = sicherheitsbeiwerte;
    s.kombinationsbeiwerte.clear();
    SetNorm(lknorm);
    VEMDAL_SetVariable(sessionHandle, "GInfFactor", GInfFactor);

    const int groupCount = VEMDAL_GetNumOfLastGruppen(sessionHandle);
    int group = 0;
    while (group < groupCount && VEMDAL_GetLastGruppeType(sessionHandle, group) != kGruppeVeraenderlich) ++group;
    // Without a variable group the last group is selected instead: with four groups and none
    // variable, `group` ends at 4 and `named` is 3. With no groups at all `named` is -1 and no
    // name is asked for.
    const int named = group < groupCount ? group : groupCount - 1;
    VEMDAL_SetLastGruppe(sessionHandle, named >= 0 ? VEMDAL_GetLastGruppe(sessionHandle, named) : std::string());
    const int categories = VEMDAL_GetNumOfLastKat(sessionHandle);
    for (int k = 0; k < categories; ++k) {
        LK_SicherheitsbeiwerteType::LK_KombinatationsbeiwerteType c;
        c.name = VEMDAL_GetLastKat(sessionHandle, k);
        VEMDAL_GetPsi(sessionHandle, group, k, &c.psi0, &c.psi1, &c.psi2);
        s.kombinationsbeiwerte.push_back(c);
    }

    struct Call {
        int kind, index;
        const char* first;   // favourable value, or nothing
        const char* second;  // unfavourable value, or nothing
    };
    // A null name drops that half of the answer. Kind 0 with index 6 is listed twice, so one pair
    // is stored under two pairs of names, and gamma_a takes its value from the favourable output.
    static const Call kCalls[] = {
        {0, 0, "gamma_g_guenstig", "gamma_g_unguenstig"},
        {1, 0, "gamma_q_guenstig", "gamma_q_unguenstig"},
        {0, 6, "gamma_g_inf", "gamma_g_sup"},
        {3, 1, "gamma_a", nullptr},
        {0, 6, "gamma_g_stb1", "gamma_g_dst1"},
        {0, 7, "gamma_g_stb2", "gamma_g_dst2"},
        {0, 8, "gamma_g_stb3", "gamma_g_dst3"},
        {1, 6, nullptr, "gamma_q_dst1"},
        {1, 7, nullptr, "gamma_q_dst2"},
        {1, 8, nullptr, "gamma_q_dst3"},
        {0, 9, nullptr, "gamma_g_1"},
        {0, 10, nullptr, "gamma_g_2"},
        {0, 11, nullptr, "gamma_g_3"},
        {1, 9, nullptr, "gamma_q_1"},
        {1, 10, nullptr, "gamma_q_2"},
        {1, 11, nullptr, "gamma_q_3"},
    };
    for (const Call& c : kCalls) {
        double favourable = 0, unfavourable = 0;
        VEMDAL_GetGamma(sessionHandle, c.kind, c.index, &favourable, &unfavourable);
        if (c.first) s.Factor(c.first) = favourable;
        if (c.second) s.Factor(c.second) = unfavourable;
    }
    // These three are constants and not answers of the generator, so they are the same for every
    // norm.
    s.Factor("gamma_e0g_1") = 1.2;
    s.Factor("gamma_e0g_2") = 1.1;
    s.Factor("gamma_e0g_3") = 1.0;
}

void CLKData::StoreProtocols() {
    const QVDOMHANDLE root = QVDOM_GetRootElement(GetPositionDocument());
    if (!normSet || !root) return;
    // The files live only while they are stored, in a folder of their own:
    // nothing in the project folder is written or overwritten.
    const ScratchFolder folder;
    if (!folder.IsValid()) return;
    auto store = [&](const std::string& fileName, const char* attribute, int gammaPsi, int rules) {
        // Only the name part of the configured file is used, so the protocol lands in the scratch
        // folder. An empty name, "." and ".." cannot name a file there and give way to the
        // attribute name with ".rtf".
        const std::string name = GetFileName(fileName);
        const bool plain = !name.empty() && name != "." && name != "..";
        const std::string path = folder.File(plain ? name : std::string(attribute) + ".rtf");
        VEMDAL_Protokoll(sessionHandle, gammaPsi, rules, path);
        QVDOMHANDLE rtfFiles = QVDOM_FindFirstChild(root, "rtfFiles");
        if (!rtfFiles) rtfFiles = QVDOM_AddChildElement(root, "rtfFiles");
        QVDOM_StoreFileInAttr(rtfFiles, attribute, path, 1);
        std::remove(path.c_str());
    };
    if (protokollGammaPsi) store(protokollGammaPsiDatei, "lastueberlagerung_gammaPsi", 1, 0);
    if (protokollKombRegeln) {
        if (kombiManuell) {
            // The rules protocol is written from the session, so manual combinations are handed
            // back to it first: the count, then the strings by index. `regel` is passed because
            // regelUser carries the replaced texts.
            VEMDAL_SetNumOfKombi(sessionHandle, static_cast<int>(results.size()));
            for (std::size_t i = 0; i < results.size(); ++i) {
                VEMDAL_SetKombiStr(sessionHandle, static_cast<int>(i), results[i].regel);
                VEMDAL_SetKombiTypStr(sessionHandle, static_cast<int>(i), results[i].art);
            }
        }
        store(protokollKombRegelnDatei, "lastueberlagerung_kombRegeln", 0, 1);
    }
}
