/*
 * Runs formulas through a parser and checks the results, the warnings and the variable lists that
 * come out. Variables are stored under folder-like names, while formulas use the part after the
 * backslash; a parser also sees the variables of its parents through m_parent. An evaluation
 * starts a fresh warning list, so m_warnings has to be read before the next call. The angle unit
 * is shared by the parsers: it is read from the registry once and kept in g_AngleUnit, where -1
 * forces a new read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/CExprEvaluator.h"
#include "helpers/CQVIParser.h"
#include "lingora/lingora.h"
#include "system/CRegistry.h"

namespace {

// Folds the codes into one mask, so neither order nor number survives: two undefined variables
// give 32, just like one.
unsigned WarningBits(const CQVIParser& parser) {
    unsigned bits = 0;
    for (const auto& w : parser.m_warnings) bits |= static_cast<unsigned>(w.m_code);
    return bits;
}

// Writes the user's angle unit and makes the next trigonometric call read it.
void SetAngleUnitSetting(const char* text) {
    CRegistry registry;
    // ASSERT_TRUE needs a void function and leaves only this helper, so a test that calls it runs
    // on after a failure here.
    ASSERT_TRUE(registry.Connect(HKEY_CURRENT_USER));
    ASSERT_TRUE(registry.Create("Software\\QVI\\Kostra2005"));
    ASSERT_TRUE(registry.SetStringValue("angleUnit", text));
    g_AngleUnit = -1;
}

using Strings = std::vector<std::string>;

}  // namespace

// One parser serves all rows, and an angle unit set by one row holds until another row sets it:
// the day-number rows still run under the "2" of asin(2).
TEST(CQVIParser, EvaluatesTableOfFormulas) {
    struct Case {
        const char* formula;
        // Both directions of conversion are covered. With "1", cot(45) + acot(1) is 1 + 45 = 46;
        // with "2", where a right angle is 100, tan(50) + atan(1) is 1 + 50 = 51.
        const char* angleUnit;  // registry value to set first; null: leave as it is
        bool ok;
        // Powers group from the left, so 2^3^2 is 8^2 = 64 and not 2^9 = 512. They bind tighter
        // than a leading minus, which makes -2^2 equal -4. With the two variables, b*h^2/6 is 0.3
        // * 0.25 / 6 = 0.0125.
        double value;
        // Independent of ok: y + b sets 32 and still succeeds with 0 + 0.3. In sqrt(y - 1) the
        // root of -1 fails the evaluation, but the mask stays 32 without the 4 that sqrt(-1) gives
        // on its own.
        unsigned warnings;
        const char* firstWarning;  // null: not checked
    };
    // Values by hand; b = 0.30, h = 0.50.
    const Case cases[] = {
        // precedence and associativity
        {"1+2*3", nullptr, true, 7, 0, nullptr},
        {"2 * (3 + 4)", nullptr, true, 14, 0, nullptr},
        {"2^3^2", nullptr, true, 64, 0, nullptr},
        {"7 - 2 - 1", nullptr, true, 4, 0, nullptr},
        {"b*h^2/6", nullptr, true, 0.0125, 0, nullptr},
        {"1 < 2 && 2 < 3", nullptr, true, 1, 0, nullptr},
        {"b .GT. 0,1 .AND. h .LT. 1", nullptr, true, 1, 0, nullptr},
        {".TRUE. + .false.", nullptr, true, 1, 0, nullptr},
        // every sign after the rewriting is an operator
        {"-2^2", nullptr, true, -4, 0, nullptr},
        {"2*-3", nullptr, true, -6, 0, nullptr},
        {"(2)-3", nullptr, true, -1, 0, nullptr},
        {"2^-1", nullptr, true, 0.5, 0, nullptr},
        {"-h^2", nullptr, true, -0.25, 0, nullptr},
        {"+5", nullptr, false, 0, 128, "Unerwartetes Symbol: +"},
        {"2*+3", nullptr, false, 0, 128, "Unerwartetes Symbol: +"},
        // decimal commas, ";" between arguments, bare points
        {"3,5 * 2", nullptr, true, 7, 0, nullptr},
        {"max(1,5; 2)", nullptr, true, 2, 0, nullptr},
        {"max(1, 5)", nullptr, false, 0, 512, "';' erwartet."},
        {"if(b > h; 1; 2) + min(b; h)", nullptr, true, 2.3, 0, nullptr},
        {"pow(2; 10) + mod(-7; 3)", nullptr, true, 1023, 0, nullptr},
        {".5*2", nullptr, true, 1, 0, nullptr},
        {"b+.5", nullptr, true, 0.8, 0, nullptr},
        {"1.5.2", nullptr, false, 0, 4, "Fehlerhaftes Zahlenformat: '1.5.2'"},
        // a signed exponent and "+=" / "-=" survive the rewriting
        {"2*1e-5", nullptr, true, 2e-5, 0, nullptr},
        {"2,5E+3", nullptr, true, 2500, 0, nullptr},
        {"x = 1; x += 2; x -= 0,5", nullptr, true, 2.5, 32, "'x' nicht definiert"},
        // undefined variables count as 0 and do not fail
        {"y", nullptr, true, 0, 32, "'y' nicht definiert"},
        {"y + b", nullptr, true, 0.3, 32, "'y' nicht definiert"},
        {"sqrt(y - 1)", nullptr, false, 0, 32, "'y' nicht definiert"},
        // division by zero, unknown functions, domain errors
        {"1/0", nullptr, false, 0, 64, "Division durch Null."},
        {"b/(h-0,5)", nullptr, false, 0, 64, "Division durch Null."},
        {"foo(1)", nullptr, false, 0, 16, "'foo' nicht implementiert."},
        {"sqrt(-1)", nullptr, false, 0, 4, "Fehler in sqrt"},
        {"mod(5; 0)", nullptr, false, 0, 4, "Divide by zero in mod"},
        // text left over, nothing at all
        {"1 2", nullptr, false, 0, 256, "Unerwartete Zeichen: 2"},
        {"5 m", nullptr, false, 0, 256, "Unerwartete Zeichen: m"},
        {"", nullptr, false, 0, 128, "Unerwartetes Symbol: <end of expression>"},
        // angle units: 0 radians, 1 degrees, 2 gon
        {"sin(pi/2)", "0", true, 1, 0, nullptr},
        {"atan(1)*4", "0", true, 3.141592653589793, 0, nullptr},
        {"sin(90)", "1", true, 1, 0, nullptr},
        {"asin(1)", "1", true, 90, 0, nullptr},
        {"cot(45) + acot(1)", "1", true, 46, 0, nullptr},
        {"rad(180)", "1", true, 3.141592653589793, 0, nullptr},
        {"cos(200)", "2", true, -1, 0, nullptr},
        {"tan(50) + atan(1)", "2", true, 51, 0, nullptr},
        {"asin(2)", "2", false, 0, 4, "Fehler in asin"},
        // day numbers
        {"ndate(1; 1; 2000)", nullptr, true, 109514, 0, nullptr},
        {"ndate(1; 1; 1900)", nullptr, true, 72989, 0, nullptr},
        {"ndate(1; 3; 2000) - ndate(28; 2; 2000)", nullptr, true, 2, 0, nullptr},  // leap year
        {"ndate(1; 3; 2001) - ndate(28; 2; 2001)", nullptr, true, 1, 0, nullptr},
    };
    CQVIParser parser;
    parser.SetVariable("b", "Breite", "m", 0.30);
    // Stored with a folder, yet the formulas above say plain h.
    parser.SetVariable("Querschnitt\\h", "Höhe", "m", 0.50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        if (c.angleUnit) SetAngleUnitSetting(c.angleUnit);
        double result = -12345.0;
        EXPECT_EQ(parser.Evaluate(c.formula, &result), c.ok ? TRUE : FALSE);
        if (c.ok) {
            EXPECT_NEAR(result, c.value, 1e-12);  // exact up to rounding of the trigonometric functions
        } else {
            EXPECT_EQ(result, -12345.0);  // a failure leaves the result alone
        }
        // Compared for equality, so a row that expects 0 would also catch warnings left behind by
        // the row before it.
        EXPECT_EQ(WarningBits(parser), c.warnings);
        // Guards the index below. A missing warning does not slip through, since each row with a
        // text also expects a nonzero mask.
        if (c.firstWarning && !parser.m_warnings.empty()) {
            EXPECT_EQ(parser.m_warnings[0].m_text, c.firstWarning);
        }
    }
    // The registry still holds the last row's unit; only the cached copy is dropped, so the next
    // trigonometric call reads the setting again.
    g_AngleUnit = -1;
}

TEST(CQVIParser, AngleUnitIsReadOnceFromTheSettings) {
    double r = 0;
    SetAngleUnitSetting("1");
    ASSERT_TRUE(g_GlobalParser.Evaluate("sin(30)", &r));
    EXPECT_NEAR(r, 0.5, 1e-15);
    // A changed setting takes effect only when the module is loaded again.
    CRegistry registry;
    // Written directly, because SetAngleUnitSetting would also reset g_AngleUnit and so force the
    // new value to be read.
    ASSERT_TRUE(registry.Connect(HKEY_CURRENT_USER));
    ASSERT_TRUE(registry.Open("Software\\QVI\\Kostra2005", KEY_ALL_ACCESS));
    ASSERT_TRUE(registry.SetStringValue("angleUnit", "2"));
    // Still degrees: in gon, 30 would be 27 degrees and the sine about 0.454.
    ASSERT_TRUE(g_GlobalParser.Evaluate("sin(30)", &r));
    EXPECT_NEAR(r, 0.5, 1e-15);
    EXPECT_EQ(GetAngleUnit(), 1);

    SetAngleUnitSetting("Grad");  // unreadable: radians
    EXPECT_EQ(GetAngleUnit(), 0);
    ASSERT_TRUE(registry.DeleteValue("angleUnit"));
    // Without this reset the 0 cached for "Grad" would answer, and the case of a missing value
    // would not be reached.
    g_AngleUnit = -1;
    EXPECT_EQ(GetAngleUnit(), 0);
    g_AngleUnit = -1;
}

TEST(CQVIParser, SeesParentVariablesAndTheLastInSortedOrderWins) {
    CQVIParser parent, child;
    // The pointer is borrowed: parent is a local object and has to outlive the evaluations of
    // child.
    child.m_parent = &parent;
    parent.SetVariable("Geometrie\\h", "Höhe", "m", 0.5);
    double r = 0;
    EXPECT_TRUE(child.Evaluate("h*2", &r));
    EXPECT_EQ(r, 1.0);
    EXPECT_TRUE(child.m_warnings.empty());

    // Same short name on two levels: "B\x" sorts after "A\x", whichever
    // parser holds it.
    struct Case {
        const char* parentName;
        double parentValue;
        const char* childName;
        double childValue;
        // Evaluation and listing pick opposite ends of the sorted order. In the first row A\x = 1
        // comes before B\x = 2: the formula gets the last, 2, while the list shows the first, x=1.
        // In the second row the levels are swapped, and the formula takes the parent's 1 although
        // leaf has its own x.
        double expected;
        const char* listed;  // the entry GetVariableList gives for x
    };
    const Case cases[] = {
        {"A\\x", 1, "B\\x", 2, 2, "A\\Wert\t(x=1 )"},
        {"B\\x", 1, "A\\x", 2, 1, "A\\Wert\t(x=2 )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parentName);
        CQVIParser root, top, leaf;
        top.m_parent = &root;
        leaf.m_parent = &top;
        // Two levels above leaf, so finding it proves that the search follows the whole chain of
        // parents.
        root.SetVariable("pi", "", "", 3.0);  // a variable replaces the constant
        top.SetVariable(c.parentName, "Wert", "", c.parentValue);
        leaf.SetVariable(c.childName, "Wert", "", c.childValue);
        ASSERT_TRUE(leaf.Evaluate("x", &r));
        EXPECT_EQ(r, c.expected);
        ASSERT_TRUE(leaf.Evaluate("pi", &r));
        EXPECT_EQ(r, 3.0);
        Strings display, names;
        leaf.GetVariableList(display, names);
        // x appears once although two parsers hold one, and "A\x" sorts before "pi" because
        // capitals have the lower byte values.
        EXPECT_EQ(names, (Strings{"x", "pi"}));
        ASSERT_EQ(display.size(), 2u);
        EXPECT_EQ(display[0], c.listed);
    }
}

TEST(CQVIParser, RedefinitionWarnsUntilTheNextEvaluation) {
    CQVIParser parser;
    parser.SetVariable("Lasten\\q", "Streckenlast", "kN/m", 2);
    // The short name decides what counts as the same variable: this replaces Lasten\q despite the
    // other folder, and the change from 2 to 3 warns. The third call differs by only 1e-9, so it
    // stores its value without a warning.
    parser.SetVariable("Andere\\q", "Streckenlast", "kN/m", 3);
    parser.SetVariable("Andere\\q", "Streckenlast", "kN/m", 3.000000001);  // within 1e-8: silent
    ASSERT_EQ(parser.m_warnings.size(), 1u);
    EXPECT_EQ(parser.m_warnings[0].m_code, 1);
    EXPECT_EQ(parser.m_warnings[0].m_text, "q wird überschrieben mit 3.00");

    Strings names, descriptions, units;
    std::vector<double> values;
    EXPECT_EQ(parser.GetSortedVariables(names, descriptions, units, values), 1);
    EXPECT_EQ(names, Strings{"Andere\\q"});
    EXPECT_EQ(values, std::vector<double>{3.000000001});

    double r = 0;
    EXPECT_TRUE(parser.Evaluate("q", &r));
    EXPECT_EQ(r, 3.000000001);
    EXPECT_TRUE(parser.m_warnings.empty());
}

TEST(CQVIParser, ListsVariablesByFolder) {
    CQVIParser parser;
    parser.SetVariable("Lasten\\q", "Streckenlast", "kN/m", 2.5);
    parser.SetVariable("Lasten\\g", "Eigengewicht", "kN/m", 1.25);
    parser.SetVariable("h", "Höhe", "m", 0.5);

    Strings display, names;
    parser.GetVariableList(display, names);
    EXPECT_EQ(names, (Strings{"g", "q", "h"}));  // "Lasten\..." sorts before "h" (byte order)
    EXPECT_EQ(display, (Strings{"Lasten\\Eigengewicht\t(g=1.25 kN/m)", "Lasten\\Streckenlast\t(q=2.5 kN/m)",
                                "Höhe\t(h=0.5 m)"}));

    Strings folders, keys;
    parser.GetVariableFolders(folders, keys);
    // A folder's key keeps its trailing backslash, while a variable outside any folder is listed
    // by its own name.
    EXPECT_EQ(keys, (Strings{"Lasten\\", "h"}));
    EXPECT_EQ(folders, (Strings{"Lasten", "Höhe\t(h=0.5 m)"}));

    Strings inFolder, folderNames;
    parser.GetVariablesInFolder("Lasten\\", inFolder, folderNames);
    EXPECT_EQ(folderNames, (Strings{"g", "q"}));
    EXPECT_EQ(inFolder, (Strings{"Eigengewicht\t(g=1.25 kN/m)", "Streckenlast\t(q=2.5 kN/m)"}));
    // Emptied so that anything found below can only come from the lookup without the backslash.
    inFolder.clear();
    folderNames.clear();
    parser.GetVariablesInFolder("Lasten", inFolder, folderNames);
    EXPECT_TRUE(inFolder.empty());

    // Names the caller already holds are skipped.
    Strings more, taken{"q"};
    parser.GetVariableList(more, taken);
    EXPECT_EQ(taken, (Strings{"q", "g", "h"}));
}

// A "|" in a description or unit must not break the variable apart.
TEST(CQVIParser, BarInDescriptionKeepsTheVariableWhole) {
    CQVIParser parser;
    parser.SetVariable("Lasten\\b", "Breite|Balken", "m|cm", 0.3);
    double r = 0;
    ASSERT_TRUE(parser.Evaluate("b*2", &r));
    EXPECT_NEAR(r, 0.6, 1e-15);
    EXPECT_TRUE(parser.m_warnings.empty());

    Strings display, names;
    parser.GetVariableList(display, names);
    EXPECT_EQ(names, Strings{"b"});
    EXPECT_EQ(display, Strings{"Lasten\\Breite|Balken\t(b=0.3 m|cm)"});
}

TEST(CQVIParser, AssignmentTakesParentAndVariables) {
    CQVIParser parent, source, target;
    source.m_parent = &parent;
    source.SetVariable("a", "", "", 1);
    source.SetVariable("Neu\\b", "", "", 2);
    target.SetVariable("b", "", "", 5);
    target.SetVariable("c", "", "", 7);
    target = source;
    EXPECT_EQ(target.m_parent, &parent);
    double r = 0;
    ASSERT_TRUE(target.Evaluate("a + b*10 + c*100", &r));
    // 1 + 2*10 + 7*100: b from source replaces the 5, while c, which source lacks, stays in
    // target.
    EXPECT_EQ(r, 721.0);
    source.RemoveAllVariables();  // target holds copies
    ASSERT_TRUE(target.Evaluate("a", &r));
    EXPECT_EQ(r, 1.0);
}

TEST(CQVIParser, WarningsReadInEnglishWithTheEnglishDictionary) {
    lingora::SetLanguage("en");
    CQVIParser parser;
    double r = 0;
    EXPECT_TRUE(parser.Evaluate("y", &r));
    ASSERT_EQ(parser.m_warnings.size(), 1u);
    EXPECT_EQ(parser.m_warnings[0].m_text, "'y' not defined");
    EXPECT_FALSE(parser.Evaluate("sqrt(-1)", &r));
    EXPECT_EQ(parser.m_warnings[0].m_text, "Error in sqrt");
    // The language is global; the other tests expect German texts.
    lingora::SetLanguage("de");
    EXPECT_TRUE(parser.Evaluate("y", &r));
    EXPECT_EQ(parser.m_warnings[0].m_text, "'y' nicht definiert");
}

TEST(CQVIParser, NormalizeFormulaRewritesIntoTheEvaluatorsSyntax) {
    struct Case {
        // A sign after "e" stays with the number only if digits come before it: in 1e-5-x2e-1 the
        // first minus is an exponent, but x2e is a name, so its minus becomes an operator. The
        // points of .Gt. count as bare decimal points and each gain a 0.
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"a .GT. 1 .AND. b .lt. 2", "a > 1 && b < 2"},
        {"a .Gt. 1", "a 0.Gt0. 1"},  // mixed case is no operator
        {"max(1,5;2)", "max(1.5;2)"},
        {"-2*+3", " - 2* + 3"},
        {".5+a.5", "0.5 + a0.5"},
        {"#1", "0.1"},
        {"1e-5-x2e-1", "1e-5 - x2e - 1"},
        {"x-=1;y+=2", "x -=1;y +=2"},
    };
    for (const Case& c : cases) {
        // A copy, since NormalizeFormula rewrites its argument in place.
        std::string text = c.in;
        NormalizeFormula(text);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

// The flag means opposite things: 1 sorts strings ascending, but doubles and ints descending. A
// caller that switches between these helpers has to switch the flag as well.
TEST(CQVIParser, SortHelpersHonourTheirDirections) {
    // The two-byte entry begins with 0xC3, which comes after "b" only if bytes compare as
    // unsigned.
    Strings s{"b", "\xC3\xA4", "a", "B", "ab"};
    SortStringArray(s, 1);
    EXPECT_EQ(s, (Strings{"B", "a", "ab", "b", "\xC3\xA4"}));
    SortStringArray(s, 0);
    EXPECT_EQ(s, (Strings{"\xC3\xA4", "b", "ab", "a", "B"}));

    std::vector<double> d{1.5, -2, 3};
    SortDoubleArray(d, 1);
    EXPECT_EQ(d, (std::vector<double>{3, 1.5, -2}));
    SortDoubleArray(d, 0);
    EXPECT_EQ(d, (std::vector<double>{-2, 1.5, 3}));

    std::vector<int> i{2, 3, 1};
    SortIntArray(i, 1);
    EXPECT_EQ(i, (std::vector<int>{3, 2, 1}));
    SortIntArray(i, 0);
    EXPECT_EQ(i, (std::vector<int>{1, 2, 3}));
}
