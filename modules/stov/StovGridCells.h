#pragma once
// The number cells of the flights and landings pages bound to the fields of
// the active flight or landing: shown, compared and written as a table; and
// the takeover of a value of another position into such a cell.
#include <span>

#include "grid/CQVIGridCtrl.h"
#include "helpers/CDouble.h"
#include "stov/CDlgBaseStov.h"

template <class Record>
struct StovNumberCell {
    int row, column;
    CDouble Record::*field;
    const char* format;  // print format with the unit
};

template <class Record>
void StovSetNumberFormats(CQVIGridCtrl& grid, std::span<const StovNumberCell<Record>> cells, int row) {
    for (const StovNumberCell<Record>& c : cells)
        if (c.row == row) grid.SetCellTypeFormat(c.row, c.column, CQVIGridCtrl::kCDouble, c.format);
}

template <class Record>
void StovShowNumbers(CQVIGridCtrl& grid, std::span<const StovNumberCell<Record>> cells, const Record& record) {
    for (const StovNumberCell<Record>& c : cells) grid.SetCellCDouble(c.row, c.column, record.*(c.field));
}

// All cells into the record; with compare only when one of them differs
// from the record (plain flag, value or formula). TRUE when written.
template <class Record>
bool StovSaveNumbers(CQVIGridCtrl& grid, std::span<const StovNumberCell<Record>> cells, Record& record,
                     bool compare) {
    bool differs = !compare;
    for (const StovNumberCell<Record>& c : cells)
        if (!differs && grid.ReadCDoubleValue(c.row, c.column, record.*(c.field))) differs = true;
    if (!differs) return false;
    for (const StovNumberCell<Record>& c : cells) grid.ReadCellCDouble(c.row, c.column, record.*(c.field), FALSE);
    return true;
}

// "Lastübernahme": the single-value takeover dialog; on OK the grid is
// saved, the value becomes a variable of the position and the cell that
// variable's formula (the page's next save stores it); the cell is
// selected, the variable page shown anew and the data redrawn.
void StovTakeOverValue(CQVIGridCtrlStov& grid, CStovData& data, int row, int column);
