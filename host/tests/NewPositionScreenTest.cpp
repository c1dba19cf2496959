// kostra edit on the GTK screen, driven through the X server: a new position
// calculates into a full report. A new cross-section position, its
// rectangle and one design moment typed in, is calculated by Berechnen into
// a report with the input tables, the section's picture and each check's
// table and stress and strain diagrams; a new watertight slab calculates
// with the defaults its module names.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../CEditFrame.h"
#include "../Commands.h"
#include "../Edit.h"
#include "HostRun.h"
#include "ModuleEditOnScreen.h"
#include "ScreenTest.h"
#include "TempDir.h"
#include "grid/CGridCtrl.h"
#include "qvdom/qvdom.h"
#include "win/CTabCtrl.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace fs = std::filesystem;
using namespace kostra::screen;
using namespace host_test;
using host::CEditFrame;
using kostra::testing::ReadFileBytes;

namespace {

// The times a text occurs in another.
int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

class NewPositionOnScreen : public ModuleEditOnScreen {
protected:
    std::string made(const char* program, const char* module) {
        const std::string pos = m_dir.file("neu.qvx");
        int status = -1;
        const std::string out =
            kostra::testing::RunCommand(bin() + "/kostra new " + program + " " + module + " '" + pos + "'", &status);
        EXPECT_EQ(status, 0) << out;
        return pos;
    }
    CTabCtrl* tabs(int id) const { return dynamic_cast<CTabCtrl*>(findBelow(m_frame->MainDialog(), id)); }
};

}  // namespace

// The rectangle 30 x 60 cm on the system tab, My = 150 kNm on the loads tab:
// Berechnen calculates and the report holds what a report of the module
// holds: the input in tables, the section's picture, every check's table
// and its stress and strain diagrams (pictures), not two headings alone.
TEST_F(NewPositionOnScreen, ANewCrossSectionCalculatesIntoAFullReport) {
    const std::string pos = made("ROVA", "B1");
    open(pos);
    CTabCtrl* t = tabs(22010);
    ASSERT_NE(t, nullptr);
    clickTab(t, 2);
    CGridCtrl* section = gridBelow(m_frame->MainDialog(), 22031);
    ASSERT_NE(section, nullptr);
    typeInto(*section, 0, 1, "30");
    typeInto(*section, 1, 1, "60");
    clickTab(t, 3);
    CGridCtrl* loads = gridBelow(m_frame->MainDialog(), 22070);
    ASSERT_NE(loads, nullptr);
    typeInto(*loads, 1, 8, "150");
    keep("rova_new_filled_in.png");
    win::test::ResetMessageBoxes();
    press(CEditFrame::kCalculate, VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); })) << m_frame->StatusLine();
    EXPECT_NE(m_frame->StatusLine().find(": gerechnet"), std::string::npos) << m_frame->StatusLine();
    const std::string report = ReadFileBytes(m_dir.file("neu.rtf"));
    // The section's picture and, for the checks, a stress and a strain
    // diagram each: three pictures at least.
    EXPECT_GE(occurrences(report, "{\\pict"), 3) << report.size();
    EXPECT_NE(report.find("Breite"), std::string::npos);
    keep("rova_new_calculated.png");
}

// A new watertight slab (0.25 m on 10 m, the derived cover and crack width)
// calculates at once; its report is written and opened.
TEST_F(NewPositionOnScreen, ANewWatertightSlabCalculatesWithItsDefaults) {
    const std::string pos = made("LITO", "B1");
    open(pos);
    win::test::ResetMessageBoxes();
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); })) << m_frame->StatusLine();
    EXPECT_EQ(m_frame->StatusLine().rfind(pos + ": gerechnet", 0), 0u) << m_frame->StatusLine();
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
    const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
    EXPECT_GT(QVDOM_GetDouble(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result"), "erfAs"), 0.0);
    QVDOM_CloseDoc(doc);
}
