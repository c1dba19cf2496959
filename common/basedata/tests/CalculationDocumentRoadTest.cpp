// The bundled example with a calculation document, calculated as the host
// does it: through the test module's "SilentCalc" in this process (so that
// the macro host's and the RTF library's calls can be read back), and by
// `kostra calc`. The page is recalculated, its exports written and its report
// stored for the calculation routine, which puts it into the position's report.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "Golden.h"
#include "OfficeReading.h"
#include "TempDir.h"
#include "frame/CProgInfo.h"
#include "frame/CRegSettings.h"
#include "frame/CalcOutcome.h"
#include "qvdom/qvdom.h"
#include "qvscript/qvscript.h"
#include "rtf/qvirtfx.h"
#include "win/msgbox.h"
#include "winsys/module.h"

using kostra::testing::MatchesGolden;
using kostra::testing::ReadFileBytes;
using kostra::testing::RunCommand;
using kostra::testing::TempDir;

namespace {

const std::string kExample = std::string(KOSTRA_SOURCE_DIR) + "/examples/uvex/";
const std::string kGolden = std::string(KOSTRA_TEST_DATA) + "/";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size()))
        text.replace(p, from.size(), to);
    return text;
}

// The "exports" element as the file holds it.
std::string exportsOf(const std::string& position) {
    const std::string xml = ReadFileBytes(position);
    const std::size_t from = xml.find("<exports");
    const std::size_t to = xml.find("</exports>");
    if (from == std::string::npos || to == std::string::npos) return {};
    return xml.substr(from, to + 10 - from) + "\n";
}

// The page text the position file holds.
std::string pageOf(const std::string& position) {
    const QVDOMHANDLE doc = QVDOM_OpenDoc(position);
    const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
    const std::vector<unsigned char> bytes = QVDOM_GetBinDataVector(QVDOM_FindFirstChild(input, "uVEX"), "rtfData");
    QVDOM_CloseDoc(doc);
    return std::string(bytes.begin(), bytes.end());
}

class CalculationDocument : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::ResetMessageBoxes();
        std::filesystem::copy_file(kExample + "traeger.qvx", m_position);
        std::filesystem::copy_file(kExample + "Makros.bas", m_dir.file("Makros.bas"));
        g_RegSettings.SetRegInt("", "buVEX", 1);
        g_RegSettings.SetRegString("uVEX", "qviMacroFile", m_dir.file("VBScriptQVI.bas"));  // none
        g_RegSettings.SetRegString("uVEX", "userMacroFile", m_dir.file("Makros.bas"));
    }
    void TearDown() override {
        g_RegSettings.SetRegInt("", "buVEX", 0);
        qvirtfx::test::RecordCalls(false);
    }

    // The test module as every run finds it: loaded, its settings read (a
    // module reads them once, when it is loaded, so that only the first run
    // of a process would log those reads).
    static void loadModule() {
        static const HMODULE kept = LoadLibrary(std::string(KOSTRA_BIN_DIR) + "/DlgKostraTest.so");
        ASSERT_NE(kept, nullptr);
    }
    // "SilentCalc" of the test module on the position, then saved.
    void calculate() {
        CProgInfo module;
        module.DLLName = std::string(KOSTRA_BIN_DIR) + "/DlgKostraTest.so";
        module.ProcName = "interfaceFunc";
        const QVDOMHANDLE doc = QVDOM_OpenDoc(m_position);
        ASSERT_NE(doc, 0);
        EXPECT_EQ(module.SilentCalc(doc), 1);
        EXPECT_EQ(QVDOM_SaveDoc(doc), 1);
        QVDOM_CloseDoc(doc);
    }
    // The log, one call a line; temporary folder and macro-session numbers
    // vary from run to run.
    std::string normalised(const std::vector<std::string>& log) const {
        static const std::regex session(
            "^((?:Clear|End)Session|LoadMacroFile|AddMacro|GetLastError|EditMacro|Execute|GetStrResult|GetResultType)\\([0-9]+");
        static const std::regex started("^StartSession\\(\\) = [0-9]+");
        // The stored page report goes through a private temporary folder.
        static const std::regex scratch("\"[^\"]*/kostra-[A-Za-z0-9]+/([^/\"]+)\"");
        std::string out;
        for (const std::string& line : log) {
            std::string l = std::regex_replace(line, session, "$1(#");
            l = std::regex_replace(l, scratch, "\"<scratch>/$1\"");
            out += std::regex_replace(l, started, "StartSession() = #") + "\n";
        }
        return replaced(out, m_dir.path(), "<dir>");
    }

    TempDir m_dir;
    const std::string m_position = m_dir.file("traeger.qvx");
    const std::string m_report = m_dir.file("traeger.rtf");
};

}  // namespace

TEST_F(CalculationDocument, TheExampleIsRecalculatedExportedAndReported) {
    loadModule();
    qvscript::test::ResetCallLog();
    qvirtfx::test::ResetCallLog();
    qvirtfx::test::RecordCalls(true);
    calculate();
    qvirtfx::test::RecordCalls(false);
    EXPECT_TRUE(win::test::MessageBoxLog().empty());

    const std::string page = pageOf(m_position);
    // Hand calculation: gd = 1.35 · 12.5 + 1.5 · 7.5 = 28.125 kN/m; A = 28.125 ·
    // 6 / 2 = 84.38 kN plus 25 kN; M = 28.125 · 6² / 8 = 126.56 kNm; As = M /
    // (0.9 · 0.55 m · 43.5 kN/cm²) = 5.88 cm²; 3 bars of 16 mm: 6.03 cm².
    for (const char* line : {"A = SUMME = 109.38 [kN]", "M = gd*l*l/8 = 126.56 [kNm]", "As = @AsErf(M; d; fyd) = 5.88",
                             "Asv = @druckeas(3; 16) = 6.03 [gew\\'e4hlt: 3 \\f1 \\'c6\\f0  16]",
                             "@checkmax(As/Asv) = 0.97 [<1.00]"})
        EXPECT_NE(page.find(line), std::string::npos) << line << "\n" << page;

    const std::string report = ReadFileBytes(m_report);
    EXPECT_TRUE(MatchesGolden(report, kGolden + "traeger.golden.rtf"));
    EXPECT_TRUE(MatchesGolden(exportsOf(m_position), kGolden + "traeger.exports.golden.xml"));
    EXPECT_TRUE(MatchesGolden(normalised(qvscript::test::CallLog()), kGolden + "traeger.script.golden.txt"));
    EXPECT_TRUE(MatchesGolden(normalised(qvirtfx::test::CallLog()), kGolden + "traeger.ordinals.golden.txt"));
    // The stored page report went into the position's report and is gone.
    EXPECT_FALSE(std::filesystem::exists(m_dir.file("traeger.tmp.rtf")));
    const QVDOMHANDLE doc = QVDOM_OpenDoc(m_position);
    EXPECT_EQ(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "rtfFiles"), 0);
    QVDOM_CloseDoc(doc);

    // A second run, its report rebuilt, gives the same texts.
    std::filesystem::remove(m_report);
    calculate();
    EXPECT_EQ(pageOf(m_position), page);
    EXPECT_EQ(ReadFileBytes(m_report), report);
}

TEST_F(CalculationDocument, KostraCalcRecalculatesTheExample) {
    int status = -1;
    const std::string out = RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + m_position + "'", &status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("kostra: ["), std::string::npos) << out;  // no message box
    EXPECT_TRUE(MatchesGolden(ReadFileBytes(m_report), kGolden + "traeger.golden.rtf"));
    EXPECT_TRUE(MatchesGolden(exportsOf(m_position), kGolden + "traeger.exports.golden.xml"));

    if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "LibreOffice is not installed";
    TempDir text;
    const std::string log = RunCommand("HOME='" + text.path() + "' soffice -env:UserInstallation=file://" + text.path() +
                                    "/profile --headless --convert-to txt:Text --outdir '" + text.path() + "' '" +
                                    m_report + "'",
                                &status);
    EXPECT_EQ(status, 0) << log;
    const std::string plain = ReadFileBytes(text.file("traeger.txt"));
    EXPECT_NE(plain.find("A = SUMME = 109.38 [kN]"), std::string::npos) << plain;
    EXPECT_NE(plain.find("@checkmax(As/Asv) = 0.97 [<1.00]"), std::string::npos) << plain;
}

// The product dot of the codes' notation is a product: "gd = 1,35·g +
// 1,5*q" was calculated as 1.35 + 1.5 · q = 12.6 kN/m (A_s 2.63 cm² for
// 5.88, the check passed). With the dot the page is the example.
TEST_F(CalculationDocument, TheProductDotIsReadAsAProduct) {
    const QVDOMHANDLE doc = QVDOM_OpenDoc(m_position);
    const QVDOMHANDLE uvex = QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "uVEX");
    const std::vector<unsigned char> bytes = QVDOM_GetBinDataVector(uvex, "rtfData");
    const std::string page = replaced(std::string(bytes.begin(), bytes.end()), "gd = 1,35*g", "gd = 1,35\\'b7g");
    QVDOM_SetBinData(uvex, "rtfData", static_cast<long>(page.size()), page.data(), 1);
    ASSERT_EQ(QVDOM_SaveDoc(doc), 1);
    QVDOM_CloseDoc(doc);
    int status = -1;
    const std::string out = RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + m_position + "'", &status);
    ASSERT_EQ(status, 0) << out;
    // gd = 1.35 · 12.5 + 1.5 · 7.5 = 28.125 kN/m, as in the example.
    const std::string calculated = pageOf(m_position);
    for (const char* line : {"gd = 1,35\\'b7g + 1,5*q", "M = gd*l*l/8 = 126.56 [kNm]", "As = @AsErf(M; d; fyd) = 5.88",
                             "@checkmax(As/Asv) = 0.97 [<1.00]"})
        EXPECT_NE(calculated.find(line), std::string::npos) << line << "\n" << calculated;
}

namespace {

// The example's page (rtfData) or its macros (VBScript) with one text
// changed, as the position stores it; the file's bytes afterwards.
std::string withPagePart(const std::string& position, const char* part, const std::string& from,
                         const std::string& to) {
    const QVDOMHANDLE doc = QVDOM_OpenDoc(position);
    const QVDOMHANDLE uvex = QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "uVEX");
    const std::vector<unsigned char> bytes = QVDOM_GetBinDataVector(uvex, part);
    std::string text(bytes.begin(), bytes.end());
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    QVDOM_SetBinData(uvex, part, static_cast<long>(text.size()), text.data(), 1);
    EXPECT_EQ(QVDOM_SaveDoc(doc), 1);
    QVDOM_CloseDoc(doc);
    return ReadFileBytes(position);
}

// One kind of damage to the example's page: the text replaced, and a part
// of what the refusal says.
struct PageDamage {
    std::string what;
    const char* part;  // "rtfData" or "VBScript"
    std::string from, to;
    std::string says;
};

// A line of the page: its formula, then the example's placeholder.
PageDamage line(std::string what, std::string from, std::string to, std::string says) {
    return {std::move(what), "rtfData", std::move(from), std::move(to), std::move(says)};
}

// The page's macro "OnStartCalculation" with another body.
PageDamage startMacro(std::string what, std::string body, std::string says) {
    return {std::move(what), "VBScript", "    nLauf = nLauf + 1", std::move(body), std::move(says)};
}

}  // namespace

// A page that gives no value was calculated as if it did, and the test
// module reported "Berechnung fehlerfrei" with exit 0: a line without value
// (an undefined name, "nan", a check of an undefined quotient, a formula
// nested beyond the evaluator's bound, a semicolon typed for the comma, a
// variable defined by itself, a check of nothing, a choice of bars no bar
// has), a page whose last brace is missing (it was left out of the report),
// and a macro of the page that cannot be loaded or ends with an error. Each
// refuses the position naming the line and the reason; its file, exports
// and report stay as they were.
TEST_F(CalculationDocument, APageWithoutValueRefusesThePosition) {
    const std::string deep = std::string(35000, '(') + "gd" + std::string(35000, ')');
    const std::string lines = "Die Rechenseite enthält Zeilen ohne Wert:\n";
    const PageDamage cases[] = {
        line("an undefined name", "M = gd*l*l/8", "M = gd*lx*l/8", lines + "\"M = gd*lx*l/8 = 0.00\": 'lx' nicht definiert"),
        line("nan", "M = gd*l*l/8", "M = nan", "\"M = nan = 0.00\": 'nan' nicht definiert"),
        line("a check of an undefined quotient", "@checkmax(As/Asv)", "@checkmax(As/Asx)",
             "\"@checkmax(As/Asx) = 0.00\": 'Asx' nicht definiert"),
        line("nested too deep", "M = gd*l*l/8", "M = " + deep + "*l*l/8",
             "Die Formel ist tiefer als 200 Ebenen geschachtelt."),
        // l = 0 made every result 0.00 and "@checkmax(As/Asv) = 0.00 [<1.00]".
        line("a semicolon for the comma", "l = 6,00", "l = 6;00",
             "\"l = 6;00\": Ein \";\" trennt nur die Argumente einer Funktion: die Zeile hat keinen eindeutigen Wert."),
        line("a variable defined by itself", "l = 6,00", "l = l", "\"l = l\": 'l' nicht definiert"),
        line("a check of nothing", "@checkmax(As/Asv)", "@checkmax()",
             "\"@checkmax() = 0.00\": Das Argument 1 von @checkmax ist leer."),
        // -4.02 cm² and a passing check of -1.46.
        line("a negative number of bars", "@druckeas(3; 16)", "@druckeas(-3; 16)",
             "\"Asv = @druckeas(-3; 16) = 0.00\": Die Stabanzahl -3 von @druckeas liegt nicht zwischen 1 und 1000."),
        line("bars beyond the bound", "@druckeas(3; 16)", "@druckeas(2147483647; 16)",
             "Die Stabanzahl 2147483647 von @druckeas liegt nicht zwischen 1 und 1000."),
        line("a diameter no bar has", "@druckeas(3; 16)", "@druckeas(3; 17)",
             "Der Stabdurchmesser 17 mm von @druckeas ist keiner der Betonstähle nach DIN 488-2 (6, 8, 10, 12, 14, 16, "
             "20, 25, 28, 32, 40 mm)."),
        line("the last brace missing", "\\par\r\n}", "\\par\r\n",
             "Die Rechenseite ist kein vollständiger RTF-Text: die Gruppe aus Zeile 1 der RTF-Daten wird nicht "
             "geschlossen (\"}\" fehlt)."),
        // Read in part: l = 6 made every result small and the check pass.
        line("an apostrophe in a number", "l = 6,00", "l = 6'000",
             "\"l = 6'000\": Die Zeile wird nicht gelesen: hinter \"6\" steht \"'000\" (Zeichen U+0027), das zu "
             "keiner Zahl und keiner Formel gehört."),
        line("a percent sign", "l = 6,00", "l = 6%", "hinter \"6\" steht \"%\" (Zeichen U+0025)"),
        line("a non-breaking space", "l = 6,00", "l = 6\\'a0000", "hinter \"6\" steht \"\xC2\xA0" "000\" (Zeichen U+00A0)"),
        // The same space as the control symbol a viewer shows as "6 000": it was read as 6.
        line("a non-breaking space as a control symbol", "l = 6,00", "l = 6\\~000",
             "\"l = 6\xC2\xA0" "000\": Die Zeile wird nicht gelesen: hinter \"6\" steht \"\xC2\xA0" "000\" (Zeichen "
             "U+00A0)"),
        // The range summed 0.00 and exported it.
        line("a range not closed", "/*S-*/\\par\r\n", "",
             "\"A = SUMME = 0.00\": SUMME summiert keinen Bereich: die Summenbereiche der Seite sind nicht je mit "
             "\"/*S+*/\" geöffnet und mit \"/*S-*/\" geschlossen (\"/*S+*/\" 1, \"/*S-*/\" 0)."),
        line("a range opened twice", "/*S+*/\\par\r\n", "/*S+*/\\par\r\n/*S+*/\\par\r\n",
             "(\"/*S+*/\" 2, \"/*S-*/\" 1)."),
        line("a sum item without number", "\\cf2 25,0 [kN]", "\\cf2 Einzellast [kN]",
             "\"A = SUMME = 0.00\": Der Summand \"Einzellast\" von SUMME hat keinen Zahlenwert."),
        line("a sum item without its value", "\\cf2 25,0 [kN]", "\\cf2 F = [kN]",
             "\"F =\": Die Zeile in Formelfarbe ist keine Formel"),
        // Counted as 0, or True as -1.
        line("a function without result", "@AsErf(M; d; fyd)", "@OnEndCalculation(M; d)",
             "Die Funktion @OnEndCalculation gibt keinen Wert zurück (ist ihr Ergebnis unter ihrem Namen zugewiesen?)."),
        line("a truth value", "@AsErf(M; d; fyd)", "@IsNumeric(M)",
             "Die Funktion @IsNumeric gibt einen Wahrheitswert (True) zurück, keine Zahl."),
        line("a text", "@AsErf(M; d; fyd)", "@Space(M/100)", "Die Funktion @Space gibt den Text \" \" zurück, keine Zahl."),
        line("an array", "@AsErf(M; d; fyd)", "@Array(M; d)", "Die Funktion @Array gibt ein Datenfeld zurück, keine Zahl."),
        // 4 bars laid for 3,5; a third argument ignored.
        line("half a bar", "@druckeas(3; 16)", "@druckeas(3,5; 16)",
             "\"Asv = @druckeas(3,5; 16) = 0.00\": Die Stabanzahl 3.5 von @druckeas ist keine ganze Zahl."),
        line("an argument too many", "@druckeas(3; 16)", "@druckeas(3; 16; 20)",
             "Zu viele Argumente für @druckeas: 3 statt höchstens 2."),
        line("a check without its \"=\"", "@checkmax(As/Asv) = 0.00 [-]", "@checkmax(As/Asv) [-]",
             "\"@checkmax(As/Asv)\": Die Zeile hat kein \"=\" vor ihrem Ergebnis: @checkmax wird nicht ausgeführt."),
        // Every line uncalculated, the stored zeros printed.
        line("the formula colour changed", "\\blue255", "\\blue250",
             "Die Formeln der Rechenseite sind nicht zu erkennen: die Farbtabelle enthält die Formelfarbe (RGB 7, 13, 255) "
             "nicht; die Zeile \"l = 6,00\" in RGB 7, 13, 250 würde nicht berechnet."),
        line("the formula colour's entry gone", "\\red7\\green13\\blue255;", "",
             "Die Formeln der Rechenseite sind nicht zu erkennen: Zeile 5 der RTF-Daten verwendet die Farbe 2, die "
             "Farbtabelle hat nur 2 Einträge."),
        // No line calculated, the stored zeros printed, "Auflagerkraft A"
        // gone from the saved exports.
        line("the colour table's entries swapped", ";\\red0\\green0\\blue0;\\red7\\green13\\blue255;",
             ";\\red7\\green13\\blue255;\\red0\\green0\\blue0;",
             "Die Formeln der Rechenseite sind nicht zu erkennen: keine Zeile steht in der Formelfarbe (RGB 7, 13, 255, "
             "Eintrag 1 der Farbtabelle); die Zeile \"l = 6,00\" steht in Eintrag 2 (RGB 0, 0, 0) und würde nicht "
             "berechnet."),
        line("no RTF", "{\\rtf1", "{\\rtx1", "Die Rechenseite ist kein RTF-Text: sie beginnt nicht mit \"{\\rtf\"."),
        // The page's function took the macro file's place in silence.
        startMacro("a function defined twice", "    nLauf = nLauf + 1\r\nEnd Sub\r\nFunction AsErf(M, d, fyd)\r\n"
                                              "    AsErf = 1\r\nEnd Function\r\nSub Weiter()",
                   "Die Makros des Rechenblatts können nicht geladen werden: Zeile 10, Spalte 1: Name bereits definiert: "
                   "'AsErf'"),
        startMacro("a syntax error", "    nLauf = (nLauf + 1",
                   "Die Makros des Rechenblatts können nicht geladen werden: Zeile 8, Spalte 23: Erwartet: ')'"),
        startMacro("a division by zero", "    nLauf = 1 / 0",
                   "Das Makro \"OnStartCalculation\" des Rechenblatts endet mit einem Fehler: Zeile 8, Spalte 15: "
                   "Division durch Null"),
        startMacro("an object", "    Set o = CreateObject(\"WScript.Shell\")",
                   "Das Makro \"OnStartCalculation\" des Rechenblatts endet mit einem Fehler: Zeile 8, Spalte 13: "
                   "Makros können keine Objekte erzeugen: 'WScript.Shell'"),
        startMacro("an endless recursion", "    OnStartCalculation name, folder",
                   "endet mit einem Fehler: Zeile 8, Spalte 5: Zu viele verschachtelte Aufrufe"),
        startMacro("an endless loop", "    Do\r\n    Loop",
                   "endet mit einem Fehler: Zeile 8, Spalte 5: Abbruch nach zu vielen Schritten (Endlosschleife?)"),
    };
    for (const PageDamage& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(m_position);
        std::filesystem::copy_file(kExample + "traeger.qvx", m_position);
        const std::string before = withPagePart(m_position, c.part, c.from, c.to);
        int status = -1;
        const std::string out =
            RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + m_position + "'", &status);
        EXPECT_EQ(status, 1) << out.substr(0, 3000);
        EXPECT_NE(out.find(c.says), std::string::npos) << out.substr(0, 3000);
        EXPECT_NE(out.find("Die Position wird nicht gerechnet."), std::string::npos) << out.substr(0, 3000);
        EXPECT_EQ(out.find("fehlerfrei"), std::string::npos) << out.substr(0, 3000);
        EXPECT_EQ(ReadFileBytes(m_position), before);
        EXPECT_FALSE(std::filesystem::exists(m_report));
    }
}

namespace {

// A page as the editor leaves it with nothing typed: its final paragraph mark.
const std::string kEmptyPage =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\r\n"
    "{\\*\\generator Msftedit 5.41.15.1503;}\\viewkind4\\uc1\\pard\\lang1031\\f0\\fs20\\par\r\n}\r\n";

// The example with changes to its page: each a part ("rtfData", "VBScript")
// and a text replaced.
struct PageChange {
    const char* part;
    std::string from, to;
};

// The page's own macro functions, added to its "VBScript".
PageChange macros(const std::string& functions) {
    return {"VBScript", "Sub OnEndCalculation", functions + "Sub OnEndCalculation"};
}

// The example's position with the changes, and "isEmpty" as given.
void changeExample(const std::string& position, const std::vector<PageChange>& changes, int isEmpty) {
    std::filesystem::remove(position);
    std::filesystem::copy_file(kExample + "traeger.qvx", position);
    for (const PageChange& c : changes) withPagePart(position, c.part, c.from, c.to);
    const QVDOMHANDLE doc = QVDOM_OpenDoc(position);
    QVDOM_SetInt(QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "uVEX"), "isEmpty",
                 isEmpty);
    EXPECT_EQ(QVDOM_SaveDoc(doc), 1);
    QVDOM_CloseDoc(doc);
}

// The checks the saved position says do not hold, and its error count.
std::vector<std::string> storedVerdict(const std::string& position, int* errors) {
    const QVDOMHANDLE doc = QVDOM_OpenDoc(position);
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    std::vector<std::string> checks = UnsatisfiedChecks(root);
    *errors = QVDOM_GetInt32(QVDOM_FindFirstChild(root, "info"), "errors");
    QVDOM_CloseDoc(doc);
    return checks;
}

}  // namespace

// A check of the page that fails is the position's verdict: "@druckeas(2;
// 16)" printed "[<1.00 Nicht erfüllt!]" on the page while the run said
// "Berechnung fehlerfrei", exit 0, errors="0". The failing check now makes
// the run "nicht erfüllt" naming the page's line, exit 3, in the stored
// verdict the results page and the frame read and in the header's error
// count. Hand values (the example): gd = 28.125 kN/m, M = 126.5625 kNm,
// As = 126.5625 / (0.9 · 0.55 · 43.5) = 5.878 cm²; 2 Ø 16: 2 · 0.8² · π
// = 4.021 cm², As/Asv = 1.462; 3 Ø 16: 6.032 cm², 0.974.
TEST_F(CalculationDocument, AFailingCheckOfThePageIsThePositionsVerdict) {
    const std::string failing = "Rechenseite: \"@checkmax(As/Asv) = 1.46\" [<1.00 Nicht erfüllt!]";
    const PageChange twoBars{"rtfData", "@druckeas(3; 16)", "@druckeas(2; 16)"};
    // As in m² from the macro: 5.878e-8 went in as 0 ("%lf") and the check passed.
    const PageChange small = macros("Function AsKlein(M, d, fyd)\r\n    AsKlein = AsErf(M, d, fyd) / 1E8\r\nEnd Function\r\n");
    const PageChange useSmall{"rtfData", "@AsErf(M; d; fyd)", "@AsKlein(M; d; fyd)*1e8"};
    // A text that reads as a number: 1000 / 6.032 = 165.79.
    const PageChange text = macros("Function AsText(M, d, fyd)\r\n    AsText = \"1e3\"\r\nEnd Function\r\n");
    const PageChange useText{"rtfData", "@AsErf(M; d; fyd)", "@AsText(M; d; fyd)"};
    const struct {
        const char* what;
        std::vector<PageChange> changes;
        int isEmpty;
        int status;
        std::vector<std::string> verdict;
        std::vector<std::string> pageLines;
    } cases[] = {
        {"the example", {}, 0, 0, {}, {"As = @AsErf(M; d; fyd) = 5.88", "@checkmax(As/Asv) = 0.97 [<1.00]"}},
        {"two bars", {twoBars}, 0, 3, {failing},
         {"Asv = @druckeas(2; 16) = 4.02", "@checkmax(As/Asv) = 1.46 [<1.00 Nicht erf\\'fcllt!]"}},
        {"a macro's small value, three bars", {small, useSmall}, 0, 0, {},
         {"As = @AsKlein(M; d; fyd)*1e8 = 5.88", "@checkmax(As/Asv) = 0.97 [<1.00]"}},
        {"a macro's small value, two bars", {small, useSmall, twoBars}, 0, 3, {failing},
         {"As = @AsKlein(M; d; fyd)*1e8 = 5.88"}},
        {"a macro's text \"1e3\"", {text, useText}, 0, 3,
         {"Rechenseite: \"@checkmax(As/Asv) = 165.79\" [<1.00 Nicht erfüllt!]"},
         {"As = @AsText(M; d; fyd) = 1000.00 [1e3]"}},
        // Marked empty beside its text (a damaged flag): left out before,
        // its check with it. The page it shows is calculated.
        {"marked empty, three bars", {}, 1, 0, {}, {"A = SUMME = 109.38 [kN]", "@checkmax(As/Asv) = 0.97 [<1.00]"}},
        {"marked empty, two bars", {twoBars}, 1, 3, {failing}, {"@checkmax(As/Asv) = 1.46"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        changeExample(m_position, c.changes, c.isEmpty);
        std::filesystem::remove(m_report);
        int status = -1;
        const std::string out = RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + m_position + "'", &status);
        EXPECT_EQ(status, c.status) << out;
        EXPECT_EQ(out.find("kostra: ["), std::string::npos) << out;  // no message box
        int errors = -1;
        EXPECT_EQ(storedVerdict(m_position, &errors), c.verdict);
        EXPECT_EQ(errors, static_cast<int>(c.verdict.size()));
        const std::string page = pageOf(m_position);
        const std::string report = ReadFileBytes(m_report);
        for (const std::string& line : c.pageLines) {
            EXPECT_NE(page.find(line), std::string::npos) << line << "\n" << page;
            EXPECT_NE(report.find(line), std::string::npos) << line;
        }
        if (c.verdict.empty()) {
            EXPECT_NE(out.find(": gerechnet - Berechnung fehlerfrei"), std::string::npos) << out;
        } else {
            EXPECT_NE(out.find(": gerechnet - nicht erfüllt:\n  " + c.verdict[0] + "\n"), std::string::npos) << out;
            EXPECT_EQ(out.find("fehlerfrei"), std::string::npos) << out;
        }
    }
}

// Whether the page is calculated with the position is the setting "buVEX":
// one that is no whole number ("yes", "ja", "on", "true", "1abc", "0x1",
// "1,5", an empty text) or stands twice read as 0 and left the page out,
// its failing check with it, "fehlerfrei". With a page to calculate the
// position is refused naming the setting and its value; without one the
// setting decides nothing.
TEST_F(CalculationDocument, ASettingThatCannotBeReadRefusesAPositionWithAPage) {
    const std::string settings = std::string(std::getenv("KOSTRA_SETTINGS")) + "/registry/HKEY_CURRENT_USER.xml";
    const struct {
        const char* value;
        bool twice;  // the value, then a second "1" beside it
        int isEmpty;
        int status;
        std::string says;
    } cases[] = {
        {"yes", false, 0, 1, "Die Einstellung \"buVEX\" hat den Wert \"yes\", keine ganze Zahl."},
        {"ja", false, 0, 1, "Die Einstellung \"buVEX\" hat den Wert \"ja\", keine ganze Zahl."},
        {"on", false, 0, 1, "Die Einstellung \"buVEX\" hat den Wert \"on\", keine ganze Zahl."},
        {"true", false, 0, 1, "Die Einstellung \"buVEX\" hat den Wert \"true\", keine ganze Zahl."},
        {"1abc", false, 0, 1, "Die Einstellung \"buVEX\" hat den Wert \"1abc\", keine ganze Zahl."},
        {"0x1", false, 0, 1, "Die Einstellung \"buVEX\" hat den Wert \"0x1\", keine ganze Zahl."},
        {"1,5", false, 0, 1, "Die Einstellung \"buVEX\" hat den Wert \"1,5\", keine ganze Zahl."},
        {"", false, 0, 1, "Die Einstellung \"buVEX\" hat den Wert \"\", keine ganze Zahl."},
        {"0", true, 0, 1, "Die Einstellung \"buVEX\" steht 2-mal (\"0\", \"1\"); gelesen würde nur die erste."},
        // Read as it stands.
        {" 1 ", false, 0, 0, "gerechnet - Berechnung fehlerfrei"},
        // An empty page: nothing is left out.
        {"ja", false, 1, 0, "gerechnet - Berechnung fehlerfrei"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + (c.twice ? " twice" : "") + (c.isEmpty ? ", empty page" : ""));
        std::filesystem::remove(m_position);
        std::filesystem::remove(m_report);
        if (c.isEmpty)
            changeExample(m_position, {{"rtfData", pageOf(kExample + "traeger.qvx"), kEmptyPage}}, 1);
        else
            std::filesystem::copy_file(kExample + "traeger.qvx", m_position);
        const std::string before = ReadFileBytes(m_position);
        g_RegSettings.SetRegString("", "buVEX", c.value);
        if (c.twice) {
            // A second value of the name, as a person's edit of the file leaves it.
            std::string xml = ReadFileBytes(settings);
            const std::string first = "<value name=\"buVEX\" type=\"1\" string=\"" + std::string(c.value) + "\" />";
            ASSERT_NE(xml.find(first), std::string::npos) << xml;
            xml.insert(xml.find(first) + first.size(), "<value name=\"buVEX\" type=\"1\" string=\"1\" />");
            std::ofstream(settings, std::ios::binary) << xml;
        }
        int status = -1;
        const std::string out = RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + m_position + "'", &status);
        g_RegSettings.SetRegInt("", "buVEX", 1);
        EXPECT_EQ(status, c.status) << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
        if (c.status == 1) {
            EXPECT_NE(out.find("Die Position wird nicht gerechnet."), std::string::npos) << out;
            EXPECT_EQ(ReadFileBytes(m_position), before);
            EXPECT_FALSE(std::filesystem::exists(m_report));
        }
    }
}
