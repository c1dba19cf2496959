// The host's commands as the watertight-concrete module answers them, in
// process, with the main dialog, its results page and the preview they make
// (the protocol checks of every module are host/tests/ModuleProtocolTest.cpp).
#include "lito/LitoInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../litocalc/tests/LitoTestPositions.h"
#include "ModuleHere.h"
#include "frame/InterfaceCallDoc.h"
#include "graph2d/Control.h"
#include "lito/CLitoDlg.h"
#include "lito/CLitoPreviewDlg.h"
#include "qvdom/qvdom.h"
#include "win/Input.h"
#include "win/msgbox.h"
#include "winsys/shell.h"

using kostra::testing::MessageTexts;
using kostra::testing::ReadFileBytes;
using kostra::testing::Value;

namespace {

std::int64_t Call(const char* action, const kostra::testing::CommandParams& params, int warn = 1) {
    return kostra::testing::CallCommand(LitoInterface, action, params, warn);
}

int Count(const std::vector<std::string>& calls, const std::string& call) {
    int n = 0;
    for (const std::string& c : calls) n += c == call;
    return n;
}

class LitoInterfaceTest : public kostra::testing::ModuleCommandTest {
protected:
    LitoInterfaceTest() : ModuleCommandTest("lito", CRect(0, 0, 1700, 700), lito_test::CalculateInThisProcess) {}
    CLitoDlg* MakeDialog() {
        auto* dlg = reinterpret_cast<CLitoDlg*>(static_cast<std::uintptr_t>(Call("CreateInputDlg", {{"CWnd*", Value(&host)}})));
        if (dlg) {
            dlg->MoveWindow(0, 0, 1100, 500);
            dlg->ShowWindow(SW_SHOW);
        }
        return dlg;
    }
    CLitoPreviewDlg* MakePreview(CLitoDlg* dlg) {
        auto* preview = reinterpret_cast<CLitoPreviewDlg*>(static_cast<std::uintptr_t>(
            Call("CreatePreviewDlg", {{"CWnd*", Value(&host)}, {"CWnd*", Value(static_cast<CWnd*>(dlg))}, {"BOOL", 1}})));
        if (preview) preview->MoveWindow(1100, 0, 600, 500);
        return preview;
    }
    static void ClickTab(CTabCtrl& tab, int index) {
        CRect r;
        tab.GetItemRect(index, &r);
        win::test::Click(tab.m_hWnd, r.CenterPoint());
    }
    static void ClickButton(CWnd& page, int id) {
        CWnd* c = page.GetDlgItem(id);
        ASSERT_NE(c, nullptr);
        CRect r;
        c->GetClientRect(&r);
        win::test::Click(c->m_hWnd, r.CenterPoint());
    }
};

}  // namespace

// The host opens the slab example in the main dialog with its preview: the
// second "SetData" with the same slab reads nothing but runs the tab change
// again; the results tab calculates even when nothing changed, shows the slab
// title and the chosen crack width as entered, line by line with CR LF, and
// the preview goes back to its 2D tab with the reinforcement sketch.
TEST_F(LitoInterfaceTest, HostScenario) {
    const QVDOMHANDLE doc = OpenExample("bodenplatte.qvx", "pos.qvx");
    ASSERT_NE(doc, 0);
    CLitoDlg* dlg = MakeDialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_STREQ(dlg->GetRuntimeClass()->m_lpszClassName, "CLitoDlg");
    EXPECT_EQ(dlg->GetParent(), &host);
    EXPECT_EQ(dlg->m_tab.GetItemCount(), 5);
    const std::int64_t wnd = Value(static_cast<CWnd*>(dlg));
    CLitoData& data = dlg->m_data;

    // No preview for a window that is not the main dialog.
    EXPECT_EQ(Call("CreatePreviewDlg", {{"CWnd*", Value(&host)}, {"CWnd*", Value(&host)}, {"BOOL", 1}}), 0);
    EXPECT_EQ(data.m_pPreviewDlg, nullptr);
    CLitoPreviewDlg* preview = MakePreview(dlg);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(data.m_pPreviewDlg, preview);
    EXPECT_EQ(preview->m_pData, &data);
    EXPECT_TRUE(preview->IsWindowVisible());
    // It draws nothing itself: the layout places the control, no more.
    for (const std::string& call : preview->m_view2D.GetControl()->Calls())
        EXPECT_EQ(call.rfind("SetWindowRect(", 0), 0u) << call;

    EXPECT_EQ(Call("SetData", {{"CWnd*", wnd}, {"int", doc}}), 1);
    EXPECT_EQ(data.m_hDoc, doc);
    EXPECT_EQ(data.m_rissBem.ein.Bauteil, 0);
    EXPECT_EQ(dlg->m_tab.GetCurSel(), CLitoDlg::kTabSystem);
    const std::vector<std::string>& calls2D = preview->m_view2D.GetControl()->Calls();
    const int drawn = Count(calls2D, "Clear()");
    EXPECT_GE(drawn, 1);  // the tab change drew the system sketch
    const double thickness = data.m_rissBem.ein.PlattenDicke.GetValue();
    // The slab's thickness typed into the system page's grid.
    auto typeThickness = [&](double h) {
        CLitoSysGrid& grid = dlg->m_sysPage.m_sysGrid;
        grid.SetCellCDouble(CLitoSysGrid::kPlattenDicke, 1, CDouble(h));
        grid.OnCellChanged(CLitoSysGrid::kPlattenDicke, 1, CQVIGridCtrl::kCDouble);
    };
    typeThickness(thickness + 0.1);
    EXPECT_EQ(Call("SetData", {{"CWnd*", wnd}, {"int", doc}}), 1);
    EXPECT_NEAR(data.m_rissBem.ein.PlattenDicke.GetValue(), thickness + 0.1, 1e-12);  // not read again
    EXPECT_GT(Count(calls2D, "Clear()"), drawn);  // the tab change ran again
    typeThickness(thickness);

    // The results tab calculates what the data holds each time it is
    // entered: a thicker slab (as typed on a page) needs more reinforcement
    // (the minimum reinforcement grows with the tension area), and entering
    // the tab again without a change shows the same results again.
    preview->SelectPage(CLitoPreviewDlg::kTab3D);
    ClickTab(dlg->m_tab, CLitoDlg::kTabErgebnis);
    const double erfAsThin = data.m_rissBem.erg.erfAs;
    EXPECT_GT(erfAsThin, 0.0);
    ClickTab(dlg->m_tab, CLitoDlg::kTabSystem);
    typeThickness(thickness + 0.2);
    ClickTab(dlg->m_tab, CLitoDlg::kTabErgebnis);
    const double erfAsThick = data.m_rissBem.erg.erfAs;
    EXPECT_GT(erfAsThick, erfAsThin);
    ClickTab(dlg->m_tab, CLitoDlg::kTabSystem);
    ClickTab(dlg->m_tab, CLitoDlg::kTabErgebnis);
    EXPECT_DOUBLE_EQ(data.m_rissBem.erg.erfAs, erfAsThick);
    ClickTab(dlg->m_tab, CLitoDlg::kTabSystem);
    typeThickness(thickness);
    ClickTab(dlg->m_tab, CLitoDlg::kTabErgebnis);
    EXPECT_TRUE(dlg->m_resultPage.IsWindowVisible());
    EXPECT_EQ(preview->m_tab.GetCurSel(), CLitoPreviewDlg::kTab2D);
    EXPECT_TRUE(preview->m_view2D.IsWindowVisible());
    const std::string text = dlg->m_resultPage.GetDlgItem(CLitoResultDlg::kTextId)->GetWindowText();
    // The verdict first (where the box shows it unscrolled), each check that
    // does not hold on a line of its own, then the numbers.
    const std::vector<std::string> unsatisfied = data.m_rissBem.UnsatisfiedChecks();
    std::string verdict = unsatisfied.empty() ? "Nachweis erfüllt" : "Nachweis nicht erfüllt:";
    for (const std::string& check : unsatisfied) verdict += "\r\n" + check;
    EXPECT_EQ(text.rfind(verdict + "\r\n\r\nZwangsbeanspruchung in Sohlplatte\r\nDirekte Berechnung der Rissbreite\r\n", 0),
              0u)
        << text;
    char chosen[64];
    std::snprintf(chosen, sizeof chosen, "gew. wk\t\t\t= %.2lfmm", data.m_rissBem.ein.wk.GetValue());
    EXPECT_NE(text.find(chosen), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 15 + static_cast<long>(unsatisfied.size()));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 15 + static_cast<long>(unsatisfied.size()));
    // Every line ends in CR LF: no CR without its LF (the blank line after
    // the verdict is CR LF CR LF).
    EXPECT_EQ(text.find("\r\r"), std::string::npos);
    for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 1))
        EXPECT_EQ(text[at + 1], '\n') << at;
    // The reinforcement sketch went into the preview's 2D control.
    EXPECT_NE(std::find_if(calls2D.begin(), calls2D.end(),
                           [](const std::string& c) { return c.rfind("DrawText", 0) == 0 && c.find("erf.As") != std::string::npos; }),
              calls2D.end());
    EXPECT_FALSE(std::filesystem::exists(dir.file("pos.rtf")));  // no report on this road

    // "Ausgabe erzeugen" writes the report anew each time.
    ClickButton(dlg->m_resultPage, CLitoResultDlg::kAusgabeId);
    ASSERT_TRUE(std::filesystem::exists(dir.file("pos.rtf")));
    { std::ofstream(dir.file("pos.rtf"), std::ios::trunc) << "alt"; }
    ClickButton(dlg->m_resultPage, CLitoResultDlg::kAusgabeId);
    EXPECT_NE(ReadFileBytes(dir.file("pos.rtf")), "alt");
    EXPECT_EQ(ReadFileBytes(dir.file("pos.rtf")).rfind("{\\rtf", 0), 0u);

    // Remarks by tab and the position's description.
    std::string remark = "Sohle Achse A-C";
    EXPECT_EQ(Call("Annotation", {{"CWnd*", wnd}, {"CString*", Value(&remark)}, {"BOOL", 1}}), 1);
    EXPECT_EQ(data.m_anmerkungen[CLitoDlg::kTabErgebnis], "Sohle Achse A-C");
    std::string description = "Bodenplatte";
    EXPECT_EQ(Call("PosAnnotation", {{"CWnd*", wnd}, {"CString*", Value(&description)}, {"BOOL", 1}}), 1);
    EXPECT_EQ(data.m_posDesc, "Bodenplatte");

    // GetData writes the data into its own document (nothing into another:
    // the shared interface cases).
    EXPECT_EQ(Call("GetData", {{"CWnd*", wnd}, {"int", doc}}), 1);
    const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
    EXPECT_EQ(QVDOM_GetString(input, "Anmerkung_4"), "Sohle Achse A-C");
    EXPECT_EQ(QVDOM_GetString(input, "posDesc"), "Bodenplatte");

    // A null document clears the handle and reads nothing.
    EXPECT_EQ(Call("SetData", {{"CWnd*", wnd}, {"int", 0}}), 1);
    EXPECT_EQ(data.m_hDoc, 0);
    EXPECT_EQ(data.m_rissBem.ein.Bauteil, 0);

    // An empty document: the module's complete defaults.
    const std::int64_t empty = Call("CreateEmptyDoc", {{"CWnd*", wnd}});
    ASSERT_NE(empty, 0);
    EXPECT_EQ(data.m_hDoc, empty);
    const QVDOMHANDLE riss = QVDOM_FindFirstChild(
        QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(empty), "input"), "system"), "Rissdaten");
    ASSERT_NE(riss, 0);
    for (const char* key : {"PlattenDicke", "PlattenLaenge", "LagerungID", "DurchmesserID", "wk", "BildBreite"})
        EXPECT_TRUE(QVDOM_HasAttr(riss, key)) << key;
    EXPECT_TRUE(MessageTexts().empty()) << MessageTexts().front();

    // The data object goes first here: the preview draws nothing more.
    delete dlg;
    EXPECT_EQ(preview->m_pData, nullptr);
    preview->SelectPage(CLitoPreviewDlg::kTabOutput);
    preview->DestroyWindow();
    delete preview;
    QVDOM_CloseDoc(empty);
    QVDOM_CloseDoc(doc);
}

// A value typed in the main dialog survives a calculation that is refused:
// the dialog reads the position back only when the calculation wrote it. A
// slab's thickness 0.30 m is typed as 0.45 into the system page (click, F2,
// the old number deleted, the new one typed, Enter), then the results tab is
// clicked:
// - a damaged number elsewhere in the position ("5abc" as the permanent load)
//   refuses it before anything is written: the dialog and the data keep 0.45,
//   the document still holds 0.3 and the damaged text, the results page says
//   why; Speichern ("GetData") then writes 0.45;
// (a thickness beyond its range, 6 m > 5 m, is refused in its cell already,
// where it was typed: the page tests of the ranges show it);
// - a thickness below the bar axis (0.04 m < d1 = 50 mm) is refused by the
//   input check as too thin for its bars: the dialog, the data and the
//   document keep 0.04, and the page gives the reason instead of zero
//   results;
// - a clean position calculates and is read back with its results.
TEST_F(LitoInterfaceTest, ARefusedCalculationKeepsEveryTypedValue) {
    struct Case {
        const char* what;
        const char* typed;
        double value;
        bool damaged;
        bool calculated;
        double inDocument;  // the thickness the document holds after the click
        std::string why;    // the first line the results page shows
    };
    const Case cases[] = {
        {"a damaged number elsewhere", "0.45", 0.45, true, false, 0.3,
         "Der Wert \"5abc\" von \"LastG\" in \"input\\system\\Rissdaten\" ist keine Zahl."},
        // Ø14 at d1 50 mm from the top: 50 + 7 = 57 mm.
        {"a slab too thin for its bars", "0.04", 0.04, false, false, 0.04,
         "Der Querschnitt ist zu klein für seine Bewehrung: Plattendicke h = 0.04 m ist nicht größer als "
         "Randabstand d1 + ds/2 (50 mm + 7 mm) = 0.057 m."},
        {"a clean position", "0.45", 0.45, false, true, 0.45, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        win::test::ResetMessageBoxes();
        lito_test::Position p = lito_test::SlabPosition();  // h = 0.30 m
        const QVDOMHANDLE doc = lito_test::MakePosition(p, dir.file("pos.qvx"));
        ASSERT_NE(doc, 0);
        // The record as the document holds it now (a calculation that writes
        // the document makes it anew).
        auto riss = [doc] {
            return QVDOM_FindFirstChild(
                QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "system"), "Rissdaten");
        };
        if (c.damaged) QVDOM_SetString(riss(), "LastG", "5abc");
        CLitoDlg* dlg = MakeDialog();
        ASSERT_NE(dlg, nullptr);
        const std::int64_t wnd = Value(static_cast<CWnd*>(dlg));
        ASSERT_EQ(Call("SetData", {{"CWnd*", wnd}, {"int", doc}}), 1);
        ASSERT_EQ(dlg->m_tab.GetCurSel(), CLitoDlg::kTabSystem);

        CLitoSysGrid& grid = dlg->m_sysPage.m_sysGrid;
        CRect cell;
        ASSERT_TRUE(grid.GetCellBounds(CLitoSysGrid::kPlattenDicke, 1, &cell));
        win::test::Click(grid.m_hWnd, cell.CenterPoint());
        win::test::Key(VK_F2);
        win::test::Key(VK_HOME);
        for (int i = 0; i < 16; ++i) win::test::Key(VK_DELETE);
        win::test::Type(c.typed);
        win::test::Key(VK_RETURN);
        win::test::Key(VK_ESCAPE);  // Enter opened the next cell's editor
        ASSERT_DOUBLE_EQ(dlg->m_data.m_rissBem.ein.PlattenDicke.GetValue(), c.value);

        ClickTab(dlg->m_tab, CLitoDlg::kTabErgebnis);
        ASSERT_EQ(dlg->m_tab.GetCurSel(), CLitoDlg::kTabErgebnis);
        // What the dialog holds: the typed value, on the page and in the data.
        EXPECT_DOUBLE_EQ(dlg->m_data.m_rissBem.ein.PlattenDicke.GetValue(), c.value);
        ClickTab(dlg->m_tab, CLitoDlg::kTabSystem);
        EXPECT_EQ(grid.GetTextAt(CLitoSysGrid::kPlattenDicke, 1).rfind(c.typed, 0), 0u)
            << grid.GetTextAt(CLitoSysGrid::kPlattenDicke, 1);
        ClickTab(dlg->m_tab, CLitoDlg::kTabErgebnis);
        const std::string text = dlg->m_resultPage.GetDlgItem(CLitoResultDlg::kTextId)->GetWindowText();
        // What the document holds.
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(riss(), "PlattenDicke"), c.inDocument);
        const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
        if (c.calculated) {
            EXPECT_TRUE(MessageTexts().empty()) << MessageTexts().front();
            EXPECT_NE(text.find("\r\n\r\nZwangsbeanspruchung in Sohlplatte\r\n"), std::string::npos) << text;
            EXPECT_GT(QVDOM_GetDouble(result, "erfAs"), 0.0);
            EXPECT_DOUBLE_EQ(dlg->m_data.m_rissBem.erg.erfAs, QVDOM_GetDouble(result, "erfAs"));
        } else {
            // The refusal was shown, and the results page says it instead of results.
            EXPECT_FALSE(MessageTexts().empty());
            EXPECT_EQ(text.rfind("Die Position wurde nicht gerechnet.\r\n" + c.why, 0), 0u) << text;
            EXPECT_EQ(text.find("erf As"), std::string::npos) << text;
        }
        if (c.damaged) {
            EXPECT_EQ(QVDOM_GetString(riss(), "LastG"), "5abc");
            EXPECT_NE(MessageTexts().front().find("\"5abc\""), std::string::npos) << MessageTexts().front();
            // Speichern writes what the dialog holds.
            EXPECT_EQ(Call("GetData", {{"CWnd*", wnd}, {"int", doc}}), 1);
            EXPECT_DOUBLE_EQ(QVDOM_GetDouble(riss(), "PlattenDicke"), 0.45);
        }
        delete dlg;
        QVDOM_CloseDoc(doc);
    }
}

// The preview goes first: the data object forgets it and draws nowhere.
TEST_F(LitoInterfaceTest, APreviewThatGoesFirstIsForgotten) {
    CLitoDlg* dlg = MakeDialog();
    ASSERT_NE(dlg, nullptr);
    CLitoPreviewDlg* preview = MakePreview(dlg);
    ASSERT_NE(preview, nullptr);
    preview->DestroyWindow();
    EXPECT_EQ(dlg->m_data.m_pPreviewDlg, nullptr);
    delete preview;
    dlg->m_data.Redraw(0);  // draws nothing, touches nothing gone
    dlg->m_resultPage.FillResultText(FALSE);
    dlg->DestroyWindow();
    delete dlg;
}

// Commands without a dialog: export refused with its message, no export
// target, an unknown command silent unless the host asks for the warning;
// F1 opens the help file of the tab.
TEST_F(LitoInterfaceTest, CommandsWithoutDialogAndHelp) {
    std::string in, out;
    EXPECT_EQ(Call("Export", {{"int", 0}, {"CString*", Value(&in)}, {"CString*", Value(&in)}, {"CString*", Value(&out)}}), 0);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Export wird von diesem Modul in der vorliegenden Version nicht unterstützt."});
    win::test::ResetMessageBoxes();
    vecExportToStruct targets = {{"X", "Y"}};
    EXPECT_EQ(Call("CanExportTo", {{"vecExportToStruct*", Value(&targets)}, {"CString*", Value(&in)}}), 1);
    EXPECT_TRUE(targets.empty());
    EXPECT_EQ(Call("Unbekannt", {}, 0), 0);
    EXPECT_TRUE(MessageTexts().empty());

    CLitoDlg* dlg = MakeDialog();
    ASSERT_NE(dlg, nullptr);
    struct Case {
        int tab;
        const char* file;
    };
    const Case cases[] = {{0, "Grundlagen.chm"}, {1, "lito.chm"}, {4, "lito.chm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        dlg->m_tab.SetCurSel(c.tab);
        win::test::ResetShellExecute();
        MSG f1{};
        f1.hwnd = dlg->m_tab.m_hWnd;
        f1.message = WM_KEYDOWN;
        f1.wParam = VK_F1;
        EXPECT_EQ(Call("PreTranslateMessage", {{"MSG*", Value(&f1)}}), TRUE);
        ASSERT_EQ(win::test::ShellExecuteLog().size(), 1u);
        EXPECT_EQ(std::filesystem::path(win::test::ShellExecuteLog()[0].file).filename(), c.file);
    }
    EXPECT_STREQ(dlg->HelpTopic(2), "STB_System.htm");
    dlg->DestroyWindow();
    delete dlg;
}
