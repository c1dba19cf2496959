// The host's commands as the stairs module answers them, in process, with the
// main dialog and its preview they make: the example set, its tabs walked
// with their tips, the results entered (pictures where the look keeps its
// files, not beside the position, the calculation, the result tree), a
// calculation that leaves no result or stops, annotations, the document got
// back, and the preview's tab logic (the protocol checks of every module are
// host/tests/ModuleProtocolTest.cpp).
#include "stov/StovInterface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Golden.h"
#include "ModuleInterfaceCases.h"
#include "OfficeReading.h"
#include "StovTestPositions.h"
#include "TempDir.h"
#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "qvdom/qvdom.h"
#include "stov/CStovDlg.h"
#include "ui/CPlauCtrlV2.h"
#include "stov/CStovPreviewDlg.h"
#include "stovcalc/StovCalc.h"
#include "stovcalc/StovInput.h"
#include "win/Input.h"
#include "win/msgbox.h"
#include "frame/tests/ToldToCaller.h"

using kostra::testing::CountOf;
using kostra::testing::MatchesGolden;
using kostra::testing::ReadWholeFile;
using kostra::testing::TempDir;
namespace fs = std::filesystem;

namespace {

using Routine = kostra::testing::CalcRoutine;

// The stairs module as its interface tests host it.
struct StovModule {
    using Dlg = CStovDlg;
    using Preview = CStovPreviewDlg;
    static constexpr const char* kProgram = "STOV";
    static constexpr const char* kModules[] = {"B1"};
    static constexpr const char* kExamples = "stov";
    static constexpr int kHeight = 600;
    static constexpr const char* kExample = "treppenhaus.qvx";
    static constexpr int kResultsTab = CStovData::kTabResu;
    static constexpr int kInputTab = CStovData::kTabLauf;  // the flights
    static constexpr int kTabWithoutResult = kInputTab;
    static std::string ResultsShown(CStovDlg& dlg) { return kostra::testing::TreeItems(dlg.m_resuPage.m_tree); }
    static constexpr const char* kNoResultShows = "";
    static constexpr bool kCalculatesItself = false;
    static constexpr const char* kStoppedShows = "Keine Rechenergebnisse";
    static constexpr bool kOutputButtons = true;
    static constexpr bool kStoresView = true;
    static std::vector<float>& StoredView(CStovDlg& dlg) { return dlg.m_data.m_steu.perspektive3d; }
    static std::int64_t Interface(QVDOMHANDLE doc) { return StovInterface(doc); }
    static std::int64_t Calculate(std::int64_t doc, int withOutput) { return stovcalc::CalcPosition(doc, withOutput); }
};

class StovInterfaceTest : public kostra::testing::ModuleInterfaceHost<StovModule> {
protected:
    // Every call any preview control logged since the last ForgetCalls.
    std::size_t drawCalls() const {
        std::size_t n = preview->m_page3D.m_view.GetControl()->Calls().size() +
                        preview->m_page3D.m_header.GetControl()->Calls().size() +
                        preview->m_pageResu.m_view.GetControl()->Calls().size();
        for (const CQuorvis2D& v : preview->m_page2D.m_views) n += v.GetControl()->Calls().size();
        return n;
    }
    void forgetCalls() {
        preview->m_page3D.m_view.GetControl()->ClearCalls();
        preview->m_page3D.m_header.GetControl()->ClearCalls();
        preview->m_pageResu.m_view.GetControl()->ClearCalls();
        for (CQuorvis2D& v : preview->m_page2D.m_views) v.GetControl()->ClearCalls();
    }
};

}  // namespace

// The example in the main dialog with its preview: tabs and their tips, the
// results entered with the pictures written where the look keeps its files
// and the tree filled, the way back, annotations and the document got back.
TEST_F(StovInterfaceTest, HostScenarioOnTheExample) {
    const QVDOMHANDLE doc = OpenExample("treppenhaus.qvx", "haus.qvx");
    ASSERT_NE(doc, 0);
    // The preview is made only for the module's main dialog.
    EXPECT_EQ(Call("CreatePreviewDlg", {{"CWnd*", Value(&host)}, {"CWnd*", Value(&host)}, {"BOOL", 1}}), 0);
    Open();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_STREQ(dlg->GetRuntimeClass()->m_lpszClassName, "CStovDlg");
    EXPECT_EQ(dlg->GetParent(), &host);
    EXPECT_EQ(dlg->m_tab.GetItemCount(), 5);
    EXPECT_EQ(preview->m_tab.GetItemCount(), 4);
    EXPECT_EQ(dlg->m_data.m_pPreviewDlg, preview);
    EXPECT_EQ(dlg->m_data.m_p3DGraph, &preview->m_page3D.m_view);

    // A freshly loaded position opens on the flights tab, the preview on its 2D tab.
    EXPECT_EQ(Call("SetData", {{"CWnd*", wnd()}, {"int", doc}}), 1);
    EXPECT_EQ(dlg->GetCurrentTab(), CStovData::kTabLauf);
    EXPECT_EQ(preview->SelectedTab(), StovPreviewDialog::kTab2D);
    ASSERT_EQ(dlg->m_data.m_lauf.size(), 2u);
    EXPECT_TRUE(dlg->m_laufPage.GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(dlg->m_podePage.GetStyle() & WS_VISIBLE);

    // Each tab hands its tip to the host, in the order walked.
    tips.clear();
    for (int tab : {0, 1, 3, 2}) dlg->SelectTab(tab);
    EXPECT_EQ(tips, (std::vector<std::string>{"common_stdValDlg.rtf", "StovSteuDlg.rtf", "StovPodeDlg.rtf",
                                                 "StovLaufDlg.rtf"}));

    // Between the variables and the control values nothing is redrawn.
    dlg->SelectTab(0);
    forgetCalls();
    dlg->SelectTab(1);
    EXPECT_EQ(drawCalls(), 0u);

    // The results: one 2D picture per member asking for it, one 3D picture
    // per member asking for it (L2 does not), all where the look at the
    // position keeps its files, none beside it; the example calculated and
    // its tree filled.
    tips.clear();
    dlg->SelectTab(CStovData::kTabResu);
    EXPECT_EQ(dlg->m_data.m_steu.skizze2d_datei, "haus_*2D.emf");
    EXPECT_EQ(dlg->m_data.m_steu.skizze3d_datei, "haus_*3D.bmp");
    for (const char* file : {"haus_lsL12D.emf", "haus_lsL22D.emf", "haus_lL13D.bmp", "haus_pdP12D.emf", "haus_pP13D.bmp"}) {
        EXPECT_TRUE(fs::is_regular_file(Looked(file))) << file;
        EXPECT_FALSE(fs::exists(dir.file(file))) << file;
    }
    EXPECT_FALSE(fs::exists(Looked("haus_lL23D.bmp")));
    EXPECT_EQ(dlg->GetCurrentTab(), CStovData::kTabResu);
    EXPECT_EQ(preview->SelectedTab(), StovPreviewDialog::kTabResult);
    EXPECT_GT(dlg->m_data.m_resultTree.m_laufResults.size(), 0u);
    EXPECT_GT(dlg->m_resuPage.m_tree.GetCount(), 1u);
    EXPECT_NE(firstTreeItem(), "Keine Rechenergebnisse");
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), "StovResuDlg.rtf");

    // Back to the flights: the preview returns to the tab it left, the
    // sketches are redrawn.
    forgetCalls();
    dlg->SelectTab(CStovData::kTabLauf);
    EXPECT_EQ(preview->SelectedTab(), preview->LastTab());
    EXPECT_NE(preview->SelectedTab(), StovPreviewDialog::kTabResult);
    EXPECT_GT(drawCalls(), 0u);

    // The annotation of the landings tab is the one named "pode".
    dlg->SelectTab(CStovData::kTabPode);
    std::string text = "Podest im 1. OG";
    EXPECT_EQ(Call("Annotation", {{"CWnd*", wnd()}, {"CString*", Value(&text)}, {"BOOL", 1}}), 1);
    EXPECT_EQ(dlg->m_data.GetAnnotation(CStovData::kTabPode), "Podest im 1. OG");
    text.clear();
    EXPECT_EQ(Call("Annotation", {{"CWnd*", wnd()}, {"CString*", Value(&text)}, {"BOOL", 0}}), 1);
    EXPECT_EQ(text, "Podest im 1. OG");
    std::string description = "Treppe Haus A";
    EXPECT_EQ(Call("PosAnnotation", {{"CWnd*", wnd()}, {"CString*", Value(&description)}, {"BOOL", 1}}), 1);
    EXPECT_EQ(dlg->m_data.m_posDesc, "Treppe Haus A");
    // A window of another class is left alone.
    EXPECT_EQ(Call("Annotation", {{"CWnd*", Value(&host)}, {"CString*", Value(&text)}, {"BOOL", 1}}), 1);

    // A message for none of the module's windows is not taken.
    MSG msg{};
    msg.hwnd = host.m_hWnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_F5;
    EXPECT_EQ(Call("PreTranslateMessage", {{"MSG*", Value(&msg)}}), 0);

    // GetData writes into no other document; into the current one it writes
    // the pages and the tab to open at next time.
    const QVDOMHANDLE other = OpenExample("podest.qvx", "other.qvx");
    const std::string otherBefore = ReadWholeFile(dir.file("other.qvx"));
    EXPECT_EQ(Call("GetData", {{"CWnd*", wnd()}, {"int", other}}), 1);
    ASSERT_TRUE(QVDOM_SaveDocAs(other, dir.file("other.qvx")));
    EXPECT_EQ(ReadWholeFile(dir.file("other.qvx")), otherBefore);
    QVDOM_CloseDoc(other);
    EXPECT_EQ(Call("GetData", {{"CWnd*", wnd()}, {"int", doc}}), 1);
    EXPECT_EQ(dlg->m_data.GetStartPage(-1), CStovData::kTabPode);
    ASSERT_TRUE(QVDOM_SaveDocAs(doc, dir.file("saved.qvx")));
    EXPECT_TRUE(MatchesGolden(ReadWholeFile(dir.file("saved.qvx")),
                              std::string(KOSTRA_SOURCE_DIR) + "/modules/stov/tests/data/scenario.golden.qvx"));

    // An empty document: the data reset and written into it; none for
    // another window.
    const std::int64_t empty = Call("CreateEmptyDoc", {{"CWnd*", wnd()}});
    ASSERT_NE(empty, 0);
    EXPECT_EQ(QVDOM_GetString(QVDOM_GetRootElement(empty), "progname"), "STOV");
    EXPECT_TRUE(dlg->m_data.m_lauf.empty());
    EXPECT_TRUE(dlg->m_data.m_pode.empty());
    EXPECT_EQ(Call("CreateEmptyDoc", {{"CWnd*", Value(&host)}}), 0);
    QVDOM_CloseDoc(empty);
    QVDOM_CloseDoc(doc);
}

// The output tab after the results: the report holds the pictures the
// results tab wrote (three 2D sketches as metafiles, two 3D sketches as
// bitmaps), and LibreOffice reads it with their captions.
TEST_F(StovInterfaceTest, TheReportHoldsTheExportedPictures) {
    const QVDOMHANDLE doc = OpenExample("treppenhaus.qvx", "haus.qvx");
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Call("SetData", {{"CWnd*", wnd()}, {"int", doc}});
    dlg->SelectTab(CStovData::kTabResu);
    dlg->SelectTab(CStovData::kTabLauf);
    preview->SelectTab(StovPreviewDialog::kTabOutput, TRUE);
    EXPECT_FALSE(fs::exists(dir.file("haus.rtf")));
    const std::string report = ReadWholeFile(Looked("haus.rtf"));
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(CountOf(report, "\\emfblip"), 3u);
    EXPECT_EQ(CountOf(report, "\\pngblip"), 2u);
    EXPECT_EQ(report.find("nicht gefunden"), std::string::npos);
    EXPECT_FALSE(preview->m_pageRTF.m_viewer.GetRtf().empty());
    QVDOM_CloseDoc(doc);

    TempDir pdf;
    const kostra::testing::OfficeReading reading = kostra::testing::ReadWithOffice(Looked("haus.rtf"), pdf, "haus");
    if (!reading.skip.empty()) GTEST_SKIP() << reading.skip;
    EXPECT_EQ(CountOf(reading.text, "Systemskizze"), 3u) << reading.text;
    EXPECT_EQ(CountOf(reading.text, "3D-Skizze"), 2u) << reading.text;
}

// The preview's output tab chosen straight after opening, the results never
// entered: the report it shows is the one the position gets, with every
// sketch picture embedded, not the lines that a picture file was not
// found; nothing is written beside the position.
TEST_F(StovInterfaceTest, TheReportShownBeforeTheResultsHoldsThePictures) {
    const QVDOMHANDLE doc = OpenExample("treppenhaus.qvx", "haus.qvx");
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Call("SetData", {{"CWnd*", wnd()}, {"int", doc}});
    preview->SelectTab(StovPreviewDialog::kTabOutput, TRUE);
    EXPECT_EQ(calls, 1);
    const std::string& shown = preview->m_pageRTF.m_viewer.GetRtf();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown, ReadWholeFile(Looked("haus.rtf")));
    EXPECT_EQ(CountOf(shown, "\\emfblip"), 3u);
    EXPECT_EQ(CountOf(shown, "\\pngblip"), 2u);
    const std::string text = preview->m_pageRTF.m_viewer.GetPlainText();
    EXPECT_EQ(CountOf(text, "Systemskizze"), 3u) << text;
    EXPECT_EQ(text.find("nicht gefunden"), std::string::npos) << text;
    std::vector<std::string> beside;
    for (const auto& entry : fs::directory_iterator(dir.path())) beside.push_back(entry.path().filename().string());
    EXPECT_EQ(beside, std::vector<std::string>{"haus.qvx"});
    QVDOM_CloseDoc(doc);
}

namespace {

// The text as a metafile's text records hold it (UTF-16, little endian).
std::string utf16(const std::string& ascii) {
    std::string out;
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

}  // namespace

// Report pictures are drawn on controls of their own from the data alone:
// a position without landings whose landings page was visited carries the
// preview's "Keine Podeste definiert..." on its views, but not into the
// flights' side views. Flights whose names map to one file ("Lauf 1",
// "Lauf_1", "Lauf/1", "Lauf.1") get files of their own, numbered in their
// order, and the report embeds each; the plausibility check lets them pass
// (it refuses identical names only).
TEST_F(StovInterfaceTest, ReportPicturesFromTheDataAloneEachInItsOwnFile) {
    stov_test::Position p = stov_test::FullPosition();
    p.landings.clear();
    p.activePode = 0;
    p.flights.clear();
    for (const char* name : {"Lauf 1", "Lauf_1", "Lauf/1", "Lauf.1"}) {
        stov_test::Record flight = stov_test::Flight(name);
        flight.values["lauf_u_typ"] = flight.values["lauf_o_typ"] = 2;  // no flight loads
        p.flights.push_back(flight);
    }
    const QVDOMHANDLE doc = stov_test::MakePosition(p, dir.file("laeufe.qvx"));
    ASSERT_NE(doc, 0);
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Call("SetData", {{"CWnd*", wnd()}, {"int", doc}});
    dlg->SelectTab(CStovData::kTabPode);  // the preview's views take the caption of no landing
    dlg->SelectTab(CStovData::kTabResu);
    const char* const files[] = {"laeufe_lsLauf_12D.emf", "laeufe_lsLauf_1_22D.emf", "laeufe_lsLauf_1_32D.emf",
                                 "laeufe_lsLauf_1_42D.emf"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        const std::string emf = ReadWholeFile(Looked(file));
        ASSERT_FALSE(emf.empty());
        EXPECT_NE(emf.find(utf16("Seitenansicht")), std::string::npos);
        EXPECT_EQ(emf.find(utf16("Keine Podeste")), std::string::npos);
    }
    // The report embeds all four.
    dlg->SelectTab(CStovData::kTabLauf);
    preview->SelectTab(StovPreviewDialog::kTabOutput, TRUE);
    const std::string report = ReadWholeFile(Looked("laeufe.rtf"));
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(CountOf(report, "\\emfblip"), 4u);
    EXPECT_EQ(report.find("nicht gefunden"), std::string::npos);
    QVDOM_CloseDoc(doc);
}

// A position with two landings and no flights opens on the start page the
// document asks for, the flights tab when freshly loaded; its preview shows
// the landing views.
TEST_F(StovInterfaceTest, LandingsOnlyPositionShowsLandingViews) {
    stov_test::Position p = stov_test::FullPosition();
    p.flights.clear();
    ASSERT_EQ(p.landings.size(), 2u);
    const QVDOMHANDLE doc = stov_test::MakePosition(p, dir.file("podeste.qvx"));
    ASSERT_NE(doc, 0);
    Open();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Call("SetData", {{"CWnd*", wnd()}, {"int", doc}}), 1);
    EXPECT_EQ(dlg->GetCurrentTab(), CStovData::kTabLauf);
    dlg->SelectTab(CStovData::kTabPode);
    EXPECT_FALSE(preview->m_page2D.m_views[1].GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(preview->m_page2D.m_views[4].GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(preview->m_page2D.m_views[5].GetStyle() & WS_VISIBLE);
    QVDOM_CloseDoc(doc);
}

// A calculation that leaves no "result" or stops, the output buttons, the 3D
// view saved and restored, the commands for another window or document: the
// cases every module shares.
INSTANTIATE_TYPED_TEST_SUITE_P(Stov, ModuleInterfaceCases, StovModule);

// The preview's tab logic; a 3D page without its control; a dimension
// picked; a destroyed preview leaves the data without its controls.
TEST_F(StovInterfaceTest, PreviewTabsMenusPicksAndDestroying) {
    const QVDOMHANDLE doc = OpenExample("treppenhaus.qvx", "haus.qvx");
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Call("SetData", {{"CWnd*", wnd()}, {"int", doc}});
    CStovData& data = dlg->m_data;

    // The tab shown selected again does nothing, not even a redraw.
    forgetCalls();
    preview->SelectTab(StovPreviewDialog::kTab2D, FALSE);
    EXPECT_EQ(drawCalls(), 0u);
    // Result tab from the 2D tab and back: the 2D tab; twice in a row keeps it.
    preview->SelectTab(StovPreviewDialog::kTabResult, FALSE);
    preview->SelectTab(StovPreviewDialog::kTabResult, FALSE);
    EXPECT_EQ(preview->LastTab(), StovPreviewDialog::kTab2D);
    preview->SelectTab(preview->LastTab(), FALSE);
    EXPECT_EQ(preview->SelectedTab(), StovPreviewDialog::kTab2D);

    // A menu command the 2D options do not know redraws nothing.
    forgetCalls();
    EXPECT_FALSE(preview->m_page2D.OnMenuCommand(9999));
    EXPECT_EQ(drawCalls(), 0u);
    EXPECT_TRUE(preview->m_page2D.OnMenuCommand(40));  // lettering larger
    EXPECT_GT(drawCalls(), 0u);

    // The rest with the preview on its 3D tab. A 3D page without its
    // control stores an empty view.
    preview->SelectTab(StovPreviewDialog::kTab3D, FALSE);
    {
        CStovPreviewDlg3D unshown;
        unshown.AttachData(&data);
        data.m_steu.perspektive3d = {1.0f, 2.0f};
        unshown.SavePerspective();
        EXPECT_TRUE(data.m_steu.perspektive3d.empty());
    }

    // A dimension picked in the flight's sections leads to its cell:
    // element 13, "Gesamthöhe h" of the flights page.
    dlg->SelectTab(CStovData::kTabVar);
    EXPECT_TRUE(preview->m_page2D.OnPicked(preview->m_page2D.m_views[3], 13));
    EXPECT_EQ(dlg->GetCurrentTab(), CStovData::kTabLauf);
    EXPECT_EQ(dlg->m_laufPage.m_grid04.GetFocusCell().row, 1);
    EXPECT_EQ(dlg->m_laufPage.m_grid04.GetFocusCell().column, 1);

    // The host destroys the preview: the data keeps no control of it, and a
    // redraw draws nothing.
    preview->DestroyWindow();
    delete preview;
    preview = nullptr;
    EXPECT_EQ(data.m_pPreviewDlg, nullptr);
    EXPECT_EQ(data.m_p3DGraph, nullptr);
    EXPECT_EQ(data.m_pResultGraph, nullptr);
    for (graph2d::Canvas* g : data.m_p2DGraphs) EXPECT_EQ(g, nullptr);
    EXPECT_EQ(dlg->GetPreview(), nullptr);
    data.Redraw(0);
    dlg->SelectTab(CStovData::kTabPode);
    QVDOM_CloseDoc(doc);
}

// A preview deleted without its window destroyed first takes every one of
// its nine controls from the data: the 3D page's header strip and view, the
// six 2D views and the result view.
TEST(StovPreview, GoesWithAllItsControls) {
    CStovData data;
    {
        CStovPreviewDlg preview;
        preview.Link(&data);
        preview.RegisterControls();
        EXPECT_EQ(data.m_pPreviewDlg, static_cast<StovPreviewDialog*>(&preview));
        EXPECT_EQ(data.m_p3DHeaderGraph, &preview.m_page3D.m_header);
        EXPECT_EQ(data.m_p3DGraph, &preview.m_page3D.m_view);
        EXPECT_EQ(data.m_p2DGraphs[5], &preview.m_page2D.m_views[5]);
        EXPECT_EQ(data.m_pResultGraph, &preview.m_pageResu.m_view);
    }
    EXPECT_EQ(data.m_pPreviewDlg, nullptr);
    EXPECT_EQ(data.m_p3DHeaderGraph, nullptr);
    EXPECT_EQ(data.m_p3DGraph, nullptr);
    for (graph2d::Canvas* view : data.m_p2DGraphs) EXPECT_EQ(view, nullptr);
    EXPECT_EQ(data.m_pResultGraph, nullptr);
}

// With the main dialog a plausibility message leads to its tab and grid
// cell: a flight without depth to "Gesamthöhe h" of the flights page.
TEST_F(StovInterfaceTest, PlausibilityMessagesLeadToTheirGridCell) {
    const QVDOMHANDLE doc = OpenExample("treppenhaus.qvx", "haus.qvx");
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Call("SetData", {{"CWnd*", wnd()}, {"int", doc}});
    dlg->SelectTab(CStovData::kTabVar);
    dlg->m_data.m_lauf[0].quer_h = 0.0;
    CPlauCtrlV2 list;
    EXPECT_FALSE(dlg->m_data.CheckPlausibility(list, 0));
    ASSERT_GE(list.GetCount(), 1);
    const CPlauCtrlV2::CMessage m = list.GetMessage(0);
    EXPECT_EQ(m.text, "LAUF Gesamthöhe des Laufs nicht definiert in \"L1\"");
    EXPECT_EQ(m.grid, &dlg->m_laufPage.m_grid04);
    EXPECT_EQ(list.m_pMainDlg, static_cast<CWnd*>(dlg));
    list.GotoInput(m);
    EXPECT_EQ(dlg->GetCurrentTab(), CStovData::kTabLauf);
    EXPECT_EQ(dlg->m_laufPage.m_grid04.GetFocusCell().row, 1);
    EXPECT_EQ(dlg->m_laufPage.m_grid04.GetFocusCell().column, 1);
    QVDOM_CloseDoc(doc);
}

// The checks' list is said once for an input, as the unattended list tells
// it in one box. L1 lengthened from 3.20 to 3.30 m leaves 2.90 m inclined,
// 10 cm beyond its ten treads of 28 cm (a warning): the first entry of the
// results lists it and calculates, the next entries do not list it again; a
// changed input is listed anew. L2 without a name (an error) refuses every
// entry, each once, naming the flight by its number; back on the flights.
TEST_F(StovInterfaceTest, TheChecksListIsSaidOncePerInput) {
    const QVDOMHANDLE doc = OpenExample("treppenhaus.qvx", "haus.qvx");
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Call("SetData", {{"CWnd*", wnd()}, {"int", doc}});
    auto boxesSaying = [](const std::string& text) {
        int n = 0;
        for (const ShownMessageBox& box : win::test::MessageBoxLog()) n += box.text.find(text) != std::string::npos;
        return n;
    };
    auto change = [this](auto&& edit) {
        edit(dlg->m_data);
        dlg->ExchangeAllPages(FALSE);
    };
    const std::string warning = "Differenz zwischen Gesamtlänge und Einzellängen beträgt 10.0 cm";
    win::test::ResetMessageBoxes();
    change([](CStovData& d) { d.m_lauf[0].geom_laenge = 3.3; });
    dlg->SelectTab(CStovData::kTabResu);
    EXPECT_EQ(boxesSaying(warning), 1);
    EXPECT_EQ(dlg->GetCurrentTab(), CStovData::kTabResu);
    EXPECT_NE(firstTreeItem(), "Keine Rechenergebnisse");
    for (int entry = 0; entry < 2; ++entry) {
        dlg->SelectTab(CStovData::kTabLauf);
        dlg->SelectTab(CStovData::kTabResu);
    }
    EXPECT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_NE(firstTreeItem(), "Keine Rechenergebnisse");
    dlg->SelectTab(CStovData::kTabLauf);
    change([](CStovData& d) { d.m_lauf[1].last_nutz_lauf = 4.0; });
    dlg->SelectTab(CStovData::kTabResu);
    EXPECT_EQ(boxesSaying(warning), 2);

    const std::string refusal = "Fehler: LAUF Bezeichnung des 2. Laufs nicht definiert";
    dlg->SelectTab(CStovData::kTabLauf);
    change([](CStovData& d) { d.m_lauf[1].bezeichnung = ""; });
    for (int entry = 1; entry <= 2; ++entry) {
        SCOPED_TRACE(entry);
        dlg->SelectTab(CStovData::kTabResu);
        EXPECT_EQ(boxesSaying(refusal), entry);
        EXPECT_EQ(dlg->GetCurrentTab(), CStovData::kTabLauf);
    }
    EXPECT_EQ(win::test::MessageBoxLog().size(), 4u);
    QVDOM_CloseDoc(doc);
}

namespace {
using FieldRow = StovInterfaceTest;
}  // namespace

// One field from its row to the report: a flight's total depth h. Its row
// declares key, label, unit, cell format and range (slab depths up to 2 m);
// the flights page shows it in that format and refuses a typed value beyond
// the range in that unit; the input check names it by its label; the value
// typed reaches the calculation's input and stands in the report's input
// table with the row's unit.
TEST_F(FieldRow, AFlightsDepthFromItsRowToTheReport) {
    using Lauf = CStovData::StovLauf;
    const FieldRange* row = Lauf::DeclarationOf(&Lauf::quer_h);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->key, "quer_h");
    EXPECT_STREQ(row->label, "Gesamthöhe h");
    EXPECT_STREQ(row->unit, "cm");
    EXPECT_STREQ(row->format, "%.1lf cm");
    EXPECT_DOUBLE_EQ(row->max, 200.0);

    const QVDOMHANDLE doc = OpenExample("treppenhaus.qvx", "haus.qvx");
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Call("SetData", {{"CWnd*", wnd()}, {"int", doc}});
    dlg->SelectTab(CStovData::kTabLauf);
    CStovData& data = dlg->m_data;
    const std::size_t active = static_cast<std::size_t>(data.m_nActiveLauf);
    ASSERT_LT(active, data.m_lauf.size());

    // The page cell: the row's format, its range in its unit; typed 22 and
    // left by Enter, the flight holds 22.
    CStovLaufGrid04& g = dlg->m_laufPage.m_grid04;
    EXPECT_EQ(g.GetTextAt(1, 1).substr(g.GetTextAt(1, 1).size() - 3), " cm") << g.GetTextAt(1, 1);
    EXPECT_NE(g.CheckTypedValue(1, 1, "200.5").find("liegt nicht zwischen 0.1 und 200 cm."), std::string::npos);
    EXPECT_EQ(g.CheckTypedValue(1, 1, "200"), "");
    dlg->ShowWindow(SW_SHOW);
    kostra::testing::ForgetToldAndShown();
    g.SetFocus();
    g.OnEditCell(1, 1, CPoint(-1, -1), 0);
    ASSERT_TRUE(g.IsCellEditing(1, 1));
    CWnd::GetFocus()->SetWindowText("22");
    win::test::Key(VK_RETURN);
    EXPECT_TRUE(kostra::testing::ToldAndShown().empty());
    EXPECT_DOUBLE_EQ(data.m_lauf[active].quer_h.GetValue(), 22.0);
    EXPECT_EQ(g.GetTextAt(1, 1), "22.0 cm");

    // The input check names a value beyond the range by the row's label.
    data.m_lauf[active].quer_h = 250.0;
    CPlauCtrlV2 list;
    EXPECT_FALSE(data.CheckPlausibility(list, 0));
    std::string refused;
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetMessage(i).text.find("Gesamthöhe h") != std::string::npos) refused = list.GetMessage(i).text;
    EXPECT_NE(refused.find("liegt nicht zwischen 0.1 und 200 cm"), std::string::npos) << refused;
    data.m_lauf[active].quer_h = 22.0;

    // The calculation reads the value the page stored.
    ASSERT_EQ(Call("GetData", {{"CWnd*", wnd()}, {"int", doc}}), 1);
    stovcalc::Position position;
    ASSERT_TRUE(stovcalc::ReadPosition(QVDOM_GetRootElement(doc), position));
    ASSERT_LT(active, position.flights.size());
    EXPECT_DOUBLE_EQ(position.flights[active].h, 22.0);

    // The report's input table of the flight: the label, the value, the row's unit.
    ASSERT_EQ(stovcalc::CalcPosition(doc, 1), 1);
    const std::string report = ReadWholeFile(dir.file("haus.rtf"));
    const std::size_t flight = report.find("Lauf " + position.flights[active].name);
    ASSERT_NE(flight, std::string::npos);
    const std::size_t label = report.find("Gesamth", flight);
    ASSERT_NE(label, std::string::npos);
    const std::string line = report.substr(label, report.find("\\row", label) - label);
    EXPECT_NE(line.find(" 22.0\\cell"), std::string::npos) << line;
    EXPECT_NE(line.find(" cm\\cell"), std::string::npos) << line;
    QVDOM_CloseDoc(doc);
}
