// The report as the calculation library writes it, without the module's
// windows: the tables, checks and pictures of a calculated slab, a picture
// whose file cannot be written left out (each named once in the start-up
// log), and a report the RTF component fails named for the caller to tell,
// with no window opened here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LitoRecordingRtfOutput.h"
#include "LitoTestPositions.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "frame/ReportDraft.h"
#include "litocalc/LitoReport.h"
#include "system/CLogFile.h"
#include "win/msgbox.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

class LitoReport : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::ResetMessageBoxes();
        m_doc = lito_test::MakePosition(lito_test::SlabPosition(), m_dir.file("pos.qvx"));
        ASSERT_NE(m_doc, 0);
        const QVDOMHANDLE system =
            QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(m_doc), "input"), "system");
        m_data.m_rissBem.ReadInput(QVDOM_FindFirstChild(system, "Rissdaten"), 2.0);
        ASSERT_TRUE(m_data.m_rissBem.CalcBaseSlab()) << m_data.m_rissBem.meldungen.m_stopMessage;
    }
    void TearDown() override { QVDOM_CloseDoc(m_doc); }
    // The report written through the output; true when it was.
    bool write(LitoRecordingRtfOutput& out, CRtf_Lito_Ausgabe& report) {
        report.m_pData = &m_data;
        report.m_pOutput = &out;
        ReportDraft draft(m_doc);
        return report.Write(m_doc, draft, 1, 0, 0);
    }
    static bool has(const LitoRecordingRtfOutput& out, const std::string& line) {
        return std::find(out.Lines().begin(), out.Lines().end(), line) != out.Lines().end();
    }

    TempDir m_root;
    kostra::testing::ScopedEnv m_env{"KOSTRA_ROOT", m_root.path()};
    TempDir m_dir;
    QVDOMHANDLE m_doc = 0;
    LitoReportData m_data;
};

}  // namespace

// The calculation library draws the pictures itself: each stands under its
// caption, and the start-up log stays quiet.
TEST_F(LitoReport, EveryTableAndPictureIsWrittenWithoutTheModule) {
    const std::size_t logStart = ReadFileBytes(GetStartupLogPath()).size();
    LitoRecordingRtfOutput out;
    CRtf_Lito_Ausgabe report;
    EXPECT_TRUE(write(out, report));
    EXPECT_EQ(report.m_failure, "");
    for (const char* heading : {"7 -3 Systemparameter", "7 -2 Belastungen", "7 -2 Ergebnisdaten"})
        EXPECT_TRUE(has(out, heading)) << heading;
    // The surcharges' column in the unit of their rows.
    EXPECT_TRUE(has(out, "18 [kN/m²]"));
    for (const char* caption : {"Systemansicht XZ-Ebene", "Belastung Ansicht XZ-Ebene", "Ansicht Bemessung"}) {
        const auto at = std::find(out.Lines().begin(), out.Lines().end(), std::string("7 -3 ") + caption);
        ASSERT_NE(at, out.Lines().end()) << caption;
        ASSERT_NE(at + 1, out.Lines().end()) << caption;
        EXPECT_EQ(*(at + 1), "9 Bild.emf 0 16 0") << caption;
    }
    EXPECT_EQ(ReadFileBytes(GetStartupLogPath()).substr(logStart), "");
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}

// A picture whose file cannot be written (its folder is missing) is left
// out, named so once each.
TEST_F(LitoReport, APictureWhoseFileIsNotWrittenIsLeftOut) {
    const std::size_t logStart = ReadFileBytes(GetStartupLogPath()).size();
    LitoRecordingRtfOutput out;
    CRtf_Lito_Ausgabe report;
    report.m_pictureName = "fehlt/Bild.emf";
    EXPECT_TRUE(write(out, report));
    for (const std::string& line : out.Lines()) EXPECT_NE(line.rfind("9 ", 0), 0u) << line;
    const std::string log = ReadFileBytes(GetStartupLogPath()).substr(logStart);
    for (const char* name : {"graf_System", "graf_Lasten", "graf_ErgSkizze"})
        EXPECT_NE(log.find(std::string("(") + name + ") ausgelassen: die Bilddatei wurde nicht geschrieben"),
                  std::string::npos)
            << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3);
}

// An RTF component that cannot open gives no report; the report says why
// for its caller (the calculation's run tells it) and shows nothing itself.
TEST_F(LitoReport, AFailedOpenIsNamedForTheCallerAndShowsNoWindow) {
    LitoRecordingRtfOutput out;
    out.failOpen = true;
    CRtf_Lito_Ausgabe report;
    EXPECT_FALSE(write(out, report));
    EXPECT_NE(report.m_failure.find("konnte nicht geschrieben werden."), std::string::npos) << report.m_failure;
    EXPECT_NE(report.m_failure.find("pos.rtf"), std::string::npos) << report.m_failure;
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}
