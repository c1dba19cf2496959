/*
 * Gives grid tests a painted window, simulated mouse input and ways to read back what happened.
 * GridWindow builds parent and grid, forces their first painting and then empties the paint logs,
 * so a test sees only its own effects. Press and Release send input and pump messages before they
 * return; what the grid then reports collects in CRecordingParent. CentreOf turns a cell into a
 * point to click, while DrawnCells and InvalidatedCells turn logged boxes back into cells.
 */
#include "GridTestSupport.h"

#include "win/Input.h"

namespace gridtest {

BOOL CRecordingParent::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    // The code decides which structure lParam points to, so it is read through the common header
    // first.
    const int code = static_cast<int>(hdr->code);
    *result = 0;
    if (code == grid::kCacheHint) {
        const auto* hint = reinterpret_cast<const GridCacheHint*>(lParam);
        notifications.push_back({code, hint->block.minRow, hint->block.minColumn});
        cacheHints.push_back(hint->block);
        return TRUE;
    }
    if (code == grid::kCellDataRequest) {
        auto* request = reinterpret_cast<GridNotifyInfo*>(lParam);
        notifications.push_back({code, request->item.row, request->item.column});
        request->item.text = supply ? supply(request->item.row, request->item.column)
                                    : std::to_string(request->item.row) + "," + std::to_string(request->item.column);
        return TRUE;
    }
    // Each remaining code is read as a GridCellNotify; a notification with another structure needs
    // its own branch above.
    const auto* notify = reinterpret_cast<const GridCellNotify*>(lParam);
    notifications.push_back({code, notify->row, notify->column});
    if (code == grid::kBeginEdit) *result = beginEditAnswer;
    if (code == grid::kEndEdit) *result = endEditAnswer;
    return TRUE;
}

BOOL CRecordingParent::OnCommand(WPARAM wParam, LPARAM) {
    commands.push_back(LOWORD(wParam));
    return TRUE;
}

std::vector<int> CRecordingParent::Codes() const {
    std::vector<int> codes;
    for (const Notification& n : notifications) codes.push_back(n.code);
    return codes;
}

CWnd* EditorOf(CGridCtrl& grid, int row, int column) {
    CGridCellBase* cell = grid.GetCellObject(row, column);
    return cell && cell->IsEditing() ? cell->GetEditorWindow() : nullptr;
}

CPoint CentreOf(CGridCtrl& grid, int row, int column) {
    CRect r;
    grid.GetCellBounds(row, column, &r);
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// The point is a copy, so the caller's stays in client coordinates for a later Release. The move
// goes first, so that the pointer is already there when the button goes down.
void Press(HWND hWnd, CPoint point) {
    ::ClientToScreen(hWnd, &point);
    win::input::MouseMove(point);
    win::input::MouseButton(point, 0, true);
    win::PumpMessages();
}

void Release(HWND hWnd, CPoint point) {
    ::ClientToScreen(hWnd, &point);
    win::input::MouseButton(point, 0, false);
    win::PumpMessages();
}

GridWindow::GridWindow(int rows, int columns, int fixedRows, int fixedColumns, CRect rect)
    : grid(rows, columns, fixedRows, fixedColumns) {
    parent.CreateWnd(nullptr, 0, CRect(0, 0, 400, 300), "", WS_VISIBLE);
    grid.Create(rect, &parent, 100, WS_CHILD | WS_VISIBLE);
    parent.UpdateWindow();
    grid.UpdateWindow();
    win::test::ClearPaintLogs();
}

void GridTest::SetUp() { win::test::Reset(); }
void GridTest::TearDown() { win::test::Reset(); }

CRect CellArea(CGridCtrl& grid, int row, int column) {
    CRect r;
    if (!grid.GetCellBounds(row, column, &r)) return CRect();
    // The bounds name the last pixel inside: a cell from 0 to 74 becomes 0 to 75, which is 75
    // wide.
    return CRect(r.left, r.top, r.right + 1, r.bottom + 1);
}

namespace {

// A box over several cells counts as the one at its centre: 0 to 150 over two columns of 75 gives
// x = 75, the second column.
CCellID CellAt(CGridCtrl& grid, const RECT& box) {
    const CPoint centre((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    return grid.HitTestCell(centre, TRUE);
}

}  // namespace

std::vector<CCellID> DrawnCells(CGridCtrl& grid, const std::vector<win::test::Drawing>& drawings) {
    std::vector<CCellID> cells;
    for (const auto& d : drawings)
        if (d.hwnd == grid.m_hWnd) cells.push_back(CellAt(grid, d.bounds));
    return cells;
}

std::vector<CCellID> InvalidatedCells(CGridCtrl& grid, const std::vector<win::test::Invalidation>& invalidations) {
    std::vector<CCellID> cells;
    for (const auto& i : invalidations)
        if (i.hwnd == grid.m_hWnd) cells.push_back(CellAt(grid, i.rect));
    return cells;
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    // Steps on by one character, so overlapping hits count: "aa" occurs twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace gridtest
