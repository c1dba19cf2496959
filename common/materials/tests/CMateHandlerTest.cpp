/*
 * Tests how the global mateHandler looks up, lists, recalculates, imports, edits and dumps
 * building materials. Tests on the ShippedDatabase fixture read the database files of the program,
 * while the others set up a Databases object with a small standard and user database of their own
 * and then ask mateHandler. Because mateHandler, the message box log, the language and the
 * registry are shared by the tests, each test that counts boxes resets the log just before the
 * call it checks. Imports and edits are judged by three traces: the boxes shown, the values the
 * handler then returns, and the bytes of the user database's file.
 */
#include "materials/CMateHandler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "MateTestDatabases.h"
#include "helpers/CQVIParser.h"
#include "lingora/lingora.h"
#include "materials/MaterialChecks.h"
#include "qvmate/qvmate.h"
#include "registry/registry.h"
#include "system/CRegistry.h"
#include "win/msgbox.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;
using matetest::Database;
using matetest::Databases;
using matetest::Objekt;
using matetest::Prop;

namespace {

// atof gives 0 for text that is no number, the empty text included, so a missing value would look
// like a real zero. Where that matters the test first makes sure that the text is not empty.
double number(const std::string& text) { return std::atof(text.c_str()); }

// The handler is one global object and other tests point it at databases of their own, so it is
// reopened before each test here. Without that the result would depend on which test ran before.
class ShippedDatabase : public ::testing::Test {
protected:
    void SetUp() override { matetest::ReopenHandler(); }
};

}  // namespace

// Values of the standard database against the code tables they come from.
TEST_F(ShippedDatabase, ValuesEqualTheCodeTables) {
    // The first five fields are the arguments of GetObjectValue in their order. The source takes
    // no part in the comparison; it goes into the trace so that a failure names the table to look
    // up.
    struct Case {
        const char* category;
        const char* subcategory;
        const char* norm;
        const char* object;
        const char* shortName;
        double expected;
        const char* source;
    };
    const Case cases[] = {
        {"Beton", "Normalbeton", "DIN 1045-1", "C30/37", "fck", 30, "DIN 1045-1 Tabelle 9"},
        {"Beton", "Normalbeton", "DIN 1045-1", "C30/37", "fcm", 38, "DIN 1045-1 Tabelle 9 (fck + 8)"},
        {"Beton", "Normalbeton", "DIN 1045-1", "C30/37", "fctm", 2.9, "DIN 1045-1 Tabelle 9"},
        {"Beton", "Normalbeton", "DIN 1045-1", "C30/37", "fctk_005", 2.0, "DIN 1045-1 Tabelle 9"},
        {"Beton", "Normalbeton", "DIN 1045-1", "C30/37", "Ec0m", 31900, "DIN 1045-1 Tabelle 9"},
        {"Beton", "Normalbeton", "DIN 1045-1", "C30/37", "Ecm", 28300, "DIN 1045-1 Tabelle 9"},
        {"Beton", "Normalbeton", "DIN 1045-1", "C30/37", "epsilon_c1", -2.3, "DIN 1045-1 Tabelle 9"},
        {"Beton", "Normalbeton", "DIN 1045-1", "C30/37", "epsilon_c2", -2.0, "DIN 1045-1 Tabelle 9"},
        {"Beton", "Normalbeton", "DIN 1045-1", "C30/37", "epsilon_c2u", -3.5, "DIN 1045-1 Tabelle 9"},
        {"Beton", "Normalbeton", "DIN 1045-1", "C30/37", "gamma_cg", 1.5, "DIN 1045-1 Tabelle 2"},
        {"Beton", "Normalbeton", "DIN 1045-1", "C30/37", "gamma_cgf", 1.35, "DIN 1045-1 5.3.3, precast"},
        {"Beton", "Normalbeton", "DIN 1045-1", "C30/37", "gamma_ca", 1.3, "DIN 1045-1 Tabelle 2"},
        // gamma'c = 1/(1.1 - 55/500) = 1.0101 from C55/67 on: 1.5 * 1.0101
        {"Beton", "Normalbeton", "DIN 1045-1", "C55/67", "gamma_cg", 1.51515, "DIN 1045-1 5.3.3"},
        {"Beton", "Normalbeton", "DIN 1045-I", "C30/37", "Ecm", 28300, "the caller's spelling DIN 1045-I"},
        {"Beton", "Normalbeton", "EC2", "C30/37", "fck", 30, "EN 1992-1-1 Table 3.1"},
        {"Beton", "Normalbeton", "EC2", "C30/37", "fck_cube", 37, "EN 1992-1-1 Table 3.1"},
        {"Beton", "Normalbeton", "EC2", "C30/37", "fctm", 2.9, "EN 1992-1-1 Table 3.1"},
        {"Beton", "Normalbeton", "EC2", "C30/37", "fctk_095", 3.8, "EN 1992-1-1 Table 3.1"},
        {"Beton", "Normalbeton", "EC2", "C30/37", "Ecm", 33000, "EN 1992-1-1 Table 3.1"},
        {"Beton", "Normalbeton", "EC2", "C30/37", "Ec0m", 34650, "EN 1992-1-1 3.1.4 (2): 1.05 Ecm"},
        {"Beton", "Normalbeton", "EC2", "C30/37", "epsilon_c1", -2.2, "EN 1992-1-1 Table 3.1"},
        {"Beton", "Normalbeton", "EC2", "C30/37", "epsilon_c2u", -3.5, "EN 1992-1-1 Table 3.1"},
        {"Beton", "Normalbeton", "EC2", "C30/37", "gamma_ca", 1.2, "EN 1992-1-1 Table 2.1N"},
        {"Beton", "Normalbeton", "EC2 NA (DE)", "C30/37", "gamma_ca", 1.3, "DIN EN 1992-1-1/NA 2.4.2.4"},
        {"Beton", "Normalbeton", "EC2", "C70/85", "epsilon_c2", -2.4, "EN 1992-1-1 Table 3.1"},
        {"Beton", "Normalbeton", "DIN 1045", "B 25", "beta_r", 17.5, "DIN 1045 Tabelle 12"},
        {"Beton", "Normalbeton", "DIN 1045", "B 25", "E", 30000, "DIN 1045 Tabelle 11"},
        // SIA 262: Ecm = 10000 * 38^(1/3), tau_cd = 0.3 * sqrt(30) / 1.5
        {"Beton", "Normalbeton", "SIA 262:2003", "C30/37", "Ecm", 33619.8, "SIA 262 kE fcm^(1/3)"},
        {"Beton", "Normalbeton", "SIA 262:2003", "C30/37", "tau_cd", 1.09545, "SIA 262 0.3 sqrt(fck)/gamma_c"},
        {"Stahl", "Betonstahl", "EC2", "B500B", "fyk", 500, "EN 1992-1-1 Table C.1"},
        {"Stahl", "Betonstahl", "EC2", "B500B", "ftk", 540, "EN 1992-1-1 Table C.1, k = 1.08"},
        {"Stahl", "Betonstahl", "EC2", "B500B", "E", 200000, "EN 1992-1-1 3.2.7 (4)"},
        {"Stahl", "Betonstahl", "EC2", "B500B", "gamma_sg", 1.15, "EN 1992-1-1 Table 2.1N"},
        {"Stahl", "Betonstahl", "EC2", "B500B", "epsilon_szul", 45, "EN 1992-1-1 3.2.7 (2): 0.9 * 50"},
        {"Stahl", "Betonstahl", "EC2 NA (DE)", "B500B", "epsilon_szul", 25, "DIN EN 1992-1-1/NA 3.2.7 (2)"},
        {"Stahl", "Betonstahl", "DIN 1045-1", "BSt 500 SB", "epsilon_szul", 25, "DIN 1045-1 9.2.4"},
        {"Stahl", "Betonstahl", "DIN 1045", "BSt 420 S", "beta_s", 420, "DIN 1045 Tabelle 6"},
        // 500 / 1.15 / 205000 = 2.12 per mille
        {"Stahl", "Betonstahl", "SIA 262:2003", "B500B", "epsilon_yd", 2.12089, "SIA 262 fsd / Es"},
        {"Bewehrung", "Betonstahl", "DIN 488", "12", "As", 1.13, "DIN 488-2, nominal cross-section"},
        {"Bewehrung", "Betonstahl", "DIN 488", "40", "As", 12.57, "DIN 488-2, nominal cross-section"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.norm) + " " + c.object + " " + c.shortName + " (" + c.source + ")");
        const std::string text = mateHandler.GetObjectValue(c.category, c.subcategory, c.norm, c.object, c.shortName);
        ASSERT_FALSE(text.empty());
        // The tolerance is relative because the values run from about 1 to 200000, and it fits
        // texts with six significant digits. For the SIA 262 Ecm the exact 33619.75 is held as
        // 33619.8, and the allowed difference is about 0.034. The 1e-9 only keeps the tolerance
        // above zero should an expected value be 0.
        EXPECT_NEAR(number(text), c.expected, 1e-9 + 1e-6 * std::abs(c.expected));
    }
}

// Every concrete and steel of the design codes the design kernel uses holds
// every property it reads, each within the range of the code tables that
// the calculations check before they take it, and every formula of the
// database evaluates without a warning to the value the handler holds (so
// two passes settled it).
TEST_F(ShippedDatabase, EveryMaterialHoldsWhatTheKernelReadsAndItsFormulasSettle) {
    // The keys are given per design code because DIN 1045 names its strengths beta_r and beta_s
    // where the other codes here have fck and fyk. One common list would fail for it.
    struct Path {
        const char* norm;
        std::vector<const char*> concrete;
        std::vector<const char*> steel;
    };
    const std::vector<const char*> concreteCodes = {"fck", "fctm", "Ecm", "gamma_cg", "gamma_cgf", "gamma_ca",
                                                    "gamma_caf", "epsilon_c2", "epsilon_c2u", "epsilon_c1",
                                                    "epsilon_c1u", "Ec0m", "G", "gamma"};
    const std::vector<const char*> steelCodes = {"fyk", "gamma_sg", "gamma_sa", "E", "epsilon_szul", "gamma"};
    const Path paths[] = {
        {"DIN 1045", {"beta_r", "E", "epsilon_d", "epsilon_u"}, {"beta_s", "E", "epsilon_szul"}},
        {"DIN 1045-I", concreteCodes, steelCodes},
        {"EC2", concreteCodes, steelCodes},
        {"EC2 NA (DE)", concreteCodes, steelCodes},
        {"EC2 NA (F)", concreteCodes, steelCodes},
        {"EC2 NA (GB)", concreteCodes, steelCodes},
        {"SIA 262:2003", concreteCodes, steelCodes},
    };
    // An ASSERT inside a lambda leaves only that lambda. A code without any names therefore fails
    // its own check, and the loops below still go on to the next code.
    auto check = [](const char* category, const char* subcategory, const char* norm,
                    const std::vector<const char*>& keys) {
        std::vector<std::string> names;
        ASSERT_GT(mateHandler.GetObjectNames(category, subcategory, norm, names), 0) << norm;
        for (const std::string& name : names) {
            SCOPED_TRACE(std::string(category) + "/" + norm + "/" + name);
            // An empty name marks a gap between two priorities in the list. The shipped database
            // must have no such gap in these lists, and an empty name would look up no material
            // anyway.
            ASSERT_FALSE(name.empty());
            const CMateObj obj = mateHandler.GetObject(category, subcategory, norm, name);
            for (const char* key : keys) EXPECT_FALSE(obj.GetValue(key).empty()) << key;
            EXPECT_EQ(MaterialRangesMessage(obj, name), "");
            // The parser starts out with the final values of the object, including the results of
            // the formulas themselves. Evaluating each formula once more must then change nothing.
            // If a formula needed a third pass, its stored value would rest on an outdated input
            // and differ from the new one.
            CQVIParser parser;
            obj.values.ForEach([&](const std::string& k, const std::string& v) {
                parser.SetVariable(k, "", "", number(v));
            });
            obj.formulas.ForEach([&](const std::string& k, const std::string& formula) {
                double v = 0;
                // This ASSERT ends only the callback for the one formula; ForEach still goes on
                // with the next.
                ASSERT_TRUE(parser.Evaluate(formula, &v)) << k;
                EXPECT_TRUE(parser.m_warnings.empty()) << k << ": " << formula;
                char text[64];
                // The handler stores formula results with six significant digits, so the new
                // result has to be written the same way before the texts are compared. Comparing
                // the doubles would fail on rounding alone, as 1.5151515 is held as 1.51515.
                std::snprintf(text, sizeof text, "%g", v);
                EXPECT_EQ(obj.GetValue(k), text) << k << ": " << formula;
            });
        }
    };
    for (const Path& p : paths) {
        check("Beton", "Normalbeton", p.norm, p.concrete);
        check("Stahl", "Betonstahl", p.norm, p.steel);
    }
    // Lightweight concrete is checked for a shorter list of keys and not for DIN 1045 or SIA
    // 262:2003. The range and formula checks are the same as above.
    for (const char* norm : {"DIN 1045-I", "EC2", "EC2 NA (DE)", "EC2 NA (F)", "EC2 NA (GB)"})
        check("Beton", "Leichtbeton", norm, {"fck", "fctm", "Ecm", "Ec0m", "G", "gamma"});
    check("Bewehrung", "Betonstahl", "DIN 488", {"As"});
}

// Shows the rules for the place of a name: its priority is its slot, unused slots stay as empty
// names, and names without a slot of their own follow after the last slot. The returned count
// includes the gaps, so it is the length of the list and not the number of materials.
TEST(CMateHandler, ListsPlaceNamesByPriorityAndKeepEveryName) {
    // Hash order of the one-letter names: D (bucket 0), E (1), A (14), B (15), C (16).
    const std::string standard = Database(
        "Beton", "Normalbeton", "EC2",
        Objekt("A", "0", Prop("fck", "1")) + Objekt("B", "2", Prop("fck", "2")) + Objekt("C", "2", Prop("fck", "3")) +
            Objekt("D", "-1", Prop("fck", "4")) + Objekt("E", "", Prop("fck", "5")));
    // The user database lists B again with another priority: the last visit places it.
    const std::string user = Database("Beton", "Normalbeton", "EC2", Objekt("B", "5", Prop("fck", "9")));
    Databases db(standard, user);
    std::vector<std::string> names;
    // The largest priority is B's 5 from the user database, which makes six slots, 0 to 5. D
    // follows after them, so the count is 6 + 1 = 7 although there are only five materials.
    EXPECT_EQ(mateHandler.GetObjectNames("Beton", "Normalbeton", "EC2", names), 7);
    // A at 0, a gap at 1, C at 2, E (no priority: the next slot, 3), a gap at 4
    // and B at 5; then D with its negative priority.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "", "C", "E", "", "B", "D"}));

    // Without the user database B and C share slot 2: both are kept.
    mateHandler.OpenUserDb(FALSE);
    // E's slot 3 is now the last, so there are four slots. D, being negative, and C, whose slot B
    // already holds, come after them in hash order, which puts D first: 4 + 2 = 6.
    EXPECT_EQ(mateHandler.GetObjectNames("Beton", "Normalbeton", "EC2", names), 6);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "", "B", "E", "D", "C"}));
}

// For a name found in both databases this level works the other way round than the objects do:
// there the last visit decides the place, here the first. The user's larger priority still makes
// the list longer, even though no name ends up in that slot.
TEST(CMateHandler, UpperLevelsTakeTheFirstDatabasesPriorityAndKeepEveryName) {
    const std::string standard =
        "<root><Kategorie Name=\"Beton\" Prioritaet=\"1\"/><Kategorie Name=\"Stahl\" Prioritaet=\"1\"/>"
        "<Kategorie Name=\"Holz\" Prioritaet=\"-3\"/></root>";
    const std::string user = "<root><Kategorie Name=\"Beton\" Prioritaet=\"4\"/></root>";
    Databases db(standard, user);
    std::vector<std::string> names;
    // The largest priority seen is 4 (the user's duplicate of Beton), so five
    // slots; Beton keeps the standard database's priority 1. In hash order
    // (Stahl, Holz, Beton) Stahl takes slot 1, Holz with its negative priority
    // and Beton, finding its slot taken, follow after the slots.
    EXPECT_EQ(mateHandler.GetCategoryNames(names), 7);
    // Slots 0, 2, 3 and 4 stay empty because no name claims them. Code that walks this list must
    // skip empty names.
    EXPECT_EQ(names, (std::vector<std::string>{"", "Stahl", "", "", "", "Holz", "Beton"}));
}

// A priority beyond any list's length is no slot: it follows at the end like
// a negative one (2000000000 asked for a list of two billion names, and the
// largest int overflowed the slot count).
TEST(CMateHandler, HugePrioritiesFollowAtTheEnd) {
    // The XML is written out because the category itself needs a huge priority, and Database() is
    // given only names for the upper levels. Both a category and an object are tried, so the limit
    // is shown for both kinds of list.
    const std::string standard =
        "<root><Kategorie Name=\"Beton\" Prioritaet=\"2000000000\"><Unterkategorie Name=\"N\" Prioritaet=\"0\">"
        "<Norm Name=\"EC2\" Prioritaet=\"0\">" +
        Objekt("A", "2147483647", Prop("fck", "1")) + Objekt("B", "1", Prop("fck", "2")) +
        "</Norm></Unterkategorie></Kategorie><Kategorie Name=\"Stahl\" Prioritaet=\"0\"/></root>";
    Databases db(standard, "");
    std::vector<std::string> names;
    EXPECT_EQ(mateHandler.GetCategoryNames(names), 2);
    EXPECT_EQ(names, (std::vector<std::string>{"Stahl", "Beton"}));
    // B's priority 1 is the largest that counts, which gives slot 0 as a gap and slot 1 for B. A
    // follows at the end, so the count is 2 + 1 = 3 and not two billion.
    EXPECT_EQ(mateHandler.GetObjectNames("Beton", "N", "EC2", names), 3);
    EXPECT_EQ(names, (std::vector<std::string>{"", "B", "A"}));
}

// With several marked objects the user database wins, as its C35/45 is the last one marked. The
// mark of the standard database counts again as soon as the user database is closed.
TEST(CMateHandler, DefaultObjectIsTheLastMarkedOneElseTheFirst) {
    const std::string body = Objekt("C20/25", "0", Prop("fck", "20")) +
                             Objekt("C25/30", "1", Prop("fck", "25"), " default=\"1\"") +
                             Objekt("C30/37", "2", Prop("fck", "30"));
    const std::string user = Database("Beton", "Normalbeton", "EC2",
                                      Objekt("C35/45", "3", Prop("fck", "35"), " default=\"1\""));
    {
        // The inner block ends the first pair of databases before the second pair is set up, so
        // the two never compete for the one handler.
        Databases db(Database("Beton", "Normalbeton", "EC2", body), user);
        EXPECT_EQ(mateHandler.GetDefaultObjectName("Beton", "Normalbeton", "EC2"), "C35/45");
        // The index is the place in the list that GetObjectNames gives for the same code. The
        // priorities 0 to 3 leave no gap here, so C35/45 with its priority 3 has the index 3.
        EXPECT_EQ(mateHandler.GetDefaultObjectIndex("Beton", "Normalbeton", "EC2"), 3);
        mateHandler.OpenUserDb(FALSE);
        EXPECT_EQ(mateHandler.GetDefaultObjectName("Beton", "Normalbeton", "EC2"), "C25/30");
        EXPECT_EQ(mateHandler.GetDefaultObjectIndex("Beton", "Normalbeton", "EC2"), 1);
    }
    Databases unmarked(Database("Beton", "Normalbeton", "EC2", Objekt("C20/25", "0", Prop("fck", "20")) +
                                                                  Objekt("C30/37", "1", Prop("fck", "30"))),
                       "");
    EXPECT_EQ(mateHandler.GetDefaultObjectName("Beton", "Normalbeton", "EC2"), "C20/25");
    // A design code that is not in the database gives an empty name and no error, so callers have
    // to test for it.
    EXPECT_EQ(mateHandler.GetDefaultObjectName("Beton", "Normalbeton", "SIA 262:2003"), "");
}

// GetObject writes the name it really used back into its argument. Callers that keep the name, to
// store or to show it, thus get B500B after asking for BSt 500 SB.
TEST_F(ShippedDatabase, ReinforcingSteelNamesOfDin10451AreReadAsEc2Names) {
    struct Case {
        const char* norm;
        const char* given;
        const char* found;
    };
    const Case cases[] = {
        {"EC2", "BSt 500 SA", "B500A"},         {"EC2", "BSt 500 MA", "B500A"},
        {"EC2 NA (DE)", "BSt 500 SB", "B500B"}, {"EC2 NA (DE)", "BSt 500 MB", "B500B"},
        {"DIN 1045-1", "BSt 500 SB", "BSt 500 SB"},  // no rewrite outside EC2
        {"EC2 NA (GB)", "BSt 500 SB", "BSt 500 SB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.norm) + " " + c.given);
        std::string object = c.given;
        const CMateObj obj = mateHandler.GetObject("Stahl", "Betonstahl", c.norm, object);
        EXPECT_EQ(object, c.found);
        // An element of 0 means that nothing was found. DIN 1045-1 finds the name as given,
        // whereas EC2 NA (GB) neither rewrites it nor has a steel of that name, so it is the one
        // case without an element.
        EXPECT_EQ(obj.element != 0, std::string(c.norm) != "EC2 NA (GB)");
    }
    // The rewrite depends on the category as well as on the code: the same name under Beton stays
    // as it is, although EC2 would change it under Stahl.
    std::string concrete = "BSt 500 SA";
    MapSteelNameForEC2("Beton", "Betonstahl", "EC2", concrete);
    EXPECT_EQ(concrete, "BSt 500 SA");
}

// Checks the recalculation of an object from its formulas: the order they depend on each other,
// the text form of the results, which level wins for a repeated name, and variables that come from
// outside the database.
TEST(CMateHandler, FormulasSeeEachOtherInTheSecondPass) {
    // "a" needs "b", which is itself a formula; whatever order the map gives,
    // the second pass brings a = (1 + 1) * 2 = 4. Formula results are stored
    // as "%lg": 1234567 becomes 1.23457e+06. The design-code level's "c"
    // overrides the object's own.
    const std::string standard =
        "<root><Kategorie Name=\"K\"><Unterkategorie Name=\"U\"><Norm Name=\"EC2\">" + Prop("c", "1") +
        Objekt("X", "0",
               Prop("a", "0", "b*2") + Prop("b", "0", "c+1") + Prop("c", "7") + Prop("big", "0", "1234567*1") +
                   Prop("half", "0", "1/2") + Prop("ext", "0", "w*10")) +
        "</Norm></Unterkategorie></Kategorie></root>";
    Databases db(standard, "");
    CMateObj obj = mateHandler.GetObject("K", "U", "EC2", "X");
    // This also shows which c was used. With the object's own 7, b would be 7 + 1 = 8 and a would
    // be 16; the code's 1 gives b = 2 and a = 4.
    EXPECT_EQ(obj.GetValue("a"), "4");
    EXPECT_EQ(obj.GetValue("b"), "2");
    EXPECT_EQ(obj.GetValue("c"), "1");
    EXPECT_EQ(obj.GetValue("big"), "1.23457e+06");
    EXPECT_EQ(obj.GetValue("half"), "0.5");
    // The new values are written back into the database elements.
    std::vector<std::string> keys, texts;
    // The lists keep both entries named c, the object's own and that of the design code, so there
    // are 6 + 1 = 7 entries. The look-up by name above gives just one value for c.
    EXPECT_EQ(obj.GetPropertyLists(keys, texts), 7);
    EXPECT_EQ(keys[0], "a");
    EXPECT_EQ(texts[0], "4");
    EXPECT_EQ(keys[6], "c");  // the design code's property follows the object's own

    // One name with no value is a mismatch. It is reported in a single box and nothing is taken
    // over, so the object keeps its empty list of external names and a later correct call starts
    // from a clean state.
    win::test::ResetMessageBoxes();
    obj.RecalcWithExternalVars({"w"}, {});
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text, "CMateObj::RecalcWithExternalVars Anzahl Namen ungleich Anzahl Werte!!");
    EXPECT_TRUE(obj.externalNames.empty());
    // The formula of ext is w*10, and w exists in no database. Only this call supplies it: 0.25 *
    // 10 = 2.5.
    obj.RecalcWithExternalVars({"w"}, {0.25});
    EXPECT_EQ(obj.GetValue("ext"), "2.5");
    // A copy has to carry the external values along; without them it could not work out ext again.
    const CMateObj copy = obj;
    EXPECT_EQ(copy.externalValues, std::vector<double>{0.25});
}

// A formula whose name is also a constant of the formulas ("pi", "e")
// gives that name its value for the formulas that read it, in whichever
// order the map gives them: the reader gets the formula's value, not the
// constant's, as when it needs another formula's. A formula that reads only
// values of its own material is the same in one pass as in two.
TEST(CMateHandler, AFormulaNamedLikeAConstantGivesItsValueToTheOthers) {
    // Each expected value tells the formula from the constant. With pi = 1 + 2 = 3 the reader pi*2
    // gives 6 and not 6.28319, and with e = 2 * 2 = 4 the reader e+1 gives 5 and not 3.71828.
    const struct {
        const char* name;
        const char* formula;
        const char* reader;
        const char* expected;  // the reader's value
    } kCases[] = {
        {"pi", "1+2", "pi*2", "6"},
        {"e", "2*2", "e+1", "5"},
        {"k", "h*3", "h+1", "11"},  // reads no formula: h = 10
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The same reader stands in the object twice, as r before the named formula and as s after
        // it. Both must get the same value, so a result that depended on the order of evaluation
        // would show up in one of them.
        const std::string standard = "<root><Kategorie Name=\"K\"><Unterkategorie Name=\"U\"><Norm Name=\"EC2\">" +
                                     Objekt("X", "0",
                                            Prop("r", "0", c.reader) + Prop(c.name, "0", c.formula) +
                                                Prop("s", "0", c.reader) + Prop("h", "10")) +
                                     "</Norm></Unterkategorie></Kategorie></root>";
        Databases db(standard, "");
        const CMateObj obj = mateHandler.GetObject("K", "U", "EC2", "X");
        EXPECT_EQ(obj.GetValue("r"), c.expected);
        EXPECT_EQ(obj.GetValue("s"), c.expected);
    }
}

// A look-up is kept under the names exactly as the caller wrote them. Changes made directly to an
// element of an open database therefore do not reach a caller who asks again with the same
// spelling.
TEST(CMateHandler, RepeatedLookUpsComeFromTheCacheUntilADatabaseIsReopened) {
    Databases db(Database("Beton", "Normalbeton", "DIN 1045-1", Objekt("C30/37", "0", Prop("fck", "30"))), "");
    const CMateObj first = mateHandler.GetObject("Beton", "Normalbeton", "DIN 1045-1", "C30/37");
    // The property is a handle into the open document, so this changes the database in memory
    // behind the handler's back. The next look-up still gives 30, which proves that it did not
    // search again.
    QVDOM_SetString(first.properties[0], "Wert01", "99");
    EXPECT_EQ(mateHandler.GetObjectValue("Beton", "Normalbeton", "DIN 1045-1", "C30/37", "fck"), "30");
    // Another spelling of the code is another key: a fresh search.
    EXPECT_EQ(mateHandler.GetObjectValue("Beton", "Normalbeton", "DIN 1045-I", "C30/37", "fck"), "99");
    // The 99 was set only in the open document and was not saved. Once the standard database has
    // been closed and opened again, the look-up gives the 30 that was written to it.
    mateHandler.OpenUserDb(FALSE);
    mateHandler.OpenStandardDb(FALSE);
    mateHandler.OpenStandardDb(TRUE);
    EXPECT_EQ(mateHandler.GetObjectValue("Beton", "Normalbeton", "DIN 1045-1", "C30/37", "fck"), "30");
}

// The user database only adds to the standard one and is of no use alone. Even a material that
// stands in the user database is no longer found once the standard database is closed.
TEST(CMateHandler, WithoutTheStandardDatabaseNothingIsFound) {
    const std::string user = Database("Beton", "Normalbeton", "EC2", Objekt("C30/37", "0", Prop("fck", "30")));
    Databases db(Database("Beton", "Normalbeton", "EC2", ""), user);
    // This first look-up proves that the user's material can be found, so the empty results below
    // come from closing the standard database. It also means that closing must drop the kept
    // result, or GetObject would still return it.
    EXPECT_EQ(mateHandler.GetObjectValue("Beton", "Normalbeton", "EC2", "C30/37", "fck"), "30");
    mateHandler.OpenStandardDb(FALSE);
    std::vector<std::string> names;
    EXPECT_TRUE(mateHandler.GetObject("Beton", "Normalbeton", "EC2", "C30/37").values.Empty());
    EXPECT_EQ(mateHandler.GetObjectNames("Beton", "Normalbeton", "EC2", names), 0);
    EXPECT_EQ(mateHandler.GetCategoryNames(names), 0);
}

// A missing file and a broken one must end the same way: a handler that answers every question
// with nothing, a line in the start-up log and a problem text for the user. Neither may throw or
// stop the program.
TEST(CMateHandler, MissingOrCorruptDatabasesGiveAnEmptyHandlerAndALogLine) {
    struct Case {
        const char* standardXml;  // nullptr: no file
        const char* logged;
    };
    const Case cases[] = {
        {nullptr, "CMateHandler(): no standard material database: Die Materialdatenbank "},
        {"<root><Kategorie Name=\"Beton\">", "CMateHandler(): no standard material database: Die Materialdatenbank "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        Databases db(c.standardXml ? c.standardXml : "", "");
        // A new handler is made here because the log lines come from its constructor, and the
        // global one was constructed earlier. It has to come after the Databases object, whose
        // paths it reads.
        CMateHandler handler;  // reads the environment the databases set
        std::vector<std::string> names;
        EXPECT_EQ(handler.GetCategoryNames(names), 0);
        EXPECT_TRUE(handler.GetObject("Beton", "Normalbeton", "EC2", "C30/37").values.Empty());
        const std::string log = ReadFileBytes(db.settings().file("startup.log"));
        EXPECT_NE(log.find(std::string(c.logged) + db.root().file("standard.material.dat")), std::string::npos)
            << log;
        // rfind with the position 0 looks only at the start of the text, so 0 means that the
        // problem begins with these words. What follows, the reason, may differ between the two
        // cases.
        EXPECT_EQ(handler.StandardDatabaseProblem().rfind("Die Materialdatenbank " + db.root().file("standard.material.dat"), 0),
                  0u);
        const auto at110 = log.find("CMateHandler():110");
        const auto at117 = log.find("CMateHandler():117");
        // The two marks must both be there and in this order, which shows that the constructor ran
        // through to its later step in spite of the failed database.
        EXPECT_TRUE(at110 != std::string::npos && at117 != std::string::npos && at110 < at117);
    }
}

// Covers the three ways a missing material can go: refused, confirmed, and silent. In memory and
// on disk are checked apart, because a silent import adds the material for the running program but
// leaves the file alone.
TEST(CMateHandler, ImportAddsAMissingMaterialOnlyAfterYes) {
    const std::string position =
        "<root><ref><objekt Name=\"C99/99\">" + Prop("fck", "99") + "</objekt></ref></root>";
    TempDir posDir;
    // The position is opened once for all cases, which works because importing a missing material
    // keeps the embedded element's name. The embedded handle belongs to this document, so it may
    // be closed only after the last case.
    const QVDOMHANDLE doc = QVDOM_OpenDoc(posDir.write("Pos12.qvx", position));
    const QVDOMHANDLE embedded = QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "ref"), "objekt");
    struct Case {
        int answer;
        BOOL silent;
        bool added;
        bool saved;
        std::size_t boxes;
    };
    const Case cases[] = {
        {IDNO, FALSE, false, false, 1},
        {IDYES, FALSE, true, true, 2},
        {IDNO, TRUE, true, false, 0},  // a silent import asks nothing and saves nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer == IDYES ? "yes" : c.silent ? "silent" : "no");
        Databases db(Database("Beton", "Normalbeton", "EC2", Objekt("C30/37", "0", Prop("fck", "30"))), "");
        win::test::ResetMessageBoxes();
        // The silent case is scripted with No as well. The material is added all the same, so the
        // answer cannot have been asked for.
        win::test::ScriptMessageBoxAnswer(c.answer);
        mateHandler.ImportObject("Beton", "Normalbeton", "EC2", embedded, c.silent, ScreenDialogue());
        const auto& boxes = win::test::MessageBoxLog();
        // No shows the question alone, Yes the question and then the confirmation, and a silent
        // import no box. The ASSERT also protects the accesses to boxes[0] and boxes[1] below.
        ASSERT_EQ(boxes.size(), c.boxes);
        if (c.boxes > 0) {
            EXPECT_EQ(boxes[0].text, "Der Eintrag in der Materialdatei\n\nBeton / Normalbeton / EC2 / C99/99\n\n"
                                     "wurde nicht gefunden! Soll dieser\nin der Benutzerdatenbank angelegt werden?");
        }
        if (c.boxes > 1) {
            EXPECT_EQ(boxes[1].text, "'Beton / Normalbeton / EC2 /C99/99' übertragen.");
        }
        EXPECT_EQ(mateHandler.GetObjectValue("Beton", "Normalbeton", "EC2", "C99/99", "fck"), c.added ? "99" : "");
        EXPECT_EQ(ReadFileBytes(db.userFile()).find("C99/99") != std::string::npos, c.saved);
        // After "No" nothing is left in memory that a later save of the user database could write.
        mateHandler.EnsureNorm("Beton", "Normalbeton", "EC2", TRUE);
        // The user database is now saved by hand. Whatever is in its memory reaches the file, so
        // the silently added material appears there now, although it did not a moment ago, and a
        // refused one must still be absent.
        ASSERT_TRUE(mateHandler.SaveElementDocument(mateHandler.FindNormElement("Beton", "Normalbeton", "EC2", TRUE)));
        EXPECT_EQ(ReadFileBytes(db.userFile()).find("C99/99") != std::string::npos, c.added);
    }
    QVDOM_CloseDoc(doc);
}

// The position holds fck = 31 for a name that the user database has with 30. The existing entry is
// not overwritten; the copy gets the position's file name in brackets, so Pos12.qvx gives
// C30/37(Pos12).
TEST(CMateHandler, ImportOfADifferingUserMaterialMakesANamedCopyAfterYes) {
    const std::string user = Database("Beton", "Normalbeton", "EC2", Objekt("C30/37", "0", Prop("fck", "30")));
    TempDir posDir;
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "yes" : "no");
        Databases db(Database("Beton", "Normalbeton", "EC2", ""), user);
        // The position is written and opened anew for each answer, because after Yes the import
        // renames the embedded element. The second round would otherwise begin with a changed
        // position.
        const QVDOMHANDLE doc = QVDOM_OpenDoc(posDir.write(
            "Proj/Pos12.qvx", "<root><ref><objekt Name=\"C30/37\">" + Prop("fck", "31") + "</objekt></ref></root>"));
        const QVDOMHANDLE embedded =
            QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "ref"), "objekt");
        win::test::ResetMessageBoxes();
        win::test::ScriptMessageBoxAnswer(answer);
        mateHandler.ImportObject("Beton", "Normalbeton", "EC2", embedded, FALSE, ScreenDialogue());
        ASSERT_GE(win::test::MessageBoxLog().size(), 1u);
        EXPECT_EQ(win::test::MessageBoxLog()[0].text,
                  "Der Eintrag in der Materialdatei\n\nBeton / Normalbeton / EC2 / C30/37\n\nwurde mitunterschiedlichen "
                  "Werten gefunden.\nSoll eine Kopie in der Benutzerdatenbank angelegt werden?");
        const std::string expectedName = answer == IDYES ? "C30/37(Pos12)" : "C30/37";
        // After Yes the position itself must point to the copy. If it kept the name C30/37, the
        // next look-up would give the user's 30 where the position was calculated with 31.
        EXPECT_EQ(QVDOM_GetString(embedded, "Name"), expectedName);
        EXPECT_EQ(mateHandler.GetObjectValue("Beton", "Normalbeton", "EC2", "C30/37(Pos12)", "fck"),
                  answer == IDYES ? "31" : "");
        EXPECT_EQ(ReadFileBytes(db.userFile()).find("C30/37(Pos12)") != std::string::npos, answer == IDYES);
        QVDOM_CloseDoc(doc);
    }
}

// The element a differs from the standard material, 26 against 25, and still raises no question,
// since the standard database has the name. The element b equals the user's entry, so there is
// nothing to copy.
TEST(CMateHandler, ImportAsksNothingForStandardMaterialsOrEqualUserCopies) {
    const std::string user = Database("Beton", "Normalbeton", "EC2", Objekt("C30/37", "0", Prop("fck", "30")));
    Databases db(Database("Beton", "Normalbeton", "EC2", Objekt("C25/30", "0", Prop("fck", "25"))), user);
    TempDir posDir;
    const QVDOMHANDLE doc = QVDOM_OpenDoc(posDir.write(
        "Pos.qvx", "<root><a Name=\"C25/30\">" + Prop("fck", "26") + "</a><b Name=\"C30/37\">" + Prop("fck", "30") +
                       "</b></root>"));
    win::test::ResetMessageBoxes();
    mateHandler.ImportObject("Beton", "Normalbeton", "EC2", QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "a"), FALSE,
                             ScreenDialogue());
    mateHandler.ImportObject("Beton", "Normalbeton", "EC2", QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "b"), FALSE,
                             ScreenDialogue());
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
    QVDOM_CloseDoc(doc);
}

// The order of steps matters here: the position may take the new name only once the copy is on
// disk. Otherwise it would refer to a material that is gone at the next start.
TEST(CMateHandler, ACopyThatCannotBeSavedLeavesThePositionAlone) {
    const std::string user = Database("Beton", "Normalbeton", "EC2", Objekt("C30/37", "0", Prop("fck", "30")));
    Databases db(Database("Beton", "Normalbeton", "EC2", ""), user);
    TempDir posDir;
    const QVDOMHANDLE doc = QVDOM_OpenDoc(
        posDir.write("Pos12.qvx", "<root><objekt Name=\"C30/37\">" + Prop("fck", "31") + "</objekt></root>"));
    const QVDOMHANDLE embedded = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "objekt");
    std::filesystem::remove_all(db.settings().path());  // the user database's file cannot be written now
    win::test::ResetMessageBoxes();
    win::test::ScriptMessageBoxAnswer(IDYES);
    mateHandler.ImportObject("Beton", "Normalbeton", "EC2", embedded, FALSE, ScreenDialogue());
    // The first box is the question, the second reports the failure in place of the confirmation.
    ASSERT_EQ(win::test::MessageBoxLog().size(), 2u);
    EXPECT_EQ(win::test::MessageBoxLog()[1].text,
              "'Beton / Normalbeton / EC2 /C30/37(Pos12)' konnte nicht in die Benutzerdatenbank übertragen werden.");
    EXPECT_EQ(QVDOM_GetString(embedded, "Name"), "C30/37");
    // The copy must also be taken out of memory again, or the running program would find a
    // material that no file holds and a later save could still write it.
    EXPECT_EQ(mateHandler.GetObjectValue("Beton", "Normalbeton", "EC2", "C30/37(Pos12)", "fck"), "");
    QVDOM_CloseDoc(doc);
}

namespace {

// Names the material editor in the current settings folder's registry.
void setEditor(const std::string& program) {
    // The reload comes first so that the value goes into the registry of the settings folder now
    // in use and not into one left by an earlier test. A failed ASSERT below ends only this
    // helper; the calling test goes on.
    registry::test::Reload();
    CRegistry reg;
    ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
    ASSERT_TRUE(reg.Create(CMateHandler::kEditorKey));
    ASSERT_TRUE(reg.SetStringValue(CMateHandler::kEditorValue, program));
}

// The probe ends each entry with a zero byte, so spaces, quotes and backslashes within an argument
// split nothing. For example, the bytes of a folder, a zero, kat=Beton and a zero give one
// argument, kat=Beton. Text after the last zero is not returned.
std::vector<std::string> probeArguments(const std::string& file) {
    const std::string bytes = ReadFileBytes(file);
    std::vector<std::string> parts;
    std::string part;
    for (const char c : bytes) {
        if (c == '\0') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!parts.empty()) parts.erase(parts.begin());  // the probe's current directory
    return parts;
}

}  // namespace

// Three settings are tried: none at all, a program name without a path, and a full path to a file
// that does not exist. All must end in the same message, before the handler closes the databases
// for an editor that would never start.
TEST(CMateHandler, WithoutAUsableEditorNothingIsClosed) {
    Databases db(Database("Beton", "Normalbeton", "DIN 1045-1", Objekt("C30/37", "0", Prop("fck", "30"))), "");
    for (const std::string& program : {std::string(), std::string("kostra_process_probe"),
                                      db.root().file("no-such-editor")}) {
        SCOPED_TRACE(program);
        if (!program.empty()) setEditor(program);
        // The number of open databases is taken before the call and compared after it, so the
        // check holds for any number that was open at the start.
        const int open = qvmate::test::OpenDatabaseCount();
        win::test::ResetMessageBoxes();
        mateHandler.EditObject("Beton", "Normalbeton", "DIN 1045-1", "C30/37", ScreenDialogue(), 0);
        ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
        EXPECT_EQ(win::test::MessageBoxLog()[0].text,
                  "Es ist kein Materialeditor eingerichtet.\n\nDer Einstellungswert \"materialEditor\" unter "
                  "\"software\\QVI\\Brenmolt\" muss das Programm mit vollständigem Pfad nennen.");
        EXPECT_EQ(qvmate::test::OpenDatabaseCount(), open);
        EXPECT_EQ(mateHandler.GetObjectValue("Beton", "Normalbeton", "DIN 1045-1", "C30/37", "fck"), "30");
    }
    registry::test::Reload();
}

// The editor gets each setting as one argument, whatever the names hold, and
// the databases are open again afterwards.
TEST(CMateHandler, EditorGetsItsSettingsAsSeparateArguments) {
    Databases db(Database("Stahl", "Betonstahl", "EC2", Objekt("B500B", "0", Prop("fyk", "500"))), "");
    setEditor(std::string(KOSTRA_BIN_DIR) + "/kostra_process_probe");
    const std::string out = db.root().file("probe.out");
    // The probe is started as a child process and learns from this variable where to write its
    // arguments. It is removed again after the second run so that later child processes do not
    // inherit it.
    setenv("KOSTRA_PROBE_OUT", out.c_str(), 1);
    std::string object = "BSt 500 SB";
    mateHandler.EditObject("Stahl", "Betonstahl", "EC2", object, ScreenDialogue(), 1);
    // EditObject gives back the name it worked with, rewritten for EC2 as in the look-up. The
    // caller can thus go on with B500B after the editor has closed.
    EXPECT_EQ(object, "B500B");
    // A shell would end the argument at the quote, start a second command at the ampersand and
    // expand $HOME. Passed as one argument, the text arrives unchanged down to its two backslashes
    // at the end.
    const std::string tricky = "C30/37\" & rm -rf \"$HOME\\\\";
    mateHandler.EditObject("Beton", "Normal \"beton\"", "DIN 1045-I", tricky, ScreenDialogue(), 0);
    unsetenv("KOSTRA_PROBE_OUT");
    // Only the second run is in the file. The design code arrives as DIN 1045-1 although DIN
    // 1045-I was asked for, so the editor gets the spelling the database uses, while the other
    // names are passed on as they are.
    EXPECT_EQ(probeArguments(out), (std::vector<std::string>{"kat=Beton", "ukat=Normal \"beton\"", "norm=DIN 1045-1",
                                                             "objekt=" + tricky}));
    // Two stands for the standard and the user database. Both are open again after the second run,
    // even though this test gave no user database of its own.
    EXPECT_EQ(qvmate::test::OpenDatabaseCount(), 2);
    EXPECT_EQ(mateHandler.GetObjectValue("Stahl", "Betonstahl", "EC2", "B500B", "fyk"), "500");
    registry::test::Reload();
}

// The exact layout is compared: each level is indented by one tab more, and properties by one more
// than their heading. Names and values are filled up to 15 characters on the right, units to 10 on
// the left, so kg/m3 gets five spaces in front.
TEST(CMateHandler, DumpListsEveryLevelWithItsProperties) {
    const std::string standard =
        "<root><Kategorie Name=\"Beton\" Prioritaet=\"0\">" + Prop("rho", "2500", "", "kg/m3") +
        "<Unterkategorie Name=\"Normalbeton\" Prioritaet=\"0\"><Norm Name=\"EC2\" Prioritaet=\"0\">" +
        Objekt("C30/37", "0", Prop("fck", "30", "", "MN/m2")) + "</Norm></Unterkategorie></Kategorie></root>";
    Databases db(standard, "");
    const std::string file = db.root().file("dump.txt");
    ASSERT_TRUE(CMateHandler::DumpToFile(file));
    EXPECT_EQ(ReadFileBytes(file),
              "\nKategorie: Beton\n"
              "\trho            \t[     kg/m3]\t= 2500           \trho\n"
              "\n\tUnterkategorie: Normalbeton\n"
              "\n\t\tNorm: EC2\n"
              "\n\t\t\tObjekt: C30/37\n"
              "\t\t\t\tfck            \t[     MN/m2]\t= 30             \tfck\n");
    // A folder that does not exist is reported as a failure and is not created on the way.
    EXPECT_FALSE(CMateHandler::DumpToFile(db.root().file("no/such/folder/dump.txt")));
}

// The value is compared as a number, so 0.0 counts as zero although its text is not "0". A missing
// material gives FALSE too, so FALSE does not tell that the material exists.
TEST(CMateHandler, ZeroValuesAreThoseThatReadAsTheNumberZero) {
    Databases db(Database("Stahl", "Betonstahl", "EC2",
                          Objekt("full", "0", Prop("fyk", "500") + Prop("E", "200000")) +
                              Objekt("zero", "1", Prop("fyk", "500") + Prop("E", "0.0"))),
                 "");
    struct Case {
        const char* object;
        BOOL zero;
    };
    // (A value that is no number, which atof would read as 0, is never
    // read: the database holding it is refused whole.)
    const Case cases[] = {{"full", FALSE}, {"zero", TRUE}, {"missing", FALSE}};
    for (const Case& c : cases) EXPECT_EQ(mateHandler.HasZeroValue("Stahl", "Betonstahl", "EC2", c.object), c.zero) << c.object;
}

// A dictionary entry with more conversions than the message gives, or with
// %n, is filled by the safe formatter: it never reads or writes memory.
TEST(CMateHandler, TranslatedMessagesAreNeverUsedAsFormats) {
    Databases db(Database("Beton", "Normalbeton", "DIN 1045-1", Objekt("C30/37", "0", Prop("fck", "30"))), "");
    // The dictionary lies in the folder of this test. Its columns are separated by tabs: three for
    // the place of the text, then the German original and last the translation. The line breaks of
    // the original are written as a backslash and an n.
    db.root().write("lingora/feindlich.txt",
                    "QVI Eingabe\tkostra_i_common\tMateHandler\tEs ist kein Materialeditor eingerichtet.\\n\\n"
                    "Der Einstellungswert \"%s\" unter \"%s\" muss das Programm mit vollständigem Pfad nennen."
                    "\t%s|%s|%s|%s|%n|%d|%x|%p\n");
    lingora::SetLanguage("feindlich");
    win::test::ResetMessageBoxes();
    mateHandler.EditObject("Beton", "Normalbeton", "DIN 1045-1", "C30/37", ScreenDialogue(), 0);
    // The language is set back before the first ASSERT. If that failed earlier, the tests that
    // follow would run with this dictionary and miss their German messages.
    lingora::SetLanguage("de");
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    // The message has two values, and these fill the first two conversions. The others stay in the
    // text as plain characters, %n among them.
    EXPECT_EQ(win::test::MessageBoxLog()[0].text, "materialEditor|software\\QVI\\Brenmolt|%s|%s|%n|%d|%x|%p");
}

// A value that is not a finite number never reaches a calculation: the
// database holding it is refused, and why (its file, line and value) is
// what the handler says of its standard database.
TEST(CMateHandler, ADatabaseWithAValueThatIsNoFiniteNumberIsRefused) {
    // Each value is refused for a different reason: infinity, not a number, a number too large for
    // a double, and a number followed by other text. atof would quietly accept the last one as 30.
    for (const char* value : {"inf", "nan", "1e999", "30 MN"}) {
        SCOPED_TRACE(value);
        Databases db(Database("Beton", "Normalbeton", "EC2",
                              Objekt("C30/37", "0", Prop("gamma", "1.5") + Prop("fck", value))),
                     "");
        // The gamma of 1.5 is valid in itself and is still not returned, because one bad value
        // makes the handler refuse the whole database, not just the property concerned.
        EXPECT_EQ(mateHandler.GetObjectValue("Beton", "Normalbeton", "EC2", "C30/37", "gamma"), "");
        const std::string problem = mateHandler.StandardDatabaseProblem();
        // The text is compared only up to the word before the line number. The number itself
        // depends on how the test's XML is laid out, so it is left open.
        EXPECT_EQ(problem.rfind("Die Materialdatenbank " + db.root().file("standard.material.dat") + " ist beschädigt: Zeile ", 0),
                  0u)
            << problem;
        EXPECT_NE(problem.find("der Wert \"" + std::string(value) + "\" von \"fck\" ist keine Zahl."), std::string::npos)
            << problem;
    }
}
