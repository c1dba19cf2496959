// Generation of load combinations through the generator: what CLKData hands
// over, in which order, and what it reads back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "ScopedCurrentDir.h"
#include "TempDir.h"
#include "TestDocument.h"
#include "exchange/CLKData.h"
#include "vemdal/vemdal.h"
#include "win/msgbox.h"

using exchange_testing::TestDocument;
using kostra::testing::ScopedCurrentDir;
using kostra::testing::TempDir;

namespace {

using Einw = CLKData::LK_EinwType;

// Builds one action row with both group fields set alike. Tests that need them to differ change
// one of them afterwards.
Einw action(int einw, int gruppe, int kategorie) {
    Einw a;
    a.einw = einw;
    a.indexGruppe = gruppe;
    a.indexGruppeHHHH = gruppe;
    a.indexKategorie = kategorie;
    return a;
}

// The texts of the message boxes logged since the last reset, oldest first. Tests that provoke
// several messages reset the log in between, or earlier texts would be compared as well.
std::vector<std::string> boxes() {
    std::vector<std::string> texts;
    for (const auto& b : win::test::MessageBoxLog()) texts.push_back(b.text);
    return texts;
}

// The factor of each load case as a rule "1.35*(1)+1.5*(2+4)" states it.
std::map<int, double> ruleFactors(const std::string& rule) {
    std::map<int, double> factors;
    // Traced for the rule above: the first pass finds the star at 4 and the bracket at 7 and
    // stores 1.35 for load case 1; the second starts behind the plus at 9 and stores 1.5 for 2 and
    // 4. The position is then 18, the length of the rule, and the loop ends.
    std::size_t at = 0;
    while (at < rule.size()) {
        if (rule[at] == '+') ++at;
        const std::size_t star = rule.find("*(", at);
        const std::size_t close = rule.find(')', star);
        // A remainder without the form factor*(cases) ends the reading; what was read up to there
        // is returned.
        if (star == std::string::npos || close == std::string::npos) break;
        const double f = std::stod(rule.substr(at, star - at));
        std::string cases = rule.substr(star + 2, close - star - 2);
        std::size_t from = 0;
        for (;;) {
            const std::size_t plus = cases.find('+', from);
            // For the last number no plus is found and the length becomes huge, which substr cuts
            // to the end of the text. Adding instead of assigning sums the factors of a load case
            // that appears in several brackets.
            factors[std::stoi(cases.substr(from, plus - from))] += f;
            if (plus == std::string::npos) break;
            from = plus + 1;
        }
        at = close + 1;
    }
    return factors;
}

class CLKDataGenerate : public ::testing::Test {
protected:
    // Both logs are global and outlive a test, so each test starts by emptying them.
    void SetUp() override {
        win::test::ResetMessageBoxes();
        vemdal::test::ClearCallLog();
    }
};

// A permanent, an imposed and a snow action with one load case each.
void permanentImposedSnow(CLKData& lk, int lknorm, int categoryA, int categorySnow) {
    // Load case n belongs to action n. The category indices are parameters because the lists
    // differ by code: the callers pass 6 for snow under DIN 1055 but 8 under the plain Eurocode. A
    // second call on the same object restores these inputs but leaves the results and the check
    // switches as they are.
    lk.SetNorm(lknorm);
    lk.modus = CLKData::kModusVoll;
    lk.lastfaelle = {{1, 1}, {2, 2}, {3, 3}};
    lk.einwirkungen = {action(1, 0, 0), action(2, 1, categoryA), action(3, 1, categorySnow)};
}

TEST_F(CLKDataGenerate, FormsTheCodesCombinationsAndTheirFactors) {
    struct Case {
        int lknorm, categoryA, categorySnow;
        std::set<std::string> kinds;  // with the checks a new position switches on
    };
    // Compared as a whole set, so an unexpected kind fails too. "Ed,A" is absent because the three
    // actions include no accidental one.
    const std::set<std::string> kEn = {"Ed", "Ed,perm", "Ed,frequ", "Ed,inf r", "Ed,rare"};
    const Case kCases[] = {
        {CLKData::kDin1055, 0, 6, kEn},
        {CLKData::kDin18800, 0, 0, {"Ed", "Ed,rare"}},
        {CLKData::kSia260, 0, 6, {"Ed", "Ed,perm", "Ed,frequ", "Ed,rare"}},
        {CLKData::kEc, 0, 8, kEn},
        {CLKData::kEcNad, 0, 6, kEn},
        {CLKData::kEcNaf, 0, 6, kEn},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(CLKData::GetNormName(c.lknorm));
        CLKData lk;
        permanentImposedSnow(lk, c.lknorm, c.categoryA, c.categorySnow);
        // The factors are filled on request only; without this switch the list stays empty and the
        // size check below would fail.
        lk.mitFaktoren = true;
        ASSERT_TRUE(lk.Generate());
        std::set<std::string> kinds;
        for (const auto& r : lk.results) {
            kinds.insert(r.art);
            EXPECT_EQ(r.regelUser, r.regel);  // full mode: nothing to replace
            // Each rule, read back, gives the factors the generator holds.
            ASSERT_EQ(r.factors.size(), 3u) << r.regel;
            const std::map<int, double> fromRule = ruleFactors(r.regel);
            // Load cases count from 1, the factors from 0: load case 3 is factors[2]. A load case
            // the rule leaves out must have the factor 0 there.
            for (int lf = 1; lf <= 3; ++lf) {
                const auto it = fromRule.find(lf);
                EXPECT_NEAR(r.factors[static_cast<std::size_t>(lf - 1)], it == fromRule.end() ? 0.0 : it->second,
                            1e-9)
                    << r.art << " " << r.regel;
            }
        }
        EXPECT_EQ(kinds, c.kinds);
    }
    EXPECT_TRUE(boxes().empty());
}

TEST_F(CLKDataGenerate, EnRulesOfAPermanentAnImposedAndASnowAction) {
    // EN 1990 (6.10) with Tab. A1.2(B) γG 1.35, γQ 1.5 and Tab. A1.1: imposed
    // (category A) ψ0 0.7, ψ2 0.3; snow up to 1000 m ψ0 0.5: 1.5 · 0.5 = 0.75,
    // 1.5 · 0.7 = 1.05; (6.16b) quasi-permanent 1.0 · G + 0.3 · Q.
    CLKData lk;
    permanentImposedSnow(lk, CLKData::kEc, 0, 8);
    ASSERT_TRUE(lk.Generate());
    std::set<std::string> rules;
    // Kind and rule are joined, because the same rule text may occur under more than one kind.
    for (const auto& r : lk.results) rules.insert(r.art + " " + r.regel);
    // These rules must be present; others may be there as well. In the third the permanent action
    // is favourable and enters with 1. In the rare rule snow leads with 1 and the imposed load
    // accompanies it with its ψ0 of 0.7.
    for (const char* expected : {"Ed 1.35*(1)+1.5*(2)+0.75*(3)", "Ed 1.35*(1)+1.05*(2)+1.5*(3)", "Ed 1*(1)+1.5*(2)",
                                 "Ed,perm 1*(1)+0.3*(2)", "Ed,rare 1*(1)+0.7*(2)+1*(3)"})
        EXPECT_TRUE(rules.count(expected)) << expected;
    for (const auto& r : lk.results) EXPECT_TRUE(r.factors.empty());  // only on request

    // Without γG,inf the favourable permanent rules are gone.
    lk.nachweisMitGammaInf = false;
    ASSERT_TRUE(lk.Generate());
    // rfind with position 0 tests the beginning of the text only. The trailing 1.5 keeps the
    // serviceability rules out of it: "1*(1)+0.7*(2)+1*(3)" also starts with the factor 1 and may
    // stay.
    for (const auto& r : lk.results) EXPECT_NE(r.regel.rfind("1*(1)+1.5", 0), 0u) << r.regel;
}

TEST_F(CLKDataGenerate, AccidentalCombinationsFollowTheChecksAndTheActions) {
    CLKData lk;
    permanentImposedSnow(lk, CLKData::kEc, 0, 8);
    // Generates anew on each call, since changed actions and switches show in the results only
    // after Generate.
    auto hasAccidental = [&] {
        EXPECT_TRUE(lk.Generate());
        return std::any_of(lk.results.begin(), lk.results.end(), [](const auto& r) { return r.art == "Ed,A"; });
    };
    EXPECT_FALSE(hasAccidental());  // no accidental action
    lk.lastfaelle.push_back({4, 4});
    // The offered groups are not numbered like the generator's own: the list in the full mode test
    // below has the accidental group at index 3, behind the alternative variable one.
    lk.einwirkungen.push_back(action(4, 2, 0));  // the third offered group: accidental
    EXPECT_TRUE(hasAccidental());
    // The accidental action is still there; switching its check off is enough to drop the
    // combinations.
    lk.nachweisAktiv[CLKData::kTragAussergewoehnlich] = false;
    EXPECT_FALSE(hasAccidental());
    lk.lastfaelle.pop_back();
    lk.einwirkungen.pop_back();
    // This switch asks for the accidental combinations even without an accidental action. The
    // ordinary accidental check is still off at this point, so it works on its own.
    lk.nachweisAktiv[CLKData::kTragAussergewoehnlichImmer] = true;
    EXPECT_TRUE(hasAccidental());
}

// The calls of one generation without their answers.
std::vector<std::string> calls(int session) {
    std::vector<std::string> out;
    // Cuts the logged answer off. A line without an arrow is kept whole, because find then returns
    // npos.
    for (const std::string& line : vemdal::test::CallLog(session)) out.push_back(line.substr(0, line.find(" -> ")));
    return out;
}

TEST_F(CLKDataGenerate, FullModeHandsLoadCasesAndActionsOverInOrder) {
    CLKData lk;
    permanentImposedSnow(lk, CLKData::kEc, 0, 8);
    lk.einwirkungen.push_back(action(0, 1, 0));  // an empty row is left out
    lk.einwirkungen[2].indexKategorie = 40;      // beyond the list: category 0
    // Drops whatever the set-up has logged, so that the list starts with the first call of
    // Generate.
    vemdal::test::ClearCallLog();
    ASSERT_TRUE(lk.Generate());
    EXPECT_EQ(lk.einwirkungen[2].indexKategorie, 0);

    const std::string h = std::to_string(lk.sessionHandle);
    // Writes a call the way the log does: the session handle first, then the arguments if there
    // are any.
    auto call = [&](const std::string& name, const std::string& args = "") {
        return "VEMDAL_" + name + "(" + h + (args.empty() ? "" : ", " + args) + ")";
    };
    const char* const groups[] = {"Ständige Einwirkungen", "Veränderliche Einwirkungen",
                                  "Veränderliche Einwirkungen, Lastfälle alternativ", "Außergewöhnliche Einwirkungen",
                                  "Ständige Einwirkungen, einzeln"};
    // The expected log is built step by step and compared in full at the end, so an additional, a
    // missing or a moved call fails. Changing the order in which Generate talks to the generator
    // means changing this list too.
    std::vector<std::string> expected = {call("GetNumOfLastGruppen")};
    for (int g = 0; g < 5; ++g) {
        expected.push_back(call("GetLastGruppe", std::to_string(g)));
        expected.push_back(call("GetLastGruppeType", std::to_string(g)));
    }
    expected.push_back(call("ClearLFEW"));
    expected.push_back(call("SetNoGammaPsi", "0"));
    expected.push_back(call("GetNumOfLastGruppen"));
    // The load cases go over before the actions they belong to.
    for (const char* lf : {"1, 1", "2, 2", "3, 3"}) expected.push_back(call("SetLastfall", lf));
    // Number, group and category lead each definition. The third has category 0 because index 40
    // was reset, and the empty row has no entry at all.
    const char* const definitions[] = {"1, 0, 0, 1", "2, 1, 0, 1", "3, 1, 0, 1"};
    for (int a = 0; a < 3; ++a) {
        const int g = a == 0 ? 0 : 1;
        expected.push_back(call("GetLastGruppe", std::to_string(g)));
        // The group is selected by its text, not by its index, and this comes before the
        // categories are counted and the action is defined.
        expected.push_back(call("SetLastGruppe", std::string("\"") + groups[g] + "\""));
        expected.push_back(call("GetNumOfLastKat"));
        expected.push_back(call("DefEinw", definitions[a]));
    }
    expected.push_back(call("SetVariable", "\"psi2_kran\", 0.77"));
    expected.push_back(call("SetVariable", "\"GInfFactor\", 1"));
    // One entry per check slot of this code. Slots that are off are handed over as 0 too and not
    // skipped, so no setting of an earlier run can remain in the generator.
    const char* const slots[] = {"1", "0", "1", "1", "1", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    for (int s = 0; s < 15; ++s) expected.push_back(call("EnableNachweis", std::to_string(s) + ", " + slots[s]));
    expected.push_back(call("Calc"));
    expected.push_back(call("GetNumOfKombi"));
    // Runs over the number of results, so the test does not depend on how many combinations the
    // generator forms. For each one the log holds one request for the kind and two for the rule.
    for (std::size_t i = 0; i < lk.results.size(); ++i) {
        expected.push_back(call("GetKombiTypStr", std::to_string(i)));
        expected.push_back(call("GetKombiStr", std::to_string(i)));
        expected.push_back(call("GetKombiStr", std::to_string(i)));
    }
    EXPECT_EQ(calls(lk.sessionHandle), expected);
}

TEST_F(CLKDataGenerate, SimplifiedModeMakesLoadCasesOfTheActions) {
    CLKData lk;
    lk.SetNorm(CLKData::kDin1055);
    lk.modus = CLKData::kModusVereinfacht;
    // Load case 4 belongs to action 2 as well, so that action has two load cases of its own, 2 and
    // 4.
    lk.lastfaelle = {{1, 1}, {2, 2}, {3, 3}, {4, 2}};
    // The simplified mode works on actions derived from the load cases, so they have to be created
    // before Generate.
    ASSERT_TRUE(lk.CreateSimplifiedEinwirkungen());
    vemdal::test::ClearCallLog();
    ASSERT_TRUE(lk.Generate());

    // The permanent action gets one generated load case and 0 for the missing minimum. The two
    // variable ones get a maximum and a minimum each, numbered on: 2 and 3, then 4 and 5.
    const std::vector<std::pair<int, int>> maxMin = {{1, 0}, {2, 3}, {4, 5}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lk.einwirkungen[i].lastfallMax, maxMin[i].first);
        EXPECT_EQ(lk.einwirkungen[i].lastfallMin, maxMin[i].second);
    }
    const std::string h = std::to_string(lk.sessionHandle);
    const std::vector<std::string> log = calls(lk.sessionHandle);
    // Keeps the calls that carry input, in their logged order. The four load cases of the position
    // must not appear; the generator gets the five generated ones, each with its action: 2 and 3
    // for action 2, 4 and 5 for action 3.
    std::vector<std::string> handed;
    for (const std::string& line : log)
        if (line.find("SetLastfall") != std::string::npos || line.find("DefEinw") != std::string::npos ||
            line.find("SetVariable") != std::string::npos)
            handed.push_back(line);
    EXPECT_EQ(handed, (std::vector<std::string>{
                          "VEMDAL_SetLastfall(" + h + ", 1, 1)", "VEMDAL_SetLastfall(" + h + ", 2, 2)",
                          "VEMDAL_SetLastfall(" + h + ", 3, 2)", "VEMDAL_SetLastfall(" + h + ", 4, 3)",
                          "VEMDAL_SetLastfall(" + h + ", 5, 3)", "VEMDAL_DefEinw(" + h + ", 1, 0, 0, 1)",
                          "VEMDAL_DefEinw(" + h + ", 2, 2, 0, 0)", "VEMDAL_DefEinw(" + h + ", 3, 2, 6, 0)",
                          "VEMDAL_SetVariable(" + h + ", \"GInfFactor\", 1)"}));
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const auto& l) { return l.find("EnableNachweis") != std::string::npos; }),
              16);

    // The rules name generated load cases; the user sees the position's own.
    bool seen = false;
    for (const auto& r : lk.results) {
        // Generated load case 2 is the maximum of action 2, which stands for the own load cases 2
        // and 4; generated load case 5 is the minimum of action 3 with its own load case 3. The
        // permanent one is shown without max or min.
        if (r.regel != "1.35*(1)+1.5*(2)+0.75*(5)") continue;
        seen = true;
        EXPECT_EQ(r.regelUser, "1.35*(1 )+1.5*(max 2 , 4 )+0.75*(min 3 )");
    }
    // Without this the loop would pass silently if the rule were never generated.
    EXPECT_TRUE(seen);
}

TEST_F(CLKDataGenerate, FaultyInputIsRefusedBeforeTheGeneratorIsTouched) {
    struct Case {
        const char* what;
        // Damages one thing in an otherwise valid input. The lambdas capture nothing and so
        // convert to a plain function pointer.
        void (*spoil)(CLKData&);
        const char* message;
    };
    const Case kCases[] = {
        {"group", [](CLKData& lk) { lk.einwirkungen[1].indexGruppe = 7; },
         "Die Lastkombinationen können nicht generiert werden:\nEinwirkung 2: die Lastgruppe 7 wird nicht angeboten"},
        {"no group chosen", [](CLKData& lk) { lk.einwirkungen[2].indexGruppe = -1; },
         "Die Lastkombinationen können nicht generiert werden:\nEinwirkung 3: bitte ihre Lastgruppe wählen"},
        {"no group chosen, as a new row makes it",
         [](CLKData& lk) { lk.einwirkungen[2].indexGruppe = lk.einwirkungen[2].indexGruppeHHHH = -1; },
         "Die Lastkombinationen können nicht generiert werden:\nEinwirkung 3: bitte ihre Lastgruppe wählen"},
        {"variables",
         [](CLKData& lk) {
             // Names and values belong together by position, so lists of different length are
             // refused.
             lk.varNames = {"a", "b"};
             lk.varValues = {1.0};
         },
         "Die Lastkombinationen können nicht generiert werden:\nEs sind 2 Variablennamen, aber nur 1 Werte "
         "angegeben"},
        {"load cases",
         [](CLKData& lk) {
             lk.modus = CLKData::kModusFrei;
             // Adds 126 variable actions to the two already there. With a maximum and a minimum
             // each they need 128 · 2 = 256 load cases, and the permanent action makes it 257, one
             // too many.
             for (int n = 4; n <= 129; ++n) lk.einwirkungen.push_back(action(n, 1, 0));
         },
         "Die Lastkombinationen können nicht generiert werden:\nEs würden 257 Lastfälle generiert; höchstens 256 "
         "sind möglich"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        win::test::ResetMessageBoxes();
        CLKData lk;
        permanentImposedSnow(lk, CLKData::kEc, 0, 8);
        // An earlier result that has to survive the refusal.
        lk.results = {{"Ed", "alt", "alt", "", {}}};
        c.spoil(lk);
        // Taken after the damage, so the comparison below shows what Generate itself changes.
        const std::vector<Einw> before = lk.einwirkungen;
        vemdal::test::ClearCallLog();
        EXPECT_FALSE(lk.Generate());
        EXPECT_EQ(boxes(), std::vector<std::string>{c.message});
        // Questions to the generator are allowed during the check; ClearLFEW would already discard
        // the load cases and actions it holds.
        for (const std::string& line : calls(lk.sessionHandle)) EXPECT_EQ(line.find("ClearLFEW"), std::string::npos);
        ASSERT_EQ(lk.einwirkungen.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            // Neither the group field nor the load case numbers may be half updated when the input
            // is refused.
            EXPECT_EQ(lk.einwirkungen[i].indexGruppeHHHH, before[i].indexGruppeHHHH);
            EXPECT_EQ(lk.einwirkungen[i].lastfallMax, before[i].lastfallMax);
        }
        EXPECT_EQ(lk.results.size(), 1u);
    }
    // 256 load cases are still taken (with no check switched on, so that the
    // generator has nothing to combine).
    win::test::ResetMessageBoxes();
    CLKData lk;
    permanentImposedSnow(lk, CLKData::kEc, 0, 8);
    lk.modus = CLKData::kModusFrei;
    // Now two permanent actions and 127 variable ones, numbers 2, 3 and 5 to 129: 2 + 127 · 2 =
    // 256. The last minimum therefore carries the number 256.
    lk.einwirkungen.push_back(action(4, 0, 0));
    for (int n = 5; n <= 129; ++n) lk.einwirkungen.push_back(action(n, 1, 0));
    lk.nachweisAktiv.fill(false);
    EXPECT_TRUE(lk.Generate());
    EXPECT_EQ(lk.einwirkungen.back().lastfallMin, 256);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(CLKDataGenerate, GeneratesNothingWhenThereIsNothingToGenerate) {
    CLKData lk;
    permanentImposedSnow(lk, CLKData::kEc, 0, 8);
    lk.results = {{"Ed", "alt", "alt", "", {}}};

    // The lock comes before everything else: not a single call may reach the generator, not even a
    // question.
    lk.generierenGesperrt = true;
    vemdal::test::ClearCallLog();
    EXPECT_FALSE(lk.Generate());
    EXPECT_TRUE(vemdal::test::CallLog(lk.sessionHandle).empty());
    EXPECT_EQ(lk.results[0].regel, "alt");
    lk.generierenGesperrt = false;

    // Load cases of no action: nothing handed over, no message.
    for (auto& l : lk.lastfaelle) l.einw = 0;
    EXPECT_FALSE(lk.Generate());
    EXPECT_TRUE(boxes().empty());

    // Load cases without actions.
    lk.lastfaelle = {{1, 1}};
    // Unlike the case before, a load case here names an action but the list of actions is empty,
    // and that is reported.
    lk.einwirkungen.clear();
    EXPECT_FALSE(lk.Generate());
    EXPECT_EQ(boxes(), std::vector<std::string>{"Es ist keine Einwirkung definiert worden"});

    // Two actions of one number.
    win::test::ResetMessageBoxes();
    // Restores load cases and actions after they were changed above. The old result is not touched
    // by it and is still checked at the end.
    permanentImposedSnow(lk, CLKData::kEc, 0, 8);
    lk.einwirkungen[2].einw = 2;
    EXPECT_FALSE(lk.Generate());
    EXPECT_EQ(boxes(), std::vector<std::string>{"Einwirkung 2 ist mehrfach definiert worden"});
    EXPECT_EQ(lk.results[0].regel, "alt");
}

TEST_F(CLKDataGenerate, ChecksPerCode) {
    struct Case {
        int lknorm;
        int slots;
    };
    // The number of slots is fixed by the code and includes those handed over as 0. For 9, which
    // is none of the codes listed here, no slot may be set.
    for (const Case c : {Case{CLKData::kDin1055, 16}, Case{CLKData::kDin18800, 6}, Case{CLKData::kSia260, 15},
                         Case{CLKData::kEc, 15}, Case{CLKData::kEcNad, 16}, Case{CLKData::kEcNaf, 16},
                         Case{9, 0}}) {
        SCOPED_TRACE(c.lknorm);
        CLKData lk;
        permanentImposedSnow(lk, c.lknorm, 0, 0);
        vemdal::test::ClearCallLog();
        // The return value is left aside, as the calls are what counts here and the last case has
        // no checks to combine.
        lk.Generate();
        const auto log = calls(lk.sessionHandle);
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [](const auto& l) { return l.find("EnableNachweis") != std::string::npos; }),
                  c.slots);
    }
}

TEST_F(CLKDataGenerate, StoresBothProtocolsAndLeavesNoFile) {
    TempDir project;
    // A protocol written under a bare file name would land in this folder and be found by the
    // listing below.
    const ScopedCurrentDir inProject(project.path());
    project.write("VEMDAL_GammaPsi.rtf", "fremd");  // a file of that name stays untouched
    TestDocument doc;
    const QVDOMHANDLE handle = doc.doc();
    CLKData lk;
    lk.SetPositionDocument(&handle);
    permanentImposedSnow(lk, CLKData::kEc, 0, 8);
    ASSERT_TRUE(lk.Generate());
    // Marks the combinations as edited by hand; the two changes below then have to reach the
    // generator before it writes its protocol.
    lk.kombiManuell = true;
    lk.results[0].regel = "1.35*(1)+1.5*(3)";
    lk.results[0].art = "Ed (von Hand)";
    // From here on the log holds just the calls of StoreProtocols.
    vemdal::test::ClearCallLog();
    lk.StoreProtocols();

    const QVDOMHANDLE rtfFiles = QVDOM_FindFirstChild(doc.root(), "rtfFiles");
    for (const char* attribute : {"lastueberlagerung_gammaPsi", "lastueberlagerung_kombRegeln"}) {
        const std::vector<unsigned char> bytes = QVDOM_GetBinDataVector(rtfFiles, attribute);
        // Also guards the next line, which reads the first five bytes.
        ASSERT_GT(bytes.size(), 5u) << attribute;
        // The opening of an RTF file, so the stored bytes are the protocol itself and not a path
        // or an error text.
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "{\\rtf") << attribute;
    }
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(project.path())) files.push_back(e.path().filename());
    EXPECT_EQ(files, std::vector<std::string>{"VEMDAL_GammaPsi.rtf"});
    EXPECT_EQ(kostra::testing::ReadFileBytes(project.file("VEMDAL_GammaPsi.rtf")), "fremd");

    // The edited combinations go back before the rules protocol is written.
    const std::vector<std::string> log = calls(lk.sessionHandle);
    const std::string h = std::to_string(lk.sessionHandle);
    const auto setCount = std::find(log.begin(), log.end(), "VEMDAL_SetNumOfKombi(" + h + ", " +
                                                                std::to_string(lk.results.size()) + ")");
    // Stops here if the call is missing, since the next lines look at the entries behind it.
    ASSERT_NE(setCount, log.end());
    // The count goes first, then rule and kind of each combination, beginning with index 0.
    EXPECT_EQ(*(setCount + 1), "VEMDAL_SetKombiStr(" + h + ", 0, \"1.35*(1)+1.5*(3)\")");
    EXPECT_EQ(*(setCount + 2), "VEMDAL_SetKombiTypStr(" + h + ", 0, \"Ed (von Hand)\")");
    EXPECT_NE(log.back().find("VEMDAL_Protokoll(" + h + ", 0, 1, "), std::string::npos);
    // The last call names its output file; that path must lie outside the project folder.
    EXPECT_EQ(log.back().find(project.path()), std::string::npos);
}

// SetNorm is never called here. The document must not even get an empty rtfFiles element, and the
// generator must not be asked for a protocol.
TEST_F(CLKDataGenerate, StoresNothingBeforeTheCodeIsSet) {
    TestDocument doc;
    const QVDOMHANDLE handle = doc.doc();
    CLKData lk;
    lk.SetPositionDocument(&handle);
    lk.StoreProtocols();
    EXPECT_FALSE(QVDOM_FindFirstChild(doc.root(), "rtfFiles"));
    for (const std::string& line : calls(lk.sessionHandle)) EXPECT_EQ(line.find("Protokoll"), std::string::npos);
}

}  // namespace
