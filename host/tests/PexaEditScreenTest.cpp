// kostra edit with the punching-shear module on the GTK screen, driven as a
// person does through the X server: the example opened in the module's main
// dialog with its preview, every tab walked and shown, one load changed,
// saved, calculated and its results shown; a new position of the module
// opened, refused, filled in and calculated.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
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
#include "grid/CGridCtrl.h"
#include "win/CTabCtrl.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace fs = std::filesystem;
using namespace kostra::screen;
using namespace host_test;
using host::CEditFrame;
using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

// Controls of the module's dialog, by their ids: the main dialog's tab
// control, the system grid, the loads grid and the results text.
constexpr int kTabControl = 26000;
constexpr int kSystemGrid = 26001;
constexpr int kLoadGrid = 26027;
constexpr int kResultText = 14153;

// The row whose first cell reads the text; -1 when none does.
int rowNamed(CGridCtrl& grid, const std::string& text) {
    for (int row = 0; row < grid.GetRowCount(); ++row)
        if (grid.GetTextAt(row, 0) == text) return row;
    return -1;
}

class PexaEditOnScreen : public ModuleEditOnScreen {
protected:
    CTabCtrl* tabs() const { return static_cast<CTabCtrl*>(m_frame->MainDialog()->GetDlgItem(kTabControl)); }
    void clickTab(int tab) { ModuleEditOnScreen::clickTab(tabs(), tab); }
};

QVDOMHANDLE firstLoad(QVDOMHANDLE doc) {
    const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
    return QVDOM_FindFirstChild(QVDOM_FindFirstChild(input, "system"), "Belastung");
}

}  // namespace

// The example opens at its system tab with the preview beside the dialog;
// each tab clicked shows its page (kept as a picture); the first load case's
// punching load typed anew is saved; the results tab shows the summary of
// the saved load; Berechnen calculates, saves and opens the report, and the
// results tab entered again shows that calculation's summary.
TEST_F(PexaEditOnScreen, TheExampleIsWalkedChangedSavedAndCalculated) {
    const std::string pos = m_dir.write("innenstuetze.qvx",
                                        ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/pexa/innenstuetze.qvx"));
    open(pos);
    ASSERT_NE(m_frame->MainDialog(), nullptr);
    EXPECT_STREQ(m_frame->MainDialog()->GetRuntimeClass()->m_lpszClassName, "CPexaDlg");
    ASSERT_NE(m_frame->Preview(), nullptr);
    EXPECT_TRUE(m_frame->Preview()->IsWindowVisible());
    EXPECT_EQ(tabs()->GetCurSel(), 2);

    const char* names[] = {"tab0_variables.png", "tab1_control.png", "tab2_system.png", "tab3_loads.png",
                           "tab4_results.png"};
    for (int tab : {0, 1, 2, 3}) {
        SCOPED_TRACE(tab);
        ASSERT_NO_FATAL_FAILURE(showTab(tabs(), tab, names[tab]));
    }

    // On the loads tab: the first load case's punching load typed anew.
    CWnd* grid = findBelow(m_frame->MainDialog(), kLoadGrid);
    ASSERT_NE(grid, nullptr);
    auto* g = dynamic_cast<CGridCtrl*>(grid);
    ASSERT_NE(g, nullptr);
    CRect cell;
    ASSERT_TRUE(g->GetCellBounds(1, 5, &cell));
    clickAt(grid->m_hWnd, cell);
    win::gtk::SimulateKey(frame(), VK_END);
    for (int i = 0; i < 12; ++i) win::gtk::SimulateKey(frame(), VK_BACK);
    for (char c : std::string("777")) win::gtk::SimulateKey(frame(), static_cast<UINT>(c));
    win::gtk::SimulateKey(frame(), VK_RETURN);
    Pump(200);
    EXPECT_TRUE(m_frame->HasChanges());
    press(CEditFrame::kSave);
    EXPECT_FALSE(m_frame->HasChanges());
    QVDOMHANDLE saved = QVDOM_OpenDoc(pos);
    EXPECT_EQ(QVDOM_GetString(firstLoad(saved), "Ved"), "777");
    QVDOM_CloseDoc(saved);

    // The results tab calculates the position as the pages hold it.
    clickTab(4);
    EXPECT_EQ(tabs()->GetCurSel(), 4);
    const std::string summary = findBelow(m_frame->MainDialog(), kResultText)->GetWindowText();
    EXPECT_NE(summary.find("Ved\t\t\t = 777.00[kN]"), std::string::npos) << summary;
    ASSERT_TRUE(UntilDrawn(frame()));
    Pump(200);
    KeepPicture(Screenshot(frame()), names[4]);

    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }));
    EXPECT_EQ(ReadFileBytes(m_opened), m_dir.file("innenstuetze.rtf") + "\n");
    saved = QVDOM_OpenDoc(pos);
    EXPECT_EQ(QVDOM_GetInt(QVDOM_FindFirstChild(QVDOM_GetRootElement(saved), "result"), "abbruch"), 0);
    QVDOM_CloseDoc(saved);

    // Entered again after Berechnen, the results tab shows that calculation's results.
    clickTab(3);
    clickTab(4);
    const std::string again = findBelow(m_frame->MainDialog(), kResultText)->GetWindowText();
    EXPECT_EQ(again, summary);
}

// "kostra new" writes an empty punching-shear position. It opens in the
// dialog at its system tab with nothing over it; Berechnen stops at the slab
// 0 cm thick with the module's message, once, and leaves the file as it is.
// The user then types the slab, the column and a load, saves, and Berechnen
// calculates the position; its results tab shows the load typed.
TEST_F(PexaEditOnScreen, ANewPositionIsRefusedThenFilledInAndCalculated) {
    const std::string pos = m_dir.file("neu.qvx");
    int status = -1;
    const std::string out = kostra::testing::RunCommand(bin() + "/kostra new PEXA B1 '" + pos + "'", &status);
    ASSERT_EQ(status, 0) << out;
    win::test::ResetMessageBoxes();
    open(pos);
    EXPECT_STREQ(m_frame->MainDialog()->GetRuntimeClass()->m_lpszClassName, "CPexaDlg");
    EXPECT_EQ(ActiveOtherThan(frame()), nullptr);
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
    EXPECT_EQ(tabs()->GetCurSel(), 2);
    KeepPicture(Screenshot(frame()), "new_position.png");

    const std::string before = ReadFileBytes(pos);
    // A second box, were one shown, is answered too, so that the test fails
    // on it instead of waiting; the module's box has the caption "kostra".
    WhenReady(
        frame(),
        [this] {
            const HWND box = ActiveOtherThan(frame());
            return win::test::MessageBoxLog().size() == 1 && box && win::gtk::IsDrawn(box) &&
                   CWnd::FromHandle(box) && CWnd::FromHandle(box)->GetWindowText() == "neu.qvx";
        },
        [this] { win::gtk::SimulateKey(ActiveOtherThan(frame()), VK_RETURN); });
    press(CEditFrame::kCalculate, VK_RETURN);
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_NE(win::test::MessageBoxLog().front().text.find("Die Plattendicke 0.00 cm muss größer als 0 sein."),
              std::string::npos)
        << win::test::MessageBoxLog().front().text;
    EXPECT_TRUE(win::test::MessageBoxLog().front().shown);
    EXPECT_EQ(ActiveOtherThan(frame()), nullptr);
    EXPECT_EQ(ReadFileBytes(pos), before);
    EXPECT_FALSE(fs::exists(m_opened));

    // The slab, the column, the bars and one load, typed as a person types them.
    CGridCtrl* system = gridBelow(m_frame->MainDialog(), kSystemGrid);
    ASSERT_NE(system, nullptr);
    const std::pair<const char*, const char*> values[] = {
        {"Plattendicke", "25"}, {"Stützenbreite", "30"},         {"Stützendicke", "30"},        {"Schwerachsabst. dx", "3"},
        {"Schwerachsabst. dy", "4"}, {"vorh. Bewehrung as,x", "10"}, {"vorh. Bewehrung as,y", "10"},
    };
    for (const auto& [row, value] : values) {
        SCOPED_TRACE(row);
        const int r = rowNamed(*system, row);
        ASSERT_GE(r, 0);
        typeInto(*system, r, 1, value);
    }
    clickTab(3);
    CGridCtrl* loads = gridBelow(m_frame->MainDialog(), kLoadGrid);
    ASSERT_NE(loads, nullptr);
    typeInto(*loads, 1, 5, "400");
    ASSERT_TRUE(UntilDrawn(frame()));
    Pump(200);
    KeepPicture(Screenshot(frame()), "new_position_filled_in.png");
    press(CEditFrame::kSave);
    QVDOMHANDLE saved = QVDOM_OpenDoc(pos);
    const QVDOMHANDLE system0 =
        QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(saved), "input"), "system");
    EXPECT_EQ(QVDOM_GetString(system0, "Plattendicke"), "25");
    EXPECT_EQ(QVDOM_GetString(system0, "Breite"), "30");
    EXPECT_EQ(QVDOM_GetString(firstLoad(saved), "Ved"), "400");
    QVDOM_CloseDoc(saved);

    win::test::ResetMessageBoxes();
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }));
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
    saved = QVDOM_OpenDoc(pos);
    EXPECT_EQ(QVDOM_GetInt(QVDOM_FindFirstChild(QVDOM_GetRootElement(saved), "result"), "abbruch"), 0);
    QVDOM_CloseDoc(saved);

    // The results tab shows the results of that calculation.
    clickTab(4);
    const std::string summary = findBelow(m_frame->MainDialog(), kResultText)->GetWindowText();
    EXPECT_NE(summary.find("Ved\t\t\t = 400.00[kN]"), std::string::npos) << summary;
    ASSERT_TRUE(UntilDrawn(frame()));
    Pump(200);
    KeepPicture(Screenshot(frame()), "new_position_results.png");
}

namespace {

// The example with its loads as the test wants them, written beside the test.
std::string exampleWith(const std::vector<std::pair<std::string, std::string>>& changes) {
    std::string text = ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/pexa/innenstuetze.qvx");
    for (const auto& [from, to] : changes) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

// The column's sides are named alike on the page, in the file and in the
// report: the example turned into the edge column "Rand || d" (the question
// on the load factors answered Yes), "Stützenbreite" typed 45 and
// "Stützendicke" 40. The file keeps the width as "Dicke" and the thickness as
// "Breite"; the report prints the width d_St 45.0 and the thickness b_St
// 40.00 cm; the width lies along the edge: u1 = 45 + 2 40 + pi 2 21.25 =
// 258.52 cm (EN 1992-1-1 6.4.2, Fig. 6.15; with the sides the other way
// round 263.52 cm).
TEST_F(PexaEditOnScreen, TheColumnsSidesAreTypedAndReportedAlike) {
    const std::string pos = m_dir.write(
        "randstuetze.qvx", exampleWith({{"Ved=\"610\"", "Ved=\"150\""}, {"Ved=\"690\"", "Ved=\"200\""}}));
    open(pos);
    ASSERT_EQ(tabs()->GetCurSel(), 2);
    const auto answered = answerBoxes(VK_RETURN, 1);
    CWnd* edge = findBelow(m_frame->MainDialog(), 26013 + 1);  // "Rechteck-Randstütze Rand || d"
    ASSERT_NE(edge, nullptr);
    CRect r;
    edge->GetClientRect(&r);
    clickAt(edge->m_hWnd, r);
    Pump(300);
    EXPECT_EQ(answered->size(), 1u);
    CGridCtrl* system = gridBelow(m_frame->MainDialog(), kSystemGrid);
    ASSERT_NE(system, nullptr);
    ASSERT_GE(rowNamed(*system, "Randabstand b"), 0);
    typeInto(*system, rowNamed(*system, "Stützenbreite"), 1, "45");
    typeInto(*system, rowNamed(*system, "Stützendicke"), 1, "40");
    EXPECT_EQ(system->GetTextAt(rowNamed(*system, "Stützenbreite"), 1), "45.00 [cm]");
    EXPECT_EQ(system->GetTextAt(rowNamed(*system, "Stützendicke"), 1), "40.00 [cm]");
    keep("column_sides_typed.png");
    press(CEditFrame::kSave);
    QVDOMHANDLE saved = QVDOM_OpenDoc(pos);
    const QVDOMHANDLE sys = QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(saved), "input"), "system");
    EXPECT_EQ(QVDOM_GetString(sys, "Fall"), "1");
    EXPECT_EQ(QVDOM_GetString(sys, "Dicke"), "45");
    EXPECT_EQ(QVDOM_GetString(sys, "Breite"), "40");
    QVDOM_CloseDoc(saved);

    win::test::ResetMessageBoxes();
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }));
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
    const std::string report = ReadFileBytes(m_dir.file("randstuetze.rtf"));
    EXPECT_NE(report.find("St\\'fctzenbreite\\tab \\tab d{\\sub St} = 45.0 cm"), std::string::npos);
    EXPECT_NE(report.find("St\\'fctzendicke\\tab \\tab b{\\sub St} = 40.00 cm"), std::string::npos);
    EXPECT_NE(report.find("krit. Rundschnitt u{\\sub 1} = 2.59 m"), std::string::npos);
}

// A position that fails says so once, with what would help: raising the bars
// alone (kind "Erhöhung der Längsbewehrung bis mue-gr") does not carry 900 kN
// on the example's column. Berechnen brings up one box, the verdict, naming
// the check and what helps, shear reinforcement or a thicker slab (a box
// "Achtung: nur Erhöhung der Längsbewehrung reicht nicht aus" came before it);
// the file stores the same words.
TEST_F(PexaEditOnScreen, AFailingPositionSaysItOnceWithWhatWouldHelp) {
    const std::string pos =
        m_dir.write("innenstuetze.qvx", exampleWith({{"IbTyp=\"1\"", "IbTyp=\"0\""}, {"Ved=\"690\"", "Ved=\"900\""}}));
    open(pos);
    win::test::ResetMessageBoxes();
    const auto answered = answerBoxes(VK_RETURN, 3);
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }));
    Pump(300);
    const std::string help =
        "Durchstanzbewehrung: die Erhöhung der Längsbewehrung allein reicht nicht aus - abhelfen kann Schubbewehrung "
        "(unter \"Art der Durchstanzbewehrung\") oder eine dickere Platte";
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_NE(win::test::MessageBoxLog()[0].text.find("nicht erfüllt:\n  " + help), std::string::npos)
        << win::test::MessageBoxLog()[0].text;
    EXPECT_EQ(answered->size(), 1u);
    keep("failing_position_said_once.png");
    EXPECT_NE(ReadFileBytes(pos).find("abhelfen kann Schubbewehrung (unter"), std::string::npos);
}
