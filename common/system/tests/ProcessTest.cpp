/*
 * Starts a small probe program through the process functions and compares what it received with
 * what was sent. The probe's report lists its working folder first and then its arguments;
 * KOSTRA_PROBE_EXIT and KOSTRA_PROBE_SLEEP_MS set its exit code and how long it sleeps.
 * RunProcessAndWait and RunProcess take one command line and report a failed start in a message
 * box, while RunProgramInFolder takes a ready argument vector and returns its error as text. The
 * splitting rules are tested on their own first, without a process.
 */
#include "system/Process.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "ProbeFixture.h"
#include "TempDir.h"
#include "system/CCurrentDirGuard.h"
#include "win/msgbox.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;
namespace fs = std::filesystem;

namespace {

using kostra::testing::kProbe;
using ProcessTest = kostra::testing::ProbeProcessTest;

}  // namespace

// Backslashes are special just in front of a quote: a pair gives one backslash, and an odd one
// left over makes the quote a plain character. So a\\\"b becomes a\"b, while in a\\\\"b c" the
// four give two and the quote opens a quoted part. Inside quotes a doubled quote gives one quote
// and the quoted part goes on, which is why a"b"" c d stays a single argument.
TEST(SplitCommandLine, FollowsTheWindowsQuotingRules) {
    struct Case {
        const char* line;
        // An empty pair of quotes counts as an argument, whereas a line of blanks gives no
        // arguments at all, not even a program name.
        std::vector<std::string> args;
    };
    // Argument cases from Microsoft's table "Parsing C++ command-line arguments"
    // (results for argv[1] onwards), behind a program name.
    const Case cases[] = {
        {R"(prog "abc" d e)", {"prog", "abc", "d", "e"}},
        {R"(prog a\\b d"e f"g h)", {"prog", R"(a\\b)", "de fg", "h"}},
        {R"(prog a\\\"b c d)", {"prog", R"(a\"b)", "c", "d"}},
        {R"(prog a\\\\"b c" d e)", {"prog", R"(a\\b c)", "d", "e"}},
        {R"(prog a"b"" c d)", {"prog", R"(ab" c d)"}},
        // The program name keeps its backslashes and may be quoted.
        {R"("C:\Program Files\QVI\mate.exe" /edit "C:\Daten\" x)", {R"(C:\Program Files\QVI\mate.exe)", "/edit", "C:\\Daten\" x"}},
        {"regedit.exe /e localMachine.reg HKEY_LOCAL_MACHINE\\SOFTWARE\\QVI",
         {"regedit.exe", "/e", "localMachine.reg", "HKEY_LOCAL_MACHINE\\SOFTWARE\\QVI"}},
        {"  \tprog\t\"\"  ", {"prog", ""}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(SplitCommandLine(c.line), c.args);
    }
}

TEST_F(ProcessTest, RunsTheProgramWithoutAShellAndReturnsItsExitCode) {
    // Far more than 260 bytes of command line, and characters a shell would act on.
    const std::string longArg(600, 'L');
    // The probe's path is quoted in case it holds blanks. The last argument carries escaped
    // quotes, which must arrive as say "hi".
    const std::string line = "\"" + kProbe + "\" \"a b\" ;echo $HOME|x `id` " + longArg + " \"say \\\"hi\\\"\"";
    setenv("KOSTRA_PROBE_EXIT", "7", 1);
    // Taken before the change of folder, so the old one comes back when the test ends.
    CCurrentDirGuard guard;
    fs::current_path(m_dir.path());
    EXPECT_EQ(RunProcessAndWait(line.c_str(), SW_HIDE), 7);
    // The first entry shows that the program runs in the caller's current folder. The others show
    // that ;, $, | and the backquotes arrive as plain text.
    EXPECT_EQ(probeReport(), (std::vector<std::string>{m_dir.path(), "a b", ";echo", "$HOME|x", "`id`", longArg,
                                                       "say \"hi\""}));
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}

TEST_F(ProcessTest, ExitCodeZeroAndAFailedStartBothGiveZeroButOnlyTheFailureShowsABox) {
    // The return value 0 cannot tell success from a failed start, so the empty log is what marks
    // this as success.
    EXPECT_EQ(RunProcessAndWait(kProbe.c_str(), SW_HIDE), 0);
    EXPECT_TRUE(win::test::MessageBoxLog().empty());

    struct Case {
        std::string line;
        int error;
    };
    // A name not found on the path, a full path that does not exist, and an empty line, which
    // names no program at all.
    const Case cases[] = {
        {"kostra-no-such-program --x", ENOENT},
        {m_dir.file("none/prog.exe"), ENOENT},
        {"", EINVAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Emptied for each row, so that the count of two below stands for the two calls that
        // follow.
        win::test::ResetMessageBoxes();
        EXPECT_EQ(RunProcessAndWait(c.line.c_str(), SW_SHOWNORMAL), 0);
        EXPECT_EQ(RunProcess(c.line.c_str(), SW_SHOWNORMAL), 0);
        const auto& log = win::test::MessageBoxLog();
        // One box from RunProcessAndWait and one from RunProcess, with the same text.
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0].owner, nullptr);
        EXPECT_EQ(log[0].caption, "Error");
        EXPECT_EQ(log[0].text, std::strerror(c.error));
        EXPECT_EQ(log[0].type, MB_OK | MB_ICONINFORMATION);
    }
}

// The argument vector reaches the program unchanged (no quoting, no
// shell) and the program works in the folder given, not in ours; a program
// that cannot be started says why and shows nothing.
TEST_F(ProcessTest, RunsAProgramInAFolderWithItsArgumentVector) {
    const std::string work = m_dir.file("work");
    fs::create_directories(work);
    setenv("KOSTRA_PROBE_EXIT", "5", 1);
    // Starts with old text to show that a successful run clears it.
    std::string error = "old";
    // The quotes, the $(id) and the empty last argument would be changed or lost if the vector
    // were joined into a line and split again.
    const std::vector<std::string> args{kProbe, "a b", "\"q\"", "$(id)", ""};
    EXPECT_EQ(RunProgramInFolder(args, work, error), 5);
    EXPECT_EQ(error, "");
    EXPECT_EQ(probeReport(), (std::vector<std::string>{work, "a b", "\"q\"", "$(id)", ""}));

    struct Case {
        std::vector<std::string> args;
        std::string folder;
    };
    // The rows fail for a bare name, a missing program, an empty vector and a missing folder. All
    // give -1, so a failure here differs from exit code 0.
    const Case cases[] = {
        {{"kostra_process_probe"}, work},  // a name is not looked up
        {{m_dir.file("none/prog")}, work},
        {{}, work},
        {{kProbe}, m_dir.file("no-such-folder")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(RunProgramInFolder(c.args, c.folder, error), -1);
        EXPECT_FALSE(error.empty());
    }
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}

TEST_F(ProcessTest, FindsProgramsOnThePathAndWithoutTheirExeSuffix) {
    const char* oldPath = std::getenv("PATH");
    const std::string saved = oldPath ? oldPath : "";
    // The missing first entry shows that the search goes on to the next folder.
    setenv("PATH", (std::string("/nonexistent:") + KOSTRA_BIN_DIR).c_str(), 1);
    setenv("KOSTRA_PROBE_EXIT", "3", 1);
    // The file has no suffix on disk, so ".exe" is dropped in the search on the path, and ".EXE"
    // below on a full path too.
    EXPECT_EQ(RunProcessAndWait("kostra_process_probe.exe first", SW_HIDE), 3);
    EXPECT_EQ(probeReport().back(), "first");
    EXPECT_EQ(RunProcessAndWait((kProbe + ".EXE second").c_str(), SW_HIDE), 3);
    EXPECT_EQ(probeReport().back(), "second");
    setenv("PATH", saved.c_str(), 1);
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}

TEST_F(ProcessTest, RunProcessReturnsAtOnce) {
    // The probe sleeps longer than the 300 ms allowed below, so a call that waited for its end
    // would be noticed.
    setenv("KOSTRA_PROBE_SLEEP_MS", "400", 1);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_NE(RunProcess((kProbe + " early").c_str(), SW_SHOWNORMAL), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    // Polls for up to 200 times 10 ms, about two seconds, until the report holds two entries, the
    // folder and "early".
    for (int i = 0; i < 200 && probeReport().size() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(probeReport().back(), "early");
}
