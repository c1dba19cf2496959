#include "GridTestSupport.h"

#include "win/Input.h"

namespace gridtest {

BOOL CRecordingParent::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
    const auto* notify = reinterpret_cast<const GridCellNotify*>(lParam);
    notifications.push_back({static_cast<int>(notify->hdr.code), notify->row, notify->column});
    *result = 0;
    return TRUE;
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
    return CRect(r.left, r.top, r.right + 1, r.bottom + 1);
}

namespace {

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
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace gridtest
