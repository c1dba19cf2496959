/*
 * Checks formula recognition in two stages. scan() puts a whole RTF page into a CRtfBuffer and
 * collects what ScanFormulas finds there, while split() hands one line of plain text straight to
 * SplitFormula, so a failure points to either the search or the splitting. The scanner tests look
 * at positions, extracted text, unit and sum-range flags; the splitter tests look at kind, name,
 * expression, result and precision.
 */
#include <gtest/gtest.h>

#include "CalcPage.h"
#include "calcdoc/CFormula.h"

using kostra::testing::CalcPage;
using kostra::testing::kPageHeader;
using CFormula = CFormula;

namespace {

// The default colour has to match the \red7\green13\blue255 entry of the test pages, whose
// formulas are switched on with \cf2.
std::vector<CFormula> scan(const std::string& rtf, COLORREF color = RGB(7, 13, 255)) {
    CRtfBuffer b;
    b.SetText(rtf);
    std::vector<CFormula> formulas;
    ScanFormulas(b, formulas, color);
    return formulas;
}

// text and plain are set to the same string, so an expected resultPos can be counted directly in
// the input.
CFormula split(const std::string& plain) {
    CFormula f;
    f.plain = plain;
    f.text = plain;
    SplitFormula(f);
    return f;
}

}  // namespace

TEST(SplitFormula, ClassifiesTheLines) {
    struct Case {
        const char* plain;
        int kind;
        const char* variable;
        const char* expression;
        const char* result;
        int precision;
        int resultPos;
    };
    // resultPos is a zero-based index: in "a = 2*b = 0.00 " the result starts at 10. In "a = 5,00
    // " it is 4 although result stays empty, because the number counts as the expression.
    const Case cases[] = {
        {"a = 2*b = 0.00 ", CFormula::kDefinitionWithResult, "a", "2*b", "0.00", 2, 10},
        {"a = 5,00 ", CFormula::kDefinition, "a", "5,00", "", 2, 4},  // an input value: the shown number
        {"a = 2*b ", CFormula::kDefinition, "a", "2*b", "", 0, -1},   // precision of "2*b" reads its 2
        {"2*b = 0.000 ", CFormula::kExpression, "", "2*b", "0.000", 3, 6},
        {"Breite b = 3", CFormula::kExpression, "", "Breite b", "3", 0, 11},  // "Breite b" is no name
        {"SUMME = 0.0", CFormula::kExpression, "", "SUMME", "0.0", 1, 8},      // SUMME is never a name
        {"x == #.##", CFormula::kExpression, "", "x", "#.##", 2, 5},
        {"12,5 kN", CFormula::kNumber, "", "", "12,5", 2, -1},
        {"a = b = c = 1", CFormula::kNone, "", "", "", 2, -1},
        {"Beton C30/37", CFormula::kNone, "", "", "", 2, -1},
        {"a = 0.00 kN", CFormula::kDefinition, "a", "0.00 kN", "", 2, -1},  // a unit without brackets: no shown result
        {"1a = 3", CFormula::kExpression, "", "1a", "3", 0, 5},  // a name starts with a letter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        const CFormula f = split(c.plain);
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.variable, c.variable);
        EXPECT_EQ(f.expression, c.expression);
        EXPECT_EQ(f.result, c.result);
        EXPECT_EQ(f.precision, c.precision);
        EXPECT_EQ(f.resultPos, c.resultPos);
    }
}

TEST(SplitFormula, ReadsThePrecisionOfAResult) {
    struct Case {
        const char* text;
        int precision;
    };
    // Comma and point both separate decimals, and "#" counts like a digit. "12" has no decimals
    // and gives 0, whereas text without a number falls back to 2.
    const Case cases[] = {{"0.00", 2}, {"1,5", 1}, {"#.###", 3}, {"12", 0}, {"-", 2}, {"x", 2}, {" 3.25 ", 2}};
    for (const Case& c : cases) {
        std::string s = c.text;
        EXPECT_EQ(GetPrecision(s), c.precision) << c.text;
    }
}

TEST(ScanFormulas, FindsTheLinesInTheFormulaColour) {
    const std::string rtf = CalcPage({"#Einfeldträger", "l = 6,00 [m]", "M = q*l*l/8 = 0.00 [kNm]", "12,5 kN"});
    const std::vector<CFormula> formulas = scan(rtf);
    // The line starting with "#" yields no formula, so four lines give three entries; the
    // assertion protects the indexing below.
    ASSERT_EQ(formulas.size(), 3u);
    const CFormula& m = formulas[1];
    EXPECT_EQ(m.text, "\\cf2 M = q*l*l/8 = 0.00 [kNm]");
    // start and end are offsets into the RTF source, end exclusive, and the slice includes the
    // leading \cf2.
    EXPECT_EQ(rtf.substr(static_cast<std::size_t>(m.start), static_cast<std::size_t>(m.end - m.start)), m.text);
    EXPECT_EQ(m.plain, "M = q*l*l/8 = 0.00 ");
    EXPECT_EQ(m.unit, "kNm");
    EXPECT_EQ(m.arialFont, 0);
    EXPECT_EQ(m.symbolFont, 1);
    EXPECT_FALSE(m.inSumBlock);
    EXPECT_EQ(formulas[2].plain, "12,5 kN");

    // One span of the formula colour over several lines and a table row.
    const std::vector<CFormula> span =
        scan(kPageHeader + "\\cf2 a = 1\\par\r\nb = 2\\row c = 3\\cf1 Text\\par\r\n}");
    // \par and \row each end a formula without ending the colour span; \cf1 ends both, so "Text"
    // stays out.
    ASSERT_EQ(span.size(), 3u);
    EXPECT_EQ(span[1].text, "b = 2");
    EXPECT_EQ(span[2].text, " c = 3");
}

TEST(ScanFormulas, NamesSymbolLettersAndIgnoresOtherColourNumbers) {
    // \cf22 merely begins like \cf2, and in the last line the backslash before "cf2" is escaped,
    // so neither starts a formula.
    const std::vector<CFormula> formulas =
        scan(kPageHeader + "\\cf2\\f1 s\\f0  = 2,5 [MN/m\\'b2]\\cf1\\par\r\n\\cf22 x = 1\\cf1\\par\r\n\\\\cf2 y\\par\r\n}");
    ASSERT_EQ(formulas.size(), 1u);
    EXPECT_EQ(formulas[0].plain, "sigma = 2,5 ");
    EXPECT_EQ(split(formulas[0].plain).variable, "sigma");
}

TEST(ScanFormulas, MarksTheLinesOfBalancedSumRanges) {
    const std::vector<std::string> lines = {"a = 1 [kN]", "#/*S+*/", "2 [kN]", "b = 3 [kN]", "#/*S-*/", "SUMME = 0"};
    std::vector<CFormula> formulas = scan(CalcPage(lines));
    // The two marker lines yield no formulas themselves, so six lines leave four, and index 3 is
    // the SUMME line behind the range.
    ASSERT_EQ(formulas.size(), 4u);
    EXPECT_FALSE(formulas[0].inSumBlock);
    EXPECT_TRUE(formulas[1].inSumBlock);
    EXPECT_TRUE(formulas[2].inSumBlock);
    EXPECT_FALSE(formulas[3].inSumBlock);
    // One start without an end marks nothing.
    std::vector<std::string> unbalanced = lines;
    unbalanced[4] = "#";
    formulas = scan(CalcPage(unbalanced));
    for (const CFormula& f : formulas) EXPECT_FALSE(f.inSumBlock);
}

TEST(ScanFormulas, AMissingFormulaColourMakesNoFormulas) {
    // Colour 1 would be taken for the formula colour, and black text with it.
    std::string rtf = CalcPage({"a = 1", "b = 2"});
    // The 22 characters are the whole colour entry with its semicolon, while the \cf2 switches
    // stay in the text.
    rtf.replace(rtf.find("\\red7\\green13\\blue255;"), 22, "");
    EXPECT_TRUE(scan(rtf).empty());
    EXPECT_EQ(scan(CalcPage({"a = 1"}), RGB(255, 0, 0)).size(), 0u);
}
