#include "calcdoc/CuVEXSubData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CalcPage.h"
#include "Expectations.h"
#include "TempDir.h"
#include "frame/CRegSettings.h"
#include "qvscript/qvscript.h"
#include "rtf/qvirtfx.h"
#include "win/msgbox.h"

using kostra::testing::CalcPage;
using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;
using kostra::testing::TextsOf;

namespace {

// The position a page belongs to: a parser, a file name and a list of
// imported values.
class TestOwner : public CuVEXOwner {
public:
    CQVIParser& GetFormulaParser() override { return parser; }
    std::string GetPositionFileName() const override { return path; }
    std::vector<ImportedValue> GetImportedValues() const override { return imported; }
    void AddImportedValue(QVDOMHANDLE e) override {
        imported.push_back({QVDOM_GetString(e, "varPath"), QVDOM_GetString(e, "desc"), QVDOM_GetString(e, "varName"),
                            QVDOM_GetDouble(e, "value"), QVDOM_GetString(e, "unit")});
    }
    void RefreshImportedValues() override { ++refreshed; }

    CQVIParser parser;
    std::string path = "C:\\P\\Pos 1.qvx";
    std::vector<ImportedValue> imported;
    int refreshed = 0;
};

// A document with one element "uVEX" below its root.
class Doc {
public:
    explicit Doc(const std::string& xml = "<root><uVEX/></root>") {
        const std::string file = m_dir.write("pos.qvx", xml);
        m_doc = QVDOM_OpenDoc(file);
    }
    ~Doc() { QVDOM_CloseDoc(m_doc); }
    QVDOMHANDLE root() const { return QVDOM_GetRootElement(m_doc); }
    QVDOMHANDLE uvex() const { return QVDOM_FindFirstChild(root(), "uVEX"); }
    QVDOMHANDLE child(const char* name) const {
        QVDOMHANDLE e = QVDOM_FindFirstChild(root(), name);
        return e ? e : QVDOM_AddChildElement(root(), name);
    }

private:
    TempDir m_dir;
    QVDOMHANDLE m_doc = 0;
};

class UVexPage : public ::testing::Test {
protected:
    void SetUp() override {
        qvscript::test::ResetCallLog();
        qvscript::test::ResetMacroEditor();
        win::test::ResetMessageBoxes();
        // Macro files of this test's own, missing unless a test writes them.
        g_RegSettings.SetRegString("uVEX", "qviMacroFile", m_dir.file("VBScriptQVI.bas"));
        g_RegSettings.SetRegString("uVEX", "userMacroFile", m_dir.file("VBScriptUSER.bas"));
    }
    void TearDown() override {
        qvscript::test::SetStepLimit(0);
        qvirtfx::test::RecordCalls(false);
        qvirtfx::test::ResetCallLog();
    }
    std::vector<std::string> executed() const {
        std::vector<std::string> out;
        for (const std::string& line : qvscript::test::CallLog())
            if (line.rfind("Execute(", 0) == 0) out.push_back(line.substr(line.find(", ") + 2));
        return out;
    }

    TempDir m_dir;
};

}  // namespace

// A page whose stored bytes cannot be read (damaged base64) was saved as an
// empty page, the whole sheet gone: its text stays as the file has it until
// the page holds something new in its place.
TEST_F(UVexPage, DamagedBytesAreWrittenBackAsTheyStoodNeverEmpty) {
    const std::string damagedRtf = "e1xydGYx\x01XGFuc2k=";
    const std::string damagedScript = "RGltIHg6IHggPSAx=====";
    Doc doc("<root><uVEX iPage=\"1\" isEmpty=\"0\"/></root>");
    QVDOM_SetString(doc.uvex(), "rtfData", damagedRtf);
    QVDOM_SetString(doc.uvex(), "VBScript", damagedScript);
    CuVEXSubData page;
    page.Load(doc.uvex());
    EXPECT_EQ(page.m_rtf.GetBlockSize(0), 0);
    page.Save(doc.uvex(), 0);
    EXPECT_EQ(QVDOM_GetString(doc.uvex(), "rtfData"), damagedRtf);
    EXPECT_EQ(QVDOM_GetString(doc.uvex(), "VBScript"), damagedScript);

    // A page written anew replaces them.
    const std::string rtf = CalcPage({"a = 1"});
    page.m_rtf.SetText(rtf);
    page.m_vbScript = "Dim y\n";
    page.Save(doc.uvex(), 0);
    EXPECT_EQ(QVDOM_GetBinDataVector(doc.uvex(), "rtfData").size(), rtf.size() + 1);
    EXPECT_EQ(QVDOM_GetString(doc.uvex(), "VBScript"), "RGltIHkK");
}

TEST_F(UVexPage, ReadsAndWritesItsElement) {
    Doc doc(
        "<root><uVEX iPage=\"3\" isEmpty=\"0\">"
        "<tableProp nCol=\"3\" nRow=\"4\" nWidth=\"150\" colWidth_0=\"1000\" numOfDefaultText=\"1\" defaultText_0=\"Pos\"/>"
        "<searchReplaceSettings searchStr=\"M\" replaceStr=\"N\" bWord=\"1\" bCase=\"1\" bDirection=\"0\"/>"
        "<matImportSettings lastPath=\"Beton\" lastObj=\"C30/37\"><pathCheck path=\"Beton\\C30/37\" check=\"1\"/>"
        "</matImportSettings>"
        "<exportValues><exportValue desc=\"Auflager A\" varName=\"A\" val=\"12.5\" unit=\"kN\"/></exportValues>"
        "<inputValues><inputValue desc=\"Länge\" varName=\"l\" val=\"6\" unit=\"m\"/></inputValues>"
        "</uVEX></root>");
    const std::string rtf = CalcPage({"a = 1"});
    QVDOM_SetBinData(doc.uvex(), "rtfData", static_cast<long>(rtf.size() + 1), rtf.c_str(), 1);
    QVDOM_SetBinData(doc.uvex(), "VBScript", 13, "Dim x: x = 1\n", 1);

    CuVEXSubData page;
    page.Load(doc.uvex());
    EXPECT_EQ(page.m_nPage, 3);
    EXPECT_EQ(page.m_bIsEmpty, 0);
    EXPECT_EQ(page.m_rtf.GetBlockCount(), 1);
    EXPECT_EQ(page.m_rtf.GetText(), rtf);
    EXPECT_EQ(page.m_vbScript, "Dim x: x = 1\n");
    // "nCol" 3 with only the first width: the others read 0.
    EXPECT_EQ(page.m_tableProp.colWidths, (std::vector<int>{1000, 0, 0}));
    EXPECT_EQ(page.m_tableProp.nRow, 4);
    EXPECT_EQ(page.m_tableProp.defaultTexts, (std::vector<std::string>{"Pos"}));
    EXPECT_EQ(page.m_searchText, "M");
    EXPECT_EQ(page.m_nDirection, 0);
    EXPECT_EQ(page.m_pathChecks.at("Beton\\C30/37"), 1);
    ASSERT_EQ(page.m_exportValues.size(), 1u);
    EXPECT_EQ(page.m_exportValues[0].val, 12.5);
    ASSERT_EQ(page.m_inputValues.size(), 1u);
    EXPECT_EQ(page.m_inputValues[0].desc, "Länge");

    // Written into a fresh element, the page reads back the same.
    Doc copy;
    page.Save(copy.uvex(), copy.child("exports"));
    CuVEXSubData again;
    again.Load(copy.uvex());
    EXPECT_EQ(again.m_rtf.GetText(), rtf);
    EXPECT_EQ(again.m_vbScript, page.m_vbScript);
    EXPECT_EQ(again.m_tableProp.colWidths, page.m_tableProp.colWidths);
    EXPECT_EQ(QVDOM_GetInt(QVDOM_FindFirstChild(copy.uvex(), "tableProp"), "nCol"), 3);
    EXPECT_EQ(again.m_pathChecks, page.m_pathChecks);
    EXPECT_EQ(again.m_inputValues[0].varName, "l");
    EXPECT_EQ(again.m_nPage, 3);

    // Read twice without a reset, the values double.
    again.Load(copy.uvex());
    EXPECT_EQ(again.m_exportValues.size(), 2u);
    EXPECT_EQ(again.m_inputValues.size(), 2u);
    EXPECT_EQ(again.m_rtf.GetBlockCount(), 2);
}

TEST_F(UVexPage, StartsWithDefaultsAndResetsOnlyTheDocument) {
    CuVEXSubData page;
    EXPECT_EQ(page.m_tableProp.colWidths, (std::vector<int>{2835, 850, 283, 2948, 397, 964, 737}));
    EXPECT_EQ(page.m_tableProp.nCol, 7);
    EXPECT_EQ(page.m_tableProp.nRow, 2);
    EXPECT_EQ(page.m_bIsEmpty, 1);
    EXPECT_EQ(page.m_nDirection, 1);
    EXPECT_NE(page.MacroSession(), 0);

    Doc doc("<root><uVEX isEmpty=\"0\" iPage=\"4\"/></root>");  // no "tableProp": the seven columns stay
    page.Load(doc.uvex());
    EXPECT_EQ(page.m_tableProp.colWidths.size(), 7u);
    page.m_searchText = "M";
    page.m_vbScript = "Dim x";
    page.m_exportValues.push_back({"a", "a", "m", 1});
    page.m_bRepaste = true;
    page.Reset();
    EXPECT_EQ(page.m_vbScript, "");
    EXPECT_TRUE(page.m_exportValues.empty());
    EXPECT_EQ(page.m_rtf.GetBlockCount(), 0);
    EXPECT_EQ(page.m_bIsEmpty, 1);
    EXPECT_EQ(page.m_nPage, 1);
    EXPECT_EQ(page.m_searchText, "M");
    EXPECT_EQ(page.m_tableProp.colWidths.size(), 7u);
}

TEST_F(UVexPage, FilesItsExportsByTheirDescriptions) {
    Doc doc;
    CuVEXSubData page;
    page.m_exportValues = {{"", "q", "kN/m", 7.5}, {"A\\B", "B", "kN", 2}, {"A\\C", "C", "kN", 3}};
    const QVDOMHANDLE exports = doc.child("exports");
    page.Save(doc.uvex(), exports);
    page.m_exportValues[0].val = 8;
    page.Save(doc.uvex(), exports);
    // An empty description files the value under its variable name, and a
    // second save updates the same element.
    const QVDOMHANDLE q = QVDOM_FindFirstChildWithAttr(exports, "desc", "q");
    ASSERT_NE(q, 0);
    EXPECT_EQ(QVDOM_GetElementName(q), "value");
    EXPECT_EQ(QVDOM_GetDouble(q, "val"), 8);
    EXPECT_EQ(QVDOM_FindNextChildWithAttr(q, "desc", "q"), 0);
    // "A\B" and "A\C" share the folder "A".
    const QVDOMHANDLE folder = QVDOM_FindFirstChildWithAttr(exports, "desc", "A");
    ASSERT_NE(folder, 0);
    EXPECT_EQ(QVDOM_GetElementName(folder), "folder");
    EXPECT_EQ(QVDOM_FindNextChildWithAttr(folder, "desc", "A"), 0);
    const QVDOMHANDLE b = QVDOM_FindFirstChildWithAttr(folder, "desc", "A\\B");
    EXPECT_EQ(QVDOM_GetString(b, "varName"), "B");
    EXPECT_EQ(QVDOM_GetString(QVDOM_FindFirstChildWithAttr(folder, "desc", "A\\C"), "unit"), "kN");
    // The page's own list is written once, whatever was there.
    int n = 0;
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(QVDOM_FindFirstChild(doc.uvex(), "exportValues"), "exportValue"); e;
         e = QVDOM_FindNextChild(e, "exportValue"))
        ++n;
    EXPECT_EQ(n, 3);
}

TEST_F(UVexPage, HandsImportedValuesToItsOwnerOnly) {
    const char* xml =
        "<root><uVEX><importValues><importValue varPath=\"Pos1\\Nachweis\\As\" desc=\"Bewehrung\" varName=\"As\" "
        "value=\"4.5\" unit=\"cm²\"/></importValues></uVEX></root>";
    {
        // Without owner there is no table to take them: skipped, and kept in the element.
        Doc doc(xml);
        CuVEXSubData page;
        page.Load(doc.uvex());
        page.Save(doc.uvex(), 0);
        EXPECT_NE(QVDOM_FindFirstChild(doc.uvex(), "importValues"), 0);
    }
    Doc doc(xml);
    TestOwner owner;
    CuVEXSubData page;
    page.m_pOwner = &owner;
    page.Load(doc.uvex());
    ASSERT_EQ(owner.imported.size(), 1u);
    EXPECT_EQ(owner.imported[0].varPath, "Pos1\\Nachweis\\As");
    // The owner's table writes them from now on: saved here as well, they
    // would be read a second time.
    page.Save(doc.uvex(), doc.child("exports"));
    EXPECT_EQ(QVDOM_FindFirstChild(doc.uvex(), "importValues"), 0);

    // An imported value is defined under its source path.
    page.m_rtf.SetText(CalcPage({"As2 = 2*As = 0.00 [cm²]"}));
    page.UpdateVariables(FALSE);
    std::vector<std::string> names, descriptions, units;
    std::vector<double> values;
    owner.parser.CollectVariables(names, descriptions, units, values);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "Pos1\\Nachweis\\As");
    EXPECT_EQ(descriptions[0], "Bewehrung");
    EXPECT_EQ(values[1], 9.0);
    EXPECT_NE(page.m_rtf.GetText().find("As2 = 2*As = 9.00 [cm²]"), std::string::npos);

    page.RefreshAndUpdate();
    EXPECT_EQ(owner.refreshed, 1);
}

TEST_F(UVexPage, RunsTheDocumentMacrosWithThePositionsNameAndFolder) {
    TestOwner owner;
    CuVEXSubData page;
    page.m_vbScript =
        "Dim gName, gFolder\n"
        "Sub OnInitDocument(name, folder)\ngName = name: gFolder = folder\nEnd Sub\n"
        "Function Wer()\nWer = gName & \"|\" & gFolder\nEnd Function\n";
    Doc doc;
    page.Load(doc.uvex());  // no owner: no document macro
    EXPECT_TRUE(executed().empty());
    page.m_vbScript =
        "Dim gName, gFolder\n"
        "Sub OnInitDocument(name, folder)\ngName = name: gFolder = folder\nEnd Sub\n"
        "Function Wer()\nWer = gName & \"|\" & gFolder\nEnd Function\n";
    page.m_pOwner = &owner;
    page.Load(doc.uvex());
    EXPECT_EQ(QVSCRIPT_Execute(page.MacroSession(), "Wer()"), 0);
    EXPECT_EQ(QVSCRIPT_GetStrResult(page.MacroSession()), "Pos 1|C:\\P");
    EXPECT_EQ(executed().front(), "\"OnInitDocument( \"Pos 1\", \"C:\\P\")\") = 0");

    // A quote in a file name cannot end the text it is passed in.
    owner.path = "/tmp/a\"b/x\") : Wer(.qvx";
    qvscript::test::ResetCallLog();
    page.RunDocumentMacro(1);
    EXPECT_EQ(QVSCRIPT_Execute(page.MacroSession(), "Wer()"), 0);
    EXPECT_EQ(QVSCRIPT_GetStrResult(page.MacroSession()), "x\") : Wer(|/tmp/a\"b");
    // Other kinds send an empty text.
    qvscript::test::ResetCallLog();
    page.RunDocumentMacro(7);
    EXPECT_EQ(executed(), (std::vector<std::string>{"\"\") = 0"}));
}

TEST_F(UVexPage, OffersMacroErrorsForCorrectionUnlessQuiet) {
    const std::string shared = m_dir.write("VBScriptQVI.bas", "Function Eins()\nEins = (1\nEnd Function\n");
    m_dir.write("VBScriptUSER.bas", "Function Zwei()\nZwei = 2\nEnd Function\n");
    CuVEXSubData page;
    EXPECT_TRUE(page.LoadMacros(TRUE));
    EXPECT_TRUE(qvscript::test::MacroEditorLog().empty());

    qvscript::test::ScriptMacroEditorAnswer("Function Eins()\nEins = 1\nEnd Function\n");
    qvscript::test::ResetCallLog();
    EXPECT_FALSE(page.LoadMacros(FALSE));
    ASSERT_EQ(qvscript::test::MacroEditorLog().size(), 1u);
    const auto& shown = qvscript::test::MacroEditorLog()[0];
    EXPECT_EQ(shown.text, "Function Eins()\nEins = (1\nEnd Function\n");
    EXPECT_EQ(shown.line, 2);
    EXPECT_FALSE(shown.error.empty());
    // The user file was not loaded; the shared file holds the correction.
    for (const std::string& line : qvscript::test::CallLog()) EXPECT_EQ(line.find("VBScriptUSER"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(shared), "Function Eins()\nEins = 1\nEnd Function\n");
    EXPECT_TRUE(page.LoadMacros(FALSE));
    EXPECT_EQ(QVSCRIPT_Execute(page.MacroSession(), "Eins() + Zwei()"), 3);

    // The page's own text with an error becomes what the user left.
    page.m_vbScript = "Function Drei(\n";
    qvscript::test::ScriptMacroEditorAnswer("Function Drei()\nDrei = 3\nEnd Function\n");
    EXPECT_FALSE(page.LoadMacros(FALSE));
    EXPECT_EQ(page.m_vbScript, "Function Drei()\nDrei = 3\nEnd Function\n");
    EXPECT_TRUE(page.LoadMacros(FALSE));
}

TEST_F(UVexPage, RecalculatesFromImportedValuesAndDropsExportsOfUnknownVariables) {
    TestOwner owner;
    owner.parser.SetVariable("alt", "", "", 1);
    owner.imported.push_back({"P1\\Last", "Last", "q", 7.5, "kN/m"});
    CuVEXSubData page;
    page.m_pOwner = &owner;
    page.m_vbScript =
        "Dim n\nSub OnStartCalculation(name, folder)\nn = n + 1\nEnd Sub\n"
        "Function Aufrufe()\nAufrufe = n\nEnd Function\n";
    page.LoadMacros(TRUE);
    page.m_rtf.SetText(CalcPage({"l = 6,00 [m]", "M = q*l*l/8 = 0.00 [kNm]", "c = 1/0 = 0.00"}));
    page.m_exportValues = {{"Moment", "M", "kNm", 0}, {"Alt", "alt", "", 1}, {"Null", "c", "", 0}, {"Leer", "", "", 0}};
    page.Recalculate(page.m_rtf, nullptr, nullptr);
    EXPECT_NE(page.m_rtf.GetText().find("M = q*l*l/8 = 33.75 [kNm]"), std::string::npos);
    // "alt" went with the emptied parser, and a blank name names nothing;
    // "c" is kept with what its division by zero left.
    ASSERT_EQ(page.m_exportValues.size(), 2u);
    EXPECT_EQ(page.m_exportValues[0].varName, "M");
    EXPECT_DOUBLE_EQ(page.m_exportValues[0].val, 33.75);
    EXPECT_EQ(page.m_exportValues[1].varName, "c");
    EXPECT_EQ(QVSCRIPT_Execute(page.MacroSession(), "Aufrufe()"), 1);

    // Without owner, or with a text of two blocks, nothing happens.
    CuVEXSubData alone;
    alone.m_rtf.SetText(CalcPage({"a = 1 = 0.00"}));
    alone.Recalculate(alone.m_rtf, nullptr, nullptr);
    alone.UpdateVariables(FALSE);
    EXPECT_NE(alone.m_rtf.GetText().find("a = 1 = 0.00"), std::string::npos);
    page.m_rtf.AppendBlock("x", 2);
    owner.parser.RemoveAllVariables();
    page.UpdateVariables(FALSE);
    std::vector<std::string> names, descriptions, units;
    std::vector<double> values;
    EXPECT_EQ(owner.parser.CollectVariables(names, descriptions, units, values), 0);
}

TEST_F(UVexPage, AMacroThatMisbehavesEndsWithItsErrorAndLeavesThePageIntact) {
    qvscript::test::SetStepLimit(20000);
    TestOwner owner;
    CuVEXSubData page;
    page.m_pOwner = &owner;
    page.m_vbScript =
        "Function Datei(x)\nSet fs = CreateObject(\"Scripting.FileSystemObject\")\n"
        "Set f = fs.OpenTextFile(\"/etc/passwd\")\nDatei = 1\nEnd Function\n"
        "Function Ewig(x)\nDo\nx = x + 1\nLoop\nEnd Function\n"
        "Sub OnStartCalculation(name, folder)\nWhile True\nWend\nEnd Sub\n";
    page.LoadMacros(TRUE);
    page.m_rtf.SetText(CalcPage({"a = @Datei(1) = 0.00", "b = @Ewig(1) = 0.00", "c = 2*3 = 0.00"}));
    page.Recalculate(page.m_rtf, nullptr, nullptr);
    const std::string text = page.m_rtf.GetText();
    EXPECT_NE(text.find("a = @Datei(1) = 0.00[(Makros k\\'f6nnen keine Objekte erzeugen"), std::string::npos) << text;
    EXPECT_NE(text.find("b = @Ewig(1) = 0.00[("), std::string::npos) << text;
    EXPECT_NE(text.find("c = 2*3 = 6.00"), std::string::npos) << text;
    EXPECT_EQ(text.rfind(kostra::testing::kPageHeader, 0), 0u);
    // The calculation macro's error stops the page (it passed without a
    // word); the next recalculation without it clears it.
    EXPECT_EQ(page.PageErrors(),
              (std::vector<std::string>{"Das Makro \"OnStartCalculation\" des Rechenblatts endet mit einem Fehler: "
                                        "Zeile 12, Spalte 1: Abbruch nach zu vielen Schritten (Endlosschleife?)"}));
    page.m_vbScript = "Sub OnEndCalculation(name, folder)\nx = 1 / 0\nEnd Sub\n";
    page.LoadMacros(TRUE);
    page.Recalculate(page.m_rtf, nullptr, nullptr);
    EXPECT_EQ(page.PageErrors(),
              (std::vector<std::string>{"Das Makro \"OnEndCalculation\" des Rechenblatts endet mit einem Fehler: "
                                        "Zeile 2, Spalte 7: Division durch Null"}));
    page.m_vbScript.clear();
    page.LoadMacros(TRUE);
    page.Recalculate(page.m_rtf, nullptr, nullptr);
    EXPECT_TRUE(page.PageErrors().empty());  // macros the page does not define are none of its errors
}

// Quiet loading offers no correction, yet what could not be loaded keeps
// the page from being calculated: named by file (or the page's own
// macros), line, column and reason; a file that does not exist is none.
TEST_F(UVexPage, MacrosThatCannotBeLoadedAreThePagesErrors) {
    TestOwner owner;
    CuVEXSubData page;
    page.m_pOwner = &owner;
    page.m_rtf.SetText(CalcPage({"a = 1,00"}));
    EXPECT_TRUE(page.LoadMacros(TRUE));
    EXPECT_TRUE(page.PageErrors().empty());

    const std::string shared = m_dir.write("VBScriptQVI.bas", "Function Eins()\nEins = (1\nEnd Function\n");
    page.m_vbScript = "Sub OnStartCalculation(name, folder)\n";
    EXPECT_TRUE(page.LoadMacros(TRUE));
    EXPECT_TRUE(qvscript::test::MacroEditorLog().empty());
    EXPECT_EQ(page.PageErrors(),
              (std::vector<std::string>{
                  "Die Makrodatei '" + shared + "' kann nicht geladen werden: Zeile 2, Spalte 10: Erwartet: ')'",
                  "Die Makros des Rechenblatts können nicht geladen werden: Zeile 2, Spalte 1: Erwartet: 'End Sub'"}));
    m_dir.write("VBScriptQVI.bas", "Function Eins()\nEins = 1\nEnd Function\n");
    page.m_vbScript.clear();
    EXPECT_TRUE(page.LoadMacros(TRUE));
    EXPECT_TRUE(page.PageErrors().empty());
}

// A page whose groups are not whole was left out of the report: a missing
// last brace and a brace too many are named by their line in the RTF;
// escaped braces and the bytes of "\bin" are text.
TEST_F(UVexPage, ATextThatIsNoWholeRtfIsThePagesError) {
    const std::string whole = CalcPage({"#Text \\{ \\}", "a = 1,00"});
    const struct {
        std::string rtf;
        const char* error;  // empty: none
    } cases[] = {
        {whole, ""},
        {whole.substr(0, whole.rfind('}')), "die Gruppe aus Zeile 1 der RTF-Daten wird nicht geschlossen (\"}\" fehlt)."},
        {whole.substr(0, whole.rfind('}')) + "}}\r\n", "ein \"}\" in Zeile 5 der RTF-Daten schließt keine Gruppe."},
        {whole.substr(0, whole.rfind('}')) + "{\\pict\\bin3 }{}}}\r\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf);
        CuVEXSubData page;
        page.m_rtf.SetText(c.rtf);
        const std::vector<std::string> errors = page.PageErrors();
        if (*c.error == '\0') {
            EXPECT_TRUE(errors.empty());
            continue;
        }
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], std::string("Die Rechenseite ist kein vollständiger RTF-Text: ") + c.error);
    }
}

// A page whose colours do not tell its formulas left every line uncalculated
// and printed the stored zeros as results; a page that is no RTF was left
// out of the report. The page's header has the automatic colour, black (1)
// and the formula colour RGB 7, 13, 255 (2).
TEST_F(UVexPage, APageWhoseFormulasCannotBeToldIsThePagesError) {
    const std::string whole = CalcPage({"#Auflager:", "l = 6,00 [m]", "A = 2*l = 0.00 [kN]"});
    const auto damaged = [&](const std::string& from, const std::string& to) {
        std::string rtf = whole;
        rtf.replace(rtf.find(from), from.size(), to);
        return rtf;
    };
    const std::string lines = "Die Formeln der Rechenseite sind nicht zu erkennen: ";
    const struct {
        const char* what;
        std::string rtf;
        std::string error;  // empty: none
    } cases[] = {
        {"whole", whole, ""},
        {"the formula colour changed", damaged("\\blue255", "\\blue250"),
         lines + "die Farbtabelle enthält die Formelfarbe (RGB 7, 13, 255) nicht; die Zeile \"l = 6,00\" in "
                 "RGB 7, 13, 250 würde nicht berechnet."},
        {"a component beyond 255", damaged("\\blue255", "\\blue2550"),
         lines + "die Farbtabelle ist beschädigt (\"\\blue2550\" liegt nicht zwischen 0 und 255)."},
        {"the formula colour's entry gone", damaged("\\red7\\green13\\blue255;", ""),
         lines + "Zeile 4 der RTF-Daten verwendet die Farbe 2, die Farbtabelle hat nur 2 Einträge."},
        {"the colour table gone", damaged("{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}", ""),
         lines + "Zeile 4 der RTF-Daten verwendet die Farbe 2, die Farbtabelle hat nur 0 Einträge."},
        // Text of another colour without a shown result is no formula gone astray.
        {"no formulas", CalcPage({"#Auflager:", "Hinweis: l = 2*a"}).replace(whole.find("\\blue255"), 8, "\\blue250"),
         ""},
        // The entries swapped: the lines read "l = 6,00" are black, the
        // text around them in the formula colour; no line was calculated.
        {"the colour table's entries swapped",
         damaged(";\\red0\\green0\\blue0;\\red7\\green13\\blue255;", ";\\red7\\green13\\blue255;\\red0\\green0\\blue0;"),
         lines + "keine Zeile steht in der Formelfarbe (RGB 7, 13, 255, Eintrag 1 der Farbtabelle); die Zeile "
                 "\"l = 6,00\" steht in Eintrag 2 (RGB 0, 0, 0) und würde nicht berechnet."},
        // A formula in the formula colour tells the page's formulas: other
        // text with an "=" is text.
        {"a formula beside black text", CalcPage({"#Beispiel: x = 2 = 2,00", "l = 6,00 [m]"}), ""},
        {"no RTF", "Auflager: l = 6,00 [m]", "Die Rechenseite ist kein RTF-Text: sie beginnt nicht mit \"{\\rtf\"."},
        {"RTF after blank lines", "\r\n  " + whole, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CuVEXSubData page;
        page.m_rtf.SetText(c.rtf);
        const std::vector<std::string> errors = page.PageErrors();
        if (c.error.empty()) {
            EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);
            continue;
        }
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], c.error);
    }
}

// A page whose formulas cannot be told keeps its exports: the pass did not
// see the line that defines them ("Auflagerkraft A" went from the file when
// the colour table's entries were swapped).
TEST_F(UVexPage, APageItCannotReadKeepsItsExports) {
    TestOwner owner;
    CuVEXSubData page;
    page.m_pOwner = &owner;
    std::string rtf = CalcPage({"l = 6,00 [m]", "A = 2*l = 0.00 [kN]"});
    const std::string table = ";\\red0\\green0\\blue0;\\red7\\green13\\blue255;";
    rtf.replace(rtf.find(table), table.size(), ";\\red7\\green13\\blue255;\\red0\\green0\\blue0;");
    page.m_rtf.SetText(rtf);
    page.m_exportValues = {{"Auflagerkraft A", "A", "kN", 12}};
    page.Recalculate(page.m_rtf, nullptr, nullptr);
    ASSERT_EQ(page.m_exportValues.size(), 1u);
    EXPECT_EQ(page.m_exportValues[0].desc, "Auflagerkraft A");
    EXPECT_DOUBLE_EQ(page.m_exportValues[0].val, 12);
}

// The flag "isEmpty" says the editor left only its final paragraph mark; a
// page marked empty that shows text (a damaged flag) was left out of the
// calculation, its checks with it. What the page shows decides.
TEST_F(UVexPage, IsEmptyOnlyWhenItShowsNothing) {
    const std::string header = kostra::testing::kPageHeader;
    const struct {
        const char* what;
        std::string rtf;
        int flag;
        bool empty;
    } cases[] = {
        {"the editor's empty page", header + "\\par\r\n}\r\n", 1, true},
        {"no text at all", "", 1, true},
        {"tables and groups only", header + "{\\*\\bkmkstart x}{\\info{\\title T}}\\par\\par\r\n}", 1, true},
        {"a page with lines", CalcPage({"l = 6,00 [m]"}), 1, false},
        {"one escaped character", header + "\\'e4\\par}", 1, false},
        {"one non-breaking space", header + "\\~\\par}", 1, false},
        {"no RTF", "l = 6,00", 1, false},
        {"not marked", header + "\\par\r\n}\r\n", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CuVEXSubData page;
        if (!c.rtf.empty()) page.m_rtf.SetText(c.rtf);
        page.m_bIsEmpty = c.flag;
        EXPECT_EQ(page.IsEmpty(), c.empty);
    }
}

TEST_F(UVexPage, WritesItsReportThroughTheRtfLibrary) {
    CRtfBuffer rtf;
    rtf.SetText(CalcPage({"#Text", "a = 1,00 [m]"}));
    const std::string path = m_dir.file("x.tmp.rtf");
    qvirtfx::test::ResetCallLog();
    qvirtfx::test::RecordCalls(true);
    ASSERT_TRUE(WriteDocumentRtf(path.c_str(), 3, "1.2", rtf));
    qvirtfx::test::RecordCalls(false);
    // "x.tmp.rtf": its last four characters replaced by the same.
    const std::vector<std::string>& log = qvirtfx::test::CallLog();
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0], "22()");
    EXPECT_EQ(log[1], "26(\"" + path + "\")");
    EXPECT_EQ(log[2], "1(\"\", 0, 1, 3, \"nologo\\0Name=QV-\\i u\\i0 VEX\\0Titel=uVEX\\0Version=V 1.2\\0\\0\")");
    EXPECT_EQ(log[3].rfind("3(\"{\\*\\generator Msftedit", 0), 0u) << log[3];
    EXPECT_EQ(log[4], "2(0)");
    const std::string report = ReadFileBytes(path);
    EXPECT_EQ(report.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(report.find("\\pgnstarts3"), std::string::npos);
    EXPECT_NE(report.find("a = 1,00 [m]"), std::string::npos);
    EXPECT_TRUE(win::test::MessageBoxLog().empty());

    // The header block is as long as its texts: a version text of 2000
    // characters goes through whole (it was cut at 1024 bytes before).
    const std::string version(2000, 'v');
    qvirtfx::test::ResetCallLog();
    qvirtfx::test::RecordCalls(true);
    ASSERT_TRUE(WriteDocumentRtf(path.c_str(), 1, version.c_str(), rtf));
    qvirtfx::test::RecordCalls(false);
    EXPECT_NE(qvirtfx::test::CallLog()[2].find("Version=V " + version + "\\0\\0\")"), std::string::npos);
}

TEST_F(UVexPage, ToldWhenItsReportCannotBeWritten) {
    CRtfBuffer rtf;
    rtf.SetText(CalcPage({"a = 1"}));
    // A path of 260 characters is refused; 259 are accepted.
    std::string folder = m_dir.path() + "/";
    const std::string longPath = folder + std::string(260 - folder.size() - 4, 'x') + ".qvx";
    ASSERT_EQ(longPath.size(), 260u);
    EXPECT_FALSE(WriteDocumentRtf(longPath.c_str(), 1, nullptr, rtf));
    const std::string fitting = folder + std::string(259 - folder.size() - 4, 'x') + ".qvx";
    EXPECT_TRUE(WriteDocumentRtf(fitting.c_str(), 1, nullptr, rtf));
    // A folder that does not exist, and a template that cannot be read.
    EXPECT_FALSE(WriteDocumentRtf((m_dir.path() + "/fehlt/x.qvx").c_str(), 1, nullptr, rtf));
    const std::string vorlage = g_RegSettings.Vorlage;
    g_RegSettings.Vorlage = m_dir.file("keine Vorlage.rtf");
    EXPECT_FALSE(WriteDocumentRtf(m_dir.file("x.qvx").c_str(), 1, nullptr, rtf));
    g_RegSettings.Vorlage = vorlage;
    const std::vector<std::string> texts = TextsOf(win::test::MessageBoxLog());
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].rfind("Der Pfad '" + longPath + "' ist länger als 259 Zeichen", 0), 0u) << texts[0];
    EXPECT_EQ(texts[1], "Das Rechenblatt kann nicht nach '" + m_dir.path() + "/fehlt/x.rtf' ausgegeben werden.");
    EXPECT_EQ(texts[2].rfind("Die Berichtsvorlage '" + m_dir.file("keine Vorlage.rtf") + "' kann nicht gelesen", 0), 0u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].caption, "QV-uVEX");
    EXPECT_FALSE(std::filesystem::exists(m_dir.file("x.rtf")));
}
