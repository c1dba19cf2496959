// Search and replace on the calculation-document page: the dialogs, the
// options that reach the control, F3 and Alt+F3, and what the document keeps.
#include <gtest/gtest.h>

#include "EditorTestPage.h"
#include "calcdoc/tests/CalcPage.h"
#include "qvdom/qvdom.h"
#include "ui/editor/CuVEXDlgSearch.h"
#include "win/CButton.h"

using kostra::testing::CalcPage;
using kostra::testing::EditorTest;
using SearchReplace = EditorTest;

namespace {

// Plain text: the control's positions are those of this text.
const char* const kText = "Stab stab Stabstahl STAB";

long Start(CuVEXRichEditCtrl& edit) {
    long s = 0, e = 0;
    edit.GetSelection(s, e);
    return s;
}

}  // namespace

// Match case, whole word and the direction each change what Find hits:
// positions counted by hand in "Stab stab Stabstahl STAB" (0, 5, 10, 20).
TEST_F(SearchReplace, TheOptionsChangeWhatFindHits) {
    Open(CalcPage({std::string("#") + kText}));
    struct Case {
        long from;
        BOOL matchCase, wholeWord, down;
        long hit;  // -1: not found
    };
    const Case cases[] = {
        {0, FALSE, FALSE, TRUE, 0},     // any case, parts of words: the first
        {1, FALSE, FALSE, TRUE, 5},     // from behind the first
        {1, TRUE, FALSE, TRUE, 10},     // "Stab" with its case: skips "stab"
        {11, TRUE, FALSE, TRUE, -1},    // none after "Stabstahl" with that case
        {6, FALSE, TRUE, TRUE, 20},     // whole words: not inside "Stabstahl"
        {24, FALSE, FALSE, FALSE, 20},  // upwards from the end
        {20, FALSE, TRUE, FALSE, 5},    // upwards, whole words: not "Stabstahl"
        {20, TRUE, FALSE, FALSE, 10},   // upwards with case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.matchCase << c.wholeWord << c.down);
        win::test::ResetMessageBoxes();
        edit().SetSelection(c.from, c.from);
        const BOOL found = edit().Find("Stab", FALSE, c.matchCase, c.wholeWord, c.down);
        EXPECT_EQ(found, c.hit >= 0);
        if (c.hit >= 0) EXPECT_EQ(Start(edit()), c.hit);
        else EXPECT_EQ(win::test::MessageBoxLog().size(), 1u);  // "Suchtext nicht gefunden!"
    }
}

// Replace all follows the same options: only the words that match change.
TEST_F(SearchReplace, TheOptionsChangeWhatReplaceChanges) {
    struct Case {
        BOOL matchCase, wholeWord, down;
        long from;
        const char* result;
    };
    const Case cases[] = {
        {FALSE, FALSE, TRUE, 0, "Rohr Rohr Rohrstahl Rohr"},
        {TRUE, FALSE, TRUE, 0, "Rohr stab Rohrstahl STAB"},
        {FALSE, TRUE, TRUE, 0, "Rohr Rohr Stabstahl Rohr"},
        {TRUE, TRUE, TRUE, 0, "Rohr stab Stabstahl STAB"},
        {FALSE, FALSE, FALSE, 14, "Rohr Rohr Rohrstahl STAB"},  // upwards from behind the "Stab" of "Stabstahl"
        {FALSE, FALSE, FALSE, 12, "Rohr Rohr Stabstahl STAB"},  // from inside it: that one is not before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        if (host.m_hWnd) host.DestroyWindow();
        Open(CalcPage({std::string("#") + kText}));
        edit().SetSelection(c.from, c.from);
        edit().Replace("Stab", "Rohr", FALSE, TRUE, c.matchCase, c.wholeWord, c.down);
        EXPECT_EQ(Text(), c.result);
    }
}

// "Gesamter Text" disables the direction, makes it downwards and starts at
// the top; the options go into the document and F3 goes on with them.
TEST_F(SearchReplace, TheSearchDialogWholeTextAndF3) {
    Open(CalcPage({std::string("#") + kText}));
    data.m_nDirection = 0;
    edit().SetSelection(15, 15);
    bool directionEnabled = true, enabledAgain = false;
    win::test::ScriptModal("CuVEXDlgSearch", [&](CDialog& d) {
        directionEnabled = d.GetDlgItem(11560)->IsWindowEnabled() || d.GetDlgItem(11561)->IsWindowEnabled();
        static_cast<CButton*>(d.GetDlgItem(11562))->Click();  // off: the direction comes back
        enabledAgain = d.GetDlgItem(11560)->IsWindowEnabled() != 0;
        static_cast<CButton*>(d.GetDlgItem(11562))->Click();  // on again
        d.GetDlgItem(11557)->SetWindowText("stab");
        static_cast<CButton*>(d.GetDlgItem(11558))->Click();  // match case
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    page().SendMessage(WM_COMMAND, 11539, 0);
    EXPECT_FALSE(directionEnabled);
    EXPECT_TRUE(enabledAgain);
    EXPECT_EQ(data.m_nDirection, 1);
    EXPECT_EQ(data.m_bMatchCase, 1);
    EXPECT_EQ(data.m_searchText, "stab");
    EXPECT_EQ(Start(edit()), 5);  // from the top, not from 15
    win::test::ResetMessageBoxes();
    win::test::Key(VK_F3);  // no further "stab" with this case
    EXPECT_EQ(win::test::MessageBoxLog().size(), 1u);
}

// Alt+F3 asks before each replacement, also after "Alle ersetzen" ran without asking.
TEST_F(SearchReplace, AltF3AlwaysAsks) {
    Open(CalcPage({std::string("#") + kText}));
    win::test::ScriptModal("CuVEXDlgReplace", [&](CDialog& d) {
        d.GetDlgItem(11557)->SetWindowText("STAB");
        d.GetDlgItem(11563)->SetWindowText("Rohr");
        static_cast<CButton*>(d.GetDlgItem(11558))->Click();  // match case
        static_cast<CButton*>(d.GetDlgItem(11565))->Click();  // all
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    page().SendMessage(WM_COMMAND, 11540, 0);
    EXPECT_EQ(Text(), "Stab stab Stabstahl Rohr");
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
    EXPECT_EQ(data.m_replaceText, "Rohr");
    data.m_searchText = "Stab";
    edit().SetSelection(0, 0);
    win::test::ScriptMessageBoxAnswer(IDYES);
    win::test::Key(VK_F3, win::test::kAlt);
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text, "Diesen Text ersetzen?");
    EXPECT_EQ(Text(), "Rohr stab Stabstahl Rohr");  // one, then it stops
}

// The texts and options survive saving and reopening the position.
TEST_F(SearchReplace, TextsAndOptionsSurviveSavingAndReopening) {
    data.m_searchText = "Stütze";
    data.m_replaceText = "Wand";
    data.m_bMatchCase = 1;
    data.m_bWholeWord = 1;
    data.m_nDirection = 0;
    data.m_rtf.SetText(CalcPage({"#x"}));
    const QVDOMHANDLE doc = QVDOM_CreateDoc(dir.file("pos.qvx"));
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    data.Save(QVDOM_AddChildElement(root, "uVEX"), QVDOM_AddChildElement(root, "exports"));
    QVDOM_SaveDoc(doc);
    QVDOM_CloseDoc(doc);
    const QVDOMHANDLE again = QVDOM_OpenDoc(dir.file("pos.qvx"));
    CuVEXSubData read;
    read.Load(QVDOM_FindFirstChild(QVDOM_GetRootElement(again), "uVEX"));
    QVDOM_CloseDoc(again);
    EXPECT_EQ(read.m_searchText, "Stütze");
    EXPECT_EQ(read.m_replaceText, "Wand");
    EXPECT_EQ(read.m_bMatchCase, 1);
    EXPECT_EQ(read.m_bWholeWord, 1);
    EXPECT_EQ(read.m_nDirection, 0);
}
