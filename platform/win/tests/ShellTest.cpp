/*
 * Checks the shell calls for well-known folders, the temporary path, the folder picker and opening
 * a file, with win::test hooks supplying answers and recording calls. The hooks keep their state
 * between calls, so a test that uses them resets them first; the test that changes TMPDIR puts it
 * back. Picker choices are queued beforehand and taken in order, one per call, while a callback
 * reports what the dialog does. The logs then show what each call was given and how it was
 * answered.
 */
#include "win/shell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "win/CWnd.h"
#include "win/paths.h"

using kostra::testing::TempDir;

// The expected paths all hang off win::SettingsFolder(), and each must be a directory on return
// although the test creates none.
TEST(Shell, WellKnownFoldersLieBelowTheSettingsFolder) {
    win::test::ResetShellFolders();
    const std::string settings = win::SettingsFolder();
    struct Case {
        int id;
        std::string expected;
    };
    const Case cases[] = {
        {CSIDL_APPDATA, settings + "/AppData/Roaming"},
        {CSIDL_COMMON_APPDATA, settings + "/ProgramData"},
        {CSIDL_PROGRAM_FILESX86, settings + "/ProgramFiles"},
        {CSIDL_COMMON_DOCUMENTS, settings + "/Public/Documents"},
        {CSIDL_PERSONAL, settings + "/Documents"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Starts with stale text, so a call that returned S_OK without writing the path would
        // show.
        std::string path = "old";
        EXPECT_EQ(SHGetFolderPathA(nullptr, c.id, nullptr, SHGFP_TYPE_CURRENT, path), S_OK);
        EXPECT_EQ(path, c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(path));
    }
    // An id outside the table above fails, and the failure also clears the path instead of leaving
    // "old" in it.
    std::string path = "old";
    EXPECT_EQ(SHGetFolderPathA(nullptr, 0x07, nullptr, SHGFP_TYPE_CURRENT, path), E_INVALIDARG);
    EXPECT_EQ(path, "");

    // An override loses its trailing backslash: "C:\" comes back as "C:".
    win::test::SetShellFolder(CSIDL_APPDATA, "C:\\");
    EXPECT_EQ(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path), S_OK);
    EXPECT_EQ(path, "C:");
    // A null override makes the lookup fail with a negative HRESULT; the "C:" left from the call
    // before must be cleared.
    win::test::SetShellFolder(CSIDL_APPDATA, nullptr);
    EXPECT_LT(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path), 0);
    EXPECT_EQ(path, "");
    win::test::ResetShellFolders();
}

TEST(Shell, TempPathFollowsTmpdirAndFailsForAMissingFolder) {
    TempDir dir;
    // setenv may invalidate the pointer from getenv, so the value is copied at once; afterwards
    // the pointer serves only to tell whether the variable was set.
    const char* old = std::getenv("TMPDIR");
    const std::string saved = old ? old : "";
    struct Case {
        std::string tmpdir;
        // The length counts the closing slash but no terminator. The first two cases both expect
        // size + 1: a missing slash is added, an existing one is not doubled.
        DWORD length;
        std::string path;
    };
    const Case cases[] = {
        {dir.path(), static_cast<DWORD>(dir.path().size() + 1), dir.path() + "/"},
        {dir.path() + "/", static_cast<DWORD>(dir.path().size() + 1), dir.path() + "/"},
        {dir.path() + "/missing", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tmpdir);
        setenv("TMPDIR", c.tmpdir.c_str(), 1);
        std::string path = "old";
        EXPECT_EQ(GetTempPathA(path), c.length);
        EXPECT_EQ(path, c.path);
    }
    // Without TMPDIR the answer falls back to "/tmp/", which is 5 characters long.
    unsetenv("TMPDIR");
    std::string path;
    EXPECT_EQ(GetTempPathA(path), 5u);
    EXPECT_EQ(path, "/tmp/");
    // If the variable was not set at the start, the unsetenv above has already restored that
    // state.
    if (old) setenv("TMPDIR", saved.c_str(), 1);
}

namespace {

// Filled in by the callback, which reaches it through the lParam of the browse request.
struct Seen {
    std::vector<UINT> notifications;
    std::string selected;
    HWND dialog = nullptr;
};

// Records each notification and, once the dialog is initialised, sends two messages back to it,
// which the picker's log must contain in the same order.
int callback(HWND dialog, UINT message, LPARAM parameter, LPARAM data) {
    Seen& seen = *reinterpret_cast<Seen*>(data);
    seen.notifications.push_back(message);
    seen.dialog = dialog;
    if (message == BFFM_INITIALIZED) {
        SendMessage(dialog, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>("Bitte wählen"));
        SendMessage(dialog, BFFM_ENABLEOK, 0, 0);
    }
    // With this notification the parameter is the selected item's id list, so the path is read
    // from it here.
    if (message == BFFM_SELCHANGED)
        SHGetPathFromIDListA(reinterpret_cast<LPCITEMIDLIST>(parameter), seen.selected);
    return 0;
}

}  // namespace

TEST(Shell, FolderPickerTakesScriptedChoicesAndCancelsUnscripted) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() + "/Projekte/Bau1");
    win::test::ResetFolderBrowser();

    // The folder on disk is "Projekte"; backslashes and a different case must still find it.
    LPITEMIDLIST root = nullptr;
    ASSERT_EQ(SHParseDisplayName((dir.path() + "\\PROJEKTE\\").c_str(), &root), S_OK);
    // A non-null start value proves that a failed parse sets the pointer to null.
    LPITEMIDLIST missing = reinterpret_cast<LPITEMIDLIST>(1);
    EXPECT_EQ(SHParseDisplayName((dir.path() + "\\nichtda").c_str(), &missing), E_FAIL);
    EXPECT_EQ(missing, nullptr);

    Seen seen;
    std::string display;
    BROWSEINFOA bi;
    bi.pidlRoot = root;
    bi.pszDisplayName = &display;
    bi.lpszTitle = "Projektordner";
    bi.ulFlags = BIF_RETURNONLYFSDIRS;
    bi.lpfn = callback;
    // The callback writes through this pointer in every browse below, so seen has to outlive them.
    bi.lParam = reinterpret_cast<LPARAM>(&seen);

    win::test::ScriptFolderChoice(dir.path() + "\\projekte\\bau1");
    win::test::ScriptFolderChoice(std::string());  // an item outside the file system
    win::test::ScriptFolderChoice(std::nullopt);

    LPITEMIDLIST item = SHBrowseForFolderA(&bi);
    ASSERT_NE(item, nullptr);
    std::string path;
    EXPECT_TRUE(SHGetPathFromIDListA(item, path));
    EXPECT_EQ(path, dir.path() + "/Projekte/Bau1");
    EXPECT_EQ(display, "Bau1");
    // Checked before the next browse, because nothing clears seen and later notifications would be
    // appended.
    EXPECT_EQ(seen.notifications, (std::vector<UINT>{BFFM_INITIALIZED, BFFM_SELCHANGED}));
    EXPECT_EQ(seen.selected, path);
    EXPECT_FALSE(IsWindow(seen.dialog));  // the dialog is gone once the picker returns
    ILFree(item);

    // The empty choice yields a real item, to be freed like the first, but one without a path; a
    // cancel yields no item at all.
    item = SHBrowseForFolderA(&bi);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(SHGetPathFromIDListA(item, path));
    EXPECT_EQ(path, "");
    ILFree(item);

    EXPECT_EQ(SHBrowseForFolderA(&bi), nullptr);  // scripted cancel
    EXPECT_EQ(SHBrowseForFolderA(&bi), nullptr);  // nothing scripted

    const auto& log = win::test::FolderBrowseLog();
    // Three scripted answers and one unscripted call make four entries.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].root, dir.path() + "/Projekte/");
    EXPECT_EQ(log[0].title, "Projektordner");
    EXPECT_EQ(log[0].flags, BIF_RETURNONLYFSDIRS);
    ASSERT_EQ(log[0].messages.size(), 2u);
    EXPECT_EQ(log[0].messages[0].message, BFFM_SETSTATUSTEXTA);
    EXPECT_EQ(log[0].messages[0].text, "Bitte wählen");
    EXPECT_EQ(log[0].messages[1].message, BFFM_ENABLEOK);
    EXPECT_EQ(log[0].messages[1].lParam, 0);
    // An empty string is a choice without a path, while nullopt is a cancel; only the scripted
    // flag tells entries 2 and 3 apart.
    EXPECT_EQ(log[1].choice, std::optional<std::string>(""));
    EXPECT_TRUE(log[2].scripted);
    EXPECT_EQ(log[2].choice, std::nullopt);
    EXPECT_FALSE(log[3].scripted);
    EXPECT_EQ(log[3].choice, std::nullopt);
    // The root was used by all four calls, so it is released last.
    ILFree(root);
}

TEST(Shell, OpeningAFileIsLoggedAndFailsForMissingFiles) {
    TempDir dir;
    win::test::ResetShellExecute();
    const std::string file = dir.path() + "/hilfe.chm";
    std::filesystem::create_directories(dir.path());
    { std::ofstream(file) << "x"; }
    // ShellExecute reports success with a value above 32; error codes such as SE_ERR_FNF lie below
    // that.
    EXPECT_GT(ShellExecuteA(nullptr, "open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL), 32);
    EXPECT_EQ(ShellExecuteA(nullptr, "open", (dir.path() + "/fehlt.chm").c_str(), nullptr, nullptr, SW_SHOWNORMAL),
              SE_ERR_FNF);
    const auto& log = win::test::ShellExecuteLog();
    // The failed call is logged too, with its error as the result.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].verb, "open");
    EXPECT_EQ(log[0].file, file);
    EXPECT_EQ(log[0].showCommand, SW_SHOWNORMAL);
    EXPECT_EQ(log[1].result, SE_ERR_FNF);
}
