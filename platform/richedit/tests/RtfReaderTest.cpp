// The RTF reader: tables, character and paragraph formats, characters in
// their code pages, destinations it passes over, and broken documents.
#include <gtest/gtest.h>

#include "richedit/RtfReader.h"

using namespace richedit;

namespace {

Document Read(const std::string& rtf, bool* ok = nullptr) {
    Document doc;
    const bool read = ReadRtf(rtf, doc);
    if (ok) *ok = read;
    return doc;
}

const std::string kHeader =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman\\fcharset0{\\*\\panose 02020603050405020304}Tahoma;}"
    "{\\f1\\fswiss\\fcharset0 Arial;}{\\f2\\froman\\fcharset2\\fprq2{\\*\\panose 05050102010706020507}Symbol;}}"
    "{\\colortbl;\\red10\\green20\\blue30;\\red255\\green0\\blue0;}";

}  // namespace

TEST(RtfReaderTest, FontAndColourTablesAreRead) {
    const Document doc = Read(kHeader + "x}");
    ASSERT_EQ(doc.fonts.size(), 3u);
    EXPECT_EQ(doc.fonts[0].face, "Tahoma");
    EXPECT_EQ(doc.fonts[0].family, "roman");
    EXPECT_EQ(doc.fonts[1].face, "Arial");
    EXPECT_EQ(doc.fonts[2].face, "Symbol");
    EXPECT_EQ(doc.fonts[2].charset, 2);
    ASSERT_EQ(doc.colours.size(), 3u);
    EXPECT_TRUE(doc.colours[0].automatic);
    EXPECT_EQ(doc.Colour(1, 0), RGB(10, 20, 30));
    EXPECT_EQ(doc.Colour(2, 0), RGB(255, 0, 0));
    EXPECT_EQ(doc.Colour(0, RGB(1, 2, 3)), RGB(1, 2, 3));  // automatic
    EXPECT_EQ(doc.Colour(9, RGB(1, 2, 3)), RGB(1, 2, 3));  // beyond the table
    EXPECT_EQ(doc.PlainText(), "x");
}

TEST(RtfReaderTest, CharacterFormatsMakeRuns) {
    const Document doc = Read(kHeader + "\\plain\\f0\\fs16\\cf1 n\\sub \\fs20 xx\\nosupersub\\fs16  \\cf2 r\\cf1\\b B\\b0\\super 2}");
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    const auto& runs = doc.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].text, "n");
    EXPECT_EQ(runs[0].format.halfPoints, 16);
    EXPECT_EQ(runs[1].text, "xx");
    EXPECT_EQ(runs[1].format.script, Script::Sub);
    EXPECT_EQ(runs[1].format.halfPoints, 20);
    EXPECT_EQ(runs[2].text, " ");  // the delimiting space is eaten, the second one is text
    EXPECT_EQ(runs[2].format.script, Script::Normal);
    EXPECT_EQ(runs[3].text, "r");
    EXPECT_EQ(runs[3].format.colour, 2);
    EXPECT_TRUE(runs[4].format.bold);
    EXPECT_EQ(runs[5].format.script, Script::Super);
    EXPECT_FALSE(runs[5].format.bold);
}

TEST(RtfReaderTest, ParagraphsKeepTheirAlignmentAndTabs) {
    const Document doc = Read(kHeader + "\\pard\\tx360\\tx720\\qc a\\tab b\\par \\pard\\qr c\\par\\pard d\\line e\\par }");
    ASSERT_EQ(doc.paragraphs.size(), 3u);
    EXPECT_EQ(doc.paragraphs[0].alignment, kAlignCenter);
    EXPECT_EQ(doc.paragraphs[0].tabStops, (std::vector<int>{360, 720}));
    EXPECT_EQ(doc.paragraphs[1].alignment, kAlignRight);
    EXPECT_TRUE(doc.paragraphs[1].tabStops.empty());
    EXPECT_EQ(doc.paragraphs[2].alignment, kAlignLeft);
    EXPECT_EQ(doc.PlainText(), "a\tb\r\nc\r\nd\ve");
}

TEST(RtfReaderTest, CharactersComeOutAsUtf8) {
    struct Case {
        std::string body;
        std::string text;
    };
    const Case cases[] = {
        {"\\f2 a\\f0 ", "α"},                 // Symbol-font letter
        {"\\f2 W\\'b3\\f0 ", "Ω≥"},           // Symbol-font sign by hex
        {"\\'e4\\'df\\'80", "äß€"},           // Windows-1252
        {"\\u8364?x", "€x"},                  // Unicode, its replacement skipped
        {"\\uc0\\u945 x", "αx"},              // no replacement
        {"a\\{b\\}\\\\c", "a{b}\\c"},         // escaped braces and backslash
        {"Grün", "Grün"},                     // UTF-8 in the source stays
        // Bytes of UTF-8 form that are no character are read one by one in
        // Windows-1252: an encoded surrogate (ED A0 80: í, no-break space, €)
        // and U+002F in three bytes (E0 80 AF: à, €, ¯).
        {"a\xED\xA0\x80z", "aí\u00a0€z"},
        {"a\xE0\x80\xAFz", "aà€¯z"},
        {"a\\~b", "a\u00a0b"},                // non-breaking space
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(Read(kHeader + c.body + "}").PlainText(), c.text);
    }
}

TEST(RtfReaderTest, UnknownDestinationsAndWordsArePassedOver) {
    const Document doc =
        Read(kHeader + "{\\*\\generator Writer;}{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}\\deflang1033\\foo12 a{\\i b}c}");
    EXPECT_EQ(doc.PlainText(), "abc");
    ASSERT_EQ(doc.paragraphs[0].runs.size(), 3u);
    EXPECT_TRUE(doc.paragraphs[0].runs[1].format.italic);
    EXPECT_FALSE(doc.paragraphs[0].runs[2].format.italic);  // the group's format ends with it
}

TEST(RtfReaderTest, BrokenDocumentsAreReportedAndKeptAsFarAsRead) {
    bool ok = true;
    const Document open = Read("{\\rtf1 abc\\par de", &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(open.PlainText(), "abc\r\nde");
    const Document none = Read("plain text", &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(none.IsEmpty());
    Read("{\\rtf1 ok}", &ok);
    EXPECT_TRUE(ok);
}

TEST(RtfReaderTest, PlainTextIsOneParagraphPerLine) {
    EXPECT_EQ(PlainDocument("a\r\nb\nc").paragraphs.size(), 3u);
    EXPECT_EQ(PlainDocument("a\r\nb\nc").PlainText(), "a\r\nb\r\nc");
    EXPECT_TRUE(PlainDocument("").IsEmpty());
    EXPECT_EQ(SymbolCharacter('p'), "π");
    EXPECT_EQ(SymbolCharacter('1'), "1");
}
