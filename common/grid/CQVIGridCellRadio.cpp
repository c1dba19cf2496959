// The radio-button cell: the check-box cell's geometry and behaviour with a
// radio button drawn.
#include "grid/CQVIGridCellRadio.h"

#include "grid/CGridCellCheck.h"
#include "grid/CGridCtrl.h"


// Draws a radio button in a grid cell and toggles it by click or space key. DrawCell remembers the
// cell's rectangle, on which both the hit test and the repainting depend. A toggle by the person
// is passed on through CGridCellCheck::ToggledByPerson, whereas SetCheck alone only changes the
// state and repaints.
IMPLEMENT_DYNCREATE(CQVIGridCellRadio, CGridCell)

CQVIGridCellRadio::CQVIGridCellRadio() = default;
CQVIGridCellRadio::~CQVIGridCellRadio() = default;

void CQVIGridCellRadio::InvalidateRemembered() {
    // Before the first drawing the rectangle is empty and there is nothing to repaint.
    if (m_cellRect.IsRectEmpty() || !m_grid || !m_grid->m_hWnd) return;
    m_grid->InvalidateRect(&m_cellRect, TRUE);
}

BOOL CQVIGridCellRadio::SetCheck(BOOL checked) {
    const BOOL previous = m_checked;
    m_checked = checked;
    InvalidateRemembered();
    return previous;
}

BOOL CQVIGridCellRadio::SetInactive(BOOL inactive) {
    const BOOL previous = m_inactive;
    m_inactive = inactive;
    InvalidateRemembered();
    return previous;
}

BOOL CQVIGridCellRadio::DrawCell(CDC* dc, int row, int column, CRect rect, BOOL erase) {
    const BOOL result = CGridCell::DrawCell(dc, row, column, rect, erase);
    m_cellRect = rect;
    CRect box = CGridCellCheck::BoxRect(rect, GetMargin());
    box.right--, box.bottom--;
    if (dc)
        dc->DrawFrameControl(&box, DFC_BUTTON,
                             DFCS_BUTTONRADIO | (m_checked ? DFCS_CHECKED : 0) | (m_inactive ? DFCS_INACTIVE : 0));
    return result;
}

BOOL CQVIGridCellRadio::GetTextArea(CRect* rect) {
    const BOOL result = CGridCell::GetTextArea(rect);
    if (!rect) return result;
    rect->left += 2 * static_cast<int>(GetMargin()) + ::GetSystemMetrics(SM_CXHSCROLL);
    // With a margin of 3 and a scroll bar of 17 the text starts 23 pixels further right; in an
    // area only 20 wide it is clamped to empty instead of turning inside out.
    if (rect->left > rect->right) rect->left = rect->right;
    return result;
}

CSize CQVIGridCellRadio::MeasureCell(CDC* dc) {
    const int extra = ::GetSystemMetrics(SM_CXHSCROLL) + 2 * static_cast<int>(GetMargin());
    const CSize size = CGridCell::MeasureCell(dc);
    return CSize(size.cx + extra, size.cy + extra);
}

void CQVIGridCellRadio::LeftClicked(CPoint point) {
    if (m_inactive) return;
    // The point comes relative to the cell's corner: (5, 6) in a cell drawn at (40, 20) becomes
    // (45, 26), comparable with the box.
    point.Offset(m_cellRect.left, m_cellRect.top);
    if (!CGridCellCheck::BoxRect(m_cellRect, GetMargin()).PtInRect(point)) return;
    m_checked = !m_checked;
    InvalidateRemembered();
    CGridCellCheck::ToggledByPerson(m_grid, m_row, m_column);
}

BOOL CQVIGridCellRadio::HandleSpaceKey() {
    if (m_inactive) return TRUE;
    SetCheck(!m_checked);
    CGridCellCheck::ToggledByPerson(m_grid, m_row, m_column);
    return TRUE;
}
