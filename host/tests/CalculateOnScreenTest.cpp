// kostra edit on the GTK screen, driven through the X server: Berechnen
// says what came of it. The frame's line names the outcome with every check
// that does not hold, as kostra calc does, a box lists them, a second
// Berechnen says "aktuell", a refusal is said; the dialog stays on the tab
// the person was on; a report no program opens is said in a box, and the
// outcome stays in the line.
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
#include "frame/CalcOutcome.h"
#include "grid/CGridCtrl.h"
#include "qvdom/qvdom.h"
#include "richedit/CRichEditCtrl.h"
#include "richedit/RtfReader.h"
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
    // The checks the saved position says do not hold.
    static std::vector<std::string> storedVerdict(const std::string& pos) {
        const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
        const std::vector<std::string> checks = UnsatisfiedChecks(QVDOM_GetRootElement(doc));
        QVDOM_CloseDoc(doc);
        return checks;
    }
};

// The document of the first rich-edit window below the window (depth first): the preview's report.
const richedit::Document* documentBelow(HWND parent) {
    for (HWND h = ::GetWindow(parent, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (const richedit::Document* document = richedit::DocumentOf(h)) return document;
        if (const richedit::Document* document = documentBelow(h)) return document;
    }
    return nullptr;
}

}  // namespace

// One position of each module whose checks do not all hold, each for a
// reason of its own: the T-beam example's stresses in state I under its
// second collective; the inner column example with 2500 kN typed as its
// first load (v_Ed far above v_Rd,max); the landing example with d = 17 cm,
// its axis distances of 30 mm against the 35 mm F 90-A asks (DIN 4102-4
// Table 10);
// the corbel example under five times its vertical loads (F_Ed = 1.35 ·
// 1400 + 1.5 · 600 = 2790 kN: strut and bearing); the wall example 0.8 m
// thick with CEM 500 kg, w_k 0.1 mm and Ø8, whose bars do not fit the
// spacing (a = -3 mm < 37 mm, EN 1992-1-1 8.2 (2)).
struct FailingPosition {
    const char* name;
    const char* example;
    // The example's text replaced before it is opened (none: as it stands).
    std::vector<std::pair<const char*, const char*>> replaced;
    // A value typed on a tab into a grid cell (grid 0: nothing typed).
    int tabs, tab, grid, row, column;
    const char* typed;
    // Up to date at a second Berechnen; the corbel module's dialog clears
    // the fingerprint of a position it is given, so that it calculates anew.
    bool upToDateAgain = true;
};
const FailingPosition kFailing[] = {
    {"rova", "rova/plattenbalken.qvx", {}, 0, 0, 0, 0, 0, nullptr},
    {"pexa", "pexa/innenstuetze.qvx", {}, 26000, 3, 26027, 1, 5, "2500"},
    {"stov", "stov/podest.qvx", {{"quer_d=\"16.5\"", "quer_d=\"17\""}}, 0, 0, 0, 0, 0, nullptr},
    {"bral", "bral/konsole.qvx", {{"fvg=\"280\" fhg=\"28\" fvq=\"120\"", "fvg=\"1400\" fhg=\"28\" fvq=\"600\""}},
     0, 0, 0, 0, 0, nullptr, false},
    {"lito",
     "lito/wand.qvx",
     {{"WandDicke=\"0.3\"", "WandDicke=\"0.8\""},
      {"Zement=\"320\"", "Zement=\"500\""},
      {" wk=\"0.2\"", " wk=\"0.1\""},
      {"DurchmesserID=\"3\"", "DurchmesserID=\"1\""}},
     0, 0, 0, 0, 0, nullptr},
};

// Berechnen on each: the position is calculated and saved with the checks
// that do not hold; the line names every one of them after "nicht erfüllt",
// a box lists them one a line, in the words kostra calc prints, and exit
// status 3 is what calc makes of the saved file; the report is opened.
// Berechnen once more says "aktuell" with the same checks.
TEST_F(CalculateOnScreen, EveryModuleSaysTheChecksThatDoNotHold) {
    for (const FailingPosition& c : kFailing) {
        SCOPED_TRACE(c.name);
        std::string text = ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/" + c.example);
        for (const auto& [from, to] : c.replaced) {
            const std::size_t at = text.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at, std::string(from).size(), to);
        }
        const std::string pos = m_dir.write(std::string(c.name) + "_versagt.qvx", text);
        open(pos);
        if (c.grid) {
            ASSERT_NO_FATAL_FAILURE(goToTab(c.tabs, c.tab));
            CGridCtrl* grid = gridBelow(m_frame->MainDialog(), c.grid);
            ASSERT_NE(grid, nullptr);
            typeInto(*grid, c.row, c.column, c.typed);
        }
        win::test::ResetMessageBoxes();
        answerEveryBox();
        press(CEditFrame::kCalculate);
        ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }));
        Pump(200);
        const std::vector<std::string> checks = storedVerdict(pos);
        ASSERT_FALSE(checks.empty());
        // The checks on the line, parted by "; ", and in the box, one a line.
        std::string onLine, inBox;
        for (std::size_t i = 0; i < checks.size(); ++i) {
            onLine += (i ? "; " : " ") + checks[i];
            inBox += "\n  " + checks[i];
        }
        const std::string calculated = pos + ": gerechnet - nicht erfüllt:";
        EXPECT_EQ(outcomeRow(), calculated + onLine);
        ASSERT_FALSE(win::test::MessageBoxLog().empty());
        EXPECT_EQ(win::test::MessageBoxLog().back().text, calculated + inBox);
        EXPECT_TRUE(win::test::MessageBoxLog().back().shown);
        keep((std::string(c.name) + "_not_satisfied_" + screenName() + ".png").c_str());

        win::test::ResetMessageBoxes();
        answerEveryBox();
        press(CEditFrame::kCalculate);
        Pump(300);
        const std::string again =
            pos + (c.upToDateAgain ? ": aktuell, nicht neu gerechnet - nicht erfüllt:" : ": gerechnet - nicht erfüllt:");
        EXPECT_EQ(outcomeRow(), again + onLine);
        ASSERT_FALSE(win::test::MessageBoxLog().empty());
        EXPECT_EQ(win::test::MessageBoxLog().back().text, again + inBox);
        m_frame.reset();
        fs::remove(m_opened);

        // kostra calc reads the saved verdict alike.
        int status = -1;
        const std::string out = kostra::testing::RunCommand(
            "env -u KOSTRA_DISPLAY " + bin() + "/kostra calc --force '" + pos + "'", &status);
        EXPECT_EQ(status, 3) << out;
        EXPECT_NE(out.find(calculated + inBox + "\nAusgabe: "), std::string::npos) << out;
    }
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

// A calculation that stopped speaks of the input as it stood: once the
// person changes a value in the dialog (a typed cell, a choice), the line no
// longer says "abgebrochen"; looking at another tab changes nothing and
// leaves it. The punching slab 0 cm thick stops (the module's reason) and
// gets 25 cm typed into its cell; a new rectangle stops on its height not
// yet entered and is made a T-beam by its choice on the system tab.
TEST_F(CalculateOnScreen, AStoppedOutcomeLeavesTheLineOnceTheInputChanges) {
    struct Stale {
        const char* program;
        const char* module;
        // The input element and attribute set before the position is opened (none: as new).
        const char* element;
        const char* attribute;
        const char* value;
        const char* stopped;
        int tabs, lookTab;  // the tab control and a tab only looked at
        int tab;            // where the input is changed
        int grid, row, column;
        const char* typed;  // typed into the grid's cell; with grid 0, the choice (by id in row) clicked
    };
    const Stale cases[] = {
        {"PEXA", "B1", "system", "Plattendicke", "0", "Die Plattendicke 0.00 cm muss größer als 0 sein.", 26000, 3, 2,
         26001, 0, 1, "25"},
        {"ROVA", "B1", nullptr, nullptr, nullptr, "Die Abmessung \"Höhe\" ist noch nicht eingegeben.", 22010, 3, 2, 0,
         22251, 0, nullptr},
    };
    for (const Stale& c : cases) {
        SCOPED_TRACE(c.program);
        const std::string pos = m_dir.file(std::string(c.program) + "_stale.qvx");
        int status = -1;
        ASSERT_EQ((kostra::testing::RunCommand(
                       bin() + "/kostra new " + c.program + " " + c.module + " '" + pos + "'", &status),
                   status),
                  0);
        if (c.element) {
            const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
            QVDOM_SetString(
                QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), c.element),
                c.attribute, c.value);
            QVDOM_SaveDoc(doc);
            QVDOM_CloseDoc(doc);
        }
        open(pos);
        win::test::ResetMessageBoxes();
        answerEveryBox();
        press(CEditFrame::kCalculate);
        Pump(300);
        const std::string stopped = pos + ": abgebrochen - " + c.stopped;
        ASSERT_EQ(m_frame->StatusLine().rfind(stopped, 0), 0u) << m_frame->StatusLine();

        // Looking is no change.
        ASSERT_NO_FATAL_FAILURE(goToTab(c.tabs, c.lookTab));
        EXPECT_EQ(m_frame->StatusLine().rfind(stopped, 0), 0u) << m_frame->StatusLine();

        ASSERT_NO_FATAL_FAILURE(goToTab(c.tabs, c.tab));
        if (c.grid) {
            CGridCtrl* grid = gridBelow(m_frame->MainDialog(), c.grid);
            ASSERT_NE(grid, nullptr);
            typeInto(*grid, c.row, c.column, c.typed);
            EXPECT_EQ(grid->GetTextAt(c.row, c.column).rfind(c.typed, 0), 0u) << grid->GetTextAt(c.row, c.column);
        } else {
            CWnd* choice = findBelow(m_frame->MainDialog(), c.row);
            ASSERT_NE(choice, nullptr);
            ASSERT_NE(::SendMessage(choice->m_hWnd, BM_GETCHECK, 0, 0), BST_CHECKED);
            CRect r;
            choice->GetClientRect(&r);
            r.right = r.left + 12;  // the box itself
            clickAt(choice->m_hWnd, r);
            Pump(200);
            EXPECT_EQ(::SendMessage(choice->m_hWnd, BM_GETCHECK, 0, 0), BST_CHECKED);
        }
        EXPECT_EQ(m_frame->StatusLine().find("abgebrochen"), std::string::npos) << m_frame->StatusLine();
        EXPECT_EQ(m_frame->StatusLine(), "");
        keep((std::string(c.program) + "_stale_outcome_gone_" + screenName() + ".png").c_str());
        m_frame.reset();
        fs::remove(pos);
    }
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

// The punching example's report shown beside its loads, the first load
// typed anew (610 kN to 400 kN) and Berechnen pressed: the report tab,
// still shown, shows the report just calculated, the load table's 400.00
// in place of 610.00, as it does once shown anew (the picture is kept).
TEST_F(CalculateOnScreen, TheReportShownIsTheOneJustCalculated) {
    constexpr int kPreviewTabs = 26005;
    constexpr int kReportTab = 2;
    open(copyOf("pexa/innenstuetze.qvx"));
    ASSERT_NO_FATAL_FAILURE(goToTab(26000, 3));
    auto* previewTabs = dynamic_cast<CTabCtrl*>(findBelow(m_frame->Preview(), kPreviewTabs));
    ASSERT_NE(previewTabs, nullptr);
    clickTab(previewTabs, kReportTab);
    ASSERT_EQ(previewTabs->GetCurSel(), kReportTab);
    auto shownReport = [this] {
        const richedit::Document* document = documentBelow(m_frame->Preview()->m_hWnd);
        return document ? document->PlainText() : std::string("(no report)");
    };
    ASSERT_TRUE(PumpUntil([&] { return shownReport().find("\t610.00\t") != std::string::npos; }));

    CGridCtrl* loads = gridBelow(m_frame->MainDialog(), 26027);
    ASSERT_NE(loads, nullptr);
    typeInto(*loads, 1, 5, "400");
    answerEveryBox();
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }));
    Pump(200);
    EXPECT_EQ(previewTabs->GetCurSel(), kReportTab);
    const std::string shown = shownReport();
    EXPECT_NE(shown.find("\t400.00\t"), std::string::npos);
    EXPECT_EQ(shown.find("\t610.00\t"), std::string::npos);
    keep(("pexa_report_after_calculation_" + screenName() + ".png").c_str());
    clickTab(previewTabs, 0);
    clickTab(previewTabs, kReportTab);
    EXPECT_TRUE(shownReport() == shown) << "the report tab showed another report than it loads";
}

// Without a viewer in the settings the desktop's program opens the report;
// where there is none (xdg-open ends with its error), the line says so under
// the outcome with the check that does not hold, no box.
TEST_F(CalculateOnScreen, AReportNoProgramOpensIsSaidOnTheScreen) {
    const std::string folder = m_dir.file("bin");
    fs::create_directories(folder);
    const std::string opener = m_dir.write("bin/xdg-open", "#!/bin/sh\necho \"no method available for opening $1\" >&2\nexit 3\n");
    fs::permissions(opener, fs::perms::owner_all);
    const std::string pathBefore = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (folder + ":" + pathBefore).c_str(), 1);
    g_RegSettings.Lister.clear();
    const std::string pos = copyOf("rova/plattenbalken.qvx");
    open(pos);
    win::test::ResetMessageBoxes();
    const auto boxes = answerEveryBox();
    press(CEditFrame::kCalculate);
    const bool said =
        PumpUntil([&] { return m_frame->StatusLine().find("kein Programm öffnet sie") != std::string::npos; }, 10000);
    ::setenv("PATH", pathBefore.c_str(), 1);
    ASSERT_TRUE(said) << m_frame->StatusLine();
    Pump(300);
    // The verdict's box alone: the report's fate is on the line.
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(boxes->size(), 1u);
    const std::string report = m_dir.file("plattenbalken.rtf");
    EXPECT_EQ(m_frame->StatusLine(), pos +
                                         ": gerechnet - nicht erfüllt: Nachweis Spannungen nach Z I für LastKollektiv 2: "
                                         "gerissen, maßgebend sind die Nachweise im Zustand II\r\nAusgabe: " +
                                         report +
                                         " - kein Programm öffnet sie (weder die Einstellung \"Lister\" noch "
                                         "xdg-open nennt eines)");
}
