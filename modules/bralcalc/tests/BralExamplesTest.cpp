// The two examples of examples/bral/: a "B1" corbel under EC2 NA (DE) and a
// "B2" beam end under DIN 1045-1. Through the host ("kostra calc", once the
// corbel module is built) by the cases every module's examples tests share
// (ModuleExamplesCases.h); through the library as the frame binds it (by the
// program record's names, "BralCalc.dll" and "calcFunc") here: every group
// and key the corbel module reads is there with the values worked by hand,
// the report converts in LibreOffice, and the stops leave the rest of the
// file as it was.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "ModuleExamplesCases.h"
#include "OfficeReading.h"
#include "PictureFolder.h"
#include "TempDir.h"
#include "frame/CCalcDLL.h"
#include "frame/CProgDB.h"
#include "qvdom/qvdom.h"

using kostra::testing::BundledExample;
using kostra::testing::EditedExample;
using kostra::testing::OfficeReading;
using kostra::testing::PicturePath;
using kostra::testing::ReadFileBytes;
using kostra::testing::ReadWithOffice;
using kostra::testing::RunCommand;
using kostra::testing::TempDir;
namespace fs = std::filesystem;

namespace {

std::string example(const std::string& name) { return std::string(KOSTRA_SOURCE_DIR) + "/examples/bral/" + name; }

// Calculates the position file as the frame would: the routine the program
// record of the position's module names, bound by name, then the document
// saved. (The program database keeps the record only once the module is built.)
// A stopped calculation answers 0, which the frame counts as failed.
void calculate(const std::string& position, int withOutput,
               CCalcDLL::CallResult expected = CCalcDLL::CallResult::Done) {
    const QVDOMHANDLE doc = QVDOM_OpenDoc(position);
    ASSERT_NE(doc, 0);
    const std::string module = QVDOM_GetString(QVDOM_GetRootElement(doc), "modulename");
    CProgInfo record;
    ASSERT_EQ(ReadProgramInformationFile(std::string(KOSTRA_SOURCE_DIR) + "/data/pi/DlgBral_" + module + ".pi", record),
              "");
    ASSERT_EQ(record.shortProgName, "BRAL");
    {
        CCalcDLL routine(record.calcDLLName, record.calcProcName);
        EXPECT_TRUE(routine.HasRoutine());
        EXPECT_EQ(routine.Call(doc, withOutput), expected);
    }
    EXPECT_EQ(QVDOM_SaveDoc(doc), 1);
    QVDOM_CloseDoc(doc);
}

// What the module reads of "result" (every key of its record), present for
// these two examples, with the values of the hand calculations below.
struct Key {
    const char* path;  // element below "result"
    const char* key;
    double value;      // -1: only present
};

// Corbel: FEd = 1.35·280 + 1.5·120 = 558 kN, HEd = 1.35·28 + 1.5·12 = 55.8 kN
// at aH = 5 + 2 cm above the tie: x1 = 20 + 7·0.1 = 20.7 cm; θ = 60°:
// Ftd = 55.8 + 558/tan 60° = 377.96 kN, As = 377.96/434.78 = 8.6931 cm²,
// 3 Ø 20 = 9.42 cm²; strut 558/sin 60° = 644.32 kN against 0.75 · 0.85·35/1.5
// = 14.875 MN/m² over (0.20 sin 60° + 0.10 cos 60°) · 0.40 m = 1328.07 kN;
// bearing 0.558/(0.20·0.25) = 11.16 MN/m², allowed 14.875; ac = 20 <= 27.5:
// horizontal links 0.5 · 8.6931 = 4.3466 cm², 6 Ø 10 = 4.71 cm².
const std::vector<Key> kCorbel = {
    {"konsole", "typ", -1},
    {"konsole/zuggurt", "z_oben", 377.96},       {"konsole/zuggurt", "as_oben", 8.6931},
    {"konsole/zuggurt", "n_oben", 3},            {"konsole/zuggurt", "asv_oben", 9.4248},
    {"konsole/druckstrebe", "neigung", 60},      {"konsole/druckstrebe", "aufzunehmen", 644.32},
    {"konsole/druckstrebe", "aufnehmbar", 1328.07},
    {"konsole/auflager", "vorh_sigma", 11.16},   {"konsole/auflager", "zul_sigma", 14.875},
    {"konsole/buegel", "richtung", 2},           {"konsole/buegel", "as_horizontal", 4.3466},
    {"konsole/buegel", "n_horizontal", 6},       {"konsole/buegel", "asv_horizontal", 4.7124},
};
// Beam end: R = 1.35·160 + 1.5·90 = 351 kN, θ = 50°: nib and beam ties
// 351/tan 50° = 294.52 kN (6.7740 cm², 4 Ø 16 and 3 Ø 20), hanger 351 kN
// (8.0730 cm², 8 Ø 12), struts 351/sin 50° = 458.20 kN; strut capacity
// 0.75 · 0.85·40/1.5 = 17.0 MN/m² over (0.24 sin 50° + 0.10 cos 50°) · 0.30 m
// = 1265.46 kN; aA = 12 <= 20: horizontal links 0.5 · 6.7740 = 3.3870 cm².
const std::vector<Key> kBeam = {
    {"balken", "typ", -1},
    {"balken/zuggurt", "z_unten", 294.52},        {"balken/zuggurt", "as_unten", 6.7740},
    {"balken/zuggurt", "n_unten", 4},             {"balken/zuggurt", "asv_unten", 8.0425},
    {"balken/zuggurt", "z_unten_balken", 294.52}, {"balken/zuggurt", "as_unten_balken", 6.7740},
    {"balken/zuggurt", "n_unten_balken", 3},      {"balken/zuggurt", "asv_unten_balken", 9.4248},
    {"balken/druckstrebe", "neigung", 50},        {"balken/druckstrebe", "aufzunehmen", 458.20},
    {"balken/druckstrebe", "aufnehmbar", 1265.46}, {"balken/druckstrebe", "im_balken", 458.20},
    {"balken/buegel", "richtung", 2},             {"balken/buegel", "as_horizontal", 3.3870},
    {"balken/aufhaengung", "z_aufhaengung", 351}, {"balken/aufhaengung", "as_aufhaengung", 8.0730},
    {"balken/aufhaengung", "n_aufhaengung", 8},   {"balken/aufhaengung", "asv_aufhaengung", 9.0478},
};

QVDOMHANDLE below(QVDOMHANDLE e, const std::string& path) {
    std::size_t start = 0;
    while (e && start <= path.size()) {
        const std::size_t cut = path.find('/', start);
        e = QVDOM_FindFirstChild(e, path.substr(start, cut - start));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    return e;
}

// The stored "result" of a calculation whose checks are met.
void expectResultOf(QVDOMHANDLE result, const std::vector<Key>& keys) {
    EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 0);
    EXPECT_EQ(QVDOM_GetString(result, "message"), "Berechnung fehlerfrei");
    for (const Key& k : keys) {
        const QVDOMHANDLE e = below(result, k.path);
        ASSERT_NE(e, 0) << k.path;
        EXPECT_TRUE(QVDOM_HasAttr(e, k.key)) << k.path << " " << k.key;
        if (k.value >= 0) {
            EXPECT_NEAR(QVDOM_GetDouble(e, k.key), k.value, 0.01) << k.path << " " << k.key;
        }
    }
}

void expectResult(const std::string& position, const std::vector<Key>& keys) {
    const QVDOMHANDLE doc = QVDOM_OpenDoc(position);
    ASSERT_NE(doc, 0);
    expectResultOf(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result"), keys);
    QVDOM_CloseDoc(doc);
}

struct Example {
    const char* file;
    const std::vector<Key>* keys;
};
void PrintTo(const Example& e, std::ostream* os) { *os << e.file; }
class BralExamples : public ::testing::TestWithParam<Example> {};


// The corbel module as its examples tests through the host see it: both
// examples calculate with their checks met; each report holds the
// strut-and-tie sketch (the 2D sketch, a metafile, seen by the view title
// it draws, which the report's own text never writes) and the 3D sketch (a
// bitmap), as one calculated on the screen does; the results hold the keys
// worked by hand above.
struct BralExamplesThroughTheHost {
    static constexpr const char* kFolder = "bral";
    static constexpr const char* kModule = "DlgBral.so";
    static constexpr const char* kCalculated = ": gerechnet - Berechnung fehlerfrei\n";
    // The sketches are also written beside the position (konsole2D.emf, konsole3D.bmp).
    static constexpr bool kPicturesInTheReportOnly = false;
    static std::vector<BundledExample> Examples() {
        return {{"konsole", {}, nullptr, kostra::testing::PictureCount{1, 1}, {"Seitenansicht (XZ-Ebene)"}},
                {"ausklinkung", {}, nullptr, kostra::testing::PictureCount{1, 1}, {"Seitenansicht (XZ-Ebene)"}}};
    }
    static void ExpectResults(const BundledExample& e, QVDOMHANDLE result) {
        expectResultOf(result, std::string(e.name) == "konsole" ? kCorbel : kBeam);
    }
    static std::string AsGolden(const std::string& rtf) { return rtf; }
    static void ExpectReport(const BundledExample&, const std::string&) {}
    static void ExpectPages(const BundledExample&, const OfficeReading&) {}
    // The stops the library names (see LeaveTheRestOfTheFileUnchanged
    // below), as the host says them.
    static std::vector<EditedExample> Refused() {
        return {{"strut inclination", "konsole", {{"dsn_k=\"60\"", "dsn_k=\"30\""}},
                 {"Druckstrebenneigung 30.00° liegt außerhalb der Grenzen 45.00° bis 68.20° (EC2 J.3 (2))."}},
                {"load distance of the notch", "ausklinkung", {{" a_b=\"12\"", " a_b=\"-3\""}},
                 {"Lastabstand der Ausklinkung aA = -3.00 cm <= 0."}}};
    }
    // A corbel whose strut and bearing cannot carry five times the example's
    // vertical loads (F_Ed = 1.35 · 1400 + 1.5 · 600 = 2790 kN): the failing
    // checks named, the report with its sketches as one that passes.
    static std::vector<EditedExample> Failing() {
        return {{"five times the vertical loads", "konsole",
                 {{"fvg=\"280\" fhg=\"28\" fvq=\"120\"", "fvg=\"1400\" fhg=\"28\" fvq=\"600\""}},
                 {"Druckstrebe", "Auflagerpressung"}, {}, {"Seitenansicht (XZ-Ebene)"}, true}};
    }
};

}  // namespace

TEST_P(BralExamples, CalculatedThroughTheRecordsLibrary) {
    const Example& e = GetParam();
    TempDir dir;
    const std::string position = dir.file(e.file);
    fs::copy_file(example(e.file), position);
    calculate(position, 1);
    expectResult(position, *e.keys);
    const std::string report = position.substr(0, position.size() - 4) + ".rtf";
    ASSERT_TRUE(fs::exists(report));

    const std::string name = fs::path(report).stem().string();
    // The pages as pictures for review; the symbols that once stood as
    // ASCII ("gamma_c", "theta"), the position and the verdicts show.
    TempDir pdf;
    const OfficeReading reading = ReadWithOffice(report, pdf, name);
    if (!reading.skip.empty()) GTEST_SKIP() << reading.skip;
    const std::string& text = reading.text;
    for (const std::string& t :
         std::vector<std::string>{"γ_c", "θ", "σ", "Position: " + name, "Druckstrebe: F = ", ": erfüllt"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    for (const char* t : {"gamma", "theta", "sigma"}) EXPECT_EQ(text.find(t), std::string::npos) << t;
}

namespace {

std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// An example edited as a person would, calculated by "kostra calc": its exit
// status, what the host said, the stored message and the report's text.
struct EditedRun {
    int status = -1;
    std::string out, message, report, skip;
};
EditedRun runEdited(const char* file, const std::vector<std::pair<std::string, std::string>>& edits,
                    const std::string& picture) {
    EditedRun run;
    TempDir dir;
    std::string text = ReadFileBytes(example(file));
    for (const auto& [from, to] : edits) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    const std::string position = dir.write(file, text);
    run.out = RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + position + "'", &run.status);
    run.out = replaceAll(run.out, position, "POS");
    const QVDOMHANDLE doc = QVDOM_OpenDoc(position);
    if (!doc) return run;
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 0);
    run.message = QVDOM_GetString(result, "message");
    QVDOM_CloseDoc(doc);
    TempDir pdf;
    const OfficeReading reading = ReadWithOffice(dir.file(fs::path(file).stem().string() + ".rtf"), pdf, picture);
    run.skip = reading.skip;
    // Lines as the report has them, not as the page breaks them.
    run.report = replaceAll(reading.text, "\n", " ");
    return run;
}

}  // namespace

// A tie or link the model needs with neither a bar diameter nor an area
// chosen: what is built is not checked against the area it needs, which is
// a check not made, never met: "kostra calc" names it after "nicht erfüllt"
// (exit 3), the result stores it and the report says "nicht nachgewiesen"
// in red. Where the model needs no such reinforcement, nothing is left
// unchecked. Areas by hand as above: the corbel's top tie 8.69 cm², its
// horizontal links 4.35 cm², the beam end's hanger 8.07 cm²; with half the
// load hung up (aufh 50) and no horizontal force the top tie carries HEd +
// (1 - 2 · 0.5) FEd / tan θ = 0 (links 0.5 · 0 = 0) and the suspension
// 0.5 · 558 / sin 60° = 322.16 kN.
TEST(BralExampleUnchecked, AReinforcementWithoutBarsIsNotProven) {
    if (!fs::exists(std::string(KOSTRA_BIN_DIR) + "/DlgBral.so")) GTEST_SKIP() << "the corbel module is not built";
    const struct {
        const char* what;
        const char* file;
        std::vector<std::pair<std::string, std::string>> edits;
        int status;
        const char* check;   // the check not proven, "" for none
        const char* report;  // its line in the report
    } cases[] = {
        {"corbel, top tie", "konsole.qvx", {{"doz=\"20\"", "doz=\"0\""}}, 3,
         "Zugband oben nicht nachgewiesen (weder Stabdurchmesser noch Fläche gewählt)",
         "Zugband oben: erf. As = 8.69 cm², weder Stabdurchmesser noch Fläche gewählt: nicht nachgewiesen"},
        {"corbel, links", "konsole.qvx", {{"dh=\"10\"", "dh=\"0\""}}, 3,
         "Bügel horizontal nicht nachgewiesen (weder Stabdurchmesser noch Fläche gewählt)",
         "Bügel: erf. As,lnk = 4.35 cm², weder Stabdurchmesser noch Fläche gewählt: nicht nachgewiesen"},
        {"beam end, hanger", "ausklinkung.qvx", {{"ds=\"12\"", "ds=\"0\""}}, 3,
         "Aufhängebewehrung nicht nachgewiesen (weder Stabdurchmesser noch Fläche gewählt)",
         "Aufhängebewehrung: erf. As = 8.07 cm², weder Stabdurchmesser noch Fläche gewählt: nicht nachgewiesen"},
        {"corbel without a top tie force", "konsole.qvx",
         {{"aufh=\"0\"", "aufh=\"50\""}, {"fhg=\"28\"", "fhg=\"0\""}, {"fhq=\"12\"", "fhq=\"0\""},
          {"doz=\"20\"", "doz=\"0\""}, {"dh=\"10\"", "dh=\"0\""}},
         0, "", "Zugband oben: Z = 0.00 kN, keine Bewehrung erforderlich."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const EditedRun run = runEdited(c.file, c.edits, std::string("unchecked_") + fs::path(c.file).stem().string());
        EXPECT_EQ(run.status, c.status) << run.out;
        if (*c.check) {
            EXPECT_NE(run.out.find(std::string("POS: gerechnet - nicht erfüllt:\n  ") + c.check + "\n"),
                      std::string::npos)
                << run.out;
            EXPECT_EQ(run.message, std::string("Nachweis nicht erfüllt: ") + c.check);
        } else {
            EXPECT_NE(run.out.find("POS: gerechnet - Berechnung fehlerfrei"), std::string::npos) << run.out;
            EXPECT_EQ(run.message, "Berechnung fehlerfrei");
        }
        if (!run.skip.empty()) GTEST_SKIP() << run.skip;
        EXPECT_NE(run.report.find(c.report), std::string::npos) << run.report;
        EXPECT_EQ(run.report.find("Nicht erfüllte Nachweise") != std::string::npos, *c.check != 0) << run.report;
    }
}

// What a person types as the chosen area ("gewählt: As") is the provided
// area of its check, whatever bars the design would count: below the area
// needed the check is not met (exit 3, "nicht erfüllt" in the line, the
// result and the report, beside the chosen area), at it the check holds.
// Areas by hand as above: the corbel's top tie 8.69 cm² and its horizontal
// links 4.35 cm², the beam end's hanger 8.07 cm² and its tie in the beam
// 6.77 cm². The report prints the chosen areas in "Gewählte Bewehrung" and
// says that the bars' arrangement in the width is not checked.
TEST(BralExampleChosen, TheChosenAreaIsWhatIsChecked) {
    if (!fs::exists(std::string(KOSTRA_BIN_DIR) + "/DlgBral.so")) GTEST_SKIP() << "the corbel module is not built";
    const struct {
        const char* what;
        const char* file;
        std::vector<std::pair<std::string, std::string>> edits;
        const char* failed;                // the checks not met, "" for none
        std::vector<const char*> report;   // lines of the report
    } cases[] = {
        {"corbel, top tie 5.00 and links 1.00", "konsole.qvx",
         {{"asoz=\"0\"", "asoz=\"5\""}, {"ash=\"0\"", "ash=\"1\""}}, "Zugband oben, Bügel horizontal",
         {"Zugband oben: erf. As = 8.69 cm² > vorh. As = 5.00 cm² (gewählt): nicht erfüllt",
          "Bügel: erf. As,lnk = 4.35 cm² > vorh. As = 1.00 cm² (gewählt): nicht erfüllt", "Gewählte Bewehrung",
          "Anordnung der Stäbe (lichter Stababstand, Lagen) in der Breite b = 40.00 cm: nicht nachgewiesen"}},
        {"corbel, top tie and links as needed", "konsole.qvx",
         {{"asoz=\"0\"", "asoz=\"8.69\""}, {"ash=\"0\"", "ash=\"4.35\""}}, "",
         {"Zugband oben: erf. As = 8.69 cm² ≤ vorh. As = 8.69 cm² (gewählt): erfüllt",
          "Bügel: erf. As,lnk = 4.35 cm² ≤ vorh. As = 4.35 cm² (gewählt): erfüllt"}},
        {"beam end, hanger 8.00, tie in the beam 7.00", "ausklinkung.qvx",
         {{"ass=\"0\"", "ass=\"8\""}, {"asuz=\"0\"", "asuz=\"7\""}}, "Aufhängebewehrung",
         {"Aufhängebewehrung: erf. As = 8.07 cm² > vorh. As = 8.00 cm² (gewählt): nicht erfüllt",
          "Zugband unten im Balken: erf. As = 6.77 cm² ≤ vorh. As = 7.00 cm² (gewählt): erfüllt",
          "Anordnung der Stäbe (lichter Stababstand, Lagen) in der Breite b = 30.00 cm: nicht nachgewiesen"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const EditedRun run = runEdited(c.file, c.edits, std::string("chosen_") + fs::path(c.file).stem().string());
        if (*c.failed) {
            EXPECT_EQ(run.status, 3) << run.out;
            EXPECT_EQ(run.message, std::string("Nachweis nicht erfüllt: ") + c.failed);
            EXPECT_NE(run.out.find("POS: gerechnet - nicht erfüllt:"), std::string::npos) << run.out;
        } else {
            EXPECT_EQ(run.status, 0) << run.out;
            EXPECT_EQ(run.message, "Berechnung fehlerfrei");
        }
        if (!run.skip.empty()) GTEST_SKIP() << run.skip;
        for (const char* line : c.report) EXPECT_NE(run.report.find(line), std::string::npos) << line << "\n" << run.report;
    }
}

INSTANTIATE_TYPED_TEST_SUITE_P(Bral, ModuleExamplesCases, BralExamplesThroughTheHost);

INSTANTIATE_TEST_SUITE_P(Examples, BralExamples,
                         ::testing::Values(Example{"konsole.qvx", &kCorbel}, Example{"ausklinkung.qvx", &kBeam}),
                         [](const auto& info) { const std::string f = info.param.file; return f.substr(0, f.find('.')); });

// Each stop as the example file gets it: the saved file holds "result" with
// "abbruch" 1 and the message, and is otherwise the file it was.
TEST(BralExampleStops, LeaveTheRestOfTheFileUnchanged) {
    const struct {
        const char* file;
        const char* element;
        const char* key;
        const char* value;
        const char* message;
    } cases[] = {
        {"konsole.qvx", "geom", "dsn_k", "30",
         "Druckstrebenneigung 30.00° liegt außerhalb der Grenzen 45.00° bis 68.20° (EC2 J.3 (2))."},
        {"konsole.qvx", "geom", "aufh", "150", "Anteil der Schrägaufhängung 150.00 % liegt nicht zwischen 0 und 100 %."},
        {"konsole.qvx", "geom", "sap", "0", "Sicherheitsbeiwert für die Auflagerpressung <= 0."},
        {"konsole.qvx", "geom", "hoehea_k", "0",
         "Geometrie der Konsole fehlt: Konsole Höhe Anschnitt (hoehea_k) = 0.00 cm <= 0."},
        {"ausklinkung.qvx", "geom", "a_b", "-3", "Lastabstand der Ausklinkung aA = -3.00 cm <= 0."},
        {"ausklinkung.qvx", "geom", "sdsn", "0", "Sicherheitsbeiwert für den Druckstrebennachweis <= 0."},
        {"ausklinkung.qvx", "mate", "", "", "Material fehlt: Beton des Balkens (beton_balken)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.element + " " + c.key);
        TempDir dir;
        const std::string position = dir.file(c.file);
        const QVDOMHANDLE doc = QVDOM_OpenDoc(example(c.file));
        const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
        if (*c.key) QVDOM_SetString(QVDOM_FindFirstChild(input, c.element), c.key, c.value);
        else QVDOM_DeleteAllElements(input, c.element);
        ASSERT_EQ(QVDOM_SaveDocAs(doc, position), 1);
        QVDOM_CloseDoc(doc);
        const std::string before = ReadFileBytes(position);

        calculate(position, 1, CCalcDLL::CallResult::Failed);
        const QVDOMHANDLE after = QVDOM_OpenDoc(position);
        const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(after), "result");
        EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 1);
        EXPECT_EQ(QVDOM_GetString(result, "message"), c.message);
        EXPECT_EQ(QVDOM_GetFirstChild(result), 0);
        QVDOM_DeleteElement(result);
        ASSERT_EQ(QVDOM_SaveDoc(after), 1);
        QVDOM_CloseDoc(after);
        EXPECT_EQ(ReadFileBytes(position), before);
        EXPECT_FALSE(fs::exists(dir.file(fs::path(c.file).stem().string() + ".rtf")));
    }
}
