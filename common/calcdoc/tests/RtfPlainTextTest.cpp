#include "calcdoc/RtfPlainText.h"

#include <gtest/gtest.h>

namespace {

std::string plain(const std::string& rtf, int start = 0, const std::vector<int>* switches = nullptr) {
    std::string out;
    RtfToPlainText(out, rtf, start, switches);
    return out;
}

}  // namespace

TEST(RtfToPlainText, DropsControlWordsBracketsAndMarkers) {
    struct Case {
        const char* rtf;
        const char* plain;
    };
    const Case cases[] = {
        {"M = 2 [kNm]", "M = 2 "},
        {"\\cf2 M\\cf1  = 2 [kNm]", "M = 2 "},  // colour switches around the M
        {"a\\\\b c", "a\\c"},                   // an escaped backslash: the first is text, the second starts "\b"
        {"a\\\\\\\\b", "a\\\\\\"},             // a backslash before a backslash is text; the last starts "\b"
        {"gr\\'fc\\'dfe x", "grx"},             // a hex escape drops the rest of its word
        {"{\\b fett} normal", "{fett} normal"},  // braces are text
        {"\\b{x}", "{x}"},                      // "{" ends a control word and is read again
        {"a [kN] b", "a  b"},                   // a bracketed part goes with its brackets
        {"[a\\b c] d", " d"},                   // no control words inside brackets
        {"/*S+*/", "S+"},
        {"x /*verborgen*/ y", "x verborgen y"},
        {"a\\cell b\\cell ", "a b "},  // one space per cell boundary
        {"a\\cellx1000 b", "ab"},
        {"\\par\r\nx", "x"},  // CR belongs to the word, LF ends it
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(plain(c.rtf), c.plain);
    }
}

// A control symbol is a backslash and one character that is no letter; it
// takes no delimiter. Read as a word, "6\~000" (a non-breaking space, which
// a viewer shows as "6 000") lost "000" and the page calculated with 6.
TEST(RtfToPlainText, ReadsControlSymbolsAsTheCharacterTheyShow) {
    struct Case {
        const char* rtf;
        const char* plain;
        const char* mask;
    };
    const Case cases[] = {
        {"6\\~000", "6\xA0" "000", "6  000"},  // the non-breaking space, Windows-1252 0xA0
        {"6\\-000", "6000", "6  000"},         // a hyphen shown only at a line break: nothing
        {"a\\_b", "a\\_b", "a  b"},            // a non-breaking hyphen is no minus: it stands as written
        {"\\cf2\\~x", "\xA0x", "      x"},     // a control word ends at the next backslash
        {"\\*x", "x", "  x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(plain(c.rtf), c.plain);
        std::string mask;
        MaskRtfControls(mask, c.rtf);
        EXPECT_EQ(mask, c.mask);
    }
}

TEST(RtfToPlainText, NamesSymbolFontLettersByTheirGreekNames) {
    // "\f1" (Symbol) switches at 3, "\f0" back at 8; the text ends at 12.
    const std::string rtf = "\\f1 s\\f0  = 2";
    const std::vector<int> switches = {0, -3, 8, 12};
    EXPECT_EQ(plain(rtf, 0, &switches), "sigma = 2");
    // The same piece further on in the document, with the list shifted.
    const std::vector<int> shifted = {0, -103, 108, 112};
    EXPECT_EQ(plain(rtf, 100, &shifted), "sigma = 2");
    // A run starts behind its switch position (in the scanner's lists the
    // delimiter of "\f1"); control words are never renamed.
    const std::vector<int> fromOne = {0, -1, 12};
    EXPECT_EQ(plain("xs\\b a", 0, &fromOne), "xsalpha");
    // No list, an empty list or a piece of 10000 characters: no names.
    EXPECT_EQ(plain(rtf), "s = 2");
    const std::vector<int> none;
    EXPECT_EQ(plain(rtf, 0, &none), "s = 2");
    const std::string longPiece = rtf + std::string(10000 - rtf.size(), ' ');
    const std::vector<int> longSwitches = {0, -3, 8, 9999};
    EXPECT_EQ(plain(longPiece, 0, &longSwitches).substr(0, 5), "s = 2");
}

TEST(RtfToPlainText, KnowsTheSymbolFontsLetterVariants) {
    EXPECT_EQ(GreekName('J'), "THETA");
    EXPECT_EQ(GreekName('Q'), "THETA");
    EXPECT_EQ(GreekName('j'), "phi");
    EXPECT_EQ(GreekName('v'), "pi");
    EXPECT_EQ(GreekName('V'), "sigma");
    EXPECT_EQ(GreekName('1'), "");
    EXPECT_TRUE(IsFormulaChar(FormulaCharClass::Expression, '@'));
    EXPECT_FALSE(IsFormulaChar(FormulaCharClass::Expression, '='));
    EXPECT_FALSE(IsFormulaChar(FormulaCharClass::Identifier, ' '));
    EXPECT_TRUE(IsFormulaChar(FormulaCharClass::Result, '#'));
    EXPECT_FALSE(IsFormulaChar(FormulaCharClass::Number, '#'));
    EXPECT_FALSE(IsFormulaChar(FormulaCharClass::Expression, static_cast<char>(0xE4)));
}

TEST(MaskRtfControls, KeepsPositions) {
    std::string mask;
    MaskRtfControls(mask, "a\\b c[kN]d\\\\e");
    EXPECT_EQ(mask, "a   c    d\\  ");  // the escaped backslash stays, "\e" is a word
}

TEST(RtfEscapeText, LeavesNoMarkupAndNoBracketsOfItsOwn) {
    EXPECT_EQ(RtfEscapeText("a{b}\\c[d]\xC3\xA4\xE2\x82\xAC", true), "a\\{b\\}\\\\c(d)\\'e4\\u8364?");
    EXPECT_EQ(RtfEscapeText("[x]\nz", false), "[x] z");
    EXPECT_EQ(RtfEscapeText("\xE4", false), "\\'e4");  // not UTF-8: taken as Windows-1252
    EXPECT_EQ(RtfEscapeNonAscii("\\f1 \xC3\xBC"), "\\f1 \\'fc");
}
