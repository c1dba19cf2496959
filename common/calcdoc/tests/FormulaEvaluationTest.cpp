#include "calcdoc/FormulaEvaluation.h"

#include <gtest/gtest.h>

#include "CalcPage.h"
#include "frame/CRegSettings.h"
#include "qvscript/qvscript.h"

using kostra::testing::CalcPage;
using kostra::testing::kPageHeader;
using CFormula = CFormula;

namespace {

// One formula pass over a page; the records keep the results and line texts.
class FormulaPass : public ::testing::Test {
protected:
    void SetUp() override {
        qvscript::test::ResetCallLog();
        for (const char* name : {"bGenErrors", "bVariableOverwritten", "bUnknownVar"})
            g_RegSettings.SetRegInt("uVEX", name, 1);
    }
    void TearDown() override {
        for (const char* name : {"bGenErrors", "bVariableOverwritten", "bUnknownVar"})
            g_RegSettings.SetRegInt("uVEX", name, 1);
        QVSCRIPT_EndSession(m_session);
    }
    const std::vector<CFormula>& run(const std::vector<std::string>& lines) {
        m_rtf.SetText(CalcPage(lines));
        return again();
    }
    const std::vector<CFormula>& again() {
        m_parser.RemoveAllVariables();
        EvaluateFormulas(m_rtf, kFormulaColor, m_formulas, m_session, nullptr, &m_parser, nullptr);
        return m_formulas;
    }
    std::vector<std::string> results() const {
        std::vector<std::string> out;
        for (const CFormula& f : m_formulas) out.push_back(f.result);
        return out;
    }

    CRtfBuffer m_rtf;
    CQVIParser m_parser;
    std::vector<CFormula> m_formulas;
    std::int64_t m_session = QVSCRIPT_StartSession();
};

}  // namespace

TEST_F(FormulaPass, EvaluatesLineByLineAndWritesTheResultsBack) {
    run({"#Einfeldträger", "l = 6,00 [m]", "q = 7,5 [kN/m]", "M = q*l*l/8 = 0.00 [kNm]", "M/l = 0.0 [kN]",
         "gd = 1,35*q"});
    // M = 7.5 · 6² / 8 = 33.75 kNm, M/l = 5.625 kN (shown with one decimal).
    EXPECT_EQ(results(), (std::vector<std::string>{"6.00", "7.5", "33.75", "5.6", "10.12"}));
    EXPECT_EQ(m_formulas[0].text, "\\cf2 l = 6.00 [m]");  // a shown value is written anew
    EXPECT_EQ(m_formulas[2].text, "\\cf2 M = q*l*l/8 = 33.75 [kNm]");
    EXPECT_NE(m_rtf.GetText().find("\\cf2 M = q*l*l/8 = 33.75 [kNm]\\cf1\\par\r\n\\cf2 M/l = 5.6 [kN]"),
              std::string::npos);
    double value = 0;
    ASSERT_TRUE(m_parser.Evaluate("gd", &value));
    EXPECT_NEAR(value, 10.125, 1e-12);  // a definition without shown result still defines
    EXPECT_EQ(m_rtf.GetBlockCount(), 1);
}

TEST_F(FormulaPass, SumsEarlierLinesAndMarkedRanges) {
    run({"a = 1,00", "b = 2,00", "c = 3,00", "SUMME(3) = 0.00", "SUMME(5) = 0.00"});
    EXPECT_EQ(m_formulas[3].result, "6.00");   // lines 1 to 3
    EXPECT_EQ(m_formulas[4].result, "12.00");  // the four lines before it

    run({"x = 1,00", "SUMME(5) = 0.00"});
    EXPECT_EQ(m_formulas[1].result, "1.00");  // only line 1 lies before it

    // A range, number lines included; every spelling once per line.
    run({"#/*S+*/", "x = 1,5", "2,5 kN", "#/*S-*/", "Summe = 0.00", "SUMME + summe = 0.00", "SUMME + SUMME = 0.00"});
    EXPECT_EQ(m_formulas[2].result, "4.00");
    EXPECT_EQ(m_formulas[3].result, "8.00");
    // A second "SUMME" of the same spelling is left for the parser: an unknown name.
    EXPECT_EQ(m_formulas[4].result, "4.00[('SUMME' nicht definiert)]");

    // The summing line inside its own range does not count its last result.
    run({"#/*S+*/", "1 kN", "2 kN", "SUMME = 0.00", "#/*S-*/"});
    EXPECT_EQ(m_formulas[2].result, "3.00");
    again();
    EXPECT_EQ(m_formulas[2].result, "3.00");
}

TEST_F(FormulaPass, ChecksLimitsWithinTheShownPrecision) {
    // Precision 2: the tolerance is 0.005, so 1.004 passes and 1.005 fails.
    run({"@checkmax(1.004) = 0.00 [-]", "@checkmax(1.005) = 0.00 [-]", "@checkmin(2; 3) = 0.0 [-]",
         "@checkmin(2,96; 3) = 0.0 [-]"});
    EXPECT_EQ(m_formulas[0].text, "\\cf2 @checkmax(1.004) = 1.00 [<1.00]");
    EXPECT_EQ(m_formulas[1].text, "\\cf2 @checkmax(1.005) = 1.00 [<1.00 Nicht erf\\'fcllt!]");
    EXPECT_EQ(m_formulas[2].text, "\\cf2 @checkmin(2; 3) = 2.0 [>3.0 Nicht erf\\'fcllt!]");
    EXPECT_EQ(m_formulas[3].text, "\\cf2 @checkmin(2,96; 3) = 3.0 [>3.0]");
}

// The checks that do not hold are the page's verdict: each names its line
// as it reads after the pass and the verdict it shows.
TEST_F(FormulaPass, ListsTheChecksThatDoNotHold) {
    // 2 bars of 16 mm: 2 · 0.8² · 3.1415927 = 4.02 cm²; 5.88 / 4.02 = 1.46.
    run({"As = 5,88 [cm²]", "Asv = @druckeas(2; 16) = 0.00 [cm²]", "@checkmax(As/Asv) = 0.00 [-]",
         "@checkmax(As/Asv; 1,5) = 0.00 [-]", "@checkmin(Asv; 5) = 0.0 [cm²]", "ok = @checkmax(0,5)"});
    EXPECT_EQ(FailedChecks(m_formulas),
              (std::vector<std::string>{"Rechenseite: \"@checkmax(As/Asv) = 1.46\" [<1.00 Nicht erfüllt!]",
                                        "Rechenseite: \"@checkmin(Asv; 5) = 4.0\" [>5.0 Nicht erfüllt!]"}));
    EXPECT_TRUE(FormulaPassErrors(m_formulas).empty());  // a check that fails is a verdict, not a line without value
    // A check without shown result is named as typed.
    run({"x = @checkmax(2)"});
    EXPECT_EQ(FailedChecks(m_formulas), (std::vector<std::string>{"Rechenseite: \"x = @checkmax(2)\" [<1.00 Nicht erfüllt!]"}));
    run({"@checkmax(1) = 0.00"});
    EXPECT_TRUE(FailedChecks(m_formulas).empty());
}

TEST_F(FormulaPass, ChoosesReinforcementBars) {
    // 3 bars of 12 mm: 3 · π · 0.6² = 3.39 cm²; 2 legs of 10 mm every 15 cm:
    // 2 · π · 0.5² · 100 / 15 = 10.47 cm²/m.
    run({"As = @druckeas(3; 12) = 0.00 [cm²]", "asw = @druckeasb(2; 10; 15) = 0.00 [cm²/m]"});
    EXPECT_EQ(m_formulas[0].text, "\\cf2 As = @druckeas(3; 12) = 3.39 [gew\\'e4hlt: 3 \\f1 \\'c6\\f0  12]");
    EXPECT_EQ(m_formulas[1].text,
              "\\cf2 asw = @druckeasb(2; 10; 15) = 10.47 [2-schnittig, \\f1 \\'c6\\f0  10 alle 15.0 cm]");
    double as = 0;
    ASSERT_TRUE(m_parser.Evaluate("As", &as));
    // The area goes into the formula whole: 3 · 0.6² · 3.1415927 = 3.392920116
    // cm² (six digits, 3.39292, cut 1.2e-7 off).
    EXPECT_NEAR(as, 3.392920116, 1e-9);

    // A page without the Symbol font gets the sign the editor puts in later.
    std::string rtf = CalcPage({"As = @druckeas(2; 16) = 0.00 [cm²]"});
    rtf.replace(rtf.find("{\\f1\\froman\\fcharset2 Symbol;}"), 30, "");
    m_rtf.SetText(rtf);
    again();
    EXPECT_EQ(m_formulas[0].text, "\\cf2 As = @druckeas(2; 16) = 4.02 [gew\\'e4hlt: 2 $SYMBOL_D$ 16]");
}

TEST_F(FormulaPass, CallsTheMacrosOfThePage) {
    QVSCRIPT_AddMacro(m_session,
                      "Function Foo(a, b)\nFoo = a + b\nEnd Function\n"
                      "Function Hinweis(x)\nHinweis = \"zu {klein]\"\nEnd Function\n");
    qvscript::test::ResetCallLog();
    run({"@Foo(1; 2) = 0.00", "@Hinweis(1) = 0.00 [m]", "@Bar(1) = 0.00", "@max(1; 3; 2) + @MIN(4; 5) = 0.00",
         "1 + @max = 0.00", "@max() = 0.0"});
    EXPECT_EQ(m_formulas[0].result, "3.00");
    // A text is no value: it counted as 0. The line says so, the text made
    // safe for the RTF.
    EXPECT_EQ(m_formulas[1].message, "Die Funktion @Hinweis gibt den Text \"zu {klein]\" zurück, keine Zahl.");
    EXPECT_EQ(m_formulas[1].text, "\\cf2\\ulwave @Hinweis(1) = 0.00[(Die Funktion @Hinweis gibt den Text \"zu "
                                  "\\{klein)\" zur\\'fcck, keine Zahl.)] [m]\\ulnone ");
    // An unknown function is a script error: the line is marked with it.
    EXPECT_EQ(m_formulas[2].warningCode, 0);
    EXPECT_EQ(m_formulas[2].message, "Unbekannte Funktion: 'Bar'");
    EXPECT_EQ(m_formulas[2].text, "\\cf2\\ulwave @Bar(1) = 0.00[(Unbekannte Funktion: 'Bar')]\\ulnone ");
    EXPECT_EQ(m_formulas[3].result, "7.00");  // built-ins in any case
    EXPECT_EQ(m_formulas[4].expression, "1 + ");  // "@max" without brackets: nothing
    EXPECT_EQ(m_formulas[5].result, "0.0");      // empty brackets: one empty argument
    const std::vector<std::string> log = qvscript::test::CallLog();
    ASSERT_GE(log.size(), 3u);
    const std::string session = std::to_string(m_session);
    EXPECT_EQ(log[0], "Execute(" + session + ", \"Foo( 1, 2)\") = 3");
    EXPECT_EQ(log[0].find("Foo( 1, 2)"), log[0].find('"') + 1);
}

TEST_F(FormulaPass, MarksALineThatCannotMakeItsCallAndGoesOn) {
    QVSCRIPT_AddMacro(m_session, "Function Foo(a)\nFoo = a\nEnd Function\n");
    qvscript::test::ResetCallLog();
    // A name that is no plain name never reaches the macro host.
    run({"@x*Foo (1) = 0.00", "@druckeas(3) = 0.00", "@checkmax = 0.00", "a = 2 = 0.00"});
    EXPECT_TRUE(qvscript::test::CallLog().empty());
    EXPECT_EQ(m_formulas[0].message, "Ungültiger Funktionsname: @x*Foo ");
    EXPECT_EQ(m_formulas[0].text, "\\cf2\\ulwave @x*Foo (1) = 0.00[(Ung\\'fcltiger Funktionsname: @x*Foo )]\\ulnone ");
    // Too few arguments for a built-in: that line is marked, the next ones evaluated.
    EXPECT_EQ(m_formulas[1].message, "Zu wenige Argumente für @druckeas");
    EXPECT_EQ(m_formulas[2].message, "Zu wenige Argumente für @checkmax");
    EXPECT_EQ(m_formulas[3].result, "2.00");
}

TEST_F(FormulaPass, MarksWarningsAsTheSettingsSay) {
    const std::vector<std::string> page = {"x = y*2 = 0.00", "1/0 = 0.00", "a = 1,00", "a = 2,00"};
    run(page);
    EXPECT_EQ(m_formulas[0].warningCode, 32);
    EXPECT_EQ(m_formulas[0].text, "\\cf2\\ulwave x = y*2 = 0.00[('y' nicht definiert)]\\ulnone ");
    EXPECT_EQ(m_formulas[1].warningCode, 64);
    EXPECT_EQ(m_formulas[3].warningCode, 1);  // a shown value keeps the overwriting warning
    EXPECT_EQ(m_formulas[3].message, "a wird überschrieben mit 2.00");
    EXPECT_EQ(m_formulas[3].text.rfind("\\cf2\\ulwave a = 2.00", 0), 0u);

    g_RegSettings.SetRegInt("uVEX", "bUnknownVar", 0);
    g_RegSettings.SetRegInt("uVEX", "bVariableOverwritten", 0);
    run(page);
    EXPECT_EQ(m_formulas[0].text, "\\cf2 x = y*2 = 0.00");  // unknown variable: unmarked
    EXPECT_EQ(m_formulas[1].text.rfind("\\cf2\\ulwave", 0), 0u);  // other warnings still marked
    EXPECT_EQ(m_formulas[3].text, "\\cf2 a = 2.00");
    g_RegSettings.SetRegInt("uVEX", "bGenErrors", 0);
    run(page);
    EXPECT_EQ(m_formulas[1].text, "\\cf2 1/0 = 1.00");  // the value the parser left
}

// The lines that gave no value are listed whatever the marks show; a check
// whose argument has none holds nothing ("@checkmax" of an undefined name
// once passed as 0 < 1), and a variable defined anew is no error.
TEST_F(FormulaPass, ListsTheLinesWithoutValueAndChecksNothingOfThem) {
    g_RegSettings.SetRegInt("uVEX", "bGenErrors", 0);
    run({"l = 6,00 [m]", "M = q*l*l/8 = 0.00 [kNm]", "n = nan = 0.00", "k = l/0 = 0.00", "l = 7,00 [m]",
         "@checkmax(As/Asv) = 0.00 [-]", "@druckeas(3; ds) = 0.00 [cm²]", "@checkmax(l/10) = 0.00 [-]", "@max() = 0.0"});
    // Each line as its formula text shows it (a unit in brackets is no part of it).
    EXPECT_EQ(FormulaPassErrors(m_formulas),
              (std::vector<std::string>{"\"M = q*l*l/8 = 0.00\": 'q' nicht definiert",
                                        "\"n = nan = 0.00\": 'nan' nicht definiert",
                                        "\"k = l/0 = 0.00\": Division durch Null.",
                                        "\"@checkmax(As/Asv) = 0.00\": 'As' nicht definiert",
                                        "\"@druckeas(3; ds) = 0.00\": 'ds' nicht definiert"}));
    // No verdict for the check without value; the one of a value still judges.
    EXPECT_EQ(m_formulas[5].text.find("[<1.00]"), std::string::npos) << m_formulas[5].text;
    EXPECT_NE(m_formulas[7].text.find("[<1.00]"), std::string::npos) << m_formulas[7].text;
    run({"l = 6,00 [m]", "@checkmax(l/10) = 0.00 [-]"});
    EXPECT_TRUE(FormulaPassErrors(m_formulas).empty());
}

// Lines that once gave 0 without a word: each is listed with its reason,
// and a check of it holds nothing.
TEST_F(FormulaPass, ListsLinesThatGiveNoValueOfTheirOwn) {
    g_RegSettings.SetRegInt("uVEX", "bGenErrors", 0);
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        // "6;00" read as the list 6; 00, whose value is its last part.
        {"l = 6;00 [m]", "\"l = 6;00\": Ein \";\" trennt nur die Argumente einer Funktion: die Zeile hat keinen "
                         "eindeutigen Wert."},
        {"x = 2*(1;2) + 3;4 = 0.00", "\"x = 2*(1;2) + 3;4 = 0.00\": Ein \";\""},
        // Read again after the definition, l was found defined (as 0).
        {"l = l [m]", "\"l = l\": 'l' nicht definiert"},
        {"@checkmax() = 0.00 [-]", "\"@checkmax() = 0.00\": Das Argument 1 von @checkmax ist leer."},
        {"@checkmin(; 2) = 0.00 [-]", "\"@checkmin(; 2) = 0.00\": Das Argument 1 von @checkmin ist leer."},
        {"@druckeas(3; ) = 0.00", "Das Argument 2 von @druckeas ist leer."},
        {"@druckeas(0; 16) = 0.00", "Die Stabanzahl 0 von @druckeas liegt nicht zwischen 1 und 1000."},
        {"@druckeas(1001; 16) = 0.00", "Die Stabanzahl 1001 von @druckeas liegt nicht zwischen 1 und 1000."},
        // Bars are laid whole: 3,5 bars were rounded to 4 (8.04 cm² for 7.04).
        {"@druckeas(0,4; 16) = 0.00", "Die Stabanzahl 0.4 von @druckeas ist keine ganze Zahl."},
        {"@druckeas(1000,5; 16) = 0.00", "Die Stabanzahl 1000.5 von @druckeas ist keine ganze Zahl."},
        {"@druckeas(3,5; 16) = 0.00", "Die Stabanzahl 3.5 von @druckeas ist keine ganze Zahl."},
        {"@druckeas(2,6; 40) = 0.00", "Die Stabanzahl 2.6 von @druckeas ist keine ganze Zahl."},
        // An argument more was ignored: "@druckeas(3; 16; 20)" laid 3 Ø 16.
        {"@druckeas(3; 16; 20) = 0.00", "Zu viele Argumente für @druckeas: 3 statt höchstens 2."},
        {"@druckeasb(2; 10; 15; 4) = 0.00", "Zu viele Argumente für @druckeasb: 4 statt höchstens 3."},
        {"@checkmax(0,5; 1; 2) = 0.00", "Zu viele Argumente für @checkmax: 3 statt höchstens 2."},
        {"@checkmin(0,5; 1; 2) = 0.00", "Zu viele Argumente für @checkmin: 3 statt höchstens 2."},
        {"@druckeas(3; 17) = 0.00", "Der Stabdurchmesser 17 mm von @druckeas ist keiner der Betonstähle nach DIN "
                                    "488-2 (6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 40 mm)."},
        {"@druckeasb(2; 10; 0) = 0.00", "Der Stababstand 0 cm von @druckeasb ist nicht größer als 0."},
        {"@druckeasb(2; 10; -15) = 0.00", "Der Stababstand -15 cm von @druckeasb ist nicht größer als 0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        run({c.line});
        const std::vector<std::string> errors = FormulaPassErrors(m_formulas);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        EXPECT_EQ(m_formulas[0].text.find("[<"), std::string::npos) << m_formulas[0].text;
        EXPECT_EQ(m_formulas[0].text.find("[>"), std::string::npos) << m_formulas[0].text;
        EXPECT_EQ(m_formulas[0].text.find("gew\\'e4hlt"), std::string::npos) << m_formulas[0].text;
    }

    // The bounds themselves are choices: 1 and 1000 bars, 6 and 40 mm (a
    // whole number written with decimals is whole). 1000 bars of 40 mm:
    // 1000 · π · 2² = 12566.4 cm².
    run({"@druckeas(1; 6) = 0.00", "@druckeas(3,0; 40) = 0.00", "@druckeas(1000; 40) = 0.0"});
    EXPECT_TRUE(FormulaPassErrors(m_formulas).empty());
    EXPECT_EQ(m_formulas[0].result, "0.28");  // π · 0.3² = 0.283 cm²
    EXPECT_EQ(m_formulas[1].result, "37.70");  // 3 · π · 2² = 37.699 cm²
    EXPECT_EQ(m_formulas[2].result, "12566.4");
    // "@max()" stays the 0 of its empty argument.
    run({"@max() = 0.0", "m = max(1; 2) = 0.00"});
    EXPECT_TRUE(FormulaPassErrors(m_formulas).empty());
    EXPECT_EQ(m_formulas[1].result, "2.00");
}

// A definition's result is the value it defines: with l = 6, "l = l + 1"
// defines 7, and its result, which sums count, read 8 (the line was
// evaluated a second time after l had become 7).
TEST_F(FormulaPass, ADefinitionsResultIsTheValueItDefines) {
    run({"l = 6,00 [m]", "l = l + 1", "SUMME(1) = 0.00", "k = 2", "k = k*3"});
    EXPECT_EQ(results(), (std::vector<std::string>{"6.00", "7.00", "7.00", "2", "6.00"}));
    double value = 0;
    ASSERT_TRUE(m_parser.Evaluate("l", &value));
    EXPECT_EQ(value, 7.0);
    // A formula that defines its variable anew is no error to list.
    EXPECT_EQ(m_formulas[4].warningCode, 0);
    EXPECT_TRUE(FormulaPassErrors(m_formulas).empty());
}

TEST_F(FormulaPass, EvaluatingTwiceGivesTheSameText) {
    QVSCRIPT_AddMacro(m_session, "Function Foo(a)\nFoo = \"Hinweis\"\nEnd Function\n");
    run({"l = 6,00 [m]", "x = y*2 = 0.00 [m]", "@checkmax(l/5) = 0.00 [-]", "As = @druckeas(3; 12) = 0.00 [cm²]",
         "@Foo(1) = 0.00 [m]", "#/*S+*/", "l = 0.00", "2,5 kN", "#/*S-*/", "SUMME = 0.00", "@Bar(1) = 0 [m]"});
    const std::string first = m_rtf.GetText();
    again();
    EXPECT_EQ(m_rtf.GetText(), first);
    EXPECT_NE(first.find("[<1.00 Nicht erf\\'fcllt!]"), std::string::npos) << first;
    EXPECT_NE(first.find("SUMME = 2.50"), std::string::npos) << first;
    EXPECT_NE(first.find("\\cf2\\ulwave x = y*2 = 0.00[('y' nicht definiert)] [m]\\ulnone \\cf1"), std::string::npos);
}

TEST_F(FormulaPass, NamesVariablesWithAPrefix) {
    m_rtf.SetText(CalcPage({"a = 2,5 [m]"}));
    EvaluateFormulas(m_rtf, kFormulaColor, m_formulas, m_session, nullptr, &m_parser, "Pos1\\Nachweis");
    std::vector<std::string> names, descriptions, units;
    std::vector<double> values;
    m_parser.CollectVariables(names, descriptions, units, values);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], "Pos1\\Nachweis\\a");
    EXPECT_EQ(descriptions[0], "a");
    EXPECT_EQ(units[0], "m");
    // A pass without parser uses its own, with the given parent.
    CQVIParser parent;
    parent.SetVariable("b", "", "", 4);
    m_rtf.SetText(CalcPage({"2*b = 0.00"}));
    EvaluateFormulas(m_rtf, kFormulaColor, m_formulas, m_session, &parent, nullptr, nullptr);
    EXPECT_EQ(m_formulas[0].result, "8.00");
}

// A line is read whole or refused: a value or formula that goes on behind
// what the grammar takes was read in part ("6'000", "6%" and 6, a
// non-breaking space, 000 gave l = 6; "Stützweite = 6,00" defined
// "tzweite"), and a line in the formula colour that is no formula was left
// uncalculated with its stored result printed.
TEST_F(FormulaPass, RefusesALineItWouldReadInPart) {
    g_RegSettings.SetRegInt("uVEX", "bGenErrors", 0);
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"l = 6'000 [m]", "\"l = 6'000\": Die Zeile wird nicht gelesen: hinter \"6\" steht \"'000\" (Zeichen U+0027), das "
                          "zu keiner Zahl und keiner Formel gehört."},
        {"l = 6% [m]", "hinter \"6\" steht \"%\" (Zeichen U+0025)"},
        {"l = 6\\'a0000 [m]", "hinter \"6\" steht \"\xC2\xA0" "000\" (Zeichen U+00A0)"},
        {"x = 2 \\'d7 3 = 0.00", "hinter \"2\" steht \"\xC3\x97 3\" (Zeichen U+00D7)"},
        {"x = 2\\u8722?1 = 0.00", "hinter \"2\" steht \"?1\" (Zeichen U+003F)"},  // the minus sign U+2212
        {"6'000 kN", "\"6'000 kN\": Die Zeile wird nicht gelesen: hinter \"6\" steht \"'000 kN\" (Zeichen U+0027)"},
        {"6\\'a0000 kN", "hinter \"6\" steht \"\xC2\xA0" "000 kN\" (Zeichen U+00A0)"},
        {"6 000 kN", "hinter \"6\" steht \"000 kN\" (Zeichen U+0030)"},
        {"1.000,5 kN", "Die Zeile wird nicht gelesen: \"1.000,5\" ist keine Zahl."},
        {"St\\'fctzweite = 6,00 [m]", "\"St\xC3\xBCtzweite = 6,00\": Die Zeile wird nicht gelesen: \"St\xC3\xBCtzweite\" ist "
                                      "kein Variablenname (Zeichen U+00FC); gelesen würde nur \"tzweite\"."},
        {"@checkmax(0,5) [-]", "\"@checkmax(0,5)\": Die Zeile hat kein \"=\" vor ihrem Ergebnis: @checkmax wird nicht "
                               "ausgeführt."},
        {"a = b = c = 1", "\"a = b = c = 1\": Die Zeile in Formelfarbe ist keine Formel"},
        {"M = 2*3 = 0.00 kNm", "Die Zeile in Formelfarbe ist keine Formel"},
        // Refused before, by the formula parser.
        {"l = 6 000 [m]", "\"l = 6 000\": "},
        {"l = 6 m", "\"l = 6 m\": "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        run({c.line});
        const std::vector<std::string> errors = FormulaPassErrors(m_formulas);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        EXPECT_EQ(m_formulas[0].text.find("[<"), std::string::npos) << m_formulas[0].text;
    }
}

// The product dot of the codes' notation is a product: "1,35·g + 1,5*q" was
// read as 1,35 + 1,5·q. With g = 12,5 and q = 7,5 kN/m: gd = 1.35 · 12.5 +
// 1.5 · 7.5 = 28.125 kN/m (12.6 as read before). Letters beyond ASCII in a
// description leave the name behind them whole.
TEST_F(FormulaPass, ReadsTheProductDotAndDescriptionsAsMeant) {
    const char* const dots[] = {"gd = 1,35\\'b7g + 1,5*q [kN/m]", "gd = 1,35\\u183?g + 1,5*q [kN/m]",
                                "gd = 1,35\\u183\\'b7g + 1,5*q [kN/m]", "gd = 1,35\\b\\'b7\\b0 g + 1,5*q [kN/m]"};
    for (const char* line : dots) {
        SCOPED_TRACE(line);
        run({"g = 12,5 [kN/m]", "q = 7,5 [kN/m]", line, "L\\'e4nge l = 6,00 [m]", "Eigengewicht 12,5kN"});
        EXPECT_TRUE(FormulaPassErrors(m_formulas).empty());
        double gd = 0, l = 0;
        ASSERT_TRUE(m_parser.Evaluate("gd", &gd));
        EXPECT_NEAR(gd, 28.125, 1e-12);
        ASSERT_TRUE(m_parser.Evaluate("l", &l));
        EXPECT_EQ(l, 6.0);
        // The dot stays in the page as it was written.
        const std::string formula = std::string(line).substr(0, std::string(line).find(" ["));
        EXPECT_NE(m_formulas[2].text.find(formula), std::string::npos) << m_formulas[2].text;
    }
}

// A sum over a range that cannot be told, or none, summed 0.00 and exported
// it; an item without a number was left out.
TEST_F(FormulaPass, RefusesASumItCannotMakeWhole) {
    g_RegSettings.SetRegInt("uVEX", "bGenErrors", 0);
    const struct {
        std::vector<std::string> lines;
        const char* error;
    } cases[] = {
        {{"#/*S+*/", "x = 1,5", "2,5 kN", "Summe = 0.00"},
         "\"Summe = 0.00\": Summe summiert keinen Bereich: die Summenbereiche der Seite sind nicht je mit \"/*S+*/\" "
         "geöffnet und mit \"/*S-*/\" geschlossen (\"/*S+*/\" 1, \"/*S-*/\" 0)."},
        {{"#/*S+*/", "1 kN", "#/*S+*/", "2 kN", "#/*S-*/", "SUMME = 0.00"}, "(\"/*S+*/\" 2, \"/*S-*/\" 1)"},
        {{"#/*S+*/", "1 kN", "#/*S+*/", "2 kN", "#/*S-*/", "#/*S-*/", "SUMME = 0.00"}, "(\"/*S+*/\" 2, \"/*S-*/\" 2)"},
        {{"#/*S-*/", "1 kN", "#/*S+*/", "SUMME = 0.00"}, "(\"/*S+*/\" 1, \"/*S-*/\" 1)"},
        {{"1 kN", "SUMME = 0.00"},
         "\"SUMME = 0.00\": SUMME summiert keinen Bereich: über der Zeile stehen keine Zeilen zwischen \"/*S+*/\" und "
         "\"/*S-*/\"."},
        {{"#/*S+*/", "1 kN", "Last: siehe oben", "#/*S-*/", "A = SUMME = 0.00"},
         "\"A = SUMME = 0.00\": Der Summand \"Last: siehe oben\" von SUMME hat keinen Zahlenwert."},
        {{"a = 1,00", "Hinweis", "SUMME(2) = 0.00"}, "Der Summand \"Hinweis\" von SUMME hat keinen Zahlenwert."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        run(c.lines);
        const std::vector<std::string> errors = FormulaPassErrors(m_formulas);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    }
    // A line defined anew (a warning, no fault) still counts with its number.
    run({"#/*S+*/", "a = 1,00", "a = 2,00", "#/*S-*/", "SUMME = 0.00"});
    EXPECT_TRUE(FormulaPassErrors(m_formulas).empty());
    EXPECT_EQ(m_formulas[2].result, "3.00");
}

// A macro's value went into the line as "%lf" text and its arguments as
// "%lg": 5.88e-8 became 0 (and a check of it passed), 1.27e-5 became 1.3e-5
// and 126.5625 went in as 126.562. Values travel whole both ways.
TEST_F(FormulaPass, TakesAMacrosValueWhole) {
    QVSCRIPT_AddMacro(m_session,
                      "Function Wert(a)\nWert = a\nEnd Function\n"
                      "Function Tausend(a)\nTausend = \"1e3\"\nEnd Function\n"
                      "Function Komma(a)\nKomma = \"1,5\"\nEnd Function\n");
    const struct {
        const char* line;
        const char* result;
    } cases[] = {
        {"k = @Wert(5,88e-8)*1e8 = 0.00", "5.88"},           // was 0.00
        {"k = @Wert(1,27e-5)*1e5 = 0.000", "1.270"},         // was 1.300
        {"k = @Wert(126,5625)*1e4 = 0", "1265625"},          // was 1265620 through "%lg"
        {"k = 2^@Wert(-1) = 0.00", "0.50"},                  // a negative value keeps its sign in the power
        {"k = @Tausend(1) = 0.00", "1000.00"},               // a text that reads as a number is that number
        {"k = @Komma(1)*2 = 0.00", "3.00"},                  // read as every number of a position is read
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        run({c.line});
        EXPECT_TRUE(FormulaPassErrors(m_formulas).empty());
        EXPECT_EQ(m_formulas[0].result.substr(0, m_formulas[0].result.find('[')), c.result);
    }
    qvscript::test::ResetCallLog();
    run({"k = @Wert(126,5625) = 0.00"});
    EXPECT_EQ(qvscript::test::CallLog().at(0).substr(0, std::string("Execute(").size()), "Execute(");
    EXPECT_NE(qvscript::test::CallLog().at(0).find("\"Wert( 126.5625)\""), std::string::npos);
}

// A macro function that gives no number counted as 0 (True as -1): each is
// named with what it gave. A text that reads as a number is that number.
TEST_F(FormulaPass, RefusesAMacroResultThatIsNoNumber) {
    g_RegSettings.SetRegInt("uVEX", "bGenErrors", 0);
    QVSCRIPT_AddMacro(m_session,
                      "Function Tippfehler(a)\nTipfehler = a\nEnd Function\n"
                      "Function Nichts(a)\nNichts = Null\nEnd Function\n"
                      "Function Feld(a)\nFeld = Array(a, a)\nEnd Function\n"
                      "Function Ja(a)\nJa = a > 0\nEnd Function\n"
                      "Function Wort(a)\nWort = \"gross\"\nEnd Function\n"
                      "Function Zahltext(a)\nZahltext = \"2.5\"\nEnd Function\n");
    const struct {
        const char* line;
        const char* error;  // "" for none
        const char* result;
    } cases[] = {
        {"@Tippfehler(3) = 0.00", "Die Funktion @Tippfehler gibt keinen Wert zurück (ist ihr Ergebnis unter ihrem Namen "
                                 "zugewiesen?).", ""},
        {"@Nichts(3) = 0.00", "Die Funktion @Nichts gibt Null zurück, keine Zahl.", ""},
        {"@Feld(3) = 0.00", "Die Funktion @Feld gibt ein Datenfeld zurück, keine Zahl.", ""},
        {"@Ja(3) = 0.00", "Die Funktion @Ja gibt einen Wahrheitswert (True) zurück, keine Zahl.", ""},
        {"@Wort(3) = 0.00", "Die Funktion @Wort gibt den Text \"gross\" zurück, keine Zahl.", ""},
        {"x = @Zahltext(3)*2 = 0.00", "", "5.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        run({c.line});
        const std::vector<std::string> errors = FormulaPassErrors(m_formulas);
        if (*c.error == '\0') {
            EXPECT_TRUE(errors.empty());
            EXPECT_EQ(m_formulas[0].result, c.result);
            continue;
        }
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    }
}
