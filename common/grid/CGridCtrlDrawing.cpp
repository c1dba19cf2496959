// Where the grid's cells are and how it paints them: sizes, the first
// visible cell and visible blocks, cell corners and bounds, the hit test,
// the paint with its background and grid lines, single-cell repaints and
// invalidation, fitting rows and columns to their content or to the window,
// and the state of the scroll bars.
#include <algorithm>
#include <numeric>

#include "grid/CGridCtrl.h"

namespace {

// Adds the sizes from "from" up to but not including "to", cut to the entries that exist. With
// sizes 20, 30 and 40, Sum(sizes, 1, 3) is 70.
int Sum(const std::vector<UINT>& sizes, int from, int to) {
    int total = 0;
    for (int i = std::max(from, 0); i < to && i < static_cast<int>(sizes.size()); ++i)
        total += static_cast<int>(sizes[static_cast<std::size_t>(i)]);
    return total;
}

// The column or row under a coordinate: the first whose running edge lies
// beyond it, counting from a start at an origin; -1 when none does.
int Under(const std::vector<UINT>& sizes, int first, int end, int origin, int coordinate) {
    int edge = origin;
    for (int i = first; i < end; ++i) {
        edge += static_cast<int>(sizes[static_cast<std::size_t>(i)]);
        // A hidden entry has size 0 and does not move the edge, so it is not hit as long as the
        // coordinate is not before the origin. With sizes 20, 0, 30 and origin 0, coordinate 20
        // gives entry 2.
        if (coordinate < edge) return i;
    }
    return -1;
}

// Draws one line with the pen selected.
void Line(CDC* dc, int x1, int y1, int x2, int y2) {
    // LineTo leaves out its end point, so callers pass a coordinate one past the last pixel they
    // want drawn.
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}

}  // namespace

// --- sizes and positions ----------------------------------------------------------------------------

int CGridCtrl::GetFixedRowsHeight() const { return Sum(m_rowHeights, 0, m_fixedRows); }
int CGridCtrl::GetFixedColumnsWidth() const { return Sum(m_columnWidths, 0, m_fixedColumns); }
int CGridCtrl::GetTotalHeight() const { return Sum(m_rowHeights, 0, m_rows); }
int CGridCtrl::GetTotalWidth() const { return Sum(m_columnWidths, 0, m_columns); }

// The result is kept, because nearly every position in the grid is counted from it. It is worked
// out anew with force, or when the kept cell has a negative row or column; code that changes sizes
// or scroll positions calls ForgetFirstVisibleCell for that reason.
CCellID CGridCtrl::GetFirstVisibleCell(BOOL force) {
    if (m_firstVisibleCell.row >= 0 && m_firstVisibleCell.column >= 0 && !force) return m_firstVisibleCell;
    const int hpos = GetScrollPosition(SB_HORZ);
    const int vpos = GetScrollPosition(SB_VERT);
    int column = m_fixedColumns;
    // Whole columns are passed until they cover the scroll position. At position 50 with columns
    // 40 wide, x goes 40, 80 and the third body column is first: a partly scrolled column counts
    // as gone, so the first one begins right at the fixed columns. The loop does not step past the
    // last column.
    for (int x = 0; x < hpos && column < m_columns - 1; ++column) x += GetColumnWidth(column);
    int row = m_fixedRows;
    for (int y = 0; y < vpos && row < m_rows - 1; ++row) y += GetRowHeight(row);
    m_firstVisibleCell = CCellID(row, column);
    return m_firstVisibleCell;
}

// Gives the body cells that show at least in part. The rectangle handed back in "drawn" is what
// all cells cover, fixed ones included, measured from the client's top left and cut at its edges.
CCellBlock CGridCtrl::GetVisibleBlock(RECT* drawn, BOOL force) {
    CRect client;
    GetClientRect(&client);
    const CCellID first = GetFirstVisibleCell(force);

    int y = GetFixedRowsHeight();
    int row = first.row;
    for (; row < m_rows; ++row) {
        y += GetRowHeight(row);
        // The row that reaches the lower edge still belongs to the block, even if only part of it
        // shows.
        if (y >= client.bottom) {
            y = client.bottom;
            break;
        }
    }
    int x = GetFixedColumnsWidth();
    int column = first.column;
    for (; column < m_columns; ++column) {
        x += GetColumnWidth(column);
        if (x >= client.right) {
            x = client.right;
            break;
        }
    }
    if (drawn) *drawn = CRect(0, 0, std::min(x, static_cast<int>(client.right)), std::min(y, static_cast<int>(client.bottom)));
    // When the loops run out of cells, row and column stand one past the end and are brought back
    // to the last.
    return CCellBlock(first.row, first.column, std::min(row, m_rows - 1), std::min(column, m_columns - 1));
}

CCellBlock CGridCtrl::GetFullyVisibleBlock(BOOL force) {
    CRect client;
    GetClientRect(&client);
    const CCellID first = GetFirstVisibleCell(force);

    int y = GetFixedRowsHeight();
    int row = first.row;
    for (; row < m_rows; ++row) {
        y += GetRowHeight(row);
        if (y >= client.bottom) break;
    }
    // The walk stops at the row that reaches the edge; if it goes beyond, the row is cut off and
    // the one before it is the last full one. With a client height of 100, fixed rows of 20 and
    // rows of 30, the edges are 50, 80, 110, so the second row is the last. An edge at exactly 100
    // would count as full.
    if (row < m_rows && y > client.bottom && row > 0) --row;
    int x = GetFixedColumnsWidth();
    int column = first.column;
    for (; column < m_columns; ++column) {
        x += GetColumnWidth(column);
        if (x >= client.right) break;
    }
    if (column < m_columns && x > client.right && column > 0) --column;
    return CCellBlock(first.row, first.column, std::min(row, m_rows - 1), std::min(column, m_columns - 1));
}

CCellBlock CGridCtrl::GetAllCellsBlock() const { return CCellBlock(0, 0, m_rows - 1, m_columns - 1); }

BOOL CGridCtrl::GetCellCorner(int row, int column, POINT* corner) {
    if (!IsValidCell(row, column) || !corner) return FALSE;
    const CCellID first = GetFirstVisibleCell();
    // Body cells scrolled off to the top or left have no corner. Cells beyond the right or lower
    // edge do get one, so callers that need a cell in view ask IsCellOnScreen.
    if ((row >= m_fixedRows && row < first.row) || (column >= m_fixedColumns && column < first.column)) return FALSE;
    // Fixed columns are counted from 0 and do not scroll. The others start behind them at the
    // first visible column: with 30 pixels of fixed columns, first column 4 and widths of 50,
    // column 6 is at 30 + 100 = 130.
    corner->x = column < m_fixedColumns ? Sum(m_columnWidths, 0, column)
                                        : GetFixedColumnsWidth() + Sum(m_columnWidths, first.column, column);
    corner->y = row < m_fixedRows ? Sum(m_rowHeights, 0, row)
                                  : GetFixedRowsHeight() + Sum(m_rowHeights, first.row, row);
    return TRUE;
}

// Right and bottom are the last pixels inside the cell, not one beyond as usual for a RECT: a cell
// at 100 that is 50 wide ends at 149. Code that passes the bounds to InvalidateRect must add 1 to
// both.
BOOL CGridCtrl::GetCellBounds(int row, int column, RECT* bounds) {
    CPoint corner;
    if (!bounds || !GetCellCorner(row, column, &corner)) return FALSE;
    *bounds = CRect(corner.x, corner.y, corner.x + GetColumnWidth(column) - 1, corner.y + GetRowHeight(row) - 1);
    return TRUE;
}

BOOL CGridCtrl::GetBlockBounds(const CCellBlock& block, RECT* bounds) {
    CPoint min, max;
    // Both corner cells need a position, so a block that begins in a scrolled-off row or column
    // gives FALSE. InvalidateBlock cuts its block to the visible one for this reason.
    if (!bounds || !GetCellCorner(block.minRow, block.minColumn, &min) ||
        !GetCellCorner(block.maxRow, block.maxColumn, &max))
        return FALSE;
    *bounds = CRect(min.x, min.y, max.x + GetColumnWidth(block.maxColumn) - 1,
                    max.y + GetRowHeight(block.maxRow) - 1);
    return TRUE;
}

BOOL CGridCtrl::GetCellTextBounds(int row, int column, RECT* bounds) {
    CGridCellBase* cell = GetCellObject(row, column);
    CRect r;
    if (!cell || !bounds || !GetCellBounds(row, column, &r)) return FALSE;
    cell->GetTextArea(&r);
    *bounds = r;
    return TRUE;
}

CSize CGridCtrl::MeasureTextAt(int row, int column, const char* text) {
    CGridCellBase* cell = GetCellObject(row, column);
    return cell ? cell->MeasureText(text, nullptr) : CSize(0, 0);
}

// Row and column are found separately, and either may be -1 while the other is valid, as for a
// point below the last row. Callers have to check the cell as a whole.
CCellID CGridCtrl::HitTestCell(POINT point, BOOL fixedCellsToo) {
    const CCellID first = GetFirstVisibleCell();
    if (!fixedCellsToo && !IsValidCell(first)) return CCellID();
    CCellID cell;
    const int fixedWidth = GetFixedColumnsWidth();
    // Negative coordinates need their own case, since Under would take them for the first entry:
    // they lie before its edge.
    if (point.x < 0) {
        cell.column = -1;
    } else if (point.x < fixedWidth) {
        cell.column = fixedCellsToo ? Under(m_columnWidths, 0, m_fixedColumns, 0, point.x) : -1;
    } else {
        // Counting starts at the first visible column, placed right after the fixed ones, just as
        // GetCellCorner does it; the two must agree.
        cell.column = Under(m_columnWidths, first.column, m_columns, fixedWidth, point.x);
    }
    const int fixedHeight = GetFixedRowsHeight();
    if (point.y < 0) {
        cell.row = -1;
    } else if (point.y < fixedHeight) {
        cell.row = fixedCellsToo ? Under(m_rowHeights, 0, m_fixedRows, 0, point.y) : -1;
    } else {
        cell.row = Under(m_rowHeights, first.row, m_rows, fixedHeight, point.y);
    }
    return cell;
}

// A cell without a corner gives (0, 0), the same value as a point on the top left of a cell in
// view.
CPoint CGridCtrl::ToCellPoint(int row, int column, POINT point) {
    CPoint corner;
    if (!GetCellCorner(row, column, &corner)) return CPoint(0, 0);
    return CPoint(point.x - corner.x, point.y - corner.y);
}

BOOL CGridCtrl::IsCellOnScreen(int row, int column) {
    if (!m_hWnd) return FALSE;
    CPoint corner;
    if (!GetCellCorner(row, column, &corner)) return FALSE;
    CRect client;
    GetClientRect(&client);
    // GetCellCorner has already ruled out cells scrolled off to the top or left, so only the other
    // two edges remain to be tested. A cell of which only a part shows counts as on screen.
    return corner.x < client.right && corner.y < client.bottom ? TRUE : FALSE;
}

// --- painting ------------------------------------------------------------------------------------

void CGridCtrl::OnDraw(CDC* dc) {
    CRect clip;
    if (!m_drawingAllowed || !dc || dc->GetClipBox(&clip) == ERROR_REGION) return;
    // The background goes first, since the cells are drawn over it.
    PaintBackground(dc);

    const int fixedHeight = GetFixedRowsHeight();
    const int fixedWidth = GetFixedColumnsWidth();
    CRect drawn;
    const CCellBlock visible = GetVisibleBlock(&drawn);
    // In callback mode the visible block is announced before its cells are drawn; a block of -1
    // values follows when the painting is done.
    if (m_callbackMode) SendCacheHint(visible);

    // The top-left corner, then the fixed columns, the fixed rows and the body.
    DrawBand(dc, clip, 0, m_fixedRows - 1, 0, 0, m_fixedColumns - 1, 0, false);
    DrawBand(dc, clip, visible.minRow, visible.maxRow, fixedHeight, 0, m_fixedColumns - 1, 0, true);
    DrawBand(dc, clip, 0, m_fixedRows - 1, 0, visible.minColumn, visible.maxColumn, fixedWidth, true);
    DrawBand(dc, clip, visible.minRow, visible.maxRow, fixedHeight, visible.minColumn, visible.maxColumn, fixedWidth,
             true);

    // The lines come last because they lie on the last pixel row and column of the cells and would
    // be covered by the cells' own drawing.
    DrawGridLines(dc, visible, drawn);
    dc->SelectStockObject(NULL_PEN);
    if (m_callbackMode) SendCacheHint(CCellBlock(-1, -1, -1, -1));
}

void CGridCtrl::DrawBand(CDC* dc, const CRect& clip, int firstRow, int lastRow, int top, int firstColumn,
                         int lastColumn, int left, bool useClip) {
    // A band without a valid first row or column is left out. One whose last index is below its
    // first, as when there are no fixed rows, draws nothing because the loops do not run.
    if (firstRow < 0 || firstColumn < 0) return;
    CRect rect;
    // The rectangle moves along with the loops: each row starts one pixel below the previous
    // bottom. With top 20 and a height of 15, the first row covers 20 to 34 and the next starts at
    // 35.
    rect.bottom = top - 1;
    for (int row = firstRow; row <= lastRow && row < m_rows; ++row) {
        const int height = GetRowHeight(row);
        if (height <= 0) continue;
        rect.top = rect.bottom + 1;
        rect.bottom = rect.top + height - 1;
        // The clip box's right and bottom lie outside it.
        if (useClip && rect.top >= clip.bottom) break;
        // Rows above the clip box are skipped only after the rectangle has moved on, since the
        // rows below them depend on its position. The columns are handled alike.
        if (useClip && rect.bottom < clip.top) continue;
        rect.right = left - 1;
        for (int column = firstColumn; column <= lastColumn && column < m_columns; ++column) {
            const int width = GetColumnWidth(column);
            if (width <= 0) continue;
            rect.left = rect.right + 1;
            rect.right = rect.left + width - 1;
            if (useClip && rect.left >= clip.right) break;
            if (useClip && rect.right < clip.left) continue;
            CGridCellBase* cell = GetCellObject(row, column);
            if (!cell) continue;
            cell->SetPosition(row, column);
            cell->DrawCell(dc, row, column, rect, FALSE);
        }
    }
}

// Draws lines in the body only, from the end of the fixed rows and columns to the edge of the
// drawn cells. They match those that RepaintCell draws around a single cell.
void CGridCtrl::DrawGridLines(CDC* dc, const CCellBlock& visible, const CRect& drawn) {
    CPen pen(PS_SOLID, 0, m_gridLineColour);
    CPen* old = dc->SelectObject(&pen);
    if (m_gridLines == grid::kLinesVertical || m_gridLines == grid::kLinesBoth) {
        int x = GetFixedColumnsWidth();
        // The test for 0 and above keeps a block with negative indexes out of the loop.
        for (int column = visible.minColumn; column >= 0 && column <= visible.maxColumn; ++column) {
            const int width = GetColumnWidth(column);
            if (width <= 0) continue;
            x += width;
            // x is already the start of the next column, so x - 1 is the last pixel column of this
            // one.
            Line(dc, x - 1, GetFixedRowsHeight(), x - 1, drawn.bottom);
        }
    }
    if (m_gridLines == grid::kLinesHorizontal || m_gridLines == grid::kLinesBoth) {
        int y = GetFixedRowsHeight();
        for (int row = visible.minRow; row >= 0 && row <= visible.maxRow; ++row) {
            y += GetRowHeight(row);
            Line(dc, GetFixedColumnsWidth(), y - 1, drawn.right, y - 1);
        }
    }
    // The pen is a local object and must be out of the context before it is destroyed.
    dc->SelectObject(old);
}

void CGridCtrl::PaintBackground(CDC* dc) {
    CRect clip;
    if (!dc || dc->GetClipBox(&clip) == ERROR_REGION || clip.IsRectEmpty()) return;
    CRect drawn;
    GetVisibleBlock(&drawn);
    const int fixedWidth = GetFixedColumnsWidth();
    const int fixedHeight = GetFixedRowsHeight();
    CBrush corner(m_cellFixedRowColumnDefault.GetBackColour());
    CBrush fixedRow(m_cellFixedRowDefault.GetBackColour());
    CBrush fixedColumn(m_cellFixedColumnDefault.GetBackColour());
    CBrush body(m_cellDefault.GetBackColour());
    CBrush background(m_backgroundColour);

    if (clip.left < fixedWidth && clip.top < fixedHeight) {
        const CRect r(clip.left, clip.top, fixedWidth, fixedHeight);
        dc->FillRect(&r, &corner);
    }
    if (clip.left < fixedWidth && clip.top < drawn.bottom) {
        const CRect r(clip.left, clip.top, fixedWidth, drawn.bottom);
        dc->FillRect(&r, &fixedColumn);
    }
    if (clip.top < fixedHeight && fixedWidth < clip.right && clip.left < drawn.right) {
        const CRect r(fixedWidth - 1, clip.top, drawn.right, fixedHeight);
        dc->FillRect(&r, &fixedRow);
    }
    CRect meet;
    if (meet.IntersectRect(&clip, &drawn)) {
        // The body's part begins where the fixed cells end, so that their colours are not painted
        // over.
        const CRect r(std::max(static_cast<int>(meet.left), fixedWidth), std::max(static_cast<int>(meet.top), fixedHeight),
                      meet.right, meet.bottom);
        dc->FillRect(&r, &body);
    }
    // Beside the cells the strip takes the whole height of the clip box; the one below them ends
    // at their right edge, so the two do not overlap.
    if (drawn.right < clip.right) {
        const CRect r(drawn.right, clip.top, clip.right, clip.bottom);
        dc->FillRect(&r, &background);
    }
    if (drawn.bottom < clip.bottom && clip.left < drawn.right) {
        const CRect r(clip.left, drawn.bottom, drawn.right, clip.bottom);
        dc->FillRect(&r, &background);
    }
}

// Draws the cell at once instead of waiting for the next paint. Without a context from the caller
// it gets one and releases it at the end; RepaintRow and RepaintColumn pass theirs, so that one
// serves all their cells.
BOOL CGridCtrl::RepaintCell(int row, int column, CDC* dc) {
    CRect bounds;
    if (!m_drawingAllowed || !IsCellOnScreen(row, column) || !GetCellBounds(row, column, &bounds)) return FALSE;
    CDC* own = nullptr;
    if (!dc) {
        dc = own = GetDC();
        // Without a context the cell is left to the next paint, which still counts as success.
        if (!dc) {
            CRect area(bounds.left, bounds.top, bounds.right + 1, bounds.bottom + 1);
            InvalidateRect(&area, TRUE);
            return TRUE;
        }
    }
    BOOL result = TRUE;
    if (CGridCellBase* cell = GetCellObject(row, column)) {
        cell->SetPosition(row, column);
        // The last argument is TRUE here and FALSE in DrawBand, where PaintBackground has already
        // filled the area.
        result = cell->DrawCell(dc, row, column, bounds, TRUE);
    }
    // The cell has just been drawn over its share of the grid lines, so they are put back. Fixed
    // cells have none of these lines.
    if (!IsFixedCell(row, column)) {
        CPen pen(PS_SOLID, 0, m_gridLineColour);
        CPen* old = dc->SelectObject(&pen);
        if (m_gridLines == grid::kLinesHorizontal || m_gridLines == grid::kLinesBoth)
            Line(dc, bounds.left, bounds.bottom, bounds.right + 1, bounds.bottom);
        if (m_gridLines == grid::kLinesVertical || m_gridLines == grid::kLinesBoth)
            Line(dc, bounds.right, bounds.top, bounds.right, bounds.bottom + 1);
        dc->SelectObject(old);
    }
    if (own) ReleaseDC(own);
    return result;
}

// FALSE means that at least one cell was not painted. In a scrolled grid that is normal, since
// cells out of view count too.
BOOL CGridCtrl::RepaintRow(int row) {
    CDC* dc = GetDC();
    BOOL all = TRUE;
    for (int column = 0; column < m_columns; ++column)
        if (!RepaintCell(row, column, dc)) all = FALSE;
    if (dc) ReleaseDC(dc);
    return all;
}

BOOL CGridCtrl::RepaintColumn(int column) {
    CDC* dc = GetDC();
    BOOL all = TRUE;
    for (int row = 0; row < m_rows; ++row)
        if (!RepaintCell(row, column, dc)) all = FALSE;
    if (dc) ReleaseDC(dc);
    return all;
}

BOOL CGridCtrl::InvalidateCell(int row, int column) {
    CRect bounds;
    if (!m_hWnd || !m_drawingAllowed || !IsValidCell(row, column) || !IsCellOnScreen(row, column) ||
        !GetCellBounds(row, column, &bounds))
        return FALSE;
    // The bounds name the last pixels inside the cell, while InvalidateRect leaves out the right
    // and bottom edges it is given.
    bounds.right++, bounds.bottom++;
    InvalidateRect(&bounds, TRUE);
    return TRUE;
}

BOOL CGridCtrl::InvalidateBlock(const CCellBlock& block) {
    if (!m_hWnd || !m_drawingAllowed) return FALSE;
    const CCellBlock visible = GetVisibleBlock();
    // GetBlockBounds needs corners that are in view. A block of rows 2 to 40 with rows 10 to 25
    // visible is cut to 10 to 25.
    const CCellBlock cut(std::max(block.minRow, visible.minRow), std::max(block.minColumn, visible.minColumn),
                         std::min(block.maxRow, visible.maxRow), std::min(block.maxColumn, visible.maxColumn));
    CRect bounds;
    if (!GetBlockBounds(cut, &bounds)) return FALSE;
    bounds.right++, bounds.bottom++;
    InvalidateRect(&bounds, TRUE);
    return TRUE;
}

void CGridCtrl::RefreshAll() {
    if (m_hWnd && m_drawingAllowed) Invalidate(TRUE);
}

// --- sizing -------------------------------------------------------------------------------------

BOOL CGridCtrl::FitColumnToContent(int column, int scope, BOOL updateScrollBars) {
    // Width 0 marks a hidden column, and measuring it would bring it back into view; it is
    // refused.
    if (column < 0 || column >= m_columns || GetColumnWidth(column) <= 0) return FALSE;
    CDC* dc = GetDC();
    if (!dc) return FALSE;
    if (scope == 0) scope = m_fitScope;
    // The two bits of the scope choose the rows to measure. With 2 fixed rows out of 10, the fixed
    // bit alone gives rows 0 to 1, the body bit alone 2 to 9, and both give 0 to 9. A scope of 0
    // stands for the grid's own setting.
    const int firstRow = (scope & grid::kFitFixedRows) ? 0 : m_fixedRows;
    const int lastRow = (scope & grid::kFitBodyRows) ? m_rows - 1 : m_fixedRows - 1;
    int width = 0;
    for (int row = firstRow; row <= lastRow; ++row)
        if (CGridCellBase* cell = GetCellObject(row, column))
            width = std::max(width, static_cast<int>(cell->MeasureCell(dc).cx));
    m_columnWidths[static_cast<std::size_t>(column)] = static_cast<UINT>(width);
    ReleaseDC(dc);
    // FitColumnsToContent turns this off for the single columns and updates the bars once after
    // the last.
    if (updateScrollBars) UpdateScrollBars();
    return TRUE;
}

void CGridCtrl::FitColumnsToContent(int scope) {
    for (int column = 0; column < m_columns; ++column)
        if (GetColumnWidth(column) > 0) FitColumnToContent(column, scope, FALSE);
    UpdateScrollBars();
}

// Takes the tallest cell of all columns; there is no scope for rows. Hidden rows are refused, so
// they stay hidden.
BOOL CGridCtrl::FitRowToContent(int row, BOOL updateScrollBars) {
    if (row < 0 || row >= m_rows || GetRowHeight(row) <= 0) return FALSE;
    CDC* dc = GetDC();
    if (!dc) return FALSE;
    int height = 0;
    for (int column = 0; column < m_columns; ++column)
        if (CGridCellBase* cell = GetCellObject(row, column))
            height = std::max(height, static_cast<int>(cell->MeasureCell(dc).cy));
    m_rowHeights[static_cast<std::size_t>(row)] = static_cast<UINT>(height);
    ReleaseDC(dc);
    if (updateScrollBars) UpdateScrollBars();
    return TRUE;
}

void CGridCtrl::FitRowsToContent() {
    for (int row = 0; row < m_rows; ++row)
        if (GetRowHeight(row) > 0) FitRowToContent(row, FALSE);
    UpdateScrollBars();
}

// Measures each cell once for both its width and its height, instead of going through the grid
// once for the columns and again for the rows.
void CGridCtrl::FitAllToContent(int scope) {
    CDC* dc = GetDC();
    if (!dc) return;
    if (scope == 0) scope = m_fitScope;
    const int firstRow = (scope & grid::kFitFixedRows) ? 0 : m_fixedRows;
    const int lastRow = (scope & grid::kFitBodyRows) ? m_rows - 1 : m_fixedRows - 1;
    // The heights are reset to 1 and not to 0, because 0 means hidden and the measuring below
    // would skip the row. Rows outside the scope keep their height.
    for (int row = firstRow; row <= lastRow; ++row)
        if (GetRowHeight(row) > 0) m_rowHeights[static_cast<std::size_t>(row)] = 1;
    for (int column = 0; column < m_columns; ++column) {
        if (GetColumnWidth(column) <= 0) continue;
        UINT& width = m_columnWidths[static_cast<std::size_t>(column)];
        // The width may start at 0, since the test for a hidden column has already been made.
        width = 0;
        for (int row = firstRow; row <= lastRow; ++row) {
            UINT& height = m_rowHeights[static_cast<std::size_t>(row)];
            if (height == 0) continue;
            CGridCellBase* cell = GetCellObject(row, column);
            if (!cell) continue;
            const CSize size = cell->MeasureCell(dc);
            // Negative measures are raised to 0 first; converted to an unsigned value they would
            // become a huge size.
            width = std::max(width, static_cast<UINT>(std::max(0L, static_cast<long>(size.cx))));
            height = std::max(height, static_cast<UINT>(std::max(0L, static_cast<long>(size.cy))));
        }
    }
    ReleaseDC(dc);
    UpdateScrollBars();
    RefreshAll();
}

namespace {

// Spreads the spare pixels over the sizes of the considered entries that are
// not hidden: each its share, the first ones one pixel of the remainder
// (hidden ones among them take theirs without changing). A size never falls
// below one pixel, so stretching hides nothing.
void Spread(std::vector<UINT>& sizes, int first, int spare) {
    const int end = static_cast<int>(sizes.size());
    int shown = 0;
    for (int i = first; i < end; ++i)
        if (sizes[static_cast<std::size_t>(i)] != 0) ++shown;
    // With everything hidden there is nothing to stretch, and the division below would be by zero.
    if (shown == 0) return;
    auto add = [&](int i, int pixels) {
        UINT& size = sizes[static_cast<std::size_t>(i)];
        if (size == 0) return;
        size = static_cast<UINT>(std::max(1, static_cast<int>(size) + pixels));
    };
    // Integer division cuts toward zero, so the remainder has the sign of the spare pixels. With
    // 100 over 3 entries, each gets 33 and the first one more; with -7, each loses 2 and the first
    // one more.
    for (int i = first; i < end; ++i) add(i, spare / shown);
    const int remainder = (spare <= 0 ? -spare : spare) % shown;
    for (int i = first; i < first + remainder && i < end; ++i) add(i, spare <= 0 ? -1 : 1);
}

}  // namespace

void CGridCtrl::StretchColumnsToWidth(BOOL includeFixed) {
    const int first = includeFixed ? 0 : m_fixedColumns;
    if (first >= m_columns) return;
    // The bar goes before the client area is measured, because hiding it changes that area.
    EnableScrollBarPart(SB_HORZ, FALSE);
    CRect client;
    GetClientRect(&client);
    // The difference is negative when the columns are wider than the window, and they then shrink.
    // Fixed columns count in the total even when they are not stretched, so the others get just
    // the room beside them.
    Spread(m_columnWidths, first, client.Width() - GetTotalWidth());
    RefreshAll();
    UpdateScrollBars();
}

void CGridCtrl::StretchRowsToHeight(BOOL includeFixed) {
    const int first = includeFixed ? 0 : m_fixedRows;
    if (first >= m_rows) return;
    EnableScrollBarPart(SB_VERT, FALSE);
    CRect client;
    GetClientRect(&client);
    Spread(m_rowHeights, first, client.Height() - GetTotalHeight());
    RefreshAll();
    UpdateScrollBars();
}

void CGridCtrl::StretchToClient(BOOL includeFixed) {
    StretchColumnsToWidth(includeFixed);
    StretchRowsToHeight(includeFixed);
    // The columns are fitted a second time because stretching the rows can remove the vertical
    // bar, which makes the client area wider than it was at the first call.
    StretchColumnsToWidth(includeFixed);
    RefreshAll();
}

void CGridCtrl::StretchLastColumn() {
    int last = m_columns - 1;
    while (last >= 0 && GetColumnWidth(last) == 0) --last;
    // Hidden columns at the end have been passed over. The first column is not stretched, even
    // when it is the only one shown.
    if (last <= 0) return;
    EnableScrollBarPart(SB_HORZ, FALSE);
    CRect client;
    GetClientRect(&client);
    const int spare = client.Width() - GetTotalWidth();
    // This method only widens; columns that already fill or exceed the window keep their widths.
    if (spare > 0) {
        m_columnWidths[static_cast<std::size_t>(last)] += static_cast<UINT>(spare);
        Invalidate();
    }
    UpdateScrollBars();
}

void CGridCtrl::FillClientWithCells() {
    if (!m_hWnd) return;
    CRect client;
    GetClientRect(&client);
    // One more row than fits whole makes sure that the height is covered: 300 pixels at 20 per row
    // give 16 rows. Stretching, fixed cells included, then shrinks them to the window. The minimum
    // of 1 guards the division.
    SetRows(client.Height() / std::max(1, m_cellDefault.GetDefaultHeight()) + 1);
    SetColumns(client.Width() / std::max(1, m_cellDefault.GetDefaultWidth()) + 1);
    SetFixedRows(1);
    SetFixedColumns(1);
    StretchToClient(TRUE);
}

// --- scroll state ------------------------------------------------------------------------------

void CGridCtrl::UpdateScrollBars() {
    // This comes before the early returns, because the callers have often just changed sizes and
    // the remembered cell may be wrong even while drawing is off.
    ForgetFirstVisibleCell();
    if (!m_drawingAllowed || !m_hWnd) return;
    CRect r;
    GetClientRect(&r);
    if (r.IsRectEmpty()) return;
    // The room of bars that are shown counts as client area.
    if (m_scrollBarsShown & grid::kVerticalBar) r.right += ::GetSystemMetrics(SM_CXVSCROLL) + ::GetSystemMetrics(SM_CXBORDER);
    if (m_scrollBarsShown & grid::kHorizontalBar)
        r.bottom += ::GetSystemMetrics(SM_CYHSCROLL) + ::GetSystemMetrics(SM_CYBORDER);
    const int fixedWidth = GetFixedColumnsWidth();
    const int fixedHeight = GetFixedRowsHeight();
    const int scrollHeight = GetTotalHeight() - fixedHeight;
    const int scrollWidth = GetTotalWidth() - fixedWidth;
    const CRect body(r.left + fixedWidth, r.top + fixedHeight, r.right, r.bottom);
    // When the fixed cells take up the whole window there is nothing to scroll, and both bars are
    // hidden.
    if (body.IsRectEmpty()) {
        ::ShowScrollBar(m_hWnd, SB_BOTH, FALSE);
        return;
    }
    int w = r.right;
    // Each bar takes room from the other direction. With a body of 300 by 200, contents of 290 by
    // 500 and bars of 17, the vertical bar is needed and leaves w = 283; that is less than 290, so
    // the horizontal one is needed too and h becomes 183.
    if (r.bottom - fixedHeight < scrollHeight) w -= ::GetSystemMetrics(SM_CXVSCROLL);
    w -= fixedWidth;
    int h = r.bottom;
    if (w < scrollWidth) h -= ::GetSystemMetrics(SM_CYHSCROLL);
    h -= fixedHeight;

    // The decision is made on h after the horizontal bar has taken its part, so contents that
    // would just have fitted without that bar get a vertical one here.
    EnableScrollBarPart(SB_VERT, h < scrollHeight);
    // The range includes its end, hence the size less 1. For 500 pixels and a page of 183, the
    // limit is 499 and the highest position the bar reaches is 499 - 183 + 1 = 317, where the last
    // pixel is in view.
    m_vScrollLimit = h < scrollHeight ? scrollHeight - 1 : 0;
    EnableScrollBarPart(SB_HORZ, w < scrollWidth);
    m_hScrollLimit = w < scrollWidth ? scrollWidth - 1 : 0;

    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    info.nMax = m_hScrollLimit;
    info.nPage = m_hScrollLimit > 0 ? static_cast<UINT>(w) : 0;
    SetScrollInfo(SB_HORZ, &info, TRUE);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL;
    info.nMax = m_vScrollLimit;
    info.nPage = m_vScrollLimit > 0 ? static_cast<UINT>(h) : 0;
    SetScrollInfo(SB_VERT, &info, TRUE);
}

void CGridCtrl::EnableScrollBarPart(int bar, BOOL show) {
    auto one = [&](int which, UINT bit) {
        // A bar that already has the wanted state is left alone. This also ends the nested call
        // from the size handler, which finds the new state remembered.
        if (((m_scrollBarsShown & bit) != 0) == (show != FALSE)) return;
        // Remembered first: showing the bar changes the size, and the size
        // handler computes the bars anew.
        m_scrollBarsShown = show ? (m_scrollBarsShown | bit) : (m_scrollBarsShown & ~bit);
        if (m_hWnd) ShowScrollBar(static_cast<UINT>(which), show);
    };
    if (bar == SB_HORZ || bar == SB_BOTH) one(SB_HORZ, grid::kHorizontalBar);
    if (bar == SB_VERT || bar == SB_BOTH) one(SB_VERT, grid::kVerticalBar);
}

// With track set, this gives the position of the thumb while the user drags it, otherwise the
// position last set. The result is 0 without a window or when the bar cannot be read.
int CGridCtrl::GetScrollPosition(int bar, BOOL track) {
    if (!m_hWnd) return 0;
    SCROLLINFO info;
    info.fMask = track ? SIF_TRACKPOS : SIF_POS;
    if (!GetScrollInfo(bar, &info, info.fMask)) return 0;
    return track ? info.nTrackPos : info.nPos;
}

BOOL CGridCtrl::SetScrollPosition(int bar, int position, BOOL redraw) {
    // The first visible cell is worked out from the scroll positions, so the remembered one must
    // go. The method moves only the bar; repainting the cells is up to the caller.
    ForgetFirstVisibleCell();
    if (!m_hWnd) return FALSE;
    SCROLLINFO info;
    info.fMask = SIF_POS;
    info.nPos = position;
    return SetScrollInfo(bar, &info, redraw);
}

int CGridCtrl::ReadWheelScrollLines() {
    UINT lines = 3;
    if (!::SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0)) return 3;
    // -1 tells the caller to scroll by a page for each notch instead of by lines. When the setting
    // cannot be read, 3 lines are used.
    return lines == WHEEL_PAGESCROLL ? -1 : static_cast<int>(lines);
}
