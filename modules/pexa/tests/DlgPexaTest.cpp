// DlgPexa across its library boundary, driven as the host drives it: the
// silent calculation through the program record ("calcFunc" of DlgPexa.dll)
// and the frame's answer (the protocol checks of every module are
// host/tests/ModuleProtocolTest.cpp).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "OfficeReading.h"
#include "PexaTestSupport.h"
#include "TempDir.h"
#include "frame/CProgInfo.h"
#include "frame/CalcOutcome.h"
#include "qvdom/qvdom.h"
#include "win/msgbox.h"

using kostra::testing::RunCommand;
using kostra::testing::TempDir;

namespace {

const std::string kModule = std::string(KOSTRA_BIN_DIR) + "/DlgPexa.so";

std::vector<std::string> shownMessages() {
    std::vector<std::string> texts;
    for (const auto& box : win::test::MessageBoxLog()) texts.push_back(box.text);
    return texts;
}

class DlgPexa : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::ResetMessageBoxes();
        m_info.DLLName = kModule;
        m_info.ProcName = "interfaceFunc";
    }
    QVDOMHANDLE position(double plate) {
        CPexaData d;
        PexaCalcRecord& r = d.m_record;
        r.ein.Norm = StoredDesignCode(1), r.ein.Fall = 0, r.ein.BetonID = 4, r.ein.IbTyp = 1, r.ein.Sauf = 2;
        r.ein.Plattendicke = plate, r.ein.cx = 4.0, r.ein.cy = 5.0, r.ein.Breite = 40.0, r.ein.Dicke = 40.0;
        r.ein.AnzLf = 1, r.ein.Ved[0] = 650.0, r.ein.mx[0] = -200.0, r.ein.my[0] = -200.0;
        return pexa_test::MakePosition(d, m_dir.file("Stuetze.qvx"));
    }
    CProgInfo m_info;
    TempDir m_dir;
};

}  // namespace

TEST_F(DlgPexa, SilentCalcCalculatesAndReports) {
    const QVDOMHANDLE doc = position(25.0);
    ASSERT_NE(doc, 0);
    EXPECT_EQ(m_info.SilentCalc(doc), SilentCalcAnswer(CalcOutcome::Calculated));
    // The results stay in the module: the "result" element only says it was
    // calculated, a report beside the position.
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 0);
    EXPECT_EQ(QVDOM_GetFirstChild(result), 0);
    EXPECT_TRUE(std::filesystem::exists(m_dir.file("Stuetze.rtf")));
    EXPECT_TRUE(shownMessages().empty()) << shownMessages().front();
    QVDOM_CloseDoc(doc);
}

TEST_F(DlgPexa, APositionItCannotTakeStopsWithTheReason) {
    const QVDOMHANDLE doc = position(0.0);
    EXPECT_EQ(m_info.SilentCalc(doc), SilentCalcAnswer(CalcOutcome::Stopped));
    EXPECT_FALSE(std::filesystem::exists(m_dir.file("Stuetze.rtf")));
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"Die Plattendicke 0.00 cm muss größer als 0 sein."});
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 1);
    EXPECT_EQ(QVDOM_GetString(result, "message"), "Die Plattendicke 0.00 cm muss größer als 0 sein.");
    QVDOM_CloseDoc(doc);
}

TEST(DlgPexaLibrary, ExportsOnlyItsEntryPoints) {
    int status = -1;
    const std::string out = RunCommand("nm -D --defined-only " + kModule, &status);
    ASSERT_EQ(status, 0) << out;
    std::vector<std::string> exported;
    std::istringstream lines(out);
    std::string addr, kind, name;
    while (lines >> addr >> kind >> name)
        if (kind != "A") exported.push_back(name);
    std::sort(exported.begin(), exported.end());
    // Its entries, and the hand-over of its routine's messages to a caller in another library.
    EXPECT_EQ(exported, (std::vector<std::string>{"calcFunc", "interfaceFunc", "kostraTakeMessages"}));
}
