// The host on the module's two examples: "kostra calc" calculates each into
// its report, the results stand in the position, and LibreOffice reads the
// report.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "TempDir.h"
#include "qvdom/qvdom.h"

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

class RovaExamples : public ::testing::TestWithParam<std::pair<const char*, int>> {};

}  // namespace

TEST_P(RovaExamples, HostCalculatesTheExample) {
    const std::string name = GetParam().first;
    TempDir dir;
    const std::string pos = dir.file(name + ".qvx");
    std::filesystem::copy_file(std::string(KOSTRA_SOURCE_DIR) + "/examples/rova/" + name + ".qvx", pos);
    int status = -1;
    const std::string out = run(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + pos + "'", &status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find(pos + ": gerechnet"), std::string::npos) << out;
    EXPECT_EQ(out.find("kostra: ["), std::string::npos) << out;  // no message box

    const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
    ASSERT_NE(doc, 0);
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    int checks = 0;
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(result, "Nachweis"); e; e = QVDOM_FindNextChild(e, "Nachweis")) ++checks;
    EXPECT_EQ(checks, GetParam().second);
    EXPECT_FALSE(QVDOM_HasAttr(result, "abbruch"));
    QVDOM_CloseDoc(doc);

    const std::string report = dir.file(name + ".rtf");
    EXPECT_EQ(ReadFileBytes(report).rfind("{\\rtf1", 0), 0u);
    if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "LibreOffice is not installed";
    TempDir pdf;
    const std::string log = run("HOME='" + pdf.path() + "' soffice -env:UserInstallation=file://" + pdf.path() +
                                    "/profile --headless --convert-to pdf --outdir '" + pdf.path() + "' '" + report + "'",
                                &status);
    EXPECT_EQ(status, 0) << log;
    EXPECT_EQ(ReadFileBytes(pdf.file(name + ".pdf")).rfind("%PDF", 0), 0u) << log;
}

INSTANTIATE_TEST_SUITE_P(Examples, RovaExamples,
                         ::testing::Values(std::make_pair("plattenbalken", 6), std::make_pair("platte", 3)));
