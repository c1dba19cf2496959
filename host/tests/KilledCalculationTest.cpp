// "kostra calc" killed at random moments of its run, as a machine that goes
// down or a person's kill -9 ends it: whatever the moment, the next run
// leaves a pair that belongs together. Where the kill left a report beside
// a position that is not its own (the report written, the position not yet
// saved), the next run names it and writes the report anew; the new files
// the killed run was writing are gone after it. Not a timed test: the
// moments are drawn from the length of an uninterrupted run, and what is
// checked holds whatever they are.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "HostRun.h"
#include "TempDir.h"
#include "qvdom/qvdom.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::RunCommand;
using kostra::testing::TempDir;

namespace {

namespace fs = std::filesystem;

std::string kostraProgram() { return std::string(KOSTRA_BIN_DIR) + "/kostra"; }

// Starts "kostra calc --force" on the position; its process.
pid_t startCalc(const std::string& position) {
    const pid_t child = ::fork();
    if (child == 0) {
        // Its output is not read: a pipe left full would stop it.
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        ::execl(kostraProgram().c_str(), "kostra", "calc", "--force", position.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return child;
}

// Whether the report is the one the saved position's last calculation wrote:
// its fingerprint is the one the position stores.
bool reportBelongs(const std::string& position, const std::string& report) {
    std::array<unsigned char, 16> now{};
    if (!QVDOM_GetFingerPrintOfFile(report, now.data())) return false;
    const QVDOMHANDLE doc = QVDOM_OpenDoc(position);
    const std::vector<unsigned char> stored =
        QVDOM_GetBinDataVector(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "info"), "output_fingerprint");
    QVDOM_CloseDoc(doc);
    return stored == std::vector<unsigned char>(now.begin(), now.end());
}

// The files a run writes before they take their names, in the folder.
std::vector<std::string> newFiles(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.ends_with(".~new") || name.ends_with(".~tmp")) found.push_back(name);
    }
    return found;
}

}  // namespace

TEST(KilledCalculation, TheNextRunLeavesAPairThatBelongsTogether) {
    constexpr int kKills = 16;
    const std::string example = ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/rova/plattenbalken.qvx");
    // How long a run takes here, uninterrupted: the kills fall within it.
    TempDir first;
    const std::string measured = first.write("plattenbalken.qvx", example);
    const auto start = std::chrono::steady_clock::now();
    int status = -1;
    std::string out = RunCommand(kostraProgram() + " calc '" + measured + "'", &status);
    ASSERT_EQ(status, 3) << out;  // the example's state-I check does not hold, on purpose
    const auto run = std::chrono::steady_clock::now() - start;
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<long long> moment(0, std::chrono::duration_cast<std::chrono::microseconds>(run).count());
    int named = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        // The position calculated once, as it stands: the killed run
        // calculates it anew (--force) and writes its report again.
        TempDir dir;
        const std::string position = dir.write("plattenbalken.qvx", ReadFileBytes(measured));
        fs::copy_file(first.file("plattenbalken.rtf"), dir.file("plattenbalken.rtf"));
        const std::string report = dir.file("plattenbalken.rtf");
        ASSERT_TRUE(reportBelongs(position, report));
        const pid_t child = startCalc(position);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        // The next run: the files the killed one was writing are gone, a
        // report that is not the position's is named, and the report and
        // the position belong together afterwards.
        const bool belonged = !fs::exists(report) || reportBelongs(position, report);
        out = RunCommand(kostraProgram() + " calc '" + position + "'", &status);
        EXPECT_TRUE(status == 0 || status == 3) << out;
        const bool saidForeign = out.find(report + " gehört nicht zur gespeicherten Position") != std::string::npos;
        EXPECT_EQ(saidForeign, fs::exists(report) && !belonged) << out;
        named += saidForeign ? 1 : 0;
        EXPECT_TRUE(reportBelongs(position, report)) << out;
        EXPECT_TRUE(newFiles(dir.path()).empty()) << newFiles(dir.path()).front();
    }
    // Which kills land between the report and the save depends on the
    // machine; that they are named when they do is what is checked above.
    RecordProperty("named", named);
}
