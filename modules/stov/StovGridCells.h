#pragma once
// The number cells of the flights and landings pages bound to the fields of
// the active flight or landing: shown, compared and written as a table; and
// the takeover of a value of another position into such a cell.
#include <initializer_list>
#include <span>

#include "grid/CQVIGridCtrl.h"
#include "helpers/CDouble.h"
#include "stov/CDlgBaseStov.h"

// Print formats of the number cells, with their units.
inline constexpr const char* kStovKN = "%.2lf kN/m";
inline constexpr const char* kStovKNm2 = "%.2lf kN/m\xC2\xB2";
inline constexpr const char* kStovCm = "%.1lf cm";
inline constexpr const char* kStovM = "%.3lf m";

// Column 0 of rows 1, 2, ...: the titles translated in the page's context; read-only.
void StovRowTitles(CQVIGridCtrl& grid, const char* context, std::initializer_list<const char*> titles);

// The dimension highlight of a record's 2D sketches, the data's graphs
// firstGraph to firstGraph + graphs - 1: cleared in all of them, then set on
// the element of the one numbered graph (from 0); element 0 sets none.
void StovHighlightDimension(CStovData* data, int firstGraph, int graphs, int graph, int element);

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

// A number grid's exchange with the active record. TRUE: the cells into
// it (none without one), with compare only when one of them differs; TRUE
// when written. FALSE: shown from it, or from reset without one.
template <class Record>
bool StovExchangeNumbers(CQVIGridCtrl& grid, std::span<const StovNumberCell<Record>> cells, Record* active,
                         const Record& reset, BOOL save, bool compare) {
    if (save) return active && StovSaveNumbers<Record>(grid, cells, *active, compare);
    StovShowNumbers<Record>(grid, cells, active ? *active : reset);
    grid.InvalidateAll(TRUE);
    return false;
}

// "Lastübernahme": the single-value takeover dialog; on OK the grid is
// saved, the value becomes a variable of the position and the cell that
// variable's formula (the page's next save stores it); the cell is
// selected, the variable page shown anew and the data redrawn.
void StovTakeOverValue(CQVIGridCtrlStov& grid, CStovData& data, int row, int column);
