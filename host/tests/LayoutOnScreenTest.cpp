// kostra edit on the GTK screen, at the size the test run chose
// (KOSTRA_XVFB_SCREEN: 1280 x 1024 and 1600 x 1000): every input is in view.
// Each example of every module is opened with its preview shown, each tab
// of its main dialog clicked, and every control the page shows lies inside
// the part of the frame where the dialog is seen, not under the preview or
// beyond the window; no text a grid's cell shows is cut at the cell's edge.
// Each page is kept as a review picture whose name
// carries the screen's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "../CEditFrame.h"
#include "../Commands.h"
#include "../Edit.h"
#include "ModuleEditOnScreen.h"
#include "ScreenTest.h"
#include "HostRun.h"
#include "TempDir.h"
#include "grid/CGridCellBase.h"
#include "grid/CGridCtrl.h"
#include "grid/CQVIGridCellRich.h"
#include "ui/CRichTextViewer.h"
#include "win/CTabCtrl.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace fs = std::filesystem;
using namespace kostra::screen;
using namespace host_test;
using kostra::testing::ReadFileBytes;

namespace {

struct Example {
    const char* file;  // below examples/
    int tabs;          // the main dialog's tab control
    int resultsTab;
};
const Example kExamples[] = {
    {"rova/plattenbalken.qvx", 22010, 5}, {"rova/platte.qvx", 22010, 5},   {"pexa/innenstuetze.qvx", 26000, 4},
    {"pexa/randstuetze.qvx", 26000, 4},   {"lito/bodenplatte.qvx", 26000, 4}, {"lito/wand.qvx", 26000, 4},
    {"stov/treppenhaus.qvx", 25514, 4},   {"stov/podest.qvx", 25514, 4},   {"bral/konsole.qvx", 53051, 5},
    {"bral/ausklinkung.qvx", 53051, 5},
};

// The screen's size as the review pictures name it ("1280x1024").
std::string screenSize() {
    return std::to_string(::GetSystemMetrics(SM_CXSCREEN)) + "x" + std::to_string(::GetSystemMetrics(SM_CYSCREEN));
}

// The controls a page shows that lie, wholly or in part, outside the area:
// one line each, with its id, class and rectangle. Controls inside a
// control (a grid's cell editor, a combo box's parts) go with it.
void outside(HWND window, const CRect& area, std::string& lines) {
    for (HWND h = ::GetWindow(window, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(h)) continue;
        CRect r;
        ::GetWindowRect(h, &r);
        if (r.Width() <= 0 || r.Height() <= 0) continue;
        CWnd* w = CWnd::FromHandle(h);
        const bool container = w && (w->GetStyle() & WS_CHILD) && dynamic_cast<CDialog*>(w);
        if (container) {
            outside(h, area, lines);
            continue;
        }
        if (r.left < area.left || r.top < area.top || r.right > area.right || r.bottom > area.bottom) {
            const std::string text = w ? w->GetWindowText() : std::string();
            lines += std::to_string(::GetDlgCtrlID(h)) + " " + (w ? w->GetRuntimeClass()->m_lpszClassName : "?") +
                     " '" + text.substr(0, 30) + "' at " + std::to_string(r.left - area.left) + "," +
                     std::to_string(r.top - area.top) + " to " + std::to_string(r.right - area.left) + "," +
                     std::to_string(r.bottom - area.top) + "\n";
        }
    }
}

// The cells of the grids a page shows whose text is wider than the room the
// cell draws it in (the column less the cell's margins and what else it
// draws: a check box, a picture), one line each; and the grids whose
// columns reach beyond the grid. A value cut at the cell's edge reads as
// another value ("-95.00 [kNm/..."), a title cut as another field.
void cutTexts(HWND window, std::string& lines) {
    for (HWND h = ::GetWindow(window, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(h)) continue;
        CWnd* w = CWnd::FromHandle(h);
        auto* grid = dynamic_cast<CGridCtrl*>(w);
        if (!grid) {
            cutTexts(h, lines);
            continue;
        }
        CRect client;
        grid->GetClientRect(&client);
        int columns = 0;
        CDC* dc = grid->GetDC();
        ASSERT_NE(dc, nullptr);
        for (int column = 0; column < grid->GetColumnCount(); ++column) {
            const int width = grid->GetColumnWidth(column);
            columns += width;
            if (width <= 0) continue;
            for (int row = 0; row < grid->GetRowCount(); ++row) {
                CGridCellBase* cell = grid->GetCellObject(row, column);
                // A rich-text cell shows its text in a window of its own.
                if (!cell || grid->GetRowHeight(row) <= 0 || !cell->GetText() || !*cell->GetText() ||
                    dynamic_cast<CQVIGridCellRich*>(cell))
                    continue;
                // The cell is drawn left of the grid line, as the focus cell
                // (within its frame of a pixel or two).
                CRect room(0, 0, width - 3, grid->GetRowHeight(row));
                room.DeflateRect(static_cast<int>(cell->GetMargin()), 0);
                cell->GetTextArea(&room);
                const int saved = dc->SaveDC();
                if (CFont* font = cell->GetFontObject()) dc->SelectObject(font);
                // A title broken into lines needs its widest line.
                int text = 0;
                std::string_view rest(cell->GetText());
                for (;;) {
                    const std::size_t end = rest.find('\n');
                    text = std::max(text, static_cast<int>(dc->GetTextExtent(rest.substr(0, end)).cx));
                    if (end == std::string_view::npos) break;
                    rest.remove_prefix(end + 1);
                }
                dc->RestoreDC(saved);
                if (text > room.Width())
                    lines += std::to_string(grid->GetDlgCtrlID()) + " cell " + std::to_string(row) + "/" +
                             std::to_string(column) + " '" + cell->GetText() + "' needs " + std::to_string(text) +
                             " px, has " + std::to_string(room.Width()) + "\n";
            }
        }
        grid->ReleaseDC(dc);
        if (columns > client.Width())
            lines += std::to_string(grid->GetDlgCtrlID()) + " columns " + std::to_string(columns) + " px in " +
                     std::to_string(client.Width()) + "\n";
    }
}

// The first tab control below the window (depth first); null without one.
CTabCtrl* firstTabs(CWnd* parent) {
    for (HWND h = ::GetWindow(parent->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        CWnd* child = CWnd::FromHandle(h);
        if (!child) continue;
        if (auto* tabs = dynamic_cast<CTabCtrl*>(child)) return tabs;
        if (CTabCtrl* found = firstTabs(child)) return found;
    }
    return nullptr;
}

class LayoutOnScreen : public ModuleEditOnScreen {};

}  // namespace

// Every control on every tab of every example's main dialog is in view
// beside the preview; each page is kept as a review picture.
TEST_F(LayoutOnScreen, EveryInputIsInViewBesideThePreview) {
    const std::string size = screenSize();
    for (const Example& e : kExamples) {
        SCOPED_TRACE(e.file);
        const std::string name = fs::path(e.file).filename().string();
        const std::string pos = m_dir.write(name, ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/" + e.file));
        ASSERT_NO_FATAL_FAILURE(open(pos));
        ASSERT_NE(m_frame->Preview(), nullptr);
        ASSERT_TRUE(m_frame->Preview()->IsWindowVisible());
        auto* tabs = dynamic_cast<CTabCtrl*>(findBelow(m_frame->MainDialog(), e.tabs));
        ASSERT_NE(tabs, nullptr);
        for (int tab = 0; tab < tabs->GetItemCount(); ++tab) {
            SCOPED_TRACE(tab);
            if (tab == e.resultsTab) continue;  // the results: the calculation's, not inputs
            clickTab(tabs, tab);
            ASSERT_EQ(tabs->GetCurSel(), tab);
            // Every control lies on the dialog, and the dialog in the frame
            // left of the preview; where the part the dialog is seen in is
            // smaller than the dialog, it scrolls.
            CRect dialog, client, preview, part;
            m_frame->MainDialog()->GetWindowRect(&dialog);
            m_frame->GetClientRect(&client);
            m_frame->ClientToScreen(&client);
            m_frame->Preview()->GetWindowRect(&preview);
            m_frame->DialogArea().GetWindowRect(&part);
            std::string lines;
            outside(m_frame->MainDialog()->m_hWnd, dialog, lines);
            EXPECT_EQ(lines, "") << size << " tab " << tab;
            std::string cut;
            cutTexts(m_frame->MainDialog()->m_hWnd, cut);
            EXPECT_EQ(cut, "") << size << " tab " << tab;
            EXPECT_LE(part.right, preview.left);
            EXPECT_LE(part.right, client.right);
            EXPECT_LE(part.bottom, client.bottom);
            const DWORD style = m_frame->DialogArea().GetStyle();
            CRect seen;
            m_frame->DialogArea().GetClientRect(&seen);
            if (dialog.Width() > seen.Width()) EXPECT_TRUE(style & WS_HSCROLL) << size << " tab " << tab;
            if (dialog.Height() > seen.Height()) EXPECT_TRUE(style & WS_VSCROLL) << size << " tab " << tab;
            keep((size + "_" + name.substr(0, name.size() - 4) + "_tab" + std::to_string(tab) + ".png").c_str());
        }
        // The preview's 3D view at this screen's size, for review: its
        // labels are read there, at the size a person sees them.
        CTabCtrl* views = firstTabs(m_frame->Preview());
        ASSERT_NE(views, nullptr);
        int view3D = -1;
        for (int i = 0; i < views->GetItemCount(); ++i)
            if (views->GetItemText(i).rfind("3D", 0) == 0) view3D = i;  // "3D-Ansicht", "3D - Ansicht"
        ASSERT_GE(view3D, 0);
        showTab(views, view3D, size + "_" + name.substr(0, name.size() - 4) + "_3d.png");
        m_frame.reset();
    }
}

// Where the screen is too narrow for the whole cross-section dialog beside
// its preview, the dialog scrolls: the loads page's "Lastübernahme", out of
// view, is brought into it with the scroll bar's arrow, clicked, and opens
// the value takeover.
TEST_F(LayoutOnScreen, APageScrollsToWhatLiesBeyondTheFrame) {
    const std::string pos =
        m_dir.write("plattenbalken.qvx", ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/rova/plattenbalken.qvx"));
    ASSERT_NO_FATAL_FAILURE(open(pos));
    auto* tabs = dynamic_cast<CTabCtrl*>(findBelow(m_frame->MainDialog(), 22010));
    ASSERT_NE(tabs, nullptr);
    clickTab(tabs, 3);
    CWnd* takeover = findBelow(m_frame->MainDialog(), 14156);
    ASSERT_NE(takeover, nullptr);
    host::CDialogViewport& part = m_frame->DialogArea();
    auto inView = [&] {
        CRect button, seen;
        takeover->GetWindowRect(&button);
        part.GetClientRect(&seen);
        part.ClientToScreen(&seen);
        return button.left >= seen.left && button.right <= seen.right;
    };
    for (int clicks = 0; clicks < 60 && !inView(); ++clicks) {
        ASSERT_TRUE(part.GetStyle() & WS_HSCROLL);
        CRect client;
        part.GetClientRect(&client);
        part.ClientToScreen(&client);
        // The right arrow of the bar below the part's client area, clicked
        // with the X server's pointer (the bar follows the button while it is down).
        ASSERT_TRUE(win::gtk::PointerClick(POINT{client.right - 6, client.bottom + 6}));
        Pump(50);
    }
    ASSERT_TRUE(inView());
    keep((std::to_string(::GetSystemMetrics(SM_CXSCREEN)) + "_scrolled_to_the_takeover.png").c_str());
    auto opened = std::make_shared<bool>(false);
    WhenReady(
        frame(), [this] { return ActiveOtherThan(frame()) && win::gtk::IsDrawn(ActiveOtherThan(frame())); },
        [this, opened] {
            *opened = CWnd::FromHandle(ActiveOtherThan(frame()))->GetWindowText() == "Wertübernahme";
            win::gtk::SimulateKey(ActiveOtherThan(frame()), VK_ESCAPE);
        });
    CRect r;
    takeover->GetClientRect(&r);
    clickAt(takeover->m_hWnd, r);
    ASSERT_TRUE(PumpUntil([&] { return *opened && !ActiveOtherThan(frame()); }));
}

namespace {

// The results control of an example's results page, and the least share of
// the height (and of the width) of the part the dialog is seen in that it
// takes; it stood at its template's size, about a third of that height.
struct Results {
    const char* file;
    int tabs, resultsTab;
    int control;  // the tree, or the watertight module's text
    int heightPercent, widthPercent;
    // The report's least width in the preview on the screens 1280 and 1600
    // wide; it was about 290 pixels at 1600. The cross-section's report was
    // about 210 pixels wide at 1280 and 360 at 1600: its dialog took the
    // room the others leave the preview.
    int reportAt1280, reportAt1600;
};
const Results kResults[] = {
    {"rova/plattenbalken.qvx", 22010, 5, 22152, 70, 20, 280, 450},  // the cross-section's tree
    {"lito/bodenplatte.qvx", 26000, 4, 26003, 70, 35, 250, 450},    // the watertight results text
    {"stov/treppenhaus.qvx", 25514, 4, 53034, 70, 20, 250, 450},    // the stairs' tree
};

// The first visible window below the parent (depth first) that is a T.
template <class T>
T* visibleOfKind(CWnd* parent) {
    for (HWND h = ::GetWindow(parent->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        CWnd* child = CWnd::FromHandle(h);
        if (!child || !child->IsWindowVisible()) continue;
        if (auto* found = dynamic_cast<T*>(child)) return found;
        if (T* below = visibleOfKind<T>(child)) return below;
    }
    return nullptr;
}

std::string rectText(const CRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.Width()) + "x" +
           std::to_string(r.Height());
}

}  // namespace

// The frame opens on the whole work area, whatever little the module's
// windows need (they opened 520 to 650 pixels high on a screen of 1024): the
// results tree, the watertight results text and the report in the preview
// grow with it, each within the part it is seen in.
TEST_F(LayoutOnScreen, TheFrameUsesTheScreenAndTheResultsGrowWithIt) {
    const std::string size = screenSize();
    CRect work;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    for (const Results& e : kResults) {
        SCOPED_TRACE(e.file);
        const std::string name = fs::path(e.file).filename().string();
        const std::string pos = m_dir.write(name, ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/" + e.file));
        int status = -1;
        const std::string out = kostra::testing::RunCommand("KOSTRA_DISPLAY= " + bin() + "/kostra calc '" + pos + "'", &status);
        ASSERT_NE(status, 1) << out;  // calculated, whatever its verdict
        ASSERT_NO_FATAL_FAILURE(open(pos));
        CRect frameRect;
        m_frame->GetWindowRect(&frameRect);
        EXPECT_EQ(frameRect, work) << size << " frame " << rectText(frameRect);

        ASSERT_NO_FATAL_FAILURE(goToTab(e.tabs, e.resultsTab));
        CWnd* control = findBelow(m_frame->MainDialog(), e.control);
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->IsWindowVisible());
        CRect shown, seen;
        control->GetWindowRect(&shown);
        m_frame->DialogArea().GetClientRect(&seen);
        m_frame->DialogArea().ClientToScreen(&seen);
        // Within the part, not beyond its foot or its right edge.
        EXPECT_TRUE(shown.left >= seen.left && shown.top >= seen.top && shown.right <= seen.right &&
                    shown.bottom <= seen.bottom)
            << size << " control " << rectText(shown) << " part " << rectText(seen);
        EXPECT_GE(shown.Height() * 100, seen.Height() * e.heightPercent)
            << size << " control " << rectText(shown) << " part " << rectText(seen);
        EXPECT_GE(shown.Width() * 100, seen.Width() * e.widthPercent)
            << size << " control " << rectText(shown) << " part " << rectText(seen);

        // A frame made lower follows with its results, and taken back to the
        // work area they are as large as they opened.
        const CRect opened = shown;
        m_frame->MoveWindow(work.left, work.top, work.Width(), work.Height() * 4 / 5, TRUE);
        Pump(200);
        control->GetWindowRect(&shown);
        m_frame->DialogArea().GetClientRect(&seen);
        m_frame->DialogArea().ClientToScreen(&seen);
        EXPECT_TRUE(shown.top >= seen.top && shown.bottom <= seen.bottom)
            << size << " lower: control " << rectText(shown) << " part " << rectText(seen);
        EXPECT_LT(shown.Height(), opened.Height()) << size << " lower: control " << rectText(shown);
        EXPECT_GE(shown.Height() * 100, seen.Height() * e.heightPercent)
            << size << " lower: control " << rectText(shown) << " part " << rectText(seen);
        m_frame->MoveWindow(work.left, work.top, work.Width(), work.Height(), TRUE);
        Pump(200);
        control->GetWindowRect(&shown);
        EXPECT_EQ(shown, opened) << size << " again: control " << rectText(shown);

        // The report in the preview fills the preview, which takes what
        // the frame leaves beside the dialog.
        CTabCtrl* views = firstTabs(m_frame->Preview());
        ASSERT_NE(views, nullptr);
        CRichTextViewer* report = nullptr;
        for (int i = 0; i < views->GetItemCount() && !report; ++i) {
            clickTab(views, i);
            report = visibleOfKind<CRichTextViewer>(m_frame->Preview());
        }
        ASSERT_NE(report, nullptr);
        CRect preview, document;
        m_frame->Preview()->GetWindowRect(&preview);
        report->GetWindowRect(&document);
        EXPECT_TRUE(preview.left <= document.left && document.right <= preview.right &&
                    preview.top <= document.top && document.bottom <= preview.bottom)
            << size << " report " << rectText(document) << " preview " << rectText(preview);
        EXPECT_GE(document.Width(), preview.Width() - 50) << size << " report " << rectText(document);
        EXPECT_GE(document.Height(), preview.Height() - 80) << size << " report " << rectText(document);
        EXPECT_GE(document.Width(), work.Width() >= 1600 ? e.reportAt1600 : e.reportAt1280)
            << size << " report " << rectText(document);
        keep((size + "_" + name.substr(0, name.size() - 4) + "_results_grown.png").c_str());
        m_frame.reset();
    }
}
