// The host on the module's two examples by the cases every module's
// examples tests share (ModuleExamplesCases.h): "kostra calc" calculates
// each into its report, the results stand in the position, and LibreOffice
// reads the report; the T-beam's pictures show on its pages.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ModuleExamplesCases.h"
#include "OfficeReading.h"
#include "PictureFolder.h"
#include "TempDir.h"
#include "qvdom/qvdom.h"

using kostra::testing::BundledExample;
using kostra::testing::EditedExample;
using kostra::testing::OfficeReading;
using kostra::testing::PicturePath;
using kostra::testing::ReadFileBytes;
using kostra::testing::ReadWithOffice;
using kostra::testing::RunCommand;
using kostra::testing::TempDir;

namespace {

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

// The cross-section module as its examples tests through the host see it:
// the T-beam's second collective cracks the beam in state I, σ_ct = 6.89
// MN/m² > f_ctm = 2.90 MN/m² (C30/37, EC2 Table 3.1), so the state-II checks
// govern and "kostra calc" names it (exit 3); the plate's checks hold. The
// pages show the symbols (blank where a reader lacks the Symbol font) and
// the verdicts; the T-beam's the section and its diagrams.
struct RovaExamples {
    static constexpr const char* kFolder = "rova";
    static constexpr const char* kModule = "DlgRova.so";
    static constexpr const char* kCalculated = ": gerechnet\n";
    static constexpr bool kPicturesInTheReportOnly = true;
    static std::vector<BundledExample> Examples() {
        return {{"plattenbalken",
                 {"Nachweis Spannungen nach Z I für LastKollektiv 2: gerissen, maßgebend sind die Nachweise im "
                  "Zustand II"},
                 nullptr,
                 std::nullopt,
                 {"ε", "σ", "‰", "θ", "⇒", "MN/m²", "V", "Nachweis erfüllt", "Rissnachweis erfüllt",
                  "Spannungsnachweis erfüllt", "Position: plattenbalken – Unterzug Achse B", "EC2:2005"}},
                {"platte",
                 {},
                 nullptr,
                 std::nullopt,
                 {"ε", "‰", "θ", "Nachweis erfüllt", "Position: platte – Decke über Keller, Feldmitte"}}};
    }
    // Its checks, each a "Nachweis", and no stop at all.
    static void ExpectResults(const BundledExample& e, QVDOMHANDLE result) {
        int checks = 0;
        for (QVDOMHANDLE c = QVDOM_FindFirstChild(result, "Nachweis"); c; c = QVDOM_FindNextChild(c, "Nachweis"))
            ++checks;
        EXPECT_EQ(checks, std::string(e.name) == "plattenbalken" ? 6 : 3);
        EXPECT_FALSE(QVDOM_HasAttr(result, "abbruch"));
    }
    static std::string AsGolden(const std::string& rtf) { return rtf; }
    static void ExpectReport(const BundledExample&, const std::string&) {}
    // The T-beam's pages as pictures: the section's grey and its red bars,
    // the light grey tension zones of the diagrams and the blue axis cross show.
    static void ExpectPages(const BundledExample& e, const OfficeReading& reading) {
        if (std::string(e.name) != "plattenbalken") return;
        TempDir ppm;
        int status = -1;
        RunCommand("pdftoppm -r 60 '" + reading.pdf + "' '" + ppm.file("page") + "'", &status);
        ASSERT_EQ(status, 0);
        std::vector<std::string> pages;
        for (const auto& entry : std::filesystem::directory_iterator(ppm.path()))
            if (entry.path().extension() == ".ppm") pages.push_back(entry.path().string());
        ASSERT_FALSE(pages.empty());
        EXPECT_GT(CountPixels(pages, 192, 192, 192, 3), 2000);  // the section, the diagrams' compression zones
        EXPECT_GT(CountPixels(pages, 244, 244, 244, 2), 2000);  // the tension zones
        EXPECT_GT(CountPixels(pages, 255, 0, 0, 40), 10);       // the bars
        EXPECT_GT(CountPixels(pages, 0, 0, 255, 40), 20);       // the axis cross
    }
    static std::vector<EditedExample> Refused() { return {}; }
    static std::vector<EditedExample> Failing() { return {}; }
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Rova, ModuleExamplesCases, RovaExamples);
