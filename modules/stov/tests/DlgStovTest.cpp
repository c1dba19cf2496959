// DlgStov across its library boundary, driven as the host drives it: the
// silent calculation through a program record and the export to the other
// edition (the protocol checks of every module are
// host/tests/ModuleProtocolTest.cpp).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "StovTestPositions.h"
#include "TempDir.h"
#include "frame/CalcOutcome.h"
#include "frame/CProgInfo.h"
#include "qvdom/qvdom.h"
#include "win/msgbox.h"

using namespace stov_test;

namespace {

const std::string kModule = std::string(KOSTRA_BIN_DIR) + "/DlgStov.so";
const char* const kMissingLibrary = "StovCalcFehlt.dll";

// An installation root whose stairs program record names a calculation
// library that is not there. The module reads it when it is loaded, which
// happens after this environment is set up.
class MissingCalculationRoot : public ::testing::Environment {
public:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path source = fs::path(KOSTRA_SOURCE_DIR) / "data";
        fs::copy_file(source / "standard.material.dat", fs::path(m_root.path()) / "standard.material.dat");
        std::ifstream in(source / "pi" / "DlgStov_B1.pi", std::ios::binary);
        std::string record((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string from = "calcDLLName=\"StovCalc.dll\"";
        const std::size_t at = record.find(from);
        ASSERT_NE(at, std::string::npos);
        record.replace(at, from.size(), std::string("calcDLLName=\"") + kMissingLibrary + "\"");
        m_root.write("pi/DlgStov_B1.pi", record);
        setenv("KOSTRA_ROOT", m_root.path().c_str(), 1);
    }

private:
    kostra::testing::TempDir m_root;
};

const auto* const g_root = ::testing::AddGlobalTestEnvironment(new MissingCalculationRoot);

std::vector<std::string> shownMessages() {
    std::vector<std::string> texts;
    for (const auto& box : win::test::MessageBoxLog()) texts.push_back(box.text);
    return texts;
}

class DlgStov : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::ResetMessageBoxes();
        m_info.DLLName = kModule;
        m_info.ProcName = "interfaceFunc";
    }
    CProgInfo m_info;
    kostra::testing::TempDir m_dir;
};

}  // namespace

// "stov"/"b1" is the target in any case: the position is written as one of
// that edition into a new document under the path.
TEST_F(DlgStov, ExportWritesTheOtherEditionsDocument) {
    Position p = FullPosition();
    const QVDOMHANDLE source = MakePosition(p);
    const std::string path = m_dir.file("export.qvx");
    std::string program = "stov", module = "b1", target = path;
    EXPECT_EQ(m_info.Export(source, &program, &module, &target), 1);

    const QVDOMHANDLE written = QVDOM_OpenDoc(path);
    ASSERT_NE(written, 0);
    const QVDOMHANDLE root = QVDOM_GetRootElement(written);
    EXPECT_EQ(QVDOM_GetString(root, "progname"), "STOV");
    EXPECT_EQ(QVDOM_GetString(root, "modulename"), "B1");
    EXPECT_EQ(QVDOM_GetString(root, "version"), "9.30");
    EXPECT_EQ(QVDOM_GetInt(QVDOM_FindFirstChild(root, "info"), "norm"), 1);
    const auto flights = Children(QVDOM_FindFirstChild(Input(written), "lauf"), "laufgruppe");
    ASSERT_EQ(flights.size(), 2u);
    EXPECT_EQ(QVDOM_GetString(flights[1], "bezeichnung"), "L2");
    EXPECT_EQ(Children(QVDOM_FindFirstChild(Input(written), "pode"), "podegruppe").size(), 2u);
    EXPECT_EQ(QVDOM_GetString(QVDOM_FindFirstChild(QVDOM_FindFirstChild(Input(written), "mate"), "beton_pode"), "spez"),
              "C30/37");
    QVDOM_CloseDoc(written);
    // The source is the host's: still open and unchanged.
    EXPECT_EQ(QVDOM_GetString(QVDOM_GetRootElement(source), "modulename"), "B1");
    EXPECT_EQ(QVDOM_FindFirstChild(QVDOM_GetRootElement(source), "exports"), 0);
    QVDOM_CloseDoc(source);
    EXPECT_TRUE(shownMessages().empty());
}

// Any other target writes nothing, and a file already under the path stays.
TEST_F(DlgStov, ExportToAnUnknownTargetWritesNothing) {
    const QVDOMHANDLE source = MakePosition(FullPosition());
    struct Case {
        const char* program;
        const char* module;
    };
    const Case cases[] = {{"STOV", "B2"}, {"ROVA", "B1"}, {"", ""}};
    const std::string existing = m_dir.write("vorhanden.qvx", "<root/>\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + "/" + c.module);
        std::string program = c.program, module = c.module;
        std::string fresh = m_dir.file("neu.qvx"), kept = existing;
        EXPECT_EQ(m_info.Export(source, &program, &module, &fresh), 0);
        EXPECT_FALSE(std::filesystem::exists(fresh));
        EXPECT_EQ(m_info.Export(source, &program, &module, &kept), 0);
        EXPECT_EQ(kostra::testing::ReadFileBytes(existing), "<root/>\n");
    }
    std::string program = "STOV", module = "B1", path = m_dir.file("leer.qvx");
    EXPECT_EQ(m_info.Export(0, &program, &module, &path), 0);  // no source document
    EXPECT_FALSE(std::filesystem::exists(path));
    QVDOM_CloseDoc(source);
    EXPECT_TRUE(shownMessages().empty());
}

// The program record names a calculation library that is not there: the
// frame says so, and the position file is left as it was.
TEST_F(DlgStov, SilentCalcWithoutItsCalculationLibraryReportsIt) {
    const std::string path = m_dir.file("Treppe.qvx");
    const QVDOMHANDLE doc = MakePosition(FullPosition(), path);
    ASSERT_NE(doc, 0);
    const std::string before = kostra::testing::ReadFileBytes(path);
    EXPECT_EQ(m_info.SilentCalc(doc), SilentCalcAnswer(CalcOutcome::Failed));
    EXPECT_EQ(shownMessages(),
              (std::vector<std::string>{std::string("Die dll '") + kMissingLibrary + "' wurde nicht gefunden!",
                                        "Fehler beim Aufruf der Berechnungsroutine.\nPosition kann nicht gerechnet "
                                        "werden!"}));
    EXPECT_EQ(kostra::testing::ReadFileBytes(path), before);
    EXPECT_EQ(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result"), 0);
    EXPECT_FALSE(std::filesystem::exists(m_dir.file("Treppe.rtf")));
    QVDOM_CloseDoc(doc);
}

// A position with errors never reaches the calculation library: it is
// refused, and an unattended run says why in one message.
TEST_F(DlgStov, SilentCalcOfAFaultyPositionStopsAtTheChecks) {
    Position p = FullPosition();
    p.flights[0].values["quer_h"] = 0;
    p.flights[0].formulas.erase("quer_h");
    const QVDOMHANDLE doc = MakePosition(p, m_dir.file("Fehler.qvx"));
    EXPECT_EQ(m_info.SilentCalc(doc), SilentCalcAnswer(CalcOutcome::Refused));
    // The missing depth is named once, not also as too thin for its bars.
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"Plausibilitätskontrolle\n"
                                                        "Fehler: LAUF Gesamthöhe des Laufs nicht definiert in \"L1\""});
    EXPECT_EQ(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result"), 0);
    QVDOM_CloseDoc(doc);
}

