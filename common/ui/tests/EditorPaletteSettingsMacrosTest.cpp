// The special-character palette, the document settings and the macro
// dialog of the calculation-document page.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "EditorTestPage.h"
#include "calcdoc/tests/CalcPage.h"
#include "qvscript/qvscript.h"
#include "ui/editor/CuVEXDlgSettings.h"
#include "win/CButton.h"
#include "win/DialogBuilder.h"

using kostra::testing::CalcPage;
using kostra::testing::EditorTest;
using kostra::testing::ReadFileBytes;
using PaletteSettingsMacros = EditorTest;

namespace {

int Setting(const char* name, int fallback) {
    int value = fallback;
    g_RegSettings.GetRegInt("uVEX", name, value, fallback);
    return value;
}

CPoint TopLeft(CWnd& w) {
    CRect r;
    w.GetWindowRect(&r);
    return r.TopLeft();
}

}  // namespace

// The palette opens at (300, 200), later where it was closed, keeps its
// height increase, and inserts a character raised by it.
TEST_F(PaletteSettingsMacros, ThePaletteOpensWhereItWasAndKeepsItsHeight) {
    for (const char* name : {"symbolDlgPosX", "symbolDlgPosY", "symbolH"}) g_RegSettings.SetRegString("uVEX", name, "");
    Open(CalcPage({"#Winkel "}));
    page().ShowSymbolDialog();
    CuVEXDlgSymbol& palette = page().symbolDialog;
    EXPECT_EQ(TopLeft(palette), CPoint(300, 200));
    EXPECT_EQ(palette.heightIncrease, 2);
    CRect before;
    palette.GetWindowRect(&before);
    // a: the Greek alpha of the Symbol font, 10 pt + 4 pt
    palette.GetDlgItem(1001)->SetWindowText("4");
    edit().SetSelection(7, 7);
    static_cast<CButton*>(palette.GetDlgItem(CuVEXDlgSymbol::kFirstButton))->Click();
    edit().SetSelection(7, 8);
    const kostra::testing::SelectionFormat format = kostra::testing::FormatOfSelection(edit());
    EXPECT_EQ(Text().substr(7, 2), "α");  // "a" of the Symbol font
    EXPECT_EQ(format.face, "Symbol");
    EXPECT_EQ(format.height, 280);

    palette.MoveWindow(420, 310, before.Width(), before.Height());
    host.DestroyWindow();  // the page goes, the palette with it: its place and height are kept
    EXPECT_EQ(Setting("symbolDlgPosX", 0), 420);
    EXPECT_EQ(Setting("symbolDlgPosY", 0), 310);
    EXPECT_EQ(Setting("symbolH", 0), 4);

    kostra::testing::EditorHost second;
    second.CreateIndirect(win::DialogBuilder().Style(WS_POPUP | WS_VISIBLE).Build(), nullptr);
    second.page.ShowSymbolDialog();
    EXPECT_EQ(TopLeft(second.page.symbolDialog), CPoint(420, 310));
    EXPECT_EQ(second.page.symbolDialog.heightIncrease, 4);
    CRect after;
    second.page.symbolDialog.GetWindowRect(&after);
    EXPECT_EQ(after.Height(), before.Height());
    second.DestroyWindow();
}

// The palette hides and shows with the page, unless the user closed it.
TEST_F(PaletteSettingsMacros, ThePaletteFollowsThePageUnlessClosed) {
    Open(CalcPage({"#x"}));
    page().ShowSymbolDialog();
    CuVEXDlgSymbol& palette = page().symbolDialog;
    page().ShowWindow(SW_HIDE);
    EXPECT_FALSE(palette.IsWindowVisible());
    page().ShowWindow(SW_SHOW);
    EXPECT_TRUE(palette.IsWindowVisible());
    palette.SendMessage(WM_COMMAND, IDCANCEL, 0);  // the user closes it
    EXPECT_FALSE(palette.IsWindowVisible());
    EXPECT_EQ(page().symbolDialogShown, 0);
    page().ShowSymbolDialog();  // opened again: shown, but no longer with the page
    EXPECT_TRUE(palette.IsWindowVisible());
    page().ShowWindow(SW_HIDE);
    page().ShowWindow(SW_SHOW);
    EXPECT_FALSE(palette.IsWindowVisible());
}

// Unchecking the error box disables the two boxes below it and keeps their
// values; OK stores all settings and the first page number goes into the position.
TEST_F(PaletteSettingsMacros, SettingsDependentBoxesAndTheFirstPage) {
    Open(CalcPage({"#x"}));
    for (const char* name : {"bGenErrors", "bVariableOverwritten", "bUnknownVar", "ltCmd", "ltHide", "bDocumentMacros"})
        g_RegSettings.SetRegString("uVEX", name, "");
    data.m_nPage = 3;
    bool disabled = false;
    std::string pageShown;
    win::test::ScriptModal("CuVEXDlgSettings", [&](CDialog& d) {
        pageShown = d.GetDlgItem(1025)->GetWindowText();
        static_cast<CButton*>(d.GetDlgItem(1009))->Click();  // "Nicht definierte Variable" off
        static_cast<CButton*>(d.GetDlgItem(1007))->Click();  // errors off
        disabled = !d.GetDlgItem(1008)->IsWindowEnabled() && !d.GetDlgItem(1009)->IsWindowEnabled();
        static_cast<CButton*>(d.GetDlgItem(1024))->Click();  // hide the protocol
        static_cast<CButton*>(d.GetDlgItem(1026))->Click();  // the page's own macros off
        d.GetDlgItem(1025)->SetWindowText("12");
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    page().SendMessage(WM_COMMAND, 40011, 0);
    EXPECT_EQ(pageShown, "3");
    EXPECT_TRUE(disabled);
    EXPECT_EQ(data.m_nPage, 12);
    struct Stored {
        const char* name;
        int value;
    };
    for (const Stored& s : {Stored{"bGenErrors", 0}, Stored{"bVariableOverwritten", 1}, Stored{"bUnknownVar", 0},
                            Stored{"ltCmd", 0}, Stored{"ltHide", 1}, Stored{"bDocumentMacros", 0}}) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(Setting(s.name, -1), s.value);
    }
    // Cancel keeps the page number
    win::test::ScriptModal("CuVEXDlgSettings", [&](CDialog& d) {
        d.GetDlgItem(1025)->SetWindowText("40");
        d.EndDialog(IDCANCEL);
    });
    page().SendMessage(WM_COMMAND, 40011, 0);
    EXPECT_EQ(data.m_nPage, 12);
}

// A macro file is written only when its text changed, through a file that
// takes its place: a missing file is created, an unchanged one not touched,
// and one that cannot be written keeps its text and the user hears of it.
TEST_F(PaletteSettingsMacros, EditMacroFileWritesOnlyChangesAndNeverLosesTheFile) {
    const std::int64_t session = data.MacroSession();
    qvscript::test::ResetMacroEditor();
    const std::string missing = dir.file("neu.bas");
    qvscript::test::ScriptMacroEditorAnswer("Function Eins()\nEins = 1\nEnd Function\n");
    EXPECT_TRUE(EditMacroFile(session, missing, "", -1, -1));
    EXPECT_EQ(ReadFileBytes(missing), "Function Eins()\nEins = 1\nEnd Function\n");

    const std::string kept = dir.write("alt.bas", "Dim a\n");
    ::chmod(kept.c_str(), 0444);  // writing it would fail: unchanged, it is not written at all
    EXPECT_TRUE(EditMacroFile(session, kept, "", -1, -1));
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
    qvscript::test::ScriptMacroEditorAnswer("Dim b\n");
    EXPECT_FALSE(EditMacroFile(session, kept, "", -1, -1));
    EXPECT_EQ(ReadFileBytes(kept), "Dim a\n");
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_NE(win::test::MessageBoxLog()[0].text.find("alt.bas"), std::string::npos);
    ::chmod(kept.c_str(), 0644);
    std::size_t leftovers = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) leftovers += e.path().filename() != "alt.bas" && e.path().filename() != "neu.bas";
    EXPECT_EQ(leftovers, 0u);  // no temporary file stays behind
}

// The macro dialog: OK stores both paths and the page's functions; a
// syntax error in the shared file after OK opens the dialog again.
TEST_F(PaletteSettingsMacros, ASyntaxErrorReopensTheMacroDialog) {
    Open(CalcPage({"#x"}));
    qvscript::test::ResetMacroEditor();
    const std::string shared = dir.write("VBScriptQVI.bas", "Function Drei(\n");
    int runs = 0;
    std::string shownShared;
    auto answer = [&](CDialog& d) {
        ++runs;
        shownShared = d.GetDlgItem(1009)->GetWindowText();
        d.GetDlgItem(1010)->SetWindowText(dir.file("eigene.bas"));
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    win::test::ScriptModal("CuVEXDlgVBS", answer);
    win::test::ScriptModal("CuVEXDlgVBS", answer);
    // the first load shows the error in the editor, where the user mends it
    qvscript::test::ScriptMacroEditorAnswer("Function Drei()\nDrei = 3\nEnd Function\n");
    page().SendMessage(WM_COMMAND, 40003, 0);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(shownShared, shared);
    EXPECT_EQ(ReadFileBytes(shared), "Function Drei()\nDrei = 3\nEnd Function\n");
    std::string user;
    g_RegSettings.GetRegString("uVEX", "userMacroFile", user, "", 0);
    EXPECT_EQ(user, dir.file("eigene.bas"));
    ASSERT_FALSE(qvscript::test::MacroEditorLog().empty());
    EXPECT_FALSE(qvscript::test::MacroEditorLog()[0].error.empty());
}
