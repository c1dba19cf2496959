// Sorting the grid's non-fixed rows by the cells of one column, with the
// caller's comparison or one of the two built-in ones.
#include <cstdlib>
#include <cstring>

#include "grid/CGridCtrl.h"

// Sorts the non-fixed rows in place by a quicksort over one column. The public calls choose a
// comparison, and all pass through SortByColumnWith, which records the sort column and direction
// and drops selection and focus before rows move. SortRows then partitions and calls itself, with
// ExchangeRows moving whole rows along with their heights.
BOOL CGridCtrl::SortByColumn(int column, BOOL ascending, LPARAM data) {
    return SortByColumnWith(m_compareFunction ? m_compareFunction : &CGridCtrl::CompareCellText, column, ascending,
                            data);
}

BOOL CGridCtrl::SortByText(int column, BOOL ascending, LPARAM data) {
    return SortByColumnWith(&CGridCtrl::CompareCellText, column, ascending, data);
}

BOOL CGridCtrl::SortByColumnWith(GRIDCOMPARE compare, int column, BOOL ascending, LPARAM data) {
    MarkSortColumn(column);
    m_sortAscending = ascending;
    ClearSelection();
    MoveFocusTo(-1, -1);
    // Starting at the fixed row count keeps the headers in place; -1 stands for the last row.
    return SortRows(compare, column, ascending, data, GetFixedRowCount(), -1);
}

void CGridCtrl::SetRowComparer(GRIDCOMPARE compare) { m_compareFunction = compare; }

int CALLBACK CGridCtrl::CompareCellText(CGridCellBase* a, CGridCellBase* b, LPARAM) {
    if (!a || !b) return 0;
    // The order is by bytes, so "10" comes before "9" and capitals before small letters.
    return std::strcmp(a->GetText(), b->GetText());
}

int CALLBACK CGridCtrl::CompareCellNumber(CGridCellBase* a, CGridCellBase* b, LPARAM) {
    if (!a || !b) return 0;
    // Text without a leading number counts as 0, and "12 kg" as 12. Comparing instead of
    // subtracting avoids overflow.
    const long x = std::atol(a->GetText());
    const long y = std::atol(b->GetText());
    return x < y ? -1 : (x == y ? 0 : 1);
}

void CGridCtrl::ExchangeRows(int first, int second) {
    if (!m_callbackMode) {
        std::swap(m_rowData[static_cast<std::size_t>(first)], m_rowData[static_cast<std::size_t>(second)]);
        for (int column = 0; column < m_columns; ++column) {
            // Cell objects know their own position, so both rows must be told after the swap.
            if (CGridCellBase* cell = GetCellObject(first, column)) cell->SetPosition(first, column);
            if (CGridCellBase* cell = GetCellObject(second, column)) cell->SetPosition(second, column);
        }
    }
    std::swap(m_rowHeights[static_cast<std::size_t>(first)], m_rowHeights[static_cast<std::size_t>(second)]);
}

BOOL CGridCtrl::SortRows(GRIDCOMPARE compare, int column, BOOL ascending, LPARAM data, int low, int high) {
    if (!compare || column < 0 || column >= GetColumnCount()) return FALSE;
    if (high == -1) high = GetRowCount() - 1;
    // A range of fewer than two rows also gives FALSE, although nothing is wrong with it.
    if (low < 0 || high >= GetRowCount() || low >= high) return FALSE;
    // the pivot is the cell object itself; it may move with its row
    CGridCellBase* pivot = GetCellObject((low + high) / 2, column);
    int i = low;
    int h = high;
    auto cell = [&](int row) { return GetCellObject(row, column); };
    for (;;) {
        if (ascending) {
            while (i < high && compare(cell(i), pivot, data) < 0) ++i;
            while (h > low && compare(cell(h), pivot, data) > 0) --h;
        } else {
            while (i < high && compare(cell(i), pivot, data) > 0) ++i;
            while (h > low && compare(cell(h), pivot, data) < 0) --h;
        }
        if (h < i) break;
        // Equal cells stay put, but both indexes still move on, so the loop ends. For c, a, b with
        // pivot a, c and a change places and the rest, c and b, is sorted by the second call
        // below.
        if (compare(cell(i), cell(h), data) != 0) ExchangeRows(i, h);
        ++i;
        --h;
        if (h < i) break;
    }
    if (low < h) SortRows(compare, column, ascending, data, low, h);
    if (i < high) SortRows(compare, column, ascending, data, i, high);
    return TRUE;
}
