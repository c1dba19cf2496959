// The grid's focus cell and selection: selecting blocks, rows, columns or
// everything, the remembered selection that Ctrl adds to, moving the focus
// with its header highlighting, and finding and stepping to cells.
#include <algorithm>
#include <vector>

#include "grid/CGridCtrl.h"

namespace {

// The wait cursor while a selection changes, the old one back afterwards.
class WaitCursor {
public:
    // SetCursor returns the cursor it replaces, which the destructor puts back on every way out of
    // the scope.
    WaitCursor() : m_old(::SetCursor(::LoadCursor(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { ::SetCursor(m_old); }
    // A copy would restore the old cursor a second time, at the wrong moment.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    HCURSOR m_old;
};

}  // namespace

BOOL CGridCtrl::IsSelectedAt(int row, int column) const {
    if (!m_selectionEnabled) return FALSE;
    // In callback mode the selection map alone answers; otherwise the cell's state bit does.
    if (m_callbackMode) return m_selection.count(SelectionKey(row, column)) ? TRUE : FALSE;
    return (GetStateAt(row, column) & grid::kStateSelected) ? TRUE : FALSE;
}

CCellBlock CGridCtrl::GetSelectionBlock() const {
    // The block starts inverted, so the first cell sets all four edges. Cells (2,3) and (5,1) give
    // rows 2 to 5 and columns 1 to 3, and an empty selection stays inverted with maxima of -1.
    // Cells inside the result need not be selected themselves.
    CCellBlock block(m_rows, m_columns, -1, -1);
    for (const auto& [key, cell] : m_selection) {
        block.minRow = std::min(block.minRow, cell.row);
        block.minColumn = std::min(block.minColumn, cell.column);
        block.maxRow = std::max(block.maxRow, cell.row);
        block.maxColumn = std::max(block.maxColumn, cell.column);
    }
    return block;
}

// With select set, this replaces the selection: old cells are cleared, remembered ones restored,
// then the block is added. Without it, only the block's cells are deselected. Any negative edge
// means no block, which leaves just the clearing and restoring.
void CGridCtrl::SelectBlock(int minRow, int minColumn, int maxRow, int maxColumn, BOOL repaintNow, BOOL select) {
    if (!m_selectionEnabled) return;
    WaitCursor wait;
    CDC* dc = repaintNow && m_hWnd ? GetDC() : nullptr;
    const CCellBlock visible = m_hWnd ? GetVisibleBlock() : CCellBlock();
    const bool visibleValid = IsValidBlock(visible) != FALSE;
    // Only cells in the visible block are painted, at once through the shared device context or
    // later by invalidation.
    auto redraw = [&](int row, int column) {
        if (!visibleValid || !visible.Contains(row, column)) return;
        if (repaintNow)
            RepaintCell(row, column, dc);
        else
            InvalidateCell(row, column);
    };
    // Each return after the device context was fetched must go through here, or it is not
    // released.
    auto finish = [&] {
        if (dc) ReleaseDC(dc);
    };

    // Only non-fixed cells are selected.
    if (minRow >= 0) minRow = std::max(minRow, m_fixedRows);
    // Negative edges pass unchanged so that they still mean no block. With one fixed row, rows 0
    // to 3 become 1 to 3.
    if (maxRow >= 0) maxRow = std::max(maxRow, m_fixedRows);
    if (minColumn >= 0) minColumn = std::max(minColumn, m_fixedColumns);
    if (maxColumn >= 0) maxColumn = std::max(maxColumn, m_fixedColumns);
    const bool noBlock = minRow < 0 || minColumn < 0 || maxRow < 0 || maxColumn < 0;
    const CCellBlock block(minRow, minColumn, maxRow, maxColumn);

    if (select) {
        // The loop works on a copy, because erasing from the map while walking it would invalidate
        // the iterator in use.
        const std::vector<std::pair<DWORD, CCellID>> old(m_selection.begin(), m_selection.end());
        for (const auto& [key, cell] : old) {
            // Cells can lie outside the grid after it has shrunk; they are dropped without
            // touching their state.
            if (!IsValidCell(cell)) {
                m_selection.erase(key);
                continue;
            }
            SetStateAt(cell.row, cell.column, GetStateAt(cell.row, cell.column) & ~grid::kStateSelected);
            // Old cells inside the block are repainted when they are selected again below, which
            // spares them a flash of the unselected look.
            if (noBlock || !block.Contains(cell)) redraw(cell.row, cell.column);
        }
        // Single row selection leaves out the remembered cells, as they would bring further rows
        // back.
        if (!(m_rowSelectMode && m_singleRowSelection)) {
            if (noBlock) return finish();
            for (const auto& [key, cell] : m_rememberedSelection) {
                if (!IsValidCell(cell)) continue;
                SetStateAt(cell.row, cell.column, GetStateAt(cell.row, cell.column) | grid::kStateSelected);
                redraw(cell.row, cell.column);
            }
        }
    }
    if (noBlock) return finish();

    // A block reaching past the last row or column is refused whole, not clipped. This also covers
    // a grid with only fixed rows, where the raised minimum equals m_rows.
    if (maxRow < m_rows && maxColumn < m_columns && minRow <= maxRow && minColumn <= maxColumn)
        for (int row = minRow; row <= maxRow; ++row)
            for (int column = minColumn; column <= maxColumn; ++column) {
                // Cells already in the wanted state are skipped, saving a write and a repaint.
                if ((IsSelectedAt(row, column) != FALSE) == (select != FALSE)) continue;
                const UINT state = GetStateAt(row, column);
                SetStateAt(row, column, select ? state | grid::kStateSelected : state & ~grid::kStateSelected);
                redraw(row, column);
            }
    finish();
}

void CGridCtrl::SelectAll() {
    if (m_selectionEnabled) SelectBlock(m_fixedRows, m_fixedColumns, m_rows - 1, m_columns - 1, FALSE, TRUE);
}

void CGridCtrl::SelectToCell(const CCellID& cell, BOOL repaintNow, BOOL select) {
    if (!m_selectionEnabled || !IsValidCell(cell) || IsFixedCell(cell.row, cell.column)) return;
    // The anchor stays where it is, so repeated calls while dragging span from the same corner in
    // any direction.
    const CCellBlock block = CCellBlock::Spanning(m_selectionAnchor, cell);
    SelectBlock(block.minRow, block.minColumn, block.maxRow, block.maxColumn, repaintNow, select);
}

void CGridCtrl::SelectToColumn(const CCellID& cell, BOOL repaintNow, BOOL select) {
    if (!m_selectionEnabled || cell.column < m_fixedColumns || cell.column >= m_columns) return;
    // An anchor at column 5 and a cell at column 2 select columns 2 to 5; single column selection
    // ignores the anchor.
    int first = std::min(m_selectionAnchor.column, cell.column);
    int last = std::max(m_selectionAnchor.column, cell.column);
    if (m_singleColumnSelection) first = last = cell.column;
    SelectBlock(m_fixedRows, first, m_rows - 1, last, repaintNow, select);
}

void CGridCtrl::SelectToRow(const CCellID& cell, BOOL repaintNow, BOOL select) {
    if (!m_selectionEnabled || cell.row < m_fixedRows || cell.row >= m_rows) return;
    int first = std::min(m_selectionAnchor.row, cell.row);
    int last = std::max(m_selectionAnchor.row, cell.row);
    // The single row setting counts only together with row select mode.
    if (m_rowSelectMode && m_singleRowSelection) first = last = cell.row;
    SelectBlock(first, m_fixedColumns, last, m_columns - 1, repaintNow, select);
}

void CGridCtrl::ClearSelection() {
    // The remembered cells must go first, or SelectBlock would select them again.
    m_rememberedSelection.clear();
    SelectBlock(-1, -1, -1, -1, FALSE, TRUE);
    MoveFocusTo(-1, -1);
}

void CGridCtrl::ExtendSelection(const CCellID& cell) {
    // The grid is told of the cell even when selection is switched off.
    OnCellSelected(cell.row, cell.column);
    if (!m_selectionEnabled) return;
    switch (m_mouseMode) {
        case grid::kMouseSelectAll: SelectAll(); break;
        case grid::kMouseSelectColumns: SelectToColumn(cell, FALSE, TRUE); break;
        case grid::kMouseSelectRows: SelectToRow(cell, FALSE, TRUE); break;
        case grid::kMouseSelectCells: SelectToCell(cell, FALSE, TRUE); break;
        default: break;
    }
}

// Returns the previous focus cell. A row or column of -1 takes the focus away, while other values
// are raised to the first non-fixed row or column.
CCellID CGridCtrl::MoveFocusTo(int row, int column) {
    if (row == m_focusCell.row && column == m_focusCell.column) return m_focusCell;
    if (row != -1) row = std::max(row, m_fixedRows);
    if (column != -1) column = std::max(column, m_fixedColumns);
    const CCellID old = m_focusCell;
    // The new focus is stored before any repaint, so painting already sees it.
    m_focusCell = CCellID(row, column);

    // The headers of a row or column the focus leaves or enters are repainted.
    auto repaintHeaders = [&](const CCellID& cell, bool columnChanged, bool rowChanged) {
        if (!m_headerHighlighting) return;
        if (columnChanged && m_fixedRows > 0)
            for (int r = 0; r < m_fixedRows; ++r) RepaintCell(r, cell.column);
        if (rowChanged)
            for (int c = 0; c < m_fixedColumns; ++c) RepaintCell(cell.row, c);
    };
    const bool columnChanged = old.column != m_focusCell.column;
    const bool rowChanged = old.row != m_focusCell.row;
    // The old cell may no longer exist, and then it has neither state nor headers to update.
    if (IsValidCell(old)) {
        SetStateAt(old.row, old.column, GetStateAt(old.row, old.column) & ~grid::kStateFocused);
        RepaintCell(old);
        repaintHeaders(old, columnChanged, rowChanged);
    }
    if (IsValidCell(m_focusCell)) {
        SetStateAt(row, column, GetStateAt(row, column) | grid::kStateFocused);
        RepaintCell(m_focusCell);
        repaintHeaders(m_focusCell, columnChanged, rowChanged);
    }
    return old;
}

// Returns the first match after the start, or a default CCellID when there is none. The start cell
// itself is not tested if it is non-fixed. When several direction flags are set, the first one
// tested below wins.
CCellID CGridCtrl::FindCell(const CCellID& start, UINT flags) {
    const UINT mask = flags & 0xFF;
    auto matches = [&](int row, int column) {
        const UINT state = GetStateAt(row, column);
        return (mask & state & 0x1F) != 0 || ((flags & grid::kFindModified) && (state & grid::kStateModified));
    };
    const int firstRow = start.row <= 0 ? m_fixedRows : start.row;

    if ((flags & grid::kFindAll) == grid::kFindAll) {
        // The rest of the start row is searched first, then each later row from its first
        // non-fixed column.
        for (int column = start.column <= 0 ? m_fixedColumns : start.column + 1; column < m_columns; ++column)
            if (matches(firstRow, column)) return CCellID(firstRow, column);
        for (int row = firstRow + 1; row < m_rows; ++row)
            for (int column = m_fixedColumns; column < m_columns; ++column)
                if (matches(row, column)) return CCellID(row, column);
        return CCellID();
    }
    if ((flags & grid::kFindAllBelow) == grid::kFindAllBelow) {
        // Each row begins at this same column: from (2,3) the search sees (2,4) onwards, then
        // (3,4) onwards, but never (3,1).
        const int firstColumn = start.column == -1 ? m_fixedColumns : start.column + 1;
        for (int row = firstRow; row < m_rows; ++row)
            for (int column = firstColumn; column < m_columns; ++column)
                if (matches(row, column)) return CCellID(row, column);
        return CCellID();
    }
    if (flags & grid::kFindAbove) {
        for (int row = start.row - 1; row >= m_fixedRows; --row)
            if (matches(row, start.column)) return CCellID(row, start.column);
        return CCellID();
    }
    if (flags & grid::kFindBelow) {
        for (int row = start.row + 1; row < m_rows; ++row)
            if (matches(row, start.column)) return CCellID(row, start.column);
        return CCellID();
    }
    if (flags & grid::kFindToLeft) {
        for (int column = start.column - 1; column >= m_fixedColumns; --column)
            if (matches(start.row, column)) return CCellID(start.row, column);
        return CCellID();
    }
    if (flags & grid::kFindToRight) {
        for (int column = start.column + 1; column < m_columns; ++column)
            if (matches(start.row, column)) return CCellID(start.row, column);
    }
    return CCellID();
}

// Walks by the given steps with wrapping until a shown cell is found, which accepts input if that
// is asked. On FALSE the result equals the start.
BOOL CGridCtrl::StepCell(const CCellID& from, int rowStep, int columnStep, CCellID& result,
                         BOOL onlyAcceptingInput) {
    result = from;
    if (m_fixedRows >= m_rows || m_fixedColumns >= m_columns) return FALSE;
    int row = from.row, column = from.column;
    // Steps that skip cells may never come back to the start: after as many
    // steps as there are cells, every reachable cell has been seen.
    const long long limit = 2LL * m_rows * m_columns + 2;
    for (long long step = 0; step < limit; ++step) {
        column += columnStep;
        row += rowStep;
        // Columns wrap before rows, since a column wrap changes the row. With 5 rows, 4 columns
        // and one fixed of each, a step right from (4,3) gives column 1 and row 5, which then
        // wraps to (1,1).
        if (column > m_columns - 1) {
            column = m_fixedColumns;
            ++row;
        }
        if (row > m_rows - 1) row = m_fixedRows;
        if (column < m_fixedColumns) {
            column = m_columns - 1;
            --row;
        }
        if (row < m_fixedRows) row = m_rows - 1;
        // Back at the start, every cell on the path has been turned down.
        if (row == from.row && column == from.column) return FALSE;
        if (IsCellHidden(CCellID(row, column))) continue;
        if (onlyAcceptingInput) {
            CGridCellBase* cell = GetCellObject(row, column);
            if (!cell || !cell->IsEditable()) continue;
        }
        result = CCellID(row, column);
        return TRUE;
    }
    return FALSE;
}
