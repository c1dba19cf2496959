// What the host's "new" and "info" make of each of the five design modules
// and their example positions, in the shipped installation: the
// cross-section module's dialog fills the empty document it gives into a
// new position, which "calc" refuses with the module's reason until its
// dimensions are entered; the modules without a dialog make none, so "new"
// writes nothing and says why; "info" names the design code the module
// calculates the example with (the code its report names), and a truncated
// position is damaged.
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
    const char* example;  // below examples/
    const char* norm;     // the design code the example's report names
};

// The cross-section module answers "CreateEmptyDoc" with an empty document
// that its dialog fills; the others create no dialog to fill one.
const Module kModules[] = {
    {"ROVA", "B1", "DlgRova.dll", nullptr, "rova/plattenbalken.qvx", "EC2"},
    {"ROVA", "B4", "DlgRova.dll", nullptr, "rova/platte.qvx", "EC2"},
    {"PEXA", "B1", "DlgPexa.dll", "das Modul DlgPexa.dll hat keinen Dialog angelegt", "pexa/innenstuetze.qvx",
     "EC2 NA (DE)"},
    {"LITO", "B1", "DlgLito.dll", "das Modul DlgLito.dll hat keinen Dialog angelegt", "lito/bodenplatte.qvx",
     "DIN 1045-1"},
    {"STOV", "B1", "DlgStov.dll", "das Modul DlgStov.dll hat keinen Dialog angelegt", "stov/treppenhaus.qvx",
     "EC2 NA (DE)"},
    {"BRAL", "B1", "DlgBral.dll", "das Modul DlgBral.dll hat keinen Dialog angelegt", "bral/konsole.qvx",
     "EC2 NA (DE)"},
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
        ASSERT_EQ(status, 0) << out;
        EXPECT_EQ(FirstLine(out), pos + ": neue Position " + m.program + "/" + m.module) << out;
        const std::string bytes = ReadFileBytes(pos);
        EXPECT_EQ(bytes.rfind(std::string("<root progname=\"") + m.program + "\" modulename=\"" + m.module +
                                  "\" version=\"7.10\">",
                              0),
                  0u)
            << bytes.substr(0, 200);
        // Nothing entered yet: the calculation refuses with the module's reason.
        const std::string calc = runKostra("calc '" + pos + "'", &status);
        EXPECT_EQ(status, 1) << calc;
        const std::string reason = "Die Abmessung \"Höhe\" ist noch nicht eingegeben.";
        EXPECT_NE(calc.find(pos + ": abgebrochen - " + reason + "\n"), std::string::npos) << calc;
        EXPECT_NE(calc.find("kostra: [kostra] " + reason), std::string::npos) << calc;  // its message box
        // A second new on the same file needs --force.
        EXPECT_NE(runKostra(std::string("new ") + m.program + " " + m.module + " '" + pos + "'", &status)
                      .find("existiert bereits"),
                  std::string::npos);
        EXPECT_EQ(status, 1);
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
