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
#include "qvdom/qvdom.h"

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
    int calcStatus;       // and its exit status
    const char* example;  // below examples/
    const char* norm;     // the design code the example's report names
};

// The cross-section module answers "CreateEmptyDoc" with an empty document
// that its dialog fills as the kind of the module chosen (a rectangle, a
// circle or a plate, each with its dimensions still to be entered; the
// record of the general section, which no design takes, makes none); the punching-shear module writes its
// defaults, whose slab of thickness 0 the calculation refuses, for the
// floor slab and the ground slab alike; the watertight-concrete
// module writes its defaults, a slab of 0.25 m on 10 m with the crack width
// its page derives, which calculates; the stairs module a position without
// flights and landings, which it refuses, and the corbel module an empty
// position that becomes a corbel or a beam end by the module named, whose
// zero sizes its checks refuse; the others create no dialog to fill one.
const Module kModules[] = {
    {"ROVA", "B1", "DlgRova.dll", nullptr, "Die Abmessung \"Höhe\" ist noch nicht eingegeben.", 1,
     "rova/plattenbalken.qvx", "EC2"},
    {"ROVA", "B2", "DlgRova.dll", nullptr, "Die Abmessung \"Durchmesser\" ist noch nicht eingegeben.", 1,
     "rova/plattenbalken.qvx", "EC2"},
    {"ROVA", "B3", "DlgRova.dll",
     "ROVA/B3 (Stahlbetonbemessung, Allgemeiner Querschnitt und Doppel-T) legt keine neuen Positionen an: der "
     "Programmeintrag dient nur vorhandenen Positionen; {pos} wird nicht geschrieben",
     nullptr, 1, "rova/plattenbalken.qvx", "EC2"},
    {"ROVA", "B4", "DlgRova.dll", nullptr, "Die Abmessung \"Höhe\" ist noch nicht eingegeben.", 1, "rova/platte.qvx",
     "EC2"},
    {"PEXA", "B1", "DlgPexa.dll", nullptr, "Die Plattendicke 0.00 cm muss größer als 0 sein.", 1,
     "pexa/innenstuetze.qvx", "EC2 NA (DE)"},
    {"PEXA", "B2", "DlgPexa.dll", nullptr, "Die Plattendicke 0.00 cm muss größer als 0 sein.", 1,
     "pexa/innenstuetze.qvx", "EC2 NA (DE)"},
    {"LITO", "B1", "DlgLito.dll", nullptr, "neu.qvx: gerechnet", 0, "lito/bodenplatte.qvx", "DIN 1045-1"},
    {"STOV", "B1", "DlgStov.dll", nullptr, "Die Position enthält weder Läufe noch Podeste.", 1,
     "stov/treppenhaus.qvx", "EC2 NA (DE)"},
    {"BRAL", "B1", "DlgBral.dll", nullptr, "Fehler: GEOM Stütze Breite in X <= 0", 1, "bral/konsole.qvx",
     "EC2 NA (DE)"},
    {"BRAL", "B2", "DlgBral.dll", nullptr, "Fehler: GEOM Balken Höhe <= 0", 1, "bral/ausklinkung.qvx", "DIN 1045-1"},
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
        // Never calculated: "info" says it has no result.
        std::string info = runKostra("info '" + pos + "'", &status);
        EXPECT_NE(info.find("Ergebnis:   keines\n"), std::string::npos) << info;
        const std::string calc = runKostra("calc '" + pos + "'", &status);
        EXPECT_EQ(status, m.calcStatus) << calc;
        EXPECT_NE(calc.find(m.calcLine), std::string::npos) << calc;
        info = runKostra("info '" + pos + "'", &status);
        EXPECT_NE(info.find(m.calcStatus == 0 ? "Ergebnis:   gerechnet\n" : "Ergebnis:   "), std::string::npos) << info;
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
    // The reason names the damage and the line the reader stopped at.
    const std::string first = FirstLine(out);
    const std::string said = "kostra: " + cut + " ist keine lesbare Positionsdatei: Zeile ";
    EXPECT_EQ(first.substr(0, said.size()), said) << out;
    EXPECT_TRUE(first.ends_with(": kein gültiges XML")) << out;
    EXPECT_EQ(out.find("Datei:"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(Modules, ModuleHost, ::testing::ValuesIn(kModules), [](const auto& info) {
    return std::string(info.param.program) + info.param.module;
});

// A new position is of the module chosen and starts with what its module
// names as defaults, so that it calculates into a full report once the
// member is entered: the cross-section of the kind its module is for (a
// plate in plate design mode, its mesh the minimum its design raises), the punching slab of its module (the ground
// slab "Bodenplatte" of type 1 for "B2"); the
// cross-section report's tables and diagrams switched on and its loads
// taken as design values (each row checked as it stands); the corbel's
// extra safety factors 1.0 and the partial factors 1.35 and 1.5 of EN 1990
// Table A1.2(B); the material database's default grades (C25/30, B500B) for
// the corbel and the stairs, whose final creep value is the 0.5 ‰ a position
// without one reads; the watertight slab's chosen crack width the
// permissible 0.3 mm of DIN 1045-1 Tables 18 and 19 for its exposure class.
TEST(NewPosition, StartsWithTheModulesDefaults) {
    struct Case {
        const char* program;
        const char* module;
        const char* path;  // element below the root, '/'-separated
        const char* attribute;
        const char* value;
    };
    const Case cases[] = {
        {"ROVA", "B1", "", "modulename", "B1"},
        {"ROVA", "B1", "input/system", "Querschnitt", "0"},
        {"ROVA", "B2", "", "modulename", "B2"},
        {"ROVA", "B2", "input/system", "Querschnitt", "2"},
        {"ROVA", "B4", "input/PlatData", "Bemessen", "1"},
        {"ROVA", "B4", "input/system", "Querschnitt", "6"},
        {"ROVA", "B4", "input/system", "Flaebem", "1"},
        {"ROVA", "B1", "input/system", "Flaebem", "0"},
        {"PEXA", "B1", "", "modulename", "B1"},
        {"PEXA", "B1", "input/system", "Typ", "0"},
        {"PEXA", "B2", "", "modulename", "B2"},
        {"PEXA", "B2", "input/system", "Typ", "1"},
        {"ROVA", "B1", "input/Ausgabe", "TabEingabe", "1"},
        {"ROVA", "B1", "input/Ausgabe", "GrafQuer", "1"},
        {"ROVA", "B1", "input/Ausgabe", "TabNachweis", "1"},
        {"ROVA", "B1", "input/Ausgabe", "GrafSpann", "1"},
        {"ROVA", "B1", "input/Ausgabe", "GrafDehn", "1"},
        {"ROVA", "B1", "input/Ausgabe", "Zusammenfassung", "0"},
        {"ROVA", "B1", "input/system", "Belastungsart", "1"},
        {"ROVA", "B4", "input/system", "Belastungsart", "1"},
        {"BRAL", "B1", "input/geom", "sap", "1"},
        {"BRAL", "B1", "input/geom", "sdsn", "1"},
        {"BRAL", "B1", "input/last", "gamg", "1.35"},
        {"BRAL", "B1", "input/last", "gamq", "1.5"},
        {"BRAL", "B1", "input/mate/beton_konsole", "spez", "C25/30"},
        {"BRAL", "B1", "input/mate/betonstahl_konsole", "spez", "B500B"},
        {"BRAL", "B2", "input/mate/beton_balken", "spez", "C25/30"},
        {"BRAL", "B2", "input/last", "gamq", "1.5"},
        {"STOV", "B1", "input/mate/beton_lauf", "spez", "C25/30"},
        {"STOV", "B1", "input/mate/beton_pode", "spez", "C25/30"},
        {"STOV", "B1", "input/mate/betonstahl_lauf", "spez", "B500B"},
        {"STOV", "B1", "input/mate/beton_lauf", "epsL", "5e-04"},
        {"LITO", "B1", "input/system/Rissdaten", "zulwk", "0.3"},
        {"LITO", "B1", "input/system/Rissdaten", "wk", "0.3"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + "/" + c.module + " " + c.path + "@" + c.attribute);
        const std::string pos = dir.file(std::string(c.program) + c.module + ".qvx");
        int status = -1;
        if (!fs::exists(pos)) {
            const std::string out = runKostra(std::string("new ") + c.program + " " + c.module + " '" + pos + "'", &status);
            ASSERT_EQ(status, 0) << out;
        }
        const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
        QVDOMHANDLE e = QVDOM_GetRootElement(doc);
        for (std::string rest = c.path; e && !rest.empty();) {
            const std::size_t cut = rest.find('/');
            e = QVDOM_FindFirstChild(e, rest.substr(0, cut));
            rest = cut == std::string::npos ? std::string() : rest.substr(cut + 1);
        }
        ASSERT_TRUE(e);
        EXPECT_EQ(QVDOM_GetString(e, c.attribute), c.value);
        QVDOM_CloseDoc(doc);
    }
}
