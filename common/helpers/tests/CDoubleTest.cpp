#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "TempDir.h"
#include "helpers/CDouble.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

TEST(CDouble, SetTextDecidesBetweenNumberAndFormula) {
    struct Case {
        const char* typed;
        BOOL plain;
        const char* text;  // the stored text right after SetText
        double value;      // the stored value right after SetText
    };
    const Case cases[] = {
        {"2,5", TRUE, "", 2.5},
        {"  7", TRUE, "", 7},
        {"2,5*2", FALSE, "2,5*2", 5},  // kept as typed
        {"a*2,5", FALSE, "a*2.5", 0},  // not evaluated before it is read
        {"5-0", TRUE, "", 5},          // evaluates to the number it begins with
        {"0.1+0.2", FALSE, "0.1+0.2", 0.30000000000000004},
        {"5 m", TRUE, "", 5},  // trailing text: the number alone
        {"1e-5", TRUE, "", 1e-5},
        {"2*1e-5", FALSE, "2*1e-5", 2e-5},
        {"", FALSE, "", 0},
        // Infinity never becomes a value: a number beyond the range is none,
        // and "inf" or "nan" are names without a definition.
        {"1e999", TRUE, "", 0},
        {"-1e400 m", TRUE, "", 0},
        {"inf", FALSE, "inf", 0},
        {"nan", FALSE, "nan", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CDouble d(9.0);
        d.SetText(c.typed);
        EXPECT_EQ(d.m_plain, c.plain);
        EXPECT_EQ(d.m_text, c.text);
        EXPECT_EQ(d.m_value, c.value);
        EXPECT_EQ(d.m_parser, &g_GlobalParser);
    }
}

TEST(CDouble, FormulaFollowsItsVariables) {
    CQVIParser parser;
    parser.SetVariable("Geometrie\\h", "Höhe", "m", 2);
    CDouble d(0.0, &parser);
    d.SetText("h/10");
    EXPECT_FALSE(d.m_plain);
    EXPECT_NEAR(d.GetValue(), 0.2, 1e-15);
    parser.SetVariable("Geometrie\\h", "Höhe", "m", 3);
    EXPECT_NEAR(d.GetValue(), 0.3, 1e-15);
    EXPECT_STREQ(d.GetText(), "h/10");

    // A failing evaluation keeps the last value; the parser says why.
    d.SetText("h/10");
    d.GetValue();
    parser.SetVariable("Geometrie\\h", "Höhe", "m", 0);
    CDouble broken("1/h");
    broken.m_parser = &parser;
    broken.m_value = 0.3;
    EXPECT_EQ(broken.GetValue(), 0.3);
    ASSERT_EQ(parser.m_warnings.size(), 1u);
    EXPECT_EQ(parser.m_warnings[0].m_code, 64);

    // Arithmetic reads both, assignment turns a formula into its result.
    parser.SetVariable("Geometrie\\h", "Höhe", "m", 2);
    CDouble two("h");
    two.m_parser = &parser;
    EXPECT_NEAR(d + two, 2.2, 1e-15);
    EXPECT_NEAR(d * 10, 2.0, 1e-15);
    d *= 2;
    EXPECT_TRUE(d.m_plain);
    EXPECT_STREQ(d.GetText(), "0.4");
    EXPECT_NEAR(d.GetValue(), 0.4, 1e-15);
}

TEST(CDouble, ComparisonsEvaluateOnlyTheLeftSide) {
    CQVIParser parser;
    parser.SetVariable("h", "", "", 2);
    CDouble x("h"), y("h*2");
    x.m_parser = y.m_parser = &parser;
    EXPECT_FALSE(x < y);  // y still holds 0: it has never been read
    y.GetValue();
    EXPECT_TRUE(x < y);
    EXPECT_TRUE(x < 3);
    EXPECT_TRUE(y >= 4.0);

    CDouble a(2.5), b(2.5);
    a.GetText();  // leaves "2.5" in a's text
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    CDouble f("2.5"), g("2.5"), other("2.50");
    g.GetValue();
    EXPECT_TRUE(f == g);
    EXPECT_FALSE(f == a);  // a formula is no plain number
    EXPECT_TRUE(f != other);

    CDouble plain;
    EXPECT_STREQ(CDouble(3.14159265).GetText(), "3.14159");
    plain = 7;
    EXPECT_TRUE(plain == 7.0);
}

// The document keeps the value for readers that know no formulas and the
// formula as a child element "exp".
TEST(CDouble, FormulaSurvivesASavedAndReopenedDocument) {
    TempDir dir;
    const std::string path = dir.file("pos.qvx");
    {
        const QVDOMHANDLE doc = QVDOM_CreateDoc(path);
        const QVDOMHANDLE input = QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "input");
        CDouble hoehe;
        hoehe.SetText("max(1,5; 2)");
        hoehe.WriteDom(input, "hoehe");
        hoehe.WriteDom(input, "hoehe");  // writing again leaves one formula element
        CDouble breite(0.3);
        DomSetCDouble(input, "breite", &breite);
        QVDOM_SetDouble(input, "alt", 4);
        QVDOM_SetString(QVDOM_AddChildElement(input, "alt"), "exp", "max(a,b)");
        CDouble nowPlain("2*2");
        nowPlain.WriteDom(input, "wieder");
        nowPlain = 5.0;
        nowPlain.WriteDom(input, "wieder");  // a plain number drops the old formula
        ASSERT_EQ(QVDOM_SaveDoc(doc), 1);
        QVDOM_CloseDoc(doc);
    }
    const std::string xml = ReadFileBytes(path);
    EXPECT_NE(xml.find("hoehe=\"2\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("exp=\"max(1.5; 2)\""), std::string::npos) << xml;

    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    ASSERT_NE(doc, 0);
    const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
    EXPECT_NE(QVDOM_FindFirstChild(input, "hoehe"), 0);
    EXPECT_EQ(QVDOM_FindNextChild(QVDOM_FindFirstChild(input, "hoehe"), "hoehe"), 0);
    EXPECT_EQ(QVDOM_FindFirstChild(input, "wieder"), 0);

    const CDouble hoehe = DomGetCDouble(input, "hoehe");
    EXPECT_FALSE(hoehe.m_plain);
    EXPECT_EQ(hoehe.m_text, "max(1.5; 2)");
    EXPECT_EQ(hoehe.m_value, 2.0);  // read, not evaluated
    EXPECT_EQ(hoehe.GetValue(), 2.0);

    const CDouble breite = DomGetCDouble(input, "breite");
    EXPECT_TRUE(breite.m_plain);
    EXPECT_EQ(breite.m_value, 0.3);

    CDouble alt;
    alt.ReadDom(input, "alt");
    EXPECT_EQ(alt.m_text, "max(a;b)");
    EXPECT_EQ(alt.m_value, 4.0);
    EXPECT_EQ(DomGetCDouble(input, "wieder").m_value, 5.0);
    QVDOM_CloseDoc(doc);
}

// A formula stored beside its key is read as the number it means: a comma
// between two digits is a decimal comma, as the attribute reader takes it
// ("690,0" was read as the list "690;0", whose value is its last item, 0);
// any other comma separates arguments. A list where one number is meant, and
// a text no decimal comma explains, give no value and are noted where they
// are written, naming the formula; written back, the formula keeps what it
// means, with a point.
TEST(CDouble, AStoredFormulaIsReadAsTheNumberItMeans) {
    const struct {
        const char* stored;  // "exp" as the file holds it
        const char* text;    // read
        double value;        // evaluated with a = 3, b = 4, h = 2
        const char* problem;  // the beginning of why it has none; empty: it has one
        const char* written;  // "exp" written back
    } cases[] = {
        {"690,0", "690.0", 690.0, "", "690.0"},
        {"2,5", "2.5", 2.5, "", "2.5"},
        {"2*345,0", "2*345.0", 690.0, "", "2*345.0"},
        {"max(1,5; 2)", "max(1.5; 2)", 2.0, "", "max(1.5; 2)"},
        {"max(a,b)", "max(a;b)", 4.0, "", "max(a;b)"},
        {"max(1, 5)", "max(1; 5)", 5.0, "", "max(1; 5)"},
        {"k = 2,5; k*h", "k = 2.5; k*h", 5.0, "", "k = 2.5; k*h"},
        {"k == 2; h", "k == 2; h", 0.0, "Eine Liste, wo eine Zahl gemeint ist: \"k == 2\" bliebe ohne Wirkung.", ""},
        // Lists whose earlier items count for nothing.
        {"690;0", "690;0", 0.0, "Eine Liste, wo eine Zahl gemeint ist: \"690\" bliebe ohne Wirkung.", ""},
        {"v,0", "v;0", 0.0, "Eine Liste, wo eine Zahl gemeint ist: \"v\" bliebe ohne Wirkung.", ""},
        {"690, 0", "690; 0", 0.0, "Eine Liste, wo eine Zahl gemeint ist: \"690\" bliebe ohne Wirkung.", ""},
        // Two decimal commas in one number: no number.
        {"1,234,5", "1.234.5", 0.0, "Fehlerhaftes Zahlenformat", ""},
    };
    CQVIParser parser;
    parser.SetVariable("a", "", "", 3.0);
    parser.SetVariable("b", "", "", 4.0);
    parser.SetVariable("h", "", "", 2.0);
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    const QVDOMHANDLE input = QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "input");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        QVDOM_SetDouble(input, "Ved", 610.0);
        QVDOM_SetString(QVDOM_AddChildElement(input, "Ved"), "exp", c.stored);
        CDouble value(0.0, &parser);
        value.ReadDom(input, "Ved");
        EXPECT_FALSE(value.m_plain);
        EXPECT_EQ(value.m_text, c.text);
        const std::string problem = value.FormulaProblem();
        EXPECT_EQ(problem.substr(0, std::strlen(c.problem)), c.problem) << problem;
        value.WriteDom(input, "Ved");
        const std::vector<FormulaFault> faults = FormulaFaults(doc);
        if (*c.problem != '\0') {
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_EQ(faults[0].name, "Ved");
            EXPECT_EQ(faults[0].formula, c.text);
        } else {
            EXPECT_TRUE(faults.empty());
            EXPECT_EQ(QVDOM_GetDouble(input, "Ved"), c.value);
            EXPECT_EQ(QVDOM_GetString(QVDOM_FindFirstChild(input, "Ved"), "exp"), c.written);
        }
        while (const QVDOMHANDLE old = QVDOM_FindFirstChild(input, "Ved")) QVDOM_DeleteElement(old);
    }
    QVDOM_CloseDoc(doc);
}

// A formula that gives no value where it is written (an undefined name,
// which would count as 0; a division by zero, which would leave the value it
// held) is noted against its document with the parser's reason, until it is
// written again with a value; a plain number never is.
TEST(CDouble, AFormulaWithoutValueIsNotedWhereItIsWritten) {
    const struct {
        const char* typed;
        const char* reason;  // empty: it has a value
    } cases[] = {
        {"h/10", ""},
        {"x*2", "'x' nicht definiert"},
        {"nan", "'nan' nicht definiert"},
        {"h/0", "Division durch Null."},
        {"sqrt(0-h)", "Fehler in sqrt"},
        {"2,5", ""},
        // A name the formula gives its value before reading it is defined.
        {"k = 2; k*h", ""},
        {"k += 2; k*h", "'k' nicht definiert"},
        {"k = k + 1; k*h", "'k' nicht definiert"},
    };
    CQVIParser parser;
    parser.SetVariable("Geometrie\\h", "Höhe", "m", 2.0);
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    const QVDOMHANDLE input = QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "input");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CDouble value(7.0, &parser);
        value.SetText(c.typed);
        EXPECT_EQ(value.FormulaProblem(), c.reason);
        value.WriteDom(input, "wert");
        const std::vector<FormulaFault> faults = FormulaFaults(doc);
        if (*c.reason == '\0') {
            EXPECT_TRUE(faults.empty());
            continue;
        }
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].element, input);
        EXPECT_EQ(faults[0].name, "wert");
        EXPECT_EQ(faults[0].formula, value.m_text);
        EXPECT_EQ(faults[0].reason, c.reason);
    }
    // Written as a plain number, or its formula element replaced by another
    // text, it is no fault any more.
    CDouble broken(0.0, &parser);
    broken.SetText("x*2");
    broken.WriteDom(input, "wert");
    ASSERT_EQ(FormulaFaults(doc).size(), 1u);
    QVDOM_SetString(QVDOM_FindFirstChild(input, "wert"), "exp", "3");
    EXPECT_TRUE(FormulaFaults(doc).empty());
    broken.WriteDom(input, "wert");
    CDouble(4.0, &parser).WriteDom(input, "wert");
    EXPECT_TRUE(FormulaFaults(doc).empty());
    broken.WriteDom(input, "wert");
    QVDOM_CloseDoc(doc);
    EXPECT_TRUE(FormulaFaults(doc).empty());
}

TEST(CDouble, DefaultReplacesMissingAndOptionallyZeroValues) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("defaults.qvx");
    const QVDOMHANDLE e = QVDOM_GetRootElement(doc);
    QVDOM_SetDouble(e, "null", 0);
    QVDOM_SetDouble(e, "drei", 3);
    CQVIParser parser;
    struct Case {
        const char* name;
        bool keepZero;
        double expected;
    };
    const Case cases[] = {
        {"fehlt", false, 7}, {"fehlt", true, 7}, {"null", false, 7},
        {"null", true, 0},   {"drei", false, 3}, {"drei", true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.keepZero ? " keep" : ""));
        const CDouble d = DomGetCDoubleWithDefault(e, c.name, CDouble(7.0, &parser), c.keepZero);
        EXPECT_EQ(d.GetValue(), c.expected);
        EXPECT_EQ(d.m_parser, c.expected == 7 ? &parser : &g_GlobalParser);
    }
    QVDOM_CloseDoc(doc);
}
