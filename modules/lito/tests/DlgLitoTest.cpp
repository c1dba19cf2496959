// DlgLito across its library boundary, driven as the host drives it: the
// silent calculation through the program record (the protocol checks of
// every module are host/tests/ModuleProtocolTest.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../litocalc/tests/LitoTestPositions.h"
#include "TempDir.h"
#include "frame/CalcOutcome.h"
#include "frame/CProgInfo.h"
#include "qvdom/qvdom.h"
#include "win/msgbox.h"

namespace {

const std::string kModule = std::string(KOSTRA_BIN_DIR) + "/DlgLito.so";

std::vector<std::string> shownMessages() {
    std::vector<std::string> texts;
    for (const auto& box : win::test::MessageBoxLog()) texts.push_back(box.text);
    return texts;
}

class DlgLito : public ::testing::Test {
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

// "SilentCalc" reads the position, calculates it through the routine its
// program record names ("calcFunc" of DlgLito.dll) and writes the report.
TEST_F(DlgLito, SilentCalcCalculatesAndReports) {
    const std::string path = m_dir.file("Sohle.qvx");
    const QVDOMHANDLE doc = lito_test::MakePosition(lito_test::SlabPosition(), path);
    ASSERT_NE(doc, 0);
    EXPECT_EQ(m_info.SilentCalc(doc), SilentCalcAnswer(CalcOutcome::Calculated));
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    ASSERT_NE(result, 0);
    EXPECT_NEAR(QVDOM_GetDouble(result, "erfAs"), 5.0240, 1e-4);  // the hand-worked slab of CRissBemTest
    EXPECT_FALSE(QVDOM_HasAttr(result, "abbruch"));
    EXPECT_TRUE(std::filesystem::exists(m_dir.file("Sohle.rtf")));
    EXPECT_TRUE(shownMessages().empty()) << shownMessages().front();
    QVDOM_CloseDoc(doc);
}

TEST_F(DlgLito, SilentCalcOfAPositionItCannotTakeIsMarked) {
    lito_test::Position p = lito_test::WallPosition();
    p.riss["WandHoehe"] = 0;
    const std::string path = m_dir.file("Wand.qvx");
    const QVDOMHANDLE doc = lito_test::MakePosition(p, path);
    EXPECT_EQ(m_info.SilentCalc(doc), SilentCalcAnswer(CalcOutcome::Stopped));
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 1);
    EXPECT_EQ(QVDOM_GetString(result, "message"), "Wandhöhe H muss größer als 0 sein. Bitte ändern.");
    EXPECT_FALSE(std::filesystem::exists(m_dir.file("Wand.rtf")));
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"Wandhöhe H muss größer als 0 sein. Bitte ändern."});
    QVDOM_CloseDoc(doc);
}

