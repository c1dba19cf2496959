#pragma once
// What the grid tests share: a grid that lets a test set the state its
// input handling would set and records its hooks, a parent window that
// records the grid's notifications, and a frame that holds both on a
// headless screen that every test starts afresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/CGridCtrl.h"
#include "win/CWnd.h"
#include "win/Screen.h"

namespace gridtest {

// One WM_NOTIFY the parent received.
struct Notification {
    int code;
    int row;
    int column;
    bool operator==(const Notification& o) const { return code == o.code && row == o.row && column == o.column; }
};

class CRecordingParent : public CWnd {
public:
    std::vector<Notification> notifications;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CTestGrid : public CGridCtrl {
public:
    using CGridCtrl::CGridCtrl;
    std::vector<CCellID> selectedHook;  // OnCellSelected calls

    void OnCellSelected(int row, int column) override { selectedHook.emplace_back(row, column); }
    void SetSelectionAnchor(const CCellID& cell) { m_selectionAnchor = cell; }
    void SetMouseMode(int mode) { m_mouseMode = mode; }
    // Remembers the current selection, as a Ctrl click does.
    void RememberSelection() { m_rememberedSelection = m_selection; }
    UINT ScrollBarsShown() const { return m_scrollBarsShown; }
    CWnd* TitleTipParent() const { return m_titleTip.GetParentWnd(); }
};

// A parent of 400 x 300 pixels with a grid of the given size in it. The
// grid has no border, so its client area is its rectangle.
struct GridWindow {
    CRecordingParent parent;
    CTestGrid grid;
    GridWindow(int rows, int columns, int fixedRows, int fixedColumns, CRect rect = CRect(0, 0, 300, 200));
};

// Starts and ends every test with a fresh window layer.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// The rectangle of the cell in the paint log's terms (last pixels exclusive).
CRect CellArea(CGridCtrl& grid, int row, int column);
// The cells whose rectangle holds the centre of a drawing's box, in the
// order of the log.
std::vector<CCellID> DrawnCells(CGridCtrl& grid, const std::vector<win::test::Drawing>& drawings);
std::vector<CCellID> InvalidatedCells(CGridCtrl& grid, const std::vector<win::test::Invalidation>& invalidations);
// How often a part occurs in a text.
int Count(const std::string& text, const std::string& part);

}  // namespace gridtest
