// kostra edit with the corbel module on the GTK screen, driven as a person
// does through the X server: the corbel example opened in the module's main
// dialog with its preview, every tab of both walked and shown, one load
// changed and saved, the results tab calculating through the corbel
// calculation library, and Berechnen writing the report.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../CEditFrame.h"
#include "../Commands.h"
#include "EmfPlayer.h"
#include "HostRun.h"
#include "ModuleEditOnScreen.h"
#include "ScreenTest.h"
#include "graph2d/Control.h"
#include "graphics/CQuorvis2D.h"
#include "grid/CGridCtrl.h"
#include "qvdom/qvdom.h"
#include "win/CTabCtrl.h"
#include "win/CTreeCtrl.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace fs = std::filesystem;
using namespace kostra::screen;
using namespace host_test;
using host::CEditFrame;
using kostra::testing::ReadFileBytes;

namespace {

// Controls of the module's windows, by their ids: the main dialog's tab
// control, the grid of the loads between beam and corbel, the results
// tree, and the preview's tab control.
constexpr int kTabControl = 53051;
constexpr int kLoadGrid = 53055;
constexpr int kResultTree = 53034;
constexpr int kPreviewTabs = 53342;

QVDOMHANDLE loads(QVDOMHANDLE doc) {
    return QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "last");
}

class BralEditOnScreen : public ModuleEditOnScreen {
protected:
    CTabCtrl* tabs() const { return static_cast<CTabCtrl*>(m_frame->MainDialog()->GetDlgItem(kTabControl)); }
    CTabCtrl* previewTabs() const {
        return static_cast<CTabCtrl*>(m_frame->Preview()->GetDlgItem(kPreviewTabs));
    }
    // The 2D graph control the preview shows; null without one.
    CQuorvis2D* shownGraph() const {
        std::vector<HWND> below{m_frame->Preview()->m_hWnd};
        while (!below.empty()) {
            const HWND h = below.back();
            below.pop_back();
            for (HWND c = ::GetWindow(h, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
                if (!::IsWindowVisible(c)) continue;
                if (auto* g = dynamic_cast<CQuorvis2D*>(CWnd::FromHandle(c)); g && g->GetControl()) return g;
                below.push_back(c);
            }
        }
        return nullptr;
    }
    // The preview's 2D tab shown and kept as the picture; every dimension
    // number on it stands whole in the view, clear of every other text,
    // of every line and edge and of every arrowhead.
    void expectSketchLegible(const std::string& picture) {
        clickTab(previewTabs(), 1);
        ASSERT_EQ(previewTabs()->GetCurSel(), 1);
        keep(picture.c_str());
        CQuorvis2D* graph = shownGraph();
        ASSERT_NE(graph, nullptr);
        const draw::Recording& shown = graph->GetControl()->Screen();
        SCOPED_TRACE(std::to_string(shown.Width()) + " x " + std::to_string(shown.Height()));
        const draw::Box area{0, 0, double(shown.Width()), double(shown.Height())};
        EXPECT_EQ(kostra::testing::Describe(kostra::testing::LabelClashes(shown, area)), "");
        EXPECT_EQ(kostra::testing::TextsOnLines(shown), std::vector<std::string>{});
        EXPECT_EQ(kostra::testing::TextsOnArrowheads(shown), std::vector<std::string>{});
    }
};

}  // namespace

// The corbel opens at its geometry tab with the preview beside it; each
// tab of the dialog and of the preview clicked shows its page (kept as a
// picture); the permanent load typed anew is saved; the results tab
// calculates and shows the corbel's checks; Berechnen writes the report
// and hands it to the viewer.
TEST_F(BralEditOnScreen, TheCorbelIsWalkedChangedSavedAndCalculated) {
    const std::string pos =
        m_dir.write("konsole.qvx", ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/bral/konsole.qvx"));
    open(pos);
    ASSERT_NE(m_frame->MainDialog(), nullptr);
    EXPECT_STREQ(m_frame->MainDialog()->GetRuntimeClass()->m_lpszClassName, "CBralDlg");
    ASSERT_NE(m_frame->Preview(), nullptr);
    EXPECT_TRUE(m_frame->Preview()->IsWindowVisible());
    EXPECT_EQ(tabs()->GetCurSel(), 2);
    // The host makes the preview after it gave the document: it opens on its 3D tab.
    EXPECT_EQ(previewTabs()->GetCurSel(), 0);

    const char* names[] = {"tab0_variables.png", "tab1_control_values.png", "tab2_geometry.png",
                           "tab3_loads.png",     "tab4_reinforcement.png",  "tab5_results.png"};
    for (int tab : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(tab);
        clickTab(tabs(), tab);
        EXPECT_EQ(tabs()->GetCurSel(), tab);
        keep(names[tab]);
    }
    // The preview's 2D view; its output tab is shown after Berechnen.
    expectSketchLegible("preview_2d_" + screenName() + ".png");

    // On the loads tab: the permanent vertical load typed anew.
    clickTab(tabs(), 3);
    auto* grid = dynamic_cast<CGridCtrl*>(findBelow(m_frame->MainDialog(), kLoadGrid));
    ASSERT_NE(grid, nullptr);
    typeInto(*grid, 1, 2, "300");
    EXPECT_TRUE(m_frame->HasChanges());
    press(CEditFrame::kSave);
    EXPECT_FALSE(m_frame->HasChanges());
    QVDOMHANDLE saved = QVDOM_OpenDoc(pos);
    EXPECT_EQ(QVDOM_GetString(loads(saved), "fvg"), "300");
    QVDOM_CloseDoc(saved);

    // The results tab calculates; the preview shows the result diagram.
    clickTab(tabs(), 5);
    EXPECT_EQ(tabs()->GetCurSel(), 5);
    EXPECT_EQ(previewTabs()->GetCurSel(), 3);
    auto* tree = dynamic_cast<CTreeCtrl*>(findBelow(m_frame->MainDialog(), kResultTree));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), "Konsole");
    EXPECT_GT(tree->GetCount(), 4u);
    keep(names[5]);
    // Looking at the results writes nothing beside the position.
    EXPECT_FALSE(fs::exists(m_dir.file("konsole2D.emf")));
    EXPECT_FALSE(fs::exists(m_dir.file("konsole3D.bmp")));

    // Leaving the results returns the preview to its 2D tab.
    clickTab(tabs(), 2);
    EXPECT_EQ(previewTabs()->GetCurSel(), 1);

    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }));
    EXPECT_EQ(ReadFileBytes(m_opened), m_dir.file("konsole.rtf") + "\n");
    // Berechnen writes the report and the pictures it takes beside the position.
    EXPECT_TRUE(fs::exists(m_dir.file("konsole2D.emf")));
    EXPECT_TRUE(fs::exists(m_dir.file("konsole3D.bmp")));
    saved = QVDOM_OpenDoc(pos);
    EXPECT_EQ(QVDOM_GetInt(QVDOM_FindFirstChild(QVDOM_GetRootElement(saved), "result"), "abbruch"), 0);
    QVDOM_CloseDoc(saved);

    // The output tab of the preview shows the report.
    clickTab(previewTabs(), 2);
    EXPECT_EQ(previewTabs()->GetCurSel(), 2);
    keep("preview_output.png");
}

// The reinforcement tab of the corbel example as a person works it: beside
// the chosen areas stand, read-only, the areas the corbel requires (by hand
// after EN 1992-1-1 J.3 with the German annex: FEd = 1.35 · 280 + 1.5 · 120
// = 558 kN, HEd = 55.8 kN, Ftd = 55.8 + 558 / tan 60° = 377.96 kN, As =
// 377.96 / 434.78 = 8.69 cm²; horizontal links 0.5 · 8.69 = 4.35 cm²). The
// top tie's chosen area typed as 5.00 and the links' as 1.00: Berechnen says
// both checks are not met, the saved file holds the areas as typed, the
// report checks them ("erf. As = 8.69 cm² > vorh. As = 5.00 cm² (gewählt)")
// and kostra calc of the saved file ends with status 3. Typed as 8.69 and
// 4.35, the checks hold (status 0).
TEST_F(BralEditOnScreen, TheChosenAreasTypedAreWhatIsChecked) {
    constexpr int kBeweGrid = 22062;
    constexpr int kRequiredColumn = 3;
    const std::string pos =
        m_dir.write("konsole.qvx", ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/bral/konsole.qvx"));
    open(pos);
    clickTab(tabs(), 4);
    ASSERT_EQ(tabs()->GetCurSel(), 4);
    auto* grid = dynamic_cast<CGridCtrl*>(findBelow(m_frame->MainDialog(), kBeweGrid));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetTextAt(1, kRequiredColumn), "8.69 cm²");
    EXPECT_EQ(grid->GetTextAt(5, kRequiredColumn), "4.35 cm²");
    EXPECT_EQ(grid->GetTextAt(4, kRequiredColumn), "");  // no vertical links: the load is near the column
    // The required area takes no typing.
    typeInto(*grid, 1, kRequiredColumn, "99");
    EXPECT_EQ(grid->GetTextAt(1, kRequiredColumn), "8.69 cm²");

    const struct {
        const char *tie, *links;
        const char* line;  // what the frame's line says after "gerechnet - "
        std::vector<std::string> report;
        int status;
    } steps[] = {
        {"5", "1", "nicht erfüllt: Zugband oben; Bügel horizontal",
         {"Zugband oben: erf. As = 8.69 cm\\'b2 > vorh. As = 5.00 cm\\'b2 (gew\\'e4hlt): nicht erf\\'fcllt",
          "B\\'fcgel: erf. As,lnk = 4.35 cm\\'b2 > vorh. As = 1.00 cm\\'b2 (gew\\'e4hlt): nicht erf\\'fcllt"},
         3},
        {"8.69", "4.35", "Berechnung fehlerfrei",
         {"Zugband oben: erf. As = 8.69 cm\\'b2 \\u8804? vorh. As = 8.69 cm\\'b2 (gew\\'e4hlt): erf\\'fcllt"}, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.tie);
        typeInto(*grid, 1, 2, step.tie);
        typeInto(*grid, 5, 2, step.links);
        keep((std::string("chosen_areas_") + step.tie + "_" + screenName() + ".png").c_str());
        fs::remove(m_opened);
        win::test::ResetMessageBoxes();
        answerEveryBox();
        press(CEditFrame::kCalculate);
        ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }))
            << m_frame->StatusLine() << " / "
            << (win::test::MessageBoxLog().empty() ? "" : win::test::MessageBoxLog().back().text);
        Pump(200);
        EXPECT_EQ(outcomeRow(), pos + ": gerechnet - " + step.line);
        QVDOMHANDLE saved = QVDOM_OpenDoc(pos);
        const QVDOMHANDLE bewe = QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(saved), "input"), "bewe");
        EXPECT_EQ(QVDOM_GetString(bewe, "asoz"), step.tie);
        EXPECT_EQ(QVDOM_GetString(bewe, "ash"), step.links);
        QVDOM_CloseDoc(saved);
        const std::string rtf = ReadFileBytes(m_dir.file("konsole.rtf"));
        for (const std::string& line : step.report) EXPECT_NE(rtf.find(line), std::string::npos) << line;
        // kostra calc of the saved file (a copy: the frame keeps its own) reads it alike.
        const std::string copy = m_dir.write(std::string("saved_") + step.tie + ".qvx", ReadFileBytes(pos));
        int status = -1;
        const std::string out =
            kostra::testing::RunCommand("env -u KOSTRA_DISPLAY " + bin() + "/kostra calc --force '" + copy + "'", &status);
        EXPECT_EQ(status, step.status) << out;
    }
}

// A corbel whose height at the column's face is typed in metres where the
// page takes centimetres ("0,6" for 60 cm, read as 0.6 cm) leaves no room
// for its top tie 5 cm below the top: Berechnen lists the refusal in the
// words every module uses for a member too small for its bars, naming the
// height and the depth; nothing is calculated and the saved file keeps its
// result as it was.
TEST_F(BralEditOnScreen, ACorbelTooLowForItsTieIsRefusedByName) {
    constexpr int kCorbelGrid = 25768;  // the geometry page's grid "Konsole": row 1 its height at the face
    const std::string pos =
        m_dir.write("konsole.qvx", ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/bral/konsole.qvx"));
    open(pos);
    ASSERT_EQ(tabs()->GetCurSel(), 2);
    auto* grid = dynamic_cast<CGridCtrl*>(findBelow(m_frame->MainDialog(), kCorbelGrid));
    ASSERT_NE(grid, nullptr);
    typeInto(*grid, 1, 2, "0,6");
    press(CEditFrame::kSave);
    const std::string saved = ReadFileBytes(pos);
    const auto messages = readAndCloseTheList("corbel_too_low_" + screenName() + ".png");
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return !messages->empty() && !ActiveOtherThan(frame()); }));
    Pump(300);
    EXPECT_NE(std::find(messages->begin(), messages->end(),
                        "GEOM Der Querschnitt ist zu klein für seine Bewehrung: Konsole Höhe Anschnitt hc = 0.6 cm ist "
                        "nicht größer als Konsole stat. Erg.-höhe oben d2 = 5 cm"),
              messages->end());
    EXPECT_NE(m_frame->StatusLine().find("wurde nicht gerechnet"), std::string::npos) << m_frame->StatusLine();
    EXPECT_EQ(ReadFileBytes(pos), saved);
}

// The loads tab of a notched beam end: the loads between beam and corbel,
// and no loads of a column above a corbel, which a beam end has not.
TEST_F(BralEditOnScreen, ANotchedBeamShowsNoColumnLoads) {
    constexpr int kColumnLoadsGrid = 53056;
    const std::string pos =
        m_dir.write("ausklinkung.qvx", ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/bral/ausklinkung.qvx"));
    open(pos);
    clickTab(tabs(), 3);
    ASSERT_EQ(tabs()->GetCurSel(), 3);
    CWnd* columnLoads = findBelow(m_frame->MainDialog(), kColumnLoadsGrid);
    ASSERT_NE(columnLoads, nullptr);
    EXPECT_FALSE(columnLoads->IsWindowVisible());
    EXPECT_TRUE(findBelow(m_frame->MainDialog(), kLoadGrid)->IsWindowVisible());
    keep(("beam_end_loads_" + screenName() + ".png").c_str());
    expectSketchLegible("beam_end_2d_" + screenName() + ".png");
}

// The results of the notched beam end of the examples, its tension ties
// chosen in the tree as a person does: the preview's diagram labels the
// required and provided areas (nib tie 6.77 cm² with 4 Ø 16 = 8.04, beam
// tie 6.77 with 3 Ø 20 = 9.42), every one of them green, for every check
// holds; none is drawn in the red of a check not met, and no two labels
// share a place.
TEST_F(BralEditOnScreen, TheNotchedBeamsTieLabelsShowTheirVerdict) {
    const std::string pos =
        m_dir.write("ausklinkung.qvx", ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/bral/ausklinkung.qvx"));
    open(pos);
    clickTab(tabs(), 5);
    ASSERT_EQ(tabs()->GetCurSel(), 5);
    auto* tree = dynamic_cast<CTreeCtrl*>(findBelow(m_frame->MainDialog(), kResultTree));
    ASSERT_NE(tree, nullptr);
    const HTREEITEM beam = tree->GetRootItem();
    ASSERT_EQ(tree->GetItemText(beam), "Balken");
    tree->Expand(beam, TVE_EXPAND);
    HTREEITEM ties = nullptr;
    for (HTREEITEM i = tree->GetChildItem(beam); i; i = tree->GetNextSiblingItem(i))
        if (tree->GetItemText(i) == "Zugband") ties = i;
    ASSERT_NE(ties, nullptr);
    CRect rect;
    tree->GetItemRect(ties, &rect, TRUE);
    clickAt(tree->m_hWnd, rect);
    Pump(300);
    ASSERT_EQ(tree->GetSelectedItem(), ties);
    keep(("beam_end_ties_" + screenName() + ".png").c_str());
    // The preview's result view: the graph control it shows.
    CQuorvis2D* graph = shownGraph();
    ASSERT_NE(graph, nullptr);
    // Each label with the pen it is written in.
    std::string pen;
    std::vector<std::string> labels;
    for (const std::string& call : graph->GetControl()->Calls()) {
        if (call.rfind("SetPen(", 0) == 0) pen = call.substr(7, 8);
        if (call.rfind("DrawText(", 0) == 0 && call.find(" = ") != std::string::npos) {
            labels.push_back(call);
            EXPECT_EQ(pen, "0x40C040") << call;  // green
        }
    }
    EXPECT_EQ(labels.size(), 4u);
}

// "kostra new" writes an empty beam end; it opens in the dialog at its
// geometry tab, and Berechnen shows the list of the module's checks, which
// the user closes: nothing is calculated, the host says so on its line (the
// list said why; no second box), and the file is left as it is.
TEST_F(BralEditOnScreen, ANewBeamEndOpensAndIsRefused) {
    const std::string pos = m_dir.file("neu.qvx");
    int status = -1;
    const std::string out =
        kostra::testing::RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra new BRAL B2 '" + pos + "'", &status);
    ASSERT_EQ(status, 0) << out;
    open(pos);
    ASSERT_NE(m_frame->MainDialog(), nullptr);
    EXPECT_STREQ(m_frame->MainDialog()->GetRuntimeClass()->m_lpszClassName, "CBralDlg");
    EXPECT_EQ(tabs()->GetCurSel(), 2);
    keep("new_beam_end.png");

    const std::string before = ReadFileBytes(pos);
    win::test::ResetMessageBoxes();
    // The list of the checks' messages, closed with Escape: nothing is
    // calculated.
    WhenReady(
        frame(), [this] { return ActiveOtherThan(frame()) && win::gtk::IsDrawn(ActiveOtherThan(frame())); },
        [this] {
            const HWND list = ActiveOtherThan(frame());
            KeepPicture(Screenshot(list), "new_beam_end_checks.png");
            win::gtk::SimulateKey(list, VK_ESCAPE);
        });
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return !ActiveOtherThan(frame()); }));
    Pump(300);
    // The list said why; the host says on its line that the position was
    // not calculated, and adds no box of its own after the list.
    EXPECT_TRUE(win::test::MessageBoxLog().empty()) << win::test::MessageBoxLog().front().text;
    EXPECT_NE(m_frame->StatusLine().find("wurde nicht gerechnet"), std::string::npos) << m_frame->StatusLine();
    EXPECT_EQ(ActiveOtherThan(frame()), nullptr);
    EXPECT_EQ(ReadFileBytes(pos), before);
    EXPECT_FALSE(fs::exists(m_opened));
}

// A new corbel has every size and the strut angle θ still at 0. Berechnen
// on the control-values tab lists the checks' messages; the message on θ
// chosen in the list and "Zum Eingabefeld springen" clicked, the list
// closes and the geometry tab shows with the cell of θ as the grid's focus
// cell, where the person types the angle; nothing is calculated.
TEST_F(BralEditOnScreen, TheCheckListLeadsToTheCellOfTheStrutAngle) {
    const std::string pos = m_dir.file("konsole_neu.qvx");
    int status = -1;
    const std::string out =
        kostra::testing::RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra new BRAL B1 '" + pos + "'", &status);
    ASSERT_EQ(status, 0) << out;
    open(pos);
    ASSERT_NE(m_frame->MainDialog(), nullptr);
    clickTab(tabs(), 1);
    ASSERT_EQ(tabs()->GetCurSel(), 1);
    const std::string before = ReadFileBytes(pos);

    constexpr int kJumpButton = 11116;    // "Zum Eingabefeld springen"
    constexpr int kStutzeGrid = 25767;    // the geometry page's grid "Stütze"
    auto chosen = std::make_shared<std::string>();
    win::test::ResetMessageBoxes();
    WhenReady(
        frame(), [this] { return ActiveOtherThan(frame()) && win::gtk::IsDrawn(ActiveOtherThan(frame())); },
        [this, chosen] {
            const HWND list = ActiveOtherThan(frame());
            CWnd* dialog = CWnd::FromHandle(list);
            auto* tree = dynamic_cast<CTreeCtrl*>(dialog->GetDlgItem(kCheckTree));
            if (!tree) return;
            // The message on θ, wherever the list puts it.
            std::vector<HTREEITEM> open{tree->GetRootItem()};
            while (!open.empty()) {
                HTREEITEM item = open.back();
                open.pop_back();
                for (; item; item = tree->GetNextSiblingItem(item)) {
                    if (tree->GetItemText(item).find("Druckstrebenneigung <= 0") != std::string::npos &&
                        tree->GetItemText(item).find("Sicherheitsbeiwert") == std::string::npos) {
                        tree->SelectItem(item);
                        *chosen = tree->GetItemText(item);
                    }
                    if (HTREEITEM child = tree->GetChildItem(item)) open.push_back(child);
                }
            }
            Pump(100);
            KeepPicture(Screenshot(list), "new_corbel_checks.png");
            CWnd* jump = dialog->GetDlgItem(kJumpButton);
            if (!jump || !jump->IsWindowEnabled()) return;
            CRect r;
            jump->GetClientRect(&r);
            const RECT at = InTopLevel(jump->m_hWnd, r);
            const int scale = win::gtk::ScreenScale();
            win::gtk::SimulateClick(list, (at.left + at.right) / 2 / scale, (at.top + at.bottom) / 2 / scale);
        });
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return !ActiveOtherThan(frame()); }));
    EXPECT_NE(chosen->find("Konsole Druckstrebenneigung"), std::string::npos) << *chosen;
    // The geometry tab, with θ (row 7 of "Stütze", its value column) as the focus cell.
    EXPECT_EQ(tabs()->GetCurSel(), 2);
    auto* grid = dynamic_cast<CGridCtrl*>(findBelow(m_frame->MainDialog(), kStutzeGrid));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->IsWindowVisible());
    EXPECT_EQ(grid->GetFocusCell().row, 7);
    EXPECT_EQ(grid->GetFocusCell().column, 2);
    keep("new_corbel_jumped_to_theta.png");
    // The jump calculates nothing: the host says so on its line, with no
    // box over the field jumped to; no report is opened, the file is as it was.
    EXPECT_TRUE(win::test::MessageBoxLog().empty()) << win::test::MessageBoxLog().front().text;
    EXPECT_EQ(ActiveOtherThan(frame()), nullptr);
    EXPECT_NE(m_frame->StatusLine().find("wurde nicht gerechnet"), std::string::npos) << m_frame->StatusLine();
    EXPECT_FALSE(fs::exists(m_opened));
    EXPECT_EQ(ReadFileBytes(pos), before);
}
