// The protocol across a real library boundary: the caller side drives the
// test module the way the host does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>

#include "Expectations.h"
#include "HostRun.h"
#include "ScopedCurrentDir.h"
#include "TempDir.h"
#include "frame/CRegSettings.h"
#include "frame/CProgInfo.h"
#include "frame/CalcOutcome.h"
#include "qvdom/qvdom.h"
#include "win/CWnd.h"
#include "winsys/module.h"
#include "win/msgbox.h"

namespace {

const std::string kModule = std::string(KOSTRA_BIN_DIR) + "/DlgKostraTest.so";

std::string run(const std::string& command, int* status = nullptr) {
    return kostra::testing::RunCommand(command, status);
}

class CHostWnd : public CWnd {};

class KostraHost : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::ResetMessageBoxes();
        m_info.DLLName = kModule;
        m_info.ProcName = "interfaceFunc";
        ASSERT_TRUE(m_host.CreateWnd(nullptr, 0, CRect(0, 0, 800, 600), "host", WS_VISIBLE));
    }
    std::vector<std::string> boxes() const { return kostra::testing::TextsOf(win::test::MessageBoxLog()); }
    CProgInfo m_info;
    CHostWnd m_host;
};

}  // namespace

TEST_F(KostraHost, DrivesAModuleThroughItsCommands) {
    const std::int64_t dlgAddress = m_info.CreateInputDlg(&m_host);
    ASSERT_NE(dlgAddress, 0);
    auto* dlg = reinterpret_cast<CWnd*>(static_cast<std::uintptr_t>(dlgAddress));
    EXPECT_EQ(dlg->GetParent(), &m_host);
    EXPECT_STREQ(dlg->GetRuntimeClass()->m_lpszClassName, "CTestMainDlg");

    const QVDOMHANDLE doc = m_info.CreateEmptyDoc(dlg);
    ASSERT_NE(doc, 0);
    EXPECT_EQ(QVDOM_GetString(QVDOM_GetRootElement(doc), "progname"), "KOSTRATEST");
    EXPECT_EQ(m_info.SetData(dlg, doc), 1);
    EXPECT_EQ(m_info.GetData(dlg, doc), 1);
    EXPECT_EQ(m_info.SilentCalc(doc), 1);
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    EXPECT_NEAR(QVDOM_GetDouble(result, "A"), 0.15, 1e-12);  // 0.30 m x 0.50 m

    std::string text = "Bemerkung";
    EXPECT_EQ(m_info.Annotation(dlg, &text, TRUE), 1);
    std::string back;
    EXPECT_EQ(m_info.Annotation(dlg, &back, FALSE), 1);
    EXPECT_EQ(back, "Bemerkung");
    vecExportToStruct targets{{"old", "entry"}};
    EXPECT_EQ(m_info.CanExportTo(&targets, &text), 1);
    EXPECT_EQ(targets, (vecExportToStruct{{"KOSTRATEST", "EXPORT"}}));

    // A window of another class is refused.
    EXPECT_EQ(m_info.CreateEmptyDoc(&m_host), 0);
    // The new document has no file name yet: calculated, but without a report.
    EXPECT_EQ(boxes(), std::vector<std::string>{
                           "Die Position hat keinen Dateinamen: es wird kein Ausgabedokument geschrieben."});
    QVDOM_CloseDoc(doc);
    dlg->DestroyWindow();
    delete dlg;  // the host owns the dialog and deletes it through its virtual destructor
}

TEST_F(KostraHost, ModuleChecksArgumentsAndUnknownCommands) {
    // Wrong count, wrong type, unknown command with and without the warning flag.
    QVDOMHANDLE d = CreateInterfaceDoc("SetData", 1);
    AddInterfaceParam(d, "CWnd*", 0);
    EXPECT_EQ(m_info.CallInterface(d), 0);
    d = CreateInterfaceDoc("SetData", 1);
    AddInterfaceParam(d, "CWnd*", 0);
    AddInterfaceParam(d, "long", 0);
    EXPECT_EQ(m_info.CallInterface(d), 0);
    MSG msg;
    EXPECT_EQ(m_info.PreTranslateMessage(&msg), 0);
    BOOL flag = TRUE;
    EXPECT_EQ(m_info.CreatePreviewDlg(&m_host, nullptr, flag), 0);  // no warning flag: silent
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Wrong number of parameters!", "Type mismatch!",
                                                 "Funktion 'PreTranslateMessage' nicht implementiert!"}));
}

TEST_F(KostraHost, LoadsOnceAndLooksTheRoutineUpEveryCall) {
    const int loaded = win::LoadedLibraryCount();
    EXPECT_EQ(m_info.SilentCalc(0), 0);
    const HMODULE first = m_info.hModule;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(m_info.SilentCalc(0), 0);
    EXPECT_EQ(m_info.hModule, first);
    EXPECT_LE(win::LoadedLibraryCount(), loaded + 1);
    m_info.ProcName = "noSuchRoutine";
    EXPECT_EQ(m_info.SilentCalc(0), 0);
    EXPECT_EQ(m_info.pInterfaceFunc, nullptr);
    // A host-program name in other letter case is a library name like any other.
    CProgInfo other;
    other.DLLName = "Kostra2005.exe";
    other.ProcName = "0x1234";
    EXPECT_EQ(other.SilentCalc(0), 0);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Interface im Modul " + kModule + " nicht gefunden",
                                                 "Modul Kostra2005.exe nicht gefunden"}));
}

namespace {

// P1 exports a variable "Last" (q, kN/m) and files a support force under
// "Lasten"; P2 takes both over into its input: b = q * 0.03 m, h = A / 50 m.
std::string positionP1(double q, double support) {
    char xml[1024];
    std::snprintf(xml, sizeof xml,
                  "<root progname=\"KOSTRATEST\" modulename=\"TEST\" version=\"1.00\"><info norm=\"30\"/><input/>"
                  "<exports><value desc=\"Last\" varName=\"q\" val=\"%g\" unit=\"kN/m\"/>"
                  "<folder desc=\"Lasten\"><value desc=\"Auflager A\" varName=\"A\" val=\"%g\" unit=\"kN\"/></folder>"
                  "</exports></root>",
                  q, support);
    return xml;
}

const char kPositionP2[] =
    "<root progname=\"KOSTRATEST\" modulename=\"TEST\" version=\"1.00\"><info norm=\"30\"/>"
    "<input b=\"0\" h=\"0\"><b exp=\"q*0.03\"/><h exp=\"A/50\"/>"
    "<vardef version=\"1.1\" numOfEntries=\"2\">"
    "<entry idx=\"0\" type=\"6\" varPath=\"P1\\Last\" desc=\"Last\" varName=\"q\" value=\"0\" unit=\"\"/>"
    "<entry idx=\"1\" type=\"6\" varPath=\"P1\\Lasten\\Auflager A\" desc=\"Auflager A\" varName=\"A\" value=\"0\" "
    "unit=\"\"/></vardef></input></root>";

double area(QVDOMHANDLE doc) {
    return QVDOM_GetDouble(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result"), "A");
}

int warnings() {
    int n = 0;
    for (const auto& r : win::test::ModalLog()) n += r.templateId == 562;
    return n;
}

}  // namespace

TEST_F(KostraHost, PositionsOfOneProjectPassValuesThroughTheModule) {
    win::test::ResetModals();
    g_RegSettings.SetRegInt("", "bLTWarning", 1);
    kostra::testing::TempDir project;
    project.write("P1.qvx", positionP1(10, 25));
    project.write("P2.qvx", kPositionP2);
    {
        const kostra::testing::ScopedCurrentDir here(project.path());
        const QVDOMHANDLE p2 = QVDOM_OpenDoc("P2.qvx");
        ASSERT_NE(p2, 0);
        EXPECT_EQ(m_info.SilentCalc(p2), 1);
        EXPECT_NEAR(area(p2), 0.30 * 0.50, 1e-12);
        project.write("P1.qvx", positionP1(20, 50));
        EXPECT_EQ(m_info.SilentCalc(p2), 1);
        EXPECT_NEAR(area(p2), 0.60 * 1.00, 1e-12);
        EXPECT_EQ(warnings(), 0);

        // Without P1 the last values hold; every silent calculation has a data
        // object of its own and asks once.
        // The input stays as calculated: the position is up to date.
        std::filesystem::remove(project.file("P1.qvx"));
        EXPECT_EQ(m_info.SilentCalc(p2), SilentCalcAnswer(CalcOutcome::UpToDate));
        EXPECT_NEAR(area(p2), 0.60, 1e-12);
        EXPECT_EQ(m_info.SilentCalc(p2), SilentCalcAnswer(CalcOutcome::UpToDate));
        EXPECT_EQ(warnings(), 2);
        g_RegSettings.SetRegInt("", "bLTWarning", 0);
        EXPECT_EQ(m_info.SilentCalc(p2), SilentCalcAnswer(CalcOutcome::UpToDate));
        EXPECT_EQ(warnings(), 2);
        g_RegSettings.SetRegInt("", "bLTWarning", 1);
        ASSERT_EQ(QVDOM_SaveDoc(p2), 1);
        QVDOM_CloseDoc(p2);
    }
    EXPECT_TRUE(boxes().empty());

    // The host calculates a position in its own folder, wherever it is started.
    project.write("P1.qvx", positionP1(10, 25));
    int status = -1;
    const std::string out = run(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + project.file("P2.qvx") + "'", &status);
    EXPECT_EQ(status, 0) << out;
    const QVDOMHANDLE p2 = QVDOM_OpenDoc(project.file("P2.qvx"));
    EXPECT_NEAR(area(p2), 0.15, 1e-12);
    QVDOM_CloseDoc(p2);
}

TEST(ModuleLibrary, ExportsOnlyItsEntryPoints) {
    int status = -1;
    const std::string out = run("nm -D --defined-only " + kModule, &status);
    ASSERT_EQ(status, 0) << out;
    std::vector<std::string> exported;
    std::istringstream lines(out);
    std::string addr, kind, name;
    while (lines >> addr >> kind >> name)
        if (kind != "A") exported.push_back(name);  // version-node markers are not code
    std::sort(exported.begin(), exported.end());
    // Its entry, and the hand-over of the messages its code leaves for a caller in another library.
    EXPECT_EQ(exported, (std::vector<std::string>{"interfaceFunc", "kostraTakeMessages"}));
}

TEST(KostraCommand, RunsACommandSequenceAndSavesTheDocument) {
    kostra::testing::TempDir dir;
    const std::string kostra = std::string(KOSTRA_BIN_DIR) + "/kostra";
    int status = -1;
    const std::string out =
        run(kostra + " call " + kModule +
                " CreateInputDlg 'CWnd*=window' -- CreateEmptyDoc 'CWnd*=%1' -- GetData 'CWnd*=%1' int=%2"
                " -- SilentCalc int=%2 -- save %2 " + dir.file("pos.qvx"),
            &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("SilentCalc -> 1"), std::string::npos) << out;
    const QVDOMHANDLE doc = QVDOM_OpenDoc(dir.file("pos.qvx"));
    ASSERT_NE(doc, 0);
    EXPECT_NEAR(QVDOM_GetDouble(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result"), "A"), 0.15, 1e-12);
    QVDOM_CloseDoc(doc);

    const std::string help = run(kostra + " --help", &status);
    EXPECT_EQ(status, 0);
    for (const char* usage : {"kostra call BIBLIOTHEK", "kostra edit POSITION\n"})
        EXPECT_NE(help.find(usage), std::string::npos) << usage;
    run(kostra + " call " + kModule + " SetData 'CWnd*=%9'", &status);
    EXPECT_EQ(status, 2);

    // A command the module does not handle: its message, and the call failed.
    const std::string unhandled = run(kostra + " call " + kModule + " PreTranslateMessage 'MSG*=0'", &status);
    EXPECT_EQ(status, 1) << unhandled;
    EXPECT_NE(unhandled.find("Funktion 'PreTranslateMessage' nicht implementiert!"), std::string::npos) << unhandled;
    EXPECT_NE(unhandled.find("das Modul kennt den Befehl PreTranslateMessage nicht"), std::string::npos) << unhandled;
}

namespace {

// A position of the test module, made by the host itself.
class KostraCalc : public ::testing::Test {
protected:
    void SetUp() override {
        m_pos = m_dir.file("Halle/Pos 1.qvx");
        std::filesystem::create_directories(m_dir.file("Halle"));
        int status = -1;
        const std::string out = run(m_kostra + " new KOSTRATEST TEST '" + m_pos + "'", &status);
        ASSERT_EQ(status, 0) << out;
    }
    std::string calc(int* status) { return run(m_kostra + " calc '" + m_pos + "'", status); }
    long calls() {
        const QVDOMHANDLE doc = QVDOM_OpenDoc(m_pos);
        const long n = QVDOM_GetInt(QVDOM_GetRootElement(doc), "testCalcCalls");
        QVDOM_CloseDoc(doc);
        return n;
    }
    void setInput(const char* name, const std::string& value) {
        const QVDOMHANDLE doc = QVDOM_OpenDoc(m_pos);
        QVDOM_SetString(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), name, value);
        QVDOM_SaveDoc(doc);
        QVDOM_CloseDoc(doc);
    }
    std::string report() const { return m_dir.file("Halle/Pos 1.rtf"); }

    kostra::testing::TempDir m_dir;
    std::string m_pos;
    const std::string m_kostra = std::string(KOSTRA_BIN_DIR) + "/kostra";
};

}  // namespace

TEST_F(KostraCalc, CalculatesOnceAndAgainOnlyWhenTheReportIsGone) {
    int status = -1;
    std::string out = calc(&status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("gerechnet - Berechnung fehlerfrei"), std::string::npos) << out;
    EXPECT_EQ(calls(), 1);
    const std::string rtf = kostra::testing::ReadFileBytes(report());
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(rtf.find("Rechteckquerschnitt"), std::string::npos);

    const QVDOMHANDLE doc = QVDOM_OpenDoc(m_pos);
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    EXPECT_NEAR(QVDOM_GetDouble(result, "A"), 0.15, 1e-12);  // 0.30 m x 0.50 m
    EXPECT_EQ(QVDOM_GetBinDataLength(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "info"), "input_fingerprint"), 16);
    QVDOM_CloseDoc(doc);

    calc(&status);  // unchanged input, report present: no call
    EXPECT_EQ(calls(), 1);
    std::remove(report().c_str());
    calc(&status);
    EXPECT_EQ(calls(), 2);
    EXPECT_TRUE(std::ifstream(report()).good());
    setInput("b", "0.4");
    calc(&status);
    EXPECT_EQ(calls(), 3);
}

TEST_F(KostraCalc, AnAbortedCalculationIsReportedAsSuch) {
    setInput("mode", "abbruch");
    int status = -1;
    const std::string out = calc(&status);
    EXPECT_EQ(status, 1) << out;  // not what was asked, though the aborted result is kept
    EXPECT_NE(out.find("abgebrochen - Querschnitt ohne Fläche"), std::string::npos) << out;
    const QVDOMHANDLE doc = QVDOM_OpenDoc(m_pos);
    EXPECT_EQ(QVDOM_GetInt(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result"), "abbruch"), 1);
    QVDOM_CloseDoc(doc);
}

// A position with the result of an earlier calculation: a routine that
// throws, and input the module's checks refuse, leave the file as it was and
// say so; neither is reported as calculated.
TEST_F(KostraCalc, FailuresLeaveThePositionFileUnchanged) {
    int status = -1;
    std::string out = calc(&status);
    ASSERT_EQ(status, 0) << out;
    setInput("mode", "throw");
    const std::string before = kostra::testing::ReadFileBytes(m_pos);
    out = calc(&status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("Fehler in der Rechenroutine."), std::string::npos) << out;
    EXPECT_NE(out.find("wurde nicht gerechnet; die Datei bleibt unverändert"), std::string::npos) << out;
    EXPECT_EQ(kostra::testing::ReadFileBytes(m_pos), before);

    // Invalid input: the module's own checks refuse it.
    setInput("mode", "");
    setInput("h", "0");
    const std::string refused = kostra::testing::ReadFileBytes(m_pos);
    out = calc(&status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_EQ(out.find("gerechnet -"), std::string::npos) << out;
    EXPECT_NE(out.find("wurde nicht gerechnet"), std::string::npos) << out;
    EXPECT_EQ(kostra::testing::ReadFileBytes(m_pos), refused);

    const std::string garbled = m_dir.write("garbled.qvx", "<root progname=\"KOSTRATEST\"");
    out = run(m_kostra + " calc '" + garbled + "'", &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(kostra::testing::ReadFileBytes(garbled), "<root progname=\"KOSTRATEST\"");
}

TEST_F(KostraCalc, ARecordNamingAMissingLibraryIsReported) {
    // An installation whose record names a calculation library that is not there.
    kostra::testing::TempDir root;
    root.write("pi/Broken.pi",
               "<root shortProgName=\"KOSTRATEST\" progName=\"Testmodul\" shortModuleName=\"TEST\" "
               "moduleName=\"Rechteck\" progVersion=\"1.00\" progType=\"0\" bModularisieren=\"1\">"
               "<interface DLLName=\"DlgKostraTest.dll\" ProcName=\"interfaceFunc\" calcDLLName=\"NoSuchCalc.dll\" "
               "calcProcName=\"testCalc\" rtfDLLName=\"\" rtfProcName=\"\"/><icon/><additionalFiles num=\"0\"/></root>");
    const std::string before = kostra::testing::ReadFileBytes(m_pos);
    int status = -1;
    const std::string out = run("KOSTRA_ROOT='" + root.path() + "' " + m_kostra + " calc '" + m_pos + "'", &status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_EQ(out, "kostra: KOSTRATEST/TEST: die Bibliothek NoSuchCalc.dll ist nicht gebaut: " +
                       std::filesystem::canonical(KOSTRA_BIN_DIR).string() + "/NoSuchCalc.so fehlt\n");
    EXPECT_EQ(kostra::testing::ReadFileBytes(m_pos), before);
}

TEST_F(KostraCalc, InfoNamesTheProgramAndTheHeader) {
    int status = -1;
    calc(&status);
    const std::string out = run(m_kostra + " info '" + m_pos + "'", &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("Programm:   KOSTRATEST/TEST (Testmodul, Rechteck b x h)\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Modul:      DlgKostraTest.dll (interfaceFunc)\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Rechnung:   KostraTestCalc.dll (testCalc)\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Norm:       EC2\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Ergebnis:   gerechnet\n"), std::string::npos) << out;
}

// An unknown design code is shown as unknown, not under a real code's name,
// and such a position is not calculated.
TEST_F(KostraCalc, AnUnknownDesignCodeIsShownAndNotCalculated) {
    for (const char* norm : {"99999999999999999999999", "4294967296"}) {
        SCOPED_TRACE(norm);
        const QVDOMHANDLE doc = QVDOM_OpenDoc(m_pos);
        QVDOM_SetString(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "info"), "norm", norm);
        ASSERT_EQ(QVDOM_SaveDoc(doc), 1);
        QVDOM_CloseDoc(doc);
        const std::string before = kostra::testing::ReadFileBytes(m_pos);
        int status = -1;
        std::string out = run(m_kostra + " info '" + m_pos + "'", &status);
        EXPECT_NE(out.find(std::string("Norm:       unbekannt (") + norm + ")\n"), std::string::npos) << out;
        out = calc(&status);
        EXPECT_EQ(status, 1) << out;
        EXPECT_NE(out.find("die das Programm nicht kennt"), std::string::npos) << out;
        EXPECT_EQ(calls(), 0);
        EXPECT_EQ(kostra::testing::ReadFileBytes(m_pos), before);
    }
}

// Infinity and "not a number" never reach a stored result: an input that is
// not finite is no number, and sides whose area would overflow lie beyond
// the test module's bounds and are refused by name before anything is
// calculated (a result that overflows is a failure: CalcRoutineTest).
TEST_F(KostraCalc, NonFiniteNumbersAreNeverCalculatedOrStored) {
    setInput("b", "inf");
    std::string before = kostra::testing::ReadFileBytes(m_pos);
    int status = -1;
    std::string out = calc(&status);
    EXPECT_EQ(status, 1) << out;  // b reads as no number: the module's checks refuse the section
    EXPECT_EQ(out.find("Berechnung fehlerfrei"), std::string::npos) << out;
    EXPECT_EQ(kostra::testing::ReadFileBytes(m_pos), before);

    setInput("b", "1e200");
    setInput("h", "1e200");
    before = kostra::testing::ReadFileBytes(m_pos);
    out = calc(&status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("Breite b = 1e+200 m liegt nicht zwischen 0.01 und 100 m."), std::string::npos) << out;
    EXPECT_NE(out.find("Höhe h = 1e+200 m liegt nicht zwischen 0.01 und 100 m."), std::string::npos) << out;
    EXPECT_EQ(kostra::testing::ReadFileBytes(m_pos), before);
}

// A write-protected position is refused before any work, also for a user the
// system would let write (root), and the user reads why.
TEST_F(KostraCalc, AWriteProtectedPositionIsNotReplaced) {
    ASSERT_EQ(::chmod(m_pos.c_str(), 0444), 0);
    const std::string before = kostra::testing::ReadFileBytes(m_pos);
    int status = -1;
    const std::string out = calc(&status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_EQ(out, "kostra: " + m_pos + " ist schreibgeschützt\n");
    EXPECT_EQ(kostra::testing::ReadFileBytes(m_pos), before);
    struct stat st {};
    ASSERT_EQ(::stat(m_pos.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
}

// A position reached through a symbolic link is saved into its file.
TEST_F(KostraCalc, APositionBehindALinkIsSavedIntoItsFile) {
    const std::string link = m_dir.file("Verweis.qvx");
    ASSERT_EQ(::symlink(m_pos.c_str(), link.c_str()), 0);
    int status = -1;
    const std::string out = run(m_kostra + " calc '" + link + "'", &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(calls(), 1);  // the real file holds the result
}

// Identification only reads; an older position is converted where it is
// opened for work, and only when its module is there to calculate it; a
// corbel-and-beam position splits into two new files without writing over a
// file that is there.
TEST_F(KostraCalc, InfoOnlyReadsAndCalcConvertsAnOlderPosition) {
    const std::string old = m_dir.file("Halle/Konsole.qvx");
    {
        const QVDOMHANDLE doc = QVDOM_CreateDoc(old);
        const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
        QVDOM_SetString(root, "progname", "BRAL");
        QVDOM_SetString(root, "modulename", "");
        QVDOM_SetString(root, "version", "1.00");
        QVDOM_SetIntByPath(doc, "info", "norm", 1);
        QVDOM_SetIntByPath(doc, "input\\geom", "mitkonsole", 1);
        QVDOM_SetIntByPath(doc, "input\\geom", "mitbalken", 1);
        ASSERT_EQ(QVDOM_SaveDoc(doc), 1);
        QVDOM_CloseDoc(doc);
    }
    const std::string taken = m_dir.write("Halle/Konsole (konsole).qvx", "eigene Datei");
    const auto folder = [this] {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(m_dir.file("Halle")))
            files[e.path().filename().string()] = kostra::testing::ReadFileBytes(e.path().string());
        return files;
    };
    const auto before = folder();
    int status = -1;
    std::string out = run(m_kostra + " info '" + old + "'", &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("BRAL/B1"), std::string::npos) << out;  // named as it will be once converted
    EXPECT_EQ(folder(), before);

    // An installation whose corbel records name a calculation library that is
    // not there: refused, nothing converted.
    kostra::testing::TempDir root;
    for (const char* record : {"DlgBral_B1.pi", "DlgBral_B2.pi"}) {
        std::string text = kostra::testing::ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/data/pi/" + record);
        const std::size_t at = text.find("BralCalc.dll");
        ASSERT_NE(at, std::string::npos);
        root.write(std::string("pi/") + record, text.replace(at, 12, "FehltCalc.dll"));
    }
    out = run("KOSTRA_ROOT='" + root.path() + "' " + m_kostra + " calc '" + old + "'", &status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("die Bibliothek FehltCalc.dll ist nicht gebaut"), std::string::npos) << out;
    EXPECT_EQ(folder(), before);

    // With the corbel module there: two new positions, the taken name left alone.
    out = run(m_kostra + " calc '" + old + "'", &status);
    const std::string corbel = m_dir.file("Halle/Konsole (konsole) 2.qvx");
    const std::string beam = m_dir.file("Halle/Konsole (balken).qvx");
    EXPECT_NE(out.find(old + ": umgewandelt in " + corbel), std::string::npos) << out;
    EXPECT_NE(out.find(old + ": umgewandelt in " + beam), std::string::npos) << out;
    EXPECT_EQ(kostra::testing::ReadFileBytes(taken), "eigene Datei");
    EXPECT_FALSE(std::filesystem::exists(old));
    for (const auto& [file, module] : {std::pair{corbel, "B1"}, std::pair{beam, "B2"}}) {
        const QVDOMHANDLE doc = QVDOM_OpenDoc(file);
        EXPECT_EQ(QVDOM_GetString(QVDOM_GetRootElement(doc), "modulename"), module) << file;
        QVDOM_CloseDoc(doc);
    }

    // An older cross-section position (the T-beam example before the modules:
    // no module name, not marked) is converted for its module, then calculated.
    const std::string rova = m_dir.file("Halle/Balken.qvx");
    {
        std::string text =
            kostra::testing::ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/rova/plattenbalken.qvx");
        const std::pair<std::string, std::string> edits[] = {{"modulename=\"B1\"", "modulename=\"\""},
                                                             {" bModularisieren=\"1\"", ""}};
        for (const auto& [from, to] : edits) {
            const std::size_t at = text.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at, from.size(), to);
        }
        m_dir.write("Halle/Balken.qvx", text);
    }
    const std::string unconverted = kostra::testing::ReadFileBytes(rova);
    out = run(m_kostra + " info '" + rova + "'", &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(kostra::testing::ReadFileBytes(rova), unconverted);
    out = run(m_kostra + " calc '" + rova + "'", &status);
    // The T-beam holds a load collective whose state-I stresses are not
    // satisfied: calculated, with its own status.
    EXPECT_EQ(status, 3) << out;
    EXPECT_NE(out.find(rova + ": gerechnet - nicht erfüllt:"), std::string::npos) << out;
    const QVDOMHANDLE doc = QVDOM_OpenDoc(rova);
    EXPECT_EQ(QVDOM_GetString(QVDOM_GetRootElement(doc), "modulename"), "B1") << out;
    EXPECT_EQ(QVDOM_GetIntByPath(doc, "info", "bModularisieren", -1), 1) << out;
    QVDOM_CloseDoc(doc);
}

// The report takes its name anew: a symbolic link of that name is replaced
// and the file it named stays as it was (it was written through); a
// write-protected report, a folder or a named pipe of that name refuses the
// calculation before it begins (a pipe blocked "kostra calc" for ever, a
// folder gave "basic_filebuf::underflow error"), and the position stays as it was.
TEST_F(KostraCalc, TheReportIsNeverWrittenThroughALinkOrIntoAPipe) {
    int status = -1;
    ASSERT_EQ((calc(&status), status), 0);
    enum class At { Link, WriteProtected, Folder, Pipe };
    const struct {
        const char* what;
        At at;
        const char* says;
    } cases[] = {
        {"a link to another file", At::Link, ""},
        {"a write-protected report", At::WriteProtected, " ist schreibgeschützt."},
        {"a folder", At::Folder, " ist ein Ordner."},
        {"a named pipe", At::Pipe, " ist keine gewöhnliche Datei."},
    };
    kostra::testing::TempDir elsewhere;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(report());
        const std::string other = elsewhere.write("fremd.rtf", "fremde Datei");
        switch (c.at) {
            case At::Link: std::filesystem::create_symlink(other, report()); break;
            case At::WriteProtected:
                m_dir.write("Halle/Pos 1.rtf", "alter Bericht");
                ASSERT_EQ(::chmod(report().c_str(), 0444), 0);
                break;
            case At::Folder: std::filesystem::create_directory(report()); break;
            case At::Pipe: ASSERT_EQ(::mkfifo(report().c_str(), 0600), 0); break;
        }
        const std::string before = kostra::testing::ReadFileBytes(m_pos);
        const std::string out = run("timeout 120 " + m_kostra + " calc --force '" + m_pos + "'", &status);
        EXPECT_EQ(kostra::testing::ReadFileBytes(other), "fremde Datei");
        if (c.at == At::Link) {
            EXPECT_EQ(status, 0) << out;
            EXPECT_FALSE(std::filesystem::is_symlink(report()));
            EXPECT_NE(kostra::testing::ReadFileBytes(report()).find("Rechteckquerschnitt"), std::string::npos);
            continue;
        }
        EXPECT_EQ(status, 1) << out;
        EXPECT_NE(out.find("Das Ausgabedokument " + report() + c.says), std::string::npos) << out;
        EXPECT_EQ(kostra::testing::ReadFileBytes(m_pos), before);
        if (c.at == At::WriteProtected) EXPECT_EQ(kostra::testing::ReadFileBytes(report()), "alter Bericht");
        if (c.at == At::Folder) EXPECT_TRUE(std::filesystem::is_directory(report()));
        if (c.at == At::Pipe) EXPECT_TRUE(std::filesystem::is_fifo(report()));
    }
}

// An older position holding a corbel and a beam end becomes two positions,
// each calculated with its own outcome; the command's status is the
// weightiest of theirs (a failure before a verdict before success), whichever
// part comes last.
TEST_F(KostraCalc, BothPartsOfAConvertedPositionKeepTheirOutcome) {
    // The corbel example with the beam end of the other example beside it,
    // as the program wrote such positions before the modules, with the bars
    // of the beam's lower tie (a tie without a chosen bar is not proven).
    std::string sound = kostra::testing::ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/bral/konsole.qvx");
    const std::pair<std::string, std::string> beside[] = {
        {"modulename=\"B1\"", "modulename=\"\""},
        {"mitbalken=\"0\"", "mitbalken=\"1\""},
        {"a_b=\"0\" breite_b=\"0\" hoehe_t=\"0\" hoehe_b=\"0\" ausk_b=\"0\" voute_b=\"0\"",
         "a_b=\"12\" breite_b=\"30\" hoehe_t=\"80\" hoehe_b=\"40\" ausk_b=\"30\" voute_b=\"10\""},
        {"hs_b=\"0\"", "hs_b=\"5\""},
        {"dsn_b=\"0\"", "dsn_b=\"50\""},
        {"duz=\"0\"", "duz=\"20\""},
    };
    const auto edited = [](std::string text, const std::vector<std::pair<std::string, std::string>>& edits) {
        for (const auto& [from, to] : edits) {
            const std::size_t at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) text.replace(at, from.size(), to);
        }
        return text;
    };
    sound = edited(sound, {std::begin(beside), std::end(beside)});
    // A bearing plate half as wide doubles the corbel's bearing stress (11.16
    // to 22.32 N/mm² > 14.875): its verdict does not hold. A strut of 44° or
    // 70° lies outside 45° to 68.2° (EN 1992-1-1 J.3 (2)): that part stops.
    const std::pair<std::string, std::string> narrowPlate{"breite_l=\"20\"", "breite_l=\"10\""};
    const std::pair<std::string, std::string> flatCorbelStrut{"dsn_k=\"60\"", "dsn_k=\"44\""};
    const std::pair<std::string, std::string> steepBeamStrut{"dsn_b=\"50\"", "dsn_b=\"70\""};
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> edits;
        int status;
        const char* corbelSays;
        const char* beamSays;
    } cases[] = {
        {"the corbel stopped, the beam end calculated", {flatCorbelStrut}, 1, ": abgebrochen - Druckstrebenneigung",
         ": gerechnet - Berechnung fehlerfrei"},
        {"the corbel not satisfied, the beam end calculated", {narrowPlate}, 3,
         ": gerechnet - nicht erfüllt:\n  Auflagerpressung", ": gerechnet - Berechnung fehlerfrei"},
        {"the corbel not satisfied, the beam end stopped", {narrowPlate, steepBeamStrut}, 1,
         ": gerechnet - nicht erfüllt:\n  Auflagerpressung", ": abgebrochen - Druckstrebenneigung 70.00°"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kostra::testing::TempDir dir;
        const std::string old = dir.write("Konsole.qvx", edited(sound, c.edits));
        int status = -1;
        const std::string out = run(m_kostra + " calc '" + old + "'", &status);
        EXPECT_EQ(status, c.status) << out;
        EXPECT_NE(out.find(dir.file("Konsole (konsole).qvx") + c.corbelSays), std::string::npos) << out;
        EXPECT_NE(out.find(dir.file("Konsole (balken).qvx") + c.beamSays), std::string::npos) << out;
    }
}

// A start writes nothing into the installation root (the start-up log lies
// in the settings folder), and the registry file only when a setting changed.
TEST_F(KostraCalc, AStartWritesNeitherTheInstallationNorAnUnchangedRegistry) {
    kostra::testing::TempDir root, settings;
    std::filesystem::copy(std::string(KOSTRA_SOURCE_DIR) + "/data/pi", root.file("pi"));
    const std::string env = "KOSTRA_ROOT='" + root.path() + "' KOSTRA_SETTINGS='" + settings.path() + "' ";
    int status = -1;
    std::string out = run(env + m_kostra + " calc '" + m_pos + "'", &status);
    ASSERT_EQ(status, 0) << out;
    const std::string registry = settings.file("registry/HKEY_CURRENT_USER.xml");
    struct stat first {};
    ASSERT_EQ(::stat(registry.c_str(), &first), 0);
    std::remove(report().c_str());
    out = run(env + m_kostra + " calc '" + m_pos + "'", &status);
    ASSERT_EQ(status, 0) << out;
    struct stat second {};
    ASSERT_EQ(::stat(registry.c_str(), &second), 0);
    EXPECT_EQ(second.st_ino, first.st_ino);
    EXPECT_EQ(second.st_mtim.tv_sec, first.st_mtim.tv_sec);
    EXPECT_EQ(second.st_mtim.tv_nsec, first.st_mtim.tv_nsec);
    EXPECT_FALSE(std::filesystem::exists(root.file("startup.log")));
    EXPECT_NE(kostra::testing::ReadFileBytes(settings.file("startup.log")).find("CRegSettings():29"), std::string::npos);
}

// A position nested 30,000 levels deep (it crashed "info" and "calc" by
// recursion) is read, calculated and saved, and its indentation does not
// blow the file up.
TEST_F(KostraCalc, ADeeplyNestedPositionIsReadCalculatedAndSaved) {
    {
        const QVDOMHANDLE doc = QVDOM_OpenDoc(m_pos);
        QVDOMHANDLE e = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
        for (int i = 0; i < 30000; ++i) e = QVDOM_AddChildElement(e, "tief");
        ASSERT_EQ(QVDOM_SaveDoc(doc), 1);
        QVDOM_CloseDoc(doc);
    }
    const std::size_t before = kostra::testing::ReadFileBytes(m_pos).size();
    int status = -1;
    std::string out = run(m_kostra + " info '" + m_pos + "'", &status);
    EXPECT_EQ(status, 0) << out;
    out = calc(&status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(calls(), 1);
    EXPECT_LT(kostra::testing::ReadFileBytes(m_pos).size(), before + 4096);
}

TEST_F(KostraCalc, LibreOfficeReadsTheReport) {
    if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "LibreOffice is not installed";
    int status = -1;
    calc(&status);
    ASSERT_EQ(status, 0);
    kostra::testing::TempDir out;
    const std::string log = run("HOME='" + out.path() + "' soffice --headless --convert-to pdf --outdir '" +
                                    out.path() + "' '" + report() + "'",
                                &status);
    EXPECT_EQ(status, 0) << log;
    EXPECT_TRUE(std::ifstream(out.file("Pos 1.pdf")).good()) << log;
}
