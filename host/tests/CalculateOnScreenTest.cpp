// kostra edit on the GTK screen, driven through the X server: Berechnen
// says what came of it. The frame's line names the outcome with the
// module's message, a box lists the checks that are not satisfied, a
// second Berechnen says "aktuell", a refusal is said; the dialog stays on
// the tab the person was on; a report no program opens is said in a box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../CEditFrame.h"
#include "../Commands.h"
#include "../Edit.h"
#include "HostRun.h"
#include "ModuleEditOnScreen.h"
#include "ScreenTest.h"
#include "TempDir.h"
#include "frame/CRegSettings.h"
#include "qvdom/qvdom.h"
#include "win/CTabCtrl.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace fs = std::filesystem;
using namespace kostra::screen;
using namespace host_test;
using host::CEditFrame;
using kostra::testing::ReadFileBytes;

namespace {

class CalculateOnScreen : public ModuleEditOnScreen {
protected:
    std::string copyOf(const std::string& example) {
        return m_dir.write(fs::path(example).filename().string(),
                           ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/" + example));
    }
    CTabCtrl* tabs(int id) const { return dynamic_cast<CTabCtrl*>(findBelow(m_frame->MainDialog(), id)); }
    // The boxes the next step brings up (up to three), each answered with
    // Enter once the screen shows it; how many were answered.
    std::shared_ptr<std::vector<HWND>> answerEveryBox() { return answerBoxes(VK_RETURN, 3); }
    static std::string resultMessage(const std::string& pos) {
        const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
        const std::string message = QVDOM_GetString(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result"), "message");
        QVDOM_CloseDoc(doc);
        return message;
    }
};

}  // namespace

// The landing example does not satisfy its fire checks (axis distances of
// 30 mm against the 35 mm F 90-A asks, DIN 4102-4 Table 10): Berechnen
// calculates and saves it, the line says "gerechnet" with the first of the
// module's messages and a box lists every one of them; Berechnen once more
// says "aktuell".
TEST_F(CalculateOnScreen, TheOutcomeAndTheChecksNotSatisfiedAreSaid) {
    const std::string pos = copyOf("stov/podest.qvx");
    open(pos);
    win::test::ResetMessageBoxes();
    press(CEditFrame::kCalculate, VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }));
    const std::string message = resultMessage(pos);
    ASSERT_NE(message.find('\n'), std::string::npos) << message;
    EXPECT_NE(message.find("Achsabstand a = 30 mm kleiner"), std::string::npos) << message;
    EXPECT_EQ(m_frame->StatusLine(), pos + ": gerechnet - " + message.substr(0, message.find('\n')));
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_TRUE(win::test::MessageBoxLog().front().shown);
    EXPECT_EQ(win::test::MessageBoxLog().front().text, pos + ": gerechnet\n\n" + message);
    keep("calculated_with_failed_checks.png");

    win::test::ResetMessageBoxes();
    press(CEditFrame::kCalculate);
    EXPECT_EQ(m_frame->StatusLine(), pos + ": aktuell, nicht neu gerechnet");
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
    keep("up_to_date.png");
}

// A calculation that stops is said in the line (after the module's own box)
// and leaves the file.
TEST_F(CalculateOnScreen, ARefusalIsSaid) {
    const std::string pos = m_dir.file("neu.qvx");
    int status = -1;
    ASSERT_EQ((kostra::testing::RunCommand(bin() + "/kostra new PEXA B1 '" + pos + "'", &status), status), 0);
    // The slab is made 0 cm thick: the module refuses it with its own box.
    const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
    QVDOM_SetString(QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "system"),
                    "Plattendicke", "0");
    QVDOM_SaveDoc(doc);
    QVDOM_CloseDoc(doc);
    open(pos);
    const std::string before = ReadFileBytes(pos);
    win::test::ResetMessageBoxes();
    const auto boxes = answerEveryBox();
    press(CEditFrame::kCalculate);
    Pump(300);
    EXPECT_EQ(m_frame->StatusLine(), pos + ": abgebrochen - Die Plattendicke 0.00 cm muss größer als 0 sein.");
    ASSERT_FALSE(boxes->empty());
    EXPECT_NE(win::test::MessageBoxLog().front().text.find("Die Plattendicke 0.00 cm muss größer als 0 sein."),
              std::string::npos);
    EXPECT_EQ(ReadFileBytes(pos), before);
    EXPECT_FALSE(fs::exists(m_opened));
}

// After Berechnen the dialog shows the tab the person was on, in every module.
TEST_F(CalculateOnScreen, TheDialogStaysOnThePersonsTab) {
    struct Case {
        const char* example;
        int tabs;
        int tab;
    };
    const Case cases[] = {
        {"rova/plattenbalken.qvx", 22010, 3}, {"pexa/innenstuetze.qvx", 26000, 3}, {"lito/wand.qvx", 26000, 1},
        {"stov/treppenhaus.qvx", 25514, 1},   {"bral/konsole.qvx", 53051, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        const std::string pos = copyOf(c.example);
        open(pos);
        CTabCtrl* t = tabs(c.tabs);
        ASSERT_NE(t, nullptr);
        clickTab(t, c.tab);
        ASSERT_EQ(t->GetCurSel(), c.tab);
        answerEveryBox();
        press(CEditFrame::kCalculate);
        ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }));
        Pump(200);
        EXPECT_EQ(t->GetCurSel(), c.tab);
        EXPECT_NE(m_frame->StatusLine().find(": gerechnet"), std::string::npos) << m_frame->StatusLine();
        m_frame.reset();
        fs::remove(m_opened);
    }
}

// Without a viewer in the settings the desktop's program opens the report;
// where there is none (xdg-open ends with its error), a box says so.
TEST_F(CalculateOnScreen, AReportNoProgramOpensIsSaidOnTheScreen) {
    const std::string folder = m_dir.file("bin");
    fs::create_directories(folder);
    const std::string opener = m_dir.write("bin/xdg-open", "#!/bin/sh\necho \"no method available for opening $1\" >&2\nexit 3\n");
    fs::permissions(opener, fs::perms::owner_all);
    const std::string pathBefore = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (folder + ":" + pathBefore).c_str(), 1);
    g_RegSettings.Lister.clear();
    const std::string pos = copyOf("bral/konsole.qvx");
    open(pos);
    win::test::ResetMessageBoxes();
    const auto boxes = answerEveryBox();
    press(CEditFrame::kCalculate);
    const bool said = PumpUntil([&] { return !boxes->empty(); }, 10000);
    ::setenv("PATH", pathBefore.c_str(), 1);
    ASSERT_TRUE(said);
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_TRUE(win::test::MessageBoxLog().back().shown);
    const std::string report = m_dir.file("konsole.rtf");
    EXPECT_EQ(win::test::MessageBoxLog().back().text,
              "Kein Programm öffnet die Datei " + report +
                  " (weder die Einstellung \"Lister\" noch xdg-open nennt eines).");
    EXPECT_EQ(m_frame->StatusLine(), "Ausgabe " + report + ": kein Programm öffnet sie");
}
