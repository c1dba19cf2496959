#pragma once
// The cases of a module's examples tests that every module answers alike,
// written once over the module's description: the host ("kostra calc")
// calculates each example the module bundles in examples/ with the exit
// status and verdict expected, stores its results, writes its report (the
// golden one, where the module keeps one, with the pictures it should hold)
// and LibreOffice shows its symbols, position and verdicts; a second run
// gives the same results; an example edited into what the calculation
// refuses stops with the module's message; one edited so that checks fail
// names them. A module describes itself:
//   struct Module {
//       static constexpr const char* kFolder = "...";    // below examples/
//       static constexpr const char* kModule = "...";    // its library next to the host ("DlgBral.so")
//       // What "kostra calc" says after the position's name where every
//       // check holds (": gerechnet\n").
//       static constexpr const char* kCalculated = "...";
//       // Whether the report's pictures are in the report alone, no picture
//       // file left beside the position.
//       static constexpr bool kPicturesInTheReportOnly = ...;
//       static std::vector<kostra::testing::BundledExample> Examples();
//       // What the module reads of the stored "result" of the example.
//       static void ExpectResults(const kostra::testing::BundledExample& e, QVDOMHANDLE result);
//       // The report as its golden file holds it (pictures' bytes replaced
//       // where the module compares them apart).
//       static std::string AsGolden(const std::string& rtf);
//       // What the module checks of the report beyond its golden and pictures.
//       static void ExpectReport(const kostra::testing::BundledExample& e, const std::string& rtf);
//       // What the module checks of the report's pages beyond their texts.
//       static void ExpectPages(const kostra::testing::BundledExample& e,
//                               const kostra::testing::OfficeReading& reading);
//       static std::vector<kostra::testing::EditedExample> Refused();   // stop
//       static std::vector<kostra::testing::EditedExample> Failing();   // calculate, checks not met
//   };
// A test program runs them for its module with
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, ModuleExamplesCases, Module);
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Golden.h"
#include "OfficeReading.h"
#include "TempDir.h"
#include "qvdom/qvdom.h"

namespace kostra::testing {

// The sketch pictures of a report: metafiles (drawn as vectors) and bitmaps.
struct PictureCount {
    std::size_t emf = 0, bmp = 0;
};

// One example the module bundles.
struct BundledExample {
    const char* name;  // examples/<folder>/<name>.qvx
    // The checks that do not hold, as "kostra calc" names them after
    // "gerechnet - nicht erfüllt:"; none: it exits 0, else 3.
    std::vector<std::string> unsatisfied;
    const char* golden = nullptr;  // the report's golden file in the test's data; null: none kept
    std::optional<PictureCount> pictures = std::nullopt;  // in the report, where pinned
    // Texts the pages show, and texts they must not, once LibreOffice has read the report.
    std::vector<std::string> shown = {};
    std::vector<std::string> notShown = {};
};

// An example edited: each text of the file replaced.
struct EditedExample {
    const char* what;
    const char* example;  // examples/<folder>/<example>.qvx
    std::vector<std::pair<std::string, std::string>> edits;
    // Refused: the message after "abgebrochen - ". Failing: the checks named
    // after "nicht erfüllt:" (none where the edit leaves them met).
    std::vector<std::string> said;
    // Failing only: texts the stored result's message holds, and the pages show.
    std::vector<std::string> stored = {};
    std::vector<std::string> shown = {};
    bool keepsPictures = false;  // the report holds the example's pictures
};

// The whole element of the position file, "" where there is none.
inline std::string ElementXml(const std::string& position, const char* name) {
    const QVDOMHANDLE doc = QVDOM_OpenDoc(position);
    if (!doc) return "";
    const std::string xml = QVDOM_ToXml(doc);
    QVDOM_CloseDoc(doc);
    const std::size_t from = xml.find(std::string("<") + name);
    if (from == std::string::npos) return "";
    const std::string end = std::string("</") + name + ">";
    const std::size_t to = xml.find(end, from);
    return to == std::string::npos ? xml.substr(from, xml.find('>', from) + 1 - from)
                                   : xml.substr(from, to + end.size() - from);
}

inline std::size_t Occurrences(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The report's pictures counted in the RTF, none named as missing.
inline void ExpectPictures(const std::string& rtf, PictureCount want) {
    EXPECT_EQ(Occurrences(rtf, "{\\pict"), want.emf + want.bmp);
    EXPECT_EQ(Occurrences(rtf, "\\emfblip"), want.emf);
    EXPECT_EQ(Occurrences(rtf, "\\pngblip"), want.bmp);
    EXPECT_EQ(rtf.find("nicht gefunden"), std::string::npos);
}

// Each bitmap an image of the PDF LibreOffice makes (a metafile is drawn,
// not an image).
inline void ExpectBitmapsSeen(const OfficeReading& reading, PictureCount want) {
    int status = -1;
    const std::string list = RunCommand("pdfimages -list '" + reading.pdf + "'", &status);
    ASSERT_EQ(status, 0) << list;
    EXPECT_EQ(Occurrences(list, " image "), want.bmp) << list;
}

}  // namespace kostra::testing

// Outside a namespace, so that a test program names the suite as it stands.
template <class Module>
class ModuleExamplesCases : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(bin() + "/" + Module::kModule))
            GTEST_SKIP() << Module::kModule << " is not built";
    }
    static std::string bin() { return KOSTRA_BIN_DIR; }
    static std::string example(const std::string& name) {
        return std::string(KOSTRA_SOURCE_DIR) + "/examples/" + Module::kFolder + "/" + name + ".qvx";
    }
    // "kostra calc" on the position; its output.
    static std::string calc(const std::string& position, int* status, bool force = false) {
        return kostra::testing::RunCommand(bin() + "/kostra calc '" + position + "'" + (force ? " --force" : ""),
                                           status);
    }
    // The example with its edits as name.qvx in the folder; empty where an edit finds no text.
    static std::string edited(const kostra::testing::TempDir& dir, const kostra::testing::EditedExample& e) {
        std::string text = kostra::testing::ReadFileBytes(example(e.example));
        for (const auto& [from, to] : e.edits) {
            const std::size_t at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at == std::string::npos) return "";
            text.replace(at, from.size(), to);
        }
        return dir.write(std::string(e.example) + ".qvx", text);
    }
};

TYPED_TEST_SUITE_P(ModuleExamplesCases);

// Each example through the host: the exit status and the checks named, no
// message box; "result" stored without a stop and read as the module reads
// it; the report an RTF (the golden one where the module keeps one) with
// its pictures (and no picture file left beside it where the module keeps
// them in the report alone); its pages with their
// texts, once LibreOffice has read it.
TYPED_TEST_P(ModuleExamplesCases, EachExampleCalculatesThroughTheHost) {
    using Module = TypeParam;
    namespace kt = kostra::testing;
    std::string skipped;
    for (const kt::BundledExample& e : Module::Examples()) {
        SCOPED_TRACE(e.name);
        kt::TempDir dir;
        const std::string pos = dir.file(std::string(e.name) + ".qvx");
        std::filesystem::copy_file(this->example(e.name), pos);
        int status = -1;
        const std::string out = this->calc(pos, &status);
        ASSERT_EQ(status, e.unsatisfied.empty() ? 0 : 3) << out;
        if (e.unsatisfied.empty()) {
            EXPECT_NE(out.find(pos + Module::kCalculated), std::string::npos) << out;
            EXPECT_EQ(out.find("nicht erfüllt"), std::string::npos) << out;
        } else {
            EXPECT_NE(out.find(pos + ": gerechnet - nicht erfüllt:\n"), std::string::npos) << out;
            for (const std::string& check : e.unsatisfied)
                EXPECT_NE(out.find("\n  " + check + "\n"), std::string::npos) << check << "\n" << out;
        }
        EXPECT_EQ(out.find("kostra: ["), std::string::npos) << out;  // no message box

        const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
        ASSERT_NE(doc, 0);
        const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
        EXPECT_NE(result, 0);
        EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 0);
        if (result) Module::ExpectResults(e, result);
        QVDOM_CloseDoc(doc);

        const std::string report = dir.file(std::string(e.name) + ".rtf");
        const std::string rtf = kt::ReadFileBytes(report);
        EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
        if (e.golden) {
            EXPECT_TRUE(kt::MatchesGolden(Module::AsGolden(rtf), std::string(KOSTRA_TEST_DATA) + "/" + e.golden));
        }
        if (e.pictures) kt::ExpectPictures(rtf, *e.pictures);
        Module::ExpectReport(e, rtf);
        if constexpr (Module::kPicturesInTheReportOnly) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
                EXPECT_TRUE(entry.path().extension() != ".emf" && entry.path().extension() != ".bmp") << entry.path();
            }
        }

        // The pages, kept as pictures for review.
        kt::TempDir pdf;
        const kt::OfficeReading reading = kt::ReadWithOffice(report, pdf, e.name);
        if (!reading.skip.empty()) {
            skipped = reading.skip;
            continue;
        }
        for (const std::string& t : e.shown)
            EXPECT_NE(reading.text.find(t), std::string::npos) << t << "\n" << reading.text;
        for (const std::string& t : e.notShown)
            EXPECT_EQ(reading.text.find(t), std::string::npos) << t << "\n" << reading.text;
        if (e.pictures) kt::ExpectBitmapsSeen(reading, *e.pictures);
        Module::ExpectPages(e, reading);
    }
    if (!skipped.empty()) GTEST_SKIP() << skipped;
}

// A second run of each example gives the same results.
TYPED_TEST_P(ModuleExamplesCases, ASecondRunGivesTheSameResults) {
    using Module = TypeParam;
    for (const kostra::testing::BundledExample& e : Module::Examples()) {
        SCOPED_TRACE(e.name);
        kostra::testing::TempDir dir;
        const std::string pos = dir.file(std::string(e.name) + ".qvx");
        std::filesystem::copy_file(this->example(e.name), pos);
        int status = -1;
        const std::string out = this->calc(pos, &status);
        const std::string first = kostra::testing::ElementXml(pos, "result");
        ASSERT_FALSE(first.empty()) << out;
        const int verdict = status;
        const std::string again = this->calc(pos, &status, true);
        EXPECT_EQ(status, verdict) << again;
        EXPECT_TRUE(kostra::testing::ElementXml(pos, "result") == first);
    }
}

// An example edited into what the calculation refuses: "kostra calc" exits
// 1 with the module's message after "abgebrochen - ", stores the stop with
// its message and no results in "result", writes no report; a second run
// says the same and leaves the input as the first left it.
TYPED_TEST_P(ModuleExamplesCases, ARefusedExampleStopsWithItsMessage) {
    using Module = TypeParam;
    namespace kt = kostra::testing;
    const std::vector<kt::EditedExample> refused = Module::Refused();
    if (refused.empty()) GTEST_SKIP() << "no edited example the module refuses is stated";
    for (const kt::EditedExample& c : refused) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.said.size(), 1u);
        const std::string& message = c.said.front();
        kt::TempDir dir;
        const std::string pos = this->edited(dir, c);
        ASSERT_FALSE(pos.empty());
        int status = -1;
        const std::string out = this->calc(pos, &status);
        EXPECT_EQ(status, 1) << out;
        EXPECT_NE(out.find(pos + ": abgebrochen - " + message), std::string::npos) << out;
        EXPECT_EQ(out.find(": gerechnet"), std::string::npos) << out;
        const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
        ASSERT_NE(doc, 0);
        const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
        EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 1);
        EXPECT_EQ(QVDOM_GetString(result, "message"), message);
        EXPECT_EQ(QVDOM_GetFirstChild(result), 0);
        QVDOM_CloseDoc(doc);
        EXPECT_FALSE(std::filesystem::exists(dir.file(std::string(c.example) + ".rtf")));

        const std::string input = kt::ElementXml(pos, "input");
        ASSERT_FALSE(input.empty());
        const std::string second = this->calc(pos, &status, true);
        EXPECT_EQ(status, 1) << second;
        EXPECT_NE(second.find(message), std::string::npos) << second;
        EXPECT_TRUE(kt::ElementXml(pos, "input") == input);
    }
}

// An example edited so that checks fail (or, beside it, edited so that they
// just hold): "kostra calc" exits 3 and names them after "nicht erfüllt:",
// the stored result's message and the report's pages say why, and the
// report keeps the example's pictures; where they hold, it exits 0.
TYPED_TEST_P(ModuleExamplesCases, AFailingCheckOfAnEditedExampleIsNamed) {
    using Module = TypeParam;
    namespace kt = kostra::testing;
    const std::vector<kt::EditedExample> failing = Module::Failing();
    if (failing.empty()) GTEST_SKIP() << "no edited example with failing checks is stated";
    std::string skipped;
    for (const kt::EditedExample& c : failing) {
        SCOPED_TRACE(c.what);
        kt::TempDir dir;
        const std::string pos = this->edited(dir, c);
        ASSERT_FALSE(pos.empty());
        int status = -1;
        const std::string out = this->calc(pos, &status);
        EXPECT_EQ(status, c.said.empty() ? 0 : 3) << out;
        if (c.said.empty()) {
            EXPECT_EQ(out.find("nicht erfüllt"), std::string::npos) << out;
        } else {
            std::string named = pos + ": gerechnet - nicht erfüllt:\n";
            for (const std::string& check : c.said) named += "  " + check + "\n";
            EXPECT_NE(out.find(named), std::string::npos) << out;
        }
        const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
        ASSERT_NE(doc, 0);
        const std::string message =
            QVDOM_GetString(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result"), "message");
        QVDOM_CloseDoc(doc);
        for (const std::string& t : c.stored) EXPECT_NE(message.find(t), std::string::npos) << message;

        const std::string report = dir.file(std::string(c.example) + ".rtf");
        std::optional<kt::PictureCount> pictures;
        if (c.keepsPictures)
            for (const kt::BundledExample& e : Module::Examples())
                if (std::string(e.name) == c.example) pictures = e.pictures;
        ASSERT_EQ(c.keepsPictures, pictures.has_value()) << "the example's pictures are not pinned";
        if (pictures) kt::ExpectPictures(kt::ReadFileBytes(report), *pictures);
        if (c.shown.empty() && !pictures) continue;
        kt::TempDir pdf;
        const kt::OfficeReading reading = kt::ReadWithOffice(report, pdf, std::string("edited_") + c.example);
        if (!reading.skip.empty()) {
            skipped = reading.skip;
            continue;
        }
        for (const std::string& t : c.shown)
            EXPECT_NE(reading.text.find(t), std::string::npos) << t << "\n" << reading.text;
        if (pictures) kt::ExpectBitmapsSeen(reading, *pictures);
    }
    if (!skipped.empty()) GTEST_SKIP() << skipped;
}

// The module's first example with the calculation page of examples/uvex
// beside its input, its check failing, calculated with the page (the
// setting "buVEX" on): a page is common to every module, and its failing
// check was read "fehlerfrei", exit 0, errors="0". The run names the page's
// line after the module's own checks, exits 3, and stores both in the
// verdict and the header's error count. Hand values (the page, its macro
// written as its formula): M = 28.125 · 6² / 8 = 126.5625 kNm, As = M /
// (0.9 · 0.55 · 43.5) = 5.878 cm²; 2 Ø 16 = 4.021 cm²; 5.878 / 4.021 = 1.46.
TYPED_TEST_P(ModuleExamplesCases, AFailingCheckOfItsCalculationPageIsNamed) {
    using Module = TypeParam;
    namespace kt = kostra::testing;
    const kt::BundledExample e = Module::Examples().front();
    kt::TempDir dir, settings;
    const std::string pos = dir.file(std::string(e.name) + ".qvx");
    std::filesystem::copy_file(this->example(e.name), pos);
    {
        const QVDOMHANDLE page = QVDOM_OpenDoc(std::string(KOSTRA_SOURCE_DIR) + "/examples/uvex/traeger.qvx");
        const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
        ASSERT_NE(page, 0);
        ASSERT_NE(doc, 0);
        const QVDOMHANDLE from = QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(page), "input"), "uVEX");
        const QVDOMHANDLE uvex = QVDOM_AddChildElement(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "uVEX");
        QVDOM_CloneElementTree(from, uvex);
        const std::vector<unsigned char> bytes = QVDOM_GetBinDataVector(uvex, "rtfData");
        std::string text(bytes.begin(), bytes.end());
        for (const auto& [before, after] : {std::pair<std::string, std::string>{"@druckeas(3; 16)", "@druckeas(2; 16)"},
                                            {"@AsErf(M; d; fyd)", "M/(0,9*d*fyd/10)"}}) {
            ASSERT_NE(text.find(before), std::string::npos) << before;
            text.replace(text.find(before), before.size(), after);
        }
        QVDOM_SetBinData(uvex, "rtfData", static_cast<long>(text.size()), text.data(), 1);
        ASSERT_EQ(QVDOM_SaveDoc(doc), 1);
        QVDOM_CloseDoc(doc);
        QVDOM_CloseDoc(page);
    }
    settings.write("registry/HKEY_CURRENT_USER.xml",
                   "<registry>\n<key name=\"software\"><key name=\"QVI\"><key name=\"Kostra2005\">\n"
                   "<value name=\"buVEX\" type=\"1\" string=\"1\" />\n</key></key></key>\n</registry>\n");
    int status = -1;
    const std::string out =
        kt::RunCommand("KOSTRA_SETTINGS='" + settings.path() + "' " + this->bin() + "/kostra calc '" + pos + "'", &status);
    const std::string check = "Rechenseite: \"@checkmax(As/Asv) = 1.46\" [<1.00 Nicht erfüllt!]";
    EXPECT_EQ(status, 3) << out;
    std::string named = pos + ": gerechnet - nicht erfüllt:\n";
    for (const std::string& c : e.unsatisfied) named += "  " + c + "\n";
    EXPECT_NE(out.find(named + "  " + check + "\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("fehlerfrei"), std::string::npos) << out;

    const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
    ASSERT_NE(doc, 0);
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    std::vector<std::string> stored;
    const QVDOMHANDLE list = QVDOM_FindFirstChild(QVDOM_FindFirstChild(root, "result"), "nichtErfuellt");
    for (QVDOMHANDLE n = QVDOM_FindFirstChild(list, "nachweis"); n; n = QVDOM_FindNextChild(n, "nachweis"))
        stored.push_back(QVDOM_GetString(n, "text"));
    EXPECT_EQ(QVDOM_GetInt32(QVDOM_FindFirstChild(root, "info"), "errors"), static_cast<int>(e.unsatisfied.size()) + 1);
    QVDOM_CloseDoc(doc);
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.back(), check);
    EXPECT_EQ(stored.size(), e.unsatisfied.size() + 1);
    // The page is printed before the module's report, its verdict with it.
    EXPECT_NE(kt::ReadFileBytes(dir.file(std::string(e.name) + ".rtf")).find("@checkmax(As/Asv) = 1.46 [<1.00 Nicht erf\\'fcllt!]"),
              std::string::npos);
}

REGISTER_TYPED_TEST_SUITE_P(ModuleExamplesCases, EachExampleCalculatesThroughTheHost, ASecondRunGivesTheSameResults,
                            ARefusedExampleStopsWithItsMessage, AFailingCheckOfAnEditedExampleIsNamed,
                            AFailingCheckOfItsCalculationPageIsNamed);
