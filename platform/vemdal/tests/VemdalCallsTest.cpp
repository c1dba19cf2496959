// The generator's calls: load groups, factors read back from the rules,
// refusals with their messages, the call log and the protocols.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "TempDir.h"
#include "VemdalSession.h"
#include "vemdal/vemdal.h"
#include "win/msgbox.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;
using vemdal_testing::KindsAndRules;
using vemdal_testing::Kombi;
using vemdal_testing::ScopedSession;

namespace {

// Factor per load case as the rule text states it, read independently of the
// generator: "f*(a+b)" terms joined by "+".
std::map<int, double> FactorsOfRule(const std::string& rule) {
    std::map<int, double> out;
    // Stricter than ParseRule: it wants a written factor, a decimal point and no blanks, as the
    // generator writes its rules.
    static const std::regex term(R"((\d+(?:\.\d+)?)\*\(([0-9+]+)\))");
    std::string rest;
    for (std::sregex_iterator it(rule.begin(), rule.end(), term), end; it != end; ++it) {
        const double f = std::stod((*it)[1]);
        const std::string cases = (*it)[2];
        std::size_t start = 0;
        while (start <= cases.size()) {
            // For "2+4" the first pass finds the plus at 1 and reads "2", the second starts at 2,
            // finds none, reads "4" to the end and leaves the loop.
            const std::size_t plus = cases.find('+', start);
            out[std::stoi(cases.substr(start, plus - start))] += f;
            if (plus == std::string::npos) break;
            start = plus + 1;
        }
        // Collects what stands in front of each matched term. Only the joining plus signs may turn
        // up there.
        rest += it->prefix().str();
    }
    EXPECT_TRUE(rest.find_first_not_of('+') == std::string::npos) << rule;
    return out;
}

// Compares in both directions: each delivered factor must equal the one in the rule text, or 0
// when the rule does not name that load case, and each load case the rule names must have a place
// in the delivered factors. Position i holds load case i + 1.
void ExpectFactorsMatchRules(const std::vector<Kombi>& kombis) {
    for (const Kombi& k : kombis) {
        SCOPED_TRACE(k.kind + " " + k.rule);
        const std::map<int, double> stated = FactorsOfRule(k.rule);
        for (std::size_t i = 0; i < k.factors.size(); ++i) {
            auto it = stated.find(static_cast<int>(i) + 1);
            EXPECT_NEAR(k.factors[i], it == stated.end() ? 0.0 : it->second, 1e-12) << "load case " << i + 1;
        }
        for (const auto& [lf, f] : stated) EXPECT_LE(lf, static_cast<int>(k.factors.size()));
    }
}

std::string LastMessage() {
    const auto& log = win::test::MessageBoxLog();
    // The empty check matters because back() on an empty log is undefined, and this text is also
    // streamed into checks that expect no message.
    return log.empty() ? std::string() : log.back().text;
}

class VemdalCalls : public ::testing::Test {
protected:
    // The message box log is reached through free functions and outlives a test, so each test
    // starts from an empty one. Without this, the counts of exactly one box would depend on the
    // test order.
    void SetUp() override { win::test::ResetMessageBoxes(); }
};

TEST_F(VemdalCalls, EveryRuleGivesTheFactorsOfItsCombination) {
    // Every code, every slot, every load group: group 1 with two load cases,
    // group 2 alternatives, two permanent actions of group 4, an accidental
    // action and a load case of an action not defined.
    for (const char* norm : {"DIN 1055-100", "DIN 18800", "SIA 260:2003", "EC", "EC_NAD", "EC_NAF"}) {
        SCOPED_TRACE(norm);
        ScopedSession s(norm);
        s.EnableSlots(0, 15);
        VEMDAL_SetVariable(s, "psi2_kran", 0.77);
        // Load case 10 is left out on purpose of the numbering: ten load cases are assigned, but
        // the highest is 11. Load case 9 points to action 9, which gets no definition below.
        const int lfAction[][2] = {{1, 1}, {2, 2}, {4, 2}, {3, 3}, {5, 3}, {6, 4}, {7, 5}, {8, 6}, {9, 9}, {11, 7}};
        for (const auto& la : lfAction) VEMDAL_SetLastfall(s, la[0], la[1]);
        VEMDAL_DefEinw(s, 1, 0, 0, 1);
        VEMDAL_DefEinw(s, 2, 1, 0, 0);
        VEMDAL_DefEinw(s, 3, 2, 0, 0);
        VEMDAL_DefEinw(s, 4, 4, 0, 1);
        VEMDAL_DefEinw(s, 5, 4, 0, 1);
        VEMDAL_DefEinw(s, 6, 3, 0, 0);
        VEMDAL_DefEinw(s, 7, 1, 0, 0);
        const std::vector<Kombi> kombis = s.Calc();
        // The undefined action 9 raises no message box and does not stop the calculation.
        EXPECT_TRUE(win::test::MessageBoxLog().empty()) << LastMessage();
        ASSERT_GT(kombis.size(), 50u);
        // The count follows the highest load case number, not how many load cases were set, so the
        // gap at 10 still has a factor.
        EXPECT_EQ(VEMDAL_GetNumOfFaktoren(s), 11);
        ExpectFactorsMatchRules(kombis);
        std::set<std::string> unique;
        // The key joins kind and rule because the same rule text may rightly appear under several
        // kinds, for instance "1*(1)" in each serviceability kind.
        for (const Kombi& k : kombis) EXPECT_TRUE(unique.insert(k.kind + "|" + k.rule).second) << k.rule;
    }
}

TEST_F(VemdalCalls, LoadGroupsCombineAsTheirTypesSay) {
    ScopedSession s("EC");
    s.EnableSlots(0, 1);
    // 1, 2 permanent (group 0, one factor), 3 permanent alone (group 4), 4
    // imposed with load cases together (group 1), 5 imposed alternatives (group
    // 2), 6 and 7 accidental.
    const int lfAction[][2] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {6, 5}, {7, 5}, {8, 6}, {9, 7}};
    for (const auto& la : lfAction) VEMDAL_SetLastfall(s, la[0], la[1]);
    VEMDAL_DefEinw(s, 1, 0, 0, 1);
    VEMDAL_DefEinw(s, 2, 0, 0, 1);
    VEMDAL_DefEinw(s, 3, 4, 0, 1);
    VEMDAL_DefEinw(s, 4, 1, 0, 0);
    VEMDAL_DefEinw(s, 5, 2, 0, 0);
    VEMDAL_DefEinw(s, 6, 3, 0, 0);
    VEMDAL_DefEinw(s, 7, 3, 0, 0);
    const std::vector<Kombi> kombis = s.Calc();
    std::set<std::string> ed, edA;
    // Only slots 0 and 1 are on, so a rule that is not "Ed" belongs to the accidental situation
    // "Ed,A".
    for (const Kombi& k : kombis) (k.kind == "Ed" ? ed : edA).insert(k.rule);
    // Group 0 shares one factor, group 4 takes its own: 2 × 2 permanent variants.
    EXPECT_TRUE(ed.count("1.35*(1)+1.35*(2)+1.35*(3)"));
    EXPECT_TRUE(ed.count("1.35*(1)+1.35*(2)+1*(3)"));
    EXPECT_TRUE(ed.count("1*(1)+1*(2)+1.35*(3)"));
    EXPECT_TRUE(ed.count("1*(1)+1*(2)+1*(3)"));
    for (const std::string& r : ed) {
        // The two actions of group 0 must change factor together, so neither mixed pair may
        // appear, whatever follows it in the rule.
        EXPECT_EQ(r.find("1.35*(1)+1*(2)"), std::string::npos) << r;
        EXPECT_EQ(r.find("1*(1)+1.35*(2)"), std::string::npos) << r;
        // Group 1: both load cases or none; group 2: one of them or none.
        EXPECT_EQ(r.find("(4)"), std::string::npos) << r;
        // Load cases 6 and 7 exclude each other, so they must not share a term. The exact count
        // further down also rules out other surplus combinations.
        EXPECT_EQ(r.find("(6+7)"), std::string::npos) << r;
        // No accidental action outside the accidental situation.
        EXPECT_EQ(r.find("(8)"), std::string::npos) << r;
    }
    // The leading action carries the full 1.5 and the accompanying one 1.5 × 0.7 = 1.05. The next
    // check swaps the roles and takes the other alternative, load case 7.
    EXPECT_TRUE(ed.count("1.35*(1)+1.35*(2)+1.35*(3)+1.5*(4+5)+1.05*(6)"));
    EXPECT_TRUE(ed.count("1.35*(1)+1.35*(2)+1.35*(3)+1.05*(4+5)+1.5*(7)"));
    // 4 permanent variants × (1 + 1·3 + 2·2) variable choices, no duplicates.
    EXPECT_EQ(ed.size(), 4u * 8u);
    // Accidental: one accidental action per combination, always one.
    for (const std::string& r : edA)
        EXPECT_NE((r.find("1*(8)") == std::string::npos), (r.find("1*(9)") == std::string::npos)) << r;
    // In the accidental situation no partial factor above 1 remains: the leading imposed action
    // takes 0.5, the accompanying one 0.3, and the accidental action 1.
    EXPECT_TRUE(edA.count("1*(1)+1*(2)+1*(3)+0.5*(4+5)+0.3*(6)+1*(8)"));
}

TEST_F(VemdalCalls, VariablesActAsNamed) {
    ScopedSession s("EC");
    s.EnableSlots(0, 0);
    s.PermanentImposedSnow(0, 8);
    // DIN EN 12811: γG,sup = 1.5 through GInfFactor 1.5/1.35.
    VEMDAL_SetVariable(s, "GInfFactor", 1.5 / 1.35);
    double fav = 0, unfav = 0;
    VEMDAL_GetGamma(s, 0, 0, &fav, &unfav);
    // 1.35 × (1.5 / 1.35) = 1.5. The variable scales the unfavourable factor only, so the
    // favourable one stays at 1.0 in the next check.
    EXPECT_NEAR(unfav, 1.5, 1e-12);
    EXPECT_NEAR(fav, 1.0, 1e-12);
    const auto rules = KindsAndRules(s.Calc());
    // The scaled factor must also reach the combinations, not just the look-up. Snow accompanies
    // with 1.5 × 0.5 = 0.75, which the variable leaves alone.
    EXPECT_NE(std::find(rules.begin(), rules.end(), "Ed | 1.5*(1)+1.5*(2)+0.75*(3)"), rules.end());
    VEMDAL_GetGamma(s, 0, 6, &fav, &unfav);  // other situations keep their γG
    EXPECT_NEAR(unfav, 1.1, 1e-12);

    // psi2_kran is ψ2 of cranes.
    VEMDAL_SetVariable(s, "psi2_kran", 0.77);
    double p[3];
    VEMDAL_GetPsi(s, 1, 13, &p[0], &p[1], &p[2]);
    EXPECT_NEAR(p[2], 0.77, 1e-12);
    // Removes load cases and actions but not variables: psi2_kran was set before this call and
    // still shows up as 0.77 in the rules below.
    VEMDAL_ClearLFEW(s);
    VEMDAL_SetLastfall(s, 1, 1);
    VEMDAL_SetLastfall(s, 2, 2);
    VEMDAL_DefEinw(s, 1, 0, 0, 0);
    VEMDAL_DefEinw(s, 2, 1, 13, 0);
    // Selects the quasi-permanent slot alone. The exact comparison that follows would fail if slot
    // 0 from the start of the test were still on.
    s.EnableSlots(2, 2);
    EXPECT_EQ(KindsAndRules(s.Calc()), (std::vector<std::string>{"Ed,perm | 1*(1)", "Ed,perm | 1*(1)+0.77*(2)"}));

    // Without partial and combination factors every present action counts once.
    VEMDAL_SetNoGammaPsi(s, 1);
    s.EnableSlots(0, 0);
    // With the factors switched off, 1.35 and 1.5 both become 1. What remains is the choice of
    // having the imposed action in the combination or not.
    EXPECT_EQ(KindsAndRules(s.Calc()), (std::vector<std::string>{"Ed | 1*(1)", "Ed | 1*(1)+1*(2)"}));
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}

// One refused call and the message it must raise. The lambdas capture nothing, so they convert to
// plain function pointers. A null message marks the entry whose text contains the session number
// and is therefore built in the test.
struct Refusal {
    const char* what;
    void (*call)(int session);
    const char* message;
};

// Each entry runs in its own new "EC" session with nothing calculated, which is why the
// combination messages speak of 0 combinations. An entry with two calls must raise its one message
// in the last call, so the first has to pass silently.
const Refusal kLookUpRefusals[] = {
    {"group above", [](int s) { VEMDAL_GetLastGruppe(s, 5); }, "Die Lastgruppe 5 gibt es nicht (0 bis 4)."},
    {"group below", [](int s) { VEMDAL_GetLastGruppeType(s, -1); }, "Die Lastgruppe -1 gibt es nicht (0 bis 4)."},
    {"group name", [](int s) { VEMDAL_SetLastGruppe(s, "Nutzlasten"); },
     "Die Lastgruppe \"Nutzlasten\" gibt es nicht."},
    {"category",
     [](int s) {
         VEMDAL_SetLastGruppe(s, "Veränderliche Einwirkungen");
         // The list holds categories 0 to 16, so 17 is the first index past its end.
         VEMDAL_GetLastKat(s, 17);
     },
     "Die Kategorie 17 gibt es in der Lastgruppe \"Veränderliche Einwirkungen\" nicht (17 Kategorien)."},
    {"category without group",
     [](int s) {
         // An empty name leaves no group selected and raises no message itself. Only the category
         // look-up after it complains.
         VEMDAL_SetLastGruppe(s, "");
         VEMDAL_GetLastKat(s, 0);
     },
     "Die Kategorie 0 gibt es nicht: es ist keine Lastgruppe gewählt."},
    {"psi of a permanent group", [](int s) { VEMDAL_GetPsi(s, 0, 0, nullptr, nullptr, nullptr); },
     "Die Lastgruppe 0 hat keine Kategorien und keine Kombinationsbeiwerte."},
    {"psi category", [](int s) { VEMDAL_GetPsi(s, 2, -1, nullptr, nullptr, nullptr); },
     "Die Kategorie -1 gibt es in der Lastgruppe \"Veränderliche Einwirkungen, Lastfälle alternativ\" nicht (17 "
     "Kategorien)."},
    {"gamma kind", [](int s) { VEMDAL_GetGamma(s, 2, 0, nullptr, nullptr); },
     "Einen Teilsicherheitsbeiwert der Art 2 mit dem Index 0 gibt es nicht."},
    {"gamma index", [](int s) { VEMDAL_GetGamma(s, 0, 15, nullptr, nullptr); },
     "Einen Teilsicherheitsbeiwert der Art 0 mit dem Index 15 gibt es nicht."},
    {"slot", [](int s) { VEMDAL_EnableNachweis(s, 16, 1); }, "Den Nachweis-Platz 16 gibt es nicht (0 bis 15)."},
    {"combination", [](int s) { VEMDAL_GetKombiStr(s, 0); }, "Die Kombination 0 gibt es nicht (0 Kombinationen)."},
    {"hand combination", [](int s) { VEMDAL_SetKombiStr(s, 3, "1*(1)"); },
     "Die Kombination 3 gibt es nicht (0 Kombinationen)."},
    {"combination count", [](int s) { VEMDAL_SetNumOfKombi(s, -1); },
     "Die Anzahl -1 der Kombinationen ist unzulässig (0 bis 2000000)."},
    {"code", [](int s) { VEMDAL_SetNorm(s, "EN 1990"); }, "Die Norm \"EN 1990\" ist unbekannt."},
    {"psi2_kran", [](int s) { VEMDAL_SetVariable(s, "psi2_kran", 1.2); },
     "psi2_kran = 1.2 ist unzulässig: ψ2 liegt zwischen 0 und 1."},
    {"GInfFactor", [](int s) { VEMDAL_SetVariable(s, "GInfFactor", 0.0); },
     "GInfFactor = 0 ist unzulässig: der Faktor muss größer als 0 sein."},
    {"variable value", [](int s) { VEMDAL_SetVariable(s, "b", std::nan("")); },
     "Die Variable \"b\" erhält keinen Zahlenwert."},
    {"variable name", [](int s) { VEMDAL_SetVariable(s, "", 1.0); }, "Eine Variable ohne Namen wird nicht gesetzt."},
    {"session", [](int s) { VEMDAL_GetNumOfKombi(s + 1000); }, nullptr},
};

TEST_F(VemdalCalls, RefusesLookUpsOutsideTheListsWithAMessage) {
    for (const Refusal& r : kLookUpRefusals) {
        SCOPED_TRACE(r.what);
        // Emptied before the session opens, so the count of exactly one also covers opening the
        // session and choosing the code.
        win::test::ResetMessageBoxes();
        ScopedSession s("EC");
        r.call(s);
        // ASSERT rather than EXPECT, because the caption check below reads the last entry and
        // needs the log to have one.
        ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
        const std::string expected =
            r.message ? r.message : "Die Sitzung " + std::to_string(s + 1000) + " ist nicht geöffnet.";
        EXPECT_EQ(LastMessage(), expected);
        EXPECT_EQ(win::test::MessageBoxLog().back().caption, "Vemdal");
    }
    // A refused variable keeps its value.
    ScopedSession s("EC");
    VEMDAL_SetVariable(s, "psi2_kran", 0.5);
    // The value lies below the allowed range of 0 to 1. The look-up that follows must still answer
    // the 0.5 set before it.
    VEMDAL_SetVariable(s, "psi2_kran", -0.1);
    double p2 = 0;
    VEMDAL_GetPsi(s, 1, 13, nullptr, nullptr, &p2);
    EXPECT_NEAR(p2, 0.5, 1e-12);
}

// Faulty load cases and actions are handled differently from look-ups: the call itself stays
// silent, and the next Calc reports the stored fault behind a common opening sentence. The calls
// therefore must not raise a box of their own.
const Refusal kInputRefusals[] = {
    {"load case above 256", [](int s) { VEMDAL_SetLastfall(s, 257, 2); },
     "Es werden keine Kombinationen gebildet. Lastfall 257: Die Nummer liegt außerhalb 1 bis 256; mehr als 256 "
     "Lastfälle "
     "werden nicht kombiniert."},
    {"load case 0", [](int s) { VEMDAL_SetLastfall(s, 0, 2); },
     "Es werden keine Kombinationen gebildet. Lastfall 0: Die Nummer liegt außerhalb 1 bis 256; mehr als 256 Lastfälle "
     "werden nicht kombiniert."},
    {"action number", [](int s) { VEMDAL_DefEinw(s, 0, 1, 0, 0); },
     "Es werden keine Kombinationen gebildet. Einwirkung 0: Die Nummer muss größer als 0 sein."},
    {"group", [](int s) { VEMDAL_DefEinw(s, 2, 5, 0, 0); },
     "Es werden keine Kombinationen gebildet. Einwirkung 2: Die Lastgruppe 5 gibt es nicht (0 bis 4)."},
    {"category", [](int s) { VEMDAL_DefEinw(s, 2, 2, 17, 0); },
     "Es werden keine Kombinationen gebildet. Einwirkung 2: Die Kategorie 17 gibt es in der Lastgruppe "
     "\"Veränderliche Einwirkungen, Lastfälle alternativ\" nicht (0 bis 16)."},
    {"no code",
     [](int s) {
         // An unknown code does raise a box at once, which is cleared here so that the silence
         // check before Calc holds. The refused name also takes away the "EC" chosen earlier, as
         // the message expected from Calc shows.
         VEMDAL_SetNorm(s, "EN 1990");
         win::test::ResetMessageBoxes();
     },
     "Es werden keine Kombinationen gebildet. Es ist keine Norm gewählt."},
};

TEST_F(VemdalCalls, RefusesFaultyLoadCasesAndActionsAtCalcAndFormsNothing) {
    for (const Refusal& r : kInputRefusals) {
        SCOPED_TRACE(r.what);
        win::test::ResetMessageBoxes();
        ScopedSession s("EC");
        s.EnableSlots(0, 5);
        s.PermanentImposedSnow(0, 8);
        s.Calc();
        // Makes sure that combinations existed before the faulty call. Otherwise the empty result
        // below would not show that a refused calculation drops the earlier ones.
        ASSERT_GT(VEMDAL_GetNumOfKombi(s), 0);
        r.call(s);
        // The fault is only remembered at this point. The single box counted below therefore comes
        // from Calc.
        EXPECT_TRUE(win::test::MessageBoxLog().empty());
        EXPECT_TRUE(s.Calc().empty());
        ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
        EXPECT_EQ(LastMessage(), r.message);
    }
    // Load case 256 is the last one taken; clearing forgets a fault.
    win::test::ResetMessageBoxes();
    ScopedSession s("EC");
    s.EnableSlots(0, 0);
    // 300 is out of range and would make Calc refuse. ClearLFEW has to discard this stored fault
    // along with the load cases.
    VEMDAL_SetLastfall(s, 300, 1);
    VEMDAL_ClearLFEW(s);
    VEMDAL_SetLastfall(s, 256, 1);
    // With 0 as last argument the permanent action appears with its unfavourable factor only,
    // which leaves a single combination. Tests that pass 1 in an ultimate slot expect the
    // favourable variant too.
    VEMDAL_DefEinw(s, 1, 0, 0, 0);
    const std::vector<Kombi> kombis = s.Calc();
    ASSERT_EQ(kombis.size(), 1u);
    EXPECT_EQ(kombis[0].rule, "1.35*(256)");
    // One load case is set, yet 256 factors are reported, because the number of the highest load
    // case decides.
    EXPECT_EQ(VEMDAL_GetNumOfFaktoren(s), 256);
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}

TEST_F(VemdalCalls, RefusesInputThatWouldFormTooManyCombinations) {
    ScopedSession s("EC");
    s.EnableSlots(0, 14);
    VEMDAL_SetLastfall(s, 1, 1);
    VEMDAL_DefEinw(s, 1, 0, 0, 1);
    // Twenty independent imposed actions can each be present or absent: 2^20 = 1048576 choices.
    // With two permanent variants that makes 2097152 in one slot, above the limit of 2000000 even
    // before the choice of a leading action multiplies it.
    for (int a = 2; a <= 21; ++a) {
        VEMDAL_SetLastfall(s, a, a);
        VEMDAL_DefEinw(s, a, 1, 0, 0);
    }
    EXPECT_TRUE(s.Calc().empty());
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    // Finding the text at position 0 makes this a test for the opening words. The computed number
    // that follows is not compared.
    EXPECT_EQ(LastMessage().rfind("Es werden keine Kombinationen gebildet. Die Eingabe ergäbe ", 0), 0u);
    EXPECT_NE(LastMessage().find("mehr als die 2000000, die gebildet werden"), std::string::npos);
}

TEST_F(VemdalCalls, ASessionWithoutCodeAnswersNothingSilently) {
    // No code is given here. Unlike unknown indices in a session with a code, the look-ups below
    // must answer with empty values and no message box.
    ScopedSession s;
    EXPECT_EQ(VEMDAL_GetNumOfLastGruppen(s), 0);
    EXPECT_EQ(VEMDAL_GetLastGruppe(s, 0), "");
    VEMDAL_SetLastGruppe(s, "Veränderliche Einwirkungen");
    EXPECT_EQ(VEMDAL_GetNumOfLastKat(s), 0);
    // Starting from -1 shows that the call really writes 0 and does not just leave the variables
    // alone.
    double fav = -1, unfav = -1;
    VEMDAL_GetGamma(s, 0, 0, &fav, &unfav);
    EXPECT_EQ(fav, 0.0);
    EXPECT_EQ(unfav, 0.0);
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}

TEST_F(VemdalCalls, HandEditedCombinationsTakeTheirFactorsFromTheRule) {
    ScopedSession s("EC");
    s.EnableSlots(0, 0);
    s.PermanentImposedSnow(0, 8);
    s.Calc();
    // Sets the size of the list first, because a rule can only be put at an index that exists. It
    // cuts the calculated list down to two entries, which are then overwritten.
    VEMDAL_SetNumOfKombi(s, 2);
    // Written as a person might type it, with a decimal comma and blanks. The factor 1.5 in front
    // of (2+3) must reach both load cases.
    VEMDAL_SetKombiStr(s, 0, "1,35*(1) + 1.5*(2+3)");
    VEMDAL_SetKombiTypStr(s, 0, "Ed");
    VEMDAL_SetKombiStr(s, 1, "(max 2 )");
    VEMDAL_SetKombiTypStr(s, 1, "Ed,perm");
    ASSERT_EQ(VEMDAL_GetNumOfKombi(s), 2);
    // Needs room for a factor per load case up to the highest of the last Calc, which is 3 here.
    double f[3];
    VEMDAL_GetKombi(s, 0, f);
    EXPECT_NEAR(f[0], 1.35, 1e-12);
    EXPECT_NEAR(f[1], 1.5, 1e-12);
    EXPECT_NEAR(f[2], 1.5, 1e-12);
    VEMDAL_GetKombi(s, 1, f);
    // A placeholder is not a rule, so its factors are 0, while its text is kept as entered. The
    // array still held 1.35 and 1.5 from the call before, so the zeros must have been written.
    EXPECT_EQ(f[0] + f[1] + f[2], 0.0);
    EXPECT_EQ(VEMDAL_GetKombiStr(s, 1), "(max 2 )");
    EXPECT_EQ(VEMDAL_GetKombiTypStr(s, 1), "Ed,perm");
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}

TEST_F(VemdalCalls, LogsEveryCallReadably) {
    vemdal::test::ClearCallLog();
    // Compared as a difference, so sessions that are open elsewhere do not disturb the check.
    const int before = vemdal::test::OpenSessionCount();
    int handle = 0;
    {
        // The inner block ends this session's life before the log is compared. The closing call
        // can then appear as the last expected entry.
        ScopedSession s("EC");
        handle = s;
        EXPECT_EQ(vemdal::test::OpenSessionCount(), before + 1);
        VEMDAL_EnableNachweis(s, 2, 1);
        VEMDAL_SetVariable(s, "psi2_kran", 0.77);
        VEMDAL_SetLastfall(s, 1, 1);
        VEMDAL_SetLastfall(s, 2, 2);
        VEMDAL_DefEinw(s, 1, 0, 0, 1);
        VEMDAL_DefEinw(s, 2, 1, 0, 0);
        VEMDAL_Calc(s);
        VEMDAL_GetNumOfKombi(s);
        // Index 1 is the second of the two combinations. The permanent action gives only one
        // variant here, since both its factors are 1 in this slot.
        VEMDAL_GetKombiTypStr(s, 1);
        VEMDAL_GetKombiStr(s, 1);
        double f[2];
        VEMDAL_GetKombi(s, 1, f);
        // Null pointers are accepted for results nobody wants. The log still has to state all
        // three values.
        VEMDAL_GetPsi(s, 1, 0, nullptr, nullptr, nullptr);
    }
    EXPECT_EQ(vemdal::test::OpenSessionCount(), before);
    const std::string h = std::to_string(handle);
    // Calls with a result show it behind the arrow. The factors of a combination are listed by
    // load case from 1, not by array index from 0.
    const std::vector<std::string> expected = {
        "VEMDAL_StartSession() -> " + h,
        "VEMDAL_SetNorm(" + h + ", \"EC\")",
        "VEMDAL_EnableNachweis(" + h + ", 2, 1)",
        "VEMDAL_SetVariable(" + h + ", \"psi2_kran\", 0.77)",
        "VEMDAL_SetLastfall(" + h + ", 1, 1)",
        "VEMDAL_SetLastfall(" + h + ", 2, 2)",
        "VEMDAL_DefEinw(" + h + ", 1, 0, 0, 1)",
        "VEMDAL_DefEinw(" + h + ", 2, 1, 0, 0)",
        "VEMDAL_Calc(" + h + ")",
        "VEMDAL_GetNumOfKombi(" + h + ") -> 2",
        "VEMDAL_GetKombiTypStr(" + h + ", 1) -> \"Ed,perm\"",
        "VEMDAL_GetKombiStr(" + h + ", 1) -> \"1*(1)+0.3*(2)\"",
        "VEMDAL_GetKombi(" + h + ", 1) -> {1: 1, 2: 0.3}",
        "VEMDAL_GetPsi(" + h + ", 1, 0) -> 0.7, 0.5, 0.3",
        "VEMDAL_CloseSession(" + h + ")",
    };
    EXPECT_EQ(vemdal::test::CallLog(handle), expected);
    // Without a handle the log covers all sessions. It equals the log of this one because it was
    // emptied first and no other session made calls since.
    EXPECT_EQ(vemdal::test::CallLog(), expected);
}

TEST_F(VemdalCalls, WritesBothProtocolsAsRtf) {
    TempDir dir;
    ScopedSession s("EC");
    s.EnableSlots(0, 5);
    s.PermanentImposedSnow(0, 8);
    VEMDAL_SetLastfall(s, 4, 9);  // an action not defined: stated, not combined
    VEMDAL_SetVariable(s, "psi2_kran", 0.77);
    s.Calc();

    const std::string gammaPsi = dir.file("VEMDAL_GammaPsi.rtf");
    VEMDAL_Protokoll(s, 1, 0, gammaPsi);
    const std::string g = ReadFileBytes(gammaPsi);
    EXPECT_EQ(g.rfind("{\\rtf1", 0), 0u);
    EXPECT_EQ(g.substr(g.size() - 3), "}\r\n");
    EXPECT_NE(g.find("EN 1990:2002 + A1:2005"), std::string::npos);
    EXPECT_NE(g.find("EN 1990 Tab. A1.2(B)"), std::string::npos);
    // RTF writes a character outside ASCII as its decimal code followed by a substitute: 228 is
    // "ä" and 968 in the check further down is "ψ".
    EXPECT_NE(g.find("Kategorie A: Wohnfl\\u228?chen"), std::string::npos);
    EXPECT_NE(g.find("psi2_kran = 0.77"), std::string::npos);
    EXPECT_NE(g.find("\\u968?1,infq = \\u968?0"), std::string::npos);  // the choice for infrequent combinations
    // Only the factor part was requested, so no rule of the calculation may appear in this
    // document.
    EXPECT_EQ(g.find("1.35*(1)+1.5*(2)+0.75*(3)"), std::string::npos);

    const std::string rules = dir.file("VEMDAL_KombRegeln.rtf");
    // Replaces the calculated list by one hand-set rule without a new Calc. The protocol must
    // print this rule and still carry the note on load case 4 from the last calculation.
    VEMDAL_SetNumOfKombi(s, 1);
    VEMDAL_SetKombiStr(s, 0, "1.35*(1)+1.5*(2)+0.75*(3)");
    VEMDAL_SetKombiTypStr(s, 0, "Ed");
    VEMDAL_Protokoll(s, 0, 1, rules);
    const std::string r = ReadFileBytes(rules);
    EXPECT_NE(r.find("1.35*(1)+1.5*(2)+0.75*(3)"), std::string::npos);
    EXPECT_NE(r.find("EN 1990 (6.10)"), std::string::npos);
    EXPECT_NE(r.find("Lastfall 4: Die Einwirkung 9 ist nicht definiert"), std::string::npos);
    // The counterpart to the first document: the rules part must not contain the source of the
    // combination factors.
    EXPECT_EQ(r.find("EN 1990 Tab. A1.1"), std::string::npos);
    int open = 0;
    // Adds 1 for an opening and subtracts 1 for a closing brace. Any RTF group left open or closed
    // twice shifts the sum away from 0.
    for (char c : r) open += c == '{' ? 1 : c == '}' ? -1 : 0;
    EXPECT_EQ(open, 0);
    EXPECT_TRUE(win::test::MessageBoxLog().empty());

    // The folder does not exist, so writing fails. The single box counted next belongs to this
    // call because the log was found empty just before.
    VEMDAL_Protokoll(s, 1, 1, dir.file("no/such/folder/x.rtf"));
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(LastMessage(),
              "Das Protokoll \"" + dir.file("no/such/folder/x.rtf") + "\" kann nicht geschrieben werden.");
}

}  // namespace
