// kostra edit without a screen: the frame opened on an example of each
// module, its report shown in the preview, a value typed anew in the main
// dialog and Berechnen pressed. A report tab still shown then shows the
// report just calculated, not the one it showed before; a hidden one shows
// it once it is shown again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "../CEditFrame.h"
#include "../Positions.h"
#include "GridHand.h"
#include "TempDir.h"
#include "frame/CProgInfo.h"
#include "frame/CRegSettings.h"
#include "grid/CGridCtrl.h"
#include "qvdom/qvdom.h"
#include "richedit/CRichEditCtrl.h"
#include "richedit/RtfReader.h"
#include "win/CTabCtrl.h"
#include "win/Input.h"
#include "win/msgbox.h"

namespace fs = std::filesystem;
using host::CEditFrame;
using kostra::testing::ReadFileBytes;

namespace {

// The first window below the given one (depth first) that passes the test.
template <class Test>
CWnd* below(CWnd* parent, Test test) {
    for (HWND h = ::GetWindow(parent->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        CWnd* child = CWnd::FromHandle(h);
        if (!child) continue;
        if (test(child)) return child;
        if (CWnd* found = below(child, test)) return found;
    }
    return nullptr;
}

// The preview's report tab ("Vorschau Ausgabe") in every module's table of tabs.
constexpr int kReportTab = 2;

// One module's example with a value a person types on one of its input tabs:
// the first load case's moment, the column's first load, the first flight's
// imposed load, the permanent vertical load on the corbel, the wall's
// fresh-concrete temperature.
struct Case {
    const char* name;
    const char* example;
    int tabs, tab;  // the main dialog's tab control and the tab of the grid
    int grid, row, column;
    const char* typed;
    int results;  // the main dialog's results tab
};
const Case kCases[] = {
    {"rova", "rova/plattenbalken.qvx", 22010, 3, 22070, 1, 8, "150", 5},
    {"pexa", "pexa/innenstuetze.qvx", 26000, 3, 26027, 1, 5, "400", 4},
    {"stov", "stov/treppenhaus.qvx", 25514, 2, 25754, 2, 1, "5", 4},
    {"bral", "bral/konsole.qvx", 53051, 3, 53055, 1, 2, "300", 5},
    {"lito", "lito/wand.qvx", 26000, 3, 26010, 9, 1, "25", 4},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ReportAfterCalculation : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        win::test::Reset();
        win::test::ResetMessageBoxes();
        m_listerBefore = g_RegSettings.Lister;
        const std::string lister = m_dir.write("lister.sh", "#!/bin/sh\nexit 0\n");
        fs::permissions(lister, fs::perms::owner_all);
        g_RegSettings.Lister = lister;
    }
    void TearDown() override {
        m_frame.reset();
        g_RegSettings.Lister = m_listerBefore;
        win::test::Reset();
    }
    void open(const std::string& path) {
        CEditFrame::Position position;
        position.path = path;
        position.info = host::ProgramOfPosition(path, false);
        ASSERT_NE(position.info, nullptr) << path;
        position.doc = QVDOM_OpenDoc(path);
        ASSERT_NE(position.doc, 0);
        m_frame = std::make_unique<CEditFrame>();
        ASSERT_TRUE(m_frame->Open(position));
        ASSERT_NE(m_frame->Preview(), nullptr);
    }
    static void clickTab(CTabCtrl& tabs, int tab) {
        CRect item;
        tabs.GetItemRect(tab, &item);
        win::test::Click(tabs.m_hWnd, POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    }
    CTabCtrl* previewTabs() const {
        return dynamic_cast<CTabCtrl*>(below(m_frame->Preview(), [](CWnd* w) { return dynamic_cast<CTabCtrl*>(w); }));
    }
    // The example opened, the report shown in the preview beside the tab of
    // the case's grid, and the value typed into the grid; the report shown
    // before the value was typed.
    std::string typedBesideTheReport(const Case& c) {
        const std::string pos =
            m_dir.write(fs::path(c.example).filename().string(),
                        ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/" + c.example));
        open(pos);
        if (HasFatalFailure()) return {};
        m_tabs = dynamic_cast<CTabCtrl*>(below(m_frame->MainDialog(), [&](CWnd* w) {
            return w->GetDlgCtrlID() == c.tabs && dynamic_cast<CTabCtrl*>(w);
        }));
        m_preview = previewTabs();
        if (!m_tabs || !m_preview) {
            ADD_FAILURE() << "no tab control";
            return {};
        }
        clickTab(*m_tabs, c.tab);
        EXPECT_EQ(m_tabs->GetCurSel(), c.tab);
        clickTab(*m_preview, kReportTab);
        EXPECT_EQ(m_preview->GetCurSel(), kReportTab);
        const std::string before = shownReport();
        auto* grid = dynamic_cast<CGridCtrl*>(below(m_frame->MainDialog(), [&](CWnd* w) {
            return w->GetDlgCtrlID() == c.grid && dynamic_cast<CGridCtrl*>(w) && w->IsWindowVisible();
        }));
        if (!grid) {
            ADD_FAILURE() << "no grid " << c.grid;
            return {};
        }
        gridhand::TypeInCell(*grid, c.row, c.column, c.typed);
        EXPECT_TRUE(m_frame->HasChanges());
        return before;
    }
    // What the report tab shows once shown anew: the report loaded from its file.
    std::string reportShownAnew() {
        clickTab(*m_preview, 0);
        clickTab(*m_preview, kReportTab);
        return shownReport();
    }
    // The text of the report the preview's viewer shows.
    std::string shownReport() const {
        CWnd* viewer = below(m_frame->Preview(), [](CWnd* w) { return richedit::DocumentOf(w->m_hWnd) != nullptr; });
        if (!viewer) return "(no viewer)";
        return richedit::DocumentOf(viewer->m_hWnd)->PlainText();
    }

    kostra::testing::TempDir m_dir;
    std::string m_listerBefore;
    std::unique_ptr<CEditFrame> m_frame;
    CTabCtrl* m_tabs = nullptr;     // the main dialog's
    CTabCtrl* m_preview = nullptr;  // the preview's
};

}  // namespace

// Berechnen: the position calculated, saved and given to the dialog anew.
TEST_P(ReportAfterCalculation, TheReportTabShowsTheReportJustCalculated) {
    const Case& c = GetParam();
    const std::string before = typedBesideTheReport(c);
    ASSERT_FALSE(HasFailure());
    m_frame->Calculate();
    ASSERT_TRUE(fs::exists(m_dir.file(fs::path(c.example).stem().string() + ".rtf")));
    // The report tab, where the module leaves it shown, holds the report
    // just calculated; the cross-section, stairs and corbel modules turn the
    // preview to a sketch when they are given the calculated position.
    const bool stillShown = m_preview->GetCurSel() == kReportTab;
    const std::string after = shownReport();
    const std::string again = reportShownAnew();
    EXPECT_TRUE(before != again) << "the typed value does not reach the report";
    if (stillShown) EXPECT_TRUE(after == again) << "the report tab shows the report from before Berechnen";
}

// The results tab entered: the position calculated with the typed value
// (nothing written beside it). A report tab still shown shows the report
// of that input.
TEST_P(ReportAfterCalculation, TheReportTabFollowsTheResultsTab) {
    const Case& c = GetParam();
    const std::string before = typedBesideTheReport(c);
    ASSERT_FALSE(HasFailure());
    clickTab(*m_tabs, c.results);
    ASSERT_EQ(m_tabs->GetCurSel(), c.results);
    const bool stillShown = m_preview->GetCurSel() == kReportTab;
    const std::string after = shownReport();
    const std::string again = reportShownAnew();
    EXPECT_TRUE(before != again) << "the typed value does not reach the report";
    if (stillShown) EXPECT_TRUE(after == again) << "the report tab shows the report from before the results";
}

INSTANTIATE_TEST_SUITE_P(Modules, ReportAfterCalculation, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
