// The host on the module's two examples: "kostra calc" calculates each into
// its report, the results stand in the position, and LibreOffice reads the
// report; the T-beam's pictures show on its pages.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "OfficeReading.h"
#include "PictureFolder.h"
#include "TempDir.h"
#include "qvdom/qvdom.h"

using kostra::testing::OfficeReading;
using kostra::testing::PicturePath;
using kostra::testing::ReadFileBytes;
using kostra::testing::ReadWithOffice;
using kostra::testing::RunCommand;
using kostra::testing::TempDir;

namespace {

struct Example {
    const char* name;
    int checks;
    // The checks that do not hold, as "kostra calc" names them after "gerechnet".
    std::vector<std::string> unsatisfied;
    bool pictures;  // the report shows the section and the diagrams
    // Texts the report's pages show once LibreOffice has read it: the
    // symbols (blank where a reader lacks the Symbol font) and the verdicts.
    std::vector<std::string> texts;
};

class RovaExamples : public ::testing::TestWithParam<Example> {};

// Pixels of the pages (PPM files of pdftoppm) close to a colour.
long CountPixels(const std::vector<std::string>& pages, int r, int g, int b, int tolerance) {
    long n = 0;
    for (const std::string& page : pages) {
        std::ifstream in(page, std::ios::binary);
        std::string magic;
        int w = 0, h = 0, max = 0;
        in >> magic >> w >> h >> max;
        in.get();
        if (magic != "P6" || max != 255) return -1;
        const std::vector<unsigned char> px((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::size_t i = 0; i + 2 < px.size(); i += 3)
            if (std::abs(px[i] - r) <= tolerance && std::abs(px[i + 1] - g) <= tolerance &&
                std::abs(px[i + 2] - b) <= tolerance)
                ++n;
    }
    return n;
}

}  // namespace

TEST_P(RovaExamples, HostCalculatesTheExample) {
    const std::string name = GetParam().name;
    TempDir dir;
    const std::string pos = dir.file(name + ".qvx");
    std::filesystem::copy_file(std::string(KOSTRA_SOURCE_DIR) + "/examples/rova/" + name + ".qvx", pos);
    int status = -1;
    const std::string out = RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + pos + "'", &status);
    // A position whose checks do not all hold ends with 3, after the lines naming them.
    ASSERT_EQ(status, GetParam().unsatisfied.empty() ? 0 : 3) << out;
    EXPECT_NE(out.find(pos + ": gerechnet"), std::string::npos) << out;
    for (const std::string& check : GetParam().unsatisfied) EXPECT_NE(out.find("\n  " + check + "\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("kostra: ["), std::string::npos) << out;  // no message box

    const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
    ASSERT_NE(doc, 0);
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    int checks = 0;
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(result, "Nachweis"); e; e = QVDOM_FindNextChild(e, "Nachweis")) ++checks;
    EXPECT_EQ(checks, GetParam().checks);
    EXPECT_FALSE(QVDOM_HasAttr(result, "abbruch"));
    QVDOM_CloseDoc(doc);

    const std::string report = dir.file(name + ".rtf");
    EXPECT_EQ(ReadFileBytes(report).rfind("{\\rtf1", 0), 0u);
    // Every page kept as a picture for review.
    TempDir pdf;
    const OfficeReading reading = ReadWithOffice(report, pdf, name);
    if (!reading.skip.empty()) GTEST_SKIP() << reading.skip;
    const std::string& text = reading.text;
    for (const std::string& t : GetParam().texts) EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    if (!GetParam().pictures) return;

    // The pages as pictures: the section's grey and its red bars, the light
    // grey tension zones of the diagrams and the blue axis cross show.
    RunCommand("pdftoppm -r 60 '" + pdf.file(name + ".pdf") + "' '" + pdf.file("page") + "'", &status);
    ASSERT_EQ(status, 0);
    std::vector<std::string> pages;
    for (const auto& entry : std::filesystem::directory_iterator(pdf.path()))
        if (entry.path().extension() == ".ppm") pages.push_back(entry.path().string());
    ASSERT_FALSE(pages.empty());
    EXPECT_GT(CountPixels(pages, 192, 192, 192, 3), 2000);  // the section, the diagrams' compression zones
    EXPECT_GT(CountPixels(pages, 244, 244, 244, 2), 2000);  // the tension zones
    EXPECT_GT(CountPixels(pages, 255, 0, 0, 40), 10);       // the bars
    EXPECT_GT(CountPixels(pages, 0, 0, 255, 40), 20);       // the axis cross
}

INSTANTIATE_TEST_SUITE_P(Examples, RovaExamples,
                         ::testing::Values(Example{"plattenbalken", 6,
                                                   // The second collective cracks the beam in state I:
                                                   // σ_ct = 6.89 MN/m² > f_ctm = 2.90 MN/m² (C30/37, EC2 Table 3.1);
                                                   // the state-II checks govern.
                                                   {"Nachweis Spannungen nach Z I für LastKollektiv 2: gerissen, "
                                                    "maßgebend sind die Nachweise im Zustand II"},
                                                   true,
                                                   {"ε", "σ", "‰", "θ", "⇒", "MN/m²", "V", "Nachweis erfüllt",
                                                    "Rissnachweis erfüllt", "Spannungsnachweis erfüllt",
                                                    "Position: plattenbalken – Unterzug Achse B", "EC2:2005"}},
                                           Example{"platte", 3, {}, false,
                                                   {"ε", "‰", "θ", "Nachweis erfüllt",
                                                    "Position: platte – Decke über Keller, Feldmitte"}}),
                         [](const ::testing::TestParamInfo<Example>& info) { return std::string(info.param.name); });
