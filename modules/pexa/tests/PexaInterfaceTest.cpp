// The host's commands as the module answers them, in process, with the
// dialogs they make worked as a user would: the main dialog and its preview
// made, a position set, changed on four pages, calculated on the results
// tab and got back (the protocol checks of every module are
// host/tests/ModuleProtocolTest.cpp).
#include "pexa/PexaInterface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Golden.h"
#include "PexaPageHands.h"
#include "PexaTestSupport.h"
#include "ModuleHere.h"
#include "frame/InterfaceCallDoc.h"
#include "pexa/CDlgPexaPreview.h"
#include "pexa/CPexaDlg.h"
#include "qvdom/qvdom.h"
#include "win/CButton.h"
#include "win/CMenu.h"
#include "win/Input.h"
#include "win/msgbox.h"
#include "winsys/shell.h"

using kostra::testing::MatchesGolden;
using kostra::testing::MessageTexts;
using kostra::testing::ReadFileBytes;
using kostra::testing::Value;

namespace {

std::int64_t Call(const char* action, const kostra::testing::CommandParams& params, int warn = 1) {
    return kostra::testing::CallCommand(PexaInterface, action, params, warn);
}

// The tips the module hands to the host's help pane, in order.
std::vector<std::string> tips;
void recordTip(const char* file) { tips.push_back(file ? file : ""); }

class PexaInterfaceTest : public kostra::testing::ModuleCommandTest {
protected:
    PexaInterfaceTest() : ModuleCommandTest("pexa", CRect(0, 0, 1500, 750), pexa_test::CalculateInThisProcess) {}
    static void ClickTab(CPexaDlg& dlg, int tab) {
        CRect r;
        dlg.m_tab.GetItemRect(tab, &r);
        win::test::Click(dlg.m_tab.m_hWnd, r.CenterPoint());
    }
    static void Click(CWnd& page, int id) { pexa_test::ClickControl(page, id); }
    static CPoint Centre(CQVIGridCtrl& g, int row, int col) { return pexa_test::CentreOf(g, row, col); }
    static void TypeIn(CQVIGridCtrl& g, int row, int col, const std::string& text) {
        pexa_test::TypeInCell(g, row, col, text);
    }
    static void Menu(CQVIGridCtrl& g, int row, int col, int command) { pexa_test::MenuOnCell(g, row, col, command); }
};

}  // namespace

// The host opens the EC2 example in the main dialog with its preview; the
// user switches to DIN 1045-1 with stud rails, takes a rectangular edge
// column with an opening, enters two load cases of his own and looks at the
// results; GetData writes what the pages hold.
TEST_F(PexaInterfaceTest, HostScenario) {
    const QVDOMHANDLE doc = OpenExample("innenstuetze.qvx", "pos.qvx");
    ASSERT_NE(doc, 0);
    auto* dlg = reinterpret_cast<CPexaDlg*>(static_cast<std::uintptr_t>(Call("CreateInputDlg", {{"CWnd*", Value(&host)}})));
    ASSERT_NE(dlg, nullptr);
    EXPECT_STREQ(dlg->GetRuntimeClass()->m_lpszClassName, "CPexaDlg");
    EXPECT_EQ(dlg->GetParent(), &host);
    EXPECT_EQ(dlg->m_tab.GetItemCount(), 5);
    dlg->MoveWindow(0, 0, 1100, 750);
    dlg->ShowWindow(SW_SHOW);
    const std::int64_t wnd = Value(static_cast<CWnd*>(dlg));
    CPexaData& data = dlg->m_data;
    PexaCalcRecord& r = *data.m_pRecord;

    // The preview for any other window than the main dialog is not made.
    EXPECT_EQ(Call("CreatePreviewDlg", {{"CWnd*", Value(&host)}, {"CWnd*", Value(&host)}, {"BOOL", 1}}), 0);
    EXPECT_EQ(data.m_pPreview, nullptr);
    auto* preview = reinterpret_cast<CDlgPexaPreview*>(
        static_cast<std::uintptr_t>(Call("CreatePreviewDlg", {{"CWnd*", Value(&host)}, {"CWnd*", wnd}, {"BOOL", 1}})));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetParent(), &host);
    EXPECT_TRUE(preview->IsWindowVisible());
    EXPECT_EQ(preview->m_pData, &data);
    EXPECT_EQ(data.m_pPreview, preview);
    EXPECT_EQ(data.m_vorschau.pGraph2D, &preview->m_view2D);
    preview->MoveWindow(1100, 0, 400, 400);  // beside the dialog, as the host places it

    // Without a selected tab an annotation is neither stored nor read.
    dlg->m_tab.SetCurSel(-1);
    std::string text = "vorher";
    EXPECT_EQ(Call("Annotation", {{"CWnd*", wnd}, {"CString*", Value(&text)}, {"BOOL", 1}}), 1);
    EXPECT_EQ(Call("Annotation", {{"CWnd*", wnd}, {"CString*", Value(&text)}, {"BOOL", 0}}), 1);
    EXPECT_EQ(text, "vorher");
    for (const std::string& a : data.m_anmerkungen) EXPECT_EQ(a, "");

    // The main dialog reads the position once and opens at the system tab
    // (a window of another class reads nothing: the shared interface cases).
    EXPECT_EQ(Call("SetData", {{"CWnd*", wnd}, {"int", doc}}), 1);
    EXPECT_EQ(data.m_hDoc, doc);
    EXPECT_EQ(r.ein.Norm, kPexaEc2De);
    EXPECT_EQ(dlg->m_tab.GetCurSel(), CPexaDlg::kTabSystem);
    EXPECT_TRUE(dlg->m_sysPage.IsWindowVisible());
    r.ein.Plattendicke = 27.0;  // as if typed, not yet on the page
    EXPECT_EQ(Call("SetData", {{"CWnd*", wnd}, {"int", doc}}), 1);
    EXPECT_EQ(r.ein.Plattendicke, 27.0);  // the same document is not read again
    dlg->m_sysPage.ExchangeAll(FALSE);

    // Control values: DIN 1045-1 with stud rails; the question whether the
    // load factors follow the code is answered No, which keeps them.
    ClickTab(*dlg, CPexaDlg::kTabSteuer);
    const double factor = r.ein.fakt[0].GetValue();
    win::test::ScriptMessageBoxAnswer(IDNO);
    Click(dlg->m_steuerPage, CPexaSteuer::kNormId);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Sollen die Lastfaktoren automatisch angepasst werden?"});
    EXPECT_EQ(r.ein.fakt[0].GetValue(), factor);
    win::test::ResetMessageBoxes();
    Click(dlg->m_steuerPage, CPexaSteuer::kArtDuebelId);
    EXPECT_EQ(r.ein.Norm, kPexaDin1045_1);
    EXPECT_EQ(r.ein.IbTyp, 3);

    // System: a rectangular edge column (the load factors kept) with one opening.
    ClickTab(*dlg, CPexaDlg::kTabSystem);
    win::test::ScriptMessageBoxAnswer(IDNO);
    Click(dlg->m_sysPage, CPexaSysDlg::kFallId + kFallRechteckRandD);
    EXPECT_EQ(r.ein.Fall, kFallRechteckRandD);
    EXPECT_EQ(MessageTexts().size(), 1u);
    win::test::ResetMessageBoxes();
    CPexaSysGridLoch& loch = dlg->m_sysPage.m_lochGrid;
    TypeIn(loch, 1, CPexaSysGridLoch::kColBreite, "20");
    TypeIn(loch, 1, CPexaSysGridLoch::kColHoehe, "10");
    TypeIn(loch, 1, CPexaSysGridLoch::kColX, "60");
    TypeIn(loch, 1, CPexaSysGridLoch::kColY, "20");
    EXPECT_EQ(r.ein.AnzAus, 1);

    // Loads: the example's two load cases deleted, two of the user's entered.
    ClickTab(*dlg, CPexaDlg::kTabLasten);
    CPexaLastenGrid& lasten = dlg->m_lastenPage.m_grid;
    Menu(lasten, 1, CPexaLastenGrid::kColText, CPexaLastenGrid::kMenuDelete);
    Menu(lasten, 1, CPexaLastenGrid::kColText, CPexaLastenGrid::kMenuDelete);
    ASSERT_EQ(r.ein.AnzLf, 0);
    TypeIn(lasten, 1, CPexaLastenGrid::kColText, "Eigengewicht");
    TypeIn(lasten, 1, CPexaLastenGrid::kColVed, "300");
    TypeIn(lasten, 2, CPexaLastenGrid::kColText, "Volllast");
    TypeIn(lasten, 2, CPexaLastenGrid::kColVed, "520");
    TypeIn(lasten, 2, CPexaLastenGrid::kColMxx, "-60");
    EXPECT_EQ(r.ein.AnzLf, 2);

    // Results: calculated on entering the tab; the second case governs. The
    // rails the calculation could lay out do not carry V_Sd: the summary says so first.
    ClickTab(*dlg, CPexaDlg::kTabErgebnis);
    const std::string summary = dlg->m_resultPage.GetDlgItem(CPexaResultDlg::kTextId)->GetWindowText();
    EXPECT_EQ(summary.rfind("**** Durchstanznachweis nicht erfüllt ****\r\nVRd,sy = m*n*Aa*fyd/eta = ", 0), 0u) << summary;
    EXPECT_NE(summary.find(" kN = VSd. Nachweis nicht erbracht!\r\nDurchstanznachweis Deckenplatte für maßgebende "
                           "Einwirkung 2 mit:\r\n"),
              std::string::npos)
        << summary;
    EXPECT_NE(summary.find("Ved\t\t\t = 520.00[kN]"), std::string::npos) << summary;
    EXPECT_FALSE(std::filesystem::exists(dir.file("pos.rtf")));  // no document on this road
    // The calculation's own word on the stud rails: none fits the default
    // choice; said once, though both load cases find it.
    EXPECT_EQ(MessageTexts(), std::vector<std::string>(1, "Leistenanordnung passt nicht! Bitte Anzahl oder Druchmesser erhöhern."));
    win::test::ResetMessageBoxes();
    // Entered again with the input unchanged, the results tab shows the same
    // results and says nothing a second time: the calculation's word was said once.
    ClickTab(*dlg, CPexaDlg::kTabLasten);
    ClickTab(*dlg, CPexaDlg::kTabErgebnis);
    EXPECT_TRUE(MessageTexts().empty()) << MessageTexts().front();
    EXPECT_EQ(dlg->m_resultPage.GetDlgItem(CPexaResultDlg::kTextId)->GetWindowText(), summary);

    // Annotation of the results tab and the position's description.
    text = "Rand an Achse 3";
    EXPECT_EQ(Call("Annotation", {{"CWnd*", wnd}, {"CString*", Value(&text)}, {"BOOL", 1}}), 1);
    EXPECT_EQ(data.m_anmerkungen[CPexaDlg::kTabErgebnis], "Rand an Achse 3");
    std::string description = "Randstütze B3";
    EXPECT_EQ(Call("PosAnnotation", {{"CWnd*", wnd}, {"CString*", Value(&description)}, {"BOOL", 1}}), 1);
    description.clear();
    EXPECT_EQ(Call("PosAnnotation", {{"CWnd*", wnd}, {"CString*", Value(&description)}, {"BOOL", 0}}), 1);
    EXPECT_EQ(description, "Randstütze B3");

    // GetData writes what the pages hold into the current document, and the
    // tab to open at next time (into no other document: the shared cases).
    EXPECT_EQ(Call("GetData", {{"CWnd*", wnd}, {"int", doc}}), 1);
    ASSERT_TRUE(QVDOM_SaveDocAs(doc, dir.file("saved.qvx")));
    EXPECT_TRUE(MatchesGolden(ReadFileBytes(dir.file("saved.qvx")),
                              std::string(KOSTRA_SOURCE_DIR) + "/modules/pexa/tests/data/scenario.golden.qvx"));

    // Every tab of the dialog and of the preview hands its tip to the host
    // (the help pane stayed empty on each of them); the results tab calculates
    // again.
    ASSERT_EQ(Call("RegisterShowRtfTip", {{"TYPE_SHOWRTFTIP", Value(reinterpret_cast<void*>(&recordTip))}}), 1);
    dlg->SelectTab(CPexaDlg::kTabSystem);
    tips.clear();
    for (int tab : {CPexaDlg::kTabVar, CPexaDlg::kTabSteuer, CPexaDlg::kTabSystem, CPexaDlg::kTabLasten,
                    CPexaDlg::kTabErgebnis})
        dlg->SelectTab(tab);
    EXPECT_EQ(tips, (std::vector<std::string>{"common_stdValDlg.rtf", "PexaSteuDlg.rtf", "PexaSystDlg.rtf",
                                                "PexaLastDlg.rtf", "PexaResuDlg.rtf"}));
    tips.clear();
    preview->SelectTab(ModulePreviewDialog::kTab2D, 0);
    tips.clear();
    for (int kind : {ModulePreviewDialog::kTab3D, ModulePreviewDialog::kTabOutput, ModulePreviewDialog::kTab2D})
        preview->SelectTab(kind, 0);
    EXPECT_EQ(tips, (std::vector<std::string>{"PexaPreview3DDlg.rtf", "PexaPreviewRTFDlg.rtf", "PexaPreview2DDlg.rtf"}));
    for (const std::string& tip : {std::string("common_stdValDlg.rtf"), std::string("PexaSteuDlg.rtf"),
                                   std::string("PexaSystDlg.rtf"), std::string("PexaLastDlg.rtf"),
                                   std::string("PexaResuDlg.rtf"), std::string("PexaPreview2DDlg.rtf"),
                                   std::string("PexaPreview3DDlg.rtf"), std::string("PexaPreviewRTFDlg.rtf")})
        EXPECT_TRUE(std::filesystem::is_regular_file(std::string(KOSTRA_SOURCE_DIR) + "/data/rtftip/" + tip)) << tip;
    Call("RegisterShowRtfTip", {{"TYPE_SHOWRTFTIP", 0}});
    win::test::ResetMessageBoxes();

    // An empty document of the main dialog: the data reset (code 1, a floor
    // slab; the other record fields kept) written into it.
    const std::int64_t empty = Call("CreateEmptyDoc", {{"CWnd*", wnd}});
    ASSERT_NE(empty, 0);
    EXPECT_EQ(data.m_hDoc, empty);
    EXPECT_EQ(QVDOM_GetString(QVDOM_GetRootElement(empty), "progname"), "PEXA");
    const QVDOMHANDLE system = QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(empty), "input"), "system");
    ASSERT_NE(system, 0);
    EXPECT_EQ(QVDOM_GetInt(system, "Norm"), KernelCodeOf(kPexaDin1045_1));
    EXPECT_EQ(QVDOM_GetInt(system, "Typ"), 0);
    EXPECT_TRUE(MessageTexts().empty()) << MessageTexts().front();

    // The host destroys the preview first here (the other order is the preview's test).
    preview->DestroyWindow();
    delete preview;
    EXPECT_EQ(data.m_pPreview, nullptr);
    dlg->DestroyWindow();
    delete dlg;
    QVDOM_CloseDoc(empty);
    QVDOM_CloseDoc(doc);
}

// The commands the module answers without a dialog: export refused with its
// message, no export target, an unknown command silent unless the host asks
// for the warning, the help-tip routine stored, a message offered to the
// windows it is meant for.
TEST_F(PexaInterfaceTest, CommandsWithoutDialog) {
    std::string in, out;
    EXPECT_EQ(Call("Export", {{"int", 0}, {"CString*", Value(&in)}, {"CString*", Value(&in)}, {"CString*", Value(&out)}}),
              0);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Export wird von diesem Modul in der vorliegenden Version nicht unterstützt."});
    win::test::ResetMessageBoxes();
    vecExportToStruct targets = {{"X", "Y"}};
    EXPECT_EQ(Call("CanExportTo", {{"vecExportToStruct*", Value(&targets)}, {"CString*", Value(&in)}}), 1);
    EXPECT_TRUE(targets.empty());
    EXPECT_EQ(Call("Unbekannt", {}, 0), 0);
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(Call("Unbekannt", {}, 1), 0);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Funktion 'Unbekannt' nicht implementiert!"});

    // F1 in the main dialog opens the module's help through the dialog.
    auto* dlg = reinterpret_cast<CPexaDlg*>(static_cast<std::uintptr_t>(Call("CreateInputDlg", {{"CWnd*", Value(&host)}})));
    ASSERT_NE(dlg, nullptr);
    MSG f1{};
    f1.hwnd = dlg->m_tab.m_hWnd;
    f1.message = WM_KEYDOWN;
    f1.wParam = VK_F1;
    win::test::ResetShellExecute();
    EXPECT_EQ(Call("PreTranslateMessage", {{"MSG*", Value(&f1)}}), TRUE);
    ASSERT_EQ(win::test::ShellExecuteLog().size(), 1u);
    EXPECT_EQ(std::filesystem::path(win::test::ShellExecuteLog()[0].file).filename(), "pexa.chm");
    MSG other{};
    other.hwnd = dlg->m_tab.m_hWnd;
    other.message = WM_KEYDOWN;
    other.wParam = 'A';
    EXPECT_EQ(Call("PreTranslateMessage", {{"MSG*", Value(&other)}}), FALSE);
    EXPECT_EQ(Call("PreTranslateMessage", {{"MSG*", 0}}), FALSE);
    dlg->DestroyWindow();
    delete dlg;
}
