// Two calculations of one position at once, as two persons (or a person and
// a batch) start them: one saves; the other finds the file changed since it
// read it, does not overwrite it and puts back what it replaced itself of
// the report. The run that saved said "Ausgabe: ...konsole.rtf" and exit 0:
// its report stands beside the saved position afterwards, whole, in every
// round (the refused run once put back "the report of before", none, and
// so removed it).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

#include "HostRun.h"
#include "TempDir.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::RunCommand;
using kostra::testing::TempDir;

namespace {

namespace fs = std::filesystem;

struct CalcRun {
    std::string out;
    int status = -1;
};

}  // namespace

TEST(CalculationsAtOnce, TheRunThatSavedKeepsItsReport) {
    constexpr int kRounds = 12;
    const std::string example = ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/bral/konsole.qvx");
    int refused = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        TempDir dir;
        const std::string position = dir.write("konsole.qvx", example);
        const std::string report = dir.file("konsole.rtf");
        const std::string command = std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + position + "'";
        CalcRun runs[2];
        std::thread first([&] { runs[0].out = RunCommand(command, &runs[0].status); });
        std::thread second([&] { runs[1].out = RunCommand(command, &runs[1].status); });
        first.join();
        second.join();

        int saved = 0;
        for (const CalcRun& run : runs) {
            SCOPED_TRACE(run.out);
            EXPECT_EQ(run.out.find("AddressSanitizer"), std::string::npos);
            EXPECT_EQ(run.out.find("runtime error"), std::string::npos);
            if (run.status == 0 || run.status == 3) {
                ++saved;
                EXPECT_NE(run.out.find("Ausgabe: " + report), std::string::npos);
            } else {
                // The other run saved first: this one is told so and overwrites nothing.
                ++refused;
                EXPECT_EQ(run.status, 1);
                EXPECT_NE(run.out.find(position + " wurde inzwischen von einem anderen Programm geändert; sie wird "
                                                  "nicht überschrieben"),
                          std::string::npos);
            }
        }
        EXPECT_GE(saved, 1);
        // The report the saving run announced, whole, beside the position it saved.
        ASSERT_TRUE(fs::exists(report));
        const std::string bytes = ReadFileBytes(report);
        EXPECT_EQ(bytes.substr(0, 6), "{\\rtf1");
        EXPECT_EQ(bytes.find_last_not_of("\r\n"), bytes.rfind('}'));
        EXPECT_NE(ReadFileBytes(position).find("<result"), std::string::npos);
        // Nothing the refused run kept while it lasted is left beside them.
        int files = 0;
        for (const auto& e : fs::directory_iterator(dir.path())) files += e.is_regular_file() ? 1 : 0;
        EXPECT_GE(files, 2);
        for (const auto& e : fs::directory_iterator(dir.path()))
            EXPECT_EQ(e.path().string().find(".~new"), std::string::npos) << e.path();
    }
    // Had the two runs never overlapped, the rounds would have shown nothing.
    EXPECT_GT(refused, 0);
}
