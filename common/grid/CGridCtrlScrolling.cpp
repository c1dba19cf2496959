// Scrolling of the grid's non-fixed area: the scroll requests with line
// steps over hidden rows and columns, bringing a cell into view, the wheel,
// size changes, and offering the title tip for the cell under the pointer.
#include <algorithm>

#include "grid/CGridCtrl.h"

namespace {

// Guards the size handler against the size changes its own bars cause.
bool g_sizing = false;

}  // namespace

// Ends the edit and hides the tip first, since a scroll shifts the cell they belong to. The line
// and page branches then compute a new pixel position between 0 and m_hScrollLimit, and do nothing
// when the view is already at that end.
void CGridCtrl::OnHScroll(UINT code, UINT, CScrollBar*) {
    StopEditing();
    m_titleTip.HideTip();
    const int pos = GetScrollPosition(SB_HORZ);
    // SB_ENDSCROLL lies above SB_BOTTOM, so the end of a drag leaves here with nothing more to do.
    if (code > SB_BOTTOM) return;
    const CCellID first = GetFirstVisibleCell();
    CRect client;
    GetClientRect(&client);
    const int fixedWidth = GetFixedColumnsWidth();
    // Fixed columns stay put in a sideways scroll, so the repaint starts at their right edge.
    // Fixed rows move along with the columns, hence the top of 0.
    const CRect body(fixedWidth, 0, client.right, client.bottom);
    switch (code) {
        case SB_LINELEFT: {
            if (pos <= 0 || first.column <= m_fixedColumns) break;
            int column = first.column - 1;
            while (column > m_fixedColumns && GetColumnWidth(column) == 0) --column;
            // Hidden columns have width 0 and would give a step that moves nothing, so the loop
            // above passed them over. From position 100 a previous column 60 wide leads to 40; a
            // column wider than the position leads to 0.
            SetScrollPosition(SB_HORZ, std::max(0, pos - GetColumnWidth(column)));
            InvalidateRect(&body);
            break;
        }
        case SB_LINERIGHT: {
            if (pos >= m_hScrollLimit) break;
            int column = first.column;
            while (column < m_columns - 1 && GetColumnWidth(column) == 0) ++column;
            SetScrollPosition(SB_HORZ, pos + std::max(0, GetColumnWidth(column)));
            // The position is read back because the request may have had no effect, and then there
            // is nothing to repaint.
            if (GetScrollPosition(SB_HORZ) != pos) InvalidateRect(&body);
            break;
        }
        case SB_PAGELEFT:
            if (pos <= 0) break;
            // A page is the width beside the fixed columns: a client width of 500 with 100 of them
            // fixed gives 400, so position 300 goes to 0.
            SetScrollPosition(SB_HORZ, std::max(0, pos - (static_cast<int>(client.right) - fixedWidth)));
            InvalidateRect(&body);
            break;
        case SB_PAGERIGHT:
            if (pos >= m_hScrollLimit) break;
            SetScrollPosition(SB_HORZ, std::min(m_hScrollLimit, pos + (static_cast<int>(client.right) - fixedWidth)));
            InvalidateRect(&body);
            break;
        case SB_LEFT:
            if (pos <= 0) break;
            SetScrollPosition(SB_HORZ, 0);
            Invalidate();
            break;
        case SB_RIGHT:
            if (pos >= m_hScrollLimit) break;
            SetScrollPosition(SB_HORZ, m_hScrollLimit);
            Invalidate();
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: {
            SetScrollPosition(SB_HORZ, GetScrollPosition(SB_HORZ, TRUE));
            // Dragging repaints only when another cell has become the first visible one, so small
            // thumb moves cost no painting.
            if (GetFirstVisibleCell(TRUE) != first) InvalidateRect(&body);
            break;
        }
        default: break;
    }
}

// Mirrors OnHScroll with rows in place of columns. ScrollCellIntoView and OnMouseWheel act through
// this handler's messages, so a change to its line step changes them as well.
void CGridCtrl::OnVScroll(UINT code, UINT, CScrollBar*) {
    StopEditing();
    m_titleTip.HideTip();
    const int pos = GetScrollPosition(SB_VERT);
    if (code > SB_BOTTOM) return;
    const CCellID first = GetFirstVisibleCell();
    CRect client;
    GetClientRect(&client);
    const int fixedHeight = GetFixedRowsHeight();
    const CRect body(0, fixedHeight, client.right, client.bottom);
    switch (code) {
        case SB_LINEUP: {
            if (pos <= 0 || first.row <= m_fixedRows) break;
            int row = first.row - 1;
            while (row > m_fixedRows && GetRowHeight(row) == 0) --row;
            SetScrollPosition(SB_VERT, std::max(0, pos - GetRowHeight(row)));
            InvalidateRect(&body);
            break;
        }
        case SB_LINEDOWN: {
            if (pos >= m_vScrollLimit) break;
            // A hidden first row would give a step of 0, so the search goes on to the next row
            // with a height, at the latest to the last row.
            int row = first.row;
            while (row < m_rows - 1 && GetRowHeight(row) == 0) ++row;
            SetScrollPosition(SB_VERT, pos + std::max(0, GetRowHeight(row)));
            if (GetScrollPosition(SB_VERT) != pos) InvalidateRect(&body);
            break;
        }
        case SB_PAGEUP:
            if (pos <= 0) break;
            SetScrollPosition(SB_VERT, std::max(0, pos - (static_cast<int>(client.bottom) - fixedHeight)));
            InvalidateRect(&body);
            break;
        case SB_PAGEDOWN:
            if (pos >= m_vScrollLimit) break;
            // With a client height of 300, fixed rows of 20 and a limit of 500, a page down from
            // 400 would reach 680 and is held at 500.
            SetScrollPosition(SB_VERT, std::min(m_vScrollLimit, pos + (static_cast<int>(client.bottom) - fixedHeight)));
            InvalidateRect(&body);
            break;
        case SB_TOP:
            if (pos <= 0) break;
            SetScrollPosition(SB_VERT, 0);
            Invalidate();
            break;
        case SB_BOTTOM:
            if (pos >= m_vScrollLimit) break;
            SetScrollPosition(SB_VERT, m_vScrollLimit);
            Invalidate();
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: {
            SetScrollPosition(SB_VERT, GetScrollPosition(SB_VERT, TRUE));
            if (GetFirstVisibleCell(TRUE) != first) InvalidateRect(&body);
            break;
        }
        default: break;
    }
}

// Sends one line step per shown row or column between the visible block and the cell. With columns
// 3 to 6 visible, column 9 wanted and column 8 hidden, two steps go out, as the line step itself
// skips hidden columns. The messages are sent, not posted, so each scroll is done before the next
// check.
void CGridCtrl::ScrollCellIntoView(int row, int column) {
    if (!m_drawingAllowed || !IsValidCell(row, column)) return;
    const HWND focus = ::GetFocus();
    const CCellBlock visible = GetVisibleBlock();
    for (int c = visible.maxColumn + 1; c <= column; ++c)
        if (GetColumnWidth(c) > 0) SendMessage(WM_HSCROLL, SB_LINERIGHT);
    for (int c = visible.minColumn - 1; c >= column && c >= m_fixedColumns; --c)
        if (GetColumnWidth(c) > 0) SendMessage(WM_HSCROLL, SB_LINELEFT);
    for (int r = visible.maxRow + 1; r <= row; ++r)
        if (GetRowHeight(r) > 0) SendMessage(WM_VSCROLL, SB_LINEDOWN);
    for (int r = visible.minRow - 1; r >= row && r >= m_fixedRows; --r)
        if (GetRowHeight(r) > 0) SendMessage(WM_VSCROLL, SB_LINEUP);

    // A cell that sticks out beyond the right or bottom edge: line steps
    // while that helps (each step moves its left or top edge).
    CRect client;
    GetClientRect(&client);
    const int fixedWidth = GetFixedColumnsWidth();
    const int fixedHeight = GetFixedRowsHeight();
    CRect bounds;
    // The bounds are fetched anew each round because the step moved the cell. The loop ends when
    // the cell fits, when its left edge has reached the fixed columns (a cell wider than the view
    // never fits), or when the position stops changing.
    while (GetCellBounds(row, column, &bounds) && bounds.right > client.right && bounds.left > fixedWidth) {
        const int before = GetScrollPosition(SB_HORZ);
        SendMessage(WM_HSCROLL, SB_LINERIGHT);
        if (GetScrollPosition(SB_HORZ) == before) break;
    }
    while (GetCellBounds(row, column, &bounds) && bounds.bottom > client.bottom && bounds.top > fixedHeight) {
        const int before = GetScrollPosition(SB_VERT);
        SendMessage(WM_VSCROLL, SB_LINEDOWN);
        if (GetScrollPosition(SB_VERT) == before) break;
    }
    // The scroll handlers end an edit, which can move the focus, so the window that had it gets it
    // back if it still exists.
    if (focus && ::IsWindow(focus) && ::GetFocus() != focus) ::SetFocus(focus);
}

BOOL CGridCtrl::OnMouseWheel(UINT, short delta, CPoint) {
    // A setting of -1 means a page per notch, as in the Windows wheel setting.
    if (m_wheelScrollLines == -1) {
        const int notches = delta / WHEEL_DELTA;
        for (int i = 0; i < notches; ++i) PostMessage(WM_VSCROLL, SB_PAGEUP);
        for (int i = 0; i < -notches; ++i) PostMessage(WM_VSCROLL, SB_PAGEDOWN);
    } else {
        // Multiplying before dividing keeps part notches: a delta of 60 at 3 lines gives 1. The
        // sign picks the direction, so at most one of the two loops runs.
        const int lines = delta * m_wheelScrollLines / WHEEL_DELTA;
        for (int i = 0; i < lines; ++i) PostMessage(WM_VSCROLL, SB_LINEUP);
        for (int i = 0; i < -lines; ++i) PostMessage(WM_VSCROLL, SB_LINEDOWN);
    }
    return static_cast<BOOL>(Default());
}

void CGridCtrl::OnSize(UINT, int, int) {
    if (g_sizing || !m_hWnd) return;
    // Every way out from here on must clear the flag, or later size messages are ignored.
    g_sizing = true;
    StopEditing();
    Default();
    // Showing or hiding a bar changes the client area and brings another size message, which the
    // flag turns away.
    UpdateScrollBars();
    g_sizing = false;
}

// The cell's own tool tip text wins over the title text of its object. No tip is offered without
// text, during an edit, or while the right button is down.
void CGridCtrl::OfferTitleTip(const CCellID& cell) {
    CGridCellBase* object = GetCellObject(cell.row, cell.column);
    if (!object) return;
    std::string text = GetCellToolTip(cell.row, cell.column);
    if (text.empty()) text = object->GetTitleTipText();
    CRect bounds;
    if (m_rightButtonDown || text.empty() || object->IsEditing() || !GetCellBounds(cell.row, cell.column, &bounds))
        return;
    CRect area = bounds;
    // The area starts as the whole cell; the object may adjust it or refuse the tip.
    if (!object->GetTitleTipArea(&area)) return;
    m_titleTip.ShowTip(area, text.c_str(), 0, &bounds, object->GetFont(), m_titleTipTextColour, m_titleTipBackColour);
}

// Without a window only the wish is stored. The registration checks make repeated calls with the
// same value harmless to the drop target.
void CGridCtrl::EnableDragAndDrop(BOOL on) {
    m_dragAndDrop = on;
    if (!m_hWnd) return;
    if (on && !m_dropTarget.IsRegistered())
        m_dropTarget.RegisterGrid(this);
    else if (!on && m_dropTarget.IsRegistered())
        m_dropTarget.Revoke();
}
