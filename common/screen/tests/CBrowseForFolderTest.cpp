/*
 * Runs the folder picker, and the project browser built on it, against a scripted folder dialog. A
 * test queues its choices, calls Browse, which uses them up in order, and then reads the logs of
 * the dialogs, of the messages sent to them and of the message boxes. Scripts and logs are shared
 * by the whole process, so SetUp clears them before each test.
 */
#include "screen/CBrowseForFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"
#include "screen/CProjectBrowser.h"
#include "win/msgbox.h"

using kostra::testing::TempDir;
using kostra::testing::WindowsSpelling;
namespace fs = std::filesystem;

namespace {

class CBrowseTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_dir.file("Projekte/Bau 7"));
        win::test::ResetFolderBrowser();
        win::test::ResetMessageBoxes();
    }
    TempDir m_dir;
};

// A picker whose hooks use what the open dialog allows.
class CHookedBrowser : public CBrowseForFolder {
public:
    CHookedBrowser() : CBrowseForFolder(nullptr, nullptr, "Ordner") {}
    std::vector<std::string> selections;

    // Of these five calls three reach the dialog as messages, in this order: status text, OK
    // button off, selection. Flags and title count only before Browse, so the log must still show
    // the values set earlier.
    void OnInit() override {
        SetFlags(99);  // ignored: the dialog is open
        SetTitle("anders");
        SetStatusText("Bitte einen Ordner wählen");
        EnableOK(FALSE);
        SetSelection(std::string("/tmp"));
    }
    // Turning OK on again here adds the fourth message, after the three of OnInit.
    void OnSelChanged(LPCITEMIDLIST item) override {
        std::string path;
        SHGetPathFromIDListA(item, path);
        selections.push_back(path);
        EnableOK(TRUE);
    }
};

}  // namespace

TEST_F(CBrowseTest, ProjectBrowserStartsBelowItsRootFolder) {
    const std::string title = "Wählen Sie bitte das Verzeichnis, unter dem Ihre Projekte abgelegt werden sollen";
    win::test::ScriptFolderChoice(m_dir.file("Projekte/Bau 7"));
    // No value scripts a cancel. The third Browse, further down, finds the queue empty.
    win::test::ScriptFolderChoice(std::nullopt);
    {
        CProjectBrowser browser(title, WindowsSpelling(m_dir.path()) + "\\projekte");
        EXPECT_EQ(browser.GetTitle(), title);
        ASSERT_TRUE(browser.Browse());
        EXPECT_EQ(browser.GetPath(), m_dir.file("Projekte/Bau 7"));
        EXPECT_EQ(browser.GetDisplayName(), browser.GetPath());
        // Cancel keeps the folder chosen before.
        EXPECT_FALSE(browser.Browse());
        EXPECT_EQ(browser.GetPath(), m_dir.file("Projekte/Bau 7"));
    }
    {
        CProjectBrowser atDesktop(title, "");
        EXPECT_FALSE(atDesktop.Browse());  // nothing scripted: cancelled
    }
    const auto& log = win::test::FolderBrowseLog();
    ASSERT_EQ(log.size(), 3u);
    // The root went in with backslashes, in lower case and without a separator at its end. It
    // arrives as the real folder, with the separator that the constructor appends.
    EXPECT_EQ(log[0].root, m_dir.file("Projekte") + "/");
    EXPECT_EQ(log[0].flags, BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT | BIF_RETURNFSANCESTORS);
    EXPECT_EQ(log[0].title, title);
    EXPECT_EQ(log[0].owner, nullptr);
    EXPECT_EQ(log[2].root, "");
    // This tells the run without a script from the second one, whose cancel was scripted.
    EXPECT_FALSE(log[2].scripted);
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}

TEST_F(CBrowseTest, AnUnknownRootFolderIsReportedAndTheDesktopUsed) {
    CProjectBrowser browser("Projekte", m_dir.file("nicht da"));
    win::test::ScriptFolderChoice(m_dir.file("Projekte"));
    EXPECT_TRUE(browser.Browse());
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text, "Fehler beim Erzeugen der ItemIDList");
    EXPECT_EQ(win::test::MessageBoxLog()[0].type, MB_OK);
    ASSERT_EQ(win::test::FolderBrowseLog().size(), 1u);
    // An empty root stands for the desktop, as it does for a browser made without a root folder.
    EXPECT_EQ(win::test::FolderBrowseLog()[0].root, "");
}

TEST_F(CBrowseTest, HooksTalkToTheOpenDialogOnly) {
    CHookedBrowser browser;
    browser.SetStatusText("zu früh");  // no dialog yet: ignored
    browser.SetFlags(BIF_RETURNONLYFSDIRS);
    win::test::ScriptFolderChoice(m_dir.file("Projekte"));
    win::test::ScriptFolderChoice(std::string());  // an item outside the file system
    ASSERT_TRUE(browser.Browse());
    // Checked before the second Browse, which adds another selection to the same object.
    EXPECT_EQ(browser.selections, std::vector<std::string>{m_dir.file("Projekte")});
    EXPECT_EQ(browser.GetTitle(), "Ordner");

    EXPECT_FALSE(browser.Browse());
    // A cancel keeps the folder chosen before, but an item without a path empties it.
    EXPECT_EQ(browser.GetPath(), "");
    browser.EnableOK(TRUE);  // closed again: ignored

    const auto& log = win::test::FolderBrowseLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].flags, BIF_RETURNONLYFSDIRS);
    EXPECT_EQ(log[0].title, "Ordner");
    using M = win::test::FolderDialogMessage;
    const std::vector<M>& sent = log[0].messages;
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].message, BFFM_SETSTATUSTEXTA);
    EXPECT_EQ(sent[0].text, "Bitte einen Ordner wählen");
    EXPECT_EQ(sent[1].message, BFFM_ENABLEOK);
    EXPECT_EQ(sent[1].lParam, FALSE);
    EXPECT_EQ(sent[2].message, BFFM_SETSELECTIONA);
    // TRUE says that the message carries a path as text and not an item list.
    EXPECT_EQ(sent[2].wParam, static_cast<WPARAM>(TRUE));
    EXPECT_EQ(sent[2].text, "/tmp");
    EXPECT_EQ(sent[3].message, BFFM_ENABLEOK);
    EXPECT_EQ(sent[3].lParam, TRUE);
    EXPECT_EQ(log[1].messages.size(), 4u);  // the second run: the same from OnInit, then a selection change
}
