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

// The parent: records every grid notification (the cache hints with their
// blocks, the cell-data requests with their cells), answers -105 and -106 as
// told, supplies texts in callback mode, and records WM_COMMAND.
class CRecordingParent : public CWnd {
public:
    std::vector<Notification> notifications;
    std::vector<CCellBlock> cacheHints;
    std::vector<UINT> commands;  // control ids of WM_COMMAND
    LRESULT beginEditAnswer = 0;
    LRESULT endEditAnswer = 0;
    // Callback mode: the text of a requested cell ("row,column" when unset).
    std::string (*supply)(int row, int column) = nullptr;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    std::vector<int> Codes() const;
    void Clear() {
        notifications.clear();
        cacheHints.clear();
        commands.clear();
    }
};

class CTestGrid : public CGridCtrl {
public:
    using CGridCtrl::CGridCtrl;
    std::vector<CCellID> selectedHook;  // OnCellSelected calls
    std::vector<std::pair<CCellID, UINT>> keyDownHook;  // OnCellKeyDown calls
    std::vector<CCellID> checkHook;                     // OnCheckChanged calls
    std::vector<CCellID> buttonHook;                    // OnButtonClicked calls
    std::vector<std::pair<CCellID, int>> comboHook;     // OnComboSelChanged calls
    int copies = 0;
    int pastes = 0;
    BOOL tabOut = TRUE;  // what OnTabOut answers

    void OnCellSelected(int row, int column) override { selectedHook.emplace_back(row, column); }
    void OnCellKeyDown(int row, int column, UINT key) override { keyDownHook.push_back({CCellID(row, column), key}); }
    void OnCheckChanged(int row, int column) override { checkHook.emplace_back(row, column); }
    void OnButtonClicked(int row, int column) override { buttonHook.emplace_back(row, column); }
    void OnComboSelChanged(int row, int column, int option) override {
        comboHook.push_back({CCellID(row, column), option});
    }
    void OnEditCopy() override { ++copies; }
    void OnEditPaste() override { ++pastes; }
    BOOL OnTabOut(int, int, BOOL) override { return tabOut; }
    std::vector<UINT> hScrolls;  // scroll request codes, in order
    std::vector<UINT> vScrolls;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override {
        hScrolls.push_back(code);
        CGridCtrl::OnHScroll(code, pos, bar);
    }
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override {
        vScrolls.push_back(code);
        CGridCtrl::OnVScroll(code, pos, bar);
    }
    CCellID SelectionAnchor() const { return m_selectionAnchor; }
    CCellID LeftClickCell() const { return m_leftClickCell; }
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

// The open in-place editor of a cell; null when none is open.
CWnd* EditorOf(CGridCtrl& grid, int row, int column);
// The centre of a cell in the grid's client coordinates.
CPoint CentreOf(CGridCtrl& grid, int row, int column);
// A press and a release, each handled before the next comes (a user's pace).
void Press(HWND hWnd, CPoint point);
void Release(HWND hWnd, CPoint point);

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
