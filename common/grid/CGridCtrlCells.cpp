// The grid's structure and cells: numbers of rows and columns, fixed rows
// and columns, inserting and removing, sizes, the cell objects with their
// class and attributes, and the modified flags.
#include <cstdio>
#include <cstring>
#include <new>

#include "grid/CGridCtrl.h"
#include "helpers/SmallHelpers.h"

namespace {

// Each set carries the general fixed bit together with the bit for its direction. A cell in the
// corner where fixed rows and fixed columns cross gets both sets. Clearing a whole set there would
// also drop kStateFixed, which the other direction still needs, so SetFixedRows and
// SetFixedColumns treat the corner as a separate case.
constexpr UINT kFixedRowBits = grid::kStateFixed | grid::kStateFixedRow;
constexpr UINT kFixedColumnBits = grid::kStateFixed | grid::kStateFixedColumn;

}  // namespace

// --- rows and columns ---------------------------------------------------------------------------

BOOL CGridCtrl::SetRows(int rows) {
    // Shrinking deletes the surplus cells first, and growing appends one row at a time. When
    // memory runs out the rows finished so far stay and the result is FALSE, so a caller that sees
    // FALSE may still find more rows than before.
    if (rows < 0) return FALSE;
    if (rows == m_rows) return TRUE;
    BOOL result = TRUE;
    ForgetFirstVisibleCell();
    // The fixed rows can't outnumber the rows. Going from 5 rows with 2 fixed to 1 row leaves 1
    // fixed.
    if (rows < m_fixedRows) m_fixedRows = rows;
    if (m_focusCell.row >= rows) MoveFocusTo(-1, -1);

    if (rows < m_rows && !m_callbackMode) {
        // This must run while m_rows still holds the old count, because DeleteCellObject ignores
        // positions that IsValidCell rejects. With the smaller count set first, the cells would
        // not be freed.
        for (int row = rows; row < m_rows; ++row)
            if (m_rowData[static_cast<std::size_t>(row)])
                for (int column = 0; column < m_columns; ++column) DeleteCellObject(row, column);
        m_rowData.resize(static_cast<std::size_t>(rows));
        m_rows = rows;
    }
    try {
        const std::size_t old = m_rowHeights.size();
        m_rowHeights.resize(static_cast<std::size_t>(rows));
        const UINT height = static_cast<UINT>(m_cellDefault.GetDefaultHeight());
        // In callback mode no cells are stored, so only the heights and the count change.
        if (m_callbackMode) {
            for (std::size_t row = old; row < m_rowHeights.size(); ++row) m_rowHeights[row] = height;
            m_rows = rows;
        } else {
            m_rowData.reserve(static_cast<std::size_t>(rows));
            while (m_rows < rows) {
                const int row = m_rows;
                m_rowHeights[static_cast<std::size_t>(row)] = height;
                // The row starts out filled with null pointers, and m_rows goes up before the
                // cells are made. If creating a cell throws, the count still matches m_rowData and
                // the unfinished slots are null instead of undefined.
                m_rowData.push_back(std::make_unique<Row>(static_cast<std::size_t>(m_columns), nullptr));
                ++m_rows;
                for (int column = 0; column < m_columns; ++column)
                    (*m_rowData.back())[static_cast<std::size_t>(column)] = CreateCellObject(row, column);
            }
        }
    } catch (const std::bad_alloc&) {
        // Cuts the heights back to the rows that really exist. Growing from 3 to 6 and failing
        // while the cells of row 4 are made leaves m_rows at 5, so 5 heights remain.
        m_rowHeights.resize(static_cast<std::size_t>(m_rows));
        result = FALSE;
    }
    SetModifiedAt(TRUE, -1, -1);
    UpdateScrollBars();
    RefreshAll();
    return result;
}

BOOL CGridCtrl::SetColumns(int columns) {
    if (columns < 0) return FALSE;
    if (columns == m_columns) return TRUE;
    BOOL result = TRUE;
    ForgetFirstVisibleCell();
    if (columns < m_fixedColumns) m_fixedColumns = columns;
    if (m_focusCell.column >= columns) MoveFocusTo(-1, -1);

    const int old = m_columns;
    // The old column count is still in m_columns here, which DeleteCellObject needs in order to
    // accept the columns being dropped.
    if (!m_callbackMode && columns < old)
        for (int row = 0; row < m_rows; ++row)
            if (m_rowData[static_cast<std::size_t>(row)])
                for (int column = columns; column < old; ++column) DeleteCellObject(row, column);
    try {
        // The slots must exist before the loop below writes to them. New ones start as null, which
        // the other methods read as "no cell".
        if (!m_callbackMode)
            for (auto& row : m_rowData)
                if (row) row->resize(static_cast<std::size_t>(columns), nullptr);
        m_columnWidths.resize(static_cast<std::size_t>(columns));
        // New columns take their width from the default cell of the fixed columns, while SetRows
        // takes the height of new rows from the default cell of the normal area.
        const UINT width = static_cast<UINT>(m_cellFixedColumnDefault.GetDefaultWidth());
        for (int column = old; column < columns; ++column) {
            m_columnWidths[static_cast<std::size_t>(column)] = width;
            if (m_callbackMode) continue;
            for (int row = 0; row < m_rows; ++row)
                if (Row* cells = m_rowData[static_cast<std::size_t>(row)].get())
                    (*cells)[static_cast<std::size_t>(column)] = CreateCellObject(row, column);
        }
    } catch (const std::bad_alloc&) {
        result = FALSE;
    }
    m_columns = columns;
    SetModifiedAt(TRUE, -1, -1);
    UpdateScrollBars();
    RefreshAll();
    return result;
}

// Only the rows between the old and the new limit change their kind. Going from 1 to 3 marks rows
// 1 and 2 as fixed, and going from 3 to 1 frees the same two rows.
BOOL CGridCtrl::SetFixedRows(int fixedRows) {
    if (fixedRows < 0) return FALSE;
    if (fixedRows == m_fixedRows) return TRUE;
    ClearSelection();
    ForgetFirstVisibleCell();
    // Asking for more fixed rows than there are makes the grid grow. The rows added here are
    // created under the old m_fixedRows, so they come out as normal cells and the loop below marks
    // them.
    if (fixedRows > m_rows && !SetRows(fixedRows)) return FALSE;
    // The focus may not stay on a cell that is about to become fixed.
    if (m_focusCell.row >= 0 && m_focusCell.row < fixedRows) MoveFocusTo(-1, -1);
    if (!m_callbackMode) {
        for (int row = std::min(fixedRows, m_fixedRows); row < std::max(fixedRows, m_fixedRows); ++row)
            for (int column = 0; column < m_columns; ++column) {
                CGridCellBase* cell = StoredCellAt(row, column);
                if (!cell) continue;
                // m_fixedRows still holds the old limit, so this is true for each row of the loop
                // when the limit rises and false for each when it falls. That is why the field is
                // assigned only after the loop.
                if (row >= m_fixedRows) {  // becomes fixed
                    cell->SetState(cell->GetState() | kFixedRowBits);
                } else if (column < m_fixedColumns) {  // stays fixed by its column
                    // Only the row bit goes. The cell keeps kStateFixed and its colours, because
                    // it still lies in a fixed column.
                    cell->SetState(cell->GetState() & ~grid::kStateFixedRow);
                    continue;
                } else {
                    cell->SetState(cell->GetState() & ~kFixedRowBits);
                }
                // A cell that changed between fixed and normal drops its own colours. Corner cells
                // skip this through the continue above.
                cell->SetBackColour(CLR_DEFAULT);
                cell->SetTextColour(CLR_DEFAULT);
            }
    }
    m_fixedRows = fixedRows;
    RefreshAll();
    return TRUE;
}

// Works as SetFixedRows does, with rows and columns exchanged: it may grow the grid through
// SetColumns, and it compares against the old m_fixedColumns until the loop is done.
BOOL CGridCtrl::SetFixedColumns(int fixedColumns) {
    if (fixedColumns < 0) return FALSE;
    if (fixedColumns == m_fixedColumns) return TRUE;
    if (fixedColumns > m_columns && !SetColumns(fixedColumns)) return FALSE;
    if (m_focusCell.column >= 0 && m_focusCell.column < fixedColumns) MoveFocusTo(-1, -1);
    ClearSelection();
    ForgetFirstVisibleCell();
    if (!m_callbackMode) {
        for (int row = 0; row < m_rows; ++row)
            for (int column = std::min(fixedColumns, m_fixedColumns); column < std::max(fixedColumns, m_fixedColumns);
                 ++column) {
                CGridCellBase* cell = StoredCellAt(row, column);
                if (!cell) continue;
                if (column >= m_fixedColumns) {
                    cell->SetState(cell->GetState() | kFixedColumnBits);
                } else if (row < m_fixedRows) {
                    // The cell is still fixed by its row, so it loses the column bit alone.
                    cell->SetState(cell->GetState() & ~grid::kStateFixedColumn);
                    continue;
                } else {
                    cell->SetState(cell->GetState() & ~kFixedColumnBits);
                }
                cell->SetBackColour(CLR_DEFAULT);
                cell->SetTextColour(CLR_DEFAULT);
            }
    }
    m_fixedColumns = fixedColumns;
    RefreshAll();
    return TRUE;
}

// A negative column appends. Otherwise the position must lie from m_fixedColumns up to and
// including m_columns, so with 1 fixed column out of 4 the values 1 to 4 are accepted. The return
// value is the index of the new column, or -1.
int CGridCtrl::InsertColumnAt(const char* heading, UINT format, int column) {
    if (column >= 0 && (column < m_fixedColumns || column > m_columns)) return -1;
    ForgetFirstVisibleCell();
    ClearSelection();
    // The heading is stored in row 0, so an empty grid first gets one row to hold it.
    if (m_rows == 0) SetRows(1);
    try {
        if (column < 0) column = m_columns;
        const auto at = static_cast<std::size_t>(column);
        // The width starts at 0 and is replaced once the heading has been measured.
        m_columnWidths.insert(m_columnWidths.begin() + static_cast<std::ptrdiff_t>(at), 0u);
        if (!m_callbackMode)
            for (int row = 0; row < m_rows; ++row) {
                Row* cells = m_rowData[static_cast<std::size_t>(row)].get();
                if (!cells) {
                    m_columnWidths.erase(m_columnWidths.begin() + static_cast<std::ptrdiff_t>(at));
                    // A row without storage stops the insertion. The rows before it already have
                    // the extra cell, so it is deleted and its slot erased there, which brings
                    // them back to m_columns entries to match the widths.
                    for (int done = 0; done < row; ++done) {
                        Row& r = *m_rowData[static_cast<std::size_t>(done)];
                        delete r[at];
                        r.erase(r.begin() + static_cast<std::ptrdiff_t>(at));
                    }
                    return -1;
                }
                cells->insert(cells->begin() + static_cast<std::ptrdiff_t>(at), CreateCellObject(row, column));
            }
        // The count has to rise before the text and format are set, since both go through
        // StoredCellAt, which rejects a column at or beyond m_columns.
        ++m_columns;
        SetTextAt(0, column, heading);
        for (int row = 0; row < m_rows; ++row) SetFormatAt(row, column, format);
        // The width follows the heading text alone. In callback mode the heading isn't stored, but
        // it is still measured for the width.
        m_columnWidths[at] = static_cast<UINT>(MeasureTextAt(0, column, heading).cx);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    UpdateScrollBars();
    SetModifiedAt(TRUE, -1, -1);
    return column;
}

// A negative row appends. Unlike InsertColumnAt, a row equal to m_rows is refused: with 4 rows and
// 1 fixed, the values 1 to 3 insert before that row, and only a negative value adds one at the
// end.
int CGridCtrl::InsertRowAt(const char* heading, int row) {
    if (row >= 0 && (row < m_fixedRows || row >= m_rows)) return -1;
    ForgetFirstVisibleCell();
    ClearSelection();
    // The heading goes into column 0, so there must be at least one column.
    if (m_columns == 0) SetColumns(1);
    try {
        if (row < 0) row = m_rows;
        const auto at = static_cast<std::ptrdiff_t>(row);
        m_rowHeights.insert(m_rowHeights.begin() + at, 0u);
        if (!m_callbackMode) {
            // The row is filled completely before it enters m_rowData. CreateCellObject needs only
            // the position and the fixed limits, so it can run before the row is part of the grid.
            auto cells = std::make_unique<Row>(static_cast<std::size_t>(m_columns), nullptr);
            for (int column = 0; column < m_columns; ++column)
                (*cells)[static_cast<std::size_t>(column)] = CreateCellObject(row, column);
            m_rowData.insert(m_rowData.begin() + at, std::move(cells));
        }
        // SetTextAt below accepts the new row only once it is counted; an appended row would
        // otherwise fail the range check.
        ++m_rows;
        SetTextAt(row, 0, heading);
        // An empty or null heading would give no useful text height, so the default height of the
        // fixed rows is used instead.
        const int height = heading && *heading ? MeasureTextAt(row, 0, heading).cy
                                               : m_cellFixedRowDefault.GetDefaultHeight();
        m_rowHeights[static_cast<std::size_t>(row)] = static_cast<UINT>(height);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    UpdateScrollBars();
    SetModifiedAt(TRUE, -1, -1);
    return row;
}

// The selection is dropped first because it is keyed by row and column, and the rows below move up
// by one. The cells are deleted while the row is still in place, as erasing the row would free
// only the pointers and not the cells.
BOOL CGridCtrl::RemoveRow(int row) {
    if (row < 0 || row >= m_rows) return FALSE;
    ClearSelection();
    ForgetFirstVisibleCell();
    if (!m_callbackMode) {
        if (!m_rowData[static_cast<std::size_t>(row)]) return FALSE;
        for (int column = 0; column < m_columns; ++column) DeleteCellObject(row, column);
        m_rowData.erase(m_rowData.begin() + row);
    }
    m_rowHeights.erase(m_rowHeights.begin() + row);
    --m_rows;
    // Removing a fixed row shrinks the fixed area; otherwise the next normal row would slide into
    // it.
    if (row < m_fixedRows) --m_fixedRows;
    UpdateScrollBars();
    SetModifiedAt(TRUE, -1, -1);
    return TRUE;
}

BOOL CGridCtrl::RemoveColumn(int column) {
    if (column < 0 || column >= m_columns) return FALSE;
    ClearSelection();
    ForgetFirstVisibleCell();
    if (!m_callbackMode) {
        // All rows are checked before the first cell is touched, so a refusal leaves each row with
        // its full number of columns.
        for (const auto& cells : m_rowData)
            if (!cells) return FALSE;
        for (int row = 0; row < m_rows; ++row) {
            DeleteCellObject(row, column);
            Row& cells = *m_rowData[static_cast<std::size_t>(row)];
            cells.erase(cells.begin() + column);
        }
    }
    m_columnWidths.erase(m_columnWidths.begin() + column);
    --m_columns;
    if (column < m_fixedColumns) --m_fixedColumns;
    UpdateScrollBars();
    SetModifiedAt(TRUE, -1, -1);
    return TRUE;
}

BOOL CGridCtrl::RemoveNonFixedRows() {
    ClearSelection();
    // Runs from the bottom up, so removing a row never shifts one that is still to be removed.
    // With 5 rows and 2 fixed it removes 4, 3 and 2.
    for (int row = m_rows - 1; row >= m_fixedRows; --row) RemoveRow(row);
    return TRUE;
}

BOOL CGridCtrl::RemoveAll() {
    ClearSelection();
    ForgetFirstVisibleCell();
    m_columnWidths.clear();
    m_rowHeights.clear();
    if (!m_callbackMode)
        for (int row = 0; row < m_rows; ++row)
            if (m_rowData[static_cast<std::size_t>(row)])
                for (int column = 0; column < m_columns; ++column) DeleteCellObject(row, column);
    m_rowData.clear();
    m_focusCell = CCellID();
    m_rows = m_fixedRows = m_columns = m_fixedColumns = 0;
    UpdateScrollBars();
    SetModifiedAt(TRUE, -1, -1);
    return TRUE;
}

// A height of 0 is allowed and hides the row, as IsCellHidden reads it. The call neither marks the
// grid as modified nor repaints it here.
BOOL CGridCtrl::SetRowHeight(int row, int height_px) {
    if (row < 0 || row >= m_rows || height_px < 0) return FALSE;
    m_rowHeights[static_cast<std::size_t>(row)] = static_cast<UINT>(height_px);
    UpdateScrollBars();
    return TRUE;
}

BOOL CGridCtrl::SetColumnWidth(int column, int width_px) {
    if (column < 0 || column >= m_columns || width_px < 0) return FALSE;
    m_columnWidths[static_cast<std::size_t>(column)] = static_cast<UINT>(width_px);
    UpdateScrollBars();
    return TRUE;
}

// The -1 for a row outside the grid is distinct from 0, which stands for a hidden row.
int CGridCtrl::GetRowHeight(int row) const {
    return row < 0 || row >= m_rows ? -1 : static_cast<int>(m_rowHeights[static_cast<std::size_t>(row)]);
}

int CGridCtrl::GetColumnWidth(int column) const {
    return column < 0 || column >= m_columns ? -1
                                              : static_cast<int>(m_columnWidths[static_cast<std::size_t>(column)]);
}

void CGridCtrl::SetLineMode(int mode) {
    m_gridLines = mode;
    RefreshAll();
}

// The flag is a plain switch, not a counter: after two calls with FALSE a single TRUE turns
// drawing on again. The window is invalidated only on the change from off to on, so that what
// changed meanwhile gets painted.
void CGridCtrl::SetRedrawEnabled(BOOL allow, BOOL updateScrollBars) {
    if (allow && !m_drawingAllowed && m_hWnd) Invalidate();
    m_drawingAllowed = allow;
    if (updateScrollBars) UpdateScrollBars();
}

// Also drops the sort mark and turns off row selection through the fixed column, whether the mode
// is switched on or off.
void CGridCtrl::SetRowSelectMode(BOOL on) {
    ClearSelection();
    MarkSortColumn(-1);
    m_rowSelectMode = on;
    m_fixedColumnSelectsRows = FALSE;
    RefreshAll();
}

// --- cell objects -----------------------------------------------------------------------------------

CGridCellBase* CGridCtrl::GetCellObject(int row, int column) const {
    if (!IsValidCell(row, column)) return nullptr;
    if (m_callbackMode) return SupplyCell(row, column);
    return StoredCellAt(row, column);
}

// Returns null for a position outside the grid, for a row without storage, for an empty slot and
// for any position in callback mode. Callers must check the result.
CGridCellBase* CGridCtrl::StoredCellAt(int row, int column) const {
    if (m_callbackMode || !IsValidCell(row, column)) return nullptr;
    const Row* cells = m_rowData[static_cast<std::size_t>(row)].get();
    return cells ? (*cells)[static_cast<std::size_t>(column)] : nullptr;
}

// Overwrites the slot without deleting the cell that was there, so the caller must keep and free
// the old pointer, as ReplaceCellClass does. On FALSE the cell was not stored and still belongs to
// the caller.
BOOL CGridCtrl::PutCellObject(int row, int column, CGridCellBase* cell) {
    if (m_callbackMode || !IsValidCell(row, column)) return FALSE;
    Row* cells = m_rowData[static_cast<std::size_t>(row)].get();
    if (!cells) return FALSE;
    if (cell) cell->SetPosition(row, column);
    (*cells)[static_cast<std::size_t>(column)] = cell;
    return TRUE;
}

BOOL CGridCtrl::ReplaceCellClass(int row, int column, const CRuntimeClass* cellClass) {
    if (m_callbackMode || !IsValidCell(row, column) || !cellClass ||
        !cellClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase)))
        return FALSE;
    CGridCellBase* old = GetCellObject(row, column);
    // The class names are compared exactly. A cell that already has the class is kept as it is and
    // counts as success.
    if (old && std::strcmp(old->GetRuntimeClass()->m_lpszClassName, cellClass->m_lpszClassName) == 0) return TRUE;
    // CreateObject gives null for a class that can't be created dynamically. The cast then yields
    // null as well, and deleting the null pointer does nothing.
    CObject* made = cellClass->CreateObject();
    auto* cell = dynamic_cast<CGridCellBase*>(made);
    if (!cell) {
        delete made;
        return FALSE;
    }
    if (old) {
        cell->CopyFrom(*old);
        // The new cell takes the slot before the old one is deleted, so the slot never points to a
        // freed object.
        PutCellObject(row, column, cell);
        delete old;
    } else {
        cell->SetGrid(this);  // else it would draw nothing and know no defaults
        PutCellObject(row, column, cell);
    }
    return TRUE;
}

// Affects only cells created afterwards. Existing ones keep their class until ReplaceCellClass is
// called for them.
BOOL CGridCtrl::SetCellClass(const CRuntimeClass* cellClass) {
    if (!cellClass || !cellClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase))) return FALSE;
    m_cellClass = cellClass;
    return TRUE;
}

// Picks one of four default cells by region: corner, fixed row, fixed column or normal. The
// pointer refers to a member of the grid, so callers must not delete it.
CGridDefaultCell* CGridCtrl::GetDefaultCell(BOOL fixedRow, BOOL fixedColumn) {
    if (fixedRow && fixedColumn) return &m_cellFixedRowColumnDefault;
    if (fixedRow) return &m_cellFixedRowDefault;
    if (fixedColumn) return &m_cellFixedColumnDefault;
    return &m_cellDefault;
}

const CGridDefaultCell* CGridCtrl::GetDefaultCell(BOOL fixedRow, BOOL fixedColumn) const {
    return const_cast<CGridCtrl*>(this)->GetDefaultCell(fixedRow, fixedColumn);
}

CGridDefaultCell& CGridCtrl::DefaultCellFor(int row, int column) {
    return *GetDefaultCell(row < m_fixedRows, column < m_fixedColumns);
}

// Makes a cell from m_cellClass but does not store it; the caller puts the pointer into a slot and
// the grid frees it later through DeleteCellObject. Returns null if no suitable class is set or
// the object can't be made, and callers store that null as an empty slot.
CGridCellBase* CGridCtrl::CreateCellObject(int row, int column) {
    if (!m_cellClass || !m_cellClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase))) return nullptr;
    CObject* made = m_cellClass->CreateObject();
    auto* cell = dynamic_cast<CGridCellBase*>(made);
    if (!cell) {
        delete made;
        return nullptr;
    }
    cell->SetGrid(this);
    cell->SetPosition(row, column);
    UINT state = cell->GetState();
    // With 1 fixed row and 1 fixed column, cell (0, 0) gets both sets of bits, (0, 3) only the row
    // set, and (3, 3) neither.
    if (column < m_fixedColumns) state |= kFixedColumnBits;
    if (row < m_fixedRows) state |= kFixedRowBits;
    cell->SetState(state);
    cell->SetFormat(DefaultCellFor(row, column).GetFormat());
    return cell;
}

// To be called only outside callback mode, since it indexes m_rowData, which SetRows does not fill
// in that mode. The slot stays in the row as null; removing it is up to the caller.
void CGridCtrl::DeleteCellObject(int row, int column) {
    // A state of 0 takes the cell out of m_selection, so the selection holds no entry for a cell
    // that is gone.
    SetStateAt(row, column, 0);
    if (!IsValidCell(row, column)) return;
    Row* cells = m_rowData[static_cast<std::size_t>(row)].get();
    if (!cells) return;
    CGridCellBase*& slot = (*cells)[static_cast<std::size_t>(column)];
    delete slot;
    slot = nullptr;
}

// --- attributes ---------------------------------------------------------------------------------

BOOL CGridCtrl::SetTextAt(int row, int column, const char* text) {
    CGridCellBase* cell = StoredCellAt(row, column);
    if (!cell) return FALSE;
    cell->SetText(text);
    SetModifiedAt(TRUE, row, column);
    return TRUE;
}

BOOL CGridCtrl::SetDataAt(int row, int column, LPARAM data) {
    CGridCellBase* cell = StoredCellAt(row, column);
    if (!cell) return FALSE;
    cell->SetData(data);
    SetModifiedAt(TRUE, row, column);
    return TRUE;
}

BOOL CGridCtrl::SetImageAt(int row, int column, int image) {
    CGridCellBase* cell = StoredCellAt(row, column);
    if (!cell) return FALSE;
    cell->SetImage(image);
    SetModifiedAt(TRUE, row, column);
    return TRUE;
}

BOOL CGridCtrl::SetFormatAt(int row, int column, UINT format) {
    CGridCellBase* cell = StoredCellAt(row, column);
    if (!cell) return FALSE;
    cell->SetFormat(format);
    return TRUE;
}

BOOL CGridCtrl::SetBackColourAt(int row, int column, COLORREF colour) {
    CGridCellBase* cell = StoredCellAt(row, column);
    if (!cell) return FALSE;
    cell->SetBackColour(colour);
    return TRUE;
}

BOOL CGridCtrl::SetTextColourAt(int row, int column, COLORREF colour) {
    CGridCellBase* cell = StoredCellAt(row, column);
    if (!cell) return FALSE;
    cell->SetTextColour(colour);
    return TRUE;
}

BOOL CGridCtrl::SetFontAt(int row, int column, const LOGFONT* font) {
    CGridCellBase* cell = StoredCellAt(row, column);
    if (!cell) return FALSE;
    cell->SetFont(font);
    return TRUE;
}

// Replaces the whole state instead of adding to it. To select a cell and keep its fixed or
// read-only bits, pass the current state combined with kStateSelected.
BOOL CGridCtrl::SetStateAt(int row, int column, UINT state) {
    if (IsValidCell(row, column)) {
        // m_selection and the selected bit must agree, so the map is updated only when the bit
        // changes. This happens in callback mode too, where the map is the only record kept here,
        // although the call then returns FALSE.
        const bool selected = IsSelectedAt(row, column) != FALSE;
        if (selected && !(state & grid::kStateSelected))
            m_selection.erase(SelectionKey(row, column));
        else if (!selected && (state & grid::kStateSelected))
            m_selection[SelectionKey(row, column)] = CCellID(row, column);
    }
    if (m_callbackMode) return FALSE;
    CGridCellBase* cell = StoredCellAt(row, column);
    if (!cell) return FALSE;
    cell->SetState(state);
    return TRUE;
}

BOOL CGridCtrl::FormatTextVa(int row, int column, const char* format, va_list args) {
    if (!format) return SetTextAt(row, column, "");
    va_list again;
    // The first vsnprintf only measures and uses up args, so the second needs its own copy.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    std::string text;
    if (length > 0) {
        // The extra byte is room for the terminating zero. For "Row 7" the length is 5, the buffer
        // 6, and the text is then cut back to 5. A length of 0 or a negative error result leaves
        // the text empty.
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, again);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(again);
    return SetTextAt(row, column, text.c_str());
}

BOOL CGridCtrl::FormatTextAt(int row, int column, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const BOOL result = FormatTextVa(row, column, format, args);
    va_end(args);
    return result;
}

// The format comes from the string resource, so the arguments passed must match the placeholders
// in that text in type and order.
BOOL CGridCtrl::FormatTextResAt(int row, int column, UINT stringId, ...) {
    const std::string format = LoadResourceString(stringId);
    va_list args;
    va_start(args, stringId);
    const BOOL result = FormatTextVa(row, column, format.c_str(), args);
    va_end(args);
    return result;
}

std::string CGridCtrl::GetTextAt(int row, int column) const {
    const CGridCellBase* cell = GetCellObject(row, column);
    return cell ? cell->GetText() : "";
}

UINT CGridCtrl::GetStateAt(int row, int column) const {
    const CGridCellBase* cell = GetCellObject(row, column);
    return cell ? cell->GetState() : 0;
}

// Without a cell the result is -1, as 0 could be a real image index.
int CGridCtrl::GetImageAt(int row, int column) const {
    const CGridCellBase* cell = GetCellObject(row, column);
    return cell ? cell->GetImage() : -1;
}

UINT CGridCtrl::GetFormatAt(int row, int column) const {
    const CGridCellBase* cell = GetCellObject(row, column);
    return cell ? cell->GetFormat() : 0;
}

LPARAM CGridCtrl::GetDataAt(int row, int column) const {
    const CGridCellBase* cell = GetCellObject(row, column);
    return cell ? cell->GetData() : 0;
}

// Without a cell the result is 0, which as a COLORREF is black and not CLR_DEFAULT.
COLORREF CGridCtrl::GetBackColourAt(int row, int column) const {
    const CGridCellBase* cell = GetCellObject(row, column);
    return cell ? cell->GetBackColour() : 0;
}

COLORREF CGridCtrl::GetTextColourAt(int row, int column) const {
    const CGridCellBase* cell = GetCellObject(row, column);
    return cell ? cell->GetTextColour() : 0;
}

// Unlike the other getters this one falls back to the default cell of the region when there is no
// cell.
const LOGFONT* CGridCtrl::GetFontAt(int row, int column) const {
    if (const CGridCellBase* cell = GetCellObject(row, column)) return cell->GetFont();
    return GetDefaultCell(row < m_fixedRows, column < m_fixedColumns)->GetFont();
}

// Writes only the fields named in the mask. The cell is marked as modified even if the mask is
// empty.
BOOL CGridCtrl::SetCellInfo(const GridItemInfo* info) {
    if (!info || m_callbackMode) return FALSE;
    CGridCellBase* cell = StoredCellAt(info->row, info->column);
    if (!cell) return FALSE;
    SetModifiedAt(TRUE, info->row, info->column);
    if (info->mask & grid::kItemText) cell->SetText(info->text.c_str());
    if (info->mask & grid::kItemData) cell->SetData(info->data);
    if (info->mask & grid::kItemImage) cell->SetImage(info->image);
    // Goes through SetStateAt so that m_selection follows the selected bit. It replaces the state
    // set by SetModifiedAt above, so the given state decides the cell's modified bit, while the
    // flag of the whole grid stays set.
    if (info->mask & grid::kItemState) SetStateAt(info->row, info->column, info->state);
    if (info->mask & grid::kItemFormat) cell->SetFormat(info->format);
    if (info->mask & grid::kItemBackColour) cell->SetBackColour(info->backColour);
    if (info->mask & grid::kItemTextColour) cell->SetTextColour(info->textColour);
    if (info->mask & grid::kItemFont) cell->SetFont(&info->font);
    if (info->mask & grid::kItemMargin) cell->SetMargin(info->margin);
    return TRUE;
}

// The caller fills in row, column and mask. Fields outside the mask keep their old content, and so
// does the font if the cell has none to give.
BOOL CGridCtrl::GetCellInfo(GridItemInfo* info) const {
    if (!info) return FALSE;
    const CGridCellBase* cell = GetCellObject(info->row, info->column);
    if (!cell) return FALSE;
    if (info->mask & grid::kItemText) info->text = GetTextAt(info->row, info->column);
    if (info->mask & grid::kItemData) info->data = cell->GetData();
    if (info->mask & grid::kItemImage) info->image = cell->GetImage();
    if (info->mask & grid::kItemState) info->state = cell->GetState();
    if (info->mask & grid::kItemFormat) info->format = cell->GetFormat();
    if (info->mask & grid::kItemBackColour) info->backColour = cell->GetBackColour();
    if (info->mask & grid::kItemTextColour) info->textColour = cell->GetTextColour();
    if (info->mask & grid::kItemFont)
        if (const LOGFONT* font = cell->GetFont()) info->font = *font;
    if (info->mask & grid::kItemMargin) info->margin = cell->GetMargin();
    return TRUE;
}

// A negative row or column addresses the whole grid. Marking one cell also marks the grid, but
// clearing one cell leaves the grid's flag alone, because other cells may still be modified.
void CGridCtrl::SetModifiedAt(BOOL modified, int row, int column) {
    // The order of the sort column may no longer hold.
    if (column < 0 || column == m_sortColumn) MarkSortColumn(-1);
    if (row < 0 || column < 0) {
        m_modified = modified;
    } else if (CGridCellBase* cell = GetCellObject(row, column)) {
        if (modified) {
            cell->SetState(cell->GetState() | grid::kStateModified);
            m_modified = TRUE;
        } else {
            cell->SetState(cell->GetState() & ~grid::kStateModified);
        }
    } else if (modified) {
        m_modified = TRUE;
    }
    // Past this point the grid counts as unmodified, so no cell may keep its bit.
    // SetModifiedAt(FALSE, -1, -1) therefore clears all stored cells; in callback mode there are
    // none to clear.
    if (m_modified || m_callbackMode) return;
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_columns; ++c)
            if (CGridCellBase* cell = GetCellObject(r, c)) cell->SetState(cell->GetState() & ~grid::kStateModified);
}

BOOL CGridCtrl::IsModifiedAt(int row, int column) const {
    if (row < 0 || column < 0) return m_modified;
    return (GetStateAt(row, column) & grid::kStateModified) ? TRUE : FALSE;
}

// --- positions ----------------------------------------------------------------------------------

BOOL CGridCtrl::IsValidCell(int row, int column) const {
    return row >= 0 && row < m_rows && column >= 0 && column < m_columns ? TRUE : FALSE;
}

// Both corners are inclusive, so a block of one cell has equal minimum and maximum. In a grid of 4
// rows a maxRow of 3 is valid and 4 is not.
BOOL CGridCtrl::IsValidBlock(const CCellBlock& b) const {
    return b.minRow >= 0 && b.minColumn >= 0 && b.maxRow >= 0 && b.maxColumn >= 0 && b.maxRow < m_rows &&
                   b.maxColumn < m_columns && b.maxRow >= b.minRow && b.maxColumn >= b.minColumn
               ? TRUE
               : FALSE;
}

// Does not check that the cell exists. A negative row or column counts as fixed even with no fixed
// rows or columns, so callers who need a real cell must ask IsValidCell as well.
BOOL CGridCtrl::IsFixedCell(int row, int column) const {
    return row < m_fixedRows || column < m_fixedColumns ? TRUE : FALSE;
}

// A position outside the grid gives -1 and not 0, so it isn't reported as hidden on that account.
BOOL CGridCtrl::IsCellHidden(const CCellID& cell) const {
    return GetRowHeight(cell.row) == 0 || GetColumnWidth(cell.column) == 0 ? TRUE : FALSE;
}

// A position without a cell has state 0 and so isn't read-only; the answer then depends on
// m_editable alone.
BOOL CGridCtrl::CanEditCell(int row, int column) const {
    return m_editable && !(GetStateAt(row, column) & grid::kStateReadOnly) ? TRUE : FALSE;
}

BOOL CGridCtrl::IsCellEditing(int row, int column) const {
    const CGridCellBase* cell = GetCellObject(row, column);
    return cell && cell->IsEditing() ? TRUE : FALSE;
}

// True only for the exact class name; a cell of a derived class does not match its base.
BOOL CGridCtrl::IsCellOfClass(int row, int column, const char* className) const {
    const CGridCellBase* cell = GetCellObject(row, column);
    return cell && className && std::strcmp(cell->GetRuntimeClass()->m_lpszClassName, className) == 0 ? TRUE : FALSE;
}
