#include "calcdoc/CRtfTableMap.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "TempDir.h"
#include "rtf/qvirtfx.h"

using kostra::testing::TempDir;
using ColorTable = CRtfColorTable;
using FontTable = CRtfFontTable;
using StyleTable = CRtfStyleTable;

namespace {

CRtfBuffer buffer(const std::string& text) {
    CRtfBuffer b;
    b.SetText(text);
    return b;
}

// A report template: Arial 0, Times 1, Courier 3 (no font 2); black and
// blue; the styles Normal 0 and heading 1.
const char kTemplate[] =
    "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}{\\f3\\fmodern Courier New;}}\r\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
    "{\\stylesheet{\\s0\\f0\\fs20 Normal;}{\\s1\\b\\f0\\fs32 heading 1;}}\r\n\\pard\\par}";

}  // namespace

TEST(CRtfTableMap, ParsesEachKindOfTable) {
    const CRtfBuffer doc = buffer(
        "{\\rtf1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\froman\\fprq2\\fcharset0{\\*\\panose 02020603050405020304}Times New Roman;}{\\f2\\fswiss Arial;}}"
        "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}"
        "{\\stylesheet{\\s0 Normal;}{\\s3\\sbasedon0 Titel ;}}x}");
    const std::string text = doc.GetText();

    FontTable fonts;
    int start = -1, end = -1;
    fonts.Parse(doc, "\\fonttbl", start, end);
    ASSERT_EQ(fonts.GetCount(), 3);
    EXPECT_EQ(fonts.GetKey(0), "Arial");
    EXPECT_EQ(fonts.GetKey(1), "Times New Roman");  // the panose group is no part of the name
    EXPECT_EQ(fonts.GetKey(2), "Arial_");           // a repeated name is made unique
    EXPECT_EQ(fonts.GetNumber(2), 2);
    EXPECT_EQ(start, static_cast<int>(text.find("\\fonttbl")));
    EXPECT_EQ(text[static_cast<std::size_t>(end)], '}');  // fonts end on the table's brace
    EXPECT_EQ(text.substr(static_cast<std::size_t>(end) + 1, 9), "{\\colortb");

    ColorTable colors;
    colors.Parse(doc, "\\colortbl", start, end);
    ASSERT_EQ(colors.GetCount(), 3);
    EXPECT_EQ(colors.GetKey(0), "default");
    EXPECT_EQ(colors.GetKey(2), "\\red7\\green13\\blue255");
    EXPECT_EQ(colors.GetNumber(2), 2);
    EXPECT_EQ(text.substr(static_cast<std::size_t>(end), 2), "{\\");  // colours end past the brace

    StyleTable styles;
    styles.Parse(doc, "\\stylesheet", start, end);
    ASSERT_EQ(styles.GetCount(), 2);
    EXPECT_EQ(styles.GetKey(1), "Titel");  // style names are trimmed
    EXPECT_EQ(styles.GetNumber(1), 3);
    EXPECT_EQ(styles.GetFreeNumber(), 1);
    EXPECT_EQ(fonts.GetFreeNumber(), 3);
    EXPECT_EQ(colors.GetFreeNumber(), 3);
    // Out of range: nothing, no fault.
    EXPECT_EQ(fonts.GetKey(7), "");
    EXPECT_EQ(fonts.GetNumber(-1), -1);

    FontTable none;
    none.Parse(buffer("{\\rtf1 x}"), "\\fonttbl", start, end);
    EXPECT_EQ(start, -1);
    EXPECT_EQ(end, -1);
}

TEST(CRtfTableMap, ReadsTheColourTable) {
    const CRtfBuffer doc = buffer("{\\rtf1{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}x}");
    std::vector<COLORREF> colors;
    ReadColorTable(doc, colors);
    EXPECT_EQ(colors, (std::vector<COLORREF>{0, 0, 0xFF0D07}));
    EXPECT_EQ(GetColorIndex(doc, RGB(7, 13, 255)), 2);
    EXPECT_EQ(GetColorIndex(doc, RGB(1, 2, 3)), 1);  // missing: 1
    EXPECT_FALSE(HasColor(doc, RGB(1, 2, 3)));
    ReadColorTable(buffer("{\\rtf1 x}"), colors);
    EXPECT_TRUE(colors.empty());
}

TEST(CRtfTableMap, RenumbersEveryDigitOfAReference) {
    // Four digits are read whole (only three were read before, leaving the
    // fourth behind the new number).
    CRtfBuffer doc = buffer("\\cf1002 a \\cf2 b \\cf100 c \\cf d \\cfpat3 e");
    ColorTable table;
    table.RenumberReferences({2, 1002}, {9, 5}, "\\cf", doc, -1, -1);
    EXPECT_EQ(doc.GetText(), "\\cf5 a \\cf9 b \\cf100 c \\cf d \\cfpat3 e");
    EXPECT_EQ(doc.GetBlockCount(), 1);
    // The last equal old number decides; a range is left alone.
    doc.SetText("\\f1 x \\f1 y");
    table.RenumberReferences({1, 1}, {3, 4}, "\\f", doc, 0, 2);
    EXPECT_EQ(doc.GetText(), "\\f1 x \\f4 y");
}

// A table of thousands of fonts (one name again and again, or as many
// names) keeps its keys, names and free numbers: each name resumes its marks
// where its last key ended, and a number given up is free again.
TEST(CRtfTableMap, ThousandsOfFontsKeepTheirKeysAndNumbers) {
    std::string table = "{\\rtf1{\\fonttbl";
    for (int i = 0; i < 3000; ++i) table += "{\\f" + std::to_string(i) + "\\fnil " + (i % 2 ? "Arial" : "A_rial") + ";}";
    FontTable fonts;
    int start = -1, end = -1;
    fonts.Parse(buffer(table + "}x}"), "\\fonttbl", start, end);
    ASSERT_EQ(fonts.GetCount(), 3000);
    // "A_rial" is a name of its own; the second "Arial" takes "Arial_", the
    // third "Arial__", while the second "A_rial" finds "A_rial_" free.
    EXPECT_EQ(fonts.GetKey(1), "Arial");
    EXPECT_EQ(fonts.GetKey(2), "A_rial_");
    EXPECT_EQ(fonts.GetKey(2999), "Arial" + std::string(1499, '_'));
    EXPECT_EQ(fonts.GetName(2999), "Arial");
    EXPECT_EQ(fonts.GetName(2), "Arial");  // a name's own "_" goes too, as the keys' did
    EXPECT_EQ(fonts.FindKey("Arial" + std::string(1499, '_')), 2999);
    EXPECT_EQ(fonts.GetFreeNumber(), 3000);
    fonts.Renumber(7, 5000);
    EXPECT_EQ(fonts.GetFreeNumber(), 7);
    fonts.AddEntry(7, "{\\f7 Neu;}", "Neu");
    EXPECT_EQ(fonts.GetFreeNumber(), 3000);
}

TEST(AdaptRtfToTemplate, MapsTheDocumentsTablesOntoTheTemplates) {
    TempDir dir;
    const std::string templatePath = dir.write("Vorlage.rtf", kTemplate);
    CRtfBuffer doc = buffer(
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fswiss Arial;}{\\f2\\fnil Calibri;}}\r\n"
        "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;\\red0\\green0\\blue255;}\r\n"
        "{\\stylesheet{\\s0 Normal;}{\\s1 Eigener;}}\r\n"
        "{\\*\\generator Msftedit 5.41.15.1503;}\\viewkind4\\uc1\\pard\\s1\\f0\\fs20\\cf2 a = 1\\cf1\\par\r\n"
        "\\f1 b\\f2 c\\cf3 d\\cb2 /*S+*/\\ulwave e\\ulwave f\\par\r\n"
        "[Seitenumbruch]\\trowd\\cellx1000\\pard\\intbl x\\cell\\row}\r\n");
    ASSERT_TRUE(AdaptRtfToTemplate(templatePath, doc));
    const std::string text = doc.GetText();
    // The document's own header is gone; the body begins at the generator group.
    EXPECT_EQ(text.rfind("{\\*\\generator Msftedit", 0), 0u) << text;
    EXPECT_EQ(text.find("\\fonttbl"), std::string::npos);
    // Arial twice: both map to the template's Arial 0. Calibri, which the
    // template lacks, gets the lowest free number, 2.
    EXPECT_NE(text.find("\\f0\\fs20"), std::string::npos) << text;
    EXPECT_NE(text.find("\\f0 b\\f2 c"), std::string::npos) << text;
    // Black stays 1, blue is the template's 2, and the formula colour, which
    // the template lacks, gets 3, the number a new colour of its three-entry
    // table would get.
    EXPECT_NE(text.find("\\cf3 a = 1\\cf1\\par"), std::string::npos) << text;
    EXPECT_NE(text.find("\\cf2 d\\cb3 "), std::string::npos) << text;
    // A new style gets the lowest number from 1 up that the template has
    // not: "Eigener" becomes 2; "\fs20" is never touched.
    EXPECT_NE(text.find("\\pard\\s2\\f0\\fs20"), std::string::npos) << text;
    // The editor's marks become report RTF.
    EXPECT_NE(text.find("\\viewkind1"), std::string::npos);
    EXPECT_NE(text.find("\\v S+\\v0 "), std::string::npos) << text;
    EXPECT_NE(text.find("\\v0 ef\\par"), std::string::npos) << text;  // wavy underlines go
    EXPECT_NE(text.find("\\page \\trowd\\trkeep\\cellx1000"), std::string::npos) << text;
    // The closing brace goes; the body is a fragment for the report.
    EXPECT_EQ(text.substr(text.size() - 6), "\\row\r\n");
    EXPECT_EQ(doc.GetBlockCount(), 1);
}

TEST(AdaptRtfToTemplate, LeavesReferencesInsideTheOwnTablesAlone) {
    TempDir dir;
    const std::string templatePath = dir.write("Vorlage.rtf", kTemplate);
    // The document's Courier is its font 0, the template's 3.
    CRtfBuffer doc = buffer(
        "{\\rtf1{\\fonttbl{\\f0\\fmodern Courier New;}}{\\stylesheet{\\s1\\f0 Normal;}}"
        "{\\*\\generator Msftedit 5.41;}\\f0 x}");
    ASSERT_TRUE(AdaptRtfToTemplate(templatePath, doc));
    EXPECT_EQ(doc.GetText(), "{\\*\\generator Msftedit 5.41;}\\f3 x");
    // Without a generator group the whole text stays, header included.
    doc.SetText("{\\rtf1{\\fonttbl{\\f0\\fmodern Courier New;}}\\f0 x}");
    ASSERT_TRUE(AdaptRtfToTemplate(templatePath, doc));
    EXPECT_EQ(doc.GetText(), "{\\rtf1{\\fonttbl{\\f0\\fmodern Courier New;}}\\f3 x");
}

TEST(AdaptRtfToTemplate, AMissingTemplateChangesNothing) {
    CRtfBuffer doc = buffer("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 x}");
    EXPECT_FALSE(AdaptRtfToTemplate("/nonexistent/Vorlage.rtf", doc));
    EXPECT_EQ(doc.GetText(), "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 x}");
}

TEST(AdaptRtfToTemplate, TheShippedTemplateHasTheTablesOfTheReports) {
    // The page's references are renumbered to the template and then written
    // into a report of the RTF library: both must number alike.
    TempDir dir;
    const std::string report = dir.file("leer.rtf");
    ASSERT_EQ(QVIRTFX_Open(report, 0, 1, 1, std::string("nologo\0", 8)), 1);
    ASSERT_EQ(QVIRTFX_Close(0), 1);
    std::string reportText, templateText;
    {
        std::ifstream a(report, std::ios::binary), b(std::string(KOSTRA_SOURCE_DIR) + "/data/Standard Vorlage.rtf",
                                                     std::ios::binary);
        reportText.assign(std::istreambuf_iterator<char>(a), {});
        templateText.assign(std::istreambuf_iterator<char>(b), {});
    }
    ASSERT_FALSE(templateText.empty());
    const auto same = [&](auto fresh, const char* keyword) {
        auto ofReport = fresh, ofTemplate = fresh;
        int s, e;
        ofReport.Parse(buffer(reportText), keyword, s, e);
        ofTemplate.Parse(buffer(templateText), keyword, s, e);
        ASSERT_EQ(ofReport.GetCount(), ofTemplate.GetCount()) << keyword;
        for (int i = 0; i < ofReport.GetCount(); ++i) {
            EXPECT_EQ(ofReport.GetKey(i), ofTemplate.GetKey(i)) << keyword;
            EXPECT_EQ(ofReport.GetNumber(i), ofTemplate.GetNumber(i)) << keyword;
        }
    };
    same(ColorTable(), "\\colortbl");
    same(FontTable(), "\\fonttbl");
    same(StyleTable(), "\\stylesheet");
}

TEST(ReplaceFontsExceptSymbol, KeepsOnlySymbol) {
    CRtfBuffer doc = buffer("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\ftech Symbol;}{\\f2 Arial;}}\\f1 x}");
    ReplaceFontsExceptSymbol(doc);
    EXPECT_EQ(doc.GetText(),
              "{\\rtf1{\\fonttbl {\\f0\\fswiss gill sans MT;}{\\f1\\ftech Symbol;}{\\f2 gill sans MT;}}\\f1 x}");
}
