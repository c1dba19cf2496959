// What the host's "new" and "info" make of each of the five design modules
// and their example positions, in the shipped installation: a module with
// its main dialog creates an empty position that "calc" takes or refuses
// with the module's message; a module without one writes nothing, and "new"
// says why; "info" names the design code the module calculates the example with
// (the code its report names), and a truncated position is damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HostRun.h"
#include "TempDir.h"

using kostra::testing::FirstLine;
using kostra::testing::ReadFileBytes;
using kostra::testing::RunCommand;
using kostra::testing::TempDir;

namespace {

namespace fs = std::filesystem;

struct Module {
    const char* program;
    const char* module;
    const char* library;
    const char* newLine;  // the reason "new" gives, after "kostra: "; null: it writes the position
    const char* calcLine; // what "calc" says of the new position
    const char* example;  // below examples/
    const char* norm;     // the design code the example's report names
};

// The cross-section module answers "CreateEmptyDoc" with an empty document
// that its dialog fills; the punching-shear module writes its defaults,
// whose slab of thickness 0 the calculation refuses; the watertight-concrete
// module writes its defaults, whose crack width of 0 mm the calculation stops
// on with its message, the stairs module a position without flights and
// landings, which it refuses, and the corbel module an empty position that
// becomes a corbel or a beam end by the module named, whose zero sizes its
// checks refuse; the others create no dialog to fill one.
const Module kModules[] = {
    {"ROVA", "B1", "DlgRova.dll", nullptr, "Die Abmessung \"Höhe\" ist noch nicht eingegeben.",
     "rova/plattenbalken.qvx", "EC2"},
    {"ROVA", "B4", "DlgRova.dll", nullptr, "Die Abmessung \"Höhe\" ist noch nicht eingegeben.", "rova/platte.qvx",
     "EC2"},
    {"PEXA", "B1", "DlgPexa.dll", nullptr, "Die Plattendicke 0.00 cm muss größer als 0 sein.",
     "pexa/innenstuetze.qvx", "EC2 NA (DE)"},
    {"LITO", "B1", "DlgLito.dll", nullptr,
     "Fehler: Rechenwert der Rissbreite wk = 0 mm liegt nicht zwischen 0.1 und 0.4 mm.",
     "lito/bodenplatte.qvx", "DIN 1045-1"},
    {"STOV", "B1", "DlgStov.dll", nullptr, "Die Position enthält weder Läufe noch Podeste.", "stov/treppenhaus.qvx",
     "EC2 NA (DE)"},
    {"BRAL", "B1", "DlgBral.dll", nullptr, "Fehler: GEOM Stütze Breite in X <= 0", "bral/konsole.qvx", "EC2 NA (DE)"},
    {"BRAL", "B2", "DlgBral.dll", nullptr, "Fehler: GEOM Balken Höhe <= 0", "bral/ausklinkung.qvx", "DIN 1045-1"},
};

void PrintTo(const Module& m, std::ostream* os) { *os << m.program << "/" << m.module; }

std::string runKostra(const std::string& args, int* status) {
    return RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra " + args, status);
}

class ModuleHost : public ::testing::TestWithParam<Module> {
protected:
    TempDir m_dir;
};

}  // namespace

TEST_P(ModuleHost, NewWritesWhatTheDialogFillsOrNothingAndSaysWhy) {
    const Module& m = GetParam();
    const std::string pos = m_dir.file("neu.qvx");
    int status = -1;
    const std::string out = runKostra(std::string("new ") + m.program + " " + m.module + " '" + pos + "'", &status);
    if (!m.newLine) {
        // The position the module's dialog filled (nothing entered yet).
        EXPECT_EQ(status, 0) << out;
        EXPECT_EQ(FirstLine(out), pos + ": neue Position " + m.program + "/" + m.module) << out;
        ASSERT_TRUE(fs::exists(pos));
        const std::string calc = runKostra("calc '" + pos + "'", &status);
        EXPECT_EQ(status, 1) << calc;
        EXPECT_NE(calc.find(m.calcLine), std::string::npos) << calc;
        return;
    }
    EXPECT_EQ(status, 1) << out;
    std::string reason = m.newLine;
    if (const std::size_t at = reason.find("{pos}"); at != std::string::npos) reason.replace(at, 5, pos);
    EXPECT_NE(out.find("kostra: " + reason + "\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("neue Position"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(pos));
}

TEST_P(ModuleHost, InfoNamesTheCodeOfTheReportAndADamagedFileFails) {
    const Module& m = GetParam();
    const std::string bytes = ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/" + m.example);
    ASSERT_FALSE(bytes.empty());
    const std::string pos = m_dir.write("beispiel.qvx", bytes);
    int status = -1;
    std::string out = runKostra("info '" + pos + "'", &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find(std::string("Norm:       ") + m.norm + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find(std::string("Modul:      ") + m.library + " (interfaceFunc)\n"), std::string::npos) << out;

    // Cut off in the middle of its input: the header is still there to be
    // found, the document is not.
    const std::string cut = m_dir.write("kurz.qvx", bytes.substr(0, bytes.size() / 2));
    out = runKostra("info '" + cut + "'", &status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_EQ(FirstLine(out), "kostra: " + cut + " ist keine lesbare Positionsdatei") << out;
    EXPECT_EQ(out.find("Datei:"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(Modules, ModuleHost, ::testing::ValuesIn(kModules), [](const auto& info) {
    return std::string(info.param.program) + info.param.module;
});
