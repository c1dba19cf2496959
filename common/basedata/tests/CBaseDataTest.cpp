#include "basedata/CBaseData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <stdexcept>

#include "Expectations.h"
#include "ScopedCurrentDir.h"
#include "TempDir.h"
#include "dialogkit/CBaseDataWindows.h"
#include "draw/FileAnew.h"
#include "frame/CProgDB.h"
#include "frame/CRegSettings.h"
#include "helpers/DrawColours.h"
#include "screen/CPlausibilitaetDlg.h"
#include "system/CLogFile.h"
#include "system/UserDialogue.h"
#include "ui/CPlauCtrlV2.h"
#include "win/msgbox.h"
#include "winsys/module.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

// What the routine under test does; set per test.
struct RoutineScript {
    int calls = 0;
    int lastFlag = -1;
    const char* resultName = "result";
    int abbruch = 0;
    bool writeOutput = true;
    bool throwIt = false;
    double area = 0.15;     // written as "A"
    float entry = 1.0f;     // written as the one entry of an item's data
    bool writeResult = true;
    std::int64_t answer = 1;
    const char* reportText = "{\\rtf1 Bericht}";
};
RoutineScript g_routine;

std::int64_t testRoutine(std::int64_t doc, int flag) {
    ++g_routine.calls;
    g_routine.lastFlag = flag;
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    if (g_routine.throwIt) {
        QVDOM_AddChildElement(root, "result");
        throw std::runtime_error("failed half-way");
    }
    if (g_routine.writeResult) {
        const QVDOMHANDLE result = QVDOM_AddChildElement(root, g_routine.resultName);
        QVDOM_SetInt(result, "abbruch", g_routine.abbruch);
        QVDOM_SetString(result, "message", "fertig");
        QVDOM_SetDouble(result, "A", g_routine.area);
        CBaseData::CResult item;
        item.title = "Verlauf";
        item.path = "Verlauf";
        item.type = 0;
        item.data = {0.0f, g_routine.entry};
        item.Write(result);
    }
    // The report takes its place as every routine's does (ReportDraft): written anew under its name.
    if (flag && g_routine.writeOutput)
        draw::WriteFileAnew(GetOutputDocumentName(QVDOM_GetCompleteFileName(doc)), g_routine.reportText);
    return g_routine.answer;
}

std::string hexAddress(const void* p) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%llx", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(p)));
    return buf;
}

class CTestData : public CBaseData {
public:
    CTestData() {
        m_progName = "BASEDATATEST";
        m_moduleName = "B1";
    }
    bool CheckInput(std::vector<std::string>& messages, int) override {
        if (m_throwInChecks) throw std::runtime_error("Prüfung gescheitert");
        messages = m_messages;
        return m_messages.empty();
    }
    bool CheckPlausibility(CPlauCtrlV2& list, int) override {
        for (const auto& [kind, text] : m_plausibility) list.AddGridMessage(kind, text, 0, nullptr, 0, 0);
        return list.GetErrorCount() == 0;
    }
    bool ReviewPlausibility(std::vector<std::string>& messages, int& cancelled) override {
        return ReviewPlausibilityList(*this, messages, cancelled);
    }
    void WriteData(QVDOMHANDLE doc) override {
        CBaseData::WriteData(doc);
        QVDOM_SetDouble(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "b", m_b);
    }
    std::vector<std::string> m_messages;
    std::vector<std::pair<int, std::string>> m_plausibility;
    double m_b = 0.3;
    bool m_throwInChecks = false;
};

// A position document on disk and a data object on it, with a program record
// whose routine is a host routine of this test.
class CBaseDataRoad : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::ResetMessageBoxes();
        win::test::ResetModals();
        g_routine = RoutineScript();
        win::RegisterHostRoutine(reinterpret_cast<const void*>(&testRoutine));
        CProgInfo info;
        info.shortProgName = "BASEDATATEST";
        info.shortModuleName = "B1";
        info.progVersion = 1.0;
        info.calcDLLName = "Kostra2005.exe";  // the host program, in any letter case
        info.calcProcName = hexAddress(reinterpret_cast<const void*>(&testRoutine));
        g_ProgDB.AddProgram("BASEDATATEST", "B1", info);
        m_path = m_dir.file("Pos 1.QVX");
        m_data.m_hDoc = QVDOM_CreateDoc(m_path);
        m_data.WriteData(m_data.m_hDoc);
        ASSERT_EQ(QVDOM_SaveDoc(m_data.m_hDoc), 1);
    }
    void TearDown() override { QVDOM_CloseDoc(m_data.m_hDoc); }
    bool outputExists() const { return std::ifstream(m_dir.file("Pos 1.rtf")).good(); }
    std::vector<std::string> boxes() const { return kostra::testing::TextsOf(win::test::MessageBoxLog()); }

    TempDir m_dir;
    std::string m_path;
    CTestData m_data;
};

}  // namespace

TEST(CBaseDataNames, OutputNameChangesOnlyTheFilesOwnExtension) {
    struct Case {
        const char* position;
        const char* output;
    };
    const Case cases[] = {
        {"/Projekte/Halle A/Pos 1.QVX", "/Projekte/Halle A/Pos 1.rtf"},
        {"/daten/alt.qvx/pos.qvx", "/daten/alt.qvx/pos.rtf"},
        {"/daten/pos", "/daten/pos.rtf"},
    };
    for (const Case& c : cases) EXPECT_EQ(GetOutputDocumentName(c.position), c.output);
    EXPECT_EQ(GetVarTableFileName("/a/B.Qvx"), "/a/B.tmp.rtf");
    EXPECT_EQ(GetOutputDocumentName(""), "");  // no file name, no output document
    EXPECT_EQ(GetVarTableFileName(""), "");
}

TEST_F(CBaseDataRoad, CalculatesOnceThenOnlyWhenInputOrOutputChanged) {
    CBaseData::CalcResult r = m_data.Calculate(TRUE, TRUE);
    EXPECT_EQ(r.calcFinished, 1);
    EXPECT_EQ(r.checksPassed, 1);
    EXPECT_EQ(g_routine.calls, 1);
    EXPECT_EQ(g_routine.lastFlag, 1);
    EXPECT_TRUE(outputExists());
    EXPECT_EQ(m_data.m_resultMessage, "fertig");

    r = m_data.Calculate(TRUE, TRUE);  // nothing changed
    EXPECT_EQ(g_routine.calls, 1);
    EXPECT_EQ(r.calcFinished + r.checksPassed + r.noResultElement + r.cancelled, 0);
    EXPECT_FALSE(m_data.IsInputChanged());

    std::remove(m_dir.file("Pos 1.rtf").c_str());  // a deleted report is written again
    m_data.Calculate(TRUE, TRUE);
    EXPECT_EQ(g_routine.calls, 2);
    EXPECT_TRUE(outputExists());

    m_data.m_b = 0.4;  // changed input
    m_data.Calculate(TRUE, TRUE);
    EXPECT_EQ(g_routine.calls, 3);
    m_data.RecalculateAndOpenOutput();  // always calculates again
    EXPECT_EQ(g_routine.calls, 4);
    EXPECT_TRUE(boxes().empty());
}

// The output document lies next to the position file: a position that has
// no file name yet is calculated without output, and nothing is written into
// the current folder.
TEST_F(CBaseDataRoad, APositionWithoutFileNameGetsNoOutputDocument) {
    const QVDOMHANDLE saved = m_data.m_hDoc;
    m_data.m_hDoc = QVDOM_CreateDoc("");
    m_data.WriteData(m_data.m_hDoc);
    const CBaseData::CalcResult r = m_data.Calculate(TRUE, TRUE);
    EXPECT_EQ(r.calcFinished, 1);
    EXPECT_EQ(g_routine.calls, 1);
    EXPECT_EQ(g_routine.lastFlag, 0);
    EXPECT_EQ(boxes(), std::vector<std::string>{
                           "Die Position hat keinen Dateinamen: es wird kein Ausgabedokument geschrieben."});
    EXPECT_EQ(m_data.GetOutputFileName(), "");
    EXPECT_FALSE(std::ifstream(".rtf").good());
    QVDOM_CloseDoc(m_data.m_hDoc);
    m_data.m_hDoc = saved;
}

TEST_F(CBaseDataRoad, RoutineResultsDecideTheVerdict) {
    g_routine.abbruch = 1;
    CBaseData::CalcResult r = m_data.Calculate(TRUE, TRUE);
    EXPECT_EQ(r.calcFinished, 0);
    EXPECT_EQ(r.noResultElement, 0);

    g_routine = RoutineScript();
    g_routine.resultName = "results";
    m_data.m_b = 0.5;
    r = m_data.Calculate(FALSE, FALSE);
    EXPECT_EQ(r.calcFinished, 1);
    EXPECT_TRUE(m_data.IsInputChanged());  // only "result" counts as calculated
    EXPECT_EQ(g_routine.lastFlag, 0);

    // Without output, a changed input leaves a zero output fingerprint.
    const std::vector<unsigned char> fp =
        QVDOM_GetBinDataVector(QVDOM_FindFirstChild(QVDOM_GetRootElement(m_data.m_hDoc), "info"), "output_fingerprint");
    EXPECT_EQ(fp, std::vector<unsigned char>(16, 0));
}

TEST_F(CBaseDataRoad, ARoutineThatThrowsLeavesNoResultAndCalculatesAgain) {
    g_routine.throwIt = true;
    CBaseData::CalcResult r = m_data.Calculate(TRUE, TRUE);
    EXPECT_EQ(r.calcFinished, 0);
    EXPECT_EQ(QVDOM_FindFirstChild(QVDOM_GetRootElement(m_data.m_hDoc), "result"), 0);  // partial result dropped
    EXPECT_TRUE(m_data.IsInputChanged());
    EXPECT_EQ(boxes(), std::vector<std::string>{"Fehler in der Rechenroutine."});
    g_routine.throwIt = false;
    m_data.Calculate(TRUE, TRUE);
    EXPECT_EQ(g_routine.calls, 2);
}

// The list of refusals offers no "Berechnung starten" (pressed, it did
// nothing): a refused position is not calculated.
TEST_F(CBaseDataRoad, FailedChecksShowTheMessagesAndNeverCalculate) {
    m_data.m_messages = {"Breite fehlt"};
    bool offered = true;
    win::test::ScriptModal("CPlausibilitaetDlg", [&offered](CDialog& d) {
        CWnd* start = d.GetDlgItem(plau::kStartCalculation);
        offered = start && (start->GetStyle() & WS_VISIBLE);
        d.EndDialog(IDOK);
    });
    CBaseData::CalcResult r = m_data.Calculate(TRUE, TRUE);
    EXPECT_FALSE(offered);
    EXPECT_EQ(r.checksPassed, 0);
    EXPECT_EQ(g_routine.calls, 0);
    ASSERT_EQ(win::test::ModalLog().size(), 1u);
    EXPECT_EQ(win::test::ModalLog()[0].className, "CPlausibilitaetDlg");
    EXPECT_TRUE(m_data.IsInputChanged());
}

// The road opens no window of its own: what it tells, the routine's messages
// among it, and the list of refused input reach the dialogue in place of the
// screen, in the order they happen, and no box or dialog comes up besides.
TEST_F(CBaseDataRoad, EverythingTheRoadSaysGoesToTheDialogueInOrder) {
    struct Recording final : UserDialogue {
        std::vector<std::string> said;
        void Tell(const std::string& text, Tone tone) override {
            said.push_back((tone == Tone::Information ? "i: " : "") + text);
        }
        bool Ask(const std::string& question) override {
            said.push_back("?: " + question);
            return false;
        }
        Answer AskOrCancel(const std::string& question) override {
            said.push_back("?: " + question);
            return Answer::Cancel;
        }
        void ListInputFaults(const std::vector<std::string>& faults) override {
            for (const std::string& fault : faults) said.push_back("list: " + fault);
        }
    } recording;
    UserDialogue* const screen = &ScreenDialogue();
    SetScreenDialogue(&recording);
    struct Restore {
        UserDialogue* screen;
        ~Restore() { SetScreenDialogue(screen); }
    } restore{screen};

    // Without a file name the note comes first; then the checks refuse.
    const QVDOMHANDLE saved = m_data.m_hDoc;
    m_data.m_hDoc = QVDOM_CreateDoc("");
    m_data.WriteData(m_data.m_hDoc);
    m_data.m_messages = {"Breite fehlt", "Höhe fehlt"};
    EXPECT_EQ(m_data.Calculate(TRUE, TRUE).outcome, CalcOutcome::Refused);
    QVDOM_CloseDoc(m_data.m_hDoc);
    m_data.m_hDoc = saved;
    EXPECT_EQ(recording.said,
              (std::vector<std::string>{
                  "i: Die Position hat keinen Dateinamen: es wird kein Ausgabedokument geschrieben.",
                  "list: Breite fehlt", "list: Höhe fehlt"}));

    // A routine that is not there: the binder's messages, told to the road.
    recording.said.clear();
    m_data.m_messages.clear();
    CProgInfo info;
    info.calcDLLName = "NoSuchCalc.dll";
    info.calcProcName = "calc";
    g_ProgDB.AddProgram("MISSINGLIB", "B1", info);
    m_data.m_progName = "MISSINGLIB";
    EXPECT_EQ(m_data.Calculate(TRUE, TRUE).outcome, CalcOutcome::Failed);
    EXPECT_EQ(recording.said, (std::vector<std::string>{"Die dll 'NoSuchCalc.dll' wurde nicht gefunden!",
                                                        "Fehler beim Aufruf der Berechnungsroutine.\nPosition kann "
                                                        "nicht gerechnet werden!"}));
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(win::test::ModalLog().empty());
}

// "bSaveAlways" saves a position after each calculation that stands (one
// calculated or stopped); input the checks refuse, a routine that fails and
// a report that cannot be replaced leave the file as it was, as the user is
// told (it was saved before the checks ran).
TEST_F(CBaseDataRoad, SaveAlwaysSavesWhatWasCalculatedAndNothingRefused) {
    g_RegSettings.SetRegInt("", "bSaveAlways", 1);
    const struct {
        const char* what;
        std::function<void(CTestData&)> prepare;
        CalcOutcome outcome;
        bool saved;
    } cases[] = {
        {"refused by the checks", [](CTestData& d) { d.m_messages = {"Breite fehlt"}; }, CalcOutcome::Refused, false},
        {"a routine that fails", [](CTestData&) { g_routine.answer = 0; }, CalcOutcome::Failed, false},
        {"a write-protected report",
         [this](CTestData&) {
             m_dir.write("Pos 1.rtf", "alt");
             std::filesystem::permissions(m_dir.file("Pos 1.rtf"), std::filesystem::perms::owner_read);
         },
         CalcOutcome::Refused, false},
        {"stopped", [](CTestData&) { g_routine.abbruch = 1; }, CalcOutcome::Stopped, true},
        {"calculated", [](CTestData&) {}, CalcOutcome::Calculated, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_routine = RoutineScript();
        m_data.m_messages.clear();
        std::filesystem::remove(m_dir.file("Pos 1.rtf"));
        m_data.m_b += 0.1;  // new input each time: the position is calculated
        c.prepare(m_data);
        const std::string before = ReadFileBytes(m_path);
        EXPECT_EQ(m_data.Calculate(TRUE, TRUE).outcome, c.outcome);
        EXPECT_EQ(ReadFileBytes(m_path) != before, c.saved);
    }
    g_RegSettings.SetRegInt("", "bSaveAlways", 0);
}

TEST_F(CBaseDataRoad, PlausibilityDialogDecidesWhetherToCalculate) {
    m_data.m_bPlausibilityV2 = true;
    m_data.m_plausibility = {{CPlauCtrlV2::kWarning, "Hinweis\\Bewehrung knapp"}};
    struct Case {
        const char* action;  // what the user presses
        int calls;
        int cancelled;
    };
    const Case cases[] = {
        {"start", 1, 0},
        {"cancel", 0, 1},  // cancelling never calculates, even with warnings only
        {"goto", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        g_routine = RoutineScript();
        m_data.m_b += 0.1;  // a changed input, so that the checks run
        const std::string action = c.action;
        win::test::ScriptModal("CPlauDlg", [action](CDialog& d) {
            auto& dlg = static_cast<CPlauCtrlV2::CPlauDlg&>(d);
            if (action == "start")
                dlg.OnStartCalculation();
            else if (action == "cancel")
                dlg.OnCancel();
            else
                dlg.OnOK();
        });
        const CBaseData::CalcResult r = m_data.Calculate(TRUE, TRUE);
        EXPECT_EQ(g_routine.calls, c.calls);
        EXPECT_EQ(r.cancelled, c.cancelled);
        // The dialog zeroes the fingerprint; only a calculation stores it again.
        EXPECT_EQ(m_data.IsInputChanged() != FALSE, c.calls == 0);
    }
    // Errors: the routine never runs, whatever the answer.
    m_data.m_plausibility = {{CPlauCtrlV2::kError, "Fehler\\Höhe"}};
    g_routine = RoutineScript();
    win::test::ScriptModal("CPlauDlg", [](CDialog& d) { static_cast<CPlauCtrlV2::CPlauDlg&>(d).OnStartCalculation(); });
    m_data.Calculate(TRUE, TRUE);
    EXPECT_EQ(g_routine.calls, 0);
}

TEST_F(CBaseDataRoad, UnknownProgramAndMissingRoutineAreReported) {
    m_data.m_progName = "NOSUCH";
    CBaseData::CalcResult r = m_data.Calculate(TRUE, TRUE);
    EXPECT_EQ(r.checksPassed, 0);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Unbekannte Programm-Kennung NOSUCH/B1"});

    win::test::ResetMessageBoxes();
    CProgInfo info;
    info.calcDLLName = "NoSuchCalc.dll";
    info.calcProcName = "calc";
    g_ProgDB.AddProgram("MISSINGLIB", "B1", info);
    m_data.m_progName = "MISSINGLIB";
    r = m_data.Calculate(TRUE, TRUE);
    EXPECT_EQ(r.calcFinished, 0);
    EXPECT_EQ(r.noResultElement, 1);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Die dll 'NoSuchCalc.dll' wurde nicht gefunden!",
                                                 "Fehler beim Aufruf der Berechnungsroutine.\nPosition kann nicht "
                                                 "gerechnet werden!"}));
    EXPECT_EQ(m_data.m_bBusy, 0);
}

// A failure of the road itself (not of the routine) is reported and logged as
// a routine's is, the busy flag is down again, and the next request calculates.
TEST_F(CBaseDataRoad, AFailureOfTheRoadIsReportedAndLeavesItReady) {
    const std::size_t logStart = ReadFileBytes(GetStartupLogPath()).size();
    m_data.m_throwInChecks = true;
    const CBaseData::CalcResult r = m_data.Calculate(TRUE, TRUE);
    EXPECT_EQ(r.calcFinished, 0);
    EXPECT_EQ(g_routine.calls, 0);
    EXPECT_EQ(m_data.m_bBusy, 0);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Fehler bei der Berechnung der Position:\nPrüfung gescheitert"});
    EXPECT_NE(ReadFileBytes(GetStartupLogPath()).find("CBaseData::Calculate: Prüfung gescheitert", logStart),
              std::string::npos);
    m_data.m_throwInChecks = false;
    EXPECT_EQ(m_data.Calculate(TRUE, TRUE).calcFinished, 1);
    EXPECT_EQ(g_routine.calls, 1);
}

// Infinity or "not a number" from a routine is a failure, never a stored result.
TEST_F(CBaseDataRoad, ANonFiniteResultIsAFailureNotAResult) {
    struct Case {
        double area;
        float entry;
        const char* message;
    };
    const Case cases[] = {
        {std::numeric_limits<double>::infinity(), 1.0f, "A = inf"},
        {std::numeric_limits<double>::quiet_NaN(), 1.0f, "A = nan"},
        {0.15, std::numeric_limits<float>::infinity(), "Verlauf: data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        win::test::ResetMessageBoxes();
        g_routine = RoutineScript();
        g_routine.area = c.area;
        g_routine.entry = c.entry;
        m_data.m_b += 0.1;
        const CBaseData::CalcResult r = m_data.Calculate(TRUE, TRUE);
        EXPECT_EQ(g_routine.calls, 1);
        EXPECT_EQ(r.calcFinished, 0);
        EXPECT_EQ(QVDOM_FindFirstChild(QVDOM_GetRootElement(m_data.m_hDoc), "result"), 0);
        EXPECT_FALSE(outputExists());
        EXPECT_TRUE(m_data.IsInputChanged());
        EXPECT_EQ(boxes(), std::vector<std::string>{std::string("Die Berechnung hat kein endliches Ergebnis geliefert (") +
                                                    c.message + ").\nEs wird kein Ergebnis gespeichert."});
    }
    g_routine = RoutineScript();
    EXPECT_EQ(m_data.Calculate(TRUE, TRUE).calcFinished, 1);
}

// A design code nobody knows is shown as it stands and never calculated under
// another code's name (99999999999999999999999 once passed for DIN 1045-1,
// 4294967296 for EC2).
TEST_F(CBaseDataRoad, AnUnknownDesignCodeIsNeverCalculated) {
    for (const char* norm : {"99999999999999999999999", "4294967296", "-1", "33", "1.5", "abc"}) {
        SCOPED_TRACE(norm);
        win::test::ResetMessageBoxes();
        const QVDOMHANDLE info = QVDOM_FindFirstChild(QVDOM_GetRootElement(m_data.m_hDoc), "info");
        QVDOM_SetString(info, "norm", norm);
        m_data.ReadData(m_data.m_hDoc);
        EXPECT_FALSE(m_data.m_norm.IsNumber());
        const CBaseData::CalcResult r = m_data.Calculate(TRUE, TRUE);
        EXPECT_EQ(r.checksPassed, 0);
        EXPECT_EQ(g_routine.calls, 0);
        EXPECT_EQ(boxes(), std::vector<std::string>{std::string("Die Position nennt die Norm '") + norm +
                                                    "', die das Programm nicht kennt.\nSie wird nicht gerechnet."});
        m_data.WriteData(m_data.m_hDoc);
        EXPECT_EQ(QVDOM_GetString(info, "norm"), norm);  // kept as it stands
    }
    // A header without "norm" names none: it was designed under EC2 without
    // annex and saved as norm="0". Refused, and the header stays without.
    {
        win::test::ResetMessageBoxes();
        const QVDOMHANDLE info = QVDOM_FindFirstChild(QVDOM_GetRootElement(m_data.m_hDoc), "info");
        QVDOM_DeleteAttr(info, "norm");
        m_data.ReadData(m_data.m_hDoc);
        EXPECT_FALSE(m_data.m_norm.IsNumber());
        EXPECT_EQ(m_data.Calculate(TRUE, TRUE).checksPassed, 0);
        EXPECT_EQ(g_routine.calls, 0);
        EXPECT_EQ(boxes(), std::vector<std::string>{
                               "Die Position nennt keine Norm (\"norm\" fehlt in \"info\").\nSie wird nicht gerechnet."});
        m_data.WriteData(m_data.m_hDoc);
        EXPECT_FALSE(QVDOM_HasAttr(info, "norm"));
    }
    QVDOM_SetString(QVDOM_FindFirstChild(QVDOM_GetRootElement(m_data.m_hDoc), "info"), "norm", "30");
    m_data.ReadData(m_data.m_hDoc);
    EXPECT_EQ(m_data.m_norm.Code(), DesignCode::Ec2De);
    EXPECT_EQ(m_data.Calculate(TRUE, TRUE).calcFinished, 1);
}

// The frame of a position is one header and one input: of two, only the
// first would be read and saved; without a header no design code is known.
// A document without either is a new position.
TEST_F(CBaseDataRoad, APositionWithoutItsHeaderOrWithTwoIsNeverCalculated) {
    const QVDOMHANDLE root = QVDOM_GetRootElement(m_data.m_hDoc);
    const struct {
        const char* name;
        void (*damage)(QVDOMHANDLE root);
        const char* message;
    } cases[] = {
        {"input twice", [](QVDOMHANDLE r) { QVDOM_AddChildElement(r, "input"); },
         "Das Element \"input\" steht 2-mal in der Position; gelesen würde nur das erste.\nSie wird nicht gerechnet."},
        {"header twice", [](QVDOMHANDLE r) { QVDOM_AddChildElement(r, "info"); },
         "Das Element \"info\" steht 2-mal in der Position; gelesen würde nur das erste.\nSie wird nicht gerechnet."},
        {"no header", [](QVDOMHANDLE r) { QVDOM_DeleteAllElements(r, "info"); },
         "Die Position hat keinen Kopf (das Element \"info\" fehlt).\nSie wird nicht gerechnet."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        win::test::ResetMessageBoxes();
        m_data.WriteData(m_data.m_hDoc);
        QVDOM_DeleteAllElements(root, "input");
        QVDOM_AddChildElement(root, "input");
        QVDOM_DeleteAllElements(root, "info");
        QVDOM_SetString(QVDOM_AddChildElement(root, "info"), "norm", "30");
        c.damage(root);
        m_data.ReadData(m_data.m_hDoc);
        const CBaseData::CalcResult r = m_data.Calculate(TRUE, TRUE);
        EXPECT_EQ(r.checksPassed, 0);
        EXPECT_EQ(r.outcome, CalcOutcome::Refused);
        EXPECT_EQ(g_routine.calls, 0);
        EXPECT_EQ(boxes(), std::vector<std::string>{c.message});
    }
}

TEST_F(CBaseDataRoad, NestedRequestsReturnAtOnce) {
    m_data.m_bBusy = 1;
    const CBaseData::CalcResult r = m_data.Calculate(TRUE, TRUE);
    EXPECT_EQ(r.checksPassed, 1);
    EXPECT_EQ(g_routine.calls, 0);
    EXPECT_EQ(m_data.m_bBusy, 1);
}

TEST(CBaseDataFrame, WritesAndReadsTheCommonFrame) {
    CTestData a;
    a.m_progName = "FRAMETEST";
    a.m_comment = "Dach";
    a.m_norm = DocumentCode::FromNumber(30);
    a.m_bIsTemplate = 1;
    a.m_bTesmahof = true;
    a.m_nPage = 7;
    a.m_freeText = "frei";
    a.DefineAnnotations({CBaseData::AnnotationEntry(0, "var", ""), CBaseData::AnnotationEntry(1, "lauf", "")});
    a.SetAnnotation(1, "Lauf 1");
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    a.WriteData(doc);
    const QVDOMHANDLE info = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "info");
    EXPECT_EQ(QVDOM_GetInt(info, "bModularisieren"), 1);
    EXPECT_EQ(QVDOM_GetInt(info, "bIsTemplate"), 0);
    EXPECT_EQ(QVDOM_GetInt(info, "Tesmahof"), 0);
    EXPECT_EQ(QVDOM_GetString(QVDOM_GetRootElement(doc), "version"), "0.00");  // no record for the program

    CTestData b;
    b.m_progName = "FRAMETEST";
    b.DefineAnnotations({CBaseData::AnnotationEntry(0, "var", "x"), CBaseData::AnnotationEntry(1, "lauf", "")});
    b.ReadData(doc);
    EXPECT_EQ(b.m_comment, "Dach");
    EXPECT_EQ(b.m_norm.Number(), 30);
    EXPECT_EQ(b.m_nPage, 7);
    EXPECT_EQ(b.m_freeText, "frei");
    EXPECT_EQ(b.GetAnnotation(1), "Lauf 1");
    EXPECT_EQ(b.GetAnnotation(0), "");  // stored empty
    EXPECT_EQ(b.GetNormName(30), "EC2 NA (DE)");
    QVDOM_CloseDoc(doc);

    CTestData none;  // no annotation entries: no element
    const QVDOMHANDLE doc2 = QVDOM_CreateDoc("");
    none.WriteData(doc2);
    EXPECT_EQ(QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc2), "input"), "annotations"), 0);
    QVDOM_CloseDoc(doc2);
}

// The load-combination flag gates "lastUeberlagerung" alone: with the flag at
// 0 the takeovers, results and annotations are read, and written back as they
// were (they used to be written without having been read, so emptied).
TEST(CBaseDataFrame, WithoutLoadCombinationsEverythingElseReadsAndWritesBack) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    {
        CTestData a;
        a.DefineAnnotations({CBaseData::AnnotationEntry(0, "var", "")});
        a.SetAnnotation(0, "Anmerkung");
        a.WriteData(doc);
    }
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    const QVDOMHANDLE input = QVDOM_FindFirstChild(root, "input");
    QVDOM_SetString(QVDOM_AddChildElement(input, "lastUeberlagerung"), "fremd", "unberührt");
    const QVDOMHANDLE lu = QVDOM_AddChildElement(QVDOM_AddChildElement(input, "lastUebernahme"), "lu");
    QVDOM_SetString(lu, "position", "Pos 7");
    QVDOM_SetString(lu, "auflager", "A");
    QVDOM_SetInt(lu, "aktiv", 0);
    CBaseData::CResult item;
    item.title = "Verlauf";
    item.path = "Verlauf";
    item.type = 0;
    item.data = {0.0f, 1.0f};
    item.Write(QVDOM_AddChildElement(root, "result"));
    unsigned char combinations[16];
    QVDOM_GetFingerPrint(QVDOM_FindFirstChild(input, "lastUeberlagerung"), combinations);

    CTestData b;
    b.m_bLoadCombinations = 0;
    b.DefineAnnotations({CBaseData::AnnotationEntry(0, "var", "")});
    b.ReadData(doc);
    EXPECT_EQ(b.GetAnnotation(0), "Anmerkung");
    EXPECT_EQ(b.m_results.size(), 1u);
    b.WriteData(doc);

    EXPECT_EQ(QVDOM_GetString(QVDOM_FindFirstChild(input, "annotations"), "var"), "Anmerkung");
    const QVDOMHANDLE takeover = QVDOM_FindFirstChild(QVDOM_FindFirstChild(input, "lastUebernahme"), "lu");
    EXPECT_EQ(QVDOM_GetString(takeover, "position"), "Pos 7");
    EXPECT_EQ(QVDOM_GetString(takeover, "auflager"), "A");
    unsigned char after[16];
    QVDOM_GetFingerPrint(QVDOM_FindFirstChild(input, "lastUeberlagerung"), after);
    EXPECT_EQ(std::memcmp(combinations, after, 16), 0);

    CTestData c;
    c.m_bLoadCombinations = 0;
    c.DefineAnnotations({CBaseData::AnnotationEntry(0, "var", "")});
    c.ReadData(doc);
    EXPECT_EQ(c.GetAnnotation(0), "Anmerkung");
    QVDOM_CloseDoc(doc);
}

TEST(CBaseDataFrame, WarnsOnceForDocumentsOfANewerVersion) {
    CProgInfo info;
    info.progVersion = 7.0;
    g_ProgDB.AddProgram("STOV", "VTEST", info);
    struct Case {
        const char* prog;
        const char* version;
        bool warns;
    };
    const Case cases[] = {{"STOV", "12.0", false}, {"STOV", "7.00", false}, {"STOV", "7.01", true}};
    for (const Case& c : cases) {
        win::test::ResetMessageBoxes();
        const QVDOMHANDLE doc = QVDOM_CreateDoc("");
        const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
        QVDOM_SetString(root, "progname", c.prog);
        QVDOM_SetString(root, "modulename", "VTEST");
        QVDOM_SetString(root, "version", c.version);
        CTestData d;
        d.ReadData(doc);
        EXPECT_EQ(win::test::MessageBoxLog().size(), c.warns ? 1u : 0u) << c.version;
        QVDOM_CloseDoc(doc);
    }
}

TEST(CBaseDataFrame, ColoursOfTheDocumentOverwriteTheDrawingTable) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    QVDOM_AddChildElement(root, "info");
    QVDOM_SetInt(QVDOM_AddChildElement(root, "colors"), "rgb4", 0x123456);
    CTestData d;
    d.ReadData(doc);
    EXPECT_EQ(g_DrawColors[10], 0x123456u);
    for (int i : {8, 1, 5, 11, 7}) EXPECT_EQ(g_DrawColors[i], 0u) << i;
    d.UpdateColors();
    EXPECT_EQ(g_DrawColors[10], 0xFF5A5Au);
    QVDOM_CloseDoc(doc);
}

// The colour scheme also sets the drawing colours the sketches read.
TEST(CBaseDataFrame, ColourSchemeSetsTheSketchColours) {
    SetGraph3DBackgroundColour(0x123456);
    SetBoltColour(0x654321);
    SetHatchColour(0x111111);
    COLORREF scheme[13] = {};
    CBaseData::ReadColorScheme(scheme);
    EXPECT_EQ(Graph3DBackgroundColour(), 0xFFFFFF);
    EXPECT_EQ(BoltColour(), 0x808080);
    EXPECT_EQ(HatchColour(), 0xC04040);
    EXPECT_EQ(scheme[12], 0x11E5584u);
}

TEST(CBaseDataFrame, StartPageFollowsTheJustLoadedFlag) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    QVDOM_SetInt(QVDOM_GetRootElement(doc), "bJustLoaded", 1);
    CTestData d;
    d.m_hDoc = doc;
    d.SetStartPage(3);
    EXPECT_EQ(d.GetStartPage(1), 1);
    EXPECT_EQ(d.GetStartPage(1), 3);
    QVDOM_CloseDoc(doc);
}

namespace {

QVDOMHANDLE addItem(QVDOMHANDLE parent, const char* title, std::vector<float> data, int type = 0,
                    const char* unit = "kNm") {
    const QVDOMHANDLE e = QVDOM_AddChildElement(parent, "item");
    if (type) QVDOM_SetInt(e, "type", type);
    QVDOM_SetString(e, "title", title);
    QVDOM_SetString(e, "unit", unit);
    const int per = type == 0 ? 2 : type == 1 ? 7 : 3;
    QVDOM_SetInt(e, "dataLength", static_cast<long>(data.size()) / per);
    QVDOM_SetBinData(e, "data", static_cast<long>(data.size() * 4), data.data(), 1);
    return e;
}

}  // namespace

TEST(CBaseDataResults, ReadsItemsWithPathsRangesAndZeroCrossings) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    const QVDOMHANDLE result = QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "result");
    QVDOM_SetString(result, "message", "ok");
    addItem(result, "Biegung", {0, 3, 1, 5, 2, 4}, 0, "-");
    const QVDOMHANDLE group = QVDOM_AddChildElement(result, "gruppe");
    QVDOM_SetString(group, "title", "Lastfall 1");
    addItem(group, "Querkraft", {0, 2, 4, -2});
    const QVDOMHANDLE ignored = QVDOM_AddChildElement(result, "ignored");
    QVDOM_SetInt(ignored, "type", -1);
    addItem(ignored, "nie", {0, 1, 1, 1});

    CTestData d;
    d.ReadResults(doc);
    ASSERT_EQ(d.m_results.size(), 2u);
    const CBaseData::CResult& bending = d.m_results[0];
    EXPECT_EQ(bending.path, "Biegung");
    EXPECT_EQ(bending.unit, "");
    EXPECT_EQ(bending.nDigits, 2);
    EXPECT_FLOAT_EQ(bending.minValue, 0.0f);  // the range includes zero
    EXPECT_FLOAT_EQ(bending.maxValue, 5.0f);
    EXPECT_EQ(bending.marks, (std::vector<float>{0.0f, 1.0f}));
    const CBaseData::CResult& shear = d.m_results[1];
    EXPECT_EQ(shear.path, "Lastfall 1\\Querkraft");
    EXPECT_EQ(shear.data, (std::vector<float>{0, 2, 2, 0, 4, -2}));  // (2, 0) put in between
    EXPECT_EQ(d.m_resultMessage, "ok");

    // Written back under its path, the item reads the same.
    const QVDOMHANDLE doc2 = QVDOM_CreateDoc("");
    const QVDOMHANDLE result2 = QVDOM_AddChildElement(QVDOM_GetRootElement(doc2), "result");
    shear.Write(result2);
    CTestData e;
    e.ReadResults(doc2);
    ASSERT_EQ(e.m_results.size(), 1u);
    EXPECT_EQ(e.m_results[0].path, "Lastfall 1\\Querkraft");
    EXPECT_EQ(e.m_results[0].data, shear.data);
    QVDOM_CloseDoc(doc);
    QVDOM_CloseDoc(doc2);
}

TEST(CBaseDataResults, NeverReadsBeyondTheAnnouncedEntries) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    const QVDOMHANDLE result = QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "result");
    const QVDOMHANDLE e = QVDOM_AddChildElement(result, "item");
    QVDOM_SetString(e, "title", "kurz");
    QVDOM_SetInt(e, "dataLength", 100);  // announces more than the data holds
    const float two[4] = {0, 1, 1, 2};
    QVDOM_SetBinData(e, "data", sizeof two, two, 1);
    CTestData d;
    d.ReadResults(doc);
    ASSERT_EQ(d.m_results.size(), 1u);
    EXPECT_EQ(d.m_results[0].data.size(), 200u);
    QVDOM_CloseDoc(doc);
}

TEST(CBaseDataResults, SimplifyDropsPointsOnStraightLines) {
    CBaseData::CResult r;
    r.data = {0, 0, 1, 1, 2, 2, 3, 3, 4, 0};
    r.ComputeRange();
    r.Simplify();
    EXPECT_EQ(r.data, (std::vector<float>{0, 0, 3, 3, 4, 0}));
}

TEST(CBaseDataGraphics, ColorRampRunsFromBlueToRed) {
    struct Case {
        double value;
        BOOL grey;
        COLORREF color;
        int level;
    };
    const Case cases[] = {
        {10, FALSE, RGB(255, 0, 0), 255},   // the maximum is red
        {10, TRUE, RGB(234, 234, 234), 255},
        {0, FALSE, RGB(0, 0, 255), 0},      // the minimum is blue
        {0, TRUE, RGB(64, 64, 64), 0},
        {4, FALSE, RGB(0, 255, 4), 127},    // step 2 of 0..4: green
        {5, FALSE, RGB(252, 255, 0), 191},  // step 3: yellow, red taken modulo 256
        {99, FALSE, RGB(255, 0, 0), 255},   // clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const RampColor r = ColorRamp(0, 10, 5, c.value, c.grey);
        EXPECT_EQ(r.color, c.color);
        EXPECT_EQ(r.level, c.level);
    }
}

TEST(CBaseDataGraphics, ValueTicksAreRoundSteps) {
    std::vector<double> ticks;
    ComputeValueTicks(0, 10, 5, ticks);  // step 10 halved to 5, then 2.5 (4 steps), then 1.25
    ASSERT_FALSE(ticks.empty());
    EXPECT_DOUBLE_EQ(ticks[1] - ticks[0], 1.25);
    EXPECT_DOUBLE_EQ(ticks.back(), 10.0);
    ComputeValueTicks(3, 3, 5, ticks);
    EXPECT_EQ(ticks, std::vector<double>{3.0});
}

// Result groups are read without recursion: a result nested far deeper than
// any stack is read, groups below the depth limit hold no items, and an item
// whose data is not finite is left out.
TEST(CBaseDataResults, DeepGroupsAndNonFiniteDataAreLeftOut) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    const QVDOMHANDLE result = QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "result");
    auto addItem = [](QVDOMHANDLE parent, const char* title, float value) {
        CBaseData::CResult item;
        item.title = title;
        item.path = title;
        item.type = 0;
        item.data = {0.0f, value};
        item.Write(parent);
    };
    addItem(result, "gut", 1.0f);
    addItem(result, "unendlich", std::numeric_limits<float>::infinity());
    addItem(result, "nan", std::numeric_limits<float>::quiet_NaN());
    QVDOMHANDLE group = result;
    for (int i = 0; i < 30000; ++i) {
        group = QVDOM_AddChildElement(group, "g");
        QVDOM_SetString(group, "title", "g");
        if (i == 10 || i == 29998) addItem(group, "tief", 2.0f);
    }
    CTestData d;
    d.ReadResults(doc);
    std::vector<std::string> titles;
    for (const auto& r : d.m_results) titles.push_back(r.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"gut", "tief"}));
    ASSERT_EQ(d.m_results.size(), 2u);
    EXPECT_EQ(d.m_results[1].path, "g\\g\\g\\g\\g\\g\\g\\g\\g\\g\\g\\tief");
    QVDOM_CloseDoc(doc);
}

// The routine's answer and what it left decide the one outcome: 0 is a
// failure whatever it wrote, a result with "abbruch" a stop with its
// message, and a module that keeps its results to itself finishes without
// writing "result".
TEST_F(CBaseDataRoad, TheRoutinesAnswerAndResultDecideTheOutcome) {
    g_routine.writeResult = false;
    CBaseData::CalcResult r = m_data.Calculate(FALSE, FALSE);
    EXPECT_EQ(r.calcFinished, 1);
    EXPECT_EQ(r.noResultElement, 1);
    EXPECT_EQ(r.outcome, CalcOutcome::Calculated);
    EXPECT_TRUE(m_data.IsInputChanged());  // no "result": calculated again next time
    EXPECT_EQ(m_data.SilentCalc(), CalcOutcome::Calculated);

    g_routine.answer = 0;
    r = m_data.Calculate(FALSE, FALSE);
    EXPECT_EQ(r.calcFinished, 0);
    EXPECT_EQ(r.noResultElement, 1);
    EXPECT_EQ(r.outcome, CalcOutcome::Failed);
    EXPECT_EQ(m_data.SilentCalc(), CalcOutcome::Failed);

    // A routine that stops leaves its stop record: not finished, stopped with its reason.
    g_routine.writeResult = true;
    g_routine.abbruch = 1;
    m_data.m_b = 0.45;
    r = m_data.Calculate(FALSE, FALSE);
    EXPECT_EQ(r.calcFinished, 0);
    EXPECT_EQ(r.noResultElement, 0);
    EXPECT_EQ(r.outcome, CalcOutcome::Stopped);
    EXPECT_EQ(m_data.SilentCalc(), CalcOutcome::Stopped);
    // A result without a stop from a routine answering 0 is no success either.
    g_routine.abbruch = 0;
    m_data.m_b = 0.5;
    r = m_data.Calculate(FALSE, FALSE);
    EXPECT_EQ(r.calcFinished, 0);
    EXPECT_EQ(r.outcome, CalcOutcome::Failed);
    EXPECT_TRUE(boxes().empty());
}

// Whatever a request comes to, the position's results and its report belong
// together afterwards: a failed or refused request keeps the earlier ones, a
// stopped one leaves its stop record and no report, a calculated one both
// new ones.
TEST_F(CBaseDataRoad, EveryOutcomeLeavesResultsAndReportTogether) {
    enum class Left { New, Stop, Earlier };
    struct Case {
        const char* what;
        std::function<void(CTestData&)> arrange;
        CalcOutcome outcome;
        Left left;
    };
    const Case cases[] = {
        {"calculated", [](CTestData&) {}, CalcOutcome::Calculated, Left::New},
        {"the routine answers 0", [](CTestData&) { g_routine.answer = 0; }, CalcOutcome::Failed, Left::Earlier},
        {"the routine throws", [](CTestData&) { g_routine.throwIt = true; }, CalcOutcome::Failed, Left::Earlier},
        {"a result that is not finite",
         [](CTestData&) { g_routine.area = std::numeric_limits<double>::infinity(); }, CalcOutcome::Failed,
         Left::Earlier},
        {"the routine stops", [](CTestData&) { g_routine.abbruch = 1; }, CalcOutcome::Stopped, Left::Stop},
        {"the checks refuse", [](CTestData& d) { d.m_messages = {"Breite fehlt"}; }, CalcOutcome::Refused,
         Left::Earlier},
        {"an unknown design code",
         [](CTestData& d) { d.m_norm = DocumentCode::Unknown("77"); },
         CalcOutcome::Refused, Left::Earlier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_routine = RoutineScript();
        CTestData d;
        d.m_hDoc = m_data.m_hDoc;
        ASSERT_EQ(d.Calculate(TRUE, TRUE).outcome, CalcOutcome::Calculated);
        g_routine.area = 0.25;
        g_routine.reportText = "{\\rtf1 Neu}";
        d.m_b += 0.1;  // changed input
        c.arrange(d);
        const CBaseData::CalcResult r = d.Calculate(TRUE, TRUE);
        EXPECT_EQ(r.outcome, c.outcome);
        const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(d.m_hDoc), "result");
        const std::string report = kostra::testing::ReadFileBytes(m_dir.file("Pos 1.rtf"));
        switch (c.left) {
            case Left::New:
                EXPECT_DOUBLE_EQ(QVDOM_GetDouble(result, "A"), 0.25);
                EXPECT_EQ(report, "{\\rtf1 Neu}");
                break;
            case Left::Stop:
                EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 1);
                EXPECT_EQ(r.reason, "fertig");
                EXPECT_FALSE(outputExists());
                break;
            case Left::Earlier:
                EXPECT_DOUBLE_EQ(QVDOM_GetDouble(result, "A"), 0.15);
                EXPECT_EQ(report, "{\\rtf1 Bericht}");
                if (c.outcome == CalcOutcome::Failed) EXPECT_TRUE(d.IsInputChanged());  // calculated again next time
                break;
        }
        if (c.outcome == CalcOutcome::Refused) EXPECT_FALSE(r.reason.empty());
        win::test::ResetMessageBoxes();
        win::test::ResetModals();
    }
}

// A value-takeover command of a calculation document names a source: only a
// value that resolves goes into the variable table; a failure changes
// nothing and says what failed.
TEST(CBaseDataTakeover, OnlyValuesThatResolveAreTakenOver) {
    kostra::testing::TempDir dir;
    dir.write("P1.qvx",
              "<root><exports><folder desc=\"Lasten\"><value desc=\"Auflager A\" varName=\"A\" unit=\"kN\" "
              "val=\"42.5\"/></folder></exports></root>");
    dir.write("Text.qvx", "kein Positionsdokument");
    const kostra::testing::ScopedCurrentDir here(dir.path());
    CTestData data;
    struct Case {
        const char* path;
        int result;
    };
    const Case cases[] = {
        {"P2\\Lasten\\Auflager A", CImportData::kSourceMissing},  // no such position
        {"Text\\Lasten\\Auflager A", CImportData::kSourceMissing},  // no position document
        {"../P1\\Lasten\\Auflager A", CImportData::kSourceMissing},  // outside the project
        {"", CImportData::kSourceMissing},
        {"P1\\Lasten\\Auflager B", CImportData::kValueMissing},
        {"P1\\Lasten\\Auflager A", CImportData::kResolved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string message;
        EXPECT_EQ(data.TakeOverValue(c.path, "A", message), c.result);
        EXPECT_EQ(message.empty(), c.result == CImportData::kResolved) << message;
    }
    const std::vector<CuVEXOwner::ImportedValue> taken = data.GetImportedValues();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].varPath, "P1\\Lasten\\Auflager A");
    EXPECT_EQ(taken[0].varName, "A");
    EXPECT_DOUBLE_EQ(taken[0].value, 42.5);
    EXPECT_EQ(taken[0].unit, "kN");
}
