// DlgBral across its library boundary, driven as the host drives it: the
// silent calculation through a program record and the conversion of a
// position into either variant (the protocol checks of every module are
// host/tests/ModuleProtocolTest.cpp).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "BralTestPositions.h"
#include "TempDir.h"
#include "bral/CBralData.h"
#include "frame/CalcOutcome.h"
#include "frame/CProgInfo.h"
#include "qvdom/qvdom.h"
#include "win/msgbox.h"

using namespace bral_test;

namespace {

const std::string kModule = std::string(KOSTRA_BIN_DIR) + "/DlgBral.so";
const char* const kMissingLibrary = "BralCalcFehlt.dll";

// An installation root whose corbel program records name a calculation
// library that is not there. The module reads them when it is loaded, which
// happens after this environment is set up.
class MissingCalculationRoot : public ::testing::Environment {
public:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path source = fs::path(KOSTRA_SOURCE_DIR) / "data";
        fs::copy_file(source / "standard.material.dat", fs::path(m_root.path()) / "standard.material.dat");
        for (const char* name : {"DlgBral_B1.pi", "DlgBral_B2.pi"}) {
            std::ifstream in(source / "pi" / name, std::ios::binary);
            std::string record((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string from = "calcDLLName=\"BralCalc.dll\"";
            const std::size_t at = record.find(from);
            ASSERT_NE(at, std::string::npos) << name;
            record.replace(at, from.size(), std::string("calcDLLName=\"") + kMissingLibrary + "\"");
            m_root.write(std::string("pi/") + name, record);
        }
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

std::unique_ptr<CBralData> readBack(const std::string& path) {
    auto data = std::make_unique<CBralData>();
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    if (!doc) return nullptr;
    data->m_hDoc = doc;
    data->ReadData(doc);
    data->m_hDoc = 0;
    QVDOM_CloseDoc(doc);
    return data;
}

class DlgBral : public ::testing::Test {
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

// The target's module name decides the variant in any case; the position
// reads back as that variant only, with every other input carried over.
TEST_F(DlgBral, ExportConvertsIntoEitherVariant) {
    struct Case {
        const char* name;
        Position (*source)();
        const char* program;
        const char* module;
        const char* writtenModule;
        int mitkonsole, mitbalken;
    };
    const Case cases[] = {
        {"corbel to beam end, lower case", Konsole, "bral", "b2", "B2", 0, 1},
        {"beam end to corbel", Balken, "BRAL", "B1", "B1", 1, 0},
        {"corbel to corbel", Konsole, "Bral", "B1", "B1", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Position p = c.source();
        const QVDOMHANDLE source = MakePosition(p);
        const std::string path = m_dir.file("export.qvx");
        std::string program = c.program, module = c.module, target = path;
        EXPECT_EQ(m_info.Export(source, &program, &module, &target), 1);

        const QVDOMHANDLE written = QVDOM_OpenDoc(path);
        ASSERT_NE(written, 0);
        const QVDOMHANDLE root = QVDOM_GetRootElement(written);
        EXPECT_EQ(QVDOM_GetString(root, "progname"), "BRAL");
        EXPECT_EQ(QVDOM_GetString(root, "modulename"), c.writtenModule);
        EXPECT_EQ(QVDOM_GetInt(QVDOM_FindFirstChild(root, "info"), "norm"), 1);
        EXPECT_EQ(QVDOM_GetString(QVDOM_FindFirstChild(QVDOM_FindFirstChild(Input(written), "mate"), "beton_balken"),
                                  "spez"),
                  "C35/45");
        // The formulas come along.
        const QVDOMHANDLE geom = Child(Input(written), "geom");
        const char* formulaKey = p.module == "B1" ? "hoehea_k" : "hoehe_t";
        EXPECT_EQ(QVDOM_GetString(Child(geom, formulaKey), "exp"), p.geom->formulas.at(formulaKey));
        QVDOM_CloseDoc(written);

        auto again = readBack(path);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->geom.mitkonsole, c.mitkonsole);
        EXPECT_EQ(again->geom.mitbalken, c.mitbalken);
        EXPECT_DOUBLE_EQ(again->last.fvg.GetValue(), 200.0);
        EXPECT_DOUBLE_EQ(again->geom.sap.GetValue(), 1.5);
        EXPECT_EQ(again->geom.bral_bez, p.geom->texts.at("bral_bez"));

        // The source is the host's: still open and unchanged.
        EXPECT_EQ(QVDOM_GetString(QVDOM_GetRootElement(source), "modulename"), p.module);
        EXPECT_EQ(QVDOM_FindFirstChild(QVDOM_GetRootElement(source), "exports"), 0);
        QVDOM_CloseDoc(source);
    }
    EXPECT_TRUE(shownMessages().empty());
}

// Any other target writes nothing, and a file already under the path stays.
TEST_F(DlgBral, ExportToAnUnknownTargetWritesNothing) {
    const QVDOMHANDLE source = MakePosition(Konsole());
    struct Case {
        const char* program;
        const char* module;
    };
    const Case cases[] = {{"BRAL", "B3"}, {"STOV", "B1"}, {"BRAL", ""}, {"", ""}};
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
    std::string program = "BRAL", module = "B1", path = m_dir.file("leer.qvx");
    EXPECT_EQ(m_info.Export(0, &program, &module, &path), 0);  // no source document
    EXPECT_FALSE(std::filesystem::exists(path));
    QVDOM_CloseDoc(source);
    EXPECT_TRUE(shownMessages().empty());
}

// The program record names a calculation library that is not there: the
// frame says so, and the position file is left as it was.
TEST_F(DlgBral, SilentCalcWithoutItsCalculationLibraryReportsIt) {
    for (Position (*make)() : {Konsole, Balken}) {
        const Position p = make();
        SCOPED_TRACE(p.module);
        win::test::ResetMessageBoxes();
        const std::string path = m_dir.file("Konsole" + p.module + ".qvx");
        const QVDOMHANDLE doc = MakePosition(p, path);
        ASSERT_NE(doc, 0);
        const std::string before = kostra::testing::ReadFileBytes(path);
        EXPECT_EQ(m_info.SilentCalc(doc), SilentCalcAnswer(CalcOutcome::Failed));
        EXPECT_EQ(shownMessages(),
                  (std::vector<std::string>{std::string("Die dll '") + kMissingLibrary + "' wurde nicht gefunden!",
                                            "Fehler beim Aufruf der Berechnungsroutine.\nPosition kann nicht "
                                            "gerechnet werden!"}));
        EXPECT_EQ(kostra::testing::ReadFileBytes(path), before);
        EXPECT_EQ(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result"), 0);
        EXPECT_FALSE(std::filesystem::exists(m_dir.file("Konsole" + p.module + ".rtf")));
        QVDOM_CloseDoc(doc);
    }
}

// A position that fails its checks never reaches the calculation library:
// it is refused, and an unattended run says why in one message.
TEST_F(DlgBral, SilentCalcOfAFaultyPositionStopsAtTheChecks) {
    Position p = Konsole();
    p.geom->values["hoehev_k"] = 0;
    const std::string path = m_dir.file("Fehler.qvx");
    const QVDOMHANDLE doc = MakePosition(p, path);
    const std::string before = kostra::testing::ReadFileBytes(path);
    EXPECT_EQ(m_info.SilentCalc(doc), SilentCalcAnswer(CalcOutcome::Refused));
    // The missing height is named once, not also as too low for its tie.
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"Plausibilitätskontrolle\n"
                                                        "Fehler: GEOM Konsole Höhe freies Ende <= 0"});
    EXPECT_EQ(kostra::testing::ReadFileBytes(path), before);
    QVDOM_CloseDoc(doc);
}

