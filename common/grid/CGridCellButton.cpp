// The push-button cell: the face with the text on it, clicks and the space key.
#include "grid/CGridCellButton.h"

#include "grid/CGridCtrl.h"

// A push button drawn over the ordinary cell, which reports a click or the space key with the
// position last given to SetPosition. Drawing stores the cell's rectangle, and the click test
// depends on it.
IMPLEMENT_DYNCREATE(CGridCellButton, CGridCell)

CGridCellButton::CGridCellButton() = default;
CGridCellButton::~CGridCellButton() = default;

// The face covers the text of the first pass, so the base draws again after it, with erase off.
BOOL CGridCellButton::DrawCell(CDC* dc, int row, int column, CRect rect, BOOL erase) {
    m_buttonRect = rect;
    CGridCell::DrawCell(dc, row, column, rect, erase);
    if (dc) {
        CRect face = rect;
        face.DeflateRect(1, 1);
        dc->DrawFrameControl(&face, DFC_BUTTON, DFCS_BUTTONPUSH);
    }
    // The text once more, onto the face.
    return CGridCell::DrawCell(dc, row, column, rect, FALSE);
}

BOOL CGridCellButton::GetTextArea(CRect* rect) {
    const BOOL result = CGridCell::GetTextArea(rect);
    if (!rect) return result;
    const int margin = static_cast<int>(GetMargin());
    // Comes on top of the base's image shift: with margin 3, a width of 0 to 60 becomes 3 to 57.
    rect->left += margin;
    rect->right -= margin;
    rect->bottom -= margin;
    return result;
}

CSize CGridCellButton::MeasureCell(CDC* dc) {
    const int extra = ::GetSystemMetrics(SM_CXHSCROLL) + 2 * static_cast<int>(GetMargin());
    const CSize size = CGridCell::MeasureCell(dc);
    return CSize(size.cx + extra, size.cy + extra);
}

void CGridCellButton::LeftClicked(CPoint point) {
    // From cell to grid coordinates: (5, 4) in a button at (100, 40) becomes (105, 44).
    point.Offset(m_buttonRect.left, m_buttonRect.top);
    CRect face = m_buttonRect;
    face.DeflateRect(1, 1);
    if (!face.PtInRect(point)) return;
    if (m_grid && m_grid->m_hWnd) m_grid->InvalidateRect(&m_buttonRect, TRUE);
    if (m_grid) m_grid->OnButtonClicked(m_row, m_column);
}

BOOL CGridCellButton::HandleSpaceKey() {
    if (m_grid) m_grid->OnButtonClicked(m_row, m_column);
    return TRUE;
}
