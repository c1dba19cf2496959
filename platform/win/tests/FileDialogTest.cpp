// The file dialogs with a window of their own, as a user meets them: the
// folder's files of the chosen kind, a selection that the dialog follows,
// the prompt before a save overwrites a file, the default extension; and
// the prompt of a plain save dialog answered by the script.
#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"
#include "win/CComboBox.h"
#include "win/CFileDialog.h"
#include "win/CListBox.h"
#include "win/Input.h"
#include "win/msgbox.h"

namespace {

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        win::test::ResetMessageBoxes();
        for (const char* name : {"b.qvx", "a.QVX", "notiz.txt", "c.ttp"}) dir.write(name, "x");
    }
    void TearDown() override { win::test::Reset(); }
    kostra::testing::TempDir dir;
};

// A windowed dialog that counts the selections it is told of, and may refuse a file.
class CWatchingDialog : public CFileDialog {
public:
    CWatchingDialog(BOOL open, const char* ext, DWORD flags, const char* filter)
        : CFileDialog(open, ext, nullptr, flags, filter) {
        SetWindowed(TRUE);
    }
    void OnFileNameChange() override { changes.push_back(GetPathName()); }
    BOOL OnFileNameOK() override {
        ++accepts;
        return refuse;
    }
    std::vector<std::string> changes;
    int accepts = 0;
    BOOL refuse = FALSE;
};

std::vector<std::string> Listed(CDialog& d) {
    auto* list = static_cast<CListBox*>(d.GetDlgItem(CFileDialog::kFileList));
    std::vector<std::string> out;
    for (int i = 0; i < list->GetCount(); ++i) out.push_back(list->GetText(i));
    return out;
}

}  // namespace

// The list shows the files of the kind chosen (any case); a click on one
// selects it and the dialog hears of it; OK hands its full path back.
TEST_F(FileDialogTest, ListsTheKindChosenAndFollowsAClickInTheList) {
    CWatchingDialog dlg(TRUE, nullptr, OFN_HIDEREADONLY, "Positionen|*.qvx|Alle|*.txt;*.ttp||");
    dlg.m_ofn.lpstrInitialDir = dir.path();
    std::vector<std::string> first, second;
    win::test::ScriptModal("CFileDialog", [&](CDialog& d) {
        first = Listed(d);
        auto* kinds = static_cast<CComboBox*>(d.GetDlgItem(CFileDialog::kKindBox));
        kinds->SetCurSel(1);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(CFileDialog::kKindBox, CBN_SELCHANGE), 0);
        second = Listed(d);
        kinds->SetCurSel(0);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(CFileDialog::kKindBox, CBN_SELCHANGE), 0);
        auto* list = static_cast<CListBox*>(d.GetDlgItem(CFileDialog::kFileList));
        list->SetCurSel(1);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(CFileDialog::kFileList, LBN_SELCHANGE), 0);
        win::test::Click(d.GetDlgItem(IDOK)->m_hWnd, {5, 5});
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(first, (std::vector<std::string>{"a.QVX", "b.qvx"}));
    EXPECT_EQ(second, (std::vector<std::string>{"c.ttp", "notiz.txt"}));
    EXPECT_EQ(dlg.changes, std::vector<std::string>{dir.file("b.qvx")});
    EXPECT_EQ(dlg.accepts, 1);
    EXPECT_EQ(dlg.GetPathName(), dir.file("b.qvx"));
    EXPECT_EQ(dlg.GetFileName(), "b.qvx");
    EXPECT_EQ(dlg.GetFileExt(), "qvx");
    ASSERT_EQ(win::test::FileDialogLog().size(), 1u);
    EXPECT_EQ(win::test::FileDialogLog()[0].choice, dir.file("b.qvx"));
}

// A save asks before it takes a file that is there: in the window No keeps
// it open and Yes takes the file; a new name typed without extension gets
// the default one. A plain save dialog asks the same of a scripted choice.
TEST_F(FileDialogTest, ASaveAsksBeforeItOverwrites) {
    struct Case {
        const char* typed;
        int answer;  // to the overwrite question, 0: none expected
        bool closes;
        const char* chosen;
    };
    const Case cases[] = {
        {"b.qvx", IDNO, false, ""},
        {"b.qvx", IDYES, true, "b.qvx"},
        {"neu", 0, true, "neu.ttp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        win::test::ResetMessageBoxes();
        if (c.answer) win::test::ScriptMessageBoxAnswer(c.answer);
        CWatchingDialog dlg(FALSE, "*.ttp", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Vorlagen|*.ttp||");
        dlg.m_ofn.lpstrInitialDir = dir.path();
        bool closed = false;
        win::test::ScriptModal("CFileDialog", [&](CDialog& d) {
            closed = static_cast<CFileDialog&>(d).Choose(c.typed);
            if (!closed) d.EndDialog(IDCANCEL);
        });
        const INT_PTR result = dlg.DoModal();
        EXPECT_EQ(closed, c.closes);
        EXPECT_EQ(win::test::MessageBoxLog().size(), c.answer ? 1u : 0u);
        EXPECT_EQ(result, c.closes ? IDOK : IDCANCEL);
        if (c.closes) EXPECT_EQ(dlg.GetPathName(), dir.file(c.chosen));
        EXPECT_EQ(dlg.accepts, c.closes ? 1 : 0);
    }
    struct Plain {
        const char* chosen;
        int answer;
        INT_PTR result;
    };
    for (const Plain& p : {Plain{"b.qvx", IDNO, IDCANCEL}, Plain{"b.qvx", IDYES, IDOK}, Plain{"neu.qvx", 0, IDOK}}) {
        SCOPED_TRACE(p.chosen);
        win::test::ResetMessageBoxes();
        if (p.answer) win::test::ScriptMessageBoxAnswer(p.answer);
        win::test::ScriptFileChoice(dir.file(p.chosen));
        CFileDialog save(FALSE, "qvx", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Positionen|*.qvx||");
        EXPECT_EQ(save.DoModal(), p.result);
        EXPECT_EQ(win::test::MessageBoxLog().size(), p.answer ? 1u : 0u);
    }
}

// A refusing OnFileNameOK keeps the window open; a windowed dialog nobody
// answers is cancelled; a scripted choice reaches a windowed dialog as a
// selection and OK; the current folder never follows a choice.
TEST_F(FileDialogTest, RefusalCancelScriptAndTheCurrentFolder) {
    CWatchingDialog refusing(TRUE, nullptr, OFN_HIDEREADONLY, "Positionen|*.qvx||");
    refusing.refuse = TRUE;
    bool closed = true;
    win::test::ScriptModal("CFileDialog",
                           [&](CDialog& d) { closed = static_cast<CFileDialog&>(d).Choose(dir.file("b.qvx")); });
    EXPECT_EQ(refusing.DoModal(), IDCANCEL);
    EXPECT_FALSE(closed);

    CWatchingDialog quiet(TRUE, nullptr, OFN_HIDEREADONLY, "Positionen|*.qvx||");
    EXPECT_EQ(quiet.DoModal(), IDCANCEL);
    EXPECT_FALSE(win::test::FileDialogLog().back().scripted);

    const auto before = std::filesystem::current_path();
    std::filesystem::create_directory(dir.file("sub"));
    dir.write("sub/d.qvx", "x");
    CWatchingDialog scripted(TRUE, nullptr, OFN_HIDEREADONLY, "Positionen|*.qvx||");
    win::test::ScriptFileChoice(dir.file("sub/d.qvx"));
    EXPECT_EQ(scripted.DoModal(), IDOK);
    EXPECT_EQ(scripted.GetPathName(), dir.file("sub/d.qvx"));
    EXPECT_EQ(scripted.changes, std::vector<std::string>{dir.file("sub/d.qvx")});
    EXPECT_EQ(scripted.GetFolderPath(), dir.file("sub"));
    EXPECT_EQ(std::filesystem::current_path(), before);
    EXPECT_TRUE(win::test::FileDialogLog().back().scripted);
}
