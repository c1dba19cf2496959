#pragma once
// A cell position and a rectangular block of cells of the grid control.
// -1 stands for "no cell" in a position and "no block" in a block.
#include <algorithm>

class CCellID {
public:
    int row = -1;
    int column = -1;

    CCellID() = default;
    CCellID(int row_, int column_) : row(row_), column(column_) {}
    // Both coordinates set; whether the grid has such a cell is the grid's question.
    bool IsValid() const { return row >= 0 && column >= 0; }
    bool operator==(const CCellID& other) const { return row == other.row && column == other.column; }
    bool operator!=(const CCellID& other) const { return !(*this == other); }
};

// Rows and columns from min to max, both inclusive.
class CCellBlock {
public:
    int minRow = -1;
    int minColumn = -1;
    int maxRow = -1;
    int maxColumn = -1;

    CCellBlock() = default;
    CCellBlock(int minRow_, int minColumn_, int maxRow_, int maxColumn_)
        : minRow(minRow_), minColumn(minColumn_), maxRow(maxRow_), maxColumn(maxColumn_) {}
    // The block of two corners in any order.
    static CCellBlock Spanning(const CCellID& a, const CCellID& b) {
        return CCellBlock(std::min(a.row, b.row), std::min(a.column, b.column), std::max(a.row, b.row),
                          std::max(a.column, b.column));
    }
    CCellID TopLeft() const { return CCellID(minRow, minColumn); }
    CCellID BottomRight() const { return CCellID(maxRow, maxColumn); }
    bool Contains(int row, int column) const {
        return row >= minRow && row <= maxRow && column >= minColumn && column <= maxColumn;
    }
    bool Contains(const CCellID& cell) const { return Contains(cell.row, cell.column); }
    bool operator==(const CCellBlock& o) const {
        return minRow == o.minRow && minColumn == o.minColumn && maxRow == o.maxRow && maxColumn == o.maxColumn;
    }
    bool operator!=(const CCellBlock& o) const { return !(*this == o); }
};
