// DlgRova across its library boundary, driven as the host drives it: the
// silent calculation through the program record, without any window (the
// protocol checks of every module are host/tests/ModuleProtocolTest.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Expectations.h"
#include "TempDir.h"
#include "frame/CalcOutcome.h"
#include "frame/CProgInfo.h"
#include "qvdom/qvdom.h"
#include "win/CWnd.h"
#include "win/msgbox.h"

namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

const std::string kModule = std::string(KOSTRA_BIN_DIR) + "/DlgRova.so";

Texts Messages() { return kostra::testing::TextsOf(win::test::MessageBoxLog()); }

class DlgRova : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::ResetMessageBoxes();
        m_info.DLLName = kModule;
        m_info.ProcName = "interfaceFunc";
    }
    void TearDown() override { win::test::ResetMessageBoxes(); }
    // A copy of an example position in the test's folder.
    std::string Example(const std::string& name) {
        const std::string path = m_dir.file(name + ".qvx");
        fs::copy_file(std::string(KOSTRA_SOURCE_DIR) + "/examples/rova/" + name + ".qvx", path);
        return path;
    }
    CProgInfo m_info;
    kostra::testing::TempDir m_dir;
};

int Count(QVDOMHANDLE parent, const char* name) {
    int n = 0;
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(parent, name); e; e = QVDOM_FindNextChild(e, name)) ++n;
    return n;
}

}  // namespace

// "SilentCalc" reads the position, calculates it through the routine its
// program record names ("rovaCalc" of DlgRova.dll) and writes the report;
// no window takes part.
TEST_F(DlgRova, SilentCalcWithoutAnyWindow) {
    const int windows = win::WindowCount();
    const QVDOMHANDLE doc = QVDOM_OpenDoc(Example("plattenbalken"));
    ASSERT_NE(doc, 0);
    EXPECT_EQ(m_info.SilentCalc(doc), 1);
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    ASSERT_NE(result, 0);
    EXPECT_EQ(Count(result, "Nachweis"), 6);
    EXPECT_FALSE(QVDOM_HasAttr(result, "abbruch"));
    EXPECT_TRUE(fs::exists(m_dir.file("plattenbalken.rtf")));
    EXPECT_EQ(win::WindowCount(), windows);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    QVDOM_CloseDoc(doc);
}

// A position the kernel cannot take stops, is marked and gets no report.
TEST_F(DlgRova, SilentCalcOfAPositionItCannotTakeIsMarked) {
    const QVDOMHANDLE doc = QVDOM_OpenDoc(Example("plattenbalken"));
    const QVDOMHANDLE system =
        QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "system");
    QVDOM_SetInt(system, "Querschnitt", 4);
    EXPECT_EQ(m_info.SilentCalc(doc), SilentCalcAnswer(CalcOutcome::Stopped));
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    const std::string message =
        "Für den Querschnitt \"Doppel-T\" gibt es keine Bemessung: bemessen werden Rechteck, "
        "Plattenbalken, Kreis, Kreisring und Platte/Schale, jeweils als neue Position ihres Programms (ROVA B1, B2, B4).";
    EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 1);
    EXPECT_EQ(QVDOM_GetString(result, "message"), message);
    EXPECT_EQ(Count(result, "Nachweis"), 0);
    EXPECT_FALSE(fs::exists(m_dir.file("plattenbalken.rtf")));
    EXPECT_EQ(Messages(), Texts{message});
    QVDOM_CloseDoc(doc);
}

