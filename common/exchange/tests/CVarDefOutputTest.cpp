// The variable table as RTF, checked by the calls it makes to the RTF
// library in order (the library's recording side) and by the files it leaves.
#include <gtest/gtest.h>

#include <filesystem>

#include "ScopedCurrentDir.h"
#include "TempDir.h"
#include "calcdoc/CuVEXSubData.h"
#include "exchange/CVarDef.h"
#include "rtf/qvirtfx.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::ScopedCurrentDir;
using kostra::testing::TempDir;

namespace {

namespace fs = std::filesystem;

// A 1 x 1 pixel BMP, 24 bits.
const std::vector<unsigned char> kBmp = {
    'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,                          // file header
    40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0,  // info header
    0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                //
    0, 0, 255, 0};                                                           // one red pixel

// Fixture for tests that compare recorded library calls. The recorder is global, so each test
// starts with an empty log and recording on, and switches recording off at the end.
class VarTableOutput : public ::testing::Test {
protected:
    void SetUp() override {
        QVIRTFX_Reset();
        qvirtfx::test::ResetCallLog();
        qvirtfx::test::RecordCalls(true);
    }
    void TearDown() override { qvirtfx::test::RecordCalls(false); }

    // The calls of one WriteRtf, the output file's name replaced by <file>.
    std::vector<std::string> calls(CVarDef& table, BOOL pageForm) {
        const std::string file = m_dir.file("tabelle.rtf");
        // Clears the log again so that a second call within the same test returns just its own
        // entries.
        qvirtfx::test::ResetCallLog();
        table.WriteRtf(file, pageForm);
        std::vector<std::string> log = qvirtfx::test::CallLog();
        for (std::string& entry : log)
            if (const std::size_t at = entry.find(file); at != std::string::npos)
                entry.replace(at, file.size(), "<file>");
        return log;
    }

    // A table of every kind that prints: a heading, two variables, a
    // calculation line, an imported value, a sum, a picture without bytes, a
    // text and a variable without decimals.
    static void fillMixed(CVarDef& t) {
        t.SetCount(9);
        // The order here fixes the slot numbers that the casts below rely on: slot 0 must be a
        // heading, slot 4 an imported value, and so on. A change here needs the matching change
        // below.
        const int kinds[] = {CVarDef::kHeader,  CVarDef::kVariable, CVarDef::kVariable,
                             CVarDef::kFormula, CVarDef::kImpVal,   CVarDef::kTableSum,
                             CVarDef::kPicture, CVarDef::kText,     CVarDef::kVariable};
        for (int i = 0; i < 9; ++i) t.SetEntryType(i, kinds[i]);
        auto& heading = static_cast<CVarDef::CVarDefHeader&>(*t.GetEntry(0));
        heading.title = "Abmessungen";
        heading.format = CVarDef::kBold;
        auto& b = static_cast<CVarDef::CVarDefVariable&>(*t.GetEntry(1));
        b.desc = "Breite";
        b.varName = "b";
        b.val = 0.3;
        b.unit = "m";
        auto& a = static_cast<CVarDef::CVarDefVariable&>(*t.GetEntry(2));
        a.desc = "Fläche";
        a.varName = "A";
        // A formula on the row above: 0.3 * 2 = 0.6, printed with three decimals as 0.600.
        a.val = CDouble("b*2");
        a.unit = "m";
        a.digits = 3;
        auto& line = static_cast<CVarDef::CVarDefFormula&>(*t.GetEntry(3));
        line.desc = "Summe plus";
        line.val = CDouble("b+1");
        line.unit = "m";
        auto& iv = static_cast<CVarDef::CVarDefImpVal&>(*t.GetEntry(4));
        iv.impVal.varPath = "P1\\Lasten\\Auflager A";
        iv.impVal.varName = "A1";
        iv.impVal.value = 12.5;
        iv.impVal.unit = "kN";
        iv.format = CVarDef::kItalic;
        // Has no unit, which is why the expected cell "s = 14.7 " ends in a blank.
        auto& sum = static_cast<CVarDef::CVarDefTableSum&>(*t.GetEntry(5));
        sum.desc = "Summe";
        sum.varName = "s";
        sum.digits = 1;
        auto& text = static_cast<CVarDef::CVarDefText&>(*t.GetEntry(7));
        text.text = "Ende";
        // A height of 10 appears in the output as \fs20, since RTF counts font sizes in half
        // points.
        text.textHeight = 10;
        auto& c = static_cast<CVarDef::CVarDefVariable&>(*t.GetEntry(8));
        c.desc = "Wert c";
        c.varName = "c";
        c.val = 5.0;
        c.digits = 0;
        // Set so that the two forms can be told apart: the report form ends with a page control
        // word, the page form must leave it out.
        t.bPageBreak = 1;
        // The formulas and the sum get their values here, before a test writes the table.
        t.Recalculate();
    }

    TempDir m_dir;
};

}  // namespace

// Neighbouring rows with the same column layout go into one table. A table is closed when the
// layout changes from {6, 10} to {10, 6} or back, when a text follows, and at the end.
TEST_F(VarTableOutput, ReportFormSharesTablesPerGroupOfRows) {
    CVarDef table;
    fillMixed(table);
    // The whole log is compared, so a missing, additional or reordered call fails the test, not
    // just a wrong text.
    const std::vector<std::string> expected = {
        R"(1("<file>", 0, 1, 0, "nologo"))",
        R"(7(-2, "\b Abmessungen"))",
        // variables and the calculation line share one table
        R"(11(2, {6, 10}))", R"(12(0))",
        R"(18("\ql Breite"))", R"(18("\ql b = 0.30 m"))",
        R"(18("\ql Fläche"))", R"(18("\ql A = b*2 = 0.600 m"))",
        R"(18("\ql Summe plus"))", R"(18("\ql b+1 = 1.30 m"))",
        // an imported value switches to its own table
        R"(14())", R"(11(2, {10, 6}))", R"(12(0))",
        R"(18("\i \ql P1 - Lasten - Auflager A"))", R"(18("\ql A1 = 12.50 kN"))",
        // and the sum back to a named-row table: 0.30 + 0.60 + 1.30 + 12.50
        R"(14())", R"(11(2, {6, 10}))", R"(12(0))",
        R"(18("\ql Summe"))", R"(18("\ql s = 14.7 "))",
        // the picture has no bytes and leaves the table open; the text closes it
        R"(14())", R"(7(0, "\fs20 Ende"))",
        R"(11(2, {6, 10}))", R"(12(0))",
        R"(18("\ql Wert c"))", R"(18("\ql c = 5 "))",
        R"(14())", R"(3("{\page}"))", R"(2(0))"};
    EXPECT_EQ(calls(table, FALSE), expected);
    // The log shows what was requested; this line checks that the text also reached the file on
    // disk.
    EXPECT_NE(ReadFileBytes(m_dir.file("tabelle.rtf")).find("b = 0.30 m"), std::string::npos);
}

// Here a table is opened and closed for each named row, even between rows of the same layout.
// Name, formula and number stand between \cf2 and \cf1 with the unit behind them, and an imported
// value is written with "==" instead of "=".
TEST_F(VarTableOutput, PageFormHasOneTablePerNamedRowAndNoPageBreak) {
    CVarDef table;
    fillMixed(table);
    // The picture without bytes leaves no trace between the sum and the text, and the page break
    // set in the table does not appear before the final call.
    const std::vector<std::string> expected = {
        R"(1("<file>", 0, 1, 0, "nologo"))",
        R"(7(-2, "\b Abmessungen"))",
        R"(11(2, {6, 10}))", R"(12(0))", R"(18("\ql Breite"))", R"(18("\ql\cf2 b = 0.30\cf1  m"))", R"(14())",
        R"(11(2, {6, 10}))", R"(12(0))", R"(18("\ql Fläche"))", R"(18("\ql\cf2 A = b*2 = 0.600\cf1  m"))", R"(14())",
        R"(11(2, {6, 10}))", R"(12(0))", R"(18("\ql Summe plus"))", R"(18("\ql\cf2 b+1 = 1.30\cf1  m"))", R"(14())",
        R"(11(2, {10, 6}))", R"(12(0))", R"(18("\i \ql P1 - Lasten - Auflager A"))",
        R"(18("\ql\cf2 A1 == 12.50\cf1  kN"))", R"(14())",
        R"(11(2, {6, 10}))", R"(12(0))", R"(18("\ql Summe"))", R"(18("\ql\cf2 s = 14.7\cf1  "))", R"(14())",
        R"(7(0, "\fs20 Ende"))",
        R"(11(2, {6, 10}))", R"(12(0))", R"(18("\ql Wert c"))", R"(18("\ql\cf2 c = 5\cf1  "))", R"(14())",
        R"(2(0))"};
    EXPECT_EQ(calls(table, TRUE), expected);
}

TEST_F(VarTableOutput, AnEmptyTableIsOpenedAndClosed) {
    CVarDef table;
    table.bPageBreak = 1;
    // Without rows the report form still makes the closing call and writes the page break.
    EXPECT_EQ(calls(table, FALSE), (std::vector<std::string>{R"(1("<file>", 0, 1, 0, "nologo"))", R"(14())",
                                                             R"(3("{\page}"))", R"(2(0))"}));
    // The page form closes its tables row by row, so with no rows nothing stands between opening
    // and closing the document.
    EXPECT_EQ(calls(table, TRUE), (std::vector<std::string>{R"(1("<file>", 0, 1, 0, "nologo"))", R"(2(0))"}));
}

TEST(CVarDefFormat, PutsTheControlWordsInFront) {
    struct Case {
        int format;
        int textHeight;
        const char* expected;
    };
    // Words are put in front one after another, so the one for bold ends up nearest the text and
    // the font size comes first. 63 sets all six low bits and yields six words. The size word
    // doubles the height, 12 giving \fs24, and a height of 0 gives none.
    const Case kCases[] = {
        {0, 0, "A"},
        {CVarDef::kBold, 0, "\\b A"},
        {CVarDef::kBold | CVarDef::kUnderlined, 12, "\\fs24 \\ul \\b A"},
        {63, 10, "\\fs20 \\qj \\qr \\qc \\ul \\i \\b A"},
        {CVarDef::kRight, 0, "\\qr A"},
    };
    for (const Case& c : kCases) {
        std::string text = "A";
        CVarDef::ApplyFormat(text, c.format, c.textHeight);
        EXPECT_EQ(text, c.expected) << c.format << " " << c.textHeight;
    }
}

TEST_F(VarTableOutput, PicturesGoThroughAFixedNameInAPrivateFolder) {
    TempDir project;
    // The current folder becomes the project folder, so a temporary file written under a relative
    // name would land there and be noticed.
    const ScopedCurrentDir here(project.path());
    // Carries the very name used for temporary pictures; its content must survive the output.
    const std::string existing = project.write("temp.png", "not to be touched");
    struct Case {
        const char* storedName;
        const char* temporaryName;
    };
    const Case kCases[] = {
        {"bild.png", "temp.png"},
        {"..\\..\\etc\\bild.BMP", "temp.BMP"},  // folders in a stored name play no part
        {"a/b.p/ng", "temp"},                   // an extension of other characters is dropped
        {"ohne", "temp"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.storedName);
        CVarDef table;
        table.SetCount(2);
        table.SetEntryType(0, CVarDef::kPicture);
        table.SetEntryType(1, CVarDef::kSkizze);
        auto& picture = static_cast<CVarDef::CVarDefPicture&>(*table.GetEntry(0));
        picture.fileName = c.storedName;
        picture.fileBuffer = kBmp;
        picture.dWidth = 4;
        // The size is set for the picture but not for the sketch, hence 4, 3 in the first call and
        // 0, 0 in the second.
        picture.dHeight = 3;
        auto& sketch = static_cast<CVarDef::CVarDefSkizze&>(*table.GetEntry(1));
        sketch.fileBuffer = kBmp;
        const std::vector<std::string> log = calls(table, FALSE);
        // Opening, two pictures, the closing of the table and the end of the document make five.
        // The lines below index into the log, so a different size must stop the test.
        ASSERT_EQ(log.size(), 5u);
        const fs::path tmp = fs::temp_directory_path();
        const std::string picturePrefix = "9(\"" + tmp.string() + "/kostra-";
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix.
        EXPECT_EQ(log[1].rfind(picturePrefix, 0), 0u) << log[1];
        // The last part of the path is the fixed name. Of the stored name at most the extension is
        // taken over, as in "temp.BMP" for "bild.BMP" below other folders.
        EXPECT_NE(log[1].find(std::string("/") + c.temporaryName + "\", 0, 4, 3)"), std::string::npos) << log[1];
        EXPECT_NE(log[2].find("/temp.emf\", 0, 0, 0)"), std::string::npos) << log[2];
        // The folder went with the output; the bytes reached the document.
        const std::string folder = log[1].substr(3, log[1].rfind('/') - 3);
        // The folder was cut out of the recorded call: three characters for 9(" are skipped and
        // the text ends before the last slash. It must be gone once the output is finished.
        EXPECT_FALSE(fs::exists(folder)) << folder;
        EXPECT_NE(ReadFileBytes(m_dir.file("tabelle.rtf")).find("\\pict"), std::string::npos);
    }
    EXPECT_EQ(ReadFileBytes(existing), "not to be touched");
    // One entry remains in the project folder, the file placed there at the start.
    EXPECT_EQ(std::distance(fs::directory_iterator(project.path()), fs::directory_iterator()), 1);
}

// Follows the table into the text object of the calculation document: the output goes through a
// temporary file beside the position, is loaded, and the file is removed.
TEST_F(VarTableOutput, CopyToRichTextHandsThePageFormToTheCalculationDocument) {
    // The document gets this name but is not saved, so the folder can be expected to be empty
    // after the copy.
    const std::string position = m_dir.file("P1.qvx");
    QVDOMHANDLE doc = QVDOM_CreateDoc(position);
    CVarDef table;
    table.SetPositionDocument(&doc);
    fillMixed(table);
    CuVEXSubData data;
    // Old content that the copy must replace, not extend; the single block and the start "{\rtf1"
    // check this.
    data.m_rtf.SetText("alter Text");
    table.CopyToRichText(data);

    ASSERT_EQ(data.m_rtf.GetBlockCount(), 1);
    const std::string text = data.m_rtf.GetText();
    // The block size counts one byte more than the text, for the terminating zero.
    EXPECT_EQ(static_cast<std::size_t>(data.m_rtf.GetBlockSize(0)), text.size() + 1);
    EXPECT_EQ(text.rfind("{\\rtf1", 0), 0u);
    // The blue in the colour table must be 7, 13, 255. The next line makes sure that pure blue is
    // not left beside it.
    EXPECT_NE(text.find("\\red7\\green13\\blue255"), std::string::npos);
    EXPECT_EQ(text.find("\\red0\\green0\\blue255"), std::string::npos);
    // The colour words show that the page form was used; the report form writes the same row
    // without them.
    EXPECT_NE(text.find("\\cf2 b = 0.30\\cf1"), std::string::npos);
    EXPECT_EQ(data.m_bIsEmpty, 0);
    EXPECT_TRUE(data.m_bRepaste);
    // The temporary file next to the position is gone again.
    EXPECT_FALSE(fs::exists(m_dir.file("P1.tmp.rtf")));
    EXPECT_TRUE(fs::is_empty(m_dir.path()));
    const std::vector<std::string>& log = qvirtfx::test::CallLog();
    ASSERT_FALSE(log.empty());
    // The temporary name is that of the position with its extension replaced by ".tmp.rtf".
    EXPECT_EQ(log.front(), "1(\"" + m_dir.file("P1.tmp.rtf") + "\", 0, 1, 0, \"nologo\")");
    QVDOM_CloseDoc(doc);

    // A position without a file uses a folder of its own.
    QVDOMHANDLE none = 0;
    // The table is given the address of a handle, here one that holds 0 and so names no file.
    table.SetPositionDocument(&none);
    CuVEXSubData other;
    table.CopyToRichText(other);
    EXPECT_NE(other.m_rtf.GetText().find("\\cf2 b = 0.30\\cf1"), std::string::npos);
    // Still empty: the second copy left nothing beside the first position.
    EXPECT_TRUE(fs::is_empty(m_dir.path()));
}
