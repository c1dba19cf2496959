// The stairs module's fire-protection dialog on the GTK screen, driven
// through the X server: the drop-down list of the fire-resistance class
// opens under its cell with every class in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTest.h"
#include "grid/CInPlaceList.h"
#include "stov/CStovBrandDlg.h"
#include "win_gtk/GtkBackend.h"

namespace {

using namespace kostra::screen;

class StovOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        std::string why;
        if (!UseScreen(why)) GTEST_SKIP() << why;
    }
    void TearDown() override {
        win::test::Reset();
        win::SetBackend(nullptr);
    }
};

// The in-place list a cell of the grid opened; null when none is open.
CInPlaceList* OpenList(CWnd& grid) {
    for (CWnd* child : grid.GetChildren())
        if (auto* list = dynamic_cast<CInPlaceList*>(child)) return list;
    return nullptr;
}

}  // namespace

// F2 on the class of a flight's fire record drops the list of the five
// classes, all of them visible under the cell, none cut off.
TEST_F(StovOnScreen, TheClassListOfTheFireDialogDropsAllItsClasses) {
    CStovData data;
    CStovData::StovLauf lauf;
    lauf.bezeichnung = "Lauf 1";
    lauf.brand = {0, 1, 0, 1};  // checked, inside, F 60-A
    data.m_lauf.push_back(lauf);
    CStovBrandDlg dlg;
    dlg.AttachData(&data);
    dlg.m_pBrand = &data.m_lauf.front().brand;
    CStovBrandGrid01& grid = dlg.m_grid;
    constexpr int kClassRow = 3;

    CInPlaceList* list = nullptr;
    CRect cell, dropped;
    int shownLines = 0;
    std::vector<std::string> classes;
    // The steps run from the loop of the modal run, on a window of their own.
    CWnd steps;
    ASSERT_TRUE(steps.CreateWnd(nullptr, 0, CRect(0, 0, 1, 1), "", 0));
    // Once the dialog is on the screen: a click into the class cell, F2.
    auto dialogDrawn = [&] { return dlg.m_hWnd && win::gtk::IsDrawn(dlg.m_hWnd); };
    auto openTheList = [&] {
        grid.GetCellBounds(kClassRow, 1, &cell);
        CRect onScreen = cell;
        grid.ClientToScreen(&onScreen);
        const RECT at = InTopLevel(grid.m_hWnd, cell);
        const int scale = win::gtk::ScreenScale();
        win::gtk::SimulateClick(dlg.m_hWnd, (at.left + at.right) / 2 / scale, (at.top + at.bottom) / 2 / scale);
        win::gtk::SimulateKey(dlg.m_hWnd, VK_F2);
        cell = onScreen;
    };
    auto listDrawn = [&] {
        list = OpenList(grid);
        if (!list || !list->GetDroppedState()) return false;
        list->GetDroppedControlRect(&dropped);
        const HWND window = ::WindowFromPoint(CPoint(dropped.left + 3, dropped.top + 3));
        return window && window != dlg.m_hWnd && win::gtk::IsDrawn(window);
    };
    auto lookAndClose = [&] {
        grid.GetComboItems(kClassRow, 1, classes);
        const int itemHeight = list->GetItemHeight(0);
        shownLines = itemHeight > 0 ? (dropped.Height() - 2) / itemHeight : 0;
        CRect both;
        dlg.GetWindowRect(&both);
        both.UnionRect(&both, &dropped);
        KeepPicture(ScreenshotOfArea(both), "fire_dialog_class_cell.png");
        KeepPicture(Screenshot(::WindowFromPoint(CPoint(dropped.left + 3, dropped.top + 3))), "fire_class_list.png");
        win::gtk::SimulateKey(dlg.m_hWnd, VK_ESCAPE);
        WhenReady(
            steps.m_hWnd, [&] { return OpenList(grid) == nullptr; }, [&] { dlg.EndDialog(IDCANCEL); });
    };
    WhenReady(steps.m_hWnd, dialogDrawn, [&] {
        openTheList();
        WhenReady(steps.m_hWnd, listDrawn, lookAndClose);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(classes.size(), 5u);
    EXPECT_GE(shownLines, 5);
    EXPECT_EQ(dropped.left, cell.left);
    EXPECT_GE(dropped.top, cell.bottom - 1);
}
