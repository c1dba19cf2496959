// The host on the module's two examples: "kostra calc" calculates each, the
// report is the golden one and LibreOffice reads it; a position the module
// refuses makes the host fail with the module's message.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Golden.h"
#include "TempDir.h"

using kostra::testing::MatchesGolden;
using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

std::string run(const std::string& command, int* status) {
    std::string out;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    *status = WEXITSTATUS(pclose(p));
    return out;
}

class PexaExamples : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(PexaExamples, HostCalculatesTheExample) {
    const std::string name = GetParam();
    TempDir dir;
    const std::string pos = dir.file(name + ".qvx");
    std::filesystem::copy_file(std::string(KOSTRA_SOURCE_DIR) + "/examples/pexa/" + name + ".qvx", pos);
    int status = -1;
    const std::string out = run(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + pos + "'", &status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find(pos + ": gerechnet"), std::string::npos) << out;
    EXPECT_EQ(out.find("kostra: ["), std::string::npos) << out;  // no message box
    const std::string report = dir.file(name + ".rtf");
    EXPECT_TRUE(MatchesGolden(ReadFileBytes(report), std::string(KOSTRA_TEST_DATA) + "/" + name + ".golden.rtf"));

    if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "LibreOffice is not installed";
    TempDir pdf;
    const std::string log = run("HOME='" + pdf.path() + "' soffice -env:UserInstallation=file://" + pdf.path() +
                                    "/profile --headless --convert-to pdf --outdir '" + pdf.path() + "' '" + report + "'",
                                &status);
    EXPECT_EQ(status, 0) << log;
    EXPECT_EQ(ReadFileBytes(pdf.file(name + ".pdf")).rfind("%PDF", 0), 0u) << log;
}

INSTANTIATE_TEST_SUITE_P(Examples, PexaExamples, ::testing::Values("innenstuetze", "randstuetze"));

// A position the calculation cannot take stops: the host says so with the
// module's reason, saves the stop in place of results and leaves no report.
TEST(PexaHost, APositionItCannotTakeStopsWithTheModulesMessage) {
    TempDir dir;
    std::string xml = ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/pexa/randstuetze.qvx");
    const std::string key = "Plattendicke=\"25\"";
    xml.replace(xml.find(key), key.size(), "Plattendicke=\"0\"");
    const std::string pos = dir.write("kaputt.qvx", xml);
    int status = -1;
    const std::string out = run(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + pos + "'", &status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("Die Plattendicke 0.00 cm muss größer als 0 sein."), std::string::npos) << out;
    EXPECT_NE(out.find("kaputt.qvx: abgebrochen - Die Plattendicke 0.00 cm muss größer als 0 sein."),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("gerechnet\n"), std::string::npos) << out;
    EXPECT_NE(ReadFileBytes(pos).find("<result abbruch=\"1\" message=\"Die Plattendicke"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("kaputt.rtf")));
}
