/*
 * Exercises the folder look-ups, the temporary folder and the opening of files through their
 * public calls. The overrides and the log of opened files live in state shared by the whole
 * process, so the tests reset what they depend on before using it. Paths start as "old" in several
 * checks to prove that a call overwrites them, also when it fails.
 */
#include "winsys/shell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "winsys/paths.h"

using kostra::testing::TempDir;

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
        std::string path = "old";
        EXPECT_EQ(SHGetFolderPathA(nullptr, c.id, nullptr, SHGFP_TYPE_CURRENT, path), S_OK);
        EXPECT_EQ(path, c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(path));
    }
    std::string path = "old";
    // 0x07 is not among the mapped ids, so it is refused and the path is emptied.
    EXPECT_EQ(SHGetFolderPathA(nullptr, 0x07, nullptr, SHGFP_TYPE_CURRENT, path), E_INVALIDARG);
    EXPECT_EQ(path, "");

    // The override loses its trailing separator and is not checked for existence, so "C:" comes
    // back with S_OK.
    win::test::SetShellFolder(CSIDL_APPDATA, "C:\\");
    EXPECT_EQ(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path), S_OK);
    EXPECT_EQ(path, "C:");
    win::test::SetShellFolder(CSIDL_APPDATA, nullptr);
    // Failure codes have the top bit set and are therefore negative as a 32-bit HRESULT.
    EXPECT_LT(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path), 0);
    EXPECT_EQ(path, "");
    win::test::ResetShellFolders();
}

TEST(Shell, TempPathFollowsTmpdirAndFailsForAMissingFolder) {
    TempDir dir;
    const char* old = std::getenv("TMPDIR");
    // Copied because the setenv calls below may invalidate the pointer from getenv.
    const std::string saved = old ? old : "";
    struct Case {
        std::string tmpdir;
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
    unsetenv("TMPDIR");
    std::string path;
    // Without TMPDIR the fallback is "/tmp/", five characters.
    EXPECT_EQ(GetTempPathA(path), 5u);
    EXPECT_EQ(path, "/tmp/");
    if (old) setenv("TMPDIR", saved.c_str(), 1);
}

TEST(Shell, OpeningAFileIsLoggedAndFailsForMissingFiles) {
    TempDir dir;
    win::test::ResetShellExecute();
    const std::string file = dir.path() + "/hilfe.chm";
    std::filesystem::create_directories(dir.path());
    { std::ofstream(file) << "x"; }
    // With no screen callback registered nothing is started, and the existence of the file alone
    // decides the result.
    EXPECT_GT(ShellExecuteA(nullptr, "open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL), 32);
    EXPECT_EQ(ShellExecuteA(nullptr, "open", (dir.path() + "/fehlt.chm").c_str(), nullptr, nullptr, SW_SHOWNORMAL),
              SE_ERR_FNF);
    const auto& log = win::test::ShellExecuteLog();
    // The failed request is logged as well, in call order.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].verb, "open");
    EXPECT_EQ(log[0].file, file);
    EXPECT_EQ(log[0].showCommand, SW_SHOWNORMAL);
    EXPECT_EQ(log[1].result, SE_ERR_FNF);
}
