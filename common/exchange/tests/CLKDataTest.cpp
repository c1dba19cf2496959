/*
 * Drives CLKData, the actions, load cases and combination results of one position, through its XML
 * form and its rules for editing. The tests fill an object by hand or from a small XML text, call
 * one method or a short chain, and compare fields, returned lists and the exact texts of message
 * boxes. The design code matters for the order: SetNorm has to run before WriteData writes
 * anything, and it can renumber the categories of actions already present. The message box log is
 * shared by all tests, so the fixture empties it before each one.
 */
#include "exchange/CLKData.h"

#include <gtest/gtest.h>

#include "TestDocument.h"
#include "vemdal/vemdal.h"
#include "win/msgbox.h"

using exchange_testing::TestDocument;

namespace {

using Einw = CLKData::LK_EinwType;

// Sets the position in the offered group list (indexGruppe) and the group number of the code
// (indexGruppeHHHH) to the same value. That holds only while no group is missing from the list:
// without the alternative group 2, group 3 sits at position 2, and a test needing that must set
// indexGruppe itself.
Einw action(int einw, int gruppe, int kategorie, int alternativgruppe = 0) {
    Einw a;
    a.einw = einw;
    a.indexGruppe = gruppe;
    a.indexGruppeHHHH = gruppe;
    a.indexKategorie = kategorie;
    a.alternativgruppe = alternativgruppe;
    return a;
}

// Takes only the texts from the log, in order, so that a test can compare the whole log at once;
// one box too many fails as surely as a missing one.
std::vector<std::string> boxes() {
    std::vector<std::string> texts;
    for (const auto& b : win::test::MessageBoxLog()) texts.push_back(b.text);
    return texts;
}

class CLKDataTest : public ::testing::Test {
protected:
    // Boxes logged by an earlier test would otherwise turn up in the exact comparisons with
    // boxes().
    void SetUp() override { win::test::ResetMessageBoxes(); }
};

// An EC position with a permanent, an imposed (category A) and a snow action.
void fillEc(CLKData& lk) {
    lk.modus = CLKData::kModusVoll;
    lk.mitAlternativLasten = true;
    // Comes before the actions are assigned, because a change of code renumbers the categories of
    // actions that are already there.
    lk.SetNorm(CLKData::kEc);
    lk.lastfaelle = {{1, 1}, {2, 2}, {3, 3}, {4, 2}};
    lk.einwirkungen = {action(1, 0, 0), action(2, 1, 0, 2), action(3, 1, 8, 2)};
    // Written in the form UpdateEinwirkungen produces, and matching the load cases 2 and 4 that
    // name action 2 above.
    lk.einwirkungen[1].lastfaelle = "2 , 4 ";
    lk.einwirkungen[1].indexKLED = 2;
    lk.einwirkungen[2].einwNichtAufteilen = true;
    // Locked here so that the read-back can show that the lock is not taken from the document.
    lk.einwirkungen[2].readonly = true;
    lk.einwirkungen[2].maxmin = 1;
    lk.einwirkungen[2].indexLuda = 2;
    lk.schneeHoehe = 450;
    lk.psi2_kran = 0.9;
    // 1.5 / 1.35 = 1.111… has no finite decimal form, so after the trip through text it is
    // compared with a tolerance.
    lk.GInfFactor = 1.5 / 1.35;
    lk.nachweisMitGammaInf = false;
    // The first result has no description and the second has one, which covers both the attribute
    // left out and the attribute written.
    lk.results = {{"Ed", "1.35*(1)+1.5*(2)", "1.35*(1)+1.5*(2)", "", {}},
                  {"Ed,perm", "1*(1)+0.3*(2)", "1*(1)+0.3*(2)", "quasi-ständig", {}}};
}

TEST_F(CLKDataTest, ReadsBackWhatItWrites) {
    CLKData lk;
    fillEc(lk);
    TestDocument doc;
    const QVDOMHANDLE input = doc.child("input");
    lk.WriteData(input);
    const QVDOMHANDLE e = QVDOM_FindFirstChild(input, "lastUeberlagerung");
    ASSERT_TRUE(e);
    // fillEc never sets a version, so the 2 does not come from the test data.
    EXPECT_EQ(QVDOM_GetInt(e, "version"), 2);
    std::vector<std::string> attributes;
    for (QVDOMHANDLE a = QVDOM_GetFirstAttrHandle(e); a; a = QVDOM_GetNextAttrHandle(a))
        attributes.push_back(QVDOM_GetAttrNameByHandle(a));
    // Compares names and order together: a renamed, added or moved attribute fails here, even if
    // reading would still work.
    EXPECT_EQ(attributes, (std::vector<std::string>{"modus", "lknorm", "version", "nachweisMitGammaInf",
                                                    "mitAlternativLasten", "mitAlternativGruppen", "schneeHoehe",
                                                    "psi2_kran", "GInfFactor"}));

    // Display texts and short texts are made on writing, from the code's
    // own group and category names.
    EXPECT_EQ(lk.einwirkungen[0].title, "1: Ständige Einwirkungen");
    // The title is built from number, group and category, here 3, group 1 and category 8. Action 1
    // is permanent and gets no category in its title, although its category index is 0.
    EXPECT_EQ(lk.einwirkungen[2].title, "3: Veränderliche Einwirkungen, Schnee, Orte bis NN + 1000 m");
    EXPECT_EQ(lk.einwirkungen[0].desc, "1: ständig");
    // The short text names the category in place of the group once a variable action has a valid
    // one; the permanent action above falls back to the short group name.
    EXPECT_EQ(lk.einwirkungen[1].desc, "2: Kategorie A: Wohnflächen");

    CLKData back;
    back.ReadData(input);
    EXPECT_EQ(back.lknorm, CLKData::kEc);
    EXPECT_EQ(back.modus, CLKData::kModusVoll);
    EXPECT_EQ(back.version, 2);
    EXPECT_FALSE(back.nachweisMitGammaInf);
    EXPECT_TRUE(back.mitAlternativLasten);
    EXPECT_DOUBLE_EQ(back.schneeHoehe, 450);
    EXPECT_DOUBLE_EQ(back.psi2_kran, 0.9);  // read, not reset
    EXPECT_NEAR(back.GInfFactor, 1.5 / 1.35, 1e-12);
    ASSERT_EQ(back.lastfaelle.size(), 4u);
    EXPECT_EQ(back.lastfaelle[3].lf, 4);
    EXPECT_EQ(back.lastfaelle[3].einw, 2);
    ASSERT_EQ(back.einwirkungen.size(), 3u);
    const Einw& snow = back.einwirkungen[2];
    EXPECT_EQ(snow.einw, 3);
    EXPECT_EQ(snow.indexGruppeHHHH, 1);
    EXPECT_EQ(snow.indexKategorie, 8);
    EXPECT_EQ(snow.alternativgruppe, 2);
    EXPECT_TRUE(snow.einwNichtAufteilen);
    EXPECT_FALSE(snow.readonly);  // a locked row is not kept locked
    EXPECT_EQ(snow.maxmin, 1);
    EXPECT_EQ(snow.indexLuda, 2);
    EXPECT_EQ(snow.title, lk.einwirkungen[2].title);
    EXPECT_EQ(back.einwirkungen[1].lastfaelle, "2 , 4 ");
    ASSERT_EQ(back.results.size(), 2u);
    EXPECT_EQ(back.results[1].art, "Ed,perm");
    EXPECT_EQ(back.results[1].regel, "1*(1)+0.3*(2)");
    EXPECT_EQ(back.results[1].desc, "quasi-ständig");
    EXPECT_TRUE(back.results[1].factors.empty());
    // The lookup finds the first result, whose description is empty; the writer leaves the
    // attribute out instead of writing an empty one.
    EXPECT_FALSE(QVDOM_HasAttr(QVDOM_FindFirstChild(QVDOM_FindFirstChild(e, "results"), "result"), "desc"));

    // The factors of the code, fetched on writing: EN 1990 Tab. A1.1 for
    // category A (0.7, 0.5, 0.3), Tab. A1.2(B) γG 1.35 (here on γG,sup
    // 1.5/1.35 = 1.5), γQ 1.5; Tab. A1.2(A) γG,sup 1.1, γG,inf 0.9.
    const auto& s = back.sicherheitsbeiwerte;
    // One entry for each category of the code, in the order of the category index, so entry 0
    // belongs to indexKategorie 0. GetLastKategorien offers the same number for the variable
    // group.
    ASSERT_EQ(s.kombinationsbeiwerte.size(), 17u);
    EXPECT_EQ(s.kombinationsbeiwerte[0].name, "Kategorie A: Wohnflächen");
    EXPECT_DOUBLE_EQ(s.kombinationsbeiwerte[0].psi0, 0.7);
    EXPECT_DOUBLE_EQ(s.kombinationsbeiwerte[0].psi1, 0.5);
    EXPECT_DOUBLE_EQ(s.kombinationsbeiwerte[0].psi2, 0.3);
    EXPECT_DOUBLE_EQ(s.kombinationsbeiwerte[13].psi2, 0.9);  // cranes: the ψ2 given
    auto factor = [&](const char* name) { return const_cast<CLKData&>(back).sicherheitsbeiwerte.Factor(name); };
    EXPECT_NEAR(factor("gamma_g_unguenstig"), 1.5, 1e-9);
    EXPECT_NEAR(factor("gamma_g_guenstig"), 1.0, 1e-9);
    EXPECT_NEAR(factor("gamma_q_unguenstig"), 1.5, 1e-9);
    EXPECT_NEAR(factor("gamma_g_sup"), 1.1, 1e-9);
    EXPECT_NEAR(factor("gamma_g_inf"), 0.9, 1e-9);
    EXPECT_NEAR(factor("gamma_g_dst1"), 1.1, 1e-9);
    EXPECT_NEAR(factor("gamma_g_stb1"), 0.9, 1e-9);
    EXPECT_NEAR(factor("gamma_a"), 1.0, 1e-9);
    EXPECT_NEAR(factor("gamma_e0g_1"), 1.2, 1e-12);
    EXPECT_NEAR(factor("gamma_e0g_2"), 1.1, 1e-12);
    EXPECT_NEAR(factor("gamma_e0g_3"), 1.0, 1e-12);
    // A complete write and read must not raise a message.
    EXPECT_TRUE(boxes().empty());
}

TEST_F(CLKDataTest, WritesNothingBeforeTheCodeIsSet) {
    CLKData lk;
    fillEc(lk);
    CLKData fresh;
    // Only the actions are handed over, not the whole object. SetNorm was never called on this
    // one, so WriteData leaves the element out even though there are actions to write.
    fresh.einwirkungen = lk.einwirkungen;
    TestDocument doc;
    fresh.WriteData(doc.child("input"));
    EXPECT_FALSE(QVDOM_FindFirstChild(doc.child("input"), "lastUeberlagerung"));
}

TEST_F(CLKDataTest, ReadingWithoutTheElementChangesOnlyTheCode) {
    CLKData lk;
    fillEc(lk);
    TestDocument doc;
    lk.ReadData(doc.child("input"));
    // The object was set to kEc before, so a missing element actively resets the code, while
    // actions and ψ2 stay as they were filled.
    EXPECT_EQ(lk.lknorm, CLKData::kDin18800);
    EXPECT_EQ(lk.einwirkungen.size(), 3u);
    EXPECT_DOUBLE_EQ(lk.psi2_kran, 0.9);
}

TEST_F(CLKDataTest, MissingAttributesTakeTheirDefaults) {
    TestDocument doc("<root><input><lastUeberlagerung modus=\"3\">"
                     "<einwirkungen><einwirkung einw=\"1\"/></einwirkungen></lastUeberlagerung></input></root>");
    CLKData lk;
    // These presets differ from the defaults expected below, so the checks pass only if ReadData
    // really overwrites them: 0.5 becomes 0.77, 2 becomes 1.0, false becomes true. This flag is
    // the exception, being its own default.
    lk.mitAlternativLasten = true;
    lk.psi2_kran = 0.5;
    lk.GInfFactor = 2;
    lk.nachweisMitGammaInf = false;
    lk.ReadData(doc.child("input"));
    // An element without the attribute gives code 0; the fallback to kDin18800 applies when the
    // whole element is missing.
    EXPECT_EQ(lk.lknorm, 0);
    // Zero is also the version whose actions are converted, as the next test shows.
    EXPECT_EQ(lk.version, 0);
    EXPECT_TRUE(lk.nachweisMitGammaInf);
    EXPECT_TRUE(lk.mitAlternativLasten);  // keeps the current value
    EXPECT_DOUBLE_EQ(lk.psi2_kran, 0.77);
    EXPECT_DOUBLE_EQ(lk.GInfFactor, 1.0);
}

TEST_F(CLKDataTest, ConvertsActionsOfVersionZero) {
    struct Case {
        // Group and category as stored in the old numbering; the fields after lknorm are what is
        // expected after reading.
        int group, category;
        bool alternatives;
        int lknorm;
        int hhhh, indexGruppe, indexKategorie;
        bool message;
    };
    // The old numbers fold the kind of action into the group: 1, 3 and 5 become group 1, 7 becomes
    // 2, 13 becomes 3 and 14 becomes 4. The list position then depends on the offer: without
    // alternatives, group 3 stands at position 2 and group 4 at position 3. Categories 1 to 3 move
    // down by one, while 4 and 9 go to 6 and 11.
    const Case kCases[] = {
        {0, 5, false, 0, 0, 0, 0, false},   // permanent: category cleared
        {3, 1, false, 0, 1, 1, 0, false},   // variable, category 1 -> 0
        {5, 4, false, 0, 1, 1, 6, false},   // 4 -> 6
        {1, 9, false, 3, 1, 1, 11, false},  // 9 -> 11
        {1, 4, false, 1, 1, 1, 0, false},   // DIN 18800: category 0
        {7, 2, false, 0, 2, 7, 1, true},    // alternative without the offer: message, list index as read
        {7, 2, true, 0, 2, 2, 1, false},
        {13, 3, false, 0, 3, 2, 2, false},
        {14, 3, false, 0, 4, 3, 0, false},
        {15, 3, false, 0, 15, 15, 2, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.group);
        // SetUp runs once for the whole test, not per row, so the message of the row with an
        // alternative action would otherwise leak into the next rows.
        win::test::ResetMessageBoxes();
        char xml[512];
        // The filled text has to stay below 512 bytes; snprintf would cut a longer one and leave
        // broken XML.
        std::snprintf(xml, sizeof xml,
                      "<root><input><lastUeberlagerung modus=\"3\" lknorm=\"%d\" version=\"0\" "
                      "mitAlternativLasten=\"%d\"><einwirkungen><einwirkung einw=\"1\" indexGruppe=\"%d\" "
                      "indexKategorie=\"%d\" indexKLED=\"2\" alternativgruppe=\"3\"/></einwirkungen>"
                      "</lastUeberlagerung></input></root>",
                      c.lknorm, c.alternatives ? 1 : 0, c.group, c.category);
        TestDocument doc(xml);
        CLKData lk;
        lk.ReadData(doc.child("input"));
        ASSERT_EQ(lk.einwirkungen.size(), 1u);
        const Einw& a = lk.einwirkungen[0];
        EXPECT_EQ(a.indexGruppeHHHH, c.hhhh);
        EXPECT_EQ(a.indexGruppe, c.indexGruppe);
        EXPECT_EQ(a.indexKategorie, c.indexKategorie);
        // Each row is read with alternative group 3 and duration class 2. A permanent action loses
        // both, the others keep them.
        EXPECT_EQ(a.alternativgruppe, c.hhhh == 0 ? 0 : 3);
        EXPECT_EQ(a.indexKLED, c.hhhh == 0 ? 0 : 2);
        EXPECT_EQ(boxes(), c.message ? std::vector<std::string>{"Beim Konvertieren der Einwirkungen ist ein Fehler "
                                                                "mit einer alternativen Einwirkung aufgetreten"}
                                     : std::vector<std::string>{});
    }
}

TEST_F(CLKDataTest, AnElementWithoutActionsGetsTheSimplifiedOnes) {
    TestDocument doc("<root><input><lastUeberlagerung modus=\"1\" lknorm=\"0\" version=\"2\"><lastfaelle>"
                     "<lastfall lf=\"1\" einw=\"1\"/><lastfall lf=\"2\" einw=\"3\"/><lastfall lf=\"3\" einw=\"2\"/>"
                     "</lastfaelle></lastUeberlagerung></input></root>");
    CLKData lk;
    lk.ReadData(doc.child("input"));
    // The document lists load cases but no actions, so these three were generated while reading.
    ASSERT_EQ(lk.einwirkungen.size(), 3u);
    EXPECT_EQ(lk.einwirkungen[1].indexGruppeHHHH, 1);
    EXPECT_EQ(lk.einwirkungen[1].indexKLED, 2);
    EXPECT_EQ(lk.einwirkungen[2].indexKategorie, 6);
    EXPECT_EQ(lk.einwirkungen[2].indexKLED, 3);
    EXPECT_TRUE(lk.einwirkungen[2].einwNichtAufteilen);
    // Load case 2 belongs to action 3 and load case 3 to action 2. Crossing them makes a mix-up of
    // the two numbers visible.
    EXPECT_EQ(lk.einwirkungen[1].lastfaelle, "3 ");
    // The argument is an action number, not a row: 3 finds the action holding load case 2, and 4,
    // which does not exist, gives an empty text.
    EXPECT_EQ(lk.GetLastfallText(3), "2 ");
    EXPECT_EQ(lk.GetLastfallText(4), "");

    // A load case of action 4 leaves the list empty, with the message.
    TestDocument four("<root><input><lastUeberlagerung modus=\"1\"><lastfaelle><lastfall lf=\"1\" einw=\"4\"/>"
                      "</lastfaelle></lastUeberlagerung></input></root>");
    CLKData other;
    other.ReadData(four.child("input"));
    EXPECT_TRUE(other.einwirkungen.empty());
    EXPECT_EQ(boxes(), std::vector<std::string>{"vereinfachte Kombinationsregeln können nicht generiert werden, da "
                                                "EinwirkungsNr. > 3 vorhanden"});
}

TEST_F(CLKDataTest, SwitchingTheCodeMapsCategoriesBothWays) {
    // The same category under DIN 1055-100 and EN 1990: A 0 <-> 1 (EC B),
    // C/D 1 <-> 3, snow 6 <-> 8.
    CLKData lk;
    lk.SetNorm(CLKData::kDin1055);
    // Covers groups 1 and 2, which are renumbered, a permanent action, which is not, and a
    // category past the end of the mapping. Assigning them after SetNorm keeps these numbers as
    // given.
    lk.einwirkungen = {action(1, 1, 6), action(2, 1, 1), action(3, 2, 0), action(4, 0, 6), action(5, 1, 12)};
    lk.SetNorm(CLKData::kEc);
    EXPECT_EQ(lk.einwirkungen[0].indexKategorie, 8);
    EXPECT_EQ(lk.einwirkungen[1].indexKategorie, 3);
    // Each category is mapped once. Category 0 becomes 1 and must not run on through the pair 1 to
    // 3, which would turn it into 3.
    EXPECT_EQ(lk.einwirkungen[2].indexKategorie, 1);
    EXPECT_EQ(lk.einwirkungen[3].indexKategorie, 6);   // permanent: untouched
    EXPECT_EQ(lk.einwirkungen[4].indexKategorie, 12);  // beyond the table: untouched
    lk.SetNorm(CLKData::kDin1055);
    EXPECT_EQ(lk.einwirkungen[0].indexKategorie, 6);
    // The way back follows the same rule: 3 becomes 1 and stops there, instead of going on to 0.
    EXPECT_EQ(lk.einwirkungen[1].indexKategorie, 1);
    EXPECT_EQ(lk.einwirkungen[2].indexKategorie, 0);
    lk.SetNorm(CLKData::kSia260);  // other pairs leave the categories alone
    EXPECT_EQ(lk.einwirkungen[0].indexKategorie, 6);
    EXPECT_TRUE(lk.normSet);
}

TEST_F(CLKDataTest, BuildsActionsFromLoadCases) {
    CLKData lk;
    // With the flag off, numbers skipped by the load cases get an empty action of their own; with
    // it on, only numbers that a load case names get a row.
    lk.einwAusLastfaellen = false;
    lk.lastfaelle = {{1, 1}, {2, 3}, {3, 1}};
    lk.UpdateEinwirkungen();
    ASSERT_EQ(lk.einwirkungen.size(), 3u);
    // Each number is followed by a blank and the entries are joined by a comma and a blank, hence
    // the blank at the end. Other tests rely on this exact form.
    EXPECT_EQ(lk.einwirkungen[0].lastfaelle, "1 , 3 ");
    EXPECT_EQ(lk.einwirkungen[1].einw, 2);  // the number in between, empty
    EXPECT_EQ(lk.einwirkungen[1].lastfaelle, "");
    EXPECT_EQ(lk.einwirkungen[2].lastfaelle, "2 ");
    // A new action's load group is left to the person (the first offered,
    // the permanent one, was taken for it).
    for (const Einw& w : lk.einwirkungen) {
        EXPECT_EQ(w.indexGruppe, -1) << w.einw;
        EXPECT_EQ(w.indexGruppeHHHH, -1) << w.einw;
    }

    lk.einwAusLastfaellen = true;
    // Updating again on the same object removes the empty action 2, so the second row now carries
    // number 3.
    lk.UpdateEinwirkungen();
    ASSERT_EQ(lk.einwirkungen.size(), 2u);
    EXPECT_EQ(lk.einwirkungen[1].einw, 3);
}

// The actions a load case was formed with are those whose list, as
// UpdateEinwirkungen writes it ("1 , 3 "), names its number: a number that
// only begins or ends like it ("12" for 1 or 2), a word or a blank list names
// none.
TEST_F(CLKDataTest, TellsTheActionsALoadCaseWasFormedWith) {
    // Only the number and the list vary; group and category play no part in the search.
    auto listing = [](int einw, const char* lastfaelle) {
        Einw a = action(einw, 0, 0);
        a.lastfaelle = lastfaelle;
        return a;
    };
    const struct {
        const char* what;
        std::vector<Einw> einwirkungen;
        int lf;
        std::vector<int> formed;
    } cases[] = {
        {"first of two", {listing(1, "1 , 2 "), listing(2, "3 ")}, 1, {1}},
        {"second of two", {listing(1, "1 , 2 "), listing(2, "3 ")}, 2, {1}},
        {"in the second action", {listing(1, "1 , 2 "), listing(2, "3 ")}, 3, {2}},
        {"in none", {listing(1, "1 , 2 "), listing(2, "3 ")}, 4, {}},
        {"in two", {listing(1, "1 , 2 "), listing(2, "2 , 3 ")}, 2, {1, 2}},
        {"12 names neither 1 nor 2", {listing(1, "12 ")}, 2, {}},
        {"without blanks", {listing(4, "5,6")}, 6, {4}},
        {"a word names none", {listing(1, "Eigengewicht, 2")}, 1, {}},
        {"a blank list", {listing(1, "  "), listing(2, "")}, 1, {}},
        {"an empty row names none", {listing(0, "1 ")}, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CLKData lk;
        // The lists are set directly, without UpdateEinwirkungen, so that forms it never writes
        // can be tried as well.
        lk.einwirkungen = c.einwirkungen;
        // The result holds action numbers, not row positions, in the order of the rows.
        EXPECT_EQ(lk.EinwirkungenGebildetMit(c.lf), c.formed);
    }
    // An action's own list, in its order.
    EXPECT_EQ(CLKData::LastfaelleGebildet(listing(1, "3 , 1 , 12 ")), (std::vector<int>{3, 1, 12}));
    // The word is skipped, but the number after it still counts.
    EXPECT_EQ(CLKData::LastfaelleGebildet(listing(1, "Eigengewicht, 2")), std::vector<int>{2});
    EXPECT_TRUE(CLKData::LastfaelleGebildet(listing(1, " ")).empty());
    // What UpdateEinwirkungen writes is read back.
    CLKData lk;
    lk.lastfaelle = {{1, 1}, {2, 1}, {3, 2}};
    lk.UpdateEinwirkungen();
    // Load cases 1 and 2 both name action 1, whose list becomes "1 , 2 "; searching for 2 leads
    // back to that action.
    EXPECT_EQ(lk.EinwirkungenGebildetMit(2), std::vector<int>{1});
    EXPECT_EQ(lk.EinwirkungenGebildetMit(3), std::vector<int>{2});
}

TEST_F(CLKDataTest, LoadCasesOfUnusableActionNumbersStayOutOfTheTable) {
    CLKData lk;
    // One number is negative, one is huge and one lies just above the limit; only the 2 is usable.
    lk.lastfaelle = {{1, -5}, {2, 2}, {3, 2000000000}, {4, CLKData::kMaxEinwirkung + 1}};
    lk.UpdateEinwirkungen();
    // The texts are indexed by action number from 0, so the largest usable number 2 needs 2 + 1 =
    // 3 entries. Sizing by the unchecked numbers would ask for two billion.
    EXPECT_EQ(lk.lastfallTexte.size(), 3u);
    ASSERT_EQ(lk.einwirkungen.size(), 1u);
    EXPECT_EQ(lk.einwirkungen[0].einw, 2);
    EXPECT_EQ(lk.lastfaelle.size(), 4u);  // the load cases stay as read
}

TEST_F(CLKDataTest, NamesADuplicatedActionOnce) {
    CLKData lk;
    lk.einwirkungen = {action(1, 0, 0), action(2, 1, 0), action(0, 1, 0), action(0, 1, 0), action(2, 1, 3),
                       action(1, 1, 0)};
    // Both 1 and 2 occur twice, yet only 2 is reported: its repeat in the fifth row is met before
    // the repeat of 1 in the sixth, and the check ends with the first message. Rows numbered 0 are
    // empty and may repeat.
    EXPECT_FALSE(lk.CheckEinwirkungen());
    EXPECT_EQ(boxes(), std::vector<std::string>{"Einwirkung 2 ist mehrfach definiert worden"});
    // Leaves the numbers 1, 2 and 0, which no longer contain a repeat.
    lk.einwirkungen.resize(3);
    EXPECT_TRUE(lk.CheckEinwirkungen());
}

TEST_F(CLKDataTest, CopyKeepsItsSessionAndTakesTheEditedData) {
    CLKData source;
    fillEc(source);
    source.nachweisAktiv[8] = true;
    source.nachweisAktiv[14] = true;
    source.ohneGammaPsi = true;
    source.varNames = {"a"};
    CLKData copy;
    // The target already has three rows with the first one locked, so that its locks can be told
    // apart from those of the source.
    copy.einwirkungen.resize(3);
    copy.einwirkungen[0].readonly = true;
    copy = source;
    // Every object owns a session of its own; assignment must not carry the handle over.
    EXPECT_NE(copy.sessionHandle, source.sessionHandle);
    // The source had its code set, but the copy counts as having none until SetNorm is called on
    // it.
    EXPECT_FALSE(copy.normSet);
    EXPECT_NEAR(copy.GInfFactor, 1.5 / 1.35, 1e-12);  // restored on Cancel too
    EXPECT_DOUBLE_EQ(copy.psi2_kran, 0.9);
    EXPECT_TRUE(copy.nachweisAktiv[14]);
    // Only part of the check switches travels with the assignment: 14 is taken over, 8 is not.
    EXPECT_FALSE(copy.nachweisAktiv[8]);
    EXPECT_FALSE(copy.ohneGammaPsi);
    EXPECT_TRUE(copy.varNames.empty());
    EXPECT_TRUE(copy.einwirkungen[0].readonly);  // the target's lock stays
    // fillEc locked this row in the source, and that lock does not come across.
    EXPECT_FALSE(copy.einwirkungen[2].readonly);
    EXPECT_EQ(copy.results.size(), 2u);

    const int open = vemdal::test::OpenSessionCount();
    { CLKData another(source); }
    // The object copied in the block is gone again, so the count must be back where it was: its
    // own session closed and the sessions of source and copy still open.
    EXPECT_EQ(vemdal::test::OpenSessionCount(), open);
}

TEST_F(CLKDataTest, OffersTheGroupsTheSwitchesAllow) {
    CLKData lk;
    lk.SetNorm(CLKData::kEc);
    std::vector<std::string> groups;
    lk.GetLastGruppen(groups);
    EXPECT_EQ(groups, (std::vector<std::string>{"Ständige Einwirkungen", "Veränderliche Einwirkungen",
                                                "Außergewöhnliche Einwirkungen", "Ständige Einwirkungen, einzeln"}));
    // Filled by GetLastGruppen as the table from list position to group number. Group 2, the
    // alternative actions, is missing while the switch is off, so the positions behind it move up.
    EXPECT_EQ(lk.gruppenIndex, (std::vector<int>{0, 1, 3, 4}));
    // Position to group: position 2 holds group 3. Position 4 lies behind the last of the four
    // entries and gives -1.
    EXPECT_EQ(lk.GetGeneratorGruppe(2), 3);
    EXPECT_EQ(lk.GetGeneratorGruppe(4), -1);
    // The opposite direction: group 4 stands at position 3, and group 2 is not offered, hence -1.
    EXPECT_EQ(lk.GetGruppenListIndex(4), 3);
    EXPECT_EQ(lk.GetGruppenListIndex(2), -1);
    EXPECT_EQ(lk.GetGruppenListIndex(-1), -1);

    lk.mitAlternativLasten = true;
    lk.GetLastGruppen(groups);
    // Five and not nine: the list is refilled on each call, not extended.
    EXPECT_EQ(groups.size(), 5u);
    lk.modus = CLKData::kModusVereinfacht;
    lk.GetLastGruppen(groups);
    // The simplified mode offers only these two groups, even with alternatives still switched on.
    EXPECT_EQ(lk.gruppenIndex, (std::vector<int>{0, 1}));

    std::vector<std::string> categories;
    // The group is found by its displayed text, not by its number, so the text has to match the
    // one offered.
    lk.GetLastKategorien("Veränderliche Einwirkungen", categories);
    EXPECT_EQ(categories.size(), 17u);
    EXPECT_EQ(categories[8], "Schnee, Orte bis NN + 1000 m");
    lk.GetLastKategorien("Ständige Einwirkungen", categories);
    // The vector still held 17 entries from the call before; a group without categories must empty
    // it.
    EXPECT_TRUE(categories.empty());
}

TEST_F(CLKDataTest, DefaultDurationClassAndSnowCategoryFollowTheCode) {
    struct Case {
        int lknorm, group, category, kled;
        bool snow;
    };
    // The same category number means different things under different codes: 6 is snow for
    // kDin1055, kEcNad and kSia260, but not for kEcNaf or kDin18800.
    const Case kCases[] = {
        {CLKData::kEc, 1, 8, 3, true},       {CLKData::kEc, 1, 11, 3, false}, {CLKData::kEc, 1, 0, 2, false},
        {CLKData::kEc, 0, 8, 0, true},       {CLKData::kEc, 3, 0, 4, false},  {CLKData::kDin1055, 1, 2, 1, false},
        {CLKData::kDin1055, 1, 6, 3, true},  {CLKData::kDin1055, 1, 3, 3, false},
        {CLKData::kEcNad, 1, 6, 3, true},    {CLKData::kEcNaf, 1, 6, 3, false},
        {CLKData::kSia260, 1, 6, 3, true},   {CLKData::kDin18800, 1, 6, 0, false},
        {CLKData::kEc, 1, 40, 0, false},  // beyond the category count
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.lknorm << "/" << c.group << "/" << c.category);
        CLKData lk;
        lk.SetNorm(c.lknorm);
        std::vector<std::string> categories;
        lk.GetLastKategorien("Veränderliche Einwirkungen", categories);
        // The group can decide alone: permanent gives class 0 even with the snow category 8, and
        // accidental gives 4.
        EXPECT_EQ(lk.GetDefaultKLED(c.group, c.category), c.kled);
        // Takes no group, so category 8 under kEc counts as snow for a permanent action too.
        EXPECT_EQ(lk.IsSchneeKategorie(c.category), c.snow);
    }
}

TEST_F(CLKDataTest, RefusedModeIsReportedAndKept) {
    CLKData lk;
    lk.SetModus(2);
    EXPECT_TRUE(boxes().empty());
    lk.SetModus(7);
    // The message does not stop the assignment, so a caller must not expect the old mode to
    // remain.
    EXPECT_EQ(lk.modus, 7);
    EXPECT_EQ(boxes(), std::vector<std::string>{"CLKData::SetModus unzulässiger Modus vorgegeben"});
}

TEST_F(CLKDataTest, PositionsBeyondTheListsGiveEmptyTexts) {
    CLKData lk;
    lk.SetNorm(CLKData::kEc);
    // Two categories outside the list, above and below, and one group that does not exist.
    lk.einwirkungen = {action(1, 1, 99), action(2, 9, 0), action(3, 1, -2), action(4, 3, 0)};
    lk.einwirkungen[3].indexGruppe = 2;  // the accidental group is offered third
    std::vector<std::string> texts;
    lk.GetEinwirkungTexts(texts);
    // A bad category leaves the group name alone, with no comma behind it; an unknown group leaves
    // just the number with its colon.
    EXPECT_EQ(texts, (std::vector<std::string>{"1: Veränderliche Einwirkungen", "2: ", "3: Veränderliche Einwirkungen",
                                               "4: Außergewöhnliche Einwirkungen"}));
    TestDocument doc;
    lk.WriteData(doc.child("input"));
    // With category 99 the short text falls back to the group, as it does for a permanent action.
    EXPECT_EQ(lk.einwirkungen[0].desc, "1: veränderlich");
    // Without a group the short text drops the colon too, unlike the "2: " of the long text.
    EXPECT_EQ(lk.einwirkungen[1].desc, "2");
    EXPECT_EQ(lk.einwirkungen[3].desc, "4: außergewöhnlich");
    EXPECT_TRUE(boxes().empty());
}

}  // namespace

// What a load case can be given: the position's actions with their texts
// (DIN 1055-100: group names, the category where one is chosen; one whose
// group is not chosen yet as new), every number a load case names without
// an action yet and the next free number as a new action; a position
// without actions is offered the three the simplified rules make when its
// combinations are formed (permanent, imposed, snow below 1000 m at
// category 6) and no new number, which those rules refuse.
TEST_F(CLKDataTest, OffersTheActionsALoadCaseCanBeGiven) {
    using Wahl = std::vector<std::pair<int, std::string>>;
    // The new number is one above the highest in use, counting both actions and load cases, and
    // gaps are not offered: with actions 1 and 2 and a load case naming 5, the list ends with 5
    // and 6, without 3 and 4. A load case with action 0 names none and adds nothing.
    const struct {
        const char* what;
        std::vector<Einw> einwirkungen;
        std::vector<CLKData::LK_LastfallType> lastfaelle;
        Wahl offered;
    } cases[] = {
        {"no actions yet",
         {},
         {{1, 0}},
         {{1, "1: Ständige Einwirkungen"},
          {2, "2: Veränderliche Einwirkungen"},
          {3, "3: Veränderliche Einwirkungen, Schnee- und Eislasten, Orte bis NN + 1000 m"}}},
        {"an action without its group",
         {action(1, 0, 0), action(2, -1, 0)},
         {{1, 1}, {2, 2}},
         {{1, "1: Ständige Einwirkungen"}, {2, "2: neue Einwirkung"}, {3, "3: neue Einwirkung"}}},
        {"two actions, a load case of a third",
         {action(1, 0, 0), action(2, 1, 1)},
         {{1, 1}, {2, 5}, {3, 0}},
         {{1, "1: Ständige Einwirkungen"},
          {2, "2: Veränderliche Einwirkungen, Kategorie C, D: Versammlungs- und Verkaufsräume"},
          {5, "5: neue Einwirkung"},
          {6, "6: neue Einwirkung"}}},
        {"numbers no action may have stay out", {action(2, 0, 0)}, {{1, -1}, {2, 1000}},
         {{2, "2: Ständige Einwirkungen"}, {3, "3: neue Einwirkung"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CLKData lk;
        // Set before the rows are assigned, so that their categories are taken as DIN 1055-100
        // numbers and not remapped.
        lk.SetNorm(CLKData::kDin1055);
        lk.SetModus(CLKData::kModusVoll);
        lk.einwirkungen = c.einwirkungen;
        lk.lastfaelle = c.lastfaelle;
        Wahl offered;
        // Reduced to pairs of number and text, which can be compared and printed as a whole.
        for (const CLKData::EinwirkungsWahl& e : lk.GetEinwirkungsWahl()) offered.emplace_back(e.einw, e.text);
        EXPECT_EQ(offered, c.offered);
        // Offering changes nothing of the data.
        EXPECT_EQ(lk.einwirkungen.size(), c.einwirkungen.size());
    }
}
