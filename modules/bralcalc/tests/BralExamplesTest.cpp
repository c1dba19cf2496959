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

// A tie or link the model needs without a chosen bar diameter: its bars are
// not checked against the area it needs, which is a check not made, never
// met: "kostra calc" names it after "nicht erfüllt" (exit 3), the result
// stores it and the report says "nicht nachgewiesen" in red. Where the model
// needs no such reinforcement, nothing is left unchecked. Areas by hand as
// above: the corbel's top tie 8.69 cm², its horizontal links 4.35 cm², the
// beam end's hanger 8.07 cm²; with half the load hung up (aufh 50) and no
// horizontal force the top tie carries HEd + (1 - 2 · 0.5) FEd / tan θ = 0
// (links 0.5 · 0 = 0) and the suspension 0.5 · 558 / sin 60° = 322.16 kN.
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
         "Zugband oben nicht nachgewiesen (kein Stabdurchmesser gewählt)",
         "Zugband oben: erf. As = 8.69 cm², kein Stabdurchmesser gewählt: nicht nachgewiesen"},
        {"corbel, links", "konsole.qvx", {{"dh=\"10\"", "dh=\"0\""}}, 3,
         "Bügel horizontal nicht nachgewiesen (kein Stabdurchmesser gewählt)",
         "Bügel: erf. As,lnk = 4.35 cm², kein Stabdurchmesser gewählt: nicht nachgewiesen"},
        {"beam end, hanger", "ausklinkung.qvx", {{"ds=\"12\"", "ds=\"0\""}}, 3,
         "Aufhängebewehrung nicht nachgewiesen (kein Stabdurchmesser gewählt)",
         "Aufhängebewehrung: erf. As = 8.07 cm², kein Stabdurchmesser gewählt: nicht nachgewiesen"},
        {"corbel without a top tie force", "konsole.qvx",
         {{"aufh=\"0\"", "aufh=\"50\""}, {"fhg=\"28\"", "fhg=\"0\""}, {"fhq=\"12\"", "fhq=\"0\""},
          {"doz=\"20\"", "doz=\"0\""}, {"dh=\"10\"", "dh=\"0\""}},
         0, "", "Zugband oben: Z = 0.00 kN, keine Bewehrung erforderlich."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::string text = ReadFileBytes(example(c.file));
        for (const auto& [from, to] : c.edits) {
            const std::size_t at = text.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at, from.size(), to);
        }
        const std::string position = dir.write(c.file, text);
        int status = -1;
        const std::string out = RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + position + "'", &status);
        EXPECT_EQ(status, c.status) << out;
        const QVDOMHANDLE doc = QVDOM_OpenDoc(position);
        ASSERT_NE(doc, 0);
        const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
        EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 0);
        const std::string message = QVDOM_GetString(result, "message");
        QVDOM_CloseDoc(doc);
        if (*c.check) {
            EXPECT_NE(out.find(position + ": gerechnet - nicht erfüllt:\n  " + c.check + "\n"), std::string::npos)
                << out;
            EXPECT_EQ(message, std::string("Nachweis nicht erfüllt: ") + c.check);
        } else {
            EXPECT_NE(out.find(position + ": gerechnet - Berechnung fehlerfrei"), std::string::npos) << out;
            EXPECT_EQ(message, "Berechnung fehlerfrei");
        }
        const std::string report = dir.file(fs::path(c.file).stem().string() + ".rtf");
        TempDir pdf;
        const OfficeReading reading =
            ReadWithOffice(report, pdf, std::string("unchecked_") + fs::path(c.file).stem().string());
        if (!reading.skip.empty()) GTEST_SKIP() << reading.skip;
        EXPECT_NE(reading.text.find(c.report), std::string::npos) << reading.text;
        EXPECT_EQ(reading.text.find("Nicht erfüllte Nachweise") != std::string::npos, *c.check != 0) << reading.text;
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
