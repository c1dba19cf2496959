/*
 * Checks how Windows spellings are turned into paths of this machine, how paths are joined and
 * compared, and how the root and settings folders follow the environment. The look-up tests create
 * real files in a temporary folder, because the expected spelling is the one found on disk. The
 * last test changes environment variables of the whole process and writes the earlier values back.
 */
#include "winsys/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TempDir.h"

using kostra::testing::TempDir;

TEST(Paths, WindowsSpellingsReachFilesOfThisMachine) {
    TempDir dir;
    dir.write("RtfTip/rova_SystemDlg.rtf", "x");
    struct Case {
        std::string given;
        std::string expected;
    };
    // Covers backslashes, wrong case, a drive letter that is dropped, and names that do not exist.
    // In the fifth case only the existing part, RTFTIP, takes the spelling on disk; "new/file.rtf"
    // stays as given.
    const Case cases[] = {
        {dir.path() + "\\RtfTip\\rova_SystemDlg.rtf", dir.path() + "/RtfTip/rova_SystemDlg.rtf"},
        {dir.path() + "/rtftip/ROVA_SYSTEMDLG.RTF", dir.path() + "/RtfTip/rova_SystemDlg.rtf"},
        {"C:" + dir.path() + "\\rtftip", dir.path() + "/RtfTip"},
        {dir.path() + "/missing/file.txt", dir.path() + "/missing/file.txt"},
        {dir.path() + "\\RTFTIP\\new\\file.rtf", dir.path() + "/RtfTip/new/file.rtf"},
        {"C:\\", "/"},
        {"relative\\name.qvx", "relative/name.qvx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(win::ToNativePath(c.given), c.expected);
    }
}

TEST(Paths, AFolderReadForItsSpellingsSeesFilesAddedLater) {
    // The entries of a folder are kept between lookups; a file added or
    // removed afterwards changes the folder and is seen.
    TempDir dir;
    dir.write("pi/Erster.pi", "x");
    EXPECT_EQ(win::ToNativePath(dir.path() + "/pi/ERSTER.PI"), dir.path() + "/pi/Erster.pi");
    // Asked before the file exists, so the name comes back unchanged; the same question after the
    // write must find the capital Z.
    EXPECT_EQ(win::ToNativePath(dir.path() + "/pi/zweiter.pi"), dir.path() + "/pi/zweiter.pi");
    dir.write("pi/Zweiter.pi", "x");
    EXPECT_EQ(win::ToNativePath(dir.path() + "/pi/zweiter.pi"), dir.path() + "/pi/Zweiter.pi");
    std::filesystem::remove(dir.path() + "/pi/Erster.pi");
    EXPECT_EQ(win::ToNativePath(dir.path() + "/pi/ERSTER.PI"), dir.path() + "/pi/ERSTER.PI");
}

TEST(Paths, JoinsAndComparesPaths) {
    EXPECT_EQ(win::JoinPath("a", "b.txt"), "a/b.txt");
    // A separator already there is kept, even a backslash, and no second one is added.
    EXPECT_EQ(win::JoinPath("a\\", "b.txt"), "a\\b.txt");
    EXPECT_EQ(win::JoinPath("", "b.txt"), "b.txt");
    EXPECT_TRUE(win::PathEqualsNoCase("C:\\Data\\Pos.QVX", "c:/data/pos.qvx"));
    EXPECT_FALSE(win::PathEqualsNoCase("C:\\Data\\Pos1.qvx", "c:/data/pos2.qvx"));
}

TEST(Paths, RootAndSettingsFolderFollowTheEnvironment) {
    TempDir dir;
    const std::string oldRoot = std::getenv("KOSTRA_ROOT") ? std::getenv("KOSTRA_ROOT") : "";
    setenv("KOSTRA_ROOT", (dir.path() + "/").c_str(), 1);
    EXPECT_EQ(win::InstallationRoot(), dir.path());
    setenv("KOSTRA_ROOT", oldRoot.c_str(), 1);
    // KOSTRA_SETTINGS must be set before this test runs, since its value goes straight into a
    // string.
    const std::string oldSettings = std::getenv("KOSTRA_SETTINGS");
    setenv("KOSTRA_SETTINGS", (dir.path() + "/settings").c_str(), 1);
    EXPECT_EQ(win::SettingsFolder(), dir.path() + "/settings");
    // Asking for the settings folder also creates it.
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/settings"));
    setenv("KOSTRA_SETTINGS", oldSettings.c_str(), 1);
}
