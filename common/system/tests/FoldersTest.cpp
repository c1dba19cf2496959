/*
 * Checks the functions that find the program's folders, from the installation root and the shell
 * folders to the temporary and the current folder. The shell's answers are replaced through
 * win::test, so the expected paths do not depend on the machine. That table, the message box log,
 * TMPDIR and the current directory are shared by the whole process, so a test sets up what it
 * needs and puts back the folders and variables it changed.
 */
#include "system/Folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TempDir.h"
#include "system/CCurrentDirGuard.h"
#include "win/msgbox.h"
#include "winsys/paths.h"
#include "winsys/shell.h"

using kostra::testing::TempDir;
namespace fs = std::filesystem;

TEST(Folders, RootAndHostFolders) {
    EXPECT_EQ(GetProgramRootFolder(), win::InstallationRoot());
    // canonical resolves links and dots in the build's path, since the function reports the folder
    // in that form.
    EXPECT_EQ(GetHostExeFolder(), fs::canonical(KOSTRA_BIN_DIR).string());
}

TEST(Folders, ShellFoldersComeWithoutTrailingSeparator) {
    win::test::ResetShellFolders();
    const std::string settings = win::SettingsFolder();
    EXPECT_EQ(GetAppDataFolder(), settings + "/AppData/Roaming");
    EXPECT_EQ(GetCommonAppDataFolder(), settings + "/ProgramData");
    EXPECT_EQ(GetCommonDocumentsFolder(), settings + "/Public/Documents");
    EXPECT_EQ(GetProgramFilesFolder(), settings + "/ProgramFiles");
    // A null entry stands for a shell that cannot name the folder; the function then gives an
    // empty string.
    win::test::SetShellFolder(CSIDL_COMMON_DOCUMENTS, nullptr);
    EXPECT_EQ(GetCommonDocumentsFolder(), "");
    win::test::ResetShellFolders();
}

TEST(Folders, DataFoldersFallBackToTheInstallationRoot) {
    TempDir dir;
    fs::create_directories(dir.file("base/local/qvi"));
    // The case of these names matters: the "partner" row asks for "BASE" and expects the spelling
    // found on disk, "base/QVI/Brenmolt".
    fs::create_directories(dir.file("base/QVI/Brenmolt"));
    fs::create_directories(dir.file("bare"));
    const std::string root = GetProgramRootFolder();
    struct Case {
        // A row gives the function to call, the shell folder it starts from, the answer put in the
        // shell's mouth and the result. No base means the shell fails. The first row's base ends
        // in a separator, which must not show up doubled in the result.
        const char* name;
        std::string (*function)();
        int id;
        std::optional<std::string> base;
        std::string expected;
    };
    const Case cases[] = {
        {"user local", GetUserLocalDataFolder, CSIDL_APPDATA, dir.file("base") + "/", dir.file("base/local/qvi")},
        {"user local missing", GetUserLocalDataFolder, CSIDL_APPDATA, dir.file("bare"), root},
        {"common", GetCommonDataFolder, CSIDL_COMMON_APPDATA, dir.file("bare"), root},
        {"partner", GetPartnerProductDataFolder, CSIDL_COMMON_APPDATA, dir.file("BASE"), dir.file("base/QVI/Brenmolt")},
        // A base of four characters or fewer gets no suffix: it is returned
        // itself when it exists.
        {"short base", GetCommonDataFolder, CSIDL_COMMON_APPDATA, "/tmp", "/tmp"},
        {"short missing", GetCommonDataFolder, CSIDL_COMMON_APPDATA, "/zq9", root},
        {"shell fails", GetCommonDataFolder, CSIDL_COMMON_APPDATA, std::nullopt, root},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the entry this row's function reads, so nothing left by the row before decides
        // the result.
        win::test::SetShellFolder(c.id, c.base ? c.base->c_str() : nullptr);
        EXPECT_EQ(c.function(), c.expected);
    }
    win::test::ResetShellFolders();
}

TEST(Folders, TempFolderOrTheErrorBox) {
    TempDir dir;
    const char* old = std::getenv("TMPDIR");
    // Copied at once, because a later setenv may invalidate the pointer getenv returned; after
    // that, old serves just to tell whether the variable was set.
    const std::string saved = old ? old : "";
    win::test::ResetMessageBoxes();

    // The separator added here is missing from the result.
    setenv("TMPDIR", (dir.path() + "/").c_str(), 1);
    EXPECT_EQ(GetTempFolder(), dir.path());
    EXPECT_TRUE(win::test::MessageBoxLog().empty());

    setenv("TMPDIR", dir.file("missing").c_str(), 1);
    EXPECT_EQ(GetTempFolder(), "");
    // ASSERT, because the next lines read the first entry of the log.
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text, "GetTempPath() failed!");
    EXPECT_EQ(win::test::MessageBoxLog()[0].type, MB_OK);

    if (old)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

// Three guards are nested so that leaving a block shows one restore at a time, in reverse order.
TEST(Folders, CurrentDirectoryIsKeptByTheGuard) {
    TempDir dir;
    fs::create_directories(dir.file("a"));
    const fs::path start = fs::current_path();
    {
        CCurrentDirGuard outer;
        fs::current_path(dir.file("a"));
        EXPECT_EQ(GetCurrentFolder(), dir.file("a"));
        {
            CCurrentDirGuard inner;
            fs::current_path("/");
            // The root of the one drive reads as its drive letter.
            EXPECT_EQ(GetCurrentFolder(), "C:");
            {
                CCurrentDirGuard atRoot;
                // The guard keeps the folder in its drive-letter form, so its restore has to turn
                // "C:" back into "/".
                EXPECT_EQ(atRoot.GetSavedFolder(), "C:");
                // Moves away from the root first; otherwise the check after the block would hold
                // without any restore.
                fs::current_path(dir.path());
            }
            EXPECT_EQ(fs::current_path(), "/");  // restored from "C:"
        }
        EXPECT_EQ(fs::current_path(), dir.file("a"));
    }
    EXPECT_EQ(fs::current_path(), start);
}
