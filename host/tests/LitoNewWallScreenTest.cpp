// kostra edit on the GTK screen, at the size the test run chose
// (KOSTRA_XVFB_SCREEN: 1280 x 1024 and 1600 x 1000): a new watertight
// position is made a wall on its system tab and given a requirement class,
// all by clicks and keys through the X server; saved, calculated, and the
// file and report read back; the results tab shows the reinforcement sketch
// in the preview with its values clear of the lines. The pages are kept as
// review pictures whose names carry the screen's size.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../CEditFrame.h"
#include "../Commands.h"
#include "../Edit.h"
#include "HostRun.h"
#include "ModuleEditOnScreen.h"
#include "ScreenTest.h"
#include "EmfPlayer.h"
#include "TempDir.h"
#include "graph2d/Control.h"
#include "graphics/CQuorvis2D.h"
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

// Controls of the module's dialog and its system page, by their ids.
constexpr int kTabControl = 26000;
constexpr int kSystemTab = 2;
constexpr int kResultsTab = 4;
// The preview's tabs and its 2D view.
constexpr int kPreviewTabs = 26005;
constexpr int kPreview2DTab = 0;
constexpr int kPreview2D = 3500;
constexpr int kRequirementGrid = 26001;
constexpr int kParameterGrid = 26003;
constexpr int kSlabButton = 26007;
constexpr int kWallButton = 26008;
// Rows of the parameter grid: the slab's first, the wall's from 10.
constexpr int kSlabThickness = 0;
constexpr int kWallThickness = 10;
constexpr int kWallPermissibleWk = 16;
constexpr int kWallChosenWk = 17;

std::string screenSize() {
    return std::to_string(::GetSystemMetrics(SM_CXSCREEN)) + "x" + std::to_string(::GetSystemMetrics(SM_CYSCREEN));
}

QVDOMHANDLE rissdaten(QVDOMHANDLE doc) {
    const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
    return QVDOM_FindFirstChild(QVDOM_FindFirstChild(input, "system"), "Rissdaten");
}

class LitoNewPositionOnScreen : public ModuleEditOnScreen {
protected:
    // The box of a radio button clicked.
    void clickRadio(int id) {
        CWnd* button = findBelow(m_frame->MainDialog(), id);
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->IsWindowEnabled()) << id;
        CRect box;
        button->GetClientRect(&box);
        box.right = box.left + 12;
        clickAt(button->m_hWnd, box);
        Pump(300);
    }
    // A list cell dropped open with F2 and moved down from the entry it shows.
    void pick(CGridCtrl& grid, int row, int downs) {
        CRect cell;
        ASSERT_TRUE(grid.GetCellBounds(row, 1, &cell));
        // Clicked until it is the focus cell: a first click may only end an edit elsewhere.
        for (int i = 0; i < 3 && !(grid.GetFocusCell().row == row && grid.GetFocusCell().column == 1); ++i)
            clickAt(grid.m_hWnd, cell);
        ASSERT_EQ(grid.GetFocusCell().row, row);
        win::gtk::SimulateKey(frame(), VK_F2);
        Pump(400);  // the list drawn before the keys move in it
        for (int i = 0; i < downs; ++i) win::gtk::SimulateKey(frame(), VK_DOWN);
        Pump(200);
        // Enter takes the entry and opens the next cell's editor, which Escape leaves.
        win::gtk::SimulateKey(frame(), VK_RETURN);
        Pump(200);
        win::gtk::SimulateKey(frame(), VK_ESCAPE);
        Pump(300);
    }
};

}  // namespace

// "kostra new" makes a slab; on its system tab the "Wand" button is clicked
// (it is enabled) and the page shows the wall's rows; then the requirement
// class 1B ("WU-Bauteil, Feuchtstellen zulässig") is picked: it allows 0.20
// mm, and the chosen crack width follows it down to 0.20 mm, so that the new
// wall does not fail against its own defaults. Saved and calculated: the
// file holds a wall of class 3 with both crack widths 0.2, its results and no
// failed check; the report is the wall's. On the results tab the preview's 2D
// view shows the wall's reinforcement: the width "1.00" and the thickness
// "0.30" stand beside their lines, off the strip's edges, and no line
// crosses a value at the preview's size on this screen.
TEST_F(LitoNewPositionOnScreen, ANewPositionIsMadeAWallWithARequirementClass) {
    const std::string pos = m_dir.file("neu.qvx");
    int status = -1;
    const std::string made = kostra::testing::RunCommand(bin() + "/kostra new LITO B1 '" + pos + "'", &status);
    ASSERT_EQ(status, 0) << made;
    ASSERT_NO_FATAL_FAILURE(open(pos));
    auto* tabs = dynamic_cast<CTabCtrl*>(findBelow(m_frame->MainDialog(), kTabControl));
    ASSERT_NE(tabs, nullptr);
    clickTab(tabs, kSystemTab);
    ASSERT_EQ(tabs->GetCurSel(), kSystemTab);
    CGridCtrl* parameters = gridBelow(m_frame->MainDialog(), kParameterGrid);
    CGridCtrl* requirement = gridBelow(m_frame->MainDialog(), kRequirementGrid);
    ASSERT_NE(parameters, nullptr);
    ASSERT_NE(requirement, nullptr);
    EXPECT_GT(parameters->GetRowHeight(kSlabThickness), 0);

    ASSERT_NO_FATAL_FAILURE(clickRadio(kWallButton));
    EXPECT_GT(parameters->GetRowHeight(kWallThickness), 0);
    EXPECT_EQ(parameters->GetRowHeight(kSlabThickness), 0);
    EXPECT_TRUE(findBelow(m_frame->MainDialog(), kSlabButton)->IsWindowEnabled());

    // The class raises the concrete to its minimum, with a box said on the way.
    win::test::ResetMessageBoxes();
    win::test::ScriptMessageBoxAnswer(IDOK);
    ASSERT_NO_FATAL_FAILURE(pick(*requirement, 0, 3));
    win::test::ResetMessageBoxes();
    EXPECT_EQ(requirement->GetTextAt(0, 1), "WU-Bauteil, Feuchtstellen zulässig (1B)");
    EXPECT_EQ(parameters->GetTextAt(kWallPermissibleWk, 1), "0.20 [mm]");
    EXPECT_EQ(parameters->GetTextAt(kWallChosenWk, 1), "0.20 [mm]");
    keep((screenSize() + "_lito_new_wall_system.png").c_str());

    press(CEditFrame::kSave);
    EXPECT_FALSE(m_frame->HasChanges());
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); })) << m_frame->StatusLine();
    EXPECT_EQ(m_frame->StatusLine().rfind(pos + ": gerechnet", 0), 0u) << m_frame->StatusLine();
    EXPECT_EQ(m_frame->StatusLine().find("nicht erfüllt"), std::string::npos) << m_frame->StatusLine();

    const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
    ASSERT_NE(doc, 0);
    const QVDOMHANDLE riss = rissdaten(doc);
    EXPECT_EQ(QVDOM_GetInt32(riss, "Bauteil"), 1);
    EXPECT_EQ(QVDOM_GetInt32(riss, "AnfKlasse"), 3);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(riss, "zulwk"), 0.2);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(riss, "wk"), 0.2);
    EXPECT_EQ(QVDOM_GetInt32(riss, "bUnterBoden"), 0);
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    EXPECT_GT(QVDOM_GetDouble(result, "erfAs"), 0.0);
    EXPECT_GT(QVDOM_GetDouble(result, "SigmaCtd"), 0.0);  // the wall's hydration, not a slab's friction
    EXPECT_EQ(QVDOM_GetString(result, "message"), "");
    QVDOM_CloseDoc(doc);
    const std::string report = ReadFileBytes(m_dir.file("neu.rtf"));
    EXPECT_NE(report.find("Weisse Wanne (Wand auf Sohlplatte)"), std::string::npos);
    EXPECT_NE(report.find("\\b Nachweis erf"), std::string::npos);
    keep((screenSize() + "_lito_new_wall_calculated.png").c_str());

    clickTab(tabs, kResultsTab);
    ASSERT_EQ(tabs->GetCurSel(), kResultsTab);
    auto* previewTabs = dynamic_cast<CTabCtrl*>(findBelow(m_frame->Preview(), kPreviewTabs));
    ASSERT_NE(previewTabs, nullptr);
    if (previewTabs->GetCurSel() != kPreview2DTab) clickTab(previewTabs, kPreview2DTab);
    ASSERT_EQ(previewTabs->GetCurSel(), kPreview2DTab);
    auto* sketch = dynamic_cast<CQuorvis2D*>(findBelow(m_frame->Preview(), kPreview2D));
    ASSERT_NE(sketch, nullptr);
    ASSERT_NE(sketch->GetControl(), nullptr);
    CRect view;
    sketch->GetClientRect(&view);
    SCOPED_TRACE("preview's 2D view " + std::to_string(view.Width()) + " x " + std::to_string(view.Height()));
    const draw::Recording shown = sketch->GetControl()->Render();
    for (const char* value : {"1.00", "0.30"}) {
        int found = 0;
        for (const draw::Primitive& p : shown.Items())
            if (const auto* t = std::get_if<draw::Text>(&p); t && t->text == value) ++found;
        EXPECT_EQ(found, 1) << value;
    }
    EXPECT_EQ(kostra::testing::TextsOnLines(shown), std::vector<std::string>{});
    const draw::Box area{0, 0, static_cast<double>(view.Width()), static_cast<double>(view.Height())};
    EXPECT_EQ(kostra::testing::Describe(kostra::testing::LabelClashes(shown, area)), "");
    keep((screenSize() + "_lito_new_wall_result_sketch.png").c_str());
}
