// The check-box cell: the box, its drawing, clicks and the space key.
#include "grid/CGridCellCheck.h"

#include "grid/CGridCtrl.h"
#include "win/InputChange.h"

// Keeps a check mark and an inactive flag, and draws them as a box that BoxRect places for both
// drawing and hit-testing. DrawCell remembers the cell's rectangle, which repainting and clicks
// rely on later. A click or the space key changes the state first and then comes here, so
// OnCheckChanged already finds the new value. SetCheck called from code repaints but notifies
// nobody.
void CGridCellCheck::ToggledByPerson(CGridCtrl* grid, int row, int column) {
    if (!grid) return;
    grid->OnCheckChanged(row, column);
    if (grid->m_hWnd) win::input::PersonChangedInput(grid->m_hWnd);
}

IMPLEMENT_DYNCREATE(CGridCellCheck, CGridCell)

CGridCellCheck::CGridCellCheck() = default;
CGridCellCheck::~CGridCellCheck() = default;

CRect CGridCellCheck::BoxRect(const CRect& cell, UINT margin_px) {
    const int size = ::GetSystemMetrics(SM_CXHSCROLL);
    const int margin = static_cast<int>(margin_px);
    CRect box(cell.left + margin - 1, cell.top + margin - 1, 0, 0);
    box.right = box.left + size;
    box.bottom = box.top + size;
    // Centres the box across the cell: width 60, size 17 and margin 3 give 2 to 19, moved by 21 to
    // 23 to 40. A cell too narrow gets no shift.
    const int spare = (cell.Width() - size) / 2;
    if (spare > 0) box.OffsetRect(spare, 0);
    return box;
}

void CGridCellCheck::InvalidateRemembered() {
    if (m_cellRect.IsRectEmpty() || !m_grid || !m_grid->m_hWnd) return;
    m_grid->InvalidateRect(&m_cellRect, TRUE);
}

BOOL CGridCellCheck::SetCheck(BOOL checked) {
    const BOOL previous = m_checked;
    m_checked = checked;
    InvalidateRemembered();
    return previous;
}

BOOL CGridCellCheck::SetInactive(BOOL inactive) {
    const BOOL previous = m_inactive;
    m_inactive = inactive;
    InvalidateRemembered();
    return previous;
}

BOOL CGridCellCheck::DrawCell(CDC* dc, int row, int column, CRect rect, BOOL erase) {
    const BOOL result = CGridCell::DrawCell(dc, row, column, rect, erase);
    // The base worked on its own copy, so this is still the full cell. The box is drawn after the
    // base, whose background fill would cover it.
    m_cellRect = rect;
    CRect box = BoxRect(rect, GetMargin());
    box.right--, box.bottom--;
    if (dc)
        dc->DrawFrameControl(&box, DFC_BUTTON,
                             DFCS_BUTTONCHECK | (m_checked ? DFCS_CHECKED : 0) | (m_inactive ? DFCS_INACTIVE : 0));
    return result;
}

BOOL CGridCellCheck::GetTextArea(CRect* rect) {
    const BOOL result = CGridCell::GetTextArea(rect);
    if (!rect) return result;
    rect->left += 2 * static_cast<int>(GetMargin()) + ::GetSystemMetrics(SM_CXHSCROLL);
    // In a narrow cell the text area becomes empty instead of turning inside out.
    if (rect->left > rect->right) rect->left = rect->right;
    return result;
}

CSize CGridCellCheck::MeasureCell(CDC* dc) {
    const int extra = ::GetSystemMetrics(SM_CXHSCROLL) + 2 * static_cast<int>(GetMargin());
    const CSize size = CGridCell::MeasureCell(dc);
    return CSize(size.cx + extra, size.cy + extra);
}

void CGridCellCheck::LeftClicked(CPoint point) {
    if (m_inactive) return;
    point.Offset(m_cellRect.left, m_cellRect.top);
    if (!BoxRect(m_cellRect, GetMargin()).PtInRect(point)) return;
    m_checked = !m_checked;
    InvalidateRemembered();
    ToggledByPerson(m_grid, m_row, m_column);
}

BOOL CGridCellCheck::HandleSpaceKey() {
    // The key counts as used although nothing changes.
    if (m_inactive) return TRUE;
    SetCheck(!m_checked);
    ToggledByPerson(m_grid, m_row, m_column);
    return TRUE;
}
