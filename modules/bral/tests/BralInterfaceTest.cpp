// The host's commands as the corbel module answers them, in process, with the
// main dialog and the preview they make: each example set, its tabs walked
// with their tips, the results entered (pictures where the look keeps its
// files, not beside the position, the outside calculation, the result tree,
// result sketches), a calculation that leaves no result or stops,
// annotations, the document got back, an empty document, and the preview's
// tabs, buttons and 3D view (the protocol checks of every module are
// host/tests/ModuleProtocolTest.cpp).
#include "bral/BralInterface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Golden.h"
#include "ModuleInterfaceCases.h"
#include "OfficeReading.h"
#include "TempDir.h"
#include "bral/CBralDlg.h"
#include "bral/CBralPreviewDlg.h"
#include "bralcalc/BralCalc.h"
#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "windowhelpers/TreePath.h"
#include "qvdom/qvdom.h"
#include "win/msgbox.h"

using kostra::testing::CountOf;
using kostra::testing::MatchesGolden;
using kostra::testing::ReadWholeFile;
using kostra::testing::TempDir;
namespace fs = std::filesystem;

namespace {

using Routine = kostra::testing::CalcRoutine;

// The corbel module as its interface tests host it: both its program
// records name the test's routine, which calculates through the corbel
// library.
struct BralModule {
    using Dlg = CBralDlg;
    using Preview = CBralPreviewDlg;
    static constexpr const char* kProgram = "BRAL";
    static constexpr const char* kModules[] = {"B1", "B2"};
    static constexpr const char* kExamples = "bral";
    static constexpr int kHeight = 420;
    static constexpr const char* kExample = "konsole.qvx";
    static constexpr int kResultsTab = CBralData::kTabResu;
    static constexpr int kInputTab = CBralData::kTabGeom;  // "Geometrie"
    static constexpr int kTabWithoutResult = kInputTab;
    static std::string ResultsShown(CBralDlg& dlg) { return kostra::testing::TreeItems(dlg.m_resuPage.m_tree); }
    static constexpr const char* kNoResultShows = "";
    static constexpr bool kCalculatesItself = false;
    static constexpr const char* kStoppedShows = "Keine Rechenergebnisse";
    static constexpr bool kOutputButtons = true;
    static constexpr bool kStoresView = true;
    static std::vector<float>& StoredView(CBralDlg& dlg) { return dlg.m_data.steu.perspektive3d; }
    static std::int64_t Interface(QVDOMHANDLE doc) { return BralInterface(doc); }
    static std::int64_t Calculate(std::int64_t doc, int withOutput) { return bralcalc::Calculate(doc, withOutput); }
};

// One example: its file, its module, the checks its tree shows.
struct Example {
    const char* file;
    const char* module;
    std::vector<std::string> checks;
};

const Example kKonsole{"konsole.qvx", "B1",
                       {"Konsole\\Zugband", "Konsole\\Druckstrebe", "Konsole\\Auflager", "Konsole\\Bügel"}};
const Example kAusklinkung{"ausklinkung.qvx", "B2",
                           {"Balken\\Zugband", "Balken\\Druckstrebe", "Balken\\Bügel", "Balken\\Aufhängung"}};

class BralInterfaceTest : public kostra::testing::ModuleInterfaceHost<BralModule> {
protected:
    graph2d::Control* control2D() { return preview->m_page2D.m_view.GetControl(); }
    graph2d::Control* controlResult() { return preview->m_pageResu.m_view.GetControl(); }
    graph3d::Control* control3D() { return preview->m_page3D.m_view.GetControl(); }
    std::size_t drawCalls() {
        return control2D()->Calls().size() + controlResult()->Calls().size() + control3D()->Calls().size();
    }
    void forgetCalls() {
        control2D()->ClearCalls();
        controlResult()->ClearCalls();
        control3D()->ClearCalls();
    }
    HTREEITEM itemAt(const std::string& path) {
        HTREEITEM item = nullptr;
        TreeFindItem(item, nullptr, path, &dlg->m_resuPage.m_tree, FALSE);
        return item;
    }
};

}  // namespace

// Each example in the main dialog with its preview, as a host drives them.
class BralHostScenario : public BralInterfaceTest, public ::testing::WithParamInterface<Example> {};

TEST_P(BralHostScenario, WalksTheTabsCalculatesAndGivesTheDocumentBack) {
    const Example& example = GetParam();
    const QVDOMHANDLE doc = OpenExample(example.file, "pos.qvx");
    ASSERT_NE(doc, 0);
    // The preview is made only for the module's main dialog.
    EXPECT_EQ(Call("CreatePreviewDlg", {{"CWnd*", Value(&host)}, {"CWnd*", Value(&host)}, {"BOOL", 1}}), 0);
    Open();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_STREQ(dlg->GetRuntimeClass()->m_lpszClassName, "CBralDlg");
    EXPECT_EQ(dlg->GetParent(), &host);
    EXPECT_EQ(dlg->m_tab.GetItemCount(), 6);
    EXPECT_EQ(preview->m_tab.GetItemCount(), 4);
    EXPECT_EQ(dlg->m_data.m_pPreviewDlg, static_cast<BralPreviewWindow*>(preview));
    EXPECT_EQ(dlg->m_data.m_p2DGraph, &preview->m_page2D.m_view);
    EXPECT_EQ(dlg->m_data.m_p3DGraph, &preview->m_page3D.m_view);
    EXPECT_EQ(dlg->m_data.m_pResultGraph, &preview->m_pageResu.m_view);

    // A position without a stored start tab opens on "Geometrie", the
    // preview on its 2D tab, which shows the sketch.
    forgetCalls();
    EXPECT_EQ(Call("SetData", {{"CWnd*", wnd()}, {"int", doc}}), 1);
    EXPECT_EQ(dlg->GetCurrentTab(), CBralData::kTabGeom);
    EXPECT_EQ(preview->SelectedTab(), BralPreviewWindow::kTab2D);
    EXPECT_EQ(dlg->m_data.m_moduleName, example.module);
    EXPECT_TRUE(dlg->m_geomPage.GetStyle() & WS_VISIBLE);
    EXPECT_GT(control2D()->Calls().size(), 0u);

    // The same document again is not read again, but the start tab is
    // selected anew.
    const QVDOMHANDLE geom = QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "geom");
    const std::string height = QVDOM_GetString(geom, "hoehe_t");
    const double shown = dlg->m_data.geom.hoehe_t.GetValue();
    QVDOM_SetString(geom, "hoehe_t", "123");
    dlg->SelectTab(CBralData::kTabSteu);
    EXPECT_EQ(Call("SetData", {{"CWnd*", wnd()}, {"int", doc}}), 1);
    EXPECT_EQ(dlg->GetCurrentTab(), CBralData::kTabGeom);
    EXPECT_DOUBLE_EQ(dlg->m_data.geom.hoehe_t.GetValue(), shown);
    QVDOM_SetString(geom, "hoehe_t", height);

    // Each input tab hands its tip to the host in the order walked;
    // switching between them never calculates.
    tips.clear();
    for (int tab : {0, 1, 3, 4, 2}) dlg->SelectTab(tab);
    EXPECT_EQ(tips, (std::vector<std::string>{"common_stdValDlg.rtf", "BralSteuDlg.rtf", "BralLastDlg.rtf",
                                                "BralBeweDlg.rtf", "BralGeomDlg.rtf"}));
    EXPECT_EQ(calls, 0);

    // The results: the 2D and 3D pictures, named in the control values and
    // drawn where the look at the position keeps its files (nothing beside
    // the position), the outside calculation, every check of the variant in
    // the tree; the preview on its result tab.
    tips.clear();
    dlg->SelectTab(CBralData::kTabResu);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(dlg->m_data.steu.skizze2d_datei, "pos2D.emf");
    EXPECT_EQ(dlg->m_data.steu.skizze3d_datei, "pos3D.bmp");
    for (const char* picture : {"pos2D.emf", "pos3D.bmp"}) {
        EXPECT_TRUE(fs::is_regular_file(Looked(picture))) << picture;
        EXPECT_FALSE(fs::exists(dir.file(picture))) << picture;
    }
    EXPECT_EQ(dlg->GetCurrentTab(), CBralData::kTabResu);
    EXPECT_EQ(preview->SelectedTab(), BralPreviewWindow::kTabResult);
    EXPECT_NE(firstTreeItem(), "Keine Rechenergebnisse");
    for (const std::string& check : example.checks) EXPECT_NE(itemAt(check), nullptr) << check;
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), "BralResuDlg.rtf");

    // Selecting a check draws its diagram; the same check again draws
    // nothing. The tree opens with its first item selected.
    dlg->m_resuPage.m_tree.SelectItem(dlg->m_resuPage.m_tree.GetRootItem());
    for (const std::string& check : example.checks) {
        const HTREEITEM item = itemAt(check);
        ASSERT_NE(item, nullptr) << check;
        forgetCalls();
        dlg->m_resuPage.m_tree.SelectItem(item);
        EXPECT_EQ(dlg->m_data.m_nCurResult, static_cast<int>(dlg->m_resuPage.m_tree.GetItemData(item))) << check;
        EXPECT_GT(controlResult()->Calls().size(), 0u) << check;
        forgetCalls();
        dlg->m_resuPage.m_tree.SelectItem(item);
        EXPECT_EQ(controlResult()->Calls().size(), 0u) << check;
    }

    // Leaving the results: the preview returns to the tab it showed before
    // the results were entered, not the 3D tab the pictures were drawn on.
    dlg->SelectTab(CBralData::kTabLast);
    EXPECT_EQ(preview->SelectedTab(), BralPreviewWindow::kTab2D);
    EXPECT_EQ(dlg->m_data.m_nCurResult, -1);

    // The note of the current tab, and the position's note.
    std::string text = "Last aus Pos. 7";
    EXPECT_EQ(Call("Annotation", {{"CWnd*", wnd()}, {"CString*", Value(&text)}, {"BOOL", 1}}), 1);
    EXPECT_EQ(dlg->m_data.GetAnnotation(CBralData::kTabLast), "Last aus Pos. 7");
    text.clear();
    EXPECT_EQ(Call("Annotation", {{"CWnd*", wnd()}, {"CString*", Value(&text)}, {"BOOL", 0}}), 1);
    EXPECT_EQ(text, "Last aus Pos. 7");
    std::string description = "Konsole Achse B";
    EXPECT_EQ(Call("PosAnnotation", {{"CWnd*", wnd()}, {"CString*", Value(&description)}, {"BOOL", 1}}), 1);
    description.clear();
    EXPECT_EQ(Call("PosAnnotation", {{"CWnd*", wnd()}, {"CString*", Value(&description)}, {"BOOL", 0}}), 1);
    EXPECT_EQ(description, "Konsole Achse B");
    // A window of another class is left alone.
    std::string untouched = "x";
    EXPECT_EQ(Call("Annotation", {{"CWnd*", Value(&host)}, {"CString*", Value(&untouched)}, {"BOOL", 0}}), 1);
    EXPECT_EQ(untouched, "x");

    // GetData writes into no other document; into the current one it
    // writes the pages and the tab to open at next time.
    const QVDOMHANDLE other = OpenExample(example.file, "other.qvx");
    const std::string otherBefore = ReadWholeFile(dir.file("other.qvx"));
    EXPECT_EQ(Call("GetData", {{"CWnd*", wnd()}, {"int", other}}), 1);
    ASSERT_TRUE(QVDOM_SaveDocAs(other, dir.file("other.qvx")));
    EXPECT_EQ(ReadWholeFile(dir.file("other.qvx")), otherBefore);
    QVDOM_CloseDoc(other);
    EXPECT_EQ(Call("GetData", {{"CWnd*", wnd()}, {"int", doc}}), 1);
    EXPECT_EQ(dlg->m_data.GetStartPage(-1), CBralData::kTabLast);
    ASSERT_TRUE(QVDOM_SaveDocAs(doc, dir.file("saved.qvx")));
    EXPECT_TRUE(MatchesGolden(ReadWholeFile(dir.file("saved.qvx")), std::string(KOSTRA_SOURCE_DIR) +
                                                                   "/modules/bral/tests/data/scenario_" +
                                                                   example.module + ".golden.qvx"));

    // An empty document: a reset position with nothing of the example.
    const QVDOMHANDLE empty = static_cast<QVDOMHANDLE>(Call("CreateEmptyDoc", {{"CWnd*", wnd()}}));
    ASSERT_NE(empty, 0);
    EXPECT_EQ(dlg->m_data.geom.mitkonsole, 0);
    EXPECT_EQ(dlg->m_data.geom.mitbalken, 0);
    EXPECT_EQ(dlg->m_data.last.fvg.GetValue(), 0.0);
    EXPECT_NE(QVDOM_FindFirstChild(QVDOM_GetRootElement(empty), "input"), 0);
    // It keeps the variant of the dialog (a fresh dialog names none, and
    // the host names it: host/tests/ModuleHostTest.cpp).
    EXPECT_EQ(QVDOM_GetString(QVDOM_GetRootElement(empty), "progname"), "BRAL");
    EXPECT_EQ(QVDOM_GetString(QVDOM_GetRootElement(empty), "modulename"), example.module);
    QVDOM_CloseDoc(empty);
    EXPECT_EQ(Call("CreateEmptyDoc", {{"CWnd*", Value(&host)}}), 0);
    QVDOM_CloseDoc(doc);
}

INSTANTIATE_TEST_SUITE_P(Examples, BralHostScenario, ::testing::Values(kKonsole, kAusklinkung),
                         [](const ::testing::TestParamInfo<Example>& info) {
                             return std::string(info.param.module);
                         });

// The report of each example holds its two pictures, and LibreOffice reads it.
TEST_P(BralHostScenario, TheReportHoldsThePictures) {
    const QVDOMHANDLE doc = OpenExample(GetParam().file, "pos.qvx");
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Call("SetData", {{"CWnd*", wnd()}, {"int", doc}});
    dlg->SelectTab(CBralData::kTabResu);
    dlg->SelectTab(CBralData::kTabGeom);
    // The output tab produces the calculation document first and shows it;
    // it is written where the look keeps its files.
    preview->SelectTab(BralPreviewWindow::kTabOutput, TRUE);
    EXPECT_FALSE(fs::exists(dir.file("pos.rtf")));
    const std::string report = ReadWholeFile(Looked("pos.rtf"));
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(CountOf(report, "\\emfblip"), 1u);
    EXPECT_EQ(CountOf(report, "\\pngblip"), 1u);
    EXPECT_EQ(report.find("nicht gefunden"), std::string::npos);
    EXPECT_FALSE(preview->m_pageRTF.m_viewer.GetRtf().empty());
    QVDOM_CloseDoc(doc);

    TempDir pdf;
    // The pages kept for review under the example's own name.
    const kostra::testing::OfficeReading reading =
        kostra::testing::ReadWithOffice(Looked("pos.rtf"), pdf, fs::path(GetParam().file).stem().string());
    if (!reading.skip.empty()) GTEST_SKIP() << reading.skip;
    EXPECT_NE(reading.text.find("Skizzen"), std::string::npos) << reading.text;
}

// The preview's output tab chosen straight after opening, the results never
// entered: the report it shows is the one the position gets, with both
// sketch pictures embedded, not the lines that a picture was not found;
// nothing is written beside the position.
TEST_P(BralHostScenario, TheReportShownBeforeTheResultsHoldsThePictures) {
    const QVDOMHANDLE doc = OpenExample(GetParam().file, "pos.qvx");
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Call("SetData", {{"CWnd*", wnd()}, {"int", doc}});
    preview->SelectTab(BralPreviewWindow::kTabOutput, TRUE);
    EXPECT_EQ(calls, 1);
    const std::string& shown = preview->m_pageRTF.m_viewer.GetRtf();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown, ReadWholeFile(Looked("pos.rtf")));
    EXPECT_EQ(CountOf(shown, "\\emfblip"), 1u);
    EXPECT_EQ(CountOf(shown, "\\pngblip"), 1u);
    const std::string text = preview->m_pageRTF.m_viewer.GetPlainText();
    EXPECT_NE(text.find("Skizzen"), std::string::npos) << text;
    EXPECT_EQ(text.find("nicht gefunden"), std::string::npos) << text;
    for (const char* file : {"pos.rtf", "pos2D.emf", "pos3D.bmp"}) EXPECT_FALSE(fs::exists(dir.file(file))) << file;
    QVDOM_CloseDoc(doc);
}

// A routine that leaves no "result" returns to "Geometrie", one that stops
// shows "Keine Rechenergebnisse"; the output buttons, the 3D view saved and
// restored, the commands for another window or document: the cases every
// module shares.
INSTANTIATE_TYPED_TEST_SUITE_P(Bral, ModuleInterfaceCases, BralModule);

// A stopped calculation shows "Keine Rechenergebnisse" also when the tab is
// entered again with the input unchanged since; results calculated and
// entered again unchanged show without a second run.
TEST_F(BralInterfaceTest, EnteringTheResultsAgainUnchangedCalculatesNothing) {
    const QVDOMHANDLE doc = OpenExample("konsole.qvx", "pos.qvx");
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Call("SetData", {{"CWnd*", wnd()}, {"int", doc}});

    routine = Routine::kStop;
    dlg->SelectTab(CBralData::kTabResu);
    EXPECT_EQ(firstTreeItem(), "Keine Rechenergebnisse");
    dlg->SelectTab(CBralData::kTabGeom);
    dlg->SelectTab(CBralData::kTabResu);
    EXPECT_EQ(firstTreeItem(), "Keine Rechenergebnisse");

    // Calculated, then entered again unchanged: the stored results show
    // without a second run.
    routine = Routine::kCalculate;
    dlg->m_data.InvalidateInputFingerprint();
    dlg->SelectTab(CBralData::kTabGeom);
    dlg->SelectTab(CBralData::kTabResu);
    const int callsBefore = calls;
    dlg->SelectTab(CBralData::kTabGeom);
    dlg->SelectTab(CBralData::kTabResu);
    EXPECT_EQ(calls, callsBefore);
    EXPECT_EQ(firstTreeItem(), "Konsole");
    QVDOM_CloseDoc(doc);
}

namespace {

// The picture's bytes as an RTF picture group holds them: two lower-case
// hex digits a byte (line breaks in the group left out).
std::string hexOf(const std::string& bytes) {
    static const char* kDigits = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += kDigits[c >> 4];
        hex += kDigits[c & 15];
    }
    return hex;
}

std::string withoutLineBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

}  // namespace

// The results entered draw the pictures; the column made wider afterwards,
// the report the preview shows takes the 2D picture of the wider column,
// not the one drawn for the results of the narrower.
TEST_F(BralInterfaceTest, TheReportShownAfterAChangeHoldsThePictureOfTheNewInput) {
    const QVDOMHANDLE doc = OpenExample("konsole.qvx", "pos.qvx");
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Call("SetData", {{"CWnd*", wnd()}, {"int", doc}});
    dlg->SelectTab(CBralData::kTabResu);
    const std::string narrower = ReadWholeFile(Looked("pos2D.emf"));
    ASSERT_FALSE(narrower.empty());
    dlg->SelectTab(CBralData::kTabGeom);

    ASSERT_DOUBLE_EQ(dlg->m_data.geom.breite_s.GetValue(), 40.0);
    dlg->m_data.geom.breite_s = 55.0;
    dlg->ExchangeAllPages(FALSE);
    preview->SelectTab(BralPreviewWindow::kTabOutput, TRUE);
    EXPECT_DOUBLE_EQ(dlg->m_data.geom.breite_s.GetValue(), 55.0);
    const std::string wider = ReadWholeFile(Looked("pos2D.emf"));
    ASSERT_FALSE(wider.empty());
    EXPECT_NE(wider, narrower);
    const std::string shown = withoutLineBreaks(preview->m_pageRTF.m_viewer.GetRtf());
    EXPECT_EQ(CountOf(shown, "\\emfblip"), 1u);
    EXPECT_NE(shown.find(hexOf(wider)), std::string::npos);
    EXPECT_EQ(shown.find(hexOf(narrower)), std::string::npos);
    QVDOM_CloseDoc(doc);
}

// The preview's tabs: its result tab moves the main dialog to its results
// and calculates there; a tab selected again draws nothing; tabs change
// without the host's tip routine.
TEST_F(BralInterfaceTest, PreviewTabsResultsAndTheTipRoutine) {
    const QVDOMHANDLE doc = OpenExample("konsole.qvx", "pos.qvx");
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Call("SetData", {{"CWnd*", wnd()}, {"int", doc}});

    // The user's click on the result tab: the main dialog's results.
    preview->m_tab.SetCurSel(BralPreviewWindow::kTabResult);
    preview->ShowCurrentPage(TRUE);
    EXPECT_EQ(dlg->GetCurrentTab(), CBralData::kTabResu);
    EXPECT_EQ(calls, 1);
    dlg->SelectTab(CBralData::kTabGeom);

    // The tab shown selected again does nothing, not even a redraw.
    preview->SelectTab(BralPreviewWindow::kTab2D, FALSE);
    forgetCalls();
    preview->SelectTab(BralPreviewWindow::kTab2D, FALSE);
    EXPECT_EQ(drawCalls(), 0u);

    // A menu command the 2D options do not know redraws nothing.
    EXPECT_FALSE(preview->m_page2D.OnMenuCommand(9999));
    EXPECT_EQ(drawCalls(), 0u);

    // Without the host's tip routine tabs still change.
    preview->SelectTab(BralPreviewWindow::kTab3D, FALSE);
    Call("RegisterShowRtfTip", {{"TYPE_SHOWRTFTIP", 0}});
    tips.clear();
    preview->SelectTab(BralPreviewWindow::kTab2D, FALSE);
    dlg->SelectTab(CBralData::kTabLast);
    EXPECT_EQ(preview->SelectedTab(), BralPreviewWindow::kTab2D);
    EXPECT_EQ(dlg->GetCurrentTab(), CBralData::kTabLast);
    EXPECT_TRUE(tips.empty());
    QVDOM_CloseDoc(doc);
}

// The host destroys the preview first: the data keeps none of its controls,
// and a tab change or redraw draws into none.
TEST_F(BralInterfaceTest, ADestroyedPreviewLeavesTheDataWithoutItsControls) {
    const QVDOMHANDLE doc = OpenExample("konsole.qvx", "pos.qvx");
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Call("SetData", {{"CWnd*", wnd()}, {"int", doc}});
    CBralData& data = dlg->m_data;
    preview->DestroyWindow();
    EXPECT_EQ(data.m_pPreviewDlg, nullptr);
    EXPECT_EQ(data.m_p2DGraph, nullptr);
    EXPECT_EQ(data.m_p3DGraph, nullptr);
    EXPECT_EQ(data.m_pResultGraph, nullptr);
    EXPECT_EQ(dlg->GetPreview(), nullptr);
    delete preview;
    preview = nullptr;
    data.Redraw(0);
    data.Draw2D(0);
    data.Draw3D(0);
    dlg->SelectTab(CBralData::kTabSteu);
    dlg->SelectTab(CBralData::kTabResu);
    EXPECT_EQ(calls, 1);
    QVDOM_CloseDoc(doc);
}

// A preview that goes without its window being destroyed first (the host
// deletes it, or it was never made) takes its controls from the data all
// the same; one that another preview has replaced in the data leaves the
// newer one's controls there.
TEST(BralPreview, GoesWithItsControlsAndLeavesANewerPreviewsOnes) {
    CBralData data;
    auto first = std::make_unique<CBralPreviewDlg>();
    first->Link(&data);
    first->RegisterControls();
    EXPECT_EQ(data.m_pPreviewDlg, static_cast<BralPreviewWindow*>(first.get()));
    EXPECT_EQ(data.m_p2DGraph, &first->m_page2D.m_view);
    {
        CBralPreviewDlg second;
        second.Link(&data);
        second.RegisterControls();
        first.reset();
        EXPECT_EQ(data.m_pPreviewDlg, static_cast<BralPreviewWindow*>(&second));
        EXPECT_EQ(data.m_p2DGraph, &second.m_page2D.m_view);
        EXPECT_EQ(data.m_p3DGraph, &second.m_page3D.m_view);
        EXPECT_EQ(data.m_pResultGraph, &second.m_pageResu.m_view);
    }
    EXPECT_EQ(data.m_pPreviewDlg, nullptr);
    EXPECT_EQ(data.m_p2DGraph, nullptr);
    EXPECT_EQ(data.m_p3DGraph, nullptr);
    EXPECT_EQ(data.m_pResultGraph, nullptr);
}

// The host gives the document before it makes the preview: the preview
// opens on its 3D tab with the position drawn.
TEST_F(BralInterfaceTest, APreviewMadeAfterTheDocumentShowsItAtOnce) {
    const QVDOMHANDLE doc = OpenExample("konsole.qvx", "pos.qvx");
    dlg = reinterpret_cast<CBralDlg*>(static_cast<std::uintptr_t>(Call("CreateInputDlg", {{"CWnd*", Value(&host)}})));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Call("SetData", {{"CWnd*", wnd()}, {"int", doc}}), 1);
    preview = reinterpret_cast<CBralPreviewDlg*>(static_cast<std::uintptr_t>(
        Call("CreatePreviewDlg", {{"CWnd*", Value(&host)}, {"CWnd*", wnd()}, {"BOOL", 0}})));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->SelectedTab(), BralPreviewWindow::kTab3D);
    EXPECT_FALSE(control3D()->Calls().empty());
    QVDOM_CloseDoc(doc);
}
